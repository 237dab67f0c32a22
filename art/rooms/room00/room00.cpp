// Room 0, the photographer's flat. The lamp lock hangs on the door wall near its corner with the darkroom wall,
// which sees it turned away on its side wall, unlit as its close-up starts; the photo frame over the desk shows print 0 scrambled with its first
// tile missing; each close-up is its wall seen nearer in the wall's own light.
#include "rooms/room00/room00.h"

#include <cmath>
#include <functional>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/cellar.h"
#include "props/decor.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room00Pictures() {
  return roomPictures({room00::wallPictures, room00::closeUpPictures, room00::itemPictures});
}

namespace room00 {

using namespace level00;

namespace {

constexpr Theme kFlat{
    kOchre,    Color::hex(0xe0c088), kSlate, Color::hex(0xb08a60), Color::hex(0x9a7450), kWalnut, kRust,
    kLampBlue, Color::hex(0xc4ae96)};
// The limewash on the walls: a paler, cleaner ochre than the woodwork's, so that each wall's own colour reads on it.
constexpr Color kWash = Color::hex(0xd09a5c);
constexpr double kRailY = 72, kDadoY = 172, kFloorY = 240;
// The lamp lock hangs on a walnut board on the door wall, just short of its corner with the darkroom wall: the door
// wall sees it whole at its right, the darkroom wall sees the same board foreshortened on its left side wall.
constexpr double kCornerX = 446, kLockFromCorner = 34, kLockY = 82;
constexpr double kLockOnWallR = 21;
constexpr Point kLockOnWall2{kCornerX - kLockFromCorner, kLockY};
// The side walls are the neighbouring walls' faces, 82.4 wide from the back corner out to the screen's edge.
constexpr double kSideFaceW = 82.4, kSideNearX = -2, kSideFarX = 34;
constexpr Point kLockOnWall3{kSideFarX + (kSideNearX - kSideFarX) * kLockFromCorner / kSideFaceW, kLockY};

// A wall face over `area`: ochre limewash clouded by the brush, a walnut picture rail, a slate-blue boarded dado,
// the skirting.
void face(Canvas& cv, Rect area) {
  const double x0 = area.x, w = area.w, top = area.y;
  cv.fill(roundRect({x0, top, w, kDadoY - top}), kWash);
  Rng& rng = cv.rng();
  for (int k = 0; k < static_cast<int>(w / 10); ++k)
    softShape(cv, ellipse(rng.uniform(x0, x0 + w), rng.uniform(top + 8, kDadoY - 10), rng.uniform(10, 30)),
              (k % 2 ? lighten(kWash, .3) : darken(kWash, .15)).alpha(.14), 10);
  for (int k = 0; k < static_cast<int>(w / 6); ++k) {
    const double x = rng.uniform(x0, x0 + w), y = rng.uniform(top + 30, kDadoY - 6);
    cv.stroke(segment(x, y, x + rng.uniform(4, 12), y + rng.uniform(-2, 2)), darken(kWash, .2).alpha(.12), .6);
  }
  // Faint stencilled ticking below the rail, a frieze of sprigs above it, and a plaster cornice under the ceiling.
  for (double x = x0 + 9; x < x0 + w; x += 18)
    for (double dx : {0.0, 2.5}) cv.stroke(segment(x + dx, kRailY + 4, x + dx, kDadoY - 4), darken(kWash, .25).alpha(.06), .7);
  // A stencilled paper between rail and dado: a sprig of four petals and two leaves in half-drop rows, printed a shade
  // darker than the wash with a cream catch of light, quiet enough never to count.
  for (int row = 0; kRailY + 14 + row * 26.0 < kDadoY - 8; ++row)
    for (double x = x0 + 14 + (row % 2) * 17; x < x0 + w - 4; x += 34) {
      const double y = kRailY + 14 + row * 26.0;
      for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 + M_PI / 4;
        cv.fill(ellipse(x + 2.6 * std::cos(a), y + 2.6 * std::sin(a), 1.9), darken(kWash, .3).alpha(.3));
      }
      cv.fill(ellipse(x - .4, y - .6, 1.2), lighten(kLinen, .1).alpha(.45));
      for (double side : {-1.0, 1.0})
        cv.fill(ellipse(x + side * 6, y + 5, 3, 1.3), darken(Color::hex(0x7a8a50), .1).alpha(.26));
      cv.stroke(segment(x, y + 3, x, y + 8), darken(Color::hex(0x7a8a50), .1).alpha(.26), .7);
    }
  for (double x = x0 + 12; x < x0 + w - 6; x += 26) {
    const double y = (top + kRailY) / 2 + 2;
    cv.stroke(svgPath("M" + std::to_string(x - 7) + " " + std::to_string(y) + " Q" + std::to_string(x) + " " +
                      std::to_string(y - 4) + " " + std::to_string(x + 7) + " " + std::to_string(y)),
              darken(kWash, .3).alpha(.2), .8);
    for (double dx : {-4.0, 4.0}) cv.fill(ellipse(x + dx, y - 3, 2.4, 1.2), darken(kWash, .3).alpha(.16));
  }
  // The wall plate under the roof: a walnut beam along the top of the wall over a cream bead moulding.
  wood(cv, roundRect({x0, top - 2, w, 10}), {x0, top - 2, w, 10}, darken(kWalnut, .1), Grain::Across, 1.2);
  cv.stroke(segment(x0, top + 7.5, x0 + w, top + 7.5), palette::kPlum.alpha(.45), .8);
  shade(cv, roundRect({x0, top + 8, w, 4}, 1), lighten(kLinen, .05), {.bevel = .8});
  shadeBelow(cv, {x0, top + 12, w, 6}, .28);
  wood(cv, roundRect({x0, kRailY - 3, w, 6}), {x0, kRailY - 3, w, 6}, kWalnut, Grain::Across, .8);
  shadeBelow(cv, {x0, kRailY + 3, w, 5}, .25);
  cv.fill(roundRect({x0, kDadoY, w, kFloorY - kDadoY}), kSlate);
  for (double x = x0 + 6; x < x0 + w; x += 16) {
    cv.fill(roundRect({x + 2, kDadoY + 4, 12, kFloorY - kDadoY - 10}),
            Paint::linear({x, 0}, {x + 14, 0}, {{0, palette::kHighlight.alpha(.06)}, {1, palette::kPlum.alpha(.08)}}));
    cv.stroke(segment(x, kDadoY + 4, x, kFloorY - 6), palette::kPlum.alpha(.35), 1);
    cv.stroke(segment(x + 1, kDadoY + 4, x + 1, kFloorY - 6), palette::kHighlight.alpha(.14), .7);
  }
  wood(cv, roundRect({x0, kDadoY - 4, w, 7}, 1), {x0, kDadoY - 4, w, 7}, kWalnut, Grain::Across, 1);
  shadeBelow(cv, {x0, kDadoY + 3, w, 6}, .25);
  shade(cv, roundRect({x0, kFloorY - 8, w, 8}), darken(kSlate, .3), {.bevel = .8});
}

// The sloping ceiling under the roof: limewashed boards between walnut rafters that run from over the viewer down to
// the top of the back wall.
void ceiling(Canvas& cv) {
  cv.fill(roundRect({-10, 0, 500, 48}),
          Paint::vertical({0, 0, 1, 48}, {{0, darken(kLinen, .25)}, {1, darken(kLinen, .05)}}));
  for (double y = 6; y < 44; y += 7) cv.stroke(segment(-10, y, 490, y), darken(kLinen, .3).alpha(.3), .6);
  for (int k = -3; k <= 3; ++k) {
    const double xw = 240 + k * 70.0, xt = 240 + k * 118.0;
    castShadow(cv, 2, 3, 3, .35, [&] {
      wood(cv, polygon({{xt - 9, -4}, {xt + 9, -4}, {xw + 5, 44}, {xw - 5, 44}}), {xt - 9, -4, 18, 48}, kWalnut,
           Grain::Along, 1);
    });
  }
}

// The flat's shell: the sloping ceiling, the floor of wide scrubbed boards, the back wall and both side walls.
void shell(Canvas& cv) {
  ceiling(cv);
  layFloor(cv, kFlat, {QuietFloor::WideBoards, hashName("room00")});
  backAndSideWalls(cv, [&](Rect area) { face(cv, area); });
  roomDepth(cv, .8);
}

// The lamp lock shut and unlit, centred on x `cx` of the door wall's face: a brass disc with two rings of dark lamps
// on a square walnut board screwed to the wall.
void lockOnWall(Canvas& cv, double cx) {
  const double cy = kLockY, r = kLockOnWallR;
  const double x0 = cx - r - 8, x1 = cx + r + 8;
  const Shape board = roundRect({x0, cy - r - 8, x1 - x0, 2 * r + 16}, 2);
  castShadow(cv, 2, 3, 4, .4, [&] { wood(cv, board, {x0, cy - r - 8, x1 - x0, 2 * r + 16}, kWalnut, Grain::Along, 1); });
  cv.fill(board, Paint::linear({x0, 0}, {x1, 0}, {{0, palette::kHighlight.alpha(.06)}, {1, palette::kPlum.alpha(.18)}}));
  cv.stroke(segment(x0 + .6, cy - r - 7.5, x0 + .6, cy + r + 7.5), lighten(kWalnut, .35).alpha(.6), .8);
  for (double y : {cy - r - 3, cy + r + 3}) metal(cv, ellipse(cx - r - 4, y, 1.4), palette::kBrass, .4);
  castShadow(cv, 2, 3, 4, .45, [&] { brass(cv, ellipse(cx, cy, r), 2); });
  shade(cv, ellipse(cx, cy, r - 3.5), darken(kSlate, .35), {.bevel = -1});
  lampRings(cv, cx, cy, (r - 2) / 110, Color::hex(0xb4bac0), false);
}

// The same lock seen from the darkroom wall: on the door wall's face as it turns away on the left side wall.
// It stands out from the side wall into the room, so its board and rim show their thickness on the side turned to
// us and throw their shadow along the side wall away from the darkroom's lamp.
void lockOnSideWall(Canvas& cv) {
  const auto onSideWall = [&](double dx, const Fn& flat) {
    cv.at(dx, 0, 0, 1, [&] {
      warpInto(cv, {kSideFarX, 43}, {kSideNearX, 26}, {kSideNearX, 257.5}, {kSideFarX, 240}, kSideFaceW, 197,
               [&] { cv.at(0, -43, 0, 1, flat); });
    });
  };
  const double cx = kLockFromCorner, cy = kLockY, r = kLockOnWallR;
  const Rect board{cx - r - 8, cy - r - 8, 2 * r + 16, 2 * r + 16};
  onSideWall(0, [&] { softShape(cv, roundRect({board.x + 6, board.y + 3, board.w, board.h}, 3), palette::kPlum.alpha(.55), 5); });
  for (double dx : {0.0, .8, 1.6, 2.4}) onSideWall(dx, [&] { cv.fill(roundRect(board, 2), darken(kWalnut, .45)); });
  for (double dx : {3.2, 4.1, 5.0, 5.9})
    onSideWall(dx, [&] { cv.fill(ellipse(cx, cy, r), darken(palette::kBrass, .3)); });
  onSideWall(3.2, [&] {
    const Shape boardShape = roundRect(board, 2);
    wood(cv, boardShape, board, kWalnut, Grain::Along, 1);
    cv.fill(boardShape, palette::kPlum.alpha(.18));
    softShape(cv, ellipse(cx + 4, cy + 1, r + 1), palette::kPlum.alpha(.5), 3);
    for (double y : {cy - r - 3, cy + r + 3}) metal(cv, ellipse(cx - r - 4, y, 1.4), palette::kBrass, .4);
  });
  onSideWall(6.8, [&] {
    brass(cv, ellipse(cx, cy, r), 2);
    shade(cv, ellipse(cx, cy, r - 3.5), darken(kSlate, .35), {.bevel = -1});
    lampRings(cv, cx, cy, (r - 2) / 110, Color::hex(0xb4bac0), false);
  });
}

// A studio lamp on its tripod: a lamp head shining through a white umbrella turned to the bed.
void umbrellaLamp(Canvas& cv) {
  for (const auto& [x, y] : {std::pair{64.0, 242.0}, {124.0, 242.0}, {98.0, 246.0}})
    tube(cv, segment(94, 158, x, y), palette::kSteel, 2);
  metal(cv, roundRect({90, 150, 8, 12}, 2), Color::hex(0x3a3a40), 1);
  tube(cv, segment(94, 150, 94, 112), palette::kSteel, 2.4);
  shade(cv, roundRect({78, 92, 26, 24}, 5), Color::hex(0x2a2a30), {.bevel = 1.2, .gloss = .3});
  // The umbrella's dome, its ribs and the light through its cloth.
  cv.clip(roundRect({112, 40, 60, 130}), [&] {
    shade(cv, ellipse(112, 104, 30, 56), Color::hex(0xf4f0e4), {.bevel = 1, .gloss = .2});
    for (int k = -3; k <= 3; ++k)
      cv.stroke(
          svgPath("M112 104 Q" + std::to_string(130 + std::abs(k) * 2) + " " + std::to_string(104 + k * 14) + " " +
                  std::to_string(112 + 30 * std::cos(k * .45)) + " " + std::to_string(104 + 56 * std::sin(k * .45))),
          Color::hex(0xc8c0b0), .8);
    glow(cv, ellipse(112, 104, 24, 46));
  });
  // The umbrella's rim seen edge on, the rib tips past it and the shaft running back through the lamp.
  shade(cv, ellipse(112, 104, 5, 56), Color::hex(0xd8d0c0), {.bevel = -.6});
  for (int k = -3; k <= 3; ++k) metal(cv, ellipse(112 + std::abs(k) * .6, 104 + k * 17.5, 1.3), palette::kSteel, .3);
  tube(cv, segment(70, 104, 148, 104), palette::kSteel, 1.2);
  // The lamp's face towards the umbrella, and the halo in the cloth.
  cv.fill(roundRect({100, 96, 4, 16}, 1), palette::kHighlight);
  glow(cv, roundRect({100, 96, 4, 16}, 1));
  haze(cv, ellipse(118, 104, 34, 58),
       Paint::radial({118, 104}, 50, {{0, palette::kHighlight.alpha(.4)}, {1, palette::kHighlight.alpha(0)}}), 8);
}

// A rug laid on the floor between x1..x2 and depths d1..d2, painted flat by `paint` into its w x h box.
void layRug(Canvas& cv, double x1, double x2, double d1, double d2, const std::function<void(Rect)>& paint) {
  castShadow(cv, 0, 1.6, 1.5, .4, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] { paint({0, 0, x2 - x1, (d2 - d1) * 190}); });
  });
}

