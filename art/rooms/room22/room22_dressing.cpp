// Room 22's dressing, in wall units: what fills a child's room round the puzzle's props. Each piece is drawn once
// in the room, none in rows of alike things, and none carries a digit, a plate, a clock face or the console's
// circle, triangle and square with pips.
#include <cmath>
#include <cstdio>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "rooms/room22/room22.h"
#include "rooms/shells/shells.h"

namespace art::room22 {

using namespace palette;

namespace {

const Theme& t = kBedroomTheme;

// "x y " for an SVG path.
std::string xy(double x, double y) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f %.2f ", x, y);
  return buf;
}

// The cloths the room's bunting, toys and cushions are cut from: gingham blue, rose, sage, cream, heather.
constexpr Color kCloths[] = {Color::hex(0x8eaccc), Color::hex(0xd88a84), Color::hex(0x8fb088), Color::hex(0xf0e2c6),
                             Color::hex(0xa890b4), Color::hex(0xe0a868)};

}  // namespace

// Cloth bunting on a sagging string between a and b: swallow-tailed pennants of seeded widths, drops and cloths,
// some sprigged, some striped, hung unevenly so that they read as a garland and never as a row to count.
void bunting(Canvas& cv, Point a, Point b, double sag, int seed) {
  Rng rng(static_cast<uint32_t>(seed));
  const Point mid{(a.x + b.x) / 2, std::max(a.y, b.y) + sag};
  auto at = [&](double s) {
    const double u = 1 - s;
    return Point{u * u * a.x + 2 * u * s * mid.x + s * s * b.x, u * u * a.y + 2 * u * s * mid.y + s * s * b.y};
  };
  double s = .03;
  int last = -1;
  while (s < .97) {
    const Point p = at(s);
    const double w = rng.uniform(12, 17), drop = rng.uniform(17, 23);
    const Point q = at(std::min(1.0, s + w / std::hypot(b.x - a.x, b.y - a.y)));
    const double tilt = std::atan2(q.y - p.y, q.x - p.x) * 180 / M_PI + rng.uniform(-6, 6);
    int k = rng.below(6);
    if (k == last) k = (k + 1) % 6;
    last = k;
    const Color cloth = kCloths[k];
    const int pattern = rng.below(3);
    cv.at(p.x, p.y, tilt, 1, [&] {
      const Shape flag = polygon({{0, 0}, {w, 0}, {w, drop}, {w / 2, drop - 6}, {0, drop}});
      castShadow(cv, 1.2, 2, 2, .35, [&] { fabric(cv, flag, cloth, .8); });
      cv.clip(flag, [&] {
        if (pattern == 0) {
          for (double y = 2; y < drop; y += 3.4) cv.fill(roundRect({0, y, w, 1.3}), darken(cloth, .22).alpha(.45));
        } else if (pattern == 1) {
          for (double y = 2.5; y < drop - 2; y += 4)
            for (double x = 2 + std::fmod(y, 3); x < w - 1; x += 3.6) cv.fill(ellipse(x, y, .55), kCream.alpha(.7));
        }
      });
      cv.fill(roundRect({-.5, -.6, w + 1, 1.6}, .6), darken(cloth, .3));
    });
    s += (w + rng.uniform(4, 12)) / std::hypot(b.x - a.x, b.y - a.y);
  }
  cv.stroke(svgPath("M" + xy(a.x, a.y) + "Q" + xy(mid.x * 2 - (a.x + b.x) / 2, mid.y * 2 - (a.y + b.y) / 2) +
                    xy(b.x, b.y)),
            Color::hex(0xf0e6d2), .8);
  for (Point p : {a, b}) cv.fill(ellipse(p.x, p.y, 1.4), kBrass);
}

