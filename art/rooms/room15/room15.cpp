// Room 15, the lapidary's workshop. Solution: the phone on the window seat (wall 2) lights the second, fourth and
// fifth cell of three tracks: the cabinet's sliders beside the window. The rosettes by the hanging lamp (wall 0)
// point up and down: the knobs of the bench's cupboard (wall 1). The chamois cleans the lens; on its stand under the
// lamp, lit, it throws a beam on the loose stone of the rubble patch, which hides the stone with the gilded middle
// pit: the door's centre socket (wall 3).
#include "rooms/room15/room15.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/word_lock.h"
#include "props/workshop.h"
#include "rooms/shells/shell_parts.h"

namespace art {

std::vector<Picture> room15Pictures() {
  return roomPictures({room15::wallPictures, room15::closeUpPictures, room15::itemPictures});
}

namespace room15 {

using namespace level15;
using namespace palette;

namespace {

const Theme& T = kWorkshopTheme;
constexpr Color kBrick = Color::hex(0xa45a40), kMortar = Color::hex(0xc8b49a);
constexpr Color kRubble = Color::hex(0xa49a88), kEnamel = Color::hex(0x2c6d70);
constexpr Color kOak = Color::hex(0x8a5a36), kDarkOak = Color::hex(0x5e3a24);
constexpr double kDado = 150;
constexpr Color kLime = Color::hex(0xa48c64);  // the old limewash gone ochre with age and smoke

// A side wall's own marks in the lime (its face's units): two long cracks running down from the cornice, forking,
// and a patch near us where the lime has come away and the brick behind shows, its broken edge lit on one side.
void sideWallMarks(Canvas& cv, Rect area, int side) {
  Rng rng(1516 + side * 7);
  for (int i = 0; i < 2; i++) {
    double x = area.x + (i ? 58 : 22) + rng.uniform(-6, 6), y = area.y + rng.uniform(22, 30);
    std::string d = "M" + std::to_string(x) + " " + std::to_string(y), fork;
    for (int k = 0; k < 9; k++) {
      x += rng.uniform(-4, 4);
      y += rng.uniform(5, 9);
      d += " L" + std::to_string(x) + " " + std::to_string(y);
      if (k == 4) fork = "M" + std::to_string(x) + " " + std::to_string(y) + " l" + std::to_string(rng.uniform(5, 9)) + " " +
                         std::to_string(rng.uniform(6, 10)) + " l" + std::to_string(rng.uniform(-2, 4)) + " " +
                         std::to_string(rng.uniform(5, 8));
    }
    cv.stroke(svgPath(d), darken(kLime, .6).alpha(.85), 1);
    cv.stroke(svgPath(d), lighten(kLime, .3).alpha(.45), .5);
    cv.stroke(svgPath(fork), darken(kLime, .6).alpha(.75), .8);
  }
  // The bared patch: an irregular hole in the lime, the brick courses in it, a dark rim where the lime stands proud.
  std::vector<Point> edge;
  const Point c{area.x + 30 + rng.uniform(-4, 4), 104 + rng.uniform(-4, 4)};
  for (int k = 0; k < 22; k++) {  // ragged, longer along the crack it broke from
    const double a = k * std::numbers::pi / 11, r = rng.uniform(.7, 1.2);
    edge.push_back({c.x + 24 * r * std::cos(a) + 4 * std::sin(a), c.y + 12 * r * std::sin(a)});
  }
  const Shape hole = polygon(edge);
  cv.clip(hole, [&] {
    masonry(cv, {area.x, c.y - 20, area.w, 40}, darken(kBrick, .08), darken(kMortar, .12), 7.5, 19, .6);
    cv.fill(hole, Color::hex(0x5a4a3a, .25));
  });
  innerShadow(cv, hole, 1.4, 1.6, .5);
  cv.stroke(hole, lighten(kLime, .2).alpha(.5), .7);  // the lime's broken edge
}

// A wall face of the workshop: teal limewash over a brick dado capped by an oak rail, a stone skirting. A side
// wall (its face narrow, x 0 nearest us and its right end in the corner; `side` 1 or 2) has the back wall's marks at
// the same density, its own cracks and a patch where the lime has fallen away from the brick.
void workshopFace(Canvas& cv, Rect area, int side = 0) {
  const bool narrow = area.w < 100;
  const double density = area.w / 412;
  auto many = [density](int n) { return std::max(1, static_cast<int>(std::lround(n * density))); };
  cv.clip(roundRect(area), [&] {
    plaster(cv, {area.x, area.y, area.w, kDado - area.y}, kLime);
    Rng rng(1515 + 17 * side);
    for (int i = 0; i < many(40); i++)  // the limewash's clouds, soft and without a pattern
      softShape(cv, ellipse(area.x + rng.uniform(0, area.w), rng.uniform(area.y, kDado), rng.uniform(10, 26)),
                (i % 2 ? lighten(kLime, .2) : darken(kLime, .16)).alpha(.45), 8);
    // Damp rising from the brick, a few old stains run down from the plate, and the limewash falling
    // off into shade towards the corners and under the ceiling.
    for (int i = 0; i < many(9); i++) {
      const double x = area.x + rng.uniform(0, area.w), w = rng.uniform(18, 46);
      softShape(cv, ellipse(x, kDado - 4, w, rng.uniform(10, 22)), mix(darken(kLime, .3), Color::hex(0x8a7a5a), .4).alpha(.3), 9);
    }
    for (int i = 0; i < many(5); i++) {
      const double x = area.x + rng.uniform(0, area.w);
      softShape(cv, svgPath("M" + std::to_string(x - 4) + " " + std::to_string(area.y + 12) + " L" + std::to_string(x + 5) +
                            " " + std::to_string(area.y + 12) + " L" + std::to_string(x + 2) + " " +
                            std::to_string(area.y + 40 + rng.uniform(0, 30)) + " L" + std::to_string(x - 2) + " " +
                            std::to_string(area.y + 30 + rng.uniform(0, 20)) + "Z"),
                Color::hex(0x6a5a3a, .22), 3);
    }
    // Fine trowel marks and grit in the lime, and the old patches where it was made good, a shade off.
    for (int i = 0; i < many(14); i++) {
      const double x = area.x + rng.uniform(0, area.w), y = rng.uniform(area.y + 26, kDado - 18);
      softShape(cv, roundRect({x, y, rng.uniform(20, 44), rng.uniform(10, 22)}, 6),
                (i % 3 ? lighten(kLime, .16) : darken(kLime, .14)).alpha(.4), 3);
    }
    for (int i = 0; i < many(260); i++)
      cv.fill(ellipse(area.x + rng.uniform(0, area.w), rng.uniform(area.y + 20, kDado - 4), rng.uniform(.4, .9)),
              (i % 2 ? darken(kLime, .3) : lighten(kLime, .3)).alpha(.35));
    for (int i = 0; i < many(18); i++) {
      const double x = area.x + rng.uniform(0, area.w), y = rng.uniform(area.y + 24, kDado - 10);
      cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " q" + std::to_string(rng.uniform(6, 14)) + " " +
                        std::to_string(rng.uniform(-3, 3)) + " " + std::to_string(rng.uniform(14, 30)) + " " +
                        std::to_string(rng.uniform(-2, 2))),
                lighten(kLime, .22).alpha(.35), .6);
    }
    for (const double cx : {area.x + 6, area.right() - 6}) {  // old damp come through in the corners, ringed
      if (narrow) break;
      softShape(cv, ellipse(cx, area.y + 30, 34, 26), mix(darken(kLime, .25), Color::hex(0x8a7a5a), .5).alpha(.35), 10);
      cv.stroke(svgPath("M" + std::to_string(cx - 34) + " " + std::to_string(area.y + 24) + " q16 26 34 28 q20 0 34 -26"),
                Color::hex(0x7a6a4a, .3), .8);
    }
    for (int i = 0; i < (narrow ? 0 : 6); i++) {  // hairline cracks in the old lime, wandering down from the cornice
      double x = area.x + rng.uniform(10, area.w - 10), y = area.y + rng.uniform(24, 40);
      std::string d = "M" + std::to_string(x) + " " + std::to_string(y);
      for (int k = 0; k < 5; k++) {
        x += rng.uniform(-5, 5);
        y += rng.uniform(4, 9);
        d += " L" + std::to_string(x) + " " + std::to_string(y);
      }
      cv.stroke(svgPath(d), darken(kLime, .45).alpha(.55), .6);
    }
    if (narrow) sideWallMarks(cv, area, side);
    const Rect upper{area.x, area.y, area.w, kDado - area.y};
    cv.fill(roundRect(upper), Paint::vertical(upper, {{0, kPlum.alpha(.45)}, {.5, kPlum.alpha(.1)}, {1, kPlum.alpha(0)}}));
    if (narrow)  // only its corner end falls off: the shell shades the whole side wall
      cv.fill(roundRect(upper), Paint::linear({area.x, 0}, {area.right(), 0},
                                              {{0, kPlum.alpha(0)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
    else
      cv.fill(roundRect(upper), Paint::linear({area.x, 0}, {area.right(), 0},
                                              {{0, kPlum.alpha(.4)}, {.25, kPlum.alpha(0)}, {.75, kPlum.alpha(0)},
                                               {1, kPlum.alpha(.4)}}));
    masonry(cv, {area.x, kDado, area.w, 240 - kDado}, kBrick, kMortar, 7.5, 19, .6);
    // Bricks of more than one firing: darker clinkers, pale salmon ones, and a few with a chipped arris.
    {
      Rng brick(1517);
      for (double y = kDado; y < 231; y += 7.5) {
        const int row = int((y - kDado) / 7.5);
        for (double x = area.x - (row % 2 ? 9.5 : 0); x < area.right(); x += 19) {
          const double pick = brick.uniform(0, 1);
          if (pick < .2)
            cv.fill(roundRect({x + .8, y + .8, 17.4, 5.9}, .8), darken(kBrick, .3).alpha(.55));
          else if (pick < .36)
            cv.fill(roundRect({x + .8, y + .8, 17.4, 5.9}, .8), lighten(kBrick, .22).alpha(.45));
          else if (pick < .42)
            cv.fill(roundRect({x + .8, y + .8, 17.4, 5.9}, .8), mix(kBrick, Color::hex(0x6a3a2a), .5).alpha(.35));
          if (brick.uniform(0, 1) < .07) {
            const double cx = x + brick.uniform(3, 15);
            cv.fill(polygon({{cx - 3, y + .8}, {cx + 3, y + .8}, {cx + 1, y + 3.4}}), darken(kMortar, .15));
            cv.stroke(segment(cx - 3, y + .8, cx + 1, y + 3.4), darken(kBrick, .45).alpha(.7), .5);
          }
        }
      }
    }
    shadeBelow(cv, {area.x, kDado + 3, area.w, 6}, .35);
    wood(cv, roundRect({area.x - 4, kDado - 3, area.w + 8, 6}), {area.x, kDado - 3, area.w, 6}, kOak, Grain::Across,
         .8);
    shade(cv, roundRect({area.x - 4, 231, area.w + 8, 9}), darken(kRubble, .1), {.bevel = .8});
    // The oak wall plate under the plank ceiling, the joists' ends resting on it, and the shade they throw.
    shadeBelow(cv, {area.x, area.y + 12, area.w, 16}, .4);
    wood(cv, roundRect({area.x - 4, area.y - 2, area.w + 8, 14}), {area.x, area.y - 2, area.w, 14}, kDarkOak,
         Grain::Across, 1);
    cv.fill(roundRect({area.x - 4, area.y + 9, area.w + 8, 3}), kPlum.alpha(.3));
    // A plain lime cornice coved under the plate: its face lit, a fillet below, the shade it throws on the wall.
    shadeBelow(cv, {area.x, area.y + 20, area.w, 7}, .3);
    cv.fill(roundRect({area.x - 4, area.y + 12, area.w + 8, 6}),
            Paint::vertical({0, area.y + 12, 1, 6}, {{0, darken(kLime, .25)}, {.5, lighten(kLime, .2)}, {1, lighten(kLime, .1)}}));
    cv.fill(roundRect({area.x - 4, area.y + 18, area.w + 8, 2.4}), lighten(kLime, .28));
    cv.stroke(segment(area.x - 4, area.y + 20.4, area.right() + 4, area.y + 20.4), darken(kLime, .35).alpha(.7), .6);
    for (double x = area.x + 26; x < area.right() - 10; x += 67) {
      wood(cv, roundRect({x, area.y - 2, 12, 8}, 1), {x, area.y - 2, 12, 8}, lighten(kDarkOak, .08), Grain::Along, .8);
      shadeBelow(cv, {x + 1, area.y + 6, 11, 3}, .35);
    }
  });
}

// One flag of the floor in its cell: worn to a sheen in the middle, blotched, sometimes cracked, and chipped at
// its arrises where the grout shows in the break.
void flag(Canvas& cv, Rect cell, Rng& rng) {
  const Rect stone = cell.inset(1.4);
  Color c = mix(T.floor, T.floorAlt, rng.uniform(0, .6));
  const double k = rng.uniform(-.1, .1);
  c = k < 0 ? darken(c, -k) : lighten(c, k);
  shade(cv, roundRect(stone, 4), c, {.bevel = .7}, [&] {
    for (int i = 0; i < 3; i++) {
      const double px = rng.uniform(stone.x, stone.right()), py = rng.uniform(stone.y, stone.bottom()), r = rng.uniform(6, 14);
      const Color blot = (i % 2 ? darken(c, .2) : lighten(c, .15)).alpha(.22);
      cv.fill(ellipse(px, py, r, r * .7), Paint::radial({px, py}, r, {{0, blot}, {1, blot.alpha(0)}}));
    }
    const Point m = stone.center();
    const Color sheen = lighten(c, .22).alpha(.4);
    cv.fill(ellipse(m.x, m.y, stone.w * .36, stone.h * .32), Paint::radial(m, stone.w * .36, {{0, sheen}, {1, sheen.alpha(0)}}));
    for (int i = 0; i < 30; i++)
      cv.fill(ellipse(rng.uniform(stone.x, stone.right()), rng.uniform(stone.y, stone.bottom()), rng.uniform(.4, 1)),
              darken(c, .3).alpha(.35));
    if (rng.uniform() < .3)
      cv.stroke(svgPath("M" + std::to_string(stone.x + stone.w * rng.uniform(.2, .5)) + " " + std::to_string(stone.y) +
                        " Q" + std::to_string(m.x + rng.uniform(-8, 8)) + " " + std::to_string(m.y) + " " +
                        std::to_string(stone.x + stone.w * rng.uniform(.5, .9)) + " " + std::to_string(stone.bottom())),
                darken(c, .45).alpha(.55), .6);
  });
  // Chips off the arrises: a break at a corner or a bite out of an edge, its hollow dark with grit and its broken
  // face catching the light on the side away from the joint.
  const Color hollow = mix(darken(T.floorAlt, .6), c, .15), face = lighten(c, .25).alpha(.8);
  for (int i = 0, n = 1 + rng.below(3); i < n; i++) {
    const double a = rng.uniform(5, 11), b = rng.uniform(4, 8);
    switch (rng.below(4)) {
      case 0: {  // a corner broken off
        const bool right = rng.uniform() < .5, low = rng.uniform() < .5;
        const double x = right ? stone.right() : stone.x, y = low ? stone.bottom() : stone.y;
        const double sx = right ? -1 : 1, sy = low ? -1 : 1;
        cv.fill(polygon({{x, y}, {x + sx * a, y}, {x + sx * a * .5, y + sy * b * .5}, {x, y + sy * b}}), hollow);
        cv.stroke(svgPath("M" + std::to_string(x + sx * a) + " " + std::to_string(y) + " L" + std::to_string(x + sx * a * .5) +
                          " " + std::to_string(y + sy * b * .5) + " L" + std::to_string(x) + " " + std::to_string(y + sy * b)),
                  face, .6);
        break;
      }
      case 1:
      case 2: {  // a bite out of the near or far edge
        const bool low = rng.uniform() < .5;
        const double x = rng.uniform(stone.x + 6, stone.right() - 6), y = low ? stone.bottom() : stone.y;
        const Shape bite = ellipse(x, y, a, b * .6);
        cv.clip(roundRect(stone, 4), [&] { cv.fill(bite, hollow); });
        cv.stroke(svgPath("M" + std::to_string(x - a) + " " + std::to_string(y) + " Q" + std::to_string(x) + " " +
                          std::to_string(y + (low ? -1.2 : 1.2) * b) + " " + std::to_string(x + a) + " " + std::to_string(y)),
                  face, .5);
        break;
      }
      default: {  // a bite out of a side
        const bool right = rng.uniform() < .5;
        const double x = right ? stone.right() : stone.x, y = rng.uniform(stone.y + 5, stone.bottom() - 5);
        cv.clip(roundRect(stone, 4), [&] { cv.fill(ellipse(x, y, b * .6, a), hollow); });
        break;
      }
    }
  }
}

// The workshop's floor, painted flat into a w x h box whose left edge stands at x1 on the wall line: big worn flags
// in rows, laid out from a fixed origin so that every wall and close-up stands on the same stones, the joints dark
// with old grit, damp come up through the stones near the walls, and the floor darker towards the side walls.
void workshopFlags(Canvas& cv, double x1, double w, double h) {
  cv.fill(roundRect({0, 0, w, h}), darken(T.floorAlt, .55));
  double y = 0;
  for (int row = 0; y < h; ++row) {
    Rng rowRng(1530 + row * 131);
    const double rh = rowRng.uniform(44, 56);
    double wx = -680 - rowRng.uniform(0, 60);
    for (int k = 0; wx < x1 + w; ++k) {
      Rng rng(15300 + row * 977 + k * 31);
      const double sw = rh * rng.uniform(1.1, 2.3);
      if (wx + sw > x1) flag(cv, {wx - x1, y, sw, rh}, rng);
      wx += sw;
    }
    y += rh;
  }
  Rng damp(1539);
  for (int i = 0; i < 30; i++) {
    const double wx = damp.uniform(-480, 960), dy = i % 2 ? damp.uniform(4, 60) : damp.uniform(60, 170);
    const double rx = damp.uniform(20, 46), ry = rx * damp.uniform(.35, .6);
    if (wx + rx < x1 || wx - rx > x1 + w) continue;
    const double x = wx - x1;
    softShape(cv, ellipse(x, dy, rx * 1.08, ry * 1.1), Color::hex(0x4a4434, .22), 3);  // its dried edge
    softShape(cv, ellipse(x, dy, rx, ry) + ellipse(x + rx * .4, dy + ry * .3, rx * .6, ry * .8),
              Color::hex(0x34362a, .3), 7);
  }
  for (auto [a, b] : {std::pair{34.0, 120.0}, {446.0, 360.0}})
    cv.fill(roundRect({std::min(a, b) - x1 - 600 * (a < b), 0, std::abs(b - a) + 600, h}),
            Paint::linear({a - x1, 0}, {b - x1, 0}, {{0, kPlum.alpha(.4)}, {1, kPlum.alpha(0)}}));
  shadeBelow(cv, {0, 0, w, 42}, .5);
}

void layWorkshopFloor(Canvas& cv, double x1 = -30, double x2 = 510) {
  kShellFloor.paint(cv, x1, x2, -.01, 1.01, [&] { workshopFlags(cv, x1, x2 - x1, 194); });
}

void workshopShell(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}), darken(kDarkOak, .2));
  for (int i = 0; i < 9; i++) {  // the ceiling's boards running into the room
    const double x = 34 + i * 51.5;
    auto near = [](double px, double py) { return Point{240 + (px - 240) * 1.7, 140 + (py - 140) * 1.7}; };
    cv.stroke(polygon({{x, 43}, near(x, 43)}), kPlum.alpha(.45), 1.2);
  }
  layWorkshopFloor(cv);
  int side = 0;  // the back wall, then the left and the right side wall
  backAndSideWalls(cv, [&](Rect area) { workshopFace(cv, area, side++); });
  roomDepth(cv);
}

// ---- the pointers: a scalloped brass plate with a teal enamel face, and a brass arrow on it ----
}  // namespace

void rosettePlate(Canvas& cv, Point c, double radius) {
  castShadow(cv, 1, 1.5, 1.5, .4, [&] {
    std::vector<Point> edge;
    for (int k = 0; k < 48; k++) {
      const double a = k * std::numbers::pi / 24, rr = radius * (k % 4 < 2 ? 1 : .9);
      edge.push_back({c.x + rr * std::sin(a), c.y - rr * std::cos(a)});
    }
    brass(cv, polygon(edge), .6);
  });
  shade(cv, ellipse(c.x, c.y, radius * .74), kEnamel, {.bevel = -.6 * radius / 14});
  for (int k = 0; k < 4; k++) {  // four studs at the quarters, the same on every plate
    const double a = k * std::numbers::pi / 2 + std::numbers::pi / 4;
    stud(cv, c.x + radius * .84 * std::sin(a), c.y - radius * .84 * std::cos(a), radius * .07);
  }
}

void pointer(Canvas& cv, Point c, double length, double degrees) {
  cv.at(c.x, c.y, degrees, length / 20, [&] {
    castShadow(cv, .6, 1, 1, .45, [&] {
      brass(cv, svgPath("M0 -20 L7 -8 L2.6 -8 L2.6 6 C2.6 9 -2.6 9 -2.6 6 L-2.6 -8 L-7 -8Z"), .5);
      metal(cv, ellipse(0, 0, 4.5), darken(kBrass, .15), .5);
    });
  });
}

Shape looseStoneShape(double g) {
  const Rect s = kLooseStone;
  return polygon({{s.x + 1 - g, s.y + 2 - g}, {s.x + 7, s.y - g}, {s.right() - 3, s.y + .6 - g},
                  {s.right() + g, s.y + 5}, {s.right() - .6 + g, s.bottom() - 2}, {s.right() - 5, s.bottom() + g},
                  {s.x + 9, s.bottom() - .4 + g}, {s.x + 1.4 - g, s.bottom() - 1}, {s.x - g, s.y + 8}});
}

void looseStone(Canvas& cv) {
  // A squared block of the patch's own stone, worked loose and a little proud: its face dressed in fine tooling,
  // its top bed and left arris catching the light, its right side and foot turned into shade, one corner spalled.
  const Rect s = kLooseStone;
  const Color stone = mix(kRubble, Color::hex(0xb8a684), .35);
  const Shape face = looseStoneShape(0);
  shade(cv, face, stone, {.bevel = 1.1});
  cv.clip(face, [&] {
    cv.fill(face, Paint::linear({s.x, s.y}, {s.right(), s.bottom()},
                                {{0, Color::hex(0xfff0d8, .22)}, {.45, Color::hex(0xfff0d8, 0)}, {1, kPlum.alpha(.3)}}));
    for (double x = s.x - 10; x < s.right(); x += 2.2)  // the mason's tooling, fine and slanting
      cv.stroke(segment(x, s.bottom(), x + 7, s.y), darken(stone, .25).alpha(.28), .45);
    cv.fill(polygon({{s.x - 1, s.y - 1}, {s.right() + 1, s.y - 1}, {s.right() - 2, s.y + 3}, {s.x + 2, s.y + 3.4}}),
            lighten(stone, .3).alpha(.75));  // the top bed, seen as the block stands proud
    cv.fill(polygon({{s.right() - 3.4, s.y + 3}, {s.right() + 1, s.y + 2}, {s.right() + 1, s.bottom() + 1},
                     {s.right() - 4, s.bottom() + 1}}),
            darken(stone, .35).alpha(.7));  // its right side in shade
    cv.fill(polygon({{s.x + 2, s.bottom() - 2.6}, {s.right() - 3.4, s.bottom() - 2.6}, {s.right() - 4, s.bottom() + 1},
                     {s.x - 1, s.bottom() + 1}}),
            darken(stone, .28).alpha(.6));  // and its foot
    cv.fill(polygon({{s.right() - 8, s.bottom() + 1}, {s.right() - 4, s.bottom() - 5}, {s.right() + 1, s.bottom() + 1}}),
            darken(stone, .2));  // the spalled corner
    cv.stroke(segment(s.right() - 8, s.bottom() + .6, s.right() - 4, s.bottom() - 5), lighten(stone, .3).alpha(.6), .5);
  });
  cv.stroke(segment(s.x + 1, s.y + 2, s.x - .2, s.y + 8), lighten(stone, .35).alpha(.7), .7);  // the lit left arris
}

namespace {

// ---- wall 0: the rubble patch, the hanging lamp over the lens stand, its switch and the two rosettes ----

// The old patch of rubble stone where a flue was blocked up, the loose stone a little proud of its neighbours with a
// dark gap round it: something is there, nothing says what.
void rubblePatch(Canvas& cv) {
  const Rect p = kNichePaint;
  const Rect bed{p.x, 73, p.w, p.bottom() - 73};  // the patch's arch and its ring spring clear of the clock's plaque
  softShape(cv, arch(bed.inset(-3), 18), kPlum.alpha(.35), 4);
  shade(cv, arch(bed.inset(-2.5), 18), darken(kMortar, .1), {.bevel = 1});  // the lime it is bedded in
  castShadow(cv, 1.5, 2, 3, .4, [&] {
    cv.clip(arch(bed, 18), [&] {
      masonry(cv, p, kRubble, darken(kMortar, .2), 10.5, 15, .9);
      Rng rng(77);
      for (int i = 0; i < 30; i++)
        cv.fill(ellipse(p.x + rng.uniform(0, p.w), p.y + rng.uniform(0, p.h), rng.uniform(.6, 1.6)),
                darken(kRubble, .35).alpha(.5));
    });
  });
  innerShadow(cv, arch(bed, 18), 3, 4, .45);
  // The arch's own stones round the patch, their joints radiating, and the sill it was built up on, its shadow on the
  // brick; all of it kept off the left arrow.
  cv.clip(roundRect({41, 0, 439, 320}), [&] {  // the ring runs into the corner
  cv.stroke(arch(bed.inset(-4.5), 20), darken(kMortar, .05), 5);
  cv.stroke(arch(bed.inset(-7), 22), darken(kMortar, .4).alpha(.7), .8);
  for (double y = bed.y + 26; y < bed.bottom() - 4; y += 11)
    for (double x : {bed.x - 7, bed.right() + 2}) cv.stroke(segment(x, y, x + 5, y), darken(kMortar, .4).alpha(.7), .7);
  for (int k = 1; k < 8; k++) {
    const double a = k * std::numbers::pi / 8, cx = bed.centerX(), rx = bed.w / 2 + 2;
    if (std::abs(std::cos(a)) * rx < bed.w / 2 - 18) cv.stroke(segment(cx - rx * std::cos(a), bed.y + 2 - 5 * std::sin(a) + 5, cx - rx * std::cos(a), bed.y - 5), darken(kMortar, .4).alpha(.7), .7);
  }
  });
  const double sillX = std::max(bed.x - 9, 42.0), sillW = bed.right() + 9 - sillX;
  shadeBelow(cv, {sillX + 1, bed.bottom() + 5, sillW - 2, 7}, .45);
  shade(cv, roundRect({sillX, bed.bottom() - 1, sillW, 6}, 1), darken(kRubble, .02), {.bevel = 1});
  cv.fill(roundRect({sillX + 1, bed.bottom() - 1, sillW - 2, 1.6}), lighten(kRubble, .25).alpha(.7));
  // The loose stone itself: a rough block of the same rubble, its corners knocked off, pitted and a little proud, so
  // its lit top and left edges and the dark gap round it read as a stone that has worked loose.
  shade(cv, looseStoneShape(1.2), darken(kPlum, .1).alpha(.7), {.bevel = 0, .outline = false});
  castShadow(cv, 1, 1.4, 1.5, .5, [&] { looseStone(cv); });
}

// The hanging lamp over the stand, its green enamel shade, unlit; the flex runs up to the ceiling and along it to
// the switch's conduit.
void hangingLamp(Canvas& cv, bool lit) {
  const Point c{kLampAt.x, kLampAt.y};
  cv.stroke(segment(c.x, 43, c.x, c.y - 18), Color::hex(0x2a2420), 1);  // the flex, through the conduit's box
  castShadow(cv, 2, 3, 3, .4, [&] {
    metal(cv, roundRect({c.x - 3, c.y - 20, 6, 6}, 1.5), kBrass, .5);
    shade(cv, svgPath("M" + std::to_string(c.x - 6) + " " + std::to_string(c.y - 15) + " L" +
                      std::to_string(c.x + 6) + " " + std::to_string(c.y - 15) + " L" + std::to_string(c.x + 22) + " " +
                      std::to_string(c.y) + " L" + std::to_string(c.x - 22) + " " + std::to_string(c.y) + "Z"),
          Color::hex(0x3e6a4a), {.bevel = 1, .gloss = .4});
  });
  shade(cv, ellipse(c.x, c.y, 22, 3.5), lit ? Color::hex(0xfff0c8) : Color::hex(0xd8d0b8), {.bevel = .4});
  shade(cv, ellipse(c.x, c.y + 1.5, 5, 3), lit ? Color::hex(0xfffaf0) : Color::hex(0xc8c0b0), {.bevel = .4});
}

// The lens stand: a brass tripod on the stones before the wall, a ring clamp on its rod where the lens goes.
void lensStand(Canvas& cv) {
  const double cx = kPlacedGlassAt.x + 18, cy = kPlacedGlassAt.y + 18;
  constexpr double foot = 290, clampIn = kLensRimOnStand + 1.7, clampOut = clampIn + 3.5;
  contactShadow(cv, cx, foot + 2, 30, 4);
  softShape(cv, ellipse(cx + 10, foot + 3, 38, 5), kPlum.alpha(.3), 4);
  castShadow(cv, 3, 2, 3, .45, [&] {
    for (double dx : {-26.0, 0.0, 26.0})
    {
      metal(cv, polygon({{cx - 1.5, cy + 22}, {cx + 1.5, cy + 22}, {cx + dx + 2, foot}, {cx + dx - 2, foot}}),
            darken(kBrass, .2), .4);
      metal(cv, ellipse(cx + dx, foot, 3.4, 1.6), darken(kBrass, .3), .4);
    }
    metal(cv, roundRect({cx - 2.5, cy + clampIn + 1, 5, 31 - clampIn}, 1.5), kBrass, .5);
    // The ring clamp, the wall showing through it, its screw at the side: a little wider than the lens's rim.
    metal(cv, ellipse(cx, cy, clampOut) + ellipse(cx, cy, clampIn), kBrass, .8);
    metal(cv, roundRect({cx + clampOut - 2, cy - 3, 7, 6}, 1.5), kBrass, .5);
  });
  cv.stroke(ellipse(cx, cy, clampIn), darken(kBrass, .5).alpha(.7), .8);
}

// The rotary switch on its brass plate, its conduit climbing to the ceiling over the lamp.
void lampSwitch(Canvas& cv) {
  const Rect s = kSwitchOnWall;
  const double cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  const double run = 76;  // the conduit's height on the wall, clear of the clock's plaque
  castShadow(cv, 1, 2, 2, .4, [&] {
    tube(cv, svgPath("M" + std::to_string(s.x + 10) + " " + std::to_string(cy) + " L" + std::to_string(s.x + 2) + " " +
                     std::to_string(cy) + " Q" + std::to_string(s.x - 6) + " " + std::to_string(cy) + " " +
                     std::to_string(s.x - 6) + " " + std::to_string(cy - 8) + " L" + std::to_string(s.x - 6) + " " +
                     std::to_string(run + 4) + " Q" + std::to_string(s.x - 6) + " " + std::to_string(run) + " " +
                     std::to_string(s.x - 10) + " " + std::to_string(run) + " L" + std::to_string(kLampAt.x + 4) + " " +
                     std::to_string(run)),
         Color::hex(0x5a5a58), 2.2);
    for (double x = kLampAt.x + 24; x < s.x - 10; x += 22) metal(cv, roundRect({x, run - 2.4, 3, 4.8}, 1), kIron, .4);
    metal(cv, roundRect({kLampAt.x - 5, run - 5, 10, 10}, 2), Color::hex(0x6a6a66), .6);  // where it meets the flex
  });
  castShadow(cv, 2, 3, 4, .5, [&] {  // the oak pattress block it is screwed to
    wood(cv, roundRect({s.x + 3, s.y, s.w - 6, s.h}, 2.5), {s.x + 3, s.y, s.w - 6, s.h}, kDarkOak, Grain::Along, 1);
  });
  for (double y : {s.y + 4.0, s.bottom() - 4.0})
    for (double x : {s.x + 6.5, s.right() - 6.5}) stud(cv, x, y, 1.1, kIron);
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    brass(cv, roundRect({s.x + 8, s.y + 3, s.w - 16, s.h - 6}, 4), .8);
    cv.fill(roundRect({s.x + 8, s.y + 3, s.w - 16, s.h - 6}, 4),
            Paint::linear({s.x + 8, 0}, {s.right() - 8, 0}, {{0, Color::hex(0x5a3c1a, .2)}, {1, Color::hex(0x3a2418, .42)}}));
    shade(cv, ellipse(cx, cy, 11), Color::hex(0x2e2824), {.bevel = 1, .gloss = .6});
    shade(cv, roundRect({cx - 2.5, cy - 10, 5, 20}, 2.5), Color::hex(0x4a403a), {.bevel = .6, .gloss = .5});
  });
}

