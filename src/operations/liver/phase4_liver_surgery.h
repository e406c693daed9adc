#pragma once

#include "operations/common/examination.h"
#include "operations/liver/panel_tools.h"

namespace tandoloop {

// The liver examination: gel, sonography probe, tissue, oxygen mask and lamp, each unlocked by the one
// before. The probe pushes the scan over this scene, and the lamp the incision.
class phase4_liver_surgery : public Examination, public Makers<phase4_liver_surgery> {
 public:
  phase4_liver_surgery();

 private:
  // What delay_action_tools has to finish.
  enum class Pending { kGel, kTissue };

  void update() override;
  void finger_down() override;
  void finger_up() override;

  // The layout, in phase4_liver_surgery.cpp.
  Tool* add_gel();
  Tool* add_probe();
  Tool* add_tissue();
  Tool* add_mask();
  Tool* add_lamp();
  Sprite* add_hit_area(Point at, float scale);

  // The steps, in phase4_liver_surgery_steps.cpp.
  void drag_toward_belly(liver::Prompt& prompt);
  void tip_gel();
  void gel_animation();
  void place_probe();
  void delay_joystick_call();
  void take_scan_result();
  void wipe();
  void rub();
  void finish_wiping();
  void fold_tissue_sheet();
  void delay_action_tools();
  void finish_gel();
  void finish_tissue();
  void delay_tool3_action();
  void drag_mask();
  void fit_mask();
  void sound_call();
  void take_lamp();
  void drag_lamp();
  Release release_lamp() const;
  void lock_lamp_home();
  void light_delay_call();
  void place_lamp();
  void light_set_delay_call();
  void count_idle_frame();
  void idel_sound_call();

  static constexpr Point kGelHome{116, 196};
  static constexpr Point kProbeHome{265, 172};
  static constexpr Point kTissueHome{461, 199};
  static constexpr Point kMaskHome{541, -90};
  static constexpr Point kLampHome{950, 842};
  static constexpr Point kBelly{342, 411};
  // What the probe and the tissue must touch.
  static constexpr Rect kMiddleOfGel{kBelly.x, kBelly.y, 2, 2};
  // Further right than this, the end of the mask's hose would come into view.
  static constexpr float kMaskRightLimit = 500;
  // So many moves on the gel wipe it off.
  static constexpr int kRubsToWipe = 50;

  Tool* gel_;
  Tool* probe_;
  Tool* tissue_;
  Tool* mask_;
  Tool* lamp_;

  Sprite* pouring_bottle_;
  Sprite* gel_drop_;
  Sprite* gel_spot_;
  // Stands in for the tissue's panel while the tissue is out.
  Sprite* tissue_sheet_;
  Sprite* beam_;
  Sprite* lamp_tip_;

  liver::Prompt gel_prompt_{"time to put some gel .mp3"};
  liver::Prompt probe_prompt_{"aww need to do a sonography .mp3"};
  liver::Prompt tissue_prompt_{"wipe off the gel .mp3"};
  liver::Prompt mask_prompt_{"let me put the oxygen mask .mp3"};
  liver::Prompt lamp_prompt_{"drag the light .mp3"};
  SoundId opening_voice_ = 0;
  // 0 while the tissue is off the gel.
  SoundId tissue_sound_ = 0;
  SoundId breathing_sound_ = 0;

  Pending pending_ = Pending::kGel;
  int rubs_ = 0;
  int idle_frames_ = 0;
  int reminders_ = 0;
  // From the lamp's hit until it is touched again.
  bool beam_stays_lit_ = false;
  bool lamp_celebrated_ = false;
  bool lamp_just_sent_home_ = false;
};

}  // namespace tandoloop
