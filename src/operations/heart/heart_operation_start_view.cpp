/*
 * Lays out the first part of the heart operation and describes its five tools: two clamps,
 * scissors, a new tube and cream. The constructor adds the chest, the tools on the shelf and then
 * the unseen pictures of placed tools and marks, and offers only the first clamp. Clamps, tube and
 * cream call their step method when they hit a target. The scissors have no target and work
 * through move_scissors and release_scissors instead. The cream serves two rubs, and rubs_ tells
 * which one is due.
 */
#include "operations/heart/heart_operation_start_view.h"

#include "app/sounds.h"

namespace tandoloop {
namespace {

constexpr char kClampPicture[] = "Heart_View_Scissors_Pannel_12.png";
constexpr char kClampCard[] = "Heart_Operation_Start_View_hit_1.png";

// Gives the tools here the same way home: 0.3 seconds, with an easing that runs a little past the
// goal and settles back.
WayHome glide_to(Point home) { return {home, 0.3, back_out}; }

// One rub of cream on each end of the new tube: where its ring shows, and what the nozzle must meet.
struct Rub {
  Point ring;
  Rect target;
};
// The targets differ only in height, the first from 750 to 780 and the second from 810 to 840. The
// cream's box can be tall enough to meet both, so only the one that is due is tested.
constexpr Rub kFirstRub{{360, 760}, {410, 750, 50, 30}};
constexpr Rub kSecondRub{{405, 825}, {410, 810, 50, 30}};

}  // namespace

Heart_Operation_Start_View::Heart_Operation_Start_View()
    : OperationLayer({.class_name = "Heart_Operation_Start_View", .first_card = kClampCard}) {
  play_surgery_music();
  add_chest();
  first_clamp_ =
      add_clamp({.shelf_x = 90, .z = 6, .held_z = 10, .ring = {430, 840}, .target = {440, 860, 50, 50}},
                [this] { set_first_clamp(); });
  // The second waits at the size of its picture, dimmed, until the first is on.
  second_clamp_ = add_clamp({.shelf_x = 250,
                             .z = 8,
                             .held_z = 15,
                             .ring = {335, 730},
                             .target = {340, 740, 50, 50},
                             .waits_at = 1,
                             .opacity = kDimmed},
                            [this] { set_second_clamp(); });
  scissors_ = add_scissors();
  new_tube_ = add_new_tube();
  cream_ = add_cream();
  add_placed_tools();
  add_marks();
  bubble_->set_scale(1);
  first_clamp_->offer(pulse(0.5, 0.85, 0.75));
}

void Heart_Operation_Start_View::add_chest() {
  sprite("Heart_Operation_Start_View_Ipad_Bg.png", {.at = kCentre});
  sprite("Heart_View_Shalf.png", {.at = {380, 142}, .z = 5});
  sprite("Heart_View_Start_Heart.png", {.at = {384, 625}, .z = 2})->run(pulse(0.8, 1.02, 1));
  // Artery and blockage are separate sprites at one place, so moving one in the layout means
  // moving the other by the same amount.
  artery_ = sprite("Heart_View_Start_Heart_pipe_full.png", {.at = {447, 823}, .z = 4});
  blockage_ = sprite("Heart_View_Start_Heart_pipe_Cut_2.png", {.at = {447, 823}, .z = 4});
}

// Builds either clamp from the values in which the two differ. A clamp is carried 60 above the
// finger, and its home is 20 lower than the place where it first stands.
Tool* Heart_Operation_Start_View::add_clamp(const Clamp& clamp, std::function<void()> on_hit) {
  Sprite* tray =
      sprite(kClampPicture,
             {.at = {clamp.shelf_x, 200}, .z = clamp.z, .scale = clamp.waits_at, .opacity = clamp.opacity});
  return tools_.add({
      .tray = tray,
      .card = kClampCard,
      .ring = clamp.ring,
      .held_scale = kClampScale,
      .follow = {{tray, {0, 60}}},
      .held_z = clamp.held_z,
      .target = clamp.target,
      .hit_sound = "scissor pick.mp3",
      .home = glide_to({clamp.shelf_x, 180}),
      .on_hit = std::move(on_hit),
  });
}

Tool* Heart_Operation_Start_View::add_scissors() {
  Sprite* scissors = sprite("Heart_View_Scissors_Panel.png",
                            {.at = {410, 170}, .z = 10, .scale = kScissorsScale, .opacity = kDimmed});
  // The ring is asked for through a call, so its place can change between one pick and the next,
  // as the two cut marks lie apart.
  return tools_.add({
      .tray = scissors,
      // While a cut waits for its tap, they fly home unseen, and are picked up there all the same.
      .picked_unseen = true,
      .card = "Heart_Operation_Start_View_hit_2.png",
      .ring = [this] { return scissors_ring(); },
      .held_scale = kScissorsScale,
      .follow = {{scissors, {0, 50}}},
      .home = glide_to({410, 160}),
      .release = [this] { return release_scissors(); },
      // Over a cut spot, the settings buttons show although the scissors are held.
      .shows_settings = [this] { return over_cut_spot(); },
      .on_move = [this] { move_scissors(); },
  });
}

Tool* Heart_Operation_Start_View::add_new_tube() {
  constexpr float kScale = 1.5;
  Sprite* tube = sprite("Heart_View_Start_pipe.png",
                        {.at = {550, 170}, .z = 7, .scale = kScale, .rotation = 15, .opacity = kDimmed});
  // The release reads new_tube_ when the tube is let go, after the constructor has assigned it.
  // Copying the pointer into the lambda here would take it before it is set.
  return tools_.add({
      .tray = tube,
      .card = "Heart_Operation_Start_View_hit_3.png",
      .ring = Point{375, 790},
      .held_scale = kScale,
      .follow = {{tube, {0, 30}}},
      .held_z = 16,
      .target = Rect{360, 840, 30, 30},
      .hit_sound = "pipe put.mp3",
      .home = glide_to({550, 160}),
      .release = [this] { return Release{.way = new_tube_->home, .keeps_card = true}; },
      .on_hit = [this] { lay_new_tube(); },
  });
}

Tool* Heart_Operation_Start_View::add_cream() {
  constexpr float kScale = 0.9;
  Sprite* cream = sprite("Heart_View_Start_Tube_Panel.png",
                         {.at = {660, 180}, .z = 6, .scale = kScale, .opacity = kDimmed});
  // Reads rubs_ at each call, so ring and target change together once the first rub is done. Any
  // state but kFirstDue counts as the second rub, here as in on_hit. The lambdas below copy
  // rub_due and cream, because both are locals that are gone by the time the tool calls them.
  const auto rub_due = [this] { return rubs_ == Rubs::kFirstDue ? kFirstRub : kSecondRub; };
  return tools_.add({
      .tray = cream,
      .card = "Heart_Operation_Start_View_hit_4.png",
      .ring = [rub_due] { return rub_due().ring; },
      .held_scale = kScale,
      .follow = {{cream, {0, 0}}},
      .held_z = 20,
      .target = [rub_due, cream] { return cream->box().intersects(rub_due().target); },
      .home = glide_to({660, 170}),
      // It can be caught at the end of the first rub, before it has righted itself.
      .on_pick = [cream] { cream->set_rotation(0); },
      .on_hit = [this] { rubs_ == Rubs::kFirstDue ? rub_first_end() : rub_second_end(); },
  });
}

void Heart_Operation_Start_View::add_placed_tools() {
  constexpr char kClampFront[] = "Heart_View_Start_Scissors_02.png";
  constexpr char kClampBack[] = "Heart_View_Start_Scissors_01.png";
  placed_second_clamp_ = add_halves(kClampFront, kClampBack, {415, 692}, 0);
  placed_first_clamp_ = add_halves(kClampFront, kClampBack, {350, 885}, 70);
  // add_halves turns both halves to 70; the back one then gets five degrees more, so the two
  // blades stand slightly apart.
  placed_first_clamp_.back->set_rotation(75);
  for (Sprite* half : placed_first_clamp_.both()) half->set_flipped(true);
  placed_scissors_ = add_halves("Heart_View_Start_scissors_front_Cut_heart.png",
                                "Heart_View_Start_scissors_front_Cut_heart01.png", {430, 700}, -5);
}

// The back half at z 3 lies behind the artery at z 4. The front half shares the artery's z and is
// added after it, since add_chest runs first.
auto Heart_Operation_Start_View::add_halves(const std::string& front, const std::string& back, Point at,
                                            float rotation) -> Halves {
  return {sprite(front, {.at = at, .z = 4, .rotation = rotation, .hidden = true}),
          sprite(back, {.at = at, .z = 3, .rotation = rotation, .hidden = true})};
}

void Heart_Operation_Start_View::Halves::set_visible(bool visible) const {
  for (Sprite* half : both()) half->set_visible(visible);
}

// Both halves go to the same point, as in add_halves, which keeps them fitted together. Their
// rotation stays as it is.
void Heart_Operation_Start_View::Halves::set_position(Point at) const {
  for (Sprite* half : both()) half->set_position(at);
}

void Heart_Operation_Start_View::add_marks() {
  constexpr char kCutMark[] = "Heart_View_Start_Heart_pipe_cut_siger_part.png";
  second_cut_mark_ = sprite(kCutMark, {.at = {398, 820}, .z = 6, .hidden = true});
  first_cut_mark_ =
      sprite(kCutMark, {.at = {360, 770}, .z = 6, .scale = {1.15, 1}, .rotation = -5, .hidden = true});
  // Unseen through its opacity and not hidden as the cut marks are, so showing it is not enough:
  // its opacity must be raised. It starts small at the place of the first cut mark, and its z of 5
  // keeps it above the artery and below the marks.
  smear_ = sprite("Heart_View_Start_Spread_Tube.png",
                  {.at = {360, 770}, .z = 5, .scale = 0.3, .rotation = 90, .opacity = 0});
}

}  // namespace tandoloop
