#include "engine/sdl/mixer.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

#include "engine/log.h"
#include "engine/sdl/aac.h"
#include "support/assets_folder.h"
#include "support/scratch_folder.h"

namespace engine::sdl {
namespace {

using namespace testing;
using Wave = std::vector<std::int16_t>;

const Path kSounds = tandoloop::test::assets_folder() / "sounds";

std::vector<std::uint8_t> contents(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Listens to the left loudspeaker of a device that plays many times faster than a real one.
class MixerTest : public Test {
 protected:
  MixerTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    set_log_sink([this](const LogLine& line) { warnings.push_back(line.text); });
    mixer = open_mixer();
    Mix_SetPostMix(
        [](void* self, Uint8* bytes, int size) { static_cast<MixerTest*>(self)->hear(bytes, size); }, this);
  }
  ~MixerTest() override {
    mixer.reset();
    set_log_sink({});
  }

  // A WAV file that holds one level, so that the sum at the loudspeaker tells what is playing.
  Path level(std::int16_t value, std::uint32_t frames = 100) {
    const Path file = folder.path() / (std::to_string(value) + ".wav");
    const std::uint32_t size = frames * 4;
    std::ofstream out(file, std::ios::binary);
    const auto write = [&](const auto& things) {
      out.write(reinterpret_cast<const char*>(things.data()), std::span(things).size_bytes());
    };
    out << "RIFF", write(std::array{size + 36});
    out << "WAVEfmt ", write(std::array{16, 0x20001, 44100, 44100 * 4, 0x100004});
    out << "data", write(std::array{size});
    write(Wave(frames * 2, value));
    return file;
  }

  // The next stretch of sound, past what was already being mixed.
  Wave listen(std::size_t frames = 2048) {
    constexpr std::size_t kUnderWay = 1024;
    start_recording();
    const Wave wave = recorded_until([&](const Wave& heard) { return heard.size() >= kUnderWay + frames; });
    return {wave.begin() + kUnderWay, wave.begin() + kUnderWay + frames};
  }
  // All that is mixed from now on, until `enough` holds for it.
  void start_recording() {
    const std::lock_guard lock(mutex_);
    heard_.clear();
  }
  Wave recorded_until(const std::function<bool(const Wave&)>& enough) {
    std::unique_lock lock(mutex_);
    EXPECT_TRUE(more_.wait_for(lock, std::chrono::seconds(60), [&] { return enough(heard_); }));
    return heard_;
  }
  // Until `sound` was heard and silence came after it.
  Wave recorded_until_over(std::int64_t sound) {
    return recorded_until([&](const Wave& heard) {
      constexpr std::size_t kSilence = 4096;
      return total(heard) >= sound && heard.size() > kSilence &&
             std::all_of(heard.end() - kSilence, heard.end(), [](std::int16_t value) { return value == 0; });
    });
  }
  static std::int64_t total(const Wave& wave) { return std::accumulate(wave.begin(), wave.end(), 0LL); }

  // Effects start once they are decoded, on the mixer's own thread, which this waits for: until `count` of
  // them play.
  static void wait_for_voices(int count) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Mix_Playing(-1) != count && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Mix_Playing(-1), count);
  }
  // A file that the mixer reads as the test writes it: all that is asked for after it waits meanwhile.
  Path gate() {
    const Path file = folder.path() / ("gate" + std::to_string(++gates_) + ".m4a");
    EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
    return file;
  }
  // Waits until the mixer begins to decode the gate, and gives the end that it reads from.
  static int reading(const Path& gate) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int end = -1;
    while ((end = open(gate.c_str(), O_WRONLY | O_NONBLOCK)) < 0 &&
           std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(end, 0) << gate;
    if (end >= 0) fcntl(end, F_SETFL, 0);
    return end;
  }
  // Writes a sound there, and lets the decoding end.
  static void open_gate(int end) {
    const std::vector<std::uint8_t> sound = contents(kSounds / "Joystick.m4a");
    EXPECT_EQ(write(end, sound.data(), sound.size()), std::ssize(sound));
    close(end);
  }

  tandoloop::test::ScratchFolder folder;
  std::unique_ptr<Mixer> mixer;
  std::vector<std::string> warnings;

