// Room 23, the watermill's workshop. Solution: wall 3 holds a tray of seven cut hexagons and a string of nine beads,
// the number box's two emblems; the mosaic shows the knob's shape pointing left in red dots and right in teal
// stripes; the two lamps, once lit, cast the switch panel's frame with its upper and its lower row. The door's
// sockets take the blue round, the yellow triangle and the green square stone.
#include "rooms/room23/room23.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lock.h"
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

constexpr double kDadoRail = 158, kPlinth = 226, kFloorLine = 240;
const FloorStyle kMillFloor{QuietFloor::WideBoards, hashName("room23")};

// Ochre limewash between oak studs, a mid rail, and below it a dado of painted boards, each a little bluer or greener
// and worn pale along its edges.
void millFace(Canvas& cv, Rect area) {
  Rng& rng = cv.rng();
  const Theme& t = kMillTheme;
  plaster(cv, {area.x, area.y, area.w, kDadoRail - area.y}, t.wall);
  for (int i = 0; i < 26; i++) {  // the limewash laid on in broad, uneven strokes
    const double x = rng.uniform(area.x, area.right()), y = rng.uniform(area.y, kDadoRail);
    const Color c = rng.uniform() < .5 ? lighten(t.wall, .25) : darken(t.wall, .12);
    cv.fill(ellipse(x, y, rng.uniform(18, 40), rng.uniform(6, 12)),
            Paint::radial({x, y}, 40, {{0, c.alpha(.3)}, {1, c.alpha(0)}}));
  }
  // Sand in the lime, on a generator of its own so the boards below keep their colours, and the wash a shade duller
  // under the beam where the lamps have smoked it.
  Rng sand(hashName("room23 limewash") + static_cast<uint32_t>(area.x + 480));
  const int grains = static_cast<int>(area.w * (kDadoRail - area.y) / 60);
  for (int i = 0; i < grains; i++)
    cv.fill(ellipse(sand.uniform(area.x, area.right()), sand.uniform(area.y, kDadoRail), sand.uniform(.35, .7)),
            sand.below(2) ? kPlum.alpha(.09) : kCream.alpha(.18));
  cv.fill(roundRect({area.x, area.y, area.w, 40}),
          Paint::vertical({0, area.y, 1, 40}, {{0, kPlum.alpha(.16)}, {1, kPlum.alpha(0)}}));
  // Wear: a grey tide of damp above the rail.
  cv.fill(roundRect({area.x, kDadoRail - 22, area.w, 22}),
          Paint::vertical({0, kDadoRail - 22, 1, 22},
                          {{0, darken(t.wall, .2).alpha(0)}, {1, darken(t.wall, .25).alpha(.5)}}));
  for (double x = area.x; x < area.right(); x += 24) {
    Rect board{x + .4, kDadoRail, 23.2, kPlinth - kDadoRail};
    const Color c = mix(t.motif, mix(t.motif, t.cloth, .7), rng.uniform(0, .6));
    cv.clip(roundRect(board), [&] {
      cv.fill(roundRect(board), c);
      woodGrain(cv, board, c, Grain::Along);
      cv.stroke(roundRect(board.inset(1)), lighten(c, .35).alpha(.3), 1.4);
    });
    cv.stroke(segment(x + .4, kDadoRail, x + .4, kPlinth), darken(c, .55), 1.1);
  }
  // The oak frame: a post in each corner and one mid wall into the beam, the rail over the boards, a sill at the
  // foot. A side wall (narrow) has its corner post at its back edge.
  std::vector<double> studs;
  if (area.w > 200)
    studs = {area.x - 4, 236.0, area.right() - 12};
  else
    studs = {area.x - 2, area.x + area.w * .6};
  // The wash lies in the lee of each post, where the lime has gathered thicker and the light reaches less.
  for (double x : studs)
    softShape(cv, roundRect({x - 7, area.y, 30, kDadoRail - area.y}), kPlum.alpha(.16), 9);
  for (double x : studs)
    wood(cv, roundRect({x, area.y, 16, kDadoRail - area.y}, 1), {x, area.y, 16, kDadoRail - area.y}, t.timber,
         Grain::Along, 1.5);
  wood(cv, roundRect({area.x - 4, kDadoRail - 4, area.w + 8, 9}, 1), {area.x, kDadoRail - 4, area.w, 9}, t.timber,
       Grain::Across, 1.2);
  shadeBelow(cv, {area.x, kDadoRail + 5, area.w, 8}, .3);
  wood(cv, roundRect({area.x - 4, kPlinth, area.w + 8, kFloorLine - kPlinth}), {area.x, kPlinth, area.w, 14},
       darken(t.timber, .1), Grain::Across, 1);
}

}  // namespace

void millShell(Canvas& cv, bool sides) {
  const Theme& t = kMillTheme;
  cv.fill(roundRect({-480, -320, 1440, 960}), darken(t.timber, .5));
  if (!sides) {
    // Seen near, the back wall runs on past the screen: one face, one floor, the beam straight along its head.
    layFloor(cv, t, kMillFloor, -480, 960);
    millFace(cv, {-480, 43, 1440, 197});
    cv.fill(roundRect({-480, -320, 1440, 363}), darken(t.timber, .45));
    wood(cv, roundRect({-480, 33, 1440, 11}, 1.5), {-480, 33, 1440, 11}, t.timber, Grain::Across, 1.5);
    shadeBelow(cv, {-480, 44, 1440, 12}, .35);
    return;
  }
  layFloor(cv, t, kMillFloor);
  // Flour dust drifted against the back wall's sill.
  softShape(cv, roundRect({30, kFloorLine - 1, 420, 6}, 3), kCream.alpha(.22), 4);
  backAndSideWalls(cv, [&](Rect area) { millFace(cv, area); });
  // The ceiling's boards on joists running back to the oak beam along the back wall's head.
  cv.fill(svgPath("M-10 -4 L490 -4 L490 26 L446 43 L34 43 L-10 26 Z"),
          Paint::vertical({0, 0, 480, 43}, {{0, darken(t.timber, .55)}, {1, darken(t.timber, .3)}}));
  for (double x = -60; x <= 540; x += 40)
    tube(cv, segment(240 + (x - 240) * 1.9, -4, 240 + (x - 240) * .86, 40), darken(t.timber, .2), 5);
  wood(cv, roundRect({30, 33, 420, 11}, 1.5), {30, 33, 420, 11}, t.timber, Grain::Across, 1.5);
  shadeBelow(cv, {34, 44, 412, 12}, .35);
  roomDepth(cv);
}

namespace {

// A rack of the millwright's tools on a board, each of its own length and handle: plainly not a row to count.
void toolRack(Canvas& cv, Rect r) {
  const Color handles[] = {Color::hex(0xa8602e), Color::hex(0xc89a5a), Color::hex(0x7a3e24)};
  castShadow(cv, 1, 2, 2, .45, [&] {
    wood(cv, roundRect(r, 2), r, kMillTheme.panel, Grain::Across);
    Rng& rng = cv.rng();
    double x = r.x + 7;
    for (int i = 0; x < r.right() - 6; i++) {
      const double blade = r.h * rng.uniform(.45, .95), w = rng.uniform(2.2, 4.4);
      shade(cv, roundRect({x - w / 2, r.y + 8, w, blade}, 1), kSteel, {.bevel = .6, .gloss = .5});
      wood(cv, roundRect({x - 2.8, r.y + 1, 5.6, rng.uniform(8, 13)}, 2), r, handles[i % 3], Grain::Along, .6);
      x += rng.uniform(9, 15);
    }
  });
}

// The iron stove that warms the workshop: a pot belly on three feet, its door's grille glowing, and a flue that
// rises into the ceiling.
void stove(Canvas& cv, Rect r) {
  const Color iron = Color::hex(0x3a3438);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 4);
  auto n = [](double v) { return std::to_string(v); };
  // The flue: up from the top, a damper's handle on it and a collar at its joint, then an elbow back into the wall
  // through a round iron thimble in the limewash, well below the ceiling.
  const double fx = r.centerX(), top = r.y + 14, elbow = r.y - 62;
  softShape(cv, ellipse(fx + 2, elbow + 2, 15, 14), kPlum.alpha(.4), 4);
  shade(cv, ellipse(fx, elbow, 12.5, 12), darken(iron, .1), {.bevel = 1.2, .gloss = .3});
  shade(cv, ellipse(fx, elbow, 8.5, 8), darken(iron, .45), {.bevel = -.8});
  tube(cv, svgPath("M " + n(fx) + " " + n(top) + " L " + n(fx) + " " + n(elbow + 3)), iron, 9);
  // The elbow, turning away from us into the thimble: a rounded cap lit on its upper left.
  shade(cv, ellipse(fx, elbow + 2, 5.6, 5.2), iron, {.bevel = 1, .gloss = .5});
  shade(cv, roundRect({fx - 6, r.y - 40, 12, 4}, 1.5), iron, {.bevel = .8, .gloss = .4});
  // The damper: a spindle through the flue with a flat iron handle ending in a turned wooden knob.
  const double dy = r.y - 30;
  castShadow(cv, 1, 1.5, 1.5, .45, [&] {
    shade(cv, ellipse(fx, dy, 5.5, 3.5), darken(iron, .1), {.bevel = .8, .gloss = .4});
    shade(cv, roundRect({fx + 3, dy - 1.6, 14, 3.2}, 1.2), Color::hex(0x4a4448), {.bevel = .7, .gloss = .5});
    wood(cv, ellipse(fx + 19, dy, 4, 3.4), {fx + 15, dy - 3.4, 8, 6.8}, Color::hex(0x7a4a2a), Grain::Along, .8);
  });
  stud(cv, fx, dy, 1.4, kSteel);
  castShadow(cv, 2, 3, 3, .5, [&] {
    for (double x : {r.x + 8, r.centerX(), r.right() - 8})
      shade(cv, roundRect({x - 3, r.bottom() - 12, 6, 12}, 2), iron, {.bevel = .8});
    shade(cv, roundRect({r.x + 6, top, r.w - 12, 10}, 3), iron, {.bevel = 1.2, .gloss = .4});
    const Shape belly = ellipse(r.centerX(), r.y + r.h * .55, r.w / 2, r.h * .36);
    shade(cv, belly, iron, {.bevel = 2, .gloss = .6});
    shade(cv, roundRect({r.x + 2, r.bottom() - 20, r.w - 4, 8}, 2), iron, {.bevel = 1.2});
  });
  // The door with its grille: the fire shows through the slots.
  const Rect door{r.centerX() - 14, r.y + r.h * .42, 28, 22};
  shade(cv, roundRect(door.inset(-3), 4), Color::hex(0x4a4248), {.bevel = 1});
  cv.fill(roundRect(door, 3), Color::hex(0x2a1a18));
  for (int i = 0; i < 4; i++) {
    const Shape slot = roundRect({door.x + 3 + i * 6.5, door.y + 4, 3.4, door.h - 8}, 1.5);
    cv.fill(slot, Paint::vertical(door, {{0, Color::hex(0xffd070)}, {1, Color::hex(0xe8602a)}}));
    glow(cv, slot);
  }
  stud(cv, door.right() + 5, door.centerY(), 2, kBrass);
  // The fire's glow spills out round the door and down the iron.
  softShape(cv, ellipse(door.centerX(), door.centerY() + 2, door.w * .9, door.h * .8), Color::hex(0xffa850).alpha(.3),
            7);
  glow(cv, roundRect(door.inset(2), 2));
}

