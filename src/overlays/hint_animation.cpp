/*
 * Drives two sprites, a ring and a hand, that are made once and parked offstage at zero opacity
 * while idle. Starting or hiding a hint first stops the actions of its sprite, so a new hint
 * replaces the old one instead of running beside it.
 */
#include "overlays/hint_animation.h"

namespace tandoloop {
namespace {

constexpr Placement kUnused{.at = kOffstage, .opacity = 0};

void park(Sprite& sprite) {
  sprite.stop_actions();
  sprite.set_position(kOffstage);
  sprite.set_opacity(0);
}

}  // namespace

HintAnimation::HintAnimation()
    : hand_(add_sprite(*this, "Indication_Hand.png", kUnused)),
      ring_(add_sprite(*this, "Indication.png", kUnused)) {}

void HintAnimation::RoundHint(Point point, Seconds delay) {
  ring_->stop_actions();
  arrange(*ring_, {.at = point, .opacity = 0});
  ring_->set_z(100000);
  ring_->run(sequence(wait(delay), fade_to(0.01, 255)));
  ring_->run(forever(sequence(scale_to(0.5, 0.3), wait(0.01), scale_to(0.5, 0.8), wait(0.01))));
}

void HintAnimation::HideRoundHint() { park(*ring_); }

void HintAnimation::OneWayHintAnimation(Seconds delay, Point from, Point to, int times, Seconds each_glide) {
  // The hand stands to the right, so that its fingertip is on the line.
  constexpr Point kBeside{50, 0};
  const Point start = from + kBeside;
  hand_->stop_actions();
  hand_->set_position(start);
  // The hand vanishes before it is put back at the start, so the jump is not seen. After the last
  // round it stays in view there until HideHint.
  ActionPtr swipe = sequence(move_to(each_glide, to + kBeside), vanish(), place(start), wait(0.2), appear());
  hand_->run(sequence(wait(delay), appear(), fade_in(0), repeat(times, std::move(swipe))));
}

void HintAnimation::HideHint() {
  park(*hand_);
  park(*ring_);
}

}  // namespace tandoloop
