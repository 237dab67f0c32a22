// Room 12, the lapidary's cottage. Solution: the book (wall 0) opens on the top piece, the scissors (wall 2) split
// the ball (wall 3) on the bottom piece, the left piece lies on its shelf (wall 1). The longcase clock shows ten to
// two with the sun high in its day window and the afternoon hours on its inner ring: 13:50 opens the drawer's lock,
// whose plate wears a colon and a clock's hands, on the right piece. Each piece fits its own hollow of the box's lid;
// the box gives the key of the door.
#include "rooms/room12/room12.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/items.h"
#include "props/lamps.h"
#include "props/seats.h"
#include "props/study.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room12Pictures() {
  std::vector<Picture> all = room12::wallPictures();
  for (Picture& p : room12::viewPictures()) all.push_back(std::move(p));
  return all;
}

namespace room12 {

using namespace level12;
using namespace palette;

namespace {

constexpr double kFloorLine = 240;
constexpr double kCeiling = 30;

// Coursed sandstone: rows of blocks of seeded widths, each a little warmer or paler, mortar in between.
void sandstone(Canvas& cv, Rect area) {
  const Theme& t = kCottageTheme;
  Rng& rng = cv.rng();
  cv.fill(roundRect(area), darken(t.wall, .35));
  int row = 0;
  for (double y = area.y; y < area.bottom(); y += 19, ++row) {
    for (double x = area.x - (row & 1 ? 14 : 0) - rng.uniform(0, 10); x < area.right();) {
      const double w = rng.uniform(26, 46);
      Rect b{x + .8, y + .8, w - 1.6, 17.4};
      const Color c = mix(t.wall, t.motif, rng.uniform(0, .45));
      shade(cv, roundRect(b, 2.2), darken(c, rng.uniform(0, .12)), {.bevel = 1.2});
      for (int k = 0; k < 5; k++)
        cv.fill(ellipse(rng.uniform(b.x, b.right()), rng.uniform(b.y, b.bottom()), rng.uniform(.4, 1.2)),
                darken(c, .25).alpha(.35));
      x += w;
    }
  }
}

// Irregular slate flags painted flat for the floor plane.
void slateFlags(Canvas& cv, double w, double h) {
  const Theme& t = kCottageTheme;
  Rng& rng = cv.rng();
  cv.fill(roundRect({0, 0, w, h}), darken(t.floor, .7));
  for (double y = 0; y < h; y += 34)
    for (double x = -rng.uniform(0, 30); x < w; x += 48) {
      Rect f{x + 1, y + 1, rng.uniform(40, 46), 32};
      shade(cv, roundRect(f, 3), mix(t.floor, t.floorAlt, rng.uniform()), {.bevel = .8});
    }
  shadeBelow(cv, {0, 0, w, 36}, .5);
}

// An oak beam across the wall's top and its shadow.
void beams(Canvas& cv) {
  const Theme& t = kCottageTheme;
  cv.fill(roundRect({0, 0, 480, kCeiling}), darken(t.panel, .45));
  for (double x = 20; x < 480; x += 70)
    wood(cv, roundRect({x, 0, 22, kCeiling}), {x, 0, 22, kCeiling}, t.panel, Grain::Along, 1);
  Rect beam{-4, kCeiling - 2, 488, 14};
  wood(cv, roundRect(beam, 1), beam, t.panel, Grain::Across, 1.6);
  shadeBelow(cv, {0, beam.bottom(), 480, 10}, .45);
}

// A window deep in the stone, the summer afternoon outside: sky, hills and the sun high to the right.
void deepWindow(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  shade(cv, roundRect(r.inset(-7), 3), darken(t.wall, .15), {.bevel = -2});
  cv.clip(roundRect(r), [&] {
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x7fb6d8)}, {1, Color::hex(0xe8e0b8)}}));
    cv.fill(ellipse(r.right() - r.w * .25, r.y + r.h * .22, r.w * .12), kSun);
    cv.fill(svgPath("M" + std::to_string(r.x) + " " + std::to_string(r.bottom()) + " Q" + std::to_string(r.centerX()) +
                    " " + std::to_string(r.y + r.h * .55) + " " + std::to_string(r.right()) + " " +
                    std::to_string(r.y + r.h * .7) + " L" + std::to_string(r.right()) + " " +
                    std::to_string(r.bottom()) + "Z"),
            Color::hex(0x7fa05a));
  });
  glow(cv, roundRect(r));
  for (double x : {r.centerX()}) wood(cv, roundRect({x - 2, r.y, 4, r.h}), r, t.panel, Grain::Along, .6);
  wood(cv, roundRect({r.x, r.centerY() - 2, r.w, 4}), r, t.panel, Grain::Across, .6);
  shade(cv, roundRect({r.x - 10, r.bottom() + 4, r.w + 20, 7}, 1.5), lighten(t.wall, .1), {.bevel = 1.2});
}

