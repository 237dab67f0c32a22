// Room 14, the barber's shop. Solution: the globe lamp in the corner of walls 1 and 2 holds the round coin. The
// mirror (wall 3) carries the button panel's frame etched mirrored, its comb at the top right, with lit and dark
// discs: top dark, lit, dark; bottom lit, dark, lit (wall panel, wall 0). The rack above the drawer (wall 2) hangs
// comb, scissors, razor: the drawer's buttons 0, 1, 2. The round and the square coin fit the cabinet's round and
// square slots (wall 3); its mug of hot water melts the key out of the ice; the key opens the door.
#include "rooms/room14/room14.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/lock.h"
#include "props/ui.h"

namespace art {

std::vector<Picture> room14Pictures() {
  return roomPictures({room14::wallPictures, room14::closeUpPictures, room14::itemPictures});
}

namespace room14 {

using namespace level14;
using namespace palette;

namespace {

constexpr Color kTile = Color::hex(0x8fc4b0);
constexpr Color kGrout = Color::hex(0xe8efe0);
constexpr Color kPlaster = Color::hex(0xf0e2c4);
constexpr Color kWalnut = Color::hex(0x6e4128);
constexpr Color kChrome = Color::hex(0xc8d2d8);
constexpr Color kLeather = Color::hex(0x9c3a34);
constexpr double kTileTop = 132;

// The back wall's face over `area`: plaster, a red and cream frieze, a chrome rail, glazed tiles, a skirting.
void barberFace(Canvas& cv, Rect area) {
  Rng& rng = cv.rng();
  plaster(cv, {area.x, area.y, area.w, kTileTop - area.y}, kPlaster);
  cv.clip(roundRect({area.x, kTileTop - 12, area.w, 8}), [&] {
    cv.fill(roundRect({area.x, kTileTop - 12, area.w, 8}), kCream);
    for (double x = area.x - 10; x < area.right(); x += 10)
      cv.fill(polygon({{x, kTileTop - 4}, {x + 5, kTileTop - 4}, {x + 9, kTileTop - 12}, {x + 4, kTileTop - 12}}),
              kLeather);
  });
  cv.fill(roundRect({area.x, area.bottom() - 8, area.w, 8}), darken(kTile, .6));
  for (double y = kTileTop; y < area.bottom() - 8; y += 12)
    for (double x = area.x + (static_cast<int>((y - kTileTop) / 12) % 2) * -6; x < area.right(); x += 12) {
      Rect t{x + .5, y + .5, 11, 11};
      shade(cv, roundRect(t, 1.2), darken(kTile, rng.uniform(0, .1)), {.bevel = .8, .gloss = .5, .outline = false});
    }
  cv.fill(roundRect({area.x, kTileTop - 1, area.w, 2.4}), kGrout.alpha(.0));
  metal(cv, roundRect({area.x, kTileTop - 3, area.w, 4}, 2), kChrome, 1);
  shadeBelow(cv, {area.x, kTileTop + 1, area.w, 10}, .25);
}

}  // namespace

void barberShell(Canvas& cv) {
  const ShellStyle floor{kBarberTheme, Wallpaper::Stripes, FloorKind::Tiles};
  cv.fill(roundRect(kScreen), darken(kWalnut, .4));
  for (double x = 0; x < 480; x += 24) {  // a boarded ceiling running towards the viewer
    Rect b{x, 0, 23.4, 43};
    wood(cv, roundRect(b), b, mix(kWalnut, darken(kWalnut, .2), cv.rng().uniform()), Grain::Along, .6);
  }
  shadeBelow(cv, {0, 30, 480, 14}, .5);
  kShellFloor.paint(cv, 30, 450, -.01, 1.01, [&] { flatFloor(cv, floor, 420, 200); });
  barberFace(cv, {34, 43, 412, 197});
  cv.mirror(240, [&] {
    warpInto(cv, {34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}, 82.4, 197, [&] {
      cv.at(0, -43, 0, 1, [&] { barberFace(cv, {0, 43, 82.4, 197}); });
    });
    cv.fill(polygon({{34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}}),
            Paint::linear({34, 0}, {0, 0}, {{0, kPlum.alpha(.32)}, {1, kPlum.alpha(.16)}}));
    softShape(cv, polygon({{34, 240}, {-2, 257}, {4, 260}, {40, 241}}), kPlum.alpha(.5), 2);
  });
}

void barberTool(Canvas& cv, int tool, Color c) {
  switch (tool) {
    case 0:  // a comb: a spine and a row of teeth
      shade(cv, roundRect({-18, -10, 36, 7}, 2), c, {.bevel = .8});
      for (int i = 0; i < 11; ++i) shade(cv, roundRect({-17 + i * 3.3, -4, 1.8, 14}, .8), c, {.bevel = .4});
      return;
    case 1:  // scissors: two rings and two crossed blades
      for (double s : {-1.0, 1.0}) {
        shade(cv, polygon({{s * 2, 0}, {s * -2.5, -19}, {s * 1.5, -19}, {s * 5, -1}}), c, {.bevel = .6});
        cv.stroke(ellipse(s * 7, 9, 5.5), c, 3);
      }
      cv.fill(ellipse(0, 1, 1.8), darken(c, .4));
      return;
    default:  // a straight razor: a blade open on its handle
      shade(cv, svgPath("M-18 -3 L6 -3 C10 -3 12 -1 12 2 L12 4 L-18 4Z"), c, {.bevel = .6, .gloss = .6});
      shade(cv, svgPath("M-4 4 L18 14 L16 18 L-7 8Z"), darken(c, .3), {.bevel = .5});
      cv.fill(ellipse(-4, 5, 1.6), lighten(c, .4));
      return;
  }
}

void frameComb(Canvas& cv, Color c) {
  cv.at(15, 6, 0, .8, [&] { barberTool(cv, 0, c); });
}

// The panel in close-up units: frame 90..390 x 68..260; button i centred at 140 + 100 (i % 3), 118 or 208.
void buttonPanel(Canvas& cv, const bool lit[6]) {
  const Rect frame{90, 68, 300, 192};
  castShadow(cv, 3, 5, 6, .45, [&] {
    wood(cv, roundRect(frame, 10), frame, kWalnut, Grain::Across, 4);
    shade(cv, roundRect(frame.inset(14), 6), Color::hex(0x26413e), {.bevel = -3});
  });
  // The comb runs down the frame's left side near its top, clear of the screen's top bar.
  cv.at(frame.x + 16, frame.y + 22, 90, 1, [&] { frameComb(cv, kBrass); });
  for (int i = 0; i < 6; ++i) {
    const Rect spot = panelButton(i);
    const Point c = spot.center();
    metal(cv, ellipse(c.x, c.y, 29), kChrome, 2);
    shade(cv, ellipse(c.x, c.y, 22), lit[i] ? Color::hex(0xffcf70) : Color::hex(0x3a3034), {.bevel = 2, .gloss = .5});
    if (lit[i]) glow(cv, ellipse(c.x, c.y, 20));
  }
}

void globeLamp(Canvas& cv, Rect r, bool near) {
  cv.fit(r, 100, 100, [&] {
    brass(cv, svgPath("M6 30 C30 30 40 38 50 46 L50 52 C38 44 28 38 6 38Z"), 1.2);  // the bracket from the wall
    brass(cv, roundRect({2, 22, 10, 24}, 3), 1);
    brass(cv, ellipse(52, 84, 34, 8), 1.4);  // the dish that catches drips and coins
    cv.fill(ellipse(52, 82, 28, 5), Color::hex(0x3a2418));  // its dark enamelled bowl, so a coin in it shows
    brass(cv, roundRect({46, 42, 12, 10}, 2), 1);
    // A frosted globe lit from inside: warm white at its heart, amber at its rim.
    Shape globe = ellipse(52, 64, 22, 20);
    cv.fill(globe, Paint::radial({50, 62}, 22,
                                 {{0, Color::hex(0xfffbe8)}, {.55, Color::hex(0xffe2a0)}, {1, Color::hex(0xe8a850)}}));
    cv.stroke(globe, Color::hex(0xb87838).alpha(.7), 1);
    glow(cv, ellipse(52, 64, near ? 18 : 16, near ? 16 : 14));
    haze(cv, ellipse(52, 64, 34, 32),
         Paint::radial({52, 64}, 34, {{0, Color::hex(0xffe0a0, .35)}, {1, Color::hex(0xffe0a0, 0)}}), 4);
  });
  lightPool(cv, r.centerX(), r.y + r.h * .64, r.w * .9, r.h * .8, kLamplight, .45);
}

void coinCabinet(Canvas& cv, Rect r) {
  // In a 240 x 200 box: a walnut wall cabinet, two doors, a brass plate with a round and a square slot.
  cv.fit(r, 240, 200, [&] {
    castShadow(cv, 3, 6, 6, .45, [&] {
      wood(cv, roundRect({4, 10, 232, 186}, 8), {4, 10, 232, 186}, kWalnut, Grain::Along, 3);
      wood(cv, roundRect({0, 0, 240, 16}, 4), {0, 0, 240, 16}, darken(kWalnut, .1), Grain::Across, 2);
    });
    for (double x : {16.0, 122.0}) shade(cv, roundRect({x, 26, 102, 160}, 5), lighten(kWalnut, .08), {.bevel = 2.4});
    // The slots sit where the game draws the coins put in them (see cabinetCloseUp's box).
    brass(cv, roundRect({52, 66, 138, 49}, 8), 2);
    shade(cv, ellipse(78.5, 90.5, 13), Color::hex(0x1e1418), {.bevel = -3});            // round slot
    shade(cv, roundRect({151, 78.5, 24, 24}, 2), Color::hex(0x1e1418), {.bevel = -3});  // square slot
    for (double x : {112.0, 128.0}) brass(cv, roundRect({x, 130, 5, 22}, 2), 1);
  });
}

void toolRack(Canvas& cv, Rect r) {
  cv.fit(r, 80, 54, [&] {
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      wood(cv, roundRect({0, 0, 74, 9}, 2), {0, 0, 74, 9}, kWalnut, Grain::Across);
    });
    for (int i = 0; i < 3; ++i) {
      const double x = 13 + i * 24;
      metal(cv, roundRect({x - 1.2, 7, 2.4, 8}, 1), kChrome, .6);
      castShadow(cv, 1.5, 3, 2, .45, [&] {
        cv.at(x, 32, i == 0 ? 90 : 0, .62, [&] { barberTool(cv, i, i == 0 ? Color::hex(0x2e2a30) : kChrome); });
      });
    }
  });
}

