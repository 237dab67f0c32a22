/*
 * Paints the surfaces of different stuffs onto a canvas, layer over layer, so the order of the
 * calls decides what covers what. The shaped opaque materials pass their base colour to `shade`
 * with a callback that adds the texture, while glass, studs, plaster and varnish fill their layers
 * directly. Textures that need a direction or an extent take the shape's device bounds and map two
 * opposite corners back to user space. Random variation is drawn from the canvas's own generator
 * by reference, so adding or removing one draw changes the values that later drawing receives.
 */
#include "kit/materials.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/shadow.h"

namespace art {

using palette::kPlum;

// Works in grain coordinates, u along the lines and v across them, and swaps them into x and y
// only when a point is emitted. One knot is placed per call. Its Gaussian term pushes lines on
// either side up to 2 units away from it, fading over roughly 9 units along and 5 across.
void woodGrain(Canvas& cv, Rect box, Color c, Grain grain) {
  Rng& rng = cv.rng();
  bool down = grain == Grain::Along;
  double length = down ? box.h : box.w;
  double breadth = down ? box.w : box.h;
  double offset = rng.uniform(0, 99);
  double knotU = rng.uniform(0, length);
  double knotV = rng.uniform(0, breadth);
  // Starts and ends 2 units outside the box so that wandering lines leave no bare margin; the
  // overshoot is left to the caller's clip.
  for (double v = -2; v < breadth + 2; v += rng.uniform(.8, 2.4)) {
    bool darkLine = rng.uniform() < .7;
    Color line = darkLine ? darken(c, .6).alpha(rng.uniform(.06, .22)) : lighten(c, .5).alpha(rng.uniform(.08, .2));
    double width = rng.uniform(.25, .8);
    cv.stroke(
        [&](cairo_t* cr) {
          // The extra step carries each line to the far edge or past it: a length of 11 ends at u
          // = 12.5.
          for (double u = 0; u < length + 2.5; u += 2.5) {
            double dv = v - knotV;
            // Lines wander with noise and bend around the knot.
            double t = v + 2 * valueNoise(offset + u / 32, v / 9) +
                       (dv > 0 ? 2 : -2) * std::exp(-(u - knotU) * (u - knotU) / 90 - dv * dv / 30);
            // Cairo treats a line_to without a current point as a move_to, so the first point
            // needs no special case.
            cairo_line_to(cr, box.x + (down ? t : u), box.y + (down ? u : t));
          }
        },
        line, width);
  }
}

void wood(Canvas& cv, const Shape& s, Rect grainBox, Color c, Grain grain, double bevel) {
  shade(cv, s, c, {.bevel = bevel}, [&] { woodGrain(cv, grainBox, c, grain); });
}

// The gradient runs between opposite corners of the device bounds, so the bands follow the
// picture's diagonal and not the shape's own rotation.
void metal(Canvas& cv, const Shape& s, Color c, double bevel) {
  shade(cv, s, c, {.bevel = bevel, .gloss = .6}, [&] {
    Rect b = cv.deviceBounds(s);
    Point from = cv.toUser({b.x, b.y});
    Point to = cv.toUser({b.right(), b.bottom()});
    cv.fill(s, Paint::linear(from, to,
                             {{0, c},
                              {.25, lighten(c, .45)},
                              {.42, c},
                              {.6, darken(c, .25)},
                              {.78, lighten(c, .1)},
                              {1, darken(c, .3)}}));
  });
}

void brass(Canvas& cv, const Shape& s, double bevel) {
  metal(cv, s, palette::kBrass, bevel);
}

void brushedBrass(Canvas& cv, const Shape& s, double bevel) {
  const Color body = mix(palette::kBrass, Color::hex(0x8a6a3a), .42);
  shade(cv, s, body, {.bevel = bevel, .gloss = .35}, [&] {
    const Rect b = cv.deviceBounds(s);
    const Point from = cv.toUser({b.x, b.y}), to = cv.toUser({b.right(), b.bottom()});
    cv.fill(s, Paint::linear(from, to,
                             {{0, lighten(body, .12)},
                              {.3, lighten(body, .3)},
                              {.5, body},
                              {.75, darken(body, .18)},
                              {1, darken(body, .3)}}));
    Rng& rng = cv.rng();
    // Strokes start between 10% before the left corner and 60% across, so their ends are
    // staggered. Two in three are dark.
    for (int i = 0; i < 90; ++i) {
      const double v = rng.uniform(), x0 = from.x + (to.x - from.x) * rng.uniform(-.1, .6);
      const double y = from.y + (to.y - from.y) * v, len = (to.x - from.x) * rng.uniform(.2, .6);
      cv.stroke(segment(x0, y, x0 + len, y), (i % 3 ? kPlum : palette::kCream).alpha(rng.uniform(.05, .11)),
                rng.uniform(.4, 1));
    }
  });
  // Handling and polish darken the edges and leave the middle bright.
  innerShadow(cv, s, 0, std::max(2.0, bevel * 3), .35);
}

void stud(Canvas& cv, double x, double y, double r, Color c) {
  // The shadow falls down and to the right, opposite the highlight below, and must be painted
  // before the dome covers its middle.
  softShape(cv, ellipse(x + r * .25, y + r * .5, r * 1.05), kPlum.alpha(.5), r * .3);
  // With r = 10 the highlight sits 5.3 units off centre, so the far rim is 15.3 away and just
  // reaches the darkest stop at radius 15.
  cv.fill(ellipse(x, y, r),
          Paint::radial({x - r * .35, y - r * .4}, r * 1.5, {{0, lighten(c, .9)}, {.4, c}, {1, darken(c, .7)}}));
}

void screw(Canvas& cv, double x, double y, double r, double degrees, Color head, Color slot) {
  stud(cv, x, y, r, head);
  // Only the slot is turned; the stud is drawn outside the rotated frame, so its highlight and
  // shadow keep their direction.
  cv.at(x, y, degrees, 1, [&] { cv.stroke(segment(-r * .75, 0, r * .75, 0), slot, r * .35); });
}

void glass(Canvas& cv, const Shape& s, Color tint, const Fn& inside) {
  Rect b = cv.deviceBounds(s);
  Point top = cv.toUser({b.x, b.y});
  Point bottom = cv.toUser({b.right(), b.bottom()});
  cv.fill(s, Paint::linear(top, bottom, {{0, lighten(tint, .4).alpha(.55)}, {1, darken(tint, .3).alpha(.7)}}));
  // Painted over the tinted body but under the rim and sheen; an empty `inside` is skipped.
  if (inside) cv.clip(s, inside);
  cv.clip(s, [&] {
    // The clip hides the outer half of this stroke, leaving a pale rim 1 unit wide inside the
    // edge.
    cv.stroke(s, lighten(tint, .7).alpha(.5), 2);
    // Two sheens across the upper left.
    Point a = cv.toUser({b.x + b.w * .18, b.y});
    Point c = cv.toUser({b.x + b.w * .42, b.y});
    Point d = cv.toUser({b.x, b.y + b.h * .55});
    cv.fill(polygon({a, c, d}), lighten(tint, .95).alpha(.22));
  });
  cv.stroke(s, darken(tint, .8).alpha(.8), .5);
}

void fabric(Canvas& cv, const Shape& s, Color c, double bevel) {
  shade(cv, s, c, {.bevel = bevel}, [&] {
    Rect b = cv.deviceBounds(s);
    Point p0 = cv.toUser({b.x, b.y});
    Point p1 = cv.toUser({b.right(), b.bottom()});
    // Mapped corners can swap order when the canvas is turned or flipped, hence the min and max.
    // Thread spacing is in user units, so larger cloth gets more threads, not coarser ones.
    for (double y = std::min(p0.y, p1.y); y < std::max(p0.y, p1.y); y += 1.2)
      cv.stroke(segment(std::min(p0.x, p1.x), y, std::max(p0.x, p1.x), y), kPlum.alpha(.06), .45);
    for (double x = std::min(p0.x, p1.x); x < std::max(p0.x, p1.x); x += 1.6)
      cv.stroke(segment(x, std::min(p0.y, p1.y), x, std::max(p0.y, p1.y)), palette::kCream.alpha(.035), .4);
  });
}

void velvet(Canvas& cv, const Shape& s, Color c, double bevel) {
  shade(cv, s, c, {.bevel = bevel}, [&] {
    Rect b = cv.deviceBounds(s);
    Point p0 = cv.toUser({b.x, b.y});
    Point p1 = cv.toUser({b.right(), b.bottom()});
    // Normalised to a positive width and height, because the crush marks below scale their radii
    // from them.
    const Rect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
    cv.fill(roundRect(r), Paint::linear({r.x, r.y}, {r.right(), r.bottom()},
                                        {{0, lighten(c, .22).alpha(.35)}, {.45, c.alpha(0)}, {1, kPlum.alpha(.3)}}));
    Rng& rng = cv.rng();
    for (int i = 0; i < 5; i++) {
      const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
      const double w = r.w * rng.uniform(.08, .18), h = r.h * rng.uniform(.05, .12);
      softShape(cv, ellipse(x, y, w, h), (i % 2 ? lighten(c, .15) : darken(c, .18)).alpha(.35), std::max(w, h) * .5);
    }
  });
}

void marbledPaper(Canvas& cv, const Shape& s, Color c, Color vein) {
  paper(cv, s, c);
  Rect b = cv.deviceBounds(s);
  Point p0 = cv.toUser({b.x, b.y});
  Point p1 = cv.toUser({b.right(), b.bottom()});
  const Rect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
  cv.clip(s, [&] {
    Rng& rng = cv.rng();
    // Vein spacing follows the height but never drops below 4: a height of 160 gives 10, while 40
    // would give 2.5 and is raised to 4.
    const double step = std::max(4.0, r.h / 16);
    const double phase = rng.uniform(0, 6.3), wave = rng.uniform(.02, .035);
    for (double y0 = r.y - step; y0 < r.bottom() + step; y0 += step * rng.uniform(.7, 1.3)) {
      std::string d;
      for (double x = r.x - 4; x <= r.right() + 4; x += 4) {
        const double y = y0 + step * .8 * std::sin(x * wave + phase + y0 * .05) + step * .3 * std::sin(x * wave * 3.1);
        d += (d.empty() ? "M" : " L") + std::to_string(x) + " " + std::to_string(y);
      }
      // One draw picks both colour and opacity, so the rarer tones are also the stronger: k = .6
      // gives the darkened vein at alpha .35.
      const double k = rng.uniform();
      cv.stroke(svgPath(d), (k < .5 ? vein : k < .8 ? darken(vein, .25) : lighten(c, .2)).alpha(.2 + .25 * k),
                step * rng.uniform(.08, .3));
    }
  });
}

void paper(Canvas& cv, const Shape& s, Color c) {
  shade(cv, s, c, {.bevel = .5}, [&] {
    Rect b = cv.deviceBounds(s);
    Point p0 = cv.toUser({b.x, b.y});
    Point p1 = cv.toUser({b.right(), b.bottom()});
    Rng& rng = cv.rng();
    // The fibre count is fixed, so a larger sheet looks smoother.
    for (int i = 0; i < 120; i++) {
      double x = rng.uniform(p0.x, p1.x);
      double y = rng.uniform(p0.y, p1.y);
      double a = rng.uniform(0, M_PI);
      cv.stroke(segment(x, y, x + 2 * std::cos(a), y + 2 * std::sin(a)), darken(c, .4).alpha(.1), .3);
    }
  });
}

// Nothing here clips: a blot centred near the edge can reach up to 22 units beyond `r`, so a
// caller needing a crisp border must set its own clip.
void plaster(Canvas& cv, Rect r, Color c) {
  cv.fill(roundRect(r), c);
  Rng& rng = cv.rng();
  for (int i = 0; i < 60; i++) {
    double x = rng.uniform(r.x, r.right());
    double y = rng.uniform(r.y, r.bottom());
    double k = rng.uniform(6, 22);
    Color blot = rng.uniform() < .5 ? darken(c, .2).alpha(.08) : lighten(c, .3).alpha(.08);
    cv.fill(ellipse(x, y, k, k * .7), Paint::radial({x, y}, k, {{0, blot}, {1, blot.alpha(0)}}));
  }
}

void varnish(Canvas& cv, Rect r) {
  // The radius slightly exceeds half the diagonal: 300 by 400 gives 275 with corners at 250, so
  // they stop just short of the darkest stop.
  const double cx = r.centerX(), cy = r.centerY(), rad = std::hypot(r.w, r.h) * .55;
  cv.fill(roundRect(r), Paint::radial({cx, cy}, rad, {{0, Color::hex(0xf0c070, .08)},
                                                      {.7, Color::hex(0x8a5a20, .16)},
                                                      {1, palette::kPlum.alpha(.42)}}));
  Rng& rng = cv.rng();
  // Cracks follow the area, with 8 extra so that tiny pictures still get some: 300 by 400 gives
  // 674.
  const int cracks = static_cast<int>(r.w * r.h / 180) + 8;
  for (int i = 0; i < cracks; i++) {
    double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
    // Cracks grow with the width only above 200 units; at 400 they are 4 to 10 long.
    const double a = rng.uniform(0, M_PI), len = rng.uniform(2, 5) * std::max(1.0, r.w / 200);
    const double x2 = x + len * std::cos(a), y2 = y + len * std::sin(a);
    cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " L" + std::to_string(x2) + " " +
                      std::to_string(y2) + " L" + std::to_string(x2 + len * .6 * std::cos(a + 1.2)) + " " +
                      std::to_string(y2 + len * .6 * std::sin(a + 1.2))),
              palette::kPlum.alpha(.12), .35);
  }
  cv.fill(roundRect(r), Paint::linear({r.x, r.y}, {r.right(), r.bottom()},
                                      {{0, palette::kCream.alpha(.0)},
                                       {.22, palette::kCream.alpha(.16)},
                                       {.34, palette::kCream.alpha(.03)},
                                       {1, palette::kCream.alpha(0)}}));
}

}  // namespace art