// A heavy oak table, its top at y, between x1 and x2.
void oakTable(Canvas& cv, double x1, double x2, double y) {
  const Theme& t = kCottageTheme;
  contactShadow(cv, (x1 + x2) / 2, kFloorLine + 6, (x2 - x1) * .55, 4);
  for (double x : {x1 + 6, x2 - 14})
    wood(cv, roundRect({x, y, 8, kFloorLine + 4 - y}), {x, y, 8, 80}, t.timber, Grain::Along, 1.2);
  Rect apron{x1 + 4, y + 6, x2 - x1 - 8, 12};
  wood(cv, roundRect(apron), apron, darken(t.timber, .15), Grain::Across, 1);
  Rect top{x1, y, x2 - x1, 7};
  wood(cv, roundRect(top, 1.5), top, lighten(t.timber, .08), Grain::Across, 1.5);
  shadeBelow(cv, {apron.x, apron.bottom(), apron.w, 5}, .45);
}

// Crystal clusters on a shelf: pointed, nothing like the four rounded pieces.
void crystals(Canvas& cv, double x, double y, Color c) {
  for (int i = 0; i < 4; i++) {
    const double cx = x + i * 5 - 7, h = 10 + (i % 2) * 6;
    shade(cv, polygon({{cx - 2.5, y}, {cx, y - h}, {cx + 2.5, y}}), lighten(c, .1 * i), {.bevel = .6, .gloss = .8});
  }
}

void shelf(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  wood(cv, roundRect(r, 1), r, t.timber, Grain::Across, 1.2);
  shadeBelow(cv, {r.x + 2, r.bottom(), r.w - 4, 6}, .45);
  for (double x : {r.x + 6, r.right() - 10})
    shade(cv, polygon({{x, r.bottom()}, {x + 4, r.bottom()}, {x + 4, r.bottom() + 10}}), t.timber);
}

void wall0(Canvas& cv) {
  cottageShell(cv);
  deepWindow(cv, {300, 70, 80, 96});
  shelf(cv, {60, 110, 80, 6});
  crystals(cv, 84, 110, Color::hex(0x9a7ac8));
  crystals(cv, 118, 110, Color::hex(0xd8e4ec));
  // The reading bench that the book lies on.
  oakTable(cv, 150, 270, 249);
  pottedPlant(cv, {400, 168, 44, 74});
  books(cv, {64, 86, 70, 24});
}

void wall1(Canvas& cv) {
  cottageShell(cv);
  longcaseClock(cv, fromSpot(kClockOnWall));
  door(cv, kCottageTheme, fromSpot(kDoorOnWall), {.style = DoorStyle::Arched, .porthole = false});
  oakTable(cv, 236, 364, 229);
  // The little chest whose top drawer carries the lock, and the shelf above it where the left piece lies.
  const Rect drawer = fromSpot(kDrawerOnWall);
  Rect chest{drawer.x - 8, drawer.y - 8, drawer.w + 16, kFloorLine + 4 - drawer.y + 8};
  contactShadow(cv, chest.centerX(), chest.bottom(), chest.w * .6, 3);
  wood(cv, roundRect(chest, 1.5), chest, kCottageTheme.timber, Grain::Along, 1.4);
  wood(cv, roundRect(drawer, 1), drawer, lighten(kCottageTheme.timber, .1), Grain::Across, 1.2);
  fitCentered(cv, {170, 120, 160, 150}, drawer.inset(3), [&] { lockPlate(cv); });
  const Rect stone = fromSpot(kStoneLeftOnWall.spot);
  shelf(cv, {stone.x + 4, 183, stone.w - 8, 5});
  fabric(cv, ellipse(stone.centerX() - 4, 182, 13, 3), kCottageTheme.cloth, 1);
}

