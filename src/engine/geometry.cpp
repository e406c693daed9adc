/*
 * Builds, combines and inverts affine maps, each held as two axis vectors and an origin.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::about(Point pivot, Scale scale, float degrees, Point position) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  const Point x_axis = Point{cosine, -sine} * scale.x;
  const Point y_axis = Point{sine, cosine} * scale.y;
  // With pivot (1, 0), 90 degrees and position (5, 5), x_axis is (0, -1) and the origin (5, 6), so
  // the pivot lands on (5, 5).
  return {x_axis, y_axis, position - x_axis * pivot.x - y_axis * pivot.y};
}

Rect Transform::operator()(const Rect& rect) const {
  const Point across = x_axis * rect.width;
  const Point up = y_axis * rect.height;
  const Point corner = (*this)(Point{rect.x, rect.y});
  // A side that points left or down moves the box's lower left corner by its negative part.
  return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

std::optional<Point> Transform::invert(Point p) const {
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  // Also turns down determinants too small to divide by accurately, infinite or NaN.
  if (!std::isnormal(determinant)) return std::nullopt;
  const Point offset = p - origin;
  return Point{(offset.x * y_axis.y - offset.y * y_axis.x) / determinant,
               (offset.y * x_axis.x - offset.x * x_axis.y) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
  const auto turn = [this](Point v) { return x_axis * v.x + y_axis * v.y; };
  // Axes are directions, so only the inner origin takes this map's own origin in.
  return {turn(inner.x_axis), turn(inner.y_axis), (*this)(inner.origin)};
}

}  // namespace engine
