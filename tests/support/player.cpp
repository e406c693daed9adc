/*
 * Turns a child's gestures into touches on the engine's input, choosing where to touch by looking
 * up pictures in the headless game. Presses, moves and lifts go through `send`, which stores the
 * finger's place, asks the `intercept` hook, flips the point to surface pixels, tells `on_touch`,
 * notes the event and calls the handler. The longer gestures repeat these with ticks in between,
 * because a touch alone lets no time pass.
 */
#include "support/player.h"

#include <iomanip>
#include <sstream>

#include "support/picture_file.h"

namespace tandoloop::test {
namespace {

// Gives `to` itself once it is within `pace`, so that callers can compare for equality, and so
// that a way of zero is never divided by. From x 0 to x 30 at pace 12 the steps end at 12, 24 and
// 30.
Point step_toward(Point from, Point to, float pace) {
  const float way = distance(from, to);
  return way <= pace ? to : from + (to - from) * (pace / way);
}

Point clamp_to(const Rect& area, Point p) {
  return {std::clamp(p.x, area.x, area.right()), std::clamp(p.y, area.y, area.top())};
}

bool is_drawn(const WorkingEnd& end) { return PictureFile::of(end.picture).solid(end.pixel, 64); }

}  // namespace

// A twist may give touches of its own from within, and those go through.
bool Player::intercepted(const char* event, Point at) {
  if (!intercept || intercepting_) return false;
  intercepting_ = true;
  const bool held_back = !intercept(event, at);
  intercepting_ = false;
  return held_back;
}

void Player::send(const char* event, void (Input::*handler)(Input::FingerId, Point), Point at) {
  // Stored before the hook is asked: `slide` loops until at_ reaches its goal, and would never end
  // if a held back move left it behind.
  at_ = at;
  if (intercepted(event, at)) return;
  // Window points count y from the bottom, surface pixels from the top.
  const Point pixel{at.x, kDesignSize.height - at.y};
  if (on_touch) on_touch(event, pixel);
  std::ostringstream line;
  line << std::setprecision(9) << event << ' ' << id_ << ' ' << pixel.x << ' ' << pixel.y;
  game.note(line.str());
  (game.app().engine().input.*handler)(id_, pixel);
}

void Player::press(Point at) { send("press", &Input::touch_began, at); }

void Player::move(Point to) { send("move", &Input::touch_moved, to); }

void Player::lift() { send("lift", &Input::touch_ended, at_); }

// Doesn't go through `send`, since the engine takes only the finger here; `on_touch` isn't told.
void Player::cancel() {
  if (intercepted("cancel", at_)) return;
  game.note("cancel " + std::to_string(id_));
  game.app().engine().input.touch_cancelled(id_);
}

void Player::press_back_key() {
  game.note("back");
  game.app().engine().input.back_key_pressed();
}

void Player::tap(Point at) {
  press(at);
  game.tick();
  lift();
}

bool Player::tap(const std::string& picture) {
  if (!grab(picture)) return false;
  game.tick();
  lift();
  return true;
}

bool Player::grab(const std::string& picture) {
  const std::optional<Sight> sight = game.sight(picture);
  if (!sight) return false;
  const Rect screen = director().running_scene()->box();
  const Rect& box = sight->box;
  // Each corner is clamped before the two are averaged, which keeps the press on the visible part:
  // on a screen that starts at x 0, a box from -40 to 60 is pressed at 30, not at 10.
  press((clamp_to(screen, {box.x, box.y}) + clamp_to(screen, {box.right(), box.top()})) * 0.5);
  return true;
}

// The pace must be above zero, or the finger never arrives. Nothing is sent when it is there
// already.
void Player::slide(Point to, float pace) {
  while (at_ != to) {
    move(step_toward(at_, to, pace));
    game.tick();
  }
}

std::optional<Point> Player::ring() {
  const std::optional<Sight> ring = game.sight("Indication.png");
  return ring ? std::optional(ring->centre()) : std::nullopt;
}

void Player::bring(const WorkingEnd& end, Point goal) {
  EXPECT_TRUE(is_drawn(end)) << "nothing is drawn at " << end.pixel << " of " << end.picture;
  const auto tip = [&]() -> std::optional<Point> {
    const std::optional<Sight> tool = game.sight(end.picture);
    return tool ? std::optional(tool->where(end.pixel)) : std::nullopt;
  };

  move(at_ + Point{0, 1});  // Most tools come into the hand with the first move.
  bool pictured = false;
  for (int moves = 0; moves < 300; ++moves) {
    game.tick();
    const std::optional<Point> before = tip();
    if (!before || distance(*before, goal) < 1) return;
    // The exchange is reached only within 160 units of the goal, so a call takes at most one
    // snapshot.
    if (distance(*before, goal) < 160 && !std::exchange(pictured, true)) snapshot("held");
    // The finger gets the same shift as the tip should make, so the distance between the two
    // needn't be known.
    move(clamp_to(Rect::of(kDesignSize), at_ + (step_toward(*before, goal, 12) - *before)));
    // Compared before the next tick: a tool that follows has moved with the touch itself. A finger
    // stopped at the window's edge ends the loop here too.
    if (tip() == before) return;
  }
}

bool Player::use(const std::string& tray, const WorkingEnd& end) {
  if (!grab(tray)) return false;
  game.wait(0.1);
  const std::optional<Point> goal = ring();
  if (goal) bring(end, *goal);
  lift();
  // True means that a ring was there to aim for, not that the tool reached it.
  return goal.has_value();
}

void Player::snapshot(const std::string& label) {
  // Counting from 100 keeps three digits for 900 snapshots, so names sorted as text stay in order.
  game.snapshot(std::to_string(100 + snapshots_++) + " " + label);
}

}  // namespace tandoloop::test