// The log box by the stove: an open crib of weathered slats on two runners, split alder logs heaped in it above its
// rim and one leaning against it, bark out; fills r. No lid, nothing to open.
void logBox(Canvas& cv, Rect r) {
  const Color slat = Color::hex(0x8a6444), bark = Color::hex(0x5a4636), heart = Color::hex(0xd8b07a);
  cv.fit(r, 40, 36, [&] {
    contactShadow(cv, 20, 35.5, 19, 2.2);
    // The logs heaped behind the front slats: split faces pale, bark dark, each at its own slant.
    const double logs[][4] = {{4, 10, 16, -8}, {14, 6, 18, 6}, {22, 11, 15, -3}};
    for (const auto& l : logs)
      cv.at(l[0] + l[2] / 2, l[1] + 3, l[3], 1, [&] {
        shade(cv, roundRect({-l[2] / 2, -3.2, l[2], 6.4}, 2.5), bark, {.bevel = .6});
        cv.fill(polygon({{-l[2] / 2 + 1, -1}, {l[2] / 2 - 1, -2}, {l[2] / 2 - 1, .6}, {-l[2] / 2 + 1, 1.4}}),
                heart.alpha(.85));
      });
    castShadow(cv, 1.5, 1.5, 2, .45, [&] {
      for (double y : {14.0, 21.0, 28.0})
        wood(cv, roundRect({1, y, 38, 6}, 1), {1, y, 38, 6}, mix(slat, bark, (y - 14) / 40), Grain::Across, .6);
      for (double x : {1.0, 35.0}) wood(cv, roundRect({x, 12, 4, 22}, 1), {x, 12, 4, 22}, darken(slat, .2), Grain::Along, .6);
      wood(cv, roundRect({0, 33, 40, 3}, 1), {0, 33, 40, 3}, darken(slat, .35), Grain::Across, .4);
    });
    cv.stroke(segment(2, 14.4, 38, 14.4), kHighlight.alpha(.35), .5);
    // A log leant against the box's end, with its own shadow on the boards.
    softShape(cv, ellipse(40, 35.5, 4, 1.2), kPlum.alpha(.5), 1.2);
    cv.at(39, 22, 12, 1, [&] {
      shade(cv, roundRect({-3.2, -13, 6.4, 26}, 2.5), bark, {.bevel = .7});
      shade(cv, ellipse(0, -13, 3.2, 1.6), heart, {.bevel = .3});
    });
  });
}

// The millwright's three-legged stool, left out on the boards nearer us than the wall: an adzed elm seat seen from
// a little above, splayed ash legs; fills r.
void stool(Canvas& cv, Rect r) {
  const Color elm = Color::hex(0x9a6a42), ash = Color::hex(0xb08a5e);
  cv.fit(r, 44, 48, [&] {
    contactShadow(cv, 22, 46, 20, 3);
    softShape(cv, ellipse(22, 44, 17, 3), kPlum.alpha(.3), 3);
    // The back leg first, in the seat's shadow, then the two front legs splayed out.
    wood(cv, polygon({{20, 12}, {25, 12}, {26, 40}, {22, 40}}), {20, 12, 6, 28}, darken(ash, .4), Grain::Along, .4);
    castShadow(cv, 1.5, 1.5, 2, .45, [&] {
      wood(cv, polygon({{9, 12}, {15, 12}, {9, 47}, {4, 47}}), {4, 12, 11, 35}, ash, Grain::Along, .6);
      wood(cv, polygon({{29, 12}, {35, 12}, {40, 47}, {35, 47}}), {29, 12, 11, 35}, darken(ash, .1), Grain::Along, .6);
      wood(cv, roundRect({9, 30, 27, 2.6}, 1.2), {9, 30, 27, 2.6}, darken(ash, .2), Grain::Across, .4);  // the rung
      // The seat: its thickness, then the top, worn paler where it is sat on.
      wood(cv, ellipse(22, 11, 21, 7), {1, 4, 42, 14}, darken(elm, .3), Grain::Across, .8);
      wood(cv, ellipse(22, 8.5, 21, 6.5), {1, 2, 42, 13}, elm, Grain::Across, 1);
    });
    cv.fill(ellipse(19, 7.5, 11, 3), lighten(elm, .25).alpha(.35));
  });
}

// What every window of the loft looks out on: sky over the wide millpond, the water from `horizon` (a share of r's
// height) down, rippled paler towards us.
void millraceView(Canvas& cv, Rect r, double horizon) {
  const double h = r.y + r.h * horizon;
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0xb8dcec)},
                                            {horizon - .02, Color::hex(0xdce8e4)},
                                            {horizon, Color::hex(0x6aa0a8)},
                                            {1, Color::hex(0x2e6a78)}}));
  for (double y = h + 3, k = 0; y < r.bottom(); y += 3 + k * 1.2, k++)
    cv.stroke(segment(r.x, y, r.right(), y + .6), kCream.alpha(.18 + .03 * k), .7);
}

// A deep mill window on the millrace; arched or square with its shutters folded back.
enum class Casement { Arched, Shuttered };
void millWindow(Canvas& cv, Rect r, Casement kind) {
  const Color frame = darken(kMillTheme.timber, .15);
  if (kind == Casement::Shuttered)
    for (double x : {r.x - 22, r.right() + 4}) {
      Rect leaf{x, r.y, 18, r.h};
      castShadow(cv, 1.5, 2, 2, .45, [&] {
        wood(cv, roundRect(leaf, 1.5), leaf, mix(kMillTheme.motif, kMillTheme.cloth, .3), Grain::Along, 1);
        for (double y : {leaf.y + 10, leaf.bottom() - 10}) shade(cv, roundRect({leaf.x, y - 1.5, leaf.w, 3}), kIron);
      });
    }
  const Shape opening = kind == Casement::Arched ? arch(r, 14) : roundRect(r, 2);
  shade(cv, kind == Casement::Arched ? arch(r.inset(-6), 16) : roundRect(r.inset(-6), 3), darken(kMillTheme.wall, .25),
        {.bevel = -2});
  cv.clip(opening, [&] { millraceView(cv, {r.x, r.y - 20, r.w, r.h + 20}, .55); });
  glow(cv, roundRect({r.x + 2, r.y + 2, r.w - 4, r.h * .45}));
  cv.stroke(opening, frame, 3);
  cv.stroke(segment(r.centerX(), r.y, r.centerX(), r.bottom()), frame, 2.4);
  cv.stroke(segment(r.x, r.centerY(), r.right(), r.centerY()), frame, 2.4);
  shade(cv, roundRect({r.x - 8, r.bottom(), r.w + 16, 6}, 1), kSlate, {.bevel = 1});
}

// A small square window high on the wall, a single cross of glazing bars.
void smallWindow(Canvas& cv, Rect r) {
  shade(cv, roundRect(r.inset(-5), 2), darken(kMillTheme.wall, .25), {.bevel = -2});
  cv.clip(roundRect(r), [&] { millraceView(cv, r, .55); });
  glow(cv, roundRect(r.inset(2)));
  const Color frame = darken(kMillTheme.timber, .15);
  cv.stroke(roundRect(r), frame, 3);
  cv.stroke(segment(r.centerX(), r.y, r.centerX(), r.bottom()), frame, 2);
  cv.stroke(segment(r.x, r.centerY(), r.right(), r.centerY()), frame, 2);
  shade(cv, roundRect({r.x - 6, r.bottom(), r.w + 12, 5}, 1), kSlate, {.bevel = 1});
}

