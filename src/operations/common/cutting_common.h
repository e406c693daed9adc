#pragma once

#include "operations/common/staged_cut.h"
#include "operations/common/step_layer.h"

namespace tandoloop {

// The incision scene of the stomach, heart and liver operations: cotton, scalpel, the cut and two tongs.
// It builds all three operation layers, and at its end zooms over to that of the current patient.
class Cutting_common : public StepLayer, public Makers<Cutting_common> {
 public:
  Cutting_common();

 private:
  void finger_down() override;
  void finger_moved() override;
  void finger_up() override;

  // The layout, in cutting_common.cpp.
  Layer* add_waiting(std::unique_ptr<Layer> operation);
  void add_table();
  Tool* add_cotton();
  Tool* add_scalpel();
  StagedCut::Setup describe_cut();
  Tool* add_tong(float shelf_x, Point ring, Rect target, std::function<void()> on_hit);

  // The steps, in cutting_common_steps.cpp.
  void Sound_Play();
  void rub_cotton();
  void tools_delay_call();
  void set_scalpel();
  void cut();
  void open_wound();
  void set_first_tong();
  void set_second_tong();
  void hand_over();
  void reveal(Layer& container);
  void Sound_Play_Heart_Operation_Start();
  void Particle_Show();
  void log_patient() const;

  static constexpr float kTongScale = 0.8;

  Layer* heart_container_;
  Layer* stomach_container_;
  Layer* liver_container_;

  Sprite* mark_;
  Sprite* wound_;
  Sprite* start_mark_;
  Sprite* cut_line_;
  Sprite* cutter_;

  Tool* cotton_;
  Tool* scalpel_;
  Tool* first_tong_;
  Tool* second_tong_;
  std::optional<StagedCut> cut_;

  SoundId cotton_sound_ = 0;
  // From a touch that begins on the cutter until its first move.
  bool cutter_touched_ = false;
};

}  // namespace tandoloop
