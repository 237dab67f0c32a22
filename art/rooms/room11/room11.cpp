// Room 11, the instrument maker's laboratory. Solution: the hammer from the cabinet (wall 0) breaks the balloon
// picture (wall 1) on a battery; the brush from the bench (wall 2) cleans the window over it, which then shows the
// drawer's three symbols, cog, bolt, flask. The drawer (wall 2) gives a card for the door's slot (wall 1); the
// battery wakes the computing machine (wall 3), whose eye looks left, right, up and down: the door's arrow order.
#include "rooms/room11/room11.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/cellar.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/study.h"

namespace art {

std::vector<Picture> room11Pictures() {
  return roomPictures({room11::wallPictures, room11::closeUpPictures, room11::itemPictures});
}

namespace room11 {

using namespace level11;
using namespace palette;

namespace {

const Theme& t = kLabTheme;
const FloorStyle kFloor{QuietFloor::Terracotta, hashName("room11")};
constexpr Rect kTubingPeg{362, 88, 22, 38};  // wall 2, beside the window
constexpr Color kTileDark = Color::hex(0x2f6058);
constexpr Color kCopper = Color::hex(0xc47a46);
constexpr Color kEnamel = Color::hex(0xe8dcc0);
constexpr Color kDoorGreen = Color::hex(0x5a7a70);

// The face of a wall in wall units: ochre plaster over a dado of glazed tiles in brick bond under a row of dark
// border tiles, a copper gas pipe along the plaster.
void labWall(Canvas& cv, Rect area) {
  const double plasterEnd = 148, dadoTop = 154, skirt = 231, floor = 240;
  plaster(cv, {area.x, area.y, area.w, plasterEnd - area.y + 2}, t.wall);
  cv.fill(roundRect({area.x, area.y, area.w, plasterEnd - area.y}),
          Paint::vertical({area.x, area.y, area.w, plasterEnd - area.y},
                          {{0, kPlum.alpha(.34)}, {.3, kPlum.alpha(.08)}, {.55, kPlum.alpha(0)}, {1, kCream.alpha(.06)}}));
  // The plaster's own life: old patches and a faint tide of damp, each soft and no two alike.
  {
    Rng mottle(1109);
    for (double x = area.x + mottle.uniform(10, 40); x < area.right(); x += mottle.uniform(50, 110)) {
      const double y = mottle.uniform(70, 130), rx = mottle.uniform(14, 34), ry = mottle.uniform(8, 18);
      const bool dark = mottle.uniform(0, 1) < .6;
      softShape(cv, ellipse(x, y, rx, ry), dark ? darken(t.wall, .3).alpha(.12) : kCream.alpha(.12), ry * .8);
    }
    cv.fill(roundRect({area.x, plasterEnd - 16, area.w, 16}),
            Paint::vertical({area.x, plasterEnd - 16, area.w, 16}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.12)}}));
  }
  cv.fill(roundRect({area.x, dadoTop, area.w, skirt - dadoTop}), darken(t.motif, .35));
  Rng rng(1107);
  constexpr double tw = 14, th = 7;
  int row = 0;
  for (double y = dadoTop; y < skirt - .5; y += th, ++row) {
    const double shift = (row % 2) * tw / 2;
    for (double x = area.x - shift; x < area.right(); x += tw) {
      const Color c = mix(t.motif, lighten(t.motif, .18), rng.uniform(0, 1));
      const Rect tile{x + .5, y + .5, tw - 1, th - 1};
      cv.fill(roundRect(tile, .8), c);
      cv.fill(roundRect({tile.x + .6, tile.y + .5, tile.w - 1.2, 1.1}, .5), kHighlight.alpha(.22));
      cv.fill(roundRect({tile.x + .5, tile.bottom() - 1, tile.w - 1, 1}, .5), kPlum.alpha(.18));
    }
  }
  // The border: a row of dark bullnose tiles, then the plaster's edge.
  const Rect border{area.x, plasterEnd, area.w, dadoTop - plasterEnd};
  shade(cv, roundRect(border), kTileDark, {.bevel = .6, .gloss = .5});
  for (double x = area.x; x < area.right(); x += 14) cv.stroke(segment(x, border.y, x, border.bottom()), kPlum.alpha(.3), .5);
  // The skirting: taller dark tiles down to the floor.
  const Rect skirting{area.x, skirt, area.w, floor - skirt};
  shade(cv, roundRect(skirting), darken(kTileDark, .15), {.bevel = .6, .gloss = .3});
  for (double x = area.x + 7; x < area.right(); x += 14)
    cv.stroke(segment(x, skirting.y, x, skirting.bottom()), kPlum.alpha(.3), .5);
  // The gas pipe, on brackets, a little below the cornice.
  castShadow(cv, 0, 2, 1.5, .4, [&] {
    tube(cv, segment(area.x - 2, 80, area.right() + 2, 80), kCopper, 3.2);
    for (double x = area.x + 40; x < area.right(); x += 96) metal(cv, roundRect({x - 2, 77, 4, 6}, 1), kIron, .5);
  });
  // The cornice under the ceiling: a deep plaster moulding in two steps over a bead, throwing a soft shade down the
  // wall.
  softShape(cv, roundRect({area.x, area.y + 10, area.w, 6}), kPlum.alpha(.3), 3.5);
  shade(cv, roundRect({area.x, area.y, area.w, 7}), lighten(t.panel, .02), {.bevel = .8});
  shade(cv, roundRect({area.x, area.y + 6.5, area.w, 4.5}), darken(t.panel, .1), {.bevel = .7});
  cv.fill(roundRect({area.x, area.y + 10.6, area.w, 1.4}), darken(t.panel, .25));
  cv.stroke(segment(area.x, area.y + 2.6, area.right(), area.y + 2.6), kPlum.alpha(.22), .6);
}

// The laboratory every wall shares: a dark boarded ceiling, the terracotta floor, the back wall and both sides.
void labShell(Canvas& cv) {
  cv.fill(roundRect(kScreen), darken(t.timber, .45));
  cv.fill(roundRect({0, 0, 480, 44}), Paint::vertical({0, 0, 480, 44}, {{0, darken(t.timber, .6)}, {1, darken(t.timber, .3)}}));
  for (double x = -40; x < 520; x += 30) cv.stroke(segment(240 + (x - 240) * 2.2, 0, x, 44), darken(t.timber, .7), .7);
  layFloor(cv, t, kFloor, 30, 450);
  backAndSideWalls(cv, [&](Rect area) { labWall(cv, area); });
  roomDepth(cv, .8);
}

void gasLamp(Canvas& cv, Rect r);
void benchLamp(Canvas& cv, Rect r);
void globeStand(Canvas& cv, Rect r);
void specimenShelf(Canvas& cv, Rect r);
void gasCylinder(Canvas& cv, Rect r);
void toolBoard(Canvas& cv, Rect r);
void instrumentShelf(Canvas& cv, Rect r);
void surveyorsLevel(Canvas& cv, Rect r);
void conduit(Canvas& cv, Rect r);
void lensDrawing(Canvas& cv, Rect r);
void pressedLeaf(Canvas& cv, Rect r);
void tubingPeg(Canvas& cv, Rect r);
void fireBucket(Canvas& cv, Rect r);

// ---- wall 0 ----

// A long laboratory table on iron legs, its top of dark slate: a retort on its stand, two flasks of different
// sizes, a burner whose tubing runs back to the wall's gas cock, a microscope; on the shelf under it a wicker
// demijohn, a tin and a wooden box of straw.
void labTable(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "laboratory table", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 200, 80, [&] {
    castShadow(cv, 3, 3, 3, .4, [&] {
      for (double x : {10.0, 186.0}) metal(cv, roundRect({x, 20, 5, 60}, 1), kIron, .6);
      metal(cv, roundRect({12, 62, 176, 3}, 1), kIron, .4);
      wood(cv, roundRect({13, 58, 174, 4}, 1), {13, 58, 174, 4}, darken(t.timber, .12), Grain::Across, .5);
      wood(cv, roundRect({2, 22, 196, 6}, 1), {2, 22, 196, 6}, t.timber, Grain::Across, .8);
      shade(cv, roundRect({0, 16, 200, 7}, 1.5), Color::hex(0x4a4a52), {.bevel = .8, .gloss = .4});
    });
    castShadow(cv, 1.5, 1.5, 1.5, .4, [&] {
      // The retort stand: a rod, a ring, the glass bulb with its long neck.
      metal(cv, roundRect({28, 13, 16, 3}, 1), kIron, .4);
      tube(cv, segment(32, 14, 32, -30), kIron, 1.4);
      tube(cv, segment(32, -12, 50, -12), kIron, 1);
      glass(cv, ellipse(50, -4, 11, 10), Color::hex(0xb8d8c8));
      glass(cv, polygon({{56, -10}, {86, -26}, {88, -23}, {59, -6}}), Color::hex(0xb8d8c8));
      // A round flask with amber liquid and a tall narrow one, empty.
      glass(cv, ellipse(118, 4, 10, 10) + roundRect({115, -14, 6, 12}, 1), Color::hex(0xd8b070),
            [&] { cv.fill(roundRect({100, 4, 40, 12}), Color::hex(0xc88a30, .7)); });
      glass(cv, polygon({{138, 15}, {150, 15}, {146, -6}, {146, -18}, {142, -18}, {142, -6}}), Color::hex(0xc8d8e0));
      // A burner, unlit, its red rubber tubing rising in a slack loop to the cock on the plaster behind.
      metal(cv, ellipse(157, 14.6, 5.5, 1.6), kIron, .4);
      metal(cv, roundRect({155.4, 1, 3.2, 13.5}, .8), darken(kBrass, .1), .5);
      metal(cv, roundRect({154.8, 8, 4.4, 2.2}, .6), kBrass, .3);
      tube(cv, svgPath("M159 11 C168 10 169 -4 162 -12 C158 -17 155 -20 156.2 -24.8"), t.cloth, 1.8);
      // A microscope at the far end: a black foot and arm, its brass barrel leaning over the stage.
      metal(cv, roundRect({166, 11, 20, 5}, 1.5), Color::hex(0x2a2630), .6);
      tube(cv, svgPath("M182 12 C184 2 182 -6 178 -12"), Color::hex(0x2a2630), 2.4);
      metal(cv, roundRect({168, 2, 14, 2.5}, .8), Color::hex(0x2a2630), .4);
      metal(cv, polygon({{170, -24}, {176, -26}, {179, -6}, {173, -4}}), darken(kBrass, .2), .8);
      metal(cv, roundRect({169, -29, 7, 4}, 1), Color::hex(0x2a2630), .4);
      // Under the table: a demijohn in its wicker, a squat tin and an open box with straw showing.
      fabric(cv, ellipse(44, 46, 17, 12.5) + roundRect({39, 31, 10, 6}, 2), Color::hex(0xb8965a), .8);
      cv.clip(ellipse(44, 46, 17, 12.5), [&] {
        for (double x = 26; x < 64; x += 4.5) cv.stroke(segment(x, 33, x + 5, 59), Color::hex(0x7a5a34, .55), .5);
      });
      glass(cv, roundRect({40.5, 26, 7, 6}, 1.5), Color::hex(0x6a9a7a));
      wood(cv, roundRect({41, 23.5, 6, 3.5}, 1), {41, 23.5, 6, 3.5}, lighten(t.timber, .25), Grain::Across, .3);
      metal(cv, roundRect({82, 44, 16, 14}, 1.5), Color::hex(0x8a9088), .6);
      metal(cv, roundRect({81, 42.5, 18, 3}, 1), Color::hex(0x9aa098), .4);
      cv.fill(svgPath("M122 40 Q130 35 138 40 Q146 34 156 40 L156 44 L122 44Z"), Color::hex(0xd8b868));
      wood(cv, roundRect({120, 42, 38, 16}, 1), {120, 42, 38, 16}, lighten(t.timber, .2), Grain::Across, .7);
      cv.stroke(segment(121, 50, 157, 50), darken(t.timber, .15), .6);
    });
  });
}

