// Room 21, the boarding-house room by the sea. Solution: the phone on the stool by the door (wall 0) shows the knob
// chest with its left arrow pointing right and its right arrow pointing left; the crayon frieze over the bed (wall
// 3) counts two shells, then seven starfish for the shell and starfish wheels of the coral chest. The lighter from
// the beach bag melts the ice from the basket on the knob chest (wall 1) into the blue ball; the board by the door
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
constexpr Color kBlanket = Color::hex(0xdac8a6);  // the bed's oatmeal wool blanket

}  // namespace

std::string pt(double x, double y, const char* command) {
  return command + std::to_string(x) + " " + std::to_string(y);
}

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
  return nearProp(1, {130, 64, 240, 170}, {338, 125, 90, 62});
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
  // A plaster cornice along the head of the back wall: a deep cove over a fillet, its shadow on the paper below.
  softShape(cv, roundRect({34, 52, 412, 5}), kPlum.alpha(.3), 3);
  shade(cv, roundRect({34, 43, 412, 9}), Color::hex(0xeee2cc), {.bevel = 1.2},
        [&] { cv.fill(roundRect({34, 43, 412, 4}), Paint::vertical({0, 43, 1, 4}, {{0, kPlum.alpha(.28)}, {1, kPlum.alpha(0)}})); });
  shade(cv, roundRect({34, 50, 412, 2.6}, 1), Color::hex(0xf6ecda), {.bevel = .5});
  roomDepth(cv);
}

// ---- dressing ----

// The evening sea through a window: a lilac sky warming to peach at the horizon under a few lit clouds, the sun's
// soft glow low on the right, an island in shade, a navy sea whose ripples carry the sun's path towards us.
void eveningSea(Canvas& cv, Rect r) {
  const double horizon = r.y + r.h * .58;
  const Point sun{r.centerX() + r.w * .18, horizon - 4};
  cv.clip(roundRect(r), [&] {
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x6e66a8)}, {.42, Color::hex(0xd88ca0)},
                                              {.58, Color::hex(0xf8c890)}, {.585, Color::hex(0x4a6290)},
                                              {1, Color::hex(0x24406e)}}));
    // The sun's glow spreading along the horizon, then its disc.
    softShape(cv, ellipse(sun.x, sun.y, r.w * .4, r.h * .2), Color::hex(0xffc890, .45), 14);
    softShape(cv, ellipse(sun.x, sun.y, r.w * .16, r.h * .11), Color::hex(0xffe0a8, .7), 6);
    // Long clouds, lit pink and gold underneath, lilac on top.
    Rng rng(2133);
    for (int i = 0; i < 7; i++) {
      const double cy = r.y + r.h * rng.uniform(.08, .44), cx = r.x + r.w * rng.uniform(.05, .95);
      const double w = r.w * rng.uniform(.12, .24), h = rng.uniform(2.2, 4.2);
      const double near = 1 - std::abs(cx - sun.x) / r.w;
      softShape(cv, ellipse(cx, cy, w, h), Color::hex(0x8a72a8, .55), 2.5);
      softShape(cv, ellipse(cx + 2, cy + h * .5, w * .85, h * .5), mix(Color::hex(0xf0a0a0), Color::hex(0xffd8a0), near).alpha(.8), 1.5);
    }
    // An island off to the left, its near slope in shade.
    const std::string hy = std::to_string(horizon + .5);
    const Shape island = svgPath("M" + std::to_string(r.x - 2) + " " + hy + " C" + std::to_string(r.x + r.w * .08) + " " +
                                 std::to_string(horizon - 11) + " " + std::to_string(r.x + r.w * .2) + " " +
                                 std::to_string(horizon - 15) + " " + std::to_string(r.x + r.w * .3) + " " +
                                 std::to_string(horizon - 5) + " C" + std::to_string(r.x + r.w * .34) + " " +
                                 std::to_string(horizon - 3) + " " + std::to_string(r.x + r.w * .38) + " " + hy + " " +
                                 std::to_string(r.x + r.w * .4) + " " + hy + "Z");
    cv.fill(island, Paint::linear({r.x, horizon - 15}, {r.x + r.w * .4, horizon},
                                  {{0, Color::hex(0x6a5a88)}, {.6, Color::hex(0x4a4878)}, {1, Color::hex(0x3c3a66)}}));
    cv.fill(svgPath("M" + std::to_string(r.x + r.w * .16) + " " + std::to_string(horizon - 14) + " C" +
                    std::to_string(r.x + r.w * .24) + " " + std::to_string(horizon - 13) + " " +
                    std::to_string(r.x + r.w * .28) + " " + std::to_string(horizon - 6) + " " +
                    std::to_string(r.x + r.w * .3) + " " + std::to_string(horizon - 5) + " L" +
                    std::to_string(r.x + r.w * .22) + " " + std::to_string(horizon - 10) + "Z"),
            Color::hex(0xd89a9a, .5));  // its crest catching the sun
    // The sea: a glow under the horizon, then the sun's path broken into ripples that widen towards us.
    softShape(cv, ellipse(sun.x, horizon + 4, r.w * .3, 4), Color::hex(0xf6b890, .5), 4);
    for (int i = 0; i < 22; i++) {
      const double k = (i + .5) / 22, y = horizon + 2 + k * k * (r.bottom() - horizon - 2);
      const double w = 4 + k * 30 + rng.uniform(-2, 2), x = sun.x + rng.uniform(-3, 3) * (1 + k * 2);
      const double a = .75 - k * .35;
      cv.stroke(svgPath("M" + std::to_string(x - w / 2) + " " + std::to_string(y) + " q" + std::to_string(w / 4) +
                        " -1.4 " + std::to_string(w / 2) + " 0 t" + std::to_string(w / 2) + " 0"),
                Color::hex(0xffd8a8).alpha(a), .8 + k * .8);
    }
    for (int i = 0; i < 16; i++) {  // the swell's darker ripples across the rest of the sea
      const double y = horizon + 4 + rng.uniform(0, r.bottom() - horizon - 4), x = r.x + rng.uniform(0, r.w);
      cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " q5 -1.2 10 0 t10 0"),
                Color::hex(0x1a2e58, .5), .9);
    }
  });
}

