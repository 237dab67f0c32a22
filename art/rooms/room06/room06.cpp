// Room 6, the sign-writer's cellar. The lantern's light through the wet red paper shows four discs turned as the
// box's lid must be (up, right, left, down); the two green boards joined show a column of gilt digits sawn down the
// middle, 1 8 2 5 from the top, for the box's wheels. The walls' props are painted once; the close-ups see them near.
#include "rooms/room06/room06.h"

#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/animals.h"
#include "props/cellar.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "rooms/shells/shell_parts.h"

namespace art {

std::vector<Picture> room06Pictures() {
  return roomPictures({room06::wallPictures, room06::closeUpPictures, room06::itemPictures});
}

namespace room06 {

using namespace level06;
using namespace palette;

namespace {

const Theme& t = kCellarTheme;
constexpr Color kIronWork = Color::hex(0x3e3640);
constexpr Color kOakLeaf = Color::hex(0x8a5a36);
constexpr Color kCanvas = Color::hex(0xe4d8bc);

std::string pt(double x, double y) {
  return std::to_string(x) + " " + std::to_string(y);
}

// ---- dressing: each piece once in the room ----

// The painter's drop cloth thrown over the flags near the viewer: heavy unbleached canvas with a ragged hem, a
// corner turned back, long folds (a shadowed trough and a lit ridge each) and splashes of old paint with their drips.
void dustSheet(Canvas& cv, double x1, double x2, double d1, double d2, uint32_t seed) {
  const Color cloth = Color::hex(0xcdb894);
  kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
    const double w = x2 - x1, h = (d2 - d1) * 190;
    Rng rng(seed);
    Shape sheet = svgPath("M6 8 Q" + pt(w * .22, 2) + " " + pt(w * .42, 9) + " T" + pt(w * .78, 6) + " L" +
                          pt(w - 30, 4) + " L" + pt(w - 6, 24) + " Q" + pt(w - 2, h * .55) + " " + pt(w - 10, h - 4) +
                          " Q" + pt(w * .62, h + 3) + " " + pt(w * .4, h - 2) + " T" + pt(8, h - 6) + " Q" +
                          pt(-2, h * .5) + " " + pt(6, 8) + "Z");
    // Its shadow on the flags, heaviest along the far edge where the cloth stands off the floor in a roll.
    softShape(cv, sheet, kPlum.alpha(.45), 5);
    cv.at(0, 3, 0, 1, [&] { softShape(cv, sheet, kPlum.alpha(.3), 6); });
    fabric(cv, sheet, cloth, 2.5);
    cv.clip(sheet, [&] {
      // The folds: a few long ones where the canvas was dragged, running from the far roll to the near hem at their
      // own slants, each a shadowed trough with the light catching the ridge on its far side.
      for (int i = 0; i < 4; ++i) {
        const double x = w * (.14 + .24 * i) + rng.uniform(-10, 10), bend = rng.uniform(-30, 30);
        const double end = x + rng.uniform(-40, 40);
        Shape fold = svgPath("M" + pt(x, -4) + " Q" + pt(x + bend, h * .5) + " " + pt(end, h + 4));
        cv.stroke(fold, kPlum.alpha(.14), 12);
        cv.stroke(fold, kPlum.alpha(.24), 3);
        cv.at(6, 0, 0, 1, [&] { cv.stroke(fold, Color::hex(0xfff4dc, .3), 5); });
      }
      // Short creases fanning from the turned corner and from where the cloth bunches at the near left.
      for (int i = 0; i < 4; ++i) {
        const double b = .35 + .26 * i + rng.uniform(-.08, .08), len = rng.uniform(26, 44);
        const Point o{w - 34 - 3.0 * i, 30 + 2.0 * i};
        const Point e{o.x - std::cos(b) * len, o.y + std::sin(b) * len * .8};
        Shape crease = svgPath("M" + pt(o.x, o.y) + " Q" + pt((o.x + e.x) / 2 + 4, (o.y + e.y) / 2 + 3) + " " +
                               pt(e.x, e.y));
        cv.stroke(crease, kPlum.alpha(.2), 2.4);
        cv.at(2, 1, 0, 1, [&] { cv.stroke(crease, Color::hex(0xfff4dc, .22), 1.6); });
      }
      for (int i = 0; i < 3; ++i) {
        const double y = h * (.45 + .16 * i);
        Shape ruck = svgPath("M" + pt(-2, y) + " q" + pt(18, -8 - 3 * i) + " " + pt(34 + 8 * i, -2));
        cv.stroke(ruck, kPlum.alpha(.26), 3);
        cv.at(0, 2.4, 0, 1, [&] { cv.stroke(ruck, Color::hex(0xfff4dc, .28), 1.6); });
      }
      // The roll along the far edge, in shadow under its lip.
      cv.fill(roundRect({0, 0, w, 12}), Paint::vertical({0, 0, w, 12}, {{0, kPlum.alpha(.28)}, {1, kPlum.alpha(0)}}));
      // Splashes of the shop's colours, scattered, each its own size: a crowned blot with its flung drops, a few with
      // a flick trailing off the way the brush was shaken.
      const Color spots[] = {kSignGreen, Color::hex(0xb83a2e), kGoldLeaf, Color::hex(0x2e4a86), Color::hex(0xe8e2d4),
                             Color::hex(0x7a3a6a)};
      for (int i = 0; i < 11; ++i) {
        const double x = rng.uniform(14, w - 14), y = rng.uniform(16, h - 10), s = rng.uniform(3.2, 6.4);
        const Color c = spots[(i * 5 + static_cast<int>(seed)) % 6].alpha(.85);
        Shape blot = ellipse(x, y, s, s * .7);
        for (int k = 0; k < 3; ++k) {
          const double a = rng.uniform(0, 6.28), d = s * rng.uniform(.5, 1);
          blot = blot + ellipse(x + std::cos(a) * d, y + std::sin(a) * d * .7, s * rng.uniform(.45, .8),
                                s * rng.uniform(.3, .55));
        }
        cv.fill(blot, c);
        cv.fill(ellipse(x - s * .3, y - s * .25, s * .35, s * .2), Color::hex(0xffffff, .25));
        for (int k = 0; k < 3; ++k) {
          const double a = rng.uniform(0, 6.28), d = s * rng.uniform(1.5, 2.6);
          cv.fill(ellipse(x + std::cos(a) * d, y + std::sin(a) * d * .7, rng.uniform(.6, 1.3)), c);
        }
        if (i % 4 == 1) {
          const double dx = rng.uniform(8, 16), dy = rng.uniform(-2, 3);
          cv.stroke(svgPath("M" + pt(x, y) + " q" + pt(dx * .5, dy * .5 - 1) + " " + pt(dx, dy)), c, s * .45);
        }
      }
      // The hem: a darker band and its row of stitches just inside the edge.
      cv.stroke(sheet, darken(cloth, .3).alpha(.6), 3);
      cv.at(0, 0, 0, 1, [&] { cv.stroke(sheet, darken(cloth, .35).alpha(.5), 7, 1.6); });
    });
    // A corner turned back at the right, its underside in shade.
    Shape flap = svgPath("M" + pt(w - 30, 4) + " L" + pt(w - 6, 24) + " Q" + pt(w - 22, 26) + " " + pt(w - 36, 30) + "Z");
    softShape(cv, flap, kPlum.alpha(.4), 2);
    fabric(cv, flap, darken(cloth, .12), 1.5);
  });
}

// The coir mat before the door, the same mat whichever wall the door is seen from: bristle brown in a red border,
// worn pale where feet fall.
void doorMat(Canvas& cv, Rect leaf) {
  castShadow(cv, 0, 1.5, 1.2, .5, [&] {
    kShellFloor.paint(cv, leaf.x - 6, leaf.right() + 6, .05, .26, [&] {
      const Rect m{0, 0, leaf.w + 12, .21 * 190};
      shade(cv, roundRect(m, 2), Color::hex(0x9a3a2e), {.bevel = .8});
      fabric(cv, roundRect(m.inset(5), 1.5), Color::hex(0xa8784a), 1);
      cv.clip(roundRect(m.inset(5), 1.5), [&] {
        Rng rng(61);
        for (int i = 0; i < 700; ++i) {
          const double x = rng.uniform(0, m.w), y = rng.uniform(0, m.h);
          cv.stroke(segment(x, y, x + rng.uniform(-1, 1), y + 2.4), i % 2 ? kPlum.alpha(.18) : kCream.alpha(.14), .7);
        }
        softShape(cv, ellipse(m.centerX(), m.centerY(), m.w * .26, m.h * .22), kCream.alpha(.18), 6);
      });
    });
  });
}

// A rag runner of torn cloth strips woven across, each stripe a colour of the shop's pots, a fringe at both ends.
void ragRunner(Canvas& cv, double x1, double x2, double d1, double d2, uint32_t seed) {
  castShadow(cv, 0, 1.6, 1.2, .5, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const Rect r{8, 0, x2 - x1 - 16, (d2 - d1) * 190};
      const Color stripes[] = {Color::hex(0x2e4a86), Color::hex(0xc8942c), Color::hex(0xa83a34), Color::hex(0x3a6a5a),
                               Color::hex(0xd8c8a8), Color::hex(0x6a3a5a)};
      Rng rng(seed);
      for (double y = 0; y < r.h; y += 3) cv.mirror(r.x + r.w / 2, [&] {
        cv.stroke(segment(r.x - 7 + rng.uniform(0, 2), y + 1.5, r.x + 1, y + 1.5), kCream.alpha(.9), 1.2);
      });
      fabric(cv, roundRect(r, 2), stripes[0], 1.5);
      cv.clip(roundRect(r, 2), [&] {
        double x = r.x;
        for (int i = 0; x < r.right(); ++i) {
          const double bw = rng.uniform(6, 16);
          cv.fill(roundRect({x, 0, bw, r.h}), stripes[(i * 7 + rng.below(2)) % 6]);
          x += bw;
        }
        for (int i = 0; i < 1800; ++i) {
          const double px = rng.uniform(r.x, r.right()), py = rng.uniform(0, r.h);
          cv.stroke(segment(px, py, px + .8, py + 2.2), i % 2 ? kPlum.alpha(.16) : kCream.alpha(.12), .8);
        }
      });
    });
  });
}

// A hanging sign's iron bar at height `y` from `x1` to `x2`, held off the stone by a plate at each end.
void signBar(Canvas& cv, double x1, double x2, double y, double thick) {
  tube(cv, segment(x1, y, x2, y), kIronWork, thick);
  for (double x : {x1, x2}) metal(cv, roundRect({x - 2, y - 4, 4, 8}, 1.2), kIronWork, .6);
}

