// Points and rectangles in logical units (the screen is 480 x 320; pictures are painted at 2 pixels a unit).
#pragma once

#include "rooms/framework/layout.h"

namespace art {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  constexpr Rect() = default;
  constexpr Rect(double left, double top, double width, double height) : x(left), y(top), w(width), h(height) {}
  // A layout's tap rectangle (x1..x2 by y1..y2) converts as it is, so a prop is painted on the very rectangle that
  // the game tests.
  constexpr Rect(const room::Rect& r)
      : Rect(r.x1, r.y1, static_cast<double>(r.x2) - r.x1, static_cast<double>(r.y2) - r.y1) {}

  constexpr double right() const { return x + w; }
  constexpr double bottom() const { return y + h; }
  constexpr double centerX() const { return x + w / 2; }
  constexpr double centerY() const { return y + h / 2; }
  constexpr Point center() const { return {centerX(), centerY()}; }
  // Positive d shrinks the rectangle on every side, negative d grows it.
  constexpr Rect inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

// The game names tap rectangles as x1..x2 by y1..y2; this turns one into a Rect.
constexpr Rect spanRect(double x1, double x2, double y1, double y2) {
  return {x1, y1, x2 - x1, y2 - y1};
}

// Layout headers hold plain structs with x1, x2, y1, y2 members; any of them converts here, so a prop is painted on
// the very rectangle that the game tests.
template <class Spot>
constexpr Rect fromSpot(const Spot& s) {
  return spanRect(s.x1, s.x2, s.y1, s.y2);
}

}  // namespace art
