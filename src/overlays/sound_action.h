#pragma once

#include "engine/action.h"
#include "engine/engine.h"

namespace tandoloop {

// Plays one effect as the action starts, and cuts it off when the action ends or is stopped.
class SoundAction : public engine::Action {
 public:
  static std::unique_ptr<SoundAction> create(std::string file_name, engine::Seconds duration) {
    return std::make_unique<SoundAction>(std::move(file_name), duration);
  }

  SoundAction(std::string file_name, engine::Seconds duration)
      : Action(duration), file_name_(std::move(file_name)) {}

 private:
  void on_start() override { id_ = engine::audio().play(file_name_); }
  void on_stop() override { engine::audio().stop(id_); }

  std::string file_name_;
  engine::SoundId id_ = 0;
};

}  // namespace tandoloop
