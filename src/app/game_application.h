#pragma once

#include "app/java_side.h"
#include "engine/engine.h"

namespace tandoloop {

// The whole game, as a host sees it. The host then drives engine().director and feeds engine().input.
class GameApplication {
 public:
  // The platform's back ends and the Java side must outlive the application.
  GameApplication(engine::Platform platform, JavaSide& java_side);

  // The renderer's start entry. The first call launches the game. A later one follows a lost drawing
  // context, and restores nothing but the drawing state.
  void start_renderer(engine::Size surface);
  // Holds the game and its sound where they are, until enter_foreground().
  void enter_background();
  void enter_foreground();

  engine::Engine& engine() { return engine_; }

 private:
  void launch();

  engine::Engine engine_;
  bool launched_ = false;
};

}  // namespace tandoloop
