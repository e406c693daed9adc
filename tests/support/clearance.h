#pragma once

#include <set>

#include "support/headless_game.h"

namespace tandoloop::test {

// A picture that lies about the screen, and one that it must never cover: where both show, no opaque pixel of
// the one may lie over an opaque pixel of the other.
struct Clearance {
  std::string lying;
  std::string kept_clear;
  // A tool that a finger carries may pass over anything; one that lies by itself may not.
  bool also_while_touched = false;
};

// Looks at every tick of a game for as long as it lives, and notes the first place where each clearance is
// broken.
class ClearanceWatch {
 public:
  ClearanceWatch(HeadlessGame& game, std::vector<Clearance> clearances);
  ~ClearanceWatch();
  ClearanceWatch(const ClearanceWatch&) = delete;
  ClearanceWatch& operator=(const ClearanceWatch&) = delete;

  // "LYING over KEPT_CLEAR at (X, Y)", once for each broken clearance.
  const Names& breaches() const { return breaches_; }

 private:
  void look();

  HeadlessGame& game_;
  std::vector<Clearance> clearances_;
  std::function<void(const std::string&)> earlier_input_;
  std::function<void()> earlier_tick_;
  std::set<std::string> touching_;
  Names breaches_;
};

}  // namespace tandoloop::test