// Sacks of polishing sand slumped against the wall: bellied at the foot, gathered and tied at the neck.
void sacks(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 5);
  const Rect bags[2] = {{r.x, r.y + r.h * .25, r.w * .6, r.h * .75}, {r.x + r.w * .38, r.y, r.w * .62, r.h}};
  const Color cloth[2] = {Color::hex(0xd4b27a), Color::hex(0xc89c62)};
  auto n = [](double v) { return std::to_string(v); };
  for (int i = 0; i < 2; i++) {
    const Rect& b = bags[i];
    const double cx = b.centerX(), neck = b.y + b.h * .16;
    const Shape bag =
        svgPath("M" + n(cx - b.w * .16) + " " + n(neck) + " C" + n(b.x - b.w * .02) + " " + n(b.y + b.h * .4) + " " +
                n(b.x - b.w * .08) + " " + n(b.bottom() - 4) + " " + n(b.x + b.w * .12) + " " + n(b.bottom()) + " Q" +
                n(cx) + " " + n(b.bottom() + 3) + " " + n(b.right() - b.w * .12) + " " + n(b.bottom()) + " C" +
                n(b.right() + b.w * .08) + " " + n(b.bottom() - 4) + " " + n(b.right() + b.w * .02) + " " +
                n(b.y + b.h * .4) + " " + n(cx + b.w * .16) + " " + n(neck) + " Z");
    const Shape ears =
        svgPath("M" + n(cx - 3) + " " + n(neck + 1) + " Q" + n(cx - b.w * .22) + " " + n(b.y - 2) + " " +
                n(cx - b.w * .1) + " " + n(b.y) + " Q" + n(cx) + " " + n(b.y + 4) + " " + n(cx + b.w * .12) + " " +
                n(b.y - 1) + " Q" + n(cx + b.w * .2) + " " + n(b.y + 2) + " " + n(cx + 3) + " " + n(neck + 1) + " Z");
    castShadow(cv, 2, 1.5, 4, .45, [&] {
      fabric(cv, ears, darken(cloth[i], .08), 1);
      fabric(cv, bag, cloth[i], 2.2);
    });
    cv.clip(bag, [&] {
      // Light on the upper belly, the weight slumped dark at the foot, folds running down from the neck.
      cv.fill(ellipse(b.x + b.w * .38, b.y + b.h * .45, b.w * .3, b.h * .25),
              Paint::radial({b.x + b.w * .38, b.y + b.h * .45}, b.w * .32,
                            {{0, lighten(cloth[i], .3).alpha(.45)}, {1, lighten(cloth[i], .3).alpha(0)}}));
      cv.fill(roundRect({b.x - 5, b.bottom() - b.h * .22, b.w + 10, b.h * .25}),
              Paint::vertical({0, b.bottom() - b.h * .22, 1, b.h * .22}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.28)}}));
      for (double k : {.22, .42, .6, .8})
        cv.stroke(svgPath("M" + n(cx + (k - .5) * b.w * .2) + " " + n(neck + 2) + " Q" + n(b.x + b.w * k) + " " +
                          n(b.y + b.h * .5) + " " + n(b.x + b.w * (k + (k - .5) * .5)) + " " + n(b.bottom() - 3)),
                  darken(cloth[i], .35).alpha(.45), 1.1);
      // A stitched seam up one side, and a stencilled band round the belly.
      cv.stroke(segment(b.right() - b.w * .2, neck + 6, b.right() - b.w * .1, b.bottom() - 4),
                darken(cloth[i], .45).alpha(.7), .9, 2.5);
      cv.stroke(svgPath("M" + n(b.x) + " " + n(b.y + b.h * .62) + " Q" + n(cx) + " " + n(b.y + b.h * .7) + " " +
                        n(b.right()) + " " + n(b.y + b.h * .62)),
                Color::hex(0x8a4a30, .4), 2.2);
    });
    tube(cv, segment(cx - b.w * .17, neck + 1, cx + b.w * .17, neck + 1), Color::hex(0x7a4a2a), 2.2);
  }
}

// The switch panel's case on the wall: one shallow oak box screwed to the wall, cut close round the iron plate so
// that seen near it stands whole below the top bar, the plate hung in it on two strap hinges at its left (the side
// it swings open on), and the box hung from an iron bracket under a short oak rail.
void switchCupboard(Canvas& cv, Rect r) {
  const Theme& t = kMillTheme;
  const Rect plate = fitted(kSwitchPanelNear, r.inset(4));
  const double s = plate.w / kSwitchPanelNear.w;
  auto near = [&](double x, double y) {
    return Point{plate.x + (x - kSwitchPanelNear.x) * s, plate.y + (y - kSwitchPanelNear.y) * s};
  };
  const Point a = near(54, 68), b = near(426, 282);
  const Rect box{a.x, a.y, b.x - a.x, b.y - a.y};
  // The box is let into the stud wall: an oak architrave round it, mitred at the corners, a moulded head over it
  // whose top catches the light, and the plaster's reveal in shadow where the wall is cut back to take it.
  const Rect arch = box.inset(-5);  // clear of the colour picture's spot at its right
  softShape(cv, roundRect(arch.inset(-2), 3), kPlum.alpha(.35), 4);
  castShadow(cv, 1.5, 2.5, 3, .45, [&] {
    const Shape ring = roundRect(arch, 2) + roundRect(box.inset(-1.5), 2);
    wood(cv, ring, arch, lighten(t.timber, .06), Grain::Along, 1.4);
    // The head: a board over the architrave, its top face seen from below the eye line as a lit strip.
    const Rect head{arch.x - 2.5, arch.y - 6, arch.w + 5, 7};
    wood(cv, roundRect(head, 1.5), head, lighten(t.timber, .1), Grain::Across, 1.4);
    cv.fill(roundRect({head.x + 1, head.y, head.w - 2, 2}, 1), kHighlight.alpha(.5));
    shadeBelow(cv, {arch.x, head.bottom(), arch.w, 5}, .35);
  });
  // The architrave's mitres, and its inner edge lit on the top and left, in shade on the right and below.
  for (Point a0 : {Point{arch.x, arch.y}, Point{arch.right(), arch.y}, Point{arch.x, arch.bottom()},
                   Point{arch.right(), arch.bottom()}}) {
    const double dx = a0.x < box.x ? 4 : -4, dy = a0.y < box.y ? 4 : -4;
    cv.stroke(segment(a0.x, a0.y, a0.x + dx, a0.y + dy), darken(t.timber, .45).alpha(.7), .6);
  }
  cv.stroke(segment(arch.right() - 1, arch.y + 2, arch.right() - 1, arch.bottom() - 1), kPlum.alpha(.35), 1.4);
  // The box: its oak face frame inside the architrave, a dark lining where the plate sits.
  wood(cv, roundRect(box, 2.5), box, t.timber, Grain::Across, 1.6);
  innerShadow(cv, roundRect(box, 2.5), 2.5, 3, .5);
  cv.stroke(segment(box.x + 2, box.y + .8, box.right() - 2, box.y + .8), kHighlight.alpha(.25), .9);
  const Rect lining = box.inset(3);
  shade(cv, roundRect(lining, 1.5), darken(t.timber, .45), {.bevel = -1});
  innerShadow(cv, roundRect(lining, 1.5), 3, 4, .55);
  const Rect sill{arch.x - 2.5, arch.bottom() - 1, arch.w + 5, 4.5};
  castShadow(cv, 1, 1.5, 2, .45,
             [&] { wood(cv, roundRect(sill, 1.2), sill, lighten(t.timber, .08), Grain::Across, 1); });
  cv.stroke(segment(sill.x + 1, sill.y + .6, sill.right() - 1, sill.y + .6), kHighlight.alpha(.4), .7);
  for (double y : {box.y + 5, box.bottom() - 5})
    for (double x : {box.x + 4.5, box.right() - 4.5}) stud(cv, x, y, .9, darken(kBrass, .2));
}

// A worn millstone leaning on the wall, its dressing of furrows in quarters.
void millstone(Canvas& cv, Point c, double r) {
  contactShadow(cv, c.x + r * .1, c.y + r, r * .85, 4);
  castShadow(cv, 3, 2, 4, .5, [&] {
    // The stone stands on its edge a little turned from us: its dressed rim shows as a band on the right.
    shade(cv, ellipse(c.x + r * .14, c.y, r * .98, r), Color::hex(0x7e7266), {.bevel = 1.5});
    shade(cv, ellipse(c.x, c.y, r, r), Color::hex(0xb0a494), {.bevel = 2.5});
    for (int q = 0; q < 8; q++) {
      const double a = q * 3.14159265 / 4;
      cv.stroke(segment(c.x + std::cos(a) * r * .28, c.y + std::sin(a) * r * .28, c.x + std::cos(a + .5) * r * .92,
                        c.y + std::sin(a + .5) * r * .92),
                Color::hex(0x7a6e62, .7), 1.4);
    }
    // The dresser's pick has left it pocked between the furrows; an iron band holds the eye.
    Rng& rng = cv.rng();
    for (int i = 0; i < 60; i++) {
      const double a = rng.uniform(0, 6.283), d = rng.uniform(r * .3, r * .95);
      cv.fill(ellipse(c.x + std::cos(a) * d, c.y + std::sin(a) * d, rng.uniform(.5, 1.2)),
              (i % 3 ? Color::hex(0x6a5e52) : Color::hex(0xd8ccba)).alpha(.7));
    }
    cv.stroke(ellipse(c.x, c.y, r - 1.5, r - 1.5), Color::hex(0x4a4440), 2.2);
    shade(cv, ellipse(c.x, c.y, r * .3, r * .3), kIron, {.bevel = 1});
    shade(cv, ellipse(c.x, c.y, r * .2, r * .2), Color::hex(0x3a302a), {.bevel = -1.2});
  });
}

// A miller's leather apron hung by its neck strap from a peg.
void apron(Canvas& cv, Rect r) {
  const Color leather = Color::hex(0x9a5a30);
  shade(cv, roundRect({r.centerX() - 2, r.y - 2, 4, 6}, 1), kIron, {.bevel = .6});
  tube(cv,
       svgPath("M " + std::to_string(r.x + r.w * .3) + " " + std::to_string(r.y + 14) + " L " +
               std::to_string(r.centerX()) + " " + std::to_string(r.y + 1) + " L " +
               std::to_string(r.right() - r.w * .3) + " " + std::to_string(r.y + 14)),
       darken(leather, .3), 1.6);
  castShadow(cv, 1.5, 2.5, 3, .45, [&] {
    const Shape body =
        svgPath("M " + std::to_string(r.x + r.w * .28) + " " + std::to_string(r.y + 12) + " L " +
                std::to_string(r.right() - r.w * .28) + " " + std::to_string(r.y + 12) + " Q " +
                std::to_string(r.right() - r.w * .22) + " " + std::to_string(r.y + r.h * .36) + " " +
                std::to_string(r.right()) + " " + std::to_string(r.y + r.h * .4) + " L " +
                std::to_string(r.right() - 2) + " " + std::to_string(r.bottom()) + " L " + std::to_string(r.x + 2) +
                " " + std::to_string(r.bottom()) + " L " + std::to_string(r.x) + " " + std::to_string(r.y + r.h * .4) +
                " Q " + std::to_string(r.x + r.w * .22) + " " + std::to_string(r.y + r.h * .36) + " " +
                std::to_string(r.x + r.w * .28) + " " + std::to_string(r.y + 12) + " Z");
    shade(cv, body, leather, {.bevel = 1.4, .gloss = .25});
    shade(cv, roundRect({r.x + r.w * .25, r.y + r.h * .55, r.w * .5, r.h * .22}, 2), darken(leather, .15),
          {.bevel = -.8});
  });
}

