// Plays the four operations once, headless, as tools/bench's tape does, and writes every frame of the steps
// asked for as the game hands it to the renderer: its passes and their quads, with the pictures that they
// show.
//
//   peer_probe STEP... >FRAMES      a step as tools/bench names it, such as "liver: lamp" or "level screen"
//
// A frame in which a pass fades counts as a step of its own: "level screen, fading".
//
// FRAMES holds a line for each picture, the first time that a quad shows it, and for each frame, pass and
// quad:
//   picture NUMBER WIDTH HEIGHT FILE
//   frame WIDTH HEIGHT STEP
//   pass X Y WIDTH HEIGHT OPACITY
//   quad PICTURE X Y WIDTH HEIGHT CORNERS... RED GREEN BLUE OPACITY
// A quad's picture is its number, or -1 for a plain fill; then its window on the picture, and the places of
// the window's lower left, lower right, upper right and upper left corners, in design units, y upwards.
#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <set>

#include "support/walkthrough.h"

namespace tandoloop::test {
namespace {

class Probe {
 public:
  explicit Probe(std::set<std::string> steps) : steps_(std::move(steps)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets_folder())) {
      files_.emplace(entry.path().filename().string(), entry.path());
    }
    std::cout << std::setprecision(9);
  }

  std::string step;

  void write(const Frame& frame) {
    if (std::ranges::find(played_, step) == played_.end()) played_.push_back(step);
    if (!steps_.contains(step)) return;
    // Pictures first, as a quad's line names them by number.
    for (const Pass& pass : frame.passes) {
      for (const Quad& quad : pass.quads) number_of(quad.texture);
    }
    const bool fades = std::ranges::any_of(frame.passes, [](const Pass& pass) { return pass.opacity < 1; });
    std::cout << "frame " << frame.size.width << ' ' << frame.size.height << ' ' << step
              << (fades ? ", fading" : "") << '\n';
    for (const Pass& pass : frame.passes) {
      const Rect& clip = pass.clip;
      std::cout << "pass " << clip.x << ' ' << clip.y << ' ' << clip.width << ' ' << clip.height << ' '
                << pass.opacity << '\n';
      for (const Quad& quad : pass.quads) write(quad);
    }
  }

  // Every step, in the order that they were first played.
  const std::vector<std::string>& played() const { return played_; }
  // The steps asked for that weren't.
  std::vector<std::string> unplayed() const {
    std::vector<std::string> steps;
    std::ranges::copy_if(steps_, std::back_inserter(steps), [&](const std::string& step) {
      return std::ranges::find(played_, step) == played_.end();
    });
    return steps;
  }

 private:
  void write(const Quad& quad) {
    const Rect& window = quad.window;
    std::cout << "quad " << number_of(quad.texture) << ' ' << window.x << ' ' << window.y << ' '
              << window.width << ' ' << window.height;
    for (const Point corner : quad.corners) std::cout << ' ' << corner.x << ' ' << corner.y;
    std::cout << ' ' << int(quad.color.red) << ' ' << int(quad.color.green) << ' ' << int(quad.color.blue)
              << ' ' << int(quad.opacity) << '\n';
  }

  int number_of(const Texture* texture) {
    if (!texture) return -1;
    const auto [found, added] = numbers_.emplace(texture->name(), int(numbers_.size()));
    if (added) {
      std::cout << "picture " << found->second << ' ' << texture->size().width << ' '
                << texture->size().height << ' ' << files_.at(texture->name()).string() << '\n';
    }
    return found->second;
  }

  std::set<std::string> steps_;
  std::vector<std::string> played_;
  std::map<std::string, std::filesystem::path> files_;
  std::map<std::string, int> numbers_;
};

}  // namespace
}  // namespace tandoloop::test

int main(int count, char** words) {
  using namespace tandoloop::test;
  Probe probe({words + 1, words + count});
  HeadlessGame game({.seed = 1});
  Player player(game);
  game.each_tick = [&] { probe.write(engine::director().compose()); };

  probe.step = "title";
  go_to_level_screen(player);
  for (const Operation& operation : kOperations) {
    probe.step = "level screen";
    choose_patient(player, operation.button);
    for (const Step& step : operation.walkthrough()) {
      probe.step = std::string(operation.name) + ": " + step.name;
      step.play(player);
    }
    probe.step = std::string(operation.name) + ": result card";
    game.wait(3);
    if (!player.tap(kDoneButton)) return 1;
    game.wait(3.5);
  }
  if (probe.unplayed().empty()) return 0;
  for (const std::string& step : probe.unplayed()) std::cerr << "No step is named \"" << step << "\".\n";
  std::cerr << "The steps are:\n";
  for (const std::string& step : probe.played()) std::cerr << "  " << step << '\n';
  return 1;
}
