// Room 26, the glasshouse. Solution: the hammer knocks the lock box's catch loose (a ball inside); the card from
// the flowerpot is a stencil whose holes, laid on the dotted wallpaper, show 8 and 2 in dark dots; the planter
// chest's tulip lock opens at 8 2 and holds scissors; the ball cut open gives the blue key for the garden door.
#include "rooms/room26/room26.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/lamps.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room26Pictures() {
  return roomPictures({room26::wallPictures, room26::closeUpPictures, room26::itemPictures});
}

namespace room26 {

using namespace level26;
using namespace palette;

namespace {

constexpr Color kIronWhite = Color::hex(0xe6eee0);
constexpr Color kBrick = Color::hex(0x9a4a32);
constexpr double kSill = 132;  // top of the brick knee wall

// Dusk behind the glass: a violet to amber sky over dark shrubs.
void garden(Canvas& cv, Rect r, int wall) {
  cv.fill(roundRect(r),
          Paint::vertical(r, {{0, Color::hex(0x3c3f6e)}, {.6, Color::hex(0x8a6a8a)}, {1, Color::hex(0xe0a070)}}));
  Rng& rng = cv.rng();
  for (double x = r.x - 10; x < r.right() + 10; x += 14) {
    double h = 18 + 14 * rng.uniform();
    cv.fill(ellipse(x, r.bottom() - 4, 14, h), Color::hex(0x23402e));
  }
  for (int i = 0; i < 3 + wall; i++)
    cv.fill(ellipse(r.x + rng.uniform(0, r.w), r.y + rng.uniform(4, r.h * .4), .8), kCream.alpha(.8));
}

void glazing(Canvas& cv, Rect r, int wall) {
  garden(cv, r, wall);
  glass(cv, roundRect(r), Color::hex(0xc8e0e0).alpha(.12));
  for (double x = r.x; x <= r.right() + .1; x += r.w / 6) shade(cv, roundRect({x - 2, r.y, 4, r.h}), kIronWhite);
  shade(cv, roundRect({r.x, r.y + r.h * .62, r.w, 3}), kIronWhite);
  // Curved roof ribs spring from the top of the bars.
  for (double x = r.x; x <= r.right() + .1; x += r.w / 6)
    cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(r.y) + " Q" +
                      std::to_string(240 + (x - 240) * 1.2) + " 0 " + std::to_string(240 + (x - 240) * 1.6) + " -20"),
              kIronWhite, 3);
  shade(cv, roundRect({r.x - 4, r.y - 4, r.w + 8, 6}), kIronWhite);
}

void brickWall(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), darken(kBrick, .35));
  Rng& rng = cv.rng();
  for (int row = 0; row * 8 < r.h; row++)
    for (double x = r.x - (row % 2) * 9; x < r.right(); x += 18) {
      Color c = mix(kBrick, Color::hex(0xb8613c), rng.uniform());
      shade(cv, roundRect({x + .6, r.y + row * 8 + .6, 16.8, 6.8}, 1), c, {.bevel = .5});
    }
  shade(cv, roundRect({r.x, r.y - 5, r.w, 6}, 1), Color::hex(0xd8ccb4), {.bevel = 1});  // stone coping
}

// A plant in a terracotta pot standing on the floor at (cx, foot).
void floorPlant(Canvas& cv, double cx, double foot, double size, bool fern) {
  contactShadow(cv, cx, foot, size * .5, 3);
  Rect pot{cx - size * .35, foot - size * .45, size * .7, size * .45};
  Rng& rng = cv.rng();
  for (int i = 0; i < (fern ? 9 : 6); i++) {
    double a = -80 + 160.0 * i / (fern ? 8 : 5) + rng.uniform(-8, 8);
    cv.at(cx, pot.y + 2, a, 1, [&] { veinedLeaf(cv, size * (fern ? .95 : .75), size * (fern ? .16 : .3), kLeaf); });
  }
  shade(cv,
        polygon({{pot.x, pot.y}, {pot.right(), pot.y}, {pot.right() - size * .08, foot}, {pot.x + size * .08, foot}}),
        Color::hex(0xc06a40));
  shade(cv, roundRect({pot.x - 2, pot.y - 2, pot.w + 4, 6}, 1.5), Color::hex(0xc87850));
}

