// Room 13, the dig house. Three glazed tiles high on wall 0 each fill one stud of the circle's three rings and four
// arms, as the circle on wall 1 must be lit; the torn paper, joined, shows the cupboard drawer's two knobs turned as
// they open it. The walls' props are painted once; the close-ups see them near.
#include "rooms/room13/room13.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/cellar.h"
#include "props/decor.h"

namespace art {

std::vector<Picture> room13Pictures() {
  return roomPictures({room13::wallPictures, room13::closeUpPictures, room13::itemPictures});
}

namespace room13 {

using namespace level13;
using namespace palette;

std::string pt(double x, double y) {
  return std::to_string(x) + " " + std::to_string(y);
}

namespace {

const Theme& t = kDigTheme;
constexpr Color kPalm = Color::hex(0x9a7048);
constexpr Color kIronWork = Color::hex(0x3e3640);
constexpr Color kKilimRed = Color::hex(0xa8443a);
constexpr Color kCeiling = Color::hex(0xb88a64);
// The finds sack's canvas, dusty and a shade darker than the earth it stands on, so that it stays part of the room.
constexpr Color kSackCanvas = Color::hex(0x8e7856);
constexpr double kFloorLine = 240;
// The tiles' pictures as large as the wall round their places leaves room for, so their rings read from across the
// room.
constexpr double kTileDrawn = 50;

// ---- the shell: adobe under palm beams, the indigo dado, packed earth ----

void packedEarth(Canvas& cv, double w, double h) {
  // The house's floor: sun-baked earth the colour of the desert outside, beaten hard, with flagstones laid in courses
  // along the walks; warm tan throughout, worn smooth by feet.
  const Color earth = Color::hex(0xc09468), joint = Color::hex(0x7a5438);
  cv.fill(roundRect({0, 0, w, h}), Paint::vertical({0, 0, w, h}, {{0, darken(earth, .08)}, {.3, earth},
                                                                 {1, darken(earth, .1)}}));
  Rng rng(hashName("room13 floor"));
  // Broad soft clouds where it was wetted and beaten, ochre or a shade redder.
  for (int i = 0; i < 70; ++i) {
    const double x = rng.uniform(0, w), y = rng.uniform(0, h);
    softShape(cv, ellipse(x, y, rng.uniform(24, 70), rng.uniform(8, 22)),
              (i % 3 == 0 ? Color::hex(0xb07850) : (i % 2 ? darken(earth, .1) : lighten(earth, .12))).alpha(.4), 9);
  }
  // The flagstones: courses of sandstone slabs, each a little out of square and cut from its own bed of the quarry
  // (honey, rose, grey-buff, a darker brown), sunk in the earth. The joints are open and dark in one place, filled
  // level with pale earth in the next; the faces are dished where feet wear them, bedded in fine layers with grit in
  // them, and here and there a corner has broken off down to the earth.
  Rng stones(hashName("room13 flags"));
  const Color beds[] = {Color::hex(0xd2aa78), Color::hex(0xc89878), Color::hex(0xbc9e7a), Color::hex(0xa47c56),
                        Color::hex(0xd8b888), Color::hex(0xbe8c62)};
  for (double y = 4; y < h - 4; y += 31)
    for (double x = stones.uniform(-30, 0); x < w; x += stones.uniform(3, 6)) {
      const double sw = stones.uniform(34, 60), sh = stones.uniform(25, 28);
      const auto j = [&] { return stones.uniform(-1.5, 1.5); };
      Point corner[4] = {{x + j(), y + j()}, {x + sw + j(), y + j()}, {x + sw + j(), y + sh + j()}, {x + j(), y + sh + j()}};
      // A broken corner: the slab's outline cut across it, the earth showing in the gap.
      const int broken = stones.uniform() < .28 ? stones.below(4) : -1;
      std::vector<Point> outline;
      for (int i = 0; i < 4; ++i) {
        if (i != broken) {
          outline.push_back(corner[i]);
          continue;
        }
        const Point prev = corner[(i + 3) % 4], next = corner[(i + 1) % 4];
        const double a = stones.uniform(.14, .3), b = stones.uniform(.2, .4);
        const Point p{corner[i].x + (prev.x - corner[i].x) * a, corner[i].y + (prev.y - corner[i].y) * b};
        const Point q{corner[i].x + (next.x - corner[i].x) * a, corner[i].y + (next.y - corner[i].y) * b};
        outline.push_back(p);
        outline.push_back({(p.x + q.x) / 2 + (corner[i].x - (p.x + q.x) / 2) * stones.uniform(.1, .5),
                           (p.y + q.y) / 2 + (corner[i].y - (p.y + q.y) / 2) * stones.uniform(.1, .5)});
        outline.push_back(q);
      }
      const Shape stone = polygon(outline);
      const Color bed = beds[stones.below(6)];
      const Color c = mix(darken(bed, .06), lighten(bed, .06), stones.uniform());
      // The joint: open and dark round some slabs, half filled with swept earth round others.
      const double open = stones.uniform(.35, .95);
      softShape(cv, stone, darken(joint, .2 * open).alpha(.55 + .45 * open), 1 + 1.6 * open);
      cv.at(-.8, -.8, 0, 1, [&] { softShape(cv, stone, lighten(earth, .2).alpha(.3 + .3 * (1 - open)), 1); });
      cv.fill(stone, c);
      cv.clip(stone, [&] {
        // Its bedding: fine layers across the slab, and the grit in the stone.
        for (double by = y + stones.uniform(4, 9); by < y + sh - 3; by += stones.uniform(6, 11)) {
          const double bx = x + stones.uniform(0, sw * .5), len = sw * stones.uniform(.25, .5);
          cv.stroke(svgPath("M" + pt(bx, by) + " q" + pt(len / 2, stones.uniform(-1.6, 1.6)) + " " + pt(len, stones.uniform(-1, 1))),
                    (stones.uniform() < .5 ? darken(c, .14) : lighten(c, .1)).alpha(.35), stones.uniform(.5, 1));
        }
        for (int g = 0; g < 26; ++g)
          cv.fill(ellipse(x + stones.uniform(0, sw), y + stones.uniform(0, sh), stones.uniform(.35, .85)),
                  (g % 3 ? darken(c, .26) : lighten(c, .24)).alpha(.6));
        // A broad stain or a paler weathered face, each slab its own.
        softShape(cv, ellipse(x + sw * stones.uniform(0, 1), y + sh * stones.uniform(0, 1), sw * .35, sh * .35),
                  (stones.uniform() < .5 ? darken(c, .18) : lighten(c, .12)).alpha(.55), 7);
        // The hollow worn by feet: dished, in shade under its far rim, the light caught on its near slope.
        if (stones.uniform() < .6) {
          const double hx = x + sw * stones.uniform(.3, .7), hy = y + sh * stones.uniform(.4, .6);
          const double hw = sw * stones.uniform(.22, .36), hh = sh * stones.uniform(.22, .32);
          softShape(cv, ellipse(hx, hy - hh * .35, hw, hh * .7), darken(c, .26).alpha(.65), 3);
          softShape(cv, ellipse(hx, hy + hh * .35, hw * .8, hh * .55), lighten(c, .2).alpha(.6), 3);
        }
        // Lit along the upper edge, in shade along the lower.
        cv.fill(roundRect({x - 4, y - 4, sw + 8, 5.5}), lighten(c, .22).alpha(.55));
        cv.fill(roundRect({x - 4, y + sh - 2.5, sw + 8, 5}), darken(c, .2).alpha(.45));
      });
      if (broken >= 0) {
        // The broken face: a dark lip along the break where it drops to the earth.
        const Point k = corner[broken];
        softShape(cv, ellipse(k.x, k.y, 4, 3), joint.alpha(.35), 2);
      }
      x += sw;
    }
  // Earth swept into the joints and over the stones' worn corners.
  for (int i = 0; i < 40; ++i)
    softShape(cv, ellipse(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(10, 28), rng.uniform(4, 9)),
              earth.alpha(.3), 5);
  // The broom's sweeps: faint shallow arcs.
  for (int i = 0; i < 14; ++i) {
    const double x = rng.uniform(-20, w), y = rng.uniform(10, h), len = rng.uniform(60, 110);
    const std::string d = "M" + pt(x, y) + " q" + pt(len / 2, -rng.uniform(6, 14)) + " " + pt(len, 0);
    cv.stroke(svgPath(d), darken(earth, .14).alpha(.22), 1.2);
  }
  // Grit and small stones trodden in, each lit on top with its warm shade below.
  for (int i = 0; i < 260; ++i)
    cv.fill(ellipse(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(.4, 1.1)),
            (i % 3 ? darken(earth, .22) : lighten(earth, .25)).alpha(.45));
  for (int i = 0; i < 30; ++i) {
    const double x = rng.uniform(0, w), y = rng.uniform(0, h), r = rng.uniform(1, 2.2);
    cv.fill(ellipse(x + .5, y + .8, r, r * .6), joint.alpha(.4));
    cv.fill(ellipse(x, y, r, r * .6), mix(Color::hex(0xdcc09a), Color::hex(0xb08e6a), rng.uniform()));
  }
}

// The ceiling seen from below: palm-log vigas run out from the wall's head over the viewer, converging on the eye's
// point, and across them lies the mat of latillas, thin peeled poles laid close; it darkens away from the lamps. A
// palm-rib cornice runs along the wall's head and turns with it into both side walls.
constexpr Point kEye{240, 160};
constexpr double kWallHead = 58;
// Where a line of the ceiling that leaves the wall's head at `from` crosses height y, on its way to the viewer.
double towardViewer(Point from, double y) {
  return kEye.x + (from.x - kEye.x) * (kEye.y - y) / (kEye.y - from.y);
}

void ceiling(Canvas& cv) {
  const double edge = kEye.y - (kEye.y - kWallHead) * (kEye.x + 2) / (kEye.x - 22);  // the side walls' head at x -2
  const Shape plane = polygon({{-20, -20}, {500, -20}, {500, edge - 4}, {458, kWallHead}, {22, kWallHead},
                               {-20, edge - 4}});
  cv.fill(plane, Paint::vertical({0, -20, 480, kWallHead + 20},
                                 {{0, darken(kCeiling, .38)}, {.55, darken(kCeiling, .14)}, {1, lighten(kCeiling, .06)}}));
  cv.clip(plane, [&] {
    // The latillas: poles laid across the vigas, spaced evenly in depth, so closer and thinner towards the wall; each
    // lit along its underside by the room's lamps, dark in the crack above it.
    Rng rng(hashName("room13 latillas"));
    const double nearest = kEye.y + 20, farthest = kEye.y - kWallHead;
    for (int i = 0; i < 16; ++i) {
      const double d = 1 / (1 / farthest - (1 / farthest - 1 / nearest) * (i + .5) / 16);
      const double y = kEye.y - d, k = d / farthest;
      const Color pole = mix(darken(kCeiling, .18), lighten(kCeiling, .06), rng.uniform());
      const double w = 4.4 * k;
      const std::string line = "M-20 " + std::to_string(y) + " Q240 " + std::to_string(y + rng.uniform(-.6, .6) * k) +
                               " 500 " + std::to_string(y + rng.uniform(-.8, .8) * k);
      cv.stroke(svgPath(line), darken(kCeiling, .6).alpha(.7), w + 1.2 * k);
      cv.stroke(svgPath(line), pole, w);
      cv.at(0, w * .28, 0, 1, [&] { cv.stroke(svgPath(line), lighten(pole, .22).alpha(.6), w * .3); });
    }
    // The vigas: peeled logs whose ends sit in the wall's head; those over the clock's plaque stay behind it, their
    // ends clear of its edge, and each throws its shade on the mat to the right.
    for (double x = 68; x < 460; x += 76) {
      const double r0 = 9;
      const Color viga = darken(kPalm, .18);
      const Point a{x - r0, kWallHead}, b{x + r0, kWallHead};
      const Shape log = polygon({{a.x, a.y}, {b.x, b.y}, {towardViewer(b, -20), -20}, {towardViewer(a, -20), -20}});
      cv.at(5, 2, 0, 1, [&] { softShape(cv, log, kPlum.alpha(.45), 4); });
      cv.fill(log, Paint::linear({x - r0, 0}, {x + r0, 0},
                                 {{0, darken(viga, .38)}, {.3, lighten(viga, .16)}, {.55, viga}, {1, darken(viga, .5)}}));
      cv.clip(log, [&] {
        // Its grain and checks run with the log, a peeled knot here and there.
        for (double f : {.22, .48, .7, .86}) {
          const Point p{x - r0 + 2 * r0 * f + rng.uniform(-1, 1), kWallHead};
          cv.stroke(segment(p.x, p.y, towardViewer(p, -20), -20), darken(kPalm, .42).alpha(.45), .5);
        }
        for (int n = 0; n < 2; ++n) {
          const double y = rng.uniform(-10, 44), cx = towardViewer({x + rng.uniform(-3, 3), kWallHead}, y);
          const double k = (kEye.y - y) / farthest;
          shade(cv, ellipse(cx, y, 2.2 * k, 1.4 * k), darken(kPalm, .3), {.bevel = -.4, .outline = false});
        }
      });
      cv.stroke(log, darken(kPalm, .55).alpha(.7), .8);
      // Where the log goes into the mud of the wall's head.
      softShape(cv, roundRect({x - r0 - 1, kWallHead - 4, 2 * r0 + 2, 4}), kPlum.alpha(.35), 2);
    }
  });
  // The cornice: a band of mud over a palm-rib ledge, lit along its lip, the wall dark in its shade; on the side
  // walls it runs on towards the viewer.
  adobe(cv, {22, kWallHead, 436, 10}, darken(t.wall, .18));
  castShadow(cv, 0, 3, 4, .5, [&] {
    wood(cv, roundRect({18, 66, 444, 5}, 1.5), {22, 66, 436, 5}, darken(kPalm, .08), Grain::Across, .8);
  });
  cv.fill(roundRect({22, 66, 436, 1.2}), lighten(kPalm, .25).alpha(.7));
  shadeBelow(cv, {22, 71, 436, 18}, .3);
  cv.mirror(240, [&] {
    const auto head = [&](double y, double x) { return kEye.y - (kEye.y - y) * (kEye.x - x) / (kEye.x - 22); };
    const Shape band = polygon({{22, kWallHead}, {22, 71}, {-2, head(71, -2)}, {-2, head(kWallHead, -2)}});
    cv.fill(band, darken(t.wall, .3));
    const Shape ledge = polygon({{22, 66}, {22, 71}, {-2, head(71, -2)}, {-2, head(66, -2)}});
    cv.fill(ledge, darken(kPalm, .2));
    cv.stroke(segment(22, 66, -2, head(66, -2)), lighten(kPalm, .1).alpha(.6), 1);
    cv.stroke(segment(22, kWallHead, 22, 71), kPlum.alpha(.3), 1.2);
  });
}

// Squares of fired clay laid along the foot of the wall where the room is swept most, in flat units (w x h),
// each a little out of true, bevelled, chipped and worn, in dark grout; beyond them the beaten earth.
void clayTiles(Canvas& cv, double w, double h) {
  Rng rng(hashName("room13 tiles"));
  const Color clay = Color::hex(0xb07a58);
  cv.fill(roundRect({0, 0, w, h}), darken(t.floor, .3));
  const double tw = 30;
  for (int row = 0; row * 15 < h; ++row)
    for (double x = row % 2 ? -tw / 2 : 0; x < w; x += tw) {
      const Rect tile{x + 1, row * 15 + 1.2, tw - 2, 12.6};
      const Color c = mix(darken(clay, .12), lighten(clay, .08), rng.uniform());
      shade(cv, roundRect(tile, 1.5), c, {.bevel = 1});
      softShape(cv, ellipse(tile.x + rng.uniform(4, 26), tile.y + rng.uniform(3, 10), rng.uniform(4, 9), 2.5),
                lighten(c, .2).alpha(.45), 2);
      if (rng.uniform() < .3)
        cv.fill(polygon({{tile.right() - 5, tile.y}, {tile.right(), tile.y}, {tile.right(), tile.y + 4}}),
                darken(t.floor, .3));
    }
  // Earth swept over their far edge and worn into the joints.
  cv.fill(roundRect({0, h - 6, w, 6}), Paint::vertical({0, h - 6, w, 6}, {{0, t.floor.alpha(0)}, {1, t.floor.alpha(.8)}}));
}

// A woven palm mat in flat units, its strips plaited over and under in a twill, a bound edge all round.
void palmMat(Canvas& cv, double w, double h) {
  const Color palm = Color::hex(0xc0a06a);
  fabric(cv, roundRect({0, 0, w, h}, 2), palm, 1);
  cv.clip(roundRect({2, 2, w - 4, h - 4}), [&] {
    for (double y = 0; y < h; y += 5)
      for (double x = (static_cast<int>(y / 5) % 2) * 5; x < w; x += 10) {
        cv.fill(roundRect({x, y + .4, 5, 4.2}, .8), darken(palm, .12));
        cv.fill(roundRect({x + .6, y + .8, 3.8, 1.2}, .5), lighten(palm, .2).alpha(.6));
      }
  });
  cv.stroke(roundRect({1.5, 1.5, w - 3, h - 3}, 2), darken(palm, .35), 2.2);
  softShape(cv, ellipse(w * .6, h * .55, w * .3, h * .3), darken(palm, .2).alpha(.3), 8);
}

// The plastered face of a wall filling x 0..w: rose adobe over the indigo dado, the ochre line along the limewash's
// top and a mud plinth at its foot.
void plasterRepairs(Canvas& cv, double w);

// The thin limewash over the mud, brushed on in a few coats: broad soft clouds where it lies thicker and paler or thins
// to the warm mud, hairline crazing where a coat dried too fast, and the damp that rises from the floor darkening a
// band over the dado.
void limewash(Canvas& cv, double w) {
  Rng rng(hashName("room13 limewash"));
  const Rect face{0, 30, w, kDadoTop - 30};
  cv.clip(roundRect(face), [&] {
    for (int i = 0; i < 26; ++i) {
      const double x = rng.uniform(0, w), y = rng.uniform(face.y, face.bottom());
      const Color c = i % 3 == 0 ? Color::hex(0xb8826a) : Color::hex(0xf2e2d0);
      softShape(cv, ellipse(x, y, rng.uniform(30, 80), rng.uniform(16, 34)), c.alpha(rng.uniform(.12, .22)), 22);
    }
    for (int i = 0; i < 14; ++i) {
      double x = rng.uniform(10, w - 10), y = rng.uniform(face.y + 24, face.bottom() - 12);
      std::string d = "M" + pt(x, y);
      for (int j = 0; j < 5; ++j) {
        x += rng.uniform(-5, 5);
        y += rng.uniform(2, 5);
        d += " L" + pt(x, y);
      }
      cv.stroke(svgPath(d), darken(t.wall, .3).alpha(.28), .35);
    }
    cv.fill(roundRect({0, kDadoTop - 26, w, 26}),
            Paint::vertical({0, kDadoTop - 26, w, 26}, {{0, kPlum.alpha(0)}, {.7, kPlum.alpha(.07)}, {1, kPlum.alpha(.12)}}));
    // The damp's tide line, soft and uneven.
    std::string tide = "M" + pt(0, kDadoTop - 18);
    for (double x = 0; x < w; x += 30) tide += " Q" + pt(x + 15, kDadoTop - 18 + rng.uniform(-5, 4)) + " " + pt(x + 30, kDadoTop - 17 + rng.uniform(-3, 3));
    softShape(cv, svgPath(tide + " L" + pt(w, kDadoTop - 14) + " L" + pt(0, kDadoTop - 14) + "Z"), Color::hex(0x8a5a48, .08), 3);
  });
}

void digFace(Canvas& cv, double w) {
  adobe(cv, {0, 30, w, kDadoTop - 30}, t.wall);
  if (w > 100) {
    plasterRepairs(cv, w);
    limewash(cv, w);
  }
  adobe(cv, {0, kDadoTop, w, kFloorLine - kDadoTop}, t.panel);
  // The limewash's top edge, brushed by hand, and the wear along the foot of the wall.
  cv.fill(svgPath("M" + pt(0, kDadoTop - 1) + " Q" + pt(w * .25, kDadoTop - 3) + " " + pt(w * .5, kDadoTop) + " T" +
                  pt(w, kDadoTop - 1) + " L" + pt(w, kDadoTop + 2) + " L" + pt(0, kDadoTop + 2) + "Z"),
          darken(t.panel, .15));
  shadeBelow(cv, {0, kDadoTop + 2, w, 4}, .12);
  // A thin ochre line painted along the limewash's top, as the house's walls all have.
  cv.stroke(svgPath("M" + pt(0, kDadoTop - 5) + " Q" + pt(w / 3, kDadoTop - 6.5) + " " + pt(w * .62, kDadoTop - 4.5) +
                    " T" + pt(w, kDadoTop - 5)),
            Color::hex(0xc08a3a).alpha(.85), 1.6);
  // The plinth: a hand's height of mud plaster laid proud of the dado, its top rounded and lit, its foot worn.
  constexpr double top = kFloorLine - 8;
  adobe(cv, {0, top, w, kFloorLine - top + 2}, darken(t.floor, .12));
  cv.fill(roundRect({0, top - .5, w, 1.6}, .8), lighten(t.floor, .12).alpha(.8));
  shadeBelow(cv, {0, top + 1.1, w, 2}, .18);
  cv.fill(roundRect({0, kFloorLine - 2, w, 2}), kPlum.alpha(.18));
}

// A wall's mending: patches of newer mud laid over the old with the trowel, a shade lighter, each with the ridge of its
// edge.
void plasterRepairs(Canvas& cv, double w) {
  Rng rng(hashName("room13 repairs") + static_cast<uint32_t>(w));
  const auto blob = [&](Point c, double rx, double ry) {
    std::string d;
    for (int i = 0; i < 9; ++i) {
      const double a = i * 6.2832 / 9, k = rng.uniform(.75, 1.15);
      d += (i ? " L" : "M") + pt(c.x + rx * k * std::cos(a), c.y + ry * k * std::sin(a));
    }
    return svgPath(d + "Z");
  };
  for (int i = 0; i < 5; ++i) {
    const Point c{rng.uniform(40, w - 40), rng.uniform(84, 176)};
    const Shape patch = blob(c, rng.uniform(14, 26), rng.uniform(9, 16));
    softShape(cv, patch, lighten(t.wall, .09).alpha(.7), 1.5);
    cv.clip(patch, [&] {
      for (int j = 0; j < 4; ++j) {
        const double y = c.y + rng.uniform(-10, 10);
        const std::string d = "M" + pt(c.x - 30, y) + " q" + pt(30, rng.uniform(-7, 7)) + " " + pt(60, rng.uniform(-3, 3));
        cv.stroke(svgPath(d), lighten(t.wall, .22).alpha(.45), 1.1);
        cv.at(0, 1, 0, 1, [&] { cv.stroke(svgPath(d), darken(t.wall, .18).alpha(.3), .6); });
      }
    });
    cv.at(.5, .8, 0, 1, [&] { cv.stroke(patch, darken(t.wall, .25).alpha(.3), .7); });
    cv.stroke(patch, lighten(t.wall, .2).alpha(.5), .6);
  }
}

void woodenPeg(Canvas& cv, Point p);

void digShell(Canvas& cv) {
  digFace(cv, 480);
  kShellFloor.paint(cv, -40, 520, -.01, 1.01, [&] { packedEarth(cv, 560, 200); });
  kShellFloor.paint(cv, -40, 520, -.01, .17, [&] { clayTiles(cv, 560, 34); });
  // The floor darkens towards the viewer, out of the lamps' reach.
  cv.fill(roundRect({-10, 250, 500, 72}),
          Paint::vertical({0, 250, 480, 72}, {{0, kPlum.alpha(0)}, {.5, kPlum.alpha(.12)}, {1, kPlum.alpha(.36)}}));
  softShape(cv, roundRect({-10, kFloorLine - 2, 500, 8}), kPlum.alpha(.28), 5);
  // The side walls turn away at both ends: the same plaster in perspective, in the room's shade.
  cv.mirror(240, [&] {
    warpInto(cv, {22, 30}, {-2, 14}, {-2, 268}, {22, kFloorLine}, 40, kFloorLine - 30, [&] {
      cv.at(0, -30, 0, 1, [&] { digFace(cv, 40); });
    });
    cv.fill(polygon({{22, 30}, {-2, 14}, {-2, 268}, {22, kFloorLine}}),
            Paint::linear({22, 0}, {0, 0}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(.16)}}));
    softShape(cv, roundRect({20, 40, 8, 200}), kPlum.alpha(.2), 6);
  });
  // The back wall falls off into shade under the ceiling and towards both corners.
  cv.fill(roundRect({0, 44, 480, 60}), Paint::vertical({0, 44, 480, 60}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  cv.mirror(240, [&] {
    cv.fill(roundRect({22, 30, 110, 210}), Paint::linear({22, 0}, {132, 0}, {{0, kPlum.alpha(.22)}, {1, kPlum.alpha(0)}}));
    softShape(cv, roundRect({0, 80, 14, 40}, 4), kPlum.alpha(.15), 6);
  });
  // and, out of the lamps' reach, down towards the dado and the floor.
  cv.fill(roundRect({0, 140, 480, kDadoTop - 140}), Paint::vertical({0, 140, 480, kDadoTop - 140}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.12)}}));
  cv.fill(roundRect({0, kDadoTop, 480, kFloorLine - kDadoTop}),
          Paint::vertical({0, kDadoTop, 480, kFloorLine - kDadoTop}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.14)}}));
  ceiling(cv);
}