// A cork pinboard in a pale pine frame and a child's crayon drawings pinned to it, each crooked in its own way: a
// house with smoke, a cat, a rainbow over a hill, a flower, a postcard of the sea and a ribbon rosette.
void pinboard(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .4, [&] { wood(cv, roundRect(r, 2), r, Color::hex(0xe0c49a), Grain::Across, 1); });
  const Rect cork = r.inset(4);
  shade(cv, roundRect(cork, 1), Color::hex(0xb07e52), {.bevel = -.8});
  cv.clip(roundRect(cork, 1), [&] {
    Rng rng(2207);
    for (int i = 0; i < 220; i++)
      cv.fill(ellipse(cork.x + rng.uniform(0, cork.w), cork.y + rng.uniform(0, cork.h), rng.uniform(.3, .8)),
              (i % 2 ? darken(Color::hex(0xb07e52), .25) : lighten(Color::hex(0xb07e52), .2)).alpha(.6));
  });
  const Color ink = Color::hex(0x3a3a6a);
  // Each sheet: its place, size, tilt, paper and what is drawn on it.
  auto sheet = [&](double x, double y, double w, double h, double tilt, Color paperColor, Color pin, auto&& draw) {
    cv.at(x, y, tilt, 1, [&] {
      castShadow(cv, 1, 1.6, 1.6, .4, [&] { paper(cv, roundRect({-w / 2, 0, w, h}, .4), paperColor); });
      cv.clip(roundRect({-w / 2, 0, w, h}, .4), [&] { draw(w, h); });
      shade(cv, ellipse(0, 2, 1.5), pin, {.bevel = .4, .gloss = .7});
    });
  };
  // A house with a smoking chimney on green grass.
  sheet(cork.x + 15, cork.y + 3, 24, 20, -6, Color::hex(0xf8f0dc), Color::hex(0xd84a3a), [&](double w, double h) {
    cv.fill(roundRect({-w / 2 + 1, h - 5, w - 2, 4}), Color::hex(0x6aa858, .8));
    cv.fill(roundRect({-6, h - 13, 12, 8}), Color::hex(0xe0785a, .85));
    cv.fill(polygon({{-8, h - 13}, {0, h - 19}, {8, h - 13}}), Color::hex(0x8a5a9a, .85));
    cv.fill(roundRect({-1.5, h - 9, 3, 4}), ink.alpha(.7));
    cv.stroke(svgPath("M" + xy(4, h - 17) + "q2 -3 0 -5 q-2 -2 1 -4"), Color::hex(0x8a8a9a), .6);
  });
  // A cat, all whiskers.
  sheet(cork.x + 40, cork.y + 9, 20, 22, 5, Color::hex(0xeef2f4), Color::hex(0x3e7ab8), [&](double, double h) {
    const Color fur = Color::hex(0xe08a3a, .9);
    cv.fill(ellipse(0, h - 7, 6, 5), fur);
    cv.fill(ellipse(0, h - 14, 4.6, 4), fur);
    cv.fill(polygon({{-4.4, h - 16}, {-3.4, h - 20.5}, {-1.2, h - 17.6}}), fur);
    cv.fill(polygon({{4.4, h - 16}, {3.4, h - 20.5}, {1.2, h - 17.6}}), fur);
    for (double dy : {-.6, .6}) {
      cv.stroke(segment(-2, h - 13.4, -7, h - 13.4 + dy * 2), ink.alpha(.6), .35);
      cv.stroke(segment(2, h - 13.4, 7, h - 13.4 + dy * 2), ink.alpha(.6), .35);
    }
    cv.stroke(svgPath("M" + xy(5, h - 4) + "q5 -1 4 -7"), fur, 1.1);
  });
  // A rainbow over a hill, the widest sheet, overlapping the cat's corner.
  sheet(cork.x + 22, cork.y + 27, 30, 19, 3, Color::hex(0xfaf2e0), Color::hex(0xe8b830), [&](double w, double h) {
    cv.fill(ellipse(0, h + 4, w * .48, 9), Color::hex(0x78b064, .85));
    const Color bands[] = {Color::hex(0xd85a4a), Color::hex(0xe8a040), Color::hex(0x6aa0d0)};
    double rad = 11;
    for (const Color& c : bands) {
      cv.stroke(svgPath("M" + xy(-rad, h - 3) + "A" + xy(rad, rad) + "0 0 1 " + xy(rad, h - 3)), c.alpha(.85), 1.6);
      rad -= 1.8;
    }
  });
  // A tall flower in a scribbled pot.
  sheet(cork.right() - 16, cork.y + 4, 17, 28, -4, Color::hex(0xf4ead0), Color::hex(0x5aa05a), [&](double, double h) {
    cv.stroke(segment(0, h - 7, .5, 9), Color::hex(0x4a8a44), .9);
    cv.fill(leaf(6, 2.4), Color::hex(0x5aa050));
    for (int i = 0; i < 6; i++) {
      const double a = i * 60 * M_PI / 180;
      cv.fill(ellipse(std::cos(a) * 3, 8 + std::sin(a) * 3, 2.2, 2.2), Color::hex(0xd86a8a, .9));
    }
    cv.fill(ellipse(0, 8, 1.8), Color::hex(0xf0c040));
    cv.fill(polygon({{-4, h - 7}, {4, h - 7}, {3, h - 2}, {-3, h - 2}}), Color::hex(0xc07050, .85));
  });
  // A postcard of the sea, held by a strip of tape rather than a pin.
  cv.at(cork.right() - 28, cork.bottom() - 14, 8, 1, [&] {
    castShadow(cv, 1, 1.6, 1.6, .4, [&] {
      cv.fill(roundRect({-10, 0, 20, 13}, .4), Paint::vertical({-10, 0, 20, 13}, {{0, Color::hex(0xa8d0e8)},
                                                                                 {.55, Color::hex(0xd8ecf0)},
                                                                                 {.56, Color::hex(0x4a8ab8)},
                                                                                 {1, Color::hex(0x3a6a98)}}));
    });
    cv.stroke(roundRect({-10, 0, 20, 13}, .4), kCream, .8);
    cv.fill(roundRect({-3, -1.6, 6, 3}, .3), Color::hex(0xf4ecd4, .75));
  });
  // A ribbon rosette from a sports day.
  const Point ro{cork.x + 7, cork.bottom() - 12};
  cv.fill(polygon({{ro.x - 2, ro.y + 2}, {ro.x - 4, ro.y + 11}, {ro.x - 1.6, ro.y + 9.6}, {ro.x, ro.y + 12}, {ro.x + .6, ro.y + 2}}),
          Color::hex(0x3e6ab0));
  cv.fill(polygon({{ro.x + .6, ro.y + 2}, {ro.x + 2, ro.y + 12}, {ro.x + 3.4, ro.y + 10}, {ro.x + 5, ro.y + 11.4}, {ro.x + 2.6, ro.y + 1}}),
          Color::hex(0x3e6ab0));
  shade(cv, star(ro.x, ro.y, 5, 3.6, 12), Color::hex(0x5a86c8), {.bevel = .5});
  shade(cv, ellipse(ro.x, ro.y, 2.4), Color::hex(0xf0e2c0), {.bevel = .4});
}

