// Room 12, the clockmaker's cottage workshop. Solution: the book (wall 0) opens on the top piece, the scissors (wall 2)
// split the ball (wall 3) on the bottom piece, the left piece lies on its shelf (wall 1). The longcase clock shows ten
// to two with the sun high in its day window and the afternoon hours on its inner ring: 13:50 opens the drawer's lock,
// whose plate wears a colon and a clock's hands, on the right piece. Each piece fits its own hollow of the box's lid;
// the box gives the key of the door.
#include "rooms/room12/room12.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/items.h"
#include "props/lamps.h"
#include "props/seats.h"
#include "props/study.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room12Pictures() {
  return roomPictures({room12::wallPictures, room12::viewPictures});
}

namespace room12 {

using namespace level12;
using namespace palette;

namespace {

constexpr double kFloorLine = 240;
constexpr double kCeiling = 58;  // the joists show below the top bar, under the time plate
constexpr double kPost = 11;     // a half-timber post's width
constexpr double kMidRail = 150;
constexpr double kSide = 34;                 // where each side wall meets the back wall
constexpr Rect kWall1Lamp{318, 48, 28, 80};  // right of what the door's close-up sees
// The old pink limewash, faded to a warm apricot cream.
constexpr Color kLimewash = Color::hex(0xd6b89c);
constexpr Color kOchreWash = Color::hex(0xc8a67a);
constexpr Point kCandleOnWall3{226, 104};  // the sconce over the footstool, between the posts

}  // namespace

void quarryTiles(Canvas& cv, double w, double h) {
  const Theme& t = kCottageTheme;
  // Its own generator, so that the walls' seeded dressing after it stays where it was.
  Rng rng(hashName("room12 quarry tiles") + static_cast<uint32_t>(w * 3 + h));
  const Color grout = Color::hex(0xa48a72);
  cv.fill(roundRect({0, 0, w, h}), grout);
  // Small square quarries, each fired a little redder, browner or paler than its neighbours, a few scorched dark;
  // their edges worn round, the joints between them filled with old dust.
  constexpr double kTile = 12, kJoint = 1.1;
  const Color tones[] = {t.floor, t.floorAlt, mix(t.floor, kOchreWash, .35), darken(t.floorAlt, .18),
                         mix(t.floor, kCream, .18)};
  for (double y = -1; y < h; y += kTile)
    for (double x = -(static_cast<int>(y / kTile) % 2) * kTile * .5 - 1; x < w; x += kTile) {
      Color c = lighten(mix(tones[rng.below(5)], tones[rng.below(5)], rng.uniform(0, .6)), .06);
      if (rng.below(14) == 0) c = darken(c, .25);
      const Rect tile{x + kJoint / 2, y + kJoint / 2, kTile - kJoint, kTile - kJoint};
      shade(cv, roundRect(tile, rng.uniform(.6, 1.6)), c, {.bevel = .5});
      if (rng.below(4) == 0)  // a worn hollow in the tile's face
        softShape(cv,
                  ellipse(tile.centerX() + rng.uniform(-1.5, 1.5), tile.centerY() + rng.uniform(-1.5, 1.5),
                          rng.uniform(1.5, 3), rng.uniform(1, 2)),
                  lighten(c, .16).alpha(.5), 1.2);
    }
  // Feet have worn a path paler across the middle; the joints by the walls are darker with dirt.
  softShape(cv, ellipse(w / 2, h * .55, w * .32, h * .22), kCream.alpha(.16), 20);
  shadeBelow(cv, {0, 0, w, 30}, .5);
  // The tiles nearest us lie out of the lamps' reach and fall into shade.
  cv.fill(roundRect({0, h * .45, w, h * .55 + 2}),
          Paint::vertical({0, h * .45, w, h * .55 + 2}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.32)}}));
}

namespace {

// The low ceiling seen from below: limewash between dark joists that run back from over our heads to the wall plate,
// converging on the room's one vanishing point (x 240, eye height y 150), each showing its underside and the side
// that faces the middle, the outer ones more of it; the ceiling in shade, lit only round the wall's light.
void joists(Canvas& cv, Point light) {
  const Theme& t = kCottageTheme;
  constexpr double kEye = 150, kSpread = (kEye - 0) / (kEye - kCeiling);  // how far apart they run at y 0
  cv.fill(roundRect({0, 0, 480, kCeiling}),
          Paint::vertical({0, 0, 480, kCeiling}, {{0, darken(kLimewash, .42)}, {1, darken(kLimewash, .22)}}));
  cv.fill(roundRect({0, 0, 480, kCeiling}),
          Paint::radial({light.x, kCeiling}, 130, {{0, kCream.alpha(.3)}, {1, kCream.alpha(0)}}));
  for (double k = -4; k <= 4; k += 1) {
    const double xb = 240 + k * 58, xt = 240 + k * 58 * kSpread, wb = 12, wt = wb * kSpread;
    const double side = k < 0 ? 1 : -1;  // the side face turns towards the middle
    const double eb = xb + side * wb / 2, et = xt + side * wt / 2;
    const double db = std::abs(k) * 2.2, dt = db * kSpread;  // how much of that side shows
    const Shape under = polygon({{xt - wt / 2, 0}, {xt + wt / 2, 0}, {xb + wb / 2, kCeiling}, {xb - wb / 2, kCeiling}});
    const Shape face = polygon({{et, 0}, {et + side * dt, 0}, {eb + side * db, kCeiling}, {eb, kCeiling}});
    // Its shadow on the ceiling beside it, away from the light.
    const double away = light.x < xb ? 1 : -1, ex = xb + away * wb / 2, etx = xt + away * wt / 2;
    softShape(cv, polygon({{etx, 0}, {etx + away * 10, 0}, {ex + away * 6, kCeiling}, {ex, kCeiling}}),
              kPlum.alpha(.35), 3);
    if (k != 0) shade(cv, face, darken(t.panel, .4), {.bevel = .3});
    wood(cv, under, {xt - wt / 2, 0, wt, kCeiling}, t.panel, Grain::Along, 1);
    // The arris nearer the light catches it.
    const double lit = light.x < xb ? -1 : 1;
    cv.stroke(segment(xt + lit * wt / 2, 0, xb + lit * wb / 2, kCeiling), lighten(t.panel, .4).alpha(.55), .7);
  }
  // Under the top bar the joists run on into the ceiling's shade, so what shows of them reads as the ceiling's
  // band and not as loose wedges.
  cv.fill(roundRect({0, 0, 480, 36}), kPlum.alpha(.55));
  fallOff(cv, {.ceiling = {36, (kCeiling - 36) * 1.17, .55}});
  Rect plate{-4, kCeiling - 2, 488, 12};
  wood(cv, roundRect(plate, 1), plate, t.panel, Grain::Across, 1.4);
  cv.fill(roundRect({-4, kCeiling + 7, 488, 3}), darken(t.panel, .45));  // its underside, above our eyes
  shadeBelow(cv, {0, plate.bottom(), 480, 12}, .55);
}

// A braided rag rug, oval rings of mustard, teal, plum and cream laid flat on the tiles.
void ragRug(Canvas& cv, double x1, double x2, double d1, double d2) {
  const Theme& t = kCottageTheme;
  castShadow(cv, 0, 1.4, 1, .45, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const double w = x2 - x1, h = (d2 - d1) * 190;
      // Close tones, braided: a soft weave rather than rings to count.
      const Color rings[] = {mix(t.accent, t.floorAlt, .5), mix(t.cloth, t.floorAlt, .45), mix(t.accent, kCream, .3)};
      Rng& rng = cv.rng();
      for (double k = 1; k > .1; k -= .06) {
        const Color c = rings[rng.below(3)];
        fabric(cv, ellipse(w / 2, h / 2, w / 2 * k, h / 2 * k), c, .5);
        cv.stroke(ellipse(w / 2, h / 2, w / 2 * k - 1.2, h / 2 * k - 1.2), darken(c, .25).alpha(.5), .7, 1.4);
        // The plait: each braid's strands lit where they cross over, in short ticks along the ring.
        const double mid = w / 2 * (k - .03), midH = h / 2 * (k - .03);
        cv.stroke(ellipse(w / 2, h / 2, mid, midH), lighten(c, .3).alpha(.45), 1.8, 1.6);
        cv.stroke(ellipse(w / 2, h / 2, mid - 1.1, midH - 1.1), darken(c, .3).alpha(.35), .8, 1.6);
      }
      // The outer braid, darker and whipped, the rug's border.
      cv.stroke(ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2), darken(t.cloth, .25), 3);
      cv.stroke(ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2), lighten(t.cloth, .2).alpha(.5), 2, 1.4);
      cv.stroke(ellipse(w / 2, h / 2, w / 2 - .8, h / 2 - .8), darken(t.floorAlt, .3), 1.2);
    });
  });
}

// A plaited rush mat laid flat on the tiles: a fine weave of straw strips, lit and shaded in turn, bound at its edge.
void rushMat(Canvas& cv, double x1, double x2, double d1, double d2) {
  castShadow(cv, 0, 1.4, 1, .45, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const double w = x2 - x1, h = (d2 - d1) * 190;
      const Color rush = Color::hex(0xc4a464);
      Rng& rng = cv.rng();
      fabric(cv, roundRect({0, 0, w, h}, 4), rush, .6);
      cv.clip(roundRect({0, 0, w, h}, 4), [&] {
        int row = 0;
        for (double y = 2; y < h; y += 4.5, ++row)
          for (double x = (row % 2) * 4.5 - 4; x < w; x += 9) {
            const Color c = mix(rush, Color::hex(0x9a7a40), rng.uniform(0, .6));
            cv.stroke(segment(x, y, x + 5.5, y + 2.2), lighten(c, .22).alpha(.7), 1.8);
            cv.stroke(segment(x, y + 1.6, x + 5.5, y + 3.8), darken(c, .25).alpha(.5), .6);
          }
      });
      cv.stroke(roundRect({1.5, 1.5, w - 3, h - 3}, 3), darken(rush, .38), 3);
      cv.stroke(roundRect({1.5, 1.5, w - 3, h - 3}, 3), lighten(rush, .15).alpha(.5), 1, 1.6);
    });
  });
}

