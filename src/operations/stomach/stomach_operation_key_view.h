#pragma once

#include "operations/common/operation_layer.h"
#include "operations/common/staged_cut.h"

namespace tandoloop {

// The work on the stomach: the scalpel opens it, the tweezers take out what was swallowed, and the ointment
// heals the cut.
class StomachOperation_KeyView : public OperationLayer, public Makers<StomachOperation_KeyView> {
 public:
  StomachOperation_KeyView();

 private:
  void finger_moved() override;
  void finger_up() override;

  // The layout, in stomach_operation_key_view.cpp.
  void add_stomach();
  Tool* add_scalpel();
  Tool* add_tweezers();
  Tool* add_tube();
  void add_working_tools();
  StagedCut::Setup describe_cut();

  // The steps, in stomach_operation_key_view_steps.cpp.
  void set_scalpel();
  void finish_cut();
  void reach_in();
  void Processing_Tool2();
  void Processing_Tool2_Step2();
  void drop_object();
  void Processing_Tool2_Step3();
  void spread_ointment();
  void Tube_Opacity_Less();
  void Particle_Show();

  static constexpr Point kScalpelHome{200, 185};
  // How the tweezers and the tube look while they are at work, or wait for the work before them: all but lit.
  static constexpr int kLocked = 254;

  // Never shown: the target of the scalpel and the tube.
  Sprite* guide_mark_;
  Sprite* cut_line_;
  Sprite* smear_;
  Sprite* plate_;
  Sprite* hand_;
  // What takes over from each tool once it is on its target.
  Sprite* blade_;
  Sprite* open_tweezers_;
  Sprite* moving_tube_;
  // Inside the open tweezers. Null when no scan has run.
  Sprite* object_ = nullptr;

  Tool* scalpel_;
  Tool* tweezers_;
  Tool* tube_;
  std::optional<StagedCut> cut_;
};

}  // namespace tandoloop
