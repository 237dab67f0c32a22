// Room 21, the boarding-house room by the sea. Solution: the phone on the stool by the door (wall 0) shows the knob
// chest with its left arrow pointing right and its right arrow pointing left; the crayon frieze over the bed (wall
// 3) counts two shells, then seven starfish for the shell and starfish wheels of the coral chest. The lighter from
// the beach bag melts the ice from the hamper on the knob chest (wall 1) into the blue ball; the board by the door
// takes blue on top, green in the middle and yellow at the bottom and gives the key.
#include "rooms/room21/room21.h"

#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/hamper.h"
#include "props/lamps.h"
#include "props/study.h"
#include "props/word_lock.h"
#include "rooms/shells/shell_parts.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room21Pictures() {
  return roomPictures({room21::wallPictures, room21::closeUpPictures, room21::itemPictures});
}

namespace room21 {

using namespace level21;
using namespace palette;

namespace {

const Theme& t = kSeasideTheme;
constexpr Color kRopeCord = Color::hex(0xd8c08e);

}  // namespace

Near ballLockNear() {
  return nearProp(0, {80, 80, 336, 228}, {95, 70, 156, 104});
}
Near doorNear() {
  return nearProp(0, {190, 30, 210, 514}, {352, 64, 76, 186});
}
Near bagNear() {
  return nearProp(1, {150, 80, 230, 216}, {72, 204, 110, 78});
}
Near basketNear() {
  return nearProp(1, {130, 64, 240, 170}, {338, 128, 90, 62});
}
Near knobChestNear() {
  return nearProp(1, {150, 112, 216, 188}, {328, 186, 104, 100});
}
Near wheelChestNear() {
  return nearProp(3, {150, 120, 226, 180}, {66, 168, 82, 82});
}
Near wallpaperNear() {
  return nearProp(3, {0, 0, 480, 300}, {150, 64, 136, 84});
}

namespace {

// ---- the shell: pinstriped aqua paper over a boarded dado, a picture rail, bleached boards ----

constexpr FloorStyle kFloor{QuietFloor::WideBoards, 0x2121u};

void seasideFace(Canvas& cv, Rect area) {
  cv.fill(roundRect(area), t.wall);
  cv.clip(roundRect(area), [&] {
    for (double x = area.x + 6; x < area.right(); x += 14) {
      cv.fill(roundRect({x, area.y, 1.6, area.h}), t.motif.alpha(.42));
      cv.fill(roundRect({x + 7, area.y, .8, area.h}), t.motif.alpha(.2));
    }
  });
  // The picture rail and the boarded dado with its rail.
  const double dado = 172;
  wood(cv, roundRect({area.x, area.y + 8, area.w, 4}, 1), area, t.panel, Grain::Across, .8);
  const Rect boards{area.x, dado, area.w, area.bottom() - dado};
  wood(cv, roundRect(boards), boards, t.panel, Grain::Along, 1);
  cv.clip(roundRect(boards), [&] {
    for (double x = area.x + 3; x < area.right(); x += 11)
      cv.stroke(segment(x, dado, x, area.bottom()), darken(t.panel, .3).alpha(.7), .9);
  });
  wood(cv, roundRect({area.x, dado - 5, area.w, 7}, 1.5), area, lighten(t.panel, .05), Grain::Across, 1.2);
  shadeBelow(cv, {area.x, dado + 2, area.w, 6}, .3);
  wood(cv, roundRect({area.x, area.bottom() - 9, area.w, 9}, 1), area, darken(t.panel, .08), Grain::Across, 1);
}

void seasideShell(Canvas& cv) {
  cv.fill(roundRect({-480, -320, 1440, 960}), darken(t.timber, .45));
  layFloor(cv, t, kFloor);
  backAndSideWalls(cv, [&](Rect area) { seasideFace(cv, area); });
  // A plain boarded ceiling painted white, its boards running back to a cove along the wall's head.
  cv.fill(svgPath("M-10 -4 L490 -4 L490 26 L446 43 L34 43 L-10 26 Z"),
          Paint::vertical({0, 0, 480, 43}, {{0, Color::hex(0xb8aab0)}, {1, Color::hex(0xdcd0c4)}}));
  for (double x = -60; x <= 540; x += 36)
    cv.stroke(segment(240 + (x - 240) * 1.9, -4, 240 + (x - 240) * .86, 43), Color::hex(0x8a7a80, .45), 1);
  shade(cv, roundRect({30, 38, 420, 6}, 2), Color::hex(0xf0e6d6), {.bevel = .8});
  roomDepth(cv);
}

// ---- dressing ----

// The evening sea through a window: a lilac sky warming to peach at the horizon, a navy sea with a path of light.
void eveningSea(Canvas& cv, Rect r) {
  const double horizon = r.y + r.h * .58;
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x6e66a8)}, {.45, Color::hex(0xd88ca0)},
                                            {.58, Color::hex(0xf6c48e)}, {.6, Color::hex(0x3a5a8a)},
                                            {1, Color::hex(0x24406e)}}));
  cv.fill(ellipse(r.centerX() + r.w * .18, horizon - 4, r.w * .07), Color::hex(0xffd89a, .9));
  Rng rng(2131);
  for (int i = 0; i < 26; i++) {
    const double y = horizon + 3 + rng.uniform(0, r.bottom() - horizon - 4);
    const double w = 3 + (y - horizon) * .25;
    cv.fill(roundRect({r.centerX() + r.w * .18 - w / 2 + rng.uniform(-6, 6), y, w, .9}),
            Color::hex(0xffd0a0, .6));
  }
  // A headland far off on the left.
  cv.fill(svgPath("M" + std::to_string(r.x) + " " + std::to_string(horizon) + " Q" + std::to_string(r.x + r.w * .2) +
                  " " + std::to_string(horizon - 14) + " " + std::to_string(r.x + r.w * .34) + " " +
                  std::to_string(horizon) + " Z"),
          Color::hex(0x4a4a78));
}