// A besom broom leaning in the corner: a birch twig head bound to an ash handle.
void broom(Canvas& cv, Rect r) {
  const Color twigs = Color::hex(0xb08a50);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3);
  castShadow(cv, 2, 2, 3, .45, [&] {
    tube(cv, segment(r.x + r.w * .3, r.y, r.centerX() + 2, r.bottom() - r.h * .3), Color::hex(0xc8a070), 3.4);
    const double top = r.bottom() - r.h * .34;
    shade(cv, polygon({{r.centerX() - 3, top}, {r.centerX() + 5, top}, {r.right(), r.bottom()}, {r.x, r.bottom()}}),
          twigs, {.bevel = 1});
    for (int i = 0; i < 7; i++) {
      const double u = (i + .5) / 7;
      cv.stroke(segment(r.centerX() + 1, top + 4, r.x + r.w * u, r.bottom() - 1), darken(twigs, .35).alpha(.7), .7);
    }
    tube(cv, segment(r.centerX() - 4, top + 5, r.centerX() + 7, top + 5), Color::hex(0x7a4a2a), 2);
  });
}

// An oak pail with two iron hoops.
void pail(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3);
  const double taper = r.w * .1;
  wood(cv, polygon({{r.x, r.y}, {r.right(), r.y}, {r.right() - taper, r.bottom()}, {r.x + taper, r.bottom()}}), r,
       kMillTheme.panel, Grain::Along, 1.2);
  for (double k : {.25, .78})
    tube(cv, segment(r.x + taper * k, r.y + r.h * k, r.right() - taper * k, r.y + r.h * k), kIron, 2);
  shade(cv, ellipse(r.centerX(), r.y, r.w / 2, 3.5), darken(kMillTheme.panel, .45), {.bevel = -1});
  cv.stroke(svgPath("M " + std::to_string(r.x + 2) + " " + std::to_string(r.y + 2) + " Q " +
                    std::to_string(r.centerX()) + " " + std::to_string(r.y - r.h * .7) + " " +
                    std::to_string(r.right() - 2) + " " + std::to_string(r.y + 2)),
            kIron, 1.4);
}

// The slate-topped bench: its top seen a little from above, `depth` deep, then its front edge at `top`, on an oak
// frame whose legs stand on the floor at `foot`, a stretcher between them.
void workbench(Canvas& cv, Rect top, double depth, double foot) {
  const Theme& t = kMillTheme;
  const double leg = foot - top.bottom();
  for (double x : {top.x + 10, top.right() - 22}) {
    contactShadow(cv, x + 6, foot, 15, 3.5);
    wood(cv, roundRect({x, top.bottom(), 12, leg}, 1.5), {x, top.bottom(), 12, leg}, t.timber, Grain::Along, 1.4);
    // A shoe of darker oak where each leg meets the floor.
    shade(cv, roundRect({x - 1, foot - 4, 14, 4}, 1), darken(t.timber, .3), {.bevel = .6});
  }
  const double stretcher = top.bottom() + leg * .62;
  wood(cv, roundRect({top.x + 18, stretcher, top.w - 36, 7}, 1.5), {top.x, stretcher, top.w, 7}, darken(t.timber, .12),
       Grain::Across, 1);
  castShadow(cv, 0, 4, 4, .5, [&] {
    const Shape face =
        polygon({{top.x + 8, top.y - depth}, {top.right() - 8, top.y - depth}, {top.right(), top.y}, {top.x, top.y}});
    // A thick beech top seen from a little above, its boards running the bench's length, darker at the far edge.
    const Color beech = lighten(t.timber, .22);
    wood(cv, face, {top.x, top.y - depth, top.w, depth}, beech, Grain::Across, 1.2);
    cv.fill(face, Paint::vertical({top.x, top.y - depth, top.w, depth},
                                  {{0, kPlum.alpha(.3)}, {.5, kPlum.alpha(.06)}, {1, kHighlight.alpha(.12)}}));
    // Worn pale where work is done, the seams between its boards, knife nicks and a ring where a pot stood.
    cv.clip(face, [&] {
      Rng& rng = cv.rng();
      cv.fill(ellipse(top.centerX(), top.y - depth * .5, top.w * .3, depth * .6), kHighlight.alpha(.14));
      for (double k : {.36, .7}) {
        const double y = top.y - depth * k;
        cv.stroke(segment(top.x, y, top.right(), y), darken(beech, .45).alpha(.55), .7);
      }
      for (int i = 0; i < 14; i++) {
        const double x = rng.uniform(top.x + 10, top.right() - 10), y = rng.uniform(top.y - depth, top.y);
        cv.stroke(segment(x, y, x + rng.uniform(-6, 6), y + rng.uniform(-.8, .8)), darken(beech, .5).alpha(.3), .5);
      }
      cv.stroke(ellipse(top.x + top.w * .62, top.y - depth * .45, 9, 2.6), darken(beech, .4).alpha(.3), .8);
    });
    // An oak apron under the slate.
    wood(cv, roundRect({top.x, top.y, top.w, top.h + 6}, 2), {top.x, top.y, top.w, top.h + 6}, t.timber, Grain::Across,
         1.6);
    wood(cv, roundRect({top.x - 2, top.y - 2, top.w + 4, 5}, 1.5), {top.x - 2, top.y - 2, top.w + 4, 5},
         darken(t.timber, .05), Grain::Across, .8);
    cv.stroke(segment(top.x, top.y - 1.5, top.right(), top.y - 1.5), kHighlight.alpha(.4), .7);
  });
  shadeBelow(cv, {top.x, top.bottom() + 6, top.w, 10}, .4);
}

// A sack of grain hung by its neck from an iron hook in the stud, bellied at the foot.
void hungSack(Canvas& cv, Rect r) {
  const Color cloth = Color::hex(0xcaa872);
  shade(cv, roundRect({r.centerX() - 2, r.y - 4, 4, 8}, 1), kIron, {.bevel = .6});
  auto n = [](double v) { return std::to_string(v); };
  castShadow(cv, 2, 3, 3, .45, [&] {
    const Shape bag =
        svgPath("M" + n(r.centerX() - 4) + " " + n(r.y + 6) + " L" + n(r.centerX() + 4) + " " + n(r.y + 6) + " Q" +
                n(r.right() + 4) + " " + n(r.y + r.h * .55) + " " + n(r.right() - 2) + " " + n(r.bottom() - 2) + " Q" +
                n(r.centerX()) + " " + n(r.bottom() + 4) + " " + n(r.x + 2) + " " + n(r.bottom() - 2) + " Q" +
                n(r.x - 4) + " " + n(r.y + r.h * .55) + " " + n(r.centerX() - 4) + " " + n(r.y + 6) + "Z");
    fabric(cv, bag, cloth, 1.8);
    cv.clip(bag, [&] {
      for (double k : {.3, .55, .8})
        cv.stroke(svgPath("M" + n(r.centerX() - 2) + " " + n(r.y + 10) + " Q" + n(r.x + r.w * k) + " " +
                          n(r.y + r.h * .5) + " " + n(r.x + r.w * k + (k - .5) * 10) + " " + n(r.bottom())),
                  darken(cloth, .35).alpha(.45), 1.1);
    });
  });
  tube(cv, segment(r.centerX() - 6, r.y + 8, r.centerX() + 6, r.y + 8), Color::hex(0x7a4a2a), 2.2);
}

// A plank shelf on two iron brackets with the workshop's stores: a stoneware crock, a tall bottle, a lidded tin and
// a coil of rope, each of its own shape and size.
void storeShelf(Canvas& cv, Rect r) {
  const Theme& t = kMillTheme;
  for (double x : {r.x + 12, r.right() - 12}) {
    shade(cv, roundRect({x - 1.5, r.bottom() - 1, 3, 16}, 1), kIron, {.bevel = .6});
    tube(cv, segment(x, r.bottom() + 13, x + (x < r.centerX() ? 12 : -12), r.bottom()), kIron, 2);
  }
  castShadow(cv, 1, 3, 3, .45, [&] {
    wood(cv, roundRect({r.x, r.bottom() - 5, r.w, 5}, 1), {r.x, r.bottom() - 5, r.w, 5}, t.timber, Grain::Across);
  });
  const double base = r.bottom() - 5;
  castShadow(cv, 1.5, 1.5, 2, .45, [&] {
    shade(cv, roundRect({r.x + 6, base - 22, 20, 22}, 6), Color::hex(0x9a7a5a), {.bevel = 1, .gloss = .4});
    cv.fill(roundRect({r.x + 6, base - 16, 20, 4}), Color::hex(0x5a3a2a, .55));
    // The shelf's middle stays bare, where the door's close-up keeps its back button: the bottle and the tin
    // stand at the right end.
    shade(cv, roundRect({r.right() - 38, base - 30, 9, 30}, 3), Color::hex(0x3e6a4a), {.bevel = .8, .gloss = .8});
    shade(cv, roundRect({r.right() - 36, base - 36, 5, 7}, 1), Color::hex(0x8a5a3a), {.bevel = .5});
    metal(cv, roundRect({r.right() - 25, base - 14, 22, 14}, 2), Color::hex(0x8a7a6a), .8);
    metal(cv, roundRect({r.right() - 26, base - 16, 24, 4}, 1.5), Color::hex(0x9a8a7a), .6);
  });
}

// A miller's riddle hung on a nail: a bentwood hoop round a woven wire mesh, the wall seen through it.
void riddle(Canvas& cv, Point c, double r) {
  const Color hoop = Color::hex(0xb08450);
  shade(cv, roundRect({c.x - 1.5, c.y - r - 8, 3, 6}, 1), kIron, {.bevel = .5});
  cv.stroke(segment(c.x, c.y - r - 4, c.x, c.y - r + 2), Color::hex(0x5a3a22), 1.2);
  castShadow(cv, 2, 3, 3, .45, [&] {
    tube(cv, ellipse(c.x, c.y, r, r * .96), hoop, 5);
    cv.clip(ellipse(c.x, c.y, r - 2, r * .96 - 2), [&] {
      cv.fill(ellipse(c.x, c.y, r, r), kPlum.alpha(.12));
      for (double d = -r; d <= r; d += 3.2) {
        cv.stroke(segment(c.x + d, c.y - r, c.x + d, c.y + r), Color::hex(0x6a6258, .55), .5);
        cv.stroke(segment(c.x - r, c.y + d, c.x + r, c.y + d), Color::hex(0x6a6258, .55), .5);
      }
    });
  });
  cv.stroke(ellipse(c.x, c.y, r - 1.5, r * .96 - 1.5), darken(hoop, .4), .8);
}