// A short copper drop from the gas pipe to a brass cock over the table, its nozzle pointing down.
void gasCock(Canvas& cv, double x, double y) {
  castShadow(cv, 1.5, 1.5, 1.5, .4, [&] {
    tube(cv, segment(x, 80, x, y), kCopper, 2.4);
    metal(cv, roundRect({x - 3.2, y - 2, 6.4, 6}, 1.5), kBrass, .5);
    tube(cv, segment(x - 5.5, y - 2.5, x + 3, y - 4.5), kBrass, 1.2);
    tube(cv, segment(x, y + 3.5, x, y + 7.5), kBrass, 1.5);
  });
}

// A board `w` long and `h` thick, its top at `y`, on two iron brackets at `x1` and `x2` reaching `drop` below it,
// with its shadow on the plaster.
void bracketedBoard(Canvas& cv, double w, double y, double h, double x1, double x2, double drop, double iron) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    const double under = y + h - 1;
    for (double x : {x1, x2})
      tube(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(under) + " L" + std::to_string(x) + " " +
                       std::to_string(under + drop) + " L" + std::to_string(x + 4) + " " + std::to_string(under)),
           kIron, iron);
    wood(cv, roundRect({0, y, w, h}, 1), {0, y, w, h}, lighten(t.timber, .12), Grain::Across, h / 5 * .8);
  });
}

// A shelf on two iron brackets over the cabinet: a squat jar, a tall stoppered bottle, a mortar with its pestle and a
// roll of paper leaning at the end.
void jarShelf(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "jar shelf", r);
  cv.fit(r, 80, 28, [&] {
    bracketedBoard(cv, 80, 21, 4, 10, 66, 4, 1);
    castShadow(cv, 1.5, 1.5, 2, .45, [&] {
      shade(cv, roundRect({5, 10, 15, 11}, 3), Color::hex(0x8a5a3a), {.bevel = .6, .gloss = .4});
      shade(cv, roundRect({6, 8, 13, 3}, 1), Color::hex(0xd8c8a0), {.bevel = .4});
      glass(cv, roundRect({27, 4, 8, 17}, 2.5) + roundRect({29.5, 0, 3, 5}, 1), Color::hex(0x5a8a6a));
      wood(cv, roundRect({29, -2, 4, 3}, 1), {29, -2, 4, 3}, lighten(t.timber, .3), Grain::Across, .3);
      shade(cv, svgPath("M42 12 L58 12 Q57 21 50 21 Q43 21 42 12Z"), kEnamel, {.bevel = .7});
      wood(cv, roundRect({52, 2, 3, 12}, 1.5), {52, 2, 3, 12}, lighten(t.timber, .3), Grain::Along, .3);
      cv.at(70, 21, -14, 1, [&] { paper(cv, roundRect({-3, -18, 6, 18}, 2.5), Color::hex(0xe0d4b4)); });
    });
  });
}

// A leather apron hung by its neck strap from a brass hook, a polishing cloth over it.
void apronOnHook(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "apron on hook", r);
  cv.fit(r, 30, 66, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      metal(cv, roundRect({12.5, 0, 5, 4}, 1), kBrass, .4);
      cv.stroke(svgPath("M11 12 Q15 1 19 12"), Color::hex(0x5a3a26), 1.2);
      const Color leather = Color::hex(0x8a5a38);
      shade(cv, svgPath("M10 11 L20 11 L21 24 Q28 26 28 30 L27 64 Q15 67 3 64 L2 30 Q2 26 9 24Z"), leather, {.bevel = 1});
      shade(cv, roundRect({8, 38, 14, 9}, 1.5), darken(leather, .12), {.bevel = .5});
      for (double s : {-1.0, 1.0})
        tube(cv, svgPath("M" + std::to_string(15 + 13 * s) + " 30 q" + std::to_string(2 * s) + " 8 " +
                         std::to_string(1 * s) + " 16"),
             darken(leather, .2), .9);
      fabric(cv, svgPath("M17 22 L25 21 L24 38 Q21 40 18 37Z"), Color::hex(0xd8c8a0), .5);
    });
  });
}

// A wall clock with a plain dial and no numerals, its hands at rest.
void plainClock(Canvas& cv, Point c, double radius) {
  const DrawnHere drawn(cv, "plain clock", {c.x - radius, c.y - radius, 2 * radius, 2 * radius});
  castShadow(cv, 2, 2, 2, .4, [&] {
    wood(cv, ellipse(c.x, c.y, radius), {c.x - radius, c.y - radius, 2 * radius, 2 * radius}, t.timber, Grain::Across, 1.2);
    shade(cv, ellipse(c.x, c.y, radius * .8), kEnamel, {.bevel = -.8});
  });
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159265 / 6;
    cv.fill(ellipse(c.x + radius * .68 * std::sin(a), c.y - radius * .68 * std::cos(a), radius * .04), kIron);
  }
  tube(cv, segment(c.x, c.y, c.x + radius * .3, c.y - radius * .42), kIron, radius * .07);
  tube(cv, segment(c.x, c.y, c.x - radius * .55, c.y + radius * .1), kIron, radius * .05);
}

// A crate of straw-packed bottles near the viewer on the floor.
void crate(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "packing crate", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 4);
  cv.fit(r, 90, 50, [&] {
    castShadow(cv, 3, 3, 3, .45, [&] {
      for (double x : {30.0, 52.0}) glass(cv, roundRect({x, -6, 9, 22}, 3), Color::hex(0x8ab090));
      cv.fill(svgPath("M4 12 Q20 2 40 10 Q60 0 86 12 L86 18 L4 18Z"), Color::hex(0xd8b868));
      wood(cv, roundRect({0, 14, 90, 36}, 1), {0, 14, 90, 36}, lighten(t.timber, .25), Grain::Across, 1);
      for (double y : {26.0, 38.0}) cv.stroke(segment(1, y, 89, y), darken(t.timber, .2), .8);
      for (double x : {3.0, 84.0}) wood(cv, roundRect({x, 14, 4, 36}), {x, 14, 4, 36}, t.timber, Grain::Along, .6);
    });
  });
}

void wall0(Canvas& cv) {
  rug(cv, t, 150, 330, .3, .72, Color::hex(0x6a3a34), t.accent, false);
  instrumentCabinet(cv, kCabinetPainted);
  jarShelf(cv, {54, 80, 76, 27});
  gasCock(cv, 334, 127);
  labTable(cv, {170, 160, 210, 84});
  plainClock(cv, {274, 114}, 17);
  gasLamp(cv, {362, 84, 24, 40});
  toolBoard(cv, {142, 78, 88, 44});
  apronOnHook(cv, {398, 78, 32, 70});
  crate(cv, {298, 248, 84, 46});
}

// ---- wall 1 ----

// A bentwood coat stand with a lab coat hung on it.
void coatStand(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "coat stand", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 2.5);
  cv.fit(r, 40, 160, [&] {
    castShadow(cv, 3, 2, 3, .4, [&] {
      wood(cv, roundRect({18, 6, 4, 150}, 2), {18, 6, 4, 150}, t.timber, Grain::Along, .8);
      for (double s : {-1.0, 1.0}) tube(cv, segment(20, 150, 20 + 16 * s, 160), t.timber, 2.5);
      for (double s : {-1.0, 1.0}) tube(cv, svgPath("M20 14 q" + std::to_string(8 * s) + " -2 " + std::to_string(12 * s) + " -8"), t.timber, 2);
      // The lab coat hung by its collar: shoulders, two sleeves hanging and the open front.
      const Color coat = lighten(kEnamel, .05);
      shade(cv, svgPath("M10 14 Q20 8 30 14 L34 24 L36 96 L26 98 L22 40 L18 98 L4 96 L6 24Z"), coat, {.bevel = 1});
      for (double s : {-1.0, 1.0})
        shade(cv, svgPath("M" + std::to_string(20 + 12 * s) + " 20 Q" + std::to_string(20 + 17 * s) + " 50 " +
                          std::to_string(20 + 15 * s) + " 78 L" + std::to_string(20 + 10 * s) + " 78 Q" +
                          std::to_string(20 + 11 * s) + " 50 " + std::to_string(20 + 8 * s) + " 26Z"),
              darken(coat, .08), {.bevel = .8});
      shade(cv, polygon({{14, 13}, {20, 24}, {26, 13}, {20, 10}}), darken(coat, .15), {.bevel = .5});
      for (double y : {34.0, 48.0, 62.0}) cv.fill(ellipse(21.5, y, 1.2), darken(kEnamel, .4));
      cv.stroke(segment(20, 14, 20, 58), darken(kEnamel, .25), .8);
    });
  });
}

