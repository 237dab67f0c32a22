// The close-ups: the cabinet, the picture whole and broken, the bench, the window dirty and clean, the chest shut and
// open, the door's plate and the computing machine; and the parts the game draws on them.
#include <algorithm>
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "rooms/room11/room11.h"

namespace art::room11 {

using namespace level11;
using namespace palette;

namespace {

const Theme& t = kLabTheme;
constexpr Color kEnamel = Color::hex(0xe8dcc0);
constexpr Color kFelt = Color::hex(0x2f5a50);

void finishNear(Canvas& cv, Point pool, double rx = 240, double ry = 170, double k = .42) {
  ambient(cv, t.ambient);
  lightPool(cv, pool.x, pool.y, rx, ry, kLamplight, k);
  lightPool(cv, pool.x, pool.y, rx * .5, ry * .5, kCream, .12);
  develop(cv, {.vignette = .45});
}

// ---- the cabinet, its glazed doors swung open on three shelves; the hammer lies on the lowest ----
constexpr Rect kCarcass{120, 40, 290, 300};
constexpr double kShelves[] = {124, 196, 266};

void cabinetNear(Canvas& cv) {
  nearWall(cv, kBare, 0, kCarcass, kCabinetPainted, kCarcass.center());
  const Rect inside = kCarcass.inset(14);
  wood(cv, roundRect(kCarcass, 3), kCarcass, t.timber, Grain::Along, 3);
  shade(cv, roundRect(inside, 2), darken(t.timber, .35), {.bevel = -3});
  woodGrain(cv, inside, darken(t.timber, .3), Grain::Along);
  innerShadow(cv, roundRect(inside, 2), 6, 10, .7);
  for (double y : kShelves) {
    castShadow(cv, 0, 5, 5, .5, [&] {
      wood(cv, roundRect({inside.x, y, inside.w, 9}, 1), {inside.x, y, inside.w, 9}, lighten(t.timber, .1),
           Grain::Across, 1.5);
    });
  }
  // Top shelf: a brass telescope lying on two cradles, a stoppered jar.
  castShadow(cv, 3, 3, 4, .45, [&] {
    metal(cv, roundRect({150, 100, 110, 14}, 6), kBrass, 1.5);
    metal(cv, roundRect({250, 97, 26, 20}, 4), darken(kBrass, .1), 1.5);
    // Put away with a leather cap on each end.
    shade(cv, roundRect({272, 95, 10, 24}, 3), Color::hex(0x4a2e22), {.bevel = 1});
    shade(cv, roundRect({144, 101, 9, 12}, 3), Color::hex(0x4a2e22), {.bevel = 1});
    for (double x : {170.0, 232.0}) wood(cv, roundRect({x, 112, 10, 12}, 1), {x, 112, 10, 12}, t.timber, Grain::Across, .8);
    glass(cv, roundRect({316, 78, 40, 46}, 6), Color::hex(0xa8c8b8));
    wood(cv, roundRect({320, 70, 32, 10}, 3), {320, 70, 32, 10}, lighten(t.timber, .2), Grain::Across, .8);
  });
  // Middle shelf: a brass balance and a bell jar over a little brass coil.
  castShadow(cv, 3, 3, 4, .45, [&] {
    metal(cv, roundRect({160, 188, 60, 8}, 2), darken(kBrass, .15), 1);
    tube(cv, segment(190, 188, 190, 146), kBrass, 3);
    tube(cv, segment(162, 148, 218, 148), kBrass, 2.5);
    for (double x : {166.0, 214.0}) {
      cv.stroke(segment(x, 148, x - 8, 168) + segment(x, 148, x + 8, 168), darken(kBrass, .3), 1);
      metal(cv, ellipse(x, 170, 12, 3), kBrass, .8);
    }
    // Under the bell jar a sprig of dried moss on a little turned stand, kept from the dust.
    wood(cv, roundRect({304, 184, 32, 10}, 3), {304, 184, 32, 10}, lighten(t.timber, .15), Grain::Across, .8);
    for (double a : {-.5, -.15, .2, .55}) {
      const double ex = 320 + 22 * std::sin(a), ey = 184 - 30 * std::cos(a);
      tube(cv, segment(320, 184, ex, ey), Color::hex(0x7a8a4a), 1.4);
      shade(cv, ellipse(ex, ey, 6, 4), Color::hex(0x8a9a52), {.bevel = .4, .outline = false});
    }
    glass(cv, svgPath("M290 196 L290 150 Q290 128 320 128 Q350 128 350 150 L350 196Z"), Color::hex(0xd8e8e8, .5));
  });
  // Bottom shelf: two ledgers lying flat and a folded polishing cloth at the left; the hammer's place at the right is
  // the game's.
  castShadow(cv, 3, 3, 4, .45, [&] {
    shade(cv, roundRect({144, 246, 96, 16}, 2), Color::hex(0x5a2e2a), {.bevel = 1});
    cv.fill(roundRect({148, 249, 88, 10}, 1), Color::hex(0xe6d8b8, .8));
    shade(cv, roundRect({150, 232, 84, 15}, 2), Color::hex(0x2f4a44), {.bevel = 1});
    cv.fill(roundRect({154, 235, 76, 9}, 1), Color::hex(0xe6d8b8, .75));
    fabric(cv, roundRect({246, 248, 46, 14}, 4), Color::hex(0xc8a86a), 1);
  });
  // The hammer's place on the bottom shelf lies in a patch of light; its shadow is its own picture's, so the board
  // stays clean once it is taken.
  lightPool(cv, 345, 250, 50, 28, kWarmLight, .55);
  // The doors swung open, seen edge on at both sides.
  for (double x : {kCarcass.x - 18, kCarcass.right() + 2}) {
    castShadow(cv, 2, 3, 4, .45, [&] {
      wood(cv, roundRect({x, 60, 16, 270}, 2), {x, 60, 16, 270}, darken(t.timber, .1), Grain::Along, 1.5);
      glass(cv, roundRect({x + 4, 74, 8, 200}, 1), Color::hex(0x8aa8a8));
    });
  }
  finishNear(cv, {300, 220}, 260, 190, .75);
}

// ---- the picture, brought near: its glass is what the hammer breaks ----
constexpr Rect kPictureNear{151, 90, 178, 205};

void pictureNear(Canvas& cv) {
  nearWall(cv, kNear, 1, kPictureNear, kPicturePainted, kPictureNear.center());
  finishNear(cv, kPictureNear.center());
}

// A crack through the glass along its points, moved by `offset` units down and to the right.
Shape crackLine(const std::vector<Point>& points, double offset) {
  return [points, offset](cairo_t* cr) {
    cairo_move_to(cr, points[0].x + offset, points[0].y + offset);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x + offset, points[i].y + offset);
  };
}

// The broken glass over the picture and, where the canvas has torn away low down, the hollow cut into the board
// behind it: deep and shadowed, empty, for the battery that the game draws in it.
void pictureBroken(Canvas& cv) {
  const Rect glassArea = kPictureNear.inset(kPictureNear.w * .1);
  const Point hit{250, 196};
  Rng rng(1140);
  // The hollow's mouth: a jagged hole through glass and canvas, round the battery's place.
  std::vector<Point> mouth;
  for (int i = 0; i < 22; ++i) {
    const double a = i * 2 * 3.14159265 / 22, k = rng.uniform(.82, 1.12);
    mouth.push_back({hit.x + 3 + 46 * k * std::cos(a), hit.y + 22 + 38 * k * std::sin(a)});
  }
  const Shape hole = polygon(mouth);
  cv.clip(hole, [&] {
    // The hollow: the board's cut walls lit at the left and bottom, the back deep in shade.
    cv.fill(hole, Color::hex(0x2a1a16));
    woodGrain(cv, {190, 160, 120, 110}, Color::hex(0x3a261c), Grain::Across);
    cv.fill(polygon({{190, 262}, {310, 262}, {286, 240}, {214, 240}}), Color::hex(0x6a4a30, .8));
    cv.fill(polygon({{196, 160}, {218, 186}, {218, 240}, {196, 262}}), Color::hex(0x5a3e2a, .7));
    innerShadow(cv, hole, 10, 9, .85);
    softShape(cv, ellipse(hit.x + 3, hit.y + 26, 30, 22), Color::hex(0x140c0a, .35), 10);
  });
  // The torn canvas round the mouth: its painted face curling forward, its pale back showing at the edge.
  for (size_t i = 0; i < mouth.size(); i += 2) {
    const Point a = mouth[i], b = mouth[(i + 1) % mouth.size()];
    const Point out{(a.x + b.x) / 2 + (a.x - hit.x) * .14, (a.y + b.y) / 2 + (a.y - hit.y - 22) * .14};
    shade(cv, polygon({a, b, out}), Color::hex(0xe6d8b0), {.bevel = .6});
  }
  cv.stroke(hole, Color::hex(0x1a100c, .8), 1.2);
  // The glass still in the frame: cracks running out from the blow in broken steps, rings of cracks between them,
  // and the shards each catching the light on one edge.
  cv.clip(roundRect(glassArea) + hole, [&] {
    std::vector<std::vector<Point>> rays;
    for (int i = 0; i < 13; ++i) {
      const double a = i * 2 * 3.14159265 / 13 + rng.uniform(-.15, .15);
      std::vector<Point> ray;
      double d = 0;
      while (d < 200) {
        const double aa = a + rng.uniform(-.08, .08);
        ray.push_back({hit.x + d * std::cos(aa), hit.y + d * std::sin(aa)});
        d += rng.uniform(14, 26);
      }
      rays.push_back(ray);
    }
    for (size_t i = 0; i < rays.size(); ++i) {
      const auto& r0 = rays[i];
      const auto& r1 = rays[(i + 1) % rays.size()];
      // A shard between two rays: tinted a little, one bright edge, one dark.
      if (i % 3 != 1) {
        const size_t k = 2 + i % 3, n = std::min({k + 2, r0.size() - 1, r1.size() - 1});
        cv.fill(polygon({r0[k], r0[n], r1[n], r1[k]}), Color::hex(i % 2 ? 0xffffff : 0xc8e0e8, .16));
      }
      cv.stroke(crackLine(r0, 1), Color::hex(0x3a2a30, .35), .8);
      cv.stroke(crackLine(r0, 0), kHighlight.alpha(.9), 1.1);
      for (size_t k = 1; k + 1 < std::min(r0.size(), r1.size()) && k < 5; ++k)
        if ((i + k) % 2 == 0) cv.stroke(segment(r0[k].x, r0[k].y, r1[k].x, r1[k].y), kHighlight.alpha(.7), .9);
    }
  });
  // Splinters of glass fallen onto the frame's lower rail, each with its own glint.
  for (const auto& [x, w, h] : {std::tuple{186.0, 12.0, 5.0}, std::tuple{222.0, 7.0, 4.0}, std::tuple{268.0, 14.0, 6.0},
                                std::tuple{296.0, 8.0, 3.5}}) {
    softShape(cv, ellipse(x + w / 2, 284, w * .6, 2), kPlum.alpha(.4), 1.5);
    cv.fill(polygon({{x, 283}, {x + w * .4, 283 - h}, {x + w, 282}, {x + w * .6, 284.5}}), Color::hex(0xd8ecf0, .75));
    cv.stroke(segment(x + w * .4, 283 - h, x + w, 282), kHighlight, .8);
  }
}

// ---- the bench: its top seen from above, lamplit, the window's sill above it ----

// The bench's own pencil pot, turned from the bench's oak, standing on its foot at `base`: a waisted body with a
// flared lip, its mouth open on the dark inside, two pencils and a steel rule leaning out of it.
void pencilPot(Canvas& cv, Point base) {
  // What stands in it: a steel rule with its marks and two pencils, sharpened ends up.
  const auto standing = [&] {
    metal(cv, polygon({{-7, -20}, {-3.5, -20}, {-10, -50}, {-13.5, -49.4}}), kSteel, .5);
    for (double y = -46; y > -49.5; y -= 1.4) cv.stroke(segment(-12.6, y, -11, y - .3), kPlum.alpha(.5), .4);
    const struct {
      double x, lean;
      Color c;
    } pencils[] = {{0, .16, Color::hex(0x3f6a52)}, {5, .42, Color::hex(0x9a4a2e)}};
    for (const auto& p : pencils) {
      const Point foot{p.x, -20}, neck{p.x + 26 * p.lean, -46}, tip{p.x + 33 * p.lean, -53};
      tube(cv, segment(foot.x, foot.y, neck.x, neck.y), p.c, 3.4);
      cv.fill(polygon({{neck.x - 1.7, neck.y}, {neck.x + 1.7, neck.y}, {tip.x, tip.y}}), Color::hex(0xe8c89a));
      cv.fill(ellipse(tip.x, tip.y + 1.2, .7), Color::hex(0x3a3434));
    }
  };
  cv.at(base.x, base.y, 0, 1, [&] {
    castShadow(cv, 3, 2.5, 4, .45, [&] {
      // The pot: a waisted body on its foot ring, the oak's grain running up it, lit from the left.
      const Shape body = svgPath("M-13 0 Q-15 -2 -12 -4 Q-8 -12 -10 -20 Q-12 -24 -13 -26 L13 -26 Q12 -24 10 -20 "
                                 "Q8 -12 12 -4 Q15 -2 13 0 Z");
      wood(cv, body, {-15, -27, 30, 28}, lighten(t.timber, .08), Grain::Along, 1.2);
      cv.clip(body, [&] {
        cv.fill(roundRect({-15, -27, 30, 28}),
                Paint::linear({-15, 0}, {15, 0}, {{0, kHighlight.alpha(.25)}, {.45, kHighlight.alpha(0)}, {1, kPlum.alpha(.4)}}));
      });
      cv.stroke(svgPath("M-12.2 -4 Q0 -2.2 12.2 -4"), darken(t.timber, .35), .6);
      // The rolled lip and the dark mouth, out of which the rule and the pencils rise behind its front edge.
      shade(cv, ellipse(0, -26, 13, 3.6), lighten(t.timber, .25), {.bevel = .6});
      cv.fill(ellipse(0, -26, 10.4, 2.6), darken(t.timber, .65));
      cv.clip(svgPath("M-10.4 -26 A10.4 2.6 0 0 0 10.4 -26 L24 -26 L24 -60 L-16 -60 L-16 -26 Z"), standing);
    });
  });
}

void benchNear(Canvas& cv) {
  nearWall(cv, kBare, 2, {40, 60, 400, 320}, {318, 146, 100, 80}, {260, 170});
  const Shape top = polygon({{20, 112}, {460, 112}, {480, 236}, {0, 236}});
  wood(cv, top, {0, 112, 480, 124}, lighten(t.timber, .18), Grain::Across, 2);
  // The top's boards, their seams running to the viewer, worn darker along the front edge.
  for (double k : {.18, .41, .63, .84}) {
    const double x0 = 20 + 440 * k, x1 = 480 * k;
    cv.stroke(segment(x0, 112, x1, 236), darken(t.timber, .3).alpha(.6), 1.2);
  }
  cv.fill(top, Paint::vertical({0, 112, 480, 124}, {{0, kPlum.alpha(.25)}, {.8, kPlum.alpha(0)}, {1, kPlum.alpha(.12)}}));
  // A leather mat let into the top, where small work is done.
  const Shape mat = polygon({{176, 124}, {324, 124}, {336, 220}, {164, 220}});
  shade(cv, mat, Color::hex(0x3f6a52), {.bevel = -1.2});
  cv.stroke(polygon({{182, 129}, {318, 129}, {329, 215}, {171, 215}}), Color::hex(0xd8b070, .6), 1.2);
  wood(cv, roundRect({0, 236, 480, 26}, 2), {0, 236, 480, 26}, t.timber, Grain::Across, 2);
  tube(cv, segment(10, 252, 470, 252), kBrass, 3);
  wood(cv, roundRect({0, 262, 480, 60}), {0, 262, 480, 60}, darken(t.timber, .3), Grain::Across, 1);
  // The bench lamp at the left end as the wall shows it, its arm rising to its shade over the mat; a tray of
  // screws, a spool of solder wire and a loupe at the right, tweezers at the front. The brush's place is the game's.
  castShadow(cv, 5, 4, 6, .45, [&] {
    metal(cv, ellipse(118, 196, 44, 12), darken(kBrass, .2), 2);
    tube(cv, segment(118, 192, 96, 104), kBrass, 7);
    tube(cv, segment(96, 104, 150, 88), kBrass, 5);
    metal(cv, ellipse(96, 104, 7), darken(kBrass, .25), 1);
    shade(cv, svgPath("M146 76 L166 76 L198 112 Q157 124 116 112Z"), Color::hex(0x2f5a50), {.bevel = 1.5, .gloss = .4});
    metal(cv, roundRect({330, 168, 84, 30}, 4), Color::hex(0x6a7a74), 1.5);
    shade(cv, roundRect({336, 172, 72, 22}, 3), Color::hex(0x3a4440), {.bevel = -1});
    // The spool: two flanges and the wound wire between them, its loose end across the top.
    metal(cv, ellipse(386, 132, 18, 6), Color::hex(0x8a7a6a), .8);
    cv.fill(roundRect({370, 120, 32, 12}), Color::hex(0xa8a8a0));
    for (double x = 372; x < 402; x += 2.2) cv.stroke(segment(x, 120, x + 1, 132), Color::hex(0x8a8a84), .8);
    metal(cv, ellipse(386, 120, 18, 6), Color::hex(0x9a8a7a), .8);
    cv.fill(ellipse(386, 120, 4, 1.6), Color::hex(0x3a3030));
    tube(cv, svgPath("M400 124 C414 130 420 146 436 150"), Color::hex(0xb8b8b0), 1.2);
    // A pair of fine tweezers.
    tube(cv, svgPath("M40 228 L150 214 L42 222"), kSteel, 1.6);
  });
  pencilPot(cv, {420, 228});
  cv.fill(ellipse(157, 113, 36, 7), Color::hex(0xfff4d8));
  cv.fill(ellipse(157, 112, 14, 4), Color::hex(0xfffbe8));
  glow(cv, ellipse(157, 113, 36, 7));
  // The screws in the tray, small and many, scattered as they were tipped in.
  Rng rng(1107);
  for (int i = 0; i < 34; ++i) {
    const double x = rng.uniform(342, 402), y = rng.uniform(176, 191);
    metal(cv, ellipse(x, y, 2.2, 1.6), Color::hex(0xb8b0a0), .3);
    cv.stroke(segment(x - 1.4, y, x + 1.4, y), Color::hex(0x4a4440), .5);
  }
  // The lamp's light falls from its shade on the bench round the brush's place.
  ambient(cv, darken(t.ambient, .3));
  lightPatch(cv, polygon({{120, 112}, {196, 112}, {340, 236}, {40, 236}}), kWarmLight, .5, 24);
  lightPool(cv, 240, 180, 300, 200, kLamplight, .35);
  lightPool(cv, 220, 175, 140, 70, kWarmLight, .9);
  lightPool(cv, 210, 170, 70, 40, kCream, .4);
  haze(cv, polygon({{120, 114}, {196, 114}, {330, 220}, {80, 220}}),
       Paint::vertical({100, 100, 200, 120}, {{0, Color::hex(0xffe0a0, .22)}, {1, Color::hex(0xffe0a0, 0)}}), 16);
  develop(cv, {.vignette = .5});
}

// ---- the window over the bench, near: one whole upper pane ----
constexpr Rect kWindowNear{180, 88, 132, 213};

void windowNear(Canvas& cv) {
  nearWall(cv, kNear, 2, kWindowNear, kWindowPainted, kWindowNear.center());
  finishNear(cv, kWindowNear.center(), 200, 160);
}

// The grime on the glass, as the wall shows it, and a little lighter where something small is stuck to the pane
// under it.
void windowDirt(Canvas& cv) {
  const Rect glassArea = kWindowNear.inset(kWindowNear.w / 36 * 2);
  grime(cv, glassArea);
  softShape(cv, roundRect({218, 152, 58, 24}, 10), Color::hex(0xc8b890, .22), 6);
}

// ---- the low chest near: the top drawer's three buttons, then the drawer pulled out ----
void chestCarcass(Canvas& cv) {
  nearWall(cv, kBare, 2, {20, 40, 440, 344}, kChestPainted, {240, 180});
  wood(cv, roundRect({30, 100, 420, 240}, 4), {30, 100, 420, 240}, t.timber, Grain::Across, 3);
  wood(cv, roundRect({20, 82, 440, 22}, 4), {20, 82, 440, 22}, lighten(t.timber, .15), Grain::Across, 2.5);
}

void chestShut(Canvas& cv) {
  chestCarcass(cv);
  shade(cv, roundRect({48, 114, 384, 128}, 3), lighten(t.timber, .08), {.bevel = 2.5});
  brushedBrass(cv, roundRect({150, 140, 220, 76}, 8), 2);
  // The three sockets the buttons sit in.
  for (const room::Point at : kDrawerButtonAt) {
    const Point c{at.x + kDrawerButtonSize / 2, at.y + kDrawerButtonSize / 2};
    shade(cv, ellipse(c.x, c.y, 26), darken(kBrass, .45), {.bevel = -2});
    innerShadow(cv, ellipse(c.x, c.y, 26), 2, 3, .7);
  }
  shade(cv, roundRect({48, 252, 384, 80}, 3), darken(t.timber, .05), {.bevel = -1.5});
  finishNear(cv, {250, 180}, 260, 190, .6);
}

void chestOpen(Canvas& cv) {
  chestCarcass(cv);
  // The drawer pulled out towards the viewer: its felted tray seen from above, its front lower and nearer.
  shade(cv, roundRect({44, 104, 392, 24}, 2), darken(t.timber, .6), {.bevel = -1});
  wood(cv, polygon({{60, 124}, {420, 124}, {446, 250}, {34, 250}}), {34, 124, 412, 126}, lighten(t.timber, .1),
       Grain::Across, 2);
  const Shape tray = polygon({{76, 136}, {404, 136}, {424, 240}, {56, 240}});
  fabric(cv, tray, kFelt, 2);
  innerShadow(cv, tray, 6, 8, .7);
  castShadow(cv, 0, 6, 8, .5, [&] {
    wood(cv, roundRect({26, 246, 428, 80}, 3), {26, 246, 428, 80}, lighten(t.timber, .08), Grain::Across, 2.5);
  });
  // The buttons as they were set, small on the front's brass strip.
  brushedBrass(cv, roundRect({170, 262, 140, 40}, 6), 1.5);
  for (int v = 0; v < 3; ++v) {
    cv.at(178 + v * 46, 264, 0, 36 / kDrawerButtonSize, [&] { symbolButton(cv, v); });
  }
  finishNear(cv, {250, 190}, 260, 190, .75);
}

// ---- the door's plate near ----
void doorNear(Canvas& cv) {
  // The wall behind is seen a step to the left of the plate, so that the pipe's bracket on the side wall stays out
  // of view past the right edge; the leaf and its plate are painted over it where the close-up wants them.
  nearWall(cv, kBare, 1, kDoorPlateNear, kDoorPlateSeen, kDoorPlateNear.center());
  // The door's leaf round its plate, riveted along its edges.
  // The leaf runs past the plate on its hinge side, nearly flush with it on its lock side, as the wall shows it.
  const Rect leaf{70, 30, 276, 310};
  shade(cv, roundRect(leaf.inset(-12), 4), Color::hex(0x2a4a44), {.bevel = 3});
  shade(cv, roundRect(leaf, 4), Color::hex(0x5a7a70), {.bevel = 3});
  for (double y = 66; y < 320; y += 42)
    for (double x : {leaf.x + 14, leaf.right() - 14}) cv.fill(ellipse(x, y, 4), darken(Color::hex(0x5a7a70), .35));
  metal(cv, roundRect({leaf.x - 6, 118, 64, 18}, 6), kIron, 2);
  doorPlate(cv, kDoorPlateNear);
  finishNear(cv, {240, 190});
}

// ---- the computing machine near: a dark screen in a brass bezel ----
const Rect kScreenRect{kScreenNear};

constexpr double kGaugeX[] = {120, 360};

// A gauge's enamel face at (x, 250) under its brass rim, its needle at `angle` (radians, y down).
void gaugeFace(Canvas& cv, double x, double angle) {
  shade(cv, ellipse(x, 250, 23), kEnamel, {.bevel = -1});
  for (int i = 0; i < 9; ++i) {
    const double a = 3.6 + i * .32;
    cv.stroke(segment(x + 17 * std::cos(a), 250 + 17 * std::sin(a), x + 21 * std::cos(a), 250 + 21 * std::sin(a)),
              Color::hex(0x2a2024), 1.2);
  }
  tube(cv, segment(x, 250, x + 17 * std::cos(angle), 250 + 17 * std::sin(angle)), Color::hex(0x8a2a2a), 2);
  cv.fill(ellipse(x, 250, 2.4), Color::hex(0x2a2024));
}

void machineNear(Canvas& cv) {
  nearWall(cv, kBare, 3, {20, 20, 440, 430}, kMachinePainted, {240, 160});
  metal(cv, roundRect({40, 40, 400, 300}, 16), Color::hex(0x7a8a84), 4);
  for (double x = 56; x < 430; x += 28)
    for (double y : {54.0, 320.0}) cv.fill(ellipse(x, y, 2.2), darken(Color::hex(0x7a8a84), .35));
  brass(cv, roundRect(kScreenRect.inset(-10), 18), 3);
  shade(cv, roundRect(kScreenRect, 14), Color::hex(0x1c2a2a), {.bevel = -3});
  cv.fill(roundRect({kScreenRect.x + 8, kScreenRect.y + 6, 90, 20}, 10), kHighlight.alpha(.07));
  // Two gauges, a ventilation grille and a battery socket marked by its shape, open and empty.
  for (double x : kGaugeX) {
    brass(cv, ellipse(x, 250, 30), 2);
    gaugeFace(cv, x, 4.1);  // at rest, low on the scale
  }
  // The record strip under the screen: four dark lamp windows in a brass rail, read left to right, which light one
  // by one with the arrow of each look the eye makes. A small engraved arrow at the left shows the reading way.
  brass(cv, roundRect({180, 221, 120, 33}, 6), 1.5);
  const double lamp = kLitSize * kLookLampScale;
  for (const room::Point at : kLookLampAt) {
    const Shape window = roundRect({at.x - 1.5, at.y - 1.5, lamp + 3, lamp + 3}, 4);
    shade(cv, window, Color::hex(0x1c2a2a), {.bevel = -1.5});
    innerShadow(cv, window, 1.5, 2, .8);
    cv.fill(roundRect({at.x + 1, at.y + 1, lamp * .5, 3}, 1.5), kHighlight.alpha(.1));
  }
  cv.fill(polygon({{170, 233}, {176, 237.5}, {170, 242}}), darken(kBrass, .45));
  shade(cv, roundRect({186, 270, 108, 34}, 8), Color::hex(0x2a2a30), {.bevel = -2});
  innerShadow(cv, roundRect({186, 270, 108, 34}, 8), 3, 4, .8);
  for (double x : {196.0, 284.0}) metal(cv, roundRect({x - 3, 280, 6, 14}, 2), kSteel, .8);
  finishNear(cv, {240, 170});
}

// The screen lit: a green glow with faint scan lines and the eye's white, almond shaped, with fine lashes of light.
void machineOn(Canvas& cv) {
  cv.clip(roundRect(kScreenRect, 14), [&] {
    cv.fill(roundRect(kScreenRect), Paint::radial({kEyeCentre.x, kEyeCentre.y}, 120,
                                                  {{0, Color::hex(0x5ac89a)}, {1, Color::hex(0x1a5a48)}}));
    for (double y = kScreenRect.y + 3; y < kScreenRect.bottom(); y += 4)
      cv.fill(roundRect({kScreenRect.x, y, kScreenRect.w, 1.2}), Color::hex(0x0a2a20, .25));
  });
  const double rx = kEyeWhiteRx, ry = kEyeWhiteRy;
  const Point c{kEyeCentre.x, kEyeCentre.y};
  const std::string almond = "M" + std::to_string(c.x - rx) + " " + std::to_string(c.y) + " Q" + std::to_string(c.x) +
                             " " + std::to_string(c.y - ry * 2) + " " + std::to_string(c.x + rx) + " " +
                             std::to_string(c.y) + " Q" + std::to_string(c.x) + " " + std::to_string(c.y + ry * 2) +
                             " " + std::to_string(c.x - rx) + " " + std::to_string(c.y) + "Z";
  softShape(cv, svgPath(almond), Color::hex(0xb8ffd8, .6), 6);
  shade(cv, svgPath(almond), Color::hex(0xf0fff4), {.bevel = 1.5, .outline = false});
  cv.stroke(svgPath(almond), Color::hex(0x0a3a2a), 2.5);
  // A faint ring where the pupil rests, which shows as a crescent on the far side once the eye looks away.
  cv.stroke(ellipse(c.x, c.y, kPupilRadius + 2.5), Color::hex(0x5a9a84), 1.8);
  // Four bold ticks close round the eye, so that its looking reads against them.
  for (const auto& [dx, dy] : {std::pair{-1.0, 0.0}, std::pair{1.0, 0.0}, std::pair{0.0, -1.0}, std::pair{0.0, 1.0}}) {
    const double near = dx != 0 ? rx + 7 : ry + 6, far = near + 11;
    const double x1 = c.x + dx * near, y1 = c.y + dy * near, x2 = c.x + dx * far, y2 = c.y + dy * far;
    const Shape tick = roundRect({std::min(x1, x2) - 2.6, std::min(y1, y2) - 2.6, std::abs(x2 - x1) + 5.2,
                                  std::abs(y2 - y1) + 5.2}, 2.6);
    softShape(cv, tick, Color::hex(0xb8ffd8, .5), 3);
    cv.fill(tick, Color::hex(0xf0fff4));
  }
  glow(cv, roundRect(kScreenRect, 14));
  // The gauges' needles swung up with the power.
  for (double x : kGaugeX) gaugeFace(cv, x, 5.0);
  // The battery in its socket between the terminals, as it went in.
  shade(cv, roundRect({200, 277, 80, 20}, 5), Color::hex(0xc0442c), {.bevel = 1.2, .gloss = .4});
  shade(cv, roundRect({226, 277, 26, 20}), darken(Color::hex(0xc0442c), .35), {.bevel = 0, .outline = false});
  metal(cv, roundRect({274, 279, 8, 16}, 2), kSteel, .8);
}

// The pupil: a bright amber iris with a hard dark rim against the white, and a bold black centre, so that a move of
// a few units reads at a glance.
void pupil(Canvas& cv) {
  const Point c{kEyeCentre.x, kEyeCentre.y};
  cv.clip(ellipse(c.x, c.y, kEyeWhiteRx + 8, kEyeWhiteRy * 1.05), [&] {
    cv.fill(ellipse(c.x, c.y, kPupilRadius),
            Paint::radial({c.x, c.y}, kPupilRadius, {{.4, Color::hex(0xffd040)}, {1, Color::hex(0xe07818)}}));
    for (int i = 0; i < 16; ++i) {
      const double a = i * 3.14159265 / 8;
      cv.stroke(segment(c.x + kPupilRadius * .55 * std::cos(a), c.y + kPupilRadius * .55 * std::sin(a),
                        c.x + kPupilRadius * .88 * std::cos(a), c.y + kPupilRadius * .88 * std::sin(a)),
                Color::hex(0xa05010, .45), .8);
    }
    cv.stroke(ellipse(c.x, c.y, kPupilRadius - 1.3), Color::hex(0x140808), 2.6);
    cv.fill(ellipse(c.x, c.y, kPupilRadius * .56), Color::hex(0x050608));
    cv.fill(ellipse(c.x - kPupilRadius * .3, c.y - kPupilRadius * .32, kPupilRadius * .17), Color::hex(0xffffff, .95));
  });
}

}  // namespace

