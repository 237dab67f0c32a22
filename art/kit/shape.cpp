#include "kit/shape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace art {

Shape roundRect(Rect r, double radius) {
  double k = std::min({radius, r.w / 2, r.h / 2});
  return [=](cairo_t* cr) {
    if (k <= 0) {
      cairo_rectangle(cr, r.x, r.y, r.w, r.h);
      return;
    }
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
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, r.right(), r.bottom());
    cairo_close_path(cr);
  };
}

Shape polygon(std::vector<Point> points) {
  return [points = std::move(points)](cairo_t* cr) {
    cairo_new_sub_path(cr);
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

Shape svgPath(std::string commands) {
  return [commands = std::move(commands)](cairo_t* cr) {
    const char* p = commands.c_str();
    char op = 0;
    double n[6];
    auto read = [&](int count) {
      for (int i = 0; i < count; i++) {
        char* end = nullptr;
        n[i] = std::strtod(p, &end);
        p = end;
      }
    };
    while (*p) {
      if (*p == ' ' || *p == ',') {
        p++;
        continue;
      }
      if (std::isalpha(static_cast<unsigned char>(*p))) op = *p++;
      switch (op) {
        case 'Z':
          cairo_close_path(cr);
          break;
        case 'M':
          read(2);
          cairo_move_to(cr, n[0], n[1]);
          break;
        case 'L':
          read(2);
          cairo_line_to(cr, n[0], n[1]);
          break;
        case 'C':
          read(6);
          cairo_curve_to(cr, n[0], n[1], n[2], n[3], n[4], n[5]);
          break;
        case 'Q': {
          read(4);
          double x = 0, y = 0;
          cairo_get_current_point(cr, &x, &y);
          cairo_curve_to(cr, (x + 2 * n[0]) / 3, (y + 2 * n[1]) / 3, (n[2] + 2 * n[0]) / 3, (n[3] + 2 * n[1]) / 3, n[2],
                         n[3]);
          break;
        }
        default:
          p++;  // an unknown letter or stray character: skip it rather than loop forever
      }
    }
  };
}

Shape ringSector(Point c, double r1, double r2, double a1, double a2) {
  return [=](cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r2, a1, a2);
    cairo_arc_negative(cr, c.x, c.y, r1, a2, a1);
    cairo_close_path(cr);
  };
}

Shape star(double cx, double cy, double outer, double inner, int points) {
  std::vector<Point> p;
  for (int i = 0; i < 2 * points; i++) {
    double r = i % 2 ? inner : outer;
    double t = i * M_PI / points;
    p.push_back({cx + r * std::sin(t), cy - r * std::cos(t)});
  }
  return polygon(p);
}

Shape leaf(double length, double width) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, 0, 0);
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