// A tray sown thick: a mat of sprouts of every height and lean, too crowded to count.
void seedTray(Canvas& cv, Rect tray, int seed) {
  Rng rng(260 + seed);
  for (int k = 0; k < 46; k++) {
    const double x = tray.x + rng.uniform(1, tray.w - 1), h = rng.uniform(3, 11), lean = rng.uniform(-35, 35);
    const Color c = mix(kLeaf, Color::hex(0x9cc46a), rng.uniform());
    cv.at(x, tray.y + 2, lean, 1, [&] {
      cv.stroke(svgPath("M0 0 Q" + std::to_string(rng.uniform(-2, 2)) + " " + std::to_string(-h / 2) + " 0 " +
                        std::to_string(-h)),
                darken(c, .15), .8);
      for (double side : {-1.0, 1.0}) cv.at(0, -h, side * rng.uniform(35, 70), 1, [&] { cv.fill(leaf(3.6, 1.8), c); });
    });
  }
  shade(cv, roundRect(tray, 1.5), Color::hex(0xb8613c));
  cv.fill(roundRect({tray.x + 1, tray.y, tray.w - 2, 2}, 1), Color::hex(0x3a2618));  // the soil's edge
}

void wall0(Canvas& cv) {
  glasshouseShell(cv, 0);
  Rect door = kDoorOnWall;
  // The garden door: its leaf down to the floor line, a stone step below it inside the hotspot.
  art::door(cv, kGlasshouseTheme, {door.x, door.y, door.w, kFloor.wallY - door.y}, {.style = DoorStyle::Panelled});
  shade(cv, roundRect({door.x - 6, kFloor.wallY, door.w + 12, 9}, 2), Color::hex(0xc9bca4));
  shade(cv, roundRect({door.x - 12, kFloor.wallY + 9, door.w + 24, 10}, 2), Color::hex(0xb8ab94));
  fitCentered(cv, kLockBoxNear, fitted(kLockBoxNear, kLockBoxOnWall), [&] { lockBox(cv); });
  floorPlant(cv, 300, 222, 56, true);
  floorPlant(cv, 40, 300, 70, false);
  pendantLamp(cv, {208, 0, 64, 70});
}

void wall1(Canvas& cv) {
  glasshouseShell(cv, 1);
  fitCentered(cv, kPotNear, fitted(kPotNear, kFlowerpotOnWall), [&] { flowerpot(cv); });
  // A slatted potting bench under the glass with trays sown thick with seedlings.
  Rect bench{250, 150, 170, 8};
  for (double x : {bench.x + 8, bench.right() - 12})
    shade(cv, roundRect({x, bench.y, 5, kFloor.wallY + 14 - bench.y}), kGlasshouseTheme.timber);
  wood(cv, roundRect(bench, 1.5), bench, Color::hex(0x9a6a40), Grain::Across);
  for (int i = 0; i < 3; i++) seedTray(cv, {bench.x + 10 + i * 54, bench.y - 12, 44, 12}, i);
  floorPlant(cv, 80, 250, 80, true);
  floorPlant(cv, 440, 300, 76, false);
}

// A low bed of mixed small flowers along the chest's top: daisies, forget-me-nots and buttercups scattered by
// chance among the leaves, no tulip among them and no kind standing alone or in a few.
void mixedBed(Canvas& cv, Rect r) {
  Rng& rng = cv.rng();
  for (int i = 0; i < 46; i++) {
    const double x = rng.uniform(r.x, r.right()), a = rng.uniform(-70, 70);
    cv.at(x, r.bottom(), a, 1, [&] { veinedLeaf(cv, rng.uniform(8, 14), rng.uniform(3, 4.5), kLeaf); });
  }
  for (int i = 0; i < 60; i++) {
    const double x = rng.uniform(r.x + 2, r.right() - 2), y = rng.uniform(r.y, r.bottom() - 5);
    const double k = rng.uniform();
    if (k < .4) {
      for (int p = 0; p < 8; p++)
        cv.at(x, y, p * 45.0, 1, [&] { cv.fill(ellipse(0, -1.6, .7, 1.4), Color::hex(0xf6f0e0)); });
      cv.fill(ellipse(x, y, .9), Color::hex(0xf0c040));
    } else if (k < .75) {
      for (int p = 0; p < 5; p++) cv.at(x, y, p * 72.0, 1, [&] { cv.fill(ellipse(0, -1, .9), Color::hex(0x6a8ad8)); });
      cv.fill(ellipse(x, y, .5), Color::hex(0xf6e070));
    } else {
      shade(cv, ellipse(x, y, 1.6), Color::hex(0xf2c83a), {.bevel = .3, .gloss = .5});
    }
  }
}

