#include "engine/sdl/atlas.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace engine::sdl {
namespace {

// A row of the part of a picture with its first and last pixels once more at either end, for the ring above
// or below it.
std::vector<Uint32> ringed_row(const SDL_Surface& picture, const SDL_Rect& part, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                    (part.y + y) * picture.pitch) +
                    part.x;
  std::vector<Uint32> pixels(part.w + 2);
  pixels.front() = row[0];
  std::copy_n(row, part.w, pixels.begin() + 1);
  pixels.back() = row[part.w - 1];
  return pixels;
}

// Uploads the part of a picture into `box` of a texture, with a ring of its edge pixels around it: the part
// straight from the picture's rows, its first and last columns once more beside it, and the rows above and
// below apart. A copy of the whole part with its ring would hold as much memory again for a moment.
bool upload_ringed(SDL_Texture& texture, const SDL_Rect& box, const SDL_Surface& picture,
                   const SDL_Rect& part) {
  const Uint8* corner = static_cast<const Uint8*>(picture.pixels) + part.y * picture.pitch + part.x * 4;
  const SDL_Rect inside{box.x + 1, box.y + 1, part.w, part.h}, left{box.x, box.y + 1, 1, part.h},
      right{box.x + part.w + 1, box.y + 1, 1, part.h}, top{box.x, box.y, part.w + 2, 1},
      bottom{box.x, box.y + part.h + 1, part.w + 2, 1};
  const std::vector<Uint32> above = ringed_row(picture, part, 0),
                            below = ringed_row(picture, part, part.h - 1);
  return SDL_UpdateTexture(&texture, &inside, corner, picture.pitch) == 0 &&
         SDL_UpdateTexture(&texture, &left, corner, picture.pitch) == 0 &&
         SDL_UpdateTexture(&texture, &right, corner + (part.w - 1) * 4, picture.pitch) == 0 &&
         SDL_UpdateTexture(&texture, &top, above.data(), int(above.size()) * 4) == 0 &&
         SDL_UpdateTexture(&texture, &bottom, below.data(), int(below.size()) * 4) == 0;
}

// Takes `box` out of the largest free boxes of a page: each that it overlaps gives way to the largest boxes
// of it on either side of `box`, but for those that lie inside another free box. A box that it doesn't
// overlap can't lie inside one of those, as it lay inside none of the boxes that they come from.
void take_from(std::vector<SDL_Rect>& free, const SDL_Rect& box) {
  std::vector<SDL_Rect> sides;
  std::erase_if(free, [&](const SDL_Rect& it) {
    if (!SDL_HasIntersection(&it, &box)) return false;
    const int right = box.x + box.w, bottom = box.y + box.h, its_right = it.x + it.w,
              its_bottom = it.y + it.h;
    if (box.x > it.x) sides.push_back({it.x, it.y, box.x - it.x, it.h});
    if (right < its_right) sides.push_back({right, it.y, its_right - right, it.h});
    if (box.y > it.y) sides.push_back({it.x, it.y, it.w, box.y - it.y});
    if (bottom < its_bottom) sides.push_back({it.x, bottom, it.w, its_bottom - bottom});
    return true;
  });
  const auto inside = [](const SDL_Rect& one, const SDL_Rect& other) {
    return one.x >= other.x && one.y >= other.y && one.x + one.w <= other.x + other.w &&
           one.y + one.h <= other.y + other.h;
  };
  const std::size_t untouched = free.size();
  for (std::size_t index = 0; index < sides.size(); ++index) {
    const SDL_Rect& side = sides[index];
    const auto holds = [&](const SDL_Rect& other) { return inside(side, other); };
    // Of two sides that are the same, the first stays.
    const bool held = std::any_of(free.begin(), free.begin() + untouched, holds) ||
                      std::any_of(sides.begin(), sides.begin() + index, holds) ||
                      std::any_of(sides.begin() + index + 1, sides.end(), [&](const SDL_Rect& other) {
                        return inside(side, other) && !SDL_RectEquals(&side, &other);
                      });
    if (!held) free.push_back(side);
  }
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
  if (!fits_page({part.w, part.h}, renderer)) return {};
  const SDL_Point size{part.w + 2, part.h + 2};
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
  if (!upload_ringed(*place->texture(), place->box_, picture, part)) return {};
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

bool Atlas::fits_page(SDL_Point size, SDL_Renderer& renderer) {
  const SDL_Point page = page_for(renderer);
  return size.x > 0 && size.y > 0 && size.x + 2 <= page.x && size.y + 2 <= page.y;
}

bool Atlas::opens_page_for(SDL_Point size, SDL_Renderer& renderer) {
  const SDL_Point ringed{size.x + 2, size.y + 2};
  return fits_page(size, renderer) &&
         std::ranges::none_of(pages_, [&](const auto& it) { return best_for(*it, ringed).has_value(); });
}

std::optional<SDL_Rect> Atlas::best_for(Page& page, SDL_Point size) {
  if (std::exchange(page.stale, false)) {
    page.free = {{0, 0, page.size.x, page.size.y}};
    for (const SDL_Rect& box : page.used) take_from(page.free, box);
  }
  // The free box that leaves the least room beside the picture along its shorter side, so that the room
  // that is left stays in boxes as large as can be, and of those the highest.
  const auto fits = [&](const SDL_Rect& box) { return box.w >= size.x && box.h >= size.y; };
  const auto best = std::ranges::min_element(page.free, {}, [&](const SDL_Rect& box) {
    constexpr int kNever = std::numeric_limits<int>::max();
    const int across = box.w - size.x, down = box.h - size.y;
    return fits(box) ? std::tuple(std::min(across, down), std::max(across, down), box.y, box.x)
                     : std::tuple(kNever, kNever, 0, 0);
  });
  if (best == page.free.end() || !fits(*best)) return std::nullopt;
  return *best;
}

std::optional<Atlas::Place> Atlas::find(Page& page, SDL_Point size) {
  const std::optional<SDL_Rect> best = best_for(page, size);
  if (!best) return std::nullopt;
  const SDL_Rect box{best->x, best->y, size.x, size.y};
  take_from(page.free, box);
  page.used.push_back(box);
  return Place(*this, page, box);
}

void Atlas::give_back(Page& page, const SDL_Rect& box) {
  std::erase_if(page.used, [&](const SDL_Rect& it) { return SDL_RectEquals(&it, &box); });
  if (!page.used.empty()) {
    // The largest free boxes around the one that is free again are found when a picture next looks for
    // room: pictures often leave many at once, as a scene does.
    page.stale = true;
    return;
  }
  // A page holds many pictures' worth of memory, which goes back once they have all gone.
  if (pages_.size() > 1) {
    if (last_ == &page) last_ = nullptr;
    std::erase_if(pages_, [&](const std::unique_ptr<Page>& it) { return it.get() == &page; });
  } else {
    page.free = {{0, 0, page.size.x, page.size.y}};
    page.stale = false;
  }
}

}  // namespace engine::sdl
