// The actions that are made of other actions. Any inner action may call back into the game, which may stop
// the outer one; that is why each loop here asks whether it is still running.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions.h"
#include "engine/timers.h"

namespace engine {
namespace {

using Actions = std::vector<ActionPtr>;

bool reached(Seconds time, Seconds moment) { return time + kClockTolerance >= moment; }

Seconds total_duration(const Actions& actions) {
  Seconds total = 0;
  for (const ActionPtr& action : actions) total += action->duration();
  return total;
}

// Walks its steps in either direction, since an eased time may swing back; step_start_ is the sum
// of the durations before current_. With steps of 1 and 2 seconds, seek(1.5) finishes the first,
// starts the second and seeks it to 0.5.
class Sequence : public Action {
 public:
  explicit Sequence(Actions steps) : Action(total_duration(steps)), steps_(std::move(steps)) {}

  void seek(Seconds time) override {
    const bool was_running = running();
    while (current_ > 0 && !reached(time, step_start_)) step_back();
    while (current_ + 1 < steps_.size() && reached(time, step_start_ + step().duration())) {
      step().finish();
      // Only a stop during this call ends it; a sequence that wasn't running to begin with is
      // carried through.
      if (was_running && !running()) return;
      step_on();
    }
    const Seconds into_step = time - step_start_;
    // Rounding is snapped to the exact end, because a Retimed step looks for its end with ==.
    const bool at_its_end = std::abs(into_step - step().duration()) < kClockTolerance;
    step().seek(at_its_end ? step().duration() : into_step);
  }

 private:
  Action& step() { return *steps_[current_]; }

  void on_start() override {
    current_ = furthest_ = 0;
    step_start_ = 0;
    step().start(target());
  }

  // After a swing back, the step started last may lie beyond current_.
  void on_stop() override { steps_[furthest_]->stop(); }

  // A step starts only once in a run, however often an easing swings across it.
  void step_on() {
    step_start_ += step().duration();
    if (++current_ <= furthest_) return;
    furthest_ = current_;
    step().start(target());
  }

  void step_back() {
    step().seek(0);
    // Goes first, since it is the previous step's duration that leads back to that step's start.
    --current_;
    step_start_ -= step().duration();
  }

  Actions steps_;
  std::size_t current_ = 0;
  std::size_t furthest_ = 0;
  Seconds step_start_ = 0;
};

class Together : public Action {
 public:
  explicit Together(Actions parts)
      : Action((*std::ranges::max_element(parts, {}, &Action::duration))->duration()),
        parts_(std::move(parts)) {}

  void seek(Seconds time) override {
    const bool was_running = running();
    for (const ActionPtr& part : parts_) {
      if (was_running && !running()) return;
      // The longest parts take the time as it is, even beyond the end; a shorter one is finished
      // once, then left alone unless the time swings back.
      if (part->duration() == duration() || !reached(time, part->duration())) {
        part->seek(time);
      } else if (part->running()) {
        part->finish();
      }
    }
  }

 private:
  void on_start() override {
    for (const ActionPtr& part : parts_) part->start(target());
  }

  void on_stop() override {
    for (const ActionPtr& part : parts_) part->stop();
  }

  Actions parts_;
};

// An action that runs one other action on a clock of its own.
class Wrapper : public Action {
 protected:
  // Taken by reference, so that subclasses can read inner->duration() in the same call: nothing is
  // moved before all the arguments are evaluated.
  Wrapper(Seconds duration, ActionPtr&& inner) : Action(duration), inner_(std::move(inner)) {}

  void on_start() override { inner_->start(target()); }
  void on_stop() override { inner_->stop(); }

  ActionPtr inner_;
};

class Repeat : public Wrapper {
 public:
  Repeat(double times, ActionPtr inner)
      : Wrapper(times * inner->duration(), std::move(inner)), times_(times) {}

  void seek(Seconds time) override {
    const Seconds period = inner_->duration();
    // With 3 rounds of 2 seconds, time 4.5 ends two rounds here and seeks the third to 0.5.
    while (round_ + 1 < times_ && reached(time, (round_ + 1) * period)) {
      inner_->finish();
      if (!running()) return;
      ++round_;
      inner_->start(target());
    }
    // A round entered within the tolerance would begin below 0, and an eased time may swing back
    // before it; both are held at its start.
    inner_->seek(std::clamp(time - round_ * period, 0.0, period));
  }

 private:
  void on_start() override {
    round_ = 0;
    Wrapper::on_start();
  }

  // A double, so that forever() can pass infinity, which round_ + 1 never reaches.
  double times_;
  double round_ = 0;
};

class Retimed : public Wrapper {
 public:
  Retimed(double speed, Curve curve, ActionPtr inner)
      : Wrapper(inner->duration() / speed, std::move(inner)), curve_(curve) {}

  void seek(Seconds time) override {
    // The end bypasses the curve, which gives the inner action its exact duration and keeps a
    // duration of 0 from making 0 / 0 at time 0.
    inner_->seek(inner_->duration() * (time == duration() ? 1 : curve_(time / duration())));
  }

 private:
  Curve curve_;
};

}  // namespace

ActionPtr sequence(Actions steps) { return std::make_unique<Sequence>(std::move(steps)); }

ActionPtr together(Actions parts) { return std::make_unique<Together>(std::move(parts)); }

ActionPtr repeat(int times, ActionPtr action) { return std::make_unique<Repeat>(times, std::move(action)); }

ActionPtr forever(ActionPtr action) {
  return std::make_unique<Repeat>(std::numeric_limits<double>::infinity(), std::move(action));
}

ActionPtr ease(Curve curve, ActionPtr action) {
  return std::make_unique<Retimed>(1, curve, std::move(action));
}

ActionPtr at_speed(double speed, ActionPtr action) {
  return std::make_unique<Retimed>(speed, linear, std::move(action));
}

}  // namespace engine