// A painted wooden toy box on the boards, its lid thrown back against the dado on two strap hinges, toys heaped
// in it over the rim: a rabbit's ears, a wooden sword's hilt, a ball and a drum. Its front is three planks in a
// painted frame, iron corner brackets at its ends.
void toyBox(Canvas& cv, Rect r) {
  const Color paint = Color::hex(0x6a9a8a), trim = Color::hex(0xf0e2c4), iron = Color::hex(0x4a4650);
  const double rim = r.y + 8, back = rim - 6;
  floorShadow(cv, r.centerX() + 4, r.bottom(), r.w * .9, 8, 250, .28);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .56, 5);
  // The lid, open and leaning back on the dado: its inside towards us in the plain boards, a batten across it.
  const Shape lid = polygon({{r.x + 2, back}, {r.right() - 2, back}, {r.right() - 5, back - 24}, {r.x + 5, back - 24}});
  castShadow(cv, 2, -2, 4, .35, [&] { wood(cv, lid, r, darken(paint, .12), Grain::Across, .9); });
  cv.fill(polygon({{r.x + 8, back - 3}, {r.right() - 8, back - 3}, {r.right() - 10, back - 21}, {r.x + 10, back - 21}}),
          lighten(Color::hex(0xc8a87a), .05).alpha(.55));
  cv.fill(polygon({{r.x + 8, back - 12}, {r.right() - 8, back - 12}, {r.right() - 8, back - 9}, {r.x + 8, back - 9}}),
          darken(paint, .3).alpha(.5));
  // The box's top: the inside in shadow, the back and end boards' edges lit where they rise to the rim.
  cv.fill(polygon({{r.x + 2, back}, {r.right() - 2, back}, {r.right(), rim}, {r.x, rim}}), darken(paint, .55));
  cv.fill(polygon({{r.x + 3, back + .6}, {r.right() - 3, back + .6}, {r.right() - 4, back + 3}, {r.x + 4, back + 3}}),
          darken(paint, .7).alpha(.6));
  cv.stroke(segment(r.x + 2, back, r.right() - 2, back), lighten(paint, .3), 1.2);
  for (double k : {0.0, 1.0}) {
    const double x0 = k ? r.right() - 2 : r.x + 2, x1 = k ? r.right() : r.x;
    cv.stroke(segment(x0, back, x1, rim), lighten(paint, k ? .05 : .3), 1.6);
  }
  // The two strap hinges over the back edge, from the box onto the lid.
  for (double x : {r.x + 12, r.right() - 12}) {
    shade(cv, roundRect({x - 2.4, back - 8, 4.8, 9}, 1), iron, {.bevel = .5});
    stud(cv, x, back - 5.6, .8, Color::hex(0x8a8490));
  }
  // The toys, heaped in the box behind its front.
  castShadow(cv, 1, 2, 2, .4, [&] {
    // A knitted rabbit's head and ears.
    const Color wool = Color::hex(0xe8dccc);
    for (double dx : {-3.0, 3.0}) shade(cv, roundRect({r.x + 18 + dx - 2.4, rim - 22, 4.8, 14}, 2.4), wool, {.bevel = .6});
    shade(cv, ellipse(r.x + 18, rim - 5, 8, 7), wool, {.bevel = .8});
    // A wooden sword, leaning.
    cv.at(r.right() - 18, rim - 2, 18, 1, [&] {
      wood(cv, roundRect({-2, -30, 4, 30}, 1.5), {-2, -30, 4, 30}, Color::hex(0xd8b888), Grain::Along, .6);
      shade(cv, roundRect({-7, -4, 14, 3.4}, 1.2), Color::hex(0x9a5a3a), {.bevel = .5});
    });
    // A striped ball and the rim of a toy drum.
    shade(cv, ellipse(r.x + r.w * .5, rim - 4, 8), Color::hex(0xe8a040), {.bevel = .8, .gloss = .6});
    cv.clip(ellipse(r.x + r.w * .5, rim - 4, 8), [&] {
      cv.fill(roundRect({r.x + r.w * .5 - 9, rim - 6, 18, 3.4}), kCream.alpha(.8));
    });
    shade(cv, roundRect({r.right() - 34, rim - 7, 16, 9}, 2), Color::hex(0xc8503e), {.bevel = .6});
    shade(cv, ellipse(r.right() - 26, rim - 7, 8, 2), Color::hex(0xf2e6cc), {.bevel = .3});
  });
  // The front: planks laid across in a painted frame, shading down to the boards, the corner brackets over it.
  const Rect front{r.x, rim, r.w, r.bottom() - rim};
  castShadow(cv, 3, 3, 5, .45, [&] { wood(cv, roundRect(front, 2), r, paint, Grain::Across, 1.2); });
  cv.clip(roundRect(front, 2), [&] {
    for (int k = 1; k < 3; ++k) {
      const double y = rim + front.h * k / 3;
      cv.stroke(segment(r.x, y, r.right(), y), darken(paint, .4).alpha(.7), .8);
      cv.stroke(segment(r.x, y + .9, r.right(), y + .9), lighten(paint, .25).alpha(.4), .5);
    }
    cv.fill(roundRect(front), Paint::vertical(front, {{0, kHighlight.alpha(.12)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.28)}}));
  });
  cv.stroke(roundRect(front.inset(4), 1.5), trim.alpha(.85), 1.6);
  cv.stroke(roundRect(front.inset(5.2), 1.2), darken(paint, .35).alpha(.5), .6);
  cv.stroke(segment(r.x + 1, rim + .6, r.right() - 1, rim + .6), lighten(paint, .35), 1);
  for (double k : {0.0, 1.0}) {
    for (double y : {rim, r.bottom() - 7}) {
      const double x = k ? r.right() - 7 : r.x;
      shade(cv, roundRect({x, y, 7, 7}, 1), iron, {.bevel = .5});
      stud(cv, x + 3.5, y + 3.5, .9, Color::hex(0x8a8490));
    }
  }
}

// A giraffe height chart hung beside the door: a cream canvas strip on a dowel, the giraffe's neck rising up it,
// with no marks to read.
void heightChart(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .4, [&] { fabric(cv, roundRect(r, 1), Color::hex(0xf4e8cc), .8); });
  tube(cv, segment(r.x - 3, r.y + 1, r.right() + 3, r.y + 1), Color::hex(0xc49868), 2.4);
  cv.stroke(svgPath("M" + xy(r.x + 2, r.y) + "L" + xy(r.centerX(), r.y - 10) + "L" + xy(r.right() - 2, r.y)),
            Color::hex(0x8a6a4a), .6);
  cv.fill(ellipse(r.centerX(), r.y - 10, 1.4), kBrass);
  const Color coat = Color::hex(0xe8b050);
  const Color patch = Color::hex(0xa8683a);
  cv.clip(roundRect(r, 1), [&] {
    // Grass at the foot, the body, the long neck and the head near the top.
    cv.fill(roundRect({r.x, r.bottom() - 8, r.w, 8}), Color::hex(0x8ab070));
    const double nx = r.centerX() + 2;
    const Shape neck = svgPath("M" + xy(nx - 4, r.bottom() - 26) + "L" + xy(nx - 3, r.y + 20) + "L" + xy(nx + 3, r.y + 20) +
                               "L" + xy(nx + 5, r.bottom() - 26) + "Z");
    const Shape body = ellipse(nx - 1, r.bottom() - 22, r.w * .38, 8);
    const Shape head = ellipse(nx + 2, r.y + 17, 6, 4);
    shade(cv, neck + body + head, coat, {.bevel = .6});
    for (double dx : {-6.0, 4.0}) cv.fill(roundRect({nx - 1 + dx, r.bottom() - 16, 2.6, 9}, 1), coat);
    Rng rng(2211);
    for (double y = r.y + 26; y < r.bottom() - 28; y += rng.uniform(7, 11))
      cv.fill(ellipse(nx + rng.uniform(-1.4, 1.4), y, rng.uniform(1.6, 2.4), rng.uniform(1.6, 2.8)), patch.alpha(.8));
    for (int i = 0; i < 5; i++)
      cv.fill(ellipse(nx - 1 + rng.uniform(-r.w * .3, r.w * .3), r.bottom() - 22 + rng.uniform(-4, 4), 1.8, 1.5),
              patch.alpha(.8));
    for (double dx : {-1.6, 2.2}) cv.stroke(segment(nx + dx, r.y + 13, nx + dx, r.y + 9), patch, .9);
    cv.fill(ellipse(nx + 4, r.y + 16, .9), kPlum);
  });
  cv.stroke(roundRect(r.inset(1.6), 1), Color::hex(0xd88a84, .7), .8);
}