// What stands on the two side walls seen past wall `wall`'s ends, each corner of the house with its own: a niche with
// a clay cup and a towel over its peg by wall 0, a ladle on its peg and a niche with a candle stub by wall 1, a bare
// corner with a patch of newer mud by walls 2 and 3.
void sideNiche(Canvas& cv) {
  shade(cv, arch({4, 88, 13, 24}, 6.5), darken(t.wall, .42), {.bevel = -.8});
  innerShadow(cv, arch({4, 88, 13, 24}, 6.5), 2, 3, .5);
  cv.stroke(segment(8, 112.5, 16, 112.5), lighten(t.wall, .1), 1.2);
}

void sideDressing(Canvas& cv, int wall) {
  switch (wall) {
    case 0: {
      sideNiche(cv);
      shade(cv, roundRect({7, 104, 7, 7}, 1.5), Color::hex(0xb87050), {.bevel = .5});
      // On the right, a hand towel folded over a peg that stands out of a little palm-wood board nailed to the wall: the
      // back fall longer than the front, the fold rounded over the peg, its shade on the plaster.
      castShadow(cv, 1.5, 2, 2, .45, [&] {
        wood(cv, roundRect({467.5, 191, 7, 13}, 1), {467.5, 191, 7, 13}, kPalm, Grain::Along, .5);
      });
      for (double y : {193.0, 202.0}) cv.fill(ellipse(471, y, .8), kIronWork);
      const Color linen = Color::hex(0xd8c8a4);
      castShadow(cv, 2.5, 3, 3, .5, [&] {
        const Shape back = svgPath("M465.5 200 Q471 196 476.5 200 L477 232 Q471 233.5 465 232Z");
        fabric(cv, back, darken(linen, .12), .8);
        cv.clip(back, [&] { cv.fill(roundRect({465, 226, 13, 2}), kKilimRed.alpha(.6)); });
        const Shape front = svgPath("M466 200 Q471 195 476 200 L476.5 221 Q471 223 465.5 221Z");
        fabric(cv, front, linen, .8);
        cv.clip(front, [&] {
          for (double y : {214.0, 218.0}) cv.fill(roundRect({465, y, 12, 1.6}), kKilimRed.alpha(.75));
          cv.fill(roundRect({472.5, 194, 5, 30}), kPlum.alpha(.22));
          cv.fill(roundRect({465, 199, 12, 2}), Color::hex(0xfff4dc).alpha(.4));
        });
        for (double x = 466.5; x < 476.5; x += 1.6) cv.stroke(segment(x, 221.6, x + .2, 224), linen, .5);
      });
      // The peg's end standing out of the fold.
      shade(cv, ellipse(471, 198.6, 1.6, 1.2), lighten(kPalm, .1), {.bevel = .3});
      break;
    }
    case 1:
      // A wooden ladle hung by the hole in its handle, its bowl's inside in shade.
      woodenPeg(cv, {11, 196});
      castShadow(cv, 1.5, 2, 2, .45, [&] {
        tube(cv, segment(11, 196, 12, 222), Color::hex(0xa8804e), 1.8);
        shade(cv, ellipse(12.5, 226, 5, 6), Color::hex(0xa8804e), {.bevel = .6});
        shade(cv, ellipse(12.5, 225, 3.4, 4.2), darken(Color::hex(0xa8804e), .35), {.bevel = -.4});
      });
      // Across the room, a niche with a stub of candle standing in its own drips.
      cv.flipped(240, [&] {
        sideNiche(cv);
        castShadow(cv, .8, 1, 1, .4, [&] {
          shade(cv, roundRect({9, 103, 4, 8}, 1), Color::hex(0xf0e2c0), {.bevel = .4});
          shade(cv, ellipse(11, 111, 4, 1.3), Color::hex(0xe8d8b4), {.bevel = .3});
        });
        cv.stroke(segment(11, 103, 11, 101), kIronWork, .5);
      });
      break;
    default:
      // A corner left bare, mended low down with a patch of newer mud.
      softShape(cv, ellipse(wall == 2 ? 12 : 468, 212, 7, 12), lighten(t.wall, .08).alpha(.45), 2);
      break;
  }
}

// The roundness of a bellied thing filling `box` laid over the shape already painted: the lit side towards the upper
// left, the shadow side turning away at the lower right, and the light thrown back off the wall along that edge.
void rounded(Canvas& cv, const Shape& s, Rect box, double depth = 1) {
  cv.clip(s, [&] {
    cv.fill(roundRect(box.inset(-2)),
            Paint::radial({box.x + box.w * .34, box.y + box.h * .3}, std::max(box.w, box.h) * .8,
                          {{0, Color::hex(0xfff4dc, .42 * depth)}, {.32, Color::hex(0xfff4dc, 0)}, {.62, kPlum.alpha(0)},
                           {.9, kPlum.alpha(.5 * depth)}, {1, kPlum.alpha(.6 * depth)}}));
    cv.at(-box.w * .04, -box.h * .03, 0, 1, [&] {
      cv.stroke(svgPath("M" + pt(box.right() - box.w * .08, box.y + box.h * .45) + " Q" +
                        pt(box.right() - box.w * .06, box.bottom() - box.h * .06) + " " + pt(box.centerX(), box.bottom())),
                Color::hex(0xf0c890, .16 * depth), box.w * .05);
    });
  });
}

// A wick's flame standing on `base`, `h` tall: an amber teardrop round a gold body and a white-hot core, unlit by the
// room's light, with a warm halo round it.
void wickFlame(Canvas& cv, Point base, double h, double halo) {
  const double w = h * .36;
  auto drop = [&](double k) {
    const double hh = h * k, ww = w * k;
    return svgPath("M" + pt(base.x, base.y - hh) + " Q" + pt(base.x + ww * 1.3, base.y - hh * .35) + " " +
                   pt(base.x, base.y) + " Q" + pt(base.x - ww * 1.3, base.y - hh * .35) + " " +
                   pt(base.x, base.y - hh) + "Z");
  };
  haze(cv, ellipse(base.x, base.y - h * .5, halo, halo * 1.1), Color::hex(0xffc860, .55), halo * .35);
  const Shape outer = drop(1);
  cv.fill(outer, Color::hex(0xf09038));
  cv.fill(drop(.75), Color::hex(0xffd060));
  cv.fill(drop(.45), Color::hex(0xfff6d8));
  glow(cv, outer);
}

// ---- the props of more than one view ----

void woodenPeg(Canvas& cv, Point p) {
  castShadow(cv, 1, 1.5, 1.2, .45, [&] { shade(cv, ellipse(p.x, p.y, 2.4), kPalm, {.bevel = .6}); });
}

// A kilim laid on the earth, each of the house's woven to its own pattern: bands of lozenges on madder, a running
// zigzag on indigo, broad ochre and madder stripes, or one stepped medallion in an indigo border.
enum class Weave { Lozenges, Zigzag, Stripes, Medallion };
void kilim(Canvas& cv, double x1, double x2, double d1, double d2, Weave weave) {
  const Color cream = Color::hex(0xe8c878);
  castShadow(cv, 0, 2, 2.5, .5, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const double w = x2 - x1, h = (d2 - d1) * 190;
      Rng wr(hashName("room13 kilim") + static_cast<uint32_t>(w * 7 + h));
      // Its outline: the selvedges pulled a little in and out by the weaver's tension, the ends worn uneven.
      std::vector<Point> edge;
      for (double x = 0; x < w; x += 6) edge.push_back({x, wr.uniform(-.4, .9)});
      for (double y = 0; y < h; y += 5) edge.push_back({w + wr.uniform(-1.2, .4), y});
      for (double x = w; x > 0; x -= 6) edge.push_back({x, h + wr.uniform(-.9, .4)});
      for (double y = h; y > 0; y -= 5) edge.push_back({wr.uniform(-.4, 1.2), y});
      const Shape body = polygon(edge);
      // Where it lies on the earth its edges sit in a soft shade of their own.
      softShape(cv, roundRect({-2.5, -1, w + 5, h + 4}, 3), kPlum.alpha(.4), 3.5);
      fabric(cv, body, weave == Weave::Zigzag ? Color::hex(0x3e5a88) : kKilimRed, 1);
      cv.clip(body, [&] {
      switch (weave) {
        case Weave::Lozenges:
          for (double y : {h * .18, h * .82}) cv.fill(roundRect({0, y - 3, w, 6}), kTileBlue);
          // Each lozenge woven in steps, as the weft builds it row by row, round a madder eye.
          for (double x = 10; x < w - 6; x += 22)
            for (int i = 0; i < 4; ++i) {
              const double half = 8 * (1 - i / 4.0), rows = 9 / 4.0;
              cv.fill(roundRect({x + 8 - half, h / 2 - rows * (i + 1), half * 2, rows + .3}), cream);
              cv.fill(roundRect({x + 8 - half, h / 2 + rows * i - .3, half * 2, rows + .3}), cream);
              if (i == 3) cv.fill(roundRect({x + 6.5, h / 2 - 1.2, 3, 2.4}), kKilimRed);
            }
          break;
        case Weave::Zigzag: {
          // The zigzag woven in stairs, a few wefts up and a warp across at a time, as a kilim's diagonals are.
          std::string d = "M0 " + std::to_string(h / 2);
          Point from{0, h / 2};
          const auto stairs = [&](Point to) {
            for (int i = 1; i <= 4; ++i) {
              const double y = from.y + (to.y - from.y) * i / 4;
              d += " L" + pt(from.x + (to.x - from.x) * (i - 1) / 4, y) + " L" + pt(from.x + (to.x - from.x) * i / 4, y);
            }
            from = to;
          };
          for (double x = 0; x < w; x += 14) {
            stairs({x + 7, h * .3});
            stairs({x + 14, h * .7});
          }
          cv.stroke(svgPath(d), kKilimRed, 5);
          cv.stroke(svgPath(d), cream, 1.4);
          for (double y : {h * .1, h * .9}) cv.fill(roundRect({0, y - 2, w, 4}), kKilimRed);
          break;
        }
        case Weave::Stripes:
          for (double y : {h * .14, h * .5, h * .86}) cv.fill(roundRect({0, y - h * .08, w, h * .16}), Color::hex(0xc89048));
          for (double y : {h * .32, h * .68}) cv.fill(roundRect({0, y - 1.2, w, 2.4}), Color::hex(0x3e4a6a));
          break;
        case Weave::Medallion: {
          // A village kilim gone soft with use: a muted indigo border with its ticks, and in the field a stepped
          // lozenge, woven in stairs as the weft builds it, round a smaller ochre one and a madder heart.
          const Color indigo = mix(Color::hex(0x2e4480), t.floor, .16), ochre = mix(Color::hex(0xc89048), t.floor, .25);
          // The madder field faded by years of sun from the window.
          cv.fill(roundRect({0, 0, w, h}, 2), mix(kKilimRed, t.floor, .5).alpha(.45));
          cv.fill(roundRect({0, 0, w, h}, 2), Paint::vertical({0, 0, w, h}, {{0, kPlum.alpha(.04)}, {.4, kPlum.alpha(0)},
                                                                            {.7, Color::hex(0xf0d8b0, .06)}, {1, kPlum.alpha(.05)}}));
          cv.stroke(roundRect({4, 4, w - 8, h - 8}, 1), indigo, 6);
          for (double x = 8; x < w - 8; x += 9) {
            cv.fill(roundRect({x, 3, 3, 2}), cream.alpha(.7));
            cv.fill(roundRect({x + 4, h - 5, 3, 2}), cream.alpha(.7));
          }
          cv.stroke(roundRect({10, 10, w - 20, h - 20}, 1), cream.alpha(.55), 1);
          const double cx = w / 2, cy = h / 2;
          const auto stepped = [&](double rw, double rh, Color c) {
            const int steps = 5;
            for (int i = 0; i < steps; ++i) {
              const double k = 1 - double(i) / steps, band = rh / steps;
              cv.fill(roundRect({cx - rw * k, cy - band * (i + 1), rw * 2 * k, band + .4}), c);
              cv.fill(roundRect({cx - rw * k, cy + band * i - .4, rw * 2 * k, band + .4}), c);
            }
          };
          stepped(w * .22, h * .36, indigo);
          stepped(w * .14, h * .22, ochre);
          stepped(w * .06, h * .1, mix(kKilimRed, t.floor, .15));
          break;
        }
      }
      });
      // The weave: the wefts beaten tight across in rows of picks, each pick passing over a warp and showing as a
      // small rounded bead with a shade between it and the next, the rows set off by one from each other; the dye
      // lots of the wool changing in bands along the rug (its abrash); patches worn down to the pale warps; the colours
      // dulled by dust towards the edges.
      cv.clip(body, [&] {
        for (double y = 0; y < h;) {
          const double band = wr.uniform(3, 11);
          cv.fill(roundRect({0, y, w, band}), (wr.uniform() < .5 ? kPlum : Color::hex(0xf0d8b0)).alpha(wr.uniform(.04, .12)));
          y += band;
        }
        for (double y = .8, row = 0; y < h; y += 1.7, ++row)
          for (double x = std::fmod(row, 2) * 1.4 + wr.uniform(0, .4); x < w; x += 2.8) {
            cv.stroke(segment(x + 1.2, y - .55, x + 1.6, y + .55), kPlum.alpha(.16), .55);
            cv.stroke(segment(x, y - .2, x + 1, y - .2), Color::hex(0xf8e8c8).alpha(.08), .5);
          }
        for (int i = 0; i < 4; ++i) {
          const Point c{wr.uniform(w * .15, w * .85), wr.uniform(h * .25, h * .75)};
          const Shape worn = ellipse(c.x, c.y, wr.uniform(5, 12), wr.uniform(3, 7));
          softShape(cv, worn, Color::hex(0xc8b494).alpha(.26), 3);
          cv.clip(worn, [&] {
            for (double x = c.x - 12; x < c.x + 12; x += 2.8)
              cv.stroke(segment(x, c.y - 8, x, c.y + 8), Color::hex(0xd8c8a8).alpha(.14), .4);
          });
        }
        // Dust beaten into the wool mutes it all over, most along the edges, and feet have paled a path across it.
        cv.fill(roundRect({0, 0, w, h}), t.floor.alpha(.12));
        softShape(cv, ellipse(w * .45, h * .55, w * .28, h * .3), Color::hex(0xe8d8b8).alpha(.14), 10);
        cv.stroke(roundRect({0, 0, w, h}, 2), darken(t.floor, .3).alpha(.35), 6);
      });
      // The selvedges: a cord of wrapped wefts down each side, worn through in places to the bare warp, a few wefts
      // broken loose and lying on the earth.
      for (double sx : {.6, w - .6}) {
        for (double y = 0; y < h; y += 1.6)
          cv.stroke(segment(sx - .7, y, sx + .7, y + 1.2), (wr.uniform() < .15 ? Color::hex(0xd8c8a4) : darken(kKilimRed, .35)).alpha(.7), .6);
        for (int i = 0; i < 3; ++i) {
          const double y = wr.uniform(4, h - 4), out = sx < 1 ? -1 : 1;
          cv.stroke(svgPath("M" + pt(sx, y) + " q" + pt(out * 2.5, wr.uniform(-1, 1)) + " " + pt(out * wr.uniform(3, 6), wr.uniform(-2, 2))),
                    Color::hex(0xc8a888, .7), .45);
        }
      }
      // The fringes at both ends: the warps knotted in bunches, each bunch a soft tuft of wool lying on the floor,
      // shorter at the far end, where the floor recedes.
      Rng fr(hashName("room13 fringe") + static_cast<uint32_t>(w));
      for (double x = 3; x < w - 2; x += 5) {
        for (double s2 : {-1.0, 1.0}) {
          const double base = s2 > 0 ? h : 0, len = (s2 > 0 ? 5.5 : 3.5) * fr.uniform(.75, 1.15);
          const double lean = fr.uniform(-1.4, 1.4);
          for (double dx : {-.9, 0.0, .9}) {
            const std::string f = "M" + pt(x + dx * .5, base) + " q" + pt(lean * .3 + dx * .4, s2 * len * .6) + " " +
                                  pt(lean + dx, s2 * len);
            cv.stroke(svgPath(f), Color::hex(0xd8c8a4, .75), .6);
          }
          cv.fill(ellipse(x, base + s2 * .6, 1.2, .9), Color::hex(0xc8b48e));
        }
      }
    });
  });
}

// A shelf of finds: a plank on two pegs with a mended jug, a shallow bowl and a brush laid by them.
void findsShelf(Canvas& cv, double x1, double x2, double y) {
  castShadow(cv, 1.5, 3, 3, .45, [&] {
    wood(cv, roundRect({x1, y, x2 - x1, 5}, 1), {x1, y, x2 - x1, 5}, kPalm, Grain::Across, .8);
  });
  castShadow(cv, 1.2, 1.5, 1.5, .4, [&] {
    // The jug, glued together from its sherds: the joins show as fine pale seams.
    const double jx = x1 + 18;
    const Shape jug = svgPath("M" + pt(jx - 4, y - 24) + " L" + pt(jx + 4, y - 24) + " Q" + pt(jx + 3, y - 18) + " " +
                              pt(jx + 10, y - 12) + " Q" + pt(jx + 12, y - 2) + " " + pt(jx + 5, y) + " L" +
                              pt(jx - 5, y) + " Q" + pt(jx - 12, y - 2) + " " + pt(jx - 10, y - 12) + " Q" +
                              pt(jx - 3, y - 18) + " " + pt(jx - 4, y - 24) + "Z");
    tube(cv, svgPath("M" + pt(jx + 4, y - 21) + " q" + pt(9, 1) + " " + pt(7, 9)), Color::hex(0xb86a48), 1.6);
    shade(cv, jug, Color::hex(0xc07a52), {.bevel = .8, .gloss = .25});
    cv.clip(jug, [&] {
      cv.stroke(svgPath("M" + pt(jx - 12, y - 9) + " L" + pt(jx - 2, y - 13) + " L" + pt(jx + 3, y - 6) + " L" +
                        pt(jx + 12, y - 10)),
                Color::hex(0xe8c8a0).alpha(.6), .5);
    });
    shade(cv, svgPath("M" + pt(x1 + 40, y - 7) + " Q" + pt(x1 + 52, y + 1) + " " + pt(x1 + 64, y - 7) + "Z"),
          Color::hex(0x6a8a8a), {.bevel = .8, .gloss = .4});
    tube(cv, segment(x2 - 20, y - 1, x2 - 6, y - 3), Color::hex(0xc8a070), 1.6);
    fabric(cv, roundRect({x2 - 9, y - 5.5, 6, 5}, 1), Color::hex(0x4a3a30), .4);
  });
}

// A wall niche with an oil lamp burning in it, its soot on the adobe above.
void lampNiche(Canvas& cv, Rect r) {
  softShape(cv, ellipse(r.centerX(), r.y - 4, r.w * .4, 14), kPlum.alpha(.2), 10);
  shade(cv, arch(r, r.w / 2), darken(t.wall, .35), {.bevel = -1.5});
  const double cx = r.centerX(), by = r.bottom() - 3;
  // The niche's plastered back warmed by the flame, brightest just behind it and dark up in its vault.
  cv.fill(arch(r.inset(1.5), r.w / 2 - 1.5),
          Paint::radial({cx + 8, by - 10}, r.h * .75, {{0, Color::hex(0xf0b070, .8)}, {.45, Color::hex(0xd89058, .5)},
                                                       {1, Color::hex(0xe8a868, 0)}}));
  innerShadow(cv, arch(r, r.w / 2), 3, 4, .5);
  // Its sill, lit along the front.
  shade(cv, roundRect({r.x - 3, r.bottom() - 1, r.w + 6, 4}, 1.5), lighten(t.wall, .12), {.bevel = .8});
  cv.fill(roundRect({r.x - 2, r.bottom() - 1, r.w + 4, 1}), Color::hex(0xffe8c0).alpha(.7));
  castShadow(cv, 1, 1, 1.5, .4, [&] {
    const Shape lamp = svgPath("M" + pt(cx - 10, by - 4) + " Q" + pt(cx, by + 2) + " " + pt(cx + 10, by - 4) + " L" +
                               pt(cx + 14, by - 7) + " L" + pt(cx + 6, by - 7) + " Q" + pt(cx, by - 9) + " " +
                               pt(cx - 10, by - 4) + "Z");
    shade(cv, lamp, Color::hex(0xc87a4e), {.bevel = .8});
    // The clay's belly turned under into shade, the oil dark in its open bowl.
    cv.clip(lamp, [&] {
      cv.fill(ellipse(cx, by + 1, 12, 3.5), kPlum.alpha(.4));
      cv.fill(ellipse(cx - 1, by - 6.4, 6, 1.4), Color::hex(0x4a2a1e, .8));
    });
  });
  // The flame's warmth on the niche's back and sill, and the flame itself over it.
  softShape(cv, ellipse(cx + 6, by - 14, r.w * .42, r.h * .36), Color::hex(0xf0a860, .3), 6);
  wickFlame(cv, {cx + 11, by - 7}, 17, 22);
}

