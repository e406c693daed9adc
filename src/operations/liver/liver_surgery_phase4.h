#pragma once

#include <bitset>

#include "operations/common/operation_layer.h"
#include "operations/liver/panel_tools.h"
#include "operations/liver/spot_rings.h"

namespace tandoloop {

// The work on the liver: the laser on each of the nine sore spots, then cream on each mark that it left.
// The spots are treated in any order, one to a drag.
class liver_surgery_phase4 : public OperationLayer, public Makers<liver_surgery_phase4> {
 public:
  liver_surgery_phase4();

 private:
  enum class Stage { kLaser, kCream, kDone };

  void update() override;
  void finger_up() override;

  // The layout, in liver_surgery_phase4.cpp.
  Tool* add_laser();
  Tool* add_tube();

  // The steps, in liver_surgery_phase4_steps.cpp.
  void come_back(Tool& tool, liver::SpotRings& rings);
  void aim_laser();
  void hit_with_laser(int spot);
  void burn_off(int spot);
  void leser_voice_call();
  void leser_delay();
  void finish_laser();
  void tool1_compl_call();
  void drag_tube();
  void cream(int spot);
  void cream_delay();
  void finish_cream();
  void tool2_compl_call();
  void replace_scene() { Scene_Replace(); }

  static constexpr Point kLaserHome{301, 88};
  static constexpr Point kTubeHome{472, 152};

  liver::PerSpot<Sprite*> sores_;
  // What the laser leaves of each sore.
  liver::PerSpot<Sprite*> marks_;
  liver::SpotRings laser_rings_;
  liver::SpotRings cream_rings_;

  Tool* laser_;
  Tool* tube_;
  // Its middle is the point that the laser aims at.
  Sprite* beam_;
  Sprite* smear_;
  ParticleSystem* sparks_;

  liver::Prompt laser_prompt_{"i should use the laser light .mp3"};
  liver::Prompt cream_prompt_{"need to put the empty septic cream .mp3"};
  SoundId laser_sound_ = 0;
  bool laser_sounding_ = false;

  Stage stage_ = Stage::kLaser;
  std::bitset<liver::kSpotCount> lasered_;
  std::bitset<liver::kSpotCount> creamed_;
};

}  // namespace tandoloop