// A three-legged stool of driftwood seen a little from above: its round seat a slab with the bark's edge left on,
// its top plane lit and grained, its thick edge in shade; the legs splay out from under it, the two near ones
// reaching forward to the boards, the far one standing back and higher in the seat's shade, a rung between them.
void driftwoodStool(Canvas& cv, Rect r) {
  const double cx = r.centerX(), seat = r.y + 4.5, rx = r.w / 2, ry = 5.6, thick = 5;
  const Point feet[3] = {{cx + 1, r.bottom() - 9}, {r.x + 2, r.bottom()}, {r.right() - 1, r.bottom()}};
  const Point tops[3] = {{cx + 1, seat + 1}, {cx - rx * .45, seat + thick + 1}, {cx + rx * .45, seat + thick + 1}};
  floorShadow(cv, cx, r.bottom(), r.w * .8, 16, 56, .3);
  for (const Point& f : feet) contactShadow(cv, f.x, f.y, 4, 1.4);
  auto leg = [&](Point a, Point b, double w, Color c) {
    const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy), ux = -dy / n, uy = dx / n;
    wood(cv, polygon({{a.x + ux * w, a.y + uy * w}, {b.x + ux * w * .7, b.y + uy * w * .7}, {b.x - ux * w * .7, b.y - uy * w * .7},
                      {a.x - ux * w, a.y - uy * w}}),
         {std::min(a.x, b.x) - w, a.y, std::abs(dx) + 2 * w, dy}, c, Grain::Along, .6);
  };
  castShadow(cv, 2, 3, 3, .4, [&] {
    leg(tops[0], feet[0], 2, darken(kDriftwood, .42));
    // The rung from the far leg to the near ones, in the seat's shade.
    const auto along = [](Point a, Point b, double k) { return Point{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k}; };
    for (int i : {1, 2}) {
      const Point p = along(tops[0], feet[0], .55), q = along(tops[i], feet[i], .6);
      tube(cv, segment(p.x, p.y, q.x, q.y), darken(kDriftwood, .36), 1.8);
    }
    for (int i : {1, 2}) leg(tops[i], feet[i], 2.4, darken(kDriftwood, i == 1 ? .12 : .26));
    // The seat: its edge, bark left on and in shade, then the top plane over it.
    const Shape edge = ellipse(cx, seat + thick, rx, ry) + roundRect({cx - rx, seat, 2 * rx, thick});
    shade(cv, edge, darken(kDriftwood, .3), {.bevel = .6});
    cv.clip(edge, [&] {
      cv.fill(roundRect({cx - rx, seat, 2 * rx, thick + ry}), Paint::linear({cx - rx, 0}, {cx + rx, 0},
                                                                           {{0, kCream.alpha(.12)}, {1, kPlum.alpha(.35)}}));
      for (double x = cx - rx + 3; x < cx + rx; x += 4.5)
        cv.stroke(segment(x, seat + 1, x + .8, seat + thick + ry), darken(kDriftwood, .5).alpha(.35), .6);
    });
    const Shape top = ellipse(cx, seat, rx, ry);
    wood(cv, top, {cx - rx, seat - ry, 2 * rx, 2 * ry}, lighten(kDriftwood, .1), Grain::Across, .8);
    cv.clip(top, [&] {
      for (double k : {.35, .6, .85}) cv.stroke(ellipse(cx - 3, seat + .4, rx * k, ry * k), darken(kDriftwood, .2).alpha(.35), .5);
      cv.fill(top, Paint::linear({cx - rx, seat - ry}, {cx + rx, seat + ry},
                                 {{0, kCream.alpha(.22)}, {.5, kCream.alpha(0)}, {1, kPlum.alpha(.2)}}));
    });
    cv.stroke(ellipse(cx, seat, rx - .4, ry - .3), lighten(kDriftwood, .35).alpha(.5), .6);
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
}

// Plain linen curtains drawn back to each side on a wooden pole: each is gathered to a waist by a cord tied round it
// and hooked to the wall, the cloth bunching above and flaring below, its inner edge lit by the sunset.
void linenCurtains(Canvas& cv, Rect r) {
  tube(cv, segment(r.x - 6, r.y, r.right() + 6, r.y), kDriftwood, 4);
  const Color linen = Color::hex(0xeadfc8), rope = Color::hex(0xc8704e);
  auto f = [](double v) { return std::to_string(v); };
  for (int side = 0; side < 2; ++side) {
    const double a = side ? -1 : 1;          // towards the window
    const double ox = side ? r.right() : r.x; // the outer edge, at the wall's side
    const double w = r.w * .16, top = r.y + 2, bottom = r.bottom() + 2, waist = 155;
    auto X = [&](double d) { return f(ox + a * d); };
    const Shape drape = svgPath("M" + X(0) + " " + f(top) + " L" + X(w) + " " + f(top) + " C" + X(w + 4) + " " +
                                f(top + 40) + " " + X(w + 2) + " " + f(waist - 18) + " " + X(13) + " " + f(waist) +
                                " C" + X(w + 2) + " " + f(waist + 16) + " " + X(w + 8) + " " + f(bottom - 20) + " " +
                                X(w + 6) + " " + f(bottom) + " L" + X(-2) + " " + f(bottom) + " C" + X(-1) + " " +
                                f(bottom - 30) + " " + X(2) + " " + f(waist + 10) + " " + X(2) + " " + f(waist) +
                                " C" + X(1) + " " + f(waist - 30) + " " + X(0) + " " + f(top + 30) + " " + X(0) + " " +
                                f(top) + "Z");
    castShadow(cv, a * 2, 3, 4, .4, [&] { shade(cv, drape, linen, {.bevel = 1.4}); });
    cv.clip(drape, [&] {
      // Folds fanning down into the waist and out again below it, each a soft hollow beside a lit ridge.
      for (double k = .15; k < 1; k += .22) {
        const std::string hollow = "M" + X(w * k) + " " + f(top) + " C" + X(w * k + 2) + " " + f(top + 40) + " " +
                                   X(3 + k * 9) + " " + f(waist - 16) + " " + X(3 + k * 9) + " " + f(waist) + " C" +
                                   X(3 + k * 9) + " " + f(waist + 14) + " " + X(k * (w + 6)) + " " + f(bottom - 24) +
                                   " " + X(k * (w + 6)) + " " + f(bottom);
        cv.stroke(svgPath(hollow), kPlum.alpha(.18), 2.6);
        cv.at(a * 1.8, 0, 0, 1, [&] { cv.stroke(svgPath(hollow), kCream.alpha(.35), 1); });
      }
      // The cloth bunched just above and below the cord, in shade.
      cv.fill(ellipse(ox + a * 8, waist, 10, 9), kPlum.alpha(.16));
      // The sunset on the edge towards the window.
      const double ix = ox + a * (w + 6);
      cv.fill(roundRect({std::min(ix, ix - a * 14), top, 14, bottom - top}),
              Paint::linear({ix, 0}, {ix - a * 14, 0}, {{0, Color::hex(0xff9a78, .5)}, {1, Color::hex(0xff9a78, 0)}}));
    });
    // The cord: a hook in the wall, a loop round the waist, a knot and a tassel hanging from it.
    const double hx = ox - a * 3;
    stud(cv, hx, waist - 1, 2.2, kBrass);
    castShadow(cv, a * 1, 2, 2, .4, [&] {
      tube(cv, svgPath("M" + f(hx) + " " + f(waist - 1) + " C" + X(4) + " " + f(waist - 4) + " " + X(12) + " " +
                       f(waist - 4) + " " + X(15) + " " + f(waist) + " C" + X(12) + " " + f(waist + 4) + " " + X(4) +
                       " " + f(waist + 4) + " " + X(1) + " " + f(waist + 1)),
           rope, 2.2);
      shade(cv, ellipse(ox + a * 6, waist + 2.5, 2.4), darken(rope, .1), {.bevel = .6});
      tube(cv, segment(ox + a * 6, waist + 4, ox + a * 5.5, waist + 11), rope, 1.4);
      shade(cv, svgPath("M" + X(3.5) + " " + f(waist + 10) + " L" + X(7.5) + " " + f(waist + 10) + " L" + X(8.5) + " " +
                        f(waist + 19) + " L" + X(2.5) + " " + f(waist + 19) + "Z"),
            darken(rope, .05), {.bevel = .6});
    });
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

// A towel rail of driftwood on two brackets, a striped beach towel folded over it: the back half hanging shorter
// behind, the front falling in soft folds to its fringed hem, the stripes following the folds; its shadow on the
// boarding.
void towelRail(Canvas& cv, Rect r) {
  auto p = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y) + " "; };
  const double top = r.y + 1, hem = r.bottom() - 2;
  const double x0 = r.x + 9, x1 = r.right() - 9;
  // The front of the towel: its sides drawn in a little under the rail, its hem waved by the folds.
  std::string front = "M" + p(x0, top) + "L" + p(x1, top) + "Q" + p(x1 + 2, (top + hem) / 2) + p(x1 - 1, hem);
  for (double x = x1 - 1; x > x0 + 1; x -= 11) front += "Q" + p(x - 5.5, hem + 2.5) + p(std::max(x0 + 1, x - 11), hem);
  front += "Q" + p(x0 - 2, (top + hem) / 2) + p(x0, top) + "Z";
  const Shape towel = svgPath(front);
  softShape(cv, roundRect({x0 + 3, top + 4, x1 - x0, hem - top}, 3), kPlum.alpha(.4), 5);
  castShadow(cv, 1, 2, 2, .35, [&] {
    // The brackets and the rail.
    for (double x : {r.x + 1, r.right() - 1}) shade(cv, roundRect({x - 2.5, r.y - 4, 5, 8}, 1.5), darken(kDriftwood, .25),
                                                      {.bevel = .5});
    tube(cv, segment(r.x, r.y, r.right(), r.y), kDriftwood, 3);
    // The back half, shorter, in shade behind the front.
    fabric(cv, svgPath("M" + p(x0 + 2, top) + "L" + p(x1 - 2, top) + "L" + p(x1 + 1, top + (hem - top) * .6) + "L" +
                       p(x0 - 1, top + (hem - top) * .6) + "Z"),
           darken(Color::hex(0xf2e8d6), .25), .8);
    fabric(cv, towel, Color::hex(0xf2e8d6), 1.2);
  });
  cv.clip(towel, [&] {
    // The stripes, dipping a little where each fold falls.
    for (double y : {top + (hem - top) * .34, top + (hem - top) * .64}) {
      std::string band = "M" + p(x0 - 2, y);
      for (double x = x0 - 2; x < x1 + 2; x += 11) band += "Q" + p(x + 5.5, y + 1.8) + p(x + 11, y);
      band += "L" + p(x1 + 2, y + 5) ;
      for (double x = x1 + 2; x > x0 - 2; x -= 11) band += "Q" + p(x - 5.5, y + 6.8) + p(x - 11, y + 5);
      cv.fill(svgPath(band + "Z"), t.cloth.alpha(.9));
    }
    // The folds: a shaded trough and a lit ridge beside each, from the rail to the dips of the hem.
    for (double x = x0 + 5.5; x < x1 - 2; x += 11) {
      const Shape fold = svgPath("M" + p(x, top + 3) + "Q" + p(x + 1, (top + hem) / 2) + p(x + .5, hem + 2));
      cv.stroke(fold, kPlum.alpha(.2), 2.6);
      cv.at(2.2, 0, 0, 1, [&] { cv.stroke(fold, kCream.alpha(.3), 1); });
    }
    // The roll of cloth over the rail, lit along its top; the shade under it.
    cv.fill(roundRect({x0 - 2, top, x1 - x0 + 4, 5}), Paint::vertical({x0, top, 1, 5}, {{0, kCream.alpha(.35)}, {1, kPlum.alpha(.2)}}));
  });
  for (double x = x0 + 2; x < x1 - 1; x += 2.4) cv.stroke(segment(x, hem - .5, x + .3, hem + 2.6), Color::hex(0xe6dccb), .6);
  for (double x : {r.x, r.right()}) stud(cv, x, r.y, 2.2, darken(kBrass, .1));
}

void sandals(Canvas& cv, double cx, double y) {
  // Towelling slippers left side by side, toes to the room, seen at the floor's angle: each sole foreshortened with
  // its thick edge in shade below, the domed toe cap standing up off it and the opening behind, dark inside.
  const Color cloth = Color::hex(0xe8b454), sole = Color::hex(0xc89a6a);
  auto P = [](double x, double y, const char* c = " ") { return pt(x, y * .55, c); };
  for (double dx : {-11.0, 11.0}) {
    const double x = cx + dx;
    const double turn = dx < 0 ? -6 : 8;
    contactShadow(cv, x, y + 3, 12, 2.2);
    cv.at(x, y, turn, 1.6, [&] {
      const Shape outline = svgPath(P(-3.4, -6.4, "M") + P(-2, -8, " C") + P(2, -8) + P(3.4, -6.4) + P(5.8, -2, " C") +
                                    P(5.4, 2.8) + P(3.2, 3.8) + P(0, 4.4, " Q") + P(-3.2, 3.8) + P(-5.4, 2.8, " C") +
                                    P(-5.8, -2) + P(-3.4, -6.4) + " Z");
      cv.at(0, 1.4, 0, 1, [&] { shade(cv, outline, darken(sole, .3), {.bevel = .4}); });
      shade(cv, outline, cloth, {.bevel = .6});
      // The opening: the insole in the slipper's own shade, deepest under the toe cap's edge.
      const Shape opening = ellipse(0, -3.4 * .55, 3.6, 2.2);
      shade(cv, opening, darken(cloth, .45), {.bevel = -.5, .outline = false});
      cv.clip(opening, [&] { softShape(cv, ellipse(0, -.6, 4, 1.4), kPlum.alpha(.35), 1); });
      // The toe cap, domed up off the sole, lit on its top, its edge rolled over the opening.
      const Shape cap = svgPath(P(-5.4, 0, "M") + pt(0, -3.2, " Q") + P(5.4, 0) + P(5.2, 2.8, " C") + P(3, 4.2) +
                                P(0, 4.2) + P(-3, 4.2, " C") + P(-5.2, 2.8) + P(-5.4, 0) + " Z");
      shade(cv, cap, lighten(cloth, .06), {.bevel = .8});
      cv.clip(cap, [&] { softShape(cv, ellipse(-1.4, -.6, 3, 1.3), kCream.alpha(.35), 1); });
      cv.stroke(svgPath(P(-5, .2, "M") + pt(0, -2.8, " Q") + P(5, .2)), lighten(cloth, .3).alpha(.8), .7);
    });
  }
}

// A washstand: a marble top on four turned legs with an open shelf of folded towels below, a jug in its basin, a
// little oil lamp at its end and a round mirror over it.
void washstand(Canvas& cv, Rect r) {
  const double shelf = r.bottom() - 16;
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .9, 16, 300, .28);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .52, 3);
  castShadow(cv, 3, 4, 5, .45, [&] {
    for (double x : {r.x + 8, r.right() - 8}) tube(cv, segment(x, r.y + 8, x, r.bottom()), darken(t.panel, .12), 5);
    wood(cv, roundRect({r.x + 4, r.y + 8, r.w - 8, 12}, 2), r, t.panel, Grain::Across, 1.2);
    wood(cv, roundRect({r.x + 6, shelf, r.w - 12, 5}, 1.5), r, t.panel, Grain::Across, 1);
    shade(cv, roundRect({r.x, r.y, r.w, 9}, 2), Color::hex(0xe8e4e0), {.bevel = 1, .gloss = .4});
  });
  // The shadowed space under the top, the towels on the shelf.
  cv.fill(roundRect({r.x + 12, r.y + 20, r.w - 24, shelf - r.y - 20}), kPlum.alpha(.22));
  const Color towels[] = {Color::hex(0xf2e8d6), t.cloth, Color::hex(0xe6dccb)};
  Rng rng(2141);
  double ty = shelf;
  for (int k = 0; k < 3; k++) {
    const double h = 6 + rng.uniform(0, 2), w = r.w * .34 - k * 5;
    const double x = r.x + r.w * .18 + rng.uniform(-3, 3);
    castShadow(cv, 1, 1, 2, .3, [&] { fabric(cv, roundRect({x, ty - h, w, h}, 2.5), towels[k], 1); });
    ty -= h;
  }
  // A soap dish at the shelf's other end.
  shade(cv, ellipse(r.x + r.w * .72, shelf - 2, 9, 2.6), Color::hex(0xf4f0ea), {.bevel = .5});
  shade(cv, ellipse(r.centerX(), r.y - 1, r.w * .22, 5), Color::hex(0xf4f0ea), {.bevel = .8, .gloss = .5});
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
  // The mirror: a turned driftwood frame with its bevel, hung off the paper so that it throws a shadow; in its glass
  // the room behind us, soft and reversed, warmed by the evening's lamps at its upper left, a highlight streak across.
  const Point m{r.centerX(), r.y - 74};
  castShadow(cv, 3, 5, 6, .45, [&] {
    shade(cv, ellipse(m.x, m.y, 35), lighten(kDriftwood, .12), {.bevel = 2.4, .gloss = .3});
  });
  shade(cv, ellipse(m.x, m.y, 31.5), darken(kDriftwood, .12), {.bevel = -1.2});
  const Shape pane = ellipse(m.x, m.y, 30);
  // Clear glass: the room behind us in it, darker and cooler than the paper, its shapes crisp, the lamps' warmth in
  // its upper left, a highlight streak across.
  cv.fill(pane, Paint::linear({m.x - 26, m.y - 26}, {m.x + 24, m.y + 28},
                              {{0, mix(t.wall, Color::hex(0xf2dcc0), .45)}, {.5, darken(t.wall, .12)}, {1, darken(t.wall, .38)}}));
  cv.clip(pane, [&] {
    // The striped paper and, low down, the boarded dado with its rail: the far wall, reversed.
    for (double x = m.x - 30; x < m.x + 30; x += 7) cv.fill(roundRect({x, m.y - 30, 1.1, 44}), t.motif.alpha(.22));
    cv.fill(roundRect({m.x - 34, m.y + 12, 68, 24}), darken(t.panel, .3).alpha(.7));
    cv.fill(roundRect({m.x - 34, m.y + 11, 68, 2}), lighten(t.panel, .1).alpha(.55));
    for (double x = m.x - 28; x < m.x + 30; x += 9) cv.fill(roundRect({x, m.y + 13, .8, 22}), darken(t.panel, .5).alpha(.4));
    // The glass's own bevel: a lit rim on its upper left, a dark one on its lower right.
    cv.stroke(ellipse(m.x, m.y, 29), Paint::linear({m.x - 30, m.y - 30}, {m.x + 30, m.y + 30},
                                                   {{0, kCream.alpha(.7)}, {.5, kCream.alpha(0)}, {1, kPlum.alpha(.45)}}),
              2.2);
    // One clean streak of light across the glass and a glint at its rim.
    cv.fill(polygon({{m.x - 22, m.y + 18}, {m.x + 2, m.y - 30}, {m.x + 11, m.y - 30}, {m.x - 13, m.y + 18}}), kCream.alpha(.32));
    cv.fill(polygon({{m.x - 8, m.y + 22}, {m.x + 14, m.y - 24}, {m.x + 17, m.y - 24}, {m.x - 5, m.y + 22}}), kCream.alpha(.18));
    cv.fill(ellipse(m.x - 17, m.y - 19, 3, 2), kHighlight.alpha(.8));
  });
  // The oil lamp at the stand's right end, lit: a brass foot, a glass font and a tall chimney.
  const double lx = r.right() - 16;
  contactShadow(cv, lx, r.y + 1, 8, 1.6);
  shade(cv, ellipse(lx, r.y - 1, 7, 2.2), kBrass, {.bevel = .6, .gloss = .5});
  tube(cv, segment(lx, r.y - 2, lx, r.y - 9), kBrass, 2.6);
  glass(cv, ellipse(lx, r.y - 13, 7, 5.5), Color::hex(0xe8d0a0));
  shade(cv, roundRect({lx - 4, r.y - 19, 8, 3}, 1), kBrass, {.bevel = .4});
  const Shape chimney = svgPath(pt(lx - 3, r.y - 19, "M") + pt(lx - 4.5, r.y - 27, " Q") + pt(lx - 2, r.y - 33) +
                                pt(lx - 2, r.y - 40, " L") + pt(lx + 2, r.y - 40, " L") + pt(lx + 2, r.y - 33, " L") +
                                pt(lx + 4.5, r.y - 27, " Q") + pt(lx + 3, r.y - 19) + " Z");
  glass(cv, chimney, Color::hex(0xfff0d0));
  cv.fill(ellipse(lx, r.y - 25, 2, 4), Color::hex(0xffd890));
  glow(cv, ellipse(lx, r.y - 26, 6, 9));
}