// A flat-woven rug in slate, rust and ochre stripes with fringed ends.
void stripedRug(Canvas& cv, Rect r) {
  for (double x = 2; x < r.w - 2; x += 3)
    for (double y : {0.0, r.h - 5}) cv.stroke(segment(x, y, x, y + 5), kLinen, 1);
  const Rect f{0, 4, r.w, r.h - 8};
  fabric(cv, roundRect(f, 1), kSlate, 1.5);
  const Color bands[] = {kRust, kOchre, kLinen, kOchre, kRust};
  for (int k = 0; k < 5; ++k)
    cv.fill(roundRect({f.x, f.y + 8 + k * (f.h - 16) / 5.0, f.w, (f.h - 16) / 10.0}), bands[k].alpha(.85));
}

// A round braided rug in rust and linen.
void roundRug(Canvas& cv, Rect r) {
  const Color rounds[] = {kRust, kLinen, darken(kRust, .2), kOchre, kLinen, kRust};
  for (int k = 0; k < 6; ++k) {
    const double in = k * r.h * .07;
    fabric(cv, ellipseIn(r.inset(in)), rounds[k], 1.5);
    cv.stroke(ellipseIn(r.inset(in + 1)), palette::kPlum.alpha(.2), .8, 2.5);
  }
}

// A rag rug woven from strips of old cloth on a `ground` warp: soft rows of rust, ochre and linen, a linen border.
void ragRug(Canvas& cv, Rect r, Color ground) {
  fabric(cv, roundRect(r, 3), ground, 1.5);
  Rng& rng = cv.rng();
  const Color flecks[] = {kRust, kOchre, kLinen, Color::hex(0x6a7a5a)};
  for (double y = r.y + 7; y < r.bottom() - 6; y += 5)
    for (double x = r.x + 7; x < r.right() - 7; x += rng.uniform(6, 12))
      cv.stroke(segment(x, y, x + rng.uniform(3, 6), y + rng.uniform(-.3, .3)), flecks[rng.below(4)].alpha(.3), 2);
  cv.stroke(roundRect(r.inset(2.5), 2), kLinen.alpha(.75), 2.5);
}

// A slatted duckboard laid before the darkroom bench to stand on out of the splashes.
void duckboard(Canvas& cv, Rect r) {
  softShape(cv, roundRect({r.x - 2, r.y + 1, r.w + 2, r.h + 2}), palette::kPlum.alpha(.45), 2);
  for (double y : {r.y + r.h * .2, r.y + r.h * .8})
    wood(cv, roundRect({r.x + 4, y - 3, r.w - 8, 6}), r, darken(kOak, .3), Grain::Across, .6);
  for (double x = r.x; x < r.right() - 6; x += 14)
    castShadow(cv, 1.5, 1.5, 1.5, .45,
               [&] { wood(cv, roundRect({x, r.y, 10, r.h}, 1), {x, r.y, 10, r.h}, kOak, Grain::Along, 1); });
}

// A stack of photograph albums left on the floor, designed in a 60 x 30 box: three cloth-bound covers of different
// sizes, each turned a little, the pages' edges showing cream.
void albumStack(Canvas& cv, Rect r) {
  cv.fit(r, 60, 30, [&] {
    floorShadow(cv, 30, 29, 56, 40, -80, .45);
    const struct { double x, y, w, h, turn; uint32_t c; } albums[] = {
        {4, 19, 52, 10, 0, 0x3a5a6a}, {8, 10, 44, 9, -2, 0x8a3a30}, {12, 2, 38, 8, 3, 0x5a6a48}};
    for (const auto& a : albums)
      cv.at(a.x + a.w / 2, a.y + a.h / 2, a.turn, 1, [&] {
        castShadow(cv, 1, 1.5, 1.5, .35, [&] {
          fabric(cv, roundRect({-a.w / 2, -a.h / 2, a.w, a.h}, 1.5), Color::hex(a.c), 1);
          paper(cv, roundRect({-a.w / 2 + 2, -a.h / 2 + 2.5, a.w - 6, a.h - 5}), Color::hex(0xf0e6d0));
          cv.fill(roundRect({-a.w / 2, -a.h / 2, 5, a.h}, 1.5), darken(Color::hex(a.c), .2));
        });
      });
  });
}

// A three-legged darkroom stool, designed in a 40 x 60 box: a round oak seat, splayed legs and a rung, a towel over it.
void stool(Canvas& cv, Rect r) {
  cv.fit(r, 40, 60, [&] {
    floorShadow(cv, 20, 59, 40, 60, -60, .5);
    for (double x : {3.0, 21.0, 37.0}) softShape(cv, ellipse(x + 1, 59, 4, 1.6), palette::kPlum.alpha(.6), 1);
    castShadow(cv, 2, 2, 2.5, .35, [&] {
      for (const auto& [top, foot] : {std::pair{10.0, 3.0}, {30.0, 37.0}, {20.0, 21.0}})
        wood(cv, polygon({{top - 2, 12}, {top + 2, 12}, {foot + 2, 59}, {foot - 2, 59}}), {0, 12, 40, 48}, kWalnut,
             Grain::Along, .6);
      wood(cv, roundRect({6, 38, 28, 3}, 1), {6, 38, 28, 3}, kWalnut, Grain::Across, .5);
      shade(cv, ellipse(20, 10, 19, 5), kOak, {.bevel = 1, .gloss = .25});
      wood(cv, roundRect({1, 10, 38, 4}, 2), {1, 10, 38, 4}, darken(kOak, .1), Grain::Across, .6);
      fabric(cv, svgPath("M6 8 Q14 4 24 6 L26 24 Q20 27 14 24 Z"), Color::hex(0xe8dcc4), 1.2);
      for (double y : {14.0, 17.0}) cv.stroke(segment(9, y, 25, y + .5), Color::hex(0x8a4a38).alpha(.6), .8);
    });
  });
}

void bed(Canvas& cv) {
  contactShadow(cv, 290, 244, 130, 6);
  castShadow(cv, 4, 6, 6, .35, [&] {
    // Between the posts a solid headboard of oak planks, taller than the mattress, its top bowed up over them.
    const Shape board = svgPath("M154 146 Q164 132 174 146 L174 204 L154 204 Z");
    wood(cv, board, {154, 132, 20, 72}, kOak, Grain::Along, 1.2);
    cv.clip(board, [&] {
      for (double x : {160.5, 167.5}) cv.stroke(segment(x, 134, x, 204), darken(kOak, .35).alpha(.6), .7);
      cv.fill(roundRect({154, 132, 20, 72}), Paint::linear({154, 0}, {174, 0}, {{0, palette::kHighlight.alpha(.12)},
                                                                               {1, palette::kPlum.alpha(.2)}}));
    });
    // The head end seen edge on: two turned posts with knobs either side of the board.
    for (double x : {150.0, 170.0}) {
      wood(cv, roundRect({x, 132, 7, 112}, 2), {x, 132, 7, 112}, kWalnut, Grain::Along, 1.5);
      shade(cv, ellipse(x + 3.5, 129, 5, 5.5), kWalnut, {.bevel = 1.2, .gloss = .3});
      for (double y : {150.0, 200.0}) shade(cv, roundRect({x - 1, y, 9, 4}, 2), darken(kWalnut, .1), {.bevel = .8});
    }
    fabric(cv, roundRect({174, 166, 236, 36}, 8), kLinen, 3);
  });
  wood(cv, roundRect({176, 200, 234, 14}, 2), {176, 200, 234, 14}, kOak, Grain::Across, 1.5);
  // The quilt, stitched in diamonds, turned down at the pillow end and falling over the side in a soft hem.
  const Shape quilt = svgPath("M246 162 Q330 156 410 162 L412 210 Q396 216 380 211 Q360 217 340 211 Q318 216 296 211 "
                              "Q272 216 248 210 Z");
  castShadow(cv, 1, 3, 3, .35, [&] { fabric(cv, quilt, kRust, 3); });
  cv.clip(quilt, [&] {
    for (double x = 230; x < 430; x += 16) {
      cv.stroke(segment(x, 158, x + 52, 218), darken(kRust, .25).alpha(.55), .7, 2);
      cv.stroke(segment(x + 52, 158, x, 218), darken(kRust, .25).alpha(.55), .7, 2);
    }
    cv.fill(roundRect({240, 150, 172, 24}), Paint::vertical({0, 156, 1, 18}, {{0, palette::kHighlight.alpha(.2)},
                                                                              {1, palette::kHighlight.alpha(0)}}));
  });
  fabric(cv, svgPath("M244 162 Q250 160 258 162 L260 210 Q252 213 246 210 Z"), kLinen, 2);
  castShadow(cv, 1, 2, 3, .3, [&] {
    fabric(cv, svgPath("M182 162 Q180 150 196 148 Q212 152 228 148 Q240 150 238 162 Q240 174 226 174 Q210 170 "
                       "194 174 Q180 174 182 162 Z"),
           Color::hex(0xf4ecdc), 3);
  });
  // The head end stands open on its legs: dark beneath, and there in the shade what the close-up finds: a rolled
  // backdrop along the back, a round hat box at the left, the suitcase at the right, slippers kicked out in front.
  cv.fill(roundRect({182, 214, 118, 26}), palette::kPlum.alpha(.75));
  tube(cv, segment(200, 219, 262, 218.5), darken(Color::hex(0x9cb8b4), .45), 4);
  contactShadow(cv, 203, 238, 14, 2);
  shade(cv, roundRect({191, 226, 24, 12}, 2), darken(Color::hex(0x5a7a8a), .35), {.bevel = .6});
  shade(cv, ellipse(203, 226, 12, 2.6), darken(Color::hex(0x5a7a8a), .25), {.bevel = .4});
  cv.fill(roundRect({191, 230, 24, 2}), Color::hex(0xe8d8b0).alpha(.35));
  // A suitcase pushed back in the shade, its handle towards us.
  contactShadow(cv, 246, 239, 30, 2.5);
  shade(cv, polygon({{226, 222}, {268, 222}, {264, 217}, {230, 217}}), darken(kRust, .3), {.bevel = .4});
  shade(cv, roundRect({222, 222, 48, 16}, 3), darken(kRust, .45), {.bevel = .5});
  for (double x : {232.0, 260.0}) metal(cv, roundRect({x - 2, 225, 4, 5}, 1), palette::kBrass, .4);
  cv.stroke(svgPath("M240 222 Q246 218 252 222"), darken(kRust, .6), 1.6);
  for (double x : {180.0, 296.0}) wood(cv, roundRect({x, 212, 8, 30}, 1), {x, 212, 8, 30}, kWalnut, Grain::Along, 1);
  for (const auto& [x, turn] : {std::pair{236.0, -8.0}, {249.0, 14.0}}) {
    contactShadow(cv, x, 247, 6, 1.2);
    cv.at(x, 244, turn, .34, [&] {
      fabric(cv, svgPath("M-12 8 Q-14 -6 -6 -10 Q0 -12 6 -10 Q14 -6 12 8 Z"), Color::hex(0x8a3a3a), 1);
      cv.stroke(svgPath("M-9 -3 Q0 -9 9 -3"), Color::hex(0xe8d8b0).alpha(.8), 2.5);
    });
  }
  // The foot end's base and its drawer.
  wood(cv, roundRect({300, 212, 110, 30}, 2), {300, 212, 110, 30}, kOak, Grain::Across, 1.5);
  shade(cv, roundRect({312, 215, 48, 23}, 2), lighten(kOak, .08), {.bevel = 1.2});
  metal(cv, roundRect({328, 224, 16, 4}, 2), palette::kBrass, 1);
  // The foot end: a low oak board between two turned posts like the head's, the posts running down to the floor so
  // that the rail, the drawer under it and both ends read as one frame.
  castShadow(cv, 3, 4, 4, .35, [&] {
    const Shape board = svgPath("M402 160 Q412 152 422 160 L422 212 L402 212 Z");
    wood(cv, board, {402, 152, 20, 60}, kOak, Grain::Along, 1.2);
    cv.clip(board, [&] {
      cv.fill(roundRect({402, 152, 20, 60}), Paint::linear({402, 0}, {422, 0}, {{0, palette::kHighlight.alpha(.12)},
                                                                               {1, palette::kPlum.alpha(.22)}}));
    });
    for (double x : {398.0, 418.0}) {
      wood(cv, roundRect({x, 154, 7, 90}, 2), {x, 154, 7, 90}, kWalnut, Grain::Along, 1.5);
      shade(cv, ellipse(x + 3.5, 151, 5, 5.5), kWalnut, {.bevel = 1.2, .gloss = .3});
      shade(cv, roundRect({x - 1, 206, 9, 4}, 2), darken(kWalnut, .1), {.bevel = .8});
    }
  });
  contactShadow(cv, 412, 244, 16, 2);
}

// A studio backdrop pulled down from its roll: painted canvas mottled in grey-blue, darker at its edges, its bottom
// curling out on a weighted bar.
void backdropRoll(Canvas& cv) {
  // Its roll and brackets hang below the top bar (y 66), the canvas a little shorter to keep its foot where it was.
  const Rect r{226, 76, 188, 68};
  castShadow(cv, 3, 4, 5, .35, [&] {
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x7e9eaa)}, {1, Color::hex(0x9cb8b4)}}));
  });
  cv.clip(roundRect(r), [&] {
    Rng& rng = cv.rng();
    for (int k = 0; k < 22; ++k)
      softShape(cv, ellipse(rng.uniform(r.x, r.right()), rng.uniform(r.y, r.bottom()), rng.uniform(8, 20)),
                (k % 3 ? palette::kHighlight : palette::kPlum).alpha(.1), 7);
    // Painted on the canvas for portraits: a soft evening sky over low hills, its clouds brushed in.
    for (const auto& [x, y, w] : {std::tuple{258.0, 92.0, 26.0}, {330.0, 86.0, 34.0}, {390.0, 98.0, 20.0}})
      for (int k = 0; k < 3; ++k)
        softShape(cv, ellipse(x + (k - 1) * w * .4, y - (k == 1 ? 3 : 0), w * .4, 4.5), Color::hex(0xf4ead8).alpha(.5),
                  3);
    softShape(cv, svgPath("M220 146 Q262 118 306 128 Q350 112 420 126 L420 146 Z"), Color::hex(0x6a8a7a).alpha(.7), 3);
    softShape(cv, svgPath("M220 146 Q290 128 360 134 Q400 130 420 136 L420 146 Z"), Color::hex(0x5a7a60).alpha(.7), 2);
    cv.fill(roundRect(r), Paint::radial({r.centerX(), r.centerY()}, 110,
                                        {{0, palette::kPlum.alpha(0)}, {.6, palette::kPlum.alpha(0)},
                                         {1, palette::kPlum.alpha(.35)}}));
  });
  tube(cv, segment(r.x - 2, r.bottom() + 1, r.right() + 2, r.bottom() + 1), Color::hex(0x9ab4b4), 3.5);
  tube(cv, segment(r.x - 6, r.y - 4, r.right() + 6, r.y - 4), darken(kSlate, .2), 8);
  for (double x : {r.x - 6, r.right() + 6}) metal(cv, roundRect({x - 4, r.y - 10, 8, 12}, 2), palette::kSteel, 1);
}

