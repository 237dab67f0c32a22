// Room 8, the narrowboat cabin. Solution: the box (wall 0) has three outlines, triangle, square and circle, for the
// red triangle in the stove (wall 2), the blue square in the desk (wall 3) and the green circle in the sofa (wall
// 1); it opens on a flashlight. The battery lights it; the hammer breaks the bottle for a paper with two arched
// blank windows, the windows of the lock's plate (wall 3). Only the light brings out their digits: 2, 7.
#include "rooms/room08/room08.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "props/animals.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/lock.h"
#include "props/ui.h"

namespace art {

std::vector<Picture> room08Pictures() {
  return roomPictures({room08::wallPictures, room08::closeUpPictures, room08::itemPictures});
}

namespace room08 {

using namespace level08;
using namespace palette;

BlockShape shapeOf(int block) {
  return block == 1 ? BlockShape::Triangle : block == 2 ? BlockShape::Square : BlockShape::Circle;
}

Color colorOf(int block) {
  // No gold: a round block in gold would pass for a coin.
  return block == 1 ? Color::hex(0xc23a2e) : block == 2 ? Color::hex(0x2f5fa8) : Color::hex(0x4f9a3c);
}

Shape blockShape(BlockShape s, Point c, double size) {
  const double h = size / 2;
  switch (s) {
    case BlockShape::Triangle:
      return polygon({{c.x, c.y - h}, {c.x + h * 1.05, c.y + h * .8}, {c.x - h * 1.05, c.y + h * .8}});
    case BlockShape::Square:
      return roundRect({c.x - h * .85, c.y - h * .85, h * 1.7, h * 1.7}, size * .06);
    case BlockShape::Circle:
      break;
  }
  return ellipse(c.x, c.y, h * .95);
}

// Each block is a thing off a boat that keeps its plain shape and colour, so that it matches its recess by both:
// a green glass net float, an enamelled red pennant plate and a blue glazed tile. Seen from straight in front so
// that each fills its recess's outline exactly.
void blockPiece(Canvas& cv, int b, Point c, double size) {
  const Color col = colorOf(b);
  const BlockShape bs = shapeOf(b);
  const Shape edge = blockShape(bs, c, size);
  const double u = size / 100;
  switch (bs) {
    case BlockShape::Circle: {
      // The float: thick green glass, darker at its rim where the glass is seen edge-on, the lamp's light caught
      // small at the upper left and gathered through the glass at the lower right; a blown seal, a tarred net.
      const double r = size * .475;
      cv.fill(edge, Paint::radial({c.x - r * .25, c.y - r * .3}, r * 1.35,
                                  {{0, lighten(col, .35)}, {.55, col}, {.9, darken(col, .45)}, {1, darken(col, .6)}}));
      cv.stroke(ellipse(c.x, c.y, r * .9), lighten(col, .3).alpha(.35), 2.5 * u);  // the glass's thickness
      softShape(cv, ellipse(c.x + r * .32, c.y + r * .38, r * .34, r * .22), lighten(col, .6).alpha(.55), 5 * u);
      cv.fill(ellipse(c.x - r * .42, c.y - r * .05, r * .1), darken(col, .25));  // the seal
      cv.stroke(ellipse(c.x - r * .42, c.y - r * .05, r * .1), lighten(col, .3).alpha(.6), 1 * u);
      cv.clip(edge, [&] {
        const Color net = Color::hex(0x4a3626).alpha(.7);
        for (double k : {-.5, 0.0, .5})
          cv.stroke(ellipse(c.x + k * r * .9, c.y, r * (1 - std::abs(k) * .55), r * 1.02), net, 1.6 * u);
        cv.stroke(ellipse(c.x, c.y + r * .05, r * 1.02, r * .42), net, 1.6 * u);
      });
      cv.fill(ellipse(c.x - r * .4, c.y - r * .48, r * .2, r * .12), kHighlight.alpha(.85));
      cv.fill(ellipse(c.x - r * .12, c.y - r * .64, r * .07, r * .045), kHighlight.alpha(.7));
      cv.stroke(edge, kPlum.alpha(.6), 1.6 * u);
      break;
    }
    case BlockShape::Triangle: {
      // The pennant plate: pressed steel, its rim rolled, red vitreous enamel with a cream line inside the rim,
      // a rivet at each corner and a chip at the lower edge showing dark steel.
      shade(cv, edge, darken(col, .45), {.bevel = 2.5 * u, .gloss = .4});
      const Shape face = blockShape(bs, {c.x, c.y + size * .02}, size * .86);
      shade(cv, face, col, {.bevel = 1.5 * u, .gloss = .7});
      cv.clip(face, [&] {
        cv.fill(face, Paint::linear({c.x - size * .4, c.y - size * .4}, {c.x + size * .3, c.y + size * .4},
                                    {{0, kHighlight.alpha(.3)}, {.45, kHighlight.alpha(0)}, {1, kPlum.alpha(.25)}}));
        // A broad sheen across the enamel, as glaze shows it.
        cv.fill(polygon({{c.x - size * .5, c.y},
                         {c.x - size * .1, c.y - size * .5},
                         {c.x, c.y - size * .45},
                         {c.x - size * .4, c.y + size * .05}}),
                kHighlight.alpha(.18));
      });
      cv.stroke(blockShape(bs, {c.x, c.y + size * .04}, size * .66), kCream.alpha(.9), 2.4 * u);
      cv.fill(ellipse(c.x + size * .18, c.y + size * .4, 4 * u, 1.8 * u), Color::hex(0x2a2630));
      const double h = size / 2;
      for (Point p :
           {Point{c.x, c.y - h * .68}, Point{c.x + h * .78, c.y + h * .64}, Point{c.x - h * .78, c.y + h * .64}})
        stud(cv, p.x, p.y, 3.2 * u, Color::hex(0xb8b0a8));
      cv.stroke(edge, kPlum.alpha(.6), 1.4 * u);
      break;
    }
    case BlockShape::Square: {
      // The tile: fired clay at its edge, a thick blue glaze pooled darker at the rim, fine crackle, a cream
      // painted border and a four-petalled flower in the middle, as the cabin's roses are painted.
      shade(cv, edge, Color::hex(0xc89a70), {.bevel = 1.5 * u});
      const Shape glaze = blockShape(bs, c, size * .9);
      shade(cv, glaze, col, {.bevel = 3 * u, .gloss = .8});
      cv.clip(glaze, [&] {
        Rng rng(80 + b);
        for (int i = 0; i < 9; ++i) {
          const double x = c.x + rng.uniform(-.4, .4) * size, y = c.y + rng.uniform(-.4, .4) * size;
          cv.stroke(segment(x, y, x + rng.uniform(-.15, .15) * size, y + rng.uniform(-.15, .15) * size),
                    darken(col, .4).alpha(.35), .8 * u);
        }
        cv.fill(polygon({{c.x - size * .5, c.y - size * .1},
                         {c.x - size * .1, c.y - size * .5},
                         {c.x + size * .05, c.y - size * .5},
                         {c.x - size * .5, c.y + size * .05}}),
                kHighlight.alpha(.3));
      });
      cv.stroke(blockShape(bs, c, size * .7), kCream.alpha(.85), 2.2 * u);
      for (int i = 0; i < 4; ++i)
        cv.at(c.x, c.y, 45 + i * 90.0, 1,
              [&] { shade(cv, ellipse(0, -size * .1, size * .06, size * .1), kCream, {.bevel = .5 * u}); });
      shade(cv, ellipse(c.x, c.y, size * .05), Color::hex(0xe0a943), {.bevel = .5 * u});
      cv.stroke(edge, kPlum.alpha(.6), 1.4 * u);
      break;
    }
  }
}

void blockRecess(Canvas& cv, int b, Point c, double size, Color woodColor) {
  const Shape hole = blockShape(shapeOf(b), c, size);
  // A painted band round the cut in the block's own colour, over the bare wood of the tray.
  // The band is the piece's own colour, barely softened, so that the blue tile's square reads blue and not grey.
  shade(cv, blockShape(shapeOf(b), c, size * 1.14), mix(colorOf(b), woodColor, .1), {.bevel = size * .02});
  shade(cv, hole, darken(woodColor, .55), {.bevel = -size * .05});
  innerShadow(cv, hole, size * .07, size * .06, .75);
  cv.stroke(hole, kCream.alpha(.7), size * .025);
}

Shape lockWindow(Point c, double w, double h) {
  return arch({c.x - w / 2, c.y - h / 2, w, h}, w * .3);
}

unsigned segmentsOf(int digit) {
  static constexpr unsigned kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  return kSegments[digit % 10];
}

namespace {
// Each chosen stroke of a digit of height h centred on c, as a line slanted like a sign-writer's numerals.
void eachStroke(Point c, double h, unsigned segments, const std::function<void(Point, Point)>& f) {
  const double w = h * .5, x0 = c.x - w / 2, x1 = c.x + w / 2, y0 = c.y - h / 2, ym = c.y, y1 = c.y + h / 2;
  const double lines[7][4] = {{x0, y0, x1, y0}, {x1, y0, x1, ym}, {x1, ym, x1, y1}, {x0, y1, x1, y1},
                              {x0, ym, x0, y1}, {x0, y0, x0, ym}, {x0, ym, x1, ym}};
  for (int k = 0; k < 7; ++k) {
    if (!(segments & (1u << k))) continue;
    const double* l = lines[k];
    f({l[0] - 0.06 * (l[1] - c.y), l[1]}, {l[2] - 0.06 * (l[3] - c.y), l[3]});
  }
}
}  // namespace

// Strokes with rounded ends, slightly slanted, like a sign-writer's numerals.
void segmentDigit(Canvas& cv, Point c, double h, unsigned segments, Color ink) {
  const double t = h * .1;
  // The strokes are laid in passes (edge, ink, highlight) over all the segments at once, so that they join as one
  // unbroken line at every corner instead of showing as separate bars.
  auto each = [&](const std::function<void(const Shape&)>& f) {
    eachStroke(c, h, segments, [&](Point a, Point b) { f(segment(a.x, a.y, b.x, b.y)); });
  };
  each([&](const Shape& s) { cv.stroke(s, darken(ink, .35), t * 1.3); });
  each([&](const Shape& s) { cv.stroke(s, ink, t); });
  each([&](const Shape& s) { cv.stroke(s, lighten(ink, .35).alpha(.45), t * .3); });
}

void digitStubs(Canvas& cv, Point c, double h, double part, Color ink) {
  eachStroke(c, h, 0x7f, [&](Point a, Point b) {
    const Point d{(b.x - a.x) * part, (b.y - a.y) * part};
    tube(cv, segment(a.x, a.y, a.x + d.x, a.y + d.y), ink, h * .07);
    tube(cv, segment(b.x, b.y, b.x - d.x, b.y - d.y), ink, h * .07);
  });
}

Point lockWindowCentre(Rect plate, int window) {
  return {plate.x + plate.w * (window == 0 ? .3 : .7), plate.centerY()};
}

// A drum turned on its axle: the digit in front in the sign-writer's serif, its neighbours rolling away above and
// below, knurled ends that the finger turns, so the wheel reads as a wheel and its digit as a digit.
void wheelFace(Canvas& cv, Rect r, int digit) {
  const Shape drum = roundRect(r, r.w * .12);
  const Color ink = Color::hex(0x3a2a34);
  cv.fill(drum, Color::hex(0xefe2c0));
  cv.clip(drum, [&] {
    const double size = r.h * .58, cx = r.centerX();
    cv.fill(textShape(std::to_string(digit), cx, r.centerY() - size * .5, size, fonts::kStorybook, Align::Center), ink);
    cv.place(cx, r.y + r.h * .02, 1, .35, [&] {
      cv.fill(textShape(std::to_string((digit + 9) % 10), 0, -size * .75, size * .9, fonts::kStorybook, Align::Center),
              ink.alpha(.5));
    });
    cv.place(cx, r.bottom() - r.h * .02, 1, .35, [&] {
      cv.fill(textShape(std::to_string((digit + 1) % 10), 0, -size * .1, size * .9, fonts::kStorybook, Align::Center),
              ink.alpha(.5));
    });
    for (double y = r.y; y < r.bottom(); y += r.h / 14)
      for (double x : {r.x + r.w * .04, r.right() - r.w * .1})
        cv.stroke(segment(x, y, x + r.w * .06, y), darken(Color::hex(0xefe2c0), .35).alpha(.6), r.w * .02);
  });
  drumCurve(cv, drum, r);
}

void lockPlate(Canvas& cv, Rect r, bool wheels) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect(r.inset(-6), 3), r.inset(-6), darken(kBoatTheme.timber, .1), Grain::Along, 1.4);
    brushedBrass(cv, roundRect(r, 4), 1.4);
    for (int i = 0; i < 2; ++i) {
      const Point c = lockWindowCentre(r, i);
      const double w = r.w * .3, h = r.h * .55;
      shade(cv, lockWindow(c, w, h), Color::hex(0x2a2230), {.bevel = -1.2});
      // Across the cabin the wheels show no figure, so the wall holds true whatever the player has set on them.
      if (wheels) {
        turnedDrum(cv, {c.x - w / 3, c.y - h * .415, w * 2 / 3, h * .83});
        innerShadow(cv, lockWindow(c, w, h), w * .08, w * .08, .6);
      }
      // One small engraved up mark just over each window, inside the wheel's tap area: a tap counts the wheel up
      // and nothing counts it down, so no mark promises that.
      const double y = c.y - h * .5 - r.h * .035, a = r.w * .03;
      shade(cv, polygon({{c.x - a, y}, {c.x + a, y}, {c.x, y - a * 1.1}}), darken(kBrass, .45), {.bevel = -.3 * a / 3});
    }
    const double d = r.w * .06;
    for (Point p : {Point{r.x + d, r.y + d}, Point{r.right() - d, r.y + d}, Point{r.x + d, r.bottom() - d},
                    Point{r.right() - d, r.bottom() - d}})
      stud(cv, p.x, p.y, d * .35);
  });
}

