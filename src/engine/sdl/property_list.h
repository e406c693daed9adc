#pragma once

#include "engine/platform.h"

namespace engine::sdl {

// Reads an XML property list. Gives nothing for a file that is missing or isn't one.
std::optional<PropertyList> read_property_list(const Path& file);

}  // namespace engine::sdl