// A shop sign cut in the shape of a teapot, teal with a gilt rim, on a bar and two rings: the grocer's, in for
// new gilding.
void teapotSign(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    signBar(cv, r.x - 2, r.right() + 2, r.y - 6, 2);
    for (double x : {r.x + r.w * .3, r.x + r.w * .7}) {
      cv.stroke(segment(x, r.y - 6, x, r.y + 10), kIronWork, .8);
      tube(cv, ellipse(x, r.y + 10, 1.6), kIronWork, .8);
    }
    cv.fit(r, 60, 44, [&] {
      Shape pot = svgPath("M14 14 Q30 6 46 14 Q56 22 50 34 Q46 42 30 42 Q14 42 10 34 Q4 22 14 14Z "
                          "M48 18 Q60 14 58 26 Q56 32 50 31 L51 27 Q55 26 54 22 Q54 19 49 22Z "
                          "M11 22 Q2 20 0 10 L4 9 Q7 17 12 17Z M24 9 Q30 1 36 9Z");
      wood(cv, pot, {0, 0, 60, 44}, Color::hex(0x2a7a7a), Grain::Across, 1.2);
      cv.stroke(pot, kGoldLeaf, 1.2);
      cv.stroke(svgPath("M14 24 Q30 20 46 24"), kGoldLeaf.alpha(.9), 1);
      shade(cv, ellipse(30, 32, 6, 4), Color::hex(0xe8dcc4), {.bevel = .5});
    });
  });
}

// An iron wall bracket from a pier with a hook at its end, `reach` long to the left (negative) or right.
void bracket(Canvas& cv, Point wall, double reach) {
  castShadow(cv, 1.5, 2, 1.5, .45, [&] {
    metal(cv, roundRect({wall.x - 2.5, wall.y - 6, 5, 14}, 1.2), kIronWork, .6);
    tube(cv, segment(wall.x, wall.y, wall.x + reach, wall.y), kIronWork, 1.8);
    tube(cv, svgPath("M" + pt(wall.x, wall.y + 6) + " Q" + pt(wall.x + reach * .4, wall.y + 5) + " " +
                     pt(wall.x + reach * .7, wall.y)),
         kIronWork, 1.1);
    cv.stroke(svgPath("M" + pt(wall.x + reach, wall.y) + " q0 3 " + pt(reach > 0 ? -1.5 : 1.5, 4)), kIronWork, 1);
  });
}

// A hanging oil lamp on its bracket: a brass font, a tall glass chimney and a small tin shade, lit.
void oilLampDesign(Canvas& cv, Point hook) {
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    cv.stroke(segment(hook.x, hook.y, hook.x, hook.y + 8), kIronWork, .8);
    metal(cv, svgPath("M" + pt(hook.x - 9, hook.y + 12) + " Q" + pt(hook.x, hook.y + 5) + " " +
                      pt(hook.x + 9, hook.y + 12) + "Z"),
          Color::hex(0x6a6058), .6);
    glass(cv, roundRect({hook.x - 3.2, hook.y + 12, 6.4, 14}, 3), Color::hex(0xfff2d0, .6), [&] {
      Shape flame = svgPath("M" + pt(hook.x, hook.y + 16) + " Q" + pt(hook.x + 2.2, hook.y + 21) + " " +
                            pt(hook.x, hook.y + 24) + " Q" + pt(hook.x - 2.2, hook.y + 21) + " " +
                            pt(hook.x, hook.y + 16) + "Z");
      cv.fill(flame, Color::hex(0xffe6a0));
      glow(cv, flame);
    });
    // The font: dull old brass with an oil line through its glass-less belly, so that it reads as a lamp's reservoir.
    metal(cv, ellipse(hook.x, hook.y + 30, 7, 5), Color::hex(0x9a7038), .8);
    cv.stroke(segment(hook.x - 6.4, hook.y + 30, hook.x + 6.4, hook.y + 30), Color::hex(0x5a3a20, .6), .6);
    metal(cv, roundRect({hook.x - 4, hook.y + 34, 8, 3}, 1), Color::hex(0x7a5a30), .5);
  });
  haze(cv, ellipse(hook.x, hook.y + 20, 42),
       Paint::radial({hook.x, hook.y + 20}, 42,
                     {{0, Color::hex(0xffe2a8, .42)}, {.45, Color::hex(0xffe2a8, .12)}, {1, Color::hex(0xffe2a8, 0)}}),
       4);
}

void oilLamp(Canvas& cv, Point at) {
  cv.at(at.x, at.y, 0, 1.7, [&] { oilLampDesign(cv, {0, 0}); });
}

// A painted hanging sign of a white swan on deep blue in a gilt border, on two chains from an iron bar.
void swanSign(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    signBar(cv, r.x + 2, r.right() - 2, r.y - 10, 2.2);
    for (double x : {r.x + 8, r.right() - 8}) cv.stroke(segment(x, r.y - 10, x, r.y), kIronWork, .8);
    wood(cv, roundRect(r, 3), r, kOakLeaf, Grain::Across, 1.2);
    Rect field = r.inset(4);
    shade(cv, roundRect(field, 2), Color::hex(0x2a4470), {.bevel = -.6});
    cv.stroke(roundRect(field.inset(2), 1.5), kGoldLeaf, 1.1);
    cv.fit(field.inset(5), 60, 40, [&] {
      // The swan afloat: body, the long curve of its neck, its orange bill, water lines under it.
      Shape body = svgPath("M12 30 Q10 20 22 19 Q34 18 44 25 Q50 29 46 32 Q30 36 14 33Z");
      shade(cv, body, Color::hex(0xf4eee2), {.bevel = .8});
      tube(cv, svgPath("M40 24 Q44 12 38 8 Q34 6 33 10"), Color::hex(0xf4eee2), 3.4);
      cv.fill(svgPath("M33 8.6 L28 10 L33 11.6Z"), Color::hex(0xe08a30));
      cv.fill(ellipse(35, 9.2, .6), kPlum);
      shade(cv, svgPath("M20 22 Q30 17 40 25 Q30 24 22 27Z"), Color::hex(0xe4dccc), {.bevel = .4});
      for (double y : {36.0, 39.0}) cv.stroke(svgPath("M8 " + std::to_string(y) + " q6 -2 12 0 t12 0 t12 0 t12 0"),
                                             Color::hex(0x8aa8d0).alpha(.7), .8);
    });
  });
}

// A candle sconce of pierced tin on the stone: an oval reflector behind a tall candle in its drip pan, lit.
void tinSconce(Canvas& cv, Point c) {
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    Shape back = ellipse(c.x, c.y - 4, 9, 15);
    metal(cv, back, Color::hex(0x8a8078), .8);
    cv.clip(back, [&] {
      cv.fill(back, Paint::radial({c.x, c.y - 8}, 14, {{0, Color::hex(0xfff0c8, .7)}, {1, Color::hex(0xfff0c8, 0)}}));
      for (int i = 0; i < 10; ++i) {
        const double a = i * 36 * 3.14159265 / 180;
        cv.fill(ellipse(c.x + std::cos(a) * 7, c.y - 4 + std::sin(a) * 12.5, .6), Color::hex(0x4a4048, .7));
      }
    });
    tube(cv, svgPath("M" + pt(c.x, c.y + 9) + " q0 4 0 6"), Color::hex(0x8a8288), 1.4);
    metal(cv, ellipse(c.x, c.y + 8, 7, 2.2), Color::hex(0xa8a098), .6);
    shade(cv, roundRect({c.x - 2, c.y - 6, 4, 14}, 1), Color::hex(0xf4ecd8), {.bevel = .4});
    Shape flame = svgPath("M" + pt(c.x, c.y - 14) + " Q" + pt(c.x + 2.4, c.y - 10) + " " + pt(c.x, c.y - 7) + " Q" +
                          pt(c.x - 2.4, c.y - 10) + " " + pt(c.x, c.y - 14) + "Z");
    cv.fill(flame, Color::hex(0xffe6a0));
    glow(cv, flame);
  });
  haze(cv, ellipse(c.x, c.y - 10, 34),
       Paint::radial({c.x, c.y - 10}, 34,
                     {{0, Color::hex(0xffe2a8, .4)}, {.5, Color::hex(0xffe2a8, .12)}, {1, Color::hex(0xffe2a8, 0)}}),
       4);
}

// A stoneware jar of long brushes and a mahl stick.
void brushJar(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - .5, r.w * .5, 1.8);
  castShadow(cv, 1.5, 1.5, 1.5, .4, [&] {
    const double top = r.y + r.h * .45;
    const Color handles[] = {Color::hex(0xb8804a), Color::hex(0x3a5a4a), Color::hex(0x9a3a2e), Color::hex(0xd0b070),
                             Color::hex(0x6a4a30)};
    for (int i = 0; i < 5; ++i) {
      double x = r.x + r.w * (.25 + .12 * i), lean = (i - 2) * 2.2;
      tube(cv, segment(x, top + 2, x + lean, r.y + (i % 2) * 4), handles[i], 1.2);
      cv.fill(ellipse(x + lean, r.y + (i % 2) * 4, .9, 1.6), Color::hex(0x4a3a30));
    }
    shade(cv, svgPath("M" + pt(r.x + 2, top) + " L" + pt(r.right() - 2, top) + " Q" + pt(r.right() + 1, r.bottom() - 6) +
                      " " + pt(r.right() - 3, r.bottom()) + " L" + pt(r.x + 3, r.bottom()) + " Q" +
                      pt(r.x - 1, r.bottom() - 6) + " " + pt(r.x + 2, top) + "Z"),
          Color::hex(0xb8a890), {.bevel = 1, .gloss = .3});
    cv.fill(roundRect({r.x + 2, top + 3, r.w - 4, 2.5}), Color::hex(0x5a6a8a).alpha(.7));
  });
}

// A leather apron on a peg, spattered with paint.
void apron(Canvas& cv, Point peg, double h) {
  castShadow(cv, 2, 2, 2.5, .45, [&] {
    cv.at(peg.x, peg.y, 0, h / 60, [&] {
      tube(cv, svgPath("M-6 8 Q0 -2 6 8"), Color::hex(0x5a3a26), 1.2);
      Shape leather = svgPath("M-8 6 L8 6 L10 18 Q16 20 17 26 L14 58 Q0 62 -14 58 L-17 26 Q-16 20 -10 18Z");
      shade(cv, leather, Color::hex(0x8a5a3a), {.bevel = 1.2});
      cv.clip(leather, [&] {
        cv.stroke(svgPath("M-6 24 Q-8 40 -5 58"), kPlum.alpha(.3), 2);
        cv.stroke(svgPath("M6 24 Q9 42 6 58"), kPlum.alpha(.3), 2);
        cv.fill(ellipse(-4, 36, 2, 1.4), kSignGreen.alpha(.8));
        cv.fill(ellipse(7, 44, 1.4, 1), kGoldLeaf.alpha(.8));
        cv.fill(ellipse(-9, 50, 1.6, 1.1), Color::hex(0xe8e0d0).alpha(.8));
      });
      shade(cv, roundRect({-9, 30, 18, 10}, 2), darken(Color::hex(0x8a5a3a), .12), {.bevel = .6});
    });
    shade(cv, ellipse(peg.x, peg.y, 2.2), kOakLeaf, {.bevel = .6});
  });
}

// A stool of rough oak: its top seen from above, three legs.
void workStool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - .5, r.w * .5, 2);
  castShadow(cv, 1.5, 1.5, 1.5, .4, [&] {
    for (double f : {.2, .8, .5}) {
      double x = r.x + r.w * f;
      wood(cv, polygon({{x - 1.6, r.y + 4}, {x + 1.6, r.y + 4}, {x + (f - .5) * 6 + 1.4, r.bottom()},
                        {x + (f - .5) * 6 - 1.4, r.bottom()}}),
           r, darken(kOakLeaf, f == .5 ? .35 : .1), Grain::Along, .4);
    }
    wood(cv, ellipse(r.centerX(), r.y + 3, r.w / 2, 3.4), r, lighten(kOakLeaf, .15), Grain::Across, .6);
  });
}

