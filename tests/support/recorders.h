// Stand-ins for the loudspeaker and the Java side, which note what reaches them.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "app/java_side.h"
#include "engine/log.h"
#include "engine/platform.h"

namespace tandoloop::test {

using Names = std::vector<std::string>;

class RecordingMixer : public engine::Mixer {
 public:
  void play_music(const engine::Path& file, engine::Play) override { music.push_back(name_of(file)); }
  void play_effect(engine::SoundId id, const engine::Path& file, engine::Play how) override {
    unstopped_[id] = {effects.emplace_back(name_of(file)), how};
  }
  void stop_effect(engine::SoundId id) override { unstopped_.erase(id); }
  void stop_all_effects() override { unstopped_.clear(); }
  void set_music_volume(float volume) override { music_volume = volume; }
  void set_effects_volume(float volume) override { effects_volume = volume; }
  void set_paused(bool now_paused) override { paused = now_paused; }

  // How often an effect was started.
  long count(const std::string& name) const { return std::ranges::count(effects, name); }
  // Whether an effect was started and hasn't been stopped. Here no effect ends by itself.
  bool sounds(const std::string& name) const {
    return std::ranges::any_of(unstopped_, [&](const auto& entry) { return entry.second.name == name; });
  }
  // The effects that are looping now.
  Names loops() const {
    Names names;
    for (const auto& [id, effect] : unstopped_) {
      if (effect.how == engine::Play::kLooped) names.push_back(effect.name);
    }
    return names;
  }

  // Every start, in order.
  Names music;
  Names effects;
  float music_volume = 1;
  float effects_volume = 1;
  bool paused = false;

 private:
  struct Effect {
    std::string name;
    engine::Play how;
  };

  static std::string name_of(const engine::Path& file) {
    if (!exists(file)) engine::warn("cannot load sound " + file.filename().string());
    return file.filename();
  }

  std::map<engine::SoundId, Effect> unstopped_;
};

class RecordingJavaSide : public JavaSide {
 public:
  bool call(const JavaCall& call) override {
    if (!answers) return false;
    calls.push_back(call.argument ? call.method + " " + *call.argument : call.method);
    if (call.method == "sendScreen") screens.push_back(*call.argument);
    return true;
  }

  // False for a Java side that has none of the classes.
  bool answers = true;
  // "method argument" for every call, in order.
  Names calls;
  Names screens;
};

}  // namespace tandoloop::test