// A long low rack of oak on three legs under the picture, open at the front: ledgers and an oil can on its top, two
// rolled charts and a stoneware jar on the shelf, a folded tarpaulin and a tool roll on the rail below.
void longRack(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "long rack", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 3);
  cv.fit(r, 200, 48, [&] {
    castShadow(cv, 3, 3, 3, .42, [&] {
      for (double x : {2.0, 97.0, 192.0}) wood(cv, roundRect({x, 4, 6, 44}, 1), {x, 4, 6, 44}, t.timber, Grain::Along, .7);
      wood(cv, roundRect({4, 26, 192, 4}, 1), {4, 26, 192, 4}, darken(t.timber, .08), Grain::Across, .5);
      wood(cv, roundRect({4, 41, 192, 3.5}, 1), {4, 41, 192, 3.5}, darken(t.timber, .15), Grain::Across, .4);
      wood(cv, roundRect({-2, 0, 204, 6}, 1.5), {-2, 0, 204, 6}, lighten(t.timber, .16), Grain::Across, 1);
    });
    castShadow(cv, 1.5, 1.5, 2, .45, [&] {
      // On the top, clear of the picture over it: a pile of ledgers at the left, an oil can at the right.
      shade(cv, roundRect({8, -6, 34, 6}, 1), Color::hex(0x5a2e2a), {.bevel = .5});
      shade(cv, roundRect({11, -11, 27, 5.5}, 1), Color::hex(0x3f5a4a), {.bevel = .5});
      cv.fill(roundRect({12, -9.6, 25, 2.6}), kEnamel.alpha(.7));
      cv.at(25, -11, -8, 1, [&] { shade(cv, roundRect({-11, -5, 22, 5}, 1), Color::hex(0x8a6a3a), {.bevel = .5}); });
      metal(cv, svgPath("M168 0 L170 -10 Q176 -13 182 -10 L184 0Z"), Color::hex(0x9a9a8a), .6);
      tube(cv, svgPath("M182 -8 L194 -17"), Color::hex(0x8a8a7a), .9);
      metal(cv, roundRect({174, -14, 4, 3}, 1), kBrass, .3);
      // The shelf: two rolled charts of different lengths, tied; a stoneware jar.
      paper(cv, roundRect({14, 17, 56, 9}, 4.5), Color::hex(0xe2d6b6));
      paper(cv, roundRect({22, 9.5, 40, 8}, 4), Color::hex(0xc8d4d0));
      for (double x : {30.0, 52.0}) cv.stroke(segment(x, 9.5, x, 26), Color::hex(0x8a3a3a, .8), .7);
      shade(cv, svgPath("M122 26 L122 14 Q122 8 130 8 L138 8 Q146 8 146 14 L146 26Z"), Color::hex(0xb89a70), {.bevel = .7});
      cv.fill(roundRect({122, 12, 24, 3}), Color::hex(0x7a5a3a, .6));
      // The rail: a folded tarpaulin and a leather tool roll.
      fabric(cv, roundRect({12, 33, 54, 8}, 2), Color::hex(0x6a7a5a), .8);
      fabric(cv, roundRect({134, 35, 44, 6}, 3), Color::hex(0x6a4a32), .6);
      cv.stroke(segment(160, 35, 160, 41), Color::hex(0x3a2a20, .7), .8);
    });
  });
}

void wall1(Canvas& cv) {
  rug(cv, t, 120, 330, .3, .72, t.cloth, Color::hex(0xd8b070), false);
  floorShadow(cv, 77, 239, 34, 40, 311);
  coatStand(cv, {58, 80, 38, 160});
  fireBucket(cv, {118, 88, 28, 36});
  balloonPicture(cv, kPicturePainted);
  labDoor(cv, kDoorPainted);
  instrumentShelf(cv, {150, 72, 100, 40});
  sconce(cv, {300, 92, 22, 38}, SconceStyle::Bulkhead);
  floorShadow(cv, 330, 243, 50, 34, 311);
  surveyorsLevel(cv, {304, 150, 52, 94});
  // A long rack under the picture, and a stool near the viewer.
  longRack(cv, {98, 194, 200, 48});
  floorShadow(cv, 300, 294, 40, 30, 311, .36);
  contactShadow(cv, 300, 294, 24, 3);
  for (double x : {284.0, 314.0}) wood(cv, roundRect({x, 276, 4, 19}), {x, 276, 4, 19}, darken(t.timber, .1), Grain::Along, .6);
  shade(cv, ellipse(300, 274, 22, 7), t.timber, {.bevel = 1});
}

// ---- wall 2 ----

// The carcass of an open shelf: its oak frame filling `outer`, the back boards in shade on `back`, and a board at
// each of `shelves`, `board` thick, running from side to side; `grained`: the back's boards show their grain.
void shelfCarcass(Canvas& cv, Rect outer, Rect back, std::initializer_list<double> shelves, double board, double shadeBack,
                  bool grained) {
  wood(cv, roundRect(outer, 1), outer, t.timber, Grain::Along, 1.2);
  shade(cv, roundRect(back), darken(t.timber, shadeBack), {.bevel = -1});
  if (grained) woodGrain(cv, back, darken(t.timber, shadeBack + .07), Grain::Along);
  const double side = back.x - outer.x - 2;
  for (double y : shelves) {
    const Rect shelf{outer.x + side, y, outer.w - 2 * side, board};
    wood(cv, roundRect(shelf), shelf, lighten(t.timber, .1), Grain::Across, .6);
  }
}

// A tall open rack of oak against the tiles, three shelves with nothing behind doors: books standing and one leaning,
// a reading glass on its foot and a stoneware jug; a bundle of papers, a spool of copper wire and a little pot of
// leaves; a basket of rags and a leather tool case lying.
void openRack(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "open rack", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 3.5);
  cv.fit(r, 140, 148, [&] {
    castShadow(cv, 3, 2, 3, .45, [&] {
      shelfCarcass(cv, {0, 2, 140, 146}, {6, 8, 128, 132}, {52, 98}, 5, .38, true);
      wood(cv, roundRect({-3, 0, 146, 7}, 1.5), {-3, 0, 146, 7}, lighten(t.timber, .16), Grain::Across, 1);
      wood(cv, roundRect({2, 140, 136, 8}, 1), {2, 140, 136, 8}, darken(t.timber, .12), Grain::Across, .6);
    });
    // Soft shade under each shelf on the back boards.
    for (double y : {57.0, 103.0}) softShape(cv, roundRect({6, y, 128, 5}), kPlum.alpha(.35), 3);
    castShadow(cv, 2, 1.5, 2, .45, [&] {
      // Top shelf.
      const Color spines[] = {Color::hex(0x5a2e2a), Color::hex(0x3f5a4a), Color::hex(0x8a6a3a), Color::hex(0x4a4a6a)};
      const double tops[] = {16, 22, 13, 19}, widths[] = {7, 5.5, 8, 6};
      double x = 12;
      for (int i = 0; i < 4; ++i) {
        shade(cv, roundRect({x, tops[i], widths[i], 52 - tops[i]}, .8), spines[i], {.bevel = .5});
        cv.fill(roundRect({x + 1, tops[i] + 5, widths[i] - 2, 1.6}), kEnamel.alpha(.6));
        x += widths[i] + .6;
      }
      cv.at(x + 1, 52, 16, 1, [&] { shade(cv, roundRect({0, -33, 7, 33}, .8), Color::hex(0x6a3a4a), {.bevel = .5}); });
      metal(cv, ellipse(82, 51, 9, 2), darken(kBrass, .15), .5);
      tube(cv, segment(82, 50, 82, 38), kBrass, 1.4);
      cv.stroke(ellipse(82, 28, 10), kBrass, 2.2);
      glass(cv, ellipse(82, 28, 9), Color::hex(0xd8ecec, .5));
      shade(cv, svgPath("M104 52 L104 34 Q104 26 112 25 L112 21 L118 21 L118 25 Q126 26 126 34 L126 52Z"),
            Color::hex(0xc8b494), {.bevel = .7});
      tube(cv, svgPath("M126 31 Q133 36 126 45"), Color::hex(0xb8a484), 1.6);
      cv.fill(roundRect({104, 36, 22, 4}), Color::hex(0x4a6a7a, .6));
      // Middle shelf.
      paper(cv, roundRect({12, 86, 42, 12}, 1), Color::hex(0xe6dcc2));
      paper(cv, roundRect({14, 80, 38, 7}, 1), Color::hex(0xd8ccb0));
      cv.stroke(segment(33, 80, 33, 98), Color::hex(0x8a3a3a, .8), .7);
      metal(cv, roundRect({66, 78, 4, 20}, 1), Color::hex(0x6a5a4a), .4);
      metal(cv, roundRect({86, 78, 4, 20}, 1), Color::hex(0x6a5a4a), .4);
      cv.fill(roundRect({70, 80, 16, 16}), kCopper);
      for (double y = 81; y < 96; y += 2.4) cv.stroke(segment(70, y, 86, y + .8), darken(kCopper, .25), .5);
      for (int i = 0; i < 9; ++i)
        shade(cv, ellipse(106 + (i * 37 % 19), 70 + (i * 23 % 11), 4, 2.6), i % 3 ? Color::hex(0x5a8a4a) : Color::hex(0x7aa05a),
              {.bevel = .3, .outline = false});
      shade(cv, polygon({{100, 80}, {126, 80}, {123, 98}, {103, 98}}), Color::hex(0xb0603a), {.bevel = .6});
      // Bottom shelf.
      fabric(cv, svgPath("M12 140 L14 116 Q36 110 58 116 L60 140Z"), Color::hex(0xa8844a), .8);
      cv.clip(svgPath("M12 140 L14 116 Q36 110 58 116 L60 140Z"), [&] {
        for (double y = 118; y < 140; y += 4) cv.stroke(segment(10, y, 62, y), Color::hex(0x6a4a2a, .5), .6);
      });
      fabric(cv, svgPath("M18 116 Q26 106 34 114 Q42 104 52 115Z"), Color::hex(0xc8b8a0), .5);
      shade(cv, roundRect({72, 126, 58, 14}, 3), Color::hex(0x5a3a28), {.bevel = .7});
      cv.stroke(segment(72, 133, 130, 133), Color::hex(0x3a2418, .6), .7);
      metal(cv, roundRect({98, 124, 6, 4}, 1), kBrass, .3);
    });
  });
}

void wall2(Canvas& cv) {
  rug(cv, t, 200, 384, .3, .62, Color::hex(0x5a4a3a), Color::hex(0xc89858), false);
  smallWindow(cv, kWindowPainted, true);
  tubingPeg(cv, kTubingPeg);
  openRack(cv, {174, 94, 146, 148});
  bench(cv, kBenchPainted);
  benchLamp(cv, {328, 126, 30, 40});
  floorShadow(cv, 283, 252, 26, 30, 413);
  globeStand(cv, {260, 172, 44, 80});
  lowChest(cv, kChestPainted);
  lensDrawing(cv, {58, 96, 70, 48});
}

