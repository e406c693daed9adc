// Plays a tape of compare_record's through the game as a host does, and writes down what a child sees and
// hears, one line a tick: a hash of the frame that the renderer is given, whether the gear shows, where the
// hint rings are, and the sounds and the calls to the Java side that the tick brought.
//
//   compare_journal CHECKOUT <TAPE           the journal
//   compare_journal CHECKOUT TICK <TAPE      every quad of that tick's frame, a line each
//
// With --steady-rings after CHECKOUT, a hint ring counts in a frame's hash by its middle alone, not by its
// size, so that a ring whose pulse only runs in another phase leaves the frame the same.
//
// It is built against each checkout that tools/compare-builds compares, so it uses nothing but what the
// game offers a host, and what all of those checkouts have.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "app/demo_class.h"
#include "app/design.h"
#include "app/game_application.h"
#include "engine/log.h"
#include "engine/sdl/property_list.h"

namespace tandoloop {
namespace {

using engine::Frame;
using engine::Path;
using engine::Play;
using engine::Quad;
using engine::Size;
using engine::SoundId;

// Positions are kept to a hundredth of a unit, so that a build that only adds up in another order agrees.
long rounded(float value) { return std::lround(value * 100); }

class Hash {
 public:
  void add(long value) {
    for (int byte = 0; byte < 8; ++byte) add_byte(static_cast<unsigned char>(value >> (8 * byte)));
  }
  void add(const std::string& text) {
    for (const char c : text) add_byte(static_cast<unsigned char>(c));
    add_byte(0);
  }
  std::uint64_t value() const { return value_; }

 private:
  void add_byte(unsigned char byte) { value_ = (value_ ^ byte) * 0x100000001b3; }

  std::uint64_t value_ = 0xcbf29ce484222325;
};

std::string name_of(const Quad& quad) { return quad.texture ? quad.texture->name() : "(fill)"; }

// What a tick adds to the journal, besides the frame.
struct Heard {
  std::vector<std::string> sounds;
  std::vector<std::string> calls;
};

// Draws nothing: it notes each frame that it is given. Every picture is ready at once, as it is for the
// tests' headless game.
class JournalRenderer : public engine::Renderer {
 public:
  std::unique_ptr<engine::Texture> load(const Path& file, Size size) {
    return std::make_unique<engine::Texture>(file.filename().string(), size);
  }
  void present(const Frame& frame) { last = frame; }
  bool ready_for(const Frame&) { return true; }
  bool save_png(const Frame&, const Path&) { return false; }
  void restore() {}

  Frame last;
};

const char* how(Play play) { return play == Play::kLooped ? " looped" : ""; }

class JournalMixer : public engine::Mixer {
 public:
  explicit JournalMixer(Heard& heard) : heard_(heard) {}

  void play_music(const Path& file, Play play) {
    heard_.sounds.push_back("music " + file.filename().string() + how(play));
  }
  void play_effect(SoundId id, const Path& file, Play play) {
    names_[id] = file.filename().string();
    heard_.sounds.push_back("start " + names_[id] + how(play));
  }
  void stop_effect(SoundId id) {
    const auto name = names_.find(id);
    heard_.sounds.push_back("stop " + (name == names_.end() ? "(unknown)" : name->second));
  }
  void stop_all_effects() { heard_.sounds.push_back("stop all"); }
  void set_music_volume(float volume) { heard_.sounds.push_back("music volume " + std::to_string(volume)); }
  void set_effects_volume(float volume) {
    heard_.sounds.push_back("effects volume " + std::to_string(volume));
  }
  void set_paused(bool paused) { heard_.sounds.push_back(paused ? "pause" : "resume"); }

 private:
  Heard& heard_;
  std::map<SoundId, std::string> names_;
};

class JournalJavaSide : public JavaSide {
 public:
  explicit JournalJavaSide(Heard& heard) : heard_(heard) {}

  bool call(const JavaCall& call) {
    heard_.calls.push_back(call.class_path + "." + call.method + (call.argument ? " " + *call.argument : ""));
    return true;
  }

 private:
  Heard& heard_;
};

class Journal {
 public:
  Journal(const Path& checkout, bool steady_rings)
      : steady_rings_(steady_rings),
        writable_(make_folder()),
        mixer_(heard_),
        java_(heard_),
        app_({
                 .renderer = renderer_,
                 .mixer = mixer_,
                 .assets = checkout / "assets",
                 .writable_folder = writable_,
                 .seed = read_seed(),
                 .read_property_list = engine::sdl::read_property_list,
                 .language_code = [] { return "en"; },
                 .show_message = [this](
                                     const std::string&,
                                     const std::string& text) { heard_.calls.push_back("message " + text); },
             },
             java_) {
    app_.start_renderer(kDesignSize);
  }

  ~Journal() { std::filesystem::remove_all(writable_); }

  // Plays the whole tape, and calls `tick` after each tick with its number.
  void play(const std::function<void(long)>& tick) {
    engine::Input& input = app_.engine().input;
    long ticks = 0;
    for (std::string word; std::cin >> word;) {
      engine::Input::FingerId finger = 0;
      engine::Point at;
      if (word == "tick") {
        engine::director().advance(engine::director().frame_interval());
        engine::director().draw();
        tick(ticks++);
      } else if (word == "press" && std::cin >> finger >> at.x >> at.y) {
        input.touch_began(finger, at);
      } else if (word == "move" && std::cin >> finger >> at.x >> at.y) {
        input.touch_moved(finger, at);
      } else if (word == "lift" && std::cin >> finger >> at.x >> at.y) {
        input.touch_ended(finger, at);
      } else if (word == "cancel" && std::cin >> finger) {
        input.touch_cancelled(finger);
      } else if (word == "back") {
        input.back_key_pressed();
      } else if (word == "background") {
        app_.enter_background();
      } else if (word == "foreground") {
        app_.enter_foreground();
      } else if (word == "restart") {
        app_.start_renderer(kDesignSize);
      } else if (word == "banner" && std::cin >> word) {
        demoClass::ScaleMyView(word);
      }
    }
  }

