/*
 * Keeps one node's timers in two steps: count_down() adds the time and gives tickets, and fire()
 * looks each ticket up again, because a callback that ran in between may have removed its timer.
 */
#include "engine/timers.h"

#include <algorithm>

namespace engine {

void Timers::every(Seconds interval, const Callback& callback) {
  // A timer that is armed already takes the new interval, but keeps its elapsed time and whether
  // it repeats.
  arm(callback, interval, true).interval = interval;
}

void Timers::once(Seconds delay, const Callback& callback) { arm(callback, delay, false); }

void Timers::cancel(const Callback& callback) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.callback == callback; });
}

std::vector<Timers::Ticket> Timers::count_down(Seconds elapsed) {
  std::vector<Ticket> due;
  for (Timer& timer : timers_) {
    timer.elapsed += elapsed;
    if (timer.elapsed + kClockTolerance >= timer.interval) due.push_back(timer.ticket);
  }
  return due;
}

void Timers::fire(Ticket ticket) {
  const auto timer = std::ranges::find(timers_, ticket, &Timer::ticket);
  if (timer == timers_.end()) return;

  // The callback may arm and cancel timers, its own among them.
  const Callback callback = timer->callback;
  // Elapsed drops to 0 and not to the overshoot. The iterator isn't used after the call, which may
  // move the vector's contents.
  timer->elapsed = 0;
  if (!timer->repeats) timers_.erase(timer);
  callback();
}

Timers::Timer& Timers::arm(const Callback& callback, Seconds interval, bool repeats) {
  static Ticket last_ticket = 0;
  const auto armed = std::ranges::find(timers_, callback, &Timer::callback);
  if (armed != timers_.end()) return *armed;
  return timers_.emplace_back(Timer{callback, interval, repeats, ++last_ticket});
}

}  // namespace engine