// A bed seen along its side: a painted iron bedstead, tall at the head and lower at the foot, a mattress with its
// depth and piping, a white quilt falling over its edge in folds, and a coral throw folded over the foot.
void bed(Canvas& cv, Rect r) {
  const Color iron = Color::hex(0xe8e0d0);
  const double mattress = r.y + r.h * .42, edge = mattress + 18, rail = edge + 4;
  const double headX = r.x + 8, footX = r.right() - 8;
  const double hem = edge + 10, sideRail = hem - 1;  // the bedding falls onto the side iron
  const double depth = 19;  // how much of the bed's top the eye sees from the room's middle
  // The bed's shadow on the boards, and the dark under it between its legs.
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .9, 24, 106, .4);
  softShape(cv, roundRect({r.x + 6, r.bottom() - 8, r.w - 12, 12}, 5), kPlum.alpha(.5), 6);
  softShape(cv, roundRect({headX + 2, sideRail, footX - headX - 4, r.bottom() - sideRail - 2}, 3), kPlum.alpha(.62), 4);
  for (double x : {headX, footX}) contactShadow(cv, x, r.bottom(), 6, 1.6);
  // One end of the bedstead: two posts with brass knobs, a rail curved between them and spindles, its top at `top`.
  // The end runs back to the wall: its far post (`farX`) stands higher on the boards and in shade.
  auto end = [&](double x0, double x1, double top, double farX) {
    for (double x : {x0, x1}) {
      const bool far = x == farX;
      const double foot = r.bottom() - 2 - (far ? 9 : 0);
      tube(cv, segment(x, top - (far ? 3 : 0), x, foot), far ? darken(iron, .16) : iron, far ? 3.2 : 3.8);
      shade(cv, ellipse(x, top - 2 - (far ? 3 : 0), 2.8), lighten(kBrass, .1), {.bevel = .6, .gloss = .6});
      shade(cv, roundRect({x - 2.2, foot - 1, 4.4, 3}, 1), darken(kBrass, .2), {.bevel = .4});
      if (far) contactShadow(cv, x, foot + 2, 5, 1.4);
    }
    tube(cv, svgPath("M" + std::to_string(x0) + " " + std::to_string(top + 6) + " Q" +
                     std::to_string((x0 + x1) / 2) + " " + std::to_string(top - 2) + " " + std::to_string(x1) + " " +
                     std::to_string(top + 6)),
         iron, 2.4);
    for (double k : {.25, .5, .75})
      tube(cv, segment(x0 + (x1 - x0) * k, top + 6, x0 + (x1 - x0) * k, mattress), iron, 1.4);
  };
  castShadow(cv, 3, 4, 5, .4, [&] {
    end(headX, headX + 20, r.y, headX + 20);
    // The side rail under the mattress, from post to post, and the flat iron of the bedstead's side below the quilt.
    tube(cv, segment(headX + 20, rail, footX - 20, rail), iron, 3);
    shade(cv, roundRect({headX, sideRail, footX - headX, 6}, 1.5), iron, {.bevel = 1, .gloss = .3});
  });
  // The mattress the whole length of the frame, from the head's post to the foot's: its top seen from above and
  // running back to the wall between the far posts, its side in ticking, piped along both edges; the shade it
  // throws on the boarding behind it.
  const double mx0 = headX + 4, mx1 = footX - 3;
  softShape(cv, roundRect({mx0 + 8, mattress - depth + 4, mx1 - mx0, hem - mattress + depth}, 4), kPlum.alpha(.28), 7);
  shade(cv, polygon({{headX + 22, mattress - depth}, {footX - 22, mattress - depth}, {mx1, mattress}, {mx0, mattress}}),
        Color::hex(0xf6f1e6), {.bevel = .6});
  const Rect side{mx0, mattress, mx1 - mx0, edge - mattress};
  shade(cv, roundRect(side, 3), Color::hex(0xe6dccb), {.bevel = 1}, [&] {
    for (double x = side.x + 4; x < side.right(); x += 6) cv.fill(roundRect({x, side.y, 1.6, side.h}), t.motif.alpha(.3));
  });
  for (double y : {side.y + 1, side.bottom() - 1}) tube(cv, segment(side.x + 2, y, side.right() - 2, y), Color::hex(0xd8ccb8), 1.2);
  // A second pillow behind, against the head rail, in the shade of the first.
  castShadow(cv, 1, 2, 3, .3, [&] {
    shade(cv, svgPath(pt(mx0 + 4, mattress - depth, "M") + pt(mx0 + 2, mattress - depth - 20, " C") +
                      pt(mx0 + 24, mattress - depth - 26) + pt(mx0 + 50, mattress - depth - 20) +
                      pt(mx0 + 58, mattress - depth - 12, " Q") + pt(mx0 + 40, mattress - depth) + " Z"),
          Color::hex(0xe4ddd0), {.bevel = 1.2});
  });
  // The pillow, plump, against the head.
  castShadow(cv, 1, 2, 3, .35, [&] {
    const Shape pillow = svgPath(pt(mx0 + 3, mattress - 3, "M") + pt(mx0 - 2, mattress - 24, " C") +
                                 pt(mx0 + 16, mattress - depth - 22) + pt(mx0 + 36, mattress - depth - 17) +
                                 pt(mx0 + 58, mattress - depth - 14, " C") + pt(mx0 + 66, mattress - 10) +
                                 pt(mx0 + 60, mattress - 2) + pt(mx0 + 30, mattress + 1, " Q") + pt(mx0 + 3, mattress - 3) + " Z");
    shade(cv, pillow, Color::hex(0xfaf6ee), {.bevel = 1.4});
    cv.clip(pillow, [&] {
      // The dent where the head lay, and the lit crown of the pillow.
      softShape(cv, ellipse(mx0 + 34, mattress - depth + 2, 16, 5), kPlum.alpha(.16), 3);
      softShape(cv, ellipse(mx0 + 22, mattress - depth - 12, 14, 4), kCream.alpha(.6), 3);
      // Its fill gathers into the corners, and it is shaded where it rounds down onto the sheet.
      softShape(cv, ellipse(mx0 + 40, mattress - 2, 28, 5), kPlum.alpha(.22), 3);
      cv.stroke(svgPath(pt(mx0 + 6, mattress - 6, "M") + pt(mx0 + 30, mattress - 2, " Q") + pt(mx0 + 58, mattress - 5)),
                Color::hex(0xd8d0c4), .8);
    });
  });
  // The quilt: laid over the top from below the pillow to the foot, falling over the side in folds to a soft hem.
  const double bx1 = footX - 17;  // the bedding tucks in behind the foot of the bedstead
  const double qx0 = mx0 + 48, qx1 = bx1 + 2;
  std::string hemPath;
  for (double x = qx1; x > qx0; x -= 18)
    hemPath += " Q" + std::to_string(x - 9) + " " + std::to_string(hem + 4) + " " + std::to_string(std::max(qx0, x - 18)) +
               " " + std::to_string(hem);
  const double qTop = mattress - depth - 2;
  const Shape quilt = svgPath("M" + std::to_string(qx0 + 10) + " " + std::to_string(qTop) + " L" +
                              std::to_string(qx1 - 6) + " " + std::to_string(qTop + 1) + " Q" +
                              std::to_string(qx1 + 3) + " " + std::to_string(mattress) + " " + std::to_string(qx1) + " " +
                              std::to_string(hem) + hemPath + " Q" + std::to_string(qx0 - 4) + " " +
                              std::to_string(mattress + 2) + " " + std::to_string(qx0 + 10) + " " +
                              std::to_string(qTop) + " Z");
  castShadow(cv, 1, 3, 4, .4, [&] {
    shade(cv, quilt, kBlanket, {.bevel = 1.8});
  });
  cv.clip(quilt, [&] {
    // Its turned-down top, a band of stitched squares, and the folds where it falls over the edge.
    cv.fill(roundRect({qx0, qTop - 1, 14, hem - qTop + 3}), kPlum.alpha(.08));
    // Its top lies in the lamp's light; where it rounds over the mattress's edge it turns into shade.
    cv.fill(roundRect({qx0 - 4, qTop - 2, qx1 - qx0 + 8, mattress - qTop + 2}),
            Paint::vertical({0, qTop - 2, 1, mattress - qTop + 2}, {{0, kCream.alpha(.12)}, {1, kCream.alpha(.45)}}));
    cv.fill(roundRect({qx0 - 4, mattress + 1, qx1 - qx0 + 8, hem - mattress + 4}),
            Paint::vertical({0, mattress + 1, 1, hem - mattress + 4}, {{0, kPlum.alpha(.26)}, {1, kPlum.alpha(.08)}}));
    // Each fold starts where the quilt turns over the edge and swings a little as it falls to a dip of the hem.
    Rng rng(2121);
    for (double x = qx0 + 18; x < qx1 - 6; x += 18) {
      const double bend = rng.uniform(-3, 3), from = mattress + rng.uniform(1, 5);
      auto fold = [&](double dx) {
        return svgPath("M" + std::to_string(x + dx + 2) + " " + std::to_string(from) + " Q" +
                       std::to_string(x + dx + bend) + " " + std::to_string((from + hem) / 2) + " " +
                       std::to_string(x + dx - 1) + " " + std::to_string(hem + 4));
      };
      // Feathered, so each fold rounds into the next.
      for (const auto& [w, a] : {std::pair{8.0, .05}, {5.0, .07}, {2.4, .1}}) cv.stroke(fold(0), kPlum.alpha(a), w);
      for (const auto& [w, a] : {std::pair{4.0, .12}, {1.6, .18}}) cv.stroke(fold(4.2), kCream.alpha(a), w);
    }
    // Where it rounds over the mattress's edge: lit along the turn, the shade coming on below it.
    cv.fill(roundRect({qx0 - 4, mattress - 3, qx1 - qx0 + 8, 6}),
            Paint::vertical({0, mattress - 3, 1, 6}, {{0, kCream.alpha(0)}, {.45, kCream.alpha(.3)}, {1, kCream.alpha(0)}}));
    // A blanket stitch along its hem.
    for (double x = qx0 + 4; x < qx1 - 2; x += 4)
      cv.stroke(segment(x, hem - 3.5, x, hem - .5), darken(kBlanket, .3).alpha(.6), .6);
  });
  // The coral throw folded over the foot: its top lit, the fall over the edge in shade, one deep fold in it.
  const double tx0 = bx1 - r.w * .24;
  const Shape throwCloth = svgPath("M" + std::to_string(tx0 + 4) + " " + std::to_string(qTop - 1) + " L" + std::to_string(bx1 - 4) + " " +
                       std::to_string(qTop) + " Q" + std::to_string(bx1 + 5) + " " + std::to_string(mattress) +
                       " " + std::to_string(bx1 + 2) + " " + std::to_string(hem + 6) + " Q" +
                       std::to_string((tx0 + bx1) / 2) + " " + std::to_string(hem + 10) + " " + std::to_string(tx0 + 3) +
                       " " + std::to_string(hem + 5) + " Q" + std::to_string(tx0 - 3) + " " +
                       std::to_string(mattress + 2) + " " + std::to_string(tx0 + 4) + " " + std::to_string(qTop - 1) +
                       " Z");
  castShadow(cv, 1, 2, 3, .35, [&] { fabric(cv, throwCloth, t.cloth, 1.4); });
  cv.clip(throwCloth, [&] {
    cv.fill(roundRect({tx0 - 4, qTop - 2, bx1 - tx0 + 10, mattress - qTop + 2}), kCream.alpha(.16));
    cv.fill(roundRect({tx0 - 4, mattress + 2, bx1 - tx0 + 10, hem - mattress + 10}),
            Paint::vertical({0, mattress + 2, 1, hem - mattress + 10}, {{0, kPlum.alpha(.26)}, {1, kPlum.alpha(.1)}}));
    const Shape fold = svgPath(pt(tx0 + (bx1 - tx0) * .45, mattress + 3, "M") + pt(tx0 + (bx1 - tx0) * .52, mattress + 14, " Q") +
                               pt(tx0 + (bx1 - tx0) * .42, hem + 8));
    cv.stroke(fold, kPlum.alpha(.24), 3.2);
    cv.at(2.4, 0, 0, 1, [&] { cv.stroke(fold, kCream.alpha(.22), 1.2); });
  });
  cv.stroke(segment(tx0 + 2, mattress + 3, bx1 + 2, mattress + 4), darken(t.cloth, .3).alpha(.6), 1.2);
  // The foot of the bedstead stands in front of the mattress's end and the throw tucked behind it, and the head's
  // near post in front of the pillow.
  castShadow(cv, 2, 3, 4, .35, [&] {
    // The foot end: a panel of painted boards framed between its posts, running back to the far post, so the end
    // stands as a plane across the bed's foot, in shade on the side turned from the lamp.
    const double ftop = r.y + r.h * .3, fx0 = footX - 20;
    const Shape foot = polygon({{fx0, ftop + 4}, {footX, ftop + 7}, {footX, edge + 6}, {fx0, edge - 2}});
    shade(cv, foot, darken(iron, .1), {.bevel = .8});
    cv.clip(foot, [&] {
      for (double k : {.2, .4, .6, .8}) {
        const double x = fx0 + 20 * k;
        cv.stroke(segment(x, ftop + 4 + 3 * k, x, edge - 2 + 8 * k), darken(iron, .35).alpha(.6), .8);
        cv.stroke(segment(x + .9, ftop + 4 + 3 * k, x + .9, edge - 2 + 8 * k), kCream.alpha(.4), .5);
      }
      cv.fill(foot, Paint::linear({fx0, 0}, {footX, 0}, {{0, kPlum.alpha(.22)}, {1, kCream.alpha(.1)}}));
    });
    tube(cv, segment(fx0, edge - 2, footX, edge + 6), iron, 2.4);
    end(fx0, footX, ftop, fx0);
    tube(cv, segment(headX, mattress - depth - 30, headX, sideRail + 6), iron, 3.8);
  });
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
      shade(cv, svgPath("M" + pt(x - s * 4, y) + " L" + pt(x + s * 20, y) + " Q" + pt(x + s * 16, y + 30) + " " +
                        pt(x + s * 12, y + 56) + " L" + pt(x - s * 4, y + 46) + " Z"),
            darken(c, .08), {.bevel = 1.6});
    }
    shade(cv, festoon, c, {.bevel = 2});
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