// A stoneware oil lamp lit on a bracket shelf by the window's corner: the wall's light before the hanging lamp.
void oilLampShelf(Canvas& cv, Rect r) {
  cv.fit(r, 40, 44, [&] {
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      wood(cv, roundRect({0, 34, 40, 4}, 1), {0, 34, 40, 4}, kOak, Grain::Across, .6);
      wood(cv, polygon({{6, 38}, {10, 38}, {10, 44}}), {6, 38, 4, 6}, kDarkOak, Grain::Along, .3);
      wood(cv, polygon({{30, 38}, {34, 38}, {30, 44}}), {30, 38, 4, 6}, kDarkOak, Grain::Along, .3);
      shade(cv, svgPath("M10 34 C8 28 12 24 20 24 C28 24 32 28 30 34Z"), Color::hex(0xb0784a), {.bevel = .8});
      glass(cv, svgPath("M15 24 C12 18 14 8 18 4 L22 4 C26 8 28 18 25 24Z"), Color::hex(0xfff0d0));
    });
    shade(cv, ellipse(20, 15, 2.4, 4.5), Color::hex(0xffe9a8), {.bevel = 0, .outline = false});
    glow(cv, ellipse(20, 15, 2.4, 4.5));
  });
}

// A low cabinet of rough specimens, its glazed top crowded with lumps of stone as they came from the ground.
void specimenCase(Canvas& cv, Rect r) {
  cv.fit(r, 60, 80, [&] {
    contactShadow(cv, 30, 79, 28, 3);
    castShadow(cv, 2.5, 1.5, 3, .45, [&] {
      wood(cv, roundRect({4, 30, 52, 50}, 2), {4, 30, 52, 50}, kOak, Grain::Across, 1);
      shade(cv, roundRect({8, 36, 44, 16}, 1), darken(kOak, .25), {.bevel = -.8});
      shade(cv, roundRect({8, 56, 44, 18}, 1), darken(kOak, .25), {.bevel = -.8});
      glass(cv, roundRect({0, 0, 60, 30}, 3), Color::hex(0xd8ecea), [&] {
        // Four rough pieces of unlike shape and colour, jumbled together: a spray of quartz points, an angular
        // lump of green, a split flint and a brown pebble, none of them cut or polished.
        shade(cv, polygon({{6, 28}, {8, 18}, {15, 14}, {20, 20}, {19, 28}}), Color::hex(0x6a8a5a), {.bevel = .6});
        for (double a : {-22.0, -6.0, 10.0, 24.0})
          cv.at(27, 28, a, 1, [&] {
            shade(cv, polygon({{-2.4, 0}, {-2.4, -12}, {0, -16}, {2.4, -12}, {2.4, 0}}), Color::hex(0xe6e2d8),
                  {.bevel = .5});
          });
        shade(cv, polygon({{35, 28}, {38, 21}, {46, 17}, {50, 22}, {47, 28}}), Color::hex(0x4a4a52), {.bevel = .6});
        shade(cv, ellipse(53, 25, 5, 3.4), Color::hex(0x9a6a42), {.bevel = .5});
      });
    });
  });
}

