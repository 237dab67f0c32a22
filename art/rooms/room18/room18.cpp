// Room 18, the orangery. Solution: the phone on the floor (wall 0) shows two bars, four segments over five, for the
// drawer chest's two bars (wall 2); the bottle on the chest wears the cabinet's orange blossom over 82 (wall 3); the
// lantern on the sill (wall 0), lit, shows a leaf and a drop for the wall panel above it. The garden door (wall 3)
// takes a yellow star of five points, an orange one of six and a green one of four.
#include "rooms/room18/room18.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/word_lock.h"
#include "rooms/shells/shell_parts.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room18Pictures() {
  return roomPictures({room18::wallPictures, room18::closeUpPictures, room18::itemPictures});
}

namespace room18 {

using namespace level18;
using namespace palette;

namespace {

constexpr double kSillY = 180;  // the top of the dwarf wall under the glazing
constexpr Color kOak = Color::hex(0x8a5a34);
constexpr Color kIron = Color::hex(0x3a3a3c);
constexpr Color kGardenIron = Color::hex(0x4e5e54);  // the plant stand's and the basket's iron, painted garden green

// A star's outline as a shape: its points start straight up.
Shape starShape(Point c, double r, int points) {
  return star(c.x, c.y, r, r * (points == 4 ? .42 : points == 6 ? .58 : .48), points);
}

// A painted front turned a little into the light: its left side lifted towards cream, its right falling into
// plum, over the width of r.
void sideShade(Canvas& cv, const Shape& front, Rect r, double depth = .3) {
  cv.fill(front, Paint::linear({r.x, 0}, {r.right(), 0},
                               {{0, Color::hex(0xfff0d8, .14)}, {.4, Color::hex(0xfff0d8, 0)}, {.7, kPlum.alpha(0)},
                                {1, kPlum.alpha(depth)}}));
}

}  // namespace

Color starColor(int item) {
  switch (item) {
    case kYellowStar:
      return Color::hex(0xf2c640);
    case kOrangeStar:
      return Color::hex(0xe8782a);
    default:
      return Color::hex(0x62a84a);
  }
}

Near lanternNear() {
  return nearProp(0, {216, 72, 140, 150}, {160, 140, 40, 43});
}
Near panelNear() {
  return nearProp(0, {150, 80, 264, 192}, {214, 71, 150, 109});
}
// The cabinet and the drawer chest are drawn from y 70 down, so that near to they stand whole under the clock.
Near cabinetNear() {
  return nearProp(3, {110, 70, 280, 425}, {101, 174, 42, 66});
}
Near chestNear() {
  return nearProp(2, {150, 72, 220, 220}, {350, 203, 76, 76});
}
Near doorNear() {
  return nearProp(3, {120, 30, 250, 670}, {142, 74, 62, 166});
}

Emblem symbolOf(int value) {
  switch (value) {
    case level18::kLeaf:
      return Emblem::Leaf;
    case level18::kDrop:
      return Emblem::Drop;
    case level18::kSun:
      return Emblem::Sun;
    default:
      return Emblem::Moon;
  }
}

void blossom(Canvas& cv, double cx, double cy, double r) {
  for (int i = 0; i < 5; i++) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    cv.at(cx + std::cos(a) * r * .48, cy + std::sin(a) * r * .48, a * 180 / M_PI + 90, 1, [&] {
      shade(cv, ellipse(0, 0, r * .34, r * .52), kBlossom, {.bevel = .5});
    });
  }
  shade(cv, ellipse(cx, cy, r * .3), Color::hex(0xf08a1c), {.bevel = .6, .gloss = .3});
  for (int i = 0; i < 5; i++) {
    const double a = -M_PI / 2 + (i + .5) * 2 * M_PI / 5;
    cv.fill(ellipse(cx + std::cos(a) * r * .2, cy + std::sin(a) * r * .2, r * .05), Color::hex(0x8a4a10));
  }
}

void segmentBar(Canvas& cv, Point at, int lit, double w, double h, double pitch) {
  for (int j = 0; j < kSegments; j++) {
    const Rect cell{at.x + j * pitch, at.y, w, h};
    if (j < lit) {
      shade(cv, roundRect(cell, w * .2), kSegmentLit, {.bevel = .4, .outline = false});
      glow(cv, roundRect(cell, w * .2));
    } else {
      cv.stroke(roundRect(cell.inset(.5), w * .2), lighten(kSegmentWell, .25), .7);
    }
  }
}

namespace {
// What each star carries in its middle, and its socket with it, so that the three tell apart in grey as well as by
// their points: the yellow one a round boss, the orange one spokes to its six points, the green one a star turned
// between its four.
void starMark(Canvas& cv, Point c, double r, int points, Color ink, double width) {
  if (points == 5) {
    cv.stroke(ellipse(c.x, c.y, r * .34), ink, width);
    cv.fill(ellipse(c.x, c.y, r * .12), ink);
  } else if (points == 6) {
    for (int i = 0; i < 6; i++) {
      const double a = -M_PI / 2 + i * M_PI / 3;
      cv.stroke(segment(c.x, c.y, c.x + std::cos(a) * r * .72, c.y + std::sin(a) * r * .72), ink, width);
    }
  } else {
    cv.at(c.x, c.y, 45, 1, [&] { cv.fill(star(0, 0, r * .62, r * .2, 4), ink); });
  }
}
}  // namespace

void starBody(Canvas& cv, Point c, double r, int points, Color color) {
  castShadow(cv, r * .04, r * .08, r * .06, .45, [&] {
    shade(cv, starShape(c, r, points), color, {.bevel = r * .08, .gloss = .55});
  });
  starMark(cv, c, r, points, darken(color, .55), r * .12);
}

void starSocket(Canvas& cv, Point c, double r, int points, Color ring) {
  const Shape outer = starShape(c, r * 1.14, points);
  shade(cv, outer, ring, {.bevel = r * .06, .gloss = .3});
  const Shape hollow = starShape(c, r, points);
  cv.fill(hollow, darken(ring, .62));
  innerShadow(cv, hollow, r * .1, r * .12, .7);
  starMark(cv, c, r, points, lighten(ring, .2).alpha(.85), r * .08);
}

// ---- the lantern on the sill: a brass lantern whose front pane is a pierced screen ----

namespace {
constexpr Rect kPane{270, 92, 72, 64};
Rect symbolBox(int k) {
  return {kPane.x + 6 + k * 34.0, kPane.y + 18, 28, 28};
}
}  // namespace

// Drawn a little left of and below its design so that its pane's symbols stand where the lit close-up marks them.
constexpr Point kLanternShift{-20, 36};

namespace {
void lanternAt(Canvas& cv, bool lit) {
  castShadow(cv, 3, 5, 5, .45, [&] {
    tube(cv, ellipse(306, 46, 9, 8), kBrass, 3);
    brass(cv, polygon({{268, 86}, {344, 86}, {322, 58}, {290, 58}}), 1.6);
    brass(cv, roundRect({300, 50, 12, 10}, 3), 1);
    brass(cv, roundRect({258, 160, 96, 12}, 3), 1.6);
    for (double x : {262.0, 344.0}) brass(cv, roundRect({x, 84, 6, 78}, 2), 1);
    for (double x : {262.0, 338.0}) brass(cv, roundRect({x, 170, 12, 8}, 2), .8);
  });
  // Old brass, dulled by the weather: a patina over the frame, deepest on its shaded right.
  const Shape frame = polygon({{268, 86}, {344, 86}, {322, 58}, {290, 58}}) + roundRect({258, 160, 96, 12}, 3) +
                      roundRect({262, 84, 6, 78}, 2) + roundRect({344, 84, 6, 78}, 2) + ellipse(306, 46, 10, 9);
  cv.fill(frame, Paint::linear({258, 0}, {354, 0},
                               {{0, Color::hex(0x6a4a20, .24)}, {.5, Color::hex(0x6a4a20, .36)}, {1, kPlum.alpha(.55)}}));
  // The pane: a brass screen pierced with the two symbols over smoked glass. Dark, the screen shows no more than
  // its pierced rim; lit from within, the screen goes dark against the flame and the symbols burn through it.
  const Shape pane = roundRect(kPane, 3);
  brushedBrass(cv, pane, -1);
  if (!lit) {
    // The screen's old brass, dull until the flame is behind it, and through its smoked glass the candle that waits
    // to be lit: a pale stub with its black wick, standing between where the symbols will burn.
    cv.fill(pane, Color::hex(0x5a3c1a, .16));
    shade(cv, roundRect({302, 114, 8, 40}, 2), Color::hex(0xf4ead0, .55), {.bevel = .6});
    cv.fill(ellipse(306, 114, 4, 1.4), Color::hex(0xfff8e8, .6));
    cv.stroke(segment(306, 114, 306.6, 108), Color::hex(0x2a1a10), 1.2);
    cv.fill(star(290, 100, 5, 1.2, 4), kHighlight.alpha(.75));  // a glint on the glass
  }
  for (double x = kPane.x + 5; x < kPane.right() - 3; x += 6) {
    cv.fill(ellipse(x, kPane.y + 5, 1.1), Color::hex(lit ? 0xfff0b0 : 0x4a3418));
    cv.fill(ellipse(x, kPane.bottom() - 5, 1.1), Color::hex(lit ? 0xfff0b0 : 0x4a3418));
  }
  if (lit) {
    cv.fill(pane, Color::hex(0x2a1606, .82));
    for (int k = 0; k < 2; k++) {
      const Rect box = symbolBox(k);
      haze(cv, ellipse(box.centerX(), box.centerY(), 22, 22), Color::hex(0xffd070, .6), 6);
      silhouette(cv, Color::hex(0xffe070), [&] { emblem(cv, symbolOf(kWallLock.code[k]), box); });
      glow(cv, ellipse(box.centerX(), box.centerY(), 10));
    }
  }
  cv.stroke(pane, darken(kBrass, .45), 1.4);
  if (lit) {
    haze(cv, ellipse(306, 118, 80, 70), Color::hex(0xffc860, .2), 18);
    lightPatch(cv, ellipse(306, 182, 90, 14), Color::hex(0xffd080), .9, 10);
  }
}

}  // namespace

void lantern(Canvas& cv, bool lit) {
  cv.at(kLanternShift.x, kLanternShift.y, 0, 1, [&] { lanternAt(cv, lit); });
}

namespace {
// Brass corner plates on a painted front: an L of brass at each corner of r, a stud in each.
void cornerPlates(Canvas& cv, Rect r, double size) {
  for (int cx = 0; cx < 2; cx++)
    for (int cy = 0; cy < 2; cy++) {
      const double x = cx ? r.right() - size : r.x, y = cy ? r.bottom() - size : r.y;
      const double bx = cx ? r.right() - size * .34 : r.x, by = cy ? r.bottom() - size * .34 : r.y;
      brass(cv, roundRect({x, by, size, size * .34}, 1.5), .8);
      brass(cv, roundRect({bx, y, size * .34, size}, 1.5), .8);
      stud(cv, bx + size * .17, by + size * .17, size * .09, darken(kBrass, .3));
    }
}
}  // namespace

// ---- the wall panel: a sage cupboard door hung on the glazing, two button wells and a small lantern carved on top ----