// ---- wall 3 ----

// A broad slate board in an oak frame over the machine, half wiped: a pendulum sketched in chalk with the sweep of its
// swing, a wave traced beside it and the cloud of older work rubbed out; a ledge with a stub of chalk and a felt duster.
void chalkBoard(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "chalk board", r);
  cv.fit(r, 168, 88, [&] {
    castShadow(cv, 2, 3, 4, .45, [&] {
      wood(cv, roundRect({0, 0, 168, 82}, 1.5), {0, 0, 168, 82}, lighten(t.timber, .08), Grain::Across, 1.2);
      shade(cv, roundRect({5, 5, 158, 72}, 1), Color::hex(0x3c4a44), {.bevel = -.8});
      wood(cv, roundRect({-2, 80, 172, 6}, 1), {-2, 80, 172, 6}, lighten(t.timber, .15), Grain::Across, .8);
    });
    const Color chalk = Color::hex(0xe8e4d4);
    cv.clip(roundRect({5, 5, 158, 72}, 1), [&] {
      // The rubbed-out work: broad pale smears where the duster has been.
      for (const auto& [cx, cy, rx, ry, k] : {std::tuple{40.0, 30.0, 34.0, 14.0, .12}, std::tuple{118.0, 56.0, 40.0, 12.0, .1},
                                             std::tuple{138.0, 20.0, 22.0, 10.0, .08}, std::tuple{70.0, 62.0, 26.0, 8.0, .07}})
        softShape(cv, ellipse(cx, cy, rx, ry), chalk.alpha(k), 6);
      // The pendulum: its pivot, the rod and bob, and the arc it sweeps.
      cv.stroke(segment(38, 12, 58, 12), chalk.alpha(.75), .9);
      cv.stroke(segment(48, 12, 60, 52), chalk.alpha(.8), .8);
      cv.stroke(ellipse(61.5, 57, 5), chalk.alpha(.8), .9);
      cv.stroke(svgPath("M28 56 Q48 66 70 54"), chalk.alpha(.5), .7);
      cv.stroke(segment(48, 12, 48, 60), chalk.alpha(.3), .5);
      // A wave drawn along a line, its swing dying away.
      cv.stroke(segment(92, 40, 156, 40), chalk.alpha(.45), .6);
      cv.stroke(svgPath("M92 40 C98 18 104 18 110 40 C115 56 120 56 125 40 C129 30 133 30 137 40 C140 46 143 46 146 40 "
                        "C148 37 150 37 152 40"),
                chalk.alpha(.75), .9);
    });
    // The ledge: a stub of chalk and a felt duster on its wooden back.
    paper(cv, roundRect({30, 77.5, 9, 3}, 1.4), chalk);
    wood(cv, roundRect({124, 75, 22, 5}, 1.5), {124, 75, 22, 5}, lighten(t.timber, .25), Grain::Across, .5);
    fabric(cv, roundRect({125, 79, 20, 2.4}, 1), Color::hex(0x6a6a70), .3);
  });
}

void wall3(Canvas& cv) {
  // The rug lies forward of the machine, so that the lamp's pool falls on the bare tiles before it.
  rug(cv, t, 150, 330, .5, .95, Color::hex(0x3a5a58), Color::hex(0xd8b070), true);
  specimenShelf(cv, {60, 120, 84, 120});
  chalkBoard(cv, {148, 74, 168, 88});
  tube(cv, segment(240, 44, 240, 68), Color::hex(0x3a2a26), 1.2);
  pendantLamp(cv, {226, 66, 28, 40}, PendantStyle::Enamel);
  computingMachine(cv, kMachinePainted);
  // A cable from the machine to a socket on the tiles.
  tube(cv, svgPath("M280 240 C300 246 320 236 334 214"), Color::hex(0x3a3038), 1.6);
  conduit(cv, {325, 67, 20, 139});
  metal(cv, roundRect({330, 204, 10, 12}, 1.5), kEnamel, .6);
  pressedLeaf(cv, {88, 68, 30, 42});
  storageJars(cv, {366, 186, 52, 58}, 11);  // stoppered jars of the shop's powders
  hangingBasket(cv, {388, 66, 36, 70}, Color::hex(0x5a8a4a), 11);
  floorShadow(cv, 372, 300, 34, 60, 240, .42);
  gasCylinder(cv, {354, 220, 36, 80});
}

// The walls as their close-ups see them: the shell and the close-up's own subject.
void nearScene(Canvas& cv, int wall) {
  labShell(cv);
  if (wall == 1) balloonPicture(cv, kPicturePainted);
  if (wall == 2) {
    smallWindow(cv, kWindowPainted, false);
    tubingPeg(cv, kTubingPeg);
  }
}

void bareScene(Canvas& cv, int) {
  labShell(cv);
}

// A gas lamp on a bracket from the pipe: a brass arm and a frosted globe.
void gasLamp(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "gas lamp", r);
  cv.fit(r, 24, 40, [&] {
    castShadow(cv, 2, 2, 2, .4, [&] {
      tube(cv, svgPath("M12 0 L12 8 Q12 14 18 16"), kBrass, 2);
      metal(cv, roundRect({8, 22, 8, 4}, 1), kBrass, .6);
      glass(cv, ellipse(12, 16, 8, 9), Color::hex(0xfff0c8));
    });
    softShape(cv, ellipse(12, 16, 6, 7), Color::hex(0xfff4d0, .8), 2);
  });
}

// An angled bench lamp of brass: a weighted foot, two arms and a cone shade throwing its light down.
void benchLamp(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "bench lamp", r);
  cv.fit(r, 30, 40, [&] {
    castShadow(cv, 2, 2, 2, .4, [&] {
      metal(cv, ellipse(10, 38, 9, 2.5), darken(kBrass, .2), .6);
      tube(cv, segment(10, 37, 6, 18), kBrass, 1.4);
      tube(cv, segment(6, 18, 20, 8), kBrass, 1.4);
      metal(cv, polygon({{16, 4}, {26, 8}, {28, 18}, {16, 12}}), Color::hex(0x2f6a5a), .8);
    });
    softShape(cv, ellipse(24, 16, 4, 3), Color::hex(0xfff4c8, .9), 1.5);
  });
}

// A terrestrial globe on a turned wooden stand, its seas teal and its lands ochre, no lines to read.
void globeStand(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "globe stand", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .4, 2.5);
  cv.fit(r, 46, 82, [&] {
    castShadow(cv, 3, 2, 3, .4, [&] {
      for (double s : {-1.0, 1.0}) tube(cv, segment(23, 60, 23 + 14 * s, 82), t.timber, 2.4);
      wood(cv, roundRect({21, 40, 4, 22}, 1), {21, 40, 4, 22}, t.timber, Grain::Along, .6);
      cv.stroke(svgPath("M5 22 A19 19 0 0 1 41 28"), kBrass, 1.6);
      shade(cv, ellipse(23, 22, 17), Color::hex(0x3a8a8a), {.bevel = 1, .gloss = .5}, [&] {
        cv.fill(svgPath("M10 14 Q18 8 24 14 Q22 22 14 24 Q8 20 10 14Z M26 24 Q34 20 38 28 Q30 36 26 30Z"),
                Color::hex(0xd8b070));
      });
    });
  });
}

// A steel gas cylinder in a little iron cradle near the viewer, its copper valve on top.
void gasCylinder(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "gas cylinder", r);
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .7, 4);
  cv.fit(r, 36, 80, [&] {
    castShadow(cv, 3, 2, 3, .45, [&] {
      // The cradle's three splayed feet, flat on the tiles.
      for (const double end : {-2.0, 18.0, 38.0}) tube(cv, segment(18, 70, end, 79), kIron, 1.8);
      metal(cv, roundRect({4, 14, 28, 64}, 12), Color::hex(0x4a6a7a), 1.5);
      metal(cv, roundRect({12, 6, 12, 10}, 3), Color::hex(0x5a7a8a), 1);
      metal(cv, roundRect({14, 0, 8, 7}, 2), kCopper, .8);
      tube(cv, segment(22, 3, 30, 3), kCopper, 2);
      metal(cv, roundRect({1, 66, 34, 6}, 2), kIron, .5);
    });
    cv.fill(roundRect({6, 40, 24, 5}), Color::hex(0xd8c8a0, .5));
  });
}

// A tall open shelf of specimen jars and bottles, each of its own shape, and a stack of boxes at the bottom.
void specimenShelf(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "specimen shelf", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 84, 120, [&] {
    castShadow(cv, 3, 1, 2.5, .45, [&] {
      shelfCarcass(cv, {0, 0, 84, 120}, {5, 6, 74, 108}, {40, 76, 112}, 4, .4, false);
    });
    castShadow(cv, 1.5, 1, 1.5, .4, [&] {
      glass(cv, roundRect({10, 18, 14, 22}, 3), Color::hex(0x9ac0a0));
      glass(cv, ellipse(38, 32, 8, 8) + roundRect({35, 16, 6, 10}), Color::hex(0xc89a60));
      glass(cv, roundRect({56, 12, 16, 28}, 2), Color::hex(0xa0b8c8));
      glass(cv, roundRect({12, 56, 22, 20}, 4), Color::hex(0xd8c890));
      glass(cv, polygon({{44, 76}, {58, 76}, {53, 60}, {53, 50}, {49, 50}, {49, 60}}), Color::hex(0xb8d0d8));
      shade(cv, roundRect({62, 62, 14, 14}, 1), Color::hex(0x8a5a3a), {.bevel = .6});
      shade(cv, roundRect({10, 96, 30, 16}, 1), Color::hex(0x6a7a5a), {.bevel = .6});
      shade(cv, roundRect({14, 86, 22, 10}, 1), Color::hex(0x9a6a4a), {.bevel = .6});
      metal(cv, ellipse(60, 106, 12, 6), kBrass, .8);
    });
  });
}