// A hurricane lantern hung from a beam on a cord, lit: its warm light washed over the adobe round it first, then the
// tin hood and font, each showing its top, the guard wires' faint shade on the wall, and the bright globe.
void hangingLantern(Canvas& cv, Point hook) {
  const Color tin = Color::hex(0xa83a2e);
  const Point flame{hook.x, hook.y + 24};
  softShape(cv, ellipse(flame.x, flame.y - 4, 46, 50), Color::hex(0xffe0a8, .28), 18);
  softShape(cv, ellipse(flame.x, flame.y - 4, 22, 24), Color::hex(0xfff0c8, .3), 8);
  cv.stroke(segment(hook.x, 72, hook.x, hook.y), kIronWork, .8);
  tube(cv, svgPath("M" + pt(hook.x - 2, 72) + " q2 3 4 0"), kIronWork, 1);
  // The wires throw their shade out from the flame onto the wall, long and faint.
  for (double s : {-1.0, 1.0})
    cv.stroke(segment(hook.x + s * 11, hook.y + 9, hook.x + s * 17, hook.y + 34), kPlum.alpha(.16), 1.4);
  castShadow(cv, 1.5, 2, 2, .25, [&] {
    tube(cv, svgPath("M" + pt(hook.x - 8, hook.y + 6) + " Q" + pt(hook.x, hook.y - 4) + " " + pt(hook.x + 8, hook.y + 6)),
         kIronWork, 1);
    // The hood: a low cone of tin with its top plane catching the room's light, its underside lit by the flame.
    metal(cv, polygon({{hook.x - 3, hook.y + 3}, {hook.x + 3, hook.y + 3}, {hook.x + 9, hook.y + 9}, {hook.x - 9, hook.y + 9}}), tin, .6);
    cv.fill(ellipse(hook.x, hook.y + 3.4, 3, .9), lighten(tin, .3));
    cv.fill(roundRect({hook.x - 9, hook.y + 8.2, 18, 1.4}, .6), Color::hex(0xffd890, .8));
    glass(cv, ellipse(hook.x, hook.y + 18, 8, 9), Color::hex(0xfff0c8, .6), [&] {
      cv.fill(ellipse(hook.x, hook.y + 18, 7, 8), Paint::radial({hook.x, hook.y + 20}, 8,
                                                          {{0, Color::hex(0xfff0c0, .95)}, {1, Color::hex(0xffb060, .35)}}));
      wickFlame(cv, flame, 10, 14);
      cv.fill(roundRect({hook.x - 5.6, hook.y + 12, 1.4, 10}, .7), Color::hex(0xffffff, .55));
    });
    for (double s : {-1.0, 1.0}) tube(cv, segment(hook.x + s * 9, hook.y + 9, hook.x + s * 9, hook.y + 28), kIronWork, 1);
    // The font: a drum of tin, its top lit warm by the flame over it, its side turning into shade.
    const Shape font = roundRect({hook.x - 10, hook.y + 27, 20, 6}, 2);
    metal(cv, font, tin, .7);
    rounded(cv, font, {hook.x - 10, hook.y + 26, 20, 7}, .8);
    cv.fill(ellipse(hook.x, hook.y + 27.4, 9.4, 1.5), Color::hex(0xf0a070));
  });
  // The lamp's glow round its glass, the brightest thing on the wall.
  haze(cv, ellipse(hook.x, hook.y + 18, 30, 32), Color::hex(0xffd890, .36), 10);
}

// A camp bed of canvas on crossed legs, a striped blanket folded at its foot.
void campBed(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 3);
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double x : {r.x + 10, r.right() - 22})
      for (double s : {0.0, 1.0})
        tube(cv, segment(x + s * 12, r.y + 14, x + 12 - s * 12, r.bottom()), Color::hex(0x7a5a3a), 2);
    wood(cv, roundRect({r.x, r.y + 10, r.w, 5}, 2), {r.x, r.y, r.w, 5}, Color::hex(0x8a6a44), Grain::Across, .6);
    fabric(cv, svgPath("M" + pt(r.x + 2, r.y + 11) + " Q" + pt(r.centerX(), r.y + 18) + " " + pt(r.right() - 2, r.y + 11) +
                       " L" + pt(r.right() - 2, r.y + 4) + " Q" + pt(r.centerX(), r.y + 9) + " " + pt(r.x + 2, r.y + 4) + "Z"),
           Color::hex(0xc8b88a), 1);
    // A thin mattress of striped ticking laid on the canvas, its edge rolled and lit, buttoned through in a row, its
    // middle sagging where it has been slept on.
    const Color ticking = Color::hex(0xe4d6b4);
    const Shape mattress = svgPath("M" + pt(r.x + 1, r.y + 3) + " Q" + pt(r.centerX(), r.y + 7) + " " + pt(r.right() - 1, r.y + 3) +
                                   " L" + pt(r.right() - 1, r.y + 10) + " Q" + pt(r.centerX(), r.y + 15) + " " +
                                   pt(r.x + 1, r.y + 10) + "Z");
    fabric(cv, mattress, ticking, 1.4);
    cv.clip(mattress, [&] {
      for (double y = r.y + 1; y < r.y + 16; y += 2.6)
        cv.stroke(svgPath("M" + pt(r.x, y) + " Q" + pt(r.centerX(), y + 4) + " " + pt(r.right(), y)),
                  Color::hex(0x5a6a8a).alpha(.45), .6);
      cv.fill(svgPath("M" + pt(r.x, r.y + 9) + " Q" + pt(r.centerX(), r.y + 14) + " " + pt(r.right(), r.y + 9) + " L" +
                      pt(r.right(), r.y + 16) + " L" + pt(r.x, r.y + 16) + "Z"),
              kPlum.alpha(.25));
    });
    cv.stroke(svgPath("M" + pt(r.x + 2, r.y + 3.4) + " Q" + pt(r.centerX(), r.y + 7.4) + " " + pt(r.right() - 2, r.y + 3.4)),
              lighten(ticking, .3).alpha(.8), .9);
    for (double f = .12; f < .7; f += .14) {
      const double x = r.x + r.w * f, y = r.y + 6.2 + 3 * std::sin(f * 3.14159);
      cv.fill(ellipse(x, y, 1, .7), darken(ticking, .4));
    }
    const Rect blanket{r.right() - 60, r.y - 2, 54, 16};
    fabric(cv, roundRect(blanket, 3), Color::hex(0x3e5a8c), 1.2);
    cv.clip(roundRect(blanket, 3), [&] {
      for (double x = blanket.x + 6; x < blanket.right(); x += 12)
        cv.fill(roundRect({x, blanket.y, 4, blanket.h}), Color::hex(0xe8d8b0).alpha(.8));
    });
    fabric(cv, roundRect({r.x + 6, r.y - 4, 30, 10}, 4), Color::hex(0xe8dcc0), 1.2);
  });
}

void distantPalm(Canvas& cv, Point base, double h, double lean, double mist, uint32_t seed);

// A watercolour of the dig's hill at dusk pinned to the adobe: a wash of sky, the hill, one palm; no marks to read.
void pinnedSketch(Canvas& cv, Rect r) {
  const Shape sheet =
      polygon({{r.x, r.y + 2}, {r.right(), r.y}, {r.right() + 1, r.bottom()}, {r.x + 1, r.bottom() + 1}});
  castShadow(cv, 1.5, 2, 2, .4, [&] { paper(cv, sheet, Color::hex(0xeee0c0)); });
  const Rect art{r.x + 5, r.y + 5, r.w - 10, r.h - 10};
  cv.clip(roundRect(art, 1), [&] {
    cv.fill(roundRect(art), Paint::vertical(art, {{0, Color::hex(0xa8c0d0)}, {.6, Color::hex(0xf0c8a0)}, {1, Color::hex(0xe8b888)}}));
    cv.fill(svgPath("M" + pt(art.x, art.y + art.h * .75) + " Q" + pt(art.x + art.w * .45, art.y + art.h * .3) + " " +
                    pt(art.right(), art.y + art.h * .7) + " L" + pt(art.right(), art.bottom()) + " L" +
                    pt(art.x, art.bottom()) + "Z"),
            Color::hex(0xc8906a));
    distantPalm(cv, {art.x + art.w * .78, art.y + art.h * .74}, 17, 1.5, .1, 5);
  });
  cv.stroke(roundRect(art, 1), Color::hex(0x9a8a70, .5), .5);
  for (Point p : {Point{r.x + 3, r.y + 3}, Point{r.right() - 3, r.y + 2}})
    cv.fill(ellipse(p.x, p.y, 1.4), Color::hex(0x9a3a30));
}

// A small pick and a sieve hung on pegs in the wall's shade, dull with dust: part of the house, not things to take.
void toolsOnPegs(Canvas& cv, double x, double y) {
  woodenPeg(cv, {x, y});
  woodenPeg(cv, {x + 22, y + 3});
  castShadow(cv, 1.5, 2, 2.5, .4, [&] {
    tube(cv, segment(x, y + 1, x - 4, y + 40), Color::hex(0x8a6c4e), 1.8);
    metal(cv, svgPath("M" + pt(x - 10, y + 5) + " Q" + pt(x, y - 1) + " " + pt(x + 10, y + 6) + " L" + pt(x + 9, y + 8) +
                      " Q" + pt(x, y + 2.5) + " " + pt(x - 9, y + 7) + "Z"),
          Color::hex(0x524e56), .5);
    tube(cv, ellipse(x + 22, y + 17, 11, 11), Color::hex(0x7a5c40), 2.2);
    cv.clip(ellipse(x + 22, y + 17, 10, 10), [&] {
      for (double d = -11; d < 11; d += 2.6) {
        cv.stroke(segment(x + 22 + d, y + 5, x + 22 + d, y + 29), kIronWork.alpha(.4), .35);
        cv.stroke(segment(x + 10, y + 17 + d, x + 34, y + 17 + d), kIronWork.alpha(.4), .35);
      }
    });
  });
  softShape(cv, ellipse(x + 8, y + 20, 26, 26), kPlum.alpha(.16), 10);
}

// A palm-leaf broom leant against the wall, its straw worn short at the foot.
void broom(Canvas& cv, double x, double floor) {
  castShadow(cv, 2, 2, 3, .4, [&] {
    tube(cv, segment(x, floor - 90, x + 10, floor - 20), Color::hex(0xa88450), 2);
    const Shape head = svgPath("M" + pt(x + 2, floor - 24) + " L" + pt(x + 18, floor - 26) + " L" + pt(x + 24, floor) + " L" +
                               pt(x - 2, floor) + "Z");
    shade(cv, head, Color::hex(0xb89860), {.bevel = .6});
    // The bound straw is a sheaf, not a board: lit along its left, in shade on the side turned from the lamp.
    cv.clip(head, [&] {
      cv.fill(roundRect({x - 4, floor - 28, 30, 30}), Paint::linear({x, 0}, {x + 22, 0}, {{0, Color::hex(0xfff0d0, .25)},
                                                                                       {.4, Color::hex(0xfff0d0, 0)},
                                                                                       {1, kPlum.alpha(.4)}}));
    });
    tube(cv, segment(x + 2.5, floor - 20, x + 18.5, floor - 21.5), Color::hex(0x7a5a3a), 1.2);
    for (double k = 0; k < 6; ++k)
      cv.stroke(segment(x + 2 + k * 3.5, floor - 22, x + k * 4.4 - 1, floor), Color::hex(0x9a7a40).alpha(.6), .5);
  });
}

// A rubber basket of the dig, two rope handles, earth in it.
void digBasket(Canvas& cv, Rect r, Color c) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 2.5);
  castShadow(cv, 1.5, 2, 3, .45, [&] {
    const Shape body = svgPath("M" + pt(r.x, r.y + 4) + " L" + pt(r.right(), r.y + 4) + " L" +
                               pt(r.right() - r.w * .12, r.bottom()) + " L" + pt(r.x + r.w * .12, r.bottom()) + "Z");
    shade(cv, body, c, {.bevel = 1.2, .gloss = .25});
    rounded(cv, body, r, .8);
    shade(cv, ellipse(r.centerX(), r.y + 4, r.w / 2, 4), darken(c, .3), {.bevel = -.6});
    softShape(cv, ellipse(r.centerX(), r.y + 4, r.w * .42, 3), Color::hex(0x8a6a4a), 1);
    for (double s : {-1.0, 1.0})
      tube(cv, svgPath("M" + pt(r.centerX() + s * r.w * .36, r.y + 6) + " q" + pt(s * 8, 2) + " " + pt(s * 6, 8)),
           Color::hex(0xc8b080), 1.2);
  });
}

// A sheet of pot drawings pinned to the adobe: a jar's outline, its half drawn in section, and a rim sherd below.
void potDrawing(Canvas& cv, Rect r) {
  // A sheet of squared field paper, its lower corner curling off the adobe, its shadow on the wall under it.
  const Shape sheet = svgPath("M" + pt(r.x, r.y) + " L" + pt(r.right(), r.y + 1.5) + " L" + pt(r.right() - 1, r.bottom() - 6) +
                              " Q" + pt(r.right() - 3, r.bottom() - 1) + " " + pt(r.right() - 9, r.bottom()) + " L" +
                              pt(r.x + 1, r.bottom() - 1) + "Z");
  castShadow(cv, 1.5, 2.5, 3, .45, [&] { paper(cv, sheet, Color::hex(0xe8dabc)); });
  cv.clip(sheet, [&] {
    for (double y = r.y + 5; y < r.bottom(); y += 5) cv.stroke(segment(r.x, y, r.right(), y + .2), Color::hex(0x8aa0b0, .18), .3);
    for (double x = r.x + 5; x < r.right(); x += 5) cv.stroke(segment(x, r.y, x + .2, r.bottom()), Color::hex(0x8aa0b0, .14), .3);
    Rng rng(hashName("room13 sketch"));
    for (int i = 0; i < 5; ++i)
      softShape(cv, ellipse(rng.uniform(r.x, r.right()), rng.uniform(r.y, r.bottom()), rng.uniform(2, 5)),
                Color::hex(0xa87a4a, .14), 2);
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0xfff4dc, .15)}, {1, kPlum.alpha(.1)}}));
  });
  // The curl: the sheet's back in a fold, shading the corner beneath it.
  softShape(cv, polygon({{r.right() - 1, r.bottom() - 8}, {r.right() - 10, r.bottom()}, {r.right() + 1, r.bottom() + 2}}),
            kPlum.alpha(.35), 1.5);
  shade(cv, svgPath("M" + pt(r.right() - 1, r.bottom() - 7) + " Q" + pt(r.right() - 6, r.bottom() - 5) + " " +
                    pt(r.right() - 9, r.bottom()) + " Q" + pt(r.right() - 3, r.bottom() - 1) + " " + pt(r.right() - 1, r.bottom() - 7) + "Z"),
        Color::hex(0xf4ead2), {.bevel = .3});
  // The pot drawn in sepia ink: a brown wash laid in its shaded side first, then the pen's line over it, pressed
  // harder on the downstrokes.
  const Color ink = Color::hex(0x4a3428, .85);
  const double cx = r.centerX(), top = r.y + 6, bot = r.y + r.h * .72;
  const std::string side = " Q" + pt(cx + r.w * .36, top + (bot - top) * .35) + " " + pt(cx + r.w * .16, bot);
  softShape(cv, svgPath("M" + pt(cx + r.w * .02, top + 2) + side + " L" + pt(cx, bot) + "Z"), Color::hex(0x8a6040, .28), 1.5);
  cv.stroke(svgPath("M" + pt(cx + r.w * .1, top) + side), ink, 1);
  cv.stroke(svgPath("M" + pt(cx - r.w * .1, top) + " Q" + pt(cx - r.w * .36, top + (bot - top) * .35) + " " +
                    pt(cx - r.w * .16, bot)),
            ink, 1);
  cv.fill(svgPath("M" + pt(cx + r.w * .1, top) + side + " L" + pt(cx + r.w * .12, bot) + " Q" +
                  pt(cx + r.w * .3, top + (bot - top) * .35) + " " + pt(cx + r.w * .07, top) + "Z"),
          ink.alpha(.5));
  for (double f = .2; f < .9; f += .14)
    cv.stroke(segment(cx + r.w * .14, top + (bot - top) * f, cx + r.w * .26, top + (bot - top) * (f - .06)), ink.alpha(.35), .35);
  cv.stroke(segment(cx, top - 2, cx, bot + 2), ink.alpha(.4), .4);
  cv.stroke(segment(cx - r.w * .16, bot, cx + r.w * .16, bot), ink, .8);
  cv.stroke(svgPath("M" + pt(r.x + r.w * .25, r.bottom() - 5) + " q" + pt(r.w * .25, -5) + " " + pt(r.w * .5, 0)), ink, .8);
  // Pinned at its top corners with iron-headed tacks.
  for (Point p : {Point{r.x + 3, r.y + 3}, Point{r.right() - 3, r.y + 4}}) {
    softShape(cv, ellipse(p.x + 1, p.y + 1.4, 1.8), kPlum.alpha(.5), .8);
    shade(cv, ellipse(p.x, p.y, 1.6), kIronWork, {.bevel = .5, .gloss = .5});
  }
}

// A low palm-wood stool on three splayed legs, a folded striped cloth on its seat.
void lowStool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double f : {.18, .5, .82})
      tube(cv, segment(r.x + r.w * f, r.y + 6, r.x + r.w * (f + (f - .5) * .3), r.bottom()), Color::hex(0x6a4a30), 2.4);
    wood(cv, ellipse(r.centerX(), r.y + 5, r.w / 2, 5), {r.x, r.y, r.w, 10}, kPalm, Grain::Across, 1);
    const Rect cloth{r.x + r.w * .2, r.y - 3, r.w * .6, 6};
    fabric(cv, roundRect(cloth, 2), Color::hex(0xe8d8b0), .8);
    cv.clip(roundRect(cloth, 2), [&] {
      for (double x = cloth.x + 3; x < cloth.right(); x += 7)
        cv.fill(roundRect({x, cloth.y, 2.2, cloth.h}), kKilimRed.alpha(.8));
    });
  });
}

// A tall earthen water jar sweating in its iron ring stand, a dipper hung on its lip.
void waterJar(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3.5);
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (double f : {.12, .88}) tube(cv, segment(r.x + r.w * f, r.y + r.h * .55, r.x + r.w * (f + (f - .5) * .2), r.bottom()), kIronWork, 1.6);
    const Shape jar = svgPath("M" + pt(r.x + r.w * .3, r.y) + " L" + pt(r.x + r.w * .7, r.y) + " Q" + pt(r.right() + 2, r.y + r.h * .3) + " " +
                              pt(r.x + r.w * .6, r.y + r.h * .86) + " Q" + pt(r.centerX(), r.y + r.h * .94) + " " + pt(r.x + r.w * .4, r.y + r.h * .86) +
                              " Q" + pt(r.x - 2, r.y + r.h * .3) + " " + pt(r.x + r.w * .3, r.y) + "Z");
    shade(cv, jar, Color::hex(0xc08660), {.bevel = 2, .gloss = .15});
    cv.clip(jar, [&] {
      // Where water seeps through the clay it darkens the lower belly.
      softShape(cv, ellipse(r.centerX(), r.y + r.h * .72, r.w * .45, r.h * .2), Color::hex(0x7a4a34, .45), 5);
      cv.stroke(svgPath("M" + pt(r.x, r.y + r.h * .28) + " Q" + pt(r.centerX(), r.y + r.h * .34) + " " + pt(r.right(), r.y + r.h * .28)),
                Color::hex(0x6a3a2a, .5), 1);
    });
    shade(cv, ellipse(r.centerX(), r.y, r.w * .22, 2.5), Color::hex(0x4a2a20), {.bevel = -.5});
    tube(cv, ellipse(r.centerX(), r.y + r.h * .55, r.w * .5, 3), kIronWork, 1.4);
    tube(cv, svgPath("M" + pt(r.x + r.w * .68, r.y - 1) + " q6 4 4 16"), Color::hex(0xb88a56), 1.4);
    shade(cv, ellipse(r.x + r.w * .68 + 4, r.y + 17, 3.5, 2.5), Color::hex(0x9a7048), {.bevel = .4});
  });
}

// ---- the walls ----

// A string of dried red peppers hung from a beam on a cord.
void driedPeppers(Canvas& cv, double x, double y1, double y2) {
  cv.fill(ellipse(x, 70.5, 1.6, 1.2), darken(kPalm, .4));
  cv.stroke(segment(x, 70, x, y2), Color::hex(0x8a6a48), .8);
  Rng rng(hashName("room13 peppers"));
  castShadow(cv, 1.2, 1.5, 1.5, .4, [&] {
    for (double y = y1; y < y2; y += 5) {
      const double s = rng.uniform() < .5 ? -1 : 1, len = rng.uniform(9, 13);
      shade(cv, svgPath("M" + pt(x, y) + " Q" + pt(x + s * len * .7, y + 1) + " " + pt(x + s * len, y + 6) + " Q" +
                        pt(x + s * len * .5, y + 4) + " " + pt(x, y + 3) + "Z"),
            mix(Color::hex(0xa8302a), Color::hex(0x8a2a24), rng.uniform()), {.bevel = .5, .gloss = .4});
    }
  });
}

// A small vent high in the adobe, open to the sky, under a lintel of palm rib, the wall sooted round it.
void highVent(Canvas& cv, Rect r) {
  softShape(cv, roundRect(r.inset(-6), 6), kPlum.alpha(.12), 8);
  shade(cv, roundRect(r, 1.5), darken(t.wall, .45), {.bevel = -1.2});
  cv.fill(roundRect(r.inset(3), 1), Paint::vertical(r, {{0, Color::hex(0xc8dce8)}, {1, Color::hex(0xe8dcc0)}}));
  innerShadow(cv, roundRect(r.inset(3), 1), 2, 3, .45);
  castShadow(cv, 1, 2, 2, .4, [&] {
    wood(cv, roundRect({r.x - 5, r.y - 4, r.w + 10, 4}, 1.5), {r.x - 5, r.y - 4, r.w + 10, 4}, kPalm, Grain::Across, .6);
  });
}