// The stone washing trough where rough pieces are scrubbed before they are cut: a thick sandstone trough seen a
// little from above, its top a broad rim with the basin sunk in it, on two piers of big dressed blocks; a brass cock
// on a lead pipe over the basin, a scrubbing brush and a tin mug on the rim's wide end. The piers stand clear of the
// lens stand's tap area.
void washTrough(Canvas& cv, Rect r) {
  const Color sandstone = Color::hex(0xb8a488), block = darken(kRubble, .22);
  const double top = r.y, lip = r.y + 12, foot = r.y + 31;  // the rim's back edge, its front arris, the slab's underside
  const Rect basin{r.x + 38, top + 2.5, r.w - 50, lip - top - 5};
  auto grit = [&](Rect a, Color c, int n, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < n; ++i)
      cv.fill(ellipse(a.x + rng.uniform(0, a.w), a.y + rng.uniform(0, a.h), rng.uniform(.4, 1.2)), darken(c, .3).alpha(.45));
  };
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 4);
  // The hollow under the slab between the piers, in deep shade.
  softShape(cv, roundRect({r.x + 8, foot - 2, r.w - 16, r.bottom() - foot + 2}), Color::hex(0x2a1e1c, .7), 4);
  castShadow(cv, 3, 3, 4, .45, [&] {
    for (double x : {r.x + 12, r.right() - 40}) {  // each pier two courses of big blocks, the upper the shallower
      int k = 0;
      for (auto [y, h] : {std::pair{foot, 12.0}, {foot + 12, r.bottom() - foot - 12}}) {
        const Rect b{x, y, 28, h};
        const Color c = mix(block, Color::hex(0x8a7a64), (k++ + (x > r.centerX())) % 2 * .5);
        shade(cv, roundRect(b, 1.2), c, {.bevel = 1.1}, [&] {
          cv.fill(roundRect(b), Paint::linear({b.x, 0}, {b.right(), 0}, {{0, kCream.alpha(.12)}, {1, kPlum.alpha(.28)}}));
          grit(b, c, 14, static_cast<uint32_t>(x * 7 + y));
        });
      }
    }
    for (double x : {r.x + 12, r.right() - 40}) shadeBelow(cv, {x, foot, 28, 8}, .5);  // the slab's shade on them
    // The slab: its front face tooled and falling into shade towards the underside, a chamfer at its arris.
    const Rect front{r.x, lip, r.w, foot - lip};
    shade(cv, roundRect(front, 1.5), darken(sandstone, .08), {.bevel = 1.2}, [&] {
      cv.fill(roundRect(front), Paint::vertical(front, {{0, kCream.alpha(.1)}, {.6, kPlum.alpha(.1)}, {1, kPlum.alpha(.4)}}));
      Rng rng(1518);
      for (int i = 0; i < 46; ++i) {  // the mason's tooling, short strokes all one way
        const double x = rng.uniform(r.x + 2, r.right() - 4), y = rng.uniform(lip + 3, foot - 3);
        cv.stroke(segment(x, y, x + 2.4, y - 1.6), darken(sandstone, .3).alpha(.35), .5);
      }
      grit(front, sandstone, 30, 1519);
      // A wet stain run down from the basin's lip under the cock.
      softShape(cv, roundRect({basin.centerX() - 6, lip, 14, foot - lip}, 5), Color::hex(0x5a4a3a, .28), 3);
    });
    // The top: a broad rim lit from above, wider at the left where things stand.
    const Shape rim = polygon({{r.x + 3, top}, {r.right() - 3, top}, {r.right(), lip}, {r.x, lip}});
    shade(cv, rim, lighten(sandstone, .1), {.bevel = .8}, [&] { grit({r.x, top, r.w, lip - top}, sandstone, 24, 1520); });
  });
  cv.stroke(segment(r.x + 1, lip + .6, r.right() - 1, lip + .6), lighten(sandstone, .3).alpha(.8), .8);  // the chamfer
  // The basin sunk in the rim: its far inner wall lit, the shade under the back rim, a skin of water in its foot.
  const Shape hole = polygon({{basin.x + 1, basin.y}, {basin.right() - 1, basin.y}, {basin.right(), basin.bottom()},
                              {basin.x, basin.bottom()}});
  cv.fill(hole, Paint::vertical(basin, {{0, darken(sandstone, .55)}, {.5, darken(sandstone, .3)}, {1, darken(sandstone, .4)}}));
  cv.clip(hole, [&] {
    cv.fill(roundRect({basin.x, basin.bottom() - 2.6, basin.w, 2.6}), Color::hex(0x5a6e72, .8));
    cv.stroke(segment(basin.x + 10, basin.bottom() - 1.6, basin.x + 30, basin.bottom() - 1.6), Color::hex(0xdce8e4, .6), .5);
  });
  innerShadow(cv, hole, 1.6, 1.6, .6);
  cv.stroke(segment(basin.x, basin.bottom() + .4, basin.right(), basin.bottom() + .4), lighten(sandstone, .3).alpha(.8), .6);
  // The lead pipe down the wall, the cock over the basin and its drip.
  const double px = basin.centerX() - 6;
  castShadow(cv, 1.5, 2, 2, .42, [&] {
    metal(cv, roundRect({px - 2, top - 44, 4, 34}, 2), Color::hex(0x7a7e84), .5);
    brass(cv, svgPath("M" + std::to_string(px - 3) + " " + std::to_string(top - 14) + " L" + std::to_string(px + 10) + " " +
                      std::to_string(top - 14) + " L" + std::to_string(px + 12) + " " + std::to_string(top - 7) + " L" +
                      std::to_string(px + 8) + " " + std::to_string(top - 7) + " L" + std::to_string(px + 7) + " " +
                      std::to_string(top - 10) + " L" + std::to_string(px - 3) + " " + std::to_string(top - 10) + "Z"),
          .6);
    brass(cv, roundRect({px - 1, top - 20, 3, 6}, 1), .4);
    brass(cv, roundRect({px - 5, top - 21, 11, 2.4}, 1.2), .4);
  });
  // The brush lying on the rim, bristles down, and the mug standing beside it.
  castShadow(cv, 1.5, 1.5, 2, .4, [&] {
    wood(cv, roundRect({r.x + 5, top + 2, 20, 5}, 2.4), {r.x + 5, top + 2, 20, 5}, Color::hex(0xc89a6a), Grain::Across, .6);
    for (double x = r.x + 7; x < r.x + 24; x += 2.2) cv.stroke(segment(x, top + 7, x, top + 9), Color::hex(0x5a4030), .7);
    const Rect mug{r.x + 27, top - 4, 9, 11};
    metal(cv, roundRect(mug, 1.5), Color::hex(0x9aa4a8), .6);
    cv.fill(ellipse(mug.centerX(), mug.y + .6, 4.4, 1.2), Color::hex(0x4a5054));
    tube(cv, svgPath("M" + std::to_string(mug.right()) + " " + std::to_string(mug.y + 2) + " C" + std::to_string(mug.right() + 4) +
                     " " + std::to_string(mug.y + 2) + " " + std::to_string(mug.right() + 4) + " " + std::to_string(mug.y + 8) +
                     " " + std::to_string(mug.right()) + " " + std::to_string(mug.y + 8)),
         Color::hex(0x9aa4a8), 1.2);
  });
}