// A mobile hung from the ceiling: a crossed pair of willow twigs on a thread, and from them a paper moon, a cloud,
// a bird and a little star, each on its own length of thread and turned its own way.
void mobile(Canvas& cv, Point hook, double span) {
  const double barY = hook.y + 34;
  cv.stroke(segment(hook.x, hook.y, hook.x, barY), Color::hex(0xe8e0d0), .6);
  tube(cv, segment(hook.x - span / 2, barY + 2, hook.x + span / 2, barY - 2), Color::hex(0xa8885a), 1.2);
  tube(cv, segment(hook.x - span * .2, barY - 1, hook.x + span * .22, barY + 1.6), Color::hex(0x98784c), 1);
  struct Charm {
    double dx, drop, tilt;
    int kind;
  };
  const Charm charms[] = {{-span / 2 + 2, 14, -10, 0}, {-span * .18, 26, 6, 1}, {span * .22, 18, -4, 2},
                          {span / 2 - 2, 9, 12, 3}};
  for (const Charm& c : charms) {
    const double x = hook.x + c.dx, y0 = barY + 2 - 4 * c.dx / span, y = y0 + c.drop;
    cv.stroke(segment(x, y0, x, y), Color::hex(0xe8e0d0), .5);
    cv.at(x, y, c.tilt, 1, [&] {
      castShadow(cv, 1.5, 3, 3, .35, [&] {
        if (c.kind == 0) {  // a crescent moon
          shade(cv, svgPath("M0 0 A8 8 0 1 0 7 11 A6.5 6.5 0 1 1 0 0 Z"), Color::hex(0xf4dc9a), {.bevel = .6});
        } else if (c.kind == 1) {  // a cloud
          shade(cv, ellipse(0, 5, 7, 4) + ellipse(-5, 7, 4.4, 3) + ellipse(5.4, 7, 4.6, 3), Color::hex(0xf4f0ea),
                {.bevel = .6});
        } else if (c.kind == 2) {  // a bird in flight
          shade(cv, svgPath("M-8 4 Q-3 -1 0 5 Q3 -2 9 2 Q4 4 1 9 Q-3 6 -8 4 Z"), Color::hex(0x7aa8d0), {.bevel = .5});
          cv.fill(polygon({{1, 8}, {4, 8}, {2.6, 10}}), Color::hex(0xe8a040));
        } else {  // a small star
          shade(cv, star(0, 5, 5.4, 2.4, 5), Color::hex(0xe0a868), {.bevel = .5});
        }
      });
    });
  }
}

// A wall shelf of toys by the window: a wooden sailing boat, a knitted rabbit sitting against a stack of picture
// books and a pot of paint brushes.
void toyShelf(Canvas& cv, Rect r) {
  const double base = r.bottom() - 5;
  castShadow(cv, 2, 3, 3, .4, [&] {
    wood(cv, roundRect({r.x, base, r.w, 5}, 1), r, t.timber, Grain::Across, .8);
    for (double x : {r.x + 8, r.right() - 12})
      shade(cv, polygon({{x, base + 5}, {x + 4, base + 5}, {x + 4, base + 13}}), darken(t.timber, .1), {.bevel = .4});
  });
  castShadow(cv, 1, 2, 2, .4, [&] {
    // The boat: a red hull, a mast and two cream sails.
    const double bx = r.x + r.w * .24;
    shade(cv, svgPath("M" + xy(bx - 15, base - 9) + "L" + xy(bx + 15, base - 9) + "Q" + xy(bx + 12, base) + xy(bx + 6, base) +
                      "L" + xy(bx - 8, base) + "Q" + xy(bx - 13, base - 2) + xy(bx - 15, base - 9) + "Z"),
          Color::hex(0xb8473a), {.bevel = .7});
    cv.stroke(segment(bx, base - 9, bx, base - 38), Color::hex(0x8a6a44), 1);
    shade(cv, polygon({{bx + 1, base - 36}, {bx + 1, base - 11}, {bx + 14, base - 11}}), Color::hex(0xf4ecd8), {.bevel = .5});
    shade(cv, polygon({{bx - 1, base - 30}, {bx - 1, base - 11}, {bx - 10, base - 11}}), Color::hex(0xe8dcc4), {.bevel = .5});
    cv.fill(polygon({{bx, base - 38}, {bx + 6, base - 36.5}, {bx, base - 35}}), Color::hex(0x3e6ab0));
    // Books lying flat, unevenly stacked, and the rabbit against them.
    const double sx = r.x + r.w * .62;
    shade(cv, roundRect({sx - 12, base - 5, 26, 5}, 1), Color::hex(0x5a8a70), {.bevel = .4});
    shade(cv, roundRect({sx - 10, base - 9, 21, 4}, 1), Color::hex(0xd88a84), {.bevel = .4});
    const Color wool = Color::hex(0xcab8a4);
    shade(cv, ellipse(sx + 1, base - 15, 6, 6), wool, {.bevel = .6});
    shade(cv, ellipse(sx + 1, base - 25, 4.6, 4.2), wool, {.bevel = .6});
    for (double dx : {-2.0, 3.2}) shade(cv, roundRect({sx + dx - 1.6, base - 37, 3.2, 10}, 1.6), wool, {.bevel = .4});
    for (double dx : {-1.6, 1.8}) cv.fill(ellipse(sx + 1 + dx, base - 26, .7), kPlum);
    // A jam jar of brushes.
    const double jx = r.right() - 10;
    shade(cv, roundRect({jx - 5, base - 12, 10, 12}, 2), Color::hex(0xd8e4e8, .8), {.bevel = .5, .gloss = .8});
    cv.stroke(segment(jx - 2, base - 10, jx - 4, base - 22), Color::hex(0xc89860), 1);
    cv.stroke(segment(jx + 1.5, base - 10, jx + 3, base - 24), Color::hex(0x6a8ab0), 1);
    cv.fill(ellipse(jx + 3.1, base - 24.5, .9, 1.8), Color::hex(0xd85a4a));
  });
}

// A fat floor cushion in patchwork, dropped by the window: a plump square with its corners pulled out and a button
// tufting its middle.
void floorCushion(Canvas& cv, Rect r) {
  const Color cloth = Color::hex(0xa890b4);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 4);
  const double x0 = r.x, x1 = r.right(), y0 = r.y, y1 = r.bottom(), cx = r.centerX(), cy = r.centerY();
  const Shape body = svgPath("M" + xy(x0, y0 + 2) + "Q" + xy(cx, y0 + 7) + xy(x1, y0) + "Q" + xy(x1 - 5, cy) + xy(x1 + 1, y1) +
                             "Q" + xy(cx, y1 - 5) + xy(x0 - 1, y1 - 1) + "Q" + xy(x0 + 5, cy) + xy(x0, y0 + 2) + "Z");
  castShadow(cv, 2, 3, 4, .4, [&] { fabric(cv, body, cloth, 2.2); });
  cv.clip(body, [&] {
    cv.fill(polygon({{x0 - 2, y0 - 2}, {cx + 6, y0 - 2}, {cx - 8, y1 + 2}, {x0 - 2, y1 + 2}}), Color::hex(0x8eaccc, .5));
    cv.fill(polygon({{cx + 6, y0 - 2}, {x1 + 2, y0 - 2}, {x1 + 2, cy - 3}, {cx + 1, cy + 1}}), Color::hex(0xf0e2c6, .45));
  });
  cv.stroke(svgPath("M" + xy(cx + 6, y0 + 4) + "L" + xy(cx - 8, y1 - 3)), darken(cloth, .3).alpha(.6), .6, 1.6);
  for (double a : {0.0, 90.0, 180.0, 270.0}) {
    const double rad = a * M_PI / 180;
    cv.stroke(segment(cx + std::cos(rad) * 2, cy + std::sin(rad) * 2, cx + std::cos(rad) * 7, cy + std::sin(rad) * 5),
              darken(cloth, .3).alpha(.5), .6);
  }
  shade(cv, ellipse(cx, cy, 2.4, 1.8), darken(cloth, .25), {.bevel = .3});
}

