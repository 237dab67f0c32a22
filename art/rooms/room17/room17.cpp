// Room 17, the harbour flat. Solution: the hook lies before the dresser (wall 0), the book on the wicker chair
// (wall 2); the dresser's shelf holds the cord, the balcony (wall 1) the torch, the wall cabinet (wall 3) the frosted
// glass. The torch behind the glass shows a fish and, to its right, a starfish: the drawer's buttons (wall 3). The
// book, the bowl (with the hook and cord) and the drawer give the three pieces of the painted harbour panel (wall 0),
// which opens on the key to the door (wall 3).
#include "rooms/room17/room17.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/aquarium.h"
#include "props/cellar.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room17Pictures() {
  return roomPictures({room17::wallPictures, room17::closeUpPictures, room17::itemPictures});
}

namespace room17 {

using namespace level17;
using namespace palette;

namespace {

const Theme& t = kHarbourTheme;
constexpr double kDado = 176;
const FloorStyle kTiles{QuietFloor::Terracotta, hashName("room17")};
constexpr Color kWicker = Color::hex(0xc8a468);
constexpr Color kDresserPaint = Color::hex(0x5f8a6a);  // a sage-green kitchen dresser
constexpr Rect kDresser{156, 64, 150, 176};
constexpr Rect kChest{218, 128, 144, 112};
constexpr Rect kDoorPaint{122, 70, 90, 170};
constexpr Rect kBalconyDoors{132, 76, 128, 164};
constexpr double kBalconyStep = 242;
constexpr Rect kLowTable{172, 246, 176, 44};
constexpr Point kWall0Lamp{112, 86}, kWall3Lamp{98, 104}, kWall2Lamp{382, 92};

std::string n(double v) {
  return std::to_string(v);
}

// The walls' face: sea-blue limewash down to a cream boarded dado under a cap rail, a terracotta-red skirting.
void harbourFace(Canvas& cv, Rect area) {
  cv.fill(roundRect({area.x, area.y, area.w, kDado - area.y}), t.wall);
  cv.clip(roundRect({area.x, area.y, area.w, kDado - area.y}), [&] {  // the limewash's soft clouds, no pattern
    Rng rng(1717);
    for (int i = 0; i < 34; ++i)
      softShape(cv, ellipse(area.x + rng.uniform(0, area.w), rng.uniform(area.y + 20, kDado), rng.uniform(10, 24),
                            rng.uniform(6, 14)),
                (i % 2 ? lighten(t.wall, .14) : darken(t.wall, .1)).alpha(.3), 9);
  });
  // Over the limewash, under the picture rail, a stencil of small four-petalled flowers in a half-drop, in a paler
  // wash and worn unevenly; then the brush's passes across it, long and soft.
  const Rect upper{area.x, area.y + 26, area.w, kDado - area.y - 26};
  cv.clip(roundRect(upper), [&] {
    Rng wear(1719);
    int row = 0;
    for (double y = upper.y + 11; y < upper.bottom() + 6; y += 21, ++row)
      for (double x = area.x + (row % 2 ? 13 : 0) + 5; x < area.right() + 6; x += 26) {
        const Color ink = lighten(t.wall, .5).alpha(wear.uniform(.08, .2));
        for (int k = 0; k < 4; ++k) cv.at(x, y, k * 90 + 45, 1, [&] { cv.fill(ellipse(0, -2.8, 1.4, 2.3), ink); });
        cv.fill(ellipse(x, y, .9), darken(t.wall, .25).alpha(.25));
      }
    for (int i = 0; i < 70; ++i) {
      const double x = area.x + wear.uniform(-20, area.w), y = wear.uniform(upper.y, upper.bottom());
      const double len = wear.uniform(24, 60), tilt = wear.uniform(-3, 3);
      const Color c = (i % 3 ? darken(t.wall, .14) : lighten(t.wall, .18)).alpha(wear.uniform(.05, .11));
      softShape(cv, svgPath("M" + n(x) + " " + n(y) + " C" + n(x + len * .3) + " " + n(y + tilt - 1.5) + " " +
                            n(x + len * .7) + " " + n(y + tilt + 1.5) + " " + n(x + len) + " " + n(y + tilt) + " L" +
                            n(x + len) + " " + n(y + tilt + 2.6) + " C" + n(x + len * .7) + " " + n(y + tilt + 4) +
                            " " + n(x + len * .3) + " " + n(y + tilt + 1) + " " + n(x) + " " + n(y + 2.4) + "Z"),
                c, 1.2);
    }
  });
  // The limewash brushed on in broad, smooth passes, paler where the light catches it.
  cv.fill(roundRect({area.x, area.y, area.w, kDado - area.y}),
          Paint::vertical({area.x, area.y, area.w, kDado - area.y},
                          {{0, kPlum.alpha(0)}, {.55, lighten(t.wall, .2).alpha(.12)}, {1, kPlum.alpha(.06)}}));
  cv.fill(roundRect({area.x, area.y, area.w, 80}),
          Paint::vertical({area.x, area.y, area.w, 80},
                          {{0, kPlum.alpha(.5)}, {.45, kPlum.alpha(.16)}, {1, kPlum.alpha(0)}}));
  // The limewash falls off into shade towards the corners.
  cv.fill(roundRect({area.x, area.y, area.w, 240 - area.y}),
          Paint::linear({area.x, 0}, {area.right(), 0},
                        {{0, kPlum.alpha(.46)}, {.24, kPlum.alpha(0)}, {.76, kPlum.alpha(0)}, {1, kPlum.alpha(.46)}}));
  Rng& rng = cv.rng();
  for (double x = area.x; x < area.right(); x += 12) {
    Rect b{x, kDado, 11.4, 232 - kDado};
    wood(cv, roundRect(b), b, darken(t.panel, rng.uniform(0, .07)), Grain::Along, .5);
  }
  wood(cv, roundRect({area.x, kDado - 4, area.w, 5}, 1.5), {area.x, kDado - 4, area.w, 5}, lighten(t.panel, .1),
       Grain::Across, .8);
  shadeBelow(cv, {area.x, kDado + 1, area.w, 6}, .25);
  shade(cv, roundRect({area.x, 232, area.w, 8}), Color::hex(0x9a4a34), {.bevel = .8, .outline = false});
  // A plain limewashed cornice under the joists, a cove over a bead, and the shade it throws on the wall.
  shadeBelow(cv, {area.x, area.y + 11, area.w, 10}, .3);
  shade(cv, roundRect({area.x - 2, area.y, area.w + 4, 8}), Color::hex(0xe4dcc8), {.bevel = 1, .outline = false});
  cv.fill(roundRect({area.x - 2, area.y, area.w + 4, 8}),
          Paint::vertical({area.x, area.y, area.w, 8}, {{0, kPlum.alpha(.25)}, {.6, kPlum.alpha(0)}}));
  shade(cv, roundRect({area.x - 2, area.y + 8, area.w + 4, 3}, 1.5), Color::hex(0xd8ccb0), {.bevel = .8});
  // A picture rail a hand below it, the limewash a shade deeper above it.
  cv.fill(roundRect({area.x, area.y + 11, area.w, 12}), darken(t.wall, .08).alpha(.6));
  shadeBelow(cv, {area.x, area.y + 26, area.w, 4}, .3);
  wood(cv, roundRect({area.x - 2, area.y + 23, area.w + 4, 3}, 1), {area.x, area.y + 23, area.w, 3}, Color::hex(0x8a6448),
       Grain::Across, .6);
}

void harbourShell(Canvas& cv) {
  cv.fill(roundRect(kScreen), darken(t.timber, .4));
  // A limewashed boarded ceiling, its boards running across between the joists, falling into shade towards us.
  cv.fill(roundRect({0, 0, 480, 44}), Paint::vertical({0, 0, 480, 44}, {{0, Color::hex(0x9c8e76)},
                                                                       {1, Color::hex(0xd8ccb0)}}));
  for (double y = 5; y < 43; y += 7 - y * .1)
    cv.stroke(segment(0, y, 480, y), Color::hex(0x6a5a4a).alpha(.5 - y * .006), .8);
  for (double x : {40.0, 160.0, 280.0, 400.0}) {  // joists running into the room, their sides towards the middle
    const double x1 = 240 + (x - 240) * .86, side = x < 240 ? 1 : -1;
    softShape(cv, polygon({{x + side * 10, 0}, {x + side * 22, 0}, {x1 + side * 12, 43}, {x1 + side * 7, 43}}),
              kPlum.alpha(.3), 4);
    cv.fill(polygon({{x + side * 10, 0}, {x + side * 16, 0}, {x1 + side * 9, 43}, {x1 + side * 7, 43}}),
            darken(Color::hex(0x8a6448), .4));
    Shape beam = polygon({{x - 10, 0}, {x + 10, 0}, {x1 + 7, 43}, {x1 - 7, 43}});
    wood(cv, beam, {x - 12, 0, 24, 44}, Color::hex(0x8a6448), Grain::Along, .8);
    cv.stroke(segment(x - side * 9, 0, x1 - side * 6.4, 43), Color::hex(0xd8b48a).alpha(.5), .7);
  }
  layFloor(cv, t, kTiles);
  // The terracotta a touch greyer, so the tiles' sheen does not vie with the furniture on them.
  cv.fill(roundRect({0, 236, 480, 84}), Color::hex(0x8a7e7a, .16));
  // The tiles fall into shade towards us and into the corners, so the furniture and the lit pools carry the floor.
  cv.fill(roundRect({0, 236, 480, 84}), Paint::vertical({0, 236, 480, 84}, {{0, kPlum.alpha(0)}, {.35, kPlum.alpha(.1)},
                                                                            {1, kPlum.alpha(.42)}}));
  cv.fill(roundRect({0, 236, 480, 84}), Paint::linear({0, 0}, {480, 0}, {{0, kPlum.alpha(.32)}, {.22, kPlum.alpha(0)},
                                                                       {.78, kPlum.alpha(0)}, {1, kPlum.alpha(.32)}}));
  backAndSideWalls(cv, [&](Rect area) { harbourFace(cv, area); });
  roomDepth(cv);
}

// A brass wall lamp with a frosted tulip shade, lit.
void wallLamp(Canvas& cv, Point at) {
  castShadow(cv, 1.5, 2.5, 2.5, .4, [&] {
    brass(cv, roundRect({at.x - 4, at.y + 6, 8, 12}, 2), .6);
    tube(cv, svgPath("M" + n(at.x) + " " + n(at.y + 10) + " C" + n(at.x + 10) + " " + n(at.y + 10) + " " +
                     n(at.x + 10) + " " + n(at.y) + " " + n(at.x + 4) + " " + n(at.y - 2)),
         kBrass, 1.8);
    shade(cv, svgPath("M" + n(at.x - 6) + " " + n(at.y - 2) + " C" + n(at.x - 6) + " " + n(at.y - 14) + " " +
                      n(at.x + 14) + " " + n(at.y - 14) + " " + n(at.x + 14) + " " + n(at.y - 2) + "Z"),
          Color::hex(0xfbe6b8), {.bevel = .8, .gloss = .6});
  });
  glow(cv, ellipse(at.x + 4, at.y - 5, 10, 6.5));
  shade(cv, ellipse(at.x + 4, at.y - 1, 4, 2.2), Color::hex(0xfff4d8), {.bevel = .2, .outline = false});  // the bulb
  glow(cv, ellipse(at.x + 4, at.y - 1, 4, 2.2));
  lampAir(cv, {at.x + 4, at.y - 4}, 30, 1);
}

// The sage dresser: a plate rack of two shelves, the counter, the open shelf (the cord's) between two panelled
// ends, and two small cupboard doors under it.
void dresser(Canvas& cv) {
  const Rect d = kDresser;
  floorShadow(cv, d.centerX(), d.bottom(), d.w * .95, 20, kWall0Lamp.x, .3);
  contactShadow(cv, d.centerX(), d.bottom(), d.w * .55, 3.5);
  castShadow(cv, 4, 3, 5, .45, [&] {
    // The rack's cornice stands clear under the top bar's clock tab: a lit top face, a moulded front.
    wood(cv, roundRect({d.x + 6, 76, d.w - 12, d.y + 90 - 76}), {d.x, 76, d.w, d.y + 90 - 76}, darken(kDresserPaint, .1),
         Grain::Along, 1);
    wood(cv, roundRect({d.x - 2, 73, d.w + 4, 7}, 1.5), {d.x, 73, d.w, 7}, kDresserPaint, Grain::Across, 1);
    cv.fill(roundRect({d.x - 2, 73, d.w + 4, 2}), lighten(kDresserPaint, .3).alpha(.8));
    wood(cv, roundRect({d.x - 3, 150, d.w + 6, 7}, 1.5), {d.x, 150, d.w, 7}, lighten(kDresserPaint, .05),
         Grain::Across, 1);
    wood(cv, roundRect({d.x, 157, d.w, 83}), {d.x, 157, d.w, 83}, kDresserPaint, Grain::Along, 1);
  });
  // The rack's back in shade, lighter at its lamp side; two shelves with their crockery, each piece its own.
  const Rect back{d.x + 10, 81, d.w - 20, d.y + 86 - 81};
  cv.fill(roundRect(back), darken(kDresserPaint, .35));
  cv.fill(roundRect(back), Paint::linear({back.x, 0}, {back.right(), 0}, {{0, kCream.alpha(.12)}, {1, kPlum.alpha(.2)}}));
  for (double x = back.x + 14; x < back.right(); x += 14)
    cv.stroke(segment(x, back.y, x, back.bottom()), darken(kDresserPaint, .5).alpha(.5), .6);
  for (double y : {d.y + 40, d.y + 80}) {
    wood(cv, roundRect({d.x + 8, y, d.w - 16, 4}), {d.x, y, d.w, 4}, lighten(kDresserPaint, .1), Grain::Across, .5);
    shadeBelow(cv, {d.x + 10, y + 4, d.w - 20, 4}, .35);
    cv.stroke(segment(d.x + 10, y - 6, d.right() - 10, y - 6), lighten(kDresserPaint, .1), 1);  // the plate rail
  }
  // Top shelf: a big plate on edge, a terracotta jug, a smaller sprigged plate leaning, a cream pitcher.
  castShadow(cv, 2, 1.5, 2, .4, [&] {
    shade(cv, ellipse(d.x + 30, d.y + 23, 15), Color::hex(0xf0e6d0), {.bevel = 1, .gloss = .4});
    shade(cv, svgPath("M" + n(d.x + 58) + " " + n(d.y + 40) + " L" + n(d.x + 56) + " " + n(d.y + 20) + " C" +
                      n(d.x + 60) + " " + n(d.y + 14) + " " + n(d.x + 74) + " " + n(d.y + 14) + " " + n(d.x + 76) +
                      " " + n(d.y + 22) + " L" + n(d.x + 74) + " " + n(d.y + 40) + "Z"),
          Color::hex(0xd8804a), {.bevel = 1, .gloss = .5});
    tube(cv, svgPath("M" + n(d.x + 76) + " " + n(d.y + 22) + " C" + n(d.x + 84) + " " + n(d.y + 22) + " " +
                     n(d.x + 84) + " " + n(d.y + 34) + " " + n(d.x + 75) + " " + n(d.y + 34)),
         Color::hex(0xc06a3a), 2);
    cv.at(d.x + 102, d.y + 26, 8, 1, [&] { shade(cv, ellipse(0, 0, 11), Color::hex(0xe8d8b8), {.bevel = 1, .gloss = .3}); });
    shade(cv, svgPath("M" + n(d.x + 118) + " " + n(d.y + 40) + " C" + n(d.x + 114) + " " + n(d.y + 30) + " " +
                      n(d.x + 118) + " " + n(d.y + 24) + " " + n(d.x + 122) + " " + n(d.y + 20) + " L" +
                      n(d.x + 132) + " " + n(d.y + 20) + " C" + n(d.x + 136) + " " + n(d.y + 26) + " " +
                      n(d.x + 138) + " " + n(d.y + 32) + " " + n(d.x + 134) + " " + n(d.y + 40) + "Z"),
          Color::hex(0xf2e8d4), {.bevel = 1, .gloss = .4});
  });
  cv.stroke(ellipse(d.x + 30, d.y + 23, 11), Color::hex(0x2f6f8a).alpha(.8), 1.2);
  cv.stroke(ellipse(d.x + 102, d.y + 26, 7.5), Color::hex(0xc47a52).alpha(.7), 1);
  for (double a = 0; a < 6.2; a += 1.05)
    cv.fill(ellipse(d.x + 102 + 9 * std::cos(a + .3), d.y + 26 + 9 * std::sin(a + .3), 1.1), Color::hex(0x5f8a6a));
  // Lower shelf: a blue bowl, a cup, a brown teapot and a tall tin caddy.
  castShadow(cv, 2, 1.5, 2, .4, [&] {
    shade(cv, svgPath("M" + n(d.x + 18) + " " + n(d.y + 68) + " C" + n(d.x + 18) + " " + n(d.y + 81) + " " +
                      n(d.x + 50) + " " + n(d.y + 81) + " " + n(d.x + 50) + " " + n(d.y + 68) + "Z"),
          Color::hex(0x4a86a8), {.bevel = .8, .gloss = .5});
    shade(cv, roundRect({d.x + 60, d.y + 66, 12, 14}, 2), Color::hex(0xf0e0c0), {.bevel = .6, .gloss = .4});
    tube(cv, svgPath("M" + n(d.x + 72) + " " + n(d.y + 69) + " C" + n(d.x + 77) + " " + n(d.y + 69) + " " +
                     n(d.x + 77) + " " + n(d.y + 76) + " " + n(d.x + 72) + " " + n(d.y + 76)),
         Color::hex(0xe0d0b0), 1.4);
    shade(cv, ellipse(d.x + 98, d.y + 70, 13, 10), Color::hex(0x7a4a32), {.bevel = 1, .gloss = .6});
    tube(cv, segment(d.x + 86, d.y + 70, d.x + 78, d.y + 62), Color::hex(0x7a4a32), 2.4);
    shade(cv, ellipse(d.x + 98, d.y + 59, 5, 2.2), darken(Color::hex(0x7a4a32), .15), {.bevel = .5});
    metal(cv, roundRect({d.x + 118, d.y + 52, 14, 28}, 2), Color::hex(0xb8463a), .8);
    brass(cv, roundRect({d.x + 117, d.y + 50, 16, 4}, 1.5), .5);
  });
  // The counter's ends: fielded panels in the carcass, no handles.
  const Rect sh = kShelfOnWall;
  for (double x : {d.x + 5, sh.right() + 4}) {
    const Rect end{x, 163, (x < sh.x ? sh.x - 4 : d.right() - 5) - x, 70};
    shade(cv, roundRect(end, 1), darken(kDresserPaint, .12), {.bevel = -.8, .outline = false});
    wood(cv, roundRect(end.inset(5), 1), end, lighten(kDresserPaint, .06), Grain::Along, 1);
  }
  // The open shelf below the counter, lit within: the cord's close-up.
  const Rect shelf = Rect(kShelfOnWall).inset(2);
  for (double x = shelf.x; x < shelf.right(); x += 7) {
    const Rect b{x, shelf.y, std::min(6.6, shelf.right() - x), shelf.h * .7};
    wood(cv, roundRect(b), b, Color::hex(0xd8c8a4), Grain::Along, .3);
  }
  const Rect bed{shelf.x, shelf.y + shelf.h * .7, shelf.w, shelf.h * .3};
  wood(cv, roundRect(bed), bed, Color::hex(0xc8b08a), Grain::Across, .3);
  // Kept at the back of the shelf, either side of where the cord lies: a stack of blue-rimmed bowls and a stoneware
  // crock with its lid, each with its shadow on the boards,
  // all in the shade of the shelf's ends so that the cord in the lit middle stands out.
  castShadow(cv, 2, 1, 2.5, .45, [&] {
    for (int k = 0; k < 3; ++k) {
      const double y = bed.y + 2 - k * 4.2;
      shade(cv, svgPath("M" + n(shelf.x + 2) + " " + n(y - 4) + " L" + n(shelf.x + 16) + " " + n(y - 4) + " L" +
                        n(shelf.x + 13.5) + " " + n(y) + " L" + n(shelf.x + 4.5) + " " + n(y) + "Z"),
            Color::hex(0xe8dcc4), {.bevel = .6});
      cv.fill(roundRect({shelf.x + 2, y - 4, 14, 1.1}), Color::hex(0x2f6f8a).alpha(.8));
    }
    shade(cv, svgPath("M" + n(shelf.right() - 15) + " " + n(bed.y + 2) + " C" + n(shelf.right() - 17) + " " +
                      n(bed.y - 8) + " " + n(shelf.right() - 15) + " " + n(bed.y - 14) + " " + n(shelf.right() - 9) +
                      " " + n(bed.y - 14) + " C" + n(shelf.right() - 3) + " " + n(bed.y - 14) + " " +
                      n(shelf.right() - 1) + " " + n(bed.y - 8) + " " + n(shelf.right() - 3) + " " + n(bed.y + 2) + "Z"),
          Color::hex(0xc8b48e), {.bevel = 1, .gloss = .4},
          [&] { cv.fill(roundRect({shelf.right() - 18, bed.y - 15, 18, 5}), Color::hex(0x7a5a3a).alpha(.6)); });
    shade(cv, ellipse(shelf.right() - 9, bed.y - 14.5, 5.5, 1.6), darken(Color::hex(0xc8b48e), .2), {.bevel = .4});
  });
  cv.fill(roundRect(shelf, 1.5), Paint::vertical(shelf, {{0, kPlum.alpha(.45)}, {.6, kPlum.alpha(.1)}, {1, kPlum.alpha(0)}}));
  cv.fill(roundRect(shelf, 1.5), Paint::linear({shelf.x, 0}, {shelf.right(), 0},
                                               {{0, kPlum.alpha(.3)}, {.3, kPlum.alpha(0)}, {.7, kPlum.alpha(0)},
                                                {1, kPlum.alpha(.3)}}));
  innerShadow(cv, roundRect(shelf, 1.5), 2, 3, .6);
  softShape(cv, ellipse(shelf.centerX(), shelf.bottom() - 8, shelf.w * .4, 8), Color::hex(0xf0c890, .35), 5);
  const double leafW = sh.w / 2 - 1;
  for (double x : {sh.x, sh.x + leafW + 2}) {
    const Rect leaf{x, 213, leafW, 24};
    wood(cv, roundRect(leaf, 1), leaf, lighten(kDresserPaint, .06), Grain::Along, 1);
    shade(cv, ellipse(x + (x < sh.x + 10 ? leaf.w - 5 : 5), 225, 1.8), kBrass, {.bevel = .4, .gloss = .7});
  }
  shade(cv, roundRect({d.x - 1, 236, d.w + 2, 4}), darken(kDresserPaint, .25), {.bevel = .4});  // the plinth
}

// A red geranium in a terracotta pot; fills r.
void geranium(Canvas& cv, Rect r) {
  cv.fit(r, 60, 80, [&] {
    contactShadow(cv, 30, 79, 20, 2.5);
    castShadow(cv, 2.5, 2, 3, .4, [&] {
      shade(cv, svgPath("M14 50 L46 50 L42 78 L18 78Z"), Color::hex(0xc46a42), {.bevel = 1});
      cv.fill(svgPath("M34 52 L44 52 L41 78 L32 78Z"), kPlum.alpha(.3));
      cv.fill(svgPath("M17 52 L21 52 L22 78 L19.5 78Z"), kCream.alpha(.3));
      shade(cv, roundRect({11, 46, 38, 7}, 2), Color::hex(0xd07a50), {.bevel = .8});
      cv.fill(ellipse(30, 47, 17, 3), kPlum.alpha(.35));  // the leaves' shade on the rim
      Rng& rng = cv.rng();
      for (int i = 0; i < 9; ++i) {
        const double x = 8 + rng.uniform(0, 44), y = 22 + rng.uniform(0, 22);
        const double lit = std::clamp(1 - (x - 8) / 44 + (44 - y) / 44 * .4, 0.0, 1.0);  // lit from the upper left
        shade(cv, ellipse(x, y, rng.uniform(6, 9), rng.uniform(4.5, 6.5)),
              mix(darken(Color::hex(0x3a6e40), .2), lighten(kLeaf, .1), lit), {.bevel = .9, .outline = false});
        cv.stroke(segment(x - 3, y, x + 3, y - .6), darken(kLeaf, .35).alpha(.5), .5);  // the leaf's vein
      }
      for (auto [x, y] : {std::pair{20.0, 12.0}, {40.0, 8.0}, {30.0, 20.0}}) {
        tube(cv, segment(x, y + 4, 30, 40), Color::hex(0x4f7a3a), 1.2);
        for (int k = 0; k < 6; ++k)
          shade(cv, ellipse(x + 4 * std::cos(k * 1.05), y + 4 * std::sin(k * 1.05), 3.2), Color::hex(0xd8423a),
                {.bevel = .4, .outline = false});
      }
    });
  });
}

// A striped canvas deck chair, seen a little from its left; fills r.
void deckChair(Canvas& cv, Rect r) {
  cv.fit(r, 90, 90, [&] {
    contactShadow(cv, 46, 88, 40, 3);
    castShadow(cv, 3, 2, 4, .4, [&] {
      const Color beech = Color::hex(0xc89a64);
      tube(cv, segment(18, 88, 58, 8), beech, 4);
      tube(cv, segment(76, 88, 40, 40), beech, 4);
      tube(cv, segment(10, 60, 84, 60), darken(beech, .1), 3);
      const Shape sling = svgPath("M26 14 L60 10 C62 30 70 50 82 64 L36 70 C30 50 24 30 26 14Z");
      shade(cv, sling, kCream, {.bevel = 1.2}, [&] {
        for (double x = 20; x < 90; x += 12)
          cv.fill(polygon({{x, 0}, {x + 6, 0}, {x + 18, 80}, {x + 12, 80}}), Color::hex(0x2f6f8a));
      });
      tube(cv, segment(58, 8, 84, 60), beech, 4);
    });
  });
}

// A short pine peg rail with two turned pegs, x1 and x2 along it (their knobs drawn by what hangs on them), over the
// wicker chair.
void pegRail(Canvas& cv, Rect r, double x1, double x2) {
  castShadow(cv, 2, 2.5, 3, .45, [&] {
    wood(cv, roundRect(r, 1.5), r, Color::hex(0xb88a5a), Grain::Across, .8);
    cv.fill(roundRect({r.x, r.y, r.w, 1.2}), kCream.alpha(.45));
    for (double x : {x1, x2}) shade(cv, ellipse(x, r.centerY(), 3), Color::hex(0x9a6a44), {.bevel = .8, .gloss = .3});
  });
}

// A straw sun hat hung by its crown on a peg at the top middle of r: the peg's knob pushed into the crown's top, the
// crown domed and shaded away from the light, a blue band round it with its tails hanging, the brim's top seen in
// front of the crown and its edge below; fills r.
void hatOnPeg(Canvas& cv, Rect r) {
  cv.fit(r, 70, 48, [&] {
    const Color straw = Color::hex(0xe8c884), band = Color::hex(0x2f6f8a);
    castShadow(cv, 2.5, 3.5, 3.5, .45, [&] {
      shade(cv, ellipse(35, 33, 34, 11), darken(straw, .22), {.bevel = .6});  // the brim's edge and underside
      shade(cv, ellipse(35, 31, 34, 10), straw, {.bevel = .8}, [&] {
        for (double k = 12; k < 34; k += 4) cv.stroke(ellipse(35, 31, k, k * .3), Color::hex(0xb8944e).alpha(.45), .6);
      });
      const Shape crown = svgPath("M19 31 C18 20 22 9 31 7 C33 8 37 8 39 7 C48 9 52 20 51 31 C45 35 25 35 19 31Z");
      shade(cv, crown, lighten(straw, .05), {.bevel = 1.1}, [&] {
        for (double y = 10; y < 34; y += 3) cv.stroke(segment(14, y, 56, y + .6), Color::hex(0xb8944e).alpha(.4), .5);
        // The crown's far side turned from the lamp: a core shadow down its right, a sheen on its left.
        cv.fill(roundRect({18, 4, 36, 32}), Paint::linear({19, 0}, {52, 0}, {{0, kCream.alpha(.25)}, {.45, kCream.alpha(0)},
                                                                          {.7, kPlum.alpha(.12)}, {1, kPlum.alpha(.42)}}));
        cv.stroke(svgPath("M31 9 C33 11 37 11 39 9"), darken(straw, .35).alpha(.7), .8);  // the dent over the peg
      });
      shade(cv, svgPath("M19.5 24 C26 27.5 44 27.5 50.5 24 L51 30 C44 33.5 26 33.5 19 30Z"), band, {.bevel = .6},
            [&] { cv.fill(roundRect({40, 22, 12, 12}), kPlum.alpha(.3)); });
      tube(cv, svgPath("M49 29 C53 32 55 37 53 44"), band, 2);
      tube(cv, svgPath("M50 29 C56 31 59 35 59 40"), darken(band, .1), 1.8);
    });
    // The peg's knob, its top showing over the crown where it holds the hat.
    cv.clip(roundRect({0, 0, 70, 8.2}), [&] { shade(cv, ellipse(35, 7, 3), Color::hex(0x9a6a44), {.bevel = .8}); });
  });
}

// A lemon tree in a glazed blue pot; fills r.
void lemonTree(Canvas& cv, Rect r) {
  cv.fit(r, 60, 110, [&] {
    contactShadow(cv, 30, 109, 20, 2.5);
    castShadow(cv, 2.5, 2, 3, .4, [&] {
      shade(cv, svgPath("M12 80 L48 80 L44 108 L16 108Z"), Color::hex(0x2f6f8a), {.bevel = 1, .gloss = .5});
      tube(cv, svgPath("M30 80 C30 60 28 50 30 36"), Color::hex(0x6a4a30), 3);
      Rng& rng = cv.rng();
      for (int i = 0; i < 26; ++i) {
        const double a = rng.uniform(0, 6.28), d = rng.uniform(0, 22);
        cv.at(30 + d * std::cos(a), 30 + d * std::sin(a) * .8, rng.uniform(0, 360), 1, [&] {
          shade(cv, ellipse(0, 0, 6, 3), mix(kLeaf, Color::hex(0x2f5f3a), rng.uniform()), {.bevel = .4, .outline = false});
        });
      }
      for (auto [x, y] : {std::pair{20.0, 26.0}, {38.0, 38.0}, {34.0, 18.0}})
        shade(cv, ellipse(x, y, 3.6, 3), Color::hex(0xf2cc3a), {.bevel = .5, .gloss = .6, .outline = false});
    });
  });
}

// The flat's door: ledged boards painted a deep harbour blue, set back in a cream casing. The casing stands proud of
// the wall and throws its shadow on it; inside it the jamb's face on the left and the head's soffit show the door's
// depth, and both shade the leaf's edges from the lamp at the left. A brass knob and its keyhole plate.
void harbourDoor(Canvas& cv, Rect r) {
  const Color blue = Color::hex(0x2f5f82), frame = Color::hex(0xeae4d4);
  castShadow(cv, 3, 2, 5, .5, [&] { wood(cv, roundRect(r, 1), r, frame, Grain::Along, 1.2); });
  cv.stroke(roundRect(r.inset(2.5), 1), darken(frame, .25).alpha(.6), .7);  // the casing's bead
  const Rect opening{r.x + 8, r.y + 8, r.w - 16, r.h - 8};
  innerShadow(cv, roundRect(opening), 1.5, 2, .5);
  const Rect leaf{opening.x + 7, opening.y + 6, opening.w - 7, opening.h - 6};
  // The jamb and the head, seen edge on: darker where they face away from the lamp.
  shade(cv, polygon({{opening.x, opening.y}, {leaf.x, leaf.y}, {leaf.x, leaf.bottom()}, {opening.x, opening.bottom()}}),
        darken(frame, .62), {.bevel = .3, .outline = false});
  shade(cv, polygon({{opening.x, opening.y}, {opening.right(), opening.y}, {leaf.right(), leaf.y}, {leaf.x, leaf.y}}),
        darken(frame, .72), {.bevel = .3, .outline = false});
  Rng& rng = cv.rng();
  const double board = leaf.w / 4;
  for (int k = 0; k < 4; ++k) {
    const Rect b{leaf.x + k * board, leaf.y, board, leaf.h};
    wood(cv, roundRect(b), b, darken(blue, rng.uniform(0, .08)), Grain::Along, .8);
    if (k == 0) continue;
    cv.stroke(segment(b.x, b.y, b.x, b.bottom()), darken(blue, .5).alpha(.85), 1.1);  // the V-joint, its lit lip
    cv.stroke(segment(b.x + 1, b.y, b.x + 1, b.bottom()), lighten(blue, .25).alpha(.5), .5);
  }
  // The ledges stand on the boards: a lit top edge, their shadow below them.
  for (double y : {leaf.y + 18, leaf.bottom() - 34}) {
    const Rect ledge{leaf.x, y, leaf.w, 10};
    shadeBelow(cv, {ledge.x, ledge.bottom(), ledge.w, 4}, .45);
    wood(cv, roundRect(ledge), ledge, lighten(blue, .06), Grain::Across, .8);
    cv.fill(roundRect({ledge.x, y, ledge.w, 1.2}), lighten(blue, .35).alpha(.6));
    cv.fill(roundRect({ledge.x, ledge.bottom() - 1.2, ledge.w, 1.2}), darken(blue, .45).alpha(.6));
  }
  // The leaf in the shade of the head above it and of the jamb at the lamp's side.
  cv.fill(roundRect({leaf.x, leaf.y, leaf.w, 16}), Paint::vertical({leaf.x, leaf.y, leaf.w, 16},
                                                                   {{0, kPlum.alpha(.85)}, {.3, kPlum.alpha(.45)},
                                                                    {1, kPlum.alpha(0)}}));
  cv.fill(roundRect({leaf.x, leaf.y, 12, leaf.h}), Paint::linear({leaf.x, 0}, {leaf.x + 12, 0},
                                                                 {{0, kPlum.alpha(.8)}, {.3, kPlum.alpha(.4)},
                                                                  {1, kPlum.alpha(0)}}));
  cv.stroke(roundRect(opening), darken(frame, .6).alpha(.8), .8);  // the casing's inner arris
  cv.stroke(segment(leaf.right() - .6, leaf.y + 2, leaf.right() - .6, leaf.bottom()), lighten(blue, .3).alpha(.5), .8);
  const double kx = opening.right() - 12, ky = opening.y + opening.h * .56;
  castShadow(cv, 1, 1.5, 1.5, .5, [&] {
    brushedBrass(cv, roundRect({kx - 4, ky - 6, 8, 22}, 3), .8);
    shade(cv, ellipse(kx, ky, 4.4), kBrass, {.bevel = .8, .gloss = .8});
  });
  cv.fill(svgPath("M" + n(kx - 1.3) + " " + n(ky + 7) + " a1.6 1.6 0 1 1 2.6 0 l.8 5 h-4.2Z"), Color::hex(0x2b1626));
  // The threshold, a worn step of oak proud of the floor, its lit nosing and its shadow on the tiles.
  softShape(cv, roundRect({r.x - 6, r.bottom() + 1, r.w + 12, 4}, 2), kPlum.alpha(.45), 2);
  shade(cv, roundRect({r.x - 4, r.bottom() - 3, r.w + 8, 5}, 1.5), Color::hex(0xb89a7a), {.bevel = .6});
  cv.fill(roundRect({r.x - 4, r.bottom() - 3, r.w + 8, 1}), kCream.alpha(.45));
}

// A green glass fishing float in a knotted net, hung from a nail by its loop; fills r.
void netFloat(Canvas& cv, Rect r) {
  cv.fit(r, 40, 56, [&] {
    stud(cv, 20, 2, 1.6);
    cv.stroke(svgPath("M20 2 L14 18 M20 2 L26 18"), Color::hex(0xc8a878), 1);
    castShadow(cv, 2, 3, 3, .4, [&] {
      glass(cv, ellipse(20, 36, 17), Color::hex(0x5fa07a), [&] { cv.fill(ellipse(20, 36, 17), Color::hex(0x3f7a5a).alpha(.5)); });
    });
    cv.clip(ellipse(20, 36, 17.5), [&] {
      for (double k = -16; k <= 16; k += 8) {
        cv.stroke(segment(20 + k - 12, 18, 20 + k + 12, 54), Color::hex(0xc8a878).alpha(.85), .9);
        cv.stroke(segment(20 + k + 12, 18, 20 + k - 12, 54), Color::hex(0xc8a878).alpha(.85), .9);
      }
    });
  });
}

// A short pine shelf on two brackets with what the flat keeps up out of the way: a salt-glazed crock, a rolled
// chart tied with tape and a little pot of thyme.
void chartShelf(Canvas& cv, Rect r) {
  cv.fit(r, 110, 40, [&] {
    castShadow(cv, 2.5, 3, 3.5, .42, [&] {
      for (double x : {14.0, 92.0})
        wood(cv, polygon({{x, 30}, {x + 5, 30}, {x + 5, 40}}), {x, 30, 5, 10}, Color::hex(0x9a6a44), Grain::Along, .4);
      wood(cv, roundRect({0, 26, 110, 5}, 1), {0, 26, 110, 5}, Color::hex(0xb88a5a), Grain::Across, .8);
      shade(cv, svgPath("M8 26 C4 18 6 6 12 4 L26 4 C32 6 34 18 30 26Z"), Color::hex(0xc8b48e), {.bevel = 1, .gloss = .4},
            [&] { cv.fill(roundRect({0, 0, 40, 9}), Color::hex(0x7a5a3a).alpha(.7)); });
      shade(cv, ellipse(19, 4.5, 7, 2), darken(Color::hex(0xc8b48e), .3), {.bevel = .4});
      cv.at(64, 20, -6, 1, [&] {
        paper(cv, roundRect({-22, -6, 44, 12}, 6), Color::hex(0xeadcbc));
        cv.stroke(ellipse(-22, 0, 2.5, 6), Color::hex(0xb8a078), .8);
        cv.fill(roundRect({-4, -6.5, 3, 13}), Color::hex(0x9a3a30));
      });
      shade(cv, svgPath("M88 26 L102 26 L100 14 L90 14Z"), Color::hex(0xc46a42), {.bevel = .8});
      Rng& rng = cv.rng();
      for (int i = 0; i < 14; ++i)
        cv.fill(ellipse(95 + rng.uniform(-7, 7), 11 - rng.uniform(0, 8), 1.8, 1.2),
                mix(kLeaf, Color::hex(0x8aa070), rng.uniform()));
    });
  });
}

// A round-bellied market basket of willow with a loaf and lemons in it, set down on the tiles near us; fills r.
void marketBasket(Canvas& cv, Rect r) {
  cv.fit(r, 70, 46, [&] {
    contactShadow(cv, 35, 45, 33, 4);
    castShadow(cv, 3, 2, 4, .42, [&] {
      tube(cv, svgPath("M10 18 C12 -4 58 -4 60 18"), darken(kWicker, .2), 3);
      shade(cv, ellipse(18, 16, 12, 7), Color::hex(0xd8a05a), {.bevel = 1, .gloss = .3});
      for (auto [x, y] : {std::pair{38.0, 15.0}, {49.0, 17.0}, {30.0, 19.0}})
        shade(cv, ellipse(x, y, 5.4, 4.4), Color::hex(0xf2cc3a), {.bevel = .6, .gloss = .6});
      const Shape body = svgPath("M4 18 L66 18 C66 34 58 45 35 45 C12 45 4 34 4 18Z");
      shade(cv, body, kWicker, {.bevel = 1.2}, [&] {
        for (double y = 20; y < 46; y += 3.5) cv.stroke(segment(0, y, 70, y), darken(kWicker, .28).alpha(.55), .8);
        for (double x = 6; x < 70; x += 6) cv.stroke(segment(x, 18, x + 1, 46), lighten(kWicker, .2).alpha(.35), .6);
      });
      shade(cv, roundRect({2, 16, 66, 4}, 2), lighten(kWicker, .08), {.bevel = .6});
    });
  });
}

void wall0(Canvas& cv) {
  harbourShell(cv);
  ragRug(cv, 110, 360, .25, .9, {Color::hex(0x4a7486), Color::hex(0x8aa0a4), Color::hex(0xa0765c),
                                 Color::hex(0x6a8a94)});
  wallLamp(cv, kWall0Lamp);
  netFloat(cv, {56, 68, 24, 34});
  chartShelf(cv, {46, 112, 96, 35});
  geranium(cv, {48, 170, 60, 80});
  dresser(cv);
  fitCentered(cv, kPanelNear, kPanelOnWall, [&] { panel(cv, true); });
  marketBasket(cv, {334, 254, 66, 44});
}

// The balcony: its floor of pale tiles, an iron railing against the sea and sky, seen through the open doors.
void balconyView(Canvas& cv, Rect o) {
  cv.fill(roundRect(o), Paint::vertical(o, {{0, Color::hex(0x5e92bc)}, {.14, Color::hex(0x84aecc)}, {.3, Color::hex(0xc4d6d8)},
                                            {.36, Color::hex(0xdcdcd0)}, {.37, Color::hex(0x6e9cb0)}, {.44, Color::hex(0x3a7898)},
                                            {.56, Color::hex(0x285e80)}}));
  // The far shore across the bay, blue with distance, and the haze lying on the water under it.
  {
    const double hz = o.y + o.h * .37;
    cv.fill(svgPath("M" + n(o.x) + " " + n(hz) + " L" + n(o.x) + " " + n(hz - 5) + " C" + n(o.x + 30) + " " + n(hz - 9) + " " +
                    n(o.x + 50) + " " + n(hz - 4) + " " + n(o.x + 70) + " " + n(hz - 7) + " C" + n(o.x + 90) + " " +
                    n(hz - 10) + " " + n(o.right() - 6) + " " + n(hz - 6) + " " + n(o.right()) + " " + n(hz - 4) + " L" +
                    n(o.right()) + " " + n(hz) + "Z"),
            Color::hex(0x8aa0b0, .85));
    softShape(cv, roundRect({o.x - 10, hz - 3, o.w + 20, 6}), Color::hex(0xe8ece4, .55), 3);
    Rng glint(1717);
    for (int i = 0; i < 16; i++)  // the sun's glints on the swell, fewer and smaller towards the shore
      cv.fill(ellipse(o.x + glint.uniform(0, o.w), hz + glint.uniform(3, o.h * .18), glint.uniform(1.2, 3), .5),
              kCream.alpha(.45));
  }
  cv.fill(ellipse(o.x + o.w * .7, o.y + o.h * .2, 14, 6), kCream.alpha(.6));  // a cloud
  cv.fill(svgPath("M" + n(o.x) + " " + n(o.y + o.h * .37) + " L" + n(o.x + 30) + " " + n(o.y + o.h * .32) + " L" +
                  n(o.x + 64) + " " + n(o.y + o.h * .37) + "Z"),
          Color::hex(0x6a8a78));  // a headland across the water
  const double fy = o.y + o.h * .56;
  // The balcony's sandstone flags, laid in rows that open out towards the doorway, and a pot of herbs by the rail.
  cv.fill(roundRect({o.x, fy, o.w, o.bottom() - fy}), Color::hex(0xd0b08a));
  for (double k = 0; k < 1; k += .2) {
    const double y = fy + (o.bottom() - fy) * k * k;
    cv.stroke(segment(o.x, y, o.right(), y), darken(Color::hex(0xd0b08a), .3).alpha(.7), .8);
  }
  for (double x = -3; x <= 3; ++x)
    cv.stroke(segment(o.centerX() + x * o.w / 8, fy, o.centerX() + x * o.w / 5, o.bottom()),
              darken(Color::hex(0xd0b08a), .3).alpha(.7), .8);
  cv.fill(roundRect({o.x, fy, o.w, (o.bottom() - fy) * .5}),
          Paint::vertical({o.x, fy, o.w, (o.bottom() - fy) * .5}, {{0, kPlum.alpha(.25)}, {1, kPlum.alpha(0)}}));
  const double railTop = o.y + o.h * .34;
  for (double x = o.x + 4; x < o.right(); x += 9) cv.stroke(segment(x, railTop, x, fy), Color::hex(0x2a2a36), 1.2);
  cv.stroke(segment(o.x, railTop, o.right(), railTop), Color::hex(0x2a2a36), 2.4);
  cv.stroke(segment(o.x, railTop - .9, o.right(), railTop - .9), Color::hex(0x8a9aa8, .8), .6);  // the sky on its round top
  softShape(cv, roundRect({o.x, fy - 1, o.w, 4}), kPlum.alpha(.35), 2);  // the rail's shade on the flags
  cv.stroke(segment(o.x, fy, o.right(), fy), Color::hex(0x2a2a36), 1.6);
  const Rect pot{o.right() - 30, fy - 16, 18, 18};
  shade(cv, svgPath("M" + n(pot.x) + " " + n(pot.y) + " h" + n(pot.w) + " l-3 " + n(pot.h) + " h" + n(6 - pot.w) + "Z"),
        Color::hex(0xc46a42), {.bevel = .6});
  for (int i = 0; i < 7; ++i)
    shade(cv, ellipse(pot.x + 2 + i * 2.3, pot.y - 3 - (i % 3) * 2.5, 3.4, 2.4), kLeaf, {.bevel = .3, .outline = false});
}

void balconyDoors(Canvas& cv) {
  const Rect f = kBalconyDoors;
  const Rect o = f.inset(8);
  // The doors open to the floor: the balcony's flags end at the doors' sill, the room's tiles before it.
  balconyView(cv, {o.x, o.y, o.w, kBalconyStep - o.y});
  // The frame, and each leaf folded back into the room against the wall, its panes catching the sky.
  for (int side = 0; side < 2; ++side) {
    const double x0 = side ? o.right() : o.x, x1 = side ? o.right() + 26 : o.x - 26;
    Shape leaf = polygon({{x0, o.y}, {x1, o.y + 10}, {x1, o.bottom() - 4}, {x0, o.bottom() + 6}});
    castShadow(cv, side ? 3 : -3, 2, 3, .35, [&] { shade(cv, leaf, Color::hex(0xeae4d4), {.bevel = .8}); });
    cv.clip(leaf, [&] {
      const double a = side ? 1 : -1;
      for (double y : {o.y + 16, o.y + 64, o.y + 112})
        cv.fill(polygon({{x0 + a * 4, y}, {x1 - a * 4, y + 6}, {x1 - a * 4, y + 40}, {x0 + a * 4, y + 42}}),
                Color::hex(0xa8d0e0).alpha(.8));
    });
  }
  wood(cv, roundRect({f.x, f.y, f.w, 8}), {f.x, f.y, f.w, 8}, Color::hex(0xeae4d4), Grain::Across, 1);
  for (double x : {f.x, f.right() - 8})
    wood(cv, roundRect({x, f.y, 8, f.h}), {x, f.y, 8, f.h}, Color::hex(0xeae4d4), Grain::Along, 1);
  shade(cv, polygon({{f.x + 2, kBalconyStep - 3}, {f.right() - 2, kBalconyStep - 3}, {f.right() + 4, kBalconyStep + 3},
                     {f.x - 4, kBalconyStep + 3}}),
        Color::hex(0xd8ccb0), {.bevel = .8});  // the sill, its lit top face
  shadeBelow(cv, {f.x - 4, kBalconyStep + 3, f.w + 8, 5}, .35);
}

// A watering can painted harbour blue, its spout to the right and its brass rose tipped up, the grip arched over its
// mouth; fills r.
void wateringCan(Canvas& cv, Rect r) {
  cv.fit(r, 60, 56, [&] {
    contactShadow(cv, 26, 55, 24, 3);
    const Color blue = Color::hex(0x2f6f8a);
    castShadow(cv, 2, 2, 3, .4, [&] {
      tube(cv, svgPath("M8 26 C-2 28 -2 46 8 48"), darken(blue, .15), 3);  // the back handle
      tube(cv, segment(40, 46, 54, 20), blue, 4);                         // the spout
      brass(cv, ellipse(55, 18, 4.5, 3), .6);                             // its rose
      metal(cv, svgPath("M8 22 L44 22 L46 54 L6 54Z"), blue, 1);
      for (double y : {30.0, 44.0}) cv.fill(roundRect({7, y, 38.4, 1.6}), darken(blue, .22).alpha(.6));  // seams
      cv.fill(ellipse(26, 22, 18, 4), darken(blue, .45));  // the mouth
      tube(cv, svgPath("M12 22 C14 6 38 6 40 22"), darken(blue, .08), 3);
    });
  });
}

// What stands on the room's tiles in the sun just inside the doors: an open crate of rolled towels and a watering
// can, with room on the tiles between them.
void balconyDressing(Canvas& cv) {
  constexpr uint32_t kTowels = 2;  // rolls in yellow, green and blue
  contactShadow(cv, 174, 268, 21, 3);
  slattedCrate(cv, {156, 245, 36, 24}, kTowels);
  wateringCan(cv, {228, 247, 22, 20});
}

// A pole over the balcony doors, its striped cotton curtains drawn back to either side and held by a cord.
void balconyCurtains(Canvas& cv) {
  const Rect f = kBalconyDoors;
  const double top = 80, l = f.x - 44, r = f.right() + 44;
  const Color cotton = Color::hex(0xeadfc6), stripe = Color::hex(0xc47a52);
  for (int side = 0; side < 2; ++side) {
    const double x = side ? r - 26 : l + 2, a = side ? -1 : 1;
    const Shape drape = svgPath("M" + n(x) + " " + n(top) + " L" + n(x + 24) + " " + n(top) + " C" + n(x + 24 + a * 2) +
                                " 110 " + n(x + 12 + a * 6) + " 140 " + n(x + 13 + a * 4) + " 156 C" +
                                n(x + 20 + a * 2) + " 180 " + n(x + 26) + " 210 " + n(x + 26) + " 238 L" + n(x - 2) +
                                " 238 C" + n(x) + " 210 " + n(x + 6) + " 180 " + n(x + 9 + a * 2) + " 156 C" +
                                n(x + 4) + " 130 " + n(x) + " 100 " + n(x) + " " + n(top) + "Z");
    castShadow(cv, a * 3, 3, 5, .4, [&] {
      shade(cv, drape, cotton, {.bevel = 1.6});
      cv.clip(drape, [&] {
        for (double k = 4; k < 26; k += 9)
          cv.fill(polygon({{x + k, top}, {x + k + 3.5, top}, {x + k * .5 + 12.5, 156}, {x + k * 1.1 - 1, 238},
                           {x + k * 1.1 - 4.5, 238}, {x + k * .5 + 9, 156}}),
                  stripe.alpha(.75));
        cv.fill(roundRect({x - 4, top, 34, 240 - top}),
                Paint::linear({x, 0}, {x + 26, 0}, {{0, kCream.alpha(a > 0 ? .18 : 0)}, {1, kPlum.alpha(a > 0 ? .18 : .05)}}));
      });
    });
    tube(cv, svgPath("M" + n(x + 6) + " 154 C" + n(x + 12) + " 160 " + n(x + 20) + " 158 " + n(x + 22) + " 152"),
         Color::hex(0x2f6f8a), 2);
  }
  castShadow(cv, 1, 3, 3, .4, [&] {
    wood(cv, roundRect({l - 4, top - 3, r - l + 8, 5}, 2.5), {l, top - 3, r - l, 5}, Color::hex(0x8a6448), Grain::Across, .8);
    for (double x : {l - 6, r + 6}) shade(cv, ellipse(x, top - .5, 3.2), Color::hex(0x8a6448), {.bevel = .8, .gloss = .3});
  });
}

// A brass ship's bell on a wall bracket, its clapper on a short lanyard; fills r.
void shipsBell(Canvas& cv, Rect r) {
  cv.fit(r, 40, 50, [&] {
    castShadow(cv, 2, 3, 3, .42, [&] {
      wood(cv, roundRect({14, 0, 12, 16}, 2), {14, 0, 12, 16}, Color::hex(0x8a6448), Grain::Along, .6);
      metal(cv, svgPath("M20 8 L34 8 L34 12 L22 12Z"), kIron, .5);
      brass(cv, svgPath("M24 14 C18 14 16 20 16 28 C16 34 12 38 10 40 L38 40 C36 38 32 34 32 28 C32 20 30 14 24 14Z"), 1.2);
      brass(cv, roundRect({8, 39, 32, 3}, 1.5), .6);
    });
    tube(cv, svgPath("M24 42 C24 46 22 48 23 50"), Color::hex(0xe6d8b8), 1.4);
  });
}

// A string bag of onions hung on a peg; fills r.
void stringBag(Canvas& cv, Rect r) {
  cv.fit(r, 30, 56, [&] {
    stud(cv, 15, 2, 1.8, Color::hex(0x8a6448));
    castShadow(cv, 2, 3, 3, .4, [&] {
      for (auto [x, y, rr] : {std::tuple{10.0, 26.0, 7.0}, {20.0, 24.0, 6.4}, {14.0, 38.0, 7.6}, {22.0, 36.0, 5.8},
                              {16.0, 48.0, 6.0}})
        shade(cv, ellipse(x, y, rr, rr * .92), Color::hex(0xc8864a), {.bevel = .8, .gloss = .4});
    });
    const Shape bag = svgPath("M15 3 L3 22 C1 40 8 54 16 55 C24 54 29 40 27 22Z");
    cv.clip(bag, [&] {
      for (double k = -20; k < 40; k += 5) {
        cv.stroke(segment(k, 10, k + 20, 58), Color::hex(0xe6d8b8).alpha(.8), .6);
        cv.stroke(segment(k + 20, 10, k, 58), Color::hex(0xe6d8b8).alpha(.8), .6);
      }
    });
  });
}

// A low rush-seated stool near us with a folded towel on it; fills r.
void rushStool(Canvas& cv, Rect r) {
  cv.fit(r, 56, 40, [&] {
    contactShadow(cv, 28, 39, 26, 3.5);
    castShadow(cv, 3, 2, 4, .42, [&] {
      for (double x : {6.0, 46.0}) wood(cv, roundRect({x, 12, 4, 28}, 1.5), {x, 12, 4, 28}, Color::hex(0x8a6448), Grain::Along, .5);
      for (double x : {14.0, 38.0}) wood(cv, roundRect({x, 14, 3.4, 22}, 1.5), {x, 14, 3.4, 22}, darken(Color::hex(0x8a6448), .25), Grain::Along, .4);
      wood(cv, roundRect({8, 28, 40, 3}, 1), {8, 28, 40, 3}, darken(Color::hex(0x8a6448), .15), Grain::Across, .4);
      shade(cv, roundRect({2, 6, 52, 10}, 3), Color::hex(0xc8a468), {.bevel = 1}, [&] {
        for (double x = 4; x < 54; x += 3) cv.stroke(segment(x, 6, x + 2, 16), darken(Color::hex(0xc8a468), .3).alpha(.5), .6);
      });
      fabric(cv, roundRect({14, 0, 30, 8}, 2.5), Color::hex(0x7aa0a8), 1);
      cv.fill(roundRect({14, 3, 30, 1.6}), kCream.alpha(.7));
    });
  });
}

// The coir mat laid on the tiles just inside the doors, dark with sea-spray, a cream edge woven round it:
// the torch lies on it.
void balconyMat(Canvas& cv) {
  const Shape mat = polygon({{184, 262}, {224, 262}, {228, 283}, {178, 283}});
  castShadow(cv, 1, 1.5, 2, .4, [&] {
    fabric(cv, mat, Color::hex(0x2e4e62), .8);
  });
  cv.clip(mat, [&] {
    for (double y = 264; y < 283; y += 2.2) cv.stroke(segment(170, y, 236, y), Color::hex(0x4a6a7a).alpha(.5), .5);
  });
  cv.stroke(polygon({{186, 263.5}, {222, 263.5}, {225.5, 281.5}, {180.5, 281.5}}), Color::hex(0xd8c8a0).alpha(.85), 1.2);
}

void wall1(Canvas& cv) {
  harbourShell(cv);
  balconyDoors(cv);
  balconyMat(cv);
  balconyDressing(cv);
  balconyCurtains(cv);
  shipsBell(cv, {352, 80, 30, 38});
  stringBag(cv, {58, 80, 24, 46});
  ragRug(cv, 270, 440, .3, .85, {Color::hex(0xa8705a), Color::hex(0xb8a68a), Color::hex(0x6a7e86)});
  deckChair(cv, {310, 150, 96, 96});
  lemonTree(cv, {36, 150, 52, 95});
  rushStool(cv, {318, 256, 58, 42});
}

// A wicker chair facing us, its seat (the book's place) at y 190: the seat's woven top seen from above, a rolled
// front edge, two front legs and two back legs set in behind them, a stretcher between, and each leg's foot on the
// tiles.
void wickerChair(Canvas& cv, Rect r) {
  cv.fit(r, 80, 130, [&] {
    contactShadow(cv, 40, 127, 38, 4);
    for (double x : {7.0, 73.0, 17.0, 63.0}) contactShadow(cv, x, x < 20 || x > 60 ? 129 : 121, 5, 1.6);
    castShadow(cv, 3, 2, 4, .4, [&] {
      // The back legs first, shorter and in the seat's shade.
      for (double x : {14.0, 61.0}) shade(cv, roundRect({x, 82, 5, 40}, 2), darken(kWicker, .32), {.bevel = .5});
      shade(cv, roundRect({16, 108, 48, 3}, 1.5), darken(kWicker, .3), {.bevel = .3});
      const Shape back = svgPath("M8 70 C0 30 14 0 40 0 C66 0 80 30 72 70Z");
      shade(cv, back, kWicker, {.bevel = 1.2}, [&] {
        for (double y = 0; y < 72; y += 4) cv.stroke(segment(0, y, 80, y + 2), darken(kWicker, .3).alpha(.5), .8);
        for (double x = 4; x < 80; x += 6) cv.stroke(segment(x, 0, x, 72), lighten(kWicker, .2).alpha(.4), .6);
        cv.fill(roundRect({0, 0, 80, 72}), Paint::linear({4, 0}, {76, 0}, {{0, kCream.alpha(.14)}, {.5, kCream.alpha(0)},
                                                                        {1, kPlum.alpha(.22)}}));
        cv.fill(roundRect({0, 56, 80, 16}), Paint::vertical({0, 56, 80, 16}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
      });
      // The seat's top, woven on the diagonal, lit towards the front.
      const Shape seat = polygon({{9, 67}, {71, 67}, {78, 79}, {2, 79}});
      shade(cv, seat, lighten(kWicker, .1), {.bevel = .6}, [&] {
        for (double x = -20; x < 90; x += 4) cv.stroke(segment(x, 67, x + 8, 79), darken(kWicker, .25).alpha(.4), .6);
        cv.fill(seat, Paint::vertical({0, 67, 80, 12}, {{0, kPlum.alpha(.2)}, {1, kCream.alpha(.12)}}));
      });
      // The rolled front edge and the front legs, lit from the left.
      shade(cv, roundRect({1, 78, 78, 7}, 3.5), kWicker, {.bevel = 1}, [&] {
        for (double x = 3; x < 78; x += 3) cv.stroke(segment(x, 78, x + 2, 85), darken(kWicker, .3).alpha(.45), .6);
      });
      for (double x : {4.0, 70.0}) shade(cv, roundRect({x, 84, 6, 45}, 2.5), darken(kWicker, .1), {.bevel = .8});
      shade(cv, roundRect({8, 110, 64, 3.5}, 1.7), darken(kWicker, .18), {.bevel = .4});
    });
  });
}

void standardLamp(Canvas& cv) {
  const Point at = kWall2Lamp;
  // The lamp throws its light up the wall from the shade's top and down it from the rim, warming the wainscot.
  lightPatch(cv, polygon({{at.x - 12, at.y + 2}, {at.x + 12, at.y + 2}, {at.x + 34, 68}, {at.x - 34, 68}}),
             Color::hex(0xffe8b8), .8, 8);
  lightPatch(cv, polygon({{at.x - 20, at.y + 24}, {at.x + 20, at.y + 24}, {at.x + 58, 238}, {at.x - 58, 238}}),
             Color::hex(0xffd8a0), .75, 12);
  contactShadow(cv, at.x, 240, 16, 2);
  castShadow(cv, 3, 2, 3, .4, [&] {
    const Rect pole{at.x - 1.8, at.y + 20, 3.6, 218 - at.y};
    shade(cv, roundRect(pole, 1.8), Color::hex(0xa88e58), {.bevel = .8});
    cv.fill(roundRect({pole.x + .6, pole.y, 1, pole.h}), Color::hex(0xf0dca8, .7));  // the highlight down the rod
    cv.fill(roundRect({pole.right() - 1.1, pole.y, 1, pole.h}), kPlum.alpha(.45));  // its core shadow
    for (double y : {at.y + 70, at.y + 120}) shade(cv, roundRect({at.x - 3, y, 6, 3}, 1.5), Color::hex(0xa88e58), {.bevel = .6});
    brass(cv, ellipse(at.x, 238, 12, 3), .6);
    shade(cv, polygon({{at.x - 14, at.y}, {at.x + 14, at.y}, {at.x + 22, at.y + 24}, {at.x - 22, at.y + 24}}),
          Color::hex(0xf2dcae), {.bevel = .8});
  });
  glow(cv, polygon({{at.x - 12, at.y + 2}, {at.x + 12, at.y + 2}, {at.x + 19, at.y + 22}, {at.x - 19, at.y + 22}}));
  // The bulb's light spills from under the shade's rim.
  shade(cv, ellipse(at.x, at.y + 24, 19, 3.2), Color::hex(0xfff2d0), {.bevel = .2, .outline = false});
  glow(cv, ellipse(at.x, at.y + 24, 19, 3.2));
  lampAir(cv, {at.x, at.y + 18}, 48, 1);
}

// A banjo barometer in a mahogany case: a plain silvered dial with one blued hand, a thermometer tube above it;
// fills r.
void barometer(Canvas& cv, Rect r) {
  cv.fit(r, 28, 70, [&] {
    const Color wood_ = Color::hex(0x6a3a26);
    castShadow(cv, 2.5, 3, 4, .5, [&] {
      wood(cv, svgPath("M14 0 C20 0 22 4 22 8 L20 38 C27 40 28 48 28 52 C28 62 22 70 14 70 C6 70 0 62 0 52 "
                       "C0 48 1 40 8 38 L6 8 C6 4 8 0 14 0Z"),
           {0, 0, 28, 70}, wood_, Grain::Along, 1);
    });
    shade(cv, ellipse(14, 53, 11), Color::hex(0xd8d4c8), {.bevel = .8, .gloss = .3});
    for (int k = 0; k < 24; k++) {
      const double a = std::numbers::pi * (.75 + k * 1.5 / 23);
      cv.stroke(segment(14 + 9 * std::cos(a), 53 + 9 * std::sin(a), 14 + 10.3 * std::cos(a), 53 + 10.3 * std::sin(a)),
                Color::hex(0x4a4448, .7), .4);
    }
    cv.stroke(segment(14, 53, 19, 47), Color::hex(0x2a3a5a), .8);
    metal(cv, ellipse(14, 53, 1.2), kBrass, .4);
    shade(cv, roundRect({12.4, 10, 3.2, 24}, 1.6), Color::hex(0xe8e4d8), {.bevel = .5});
    cv.fill(roundRect({13.3, 22, 1.4, 11}, .7), Color::hex(0x9a3a2a));
    cv.fill(ellipse(14, 53, 10, 10), Paint::linear({4, 43}, {24, 63}, {{0, kCream.alpha(.25)}, {1, kPlum.alpha(.15)}}));
  });
}

// A short driftwood shelf on two iron brackets with a few shells and a pebble on it, each of its own kind; fills r.
void shellShelf(Canvas& cv, Rect r) {
  cv.fit(r, 80, 30, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      for (double x : {12.0, 66.0}) tube(cv, svgPath("M" + n(x) + " 22 L" + n(x) + " 30 L" + n(x + 6) + " 22"), kIron, 1.2);
      wood(cv, roundRect({0, 20, 80, 4}, 1.5), {0, 20, 80, 4}, Color::hex(0xa89a86), Grain::Across, .8);
      // a scallop, a whelk, a flat pebble and a cowrie
      shade(cv, svgPath("M6 20 C6 10 22 10 22 20Z"), Color::hex(0xe8c8a8), {.bevel = .9});
      for (double x : {9.0, 12.0, 15.0, 18.0}) cv.stroke(segment(14, 20, x, 12.5), Color::hex(0xb88a6a, .7), .5);
      shade(cv, svgPath("M34 20 C30 18 30 10 36 4 C40 8 44 14 42 20Z"), Color::hex(0xd8c8b0), {.bevel = 1});
      cv.stroke(svgPath("M32 15 C36 14 40 15 42 16 M33 10 C36 9 38 10 40 11"), Color::hex(0x9a8a74, .7), .5);
      shade(cv, ellipse(56, 18, 7, 2.6), Color::hex(0x8a8a84), {.bevel = .8, .gloss = .2});
      shade(cv, ellipse(70, 17.5, 4, 2.6), Color::hex(0xf0e4d0), {.bevel = .8, .gloss = .5});
    });
  });
}

// The low table the bowl stands on, painted harbour blue and long as a bench, a slatted shelf under it with a
// folded blanket and a stoneware jar.
void lowTable(Canvas& cv) {
  const Rect c = kLowTable;
  const Color paint = Color::hex(0x3f6a80);
  floorShadow(cv, c.centerX(), c.bottom(), c.w * .9, 18, kWall2Lamp.x, .28);
  contactShadow(cv, c.centerX(), c.bottom(), c.w * .55, 4);
  castShadow(cv, 3, 2, 4, .45, [&] {
    for (double x : {c.x + 4, c.right() - 11}) {
      wood(cv, roundRect({x, c.y + 4, 7, c.h - 4}, 1), {x, c.y, 7, c.h}, darken(paint, .08), Grain::Along, .8);
      contactShadow(cv, x + 3.5, c.bottom(), 6, 1.5);
    }
    wood(cv, roundRect({c.x + 8, c.y + 30, c.w - 16, 4}), {c.x, c.y + 30, c.w, 4}, darken(paint, .15), Grain::Across, .6);
    for (double x = c.x + 12; x < c.right() - 12; x += 10)
      cv.stroke(segment(x, c.y + 30, x, c.y + 34), darken(paint, .4).alpha(.6), .6);
    wood(cv, roundRect({c.x - 2, c.y - 2, c.w + 4, 9}, 2), {c.x, c.y, c.w, 9}, lighten(paint, .06), Grain::Across, 1.2);
    wood(cv, roundRect({c.x + 2, c.y + 7, c.w - 4, 5}), {c.x, c.y + 7, c.w, 5}, darken(paint, .1), Grain::Across, .6);
  });
  shadeBelow(cv, {c.x + 8, c.y + 12, c.w - 16, 10}, .35);
  castShadow(cv, 2, 1.5, 3, .4, [&] {
    fabric(cv, roundRect({c.x + 18, c.y + 20, 56, 11}, 3), Color::hex(0xd08a48), 1.2);
    for (double y : {c.y + 23, c.y + 27}) cv.fill(roundRect({c.x + 19, y, 54, 1.4}), kCream.alpha(.7));
    shade(cv, svgPath("M" + n(c.right() - 54) + " " + n(c.y + 30) + " C" + n(c.right() - 58) + " " + n(c.y + 22) + " " +
                      n(c.right() - 50) + " " + n(c.y + 16) + " " + n(c.right() - 40) + " " + n(c.y + 16) + " C" +
                      n(c.right() - 30) + " " + n(c.y + 16) + " " + n(c.right() - 24) + " " + n(c.y + 22) + " " +
                      n(c.right() - 28) + " " + n(c.y + 30) + "Z"),
          Color::hex(0xc8b48e), {.bevel = 1, .gloss = .4});
  });
}

// A round looking-glass in a painted frame, hung from a picture nail by a cord; the window's light in it.
void roundMirror(Canvas& cv, Point c, double radius) {
  cv.stroke(svgPath("M" + n(c.x - radius * .6) + " " + n(c.y - radius * .8) + " L" + n(c.x) + " " + n(c.y - radius - 14) +
                    " L" + n(c.x + radius * .6) + " " + n(c.y - radius * .8)),
            Color::hex(0x6a4a30), .9);
  stud(cv, c.x, c.y - radius - 14, 1.6);
  castShadow(cv, 3, 4, 5, .45, [&] {
    wood(cv, ellipse(c.x, c.y, radius), {c.x - radius, c.y - radius, 2 * radius, 2 * radius}, Color::hex(0xd08a48),
         Grain::Across, 1.4);
  });
  cv.stroke(ellipse(c.x, c.y, radius - 3), Color::hex(0x2f6f8a).alpha(.8), 1.4);
  glass(cv, ellipse(c.x, c.y, radius - 6), Color::hex(0xb8d4d8), [&] {
    cv.fill(ellipse(c.x, c.y, radius - 6),
            Paint::vertical({c.x, c.y - radius, 0, 2 * radius}, {{0, darken(t.wall, .12)}, {1, darken(t.wall, .3)}}));
    // The room behind us, faint and reversed: the sage dresser's rack and its plates, the cream dado, the tiles.
    const double r = radius - 6;
    cv.fill(roundRect({c.x - r * .7, c.y - r * .45, r * .8, r * 1.1}), darken(kDresserPaint, .15).alpha(.8));
    for (double k : {.0, .3}) cv.fill(roundRect({c.x - r * .64, c.y - r * (.3 - k), r * .68, r * .05}), darken(kDresserPaint, .4));
    cv.fill(roundRect({c.x - r, c.y + r * .5, 2 * r, r * .2}), Color::hex(0xd8ccb0).alpha(.7));
    cv.fill(roundRect({c.x - r, c.y + r * .7, 2 * r, r * .3}), Color::hex(0xb0704c).alpha(.7));
    cv.fill(ellipse(c.x + r * .45, c.y - r * .3, r * .16, r * .22), Color::hex(0xfbe6b8).alpha(.6));  // the lamp
    cv.fill(ellipse(c.x, c.y, radius - 6),
            Paint::linear({c.x - radius, c.y - radius}, {c.x + radius, c.y + radius},
                          {{0, Color::hex(0xd8e8e4).alpha(.35)}, {.5, Color::hex(0x7aa8b4).alpha(.1)},
                           {1, Color::hex(0x4a7a8a).alpha(.3)}}));
    cv.fill(polygon({{c.x - radius, c.y - 2}, {c.x - 4, c.y - radius}, {c.x + 4, c.y - radius}, {c.x - radius, c.y + 8}}),
            kCream.alpha(.35));
  });
}

// A string of dried red peppers hung on a nail; fills r.
void pepperString(Canvas& cv, Rect r) {
  cv.fit(r, 20, 70, [&] {
    stud(cv, 10, 2, 1.6);
    tube(cv, svgPath("M10 2 C9 20 11 44 10 66"), Color::hex(0xc8b088), 1);
    castShadow(cv, 2, 3, 3, .4, [&] {
      Rng& rng = cv.rng();
      for (double y = 10; y < 64; y += rng.uniform(4.5, 6.5)) {
        const double a = rng.uniform(-70, 70);
        cv.at(10, y, a + (a > 0 ? 40 : -40), 1, [&] {
          shade(cv, svgPath("M0 -2 C5 -3 9 -1 11 1 C8 2 4 2 0 2Z"), mix(Color::hex(0xb8342a), Color::hex(0x8a2a22), rng.uniform()),
                {.bevel = .5, .gloss = .5});
        });
      }
    });
  });
}

// A round leather pouffe, stitched in gores, its top worn paler; fills r.
void pouffe(Canvas& cv, Rect r) {
  cv.fit(r, 60, 38, [&] {
    contactShadow(cv, 30, 37, 30, 4);
    const Color hide = Color::hex(0xa8643c);
    castShadow(cv, 3, 2, 4, .42, [&] {
      const Shape body = svgPath("M2 14 C2 4 58 4 58 14 L57 30 C57 40 3 40 3 30Z");
      shade(cv, body, hide, {.bevel = 1.3, .gloss = .3}, [&] {
        for (double x = 8; x < 56; x += 9) cv.stroke(svgPath("M" + n(x) + " 16 C" + n(x - 1) + " 24 " + n(x) + " 32 " + n(x + 1) + " 38"),
                                                     darken(hide, .35).alpha(.6), .7);
      });
      shade(cv, ellipse(30, 13, 27, 7), lighten(hide, .12), {.bevel = .8, .gloss = .3});
      cv.stroke(ellipse(30, 13, 10, 2.6), darken(hide, .3).alpha(.6), .7);
    });
  });
}

void wall2(Canvas& cv) {
  harbourShell(cv);
  ragRug(cv, 150, 360, .4, .95, {Color::hex(0xb8a88a), Color::hex(0x5a7a88), Color::hex(0xb0804e)});
  // Over the chair the barometer and a peg rail with the hat and the peppers on it, the hat's brim over the string;
  // the mirror hung low over the shell shelf, its shells standing in front of its frame.
  barometer(cv, {76, 70, 22, 55});
  pegRail(cv, {108, 80, 88, 7}, 140, 180);
  pepperString(cv, {170, 82, 20, 70});
  hatOnPeg(cv, {104, 77, 74, 51});
  roundMirror(cv, {292, 116}, 34);
  shellShelf(cv, {248, 134, 88, 30});
  wickerChair(cv, {50, 120, 80, 130});
  pouffe(cv, {356, 258, 56, 36});
  lowTable(cv);
  fishbowl(cv, Rect(kFishbowlOnWall).moved(0, -6));
  standardLamp(cv);
}

// The chest of drawers: the top drawer is the lock, its dials on the wall as its close-up starts (an anchor in each
// window), two deep drawers under it.
void chestOfDrawers(Canvas& cv) {
  const Rect c = kChest;
  floorShadow(cv, c.centerX(), c.bottom(), c.w * .95, 20, kWall3Lamp.x, .3);
  contactShadow(cv, c.centerX(), c.bottom(), c.w * .55, 3);
  castShadow(cv, 3, 2, 4, .45, [&] {
    wood(cv, roundRect({c.x, c.y, c.w, c.h - 6}, 2), c, t.timber, Grain::Across, 1.2);
    wood(cv, roundRect({c.x - 3, c.y - 3, c.w + 6, 7}, 2), {c.x, c.y, c.w, 7}, lighten(t.timber, .08),
         Grain::Across, 1);
    cv.fill(roundRect({c.x - 2, c.y - 3, c.w + 4, 2}, 1), lighten(t.timber, .35).alpha(.85));
    for (double x : {c.x + 4, c.right() - 12}) wood(cv, roundRect({x, c.bottom() - 8, 8, 8}), c, t.timber, Grain::Along);
  });
  for (double y : {196.0, 216.0}) {
    const Rect dr{c.x + 8, y, c.w - 16, 16};
    wood(cv, roundRect(dr, 1), dr, lighten(t.timber, .05), Grain::Across, -.8);
    shade(cv, roundRect({dr.centerX() - 8, y + 6, 16, 4}, 2), kBrass, {.bevel = .4, .gloss = .7});
  }
  fitCentered(cv, kDrawerNear, kDrawerOnWall, [&] {
    drawerFront(cv);
    for (int b = 0; b < 2; ++b)
      seaSymbol(cv, kAnchor, dialCentre(b).x - kSymbolSize / 2, dialCentre(b).y - kSymbolSize / 2,
                kSymbolSize, Color::hex(0xf2e2b8));
  });
}

// The small wall cabinet in the dresser's sage, a cornice over a glazed door: a shelf behind the glass, nothing
// readable.
void wallCabinet(Canvas& cv) {
  const Rect c = kCabinetOnWall;
  castShadow(cv, 3, 3, 4, .45, [&] {
    wood(cv, roundRect(c, 2), c, kDresserPaint, Grain::Along, 1.2);
    wood(cv, roundRect({c.x - 4, c.y - 4, c.w + 8, 7}, 1.5), {c.x, c.y, c.w, 7}, lighten(kDresserPaint, .08),
         Grain::Across, 1);
  });
  const Rect g = c.inset(7);
  glass(cv, roundRect(g, 1), Color::hex(0x8ab8c4), [&] {
    cv.fill(roundRect(g), darken(kDresserPaint, .3));
    cabinetCrockery(cv, g);
  });
  shade(cv, ellipse(g.right() - 4, c.centerY(), 1.8), kBrass, {.bevel = .4, .gloss = .7});
}

// A yellow oilskin coat hung by its loop from a peg on a short rail, its sou'wester hung on the same peg over the
// collar; the cloth drops from the peg, its shoulders sagging, folds running down from the loop, the sleeves hanging
// slack in front of it; fills r.
void oilskin(Canvas& cv, Rect r) {
  cv.fit(r, 50, 96, [&] {
    const Color oil = Color::hex(0xbe9a4c);
    castShadow(cv, 1.5, 2, 2, .45, [&] {  // the peg rail, its peg
      wood(cv, roundRect({12, 2, 26, 6}, 1.5), {12, 2, 26, 6}, Color::hex(0x8a6448), Grain::Across, .5);
      shade(cv, ellipse(25, 11, 2.6), Color::hex(0x7a5438), {.bevel = .7, .gloss = .3});
    });
    castShadow(cv, 3, 4, 6, .5, [&] {
      const Shape body = svgPath("M25 14 C22 16 18 20 12 25 C8 28 7 32 8 38 C8 58 7 76 6 93 C18 96 32 96 44 93 "
                                 "C43 76 42 58 42 38 C43 32 42 28 38 25 C32 20 28 16 25 14Z");
      shade(cv, body, oil, {.bevel = 1.3, .gloss = .4}, [&] {
        // Folds drawn down from the loop: each a shaded hollow beside a lit ridge.
        const char* hollows[] = {"M24 18 C20 34 18 60 17 94", "M26 18 C30 34 33 60 34 94", "M25 30 C24 50 25 72 25 94",
                                 "M20 26 C14 34 12 40 11 50"};
        for (const char* h : hollows) cv.stroke(svgPath(h), darken(oil, .3).alpha(.45), 2.2);
        const char* ridges[] = {"M22 22 C18 40 15 64 13 94", "M28 22 C32 40 37 64 39 94", "M27 32 C28 52 29 72 30 94"};
        for (const char* g : ridges) cv.stroke(svgPath(g), lighten(oil, .3).alpha(.35), 1.2);
        // The front's edge and its toggles, the hem a touch darker.
        cv.stroke(svgPath("M26 22 C25 46 27 70 26 94"), darken(oil, .4).alpha(.7), 1);
        for (double y : {40.0, 56.0, 72.0}) shade(cv, roundRect({27.5, y - 1, 4, 2}, 1), darken(oil, .5), {.bevel = .3});
        cv.fill(roundRect({0, 84, 50, 12}), Paint::vertical({0, 84, 50, 12}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.2)}}));
        cv.fill(roundRect({0, 0, 50, 96}), Paint::linear({6, 0}, {44, 0}, {{0, kCream.alpha(.18)}, {.5, kCream.alpha(0)},
                                                                        {1, kPlum.alpha(.3)}}));
        // The core shadow down the coat's right, under the turned side, and a sheen down its lit left.
        cv.fill(svgPath("M32 30 C36 50 38 72 40 94 L44 93 C43 76 42 58 42 38Z"), kPlum.alpha(.28));
        cv.stroke(svgPath("M12 34 C11 52 10 72 9 90"), kCream.alpha(.35), 1.6);
      });
      // The sleeves hang slack from the sagging shoulders, bent a little at the elbow, their cuffs turned.
      const Shape sleeveL = svgPath("M12 26 C7 29 5 34 5 42 C5 54 7 64 8 76 L15 76 C15 66 14 56 15 46 C16 38 16 31 12 26Z");
      const Shape sleeveR = svgPath("M38 26 C43 29 45 34 45 42 C45 54 43 64 42 76 L35 76 C35 66 36 56 35 46 C34 38 34 31 38 26Z");
      for (const Shape& sl : {sleeveL, sleeveR})
        shade(cv, sl, darken(oil, .06), {.bevel = 1.2, .gloss = .35}, [&] {
          cv.stroke(svgPath("M6 48 C9 50 12 50 15 48 M35 48 C38 50 41 50 44 48"), darken(oil, .32).alpha(.55), 1.1);
          cv.stroke(svgPath("M6 60 C9 61 12 61 14 59 M36 59 C38 61 41 61 44 60"), darken(oil, .25).alpha(.45), .9);
          cv.fill(roundRect({0, 0, 50, 96}), Paint::linear({4, 0}, {46, 0}, {{0, kCream.alpha(.12)}, {1, kPlum.alpha(.3)}}));
        });
      for (double x : {7.5, 35.0}) shade(cv, roundRect({x, 73, 7.5, 4.5}, 2), darken(oil, .22), {.bevel = .6});  // cuffs
      shade(cv, svgPath("M19 19 C21 24 29 24 31 19 L29 27 C27 28 23 28 21 27Z"), darken(oil, .2), {.bevel = .6});  // collar
      // The sou'wester on the peg, its brim drooping behind at the neck, its shadow on the shoulders.
      shade(cv, svgPath("M17 16 C16 6 34 6 33 16Z"), darken(oil, .02), {.bevel = 1, .gloss = .45});
      shade(cv, svgPath("M6 17 C10 13 40 13 44 17 C46 20 43 23 38 22 C30 20 20 20 12 22 C7 23 4 20 6 17Z"),
            darken(oil, .08), {.bevel = 1, .gloss = .4});
      cv.stroke(svgPath("M10 18 C18 16 32 16 40 18"), darken(oil, .35).alpha(.55), .8);
    });
    cv.fill(ellipse(25, 25, 16, 3.5), kPlum.alpha(.22));  // the brim's shade on the shoulders
  });
}