void wallPanel(Canvas& cv) {
  // The oak casing the door hangs in, let into the brick: a moulded frame mitred at its corners and screwed to the
  // pier, its shadow on the brick round it, its inner rebate in deep shade where the door sits.
  const Rect casing{134, 66, 296, 222};
  softShape(cv, roundRect({casing.x + 4, casing.y + 6, casing.w, casing.h}, 6), Color::hex(0x2a1a20, .55), 7);
  wood(cv, roundRect(casing, 4), casing, darken(kOak, .04), Grain::Along, 2.2);
  shade(cv, roundRect(casing.inset(5), 3), darken(kOak, .12), {.bevel = 1.2});
  for (const auto& [x, y, dx, dy] : {std::tuple{casing.x, casing.y, 1.0, 1.0}, {casing.right(), casing.y, -1.0, 1.0},
                                     {casing.x, casing.bottom(), 1.0, -1.0},
                                     {casing.right(), casing.bottom(), -1.0, -1.0}})
    cv.stroke(segment(x + dx * 2, y + dy * 2, x + dx * 14, y + dy * 14), darken(kOak, .45).alpha(.8), 1);
  const Rect rebate{146, 77, 272, 199};
  cv.fill(roundRect(rebate, 5), darken(kOak, .55));
  innerShadow(cv, roundRect(rebate, 5), 2, 3, .6);
  for (const auto& [x, y] : {std::pair{141.0, 73.0}, {423.0, 73.0}, {141.0, 281.0}, {423.0, 281.0}, {282.0, 71.0},
                             {282.0, 283.0}})
    screw(cv, x, y, 3.4, x * 7 + y, darken(kBrass, .1));
  castShadow(cv, 4, 6, 7, .5, [&] {
    wood(cv, roundRect({150, 80, 264, 192}, 6), {150, 80, 264, 192}, darken(kSage, .14), Grain::Along, 2.4);
  });
  sideShade(cv, roundRect({150, 80, 264, 192}, 6), {150, 80, 264, 192});
  wood(cv, roundRect({140, 74, 284, 12}, 3), {140, 74, 284, 12}, darken(kSage, .1), Grain::Across, 1.4);
  // A fielded panel raised in the door's middle, its bevels catching the sun from the upper left.
  shade(cv, roundRect({164, 94, 236, 164}, 4), darken(kSage, .08), {.bevel = 2.2});
  shade(cv, roundRect({176, 106, 212, 140}, 3), darken(kSage, .02), {.bevel = 1.4});
  // Weathered paint: chips worn back to the oak along the stiles and round the catch, a fine crazing in the sun.
  Rng wear(hashName("room18 panel wear"));
  for (int k = 0; k < 14; k++) {
    const bool catchSide = k < 5;
    const double x = catchSide ? wear.uniform(388, 408) : (k % 2 ? wear.uniform(154, 170) : wear.uniform(396, 410));
    const double y = catchSide ? wear.uniform(150, 200) : wear.uniform(100, 266);
    cv.fill(ellipse(x, y, wear.uniform(1.2, 3.2), wear.uniform(.8, 2)), kOak.alpha(wear.uniform(.35, .6)));
  }
  for (int k = 0; k < 10; k++) {
    const double x = wear.uniform(180, 380), y = wear.uniform(110, 240);
    cv.stroke(segment(x, y, x + wear.uniform(-8, 8), y + wear.uniform(3, 9)), darken(kSage, .35).alpha(.25), .6);
  }
  // The lantern emblem over the wells, painted in gilt on a sunk oval: the lantern on the sill answers the panel.
  shade(cv, ellipse(309, 128, 30, 26), darken(kSage, .28), {.bevel = -1.2});
  const Color gilt = Color::hex(0xd8b060);
  castShadow(cv, .8, 1.2, 1.2, .5, [&] {
    shade(cv, polygon({{295, 122}, {323, 122}, {316, 111}, {302, 111}}), gilt, {.bevel = .8, .gloss = .3});
    shade(cv, roundRect({298, 122, 22, 24}, 2), gilt, {.bevel = .8, .gloss = .3});
    shade(cv, ellipse(309, 107, 3.6), gilt, {.bevel = .6});
    shade(cv, roundRect({296, 145, 26, 4}, 1.5), gilt, {.bevel = .6});
  });
  shade(cv, roundRect({302, 126, 14, 16}, 1.5), Color::hex(0xf4d890), {.bevel = -.6, .gloss = .5});
  for (double a : {-30.0, -60.0, -120.0, -150.0, 0.0, 180.0}) {
    const double r = a * M_PI / 180, c = std::cos(r), sn = std::sin(r);
    shade(cv, polygon({{309 + c * 18 - sn * 1.2, 134 + sn * 18 + c * 1.2}, {309 + c * 25, 134 + sn * 25},
                       {309 + c * 18 + sn * 1.2, 134 + sn * 18 - c * 1.2}}),
          gilt, {.bevel = .4, .outline = false});
  }
  cornerPlates(cv, {152, 88, 260, 182}, 22);
  // The panel's lower half in the shade of its own cornice.
  softShape(cv, roundRect({150, 86, 264, 14}, 4), Color::hex(0x3a2a30, .3), 6);
  // Two brass butt hinges on the pier's side: a knuckle standing proud of the edge and a leaf screwed to the door.
  for (double y : {104.0, 236.0}) {
    castShadow(cv, 1, 1.5, 2, .45, [&] {
      brass(cv, roundRect({152, y + 1, 12, 20}, 1.5), .6);
      tube(cv, segment(150, y, 150, y + 22), darken(kBrass, .08), 3.4);
    });
    for (double sy : {y + 5.5, y + 16.5}) stud(cv, 158, sy, 1.4, darken(kBrass, .3));
  }
  brass(cv, roundRect({402, 168, 8, 22}, 2), .8);
}

void wallButton(Canvas& cv, int value) {
  const double s = kWallButtonSize, c = s / 2;
  castShadow(cv, 1, 2, 2, .45, [&] {
    brass(cv, ellipse(c, c, c - 1), 1.4);
    shade(cv, ellipse(c, c, c - 6), Color::hex(0xf2ead2), {.bevel = 1.2, .gloss = .3});
  });
  emblem(cv, symbolOf(value), {c - 15, c - 15, 30, 30});
}

void wallButtonsAtStart(Canvas& cv) {
  // The close-up's own button pictures at the values it starts on, in the wells' shade.
  for (int i = 0; i < 2; i++) {
    const room::Point at = kWallButtonAt[i];
    cv.at(at.x, at.y, 0, 1, [&] { wallButton(cv, kWallStart[i]); });
    innerShadow(cv, ellipse(at.x + kWallButtonSize / 2, at.y + kWallButtonSize / 2, kWallButtonSize / 2 - 6), 3, 4,
                .35);
  }
}

void wallButtonsBare(Canvas& cv) {
  for (const room::Point& at : kWallButtonAt) {
    const Point c{at.x + kWallButtonSize / 2, at.y + kWallButtonSize / 2};
    castShadow(cv, 1, 2, 2, .45, [&] {
      brass(cv, ellipse(c.x, c.y, kWallButtonSize / 2 - 1), 1.4);
      shade(cv, ellipse(c.x, c.y, kWallButtonSize / 2 - 6), Color::hex(0xd8ceb4), {.bevel = 1.2, .gloss = .3});
    });
    innerShadow(cv, ellipse(c.x, c.y, kWallButtonSize / 2 - 6), 4, 6, .55);
  }
}

void wallPanelOpen(Canvas& cv) {
  // The door swung out to the left, seen edge on; the niche behind it.
  const Rect niche{162, 92, 240, 168};
  shade(cv, roundRect({150, 80, 264, 192}, 6), kSage, {.bevel = 2.4});
  wood(cv, roundRect(niche, 3), niche, darken(kOak, .35), Grain::Across, -1.5);
  innerShadow(cv, roundRect(niche, 3), 8, 10, .75);
  wood(cv, roundRect({162, 246, 240, 14}, 1), {162, 246, 240, 14}, darken(kOak, .1), Grain::Across, 1);
  castShadow(cv, 6, 4, 8, .5, [&] {
    shade(cv, polygon({{150, 80}, {118, 64}, {118, 292}, {150, 272}}), darken(kSage, .12), {.bevel = 1.6});
  });
}

// ---- the cabinet by the door: a tall sage cabinet, the blossom over its two wheel windows ----

namespace {
void cabinetCarcass(Canvas& cv) {
  castShadow(cv, 5, 6, 8, .5, [&] {
    wood(cv, roundRect({114, 84, 272, 411}, 4), {114, 84, 272, 411}, kSage, Grain::Along, 2.4);
    wood(cv, roundRect({104, 70, 292, 16}, 3), {104, 70, 292, 16}, kOak, Grain::Across, 2);
  });
  sideShade(cv, roundRect({114, 84, 272, 411}, 4), {114, 84, 272, 411});
  shadeBelow(cv, {114, 86, 272, 10}, .4);
}
}  // namespace

void cabinet(Canvas& cv) {
  cabinetCarcass(cv);
  shade(cv, ellipse(237, 104, 22, 17), lighten(kSage, .12), {.bevel = -1.4});
  blossom(cv, 237, 104, 15);
  shade(cv, roundRect({140, 124, 194, 70}, 6), darken(kSage, .3), {.bevel = -1.6});
  for (const room::Point& at : {kLeftDigitAt, kRightDigitAt}) {
    const Rect w{at.x, at.y, kDigitW, kDigitH};
    brass(cv, roundRect(w.inset(-5), 5), 1.2);
    cv.fill(roundRect(w, 3), Color::hex(0x1e1a16));
    innerShadow(cv, roundRect(w, 3), 3, 4, .8);
  }
  wood(cv, roundRect({132, 214, 236, 270}, 4), {132, 214, 236, 270}, kSage, Grain::Along, 1.6);
  wood(cv, roundRect({150, 232, 200, 234}, 3), {150, 232, 200, 234}, darken(kSage, .06), Grain::Along, -1.2);
  sideShade(cv, roundRect({132, 214, 236, 270}, 4), {132, 214, 236, 270}, .22);
  cornerPlates(cv, {134, 216, 232, 266}, 18);
  brass(cv, ellipse(340, 300, 7), 1.2);
  // The foot of the cabinet darkens where it meets the tiles.
  softShape(cv, roundRect({114, 450, 272, 45}, 4), Color::hex(0x3a2a30, .26), 12);
}

void cabinetOpen(Canvas& cv) {
  cabinetCarcass(cv);
  const Rect inside{150, 96, 224, 399};
  wood(cv, roundRect(inside, 2), inside, darken(kOak, .4), Grain::Along, -1.5);
  innerShadow(cv, roundRect(inside, 2), 10, 12, .7);
  for (double y : {134.0, 262.0}) {
    wood(cv, roundRect({150, y, 224, 9}, 1), {150, y, 224, 9}, darken(kOak, .05), Grain::Across, 1);
    shadeBelow(cv, {150, y + 9, 224, 12}, .45);
  }
  // The back boards darken towards the top, under the cabinet's roof.
  cv.fill(roundRect({150, 96, 224, 40}, 2), Color::hex(0x2a1a20, .3));
  castShadow(cv, 6, 4, 8, .5, [&] {
    shade(cv, polygon({{114, 84}, {80, 72}, {80, 320}, {114, 320}}), darken(kSage, .12), {.bevel = 1.6});
  });
}

// ---- the drawer chest: a low sage chest whose drawer carries two buttons and their bars ----