// A hessian sack of polishing sand slumped on the stones near us, its neck rolled down; fills r.
void sandSack(Canvas& cv, Rect r) {
  cv.fit(r, 56, 44, [&] {
    contactShadow(cv, 28, 43, 27, 4);
    const Color hessian = Color::hex(0x9a7e58);
    castShadow(cv, 3, 2, 4, .45, [&] {
      const Shape body = svgPath("M8 16 C2 24 0 38 6 42 C18 46 40 46 52 42 C58 36 54 22 48 16 C40 10 16 10 8 16Z");
      fabric(cv, body, hessian, 1.6);
      cv.clip(body, [&] {
        for (double x = 0; x < 60; x += 2.6) cv.stroke(segment(x, 8, x + 2, 46), darken(hessian, .2).alpha(.35), .5);
        for (double y = 10; y < 46; y += 2.6) cv.stroke(segment(0, y, 60, y + 1), lighten(hessian, .15).alpha(.3), .5);
      });
      fabric(cv, ellipse(28, 15, 19, 6), darken(hessian, .08), 1);
      cv.fill(ellipse(28, 15, 14, 3.6), Color::hex(0xd8ccae));
      softShape(cv, ellipse(28, 15.5, 13, 3), Color::hex(0xc8b890), 1.5);
      cv.stroke(svgPath("M14 34 C22 36 34 35 42 32"), darken(hessian, .35).alpha(.5), .8);
    });
  });
}

// A string of garlic hung from a nail, the bulbs of uneven size and turned every way; its top at (x, y).
void garlicString(Canvas& cv, double x, double y) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    metal(cv, ellipse(x, y, 1.4), kIron, .4);
    tube(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " C" + std::to_string(x - 3) + " " +
                     std::to_string(y + 20) + " " + std::to_string(x + 3) + " " + std::to_string(y + 34) + " " +
                     std::to_string(x) + " " + std::to_string(y + 48)),
         Color::hex(0xa8905a), 1.6);
    Rng rng(1505);
    for (int i = 0; i < 9; i++) {
      const double by = y + 8 + i * 4.6, bx = x + (i % 2 ? 4 : -4) + rng.uniform(-1.5, 1.5), r = rng.uniform(3.6, 5.2);
      shade(cv, svgPath("M" + std::to_string(bx) + " " + std::to_string(by - r - 2) + " C" + std::to_string(bx + r * 1.3) +
                        " " + std::to_string(by - r * .5) + " " + std::to_string(bx + r) + " " + std::to_string(by + r) + " " +
                        std::to_string(bx) + " " + std::to_string(by + r) + " C" + std::to_string(bx - r) + " " +
                        std::to_string(by + r) + " " + std::to_string(bx - r * 1.3) + " " + std::to_string(by - r * .5) + " " +
                        std::to_string(bx) + " " + std::to_string(by - r - 2) + "Z"),
            mix(Color::hex(0xe8dcc4), Color::hex(0xc8a88a), rng.uniform(0, 1)), {.bevel = 1});
      cv.stroke(segment(bx, by - r, bx + .6, by + r - 1), Color::hex(0xa88a6a, .6), .5);
    }
  });
}

// An iron hook rail screwed to the lime with a ladle, a skimmer and a small pan of different sizes hung on it.
void hookRail(Canvas& cv, double x, double y) {
  castShadow(cv, 2, 3, 4, .45, [&] {
    wood(cv, roundRect({x, y, 64, 6}, 1.5), {x, y, 64, 6}, kDarkOak, Grain::Across, .8);
    tube(cv, svgPath("M" + std::to_string(x + 10) + " " + std::to_string(y + 4) + " L" + std::to_string(x + 10) + " " +
                     std::to_string(y + 50)), Color::hex(0x8a8e90), 1.6);
    metal(cv, ellipse(x + 10, y + 54, 5, 3.4), Color::hex(0x8a8e90), .6);  // the ladle's bowl
    tube(cv, svgPath("M" + std::to_string(x + 28) + " " + std::to_string(y + 4) + " L" + std::to_string(x + 28) + " " +
                     std::to_string(y + 30)), kDarkOak, 1.8);
    metal(cv, ellipse(x + 28, y + 38, 7, 8), Color::hex(0x9a6a44), .7);  // a copper skimmer
    for (double dx : {-3.0, 0.0, 3.0}) cv.fill(ellipse(x + 28 + dx, y + 38, .8), kPlum.alpha(.6));
    tube(cv, svgPath("M" + std::to_string(x + 50) + " " + std::to_string(y + 4) + " L" + std::to_string(x + 50) + " " +
                     std::to_string(y + 20)), kIron, 1.8);
    metal(cv, ellipse(x + 50, y + 32, 11, 12), Color::hex(0x4a4846), .6);  // an iron pan hung by its handle
    cv.fill(ellipse(x + 51, y + 33, 8, 9), kPlum.alpha(.3));
  });
}

