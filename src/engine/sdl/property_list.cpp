/*
 * Flattens the top dictionary of an XML property list into text values by key.
 */
#include "engine/sdl/property_list.h"

#include <pugixml.hpp>

namespace engine::sdl {

std::optional<PropertyList> read_property_list(const Path& file) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) return std::nullopt;
  const pugi::xml_node dictionary = document.child("plist").child("dict");
  if (!dictionary) return std::nullopt;

  PropertyList properties;
  for (const pugi::xml_node key : dictionary.children("key")) {
    // The value is the element right after its key; one without text reads as empty.
    properties[key.child_value()] = key.next_sibling().child_value();
  }
  return properties;
}

}  // namespace engine::sdl
