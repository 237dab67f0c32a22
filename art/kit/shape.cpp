/*
 * The builders capture their numbers by value and return recipes that append to the context's
 * current path when run, neither filling nor clearing it. Cairo stores path points already
 * transformed, so a recipe that scales the matrix can put it back at once: the curve stays, and a
 * later stroke keeps an even width. `svgPath` parses its text afresh on each run and hands
 * elliptical arcs to `arcTo`.
 */
#include "kit/shape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace art {

Shape roundRect(Rect r, double radius) {
  // The radius is held to half the shorter side, so the corner arcs never overlap: a 100 by 20 box
  // asked for radius 30 gets 10 and becomes a capsule.
  double k = std::min({radius, r.w / 2, r.h / 2});
  return [=](cairo_t* cr) {
    if (k <= 0) {
      cairo_rectangle(cr, r.x, r.y, r.w, r.h);
      return;
    }
    // Without a new sub-path, cairo_arc would draw a line from wherever the path last stopped.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.right() - k, r.y + k, k, -M_PI_2, 0);
    cairo_arc(cr, r.right() - k, r.bottom() - k, k, 0, M_PI_2);
    cairo_arc(cr, r.x + k, r.bottom() - k, k, M_PI_2, M_PI);
    cairo_arc(cr, r.x + k, r.y + k, k, M_PI, 3 * M_PI_2);
    cairo_close_path(cr);
  };
}

Shape ellipse(double cx, double cy, double rx, double ry) {
  return [=](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle stretched to size; `rx` must not be 0, since cairo rejects a matrix it cannot
    // invert.
    cairo_scale(cr, rx, ry > 0 ? ry : rx);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
  };
}

Shape ellipseIn(Rect r) {
  return ellipse(r.centerX(), r.centerY(), r.w / 2, r.h / 2);
}

Shape arch(Rect r, double rise) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, r.x, r.bottom());
    cairo_save(cr);
    cairo_translate(cr, r.centerX(), r.y + rise);
    cairo_scale(cr, r.w / 2, rise);
    // The arc begins at its left end, so cairo joins the bottom left corner to it and thereby
    // draws the left side.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, r.right(), r.bottom());
    cairo_close_path(cr);
  };
}

Shape polygon(std::vector<Point> points) {
  return [points = std::move(points)](cairo_t* cr) {
    cairo_new_sub_path(cr);
    // After cairo_new_sub_path there is no current point, so the first cairo_line_to acts as a
    // move.
    for (Point p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  };
}

Shape segment(double x1, double y1, double x2, double y2) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
  };
}

namespace {

// An SVG elliptical arc from `from` to `to`, through its centre form.
void arcTo(cairo_t* cr, Point from, double rx, double ry, double degrees, bool large, bool sweep, Point to) {
  rx = std::fabs(rx), ry = std::fabs(ry);
  if (rx == 0 || ry == 0 || (from.x == to.x && from.y == to.y)) {
    cairo_line_to(cr, to.x, to.y);
    return;
  }
  const double phi = degrees * M_PI / 180, c = std::cos(phi), s = std::sin(phi);
  const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
  const double grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  // For ends 20 apart and both radii 5, `grow` is 100 / 25 = 4, so the radii double to 10 and just
  // span the gap.
  if (grow > 1) rx *= std::sqrt(grow), ry *= std::sqrt(grow);  // radii too small to reach: scale them up
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Rounding can leave `num` slightly below zero when the radii only just reach; the clamp keeps
  // the root from becoming NaN.
  double k = std::sqrt(std::max(0.0, num / den));
  // Two centres fit the same ends and radii; the sign picks the one that agrees with both flags.
  if (large == sweep) k = -k;
  const double ex = k * rx * y1 / ry, ey = -k * ry * x1 / rx;
  const double centreX = c * ex - s * ey + (from.x + to.x) / 2, centreY = s * ex + c * ey + (from.y + to.y) / 2;
  const double a1 = std::atan2((y1 - ey) / ry, (x1 - ex) / rx);
  double a2 = std::atan2((-y1 - ey) / ry, (-x1 - ex) / rx);
  // atan2 answers within -pi..pi, so the end may need a whole turn to lie in the sweep's
  // direction: from 3 to -3 with `sweep` set becomes 3 to about 3.28.
  if (sweep && a2 < a1) a2 += 2 * M_PI;
  if (!sweep && a2 > a1) a2 -= 2 * M_PI;
  cairo_matrix_t keep;
  cairo_get_matrix(cr, &keep);
  cairo_translate(cr, centreX, centreY);
  cairo_rotate(cr, phi);
  cairo_scale(cr, rx, ry);
  if (sweep)
    cairo_arc(cr, 0, 0, 1, a1, a2);
  else
    cairo_arc_negative(cr, 0, 0, 1, a1, a2);
  cairo_set_matrix(cr, &keep);
}

}  // namespace