// A straw sun hat hung flat on a peg by its crown: the wide brim a disc of plaited straw, lit on its upper left,
// its rim curling away on the far side so the shaded underside shows; the crown domed in its middle with a coral
// band and a bow, the ribbon's tails trailing; its shadow on the paper.
void sunHat(Canvas& cv) {
  const Color straw = Color::hex(0xecd49a);
  const Point c{38, 60};
  softShape(cv, ellipse(c.x + 4, c.y + 5, 27, 27), kPlum.alpha(.5), 5);
  // The brim's underside where it curls away from the wall on the far side.
  shade(cv, ellipse(c.x + 1.5, c.y + 2, 26, 26), darken(straw, .38), {.bevel = .6});
  shade(cv, ellipse(c.x, c.y, 26, 26), straw, {.bevel = 1.4}, [&] {
    for (double k : {.56, .68, .8, .92}) cv.stroke(ellipse(c.x, c.y, 26 * k, 26 * k), darken(straw, .2).alpha(.55), .6);
    cv.fill(ellipse(c.x, c.y, 26, 26), Paint::linear({c.x - 24, c.y - 24}, {c.x + 24, c.y + 24},
                                                     {{0, kCream.alpha(.3)}, {.5, kCream.alpha(0)}, {1, kPlum.alpha(.35)}}));
  });
  // The crown standing out of the brim, its band and bow.
  softShape(cv, ellipse(c.x + 3, c.y + 3, 14, 14), kPlum.alpha(.45), 3);
  shade(cv, ellipse(c.x, c.y, 14, 14), t.cloth, {.bevel = .8});
  shade(cv, ellipse(c.x - .5, c.y - .5, 11, 11), lighten(straw, .04), {.bevel = 1.6, .gloss = .2}, [&] {
    for (double k : {.4, .7}) cv.stroke(ellipse(c.x, c.y, 11 * k, 11 * k), darken(straw, .16).alpha(.5), .5);
  });
  fabric(cv, svgPath("M46 70 Q52 84 47 100 L51 100 Q57 84 49 69 Z"), darken(t.cloth, .08), .6);
  fabric(cv, svgPath("M43 71 Q45 86 39 96 L42 97 Q49 86 46 70 Z"), t.cloth, .6);
  shade(cv, ellipse(47, 70, 4, 3.2), lighten(t.cloth, .08), {.bevel = .6});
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

// A little vase of dried sea lavender in a deep blue glaze, standing on a driftwood bracket on the paper: its round
// side falls into shade away from the window, its lip catches the light, and it throws its shadow on the board.
void lavenderVase(Canvas& cv) {
  const Color glaze = Color::hex(0x34507e);
  const Shape pot = svgPath("M27 58 L41 58 Q40 62 42 66 Q46 74 42 82 Q38 86 34 86 Q30 86 26 82 Q22 74 26 66 Q28 62 27 58 Z");
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect({17, 86, 34, 4}, 1), {17, 86, 34, 4}, kDriftwood, Grain::Across, .6);
    wood(cv, polygon({{22, 90}, {27, 90}, {24, 100}}), {22, 90, 5, 10}, darken(kDriftwood, .15), Grain::Along, .4);
    wood(cv, polygon({{41, 90}, {46, 90}, {44, 100}}), {41, 90, 5, 10}, darken(kDriftwood, .15), Grain::Along, .4);
  });
  cv.stroke(segment(18, 86.6, 50, 86.6), lighten(kDriftwood, .35).alpha(.7), .6);
  castShadow(cv, 2, 3, 3, .4, [&] {
    for (int k = 0; k < 5; k++) {
      const double a = (-30 + k * 15) * M_PI / 180, x = 34 + std::sin(a) * 26, y = 60 - std::cos(a) * 26;
      tube(cv, segment(34, 62, x, y), Color::hex(0x7a8a5a), .9);
      for (int d = 0; d < 4; d++) cv.fill(ellipse(x + (d - 1.5) * 1.6, y + d * 1.2, 1.6), Color::hex(0x9a86b8));
    }
    shade(cv, pot, glaze, {.bevel = 1, .gloss = .6});
  });
  contactShadow(cv, 34, 86, 9, 1.4);
  cv.clip(pot, [&] {
    cv.fill(roundRect({20, 56, 28, 32}), Paint::linear({22, 0}, {46, 0}, {{0, kHighlight.alpha(.25)}, {.3, kHighlight.alpha(0)},
                                                                         {.65, kPlum.alpha(.15)}, {1, kPlum.alpha(.55)}}));
    cv.fill(roundRect({28, 66, 2.4, 12}, 1.2), kHighlight.alpha(.55));
    cv.fill(roundRect({20, 72, 28, 3}), Color::hex(0xf0e6d6, .7));  // a cream band round its belly
  });
  cv.fill(ellipse(34, 58, 7, 1.6), darken(glaze, .5));
  cv.stroke(ellipse(34, 58, 7, 1.6), lighten(glaze, .45), .7);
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

