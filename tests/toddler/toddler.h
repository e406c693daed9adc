#pragma once

#include <random>

#include "support/player.h"

namespace tandoloop::test {

// Up to three fingers that prod, rub and flick at whatever catches the eye, on a device that gets banner
// reports and is put away at any moment. The same seed does the same things.
class Toddler {
 public:
  // Whether the back key and the buttons that lead out of an operation are within reach.
  enum class Exits { kOutOfReach, kWithinReach };

  Toddler(HeadlessGame& game, unsigned seed, Exits exits, int fingers = 3);

  // One tick's worth of mischief.
  void fidget();
  // Lifts every finger and gives the device back.
  void let_go();

 private:
  struct Finger {
    Player player;
    bool down = false;
    Point goal;
    float pace = 0;
  };

  void fidget(Finger& finger);
  void press(Finger& finger);
  void aim(Finger& finger);
  void upset_the_device();
  void foreground();
  Point somewhere();
  Point on_some_picture();
  bool is_exit(Point at);

  bool one_in(unsigned many) { return random_() % many == 0; }
  float between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }

  HeadlessGame& game_;
  std::mt19937 random_;
  Exits exits_;
  std::vector<Finger> fingers_;
  // How many ticks a finger rests, on average. Some children are far busier than others.
  unsigned patience_;
};

}  // namespace tandoloop::test
