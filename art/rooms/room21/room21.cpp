// Room 21, the boarding-house room by the sea. Solution: the phone on the stool by the door (wall 0) shows the knob
// chest with its left arrow pointing right and its right arrow pointing left; the crayon frieze over the bed (wall
// 3) counts two shells, then seven starfish for the shell and starfish wheels of the coral chest. The lighter from
// the beach bag melts the ice from the hamper on the knob chest (wall 1) into the blue ball; the board by the door
// takes blue on top, green in the middle and yellow at the bottom and gives the key.
#include "rooms/room21/room21.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/warp.h"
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

// A bed seen along its side: a painted iron bedstead, tall at the head and lower at the foot, a mattress with its
// depth and piping, a white quilt falling over its edge in folds, and a coral throw folded over the foot.
void bed(Canvas& cv, Rect r) {
  const Color iron = Color::hex(0xe8e0d0);
  const double mattress = r.y + r.h * .42, edge = mattress + 18, rail = edge + 4;
  const double headX = r.x + 8, footX = r.right() - 8;
  softShape(cv, roundRect({r.x + 6, r.bottom() - 8, r.w - 12, 10}, 5), kPlum.alpha(.35), 6);
  for (double x : {headX, headX + 20, footX - 20, footX}) contactShadow(cv, x, r.bottom(), 6, 1.6);
  // One end of the bedstead: two posts with brass knobs, a rail curved between them and spindles, its top at `top`.
  auto end = [&](double x0, double x1, double top) {
    for (double x : {x0, x1}) {
      tube(cv, segment(x, top, x, r.bottom() - 2), iron, 3.6);
      shade(cv, ellipse(x, top - 2, 2.8), lighten(kBrass, .1), {.bevel = .6, .gloss = .6});
      shade(cv, roundRect({x - 2.2, r.bottom() - 3, 4.4, 3}, 1), darken(kBrass, .2), {.bevel = .4});
    }
    tube(cv, svgPath("M" + std::to_string(x0) + " " + std::to_string(top + 6) + " Q" +
                     std::to_string((x0 + x1) / 2) + " " + std::to_string(top - 2) + " " + std::to_string(x1) + " " +
                     std::to_string(top + 6)),
         iron, 2.4);
    for (double k : {.25, .5, .75})
      tube(cv, segment(x0 + (x1 - x0) * k, top + 6, x0 + (x1 - x0) * k, mattress), iron, 1.4);
  };
  castShadow(cv, 3, 4, 5, .4, [&] {
    end(headX, headX + 20, r.y);
    end(footX - 20, footX, r.y + r.h * .3);
    // The side rail under the mattress, from post to post.
    tube(cv, segment(headX + 20, rail, footX - 20, rail), iron, 3);
  });
  // The mattress: its top seen a little from above, its side in ticking, piped along both edges.
  const double mx0 = headX + 22, mx1 = footX - 22;
  shade(cv, polygon({{mx0 + 4, mattress - 5}, {mx1 - 2, mattress - 5}, {mx1, mattress}, {mx0, mattress}}),
        Color::hex(0xf6f1e6), {.bevel = .6});
  const Rect side{mx0, mattress, mx1 - mx0, edge - mattress};
  shade(cv, roundRect(side, 3), Color::hex(0xe6dccb), {.bevel = 1}, [&] {
    for (double x = side.x + 4; x < side.right(); x += 6) cv.fill(roundRect({x, side.y, 1.6, side.h}), t.motif.alpha(.3));
  });
  for (double y : {side.y + 1, side.bottom() - 1}) tube(cv, segment(side.x + 2, y, side.right() - 2, y), Color::hex(0xd8ccb8), 1.2);
  // The pillow, plump, against the head.
  castShadow(cv, 1, 2, 3, .35, [&] {
    shade(cv, svgPath("M" + std::to_string(mx0 + 2) + " " + std::to_string(mattress - 4) + " C" +
                      std::to_string(mx0) + " " + std::to_string(mattress - 22) + " " + std::to_string(mx0 + 54) + " " +
                      std::to_string(mattress - 24) + " " + std::to_string(mx0 + 62) + " " +
                      std::to_string(mattress - 6) + " Z"),
          Color::hex(0xfaf6ee), {.bevel = 1.4});
  });
  // The quilt: laid over the top from below the pillow to the foot, falling over the side in folds to a soft hem.
  const double qx0 = mx0 + 48, qx1 = mx1 + 2, hem = edge + 16;
  std::string hemPath;
  for (double x = qx1; x > qx0; x -= 18)
    hemPath += " Q" + std::to_string(x - 9) + " " + std::to_string(hem + 4) + " " + std::to_string(std::max(qx0, x - 18)) +
               " " + std::to_string(hem);
  const Shape quilt = svgPath("M" + std::to_string(qx0 + 6) + " " + std::to_string(mattress - 7) + " L" +
                              std::to_string(qx1 - 2) + " " + std::to_string(mattress - 6) + " Q" +
                              std::to_string(qx1 + 3) + " " + std::to_string(mattress) + " " + std::to_string(qx1) + " " +
                              std::to_string(hem) + hemPath + " Q" + std::to_string(qx0 - 4) + " " +
                              std::to_string(mattress + 2) + " " + std::to_string(qx0 + 6) + " " +
                              std::to_string(mattress - 7) + " Z");
  castShadow(cv, 1, 3, 4, .4, [&] {
    fabric(cv, quilt, Color::hex(0xf0ebe0), 1.8);
  });
  cv.clip(quilt, [&] {
    // Its turned-down top, a band of stitched squares, and the folds where it falls over the edge.
    cv.fill(roundRect({qx0, mattress - 8, 14, hem - mattress + 10}), kPlum.alpha(.08));
    // Each fold starts where the quilt turns over the edge and swings a little as it falls to a dip of the hem.
    Rng rng(2121);
    for (double x = qx0 + 18; x < qx1 - 6; x += 18) {
      const double bend = rng.uniform(-3, 3), from = mattress + rng.uniform(1, 5);
      auto fold = [&](double dx) {
        return svgPath("M" + std::to_string(x + dx + 2) + " " + std::to_string(from) + " Q" +
                       std::to_string(x + dx + bend) + " " + std::to_string((from + hem) / 2) + " " +
                       std::to_string(x + dx - 1) + " " + std::to_string(hem + 4));
      };
      cv.stroke(fold(0), kPlum.alpha(.12), 3.4);
      cv.stroke(fold(3), kCream.alpha(.3), 1.2);
    }
    cv.stroke(segment(qx0, mattress + 1.5, qx1, mattress + 1.5), t.motif.alpha(.45), 1);
    cv.stroke(segment(qx0, hem - 4, qx1, hem - 4), t.motif.alpha(.35), .8);
  });
  // The coral throw folded over the foot.
  const double tx0 = mx1 - r.w * .26;
  castShadow(cv, 1, 2, 3, .35, [&] {
    fabric(cv, svgPath("M" + std::to_string(tx0) + " " + std::to_string(mattress - 8) + " L" + std::to_string(mx1) + " " +
                       std::to_string(mattress - 7) + " Q" + std::to_string(mx1 + 5) + " " + std::to_string(mattress) +
                       " " + std::to_string(mx1 + 2) + " " + std::to_string(hem + 6) + " Q" +
                       std::to_string((tx0 + mx1) / 2) + " " + std::to_string(hem + 10) + " " + std::to_string(tx0 + 3) +
                       " " + std::to_string(hem + 5) + " Q" + std::to_string(tx0 - 3) + " " +
                       std::to_string(mattress + 2) + " " + std::to_string(tx0) + " " + std::to_string(mattress - 8) +
                       " Z"),
           t.cloth, 1.4);
  });
  cv.stroke(segment(tx0 + 2, mattress + 3, mx1 + 2, mattress + 4), darken(t.cloth, .3).alpha(.6), 1.2);
}