// A coil of mooring line lying on the boards: turns of hemp seen from above, flattened by the floor's slant, the
// loose end trailing towards us.
void ropeCoil(Canvas& cv, Point c, double rx, double ry) {
  const Color hemp = Color::hex(0xc4a06a);
  contactShadow(cv, c.x + 2, c.y + ry * .6, rx * 1.05, ry * .7);
  for (int i = 0; i < 5; i++) {
    const double k = 1 - i * .17;
    tube(cv, ellipse(c.x, c.y - i * 1.2, rx * k, ry * k), mix(darken(hemp, .15), lighten(hemp, .1), i / 4.0), 3.2);
  }
  cv.fill(ellipse(c.x, c.y - 5, rx * .22, ry * .22), darken(hemp, .55));
  auto n = [](double v) { return std::to_string(v); };
  tube(cv,
       svgPath("M" + n(c.x + rx * .9) + " " + n(c.y + 2) + " Q" + n(c.x + rx * .7) + " " + n(c.y + ry + 8) + " " +
               n(c.x + rx * .1) + " " + n(c.y + ry + 10)),
       darken(hemp, .08), 3);
}

// A trestle table for sorting: a thick oak plank on two splayed trestles, its top seen a little from above, so it is
// plainly not the slate bench of the lamp wall.
void trestleTable(Canvas& cv, Rect top, double depth, double foot) {
  const Theme& t = kMillTheme;
  const Color oak = lighten(t.timber, .1);
  for (double x : {top.x + 26, top.right() - 26}) {
    contactShadow(cv, x, foot, 22, 3.5);
    castShadow(cv, 2, 2, 3, .45, [&] {
      for (double dx : {-14.0, 14.0})
        wood(cv, polygon({{x - 3, top.bottom()}, {x + 3, top.bottom()}, {x + dx + 3, foot}, {x + dx - 3, foot}}),
             {x - 17, top.bottom(), 34, foot - top.bottom()}, darken(oak, .15), Grain::Along, 1);
      wood(cv, roundRect({x - 12, top.bottom() + 2, 24, 6}, 1), {x - 12, top.bottom(), 24, 6}, darken(oak, .25),
           Grain::Across, .8);
      tube(cv, segment(x - 9, foot - 14, x + 9, foot - 14), darken(oak, .3), 3);
    });
  }
  castShadow(cv, 0, 4, 4, .5, [&] {
    const Shape plane =
        polygon({{top.x + 6, top.y - depth}, {top.right() - 6, top.y - depth}, {top.right(), top.y}, {top.x, top.y}});
    wood(cv, plane, {top.x, top.y - depth, top.w, depth}, lighten(oak, .12), Grain::Across, .6);
    cv.fill(plane, Paint::vertical({0, top.y - depth, 1, depth}, {{0, kPlum.alpha(.18)}, {1, kPlum.alpha(0)}}));
    wood(cv, roundRect({top.x, top.y, top.w, top.h}, 1.5), top, oak, Grain::Across, 1.4);
    cv.stroke(segment(top.x + 2, top.y + 1, top.right() - 2, top.y + 1), kHighlight.alpha(.45), 1.2);
  });
  shadeBelow(cv, {top.x, top.bottom(), top.w, 8}, .35);
}

// An eel net hung to dry from a peg: a long funnel of knotted mesh gathered at its hoops, two cork floats on its
// head rope. Quiet and of the millrace, and no count: the floats are of two sizes and half hidden.
void eelNet(Canvas& cv, Point peg, double len) {
  const Color twine = Color::hex(0x8a7a5a), cork = Color::hex(0xb8865a);
  auto n = [](double v) { return std::to_string(v); };
  const Shape net =
      svgPath("M" + n(peg.x - 5) + " " + n(peg.y + 2) + " C" + n(peg.x - 22) + " " + n(peg.y + len * .35) + " " +
              n(peg.x - 18) + " " + n(peg.y + len * .8) + " " + n(peg.x - 4) + " " + n(peg.y + len) + " L" +
              n(peg.x + 6) + " " + n(peg.y + len - 2) + " C" + n(peg.x + 20) + " " + n(peg.y + len * .75) + " " +
              n(peg.x + 22) + " " + n(peg.y + len * .3) + " " + n(peg.x + 5) + " " + n(peg.y + 2) + " Z");
  castShadow(cv, 3, 3, 4, .35, [&] {
    cv.fill(net, twine.alpha(.18));
    cv.clip(net, [&] {
      for (double d = -40; d < len + 40; d += 5) {
        cv.stroke(segment(peg.x - 30, peg.y + d, peg.x + 30, peg.y + d + 22), twine.alpha(.75), .6);
        cv.stroke(segment(peg.x + 30, peg.y + d, peg.x - 30, peg.y + d + 22), twine.alpha(.75), .6);
      }
    });
    cv.stroke(net, darken(twine, .25), 1);
    for (double k : {.3, .62}) {
      const double y = peg.y + len * k, w = 15 - k * 6;
      tube(cv, ellipse(peg.x + 1, y, w, 2.6), Color::hex(0x9a7a4a), 1.6);
    }
    shade(cv, ellipse(peg.x - 14, peg.y + 10, 5, 7), cork, {.bevel = 1, .gloss = .3});
    shade(cv, ellipse(peg.x + 13, peg.y + 14, 3.6, 5.4), darken(cork, .08), {.bevel = 1, .gloss = .3});
    tube(cv,
         svgPath("M" + n(peg.x - 16) + " " + n(peg.y + 6) + " Q" + n(peg.x) + " " + n(peg.y - 2) + " " + n(peg.x + 15) +
                 " " + n(peg.y + 10)),
         Color::hex(0xa88a5a), 1.4);
    wood(cv, roundRect({peg.x - 4, peg.y - 3, 8, 5}, 2), {peg.x - 4, peg.y - 3, 8, 5}, kMillTheme.timber, Grain::Across,
         .6);
  });
}

// A hurricane lantern on an iron hook in the beam: its glass glows and warms the limewash round it.
void hookLantern(Canvas& cv, Point hook, double h) {
  const Color tin = Color::hex(0x5a5048);
  auto n = [](double v) { return std::to_string(v); };
  tube(cv,
       svgPath("M" + n(hook.x) + " " + n(hook.y) + " L" + n(hook.x) + " " + n(hook.y + 6) + " Q" + n(hook.x + 4) + " " +
               n(hook.y + 9) + " " + n(hook.x + 1) + " " + n(hook.y + 11)),
       kIron, 1.6);
  const double top = hook.y + 12, w = h * .5;
  softShape(cv, ellipse(hook.x, top + h * .55, w * 1.9, h * .75), Color::hex(0xffd898).alpha(.35), 12);
  tube(cv, ellipse(hook.x, top + 1, w * .28, 3), tin, 1.2);
  castShadow(cv, 2, 3, 3, .45, [&] {
    shade(cv,
          polygon({{hook.x - w * .32, top + 4},
                   {hook.x + w * .32, top + 4},
                   {hook.x + w * .5, top + h * .22},
                   {hook.x - w * .5, top + h * .22}}),
          tin, {.bevel = .8, .gloss = .5});
    const Shape globe = ellipse(hook.x, top + h * .52, w * .42, h * .3);
    cv.fill(globe, Color::hex(0xffe8b0));
    glow(cv, ellipse(hook.x, top + h * .55, w * .18, h * .14));
    glass(cv, globe, Color::hex(0xffe0a0));
    for (double dx : {-w * .42, w * .42})
      tube(cv, segment(hook.x + dx, top + h * .24, hook.x + dx, top + h * .82), tin, 1.4);
    shade(cv, roundRect({hook.x - w * .5, top + h * .8, w, h * .16}, 2), tin, {.bevel = .8, .gloss = .4});
  });
  // The flame: an amber tongue round a white-hot core.
  softShape(cv, ellipse(hook.x, top + h * .56, w * .18, h * .17), Color::hex(0xffa840).alpha(.85), 2);
  cv.fill(ellipse(hook.x, top + h * .58, w * .1, h * .1), Color::hex(0xfff6d8));
}

// A braided rag rug, an oval of plaited strips coiled round and round, seen on the floor; quiet mill colours.
void ragRug(Canvas& cv, Point c, double rx, double ry) {
  const Color strips[] = {Color::hex(0x8a5a3a), Color::hex(0xc09a6a), Color::hex(0x7a6450), Color::hex(0xa8764a),
                          Color::hex(0xc8ac80)};
  softShape(cv, ellipse(c.x + 2, c.y + 3, rx + 2, ry + 2), kPlum.alpha(.4), 4);
  const int rings = 7;
  for (int i = 0; i < rings; i++) {
    const double k = 1 - i / static_cast<double>(rings);
    const Color col = strips[(i * 3) % 5];
    shade(cv, ellipse(c.x, c.y, rx * k, ry * k), col, {.bevel = .5, .outline = false});
    // The plait: short slanted ticks round the ring.
    const double a = rx * (k - .5 / rings), b = ry * (k - .5 / rings);
    for (int j = 0; j < 36 + 8 * (rings - i); j++) {
      const double t = j * 6.2831853 / (36 + 8 * (rings - i)), x = c.x + a * std::cos(t), y = c.y + b * std::sin(t);
      cv.stroke(segment(x - 2.2, y - .8, x + 2.2, y + .8), darken(col, .35).alpha(.6), 1.1);
    }
    cv.stroke(ellipse(c.x, c.y, rx * k, ry * k), darken(col, .45).alpha(.6), .7);
  }
  cv.fill(ellipse(c.x - rx * .2, c.y - ry * .3, rx * .5, ry * .35), kCream.alpha(.12));
}

// A mat on the floor before something, its far edge at y1 and its near one at y2, widening towards us.
Shape floorQuad(double x1, double x2, double y1, double y2, double spread) {
  return polygon({{x1, y1}, {x2, y1}, {x2 + spread, y2}, {x1 - spread, y2}});
}

// A coir doormat: bristly fibre inside a darker bound edge.
void coirMat(Canvas& cv, double x1, double x2, double y1, double y2) {
  const Color coir = Color::hex(0xa87a48);
  const Shape mat = floorQuad(x1, x2, y1, y2, 6);
  softShape(cv, floorQuad(x1 + 2, x2 + 2, y1 + 2, y2 + 2, 6), kPlum.alpha(.45), 3);
  shade(cv, mat, darken(coir, .35), {.bevel = 1});
  const Shape field = floorQuad(x1 + 4, x2 - 4, y1 + 2.5, y2 - 3, 5);
  shade(cv, field, coir, {.bevel = .6, .outline = false});
  cv.clip(field, [&] {
    Rng& rng = cv.rng();
    for (int i = 0; i < 420; i++) {
      const double x = rng.uniform(x1 - 8, x2 + 8), y = rng.uniform(y1, y2);
      cv.stroke(segment(x, y, x + rng.uniform(-.6, .6), y + 1.4),
                (i % 3 ? darken(coir, .3) : lighten(coir, .3)).alpha(.55), .6);
    }
  });
}

