#include "engine/sdl/machine.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <cctype>
#include <random>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdl/property_list.h"

namespace engine::sdl {
namespace {

Path find_assets(const Path& program_folder) {
  const Path above = (program_folder / "../assets").lexically_normal();
  for (const Path& folder : {program_folder / "assets", above}) {
    if (std::error_code error; is_directory(folder, error)) return folder;
  }
  throw std::runtime_error("cannot find the assets folder " + above.string());
}

Path find_writable_folder(const Machine::Settings& settings) {
  const Handle<char, SDL_free> folder(SDL_GetPrefPath(settings.maker.c_str(), settings.title.c_str()));
  if (folder) return folder.get();
  warn(std::string("nothing will be saved: ") + SDL_GetError());
  return {};
}

std::string file_url(const Path& file) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char letter : file.string()) {
    if (std::isalnum(letter) || std::string_view("/._-").find(letter) != std::string_view::npos) {
      url += letter;
    } else {
      url += {'%', kHex[letter / 16], kHex[letter % 16]};
    }
  }
  return url;
}

}  // namespace

// Every scene frees and takes megabytes of pixels, on several threads. Left to itself, glibc would keep a
// heap for each thread. Blocks of 128 KiB and more, as a decoded picture's pixels or a texture that pictures
// share, have pages of their own, which go back to the system when they die: in the heap, smaller blocks
// would break up the room that they leave, which would stay in the process's memory, and the heap would only
// grow. A decoded picture lives only until its texture is made.
Machine::OneHeap::OneHeap() {
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

Machine::Machine(const Settings& settings)
    : assets_(find_assets(settings.program_folder)),
      window_(settings.title, settings.shape, settings.window_size),
      renderer_(window_, settings.margin),
      writable_folder_(find_writable_folder(settings)) {}

Platform Machine::platform(std::function<std::string()> language_code) {
  const auto show_message = [this](const std::string& title, const std::string& text) {
    log_tagged("message", text);
    const Hush hush;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_.get());
  };
  return {
      .renderer = renderer_,
      .mixer = *mixer_,
      .assets = assets_,
      .writable_folder = writable_folder_,
      .seed = std::random_device()(),
      .read_property_list = read_property_list,
      .language_code = std::move(language_code),
      .show_message = show_message,
  };
}

void Machine::show_file(const std::string& name) const {
  const Path file = writable_folder_ / name;
  if (SDL_OpenURL(file_url(file).c_str()) != 0) warn("cannot open " + file.string());
}

void log_to_stderr(const std::string& program, bool verbose) {
  // Taken now, before a library is hushed on another thread while this one writes a warning. It closes
  // with the last copy of the sink.
  const auto log = std::make_shared<const Descriptor>(Hush::unhushed_stderr());
  set_log_sink([=](const LogLine& line) {
    const bool is_warning = line.level == LogLine::Level::kWarning;
    if (!is_warning && !verbose) return;
    const std::string& tag = is_warning ? program : line.tag;
    // In one piece, so that the lines of other writers to stderr go between ours.
    write_all(*log, tag + (tag.empty() ? "" : ": ") + line.text + '\n');
  });
}

}  // namespace engine::sdl
