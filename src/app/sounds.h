// The sounds that many scenes share, and the player's sound switch.
#pragma once

#include "app/game_state.h"
#include "engine/engine.h"

namespace tandoloop {

inline constexpr char kTitleMusic[] = "Main_Screen_Sound.mp3";
inline constexpr char kButtonSound[] = "Setting_Panel_Tap_Sound.mp3";
inline constexpr char kPickUpSound[] = "tap button.mp3";
inline constexpr char kCompletionSound[] = "tool_comlete_Particle_sound.mp3";

// Starts the music of the level screen and the operations from its beginning, unless sound is off.
inline void play_surgery_music() {
  if (isSoundOn) engine::audio().play_music("Surgery_Level_Screen.mp3");
}

// Sets isSoundOn and both volumes. With sound off, effects still start, but can't be heard.
inline void switch_sound(bool on) {
  isSoundOn = on;
  engine::audio().set_music_volume(on ? 1 : 0);
  engine::audio().set_effects_volume(on ? 1 : 0);
}

}  // namespace tandoloop
