// As much of the MP4 container as it takes to get at the sound in an .m4a file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::sdl {

using Bytes = std::span<const std::uint8_t>;

// The bytes are views into the file.
struct AacTrack {
  // What the decoder is set up with.
  Bytes configuration;
  std::vector<Bytes> frames;
  // The encoder pads the sound at both ends. The sound itself lies between these, in seconds.
  double start = 0;
  double end = 0;
};

// The file's first track. Gives nothing when that isn't AAC, or when the file is damaged.
std::optional<AacTrack> read_aac_track(Bytes file);

}  // namespace engine::sdl