// A three-legged stool of driftwood, its seat a slab with the bark's edge left on.
void driftwoodStool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 4);
  castShadow(cv, 2, 3, 3, .4, [&] {
    for (double k : {-.36, .36}) tube(cv, segment(r.centerX() + k * r.w * .4, r.y + 8, r.centerX() + k * r.w, r.bottom()),
                                      darken(kDriftwood, .25), 4);
    tube(cv, segment(r.centerX(), r.y + 8, r.centerX() + 2, r.bottom() - 6), darken(kDriftwood, .4), 3.6);
    shade(cv, ellipse(r.centerX(), r.y + 7, r.w / 2, 6), darken(kDriftwood, .2));
    wood(cv, ellipse(r.centerX(), r.y + 4, r.w / 2, 5.4), r, kDriftwood, Grain::Across, .8);
  });
}

// A casement window of small panes in a deep white reveal, the evening sea beyond.
void casement(Canvas& cv, Rect r) {
  const Color frame = Color::hex(0xf2ead8);
  castShadow(cv, 2, 3, 5, .4, [&] { shade(cv, roundRect(r.inset(-8), 3), frame, {.bevel = 1.4}); });
  eveningSea(cv, r);
  for (int i = 1; i < 3; i++) shade(cv, roundRect({r.x + r.w * i / 3 - 2, r.y, 4, r.h}), frame, {.bevel = .6});
  shade(cv, roundRect({r.x + r.w / 2 - 3.5, r.y, 7, r.h}), frame, {.bevel = .8});
  for (int j = 1; j < 3; j++) shade(cv, roundRect({r.x, r.y + r.h * j / 3 - 2, r.w, 4}), frame, {.bevel = .6});
  innerShadow(cv, roundRect(r), 3, 4, .45);
  shade(cv, roundRect({r.x - 14, r.bottom() + 6, r.w + 28, 8}, 2), frame, {.bevel = 1.2});
  shadeBelow(cv, {r.x - 14, r.bottom() + 14, r.w + 28, 8}, .35);
  // A glass float in a net on the sill: the sea's own ornament.
  contactShadow(cv, r.x + 10, r.bottom() + 6, 9, 2);
  glass(cv, ellipse(r.x + 10, r.bottom() - 3, 9), Color::hex(0x5aa8a0));
  cv.stroke(ellipse(r.x + 10, r.bottom() - 3, 9), kRopeCord.alpha(.8), .8);
}