// A short walnut shelf on two brackets, designed in a 70 x 34 box: an old folding camera, a jug of dried grasses.
void cameraShelf(Canvas& cv, Rect r) {
  cv.fit(r, 70, 34, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      wood(cv, roundRect({0, 26, 70, 4}, 1), {0, 26, 70, 4}, kWalnut, Grain::Across, .8);
      for (double x : {8.0, 58.0}) shade(cv, polygon({{x, 30}, {x + 4, 30}, {x + 4, 34}}), kWalnut, {.bevel = .4});
      // The camera: a black body, its bellows and lens, a chrome top.
      shade(cv, roundRect({8, 12, 24, 14}, 2), Color::hex(0x2e2a2c), {.bevel = 1, .gloss = .3});
      metal(cv, roundRect({10, 10, 20, 3}, 1), palette::kSteel, .5);
      shade(cv, polygon({{32, 14}, {40, 16}, {40, 24}, {32, 26}}), Color::hex(0x3a3234), {.bevel = .6});
      metal(cv, ellipse(42, 20, 4.5), palette::kSteel, .8);
      cv.fill(ellipse(42, 20, 2.6), Color::hex(0x3a4a5a));
      cv.fill(ellipse(41, 19, 1), palette::kHighlight.alpha(.7));
      // The jug and its grasses.
      for (int k = 0; k < 6; ++k)
        cv.stroke(svgPath("M58 16 Q" + std::to_string(52 + k * 3) + " 6 " + std::to_string(48 + k * 4.5) + " " +
                          std::to_string(k % 2 ? 0 : 3)),
                  Color::hex(0xc8a868), .7);
      shade(cv, svgPath("M53 26 Q51 18 55 15 L61 15 Q65 18 63 26 Z"), Color::hex(0x8a9aa0), {.bevel = 1, .gloss = .4});
    });
  });
}

// A brass wall arm with a tulip of frosted glass turned up, lit, its halo on the limewash.
void sconce(Canvas& cv, double x, double y) {
  castShadow(cv, 2, 3, 3, .35, [&] {
    brass(cv, roundRect({x - 4, y + 16, 8, 14}, 3), 1);
    tube(cv, segment(x, y + 18, x, y + 9), palette::kBrass, 2.2);
    brass(cv, ellipse(x, y + 9, 5, 2.2), .8);
  });
  const Shape tulip = svgPath("M" + std::to_string(x - 11) + " " + std::to_string(y - 10) + " Q" +
                              std::to_string(x - 10) + " " + std::to_string(y + 8) + " " + std::to_string(x) + " " +
                              std::to_string(y + 9) + " Q" + std::to_string(x + 10) + " " + std::to_string(y + 8) + " " +
                              std::to_string(x + 11) + " " + std::to_string(y - 10) + " Q" + std::to_string(x) + " " +
                              std::to_string(y - 6) + " " + std::to_string(x - 11) + " " + std::to_string(y - 10) +
                              " Z");
  shade(cv, tulip, Color::hex(0xf6d290), {.bevel = 1, .gloss = .4});
  glow(cv, tulip);
  haze(cv, ellipse(x, y - 2, 26, 22),
       Paint::radial({x, y - 2}, 26, {{0, palette::kLamplight.alpha(.45)}, {1, palette::kLamplight.alpha(0)}}), 6);
}

// A floor cushion thrown down by the bed, designed in a 60 x 26 box: a round mustard squab, buttoned, piped at its
// rim, its top lit from the lamp at the left.
void floorCushion(Canvas& cv, Rect r) {
  cv.fit(r, 60, 26, [&] {
    contactShadow(cv, 31, 23, 29, 4);
    const Color cloth = Color::hex(0xc8963a);
    castShadow(cv, 2, 2, 3, .35, [&] {
      fabric(cv, ellipse(30, 16, 29, 9), darken(cloth, .2), 2);
      fabric(cv, ellipse(30, 11.5, 28, 8.5), cloth, 2);
    });
    cv.stroke(ellipse(30, 12.5, 27.5, 8.5), lighten(cloth, .3).alpha(.6), .8);
    softShape(cv, ellipse(22, 9, 12, 3.5), palette::kHighlight.alpha(.25), 3);
    cv.stroke(svgPath("M14 12 Q30 16 46 11"), darken(cloth, .3).alpha(.4), .9);
    shade(cv, ellipse(30, 11.5, 2.2, 1.6), darken(cloth, .35), {.bevel = .6});
  });
}

void wall0(Canvas& cv) {
  shell(cv);
  layRug(cv, 164, 346, .12, .8, [&](Rect r) { stripedRug(cv, r); });
  backdropRoll(cv);
  for (const auto& [x, y] : {std::pair{64.0, 242.0}, {124.0, 242.0}, {98.0, 246.0}}) contactShadow(cv, x, y + 1, 5, 1.6);
  umbrellaLamp(cv);
  // The lamp's cable down the stand and across the boards to the socket on the skirting, a loose coil on the way.
  cv.stroke(svgPath("M96 160 Q100 200 92 236 Q86 250 66 248 Q46 246 50 240"), Color::hex(0x2e2a2c), 1.3);
  for (int k = 0; k < 3; ++k) cv.stroke(ellipse(70 + k * 2.0, 246, 10 - k, 3), Color::hex(0x2e2a2c), 1.1);
  shade(cv, roundRect({44, 230, 10, 8}, 1), Color::hex(0xe8dcc4), {.bevel = .6});
  bed(cv);
  sconce(cv, 196, 112);
  fern(cv, {426, 186, 30, 58});
  albumStack(cv, {118, 262, 54, 27});
  floorCushion(cv, {352, 270, 64, 28});
}

void flatWindow(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .35, [&] { wood(cv, roundRect(r.inset(-6), 3), r.inset(-6), kLinen, Grain::Along, 1.5); });
  cv.clip(roundRect(r), [&] {
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x8ab8d8)}, {1, Color::hex(0xf0e4c8)}}));
    // Rooftops across the street: a far row of slate roofs with chimney stacks, a near ridge of red tiles.
    Rng& rng = cv.rng();
    for (int k = 0; k < 5; ++k) {
      const double x = r.x - 6 + k * 22.0, top = r.bottom() - 34 - rng.uniform(0, 10);
      cv.fill(polygon({{x, r.bottom()}, {x, top + 8}, {x + 12, top}, {x + 24, top + 8}, {x + 24, r.bottom()}}),
              Color::hex(0x8a98a8));
      if (k % 2) cv.fill(roundRect({x + 15, top - 6, 5, 10}), Color::hex(0x9a8078));
    }
    cv.fill(svgPath("M" + std::to_string(r.x) + " " + std::to_string(r.bottom()) + " L" + std::to_string(r.x) + " " +
                    std::to_string(r.bottom() - 16) + " L" + std::to_string(r.right()) + " " +
                    std::to_string(r.bottom() - 24) + " L" + std::to_string(r.right()) + " " +
                    std::to_string(r.bottom()) + " Z"),
            Color::hex(0xb8664a));
    for (double x = r.x + 4; x < r.right(); x += 7)
      cv.stroke(segment(x, r.bottom() - 16 - (x - r.x) * 8 / r.w, x - 3, r.bottom()), Color::hex(0x8a4a38).alpha(.5),
                .6);
    for (int k = 0; k < 3; ++k)
      softShape(cv, ellipse(r.x + 16 + k * 30.0, r.y + 36 + (k % 2) * 8.0, 12, 4), palette::kHighlight.alpha(.5), 3);
    glow(cv, roundRect(r));
  });
  wood(cv, roundRect({r.centerX() - 2, r.y, 4, r.h}), r, kLinen, Grain::Along, .8);
  wood(cv, roundRect({r.x, r.centerY() - 2, r.w, 4}), r, kLinen, Grain::Across, .8);
  // The roller blind half down.
  fabric(cv, roundRect({r.x - 2, r.y - 4, r.w + 4, r.h * .3}, 1), Color::hex(0xe8d8b0), 1.5);
  wood(cv, roundRect({r.x - 12, r.bottom() + 4, r.w + 24, 6}, 1), r, kLinen, Grain::Across, 1);
}

// The photo frame as the wall shows it: its glass catches the window's light, so that the print behind it reads as
// nine dim squares whatever their state.
void frameOnWall(Canvas& cv) {
  const Rect f{264, 66, 62, 56};
  castShadow(cv, 2, 3, 4, .4, [&] { wood(cv, roundRect(f, 2), f, kWalnut, Grain::Across, 1.5); });
  const Rect pane = f.inset(4);
  cv.fill(roundRect(pane), kLinen);
  const double side = 15, gap = 1.5, x0 = f.x + 7.5, y0 = f.y + 5;
  // Behind the glare, the tiles' colours only: every print has a sky over its ground, so the rows run from pale blue
  // to green whatever the print and its turns.
  const Color rows[3] = {Color::hex(0x8aa4b8), Color::hex(0x9a9484), Color::hex(0x7a9060)};
  for (int t = 0; t < 9; ++t)
    cv.fill(roundRect({x0 + (t % 3) * (side + gap), y0 + (t / 3) * (side + gap), side, side}), rows[t / 3]);
  cv.clip(roundRect(pane), [&] {
    cv.fill(roundRect(pane), Paint::linear({pane.x, pane.y}, {pane.right(), pane.bottom()},
                                           {{0, palette::kHighlight.alpha(.6)},
                                            {.45, palette::kHighlight.alpha(.35)},
                                            {1, palette::kHighlight.alpha(.2)}}));
    for (const auto& [a, w] : {std::pair{0.0, 14.0}, {22.0, 6.0}})
      cv.fill(polygon({{pane.x + a, pane.bottom()}, {pane.x + a + w, pane.bottom()},
                       {pane.x + a + w + 40, pane.y}, {pane.x + a + 40, pane.y}}),
              palette::kHighlight.alpha(.5));
  });
}

void desk(Canvas& cv) {
  contactShadow(cv, 268, 246, 90, 4);
  castShadow(cv, 3, 5, 5, .35, [&] {
    wood(cv, roundRect({188, 190, 164, 12}, 2), {188, 190, 164, 12}, kOak, Grain::Across, 1.5);
    wood(cv, roundRect({194, 202, 152, 10}), {194, 202, 152, 10}, darken(kOak, .08), Grain::Across, 1);
    for (double x : {196.0, 338.0}) wood(cv, roundRect({x, 210, 8, 36}, 1), {x, 210, 8, 36}, kWalnut, Grain::Along, 1);
  });
  wood(cv, roundRect({278, 208, 56, 28}, 2), {278, 208, 56, 28}, kOak, Grain::Across, 1.5);
  shade(cv, roundRect({282, 211, 48, 22}, 1), lighten(kOak, .06), {.bevel = 1});
  metal(cv, ellipse(306, 222, 3), palette::kBrass, 1);
}

// A small sage-green sofa: a rounded back in channels, scrolled arms, a loose seat cushion and a rust throw pillow.
void sofa(Canvas& cv) {
  const Color cover = kSofaGreen;
  contactShadow(cv, 396, 248, 48, 4);
  castShadow(cv, 3, 5, 6, .35, [&] {
    fabric(cv, svgPath("M356 222 L356 186 Q356 172 372 172 L422 172 Q438 172 438 186 L438 222 Z"), cover, 3);
    for (double x = 372; x < 426; x += 13)
      cv.stroke(segment(x, 178, x, 212), darken(cover, .3).alpha(.5), 1.2);
    for (double x : {349.0, 425.0}) {
      fabric(cv, roundRect({x, 204, 15, 38}, 6), darken(cover, .06), 2);
      shade(cv, ellipse(x + 7.5, 206, 8.5, 5), lighten(cover, .08), {.bevel = 1});
      cv.stroke(ellipse(x + 7.5, 206, 4, 2.4), darken(cover, .3).alpha(.6), .8);
    }
  });
  castShadow(cv, 1, 2, 3, .3, [&] {
    fabric(cv, svgPath("M366 192 Q362 200 366 210 L386 212 Q390 202 386 192 Q376 188 366 192 Z"), kRust, 2);
  });
  fabric(cv, roundRect({362, 210, 64, 26}, 6), lighten(cover, .1), 2.5);
  cv.stroke(segment(366, 216, 422, 216), lighten(cover, .3).alpha(.35), .8);
  for (double x : {358.0, 432.0})
    wood(cv, polygon({{x, 240}, {x + 6, 240}, {x + 5, 247}, {x + 1, 247}}), {x, 240, 6, 7}, kWalnut, Grain::Along, .5);
}

// A standard lamp behind the sofa's end: a brass pole on a weighted foot, a pleated linen shade lit from within, its
// light spilling on the limewash above and below the shade.
void standardLamp(Canvas& cv) {
  const double x = 421;
  contactShadow(cv, x, 245, 12, 2.2);
  castShadow(cv, 2, 3, 3, .35, [&] {
    tube(cv, segment(x, 88, x, 240), palette::kBrass, 2.4);
    brass(cv, ellipse(x, 240, 11, 3.2), 1);
    brass(cv, ellipse(x, 150, 3, 2), .6);
  });
  const Shape lampShade = polygon({{x - 14, 60}, {x + 14, 60}, {x + 21, 90}, {x - 21, 90}});
  castShadow(cv, 2, 3, 4, .35, [&] { shade(cv, lampShade, Color::hex(0xf2dcae), {.bevel = .8}); });
  cv.clip(lampShade, [&] {
    for (double k = -18; k <= 18; k += 4.5)
      cv.stroke(segment(x + k * .68, 60, x + k, 90), darken(Color::hex(0xf2dcae), .18).alpha(.5), .7);
  });
  glow(cv, lampShade);
  cv.fill(ellipse(x, 90, 21, 2.4), Color::hex(0xfff0c8));
  haze(cv, ellipse(x, 80, 44, 40),
       Paint::radial({x, 80}, 44, {{0, palette::kLamplight.alpha(.4)}, {1, palette::kLamplight.alpha(0)}}), 8);
}