// A coil of rope hung on an iron hook.
void ropeOnHook(Canvas& cv, Point hook, double size) {
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    metal(cv, roundRect({hook.x - 2, hook.y - 2, 4, 5}, 1), kIronWork, .5);
    for (int i = 0; i < 5; ++i) {
      double s = size * (1 - i * .06);
      tube(cv, ellipse(hook.x + i * .6, hook.y + s * .55, s * .42, s * .5), Color::hex(0xc4a06a), 2.2);
    }
    tube(cv, svgPath("M" + pt(hook.x + 2, hook.y + size) + " Q" + pt(hook.x + 5, hook.y + size + 8) + " " +
                     pt(hook.x + 1, hook.y + size + 14)),
         Color::hex(0xc4a06a), 2);
  });
}

// The light well: a small window high in an arch, barred, the street's grey day beyond, its deep splayed reveal.
void lightWell(Canvas& cv, Rect r) {
  Shape opening = arch(r, r.w / 2);
  shade(cv, arch(r.inset(-5), r.w / 2 + 5), lighten(t.panel, .05), {.bevel = 1.4});
  cv.fill(opening, Color::hex(0xcfd8d6));
  cv.clip(opening, [&] {
    // Up through the well: a warm blue sky with a cloud, the house across the street in red brick with a shuttered
    // window and its box of geraniums, then the street's railings and a pot on the kerb at the well's lip.
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x8ab8dc)}, {.45, Color::hex(0xcfe0e8)},
                                              {1, Color::hex(0xe8e4d4)}}));
    softShape(cv, ellipse(r.x + r.w * .3, r.y + r.h * .16, r.w * .26, r.h * .05), Color::hex(0xfffaf0, .8), 2);
    const Rect house{r.x, r.y + r.h * .3, r.w, r.h * .42};
    cv.fill(roundRect(house), Color::hex(0xa85a42));
    for (double y = house.y + 2.5; y < house.bottom(); y += 2.5)
      cv.stroke(segment(house.x, y, house.right(), y), Color::hex(0x7a3a2e, .45), .4);
    const Rect pane{r.centerX() - 6, house.y + 3, 12, 12};
    cv.fill(roundRect(pane), Color::hex(0x4a5a6a));
    cv.stroke(segment(pane.centerX(), pane.y, pane.centerX(), pane.bottom()), Color::hex(0xf0ead8), .6);
    for (double x : {pane.x - 5.5, pane.right() + .5}) cv.fill(roundRect({x, pane.y, 5, pane.h}), Color::hex(0x2f6a4a));
    cv.fill(roundRect({pane.x - 1, pane.bottom(), pane.w + 2, 3}), Color::hex(0x6a4a30));
    for (int k = 0; k < 6; ++k)
      cv.fill(ellipse(pane.x + 1 + k * 2, pane.bottom() - .6 - (k % 2), 1.3), k % 3 ? Color::hex(0xd83a3a) : Color::hex(0x4a8a3a));
    const double kerb = r.bottom() - r.h * .28;
    cv.fill(roundRect({r.x, kerb, r.w, r.bottom() - kerb}), Color::hex(0x8a8680));
    cv.fill(roundRect({r.x, kerb, r.w, 1.6}), Color::hex(0xb8b4a8));
    shade(cv, svgPath("M" + pt(r.x + 6, kerb) + " L" + pt(r.x + 14, kerb) + " L" + pt(r.x + 13, kerb - 5) + " L" +
                      pt(r.x + 7, kerb - 5) + "Z"),
          Color::hex(0xb8643a), {.bevel = .5});
    for (int k = 0; k < 4; ++k) cv.fill(ellipse(r.x + 8 + k * 1.6, kerb - 6 - (k % 2), 1.6), Color::hex(0x4a7a3a));
    for (double x = r.x + 3; x < r.right(); x += 6)
      cv.stroke(segment(x, house.bottom() - 4, x, kerb), Color::hex(0x2a2a30).alpha(.8), .7);
    cv.stroke(segment(r.x, house.bottom() - 3, r.right(), house.bottom() - 3), Color::hex(0x2a2a30).alpha(.8), .8);
    innerShadow(cv, opening, 4, 5, .5);
  });
  for (double x = r.x + r.w * .25; x < r.right() - 1; x += r.w * .25) tube(cv, segment(x, r.y + 2, x, r.bottom()), kIronWork, 1.6);
  tube(cv, segment(r.x, r.y + r.h * .55, r.right(), r.y + r.h * .55), kIronWork, 1.4);
  shade(cv, roundRect({r.x - 6, r.bottom(), r.w + 12, 4}), t.panel, {.bevel = 1});
}

// The trestle workbench of wall 2: a thick top seen a little from above, two trestles, a rail between them.
void workbench(Canvas& cv, Rect top, double floor) {
  contactShadow(cv, top.centerX(), floor, top.w * .5, 4);
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double x : {top.x + 18, top.right() - 30}) {
      for (double dx : {0.0, 10.0})
        wood(cv, polygon({{x + 5, top.bottom()}, {x + 8, top.bottom()}, {x + dx + 1.5, floor}, {x + dx - 1.5, floor}}),
             {x, top.bottom(), 12, floor - top.bottom()}, darken(kOakLeaf, .2), Grain::Along, .5);
      wood(cv, roundRect({x - 1, top.bottom() + 14, 14, 3}), {x, top.bottom(), 14, 3}, darken(kOakLeaf, .3),
           Grain::Across, .4);
    }
    wood(cv, roundRect({top.x + 24, floor - 18, top.w - 48, 3}), {top.x, floor - 18, top.w, 3}, darken(kOakLeaf, .35),
         Grain::Across, .4);
    wood(cv, polygon({{top.x + 4, top.y}, {top.right() - 4, top.y}, {top.right(), top.y + 6}, {top.x, top.y + 6}}),
         {top.x, top.y, top.w, 6}, lighten(kOakLeaf, .22), Grain::Across, .4);
    wood(cv, roundRect({top.x, top.y + 6, top.w, top.h - 6}, 1), {top.x, top.y + 6, top.w, top.h - 6}, kOakLeaf,
         Grain::Across, .8);
    // Old paint on the top's front edge.
    for (double x : {top.x + 40, top.x + 120, top.right() - 60})
      cv.fill(ellipse(x, top.y + 8, 3, 1.2), kSignGreen.alpha(.6));
  });
}

// A tin of paint with a wire handle, its colour run down its side.
void paintPot(Canvas& cv, Rect r, Color paint) {
  contactShadow(cv, r.centerX(), r.bottom() - .5, r.w * .66, 3);
  castShadow(cv, 1.2, 1.5, 1.5, .4, [&] {
    tube(cv, svgPath("M" + pt(r.x + 1, r.y + 2) + " Q" + pt(r.centerX(), r.y - r.h * .5) + " " + pt(r.right() - 1, r.y + 2)),
         kIronWork, .6);
    metal(cv, roundRect({r.x, r.y + 2, r.w, r.h - 2}, 1.5), Color::hex(0x9a9298), .8);
    cv.fill(ellipse(r.centerX(), r.y + 2.5, r.w / 2, 1.6), paint);
    const double dx = r.x + r.w * .3, dy = r.y + 3;
    cv.fill(svgPath("M" + pt(dx, dy) + " Q" + pt(dx + 1, dy + 5) + " " + pt(dx - .5, dy + 8) + " Q" + pt(dx + 1.5, dy + 8) +
                    " " + pt(dx + 2.5, dy) + "Z"),
            paint);
  });
}

// A wooden peg with a painter's cloth cap hung on it.
void apronlessPeg(Canvas& cv, Point peg) {
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    shade(cv, ellipse(peg.x, peg.y, 2.2), kOakLeaf, {.bevel = .6});
    fabric(cv, svgPath("M" + pt(peg.x - 10, peg.y + 14) + " Q" + pt(peg.x - 9, peg.y - 2) + " " + pt(peg.x, peg.y - 1) +
                       " Q" + pt(peg.x + 9, peg.y - 2) + " " + pt(peg.x + 10, peg.y + 14) + " Q" + pt(peg.x, peg.y + 11) +
                       " " + pt(peg.x - 10, peg.y + 14) + "Z"),
           Color::hex(0x2e5a7a), 1);
  });
}

// An oval pub sign of a bunch of grapes on a vine leaf, in a gilt rim, leaning in its arch.
void grapesSign(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    Shape oval = ellipseIn(r);
    wood(cv, oval, r, kOakLeaf, Grain::Across, 1.2);
    shade(cv, ellipseIn(r.inset(4)), Color::hex(0x6a2a2a), {.bevel = -.6});
    cv.stroke(ellipseIn(r.inset(6)), kGoldLeaf, 1);
    const double cx = r.centerX(), cy = r.centerY();
    shade(cv, svgPath("M" + pt(cx - 14, cy - 12) + " Q" + pt(cx, cy - 22) + " " + pt(cx + 14, cy - 12) + " Q" +
                      pt(cx, cy - 6) + " " + pt(cx - 14, cy - 12) + "Z"),
          Color::hex(0x5a8a4a), {.bevel = .6});
    Rng rng(23);
    // A heap of grapes, overlapping, narrowing to the foot of the bunch.
    for (int k = 0; k < 18; ++k) {
      const double along = rng.uniform(0, 1), x = cx + rng.uniform(-1, 1) * 10 * (1 - along * .8);
      shade(cv, ellipse(x, cy - 7 + along * 20, 2.9), Color::hex(0x7a4a9a), {.bevel = .6, .gloss = .5});
    }
  });
}

// A swallow-tailed banner of crimson cloth on a turned rod, a gilt border and fringe, a scroll painted at its heart:
// the shop's own sign for fairs, hung up out of the damp.
void banner(Canvas& cv, Rect r) {
  const Color crimson = Color::hex(0xa8282e);
  castShadow(cv, 2, 3, 3, .45, [&] {
    tube(cv, segment(r.x - 7, r.y, r.right() + 7, r.y), kOakLeaf, 1.7);
    for (double x : {r.x - 8, r.right() + 8}) shade(cv, ellipse(x, r.y, 2.4), kGoldLeaf, {.bevel = .7});
    const double tail = r.h * .22, cx = r.centerX();
    Shape cloth = svgPath("M" + pt(r.x, r.y + 1) + " L" + pt(r.right(), r.y + 1) + " L" + pt(r.right(), r.bottom()) +
                          " L" + pt(cx, r.bottom() - tail) + " L" + pt(r.x, r.bottom()) + "Z");
    fabric(cv, cloth, crimson, 1.6);
    cv.clip(cloth, [&] {
      // It hangs in soft folds from the rod: troughs of shade, ridges catching the lamp.
      for (double f : {.18, .42, .66, .86}) {
        const double x = r.x + r.w * f;
        cv.stroke(segment(x, r.y, x + 1, r.bottom()), kPlum.alpha(.22), 5);
        cv.stroke(segment(x + 4, r.y, x + 5, r.bottom()), Color::hex(0xffd8b0, .12), 2);
      }
      Shape inner = svgPath("M" + pt(r.x + 4, r.y + 5) + " L" + pt(r.right() - 4, r.y + 5) + " L" +
                            pt(r.right() - 4, r.bottom() - 6) + " L" + pt(cx, r.bottom() - tail - 5) + " L" +
                            pt(r.x + 4, r.bottom() - 6) + "Z");
      cv.stroke(inner, kGoldLeaf, 1.3);
      const double cy = r.y + r.h * .4;
      for (double sgn : {-1.0, 1.0})
        cv.stroke(svgPath("M" + pt(cx, cy) + " C" + pt(cx + sgn * 8, cy - 9) + " " + pt(cx + sgn * 18, cy + 6) + " " +
                          pt(cx + sgn * 24, cy - 3)),
                  kGoldLeaf, 1.3);
      shade(cv, ellipse(cx, cy, 3.4, 4.4), kGoldLeaf, {.bevel = .6, .gloss = .5});
    });
    for (double x : {r.x + 2.0, r.right() - 2})
      for (int k = 0; k < 3; ++k) cv.stroke(segment(x + k - 1, r.bottom() - 1, x + k - 1.4, r.bottom() + 4), kGoldLeaf, .6);
  });
}