// A bottle gourd hung on a peg by its cord, the dig's water carried in it.
void hungGourd(Canvas& cv, Point peg) {
  woodenPeg(cv, peg);
  const double x = peg.x, y = peg.y + 10;
  const Shape gourd = svgPath("M" + pt(x - 2.5, y) + " L" + pt(x + 2.5, y) + " Q" + pt(x + 3, y + 6) + " " + pt(x + 6, y + 9) +
                              " Q" + pt(x + 3, y + 13) + " " + pt(x + 9, y + 19) + " Q" + pt(x + 11, y + 30) + " " +
                              pt(x, y + 31) + " Q" + pt(x - 11, y + 30) + " " + pt(x - 9, y + 19) + " Q" + pt(x - 3, y + 13) +
                              " " + pt(x - 6, y + 9) + " Q" + pt(x - 3, y + 6) + " " + pt(x - 2.5, y) + "Z");
  // Where it hangs against the adobe, its shade on the wall below and to the right, darkest where it touches.
  softShape(cv, ellipse(x + 3, y + 26, 8, 5), kPlum.alpha(.35), 3);
  castShadow(cv, 2.5, 3.5, 3, .5, [&] {
    tube(cv, svgPath("M" + pt(peg.x - 5, peg.y + 12) + " Q" + pt(peg.x, peg.y - 4) + " " + pt(peg.x + 5, peg.y + 12)),
         Color::hex(0x7a5a3a), .8);
    const Color skin = Color::hex(0xb88a4e);
    shade(cv, gourd, skin, {.bevel = 1, .gloss = .3});
    // Its two bellies: each lit on the upper left and turning into shade at the lower right; a dry seam down it.
    rounded(cv, gourd, {x - 10, y + 12, 20, 20});
    cv.clip(gourd, [&] {
      cv.fill(ellipse(x + 4, y + 10, 5, 5), kPlum.alpha(.22));
      cv.stroke(svgPath("M" + pt(x + 1, y + 2) + " Q" + pt(x + 3, y + 14) + " " + pt(x + 2, y + 30)), darken(skin, .3).alpha(.4), .5);
      softShape(cv, ellipse(x - 4.5, y + 19, 1.6, 3.2), Color::hex(0xfff0d0, .55), 1);
      softShape(cv, ellipse(x - 2, y + 6, .8, 1.6), Color::hex(0xfff0d0, .45), .6);
    });
    // The cord bound round its waist, and the stopper: a plug of palm fibre whose top shows in the light.
    tube(cv, svgPath("M" + pt(x - 5.5, y + 11) + " Q" + pt(x, y + 13.5) + " " + pt(x + 5.5, y + 11)), Color::hex(0x6a4a30), 1.1);
    shade(cv, roundRect({x - 2.6, y - 3, 5.2, 4}, 1.2), Color::hex(0x8a6a44), {.bevel = .4});
    cv.fill(ellipse(x, y - 3, 2.6, .9), Color::hex(0xc8a878));
    cv.fill(ellipse(x, y - 3, 1.4, .45), Color::hex(0x6a4a30).alpha(.6));
  });
}

// A wide-brimmed straw hat hung by its crown on the peg at `peg`: seen from below, the brim's underside in its own
// shade under a lit rolled edge, the crown pinched at its top and lit on the left, a leather band with a knot.
void strawHat(Canvas& cv, Point peg) {
  const Color straw = Color::hex(0xc8a466);
  const double x = peg.x, brimY = peg.y + 22;
  // Its shade on the adobe, thrown down and to the right of the brim.
  softShape(cv, ellipse(x + 4, brimY + 4, 21, 6), kPlum.alpha(.4), 3);
  castShadow(cv, 2.5, 3, 3, .45, [&] {
    // The brim: its far half seen over the crown's foot, its underside turned to the viewer and in shade.
    const Shape brim = ellipse(x, brimY, 21, 6);
    shade(cv, brim, straw, {.bevel = .8});
    cv.clip(brim, [&] {
      cv.fill(ellipse(x, brimY + 2.4, 19, 4), Paint::vertical({0, brimY - 2, 1, 9}, {{0, darken(straw, .6)}, {1, darken(straw, .3)}}));
      for (double r = 8; r < 21; r += 3) cv.stroke(ellipse(x, brimY + 1.2, r, r * .27), darken(straw, .5).alpha(.25), .4);
    });
    // The rolled edge catching the lamp along its front.
    cv.stroke(svgPath("M" + pt(x - 20.5, brimY) + " Q" + pt(x, brimY + 8.4) + " " + pt(x + 20.5, brimY)), lighten(straw, .25), 1.1);
    // The crown: pinched to a ridge at the top, lit on the left, in shade on the right, plaited in rounds.
    const Shape crown = svgPath("M" + pt(x - 10, brimY - 1) + " Q" + pt(x - 11, peg.y + 5) + " " + pt(x - 4, peg.y + 2) +
                                " Q" + pt(x, peg.y + 4) + " " + pt(x + 4, peg.y + 2) + " Q" + pt(x + 11, peg.y + 5) + " " +
                                pt(x + 10, brimY - 1) + " Q" + pt(x, brimY + 2.5) + " " + pt(x - 10, brimY - 1) + "Z");
    shade(cv, crown, lighten(straw, .04), {.bevel = .8});
    cv.clip(crown, [&] {
      for (double yy = peg.y + 5; yy < brimY; yy += 2.2)
        cv.stroke(svgPath("M" + pt(x - 12, yy) + " Q" + pt(x, yy + 1.6) + " " + pt(x + 12, yy)), darken(straw, .3).alpha(.35), .45);
      cv.fill(roundRect({x - 12, peg.y, 24, 24}), Paint::linear({x - 10, 0}, {x + 10, 0},
                                                                 {{0, Color::hex(0xfff0d0, .3)}, {.4, Color::hex(0xfff0d0, 0)},
                                                                  {.7, kPlum.alpha(.1)}, {1, kPlum.alpha(.45)}}));
      cv.stroke(svgPath("M" + pt(x, peg.y + 4) + " Q" + pt(x + 1, peg.y + 10) + " " + pt(x, peg.y + 14)), kPlum.alpha(.35), .8);
      // The band of plaited leather round its foot, and the knot on its side.
      cv.fill(svgPath("M" + pt(x - 11, brimY - 6) + " Q" + pt(x, brimY - 3.6) + " " + pt(x + 11, brimY - 6) + " L" +
                      pt(x + 11, brimY - 2.6) + " Q" + pt(x, brimY - .2) + " " + pt(x - 11, brimY - 2.6) + "Z"),
              Color::hex(0x5a3a2a));
      cv.stroke(svgPath("M" + pt(x - 11, brimY - 5.6) + " Q" + pt(x, brimY - 3.2) + " " + pt(x + 11, brimY - 5.6)),
                Color::hex(0xa87a50).alpha(.6), .4);
    });
    shade(cv, ellipse(x + 6.5, brimY - 4, 1.8, 1.5), Color::hex(0x6a4632), {.bevel = .3});
    tube(cv, svgPath("M" + pt(x + 7, brimY - 3) + " q1.5 4 .5 7"), Color::hex(0x5a3a2a), .7);
  });
}

// A sleeping mat of woven palm leaf rolled up and hung high on two pegs by its cords, out of the way by day.
void rolledMat(Canvas& cv, Rect r) {
  for (double x : {r.x + r.w * .18, r.right() - r.w * .18}) {
    woodenPeg(cv, {x, r.y - 6});
    cv.stroke(segment(x, r.y - 5, x, r.y + 2), Color::hex(0x7a5a3a), .9);
  }
  castShadow(cv, 1.5, 3, 3, .45, [&] {
    const Color palm = Color::hex(0xc8a870);
    fabric(cv, roundRect(r, r.h / 2), palm, .8);
    cv.clip(roundRect(r, r.h / 2), [&] {
      for (double x = r.x + 2; x < r.right(); x += 3.2)
        cv.stroke(segment(x, r.y, x + 2, r.bottom()), darken(palm, .22).alpha(.5), .6);
    });
    shade(cv, ellipse(r.right() - r.h * .3, r.centerY(), r.h * .32, r.h / 2), darken(palm, .1), {.bevel = .4});
    cv.stroke(ellipse(r.right() - r.h * .3, r.centerY(), r.h * .16, r.h * .26), darken(palm, .35).alpha(.7), .6);
    for (double x : {r.x + r.w * .18, r.right() - r.w * .18})
      tube(cv, segment(x, r.y - 1, x, r.bottom() + 1), Color::hex(0x7a5a3a), 1.1);
  });
}

// A bunch of dried herbs hung head down from a beam on a cord.
void herbBunch(Canvas& cv, double x, double bottom) {
  cv.fill(ellipse(x, 70.5, 1.6, 1.2), darken(kPalm, .4));
  cv.stroke(segment(x, 70, x, bottom - 22), Color::hex(0x8a6a48), .8);
  Rng rng(hashName("room13 herbs"));
  castShadow(cv, 1.2, 2, 2, .4, [&] {
    for (int i = 0; i < 9; ++i) {
      const double a = rng.uniform(-.35, .35), len = rng.uniform(16, 24);
      const double ex = x + len * std::sin(a), ey = bottom - 22 + len * std::cos(a);
      tube(cv, segment(x, bottom - 22, ex, ey), Color::hex(0x7a6a40), .6);
      shade(cv, ellipse(ex, ey - 2, 2.4, 4), mix(Color::hex(0x8a8a58), Color::hex(0x6a7a4a), rng.uniform()),
            {.bevel = .3});
    }
    fabric(cv, roundRect({x - 3, bottom - 25, 6, 4}, 1.5), Color::hex(0xa8443a), .4);
  });
}

// Hairline cracks in the mud plaster, running from a corner of an opening or the ceiling: each wanders down, now and
// then throwing off a short branch, dark in its fissure with the light caught on its lower lip.
void cracks(Canvas& cv, std::initializer_list<Point> from) {
  Rng rng(hashName("room13 cracks"));
  const auto crack = [&](Point p, int steps, double width) {
    std::string d = "M" + pt(p.x, p.y);
    double x = p.x, y = p.y;
    std::vector<Point> forks;
    for (int i = 0; i < steps; ++i) {
      x += rng.uniform(-5, 5);
      y += rng.uniform(3, 7);
      d += " L" + pt(x, y);
      if (rng.uniform() < .3) forks.push_back({x, y});
    }
    cv.at(0, .5, 0, 1, [&] { cv.stroke(svgPath(d), lighten(t.wall, .2).alpha(.45), width * .8); });
    cv.stroke(svgPath(d), darken(t.wall, .4).alpha(.6), width);
    return forks;
  };
  for (Point p : from)
    for (Point f : crack(p, 7, .55)) {
      const double s = rng.uniform() < .5 ? -1 : 1;
      std::string d = "M" + pt(f.x, f.y) + " l" + pt(s * rng.uniform(3, 6), rng.uniform(2, 4)) + " l" +
                      pt(s * rng.uniform(2, 4), rng.uniform(1, 3));
      cv.stroke(svgPath(d), darken(t.wall, .35).alpha(.45), .35);
    }
}

// A long banco of adobe built out from the wall, rounded by hand along its edge, a madder-striped blanket folded on
// it and a hard cushion against the wall: where the diggers sit out the heat.
void banco(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom() + 1, r.w * .54, 4);
  castShadow(cv, 2, 3, 4, .42, [&] {
    adobe(cv, {r.x, r.y + 4, r.w, r.h - 4}, darken(t.wall, .08));
    shade(cv, roundRect({r.x, r.y + 4, r.w, r.h - 4}, 4), darken(t.wall, .08).alpha(.35), {.bevel = 1.6});
    shade(cv, roundRect({r.x - 3, r.y, r.w + 6, 8}, 4), lighten(t.wall, .14), {.bevel = 1.3});
  });
  shadeBelow(cv, {r.x, r.y + 8, r.w, 5}, .22);
  // Its front turns down out of the lamp's reach into the shade of the floor: darkest along its foot, where it is
  // set into the earth, and at its right end, turned from the niche.
  const Rect front{r.x, r.y + 8, r.w, r.h - 8};
  cv.fill(roundRect(front, 3), Paint::vertical(front, {{0, kPlum.alpha(.05)}, {.55, kPlum.alpha(.2)}, {1, kPlum.alpha(.48)}}));
  cv.fill(roundRect(front, 3), Paint::linear({r.right() - 40, 0}, {r.right(), 0}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
  // The worn foot where heels have rubbed it, and the crease where the mud meets the floor.
  softShape(cv, roundRect({r.x + 8, r.bottom() - 6, r.w - 16, 5}, 2), darken(t.floor, .3).alpha(.5), 3);
  softShape(cv, roundRect({r.x - 2, r.bottom() - 1.5, r.w + 4, 3.5}, 1.5), kPlum.alpha(.6), 1.5);
  floorShadow(cv, r.centerX(), r.bottom() + 1, r.w * .95, 14, 300, .34);
  // A bolster of indigo ticking against the wall, and the folded blanket before it.
  const Rect bolster{r.x + 8, r.y - 14, 50, 16};
  castShadow(cv, 2, 2, 3, .4, [&] { fabric(cv, roundRect(bolster, 8), Color::hex(0x3e5a88), 2); });
  cv.clip(roundRect(bolster, 8), [&] {
    for (double y : {bolster.y + 4, bolster.y + 10}) cv.fill(roundRect({bolster.x, y, bolster.w, 1.4}), Color::hex(0xe8d8b0).alpha(.7));
  });
  for (double x : {bolster.x + 2, bolster.right() - 2})
    shade(cv, ellipse(x, bolster.centerY(), 3, 7.5), darken(Color::hex(0x3e5a88), .15), {.bevel = .6});
  const Rect blanket{r.x + 44, r.y - 9, 62, 12};
  castShadow(cv, 1.5, 2, 2.5, .42, [&] { fabric(cv, roundRect(blanket, 3), Color::hex(0xd8c8a4), 1.4); });
  cv.clip(roundRect(blanket, 3), [&] {
    for (double y : {blanket.y + 3, blanket.y + 8}) cv.fill(roundRect({blanket.x, y, blanket.w, 2}), kKilimRed.alpha(.85));
  });
  for (double x = blanket.x + 3; x < blanket.right() - 2; x += 3)
    cv.stroke(segment(x, blanket.bottom(), x + .5, blanket.bottom() + 3), Color::hex(0xd8c8a4), .7);
}

// A round leather pouffe, stitched in panels and tooled with a ring, set down near the viewer.
void pouffe(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .56, 4);
  contactShadow(cv, r.centerX() + 3, r.bottom() + 1, r.w * .66, 7);
  cv.fit(r, 60, 40, [&] {
    const Color leather = Color::hex(0xb0703e);
    const Shape body = svgPath("M2 12 C2 2 58 2 58 12 L57 30 C56 42 4 42 3 30Z");
    castShadow(cv, 3, 3, 4, .45, [&] { shade(cv, body, leather, {.bevel = 2, .gloss = .2}); });
    cv.clip(body, [&] {
      for (double x : {12.0, 24.0, 36.0, 48.0})
        cv.stroke(svgPath("M" + pt(x, 12) + " Q" + pt(30 + (x - 30) * 1.15, 26) + " " + pt(30 + (x - 30) * .9, 40)),
                  darken(leather, .35).alpha(.55), .8);
      softShape(cv, ellipse(46, 28, 16, 12), kPlum.alpha(.28), 6);
    });
    shade(cv, ellipse(30, 11, 27, 8), lighten(leather, .1), {.bevel = 1});
    cv.stroke(ellipse(30, 11, 16, 4.4), Color::hex(0xe8c878).alpha(.8), 1);
    cv.stroke(ellipse(30, 11, 8, 2.2), darken(leather, .3).alpha(.7), .8);
  });
}

// A sorting table on two trestles where the day's sherds are laid out to dry: a board of palm planks, a palm basket,
// a brush and a few sherds lying as they were put down, a label tag among them.
void sortingTable(Canvas& cv, Rect r) {
  {
    const DrawnHere drawn(cv, "", r);
    contactShadow(cv, r.centerX(), r.bottom(), r.w * .52, 3.5);
    floorShadow(cv, r.centerX(), r.bottom(), r.w * .8, 24, 218, .3);
    castShadow(cv, 2, 3, 4, .42, [&] {
      for (double cx : {r.x + 22, r.right() - 22}) {
        tube(cv, segment(cx - 12, r.bottom(), cx + 6, r.y + 8), darken(kPalm, .25), 2.4);
        tube(cv, segment(cx + 12, r.bottom(), cx - 6, r.y + 8), darken(kPalm, .18), 2.4);
      }
      tube(cv, segment(r.x + 16, r.bottom() - 14, r.right() - 16, r.bottom() - 14), darken(kPalm, .3), 1.6);
      wood(cv, roundRect({r.x, r.y, r.w, 7}, 1.5), {r.x, r.y, r.w, 7}, kPalm, Grain::Across, 1.1);
      // The board's top seen from above, lit by the lamp, its far edge against the wall.
      wood(cv, polygon({{r.x + 4, r.y - 5}, {r.right() - 4, r.y - 5}, {r.right(), r.y + .5}, {r.x, r.y + .5}}),
           {r.x, r.y - 5, r.w, 6}, lighten(kPalm, .16), Grain::Across, .4);
      cv.fill(roundRect({r.x, r.y - .2, r.w, 1.2}), lighten(kPalm, .4).alpha(.7));
    });
    for (double x = r.x + 26; x < r.right() - 10; x += 31)
      cv.stroke(segment(x, r.y + .5, x, r.y + 6.5), darken(kPalm, .35).alpha(.5), .6);
    shadeBelow(cv, {r.x + 2, r.y + 7, r.w - 4, 4}, .28);
  }
  // What lies on the board stands at its far end, away from the lamp.
  const double top = r.y + .5;
  const Rect load{r.x + 40, top - 32, r.w - 44, 32};
  const DrawnHere drawn(cv, "", load);
  castShadow(cv, 1.5, 2, 2.5, .4, [&] {
    const double bx = r.right() - 54;
    Shape basket = svgPath("M" + pt(bx, top - 24) + " L" + pt(bx + 46, top - 24) + " L" + pt(bx + 40, top) + " L" +
                           pt(bx + 6, top) + "Z");
    shade(cv, basket, Color::hex(0xc8a868), {.bevel = 1});
    cv.clip(basket, [&] {
      for (double y = top - 22; y < top; y += 4) cv.stroke(segment(bx - 6, y, bx + 52, y), Color::hex(0x8a6a3a).alpha(.6), .8);
      for (double x = bx + 2; x < bx + 46; x += 5) cv.stroke(segment(x, top - 24, x - 1, top), Color::hex(0x9a7a48).alpha(.4), .6);
    });
    const Color sherds[] = {Color::hex(0xc87850), Color::hex(0x9a5a3a), Color::hex(0xd8b890)};
    for (int i = 0; i < 3; ++i)
      shade(cv, polygon({{bx + 4 + i * 12, top - 23}, {bx + 10 + i * 12, top - 31 - i % 2 * 3}, {bx + 18 + i * 12, top - 26},
                         {bx + 16 + i * 12, top - 22}}),
            sherds[i], {.bevel = .5});
    // Sherds laid out on the board, each turned its own way, a label by them and the brush.
    Rng rng(hashName("room13 sorting"));
    for (double x : {r.x + 44, r.x + 58, r.x + 78}) {
      const double w = rng.uniform(7, 12), h = rng.uniform(2.5, 4);
      shade(cv, polygon({{x, top}, {x + w * .3, top - h}, {x + w, top - h * .6}, {x + w * .9, top}}),
            mix(Color::hex(0xc87850), Color::hex(0xd8b890), rng.uniform()), {.bevel = .4});
    }
    paper(cv, roundRect({r.x + 68, top - 2.5, 9, 3}, .6), kPaperCream);
  });
}

// A round brass tray set on the earth with a pot of tea and one glass, steam gone: the midday rest.
void teaTray(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .54, 3);
  cv.fit(r, 60, 30, [&] {
    castShadow(cv, 1.5, 2, 2.5, .42, [&] {
      brass(cv, ellipse(30, 24, 29, 6), 1);
      shade(cv, ellipse(30, 23, 24, 4.5), lighten(kBrass, .08), {.bevel = -.6});
      // The pot: a bellied brass pot with a long curved spout and a domed lid.
      tube(cv, svgPath("M38 16 Q48 12 50 4"), darken(kBrass, .12), 1.6);
      brass(cv, svgPath("M22 24 C16 20 18 10 26 9 L34 9 C42 10 44 20 38 24Z"), 1);
      brass(cv, svgPath("M25 9 Q30 3 35 9Z"), .6);
      cv.fill(ellipse(30, 4.4, 1.3), darken(kBrass, .3));
      glass(cv, roundRect({8, 15, 7, 9}, 1.5), Color::hex(0xc88a3a));
    });
  });
}

// A fan of plaited palm leaf hung by its handle on a peg, the plait's bands catching the light in turn.
void palmFan(Canvas& cv, Point peg) {
  woodenPeg(cv, peg);
  castShadow(cv, 2, 3, 3, .42, [&] {
    tube(cv, segment(peg.x, peg.y + 1, peg.x, peg.y + 14), Color::hex(0x8a6a40), 2);
    const Shape fan = svgPath("M" + pt(peg.x, peg.y + 12) + " L" + pt(peg.x - 16, peg.y + 34) + " Q" +
                              pt(peg.x, peg.y + 44) + " " + pt(peg.x + 16, peg.y + 34) + "Z");
    shade(cv, fan, Color::hex(0xc8a868), {.bevel = 1});
    cv.clip(fan, [&] {
      for (double k = 0; k < 6; ++k)
        cv.stroke(svgPath("M" + pt(peg.x - 20, peg.y + 16 + k * 5) + " Q" + pt(peg.x, peg.y + 22 + k * 5) + " " +
                          pt(peg.x + 20, peg.y + 16 + k * 5)),
                  (static_cast<int>(k) % 2 ? darken(Color::hex(0xc8a868), .25) : lighten(Color::hex(0xc8a868), .15)).alpha(.7), 1.6);
    });
  });
}

// A folding camp chair of canvas slung on crossed palm-wood legs, pulled out to sit by the bed, a jacket over its
// back.
void campChair(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3.5);
  cv.fit(r, 60, 70, [&] {
    const Color leg = darken(kPalm, .2), canvas = Color::hex(0x6a7a5a);
    castShadow(cv, 3, 3, 4, .45, [&] {
      tube(cv, segment(8, 70, 52, 36), leg, 2.6);
      tube(cv, segment(52, 70, 8, 36), darken(leg, .12), 2.6);
      tube(cv, segment(10, 38, 6, 2), leg, 2.4);
      tube(cv, segment(50, 38, 54, 2), leg, 2.4);
      fabric(cv, svgPath("M6 4 L54 4 L53 22 Q30 26 7 22Z"), canvas, 1.6);
      fabric(cv, svgPath("M6 36 Q30 46 54 36 L52 42 Q30 52 8 42Z"), darken(canvas, .08), 1.4);
      // The jacket slung over the back, one sleeve hanging.
      fabric(cv, svgPath("M12 0 Q30 -4 46 1 L44 14 Q30 10 16 14Z"), Color::hex(0xb09a6a), 1.4);
      fabric(cv, svgPath("M40 10 Q46 20 42 32 L36 31 Q38 20 34 12Z"), Color::hex(0xa08a5c), 1.2);
    });
  });
}

