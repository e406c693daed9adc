/*
 * Loads a picture on its first request and answers later requests from the map.
 */
#include "engine/texture_cache.h"

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  const auto [entry, is_new] = textures_.try_emplace(name);
  if (is_new) {
    const Path file = folder_ / name;
    auto size = sizes_.find(name);
    if (size == sizes_.end()) {
      if (const std::optional<Size> read = read_picture_size(file)) size = sizes_.emplace(name, *read).first;
    }
    if (size != sizes_.end()) entry->second = renderer_.load(file, size->second);
    if (!entry->second) warn("cannot load picture " + name);
  }
  return entry->second;
}

void TextureCache::drop_unused() {
  // A picture that failed has a null entry with a count of 0, so it stays, and later requests give
  // null without another try or warning.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
