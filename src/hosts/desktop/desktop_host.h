#pragma once

#include "app/game_application.h"
#include "engine/sdl/machine.h"
#include "hosts/desktop/options.h"

namespace tandoloop {

// Beside the game, in a window of another shape: the palette's navy, calm beside every scene and plainly no
// part of any.
inline constexpr engine::Color kMargin{0x1f, 0x3d, 0x5c};

// Runs the game in a window, and answers its calls to the Java side itself.
class DesktopHost : private JavaSide {
 public:
  // Throws std::runtime_error where there are no assets or there is no display.
  DesktopHost(const Options& options, const engine::Path& program_folder);

  // Plays until the window is closed, or the title screen hands over the back key.
  void run();

 private:
  bool call(const JavaCall& call) override;
  void handle(const engine::sdl::Event& event);
  void draw_frame(engine::Seconds elapsed);

  engine::sdl::Machine machine_;
  GameApplication app_;
  // The banner report that is still to be made.
  std::optional<int> banner_;
  bool running_ = true;
};

}  // namespace tandoloop