// An open crate of rough deal near the viewer, its boards painted long ago in the shop's teal, with rolled papers
// and a mahl stick standing in it: plainly open, nothing to unlock.
void rollCrate(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 4);
  castShadow(cv, 2, 3, 4, .45, [&] {
    const Color teal = Color::hex(0x2a6a6a);
    const double lip = r.y + r.h * .22;
    // Seen from above: the far and side boards' top edges round the dark inside.
    const Shape mouth = polygon({{r.x + 6, lip - 14}, {r.right() - 6, lip - 14}, {r.right(), lip}, {r.x, lip}});
    wood(cv, mouth, r, darken(teal, .2), Grain::Across, .6);
    cv.fill(polygon({{r.x + 9, lip - 11}, {r.right() - 9, lip - 11}, {r.right() - 4, lip}, {r.x + 4, lip}}),
            Color::hex(0x2a1e22));
    // The rolls standing in its left half, the dark inside open to the right: cream, ochre and pale blue paper,
    // their spiral ends up.
    const Color rolls[] = {Color::hex(0xeee2c4), Color::hex(0xd8a848), Color::hex(0xb8c8d8)};
    for (int i = 0; i < 3; ++i) {
      const double x = r.x + r.w * (.18 + .17 * i), top = r.y - 16 + (i % 2) * 8, lean = (i - 1.5) * 3;
      fabric(cv, svgPath("M" + pt(x - 5, lip - 4) + " L" + pt(x - 5 + lean, top) + " L" + pt(x + 5 + lean, top) + " L" +
                         pt(x + 5, lip - 4) + "Z"),
             rolls[i], 1);
      shade(cv, ellipse(x + lean, top, 5, 2), lighten(rolls[i], .1), {.bevel = .4});
      cv.stroke(ellipse(x + lean, top, 2.4, .9), darken(rolls[i], .35), .5);
    }
    tube(cv, segment(r.right() - 10, lip + 4, r.right() - 2, r.y - 26), Color::hex(0x9a6a3a), 1.4);
    shade(cv, ellipse(r.right() - 2, r.y - 26, 2.6), Color::hex(0xe8dcc4), {.bevel = .5});
    // The near side of three boards.
    wood(cv, roundRect({r.x, lip, r.w, r.bottom() - lip}, 1.5), r, teal, Grain::Across, 1);
    for (int i = 1; i < 3; ++i) {
      const double y = lip + (r.bottom() - lip) * i / 3;
      cv.stroke(segment(r.x + 1, y, r.right() - 1, y), kPlum.alpha(.5), .9);
    }
    // Worn to the deal at its corners, a gilt line along its top board, nails at the ends.
    for (double x : {r.x + 3, r.right() - 3})
      for (double y : {lip + 4, r.bottom() - 4}) cv.fill(ellipse(x, y, .9), lighten(kIronWork, .5));
    cv.stroke(segment(r.x + 6, lip + 3, r.right() - 6, lip + 3), kGoldLeaf.alpha(.8), .9);
    softShape(cv, ellipse(r.x + 4, r.bottom() - 6, 6, 5), Color::hex(0xc8a878, .4), 2);
  });
}

// A zinc pail near the viewer with a stiff brush and a stirring stick standing in it, a skin of limewash on its rim.
void limePail(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3);
  castShadow(cv, 2, 3, 3, .45, [&] {
    const double top = r.y + r.h * .3;
    tube(cv, segment(r.x + r.w * .35, top + 2, r.x + r.w * .16, r.y - 10), Color::hex(0xb07a44), 1.6);
    shade(cv, ellipse(r.x + r.w * .16, r.y - 10, 1.8), Color::hex(0x8a5a30), {.bevel = .5});
    tube(cv, segment(r.x + r.w * .65, top + 2, r.x + r.w * .78, r.y), Color::hex(0xd8c8a0), 1.1);
    tube(cv, svgPath("M" + pt(r.x + 2, top + 2) + " Q" + pt(r.centerX(), r.y - r.h * .45) + " " + pt(r.right() - 2, top + 2)),
         kIronWork, .7);
    metal(cv, svgPath("M" + pt(r.x, top) + " L" + pt(r.right(), top) + " L" + pt(r.right() - 4, r.bottom()) + " L" +
                      pt(r.x + 4, r.bottom()) + "Z"),
          Color::hex(0x9aa0a4), 1);
    for (double f : {.35, .75}) cv.stroke(segment(r.x + 1 + f * 2, top + (r.bottom() - top) * f, r.right() - 1 - f * 2,
                                                  top + (r.bottom() - top) * f), darken(Color::hex(0x9aa0a4), .3), .8);
    cv.fill(ellipse(r.centerX(), top, r.w / 2, 2.6), Color::hex(0xf0ead8));
    cv.fill(svgPath("M" + pt(r.x + r.w * .6, top + 1) + " q1 6 -1 10 q2 0 3 -10Z"), Color::hex(0xf0ead8, .9));
  });
}

// Dust sheets folded and stacked on the flags: striped ticking, a madder red and a faded green, each with its hem.
void clothStack(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3);
  const Color cloths[] = {Color::hex(0x3a6a4a), Color::hex(0xb04a36), Color::hex(0xe0d4b8)};
  const double layer = r.h / 3;
  for (int i = 0; i < 3; ++i) {
    const double y = r.bottom() - layer * (i + 1), inset = i * 3.0;
    castShadow(cv, 1, 1.5, 2, .4, [&] {
      Shape fold = roundRect({r.x + inset + (i == 1 ? 2 : 0), y, r.w - inset * 2, layer + 1}, 3);
      fabric(cv, fold, cloths[i], 1.4);
      cv.clip(fold, [&] {
        if (i == 2)
          for (double x = r.x + inset + 3; x < r.right() - inset; x += 4)
            cv.stroke(segment(x, y, x, y + layer + 1), Color::hex(0x4a5a8a, .55), 1);
        cv.stroke(segment(r.x, y + layer * .55, r.right(), y + layer * .55), kPlum.alpha(.25), 1.2);
      });
    });
  }
}

// A hessian sack of whiting slumped on the flags, its neck rolled down on the white powder and a tin scoop in it.
void whitingSack(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3.5);
  castShadow(cv, 2, 3, 3, .45, [&] {
    const Color hessian = Color::hex(0xa8845a);
    Shape body = svgPath("M" + pt(r.x + 6, r.y + 10) + " Q" + pt(r.x - 2, r.y + r.h * .6) + " " + pt(r.x + 4, r.bottom()) +
                         " L" + pt(r.right() - 4, r.bottom()) + " Q" + pt(r.right() + 2, r.y + r.h * .6) + " " +
                         pt(r.right() - 6, r.y + 10) + "Z");
    fabric(cv, body, hessian, 1.6);
    cv.clip(body, [&] {
      for (double x = r.x; x < r.right(); x += 1.6) cv.stroke(segment(x, r.y, x, r.bottom()), kPlum.alpha(.08), .5);
      for (double y = r.y; y < r.bottom(); y += 1.6) cv.stroke(segment(r.x, y, r.right(), y), Color::hex(0xf0dcb0, .08), .5);
      cv.fill(roundRect({r.x, r.y + r.h * .5, r.w, 4}), Color::hex(0x2e4a86, .7));
    });
    cv.fill(ellipse(r.centerX(), r.y + 10, r.w / 2 - 6, 4), Color::hex(0xf2eee4));
    tube(cv, ellipse(r.centerX(), r.y + 10, r.w / 2 - 5, 4.4), darken(hessian, .1), 2.2);
    metal(cv, polygon({{r.centerX() + 2, r.y + 9}, {r.centerX() + 10, r.y + 2}, {r.centerX() + 14, r.y + 5},
                       {r.centerX() + 6, r.y + 11}}),
          Color::hex(0xa8a8a8), .6);
  });
}

// The colour-grinding table against the stone: a heavy oak frame on square legs with a low stretcher, a slab of grey
// veined marble on its top, a glass muller standing on a heap of ground umber, a palette knife and a crock of oil.
void grindingTable(Canvas& cv, Rect r) {
  const double top = r.y, slab = 8, floor = r.bottom();
  contactShadow(cv, r.centerX(), floor, r.w * .52, 4);
  for (double x : {r.x + 6, r.right() - 6}) contactShadow(cv, x, floor, 6, 1.6);
  castShadow(cv, 2, 3, 4, .45, [&] {
    // The legs and the stretcher between them, the far pair in the table's own shadow.
    for (double x : {r.x + 14, r.right() - 20})
      wood(cv, roundRect({x, top + slab + 4, 6, floor - top - slab - 8}), {x, top, 6, r.h}, darken(kOakLeaf, .4),
           Grain::Along, .5);
    wood(cv, roundRect({r.x + 16, floor - 16, r.w - 32, 4}, 1), {r.x, floor - 16, r.w, 4}, darken(kOakLeaf, .35),
         Grain::Across, .5);
    for (double x : {r.x + 2, r.right() - 10})
      wood(cv, roundRect({x, top + slab + 2, 8, floor - top - slab - 2}, 1), {x, top, 8, r.h}, kOakLeaf, Grain::Along, .8);
    // The apron under the slab, its lower edge shaped in a shallow arch.
    wood(cv, svgPath("M" + pt(r.x, top + slab) + " L" + pt(r.right(), top + slab) + " L" + pt(r.right(), top + slab + 12) +
                     " L" + pt(r.right() - 10, top + slab + 12) + " Q" + pt(r.centerX(), top + slab + 6) + " " +
                     pt(r.x + 10, top + slab + 12) + " L" + pt(r.x, top + slab + 12) + "Z"),
         {r.x, top + slab, r.w, 12}, darken(kOakLeaf, .08), Grain::Across, .8);
    // The marble: its top seen a little from above, its front edge lit along the arris.
    const Color marble = Color::hex(0xb8b4b0);
    shade(cv, polygon({{r.x + 3, top - 5}, {r.right() - 3, top - 5}, {r.right() + 1, top + 2}, {r.x - 1, top + 2}}),
          lighten(marble, .12), {.bevel = .5});
    shade(cv, roundRect({r.x - 1, top + 2, r.w + 2, slab - 2}, 1), marble, {.bevel = .8});
    cv.clip(polygon({{r.x + 3, top - 5}, {r.right() - 3, top - 5}, {r.right() + 1, top + 8}, {r.x - 1, top + 8}}), [&] {
      Rng rng(0x6a11);
      for (int i = 0; i < 5; ++i) {
        const double x = r.x + rng.uniform(0, r.w), dx = rng.uniform(-30, 30);
        cv.stroke(svgPath("M" + pt(x, top - 6) + " q" + pt(dx * .4, 5) + " " + pt(dx, 14)), Color::hex(0x7a7080, .35), .6);
      }
    });
  });
  // On the slab: a heap of umber under the muller, a knife laid across, a crock of linseed oil at the far end.
  castShadow(cv, 1.2, 1.5, 1.5, .4, [&] {
    const double mx = r.x + r.w * .3;
    softShape(cv, ellipse(mx + 6, top - 1, 16, 3), Color::hex(0x6a3e24, .85), 1.2);
    glass(cv, svgPath("M" + pt(mx - 4, top - 1) + " L" + pt(mx + 4, top - 1) + " L" + pt(mx + 2, top - 16) + " Q" +
                      pt(mx, top - 19) + " " + pt(mx - 2, top - 16) + "Z"),
          Color::hex(0xdce8e4, .55), [] {});
    shade(cv, ellipse(mx, top - 1.5, 7, 2), Color::hex(0xc8d8d4), {.bevel = .4});
    metal(cv, polygon({{r.x + r.w * .48, top - 2}, {r.x + r.w * .62, top - 3.6}, {r.x + r.w * .62, top - 2.4},
                       {r.x + r.w * .48, top - 1}}),
          Color::hex(0xa8a4a0), .4);
    wood(cv, roundRect({r.x + r.w * .62, top - 4, 12, 2.6}, 1.2), {r.x + r.w * .62, top - 4, 12, 2.6},
         Color::hex(0x6a4226), Grain::Across, .3);
    const double cx = r.right() - 20;
    shade(cv, svgPath("M" + pt(cx - 7, top - 1) + " Q" + pt(cx - 9, top - 10) + " " + pt(cx - 5, top - 16) + " L" +
                      pt(cx + 5, top - 16) + " Q" + pt(cx + 9, top - 10) + " " + pt(cx + 7, top - 1) + "Z"),
          Color::hex(0x8a6a52), {.bevel = 1, .gloss = .4});
    cv.fill(ellipse(cx, top - 16, 5, 1.4), Color::hex(0x3a2418));
  });
}

