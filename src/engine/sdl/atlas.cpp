#include "engine/sdl/atlas.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {
namespace {

// A shelf takes boxes this much lower than itself, so that a picture that comes back after it was let go of
// finds room where it was, or beside it.
bool suits(int shelf_height, int height) {
  return height <= shelf_height && height * 5 / 4 + 4 >= shelf_height;
}

// The part of a picture with a ring of its edge pixels around it, row by row.
std::vector<Uint32> ringed(const SDL_Surface& picture, const SDL_Rect& part) {
  std::vector<Uint32> pixels;
  pixels.reserve(std::size_t(part.w + 2) * (part.h + 2));
  for (int y = -1; y <= part.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(picture.pixels) + (part.y + std::clamp(y, 0, part.h - 1)) * picture.pitch);
    for (int x = -1; x <= part.w; ++x) pixels.push_back(row[part.x + std::clamp(x, 0, part.w - 1)]);
  }
  return pixels;
}

}  // namespace

Atlas::Place& Atlas::Place::operator=(Place&& other) noexcept {
  if (this != &other) {
    leave();
    atlas_ = std::exchange(other.atlas_, nullptr);
    page_ = std::exchange(other.page_, nullptr);
    shelf_ = other.shelf_;
    box_ = other.box_;
  }
  return *this;
}

SDL_Texture* Atlas::Place::texture() const { return page_ ? page_->texture.get() : nullptr; }

void Atlas::Place::leave() {
  if (page_) atlas_->give_back(*std::exchange(page_, nullptr), shelf_, box_);
}

Atlas::Place Atlas::put(const SDL_Surface& picture, const SDL_Rect& part, SDL_Renderer& renderer) {
  const SDL_Point size{part.w + 2, part.h + 2};
  if (part.w <= 0 || part.h <= 0 || size.x > kPage.x || size.y > kPage.y) return {};
  std::optional<Place> place;
  for (const auto& page : pages_) {
    if ((place = find(*page, size))) break;
  }
  if (!place) {
    auto page = std::make_unique<Page>();
    page->texture.reset(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPage.x, kPage.y));
    if (!page->texture) return {};
    SDL_SetTextureScaleMode(page->texture.get(), SDL_ScaleModeLinear);
    place = find(*pages_.emplace_back(std::move(page)), size);
  }
  const std::vector<Uint32> pixels = ringed(picture, part);
  if (SDL_UpdateTexture(place->texture(), &place->box_, pixels.data(), size.x * 4) != 0) return {};
  return std::move(*place);
}

std::optional<Atlas::Place> Atlas::find(Page& page, SDL_Point size) {
  // A shelf's narrowest free box that is wide enough, with what is left of it still free, or else its room
  // past the boxes given out.
  const auto room_in = [&](std::size_t index) -> std::optional<Place> {
    Shelf& shelf = page.shelves[index];
    const auto free = std::ranges::min_element(
        shelf.free, {}, [&](const SDL_Rect& box) { return box.w >= size.x ? box.w : kPage.x + 1; });
    int x = shelf.end;
    if (free != shelf.free.end() && free->w >= size.x) {
      x = free->x;
      free->x += size.x;
      free->w -= size.x;
      if (free->w == 0) shelf.free.erase(free);
    } else if (shelf.end + size.x <= kPage.x) {
      shelf.end += size.x;
    } else {
      return std::nullopt;
    }
    return Place(*this, page, index, {x, shelf.y, size.x, size.y});
  };
  // In a shelf of about the picture's height, or else a new one, or else any that is high enough.
  for (std::size_t index = 0; index < page.shelves.size(); ++index) {
    if (suits(page.shelves[index].height, size.y)) {
      if (auto place = room_in(index)) return place;
    }
  }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  if (top + size.y <= kPage.y) {
    page.shelves.push_back({top, size.y});
    return room_in(page.shelves.size() - 1);
  }
  for (std::size_t index = 0; index < page.shelves.size(); ++index) {
    if (page.shelves[index].height >= size.y) {
      if (auto place = room_in(index)) return place;
    }
  }
  return std::nullopt;
}

void Atlas::give_back(Page& page, std::size_t index, const SDL_Rect& box) {
  Shelf& shelf = page.shelves[index];
  shelf.free.push_back({box.x, shelf.y, box.w, shelf.height});
  // Free boxes at the shelf's end give the room back to the shelf, and those side by side become one.
  std::ranges::sort(shelf.free, {}, &SDL_Rect::x);
  std::vector<SDL_Rect> joined;
  for (const SDL_Rect& free : shelf.free) {
    if (!joined.empty() && joined.back().x + joined.back().w == free.x) {
      joined.back().w += free.w;
    } else {
      joined.push_back(free);
    }
  }
  if (!joined.empty() && joined.back().x + joined.back().w == shelf.end) {
    shelf.end = joined.back().x;
    joined.pop_back();
  }
  shelf.free = std::move(joined);
}

}  // namespace engine::sdl