void doorPlate(Canvas& cv, Rect r) {
  const double u = r.w / 24;
  castShadow(cv, u, 1.5 * u, 1.5 * u, .45, [&] {
    brass(cv, roundRect(r, r.w * .45), 1.2);
    shade(cv, roundRect(r.inset(2.5 * u), r.w * .35), lighten(kBrass, .1), {.bevel = -.6});
    for (double y : {r.y + 4 * u, r.bottom() - 4 * u}) stud(cv, r.centerX(), y, 1.4 * u);
    const double cx = r.centerX(), cy = r.centerY() - 2 * u;
    cv.fill(
        ellipse(cx, cy, 3 * u) +
            polygon({{cx - 1.6 * u, cy}, {cx + 1.6 * u, cy}, {cx + 2.6 * u, cy + 10 * u}, {cx - 2.6 * u, cy + 10 * u}}),
        Color::hex(0x2a1e26));
  });
}

namespace {

const Theme& t = kBoatTheme;
// The dusk outside the portholes: a rosy sky over the towpath.
constexpr Color kDusk = Color::hex(0xf4c8a8);

// What each porthole looks out on, so that no two are alike: the sun going down over the far bank, the towpath
// hedge with a heron standing in the shallows, a wide stretch of open water, the first star over a willow.
enum class View { Sunset, Heron, OpenWater, Willow, Bridge };

void portholeView(Canvas& cv, Point c, double r, View v) {
  const Rect box{c.x - r, c.y - r, 2 * r, 2 * r};
  const double horizon = v == View::OpenWater ? .5 : .62;
  cv.fill(ellipse(c.x, c.y, r),
          Paint::vertical(box, {{0, Color::hex(v == View::Willow ? 0x3a3a6a : 0x4a4a7a)},
                                {horizon - .02, Color::hex(v == View::Heron ? 0xd8a07a : 0xc88a70)},
                                {horizon, Color::hex(0x3a5a4a)},
                                {1, Color::hex(0x2a3a34)}}));
  const double hy = box.y + box.h * horizon;
  switch (v) {
    case View::Sunset:
      cv.fill(ellipse(c.x + r * .2, hy, r * .28), Color::hex(0xffc878));
      haze(cv, ellipse(c.x + r * .2, hy, r * .6), Paint(Color::hex(0xffb070, .4)), 3);
      break;
    case View::Heron:
      cv.fill(polygon({{c.x - r, hy}, {c.x - r * .3, hy - r * .25}, {c.x + r * .4, hy - r * .12}, {c.x + r, hy}}),
              Color::hex(0x2f4a3a));  // the hedge on the towpath
      tube(cv, segment(c.x + r * .25, hy + r * .35, c.x + r * .25, hy + r * .05), Color::hex(0x39404a), r * .05);
      cv.fill(ellipse(c.x + r * .22, hy - r * .02, r * .12, r * .07), Color::hex(0x5a6470));
      tube(cv,
           svgPath("M" + std::to_string(c.x + r * .3) + " " + std::to_string(hy - r * .04) + " Q" +
                   std::to_string(c.x + r * .36) + " " + std::to_string(hy - r * .22) + " " +
                   std::to_string(c.x + r * .44) + " " + std::to_string(hy - r * .2)),
           Color::hex(0x5a6470), r * .04);
      break;
    case View::OpenWater:
      // The far bank a low line, then water wide to the glass, the sky's glow lying on it in soft ripples.
      cv.fill(roundRect({c.x - r, hy - r * .06, 2 * r, r * .08}), Color::hex(0x2f4036));
      cv.fill(roundRect({c.x - r, hy + r * .02, 2 * r, r}),
              Paint::vertical({c.x - r, hy, 2 * r, r}, {{0, Color::hex(0x8a7a86)}, {1, Color::hex(0x3a4a5a)}}));
      for (int i = 0; i < 5; ++i) {
        const double y = hy + r * (.14 + i * .16), w = r * (.5 - i * .06);
        cv.stroke(segment(c.x - w + (i % 2) * r * .2, y, c.x + w * .6 + (i % 2) * r * .2, y),
                  Color::hex(0xf4c8a8, .45 - i * .06), r * .04);
      }
      break;
    case View::Bridge:
      // A brick bridge humped over the cut, dark against the sky, its arch showing the water beyond.
      cv.fill(svgPath("M" + std::to_string(c.x - r) + " " + std::to_string(hy) + " Q" + std::to_string(c.x) + " " +
                      std::to_string(hy - r * .7) + " " + std::to_string(c.x + r) + " " + std::to_string(hy) + " Z"),
              Color::hex(0x5a3a36));
      cv.fill(ellipse(c.x, hy, r * .32, r * .26), Color::hex(0xc88a70));
      break;
    case View::Willow:
      cv.fill(ellipse(c.x + r * .35, box.y + r * .45, r * .05), Color::hex(0xfff0c0));
      cv.fill(ellipse(c.x - r * .35, hy - r * .1, r * .5, r * .32), Color::hex(0x2a4030));
      for (double k = -.7; k < 0; k += .15)
        tube(cv, segment(c.x + r * k, hy - r * .2, c.x + r * (k - .05), hy + r * .15), Color::hex(0x2f4a34), r * .03);
      break;
  }
  // The river's sheen under the sky.
  cv.stroke(segment(c.x - r, hy + r * .12, c.x + r, hy + r * .1), kHighlight.alpha(.18), r * .05);
}

void boatPorthole(Canvas& cv, Point c, double r, View view) {
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    brass(cv, ellipse(c.x, c.y, r), 1.6);
    cv.clip(ellipse(c.x, c.y, r * .78), [&] {
      portholeView(cv, c, r, view);
      cv.stroke(segment(c.x - r, c.y - r * .3, c.x + r, c.y - r * .6), kHighlight.alpha(.3), 2);
    });
    for (int i = 0; i < 8; ++i) {
      cv.at(c.x, c.y, i * 45.0, 1, [&] { stud(cv, 0, -r * .89, r * .06, Color::hex(0xf0c868)); });
    }
  });
}