void drawerChest(Canvas& cv, Rect r) {
  // In a 64 x 106 box: a narrow chest with a strip of three button windows on top and one deep drawer.
  cv.fit(r, 64, 106, [&] {
    contactShadow(cv, 32, 104, 32, 4);
    castShadow(cv, 2, 4, 4, .4, [&] {
      wood(cv, roundRect({2, 6, 60, 96}, 4), {2, 6, 60, 96}, kWalnut, Grain::Across, 2.4);
      wood(cv, roundRect({0, 0, 64, 10}, 3), {0, 0, 64, 10}, darken(kWalnut, .1), Grain::Across, 1.4);
    });
    for (int i = 0; i < 3; ++i) shade(cv, roundRect({8 + i * 17.0, 16, 14, 12}, 2), kCream, {.bevel = -1});
    shade(cv, roundRect({7, 36, 50, 60}, 3), lighten(kWalnut, .08), {.bevel = 2});
    metal(cv, roundRect({22, 60, 20, 6}, 3), kChrome, 1);
  });
}

namespace {

}  // namespace

void shopDoor(Canvas& cv, Rect r, bool porthole) {
  door(cv, kBarberTheme, r, {.style = DoorStyle::Panelled, .porthole = porthole, .knobKeyhole = false});
  // The keyhole plate, placed in the door's own units from where the close-up shows it.
  const Rect hole = kDoorKeyhole;
  const double u = (hole.centerX() - kDoorNearBox.x) / kDoorNearBox.w,
               v = (hole.centerY() - kDoorNearBox.y) / kDoorNearBox.h;
  const double w = 36 * r.w / kDoorNearBox.w, h = 60 * r.h / kDoorNearBox.h;
  keyholePlate(cv, {r.x + u * r.w - w / 2, r.y + v * r.h - h / 2, w, h});
}

