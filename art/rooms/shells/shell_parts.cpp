/*
 * Paints coursed blocks and two garden views, one in summer and one under snow, straight onto a
 * Canvas. The views are built from back to front, so each nearer layer hides the lower edge of the
 * one behind it. The variation comes from the canvas's own generator, which is shared: adding or
 * dropping a draw here also changes what is drawn from it afterwards.
 */
#include "rooms/shells/shell_parts.h"

#include <cmath>

#include "kit/shading.h"

namespace art {

void masonry(Canvas& cv, Rect area, Color stone, Color mortar, double course, double length, double bevel) {
  Rng& rng = cv.rng();
  cv.fill(roundRect(area), mortar);
  int row = 0;
  // Rows and blocks overrun the bottom and right edges, so the caller has to clip. At a height of
  // 212 and a course of 14, the sixteenth row starts 210 down and ends 12 below the area. A course
  // or length of zero would loop forever.
  for (double y = area.y; y < area.bottom(); y += course, row++)
    for (double x = area.x - (row % 2 ? length / 2 : 0) - rng.uniform(0, length * .2); x < area.right();) {
      double w = length * rng.uniform(.75, 1.25);
      Color c = mix(stone, rng.uniform() < .5 ? lighten(stone, .12) : darken(stone, .14), rng.uniform());
      // The inset leaves .7 bare on each side, so the mortar filled first shows as a joint 1.4
      // wide.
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
    // The waves follow the absolute x, so openings side by side with equal y and height share one
    // skyline.
    for (double x = r.x; x <= r.right() + 2; x += 3) p.push_back({x, far - 5 * std::sin(x / 23) - 3 * std::sin(x / 7)});
    cv.fill(polygon(p), hills);
    cv.fill(roundRect({r.x, near, r.w, r.bottom() - near}),
            Paint::vertical({r.x, near, r.w, r.bottom() - near}, {{0, lighten(green, .2)}, {1, green}}));
    Rng& rng = cv.rng();
    // Crowns come after the lawn because they overlap it: one with s 10 reaches from 11 above
    // `near` to 5 below.
    for (double x = r.x - 6; x < r.right() + 6; x += rng.uniform(14, 26)) {
      double s = rng.uniform(7, 13);
      Color c = mix(green, darken(green, .25), rng.uniform());
      cv.fill(ellipse(x, near - s * .3, s, s * .8),
              Paint::radial({x - s * .3, near - s * .7}, s * 1.3, {{0, lighten(c, .25)}, {1, c}}));
    }
  });
}

}  // namespace art

namespace art {

void snowyOutdoors(Canvas& cv, Rect r) {
  cv.clip(roundRect(r), [&] {
    cv.fill(roundRect(r),
            Paint::vertical(r, {{0, Color::hex(0xa8bccc)}, {.5, Color::hex(0xd8dcd8)}, {1, Color::hex(0xf8dcb0)}}));
    const double far = r.y + r.h * .58, near = r.y + r.h * .74;
    // The low sun behind the far trees.
    cv.fill(ellipse(r.x + r.w * .7, far - r.h * .06, r.w * .5, r.h * .16), Color::hex(0xffe0a8).alpha(.45));
    Rng& rng = cv.rng();
    // Bare trees on the far side of the garden, their twigs a haze.
    for (double x = r.x + rng.uniform(2, 8); x < r.right(); x += rng.uniform(12, 22)) {
      const double h = r.h * rng.uniform(.18, .32);
      cv.stroke(segment(x, far, x, far - h), Color::hex(0x6a5a62), 1.1);
      for (int k = 0; k < 3; ++k) {
        const double y = far - h * (.4 + k * .2), s = (k % 2 ? 1 : -1) * h * .22;
        cv.stroke(segment(x, y, x + s, y - h * .18), Color::hex(0x6a5a62), .6);
      }
      cv.fill(ellipse(x, far - h * .75, h * .32, h * .3), Color::hex(0x8a7a82).alpha(.25));
    }
    // The hedge, dark under its cap of snow, and the lawn white to the sill.
    std::vector<Point> hedge{{r.right(), near + 2}, {r.x, near + 2}};
    for (double x = r.x; x <= r.right() + 2; x += 3) hedge.push_back({x, far + 2 - 2 * std::sin(x / 9) - 1.5 * std::sin(x / 4)});
    cv.fill(polygon(hedge), Color::hex(0x3e5a4a));
    std::vector<Point> cap{{r.right(), far + 5}, {r.x, far + 5}};
    // The same waves as the hedge's top, one unit higher, so the snow follows it; change both
    // together. The crest stays between far - 2.5 and far + 4.5, above the cap's flat base at far
    // + 5.
    for (double x = r.x; x <= r.right() + 2; x += 3) cap.push_back({x, far + 1 - 2 * std::sin(x / 9) - 1.5 * std::sin(x / 4)});
    cv.fill(polygon(cap), Color::hex(0xf4f0ea));
    // Covers the two units by which the hedge runs below `near`, leaving no seam.
    cv.fill(roundRect({r.x, near, r.w, r.bottom() - near}),
            Paint::vertical({r.x, near, r.w, r.bottom() - near}, {{0, Color::hex(0xf0ece6)}, {1, Color::hex(0xdce0e8)}}));
    for (int k = 0; k < 30; ++k)
      cv.fill(ellipse(r.x + rng.uniform() * r.w, r.y + rng.uniform() * r.h * .9, rng.uniform(.4, .9)),
              Color::hex(0xfffaf0).alpha(.8));
  });
}

}  // namespace art