// A tall stoneware crock by the door holding a furled striped parasol and a walking stick.
void parasolCrock(Canvas& cv, Rect r) {
  const double top = r.bottom() - r.h * .38;
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .9, 18, 56, .3);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 3);
  castShadow(cv, 3, 4, 5, .4, [&] {
    // The walking stick, its crook over the rim.
    tube(cv, svgPath(pt(r.centerX() + 6, top + 2, "M") + pt(r.centerX() + 12, r.y + 40, " L") +
                     pt(r.centerX() + 14, r.y + 28, " Q") + pt(r.centerX() + 22, r.y + 30) ),
         darken(kDriftwood, .35), 2.6);
    // The parasol, furled, its ferrule down in the crock: gores of coral and cream swelling under the crook.
    const double px = r.centerX() - 1, crown = r.y + 14;
    tube(cv, svgPath(pt(px, crown, "M") + pt(px, r.y + 4, " L") + pt(px + 1, r.y - 3, " Q") + pt(px + 7, r.y - 2) +
                     pt(px + 8, r.y + 4, " L")),
         darken(kDriftwood, .2), 2.4);
    const Shape furl = svgPath(pt(px - 1.5, crown, "M") + pt(px + 1.5, crown, " L") + pt(px + 7, crown + 16, " Q") +
                               pt(px + 2, top + 2) + pt(px - 2, top + 2, " L") + pt(px - 7, crown + 16, " Q") +
                               pt(px - 1.5, crown) + " Z");
    fabric(cv, furl, Color::hex(0xf2e8d6), 1.2);
    cv.clip(furl, [&] {
      for (double k : {-.55, .2})
        cv.fill(polygon({{px + k * 2, crown}, {px + k * 2 + 1.2, crown}, {px + k * 10 + 3.4, crown + 16},
                         {px + k * 2 + 1.6, top + 2}, {px + k * 2 - .4, top + 2}, {px + k * 10 - 1, crown + 16}}),
                t.cloth.alpha(.9));
    });
    tube(cv, segment(px - 3.5, crown + 30, px + 3.5, crown + 30), t.accent, 1.6);
    // The crock: grey-brown salt glaze, a rolled rim, a blue band.
    const Shape crock = svgPath(pt(r.x + 2, top, "M") + pt(r.right() - 2, top, " L") + pt(r.right() + 2, top + r.h * .2, " Q") +
                                pt(r.right() - 3, r.bottom()) + pt(r.x + 3, r.bottom(), " L") +
                                pt(r.x - 2, top + r.h * .2, " Q") + pt(r.x + 2, top) + " Z");
    shade(cv, crock, Color::hex(0xb0a088), {.bevel = 1.6, .gloss = .35});
    cv.clip(crock, [&] { cv.fill(roundRect({r.x - 4, top + r.h * .1, r.w + 8, 3}), t.accent.alpha(.7)); });
    shade(cv, ellipse(r.centerX(), top, r.w / 2, 3), Color::hex(0xc4b49a), {.bevel = .8});
    cv.fill(ellipse(r.centerX(), top, r.w / 2 - 3, 1.8), kPlum.alpha(.55));
  });
}

// A short driftwood shelf on two iron brackets, a ship in a bottle lying on it and a small brown jug.
void bottleShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 4, 4, .45, [&] {
    for (double x : {r.x + 10, r.right() - 10})
      tube(cv, svgPath(pt(x, r.bottom() - 2, "M") + pt(x, r.bottom() + 14, " L") + pt(x - 8, r.bottom() - 2, " L")),
           Color::hex(0x4a4048), 1.6);
    wood(cv, roundRect({r.x, r.bottom() - 5, r.w, 5}, 1.5), r, kDriftwood, Grain::Across, 1);
  });
  // The bottle on its side on two little chocks, the hull and white sails inside it.
  const double by = r.bottom() - 5, bx0 = r.x + 6, bx1 = r.x + r.w * .66;
  castShadow(cv, 1, 2, 2, .35, [&] {
    for (double x : {bx0 + 8, bx1 - 12}) shade(cv, roundRect({x - 3, by - 3, 6, 3}, 1), darken(kDriftwood, .2), {.bevel = .4});
    const Shape neck = roundRect({bx1 - 18, by - 13, 18, 6}, 2.4);
    const Shape bottle = roundRect({bx0, by - 18, bx1 - bx0 - 14, 14}, 6);
    cv.fill(neck, Color::hex(0x2e5a52, .5));
    glass(cv, neck, Color::hex(0x8ab8a8));
    cv.stroke(neck, Color::hex(0x2e5a52, .7), .8);
    cv.fill(bottle, Color::hex(0x2e5a52, .5));
    glass(cv, bottle, Color::hex(0x8ab8a8), [&] {
      const double hx = (bx0 + bx1 - 12) / 2;
      cv.fill(polygon({{hx - 10, by - 8}, {hx + 10, by - 8}, {hx + 7, by - 5.5}, {hx - 7, by - 5.5}}), Color::hex(0x6a3a28));
      cv.fill(polygon({{hx - 1, by - 8.5}, {hx - 1, by - 15}, {hx - 7, by - 8.5}}), Color::hex(0xf6eede));
      cv.fill(polygon({{hx + 1, by - 8.5}, {hx + 1, by - 14}, {hx + 6, by - 8.5}}), Color::hex(0xf6eede));
    });
    cv.stroke(bottle, Color::hex(0x2e5a52, .7), .8);
    cv.fill(roundRect({bx0 + 6, by - 15, bx1 - bx0 - 22, 1.4}, .7), kCream.alpha(.6));
    shade(cv, roundRect({bx1, by - 12.5, 3, 5}, 1), Color::hex(0xb08a5e), {.bevel = .4});
  });
  // The jug.
  const double jx = r.right() - 14;
  contactShadow(cv, jx, by, 7, 1.4);
  castShadow(cv, 1, 2, 2, .35, [&] {
    tube(cv, svgPath(pt(jx + 5, by - 13, "M") + pt(jx + 11, by - 12, " Q") + pt(jx + 5, by - 5)), Color::hex(0x8a5a3a), 1.6);
    shade(cv, svgPath(pt(jx - 6, by, "M") + pt(jx - 8, by - 8, " Q") + pt(jx - 4, by - 15) + pt(jx - 4, by - 17, " L") +
                      pt(jx + 4, by - 17, " L") + pt(jx + 4, by - 15, " L") + pt(jx + 8, by - 8, " Q") + pt(jx + 6, by) + " Z"),
          Color::hex(0x9a6a44), {.bevel = .8, .gloss = .45});
  });
}

// A bucket and spade left by the washstand: a painted tin pail on its side rim, sand in it, the spade leant on it.
void bucketAndSpade(Canvas& cv, Rect r) {
  floorShadow(cv, r.centerX(), r.bottom(), r.w * 1.1, 16, 300, .3);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3);
  castShadow(cv, 2, 3, 4, .4, [&] {
    // The spade behind the pail, leant to the right.
    tube(cv, segment(r.x + r.w * .25, r.y, r.x + r.w * .55, r.bottom() - 10), Color::hex(0xc8a878), 2.6);
    tube(cv, segment(r.x + r.w * .18, r.y, r.x + r.w * .32, r.y), Color::hex(0xc8a878), 2.4);
    const Shape pail = svgPath(pt(r.x, r.y + r.h * .38, "M") + pt(r.right(), r.y + r.h * .38, " L") +
                               pt(r.right() - r.w * .14, r.bottom(), " L") + pt(r.x + r.w * .14, r.bottom(), " L") + " Z");
    metal(cv, pail, Color::hex(0xd88a6a), 1.4);
    cv.clip(pail, [&] {
      cv.fill(roundRect({r.x, r.y + r.h * .56, r.w, r.h * .12}), Color::hex(0xf2e4c6, .75));
      // Round tin: lit down its left, turning into shade on its right.
      cv.fill(roundRect(r), Paint::linear({r.x, 0}, {r.right(), 0}, {{0, kCream.alpha(.18)}, {.35, kCream.alpha(0)},
                                                                     {1, kPlum.alpha(.32)}}));
    });
    // The rolled rim seen from above, the pail's inner side in shade under its far edge, the sand heaped inside.
    const Point m{r.centerX(), r.y + r.h * .38};
    shade(cv, ellipse(m.x, m.y, r.w / 2, 5.4), Color::hex(0xe09a7a), {.bevel = .8});
    const Shape mouth = ellipse(m.x, m.y, r.w / 2 - 2.2, 3.8);
    cv.fill(mouth, darken(Color::hex(0xd88a6a), .42));
    cv.clip(mouth, [&] { shade(cv, ellipse(m.x + 1, m.y + 3.6, r.w / 2 - 5, 2.8), Color::hex(0xd8c096), {.bevel = .5}); });
    cv.stroke(svgPath(pt(r.x + 1.5, m.y + .5, "M") + pt(m.x, m.y + 6.6, " Q") + pt(r.right() - 1.5, m.y + .5)),
              lighten(Color::hex(0xe09a7a), .3).alpha(.8), 1);
    tube(cv, svgPath(pt(r.x + 1, r.y + r.h * .38, "M") + pt(r.centerX(), r.y + r.h * .05, " Q") + pt(r.right() - 1, r.y + r.h * .38)),
         Color::hex(0x9a9290), 1.2);
  });
}