// The coral swag over the sash: a festoon of two scallops hung from the pole, a tail falling at each side, a
// fringe along its hems.
void windowSwag(Canvas& cv, double x0, double x1, double y) {
  const Color c = darken(t.cloth, .3);
  const double mid = (x0 + x1) / 2;
  auto pt = [](double x, double yy) { return std::to_string(x) + " " + std::to_string(yy); };
  const Shape festoon = svgPath("M" + pt(x0, y) + " L" + pt(x1, y) + " L" + pt(x1, y + 8) + " Q" + pt((mid + x1) / 2, y + 34) +
                                " " + pt(mid, y + 10) + " Q" + pt((x0 + mid) / 2, y + 34) + " " + pt(x0, y + 8) + " Z");
  castShadow(cv, 2, 3, 4, .4, [&] {
    for (double side : {0.0, 1.0}) {
      const double x = side ? x1 : x0, s = side ? -1 : 1;
      fabric(cv, svgPath("M" + pt(x - s * 4, y) + " L" + pt(x + s * 20, y) + " Q" + pt(x + s * 16, y + 30) + " " +
                         pt(x + s * 12, y + 56) + " L" + pt(x - s * 4, y + 46) + " Z"),
             darken(c, .08), 1.6);
    }
    fabric(cv, festoon, c, 2);
  });
  cv.clip(festoon, [&] {
    for (double k : {.2, .5, .8})
      for (double half : {0.0, 1.0}) {
        const double a = half ? mid : x0, b = half ? x1 : mid, cx = a + (b - a) * k;
        cv.stroke(segment(cx, y + 2, a + (b - a) * (.3 + k * .4), y + 22), darken(c, .4).alpha(.5), 2.4);
      }
  });
  for (double s = 0; s <= 1; s += .05)
    for (double half : {0.0, 1.0}) {
      const double a = half ? mid : x0, b = half ? x1 : mid, u = 1 - s;
      const double fx = u * u * (half ? mid : x0) + 2 * u * s * (a + b) / 2 + s * s * (half ? x1 : mid);
      const double fy = u * u * (y + (half ? 10 : 8)) + 2 * u * s * (y + 34) + s * s * (y + (half ? 8 : 10));
      cv.stroke(segment(fx, fy, fx, fy + 3), mix(kBrass, c, .35), 1.2);
    }
  tube(cv, segment(x0 - 8, y, x1 + 8, y), kDriftwood, 4);
  for (double x : {x0 - 8, x1 + 8}) shade(cv, ellipse(x, y, 3.4), kDriftwood, {.bevel = .8});
}