// A poster of a whale, taped to the paper: a blue whale under a curl of spray on a pale sea, its corners taped.
void whalePoster(Canvas& cv, Rect r) {
  castShadow(cv, 1.4, 2.4, 2.4, .35, [&] {
    cv.fill(roundRect(r, .6), Paint::vertical(r, {{0, Color::hex(0xe4eef0)}, {.5, Color::hex(0xc4dce4)},
                                                {.51, Color::hex(0x6a9cc0)}, {1, Color::hex(0x4a7aa8)}}));
  });
  cv.clip(roundRect(r, .6), [&] {
    for (double y = r.y + r.h * .58; y < r.bottom(); y += 5)
      cv.stroke(svgPath("M" + xy(r.x, y) + "q4 -2 8 0 t8 0 t8 0 t8 0 t8 0 t8 0 t8 0 t8 0 t8 0"), kCream.alpha(.35), .6);
    const double wx = r.x + r.w * .46, wy = r.y + r.h * .58;
    shade(cv, svgPath("M" + xy(wx - 22, wy + 2) + "Q" + xy(wx - 20, wy - 14) + xy(wx + 2, wy - 13) + "Q" + xy(wx + 16, wy - 12) +
                      xy(wx + 20, wy - 2) + "L" + xy(wx + 27, wy - 10) + "L" + xy(wx + 26, wy + 1) + "L" + xy(wx + 19, wy + 3) +
                      "Q" + xy(wx, wy + 8) + xy(wx - 22, wy + 2) + "Z"),
          Color::hex(0x3e6a9a), {.bevel = .8});
    cv.fill(svgPath("M" + xy(wx - 21, wy + 1) + "Q" + xy(wx - 4, wy + 6) + xy(wx + 14, wy + 1) + "Q" + xy(wx - 2, wy + 3) +
                    xy(wx - 21, wy + 1) + "Z"),
            Color::hex(0xd8e6ec));
    cv.fill(ellipse(wx - 13, wy - 5, 1.1), kPlum);
    cv.stroke(svgPath("M" + xy(wx - 10, wy - 14) + "q-2 -6 -6 -7 M" + xy(wx - 10, wy - 14) + "q2 -7 7 -7"), kCream, .9);
  });
  for (Point p : {Point{r.x + 1, r.y + 1}, Point{r.right() - 1, r.y + 1}, Point{r.x + 1, r.bottom() - 1},
                  Point{r.right() - 1, r.bottom() - 1}})
    cv.at(p.x, p.y, (p.x < r.centerX()) == (p.y < r.centerY()) ? -40 : 40, 1,
          [&] { cv.fill(roundRect({-4, -1.4, 8, 2.8}, .3), Color::hex(0xf4ecd4, .7)); });
}

// A child's easel standing on the boards: three splayed legs, a tray with a jar of water and a rag, and on it a
// sheet painted in loose washes of sky, hill and a tree.
void easel(Canvas& cv, Rect r) {
  const Color pine = Color::hex(0xd8b888);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 3.4);
  castShadow(cv, 3, 3, 4, .45, [&] {
    tube(cv, segment(r.centerX(), r.y + 4, r.centerX() + 4, r.bottom() - 6), darken(pine, .2), 2.6);  // the back leg
    tube(cv, segment(r.centerX() - 4, r.y, r.x + 4, r.bottom()), pine, 3.2);
    tube(cv, segment(r.centerX() + 4, r.y, r.right() - 4, r.bottom()), pine, 3.2);
    const Rect board{r.x + 5, r.y + 8, r.w - 10, r.h * .5};
    shade(cv, roundRect(board, 1.5), Color::hex(0xc49868), {.bevel = .8});
    wood(cv, roundRect({r.x + 1, board.bottom(), r.w - 2, 5}, 1), r, pine, Grain::Across, .8);
  });
  const Rect sheet{r.x + 8, r.y + 10, r.w - 16, r.h * .5 - 6};
  paper(cv, roundRect(sheet, .4), Color::hex(0xf8f2e2));
  cv.clip(roundRect(sheet, .4), [&] {
    cv.fill(ellipse(sheet.centerX() - 4, sheet.y + 8, sheet.w * .6, 10), Color::hex(0x8ab8dc, .55));
    cv.fill(ellipse(sheet.centerX() + 6, sheet.bottom() + 6, sheet.w * .7, 16), Color::hex(0x7ab060, .6));
    cv.stroke(segment(sheet.x + 12, sheet.bottom() - 10, sheet.x + 12, sheet.y + 24), Color::hex(0x8a5a3a, .8), 1.6);
    cv.fill(ellipse(sheet.x + 12, sheet.y + 20, 7, 6), Color::hex(0x4a9a4a, .7));
    cv.stroke(svgPath("M" + xy(sheet.right() - 14, sheet.y + 30) + "q4 -3 8 0"), Color::hex(0x3a3a6a, .6), .7);
  });
  const double tray = r.y + r.h * .5 + 8;
  shade(cv, roundRect({r.right() - 16, tray - 8, 8, 8}, 1.6), Color::hex(0xd8e4e8, .8), {.bevel = .4, .gloss = .8});
  cv.stroke(segment(r.right() - 13, tray - 7, r.right() - 10, tray - 18), Color::hex(0xc89860), 1);
  // A paint rag dropped on the tray, smudged with the sheet's green.
  shade(cv, svgPath("M" + xy(r.x + 5, tray) + "Q" + xy(r.x + 9, tray - 6) + xy(r.x + 17, tray - 3) + "L" + xy(r.x + 19, tray) + "Z"),
        Color::hex(0xf0e6d2), {.bevel = .4});
  cv.fill(ellipse(r.x + 13, tray - 2, 2.6, 1.2), Color::hex(0x7ab060, .6));
}