// A bentwood chair turned out from the window, designed in a 54 x 96 box: a hoop back, a round cane seat, four legs
// joined by a ring; bare, so that the sofa stays the one seat with a cushion.
void bentwoodChair(Canvas& cv, Rect r) {
  cv.fit(r, 54, 96, [&] {
    for (const auto& [x, y] : {std::pair{6.0, 94.0}, {48.0, 94.0}, {12.0, 88.0}, {42.0, 88.0}})
      contactShadow(cv, x, y, 4, 1.4);
    floorShadow(cv, 27, 92, 44, 22, -40, .35);
    const Color bent = Color::hex(0x5a3424);
    castShadow(cv, 2, 3, 3, .35, [&] {
      // The back legs and hoop behind the seat.
      for (const auto& [top, foot] : {std::pair{15.0, 12.0}, {39.0, 42.0}}) tube(cv, segment(top, 52, foot, 88), bent, 2.2);
      tube(cv, svgPath("M12 54 L11 16 Q11 2 27 2 Q43 2 43 16 L42 54"), bent, 2.6);
      tube(cv, svgPath("M15 50 L15 20 Q15 9 27 9 Q39 9 39 20 L39 50"), bent, 1.6);
      // The cane seat and its rim.
      shade(cv, ellipse(27, 54, 25, 7), Color::hex(0xd8b878), {.bevel = .8});
      cv.clip(ellipse(27, 54, 23, 6), [&] {
        for (double d = -30; d < 30; d += 3) {
          cv.stroke(segment(27 + d, 46, 27 + d + 10, 62), darken(Color::hex(0xd8b878), .25).alpha(.5), .5);
          cv.stroke(segment(27 + d + 10, 46, 27 + d, 62), darken(Color::hex(0xd8b878), .25).alpha(.5), .5);
        }
      });
      tube(cv, ellipse(27, 55, 25, 7), bent, 2);
      // The front legs, splayed, and the ring that holds all four.
      for (const auto& [top, foot] : {std::pair{7.0, 5.0}, {47.0, 49.0}}) tube(cv, segment(top, 57, foot, 94), bent, 2.6);
      tube(cv, ellipse(27, 78, 21, 4.5), bent, 1.4);
    });
  });
}

void wall1(Canvas& cv) {
  shell(cv);
  layRug(cv, 172, 324, .12, .86, [&](Rect r) { roundRug(cv, r); });
  flatWindow(cv, {74, 88, 92, 92});
  // Linen curtains drawn back each side of the window on a slim brass rod, tied at the sill, their folds lit.
  tube(cv, segment(50, 80, 190, 80), palette::kBrass, 2.4);
  for (double x : {50.0, 190.0}) brass(cv, ellipse(x, 80, 2.8), .6);
  for (const auto& [x0, x1, tie] : {std::tuple{52.0, 74.0, 66.0}, {166.0, 186.0, 172.0}}) {
    const double mid = (x0 + x1) / 2;
    const Shape curtain = svgPath("M" + std::to_string(x0) + " 81 L" + std::to_string(x1) + " 81 Q" +
                                  std::to_string(tie) + " 150 " + std::to_string(tie + (x1 - x0) * .1) + " 168 Q" +
                                  std::to_string(x1 + 2) + " 180 " + std::to_string(x1) + " 200 L" +
                                  std::to_string(x0) + " 200 Q" + std::to_string(x0 - 2) + " 180 " +
                                  std::to_string(mid) + " 168 Q" + std::to_string(x0) + " 140 " + std::to_string(x0) +
                                  " 81 Z");
    castShadow(cv, 2, 3, 4, .35, [&] { fabric(cv, curtain, Color::hex(0xb86a48), 1.5); });
    cv.clip(curtain, [&] {
      for (double x = x0 + 4; x < x1; x += 5)
        cv.stroke(segment(x, 82, x + (tie - x) * .3, 199), palette::kPlum.alpha(.22), 1.2);
      for (double x = x0 + 2; x < x1; x += 5)
        cv.stroke(segment(x, 82, x + (tie - x) * .3, 199), palette::kHighlight.alpha(.14), .8);
    });
    fabric(cv, roundRect({std::min(x0, tie) - 1, 164, std::abs(x1 - x0) * .8, 5}, 2), Color::hex(0xe8d8b0), .8);
  }
  frameOnWall(cv);
  cameraShelf(cv, {364, 100, 66, 32});
  standardLamp(cv);
  wallIvy(cv, {180, 92, 38, 62});
  // Daylight falling in from the window across the room.
  haze(cv, polygon({{80, 150}, {166, 150}, {236, 300}, {96, 300}}),
       Paint::vertical({0, 150, 1, 150}, {{0, palette::kHighlight.alpha(.16)}, {1, palette::kHighlight.alpha(0)}}), 10);
  desk(cv);
  sofa(cv);
  wasteBasket(cv, {50, 246, 40, 46});
  bentwoodChair(cv, {102, 198, 54, 96});
  // A jar of pencils and a retouching brush at the desk's free left end, clear of the spots.
  castShadow(cv, 1, 2, 2, .4, [&] {
    for (const auto& [x, tip, c] : {std::tuple{203.0, 170.0, 0xd8a040}, {206.0, 172.0, 0x3a6a4a},
                                    {209.0, 168.0, 0x8a3a3a}})
      tube(cv, segment(x, 186, x + (x - 206) * .6, tip), Color::hex(c), 1.6);
    shade(cv, svgPath("M199 190 L200 179 L213 179 L214 190 Z"), Color::hex(0x8a9aa0), {.bevel = .8, .gloss = .4});
  });
}

void door(Canvas& cv) {
  // The door stands under the picture rail, its casing clear of the rail and the cornice.
  const Rect d{238, 84, 84, 158};
  castShadow(cv, 3, 4, 6, .4, [&] { wood(cv, roundRect(d.inset(-7), 2), d.inset(-7), kLinen, Grain::Along, 1.5); });
  wood(cv, roundRect(d, 1), d, Color::hex(0x3a5a6a), Grain::Along, .6);
  // Two sunk panels, each with its raised field inside a moulding.
  for (const Rect& p : {Rect{248, 94, 64, 54}, Rect{248, 158, 64, 74}}) {
    shade(cv, roundRect(p, 2), Color::hex(0x3e6070), {.bevel = -1.2});
    shade(cv, roundRect(p.inset(6), 2), Color::hex(0x4a6e7e), {.bevel = 1});
  }
  for (double y : {100.0, 214.0}) metal(cv, roundRect({236, y, 5, 14}, 1), palette::kIron, .6);
  brass(cv, roundRect({242, 228, 76, 10}, 1), .8);
  // The handle: a brass rose and a lever.
  brass(cv, ellipse(312, 164, 4.5), 1.2);
  castShadow(cv, 1, 2, 1.5, .4, [&] { brass(cv, roundRect({300, 162, 13, 4}, 2), .6); });
  // The card reader beside the handle: a dark box with a slot and a red lamp.
  shade(cv, roundRect({300, 132, 16, 22}, 2), Color::hex(0x2a2a30), {.bevel = .8});
  cv.fill(roundRect({303, 136, 10, 2}), palette::kPlum);
  cv.fill(ellipse(308, 148, 2), kSafelight);
  glow(cv, ellipse(308, 148, 2));
  shade(cv, roundRect({232, 240, 96, 6}, 1), darken(kSlate, .1), {.bevel = .6});
}

// A peg rail by the door: a long coat with its collar and belt, a felt hat, a canvas camera bag on its strap.
void coatPegs(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .4, [&] {
    wood(cv, roundRect({92, 96, 80, 7}, 2), {92, 96, 80, 7}, kWalnut, Grain::Across, 1);
    for (double x : {108.0, 136.0, 160.0}) wood(cv, ellipse(x, 99.5, 3), {x - 3, 96, 6, 7}, kOak, Grain::Along, .5);
  });
  const Color coat = Color::hex(0x8a5a3a), bag = Color::hex(0x5a6a48);
  castShadow(cv, 3, 4, 4, .35, [&] {
    fabric(cv, svgPath("M108 100 Q94 112 94 140 L92 200 Q108 204 124 200 L122 140 Q122 112 108 100 Z"), coat, 2);
    cv.stroke(svgPath("M108 102 L102 130 M108 102 L114 130"), darken(coat, .35), 1.2);
    cv.fill(roundRect({93, 150, 30, 5}), darken(coat, .25));
    metal(cv, roundRect({105, 150, 6, 5}, 1), palette::kBrass, .5);
    for (double y : {136.0, 166.0, 184.0}) cv.fill(ellipse(110, y, 1.3), darken(coat, .5));
    // The bag hangs by its strap from the last peg.
    cv.stroke(svgPath("M160 100 L148 150 M160 100 L170 150"), darken(bag, .3), 1.4);
    fabric(cv, roundRect({144, 146, 30, 24}, 4), bag, 2);
    fabric(cv, roundRect({144, 146, 30, 10}, 3), darken(bag, .1), 1.5);
    metal(cv, roundRect({156, 152, 6, 4}, 1), palette::kBrass, .5);
    // The hat on the middle peg.
    shade(cv, ellipse(136, 104, 14, 3.5), Color::hex(0x4a4048), {.bevel = .6});
    shade(cv, svgPath("M127 104 Q126 92 136 90 Q146 92 145 104 Z"), Color::hex(0x4a4048), {.bevel = 1});
    cv.fill(roundRect({127, 100, 18, 3}), Color::hex(0x8a3a30));
  });
}

// A coir mat laid before the door, painted flat into its box.
void coirMat(Canvas& cv, Rect r) {
  fabric(cv, roundRect(r, 2), Color::hex(0xb08a52), 2.5);
  Rng& rng = cv.rng();
  for (int k = 0; k < 160; ++k) {
    const double x = rng.uniform(r.x + 2, r.right() - 2), y = rng.uniform(r.y + 2, r.bottom() - 2);
    cv.stroke(segment(x, y, x + rng.uniform(-1.5, 1.5), y + 2), darken(Color::hex(0xb08a52), .3).alpha(.4), .6);
  }
  cv.stroke(roundRect(r.inset(5), 1), Color::hex(0x6a4a2a).alpha(.6), 2.5);
}

// A tall zinc umbrella stand, designed in a 30 x 70 box: a furled black umbrella and a cane in it.
void umbrellaStand(Canvas& cv, Rect r) {
  cv.fit(r, 30, 70, [&] {
    contactShadow(cv, 15, 69, 13, 2.5);
    castShadow(cv, 3, 2, 2.5, .35, [&] {
      tube(cv, svgPath("M10 40 L6 6 Q5 1 1 2"), Color::hex(0x8a5a34), 2);
      shade(cv, svgPath("M18 40 L20 10 Q21 6 22 10 L24 40 Z"), Color::hex(0x2e3036), {.bevel = .8});
      tube(cv, svgPath("M21 8 L21 3 Q21 0 24 1"), Color::hex(0x6a4a30), 1.2);
      metal(cv, roundRect({3, 34, 24, 36}, 3), Color::hex(0x9aa4a8), 1.2);
      for (double y : {40.0, 62.0}) metal(cv, roundRect({2, y, 26, 3}, 1), Color::hex(0x7a848a), .6);
    });
  });
}

// A pair of laced ankle boots standing under the coat, one turned a little.
void boots(Canvas& cv) {
  const Color leather = Color::hex(0x6a4030);
  contactShadow(cv, 116, 243, 24, 3);
  castShadow(cv, 2, 2, 2.5, .35, [&] {
    for (const auto& [x, lean] : {std::pair{98.0, 0.0}, {118.0, 2.0}}) {
      shade(cv,
            svgPath("M" + std::to_string(x + lean) + " 216 L" + std::to_string(x + 10 + lean) + " 216 L" +
                    std::to_string(x + 11) + " 234 Q" + std::to_string(x + 22) + " 234 " + std::to_string(x + 22) +
                    " 242 L" + std::to_string(x) + " 242 Z"),
            leather, {.bevel = 1, .gloss = .35});
      for (double y : {221.0, 226.0, 231.0})
        cv.stroke(segment(x + 3 + lean, y, x + 9 + lean * .6, y + 1.5), lighten(leather, .4), .6);
      cv.fill(roundRect({x, 240, 22, 2.5}), darken(leather, .5));
    }
  });
}

// The hall stand the coats hang on: a boarded oak back under a capping shelf, and a bench at sitting height to pull
// boots on, open beneath on turned legs with a stretcher.
void hallStand(Canvas& cv) {
  const double x0 = 64, x1 = 208;
  contactShadow(cv, (x0 + x1) / 2, 245, (x1 - x0) / 2 + 4, 4);
  castShadow(cv, 3, 4, 5, .35, [&] {
    wood(cv, roundRect({x0 + 4, 92, x1 - x0 - 8, 112}), {x0 + 4, 92, x1 - x0 - 8, 112}, kOak, Grain::Along, 1);
    shade(cv, roundRect({x0, 86, x1 - x0, 7}, 1), lighten(kOak, .06), {.bevel = 1.2, .gloss = .2});
  });
  cv.clip(roundRect({x0 + 4, 92, x1 - x0 - 8, 112}), [&] {
    Rng& rng = cv.rng();
    for (double x = x0 + 4 + rng.uniform(14, 20); x < x1 - 6; x += rng.uniform(15, 21))
      cv.stroke(segment(x, 93, x, 204), darken(kOak, .35).alpha(.55), .8);
    cv.fill(roundRect({x0, 92, x1 - x0, 112}), Paint::vertical({0, 92, 1, 112}, {{0, palette::kPlum.alpha(.22)},
                                                                                {.3, palette::kPlum.alpha(0)},
                                                                                {1, palette::kPlum.alpha(.18)}}));
  });
  shadeBelow(cv, {x0 + 4, 93, x1 - x0 - 8, 6}, .3);
}