// Quiet dressing on the narrow side walls, painted flat in a side wall's own units (x 0 at the back corner, 82 at
// the viewer, y 0 at the wall's head) and laid into its perspective: kept above the arrows.
void onSideWall(Canvas& cv, bool right, const Fn& paintFlat) {
  auto lay = [&] {
    warpInto(cv, {34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}, 82.4, 197, paintFlat);
  };
  if (right)
    cv.flipped(240, lay);
  else
    lay();
}

// A straw sun hat hung on a peg, its ribbon trailing.
void sunHat(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, ellipse(34, 58, 26, 9), Color::hex(0xe2c88a), {.bevel = 1});
    shade(cv, svgPath("M20 58 C20 40 48 40 48 58 Z"), Color::hex(0xd8bc7c), {.bevel = 1});
    cv.fill(roundRect({20, 51, 28, 5}, 2), t.accent);
    fabric(cv, svgPath("M44 54 Q52 66 48 80 L52 80 Q56 66 48 54 Z"), t.accent, .6);
  });
  stud(cv, 34, 44, 2.2, kDriftwood);
}

// A coil of rope hung from a cleat.
void ropeCoil(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, roundRect({26, 36, 16, 5}, 2), kDriftwood, {.bevel = .8});
    for (int k = 0; k < 4; k++)
      tube(cv, ellipse(34, 62 + k * 1.5, 14 - k * 1.6, 20 - k * 1.2), darken(kRopeCord, .05 * k), 2.6);
    tube(cv, svgPath("M34 42 Q30 78 38 92"), kRopeCord, 2.4);
  });
}