namespace {

void barberChair(Canvas& cv, Rect r) {
  cv.fit(r, 140, 120, [&] {
    contactShadow(cv, 70, 118, 42, 5);
    metal(cv, roundRect({60, 82, 20, 28}, 3), kChrome, 1.4);
    metal(cv, ellipse(70, 112, 34, 6), kChrome, 1.4);
    fabric(cv, roundRect({30, 4, 80, 62}, 14), kLeather, 3);
    fabric(cv, roundRect({22, 56, 96, 26}, 10), kLeather, 3);
    for (double x : {10.0, 112.0}) metal(cv, roundRect({x, 46, 18, 9}, 4), kChrome, 1);
    metal(cv, roundRect({52, 84, 36, 5}, 2), kChrome, .8);
  });
}

void barberPole(Canvas& cv, Rect r) {
  cv.fit(r, 20, 120, [&] {
    metal(cv, roundRect({2, 0, 16, 10}, 4), kChrome, 1);
    metal(cv, roundRect({2, 110, 16, 10}, 4), kChrome, 1);
    cv.clip(roundRect({4, 10, 12, 100}, 5), [&] {
      cv.fill(roundRect({4, 10, 12, 100}), kCream);
      for (double y = -10; y < 120; y += 18)
        cv.fill(polygon({{4, y}, {16, y + 12}, {16, y + 20}, {4, y + 8}}), kLeather);
      cv.fill(roundRect({4, 10, 12, 100}),
              Paint::linear({4, 0}, {16, 0}, {{0, kPlum.alpha(.3)}, {.4, kCream.alpha(.2)}, {1, kPlum.alpha(.4)}}));
    });
  });
}

// One striped towel hung over a chrome rail, its ends falling unevenly.
void towelRail(Canvas& cv, Rect r) {
  cv.fit(r, 80, 40, [&] {
    for (double x : {4.0, 74.0}) metal(cv, roundRect({x, 2, 3, 8}, 1), kChrome, .6);
    const Shape towel = svgPath("M14 4 L66 4 L68 36 C56 39 46 33 40 38 C32 34 22 39 12 33Z");
    castShadow(cv, 1, 3, 3, .35, [&] { fabric(cv, towel, kCream, 1.4); });
    cv.clip(towel, [&] {
      for (double y : {24.0, 29.0}) cv.fill(roundRect({10, y, 60, 2.4}), Color::hex(0x7fb0a0));
    });
    metal(cv, roundRect({2, 3, 76, 3.4}, 1.7), kChrome, .8);
  });
}

// A barber's cape on a wall hook: one long striped drape.
void capeOnHook(Canvas& cv, Rect r) {
  cv.fit(r, 40, 100, [&] {
    metal(cv, roundRect({17, 0, 6, 6}, 2), kChrome, .6);
    const Shape cape = svgPath("M20 5 C12 8 4 30 3 96 C14 99 28 99 37 96 C36 30 28 8 20 5Z");
    castShadow(cv, 1, 3, 3, .35, [&] { fabric(cv, cape, Color::hex(0xd9e2dc), 1.6); });
    cv.clip(cape, [&] {
      for (double x = -40; x < 60; x += 9) cv.stroke(segment(x, 100, x + 40, 0), Color::hex(0xb8c8c0), 2.2);
    });
  });
}

void washBasin(Canvas& cv, Rect r) {
  cv.fit(r, 100, 110, [&] {
    contactShadow(cv, 50, 108, 26, 4);
    shade(cv, roundRect({42, 40, 16, 68}, 4), kCream, {.bevel = 2});
    shade(cv, svgPath("M4 26 L96 26 C96 44 78 52 50 52 C22 52 4 44 4 26Z"), kCream, {.bevel = 2.4, .gloss = .3});
    metal(cv, roundRect({44, 6, 12, 22}, 3), kChrome, 1);
    metal(cv, roundRect({38, 4, 24, 6}, 3), kChrome, 1);
  });
}

void bench(Canvas& cv, Rect r) {
  cv.fit(r, 140, 60, [&] {
    contactShadow(cv, 70, 58, 66, 4);
    for (double x : {10.0, 124.0}) shade(cv, roundRect({x, 30, 6, 28}, 1), darken(kWalnut, .2));
    fabric(cv, roundRect({0, 22, 140, 12}, 4), kLeather, 2);
    fabric(cv, roundRect({4, 0, 132, 20}, 5), kLeather, 2);
  });
}

// A chrome coat stand with a bowler hat on its top hook.
void coatStand(Canvas& cv, Rect r) {
  cv.fit(r, 44, 146, [&] {
    contactShadow(cv, 22, 144, 18, 3);
    metal(cv, ellipse(22, 142, 16, 4), kChrome, 1);
    metal(cv, roundRect({20.5, 14, 3, 128}, 1.5), kChrome, 1);
    for (double s : {-1.0, 1.0}) cv.stroke(svgPath(s < 0 ? "M21 20 C14 20 10 16 9 12" : "M23 20 C30 20 34 16 35 12"),
                                           kChrome, 2);
    shade(cv, ellipse(22, 12, 15, 3.5), Color::hex(0x2e2a30), {.bevel = .8});
    shade(cv, svgPath("M12 12 C12 0 32 0 32 12Z"), Color::hex(0x2e2a30), {.bevel = 1, .gloss = .4});
    cv.fill(roundRect({12.5, 8.5, 19, 2.4}), kLeather);
  });
}

void wall0(Canvas& cv) {
  barberShell(cv);
  // The door spans the floor up; its knob and keyhole face the wall's hotspot.
  const Rect spot = kDoorOnWall;
  shopDoor(cv, {spot.x + 10, 66, spot.w - 16, 174}, true);
  barberPole(cv, {140, 92, 16, 100});
  const Rect panel = kWallPanelOnWall;
  const bool dark[6] = {};
  cv.fit(panel, 300, 192, [&] { cv.at(-90, -68, 0, 1, [&] { buttonPanel(cv, dark); }); });
  coatStand(cv, {360, 96, 44, 146});
}

void wall1(Canvas& cv) {
  barberShell(cv);
  towelRail(cv, {60, 88, 80, 40});
  barberChair(cv, {170, 124, 130, 116});
  washBasin(cv, {310, 130, 60, 68});
  globeLamp(cv, {398, 60, 80, 82}, false);
}

void wall2(Canvas& cv) {
  barberShell(cv);
  globeLamp(cv, {24, 86, 80, 72}, false);
  bench(cv, {140, 176, 170, 66});
  framedPicture(cv, {180, 70, 90, 66}, FrameShape::Square);
  toolRack(cv, kToolRackOnWall);
  // The chest fills the left of its spot, so the right arrow leaves its windows clear.
  const Rect chest = kDrawerOnWall;
  drawerChest(cv, {chest.x, chest.y, 60, chest.h});
}

void wall3(Canvas& cv) {
  barberShell(cv);
  const Rect cab = kCabinetOnWall;
  // A little table under the coin cabinet carries it to the floor.
  contactShadow(cv, cab.centerX(), 242, 40, 4);
  for (double x : {cab.x + 8, cab.right() - 12})
    shade(cv, roundRect({x, cab.bottom(), 4, 240 - cab.bottom()}, 1), kWalnut);
  wood(cv, roundRect({cab.x - 6, cab.bottom() - 2, cab.w + 12, 6}, 2), {cab.x - 6, cab.bottom() - 2, cab.w + 12, 6},
       kWalnut, Grain::Across);
  coinCabinet(cv, {cab.x + 6, cab.y, cab.w - 12, cab.h - 2});
  washBasin(cv, {262, 128, 70, 80});
  const Rect m = kMirrorOnWall;
  const Rect glassR{m.x + 6, m.y + 3, 76, 78};
  castShadow(cv, 2, 4, 5, .45, [&] { metal(cv, ellipseIn(glassR.inset(-4)), kChrome, 2); });
  glass(cv, ellipseIn(glassR), Color::hex(0xbcd8d4));
  capeOnHook(cv, {74, 100, 34, 96});
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kBarberTheme.ambient);
  lightPool(cv, 240, 150, 200, 120, kLamplight, .3);
  const std::vector<LightPool> pools[] = {
      {{263, 174, 90, 60, .35}, {80, 150, 60, 80, .25}},
      {{430, 100, 60, 60, .4}, {235, 180, 80, 60, .2}},
      {{64, 120, 60, 50, .4}, {415, 150, 60, 80, .3}, {415, 240, 60, 50, .25}},
      {{440, 100, 50, 50, .35}, {178, 188, 60, 50, .35}},
  };
  lightPools(cv, pools[wall], kLamplight);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight};

constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,  "cabinet", "door",      "drawer",
                                                    "mirror", "light",   "wall panel"};

std::vector<Picture> wallPictures() {
  // No item lies on a wall here.
  return roomWallPictures(kRoom, tableHotspots(kOpens, {}, {kCloseupNames, {}}));
}

}  // namespace room14
}  // namespace art