// A rush mat of plaited strands, laid under the bench.
void rushMat(Canvas& cv, double x1, double x2, double y1, double y2) {
  const Color rush = Color::hex(0xb89a62);
  const double spread = 14;
  const Shape mat = floorQuad(x1, x2, y1, y2, spread);
  softShape(cv, floorQuad(x1 + 2, x2 + 2, y1 + 2, y2 + 3, spread), kPlum.alpha(.35), 4);
  shade(cv, mat, rush, {.bevel = 1});
  cv.clip(mat, [&] {
    for (double y = y1 + 3; y < y2; y += 4.5)
      cv.stroke(segment(x1 - spread, y, x2 + spread, y), darken(rush, .25).alpha(.5), .8);
    for (double u = 0; u <= 1.001; u += 1 / 24.0) {
      const double xt = x1 + (x2 - x1) * u, xb = x1 - spread + (x2 - x1 + 2 * spread) * u;
      cv.stroke(segment(xt, y1, xb, y2), darken(rush, .2).alpha(.35), .6);
    }
  });
  // Two bands dyed in madder and indigo woven in near each end, so the mat reads as a made thing.
  cv.clip(mat, [&] {
    for (double k : {.12, .8}) {
      const double y = y1 + (y2 - y1) * k, h = (y2 - y1) * .08;
      cv.fill(roundRect({x1 - spread, y, x2 - x1 + 2 * spread, h}), Color::hex(0xa8442e).alpha(.75));
      cv.fill(roundRect({x1 - spread, y + h * 1.4, x2 - x1 + 2 * spread, h * .6}), Color::hex(0x34507a).alpha(.7));
    }
    // The lamps over the bench light its middle; its ends fall into the floor's shade.
    cv.fill(mat,
            Paint::linear({x1 - spread, 0}, {x2 + spread, 0},
                          {{0, kPlum.alpha(.25)}, {.3, kPlum.alpha(0)}, {.7, kPlum.alpha(0)}, {1, kPlum.alpha(.25)}}));
  });
  // A bound edge of darker rush.
  cv.stroke(mat, darken(rush, .4), 2);
}

// The bench's quiet tools, lying where work stopped: a beech mallet on its side and a folded linen rag, each on the
// slate with its own shadow. `top` is the bench's surface line.
void benchThings(Canvas& cv, double top) {
  const Color beech = Color::hex(0x9a6c44), linen = Color::hex(0xa89a80);
  softShape(cv, ellipse(318, top + 1, 34, 3), kPlum.alpha(.45), 2.5);
  softShape(cv, ellipse(339, top, 10, 1.6), kPlum.alpha(.6), 1);
  softShape(cv, ellipse(312, top - .5, 20, 1.2), kPlum.alpha(.45), .8);
  wood(cv, roundRect({292, top - 5, 40, 4.5}, 2), {292, top - 5, 40, 4.5}, beech, Grain::Across, .8);
  wood(cv, roundRect({330, top - 14, 18, 14}, 2.5), {330, top - 14, 18, 14}, darken(beech, .12), Grain::Along, 1);
  cv.stroke(segment(331, top - 13, 347, top - 13), kHighlight.alpha(.4), .9);
  softShape(cv, ellipse(384, top + 1, 20, 3), kPlum.alpha(.4), 2.5);
  fabric(cv, roundRect({366, top - 7, 36, 7}, 2.5), linen, 1);
  cv.stroke(segment(368, top - 3.5, 400, top - 3), darken(linen, .25).alpha(.6), .8);
}

// On the sorting table: a turned wooden bowl, empty, and a ball of twine with its end run loose.
void tableThings(Canvas& cv, double top) {
  const Color bowl = Color::hex(0x9a6238), twine = Color::hex(0xc8ac78);
  softShape(cv, ellipse(196, top + 1, 24, 3), kPlum.alpha(.45), 2.5);
  wood(cv,
       svgPath("M174 " + std::to_string(top - 12) + " Q176 " + std::to_string(top + 1) + " 196 " + std::to_string(top) +
               " Q216 " + std::to_string(top + 1) + " 218 " + std::to_string(top - 12) + " Z"),
       {174, top - 12, 44, 12}, bowl, Grain::Across, 1);
  shade(cv, ellipse(196, top - 12, 22, 3.2), darken(bowl, .45), {.bevel = -.8});
  softShape(cv, ellipse(318, top + 1, 12, 2.5), kPlum.alpha(.45), 2);
  shade(cv, ellipse(318, top - 8, 9, 8.5), twine, {.bevel = 1, .gloss = .2});
  cv.clip(ellipse(318, top - 8, 9, 8.5), [&] {
    for (double k = -10; k <= 10; k += 2.4)
      cv.stroke(segment(309, top - 8 + k, 327, top - 11 + k * .6), darken(twine, .3).alpha(.6), .6);
  });
  cv.stroke(svgPath("M326 " + std::to_string(top - 5) + " Q334 " + std::to_string(top - 1) + " 344 " +
                    std::to_string(top - .5)),
            darken(twine, .15), .9);
}

// The loft falls off into shade towards its corners and under the ceiling, so the lamps' pools read.
// Each wall's one light: the stove's fire, then the windows on the millrace.
constexpr Point kLightAt[] = {{92, 200}, {386, 104}, {360, 125}, {98, 111}};

// The loft darkens under its ceiling, in its back corners and away from the wall's one light, so that the fire's or
// the window's light reads by contrast.
void cornerShade(Canvas& cv, Point light) {
  fallOff(cv, {.away = {light, 330, .22, 1.3}, .ceiling = {30, 60, .34}, .corners = {.38, .38, 120}, .foot = 320});
}

// A wrought iron arm out of the corner post that carries the left lamp, since the beam above it is out of sight: a
// flat bar with a scrolled brace under it, its wall plate screwed to the oak.
void lampArm(Canvas& cv, double postX, double y, double tipX) {
  auto n = [](double v) { return std::to_string(v); };
  castShadow(cv, 1.5, 3, 2.5, .45, [&] {
    shade(cv, roundRect({postX - 3, y + .5, 6, 32}, 1.2), darken(kIron, .1), {.bevel = .7});
    tube(cv, segment(postX, y + 1.5, tipX + 4, y + 1.5), kIron, 2.6);
    tube(cv, svgPath("M" + n(postX + 1) + " " + n(y + 28) + " C" + n(postX + 14) + " " + n(y + 26) + " " +
                     n(postX + 30) + " " + n(y + 14) + " " + n(postX + 44) + " " + n(y + 2.5)),
         kIron, 1.8);
    // The brace ends in a curl under the bar, and the bar in a knob past the lamp's hook.
    tube(cv, ellipse(postX + 20, y + 8.5, 4, 4), kIron, 1.3);
    shade(cv, ellipse(tipX + 5, y + 1.5, 2.2), kIron, {.bevel = .6, .gloss = .4});
  });
  for (double sy : {y + 4, y + 26}) stud(cv, postX, sy, 1, kSteel);
  tube(cv, ellipse(tipX, y + 5, 2.2, 2.6), kIron, 1.2);
}

// A pair of sculls stood on their grips against the dado, blades up: ash looms of two lengths, leather at the
// rowlock, one blade painted teal at its tip and one bare.
void sculls(Canvas& cv) {
  const Color ash = Color::hex(0xc8a070), blade = Color::hex(0xb88a58);
  struct Oar {
    Point foot, top;
    Color tip;
  };
  const Oar oars[2] = {{{212, 243}, {222, 138}, kMillTheme.motif}, {{230, 243}, {240, 146}, blade}};
  for (const Oar& o : oars) {
    const double a = std::atan2(o.top.y - o.foot.y, o.top.x - o.foot.x);
    const double len = std::hypot(o.top.x - o.foot.x, o.top.y - o.foot.y);
    castShadow(cv, 2.5, 2, 3, .4, [&] {
      cv.at(o.foot.x, o.foot.y, a * 180 / 3.14159265, 1, [&] {
        // Along +x from the grip at the floor to the blade's tip.
        wood(cv, roundRect({0, -2.3, len - 36, 4.6}, 2.3), {0, -2.3, len, 4.6}, ash, Grain::Across, .6);
        shade(cv, roundRect({0, -2.8, 9, 5.6}, 2.5), darken(ash, .2), {.bevel = .6});  // the grip
        shade(cv, roundRect({len * .36, -3.2, 13, 6.4}, 1.8), Color::hex(0x6a3e22), {.bevel = .6});
        const Shape b = svgPath("M" + std::to_string(len - 42) + " -2.3 Q" + std::to_string(len - 20) + " -7.5 " +
                                std::to_string(len) + " -6.5 Q" + std::to_string(len + 2) + " 0 " +
                                std::to_string(len) + " 6.5 Q" + std::to_string(len - 20) + " 7.5 " +
                                std::to_string(len - 42) + " 2.3 Z");
        wood(cv, b, {len - 42, -7.5, 44, 15}, blade, Grain::Across, 1);
        cv.clip(b, [&] { cv.fill(roundRect({len - 10, -8, 14, 16}), o.tip); });
        cv.stroke(segment(len - 40, 0, len - 2, 0), darken(blade, .25).alpha(.6), .9);  // the blade's spine
        cv.stroke(b, darken(blade, .4), .6);
      });
    });
  }
}