// An oar hung across the wall on two turned pegs: a grip worn dark at its end, a leather collar round the loom, and
// a blade that swells out of the neck in a long curve to a rounded tip, its grain running along it and a spine down
// its middle, painted at the tip. Drawn along its own length from `from`.
void hungOar(Canvas& cv, Point from, Point to) {
  const double len = std::hypot(to.x - from.x, to.y - from.y);
  const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI;
  const Color ash = Color::hex(0xcaa676);
  const double neck = len * .56;
  const Shape blade = svgPath(pt(neck, -1.6, "M") + pt(neck + 12, -2, " C") + pt(len - 22, -7.5) + pt(len - 6, -7.5) +
                              pt(len + 1, -7.5, " Q") + pt(len + 1, 0) + pt(len + 1, 7.5, " Q") + pt(len - 6, 7.5) +
                              pt(len - 22, 7.5, " C") + pt(neck + 12, 2) + pt(neck, 1.6) + " Z");
  // The pegs it rests on, under the loom, each with its shadow on the paper.
  for (double k : {.16, .52}) {
    const double x = from.x + (to.x - from.x) * k, y = from.y + (to.y - from.y) * k + 1.5;
    softShape(cv, ellipse(x + 1.5, y + 4, 3.4, 2.4), kPlum.alpha(.4), 2);
    shade(cv, roundRect({x - 2.4, y - 1, 4.8, 6}, 1.8), darken(kDriftwood, .2), {.bevel = .6, .gloss = .2});
  }
  cv.at(from.x, from.y, degrees, 1, [&] {
    castShadow(cv, 3, 5, 4, .45, [&] {
      // The loom, thickest at the collar, and the grip.
      shade(cv, polygon({{8, -2}, {neck * .5, -2.6}, {neck + 1, -1.8}, {neck + 1, 1.8}, {neck * .5, 2.6}, {8, 2}}), ash,
            {.bevel = .8, .gloss = .2});
      shade(cv, roundRect({-2, -2.2, 12, 4.4}, 2.2), darken(ash, .35), {.bevel = .6, .gloss = .3});
      wood(cv, blade, {neck, -8, len - neck + 2, 16}, ash, Grain::Along, 1);
    });
    cv.clip(blade, [&] {
      // The blade's spine catching the light and its two faces falling away from it; grain along it; the painted tip.
      cv.fill(roundRect({neck, -8, len - neck + 2, 16}), Paint::vertical({neck, -8, 1, 16},
                                                                         {{0, kCream.alpha(.18)}, {.45, kCream.alpha(0)},
                                                                          {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
      for (double y : {-4.5, -2.0, 2.5, 5.0})
        cv.stroke(svgPath(pt(neck + 8, y * .3, "M") + pt(len - 20, y, " Q") + pt(len + 2, y)), darken(ash, .25).alpha(.4), .4);
      cv.fill(roundRect({len - 14, -9, 16, 18}), t.timber.alpha(.9));
      cv.stroke(segment(len - 14, -9, len - 14, 9), lighten(t.timber, .3).alpha(.6), .6);
    });
    cv.stroke(svgPath(pt(neck + 4, 0, "M") + pt(len - 16, 0, " L")), lighten(ash, .3).alpha(.7), .7);
    cv.stroke(segment(10, -1.6, neck, -1.2), kHighlight.alpha(.4), .6);
    // The leather collar and its button.
    shade(cv, roundRect({neck * .42, -3.2, 9, 6.4}, 1.2), Color::hex(0x7a4a2a), {.bevel = .5});
    shade(cv, roundRect({neck * .42 + 8, -3.8, 2.2, 7.6}, .8), darken(Color::hex(0x7a4a2a), .2), {.bevel = .4});
  });
}

// A cushioned window seat in the white of the window's reveal: a boxed seat with two fielded panels along its front,
// a plump cushion on it, its top seen from above, piped along its edges and buttoned.
void windowSeat(Canvas& cv, Rect r) {
  const Color frame = Color::hex(0xf2ead8), cushion = Color::hex(0x3e5e8a);
  floorShadow(cv, r.centerX(), r.bottom(), r.w, 14, 240, .25);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .52, 3);
  const Rect box{r.x + 2, r.y + 10, r.w - 4, r.h - 10};
  castShadow(cv, 3, 4, 5, .4, [&] {
    shade(cv, roundRect(box, 1.5), frame, {.bevel = 1});
    shade(cv, roundRect({r.x, r.y + 9, r.w, 4}, 1.5), lighten(frame, .06), {.bevel = .8});
    shade(cv, roundRect({box.x - 1, box.bottom() - 3, box.w + 2, 3}, 1), darken(frame, .12), {.bevel = .5});
  });
  for (int k = 0; k < 2; ++k) {
    const Rect panel{box.x + 8 + k * (box.w / 2), box.y + 5, box.w / 2 - 16, box.h - 10};
    shade(cv, roundRect(panel, 1.5), darken(frame, .05), {.bevel = -.8});
    innerShadow(cv, roundRect(panel, 1.5), 1.2, 2, .45);
  }
  // The cushion: its top plane, then its plump front edge, piped along both.
  const Shape top = polygon({{r.x + 8, r.y - 5}, {r.right() - 8, r.y - 5}, {r.right() - 2, r.y + 2}, {r.x + 2, r.y + 2}});
  castShadow(cv, 1.5, 2.5, 3, .4, [&] {
    shade(cv, roundRect({r.x + 1, r.y + 1, r.w - 2, 10}, 4), cushion, {.bevel = 1.4});
    shade(cv, top, lighten(cushion, .12), {.bevel = .6});
  });
  tube(cv, segment(r.x + 3, r.y + 2, r.right() - 3, r.y + 2), lighten(cushion, .22), 1.1);
  tube(cv, segment(r.x + 4, r.y + 10.5, r.right() - 4, r.y + 10.5), darken(cushion, .2), 1);
  for (double k = .12; k < .95; k += .19) {
    const double x = r.x + r.w * k;
    cv.fill(ellipse(x, r.y - 1.5, 2.6, 1), darken(cushion, .28).alpha(.6));
    shade(cv, ellipse(x, r.y - 1.8, 1.2, .8), lighten(cushion, .1), {.bevel = .4});
  }
  // A folded knitted throw and a book left open, face down, on the cushion.
  // The sunset along the cushion's top, strongest under the window's middle.
  cv.fill(roundRect({r.x + 4, r.y + .5, r.w - 8, 3.5}, 1.5),
          Paint::linear({r.x, 0}, {r.right(), 0}, {{0, Color::hex(0xff9a78, .15)}, {.5, Color::hex(0xffb088, .6)},
                                                   {1, Color::hex(0xff9a78, .15)}}));
  // A folded knitted throw on the cushion.
  castShadow(cv, 1, 2, 2, .35, [&] {
    shade(cv, roundRect({r.x + 10, r.y - 6, r.w * .26, 8}, 3), Color::hex(0xe6dccb), {.bevel = 1.2});
  });
  cv.fill(roundRect({r.x + 10, r.y - 6, r.w * .26, 2.5}, 1.2), Color::hex(0xffb090, .45));
  for (double x = r.x + 14; x < r.x + 8 + r.w * .26; x += 6)
    cv.stroke(segment(x, r.y - 5, x, r.y + 1.5), darken(Color::hex(0xe6dccb), .2).alpha(.5), .8);  // its cables
}

// A stoneware jar of dried dune grass standing on the boards.
void duneGrass(Canvas& cv, Rect r) {
  const double top = r.bottom() - r.h * .34;
  floorShadow(cv, r.centerX(), r.bottom(), r.w, 16, 240, .3);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 3);
  castShadow(cv, 3, 4, 5, .4, [&] {
    Rng rng(2151);
    for (int k = 0; k < 18; k++) {
      const double a = rng.uniform(-.55, .55), len = r.h * rng.uniform(.5, .68);
      const Point tip{r.centerX() + std::sin(a) * len, top - std::cos(a) * len + 8};
      tube(cv, svgPath(pt(r.centerX() + a * 6, top + 4, "M") + pt(r.centerX() + std::sin(a) * len * .4, top - len * .5, " Q") + pt(tip.x, tip.y)),
           Color::hex(0xc8b47e), 1);
      if (k % 3 == 0) cv.fill(ellipse(tip.x, tip.y, 1.8, 5), Color::hex(0xe0cc96));
    }
    const Shape jar = svgPath(pt(r.x + r.w * .22, top, "M") + pt(r.right() - r.w * .22, top, " L") +
                              pt(r.right() + 2, top + r.h * .16, " Q") + pt(r.right() - r.w * .1, r.bottom()) +
                              pt(r.x + r.w * .1, r.bottom(), " L") + pt(r.x - 2, top + r.h * .16, " Q") +
                              pt(r.x + r.w * .22, top) + " Z");
    shade(cv, jar, Color::hex(0xd8ccb4), {.bevel = 1.6, .gloss = .4});
    cv.clip(jar, [&] { cv.fill(roundRect({r.x - 4, top + r.h * .05, r.w + 8, 2.4}), Color::hex(0x8a6a4a, .6)); });
    shade(cv, ellipse(r.centerX(), top, r.w * .28, 2.4), Color::hex(0xe4d8c2), {.bevel = .6});
  });
}

// A little wall shelf over the bed's foot: a candlestick, unlit, and a pair of paperbacks leant together.
void bedsideShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 4, 4, .45, [&] {
    tube(cv, segment(r.x + 6, r.bottom(), r.centerX(), r.y - 30), kRopeCord, 1.2);
    tube(cv, segment(r.right() - 6, r.bottom(), r.centerX(), r.y - 30), kRopeCord, 1.2);
    wood(cv, roundRect({r.x, r.bottom() - 5, r.w, 5}, 1.5), r, kDriftwood, Grain::Across, 1);
  });
  stud(cv, r.centerX(), r.y - 30, 2.4, darken(kBrass, .1));
  const double y = r.bottom() - 5;
  castShadow(cv, 1, 2, 2, .35, [&] {
    shade(cv, polygon({{r.x + 8, y}, {r.x + 12, y - 26}, {r.x + 20, y - 26}, {r.x + 17, y}}), Color::hex(0x4a6a8a), {.bevel = .6});
    shade(cv, polygon({{r.x + 17, y}, {r.x + 24, y - 22}, {r.x + 31, y - 20}, {r.x + 25, y}}), Color::hex(0xc8a070), {.bevel = .6});
    const double cx = r.right() - 16;
    shade(cv, ellipse(cx, y - 1, 7, 2.2), kBrass, {.bevel = .6, .gloss = .5});
    tube(cv, segment(cx, y - 2, cx, y - 8), kBrass, 2.4);
    shade(cv, roundRect({cx - 2, y - 24, 4, 16}, 1), Color::hex(0xf4ecd8), {.bevel = .6});
  });
}

