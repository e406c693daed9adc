#pragma once

#include <cmath>

#include "support/headless_game.h"

namespace tandoloop::test {

inline constexpr char kGear[] = "Vintrel_setting.png";
inline constexpr char kDoneButton[] = "Done_Button.png";

// The part of a tool that does the work: a pixel of its picture, counted from the top left corner.
struct WorkingEnd {
  std::string picture;
  Point pixel;
};

// One finger of a child who knows nothing but what is on the screen. Points are in window coordinates.
// Whatever looks for a picture does nothing, and gives false, when the picture isn't there.
class Player {
 public:
  explicit Player(HeadlessGame& game, Input::FingerId finger = 0) : game(game), id_(finger) {}

  // Single events; no time passes.
  void press(Point at);
  void move(Point to);
  void lift();
  void cancel();
  void press_back_key();
  Point finger() const { return at_; }
  Input::FingerId id() const { return id_; }

  // Press, one tick, lift.
  void tap(Point at);
  bool tap(const std::string& picture);
  // Presses in the middle of as much of the picture as is on the screen.
  bool grab(const std::string& picture);
  // Moves the finger in a straight line, `pace` units a tick.
  void slide(Point to, float pace = 12);

  // The middle of the foremost hint ring.
  std::optional<Point> ring();
  // Moves the finger so that the held tool's working end goes straight to `goal`. Stops there, or as soon
  // as the tool no longer follows, as after a hit. Fails the test if nothing is drawn at the working end.
  void bring(const WorkingEnd& end, Point goal);
  // Grabs a tray, brings the tool's working end to the ring that lights up, and lets go.
  bool use(const std::string& tray, const WorkingEnd& end);

  // Where a point of the running scene is in the window, which differs under a banner.
  Point in_window(Point design) const { return director().running_scene()->to_window()(design); }
  // Saves the next frame of a film strip; see HeadlessGame::snapshot.
  void snapshot(const std::string& label);

  HeadlessGame& game;
  // Told of every press, move and lift, with its pixel on the surface.
  std::function<void(const char* event, Point pixel)> on_touch;
  // Sees every press, move, lift and cancel before it is given, as it is meant, and gives false to hold it
  // back: a twist on how the child plays. The finger is where it was meant to go all the same.
  std::function<bool(const char* event, Point at)> intercept;

 private:
  void send(const char* event, void (Input::*handler)(Input::FingerId, Point), Point at);
  bool intercepted(const char* event, Point at);

  Input::FingerId id_;
  Point at_;
  bool intercepting_ = false;
  int snapshots_ = 0;
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace tandoloop::test