// A T-square and a long straightedge hung on the stone from a wooden peg, for setting out the lettering's lines.
void hungRules(Canvas& cv, Point peg) {
  castShadow(cv, 2, 2.5, 2.5, .45, [&] {
    wood(cv, polygon({{peg.x - 3, peg.y + 2}, {peg.x + 1, peg.y}, {peg.x + 12, peg.y + 92}, {peg.x + 8, peg.y + 94}}),
         {peg.x - 3, peg.y, 16, 94}, Color::hex(0xc8a470), Grain::Along, .6);
    wood(cv, roundRect({peg.x - 2, peg.y + 2, 4, 70}, 1), {peg.x - 2, peg.y, 4, 70}, Color::hex(0xb08a58), Grain::Along, .6);
    wood(cv, roundRect({peg.x - 9, peg.y + 70, 18, 5}, 1), {peg.x - 9, peg.y + 70, 18, 5}, darken(kOakLeaf, .1),
         Grain::Across, .6);
    shade(cv, ellipse(peg.x, peg.y, 2.4), kOakLeaf, {.bevel = .6});
  });
}

// A drying pole slung under the vault on two chains, a wiping cloth thrown over it and a stencil sheet pegged to it
// to dry: cut paper with a scroll pierced through it.
void dryingPole(Canvas& cv, double x1, double x2, double y) {
  castShadow(cv, 2, 4, 4, .4, [&] {
    for (double x : {x1 + 12, x2 - 12}) cv.stroke(segment(x, y - 19, x, y), kIronWork, .8, 1.4);
    tube(cv, segment(x1, y, x2, y), Color::hex(0xa8784a), 2);
    const double cx = x1 + (x2 - x1) * .3;
    fabric(cv, svgPath("M" + pt(cx - 16, y - 1) + " Q" + pt(cx, y - 4) + " " + pt(cx + 16, y - 1) + " L" +
                       pt(cx + 18, y + 22) + " Q" + pt(cx + 10, y + 26) + " " + pt(cx + 4, y + 20) + " L" +
                       pt(cx - 6, y + 30) + " Q" + pt(cx - 14, y + 28) + " " + pt(cx - 18, y + 18) + "Z"),
           Color::hex(0x8a6a8a), 1.2);
    cv.stroke(svgPath("M" + pt(cx - 6, y + 2) + " Q" + pt(cx - 4, y + 14) + " " + pt(cx - 6, y + 28)), kPlum.alpha(.3), 2);
    const double px = x1 + (x2 - x1) * .68;
    const Rect sheet{px - 16, y + 1, 32, 26};
    paper(cv, polygon({{sheet.x, sheet.y}, {sheet.right(), sheet.y}, {sheet.right() + 1, sheet.bottom()},
                       {sheet.x + 2, sheet.bottom() + 1}}),
          Color::hex(0xd8c49a));
    cv.stroke(svgPath("M" + pt(sheet.x + 6, sheet.centerY() + 4) + " C" + pt(sheet.x + 12, sheet.y + 4) + " " +
                      pt(sheet.x + 20, sheet.bottom() - 2) + " " + pt(sheet.right() - 5, sheet.centerY() - 3)),
              Color::hex(0x4a3430, .8), 1.4);
    for (double x : {sheet.x + 5, sheet.right() - 5})
      wood(cv, roundRect({x - 1.4, y - 2, 2.8, 7}, 1), {x - 1.4, y - 2, 2.8, 7}, Color::hex(0xc8a470), Grain::Along, .3);
  });
}

// A short oak shelf on the stone with the gilder's odds: a bundle of brushes tied with string, a squat pot of size
// and a tip of squirrel hair leaning on it.
void wallShelf(Canvas& cv, double x1, double x2, double y);
void gildersShelf(Canvas& cv, double x1, double x2, double y) {
  wallShelf(cv, x1, x2, y);
  castShadow(cv, 1.2, 2, 2, .4, [&] {
    for (int i = 0; i < 4; ++i) {
      const double x = x1 + 12 + i * 2.4;
      tube(cv, segment(x, y, x + (i - 1.5) * 1.8, y - 18 - (i % 2) * 3), i % 2 ? Color::hex(0xb88a58) : Color::hex(0x8a5a3a),
           1);
    }
    cv.stroke(segment(x1 + 10, y - 6, x1 + 22, y - 6), Color::hex(0xd8c8a0), 1.2);
    shade(cv, svgPath("M" + pt(x1 + 34, y) + " Q" + pt(x1 + 32, y - 8) + " " + pt(x1 + 36, y - 11) + " L" +
                      pt(x1 + 48, y - 11) + " Q" + pt(x1 + 52, y - 8) + " " + pt(x1 + 50, y) + "Z"),
          Color::hex(0x6a5a7a), {.bevel = 1, .gloss = .4});
    cv.fill(ellipse(x1 + 42, y - 11, 6, 1.4), Color::hex(0x2a1e22));
    fabric(cv, polygon({{x1 + 54, y}, {x1 + 70, y - 14}, {x1 + 74, y - 10}, {x1 + 60, y}}), Color::hex(0xa87a50), .8);
  });
}

// A long low bench of one thick plank on two splayed pairs of legs, set against the stone: the sign-writer's coat
// folded on one end and a tin mug at the other.
void plankBench(Canvas& cv, double x1, double x2, double seat, double floor) {
  contactShadow(cv, (x1 + x2) / 2, floor, (x2 - x1) * .52, 3.5);
  castShadow(cv, 2, 3, 3.5, .45, [&] {
    for (double x : {x1 + 14, x2 - 20})
      for (double dx : {-4.0, 4.0})
        wood(cv, polygon({{x + 1, seat + 4}, {x + 5, seat + 4}, {x + 3 + dx * 1.6 + 1.6, floor}, {x + 3 + dx * 1.6 - 1.6, floor}}),
             {x - 8, seat, 22, floor - seat}, darken(kOakLeaf, dx < 0 ? .2 : .38), Grain::Along, .5);
    wood(cv, roundRect({x1 + 10, floor - 12, x2 - x1 - 24, 3}, 1), {x1, floor - 12, x2 - x1, 3}, darken(kOakLeaf, .4),
         Grain::Across, .4);
    wood(cv, polygon({{x1 + 3, seat - 3}, {x2 - 3, seat - 3}, {x2, seat + 1}, {x1, seat + 1}}), {x1, seat - 3, x2 - x1, 4},
         lighten(kOakLeaf, .2), Grain::Across, .5);
    wood(cv, roundRect({x1, seat + 1, x2 - x1, 5}, 1), {x1, seat + 1, x2 - x1, 5}, kOakLeaf, Grain::Across, .8);
  });
  castShadow(cv, 1.2, 1.6, 2, .42, [&] {
    const Color coat = Color::hex(0x5a4a5a);
    fabric(cv, svgPath("M" + pt(x1 + 16, seat - 1) + " Q" + pt(x1 + 18, seat - 12) + " " + pt(x1 + 34, seat - 11) + " L" +
                       pt(x1 + 54, seat - 10) + " Q" + pt(x1 + 60, seat - 6) + " " + pt(x1 + 58, seat - 1) + " L" +
                       pt(x1 + 60, seat + 12) + " Q" + pt(x1 + 52, seat + 14) + " " + pt(x1 + 46, seat + 10) + " L" +
                       pt(x1 + 44, seat - 1) + "Z"),
           coat, 1.2);
    cv.stroke(svgPath("M" + pt(x1 + 22, seat - 6) + " Q" + pt(x1 + 36, seat - 9) + " " + pt(x1 + 52, seat - 6)),
              kPlum.alpha(.3), 1.4);
    shade(cv, ellipse(x1 + 40, seat - 8, 1.2), Color::hex(0xa89070), {.bevel = .4});
    const double mx = x2 - 26;
    metal(cv, roundRect({mx - 4, seat - 9, 8, 9}, 1.2), Color::hex(0x9a9298), .6);
    tube(cv, svgPath("M" + pt(mx + 4, seat - 7) + " q4 1 0 5"), Color::hex(0x8a8288), .8);
    cv.fill(ellipse(mx, seat - 9, 4, 1), Color::hex(0x3a2a22));
  });
}

// ---- the walls ----

void cellar(Canvas& cv, std::vector<VaultBay> arcade) {
  vaultShell(cv, {.theme = t, .floor = {QuietFloor::Flagstones, hashName("room06")}, .arcade = std::move(arcade)});
}

// An oak plank on two iron brackets along the stone, `y` its top.
void wallShelf(Canvas& cv, double x1, double x2, double y) {
  castShadow(cv, 1.5, 3, 3, .45, [&] {
    for (double x : {x1 + 10, x2 - 14}) {
      tube(cv, svgPath("M" + pt(x, y + 4) + " L" + pt(x, y + 18) + " M" + pt(x, y + 4) + " Q" + pt(x + 1, y + 16) + " " +
                       pt(x + 9, y + 4)),
           kIronWork, 1.3);
    }
    wood(cv, roundRect({x1, y, x2 - x1, 5}, 1), {x1, y, x2 - x1, 5}, kOakLeaf, Grain::Across, .8);
  });
}

