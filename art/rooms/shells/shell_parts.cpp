#include "rooms/shells/shell_parts.h"

#include <cmath>

#include "kit/shading.h"

namespace art {

void masonry(Canvas& cv, Rect area, Color stone, Color mortar, double course, double length, double bevel) {
  Rng& rng = cv.rng();
  cv.fill(roundRect(area), mortar);
  int row = 0;
  for (double y = area.y; y < area.bottom(); y += course, row++)
    for (double x = area.x - (row % 2 ? length / 2 : 0) - rng.uniform(0, length * .2); x < area.right();) {
      double w = length * rng.uniform(.75, 1.25);
      Color c = mix(stone, rng.uniform() < .5 ? lighten(stone, .12) : darken(stone, .14), rng.uniform());
      shade(cv, roundRect(Rect{x, y, w, course}.inset(.7), 1), c, {.bevel = bevel});
      x += w;
    }
}

void outdoors(Canvas& cv, Rect r, Color green) {
  cv.clip(roundRect(r), [&] {
    cv.fill(roundRect(r),
            Paint::vertical(r, {{0, Color::hex(0x8ccbe4)}, {.55, Color::hex(0xd6eee6)}, {1, Color::hex(0xfff2cc)}}));
    double far = r.y + r.h * .55, near = r.y + r.h * .72;
    Color hills = mix(green, Color::hex(0xb8d8d0), .55);
    std::vector<Point> p{{r.right(), r.bottom()}, {r.x, r.bottom()}};
    for (double x = r.x; x <= r.right() + 2; x += 3) p.push_back({x, far - 5 * std::sin(x / 23) - 3 * std::sin(x / 7)});
    cv.fill(polygon(p), hills);
    cv.fill(roundRect({r.x, near, r.w, r.bottom() - near}),
            Paint::vertical({r.x, near, r.w, r.bottom() - near}, {{0, lighten(green, .2)}, {1, green}}));
    Rng& rng = cv.rng();
    for (double x = r.x - 6; x < r.right() + 6; x += rng.uniform(14, 26)) {
      double s = rng.uniform(7, 13);
      Color c = mix(green, darken(green, .25), rng.uniform());
      cv.fill(ellipse(x, near - s * .3, s, s * .8),
              Paint::radial({x - s * .3, near - s * .7}, s * 1.3, {{0, lighten(c, .25)}, {1, c}}));
    }
  });
}

}  // namespace art