// A child's painted chair with a spindle back, a knitted cardigan hung over it.
void littleChair(Canvas& cv, Rect r) {
  const Color paint = Color::hex(0xd88a84);
  const double seat = r.y + r.h * .52;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3.4);
  castShadow(cv, 3, 3, 4, .45, [&] {
    for (double x : {r.x + 4, r.right() - 6}) shade(cv, roundRect({x, r.y, 3.4, seat - r.y + 2}, 1.4), paint, {.bevel = .5});
    shade(cv, roundRect({r.x + 2, r.y + 2, r.w - 4, 6}, 2.4), paint, {.bevel = .6});
    for (double k : {.36, .64}) cv.fill(roundRect({r.x + r.w * k - 1, r.y + 8, 2, seat - r.y - 8}), darken(paint, .12));
    for (double x : {r.x + 3, r.right() - 6}) shade(cv, roundRect({x, seat, 3.4, r.bottom() - seat}, 1.4), darken(paint, .08), {.bevel = .5});
    shade(cv, roundRect({r.x, seat - 2, r.w, 5}, 1.6), lighten(paint, .06), {.bevel = .7});
    cv.fill(roundRect({r.x + 5, seat + (r.bottom() - seat) * .6, r.w - 10, 2}), darken(paint, .15));
  });
  // The cardigan over the back, one sleeve hanging down past the seat.
  const Color wool = Color::hex(0x8fb088);
  castShadow(cv, 1.4, 2.4, 2.4, .4, [&] {
    fabric(cv, svgPath("M" + xy(r.x + 1, r.y + 1) + "Q" + xy(r.centerX(), r.y - 3) + xy(r.right() - 1, r.y + 1) + "L" +
                       xy(r.right() - 3, r.y + 18) + "Q" + xy(r.centerX(), r.y + 22) + xy(r.x + 3, r.y + 17) + "Z"),
           wool, 1.2);
    fabric(cv, svgPath("M" + xy(r.right() - 6, r.y + 12) + "Q" + xy(r.right() + 2, r.y + 22) + xy(r.right() - 1, seat + 10) +
                       "L" + xy(r.right() - 6, seat + 11) + "Q" + xy(r.right() - 5, r.y + 24) + xy(r.right() - 11, r.y + 16) + "Z"),
           darken(wool, .06), 1);
  });
  cv.stroke(segment(r.centerX(), r.y + 1, r.centerX() + 1, r.y + 19), darken(wool, .3), .6);
  cv.fill(roundRect({r.right() - 6.5, seat + 8, 5.4, 3}, 1), lighten(wool, .2));
}

}  // namespace art::room22