namespace {
constexpr Rect kDrawerFront{182, 80, 156, 204};
void chestCarcass(Canvas& cv) {
  castShadow(cv, 5, 6, 8, .5, [&] {
    wood(cv, roundRect({152, 78, 216, 214}, 3), {152, 78, 216, 214}, darken(kSage, .08), Grain::Along, 2);
    wood(cv, roundRect({144, 72, 232, 9}, 3), {144, 72, 232, 9}, kOak, Grain::Across, 1.6);
  });
  sideShade(cv, roundRect({152, 78, 216, 214}, 3), {152, 78, 216, 214});
  // The carcass's foot sinks into shade over the tiles.
  softShape(cv, roundRect({152, 268, 216, 24}, 3), Color::hex(0x3a2a30, .3), 10);
}
}  // namespace

void drawerChest(Canvas& cv) {
  chestCarcass(cv);
  wood(cv, roundRect(kDrawerFront, 3), kDrawerFront, kSage, Grain::Across, 1.8);
  // A raised panel below the bars round the pull, its lower edge in shade.
  wood(cv, roundRect({196, 180, 128, 92}, 3), {196, 180, 128, 92}, darken(kSage, .05), Grain::Across, 1.6);
  cv.stroke(roundRect({204, 188, 112, 76}, 2), darken(kSage, .3), 1.2);
  sideShade(cv, roundRect(kDrawerFront, 3), kDrawerFront, .22);

  cornerPlates(cv, kDrawerFront.inset(2), 18);
  for (int b = 0; b < 2; b++) {
    // Each button stands beside its bar, level with it, within its tap place.
    const room::Point bar = b == 0 ? kUpperBarAt : kLowerBarAt;
    const Point c{(kDrawerLock.wheels[b].x1 + kDrawerLock.wheels[b].x2) / 2, bar.y + kSegmentH / 2};
    brass(cv, ellipse(c.x, c.y, 12.5), 1.2);
    shade(cv, ellipse(c.x, c.y, 8), lighten(kBrass, .1), {.bevel = 1.2, .gloss = .6});
    const Rect well{bar.x - 3, bar.y - 3, kSegmentPitch * kSegments + 4, kSegmentH + 6};
    shade(cv, roundRect(well, 4), kSegmentWell, {.bevel = -1.2});
    segmentBar(cv, {bar.x, bar.y}, 0, kSegmentW, kSegmentH, kSegmentPitch);
  }
  brass(cv, svgPath("M236 232 Q260 252 284 232 L284 238 Q260 258 236 238 Z"), 1);
  for (double x : {236.0, 284.0}) stud(cv, x, 234, 3);
}

void drawerChestOpen(Canvas& cv) {
  chestCarcass(cv);
  cv.fill(roundRect({182, 80, 156, 22}, 2), darken(kOak, .6));
  // The drawer pulled out towards the viewer: its box seen from above, a bed of straw inside, its front below.
  const Shape box = polygon({{178, 102}, {342, 102}, {360, 214}, {160, 214}});
  wood(cv, box, {160, 102, 200, 112}, darken(kOak, .2), Grain::Across, 1);
  const Shape bed = polygon({{190, 110}, {330, 110}, {344, 204}, {176, 204}});
  shade(cv, bed, Color::hex(0xc8a85a), {.bevel = -1.2}, [&] {
    Rng rng(1818);
    for (int i = 0; i < 140; i++) {
      const double x = rng.uniform(180, 340), y = rng.uniform(112, 202), a = rng.uniform(0, M_PI);
      cv.stroke(segment(x, y, x + std::cos(a) * 9, y + std::sin(a) * 3), Color::hex(0x8a6a2a, .5), .7);
    }
  });
  innerShadow(cv, bed, 5, 6, .55);
  shade(cv, roundRect({160, 212, 200, 80}, 3), kSage, {.bevel = 1.8});
  cv.stroke(roundRect({168, 220, 184, 64}, 3), darken(kSage, .28), 1.4);
  brass(cv, svgPath("M236 256 Q260 276 284 256 L284 262 Q260 282 236 262 Z"), 1);
}

// ---- the garden door: glazed above, a rail of three star sockets, panels below and a ring handle ----

void gardenDoor(Canvas& cv) {
  constexpr Color kFrame = Color::hex(0xcfc4a6);
  castShadow(cv, 4, 6, 8, .5, [&] {
    wood(cv, roundRect({120, 30, 250, 670}, 2), {120, 30, 250, 670}, kFrame, Grain::Along, 2);
  });
  const Rect leaf{134, 30, 222, 670};
  wood(cv, roundRect(leaf, 2), leaf, kSage, Grain::Along, 2);
  // Glass above the rail of sockets and below it, the garden through both; a kick panel at the foot.
  for (const Rect& glazed : {Rect{148, 30, 194, 84}, Rect{148, 216, 194, 214}}) {
    outdoors(cv, glazed, kOrangeryTheme.motif);
    cv.fill(roundRect(glazed), Color::hex(0x4a5a48, .5));
    cv.fill(polygon({{glazed.x + 30, glazed.bottom()}, {glazed.x + 60, glazed.bottom()}, {glazed.x + 110, glazed.y},
                     {glazed.x + 80, glazed.y}}),
            kCream.alpha(.14));
    innerShadow(cv, roundRect(glazed), 3, 4, .5);
    for (double x : {212.0, 278.0})
      shade(cv, roundRect({x - 2, glazed.y, 4, glazed.h}), kFrame, {.bevel = .6});
  }
  shade(cv, roundRect({148, 322, 194, 4}), kFrame, {.bevel = .6});
  wood(cv, roundRect({152, 444, 186, 240}, 3), {152, 444, 186, 240}, darken(kSage, .08), Grain::Along, -1.4);
  cv.stroke(roundRect({162, 454, 166, 220}, 3), darken(kSage, .3), 1.2);
  // The leaf's edges and foot fall into shade; the sun reaches only its middle.
  for (double x : {134.0, 336.0}) softShape(cv, roundRect({x, 30, 20, 670}), Color::hex(0x3a2a30, .22), 8);
  softShape(cv, roundRect({134, 600, 222, 100}), Color::hex(0x3a2a30, .26), 30);
  // The rail of sockets, each in its star's colour and number of points.
  wood(cv, roundRect({140, 122, 210, 86}, 4), {140, 122, 210, 86}, darken(kSage, .08), Grain::Across, 1.8);
  for (const Socket& s : kSockets) {
    const Rect r = s.spot;
    starSocket(cv, r.center(), 21, starPoints(s.item), starColor(s.item));
    cv.recordMatch("door stars", s.item == kYellowStar ? "yellow" : s.item == kOrangeStar ? "orange" : "green",
                   "socket", r);
  }
  brass(cv, roundRect({203, 218, 24, 46}, 5), 1.2);
  brass(cv, ellipse(215, 232, 7), 1.2);
  tube(cv, ellipse(215, 247, 10, 12), darken(kBrass, .1), 2.6);
}

// ---- the walls ----

namespace {

void shell(Canvas& cv) {
  conservatoryShell(cv, {.theme = kOrangeryTheme, .floor = {QuietFloor::Terracotta, hashName("room18")}});
}

// A potting bench of weathered boards, its top at y, with pots and a trowel on it.
void pottingBench(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 4, .45, [&] {
    wood(cv, roundRect({r.x, r.y, r.w, 7}, 1.5), r, Color::hex(0x9a7a54), Grain::Across, 1.2);
    wood(cv, roundRect({r.x + 6, r.y + r.h * .62, r.w - 12, 5}, 1), r, Color::hex(0x8a6a48), Grain::Across, 1);
    for (double x : {r.x + 6, r.right() - 12}) wood(cv, roundRect({x, r.y + 7, 6, r.h - 7}), r, Color::hex(0x7a5a3c),
                                                    Grain::Along, 1);
  });
  for (double x : {r.x + 10, r.right() - 16}) contactShadow(cv, x + 3, r.bottom(), 8, 2);
}

// A clay pot standing at (cx, base): a tapered body rounded into the light on its left, a rolled rim a little proud
// of it that shades the body under it, the dark earth showing in its mouth, and its foot's shadow on what it stands on.
void claypot(Canvas& cv, double cx, double base, double w) {
  const Color clay = Color::hex(0xb46c4c);
  contactShadow(cv, cx, base, w * .55, 2.4);
  softShape(cv, ellipse(cx + w * .3, base, w * .5, w * .1), Color::hex(0x3a2a30, .3), w * .08);
  const Shape body =
      polygon({{cx - w / 2, base - w * .9}, {cx + w / 2, base - w * .9}, {cx + w * .38, base}, {cx - w * .38, base}});
  shade(cv, body, clay, {.bevel = 1});
  cv.fill(body, Paint::linear({cx - w / 2, 0}, {cx + w / 2, 0},
                              {{0, Color::hex(0xffe8c8, .18)}, {.35, Color::hex(0xffe8c8, 0)}, {.7, kPlum.alpha(0)},
                               {1, kPlum.alpha(.38)}}));
  shadeBelow(cv, {cx - w * .48, base - w * .86, w * .96, w * .12}, .35);
  const Rect rim{cx - w * .56, base - w * 1.02, w * 1.12, w * .18};
  shade(cv, roundRect(rim, 1), lighten(clay, .08), {.bevel = .6});
  cv.fill(ellipse(cx, rim.y + .6, w * .5, w * .07), Color::hex(0x3e2a22));
}

// A clay pot of seedlings, a few pairs of leaves on thin stems.
void seedlings(Canvas& cv, double cx, double base, double w) {
  claypot(cv, cx, base, w);
  for (int l = 0; l < 5; l++) {
    const double x = cx - w * .3 + l * w * .15;
    tube(cv, segment(x, base - w * .95, x + (l - 2) * .8, base - w * 1.5), Color::hex(0x5a7a3a), .8);
    for (double a : {-50.0, 50.0})
      cv.at(x + (l - 2) * .8, base - w * 1.5, a - 90, 1, [&] { veinedLeaf(cv, w * .32, w * .16, palette::kLeaf); });
  }
}

// A kentia palm in a big clay pot, its pot's foot at (cx, base), standing near the viewer: arching fronds with
// leaflets along them, drooping towards their tips.
void pottedPalm(Canvas& cv, double cx, double base, double w) {
  const double top = base - w * 1.02;
  Rng rng(hashName("room18 palm"));
  for (int i = 0; i < 8; i++) {
    const double a = (-150 + i * 17.0 + rng.uniform(-5, 5)) * M_PI / 180, len = w * rng.uniform(1.1, 1.5);
    const Point p0{cx, top}, p1{cx + std::cos(a) * len * .6, top + std::sin(a) * len * .9};
    const Point p2{cx + std::cos(a) * len, top + std::sin(a) * len * .45 + len * .15};
    auto at = [&](double t) {
      return Point{(1 - t) * (1 - t) * p0.x + 2 * t * (1 - t) * p1.x + t * t * p2.x,
                   (1 - t) * (1 - t) * p0.y + 2 * t * (1 - t) * p1.y + t * t * p2.y};
    };
    const Color green = mix(darken(palette::kLeaf, .25), lighten(palette::kLeaf, .1), rng.uniform());
    for (double t = .18; t < .98; t += .07) {
      const Point p = at(t), q = at(t + .02);
      const double dir = std::atan2(q.y - p.y, q.x - p.x) * 180 / M_PI;
      for (double side : {-1.0, 1.0})
        cv.at(p.x, p.y, dir + side * 58 + 90, 1, [&] { veinedLeaf(cv, w * .34 * (1.1 - t * .6), w * .06, green); });
    }
    tube(cv, svgPath("M" + std::to_string(p0.x) + " " + std::to_string(p0.y) + " Q" + std::to_string(p1.x) + " " +
                     std::to_string(p1.y) + " " + std::to_string(p2.x) + " " + std::to_string(p2.y)),
         Color::hex(0x5a6a30), 1);
  }
  claypot(cv, cx, base, w);
}

