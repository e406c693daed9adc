#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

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

// Waits until what was written to a file or a folder is on the disk.
bool sync(const Path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

}  // namespace

Descriptor::~Descriptor() {
  if (number_ >= 0) ::close(number_);
}

std::error_code write_all(const Descriptor& file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(file.number(), contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return {errno, std::generic_category()};
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

bool replace_file(const Path& file, const std::function<bool(const Path&)>& write) {
  const Path draft = Path(file) += ".draft";
  std::error_code error;
  // The draft is on the disk before it takes the file's name, and the new name before this returns, so that
  // a power cut leaves the old file or the new one, whole.
  if (write(draft) && sync(draft)) {
    std::filesystem::rename(draft, file, error);
    if (!error) {
      sync(file.has_parent_path() ? file.parent_path() : Path("."));
      return true;
    }
  }
  std::filesystem::remove(draft, error);
  return false;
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