// A leaded casement deep in the wall: diamond panes over a noon sky, the sun high in the top corner.
void leadedWindow(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  shade(cv, roundRect(r.inset(-6), 2), darken(kLimewash, .18), {.bevel = -2});
  cv.clip(roundRect(r), [&] {
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x6fa8d8)}, {1, Color::hex(0xdfe8d0)}}));
    cv.fill(ellipse(r.x + r.w * .72, r.y + r.h * .12, r.w * .11), kSun);
    haze(cv, ellipse(r.x + r.w * .72, r.y + r.h * .12, r.w * .22), Paint(kSun.alpha(.5)), 6);
    cv.fill(ellipse(r.x + r.w * .25, r.bottom() + r.h * .05, r.w * .7, r.h * .32), Color::hex(0x8ab060));
    cv.fill(ellipse(r.x + r.w * .85, r.bottom() + r.h * .1, r.w * .6, r.h * .3), Color::hex(0x6f9a50));
    const Color lead = darken(t.panel, .2).alpha(.85);
    for (double k = -r.h; k < r.w + r.h; k += 12) {
      cv.stroke(segment(r.x + k, r.y, r.x + k - r.h * .8, r.bottom()), lead, .8);
      cv.stroke(segment(r.x + k, r.y, r.x + k + r.h * .8, r.bottom()), lead, .8);
    }
  });
  glow(cv, roundRect(r));
  wood(cv, roundRect({r.centerX() - 2.5, r.y, 5, r.h}), r, t.panel, Grain::Along, .8);
  cv.stroke(roundRect(r), t.panel, 3);
  Rect sill{r.x - 9, r.bottom() + 3, r.w + 18, 6};
  wood(cv, roundRect(sill, 1.2), sill, lighten(t.panel, .25), Grain::Across, 1.2);
  shadeBelow(cv, {sill.x, sill.bottom(), sill.w, 6}, .4);
}

// Old limewash: soft patches where coats have worn thin or been patched, and the plaster
// greyer along the timbers where smoke and hands have dulled it.
void limewashWear(Canvas& cv, std::initializer_list<double> posts) {
  Rng& rng = cv.rng();
  for (int i = 0; i < 16; ++i) {
    const double x = rng.uniform(40, 440), y = rng.uniform(kCeiling + 12, kFloorLine - 14);
    const bool darker = rng.below(2);
    softShape(cv, ellipse(x, y, rng.uniform(10, 26), rng.uniform(6, 14)),
              (darker ? kPlum.alpha(.07) : kCream.alpha(.12)), 8);
  }
  // Hairline cracks read as pen marks or hidden signs at the wall's size, so the plaster keeps none; the draws that
  // placed them stay, so the rest of the wall's seeded grain is unchanged.
  for (int i = 0; i < 6; ++i) {
    rng.uniform(50, 430), rng.uniform(kCeiling + 16, kFloorLine - 30);
    for (int k = 0; k < 4; ++k) rng.uniform(-5, 5), rng.uniform(3, 7);
  }
  for (double x : posts)
    for (double side : {-1.0, 1.0})
      softShape(cv, roundRect({x + side * (kPost / 2 + 3) - 4, kCeiling, 8, kFloorLine - kCeiling}), kPlum.alpha(.1),
                5);
  softShape(cv, roundRect({0, kCeiling, 480, 10}), kPlum.alpha(.12), 7);  // under the wall plate
}

// The sand in the lime: fine grains a little darker and lighter than the wash, `size` the smallest one's radius.
void limeSand(Canvas& cv, Rng& rng, Rect area, int grains, double size) {
  for (int i = 0; i < grains; ++i) {
    const double x = rng.uniform(area.x, area.right()), y = rng.uniform(area.y, area.bottom());
    cv.fill(ellipse(x, y, rng.uniform(size, size * 2)), rng.below(2) ? kPlum.alpha(.1) : kCream.alpha(.16));
  }
}

// The lime plaster's own surface, on a generator of its own so the wall's seeded dressing stays where it was: each
// panel between the posts laid on a little lighter or darker than its neighbours, the trowel's broad sweeps, the sand
// in the lime as a fine grain, and a dull tide of smoke and hands above the mid rail and along the sill. Every mark is
// soft and far below the dressing's value, so none reads as a sign.
void plasterSurface(Canvas& cv, std::initializer_list<double> posts) {
  std::vector<double> edges{kSide};
  for (double x : posts)
    if (x > kSide + 10 && x < 480 - kSide - 10) edges.push_back(x);
  edges.push_back(480 - kSide);
  std::sort(edges.begin(), edges.end());
  uint32_t seed = hashName("room12 plaster");
  for (double x : posts) seed = seed * 31 + static_cast<uint32_t>(x);
  Rng rng(seed);
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const double x0 = edges[i], x1 = edges[i + 1];
    for (auto [y0, y1] : {std::pair{kCeiling, kMidRail}, std::pair{kMidRail, kFloorLine}}) {
      const Rect panel{x0, y0, x1 - x0, y1 - y0};
      const double k = rng.uniform(-1, 1);
      cv.fill(roundRect(panel), k < 0 ? kPlum.alpha(-k * .07) : kCream.alpha(k * .1));
      // Each panel a shade deeper at its head, where the plate overhangs it.
      cv.fill(roundRect(panel), Paint::vertical(panel, {{0, kPlum.alpha(.08)}, {.5, kPlum.alpha(0)}}));
    }
  }
  for (int i = 0; i < 70; ++i) {  // the trowel's sweeps, long and low
    const double x = rng.uniform(30, 450), y = rng.uniform(kCeiling + 4, kFloorLine - 8);
    const double rx = rng.uniform(14, 34), ry = rng.uniform(2.5, 6);
    const bool light = rng.below(2);
    cv.at(x, y, rng.uniform(-12, 12), 1, [&] {
      softShape(cv, ellipse(0, 0, rx, ry), light ? kCream.alpha(.16) : kPlum.alpha(.08), 3);
    });
  }
  limeSand(cv, rng, {20, kCeiling, 440, kFloorLine - 8 - kCeiling}, 900, .35);
  softShape(cv, roundRect({0, kMidRail - 16, 480, 14}), kPlum.alpha(.1), 6);
  softShape(cv, roundRect({0, kFloorLine - 30, 480, 22}), kPlum.alpha(.12), 8);
}

// A stencilled vine run along the limewash under the wall plate, faded with the wash: a wavy stem with a leaf at
// each crest and trough, too soft and too regular to read as anything but the plaster's ornament.
void stencilFrieze(Canvas& cv, double y) {
  const Color ink = Color::hex(0x8a4a3a, .55), leaf = Color::hex(0x6a7a4a, .6);
  std::string stem = "M 30 " + std::to_string(y);
  for (double x = 30; x < 450; x += 16)
    stem += " Q " + std::to_string(x + 8) + " " + std::to_string(y + ((int(x - 30) / 16) % 2 ? 4 : -4)) + " " +
            std::to_string(x + 16) + " " + std::to_string(y);
  cv.stroke(svgPath(stem), ink, .9);
  for (double x = 38, side = -1; x < 450; x += 16, side = -side)
    cv.at(x, y + side * 3, side < 0 ? -35 : 145, 1, [&] { cv.fill(svgPath("M0 0 Q3 -2.2 6.5 0 Q3 2.2 0 0Z"), leaf); });
  cv.stroke(segment(30, y - 8, 450, y - 8), ink.alpha(.2), .6);
  cv.stroke(segment(30, y + 8, 450, y + 8), ink.alpha(.2), .6);
}

// A square oak peg driven through a joint, its end grain a shade lighter than the timber round it.
void timberPeg(Canvas& cv, Point c) {
  cv.fill(roundRect({c.x - 1.6, c.y - 1.6, 3.2, 3.2}, .6), darken(kCottageTheme.panel, .45));
  cv.fill(roundRect({c.x - 1.1, c.y - 1.2, 2.2, 2.2}, .5), lighten(kCottageTheme.panel, .22));
}

// The seasoning checks of an old post: a few fine splits along its grain, each with its lit lip.
void timberChecks(Canvas& cv, Rect p) {
  Rng& rng = cv.rng();
  for (int i = 0; i < 3; i++) {
    const double x = rng.uniform(p.x + 2.5, p.right() - 2.5), y = rng.uniform(p.y + 12, p.bottom() - 50);
    const double len = rng.uniform(18, 44), bend = rng.uniform(-1.2, 1.2);
    const std::string path = "M" + std::to_string(x) + " " + std::to_string(y) + " Q" + std::to_string(x + bend) + " " +
                             std::to_string(y + len / 2) + " " + std::to_string(x + bend * .4) + " " +
                             std::to_string(y + len);
    cv.stroke(svgPath(path), darken(kCottageTheme.panel, .55).alpha(.8), .55);
    cv.at(.6, 0, 0, 1, [&] { cv.stroke(svgPath(path), lighten(kCottageTheme.panel, .25).alpha(.35), .35); });
  }
}

// A stoneware crock glazed brown over a cream body, or, tall, a butter churn with its dasher: dressing for a bare
// stretch of floor, one of each in the room.
void stoneware(Canvas& cv, Rect r, bool churn) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 2.5);
  castShadow(cv, 1.5, 1, 2.5, .4, [&] {
    cv.fit(r, 40, 60, [&] {
      const Color cream = Color::hex(0xe0d0b0), glaze = Color::hex(0x7a4a2a);
      if (churn) {
        tube(cv, segment(20, 0, 20, 14), kCottageTheme.timber, 2.4);
        shade(cv, svgPath("M8 14 L32 14 L36 58 Q20 61 4 58Z"), cream, {.bevel = 1.4, .gloss = .25});
        shade(cv, svgPath("M7 14 L33 14 L33.6 22 Q20 24 6.4 22Z"), glaze, {.bevel = .8, .gloss = .5});
        shade(cv, ellipse(20, 14, 12.5, 3), darken(glaze, .2), {.bevel = .6});
        for (double y : {34.0, 50.0})
          cv.stroke(
              svgPath("M5.5 " + std::to_string(y) + " Q20 " + std::to_string(y + 2.5) + " 34.5 " + std::to_string(y)),
              darken(cream, .3), .8);
      } else {
        shade(cv, svgPath("M6 24 Q2 40 8 58 Q20 61 32 58 Q38 40 34 24Z"), cream, {.bevel = 1.4, .gloss = .25});
        shade(cv, svgPath("M5 24 Q4 30 4.5 34 Q20 37 35.5 34 Q36 30 35 24Z"), glaze, {.bevel = .8, .gloss = .5});
        shade(cv, ellipse(20, 24, 15, 3.6), darken(glaze, .15), {.bevel = .6});
        cv.fill(ellipse(20, 24.4, 11.5, 2.4), darken(glaze, .6));
      }
    });
  });
}

