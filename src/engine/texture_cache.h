#pragma once

#include "engine/platform.h"

namespace engine {

// Pictures by file name, each loaded once and shared by all who show it.
class TextureCache {
 public:
  TextureCache(Renderer& renderer, Path folder) : renderer_(renderer), folder_(std::move(folder)) {}

  // Null, with a warning, for a picture that is missing or damaged.
  std::shared_ptr<Texture> get(const std::string& name);
  // Lets go of the textures that nobody else holds.
  void drop_unused();
  // Forgets every texture. Sprites keep the textures they show; later requests make new ones.
  void clear() { textures_.clear(); }

 private:
  Renderer& renderer_;
  Path folder_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  // The size in each picture's header, which stays when its texture goes: a scene that comes in asks for
  // some fifty pictures, most of them shown before in another scene, and reading their headers again took a
  // millisecond or more of the tick that made it.
  std::map<std::string, Size> sizes_;
};

}  // namespace engine
