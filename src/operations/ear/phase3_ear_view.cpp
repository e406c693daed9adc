/*
 * Builds a room in which an ear is treated with five tools. The constructor lays out the pictures
 * from tables, then declares the tools, whose habits call back into the room as ToolDrag runs
 * them. All five share one hidden probe as their last follower, so its box stands for the working
 * tip of whichever tool is moving. Only the suction tool is offered at the start; the others stay
 * dimmed and can't be picked up until they are offered too.
 */
#include "operations/ear/phase3_ear_view.h"

#include "overlays/sound_action.h"

namespace tandoloop {
namespace {

// One speck of dust, one cut, and the cream that will cover that cut.
struct Blemishes {
  Placement dust;
  // Degrees turned one way before turning back. All three specks turn at the same pace: 100 in 8
  // seconds, 200 in 16 and 300 in 24 are each 12.5 degrees a second.
  float dust_turns_by;
  Seconds dust_turns_in;
  Placement cut;
  float smear_rotation;
};

// An entry's position here is also its index in dust_, cuts_ and smears_, which are filled
// together.
constexpr Blemishes kBlemishes[] = {
    {{.at = {251, 493}, .scale = 0.5, .rotation = -20}, 100, 8, {.at = {264, 799}, .rotation = -10}, 24},
    {{.at = {306, 706}, .scale = 0.5, .rotation = 35},
     200,
     16,
     {.at = {245, 615}, .scale = 0.8, .rotation = -54},
     -30},
    {{.at = {468, 788}, .scale = 0.5, .rotation = 255}, 300, 24, {.at = {318, 388}, .rotation = 260}, 294},
};

struct GermKind {
  const char* picture;
  float scale;
  float rotation;
  Point on_ear;
  // Walked round and round, a second to each point.
  std::vector<Point> walk;
  // Measured in the picture of the germ on the ear, which is the marker's parent; the next two are
  // measured in the plucker and in the tray.
  Point marker;
  Point on_plucker;
  Point in_tray;
  // Its first turn on the plucker. In the tray it turns the other way.
  float spin;
};

const GermKind kGermKinds[] = {
    {.picture = "EarView_kida.png",
     .scale = 0.5,
     .rotation = 15,
     .on_ear = {414, 734},
     .walk = {{376, 659}, {414, 734}, {346, 788}},
     .marker = {50, 30},
     .on_plucker = {2, 180},
     .in_tray = {130, 100},
     .spin = 180},
    {.picture = "EarView_kida_1.png",
     .scale = 0.6,
     .rotation = -15,
     .on_ear = {195, 538},
     .walk = {{218, 709}, {195, 538}},
     .marker = {40, 30},
     .on_plucker = {2, 183},
     .in_tray = {180, 100},
     .spin = -180},
};

// The point of a picture that is put at its follower's place: 0.2 of its width and 0.8 of its
// height.
constexpr Point kCordedAnchor{0.2, 0.8};

ActionPtr rock(Seconds each_way, float degrees) {
  // The two turns cancel out, so the angle doesn't drift over time. Negative degrees start the
  // other way round.
  return forever(sequence(rotate_by(each_way, degrees), rotate_by(each_way, -degrees)));
}

ActionPtr walk_round(const std::vector<Point>& points) {
  std::vector<ActionPtr> legs;
  for (Point point : points) legs.push_back(move_to(1, point));
  // Repeating leads from the last point back to the first, so a walk needs no closing point. Three
  // points make a round of three seconds, whatever the distances.
  return forever(sequence(std::move(legs)));
}

Sprite* add_caught_germ(Node& holder, const GermKind& kind, Point at, float spin) {
  Sprite* germ = add_sprite(holder, kind.picture,
                            {.at = at, .scale = kind.scale, .rotation = kind.rotation, .hidden = true});
  // It turns from now on, though hidden, so whoever shows it needs to start nothing.
  germ->run(rock(1, spin));
  return germ;
}

}  // namespace

phase3_EarView::phase3_EarView()
    : StepLayer({.class_name = "phase3_EarView",
                 .first_card = "Ear_001.png",
                 .hint_z = 25,
                 .settings_z = 500,
                 .habits = {.settings_hide_at_pick = true}}) {
  add_overlays();
  sprite("ear_view_1st_phase_bg.png", {.at = kCentre});
  // Shrunk to a tenth, so that its box meets a target only near the tool's tip.
  probe_ = sprite("EarView_dummy.png", {.at = {409, 546}, .scale = 0.1, .hidden = true});
  sprite("EarView_Ear.png", {.at = {409, 546}});
  sprite("EarView_shalf.png", {.at = {377, 136}});
  add_dust_and_cuts();
  add_pimples();
  fluid_ = sprite("EarView_water_1.png", {.at = {493, 467}});

  // The order matters: the declarations copy probe_ and fluid_ as they are built, and add_germs()
  // hangs germs on the plucker's picture in the hand.
  suction_ = add_suction();
  laser_ = add_laser();
  cream_ = add_cream();
  plucker_ = add_plucker();
  spray_ = add_spray();
  add_germs();

  suction_->offer(tool_pulse());
  run(sequence(wait(1.2), SoundAction::create("i can see whats wrong here .mp3", 3.0)));
}

void phase3_EarView::add_overlays() {
  // The first ring is the one that tools_ shows and hides. It doesn't know the other two, so the
  // room must look after them.
  rings_ = {hint_, content_->add(HintAnimation::create(), 25), content_->add(HintAnimation::create(), 25)};
  completion_ = content_->add(ParticleSetup::create(), 1000);
  for (ParticleSetup*& pop : pops_) pop = content_->add(ParticleSetup::create(), 1000);
}

void phase3_EarView::add_dust_and_cuts() {
  for (const Blemishes& each : kBlemishes) {
    dust_.push_back({sprite("EarView_Dust.png", each.dust)});
    dust_.back().sprite->run(rock(each.dust_turns_in, each.dust_turns_by));
    cuts_.push_back({sprite("EarView_Cut.png", each.cut)});
    cuts_.back().sprite->run(pulse(1, {0.9, 1}, 1));
    // The smear lies where its cut is, both hidden and at scale 0, so it must be shown and also
    // grown to be seen.
    smears_.push_back(
        sprite("EarView_Spread_Tube.png",
               {.at = each.cut.at, .scale = 0, .rotation = each.smear_rotation, .hidden = true}));
  }
}

void phase3_EarView::add_pimples() {
  pimples_ = {{sprite("EarView_pimple.png", {.at = {374, 800}, .rotation = 20})},
              {sprite("EarView_pimple.png", {.at = {366, 589}, .rotation = 110})}};
  for (const Spot& pimple : pimples_) pimple.sprite->run(pulse(1, 0.9, 1));
}

void phase3_EarView::add_germs() {
  // The tray must exist before the loop, which puts a hidden copy of each germ in it.
  germ_tray_ = sprite("EarView_Tray.png", {.at = kGermTrayAway, .z = 5});
  for (const GermKind& kind : kGermKinds) {
    Sprite* on_ear =
        sprite(kind.picture, {.at = kind.on_ear, .z = 5, .scale = kind.scale, .rotation = kind.rotation});
    on_ear->run(walk_round(kind.walk));
    Sprite* marker = add_sprite(*on_ear, "Indication.png", {.at = kind.marker, .hidden = true});
    // The marker swings between scales 0.3 and 0.8, one round taking 1.02 seconds.
    marker->run(forever(sequence(scale_to(0.5, 0.3), wait(0.01), scale_to(0.5, 0.8), wait(0.01))));
    // One germ is three sprites, on the ear, on the plucker and in the tray, of which only the
    // first shows at the start.
    germs_.push_back({.shown = {on_ear, add_caught_germ(*plucker_->in_hand, kind, kind.on_plucker, kind.spin),
                                add_caught_germ(*germ_tray_, kind, kind.in_tray, -kind.spin)},
                      .marker = marker});
  }
}

// Every tool waits dimmed, and what it is in the hand lies hidden on its tray. It is in the hand, at z 30,
// from the pick, and back on the tray at once when it is let go.
Tool* phase3_EarView::add_tool(Tool tool) {
  tool.in_hand_shows_at_pick = true;
  tool.picked_z = tool.held_z = 30;
  // Home is wherever the tray stands now, so it must be placed before it is passed in.
  const Point home = tool.tray->position();
  tool.home = WayHome{.to = home, .in_hand_aside = {{home, 0}}};
  tool.tray->set_opacity(kDimmed);
  // With no time to take, this sets both pictures at home at once, shows the tray and hides what
  // is in the hand, which each tool here must therefore have.
  tool.start_way_home(*tool.home);
  return tools_.add(std::move(tool));
}

Tool* phase3_EarView::add_suction() {
  Sprite* tray = sprite("EarView_Watertool_.png", {.at = {133, 125}});
  Sprite* nozzle = sprite("EarView_useWatertool.png", {.anchor = kCordedAnchor});
  // The probe runs 170 to the left of the finger, so it is on the fluid's centre, (493, 467), when
  // the finger is at (663, 467). From y 790 up the nozzle stays behind, while the probe goes on.
  return add_tool({
      .tray = tray,
      .in_hand = nozzle,
      .card = "Ear_001.png",
      .ring = Point{479, 418},
      .held_scale = 1,
      .follow = {{nozzle, {30, 0}, below(790)}, {probe_, {-170, 0}}},
      .target = fluid_,
      .on_hit = [this] { suck_fluid(); },
  });
}

Tool* phase3_EarView::add_laser() {
  Sprite* laser = sprite("EarView_laser.png", {.anchor = kCordedAnchor});
  add_sprite(*laser, "EarView_laserlight2.png", {.at = {-10, 800}, .z = 5, .rotation = -55});
  // Without a target ToolDrag finds no hit, so move_laser() must judge the work itself. The sound
  // stops through on_release, which a release or end_drag() runs but let_go() does not.
  return add_tool({
      .tray = sprite("EarView_02_Lasser.png", {.at = {255, 90}}),
      .in_hand = laser,
      .card = "Ear_003.png",
      .follow = {{laser, {20, 0}, below(kLaserCeiling)}, {probe_, {-115, 85}}},
      .on_pick = [this] { switch_laser_on(); },
      .on_move = [this] { move_laser(); },
      .on_release = [this] { audio().stop(laser_sound_); },
  });
}

Tool* phase3_EarView::add_cream() {
  Sprite* tube = sprite("EarView_03_Tube.png", {.rotation = -100});
  // A tool declares at most one ring point, so the rings for the several cuts come from the pick
  // habit.
  return add_tool({
      .tray = sprite("EarView_03_Tube.png", {.at = {389, 164}}),
      .in_hand = tube,
      .card = "Ear_004.png",
      .follow = {{tube, {-55, 35}}, {probe_, {-100, 70}}},
      .on_pick = [this] { ring_untreated(cuts_); },
      .on_move = [this] { move_cream(); },
  });
}

Tool* phase3_EarView::add_plucker() {
  Sprite* plucker = sprite("EarView_01_down.png", {});
  add_sprite(*plucker, "EarView_02_up.png", {.at = {51, 89}, .z = 5, .rotation = -15});
  // Letting germs go belongs to on_release, so it also happens when a move habit ends the drag.
  return add_tool({
      .tray = sprite("EarView_plucker_04.png", {.at = {545, 163}}),
      .in_hand = plucker,
      .card = "Ear_005.png",
      .follow = {{plucker, {-70, 110}}, {probe_, {-150, 170}}},
      .on_pick = [this] { mark_germs(); },
      .on_move = [this] { move_plucker(); },
      .on_release = [this] { let_germs_go(); },
  });
}

Tool* phase3_EarView::add_spray() {
  Sprite* bottle = sprite("EarView_Sprey_02.png", {});
  // The probe is on the first speck, (251, 493), when the finger is at (341, 328).
  return add_tool({
      .tray = sprite("EarView_spray_Penel.png", {.at = {682, 190}}),
      .in_hand = bottle,
      .card = "Ear_002.png",
      .follow = {{bottle, {-45, 80}}, {probe_, {-90, 165}}},
      .on_pick = [this] { ring_untreated(dust_); },
      .on_move = [this] { move_spray(); },
  });
}

}  // namespace tandoloop