void hallBench(Canvas& cv) {
  const double x0 = 60, x1 = 212;
  castShadow(cv, 3, 4, 5, .35, [&] {
    for (double x : {x0 + 6, x1 - 14}) {
      wood(cv, roundRect({x, 210, 8, 34}, 1), {x, 210, 8, 34}, kWalnut, Grain::Along, 1);
      shade(cv, roundRect({x - 1, 226, 10, 3}, 1.5), darken(kWalnut, .1), {.bevel = .6});
    }
    wood(cv, roundRect({x0 + 10, 230, x1 - x0 - 20, 4}, 1), {x0 + 10, 230, x1 - x0 - 20, 4}, kWalnut, Grain::Across, .6);
    wood(cv, roundRect({x0, 202, x1 - x0, 6}, 2), {x0, 202, x1 - x0, 6}, lighten(kOak, .04), Grain::Across, 1.2);
    wood(cv, roundRect({x0 + 2, 208, x1 - x0 - 4, 5}), {x0 + 2, 208, x1 - x0 - 4, 5}, darken(kOak, .15), Grain::Across, .8);
  });
  cv.stroke(segment(x0 + 2, 202.8, x1 - 2, 202.8), palette::kHighlight.alpha(.35), .7);
  // A folded scarf left on the bench's end.
  castShadow(cv, 1, 2, 2, .35, [&] {
    fabric(cv, svgPath("M176 202 Q178 194 190 195 Q202 194 204 202 L206 214 Q200 216 198 208 L182 208 Z"),
           Color::hex(0x6a7a5a), 1.2);
  });
  for (double y : {198.5, 201.0}) cv.stroke(segment(180, y, 202, y), Color::hex(0xe8d8b0).alpha(.5), .7);
}

// A deep wicker basket of rolled background paper by the wall, designed in a 60 x 56 box: three long rolls of
// different colours leaning out of it at different angles.
void paperRolls(Canvas& cv, Rect r) {
  cv.fit(r, 60, 56, [&] {
    contactShadow(cv, 30, 54, 28, 3.5);
    const struct { double foot, top, lean, w; uint32_t c; } rolls[] = {
        {20, 2, -8, 7, 0x9cb8b4}, {34, 6, 6, 8, 0xe8dcc4}, {44, 14, 14, 6.5, 0x8a4a3a}};
    castShadow(cv, 2, 2, 3, .4, [&] {
      for (const auto& p : rolls) {
        tube(cv, segment(p.foot, 40, p.foot + p.lean, p.top), Color::hex(p.c), p.w);
        shade(cv, ellipse(p.foot + p.lean, p.top, p.w / 2, p.w / 4), lighten(Color::hex(p.c), .1), {.bevel = -.6});
        cv.fill(ellipse(p.foot + p.lean, p.top, p.w / 6, p.w / 12), darken(Color::hex(p.c), .5));
      }
      const Color wicker = Color::hex(0xb8904e);
      const Shape basket = svgPath("M6 28 L54 28 L50 54 L10 54 Z");
      fabric(cv, basket, wicker, 1.5);
      cv.clip(basket, [&] {
        for (double y = 30; y < 54; y += 3.2)
          for (double x = 4 + std::fmod(y, 6.4); x < 56; x += 6.4)
            cv.fill(ellipse(x, y, 2.6, 1.3), lighten(wicker, .15).alpha(.7));
        cv.fill(roundRect({6, 28, 48, 26}), Paint::linear({6, 0}, {54, 0}, {{0, palette::kHighlight.alpha(.1)},
                                                                           {1, palette::kPlum.alpha(.3)}}));
      });
      shade(cv, roundRect({4, 26, 52, 4}, 2), darken(wicker, .1), {.bevel = 1});
    });
  });
}

void wall2(Canvas& cv) {
  shell(cv);
  layRug(cv, 128, 214, .08, .88, [&](Rect r) { ragRug(cv, r, darken(kSlate, .1)); });
  layRug(cv, 224, 334, .04, .42, [&](Rect r) { coirMat(cv, r); });
  hallStand(cv);
  coatPegs(cv);
  hallBench(cv);
  boots(cv);
  sconce(cv, 219, 100);
  door(cv);
  umbrellaStand(cv, {348, 170, 32, 74});
  hangingBasket(cv, {334, 76, 40, 66}, Color::hex(0x5a8a48), 3);
  lockOnWall(cv, kLockOnWall2.x);
  paperRolls(cv, {350, 248, 62, 52});
}

// A row of brown chemical bottles on a walnut shelf, designed in an 80 x 40 box, each a shape of its own.
void bottleShelf(Canvas& cv, Rect r) {
  cv.fit(r, 80, 40, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      wood(cv, roundRect({0, 34, 80, 5}, 1), {0, 34, 80, 5}, kWalnut, Grain::Across, .8);
      glass(cv, svgPath("M8 34 L8 14 Q8 10 12 10 L12 5 L17 5 L17 10 Q21 10 21 14 L21 34 Z"), Color::hex(0x6a3a1a));
      glass(cv, svgPath("M30 34 L30 22 Q30 16 37 16 L37 11 L41 11 L41 16 Q48 16 48 22 L48 34 Z"),
            Color::hex(0x7a4a22));
      shade(cv, roundRect({56, 20, 16, 14}, 2), Color::hex(0xd8cfc0), {.bevel = .8});
      cv.fill(roundRect({58, 24, 12, 5}), Color::hex(0x8a9aa0));
      metal(cv, roundRect({55, 17, 18, 4}, 1), palette::kSteel, .5);
    });
  });
}

// A galvanised bucket and a washing jug under the bench.
void benchFoot(Canvas& cv) {
  contactShadow(cv, 226, 244, 50, 3);
  for (const auto& [x, w] : {std::pair{199.0, 13.0}, {252.0, 14.0}, {151.0, 12.0}, {329.0, 12.0}}) {
    softShape(cv, ellipse(x + 3, 245, w * 1.3, 4.5), palette::kPlum.alpha(.45), 3);
    softShape(cv, ellipse(x, 243.5, w, 2), palette::kPlum.alpha(.6), 1);
  }
  castShadow(cv, 2, 2, 3, .35, [&] {
    metal(cv, polygon({{184, 214}, {214, 214}, {210, 243}, {188, 243}}), Color::hex(0x9aa4a8), 1.2);
    cv.stroke(svgPath("M186 214 Q199 202 212 214"), palette::kSteel, 1);
    cv.stroke(svgPath("M264 220 Q274 222 270 234 Q268 238 264 238"), Color::hex(0x9a7a58), 2.2);
    shade(cv, svgPath("M240 243 L238 222 Q238 214 246 212 L246 206 L254 206 L256 212 Q266 214 266 222 L264 243 Z"),
          Color::hex(0xb89a70), {.bevel = 1, .gloss = .3});
    cv.fill(roundRect({239, 224, 26, 4}), Color::hex(0x7a5a3a).alpha(.7));
  });
}

// The darkroom's blackout curtain drawn back to one side on its brass rod: heavy folds of aubergine serge, each lit on
// its left and falling into shade on its right, the hem swinging.
void blackout(Canvas& cv, Rect r) {
  const Color serge = Color::hex(0x4a3448);
  castShadow(cv, 4, 3, 5, .4, [&] {
    const int folds = 6;
    const double fw = r.w / folds;
    for (int k = 0; k < folds; ++k) {
      const double x = r.x + k * fw, hem = r.bottom() - (k % 2 ? 2 : 6);
      const Shape fold = svgPath("M" + std::to_string(x) + " " + std::to_string(r.y) + " L" + std::to_string(x + fw) +
                                 " " + std::to_string(r.y) + " L" + std::to_string(x + fw + 1) + " " +
                                 std::to_string(hem) + " Q" + std::to_string(x + fw / 2) + " " +
                                 std::to_string(hem + 4) + " " + std::to_string(x - 1) + " " + std::to_string(hem) +
                                 " Z");
      fabric(cv, fold, serge, 1.5);
      cv.fill(fold, Paint::linear({x, 0}, {x + fw, 0},
                                  {{0, palette::kHighlight.alpha(.16)},
                                   {.35, palette::kHighlight.alpha(.05)},
                                   {1, palette::kPlum.alpha(.45)}}));
    }
  });
  tube(cv, segment(r.x - 6, r.y - 2, r.right() + 6, r.y - 2), palette::kBrass, 3);
  for (double x : {r.x - 7, r.right() + 7}) brass(cv, ellipse(x, r.y - 2, 3.2), 1);
  for (double x = r.x + 4; x < r.right(); x += 11) metal(cv, ellipse(x, r.y - 2, 2.2, 3), palette::kBrass, .6);
}

// The water pipe run down the wall from the roof to a brass tap over the bench's first tray, held by saddle clips.
void waterPipe(Canvas& cv) {
  const Color copper = Color::hex(0xb8704a);
  castShadow(cv, 2, 3, 3, .4, [&] {
    tube(cv, svgPath("M134 52 L134 150 Q134 156 140 156 L148 156"), copper, 3.4);
    for (double y : {76.0, 112.0, 142.0}) metal(cv, roundRect({130.5, y - 2, 7, 4}, 1), palette::kSteel, .5);
    brass(cv, roundRect({146, 152, 6, 8}, 1.5), .8);
    tube(cv, svgPath("M150 157 Q156 157 156 163"), palette::kBrass, 2.2);
    brass(cv, roundRect({147, 148, 4, 4}, 1), .5);
  });
  cv.stroke(segment(133, 54, 133, 148), lighten(copper, .35).alpha(.6), .8);
}