void wall0(Canvas& cv) {
  sideDressing(cv, 0);
  highVent(cv, {300, 76, 24, 16});
  palmFan(cv, {50, 80});
  driedPeppers(cv, 172, 70, 128);
  cracks(cv, {{320, 76}, {56, 150}, {236, 74}, {432, 150}});
  for (int i = 0; i < 3; ++i)
    rosetteTile(cv, {kTileMarks[i].x + 11, kTileMarks[i].y + 11}, kTileDrawn, kTileStuds[i], i);
  // The adobe bench along the wall, the bottle's place on it and the jars beside it.
  contactShadow(cv, kBench.centerX(), kFloorLine + 5, kBench.w * .55, 3);
  contactShadow(cv, kJars.centerX(), kJars.bottom(), kJars.w * .62, 3.5);
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, roundRect({kBench.x, kBench.y, kBench.w, kFloorLine + 6 - kBench.y}, 3), darken(t.wall, .08),
          {.bevel = 1.5});
    shade(cv, roundRect({kBench.x - 3, kBench.y - 3, kBench.w + 6, 6}, 3), lighten(t.wall, .14), {.bevel = 1.2});
  });
  {
    // Its front darkening down to the foot, set into the earth.
    const Rect front{kBench.x, kBench.y + 3, kBench.w, kFloorLine + 6 - kBench.y - 3};
    cv.fill(roundRect(front, 3), Paint::vertical(front, {{0, kPlum.alpha(0)}, {.5, kPlum.alpha(.14)}, {1, kPlum.alpha(.42)}}));
    softShape(cv, roundRect({front.x - 2, front.bottom() - 1.5, front.w + 4, 3}, 1.5), kPlum.alpha(.55), 1.5);
  }
  storageJars(cv, kJars, hashName("room13 jars"), true);
  lampNiche(cv, {282, 140, 36, 46});
  findsShelf(cv, 330, 420, 172);
  banco(cv, {266, 212, 168, 28});
  trayStack(cv, {372, 190, 52, 22}, hashName("room13 trays"));
  loosePatch(cv, kPatch);
  trenchPegs(cv, kPatch);
  findsSack(cv, {120, 247, 24, 22});
  kilim(cv, 240, 352, .35, .8, Weave::Lozenges);
  pouffe(cv, {364, 264, 50, 34});
}

void wall1(Canvas& cv) {
  sideDressing(cv, 1);
  cracks(cv, {{280, 76}, {140, 150}, {64, 80}, {430, 160}});
  pinnedSketch(cv, {66, 96, 70, 52});
  rolledMat(cv, {96, 74, 84, 10});
  // The circle's carved roundel in the adobe.
  const Point c = Rect(kCircleOnWall).center();
  studCircle(cv, c, 33);
  campBed(cv, {150, 196, 170, 44});
  hangingLantern(cv, {362, 86});
  hungGourd(cv, {302, 74});
  // A peg rail: the wide-brimmed hat hung on one peg, a coil of line on the other.
  castShadow(cv, 1.5, 3, 3, .45, [&] {
    wood(cv, roundRect({384, 110, 52, 6}, 1.5), {384, 110, 52, 6}, kPalm, Grain::Across, .8);
  });
  woodenPeg(cv, {396, 116});
  woodenPeg(cv, {424, 116});
  strawHat(cv, {396, 116});
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double d = 0; d < 3; ++d) tube(cv, ellipse(424, 130 + d, 7 - d * .6, 12 - d), Color::hex(0xd8c898), 1.3);
  });
  // A canvas rucksack leaned against the dado: its flap buckled down by two leather straps, a pocket on its front,
  // its side turned from the lantern in shade.
  contactShadow(cv, 380, 240, 24, 3);
  floorShadow(cv, 380, 240, 40, 16, 362);
  castShadow(cv, 3, 2, 4, .45, [&] {
    const Color canvas = Color::hex(0x7a7a52);
    const Shape body = svgPath("M360 240 Q354 214 362 202 Q378 196 396 202 Q402 216 398 240Z");
    fabric(cv, body, canvas, 1.8);
    cv.clip(body, [&] {
      cv.fill(svgPath("M388 200 Q402 216 398 240 L386 240 Q392 220 386 200Z"), kPlum.alpha(.28));
      cv.fill(roundRect({356, 200, 14, 40}), Color::hex(0xf0e0b8).alpha(.12));
    });
    fabric(cv, roundRect({366, 220, 24, 16}, 3), darken(canvas, .06), 1.2);
    cv.stroke(segment(367, 223, 389, 223), darken(canvas, .35).alpha(.7), .6);
    fabric(cv, svgPath("M361 204 Q378 194 397 204 L396 216 Q378 222 362 216Z"), darken(canvas, .1), 1.4);
    for (double x : {370.0, 388.0}) {
      fabric(cv, roundRect({x - 2, 208, 4, 22}, 1), Color::hex(0x6a4a30), .6);
      metal(cv, roundRect({x - 2.6, 222, 5.2, 4}, .6), kBrass, .4);
    }
    tube(cv, svgPath("M364 204 Q366 190 378 190 Q390 190 392 204"), Color::hex(0x6a4a30), 1.6);
  });
  // A strip of kilim hung on a palm rod over the bed's head, its fringe falling free.
  {
    const Rect hang{270, 146, 64, 40};
    woodenPeg(cv, {hang.x + 4, hang.y - 2});
    woodenPeg(cv, {hang.right() - 4, hang.y - 2});
    castShadow(cv, 2, 3, 4, .45, [&] {
      wood(cv, roundRect({hang.x - 4, hang.y - 3, hang.w + 8, 4}, 2), hang, kPalm, Grain::Across, .6);
      fabric(cv, roundRect({hang.x, hang.y, hang.w, hang.h}, 1), Color::hex(0x8a4a3a), 1.2);
      cv.clip(roundRect(hang, 1), [&] {
        for (double y : {hang.y + 6, hang.bottom() - 8}) cv.fill(roundRect({hang.x, y, hang.w, 3}), Color::hex(0xd8a848));
        for (double x = hang.x + 6; x < hang.right() - 6; x += 13)
          cv.fill(polygon({{x, hang.centerY()}, {x + 6, hang.centerY() - 7}, {x + 12, hang.centerY()}, {x + 6, hang.centerY() + 7}}),
                  Color::hex(0x34487a));
        for (double y = hang.y; y < hang.bottom(); y += 2) cv.stroke(segment(hang.x, y, hang.right(), y), kPlum.alpha(.12), .5);
        cv.fill(roundRect({hang.right() - 12, hang.y, 12, hang.h}), kPlum.alpha(.2));
      });
      for (double x = hang.x + 2; x < hang.right(); x += 3.5)
        cv.stroke(segment(x, hang.bottom(), x + .6, hang.bottom() + 4), Color::hex(0xd8c8a4), .7);
    });
  }
  kilim(cv, 140, 340, .3, .78, Weave::Zigzag);
  campChair(cv, {80, 226, 50, 64});
  digBasket(cv, {372, 262, 46, 26}, Color::hex(0x3a3a40));
}

// A chip where the blue paint has flaked off the palm wood, about c, `rx` x `ry`: a ragged outline of many small
// bites, the bare weathered wood under it grey-brown with a hair of grain, a dark lip along its upper left where the
// paint's broken edge stands proud and casts on the wood, and that edge caught pale along its lower right.
void paintChip(Canvas& cv, Point c, double rx, double ry, Rng& rng) {
  std::string d;
  const int n = 14;
  double k = rng.uniform(.7, 1);
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * M_PI / n + rng.uniform(-.15, .15);
    k = std::clamp(k + rng.uniform(-.28, .28), .45, 1.15);
    d += (i ? " L" : "M") + pt(c.x + rx * k * std::cos(a), c.y + ry * k * std::sin(a));
  }
  const Shape chip = svgPath(d + "Z");
  const Color wood = mix(Color::hex(0x5c5a5c), Color::hex(0x767068), rng.uniform());
  cv.fill(chip, wood);
  cv.clip(chip, [&] {
    cv.at(.45, .55, 0, 1, [&] { cv.stroke(chip, Color::hex(0x1a1a2a).alpha(.7), std::max(.5, rx * .28)); });
    for (double dx : {-rx * .3, rx * .25})
      cv.stroke(segment(c.x + dx, c.y - ry, c.x + dx + rng.uniform(-.4, .4), c.y + ry), darken(wood, .3).alpha(.55), .3);
  });
  cv.at(.35, .4, 0, 1, [&] { cv.stroke(chip, Color::hex(0xb8d0e8).alpha(.4), .3); });
}

// Where paint has gone from a door: chips bunched round each spot in `spots` (a centre, how far they spread, how
// many), the larger in the middle of a bunch and the smaller flaking round it, so that the wear gathers at edges,
// at the foot and where hands touch, clipped by the caller to the wood.
struct WearSpot {
  Point at;
  double spreadX, spreadY;
  int chips;
};
void paintWear(Canvas& cv, const std::vector<WearSpot>& spots, double scale, Rng& rng) {
  for (const WearSpot& w : spots)
    for (int i = 0; i < w.chips; ++i) {
      const double f = std::sqrt(rng.uniform()), a = rng.uniform(0, 2 * M_PI);
      const Point p{w.at.x + w.spreadX * f * std::cos(a), w.at.y + w.spreadY * f * std::sin(a)};
      const double size = scale * (1.6 - f) * rng.uniform(.6, 1.3);
      paintChip(cv, p, size * rng.uniform(.9, 1.8), size * rng.uniform(.9, 2.2), rng);
    }
}

void wall2(Canvas& cv) {
  sideDressing(cv, 2);
  cracks(cv, {{172, 76}, {440, 150}, {262, 124}, {300, 150}});
  // The doorway: a deep adobe reveal round the leaf, its inner faces in shade, the soffit deepest, the right jamb,
  // turned from the lamp, darker than the left; a palm-log lintel over it and a worn stone sill at its foot.
  const Rect reveal{kDoorLeaf.x - 8, kDoorLeaf.y - 8, kDoorLeaf.w + 16, kFloorLine - kDoorLeaf.y + 8};
  shade(cv, roundRect(reveal, 4), lighten(t.wall, .06), {.bevel = 1.6});
  cv.fill(polygon({{reveal.x + 2, reveal.y + 2}, {kDoorLeaf.x, kDoorLeaf.y}, {kDoorLeaf.x, kFloorLine}, {reveal.x + 2, kFloorLine}}),
          kPlum.alpha(.26));
  cv.fill(polygon({{reveal.right() - 2, reveal.y + 2}, {kDoorLeaf.right(), kDoorLeaf.y}, {kDoorLeaf.right(), kFloorLine},
                   {reveal.right() - 2, kFloorLine}}),
          kPlum.alpha(.42));
  cv.fill(polygon({{reveal.x + 2, reveal.y + 2}, {reveal.right() - 2, reveal.y + 2}, {kDoorLeaf.right(), kDoorLeaf.y},
                   {kDoorLeaf.x, kDoorLeaf.y}}),
          kPlum.alpha(.4));
  plankDoor(cv, kDoorLeaf, kDoorLock, .45);
  castShadow(cv, 1.5, 3, 3.5, .5, [&] {
    const Rect lintel{reveal.x - 7, reveal.y - 4, reveal.w + 14, 8};
    wood(cv, roundRect(lintel, 3), lintel, kPalm, Grain::Along, 1);
    cv.fill(ellipse(lintel.x + 2.5, lintel.centerY(), 2.2, 3.6), darken(kPalm, .25));
    cv.stroke(ellipse(lintel.x + 2.5, lintel.centerY(), 1.2, 2), darken(kPalm, .45).alpha(.6), .4);
  });
  castShadow(cv, 1, 1.5, 2, .4, [&] {
    const Shape sill = polygon({{reveal.x - 2, kFloorLine - 2}, {reveal.right() + 2, kFloorLine - 2},
                                {reveal.right() + 5, kFloorLine + 5}, {reveal.x - 5, kFloorLine + 5}});
    shade(cv, sill, Color::hex(0xc0a078), {.bevel = .8});
    cv.clip(sill, [&] {
      cv.fill(roundRect({reveal.x - 5, kFloorLine - 2, reveal.w + 10, 2}), lighten(Color::hex(0xc0a078), .22).alpha(.7));
      softShape(cv, ellipse(kDoorLeaf.centerX(), kFloorLine + 1, kDoorLeaf.w * .3, 2), Color::hex(0xe8d0a8, .35), 2);
    });
  });
  wallCupboard(cv, kCupboard, true);
  potDrawing(cv, {196, 70, 48, 56});
  herbBunch(cv, 272, 100);
  lampTable(cv, kLampTable);
  contactShadow(cv, 175, kFloorLine + 6, 15, 2.2);
  broom(cv, 164, kFloorLine + 6);
  // A canvas water bag on a peg and a palm basket of sherds waiting to be washed.
  woodenPeg(cv, {412, 104});
  castShadow(cv, 2, 3, 3, .45, [&] {
    tube(cv, svgPath("M404 120 Q412 98 420 120"), Color::hex(0x6a5a40), 1);
    const Shape bag = svgPath("M398 122 Q396 150 410 156 Q424 150 422 122 Q410 116 398 122Z");
    fabric(cv, bag, Color::hex(0xb8a47a), 1.5);
    // Full of water, it bellies out: lit on its left, dark and damp where it sweats at the bottom.
    rounded(cv, bag, {397, 119, 26, 37});
    cv.clip(bag, [&] { softShape(cv, ellipse(412, 154, 10, 5), Color::hex(0x6a5a40, .45), 3); });
    metal(cv, roundRect({407, 154, 6, 5}, 1), kIronWork, .5);
  });
  sortingTable(cv, {284, 200, 148, 40});
  kilim(cv, 160, 310, .45, .82, Weave::Stripes);
  lowStool(cv, {382, 258, 40, 26});
  digBasket(cv, {84, 256, 50, 28}, Color::hex(0x8a3a32));
}

// A date palm far off in the window's view, its foot on the dune at `base`, `h` tall: a ringed trunk curving up and
// leaning by `lean` at its crown, a full crown of fronds (the back ones in the darker green, the front ones lit on
// top over their shaded undersides) and a knot of dates, veiled by `mist` of the noon haze.
void distantPalm(Canvas& cv, Point base, double h, double lean, double mist, uint32_t seed) {
  const double k = h / 24;
  const Point crown{base.x + lean * k, base.y - h};
  const Point bend{base.x - lean * .9 * k, base.y - h * .5};
  const auto onTrunk = [&](double f) {
    const double u = 1 - f;
    return Point{u * u * base.x + 2 * u * f * bend.x + f * f * crown.x, u * u * base.y + 2 * u * f * bend.y + f * f * crown.y};
  };
  // The trunk, tapering to the crown: lit on its left, in shade on its right.
  std::string left, right;
  for (int i = 0; i <= 12; ++i) {
    const double f = i / 12.0, half = (1.35 - .55 * f) * k;
    const Point p = onTrunk(f);
    left += (i ? " L" : "M") + pt(p.x - half, p.y);
    right = " L" + pt(p.x + half, p.y) + right;
  }
  const Shape trunk = svgPath(left + right + "Z");
  // The noon haze between: every colour of a palm further off drawn nearer the haze's.
  const Color air = Color::hex(0xe0d8cc);
  const auto far = [&](Color c) { return mix(c, air, mist); };
  const Color bark = far(Color::hex(0x8a7458));
  cv.fill(trunk, Paint::linear({base.x - 1.5 * k, 0}, {base.x + 1.5 * k, 0},
                               {{0, lighten(bark, .22)}, {.45, bark}, {1, darken(bark, .4)}}));
  // Its rings: the old frond bases, each a dark notch with a lit lip above it.
  cv.clip(trunk, [&] {
    for (double f = .06; f < .97; f += .075) {
      const Point p = onTrunk(f);
      const double half = (1.5 - .55 * f) * k;
      cv.stroke(svgPath("M" + pt(p.x - half, p.y - .3 * k) + " Q" + pt(p.x, p.y + .5 * k) + " " + pt(p.x + half, p.y - .3 * k)),
                darken(bark, .45).alpha(.8), .45 * k);
      cv.stroke(svgPath("M" + pt(p.x - half, p.y - .9 * k) + " Q" + pt(p.x, p.y - .1 * k) + " " + pt(p.x + half, p.y - .9 * k)),
                lighten(bark, .3).alpha(.5), .3 * k);
    }
  });
  Rng rng(hashName("room13 palm") + seed);
  const Color back = far(Color::hex(0x3a6648)), front = far(Color::hex(0x6a9a4e)), under = far(Color::hex(0x2e5238));
  // A frond at angle a (0 right, negative up) reaching `len`: its rib arches up and droops at the tip, its leaflets
  // hang from the rib, the lit green above and the shade below.
  const auto frond = [&](double a, double len, bool behind) {
    const Point tip{crown.x + len * std::cos(a), crown.y + len * std::sin(a) + len * .45};
    const Point mid{crown.x + len * .55 * std::cos(a), crown.y + len * .55 * std::sin(a) - len * .12};
    const auto on = [&](double f) {
      const double u = 1 - f;
      return Point{u * u * crown.x + 2 * u * f * mid.x + f * f * tip.x, u * u * crown.y + 2 * u * f * mid.y + f * f * tip.y};
    };
    const double side = std::cos(a) < 0 ? -1 : 1;
    for (int i = 2; i <= 14; ++i) {
      const double f = i / 14.0, l = len * .34 * std::sin(f * M_PI) + len * .05;
      const Point p = on(f);
      // Leaflets on both sides of the rib, the lower ones hanging steeper.
      const Point lo{p.x + side * l * .35, p.y + l * .9};
      const Point hi{p.x - side * l * .15, p.y + l * .55};
      cv.stroke(segment(p.x, p.y, lo.x, lo.y), (behind ? darken(back, .15) : under).alpha(.95), .55 * k + .25);
      cv.stroke(segment(p.x, p.y, hi.x, hi.y), (behind ? back : front).alpha(.95), .5 * k + .25);
    }
    std::string rib = "M" + pt(crown.x, crown.y) + " Q" + pt(mid.x, mid.y) + " " + pt(tip.x, tip.y);
    cv.stroke(svgPath(rib), behind ? back : lighten(front, .18), .45 * k + .2);
  };
  for (double a : {-2.55, -1.75, -1.15, -.55}) frond(a + rng.uniform(-.12, .12), h * .5 * rng.uniform(.85, 1.05), true);
  // The dates in a knot under the crown.
  shade(cv, ellipse(crown.x + .6 * k, crown.y + 1.6 * k, 1.6 * k, 1.2 * k), far(Color::hex(0xb0683a)), {.bevel = .3, .outline = false});
  for (double a : {-3.05, -2.2, -1.5, -.85, -.05, .5, 2.7})
    frond(a + rng.uniform(-.1, .1), h * .56 * rng.uniform(.85, 1.05), false);
  cv.fill(ellipse(crown.x, crown.y, 1.1 * k, .8 * k), darken(bark, .3));
  // A small shadow at its foot on the sunlit sand.
  softShape(cv, ellipse(base.x + 2 * k, base.y + .3 * k, 3.2 * k, .7 * k), Color::hex(0xa8784e).alpha(.6), .6 * k);
}

// The window's casement of palm wood inside the reveal: a frame round the opening, a mullion and a transom, each bar
// squared and thick, its room side in shade against the glare, its edges caught by the sun, its shadow thrown in
// onto the sill.
void windowCasement(Canvas& cv, Rect w) {
  const Color frame = darken(kPalm, .22);
  const double bar = 4.5, transom = w.y + w.h * .45;
  const Rect mullion{w.centerX() - bar / 2, w.y, bar, w.h}, rail{w.x, transom - bar / 2, w.w, bar};
  // The bars' shade laid in on the sill and the reveal's floor, down and to the right of each.
  cv.clip(roundRect(w.inset(-10), 6), [&] {
    softShape(cv, roundRect({mullion.x + 3, w.bottom(), bar + 1, 9}), kPlum.alpha(.3), 2);
  });
  const Shape ring = roundRect(w, 3) + roundRect(w.inset(bar), 1.5);
  castShadow(cv, 1.5, 2, 2.5, .5, [&] {
    wood(cv, ring, w, frame, Grain::Along, 1);
    for (const Rect& b : {mullion, rail}) wood(cv, roundRect(b, .8), b, frame, b.w < b.h ? Grain::Along : Grain::Across, 1);
  });
  // Each bar shows its thickness: the side turned from the viewer dark, the sunlit arris pale along its other edge.
  cv.fill(roundRect({mullion.right() - 1.4, w.y + bar, 1.4, w.h - 2 * bar}), kPlum.alpha(.45));
  cv.fill(roundRect({mullion.x, w.y + bar, .9, w.h - 2 * bar}), Color::hex(0xfff0d0).alpha(.7));
  cv.fill(roundRect({w.x + bar, rail.bottom() - 1.2, w.w - 2 * bar, 1.2}), kPlum.alpha(.45));
  cv.fill(roundRect({w.x + bar, rail.y, w.w - 2 * bar, .8}), Color::hex(0xfff0d0).alpha(.65));
  cv.fill(roundRect({w.x + bar - 1, w.y + bar, 1, w.h - 2 * bar}), Color::hex(0xfff0d0).alpha(.5));
  // The joints pegged through, and a wooden turnbuckle on the mullion.
  for (double y : {rail.centerY(), w.y + 2.2, w.bottom() - 2.2}) cv.fill(ellipse(w.centerX(), y, .9), darken(frame, .45));
  shade(cv, roundRect({w.centerX() - 1.6, transom + 5, 3.2, 7}, 1.2), lighten(frame, .1), {.bevel = .6});
  // The glass's faint sheen over the view in each light.
  for (double x : {w.x + bar + 3, mullion.right() + 3})
    cv.fill(polygon({{x, transom + 18}, {x + 12, transom + 4}, {x + 16, transom + 4}, {x + 4, transom + 18}}),
            Color::hex(0xffffff).alpha(.16));
}

