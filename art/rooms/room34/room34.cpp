// Room 34, the lighthouse watch room. Solution: the phone lies by the door (wall 3) and holds a card; the card
// lights the terminal (wall 0), whose three chevrons in a row, read left to right, give right, left, left for the
// sea chest's buttons (wall 2). The round window (wall 1) has one amber pane in each ring: outer at nine o'clock,
// inner at three; the brass plate's rings (wall 2) turn their notches there. Each lock holds a half of the door's key.
#include "rooms/room34/room34.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room34Pictures() {
  return roomPictures({room34::wallPictures, room34::closeUpPictures, room34::itemPictures});
}

namespace room34 {

using namespace level34;
using namespace palette;

namespace {

constexpr ShellStyle kWatch{kWatchTheme, Wallpaper::Stripes, FloorKind::Tiles};
constexpr double kDado = 176;

// A face of the watch room: limewashed stone courses, a sea-blue painted dado with a rope moulding, a tarred skirting.
void stoneWall(Canvas& cv, Rect area) {
  const Theme& t = kWatchTheme;
  cv.clip(roundRect(area), [&] {
    cv.fill(roundRect(area), darken(t.wall, .25));
    Rng& rng = cv.rng();
    int row = 0;
    for (double y = area.y; y < kDado; y += 17, row++) {
      double x = area.x - (row % 2 ? 14 : 0) - rng.uniform(0, 10);
      while (x < area.right()) {
        double w = rng.uniform(26, 40);
        Rect block{x + .8, y + .8, w - 1.6, 15.4};
        shade(cv, roundRect(block, 3), mix(t.wall, t.motif, rng.uniform(0, .6)), {.bevel = 1.2});
        x += w;
      }
    }
    Rect dado{area.x, kDado, area.w, 240 - kDado};
    plaster(cv, dado, t.panel);
    tube(cv, segment(area.x, kDado, area.right(), kDado), lighten(t.accent, .1), 4.5);
    shadeBelow(cv, {area.x, kDado + 2, area.w, 8}, .35);
    shade(cv, roundRect({area.x - 4, 230, area.w + 8, 10}), Color::hex(0x2a2628), {.bevel = 1});
    shadeBelow(cv, {area.x, area.y, area.w, 12}, .45);
  });
}

// A life ring hung on the wall, centred on c.
void lifeRing(Canvas& cv, Point c, double r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    shade(cv, ellipse(c.x, c.y, r) + ellipse(c.x, c.y, r * .55), kCream, {.bevel = 2});
    for (int k = 0; k < 4; k++) {
      cv.at(c.x, c.y, 45 + k * 90.0, 1, [&] {
        shade(cv, roundRect({-r * .2, -r, r * .4, r * .45}, 1), kBerry, {.bevel = 1});
      });
    }
  });
  tube(cv,
       svgPath("M" + std::to_string(c.x - r * .7) + " " + std::to_string(c.y) + " Q" + std::to_string(c.x) + " " +
               std::to_string(c.y + r * 1.3) + " " + std::to_string(c.x + r * .7) + " " + std::to_string(c.y)),
       Color::hex(0xc8a878), 1.5);
}

// A coil of rope on the floor between x and x + w, its foot on y.
void ropeCoil(Canvas& cv, double x, double y, double w) {
  contactShadow(cv, x + w / 2, y, w * .55, 3);
  for (int i = 0; i < 4; i++)
    tube(cv, ellipse(x + w / 2, y - 4 - i * 3.5, w / 2 - i * 1.5, w * .16), Color::hex(0xc8a070), 3.2);
}

// A barometer: a brass dial on a wooden back.
void barometer(Canvas& cv, Point c, double r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect({c.x - r * .9, c.y - r * 1.3, r * 1.8, r * 3.2}, r * .8),
         {c.x - r, c.y - r * 1.3, r * 2, r * 3.2}, kWatchTheme.timber, Grain::Along, 1.5);
    brass(cv, ellipse(c.x, c.y, r * .8), 1.2);
    shade(cv, ellipse(c.x, c.y, r * .64), kCream, {.bevel = -.6});
  });
  for (int k = -4; k <= 4; k++) {
    cv.at(c.x, c.y, k * 25.0, 1, [&] { cv.stroke(segment(0, -r * .6, 0, -r * .5), kIron, .6); });
  }
  cv.at(c.x, c.y, -30, 1, [&] { cv.stroke(segment(0, r * .1, 0, -r * .5), kIron, .9); });
  brass(cv, ellipse(c.x, c.y + r * 1.3, r * .35), .8);
}

// The low sea chest the terminal stands on, its lid level with the terminal's foot.
void standChest(Canvas& cv, Rect lid) {
  const Theme& t = kWatchTheme;
  Rect body{lid.x + 4, lid.bottom(), lid.w - 8, 16};
  contactShadow(cv, body.centerX(), body.bottom(), body.w * .55, 4);
  wood(cv, roundRect(body, 2), body, darken(t.timber, .1), Grain::Across, 1.2);
  for (double x : {body.x + 10, body.right() - 16}) metal(cv, roundRect({x, body.y, 6, body.h}, 1), kIron, .8);
  wood(cv, roundRect(lid, 2), lid, t.timber, Grain::Across, 1.5);
  shadeBelow(cv, {lid.x, lid.bottom(), lid.w, 4}, .5);
}