// A board of hand tools on the plaster, each of its own shape: a hand saw, callipers, pliers and a screwdriver.
void toolBoard(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "tool board", r);
  cv.fit(r, 100, 50, [&] {
    castShadow(cv, 2, 2, 3, .4, [&] {
      wood(cv, roundRect({0, 0, 100, 50}, 2), {0, 0, 100, 50}, darken(t.timber, .05), Grain::Across, 1);
    });
    castShadow(cv, 1.5, 1.5, 1.5, .45, [&] {
      // The saw: its handle at the top, the blade narrowing below, fine teeth along its edge.
      metal(cv, polygon({{10, 14}, {26, 14}, {24, 46}, {14, 46}}), kSteel, .6);
      for (double y = 16; y < 45; y += 2) cv.stroke(segment(24.6 - (y - 14) * .06, y, 26 - (y - 14) * .06, y + 1), kIron, .4);
      shade(cv, svgPath("M8 4 L28 4 L28 15 L8 15Z M13 7 L23 7 L23 12 L13 12Z"), t.timber, {.bevel = .6});
      // A pair of dividers, its legs a little apart under the round hinge.
      tube(cv, svgPath("M47 9 Q45 26 41 44"), kSteel, 1.6);
      tube(cv, svgPath("M47 9 Q50 26 54 44"), kSteel, 1.6);
      metal(cv, ellipse(47, 8, 3.4), kBrass, .5);
      // The pliers, red-handled, hanging jaws up.
      metal(cv, polygon({{64, 6}, {70, 6}, {69, 16}, {65, 16}}), kIron, .4);
      tube(cv, svgPath("M66 16 Q62 30 60 44"), t.cloth, 3);
      tube(cv, svgPath("M68 16 Q72 30 74 44"), t.cloth, 3);
      // The screwdriver: a turned wooden handle and its shaft.
      wood(cv, roundRect({84, 4, 8, 18}, 3), {84, 4, 8, 18}, lighten(t.timber, .25), Grain::Along, .6);
      metal(cv, roundRect({87, 22, 2, 22}, .8), kSteel, .3);
    });
  });
}

// A shelf on two iron brackets: a pot of trailing leaves and two bound books lying flat.
void instrumentShelf(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "instrument shelf", r);
  cv.fit(r, 100, 40, [&] {
    bracketedBoard(cv, 100, 30, 5, 14, 82, 6, 1.2);
    castShadow(cv, 1.5, 2, 2, .45, [&] {
      // A clay pot of trailing leaves hanging over the shelf's edge.
      Rng rng(1102);
      for (int i = 0; i < 16; ++i) {
        const double x = rng.uniform(16, 46), y = rng.uniform(8, 22) + (i % 4 == 0 ? 16 : 0);
        shade(cv, ellipse(x, y, 3.6, 2.4), i % 3 ? Color::hex(0x5a8a4a) : Color::hex(0x7aa05a), {.bevel = .3, .outline = false});
      }
      tube(cv, svgPath("M22 22 Q18 32 20 40"), Color::hex(0x4a7a3a), .8);
      tube(cv, svgPath("M40 22 Q44 34 42 42"), Color::hex(0x4a7a3a), .8);
      shade(cv, polygon({{20, 18}, {42, 18}, {39, 30}, {23, 30}}), Color::hex(0xb0603a), {.bevel = .6});
      shade(cv, roundRect({70, 22, 24, 8}, 1.2), Color::hex(0x5a2e2a), {.bevel = .6});
      shade(cv, roundRect({72, 15, 20, 7}, 1.2), Color::hex(0x2f4a44), {.bevel = .6});
      cv.fill(roundRect({73, 24, 20, 4}), kEnamel.alpha(.8));
    });
  });
}

// A surveyor's level put away on its wooden tripod, its legs splayed on the tiles, both ends of its barrel capped.
void surveyorsLevel(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "surveyor's level", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 2.5);
  cv.fit(r, 50, 90, [&] {
    castShadow(cv, 3, 2, 3, .4, [&] {
      for (const double end : {4.0, 25.0, 46.0})
        wood(cv, polygon({{23.5, 22}, {26.5, 22}, {end + 1.5, 90}, {end - 1.5, 90}}), {0, 22, 50, 68},
             lighten(t.timber, .1), Grain::Along, .5);
      metal(cv, roundRect({18, 18, 14, 5}, 1.5), darken(kBrass, .2), .5);
      metal(cv, roundRect({4, 8, 42, 8}, 3), darken(kBrass, .12), .8);
      metal(cv, roundRect({40, 6, 8, 12}, 2), darken(kBrass, .15), .6);
      // Put away between jobs: a leather cap over each end, the strap of one hanging loose.
      shade(cv, roundRect({45, 5, 5, 14}, 1.5), Color::hex(0x4a2e22), {.bevel = .5});
      shade(cv, roundRect({1, 8, 5, 8}, 1.5), Color::hex(0x4a2e22), {.bevel = .5});
      tube(cv, svgPath("M48 18 Q50 26 46 30"), Color::hex(0x4a2e22), .8);
      glass(cv, roundRect({20, 3, 10, 4}, 2), Color::hex(0xb8e0c8));
    });
  });
}

// An electric cable in a grey iron conduit running down the middle of r from a round junction box at its top, held
// to the plaster by saddle clips.
void conduit(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "conduit", r);
  const double x = r.centerX();
  castShadow(cv, 1.5, 1, 1.5, .35, [&] {
    tube(cv, segment(x, r.y + 4, x, r.bottom()), Color::hex(0x8a8a84), 2.2);
    metal(cv, ellipse(x, r.y + 5, 5, 4.5), Color::hex(0x7a7a74), .6);
    cv.fill(ellipse(x, r.y + 5, 1.2), Color::hex(0x3a3a38));
    for (double y = r.y + 18; y < r.bottom() - 4; y += 34) metal(cv, roundRect({x - 3, y, 6, 2.6}, .8), kIron, .4);
  });
}

// A sheet of drafting paper pinned to the plaster: a lens drawn in section on its axis, a faint grid under it.
void lensDrawing(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "lens drawing", r);
  castShadow(cv, 2, 2, 2.5, .35, [&] {
    paper(cv, polygon({{r.x, r.y + 1}, {r.right() - 1, r.y}, {r.right(), r.bottom() - 2}, {r.x + 1, r.bottom()}}),
          Color::hex(0xd8dcc8));
  });
  cv.clip(roundRect(r.inset(3)), [&] {
    for (double x = r.x + 3; x < r.right(); x += 5) cv.stroke(segment(x, r.y, x, r.bottom()), Color::hex(0x6a8aa0, .18), .4);
    for (double y = r.y + 3; y < r.bottom(); y += 5) cv.stroke(segment(r.x, y, r.right(), y), Color::hex(0x6a8aa0, .18), .4);
  });
  const Point c = r.center();
  const Color ink = Color::hex(0x2a4a78, .75);
  cv.stroke(segment(r.x + 5, c.y, r.right() - 5, c.y), ink.alpha(.4), .5);
  cv.stroke(svgPath("M" + std::to_string(c.x) + " " + std::to_string(r.y + 7) + " Q" + std::to_string(c.x + 14) + " " +
                    std::to_string(c.y) + " " + std::to_string(c.x) + " " + std::to_string(r.bottom() - 7) + " Q" +
                    std::to_string(c.x - 14) + " " + std::to_string(c.y) + " " + std::to_string(c.x) + " " +
                    std::to_string(r.y + 7) + "Z"),
            ink, .9);
  // The corners curl a little; two brass pins hold the top.
  for (double x : {r.x + 4, r.right() - 4}) stud(cv, x, r.y + 3, 1.4);
  cv.fill(polygon({{r.right(), r.bottom() - 2}, {r.right() - 7, r.bottom() - .5}, {r.right() - 1, r.bottom() - 8}}),
          Color::hex(0xb8bca8));
}

// A single fern frond pressed under glass in a narrow oak frame.
void pressedLeaf(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "pressed leaf", r);
  castShadow(cv, 2, 2.5, 2.5, .4, [&] { wood(cv, roundRect(r, 1), r, lighten(t.timber, .2), Grain::Along, 1); });
  const Rect mount = r.inset(4);
  paper(cv, roundRect(mount), Color::hex(0xe8dcc0));
  const Point base{mount.centerX() + 2, mount.bottom() - 4};
  tube(cv, svgPath("M" + std::to_string(base.x) + " " + std::to_string(base.y) + " Q" + std::to_string(base.x - 6) +
                   " " + std::to_string(mount.centerY()) + " " + std::to_string(base.x - 2) + " " +
                   std::to_string(mount.y + 4)),
       Color::hex(0x4a6a3a), .8);
  Rng rng(1111);
  for (double k = .08; k < .95; k += .075) {
    const double y = base.y - (base.y - mount.y - 4) * k, x = base.x - 6 * std::sin(k * 3.14159265);
    const double len = 11 * std::sin(k * 3.14159265) + 2 + rng.uniform(-.6, .6);
    for (double side : {-1.0, 1.0})
      shade(cv, ellipse(x + side * len * .5, y - 1, len * .55, 1.4), Color::hex(0x6a8a4a), {.bevel = .2, .outline = false});
  }
  glass(cv, roundRect(mount), Color::hex(0xffffff, .06));
}

// A red enamelled fire bucket with a round bottom, hung by its bail on an iron hook.
void fireBucket(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "fire bucket", r);
  cv.fit(r, 28, 36, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      metal(cv, roundRect({12, 0, 4, 5}, 1), kIron, .4);
      cv.stroke(svgPath("M4 12 Q14 -2 24 12"), kIron, 1);
      shade(cv, svgPath("M3 12 L25 12 L22 30 Q14 38 6 30Z"), Color::hex(0xb83a2a), {.bevel = 1, .gloss = .5});
      shade(cv, roundRect({2, 10, 24, 3.5}, 1.5), Color::hex(0xc84a34), {.bevel = .5, .gloss = .5});
      cv.fill(roundRect({5, 19, 18, 4}, 1), Color::hex(0xe8dcc0, .85));
    });
  });
}

}  // namespace

// ---- the props the walls and the close-ups share ----

void instrumentCabinet(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "instrument cabinet", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3);
  cv.fit(r, 66, 130, [&] {
    castShadow(cv, 3, 2, 3, .45, [&] {
      wood(cv, roundRect({0, 4, 66, 124}, 1.5), {0, 4, 66, 124}, t.timber, Grain::Along, 1.2);
      wood(cv, roundRect({-2, 0, 70, 6}, 1), {-2, 0, 70, 6}, darken(t.timber, .15), Grain::Across, .8);
      wood(cv, roundRect({-1, 122, 68, 6}, 1), {-1, 122, 68, 6}, darken(t.timber, .15), Grain::Across, .8);
    });
    // Two glazed doors over two shelves: the glass shows shapes in shade behind it.
    for (double x : {5.0, 34.0}) {
      shade(cv, roundRect({x, 10, 27, 74}, 1), darken(t.timber, .1), {.bevel = .8});
      glass(cv, roundRect({x + 3, 13, 21, 68}, .5), Color::hex(0x6a8a88), [&] {
        cv.fill(roundRect({x, 44, 30, 2}), darken(t.timber, .3));
        cv.fill(roundRect({x + 5, 30, 6, 14}, 1), Color::hex(0x8a6a4a, .6));
        cv.fill(ellipse(x + 16, 72, 5, 8), Color::hex(0x4a5a5a, .6));
      });
    }
    brass(cv, ellipse(31, 48, 1.6), .4);
    brass(cv, ellipse(35, 48, 1.6), .4);
    // The solid lower part with a panel.
    shade(cv, roundRect({5, 88, 56, 30}, 1), lighten(t.timber, .06), {.bevel = .8});
    shade(cv, roundRect({9, 92, 48, 22}, 1), t.timber, {.bevel = -.6});
  });
}