// The cabin's shell, lived in rather than drawn, under the props: paint worn unevenly on the planks, the deck darker
// where it meets the wainscot and towards the hull's sides, the boards paler down the middle where feet go. All of it
// soft, with no edge that could be counted or tapped.
void cabin(Canvas& cv, int wall) {
  cabinShell(cv, t);
  Rng rng(800 + wall);
  cv.clip(roundRect({30, 34, 420, 150}), [&] {
    for (int i = 0; i < 60; ++i) {
      const double x = rng.uniform(34, 446), y = rng.uniform(44, 182);
      const Color c = i % 3 ? kPlum.alpha(rng.uniform(.08, .16)) : kCream.alpha(rng.uniform(.08, .14));
      softShape(cv, ellipse(x, y, rng.uniform(10, 34), rng.uniform(2.5, 6)), c, 4);
    }
    // The upper planks sit in the deck's shadow; the lower ones catch the lamplight.
    cv.fill(
        roundRect({30, 34, 420, 150}),
        Paint::vertical({30, 34, 420, 150}, {{0, kPlum.alpha(.22)}, {.45, kPlum.alpha(0)}, {1, kCream.alpha(.05)}}));
  });
  // Scuffs along the wainscot, where boots and bags knock it.
  for (int i = 0; i < 14; ++i) {
    const double x = rng.uniform(40, 440), y = rng.uniform(222, 236);
    softShape(cv, ellipse(x, y, rng.uniform(6, 16), rng.uniform(1.5, 3)), kPlum.alpha(.12), 2);
  }
  softShape(cv, roundRect({30, 238, 420, 8}), kPlum.alpha(.4), 4);
  cv.mirror(240, [&] {
    softShape(cv, polygon({{0, 240}, {70, 240}, {40, 320}, {0, 320}}), kPlum.alpha(.22), 18);
    softShape(cv, roundRect({30, 30, 16, 210}), kPlum.alpha(.16), 8);
  });
  lightPatch(cv, ellipse(240, 292, 130, 20), kCream, .07, 14);
}

// Every porthole of the cabin wears its lace.
void dressedPorthole(Canvas& cv, Point c, double r, View view) {
  boatPorthole(cv, c, r, view);
  laceCurtain(cv, c, r);
}