void wall2(Canvas& cv) {
  glasshouseShell(cv, 2);
  fitCentered(cv, kChestNear, fitted(kChestNear, kNumLockOnWall), [&] { seedChest(cv); });
  mixedBed(cv, {184, 140, 152, 17});
  floorPlant(cv, 80, 262, 76, false);
  floorPlant(cv, 410, 236, 60, true);
  pendantLamp(cv, {228, 0, 64, 64});
}

void wall3(Canvas& cv) {
  glasshouseShell(cv, 3);
  // The old house's wall: a framed panel of its wallpaper kept when the glasshouse was built.
  Rect panel = kWallpaperOnWall;
  castShadow(cv, 2, 3, 3, .4, [&] {
    wood(cv, roundRect(panel.inset(-5), 2), panel.inset(-5), Color::hex(0x6a4028), Grain::Across, 1.6);
    cv.clip(roundRect(panel), [&] { cv.fit(panel, 400, 484, [&] { dotLattice(cv, {0, 0, 400, 484}); }); });
    innerShadow(cv, roundRect(panel), 1.5, 3, .5);
  });
  Rect bench{190, 176, 200, 10};
  for (double x : {bench.x + 10, bench.right() - 16})
    shade(cv, roundRect({x, bench.y, 6, kFloor.wallY + 16 - bench.y}), kIron);
  wood(cv, roundRect(bench, 2), bench, Color::hex(0x9a6a40), Grain::Across);
  floorPlant(cv, 250, 176, 44, false);
  floorPlant(cv, 330, 176, 40, true);
  wallSconce(cv, {96, 42, 16, 28});
  floorPlant(cv, 430, 300, 80, true);
}

}  // namespace

void glasshouseShell(Canvas& cv, int wall) {
  cv.fill(roundRect({0, 0, 480, 320}), Color::hex(0x3c3f6e));
  kFloor.paint(cv, -60, 540, -.01, 1.01, [&] { flatFloor(cv, kGlasshouse, 600, 240); });
  if (wall == 3) {
    brickWall(cv, {0, 20, 480, kFloor.wallY - 20});
    shade(cv, roundRect({0, 14, 480, 8}), kIronWhite);
  } else {
    glazing(cv, {0, 26, 480, kSill - 26}, wall);
    brickWall(cv, {0, kSill, 480, kFloor.wallY - kSill});
  }
  softShape(cv, roundRect({0, kFloor.wallY - 2, 480, 6}), kPlum.alpha(.45), 3);
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kGlasshouseTheme.ambient);
  lightPool(cv, 240, 80, 260, 90, Color::hex(0xe0a070), .25);  // the last of the sunset through the glass
  const std::vector<LightPool> pools[] = {
      {{240, 200, 120, 60, .5}, {393, 200, 60, 60, .4}, {119, 165, 60, 80, .35}},
      {{175, 240, 70, 50, .45}, {335, 150, 90, 50, .3}},
      {{260, 205, 120, 80, .5}},
      {{100, 140, 80, 80, .45}, {290, 180, 110, 50, .3}},
  };
  lightPools(cv, pools[wall], kLamplight);
}

namespace {

void motesInLight(Canvas& cv, int) {
  motes(cv, {160, 80, 160, 100}, 8);
}

}  // namespace

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .air = motesInLight};

// What the contact sheets call the close-ups (close-up 0 is never opened) and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,    "number lock", "door",
                                                    "lock box", "flowerpot",   "wallpaper"};
constexpr const char* kItemNames[kItemEnd - 1] = {"ball", "blue key", "hammer", "number card", "scissors"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room26
}  // namespace art