// Reads SVG path data: M L H V C S Q T A Z, absolute in upper case and relative in lower case, with the implicit
// repeats of the format (numbers after M are line points). Anything else stops the path where it stands.
Shape svgPath(std::string commands) {
  return [commands = std::move(commands)](cairo_t* cr) {
    const char* p = commands.c_str();
    char op = 0;
    double n[7];
    double cx = 0, cy = 0, startX = 0, startY = 0;  // the pen, and where its sub-path began
    double ctrlX = 0, ctrlY = 0;                     // the last control point, for S and T
    char last = 0;
    auto skip = [&] {
      while (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t') p++;
    };
    auto read = [&](int count) {
      for (int i = 0; i < count; i++) {
        skip();
        char* end = nullptr;
        n[i] = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
      }
      return true;
    };
    auto cubic = [&](double x1, double y1, double x2, double y2, double x, double y) {
      cairo_curve_to(cr, x1, y1, x2, y2, x, y);
      ctrlX = x2, ctrlY = y2, cx = x, cy = y;
    };
    auto quad = [&](double qx, double qy, double x, double y) {
      // Raises the quadratic to the cubic that cairo draws, with the same curve: from (0, 0) by
      // control (3, 3) to (6, 0), the cubic's controls are (2, 2) and (4, 2).
      cairo_curve_to(cr, (cx + 2 * qx) / 3, (cy + 2 * qy) / 3, (x + 2 * qx) / 3, (y + 2 * qy) / 3, x, y);
      ctrlX = qx, ctrlY = qy, cx = x, cy = y;
    };
    for (skip(); *p; skip()) {
      // Where a number stands instead of a letter, `op` keeps its value, which is how a command
      // repeats.
      if (std::isalpha(static_cast<unsigned char>(*p))) op = *p++;
      const bool rel = std::islower(static_cast<unsigned char>(op));
      // Taken before the pen moves, so every point of a relative command counts from where that
      // command began.
      const double ox = rel ? cx : 0, oy = rel ? cy : 0;
      const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(op)));
      if (up == 'Z') {
        cairo_close_path(cr);
        cx = startX, cy = startY, last = 'Z';
        continue;
      }
      const int counts[] = {2, 2, 1, 1, 6, 4, 4, 2, 7};
      const char* ops = "MLHVCSQTA";
      const char* at = std::strchr(ops, up);
      // The zero test must come before `counts` is indexed: strchr finds the terminator for 0,
      // which would read past the end of the table. `counts` and `ops` must keep the same order.
      if (up == 0 || at == nullptr || !read(counts[at - ops])) return;
      const bool smooth = (up == 'S' && (last == 'C' || last == 'S')) || (up == 'T' && (last == 'Q' || last == 'T'));
      // With the pen at x 10 and the last control at 8, the reflected control is 12; after a
      // command of another kind it is the pen itself.
      const double rx = smooth ? 2 * cx - ctrlX : cx, ry = smooth ? 2 * cy - ctrlY : cy;  // the reflected control
      switch (up) {
        case 'M':
          cx = startX = n[0] + ox, cy = startY = n[1] + oy;
          cairo_move_to(cr, cx, cy);
          op = rel ? 'l' : 'L';  // further pairs are lines
          break;
        case 'L':
          cx = n[0] + ox, cy = n[1] + oy;
          cairo_line_to(cr, cx, cy);
          break;
        case 'H':
          cx = n[0] + ox;
          cairo_line_to(cr, cx, cy);
          break;
        case 'V':
          cy = n[0] + oy;
          cairo_line_to(cr, cx, cy);
          break;
        case 'C':
          cubic(n[0] + ox, n[1] + oy, n[2] + ox, n[3] + oy, n[4] + ox, n[5] + oy);
          break;
        case 'S':
          cubic(rx, ry, n[0] + ox, n[1] + oy, n[2] + ox, n[3] + oy);
          break;
        case 'Q':
          quad(n[0] + ox, n[1] + oy, n[2] + ox, n[3] + oy);
          break;
        case 'T':
          quad(rx, ry, n[0] + ox, n[1] + oy);
          break;
        case 'A':
          arcTo(cr, {cx, cy}, n[0], n[1], n[2], n[3] != 0, n[4] != 0, {n[5] + ox, n[6] + oy});
          cx = n[5] + ox, cy = n[6] + oy;
          break;
      }
      last = up == 'M' ? 'L' : up;
    }
  };
}

Shape ringSector(Point c, double r1, double r2, double a1, double a2) {
  return [=](cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r2, a1, a2);
    // The inner arc runs backwards so that the outline goes round once; cairo adds the straight
    // edge at `a2` and the closing call the one at `a1`.
    cairo_arc_negative(cr, c.x, c.y, r1, a2, a1);
    cairo_close_path(cr);
  };
}

Shape star(double cx, double cy, double outer, double inner, int points) {
  std::vector<Point> p;
  for (int i = 0; i < 2 * points; i++) {
    double r = i % 2 ? inner : outer;
    // Corners alternate between the two radii, starting straight up: five points make ten corners,
    // 36 degrees apart.
    double t = i * M_PI / points;
    p.push_back({cx + r * std::sin(t), cy - r * std::cos(t)});
  }
  return polygon(p);
}

Shape leaf(double length, double width) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, 0, 0);
    // `width` places the control points, not the edge: a value of 10 gives a leaf about 13.5
    // across at its widest.
    cairo_curve_to(cr, width, -length * .12, width * .8, -length * .68, 0, -length);
    cairo_curve_to(cr, -width * .8, -length * .68, -width, -length * .12, 0, 0);
    cairo_close_path(cr);
  };
}

Shape operator+(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](cairo_t* cr) {
    a(cr);
    b(cr);
  };
}

}  // namespace art
