#pragma once

#include <optional>
#include <vector>

#include "engine/sdl/handles.h"

namespace engine::sdl {

// Textures that pictures share, so that the quads of a scene, as of a particle system or a face, go to the
// screen in a few calls to draw, where a texture for each picture would cost a call for each.
class Atlas {
  struct Page;

 public:
  // The width and height of a page, in pixels, where the renderer takes textures so large.
  static constexpr SDL_Point kPage{2048, 1024};
  // Those of the pages that `renderer` makes.
  static SDL_Point page_for(SDL_Renderer& renderer);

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
    // The same in the texture's coordinates, which go from 0 to 1.
    SDL_FRect in_texture() const;

   private:
    friend class Atlas;
    Place(Atlas& atlas, Page& page, SDL_Rect box) : atlas_(&atlas), page_(&page), box_(box) {}
    void leave();

    Atlas* atlas_ = nullptr;
    Page* page_ = nullptr;
    // With the ring of pixels around the picture's own.
    SDL_Rect box_{};
  };

  // Puts the `part` of a picture on a page, that of `near` where it has room, with its edge pixels repeated
  // once around it: filtering that reaches past the edge finds there what it would find in a texture of the
  // picture's own. A page is made where none has room. Where the part is too large for a page, or no page can
  // be made, the place has no texture.
  Place put(const SDL_Surface& picture, const SDL_Rect& part, SDL_Renderer& renderer,
            const SDL_Texture* near = nullptr);
  // Whether a picture of `size` fits on a page, with its ring; one that doesn't has no place.
  static bool fits_page(SDL_Point size, SDL_Renderer& renderer);
  // Whether a picture of `size` would open a page: it fits a page, and no page has room for it.
  bool opens_page_for(SDL_Point size, SDL_Renderer& renderer);
  // The pages that there are. A page that its pictures leave is let go of, but for the last one, which stays
  // for others to take their room.
  std::size_t pages() const { return pages_.size(); }
  // Lets go of all pages. There must be no places on them.
  void clear() {
    pages_.clear();
    last_ = nullptr;
  }

 private:
  struct Page {
    TextureHandle texture;
    SDL_Point size{};
    // The boxes of the pictures on it, with their rings.
    std::vector<SDL_Rect> used;
    // Every box that no picture has and that is as large as it can be: they may overlap, and each box that
    // is free lies inside one of them, so a picture has room on the page where one of them holds it.
    std::vector<SDL_Rect> free;
    // Whether `free` is to be found afresh from `used`, as it is once pictures have left.
    bool stale = false;
  };

  // Null where it can't be made.
  std::unique_ptr<Page> make_page(SDL_Renderer& renderer) const;
  // The free box of the page that suits a box of `size` best, if any holds it.
  std::optional<SDL_Rect> best_for(Page& page, SDL_Point size);
  std::optional<Place> find(Page& page, SDL_Point size);
  void give_back(Page& page, const SDL_Rect& box);

  std::vector<std::unique_ptr<Page>> pages_;
  // The page of the last picture put.
  Page* last_ = nullptr;
};

}  // namespace engine::sdl
