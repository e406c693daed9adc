/*
 * Turns names into files under one folder for the mixer, and numbers the effects from 1 upward.
 */
#include "engine/audio.h"

#include "engine/log.h"

namespace engine {

void Audio::play_music(const std::string& name) {
  log_tagged("sound", name);
  mixer_.play_music(folder_ / name, Play::kLooped);
}

SoundId Audio::play(const std::string& name, Play how) {
  log_tagged("sound", name);
  mixer_.play_effect(++last_id_, folder_ / name, how);
  return last_id_;
}

}  // namespace engine