// A heavy walnut bench, its top at y, between x1 and x2: a thick top board seen a little from above with its end
// grain, a shallow apron, and four square legs splayed a little on the tiles, joined by a stretcher, with the floor
// in shade under it.
void bench(Canvas& cv, double x1, double x2, double y) {
  const Theme& t = kCottageTheme;
  const double foot = kFloorLine + 5;
  contactShadow(cv, (x1 + x2) / 2, foot, (x2 - x1) * .6, 5);
  softShape(cv, roundRect({x1 + 4, y + 8, x2 - x1 - 6, foot - y - 6}, 3), kPlum.alpha(.5), 4);  // shade beneath
  // The back legs and the stretcher, deeper in shade; then the front legs.
  for (double x : {x1 + 10, x2 - 16})
    wood(cv, roundRect({x, y + 4, 5, foot - 4 - y}), {x, y, 5, 40}, darken(t.timber, .4), Grain::Along, .8);
  const Rect stretcher{x1 + 8, foot - 9, x2 - x1 - 16, 3};
  wood(cv, roundRect(stretcher, 1), stretcher, darken(t.timber, .3), Grain::Across, .8);
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? x1 + 4 : x2 - 11;
    const Shape leg = polygon({{x, y + 5}, {x + 7, y + 5}, {x + 7 + side * 1.2, foot}, {x + side * 1.2, foot}});
    wood(cv, leg, {x - 2, y, 11, foot - y}, t.timber, Grain::Along, 1);
    cv.stroke(segment(x + .6, y + 6, x + .6 + side * 1.2, foot - 1), lighten(t.timber, .3).alpha(.5), .5);
    softShape(cv, ellipse(x + 3.5 + side * 1.2, foot, 6, 1.6), kPlum.alpha(.55), 1.5);
  }
  const Rect apron{x1 + 3, y + 5, x2 - x1 - 6, 5};
  wood(cv, roundRect(apron), apron, darken(t.timber, .15), Grain::Across, 1);
  shadeBelow(cv, {apron.x, apron.bottom(), apron.w, 4}, .5);
  // The top: its upper face lit, its thick front edge, the ends' grain showing rings.
  // The top seen from a little above: a deep board running back to the wall, darker at its far edge.
  const Shape face = polygon({{x1 + 6, y - 10}, {x2 - 6, y - 10}, {x2, y + 1}, {x1, y + 1}});
  wood(cv, face, {x1, y - 10, x2 - x1, 11}, lighten(t.timber, .22), Grain::Across, .8);
  cv.fill(face, Paint::vertical({0, y - 10, 1, 11}, {{0, kPlum.alpha(.3)}, {.6, kPlum.alpha(0)}}));
  const Rect edge{x1, y + 1, x2 - x1, 5};
  wood(cv, roundRect(edge, 1.2), edge, lighten(t.timber, .05), Grain::Across, 1.2);
  cv.stroke(segment(x1 + 1, y + 1.3, x2 - 1, y + 1.3), lighten(t.timber, .45).alpha(.6), .5);
  for (double x : {x1, x2 - 3}) shade(cv, roundRect({x, y + 1, 3, 5}, 1), lighten(t.timber, .3), {.bevel = .4});
  Rng& rng = cv.rng();
  for (int i = 0; i < 4; ++i) {  // dents and scratches of use along the edge
    const double sx = rng.uniform(x1 + 8, x2 - 8);
    cv.stroke(segment(sx, y + 2.2, sx + rng.uniform(2, 6), y + 2.6), darken(t.timber, .4).alpha(.5), .35);
  }
}

// An oak settle standing forward of the wall: a high back of plain boards under a shaped cresting rail, solid side
// boards whose inner faces run forward to rolled arms, and a deep seat seen from above with a boarded box front on a
// plinth. The seat's back edge is at y - 14 and its front edge at y; the back is boarded, not panelled, so that
// nothing in it reads as a door.
void settle(Canvas& cv, double x1, double x2, double y) {
  const Theme& t = kCottageTheme;
  const Color oak = lighten(t.timber, .05);
  const double seatBack = y - 14, foot = y + 24, lean = 9;  // the sides come forward (outwards) by `lean`
  contactShadow(cv, (x1 + x2) / 2, foot, (x2 - x1) * .62, 5);
  softShape(cv, roundRect({x1 - lean, foot - 3, x2 - x1 + 2 * lean + 6, 9}, 4), kPlum.alpha(.45), 4);
  castShadow(cv, 3, 3, 5, .4, [&] {
    const Rect back{x1 + 2, seatBack - 70, x2 - x1 - 4, 72};
    wood(cv, roundRect(back, 2), back, darken(oak, .14), Grain::Along, 1.4);
    // A framed back of two tall fielded panels: each sunk in its frame, its raised field bevelled and catching the
    // light on its upper left edges, the muntin between them.
    const double pw = (back.w - 24) / 2;
    for (double px : {back.x + 8, back.x + 16 + pw}) {
      const Rect panel{px, back.y + 12, pw, back.h - 20};
      shade(cv, roundRect(panel, 1.5), darken(oak, .3), {.bevel = -1.2});
      const Rect field = panel.inset(5);
      wood(cv, roundRect(field, 1), field, darken(oak, .08), Grain::Along, .9);
      shade(cv, roundRect(field, 1), darken(oak, .08).alpha(.4), {.bevel = 1.4});
      cv.stroke(segment(field.x + 1, field.y + .6, field.right() - 1, field.y + .6), kHighlight.alpha(.35), .6);
    }
    cv.fill(roundRect({back.x + 8 + pw + 2, back.y + 10, 4, back.h - 16}), kPlum.alpha(.12));
    shadeBelow(cv, {back.x, back.y, back.w, 8}, .35);  // under the cresting
    // The back darkens down towards the seat, in the shade of the sides and the sitter's place.
    cv.fill(roundRect(back),
            Paint::vertical(back, {{0, kPlum.alpha(0)}, {.7, kPlum.alpha(.08)}, {1, kPlum.alpha(.3)}}));
    // The cresting: a rail rising to a gentle hump in the middle, its ends rolled over the sides.
    const double cx = (x1 + x2) / 2, top = back.y - 8;
    const std::string l = std::to_string(x1 - 3), r = std::to_string(x2 + 3), yb = std::to_string(top + 8),
                      yt = std::to_string(top + 2), yh = std::to_string(top - 5);
    wood(cv,
         svgPath("M" + l + " " + yb + " L" + l + " " + yt + " Q" + std::to_string(cx - 30) + " " + yt + " " +
                 std::to_string(cx) + " " + yh + " Q" + std::to_string(cx + 30) + " " + yt + " " + r + " " + yt + " L" +
                 r + " " + yb + "Z"),
         {x1, top - 5, x2 - x1, 14}, oak, Grain::Across, 1.2);
  });
  // The seat: its top in the light, darker where it meets the back, and the thick front edge of the board.
  const Shape seat = polygon({{x1 + 2, seatBack}, {x2 - 2, seatBack}, {x2 + lean - 2, y}, {x1 - lean + 2, y}});
  wood(cv, seat, {x1 - lean, seatBack, x2 - x1 + 2 * lean, 14}, lighten(oak, .12), Grain::Across, .8);
  cv.fill(seat,
          Paint::vertical({0, seatBack, 1, 14}, {{0, kPlum.alpha(.35)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(0)}}));
  const Rect edge{x1 - lean, y, x2 - x1 + 2 * lean, 5};
  wood(cv, roundRect(edge, 1.5), edge, lighten(oak, .05), Grain::Across, 1);
  // The boarded box under the seat, in the seat's shade, on a plinth.
  const Rect front{x1 - lean + 3, y + 5, x2 - x1 + 2 * lean - 6, foot - y - 9};
  wood(cv, roundRect(front), front, darken(oak, .2), Grain::Across, 1);
  for (double x = front.x + 20; x < front.right() - 8; x += 20)
    cv.stroke(segment(x, front.y, x, front.bottom()), darken(oak, .5).alpha(.6), .8);
  shadeBelow(cv, {front.x, front.y, front.w, 6}, .5);
  const Rect plinth{x1 - lean, foot - 5, x2 - x1 + 2 * lean, 5};
  wood(cv, roundRect(plinth, 1), plinth, darken(oak, .28), Grain::Across, .8);
  // The sides: each inner face runs from the back forward to the arm's front post; the arm rolls over at the top.
  for (double side : {-1.0, 1.0}) {
    const double xb = side < 0 ? x1 : x2, xf = xb + side * lean, w = 8;
    const double xin = xb - side * w;  // the inner face's back edge, towards the middle
    const Shape face = polygon({{xin, seatBack - 30},
                                {xb, seatBack - 36},
                                {xf, y - 34},
                                {xf, foot - 5},
                                {xf - side * w * .5, foot - 5},
                                {xin, seatBack}});
    castShadow(cv, -side * 1.5, 1.5, 3, .4, [&] {
      wood(cv, face, {std::min(xin, xf) - 2, seatBack - 36, w + lean + 4, 70}, darken(oak, side < 0 ? .02 : .18),
           Grain::Along, .8);
      // The arm: a rolled top on the front post, its end lit.
      const Rect post{std::min(xf, xf - side * w), y - 36, w, foot - 5 - (y - 36)};
      wood(cv, roundRect(post, 2), post, oak, Grain::Along, 1);
      shade(cv, ellipse(post.centerX(), post.y + 1, w * .75, 4), lighten(oak, .15), {.bevel = .8, .gloss = .3});
    });
  }
}