// The river's tide table, a printed chart pinned to the limewash: the estuary's shore in ink and one wavy line of
// the tide across it, no figures; its corners curl and one pin has gone.
void tideChart(Canvas& cv, Rect r) {
  const Color sheet = Color::hex(0xe8dcbc);
  castShadow(cv, 1.5, 2.5, 2.5, .4, [&] {
    const Shape page = polygon({{r.x, r.y + 1}, {r.right(), r.y}, {r.right() - 1, r.bottom()}, {r.x + 1, r.bottom() - 1}});
    paper(cv, page, sheet);
    cv.clip(page, [&] {
      // The estuary: land pale ochre, water a thin blue wash, the channel darker.
      cv.fill(roundRect(r), Color::hex(0x8ab4c0, .35));
      auto n = [](double v) { return std::to_string(v); };
      cv.fill(svgPath("M" + n(r.x) + " " + n(r.y) + " L" + n(r.x + r.w * .55) + " " + n(r.y) + " C" +
                      n(r.x + r.w * .45) + " " + n(r.y + r.h * .3) + " " + n(r.x + r.w * .2) + " " + n(r.y + r.h * .35) +
                      " " + n(r.x) + " " + n(r.y + r.h * .55) + " Z"),
              Color::hex(0xd8c090, .8));
      cv.fill(svgPath("M" + n(r.right()) + " " + n(r.bottom()) + " L" + n(r.x + r.w * .35) + " " + n(r.bottom()) +
                      " C" + n(r.x + r.w * .5) + " " + n(r.y + r.h * .75) + " " + n(r.x + r.w * .8) + " " +
                      n(r.y + r.h * .7) + " " + n(r.right()) + " " + n(r.y + r.h * .45) + " Z"),
              Color::hex(0xd8c090, .8));
      cv.stroke(svgPath("M" + n(r.x + r.w * .6) + " " + n(r.y) + " C" + n(r.x + r.w * .5) + " " + n(r.y + r.h * .5) +
                        " " + n(r.x + r.w * .4) + " " + n(r.y + r.h * .6) + " " + n(r.x + r.w * .3) + " " +
                        n(r.bottom())),
                Color::hex(0x4a7a8a, .55), 2.4);
      // The tide, one smooth swell across the sheet in red ink.
      cv.stroke(svgPath("M" + n(r.x + 3) + " " + n(r.y + r.h * .5) + " C" + n(r.x + r.w * .3) + " " +
                        n(r.y + r.h * .1) + " " + n(r.x + r.w * .55) + " " + n(r.y + r.h * .9) + " " + n(r.right() - 3) +
                        " " + n(r.y + r.h * .42)),
                Color::hex(0xa8443a, .7), .9);
      cv.stroke(roundRect(r.inset(2.5)), Color::hex(0x5a4a3a, .45), .6);
    });
    cv.fill(polygon({{r.right() - 7, r.bottom()}, {r.right() - 1, r.bottom()}, {r.right() - 1, r.bottom() - 6}}),
            darken(sheet, .2));
  });
  for (Point p : {Point{r.x + 3, r.y + 3}, Point{r.right() - 3, r.y + 3}}) stud(cv, p.x, p.y, 1.1, kBrass);
}

