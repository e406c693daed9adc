/*
 * Builds the curves from a few shapes: an "out" curve is the "in" shape turned round, as 1 - f(1 -
 * t), and an "in out" curve joins two halves at t = 0.5.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kOvershoot = 1.70158;

double back_in(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

}  // namespace

double linear(double t) { return t; }

double sine_in(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }

// At 1 the formula would still fall short by 2^-10, so the end is set outright.
double exponential_out(double t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }

double back_out(double t) { return 1 - back_in(1 - t, kOvershoot); }

double back_in_out(double t) {
  constexpr double kHalfOvershoot = kOvershoot * 1.525;
  return t < 0.5 ? back_in(2 * t, kHalfOvershoot) / 2 : 1 - back_in(2 - 2 * t, kHalfOvershoot) / 2;
}

// A fall and three ever smaller hops, each a parabola around the time of its peak.
double bounce_out(double t) {
  // For t = 0.5 this is 1.375, in the second piece: 0.75 + 0.125^2 = 0.765625.
  const double time = t * 2.75;
  const auto hop = [time](double peak_time, double peak) { return peak + std::pow(time - peak_time, 2); };
  if (time < 1) return hop(0, 0);
  if (time < 2) return hop(1.5, 0.75);
  if (time < 2.5) return hop(2.25, 0.9375);
  return hop(2.625, 0.984375);
}

double bounce_in_out(double t) {
  return t < 0.5 ? (1 - bounce_out(1 - 2 * t)) / 2 : (1 + bounce_out(2 * t - 1)) / 2;
}

}  // namespace engine
