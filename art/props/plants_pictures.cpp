/*
 * Paints house plants, a watering can, a landscape, a framed picture and a ginger jar, layering
 * each from back to front so that later shapes hide the cut ends and joints of earlier ones. The
 * vine, the hanging basket, the framed picture and the jar work in canvas units taken from their
 * arguments; the others draw in a fixed design box that cv.fit lays over the rectangle. Variation
 * comes from the canvas's shared generator, where an added draw shifts later ones, but the vine
 * and the basket start their own from a seed. framedPicture calls landscape for its view.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "props/decor.h"
#include "props/symbols.h"

namespace art {

using namespace palette;

// Blades go in first and the pot last, because the blades all end at y 52 and the pot with its
// rim, from y 49 down, has to hide those cut ends.
void snakePlant(Canvas& cv, Rect r, Color pot) {
  const DrawnHere drawn(cv, "snake plant", r);
  cv.fit(r, 40, 80, [&] {
    contactShadow(cv, 20, 79, 14, 2.5);
    Rng& rng = cv.rng();
    castShadow(cv, 3, 2, 2.5, .3, [&] {
      const int blades = 5 + static_cast<int>(rng.uniform(0, 2.99));
      for (int k = 0; k < blades; ++k) {
        // t is the middle of the blade's share of the width, so the blades spread evenly and fan
        // outwards. With five blades t runs from .1 to .9, base from 12 to 28, and lean from -5.6
        // to 5.6 before its jitter.
        const double t = (k + .5) / blades, base = 10 + t * 20, lean = (t - .5) * 14 + rng.uniform(-2, 2);
        const double top = rng.uniform(4, 22), w = rng.uniform(2.6, 3.6);
        const Color leaf = mix(Color::hex(0x3e6a3a), Color::hex(0x5a8646), rng.uniform(0, 1));
        // Two curves, up one edge to the tip and down the other. Their control points sit at half
        // height but take only .3 of the lean, so the blade bends instead of tilting as a straight
        // wedge.
        const Shape blade = svgPath("M" + std::to_string(base - w) + " 52 Q" + std::to_string(base - w + lean * .3) +
                                    " " + std::to_string((52 + top) / 2) + " " + std::to_string(base + lean) + " " +
                                    std::to_string(top) + " Q" + std::to_string(base + w + lean * .3) + " " +
                                    std::to_string((52 + top) / 2) + " " + std::to_string(base + w) + " 52 Z");
        shade(cv, blade, leaf, {.bevel = .8, .gloss = .3});
        cv.clip(blade, [&] {
          for (double y = top + rng.uniform(3, 6); y < 52; y += rng.uniform(4, 7))
            cv.stroke(segment(base - w - 2, y + 1.5, base + w + lean + 2, y - 1.5), darken(leaf, .3).alpha(.45), .8);
        });
        cv.stroke(blade, Color::hex(0xc8b850, .55), .5);
      }
      for (const double x : {13.0, 27.0}) tube(cv, segment(x, 72, x + (x < 20 ? -2 : 2), 79), Color::hex(0x6a4a30), 1.6);
      shade(cv, roundRect({8, 50, 24, 23}, 3), pot, {.bevel = 1.4, .gloss = .5});
      shade(cv, roundRect({7, 49, 26, 4}, 2), lighten(pot, .12), {.bevel = .8});
    });
  });
}

void fern(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "fern", r);
  cv.fit(r, 40, 70, [&] {
    contactShadow(cv, 20, 69, 13, 2.5);
    Rng& rng = cv.rng();
    castShadow(cv, 3, 2, 2.5, .3, [&] {
      for (int k = 0; k < 9; ++k) {
        // Angles are radians with y pointing down, so negative ones rise. k takes them from -2.7,
        // low on the left, through -1.5, almost upright, to -.3, low on the right.
        const double a = -2.7 + k * .3 + rng.uniform(-.08, .08), len = rng.uniform(26, 36);
        const double ex = 20 + std::cos(a) * len, ey = 44 + std::sin(a) * len * .9;
        const Color leaf = k % 2 ? Color::hex(0x5a8a48) : Color::hex(0x4a7a40);
        tube(cv,
             svgPath("M20 46 Q" + std::to_string(20 + std::cos(a) * len * .5) + " " +
                     std::to_string(40 + std::sin(a) * len * .9 - 8) + " " + std::to_string(ex) + " " +
                     std::to_string(ey)),
             darken(leaf, .2), .8);
        for (int f = 1; f < 7; ++f) {
          // Leaflet pairs sit at 1/7 to 6/7 of the line from root to tip, leaving both ends bare.
          // The sine lifts them by up to 6 halfway; 3.1 is close to pi, so the lift dies away
          // towards the tip.
          const double t = f / 7.0, fx = 20 + (ex - 20) * t, fy = 46 + (ey - 46) * t - std::sin(t * 3.1) * 6;
          const double len2 = 5 * (1 - t * .5);
          for (double side : {-1.0, 1.0})
            cv.at(fx, fy, a + side * 1.1, 1, [&] {
              shade(cv,
                    svgPath("M0 0 Q" + std::to_string(len2 / 2) + " -1.6 " + std::to_string(len2) + " 0 Q" +
                            std::to_string(len2 / 2) + " 1.6 0 0 Z"),
                    leaf, {.bevel = .5});
            });
        }
      }
      // The pot and then its rim, y 45 to 51, come after the fronds to cover their common root at
      // y 46.
      shade(cv, polygon({{8, 48}, {32, 48}, {28, 70}, {12, 70}}), Color::hex(0xb8643e), {.bevel = 1.2});
      shade(cv, roundRect({6, 45, 28, 6}, 2), Color::hex(0xc8744a), {.bevel = 1});
    });
  });
}

// Hanger, trailing stems, pot and top leaves are layered in that order: the stems start at y 26
// behind the pot, and only the last six leaves lie in front of its rim.
void wallIvy(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "wall ivy", r);
  cv.fit(r, 40, 64, [&] {
    Rng& rng = cv.rng();
    castShadow(cv, 3, 3, 3, .35, [&] {
      cv.stroke(svgPath("M20 4 L20 12 M8 22 Q8 12 20 12 Q32 12 32 22"), kIron, 1.2);
      metal(cv, ellipse(20, 4, 2), kIron, .5);
      for (int k = 0; k < 5; ++k) {
        const double x0 = 10 + k * 5.0 + rng.uniform(-1, 1), len = rng.uniform(18, 40);
        cv.stroke(svgPath("M" + std::to_string(x0) + " 26 Q" + std::to_string(x0 + rng.uniform(-8, 8)) + " " +
                          std::to_string(26 + len / 2) + " " + std::to_string(x0 + rng.uniform(-4, 4)) + " " +
                          std::to_string(26 + len)),
                  Color::hex(0x3a5a30), .7);
        for (int f = 1; f <= 4; ++f) {
          const double side = f % 2 ? -1 : 1;
          // Dividing by 4.5 keeps the last leaf short of the stem's end: with len 36 the leaves
          // sit at about y 34, 42, 50 and 58, while the stem ends at 62. Odd leaves go left, even
          // ones right.
          cv.at(x0 + side * 2 + rng.uniform(-1, 1), 26 + len * f / 4.5, side * rng.uniform(.4, 1.1), 1, [&] {
            shade(cv, svgPath("M0 0 Q3 -3 6 0 Q3 3 0 0 Z"), f % 2 ? Color::hex(0x5a8a48) : Color::hex(0x3f6e3a),
                  {.bevel = .5});
          });
        }
      }
      shade(cv, svgPath("M8 20 L32 20 L29 32 Q20 35 11 32 Z"), Color::hex(0x3f7a78), {.bevel = 1.2, .gloss = .5});
      for (int k = 0; k < 6; ++k)
        cv.at(9 + k * 4.4, 19 + (k % 2) * 1.5, -1.2 + k * .45, 1, [&] {
          shade(cv, svgPath("M0 0 Q4 -4 8 0 Q4 4 0 0 Z"), k % 2 ? Color::hex(0x5a8a48) : Color::hex(0x4a7a40),
                {.bevel = .5});
        });
    });
  });
}

// The shadow is set before the fit, in canvas units, and shifted right by a tenth of the width,
// since the body spans x 22 to 52 of 60 and so centres at 37, not 30.
void wateringCan(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX() + r.w * .1, r.bottom(), r.w * .42, r.h * .06);
  cv.fit(r, 60, 44, [&] {
    const Color zinc = Color::hex(0x9aa4a8);
    castShadow(cv, 1.5, 2, 2, .4, [&] {
      // The spout from low on the body up to its rose, then the body, the arched handle over it and its rim.
      tube(cv, svgPath("M24 34 L4 12"), darken(zinc, .1), 4);
      metal(cv, polygon({{-1, 8}, {7, 6}, {9, 14}, {1, 16}}), zinc, .8);
      metal(cv, roundRect({22, 14, 30, 30}, 4), zinc, 1.6);
      tube(cv, svgPath("M30 15 C30 0 52 0 54 20 L52 34"), darken(zinc, .15), 3);
      metal(cv, roundRect({21, 12, 32, 4}, 2), lighten(zinc, .15), .6);
    });
    // Its seams and hoops, the wet dark round its foot.
    for (double y : {22.0, 34.0}) cv.stroke(segment(23, y, 51, y), darken(zinc, .35).alpha(.6), .8);
    cv.stroke(segment(26, 16, 26, 42), kHighlight.alpha(.5), 1.2);
  });
}

// path is in canvas units and needs at least two points; with fewer, nothing is painted. The
// stem's course and the places of the leaves are drawn from seed, so they don't depend on what the
// canvas generator has already served.
void climbingVine(Canvas& cv, const std::vector<Point>& path, Color leaf, int seed) {
  if (path.size() < 2) return;
  double x1 = path[0].x, y1 = path[0].y, x2 = x1, y2 = y1;
  for (const Point& p : path) x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
  const DrawnHere drawn(cv, "climbing vine", {x1 - 6, y1 - 6, x2 - x1 + 12, y2 - y1 + 12});
  Rng rng(seed);
  const Color stem = Color::hex(0x6a5034);
  castShadow(cv, 1.5, 2, 2, .35, [&] {
    // i over the point count is the progress towards the tip. With five points the stem widths are
    // 2.48, 2.16, 1.84 and 1.52. Multiplying i by a fraction first keeps the division from being a
    // whole-number one, which would give 0.
    for (size_t i = 1; i < path.size(); ++i) {
      const Point a = path[i - 1], b = path[i];
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      // The stem wanders a little about the line it is trained along, thinning towards its tip.
      const double width = 2.8 - 1.6 * i / path.size();
      const Point mid{(a.x + b.x) / 2 + rng.uniform(-3, 3), (a.y + b.y) / 2 + rng.uniform(-3, 3)};
      tube(cv, svgPath("M" + std::to_string(a.x) + " " + std::to_string(a.y) + " Q" + std::to_string(mid.x) + " " +
                       std::to_string(mid.y) + " " + std::to_string(b.x) + " " + std::to_string(b.y)),
           stem, width);
      // Leaf nodes come about every 6 units whatever the segment's length: at len 60, t grows by
      // .08 to .13. The floor of 6 on len avoids dividing by zero when two points coincide; such a
      // segment gets one or two nodes.
      for (double t = rng.uniform(.05, .2); t < 1; t += 6 / std::max(len, 6.0) * rng.uniform(.8, 1.3)) {
        const double x = a.x + (b.x - a.x) * t + rng.uniform(-2, 2), y = a.y + (b.y - a.y) * t + rng.uniform(-2, 2);
        const double size = rng.uniform(8, 12) * (1.1 - .3 * i / path.size());
        for (double side : {-1.0, 1.0}) {
          if (rng.uniform() < .2) continue;
          // side mirrors only the main angle. The extra turn of up to 20 is smaller than the least
          // main angle of 40, so a leaf never swings over to the other side.
          cv.at(x, y, side * rng.uniform(40, 110) + rng.uniform(-20, 20), 1, [&] {
            veinedLeaf(cv, size, size * .5, mix(leaf, darken(leaf, .35), rng.uniform()));
          });
        }
        if (rng.uniform() < .12)
          cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " q4 -2 3 -6 q-1 -3 -3 -1"),
                    darken(leaf, .2), .5);
      }
    }
  });
  // Raffia ties where the stem is held to its support.
  for (size_t i = 1; i + 1 < path.size(); ++i)
    cv.fill(roundRect({path[i].x - 2, path[i].y - 1, 4, 2.2}, 1), Color::hex(0xc8b078, .9));
}

void hangingBasket(Canvas& cv, Rect r, Color leaf, int seed) {
  const double cx = r.centerX(), by = r.y + r.h * .5, bw = r.w * .42;
  for (double dx : {-bw, 0.0, bw}) cv.stroke(segment(cx, r.y, cx + dx * .9, by), Color::hex(0x5a5048, .8), .7);
  stud(cv, cx, r.y, 1.2, Color::hex(0x6a6058));
  Rng rng(seed);
  // Trailing stems behind the basket first, then the basket, then the leaves that spill over its rim.
  for (int i = 0; i < 7; i++) {
    const double x = cx + rng.uniform(-bw, bw), len = rng.uniform(.3, .5) * r.h;
    Point at{x, by + 2};
    for (double t = 0; t < len; t += r.h * .07) {
      // at stays fixed and t does the descending. The sine sways the leaves by up to 2, and adding
      // i shifts each stem's phase so that the stems don't swing in step.
      cv.at(at.x + std::sin(t * .2 + i) * 2, at.y + t, rng.uniform(-50, 50) + 180, 1,
            [&] { veinedLeaf(cv, r.w * .13, r.w * .06, mix(leaf, darken(leaf, .35), rng.uniform())); });
    }
  }
  castShadow(cv, 1, 2, 2, .4, [&] {
    // A flat rim closed by one curve. A quadratic curve reaches half its control point's depth, so
    // the basket is .17 of r's height deep, and the clip has to cut the weave lines, which run
    // down .3.
    const Shape basket =
        svgPath("M" + std::to_string(cx - bw) + " " + std::to_string(by) + " Q" + std::to_string(cx) + " " +
                std::to_string(by + r.h * .34) + " " + std::to_string(cx + bw) + " " + std::to_string(by) + "Z");
    shade(cv, basket, Color::hex(0x6a5a3c), {.bevel = 1});
    cv.clip(basket, [&] {
      for (double x = cx - bw; x < cx + bw; x += 3.5)
        cv.stroke(segment(x, by, x + 2, by + r.h * .3), Color::hex(0x3a3024, .5), .6);
    });
  });
  for (int i = 0; i < 16; i++) {
    const double x = cx + rng.uniform(-bw * 1.1, bw * 1.1);
    cv.at(x, by + 1, rng.uniform(-80, 80), 1,
          [&] { veinedLeaf(cv, r.w * .16, r.w * .07, mix(leaf, lighten(leaf, .2), rng.uniform())); });
  }
}

void pottedPlant(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "potted plant", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .22, 3);
  castShadow(cv, 4, 1, 2.6, .3, [&] {
    cv.fit(r, 70, 115, [&] {
      Rng& rng = cv.rng();
      cv.fill(ellipse(35, 86, 15, 3.4), Color::hex(0x3b2420));
      struct Stem {
        double x, y, angle, length, shadow;
      };
      // Painted in list order: the five darkened leaves form the back, and the four nearly
      // unshaded ones come over them. A new leaf has to be listed according to its depth.
      for (Stem s : {Stem{33, 32, -6, 32, .3},
                     {22, 46, -42, 29, .35},
                     {46, 42, 36, 30, .3},
                     {18, 66, -78, 22, .3},
                     {52, 64, 80, 22, .3},
                     {40, 56, 14, 28, .05},
                     {28, 62, -32, 26, 0},
                     {46, 74, 58, 23, .05},
                     {25, 78, -105, 20, 0}}) {
        tube(
            cv,
            [&](cairo_t* cr) {
              cairo_move_to(cr, 35 + (s.x - 35) * .2, 87);
              cairo_curve_to(cr, 35, 75, (s.x + 35) / 2, s.y + 5, s.x, s.y);
            },
            darken(kLeaf, .1), 1);
        cv.at(s.x, s.y, s.angle, 1, [&] {
          softShape(cv, leaf(s.length, s.length * .5), kPlum.alpha(.3), 1.2);
          veinedLeaf(cv, s.length, s.length * .46,
                     darken(mix(kLeaf, Color::hex(0x8ab54e), rng.uniform(0, .6)), s.shadow));
        });
      }
      shade(cv, svgPath("M21 90 L49 90 C50 100 47 109 44 114 Q35 116 26 114 C23 109 20 100 21 90Z"),
            Color::hex(0xcb6f44), {.bevel = 4}, [&] {
              cv.stroke(svgPath("M20 101 L24 98.5 L28 102.5 L32 99.5 L36 103 L40 99.5 L44 102 L50 98"),
                        kCream.alpha(.9), 1.1);
              shadeBelow(cv, {18, 93, 34, 5}, .5);
            });
      shade(cv, svgPath("M19 86 Q35 90 51 86 L51 92 Q35 96 19 92Z"), Color::hex(0xd9804f), {.bevel = 1.3});
    });
  });
}

void bonsai(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "bonsai", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .4, 3);
  castShadow(cv, 3, 2, 3, .3, [&] {
    cv.fit(r, 100, 80, [&] {
      Rng& rng = cv.rng();
      const Color bark = Color::hex(0x5a4034);
      // The trunk leans out of the dish and turns back; two boughs carry the pads.
      tube(cv, svgPath("M46 66 C40 54 58 46 52 36 C48 28 36 26 30 20"), bark, 6);
      tube(cv, svgPath("M52 40 C62 36 72 34 80 28"), bark, 3.4);
      tube(cv, svgPath("M48 52 C38 50 26 48 18 44"), bark, 3);
      struct Pad {
        double x, y, rx, ry;
      };
      // The first three pads sit 4 above the ends of the trunk and the two boughs, (30, 20), (80,
      // 28) and (18, 44), so moving a branch end means moving its pad.
      for (Pad p : {Pad{30, 16, 17, 8}, {80, 24, 15, 7}, {18, 40, 13, 6}, {56, 30, 11, 5}}) {
        const double tilt = rng.uniform(-.15, .15);
        softShape(cv, ellipse(p.x + 2, p.y + 3, p.rx, p.ry), kPlum.alpha(.3), 2);
        shade(cv, ellipse(p.x, p.y, p.rx, p.ry), mix(kLeaf, Color::hex(0x3e6a4a), rng.uniform(.3, .7)), {.bevel = 2});
        for (int k = 0; k < 14; ++k) {
          const double a = rng.uniform(0, 6.28), d = rng.uniform(.2, .9);
          const double x = p.x + std::cos(a) * p.rx * d, y = p.y + std::sin(a) * p.ry * d - 1;
          cv.stroke(segment(x, y, x + 2.4, y - 1.2 + tilt), lighten(kLeaf, .3).alpha(.7), .7);
        }
      }
      // Moss on the soil, the dish on two little feet.
      cv.fill(ellipse(50, 66, 30, 3.4), Color::hex(0x4a5a34));
      shade(cv, svgPath("M14 64 L86 64 L80 76 L20 76Z"), Color::hex(0x3f6a78), {.bevel = 1.6, .gloss = .5});
      cv.stroke(segment(18, 67, 82, 67), kCream.alpha(.5), .8);
      for (double x : {24.0, 72.0}) shade(cv, roundRect({x, 75, 6, 4}, 1), Color::hex(0x2f4f5a));
    });
  });
}

// Sky first, then stars or sun and clouds, then three hills from far to near. Night takes 200
// random draws for its stars before the trees and day takes none, so the trees stand differently
// in the two.
void landscape(Canvas& cv, Rect r, bool night) {
  const DrawnHere drawn(cv, "landscape", r);
  cv.fit(r, 120, 100, [&] {
    Rng& rng = cv.rng();
    cv.fill(roundRect({0, 0, 120, 100}),
            night
                ? Paint::vertical({0, 0, 1, 85},
                                  {{0, Color::hex(0x141c4a)}, {.6, Color::hex(0x33509a)}, {1, Color::hex(0x7a8fd0)}})
                : Paint::vertical({0, 0, 1, 72},
                                  {{0, Color::hex(0x74bfe0)}, {.6, Color::hex(0xcdeae6)}, {1, Color::hex(0xfff0c0)}}));
    if (night) {
      for (int i = 0; i < 50; i++) {
        double x = rng.uniform(0, 120), y = rng.uniform(0, 66), k = rng.uniform(.6, 1.9);
        cv.fill(star(x, y, k, k * .35, 4), kCream.alpha(rng.uniform(.5, 1)));
      }
    } else {
      cv.fill(ellipse(92, 26, 44), Paint::radial({92, 26}, 44,
                                                 {{0, Color::hex(0xfffdf0)},
                                                  {.18, Color::hex(0xfff8d8)},
                                                  {.24, Color::hex(0xfff0b8, .65)},
                                                  {1, Color::hex(0xfff0b8, 0)}}));
      for (Point p : {Point{26, 28}, Point{70, 48}})
        cv.at(p.x, p.y, 0, p.x < 50 ? 1 : .7, [&] {
          cv.fill(svgPath("M-18 4 C-20 -2 -13 -4 -10 -2 C-9 -10 3 -11 5 -4 C9 -7 14 -4 14 -1 C20 -1 21 4 18 4Z"),
                  Paint::vertical({0, -8, 1, 13}, {{0, Color::hex(0xfffaf0)}, {1, Color::hex(0xf6ead8)}}));
        });
    }
    Color day[] = {Color::hex(0xa4c8bc), Color::hex(0xa6cb7e), Color::hex(0x78b061)};
    Color dark[] = {Color::hex(0x41569a), Color::hex(0x2b3c78), Color::hex(0x1a2654)};
    for (int k = 0; k < 3; k++) {
      Color c = night ? dark[k] : day[k];
      // One height function serves both the outline and the trees, which keeps the trees on the
      // ridge. Base lines are 66, 77 and 88 with a swing of 6, so even the nearest hill stays
      // above the bottom edge, between 82 and 94.
      auto hill = [&](double x) { return 66 + k * 11 + 6 * std::sin(x / (17 + k * 6) + k * 2.3); };
      std::vector<Point> p{{120, 100}, {0, 100}};
      for (double x = 0; x <= 120; x += 2) p.push_back({x, hill(x)});
      cv.fill(polygon(p),
              Paint::vertical({0, 58.0 + k * 11, 1, 32}, {{0, lighten(c, night ? .05 : .22)}, {1, darken(c, .12)}}));
      // Testing k leaves the farthest hill bare. The others get four trees around x 10, 41, 72 and
      // 103, each moved by up to 9.
      for (int i = 0; k && i < 4; i++) {
        double x = 10 + i * 31 + rng.uniform(-9, 9);
        // k also scales the trees: .4 to .6 on the middle hill, .8 to 1.2 on the nearest. The
        // added 2 sinks the trunk's foot into the hill.
        cv.at(x, hill(x) + 2, 0, k * rng.uniform(.4, .6), [&] {
          Color tree = night ? darken(c, .2) : mix(c, Color::hex(0x2f7a58), .65);
          cv.stroke(segment(0, 0, 0, -6), darken(tree, .5), 1.4);
          for (Point q : {Point{-3.5, -7}, Point{3.5, -7.5}, Point{0, -12}})
            cv.fill(ellipse(q.x, q.y, 5),
                    Paint::linear({-5, -4}, {5, -15}, {{0, tree}, {1, lighten(tree, night ? .03 : .3)}}));
        });
      }
    }
  });
}

void framedPicture(Canvas& cv, Rect r, FrameShape shape) {
  const DrawnHere drawn(cv, "framed picture", r);
  bool oval = shape == FrameShape::Oval;
  // Insets the frame's outline by d. The layers share it, so they stay concentric in both shapes:
  // brass from 0 to 4, cream from 4 to 6, the picture inside 6.
  auto ring = [&](double d) {
    Rect q = r.inset(d);
    return oval ? ellipseIn(q) : roundRect(q, 1);
  };
  castShadow(cv, 1.5, 2.5, 1.8, .4, [&] {
    metal(cv, ring(0), darken(kBrass, .15), 1.3);
    cv.stroke(ring(2.2), darken(kBrass, .6), .9, .1);
    shade(cv, ring(4), kCream, {.bevel = -.8});
    cv.clip(ring(6), [&] {
      double w = std::max(r.w, r.h * 1.2);
      // The landscape keeps its 120 to 100 proportion and is sized to cover the frame: a 60 x 80
      // frame gets 96 x 80, a 120 x 50 one gets 120 x 100. Aligning it to the bottom makes a wide
      // frame lose sky rather than hills.
      landscape(cv, {r.centerX() - w / 2, r.bottom() - w / 1.2 - 3, w, w / 1.2}, false);
      cv.fill(ring(0), Color::hex(0xb07838, .12));
    });
    innerShadow(cv, ring(6), .6, .6, .4);
  });
}

void gingerJar(Canvas& cv, Rect r, Color glaze) {
  const double cx = r.centerX(), w = r.w, b = r.bottom();
  contactShadow(cv, cx, b, w * .45, w * .08);
  // The side controls reach .62 of the width from the centre, outside r, but the curve itself
  // bulges only to about .48 and so stays inside.
  shade(cv, svgPath("M" + std::to_string(cx - w * .3) + " " + std::to_string(b) + " C" + std::to_string(cx - w * .62) +
                    " " + std::to_string(b - r.h * .5) + " " + std::to_string(cx - w * .46) + " " +
                    std::to_string(r.y + r.h * .22) + " " + std::to_string(cx - w * .24) + " " +
                    std::to_string(r.y + r.h * .2) + " L" + std::to_string(cx + w * .24) + " " +
                    std::to_string(r.y + r.h * .2) + " C" + std::to_string(cx + w * .46) + " " +
                    std::to_string(r.y + r.h * .22) + " " + std::to_string(cx + w * .62) + " " +
                    std::to_string(b - r.h * .5) + " " + std::to_string(cx + w * .3) + " " + std::to_string(b) + " Z"),
        glaze, {.bevel = 1.5, .gloss = .8});
  // A band of cream leaves round its shoulder, a thin line above and below.
  const double band = r.y + r.h * .45;
  // The lines reach .44 of the width to either side; the body measures about .45 at the upper one,
  // so longer lines would stick out. For jars narrower than 30 the thickness holds at .6.
  for (double y : {band - r.h * .1, band + r.h * .1})
    cv.stroke(segment(cx - w * .44, y, cx + w * .44, y), palette::kCream.alpha(.7), std::max(.6, w * .02));
  for (int k = -2; k <= 2; ++k)
    cv.at(cx + k * w * .17, band, 30 * k, 1, [&] { cv.fill(leaf(w * .12, w * .05), palette::kCream.alpha(.75)); });
  shade(cv, ellipse(cx, r.y + r.h * .2, w * .26, r.h * .05), darken(glaze, .1), {.bevel = 1});
  shade(cv, svgPath("M" + std::to_string(cx - w * .22) + " " + std::to_string(r.y + r.h * .2) + " Q" +
                    std::to_string(cx) + " " + std::to_string(r.y - r.h * .02) + " " + std::to_string(cx + w * .22) +
                    " " + std::to_string(r.y + r.h * .2) + " Z"),
        glaze, {.bevel = 1, .gloss = .7});
  shade(cv, ellipse(cx, r.y + r.h * .04, w * .06, r.h * .03), lighten(glaze, .2), {.bevel = .8});
}

}  // namespace art
