#pragma once

#include "operations/common/examination.h"

namespace tandoloop {

// What the stomach and the heart examination share: the hidden probe that rides with each tool, the saline
// drip, and the lamp that leads on to the incision.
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

  // Each adds the tool with its pictures. Neither is ready yet.
  Tool* add_drip(Drip drip);
  Tool* add_lamp(Lamp lamp);

  // Never shown; only its box counts.
  Sprite* const probe_;

 private:
  void move_lamp();
  void switch_lamp_off();
  void place_lamp();
  void Scene_Change();

  Sprite* lamp_ = nullptr;
  Sprite* beam_ = nullptr;
  bool lamp_on_ = false;
};

}  // namespace tandoloop
