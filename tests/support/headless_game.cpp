/*
 * Runs the GameApplication on recorders for sound and the Java side, with a clock that moves only
 * when a test ticks it. Waits are counted in ticks, and each tick advances the director by one
 * frame interval before the each_tick hook runs. What is on the screen is read from the frame that
 * the director composes and not from painted pixels, so the null renderer is enough for it. Log
 * lines are gathered from before the app starts, and the destructor fails the test on warnings
 * that it did not expect.
 */
#include "support/headless_game.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/null_platform.h"
#include "engine/sdl/property_list.h"
#include "engine/sdl/renderer.h"

namespace tandoloop::test {
namespace {

const char* shots_folder() { return std::getenv("TANDOLOOP_SHOTS"); }

// Pictures take real time to decode, and this clock's ticks take none. Where the real renderer is there only
// for the shots, or a test asks for it, a frame to come gets the time that its pictures need, so that the
// game plays as it does without them: a scene that comes in shows in its first frame.
class PatientRenderer : public Renderer {
 public:
  explicit PatientRenderer(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {}

  std::unique_ptr<Texture> load(const Path& file, Size size) override { return renderer_->load(file, size); }
  void present(const Frame& frame) override { renderer_->present(frame); }
  bool ready_for(const Frame& frame) override {
    // The limit is real time, not game time. Pictures that are not ready within ten seconds give
    // false instead of hanging the test.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!renderer_->ready_for(frame)) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool save_png(const Frame& frame, const Path& file) override { return renderer_->save_png(frame, file); }
  void restore() override { renderer_->restore(); }

 private:
  std::unique_ptr<Renderer> renderer_;
};

std::unique_ptr<Renderer> renderer_for(const Launch& launch) {
  if (!launch.real_renderer && !shots_folder()) return std::make_unique<NullRenderer>();
  std::unique_ptr<Renderer> renderer = sdl::make_off_screen_renderer(kDesignSize);
  // Only a test that asks for the real renderer without the waiting gets it bare. When it is there
  // for the shots alone it is wrapped, so that taking them does not change how the game plays.
  if (launch.real_renderer && !launch.waits_for_pictures) return renderer;
  return std::make_unique<PatientRenderer>(std::move(renderer));
}

// Maps the unit square onto the quad: corner 0 is the origin, corner 1 lies along x and corner 3
// along y.
Transform quad_to_window(const Quad& quad) {
  return {quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0], quad.corners[0]};
}

}  // namespace

Point Sight::where(Point pixel) const {
  const Rect& window = quad.window;
  // Rows count downwards and the unit square upwards, hence the 1 minus. In a window of 200 by 100
  // from (0, 0), pixel (50, 25) becomes (0.25, 0.75).
  return quad_to_window(quad)(
      Point{(pixel.x - window.x) / window.width, 1 - (pixel.y - window.y) / window.height});
}

// Members are made in the order in which the class declares them. The app must stay last, because
// its platform refers to the renderer, the recorders and the scratch folder.
HeadlessGame::HeadlessGame(const Launch& launch)
    : expects_warnings_(launch.expects_warnings),
      renderer_(renderer_for(launch)),
      app_(platform_for(launch), java) {
  app_.start_renderer(kDesignSize);
}

HeadlessGame::Listener::Listener(HeadlessGame& game) {
  // The lists are declared before the listener, so they exist when the first line arrives.
  set_log_sink([&game](const LogLine& line) {
    (line.level == LogLine::Level::kWarning ? game.warnings : game.log).push_back(line.text);
  });
}

HeadlessGame::~HeadlessGame() {
  // The sink refers to this game, so it is taken out before the members go. What the app logs
  // while it is destroyed is no longer heard.
  set_log_sink({});
  if (expects_warnings_) return;
  EXPECT_THAT(warnings, testing::IsEmpty());
}

void HeadlessGame::open(ScenePtr scene) {
  director().replace_scene(std::move(scene));
  tick();
}

void HeadlessGame::tick() {
  // Noted before the advance, so that input given by the each_tick hook follows its tick on the
  // tape.
  note("tick");
  director().advance(director().frame_interval());
  if (each_tick) each_tick();
}

void HeadlessGame::wait(Seconds time) {
  // Rounds to whole ticks: at 60 a second, 0.51 seconds are 30.6 and become 31. Less than half a
  // tick passes no time.
  for (long ticks = std::lround(time / director().frame_interval()); ticks > 0; --ticks) tick();
}

bool HeadlessGame::wait_until(const std::function<bool()>& condition, Seconds limit) {
  // The condition is asked before the first tick, so one that already holds costs no time, and
  // again after each tick before the limit is checked.
  for (Seconds waited = 0; !condition(); waited += director().frame_interval()) {
    if (waited > limit) return false;
    tick();
  }
  return true;
}

bool HeadlessGame::wait_to_see(const std::string& picture, Seconds limit) {
  return wait_until([&] { return sees(picture); }, limit);
}

std::vector<Sight> HeadlessGame::sights() {
  std::vector<Sight> sights;
  for (const Pass& pass : director().compose().passes) {
    for (const Quad& quad : pass.quads) {
      // A quad without a texture has no picture name to be found by, so it is left out.
      if (quad.texture)
        sights.push_back({quad.texture->name(), quad, quad_to_window(quad)(Rect{0, 0, 1, 1})});
    }
  }
  return sights;
}

std::vector<Sight> HeadlessGame::sights(const std::string& picture) {
  std::vector<Sight> found = sights();
  std::erase_if(found, [&](const Sight& sight) { return sight.picture != picture; });
  return found;
}

std::optional<Sight> HeadlessGame::sight(const std::string& picture) {
  const std::vector<Sight> found = sights(picture);
  // Sights are listed back to front, so the last one is the foremost.
  return found.empty() ? std::nullopt : std::optional(found.back());
}

void HeadlessGame::snapshot(const std::string& name) {
  if (!shots_folder()) return;
  std::filesystem::create_directories(shots_folder());
  EXPECT_TRUE(renderer_->save_png(director().compose(), Path(shots_folder()) / (name + ".png")));
}

Names HeadlessGame::voice_lines() const {
  std::stringstream script;
  script << std::ifstream(assets_folder().parent_path() / "sound/voice/lines.txt").rdbuf();
  Names lines = mixer.effects;
  std::erase_if(lines, [text = script.str()](const std::string& name) {
    // The newline lets a name match only at the start of a line. It needs a line before it, so the
    // first line of the file is never matched.
    return text.find('\n' + name) == std::string::npos;
  });
  return lines;
}

// Runs while the game is still being made, and so may use only members declared before app_. The
// language is copied into its function, which can then outlive the launch options.
Platform HeadlessGame::platform_for(const Launch& launch) {
  return {
      .renderer = *renderer_,
      .mixer = mixer,
      .assets = launch.assets,
      .writable_folder = launch.writable_folder.empty() ? scratch_.path() : launch.writable_folder,
      .seed = launch.seed,
      .read_property_list = sdl::read_property_list,
      .language_code = [code = launch.language] { return code; },
      .show_message = [this](const std::string&, const std::string& text) { message_boxes.push_back(text); },
  };
}

// Each axis is compared by itself: a point 0.4 off on both passes at a tolerance of 0.5, though it
// is 0.57 away.
testing::Matcher<Point> IsNear(Point expected, float tolerance) {
  return testing::AllOf(testing::Field("x", &Point::x, testing::FloatNear(expected.x, tolerance)),
                        testing::Field("y", &Point::y, testing::FloatNear(expected.y, tolerance)));
}

}  // namespace tandoloop::test
