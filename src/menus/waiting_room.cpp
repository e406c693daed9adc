/*
 * Furnishes the title screen's backdrop and keeps its people moving. The pictures go to the host
 * node, while this node holds the timers that start the fidgets and the writing. The constructor
 * places the furniture and add_people() the figures, so the host can add its own pictures in
 * between. The timer methods use the body pointers that add_people() sets, so they are scheduled
 * after the bodies exist.
 */
#include "menus/waiting_room.h"

#include <ranges>

#include "menus/motions.h"

namespace tandoloop {
namespace {

// Faces lie over bodies. The title screen gives its title a z of 2, which puts it behind both.
constexpr int kBodyZ = 3;
constexpr int kFaceZ = 5;
constexpr Seconds kFidgetFrame = 0.15;

// Seven frames for ever, with the eyes shut in one of them.
ActionPtr blinking(const std::string& child, int shut_frame, Seconds time_per_frame) {
  // shut_frame counts from 0 and must stay below 7. With frame 2 and 0.5 seconds a frame, a round
  // lasts 3.5 seconds and the eyes are shut from 1.0 to 1.5.
  std::vector<std::string> frames(7, child + "_new_Face.png");
  frames[shut_frame] = child + "_Close_Eye.png";
  return forever(animate(time_per_frame, frames));
}

}  // namespace

WaitingRoom::WaitingRoom(Node& host) : host_(host) {
  add_picture("QX_Main_background.png", kCentre);
  add_picture("QX_table.png", {148, 147});
  add_picture("QX_paper.png", {223, 217});
  add_picture("qx_note1.png", {62, 198});
  add_picture("qx_note2.png", {62, 198})->hide();
  add_phone("qx_phon.png", {144, 156}, 2, 5, 0.4);
  add_phone("qx_phon1.png", {140, 175}, 10, 10, 0.5);

  add_picture("qx_chair_green.png", {406, 378});
  add_picture("qx_chair_orange.png", {550, 378});
  add_picture("qx_chair_green.png", {694, 378});
  add_picture("qx_chair_orange.png", {682, 236});
  add_picture("qx_chair_pink.png", {543, 236});
  add_picture("qx_chair_green.png", {391, 236});
}

void WaitingRoom::add_people() {
  add_picture("Mains_face.png", {132, 328}, kFaceZ);
  receptionist_ = add_body({"kd_character1.png"}, {133, 236});
  add_picture("Main_face1.png", {133, 327});

  front_boy_ = add_body({"qx_body1.png", "qx_body2.png"}, {375, 222});
  character1_face_anim(add_picture("qx_boy1_face.png", {381, 308}, kFaceZ));
  back_boy_ = add_body({"qx_boy2_1.png", "qx_boy2_2.png", "qx_boy2_3.png"}, {675, 366});
  character2_face_anim(add_picture("qx_boy2_face.png", {679, 450}, kFaceZ));
  add_body({"qx_girl2_boyd.png"}, {537, 376});
  character4_face_anim(add_picture("qx_girl2_face].png", {542, 459}, kFaceZ));
  front_girl_ = add_body({"qx_girl1.png", "qx_girl2.png", "qx_girl4.png"}, {529, 223});
  character3_face_anim(add_picture("qx_girl1_face.png", {530, 303}, kFaceZ));

  // The uneven intervals keep the three children from fidgeting in step: 5, 6.5 and 6 seconds
  // first meet after 390.
  schedule(&WaitingRoom::character_animation1, 5);
  schedule(&WaitingRoom::character_animation2, 6.5);
  schedule(&WaitingRoom::character_animation3, 6);
  // Starts the writing at once, without waiting for the timer below.
  Writing_animation();
  schedule(&WaitingRoom::Writing_animation, 15);
}

Sprite* WaitingRoom::add_picture(const std::string& picture, Point at, int z) {
  return add_sprite(host_, picture, {.at = at, .z = z});
}

Sprite* WaitingRoom::add_body(std::initializer_list<const char*> poses, Point at) {
  Sprite* body = add_picture(*poses.begin(), at, kBodyZ);
  // The first pose is already on show, so three poses make one visible sprite and two hidden ones.
  // The visible one is returned, and the animations change its picture.
  for (const char* pose : poses | std::views::drop(1)) add_picture(pose, at, kBodyZ)->hide();
  return body;
}

void WaitingRoom::add_phone(const std::string& picture, Point at, float tilt, float jump, Seconds jump_time) {
  // The three turns take 0.9 seconds and outlast either phone's jump, so both phones ring once in
  // 10.9 seconds and stay together.
  ActionPtr ring = together(turn_through(0.3, {tilt, -tilt, 0}), jump_in_place(jump_time, jump, 3));
  add_picture(picture, at, 5)->run(forever(sequence(wait(10), std::move(ring))));
}

void WaitingRoom::Writing_animation() {
  std::vector<std::string> frames;
  for (int n = 1; n <= 12; ++n) frames.push_back("kd_character" + std::to_string(n) + ".png");
  // Ends on the picture that it began with. Thirteen frames of half a second take 6.5 seconds,
  // well within the 15 between two runs.
  frames.push_back("kd_character1.png");
  receptionist_->run(animate(0.5, frames));
}

void WaitingRoom::character_animation1() {
  front_boy_->run(animate(kFidgetFrame, {"qx_body1.png", "qx_body2.png", "qx_body3.png"}));
}

void WaitingRoom::character_animation2() {
  // Goes through the poses and back again, so the boy ends as he started, after 0.75 seconds.
  back_boy_->run(animate(
      kFidgetFrame, {"qx_boy2_1.png", "qx_boy2_2.png", "qx_boy2_3.png", "qx_boy2_2.png", "qx_boy2_1.png"}));
}

void WaitingRoom::character_animation3() {
  front_girl_->run(animate(kFidgetFrame,
                           {"qx_girl1.png", "qx_girl2.png", "qx_girl4.png", "qx_girl2.png", "qx_girl1.png"}));
}

// The prefix belongs to the picture files and doesn't follow the method's number. This child and
// the next share a round of 3.5 seconds but shut their eyes in different frames, so they don't
// blink together.
void WaitingRoom::character1_face_anim(Sprite* face) { face->run(blinking("char3", 2, 0.5)); }

void WaitingRoom::character2_face_anim(Sprite* face) { face->run(blinking("char1", 1, 0.5)); }

void WaitingRoom::character3_face_anim(Sprite* face) { face->run(blinking("char2", 3, 0.6)); }

void WaitingRoom::character4_face_anim(Sprite* face) { face->run(blinking("char4", 4, 0.4)); }

}  // namespace tandoloop