namespace art::room22 {

namespace {
const Theme& th = kBedroomTheme;
std::string at2(double x, double y) {
  return std::to_string(x) + " " + std::to_string(y) + " ";
}
}  // namespace

// A dappled rocking horse on bow rockers, standing out on the boards nearer than the wall: a cream body with grey
// dapples, a red saddle, a wool mane and a tail of cord.
void rockingHorse(Canvas& cv, Rect r) {
  const Color coat = Color::hex(0xf2e8d8), rocker = darken(th.timber, .05);
  const double foot = r.bottom(), body = r.y + r.h * .42;
  contactShadow(cv, r.centerX(), foot - 2, r.w * .56, 5);
  castShadow(cv, 3, 4, 6, .45, [&] {
    // The rockers: two bows, the far one a little higher, with a stretcher between them.
    for (double k : {1.0, 0.0}) {
      const double dy = k * 5, dx = k * 6;
      tube(cv, svgPath("M" + at2(r.x + dx, foot - 16 - dy) + "Q" + at2(r.centerX() + dx, foot + 6 - dy) +
                       at2(r.right() + dx - 2, foot - 18 - dy)),
           k ? darken(rocker, .15) : rocker, 4.4);
    }
    // Four legs splayed to the rockers.
    for (double k : {1.0, 0.0}) {
      const Color leg = k ? darken(coat, .14) : coat;
      tube(cv, segment(r.x + r.w * .32 + k * 5, body + 6, r.x + r.w * .22 + k * 5, foot - 12 - k * 4), leg, 3.4);
      tube(cv, segment(r.x + r.w * .7 + k * 5, body + 6, r.x + r.w * .8 + k * 5, foot - 14 - k * 4), leg, 3.4);
    }
    // The body, the neck raised and the head bowed, its ears pricked.
    const Shape horse = ellipse(r.x + r.w * .5, body, r.w * .3, r.h * .13) +
                        svgPath("M" + at2(r.x + r.w * .28, body - 2) + "Q" + at2(r.x + r.w * .2, r.y + r.h * .16) +
                                at2(r.x + r.w * .14, r.y + r.h * .08) + "L" + at2(r.x + r.w * .02, r.y + r.h * .2) +
                                "Q" + at2(r.x - 1, r.y + r.h * .26) + at2(r.x + r.w * .06, r.y + r.h * .28) + "L" +
                                at2(r.x + r.w * .16, r.y + r.h * .24) + "Q" + at2(r.x + r.w * .26, r.y + r.h * .3) +
                                at2(r.x + r.w * .4, body - 4) + "Z") +
                        polygon({{r.x + r.w * .13, r.y + r.h * .1}, {r.x + r.w * .15, r.y}, {r.x + r.w * .19, r.y + r.h * .1}});
    shade(cv, horse, coat, {.bevel = 1.2, .gloss = .3});
    cv.clip(horse, [&] {
      Rng rng(2241);
      for (int i = 0; i < 12; i++)
        cv.fill(ellipse(r.x + r.w * rng.uniform(.3, .72), body + rng.uniform(-6, 5), rng.uniform(1.6, 3), rng.uniform(1.2, 2.2)),
                Color::hex(0x9aa0a8, .45));
      // Round in the light: the back and the near shoulder lit, the belly and the rump turning away into shade.
      cv.fill(roundRect(r.inset(-4)), Paint::linear({r.x, r.y}, {r.x + r.w * .6, foot},
                                                    {{0, kHighlight.alpha(.18)}, {.45, kPlum.alpha(0)}, {.8, kPlum.alpha(.3)}}));
      softShape(cv, ellipse(r.x + r.w * .34, body - 2, r.w * .08, r.h * .08), kHighlight.alpha(.3), 3);
      softShape(cv, ellipse(r.x + r.w * .76, body + 3, r.w * .1, r.h * .09), kPlum.alpha(.22), 3);
      // The painted muzzle and the nostril.
      cv.fill(ellipse(r.x + r.w * .05, r.y + r.h * .24, r.w * .06, r.h * .045), Color::hex(0x8a8a94, .55));
      cv.fill(ellipse(r.x + r.w * .035, r.y + r.h * .225, .9, .7), kPlum.alpha(.7));
    });
    // The saddle cloth hanging over the flank, the saddle on it and its stirrup; the bridle, the mane and the tail.
    const double sx = r.x + r.w * .5, top = body - r.h * .12;
    shade(cv, svgPath("M" + at2(sx - r.w * .14, top + 2) + "Q" + at2(sx, top - 3) + at2(sx + r.w * .14, top + 2) + "L" +
                      at2(sx + r.w * .12, body + r.h * .1) + "Q" + at2(sx, body + r.h * .13) + at2(sx - r.w * .12, body + r.h * .1) +
                      "Z"),
          th.accent, {.bevel = .8});
    cv.stroke(svgPath("M" + at2(sx - r.w * .11, body + r.h * .08) + "Q" + at2(sx, body + r.h * .11) + at2(sx + r.w * .11, body + r.h * .08)),
              Color::hex(0xf2e4c6).alpha(.8), 1);
    shade(cv, svgPath("M" + at2(sx - r.w * .1, top) + "Q" + at2(sx - r.w * .12, top - 5) + at2(sx - r.w * .07, top - 4) + "Q" +
                      at2(sx, top + 1) + at2(sx + r.w * .07, top - 5) + "Q" + at2(sx + r.w * .11, top - 6) + at2(sx + r.w * .1, top + 1) +
                      "Z"),
          kCarRed, {.bevel = .8, .gloss = .4});
    cv.stroke(segment(sx, top + 1, sx, body + r.h * .16), darken(th.timber, .3), .8);
    brass(cv, roundRect({sx - 3, body + r.h * .16, 6, 2.4}, 1), .6);
    tube(cv, svgPath("M" + at2(r.x + r.w * .05, r.y + r.h * .24) + "L" + at2(r.x + r.w * .16, r.y + r.h * .18) + "L" +
                     at2(r.x + r.w * .42, body - r.h * .06)),
         darken(kCarRed, .25), 1);
  });
  // The mane: tufts of wool along the crest from the poll down the neck, each lit on its top and falling to the
  // near side, and a forelock between the ears.
  const Color wool = Color::hex(0x6a4a3a);
  for (int i = 0; i < 7; ++i) {
    const double k = i / 6.0;
    const double x = r.x + r.w * (.17 + .15 * k + .02 * std::sin(k * 3)), y = r.y + r.h * (.06 + .24 * k * (1 - .3 * k));
    cv.at(x, y, 30 + 28 * k, 1, [&] {
      shade(cv, ellipse(0, 0, 4.2 - k * .8, 2.6), i % 2 ? darken(wool, .1) : wool, {.bevel = .5});
      cv.stroke(segment(-2.4, -.8, 2.2, -.6), lighten(wool, .3).alpha(.6), .5);
    });
  }
  shade(cv, ellipse(r.x + r.w * .13, r.y + r.h * .1, 2.6, 1.8), wool, {.bevel = .4});
  // The tail: strands of cord falling from the rump, fanning a little.
  for (double k : {-1.0, 0.0, 1.0})
    tube(cv, svgPath("M" + at2(r.x + r.w * .78, r.y + r.h * .4) + "Q" + at2(r.x + r.w * (.93 + .02 * k), r.y + r.h * .42) +
                     at2(r.x + r.w * (.9 + .04 * k), r.y + r.h * (.62 + .02 * k))),
         k ? darken(wool, .12) : wool, 1.5);
  // The eye, painted round with its glint.
  cv.fill(ellipse(r.x + r.w * .1, r.y + r.h * .15, 1.5), kPlum);
  cv.fill(ellipse(r.x + r.w * .095, r.y + r.h * .143, .5), kHighlight.alpha(.8));
  // The rockers' lit top edges, and a turned stretcher tying them together at each end.
  for (double fx : {.08, .9}) {
    const double x = r.x + r.w * fx;
    tube(cv, segment(x, foot - 14 - (fx < .5 ? 0 : 2), x + 6, foot - 19 - (fx < .5 ? 0 : 2)), darken(th.timber, .1), 1.8);
  }
}

// A wooden duck on wheels with its pull-string trailing over the boards.
void pullDuck(Canvas& cv, Rect r) {
  const Color yellow = Color::hex(0xe8b830);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 3);
  castShadow(cv, 2, 3, 4, .45, [&] {
    shade(cv, roundRect({r.x + 4, r.bottom() - 12, r.w - 8, 5}, 2), th.timber, {.bevel = .6});
    shade(cv, ellipse(r.x + r.w * .52, r.bottom() - r.h * .42, r.w * .36, r.h * .26), yellow, {.bevel = 1, .gloss = .4});
    shade(cv, ellipse(r.x + r.w * .24, r.y + r.h * .26, r.w * .16), yellow, {.bevel = 1, .gloss = .4});
    shade(cv, polygon({{r.x + r.w * .1, r.y + r.h * .24}, {r.x - 2, r.y + r.h * .3}, {r.x + r.w * .1, r.y + r.h * .36}}),
          Color::hex(0xe07030), {.bevel = .5});
    shade(cv, ellipse(r.x + r.w * .6, r.bottom() - r.h * .46, r.w * .16, r.h * .12), darken(yellow, .12), {.bevel = .6});
    for (double x : {r.x + 9, r.right() - 9}) shade(cv, ellipse(x, r.bottom() - 4, 4.2), kCarRed, {.bevel = .8});
  });
  cv.fill(ellipse(r.x + r.w * .22, r.y + r.h * .22, 1.1), kPlum);
  cv.stroke(svgPath("M" + at2(r.x + 2, r.bottom() - 8) + "Q" + at2(r.x - 14, r.bottom() + 4) + at2(r.x - 30, r.bottom() - 2)),
            Color::hex(0xc8503e), .9);
}