// A cork life ring in faded red and cream quarters, hung by its grab line on a peg.
void lifeRing(Canvas& cv, Point c, double r) {
  shade(cv, roundRect({c.x - 1.5, c.y - r - 6, 3, 5}, 1), kIron, {.bevel = .5});
  castShadow(cv, 2.5, 3.5, 3.5, .45, [&] {
    const Shape ring = ellipse(c.x, c.y, r, r) + ellipse(c.x, c.y, r * .52, r * .52);
    shade(cv, ring, Color::hex(0xe8dcc0), {.bevel = 1.6, .gloss = .4});
    cv.clip(ring, [&] {
      for (int q = 0; q < 4; q += 2) {
        const double a0 = (q * 90 + 45) * 3.14159265 / 180;
        cv.fill(polygon({{c.x, c.y},
                         {c.x + std::cos(a0) * r * 2, c.y + std::sin(a0) * r * 2},
                         {c.x + std::cos(a0 + 1.5708) * r * 2, c.y + std::sin(a0 + 1.5708) * r * 2}}),
                Color::hex(0xb8463a, .85));
      }
      cv.fill(ellipse(c.x - r * .35, c.y - r * .4, r * .5, r * .3), kHighlight.alpha(.22));
      cv.fill(ring, Paint::linear({c.x - r, 0}, {c.x + r, 0}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
    });
    // The grab line round it, seized to the ring at the quarters.
    tube(cv, ellipse(c.x, c.y, r * .78, r * .78), Color::hex(0xc8b080).alpha(.9), 1);
  });
  cv.stroke(segment(c.x, c.y - r - 2, c.x, c.y - r + 2), Color::hex(0xa89060), 1.2);
}

void wall0(Canvas& cv) {
  millShell(cv);
  // The stove stands on a slate hearth plate; its fire warms the boards before it.
  shade(cv, floorQuad(48, 136, 236, 252, 6), darken(kSlate, .2), {.bevel = 1.2, .gloss = .2});
  cv.stroke(floorQuad(51, 133, 238, 250, 6), lighten(kSlate, .15).alpha(.5), .8);
  // The fire warms the wall behind the stove and the boards before it; round both the loft falls back into shade.
  softShape(cv, ellipse(92, 190, 88, 80), kPlum.alpha(.14), 24);
  softShape(cv, ellipse(92, 196, 52, 44), Color::hex(0xffb060).alpha(.3), 18);
  softShape(cv, ellipse(94, 258, 80, 18), Color::hex(0xffb060).alpha(.45), 12);
  softShape(cv, ellipse(94, 262, 44, 9), Color::hex(0xffd090).alpha(.35), 6);
  ragRug(cv, {262, 284}, 120, 25);
  stove(cv, {62, 168, 60, 72});
  logBox(cv, {134, 206, 40, 36});
  Rect cabinet = kWallLockOnWall;
  switchCupboard(cv, cabinet);
  fitCentered(cv, kSwitchPanelNear, cabinet.inset(4), [&] {
    switchPanel(cv);
    for (int k = 0; k < 8; k++) switchFromAfar(cv, {kSwitchOnAt[k].x + 38, kSwitchOnAt[k].y + 38});
    switchHinges(cv);
  });
  Rect frame = kColorClueOnWall;
  castShadow(cv, 1.5, 2.5, 2, .5, [&] { fitCentered(cv, kMosaicNear, frame, [&] { mosaic(cv); }); });
  toolRack(cv, {346, 184, 64, 32});
  stool(cv, {356, 242, 40, 44});
  hungSack(cv, {140, 100, 30, 48});
  // The lantern warms the limewash round it, brightest just beside its glass.
  softShape(cv, ellipse(400, 88, 74, 66), kPlum.alpha(.1), 24);
  softShape(cv, ellipse(400, 86, 50, 46), Color::hex(0xffb858).alpha(.36), 18);
  softShape(cv, ellipse(400, 84, 26, 26), Color::hex(0xffe0a0).alpha(.4), 8);
  hookLantern(cv, {400, 44}, 52);
  cornerShade(cv, kLightAt[0]);
}

void wall1(Canvas& cv) {
  millShell(cv);
  smallWindow(cv, {366, 80, 40, 48});
  apron(cv, {382, 150, 34, 62});
  // The boat gear against the dado behind the bench, clear of where the lit lamps cast the panel's frame: the sculls
  // between the two casts, the tide table and a life ring below the right one.
  sculls(cv);
  tideChart(cv, {268, 200, 44, 32});
  lifeRing(cv, {362, 212}, 13);
  // The left lamp hangs from an arm out of the corner post, the right one from the beam.
  workLamp(cv, kLamp1OnWall, false, 68);
  lampArm(cv, 40, 66.5, lampShape(kLamp1OnWall).cx);
  workLamp(cv, kLamp2OnWall, false);
  workbench(cv, {60, 268, 360, 12}, 14, 311);  // whole, its legs clear of the corner badges
  benchThings(cv, 262);
  // Between the lamps, the loft's gear: a riddle on the mid post.
  riddle(cv, {212, 98}, 17);
  Rect box = kColorLockOnWall;
  Rect boxOnWall{box.x, box.y, box.w, 268 - box.y};
  castShadow(cv, 1.5, 2, 2, .5, [&] {
    fitCentered(cv, kColorBoxNear, boxOnWall, [&] {
      colorBox(cv);
      colorBoxCover(cv);
      // Across the loft the knobs show no turn, so the wall holds true whatever the player has set them to.
      for (const room::Point& at : {kUpperKnobAt, kLowerKnobAt}) cv.at(at.x, at.y, 0, 1, [&] { knobFromAfar(cv); });
    });
  });
  cornerShade(cv, kLightAt[1]);
}

}  // namespace

void wall2Things(Canvas& cv, Wall2Part leaveOut) {
  if (leaveOut == Wall2Part::None) doorOnWall(cv);
  // Near the box only the door's edge shows, right of its plaque: its last planks, strap ends and frame.
  if (leaveOut == Wall2Part::NumberBox) {
    const Rect w = kDoorOnWallBox;
    cv.clip(roundRect({146, w.y - 20, 30, w.h + 40}), [&] {
      cv.place(w.x, w.y, w.w / kDoorNear.w, w.h / kDoorNear.h,
               [&] { cv.at(-kDoorNear.x, -kDoorNear.y, 0, 1, [&] { stoneDoor(cv); }); });
    });
  }
  Rect box = kNumLockOnWall;
  // The box stands on a low oak stand: a thick top whose upper face catches the light, its right end in shade, on
  // four square legs tied by a shelf board, its shadow on the boards and against the wall.
  {
    const Theme& t = kMillTheme;
    const Rect top{box.x + 2, 214, box.w - 4, 6};
    const double foot = 246, depth = 6;
    softShape(cv, roundRect({top.x + 4, top.y - depth, top.w, foot - top.y + depth - 4}, 3), kPlum.alpha(.3), 5);
    contactShadow(cv, top.centerX() + 3, foot, top.w * .58, 4);
    castShadow(cv, 2, 2, 3, .45, [&] {
      for (double x : {top.x + 4, top.right() - 11}) {
        wood(cv, roundRect({x, top.bottom(), 7, foot - top.bottom()}, 1), {x, top.bottom(), 7, foot - top.bottom()},
             darken(t.timber, .1), Grain::Along, 1);
        cv.fill(roundRect({x + 5, top.bottom(), 2, foot - top.bottom()}), kPlum.alpha(.35));
      }
      wood(cv, roundRect({top.x + 8, foot - 12, top.w - 16, 4}, 1), {top.x, foot - 12, top.w, 4},
           darken(t.timber, .25), Grain::Across, .8);
      // The top: its upper face receding to the wall, its front edge and its shaded right end.
      const Shape face = polygon({{top.x + 4, top.y - depth}, {top.right() + 2, top.y - depth}, {top.right(), top.y}, {top.x, top.y}});
      wood(cv, face, {top.x, top.y - depth, top.w, depth}, lighten(t.timber, .28), Grain::Across, .8);
      cv.fill(face, Paint::vertical({0, top.y - depth, 1, depth}, {{0, kPlum.alpha(.2)}, {1, kHighlight.alpha(.15)}}));
      wood(cv, roundRect(top, 1), top, t.timber, Grain::Across, 1.2);
      cv.fill(polygon({{top.right(), top.y}, {top.right() + 2, top.y - depth}, {top.right() + 2, top.bottom() - 1},
                       {top.right(), top.bottom()}}),
              darken(t.timber, .45));
    });
    cv.stroke(segment(top.x + 1, top.y + .5, top.right() - 1, top.y + .5), kHighlight.alpha(.5), .7);
  }
  if (leaveOut != Wall2Part::NumberBox)
    castShadow(cv, 1.5, 2, 2, .5, [&] {
      fitCentered(cv, kNumBoxNear, {box.x, box.y, box.w, 214 - box.y}, [&] {
        numberBox(cv);
        // Across the room the wheels show no figure, so the wall holds true whatever the player has set on them.
        for (Rect w : {kNumLock.wheels[0], kNumLock.wheels[1]}) {
          const Rect win{w.x + 10, w.y + 6, w.w - 20, w.h - 12};
          turnedDrum(cv, win);
          drumFlanges(cv, win);
        }
      });
    });
  broom(cv, {44, 112, 28, 128});
  millWindow(cv, {320, 80, 80, 90}, Casement::Arched);
  sacks(cv, {310, 190, 80, 52});
  ropeCoil(cv, {392, 262}, 27, 9);
  if (leaveOut != Wall2Part::Door) coirMat(cv, 72, 156, 246, 266);
  storeShelf(cv, {178, 88, 110, 40});
}

namespace {

void wall2(Canvas& cv) {
  millShell(cv);
  wall2Things(cv, Wall2Part::None);
  cornerShade(cv, kLightAt[2]);
}

// A boatbuilder's half model on its backboard over the shelf: one side of a skiff's hull carved in pale pine, its
// sheer sweeping up to the bow, a painted waterline, screwed to a dark oak board that stands off the limewash.
void halfModel(Canvas& cv, Rect r) {
  const Color board = darken(kMillTheme.timber, .2), pine = Color::hex(0xd8b480);
  auto n = [](double v) { return std::to_string(v); };
  castShadow(cv, 2, 3.5, 4, .45, [&] {
    wood(cv, roundRect(r, 3), r, board, Grain::Across, 1.4);
    cv.stroke(roundRect(r.inset(2.5), 2), lighten(board, .25).alpha(.45), .8);
  });
  const double x0 = r.x + 10, x1 = r.right() - 8, sheer = r.y + 9, keel = r.bottom() - 8;
  const Shape hull = svgPath("M" + n(x0) + " " + n(sheer + 3) + " Q" + n((x0 + x1) / 2) + " " + n(sheer + 6) + " " +
                             n(x1) + " " + n(sheer - 3) + " Q" + n(x1 - 12) + " " + n(keel - 2) + " " + n(x1 - 34) +
                             " " + n(keel) + " L" + n(x0 + 18) + " " + n(keel) + " Q" + n(x0 + 2) + " " + n(keel - 4) +
                             " " + n(x0) + " " + n(sheer + 3) + " Z");
  castShadow(cv, 2, 2.5, 2.5, .5, [&] { wood(cv, hull, r, pine, Grain::Across, 1.6); });
  cv.clip(hull, [&] {
    // Round in section: lit along the sheer, turning into shade towards the keel; the bottom painted below the line.
    cv.fill(roundRect(r), Paint::vertical({0, sheer, 1, keel - sheer},
                                          {{0, kHighlight.alpha(.3)}, {.45, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
    const double wl = sheer + (keel - sheer) * .62;
    cv.fill(roundRect({r.x, wl, r.w, r.bottom() - wl}), Color::hex(0x8a3a2e, .75));
    cv.stroke(segment(r.x, wl, r.right(), wl - 1), kCream.alpha(.8), 1.1);
  });
  cv.stroke(svgPath("M" + n(x0 + 1) + " " + n(sheer + 3.6) + " Q" + n((x0 + x1) / 2) + " " + n(sheer + 6.6) + " " +
                    n(x1 - 1) + " " + n(sheer - 2.4)),
            kHighlight.alpha(.6), .9);
  for (double x : {r.x + 5, r.right() - 5}) stud(cv, x, r.centerY(), 1.1, kBrass);
}

void wall3(Canvas& cv) {
  millShell(cv);
  rushMat(cv, 140, 370, 246, 290);
  // The sorting shelf: the tray of seven cut hexagons, and the string of nine beads between two pegs above.
  const Point tray{kHexagonTrayAt.x, kHexagonTrayAt.y};
  castShadow(cv, 1, 3, 2, .45, [&] {
    wood(cv, roundRect({tray.x - 80, tray.y + 10, 200, 7}, 1), {tray.x - 80, tray.y + 10, 200, 7}, kMillTheme.timber,
         Grain::Across);
  });
  // The tray stands on the shelf: a walnut box with a lit rim, brass pins at its corners, a dark felt well in which
  // each stone throws its own small shadow.
  const Rect trayBox{tray.x - 32, tray.y - 12, 64, 22};
  softShape(cv, roundRect({trayBox.x + 2, trayBox.y + 3, trayBox.w, trayBox.h}, 3), kPlum.alpha(.4), 3);
  castShadow(cv, 1, 1.5, 2, .45, [&] {
    wood(cv, roundRect(trayBox, 3), trayBox, darken(kMillTheme.timber, .15), Grain::Across, 1.2);
  });
  const Rect well = trayBox.inset(2.6);
  shade(cv, roundRect(well, 2), Color::hex(0x2e3836), {.bevel = -1});
  innerShadow(cv, roundRect(well, 2), 2, 2.5, .55);
  cv.stroke(segment(trayBox.x + 2.5, trayBox.y + .8, trayBox.right() - 2.5, trayBox.y + .8), kHighlight.alpha(.45), .8);
  cv.stroke(segment(trayBox.right() - .8, trayBox.y + 3, trayBox.right() - .8, trayBox.bottom() - 2), kPlum.alpha(.4), 1);
  for (double x : {trayBox.x + 1.6, trayBox.right() - 1.6})
    for (double y : {trayBox.y + 1.6, trayBox.bottom() - 1.6}) stud(cv, x, y, .7, darken(kBrass, .1));
  const double hx[7] = {-18, -6, 6, 18, -12, 0, 12}, hy[7] = {4, 4, 4, 4, -5, -5, -5};
  for (int i = 0; i < 7; i++) {
    softShape(cv, ellipse(tray.x + hx[i] + 1.2, tray.y + hy[i] + 1.6, 5.4, 5), kPlum.alpha(.55), 1.4);
    hexagonGem(cv, tray.x + hx[i], tray.y + hy[i], 5.5);
  }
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
    const double slope = 2 * (1 - 2 * u) * (sagY - pegY) / 88;  // the cord's run through the bead
    bead(cv, x, y, 4.2, std::atan(slope) * 180 / 3.14159265);
  }
  halfModel(cv, {162, 78, 116, 32});
  millWindow(cv, {70, 76, 56, 70}, Casement::Shuttered);
  pail(cv, {78, 208, 30, 32});
  millstone(cv, {384, 205}, 34);
  eelNet(cv, {404, 60}, 96);
  trestleTable(cv, {150, 210, 210, 9}, 8, 262);
  tableThings(cv, 206);
  cornerShade(cv, kLightAt[3]);
}

}  // namespace

void switchCupboardOnWall(Canvas& cv) {
  switchCupboard(cv, kWallLockOnWall);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kMillTheme.ambient);
  // One key light a wall: the stove's fire, then the windows on the millrace.
  const KeyLight keys[] = {{KeySource::Fire, kLightAt[0]},
                           {KeySource::Window, kLightAt[1]},
                           {KeySource::Window, kLightAt[2]},
                           {KeySource::Window, kLightAt[3]}};
  keyLight(cv, keys[wall]);
  // What can be tapped or read stands in a little lamplight of its own.
  const std::vector<LightPool> pools[] = {
      {{256, 154, 110, 90, .3},
       {379, 143, 60, 40, .3},
       {94, 252, 56, 22, .45},
       {94, 200, 60, 50, .25},
       {400, 86, 60, 50, .55},
       {400, 262, 70, 18, .35}},
      {{136, 240, 80, 50, .3}},  // the lamps stand unlit: no pool of their own until they are switched on
      {{113, 160, 60, 90, .25}, {200, 200, 70, 60, .3}},
      {{237, 120, 90, 50, .3}, {340, 97, 70, 40, .3}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  if (wall == 0) {
    // The fire through the grille reddens the iron round the door, the hearth stone and the boards before it.
    lightPool(cv, 92, 214, 36, 30, Color::hex(0xffa860), 1.3);
    lightPool(cv, 92, 244, 44, 12, Color::hex(0xffb070), .4);
  }
  // Round each window the limewash takes the daylight in a broad, soft halo brightest at the reveal.
  if (wall > 0) {
    const Point at = keys[wall].at;
    lightPool(cv, at.x, at.y, 78, 64, Color::hex(0xfff0d4), .26);
    lightPool(cv, at.x, at.y + 6, 44, 42, kCream, .2);
  }
  // Each window throws its daylight down onto the boards before it, slanting into the room.
  const double sill[][2] = {{0, 0}, {364, 408}, {318, 402}, {66, 130}};
  if (wall > 0) {
    const double x1 = sill[wall][0], x2 = sill[wall][1], lean = wall == 3 ? 16 : 26;
    lightPatch(cv, polygon({{x1, 247}, {x2, 247}, {x2 + lean * 1.6, 300}, {x1 + lean * .4, 300}}), Color::hex(0xfff0d4),
               .42, 8);
  }
}

namespace {

void motesInLight(Canvas& cv, int wall) {
  // Dust in the light of each wall's source, clear of the locks and clues, where motes would read as marks.
  const Rect air[] = {{70, 110, 60, 50}, {180, 170, 120, 30}, {320, 70, 80, 60}, {60, 70, 80, 50}};
  motes(cv, air[wall], 6);
}

}  // namespace

const RoomWalls kRoom{.files = kWalls, .walls = kWallPainters, .light = wallLight, .air = motesInLight};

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
