#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Sixtieths don't add up exactly, so a moment counts as reached this much early.
inline constexpr Seconds kClockTolerance = 1e-6;

// A member function bound to its object. Unlike a lambda it can be compared, so it can name a timer.
class Callback {
 public:
  template <class Object, class Base>
  Callback(Object* object, void (Base::*method)())
      : object_(static_cast<Base*>(object)),
        method_(std::bit_cast<MethodBits>(method)),
        call_([object, method] { (object->*method)(); }) {}

  void operator()() const { call_(); }
  bool operator==(const Callback& other) const {
    return object_ == other.object_ && method_ == other.method_;
  }

 private:
  using MethodBits = std::array<std::byte, sizeof(void (Callback::*)())>;

  const void* object_;
  MethodBits method_;
  std::function<void()> call_;
};

// The timers of one node, at most one for each callback.
class Timers {
 public:
  // Tickets rise in the order in which timers are armed, across all nodes.
  using Ticket = std::uint64_t;

  // Runs `callback` every `interval`. A timer that is armed already keeps its countdown.
  void every(Seconds interval, const Callback& callback);
  // Runs `callback` once after `delay`. A timer that is armed already keeps its time.
  void once(Seconds delay, const Callback& callback);
  // Does nothing for a callback that isn't armed.
  void cancel(const Callback& callback);

  // Counts down, and gives the tickets of the timers that have fallen due.
  std::vector<Ticket> count_down(Seconds elapsed);
  // Runs a timer that has fallen due, unless it was cancelled in the meantime.
  void fire(Ticket ticket);

 private:
  struct Timer {
    Callback callback;
    Seconds interval;
    bool repeats;
    Ticket ticket;
    Seconds elapsed = 0;
  };

  Timer& arm(const Callback& callback, Seconds interval, bool repeats);

  std::vector<Timer> timers_;
};

}  // namespace engine