 private:
  void hear(const Uint8* bytes, int size) {
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < size / 2; i += 2) heard_.push_back(reinterpret_cast<const std::int16_t*>(bytes)[i]);
    more_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable more_;
  Wave heard_;
  int gates_ = 0;
};

TEST_F(MixerTest, PlaysManyEffectsAtOnceAndStopsThemById) {
  const Path ten = level(10);
  for (SoundId id = 1; id <= 40; ++id) mixer->play_effect(id, ten, Play::kLooped);
  wait_for_voices(40);
  EXPECT_THAT(listen(), Each(400));
  for (const SoundId id : {0, 7, 7, 99}) mixer->stop_effect(id);
  EXPECT_THAT(listen(), Each(390));
  mixer->stop_all_effects();
  EXPECT_THAT(listen(), Each(0));
}

TEST_F(MixerTest, TheIdOfAnEndedEffectStopsNothing) {
  start_recording();
  mixer->play_effect(1, level(10), Play::kOnce);
  recorded_until_over(10 * 100);
  mixer->play_effect(2, level(20), Play::kLooped);
  wait_for_voices(1);
  mixer->stop_effect(1);
  EXPECT_THAT(listen(), Each(20));
}

TEST_F(MixerTest, AFloodOfEffectsNeitherSilencesALoopNorShutsOutTheNewest) {
  mixer->set_paused(true);
  mixer->play_effect(1, level(1000), Play::kLooped);
  // Long enough to outgrow what the mixer keeps decoded.
  const Path silence = level(0, 44100 * 50);
  for (SoundId id = 2; id < 200; ++id) mixer->play_effect(id, silence, Play::kOnce);
  mixer->play_effect(200, level(7), Play::kLooped);
  mixer->set_paused(false);
  // The newest is decoded last.
  recorded_until([](const Wave& heard) { return std::ranges::find(heard, 1007) != heard.end(); });
  EXPECT_THAT(listen(), Each(1007));
}

TEST_F(MixerTest, VolumesAndPauseHoldForWhatPlaysAndWhatComes) {
  mixer->play_music(level(1000), Play::kLooped);
  mixer->play_effect(1, level(100), Play::kLooped);
  mixer->set_effects_volume(0.5);
  mixer->play_effect(2, level(20), Play::kLooped);
  wait_for_voices(2);
  EXPECT_THAT(listen(), Each(1060));

  mixer->set_paused(true);
  mixer->set_music_volume(0.5);
  mixer->play_music(level(4000), Play::kLooped);
  mixer->play_effect(3, level(8), Play::kLooped);
  wait_for_voices(3);
  EXPECT_THAT(listen(), Each(0));
  mixer->set_paused(false);
  EXPECT_THAT(listen(), Each(2064));
}

TEST_F(MixerTest, TheJoystickLoopsWithoutItsEncodersPadding) {
  constexpr int kLength = 48 * 1024;
  mixer->play_effect(1, kSounds / "Joystick.m4a", Play::kLooped);
  wait_for_voices(1);
  const Wave wave = listen(2 * kLength);
  EXPECT_GT(std::ranges::max(wave), 1000);
  EXPECT_TRUE(std::equal(wave.begin(), wave.begin() + kLength, wave.begin() + kLength));
}