// Plain linen curtains drawn back to each side on a wooden pole, gathered in soft folds.
void linenCurtains(Canvas& cv, Rect r) {
  tube(cv, segment(r.x - 6, r.y, r.right() + 6, r.y), kDriftwood, 4);
  for (double side : {0.0, 1.0}) {
    const double x0 = side == 0 ? r.x : r.right() - r.w * .16;
    const Rect c{x0, r.y + 2, r.w * .16, r.h};
    const Shape drape = svgPath("M" + std::to_string(c.x) + " " + std::to_string(c.y) + " L" +
                                std::to_string(c.right()) + " " + std::to_string(c.y) + " Q" +
                                std::to_string(c.centerX() + (side == 0 ? -2 : 2)) + " " +
                                std::to_string(c.y + c.h * .55) + " " + std::to_string(c.right() + (side == 0 ? 6 : 0)) +
                                " " + std::to_string(c.bottom()) + " L" + std::to_string(c.x - (side == 0 ? 0 : 6)) +
                                " " + std::to_string(c.bottom()) + " Z");
    castShadow(cv, 2, 3, 4, .4, [&] { fabric(cv, drape, Color::hex(0xeadfc8), 1.6); });
    cv.clip(drape, [&] {
      for (double x = c.x + 5; x < c.right(); x += 7)
        cv.fill(roundRect({x, c.y, 2.2, c.h}), kPlum.alpha(.09));
    });
    tube(cv, segment(c.x, c.y + c.h * .58, c.right(), c.y + c.h * .6), t.cloth, 2.2);
  }
}

// A small painting of a sailing boat on a calm sea in a rope-wound frame.
void boatPicture(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(r, 2), r, kDriftwood, Grain::Across, 1.4); });
  const Rect art = r.inset(6);
  cv.fill(roundRect(art), Paint::vertical(art, {{0, Color::hex(0xe8c8b0)}, {.6, Color::hex(0xf0dcc0)},
                                                {.62, Color::hex(0x4a78a0)}, {1, Color::hex(0x2e5a84)}}));
  const double bx = art.centerX(), by = art.y + art.h * .6;
  cv.fill(polygon({{bx - 12, by}, {bx + 12, by}, {bx + 8, by + 5}, {bx - 8, by + 5}}), Color::hex(0x7a3e2a));
  cv.fill(polygon({{bx - 1, by - 2}, {bx - 1, by - 22}, {bx - 12, by - 2}}), Color::hex(0xf6eede));
  cv.fill(polygon({{bx + 1, by - 2}, {bx + 1, by - 18}, {bx + 9, by - 2}}), Color::hex(0xd8684e));
  tube(cv, roundRect(r.inset(2), 2), kRopeCord, 1.6);
}

// A bedside lamp made of a glass fishing float in a cord net, a linen drum shade over it, lit.
void floatLamp(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .4, 3);
  const Point c{r.centerX(), r.bottom() - r.w * .28};
  shade(cv, ellipse(c.x, c.y, r.w * .28), Color::hex(0x3e8a80), {.bevel = .8, .gloss = .8});
  glass(cv, ellipse(c.x, c.y, r.w * .28), Color::hex(0x4a9a90));
  for (double k : {-.5, 0.0, .5})
    cv.stroke(segment(c.x + k * r.w * .28, c.y - r.w * .26, c.x + k * r.w * .2, c.y + r.w * .26), kRopeCord.alpha(.8), .8);
  tube(cv, segment(c.x, c.y - r.w * .28, c.x, r.y + r.h * .42), kBrass, 1.6);
  const Shape shadeShape = polygon({{r.x + r.w * .22, r.y}, {r.right() - r.w * .22, r.y}, {r.right(), r.y + r.h * .44},
                                    {r.x, r.y + r.h * .44}});
  shade(cv, shadeShape, Color::hex(0xfbeac0), {.bevel = 1});
  glow(cv, shadeShape);
}

// A towel rail with a striped towel, and a pair of sandals below: dressing of a room by the beach.
void towelRail(Canvas& cv, Rect r) {
  castShadow(cv, 1, 2, 2, .4, [&] {
    tube(cv, segment(r.x, r.y, r.right(), r.y), kDriftwood, 3);
    const Shape towel = svgPath("M" + std::to_string(r.x + 8) + " " + std::to_string(r.y) + " L" +
                                std::to_string(r.right() - 8) + " " + std::to_string(r.y) + " L" +
                                std::to_string(r.right() - 12) + " " + std::to_string(r.bottom()) + " L" +
                                std::to_string(r.x + 12) + " " + std::to_string(r.bottom()) + " Z");
    fabric(cv, towel, Color::hex(0xf2e8d6), 1.2);
    cv.clip(towel, [&] {
      for (double y : {r.y + r.h * .3, r.y + r.h * .62})
        cv.fill(roundRect({r.x, y, r.w, r.h * .12}), t.cloth.alpha(.85));
    });
  });
  for (double x : {r.x, r.right()}) stud(cv, x, r.y, 2.2, darken(kBrass, .1));
}

