/*
 * Holds what the close-up's treatments share: the prompt for the next tool, the rings over
 * untreated targets, the probe test and the closing of a step. Once a tool has treated its last
 * target, finish sets step_ and schedules tool_hintAction, which reads step_ when its timer fires
 * and offers the matching tool. The last step offers none and schedules the change to the result
 * card instead.
 */
#include "operations/ear/phase3_ear_view.h"
#include "operations/ear/phase_3_done.h"

namespace tandoloop {

void phase3_EarView::finger_up() {
  log_touch();
  if (!tools_.held(finger_)) return;
  release();
  for (HintAnimation* ring : rings_) ring->HideRoundHint();
}

void phase3_EarView::tool_hintAction() {
  switch (step_) {
    case Step::kSuction: break;
    case Step::kLaser: prompt(*laser_, "i need to put some laser light .mp3"); break;
    case Step::kCream: prompt(*cream_, "apply some empty septic cream .mp3"); break;
    case Step::kPlucker:
      prompt(*plucker_, "aw some germs here.mp3");
      schedule_once(&phase3_EarView::laser_vocal, 1.3);
      break;
    case Step::kSpray: prompt(*spray_, "let me spray some empty septic solution .mp3"); break;
    case Step::kHandOver: schedule_once(&phase3_EarView::phase_complete, 2.3); break;
  }
}

void phase3_EarView::prompt(Tool& tool, const std::string& line) {
  audio().play(line);
  tool.offer(tool_pulse());
}

void phase3_EarView::laser_vocal() { audio().play("aww need to kill them .mp3"); }

void phase3_EarView::ring_untreated(std::span<const Spot> spots) {
  // Rings are matched to spots by index, so a tool can have no more targets than rings_ has
  // places, which is three.
  for (std::size_t i = 0; i < spots.size(); ++i) {
    if (!spots[i].treated) rings_[i]->RoundHint(spots[i].sprite->position());
  }
}

// Whatever its picture, a spot is as easy to meet as a second probe lying on it.
bool phase3_EarView::probe_touches(const Spot& spot) const {
  const Rect probe = probe_->box();
  // With a probe 40 wide and 20 high, a spot at (100, 100) gets the box from (80, 90) to (120,
  // 110).
  const Point corner = spot.sprite->position() - Size{probe.width, probe.height}.centre();
  return probe.intersects({corner.x, corner.y, probe.width, probe.height});
}

void phase3_EarView::mark_treated(std::span<Spot> spots, std::size_t index) {
  spots[index].treated = true;
  rings_[index]->HideRoundHint();
}

// The hint bubble stays up, and each tool leaves the hand in its own way.
void phase3_EarView::finish(Tool& tool, Step next, Seconds prompt_after, Seconds burst_after) {
  tool.withdraw();
  tools_.let_go(tool);
  completion_->ResetParticle(false, {281, 598}, burst_after);
  step_ = next;
  schedule_once(&phase3_EarView::tool_hintAction, prompt_after);
}

void phase3_EarView::phase_complete() { director().replace_scene(Phase_3_Done::scene(), cross_fade(1.0)); }

}  // namespace tandoloop
