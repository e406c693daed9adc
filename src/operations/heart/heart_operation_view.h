#pragma once

#include "operations/common/lamp_and_drip_room.h"

namespace tandoloop {

// The heart examination: stethoscope, x-ray scanner, ECG, drip, and the lamp that leads on to the incision.
class Heart_Operation_View : public LampAndDripRoom, public Makers<Heart_Operation_View> {
 public:
  Heart_Operation_View();

 private:
  void finger_down() override;
  void finger_moved() override;

  // The layout, in heart_operation_view.cpp.
  Tool* add_stethoscope();
  Tool* add_scanner();
  Tool* add_leads();
  void add_readings();

  // The steps, in heart_operation_view_steps.cpp.
  void Sound_Delay_Play() override;
  void Heart_Sound_Play() override;
  void listen_to_heart();
  void Tool1_Complete();
  void take_x_ray();
  void Tool2_Complete();
  void take_ecg();
  void Heart_Bit_Update();
  void Tool3_Complete();
  void give_saline();
  void Tool4_Complete();
  void finish_step(Point burst, const std::string& next_prompt);

  // How long each tool works on the patient.
  static constexpr Seconds kStepTime = 3.0;
  static constexpr float kScannerScale = 0.8;

  Tool* stethoscope_;
  Tool* scanner_;
  Tool* leads_;

  Sprite* beat_icon_;
  Sprite* x_ray_heart_;
  Sprite* ecg_screen_;
  Sprite* ecg_trace_;

  // The looped sound of the tool that is at work.
  SoundId loop_ = 0;
};

}  // namespace tandoloop
