/*
 * Compares watched pictures pixel by pixel at each tick of a game and notes where one covers the
 * other. The watch puts itself into the game's on_input and each_tick, passes every call on to the
 * hooks it found there, and gives those back when it ends. Input lines tell it which fingers are
 * down, and that decides which clearances a tick looks at. The game must outlive the watch, and
 * several watches on one game must end in the reverse order of their making.
 */
#include "support/clearance.h"

#include <sstream>

#include "support/picture_file.h"

namespace tandoloop::test {
namespace {

// A sight's opaque pixels, asked by points of the window.
class Shape {
 public:
  explicit Shape(const Sight& sight) : window_(sight.quad.window), file_(PictureFile::of(sight.picture)) {
    // Rows of a picture count downwards, so top(), the largest row, is the lower edge on the
    // screen. The origin is thus the lower left corner, with one axis to the right and one
    // upwards.
    const Point origin = sight.where({window_.x, window_.top()});
    to_window_ = {sight.where({window_.right(), window_.top()}) - origin,
                  sight.where({window_.x, window_.y}) - origin, origin};
  }

  bool solid_at(Point at) const {
    // A picture squashed flat has no inverse and is solid nowhere. Otherwise the share is turned
    // back into a pixel: in a window 100 high from row 0, a share of 0.25 upwards is row 75.
    const std::optional<Point> share = to_window_.invert(at);
    return share &&
           file_.solid({window_.x + share->x * window_.width, window_.y + (1 - share->y) * window_.height});
  }

 private:
  Rect window_;
  const PictureFile& file_;
  Transform to_window_;
};

// The first point, on a grid of two units, where both sights are solid.
std::optional<Point> overlap(const Sight& a, const Sight& b) {
  if (!a.box.intersects(b.box)) return std::nullopt;
  const Shape first(a), second(b);
  const float left = std::max(a.box.x, b.box.x), right = std::min(a.box.right(), b.box.right());
  const float bottom = std::max(a.box.y, b.box.y), top = std::min(a.box.top(), b.box.top());
  for (float y = bottom; y <= top; y += 2) {
    for (float x = left; x <= right; x += 2) {
      if (first.solid_at({x, y}) && second.solid_at({x, y})) return Point{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

ClearanceWatch::ClearanceWatch(HeadlessGame& game, std::vector<Clearance> clearances)
    : game_(game),
      clearances_(std::move(clearances)),
      earlier_input_(std::move(game.on_input)),
      earlier_tick_(std::move(game.each_tick)) {
  game_.on_input = [this](const std::string& line) {
    std::istringstream words(line);
    std::string event, finger;
    // "press 0 120 300" gives the event and the finger. "tick" leaves the finger empty and matches
    // neither case below.
    words >> event >> finger;
    if (event == "press") touching_.insert(finger);
    if (event == "lift" || event == "cancel") touching_.erase(finger);
    if (earlier_input_) earlier_input_(line);
  };
  game_.each_tick = [this] {
    // Looks before the earlier hook runs, so that it sees the frame before that hook can act on
    // the game.
    look();
    if (earlier_tick_) earlier_tick_();
  };
}

ClearanceWatch::~ClearanceWatch() {
  game_.on_input = std::move(earlier_input_);
  game_.each_tick = std::move(earlier_tick_);
}

void ClearanceWatch::look() {
  const std::vector<Sight> sights = game_.sights();
  for (Clearance& clearance : clearances_) {
    // An empty name marks a clearance whose breach is already noted.
    if (clearance.lying.empty() || (!touching_.empty() && !clearance.also_while_touched)) continue;
    for (const Sight& lying : sights) {
      if (lying.picture != clearance.lying || lying.opacity() == 0) continue;
      for (const Sight& kept : sights) {
        if (kept.picture != clearance.kept_clear || kept.opacity() == 0) continue;
        if (const std::optional<Point> at = overlap(lying, kept)) {
          std::ostringstream breach;
          breach << clearance.lying << " over " << clearance.kept_clear << " at " << *at;
          breaches_.push_back(breach.str());
          clearance.lying.clear();  // Once is enough to tell.
          break;
        }
      }
      // The break above leaves only the inner loop, so the cleared name ends this one too.
      if (clearance.lying.empty()) break;
    }
  }
}

}  // namespace tandoloop::test
