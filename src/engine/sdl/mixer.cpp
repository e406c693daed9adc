#include "engine/sdl/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/log.h"
#include "engine/null_platform.h"
#include "engine/sdl/aac.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 48;
// About 24 seconds of sound: the effects of a scene and its last few spoken lines.
constexpr std::size_t kKeptBytes = 4 << 20;

using ChunkHandle = Handle<Mix_Chunk, Mix_FreeChunk>;
using MusicHandle = Handle<Mix_Music, Mix_FreeMusic>;

int repeats(Play how) { return how == Play::kLooped ? -1 : 0; }

int level(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void warn_of(const Path& file) { warn("cannot load sound " + file.filename().string()); }

// A sound in the device's format.
struct Effect {
  // Used for what SDL_mixer didn't decode itself.
  std::vector<Uint8> bytes;
  // Null for a file that can't be played.
  ChunkHandle chunk;
};

Effect convert(const Samples& samples) {
  const Handle<SDL_AudioStream, SDL_FreeAudioStream> stream(SDL_NewAudioStream(
      AUDIO_S16SYS, static_cast<Uint8>(samples.channels), samples.rate, AUDIO_S16SYS, kSpeakers, kRate));
  if (!stream) return {};
  SDL_AudioStreamPut(stream.get(), samples.values.data(),
                     static_cast<int>(std::span(samples.values).size_bytes()));
  SDL_AudioStreamFlush(stream.get());
  const int size = SDL_AudioStreamAvailable(stream.get());
  Effect effect{std::vector<Uint8>(size)};
  SDL_AudioStreamGet(stream.get(), effect.bytes.data(), size);
  effect.chunk.reset(Mix_QuickLoad_RAW(effect.bytes.data(), size));
  return effect;
}

Effect decode_effect(const Path& file) {
  const Hush hush;
  if (file.extension() != ".m4a") return {.chunk = ChunkHandle(Mix_LoadWAV(file.c_str()))};
  std::size_t size = 0;
  const Handle<Uint8, SDL_free> contents(static_cast<Uint8*>(SDL_LoadFile(file.c_str(), &size)));
  const std::optional<Samples> samples = contents ? decode_m4a({contents.get(), size}) : std::nullopt;
  return samples ? convert(*samples) : Effect{};
}

MusicHandle open_music(const Path& file) {
  const Hush hush;
  return MusicHandle(Mix_LoadMUS(file.c_str()));
}

class Device {
 public:
  Device() {
    const Hush hush;
    open_ = audio_ && Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
    if (!open_) {
      failure_ = SDL_GetError();
      return;
    }
    // SDL_mixer readies a decoder when it first meets its kind of file, which is here, before the effects'
    // thread can meet one too.
    Mix_Init(MIX_INIT_MP3);
  }
  ~Device() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
  }

  bool is_open() const { return open_; }
  // SDL's reason, where it didn't open.
  const std::string& failure() const { return failure_; }

 private:
  Subsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  std::string failure_;
};