// A wrought-iron stand of three shelves stepping up to the back, a clay pot of seedlings on each.
void plantStand(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 4, .45, [&] {
    for (int i = 0; i < 3; i++) {
      const double y = r.y + r.h * (.2 + .3 * i), inset = r.w * .1 * (2 - i);
      // A slatted shelf: its top seen a little from above, narrowing to the back, over its front edge.
      const double x0 = r.x + inset, x1 = r.right() - inset;
      wood(cv, polygon({{x0 + 3, y - 5}, {x1 - 3, y - 5}, {x1, y}, {x0, y}}), {x0, y - 5, x1 - x0, 5},
           lighten(kOak, .18), Grain::Across, .8);
      wood(cv, roundRect({x0, y, x1 - x0, 3.4}, .8), {x0, y, x1 - x0, 3.4}, kOak, Grain::Across, .8);
      tube(cv, segment(x0, y + 3.6, x1, y + 3.6), kGardenIron, 1.4);
    }
    for (double x : {r.x + 4, r.right() - 4}) tube(cv, segment(x, r.bottom(), x + (x < r.centerX() ? 20 : -20), r.y + 8),
                                                   kGardenIron, 2);
    tube(cv, svgPath("M" + std::to_string(r.x + 24) + " " + std::to_string(r.y + 8) + " Q" +
                     std::to_string(r.centerX()) + " " + std::to_string(r.y - 10) + " " + std::to_string(r.right() - 24) +
                     " " + std::to_string(r.y + 8)),
         kGardenIron, 1.6);
  });
  for (double x : {r.x + 4, r.right() - 4}) contactShadow(cv, x, r.bottom(), 8, 2);
  softShape(cv, ellipse(r.centerX() + 8, r.bottom() + 1, r.w * .5, 5), Color::hex(0x3a2a30, .35), 5);
  for (int i = 0; i < 3; i++) {
    const double y = r.y + r.h * (.2 + .3 * i), inset = r.w * .1 * (2 - i);
    for (double k : {.3, .7}) {
      const double cx = r.x + inset + (r.w - 2 * inset) * k;
      claypot(cv, cx, y - 1, 12);
      for (int l = 0; l < 5; l++) {
        cv.at(cx - 4 + l * 2, y - 12, -40 + l * 20, 1, [&] { veinedLeaf(cv, 7, 3.2, mix(palette::kLeaf, kOak, l * .05)); });
      }
    }
  }
}

// The stretch of the house's own brick wall that the orangery leans on, from the tiles up through the glass roof:
// the wall panel hangs on it. Stone quoins at its edges, a stone band carrying on the dwarf wall's sill, a plinth.
void housePier(Canvas& cv, double x0, double x1) {
  const Theme& t = kOrangeryTheme;
  const Color brick = darken(mix(t.floor, t.panel, .2), .06), stone = Color::hex(0xd8ccb0);
  // The pier stands proud of the glazing: its shadow falls to the right on the glass and the bricks.
  softShape(cv, roundRect({x1 - 2, 96, 12, 144}), Color::hex(0x3a2a30, .32), 6);
  cv.clip(roundRect({x0, -4, x1 - x0, 244}), [&] {
    masonry(cv, {x0, -4, x1 - x0, 244}, brick, darken(t.panel, .3), 8.5, 22, .6);
    for (int k = 0; k * 17.0 < 244; k++) {
      const double y = -4 + k * 17.0, w = k % 2 ? 8 : 14;
      for (double side : {0.0, 1.0}) {
        const Rect q{side ? x1 - w : x0, y + .6, w, 16};
        shade(cv, roundRect(q, 1), mix(stone, brick, k % 3 ? .25 : .15), {.bevel = .6});
      }
    }
    shade(cv, roundRect({x0 - 3, kSillY, x1 - x0 + 6, 7}), stone, {.bevel = 1.2});
    shadeBelow(cv, {x0, kSillY + 7, x1 - x0, 8}, .4);
    // The plinth steps out at the foot: its top a narrow lit ledge, its face in shade.
    shade(cv, roundRect({x0, 231, x1 - x0, 9}), darken(stone, .18), {.bevel = 1});
    shade(cv, roundRect({x0, 228.5, x1 - x0, 3.5}), lighten(stone, .08), {.bevel = .5});
  });
  // The upper brick under the glass roof's shade.
  cv.fill(roundRect({x0, -4, x1 - x0, 110}), Paint::vertical({x0, -4, x1 - x0, 110}, {{0, Color::hex(0x3a2a30, .35)},
                                                                                    {1, Color::hex(0x3a2a30, 0)}}));
}

// A timber-framed bay in the glazing, from the tiles up through the roof: oak posts, boards above the dwarf wall's
// line and bricks below it, and a doorway cut through it from the tiles to a lintel, cased in painted timber, a
// stone step at its foot. The cabinet stands against the boards; the garden door hangs in the doorway.
void doorBay(Canvas& cv, double x0, double x1, Rect door) {
  const Theme& t = kOrangeryTheme;
  const Color post = darken(kOak, .05), board = Color::hex(0xd8d0b4);
  softShape(cv, roundRect({x1 - 2, 96, 12, 144}), Color::hex(0x3a2a30, .32), 6);
  // Boards above, bricks below, as far as the doorway.
  const Rect boards{x0, -4, door.x - 7 - x0, kSillY + 4};
  wood(cv, roundRect(boards), boards, board, Grain::Along, .8);
  cv.clip(roundRect(boards), [&] {
    for (double x = boards.x + 9; x < boards.right(); x += 9)
      cv.stroke(segment(x, boards.y, x, boards.bottom()), darken(board, .3).alpha(.7), .9);
  });
  const Rect bricks{x0, kSillY, door.x - 7 - x0, 240 - kSillY};
  cv.clip(roundRect(bricks), [&] { masonry(cv, bricks, mix(t.floor, t.panel, .2), darken(t.panel, .25), 8.5, 22, .6); });
  shade(cv, roundRect({x0, kSillY - 1, door.x - 7 - x0, 7}), t.panel, {.bevel = 1.2});
  shadeBelow(cv, {x0, kSillY + 6, door.x - 7 - x0, 8}, .4);
  // The doorway's reveal in shade behind the leaf, the casing round it and the lintel over it.
  cv.fill(roundRect({door.x - 2, door.y - 4, door.w + 4, 244 - door.y}), Color::hex(0x2e2226));
  // Boards over the doorway up to the head, under the roof's shade.
  wood(cv, roundRect({door.x - 7, -4, door.w + 14, door.y}), {door.x - 7, -4, door.w + 14, door.y}, board,
       Grain::Along, .8);
  // The posts and the head beam.
  for (double x : {x0, x1 - 8})
    wood(cv, roundRect({x, -4, 8, 246}, 1), {x, -4, 8, 246}, post, Grain::Along, 1.4);
  wood(cv, roundRect({x0 - 2, 54, x1 - x0 + 4, 9}, 1), {x0 - 2, 54, x1 - x0 + 4, 9}, post, Grain::Across, 1.4);
  cv.fill(roundRect({x0, -4, x1 - x0, 110}), Paint::vertical({x0, -4, x1 - x0, 110}, {{0, Color::hex(0x3a2a30, .35)},
                                                                                    {1, Color::hex(0x3a2a30, 0)}}));
  // A stone step across the doorway's foot.
  shade(cv, roundRect({door.x - 10, 236, door.w + 20, 7}, 1.5), Color::hex(0xcabfa6), {.bevel = 1});
  contactShadow(cv, door.centerX(), 243, door.w * .6, 2.4);
}

// The doorway's casing, painted over the leaf's edges, and the oak lintel over it with its drip, in its shadow.
void doorCasing(Canvas& cv, Rect door) {
  const Color casing = Color::hex(0xcfc4a6);
  const double top = door.y - 6;
  castShadow(cv, 2, 3, 4, .4, [&] {
    for (double x : {door.x - 7, door.right() - 1})
      wood(cv, roundRect({x, top, 8, 240 - top}, 1), {x, top, 8, 240 - top}, casing, Grain::Along, 1.2);
    wood(cv, roundRect({door.x - 12, top, door.w + 24, 10}, 1.5), {door.x - 12, top, door.w + 24, 10},
         darken(kOak, .02), Grain::Across, 1.4);
  });
  shade(cv, roundRect({door.x - 14, top + 9, door.w + 28, 3}, 1), casing, {.bevel = .6});
  shadeBelow(cv, {door.x, top + 12, door.w, 6}, .4);
}

// A gardener's canvas apron hung on a peg, a trowel's handle out of its pocket.
void apronOnPeg(Canvas& cv, double cx, double y) {
  castShadow(cv, 2, 3, 3, .4, [&] {
    tube(cv, svgPath("M" + std::to_string(cx - 6) + " " + std::to_string(y + 10) + " Q" + std::to_string(cx) + " " +
                     std::to_string(y - 2) + " " + std::to_string(cx + 6) + " " + std::to_string(y + 10)),
         Color::hex(0xb8a888), 1.2);
    fabric(cv, svgPath("M" + std::to_string(cx - 7) + " " + std::to_string(y + 10) + " L" + std::to_string(cx + 7) +
                       " " + std::to_string(y + 10) + " L" + std::to_string(cx + 12) + " " + std::to_string(y + 52) +
                       " Q" + std::to_string(cx) + " " + std::to_string(y + 55) + " " + std::to_string(cx - 12) + " " +
                       std::to_string(y + 52) + " Z"),
           Color::hex(0x9aa07a), 1.2);
    tube(cv, segment(cx + 3, y + 30, cx + 5, y + 22), Color::hex(0x8a5a34), 2.2);
    fabric(cv, roundRect({cx - 8, y + 28, 16, 12}, 1.5), Color::hex(0x8a9068), .8);
  });
  stud(cv, cx, y, 2, kOak);
}

// The oak wall plate the glass roof rests on, across the near side of the orangery just under the ceiling line: the
// pier and the bay's posts stop under it. Its shadow falls on the glass below.
void roofBeam(Canvas& cv) {
  softShape(cv, roundRect({-4, 63, 488, 9}), Color::hex(0x3a2a30, .38), 5);
  wood(cv, roundRect({-4, 42, 488, 20}), {-4, 42, 488, 20}, darken(kOak, .06), Grain::Across, 1.6);
  shade(cv, roundRect({-4, 60, 488, 4}, 1), lighten(kOak, .08), {.bevel = .6});
}

