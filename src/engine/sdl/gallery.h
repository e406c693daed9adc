#pragma once

#include <unordered_map>

#include "engine/platform.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/picture.h"

namespace engine::sdl {

// A picture that is ready to be drawn.
struct Image {
  // Null for a damaged picture.
  TextureHandle texture;
  // The part of the picture that `texture` holds, in pixels from its top left corner. The rest is clear.
  SDL_FRect part{};
  bool opaque = false;
  // What is worth drawing of `part`.
  std::vector<Patch> patches;
};

// The renderer's pictures. Scenes load far more than they show, so a file is decoded when it is first drawn.
class Gallery {
 public:
  // The texture must die before the gallery.
  std::unique_ptr<Texture> add(const Path& file, Size size);
  // Makes an image of every picture in `frame` that has none yet, and says how many it made.
  int prepare(const Frame& frame, SDL_Renderer& renderer);
  // The image for a texture of a prepared frame.
  const Image& operator[](const Texture& texture) const { return images_.at(&texture); }
  // Lets go of all images. They are made again as they are needed.
  void clear() { images_.clear(); }

 private:
  class Entry;

  void make_images(const std::vector<const Entry*>& entries, SDL_Renderer& renderer);

  std::unordered_map<const Texture*, Image> images_;
};

}  // namespace engine::sdl