void wall3(Canvas& cv) {
  shell(cv);
  lockOnSideWall(cv);
  // The lock's tap area runs 120 units into this wall from the corner: the wall beside it stays bare.
  waterPipe(cv);
  layRug(cv, 124, 344, .06, .72, [&](Rect r) { duckboard(cv, r); });
  layRug(cv, 354, 404, .1, .58, [&](Rect r) { ragRug(cv, r, darken(kRust, .3)); });
  bottleShelf(cv, {50, 134, 76, 38});
  // The wall cabinet over the bench: two walnut doors.
  const Rect c{184, 66, 108, 42};
  castShadow(cv, 3, 4, 5, .4, [&] { wood(cv, roundRect(c, 2), c, kWalnut, Grain::Along, 1.5); });
  for (double x : {c.x + 4, c.centerX() + 1})
    shade(cv, roundRect({x, c.y + 4, c.w / 2 - 5, c.h - 8}, 1), lighten(kWalnut, .1), {.bevel = 1});
  for (double x : {c.centerX() - 6, c.centerX() + 6}) metal(cv, ellipse(x, c.centerY(), 2.4), palette::kBrass, 1);
  // The safelight: a red lamp in a black hood on a bracket, its glow on the limewash.
  castShadow(cv, 2, 3, 3, .4, [&] {
    metal(cv, roundRect({157, 104, 6, 10}, 1), Color::hex(0x3a3a40), .6);
    shade(cv, svgPath("M144 114 L176 114 L174 134 L146 134 Z"), Color::hex(0x2e2a30), {.bevel = 1, .gloss = .3});
  });
  shade(cv, roundRect({149, 120, 22, 11}, 2), kSafelight, {.bevel = .6});
  glow(cv, roundRect({149, 120, 22, 11}, 2));
  haze(cv, ellipse(160, 128, 36, 24),
       Paint::radial({160, 128}, 46, {{0, kSafelight.alpha(.5)}, {1, kSafelight.alpha(0)}}), 6);
  // The bench: a trestle table with trays, an enlarger at its right end.
  contactShadow(cv, 240, 246, 110, 5);
  castShadow(cv, 3, 5, 5, .35, [&] {
    wood(cv, roundRect({136, 176, 208, 10}, 2), {136, 176, 208, 10}, kOak, Grain::Across, 1.5);
    for (double x : {146.0, 324.0}) {
      wood(cv, polygon({{x, 186}, {x + 10, 186}, {x + 16, 244}, {x - 6, 244}}), {x - 6, 186, 22, 58}, kWalnut,
           Grain::Along, 1);
    }
  });
  // On the bench: a wide white tray with its tongs, a deeper brown one, a glass beaker; the enlarger at the right end.
  castShadow(cv, 1, 2, 2, .35, [&] {
    shade(cv, polygon({{156, 168}, {206, 168}, {204, 177}, {158, 177}}), Color::hex(0xe8e0d0), {.bevel = .8});
    cv.fill(polygon({{160, 169}, {202, 169}, {201, 172}, {161, 172}}), Color::hex(0xb8c4c0));
    tube(cv, segment(176, 171, 196, 163), Color::hex(0xd8a040), 1);
    shade(cv, polygon({{214, 164}, {246, 164}, {244, 177}, {216, 177}}), Color::hex(0x8a5a3a), {.bevel = .8});
    glass(cv, roundRect({258, 158, 12, 19}, 2), Color::hex(0xc8d8d8));
    cv.fill(roundRect({259, 168, 10, 8}, 1), Color::hex(0xc89050).alpha(.6));
  });
  castShadow(cv, 3, 4, 4, .4, [&] {
    metal(cv, roundRect({296, 170, 44, 7}, 1), Color::hex(0x3a3a40), 1);
    metal(cv, roundRect({320, 84, 6, 88}, 1), Color::hex(0x4a4a50), 1);
    shade(cv, svgPath("M300 108 L300 96 Q300 88 316 88 Q332 88 332 96 L332 108 Z"), Color::hex(0x2e2e34),
          {.bevel = 1.2, .gloss = .4});
    for (int k = 0; k < 4; ++k)
      shade(cv, roundRect({304.0 - k % 2, 108 + k * 4.0, 24.0 + (k % 2) * 2, 4}, 1), Color::hex(0x3a3438), {.bevel = .6});
    metal(cv, roundRect({310, 124, 12, 8}, 2), Color::hex(0x5a5a60), 1);
    brass(cv, roundRect({309, 130, 14, 3}, 1), .5);
    cv.fill(roundRect({304, 168, 24, 3}), Color::hex(0xe8e0d0));
  });
  benchFoot(cv);
  // The blackout curtain drawn back beside the bench, hung from the wall plate.
  blackout(cv, {358, 58, 70, 184});
  contactShadow(cv, 393, 243, 38, 3);
  stool(cv, {62, 226, 42, 64});
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

void wallLight(Canvas& cv, int wall) {
  ambient(cv, darken(kFlat.ambient, .04));
  const KeyLight keys[4] = {{KeySource::Lamp, {118, 104}, 1.35},
                            {KeySource::Window, {120, 134}, 1.3},
                            {KeySource::Lamp, {219, 96}, 1.35},
                            {KeySource::Lamp, {176, 112}, 1.1}};
  keyLight(cv, keys[wall]);
  if (wall == 1)  // the window's patch of sun on the boards
    lightPatch(cv, polygon({{82, 246}, {166, 246}, {214, 300}, {70, 300}}), palette::kHighlight, .35, 8);
  const std::vector<LightPool> pools[4] = {
      {{150, 110, 40, 40, .3}, {196, 110, 34, 30, .35}, {120, 254, 70, 22, .25}, {230, 200, 60, 34, .2}, {335, 226, 40, 20, .25}},
      {{296, 92, 40, 36, .35}, {216, 112, 36, 24, .2}, {270, 196, 60, 28, .25}, {421, 84, 40, 44, .35}, {396, 226, 40, 26, .25},
       // Daylight on the curtains, the sill and the wainscot under the window; the standard lamp's light thrown down
       // out of its shade on the paper and the shelf below it.
       {120, 134, 62, 70, .75, palette::kHighlight}, {120, 198, 62, 18, .35, palette::kHighlight},
       {421, 98, 34, 26, .5}, {421, 70, 28, 10, .3}},
      {{219, 100, 40, 36, .35}, {150, 252, 70, 20, .2}, {280, 150, 60, 100, .25}, {kLockOnWall2.x, kLockOnWall2.y, 40, 34, .4}, {380, 262, 34, 20, .15}},
      {{160, 126, 60, 46, .7, kSafelight}, {240, 86, 70, 40, .3}, {kLockOnWall3.x, kLockOnWall3.y, 40, 34, .4}, {220, 176, 60, 22, .2}, {160, 150, 50, 40, .25, kSafelight}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
}

const RoomWalls kRoom{.files = kWalls, .walls = kWallPainters, .light = wallLight, .vignette = .3};

const Finishing kNear{.develop = {.vignette = .2}};

// A close-up that sees its wall nearer, so that onWall fills the screen; `subject` is painted over it.
Picture nearUp(int id, int wall, Rect onWall, Point lit, std::function<void(Canvas&)> subject) {
  return closeUp(
      kPictures, id,
      [=](Canvas& cv) {
        nearWall(cv, kRoom, wall, kScreen, onWall, lit);
        subject(cv);
      },
      kNear);
}

// An open drawer seen from above: its front lowered towards us, its floor in shade at the back.
void openDrawer(Canvas& cv, Rect in, Color wood1, Color lining) {
  castShadow(cv, 0, 8, 10, .5, [&] { wood(cv, roundRect(in.inset(-10), 6), in.inset(-10), wood1, Grain::Across, 3); });
  fabric(cv, roundRect(in, 4), lining, 2);
  cv.fill(roundRect(in), Paint::vertical(in, {{0, palette::kPlum.alpha(.45)}, {.4, palette::kPlum.alpha(0)}}));
  innerShadow(cv, roundRect(in, 4), 4, 8, .5);
  wood(cv, roundRect({in.x - 14, in.bottom() + 6, in.w + 28, 26}, 3), in, lighten(wood1, .05), Grain::Across, 2);
  metal(cv, roundRect({in.centerX() - 24, in.bottom() + 16, 48, 7}, 3), palette::kBrass, 1.4);
}

// A folded linen sheet or pillowcase in a drawer, seen from above: its layered edge, two creases and a hem of lace.
void foldedLinen(Canvas& cv, Rect r, Color c) {
  castShadow(cv, 2, 4, 5, .4, [&] { fabric(cv, roundRect(r, 5), c, 2); });
  for (double k : {.34, .68}) cv.stroke(segment(r.x + 4, r.y + r.h * k, r.right() - 4, r.y + r.h * k),
                                       darken(c, .18).alpha(.6), 1);
  for (double d : {3.0, 6.0}) cv.stroke(segment(r.right() - d, r.y + 4, r.right() - d, r.bottom() - 4),
                                       darken(c, .12).alpha(.5), .8);
  for (double x = r.x + 5; x < r.right() - 4; x += 6) cv.stroke(ellipse(x, r.bottom() - 1.5, 2.4, 1.6),
                                                               lighten(c, .4).alpha(.8), .7);
}

// A folded knitted jumper: rows of ribbing across the body, a ribbed band at the bottom and a turned-in sleeve.
void foldedJumper(Canvas& cv, Rect r, Color c) {
  castShadow(cv, 2, 4, 6, .4, [&] { fabric(cv, roundRect(r, 8), c, 2.5); });
  cv.clip(roundRect(r, 8), [&] {
    for (double x = r.x + 4; x < r.right(); x += 5)
      cv.stroke(segment(x, r.y + 8, x, r.bottom() - 16), darken(c, .2).alpha(.45), 1.2, 2);
    cv.fill(roundRect({r.x, r.bottom() - 14, r.w, 14}), darken(c, .1));
    for (double x = r.x + 2; x < r.right(); x += 3)
      cv.stroke(segment(x, r.bottom() - 13, x, r.bottom() - 1), darken(c, .3).alpha(.5), .8);
  });
  fabric(cv, svgPath("M" + std::to_string(r.x + 4) + " " + std::to_string(r.y + 14) + " Q" +
                     std::to_string(r.centerX()) + " " + std::to_string(r.y + 30) + " " + std::to_string(r.right() - 4) +
                     " " + std::to_string(r.y + 18) + " L" + std::to_string(r.right() - 4) + " " +
                     std::to_string(r.y + 30) + " Q" + std::to_string(r.centerX()) + " " + std::to_string(r.y + 42) +
                     " " + std::to_string(r.x + 4) + " " + std::to_string(r.y + 26) + " Z"),
         lighten(c, .06), 1.5);
}

// A roll of film in its tin can, standing: a ridged lid, the lettered band left blank, the tongue of film curling out.
void filmCan(Canvas& cv, double cx, double top, double w, double h) {
  castShadow(cv, 2, 4, 4, .45, [&] {
    metal(cv, roundRect({cx - w / 2, top + 4, w, h - 4}, 3), Color::hex(0x3a3a40), 1.2);
    metal(cv, ellipse(cx, top + 4, w / 2 + 1, 4), palette::kSteel, .8);
  });
  for (double k = -w / 2 + 3; k < w / 2 - 2; k += 3) cv.stroke(segment(cx + k, top + 2, cx + k, top + 6),
                                                              darken(palette::kSteel, .3).alpha(.6), .6);
  cv.fill(roundRect({cx - w / 2, top + h * .45, w, h * .28}), Color::hex(0xd89a30));
  cv.stroke(segment(cx - w / 2 + 2, top + h * .5, cx + w / 2 - 2, top + h * .5), Color::hex(0xf0d080).alpha(.7), .8);
  shade(cv, svgPath("M" + std::to_string(cx + w / 2) + " " + std::to_string(top + h * .3) + " Q" +
                    std::to_string(cx + w / 2 + 10) + " " + std::to_string(top + h * .34) + " " +
                    std::to_string(cx + w / 2 + 8) + " " + std::to_string(top + h * .5) + " L" +
                    std::to_string(cx + w / 2) + " " + std::to_string(top + h * .46) + " Z"),
        Color::hex(0x5a3a28), {.bevel = .4});
}

// A pencil lying across a drawer: hexagonal painted body, the sharpened cone and its lead, a brass ferrule and eraser.
void pencil(Canvas& cv, Point a, Point b, Color c, double w) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy), ang = std::atan2(dy, dx) * 180 / M_PI;
  cv.at(a.x, a.y, ang, 1, [&] {
    castShadow(cv, 1, 3, 3, .45, [&] {
      shade(cv, roundRect({0, -w / 2, len - 14, w}, 1), c, {.bevel = .8, .gloss = .3});
      shade(cv, polygon({{len - 14, -w / 2}, {len, 0}, {len - 14, w / 2}}), Color::hex(0xe8c89a), {.bevel = .5});
      cv.fill(polygon({{len - 4, -w / 6}, {len, 0}, {len - 4, w / 6}}), Color::hex(0x3a3438));
      metal(cv, roundRect({-6, -w / 2 - .3, 7, w + .6}, 1), palette::kBrass, .6);
      shade(cv, roundRect({-11, -w / 2, 6, w}, 2), Color::hex(0xd8807a), {.bevel = .6});
    });
    cv.stroke(segment(2, -w / 6, len - 16, -w / 6), lighten(c, .35).alpha(.6), .7);
  });
}

// A brown chemical jar with a cream label that bears a plain stripe and a dot, its stopper ground glass.
void labelledJar(Canvas& cv, Rect r, Color tint, Color band) {
  castShadow(cv, 2, 3, 4, .45, [&] {
    glass(cv, svgPath("M" + std::to_string(r.x) + " " + std::to_string(r.bottom()) + " L" + std::to_string(r.x) + " " +
                      std::to_string(r.y + 14) + " Q" + std::to_string(r.x) + " " + std::to_string(r.y + 8) + " " +
                      std::to_string(r.x + r.w * .3) + " " + std::to_string(r.y + 7) + " L" +
                      std::to_string(r.x + r.w * .3) + " " + std::to_string(r.y) + " L" +
                      std::to_string(r.right() - r.w * .3) + " " + std::to_string(r.y) + " L" +
                      std::to_string(r.right() - r.w * .3) + " " + std::to_string(r.y + 7) + " Q" +
                      std::to_string(r.right()) + " " + std::to_string(r.y + 8) + " " + std::to_string(r.right()) +
                      " " + std::to_string(r.y + 14) + " L" + std::to_string(r.right()) + " " +
                      std::to_string(r.bottom()) + " Z"),
          tint);
    shade(cv, roundRect({r.x + r.w * .26, r.y - 6, r.w * .48, 8}, 3), Color::hex(0xc8d0cc), {.bevel = .8, .gloss = .5});
  });
  const Rect label{r.x + 3, r.y + r.h * .42, r.w - 6, r.h * .34};
  paper(cv, roundRect(label, 1), Color::hex(0xeee2c8));
  cv.fill(roundRect({label.x, label.y + 3, label.w, 3}), band);
  cv.stroke(segment(label.x + 4, label.bottom() - 5, label.right() - 4, label.bottom() - 5),
            Color::hex(0x8a7a68).alpha(.6), .8);
}

// A packet of photographic paper lying flat: a black envelope in an orange sleeve, its flap folded under.
void paperPacket(Canvas& cv, Rect r) {
  castShadow(cv, 2, 4, 6, .45, [&] { shade(cv, roundRect(r, 2), Color::hex(0x2a2a2e), {.bevel = 1}); });
  cv.fill(roundRect({r.x + r.w * .18, r.y, r.w * .42, r.h}), Color::hex(0xd88a2a));
  cv.fill(roundRect({r.x + r.w * .18, r.y + r.h * .3, r.w * .42, r.h * .14}), Color::hex(0x2a2a2e));
  cv.stroke(segment(r.x + 3, r.y + 4, r.right() - 3, r.y + 4), palette::kHighlight.alpha(.2), .8);
}

// The lock's brass rim and the face inside it. The top bar covers the screen down to y 66, so the rim is shallow at
// the top, its top edge just over the top lamp's socket, and broad at the sides and bottom: the whole ring still
// reads below the bar.
constexpr double kRimTop = 54, kRimBottom = 300, kRimHalfWidth = 128;
Shape lockRim() {
  return ellipse(kRingCentre.x, (kRimTop + kRimBottom) / 2, kRimHalfWidth, (kRimBottom - kRimTop) / 2);
}
Shape lockFace() {
  return ellipse(kRingCentre.x, (kRimTop + 4 + kRimBottom - 12) / 2, kRimHalfWidth - 12, (kRimBottom - 12 - kRimTop - 4) / 2);
}

void lockCloseFace(Canvas& cv) {
  castShadow(cv, 3, 6, 10, .5, [&] { brass(cv, lockRim(), 3); });
  shade(cv, lockFace(), darken(kSlate, .35), {.bevel = -1.5});
  for (double r : {45.0, 87.0}) cv.stroke(ellipse(kRingCentre.x, kRingCentre.y, r), palette::kBrass.alpha(.6), 2.5);
  for (int i = 0; i < kLights; ++i) {
    const double side = i < kInnerLights ? kSmallLight : kBigLight;
    const double cx = kLightAt[i].x + side / 2, cy = kLightAt[i].y + side / 2;
    // Each socket a brass cup deeper below its lamp, its top no higher than the lamp's bezel (the top lamp's stands
    // at the top bar's edge).
    metal(cv, ellipse(cx, cy + 4, side / 2), palette::kBrass, 1.2);
    cv.fill(ellipse(cx, cy + 2, side / 2 - 2.5), palette::kPlum);
  }
  // The hinge on the left, the catch on the right.
  for (double y : {130.0, 214.0}) metal(cv, roundRect({92, y - 8, 14, 16}, 2), palette::kBrass, 1);
  metal(cv, roundRect({350, 164, 10, 16}, 2), palette::kBrass, 1);
}

// The lamp lock swung open: its brass housing round a deep compartment, walls of walnut in shade falling to a floor
// of blue felt, a lip along its front; the lamps' face stands open on its hinge at the left, seen from behind, its
// thickness lit along the edge and the lamps' wiring on its back plate.
void openLock(Canvas& cv) {
  const double cy = kRingCentre.y;
  castShadow(cv, 0, 6, 10, .5, [&] { brass(cv, lockRim(), 3); });
  shade(cv, lockFace(), darken(kWalnut, .35), {.bevel = -2});
  // The compartment: its mouth, the four inner walls narrowing to the back, the felt floor.
  const Rect mouth{146, 118, 164, 136}, back{176, 140, 108, 96};
  cv.fill(roundRect(mouth, 4), darken(kWalnut, .5));
  const Point m[4] = {{mouth.x, mouth.y}, {mouth.right(), mouth.y}, {mouth.right(), mouth.bottom()},
                      {mouth.x, mouth.bottom()}};
  const Point b[4] = {{back.x, back.y}, {back.right(), back.y}, {back.right(), back.bottom()},
                      {back.x, back.bottom()}};
  const double wallShade[4] = {.55, .25, .05, .4};  // top, right, bottom, left: lit from the upper left
  for (int k = 0; k < 4; ++k) {
    const Shape side = polygon({m[k], m[(k + 1) % 4], b[(k + 1) % 4], b[k]});
    wood(cv, side, mouth, kWalnut, k % 2 ? Grain::Along : Grain::Across, .3);
    cv.fill(side, palette::kPlum.alpha(wallShade[k]));
  }
  fabric(cv, roundRect(back, 2), Color::hex(0x2e4a6a), 2);
  innerShadow(cv, roundRect(back, 2), 4, 8, .55);
  cv.fill(roundRect(back), Paint::vertical(back, {{0, palette::kPlum.alpha(.35)}, {.5, palette::kPlum.alpha(0)}}));
  for (int k = 0; k < 4; ++k) cv.stroke(segment(m[k].x, m[k].y, b[k].x, b[k].y), palette::kPlum.alpha(.4), .8);
  brass(cv, roundRect({mouth.x - 4, mouth.bottom() - 3, mouth.w + 8, 7}, 2), 1);
  cv.stroke(roundRect(mouth, 4), lighten(palette::kBrass, .2).alpha(.6), 1.2);
  // The face, turned back on its hinges past square: its back plate, its lit edge, the wiring to its lamps.
  const double hinge = 98;
  const Shape plateBack = ellipse(hinge - 36, cy, 34, 126);
  castShadow(cv, 6, 6, 12, .5, [&] { brass(cv, plateBack, 1.5); });
  cv.clip(plateBack, [&] {
    cv.fill(ellipse(hinge - 32, cy, 30, 118), darken(palette::kBrass, .35));
    cv.fill(roundRect({hinge - 72, cy - 130, 80, 260}),
            Paint::linear({hinge - 72, 0}, {hinge, 0},
                          {{0, palette::kHighlight.alpha(.25)}, {.5, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.35)}}));
    for (int k = -4; k <= 4; ++k)
      cv.stroke(svgPath("M" + std::to_string(hinge - 18) + " " + std::to_string(cy + k * 22) + " Q" +
                        std::to_string(hinge - 40) + " " + std::to_string(cy + k * 20) + " " +
                        std::to_string(hinge - 50 + std::abs(k) * 3) + " " + std::to_string(cy + k * 26)),
                k % 2 ? Color::hex(0x8a3a30) : Color::hex(0x2e3a4a), 1.6);
    metal(cv, roundRect({hinge - 44, cy - 14, 20, 28}, 3), Color::hex(0x4a4a50), .8);
    for (double y : {cy - 80, cy + 80}) metal(cv, ellipse(hinge - 34, y, 2.2), palette::kSteel, .5);
  });
  // The face's thickness, a lit band between its back and the hinge.
  shade(cv, svgPath("M" + std::to_string(hinge - 36) + " " + std::to_string(cy - 126) + " Q" +
                    std::to_string(hinge - 2) + " " + std::to_string(cy - 124) + " " + std::to_string(hinge + 2) +
                    " " + std::to_string(cy) + " Q" + std::to_string(hinge - 2) + " " + std::to_string(cy + 124) + " " +
                    std::to_string(hinge - 36) + " " + std::to_string(cy + 126) + " Q" + std::to_string(hinge - 8) +
                    " " + std::to_string(cy + 118) + " " + std::to_string(hinge - 4) + " " + std::to_string(cy) +
                    " Q" + std::to_string(hinge - 8) + " " + std::to_string(cy - 118) + " " +
                    std::to_string(hinge - 36) + " " + std::to_string(cy - 126) + " Z"),
        lighten(palette::kBrass, .15), {.bevel = .8, .gloss = .5});
  for (double y : {130.0, 214.0}) {
    metal(cv, roundRect({hinge - 6, y - 10, 14, 20}, 3), palette::kBrass, 1.2);
    cv.stroke(segment(hinge + 1, y - 10, hinge + 1, y + 10), palette::kPlum.alpha(.5), 1);
  }
}