void wall0(Canvas& cv) {
  garlicString(cv, 146, 76);
  rubblePatch(cv);
  lampSwitch(cv);
  hangingLamp(cv, false);
  for (int k = 0; k < 2; k++) {
    const Point at{kRosetteAt[k].x, kRosetteAt[k].y};
    const double h = kRosetteRadius * 1.12;
    castShadow(cv, 3, 4, 5, .55, [&] {
      // The plate's thickness: its lower and right edges in shade under the face.
      metal(cv, roundRect({at.x - h + 1.6, at.y - h + 2.2, 2 * h, 2 * h}, 3), Color::hex(0x2e2c2a), .3);
      metal(cv, roundRect({at.x - h, at.y - h, 2 * h, 2 * h}, 3), Color::hex(0x56504a), .6);
    });
    // Aged iron: rust bloom at the corners and a worn, lighter top edge.
    cv.clip(roundRect({at.x - h, at.y - h, 2 * h, 2 * h}, 3), [&] {
      for (double dx : {-h, h})
        for (double dy : {-h, h}) softShape(cv, ellipse(at.x + dx, at.y + dy, 5, 4), Color::hex(0x8a4a2a, .45), 2);
      cv.fill(roundRect({at.x - h, at.y - h, 2 * h, 1.4}), Color::hex(0xd8d0c0, .5));
    });
    for (double dx : {-h + 3, h - 3})
      for (double dy : {-h + 3, h - 3}) stud(cv, at.x + dx, at.y + dy, 1, kBrass);
    rosettePlate(cv, at, kRosetteRadius);
    pointer(cv, at, kRosetteRadius * .8, kKnobLock.code[k]);
  }
  oilLampShelf(cv, {382, 96, 40, 44});
  // Soot and steam-stain on the brick over the trough, where the copper stood before.
  softShape(cv, ellipse(296, 166, 56, 20), Color::hex(0x3a2a24, .35), 12);
  softShape(cv, ellipse(296, 174, 36, 12), Color::hex(0x2a201c, .3), 8);
  washTrough(cv, {238, 182, 116, 58});
  specimenCase(cv, {356, 160, 60, 80});
  lensStand(cv);
  sandSack(cv, {352, 262, 58, 44});
  // The stones of the floor before the wall: a wooden tray of rough pebbles pushed into the corner, low.
  castShadow(cv, 2, 2, 3, .45, [&] {
    wood(cv, roundRect({70, 262, 56, 16}, 2), {70, 262, 56, 16}, kDarkOak, Grain::Across, .8);
  });
  // Rough pebbles heaped in it anyhow, of every size, none in a row.
  Rng rng(15);
  for (int i = 0; i < 16; i++) {
    const double x = rng.uniform(76, 120), y = 264 - rng.uniform(0, 6) * (1 - std::abs(x - 98) / 26);
    shade(cv, ellipse(x, y, rng.uniform(2, 5), rng.uniform(1.6, 3.2)),
          mix(kRubble, Color::hex(0x8a6a5a), rng.uniform(0, 1)), {.bevel = .5});
  }
}

// ---- wall 1: the workbench with its cupboard of two knobs, the wheel, the tool board and the bench lamp ----

void toolBoard(Canvas& cv, Rect r) {
  cv.fit(r, 120, 50, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] { wood(cv, roundRect({0, 0, 120, 50}, 2), {0, 0, 120, 50}, kOak, Grain::Across, 1); });
    // Tongs, a file, a mallet and a pair of dividers, each unlike the others.
    metal(cv, svgPath("M12 8 L16 8 L14 40 Z"), kSteel, .4);
    metal(cv, svgPath("M18 8 L22 8 L16 40 Z"), kSteel, .4);
    metal(cv, roundRect({38, 6, 5, 30}, 1), Color::hex(0x8a9aa4), .4);
    wood(cv, roundRect({37, 34, 7, 10}, 2), {37, 34, 7, 10}, kDarkOak, Grain::Along, .4);
    wood(cv, roundRect({60, 10, 4, 32}, 2), {60, 10, 4, 32}, Color::hex(0xc8a070), Grain::Along, .4);
    wood(cv, roundRect({54, 4, 16, 10}, 3), {54, 4, 16, 10}, Color::hex(0xa87a50), Grain::Across, .5);
    metal(cv, svgPath("M92 6 L96 6 L106 42 L103 42 L94 12 L85 42 L82 42Z"), kBrass, .4);
    for (double x : {14.0, 40.0, 62.0, 94.0}) stud(cv, x, 5, 1.2, kIron);
  });
}

// The articulated bench lamp, lit: the key light of the bench wall.
void benchLamp(Canvas& cv, Rect r, bool lit) {
  cv.fit(r, 50, 60, [&] {
    castShadow(cv, 2, 2, 2, .4, [&] {
      metal(cv, ellipse(40, 58, 9, 2.4), Color::hex(0x3a4a3e), .5);
      tube(cv, svgPath("M40 57 L34 28 L14 14"), Color::hex(0x3a4a3e), 2.2);
      metal(cv, ellipse(34, 28, 2.2), kBrass, .4);
      shade(cv, svgPath("M4 8 L20 4 L24 20 L6 24Z"), Color::hex(0x3e6a4a), {.bevel = .8, .gloss = .4});
    });
    if (lit) {
      shade(cv, ellipse(14, 22, 6, 3), Color::hex(0xfff4d8), {.bevel = 0, .outline = false});
      glow(cv, ellipse(14, 22, 6, 3));
    }
  });
}

// A plank shelf on iron brackets over the wheel: a stoneware bottle of oil, a brass oil can, a pot of brushes and
// a small wooden box with its lid ajar; fills r.
void oilShelf(Canvas& cv, Rect r) {
  cv.fit(r, 130, 40, [&] {
    castShadow(cv, 2.5, 3, 3.5, .42, [&] {
      for (double x : {16.0, 110.0}) metal(cv, svgPath("M" + std::to_string(x) + " 32 L" + std::to_string(x + 4) + " 32 L" + std::to_string(x + 4) + " 40Z"), kIron, .4);
      wood(cv, roundRect({0, 28, 130, 5}, 1), {0, 28, 130, 5}, kOak, Grain::Across, .8);
      shade(cv, svgPath("M8 28 C6 20 8 12 13 10 L13 4 L19 4 L19 10 C24 12 26 20 24 28Z"), Color::hex(0x9a7a58),
            {.bevel = 1, .gloss = .4}, [&] { cv.fill(roundRect({0, 0, 40, 12}), Color::hex(0xd8c8a8).alpha(.6)); });
      brass(cv, svgPath("M38 28 C36 22 40 16 46 16 C52 16 56 22 54 28Z"), .8);
      brass(cv, polygon({{50, 18}, {66, 8}, {67, 10}, {53, 21}}), .4);
      shade(cv, roundRect({74, 16, 14, 12}, 2), Color::hex(0x6a7a8a), {.bevel = .6, .gloss = .3});
      for (double a : {-14.0, -3.0, 10.0})
        cv.at(81, 17, a, 1, [&] {
          wood(cv, roundRect({-1, -14, 2, 14}), {-1, -14, 2, 14}, Color::hex(0xc89a5a), Grain::Along, .3);
          cv.fill(roundRect({-1.6, -18, 3.2, 5}, 1.5), Color::hex(0x5a4030));
        });
      wood(cv, roundRect({94, 16, 28, 12}, 1), {94, 16, 28, 12}, Color::hex(0xa87a50), Grain::Across, .8);
      cv.at(108, 16, -12, 1, [&] { wood(cv, roundRect({-15, -3, 30, 3}, 1), {-15, -3, 30, 3}, Color::hex(0xb88a5a), Grain::Across, .6); });
    });
  });
}

// A low box of clean rags pushed against the bench, near us; fills r.
void ragBox(Canvas& cv, Rect r) {
  cv.fit(r, 60, 36, [&] {
    contactShadow(cv, 30, 35, 29, 3.5);
    castShadow(cv, 3, 2, 4, .45, [&] {
      for (auto [x, y, c] : {std::tuple{14.0, 10.0, 0xd8ccb0}, {30.0, 8.0, 0x8a4a36}, {46.0, 11.0, 0x6a8a88}})
        fabric(cv, ellipse(x, y, 12, 6), Color::hex(c), 1.2);
      wood(cv, roundRect({2, 12, 56, 24}, 1), {2, 12, 56, 24}, kOak, Grain::Across, 1);
      cv.stroke(segment(4, 23, 56, 23), darken(kOak, .35).alpha(.6), .8);
      shade(cv, roundRect({24, 17, 12, 3}, 1.5), darken(kOak, .45), {.bevel = -.4, .outline = false});
    });
  });
}

// `knobs`: the panel's knobs in their holes as its close-up starts them, as the wall shows them; else the holes bare,
// for the close-up's ground under the game's knobs.
void wall1(Canvas& cv, bool knobs) {
  toolBoard(cv, {250, 78, 120, 50});
  // The bench: an oak top on a carcass of drawers left and right, the cupboard of knobs in the middle.
  contactShadow(cv, 240, 241, 180, 4);
  castShadow(cv, 3, 3, 4, .45, [&] {
    wood(cv, roundRect({64, 190, 352, 50}, 1), {64, 190, 352, 50}, kOak, Grain::Along, 1);
    for (Rect d : {Rect{74, 198, 118, 18}, Rect{74, 219, 118, 18}, Rect{308, 198, 98, 39}})
      wood(cv, roundRect(d, 1), d, lighten(kOak, .05), Grain::Across, .8);
    wood(cv, roundRect({56, 178, 368, 13}, 2), {56, 178, 368, 13}, lighten(kOak, .1), Grain::Across, 1.2);
    wood(cv, polygon({{56, 178}, {424, 178}, {418, 171}, {62, 171}}), {56, 171, 368, 7}, lighten(kOak, .28), Grain::Along, .6);
  });
  cv.fill(roundRect({66, 191, 348, 5}), kPlum.alpha(.3));  // the top's shade on the drawers
  for (double x : {133.0, 357.0}) metal(cv, roundRect({x - 7, 205, 14, 4}, 2), kBrass, .4);
  metal(cv, roundRect({126, 226, 14, 4}, 2), kBrass, .4);
  fitCentered(cv, kPanelNear, kPanelPaint, [&] {
    knobPanel(cv, false);
    if (knobs) panelKnobsAt(cv, kKnobStart);
  });
  oilShelf(cv, {66, 72, 130, 40});
  grindingWheel(cv, {82, 126, 86, 54});
  benchLamp(cv, {330, 120, 50, 60}, true);
  ragBox(cv, {92, 256, 62, 38});
  // A jar of water with a brush, and an apron of blue ticking thrown over the bench's end.
  glass(cv, roundRect({184, 160, 14, 18}, 3), Color::hex(0xc8e4e8));
  cv.stroke(segment(192, 162, 196, 146), Color::hex(0x9a6a3a), 1.2);
  fabric(cv, svgPath("M396 176 C404 174 414 176 420 178 L422 214 C414 218 404 214 398 210Z"), Color::hex(0x4e6280), 1);
  for (double x : {401.0, 407.0, 413.0, 419.0})
    cv.stroke(segment(x, 176, x - 1, 213), Color::hex(0xd8d0c0, .35), .8);
  // A three-legged stool before the bench, near the viewer, on the stones.
  softShape(cv, ellipse(388, 297, 28, 4.5), kPlum.alpha(.4), 3);
  for (double dx : {-16.0, 16.0}) contactShadow(cv, 382 + dx, 296, 5, 2);
  castShadow(cv, 3, 2, 3, .45, [&] {
    for (double dx : {-16.0, 16.0}) wood(cv, polygon({{380 + dx * .4, 256}, {384 + dx * .4, 256}, {384 + dx, 296}, {380 + dx, 296}}), {370, 256, 30, 40}, kDarkOak, Grain::Along, .5);
    wood(cv, roundRect({372, 282, 20, 3}, 1), {372, 282, 20, 3}, darken(kOak, .15), Grain::Across, .5);
    wood(cv, ellipse(382, 256, 24, 6.5), {358, 249, 48, 13}, kOak, Grain::Across, 1);
  });
}

// ---- wall 2: the window, its seat and the slider cabinet ----

