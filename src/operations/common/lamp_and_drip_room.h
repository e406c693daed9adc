#pragma once

#include "operations/common/examination.h"

namespace tandoloop {

// What the stomach and the heart examination share: the opening lines, the hidden probe that rides with each
// tool, the saline drip, and the lamp that leads on to the incision.
class LampAndDripRoom : public Examination {
 protected:
  struct Drip {
    // The tray's place, and its way back there.
    WayHome home;
    // Where the hidden line goes when it was pulled too high, and where the line rests on the arm.
    Point parked_at;
    Point rests_at;
    Point band_at;
    std::function<void()> on_hit;
  };

  struct Lamp {
    // The size of the unseen area beside the lamp by which it is picked up.
    Scale switch_scale;
    // What else must hold for a touch in that area.
    std::function<bool(Point)> allows;
  };

  explicit LampAndDripRoom(const Setup& setup);

  // Starts the music and says the first line. Sound_Delay_Play follows after 2.5 s and Heart_Sound_Play after
  // `prompt_after`, unless the opening is cancelled.
  void begin_opening(const std::string& first_line, Seconds prompt_after);
  void cancel_opening();
  virtual void Sound_Delay_Play() = 0;
  virtual void Heart_Sound_Play() = 0;

  // Each adds the tool with its pictures, as drip_ or lamp_. Neither is ready yet.
  void add_drip(Drip drip);
  void add_lamp(Lamp lamp);

  // Where a used tool goes back to, and the scale at which it rests there.
  struct Back {
    Scale scale;
    WayHome way;
  };
  // As a check ends: the card goes, the used tool is put away, dimmed, and sent back if it goes back, and
  // the next tool is offered.
  void hand_over(Tool& used, Tool& next, ActionPtr pulse, std::optional<Back> back = std::nullopt);

  // Never shown; only its box counts.
  Sprite* const probe_;
  Tool* drip_ = nullptr;
  Tool* lamp_ = nullptr;

 private:
  void move_lamp();
  void switch_lamp_off();
  void place_lamp();
  void Scene_Change();

  Sprite* beam_ = nullptr;
  bool lamp_on_ = false;
};

}  // namespace tandoloop
