// All that the engine needs of the machine it runs on. engine/sdl/ has the real back ends and
// null_platform.h those that show and play nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/frame.h"

namespace engine {

using Path = std::filesystem::path;

class Renderer {
 public:
  virtual ~Renderer() = default;

  // A texture for a picture file whose header states `size`. The pixels may be read later; damage found
  // then costs a warning, and the texture shows nothing. Every texture dies before its renderer.
  virtual std::unique_ptr<Texture> load(const Path& file, Size size) = 0;
  // Puts a frame on the screen. Pictures that it shows for the first time may make it wait.
  virtual void present(const Frame& frame) = 0;
  // Whether a frame that is still to come could be put on the screen without waiting for its pictures.
  // Those that it would wait for are made ready meanwhile, without holding up the frames before it.
  virtual bool ready_for(const Frame& frame) = 0;
  // Draws a frame off screen, one pixel to the design unit, and writes it as a PNG with alpha.
  virtual bool save_png(const Frame& frame, const Path& file) = 0;
  // Builds its drawing state anew after the drawing context was lost. Textures stay valid.
  virtual void restore() = 0;
};

// Names one start of a sound effect. No effect ever has id 0, and no id is given out twice.
using SoundId = unsigned;

enum class Play { kOnce, kLooped };

// A file that can't be played costs a warning and stays silent.
class Mixer {
 public:
  virtual ~Mixer() = default;

  // Plays music from its beginning, in place of what was playing.
  virtual void play_music(const Path& file, Play how) = 0;
  // Starts an effect under an id of the caller's. At least 32 sound at once.
  virtual void play_effect(SoundId id, const Path& file, Play how) = 0;
  // Stops nothing when the effect has ended or was never started.
  virtual void stop_effect(SoundId id) = 0;
  virtual void stop_all_effects() = 0;
  // Volumes run from 0 to 1, and hold for what is playing as well as for what is to come.
  virtual void set_music_volume(float volume) = 0;
  virtual void set_effects_volume(float volume) = 0;
  // Holds the music and all effects where they are, or lets them go on.
  virtual void set_paused(bool paused) = 0;
};

// The top dictionary of a property list, every value as its text.
using PropertyList = std::map<std::string, std::string>;

struct Platform {
  Renderer& renderer;
  Mixer& mixer;
  // Holds pictures/, sounds/ and particles/.
  Path assets;
  // Where the store and saved pictures go. Empty where there is none, and then nothing is saved.
  Path writable_folder;
  // Seeds the random source.
  unsigned seed = 0;
  // Gives nothing for a file that is missing or damaged.
  std::function<std::optional<PropertyList>(const Path&)> read_property_list;
  // The device's two-letter language code.
  std::function<std::string()> language_code;
  std::function<void(const std::string& title, const std::string& text)> show_message;
};

}  // namespace engine
