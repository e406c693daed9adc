#pragma once

#include "engine/platform.h"

namespace engine {

// Lets `write` fill a file beside `file` and moves it into place, so that `file` is never seen half
// written. When either fails, `file` stays as it was and the result is false.
bool replace_file(const Path& file, const std::function<bool(const Path& draft)>& write);

// The size that a PNG or JPEG file states in its header.
std::optional<Size> read_picture_size(const Path& file);

}  // namespace engine