TEST_F(MixerTest, EverySoundOfTheGamePlays) {
  SoundId id = 0;
  for (const Path& file : std::filesystem::directory_iterator(kSounds)) {
    mixer->play_effect(++id, file, Play::kLooped);
    wait_for_voices(1);
    EXPECT_GT(std::ranges::max(listen(22050)), 100) << file;
    mixer->stop_effect(id);
  }
  for (const char* tune : {"Main_Screen_Sound.mp3", "Surgery_Level_Screen.mp3"}) {
    mixer->play_music(kSounds / tune, Play::kLooped);
    EXPECT_GT(std::ranges::max(listen(22050)), 100) << tune;
  }
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(MixerTest, ADamagedFileCostsOneWarningAndNoOtherSound) {
  std::ofstream(folder.path() / "noise.mp3") << std::string(5000, 'x');
  std::ofstream(folder.path() / "empty.m4a");
  mixer->play_effect(1, level(10), Play::kLooped);
  SoundId id = 1;
  for (const char* name : {"noise.mp3", "empty.m4a", "missing.m4a", "noise.mp3"}) {
    mixer->play_effect(++id, folder.path() / name, Play::kLooped);
    mixer->play_music(folder.path() / name, Play::kLooped);
  }
  // Decoded after the others, and so heard once they have all been tried.
  mixer->play_effect(++id, level(20), Play::kLooped);
  wait_for_voices(2);
  EXPECT_THAT(listen(), Each(30));
  EXPECT_THAT(warnings, ElementsAre("cannot load sound noise.mp3", "cannot load sound empty.m4a",
                                    "cannot load sound missing.m4a"));
}

// However long an effect waits for its decoding, each start is heard once and whole, and one stopped
// meanwhile not at all.
TEST_F(MixerTest, AnEffectThatWaitsForItsDecodingIsHeardOnceAndWholeUnlessStopped) {
  constexpr std::uint32_t kFrames = 3000;
  const Path waits = gate(), five = level(5, kFrames), seven = level(7, kFrames);
  mixer->play_effect(1, waits, Play::kLooped);
  const int end = reading(waits);
  mixer->play_effect(2, five, Play::kOnce);
  mixer->play_effect(3, five, Play::kOnce);
  mixer->play_effect(4, seven, Play::kOnce);
  mixer->stop_effect(3);
  mixer->stop_effect(1);
  mixer->play_effect(5, five, Play::kOnce);
  start_recording();
  open_gate(end);
  EXPECT_EQ(total(recorded_until_over((5 + 7 + 5) * kFrames)), (5 + 7 + 5) * kFrames);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// As when the scene that started them goes, or the game ends.
TEST_F(MixerTest, EffectsThatWaitForTheirDecodingGoWithAllTheOthersAndWithTheMixer) {
  const Path waits = gate();
  mixer->play_effect(1, waits, Play::kLooped);
  open_gate([&, end = reading(waits)] {
    mixer->play_effect(2, level(10), Play::kLooped);
    mixer->stop_all_effects();
    mixer->play_effect(3, level(20), Play::kLooped);
    return end;
  }());
  wait_for_voices(1);
  EXPECT_THAT(listen(), Each(20));

  // The mixer waits for the decoding that is under way, and starts nothing more.
  const Path last = gate();
  mixer->play_effect(4, last, Play::kLooped);
  mixer->play_effect(5, level(30), Play::kLooped);
  std::thread later([end = reading(last)] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    open_gate(end);
  });
  mixer.reset();
  later.join();
}

TEST(NoAudioDevice, PlaysSilentlyAfterOneWarningWithSdlsReason) {
  setenv("SDL_AUDIODRIVER", "nowhere", 1);
  std::vector<std::string> warnings;
  set_log_sink([&](const LogLine& line) {
    if (line.level == LogLine::Level::kWarning) warnings.push_back(line.text);
  });
  const std::unique_ptr<Mixer> mixer = open_mixer();
  mixer->play_music(kSounds / "Main_Screen_Sound.mp3", Play::kLooped);
  mixer->play_effect(1, kSounds / "play button.mp3", Play::kOnce);
  set_log_sink({});
  EXPECT_THAT(warnings, ElementsAre(AllOf(StartsWith("no sound will play: "), HasSubstr("'nowhere'"))));
}

TEST(M4a, DamageIsRefusedOrDecodedWithinBounds) {
  const std::vector<std::uint8_t> file = contents(kSounds / "Joystick.m4a");
  const std::size_t length = decode_m4a(file).value().values.size();
  for (std::size_t size = 0; size < file.size(); size += 7) {
    EXPECT_FALSE(decode_m4a(std::vector(file.begin(), file.begin() + size))) << size;
  }
  // The tables are at the end, and every byte of them gets its turn.
  std::minstd_rand random;
  for (std::size_t at = 0; at < file.size(); at += at + 1100 < file.size() ? 97 : 1) {
    std::vector<std::uint8_t> damaged = file;
    damaged[at] ^= 1 + random() % 255;
    EXPECT_LE(decode_m4a(damaged).value_or(Samples{}).values.size(), 3 * length);
  }
}

}  // namespace
}  // namespace engine::sdl