// A small framed watercolour of a sprig of sea lavender, in a limed frame; fills r.
void lavenderPrint(Canvas& cv, Rect r) {
  cv.fit(r, 40, 50, [&] {
    castShadow(cv, 2.5, 3, 4, .45, [&] { wood(cv, roundRect({0, 0, 40, 50}, 1.5), {0, 0, 40, 50}, Color::hex(0xd8ccb0), Grain::Along, 1); });
    paper(cv, roundRect({6, 6, 28, 38}), Color::hex(0xf0e6d0));
    innerShadow(cv, roundRect({6, 6, 28, 38}), 1.5, 2, .4);
    Rng& rng = cv.rng();
    for (int i = 0; i < 7; ++i) {
      const double a = rng.uniform(-.45, .45), len = rng.uniform(14, 24);
      const double x2 = 20 + a * len, y2 = 38 - len * std::cos(a);
      cv.stroke(segment(20, 39, x2, y2), Color::hex(0x6a7a4a), .7);
      for (double k = 0; k < 4; ++k)
        cv.fill(ellipse(x2 - a * k * 1.8, y2 + k * 1.8, 1.4, 1.8), mix(Color::hex(0x8a78b0), Color::hex(0xb8a8d0), rng.uniform()));
    }
  });
}

// A galvanised pail near us with a scrubbing brush over its rim; fills r.
void pail(Canvas& cv, Rect r) {
  cv.fit(r, 44, 42, [&] {
    contactShadow(cv, 22, 41, 21, 3.5);
    const Color zinc = Color::hex(0xa8b0b4);
    castShadow(cv, 3, 2, 4, .42, [&] {
      tube(cv, svgPath("M5 12 C6 -6 38 -6 39 12"), darken(zinc, .25), 1.6);
      metal(cv, svgPath("M4 12 L40 12 L36 41 L8 41Z"), zinc, 1.2);
      for (double y : {20.0, 33.0}) cv.fill(roundRect({5 + (y - 12) * .14, y, 34 - (y - 12) * .28, 1.6}), darken(zinc, .25).alpha(.7));
      cv.fill(ellipse(22, 12, 18, 3.6), darken(zinc, .5));
      metal(cv, ellipse(22, 12, 18, 3.6) + ellipse(22, 12, 16.4, 2.6), lighten(zinc, .1), .6);
      wood(cv, roundRect({18, 4, 22, 7}, 2.5), {18, 4, 22, 7}, Color::hex(0xc89a64), Grain::Across, .8);
      for (double x = 20; x < 39; x += 2.6) cv.stroke(segment(x, 11, x, 14.5), Color::hex(0x6a4a30), .8);
    });
  });
}