void sandals(Canvas& cv, double cx, double y) {
  for (double dx : {-9.0, 9.0}) {
    contactShadow(cv, cx + dx, y + 2, 8, 2);
    shade(cv, ellipse(cx + dx, y - 2, 6, 3), Color::hex(0x8a5a36), {.bevel = .6});
    cv.stroke(svgPath("M" + std::to_string(cx + dx - 4) + " " + std::to_string(y - 2) + " Q" +
                      std::to_string(cx + dx) + " " + std::to_string(y - 8) + " " + std::to_string(cx + dx + 4) + " " +
                      std::to_string(y - 2)),
              t.cloth, 1.4);
  }
}

// A washstand: a marble top on a pale cabinet, a jug in its basin and a round mirror over it.
void washstand(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 5, .45, [&] {
    wood(cv, roundRect({r.x + 4, r.y + 8, r.w - 8, r.h - 8}, 2), r, t.panel, Grain::Along, 1.4);
    shade(cv, roundRect({r.x, r.y, r.w, 9}, 2), Color::hex(0xe8e4e0), {.bevel = 1, .gloss = .4});
  });
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .52, 3);
  cv.stroke(roundRect({r.x + 12, r.y + 18, r.w - 24, r.h - 30}, 2), darken(t.panel, .28), 1.2);
  shade(cv, ellipse(r.centerX(), r.y - 1, r.w * .3, 5), Color::hex(0xf4f0ea), {.bevel = .8, .gloss = .5});
  // The jug: white china with a blue band.
  const double jx = r.centerX();
  castShadow(cv, 1, 2, 2, .4, [&] {
    shade(cv, svgPath("M" + std::to_string(jx - 9) + " " + std::to_string(r.y - 2) + " C" + std::to_string(jx - 13) +
                      " " + std::to_string(r.y - 20) + " " + std::to_string(jx - 6) + " " + std::to_string(r.y - 26) +
                      " " + std::to_string(jx - 5) + " " + std::to_string(r.y - 34) + " L" + std::to_string(jx + 7) +
                      " " + std::to_string(r.y - 36) + " C" + std::to_string(jx + 6) + " " + std::to_string(r.y - 26) +
                      " " + std::to_string(jx + 13) + " " + std::to_string(r.y - 20) + " " + std::to_string(jx + 9) +
                      " " + std::to_string(r.y - 2) + " Z"),
          Color::hex(0xf4f0ea), {.bevel = .8, .gloss = .5});
  });
  cv.fill(roundRect({jx - 10, r.y - 18, 20, 3}), t.accent.alpha(.8));
  // The mirror: the room's dusk in it, a rope frame.
  const Point m{r.centerX(), r.y - 74};
  cv.fill(ellipse(m.x, m.y, 30), Paint::vertical({m.x - 30, m.y - 30, 60, 60},
                                                 {{0, Color::hex(0xb0c8cc)}, {1, Color::hex(0x6a8a90)}}));
  cv.fill(polygon({{m.x - 18, m.y + 14}, {m.x - 4, m.y - 24}, {m.x + 4, m.y - 24}, {m.x - 10, m.y + 14}}),
          kCream.alpha(.3));
  tube(cv, ellipse(m.x, m.y, 32), Color::hex(0xd8c08e), 4);
}

// A bed with a painted iron bedstead, a white counterpane and a coral throw folded at its foot.
void bed(Canvas& cv, Rect r) {
  const Color iron = Color::hex(0xe8e0d0);
  const double head = r.y, top = r.y + r.h * .45;
  castShadow(cv, 3, 4, 6, .45, [&] {
    for (double x : {r.x + 6, r.right() - 6}) tube(cv, segment(x, head, x, r.bottom()), iron, 4);
    tube(cv, segment(r.x + 6, head + 4, r.right() - 6, head + 4), iron, 3.4);
    for (double x = r.x + 26; x < r.right() - 20; x += 22) tube(cv, segment(x, head + 6, x, top), iron, 1.6);
    const Shape quilt = svgPath("M" + std::to_string(r.x + 4) + " " + std::to_string(top) + " L" +
                                std::to_string(r.right() - 4) + " " + std::to_string(top) + " L" +
                                std::to_string(r.right() + 6) + " " + std::to_string(r.bottom() - 10) + " L" +
                                std::to_string(r.x - 6) + " " + std::to_string(r.bottom() - 10) + " Z");
    fabric(cv, quilt, Color::hex(0xf0ebe0), 2);
    shade(cv, roundRect({r.x + 14, top - 16, r.w * .34, 20}, 8), Color::hex(0xfaf6ee), {.bevel = 1.4});
    fabric(cv, roundRect({r.x + r.w * .6, top + 4, r.w * .38, r.h * .45}, 4), t.cloth, 1.4);
  });
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 5);
}