// The inglenook's fire: a brick chimney breast with an oak bressumer over the opening, logs burning on iron dogs, a
// kettle hanging on its crane, and the glow falling on the hearth stones.
void fireplace(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  Rng& rng = cv.rng();
  const Color brick = Color::hex(0xa8583e);
  cv.clip(roundRect(r), [&] {
    cv.fill(roundRect(r), darken(brick, .35));
    for (double y = r.y; y < r.bottom(); y += 7)
      for (double x = r.x - (static_cast<int>((y - r.y) / 7) % 2) * 7; x < r.right(); x += 14)
        shade(cv, roundRect({x + .6, y + .6, 12.8, 5.8}, 1), mix(brick, darken(brick, .25), rng.uniform()),
              {.bevel = .5});
  });
  // The breast stands forward of the wall: the fire's side of its face warm, its upper courses falling into the
  // ceiling's shade, soot climbing from the opening; its side returns in brick on either hand, the far one deeper in
  // shade, and the breast's own shadow on the plaster beside it.
  cv.fill(roundRect(r), Paint::vertical(r, {{0, kPlum.alpha(.42)}, {.45, kPlum.alpha(.12)}, {1, kPlum.alpha(0)}}));
  softShape(cv, ellipse(r.centerX(), r.bottom() - 70, r.w * .3, 34), Color::hex(0x2a1a18, .4), 12);
  cv.fill(roundRect(r), Paint::linear({r.x, 0}, {r.right(), 0},
                                      {{0, kHighlight.alpha(.08)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.18)}}));
  softShape(cv, roundRect({r.right() + 9, r.y, 10, r.h}), kPlum.alpha(.35), 6);
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? r.x - 9 : r.right();
    const Rect ret{x, r.y, 9, r.h};
    cv.clip(roundRect(ret), [&] {
      cv.fill(roundRect(ret), darken(brick, .45));
      for (double y = r.y; y < r.bottom(); y += 7)
        for (double bx = x - (static_cast<int>((y - r.y) / 7) % 2) * 3; bx < x + 9; bx += 6)
          shade(cv, roundRect({bx + .5, y + .6, 5, 5.8}, .8), darken(brick, side < 0 ? .3 : .5), {.bevel = .3});
      cv.fill(
          roundRect(ret),
          Paint::vertical(ret, {{0, kPlum.alpha(.5)}, {.5, kPlum.alpha(side < 0 ? .15 : .35)}, {1, kPlum.alpha(.2)}}));
    });
    // The arris where the face turns into its return: a dark joint on both sides, so no pale line runs down it.
    cv.stroke(segment(side < 0 ? r.x : r.right(), r.y, side < 0 ? r.x : r.right(), r.bottom()),
              kPlum.alpha(side < 0 ? .3 : .5), 1);
  }
  const Rect opening{r.x + 14, r.bottom() - 62, r.w - 28, 62};
  cv.fill(arch(opening, 6), Color::hex(0x2a1a18));
  // The firebox's brick cheeks splay in to its back, and soot blackens them towards the top.
  const Rect backWall{opening.x + 12, opening.y + 10, opening.w - 24, opening.h - 14};
  cv.clip(arch(opening, 6), [&] {
    cv.fill(polygon({{opening.x, opening.y},
                     {backWall.x, backWall.y},
                     {backWall.x, backWall.bottom()},
                     {opening.x, opening.bottom()}}),
            darken(brick, .55));
    cv.fill(polygon({{opening.right(), opening.y},
                     {backWall.right(), backWall.y},
                     {backWall.right(), backWall.bottom()},
                     {opening.right(), opening.bottom()}}),
            darken(brick, .6));
    for (double y = backWall.y + 3; y < backWall.bottom(); y += 7)
      cv.stroke(segment(backWall.x, y, backWall.right(), y), Color::hex(0x1a1010, .6), .7);
    cv.fill(roundRect(opening), Paint::vertical(opening, {{0, Color::hex(0x120a0a, .85)},
                                                          {.6, Color::hex(0x120a0a, .2)},
                                                          {1, Color::hex(0x120a0a, 0)}}));
  });
  innerShadow(cv, arch(opening, 6), 6, 8, .8);
  // The fire: logs on the dogs, flames rising, embers under them.
  const double fx = opening.centerX(), fy = opening.bottom() - 8;
  for (int i = 0; i < 2; ++i)
    wood(cv, roundRect({fx - 24 + i * 8, fy - 8 - i * 5, 40, 7}, 3.5), {fx - 24, fy - 14, 40, 12}, Color::hex(0x5a3a28),
         Grain::Across, .8);
  // The fire lights the back of the opening, soot darkens the bricks above it.
  cv.clip(arch(opening, 6), [&] { softShape(cv, ellipse(fx, fy - 14, 40, 30), Color::hex(0xb8502a, .55), 12); });
  softShape(cv, ellipse(fx, opening.y - 4, r.w * .36, 9), Color::hex(0x2a1a18, .35), 6);
  // Tongues of flame in three layers, a soft red mantle, orange tongues and yellow cores, licking up unevenly.
  auto tongue = [&](double x, double y, double h, double w, double lean) {
    return svgPath("M" + std::to_string(x - w) + " " + std::to_string(y) + " C" + std::to_string(x - w * 1.1) + " " +
                   std::to_string(y - h * .5) + " " + std::to_string(x + lean - w * .2) + " " +
                   std::to_string(y - h * .7) + " " + std::to_string(x + lean) + " " + std::to_string(y - h) + " C" +
                   std::to_string(x + lean + w * .1) + " " + std::to_string(y - h * .6) + " " +
                   std::to_string(x + w * 1.1) + " " + std::to_string(y - h * .45) + " " + std::to_string(x + w) + " " +
                   std::to_string(y) + "Z");
  };
  const double base = fy - 6;
  // The bed of embers on the hearth under the logs, glowing red to orange.
  softShape(cv, ellipse(fx, fy + 1, 30, 5), Color::hex(0xd8502a, .85), 3);
  Rng& sparks = cv.rng();
  for (int i = 0; i < 14; ++i) {
    const Shape e = ellipse(fx - 26 + sparks.uniform(0, 50), fy - 1 + sparks.uniform(0, 4), sparks.uniform(.8, 1.8));
    cv.fill(e, i % 3 ? Color::hex(0xffa040) : Color::hex(0xffe080));
    glow(cv, e);
  }
  // Flames in three layers behind the front log: a wide red mantle, orange tongues, and pale yellow cores, uneven
  // and leaning, each lighting the soot round it.
  softShape(cv, ellipse(fx, base - 14, 32, 22), Color::hex(0xe8502a, .5), 8);
  const std::tuple<double, double, double, double> mantle[] = {
      {-18, 26, 10, -5}, {-6, 44, 13, 2}, {8, 38, 12, -3}, {20, 24, 9, 5}};
  const std::tuple<double, double, double, double> tongues[] = {
      {-15, 24, 7, -4}, {-7, 36, 8, 3}, {1, 42, 8, -2}, {9, 32, 7, 3}, {17, 20, 6, 4}};
  for (auto [dx, h, w, lean] : mantle)
    cv.fill(
        tongue(fx + dx, base + 2, h, w, lean),
        Paint::vertical({fx + dx - w, base - h, 2 * w, h + 2},
                        {{0, Color::hex(0xe86030, .0)}, {.35, Color::hex(0xd8482a, .8)}, {1, Color::hex(0xb83018)}}));
  for (auto [dx, h, w, lean] : tongues) {
    const Shape outer = tongue(fx + dx, base, h, w, lean);
    cv.fill(outer, Paint::vertical({fx + dx - w, base - h, 2 * w, h},
                                   {{0, Color::hex(0xffc060)}, {.5, Color::hex(0xf88a30)}, {1, Color::hex(0xe05a24)}}));
    const Shape core = tongue(fx + dx + lean * .2, base, h * .55, w * .45, lean * .4);
    cv.fill(core, Paint::vertical({fx + dx - w, base - h * .55, 2 * w, h * .55},
                                  {{0, Color::hex(0xfff4c0)}, {1, Color::hex(0xffd870)}}));
    glow(cv, outer);
  }
  haze(cv, ellipse(fx, base - 22, 36, 28), Paint(Color::hex(0xffb060, .35)), 8);
  // Two logs laid across the dogs in front, round and barked, their cut ends lit by the fire, glowing cracks
  // in their undersides where they burn.
  auto bar = [](double x1, double y1, double x2, double y2, double rr) {
    const double len = std::hypot(x2 - x1, y2 - y1), nx = -(y2 - y1) / len * rr, ny = (x2 - x1) / len * rr;
    return polygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}) +
           ellipse(x1, y1, rr);
  };
  auto log = [&](double x1, double y1, double x2, double y2, double rr) {
    const Shape l = bar(x1, y1, x2, y2, rr);
    shade(cv, l, Color::hex(0x4a2e22), {.bevel = .9});
    cv.clip(l, [&] {
      for (double k = .1; k < 1; k += .16) {
        const double x = x1 + (x2 - x1) * k, y = y1 + (y2 - y1) * k;
        cv.stroke(segment(x - 3, y - rr * .5, x + 4, y - rr * .3), Color::hex(0x2a1a14, .7), .5);
      }
      cv.fill(bar(x1, y1 + rr * .75, x2, y2 + rr * .75, rr * .4), Color::hex(0xf06a28, .75));
    });
    const Shape end = ellipse(x2, y2, rr * .6, rr);
    shade(cv, end, Color::hex(0xb8805a), {.bevel = .5});
    cv.stroke(ellipse(x2, y2, rr * .3, rr * .5), Color::hex(0x7a4a30), .45);
    cv.fill(
        ellipse(x2, y2, rr * .6, rr),
        Paint::linear({x2 - rr, y2}, {x2 + rr, y2}, {{0, Color::hex(0xff9040, .45)}, {1, Color::hex(0xff9040, 0)}}));
  };
  log(fx - 30, fy - 3, fx + 22, fy - 6, 4.2);
  log(fx + 26, fy - 1, fx - 18, fy - 9, 3.6);
  for (int i = 0; i < 5; ++i) {
    const Shape e = ellipse(fx + sparks.uniform(-14, 14), base - sparks.uniform(42, 56), .7);
    cv.fill(e, Color::hex(0xffd080));
    glow(cv, e);
  }
  // The iron dogs the logs rest on: an upright with a ball finial on splayed feet either side.
  for (double x : {fx - 28, fx + 24}) {
    castShadow(cv, .5, 1, 1, .5, [&] {
      metal(cv, polygon({{x - 4, fy + 6}, {x + 8, fy + 6}, {x + 4, fy + 2}, {x, fy + 2}}), kIron, .4);
      metal(cv, roundRect({x + .6, fy - 16, 2.8, 20}, 1), kIron, .5);
      metal(cv, ellipse(x + 2, fy - 17, 2.6), Color::hex(0x6a5a60), .6);
    });
    cv.fill(ellipse(x + 1.4, fy - 18, .9), Color::hex(0xffb060, .7));  // the fire caught on the finial
  }
  // The bressumer: one great oak beam over the opening, and the hearth stones before it.
  const Rect beam{r.x - 4, opening.y - 12, r.w + 8, 13};
  castShadow(cv, 0, 3, 3, .5, [&] { wood(cv, roundRect(beam, 2), beam, t.panel, Grain::Across, 1.6); });
  // The hearth: stone slabs lying on the floor and reaching out into the room, their near edge lit by the fire.
  const double hy = r.bottom(), hd = 8;
  const Shape hearth =
      polygon({{r.x - 10, hy - 1}, {r.right() + 10, hy - 1}, {r.right() + 16, hy + hd}, {r.x - 16, hy + hd}});
  softShape(
      cv,
      polygon({{r.x - 16, hy + hd}, {r.right() + 16, hy + hd}, {r.right() + 14, hy + hd + 3}, {r.x - 14, hy + hd + 3}}),
      kPlum.alpha(.5), 2);
  const Color stone = Color::hex(0x8a7a6a);
  shade(cv, hearth, stone, {.bevel = .6});
  cv.clip(hearth, [&] {
    // Worn flags of different sizes, each a shade of its own, the fire's glow warmest in the middle before it.
    double x0 = r.x - 16;
    for (double k : {.17, .41, .63, .86, 1.1}) {
      const double x = r.x - 10 + (r.w + 20) * k;
      const Shape flag =
          polygon({{x0 + 3, hy - 1}, {x, hy - 1}, {x + (k - .5) * 14, hy + hd}, {x0 + (k - .7) * 14, hy + hd}});
      cv.fill(flag, mix(stone, darken(stone, .2), cv.rng().uniform()).alpha(.6));
      cv.stroke(segment(x, hy - 1, x + (k - .5) * 14, hy + hd), darken(stone, .4), .7);
      x0 = x;
    }
    cv.fill(hearth, Paint::vertical({0, hy, 1, hd}, {{0, kPlum.alpha(.35)}, {1, Color::hex(0xffb070, .2)}}));
    softShape(cv, ellipse(r.centerX(), hy + 2, r.w * .35, 5), Color::hex(0xffa050, .35), 4);
  });
  cv.fill(
      polygon(
          {{r.x - 16, hy + hd - 1.2}, {r.right() + 16, hy + hd - 1.2}, {r.right() + 16, hy + hd}, {r.x - 16, hy + hd}}),
      Color::hex(0xf0d8b0, .6));
}