// A shelf board on brackets: its top edge at `top`, from x to x + w.
void shelf(Canvas& cv, double x, double top, double w) {
  shadeBelow(cv, {x, top + 4, w, 8}, .45);
  wood(cv, roundRect({x, top, w, 4.5}, 1), {x, top, w, 4.5}, lighten(t.timber, .1), Grain::Across, .8);
  for (double bx : {x + 6, x + w - 10}) {
    // A curved knee, not a plain wedge.
    const std::string a = std::to_string(bx), b = std::to_string(bx + 4), y0 = std::to_string(top + 4);
    wood(cv,
         svgPath("M" + a + " " + y0 + " L" + b + " " + y0 + " L" + b + " " + std::to_string(top + 14) + " Q" + b + " " +
                 std::to_string(top + 6) + " " + a + " " + y0 + "Z"),
         {bx, top, 4, 14}, t.timber, Grain::Along, .5);
  }
  brass(cv, roundRect({x - 1, top - 3, w + 2, 1.6}, .8), .4);
  laceEdging(cv, x + 1, top + 4.5, w - 2);
}

// The galley of wall 0: a high shelf with the bottle, a low shelf with the battery, a stool for the box.
void wall0(Canvas& cv) {
  cabin(cv, 0);
  dressedPorthole(cv, {110, 97}, 20, View::Sunset);
  // Each porthole in a bay of its own, clear of the ribs; the one by the lamp bare of lace, so the two keep apart.
  boatPorthole(cv, {356, 97}, 18, View::Bridge);
  shipsWheel(cv, {278, 101}, 26);  // between the ribs, right of the bottle's shelf and clear of the time plate
  broom(cv, {300, 247}, 84);
  brassLamp(cv, {414, 100}, 44, -1, LampKind::SwanNeck);
  lacePlate(cv, {378, 150}, 13);
  buckbyCan(cv, {58, 246}, 40);
  cabinRug(cv, 0);
  // The galley's table stands out on the deck under the bottle's shelf, left of the broom: the wall's one piece of
  // furniture, at the rug's back edge.
  galleyTable(cv, {154, 162, 124, 90});
  // Each shelf holds its one thing alone, so nothing beside the bottle or the battery asks to be tapped.
  shelf(cv, 165, kBottleOnWall.drawAt.y + 24.6, 80);  // under the upright bottle's foot
  shelf(cv, 70, kBatteryOnWall.drawAt.y + 15, 80);    // under the lying battery's lowest edge
  // A stool at the right, its top under the box.
  const double top = kBoxOnWall.drawAt.y + 30.5;  // the box's foot, so it sits on the stool
  contactShadow(cv, 412, 258, 28, 4.5);
  softShape(cv, polygon({{386, 256}, {440, 256}, {420, 266}, {366, 266}}), kPlum.alpha(.28), 4);  // away from the lamp
  for (double lx : {392.0, 428.0})
    wood(cv, roundRect({lx, top + 4, 5, 258 - top - 4}, 1), {lx, top, 5, 60}, t.timber, Grain::Along, .6);
  wood(cv, roundRect({384, top, 56, 7}, 2), {384, top, 56, 7}, lighten(t.timber, .15), Grain::Across, 1.2);
  cv.stroke(segment(386, top + .6, 438, top + .6), kHighlight.alpha(.5), .9);
  shadeBelow(cv, {386, top + 7, 52, 5}, .4);
}

// A rolled sofa arm seen from the front: the upholstered side falling to the base, the roll over its top and the
// scroll of its front face sewn in a spiral, its cx the arm's middle.
void sofaArm(Canvas& cv, double cx, Color cloth) {
  fabric(cv, roundRect({cx - 12, 182, 24, 58}, 5), darken(cloth, .12), 2.5);
  cv.fill(roundRect({cx - 12, 182, 24, 58}, 5),
          Paint::linear({cx - 12, 0}, {cx + 12, 0},
                        {{0, kHighlight.alpha(.12)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.25)}}));
  fabric(cv, ellipse(cx, 182, 14, 10), cloth, 3);
  cv.stroke(svgPath("M" + std::to_string(cx - 11) + " 178 Q" + std::to_string(cx) + " 170 " + std::to_string(cx + 11) +
                    " 178"),
            kHighlight.alpha(.45), 1.2);
  shade(cv, ellipse(cx, 183, 6.5, 6), darken(cloth, .06), {.bevel = 1});
  cv.stroke(svgPath("M" + std::to_string(cx) + " 183 m-3.5 0 a3.5 3.5 0 1 1 3.5 3.5 a2 2 0 1 1 -1.5 -2"),
            darken(cloth, .35).alpha(.6), .7);
  cv.stroke(segment(cx - 11.5, 192, cx - 11.5, 236), kHighlight.alpha(.25), .8);  // the piping down its front
}

