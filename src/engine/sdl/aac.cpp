/*
 * Turns the AAC track of an .m4a file into interleaved 16-bit samples: libfaad is set up from the
 * track's configuration and fed frame by frame, then the result is cut to the track's start and
 * end.
 */
#include "engine/sdl/aac.h"

#include <neaacdec.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/handles.h"

namespace engine::sdl {
namespace {

// libfaad asks for writable bytes, and reads a few past their end.
std::vector<unsigned char> padded(Bytes bytes) {
  std::vector<unsigned char> copy(bytes.size() + 16);
  std::ranges::copy(bytes, copy.begin());
  return copy;
}

void trim(Samples& samples, double start, double end) {
  const auto offset = [&](double time) {
    // Rounding comes before the channels are multiplied in, so a cut never splits a group of
    // channels: 0.5 s of stereo at 44100 Hz gives 22050 * 2 = 44100.
    const double index = std::round(time * samples.rate) * samples.channels;
    return static_cast<long>(std::min(index, static_cast<double>(samples.values.size())));
  };
  // The end goes first, as erasing the front would shift its index. A start past the end is then
  // limited to the shortened size and leaves nothing.
  samples.values.resize(offset(end));
  samples.values.erase(samples.values.begin(), samples.values.begin() + offset(start));
}

}  // namespace

std::optional<Samples> decode_m4a(Bytes file) {
  const std::optional<AacTrack> track = read_aac_track(file);
  const Handle<void, NeAACDecClose> decoder(NeAACDecOpen());
  if (!track || !decoder) return std::nullopt;

  unsigned long rate = 0;
  unsigned char channels = 0;
  const Bytes setup = track->configuration;
  if (NeAACDecInit2(decoder.get(), padded(setup).data(), setup.size(), &rate, &channels) != 0)
    return std::nullopt;
  // At a stream's start libfaad swallows a frame. The track says exactly what to leave out.
  NeAACDecPostSeekReset(decoder.get(), 1);

  Samples samples{static_cast<int>(rate), channels};
  for (const Bytes frame : track->frames) {
    NeAACDecFrameInfo info{};
    const auto* values = static_cast<const std::int16_t*>(
        NeAACDecDecode(decoder.get(), &info, padded(frame).data(), frame.size()));
    if (!values || info.error != 0 || info.channels != channels) return std::nullopt;
    // libfaad counts the samples of all channels together here.
    samples.values.insert(samples.values.end(), values, values + info.samples);
  }
  trim(samples, track->start, track->end);
  if (samples.values.empty()) return std::nullopt;
  return samples;
}

}  // namespace engine::sdl