// Decoding a spoken line takes up to a few milliseconds, which the game can't spare in the tick that starts
// it: often that of a scene coming in, with its pictures. So effects are decoded on a thread of their own, in
// the order that they were first asked for, and one that is not decoded yet starts as soon as it is, there.
// Everything else that SDL_mixer is told goes under one lock, from either thread.
class DeviceMixer : public Mixer {
 public:
  explicit DeviceMixer(std::unique_ptr<Device> device) : device_(std::move(device)) {
    Mix_AllocateChannels(kVoices);
  }
  ~DeviceMixer() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (decoder_.joinable()) decoder_.join();
  }

  void play_music(const Path& file, Play how) override {
    const std::lock_guard lock(mutex_);
    music_ = open_music(file);
    if (!music_ || Mix_PlayMusic(music_.get(), repeats(how)) != 0) warn_of(file);
    if (paused_) Mix_PauseMusic();
  }

  void play_effect(SoundId id, const Path& file, Play how) override {
    const std::lock_guard lock(mutex_);
    if (const auto effect = effects_.find(file); effect != effects_.end()) {
      return start({id, how}, file, effect->second);
    }
    const auto [waiting, is_new] = waiting_.try_emplace(file);
    waiting->second.push_back({id, how});
    if (!is_new) return;
    queue_.push_back(file);
    // Begun with the first effect, so that the game starts as quickly as it did without it.
    if (!decoder_.joinable()) decoder_ = std::thread([this] { decode(); });
    wake_.notify_one();
  }

  void stop_effect(SoundId id) override {
    const std::lock_guard lock(mutex_);
    for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
      std::erase(waiting->second, Voice{id});
      waiting = waiting->second.empty() ? waiting_.erase(waiting) : std::next(waiting);
    }
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (id != 0 && voice != voices_.end()) Mix_HaltChannel(static_cast<int>(voice - voices_.begin()));
  }

  void stop_all_effects() override {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
    Mix_HaltChannel(-1);
  }

  void set_music_volume(float volume) override {
    const std::lock_guard lock(mutex_);
    Mix_VolumeMusic(level(volume));
  }
  void set_effects_volume(float volume) override {
    const std::lock_guard lock(mutex_);
    Mix_Volume(-1, level(volume));
  }

  void set_paused(bool paused) override {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
  }

 private:
  // What one of SDL_mixer's channels was last given to play, or an effect that waits for its decoding.
  struct Voice {
    SoundId id = 0;
    Play how = Play::kOnce;

    bool operator==(const Voice& other) const { return id == other.id; }
  };

  // The decoder's thread: what was stopped or let go of before its turn is not decoded at all.
  void decode() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) break;
      const Path file = std::move(queue_.front());
      queue_.pop_front();
      if (!waiting_.contains(file)) continue;
      lock.unlock();
      Effect effect = decode_effect(file);
      lock.lock();
      if (stopping_) break;
      make_room();
      const Effect& kept = effects_[file] = std::move(effect);
      // Those asked for while it was decoded too, unless they were stopped meanwhile.
      const auto waiting = waiting_.find(file);
      if (waiting == waiting_.end()) continue;
      for (const Voice& voice : waiting->second) start(voice, file, kept);
      waiting_.erase(waiting);
    }
    lock.unlock();
    // SDL keeps an error text for each thread, and frees it only for the threads that it started.
    SDL_TLSCleanup();
  }

  void start(Voice wanted, const Path& file, const Effect& effect) {
    const int voice = spare_voice();
    if (!effect.chunk || Mix_PlayChannel(voice, effect.chunk.get(), repeats(wanted.how)) < 0) {
      return warn_of(file);
    }
    voices_[voice] = wanted;
    if (paused_) Mix_Pause(voice);
  }

  // Most lines are spoken once in an operation, and all of them together would outweigh the pictures.
  void make_room() {
    std::size_t bytes = 0;
    for (const auto& [file, effect] : effects_) bytes += effect.chunk ? effect.chunk->alen : 0;
    if (bytes < kKeptBytes) return;
    std::erase_if(effects_, [](const auto& entry) { return !is_playing(entry.second); });
  }

  static bool is_playing(const Effect& effect) {
    for (int voice = 0; voice < kVoices; ++voice) {
      if (Mix_Playing(voice) && Mix_GetChunk(voice) == effect.chunk.get()) return true;
    }
    return false;
  }

  // When all are busy, the oldest effect that would end anyway gives way.
  int spare_voice() const {
    if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
    const auto worth = [](const Voice& voice) { return std::pair(voice.how == Play::kLooped, voice.id); };
    return static_cast<int>(std::ranges::min_element(voices_, {}, worth) - voices_.begin());
  }

  std::unique_ptr<Device> device_;
  std::mutex mutex_;
  MusicHandle music_;
  // Decoded, or found not to play.
  std::map<Path, Effect> effects_;
  std::array<Voice, kVoices> voices_;
  bool paused_ = false;
  // The effects that wait for their file's decoding, and the files in the order that they were asked for.
  std::map<Path, std::vector<Voice>> waiting_;
  std::deque<Path> queue_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread decoder_;
};

}  // namespace

std::unique_ptr<Mixer> open_mixer() {
  auto device = std::make_unique<Device>();
  if (device->is_open()) return std::make_unique<DeviceMixer>(std::move(device));
  warn("no sound will play: " + device->failure());
  return std::make_unique<NullMixer>();
}

}  // namespace engine::sdl