void balloonPicture(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "balloon picture", r);
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect(r, 1), r, Color::hex(0x9a6a3a), Grain::Across, 1.5);
  });
  const Rect canvasArea = r.inset(r.w * .1);
  cv.clip(roundRect(canvasArea), [&] {
    cv.fill(roundRect(canvasArea), Paint::vertical(canvasArea, {{0, Color::hex(0x6a9cc4)}, {.7, Color::hex(0xd8d0b0)}, {1, Color::hex(0xe8c890)}}));
    const double u = canvasArea.w / 100;
    const Point c{canvasArea.x + 50 * u, canvasArea.y + 38 * u};
    // Hills, and a striped balloon with its basket.
    cv.fill(svgPath("M" + std::to_string(canvasArea.x) + " " + std::to_string(canvasArea.bottom() - 14 * u) + " Q" +
                    std::to_string(canvasArea.x + 40 * u) + " " + std::to_string(canvasArea.bottom() - 30 * u) + " " +
                    std::to_string(canvasArea.right()) + " " + std::to_string(canvasArea.bottom() - 12 * u) + " L" +
                    std::to_string(canvasArea.right()) + " " + std::to_string(canvasArea.bottom()) + " L" +
                    std::to_string(canvasArea.x) + " " + std::to_string(canvasArea.bottom()) + "Z"),
            Color::hex(0x4f8a48));
    shade(cv, ellipse(c.x, c.y, 20 * u, 24 * u), Color::hex(0xc0402e), {.bevel = u}, [&] {
      for (double k : {-10.0, 10.0}) cv.fill(ellipse(c.x + k * u, c.y, 4 * u, 24 * u), Color::hex(0xe8c058));
    });
    cv.stroke(segment(c.x - 8 * u, c.y + 20 * u, c.x - 4 * u, c.y + 34 * u), Color::hex(0x5a4030), .6 * u);
    cv.stroke(segment(c.x + 8 * u, c.y + 20 * u, c.x + 4 * u, c.y + 34 * u), Color::hex(0x5a4030), .6 * u);
    shade(cv, roundRect({c.x - 5 * u, c.y + 33 * u, 10 * u, 7 * u}, u), Color::hex(0x9a6a3a), {.bevel = .4 * u});
  });
  // The glass over it: a faint cool film, a sheen across the upper left and a bright edge.
  cv.fill(roundRect(canvasArea), Color::hex(0xe8f4f8, .1));
  cv.fill(polygon({{canvasArea.x, canvasArea.y}, {canvasArea.x + canvasArea.w * .35, canvasArea.y},
                   {canvasArea.x, canvasArea.y + canvasArea.h * .35}}),
          kHighlight.alpha(.16));
  cv.stroke(roundRect(canvasArea.inset(.3)), kHighlight.alpha(.45), .6);
  innerShadow(cv, roundRect(canvasArea), 1.5, 2, .5);
}

void labDoor(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "laboratory door", r);
  // The casing: broad on the hinge side, slim on the lock side so that it keeps clear of the right arrow.
  softShape(cv, roundRect({r.x - 4, r.y - 3, r.w + 8, r.h + 3}), kPlum.alpha(.4), 3);
  shade(cv, roundRect({r.x - 6, r.y - 5, r.w + 8.5, r.h + 5}, 1), darken(kTileDark, .2), {.bevel = 1.5});
  castShadow(cv, 1, 1, 2, .35, [&] {
    shade(cv, roundRect(r, 1), kDoorGreen, {.bevel = 1.2});
    const double u = r.w / 60;
    shade(cv, roundRect({r.x + 6 * u, r.y + r.h * .45, r.w - 12 * u, r.h * .5}, 1), darken(kDoorGreen, .08), {.bevel = -.8});
    // Rivets along the edges, three strap hinges on the left, a lever handle under the lock plate.
    for (double y = r.y + 6; y < r.bottom() - 4; y += 14)
      for (double x : {r.x + 3 * u, r.right() - 3 * u}) cv.fill(ellipse(x, y, .9 * u), darken(kDoorGreen, .35));
    for (double y : {r.y + 16, r.y + r.h * .5, r.bottom() - 20}) metal(cv, roundRect({r.x - 1, y, 14 * u, 4}, 1.5), kIron, .5);
    brass(cv, ellipse(r.right() - 12 * u, r.y + r.h * .5, 3.2 * u), .6);
    tube(cv, segment(r.right() - 12 * u, r.y + r.h * .5, r.right() - 24 * u, r.y + r.h * .5 + 1.5), kBrass, 2.2);
  });
  const double k = r.w / kDoorPainted.w;
  doorPlateFar(cv, {r.x + (kDoorPlatePainted.x - kDoorPainted.x) * k, r.y + (kDoorPlatePainted.y - kDoorPainted.y) * k,
                    kDoorPlatePainted.w * k, kDoorPlatePainted.h * k});
  shade(cv, roundRect({r.x - 6, r.bottom() - 2, r.w + 12, 4}, 1), darken(t.floor, .2), {.bevel = .6});
}

void doorPlate(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "arrow pad", r);
  const Rect& p = kDoorPlateNear;
  cv.fit(r, p.w, p.h, [&] {
    cv.at(-p.x, -p.y, 0, 1, [&] {
      castShadow(cv, 3, 4, 5, .45, [&] { metal(cv, roundRect(p, 10), Color::hex(0xb8b4a8), 2.5); });
      for (double x : {p.x + 12, p.right() - 12})
        for (double y : {p.y + 12, p.bottom() - 12}) stud(cv, x, y, 4, kSteel);
      // A sunk rim round the arrows, under the slot's housing: the lamp's socket at the left, the card slot along it.
      shade(cv, ellipse(240, 206, 72, 70), darken(Color::hex(0xb8b4a8), .18), {.bevel = -2});
      const Rect housing = kCardSlot;
      shade(cv, roundRect(housing, 8), Color::hex(0x3a3a40), {.bevel = 2});
      shade(cv, roundRect({228, 122, 54, 9}, 4), Color::hex(0x141018), {.bevel = -1.5});
      innerShadow(cv, roundRect({228, 122, 54, 9}, 4), 1.5, 2, .8);
      const Point lamp{kGreenLightAt.x + kGreenLightSize * kGreenLightScale / 2,
                       kGreenLightAt.y + kGreenLightSize * kGreenLightScale / 2};
      brushedBrass(cv, ellipse(lamp.x, lamp.y, 12), 1);
      shade(cv, ellipse(lamp.x, lamp.y, 8.5), Color::hex(0x26402c), {.bevel = -1, .gloss = .5});
      // The four buttons unlit.
      const double turns[kArrowCount] = {180, 0, 270, 90};
      for (int a = 0; a < kArrowCount; ++a)
        arrowButton(cv, {kLitAt[a].x, kLitAt[a].y, kLitSize, kLitSize}, turns[a], false);
    });
  });
}

void doorPlateFar(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "arrow pad", r);
  const Color plate = Color::hex(0xb8b4a8);
  cv.fit(r, 28, 74, [&] {
    castShadow(cv, 1, 1.5, 2, .45, [&] { metal(cv, roundRect({0, 0, 28, 74}, 3), plate, 1); });
    for (double x : {3.2, 24.8})
      for (double y : {3.2, 70.8}) stud(cv, x, y, 1.1, kSteel);
    // The slot's housing: the lamp's socket at the left, the slit along it.
    shade(cv, roundRect({3, 8, 22, 12}, 2.5), Color::hex(0x3a3a40), {.bevel = .6});
    shade(cv, roundRect({11, 12, 12, 3}, 1.2), Color::hex(0x141018), {.bevel = -.5});
    brushedBrass(cv, ellipse(7.5, 14, 2.8), .4);
    shade(cv, ellipse(7.5, 14, 1.9), Color::hex(0x26402c), {.bevel = -.3, .gloss = .5});
    // The sunk rim and the four buttons unlit, a cross filling the plate's lower part.
    shade(cv, ellipse(14, 45, 13, 20), darken(plate, .18), {.bevel = -.8});
    constexpr double b = 9;
    const Point at[kArrowCount] = {{.5, 40.5}, {18.5, 40.5}, {9.5, 26.5}, {9.5, 54.5}};
    const double turns[kArrowCount] = {180, 0, 270, 90};
    for (int a = 0; a < kArrowCount; ++a) arrowButton(cv, {at[a].x, at[a].y, b, b}, turns[a], false);
  });
}

void arrowButton(Canvas& cv, Rect r, double turn, bool lit) {
  const double u = r.w / 28;
  const Color face = lit ? Color::hex(0x5ad87a) : Color::hex(0x4a5058);
  if (lit) softShape(cv, roundRect(r.inset(-3 * u), 8 * u), Color::hex(0x7aff9a, .55), 4 * u);
  shade(cv, roundRect(r.inset(u), 6 * u), face, {.bevel = 1.6 * u, .gloss = .5});
  cv.at(r.centerX(), r.centerY(), turn, u, [&] {
    cv.fill(polygon({{8, 0}, {-5, -8}, {-5, 8}}), lit ? Color::hex(0xf4fff0) : Color::hex(0xd8dcd0));
  });
}

void bench(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "work bench", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 3);
  cv.fit(r, 100, 74, [&] {
    castShadow(cv, 3, 3, 3, .42, [&] {
      for (double x : {4.0, 90.0}) wood(cv, roundRect({x, 8, 6, 66}, 1), {x, 8, 6, 66}, t.timber, Grain::Along, .8);
      wood(cv, roundRect({6, 54, 88, 4}, 1), {6, 54, 88, 4}, darken(t.timber, .1), Grain::Across, .5);
      wood(cv, roundRect({0, 0, 100, 9}, 1.5), {0, 0, 100, 9}, lighten(t.timber, .18), Grain::Across, 1.2);
      // A shallow apron drawer-free, with a brass rail for tools.
      wood(cv, roundRect({6, 9, 88, 8}, 1), {6, 9, 88, 8}, t.timber, Grain::Across, .6);
      tube(cv, segment(12, 14, 88, 14), kBrass, 1.2);
    });
  });
}

