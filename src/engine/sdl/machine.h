#pragma once

#include "engine/sdl/events.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/renderer.h"

namespace engine::sdl {

// All that a host needs of a desktop computer: a window with its events, a loudspeaker and two folders.
class Machine {
 public:
  struct Settings {
    // These two name the writable folder. The title is also the window's.
    std::string maker;
    std::string title;
    // The game's proportions, which the window shows it at. They are the window's too, unless it is given a
    // size.
    Size shape;
    std::optional<Size> window_size;
    // Where the program is. assets/ is there or one folder up.
    Path program_folder;
    // What fills the window beside the game, where the two have different shapes.
    Color margin{0, 0, 0};
  };

  // Throws std::runtime_error, with a line for the player, where there are no assets or there is no display.
  explicit Machine(const Settings& settings);

  // The machine must outlive an engine that runs on this.
  Platform platform(std::function<std::string()> language_code);
  Events& events() { return events_; }
  // Opens a file of the writable folder in the system's viewer.
  void show_file(const std::string& name) const;

 private:
  // Tunes the allocator, before any library has started a thread.
  struct OneHeap {
    OneHeap();
  } one_heap_;
  Path assets_;
  Window window_;
  WindowRenderer renderer_;
  std::unique_ptr<Mixer> mixer_ = open_mixer();
  Path writable_folder_;
  Events events_{window_};
};

// Sends warnings to stderr under the program's name, and with `verbose` the debug log too.
void log_to_stderr(const std::string& program, bool verbose);

}  // namespace engine::sdl
