#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

std::uint32_t read_big_endian(std::istream& in, int bytes) {
  std::uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
  return value;
}

std::optional<Size> plausible_size(const std::istream& in, std::uint32_t width, std::uint32_t height) {
  if (!in || width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> read_png_size(std::istream& in) {
  constexpr int kWidthOffset = 16;
  in.seekg(kWidthOffset);
  const std::uint32_t width = read_big_endian(in, 4);
  return plausible_size(in, width, read_big_endian(in, 4));
}

std::optional<Size> read_jpeg_size(std::istream& in) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
  while (in) {
    const std::uint32_t marker = read_big_endian(in, 2);
    const std::uint32_t length = read_big_endian(in, 2);
    if (kBaselineFrame <= marker && marker <= kProgressiveFrame) {
      in.ignore(1);
      const std::uint32_t height = read_big_endian(in, 2);
      return plausible_size(in, read_big_endian(in, 2), height);
    }
    if (length < 2) break;
    in.ignore(length - 2);
  }
  return std::nullopt;
}

// A draft is named after its file, its process and its write, as `store.txt.4211.3.draft`.
constexpr std::string_view kDraftEnd = ".draft";

std::error_code last_error() { return {errno, std::generic_category()}; }

// A draft is locked for as long as its write goes on. Its folder is locked too, while a draft is made and
// locked and while stale ones are looked for, so that none is taken for stale before its write has locked it.
class Lock {
 public:
  Lock(const Descriptor& on, int how) : on_(on), held_(::flock(on.number(), how) == 0) {}
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  ~Lock() {
    if (held_) ::flock(on_.number(), LOCK_UN);
  }

  bool held() const { return held_; }

 private:
  const Descriptor& on_;
  bool held_;
};

Descriptor open_folder(const Path& folder) {
  return Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::error_code replace(const Path& file,
                        const std::function<std::error_code(const Descriptor&, const Path&)>& write) {
  const Descriptor folder = open_folder(file.has_parent_path() ? file.parent_path() : Path("."));
  if (!folder) return last_error();
  static std::atomic<unsigned> writes = 0;
  Path draft_path;
  std::optional<Descriptor> draft;
  {
    const Lock making(folder, LOCK_SH);
    // Made where nothing of its name was, so never another write's draft, nor a file that a link leads to.
    do {
      draft_path = Path(file) += "." + std::to_string(::getpid()) + "." + std::to_string(++writes);
      draft_path += kDraftEnd;
      draft.emplace(::open(draft_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    } while (!*draft && errno == EEXIST);
    if (!*draft) return last_error();
    ::flock(draft->number(), LOCK_EX);
  }
  // The draft is on the disk before it takes the file's name, and the new name before this returns, so that
  // a power cut leaves the old file or the new one, whole.
  std::error_code error = write(*draft, draft_path);
  if (!error && ::fsync(draft->number()) != 0) error = last_error();
  if (!error && ::rename(draft_path.c_str(), file.c_str()) != 0) error = last_error();
  if (error) {
    ::unlink(draft_path.c_str());
    return error;
  }
  ::fsync(folder.number());
  return {};
}

}  // namespace

Descriptor::~Descriptor() {
  if (number_ >= 0) ::close(number_);
}

std::error_code write_all(const Descriptor& file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(file.number(), contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return last_error();
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code replace_file(const Path& file, const std::function<bool(const Path&)>& write) {
  return replace(file, [&](const Descriptor&, const Path& draft) {
    errno = 0;
    if (write(draft)) return std::error_code();
    return errno != 0 ? last_error() : std::make_error_code(std::errc::io_error);
  });
}

std::error_code replace_file(const Path& file, std::string_view contents) {
  return replace(file, [&](const Descriptor& draft, const Path&) { return write_all(draft, contents); });
}

void remove_stale_drafts(const Path& folder) {
  const Descriptor opened = open_folder(folder);
  if (!opened) return;
  const Lock looking(opened, LOCK_EX);
  if (!looking.held()) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.path().filename().string().ends_with(kDraftEnd) || !entry.is_regular_file(error)) continue;
    const Descriptor draft(::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (draft && ::flock(draft.number(), LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
  }
}

std::optional<Size> read_picture_size(const Path& file) {
  constexpr std::uint32_t kPng = 0x8950, kJpeg = 0xffd8;
  std::ifstream in(file, std::ios::binary);
  switch (read_big_endian(in, 2)) {
    case kPng: return read_png_size(in);
    case kJpeg: return read_jpeg_size(in);
    default: return std::nullopt;
  }
}

}  // namespace engine