  // The tick's line: "TICK HASH gear=0|1 rings=[X,Y ...] sounds=[...] calls=[...]".
  std::string line(long tick) {
    Hash hash;
    bool gear = false;
    std::ostringstream rings;
    const Frame& frame = renderer_.last;
    hash.add(rounded(frame.size.width));
    hash.add(rounded(frame.size.height));
    for (const engine::Pass& pass : frame.passes) {
      for (const float value : {pass.clip.x, pass.clip.y, pass.clip.width, pass.clip.height, pass.opacity}) {
        hash.add(rounded(value));
      }
      hash.add(static_cast<long>(pass.quads.size()));
      for (const Quad& quad : pass.quads) {
        hash.add(name_of(quad));
        for (const float value : {quad.window.x, quad.window.y, quad.window.width, quad.window.height}) {
          hash.add(rounded(value));
        }
        if (steady_rings_ && name_of(quad) == "Indication.png") {
          const engine::Point centre = (quad.corners[0] + quad.corners[2]) * 0.5;
          hash.add(rounded(centre.x));
          hash.add(rounded(centre.y));
        } else {
          for (const engine::Point corner : quad.corners) {
            hash.add(rounded(corner.x));
            hash.add(rounded(corner.y));
          }
        }
        hash.add(quad.color.red << 16 | quad.color.green << 8 | quad.color.blue);
        hash.add(quad.opacity);
        if (quad.opacity == 0 || pass.opacity <= 0) continue;
        if (name_of(quad) == "Vintrel_setting.png") gear = true;
        if (name_of(quad) == "Indication.png") {
          const engine::Point centre = (quad.corners[0] + quad.corners[2]) * 0.5;
          rings << (rings.tellp() ? " " : "") << std::lround(centre.x) << ',' << std::lround(centre.y);
        }
      }
    }
    std::ostringstream out;
    out << tick << ' ' << std::hex << std::setw(16) << std::setfill('0') << hash.value() << std::dec
        << " gear=" << gear << " rings=[" << rings.str() << "] sounds=[" << joined(heard_.sounds)
        << "] calls=[" << joined(heard_.calls) << ']';
    heard_ = {};
    return out.str();
  }

  // Every quad of the last frame: "PASS PICTURE X,Y WIDTHxHEIGHT OPACITY WINDOW COLOUR", where X,Y is the
  // middle of the quad and the size that of its first two sides.
  void list_quads() {
    const Frame& frame = renderer_.last;
    for (std::size_t index = 0; index < frame.passes.size(); ++index) {
      const engine::Pass& pass = frame.passes[index];
      std::cout << "pass " << index << " opacity " << pass.opacity << '\n';
      for (const Quad& quad : pass.quads) {
        const auto& c = quad.corners;
        const engine::Point centre = (c[0] + c[2]) * 0.5;
        std::cout << index << ' ' << name_of(quad) << ' ' << std::fixed << std::setprecision(1) << centre.x
                  << ',' << centre.y << ' ' << std::hypot(c[1].x - c[0].x, c[1].y - c[0].y) << 'x'
                  << std::hypot(c[3].x - c[0].x, c[3].y - c[0].y) << ' ' << int(quad.opacity) << " window "
                  << quad.window.x << ',' << quad.window.y << ',' << quad.window.width << ','
                  << quad.window.height << " colour " << int(quad.color.red) << ',' << int(quad.color.green)
                  << ',' << int(quad.color.blue) << std::defaultfloat << std::setprecision(6) << '\n';
      }
    }
  }

 private:
  static Path make_folder() {
    std::string folder = (std::filesystem::temp_directory_path() / "compare-journal-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    return folder;
  }

  // The tape's first line.
  static unsigned read_seed() {
    std::string word;
    unsigned seed = 1;
    std::cin >> word >> seed;
    return seed;
  }

  static std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
  }

  const bool steady_rings_;
  Path writable_;
  Heard heard_;
  JournalRenderer renderer_;
  JournalMixer mixer_;
  JournalJavaSide java_;
  GameApplication app_;
};

}  // namespace
}  // namespace tandoloop

int main(int count, char** words) {
  const bool steady_rings = count > 2 && std::string(words[2]) == "--steady-rings";
  const int tick_word = steady_rings ? 3 : 2;
  if (count < 2) {
    std::cerr << "usage: compare_journal CHECKOUT [--steady-rings] [TICK] <TAPE\n";
    return 2;
  }
  engine::set_log_sink([](const engine::LogLine&) {});
  std::ios::sync_with_stdio(false);
  tandoloop::Journal journal(words[1], steady_rings);
  if (count > tick_word) {
    const long wanted = std::stol(words[tick_word]);
    journal.play([&](long tick) {
      if (tick == wanted) journal.list_quads();
    });
  } else {
    journal.play([&](long tick) { std::cout << journal.line(tick) << '\n'; });
  }
  std::cout.flush();
  // Whatever the game leaves running at its end is no part of the journal.
  std::_Exit(0);
}