void wall3(Canvas& cv) {
  harbourShell(cv);
  ragRug(cv, 100, 250, .5, .95, {Color::hex(0x46707e), Color::hex(0x9a7a5a), Color::hex(0x8a9c9a)});
  harbourDoor(cv, kDoorPaint);
  wallLamp(cv, kWall3Lamp);
  oilskin(cv, {50, 120, 48, 92});
  lavenderPrint(cv, {50, 72, 32, 40});
  chestOfDrawers(cv);
  wallCabinet(cv);
  pail(cv, {364, 256, 46, 44});
}

}  // namespace

// The cabinet's inside, in its glazed opening g: its shelf, two cups and a lidded sugar bowl on it, a pair of
// saucers on edge below at the left; the lower right is bare, where the glass lies.
void cabinetCrockery(Canvas& cv, Rect g) {
  const double u = g.w / 66, shelfY = g.y + g.h * .6;
  cv.fill(roundRect({g.x, g.y, g.w, g.h}),
          Paint::vertical(g, {{0, kPlum.alpha(.3)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.15)}}));
  wood(cv, roundRect({g.x, shelfY, g.w, 2.5 * u}), {g.x, shelfY, g.w, 2.5 * u}, lighten(kDresserPaint, .15),
       Grain::Across, .4);
  shadeBelow(cv, {g.x, shelfY + 2.5 * u, g.w, 3 * u}, .4);
  const Color china = Color::hex(0xeee4d0), rim = Color::hex(0x2f6f8a);
  castShadow(cv, 1.5 * u, 1 * u, 2 * u, .45, [&] {
    for (double x : {g.x + 8 * u, g.x + 24 * u}) {
      shade(cv, svgPath("M" + n(x) + " " + n(shelfY - 9 * u) + " L" + n(x + 10 * u) + " " + n(shelfY - 9 * u) + " C" +
                        n(x + 10 * u) + " " + n(shelfY - 2 * u) + " " + n(x + 8 * u) + " " + n(shelfY) + " " +
                        n(x + 5 * u) + " " + n(shelfY) + " C" + n(x + 2 * u) + " " + n(shelfY) + " " + n(x) + " " +
                        n(shelfY - 2 * u) + " " + n(x) + " " + n(shelfY - 9 * u) + "Z"),
            china, {.bevel = .8, .gloss = .4});
      cv.fill(roundRect({x, shelfY - 9 * u, 10 * u, 1.2 * u}), rim);
      tube(cv, svgPath("M" + n(x + 10 * u) + " " + n(shelfY - 7 * u) + " c" + n(3.5 * u) + " 0 " + n(3.5 * u) + " " +
                       n(4 * u) + " 0 " + n(4 * u)),
           china, 1.1 * u);
    }
    const double bx = g.x + 48 * u;
    shade(cv, ellipse(bx, shelfY - 5.5 * u, 7 * u, 5.5 * u), china, {.bevel = .8, .gloss = .4});
    shade(cv, ellipse(bx, shelfY - 11 * u, 5 * u, 1.8 * u), lighten(china, .05), {.bevel = .5});
    shade(cv, ellipse(bx, shelfY - 13 * u, 1.5 * u), rim, {.bevel = .4});
    for (double k : {0.0, 7.0})
      shade(cv, ellipse(g.x + 10 * u + k * u, g.bottom() - 8 * u, 7 * u, 7.5 * u), k ? china : darken(china, .06),
            {.bevel = .6, .gloss = .3});
  });
  cv.stroke(ellipse(g.x + 17 * u, g.bottom() - 8 * u, 5 * u, 5.5 * u), rim.alpha(.7), .8 * u);
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

