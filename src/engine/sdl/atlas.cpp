#include "engine/sdl/atlas.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace engine::sdl {
namespace {

// The part of a picture with a ring of its edge pixels around it, row by row.
std::vector<Uint32> ringed(const SDL_Surface& picture, const SDL_Rect& part) {
  const std::size_t width = part.w + 2;
  std::vector<Uint32> pixels(width * (part.h + 2));
  for (int y = -1; y <= part.h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                        (part.y + std::clamp(y, 0, part.h - 1)) * picture.pitch) +
        part.x;
    Uint32* ringed_row = pixels.data() + (y + 1) * width;
    ringed_row[0] = row[0];
    std::copy_n(row, part.w, ringed_row + 1);
    ringed_row[part.w + 1] = row[part.w - 1];
  }
  return pixels;
}

}  // namespace

Atlas::Place& Atlas::Place::operator=(Place&& other) noexcept {
  if (this != &other) {
    leave();
    atlas_ = std::exchange(other.atlas_, nullptr);
    page_ = std::exchange(other.page_, nullptr);
    box_ = other.box_;
  }
  return *this;
}

SDL_Texture* Atlas::Place::texture() const { return page_ ? page_->texture.get() : nullptr; }

SDL_FRect Atlas::Place::in_texture() const {
  const SDL_Rect pixels = box();
  const float width = page_ ? float(page_->size.x) : 1, height = page_ ? float(page_->size.y) : 1;
  return {pixels.x / width, pixels.y / height, pixels.w / width, pixels.h / height};
}

SDL_Point Atlas::page_for(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  // No limit where it says 0.
  const auto within = [](int limit, int wanted) { return limit > 0 ? std::min(limit, wanted) : wanted; };
  return {within(info.max_texture_width, kPage.x), within(info.max_texture_height, kPage.y)};
}

void Atlas::Place::leave() {
  if (page_) atlas_->give_back(*std::exchange(page_, nullptr), box_);
}

Atlas::Place Atlas::put(const SDL_Surface& picture, const SDL_Rect& part, SDL_Renderer& renderer,
                        const SDL_Texture* near) {
  const SDL_Point size{part.w + 2, part.h + 2}, page_size = page_for(renderer);
  if (part.w <= 0 || part.h <= 0 || size.x > page_size.x || size.y > page_size.y) return {};
  // On the page that is asked for, or else on that of the picture put before, where there is room: pictures
  // are made in the order that they are drawn, and those on one page go in one call.
  std::optional<Place> place;
  for (const auto& page : pages_) {
    if (page->texture.get() == near && !place) place = find(*page, size);
  }
  if (last_ && !place) place = find(*last_, size);
  for (auto page = pages_.begin(); page != pages_.end() && !place; ++page) place = find(**page, size);
  if (!place) {
    std::unique_ptr<Page> page = make_page(renderer);
    if (!page) return {};
    place = find(*pages_.emplace_back(std::move(page)), size);
  }
  last_ = place->page_;
  const std::vector<Uint32> pixels = ringed(picture, part);
  if (SDL_UpdateTexture(place->texture(), &place->box_, pixels.data(), size.x * 4) != 0) return {};
  return std::move(*place);
}

std::unique_ptr<Atlas::Page> Atlas::make_page(SDL_Renderer& renderer) const {
  auto page = std::make_unique<Page>();
  page->size = page_for(renderer);
  page->free = {{0, 0, page->size.x, page->size.y}};
  page->texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        page->size.x, page->size.y));
  if (!page->texture) return nullptr;
  SDL_SetTextureScaleMode(page->texture.get(), SDL_ScaleModeLinear);
  return page;
}

std::optional<Atlas::Place> Atlas::find(Page& page, SDL_Point size) {
  // The free box that is left with the least room around the picture, and of those the highest.
  const auto fits = [&](const SDL_Rect& box) { return box.w >= size.x && box.h >= size.y; };
  const auto best = std::ranges::min_element(page.free, {}, [&](const SDL_Rect& box) {
    return fits(box) ? std::tuple(std::int64_t(box.w) * box.h, box.y, box.x)
                     : std::tuple(std::numeric_limits<std::int64_t>::max(), 0, 0);
  });
  if (best == page.free.end() || !fits(*best)) return std::nullopt;
  const SDL_Rect box = *best;
  page.free.erase(best);
  // The rest of the box in two, cut along its shorter side, so that the larger part stays whole.
  const int right = box.w - size.x, below = box.h - size.y;
  const bool across = right < below;
  const SDL_Rect rest[] = {{box.x + size.x, box.y, right, across ? size.y : box.h},
                           {box.x, box.y + size.y, across ? box.w : size.x, below}};
  for (const SDL_Rect& part : rest) {
    if (!SDL_RectEmpty(&part)) page.free.push_back(part);
  }
  ++page.pictures;
  return Place(*this, page, {box.x, box.y, size.x, size.y});
}

void Atlas::give_back(Page& page, const SDL_Rect& box) {
  if (--page.pictures == 0) {
    // A page holds many pictures' worth of memory, which goes back once they have all gone.
    if (pages_.size() > 1) {
      if (last_ == &page) last_ = nullptr;
      std::erase_if(pages_, [&](const std::unique_ptr<Page>& it) { return it.get() == &page; });
    } else {
      page.free = {{0, 0, page.size.x, page.size.y}};
    }
    return;
  }
  page.free.push_back(box);
  // Free boxes side by side that make a box together become one, until none do.
  for (bool joined = true; joined;) {
    joined = false;
    for (auto one = page.free.begin(); one != page.free.end() && !joined; ++one) {
      for (auto other = one + 1; other != page.free.end() && !joined; ++other) {
        const bool beside = one->y == other->y && one->h == other->h &&
                            (one->x + one->w == other->x || other->x + other->w == one->x);
        const bool above = one->x == other->x && one->w == other->w &&
                           (one->y + one->h == other->y || other->y + other->h == one->y);
        if (!beside && !above) continue;
        SDL_UnionRect(&*one, &*other, &*one);
        page.free.erase(other);
        joined = true;
      }
    }
  }
}

}  // namespace engine::sdl