// The board over the door, the same on both its sides: green with a gilt flight of steps rising to the right, the
// way up to the shop.
void stairBoard(Canvas& cv, Rect leaf) {
  const Rect r{leaf.centerX() - 26, 82, 52, 18};
  castShadow(cv, 1.5, 2, 2.5, .45, [&] {
    wood(cv, roundRect(r, 3), r, kOakLeaf, Grain::Across, 1);
    shade(cv, roundRect(r.inset(2.5), 2), kSignGreen, {.bevel = -.5});
    double x = r.x + 8, y = r.bottom() - 4.5;
    std::string steps = "M" + pt(x, y);
    for (int i = 0; i < 4; ++i, x += 6, y -= 2.6) steps += " L" + pt(x + 6, y) + " L" + pt(x + 6, y - 2.6);
    steps += " L" + pt(x + 5, y);
    cv.stroke(svgPath(steps), kGoldLeaf, 1.4);
    cv.fill(polygon({{r.right() - 9, r.y + 5}, {r.right() - 5, r.y + 7.5}, {r.right() - 9, r.y + 10}}), kGoldLeaf);
  });
}

// A sign-writer's sample board: a panel of lining and scrolls in gilt on deep blue, no letter on it.
void sampleBoard(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    tube(cv, svgPath("M" + pt(r.x + 10, r.y) + " L" + pt(r.centerX(), r.y - 12) + " L" + pt(r.right() - 10, r.y)),
         kIronWork, .8);
    cv.fill(ellipse(r.centerX(), r.y - 12, 1.6), kIronWork);
    wood(cv, roundRect(r, 2), r, kOakLeaf, Grain::Across, 1);
    const Rect f = r.inset(4);
    shade(cv, roundRect(f, 1.5), Color::hex(0x2c3a62), {.bevel = -.5});
    cv.stroke(roundRect(f.inset(2.5), 1), kGoldLeaf, 1);
    const double cx = f.centerX(), cy = f.centerY();
    for (double s : {-1.0, 1.0}) {
      cv.stroke(svgPath("M" + pt(cx, cy) + " C" + pt(cx + s * 10, cy - 9) + " " + pt(cx + s * 20, cy + 7) + " " +
                        pt(cx + s * 28, cy - 2)),
                kGoldLeaf, 1.2);
      cv.stroke(ellipse(cx + s * 28, cy - 4, 2.4), kGoldLeaf, .9);
    }
    shade(cv, svgPath("M" + pt(cx, cy - 6) + " L" + pt(cx + 4, cy) + " L" + pt(cx, cy + 6) + " L" + pt(cx - 4, cy) + "Z"),
          Color::hex(0xe8d8b8), {.bevel = .5});
  });
}

// A rack of old shop signs leaning on the floor: an oval, a shield and a tall panel, each of its own colour.
void signRack(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 2, 2, 3, .45, [&] {
    wood(cv, polygon({{r.x + 8, r.y + 10}, {r.x + 12, r.y + 10}, {r.x + 6, r.bottom()}, {r.x + 2, r.bottom()}}), r,
         darken(kOakLeaf, .2), Grain::Along, .5);
    shade(cv, roundRect({r.x + 6, r.y + 14, 30, 50}, 3), Color::hex(0xc8942c), {.bevel = 1});
    cv.stroke(roundRect({r.x + 9, r.y + 17, 24, 44}, 2), Color::hex(0x2c3a62), 1.2);
    // A painted sprig of laurel climbing the panel.
    cv.stroke(svgPath("M" + pt(r.x + 21, r.y + 56) + " Q" + pt(r.x + 17, r.y + 40) + " " + pt(r.x + 21, r.y + 24)),
              Color::hex(0x2f5e4c), 1);
    for (int k = 0; k < 4; ++k)
      cv.fill(ellipse(r.x + 21 + (k % 2 ? 3.2 : -3.2), r.y + 50 - k * 7.5, 2.6, 1.3), Color::hex(0x2f5e4c));
    const double sx = r.x + 30, sy = r.y + 28;
    Shape shield = svgPath("M" + pt(sx, sy) + " L" + pt(sx + 34, sy) + " L" + pt(sx + 34, sy + 18) + " Q" +
                           pt(sx + 34, sy + 36) + " " + pt(sx + 17, sy + 44) + " Q" + pt(sx, sy + 36) + " " +
                           pt(sx, sy + 18) + "Z");
    wood(cv, shield, r, Color::hex(0x8a6a4a), Grain::Along, 1);
    shade(cv, svgPath("M" + pt(sx + 4, sy + 4) + " L" + pt(sx + 30, sy + 4) + " L" + pt(sx + 30, sy + 18) + " Q" +
                      pt(sx + 30, sy + 32) + " " + pt(sx + 17, sy + 39) + " Q" + pt(sx + 4, sy + 32) + " " +
                      pt(sx + 4, sy + 18) + "Z"),
          Color::hex(0xd8ccb0), {.bevel = -.4});
    cv.fill(svgPath("M" + pt(sx + 10, sy + 16) + " Q" + pt(sx + 17, sy + 6) + " " + pt(sx + 24, sy + 16) + " Q" +
                    pt(sx + 17, sy + 26) + " " + pt(sx + 10, sy + 16) + "Z"),
            Color::hex(0x4a6a8a));
    Shape oval = ellipse(r.right() - 18, r.y + 50, 17, 22);
    wood(cv, oval, r, kOakLeaf, Grain::Across, 1);
    shade(cv, ellipse(r.right() - 18, r.y + 50, 13, 18), Color::hex(0x3a6a5a), {.bevel = -.4});
    cv.stroke(ellipse(r.right() - 18, r.y + 50, 10, 15), kCanvas.alpha(.8), 1);
    wood(cv, roundRect({r.x, r.bottom() - 10, r.w, 5}, 1), r, darken(kOakLeaf, .15), Grain::Across, .6);
  });
}

// A pinned sheet of the sign-writer's pencil drawing: a shop front under an awning.
void pinnedSketch(Canvas& cv, Rect r) {
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    paper(cv, polygon({{r.x, r.y + 2}, {r.right(), r.y}, {r.right() + 1, r.bottom()}, {r.x + 1, r.bottom() + 1}}),
          Color::hex(0xf0e6d0));
    const Color pencil = Color::hex(0x6a6070, .75);
    const double x = r.x + 8, y = r.y + 10, w = r.w - 16, h = r.h - 16;
    cv.stroke(roundRect({x, y + h * .35, w, h * .65}), pencil, .7);
    cv.stroke(svgPath("M" + pt(x - 3, y + h * .35) + " L" + pt(x + 4, y) + " L" + pt(x + w - 4, y) + " L" +
                      pt(x + w + 3, y + h * .35)),
              pencil, .7);
    cv.stroke(roundRect({x + w * .6, y + h * .5, w * .28, h * .5}), pencil, .6);
    cv.stroke(roundRect({x + w * .1, y + h * .5, w * .38, h * .3}), pencil, .6);
  });
  cv.fill(ellipse(r.centerX(), r.y + 3, 1.6), Color::hex(0x9a3a30));
}


// Where a door stands in an arch, the arch's sill gives way to jambs down to the floor.
void doorway(Canvas& cv, Rect leaf) {
  const Rect opening{leaf.x - 6, 104, leaf.w + 12, 240 - 104};
  for (double x : {opening.x - 8, opening.right()})
    shade(cv, roundRect({x, 196, 8, 44}, 1), t.panel, {.bevel = 1.2});
  cv.fill(arch(opening, 40), Color::hex(0x2a1e22));
  innerShadow(cv, arch(opening, 40), 4, 4, .6);
  cellarDoor(cv, leaf);
  shade(cv, roundRect({opening.x - 9, 238, opening.w + 18, 5}), darken(t.panel, .1), {.bevel = .8});
}

void wall0(Canvas& cv) {
  cellar(cv, {{76, 88}, {320, 88}});
  doorway(cv, kDoorLeaf0);
  stairBoard(cv, kDoorLeaf0);
  apron(cv, {120, 128}, 58);
  workStool(cv, {96, 214, 40, 36});
  brushJar(cv, {104, 196, 20, 22});
  // The shelf of the sign-writer's colours on the bare stone between the arches: tins, a crock of size, rags.
  wallShelf(cv, 190, 296, 150);
  paintPot(cv, {198, 134, 20, 16}, kSignGreen);
  paintPot(cv, {222, 140, 14, 10}, Color::hex(0x3a4a7a));
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    shade(cv, svgPath("M244 134 Q240 142 244 150 L262 150 Q266 142 262 134Z"), Color::hex(0xa89a84),
          {.bevel = 1, .gloss = .3});
    cv.fill(ellipse(253, 134, 9, 2.2), Color::hex(0x5a4a40));
    fabric(cv, svgPath("M268 150 Q266 140 276 138 Q288 138 290 150Z"), Color::hex(0xd8ccb4), 1);
  });
  // A rolled canvas leaning on the pier by the basket.
  contactShadow(cv, 237, 237, 7, 1.6);
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    fabric(cv, svgPath("M232 236 L248 166 L254 167 L240 237Z"), darken(kCanvas, .08), 1);
    // Round, not flat: the shade down its far side, a lit line down its near one, cords tying it, the spiral end.
    cv.stroke(segment(238.6, 236.6, 252.4, 167), kPlum.alpha(.3), 2.2);
    cv.stroke(segment(233.8, 235.6, 248.8, 166.6), Color::hex(0xfff4dc, .35), 1);
    for (double f : {.25, .7}) {
      const double x = 236 + (250.5 - 236) * f, y = 236.5 - (236.5 - 166.5) * f;
      cv.stroke(segment(x - 4.2, y - .6, x + 4.2, y + .6), Color::hex(0x8a5a36), 1.1);
    }
    shade(cv, ellipse(251, 166.5, 3.4, 1.6), lighten(kCanvas, .05), {.bevel = .4});
    cv.stroke(ellipse(251, 166.5, 1.8, .8), darken(kCanvas, .3), .5);
  });
  banner(cv, {212, 72, 70, 50});
  bracket(cv, {180, 96}, 0);
  oilLamp(cv, {180, 100});
  contactShadow(cv, kBasket.centerX(), kBasket.bottom() - 1, kBasket.w * .62, 3);
  wasteBasket(cv, kBasket);
  // Among the scraps, only a trace of the red paper: one square corner of it showing between two crumpled scraps,
  // its paler back at the tip where it curls, the rest of it buried in the waste. It stays when the paper is taken
  // and reads as a scrap of red, not as the sheet still lying there; the close-up sees it on the paper's spot.
  castShadow(cv, .3, .6, .6, .4, [&] {
    const Shape corner = svgPath("M280.4 213 L288 209.4 L290.4 218 L281 218.4Z");
    shade(cv, corner, Color::hex(0xd04a36), {.bevel = .3});
    cv.clip(corner, [&] {
      // Thin enough to let the light through at its lit edge, and shaded down into the basket.
      cv.fill(roundRect({279, 208, 12, 11}), Paint::linear({282, 210}, {286, 218},
                                                        {{0, Color::hex(0xffc0a8, .35)}, {1, kPlum.alpha(.35)}}));
      cv.stroke(svgPath("M283.6 211.6 Q285.6 214.4 286 218"), Color::hex(0x7a2018, .5), .25);
    });
    // The tip curls back and shows the paper's paler side.
    shade(cv, polygon({{286.2, 210.25}, {288, 209.4}, {288.6, 211.5}}), Color::hex(0xf09a84), {.bevel = .2});
  });
  // The waste in front of it: a crumpled ball of white paper and a folded buff scrap hide its foot.
  const Color white = Color::hex(0xefe4cc), buff = Color::hex(0xd8c6a2);
  shade(cv, svgPath("M278.6 217 Q278.2 214.6 280.6 214.2 Q282.2 213 284 214.4 Q285.8 215 285.4 217 "
                    "Q284.8 219 282.2 218.8 Q279.2 219 278.6 217Z"),
        white, {.bevel = .6});
  for (const char* crease : {"M279.6 216 l1.3 -.7 l.9 1 l1.5 -.5", "M282.8 214.6 l.5 1.4 l1.2 .4", "M280.4 217.8 l1.4 -.4"})
    cv.stroke(svgPath(crease), darken(white, .35), .28);
  shade(cv, svgPath("M285.2 216.4 L288.4 214.6 L292 215.6 L291.4 218.6 L286.4 219.2Z"), buff, {.bevel = .5});
  cv.stroke(svgPath("M286 217.6 L291.2 216.4"), darken(buff, .3), .3);
  doorMat(cv, kDoorLeaf0);
  dustSheet(cv, 124, 304, .55, .92, 7);
  rollCrate(cv, {50, 266, 62, 40});
}