void wall2(Canvas& cv) {
  cottageShell(cv);
  deepWindow(cv, {150, 66, 110, 100});
  // The lapidary's bench with its grinding wheel; the scissors lie at its right end.
  oakTable(cv, 300, 476, 221);
  shade(cv, ellipse(340, 196, 24), Color::hex(0x8a8e94), {.bevel = 2});
  shade(cv, ellipse(340, 196, 6), kIron, {.bevel = 1});
  metal(cv, roundRect({318, 214, 44, 7}, 2), kIron, 1);
  crystals(cv, 372, 221, Color::hex(0x6ab09a));
  shelf(cv, {40, 120, 70, 6});
  crystals(cv, 62, 120, Color::hex(0xe0a0b0));
  stool(cv, kCottageTheme, {60, 196, 40, 46});
}

void wall3(Canvas& cv) {
  cottageShell(cv);
  bookcase(cv, {40, 64, 110, 178}, kCottageTheme.timber, 4);
  // The ball lies on a footstool's cushion.
  stool(cv, kCottageTheme, {222, 205, 44, 37});
  fabric(cv, roundRect({220, 202, 48, 8}, 4), kCottageTheme.cloth, 1.5);
  framedPicture(cv, {300, 80, 70, 52}, kCottageTheme.panel, [&] { landscape(cv, {0, 0, 100, 100}, false); });
  armchair(cv, kCottageTheme, {330, 150, 100, 92}, kCottageTheme.cloth);
}

}  // namespace

void cottageShell(Canvas& cv) {
  sandstone(cv, {0, kCeiling, 480, kFloorLine - kCeiling});
  kShellFloor.paint(cv, 10, 470, -.01, 1.01, [&] { slateFlags(cv, 460, 200); });
  shade(cv, roundRect({-4, kFloorLine - 6, 488, 8}), darken(kCottageTheme.wall, .3), {.bevel = 1});
  beams(cv);
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kCottageTheme.ambient);
  lightPool(cv, 240, 170, 220, 120, kLamplight, .2);
  // The afternoon sun through the windows of walls 0 and 2, in slanting patches on stone and floor.
  if (wall == 0) lightPatch(cv, polygon({{300, 170}, {380, 170}, {330, 300}, {230, 300}}), kSun, .35, 8);
  if (wall == 2) lightPatch(cv, polygon({{150, 170}, {260, 170}, {230, 300}, {100, 300}}), kSun, .35, 8);
  struct Pool {
    double x, y, rx, ry, k;
  };
  const std::vector<Pool> pools[] = {
      {{196, 232, 50, 36, .5}},
      {{300, 226, 50, 30, .45}, {410, 180, 28, 22, .55}, {85, 170, 45, 80, .3}, {392, 240, 28, 30, .35}},
      {{400, 216, 40, 26, .55}},
      {{244, 200, 40, 30, .55}},
  };
  for (const Pool& p : pools[wall]) lightPool(cv, p.x, p.y, p.rx, p.ry, kWarmLight, p.k);
}

std::vector<Picture> wallPictures() {
  std::vector<Picture> walls;
  const std::vector<Hotspot> spots[] = {
      {{"book", fromSpot(kBookOnWall.spot)}},
      {{"box", fromSpot(kBoxOnWall.spot)},
       {"left piece", fromSpot(kStoneLeftOnWall.spot)},
       {"clock", fromSpot(kClockOnWall)},
       {"drawer", fromSpot(kDrawerOnWall)},
       {"door", fromSpot(kDoorOnWall)}},
      {{"scissors", fromSpot(kScissorsOnWall.spot)}},
      {{"ball", fromSpot(kBallOnWall.spot)}},
  };
  for (int w = 0; w < 4; w++)
    walls.push_back({kWalls.walls[w], 960, 640,
                     [w](Canvas& cv) {
                       wallScene(cv, w);
                       wallLight(cv, w);
                       develop(cv, {.vignette = .45});
                     },
                     spots[w]});
  walls.push_back({kWalls.arrow, 80, 160, [](Canvas& cv) { chevron(cv, {0, 0, 40, 80}, false); }});
  return walls;
}

}  // namespace room12
}  // namespace art
