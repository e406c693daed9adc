/*
 * Lays out the liver surgery and connects its two tools, the laser and the tube of cream. Neither
 * has a fixed target: with nine spots to treat, their on_move handlers look for a hit themselves.
 * The laser is offered at once, while the tube starts dimmed and is unlocked when the laser's work
 * is done.
 */
#include "operations/liver/liver_surgery_phase4.h"

#include "app/sounds.h"

namespace tandoloop {
namespace {

constexpr int kPanelZ = 10;
constexpr int kHeldZ = 250;
// From here up, the end of the laser's cable would come into view.
constexpr float kLaserTopLimit = 620;

}  // namespace

// Both sets of rings are built from sores_, so sores_ must stay declared ahead of them in the
// class: members are initialised in the order of declaration, not in the order of this list.
liver_surgery_phase4::liver_surgery_phase4()
    : OperationLayer({
          .class_name = "liver_surgery_phase4",
          .first_card = "phase4_Stomage_01.png",
          .bubble_z = 251,
          .settings_z = 500,
          .habits = {.card_grows_in = 0.6, .card_stays_grown = true},
      }),
      sores_(liver::add_sore_liver(*content_)),
      marks_(liver::add_on_every_spot(*content_, "phase4_Damage_02.png")),
      laser_rings_(*content_, sores_),
      cream_rings_(*content_, sores_) {
  // The marks lie where the sores are, and stay hidden until burn_off() fades them in.
  for (Sprite* mark : marks_) mark->hide();
  sprite("Heart_View_Shalf.png", {.at = {380, 132}, .z = 5});
  laser_ = add_laser();
  tube_ = add_tube();
  sparks_ = add_particles(*content_, "leser_particle.plist", {.z = kPanelZ});
  sparks_->stop();
  laser_->offer(liver::panel_pulse());
  play_surgery_music();
}

Tool* liver_surgery_phase4::add_laser() {
  Sprite* panel = sprite("phase4_laser_Panel.png", {.at = kLaserHome, .z = kPanelZ});
  Sprite* laser = sprite("phase4_laser.png", {.at = {472, 152}, .z = 100, .hidden = true});
  // The beam is a child of the laser and moves with it. Its position is therefore in the laser's
  // own coordinates, which aim_laser() has to convert.
  beam_ = add_sprite(*laser, "phase4_laserlight2.png",
                     {.at = {-15, 790}, .z = -1, .rotation = 120, .hidden = true});
  return tools_.add({
      .tray = panel,
      // While the laser glides home, its hidden panel takes it up again.
      .picked_unseen = true,
      .in_hand = laser,
      .card = "phase4_Stomage_01.png",
      .pulse_ends = Tool::PulseEnds::kNever,
      .follow = {{laser, {180, -200}, below(kLaserTopLimit)}},
      .held_z = kHeldZ,
      .home = liver::way_home(kLaserHome),
      .on_move = [this] { aim_laser(); },
      .on_release = [this] { laser_rings_.hide(); },
  });
}

Tool* liver_surgery_phase4::add_tube() {
  Sprite* panel = sprite("phase4_Tube.png", {.at = kTubeHome, .z = kPanelZ, .opacity = kDimmed});
  // One smear serves all nine spots. It waits offstage, is brought to a mark by cream(), and is
  // sent back by its own action.
  smear_ = sprite("phase4_Tube_02.png", {.at = kOffstage, .z = kPanelZ, .opacity = 10});
  Sprite* tube = sprite("phase4_Tube.png", {.at = kTubeHome, .z = kPanelZ, .hidden = true});
  // The tube can't be taken while another tool is in hand, even if the finger is on its panel.
  return tools_.add({
      .tray = panel,
      .picked_at = [this, panel](Point p) { return !tools_.holds_any() && panel->box().contains(p); },
      .in_hand = tube,
      .card = "phase4_Stomage_02.png",
      .pulse_ends = Tool::PulseEnds::kNever,
      .follow = {{tube, {0, 40}}},
      .held_z = kHeldZ,
      .home = liver::way_home(kTubeHome),
      .on_move = [this] { drag_tube(); },
      .on_release = [this] { cream_rings_.hide(); },
  });
}

}  // namespace tandoloop
