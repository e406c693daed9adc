#pragma once

#include "app/game_application.h"
#include "engine/sdl/machine.h"
#include "hosts/java/jvm.h"

namespace tandoloop {

// What the native library holds while the Java side has the window open.
class JavaHost {
 public:
  // Throws std::runtime_error where there are no assets or there is no display.
  explicit JavaHost(JavaVM& vm);

  // The first start makes the application.
  void start_renderer(engine::Size surface);
  // Throws std::logic_error before the first start.
  GameApplication& app();
  engine::sdl::Machine& machine() { return machine_; }

  // Waits for the window's next event, and gives it as a com.zornik.engine.Event. Null when Java threw.
  jobject next_event(JNIEnv& env);

 private:
  Jvm jvm_;
  engine::sdl::Machine machine_;
  std::optional<GameApplication> app_;
};

}  // namespace tandoloop