// A little wall vase of dried sea lavender.
void lavenderVase(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .4, [&] {
    for (int k = 0; k < 5; k++) {
      const double a = (-30 + k * 15) * M_PI / 180, x = 34 + std::sin(a) * 26, y = 60 - std::cos(a) * 26;
      tube(cv, segment(34, 64, x, y), Color::hex(0x7a8a5a), .9);
      for (int d = 0; d < 4; d++) cv.fill(ellipse(x + (d - 1.5) * 1.6, y + d * 1.2, 1.6), Color::hex(0x9a86b8));
    }
    shade(cv, svgPath("M26 60 L42 60 L40 84 Q34 88 28 84 Z"), Color::hex(0xf0e6d6), {.bevel = 1, .gloss = .4});
    cv.fill(roundRect({27, 66, 14, 3}), t.accent.alpha(.8));
  });
}

// A fisherman's knitted jumper hung by its neck from a peg, its sleeves falling either side.
void jumperOnPeg(Canvas& cv) {
  const Color wool = Color::hex(0x3a5480);
  castShadow(cv, 2, 3, 3, .4, [&] {
    for (double s : {-1.0, 1.0})
      fabric(cv, svgPath("M" + std::to_string(34 + s * 12) + " 50 Q" + std::to_string(34 + s * 22) + " 70 " +
                         std::to_string(34 + s * 16) + " 100 L" + std::to_string(34 + s * 10) + " 100 Q" +
                         std::to_string(34 + s * 12) + " 74 " + std::to_string(34 + s * 6) + " 58 Z"),
             darken(wool, .08), 1);
    fabric(cv, svgPath("M22 48 Q34 42 46 48 L48 92 Q34 96 20 92 Z"), wool, 1.2);
  });
  cv.clip(svgPath("M22 48 Q34 42 46 48 L48 92 Q34 96 20 92 Z"), [&] {
    for (double x = 24; x < 48; x += 5) cv.stroke(segment(x, 48, x, 94), lighten(wool, .2).alpha(.35), 1.2);
    cv.fill(roundRect({18, 86, 32, 8}), darken(wool, .15));
  });
  stud(cv, 34, 45, 2.2, kDriftwood);
}

void wall0(Canvas& cv) {
  seasideShell(cv);
  onWall(cv, ballLockNear(), ballLockBoard);
  onWall(cv, doorNear(), boardedDoor);
  sconce(cv, {40, 80, 32, 48}, SconceStyle::Bracket);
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
  onSideWall(cv, false, [&] { ropeCoil(cv); });
}

void wall2(Canvas& cv) {
  seasideShell(cv);
  casement(cv, {168, 80, 144, 112});
  linenCurtains(cv, {132, 72, 216, 140});
  windowSwag(cv, 132, 348, 72);
  onSideWall(cv, false, [&] { sunHat(cv); });
  onSideWall(cv, true, [&] { lavenderVase(cv); });
  // The chests of the neighbouring walls' corners, seen from here standing square to this wall, clear of its ends.
  for (const Rect& box : {kKnobChestOnWall2, kWheelChestOnWall2})
    contactShadow(cv, box.centerX(), box.bottom() - 1, box.w * .5, 3);
  fitCentered(cv, knobChestNear().near, kKnobChestOnWall2, [&] { knobChest(cv); });
  fitCentered(cv, wheelChestNear().near, kWheelChestOnWall2, [&] { wheelChest(cv); });
  ragRug(cv, 150, 330, .1, .6, {Color::hex(0xd8684e), Color::hex(0xf2e4c6), Color::hex(0x6cb2ac)});
}

void wall3(Canvas& cv) {
  seasideShell(cv);
  onWall(cv, wallpaperNear(), crayonFrieze);
  bed(cv, {176, 150, 260, 104});
  onWall(cv, wheelChestNear(), wheelChest);
  floatLamp(cv, {92, 133, 30, 46});
  onSideWall(cv, true, [&] { jumperOnPeg(cv); });
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the last of the sun through the window (wall 2) or the lamps of the evening.
constexpr KeyLight kKeys[4] = {{KeySource::Lamp, {56, 100}, .7},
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
      {{56, 110, 70, 60, .3}, {170, 120, 90, 60, .16}, {320, 250, 60, 24, .2}},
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