// The old vine trained along the underside of the wall plate, as orangeries keep one: a gnarled stem wandering
// just under the beam with its leaves along it, and here and there a spray hanging down into the light. `sprays`
// names where they hang on this wall, clear of what can be tapped.
void vineUnderPlate(Canvas& cv, int wall, std::initializer_list<double> sprays) {
  Rng rng(hashName("room18 vine") + static_cast<uint32_t>(wall) * 131u);
  auto at = [](double v) { return std::to_string(v); };
  const Color stem = Color::hex(0x5a4a30);
  auto leafy = [&](double x, double y, double degrees, double len) {
    const Color c = mix(darken(kLeaf, .35), lighten(kLeaf, .05), rng.uniform());
    cv.at(x, y, degrees, 1, [&] { veinedLeaf(cv, len, len * .62, c); });
  };
  softShape(cv, roundRect({-4, 62, 488, 10}), Color::hex(0x3a2a30, .28), 5);
  castShadow(cv, 2, 3, 3, .4, [&] {
    std::string d = "M-6 64";
    for (double x = -6; x < 490; x += 40) d += " Q" + at(x + 20) + " " + at(rng.uniform(62, 69)) + " " + at(x + 40) + " 64";
    tube(cv, svgPath(d), stem, 1.6);
    for (double x = -2; x < 484; x += rng.uniform(7, 12)) leafy(x, 64, rng.uniform(140, 220), rng.uniform(6, 9));
    for (double x0 : sprays) {
      const double len = rng.uniform(20, 34), sway = rng.uniform(-8, 8);
      tube(cv, svgPath("M" + at(x0) + " 64 Q" + at(x0 + sway) + " " + at(64 + len * .6) + " " + at(x0 + sway * .5) + " " +
                       at(64 + len)),
           stem, .9);
      for (double t = .15; t <= 1; t += .17)
        leafy(x0 + sway * t * (1.4 - t) + rng.uniform(-1.5, 1.5), 64 + len * t, rng.uniform(130, 230), rng.uniform(7, 10));
    }
  });
}

// An iron knee brace from a post or the pier up to the wall plate, on the side given by `dir`: a flat plate with a
// curved lower edge, painted a lighter iron so it reads as a bracket against the glass, lit along its curve.
void kneeBrace(Canvas& cv, double x, double dir) {
  auto at = [](double v) { return std::to_string(v); };
  const Color iron = lighten(kIron, .38);
  const std::string curve = " Q" + at(x + dir * 5) + " 70 " + at(x + dir * 30) + " 64";
  castShadow(cv, 2, 3, 3, .3, [&] {
    metal(cv, svgPath("M" + at(x) + " 64 L" + at(x) + " 94" + curve + " Z"), iron, .9);
  });
  cv.stroke(svgPath("M" + at(x) + " 94" + curve), darken(iron, .35), 1.2);
  cv.stroke(svgPath("M" + at(x + dir * 2) + " 88 Q" + at(x + dir * 6) + " 72 " + at(x + dir * 24) + " 66"),
            kHighlight.alpha(.5), .9);
  stud(cv, x + dir * 5, 69, 1.6, lighten(iron, .2));
}

// A canvas sun blind rolled up under the wall plate between x0 and x1, its cord looped down to a cleat.
void rolledBlind(Canvas& cv, double x0, double x1, Color stripe) {
  castShadow(cv, 1, 3, 3, .35, [&] {
    const Rect roll{x0, 70, x1 - x0, 9};
    fabric(cv, roundRect(roll, 4.5), Color::hex(0xeadfc2), 1.4);
    cv.clip(roundRect(roll, 4.5), [&] {
      for (double x = x0 + 4; x < x1; x += 13) cv.fill(roundRect({x, 70, 5, 9}), stripe.alpha(.55));
    });
    for (double x : {x0 + 3, x1 - 6}) metal(cv, roundRect({x, 68, 3, 12}, 1), kIron, .6);
    const double cx = x0 + (x1 - x0) * .78;
    tube(cv, svgPath("M" + std::to_string(cx) + " 78 Q" + std::to_string(cx + 3) + " 90 " + std::to_string(cx - 1) +
                     " 106"),
         Color::hex(0xd8cca8), .8);
    shade(cv, ellipse(cx - 1, 108, 2, 3), kOak, {.bevel = .5});
  });
}

// How a side wall's blind hangs: each wall's blind is let down its own way.
struct BlindHang {
  double drop;        // how far the cloth comes down below the roller
  Color stripe;
  double tilt = 0;    // how much lower its batten hangs at the far end, where the cord has slipped
  bool scalloped = false;  // a scalloped valance of the same canvas on the roller, the batten under the cloth
  double pitch = 12;  // the stripes' spacing
};

// A canvas sun blind let down over a side wall's panes from a roller under the eave, its batten and pull at the foot;
// the sun behind glows through the canvas and the stripes.
void sideBlind(Canvas& cv, Side side, const BlindHang& h) {
  onSideWall(cv, side, [&] {
    const double x0 = 8, x1 = 76, top = 104, foot0 = top + h.drop, foot1 = foot0 + h.tilt;
    const Shape cloth = polygon({{x0, top}, {x1, top}, {x1, foot1}, {x0, foot0}});
    castShadow(cv, 1, 3, 4, .35, [&] {
      fabric(cv, cloth, Color::hex(0xeadfc2), 1.2);
      cv.clip(cloth, [&] {
        for (double x = x0 + 3; x < x1; x += h.pitch) cv.fill(roundRect({x, top, h.pitch * .42, h.drop + h.tilt + 2}), h.stripe.alpha(.45));
        cv.fill(roundRect({x0, top, x1 - x0, h.drop + std::max(h.tilt, 0.0)}),
                Paint::vertical({x0, top, x1 - x0, h.drop + 1}, {{0, kPlum.alpha(.12)}, {1, Color::hex(0xfff0c8, .3)}}));
      });
      cv.at(x0 - 1, foot0 - 2, std::atan2(h.tilt, x1 - x0) * 180 / M_PI, 1, [&] {
        wood(cv, roundRect({0, 0, std::hypot(x1 - x0, h.tilt) + 2, 4}, 1.5), {0, 0, x1 - x0, 4}, kOak, Grain::Across, .8);
      });
      fabric(cv, roundRect({x0 - 3, 100, x1 - x0 + 6, 7}, 3.5), Color::hex(0xe2d6b6), 1);
      if (h.scalloped) {
        std::string hem = "M" + std::to_string(x0 - 3) + " 106 L" + std::to_string(x1 + 3) + " 106 L" +
                          std::to_string(x1 + 3) + " 114";
        for (double x = x1 + 3; x > x0 - 2; x -= 9.5)
          hem += " Q" + std::to_string(x - 4.75) + " 120 " + std::to_string(x - 9.5) + " 114";
        fabric(cv, svgPath(hem + " Z"), h.stripe, 1);
      }
      const double pull = x0 + (x1 - x0) * .5, at = foot0 + h.tilt * .5;
      tube(cv, segment(pull, at + 2, pull, at + 12), Color::hex(0xd8cca8), .8);
      shade(cv, ellipse(pull, at + 13, 2, 3), kOak, {.bevel = .5});
    });
  });
}

// The garden beyond the back wall's glass, a different stretch of it on each wall: far trees in the haze at their
// own heights, a lawn, and what stands in it. The shell's tint, sheen and glazing bars go back over it.
void gardenBeyond(Canvas& cv, int wall) {
  const Theme& t = kOrangeryTheme;
  const Rect glass{34, 100, 412, kSillY - 100};
  Rng rng(hashName("room18 garden") + static_cast<uint32_t>(wall) * 7919u);
  cv.clip(roundRect(glass), [&] {
    cv.fill(roundRect(glass), Paint::vertical(glass, {{0, Color::hex(0x96cbe2)}, {.55, Color::hex(0xdcefe6)},
                                                      {1, Color::hex(0xfff0cc)}}));
    const Color farGreen = mix(t.motif, Color::hex(0xb8d8d0), .36), nearGreen = mix(t.motif, Color::hex(0x9ac0a8), .2);
    // Far trees: crowns of several sizes, some standing higher on a rise, none alike, each rounded by the sun from
    // the upper left and gone soft in the haze.
    for (double x = glass.x - 14; x < glass.right() + 14; x += rng.uniform(16, 44)) {
      const double r = rng.uniform(7, 19), y = 146 - rng.uniform(0, 12) - (wall % 2 ? 0 : r * .4);
      const double rx = r * rng.uniform(.8, 1.3);
      const Color c = mix(farGreen, lighten(farGreen, .15), rng.uniform());
      cv.fill(ellipse(x, y, rx, r), Paint::radial({x - rx * .35, y - r * .4}, r * 1.6,
                                                  {{0, lighten(c, .2)}, {.5, c}, {1, darken(c, .2)}}));
    }
    cv.fill(roundRect({glass.x, 150, glass.w, 30}),
            Paint::vertical({glass.x, 150, glass.w, 30}, {{0, lighten(t.motif, .22)}, {1, t.motif}}));
    // The afternoon sun across the lawn: bright mown bands, and the trees' shadows thrown towards us.
    for (double x = glass.x + rng.uniform(0, 30); x < glass.right(); x += rng.uniform(50, 90))
      cv.fill(polygon({{x, 150}, {x + 30, 150}, {x + 52, 180}, {x + 14, 180}}), Color::hex(0xf4f0b0, .22));
    for (double x = glass.x + rng.uniform(10, 40); x < glass.right(); x += rng.uniform(60, 110))
      cv.fill(ellipse(x, 153, rng.uniform(12, 22), 2.4), darken(t.motif, .3).alpha(.45));
    switch (wall) {
      case 0:  // a clipped hedge with a round opening, and a tall cypress beyond the pier
        cv.fill(roundRect({glass.x, 148, 160, 14}, 3), nearGreen);
        cv.fill(ellipse(120, 156, 10, 9), lighten(t.motif, .3));
        cv.fill(ellipse(420, 132, 9, 30), darken(nearGreen, .1));
        break;
      case 1:  // the gable of the garden house over the far lawn, a chimney on its ridge
        cv.fill(polygon({{204, 150}, {204, 132}, {226, 116}, {248, 132}, {248, 150}}), Color::hex(0xe4d6c0));
        cv.fill(polygon({{200, 133}, {226, 113}, {252, 133}, {248, 135}, {226, 118}, {204, 135}}),
                Color::hex(0xb48a7a));
        cv.fill(roundRect({236, 112, 5, 12}), Color::hex(0xb0907c));
        cv.fill(roundRect({221, 136, 10, 14}, 1), Color::hex(0x8a8a90));
        break;
      case 2:  // a brick garden wall running off, an arched gate in it
        cv.fill(roundRect({glass.x, 140, glass.w, 14}), Color::hex(0xc8a090));
        cv.fill(roundRect({glass.x, 138, glass.w, 3}), Color::hex(0xd8c4b0));
        cv.fill(svgPath("M300 154 L300 146 Q309 136 318 146 L318 154 Z"), Color::hex(0x6a8a6a));
        break;
      default:  // a path of gravel going away between two round bushes
        cv.fill(polygon({{300, 180}, {380, 180}, {346, 152}, {334, 152}}), Color::hex(0xe8dcc0));
        for (double x : {300.0, 384.0}) cv.fill(ellipse(x, 154, 16, 11), nearGreen);
        break;
    }
    cv.fill(roundRect(glass), Paint::vertical(glass, {{0, t.wall.alpha(.22)}, {1, t.wall.alpha(.06)}}));
    for (double x = glass.x + 22; x < glass.right(); x += 46)
      cv.fill(polygon({{x, kSillY}, {x + 10, kSillY}, {x + 30, 43}, {x + 20, 43}}), kCream.alpha(.12));
    for (double x = glass.x; x < glass.right() + 2; x += 46) shade(cv, roundRect({x - 2, 43, 4, kSillY}), t.panel);
    for (double y : {128.0, 154.0}) shade(cv, roundRect({glass.x, y - 1.5, glass.w, 3}), t.panel, {.bevel = .6});
  });
}