void grime(Canvas& cv, Rect g) {
  const double u = g.w / 132;  // the close-up's glass is 132 units wide
  const auto at = [&](double fx, double fy) { return Point{g.x + g.w * fx, g.y + g.h * fy}; };
  const auto num = [](double v) { return std::to_string(v); };
  Rng rng(1131);
  cv.clip(roundRect(g), [&] {
    // A thin film over all of it, thicker low down, through which the yard still shows.
    cv.fill(roundRect(g), Paint::vertical(g, {{0, Color::hex(0x7a6a48, .46)}, {.6, Color::hex(0x6a5a3a, .56)},
                                              {1, Color::hex(0x5a4a30, .66)}}));
    // Blotches of thicker dirt, uneven, heaviest in the corners where no cloth has reached.
    for (int i = 0; i < 46; ++i) {
      const Point c = at(rng.uniform(-.1, 1.1), rng.uniform(-.05, 1.05));
      softShape(cv, ellipse(c.x, c.y, g.w * rng.uniform(.06, .2), g.w * rng.uniform(.04, .14)),
                Color::hex(0x4a3a22, rng.uniform(.08, .24)), 5 * u);
    }
    for (const auto& [fx, fy] : {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{1.0, 1.0}}) {
      const Point c = at(fx, fy);
      softShape(cv, ellipse(c.x, c.y, g.w * .42, g.h * .2), Color::hex(0x3a2a18, .32), 12 * u);
    }
    // Old half-hearted wipes: sweeping arcs where the film is thinner, the dirt pushed up along their rims.
    for (const auto& [x0, y0, cx, cy, x1, y1] :
         {std::tuple{.08, .3, .45, .12, .9, .26}, std::tuple{.12, .52, .5, .36, .86, .5}, std::tuple{.2, .8, .55, .66, .95, .82}}) {
      const Point a = at(x0, y0), c = at(cx, cy), b = at(x1, y1);
      const Shape arc = svgPath("M" + num(a.x) + " " + num(a.y) + " Q" + num(c.x) + " " + num(c.y) + " " + num(b.x) + " " +
                                num(b.y));
      for (const auto& [w, k] : {std::pair{16.0, .07}, std::pair{11.0, .07}, std::pair{6.0, .06}})
        cv.stroke(arc, Color::hex(0xc8b48a, k), w * u);
      cv.at(0, -7 * u, 0, 1, [&] { cv.stroke(arc, Color::hex(0x3a2a18, .16), 3 * u); });
    }
    // Runs where damp has streaked the film down the glass, each ending in a bead.
    for (int i = 0; i < 11; ++i) {
      const Point top = at(rng.uniform(.04, .96), rng.uniform(0, .5));
      const double len = g.h * rng.uniform(.15, .42), wob = rng.uniform(-3, 3) * u;
      cv.stroke(svgPath("M" + num(top.x) + " " + num(top.y) + " Q" + num(top.x + wob) + " " + num(top.y + len * .5) + " " +
                        num(top.x) + " " + num(top.y + len)),
                Color::hex(0x3a2a18, rng.uniform(.18, .3)), rng.uniform(1.2, 2.4) * u);
      cv.fill(ellipse(top.x, top.y + len, 1.8 * u, 2.4 * u), Color::hex(0x3a2a18, .3));
    }
    // Fly specks and grit.
    for (int i = 0; i < 70; ++i) {
      const Point c = at(rng.uniform(0, 1), rng.uniform(0, 1));
      cv.fill(ellipse(c.x, c.y, rng.uniform(.5, 1.4) * u), Color::hex(0x2a1c12, rng.uniform(.3, .6)));
    }
  });
}

// The same dirt as the wall sees it, a few units across: a dull film of dust over the whole pane that dims the view
// behind it, darker towards the frame, a few cloudy smears and grit. The wipes and runs of the near view are too
// fine to read at this size and are left out.
void wallGrime(Canvas& cv, Rect g) {
  Rng rng(1132);
  cv.clip(roundRect(g), [&] {
    cv.fill(roundRect(g), Paint::vertical(g, {{0, Color::hex(0x6a5e44, .8)}, {.6, Color::hex(0x5e5240, .86)},
                                              {1, Color::hex(0x524634, .92)}}));
    for (const double fx : {0.0, 1.0})
      for (const double fy : {0.0, 1.0})
        softShape(cv, ellipse(g.x + g.w * fx, g.y + g.h * fy, g.w * .45, g.h * .22), Color::hex(0x4a3a24, .3), 4);
    for (int i = 0; i < 6; ++i)
      softShape(cv, ellipse(g.x + g.w * rng.uniform(.15, .85), g.y + g.h * rng.uniform(.1, .9), g.w * rng.uniform(.14, .24),
                            g.h * rng.uniform(.05, .09)),
                Color::hex(rng.uniform(0, 1) < .5 ? 0xa89a74 : 0x5a4a30, rng.uniform(.16, .26)), 3);
    for (int i = 0; i < 24; ++i)
      cv.fill(ellipse(g.x + g.w * rng.uniform(0, 1), g.y + g.h * rng.uniform(0, 1), rng.uniform(.25, .5)),
              Color::hex(0x2a1c12, rng.uniform(.3, .55)));
  });
}

void smallWindow(Canvas& cv, Rect r, bool grimy) {
  const DrawnHere drawn(cv, "small window", r);
  const Color frame = Color::hex(0x3f6a62);
  // A stone lintel over the opening, then the reveal in the wall's thickness, shadowed at the top, then the iron
  // frame.
  castShadow(cv, 0, 2, 2, .45, [&] {
    shade(cv, roundRect({r.x - 9, r.y - 12, r.w + 18, 7}, 1), Color::hex(0xc8bca4), {.bevel = .8});
    for (double k : {.36, .64}) cv.stroke(segment(r.x - 9 + (r.w + 18) * k, r.y - 12, r.x - 9 + (r.w + 18) * k, r.y - 5), Color::hex(0x8a7e6a, .6), .5);
  });
  castShadow(cv, 0, 2, 2, .45, [&] {
    shade(cv, roundRect({r.x - 5, r.y - 5, r.w + 10, r.h + 10}, 1), darken(t.wall, .12), {.bevel = -.8});
    shade(cv, roundRect({r.x - 2.5, r.y - 2.5, r.w + 5, r.h + 5}, .8), frame, {.bevel = .8, .gloss = .4});
  });
  const Rect glassArea = r.inset(2);
  const double gx = glassArea.x, gw = glassArea.w, gy = glassArea.y, gh = glassArea.h;
  cv.clip(roundRect(glassArea), [&] {
    // The view across the yard: a blue sky paling to the hills, a far range, a green rise, slate roofs and a chimney.
    cv.fill(roundRect(glassArea), Paint::vertical(glassArea, {{0, Color::hex(0x7aa8d0)}, {.45, Color::hex(0xc8dce0)},
                                                               {.62, Color::hex(0xf0e0b8)}, {1, Color::hex(0xe8c890)}}));
    for (const auto& [cx, cy, rx] : {std::tuple{.25, .14, .2}, std::tuple{.78, .22, .16}})
      softShape(cv, ellipse(gx + gw * cx, gy + gh * cy, gw * rx, gh * .035), Color::hex(0xfff8ec, .7), gw * .03);
    cv.fill(polygon({{gx, gy + gh * .52}, {gx + gw * .18, gy + gh * .4}, {gx + gw * .34, gy + gh * .47},
                     {gx + gw * .55, gy + gh * .36}, {gx + gw * .8, gy + gh * .46}, {gx + gw, gy + gh * .42},
                     {gx + gw, gy + gh}, {gx, gy + gh}}),
            Paint::vertical(glassArea, {{.35, Color::hex(0x8a9ab8)}, {.6, Color::hex(0xa8b0c0)}}));
    cv.fill(svgPath("M" + std::to_string(gx) + " " + std::to_string(gy + gh * .6) + " Q" + std::to_string(gx + gw * .5) +
                    " " + std::to_string(gy + gh * .48) + " " + std::to_string(gx + gw) + " " +
                    std::to_string(gy + gh * .58) + " L" + std::to_string(gx + gw) + " " + std::to_string(gy + gh) +
                    " L" + std::to_string(gx) + " " + std::to_string(gy + gh) + "Z"),
            Color::hex(0x7a9a5a));
    softShape(cv, ellipse(gx + gw * .16, gy + gh * .55, gw * .1, gh * .06), Color::hex(0x4a7040), gw * .01);
    cv.fill(roundRect({gx + gw * .14, gy + gh * .55, gw * .03, gh * .06}), Color::hex(0x5a4030));
    cv.fill(roundRect({gx + gw * .64, gy + gh * .55, gw * .12, gh * .12}), Color::hex(0x9a5a44));
    cv.fill(roundRect({gx + gw * .62, gy + gh * .54, gw * .16, gh * .025}), Color::hex(0x7a4a3a));
    cv.fill(polygon({{gx - 1, gy + gh * .74}, {gx + gw * .3, gy + gh * .63}, {gx + gw * .58, gy + gh * .72},
                     {gx + gw * .82, gy + gh * .64}, {gx + gw + 1, gy + gh * .7}, {gx + gw + 1, gy + gh},
                     {gx - 1, gy + gh}}),
            Paint::vertical(glassArea, {{.62, Color::hex(0x6e6a80)}, {.86, Color::hex(0x585468)}}));
    cv.stroke(svgPath("M" + std::to_string(gx) + " " + std::to_string(gy + gh * .74) + " L" + std::to_string(gx + gw * .3) +
                      " " + std::to_string(gy + gh * .63) + " L" + std::to_string(gx + gw * .58) + " " +
                      std::to_string(gy + gh * .72) + " L" + std::to_string(gx + gw * .82) + " " +
                      std::to_string(gy + gh * .64) + " L" + std::to_string(gx + gw) + " " + std::to_string(gy + gh * .7)),
              Color::hex(0xb8b4c4, .8), .35);
    for (double k = .78; k < .88; k += .045)
      cv.stroke(segment(gx, gy + gh * k, gx + gw, gy + gh * k), Color::hex(0x4a4658, .45), .25);
    // The yard's brick wall below the roofs, a shed door in it, a sunlit top course.
    const Rect yard{gx - 1, gy + gh * .88, gw + 2, gh * .13};
    cv.fill(roundRect(yard), Color::hex(0xb06a48));
    for (double y = yard.y + 1.2; y < yard.bottom(); y += 1.4)
      cv.stroke(segment(yard.x, y, yard.right(), y), Color::hex(0x8a4a34, .5), .2);
    cv.fill(roundRect({yard.x, yard.y, yard.w, .6}), Color::hex(0xe8b080));
    cv.fill(roundRect({gx + gw * .2, yard.y + 1.2, gw * .12, yard.h}), Color::hex(0x4a5a50));
    if (grimy) {
      wallGrime(cv, glassArea);  // the etching below does not show through the dirt
      return;
    }
    // The maker's cartouche etched into the upper pane: a frosted band with a fine double rule, where the shop's
    // marks were painted on the glass.
    const Rect band{gx + gw * .27, gy + gh * .285, gw * .5, gh * .155};
    cv.fill(roundRect(band, band.h * .5), Color::hex(0xf4f4ec, .55));
    cv.stroke(roundRect(band.inset(.5), band.h * .45), Color::hex(0xffffff, .8), .3);
    cv.stroke(roundRect(band.inset(-.6), band.h * .55), Color::hex(0x6a7a80, .45), .25);
    for (double s : {-1.0, 1.0}) {
      const double x = band.centerX() + s * (band.w * .5 + 1.2);
      cv.fill(ellipse(x, band.centerY(), .7, .7), Color::hex(0xf4f4ec, .7));
    }
    // Clean: a cool sheen across the glass from the upper left.
    cv.fill(polygon({{gx, gy + gh * .1}, {gx + gw * .22, gy}, {gx + gw * .36, gy}, {gx, gy + gh * .3}}),
            Color::hex(0xffffff, .14));
  });
  // One transom low across the glass, of the frame's iron, and the stone sill.
  const double u = r.w / 36;
  shade(cv, roundRect({r.x - 1, gy + gh * .64 - 1.2 * u, r.w + 2, 2.4 * u}), frame, {.bevel = .3 * u, .gloss = .4});
  castShadow(cv, 0, 2, 1.5, .45, [&] {
    shade(cv, roundRect({r.x - 7, r.bottom() + 2.5, r.w + 14, 4}, 1), Color::hex(0xc8bca4), {.bevel = .8});
  });
}

