// Timing curves. Each maps 0 to 0 and 1 to 1; the back curves overshoot in between.
#pragma once

namespace engine {

using Curve = double (*)(double progress);

double linear(double t);
double sine_in(double t);
double exponential_out(double t);
double back_out(double t);
double back_in_out(double t);
double bounce_out(double t);
double bounce_in_out(double t);

}  // namespace engine
