#include "engine/sdl/underlay.h"

#include <algorithm>

namespace engine::sdl {
namespace {

// Quads that cover less of the pass than this many times over cost about what their copy would.
constexpr double kWorthFrom = 1.5;

// The box around a quad's corners, and a unit more on each side for what rounding and filtering reach.
Rect bounds_of(const Quad& quad) {
  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
  const auto [left, right] = std::minmax({lower_left.x, lower_right.x, upper_right.x, upper_left.x});
  const auto [bottom, top] = std::minmax({lower_left.y, lower_right.y, upper_right.y, upper_left.y});
  return {left - 1, bottom - 1, right - left + 2, top - bottom + 2};
}

// Walks the quads of a pass, each with whether it is as in `seen` and touches none of those before it that
// `goes_first` leaves out. Quads that go first may then be painted before the others: the pixels are the
// same.
template <class GoesFirst, class Visit>
void walk(const Pass& pass, const std::vector<Quad>& seen, GoesFirst goes_first, Visit visit) {
  std::vector<Rect> after;
  for (std::size_t index = 0; index < pass.quads.size(); ++index) {
    const Quad& quad = pass.quads[index];
    const Rect box = bounds_of(quad);
    const bool apart = index < seen.size() && quad == seen[index] &&
                       std::ranges::none_of(after, [&](const Rect& other) { return other.intersects(box); });
    if (!goes_first(index, apart)) after.push_back(box);
    visit(index, apart);
  }
}

// Picks the quads that `quads` marks, or those that it doesn't.
auto picks(const std::vector<bool>& quads, bool marked) {
  return [&quads, marked](std::size_t index) { return (index < quads.size() && quads[index]) == marked; };
}

}  // namespace

std::vector<bool> Underlay::still_quads(const Pass& pass) const {
  std::vector<bool> still(pass.quads.size());
  walk(
      pass, seen_, [](std::size_t, bool apart) { return apart; },
      [&](std::size_t index, bool apart) { still[index] = apart; });
  return still;
}

bool Underlay::can_go_first(const Pass& pass, const std::vector<bool>& quads) const {
  if (quads.size() > pass.quads.size()) return false;
  bool can = true;
  const auto goes_first = [&](std::size_t index, bool) { return index < quads.size() && quads[index]; };
  walk(pass, seen_, goes_first,
       [&](std::size_t index, bool apart) { can = can && (apart || !goes_first(index, apart)); });
  return can;
}

void Underlay::paint(const Pass& pass, Painter& painter, SDL_Renderer& renderer, SDL_Point size,
                     std::uint64_t losses) {
  const SDL_Rect clip = painter.to_pixels(pass.clip);
  const bool same_place = pass.clip == clip_ && SDL_RectEquals(&clip, &pixels_) && size.x == size_.x &&
                          size.y == size_.y && losses == losses_;
  if (!same_place) {
    held_.clear();
    worth_holding_.clear();
  }
  if (!held_.empty() && !can_go_first(pass, held_)) held_.clear();
  if (held_.empty() && !worth_holding_.empty() && can_go_first(pass, worth_holding_) &&
      hold(pass, worth_holding_, painter, renderer, size)) {
    held_ = worth_holding_;
  }
  worth_holding_.clear();

  if (!held_.empty()) {
    painter.copy(pass, *texture_);
    painter.paint(pass, picks(held_, false));
  } else {
    const std::vector<bool> still = same_place ? still_quads(pass) : std::vector<bool>(pass.quads.size());
    // The quads that are still from the first on: they must reach past the backdrop to be worth holding.
    const std::size_t still_from_first = std::ranges::find(still, false) - still.begin();
    if (still_from_first <= painter.backdrop_of(pass).value_or(0)) {
      painter.paint(pass);
    } else {
      // The quads that are still are measured, to be held if they stay so.
      const double before = painter.tally().covered;
      painter.paint(pass, picks(still, true));
      if (painter.tally().covered - before >= kWorthFrom * clip.w * clip.h) worth_holding_ = still;
      painter.paint(pass, picks(still, false));
    }
  }
  seen_ = pass.quads;
  clip_ = pass.clip;
  pixels_ = clip;
  size_ = size;
  losses_ = losses;
}

TextureHandle Underlay::give_up() {
  held_.clear();
  worth_holding_.clear();
  return std::move(texture_);
}

void Underlay::take_back(TextureHandle texture) {
  if (!texture_) texture_ = std::move(texture);
}

bool Underlay::hold(const Pass& pass, const std::vector<bool>& quads, Painter& painter,
                    SDL_Renderer& renderer, SDL_Point size) {
  texture_ = target_of(renderer, size, std::move(texture_));
  SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
  if (!texture_ || SDL_SetRenderTarget(&renderer, texture_.get()) != 0) return false;
  painter.paint(pass, picks(quads, true));
  SDL_SetRenderTarget(&renderer, target);
  return true;
}

}  // namespace engine::sdl