// A trellis arch of painted laths standing on the potting bench at y `foot`, its posts at x0 and x1, its crown at
// `top`: the climber is trained over it. Two ties brace the posts, set at different heights.
void trellisArch(Canvas& cv, double x0, double x1, double foot, double top) {
  const Color lath = Color::hex(0xd8d0b4);
  const double spring = top + 26, mid = (x0 + x1) / 2;
  castShadow(cv, 2, 3, 3, .4, [&] {
    for (double x : {x0, x1}) wood(cv, roundRect({x - 2.5, spring, 5, foot - spring}, 1), {x - 3, spring, 6, foot - spring},
                                    lath, Grain::Along, .8);
    for (double inset : {0.0, 6.0}) {
      const std::string arc = "M" + std::to_string(x0 + inset) + " " + std::to_string(spring + inset * .4) + " Q" +
                              std::to_string(x0 + inset) + " " + std::to_string(top + inset) + " " +
                              std::to_string(mid) + " " + std::to_string(top + inset) + " Q" +
                              std::to_string(x1 - inset) + " " + std::to_string(top + inset) + " " +
                              std::to_string(x1 - inset) + " " + std::to_string(spring + inset * .4);
      tube(cv, svgPath(arc), inset ? darken(lath, .08) : lath, inset ? 1.6 : 2.4);
    }
    for (const auto& [x, y, len] : {std::tuple{x0, foot - 38.0, 14.0}, std::tuple{x1, spring + 18.0, -14.0}})
      tube(cv, segment(x, y, x + len, y - 10), darken(lath, .06), 1.4);
  });
}

// The open dresser top over the drawer chest and the bench beside it: a long board at the chest's top, an open
// bay on turned legs at its left, and a rack of boards above both with a single shelf and a moulded cornice. The
// back is in shade, so the bottle on the chest stands clear of it.
void dresser(Canvas& cv) {
  const Color sage = darken(kSage, .06), back = darken(kSage, .32);
  const double x0 = 262, x1 = 434, top = 203, cornice = 100, shelf = 132;
  // The bay beside the chest, its feet where the chest's stand.
  contactShadow(cv, 300, 279, 44, 3);
  castShadow(cv, 4, 5, 6, .45, [&] {
    for (double x : {x0 + 4, 338.0}) wood(cv, roundRect({x, top, 8, 76}, 1.5), {x, top, 8, 76}, sage, Grain::Along, 1);
    wood(cv, roundRect({x0 + 4, 252, 82, 5}, 1), {x0, 252, 90, 5}, darken(kOak, .04), Grain::Across, 1);
  });
  shadeBelow(cv, {x0 + 12, 257, 66, 10}, .35);
  // The rack: its back boards in shade, sides and shelf in the chest's paint.
  const Rect rack{x0, cornice + 8, x1 - x0, top - cornice - 8};
  castShadow(cv, 4, 5, 8, .45, [&] {
    wood(cv, roundRect(rack, 1), rack, back, Grain::Along, .6);
    cv.clip(roundRect(rack), [&] {
      for (double x = x0 + 11; x < x1; x += cv.rng().uniform(10, 15))
        cv.stroke(segment(x, rack.y, x, rack.bottom()), darken(back, .3).alpha(.7), .8);
    });
    innerShadow(cv, roundRect(rack), 5, 6, .6);
    for (double x : {x0, x1 - 7}) wood(cv, roundRect({x, rack.y, 7, rack.h}, 1), {x, rack.y, 7, rack.h}, sage,
                                       Grain::Along, 1.2);
    wood(cv, roundRect({x0 - 4, cornice, x1 - x0 + 8, 9}, 1.5), {x0 - 4, cornice, x1 - x0 + 8, 9}, kOak,
         Grain::Across, 1.4);
    shade(cv, svgPath("M" + std::to_string(x0 - 2) + " 109 L" + std::to_string(x1 + 2) + " 109 L" +
                      std::to_string(x1 - 4) + " 114 L" + std::to_string(x0 + 4) + " 114 Z"),
          sage, {.bevel = .6});
    wood(cv, roundRect({x0 + 7, shelf, x1 - x0 - 14, 5}, 1), {x0, shelf, x1 - x0, 5}, sage, Grain::Across, 1);
    wood(cv, roundRect({x0 - 2, top - 2, 92, 5}, 1.5), {x0 - 2, top - 2, 92, 5}, kOak, Grain::Across, 1.2);
  });
  shadeBelow(cv, {x0 + 7, shelf + 5, x1 - x0 - 14, 8}, .4);
  shadeBelow(cv, {x0 + 7, 114, x1 - x0 - 14, 8}, .45);
  // On the shelf: a cream jug, two bowls one on the other, a bundle of raffia; in the bay, a sack of bulbs.
  castShadow(cv, 2, 2, 2, .4, [&] {
    shade(cv, svgPath("M284 132 Q278 122 282 114 L296 114 Q300 122 294 132 Z"), Color::hex(0xe8dcc0), {.bevel = 1});
    tube(cv, svgPath("M295 117 q6 2 1 9"), Color::hex(0xe0d4b8), 1.2);
    shade(cv, svgPath("M312 132 Q310 124 324 124 Q338 124 336 132 Z"), Color::hex(0x6a8aa0), {.bevel = .8});
    shade(cv, svgPath("M316 124 Q315 118 324 118 Q333 118 332 124 Z"), Color::hex(0xd8c8a8), {.bevel = .8});
    fabric(cv, svgPath("M342 132 Q340 118 348 112 Q352 120 354 132 Z"), Color::hex(0xd0b478), .8);
    // A clay pot on its side under the shelf, and a trowel laid by it.
    cv.at(306, 192, -78, 1, [&] {
      shade(cv, polygon({{-10, -10}, {10, -10}, {7, 10}, {-7, 10}}), kOrangeryTheme.floor, {.bevel = 1});
      shade(cv, roundRect({-11.5, -12, 23, 4}, 1), lighten(kOrangeryTheme.floor, .08), {.bevel = .5});
    });
    metal(cv, svgPath("M326 200 L340 197 Q345 199 340 202 Z"), Color::hex(0x8a8a88), .6);
    tube(cv, segment(314, 201, 326, 200), Color::hex(0x7a4a2a), 2.2);
    fabric(cv, svgPath("M280 252 Q276 232 290 226 Q300 222 310 226 Q322 232 318 252 Z"), Color::hex(0xb09a6e), 1.2);
    cv.stroke(segment(286, 232, 312, 231), Color::hex(0x6a5a3a, .6), 1);
  });
}

// A hessian sack of potting soil slumped against the bench's leg, its neck rolled down on the dark earth.
void soilSack(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 2, 3, 4, .4, [&] {
    const Shape sack = svgPath("M" + std::to_string(r.x + r.w * .12) + " " + std::to_string(r.bottom()) + " Q" +
                               std::to_string(r.x - r.w * .06) + " " + std::to_string(r.y + r.h * .45) + " " +
                               std::to_string(r.x + r.w * .16) + " " + std::to_string(r.y + r.h * .16) + " L" +
                               std::to_string(r.right() - r.w * .1) + " " + std::to_string(r.y + r.h * .1) + " Q" +
                               std::to_string(r.right() + r.w * .06) + " " + std::to_string(r.y + r.h * .5) + " " +
                               std::to_string(r.right() - r.w * .06) + " " + std::to_string(r.bottom()) + " Z");
    fabric(cv, sack, Color::hex(0xb49a6a), 1.6);
    cv.clip(sack, [&] {
      for (double y = r.y + 4; y < r.bottom(); y += 3.2)
        cv.stroke(segment(r.x, y, r.right(), y + 1), Color::hex(0x6a5434, .18), .6);
    });
    shade(cv, ellipse(r.centerX() + r.w * .03, r.y + r.h * .14, r.w * .36, r.h * .09), Color::hex(0x4a3226),
          {.bevel = -.8});
    fabric(cv, roundRect({r.x + r.w * .12, r.y + r.h * .14, r.w * .78, r.h * .1}, 2), Color::hex(0xc4aa78), .8);
  });
}

void wall0(Canvas& cv) {
  shell(cv);
  gardenBeyond(cv, 0);
  sideBlind(cv, Side::Right, {.drop = 46, .stripe = Color::hex(0x6a8a7a), .scalloped = true});
  housePier(cv, 198, 388);
  roofBeam(cv);
  for (const auto& [x, dir] : {std::pair{198.0, -1.0}, std::pair{388.0, 1.0}}) kneeBrace(cv, x, dir);
  rolledBlind(cv, 44, 190, Color::hex(0x6a8a7a));
  vineUnderPlate(cv, 0, {28, 150, 430});
  onWall(cv, panelNear(), [&] {
    wallPanel(cv);
    wallButtonsAtStart(cv);
  });
  fitCentered(cv, lanternNear().near, lanternNear().onWall, [&] { lantern(cv, false); });
  pottedPalm(cv, 96, 300, 46);
  seedlings(cv, 404, 182, 20);
}

