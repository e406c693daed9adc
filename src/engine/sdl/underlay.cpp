#include "engine/sdl/underlay.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {
namespace {

// Holding quads is worth it where painting them costs as much as the copy that takes their place, and as much
// as copying the pass this many times less one more, for painting them in the scratch texture now and then.
constexpr double kWorthFrom = 1.5;

// How long a quad that moved while it was held stays out of what is held: a second, after which it may well
// have come to rest. Painting it over the copy in each of those frames costs less than painting the held back
// again in the scratch texture once, where it covers less than a share of the pass that the frames divide.
// A larger one that changes is a new look, which holding again at once pays for. So is one that keeps out
// as much with it as a back worth holding by itself, of the quads over it that touch it.
constexpr int kRestlessFrames = 60;
constexpr double kRestlessUpTo = 1.0 / kRestlessFrames;

// What the pixels painted between two tallies cost, in pixels copied. Without a graphics card, filtering a
// pixel costs half as much again as copying it, and blending it about two fifths more.
double cost_between(const Tally& before, const Tally& after) {
  return after.covered - before.covered + 0.5 * (after.filtered - before.filtered) +
         0.4 * (after.blended - before.blended);
}

Rect united(const Rect& one, const Rect& other) {
  const float left = std::min(one.x, other.x), bottom = std::min(one.y, other.y);
  return {left, bottom, std::max(one.right(), other.right()) - left,
          std::max(one.top(), other.top()) - bottom};
}

}  // namespace

Rect bounds_of(const Quad& quad) {
  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
  const auto [left, right] = std::minmax({lower_left.x, lower_right.x, upper_right.x, upper_left.x});
  const auto [bottom, top] = std::minmax({lower_left.y, lower_right.y, upper_right.y, upper_left.y});
  return {left - 1, bottom - 1, right - left + 2, top - bottom + 2};
}

std::optional<Rect> changed_between(const std::vector<Quad>& before, const std::vector<Quad>& now) {
  std::optional<Rect> changed;
  const auto add = [&](const Quad& quad) {
    changed = changed ? united(*changed, bounds_of(quad)) : bounds_of(quad);
  };
  // Where as many quads as before are drawn, each is compared with its own of before. Else quads came or
  // went, and all between the first and the last that differ may have moved along.
  if (before.size() == now.size()) {
    for (std::size_t index = 0; index < now.size(); ++index) {
      if (before[index] == now[index]) continue;
      add(before[index]);
      add(now[index]);
    }
    return changed;
  }
  const std::size_t shorter = std::min(before.size(), now.size());
  std::size_t same_start = 0, same_end = 0;
  while (same_start < shorter && before[same_start] == now[same_start]) ++same_start;
  while (same_start + same_end < shorter && before.rbegin()[same_end] == now.rbegin()[same_end]) ++same_end;
  for (const std::vector<Quad>* quads : {&before, &now}) {
    for (std::size_t index = same_start; index < quads->size() - same_end; ++index) add((*quads)[index]);
  }
  return changed;
}

std::vector<bool> Underlay::still_of(const Pass& pass, const std::vector<bool>& candidates) const {
  std::vector<bool> still(pass.quads.size());
  // Around the quads so far that aren't still.
  std::vector<Rect> others;
  for (std::size_t index = 0; index < pass.quads.size(); ++index) {
    const Quad& quad = pass.quads[index];
    const Rect box = bounds_of(quad);
    still[index] = index < candidates.size() && candidates[index] && index < seen_.size() &&
                   quad == seen_[index] && !(index < restless_.size() && restless_[index] > 0) &&
                   std::ranges::none_of(others, [&](const Rect& other) { return other.intersects(box); });
    if (!still[index]) others.push_back(box);
  }
  return still;
}