// A pair of felt bootee slippers left on the rug: each a rubber sole under a rounded felt upper with a pompom on its
// toe, the opening showing its cream lining inside.
void slippers(Canvas& cv, Point at) {
  const Color felt = Color::hex(0x8eaccc), sole = Color::hex(0x6a5a58), lining = Color::hex(0xf0e2c6);
  auto pt = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y); };
  // One slipper in its own box, toe to the right, its heel at the left.
  auto slipper = [&](Color c) {
    shade(cv, roundRect({-12.5, -2, 26.5, 4}, 2), sole, {.bevel = .5});
    cv.fill(roundRect({-12, -.4, 25.5, 1.2}, .6), lighten(sole, .25).alpha(.6));
    // The upper: a high heel counter, a dip at the opening, the toe rising round and full.
    const Shape upper = svgPath("M" + pt(-12.4, -1) + " C" + pt(-13, -7) + " " + pt(-10, -10.5) + " " + pt(-7, -10) +
                                " Q" + pt(-2, -7.6) + " " + pt(3, -8.6) + " C" + pt(10, -10) + " " + pt(14, -5.4) + " " +
                                pt(13.6, -1) + " Z");
    fabric(cv, upper, c, 1.2);
    cv.clip(upper, [&] {
      cv.fill(roundRect({-14, -11, 28, 10}), Paint::vertical({-14, -11, 28, 10}, {{0, kHighlight.alpha(.2)}, {1, kPlum.alpha(.25)}}));
    });
    // The opening: its far lining wall lit inside, its near rim of felt turned over it.
    cv.fill(ellipse(-3.4, -9, 4.6, 1.9), darken(c, .5));
    cv.fill(svgPath("M" + pt(-7.8, -9.2) + " Q" + pt(-3.4, -11.6) + " " + pt(1, -9.2) + " Q" + pt(-3.4, -9.8) + " " +
                    pt(-7.8, -9.2) + " Z"),
            lining);
    cv.stroke(svgPath("M" + pt(-8, -8.8) + " Q" + pt(-3.4, -6.6) + " " + pt(1.2, -8.8)), lighten(c, .2), 1);
    // The toe seam and the pompom on the toe, its light on the top.
    cv.stroke(svgPath("M" + pt(4, -8.6) + " Q" + pt(5.6, -4.4) + " " + pt(4.4, -1)), darken(c, .25).alpha(.6), .7);
    shade(cv, ellipse(9.4, -8.4, 2.6), lining, {.bevel = .6});
    cv.fill(ellipse(8.6, -9.2, 1, .8), kHighlight.alpha(.6));
  };
  // The pair side by side, the far one a little behind and splayed out, each on its own soft shadow.
  contactShadow(cv, at.x + 22, at.y + 1, 36, 3.6);
  castShadow(cv, 1, 2, 3, .4, [&] {
    cv.at(at.x + 36, at.y - 5, -12, 1.4, [&] { slipper(darken(felt, .1)); });
    cv.at(at.x + 4, at.y - 1, 4, 1.5, [&] { slipper(felt); });
  });
}

// A folding clothes horse of white-painted wood with the walk to school's wet things drying on it: a knitted jumper
// over the top rail, a striped scarf and a towel hung unevenly lower down.
void clothesHorse(Canvas& cv, Rect r) {
  const Color paint = Color::hex(0xf0e8dc);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .56, 4);
  castShadow(cv, 2, 3, 5, .45, [&] {
    for (double k : {0.0, 1.0}) {
      const double x0 = r.x + k * (r.w - 5);
      tube(cv, segment(x0 + 2, r.y, x0 + (k ? 5 : -1), r.bottom()), k ? darken(paint, .1) : paint, 2.6);
    }
    for (double f : {.02, .4, .74}) tube(cv, segment(r.x, r.y + r.h * f, r.right(), r.y + r.h * f), paint, 2);
    // The jumper over the top rail, its sleeves hanging; the scarf and the towel on the rails below.
    const Color wool = Color::hex(0xd88a84);
    for (double k : {0.0, 1.0}) {
      const double x0 = r.x + r.w * (k ? .5 : .1);
      fabric(cv, polygon({{x0 - 1, r.y + 1}, {x0 + r.w * .07, r.y + 1}, {x0 + r.w * (k ? .1 : .04), r.y + r.h * .5},
                          {x0 + r.w * (k ? .02 : -.04), r.y + r.h * .49}}),
             darken(wool, .08), 1.2);
    }
    fabric(cv, roundRect({r.x + r.w * .15, r.y - 2, r.w * .36, r.h * .4}, 2), wool, 1.6);
    for (double x = r.x + r.w * .16; x < r.x + r.w * .5; x += 2.2)
      cv.stroke(segment(x, r.y + r.h * .34, x, r.y + r.h * .39), darken(wool, .25).alpha(.6), .6);
    const Shape scarf = svgPath("M" + at2(r.x + r.w * .62, r.y + r.h * .38) + "L" + at2(r.x + r.w * .78, r.y + r.h * .38) + "L" +
                                at2(r.x + r.w * .8, r.y + r.h * .86) + "L" + at2(r.x + r.w * .7, r.y + r.h * .9) + "Z");
    fabric(cv, scarf, Color::hex(0xf0e2c6), 1.2);
    cv.clip(scarf, [&] {
      for (double y = r.y + r.h * .4; y < r.bottom(); y += 5) cv.fill(roundRect({r.x + r.w * .6, y, r.w * .22, 2.4}), th.accent.alpha(.7));
    });
    fabric(cv, roundRect({r.x + r.w * .12, r.y + r.h * .72, r.w * .34, r.h * .22}, 2), Color::hex(0x8fb088), 1.4);
  });
  cv.stroke(segment(r.x + r.w * .12, r.y + r.h * .86, r.x + r.w * .46, r.y + r.h * .86), Color::hex(0xf0e2c6).alpha(.7), 1.2);
}

// A big soft cloth ball rolled out into the room, lit from the window side.
void clothBall(Canvas& cv, Point c, double r) {
  contactShadow(cv, c.x + 2, c.y + r - 1, r * .9, 3);
  castShadow(cv, 2, 3, 5, .4, [&] { fabric(cv, ellipse(c.x, c.y, r), Color::hex(0xd88a84), 1.6); });
  cv.clip(ellipse(c.x, c.y, r), [&] {
    // One broad band round it, in none of the colour lock's colours.
    cv.at(c.x, c.y, -30, 1, [&] { cv.fill(ellipse(0, 0, r * .34, r * 1.1), Color::hex(0x8fb088).alpha(.9)); });
  });
  innerShadow(cv, ellipse(c.x, c.y, r), 2, r * .3, .35);
}

// A child's three-legged stool painted pillar-box red, pulled out from the desk, a gingham cushion tied on its seat.
void deskStool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 4);
  castShadow(cv, 2, 4, 5, .45, [&] {
    tube(cv, segment(r.centerX() + 2, r.y + 8, r.centerX() + 4, r.bottom() - 4), darken(kCarRed, .25), 3);
    for (double k : {-1.0, 1.0}) tube(cv, segment(r.centerX() + k * r.w * .24, r.y + 8, r.centerX() + k * r.w * .42, r.bottom()), kCarRed, 3.4);
    shade(cv, ellipse(r.centerX(), r.y + 8, r.w / 2, 6), kCarRed, {.bevel = 1, .gloss = .5});
    fabric(cv, ellipse(r.centerX(), r.y + 5, r.w * .42, 5), Color::hex(0xb8cce0), 1.4);
  });
  cv.clip(ellipse(r.centerX(), r.y + 5, r.w * .42, 5), [&] {
    for (double x = r.x; x < r.right(); x += 4) cv.fill(roundRect({x, r.y, 2, 10}), th.accent.alpha(.25));
  });
}

}  // namespace art::room22