// The door wall seen nearer round the lamp lock, so that the lock on the wall lies under the close-up's lock face.
constexpr double kLockNear = 128 / kLockOnWallR;
// The door seen nearer, its window ending short of the lamp lock in the corner.
constexpr Rect kDoorNear{136, 55, 284, 284 / 1.5};
void lockCorner(Canvas& cv) {
  nearWall(cv, kRoom, 2, kScreen,
           {kLockOnWall2.x - kRingCentre.x / kLockNear, kLockOnWall2.y - kRingCentre.y / kLockNear, 480 / kLockNear,
            320 / kLockNear},
           {kRingCentre.x, kRingCentre.y});
}

}  // namespace

constexpr const char* kCloseupNames[kCloseupEnd] = {"bed's foot drawer", "under the bed", "desk drawer", "sofa",
                                                    "darkroom cabinet",  "lamp lock",     "door",        "photo frame"};
constexpr const char* kItemNames[kItemEnd - 1] = {"tile 0",   "tile 1", "tile 2",   "tile 3", "strip 0",  "strip 1",
                                                  "notebook", "match",  "matchbox", "card",   "magnifier"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[0].push_back({"bed's foot drawer", kBedInsideOnWall});
  return roomWallPictures(kRoom, spots);
}

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> v;
  v.push_back(nearUp(kBedInside, 0, {262, 168, 135, 90}, {240, 170}, [](Canvas& cv) {
    openDrawer(cv, {130, 108, 230, 124}, kOak, Color::hex(0xd8ccb4));
    // Spare bed linen folded at the left, a knitted jumper at the right.
    foldedLinen(cv, {140, 120, 80, 30}, Color::hex(0xf0e8d8));
    foldedLinen(cv, {144, 194, 76, 28}, Color::hex(0xd8e0dc));
    foldedJumper(cv, {294, 118, 58, 100}, Color::hex(0x4a6a7a));
  }));
  v.push_back(nearUp(kBedBottom, 0, {186, 180, 105, 70}, {190, 180}, [](Canvas& cv) {
    // Low under the bed: the boards run back into the dark, the slats overhead, the suitcase pushed to the wall.
    cv.fill(roundRect({0, 60, 480, 260}), Paint::vertical({0, 60, 1, 260}, {{0, Color::hex(0x3a2a2a)},
                                                                          {.45, Color::hex(0x6a4a38)},
                                                                          {1, Color::hex(0xa87a50)}}));
    for (int k = -8; k <= 8; ++k)
      cv.stroke(segment(240 + k * 14.0, 96, 240 + k * 70.0, 320), palette::kPlum.alpha(.35), 1.4);
    cv.fill(roundRect({0, 60, 480, 60}), Paint::vertical({0, 60, 1, 60}, {{0, palette::kPlum.alpha(.8)},
                                                                         {1, palette::kPlum.alpha(0)}}));
    for (double x = 10; x < 480; x += 46) cv.fill(roundRect({x, 60, 30, 14}), darken(kOak, .5));
    shade(cv, roundRect({0, 56, 480, 16}), kOak, {.bevel = 1.5});
    Rng& rng = cv.rng();
    for (int k = 0; k < 6; ++k)
      softShape(cv, ellipse(rng.uniform(60, 440), rng.uniform(200, 290), rng.uniform(4, 8), 2),
                Color::hex(0xc8b8a8).alpha(.35), 2);
    contactShadow(cv, 376, 228, 84, 7);
    castShadow(cv, 6, 8, 10, .5, [&] {
      shade(cv, polygon({{304, 132}, {446, 132}, {432, 114}, {318, 114}}), darken(kRust, .2), {.bevel = 1});
      shade(cv, roundRect({300, 130, 150, 96}, 8), darken(kRust, .35), {.bevel = 1.5, .gloss = .2});
    });
    cv.stroke(segment(306, 131, 444, 131), lighten(kRust, .15).alpha(.5), 1.2);
    for (double x : {336.0, 414.0}) {
      shade(cv, roundRect({x - 6, 130, 12, 96}), darken(kRust, .55), {.bevel = .6});
      metal(cv, roundRect({x - 7, 176, 14, 10}, 2), palette::kBrass, .8);
    }
    for (const auto& [x, y] : {std::pair{300.0, 130.0}, {434.0, 130.0}, {300.0, 210.0}, {434.0, 210.0}})
      brass(cv, roundRect({x, y, 16, 16}, 4), .8);
    cv.stroke(svgPath("M360 132 Q375 116 390 132"), darken(kRust, .6), 4);
    // A round hat box pushed back at the left, its lid tied with ribbon; a rolled backdrop lying along the back; a
    // pair of felt slippers kicked under at the front.
    contactShadow(cv, 96, 190, 50, 5);
    castShadow(cv, 3, 5, 8, .45, [&] {
      shade(cv, roundRect({52, 130, 88, 58}, 6), Color::hex(0x5a7a8a), {.bevel = 1.2});
      shade(cv, ellipse(96, 130, 46, 10), lighten(Color::hex(0x5a7a8a), .12), {.bevel = 1});
      cv.fill(roundRect({52, 150, 88, 8}), Color::hex(0xe8d8b0).alpha(.8));
      cv.stroke(svgPath("M96 122 Q88 114 82 120 Q88 126 96 122 Q104 114 110 120 Q104 126 96 122"),
                Color::hex(0xe8d8b0), 1.6);
    });
    castShadow(cv, 2, 4, 6, .4, [&] {
      tube(cv, segment(150, 112, 292, 110), Color::hex(0x9cb8b4), 14);
      shade(cv, ellipse(292, 110, 4, 7), darken(Color::hex(0x9cb8b4), .2), {.bevel = -.5});
    });
    for (const auto& [x, turn] : {std::pair{232.0, -8.0}, {276.0, 14.0}}) {
      contactShadow(cv, x, 300, 22, 4);
      cv.at(x, 286, turn, 1, [&] {
        castShadow(cv, 2, 3, 4, .4, [&] {
          fabric(cv, svgPath("M-12 14 Q-16 -6 -6 -16 Q0 -20 6 -16 Q16 -6 12 14 Z"), Color::hex(0x8a3a3a), 2);
          fabric(cv, svgPath("M-10 -2 Q0 -8 10 -2 L11 12 L-11 12 Z"), darken(Color::hex(0x8a3a3a), .15), 1.5);
          cv.stroke(svgPath("M-9 -3 Q0 -9 9 -3"), Color::hex(0xe8d8b0).alpha(.8), 1.5);
        });
      });
    }
    for (double x : {30.0, 440.0}) wood(cv, roundRect({x, 60, 24, 260}, 2), {x, 60, 24, 260}, kWalnut, Grain::Along, 2);
    lightPool(cv, 180, 200, 150, 90, palette::kLamplight, .7);
  }));
  v.push_back(nearUp(kDrawerInside, 1, {262, 178, 90, 60}, {200, 170}, [](Canvas& cv) {
    openDrawer(cv, {96, 104, 290, 130}, kOak, Color::hex(0xc8b898));
    // Film in tins of two sizes, pencils of three colours thrown in loose, an eraser.
    filmCan(cv, 278, 126, 22, 34);
    filmCan(cv, 318, 136, 28, 28);
    pencil(cv, {122, 206}, {244, 198}, Color::hex(0xd8a040), 6);
    pencil(cv, {134, 222}, {236, 214}, Color::hex(0x3a6a4a), 5);
    pencil(cv, {262, 214}, {352, 196}, Color::hex(0x8a3a3a), 5);
    castShadow(cv, 1, 3, 3, .4, [&] { shade(cv, roundRect({300, 174, 30, 14}, 3), Color::hex(0xe8b0a0), {.bevel = .8}); });
    // A folded lens cloth at the back left, a roll of blank gummed labels and a small jar of paste beside it.
    foldedLinen(cv, {112, 116, 52, 22}, Color::hex(0xd8c8e0));
    castShadow(cv, 1, 3, 4, .45, [&] {
      paper(cv, ellipse(206, 132, 14, 12), Color::hex(0xf0e8d4));
      cv.stroke(ellipse(206, 132, 9, 7.5), Color::hex(0xc8b898), .8);
      cv.fill(ellipse(206, 132, 4, 3.4), Color::hex(0x9a7a58));
      paper(cv, polygon({{218, 128}, {238, 124}, {240, 134}, {219, 138}}), Color::hex(0xf0e8d4));
    });
    labelledJar(cv, {238, 116, 20, 30}, Color::hex(0xd8d0c0), Color::hex(0x3a6a4a));
  }));
  v.push_back(nearUp(kSofa, 1, {340, 168, 105, 70}, {290, 220}, [](Canvas& cv) {
    // The sofa nearer: its channelled back, the rust pillow at the left, the loose seat cushion.
    const Color cover = kSofaGreen;
    fabric(cv, roundRect({70, 30, 360, 160}, 30), cover, 4);
    for (double x = 130; x < 420; x += 58) {
      cv.fill(roundRect({x - 20, 40, 40, 140}, 16),
              Paint::linear({x - 20, 0}, {x + 20, 0}, {{0, palette::kHighlight.alpha(.1)}, {1, palette::kPlum.alpha(.12)}}));
      cv.stroke(segment(x + 20, 44, x + 20, 176), darken(cover, .35).alpha(.6), 3);
    }
    castShadow(cv, 4, 8, 10, .4, [&] {
      fabric(cv, svgPath("M126 112 Q112 150 126 196 L220 204 Q236 160 222 114 Q176 98 126 112 Z"), kRust, 4);
    });
    cv.stroke(svgPath("M140 150 Q172 160 206 152"), darken(kRust, .3).alpha(.6), 2);
    castShadow(cv, 0, 6, 10, .35, [&] { fabric(cv, roundRect({90, 176, 330, 130}, 20), lighten(cover, .1), 4); });
    // The seat's top lit by the lamp and falling into shade at its rounded front; each half sags where it is sat on,
    // piped along its front edge.
    const Shape seat = roundRect({90, 176, 330, 130}, 20);
    cv.clip(seat, [&] {
      cv.fill(roundRect({90, 176, 330, 130}), Paint::vertical({0, 176, 1, 130}, {{0, palette::kPlum.alpha(.28)},
                                                                              {.12, palette::kHighlight.alpha(.16)},
                                                                              {.55, palette::kHighlight.alpha(.04)},
                                                                              {.78, palette::kPlum.alpha(.12)},
                                                                              {1, palette::kPlum.alpha(.4)}}));
      for (double cx : {172.0, 338.0}) {
        softShape(cv, ellipse(cx, 232, 62, 22), palette::kPlum.alpha(.14), 14);
        softShape(cv, ellipse(cx - 14, 214, 40, 9), palette::kHighlight.alpha(.12), 8);
      }
      cv.fill(roundRect({90, 176, 18, 130}), Paint::linear({90, 0}, {108, 0}, {{0, palette::kPlum.alpha(.3)},
                                                                            {1, palette::kPlum.alpha(0)}}));
    });
    cv.stroke(svgPath("M100 196 Q255 186 410 196"), lighten(cover, .3).alpha(.4), 2);
    cv.stroke(svgPath("M98 262 Q255 272 412 262"), darken(cover, .35).alpha(.7), 3);
    cv.stroke(svgPath("M98 259 Q255 269 412 259"), lighten(cover, .25).alpha(.35), 1.4);
    cv.stroke(svgPath("M255 180 Q258 240 255 300"), palette::kPlum.alpha(.45), 2.4);
    cv.stroke(svgPath("M258 182 Q261 240 258 298"), lighten(cover, .25).alpha(.3), 1);
  }));
  v.push_back(nearUp(kCabinet, 3, {168, 58, 140, 93}, {240, 160}, [](Canvas& cv) {
    // The carcass stands wholly below the top bar: its moulded top catches the lamp, the wall shows over it.
    const Rect in{90, 88, 300, 182};
    castShadow(cv, 0, 6, 10, .5,
               [&] { wood(cv, roundRect(in.inset(-14), 4), in.inset(-14), kWalnut, Grain::Along, 3); });
    shade(cv, roundRect({in.x - 18, in.y - 18, in.w + 36, 7}, 2), lighten(kWalnut, .15), {.bevel = 1.2, .gloss = .2});
    shade(cv, roundRect(in, 2), darken(kWalnut, .35), {.bevel = -2});
    wood(cv, roundRect({in.x, 184, in.w, 10}), in, kWalnut, Grain::Across, 1.5);
    shadeBelow(cv, {in.x, 194, in.w, 10}, .4);
    // A drying line strung across the cabinet, a wooden peg on it where a strip of film paper hangs to dry.
    castShadow(cv, 1, 4, 3, .4, [&] {
      cv.stroke(svgPath("M92 136 Q240 148 388 136"), Color::hex(0xd8ccb0), 1.2);
      for (double x : {92.0, 388.0}) metal(cv, ellipse(x, 136, 3), palette::kBrass, .6);
      wood(cv, roundRect({244, 132, 8, 20}, 2), {244, 132, 8, 20}, Color::hex(0xc8a070), Grain::Along, .6);
      metal(cv, roundRect({243, 139, 10, 3}, 1), palette::kSteel, .4);
    });
    // Developer, stop bath and fixer in jars of three heights; below, packets of paper and two more jars.
    labelledJar(cv, {110, 130, 26, 54}, Color::hex(0x6a3a1a), Color::hex(0x3a6a4a));
    labelledJar(cv, {144, 142, 24, 42}, Color::hex(0x7a4a22), Color::hex(0xa84a3a));
    labelledJar(cv, {176, 122, 22, 62}, Color::hex(0x5a3418), Color::hex(0x3a5a7a));
    paperPacket(cv, {132, 246, 124, 24});
    paperPacket(cv, {140, 232, 112, 16});
    labelledJar(cv, {300, 216, 30, 54}, Color::hex(0x6a3a1a), Color::hex(0xc89a3a));
    labelledJar(cv, {340, 228, 26, 42}, Color::hex(0x7a4a22), Color::hex(0x6a4a7a));
    // At the upper shelf's right: a glass measuring cylinder with its rings of marks, a funnel upturned, and a pair
    // of bamboo print tongs laid along the shelf's front.
    castShadow(cv, 2, 3, 4, .4, [&] {
      glass(cv, roundRect({318, 130, 16, 54}, 2), Color::hex(0xd8e4e0));
      glass(cv, ellipse(326, 184, 13, 3), Color::hex(0xc8d4d0));
    });
    for (double y = 140; y < 180; y += 8) cv.stroke(segment(320, y, 326, y), Color::hex(0x6a7a78).alpha(.6), .6);
    castShadow(cv, 2, 3, 4, .4, [&] {
      shade(cv, polygon({{350, 184}, {376, 184}, {366, 164}, {360, 164}}), Color::hex(0xc8b8a0), {.bevel = .8, .gloss = .3});
      shade(cv, roundRect({360, 154, 6, 11}, 1), Color::hex(0xb8a890), {.bevel = .5});
    });
    castShadow(cv, 1, 2, 3, .4, [&] {
      for (double dy : {0.0, 3.0}) tube(cv, segment(276, 181 + dy, 312, 179 + dy * .5), Color::hex(0xd8c088), 2.2);
    });
    // The doors swung open to both sides.
    wood(cv, polygon({{in.x - 14, 74}, {20, 68}, {20, 300}, {in.x - 14, 284}}), {20, 68, 70, 232}, lighten(kWalnut, .1),
         Grain::Along, 2);
    wood(cv, polygon({{in.right() + 14, 74}, {460, 68}, {460, 300}, {in.right() + 14, 284}}), {390, 68, 70, 232},
         lighten(kWalnut, .1), Grain::Along, 2);
  }));
  v.push_back(closeUp(
      kPictures, kLightLock,
      [](Canvas& cv) {
        lockCorner(cv);
        openLock(cv);
      },
      kNear));
  // The shut lock is the whole corner again, so that the open face and its compartment are gone under it.
  v.push_back(overlay(kPictures, kLightLockFace,
                      [](Canvas& cv) {
                        lockCorner(cv);
                        lockCloseFace(cv);
                      },
                      {.develop = kNear.develop}));
  v.push_back(nearUp(kDoor, 2, kDoorNear, {260, 170}, [](Canvas& cv) {
    // The card reader where the wall has it, its slot and red lamp; the brass handle below it as on the wall.
    const double k = 480 / kDoorNear.w;
    cv.place(-kDoorNear.x * k, -kDoorNear.y * k, k, k, [&] {
      castShadow(cv, 1, 1.5, 2, .45, [&] {
        shade(cv, roundRect({300, 132, 16, 22}, 2), Color::hex(0x2a2a30), {.bevel = 1.2, .gloss = .3});
      });
      cv.fill(roundRect({303, 135, 10, 2}, 1), palette::kPlum);
      shade(cv, roundRect({303.5, 137.2, 9, 1}), darken(kSlate, .2), {.bevel = -.4});
      cv.fill(ellipse(308, 148, 2), kSafelight);
      glow(cv, ellipse(308, 148, 2));
      brass(cv, ellipse(312, 164, 4.6), 1.4);
      castShadow(cv, 1, 2, 1.5, .45, [&] { brass(cv, roundRect({298, 162, 15, 4}, 2), 1); });
    });
  }));
  auto frame = [](Canvas& cv, bool open) {
    wallSeenNear(cv, kRoom, 1, kScreen, {224, 40, 141, 94});
    if (open) {
      // The frame swung open on its left hinges: behind it a niche in the wall, lined in red velvet, running down past
      // the bottom of the screen, its felt floor coming towards us where the magnifier lies.
      const Rect niche{100, 30, 282, 300};
      shade(cv, roundRect(niche, 6), darken(kWalnut, .2), {.bevel = 2});
      const Rect lining = niche.inset(14);
      fabric(cv, roundRect(lining, 3), Color::hex(0x7a2a30), 2);
      // Its velvet in soft vertical folds, darker towards the top where the frame's lip shades it.
      cv.clip(roundRect(lining, 3), [&] {
        for (double x = lining.x; x < lining.right(); x += 22)
          cv.fill(roundRect({x, lining.y, 22, lining.h}),
                  Paint::linear({x, 0}, {x + 22, 0},
                                {{0, palette::kHighlight.alpha(.08)}, {.6, palette::kPlum.alpha(0)},
                                 {1, palette::kPlum.alpha(.2)}}));
      });
      innerShadow(cv, roundRect(lining, 3), 5, 10, .55);
      cv.fill(roundRect(lining),
              Paint::vertical(niche, {{0, palette::kPlum.alpha(.4)}, {.5, palette::kPlum.alpha(0)}}));
      // The shelf across the upper half: a film tin, a box of negatives with a folded lens cloth over its lid, a
      // little box camera turned to the side.
      const double shelfY = 162;
      filmCan(cv, 150, shelfY - 32, 30, 30);
      castShadow(cv, 1, 4, 6, .5, [&] {
        shade(cv, roundRect({206, shelfY - 34, 56, 34}, 2), Color::hex(0x3e4a58), {.bevel = 1});
        paper(cv, roundRect({210, shelfY - 38, 48, 6}, 1), Color::hex(0xe8dcc0));
        cv.fill(roundRect({206, shelfY - 22, 56, 6}), Color::hex(0xc89a3a));
      });
      castShadow(cv, 1, 3, 4, .4, [&] {
        fabric(cv, svgPath("M214 " + std::to_string(shelfY - 40) + " Q236 " + std::to_string(shelfY - 46) + " 252 " +
                           std::to_string(shelfY - 38) + " L256 " + std::to_string(shelfY - 16) + " Q250 " +
                           std::to_string(shelfY - 10) + " 244 " + std::to_string(shelfY - 16) + " L240 " +
                           std::to_string(shelfY - 36) + " Q226 " + std::to_string(shelfY - 34) + " 214 " +
                           std::to_string(shelfY - 40) + " Z"),
               Color::hex(0xd8c8a0), 1.2);
      });
      castShadow(cv, 2, 4, 6, .5, [&] {
        shade(cv, roundRect({290, shelfY - 44, 44, 44}, 3), Color::hex(0x2e2a2c), {.bevel = 1.2, .gloss = .3});
        wood(cv, roundRect({290, shelfY - 44, 44, 8}, 2), {290, shelfY - 44, 44, 8}, kOak, Grain::Across, .6);
        metal(cv, ellipse(326, shelfY - 20, 10), palette::kSteel, 1);
        cv.fill(ellipse(326, shelfY - 20, 6.5), Color::hex(0x3a4a5a));
        cv.fill(ellipse(324, shelfY - 23, 2.2), palette::kHighlight.alpha(.7));
        metal(cv, roundRect({296, shelfY - 50, 12, 6}, 1), palette::kSteel, .5);
      });
      cv.stroke(svgPath("M296 " + std::to_string(shelfY - 40) + " Q312 " + std::to_string(shelfY - 74) + " 330 " +
                        std::to_string(shelfY - 40)),
                Color::hex(0x4a3a30), 2);
      wood(cv, roundRect({lining.x, shelfY, lining.w, 8}, 1), {lining.x, shelfY, lining.w, 8}, kWalnut,
           Grain::Across, 1.2);
      shadeBelow(cv, {lining.x, shelfY + 8, lining.w, 12}, .45);
      // Below the shelf: paper sleeves of negatives leaning on the back at the left, a spool of film at the right.
      for (const auto& [x, turn, c] : {std::tuple{138.0, -6.0, Color::hex(0xe8dcc0)}, {150.0, -2.0, Color::hex(0xd8c8a8)},
                                       {160.0, 3.0, Color::hex(0xc8b898)}})
        cv.at(x, 236, turn, 1, [&, c = c] {
          castShadow(cv, 2, 3, 4, .4, [&] { paper(cv, roundRect({0, -52, 34, 52}, 1), c); });
          cv.fill(roundRect({4, -48, 26, 44}, 1), palette::kPlum.alpha(.1));
        });
      castShadow(cv, 2, 3, 4, .45, [&] {
        metal(cv, ellipse(336, 222, 14, 14), Color::hex(0x4a4a50), 1);
        cv.fill(ellipse(336, 222, 10), Color::hex(0x2a2226));
        metal(cv, ellipse(336, 222, 3), palette::kSteel, .5);
      });
      cv.stroke(svgPath("M348 228 Q356 236 350 240"), Color::hex(0x2a2226), 3);
      // The floor: felt running from the back towards us in perspective, a brass lip at its back edge, and the soft
      // shadow where the magnifier lies on it.
      const double floorBack = 240;
      wood(cv, roundRect({lining.x, floorBack - 4, lining.w, 6}, 1), {lining.x, floorBack - 4, lining.w, 6}, kWalnut,
           Grain::Across, .8);
      fabric(cv, polygon({{lining.x, floorBack + 2}, {lining.right(), floorBack + 2}, {niche.right(), 330}, {niche.x, 330}}),
             Color::hex(0x3e5a4a), 1.2);
      cv.fill(roundRect({niche.x, floorBack + 2, niche.w, 30}),
              Paint::vertical({0, floorBack + 2, 1, 30}, {{0, palette::kPlum.alpha(.45)}, {1, palette::kPlum.alpha(0)}}));
      // (the game lays the magnifier's big picture at kMagnifierAt: its lens is centred 76 units in and across)
      softShape(cv, ellipse(kMagnifierAt.x + 82, kMagnifierAt.y + 84, 52, 48), palette::kPlum.alpha(.5), 9);
      castShadow(cv, -4, 6, 10, .45, [&] {
        wood(cv, polygon({{100, 30}, {30, 56}, {30, 290}, {100, 310}}), {30, 30, 70, 280}, kWalnut, Grain::Along, 3);
      });
      shade(cv, polygon({{92, 44}, {40, 64}, {40, 282}, {92, 298}}), darken(kOak, .1), {.bevel = -1});
      for (double y : {70.0, 270.0}) metal(cv, roundRect({96, y, 8, 18}, 2), palette::kBrass, 1);
      return;
    }
    castShadow(cv, 4, 8, 12, .5, [&] {
      wood(cv, roundRect({100, 30, 282, 280}, 6), {100, 30, 282, 280}, kWalnut, Grain::Across, 4);
    });
    shade(cv, roundRect({110, 40, 262, 260}, 2), kLinen, {.bevel = -1});
    for (int t = 0; t < kTilesPerPrint; ++t) {
      const room::Point p = tileAt(t);
      shade(cv, roundRect({p.x - 1, p.y - 1, kTileSide + 2, kTileSide + 2}), darken(kLinen, .55), {.bevel = -1.5});
      cv.stroke(roundRect({p.x + 4, p.y + 4, kTileSide - 8, kTileSide - 8}), kLinen.alpha(.35), 1, 4);
    }
  };
  v.push_back(closeUp(
      kPictures, kPhotoFrame, [frame](Canvas& cv) { frame(cv, false); }, kNear));
  v.push_back(closeUp(
      kPictures, kPhotoFrameInside, [frame](Canvas& cv) { frame(cv, true); }, kNear));
  return v;
}

}  // namespace room00
}  // namespace art
