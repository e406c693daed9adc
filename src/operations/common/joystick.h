#pragma once

#include "app/design.h"

namespace tandoloop {

// The stick that steers the lens of a scan, in eight directions at one speed.
class Joystick {
 public:
  struct Setup {
    Point centre;
    std::string housing;
    float housing_scale = 1;
    // How the pad under the knob shows; 0 for not at all.
    float pad_scale = 0;
    // The radius in which the knob follows, as a share of half the pad picture's width.
    float reach = 1;
  };

  Joystick(Node& scene, const Setup& setup);

  // Takes hold of the knob if the finger is on it, and starts its hum.
  bool grab(Point finger);
  // Moves a held knob and sets the step. False, and nothing changes, when the finger is out of reach.
  bool steer(Point finger);
  // Centres the knob. If it was held, every sound effect stops.
  void release();

  // How far the lens is to move each frame.
  Point step() const { return step_; }
  bool steering() const { return step_ != Point{}; }

 private:
  Sprite* knob_;
  Point centre_;
  float radius_;
  Point step_;
  bool held_ = false;
};

// The ring that the joystick steers, and the dark mask around it with its window in the middle.
class Lens {
 public:
  Lens(Node& scene, const std::string& ring_picture, Point at);

  Rect box() const { return ring_->box(); }
  // Moves by the whole step, or not at all if that would take its centre out of the window.
  void move(Point step);
  void glide_to(Point place, Seconds time);

 private:
  Sprite* mask_;
  Sprite* ring_;
};

}  // namespace tandoloop
