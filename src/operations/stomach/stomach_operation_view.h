#pragma once

#include "engine/progress_bar.h"
#include "operations/common/lamp_and_drip_room.h"

namespace tandoloop {

// The stomach examination: an injection, the blood pressure, the drip, the camera that opens the scan, and
// the lamp that leads on to the incision.
class Stomach_Operation_View : public LampAndDripRoom, public Makers<Stomach_Operation_View> {
 public:
  Stomach_Operation_View();

 private:
  // The syringe and the cuff, once they are on the arm, want to be tapped.
  enum class AwaitedTap { kNone, kPlunger, kPump };

  void finger_down() override;
  void finger_up() override;

  // The layout, in stomach_operation_view.cpp.
  Tool* add_syringe();
  Tool* add_cuff();
  Tool* add_camera();
  // The pressure meter, and the unseen area beside the cuff in which the pump takes its taps.
  void add_meter();

  // The steps, in stomach_operation_view_steps.cpp.
  void Sound_Delay_Play() override;
  void Heart_Sound_Play() override;
  void set_syringe();
  void inject();
  void Tool1_Complete();
  void set_cuff();
  void pump();
  void Tool2_Complete();
  void start_saline();
  void Tool4_Complete();
  void swallow_camera();
  void Push_Class();
  void Tool3_Complete();

  Tool* syringe_;
  Tool* cuff_;
  Tool* camera_;
  Sprite* meter_;
  ProgressBar* pressure_bar_;
  Sprite* pump_;

  AwaitedTap awaited_tap_ = AwaitedTap::kNone;
  std::size_t pumps_done_ = 0;
  SoundId saline_sound_ = 0;
};

}  // namespace tandoloop