// A framed oil painting of a sailing barge on a calm estuary, in a plain walnut frame: no sun, no figures.
void bargePainting(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect(r, 2), r, t.panel, Grain::Across, 1.6);
    const Rect canvas = r.inset(6);
    cv.clip(roundRect(canvas), [&] {
      cv.fill(roundRect(canvas), Paint::vertical(canvas, {{0, Color::hex(0x9ab8c8)},
                                                          {.6, Color::hex(0xe0d8c0)},
                                                          {.62, Color::hex(0x5a7a88)},
                                                          {1, Color::hex(0x3a5a68)}}));
      const double hy = canvas.y + canvas.h * .62, bx = canvas.x + canvas.w * .45;
      cv.fill(ellipse(canvas.x + canvas.w * .85, hy, canvas.w * .3, canvas.h * .1), Color::hex(0x6a7a5a));
      cv.fill(polygon({{bx - 14, hy - 2}, {bx + 14, hy - 2}, {bx + 10, hy + 3}, {bx - 11, hy + 3}}),
              Color::hex(0x3a2a22));
      cv.fill(polygon({{bx - 1, hy - 32}, {bx - 1, hy - 4}, {bx - 16, hy - 4}}), Color::hex(0xa8482e));
      cv.fill(polygon({{bx + 1, hy - 28}, {bx + 1, hy - 4}, {bx + 12, hy - 4}}), Color::hex(0xb8603a));
      cv.stroke(segment(canvas.x, hy + 6, canvas.right(), hy + 5), kHighlight.alpha(.25), 1);
    });
    innerShadow(cv, roundRect(canvas), 1.5, 2, .5);
  });
}

// An iron wall sconce holding a lit candle in a drip pan, for the corner that the window does not light.
void candleSconce(Canvas& cv, Point at) {
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    metal(cv, roundRect({at.x - 3, at.y - 4, 6, 22}, 2), kIron, .6);
    tube(cv,
         svgPath("M" + std::to_string(at.x) + " " + std::to_string(at.y + 14) + " Q" + std::to_string(at.x + 10) + " " +
                 std::to_string(at.y + 16) + " " + std::to_string(at.x + 12) + " " + std::to_string(at.y + 6)),
         kIron, 1.8);
    metal(cv, ellipse(at.x + 12, at.y + 5, 7, 2.2), kIron, .6);
    paper(cv, roundRect({at.x + 9.5, at.y - 12, 5, 16}, 1.5), Color::hex(0xf4ead0));
  });
  const Shape flame = ellipse(at.x + 12, at.y - 16, 2, 4);
  cv.fill(flame, Color::hex(0xffe6a0));
  glow(cv, flame);
  haze(cv, ellipse(at.x + 12, at.y - 15, 16), Paint(Color::hex(0xffe4b0, .4)), 7);
}

void shelf(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  wood(cv, roundRect(r, 1), r, lighten(t.panel, .2), Grain::Across, 1.2);
  shadeBelow(cv, {r.x + 2, r.bottom(), r.w - 4, 6}, .45);
  for (double x : {r.x + 6, r.right() - 10})
    shade(cv, polygon({{x, r.bottom()}, {x + 4, r.bottom()}, {x + 4, r.bottom() + 9}}), lighten(t.panel, .2));
}

// The clockmaker's pin board leaning at the back of the bench: dark baize in a moulded walnut frame with brass
// corner pins and a few steel pins stuck in it, so that the small steel laid before it shows.
void baizeBoard(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 2);
  castShadow(cv, 1.5, 2.5, 2.5, .45, [&] {
    wood(cv, roundRect(r, 2), r, t.panel, Grain::Across, 1.2);
    shade(cv, roundRect(r.inset(2.5), 1.5), lighten(t.panel, .2), {.bevel = -.6});
    fabric(cv, roundRect(r.inset(3.5), 1.2), Color::hex(0x3a5e40), -.8);
  });
  innerShadow(cv, roundRect(r.inset(3.5), 1.2), 1.2, 1.5, .5);
  for (double x : {r.x + 2, r.right() - 2})
    for (double y : {r.y + 2, r.bottom() - 2}) stud(cv, x, y, .9);
  for (auto [dx, dy] : {std::pair{.22, .3}, std::pair{.7, .22}, std::pair{.3, .78}}) {
    const double x = r.x + r.w * dx, y = r.y + r.h * dy;
    cv.stroke(segment(x, y, x + 1.2, y + 1.6), kSteel.alpha(.5), .5);
    cv.fill(ellipse(x, y, .7), darken(kBrass, .3).alpha(.7));  // a plain pin, dull beside the scissors
  }
}

void wall0(Canvas& cv) {
  cottageShell(cv, {341, 117}, {18, 150, 286, 394, 462}, {18});
  leadedWindow(cv, {302, 78, 78, 88});
  geranium(cv, {348, 135, 30, 33});
  leatherApron(cv, {60, 72, 38, 74});
  warmingPan(cv, {205, 72, 30, 74});
  // A hooked rug in madder and cream on the tiles before the settle, which stands on its far edge.
  rug(cv, RugPattern::Spandrels, kCottageTheme, 120, 340, .2, .8, Color::hex(0x8a3b2f), Color::hex(0xe6d2a8), false);
  // The settle by the hearth wall, standing forward on the tiles: the book lies on its seat.
  // The window's light throws the settle's shadow to the left and forward across the rug.
  softShape(cv, polygon({{156, 268}, {270, 268}, {236, 296}, {112, 296}}), kPlum.alpha(.28), 10);
  settle(cv, 152, 268, 248);
  // A long squab cushion on its seat, in the room's teal, its welt piped: the book lies on it.
  const Shape squab = polygon({{158, 236}, {262, 236}, {268, 246}, {152, 246}});
  fabric(cv, squab, kCottageTheme.accent, 1.2);
  cv.stroke(segment(153, 246, 267, 246), darken(kCottageTheme.accent, .35), 1.4);
  cv.stroke(segment(159, 236.6, 261, 236.6), lighten(kCottageTheme.accent, .3).alpha(.6), .6);
  broom(cv, {396, 104, 22, 138});
  stoneware(cv, {78, 212, 20, 30}, false);
  rushBasket(cv, {100, 160, 34, 38});
}

