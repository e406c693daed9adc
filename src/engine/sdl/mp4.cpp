/*
 * Walks the nested boxes of an MP4 file held in memory and gathers the first track's decoder
 * setup, frames and playing span. A Reader is a cursor over bytes, and a copy of one moves on its
 * own, so the helpers can each walk the same tables from the start. Every read ends in take, which
 * throws Damaged when bytes run short, and read_aac_track turns that into an empty result.
 */
#include "engine/sdl/mp4.h"

#include <algorithm>
#include <string_view>

namespace engine::sdl {
namespace {

struct Damaged {};

// Reads big-endian fields, and throws Damaged sooner than read past its end.
class Reader {
 public:
  explicit Reader(Bytes bytes) : rest_(bytes) {}

  Bytes take(std::uint64_t count) {
    if (count > rest_.size()) throw Damaged{};
    const Bytes taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  // Returns the reader itself, so that skips and lookups chain.
  Reader& skip(std::uint64_t count) {
    take(count);
    return *this;
  }

  std::uint64_t number(int bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : take(bytes)) value = value << 8 | byte;
    return value;
  }

  // Reads a box's version and flags, and gives the width of its time fields.
  int time_width() { return number(4) >> 24 == 1 ? 8 : 4; }

  // The contents of the first box of a type among those that follow.
  std::optional<Reader> find(std::string_view type) const {
    // Walks a copy, so this reader stays put and boxes can be looked up in whatever order they
    // lie.
    for (Reader boxes = *this; !boxes.rest_.empty();) {
      const std::uint64_t size = boxes.number(4);
      const bool matches = std::ranges::equal(boxes.take(4), type);
      // A size counts its own header: 24 leaves 16 bytes of contents. Zero means up to the end,
      // and 1 that a 64-bit size follows. A size below its header's wraps round to a huge length,
      // which take refuses.
      const std::uint64_t length = size == 0   ? boxes.rest_.size()
                                   : size == 1 ? boxes.number(8) - 16
                                               : size - 8;
      const Bytes contents = boxes.take(length);
      if (matches) return Reader(contents);
    }
    return std::nullopt;
  }

  Reader box(std::string_view type) const {
    if (const std::optional<Reader> found = find(type)) return *found;
    throw Damaged{};
  }

  // The contents of the descriptor that comes next. Its length is written seven bits to the byte.
  Bytes descriptor(std::uint64_t tag) {
    if (number(1) != tag) throw Damaged{};
    std::uint64_t length = 0;
    // Starting at 0x80 makes it read at least one byte. The bytes 0x81 0x05 give 1 << 7 | 5, or
    // 133.
    for (std::uint64_t byte = 0x80; byte & 0x80; length = length << 7 | (byte & 0x7f)) byte = number(1);
    return take(length);
  }

 private:
  Bytes rest_;
};

Bytes read_configuration(const Reader& tables) {
  constexpr int kStreamTag = 3, kDecoderTag = 4, kConfigurationTag = 5;
  // The skips pass over fixed fields in front of the nested boxes. A track with no mp4a entry ends
  // here, as box throws.
  Reader entry = tables.box("stsd").skip(8).box("mp4a").skip(28).box("esds").skip(4);
  Reader stream(entry.descriptor(kStreamTag));
  Reader decoder(stream.skip(3).descriptor(kDecoderTag));
  return decoder.skip(13).descriptor(kConfigurationTag);
}

// Frames lie back to back in chunks, and a table lists runs of chunks that hold equally many.
std::vector<Bytes> read_frames(const Reader& tables, Bytes file) {
  Reader sizes = tables.box("stsz").skip(4), chunks = tables.box("stco").skip(4),
         runs = tables.box("stsc").skip(4);
  const std::uint64_t common_size = sizes.number(4), frame_count = sizes.number(4);
  // This also bounds how long the list of frames can grow.
  if (frame_count > file.size()) throw Damaged{};

  std::vector<Bytes> frames;
  std::uint64_t runs_left = runs.number(4), frames_per_chunk = 0;
  for (std::uint64_t chunk = 1, last = chunks.number(4); chunk <= last; ++chunk) {
    // Peeks through a copy, as the run may start at a later chunk. With runs of 22 from chunk 1
    // and 10 from chunk 5, chunks 1 to 4 hold 22 frames each.
    if (runs_left > 0 && Reader(runs).number(4) == chunk) {
      frames_per_chunk = runs.skip(4).number(4);
      runs.skip(4);
      --runs_left;
    }
    // Chunk offsets count from the start of the file.
    Reader data = Reader(file).skip(chunks.number(4));
    for (std::uint64_t i = 0; i < frames_per_chunk && frames.size() < frame_count; ++i) {
      frames.push_back(data.take(common_size ? common_size : sizes.number(4)));
    }
  }
  return frames;
}

double read_time_scale(Reader header) {
  // Two time fields come before the scale, and the version read first gives their width.
  const std::uint64_t scale = header.skip(2 * header.time_width()).number(4);
  if (scale == 0) throw Damaged{};
  return static_cast<double>(scale);
}

double read_start(const Reader& track) {
  const std::optional<Reader> edits = track.find("edts");
  if (!edits) return 0;
  Reader list = edits->box("elst");
  const int width = list.time_width();
  return static_cast<double>(list.skip(4 + width).number(width));
}

double read_end(const Reader& tables) {
  Reader durations = tables.box("stts").skip(4);
  double end = 0;
  for (std::uint64_t runs = durations.number(4); runs > 0; --runs) {
    const std::uint64_t frames = durations.number(4);
    // A run of 43 frames that last 1024 ticks each adds 44032.
    end += static_cast<double>(frames * durations.number(4));
  }
  return end;
}

}  // namespace

std::optional<AacTrack> read_aac_track(Bytes file) try {
  const Reader track = Reader(file).box("moov").box("trak");
  const Reader tables = track.box("mdia").box("minf").box("stbl");
  const double scale = read_time_scale(track.box("mdia").box("mdhd"));
  // Both times are in ticks of the track's scale: 2112 at 44100 a second is about 0.048 seconds.
  return AacTrack{read_configuration(tables), read_frames(tables, file), read_start(track) / scale,
                  read_end(tables) / scale};
} catch (const Damaged&) {
  return std::nullopt;
}

}  // namespace engine::sdl