void wall0(Canvas& cv) {
  seasideShell(cv);
  onWall(cv, ballLockNear(), ballLockBoard);
  onWall(cv, doorNear(), boardedDoor);
  sconce(cv, {30, 80, 32, 48}, SconceStyle::Bracket);
  towelRail(cv, {116, 184, 64, 40});
  sandals(cv, 150, 262);
  driftwoodStool(cv, {294, 190, 54, 60});
  ragRug(cv, 110, 300, .08, .5, {Color::hex(0x2c4a7a), Color::hex(0xe8dcc4), Color::hex(0xd8684e)});
}

void wall1(Canvas& cv) {
  seasideShell(cv);
  onWall(cv, bagNear(), beachBag);
  washstand(cv, {210, 170, 90, 74});
  onWall(cv, knobChestNear(), knobChest);
  onWall(cv, basketNear(), hamper);
  boatPicture(cv, {92, 84, 70, 52});
}

void wall2(Canvas& cv) {
  seasideShell(cv);
  casement(cv, {168, 80, 144, 112});
  linenCurtains(cv, {132, 72, 216, 140});
  fitCentered(cv, knobChestNear().near, kKnobChestOnWall2, [&] { knobChest(cv); });
  fitCentered(cv, wheelChestNear().near, kWheelChestOnWall2, [&] { wheelChest(cv); });
  ragRug(cv, 150, 330, .1, .6, {Color::hex(0xd8684e), Color::hex(0xf2e4c6), Color::hex(0x6cb2ac)});
  foreground(cv, t, Foreground::CurtainEdge, Side::Right);
}

void wall3(Canvas& cv) {
  seasideShell(cv);
  onWall(cv, wallpaperNear(), crayonFrieze);
  bed(cv, {176, 150, 260, 104});
  onWall(cv, wheelChestNear(), wheelChest);
  floatLamp(cv, {92, 133, 30, 46});
  foreground(cv, t, Foreground::CurtainEdge, Side::Left);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the last of the sun through the window (wall 2) or the lamps of the evening.
constexpr KeyLight kKeys[4] = {{KeySource::Lamp, {46, 100}, .7},
                               {KeySource::Lamp, {255, 110}, .6},
                               {KeySource::Window, {240, 130}, .55},
                               {KeySource::Lamp, {106, 140}, .6}};

}  // namespace

void wallScene(Canvas& cv, int wall) {
  kWallPainters[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  keyLight(cv, kKeys[wall]);
  const std::vector<LightPool> pools[] = {
      {{46, 110, 70, 60, .3}, {170, 120, 90, 60, .16}, {320, 250, 60, 24, .2}},
      {{255, 150, 80, 70, .22}, {380, 170, 60, 50, .16}, {126, 250, 60, 30, .14}},
      {{240, 140, 110, 80, .14, Color::hex(0xffc49a)}, {240, 270, 110, 30, .14, Color::hex(0xffc49a)}},
      {{106, 150, 56, 56, .2}, {220, 110, 80, 50, .14}, {300, 220, 90, 40, .14}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 2) {
    // The sunset through the sash lies on the boards in a long warm patch.
    lightPatch(cv, polygon({{170, 250}, {310, 250}, {350, 316}, {130, 316}}), Color::hex(0xffc8a0), .25, 10);
  }
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .42};

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,       "door",    "knob chest", "wheel chest",
                                                    "wallpaper",   "ball lock", "hamper",   "beach bag"};
constexpr const char* kItemNames[kItemEnd - 1] = {"blue ball", "green ball", "ice",        "key",
                                                  "lighter",   "phone",      "yellow ball"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room21
}  // namespace art