// The near side of a chest standing against the back wall and the top board over it, seen from the room's eye,
// drawn behind the chest's own front so that it stands as a box. `design` and `box` fit the chest's close-up
// picture to the wall, `body` is its carcass in that picture: the board overhangs the carcass and covers its sides,
// its end and its top plane in driftwood, the carcass side in shade below the board.
void chestBody(Canvas& cv, Rect design, Rect box, Rect body, Color c) {
  const Rect f = fitted(design, box);
  const double s = f.w / design.w;
  auto onWallRect = [&](Rect d) { return Rect{f.x + (d.x - design.x) * s, f.y + (d.y - design.y) * s, d.w * s, d.h * s}; };
  const Rect front = onWallRect(body), board = onWallRect(chestTopBoard(body));
  const Point eye{240, 150};
  const double k = .09;
  auto back = [&](double x, double y) { return Point{x + (eye.x - x) * k, y + (eye.y - y) * k}; };
  floorShadow(cv, front.centerX(), front.bottom(), front.w * .95, 20, eye.x, .34);
  const bool leftOfEye = front.centerX() < eye.x;
  const double sx = leftOfEye ? front.right() : front.x;
  wood(cv, polygon({{sx, board.bottom()}, back(sx, board.bottom()), back(sx, front.bottom()), {sx, front.bottom()}}),
       front, darken(c, .3), Grain::Along, .6);
  const double bx = leftOfEye ? board.right() : board.x;
  wood(cv, polygon({{bx, board.y}, back(bx, board.y), back(bx, board.bottom()), {bx, board.bottom()}}), board,
       darken(kDriftwood, .28), Grain::Across, .6);
  // The top plane, seen deeper than the sides since the eye looks down on it.
  auto above = [&](double x, double y) { return Point{x + (eye.x - x) * k * 1.6, y - (y - eye.y) * k * 2.6}; };
  const Point l = above(board.x, board.y), rr = above(board.right(), board.y);
  const Shape top = polygon({{board.x, board.y}, l, rr, {board.right(), board.y}});
  wood(cv, top, board, lighten(kDriftwood, .2), Grain::Across, .6);
  cv.clip(top, [&] { cv.fill(top, Paint::vertical({0, l.y, 1, board.y - l.y}, {{0, kPlum.alpha(.2)}, {1, kCream.alpha(.1)}})); });
  contactShadow(cv, front.centerX(), front.bottom() + 1, front.w * .55, 3.5);
}

// A rag rug lying flat on the boards: its shadow a thin soft band along its edges, darkest along the near one where
// the rug's own thickness shows.
void flatRug(Canvas& cv, double x1, double x2, double d1, double d2, const std::vector<Color>& rags) {
  const FloorPlane& f = kShellFloor;
  const Point a = f.at(x1, d1), b = f.at(x2, d1), c = f.at(x2, d2), d = f.at(x1, d2);
  softShape(cv, polygon({{a.x - 1, a.y + 1}, {b.x + 2, b.y + 1}, {c.x + 3, c.y + 3.5}, {d.x - 1, d.y + 3.5}}), kPlum.alpha(.45), 3);
  ragRug(cv, x1, x2, d1, d2, rags);
  cv.stroke(segment(d.x + 1, d.y + 1.2, c.x - 1, c.y + 1.2), kPlum.alpha(.35), 1.4);
}

// A flat oval rug braided of rags in rings, seen in perspective on the boards, centred on c.
void braidedRug(Canvas& cv, Point c, double rx, double ry) {
  const Color rings[] = {Color::hex(0x5a6a88), Color::hex(0x7a86a0), Color::hex(0xa89a88), Color::hex(0x8a7a80),
                         Color::hex(0x6a7890)};
  softShape(cv, ellipse(c.x + 2, c.y + 2, rx + 1, ry + 1), kPlum.alpha(.35), 3);
  for (int i = 0; i < 13; ++i) {
    const double k = 1 - i / 14.0;
    shade(cv, ellipse(c.x, c.y, rx * k, ry * k), rings[i % 5], {.bevel = .4, .outline = false});
    Rng rng(2170 + i);  // the braid's plaits along each ring
    for (double u = 0; u < 6.28; u += .16 / k)
      cv.stroke(segment(c.x + rx * k * std::cos(u), c.y + ry * k * std::sin(u), c.x + (rx * k - 2.4) * std::cos(u + .05),
                        c.y + (ry * k - .8) * std::sin(u + .05)),
                kPlum.alpha(.18), .7);
  }
  cv.fill(ellipse(c.x, c.y, rx, ry), Paint::vertical({c.x, c.y - ry, 1, 2 * ry}, {{0, kCream.alpha(.1)}, {1, kPlum.alpha(.18)}}));
}

// A towelling robe hung by its loop from a peg under the sconce: its shawl collar, the cloth dropping in soft folds
// from the peg, a belt tied round the waist with its shadow under it, the belt's ends hanging.
void robeOnPeg(Canvas& cv, Rect r) {
  const Color cloth = Color::hex(0x8e94d0);
  const double cx = r.centerX(), waist = r.y + r.h * .5;
  // The robe stands a little off the boarding on its peg: its shade falls soft down and to the right.
  softShape(cv, roundRect({r.x + 5, r.y + 10, r.w, r.h - 6}, 8), kPlum.alpha(.3), 6);
  const Shape body = svgPath(pt(cx - 6, r.y + 4, "M") + pt(cx + 6, r.y + 4, " L") +
                             pt(r.right(), r.y + r.h * .3, " Q") + pt(r.right() - 2, r.bottom()) +
                             pt(r.x + 2, r.bottom(), " L") + pt(r.x, r.y + r.h * .3, " Q") + pt(cx - 6, r.y + 4) + " Z");
  castShadow(cv, 2, 4, 4, .45, [&] {
    shade(cv, body, cloth, {.bevel = 1.4});
    cv.clip(body, [&] {
      // Folds from the peg: hollows in shade, each with a lit ridge beside it.
      for (double k : {.22, .56, .84}) {
        const std::string fold = pt(cx + (k - .5) * 8, r.y + 8, "M") + pt(r.x + r.w * k, waist - 6, " Q") +
                                 pt(r.x + r.w * k, waist) + pt(r.x + r.w * (k * 1.2 - .1), r.y + r.h * .78, " Q") +
                                 pt(r.x + r.w * (k * 1.25 - .12), r.bottom());
        cv.stroke(svgPath(fold), kPlum.alpha(.26), 4.5);
        cv.stroke(svgPath(fold), kPlum.alpha(.22), 1.6);
        cv.at(2.6, 0, 0, 1, [&] { cv.stroke(svgPath(fold), kCream.alpha(.32), 2); });
      }
      // The robe's front edge and the shawl collar turned back from the neck.
      cv.stroke(svgPath(pt(cx - 1, waist, "M") + pt(cx + 2, r.y + r.h * .75, " Q") + pt(cx + 1, r.bottom())),
                darken(cloth, .35).alpha(.7), 1.2);
      shade(cv, svgPath(pt(cx - 6, r.y + 4, "M") + pt(cx - 12, r.y + 16, " Q") + pt(cx, waist - 2) +
                        pt(cx - 3, r.y + 20, " L") + pt(cx - 2, r.y + 6) + " Z"),
            lighten(cloth, .1), {.bevel = .8});
      shade(cv, svgPath(pt(cx + 6, r.y + 4, "M") + pt(cx + 12, r.y + 16, " Q") + pt(cx, waist - 2) +
                        pt(cx + 3, r.y + 20, " L") + pt(cx + 2, r.y + 6) + " Z"),
            darken(cloth, .04), {.bevel = .8});
      // The shade the belt throws on the cloth under it, and the hem's deeper band.
      cv.fill(roundRect({r.x, waist + 2, r.w, 5}), Paint::vertical({r.x, waist + 2, r.w, 5}, {{0, kPlum.alpha(.32)}, {1, kPlum.alpha(0)}}));
      cv.fill(roundRect({r.x, r.bottom() - 6, r.w, 6}), darken(cloth, .08));
      // The towelling's fine ribs, and a patch pocket on the hip with its own shade under its lip.
      for (double y = r.y + 6; y < r.bottom(); y += 1.8) cv.stroke(segment(r.x, y, r.right(), y), kPlum.alpha(.05), .6);
      const Rect pocket{cx + 3, waist + 12, r.w * .3, r.h * .16};
      shade(cv, roundRect(pocket, 2), lighten(cloth, .04), {.bevel = .7});
      cv.fill(roundRect({pocket.x, pocket.y + 2, pocket.w, 2.4}), kPlum.alpha(.2));
      cv.fill(roundRect({r.x, 0, r.w, 400}), Paint::linear({r.x, 0}, {r.right(), 0}, {{0, kCream.alpha(.2)}, {.45, kCream.alpha(0)}, {1, kPlum.alpha(.34)}}));
    });
    // The belt round the waist, a knot at the front and its two ends hanging.
    cv.clip(body, [&] {
      tube(cv, svgPath(pt(r.x - 2, waist - 3, "M") + pt(cx - 6, waist + 4, " Q") + pt(cx - 3, waist + 2.5) +
                       pt(cx + 8, waist + 1, " Q") + pt(r.right() + 2, waist - 4)),
           lighten(cloth, .08), 3);
    });
    shade(cv, ellipse(cx - 3, waist + 2, 3.2, 2.6), lighten(cloth, .06), {.bevel = .7});
    tube(cv, svgPath(pt(cx - 4, waist + 2, "M") + pt(cx - 8, waist + 14, " Q") + pt(cx - 6, waist + 26)), lighten(cloth, .06), 2.6);
    tube(cv, svgPath(pt(cx - 2, waist + 2, "M") + pt(cx, waist + 12, " Q") + pt(cx - 1, waist + 20)), cloth, 2.6);
    // The sleeves hang slack down each side from the sagging shoulders, over the belt, their cuffs turned back.
    for (int side = 0; side < 2; ++side) {
      const double a = side ? -1 : 1, ox = side ? r.right() : r.x;
      auto X = [&](double d) { return ox + a * d; };
      const Shape sleeve = svgPath(pt(X(4), r.y + r.h * .25, "M") + pt(X(-1), r.y + r.h * .36, " Q") + pt(X(0), r.y + r.h * .7) +
                                   pt(X(8), r.y + r.h * .72, " L") + pt(X(9), r.y + r.h * .4, " Q") +
                                   pt(X(8), r.y + r.h * .27) + " Z");
      shade(cv, sleeve, side ? darken(cloth, .12) : darken(cloth, .03), {.bevel = 1.2});
      cv.stroke(svgPath(pt(X(4), r.y + r.h * .3, "M") + pt(X(4), r.y + r.h * .5, " Q") + pt(X(3.5), r.y + r.h * .68)),
                kPlum.alpha(.18), 1.4);
      shade(cv, roundRect({std::min(X(-.5), X(8.5)), r.y + r.h * .67, 9, 4}, 1.5), lighten(cloth, .06), {.bevel = .6});
    }
  });
  // The peg it hangs from: a turned driftwood knob standing out of the boarding, the robe's loop over it.
  softShape(cv, ellipse(cx + 2, r.y + 4, 4, 3), kPlum.alpha(.4), 2);
  shade(cv, ellipse(cx, r.y + 1.5, 3.4, 3), kDriftwood, {.bevel = .8, .gloss = .4});
  cv.fill(ellipse(cx - 1, r.y + .6, 1.2, .9), lighten(kDriftwood, .4).alpha(.8));
  cv.stroke(svgPath(pt(cx - 2.5, r.y + 5, "M") + pt(cx, r.y - 1.5, " Q") + pt(cx + 2.5, r.y + 5)), darken(cloth, .3), .9);
}

