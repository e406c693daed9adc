#pragma once

#include "engine/platform.h"

namespace engine {

// Music and sound effects by file name.
class Audio {
 public:
  Audio(Mixer& mixer, Path folder) : mixer_(mixer), folder_(std::move(folder)) {}

  // Loops a piece of music from its beginning, in place of what was playing.
  void play_music(const std::string& name);
  // Starts an effect. The id is never 0.
  SoundId play(const std::string& name, Play how = Play::kOnce);
  // Stops nothing when the effect has ended, or for id 0.
  void stop(SoundId id) { mixer_.stop_effect(id); }
  void stop_all_effects() { mixer_.stop_all_effects(); }

  // Volumes run from 0 to 1.
  void set_music_volume(float volume) { mixer_.set_music_volume(volume); }
  void set_effects_volume(float volume) { mixer_.set_effects_volume(volume); }

  // Holds the music and all effects where they are, until resume().
  void pause() { mixer_.set_paused(true); }
  void resume() { mixer_.set_paused(false); }

 private:
  Mixer& mixer_;
  Path folder_;
  SoundId last_id_ = 0;
};

}  // namespace engine