// A plank shelf by the window with the workshop's washing things: an enamel jug, a folded towel and a small
// potted ivy trailing over the edge; fills r.
void washShelf(Canvas& cv, Rect r) {
  cv.fit(r, 90, 46, [&] {
    castShadow(cv, 2.5, 3, 3.5, .42, [&] {
      for (double x : {12.0, 74.0}) metal(cv, svgPath("M" + std::to_string(x) + " 38 L" + std::to_string(x + 4) + " 38 L" + std::to_string(x + 4) + " 46Z"), kIron, .4);
      wood(cv, roundRect({0, 34, 90, 5}, 1), {0, 34, 90, 5}, kOak, Grain::Across, .8);
      shade(cv, svgPath("M8 34 C6 26 8 16 12 12 L10 8 L28 8 C30 16 30 26 28 34Z"), Color::hex(0xe8e4d8), {.bevel = 1, .gloss = .6},
            [&] { cv.fill(roundRect({0, 7, 40, 2.4}), kEnamel); });
      tube(cv, svgPath("M28 14 C36 14 36 26 28 26"), Color::hex(0xe8e4d8), 2);
      fabric(cv, roundRect({38, 24, 26, 10}, 2), Color::hex(0xc8b890), 1);
      cv.fill(roundRect({38, 28, 26, 1.6}), Color::hex(0x8a4a36).alpha(.7));
      shade(cv, svgPath("M68 34 L84 34 L82 22 L70 22Z"), Color::hex(0xa86a48), {.bevel = .8});
      Rng rng(2152);
      for (int i = 0; i < 10; ++i)
        shade(cv, ellipse(70 + rng.uniform(0, 14), 20 - rng.uniform(0, 6), 3, 2.2), mix(kLeaf, Color::hex(0x3a5e3a), rng.uniform()),
              {.bevel = .3, .outline = false});
      for (double k = 0; k < 4; ++k)
        shade(cv, ellipse(83 + k * .6, 36 + k * 2.6, 2.4, 1.8), kLeaf, {.bevel = .3, .outline = false});
    });
  });
}

// A small oak step for reaching the high shelves, near us on the stones; fills r.
void stepStool(Canvas& cv, Rect r) {
  cv.fit(r, 50, 36, [&] {
    contactShadow(cv, 25, 35, 25, 3.5);
    castShadow(cv, 3, 2, 4, .45, [&] {
      for (double x : {4.0, 40.0}) wood(cv, roundRect({x, 8, 6, 28}, 1), {x, 8, 6, 28}, kDarkOak, Grain::Along, .6);
      wood(cv, roundRect({8, 22, 34, 4}), {8, 22, 34, 4}, darken(kOak, .15), Grain::Across, .5);
      wood(cv, roundRect({0, 4, 50, 7}, 1.5), {0, 4, 50, 7}, kOak, Grain::Across, 1);
      shade(cv, roundRect({19, 6, 12, 3}, 1.5), darken(kOak, .45), {.bevel = -.4, .outline = false});
    });
  });
}

// A rolling ridge across the window, from its top line at `base` (waving by `amp`) down to the window's foot.
Shape ridge(Rect win, double base, double amp, double phase) {
  std::vector<Point> p{{win.right() + 4, win.bottom() + 4}, {win.x - 4, win.bottom() + 4}};
  for (double x = win.x - 4; x <= win.right() + 4; x += 2)
    p.push_back({x, base - amp * std::sin((x + phase) / 26) - amp * .4 * std::sin((x + phase * 2) / 9)});
  return polygon(p);
}

// A round-headed tree: its trunk, a crown of three lobes lit from the upper left and its shadow on the grass to the
// right; `s` its crown's half width, `far` how far it has faded into the haze.
void gardenTree(Canvas& cv, double x, double foot, double s, double far) {
  const Color leaf = mix(Color::hex(0x2a4a24), Color::hex(0x5a7068), far), bark = mix(Color::hex(0x5a4030), Color::hex(0x9aa49a), far);
  softShape(cv, ellipse(x + s * .7, foot + s * .08, s * 1.1, s * .18), Color::hex(0x2e4a28, .45 * (1 - far)), s * .15);
  shade(cv, roundRect({x - s * .1, foot - s * 1.2, s * .2, s * 1.2}, s * .06), bark, {.bevel = .3, .outline = false});
  const double cy = foot - s * 1.6;
  for (auto [dx, dy, r] : {std::tuple{-.45, .2, .7}, {.45, .22, .66}, {0.0, -.25, .8}}) {
    const double lx = x + dx * s, ly = cy + dy * s, rr = r * s;
    shade(cv, ellipse(lx, ly, rr, rr * .92), leaf, {.bevel = .6 * (1 - far), .outline = false});
    cv.fill(ellipse(lx, ly, rr, rr * .92),
            Paint::radial({lx - rr * .4, ly - rr * .45}, rr * 1.4,
                          {{0, lighten(leaf, .35).alpha(.8)}, {.55, leaf.alpha(0)}, {1, darken(leaf, .35).alpha(.6)}}));
  }
}

// The view from the workshop's window in the afternoon: a pale sky with two clouds, far downs gone blue-grey in the
// haze, a nearer green hill with a cottage and a few copses on it, the meadow before the window with a path winding
// up towards the cottage, and one tree near the glass.
void gardenView(Canvas& cv, Rect win) {
  cv.fill(roundRect(win.inset(-2)), Paint::vertical(win, {{0, Color::hex(0x4a7aa8)}, {.42, Color::hex(0x7890a4)},
                                                          {.62, Color::hex(0xa8a290)}, {1, Color::hex(0xa8a290)}}));
  softShape(cv, ellipse(win.right() - 16, win.y + 14, 30, 22), Color::hex(0xfff6dc, .35), 12);  // the sun off to the right
  for (auto [cx, cy, w] : {std::tuple{182.0, win.y + 16, 1.0}, {250.0, win.y + 28, .8}}) {  // clouds, lit on top, flat beneath
    const Paint lit = Paint::vertical({cx, cy - 9 * w, 1, 13 * w},
                                      {{0, Color::hex(0xe8e6e0)}, {.55, Color::hex(0xb4bcc6)}, {1, Color::hex(0x7a88a0)}});
    for (auto [dx, dy, r] : {std::tuple{-9.0, 1.0, 6.0}, {1.0, -2.0, 8.0}, {11.0, 0.0, 6.5}, {19.0, 2.0, 4.5}})
      cv.fill(ellipse(cx + dx * w, cy + dy * w, r * w, r * w * .8), lit);
    cv.fill(roundRect({cx - 14 * w, cy, 36 * w, 4 * w}, 2 * w), lit);
  }
  // The far downs: two ridges, the farther lighter and bluer, a band of haze lying along their feet.
  cv.fill(ridge(win, win.y + 56, 4, 30), Color::hex(0x667c8c));
  cv.fill(ridge(win, win.y + 62, 5, 90), Color::hex(0x4e6a66));
  softShape(cv, roundRect({win.x - 6, win.y + 62, win.w + 12, 8}, 4), Color::hex(0xf4f0e2, .4), 4);
  // The nearer hill, lit on its crest, a copse or two and the cottage on its shoulder.
  const Shape hill = ridge(win, win.y + 70, 6, 200);
  cv.fill(hill, Paint::vertical({0, win.y + 62, 1, 30}, {{0, Color::hex(0x4e6e3c)}, {1, Color::hex(0x3a5a2e)}}));
  Rng rng(1521);
  for (double x : {158.0, 171.0, 268.0}) {  // copses gone soft with distance
    const double y = win.y + 70 - 6 * std::sin((x + 200) / 26) - 2.4 * std::sin((x + 400) / 9) + 2;
    for (int k = 0; k < 3; ++k)
      cv.fill(ellipse(x + k * 3.2 - 3, y - rng.uniform(1, 3), rng.uniform(2.4, 3.6), rng.uniform(2, 3)),
              Color::hex(k == 1 ? 0x2a4428 : 0x344e30));
  }
  gardenTree(cv, 190, win.y + 72, 4, .45);
  {  // the cottage: a lime-washed front lit by the sun, its gable end in shade, a red tiled roof and a chimney
    const double x = 222, y = win.y + 72;
    softShape(cv, ellipse(x + 10, y + 1, 12, 1.6), Color::hex(0x3e5a34, .4), 1);
    shade(cv, polygon({{x + 12, y}, {x + 18, y}, {x + 18, y - 7}, {x + 15, y - 11}, {x + 12, y - 7}}), Color::hex(0xc8bca4), {.bevel = .3});
    shade(cv, roundRect({x, y - 7, 12, 7}), Color::hex(0xf0e6d0), {.bevel = .3});
    shade(cv, polygon({{x - 1, y - 7}, {x + 12.5, y - 7}, {x + 15, y - 11}, {x + 2, y - 11}}), Color::hex(0x8a3a2a), {.bevel = .4});
    cv.fill(polygon({{x + 12.5, y - 7}, {x + 15, y - 11}, {x + 15.6, y - 10}, {x + 13.4, y - 7}}), Color::hex(0x6a2a22, .6));
    shade(cv, roundRect({x + 3, y - 14, 2, 4}), Color::hex(0x8a5a4a), {.bevel = .2, .outline = false});
    for (double wx : {x + 2.4, x + 7.6}) cv.fill(roundRect({wx, y - 5.4, 2, 2}), Color::hex(0x4a4a52));
    cv.fill(roundRect({x + 5, y - 3.4, 1.8, 3.4}), Color::hex(0x6a3a2a));
  }
  // The meadow before the window, a darker swell of it in front, and the path winding up from the glass to the
  // cottage, narrowing as it goes.
  const Shape meadow = ridge(win, win.y + 82, 3, 60);
  cv.fill(meadow, Paint::vertical({0, win.y + 78, 1, win.bottom() - win.y - 78},
                                  {{0, Color::hex(0x3e6428)}, {1, Color::hex(0x24421a)}}));
  cv.fill(polygon({{226, win.y + 73}, {229, win.y + 73}, {236, win.y + 84}, {250, win.y + 94}, {262, win.bottom() + 2},
                   {232, win.bottom() + 2}, {236, win.y + 96}, {228, win.y + 86}}),
          Paint::vertical({0, win.y + 73, 1, win.h - 73}, {{0, Color::hex(0x8a7c62)}, {1, Color::hex(0x6e5c42)}}));
  softShape(cv, ellipse(win.x + 30, win.bottom() - 2, 50, 10), Color::hex(0x3a6630, .5), 6);
  for (int i = 0; i < 40; i++) {  // tufts of grass, larger nearer the glass
    const double y = rng.uniform(win.y + 86, win.bottom()), t = (y - win.y - 86) / (win.h - 86);
    const double x = rng.uniform(win.x, win.right()), l = 1 + 3 * t;
    cv.stroke(segment(x, y, x + rng.uniform(-.6, .6), y - l), Color::hex(i % 3 ? 0x2a4a20 : 0x6a9048, .5), .5 + .4 * t);
  }
  gardenTree(cv, 266, win.y + 96, 12, 0);
  // The afternoon haze over all of it, thickest on the horizon.
  cv.fill(roundRect(win), Paint::vertical(win, {{0, Color::hex(0xf8f4e8, 0)}, {.6, Color::hex(0xf8f4e8, .16)},
                                                {.85, Color::hex(0xf8f4e8, .06)}, {1, Color::hex(0xf8f4e8, 0)}}));
}