// A slatted garden seat on scrolled iron ends, near the viewer, a striped cushion laid along it; its feet on the
// bottom of r. Seen a little from above: the seat's slats run back into the shade of the back, each with its lit
// front edge and a dark gap behind it; the far legs stand set in behind the near ones; the seat throws its shadow
// forward on the tiles.
void gardenSeat(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "garden seat", r);
  const Color iron = Color::hex(0x2e3a34), slat = Color::hex(0xa8845a);
  const double seatFront = r.y + r.h * .56, seatBack = seatFront - 13, depth = 7;  // depth: the far legs' set-in
  // The shadow under the seat on the tiles, then each foot's contact.
  softShape(cv, polygon({{r.x + 8, r.bottom() - 8}, {r.right() - 2, r.bottom() - 8}, {r.right() + 10, r.bottom() + 4},
                         {r.x + 18, r.bottom() + 4}}),
            Color::hex(0x3a2a30, .42), 5);
  for (double x : {r.x + 6, r.right() - 6}) contactShadow(cv, x, r.bottom(), 9, 2.2);
  for (double x : {r.x + 6 + depth, r.right() - 6 - depth}) contactShadow(cv, x, r.bottom() - depth, 6, 1.6);
  // The far ends: the back legs, set in and darker, in the seat's shade.
  for (double side : {0.0, 1.0}) {
    const double x = side ? r.right() - 6 - depth : r.x + 6 + depth;
    tube(cv, segment(x, seatBack, x, r.bottom() - depth), darken(iron, .25), 2);
  }
  castShadow(cv, 3, 4, 4, .45, [&] {
    // The back: three slats between the ends, in the light from above, darkening towards the seat.
    for (int k = 0; k < 3; k++) {
      const Rect b{r.x + 8, r.y + k * 8.5, r.w - 16, 6};
      wood(cv, roundRect(b, 1.5), b, darken(slat, .06 * k), Grain::Across, 1);
      cv.fill(roundRect({b.x + 1, b.y + .4, b.w - 2, 1.2}, .6), lighten(slat, .3).alpha(.6));
    }
    // The seat's plane: five slats from the back to the front, wider and lighter towards us, a dark gap between.
    const Shape plane = polygon({{r.x + 8, seatBack}, {r.right() - 8, seatBack}, {r.right() - 2, seatFront},
                                 {r.x + 2, seatFront}});
    cv.fill(plane, Color::hex(0x2a1e1a));
    for (int k = 0; k < 5; k++) {
      const double t0 = k / 5.0, t1 = (k + .78) / 5.0;
      const double y0 = seatBack + (seatFront - seatBack) * t0, y1 = seatBack + (seatFront - seatBack) * t1;
      const double i0 = 6 * (1 - t0), i1 = 6 * (1 - t1);
      const Color c = mix(darken(slat, .22), lighten(slat, .16), t1);
      wood(cv, polygon({{r.x + 2 + i0, y0}, {r.right() - 2 - i0, y0}, {r.right() - 2 - i1, y1}, {r.x + 2 + i1, y1}}),
           {r.x, y0, r.w, y1 - y0}, c, Grain::Across, .4);
      cv.stroke(segment(r.x + 3 + i1, y1 - .3, r.right() - 3 - i1, y1 - .3), lighten(slat, .35).alpha(.7), .6);
    }
    // The front rail under the seat's edge, its face turned down out of the light.
    const Rect rail{r.x + 2, seatFront, r.w - 4, 5};
    wood(cv, roundRect(rail, 1.2), rail, darken(slat, .22), Grain::Across, .8);
    cv.fill(roundRect({rail.x + 1, rail.y, rail.w - 2, 1}, .5), lighten(slat, .3).alpha(.7));
    // The near ends: a leg down to the tiles, a scrolled arm and a brace to the back leg.
    for (double side : {0.0, 1.0}) {
      const double x = side ? r.right() - 6 : r.x + 6, s = side ? -1 : 1;
      tube(cv, segment(x, r.y - 2, x, r.bottom()), iron, 2.6);
      tube(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(seatFront - 16) + " q" + std::to_string(-s * 8) +
                       " 2 " + std::to_string(-s * 6) + " 10 q" + std::to_string(s * 2) + " 5 " + std::to_string(s * 6) +
                       " 2"),
           iron, 1.6);
      tube(cv, segment(x, seatFront + 8, x + s * depth, r.bottom() - depth - 4), iron, 1.4);
      tube(cv, segment(x, r.bottom() - 14, x + s * 9, r.bottom()), iron, 2);
      // The iron's lit edge on its upper left.
      cv.stroke(segment(x - .8, r.y, x - .8, r.bottom() - 2), lighten(iron, .5).alpha(.5), .5);
    }
  });
  // The seat's shade under its front rail on the legs' brace, and the back's shade on the far slats.
  softShape(cv, roundRect({r.x + 8, seatBack, r.w - 16, 4}, 2), Color::hex(0x2a1e1a, .35), 2);
  // A cushion in ticking laid along the seat's left end, its top catching the light, sagging a little in the middle.
  const double cy = seatFront - 5, cr = r.x + r.w * .6;  // the cushion covers the seat as far as cr
  const Shape cushion = svgPath("M" + std::to_string(r.x + 14) + " " + std::to_string(cy + 2) + " Q" +
                                std::to_string((r.x + 14 + cr) / 2) + " " + std::to_string(cy + 5) + " " +
                                std::to_string(cr) + " " + std::to_string(cy + 2) + " L" +
                                std::to_string(cr - 2) + " " + std::to_string(cy - 7) + " Q" +
                                std::to_string((r.x + 14 + cr) / 2) + " " + std::to_string(cy - 4) + " " +
                                std::to_string(r.x + 16) + " " + std::to_string(cy - 7) + " Z");
  softShape(cv, roundRect({r.x + 14, cy + 1, cr - r.x - 14, 5}, 2), Color::hex(0x3a2a30, .45), 2.5);
  castShadow(cv, 1, 2, 2, .35, [&] {
    shade(cv, cushion, Color::hex(0xe8dcc0), {.bevel = 1.6}, [&] {
      for (double x = r.x + 16; x < cr; x += 6)
        cv.fill(roundRect({x, cy - 8, 2.4, 14}), Color::hex(0x5a7a8a, .45));
      cv.fill(roundRect({r.x + 14, cy - 8, cr - r.x - 14, 4}), kCream.alpha(.25));
    });
  });
}

void wall1(Canvas& cv) {
  shell(cv);
  gardenBeyond(cv, 1);
  sideBlind(cv, Side::Left, {.drop = 28, .stripe = Color::hex(0x8a6a4a), .tilt = 14, .pitch = 8});
  roofBeam(cv);
  vineUnderPlate(cv, 1, {36, 236, 330, 452});
  orangeTree(cv, {64, 72, 134, 214});
  pottingBench(cv, {246, 178, 182, 62});
  trellisArch(cv, 256, 420, 178, 94);
  snakePlant(cv, {276, 120, 36, 58}, Color::hex(0x4a6a8a));
  bonsai(cv, {330, 146, 52, 32});
  claypot(cv, 396, 178, 16);
  // The climber roots in the bench's pot on the right and is tied along the arch down its left post.
  climbingVine(cv, {{414, 182}, {420, 142}, {414, 108}, {380, 96}, {338, 94}, {296, 98}, {262, 112}, {256, 150}},
               Color::hex(0x6a9a4a), 1802);
  gardenSeat(cv, {300, 226, 110, 66});
}