void wall0(Canvas& cv) {
  watchShell(cv);
  const Rect spot = kComputerOnWall;
  standChest(cv, {spot.x - 30, spot.bottom() - 6, spot.w + 60, 7});
  fitCentered(cv, kTerminalNear, spot, [&] { terminal(cv); });
  // Charts rolled on the table, a barometer and a shelf of log books.
  for (int i = 0; i < 3; i++)
    shade(cv, roundRect({spot.right() + 6 + i * 3.0, spot.bottom() - 10 - i * 4.0, 22, 5}, 2.5),
          mix(kCream, Color::hex(0xc8b890), i * .3), {.bevel = .6});
  barometer(cv, {110, 118}, 16);
  wallShelf(cv, kWatchTheme, {300, 92, 80, 40});
  lifeRing(cv, {400, 150}, 22);
}

void wall1(Canvas& cv) {
  watchShell(cv);
  const Rect spot = kWindowOnWall;
  shade(cv, ellipse(spot.centerX(), spot.centerY(), spot.w / 2 + 8), darken(kWatchTheme.wall, .35), {.bevel = -3});
  roundWindow(cv, spot);
  ropeCoil(cv, 80, 244, 50);
  wallSconce(cv, {110, 100, 22, 36});
  wallSconce(cv, {388, 100, 22, 36});
}

void wall2(Canvas& cv) {
  watchShell(cv);
  const Rect plate = kCircleLockOnWall;
  fitCentered(cv, kPlateNear, plate, [&] {
    circleLockPlate(cv);
    outerRing(cv, {245, 113}, kOuterRingSize / 2);
    innerRing(cv, {245, 113}, kInnerRingSize / 2);
  });
  const Rect chestSpot = kDirectionLockOnWall;
  contactShadow(cv, chestSpot.centerX(), 300, chestSpot.w * .5, 5);
  fitCentered(cv, kChestNear, chestSpot, [&] { directionChest(cv); });
  framedPicture(cv, {212, 88, 60, 44}, FrameShape::Square);
  lifeRing(cv, {190, 170}, 16);
}

void wall3(Canvas& cv) {
  watchShell(cv);
  const Rect door = kDoorOnWall;
  watchDoor(cv, door);
  lifeRing(cv, {400, 130}, 22);
  ropeCoil(cv, 380, 246, 46);
  lantern(cv, {200, 96, 28, 48}, true);
}

}  // namespace

void watchShell(Canvas& cv) {
  const Theme& t = kWatchTheme;
  cv.fill(roundRect(kScreen), darken(t.panel, .4));
  // The ceiling: tarred boards radiating from the lamp room's hatch above.
  cv.fill(roundRect({0, 0, 480, 44}),
          Paint::vertical({0, 0, 480, 44}, {{0, Color::hex(0x241c22)}, {1, darken(t.timber, .4)}}));
  for (double x = -40; x < 520; x += 30) cv.stroke(segment(240 + (x - 240) * 2.4, 0, x, 44), Color::hex(0x1a1418), 1);
  kShellFloor.paint(cv, 30, 450, -.01, 1.01, [&] { flatFloor(cv, kWatch, 420, 200); });
  backAndSideWalls(cv, [&](Rect area) { stoneWall(cv, area); });
}

void farBackdrop(Canvas& cv) {
  cv.fill(roundRect({-480, -200, 1440, 720}), darken(kWatchTheme.floor, .5));
  stoneWall(cv, {-480, 43, 1440, 197});
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kWatchTheme.ambient);
  lightPool(cv, 240, 150, 220, 130, kLamplight, .2);
  const std::vector<LightPool> pools[] = {
      {{220, 225, 80, 50, .5}, {110, 118, 40, 40, .25}},
      {{257, 154, 90, 90, .55}, {121, 110, 50, 60, .35}, {399, 110, 50, 60, .35}},
      {{396, 163, 60, 60, .45}, {88, 267, 70, 50, .45}},
      {{301, 178, 60, 100, .4}, {173, 240, 40, 26, .55}, {214, 120, 40, 40, .4}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 1) {
    // The sunset through the round window, thrown across the floor.
    lightPatch(cv, ellipse(257, 268, 70, 16), kWarmLight, .35, 8);
  }
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .5, .beyond = farBackdrop};

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,          "circle lock", "computer",
                                                    "direction lock", "door",        "window"};
constexpr const char* kItemNames[kItemEnd - 1] = {"card", "key half 1", "key half 2", "phone"};

// The direction lock's spot is the room's own (opening it also clears its buttons); it stays first on its wall.
std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[2].insert(spots[2].begin(), {"direction lock", kDirectionLockOnWall});
  return roomWallPictures(kRoom, spots);
}

}  // namespace room34
}  // namespace art