void wall2(Canvas& cv) {
  hookRail(cv, 58, 78);
  const Rect win{150, 82, 140, 98};
  // The lime-washed surround, whole round the window: under the curtain pole its head is a stone lintel of three
  // voussoirs and a keystone, clear of the clock's plaque, and it throws its shadow on the limewash.
  const Rect surround{win.x - 8, win.y - 6, win.w + 16, win.h + 10};
  const Color dressed = Color::hex(0xd8ccb0);
  castShadow(cv, 2, 3, 4, .4, [&] { shade(cv, roundRect(surround, 2), dressed, {.bevel = 1.4}); });
  castShadow(cv, 2, 3, 4, .45, [&] {
    const double top = win.y - 11;
    for (int k = 0; k < 4; k++) {
      const double x0 = win.x - 12 + k * (win.w + 24) / 4, x1 = x0 + (win.w + 24) / 4;
      shade(cv, roundRect({x0 + .5, top, x1 - x0 - 1, 10}, 1), mix(dressed, kRubble, .3 + (k * 3 % 4) / 10.0),
            {.bevel = .9});
    }
    shade(cv, polygon({{win.centerX() - 8, top - 3}, {win.centerX() + 8, top - 3}, {win.centerX() + 6, win.y + 1},
                       {win.centerX() - 6, win.y + 1}}),
          lighten(dressed, .06), {.bevel = 1});
  });
  cv.clip(roundRect(win), [&] { gardenView(cv, win); });
  for (double x : {win.x + win.w / 3, win.x + 2 * win.w / 3})
    shade(cv, roundRect({x - 2, win.y, 4, win.h}), Color::hex(0xe8dcc0), {.bevel = .6});
  shade(cv, roundRect({win.x, win.y + win.h / 2 - 2, win.w, 4}), Color::hex(0xe8dcc0), {.bevel = .6});
  // The reveal is deep: the lime's thickness shades the glass along the head and the left jamb.
  innerShadow(cv, roundRect(win), 4, 6, .6);
  cv.fill(roundRect({win.x, win.y, win.w, 7}), kPlum.alpha(.25));
  cv.fill(roundRect({win.x, win.y, 5, win.h}), kPlum.alpha(.18));
  // A projecting stone sill, its nosing lit, its soffit dark and the shadow it throws on the brick below.
  softShape(cv, roundRect({win.x - 12, win.bottom() + 10, win.w + 26, 9}, 3), kPlum.alpha(.5), 4);
  shade(cv, roundRect({win.x - 14, win.bottom() + 3, win.w + 28, 8}, 1), Color::hex(0xc8bca0), {.bevel = 1.2});
  cv.fill(roundRect({win.x - 14, win.bottom() + 3, win.w + 28, 1.8}), Color::hex(0xf0e8d4, .8));
  cv.fill(roundRect({win.x - 13, win.bottom() + 9, win.w + 26, 2}), darken(Color::hex(0xc8bca0), .4).alpha(.8));
  // Linen curtains tied back on either side; on the sill a stoneware mug of brushes and a rough lump of stone.
  const Color linen = Color::hex(0xd8c49a);
  auto curtain = [&] {
    const double x = win.x - 16;
    castShadow(cv, 2, 3, 4, .4, [&] {
      fabric(cv, svgPath("M" + std::to_string(x) + " 69 L" + std::to_string(x + 26) + " 69 C" + std::to_string(x + 22) +
                         " 100 " + std::to_string(x + 8) + " 120 " + std::to_string(x + 14) + " 136 C" +
                         std::to_string(x + 18) + " 150 " + std::to_string(x + 14) + " 170 " + std::to_string(x + 12) +
                         " 186 L" + std::to_string(x - 4) + " 186 C" + std::to_string(x - 2) + " 150 " +
                         std::to_string(x - 4) + " 100 " + std::to_string(x) + " 69Z"),
             linen, 1.4);
    });
    const Color cord = Color::hex(0x8a4a36);
    tube(cv, svgPath("M" + std::to_string(x - 7) + " 131 Q" + std::to_string(x + 4) + " 138 " + std::to_string(x + 15) + " 132"), cord, 1.6);
    tube(cv, svgPath("M" + std::to_string(x - 6) + " 130.4 Q" + std::to_string(x + 4) + " 136.6 " + std::to_string(x + 14) + " 131"),
         lighten(cord, .25), .6);
    metal(cv, ellipse(x - 7.5, 131, 1.8), kBrass, .4);
    tube(cv, segment(x + 4, 135, x + 4, 140), cord, .9);
    fabric(cv, svgPath("M" + std::to_string(x + 2.4) + " 140 L" + std::to_string(x + 5.6) + " 140 L" + std::to_string(x + 7) +
                       " 149 L" + std::to_string(x + 1) + " 149Z"),
           cord, .6);
  };
  curtain();
  cv.mirror(win.x + win.w / 2, curtain);
  wood(cv, roundRect({win.x - 22, 67, win.w + 44, 4}, 2), {win.x - 22, 67, win.w + 44, 4}, kDarkOak, Grain::Across, .6);
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    const double x = win.right() - 26, y = win.bottom() + 4;
    cv.stroke(segment(x - 1, y - 11, x - 5, y - 22), Color::hex(0x9a6a3a), 1.2);
    cv.stroke(segment(x + 1.5, y - 11, x + 4, y - 20), Color::hex(0xc89a5a), 1);
    shade(cv, roundRect({x - 5, y - 12, 10, 12}, 2), Color::hex(0x6a7a8a), {.bevel = .6, .gloss = .3});
    tube(cv, svgPath("M" + std::to_string(x + 5) + " " + std::to_string(y - 9) + " C" + std::to_string(x + 9) + " " +
                     std::to_string(y - 9) + " " + std::to_string(x + 9) + " " + std::to_string(y - 3) + " " +
                     std::to_string(x + 5) + " " + std::to_string(y - 3)),
         Color::hex(0x6a7a8a), 1.4);
    shade(cv, polygon({{x + 13, y}, {x + 15, y - 5}, {x + 21, y - 6}, {x + 24, y}}), Color::hex(0x8a7a6a), {.bevel = .5});
  });
  // The window seat, a long oak chest under the sill: the phone lies on its lid.
  contactShadow(cv, 220, 252, 86, 4);
  castShadow(cv, 2, 2, 4, .45, [&] {
    wood(cv, roundRect({138, 228, 164, 24}, 1), {138, 228, 164, 24}, kDarkOak, Grain::Across, 1);
    wood(cv, roundRect({134, 222, 172, 7}, 2), {134, 222, 172, 7}, kOak, Grain::Across, 1);
    wood(cv, polygon({{134, 222}, {306, 222}, {300, 215}, {140, 215}}), {134, 215, 172, 7}, lighten(kOak, .25), Grain::Along, .6);
  });
  cv.fill(roundRect({140, 229, 160, 4}), kPlum.alpha(.3));
  fabric(cv, roundRect({240, 214, 58, 9}, 4), Color::hex(0x9a4a36), 1.2);  // a cushion at the seat's end
  fitCentered(cv, kCabinetNear, kCabinetPaint, [&] { sliderCabinet(cv, false); });
  washShelf(cv, {334, 134, 90, 46});
  // A stoneware water jar by the wall's left end, and a fern in a crock on the floor by the seat.
  castShadow(cv, 2.5, 2, 3, .45, [&] {
    shade(cv, svgPath("M78 240 C64 236 62 206 72 192 L70 184 L98 184 L96 192 C106 206 104 236 90 240Z"),
          Color::hex(0xb89a70), {.bevel = 1.2, .gloss = .3});
    shade(cv, ellipse(84, 184, 14, 3), darken(Color::hex(0xb89a70), .3), {.bevel = .4});
  });
  castShadow(cv, 2, 2, 3, .45, [&] {
    shade(cv, svgPath("M332 246 L366 246 L362 276 L336 276Z"), Color::hex(0xa86a48), {.bevel = 1});
  });
  Rng rng(215);
  for (int i = 0; i < 9; i++) {
    const double a = -2.4 + i * .6;
    cv.at(349, 246, a * 28, 1, [&] { shade(cv, leaf(36 + rng.uniform(-4, 4), 7), kLeaf, {.bevel = .5}); });
  }
  stepStool(cv, {80, 262, 52, 36});
}

// ---- wall 3: the narrow plank door with its five sockets, a coat peg and a sconce ----

// The long peg rail left of the door with its shelf over it, and the boot bench under it: a wide piece of joinery
// the apron hangs from, a felt hat on the shelf, a canvas bag on the last peg.
void pegRailAndBench(Canvas& cv) {
  constexpr double l = 52, r = 196, rail = 124;
  castShadow(cv, 2.5, 3, 4, .45, [&] {
    wood(cv, roundRect({l, rail - 6, r - l, 5}, 1), {l, rail - 6, r - l, 5}, kOak, Grain::Across, .8);
    wood(cv, roundRect({l + 2, rail - 1, r - l - 4, 9}, 1), {l, rail - 1, r - l, 9}, darken(kOak, .08), Grain::Across, .8);
    for (double x : {l + 6, r - 10}) wood(cv, polygon({{x, rail + 8}, {x + 4, rail + 8}, {x + 4, rail + 14}}), {x, rail + 8, 4, 6}, kDarkOak, Grain::Along, .3);
    // A felt hat on the shelf.
    shade(cv, ellipse(80, rail - 7, 16, 3.5), Color::hex(0x5a4a44), {.bevel = .6});
    shade(cv, svgPath("M70 " + std::to_string(rail - 7) + " C70 " + std::to_string(rail - 20) + " 90 " + std::to_string(rail - 20) +
                      " 90 " + std::to_string(rail - 7) + "Z"),
          Color::hex(0x6a5a52), {.bevel = .8});
    cv.fill(roundRect({70.5, rail - 11, 19, 2.6}), Color::hex(0x8a4a36));
  });
  for (double x : {104.0, 178.0}) wood(cv, roundRect({x - 2, rail + 1, 4, 6}, 1.5), {x - 2, rail + 1, 4, 6}, kDarkOak, Grain::Along, .4);
  castShadow(cv, 2, 3, 4, .42, [&] {  // a canvas bag on the last peg
    tube(cv, svgPath("M172 " + std::to_string(rail + 4) + " L168 " + std::to_string(rail + 22) + " M184 " +
                     std::to_string(rail + 4) + " L188 " + std::to_string(rail + 22)),
         Color::hex(0x8a7a5a), 1.4);
    fabric(cv, svgPath("M164 146 L192 146 L194 178 C186 182 170 182 162 178Z"), Color::hex(0xa8a080), 1.2);
    cv.fill(roundRect({166, 152, 24, 2}), Color::hex(0x7a6a4a).alpha(.6));
  });
  // The bench: a thick oak seat on two end boards, open beneath.
  contactShadow(cv, (l + r) / 2, 240, (r - l) * .5, 3.5);
  castShadow(cv, 3, 2, 4, .45, [&] {
    for (double x : {l + 6, r - 16}) wood(cv, roundRect({x, 212, 10, 28}, 1), {x, 212, 10, 28}, darken(kOak, .1), Grain::Along, .8);
    wood(cv, roundRect({l + 10, 226, r - l - 20, 4}), {l, 226, r - l, 4}, darken(kOak, .2), Grain::Across, .5);
    wood(cv, roundRect({l, 204, r - l, 9}, 1.5), {l, 204, r - l, 9}, kOak, Grain::Across, 1.2);
  });
  shadeBelow(cv, {l + 10, 213, r - l - 20, 8}, .4);
}

// A pair of wooden clogs kicked off near us, one on its side; fills r.
void clogs(Canvas& cv, Rect r) {
  cv.fit(r, 60, 26, [&] {
    contactShadow(cv, 30, 25, 29, 3);
    const Color beech = Color::hex(0xc8965a);
    castShadow(cv, 2.5, 2, 3, .45, [&] {
      wood(cv, svgPath("M2 20 C2 12 8 8 16 8 L24 8 C28 8 30 12 30 16 L30 24 L4 24 C2 24 2 22 2 20Z"), {0, 8, 30, 16}, beech,
           Grain::Across, 1.2);
      shade(cv, ellipse(22, 11, 6, 2.4), darken(beech, .5), {.bevel = -.4, .outline = false});
      cv.at(44, 16, 18, 1, [&] {
        wood(cv, svgPath("M-12 6 C-14 -2 -8 -6 0 -6 L8 -6 C14 -6 14 2 12 6Z"), {-14, -6, 28, 12}, darken(beech, .08),
             Grain::Across, 1.2);
        shade(cv, ellipse(8, -2, 4, 3), darken(beech, .5), {.bevel = -.3, .outline = false});
      });
    });
  });
}