void wall3(Canvas& cv) {
  sideDressing(cv, 3);
  cracks(cv, {{306, 84}, {176, 180}, {120, 76}, {110, 150}});
  // The window: a deep splayed reveal, blue shutters folded back, the desert at noon beyond.
  const Rect w = kWindow;
  shade(cv, roundRect(w.inset(-10), 6), lighten(t.wall, .1), {.bevel = 1.8});
  // The reveal's splayed sides: the sun on the left jamb and the sill, the right jamb and the soffit in shade.
  cv.clip(roundRect(w.inset(-10), 6), [&] {
    const Rect o = w.inset(-10);
    cv.fill(polygon({{o.x, o.y}, {w.x, w.y}, {w.x, w.bottom()}, {o.x, o.bottom()}}), Color::hex(0xfff0d8).alpha(.35));
    cv.fill(polygon({{o.right(), o.y}, {w.right(), w.y}, {w.right(), w.bottom()}, {o.right(), o.bottom()}}),
            kPlum.alpha(.2));
    cv.fill(polygon({{o.x, o.y}, {o.right(), o.y}, {w.right(), w.y}, {w.x, w.y}}), kPlum.alpha(.3));
    cv.fill(polygon({{o.x, o.bottom()}, {w.x, w.bottom()}, {w.right(), w.bottom()}, {o.right(), o.bottom()}}),
            Color::hex(0xfff4e0).alpha(.4));
  });
  cv.clip(roundRect(w, 3), [&] {
    cv.fill(roundRect(w), Paint::vertical(w, {{0, Color::hex(0x5a8ac4)}, {.25, Color::hex(0x86acd4)}, {.5, Color::hex(0xc4d6e4)},
                                               {.62, Color::hex(0xf2e6cc)}, {1, Color::hex(0xf0dcb0)}}));
    // Far off, two ranges of dunes lost in the noon haze, paler and bluer the further they lie.
    const auto ridge = [&](double base, double amp, double phase, Color c) {
      std::string d = "M" + pt(w.x, w.bottom());
      for (double f = 0; f <= 1.001; f += .125)
        d += " L" + pt(w.x + w.w * f, w.y + w.h * (base - amp * (.5 + .5 * std::sin(f * 7 + phase))));
      cv.fill(svgPath(d + " L" + pt(w.right(), w.bottom()) + "Z"), c);
    };
    ridge(.53, .1, 1.2, Color::hex(0xbcaec4));
    ridge(.6, .08, 3.4, Color::hex(0xd4ac8c));
    softShape(cv, roundRect({w.x, w.y + w.h * .42, w.w, 8}), Color::hex(0xf4ecdc).alpha(.25), 6);
    cv.fill(svgPath("M" + pt(w.x, w.y + w.h * .7) + " Q" + pt(w.x + w.w * .3, w.y + w.h * .5) + " " +
                    pt(w.x + w.w * .6, w.y + w.h * .68) + " T" + pt(w.right(), w.y + w.h * .6) + " L" +
                    pt(w.right(), w.bottom()) + " L" + pt(w.x, w.bottom()) + "Z"),
            Paint::vertical({w.x, w.y + w.h * .55, w.w, w.h * .45}, {{0, Color::hex(0xeec47e)}, {1, Color::hex(0xcc8a4c)}}));
    cv.fill(svgPath("M" + pt(w.x, w.y + w.h * .84) + " Q" + pt(w.x + w.w * .5, w.y + w.h * .7) + " " +
                    pt(w.right(), w.y + w.h * .86) + " L" + pt(w.right(), w.bottom()) + " L" + pt(w.x, w.bottom()) + "Z"),
            Paint::vertical({w.x, w.y + w.h * .75, w.w, w.h * .25}, {{0, Color::hex(0xd08c50)}, {1, Color::hex(0xa86438)}}));
    // The wind's ripples on the dunes, each a sunlit crest with its blue shade on the lee side.
    Rng rng(hashName("room13 dunes"));
    for (int i = 0; i < 16; ++i) {
      const double y = w.y + w.h * rng.uniform(.7, .98), x = w.x + rng.uniform(-10, w.w), len = rng.uniform(18, 40);
      const std::string d = "M" + pt(x, y) + " q" + pt(len / 2, -2.5) + " " + pt(len, 0);
      cv.stroke(svgPath(d), Color::hex(0xa87850).alpha(.45), .8);
      cv.at(0, -.9, 0, 1, [&] { cv.stroke(svgPath(d), Color::hex(0xfff0d0).alpha(.25), .6); });
    }
    // The far dune's shaded flank, and a haze along the horizon.
    cv.fill(svgPath("M" + pt(w.x + w.w * .6, w.y + w.h * .68) + " Q" + pt(w.x + w.w * .8, w.y + w.h * .66) + " " +
                    pt(w.right(), w.y + w.h * .6) + " L" + pt(w.right(), w.y + w.h * .8) + " Q" +
                    pt(w.x + w.w * .8, w.y + w.h * .78) + " " + pt(w.x + w.w * .6, w.y + w.h * .68) + "Z"),
            Color::hex(0xb8865a).alpha(.5));
    softShape(cv, roundRect({w.x, w.y + w.h * .52, w.w, 5}), Color::hex(0xfff4e0).alpha(.3), 4);
    // A grove on the near dune, below the window's transom: two palms and a young one far off, paler and bluer in
    // the haze the further they stand.
    distantPalm(cv, {w.x + w.w * .88, w.y + w.h * .69}, 14, 1.5, .5, 3);
    distantPalm(cv, {w.x + w.w * .2, w.y + w.h * .72}, 12, -1.2, .42, 2);
    distantPalm(cv, {w.x + w.w * .68, w.y + w.h * .82}, 21, -3, .14, 1);
    innerShadow(cv, roundRect(w, 3), 3, 4, .4);
  });
  windowCasement(cv, w);
  for (double s : {-1.0, 1.0}) {
    const double x0 = s < 0 ? w.x - 12 : w.right() + 12;
    const Shape leaf = polygon({{x0, w.y - 4}, {x0 + s * 30, w.y + 2}, {x0 + s * 30, w.bottom() - 2}, {x0, w.bottom() + 4}});
    castShadow(cv, 3, 3, 4, .5, [&] {
      wood(cv, leaf, {std::min(x0, x0 + s * 30), w.y, 30, w.h}, Color::hex(0x3e6a9a), Grain::Along, 1.2);
    });
    cv.clip(leaf, [&] {
      const double lx = std::min(x0, x0 + s * 30);
      // A frame round two panels of louvres, each slat lit along its top and shaded under it.
      for (double y0 : {w.y + 6, w.y + w.h / 2 + 3}) {
        const Rect panel{lx + 5, y0, 20, w.h / 2 - 9};
        shade(cv, roundRect(panel, 1), darken(Color::hex(0x3e6a9a), .2), {.bevel = -.8});
        for (double y = panel.y + 2; y < panel.bottom() - 1; y += 4.5) {
          cv.fill(roundRect({panel.x, y, panel.w, 3}, .6), Color::hex(0x4a78a8));
          cv.fill(roundRect({panel.x, y, panel.w, .8}), Color::hex(0xc8dcf0).alpha(.5));
          cv.fill(roundRect({panel.x, y + 3, panel.w, 1.4}), kPlum.alpha(.45));
        }
      }
      // Paint flaked off to the grey palm wood along the edges.
      Rng rng(hashName("room13 shutter") + static_cast<uint32_t>(s + 2));
      for (int i = 0; i < 10; ++i) {
        const double fx = lx + (rng.uniform() < .5 ? rng.uniform(0, 4) : rng.uniform(26, 30)), fy = rng.uniform(w.y, w.bottom());
        paintChip(cv, {fx, fy}, rng.uniform(1, 2.2), rng.uniform(1.8, 4.5), rng);
      }
      // The joint down the leaf between its stiles and the louvres' frame, and the grain through the paint.
      for (double gx = lx + 1.5; gx < lx + 30; gx += 3.2)
        cv.stroke(segment(gx, w.y - 8, gx + .4, w.bottom() + 8), Color::hex(0x1e2e4a).alpha(.1), .35);
      // Turned from the window's light, the outer leaf's far half in shade.
      cv.fill(roundRect({lx, w.y - 10, 30, w.h + 20}), Paint::linear({x0, 0}, {x0 + s * 30, 0}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
    });
    for (double y : {w.y + 12, w.bottom() - 12}) metal(cv, roundRect({x0 - 3, y, 6, 3}, 1), kIronWork, .4);
  }
  shade(cv, roundRect({w.x - 14, w.bottom() + 8, w.w + 28, 6}, 2), lighten(t.wall, .12), {.bevel = 1});
  // The finds chest under it, the paper's half on its lid: palm planks the colour of the house's beams, bound in iron
  // straps at each end, its lid's top lit by the window, its right end in shade, its shadow thrown down onto the
  // earth. Nothing hangs on its front: rope loops there read as padlocks on a chest that opens nowhere.
  {
    const Rect c = kCrate;
    const Color board = darken(kPalm, .3);
    contactShadow(cv, c.centerX(), c.bottom(), c.w * .54, 4);
    floorShadow(cv, c.centerX() + 4, c.bottom(), c.w * .9, 26, 240, .38);
    const Rect front{c.x, c.y + 7, c.w - 10, c.h - 7};
    castShadow(cv, 3, 4, 5, .55, [&] {
      wood(cv, roundRect(front, 1), front, board, Grain::Across, 1.2);
      // The right end, turned from the light.
      const Shape end = polygon({{front.right(), front.y}, {c.right(), c.y + 2}, {c.right(), c.bottom() - 5}, {front.right(), front.bottom()}});
      wood(cv, end, {front.right(), c.y, 10, c.h}, darken(board, .35), Grain::Across, .6);
      // The lid's top in the sun, its boards running back, bevelled along its front edge.
      const Shape lid = polygon({{c.x + 4, c.y}, {c.right(), c.y}, {front.right(), front.y}, {c.x, front.y}});
      wood(cv, lid, {c.x, c.y, c.w, 7}, lighten(board, .12), Grain::Across, .6);
      cv.clip(lid, [&] {
        for (double f : {.34, .67}) cv.stroke(segment(c.x + 2, c.y + 7 * f, c.right() - 4, c.y + 7 * f), kPlum.alpha(.35), .5);
      });
      cv.fill(roundRect({c.x, front.y - .6, front.w, 1.4}), lighten(board, .4).alpha(.8));
      cv.fill(roundRect({c.x, front.y + .8, front.w, 2}), kPlum.alpha(.35));
      cv.clip(roundRect(front, 1), [&] {
        // Three planks, their joins dark, each lit along its top edge, worn pale where hands have lifted it.
        for (double y : {front.y + 10, front.y + 20}) {
          cv.fill(roundRect({front.x, y - .6, front.w, 1.4}), kPlum.alpha(.6));
          cv.fill(roundRect({front.x, y + .8, front.w, .8}), lighten(board, .3).alpha(.5));
        }
        softShape(cv, roundRect({front.x, front.bottom() - 6, front.w, 6}), darken(t.floor, .3).alpha(.45), 3);
      });
      // Iron straps round each end, over the lid and down the front, riveted through the planks.
      for (double x : {front.x + 8, front.right() - 14}) {
        metal(cv, roundRect({x, c.y + .5, 6, 6.5}, .8), kIronWork, .4);
        metal(cv, roundRect({x, front.y, 6, front.h}, .8), kIronWork, .6);
        for (double y = front.y + 4; y < front.bottom() - 1; y += 9.5)
          shade(cv, ellipse(x + 3, y, 1), lighten(kIronWork, .25), {.bevel = .3, .gloss = .4});
      }
    });
  }
  // A potted agave in the corner and a rolled rug.
  contactShadow(cv, 353, 240, 20, 2.5);
  contactShadow(cv, 114, 240, 32, 2.5);
  castShadow(cv, 2, 3, 3, .45, [&] {
    // The pot: its belly round, lit on the left, and its rolled lip showing the earth inside.
    const Shape pot = svgPath("M336 240 L340 214 L366 214 L370 240Z");
    shade(cv, pot, Color::hex(0xc47a4e), {.bevel = 1});
    rounded(cv, pot, {336, 214, 34, 26}, .8);
    shade(cv, roundRect({337.5, 210.5, 31, 5}, 2.5), lighten(Color::hex(0xc47a4e), .08), {.bevel = .6});
    shade(cv, ellipse(353, 212, 13.5, 1.6), Color::hex(0x4a3226), {.bevel = -.3, .outline = false});
    for (double a : {-2.7, -2.2, -1.8, -1.35, -.9, -.45})
      shade(cv, svgPath("M353 214 Q" + pt(353 + 24 * std::cos(a), 214 + 24 * std::sin(a)) + " " +
                        pt(353 + 34 * std::cos(a), 214 + 34 * std::sin(a)) + " Q" +
                        pt(353 + 20 * std::cos(a) + 3, 214 + 20 * std::sin(a) + 3) + " 356 214Z"),
            Color::hex(0x6a9a7a), {.bevel = .6});
    // The rolled rug: a round bolt, lit along its top and dark underneath, its end showing the roll's turns.
    const Shape roll = roundRect({84, 222, 60, 18}, 9);
    fabric(cv, roll, Color::hex(0x8a5a48), 1.5);
    cv.clip(roll, [&] {
      cv.fill(roundRect({84, 222, 60, 18}), Paint::vertical({0, 222, 1, 18}, {{0, Color::hex(0xfff0d0, .22)}, {.35, Color::hex(0xfff0d0, 0)},
                                                                             {.7, kPlum.alpha(.15)}, {1, kPlum.alpha(.5)}}));
    });
    shade(cv, ellipse(89, 231, 5.5, 8.6), darken(Color::hex(0x8a5a48), .1), {.bevel = .5});
    for (double k : {.35, .7}) cv.stroke(ellipse(89, 231, 5.5 * k, 8.6 * k), darken(Color::hex(0x8a5a48), .35).alpha(.6), .6);
  });
  toolsOnPegs(cv, 84, 96);
  herbBunch(cv, 52, 98);
  // A shaving glass in a carved palm frame hung on a nail, the window's noon caught in it.
  {
    const Rect m{402, 77, 26, 29};
    cv.stroke(svgPath("M" + pt(m.x + 4, m.y) + " L" + pt(m.centerX(), m.y - 5) + " L" + pt(m.right() - 4, m.y)),
              Color::hex(0x6a5238), .8);
    shade(cv, ellipse(m.centerX(), m.y - 5, 1.6), kIronWork, {.bevel = .4});
    castShadow(cv, 2, 3, 3.5, .45, [&] { wood(cv, roundRect(m, 3), m, darken(kPalm, .1), Grain::Along, 1); });
    for (double f : {.2, .5, .8}) cv.fill(ellipse(m.x + m.w * f, m.y + 2, 1.2, .9), darken(kPalm, .4));
    const Rect g = m.inset(4);
    glass(cv, roundRect(g, 1.5), Color::hex(0xd8e0e0), [&] {
      cv.fill(roundRect(g), Paint::vertical(g, {{0, Color::hex(0xb8cce0)}, {.6, Color::hex(0xe8dcc8)}, {1, Color::hex(0xc8a880)}}));
      cv.fill(polygon({{g.x, g.y + 10}, {g.x + 10, g.y}, {g.x + 15, g.y}, {g.x, g.y + 15}}), Color::hex(0xffffff).alpha(.45));
    });
  }
  // The window's lintel: a palm log laid over the reveal, its end grain at each side.
  castShadow(cv, 1.5, 2.5, 3, .45, [&] {
    wood(cv, roundRect({w.x - 22, 67, w.w + 44, 7}, 2), {w.x - 22, 67, w.w + 44, 7}, kPalm, Grain::Across, .9);
  });
  // A plank shelf of field notebooks and a clay pot of trailing caper.
  castShadow(cv, 1.5, 3, 3, .45, [&] {
    wood(cv, roundRect({350, 126, 82, 5}, 1), {350, 126, 82, 5}, kPalm, Grain::Across, .8);
    for (double x : {358.0, 424.0}) shade(cv, polygon({{x - 3, 131}, {x + 3, 131}, {x, 138}}), darken(kPalm, .1), {.bevel = .4});
  });
  // Field notebooks lying flat, their cloth covers worn at the corners, and a rolled plan on them.
  castShadow(cv, 1.2, 2, 2, .45, [&] {
    fabric(cv, roundRect({356, 119, 38, 7}, 1), Color::hex(0x5a6a4a), .6);
    paper(cv, roundRect({358, 120.5, 34, 2}), Color::hex(0xeee2c4));
    fabric(cv, roundRect({359, 113, 32, 6.5}, 1), Color::hex(0x8a3a32), .6);
    paper(cv, roundRect({361, 114.5, 28, 2}), Color::hex(0xeee2c4));
    paper(cv, roundRect({362, 107, 34, 6}, 3), Color::hex(0xe8dcc0));
    cv.stroke(ellipse(395, 110, 1.6, 3), Color::hex(0xb8a888), .6);
    cv.stroke(segment(374, 107, 374, 113), Color::hex(0x8a6a48), .8);
  });
  castShadow(cv, 1.5, 2, 2.5, .45, [&] {
    shade(cv, svgPath("M404 126 L400 110 L426 110 L422 126Z"), Color::hex(0xc47a4e), {.bevel = .8});
    Rng rng(hashName("room13 caper"));
    for (int i = 0; i < 5; ++i) {
      const double x = 404 + i * 4.5, len = rng.uniform(10, 30);
      tube(cv, svgPath("M" + pt(x, 111) + " q" + pt(rng.uniform(-6, 6), len * .5) + " " + pt(rng.uniform(-4, 4), len)),
           Color::hex(0x5a7a4a), .8);
      for (double y = 114; y < 111 + len; y += 5)
        shade(cv, ellipse(x + rng.uniform(-3, 3), y, 2.6, 1.8), Color::hex(0x6a9a6a), {.bevel = .3});
    }
  });
  kilim(cv, 130, 340, .35, .8, Weave::Medallion);
  waterJar(cv, {46, 226, 30, 48});
  castShadow(cv, 0, 1, 1.5, .35, [&] { kShellFloor.paint(cv, 300, 356, .5, .76, [&] { palmMat(cv, 56, .26 * 190); }); });
  teaTray(cv, {350, 270, 56, 28});
}

}  // namespace

// ---- the props the close-ups see again ----

void studCircle(Canvas& cv, Point c, double r) {
  const double k = r / 100;
  castShadow(cv, 2 * k, 3 * k, 4 * k, .45, [&] {
    shade(cv, ellipse(c.x, c.y, r), Color::hex(0xcdb898), {.bevel = 3 * k});
    shade(cv, ellipse(c.x, c.y, r * .9), Color::hex(0xd6c4a4), {.bevel = -1.5 * k});
  });
  // Lime plaster smoothed by hand inside the rim, a little worn where it has been touched.
  cv.clip(ellipse(c.x, c.y, r * .88), [&] {
    cv.at(c.x - r, c.y - r, 0, k * 1.6, [&] { adobe(cv, {0, 0, 2 * r / (k * 1.6), 2 * r / (k * 1.6)}, Color::hex(0xd6c4a4)); });
    innerShadow(cv, ellipse(c.x, c.y, r * .88), 3 * k, 6 * k, .35);
  });
  // Three ring grooves and four arms, painted in the tiles' blue.
  for (double ring : {78.0, 41.0, 18.0}) cv.stroke(ellipse(c.x, c.y, ring * k), kTileBlue, 3.2 * k);
  for (int arm = 0; arm < 4; ++arm) {
    const double a = arm * M_PI / 2;
    cv.stroke(segment(c.x + 18 * k * std::cos(a), c.y + 18 * k * std::sin(a), c.x + 86 * k * std::cos(a),
                      c.y + 86 * k * std::sin(a)),
              kTileBlue, 3.2 * k);
  }
  // The twelve studs: dark brass at each crossing (the close-up's are on the layout's rectangles).
  for (int i = 0; i < kCircleLock.count; ++i) {
    const room::Rect s = kCircleLock.wheels[i];
    // The top arm's outer stud sits low in its rectangle, on the ring, so that the close-up's clock leaves its body
    // and collar in sight.
    const double sy = i == 2 ? s.y2 - 1 : (s.y1 + s.y2) / 2;
    const Point p{c.x + ((s.x1 + s.x2) / 2 - kCircleCentre.x) * k * 100 / 95, c.y + (sy - kCircleCentre.y) * k * 100 / 95};
    // The outer ring's studs sit in wide brass collars, so that the top one shows round the close-up's clock.
    if (i < 4) {
      shade(cv, ellipse(p.x, p.y, 16 * k), Color::hex(0xf0e2bc), {.bevel = 1 * k});
      cv.stroke(ellipse(p.x, p.y, 14.5 * k), kBrass, 3 * k);
      cv.stroke(ellipse(p.x, p.y, 10 * k), darken(kBrass, .3), 1.2 * k);
    }
    shade(cv, ellipse(p.x, p.y, 7 * k), Color::hex(0x5a4a3a), {.bevel = -1.2 * k});
    shade(cv, ellipse(p.x, p.y, 5 * k), Color::hex(0x8a6a40), {.bevel = .8 * k, .gloss = .3});
  }
  shade(cv, ellipse(c.x, c.y, 9 * k), Color::hex(0xc8b898), {.bevel = 1.5 * k});
  cv.stroke(ellipse(c.x, c.y, 6 * k), darken(Color::hex(0xc8b898), .3), 1 * k);
}

void litStud(Canvas& cv, Point c, double r) {
  softShape(cv, ellipse(c.x, c.y, r * 1.3), Color::hex(0xffd870, .7), r * .5);
  shade(cv, ellipse(c.x, c.y, r), kStudRed, {.bevel = r * .15, .gloss = .6});
  cv.fill(ellipse(c.x - r * .3, c.y - r * .35, r * .3, r * .2), kHighlight.alpha(.8));
}

// The paper of the tiles' cards: rag card gone yellow on the wall.
constexpr Color kCardPaper = Color::hex(0xdcc496);

// Each card is its own sheet, cut from a different stock and hung for a different time: the framed one straw rag with
// both lower corners curling; the one in the mud roundel a paler, newer card, its lower left corner torn off and the
// right one lifting; the one in the copper tray the oldest, browned and tide-marked, its lower right corner torn.
struct CardStock {
  Color paper;
  int foxing;
  double browned;   // how dark the edges have gone
  double tideMark;  // the strength of an old damp line across the foot
  bool tornLeft, tornRight;
};
constexpr CardStock kCardStocks[3] = {
    {kCardPaper, 12, .6, 0, false, false},
    {Color::hex(0xeee4cc), 4, .3, 0, true, false},
    {Color::hex(0xc49c64), 26, .9, .6, false, true},
};

// A card target pinned inside its mount, centred on c, `size` across: rag paper aged on the wall, foxed and browned at
// its edges, its lower corners curling off the mount with their shadow under them or torn away, its upper ones pinned.
void agedCard(Canvas& cv, Point c, double size, int make) {
  const CardStock& stock = kCardStocks[make % 3];
  const double h = size / 2, d = size * .16;
  const Rect r{c.x - h, c.y - h, size, size};
  // The sheet's outline: square, but with a torn corner where the stock lost one, its edge ragged.
  Rng rng(hashName("room13 card") + static_cast<uint32_t>(make));
  std::string edge = "M" + pt(r.x, r.y + 1) + " L" + pt(r.right(), r.y + 1);
  const auto tear = [&](Point from, Point to) {
    for (int i = 1; i <= 5; ++i) {
      const double k = i / 6.0;
      edge += " L" + pt(from.x + (to.x - from.x) * k + rng.uniform(-.7, .7), from.y + (to.y - from.y) * k + rng.uniform(-.7, .7));
    }
    edge += " L" + pt(to.x, to.y);
  };
  if (stock.tornRight) {
    edge += " L" + pt(r.right(), r.bottom() - d * 1.9);
    tear({r.right(), r.bottom() - d * 1.9}, {r.right() - d * 1.7, r.bottom()});
  } else {
    edge += " L" + pt(r.right(), r.bottom());
  }
  if (stock.tornLeft) {
    edge += " L" + pt(r.x + d * 1.8, r.bottom());
    tear({r.x + d * 1.8, r.bottom()}, {r.x, r.bottom() - d * 1.6});
  } else {
    edge += " L" + pt(r.x, r.bottom());
  }
  const Shape card = svgPath(edge + " Z");
  cv.at(1, 1.6, 0, 1, [&] { softShape(cv, card, kPlum.alpha(.5), 1.6); });
  paper(cv, card, stock.paper);
  cv.clip(card, [&] {
    // Foxing and a stain of old damp, then the edges browned by the years on the wall.
    for (int i = 0; i < stock.foxing; ++i)
      softShape(cv, ellipse(c.x + rng.uniform(-h, h), c.y + rng.uniform(-h, h), rng.uniform(1, 3.5)),
                Color::hex(0x9a6a3a, rng.uniform(.2, .4)), 1.2);
    const double tx = c.x + rng.uniform(-h * .6, h * .6);
    softShape(cv, ellipse(tx, r.bottom() - 2, h * .7, h * .45), Color::hex(0xa87a4a, .3), 3);
    if (stock.tideMark > 0) {
      // Where damp once stood in the card: a pale field with a brown line at its edge.
      const std::string line = "M" + pt(r.x - 2, r.bottom() - h * .55) + " Q" + pt(c.x - h * .3, r.bottom() - h * .75) + " " +
                               pt(c.x + h * .2, r.bottom() - h * .5) + " T" + pt(r.right() + 2, r.bottom() - h * .62);
      cv.stroke(svgPath(line), Color::hex(0x8a5a30, stock.tideMark), 1.1);
      cv.fill(svgPath(line + " L" + pt(r.right() + 2, r.bottom() + 2) + " L" + pt(r.x - 2, r.bottom() + 2) + " Z"),
              Color::hex(0x9a7040, stock.tideMark * .3));
    }
    softShape(cv, roundRect(r.inset(-2), 1.2) + roundRect(r.inset(3), 1), Color::hex(0x8a5a34, stock.browned), 2);
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0xfff4dc, .18)}, {.5, Color::hex(0xfff4dc, 0)}, {1, kPlum.alpha(.12)}}));
  });
  // A torn edge: the paper's thickness dark against the mount, its pale fibres along the tear.
  cv.clip(card, [&] {
    if (stock.tornRight) {
      cv.stroke(segment(r.right(), r.bottom() - d * 1.9, r.right() - d * 1.7, r.bottom()), darken(stock.paper, .45).alpha(.7), 1.4);
      cv.stroke(segment(r.right() - .8, r.bottom() - d * 1.9 - .8, r.right() - d * 1.7 - .8, r.bottom() - .8),
                lighten(stock.paper, .3).alpha(.8), .7);
    }
    if (stock.tornLeft) {
      cv.stroke(segment(r.x + d * 1.8, r.bottom(), r.x, r.bottom() - d * 1.6), darken(stock.paper, .45).alpha(.7), 1.4);
      cv.stroke(segment(r.x + d * 1.8 - .8, r.bottom() - .8, r.x - .8, r.bottom() - d * 1.6 - .8), lighten(stock.paper, .3).alpha(.8), .7);
    }
  });
  // The lower corners that are left lifting: the card's back shows pale in a fold, its shadow falls on the mount.
  for (double s : {-1.0, 1.0}) {
    if ((s < 0 && stock.tornLeft) || (s > 0 && stock.tornRight)) continue;
    const double x = s < 0 ? r.x : r.right(), y = r.bottom();
    softShape(cv, polygon({{x, y - d}, {x - s * d, y}, {x + s * 1.2, y + 1.8}}), kPlum.alpha(.45), 1.2);
    cv.fill(polygon({{x, y - d}, {x - s * d, y}, {x, y}}), lighten(stock.paper, .1));
    shade(cv, polygon({{x, y - d}, {x - s * d, y}, {x - s * d * .35, y - d * .35}}), darken(stock.paper, .08),
          {.bevel = .3});
  }
  // Its upper corners pinned down: brass domes with their shadows.
  for (double x : {r.x + 3, r.right() - 3}) {
    softShape(cv, ellipse(x + .8, r.y + 4, 1.6), kPlum.alpha(.5), .8);
    shade(cv, ellipse(x, r.y + 3, 1.5), kBrass, {.bevel = .5, .gloss = .5});
  }
}

