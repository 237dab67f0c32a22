// Room 16, the toymaker's shop. Solution: the box (wall 0) and the handle (wall 1) lie on the floor; the toolbox
// (wall 3) holds the screwdriver for the desk's two screws (wall 2): the green triangle. The handle opens the drawer
// (wall 0): the red triangle. The game board's buttons (wall 2) light a moon with one pip, a sun with two, a star
// with three: the window's buttons set so open it: the yellow triangle. The triangles fill the box's sockets by
// colour and inlay: the key to the door (wall 3).
#include "rooms/room16/room16.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/lamps.h"
#include "props/study.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room16Pictures() {
  return roomPictures({room16::wallPictures, room16::closeUpPictures, room16::itemPictures});
}

namespace room16 {

using namespace level16;
using namespace palette;

namespace {

constexpr Color kToyColors[] = {Color::hex(0xc8402f), Color::hex(0x3f6fb0), Color::hex(0xf0c23a),
                                Color::hex(0x4f9a4c), Color::hex(0xe07a3a), Color::hex(0x8a5aa8)};

// A shelf of toys: blocks, a ball and a top standing on a board at y.
void toyShelf(Canvas& cv, double x, double y, double w, int seed) {
  wallShelf(cv, kToyTheme, {x, y, w, 8});
  double cx = x + 6;
  for (int i = 0; cx < x + w - 14; i++) {
    Color c = kToyColors[(seed + i) % 6];
    switch ((seed + i) % 4) {
      case 0:
        block(cv, {cx, y - 12, 12, 12}, c, i);
        block(cv, {cx + 3, y - 23, 10, 10}, kToyColors[(seed + i + 2) % 6], i + 1);
        cx += 16;
        break;
      case 1:
        ball(cv, cx + 7, y - 7, 7, c, kCream);
        cx += 17;
        break;
      case 2:
        spinningTop(cv, {cx, y - 17, 13, 17}, c);
        cx += 16;
        break;
      default:
        block(cv, {cx, y - 14, 14, 14}, c, i + 2);
        cx += 18;
    }
  }
}

// A wooden rocking horse, facing left, on its rockers; fills r.
void rockingHorse(Canvas& cv, Rect r) {
  cv.fit(r, 100, 80, [&] {
    contactShadow(cv, 50, 78, 44, 3);
    castShadow(cv, 2, 1, 2, .4, [&] {
      tube(cv, svgPath("M4 66 Q50 86 96 66"), kToyTheme.timber, 5);
      for (double x : {26.0, 70.0}) shade(cv, polygon({{x, 44}, {x + 6, 44}, {x + 8, 72}, {x - 2, 72}}), kCream);
      shade(cv, svgPath("M20 30 C30 22 70 22 80 30 C84 40 76 48 50 48 C26 48 16 40 20 30Z"), kCream, {.bevel = 1.5});
      shade(cv, svgPath("M26 32 C18 22 16 12 22 4 L34 6 C36 14 36 22 34 30Z"), kCream, {.bevel = 1.5});
      shade(cv, svgPath("M22 4 C14 6 10 12 10 16 L18 18 Z"), kCream, {.bevel = 1});
      cv.fill(svgPath("M24 2 C34 4 38 14 38 28 L33 28 C33 18 30 10 22 6Z"), kBerry);
      shade(cv, svgPath("M80 28 C92 30 96 42 90 52 C88 44 84 36 78 34Z"), kBerry, {.bevel = .6});
      shade(cv, roundRect({40, 22, 22, 10}, 3), kToyTheme.accent, {.bevel = .8});
      cv.fill(ellipse(20, 10, 1.4), kPlum);
    });
  });
}

// A kite pinned to the wall, tail hanging; fills r.
void kite(Canvas& cv, Rect r) {
  cv.fit(r, 40, 70, [&] {
    castShadow(cv, 2, 2, 2, .35, [&] {
      Shape body = polygon({{20, 0}, {38, 18}, {20, 44}, {2, 18}});
      shade(cv, body, kToyTheme.cloth, {.bevel = 1}, [&] {
        cv.fill(polygon({{20, 0}, {38, 18}, {20, 18}}), kToyTheme.accent);
        cv.fill(polygon({{20, 18}, {2, 18}, {20, 44}}), kToyTheme.accent);
      });
      cv.stroke(svgPath("M20 44 C16 52 26 58 20 66"), kCream, 1.2);
      for (double y : {52.0, 62.0}) shade(cv, polygon({{16, y}, {24, y - 3}, {24, y + 3}}), kBerry, {.bevel = .4});
    });
  });
}

void wall0(Canvas& cv) {
  parlourShell(cv, kToyShop);
  rug(cv, kToyTheme, 110, 360, .3, .85, kToyTheme.cloth, kToyTheme.motif, false);
  toyShelf(cv, 56, 112, 100, 0);
  toyShelf(cv, 300, 100, 110, 3);
  toyCabinet(cv, kCabinetBody, kDrawerOnWall);
  spinningTop(cv, {204, 106, 16, 20}, kToyColors[1]);
  block(cv, {232, 112, 14, 14}, kToyColors[3], 2);
  pendantLamp(cv, {225, 43, 30, 46});
  rockingHorse(cv, {340, 170, 90, 72});
}

void wall1(Canvas& cv) {
  parlourShell(cv, kToyShop);
  rug(cv, kToyTheme, 130, 350, .35, .9, kToyTheme.accent, kToyTheme.motif, true);
  writingDesk(cv, {150, 182, 180, 52}, kToyTheme.timber);
  toyShelf(cv, 60, 104, 90, 1);
  toyShelf(cv, 330, 118, 90, 4);
  framedPicture(cv, {205, 84, 70, 52}, FrameShape::Square);
  block(cv, {170, 168, 14, 14}, kToyColors[0], 0);
  block(cv, {186, 168, 14, 14}, kToyColors[2], 1);
  spinningTop(cv, {292, 162, 16, 20}, kToyColors[5]);
  ball(cv, 410, 228, 11, kToyColors[1], kCream);
  wallSconce(cv, {110, 130, 16, 26});
}

void wall2(Canvas& cv) {
  parlourShell(cv, kToyShop);
  rug(cv, kToyTheme, 150, 380, .35, .85, kToyTheme.cloth, kToyTheme.motif, false);
  fitCentered(cv, kBoardNear, kGameOnWall, [&] { gamePanel(cv); });
  schoolDesk(cv, kDeskPaint);
  fitCentered(cv, {0, 0, 220, 220}, kWindowPaint, [&] { shutteredWindow(cv, {0, 0, 220, 220}, false); });
  toyShelf(cv, 318, 120, 110, 2);
  kite(cv, {390, 150, 28, 50});
  pottedPlant(cv, {300, 190, 30, 50});
}

void wall3(Canvas& cv) {
  parlourShell(cv, kToyShop);
  rug(cv, kToyTheme, 120, 330, .4, .9, kToyTheme.accent, kToyTheme.motif, true);
  door(cv, kToyTheme, kDoorPaint, {.style = DoorStyle::Arched, .porthole = false});
  toolbox(cv, kToolboxPaint);
  toyShelf(cv, 60, 120, 110, 5);
  kite(cv, {300, 70, 34, 60});
  wallSconce(cv, {268, 110, 16, 26});
  block(cv, {70, 226, 14, 14}, kToyColors[4], 1);
  block(cv, {86, 226, 14, 14}, kToyColors[1], 2);
  block(cv, {78, 212, 14, 14}, kToyColors[3], 0);
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kToyTheme.ambient);
  lightPool(cv, 240, 140, 200, 120, kLamplight, .32);
  lightPool(cv, 240, 280, 180, 40, kLamplight, .2);
  // Each wall's lamps and the pools that lift its hotspots.
  const std::vector<LightPool> pools[] = {
      {{240, 90, 70, 60, .4}, {225, 216, 50, 30, .3}, {290, 270, 50, 30, .3}},
      {{118, 140, 50, 50, .35}, {285, 270, 60, 30, .35}},
      {{90, 174, 45, 45, .3}, {143, 220, 40, 30, .3}, {250, 110, 60, 50, .3}},
      {{276, 120, 50, 50, .35}, {226, 160, 40, 80, .2}, {360, 255, 70, 35, .3}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 2) lightPool(cv, 250, 110, 50, 40, Color::hex(0xffb070), .25);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .42};

constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,  nullptr, "desk",   "door",
                                                    "drawer", "game",  "window", "toolbox"};
constexpr const char* kItemNames[kItemEnd - 1] = {"box", "green", "handle", "key", "red", "screwdriver", "yellow"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room16
}  // namespace art