// The workshop's ledged and braced door to the stairs: old smoke-darkened oak planks in a square walnut frame, three
// ledges and two braces, black strap hinges, and an iron rim lock with a brass knob whose keyhole stands where the
// door's close-up finds it. Designed in the door's own units (55 x 120).
void plankDoor(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  contactShadow(cv, r.centerX(), r.bottom() + 12, r.w * .62, 3);
  castShadow(cv, 2, 1, 2.2, .4, [&] {
    cv.fit(r, 55, 120, [&] {
      // The frame stands full height from a lintel under the wall plate down to the stone threshold on the floor
      // line, so the door reads as the room's way out and not as a cupboard on a step.
      wood(cv, roundRect({-2, -8, 59, 130}), {-2, -8, 59, 130}, t.panel, Grain::Along, 1.6);
      softShape(cv, roundRect({4, -2, 47, 126}), kPlum.alpha(.6), 2);  // the reveal's depth round the leaf
      wood(cv, roundRect({-6, -14, 67, 9}, .8), {-6, -14, 67, 9}, t.panel, Grain::Across, 1.2);  // the lintel
      shadeBelow(cv, {-4, -5, 63, 4}, .45);
      const Rect leaf{5, 0, 45, 122};
      Rng& rng = cv.rng();
      // Old oak gone warm and dark with smoke: each plank a shade of its own, a knot or two, the edges worn paler
      // where hands and the frame have rubbed them, and the gaps between the planks in shadow.
      const Color oak = Color::hex(0x86582e);
      for (int i = 0; i < 5; ++i) {
        const Rect plank{leaf.x + i * 9, leaf.y, 9, leaf.h};
        const Color c = mix(oak, darken(oak, .25), rng.uniform(0, .7));
        wood(cv, roundRect(plank, .4), plank, c, Grain::Along, 1.1);
        cv.stroke(segment(plank.x + .5, plank.y, plank.x + .5, plank.bottom()), lighten(c, .25).alpha(.35), .5);
        cv.stroke(segment(plank.right() - .3, plank.y, plank.right() - .3, plank.bottom()), kPlum.alpha(.55), .6);
        for (int k = 0; k < 1 + static_cast<int>(rng.below(2)); ++k) {
          const double kx = plank.x + rng.uniform(2.5, 6.5), ky = plank.y + rng.uniform(24, 96);
          shade(cv, ellipse(kx, ky, 1.3, 2.2), darken(c, .3), {.bevel = -.3});
          cv.stroke(ellipse(kx, ky, 2.2, 3.6), darken(c, .3).alpha(.6), .35);
        }
      }
      // Wear: the leaf paler round the lock where it is pushed, darker towards its foot.
      cv.fill(roundRect(leaf), Paint::radial({41, 70}, 16, {{0, lighten(oak, .3).alpha(.25)}, {1, kCream.alpha(0)}}));
      cv.fill(roundRect(leaf),
              Paint::vertical(leaf, {{0, kPlum.alpha(.12)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
      const Color ledge = lighten(oak, .08);
      for (double y : {10.0, 58.0, 108.0})
        wood(cv, roundRect({6, y, 43, 6}, .8), {6, y, 43, 6}, ledge, Grain::Across, .9);
      // The braces climb from each lower ledge's hinge side towards the latch side, as a door hangs.
      for (auto [a, b] : {std::pair{16.0, 58.0}, std::pair{64.0, 108.0}})
        wood(cv, polygon({{8, b}, {14, b}, {47, a + 1}, {41, a + 1}}), {8, a, 39, b - a}, ledge, Grain::Along, .8);
      innerShadow(cv, roundRect(leaf), 2, 1.5, .55);
      castShadow(cv, .5, 1.2, .8, .45, [&] {
        for (double y : {13.0, 111.0}) {
          shade(cv,
                svgPath("M2 " + std::to_string(y - 1.8) + " L30 " + std::to_string(y - 1) + " Q33 " +
                        std::to_string(y) + " 30 " + std::to_string(y + 1) + " L2 " + std::to_string(y + 1.8) + "Z"),
                kIron, {.bevel = .6, .gloss = .3});
          for (double x : {9.0, 18.0, 27.0}) stud(cv, x, y, .7, kSteel);
        }
        // The rim lock: an iron box on the latch side, its brass knob, and the keyhole in a brass ring.
        metal(cv, roundRect({34, 60, 14, 20}, 1.2), kIron, .8);
        for (Point p : {Point{35.8, 61.8}, Point{46.2, 61.8}, Point{35.8, 78.2}, Point{46.2, 78.2}})
          stud(cv, p.x, p.y, .6, kSteel);
        brass(cv, ellipse(38.6, 65.6, 2.8), .8);
        brass(cv, ellipse(42.8, 71.6, 2.2), .5);
        cv.fill(ellipse(42.8, 71, .9) + polygon({{42.4, 71}, {43.2, 71}, {43.7, 73.4}, {41.9, 73.4}}), kPlum);
      });
      // Light under the door from the stairs, and its worn stone step.
      cv.fill(roundRect({6, 120.6, 43, 1.4}), Color::hex(0xffe6a0));
      glow(cv, roundRect({6, 120.6, 43, 1.4}));
      shade(cv, polygon({{-2, 122}, {57, 122}, {61, 129}, {-6, 129}}), Color::hex(0xd9c8ae), {.bevel = .6});
      shade(cv, roundRect({-6, 128.5, 67, 4}, 1.2), Color::hex(0xa8957f));
      // The stairs' light spills from under the door across the threshold.
      cv.fill(polygon({{6, 122}, {49, 122}, {58, 129}, {-3, 129}}),
              Paint::vertical({0, 122, 1, 7}, {{0, Color::hex(0xffe6a0, .55)}, {1, Color::hex(0xffe6a0, 0)}}));
    });
  });
}

void wall1(Canvas& cv) {
  cottageShell(cv, {kWall1Lamp.centerX(), kWall1Lamp.y + 55}, {18, 130, 197, 444});
  // The clock and the chest stand forward on the tiles: their shade on the floor round their feet.
  const Rect clockSpot = kClockOnWall, drawerSpot = kDrawerOnWall;
  softShape(cv, ellipse(clockSpot.centerX() + 3, clockSpot.bottom() + 1, 44, 7), kPlum.alpha(.5), 5);
  softShape(cv, ellipse(drawerSpot.centerX() + 3, drawerSpot.bottom() + 12, 40, 6), kPlum.alpha(.5), 5);
  longcaseClock(cv, kClockOnWall);
  plankDoor(cv, kDoorOnWall);
  sampler(cv, {354, 78, 30, 36});  // a needlework picture on the bare plaster: plainly dressing
  bellows(cv, {208, 80, 30, 56});  // hung from a nail by the door post
  // A walnut peg rail by the way out, a wool shawl on its first peg and the straw hat on the second, in the lamp's
  // light over the bench: the hat no longer hangs on the bare plaster.
  const Rect pegRail{262, 163, 88, 6};
  castShadow(cv, 1.5, 2, 2.5, .4,
             [&] { wood(cv, roundRect(pegRail, 1), pegRail, kCottageTheme.panel, Grain::Across, .8); });
  for (double x : {266.0, 346.0}) timberPeg(cv, {x, 166});
  castShadow(cv, 2, 3, 3, .4, [&] {
    const Color wool = Color::hex(0x6f8a66);
    const Shape shawl =
        svgPath("M283 164 C276 165 272 172 270 195 L276 198 L283 193 L290 198 L296 195 C294 172 290 165 283 164Z");
    fabric(cv, shawl, wool, 1.2);
    cv.clip(shawl, [&] {
      cv.fill(roundRect({268, 187, 30, 3}), Color::hex(0xe6d8b8, .85));  // a cream stripe knitted in near its edge
      cv.fill(
          roundRect({268, 164, 30, 36}),
          Paint::linear({270, 0}, {296, 0}, {{0, kPlum.alpha(.05)}, {.5, kCream.alpha(.12)}, {1, kPlum.alpha(.3)}}));
    });
    cv.stroke(svgPath("M283 166 C281 176 281 186 283 193"), darken(wool, .3).alpha(.6),
              .6);  // the fold between its halves
  });
  shade(cv, roundRect({281, 163.5, 4, 5}, 1), Color::hex(0x5a3a24), {.bevel = .5});  // its peg
  strawHat(cv, {294, 164, 46, 31});
  rushMat(cv, 214, 350, .14, .56);  // before the bench, on the tiles
  // The table where the box stands, a leather pad under the box so that it reads, and the lamp over it.
  bench(cv, 236, 364, 229);
  hangingLamp(cv, kWall1Lamp);
  haze(cv, ellipse(kWall1Lamp.centerX(), kWall1Lamp.y + 52, 24, 28), Paint(Color::hex(0xfff0c8, .35)), 10);
  const Rect boxSpot = kBoxOnWall.spot;
  // A pale linen runner under the box, seen from above, its hem stitched: the dark walnut box stands off it, and it
  // is plainly a cloth with nothing on it.
  const Shape pad =
      polygon({{boxSpot.x + 2, 223.5}, {boxSpot.x + 44, 223.5}, {boxSpot.x + 47, 230}, {boxSpot.x - 1, 230}});
  contactShadow(cv, boxSpot.x + 23, 230.5, 24, 1.2);
  shade(cv, pad, Color::hex(0xeee2c6), {.bevel = .5});
  cv.stroke(
      polygon({{boxSpot.x + 4.5, 224.6}, {boxSpot.x + 41.5, 224.6}, {boxSpot.x + 43.5, 229}, {boxSpot.x + 2.5, 229}}),
      Color::hex(0xa8845a, .7), .35, .8);
  cv.fill(polygon({{boxSpot.x - 1, 230}, {boxSpot.x + 47, 230}, {boxSpot.x + 47, 232}, {boxSpot.x - 1, 232}}),
          Color::hex(0xd8c8a4));  // its hem falling over the bench's edge
  // The little chest standing forward on the tiles, its one deep drawer carrying the lock: a top board seen from
  // above, the carcass framing the drawer, and a plinth on bun feet.
  const Rect drawer = kDrawerOnWall;
  const Rect chest{drawer.x - 9, drawer.y - 10, drawer.w + 18, drawer.h + 22};
  const Theme& t = kCottageTheme;
  contactShadow(cv, chest.centerX(), chest.bottom() + 4, chest.w * .62, 4);
  castShadow(cv, 2, 2, 3, .45, [&] {
    for (double x : {chest.x + 6, chest.right() - 6})
      shade(cv, ellipse(x, chest.bottom() + 1.5, 4.5, 3), darken(t.timber, .35), {.bevel = .6});
    wood(cv, roundRect(chest, 1.5), chest, darken(t.timber, .08), Grain::Along, 1.2);
    const Shape top = polygon({{chest.x + 3, chest.y - 11},
                               {chest.right() - 3, chest.y - 11},
                               {chest.right() + 3, chest.y + 1},
                               {chest.x - 3, chest.y + 1}});
    wood(cv, top, {chest.x - 3, chest.y - 11, chest.w + 6, 12}, lighten(t.timber, .18), Grain::Across, .6);
    cv.fill(top, Paint::vertical({0, chest.y - 11, 1, 12}, {{0, kPlum.alpha(.25)}, {.7, kPlum.alpha(0)}}));
    const Rect lip{chest.x - 3, chest.y + 1, chest.w + 6, 4};
    wood(cv, roundRect(lip, 1), lip, t.timber, Grain::Across, .8);
    const Rect plinth{chest.x - 2, chest.bottom() - 7, chest.w + 4, 7};
    wood(cv, roundRect(plinth, 1), plinth, darken(t.timber, .2), Grain::Across, .8);
  });
  shade(cv, roundRect(drawer.inset(-1.5), 1.5), darken(t.timber, .5), {.bevel = -.8});  // the drawer's gap
  wood(cv, roundRect(drawer, 1), drawer, lighten(t.timber, .1), Grain::Across, 1.2);
  fitCentered(cv, {170, 120, 160, 150}, drawer.inset(3), [&] {
    lockPlate(cv);
    lockWheels(cv);
  });
  // Above the chest a pale niche in the plaster with a shelf and a saucer: the left piece lies there.
  const Rect niche{391, 150, 32, 33};
  // Its walnut surround, then the recess: the back darker than the reveals, deepest under the arch.
  wood(cv, arch(niche.inset(-3), 14), niche.inset(-3), t.panel, Grain::Along, .8);
  shade(cv, arch(niche, 12), Color::hex(0x6a4c44), {.bevel = -1.2});
  shade(cv, arch(niche.inset(4), 9), Color::hex(0x4a3430), {.bevel = -.8});
  cv.fill(arch(niche, 12), Paint::vertical(niche, {{0, kPlum.alpha(.45)}, {.6, kPlum.alpha(.1)}, {1, kPlum.alpha(0)}}));
  innerShadow(cv, arch(niche, 12), 2, 2.5, .55);
  shelf(cv, {niche.x - 3, 180, niche.w + 6, 4});
  shade(cv, ellipse(406.6, 179.6, 10, 2.2), Color::hex(0xfaf4e6), {.bevel = .4});
}

void wall2(Canvas& cv) {
  cottageShell(cv, {322, 178}, {18, 140, 272, 466});
  fireplace(cv, {152, 68, 112, 170});
  ragRug(cv, 60, 250, .12, .62);
  // The clockmaker's bench under the rack of his small tools: a lamp; the scissors lie at its right end.
  toolRack(cv, {300, 96, 110, 48});
  bench(cv, 300, 440, 221);
  tableLamp(cv, kCottageTheme, {330, 186, 34, 35}, true);
  baizeBoard(cv, {kScissorsOnWall.drawAt.x - 9, 190, 32, 31});
  welshDresser(cv, {42, 86, 90, 158});  // the plates and crocks, in the left bay
  logBasket(cv, {265, 212, 36, 29});      // the fire's logs beside it
}

// The cottage's kitchen table standing forward on the tiles, its top at y between x1 and x2: a scrubbed deal top
// gone pale with years of sand and soap, a walnut frame, four turned legs (the back two in shade), a checked cloth
// hanging over its front, and on it a loaf on its board and an open yellow-ware bowl.
void kitchenTable(Canvas& cv, double x1, double x2, double y) {
  const Theme& t = kCottageTheme;
  const double back = kFloorLine + 1, front = kFloorLine + 11;
  contactShadow(cv, (x1 + x2) / 2, front, (x2 - x1) * .62, 6);
  softShape(cv, polygon({{x1 + 6, y}, {x2 - 6, y}, {x2 - 2, front}, {x1 + 2, front}}), kPlum.alpha(.45), 6);
  // A turned leg from the apron to its foot: a block under the frame, a swelling vase, a ring, a taper to a pad.
  auto leg = [&](double x, double top, double foot, Color c) {
    const double h = foot - top;
    wood(cv, roundRect({x - 4, top, 8, h * .24}), {x - 4, top, 8, h}, c, Grain::Along, .8);
    shade(cv, ellipse(x, top + h * .42, 4.6, h * .16), c, {.bevel = .8, .gloss = .3});
    shade(cv, roundRect({x - 4, top + h * .6, 8, 2.6}, 1.2), lighten(c, .1), {.bevel = .5});
    shade(cv, polygon({{x - 3.2, top + h * .64}, {x + 3.2, top + h * .64}, {x + 2, foot - 2}, {x - 2, foot - 2}}), c,
          {.bevel = .6});
    shade(cv, ellipse(x, foot - 1.2, 2.6, 1.4), darken(c, .15), {.bevel = .4});
    softShape(cv, ellipse(x + 1, foot, 5, 1.5), kPlum.alpha(.55), 1.5);
  };
  for (double x : {x1 + 16, x2 - 16}) leg(x, y - 2, back, darken(t.timber, .22));
  const Rect frame{x1 + 4, y + 4, x2 - x1 - 8, 7};
  wood(cv, roundRect(frame), frame, darken(t.timber, .1), Grain::Across, .9);
  shadeBelow(cv, {frame.x, frame.bottom(), frame.w, 5}, .45);
  for (double x : {x1 + 7, x2 - 7}) leg(x, y + 4, front, t.timber);
  // The top: a thick board seen from above, its scrubbed face pale and grainy, its front edge in the light.
  const Color deal = Color::hex(0xd8c09a);
  const Shape face = polygon({{x1 + 9, y - 15}, {x2 - 9, y - 15}, {x2, y + 1}, {x1, y + 1}});
  wood(cv, face, {x1, y - 15, x2 - x1, 16}, deal, Grain::Across, .7);
  cv.fill(face, Paint::vertical({0, y - 15, 1, 16}, {{0, kPlum.alpha(.28)}, {.6, kPlum.alpha(0)}}));
  const Rect edge{x1, y + 1, x2 - x1, 4};
  wood(cv, roundRect(edge, 1), edge, darken(deal, .12), Grain::Across, 1);
  cv.stroke(segment(x1 + 1, y + 1.2, x2 - 1, y + 1.2), kCream.alpha(.6), .5);
  // A red-checked cloth laid across its middle, hanging over the front edge in soft folds.
  const double c1 = x1 + (x2 - x1) * .34, c2 = x1 + (x2 - x1) * .7;
  const Shape cloth =
      svgPath("M" + std::to_string(c1 + 5) + " " + std::to_string(y - 15) + " L" + std::to_string(c2 - 5) + " " +
              std::to_string(y - 15) + " L" + std::to_string(c2) + " " + std::to_string(y + 1) + " L" +
              std::to_string(c2 + 1) + " " + std::to_string(y + 13) + " Q" + std::to_string((c1 + c2) / 2) + " " +
              std::to_string(y + 16) + " " + std::to_string(c1 - 1) + " " + std::to_string(y + 13) + " L" +
              std::to_string(c1) + " " + std::to_string(y + 1) + "Z");
  fabric(cv, cloth, Color::hex(0xe8dcc8), .8);
  cv.clip(cloth, [&] {
    for (double x = c1 - 4; x < c2 + 4; x += 4) cv.fill(roundRect({x, y - 16, 2, 36}), Color::hex(0xa83a30, .32));
    for (double yy = y - 15; yy < y + 16; yy += 4)
      cv.fill(roundRect({c1 - 4, yy, c2 - c1 + 8, 2}), Color::hex(0xa83a30, .32));
    cv.fill(roundRect({c1 - 4, y + 1, c2 - c1 + 8, 16}),
            Paint::vertical({0, y + 1, 1, 15}, {{0, kPlum.alpha(.15)}, {1, kPlum.alpha(.32)}}));
  });
  // The loaf on its board at the left end, the bowl at the right.
  const double lx = x1 + (x2 - x1) * .18;
  contactShadow(cv, lx, y - 1, 15, 1.6);
  wood(cv, polygon({{lx - 13, y - 5}, {lx + 13, y - 5}, {lx + 15, y - 1}, {lx - 15, y - 1}}), {lx - 15, y - 5, 30, 4},
       Color::hex(0xb08a5a), Grain::Across, .5);
  castShadow(cv, 1, 1, 2, .35, [&] {
    shade(cv,
          svgPath("M" + std::to_string(lx - 10) + " " + std::to_string(y - 3) + " C" + std::to_string(lx - 11) + " " +
                  std::to_string(y - 13) + " " + std::to_string(lx + 11) + " " + std::to_string(y - 13) + " " +
                  std::to_string(lx + 10) + " " + std::to_string(y - 3) + "Z"),
          Color::hex(0xc08444), {.bevel = 1, .gloss = .3});
  });
  for (double k : {-4.0, 0.0, 4.0})
    cv.stroke(segment(lx + k - 1.5, y - 10, lx + k + 1.5, y - 7), Color::hex(0xe8c890, .8), .8);  // the slashes
  const double bx = x1 + (x2 - x1) * .86;
  contactShadow(cv, bx, y - 2, 11, 1.5);
  castShadow(cv, 1, 1, 2, .35, [&] {
    shade(cv,
          svgPath("M" + std::to_string(bx - 10) + " " + std::to_string(y - 10) + " L" + std::to_string(bx + 10) + " " +
                  std::to_string(y - 10) + " Q" + std::to_string(bx + 9) + " " + std::to_string(y - 2) + " " +
                  std::to_string(bx) + " " + std::to_string(y - 2) + " Q" + std::to_string(bx - 9) + " " +
                  std::to_string(y - 2) + " " + std::to_string(bx - 10) + " " + std::to_string(y - 10) + "Z"),
          Color::hex(0xd8b060), {.bevel = .9, .gloss = .45});
  });
  shade(cv, ellipse(bx, y - 10, 10, 2.2), Color::hex(0x9a7440), {.bevel = -.4});
  cv.stroke(segment(bx - 9.4, y - 6.5, bx + 9.4, y - 6.5), Color::hex(0xf0e4c8, .8), .7);  // its cream band
}

void wall3(Canvas& cv) {
  cottageShell(cv, {kCandleOnWall3.x + 12, kCandleOnWall3.y - 4}, {18, 186, 296, 462}, {296});
  ragRug(cv, 170, 420, .1, .7);
  bargePainting(cv, {56, 80, 84, 62});
  candleSconce(cv, kCandleOnWall3);
  teaShelf(cv, {330, 84, 80, 46});
  // The kitchen table in the left bay, and the butter churn standing before its right leg.
  // The candle over the stool throws the table's shadow left and forward, the armchair's right.
  softShape(cv, polygon({{52, 248}, {170, 248}, {140, 276}, {20, 276}}), kPlum.alpha(.28), 10);
  softShape(cv, polygon({{306, 244}, {396, 244}, {440, 272}, {330, 272}}), kPlum.alpha(.28), 10);
  kitchenTable(cv, 46, 170, 204);
  stoneware(cv, {150, 206, 26, 46}, true);
  herbBunch(cv, {150, 90, 26, 44});
  // The ball lies on a footstool's cushion; the stool's shade on the rug under it.
  softShape(cv, ellipse(246, 243, 28, 5), kPlum.alpha(.5), 3);
  stool(cv, kCottageTheme, {222, 205, 44, 37});
  // A folded cream wool cloth laid on the stool's top, a corner falling over its front edge: plainly a cloth, and
  // the ball's bright patches stand off it.
  const Color wool = Color::hex(0xe6dcc4);
  fabric(cv, polygon({{227, 197}, {261, 197}, {268, 208}, {220, 208}}), wool, 1);  // the stool's top, from above
  fabric(cv, polygon({{231, 207.5}, {257, 207.5}, {252, 218}, {236, 217}}), darken(wool, .08), .8);
  cv.stroke(segment(221, 208, 267, 208), darken(wool, .3), .8);
  cv.stroke(segment(228, 197.8, 260, 197.8), kHighlight.alpha(.7), .6);
  for (double x = 237; x < 252; x += 2.5) cv.stroke(segment(x, 217.2, x + .2, 219.6), darken(wool, .2), .5);
  cv.stroke(segment(234, 205, 256, 205), Color::hex(0x8a3b2f, .5), .8);  // a woven stripe along the fold
  armchair(cv, kCottageTheme, {300, 152, 96, 90}, kCottageTheme.accent);
  potFern(cv, {398, 182, 40, 60});  // a fern in the corner beside the chair
}

}  // namespace

void cottageShell(Canvas& cv, Point light, std::initializer_list<double> posts, std::initializer_list<double> braces) {
  const Theme& t = kCottageTheme;
  plaster(cv, {0, kCeiling, 480, kFloorLine - kCeiling}, kLimewash);
  // Below the mid rail the infill is limewashed ochre, as cottages were, so that a wall is not one even field.
  plaster(cv, {0, kMidRail, 480, kFloorLine - kMidRail}, kOchreWash);
  limewashWear(cv, posts);
  plasterSurface(cv, posts);
  // The wash glows warm round the wall's light and falls away from it into shade at the corners and under the
  // ceiling.
  const Rect face{0, kCeiling, 480, kFloorLine - kCeiling};
  cv.fill(
      roundRect(face),
      Paint::radial(light, 190,
                    {{0, Color::hex(0xfff2d4, .68)}, {.4, Color::hex(0xffe4b8, .32)}, {1, Color::hex(0xffe4b8, 0)}}));
  cv.fill(roundRect(face),
          Paint::radial(light, 320, {{0, kPlum.alpha(0)}, {.3, kPlum.alpha(.05)}, {1, kPlum.alpha(.5)}}));
  // The low ceiling keeps the light off the top of the wall, and the back corners fall into shade.
  cv.fill(roundRect({0, kCeiling, 480, 60}),
          Paint::vertical({0, kCeiling, 480, 60}, {{0, kPlum.alpha(.36)}, {1, kPlum.alpha(0)}}));
  cv.mirror(240, [&] {
    cv.fill(roundRect({kSide, kCeiling, 90, kFloorLine - kCeiling}),
            Paint::linear({kSide, 0}, {kSide + 90, 0}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  });
  stencilFrieze(cv, kCeiling + 18);
  kShellFloor.paint(cv, 10, 470, -.01, 1.01, [&] { quarryTiles(cv, 460, 200); });
  // The timbers stand proud of the plaster: each throws a soft shadow on the wash on the side away from the light.
  Rect rail{-4, kMidRail - 4, 488, 8};
  softShape(cv, roundRect({0, rail.bottom() - 1, 480, 6}), kPlum.alpha(.4), 3);
  for (double x : posts) {
    if (x < kSide + 10 || x > 480 - kSide - 10) continue;
    const double away = light.x < x ? 1 : -1;
    softShape(cv, roundRect({away > 0 ? x + kPost / 2 - 1 : x - kPost / 2 - 11, kCeiling, 12, kFloorLine - kCeiling}),
              kPlum.alpha(.45), 5);
  }
  // The mid rail between the posts, and the braces climbing to it. A post at a corner is the corner post.
  wood(cv, roundRect(rail), rail, t.panel, Grain::Across, 1);
  cv.fill(roundRect({-4, rail.y, 488, 1.6}), lighten(t.panel, .35).alpha(.7));  // its top arris, lit
  cv.fill(roundRect({-4, rail.bottom() - 2, 488, 2}), darken(t.panel, .4));
  for (double x : braces) {
    const double x0 = std::max(x, kSide) + kPost / 2, y0 = kFloorLine - 9, x1 = x0 + 46, y1 = kMidRail + 4;
    const double len = std::hypot(x1 - x0, y1 - y0), nx = (y0 - y1) / len * 4.5, ny = (x1 - x0) / len * 4.5;
    const Shape b = polygon({{x0 - nx, y0 - ny}, {x1 - nx, y1 - ny}, {x1 + nx, y1 + ny}, {x0 + nx, y0 + ny}});
    softShape(cv, b, kPlum.alpha(.35), 3);
    wood(cv, b, {x0, kMidRail, 60, 90}, t.panel, Grain::Along, 1);
  }
  for (double x : posts) {
    if (x < kSide + 10 || x > 480 - kSide - 10) continue;
    Rect p{x - kPost / 2, kCeiling, kPost, kFloorLine - kCeiling};
    // The post's side towards the middle of the room shows as we look past it: lit where it faces the light.
    const double side = x < 240 ? 1 : -1, sw = 2.5 + std::abs(x - 240) / 40;
    const Rect sideFace{side > 0 ? p.right() : p.x - sw, p.y, sw, p.h};
    const bool facesLight = (light.x - x) * side > 0;
    shade(cv, roundRect(sideFace), facesLight ? lighten(t.panel, .12) : darken(t.panel, .45), {.bevel = .2});
    wood(cv, roundRect(p), p, t.panel, Grain::Along, 1.2);
    // Its face lit on the edge towards the light, in shadow on the other.
    const double lit = light.x < x ? -1 : 1;
    cv.fill(roundRect(p), Paint::linear({x - lit * kPost / 2, 0}, {x + lit * kPost / 2, 0},
                                        {{0, kPlum.alpha(.45)}, {.55, kPlum.alpha(0)}, {1, kCream.alpha(.22)}}));
    cv.fill(roundRect({lit > 0 ? p.right() - 1.2 : p.x, p.y, 1.2, p.h}), lighten(t.panel, .4).alpha(.6));
    timberChecks(cv, p);
    // The oak pegs that hold each joint, where the post meets the plate, the rail and the sill.
    for (double y : {kCeiling + 6, kMidRail - 8, kMidRail + 8, kFloorLine - 15}) timberPeg(cv, {x, y});
  }
  Rect sill{-4, kFloorLine - 9, 488, 10};
  wood(cv, roundRect(sill), sill, t.panel, Grain::Across, 1.2);
  cv.fill(roundRect({-4, sill.y - 2.5, 488, 3}), lighten(t.panel, .22));  // its top, seen from above
  cv.fill(roundRect({-4, sill.y - 2.5, 488, .8}), lighten(t.panel, .45).alpha(.6));
  joists(cv, light);
  // The side walls turn away at both ends, the same half-timbering seen along the wall: cream over ochre, the rail,
  // a post and the sill running off towards us, in shade deepening into the back corners.
  constexpr double kFlatW = 86, kFlatH = kFloorLine - kCeiling;
  cv.mirror(240, [&] {
    warpInto(cv, {kSide, kCeiling}, {-2, kCeiling - 20}, {-2, kFloorLine + 20}, {kSide, kFloorLine}, kFlatW, kFlatH,
             [&] {
               plaster(cv, {0, 0, kFlatW, kMidRail - kCeiling}, darken(kLimewash, .08));
               plaster(cv, {0, kMidRail - kCeiling, kFlatW, kFloorLine - kMidRail}, darken(kOchreWash, .1));
               const Rect r{-2, kMidRail - kCeiling - 4, kFlatW + 4, 8};
               wood(cv, roundRect(r), r, t.panel, Grain::Across, 1);
               const Rect post{46, 0, 13, kFlatH};
               wood(cv, roundRect(post), post, t.panel, Grain::Along, 1.2);
               const Rect plate{-2, 0, kFlatW + 4, 9};
               wood(cv, roundRect(plate), plate, t.panel, Grain::Across, 1.2);
               const Rect foot{-2, kFlatH - 9, kFlatW + 4, 10};
               wood(cv, roundRect(foot), foot, t.panel, Grain::Across, 1.2);
             });
    const Shape side = polygon({{kSide, kCeiling}, {-2, kCeiling - 20}, {-2, kFloorLine + 20}, {kSide, kFloorLine}});
    cv.fill(side, Paint::linear({kSide, 0}, {0, 0}, {{0, kPlum.alpha(.42)}, {1, kPlum.alpha(.16)}}));
    softShape(cv, polygon({{kSide, kFloorLine}, {-2, kFloorLine + 20}, {-2, kFloorLine + 30}, {kSide, kFloorLine + 8}}),
              kPlum.alpha(.3), 4);  // the floor darker along the side wall's foot
    wood(cv, roundRect({kSide - 4, kCeiling, 8, kFloorLine - kCeiling}), {kSide - 4, kCeiling, 8, 200},
         darken(t.panel, .1), Grain::Along, .8);  // the corner post
    softShape(cv, roundRect({kSide + 4, kCeiling, 12, kFloorLine - kCeiling}), kPlum.alpha(.18), 8);
  });
}

void plasterGround(Canvas& cv, double post, double rail) {
  const Theme& t = kCottageTheme;
  plaster(cv, {0, 0, 480, 320}, lighten(kLimewash, .05));
  if (rail < 320) {
    const double top = std::max(0.0, rail);
    plaster(cv, {0, top, 480, 320 - top}, kOchreWash);
  }
  Rng sand(hashName("room12 plaster near") + static_cast<uint32_t>(post * 7 + rail));
  limeSand(cv, sand, {0, 0, 480, 320}, 700, .7);  // the wall's sand, seen nearer
  if (rail > 0 && rail < 320) {
    Rect r{-4, rail - 12, 488, 24};
    wood(cv, roundRect(r), r, t.panel, Grain::Across, 2);
    shadeBelow(cv, {0, r.bottom(), 480, 12}, .2);
  }
  Rect p{post - 12, 0, 24, 320};
  wood(cv, roundRect(p), p, t.panel, Grain::Along, 2);
  shadeBelow(cv, {p.right(), 0, 10, 320}, .2);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

void wallLight(Canvas& cv, int wall) {
  // A dimmer room light than the sources', so that each lamp, candle and fire lights its own part of the wall and the
  // corners and the joists fall off into shade.
  ambient(cv, darken(kCottageTheme.ambient, .1));
  // One key light a wall: the leaded window where the wall has one, else the lamp over the box's table, the fire, or
  // the candle over the footstool.
  const KeyLight keys[] = {{KeySource::Window, {341, 117}, .75},
                           {KeySource::Lamp, {kWall1Lamp.centerX(), kWall1Lamp.bottom() - 28}, .65},
                           {KeySource::Fire, {208, 220}, .85},
                           {KeySource::Lamp, {kCandleOnWall3.x + 12, kCandleOnWall3.y - 14}, .8}};
  keyLight(cv, keys[wall]);
  const Color cream = Color::hex(0xfff4dc);
  // The sun stands high: it falls steeply through the leaded windows, short patches on the tiles.
  if (wall == 0) {
    lightPatch(cv, polygon({{302, 168}, {380, 168}, {372, 262}, {290, 262}}), kSun, .4, 6);
    // Out on the tiles before the wall, the sun's leaded square, soft at its edges.
    lightPatch(cv, polygon({{298, 250}, {384, 250}, {404, 300}, {286, 300}}), kSun, .38, 10);
  }
  if (wall == 1) {
    // The oil lamp: a halo on the plaster round its chimney and a cone falling on the table and the box.
    const double lx = kWall1Lamp.centerX(), ly = kWall1Lamp.y + 55;
    lightPool(cv, lx, ly, 46, 40, cream, .45);
    lightPatch(cv, polygon({{lx - 10, ly + 14}, {lx + 10, ly + 14}, {lx + 58, 236}, {lx - 80, 236}}), cream, .3, 14);
    lightPool(cv, lx - 10, 262, 84, 16, cream, .3);  // past the bench's front, on the mat and the tiles
  }
  if (wall == 2) {
    lightPool(cv, 208, 250, 110, 26, Color::hex(0xffa860), .5);   // the fire's glow on the hearth and the tiles
    lightPool(cv, 208, 200, 60, 60, Color::hex(0xffa860), .3);    // and up the breast round the opening
    lightPool(cv, 200, 274, 150, 40, Color::hex(0xfff0dc), .28);  // and further out, on the rug
    lightPool(cv, 347, 186, 52, 42, cream, .4);                   // the bench lamp on the plaster and the rack
    lightPool(cv, 352, 254, 64, 12, cream, .25);                  // and past the bench's front on the tiles
  }
  if (wall == 3) lightPool(cv, kCandleOnWall3.x + 12, kCandleOnWall3.y - 12, 40, 36, cream, .45);  // the candle
  // What can be taken or opened stands in a pool of its own, under the light that falls on it.
  const std::vector<LightPool> pools[] = {
      {{196, 236, 50, 32, .45}},
      {{318, 226, 56, 18, .45, cream},
       {407, 170, 22, 20, .6},
       {85, 170, 45, 80, .3},
       {392, 244, 28, 34, .3},
       {163, 160, 40, 72, .45},         // the way out, in a light of its own
       {163, 244, 34, 8, .45, cream}},  // and the stairs' light spilling from under it on the tiles
      {{347, 204, 60, 32, .4, kLamplight}, {400, 216, 40, 26, .5}},
      {{244, 204, 44, 30, .45}},
  };
  lightPools(cv, pools[wall], kWarmLight);
}

// Near us on the door wall, the flight of stairs comes down out of the ceiling into the top left corner, above the
// clock and the door: its string, with the treads' ends stepping up along it to the ceiling's shade (no higher than
// y 66, under the top bar). It belongs to where we stand, so the close-ups, seen nearer, leave it behind.
void nearViewer(Canvas& cv, int wall) {
  if (wall != 1) return;
  foreground(cv, kCottageTheme, Foreground::Beam, Side::Left);
  const Color oak = darken(kCottageTheme.timber, .45);
  // The string's upper edge runs from (-4, 100) to (92, 66); each tread sits on it, its nosing lit, its riser in shade.
  auto edge = [](double x) { return 100 - (x + 4) * 34 / 96; };
  for (double x = -4; x < 80; x += 16) {
    const double x1 = std::min(x + 16, 92.0), y0 = edge(x), y1 = std::max(edge(x1), 69.0);
    castShadow(cv, 1, 1.5, 2, .35, [&] {
      shade(cv, polygon({{x, y0 + .5}, {x, y1 - 3}, {x1 + 1, y1 - 3}, {x1 + 1, y1 + .5}}), oak, {.bevel = .5});
    });
    cv.fill(roundRect({x, y1 - 3, 2.2, y0 - y1 + 3}), darken(oak, .35).alpha(.8));      // the riser, in shade
    cv.fill(roundRect({x, y1 - 3, x1 + 1 - x, 1.2}), lighten(oak, .45).alpha(.6));      // the nosing, lit
  }
}

const RoomWalls kRoom{.files = kWalls, .walls = kWallPainters, .light = wallLight, .vignette = .55, .air = nearViewer};

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, nullptr, "door", "drawer", "clock"};
constexpr const char* kItemNames[kItemEnd - 1] = {"ball",       "book",        "box",       "key",         "scissors",
                                                  "left piece", "right piece", "top piece", "bottom piece"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room12
}  // namespace art