void rosetteTile(Canvas& cv, Point c, double size, TileStud stud, int make) {
  const double h = size / 2;
  const Rect outer{c.x - h - 3, c.y - h - 3, size + 6, size + 6};
  if (make == 1) {
    // Pressed into a roundel of mud raised proud of the wall, its rim washed in indigo and lit along the top.
    castShadow(cv, 2, 3.5, 4, .45, [&] {
      shade(cv, ellipse(c.x, c.y, h * 1.42 + 1), lighten(t.wall, .08), {.bevel = 1.6});
    });
    cv.stroke(ellipse(c.x, c.y, h * 1.42 - 1.5), Color::hex(0x3e5a88).alpha(.85), 2.6);
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4 + M_PI / 8;
      cv.fill(ellipse(c.x + (h * 1.42 - 1.5) * std::cos(a), c.y + (h * 1.42 - 1.5) * std::sin(a), 1.6),
              Color::hex(0xe8c878));
    }
    innerShadow(cv, roundRect({c.x - h - 1, c.y - h - 1, size + 2, size + 2}, 1.5), 1.5, 2.5, .5);
    agedCard(cv, c, size, make);
  } else if (make == 2) {
    // Hung by a cord from a nail, in a shallow tray of beaten copper, its dents catching the light.
    const Point nail{c.x, c.y - h - 15};
    cv.stroke(svgPath("M" + pt(c.x - h + 2, c.y - h - 3) + " L" + pt(nail.x, nail.y) + " L" + pt(c.x + h - 2, c.y - h - 3)),
              Color::hex(0x6a5238), .9);
    shade(cv, ellipse(nail.x, nail.y, 1.8), kIronWork, {.bevel = .4});
    castShadow(cv, 2, 3, 3.5, .5, [&] {
      metal(cv, roundRect({outer.x - 1, outer.y - 1, outer.w + 2, outer.h + 2}, 5), Color::hex(0xb0683e), 1.4);
    });
    Rng rng(hashName("room13 copper"));
    for (int i = 0; i < 26; ++i) {
      const double a = rng.uniform(0, 2 * M_PI), d = h + 1.5;
      const double x = std::clamp(c.x + d * 1.3 * std::cos(a), outer.x + 1, outer.right() - 1);
      const double y = std::clamp(c.y + d * 1.3 * std::sin(a), outer.y + 1, outer.bottom() - 1);
      cv.fill(ellipse(x, y, 1.1, .8), (i % 2 ? lighten(Color::hex(0xb0683e), .35) : darken(Color::hex(0xb0683e), .3)).alpha(.7));
    }
    agedCard(cv, c, size, make);
  } else {
    castShadow(cv, 1.5, 2.2, 2.4, .5, [&] {
      // A palm-wood frame round a plain glazed ground, pegged at its corners.
      wood(cv, roundRect(outer, 2), outer, kPalm, Grain::Across, .8);
    });
    agedCard(cv, c, size, make);
    for (Point p : {Point{outer.x + 1.5, outer.y + 1.5}, Point{outer.right() - 1.5, outer.y + 1.5},
                    Point{outer.x + 1.5, outer.bottom() - 1.5}, Point{outer.right() - 1.5, outer.bottom() - 1.5}})
      cv.fill(ellipse(p.x, p.y, 1), darken(kPalm, .45));
  }
  // The circle in small: three rings spaced wide and bold, four fine arms, a small open dot at every crossing but the
  // one filled, which is large.
  const double rings[3] = {h * .84, h * .56, h * .28};
  for (int arm = 0; arm < 4; ++arm) {
    const double a = arm * M_PI / 2;
    cv.stroke(segment(c.x + rings[2] * std::cos(a), c.y + rings[2] * std::sin(a), c.x + h * .92 * std::cos(a),
                      c.y + h * .92 * std::sin(a)),
              kTileBlue.alpha(.55), size * .025);
  }
  for (double ring : rings) {
    cv.stroke(ellipse(c.x, c.y, ring), kTileBlue, size * .05);
    // The brush's second pass, a hair off the first, and the paint thinning where the stroke ran dry.
    cv.stroke(ellipse(c.x + size * .008, c.y - size * .01, ring + size * .016, ring + size * .004), kTileBlue.alpha(.45),
              size * .02);
    cv.clip(roundRect({c.x - h, c.y + ring * .3, size, h}), [&] {
      cv.stroke(ellipse(c.x, c.y, ring), kCardPaper.alpha(.3), size * .012);
    });
  }
  // Arms in the lock's order: left, right, top, bottom.
  const Point dir[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int ring = 0; ring < 3; ++ring)
    for (int arm = 0; arm < 4; ++arm) {
      if (ring == stud.ring && arm == stud.arm) continue;
      const Point p{c.x + dir[arm].x * rings[ring], c.y + dir[arm].y * rings[ring]};
      cv.fill(ellipse(p.x, p.y, size * .035), kCardPaper);
      cv.stroke(ellipse(p.x, p.y, size * .035), kTileBlue, size * .02);
    }
  const Point red{c.x + dir[stud.arm].x * rings[stud.ring], c.y + dir[stud.arm].y * rings[stud.ring]};
  cv.fill(ellipse(red.x, red.y, size * .1), kStudRed);
  cv.stroke(ellipse(red.x, red.y, size * .1), darken(kStudRed, .5), size * .025);
  cv.fill(ellipse(c.x, c.y, size * .05), kTileBlue);
}

void dialHand(Canvas& cv, Point c, double r, int quarters, Color ink) {
  cv.at(c.x, c.y, 90.0 * quarters, 1, [&] {
    // One long hand through the hub ending in a plain arrowhead; behind the hub a short stub with a blunt counterweight.
    cv.fill(roundRect({-r * .09, -r * .62, r * .18, r * .9}, r * .06), ink);
    cv.fill(polygon({{0, -r * 1.02}, {r * .32, -r * .54}, {-r * .32, -r * .54}}), ink);
    cv.fill(roundRect({-r * .2, r * .2, r * .4, r * .18}, r * .07), ink);
  });
  // The hub: a disc with its pivot pin.
  cv.fill(ellipse(c.x, c.y, r * .16), ink);
  cv.fill(ellipse(c.x, c.y, r * .06), mix(ink, Color::hex(0xf0e0c0), .7));
}

void pointerKnob(Canvas& cv, Point c, double r, int quarters) {
  softShape(cv, ellipse(c.x + r * .08, c.y + r * .14, r * 1.02), kPlum.alpha(.5), r * .12);
  cv.fill(ellipse(c.x, c.y, r), Paint::radial({c.x - r * .3, c.y - r * .3}, r * 1.3,
                                              {{0, lighten(kBrass, .3)}, {.6, kBrass}, {1, darken(kBrass, .4)}}));
  cv.stroke(ellipse(c.x, c.y, r * .8), darken(kBrass, .35).alpha(.6), r * .05);
  // The pointer, drawn as the torn paper draws it.
  dialHand(cv, c, r * .92, quarters, Color::hex(0x2a1a1a));
}

void earthFloor(Canvas& cv, double w, double h) {
  packedEarth(cv, w, h);
}

void adobe(Canvas& cv, Rect r, Color c) {
  plaster(cv, r, c);
  Rng rng(hashName("room13 adobe") + static_cast<uint32_t>(r.y));
  const double area = r.w * r.h / (480.0 * 166);
  // Hand-smoothed mud plaster: broad soft swirls of the palm, each coat a little lighter or darker than the last.
  for (int i = 0; i < 34 * area + 6; ++i) {
    const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
    softShape(cv, ellipse(x, y, rng.uniform(16, 46), rng.uniform(10, 24)),
              (i % 2 ? lighten(c, .13) : darken(c, .13)).alpha(.55), 10);
  }
  cv.clip(roundRect(r), [&] {
    // The float's sweeps: fans of shallow arcs, a pale ridge along each with its shade just under it.
    for (int i = 0; i < 22 * area + 4; ++i) {
      const double x = rng.uniform(r.x - 20, r.right()), y = rng.uniform(r.y, r.bottom());
      const double len = rng.uniform(30, 70), bow = rng.uniform(-9, 9), rise = rng.uniform(-6, 6);
      const std::string d = "M" + pt(x, y) + " q" + pt(len / 2, bow) + " " + pt(len, rise);
      cv.stroke(svgPath(d), lighten(c, .18).alpha(.4), 1.4);
      cv.at(0, 1.1, 0, 1, [&] { cv.stroke(svgPath(d), darken(c, .22).alpha(.3), .7); });
    }
    // Chopped straw in the mud, catching the light.
    for (int i = 0; i < 90 * area + 10; ++i) {
      const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom()), a = rng.uniform(-.8, .8);
      const double len = rng.uniform(3, 7);
      cv.stroke(segment(x, y, x + len * std::cos(a), y + len * std::sin(a)), mix(c, Color::hex(0xf0d8a0), .6).alpha(.55),
                .55);
    }
    // Grit and small pits, each dark with a light lower lip.
    for (int i = 0; i < 140 * area + 10; ++i) {
      const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom()), d = rng.uniform(.4, 1.1);
      cv.fill(ellipse(x, y, d, d * .8), darken(c, .35).alpha(.5));
      cv.fill(ellipse(x, y + d * .7, d * .8, d * .4), lighten(c, .25).alpha(.4));
    }
  });
}


// The cupboard's drawer front, high under its cornice, in a cupboard filling r.
Rect drawerFront(Rect r) {
  const double s = r.w / 78;
  return {r.x + 4 * s, r.y + 14 * s, r.w - 8 * s, 26 * s};
}

Point knobOnCupboard(Rect r, int k) {
  const Rect front = drawerFront(r);
  return {front.x + front.w * (k == 0 ? .3 : .7), front.centerY()};
}

void wallCupboard(Canvas& cv, Rect r, bool knobs) {
  const double k = r.w / 78;
  castShadow(cv, 2 * k, 3 * k, 3 * k, .45, [&] {
    wood(cv, roundRect({r.x, r.y + 6 * k, r.w, r.h - 6 * k}, 2 * k), r, Color::hex(0x3e6a9a), Grain::Along, 1.2 * k);
    // The cornice: a palm board along the top, a little wider than the carcass.
    wood(cv, roundRect({r.x - 3 * k, r.y, r.w + 6 * k, 8 * k}, 1.5 * k), {r.x, r.y, r.w, 8 * k}, kPalm, Grain::Across,
         1 * k);
    shadeBelow(cv, {r.x, r.y + 8 * k, r.w, 3 * k}, .3);
    // The open niche below the drawer: a clay cup with its handle and a rolled cloth on its floor.
    const Rect niche{r.x + 6 * k, r.y + 44 * k, r.w - 12 * k, 20 * k};
    shade(cv, roundRect(niche, 1.5 * k), Color::hex(0x2a3a5a), {.bevel = -1.2 * k});
    innerShadow(cv, roundRect(niche, 1.5 * k), 2 * k, 3 * k, .5);
    const double floor = niche.bottom() - 1 * k, cx = niche.x + 18 * k;
    tube(cv, svgPath("M" + pt(cx + 6 * k, floor - 11 * k) + " q" + pt(6 * k, 1 * k) + " " + pt(1 * k, 8 * k)),
         Color::hex(0xb86a48), 1.6 * k);
    shade(cv, svgPath("M" + pt(cx - 7 * k, floor - 13 * k) + " L" + pt(cx + 7 * k, floor - 13 * k) + " Q" +
                      pt(cx + 7 * k, floor) + " " + pt(cx + 3 * k, floor) + " L" + pt(cx - 3 * k, floor) + " Q" +
                      pt(cx - 7 * k, floor) + " " + pt(cx - 7 * k, floor - 13 * k) + "Z"),
          Color::hex(0xc87850), {.bevel = .8 * k, .gloss = .3});
    shade(cv, ellipse(cx, floor - 13 * k, 7 * k, 1.8 * k), Color::hex(0x6a3a2a), {.bevel = -.4 * k});
    const Rect roll{niche.right() - 30 * k, floor - 8 * k, 24 * k, 8 * k};
    fabric(cv, roundRect(roll, 4 * k), kKilimRed, .8 * k);
    for (double x = roll.x + 5 * k; x < roll.right() - 2 * k; x += 5 * k)
      cv.stroke(segment(x, roll.y + 1 * k, x, roll.bottom() - 1 * k), Color::hex(0xe8c878).alpha(.8), .8 * k);
    shade(cv, ellipse(roll.right() - 2 * k, roll.centerY(), 2 * k, 4 * k), darken(kKilimRed, .2), {.bevel = .4 * k});
    // The drawer: a front in its frame under the cornice.
    const Rect front = drawerFront(r);
    shade(cv, roundRect(front, 1.5 * k), Color::hex(0x4a7aaa), {.bevel = 1 * k});
    cv.stroke(roundRect(front.inset(3 * k), 1 * k), Color::hex(0xd8a040).alpha(.7), .8 * k);
    for (int i = 0; i < 2; ++i) {
      const Point p = knobOnCupboard(r, i);
      // The knob's rose: a brass ring sunk in the front with four ticks round it.
      const double rose = kKnobSize / 2 * 1.25 * k / kCupboardScale;
      shade(cv, ellipse(p.x, p.y, rose * 1.1), darken(Color::hex(0x4a7aaa), .25), {.bevel = -.4 * k});
      brushedBrass(cv, ellipse(p.x, p.y, rose), .3 * k);
      for (int q = 0; q < 4; ++q) {
        const double a = q * M_PI / 2 - M_PI / 2;
        cv.stroke(segment(p.x + rose * .8 * std::cos(a), p.y + rose * .8 * std::sin(a), p.x + rose * std::cos(a),
                          p.y + rose * std::sin(a)),
                  darken(kBrass, .5), .5 * k);
      }
      // The knob as the close-up's picture of it at its first turn, brought to the wall's size.
      if (knobs)
        cv.at(p.x, p.y, 0, k / kCupboardScale,
              [&] { pointerKnob(cv, {0, 0}, kKnobRadius, kKnobStart); });
    }
  });
}