// The cabin's bench sofa, narrow enough that its close-up sees it whole: a boarded base with a capping rail, a plinth
// and feet, built in against the hull between two rolled arms, a deep-buttoned back and two plump seat cushions, their
// tops seen from a little above, on which the block lies in the close-up.
void sofa(Canvas& cv) {
  const Color cloth = t.cloth;
  contactShadow(cv, 259, 262, 118, 6);
  softShape(cv, polygon({{150, 258}, {370, 258}, {404, 274}, {180, 274}}), kPlum.alpha(.28), 6);  // away from the lamp
  castShadow(cv, 1.5, 2.5, 3, .45, [&] {
    tongueAndGroove(cv, {150, 238, 220, 16}, t.timber);
    wood(cv, roundRect({147, 234, 226, 6}, 1.5), {147, 234, 226, 6}, lighten(t.timber, .12), Grain::Across, .8);
    wood(cv, roundRect({148, 252, 224, 6}, 1), {148, 252, 224, 6}, darken(t.timber, .2), Grain::Across, .6);
    for (double x : {154.0, 358.0})
      wood(cv, roundRect({x, 257, 8, 4}, 1), {x, 257, 8, 4}, darken(t.timber, .3), Grain::Across, .4);
    // The back, deep-buttoned: a diamond of buttons, each pulling the cloth into creases towards its neighbours.
    const Shape back = roundRect({160, 142, 200, 76}, 14);
    fabric(cv, back, darken(cloth, .08), 3);
    cv.clip(back, [&] {
      for (int row = 0; row < 3; ++row)
        for (double x = 176 + (row % 2) * 12; x < 350; x += 24) {
          const double y = 160 + row * 15;
          for (double dx : {-12.0, 12.0}) cv.stroke(segment(x, y, x + dx, y + 15), darken(cloth, .32).alpha(.45), .8);
          cv.stroke(segment(x - 5, y, x + 5, y), darken(cloth, .3).alpha(.3), .6);
          softShape(cv, ellipse(x + .4, y + .8, 2.4, 2), kPlum.alpha(.45), .8);
          shade(cv, ellipse(x, y, 1.5), darken(cloth, .3), {.bevel = .8, .gloss = .4});
        }
      // Where the seat meets the back, the back sinks into shade.
      cv.fill(roundRect({160, 186, 200, 32}),
              Paint::vertical({0, 186, 1, 30}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
    });
    cv.stroke(svgPath("M166 146 Q260 138 354 146"), kHighlight.alpha(.5), 1.4);  // the piping along the back's top
    sofaArm(cv, 160, cloth);
    sofaArm(cv, 360, cloth);
    // The seat cushions: a top that recedes to the back, a rounded front, piping where they meet, a seam between.
    for (double x0 : {172.0, 260.0}) {
      const double x1 = x0 + 88;
      const Shape top =
          svgPath("M" + std::to_string(x0 + 3) + " 209 Q" + std::to_string(x0 + 44) + " 205 " + std::to_string(x1 - 3) +
                  " 209 L" + std::to_string(x1) + " 219 L" + std::to_string(x0) + " 219Z");
      fabric(cv, top, lighten(cloth, .08), 1.5);
      cv.fill(top, Paint::vertical({0, 205, 1, 14}, {{0, kPlum.alpha(.18)}, {1, kHighlight.alpha(.1)}}));
      const Shape front = roundRect({x0, 217, x1 - x0, 19}, 7);
      fabric(cv, front, cloth, 2.5);
      cv.fill(front, Paint::vertical({0, 217, 1, 19}, {{0, kHighlight.alpha(.12)}, {1, kPlum.alpha(.3)}}));
      cv.stroke(svgPath("M" + std::to_string(x0 + 3) + " 218.5 Q" + std::to_string(x0 + 44) + " 216.5 " +
                        std::to_string(x1 - 3) + " 218.5"),
                kHighlight.alpha(.55), 1.1);
    }
    cv.stroke(segment(260, 207, 260, 236), darken(cloth, .45).alpha(.8), 1.2);
  });
  shadeBelow(cv, {150, 236, 220, 8}, .45);  // under the cushions' fronts
}

void wall1(Canvas& cv) {
  cabin(cv, 1);
  // Both portholes in the middle bay between the ribs; the picture hangs in the bay at the right.
  dressedPorthole(cv, {202, 96}, 17, View::OpenWater);
  dressedPorthole(cv, {278, 96}, 17, View::Willow);
  riverPicture(cv, {336, 78, 40, 30});  // the cabin's one picture: it hangs on this wall alone
  brassLamp(cv, {66, 104}, 44, 1, LampKind::Storm);
  ropeCoil(cv, {400, 116}, 40);
  cabinRug(cv, 1);
  // A chair drawn up at the sofa's end under the lamp, standing out on the deck in front of the wainscot.
  ladderbackChair(cv, {62, 178, 44, 82});
  sofa(cv);
  knittedBlanket(cv, {176, 146, 30, 66});  // folded over the sofa's back at its left end
}

// The iron stove standing out from the wall on a tiled hearth slab, flue up through the roof. The slab runs on to
// the stove's right, where block 1 waits.
void stove(Canvas& cv, Rect r) {
  const double back = 244, front = r.bottom() + 10;
  const Point hearth[] = {{r.x - 12, back}, {r.right() + 30, back}, {r.right() + 36, front}, {r.x - 18, front}};
  softShape(cv, polygon({hearth[0], hearth[1], {hearth[2].x + 1, front + 4}, {hearth[3].x + 1, front + 4}}),
            kPlum.alpha(.5), 2);
  // Slate tiles in perspective, each a little different, so the red block stands out on them; the seams fan out towards
  // the viewer.
  const double rows[] = {back, back + 11, back + 24, front};
  auto edge = [&](double y, double k) {
    const double u = (y - back) / (front - back);
    const double x0 = hearth[0].x + u * (hearth[3].x - hearth[0].x), x1 = hearth[1].x + u * (hearth[2].x - hearth[1].x);
    return Point{x0 + k * (x1 - x0), y};
  };
  Rng& rng = cv.rng();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 7; ++i) {
      const double k0 = i / 7.0, k1 = (i + 1) / 7.0;
      shade(cv, polygon({edge(rows[j], k0), edge(rows[j], k1), edge(rows[j + 1], k1), edge(rows[j + 1], k0)}),
            mix(Color::hex(0x66666e), Color::hex(0x4e4e58), rng.uniform()), {.bevel = .5});
    }
  shade(cv, polygon({hearth[3], hearth[2], {hearth[2].x, front + 3}, {hearth[3].x, front + 3}}), Color::hex(0x403e48),
        {.bevel = .4});  // the slab's front edge
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .6, 4);
  // The flue rises from the top's back right corner up through the deck beams, its collar sooted.
  const double flue = r.right() - 9;
  tube(cv, segment(flue, 24, flue, r.y), Color::hex(0x3a3440), 12);
  metal(cv, roundRect({flue - 9, r.y - 60, 18, 5}, 1), kBrass, .6);
  metal(cv, roundRect({flue - 8, r.y - 8, 16, 6}, 1), darken(kIron, .1), .8);
  castShadow(cv, 2, 3, 3, .45, [&] {
    metal(cv, roundRect({r.x, r.y, r.w, r.h - 8}, 4), kIron, 1.6);
    // Blackened by years of fires: soot darkest at the top and the corners, the plates greyer lower down.
    cv.clip(roundRect({r.x, r.y, r.w, r.h - 8}, 4), [&] {
      cv.fill(roundRect({r.x, r.y, r.w, r.h}),
              Paint::vertical(
                  {r.x, r.y, r.w, r.h},
                  {{0, Color::hex(0x1e1a20).alpha(.55)}, {.5, kPlum.alpha(.2)}, {1, Color::hex(0x1e1a20).alpha(.35)}}));
      cv.fill(roundRect({r.x, r.y, r.w, r.h}),
              Paint::linear({r.x, 0}, {r.right(), 0},
                            {{0, kPlum.alpha(.3)}, {.2, kPlum.alpha(0)}, {.8, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
    });
    metal(cv, roundRect({r.x - 4, r.y - 4, r.w + 8, 8}, 2), darken(kIron, .1), 1);
    // The brass rail round the top, where tea towels dry.
    for (double x : {r.x - 2, r.right() + 2}) tube(cv, segment(x, r.y - 4, x, r.y - 11), darken(kBrass, .15), 1.6);
    tube(cv, segment(r.x - 4, r.y - 11, r.right() + 4, r.y - 11), kBrass, 2);
    Rect door{r.x + 14, r.y + 14, r.w - 28, r.h - 40};
    shade(cv, roundRect(door, 3), darken(kIron, .2), {.bevel = -1});
    cv.clip(roundRect(door.inset(5), 2), [&] {
      cv.fill(roundRect(door),
              Paint::radial(door.center(), door.w * .6, {{0, Color::hex(0xffb050)}, {1, Color::hex(0x8a2a18)}}));
      // The fire in layers: a dull red back of flame, orange tongues before it, yellow tips at their hearts,
      // rising from two split logs on a bed of embers.
      auto flame = [&](double fx, double fw, double fh, double lean) {
        const double fy = door.bottom() - 6;
        return svgPath("M" + std::to_string(fx - fw) + " " + std::to_string(fy) + " C" + std::to_string(fx - fw) + " " +
                       std::to_string(fy - fh * .5) + " " + std::to_string(fx + lean) + " " +
                       std::to_string(fy - fh * .6) + " " + std::to_string(fx + lean) + " " + std::to_string(fy - fh) +
                       " C" + std::to_string(fx + fw * .4) + " " + std::to_string(fy - fh * .6) + " " +
                       std::to_string(fx + fw) + " " + std::to_string(fy - fh * .5) + " " + std::to_string(fx + fw) +
                       " " + std::to_string(fy) + "Z");
      };
      const struct {
        double k, w, h;
        Color c;
      } layers[] = {{.5, .5, .95, Color::hex(0xb8381c)}, {.3, .2, .78, Color::hex(0xf07a28)},
                    {.7, .2, .72, Color::hex(0xf07a28)}, {.5, .22, .9, Color::hex(0xf89a34)},
                    {.36, .1, .5, Color::hex(0xffd870)}, {.58, .12, .6, Color::hex(0xffe89a)}};
      for (const auto& l : layers) {
        const double fx = door.x + door.w * l.k, fw = door.w * l.w, fh = door.h * l.h;
        const Shape f = flame(fx, fw, fh, fw * .2);
        softShape(cv, f, l.c.alpha(.95), 1.2);
      }
      for (double k : {.3, .66}) {
        const double lx = door.x + door.w * k;
        cv.at(lx, door.bottom() - 5, k < .5 ? -8 : 10, 1, [&] {
          shade(cv, roundRect({-door.w * .22, -3, door.w * .44, 6}, 3), Color::hex(0x4a2a1e), {.bevel = .6});
          cv.fill(ellipse(door.w * .22, 0, 2, 3), Color::hex(0xe0602a));
        });
      }
      for (double x = door.x + 4; x < door.right() - 4; x += 6)
        shade(cv, ellipse(x, door.bottom() - 2, 3.5, 2.2), Color::hex(0xe0502a), {.bevel = .5, .outline = false});
    });
    glow(cv, roundRect(door.inset(5), 2));
    for (double x = door.x + 8; x < door.right() - 4; x += 8)
      cv.stroke(segment(x, door.y + 3, x, door.bottom() - 3), kIron, 2);
    // The door's latch handle, a turned brass knob on an iron lever.
    tube(cv, segment(door.right() - 8, door.centerY(), door.right() + 4, door.centerY()), darken(kIron, .1), 3);
    brass(cv, ellipse(door.right() + 5, door.centerY(), 3.2), .8);
    // Soot breathed out over the door's top, and the rivets that hold the plates.
    softShape(cv, ellipse(door.centerX(), door.y - 2, door.w * .5, 4), Color::hex(0x1e1a20).alpha(.45), 3);
    for (double x = r.x + 5; x < r.right() - 2; x += 9) {
      stud(cv, x, r.y + 5, 1, darken(kIron, .2));
      stud(cv, x, r.bottom() - 13, 1, darken(kIron, .2));
    }
    for (double y = r.y + 14; y < r.bottom() - 16; y += 9)
      for (double x : {r.x + 5, r.right() - 5}) stud(cv, x, y, 1, darken(kIron, .2));
    for (double x : {r.x + 6, r.right() - 12}) metal(cv, roundRect({x, r.bottom() - 10, 6, 6}, 1), kIron, .6);
  });
  // The fire's glow spills out through the bars onto the hearth slab and the deck before it.
  haze(
      cv, ellipse(r.centerX(), front - 2, r.w * .75, 9),
      Paint::radial({r.centerX(), front - 2}, r.w * .75, {{0, Color::hex(0xffc070, .5)}, {1, Color::hex(0xffc070, 0)}}),
      6);
  haze(cv, ellipse(r.centerX(), r.y + r.h * .55, r.w * .85, r.h * .6),
       Paint::radial({r.centerX(), r.y + r.h * .55}, r.w * .85,
                     {{0, Color::hex(0xffb050, .22)}, {1, Color::hex(0xffb050, 0)}}),
       8);
}

void wall2(Canvas& cv) {
  cabin(cv, 2);
  // The stove stands on its spot, forward of the wainscot, so a tap anywhere on it opens it; squat enough that its
  // close-up sees it whole under the top bar.
  const Rect spot = kStoveOnWall;
  stove(cv, {spot.x + 6, spot.y + 10, spot.w - 14, spot.h - 28});
  dressedPorthole(cv, {280, 96}, 18, View::Heron);
  hangingPan(cv, {232, 96}, 52);
  // A log box by the hearth, open at the top and heaped with split logs: the hammer on the floor leans its head
  // against it.
  const Rect logBox{180, 218, 44, 26};
  contactShadow(cv, logBox.centerX() + 2, logBox.bottom(), 25, 4);
  softShape(cv,
            polygon({{logBox.x + 10, logBox.bottom() - 2},
                     {logBox.right(), logBox.bottom() - 2},
                     {logBox.right() + 24, logBox.bottom() + 8},
                     {logBox.x + 30, logBox.bottom() + 8}}),
            kPlum.alpha(.28), 4);  // away from the fire
  castShadow(cv, 1.5, 2, 2.5, .4, [&] {
    Rng logs(82);
    for (int i = 0; i < 6; ++i) {
      const double x = logBox.x + 5 + i * 6.5 + logs.uniform(-1, 1), y = logBox.y - 3 - (i % 2) * 3;
      shade(cv, roundRect({x - 4, y - 2, 9, 7}, 2.5), Color::hex(0x8a6038), {.bevel = .8});
      shade(cv, ellipse(x + 3.5, y + 1.5, 2.4, 3), Color::hex(0xd8b080), {.bevel = .4});  // the sawn end
    }
    wood(cv, roundRect(logBox, 1.5), logBox, darken(t.timber, .08), Grain::Across, 1.2);
    for (double y : {logBox.y + 9, logBox.y + 18})
      cv.stroke(segment(logBox.x + 1, y, logBox.right() - 1, y), darken(t.timber, .45).alpha(.7), .8);
    cv.stroke(segment(logBox.x + 1, logBox.y + .6, logBox.right() - 1, logBox.y + .6), kHighlight.alpha(.45), .9);
    for (double x : {logBox.x + 3, logBox.right() - 3})
      tube(cv, segment(x, logBox.y + 2, x, logBox.bottom() - 2), kIron, 1.4);
  });
  brassLamp(cv, {414, 104}, 44, -1, LampKind::Candle);
  // The stove's coal scuttle, heaped so that it plainly holds coal and nothing else.
  contactShadow(cv, 388, 240, 30, 3);
  Rng rng(8);
  for (int i = 0; i < 45; ++i) {
    const double x = rng.uniform(370, 406), u = (x - 388) / 20, y = rng.uniform(205 - 10 * (1 - u * u), 206);
    shade(cv, ellipse(x, y, rng.uniform(2.5, 4.5), rng.uniform(2, 3.2)), Color::hex(0x2e2a32),
          {.bevel = .6, .gloss = .4});
  }
  // The scuttle: a tapered iron bucket with a rolled rim, a bail handle and a dent of light down its front.
  const Color scuttle = Color::hex(0x4a5a4a);
  castShadow(cv, 1.5, 2, 2.5, .4, [&] {
    metal(cv, svgPath("M360 240 L370 206 L410 206 L416 240Z"), scuttle, 1.4);
    cv.fill(svgPath("M370 240 L377 208 L386 208 L382 240Z"), kHighlight.alpha(.12));
    tube(cv, ellipse(390, 206, 20.5, 3), darken(scuttle, .15), 2.4);
    cv.stroke(ellipse(390, 206, 20.5, 3), lighten(scuttle, .4).alpha(.5), .7);
    tube(cv, svgPath("M369 212 Q390 188 411 212"), darken(scuttle, .35), 1.6);
    metal(cv, roundRect({362, 236, 52, 4}, 1.5), darken(scuttle, .3), .6);
  });
  // The boat's cat, asleep on a rag rug in the stove's warmth, clear of the hammer and of every spot.
  cabinRug(cv, 2);
  sleepingCat(cv, {276, 228, 58, 30}, Color::hex(0xd89a5a));
  // A fern on the deck in front of the scuttle, the nearest thing on this side of the cabin.
  fern(cv, {392, 236, 46, 66});
}

// The fold-down desk: pigeonholes over a writing flap and a cupboard, low enough that its close-up sees it whole;
// block 2 waits in the middle pigeonhole, the one for letters, between a narrow one for pens and a wide one.
void desk(Canvas& cv) {
  constexpr double cx = 192, floor = 244;
  contactShadow(cv, cx + 2, floor, 46, 5);
  softShape(cv, polygon({{cx - 30, floor - 2}, {cx + 40, floor - 2}, {cx + 66, floor + 8}, {cx - 4, floor + 8}}),
            kPlum.alpha(.28), 5);  // away from the lamp at the left
  // The right sides, which the lamp at the left leaves in shade, give the desk its depth.
  wood(cv, polygon({{cx + 36, 131}, {cx + 42, 126}, {cx + 42, 158}, {cx + 36, 161}}), {cx + 36, 126, 6, 35},
       darken(t.timber, .4), Grain::Along, .6);
  wood(cv, polygon({{cx + 36, 167}, {cx + 42, 163}, {cx + 42, 202}, {cx + 36, 206}}), {cx + 36, 163, 6, 43},
       darken(t.timber, .35), Grain::Along, .6);
  Rect holes{cx - 36, 129, 72, 32};
  castShadow(cv, 1, 2, 2, .35, [&] { wood(cv, roundRect(holes, 2), holes, darken(t.timber, .1), Grain::Along, 1); });
  wood(cv, polygon({{cx - 36, 129}, {cx + 36, 129}, {cx + 42, 125}, {cx - 30, 125}}), {cx - 36, 125, 78, 4},
       lighten(t.timber, .2), Grain::Across, .6);  // the top, seen from a little below the eye
  cv.stroke(segment(cx - 35, 129.4, cx + 35, 129.4), kHighlight.alpha(.5), .8);
  const double hx[] = {cx - 33, cx - 16, cx + 8}, hw[] = {14, 22, 25};
  for (int i = 0; i < 3; ++i) {
    const Rect hole{hx[i], holes.y + 3, hw[i], 26};
    shade(cv, roundRect(hole, 1), darken(t.timber, .45), {.bevel = -.8});
    innerShadow(cv, roundRect(hole, 1), 2, 3, .6);
  }
  // The tile's stand in the letters' pigeonhole: a grooved oak block on the pigeonhole's floor that the tile stands
  // in, and that shows the tile's place once it is taken.
  {
    const Rect stand{182.6, 150, 8.6, 8};
    contactShadow(cv, stand.centerX(), stand.bottom(), 6, 1.2);
    wood(cv,
         polygon({{stand.x + .8, stand.y},
                  {stand.right() - .8, stand.y},
                  {stand.right(), stand.bottom()},
                  {stand.x, stand.bottom()}}),
         stand, lighten(t.timber, .05), Grain::Across, .5);
    cv.stroke(segment(stand.x + 1, stand.y + .3, stand.right() - 1, stand.y + .3), kHighlight.alpha(.5), .4);
    cv.fill(roundRect({stand.x + 1.6, stand.y + .6, stand.w - 3.2, .9}), darken(t.timber, .5));  // the groove
  }
  // The pigeonholes' cornice: a cap standing proud over a cove, lit along its edge.
  wood(cv, roundRect({cx - 39, 121.5, 84, 4}, 1), {cx - 39, 121.5, 84, 4}, darken(t.timber, .05), Grain::Across, .6);
  cv.stroke(segment(cx - 38, 121.9, cx + 44, 121.9), kHighlight.alpha(.55), .7);
  shadeBelow(cv, {cx - 37, 125.5, 74, 2}, .35);
  Rect body{cx - 36, 167, 72, 39};
  castShadow(cv, 1, 2, 2, .35, [&] {
    shade(cv, roundRect(body, 2), t.timber, {.bevel = 1.4},
          [&] { wood(cv, roundRect(body, 2), body, t.timber, Grain::Along, 1.2); });
  });
  // Two fielded doors below the flap, bevelled.
  for (double x : {body.x + 4, body.centerX() + 1}) {
    const Rect door{x, body.y + 22, 31, 14};
    shade(cv, roundRect(door, 1), darken(t.timber, .1), {.bevel = 1});
    shade(cv, roundRect(door.inset(3), .8), t.timber, {.bevel = -.6});
  }
  cv.stroke(segment(body.x + 3, body.y + 20, body.right() - 3, body.y + 20), darken(t.timber, .4), .8);
  wood(cv, polygon({{cx - 40, 161}, {cx + 40, 161}, {cx + 46, 157}, {cx - 34, 157}}), {cx - 40, 157, 86, 4},
       lighten(t.timber, .28), Grain::Across, .6);  // the flap's top, receding
  wood(cv, roundRect({cx - 40, 161, 80, 6}, 1), {cx - 40, 161, 80, 6}, lighten(t.timber, .15), Grain::Across, 1);
  cv.stroke(segment(cx - 39, 161.5, cx + 39, 161.5), kHighlight.alpha(.6), .9);
  shadeBelow(cv, {body.x, body.y, body.w, 4}, .45);
  for (double y : {body.y + 10, body.y + 29}) brass(cv, roundRect({cx - 6, y, 12, 3}, 1.5), .5);
  for (double x : {body.x + 4, body.right() - 8})
    wood(cv, roundRect({x, body.bottom(), 4, floor - body.bottom()}, 1), {x, body.bottom(), 4, 40}, t.timber,
         Grain::Along, .5);
  // A shaped apron under the cupboard and a stretcher low between the legs: the stand is joinery, not sticks.
  const Shape apron = svgPath("M" + std::to_string(body.x + 4) + " 206 L" + std::to_string(body.right() - 4) +
                              " 206 L" + std::to_string(body.right() - 4) + " 210 Q" + std::to_string(cx) + " 215 " +
                              std::to_string(body.x + 4) + " 210Z");
  shade(cv, apron, darken(t.timber, .08), {.bevel = .6});
  wood(cv, roundRect({body.x + 6, 230, body.w - 12, 2.6}, 1), {body.x + 6, 230, body.w - 12, 3}, darken(t.timber, .1),
       Grain::Across, .4);
  shadeBelow(cv, {body.x + 6, 232.6, body.w - 12, 2}, .3);
}

// The cabin's door out to the stern deck, painted in the boat's colours: a bottle-green leaf, framed and panelled,
// with a brass porthole looking out on the dusk, a red panel lined in cream below it, iron strap hinges and a brass
// kick plate. Designed in the leaf's own units (80 x 126); its knob and keyhole plate are drawn over its right stile
// where the close-up finds them.
void cabinDoor(Canvas& cv, Rect r) {
  constexpr Color kLivery = Color::hex(0x2f5e48), kPanel = Color::hex(0x9c3328), kLining = Color::hex(0xf0dfb0);
  constexpr Color kIron = Color::hex(0x2e2a30);
  cv.fit(r, 80, 126, [&] {
    const Rect leaf{0, 0, 80, 122};
    wood(cv, roundRect(leaf, 1), leaf, kLivery, Grain::Along, 1);
    // Stiles and rails stand proud of the panels: the panels sink between them.
    const Rect upper{10, 8, 60, 50}, lower{10, 64, 60, 44};
    for (const Rect& p : {upper, lower}) {
      shade(cv, roundRect(p, 2), darken(kLivery, .22), {.bevel = -1});
      innerShadow(cv, roundRect(p, 2), 2, 3, .55);
    }
    shade(cv, roundRect(lower.inset(3), 1.5), kPanel, {.bevel = .7});
    cv.stroke(roundRect(lower.inset(7), 1), kLining.alpha(.85), .8);
    cv.stroke(roundRect(upper.inset(4), 1.5), kLining.alpha(.5), .6);
    boatPorthole(cv, {40, 33}, 17, View::Sunset);
    // Iron strap hinges from the hinge side, their knuckles on the frame.
    for (double y : {18.0, 100.0}) {
      shade(cv,
            svgPath("M-1 " + std::to_string(y - 3) + " L34 " + std::to_string(y - 1.5) + " Q38 " + std::to_string(y) +
                    " 34 " + std::to_string(y + 1.5) + " L-1 " + std::to_string(y + 3) + "Z"),
            kIron, {.bevel = .8, .gloss = .3});
      for (double x : {6.0, 18.0, 30.0}) stud(cv, x, y, 1, darken(kIron, .3));
      metal(cv, roundRect({-2, y - 5, 3.5, 10}, 1.5), kIron, .6);
    }
    brass(cv, roundRect({4, 110, 72, 10}, 1.5), .8);  // the kick plate, where boots push
    for (double x : {8.0, 72.0}) stud(cv, x, 115, .9);
    // Dusk light under the door.
    cv.fill(roundRect({2, 122, 76, 1.4}), Color::hex(0xffd8a0));
    glow(cv, roundRect({2, 122, 76, 1.4}));
  });
}

void wall3(Canvas& cv) {
  cabin(cv, 3);
  // The lamp hangs left of the first rib, out of both close-ups; the door's own porthole lets in the dusk.
  brassLamp(cv, {60, 98}, 42, -1, LampKind::Bulkhead);
  // The skipper's wet-weather gear on a peg between the lamp's rib and the desk, off every spot.
  oilskin(cv, {106, 108}, 80);
  cabinRug(cv, 3);
  // Summer's deckchair folded away in the corner under the lamp, standing forward of the coat and clear of the arrow.
  deckchair(cv, {42, 146, 30, 104});
  boots(cv, {116, 208, 32, 40}, Color::hex(0x3e5a3a));  // under the coat they go with, on the deck by the wainscot
  desk(cv);
  lockPlate(cv, kLockPlateOnWall, true);
  // The door in its frame, clear of the right arrow: jambs and a head of the boat's timber, a brass runner over it,
  // its knob and keyhole plate on the stile the close-up finds them on.
  // The jamb on the hinge side is the broader one: the latch side's stays clear of the right arrow.
  const Rect d = kDoorLeaf, frame{d.x - 7, d.y - 8, d.w + 10, d.h + 8};
  contactShadow(cv, d.centerX(), 246, d.w * .6, 3);
  castShadow(cv, 2, 1.5, 3, .45, [&] {
    wood(cv, roundRect(frame, 1.5), frame, darken(t.timber, .12), Grain::Along, 1.2);
    wood(cv, roundRect({frame.x - 3, frame.y - 3, frame.w + 4, 7}, 1.5), {frame.x - 3, frame.y - 3, frame.w + 4, 7},
         lighten(t.timber, .08), Grain::Across, 1);
    brass(cv, roundRect({frame.x - 2, frame.y - 5, frame.w + 2, 2.5}, 1), .6);
  });
  shade(cv, roundRect(d.inset(-1), 1), darken(t.timber, .6), {.bevel = -1});
  cabinDoor(cv, d);
  castShadow(cv, .6, 1, 1, .45, [&] {
    stud(cv, kDoorPlateOnWall.centerX(), kDoorPlateOnWall.y - 7, 3.4, kBrass);  // the knob
    doorPlate(cv, kDoorPlateOnWall);
  });
  // The threshold: a worn oak sill the width of the frame, on the deck.
  const Rect sill{frame.x - 2, 237, frame.w + 2, 6};
  castShadow(cv, 1, 2, 2, .45,
             [&] { wood(cv, roundRect(sill, 1.2), sill, lighten(t.timber, .12), Grain::Across, .8); });
}

// What the door's close-up sees past the cabin's corner: the hull's side going on towards us, in its shade.
void pastTheCorner(Canvas& cv) {
  for (double y = -40; y < 300; y += 14) {
    const Rect plank{480, y, 120, 13.6};
    wood(cv, roundRect(plank), plank, darken(t.wall, .2), Grain::Across, .6);
  }
  cv.fill(roundRect({480, -40, 120, 340}), kPlum.alpha(.25));
}

}  // namespace

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall, from the source that wall shows: a brass lamp, or on wall 2 the stove's fire. Every
// porthole lets in a little dusk on the planks round it and on the deck below it, and what can be tapped stands in
// a pool of its own.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  const KeyLight keys[] = {{KeySource::Lamp, {410, 104}},
                           {KeySource::Lamp, {70, 108}},
                           {KeySource::Fire, {99, 228}, 1.1},
                           {KeySource::Lamp, {48, 100}}};
  keyLight(cv, keys[wall]);
  // Each wall's brass lamp warms the planks round it and the deck below it.
  const Point lamps[] = {{410, 104}, {70, 108}, {410, 108}, {48, 100}};
  lightPool(cv, lamps[wall].x, lamps[wall].y + 16, 100, 80, kWarmLight, .22);
  lightPool(cv, lamps[wall].x, 262, 90, 24, kWarmLight, .28);
  // The flame's bright core and a halo of lit air round the lamp.
  lightPool(cv, lamps[wall].x, lamps[wall].y + 4, 20, 20, kLamplight, .5);
  haze(cv, ellipse(lamps[wall].x, lamps[wall].y + 4, 36),
       Paint::radial({lamps[wall].x, lamps[wall].y + 4}, 36,
                     {{0, Color::hex(0xffe2a8, .32)}, {.5, Color::hex(0xffe2a8, .1)}, {1, Color::hex(0xffe2a8, 0)}}),
       4);
  if (wall == 3) {
    // The bulkhead lamp by the corner: a warm fan down the planks below it and a pool on the deck at its foot, the
    // corner past it falling into shade.
    lightPool(cv, 52, 150, 46, 90, kWarmLight, .3);
    haze(cv, ellipse(43, 100, 30),
         Paint::radial({43, 100}, 30,
                       {{0, Color::hex(0xffd890, .55)}, {.4, Color::hex(0xffd890, .2)}, {1, Color::hex(0xffd890, 0)}}),
         3);
    lightPool(cv, 70, 258, 70, 22, kWarmLight, .3);
    cv.fill(roundRect({0, 60, 30, 200}), Paint::linear({0, 0}, {30, 0}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  }
  if (wall == 2) {
    // The fire lights the hearth slab before the stove, the deck towards the cat, and the cat.
    lightPool(cv, 99, 280, 96, 18, kWarmLight, .55);
    lightPool(cv, 190, 262, 150, 36, kWarmLight, .32);
    lightPool(cv, 305, 244, 48, 22, kWarmLight, .32);
    // The stove stands over the floor under its fire, so the fire's pool is the one on the slab and the boards
    // before it.
    markFloorPool(cv, {60, 286, 78, 14});
  }
  const std::vector<Point> portholes[] = {{{110, 97}, {330, 97}}, {{170, 96}, {330, 96}}, {{300, 96}}, {{390, 145}}};
  for (Point p : portholes[wall]) {
    lightPool(cv, p.x, p.y, 44, 40, kDusk, .26);
    lightPool(cv, p.x + 14, 262, 60, 18, kDusk, .24);
  }
  const std::vector<LightPool> pools[] = {
      {{150, 170, 110, 70, .3}, {412, 210, 50, 50, .35}},
      {{250, 210, 120, 60, .35}},
      {{210, 240, 60, 30, .3}},
      {{192, 170, 60, 60, .3}, {273, 175, 50, 45, .35}, {390, 180, 55, 70, .28}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // Away from each wall's light the cabin falls into shade: under the deck beams, and into the corner where the
  // hull turns away, the deeper on the side far from the lamp or the fire.
  const double far[][2] = {{.38, .12}, {.12, .38}, {.1, .4}, {0, .32}};  // left corner, right corner
  fallOff(cv, {.ceiling = {30, 64, .4}, .corners = {far[wall][0], far[wall][1], 96}, .foot = 320});
}

const RoomWalls kRoom{.files = kWalls,
                      .walls = kWallPainters,
                      .light = wallLight,
                      .vignette = .5,
                      .beyond = pastTheCorner,
                      .subject = {220, 150, .35}};

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {"desk", "door", "lock", "sofa", "stove"};
constexpr const char* kItemNames[kItemEnd - 1] = {"battery", "block 1",    "block 2", "block 3", "bottle",
                                                  "box",     "flashlight", "hammer",  "key",     "paper"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room08
}  // namespace art