// One key light a wall: the lamp by the dresser, the balcony's daylight, the standard lamp, the lamp by the door.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  const KeyLight keys[] = {
      {KeySource::Lamp, kWall0Lamp, 1.6},
      {KeySource::Window, Rect(kBalconyDoors).center(), .7},
      {KeySource::Lamp, kWall2Lamp, 1.3},
      {KeySource::Lamp, kWall3Lamp, 1.6},
  };
  keyLight(cv, keys[wall]);
  const std::vector<LightPool> pools[] = {
      {{235, 185, 60, 40, .35}, {356, 160, 60, 50, .35}, {150, 240, 50, 25, .3}, {116, 96, 46, 44, .9},
       {112, 262, 70, 22, .75}},
      {{195, 250, 60, 30, .35}},
      {{90, 185, 50, 40, .3}, {261, 225, 60, 45, .35}, {382, 112, 60, 56, .9}, {380, 258, 90, 30, .9}},
      {{168, 180, 50, 70, .3}, {285, 166, 60, 40, .35}, {374, 95, 50, 40, .3}, {102, 110, 46, 44, .9},
       {100, 262, 70, 22, .75}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 1) {  // the sun through the open doors, a bright patch on the tiles inside the doorway
    lightPatch(cv, polygon({{140, 243}, {252, 243}, {268, 292}, {124, 292}}), kWarmLight, 1, 8);
    lightPatch(cv, polygon({{146, 243}, {246, 243}, {300, 318}, {110, 318}}), kWarmLight, .2, 14);
  }
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .45};

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {"shelf", "balcony", "cabinet", "door",
                                                    "drawer", "fishbowl", "panel"};
constexpr const char* kItemNames[kItemEnd - 1] = {"book", "cord", "torch", "glass", "hook",
                                                  "key", "left piece", "right piece", "bottom piece"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room17
}  // namespace art