// A gardener's trug of split willow on the floor near the viewer, a trowel and a bunch of cut stems in it. Seen from
// above: its oval mouth shows the far inner side in shade and the near rim lit; the body is woven, the split
// willow passing over and under the ribs; its belly sits on the tiles in its own dark contact and shadow.
void trug(Canvas& cv, Rect r) {
  const Color willow = Color::hex(0x9a6e3e);
  const double cx = r.centerX(), rimY = r.y + r.h * .38, rimRy = r.h * .2, base = r.bottom() - 2;
  softShape(cv, ellipse(cx + 8, base, r.w * .6, 6), Color::hex(0x3a2a30, .55), 5);
  contactShadow(cv, cx, base, r.w * .4, 3);
  const Shape body = svgPath("M" + std::to_string(r.x) + " " + std::to_string(rimY) + " Q" + std::to_string(r.x + 4) +
                             " " + std::to_string(base) + " " + std::to_string(cx) + " " + std::to_string(base) + " Q" +
                             std::to_string(r.right() - 4) + " " + std::to_string(base) + " " +
                             std::to_string(r.right()) + " " + std::to_string(rimY) + " Z");
  const Shape mouth = ellipse(cx, rimY, r.w / 2, rimRy);
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, body, willow, {.bevel = 1});
    // The weave: rows of short split-willow strokes, each row offset from the last, shaded round the belly.
    cv.clip(body, [&] {
      for (int row = 0; row < 7; row++) {
        const double y = rimY + 2 + row * 3;
        for (double x = r.x + (row % 2) * 3.5; x < r.right(); x += 7) {
          cv.fill(ellipse(x + 1.75, y, 3, 1.3), lighten(willow, .08).alpha(.7));
          cv.fill(ellipse(x + 1.75, y + .7, 3, .6), darken(willow, .25).alpha(.5));
          cv.stroke(segment(x + 4, y - 1.4, x + 4, y + 1.4), darken(willow, .4).alpha(.6), .6);
        }
      }
      cv.fill(roundRect({r.x, rimY, r.w, base - rimY}),
              Paint::linear({r.x, 0}, {r.right(), 0}, {{0, kCream.alpha(.12)}, {.4, kCream.alpha(0)}, {1, kPlum.alpha(.35)}}));
      cv.fill(roundRect({r.x, rimY, r.w, base - rimY}), Paint::vertical({r.x, rimY, r.w, base - rimY},
                                                                        {{.5, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
    });
    // The inside: the far wall's weave in shade, the floor of the basket darker still.
    shade(cv, mouth, darken(willow, .42), {.bevel = -.8}, [&] {
      for (double x = r.x + 2; x < r.right(); x += 5)
        cv.stroke(segment(x, rimY - rimRy, x + 1, rimY), darken(willow, .6).alpha(.5), .6);
    });
    innerShadow(cv, mouth, 2, 3, .6);
    // The rim: a bound band of willow round the mouth, lit along its near edge.
    cv.stroke(mouth, darken(willow, .1), 2.4);
    cv.stroke(svgPath("M" + std::to_string(r.x + 3) + " " + std::to_string(rimY + 2) + " Q" + std::to_string(cx) + " " +
                      std::to_string(rimY + rimRy * 2.2) + " " + std::to_string(r.right() - 3) + " " +
                      std::to_string(rimY + 2)),
              lighten(willow, .35).alpha(.8), .9);
  });
  // What is in it: cut stems and the trowel's handle, rising out of the mouth.
  // A bunch of cut stems laid in from the left, fanning out to their leaves at different lengths.
  Rng rng(hashName("room18 trug stems"));
  for (int k = 0; k < 5; k++) {
    const Point base{r.x + r.w * .3, rimY + 1};
    const double a = (-150 + k * 16 + rng.uniform(-5, 5)) * M_PI / 180, len = r.h * rng.uniform(.7, 1.1);
    const Point tip{base.x + std::cos(a) * len * 1.3, base.y + std::sin(a) * len};
    tube(cv, segment(base.x + 6, base.y, tip.x, tip.y), Color::hex(0x5a7a3a), .9);
    for (double t : {.55, 1.0})
      cv.at(base.x + (tip.x - base.x) * t, base.y + (tip.y - base.y) * t, a * 180 / M_PI + 90 + (t < 1 ? 40 : 0), 1,
            [&] { veinedLeaf(cv, t < 1 ? 6 : 8.5, t < 1 ? 3 : 4, mix(palette::kLeaf, darken(palette::kLeaf, .3), rng.uniform())); });
  }
  tube(cv, segment(cx + 12, rimY + 1, cx + 20, rimY - 12), Color::hex(0x7a4a2a), 2.2);
  // The handle: a bent hoop of willow over the mouth, its shadow inside.
  castShadow(cv, 1.5, 2.5, 2, .4, [&] {
    tube(cv, svgPath("M" + std::to_string(r.x + r.w * .18) + " " + std::to_string(rimY) + " Q" + std::to_string(cx) +
                     " " + std::to_string(r.y - r.h * .9) + " " + std::to_string(r.right() - r.w * .18) + " " +
                     std::to_string(rimY)),
         Color::hex(0x9a7446), 2.4);
  });
}

// A wire basket of moss hung by three chains from a roof bar, trailing strands of ivy.
void hangingBasket(Canvas& cv, double cx, double rim) {
  Rng rng(hashName("room18 basket"));
  castShadow(cv, 3, 5, 4, .35, [&] {
    for (double dx : {-16.0, 0.0, 16.0}) tube(cv, segment(cx, 64, cx + dx, rim), kGardenIron, .8);
    const Shape bowl = svgPath("M" + std::to_string(cx - 18) + " " + std::to_string(rim) + " Q" + std::to_string(cx) +
                               " " + std::to_string(rim + 30) + " " + std::to_string(cx + 18) + " " + std::to_string(rim) +
                               " Z");
    shade(cv, bowl, Color::hex(0x6a7a3e), {.bevel = 1});
    cv.clip(bowl, [&] {
      for (double x = cx - 16; x < cx + 18; x += 6) cv.stroke(segment(x, rim, cx + (x - cx) * .4, rim + 16), kGardenIron.alpha(.6), .7);
      cv.stroke(segment(cx - 18, rim + 7, cx + 18, rim + 7), kGardenIron.alpha(.6), .7);
    });
    tube(cv, segment(cx - 18, rim, cx + 18, rim), kGardenIron, 1.2);
    for (int k = 0; k < 5; k++) {
      const double x0 = cx - 14 + k * 7, len = rng.uniform(16, 30), sway = rng.uniform(-6, 6);
      tube(cv, svgPath("M" + std::to_string(x0) + " " + std::to_string(rim + 2) + " Q" + std::to_string(x0 + sway) + " " +
                       std::to_string(rim + len * .6) + " " + std::to_string(x0 + sway * .5) + " " +
                       std::to_string(rim + len)),
           Color::hex(0x4a6a30), .8);
      for (double t = .2; t <= 1; t += .2)
        cv.at(x0 + sway * t * (1.4 - t), rim + len * t, rng.uniform(-60, 60) + 180, 1,
              [&] { veinedLeaf(cv, 6, 4, mix(darken(kLeaf, .2), lighten(kLeaf, .1), rng.uniform())); });
    }
    for (int k = 0; k < 7; k++)
      cv.at(cx - 15 + k * 5, rim - 1, rng.uniform(-40, 40), 1, [&] { veinedLeaf(cv, 7, 4, kLeaf); });
  });
}

void wall2(Canvas& cv) {
  shell(cv);
  gardenBeyond(cv, 2);
  sideBlind(cv, Side::Right, {.drop = 62, .stripe = Color::hex(0x5a7a8a), .pitch = 17});
  roofBeam(cv);
  vineUnderPlate(cv, 2, {40, 104, 212, 456});
  plantStand(cv, {84, 150, 120, 90});
  gingerJar(cv, {206, 200, 40, 44}, Color::hex(0x3e6a9a));
  hangingBasket(cv, 150, 86);
  dresser(cv);
  onWall(cv, chestNear(), drawerChest);
  trug(cv, {110, 262, 80, 34});
}

// A pair of garden wellingtons stood by the door, in their own units (80 x 90) fitted to r: each a leg rising to a
// rolled top whose dark mouth shows, an instep running out to a rounded toe, a heel block and a ribbed sole under
// it; the rubber's shine down the leg's lit side. The far boot stands a little behind and in the near one's shade,
// and both stand in the shadow they throw forward on the tiles.
void wellies(Canvas& cv, Rect r, Color rubber) {
  const DrawnHere drawn(cv, "wellies", r);
  cv.fit(r, 80, 90, [&] {
    softShape(cv, polygon({{4, 84}, {70, 84}, {80, 96}, {10, 96}}), Color::hex(0x3a2a30, .45), 4);
    auto boot = [&](Color c) {
      const Shape leg = svgPath("M4 6 L28 6 L29 50 Q31 58 40 61 Q55 64 58 73 L58 80 L3 80 Q1 50 4 6Z");
      shade(cv, leg, c, {.bevel = 1.4, .gloss = .6});
      cv.clip(leg, [&] {
        // Round in the leg: light down its left, shade down its right; the instep's top lit where it turns.
        cv.fill(roundRect({0, 0, 60, 82}), Paint::linear({2, 0}, {30, 0},
                                                         {{0, kPlum.alpha(.1)}, {.22, kHighlight.alpha(.3)},
                                                          {.45, kHighlight.alpha(0)}, {1, kPlum.alpha(.4)}}));
        cv.stroke(svgPath("M31 58 Q40 63 54 67"), kHighlight.alpha(.5), 1.6);
        cv.fill(roundRect({28, 60, 32, 20}), Paint::vertical({28, 60, 32, 20}, {{0, kCream.alpha(.12)}, {1, kPlum.alpha(.25)}}));
        // An ankle crease and the rib where the leg meets the foot.
        cv.stroke(svgPath("M5 58 Q16 61 28 57"), darken(c, .35).alpha(.6), .9);
      });
      // The sole: a ribbed band under the foot, a deeper heel block at the back standing on the tiles.
      shade(cv, svgPath("M2 79 L58 79 Q60 81 58 84 L2 84 Z"), darken(c, .42), {.bevel = .5});
      for (double x = 20; x < 56; x += 4) cv.stroke(segment(x, 81, x, 84), darken(c, .65), .6);
      shade(cv, roundRect({1, 76, 15, 10}, 1.5), darken(c, .5), {.bevel = .6});
      cv.stroke(segment(2, 76.8, 15, 76.8), lighten(c, .2).alpha(.6), .6);
      // The rolled top: a thick cuff, lit on its upper edge, and the mouth of the boot dark inside it.
      shade(cv, roundRect({2, 2, 28, 9}, 4), lighten(c, .06), {.bevel = 1, .gloss = .5});
      cv.fill(ellipse(16, 4, 11, 2.6), darken(c, .75));
      cv.stroke(segment(6, 8.5, 27, 8.5), darken(c, .4).alpha(.6), .8);
      // The shine: a long soft streak down the leg and a glint on the toe.
      cv.stroke(segment(9, 14, 8, 54), kHighlight.alpha(.55), 2);
      cv.fill(ellipse(49, 66.5, 4, 1.6), kHighlight.alpha(.7));
    };
    // The far boot, set back and to the right, in shade.
    cv.at(20, -2, 0, .95, [&] { boot(darken(rubber, .2)); });
    castShadow(cv, 3, 1, 3, .4, [&] { cv.at(0, 4, 0, 1, [&] { boot(rubber); }); });
  });
}

void wall3(Canvas& cv) {
  shell(cv);
  gardenBeyond(cv, 3);
  sideBlind(cv, Side::Left, {.drop = 40, .stripe = Color::hex(0xa86a4a), .tilt = -8, .scalloped = true, .pitch = 10});
  doorBay(cv, 72, 222, doorNear().onWall);
  roofBeam(cv);
  kneeBrace(cv, 222, 1);
  rolledBlind(cv, 240, 436, Color::hex(0xa86a4a));
  vineUnderPlate(cv, 3, {262, 342, 458});
  apronOnPeg(cv, 120, 92);
  onWall(cv, doorNear(), gardenDoor);
  doorCasing(cv, doorNear().onWall);
  onWall(cv, cabinetNear(), cabinet);
  pottingBench(cv, {262, 180, 140, 60});
  seedlings(cv, 290, 180, 16);
  for (int k = 0; k < 3; k++) claypot(cv, 340, 180 - k * 4.0, 15);  // a stack of pots
  softShape(cv, polygon({{388, 244}, {424, 244}, {418, 262}, {376, 262}}), Color::hex(0x3a2a30, .35), 5);  // the sack's
  soilSack(cv, {384, 204, 40, 44});
  // The sun from the roof throws the boots' shadow forward on the tiles.
  softShape(cv, polygon({{70, 286}, {116, 286}, {104, 306}, {56, 306}}), Color::hex(0x3a2a30, .3), 6);
  wellies(cv, {66, 232, 50, 56}, Color::hex(0x5e8656));  // a mid green, so the boots keep their form in the corner's shade
  ragRug(cv, 128, 232, .06, .42, {Color::hex(0x7a9a6a), Color::hex(0xd8c8a0), Color::hex(0xc47a4e)});
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the afternoon sun through the glass, on the panes each wall shows clear of its furniture.
constexpr Point kSun[4] = {{120, 122}, {228, 120}, {176, 122}, {340, 120}};

}  // namespace

void wallScene(Canvas& cv, int wall) {
  kWallPainters[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kOrangeryTheme.ambient);
  keyLight(cv, {KeySource::Window, kSun[wall], .75});
  const std::vector<LightPool> pools[] = {
      {{180, 170, 40, 36, .2}, {290, 130, 80, 60, .18}, {330, 232, 50, 24, .18}},
      {{150, 200, 70, 60, .15}, {336, 200, 70, 40, .15}},
      {{388, 240, 50, 50, .2}, {140, 180, 70, 70, .12}},
      {{172, 150, 44, 80, .18}, {122, 204, 30, 40, .2}, {92, 258, 34, 30, .14}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The glass roof over us is the room's top: it dims towards the top bar and down the side panes' heads, so the
  // lit garden and the sun on the tiles carry the wall.
  cv.fill(roundRect({-4, -4, 488, 112}),
          Paint::vertical({0, -4, 480, 112}, {{0, kPlum.alpha(.62)}, {.45, kPlum.alpha(.42)}, {1, kPlum.alpha(0)}}));
  for (double side : {0.0, 1.0}) {
    const double x = side ? 446 : -4;
    cv.fill(roundRect({x, 40, 38, 210}),
            Paint::linear({side ? 446.0 : 34.0, 0}, {side ? 484.0 : -4.0, 0}, {{0, kPlum.alpha(.05)}, {1, kPlum.alpha(.3)}}));
  }
  // Shafts of the afternoon sun slanting down through the roof glass to the tiles.
  for (int k = 0; k < 3; k++) {
    const double x0 = kSun[wall].x - 70 + k * 58;
    haze(cv, polygon({{x0, 62}, {x0 + 26, 62}, {x0 - 22 + k * 4, 250}, {x0 - 64 + k * 4, 250}}),
         Paint::vertical({0, 62, 1, 188}, {{0, Color::hex(0xfff0c8, .24)}, {1, Color::hex(0xfff0c8, .06)}}), 10);
  }
  // The dwarf wall darkens down to the tiles and the tiles towards the room's edges, so the sun leads the eye. The
  // dwarf wall's shade runs on over the first row of tiles and fades there, so what stands across the wall's foot
  // (near to, the drawer chest's front) darkens evenly, with no step where the wall meets the floor.
  cv.fill(roundRect({0, kSillY, 480, 270 - kSillY}),
          Paint::vertical({0, kSillY, 480, 270 - kSillY},
                          {{0, kPlum.alpha(0)}, {(240 - kSillY) / (270 - kSillY), kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  // The tiles' shade starts where the dwarf wall's ends, so no darker band crosses what stands on that line (near
  // to, the drawer chest's front).
  // It comes in over the first 30 units of tiles as the dwarf wall's shade goes, so no edge crosses what stands on
  // the wall's foot.
  auto tileShade = [&](double strength) {
    return Paint::radial({kSun[wall].x + 40, 270}, 300,
                         {{0, kPlum.alpha(0)}, {.4, kPlum.alpha(0)}, {1, kPlum.alpha(.4 * strength)}});
  };
  constexpr int kRamp = 15;
  for (int k = 0; k < kRamp; k++)
    cv.fill(roundRect({-40, 240 + k * 2.0, 560, 2}), tileShade((k + 1.0) / (kRamp + 1)));
  cv.fill(roundRect({-40, 240 + kRamp * 2.0, 560, 120}), tileShade(1));
  // The sun through the glazing lies on the tiles in warm stripes, barred by the glazing's shadows. They fall left
  // of the sun, except on wall 3, where all left of it is the door bay's timber: there they lie under the sun.
  const double x = kSun[wall].x + (wall == 3 ? 84 : 0);
  for (int k = 0; k < 4; k++) {
    const double x0 = x - 150 + k * 44;
    lightPatch(cv, polygon({{x0, 246}, {x0 + 30, 246}, {x0 + 4, 316}, {x0 - 38, 316}}), Color::hex(0xfff0c8), .55, 4);
  }
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .42};

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "cabinet", "door", "drawer", "wall panel", "lantern"};
constexpr const char* kItemNames[kItemEnd - 1] = {"bottle", "phone", "green star", "orange star", "yellow star"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room18
}  // namespace art
