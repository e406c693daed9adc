#pragma once

#include "app/design.h"

namespace tandoloop {

// The title screen's backdrop: a receptionist at her desk, and the four patients on their chairs.
// It draws on its host, so that the host's own pictures can stand among its, and keeps only timers itself.
class WaitingRoom : public Node {
 public:
  // Furnishes the room.
  explicit WaitingRoom(Node& host);

  // Seats everybody, and sets them writing, fidgeting and blinking.
  void add_people();

 private:
  Sprite* add_picture(const std::string& picture, Point at, int z = 0);
  // Puts a child's first pose on show. The others stay hidden there, which keeps them loaded.
  Sprite* add_body(std::initializer_list<const char*> poses, Point at);
  void add_phone(const std::string& picture, Point at, float tilt, float jump, Seconds jump_time);

  void Writing_animation();
  void character_animation1();
  void character_animation2();
  void character_animation3();
  static void character1_face_anim(Sprite* face);
  static void character2_face_anim(Sprite* face);
  static void character3_face_anim(Sprite* face);
  static void character4_face_anim(Sprite* face);

  Node& host_;
  Sprite* receptionist_ = nullptr;
  Sprite* front_boy_ = nullptr;
  Sprite* back_boy_ = nullptr;
  Sprite* front_girl_ = nullptr;
};

}  // namespace tandoloop
