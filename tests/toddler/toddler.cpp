/*
 * Plays at random with several fingers and with the device itself, a tick at a time. A finger that
 * is up presses sooner or later, travels to a goal at its own pace, and there picks another goal
 * or lifts. The choices all draw on one seeded generator, so adding, dropping or reordering a draw
 * changes what a seed plays.
 */
#include "toddler.h"

#include "app/demo_class.h"

namespace tandoloop::test {

// The shift gives 4, 8, 16, 32, 64 or 128 ticks. The generator is declared before the patience, so
// it is seeded by the time this draws on it.
Toddler::Toddler(HeadlessGame& game, unsigned seed, Exits exits, int fingers)
    : game_(game), random_(seed), exits_(exits), patience_(4u << random_() % 6) {
  for (Input::FingerId id = 1; id <= fingers; ++id) fingers_.push_back({Player(game, id)});
}

void Toddler::fidget() {
  for (Finger& finger : fingers_) fidget(finger);
  upset_the_device();
}

void Toddler::let_go() {
  for (Finger& finger : fingers_) finger.player.cancel();
  foreground();
}

void Toddler::fidget(Finger& finger) {
  Player& player = finger.player;
  if (!finger.down) {
    if (one_in(patience_)) press(finger);
    return;
  }

  // With 100 to go at a pace of 30, three ticks cover 90 and the fourth lands exactly on the goal,
  // which lets the tick after that see a distance of zero and choose anew.
  const float way = distance(player.finger(), finger.goal);
  if (way > finger.pace) {
    player.move(player.finger() + (finger.goal - player.finger()) * (finger.pace / way));
  } else if (way > 0) {
    player.move(finger.goal);
  } else if (one_in(2)) {
    aim(finger);
  } else {
    one_in(8) ? player.cancel() : player.lift();
    finger.down = false;
  }
}

void Toddler::press(Finger& finger) {
  const Point at = one_in(4) ? somewhere() : on_some_picture();
  // The finger stays up and may try elsewhere on a later tick. Only the point of the press is
  // checked, not where the finger slides afterwards.
  if (exits_ == Exits::kOutOfReach && is_exit(at)) return;
  finger.player.press(at);
  finger.down = true;
  finger.goal = at;
  if (!one_in(3)) aim(finger);
}

// Tools ride well away from the finger, so aiming at the ring means aiming anywhere around it.
void Toddler::aim(Finger& finger) {
  const Point around{between(-200, 200), between(-300, 50)};
  const std::optional<Point> ring = finger.player.ring();
  // With a ring showing, two goals in three lie around it, and the rest are split between near the
  // finger and anywhere.
  finger.goal = ring && !one_in(3) ? *ring + around
                : one_in(2)        ? finger.player.finger() + around * 0.3
                                   : somewhere();
  finger.pace = one_in(4) ? 2000 : between(8, 60);
}

void Toddler::upset_the_device() {
  if (director().paused()) {
    if (one_in(10)) foreground();
  } else if (one_in(900)) {
    game_.note("background");
    game_.app().enter_background();
  }
  if (one_in(900)) {
    const std::string banner = one_in(4) ? "soon" : std::to_string(80 + random_() % 25);
    game_.note("banner " + banner);
    demoClass::ScaleMyView(banner);
  }
  if (one_in(3000)) {
    game_.note("restart");
    game_.app().start_renderer(kDesignSize);
  }
  // Needs at least one finger. The exits are tested first, so a toddler kept from them makes no
  // draw here.
  if (exits_ == Exits::kWithinReach && one_in(600)) fingers_[0].player.press_back_key();
}

void Toddler::foreground() {
  game_.note("foreground");
  game_.app().enter_foreground();
}

Point Toddler::somewhere() {
  constexpr float kOffScreen = 150;
  return {between(-kOffScreen, kDesignSize.width + kOffScreen),
          between(-kOffScreen, kDesignSize.height + kOffScreen)};
}

Point Toddler::on_some_picture() {
  std::vector<Sight> sights = game_.sights();
  std::erase_if(sights, [](const Sight& sight) { return sight.picture.starts_with("particle"); });
  if (sights.empty()) return somewhere();
  const Rect box = sights[random_() % sights.size()].box;
  // Keeps to the part on the screen: a box from -40 to 60 is pressed between 0 and 60.
  return {between(std::max(box.x, 0.f), std::clamp(box.right(), 0.f, kDesignSize.width)),
          between(std::max(box.y, 0.f), std::clamp(box.top(), 0.f, kDesignSize.height))};
}

bool Toddler::is_exit(Point at) {
  const auto under = [&](const char* picture) {
    return std::ranges::any_of(game_.sights(picture),
                               [&](const Sight& sight) { return sight.box.contains(at); });
  };
  return under("Done_Button.png") || (under("Vintrel_menu.png") && !under("Vintrel_setting.png"));
}

}  // namespace tandoloop::test