namespace {

// A peg on the plaster with a coil of red rubber tubing and a tin funnel hung on it.
void tubingPeg(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "tubing peg", r);
  cv.fit(r, 30, 50, [&] {
    castShadow(cv, 2, 2.5, 2.5, .42, [&] {
      wood(cv, roundRect({2, 2, 26, 5}, 1.5), {2, 2, 26, 5}, t.timber, Grain::Across, .6);
      for (double x : {9.0, 22.0}) metal(cv, roundRect({x - 1, 4, 2.2, 6}, 1), kBrass, .4);
      for (int i = 0; i < 4; ++i)
        cv.stroke(ellipse(9 + i * .6, 20 + i * .8, 6.5 - i * .4, 9.5 - i * .3), darken(t.cloth, i * .05), 1.7);
      tube(cv, svgPath("M12 29 Q16 38 12 46"), t.cloth, 1.6);
      metal(cv, polygon({{16, 10}, {28, 10}, {23.5, 20}, {20.5, 20}}), Color::hex(0xb8b8ac), .6);
      metal(cv, roundRect({21, 19.5, 2, 8}, .6), Color::hex(0xa8a89c), .3);
    });
  });
}

}  // namespace

void lowChest(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "low chest", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 4);
  cv.fit(r, 92, 72, [&] {
    castShadow(cv, 3, 3, 3, .45, [&] {
      wood(cv, roundRect({0, 6, 92, 62}, 1.5), {0, 6, 92, 62}, t.timber, Grain::Across, 1);
      wood(cv, roundRect({-2, 0, 96, 7}, 1.5), {-2, 0, 96, 7}, lighten(t.timber, .15), Grain::Across, 1);
      for (double x : {2.0, 84.0}) wood(cv, roundRect({x, 66, 6, 6}), {x, 66, 6, 6}, darken(t.timber, .2), Grain::Along, .4);
    });
    // The top drawer with three plain enamel buttons in a brass strip, and a solid base below it.
    shade(cv, roundRect({5, 11, 82, 26}, 1), lighten(t.timber, .08), {.bevel = .8});
    brushedBrass(cv, roundRect({14, 18, 64, 12}, 2), .5);
    for (double x : {24.0, 46.0, 68.0}) shade(cv, ellipse(x, 24, 4.6), kEnamel, {.bevel = .6, .gloss = .4});
    shade(cv, roundRect({5, 41, 82, 23}, 1), darken(t.timber, .05), {.bevel = -.6});
  });
}

void computingMachine(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "computing machine", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .6, 4);
  // Designed as its close-up shows it (the close-up's 400 x 300 cabinet scaled into 74 x 62): a riveted steel
  // cabinet on a walnut plinth, the screen dark in its brass bezel, a gauge at each side, a grille and the battery's
  // socket in the middle, open and empty.
  cv.fit(r, 82, 80, [&] {
    castShadow(cv, 3, 3, 3, .45, [&] {
      wood(cv, roundRect({2, 70, 78, 10}, 1), {2, 70, 78, 10}, t.timber, Grain::Across, .8);
      metal(cv, roundRect({4, 10, 74, 62}, 4), Color::hex(0x7a8a84), 1.2);
    });
    for (double x = 7; x < 76; x += 5.2)
      for (double y : {12.6, 67.6}) cv.fill(ellipse(x, y, .45), darken(Color::hex(0x7a8a84), .35));
    brass(cv, roundRect({22.5, 15, 37, 25.5}, 4), 1);
    shade(cv, roundRect({24.4, 17, 33.3, 21.5}, 3), Color::hex(0x1c2a2a), {.bevel = -.8});
    cv.fill(roundRect({26, 18.2, 16, 4}, 2), kHighlight.alpha(.08));
    for (double x : {18.8, 63.2}) {
      brass(cv, ellipse(x, 53.7, 5.6), .5);
      shade(cv, ellipse(x, 53.7, 4.3), kEnamel, {.bevel = -.3});
      tube(cv, segment(x, 53.7, x - 1.9, 50.8), Color::hex(0x8a2a2a), .6);
    }
    // The record strip's four dark lamp windows in their brass rail.
    brass(cv, roundRect({29.9, 47.5, 22.2, 6.8}, 1), .4);
    for (int i = 0; i < 4; ++i) shade(cv, roundRect({31 + i * 5.1, 48.5, 4, 4.6}, .8), Color::hex(0x1c2a2a), {.bevel = -.3});
    shade(cv, roundRect({30.4, 56, 20, 7}, 2), Color::hex(0x2a2a30), {.bevel = -.5});
    for (double x : {32.5, 48.3}) metal(cv, roundRect({x - .6, 58, 1.2, 3}, .5), kSteel, .3);
  });
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

void wallLight(Canvas& cv, int wall) {
  ambient(cv, darken(t.ambient, .12));
  // The source's own pool first, the lit props after it; the corners and the ceiling fall into shade.
  const std::vector<LightPool> pools[] = {
      {{373, 106, 90, 84, .5}, {270, 190, 110, 50, .25}, {90, 180, 50, 60, .22}, {380, 262, 80, 26, .3, kWarmLight}},
      {{311, 110, 90, 84, .52}, {203, 150, 60, 50, .25}, {410, 110, 50, 60, .25}, {305, 262, 70, 24, .3, kWarmLight}},
      {{413, 113, 70, 80, .48}, {343, 150, 50, 40, .35, kWarmLight}, {360, 200, 80, 40, .25}, {128, 230, 70, 40, .22},
       {350, 252, 70, 20, .28, kWarmLight}},
      {{240, 104, 90, 76, .5}, {240, 210, 90, 50, .3}, {100, 160, 60, 70, .2}, {390, 190, 40, 50, .2},
       {240, 268, 110, 26, .3, kWarmLight}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // Daylight from the small window falls in a shaft across the bench's end and lies on the tiles before it.
  if (wall == 2) {
    lightPatch(cv, polygon({{396, 143}, {432, 143}, {420, 246}, {346, 246}}), Color::hex(0xfff0d0), .8, 12);
    lightPatch(cv, polygon({{346, 246}, {420, 246}, {466, 300}, {356, 300}}), Color::hex(0xfff0d0), .5, 14);
    haze(cv, polygon({{396, 143}, {432, 143}, {420, 246}, {346, 246}}),
         Paint::vertical({340, 140, 100, 110}, {{0, Color::hex(0xfff4dc, .3)}, {1, Color::hex(0xfff4dc, 0)}}), 8);
  }
  const KeyLight keys[] = {{KeySource::Lamp, {373, 104}, .8},
                           {KeySource::Lamp, {311, 104}, .8},
                           {KeySource::Window, {413, 113}, .9},
                           {KeySource::Lamp, {240, 96}, .8}};
  keyLight(cv, keys[wall]);
  lightPool(cv, keys[wall].at.x, keys[wall].at.y, 46, 40, kCream, .16);
  if (wall != 2) haze(cv, ellipse(keys[wall].at.x, keys[wall].at.y, 14, 16), Color::hex(0xffd890, .3), 8);
}

namespace {

void motesInLight(Canvas& cv, int wall) {
  const Rect in[] = {{330, 90, 70, 50}, {270, 90, 70, 50}, {380, 90, 60, 60}, {200, 80, 80, 50}};
  motes(cv, in[wall], 9);
}

void beyondTheWalls(Canvas& cv) {
  cv.fill(roundRect({-480, -200, 1440, 720}), darken(t.timber, .55));
}

}  // namespace

const RoomWalls kRoom{.files = kWalls,
                      .shell = labShell,
                      .walls = kWallPainters,
                      .light = wallLight,
                      .vignette = .5,
                      .air = motesInLight,
                      .subject = {170, 130, .4}};

const RoomWalls kNear = [] {
  RoomWalls r = kRoom;
  r.scene = nearScene;
  r.beyond = beyondTheWalls;
  return r;
}();

const RoomWalls kBare = [] {
  RoomWalls r = kNear;
  r.scene = bareScene;
  return r;
}();

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {"", "desk", "door", "drawer", "frame", "cabinet", "window", "computer"};
constexpr const char* kItemNames[kItemEnd - 1] = {"battery", "brush", "card", "hammer"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, {}, {kCloseupNames, kItemNames}));
}

}  // namespace room11
}  // namespace art