void wall0(Canvas& cv) {
  seasideShell(cv);
  flatRug(cv, 110, 300, .08, .5, {Color::hex(0x2c4a7a), Color::hex(0xe8dcc4), Color::hex(0xd8684e)});
  onWall(cv, ballLockNear(), ballLockBoard);
  onWall(cv, doorNear(), boardedDoor);
  sconce(cv, {40, 80, 32, 48}, SconceStyle::Bracket);
  lampAir(cv, {56, 90}, 20, .85);
  robeOnPeg(cv, {48, 140, 38, 84});
  bottleShelf(cv, {262, 84, 84, 30});
  towelRail(cv, {116, 184, 64, 40});
  sandals(cv, 150, 262);
  driftwoodStool(cv, {294, 190, 54, 60});
  // A crocheted mat on the stool, where the phone is laid down by the bed's owner.
  shade(cv, ellipse(322, 193.5, 15, 3.4), Color::hex(0xf2ead8), {.bevel = .4});
  for (int k = 0; k < 14; ++k)
    cv.fill(ellipse(322 + 15 * std::cos(k * .449), 193.5 + 3.4 * std::sin(k * .449), 1.4, .8), Color::hex(0xf2ead8));
  cv.stroke(ellipse(322, 193.5, 9, 2), Color::hex(0xc8b89a).alpha(.7), .6);
  parasolCrock(cv, {200, 196, 42, 102});
}

void wall1(Canvas& cv) {
  seasideShell(cv);
  hungOar(cv, {344, 72}, {424, 90});
  washstand(cv, {178, 170, 146, 72});
  lampAir(cv, {308, 146}, 16, .8);
  onWall(cv, bagNear(), beachBag);
  chestBody(cv, knobChestNear().near, knobChestNear().onWall, kKnobChestBody, kSeaGreen);
  onWall(cv, knobChestNear(), knobChestOnWall);
  // The basket stands on the chest's driftwood top.
  contactShadow(cv, 383, 188.5, 42, 2.6);
  onWall(cv, basketNear(), picnicBasket);
  boatPicture(cv, {92, 84, 70, 52});
  onSideWall(cv, false, [&] { ropeCoil(cv); });
  bucketAndSpade(cv, {222, 252, 42, 44});
}

void wall2(Canvas& cv) {
  seasideShell(cv);
  // The sunset's warmth on the paper round the window and the dado boards under it.
  softShape(cv, ellipse(240, 140, 150, 80), Color::hex(0xffa888, .16), 24);
  softShape(cv, ellipse(240, 214, 170, 26), Color::hex(0xff9a7a, .22), 16);
  casement(cv, {168, 80, 144, 112});
  windowSeat(cv, {150, 210, 180, 30});
  linenCurtains(cv, {132, 72, 216, 140});
  windowSwag(cv, 132, 348, 72);
  onSideWall(cv, false, [&] { sunHat(cv); });
  onSideWall(cv, true, [&] { lavenderVase(cv); });
  // The chests of the neighbouring walls' corners, seen from here standing square to this wall, clear of its ends.
  for (const Rect& box : {kKnobChestOnWall2, kWheelChestOnWall2})
    contactShadow(cv, box.centerX(), box.bottom() - 1, box.w * .5, 3);
  chestBody(cv, knobChestNear().near, kKnobChestOnWall2, kKnobChestBody, kSeaGreen);
  chestBody(cv, wheelChestNear().near, kWheelChestOnWall2, kWheelChestBody, kCoral);
  fitCentered(cv, knobChestNear().near, kKnobChestOnWall2, [&] { knobChestOnWall(cv); });
  fitCentered(cv, wheelChestNear().near, kWheelChestOnWall2, [&] { wheelChest(cv); });
  // What stands on them, as their own walls show it: the basket on its board, the float lamp lit.
  contactShadow(cv, 76, 205, 26, 2);
  fitCentered(cv, basketNear().near, {52, 174, 48, 31}, [&] { picnicBasket(cv); });
  floatLamp(cv, {396, 176, 22, 34});
  lampAir(cv, {407, 182}, 14, .7);
  ragRug(cv, 150, 330, .1, .6, {Color::hex(0xd8684e), Color::hex(0xf2e4c6), Color::hex(0x6cb2ac)});
  duneGrass(cv, {318, 226, 36, 72});
}

void wall3(Canvas& cv) {
  seasideShell(cv);
  // The crayon drawing is done on a bleached driftwood board hung by a cord from a nail.
  castShadow(cv, 2, 4, 5, .45, [&] {
    tube(cv, svgPath("M166 103 L218 82 L270 103"), kRopeCord, 1.3);
    const Shape board = svgPath("M158 102 C180 99 250 99 278 101 C280 110 280 122 277 131 C250 133 182 133 159 132 "
                                "C156 122 156 111 158 102Z");
    wood(cv, board, {156, 99, 124, 34}, lighten(kDriftwood, .38), Grain::Across, 1.2);
    cv.fill(board, Paint::vertical({156, 99, 124, 34}, {{0, kCream.alpha(.12)}, {1, kPlum.alpha(.12)}}));
  });
  stud(cv, 218, 82, 1.8, darken(kBrass, .1));
  // The board's grain shows a knot at each end and its edges are worn pale by the sea; the cord is tied through a
  // screw eye at each top corner.
  cv.clip(svgPath("M158 102 C180 99 250 99 278 101 C280 110 280 122 277 131 C250 133 182 133 159 132 C156 122 156 111 158 102Z"),
          [&] {
            for (const Point& k : {Point{163, 126}, Point{272, 106}}) {
              cv.stroke(ellipse(k.x, k.y, 3.2, 1.6), darken(kDriftwood, .1).alpha(.6), .5);
              cv.fill(ellipse(k.x, k.y, 1.4, .7), darken(kDriftwood, .25).alpha(.7));
            }
            cv.stroke(svgPath("M158 102 C180 99 250 99 278 101 C280 110 280 122 277 131 C250 133 182 133 159 132 "
                              "C156 122 156 111 158 102Z"),
                      kCream.alpha(.35), 1.6);
          });
  for (double x : {166.0, 270.0}) {
    cv.stroke(ellipse(x, 102.2, 1.5, 1.2), darken(kBrass, .15), .7);
    stud(cv, x, 104.4, .8, darken(kBrass, .25));
  }
  onWall(cv, wallpaperNear(), crayonFrieze);
  bedsideShelf(cv, {330, 98, 80, 22});
  ragRug(cv, 190, 380, .1, .55, {Color::hex(0x6cb2ac), Color::hex(0xe8dcc4), Color::hex(0x2c4a7a)});
  bed(cv, {176, 150, 260, 104});
  chestBody(cv, wheelChestNear().near, wheelChestNear().onWall, kWheelChestBody, kCoral);
  onWall(cv, wheelChestNear(), wheelChest);
  floatLamp(cv, {92, 133, 30, 46});
  lampAir(cv, {107, 142}, 20, .85);
  onSideWall(cv, true, [&] { jumperOnPeg(cv); });
  braidedRug(cv, {112, 276}, 60, 16);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the last of the sun through the window (wall 2) or the lamps of the evening.
constexpr KeyLight kKeys[4] = {{KeySource::Lamp, {56, 100}, .7},
                               {KeySource::Lamp, {308, 140}, .6},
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
      {{56, 110, 70, 60, .36}, {56, 96, 30, 30, .3}, {170, 120, 90, 60, .16}, {320, 250, 60, 24, .2},
       {70, 262, 70, 22, .28}, {321, 192, 34, 14, .3}},
      {{308, 145, 80, 70, .28}, {308, 150, 30, 28, .3}, {380, 170, 60, 50, .16}, {240, 262, 70, 30, .14},
       {290, 172, 50, 14, .3}},
      {{240, 140, 110, 80, .14, Color::hex(0xffc49a)}, {240, 212, 110, 22, .5, Color::hex(0xffa078)},
       {240, 272, 120, 34, .36, Color::hex(0xffa078)}, {50, 150, 70, 100, .45, Color::hex(0xff9890)},
       {90, 250, 60, 30, .3, Color::hex(0xff9890)}, {420, 160, 60, 80, .14, Color::hex(0xffc49a)}},
      {{106, 150, 56, 56, .28}, {107, 146, 28, 26, .3}, {110, 178, 48, 14, .3}, {220, 110, 80, 50, .14},
       {300, 220, 90, 40, .14}, {110, 266, 60, 20, .24}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The evening's last daylight still lifts the boards in the middle of the room.
  if (wall != 2) lightPool(cv, 240, 280, 230, 50, kLamplight, .2);
  if (wall == 2) {
    // The sunset through the sash lies on the boards in a long warm patch.
    lightPatch(cv, polygon({{170, 244}, {310, 244}, {360, 318}, {120, 318}}), Color::hex(0xffa884), .45, 10);
  }
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .42, .subject = {210, 150, .22}};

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
