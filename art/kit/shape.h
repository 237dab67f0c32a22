// Shapes are recipes that append a path to a cairo context. They are values: build them once, fill, stroke, clip or
// shade them as often as needed. Combining two shapes with + gives an even-odd union, so an inner shape is a hole.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/geometry.h"

namespace art {

using Shape = std::function<void(cairo_t*)>;

Shape roundRect(Rect r, double radius = 0);
Shape ellipse(double cx, double cy, double rx, double ry = 0);  // ry 0: a circle
Shape ellipseIn(Rect r);
// A door or window top: straight sides and a half ellipse that rises `rise` above the straight part.
Shape arch(Rect r, double rise);
Shape polygon(std::vector<Point> points);
Shape segment(double x1, double y1, double x2, double y2);
// A path in SVG path data: M, L, H, V, C, S, Q, T, A and Z, upper case absolute and lower case relative.
Shape svgPath(std::string commands);
// The part of the ring between radii r1 < r2 about c from angle a1 to a2 (radians, clockwise on screen).
Shape ringSector(Point c, double r1, double r2, double a1, double a2);
Shape star(double cx, double cy, double outer, double inner, int points);
// A leaf of length `length` growing up from the origin.
Shape leaf(double length, double width);
Shape operator+(Shape a, Shape b);

}  // namespace art
