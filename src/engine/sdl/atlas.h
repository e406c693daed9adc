#pragma once

#include <optional>
#include <vector>

#include "engine/sdl/handles.h"

namespace engine::sdl {

// Textures that small pictures share, so that the quads of many small pictures, as of a particle system, go
// to the screen in a few calls to draw, where a texture for each picture would cost a call for each.
class Atlas {
  struct Page;

 public:
  // The width and height of a page, in pixels.
  static constexpr SDL_Point kPage{1024, 1024};

  // A picture's box on a page, which is free again when the place dies.
  class Place {
   public:
    Place() = default;
    Place(Place&& other) noexcept { *this = std::move(other); }
    Place& operator=(Place&& other) noexcept;
    ~Place() { leave(); }

    // Null where the picture found no place.
    SDL_Texture* texture() const;
    // Where the picture's pixels are in the texture.
    SDL_Rect box() const { return {box_.x + 1, box_.y + 1, box_.w - 2, box_.h - 2}; }

   private:
    friend class Atlas;
    Place(Atlas& atlas, Page& page, std::size_t shelf, SDL_Rect box)
        : atlas_(&atlas), page_(&page), shelf_(shelf), box_(box) {}
    void leave();

    Atlas* atlas_ = nullptr;
    Page* page_ = nullptr;
    std::size_t shelf_ = 0;
    // With the ring of pixels around the picture's own.
    SDL_Rect box_{};
  };

  // Puts the `part` of a picture on a page, with its edge pixels repeated once around it: filtering that
  // reaches past the edge finds there what it would find in a texture of the picture's own. A page is made
  // where none has room. Where the part is too large for a page, or no page can be made, the place has no
  // texture.
  Place put(const SDL_Surface& picture, const SDL_Rect& part, SDL_Renderer& renderer);
  // Pages made so far. A page stays when its pictures die, for others to take their room.
  std::size_t pages() const { return pages_.size(); }
  // Lets go of all pages. There must be no places on them.
  void clear() { pages_.clear(); }

 private:
  // A row of boxes of about one height, filled from the left.
  struct Shelf {
    int y = 0;
    int height = 0;
    // Where the boxes given out so far end.
    int end = 0;
    // Boxes before `end` that are free again.
    std::vector<SDL_Rect> free;
  };
  struct Page {
    TextureHandle texture;
    std::vector<Shelf> shelves;
  };

  std::optional<Place> find(Page& page, SDL_Point size);
  void give_back(Page& page, std::size_t shelf, const SDL_Rect& box);

  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace engine::sdl