void wall3(Canvas& cv) {
  // The water pipe along the limewash from the corner, on its iron brackets, dropping behind the peg rail.
  castShadow(cv, 1.5, 3, 3, .42, [&] {
    tube(cv, svgPath("M434 122 L434 96 Q434 86 424 86 L70 86 Q60 86 60 96 L60 114"), Color::hex(0x7a7e84), 3.2);
    metal(cv, roundRect({429, 120, 10, 4}, 1), kIron, .5);  // the flange where it goes into the corner's brick
    for (double x : {120.0, 190.0, 300.0, 380.0}) metal(cv, roundRect({x - 2, 82, 4, 8}, 1), kIron, .4);
  });
  // A coil of hemp rope hung on an iron hook over the crates.
  castShadow(cv, 2, 3, 4, .42, [&] {
    tube(cv, svgPath("M372 100 L372 106 Q372 110 376 110"), kIron, 1.4);
    for (int k = 0; k < 4; k++)
      tube(cv, ellipse(372 + k * .8, 124 + k * .6, 13 - k * .6, 15 - k * .5), mix(Color::hex(0xb8a070), Color::hex(0x9a8458), k / 3.0), 2);
    tube(cv, svgPath("M366 136 Q362 142 364 148"), Color::hex(0x9a8458), 2);
  });
  // The doorway's dressed stone: long and short blocks up each jamb, a lintel over it and a worn step before it;
  // an oak frame inside the stone, in shade where the leaf is set back.
  {
    const Rect d = kDoorPaint, stone{d.x - 13, d.y - 14, d.w + 26, d.bottom() - d.y + 14};
    const Color dressed = Color::hex(0xa08c72);
    castShadow(cv, 2.5, 3, 5, .5, [&] {
      for (int side = 0; side < 2; ++side) {
        const double x = side ? d.right() + 2 : stone.x;
        int k = 0;
        for (double y = d.y; y < d.bottom() - 1; y += 16, ++k) {
          const double w = (k % 2 ? 9 : 13), bx = side ? x : x + 11 - w;
          const Color block = mix(dressed, darken(kRubble, .15), (k * 37 % 10) / 20.0);
          shade(cv, roundRect({bx, y, w, 15.2}, 1), block, {.bevel = .9}, [&] {
            Rng grit(k * 7 + side);
            for (int i = 0; i < 8; i++)
              cv.fill(ellipse(bx + grit.uniform(0, w), y + grit.uniform(0, 15), grit.uniform(.4, 1)), darken(block, .3).alpha(.5));
          });
        }
      }
      shade(cv, roundRect({stone.x - 2, stone.y, stone.w + 4, 14}, 1), dressed, {.bevel = 1.1});
      for (double x : {d.centerX() - 8, d.centerX() + 8})
        cv.stroke(segment(x, stone.y + 1, x, stone.y + 13), darken(kMortar, .4).alpha(.7), .7);
    });
    shadeBelow(cv, {d.x - 2, d.y - 1, d.w + 4, 6}, .45);
    wood(cv, roundRect(d.inset(-3.5), 1), d.inset(-3.5), kDarkOak, Grain::Along, 1);
    innerShadow(cv, roundRect(d.inset(-3.5), 1), 2, 3, .5);
    contactShadow(cv, d.centerX(), d.bottom() + 8, d.w * .75, 3);
    shade(cv, roundRect({stone.x - 6, d.bottom() - 1, stone.w + 12, 8}, 1.5), darken(dressed, .06), {.bevel = 1.2});
    cv.fill(roundRect({stone.x - 5, d.bottom() - 1, stone.w + 10, 2}), lighten(dressed, .25).alpha(.8));
    softShape(cv, ellipse(d.centerX(), d.bottom() + 2, d.w * .35, 2), kPlum.alpha(.25), 2);  // worn hollow of the step
  }
  fitCentered(cv, kDoorNear, kDoorPaint, [&] { plankDoor(cv); });
  // The candle sconce beside the door, lit: the wall's key light. An iron arm curls out from a small wall rose to
  // a drip pan; the candle stands in it, a run of wax down its side, its flame well above the pan.
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    metal(cv, ellipse(284, 140, 3.2), kIron, .5);
    tube(cv, svgPath("M284 140 C284 146 292 148 297 143"), kIron, 1.6);
    tube(cv, svgPath("M284 137 C280 132 282 126 287 127"), kIron, 1.1);
    shade(cv, roundRect({294.5, 122, 5, 19}, 1.5), Color::hex(0xf0e6d0), {.bevel = .4});
    shade(cv, svgPath("M294.5 124 C293.6 128 293.8 132 294.6 134 L295.6 134 L295.6 124Z"), Color::hex(0xfaf2e0),
          {.bevel = .2, .outline = false});
    metal(cv, ellipse(297, 142, 7, 2.2), kBrass, .5);
  });
  cv.stroke(segment(297, 122, 297, 119.5), Color::hex(0x2a2420), .7);
  shade(cv, svgPath("M297 110 C299.6 114 299.8 117 297 119.5 C294.2 117 294.4 114 297 110Z"), Color::hex(0xffe9a8),
        {.bevel = 0, .outline = false});
  glow(cv, ellipse(297, 116, 2.4, 4));
  // The peg rail and the bench left of the door, a leather apron on the rail's first peg; a stack of two crates of
  // rough stone in the corner.
  pegRailAndBench(cv);
  castShadow(cv, 2, 3, 4, .42, [&] {
    wood(cv, roundRect({138, 125, 4, 6}, 1.5), {138, 125, 4, 6}, kDarkOak, Grain::Along, .4);
    fabric(cv, svgPath("M134 128 L146 128 L150 140 C156 144 158 148 158 154 L160 198 C148 202 132 202 120 198 L122 154 C122 148 124 144 130 140Z"),
           Color::hex(0x7a4a2e), 1.4);
  });
  castShadow(cv, 3, 2, 4, .45, [&] {
    wood(cv, roundRect({330, 196, 74, 44}, 1), {330, 196, 74, 44}, kOak, Grain::Across, 1);
    wood(cv, roundRect({340, 160, 56, 36}, 1), {340, 160, 56, 36}, lighten(kOak, .08), Grain::Across, 1);
  });
  wood(cv, polygon({{340, 160}, {396, 160}, {391, 154}, {345, 154}}), {340, 154, 56, 6}, lighten(kOak, .3), Grain::Along, .5);
  wood(cv, polygon({{330, 196}, {340, 196}, {340, 190}, {335, 190}}), {330, 190, 10, 6}, lighten(kOak, .25), Grain::Along, .4);
  cv.fill(roundRect({330, 196, 74, 5}), kPlum.alpha(.3));  // the upper crate's shade on the lower
  for (double y : {206.0, 222.0}) cv.stroke(segment(332, y, 402, y), darken(kOak, .35).alpha(.6), .8);
  // A leather roll of the lapidary's chisels on the upper crate, its strap undone.
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    fabric(cv, roundRect({348, 150, 40, 11}, 5), Color::hex(0x6a4030), 1);
    for (double x : {356.0, 364.0, 372.0, 380.0}) cv.stroke(segment(x, 151, x, 160), Color::hex(0x4a2a20, .6), .6);
  });
  tube(cv, svgPath("M388 156 C396 158 398 166 392 172"), Color::hex(0x8a5a3a), 1.4);
  // A broom leaning in the right corner, its head on the stones by the crates.
  contactShadow(cv, 418, 262, 20, 3);
  castShadow(cv, 2, 1, 2, .4, [&] {
    wood(cv, polygon({{424, 112}, {427, 112}, {419, 240}, {416, 240}}), {416, 112, 12, 128}, Color::hex(0xc89a6a), Grain::Along, .4);
    shade(cv, svgPath("M406 238 L428 238 L434 262 L402 262Z"), Color::hex(0xc8a458), {.bevel = .8});
    for (double x = 408; x < 432; x += 4) cv.stroke(segment(x, 244, x + (x - 418) * .15, 261), Color::hex(0x8a6a30, .5), .6);
    cv.fill(roundRect({405, 240, 24, 3}), Color::hex(0x8a4a36));
  });
  clogs(cv, {96, 268, 58, 26});
}

void wallSceneOwn(Canvas& cv, int wall, bool knobs) {
  workshopShell(cv);
  // A rag rug of the workshop's offcuts on the stones, each wall its own stretch of it.
  const double rug[4][4] = {{120, 250, .25, .85}, {180, 320, .3, .7}, {150, 300, .35, .8}, {170, 300, .3, .95}};
  const std::vector<Color> rags[4] = {
      {Color::hex(0x8a4a36), Color::hex(0x3e6a6a), Color::hex(0xc89a5a), Color::hex(0x6a5a4a)},
      {Color::hex(0x6a5a4a), Color::hex(0xb08a5a)},
      {Color::hex(0x3e6a6a), Color::hex(0xd8c8a0), Color::hex(0x5a7a5a)},
      {Color::hex(0x9a5a3a), Color::hex(0xc8b08a), Color::hex(0x4a4a52)}};
  ragRug(cv, rug[wall][0], rug[wall][1], rug[wall][2], rug[wall][3], rags[wall]);
  switch (wall) {
    case 0: wall0(cv); return;
    case 1: wall1(cv, knobs); return;
    case 2: wall2(cv); return;
    default: wall3(cv);
  }
}

// What a close-up sees past a wall's ends: the same limewash, brick and stones running on.
void beyondTheWalls(Canvas& cv) {
  cv.fill(roundRect({-480, -200, 1440, 720}), darken(kDarkOak, .2));
  layWorkshopFloor(cv, -480, 960);
  workshopFace(cv, {-480, 43, 1440, 197});
}

const KeyLight kKeys[] = {{KeySource::Lamp, {402, 120}, 1.4},
                          {KeySource::Lamp, {344, 150}, 1.5},
                          {KeySource::Window, {220, 122}, 1.35},
                          {KeySource::Lamp, {297, 116}, 1.4}};

}  // namespace

void wallScene(Canvas& cv, int wall) {
  wallSceneOwn(cv, wall, true);
}

void wallLight(Canvas& cv, int wall) {
  // The workshop falls off into shade away from the wall's key light, so that its pool reads by contrast.
  const Point key{kKeys[wall].at.x, kKeys[wall].at.y};
  cv.fill(roundRect({-40, -20, 560, 360}),
          Paint::radial({key.x, key.y + 40}, 380, {{0, kPlum.alpha(0)}, {.45, kPlum.alpha(0)}, {1, kPlum.alpha(.14)}}));
  ambient(cv, darken(T.ambient, .07));
  keyLight(cv, kKeys[wall]);
  haze(cv, ellipse(key.x, key.y, 20, 18), Color::hex(0xffe0a0, wall == 2 ? .2 : .5), 7);
  haze(cv, ellipse(key.x, key.y + 10, 60, 54), Color::hex(0xffb868, wall == 2 ? .08 : .2), 18);
  const std::vector<LightPool> pools[] = {
      // The oil lamp's pool on the limewash; lesser lifts on the stand, the switch and the rubble patch.
      {{402, 130, 70, 60, .4}, {180, 262, 60, 30, .25}, {300, 90, 40, 30, .2}, {78, 96, 56, 44, .2}},
      {{344, 186, 100, 40, .45}, {250, 216, 70, 40, .3}, {120, 160, 60, 40, .2}},
      {{220, 240, 90, 26, .45}, {368, 90, 40, 40, .25}, {94, 190, 50, 50, .15}},
      {{297, 130, 60, 70, .45}, {227, 180, 40, 70, .25}, {366, 220, 60, 40, .15}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The stones fall off into shade towards the frame's sides and the near edge.
  cv.fill(roundRect({-40, 238, 560, 100}),
          Paint::radial({key.x, 250}, 320, {{0, kPlum.alpha(0)}, {.45, kPlum.alpha(0)}, {1, kPlum.alpha(wall == 2 ? .3 : .16)}}));
  if (wall == 2) {
    // The window's three panes lay their light on the stones, barred by the glazing.
    for (int k = 0; k < 3; k++) {
      const double x0 = 150 + k * 47, x1 = x0 + 43;
      lightPatch(cv, polygon({{x0, 246}, {x1, 246}, {x1 + 16 + k * 8, 310}, {x0 - 14 + k * 8, 310}}),
                 Color::hex(0xfff0d0), 1.1, 4);
    }
    lightPool(cv, 220, 150, 130, 80, Color::hex(0xfff4e0), .1);
    lightPool(cv, 220, 122, 80, 60, Color::hex(0xf0f4ff), .2);
  }
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .24, .beyond = beyondTheWalls};
const RoomWalls kBareKnobs = [] {
  RoomWalls r = kRoom;
  r.scene = [](Canvas& cv, int wall) { wallSceneOwn(cv, wall, false); };
  return r;
}();

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "cabinet", "door", "stone", "knob panel"};
constexpr const char* kItemNames[kItemEnd - 1] = {"lens", "chamois", "phone", "stone"};
}  // namespace

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[0].insert(spots[0].end(),
                  {{"lens stand", kHolderOnWall}, {"switch", kSwitchOnWall}, {"niche (lit)", kNicheOnWall}});
  return roomWallPictures(kRoom, spots);
}

}  // namespace room15
}  // namespace art
