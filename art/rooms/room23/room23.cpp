// Room 23, the watermill's workshop. Solution: wall 3 holds a tray of seven cut hexagons and a string of nine beads,
// the number box's two emblems; the mosaic shows the knob's shape pointing left in red dots and right in teal
// stripes; the two lamps, once lit, cast the switch panel's frame with its upper and its lower row. The door's
// sockets take the blue round, the yellow triangle and the green square stone.
#include "rooms/room23/room23.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/ui.h"
#include "props/word_lock.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room23Pictures() {
  return roomPictures({room23::wallPictures, room23::closeUpPictures, room23::itemPictures});
}

namespace room23 {

using namespace level23;
using namespace palette;

namespace {

constexpr double kBeamBottom = 36, kPlinth = 226, kFloorLine = 240;

// Weathered boards standing between oak posts: each board a little greener or greyer, its grain running down.
void boardWall(Canvas& cv, Rect area) {
  Rng& rng = cv.rng();
  const Theme& t = kMillTheme;
  for (double x = area.x; x < area.right(); x += 22) {
    Rect board{x + .4, area.y, 21.2, area.h};
    const Color c = mix(t.wall, t.motif, rng.uniform(0, .7));
    cv.clip(roundRect(board), [&] {
      cv.fill(roundRect(board), c);
      woodGrain(cv, board, c, Grain::Along);
    });
    cv.stroke(segment(x + .4, area.y, x + .4, area.bottom()), darken(c, .55), 1.1);
    for (double y : {area.y + 14, area.bottom() - 14}) cv.fill(ellipse(x + 11, y, .9), darken(c, .6));
  }
  // Posts and a rail of oak frame the boards into bays.
  for (double x : {-6.0, 236.0, 470.0})
    wood(cv, roundRect({x, area.y, 16, area.h}, 1), {x, area.y, 16, area.h}, t.timber, Grain::Along, 1.5);
  wood(cv, roundRect({-4, 196, 488, 9}, 1), {0, 196, 480, 9}, t.timber, Grain::Across, 1.2);
  shadeBelow(cv, {0, 205, 480, 8}, .3);
}

// Wide floor planks, pale with flour dust along their seams.
void dustyPlanks(Canvas& cv, double w, double h) {
  Rng& rng = cv.rng();
  cv.fill(roundRect({0, 0, w, h}), darken(kMillTheme.floor, .6));
  for (double y = 0; y < h; y += 24) {
    for (double x = -rng.uniform(0, 120); x < w;) {
      const double len = rng.uniform(120, 220);
      Rect plank{x + .5, y + .5, len - 1, 23};
      const Color c = mix(kMillTheme.floor, kMillTheme.floorAlt, rng.uniform());
      cv.clip(roundRect(plank, 1), [&] {
        cv.fill(roundRect(plank), c);
        woodGrain(cv, plank, c, Grain::Across);
      });
      cv.stroke(segment(plank.x, plank.bottom(), plank.right(), plank.bottom()), kCream.alpha(.25), 1.2);
      x += len;
    }
  }
  shadeBelow(cv, {0, 0, w, 40}, .5);
}

}  // namespace

void millShell(Canvas& cv) {
  const Theme& t = kMillTheme;
  boardWall(cv, {0, kBeamBottom - 4, 480, kPlinth - kBeamBottom + 4});
  // The ceiling's boards and the oak beam that carries them.
  cv.fill(roundRect({0, 0, 480, 22}), darken(t.timber, .35));
  for (double x = 0; x < 480; x += 30) cv.stroke(segment(x, 0, x, 22), darken(t.timber, .6), 1);
  wood(cv, roundRect({-4, 18, 488, kBeamBottom - 18}), {0, 18, 480, 18}, t.timber, Grain::Across, 1.5);
  shadeBelow(cv, {0, kBeamBottom, 480, 14}, .35);
  // A sill beam along the foot of the wall.
  wood(cv, roundRect({-4, kPlinth, 488, kFloorLine - kPlinth}), {0, kPlinth, 480, 14}, darken(t.timber, .2),
       Grain::Across, 1);
  kShellFloor.paint(cv, -120, 600, 0, 1, [&] { dustyPlanks(cv, 720, 190); });
}

namespace {

// A rack of chisels and files on a board.
void toolRack(Canvas& cv, Rect r) {
  wood(cv, roundRect(r, 2), r, kMillTheme.panel, Grain::Across);
  for (int i = 0; i < 5; i++) {
    const double x = r.x + 8 + i * (r.w - 16) / 4;
    shade(cv, roundRect({x - 1.6, r.y + 4, 3.2, r.h * .9}, 1), kSteel, {.bevel = .6, .gloss = .5});
    wood(cv, roundRect({x - 2.6, r.y + 2, 5.2, 10}, 2), r, Color::hex(0x8a5a34), Grain::Along, .6);
  }
}

// A hooped oak barrel of grain standing on the floor, a scoop's handle over its rim: one plain piece of dressing.
void grainBarrel(Canvas& cv, Rect r) {
  const Theme& t = kMillTheme;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 4);
  const double bulge = r.w * .08;
  auto n = [](double v) { return std::to_string(v); };
  const Shape body = svgPath("M " + n(r.x + bulge) + " " + n(r.y) + " Q " + n(r.x - bulge) + " " + n(r.centerY()) +
                             " " + n(r.x + bulge) + " " + n(r.bottom()) + " L " + n(r.right() - bulge) + " " +
                             n(r.bottom()) + " Q " + n(r.right() + bulge) + " " + n(r.centerY()) + " " +
                             n(r.right() - bulge) + " " + n(r.y) + " Z");
  wood(cv, body, r, darken(t.timber, .1), Grain::Along, 1.5);
  for (double k : {.18, .82})
    tube(cv, segment(r.x + bulge * .4, r.y + r.h * k, r.right() - bulge * .4, r.y + r.h * k), kIron, 2.6);
  shade(cv, ellipse(r.centerX(), r.y, r.w / 2 - bulge, 5), Color::hex(0xe0d0a8), {.bevel = -1});
  tube(cv, segment(r.centerX() + 4, r.y - 1, r.right() - 2, r.y - 16), Color::hex(0x8a5a34), 3);
}

// A deep mill window with a glimpse of the millrace outside.
void millWindow(Canvas& cv, Rect r) {
  shade(cv, roundRect(r.inset(-6), 3), darken(kMillTheme.wall, .3), {.bevel = -2});
  cv.clip(arch(r, 14), [&] {
    cv.fill(roundRect(r),
            Paint::vertical(r, {{0, Color::hex(0x9cc4d8)}, {.6, Color::hex(0x6a9a8a)}, {1, Color::hex(0x3e6a72)}}));
    for (int i = 0; i < 6; i++)
      cv.stroke(segment(r.x, r.bottom() - 8 - i * 4, r.right(), r.bottom() - 6 - i * 4), kCream.alpha(.25), .8);
  });
  cv.stroke(arch(r, 14), darken(kMillTheme.timber, .2), 3);
  cv.stroke(segment(r.centerX(), r.y - 14, r.centerX(), r.bottom()), darken(kMillTheme.timber, .2), 2.4);
  cv.stroke(segment(r.x, r.centerY(), r.right(), r.centerY()), darken(kMillTheme.timber, .2), 2.4);
  shade(cv, roundRect({r.x - 8, r.bottom(), r.w + 16, 6}, 1), kSlate, {.bevel = 1});
}

// Sacks of polishing sand slumped against the wall.
void sacks(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  const Rect bags[2] = {{r.x, r.y + r.h * .25, r.w * .6, r.h * .75}, {r.x + r.w * .42, r.y, r.w * .58, r.h}};
  for (const Rect& b : bags) {
    fabric(cv,
           svgPath("M " + std::to_string(b.x + b.w * .2) + " " + std::to_string(b.y) + " Q " +
                   std::to_string(b.x - b.w * .1) + " " + std::to_string(b.bottom()) + " " +
                   std::to_string(b.x + b.w * .1) + " " + std::to_string(b.bottom()) + " L " +
                   std::to_string(b.right() - b.w * .1) + " " + std::to_string(b.bottom()) + " Q " +
                   std::to_string(b.right() + b.w * .1) + " " + std::to_string(b.bottom()) + " " +
                   std::to_string(b.right() - b.w * .2) + " " + std::to_string(b.y) + " Z"),
           Color::hex(0xc8b088));
    tube(cv, segment(b.x + b.w * .25, b.y + 6, b.right() - b.w * .25, b.y + 6), Color::hex(0x7a5a3a), 2);
  }
}

void workbench(Canvas& cv, Rect top) {
  const Theme& t = kMillTheme;
  for (double x : {top.x + 10, top.right() - 20})
    wood(cv, roundRect({x, top.bottom(), 10, 320 - top.bottom() + 4}, 1), top, t.timber, Grain::Along);
  castShadow(cv, 0, 3, 3, .45, [&] { shade(cv, roundRect(top, 2), kSlate, {.bevel = 1.5, .gloss = .3}); });
}

void wall0(Canvas& cv) {
  millShell(cv);
  grainBarrel(cv, {62, 172, 62, 68});
  Rect cabinet = kWallLockOnWall;
  castShadow(cv, 2, 3, 3, .5, [&] { shade(cv, roundRect(cabinet, 4), Color::hex(0x4a4652), {.bevel = 2}); });
  fitCentered(cv, kSwitchPanelNear, cabinet.inset(4), [&] {
    switchPanel(cv);
    for (int k = 0; k < 8; k++) switchAt(cv, {kSwitchOnAt[k].x + 38, kSwitchOnAt[k].y + 38}, false);
  });
  Rect frame = kColorClueOnWall;
  castShadow(cv, 1.5, 2.5, 2, .5, [&] { fitCentered(cv, kMosaicNear, frame, [&] { mosaic(cv); }); });
  toolRack(cv, {348, 186, 70, 34});
}

void wall1(Canvas& cv) {
  millShell(cv);
  workLamp(cv, kLamp1OnWall, false);
  workLamp(cv, kLamp2OnWall, false);
  workbench(cv, {40, 268, 400, 12});
  Rect box = kColorLockOnWall;
  Rect boxOnWall{box.x, box.y, box.w, 268 - box.y};
  castShadow(cv, 1.5, 2, 2, .5, [&] {
    fitCentered(cv, kColorBoxNear, boxOnWall, [&] {
      colorBox(cv);
      colorBoxCover(cv);
      // The knobs stand in their rings as the box is found, pointing up.
      for (const room::Point& at : {kUpperKnobAt, kLowerKnobAt}) cv.at(at.x, at.y, 0, 1, [&] { knob(cv); });
    });
  });
}

void wall2(Canvas& cv) {
  millShell(cv);
  Rect door = kDoorOnWall;
  fitCentered(cv, kDoorNear, {door.x - 4, door.y - 16, door.w + 8, kFloorLine - door.y + 16}, [&] { stoneDoor(cv); });
  Rect box = kNumLockOnWall;
  // The box stands on a low oak crate.
  Rect crate{box.x + 6, 214, box.w - 12, 30};
  contactShadow(cv, crate.centerX(), crate.bottom(), crate.w * .55, 4);
  wood(cv, roundRect(crate, 2), crate, kMillTheme.timber, Grain::Across, 1.5);
  cv.stroke(segment(crate.x + 3, crate.y + 15, crate.right() - 3, crate.y + 15), darken(kMillTheme.timber, .5), 1);
  castShadow(cv, 1.5, 2, 2, .5, [&] {
    fitCentered(cv, kNumBoxNear, {box.x, box.y, box.w, 214 - box.y}, [&] { numberBox(cv); });
  });
  millWindow(cv, {320, 80, 80, 90});
  sacks(cv, {310, 190, 80, 52});
}

void wall3(Canvas& cv) {
  millShell(cv);
  // The sorting shelf: the tray of seven cut hexagons, and the string of nine beads between two pegs above.
  const Point tray{kHexagonTrayAt.x, kHexagonTrayAt.y};
  wood(cv, roundRect({tray.x - 80, tray.y + 10, 200, 7}, 1), {tray.x - 80, tray.y + 10, 200, 7}, kMillTheme.timber,
       Grain::Across);
  shadeBelow(cv, {tray.x - 80, tray.y + 17, 200, 10}, .4);
  shade(cv, roundRect({tray.x - 30, tray.y - 10, 60, 20}, 3), Color::hex(0x6a4a34), {.bevel = -1.2});
  const double hx[7] = {-18, -6, 6, 18, -12, 0, 12}, hy[7] = {4, 4, 4, 4, -5, -5, -5};
  for (int i = 0; i < 7; i++) hexagonGem(cv, tray.x + hx[i], tray.y + hy[i], 5.5);
  const Point string{kBeadStringAt.x, kBeadStringAt.y};
  // Pegs above the centre's line, the string sagging through it: a quadratic from peg to peg.
  const double pegY = string.y - 10, sagY = string.y + 18;
  auto num = [](double v) { return std::to_string(v); };
  // Each end of the cord hangs from an iron hook screwed into a board: flat, angular, plainly not a bead.
  for (double x : {string.x - 44, string.x + 44}) {
    shade(cv, roundRect({x - 2, pegY - 11, 4, 8}, .6), kIron, {.bevel = .5});
    cv.stroke(svgPath("M " + num(x) + " " + num(pegY - 4) + " L " + num(x) + " " + num(pegY + 1) + " Q " + num(x) +
                          " " + num(pegY + 3) + " " + num(x + (x < string.x ? 3 : -3)) + " " + num(pegY + 1)),
              kIron, 1.4);
  }
  cv.stroke(svgPath("M " + num(string.x - 44) + " " + num(pegY) + " Q " + num(string.x) + " " + num(sagY) + " " +
                    num(string.x + 44) + " " + num(pegY)),
            Color::hex(0x3a2a22), 1);
  for (int i = 0; i < 9; i++) {
    const double u = (i + 1) / 10.0, x = string.x - 44 + 88 * u;
    const double y = (1 - u) * (1 - u) * pegY + 2 * u * (1 - u) * sagY + u * u * pegY;
    bead(cv, x, y, 4.2);
  }
  millWindow(cv, {50, 70, 70, 90});
  workbench(cv, {150, 210, 230, 10});
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kMillTheme.ambient);
  lightPool(cv, 240, 150, 220, 130, palette::kLamplight, .3);
  const std::vector<LightPool> pools[] = {
      {{256, 154, 110, 90, .45}, {379, 143, 60, 40, .35}, {95, 190, 70, 60, .25}},
      {{123, 90, 80, 60, .3}, {300, 90, 80, 60, .3}, {136, 240, 80, 50, .4}},
      {{113, 160, 60, 90, .35}, {200, 200, 70, 60, .45}, {360, 130, 60, 60, .3}},
      {{207, 104, 80, 50, .45}, {310, 80, 70, 40, .4}, {85, 115, 50, 50, .3}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  if (wall == 2) lightPool(cv, 360, 125, 60, 60, palette::kMoonlight, .15);
}

namespace {

void motesInLight(Canvas& cv, int) {
  motes(cv, {180, 90, 140, 120}, 8);
}

}  // namespace

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .air = motesInLight};

// What the contact sheets call the close-ups (close-up 0 is never opened).
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "mosaic",     "knob box",
                                                    "door",  "number box", "switch panel"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, {}, {kCloseupNames, {}});
  spots[1].insert(spots[1].end(), {{"lamp 1", kLamp1OnWall}, {"lamp 2", kLamp2OnWall}});  // the room's own rule
  return roomWallPictures(kRoom, spots);
}

}  // namespace room23
}  // namespace art