void Underlay::paint(const Pass& pass, Painter& painter, Scratch& scratch) {
  constexpr auto kUnderlay = Scratch::Borrower::kUnderlay;
  const Place place = painter.place_of(pass);
  // The quads that were still in the last frame are held while they stay so: painted in the scratch texture
  // in the first frame that finds them still again, or after a pass that faded had the texture, and copied
  // from there in the others.
  for (int& frames : restless_) frames = std::max(0, frames - 1);
  if (place != place_) {
    restless_.clear();
    still_.clear();
  } else if (!still_.empty()) {
    // The hold stays while all the quads that it holds are still.
    const std::vector<bool> now = still_of(pass, still_);
    if (std::ranges::count(now, true) != std::ranges::count(still_, true)) {
      keep_out_restless(pass, now);
      still_.clear();
    }
  }
  if (still_.empty() || !scratch.kept_for(kUnderlay)) held_ = false;
  if (!still_.empty() && !held_) held_ = scratch.paint_in(kUnderlay, [&] { painter.paint(pass, still_); });

  if (held_) {
    painter.paint_over(pass, *scratch.kept_for(kUnderlay), still_);
    hold_more(pass, painter, still_now(pass));
  } else if (place == place_) {
    paint_and_measure(pass, painter, still_now(pass));
  } else {
    painter.paint(pass);
  }
  seen_ = pass.quads;
  place_ = place;
}

void Underlay::keep_out_restless(const Pass& pass, const std::vector<bool>& now) {
  const double small = kRestlessUpTo * pass.clip.width * pass.clip.height;
  // Quads that came or went since the hold began leave `still_` longer or shorter than the last frame's.
  const std::size_t held = std::min({still_.size(), seen_.size(), now.size()});
  restless_.resize(std::max(restless_.size(), held));
  for (std::size_t index = 0; index < held; ++index) {
    const Rect box = bounds_of(seen_[index]);
    if (still_[index] && !now[index] && box.width * box.height < small) restless_[index] = kRestlessFrames;
  }
}

std::vector<bool> Underlay::still_now(const Pass& pass) {
  const std::vector<bool> all(pass.quads.size(), true);
  std::vector<bool> heeded = still_of(pass, all);
  if (std::ranges::none_of(restless_, [](int frames) { return frames > 0; })) return heeded;
  std::vector<int> restless = std::exchange(restless_, {});
  std::vector<bool> forgiven = still_of(pass, all);
  double kept_out = 0;
  for (std::size_t index = 0; index < pass.quads.size(); ++index) {
    const Rect box = bounds_of(pass.quads[index]);
    if (forgiven[index] && !heeded[index]) kept_out += box.width * box.height;
  }
  if (kept_out >= kWorthFrom * pass.clip.width * pass.clip.height) return forgiven;
  restless_ = std::move(restless);
  return heeded;
}

void Underlay::hold_more(const Pass& pass, const Painter& painter, const std::vector<bool>& still) {
  const SDL_Rect clip = painter.clip_of(pass);
  double more = 0;
  for (std::size_t index = 0; index < still.size(); ++index) {
    // Quads may have come after those that the hold began with.
    if (!still[index] || (index < still_.size() && still_[index])) continue;
    const SDL_Rect box = painter.to_pixels(bounds_of(pass.quads[index]));
    SDL_Rect inside{};
    if (SDL_IntersectRect(&box, &clip, &inside)) more += double(inside.w) * inside.h;
  }
  // They are copied with the rest, and painted once more in the scratch texture: worth it where painting
  // them costs the share of the pass that painting in the scratch texture now and then does, as copied.
  if (more < (kWorthFrom - 1) * clip.w * clip.h) return;
  still_ = still;
  held_ = false;
}

void Underlay::paint_and_measure(const Pass& pass, Painter& painter, const std::vector<bool>& still) {
  // Only the still quads from the first on can be held, and they must reach past the backdrop to be worth it.
  const std::size_t still_from_first = std::ranges::find(still, false) - still.begin();
  if (still_from_first <= painter.backdrop_of(pass).value_or(0)) {
    painter.paint(pass);
    return;
  }
  const Tally before = painter.tally();
  painter.paint(pass, still);
  const Tally painted = painter.tally();
  painter.paint_others(pass, still);
  // The copy that would take their place goes under the others but where their opaque pieces hide it.
  const SDL_Rect clip = painter.clip_of(pass);
  const double pass_area = double(clip.w) * clip.h;
  const double copy = std::max(0.0, pass_area - (painter.tally().hiding - painted.hiding));
  if (cost_between(before, painted) >= copy + (kWorthFrom - 1) * pass_area) still_ = still;
}

}  // namespace engine::sdl
