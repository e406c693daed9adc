// Plane geometry. y is up, angles are in degrees, and a positive angle turns clockwise.
#pragma once

#include <optional>

namespace engine {

using Seconds = double;

struct Point {
  float x = 0;
  float y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Point centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

// A stretch along both axes. A single number stands for the same stretch along each.
struct Scale {
  float x = 1;
  float y = 1;

  constexpr Scale() = default;
  constexpr Scale(float both) : x(both), y(both) {}
  constexpr Scale(float horizontal, float vertical) : x(horizontal), y(vertical) {}
  friend constexpr bool operator==(Scale, Scale) = default;
};

// An upright rectangle, given by its lower left corner. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Point p) const { return x <= p.x && p.x <= right() && y <= p.y && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An affine map from one coordinate system into another.
struct Transform {
  Point x_axis{1, 0};
  Point y_axis{0, 1};
  Point origin;

  // Scales and turns about `pivot`, and puts the pivot on `position`.
  static Transform about(Point pivot, Scale scale, float degrees, Point position);

  constexpr Point operator()(Point p) const { return origin + x_axis * p.x + y_axis * p.y; }
  // The upright box around the mapped rectangle.
  Rect operator()(const Rect& rect) const;
  // The point that maps to `p`; there is none under a scale of zero.
  std::optional<Point> invert(Point p) const;
  // The map that applies `inner` first, then this one.
  Transform operator*(const Transform& inner) const;
};

}  // namespace engine
