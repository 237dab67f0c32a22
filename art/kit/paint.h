// What a shape is filled with: one colour or a linear or radial gradient.
#pragma once

#include <cairo.h>

#include <vector>

#include "kit/color.h"
#include "kit/geometry.h"

namespace art {

struct ColorStop {
  double offset;
  Color color;
};

class Paint {
 public:
  Paint(Color c) : stops_{{0, c}} {}  // NOLINT: a colour is a paint
  static Paint linear(Point from, Point to, std::vector<ColorStop> stops);
  static Paint radial(Point center, double radius, std::vector<ColorStop> stops);
  // A gradient from top to bottom of a rectangle, the commonest case.
  static Paint vertical(Rect r, std::vector<ColorStop> stops);

  void apply(cairo_t* cr) const;
  Color firstColor() const { return stops_.front().color; }

 private:
  enum class Kind { Solid, Linear, Radial };
  Paint() = default;
  Kind kind_ = Kind::Solid;
  Point from_{};
  Point to_{};  // for a radial paint, x holds the radius
  std::vector<ColorStop> stops_;
};

}  // namespace art
