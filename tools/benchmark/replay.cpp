// Plays a tape in a real window, with real sound, as fast as it can.
//
//   bench_replay ROOT start            ends as soon as the splash shows
//   bench_replay ROOT frames <TAPE     times every frame of the first round, where a scene that waits for its
//                                      pictures waits as long as in the game; with BENCH_UNTIL_READY set,
//                                      until they are ready, without a tick
//   bench_replay ROOT memory <TAPE     plays all rounds, drawing only now and then
//   bench_replay ROOT calls STEP <TAPE lists the calls to draw of that step's median frame in the first
//                                      round, or of the longest frame for "longest"
#include <malloc.h>

#include <cstdlib>
#include <map>
#include <thread>

#include "app/design.h"
#include "app/game_application.h"
#include "calls.h"
#include "engine/sdl/machine.h"
#include "figures.h"
#include "hosts/identity.h"

namespace tandoloop {
namespace {

using bench::report;

// Ticks that a touch waits at most for its scene to show: four times as long as the director lets one wait.
constexpr int kLongestHold = 60;
// A tick's time in the game, at sixty frames a second.
constexpr std::chrono::microseconds kFrame{16'667};
// How long a replay that shows each scene once it is ready waits for its pictures at most: long enough for
// the decoders under valgrind.
constexpr std::chrono::seconds kLongestReady{20};

class Replay : private JavaSide {
 public:
  explicit Replay(const Path& root)
      : machine_({kMaker, kTitle, kDesignSize, kDesignSize, root}), app_(platform(), *this) {
    app_.start_renderer(kDesignSize);
  }

  // How the ticks come while a scene waits off the screen for its pictures: as fast as the others, or a
  // frame's time apart as in the game, so that the scene waits as long as a player would see it wait, or
  // none until its pictures are ready, as where the tape was made, so that it shows at the same tick in every
  // replay however fast they are made.
  enum class Waits { kAtOnce, kAsInTheGame, kUntilReady };

  // Plays one round of the tape, and says whether there was one.
  bool play_round(const std::function<void()>& tick_now, Waits waits = Waits::kAtOnce) {
    const auto tick = [&] {
      if (waits == Waits::kUntilReady) wait_for_pictures();
      const auto due = std::chrono::steady_clock::now() + kFrame;
      const bool waiting = director().running_scene_waits();
      tick_now();
      if (waiting && waits == Waits::kAsInTheGame) std::this_thread::sleep_until(due);
    };
    Input& input = app_.engine().input;
    Point at;
    for (std::string word; std::cin >> word;) {
      if (word == "round") return true;
      if (word == "tick") tick();
      if (word == "step") std::getline(std::cin >> std::ws, step);
      const bool touch = word == "press" || word == "move" || word == "lift";
      if (!touch || !(std::cin >> at.x >> at.y)) continue;
      // The tape was made where pictures are ready at once. Here a scene may wait off the screen for a few
      // ticks, which the game plays on through, deaf to touches: the finger comes once it shows.
      for (int ticks = 0; director().running_scene_waits() && ticks < kLongestHold; ++ticks) tick();
      if (word == "press") input.touch_began(0, at);
      if (word == "move") input.touch_moved(0, at);
      if (word == "lift") input.touch_ended(0, at);
    }
    return false;
  }

  void present(const Frame& frame) {
    SDL_PumpEvents();
    app_.engine().platform.renderer.present(frame);
  }
  const sdl::FrameReport& last_frame() {
    return dynamic_cast<sdl::WindowRenderer&>(app_.engine().platform.renderer).last_frame();
  }

  std::string step;
  // The level screen is visited once at first, and once after each operation.
  int operations = -1;

 private:
  Platform platform() {
    Platform platform = machine_.platform([] { return "en"; });
    platform.seed = 1;
    return platform;
  }

  bool call(const JavaCall& call) override {
    if (call.argument == "Tandoloop_Level_screen_surgery") ++operations;
    return true;
  }

  // Waits without a tick until the scene that the director holds back, or that a cross-fade has yet to
  // reveal, has its pictures ready: at most kLongestReady, for one whose pictures fail.
  void wait_for_pictures() {
    const Scene* scene = director().running_scene();
    const auto* transition = dynamic_cast<const TransitionScene*>(scene);
    if (transition && !transition->revealed()) {
      scene = &transition->incoming();
    } else if (!director().running_scene_waits()) {
      return;
    }
    Frame frame{.size = kDesignSize};
    scene->compose(frame, {}, 1);
    const auto until = std::chrono::steady_clock::now() + kLongestReady;
    while (!app_.engine().platform.renderer.ready_for(frame) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  sdl::Machine machine_;
  GameApplication app_;
};

struct Timed {
  double milliseconds;
  double own_work;
  sdl::FrameReport report;
  // Listed only when asked for.
  std::vector<std::string> calls;
};

// What took the time of a frame: the pictures that it waited for, or else the drawing or the game's own work.
std::string cause_of(const Timed& frame) {
  const double drawing = frame.milliseconds - frame.own_work - frame.report.decoding_ms;
  if (frame.report.decoding_ms > std::max(drawing, frame.own_work)) {
    return "decoding " + std::to_string(frame.report.pictures) + " pictures";
  }
  return drawing > frame.own_work ? "drawing" : "own work";
}

// Each step's frames by their time, and the one at `percent` of the way from the quickest to the slowest.
Timed at(std::vector<Timed> step, int percent) {
  std::ranges::sort(step, {}, &Timed::milliseconds);
  return step.at((step.size() - 1) * percent / 100);
}

// With `listed`, lists the calls of that step's median frame and no more.
void time_frames(Replay& replay, const std::string& listed = {}) {
  if (!listed.empty()) bench::list_calls();
  std::vector<double> own_work;
  std::map<std::string, std::vector<Timed>> frames;
  const auto tick = [&] {
    Frame frame;
    const double work = bench::milliseconds_for([&] {
      director().tick();
      frame = director().compose();
    });
    const double drawing = bench::milliseconds_for([&] { replay.present(frame); });
    // The very first frame is the start, which has a figure of its own.
    if (!own_work.empty()) {
      frames[replay.step].push_back({work + drawing, work, replay.last_frame(), bench::take_calls()});
    }
    own_work.push_back(work);
  };
  // Counted replays show each scene once it is ready, so that each counts the same frames.
  replay.play_round(
      tick, std::getenv("BENCH_UNTIL_READY") ? Replay::Waits::kUntilReady : Replay::Waits::kAsInTheGame);
  if (!listed.empty()) {
    const auto slowest = [](const auto& step) { return at(step.second, 100).milliseconds; };
    const Timed middle = listed == "longest" ? at(std::ranges::max_element(frames, {}, slowest)->second, 100)
                                             : at(frames.at(listed), 50);
    report("frame", std::to_string(middle.milliseconds) + " ms, of which " + std::to_string(middle.own_work) +
                        " own work and " + std::to_string(middle.report.decoding_ms) + " making " +
                        std::to_string(middle.report.pictures) + " pictures; " +
                        std::to_string(middle.report.tally.batches) + " counted calls");
    for (const std::string& call : middle.calls) report("call", call);
    return;
  }

  // Each step's median frame, in a line of its own: "step MS COVERED BLENDED CALLS WHERE".
  const double screenful = kDesignSize.width * kDesignSize.height;
  for (const auto& [where, step] : frames) {
    const Timed middle = at(step, 50);
    const sdl::Tally& tally = middle.report.tally;
    report("step", std::to_string(middle.milliseconds) + ' ' + std::to_string(tally.covered / screenful) +
                       ' ' + std::to_string(tally.blended / screenful) + ' ' + std::to_string(tally.batches) +
                       ' ' + where);
  }
  // The longest frame, and where and why.
  const auto& [longest_where, longest_frames] = *std::ranges::max_element(
      frames, {}, [&](const auto& step) { return at(step.second, 100).milliseconds; });
  const Timed longest = at(longest_frames, 100);
  report("longest", longest.milliseconds);
  report("longest_where", longest_where);
  report("longest_cause", cause_of(longest));
  report("own_work", bench::percentile(own_work, 99));
  report("memory", bench::memory("VmHWM:"));
  report("timed_operations", replay.operations);
}

// Caches come and go by a few MiB, so this compares the two halves of a run.
double growth_of(const std::vector<double>& figures) {
  const auto middle = figures.begin() + figures.size() / 2;
  return bench::percentile({middle, figures.end()}, 50) - bench::percentile({figures.begin(), middle}, 50);
}

void watch_memory(Replay& replay) {
  const auto tick = [&, ticks = 0]() mutable {
    director().tick();
    if (++ticks % 90 == 0) replay.present(director().compose());
  };
  std::vector<double> resident, in_use;
  while (replay.play_round(tick)) {
    resident.push_back(bench::memory("VmRSS:"));
    in_use.push_back(static_cast<double>(mallinfo2().uordblks) / (1 << 20));
  }
  report("growth", growth_of(in_use));
  report("resident_growth", growth_of(resident));
  report("operations", replay.operations);
}

}  // namespace
}  // namespace tandoloop

int main(int, char** words) {
  tandoloop::Replay replay(words[1]);
  const std::string mode = words[2];
  if (mode == "frames") {
    time_frames(replay);
  } else if (mode == "calls") {
    time_frames(replay, words[3]);
  } else if (mode == "memory") {
    watch_memory(replay);
  } else {
    engine::director().tick();
    engine::director().draw();
    std::_Exit(0);
  }
}