// Wall 0 seen from wall 1: the stone of the corner's other side running away to the left edge, with the door in
// it turned nearly edge-on, cut by the frame, and its board and mat with it; there is one door, at the corner.
void cornerReturn(Canvas& cv) {
  constexpr double w = 200, h = 240;
  const Rect leaf{82, 78, 80, 162};
  warpInto(cv, {-20, 30}, {150, 74}, {150, 240}, {-20, 300}, w, h, [&] {
    masonry(cv, {0, 0, w, h}, darken(t.wall, .12), darken(t.wall, .42), 18, 44, .8);
    // The reveal of the door's arch and the dark of the stair behind the leaf.
    const Rect opening{leaf.x - 8, leaf.y - 10, leaf.w + 16, h - leaf.y + 10};
    shade(cv, arch(opening.inset(-6), opening.w / 2 + 6), t.panel, {.bevel = 1.2});
    cv.fill(arch(opening, opening.w / 2), Color::hex(0x2a1e22));
    innerShadow(cv, arch(opening, opening.w / 2), 4, 4, .6);
    cellarDoor(cv, leaf);
    cv.place(0, -36, 1, 1, [&] { stairBoard(cv, leaf); });
    // The floor's edge along the foot of the wall.
    cv.fill(roundRect({0, h - 6, w, 6}), darken(t.panel, .2));
  });
  // The corner: the returning wall falls into the shade where it meets the back wall.
  cv.fill(polygon({{-20, 30}, {150, 74}, {150, 240}, {-20, 300}}),
          Paint::linear({-20, 0}, {150, 0}, {{0, kPlum.alpha(.05)}, {.75, kPlum.alpha(.15)}, {1, kPlum.alpha(.42)}}));
  cv.stroke(segment(150, 74, 150, 240), darken(t.wall, .5).alpha(.6), 1.4);
  contactShadow(cv, 150, 240, 10, 3);
}

void wall1(Canvas& cv) {
  cellar(cv, {{196, 88}});
  cornerReturn(cv);
  swanSign(cv, {206, 122, 68, 50});
  // The sample board hung on the bare stone and the grocer's teapot sign under it, both in for new gilding; a
  // brass sconce between them and the swan.
  sampleBoard(cv, {318, 98, 84, 38});
  teapotSign(cv, {374, 146, 50, 34});  // under the board and above the leaning board's tap area, which starts at y 180
  tinSconce(cv, {292, 112});
  // A round rag rug where the sign-writer stands at the swan sign.
  rug(cv, RugPattern::Braided, t, 180, 360, .3, .7, Color::hex(0x3a5a86), Color::hex(0xe0c890), true);
  limePail(cv, {364, 282, 30, 28});
  // The grinding table along the stone under the swan, and a low stool pulled out before it near the viewer.
  grindingTable(cv, {184, 196, 144, 46});
  dryingPole(cv, 164, 268, 88);
  workStool(cv, {188, 272, 34, 34});
}

void wall2(Canvas& cv) {
  cellar(cv, {{196, 88}});
  lightWell(cv, {220, 120, 40, 58});
  ropeOnHook(cv, {150, 110}, 26);
  hungRules(cv, {100, 84});
  gildersShelf(cv, 300, 384, 112);
  signRack(cv, {56, 160, 96, 80});
  grapesSign(cv, {326, 138, 68, 52});
  apronlessPeg(cv, {396, 104});
  workbench(cv, {150, 226, 250, 14}, 282);
  brushJar(cv, {178, 200, 22, 28});
  // A book of gold leaf and a gilder's cushion on the bench.
  castShadow(cv, 1, 1.5, 1, .4, [&] {
    shade(cv, polygon({{330, 224}, {352, 224}, {356, 228}, {334, 228}}), Color::hex(0xd8c8a0), {.bevel = .5});
    cv.fill(polygon({{334, 225}, {350, 225}, {352, 227}, {336, 227}}), kGoldLeaf);
    fabric(cv, roundRect({362, 221, 24, 7}, 2), Color::hex(0x6a3a2a), 1);
  });
  // Fresh tins of colour set down on the flags in the foreground, their lids prised off.
  paintPot(cv, {66, 262, 26, 22}, Color::hex(0xb83a2e));
  paintPot(cv, {96, 270, 20, 16}, Color::hex(0x2e4a86));
  castShadow(cv, 1, 1.5, 1.5, .4, [&] {
    metal(cv, ellipse(128, 284, 11, 3.4), Color::hex(0x9a9298), .6);
    cv.fill(ellipse(128, 283.6, 7, 2), Color::hex(0xb83a2e, .8));
  });
  // The workshop's cat asleep on the warm flags in the light well's patch before the bench, clear of its legs.
  // Curled up, the cat presses into the flags: a broad shadow under its flank, its own lighter one inside it.
  contactShadow(cv, 242, 287, 32, 4.5);
  sleepingCat(cv, {214, 262, 52, 26}, Color::hex(0x8a8a92));
  whitingSack(cv, {378, 262, 40, 40});
  wallIvy(cv, {262, 112, 30, 44});
}

// The lantern's alcove: its limewash worn thin over the rubble behind, so that the courses show through; the reveals
// in shade on both sides, deepest at the head, and the lantern's soot climbing the plaster above its chimney.
void lanternAlcove(Canvas& cv, VaultBay bay) {
  const Rect r{bay.x, 112, bay.w, 88};
  const Shape recess = arch(r, 44);
  cv.clip(recess, [&] {
    masonry(cv, r.inset(-4), darken(t.wall, .28), darken(t.motif, .35), 12, 30, .5);
    cv.fill(roundRect(r.inset(-4)), darken(t.wall, .3).alpha(.72));
    cv.fill(roundRect(r.inset(-4)), Paint::linear({r.x, 0}, {r.right(), 0},
                                                  {{0, kPlum.alpha(.42)}, {.22, kPlum.alpha(0)},
                                                   {.78, kPlum.alpha(0)}, {1, kPlum.alpha(.42)}}));
    cv.fill(roundRect(r.inset(-4)), Paint::vertical(r, {{0, kPlum.alpha(.4)}, {.35, kPlum.alpha(0)}}));
    softShape(cv, ellipse(kLanternGlass.centerX() + 2, kLanternGlass.y - 26, 18, 20), Color::hex(0x3a2a2a, .3), 10);
  });
  innerShadow(cv, recess, 6, 6, .5);
}

void wall3(Canvas& cv) {
  cellar(cv, {{150, 180}});
  lanternAlcove(cv, {150, 180});
  pinnedSketch(cv, {354, 96, 50, 40});
  wallShelf(cv, 60, 146, 120);
  // On the shelf: a crock glazed deep blue, a glass jar of red pigment and a folded cloth of faded rose.
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    shade(cv, svgPath("M72 102 Q69 111 72 120 L88 120 Q91 111 88 102Z"), Color::hex(0x2e4a86), {.bevel = 1, .gloss = .5});
    cv.fill(ellipse(80, 102, 8, 2), Color::hex(0x1a2440));
    glass(cv, roundRect({114, 104, 12, 16}, 3), Color::hex(0xe8f0f0, .4), [&] {
      cv.fill(roundRect({114, 110, 12, 10}, 2), Color::hex(0xc0302a));
    });
    shade(cv, roundRect({113, 101, 14, 4}, 1), Color::hex(0x8a6a4a), {.bevel = .5});
    fabric(cv, roundRect({128, 113, 16, 7}, 2), Color::hex(0xc87a7a), 1);
  });
  // Two old boards leaning at the wall's left, one cream and crimson, one ochre, waiting to be painted over.
  castShadow(cv, 2, 2, 3, .45, [&] {
    wood(cv, polygon({{48, 186}, {66, 182}, {74, 240}, {54, 242}}), {48, 182, 26, 60}, Color::hex(0xc8942c), Grain::Along, 1);
    wood(cv, polygon({{58, 176}, {80, 178}, {78, 242}, {60, 242}}), {58, 176, 22, 66}, Color::hex(0x2e4a7a), Grain::Along, 1);
    cv.stroke(polygon({{62, 182}, {76, 183}, {74, 236}, {63, 236}}), Color::hex(0xe8dcc4), 1.2);
    // Half a scroll laid out in gilt, the rest still in chalk.
    cv.stroke(svgPath("M69 192 C75 198 63 206 69 212"), kGoldLeaf, 1.1);
    cv.stroke(svgPath("M69 212 C75 218 63 226 69 232"), Color::hex(0xe8e0d0, .5), .7);
  });
  contactShadow(cv, 64, 242, 18, 2);
  paintPot(cv, {96, 108, 14, 12}, Color::hex(0x3a4a7a));
  bracket(cv, {300, 100}, -20);
  lantern(cv, kLanternGlass);
  plankBench(cv, 150, 326, 222, 243);
  contactShadow(cv, 114, 242, 30, 4);
  barrel(cv, {88, 176, 52, 66});
  candle(cv, {108, 152, 10, 26});
  // The box's stone shelf on two corbels at the right arch, and a broom against the pier.
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double x : {kBoxShelf.x + 8, kBoxShelf.right() - 16})
      shade(cv, svgPath("M" + pt(x, kBoxShelf.bottom()) + " L" + pt(x + 8, kBoxShelf.bottom()) + " L" +
                        pt(x + 8, kBoxShelf.bottom() + 8) + " Q" + pt(x + 2, kBoxShelf.bottom() + 8) + " " +
                        pt(x, kBoxShelf.bottom() + 14) + "Z"),
            t.panel, {.bevel = .8});
    shade(cv, roundRect(kBoxShelf, 1), lighten(t.panel, .06), {.bevel = 1.2});
    tube(cv, segment(182, 120, 170, 236), Color::hex(0xb88a50), 1.8);
    shade(cv, svgPath("M164 226 L176 226 L182 246 L158 246Z"), Color::hex(0xc8a860), {.bevel = .6});
  });
  // In the alcove, on its sill in the lantern's light: a brown stoneware jug and a roll of pounce patterns tied
  // with tape.
  contactShadow(cv, 212, 200, 12, 2);
  castShadow(cv, 1.5, 2, 2.5, .45, [&] {
    shade(cv, svgPath("M204 200 Q200 188 206 180 L206 174 L218 174 L218 180 Q224 188 220 200Z"), Color::hex(0x7a4a2a),
          {.bevel = 1, .gloss = .5});
    shade(cv, svgPath("M204 174 L220 174 L219 171 L205 171Z"), Color::hex(0x9a6a40), {.bevel = .5});
    tube(cv, svgPath("M219 177 Q228 178 222 190"), Color::hex(0x7a4a2a), 1.6);
    cv.fill(roundRect({203, 186, 18, 3}), Color::hex(0xd8c098, .7));
  });
  contactShadow(cv, 238, 200, 14, 1.6);
  castShadow(cv, 1.2, 1.6, 2, .45, [&] {
    fabric(cv, roundRect({226, 192, 26, 8}, 4), Color::hex(0xe6dcc0), 1);
    shade(cv, ellipse(251, 196, 2.4, 4), Color::hex(0xd8ccb0), {.bevel = .4});
    cv.stroke(ellipse(251, 196, 1.2, 2.2), Color::hex(0x8a7a60), .5);
    cv.stroke(segment(236, 192, 236, 200), Color::hex(0x3a6a8a), 1.4);
  });
  ragRunner(cv, 150, 350, .34, .7, 17);
  clothStack(cv, {372, 276, 44, 24});
}

