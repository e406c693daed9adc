#pragma once

#include "operations/common/examination.h"

namespace tandoloop {

// The ear examination: shaver, torch, ear drops and endoscope, and then on to the close-up.
class phase_3 : public Examination, public Makers<phase_3> {
 public:
  phase_3();

 private:
  void finger_down() override;
  void finger_moved() override;
  void finger_up() override;

  // The layout, in phase_3.cpp.
  void furnish();
  Sprite* add_hidden_box(Point at, float scale);
  Tool* add_shaver();
  Tool* add_torch();
  Tool* add_dropper();
  Tool* add_endoscope();

  // The steps, in phase_3_steps.cpp.
  void sound_delay();
  void unwind(Tool& tool, const std::string& picture, float scale);
  void shave();
  void EnableTorchTool();
  void light_ear();
  void tilt_dropper();
  void drop_move();
  void allaction_part();
  void put_endoscope_back();
  void place_endoscope();
  void celebrate_after(Seconds delay);
  void phase_3_partical();
  void redirect_earview();

  // A tool that is let go jumps back to the shelf, or glides, and pulses there again, in front of it.
  static ActionPtr tray_pulse() { return pulse(0.5, 0.9, 1); }
  static constexpr int kOnShelfZ = 5;

  static constexpr char kShaverOnShelf[] = "01_Shaver.png";
  static constexpr char kEndoscopeOnShelf[] = "04_Endoscopy.png";

  // How the endoscope is held, and where it then comes to rest with its lens at the ear.
  struct Grip {
    float scale;
    Point probe_offset;
    Point rests_at;
  };
  static constexpr Grip kFirstGrip{1.1, {0, 220}, {100, 185}};
  static constexpr Grip kGripAfterPutBack{0.9, {0, 140}, {130, 270}};

  Published<HintAnimation> published_hint_{hint_phase_3};

  Sprite* tuft_;
  Sprite* ear_drop_;
  // When the torch has met it, it serves as the endoscope's probe.
  Sprite* torch_target_;
  ParticleSystem* clippings_ = nullptr;

  Tool* shaver_;
  Tool* torch_;
  Tool* dropper_;
  Tool* endoscope_;
  Grip endoscope_grip_ = kFirstGrip;
};

}  // namespace tandoloop