void plankDoor(Canvas& cv, Rect leaf, Point lock, double s) {
  castShadow(cv, 1.5, 1.5, 2, .5, [&] {
    wood(cv, roundRect(leaf, 2), leaf, Color::hex(0x3e6a9a), Grain::Along, 1.2);
    cv.clip(roundRect(leaf, 2), [&] {
      // Five planks, each its own shade of the faded blue, bevelled at its edges: lit on the left, shaded on the right.
      Rng rng(hashName("room13 door planks"));
      const double pw = leaf.w / 5;
      for (int i = 0; i < 5; ++i) {
        const double x = leaf.x + i * pw;
        cv.fill(roundRect({x, leaf.y, pw, leaf.h}), (i % 2 ? kPlum : Color::hex(0xd8e4f0)).alpha(rng.uniform(.04, .1)));
        cv.fill(roundRect({x + .6, leaf.y, 1.3, leaf.h}), Color::hex(0xd8e8f8).alpha(.35));
        cv.fill(roundRect({x + pw - 2.4, leaf.y, 2.4, leaf.h}), kPlum.alpha(.3));
        if (i > 0) cv.stroke(segment(x, leaf.y, x, leaf.bottom()), Color::hex(0x1a1a2a).alpha(.6), .9);
        // Sun-worn paint: chips gone to the grey palm wood along the plank's edges, more of them low where hands and
        // feet have rubbed, and the grain raised through the thin paint between them.
        for (double gx = x + 3; gx < x + pw - 2; gx += rng.uniform(2.5, 4.5))
          cv.stroke(svgPath("M" + pt(gx, leaf.y) + " q" + pt(rng.uniform(-1.5, 1.5), leaf.h / 2) + " " + pt(rng.uniform(-1, 1), leaf.h)),
                    Color::hex(0x1e2e4a).alpha(.12), .4);
      }
      // The paint gone in bunches: along the leaf's free edge and its hinge edge, worst at the foot where it is
      // kicked and scuffed, round the lock where hands push it, and here and there along a plank's joint.
      std::vector<WearSpot> wear;
      for (double f : {.12, .4, .7}) wear.push_back({{leaf.x + 2.5, leaf.y + leaf.h * (f + rng.uniform(-.05, .05))}, 3, leaf.h * .07, 5});
      for (double f : {.22, .55, .8}) wear.push_back({{leaf.right() - 3, leaf.y + leaf.h * (f + rng.uniform(-.05, .05))}, 3, leaf.h * .06, 4});
      for (double f = .08; f < 1; f += .17) wear.push_back({{leaf.x + leaf.w * f, leaf.bottom() - 5}, leaf.w * .08, 6, 5});
      wear.push_back({{lock.x - 6, lock.y + 24}, 10, 8, 9});
      wear.push_back({{lock.x + 18, lock.y - 10}, 6, 10, 5});
      for (int i = 1; i < 5; ++i)
        if (rng.uniform() < .6) wear.push_back({{leaf.x + i * pw, leaf.y + leaf.h * rng.uniform(.2, .75)}, 2, leaf.h * .05, 3});
      paintWear(cv, wear, 1.3, rng);
      softShape(cv, roundRect({leaf.x, leaf.bottom() - leaf.h * .16, leaf.w, leaf.h * .16}),
                Color::hex(0xb08a5a).alpha(.35), 6);
      // The reveal's shade on the leaf's top and its right edge, turned from the lamp.
      cv.fill(roundRect({leaf.x, leaf.y, leaf.w, 14}), Paint::vertical({0, leaf.y, 1, 14}, {{0, kPlum.alpha(.4)}, {1, kPlum.alpha(0)}}));
      cv.fill(roundRect({leaf.right() - 14, leaf.y, 14, leaf.h}),
              Paint::linear({leaf.right() - 14, 0}, {leaf.right(), 0}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
    });
    for (double y : {leaf.y + leaf.h * .16, leaf.y + leaf.h * .9}) {
      metal(cv, roundRect({leaf.x + 2, y, leaf.w - 4, 4}, 1), kIronWork, .5);
      for (double x = leaf.x + 8; x < leaf.right() - 4; x += leaf.w / 6) {
        cv.fill(ellipse(x, y + 2, 1.3), darken(kIronWork, .3));
        cv.fill(ellipse(x - .3, y + 1.6, .7), lighten(kIronWork, .6));
      }
      cv.fill(roundRect({leaf.x + 2, y + 4, leaf.w - 4, 2}), kPlum.alpha(.35));
    }
  });
  // The lock box: a case of blackened iron nailed through the planks, its face raised in a chamfered field, dome
  // rivets at its corners, a brass escutcheon round the keyhole worn bright by the key, and a ring pull hung from a
  // staple, at `lock`.
  cv.at(lock.x, lock.y, 0, s, [&] {
    const Color iron = Color::hex(0x544a50);
    castShadow(cv, 3, 4, 4, .55, [&] {
      metal(cv, roundRect({-34, -40, 68, 80}, 5), iron, 2.2);
      shade(cv, roundRect({-26, -32, 52, 64}, 3), lighten(iron, .08), {.bevel = 1.6});
    });
    cv.fill(roundRect({-26, -32, 52, 64}, 3), Paint::linear({-26, -32}, {26, 32}, {{0, Color::hex(0xfff0d8, .14)},
                                                                                    {.5, Color::hex(0xfff0d8, 0)},
                                                                                    {1, kPlum.alpha(.25)}}));
    for (Point p : {Point{-29.5, -35.5}, Point{29.5, -35.5}, Point{-29.5, 35.5}, Point{29.5, 35.5}}) {
      cv.fill(ellipse(p.x + .8, p.y + 1.2, 3.2), kPlum.alpha(.5));
      shade(cv, ellipse(p.x, p.y, 3), lighten(iron, .2), {.bevel = .8, .gloss = .5});
    }
    softShape(cv, ellipse(0, -6, 19, 19), Color::hex(0xfff0d0, .18), 4);
    castShadow(cv, 1.5, 2, 2, .5, [&] { brass(cv, ellipse(0, -8, 14), 1.2); });
    cv.stroke(ellipse(0, -8, 11.5), darken(kBrass, .35).alpha(.6), .8);
    cv.fill(svgPath("M0 -16 a6 6 0 1 1 .01 0 Z M-3 -8 L-6 8 L6 8 L3 -8Z"), Color::hex(0x120a0e));
    // The ring pull on its staple, its shade on the field below.
    metal(cv, roundRect({-4, 15, 8, 5}, 1.5), kBrass, .6);
    cv.at(1.5, 2.5, 0, 1, [&] { cv.stroke(ellipse(0, 26, 9, 7), kPlum.alpha(.45), 3.4); });
    tube(cv, ellipse(0, 26, 9, 7), kBrass, 3);
  });
}

void lampTable(Canvas& cv, Rect r) {
  const double k = r.w / 68, cx = r.centerX(), top = r.y + 6 * k;
  contactShadow(cv, cx, r.bottom(), r.w * .45, 3 * k);
  castShadow(cv, 2 * k, 3 * k, 3 * k, .45, [&] {
    for (double f : {.2, .5, .8})
      tube(cv, segment(r.x + r.w * f, top + 2 * k, r.x + r.w * (f + (f - .5) * .4), r.bottom()), Color::hex(0x6a4a30), 2.2 * k);
    // A brass-rimmed tray whose well is blackened copper, dark with years of soot from the lamp on it.
    brushedBrass(cv, ellipse(cx, top, r.w / 2, 8 * k), 1.2 * k);
    shade(cv, ellipse(cx, top - .5 * k, r.w / 2 - 2.5 * k, 6.8 * k), Color::hex(0x3a2620), {.bevel = -.8 * k});
    cv.stroke(ellipse(cx, top - .5 * k, r.w / 2 - 7 * k, 5 * k), Color::hex(0x5a3c2c).alpha(.6), .6 * k);
  });
  // The oil lamp on the tray: a clay foot, a brass font, a glass chimney with the flame; its light washed over the
  // adobe behind it first.
  const double base = top - 2 * k;
  const Point flame{cx, base - 23 * k};
  softShape(cv, ellipse(cx, flame.y - 10 * k, 40 * k, 34 * k), Color::hex(0xffe0a8, .18), 16 * k);
  castShadow(cv, 1.5 * k, 2 * k, 2 * k, .4, [&] {
    const Shape foot = svgPath("M" + pt(cx - 12 * k, base) + " L" + pt(cx - 8 * k, base - 10 * k) + " L" + pt(cx + 8 * k, base - 10 * k) +
                               " L" + pt(cx + 12 * k, base) + "Z");
    shade(cv, foot, Color::hex(0xc47a4e), {.bevel = .8 * k});
    rounded(cv, foot, {cx - 12 * k, base - 10 * k, 24 * k, 10 * k}, .7);
    cv.clip(foot, [&] { cv.fill(roundRect({cx - 12 * k, base - 10 * k, 24 * k, 4 * k}), kPlum.alpha(.4)); });
    // The font: a squat brass belly, lit from the flame above, with its filler cap and the collar of the burner.
    const Shape font = ellipse(cx, base - 15 * k, 12 * k, 7 * k);
    brass(cv, font, 1 * k);
    rounded(cv, font, {cx - 12 * k, base - 22 * k, 24 * k, 14 * k}, 1.4);
    cv.clip(font, [&] {
      // Lit on its shoulder by the flame over it, its belly turning under into the shade above the foot.
      cv.fill(ellipse(cx, base - 21 * k, 9 * k, 3 * k), Color::hex(0xfff0c0, .45));
      cv.fill(ellipse(cx + 2 * k, base - 9 * k, 13 * k, 5 * k), kPlum.alpha(.45));
    });
    shade(cv, ellipse(cx + 8 * k, base - 18 * k, 1.6 * k, 1 * k), darken(kBrass, .25), {.bevel = .3 * k});
    metal(cv, roundRect({cx - 5.5 * k, base - 23 * k, 11 * k, 3 * k}, 1 * k), darken(kBrass, .15), .4 * k);
    glass(cv, svgPath("M" + pt(cx - 5 * k, base - 21 * k) + " Q" + pt(cx - 11 * k, base - 31 * k) + " " + pt(cx - 4 * k, base - 40 * k) +
                      " L" + pt(cx - 4 * k, base - 50 * k) + " L" + pt(cx + 4 * k, base - 50 * k) + " L" + pt(cx + 4 * k, base - 40 * k) +
                      " Q" + pt(cx + 11 * k, base - 31 * k) + " " + pt(cx + 5 * k, base - 21 * k) + "Z"),
          Color::hex(0xfff2d0, .3), [&] {
            wickFlame(cv, flame, 15 * k, 16 * k);
            // The chimney's glass: a bright streak down its lit side, its rim ring at the top.
            cv.fill(svgPath("M" + pt(cx - 6.5 * k, base - 26 * k) + " Q" + pt(cx - 8.5 * k, base - 31 * k) + " " +
                            pt(cx - 3.2 * k, base - 39 * k) + " L" + pt(cx - 2.4 * k, base - 38 * k) + " Q" +
                            pt(cx - 6.5 * k, base - 31 * k) + " " + pt(cx - 5 * k, base - 26 * k) + "Z"),
                    Color::hex(0xffffff, .6));
          });
    cv.stroke(ellipse(cx, base - 50 * k, 4 * k, 1 * k), Color::hex(0xfff0d0, .7), .6 * k);
  });
  haze(cv, ellipse(cx, base - 31 * k, 18 * k, 20 * k), Color::hex(0xffd890, .35), 6 * k);
}

namespace {

// A clod of turned earth about c, `d` across: an irregular lump lit on its top, its shade on the ground below it.
void clod(Canvas& cv, Point c, double d, Color earth, Rng& rng) {
  std::string path;
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + rng.uniform(-.3, .3), k = rng.uniform(.7, 1.1);
    path += (i ? " L" : "M") + pt(c.x + d * .6 * k * std::cos(a), c.y + d * .42 * k * std::sin(a));
  }
  const Shape lump = svgPath(path + "Z");
  cv.at(d * .25, d * .3, 0, 1, [&] { softShape(cv, lump, kPlum.alpha(.45), d * .2); });
  cv.fill(lump, earth);
  cv.clip(lump, [&] { cv.fill(ellipse(c.x - d * .15, c.y - d * .22, d * .42, d * .2), lighten(earth, .22).alpha(.8)); });
}

}  // namespace

void loosePatch(Canvas& cv, Rect r) {
  // Dug and filled again: the dry crust cut round it, its edge a shallow step down to the turned earth, the far
  // side's cut face lit, the near lip standing over it; in the bed the earth lies loose in crumbs and clods, darker
  // and damper than the floor, heaped a little on the far side where it was thrown back.
  const double k = r.w / 66;
  Rng rng(hashName("room13 patch") + static_cast<uint32_t>(r.w));
  // The cut's outline, a little out of true where the spade went in.
  // (a smooth curve through the middles of a ring of jittered points, each point pulling it).
  Point ring[16];
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * M_PI / 16, j = rng.uniform(.93, 1.05);
    ring[i] = {r.centerX() + r.w * .5 * j * std::cos(a), r.centerY() + r.h * .5 * j * std::sin(a)};
  }
  const auto middle = [&](int i) {
    const Point p = ring[i % 16], q = ring[(i + 1) % 16];
    return pt((p.x + q.x) / 2, (p.y + q.y) / 2);
  };
  std::string edge = "M" + middle(0);
  for (int i = 1; i <= 16; ++i) edge += " Q" + pt(ring[i % 16].x, ring[i % 16].y) + " " + middle(i);
  const Shape cut = svgPath(edge + "Z");
  softShape(cv, ellipseIn(r.inset(-3 * k)), kPlum.alpha(.22), 4 * k);
  // The crust broken round the cut: pale plates, each lifted at its outer edge with its shade under it.
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2 * M_PI / 14 + rng.uniform(-.15, .15);
    const Point p{r.centerX() + r.w * .53 * std::cos(a), r.centerY() + r.h * .55 * std::sin(a)};
    const double w = rng.uniform(3, 5) * k, h = rng.uniform(1.4, 2.4) * k, tilt = rng.uniform(-.4, .4);
    const Shape plate = polygon({{p.x - w, p.y - h * .2 + tilt * w}, {p.x - w * .2, p.y - h}, {p.x + w, p.y - h * .3 - tilt * w},
                                 {p.x + w * .6, p.y + h}, {p.x - w * .7, p.y + h * .8}});
    softShape(cv, plate, kPlum.alpha(.45), 1.2 * k);
    cv.at(0, -.6 * k, 0, 1, [&] { shade(cv, plate, darken(t.floor, .12), {.bevel = .4 * k, .outline = false}); });
  }
  const Color turned = Color::hex(0x7a5840), damp = Color::hex(0x5a3e2e);
  // The cut goes down by `depth`: on its far side its face shows, a crescent of the dry crust over darker earth lit by
  // the niche lamp, with a seam between the two; the bed is the cut's outline sunk by that depth, damp earth, darkest
  // just under the near lip where the step hides it.
  const double depth = 6 * k;
  cv.clip(cut, [&] {
    cv.fill(roundRect(r.inset(-4)), Paint::vertical({r.x, r.y, r.w, depth * 1.4}, {{0, lighten(t.floor, .02)}, {.5, darken(t.floor, .18)},
                                                                                  {1, darken(t.floor, .32)}}));
    cv.at(0, depth * .45, 0, 1, [&] { cv.stroke(cut, darken(t.floor, .42).alpha(.5), .7 * k); });
    cv.at(0, depth, 0, 1, [&] {
      cv.fill(cut, Paint::vertical(r, {{0, damp}, {.3, turned}, {.8, darken(t.floor, .28)}, {1, damp}}));
    });
    // The earth thrown back heaped on the far side, its crown lit, its near flank in shade.
    softShape(cv, ellipse(r.x + r.w * .52, r.y + r.h * .42, r.w * .34, r.h * .18), darken(t.floor, .2).alpha(.8), 4 * k);
    softShape(cv, ellipse(r.x + r.w * .46, r.y + r.h * .36, r.w * .22, r.h * .1), darken(t.floor, .06).alpha(.7), 3 * k);
    softShape(cv, ellipse(r.x + r.w * .55, r.y + r.h * .62, r.w * .36, r.h * .12), damp.alpha(.5), 3 * k);
    // Crumbs and clods over the bed, each lit on top with its shade below.
    for (int i = 0; i < 34; ++i) {
      const Point p{rng.uniform(r.x + 4 * k, r.right() - 4 * k), rng.uniform(r.y + r.h * .25, r.bottom() - 3 * k)};
      clod(cv, p, rng.uniform(1.6, 4.4) * k, mix(turned, Color::hex(0x9a7656), rng.uniform()), rng);
    }
    for (int i = 0; i < 70; ++i)
      cv.fill(ellipse(rng.uniform(r.x, r.right()), rng.uniform(r.y + r.h * .2, r.bottom()), rng.uniform(.3, .7) * k),
              (i % 3 ? damp : lighten(turned, .2)).alpha(.8));
    // The near lip's shade falling into the cut.
    cv.fill(svgPath("M" + pt(r.x - 4, r.bottom() + 4) + " L" + pt(r.x - 4, r.centerY() + r.h * .2) + " Q" +
                    pt(r.centerX(), r.bottom() - r.h * .02) + " " + pt(r.right() + 4, r.centerY() + r.h * .2) + " L" +
                    pt(r.right() + 4, r.bottom() + 4) + "Z"),
            kPlum.alpha(.35));
    // The crease under the far lip, where the step goes down.
    innerShadow(cv, cut, 1.4 * k, 2 * k, .55);
  });
  // The near lip: the crust's broken edge, lit along its top.
  cv.stroke(svgPath("M" + pt(r.x + r.w * .04, r.centerY() + r.h * .2) + " Q" + pt(r.centerX(), r.bottom() + r.h * .14) + " " +
                    pt(r.right() - r.w * .04, r.centerY() + r.h * .2)),
            lighten(t.floor, .14).alpha(.7), .8 * k);
  // Clods thrown out over the packed floor, more of them to the left, away from the lamp, where the spoil was heaped.
  for (int i = 0; i < 18; ++i) {
    const double a = rng.uniform(-2.8, 1.4), d = rng.uniform(.58, .85);
    const Point p{r.centerX() + r.w * d * std::cos(a), r.centerY() + r.h * d * std::sin(a)};
    clod(cv, p, rng.uniform(1, 2.6) * k, darken(t.floor, rng.uniform(.15, .35)), rng);
  }
}

void trenchPegs(Canvas& cv, Rect r) {
  const double k = r.w / 66;
  // Each peg's foot and its size: the far pair stand shorter and thinner than the near pair, as the floor recedes.
  struct Peg {
    Point foot;
    double s;
  };
  const Peg pegs[4] = {{{r.x + 3 * k, r.y - 2 * k}, .8},
                       {{r.right() - 3 * k, r.y - 2 * k}, .8},
                       {{r.right() + 3 * k, r.bottom() + 3 * k}, 1.15},
                       {{r.x - 2 * k, r.bottom() + 3 * k}, 1.15}};
  const double tall = 15 * k;
  // The niche lamp stands up and to the right: every shadow falls along the floor down to the left.
  const Point fall{-.42 * k, .2 * k};
  auto tie = [&](const Peg& p) { return Point{p.foot.x, p.foot.y - tall * .78 * p.s}; };
  auto shadowOfTie = [&](const Peg& p) {
    const double h = tall * .78 * p.s / k;
    return Point{p.foot.x + fall.x * h, p.foot.y + fall.y * h};
  };
  // The line's shadow on the ground, from the shadow of one tie to the next, sagging a little.
  std::string shadowLine = "M" + pt(shadowOfTie(pegs[0]).x, shadowOfTie(pegs[0]).y);
  std::string line = "M" + pt(tie(pegs[0]).x, tie(pegs[0]).y);
  for (int i = 0; i < 4; ++i) {
    const Peg& a = pegs[i];
    const Peg& b = pegs[(i + 1) % 4];
    const Point p = tie(a), q = tie(b), ps = shadowOfTie(a), qs = shadowOfTie(b);
    const double sag = std::hypot(q.x - p.x, q.y - p.y) * .1 * (a.s + b.s) / 2;
    line += " Q" + pt((p.x + q.x) / 2, (p.y + q.y) / 2 + 2 * sag) + " " + pt(q.x, q.y);
    shadowLine += " Q" + pt((ps.x + qs.x) / 2, (ps.y + qs.y) / 2 + .8 * sag) + " " + pt(qs.x, qs.y);
  }
  cv.stroke(svgPath(shadowLine), kPlum.alpha(.1), 1.6 * k);
  // Far pegs first, then the line behind the near ones, then the near pegs over it.
  const auto peg = [&](const Peg& p) {
    const double w = 2.4 * k * p.s, h = tall * p.s, x = p.foot.x, y = p.foot.y;
    // Its shadow thrown along the floor, narrowing away from the foot.
    const Point end{x + fall.x * h / k, y + fall.y * h / k};
    softShape(cv, polygon({{x - w * .5, y}, {x + w * .5, y + .3 * k}, {end.x + w * .2, end.y + .3 * k}, {end.x - w * .2, end.y}}),
              kPlum.alpha(.42), .8 * k);
    // A split stake driven in at a slight lean, its sawn top lit, its shaded side turned from the lamp, a little earth
    // heaved up round its foot.
    const Shape stake = polygon({{x - w / 2 + .6 * k, y - h}, {x + w / 2 + .6 * k, y - h + .3 * w}, {x + w * .45, y}, {x - w * .5, y}});
    wood(cv, stake, {x - w / 2, y - h, w, h}, Color::hex(0xb8935a), Grain::Along, .4 * k);
    cv.clip(stake, [&] { cv.fill(roundRect({x - w, y - h, w * .9, h}), kPlum.alpha(.32)); });
    cv.fill(ellipse(x + .6 * k, y - h + .15 * w, w * .5, w * .22), lighten(Color::hex(0xc8a468), .3));
    shade(cv, ellipse(x, y, w * .95, w * .32), darken(t.floor, .12), {.bevel = .3 * k, .outline = false});
  };
  peg(pegs[0]);
  peg(pegs[1]);
  cv.at(.3 * k, .6 * k, 0, 1, [&] { cv.stroke(svgPath(line), kPlum.alpha(.3), .7 * k); });
  cv.stroke(svgPath(line), Color::hex(0xe8d8b4), .85 * k);
  cv.stroke(svgPath(line), Color::hex(0xfff4dc).alpha(.6), .3 * k);
  peg(pegs[2]);
  peg(pegs[3]);
  // The line wound round each peg's head, a knot at every tie.
  for (const Peg& p : pegs) {
    const Point q = tie(p);
    cv.stroke(segment(q.x - 1.3 * k * p.s, q.y - .3 * k, q.x + 1.5 * k * p.s, q.y + .3 * k), Color::hex(0xd8c8a0), .9 * k * p.s);
    cv.fill(ellipse(q.x + .8 * k, q.y + .4 * k, .8 * k * p.s, .7 * k * p.s), Color::hex(0xe0d0a8));
  }
}

void findsSack(Canvas& cv, Rect r) {
  const double k = r.w / 84;
  auto at = [&](double x, double y) { return pt(r.x + x * k, r.y + y * k); };
  contactShadow(cv, r.centerX() + 4 * k, r.bottom() - 4 * k, r.w * .5, 7 * k);
  castShadow(cv, 2 * k, 3 * k, 4 * k, .5, [&] {
    const Shape body = svgPath("M" + at(22, 16) + " Q" + at(0, 44) + " " + at(10, 68) + " Q" + at(42, 84) + " " +
                               at(74, 68) + " Q" + at(86, 40) + " " + at(58, 16) + " Q" + at(40, 10) + " " + at(22, 16) + "Z");
    fabric(cv, body, kSackCanvas, 2.5 * k);
    // Its folds run down from the tie, each in shade with a lit crest.
    for (double x : {28.0, 42.0, 56.0}) {
      const std::string d = "M" + at(x, 20) + " Q" + at(x + (x - 42) * .5, 46) + " " + at(x + (x - 42) * .8, 70);
      cv.stroke(svgPath(d), darken(kSackCanvas, .35).alpha(.7), 1.4 * k);
      cv.at(1.2 * k, 0, 0, 1, [&] { cv.stroke(svgPath(d), lighten(kSackCanvas, .25).alpha(.55), .8 * k); });
    }
    // The gathered neck and the cord round it.
    fabric(cv, svgPath("M" + at(30, 18) + " Q" + at(26, 4) + " " + at(36, 0) + " L" + at(48, 0) + " Q" + at(58, 4) + " " +
                       at(54, 18) + "Z"),
           darken(kSackCanvas, .1), 1.5 * k);
    tube(cv, svgPath("M" + at(28, 17) + " Q" + at(42, 22) + " " + at(56, 16)), Color::hex(0x7a5a3a), 1.8 * k);
  });
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the niche lamp on wall 0, the hung lantern on wall 1, the oil lamp on its table on wall 2 and
// the window's noon on wall 3; each lights the adobe and the earth round it.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, darken(t.ambient, .2));
  const KeyLight keys[] = {{KeySource::Lamp, {300, 172}, 1.3},
                           {KeySource::Lamp, {362, 106}, 1.45},
                           {KeySource::Lamp, {218, 196}, 1.1},
                           {KeySource::Window, {240, 132}, 1.15}};
  keyLight(cv, keys[wall]);
  const std::vector<LightPool> pools[] = {
      {{94, 130, 44, 40, .2}, {237, 130, 48, 44, .3}, {393, 130, 48, 44, .3}, {90, 220, 50, 30, .3},
       {184, 272, 50, 20, .3}},
      {{226, 115, 60, 54, .22}, {240, 210, 100, 30, .2}, {362, 110, 46, 50, .3}, {362, 250, 70, 22, .25}},
      {{108, 170, 50, 60, .25}, {347, 104, 50, 44, .3}, {218, 170, 38, 34, .22}, {218, 262, 70, 22, .28}},
      {{225, 215, 90, 30, .25}, {240, 270, 140, 40, .15, Color::hex(0xfff4e0)},
       {240, 132, 110, 80, .18, Color::hex(0xfff0d8)}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // Away from the wall's light the floor falls off into shade on both sides, so that its glare lies in a pool.
  for (double side : {-1.0, 1.0}) {
    const double x = keys[wall].at.x + side * 110;
    lightPatch(cv, polygon({{x, 242}, {x + side * 600, 242}, {x + side * 600, 330}, {x + side * 40, 330}}),
               Color::hex(0xe0e4ff), -.13, 30);
  }
  if (wall == 3) {
    // The noon sun through the window falls in a slanting patch over the crate and the earth.
    lightPatch(cv, polygon({{200, 206}, {300, 206}, {330, 300}, {190, 300}}), Color::hex(0xfff4e8), .42, 10);
    // The glare off the reveal and the sill lights the adobe round the window.
    lightPool(cv, 240, 132, 92, 70, Color::hex(0xfff0d8), .16);
    // The sun lies on the sill and the reveal's lit jamb, and hangs in the dusty air between the window and the earth.
    lightPatch(cv, polygon({{174, 178}, {306, 178}, {310, 195}, {170, 195}}), Color::hex(0xfff4e0), .32, 3);
    lightPatch(cv, polygon({{176, 76}, {186, 84}, {186, 180}, {176, 188}}), Color::hex(0xfff4e0), .25, 2);
    haze(cv, polygon({{192, 182}, {292, 182}, {326, 300}, {194, 300}}), Color::hex(0xfff0d8, .07), 10);
    // and the cross of its bars lies in shade across the patch.
    lightPatch(cv, polygon({{246, 244}, {254, 244}, {262, 300}, {250, 300}}), Color::hex(0xfff4e8), -.16, 3);
  }
  if (wall == 0) {
    // The corner by the fan lies far from the niche and under the ceiling's shade.
    lightPatch(cv, ellipse(96, 118, 100, 62), Color::hex(0xe8e4ff), -.14, 24);
    // The niche lamp's flame lights the niche's back, the adobe round its mouth, the bench below and the earth in front.
    lightPool(cv, 300, 165, 70, 60, kLamplight, .22);
    lightPool(cv, 302, 160, 26, 30, Color::hex(0xffd898), .5);
    lightPool(cv, 300, 208, 80, 10, kLamplight, .22);
    lightPatch(cv, polygon({{284, 186}, {316, 186}, {340, 214}, {260, 214}}), Color::hex(0xffe0a8), .14, 8);
    lightPool(cv, 300, 260, 80, 20, kLamplight, .24);
  }
}

const RoomWalls kRoom{.files = kWalls, .shell = digShell, .walls = kWallPainters, .light = wallLight, .vignette = .5,
                      .subject = {190, 140, .3}};

namespace {
// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {"-", "circle", "door", "drawer", "floor", "lamp"};
constexpr const char* kItemNames[kItemEnd - 1] = {"awl", "bottle", "key", "paper left", "paper right", "shaft",
                                                  "blade"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room13
}  // namespace art
