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

// The renderer's pictures. A scene loads its pictures as it is made, some time before they are shown, so
// each file is decoded on other threads from the moment it is added, and put in a texture when it is ready.
class Gallery {
 public:
  Gallery();
  ~Gallery();

  // The texture must die before the gallery.
  std::unique_ptr<Texture> add(const Path& file, Size size);
  // Makes an image of every picture in `frame` that has none yet, waiting for those still being decoded, and
  // of a few others that are decoded by now. Says how many of `frame`'s it made.
  int prepare(const Frame& frame, SDL_Renderer& renderer);
  // The image for a texture of a prepared frame.
  const Image& operator[](const Texture& texture) const { return images_.at(&texture); }
  // Lets go of all images, and has them made again.
  void clear();

 private:
  class Entry;
  class Decoder;

  void make_image(const Entry& entry, SDL_Renderer& renderer);

  std::unique_ptr<Decoder> decoder_;
  std::unordered_map<const Texture*, Image> images_;
  std::vector<Entry*> entries_;
  // Those whose images are still to be made.
  std::vector<Entry*> waiting_;
};

}  // namespace engine::sdl