void symbolButton(Canvas& cv, int symbol) {
  const double s = kDrawerButtonSize;
  const Point c{s / 2, s / 2};
  softShape(cv, ellipse(c.x + 1, c.y + 2, s * .47), kPlum.alpha(.45), 2);
  brass(cv, ellipse(c.x, c.y, s * .47), 1.2);
  shade(cv, ellipse(c.x, c.y, s * .39), kEnamel, {.bevel = 1, .gloss = .5});
  const Color ink[] = {Color::hex(0xb05a2a), Color::hex(0x2a5a9a), Color::hex(0x2a7a4a)};
  const Color k = ink[symbol];
  if (symbol == 0) {
    // A cog: eight teeth round a ring.
    cv.at(c.x, c.y, 0, 1, [&] {
      for (int i = 0; i < 8; ++i)
        cv.at(0, 0, i * 45, 1, [&] { shade(cv, roundRect({-3, -13, 6, 6}, 1), k, {.bevel = .4, .outline = false}); });
      shade(cv, ellipse(0, 0, 9.5), k, {.bevel = .5});
      cv.fill(ellipse(0, 0, 4), kEnamel);
    });
  } else if (symbol == 1) {
    shade(cv, polygon({{c.x + 3, c.y - 14}, {c.x - 8, c.y + 2}, {c.x - 1, c.y + 2}, {c.x - 4, c.y + 14},
                       {c.x + 8, c.y - 3}, {c.x + 1, c.y - 3}}),
          k, {.bevel = .5});
  } else {
    // A flask: a narrow neck on a wide round body.
    shade(cv, roundRect({c.x - 3, c.y - 14, 6, 10}, 1) + ellipse(c.x, c.y + 4, 10), k, {.bevel = .5});
    cv.fill(roundRect({c.x - 5, c.y - 15, 10, 3}, 1), k);
  }
}