void pastTheEnds(Canvas& cv) {
  cv.fill(roundRect({-200, -40, 200, 400}), darken(t.wall, .45));
  cv.fill(roundRect({480, -40, 200, 400}), darken(t.wall, .45));
}

}  // namespace

Point keyholeOf(Rect leaf) {
  return {leaf.x + 12, leaf.y + 64};
}

void cellarDoor(Canvas& cv, Rect leaf) {
  const double rise = leaf.w / 2;
  Shape shape = arch(leaf, rise);
  castShadow(cv, 1.5, 1.5, 2, .5, [&] {
    wood(cv, shape, leaf, Color::hex(0x8e3a2c), Grain::Along, 1.2);
    cv.clip(shape, [&] {
      for (double x = leaf.x + leaf.w / 6; x < leaf.right() - 1; x += leaf.w / 6)
        cv.stroke(segment(x, leaf.y, x, leaf.bottom()), kPlum.alpha(.45), .9);
    });
    // Two strap hinges across the leaf from the right, with studs.
    for (double y : {leaf.y + rise + 10, leaf.bottom() - 22}) {
      metal(cv, svgPath("M" + pt(leaf.right(), y) + " L" + pt(leaf.x + leaf.w * .3, y + .8) + " Q" +
                        pt(leaf.x + leaf.w * .24, y + 2.5) + " " + pt(leaf.x + leaf.w * .3, y + 4.2) + " L" +
                        pt(leaf.right(), y + 5) + "Z"),
            kIronWork, .6);
      for (double x = leaf.x + leaf.w * .36; x < leaf.right() - 2; x += leaf.w * .16)
        cv.fill(ellipse(x, y + 2.5, .9), lighten(kIronWork, .5));
    }
  });
  // The rim lock: an iron case on the left stile with its keyhole and a drop handle.
  const Point k = keyholeOf(leaf);
  castShadow(cv, 1, 1.5, 1.2, .5, [&] {
    metal(cv, roundRect({k.x - 8, k.y - 9, 18, 20}, 1.5), Color::hex(0x4a424a), .8);
    for (Point s : {Point{k.x - 6, k.y - 7}, Point{k.x + 8, k.y - 7}, Point{k.x - 6, k.y + 9}, Point{k.x + 8, k.y + 9}})
      cv.fill(ellipse(s.x, s.y, .7), lighten(kIronWork, .6));
    cv.fill(svgPath("M" + pt(k.x, k.y - 3) + " a1.8 1.8 0 1 1 .01 0 Z M" + pt(k.x - .9, k.y) + " L" +
                    pt(k.x - 1.6, k.y + 4.5) + " L" + pt(k.x + 1.6, k.y + 4.5) + " L" + pt(k.x + .9, k.y) + "Z"),
            Color::hex(0x120a0e));
  });
  // The drop handle beside the lock: a brass boss on the leaf and its ring hanging from it.
  castShadow(cv, .8, 1.4, 1.2, .5, [&] {
    shade(cv, ellipse(k.x + 17, k.y - 4, 2.6), kBrass, {.bevel = .8, .gloss = .6});
    tube(cv, ellipse(k.x + 17, k.y + 2.6, 3.6, 4.6), kBrass, 1.2);
  });
}

void lantern(Canvas& cv, Rect g) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    const double cx = g.centerX();
    cv.stroke(segment(cx, g.y - 30, cx, g.y - 22), kIronWork, 1);
    tube(cv, ellipse(cx, g.y - 29, 2.6), kIronWork, .9);
    // The roof, a pyramid of tinned iron with a vent cap.
    metal(cv, polygon({{g.x - 6, g.y - 2}, {cx - 5, g.y - 18}, {cx + 5, g.y - 18}, {g.right() + 6, g.y - 2}}),
          Color::hex(0x5a5058), .8);
    metal(cv, roundRect({cx - 6, g.y - 24, 12, 7}, 2), Color::hex(0x4a4048), .6);
    // The glass, its frame and the candle lit inside.
    glass(cv, roundRect(g), Color::hex(0xffe4a8, .55), [&] {
      cv.fill(roundRect(g), Paint::radial({cx, g.centerY() + 3}, g.w * .7,
                                          {{0, Color::hex(0xfff6d8)}, {.5, Color::hex(0xffd890)}, {1, Color::hex(0xe8a050)}}));
      Shape flame = svgPath("M" + pt(cx, g.y + 8) + " Q" + pt(cx + 3.4, g.y + 16) + " " + pt(cx, g.y + 20) + " Q" +
                            pt(cx - 3.4, g.y + 16) + " " + pt(cx, g.y + 8) + "Z");
      cv.fill(flame, Color::hex(0xfff0c0));
      glow(cv, flame);
      shade(cv, roundRect({cx - 3, g.y + 20, 6, 12}, 1), Color::hex(0xf4ecd8), {.bevel = .4});
    });
    for (double x : {g.x - 2, g.right() - 1}) metal(cv, roundRect({x, g.y - 2, 3, g.h + 4}), kIronWork, .5);
    metal(cv, roundRect({g.x - 4, g.y - 3, g.w + 8, 3}), kIronWork, .5);
    gelHolder(cv, g);
    metal(cv, roundRect({g.x - 6, g.bottom(), g.w + 12, 5}, 1), Color::hex(0x5a5058), .8);
    metal(cv, roundRect({g.x - 2, g.bottom() + 5, g.w + 4, 4}, 1.5), Color::hex(0x4a4048), .6);
  });
}

void gelHolder(Canvas& cv, Rect g) {
  const double u = g.w / 42;
  // The runners: brass channels down both sides, open towards the glass.
  for (double x : {g.x - 1.2 * u, g.right() - 1.4 * u})
    brass(cv, roundRect({x, g.y + 1 * u, 2.6 * u, g.h - 1 * u}, .8 * u), .6);
  // The slot along the top a sheet drops into, its dark mouth showing.
  brass(cv, roundRect({g.x - 1.5 * u, g.y - 1 * u, g.w + 3 * u, 3 * u}, 1 * u), .7);
  cv.fill(roundRect({g.x + 3 * u, g.y + .4 * u, g.w - 6 * u, .9 * u}, .4 * u), Color::hex(0x3a2018));
  // Spring clips over the glass's four corners, each with its rivet.
  for (Point c : {Point{g.x, g.y + 2 * u}, Point{g.right(), g.y + 2 * u}, Point{g.x, g.bottom() - 1 * u},
                  Point{g.right(), g.bottom() - 1 * u}}) {
    const double dir = c.x < g.centerX() ? 1 : -1;
    Shape clip = polygon({{c.x - dir * 1.2 * u, c.y - 2 * u}, {c.x + dir * 5 * u, c.y - 1.2 * u},
                          {c.x + dir * 5 * u, c.y + 1.2 * u}, {c.x - dir * 1.2 * u, c.y + 2 * u}});
    castShadow(cv, .5 * u, .8 * u, .6 * u, .45, [&] { brass(cv, clip, .8); });
    cv.fill(ellipse(c.x, c.y, .8 * u), darken(kBrass, .5));
  }
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the oil lamp on walls 0 and 1, the light well's daylight on wall 2, the lantern on wall 3;
// every lamp warms the stone and the flags round it, and what can be tapped stands in a pool of its own.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, darken(t.ambient, .36));
  // The flames light the stone in a warm, saturated pool rather than a white bloom: the key a little short of the
  // window's, the pool round the flame small and amber.
  const KeyLight keys[] = {{KeySource::Lamp, {180, 130}, 1.7},
                           {KeySource::Lamp, {292, 116}, 1.7},
                           {KeySource::Window, {240, 150}, 1.4},
                           {KeySource::Lamp, {280, 147}, 1.3}};
  keyLight(cv, keys[wall]);
  const Point lamps[] = {{180, 120}, {292, 112}, {240, 150}, {280, 147}};
  lightPool(cv, lamps[wall].x, 262, 130, 30, wall == 2 ? Color::hex(0xdce6f0) : kWarmLight, .4);
  lightPool(cv, lamps[wall].x, lamps[wall].y, 80, 64, wall == 2 ? Color::hex(0xe4ecf4) : kWarmLight, .22);
  // The flame's own hot core on the stone next to it, creamy rather than orange.
  if (wall != 2) lightPool(cv, lamps[wall].x, lamps[wall].y + 8, 46, 40, kLamplight, .32);
  const std::vector<LightPool> pools[] = {
      {{280, 236, 40, 36, .32}, {360, 170, 60, 80, .25}, {242, 140, 60, 30, .3}},
      {{120, 170, 60, 80, .25}, {287, 250, 40, 34, .3}, {410, 236, 40, 40, .3}, {360, 140, 56, 44, .3}},
      {{284, 214, 48, 26, .28}, {104, 200, 54, 44, .25}, {360, 164, 44, 34, .25}},
      {{373, 180, 44, 40, .32}, {114, 210, 50, 40, .22}, {113, 150, 34, 34, .35}, {100, 112, 50, 22, .25},
       {276, 198, 64, 18, .26}, {280, 150, 40, 34, .24}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The light well's daylight falls in a patch on the flags below it, widening towards the viewer, where the cat
  // sleeps.
  if (wall == 2)
    lightPatch(cv, polygon({{204, 248}, {276, 248}, {298, 294}, {182, 294}}), Color::hex(0xfff4dc), .3, 8);
}

const RoomWalls kRoom{.files = kWalls,
                      .walls = kWallPainters,
                      .light = wallLight,
                      .vignette = .75,
                      .beyond = pastTheEnds,
                      .subject = {200, 140, .12}};

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {"bin", "lamp", "door"};
constexpr const char* kItemNames[kItemEnd - 1] = {"box", "key", "red paper", "wet paper", "board 1", "board 2",
                                                  "bottle"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room06
}  // namespace art
