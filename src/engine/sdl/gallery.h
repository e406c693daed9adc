#pragma once

#include <unordered_map>

#include "engine/platform.h"
#include "engine/sdl/atlas.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/picture.h"

namespace engine::sdl {

// A picture that is ready to be drawn.
struct Image {
  // Null for a damaged picture. Most often a page that it shares.
  SDL_Texture* texture = nullptr;
  // The part of the picture that `texture` holds, in pixels from its top left corner. The rest is clear.
  SDL_FRect part{};
  // Where that part lies in `texture`, in the texture's coordinates, which go from 0 to 1.
  SDL_FRect in_texture{0, 0, 1, 1};
  bool opaque = false;
  // What is worth drawing of `part`.
  std::vector<Patch> patches;
  // What keeps `texture`: a texture of the picture's own, or its place on a page.
  TextureHandle own;
  Atlas::Place place;
};

// The renderer's pictures. Scenes load far more than they show, so a file is decoded only when a frame is
// about to show it: on other threads when the frame is still to come, or at once when it is due.
class Gallery {
 public:
  Gallery();
  ~Gallery();

  // The texture must die before the gallery.
  std::unique_ptr<Texture> add(const Path& file, Size size);
  // Makes an image of every picture in `frame` that has none yet, and of those asked for before them, and
  // says how many it made. Then, with what is left of the frame's time for pictures, of those that were asked
  // for ahead and are decoded by now. It ends the frame.
  int prepare(const Frame& frame, SDL_Renderer& renderer);
  // Whether every picture in `frame` has an image. Has the others decoded on other threads, and makes images
  // of those that are decoded by now, as many as a frame has time for: four milliseconds' worth, or one.
  bool ready_for(const Frame& frame, SDL_Renderer& renderer);
  // The image for a texture of a prepared frame.
  const Image& operator[](const Texture& texture) const { return images_.at(&texture); }
  // Lets go of all images and their textures. They are made again as they are needed.
  void clear() {
    images_.clear();
    leaving_.clear();
    atlas_.clear();
    ++losses_;
  }
  // How many times images were let go of. A texture that is made where one died may hold another picture.
  std::uint64_t losses() const { return losses_; }

 private:
  class Entry;
  class Decoder;
  class Job;

  // The frame's pictures that have no image yet, each once, in the order that they are drawn.
  std::vector<Entry*> newcomers(const Frame& frame) const;
  // Has the picture decoded, unless it was asked for before.
  void ask(Entry& entry);
  // Makes the image of the first picture asked for that has none.
  void make_image(Entry& entry, SDL_Renderer& renderer);
  // Forgets a picture that dies.
  void let_go(Entry& entry);
  // Puts the picture on the page of `near` where there is room.
  Image upload(Pixels pixels, SDL_Texture* near, SDL_Renderer& renderer);
  // Makes images of the pictures that are decoded by now while the frame has time for them, and says whether
  // `entries` all have theirs.
  bool make_ready(const std::vector<Entry*>& entries, SDL_Renderer& renderer);
  // The milliseconds that making the picture's image is expected to take.
  double cost_of(const Entry& entry, SDL_Renderer& renderer);

  // Before the images, whose places on its pages go back to it.
  Atlas atlas_;
  std::unordered_map<const Texture*, Image> images_;
  // The pictures asked for that have no image yet, in the order that they were asked for. Their images are
  // made in that order, whichever decoder is done first, so that a scene's pictures lie on the pages the same
  // way in every run, and are drawn with the same calls.
  std::vector<Entry*> asked_;
  std::uint64_t asks_ = 0;
  // The images of pictures that died while some asked for before had no image yet: they keep their places
  // on the pages until those have theirs, as they would where the decoders were quicker. With the number of
  // pictures asked for when they died.
  struct Leaving {
    std::uint64_t asks;
    Image image;
  };
  std::vector<Leaving> leaving_;
  std::unique_ptr<Decoder> decoder_;
  // What the frame to be drawn next has spent on pictures: since when, the milliseconds that they were
  // expected to take, and whether it made any.
  struct {
    Uint64 began = 0;
    double spent = 0;
    bool made_any = false;
  } frame_;
  std::uint64_t losses_ = 0;
};

}  // namespace engine::sdl
