/*
 * Draws a cut in stages as the finger moves down, with the blade just ahead of it and a callback
 * at the first and the last stage.
 */
#include "operations/common/staged_cut.h"

#include <algorithm>

namespace tandoloop {
namespace {

constexpr float kBottom = 390;

}  // namespace

void StagedCut::put_blade_on() {
  setup_.blade->set_position(setup_.start);
  setup_.blade->show();
}

void StagedCut::draw(Point finger, Point previous) {
  if (finger.y > previous.y || finger.y <= kBottom || finger.y >= setup_.top) return;
  // The blade keeps its x. With a start at 765 and a trail of 10, a previous y of 700 puts it at
  // 690, and one of 790 leaves it at 765.
  setup_.blade->set_position({setup_.start.x, std::min(previous.y - setup_.trail, setup_.start.y)});

  // Caps what one move can draw, and never runs past the last stage.
  const std::size_t limit = std::min(stages_done_ + setup_.stages_per_move, setup_.stages.size());
  while (stages_done_ < limit && finger.y < setup_.stages[stages_done_].below) run_next_stage();
}

void StagedCut::restart_sound() {
  stop_sound();
  sound_ = audio().play("cutter.mp3");
}

void StagedCut::run_next_stage() {
  const Stage& stage = setup_.stages[stages_done_++];
  Sprite& line = *setup_.line;
  line.show();
  // In a hasty cut an earlier, slower stage would end last and leave the line short.
  line.stop_actions();
  line.run(scale_to(stage.time, stage.scale));
  line.set_position(line.position() + Point{0, stage.nudge});

  if (stages_done_ == 1) setup_.on_begun();
  if (stages_done_ < setup_.stages.size()) {
    restart_sound();
  } else {
    stop_sound();
    setup_.on_finished();
  }
}

}  // namespace tandoloop
