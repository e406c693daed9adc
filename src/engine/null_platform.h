// Back ends that show and play nothing.
#pragma once

#include "engine/platform.h"

namespace engine {

// Loading succeeds here without touching the disk.
class NullRenderer : public Renderer {
 public:
  // The file is not opened: the texture gets its bare name and the stated size.
  std::unique_ptr<Texture> load(const Path& file, Size size) override {
    return std::make_unique<Texture>(file.filename(), size);
  }
  void present(const Frame&) override {}
  // No picture is ever waited for.
  bool ready_for(const Frame&) override { return true; }
  // False, since nothing is written.
  bool save_png(const Frame&, const Path&) override { return false; }
  void restore() override {}
};

// Keeps no state, so calls may come in any order.
class NullMixer : public Mixer {
 public:
  void play_music(const Path&, Play) override {}
  void play_effect(SoundId, const Path&, Play) override {}
  void stop_effect(SoundId) override {}
  void stop_all_effects() override {}
  void set_music_volume(float) override {}
  void set_effects_volume(float) override {}
  void set_paused(bool) override {}
};

}  // namespace engine