std::vector<Picture> closeUpPictures() {
  const Finishing sprite0 = overlayLight(t.ambient, {0, 0}, 0);
  std::vector<Picture> pictures = {
      closeUp(kPictures, kCabinetBg, cabinetNear, {{"hammer", kHammerInCabinet.spot}}),
      closeUp(kPictures, kFrameBg, pictureNear, {{"glass", kFrameGlass}, {"battery", kBatteryInFrame.spot}}),
      overlay(kPictures, kFrameBroken, pictureBroken, overlayLight(t.ambient, kPictureNear.center())),
      closeUp(kPictures, kDeskBg, benchNear, {{"brush", kBrushOnDesk.spot}}),
      closeUp(kPictures, kWindowBg, windowNear, {{"glass", kWindowGlass}}),
      overlay(kPictures, kWindowDirt, windowDirt, overlayLight(t.ambient, kWindowNear.center())),
      closeUp(kPictures, kDrawerShutBg, chestShut,
              {{"button 1", kDrawerLock.wheels[0]}, {"button 2", kDrawerLock.wheels[1]}, {"button 3", kDrawerLock.wheels[2]}}),
      closeUp(kPictures, kDrawerOpenBg, chestOpen, {{"card", kCardInDrawer.spot}}),
      closeUp(kPictures, kDoorBg, doorNear,
              {{"slot", kCardSlot},
               {"left", kArrowButton[kLeft]},
               {"right", kArrowButton[kRight]},
               {"up", kArrowButton[kUp]},
               {"down", kArrowButton[kDown]}}),
      closeUp(kPictures, kComputerBg, machineNear, {{"computer", room::kPlayArea}}),
      overlay(kPictures, kComputerOn, machineOn, overlayLight(t.ambient, {240, 126}, 0)),
      overlay(kPictures, kComputerEye, pupil, overlayLight(t.ambient, {240, 126}, 0)),
      sprite(kPictures, kDoorGreenLight, kGreenLightSize, kGreenLightSize,
             [](Canvas& cv) {
               const double r = kGreenLightSize / 2;
               softShape(cv, ellipse(r, r, r * .95), Color::hex(0x7aff9a, .6), 1.2);
               shade(cv, ellipse(r, r, r * .7), Color::hex(0x6aff8a), {.bevel = .3, .gloss = .8, .outline = false});
               glow(cv, ellipse(r, r, r * .7));
             },
             sprite0),
  };
  const double turns[kArrowCount] = {180, 0, 270, 90};
  const int lit[kArrowCount] = {kLitLeft, kLitRight, kLitUp, kLitDown};
  for (int a = 0; a < kArrowCount; ++a)
    pictures.push_back(sprite(kPictures, lit[a], kLitSize, kLitSize,
                              [a, turns](Canvas& cv) {
                                arrowButton(cv, {0, 0, kLitSize, kLitSize}, turns[a], true);
                                glow(cv, roundRect({4, 4, kLitSize - 8, kLitSize - 8}, 4));
                              },
                              sprite0));
  for (int v = 0; v < 3; ++v)
    pictures.push_back(sprite(kPictures, kDrawerButton0 + v, kDrawerButtonSize, kDrawerButtonSize,
                              [v](Canvas& cv) { symbolButton(cv, v); }, sprite0));
  return pictures;
}

}  // namespace art::room11
