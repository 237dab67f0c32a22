// Room 5, the retired television repairman's flat. The set on the sideboard stands dark, its lead ending in an empty
// connector beside the empty wall socket until the plug goes in; lit, its screen asks for the cards one by one, and the
// slot on its side is sunk at a card's size. The wallet's strap is held by a purple padlock, the purple key's head;
// the card box's catch is a pin-hole lock that a bent wire picks.
#include "rooms/room05/room05.h"

#include <cmath>
#include <functional>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room05Pictures() {
  return roomPictures({room05::wallPictures, room05::viewPictures, room05::itemPictures});
}

namespace room05 {

using namespace level05;

namespace {

constexpr double kFloorY = 240, kDadoY = 184;
constexpr Color kFrieze = Color::hex(0xcab894);  // the distemper over the picture rail
constexpr Color kLine = Color::hex(0x2e1a12, .92);  // the dark brown line the furniture is drawn with
constexpr Theme kFlat{kMustard,           kStarInk, kDado, Color::hex(0x9c7c5e), Color::hex(0x84684e), kTeak, kTweed,
                      kDado, Color::hex(0xaea292)};

// One wall face: a pale frieze under the ceiling above a teak picture rail, mustard paper printed with starbursts
// over faint broad stripes, a teak rail and a teal boarded dado, a skirting.
void face(Canvas& cv, Rect area) {
  const double top = area.y, right = area.right();
  constexpr double rail = 78;  // the picture rail, just under the top bar's backing
  cv.fill(roundRect({area.x, rail, area.w, kDadoY - rail}), kMustard);
  for (double x = area.x + 7; x < right; x += 28)
    cv.fill(roundRect({x, rail, 14, kDadoY - rail}), darken(kMustard, .04));
  for (double y = rail + 16; y < kDadoY - 8; y += 28)
    for (double x = area.x + (static_cast<int>((y - rail) / 28) % 2 ? 14 : 0); x < right; x += 28) {
      cv.fill(star(x, y, 5.4, 1.2, 8), kStarInk.alpha(.24));
      cv.fill(ellipse(x + 14, y + 14, 1.2), kStarInk.alpha(.18));
    }
  // The frieze, pale distemper darkening up into the cove under the ceiling; the rail and its shadow.
  cv.fill(roundRect({area.x, top, area.w, rail - top}),
          Paint::vertical({0, top, 8, rail - top}, {{0, darken(kFrieze, .4)}, {.6, darken(kFrieze, .16)}, {1, kFrieze}}));
  cv.fill(roundRect({area.x, top, area.w, 6}), Paint::vertical({0, top, 8, 6}, {{0, kFrieze}, {1, darken(kFrieze, .1)}}));
  // A stepped plaster cornice where the frieze meets the ceiling, its steps catching the light from below.
  for (int k = 0; k < 3; ++k)
    shade(cv, roundRect({area.x, top + 6 + k * 3.0, area.w, 3}), darken(kFrieze, .1 + k * .06), {.bevel = .5});
  shadeBelow(cv, {area.x, top + 15, area.w, 5}, .16);
  // The ceiling's teak beam along the wall head, and the frieze darkening under it.
  wood(cv, roundRect({area.x, top, area.w, 11}), {area.x, top, area.w, 11}, darken(kTeak, .45), Grain::Across, 1.5);
  shadeBelow(cv, {area.x, top + 11, area.w, 22}, .55);
  wood(cv, roundRect({area.x, rail, area.w, 4}, 1), {area.x, rail, area.w, 4}, kTeak, Grain::Across, 1);
  shadeBelow(cv, {area.x, rail + 4, area.w, 8}, .35);
  // The paper falls off into shade up towards the rail and down behind the furniture.
  cv.fill(roundRect({area.x, rail, area.w, kDadoY - rail}),
          Paint::vertical({0, rail, 8, kDadoY - rail}, {{0, palette::kPlum.alpha(.3)}, {.35, palette::kPlum.alpha(0)},
                                                        {.8, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.14)}}));
  cv.fill(roundRect({area.x, kDadoY, area.w, kFloorY - kDadoY}), kDado);
  for (double x = area.x + 9; x < right; x += 11) cv.stroke(segment(x, kDadoY + 4, x, kFloorY - 8), darken(kDado, .22), .7);
  wood(cv, roundRect({area.x, kDadoY - 3, area.w, 6}, 1), {area.x, kDadoY - 3, area.w, 6}, kTeak, Grain::Across, 1);
  shadeBelow(cv, {area.x, kDadoY + 3, area.w, 7}, .22);
  shade(cv, roundRect({area.x, kFloorY - 8, area.w, 8}), darken(kTeak, .1), {.bevel = .8});
}

void shell(Canvas& cv) {
  // The ceiling in shadow, crossed by teak joists running back to the wall head.
  cv.fill(roundRect({0, 0, 480, 60}), darken(kTeak, .55));
  for (double x = -60; x <= 540; x += 60)
    wood(cv, polygon({{x - 8, 0}, {x + 8, 0}, {240 + (x - 240) * .8 + 4, 44}, {240 + (x - 240) * .8 - 4, 44}}),
         {x - 8, 0, 16, 44}, darken(kTeak, .35), Grain::Along, 1);
  // Large blocks in soft steps of tone, so that the floor stays wood without competing with what stands on it.
  layFloor(cv, kFlat, {QuietFloor::Herringbone, hashName("room05"), 1.7, .45});
  backAndSideWalls(cv, [&](Rect area) { face(cv, area); });
  roomDepth(cv, 2.6);
}

// Four splayed teak legs under a body whose underside is at y `under`, reaching the floor at `floor`.
void splayedLegs(Canvas& cv, double x1, double x2, double under, double floor) {
  for (double x : {x1 + 6, x2 - 6}) {
    const double lean = x < (x1 + x2) / 2 ? -4 : 4;
    tube(cv, segment(x, under, x + lean, floor), darken(kTeak, .15), 3);
  }
}

// A cone-shaded lamp's lit mouth: the light under its shade and the halo round it.
void lampMouth(Canvas& cv, Point m, double w) {
  haze(cv, ellipse(m.x, m.y + w * .3, w * 1.6, w * 1.2), Paint(Color::hex(0xffe0a0, .32)), w * .8);
  cv.fill(ellipse(m.x, m.y, w * .5, w * .16), Color::hex(0xfff0c8));
  glow(cv, ellipse(m.x, m.y, w * .5, w * .2));
}

void coneShade(Canvas& cv, Point m, double w, Color c) {
  shade(cv, polygon({{m.x - w * .32, m.y - w * .7}, {m.x + w * .32, m.y - w * .7}, {m.x + w * .5, m.y}, {m.x - w * .5, m.y}}),
        c, {.bevel = 1.2});
  lampMouth(cv, m, w);
}

// A print in a thin teak frame, one of four kinds by its seed so that no two read alike: hills under a low sun,
// a mid-century abstract of discs and bars, a jug of stems, or a set's circuit drawn on cream paper.
void print(Canvas& cv, Rect r, uint32_t seed) {
  castShadow(cv, 2, 3, 3, .4, [&] { wood(cv, roundRect(r, 1), r, kTeak, Grain::Across, 1.2); });
  const Rect in = r.inset(4);
  Rng rng(seed);
  cv.clip(roundRect(in), [&] {
    switch (seed % 4) {
      case 0:
        cv.fill(roundRect(in), Paint::vertical(in, {{0, Color::hex(0xe8d0a0)}, {1, Color::hex(0xd89860)}}));
        cv.fill(ellipse(in.x + in.w * rng.uniform(.25, .75), in.y + in.h * .45, in.h * .18), Color::hex(0xf0e8c8));
        for (int k = 0; k < 3; ++k) {
          const double y = in.y + in.h * (.55 + k * .14);
          cv.fill(svgPath("M" + std::to_string(in.x) + " " + std::to_string(in.bottom()) + " L" + std::to_string(in.x) +
                          " " + std::to_string(y) + " Q" + std::to_string(in.x + in.w * rng.uniform(.2, .8)) + " " +
                          std::to_string(y - in.h * .2) + " " + std::to_string(in.right()) + " " +
                          std::to_string(y + 4) + " L" + std::to_string(in.right()) + " " +
                          std::to_string(in.bottom()) + " Z"),
                  mix(kDado, Color::hex(0x6a4a3a), k * .4));
        }
        break;
      case 1:
        cv.fill(roundRect(in), Color::hex(0xe8dcc0));
        cv.fill(ellipse(in.x + in.w * .35, in.y + in.h * .4, in.h * .28), kTweed);
        cv.fill(ellipse(in.x + in.w * .62, in.y + in.h * .6, in.h * .22), kDado);
        cv.fill(roundRect({in.x + in.w * .15, in.y + in.h * .78, in.w * .7, 2.5}), kBakelite);
        cv.fill(roundRect({in.x + in.w * .72, in.y + in.h * .12, 2.5, in.h * .5}), kBakelite);
        break;
      case 3: {
        // The circuit: two rails, a valve's ringed envelope with its grid and plate, a resistor's zigzag and a
        // capacitor's plates, lines joining them.
        const Color ink = Color::hex(0x3a3460);
        cv.fill(roundRect(in), Color::hex(0xece2c8));
        const double top = in.y + in.h * .18, low = in.bottom() - in.h * .16, cx = in.x + in.w * .42, cy = in.centerY();
        const double rad = std::min(in.w, in.h) * .18;
        cv.stroke(segment(in.x + 3, top, in.right() - 3, top), ink, .8);
        cv.stroke(segment(in.x + 3, low, in.right() - 3, low), ink, .8);
        cv.stroke(ellipse(cx, cy, rad), ink, .9);
        cv.stroke(segment(cx - rad * .6, cy - rad * .45, cx + rad * .6, cy - rad * .45), ink, .7);
        for (double x = cx - rad * .6; x <= cx + rad * .6; x += rad * .3) cv.fill(ellipse(x, cy, .5), ink);
        cv.stroke(svgPath("M" + std::to_string(cx - rad * .5) + " " + std::to_string(cy + rad * .5) + " Q" + std::to_string(cx) +
                          " " + std::to_string(cy + rad * .8) + " " + std::to_string(cx + rad * .5) + " " +
                          std::to_string(cy + rad * .5)),
                  ink, .7);
        cv.stroke(segment(cx, cy - rad * .45, cx, top), ink, .8);
        cv.stroke(segment(cx, cy + rad, cx, low), ink, .8);
        const double rx = in.x + in.w * .76;
        std::string zig = "M" + std::to_string(rx) + " " + std::to_string(top);
        for (int k = 0; k < 6; ++k)
          zig += " L" + std::to_string(rx + (k % 2 ? -2.5 : 2.5)) + " " + std::to_string(top + (k + 1) * (cy - top) / 7);
        zig += " L" + std::to_string(rx) + " " + std::to_string(cy);
        cv.stroke(svgPath(zig), ink, .7);
        cv.stroke(segment(rx, cy, rx, cy + in.h * .08), ink, .8);
        for (const double dy : {in.h * .08, in.h * .14}) cv.stroke(segment(rx - 4, cy + dy, rx + 4, cy + dy), ink, 1);
        cv.stroke(segment(rx, cy + in.h * .14, rx, low), ink, .8);
        cv.fill(ellipse(rx, top, 1), ink);
        cv.fill(ellipse(cx, low, 1), ink);
        break;
      }
      default:
        cv.fill(roundRect(in), Color::hex(0x5a7a74));
        for (int k = 0; k < 4; ++k) {
          const double tx = in.centerX() + (k - 1.5) * in.w * .14, ty = in.y + in.h * rng.uniform(.12, .3);
          tube(cv, segment(in.centerX(), in.y + in.h * .6, tx, ty), Color::hex(0x8aa860), 1);
          cv.fill(ellipse(tx, ty, in.w * .06), k % 2 ? kCream : Color::hex(0xe8b050));
        }
        cv.fill(svgPath("M" + std::to_string(in.centerX() - in.w * .14) + " " + std::to_string(in.bottom() - 2) + " Q" +
                        std::to_string(in.centerX() - in.w * .2) + " " + std::to_string(in.y + in.h * .6) + " " +
                        std::to_string(in.centerX()) + " " + std::to_string(in.y + in.h * .55) + " Q" +
                        std::to_string(in.centerX() + in.w * .2) + " " + std::to_string(in.y + in.h * .6) + " " +
                        std::to_string(in.centerX() + in.w * .14) + " " + std::to_string(in.bottom() - 2) + " Z"),
                kTweed);
        break;
    }
  });
}

// A small woven hanging on a dowel: tonal bands of weave in the counterpane's orange, a fringe, a seeded tilt.
void wallHanging(Canvas& cv, Rect r, uint32_t seed) {
  Rng rng(seed);
  tube(cv, segment(r.x - 3, r.y, r.right() + 3, r.y), kTeak, 1.5);
  cv.stroke(svgPath("M" + std::to_string(r.x) + " " + std::to_string(r.y) + " L" + std::to_string(r.centerX()) + " " +
                    std::to_string(r.y - 8) + " L" + std::to_string(r.right()) + " " + std::to_string(r.y)),
            kBakelite, .6);
  const Rect cloth{r.x, r.y + 1, r.w, r.h - 8};
  castShadow(cv, 2, 3, 3, .35, [&] { fabric(cv, roundRect(cloth, 1), kCream, 1); });
  const Color bands[] = {kTweed, darken(kTweed, .12), lighten(kTweed, .08)};
  for (int k = 0; k < 3; ++k) {
    const double y = cloth.y + cloth.h * (.15 + k * .27), tilt = rng.uniform(-2, 2);
    cv.fill(polygon({{cloth.x + 1, y}, {cloth.right() - 1, y + tilt}, {cloth.right() - 1, y + tilt + cloth.h * .14},
                     {cloth.x + 1, y + cloth.h * .14}}),
            bands[k]);
  }
  for (double x = cloth.x + 1.5; x < cloth.right(); x += 2.2)
    cv.stroke(segment(x, cloth.bottom(), x + rng.uniform(-.8, .8), r.bottom()), darken(kCream, .15), .6);
}

// A rubber plant in a glazed pot, its leaves seeded.
void rubberPlant(Canvas& cv, Rect r, uint32_t seed) {
  Rng rng(seed);
  const double cx = r.centerX();
  contactShadow(cv, cx, r.bottom(), r.w * .35, 3);
  shade(cv, polygon({{cx - r.w * .3, r.bottom() - 30}, {cx + r.w * .3, r.bottom() - 30}, {cx + r.w * .22, r.bottom()},
                     {cx - r.w * .22, r.bottom()}}),
        Color::hex(0xc86a3a), {.bevel = 1.5, .gloss = .4});
  tube(cv, segment(cx, r.bottom() - 30, cx + 2, r.y + 10), Color::hex(0x5a4a2a), 2);
  for (int k = 0; k < 9; ++k) {
    const double y = r.y + 10 + k * (r.h - 46) / 9.0;
    const double side = k % 2 ? 1 : -1;
    cv.at(cx + side * 3, y, side * rng.uniform(35, 70) + (side < 0 ? 180 : 0), 1, [&] {
      shade(cv, leaf(r.w * rng.uniform(.38, .5), 9), darken(palette::kLeaf, rng.uniform(.05, .25)), {.bevel = 1, .gloss = .5});
    });
  }
}

// A television's chassis set down on the floor for mending: a steel tray on its side rails, a row of valves in
// their sockets (their count and heights seeded, never a run to read), the mains transformer, a few capacitors and
// the solder joints' glints, a coil of flex trailing off.
void chassis(Canvas& cv, Rect r, uint32_t seed) {
  Rng rng(seed);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 5);
  castShadow(cv, 3, 4, 5, .45, [&] {
    metal(cv, polygon({{r.x + 8, r.y + r.h * .45}, {r.right() - 8, r.y + r.h * .45}, {r.right(), r.bottom() - 8},
                       {r.x, r.bottom() - 8}}),
          Color::hex(0xa8a49a), 1.5);
    metal(cv, roundRect({r.x, r.bottom() - 9, r.w, 9}, 1), Color::hex(0x8a867e), 1.2);
  });
  for (double x = r.x + 6; x < r.right() - 6; x += 5) cv.fill(ellipse(x, r.bottom() - 4.5, 1), Color::hex(0x4a4648, .6));
  // The transformer block at the back left, its laminations in bands.
  shade(cv, roundRect({r.x + 10, r.y + r.h * .18, r.w * .22, r.h * .42}, 2), Color::hex(0x5a5250), {.bevel = 1.2, .gloss = .3});
  for (double k = 1; k < 4; ++k)
    cv.stroke(segment(r.x + 11, r.y + r.h * (.18 + k * .1), r.x + 9 + r.w * .22, r.y + r.h * (.18 + k * .1)),
              Color::hex(0x3a3234), .5);
  const int valves = 3 + static_cast<int>(rng.uniform(0, 2.99));
  for (int k = 0; k < valves; ++k) {
    const double x = r.x + r.w * (.42 + k * .5 / valves) + rng.uniform(-2, 2), h = r.h * rng.uniform(.45, .7);
    const double base = r.y + r.h * .62;
    shade(cv, roundRect({x - 4, base - 2, 8, 4}, 1), kBakelite, {.bevel = .8});
    glass(cv, svgPath("M" + std::to_string(x - 3.5) + " " + std::to_string(base - 2) + " L" + std::to_string(x - 3.5) +
                      " " + std::to_string(base - h + 3) + " Q" + std::to_string(x) + " " + std::to_string(base - h - 2) +
                      " " + std::to_string(x + 3.5) + " " + std::to_string(base - h + 3) + " L" +
                      std::to_string(x + 3.5) + " " + std::to_string(base - 2) + " Z"),
          Color::hex(0xd8e0dc), [&] { metal(cv, roundRect({x - 2, base - h * .75, 4, h * .5}, 1), Color::hex(0x8a8c90), .5); });
    cv.fill(ellipse(x - 1.5, base - h + 4, 1), palette::kHighlight);
  }
  for (int k = 0; k < 3; ++k) {
    const double x = r.x + r.w * rng.uniform(.1, .9), y = r.y + r.h * rng.uniform(.66, .78);
    shade(cv, roundRect({x - 2.5, y - 5, 5, 7}, 2), k % 2 ? Color::hex(0x6a4a3a) : Color::hex(0xc8b48a), {.bevel = .8, .gloss = .4});
  }
  for (int k = 0; k < 5; ++k)
    cv.fill(star(r.x + r.w * rng.uniform(.1, .9), r.y + r.h * rng.uniform(.7, .8), 2.2, .5, 4), palette::kHighlight.alpha(.8));
  tube(cv, svgPath("M" + std::to_string(r.right() - 6) + " " + std::to_string(r.bottom() - 6) + " Q" +
                   std::to_string(r.right() + 14) + " " + std::to_string(r.bottom() - 2) + " " +
                   std::to_string(r.right() + 8) + " " + std::to_string(r.bottom() + 4)),
       Color::hex(0x3a2a24), 1.6);
}

// A test card pinned up as a picture: a grey ground, a ringed circle with its cross of lines and a soft grey ramp,
// nothing in it to count or colour to match.
void testCard(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .4, [&] { wood(cv, roundRect(r, 1), r, darken(kTeak, .1), Grain::Across, 1.2); });
  const Rect in = r.inset(3);
  cv.clip(roundRect(in), [&] {
    cv.fill(roundRect(in), Color::hex(0x9a9890));
    for (double x = in.x + 4; x < in.right(); x += 6) cv.stroke(segment(x, in.y, x, in.bottom()), Color::hex(0xb8b6ae), .5);
    for (double y = in.y + 4; y < in.bottom(); y += 6) cv.stroke(segment(in.x, y, in.right(), y), Color::hex(0xb8b6ae), .5);
    const double cx = in.centerX(), cy = in.centerY(), rad = in.h * .4;
    cv.fill(ellipse(cx, cy, rad), Color::hex(0xd8d4c8));
    cv.stroke(ellipse(cx, cy, rad), Color::hex(0x4a4448), 1.2);
    cv.clip(ellipse(cx, cy, rad), [&] {
      // Its upper half dark and light, a band of gratings fining from left to right across the middle, a soft
      // ramp beneath.
      cv.fill(roundRect({cx - rad, cy - rad, rad, rad * .55}), Color::hex(0x3a3438));
      for (double x = cx - rad * .9, w = 2.2; x < cx + rad * .9; x += w * 2, w *= .86)
        cv.fill(roundRect({x, cy - rad * .2, w, rad * .4}), Color::hex(0x3a3438));
      cv.fill(roundRect({cx - rad, cy + rad * .3, rad * 2, rad * .3}),
              Paint::linear({cx - rad, cy}, {cx + rad, cy}, {{0, Color::hex(0x4a4448)}, {1, Color::hex(0xf0ece0)}}));
    });
    cv.stroke(ellipse(cx, cy, rad), Color::hex(0x4a4448), 1.2);
    cv.stroke(segment(cx, cy - rad, cx, cy + rad), Color::hex(0x4a4448, .6), .5);
    cv.stroke(segment(cx - rad, cy, cx + rad, cy), Color::hex(0x4a4448, .6), .5);
  });
}

// A woven waste basket standing at (x, floor), a crumpled sheet and a snipped length of flex in it.
void wasteBasket(Canvas& cv, double x, double floor) {
  contactShadow(cv, x, floor, 16, 3);
  const Color cane = Color::hex(0xc8a066);
  castShadow(cv, 2, 3, 4, .4, [&] {
    shade(cv, polygon({{x - 15, floor - 30}, {x + 15, floor - 30}, {x + 11, floor}, {x - 11, floor}}), cane, {.bevel = 1.2});
  });
  for (double y = floor - 26; y < floor; y += 4) cv.stroke(segment(x - 14 + (y - floor + 30) * .13, y, x + 14 - (y - floor + 30) * .13, y), darken(cane, .25), .6);
  shade(cv, ellipse(x, floor - 30, 15, 3.5), darken(cane, .45), {.bevel = -1});
  paper(cv, ellipse(x - 3, floor - 32, 7, 4), kCream);
  tube(cv, svgPath("M" + std::to_string(x + 4) + " " + std::to_string(floor - 31) + " Q" + std::to_string(x + 12) + " " +
                   std::to_string(floor - 42) + " " + std::to_string(x + 9) + " " + std::to_string(floor - 34)),
       Color::hex(0x8a5a3a), 1);
}

// A round tweed pouffe standing at (x, floor), buttoned in its middle.
void pouffe(Canvas& cv, double x, double floor) {
  contactShadow(cv, x, floor, 34, 5);
  castShadow(cv, 3, 4, 6, .4, [&] {
    fabric(cv, roundRect({x - 30, floor - 26, 60, 26}, 10), darken(kDado, .05), 2);
    fabric(cv, ellipse(x, floor - 26, 30, 8), lighten(kDado, .1), 2);
  });
  shade(cv, ellipse(x, floor - 26, 2.5), kBakelite, {.bevel = .8});
  for (double a = 0; a < 6.28; a += 1.05) cv.stroke(segment(x, floor - 26, x + 26 * std::cos(a), floor - 26 + 6.5 * std::sin(a)), darken(kDado, .2), .6);
}

// A pothos trailing from a glazed pot on a teak wall bracket, its runners hanging at seeded lengths.
void trailingPlant(Canvas& cv, Rect r, uint32_t seed) {
  Rng rng(seed);
  const double cx = r.centerX(), potTop = r.y + 14;
  castShadow(cv, 3, 4, 5, .4, [&] {
    wood(cv, roundRect({cx - 20, potTop + 18, 40, 4}, 1), {cx - 20, potTop + 18, 40, 4}, kTeak, Grain::Across, 1);
    wood(cv, polygon({{cx - 3, potTop + 22}, {cx + 3, potTop + 22}, {cx + 1, potTop + 40}, {cx - 1, potTop + 40}}),
         {cx - 3, potTop + 22, 6, 18}, darken(kTeak, .12), Grain::Along, .8);
    shade(cv, polygon({{cx - 14, potTop}, {cx + 14, potTop}, {cx + 10, potTop + 18}, {cx - 10, potTop + 18}}),
          Color::hex(0x8a5a40), {.bevel = 1.4, .gloss = .6});
  });
  cv.stroke(segment(cx - 12, potTop + 6, cx + 12, potTop + 6), lighten(Color::hex(0x8a5a40), .25), .8);
  shade(cv, ellipse(cx, potTop, 14, 3), darken(Color::hex(0x6a5a44), .2), {.bevel = -.8});
  // Runners first, then the crown of leaves over the pot's rim.
  for (int k = 0; k < 5; ++k) {
    const double side = k % 2 ? 1 : -1, x0 = cx + side * rng.uniform(4, 12), len = r.h * rng.uniform(.45, .85);
    const double x1 = x0 + side * rng.uniform(6, 16);
    tube(cv, svgPath("M" + std::to_string(x0) + " " + std::to_string(potTop + 2) + " Q" + std::to_string(x1 + side * 6) +
                     " " + std::to_string(potTop + len * .4) + " " + std::to_string(x1) + " " +
                     std::to_string(potTop + len)),
         Color::hex(0x5a6a3a), .8);
    for (double t = .2; t < 1; t += rng.uniform(.16, .26)) {
      const double y = potTop + len * t, x = x0 + (x1 - x0) * t + side * 4 * std::sin(t * 3);
      cv.at(x, y, 180 + side * rng.uniform(20, 60), 1, [&] {
        shade(cv, leaf(rng.uniform(6, 9), 5), darken(palette::kLeaf, rng.uniform(0, .2)), {.bevel = .6, .gloss = .5});
      });
    }
  }
  for (int k = 0; k < 7; ++k)
    cv.at(cx + rng.uniform(-12, 12), potTop + 1, rng.uniform(-70, 70), 1, [&] {
      shade(cv, leaf(rng.uniform(9, 13), 7), darken(palette::kLeaf, rng.uniform(.05, .25)), {.bevel = .8, .gloss = .5});
    });
}

// A round cane tray hung on the wall by a loop: coiled cane rings with their stitching, a plain sunk middle.
void caneTray(Canvas& cv, double cx, double cy, double rad) {
  const Color cane = Color::hex(0xc8a066);
  cv.stroke(svgPath("M" + std::to_string(cx - 5) + " " + std::to_string(cy - rad + 1) + " L" + std::to_string(cx) +
                    " " + std::to_string(cy - rad - 7) + " L" + std::to_string(cx + 5) + " " +
                    std::to_string(cy - rad + 1)),
            kBakelite, .6);
  cv.fill(ellipse(cx, cy - rad - 7, 1.2), palette::kBrass);
  castShadow(cv, 3, 4, 5, .42, [&] { shade(cv, ellipse(cx, cy, rad), cane, {.bevel = 1.6}); });
  for (double k = rad - 3; k > rad * .45; k -= 3) cv.stroke(ellipse(cx, cy, k), darken(cane, .22), .6);
  for (double a = 0; a < 6.28; a += .22)
    cv.stroke(segment(cx + (rad - 2) * std::cos(a), cy + (rad - 2) * std::sin(a), cx + (rad - 6) * std::cos(a + .08),
                      cy + (rad - 6) * std::sin(a + .08)),
              lighten(cane, .18), .5);
  shade(cv, ellipse(cx, cy, rad * .42), darken(cane, .1), {.bevel = -1});
}

// A teak shelf on two brackets, the repairman's bits of pottery along it: a squat cream jug, a low teak bowl, a
// tall bottle vase, each its own shape and glaze.
void potteryShelf(Canvas& cv, double x1, double x2, double y) {
  castShadow(cv, 2, 3, 4, .4, [&] {
    wood(cv, roundRect({x1, y, x2 - x1, 4}, 1), {x1, y, x2 - x1, 4}, kTeak, Grain::Across, 1);
    for (const double x : {x1 + 10, x2 - 14})
      wood(cv, polygon({{x, y + 4}, {x + 4, y + 4}, {x + 4, y + 12}}), {x, y + 4, 4, 8}, darken(kTeak, .15),
           Grain::Along, .6);
  });
  // The pieces drawn a size up about the shelf's middle, so that they read from across the room.
  constexpr double up = 1.35;
  const double mid = (x1 + x2) / 2;
  cv.place(mid * (1 - up), y * (1 - up), up, up, [&] {
  const double a = mid - (mid - x1) / up, b2 = mid + (x2 - mid) / up;
  castShadow(cv, 2, 2, 3, .38, [&, x1 = a, x2 = b2] {
    const double j = x1 + 16;
    shade(cv, svgPath("M" + std::to_string(j - 6) + " " + std::to_string(y) + " Q" + std::to_string(j - 9) + " " +
                      std::to_string(y - 9) + " " + std::to_string(j - 4) + " " + std::to_string(y - 13) + " L" +
                      std::to_string(j + 5) + " " + std::to_string(y - 13) + " Q" + std::to_string(j + 9) + " " +
                      std::to_string(y - 9) + " " + std::to_string(j + 6) + " " + std::to_string(y) + " Z"),
          Color::hex(0xe6d6b4), {.bevel = 1, .gloss = .5});
    tube(cv, svgPath("M" + std::to_string(j + 6) + " " + std::to_string(y - 11) + " Q" + std::to_string(j + 12) + " " +
                     std::to_string(y - 8) + " " + std::to_string(j + 7) + " " + std::to_string(y - 3)),
         Color::hex(0xd8c8a4), 1.4);
    const double b = (x1 + x2) / 2 + 4;
    wood(cv, svgPath("M" + std::to_string(b - 16) + " " + std::to_string(y - 6) + " L" + std::to_string(b + 16) + " " +
                     std::to_string(y - 6) + " Q" + std::to_string(b + 12) + " " + std::to_string(y) + " " +
                     std::to_string(b) + " " + std::to_string(y) + " Q" + std::to_string(b - 12) + " " +
                     std::to_string(y) + " " + std::to_string(b - 16) + " " + std::to_string(y - 6) + " Z"),
         {b - 16, y - 6, 32, 6}, darken(kTeak, .08), Grain::Across, .8);
    const double v = x2 - 22;
    shade(cv, svgPath("M" + std::to_string(v - 6) + " " + std::to_string(y) + " Q" + std::to_string(v - 8) + " " +
                      std::to_string(y - 10) + " " + std::to_string(v - 2) + " " + std::to_string(y - 14) + " L" +
                      std::to_string(v - 2) + " " + std::to_string(y - 22) + " L" + std::to_string(v + 2) + " " +
                      std::to_string(y - 22) + " L" + std::to_string(v + 2) + " " + std::to_string(y - 14) + " Q" +
                      std::to_string(v + 8) + " " + std::to_string(y - 10) + " " + std::to_string(v + 6) + " " +
                      std::to_string(y) + " Z"),
          Color::hex(0x9a5a3a), {.bevel = 1, .gloss = .6});
  });
  shade(cv, ellipse(mid + 4, y - 6, 16, 2), darken(kTeak, .35), {.bevel = -.6});
  });
}

// A wall light: a round brass back plate screwed to the paper beside the shade, a swan-neck arm rising out of it and
// curving over to the collar that holds the cone shade, whose mouth is at m.
void shadeSconce(Canvas& cv, Point m, double w) {
  const double collar = m.y - w * .7;
  const Point plate{m.x - w * .62, collar + 3};
  auto n = [](double v) { return std::to_string(v); };
  castShadow(cv, 2, 3, 3, .45, [&] {
    tube(cv, svgPath("M" + n(plate.x) + " " + n(plate.y) + " Q" + n(plate.x) + " " + n(collar - 7) + " " + n(m.x) +
                     " " + n(collar - 5) + " L" + n(m.x) + " " + n(collar - 1)),
         darken(palette::kBrass, .1), 1.6);
    brass(cv, ellipse(plate.x, plate.y, 3.6, 4.2), 1);
    brass(cv, roundRect({m.x - 3, collar - 2.6, 6, 3.4}, 1.2), .7);
  });
  cv.fill(ellipse(plate.x, plate.y, .9), darken(palette::kBrass, .55));
  coneShade(cv, m, w, Color::hex(0xe8d6ae));
  cv.stroke(polygon({{m.x - w * .32, m.y - w * .7}, {m.x + w * .32, m.y - w * .7}, {m.x + w * .5, m.y}, {m.x - w * .5, m.y}}),
            Color::hex(0x6a4a30, .6), .8);
}

// The bed wall: a teak bed with an orange tweed counterpane along the wall, a night table with its cone lamp, a rag
// rug at the bed's foot where the purple key lies.
void wall0(Canvas& cv) {
  shell(cv);
  rug(cv, RugPattern::Braided, kFlat, 316, 408, .02, .58, Color::hex(0x587a8a), Color::hex(0xd8a048), true);
  print(cv, {132, 92, 120, 52}, 4);
  wallHanging(cv, {276, 100, 26, 38}, 5);
  wood(cv, roundRect({330, 116, 50, 5}, 1), {330, 116, 50, 5}, kTeak, Grain::Across, 1);
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, svgPath("M340 116 Q334 104 340 96 L346 96 Q352 104 346 116 Z"), kDado, {.bevel = 1, .gloss = .5});
    shade(cv, roundRect({356, 104, 18, 12}, 2), Color::hex(0xc8704c), {.bevel = 1});
  });
  // The bed seen from its side and a little above: the headboard's post at the left capped in brass, the red
  // counterpane's top lying back to the wall in the lamp's light with a sheet turned down over it at the head, the
  // counterpane falling over the mattress's side to a cream-banded hem, the striped ticking under it, a dark teak rail
  // on splayed legs; a low footboard that stops short of the night table.
  const Color quilt = Color::hex(0xb4443a), sheet = Color::hex(0xf2e8d4);
  const Shape top = polygon({{104, 165}, {290, 163}, {294, 186}, {102, 189}});
  const Shape drop = svgPath("M102 189 L294 186 L294 209 Q284 213 272 209 Q260 213 248 209 Q236 213 224 209 "
                             "Q212 213 200 209 Q188 213 176 209 Q164 213 152 209 Q140 213 128 209 Q116 213 102 210 Z");
  const Shape ticking = roundRect({103, 204, 190, 19}, 2);
  // Its shade on the dado behind it, thrown to the left away from the lamp, and on the boards under it.
  softShape(cv, svgPath("M78 158 Q180 150 282 156 L282 240 L78 240 Z"), palette::kPlum.alpha(.4), 9);
  floorShadow(cv, 196, 246, 220, 16, 338, .5);
  contactShadow(cv, 190, 246, 122, 6);
  castShadow(cv, 5, 5, 6, .45, [&] {
    wood(cv, svgPath("M88 242 L88 150 Q88 140 95 140 Q102 140 102 150 L102 242 Z"), {88, 140, 14, 102}, kTeak,
         Grain::Along, 1.5);
    shade(cv, roundRect({86, 176, 18, 5}, 2), lighten(kTeak, .12), {.bevel = .8});
    brass(cv, ellipse(95, 138, 4.5, 3.5), 1);
    splayedLegs(cv, 100, 296, 232, 246);
    shade(cv, ticking, Color::hex(0xe0d6c0), {.bevel = .8});
    cv.clip(ticking, [&] {
      for (double x = 104; x < 294; x += 5) cv.fill(roundRect({x, 204, 1.6, 19}), Color::hex(0x4a6a8a, .45));
    });
    wood(cv, roundRect({100, 221, 194, 13}, 2), {100, 221, 194, 13}, darken(kTeak, .1), Grain::Across, 1.5);
    cv.stroke(ticking + roundRect({100, 221, 194, 13}, 2), kLine, 1);
    fabric(cv, drop, quilt, 1.5);
    fabric(cv, top, lighten(quilt, .18), 1.2);
    // The counterpane's quilting, a lattice of diamonds drawn in the top's perspective, and the patches of its side.
    cv.clip(top, [&] {
      for (double k = -200; k < 200; k += 16) {
        cv.stroke(segment(104 + k, 189, 130 + k, 163), darken(quilt, .3).alpha(.55), .7);
        cv.stroke(segment(130 + k, 189, 104 + k, 163), darken(quilt, .3).alpha(.55), .7);
      }
    });
    cv.clip(drop, [&] {
      for (double x = 126; x < 292; x += 24) cv.stroke(segment(x, 188, x + .5, 212), darken(quilt, .32).alpha(.6), .8);
      cv.fill(polygon({{102, 203}, {294, 200}, {294, 204}, {102, 207}}), sheet.alpha(.9));
    });
    // The sheet turned down over the counterpane at the head, and the pillow on it against the headboard: a plump
    // cushion of white linen, its top lit, its front rounded into shade and dented where the head lay.
    const Shape fold = polygon({{104, 165}, {140, 164.6}, {143, 188.4}, {102, 189}});
    shade(cv, fold, Color::hex(0xfff0d4), {.bevel = .8});
    shade(cv, polygon({{138, 164.6}, {143, 164.5}, {146, 188.4}, {141, 188.5}}), lighten(sheet, .3), {.bevel = .5});
    cv.stroke(fold, kLine.alpha(.6), .8);
    softShape(cv, svgPath("M106 182 Q126 188 142 182 L142 186 Q126 191 106 186 Z"), palette::kPlum.alpha(.35), 2);
    const Shape pillow = svgPath("M106 159 Q124 151 142 157 Q150 170 144 182 Q124 188 104 183 Q98 171 106 159 Z");
    shade(cv, pillow, Color::hex(0xfff2cc), {.bevel = 1.4});
    cv.fill(pillow, Paint::vertical({0, 154, 8, 30}, {{0, palette::kHighlight.alpha(.4)}, {.6, palette::kPlum.alpha(0)},
                                                     {1, palette::kPlum.alpha(.14)}}));
    cv.fill(ellipse(124, 163, 15, 5), palette::kHighlight.alpha(.35));
    softShape(cv, svgPath("M112 172 Q124 168 136 173 Q124 176 112 172 Z"), palette::kPlum.alpha(.14), 2);
    cv.stroke(svgPath("M108 157 Q123 152 138 156"), palette::kHighlight.alpha(.7), 1);
    cv.stroke(svgPath("M107 161 Q124 154 140 159"), kDado, 1.2);  // the pillowslip's piped seam
    cv.stroke(pillow, kLine, 1.1);
    // A low footboard closing the bed's foot, capped like the headboard.
    wood(cv, svgPath("M288 244 L288 172 Q288 166 295 166 Q302 166 302 172 L302 244 Z"), {288, 166, 14, 78}, kTeak,
         Grain::Along, 1.5);
    shade(cv, roundRect({286, 196, 18, 5}, 2), lighten(kTeak, .12), {.bevel = .8});
    brass(cv, ellipse(295, 165, 4, 3), 1);
  });
  // The counterpane's side darkens down to its hem; its rolled front edge catches the lamp.
  cv.fill(drop, Paint::vertical({0, 188, 10, 24}, {{0, palette::kPlum.alpha(.05)}, {1, palette::kPlum.alpha(.3)}}));
  cv.stroke(svgPath("M146 188.6 L292 186.2"), lighten(quilt, .5).alpha(.85), 1.2);
  softShape(cv, svgPath("M103 210 Q196 214 293 209 L293 214 Q196 218 103 214 Z"), palette::kPlum.alpha(.4), 1.5);
  // The lamp at the bed's foot lights the counterpane's top towards it; the head end lies in the room's shade.
  cv.fill(top, Paint::linear({100, 0}, {300, 0}, {{0, palette::kPlum.alpha(.12)}, {.55, palette::kPlum.alpha(0)},
                                                  {1, palette::kHighlight.alpha(.2)}}));
  Rng folds(hashName("room05 counterpane"));
  for (double x = 152 + folds.uniform(0, 6); x < 282; x += folds.uniform(18, 30))
    softShape(cv, svgPath("M" + std::to_string(x) + " 190 Q" + std::to_string(x - 3) + " 200 " +
                          std::to_string(x + 1) + " 210 L" + std::to_string(x + 5) + " 210 Q" +
                          std::to_string(x + 1) + " 200 " + std::to_string(x + 3) + " 190 Z"),
              darken(quilt, .5).alpha(.5), 1.5);
  // The outline the room's furniture is drawn with: a dark brown line round the bed's cover.
  cv.stroke(svgPath("M144 164.6 L290 163 L294 186 L294 209"), kLine, 1.3);
  cv.stroke(drop, kLine, 1.3);
  // The night table and its lamp: the wall's light.
  contactShadow(cv, 338, 244, 24, 3);
  castShadow(cv, 3, 4, 4, .4, [&] {
    splayedLegs(cv, 318, 358, 220, 244);
    wood(cv, roundRect({316, 196, 44, 26}, 2), {316, 196, 44, 26}, darken(kTeak, .06), Grain::Across, 1.5);
    wood(cv, polygon({{315, 197}, {361, 197}, {357, 190}, {319, 190}}), {315, 190, 46, 7}, lighten(kTeak, .24),
         Grain::Across, .8);
    shade(cv, roundRect({320, 204, 36, 12}, 1), darken(kTeak, .2), {.bevel = -1});
    cv.stroke(roundRect({316, 190, 44, 32}, 2), kLine, 1.1);
    shade(cv, roundRect({332, 180, 12, 16}, 5), kDado, {.bevel = 1.2, .gloss = .5});
    tube(cv, segment(338, 180, 338, 166), palette::kBrass, 1.6);
  });
  coneShade(cv, {338, 166}, 30, Color::hex(0xe8d6ae));
  // A paperback left face down on the night table beside the lamp, a pair of spectacles folded on it.
  castShadow(cv, 1, 2, 2, .35, [&] {
    shade(cv, polygon({{345, 196}, {349, 190}, {359, 191}, {357, 196}}), Color::hex(0x4a6a8a), {.bevel = .6});
  });
  cv.stroke(segment(347, 193, 357, 193.4), kCream.alpha(.5), .5);
  for (const double x : {350.0, 355.0}) cv.stroke(ellipse(x, 191.5, 2.2, 1.3), palette::kBrass, .6);
  rubberPlant(cv, {392, 130, 44, 112}, 17);
  pouffe(cv, 100, 300);
  // A pair of felt slippers by the bed, one turned aside.
  for (int k = 0; k < 2; ++k) {
    contactShadow(cv, 196 + k * 20, 262 + k * 2, 10, 2);
    cv.at(196 + k * 20, 258 + k * 2, k ? 14 : -6, 1, [&] {
      fabric(cv, ellipse(0, 0, 9, 4.5), Color::hex(0x7a4a3a), 1);
      cv.fill(ellipse(3, 0, 4, 2.5), darken(Color::hex(0x7a4a3a), .35));
    });
  }
}

// A folded newspaper on the coffee table: grey newsprint, a black masthead, a photograph and ruled columns of print.
void newspaper(Canvas& cv) {
  const Color newsprint = Color::hex(0xd4d0c2), ink = Color::hex(0x4a4248);
  paper(cv, polygon({{258, 249}, {296, 247}, {300, 259}, {261, 262}}), newsprint);
  cv.stroke(segment(277, 248, 280, 261), darken(newsprint, .25), .6);  // the fold
  cv.fill(polygon({{260, 250}, {276, 249.2}, {276.3, 251.2}, {260.4, 252}}), ink);
  cv.fill(polygon({{281, 249.5}, {291, 249}, {292.2, 253.5}, {282, 254}}), Color::hex(0x8a8484));
  for (double k = 0; k < 4; ++k) {
    const double y = 253.5 + k * 2;
    cv.stroke(segment(260.5 + k * .4, y, 275.5 + k * .4, y - .6), ink.alpha(.45), .5);
    cv.stroke(segment(282.5 + k * .5, y + 1.6, 297 + k * .5, y + 1), ink.alpha(.45), .5);
  }
}

// Two LP sleeves left lying on the floor, one half over the other: card sleeves in printed bands, seen from above in
// the floor's perspective, each with the thickness of its card and its record along its front edge, worn at the
// corners.
void leaningSleeves(Canvas& cv, double x, double floor) {
  auto sleeve = [&](double cx, double cy, double turn, Color card, const Fn& print) {
    cv.at(cx, cy, turn, 1, [&] {
      // A square lying flat reads as a wide, shallow lozenge: 40 across, 15 deep.
      const Shape face = polygon({{-18, -7}, {20, -8}, {22, 7}, {-20, 8}});
      softShape(cv, polygon({{-18, 9}, {22, 8}, {25, 11}, {-16, 12}}), palette::kPlum.alpha(.5), 2.2);
      shade(cv, polygon({{-20, 8}, {22, 7}, {22, 9.4}, {-20, 10.4}}), darken(card, .35), {.bevel = .3});  // the edge
      paper(cv, face, card);
      cv.clip(face, print);
      cv.fill(face, Paint::vertical({0, -8, 1, 16}, {{0, palette::kPlum.alpha(.12)}, {1, palette::kHighlight.alpha(.1)}}));
      cv.stroke(face, kLine, .9);
    });
  };
  contactShadow(cv, x + 22, floor - 2, 34, 4);
  sleeve(x + 8, floor - 10, -6, Color::hex(0xd8c49a), [&] {
    cv.fill(polygon({{-20, -2}, {22, -3}, {22, 2}, {-20, 3}}), Color::hex(0x8a5a3a));
    cv.fill(ellipse(8, 0, 6, 2.4), kBakelite.alpha(.6));
  });
  sleeve(x + 30, floor - 4, 5, Color::hex(0x3a5a5a), [&] {
    cv.fill(polygon({{-20, 4}, {22, -6}, {22, -2}, {-20, 8}}), Color::hex(0xd8a060));
    cv.fill(polygon({{-14, -5}, {2, -5.4}, {2, -3.4}, {-14, -3}}), kCream.alpha(.85));
  });
}

// The sofa wall: the record cabinet low and near on the left with its record player, a floor lamp, the orange tweed
// sofa, two prints over it.
void wall1(Canvas& cv) {
  shell(cv);
  rug(cv, kFlat, 170, 420, .1, .55, Color::hex(0x8a6a4a), Color::hex(0x5a8a84), false);
  print(cv, {198, 84, 92, 64}, 9);
  print(cv, {304, 96, 58, 46}, 10);
  trailingPlant(cv, {42, 82, 64, 96}, 23);
  wood(cv, roundRect({372, 128, 58, 5}, 1), {372, 128, 58, 5}, kTeak, Grain::Across, 1);
  shadeBelow(cv, {372, 133, 58, 5}, .25);
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, svgPath("M382 128 Q376 118 382 108 L392 108 Q398 118 392 128 Z"), Color::hex(0xb8a078),
          {.bevel = 1, .gloss = .3});
    wood(cv, svgPath("M406 128 Q404 118 414 116 Q420 110 426 114 L420 118 Q422 128 414 128 Z"), {404, 110, 22, 18},
         darken(kTeak, .1), Grain::Along, 1);
  });
  for (double a : {-24.0, -8.0, 6.0, 20.0})
    cv.stroke(svgPath("M387 110 Q" + std::to_string(387 + a * .4) + " 96 " + std::to_string(387 + a * .9) + " 86"),
              Color::hex(0xb89a60), .9);
  cv.fill(ellipse(422, 115, .9), palette::kPlum);
  // The floor lamp between the cabinet and the sofa.
  contactShadow(cv, 142, 243, 14, 3);
  tube(cv, segment(142, 242, 142, 122), darken(palette::kBrass, .2), 2);
  shade(cv, ellipse(142, 242, 10, 3), kBakelite, {.bevel = 1});
  coneShade(cv, {142, 122}, 32, Color::hex(0xd8c490));
  // The sofa: a low back, square arms, two seat cushions with their lit tops, splayed legs; the shade gathered in
  // the crease where the back meets the seat, and its shadow on the boards and in the hollow under its rail.
  // Its shade on the wall behind, thrown to the right away from the floor lamp.
  softShape(cv, roundRect({196, 150, 230, 90}, 14), palette::kPlum.alpha(.32), 10);
  floorShadow(cv, 292, 246, 250, 16, 142, .42);
  // Its shadow laid forward over the rug, away from the lamp.
  softShape(cv, polygon({{174, 243}, {412, 243}, {438, 262}, {198, 264}}), palette::kPlum.alpha(.45), 6);
  softShape(cv, polygon({{176, 228}, {408, 228}, {412, 246}, {172, 246}}), palette::kPlum.alpha(.45), 4);
  contactShadow(cv, 290, 246, 128, 6);
  castShadow(cv, 5, 6, 7, .4, [&] {
    splayedLegs(cv, 172, 412, 226, 246);
    wood(cv, roundRect({170, 220, 244, 8}, 2), {170, 220, 244, 8}, kTeak, Grain::Across, 1);
    // The back: its rolled top lit, its face in shade towards the seat.
    const Shape back = roundRect({182, 150, 220, 56}, 8);
    fabric(cv, back, kTweed, 2.5);
    cv.fill(back, Paint::vertical({0, 150, 8, 56}, {{0, palette::kHighlight.alpha(.12)}, {.2, palette::kPlum.alpha(0)},
                                                   {1, palette::kPlum.alpha(.32)}}));
    fabric(cv, roundRect({184, 149, 216, 9}, 4.5), lighten(kTweed, .24), 1.2);
    cv.stroke(back, kLine, 1.2);
    for (int k = 0; k < 2; ++k) {
      const double x = 188 + k * 105.0;
      // Each cushion's top a plane running back to the crease, lit towards its front; its boxed front a shade
      // darker, the welts along both edges and a seam down its middle where two panels of tweed are sewn.
      const std::string l = std::to_string(x), m = std::to_string(x + 52), r = std::to_string(x + 104);
      const Shape seat = svgPath("M" + std::to_string(x + 1) + " 206 Q" + m + " 202.5 " + std::to_string(x + 103) +
                                 " 206 L" + std::to_string(x + 99) + " 189 Q" + m + " 187.6 " + std::to_string(x + 5) +
                                 " 189 Z");
      fabric(cv, seat, lighten(kTweed, .3), 1.5);
      cv.fill(seat, Paint::vertical({0, 189, 8, 17}, {{0, palette::kPlum.alpha(.22)}, {1, palette::kHighlight.alpha(.12)}}));
      cv.stroke(segment(x + 52, 190, x + 52, 205), darken(kTweed, .3).alpha(.6), .7);
      const Shape front = svgPath("M" + l + " 208 Q" + l + " 204 " + std::to_string(x + 5) + " 205.5 Q" + m +
                                  " 202 " + std::to_string(x + 99) + " 205.5 Q" + r + " 204 " + r + " 208 L" + r +
                                  " 218 Q" + r + " 223 " + std::to_string(x + 99) + " 223 Q" + m + " 225 " +
                                  std::to_string(x + 5) + " 223 Q" + l + " 223 " + l + " 218 Z");
      fabric(cv, front, darken(kTweed, .1), 2.5);
      cv.fill(front, Paint::vertical({0, 204, 8, 18}, {{0, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.35)}}));
      cv.stroke(segment(x + 52, 206, x + 52, 221), darken(kTweed, .4).alpha(.7), .8);
      cv.stroke(segment(x + 53, 206, x + 53, 221), lighten(kTweed, .2).alpha(.4), .5);
      cv.stroke(seat + front, kLine, 1.1);
    }
    for (double x : {168.0, 400.0}) {
      // Each arm a block: its lit top, its front face and the side towards the lamp a shade apart.
      const Shape arm = roundRect({x, 174, 20, 48}, 6);
      fabric(cv, arm, darken(kTweed, .06), 2.5);
      cv.fill(arm, Paint::linear({x, 0}, {x + 20, 0},
                                 {{0, palette::kHighlight.alpha(.1)}, {.5, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.3)}}));
      cv.fill(arm, Paint::vertical({0, 174, 8, 48}, {{.5, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.25)}}));
      fabric(cv, roundRect({x + 1, 171, 18, 9}, 4), lighten(kTweed, .28), 1);  // the arm's lit top
      cv.stroke(arm, kLine, 1.2);
    }
    // Where each arm meets the seat, the cushion sinks into its shade.
    for (double x : {188.0, 396.0}) softShape(cv, roundRect({x - 3, 192, 6, 30}, 3), palette::kPlum.alpha(.35), 2.5);
  });
  // The crease behind the seat, the cushions' piping and the lamp's light along their front edges.
  softShape(cv, roundRect({188, 187, 210, 4}, 2), darken(kTweed, .5).alpha(.6), 2);
  for (int k = 0; k < 2; ++k) {
    const double x = 188 + k * 105.0;
    tube(cv, svgPath("M" + std::to_string(x + 4) + " 205.4 Q" + std::to_string(x + 52) + " 202 " +
                     std::to_string(x + 100) + " 205.4"),
         lighten(kTweed, .2), 1.6);
    tube(cv, segment(x + 4, 220.6, x + 100, 220.6), darken(kTweed, .12), 1.3);
    softShape(cv, roundRect({x + 2, 216, 100, 4}, 2), darken(kTweed, .35).alpha(.4), 1.5);
  }
  // The back in two cushions, the seam between them and a row of buttons in each.
  softShape(cv, roundRect({290, 158, 4, 30}, 2), darken(kTweed, .5).alpha(.55), 1.5);
  for (double x : {267.0, 317.0, 343.0, 369.0})
    shade(cv, ellipse(x, 172, 2), darken(kTweed, .3), {.bevel = -.6});
  // A kidney-shaped coffee table before the sofa, a magazine and a fruit bowl on it.
  contactShadow(cv, 296, 284, 56, 5);
  castShadow(cv, 4, 5, 6, .4, [&] {
    splayedLegs(cv, 250, 344, 266, 284);
    wood(cv, svgPath("M246 256 Q244 246 262 246 Q296 250 330 244 Q350 244 348 256 Q346 268 296 268 Q248 268 246 256 Z"),
         {244, 244, 106, 24}, kTeak, Grain::Across, 1.5);
    cv.stroke(svgPath("M246 256 Q244 246 262 246 Q296 250 330 244 Q350 244 348 256 Q346 268 296 268 Q248 268 246 256 Z"),
              kLine, 1.1);
    newspaper(cv);
    shade(cv, ellipse(320, 252, 12, 4), kCream, {.bevel = 1, .gloss = .4});
    for (double x : {314.0, 322.0}) shade(cv, ellipse(x, 248, 4), x < 318 ? Color::hex(0xa8683a) : Color::hex(0xd8883a), {.bevel = 1, .gloss = .5});
  });
  for (double x = 196; x < 396; x += 16) cv.stroke(segment(x, 158, x, 190), darken(kTweed, .1), .5);
  fabric(cv, roundRect({216, 170, 34, 26}, 8), kDado, 2);  // a teal cushion
  leaningSleeves(cv, 360, 292);
  // The record cabinet: teak on splayed legs, its left door shut and its right one swung open on its hinge at the
  // cabinet's edge onto the records inside, the record player on its top.
  const Rect c = kCabinetOnWall;
  // It stands on legs set in from its ends, its body raised clear of the menu button in the corner.
  const Rect body{c.x + 10, 198, c.w - 14, 74};
  floorShadow(cv, body.centerX() + 6, 298, 80, 12, 142, .34);
  contactShadow(cv, body.centerX() + 8, 298, 40, 5);
  castShadow(cv, 4, 5, 6, .45, [&] {
    splayedLegs(cv, c.x + 36, c.right() - 8, body.bottom() - 2, 298);
    wood(cv, roundRect(body, 3), body, kTeak, Grain::Across, 2);
    wood(cv, polygon({{body.x, 198}, {body.right(), 198}, {body.right() - 6, 192}, {body.x + 6, 192}}),
         {body.x, 192, body.w, 6}, lighten(kTeak, .22), Grain::Across, 1);
    cv.stroke(roundRect(body, 3) + polygon({{body.x, 198}, {body.right(), 198}, {body.right() - 6, 192}, {body.x + 6, 192}}),
              kLine, 1.2);
  });
  shadeBelow(cv, {body.x, body.bottom(), body.w, 6}, .4);
  // The opening: the records standing in it in the shade of the cabinet, their spines catching a little light.
  const Rect opening{body.x + 4, 204, body.w - 8, 62};
  shade(cv, roundRect(opening, 2), Color::hex(0x3a2a26), {.bevel = -1.5});
  {
    Rng rng(hashName("room05 cabinet records"));
    for (double x = opening.centerX() - 2; x < opening.right() - 3;) {
      const double w = rng.uniform(2.5, 4), h = rng.uniform(44, 52);
      shade(cv, roundRect({x, opening.bottom() - h, w, h}, .5),
            mix(Color::hex(0x6a5a4a), Color::hex(0x3a5a5a), rng.uniform()), {.bevel = .4});
      x += w + .4;
    }
    shadeBelow(cv, {opening.x, opening.y, opening.w, 14}, .5);
  }
  const Rect shut{opening.x + 1, opening.y + 1, opening.w / 2, opening.h - 2};
  shade(cv, roundRect(shut, 2), lighten(kTeak, .06), {.bevel = 1.2});
  shade(cv, roundRect(shut.inset(5), 2), lighten(kTeak, .02), {.bevel = -.8});
  // The open door stands out towards the eye from its hinge on the opening's right edge: only its thin edge and a
  // sliver of its inner face show, slanting away.
  const double hinge = opening.right();
  castShadow(cv, 2, 2, 3, .45, [&] {
    wood(cv, polygon({{hinge, opening.y - 1}, {hinge + 7, opening.y + 3}, {hinge + 7, opening.bottom() + 6},
                      {hinge, opening.bottom() + 1}}),
         {hinge, opening.y, 7, opening.h + 6}, darken(kTeak, .08), Grain::Along, 1);
  });
  shade(cv, polygon({{hinge + 5, opening.y + 2}, {hinge + 7.5, opening.y + 3}, {hinge + 7.5, opening.bottom() + 6},
                     {hinge + 5, opening.bottom() + 5}}),
        lighten(kTeak, .3), {.bevel = .4});  // the door's edge catching the lamp
  for (double y : {opening.y + 8, opening.bottom() - 10}) brass(cv, roundRect({hinge - 1, y, 2.4, 6}, 1), .5);
  castShadow(cv, 1, 2, 2, .45, [&] { brass(cv, ellipse(shut.right() - 6, 236, 3.4), 1.2); });
  cv.fill(ellipse(shut.right() - 7, 235, 1.1), palette::kHighlight.alpha(.8));
  // The record player on its top, seen a little from above: a cream plinth, a record on the platter with its red
  // label, the tone arm resting on its post.
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, roundRect({40, 182, 64, 10}, 2), Color::hex(0xd8c8a4), {.bevel = 1});
    shade(cv, polygon({{40, 184}, {104, 184}, {100, 174}, {44, 174}}), Color::hex(0xeee2c6), {.bevel = .8});
  });
  metal(cv, ellipse(66, 179, 18, 4.4), palette::kSteel, .8);
  shade(cv, ellipse(66, 178.6, 16, 3.8), Color::hex(0x2c2628), {.bevel = .6, .gloss = .7});
  cv.stroke(svgPath("M56 176.6 Q66 175 76 176.6"), palette::kCream.alpha(.45), .8);  // the grooves' sheen
  cv.stroke(ellipse(66, 178.6, 10.5, 2.4), Color::hex(0x6a6468, .6), .4);
  shade(cv, ellipse(66, 178.6, 4.6, 1.2), Color::hex(0xc84a3a), {.bevel = .3});
  cv.fill(ellipse(66, 178.5, .7, .4), palette::kSteel);
  brass(cv, ellipse(94, 178, 3.2, 1.8), .6);
  tube(cv, svgPath("M94 177 L92 174 Q84 176 78 178.5"), palette::kSteel, 1.1);
  shade(cv, roundRect({75, 177.4, 4, 2.2}, .6), Color::hex(0x3a3438), {.bevel = .3});
  lightPool(cv, c.centerX(), 242, 70, 60, palette::kLamplight, .25);
}

// A bundle of old magazines tied with twine by the door, waiting to go out: a slab of thin, seeded, askew layers
// under a lit top cover, the twine crossing over it.
void magazineBundle(Canvas& cv, double x, double floor) {
  Rng rng(29);
  constexpr double w = 46, h = 22;
  contactShadow(cv, x + w / 2, floor, w * .6, 4);
  castShadow(cv, 3, 3, 5, .42, [&] {
    paper(cv, polygon({{x, floor}, {x + w, floor}, {x + w + 2, floor - h}, {x + 2, floor - h}}), Color::hex(0xd4ccb8));
  });
  for (double y = floor - 2; y > floor - h + 2; y -= rng.uniform(1.2, 2.4)) {
    const double o = rng.uniform(-1.5, 1.5);
    cv.stroke(segment(x + o, y, x + w + o + 1, y), mix(Color::hex(0xb8ac94), Color::hex(0x8a6a4a), rng.uniform(0, .5)),
              .5);
  }
  shade(cv, polygon({{x + 2, floor - h}, {x + w + 2, floor - h}, {x + w - 2, floor - h - 8}, {x + 6, floor - h - 8}}),
        Color::hex(0xb8704c), {.bevel = .6});
  cv.fill(polygon({{x + 10, floor - h - 2}, {x + 30, floor - h - 2}, {x + 29, floor - h - 5}, {x + 11, floor - h - 5}}),
          kCream.alpha(.7));
  const Color twine = Color::hex(0xc8a870);
  cv.stroke(segment(x + w * .55, floor, x + w * .55 + 1.5, floor - h), twine, 1);
  cv.stroke(svgPath("M" + std::to_string(x + w * .55 + 1.5) + " " + std::to_string(floor - h) + " L" +
                    std::to_string(x + w * .55 - 2) + " " + std::to_string(floor - h - 8)),
            twine, 1);
  cv.stroke(segment(x + 4, floor - h - 4, x + w, floor - h - 4), twine, 1);
}

// The door wall: a flush teak door with a round keyhole plate, a hall mirror, a coat hook and a shelf of books.
void wall2(Canvas& cv) {
  shell(cv);
  rug(cv, RugPattern::Scales, kFlat, 130, 350, .04, .7, Color::hex(0x8a6a4a), Color::hex(0x5a8a84), false);
  chassis(cv, {290, 264, 80, 34}, 8);
  magazineBundle(cv, 66, 288);
  testCard(cv, {364, 140, 56, 42});
  // The door stands clear of the picture rail, its architrave just under it.
  const Rect d{192, 94, 96, 148};
  floorShadow(cv, d.centerX(), d.bottom() + 2, d.w + 10, 10, 120, .28);
  contactShadow(cv, d.centerX(), d.bottom() + 2, d.w * .6, 4);
  // The architrave: a moulded teak casing round the opening, its head over the two jambs, standing out of the wall
  // with its shadow to the right, away from the wall light.
  castShadow(cv, 4, 3, 5, .45, [&] {
    for (double x : {d.x - 10, d.right()})
      wood(cv, roundRect({x, d.y - 8, 10, d.h + 8}, 1), {x, d.y - 8, 10, d.h + 8}, darken(kTeak, .1), Grain::Along, 1.6);
    wood(cv, roundRect({d.x - 14, d.y - 12, d.w + 28, 12}, 1.5), {d.x - 14, d.y - 12, d.w + 28, 12}, darken(kTeak, .04),
         Grain::Across, 1.8);
    // The plinth blocks at the jambs' feet.
    for (double x : {d.x - 11, d.right() - 1}) shade(cv, roundRect({x, d.bottom() - 14, 12, 14}, 1), darken(kTeak, .25), {.bevel = 1});
  });
  for (double x : {d.x - 6.5, d.right() + 3.5}) cv.stroke(segment(x, d.y - 4, x, d.bottom() - 15), darken(kTeak, .45).alpha(.7), .8);
  cv.stroke(segment(d.x - 10, d.y - 4, d.right() + 10, d.y - 4), darken(kTeak, .45).alpha(.7), .8);
  cv.stroke(segment(d.x - 14, d.y - 11.4, d.right() + 14, d.y - 11.4), palette::kHighlight.alpha(.45), .8);
  // The leaf set back in the opening: the reveal's shade along its head and hinge side.
  cv.fill(roundRect(d.inset(-1)), darken(kTeak, .6));
  wood(cv, roundRect(d, 1), d, kTeak, Grain::Along, 1.5);
  softShape(cv, polygon({{d.x, d.y}, {d.right(), d.y}, {d.right(), d.y + 5}, {d.x + 5, d.y + 5}, {d.x + 5, d.bottom()},
                         {d.x, d.bottom()}}),
            palette::kPlum.alpha(.4), 3);
  for (double y : {d.y + 14, d.y + 79}) {
    const Rect panel{d.x + 12, y, d.w - 24, 55};
    shade(cv, roundRect(panel, 2), darken(kTeak, .08), {.bevel = -1.6});
    shade(cv, roundRect(panel.inset(6), 1.5), lighten(kTeak, .04), {.bevel = 1});
  }
  cv.stroke(roundRect(d, 1), kLine, 1.2);
  // Three brass butt hinges on the left edge, the side it swings from.
  for (double y : {d.y + 12, d.centerY(), d.bottom() - 22}) {
    brass(cv, roundRect({d.x - 1.5, y, 5, 12}, 1), .8);
    cv.stroke(segment(d.x + 1, y + .5, d.x + 1, y + 11.5), darken(palette::kBrass, .5), .5);
  }
  // The threshold: a worn teak sill across the opening's foot, its lit top and its front edge.
  shade(cv, polygon({{d.x - 12, d.bottom() + 4}, {d.right() + 12, d.bottom() + 4}, {d.right() + 9, d.bottom()},
                     {d.x - 9, d.bottom()}}),
        lighten(kTeak, .2), {.bevel = .6});
  shade(cv, roundRect({d.x - 12, d.bottom() + 4, d.w + 24, 3}, 1), darken(kTeak, .3), {.bevel = .5});
  brass(cv, ellipse(d.right() - 14, 160, 5), 1.5);
  shade(cv, roundRect({d.right() - 18, 168, 8, 14}, 3), palette::kBrass, {.bevel = 1});
  cv.fill(ellipse(d.right() - 14, 173, 1.6), palette::kPlum);
  // An oval mirror in a teak frame, a coat on a peg, a shelf of books and a radio.
  castShadow(cv, 3, 3, 4, .4, [&] { wood(cv, ellipse(120, 140, 24, 32), {96, 108, 48, 64}, kTeak, Grain::Across, 1.5); });
  // The glass gives back the room behind the eye, dimmer: the mustard paper and the teal dado across it, the wall
  // light's reflection, and a diagonal sheen.
  {
    const Shape mirror = ellipse(120, 140, 19, 27);
    cv.clip(mirror, [&] {
      cv.fill(mirror, Paint::vertical({101, 113, 38, 54}, {{0, darken(kMustard, .3)}, {.55, darken(kMustard, .18)},
                                                         {.72, darken(kDado, .2)}, {1, darken(kDado, .35)}}));
      haze(cv, ellipse(112, 120, 7, 9), Paint(Color::hex(0xfff0c8, .5)), 4);
      haze(cv, polygon({{100, 160}, {108, 160}, {140, 116}, {132, 116}}), Paint(palette::kCream.alpha(.32)), 2);
      haze(cv, polygon({{112, 166}, {115, 166}, {142, 128}, {139, 128}}), Paint(palette::kCream.alpha(.2)), 1.5);
    });
    innerShadow(cv, mirror, 1.5, 2, .45);
  }
  hangingBasket(cv, {44, 80, 40, 70}, palette::kLeaf, 5);
  // The hall table under the mirror with the telephone.
  floorShadow(cv, 120, 244, 80, 10, 120, .3);
  contactShadow(cv, 120, 243, 40, 3);
  castShadow(cv, 3, 4, 4, .4, [&] {
    splayedLegs(cv, 84, 156, 204, 243);
    wood(cv, roundRect({80, 194, 80, 10}, 2), {80, 194, 80, 10}, kTeak, Grain::Across, 1.5);
    cv.stroke(roundRect({80, 194, 80, 10}, 2), kLine, 1.1);
    shade(cv, polygon({{100, 194}, {134, 194}, {130, 182}, {104, 182}}), Color::hex(0xa84a3a), {.bevel = 1.2, .gloss = .5});
    shade(cv, ellipse(117, 188, 6), kCream, {.bevel = .8});
    tube(cv, svgPath("M98 180 Q117 172 136 180"), Color::hex(0xa84a3a), 4);
    for (double x : {98.0, 136.0}) shade(cv, ellipse(x, 180, 4, 3), Color::hex(0xa84a3a), {.bevel = 1, .gloss = .5});
  });
  brass(cv, ellipse(330, 112, 3), 1);
  castShadow(cv, 3, 4, 5, .4, [&] {
    fabric(cv, svgPath("M330 114 Q316 120 314 150 L310 206 Q330 212 350 206 L346 150 Q344 120 330 114 Z"),
           Color::hex(0x5a6a4a), 2);
  });
  cv.stroke(svgPath("M322 120 L330 134 L338 120"), darken(Color::hex(0x5a6a4a), .3), 1);
  for (double y : {146.0, 164.0, 182.0}) shade(cv, ellipse(331, y, 1.8), kBakelite, {.bevel = .5});
  wood(cv, roundRect({362, 128, 70, 6}, 1), {362, 128, 70, 6}, kTeak, Grain::Across, 1);
  Rng rng(41);
  for (double x = 366; x < 404;) {
    const double w = rng.uniform(4, 7), h = rng.uniform(18, 26);
    shade(cv, roundRect({x, 128 - h, w, h}, 1), mix(Color::hex(0x8a3a2a), Color::hex(0x2a5a6a), rng.uniform(0, 1)),
          {.bevel = .6});
    x += w + .6;
  }
  shade(cv, roundRect({406, 110, 26, 18}, 3), Color::hex(0xd8c8a0), {.bevel = 1});
  cv.fill(roundRect({410, 114, 12, 9}, 2), Color::hex(0x6a5040));
  // A wall light over the mirror: the wall's light.
  shadeSconce(cv, {120, 102}, 18);
}

// Three service manuals stacked on the floor, each a little askew, their spines lettered, and a coil of red flex
// lying on the top one; x is the stack's left end, floor where it stands.
void serviceManuals(Canvas& cv, double x, double floor) {
  const Color covers[3] = {Color::hex(0x2f4a6a), Color::hex(0xb8703a), Color::hex(0x5a6a4a)};
  floorShadow(cv, x + 36, floor, 74, 10, 136, .34);
  contactShadow(cv, x + 36, floor, 38, 4);
  double y = floor;
  for (int k = 0; k < 3; ++k) {
    const double w = 72 - k * 8, h = 9 - k, o = k * 4 + (k == 1 ? 3 : 0);
    castShadow(cv, 1, 2, 3, .4, [&] {
      shade(cv, polygon({{x + o, y - h}, {x + o + w, y - h}, {x + o + w - 6, y - h - 6}, {x + o + 6, y - h - 6}}),
            lighten(covers[k], .12), {.bevel = .6});
      paper(cv, roundRect({x + o + 1, y - h, w - 2, h}, 1), Color::hex(0xe8dcc0));
      shade(cv, roundRect({x + o, y - h, 5, h}, 1), covers[k], {.bevel = .5});
    });
    for (double ly = y - h + 2; ly < y - 1; ly += 1.6) cv.stroke(segment(x + o + 6, ly, x + o + w - 2, ly), Color::hex(0xb8a888, .6), .4);
    y -= h + 6;
  }
  // The coil of flex on the top cover, and its end trailing off it.
  castShadow(cv, 1, 1.5, 2, .45, [&] {
    for (int k = 0; k < 4; ++k)
      tube(cv, ellipse(x + 34 + k * .6, y + 3 - k * .5, 9 - k * .8, 2.4 - k * .2), Color::hex(0x9a3028), 1.3);
  });
  tube(cv, svgPath("M" + std::to_string(x + 43) + " " + std::to_string(y + 3) + " Q" + std::to_string(x + 54) + " " +
                   std::to_string(y + 4) + " " + std::to_string(x + 58) + " " + std::to_string(y + 12)),
       Color::hex(0x9a3028), 1.3);
}

enum class Set { Dark, On };

// The shelf ends well short of the television's cabinet, its meter left of the lamp, so the two never touch.
void testerShelf(Canvas& cv) {
  wood(cv, roundRect({158, 132, 64, 5}, 1), {158, 132, 64, 5}, kTeak, Grain::Across, 1);
  castShadow(cv, 2, 3, 3, .4, [&] { metal(cv, roundRect({164, 106, 52, 26}, 3), Color::hex(0x8a8c84), 1.5); });
  shade(cv, ellipse(kBlueLightAt.x + 8, kBlueLightAt.y + 8, 5), Color::hex(0x3a5a7a), {.bevel = -1});
  shade(cv, roundRect({172, 112, 14, 10}, 2), kCream, {.bevel = -1});
  cv.stroke(segment(179, 121, 183, 114), palette::kPlum, .7);
}

// The television wall, the set dark or on: the valve tester on its shelf, the set on the sideboard, its lead to the
// wall socket, a snake plant and a wall light.
void tvWall(Canvas& cv, Set set, bool near = false) {
  shell(cv);
  snakePlant(cv, {52, 152, 44, 92}, Color::hex(0xd8c8a8));
  caneTray(cv, 74, 108, 22);
  potteryShelf(cv, 244, 378, 100);
  print(cv, {402, 88, 36, 46}, 7);
  rug(cv, RugPattern::Tartan, kFlat, 124, 380, .3, .72, Color::hex(0x5a7a74), Color::hex(0xc8a060), false);
  shadeSconce(cv, {136, 122}, 18);
  // The valve tester on a wall shelf: its grey case, its dial and its blue lamp, dark until it blinks. Nearer, it
  // falls under the top bar, so the close-ups leave it out.
  if (!near) testerShelf(cv);
  // The wall socket, its plate cream bakelite.
  const Point ws{kWallSocketAt.x, kWallSocketAt.y};
  shade(cv, roundRect({ws.x - 9, ws.y - 9, 18, 18}, 3), kCream, {.bevel = 1.2});
  for (double x : {ws.x - 3, ws.x + 3}) cv.fill(ellipse(x, ws.y, 1.4), palette::kPlum);
  // The sideboard: its top seen from above, two sliding doors and its end cupboard, splayed legs.
  const Rect top = kSideboardTop, front = kSideboardFront, end = kTvCabinetOnWall;
  floorShadow(cv, front.centerX(), 292, front.w, 14, 136, .34);
  contactShadow(cv, front.centerX(), 292, front.w * .5, 6);
  castShadow(cv, 5, 6, 7, .42, [&] {
    splayedLegs(cv, front.x + 6, front.right() - 6, front.bottom(), 292);
    wood(cv, roundRect(front, 2), front, kTeak, Grain::Across, 2);
    wood(cv, roundRect(top, 2), top, lighten(kTeak, .2), Grain::Across, 1);
    cv.stroke(roundRect(front, 2) + roundRect(top, 2), kLine, 1.2);
  });
  cv.stroke(segment(top.x + 2, top.bottom() - .5, top.right() - 2, top.bottom() - .5), lighten(kTeak, .4), 1);
  // A crocheted runner along the top, where the small things lie.
  fabric(cv, roundRect({top.x + 16, top.y + 7, top.w - 32, top.h - 13}, 2), Color::hex(0x6a8a80), 1);
  for (double x = top.x + 20; x < top.right() - 18; x += 6) cv.fill(ellipse(x, top.bottom() - 5, 1.6), Color::hex(0x6a8a80));
  for (int k = 0; k < 2; ++k) {
    const Rect d{front.x + 6 + k * 100.0, front.y + 4, 98, front.h - 8};
    shade(cv, roundRect(d, 2), lighten(kTeak, .05), {.bevel = 1.2});
    shade(cv, roundRect({k ? d.x + 6 : d.right() - 10, d.y + 14, 4, 14}, 2), darken(kTeak, .4), {.bevel = -1});
  }
  // The end cupboard: a door of its own, framed darker, with a brass knob.
  shade(cv, roundRect(Rect(end).inset(-2), 2), darken(kTeak, .3), {.bevel = -1});
  shade(cv, roundRect(end, 2), lighten(kTeak, .1), {.bevel = 1.5});
  brass(cv, ellipse(end.x + 8, end.y + 18, 3.2), 1.2);
  lightPool(cv, end.x + end.w / 2.0, end.y + 18, 30, 26, palette::kHighlight, .3);
  // A slim teak lamp on the sideboard's far end, lit, over the end cupboard: a turned stem on a round foot under a
  // cone shade like the bedside one.
  if (!near) {
    castShadow(cv, 3, 4, 4, .4, [&] {
      shade(cv, ellipse(412, 202, 9, 3), darken(kTeak, .2), {.bevel = 1});
      wood(cv, svgPath("M409 201 L410 174 Q412 168 414 174 L415 201 Z"), {409, 168, 6, 33}, kTeak, Grain::Along, 1);
      tube(cv, segment(412, 172, 412, 160), palette::kBrass, 1.4);
    });
    coneShade(cv, {412, 160}, 26, Color::hex(0xe8d6ae));
  }
  // The television: a teak cabinet, a rounded screen, two knobs and the card slot under them.
  const Rect body = kTvBody, glassR = kTvGlass, slot = kTvMeterSlot;
  contactShadow(cv, body.centerX(), body.bottom() + 1, body.w * .45, 3);
  castShadow(cv, 4, 5, 6, .45, [&] {
    wood(cv, roundRect(body, 6), body, darken(kTeak, .1), Grain::Across, 2.5);
    cv.stroke(roundRect(body, 6), kLine, 1.2);
    for (double x : {body.x + 12, body.right() - 12}) tube(cv, segment(x, body.bottom() - 2, x, 208), kBakelite, 2);
  });
  shade(cv, roundRect(glassR.inset(-4), 12), Color::hex(0x3a2a24), {.bevel = -2});
  if (set == Set::Dark) {
    shade(cv, roundRect(glassR, 12), Color::hex(0x3a4640), {.bevel = 1.5, .gloss = .7});
  } else {
    // Lit: a deep blue-green glow with its scan lines, on which the screen's words read in white.
    shade(cv, roundRect(glassR, 12), Color::hex(0x2f6a70), {.bevel = 1.5, .gloss = .5});
    haze(cv, roundRect(glassR.inset(8), 10), Paint(Color::hex(0x7ac8c0, .35)), 8);
    for (double y = glassR.y + 4; y < glassR.bottom() - 3; y += 3)
      cv.stroke(segment(glassR.x + 6, y, glassR.right() - 6, y), Color::hex(0x9ad8d0, .12), .6);
    glow(cv, roundRect(glassR.inset(4), 10));
  }
  cv.fill(svgPath("M250 150 Q262 143 282 144 L276 152 Q262 152 254 160 Z"), palette::kHighlight.alpha(.3));
  for (double y : {150.0, 168.0}) {
    shade(cv, ellipse(360, y, 6), kBakelite, {.bevel = 1.2, .gloss = .5});
    cv.stroke(segment(360, y - 5, 360, y - 1), kCream, .8);
  }
  shade(cv, roundRect({slot.x - 2, slot.y - 2, slot.w + 4, slot.h + 4}, 1), darken(kTeak, .35), {.bevel = -1});
  cv.fill(roundRect({slot.x, slot.y + 1.5, slot.w, 2}), palette::kPlum);
  // The set's lead: round the back, down the wall, to the socket: plugged in, or lying beside it without its plug.
  if (set == Set::On) {
    // The plug pushed home: its bakelite body standing out from the plate, the lead leaving its foot and rising
    // round to the set's back.
    tube(cv, svgPath("M236 166 Q226 166 228 178 Q230 190 224 190 Q220 190 " + std::to_string(ws.x) + " " +
                     std::to_string(ws.y + 7)),
         Color::hex(0x3a2a24), 2);
    castShadow(cv, 2, 3, 3, .45, [&] {
      shade(cv, roundRect({ws.x - 6.5, ws.y - 7.5, 13, 15}, 3.5), kBakelite, {.bevel = 1.4, .gloss = .6});
    });
    shade(cv, roundRect({ws.x - 4.5, ws.y - 5.5, 9, 4}, 1.5), lighten(kBakelite, .15), {.bevel = .6});
    for (double y : {ws.y + 1, ws.y + 3.5}) cv.stroke(segment(ws.x - 4, y, ws.x + 4, y), darken(kBakelite, .35), .6);
  } else if (!near) {
    // Seen from the room the lead runs from the set's back down behind the sideboard, so the wall, which never
    // changes, tells nothing of the plug either way.
    tube(cv, svgPath("M236 168 Q228 176 230 190 Q231 198 236 203"), Color::hex(0x3a2a24), 2);
  } else {
    // The lead comes round the set's side below the socket, clear of its face, and lies on the sideboard with its
    // end towards the socket in an empty connector of the plug's own bakelite, its mouth turned out with the two
    // holes the plug's pins go into: the plug is missing, nothing is broken.
    tube(cv, svgPath("M237 190 C232 191 231.5 196 231.5 200 Q231.5 204 229 204.4"), Color::hex(0x3a2a24), 2);
    castShadow(cv, .6, 1, 1, .45, [&] {
      shade(cv, roundRect({223.4, 201.6, 7, 5.4}, 2), kBakelite, {.bevel = .8, .gloss = .6});
      shade(cv, ellipse(223.8, 204.3, 1.9, 2.7), lighten(kBakelite, .12), {.bevel = .5});
    });
    for (double y : {203.2, 205.4}) cv.fill(ellipse(223.7, y, .55, .5), palette::kPlum);
    cv.stroke(segment(226.6, 202.2, 226.6, 206.4), darken(kBakelite, .35), .35);
  }
  // Down on the floor before the sideboard's left end, nearer than it: a stack of service manuals with a coil of
  // flex on top.
  serviceManuals(cv, 100, 300);
}

void wall3(Canvas& cv) { tvWall(cv, Set::Dark); }

// The computer wall: the computer at the desk's left end with its card reader, the card box on the desk, an
// anglepoise lamp and a shelving unit with a radio.
void wall4(Canvas& cv) {
  shell(cv);
  rug(cv, RugPattern::Ombre, kFlat, 60, 420, .15, .7, Color::hex(0x5a7a74), Color::hex(0xc8a060), false);
  wasteBasket(cv, 268, 268);
  // The desk, its top seen from above and its apron, on splayed legs; its left end stops short of the corner, and
  // only its feet and a faint band under it touch the floor.
  contactShadow(cv, 144, 283, 100, 2.5);
  for (double x : {42.0, 246.0}) contactShadow(cv, x, 282.5, 6, 1.8);
  castShadow(cv, 5, 6, 7, .42, [&] {
    splayedLegs(cv, 40, 248, 244, 282);
    wood(cv, roundRect({40, 236, 210, 10}, 2), {40, 236, 210, 10}, kTeak, Grain::Across, 1.5);
    wood(cv, roundRect({40, 208, 210, 28}, 2), {40, 208, 210, 28}, lighten(kTeak, .16), Grain::Across, 1);
    cv.stroke(roundRect({40, 208, 210, 38}, 2), kLine, 1.2);
  });
  // A window over the desk on the night outside, its curtains drawn back.
  const Rect win{130, 78, 110, 92};
  castShadow(cv, 3, 4, 5, .4, [&] { wood(cv, roundRect(win.inset(-5), 2), win.inset(-5), kCream, Grain::Along, 1.5); });
  // The night outside: a deep sky paling to a warm haze over the town, the moon in its halo, roofs and chimneys
  // at staggered depths (the far ones paler), a few windows lit at random, and the reveal's shadow inside the frame.
  cv.clip(roundRect(win), [&] {
    cv.fill(roundRect(win), Paint::vertical(win, {{0, Color::hex(0x1e2a4a)}, {.7, Color::hex(0x3a4a70)},
                                                   {1, Color::hex(0x7a6a78)}}));
    haze(cv, ellipse(212, 100, 22), Paint(Color::hex(0xe8e0c0, .35)), 10);
    cv.fill(ellipse(212, 100, 7), Color::hex(0xf4ecd0));
    cv.fill(ellipse(214, 98, 2), Color::hex(0xd8d0b0));
    Rng sky(5);
    for (int k = 0; k < 9; ++k)
      cv.fill(ellipse(win.x + sky.uniform(4, win.w - 4), win.y + sky.uniform(4, 50), sky.uniform(.4, .8)),
              Color::hex(0xf0e8d0, sky.uniform(.4, .8)));
    cv.fill(svgPath("M130 150 L130 140 L146 132 L162 140 L170 136 L170 128 L174 128 L174 134 L190 130 L206 138 "
                    "L222 132 L240 140 L240 150 Z"),
            Color::hex(0x4a4a6a));
    cv.fill(svgPath("M130 170 L130 148 L150 148 L150 142 L156 142 L156 148 L168 150 L168 144 L190 144 L190 152 "
                    "L204 152 L204 138 L210 134 L216 138 L216 150 L240 146 L240 170 Z"),
            Color::hex(0x2e2e48));
    Rng lit(11);
    for (const Point p : {Point{140, 158}, Point{176, 156}, Point{208, 146}, Point{226, 160}})
      if (lit.uniform(0, 1) < .7) {
        cv.fill(roundRect({p.x, p.y, 3, 4}), Color::hex(0xf0c070));
        haze(cv, ellipse(p.x + 1.5, p.y + 2, 4), Paint(Color::hex(0xf0c070, .3)), 3);
      }
    shadeBelow(cv, {win.x, win.y, win.w, 6}, .45);
    cv.fill(roundRect({win.x, win.y, 4, win.h}), Color::hex(0x1a1420, .3));
    cv.fill(polygon({{win.x + 20, win.bottom()}, {win.x + 44, win.y}, {win.x + 56, win.y}, {win.x + 32, win.bottom()}}),
            Color::hex(0xffffff, .05));  // the glass's sheen
  });
  for (double y : {win.y, win.centerY() - 1}) cv.fill(roundRect({win.x, y, win.w, 3}), kCream);
  cv.fill(roundRect({win.centerX() - 1.5, win.y, 3, win.h}), kCream);
  wood(cv, roundRect({win.x - 10, win.bottom() + 4, win.w + 20, 6}, 1), {win.x - 10, win.bottom() + 4, win.w + 20, 6},
       kCream, Grain::Across, 1);
  for (int side : {0, 1}) {
    const double x = side ? win.right() - 8 : win.x - 16;
    fabric(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(win.y - 4) + " L" + std::to_string(x + 24) + " " +
                       std::to_string(win.y - 4) + " Q" + std::to_string(x + 12 + (side ? 6 : -6)) + " " +
                       std::to_string(win.centerY()) + " " + std::to_string(x + 20) + " " +
                       std::to_string(win.bottom() + 14) + " L" + std::to_string(x + 4) + " " +
                       std::to_string(win.bottom() + 14) + " Z"),
           kTweed, 2);
  }
  brass(cv, roundRect({win.x - 20, win.y - 6, win.w + 40, 3}, 1), .8);  // the rod, well below the clock
  // The computer: a cream monitor on its case, a green screen; the card reader a small box of its own at the case's
  // right, still inside the computer's spot, its slot lit across its face as the close-up shows it.
  const Rect pc = kComputerOnWall;
  const Color casing = Color::hex(0xe4d8c0), deck = Color::hex(0xd8ccb4);
  castShadow(cv, 3, 4, 5, .42, [&] {
    shade(cv, roundRect({42, pc.y, 42, 46}, 4), casing, {.bevel = 2});
    shade(cv, roundRect({40, pc.y + 46, 44, 18}, 2), deck, {.bevel = 1.5});
  });
  shade(cv, roundRect({47, pc.y + 6, 32, 32}, 4), Color::hex(0x2a4a3a), {.bevel = -1.5, .gloss = .5});
  for (double y = pc.y + 12; y < pc.y + 34; y += 5) cv.fill(roundRect({51, y, 20, 1.5}), Color::hex(0x8ae0a0));
  glow(cv, roundRect({49, pc.y + 8, 28, 28}, 4));
  shade(cv, roundRect({58, pc.y + 52, 20, 5}, 1), darken(deck, .4), {.bevel = -1});
  castShadow(cv, 2, 2, 3, .45, [&] { shade(cv, roundRect({85.5, 195, 9.5, 13}, 1.5), deck, {.bevel = 1}); });
  shade(cv, roundRect({86.5, 198.5, 7.5, 3.4}, .8), darken(deck, .2), {.bevel = -.6});
  cv.fill(roundRect({87.5, 199.4, 5.5, 1.5}), Color::hex(0x140c10));
  cv.fill(roundRect({88, 200.4, 4.5, .5}), Color::hex(0xffd890, .8));
  shade(cv, ellipse(88, 205, 1), Color::hex(0xe89a30), {.bevel = .3, .gloss = .6});
  // A few loose sheets askew with a pencil across them, and a mug of pencils on the desk.
  castShadow(cv, 1, 2, 2, .35, [&] {
    paper(cv, polygon({{158, 216}, {190, 213}, {194, 228}, {160, 231}}), Color::hex(0xe2d6bc));
    paper(cv, polygon({{164, 214}, {196, 216}, {194, 230}, {162, 228}}), Color::hex(0xeee4cc));
  });
  for (double y = 218; y < 228; y += 3) cv.stroke(segment(168, y, 188, y + .6), kStarInk.alpha(.35), .5);
  tube(cv, segment(170, 226, 194, 219), Color::hex(0xc89a40), 1.4);
  castShadow(cv, 2, 2, 2, .4, [&] {
    for (double a : {-12.0, 4.0, 16.0})
      tube(cv, segment(236, 214, 236 + 14 * std::sin(a / 57.3), 200), a < 0 ? Color::hex(0x8a4a3a) : kCream, 1.6);
    shade(cv, roundRect({230, 208, 12, 14}, 3), kCream, {.bevel = 1, .gloss = .4});
  });
  // The anglepoise lamp: the wall's light.
  contactShadow(cv, 212, 216, 14, 2);
  shade(cv, ellipse(212, 214, 10, 3), kBakelite, {.bevel = 1});
  tube(cv, svgPath("M212 212 L196 178 L214 156"), kDado, 2);
  shade(cv, polygon({{206, 150}, {222, 146}, {230, 166}, {212, 170}}), kDado, {.bevel = 1.2});
  // Its light falls in a cone onto the desk, a bright oval where it lands.
  haze(cv, polygon({{214, 170}, {228, 166}, {246, 226}, {186, 230}}), Paint(Color::hex(0xffe4a8, .34)), 7);
  lampMouth(cv, {221, 168}, 20);
  // The shelving unit: teak uprights and shelves, books in seeded runs, the radio, a jug.
  const double ux = 290, uw = 136;
  castShadow(cv, 4, 5, 6, .4, [&] {
    for (double x : {ux, ux + uw - 6}) wood(cv, roundRect({x, 84, 6, 158}, 1), {x, 84, 6, 158}, kTeak, Grain::Along, 1);
    for (double y : {130.0, 180.0, 228.0})
      wood(cv, roundRect({ux, y, uw, 6}, 1), {ux, y, uw, 6}, lighten(kTeak, .08), Grain::Across, 1);
  });
  Rng rng(73);
  for (double y : {130.0, 228.0})
    for (double x = ux + 10; x < ux + (y < 200 ? 90 : 120);) {
      const double w = rng.uniform(4, 8), h = rng.uniform(22, 34);
      shade(cv, roundRect({x, y - h, w, h}, 1),
            mix(Color::hex(0x2a5a6a), Color::hex(0xb86a3a), rng.uniform(0, 1)), {.bevel = .6});
      x += w + .8;
    }
  castShadow(cv, 2, 3, 3, .4, [&] {
    wood(cv, roundRect({ux + 18, 150, 62, 30}, 6), {ux + 18, 150, 62, 30}, darken(kTeak, .15), Grain::Across, 1.5);
    fabric(cv, roundRect({ux + 24, 156, 28, 18}, 3), Color::hex(0xd8c8a0), 1);
    shade(cv, roundRect({ux + 56, 158, 18, 6}, 1), kCream, {.bevel = -1});
    shade(cv, svgPath("M" + std::to_string(ux + 100) + " 180 L" + std::to_string(ux + 98) + " 160 Q" +
                      std::to_string(ux + 108) + " 150 " + std::to_string(ux + 118) + " 160 L" +
                      std::to_string(ux + 116) + " 180 Z"),
          kDado, {.bevel = 1.2, .gloss = .5});
  });
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kFlat.ambient);
  // Each wall is lit by its own lamp and no other light: the key light a little held back, so that the paper
  // away from the lamp keeps its ochre and the lamp's own pool reads by contrast.
  const KeyLight keys[5] = {{KeySource::Lamp, {338, 166}, .7},
                            {KeySource::Lamp, {142, 122}, .7},
                            {KeySource::Lamp, {120, 98}, .7},
                            {KeySource::Lamp, {412, 150}, .6},
                            {KeySource::Lamp, {221, 168}, .7}};
  keyLight(cv, keys[wall]);
  // Round each lamp a creamy heart on the paper, the cone it throws down the wall and its pool on the boards under it.
  struct Lamp {
    Point at;
    double k;
  };
  const std::vector<Lamp> lamps[5] = {{{{338, 166}, 1}},
                                      {{{142, 122}, 1}},
                                      {{{120, 98}, 1}},
                                      {{{412, 150}, .9}, {{136, 116}, .7}},
                                      {{{221, 168}, 1}}};
  for (const Lamp& l : lamps[wall]) {
    lightPool(cv, l.at.x, l.at.y + 6, 46, 40, palette::kCream, .5 * l.k);
    lightPool(cv, l.at.x, l.at.y + 40, 60, 70, palette::kLamplight, .4 * l.k);
    lightPool(cv, l.at.x, 256, 80, 26, palette::kLamplight, .5 * l.k);
    lightPool(cv, l.at.x, 256, 40, 12, palette::kCream, .35 * l.k);
  }
  const std::vector<LightPool> pools[5] = {
      {{338, 198, 30, 10, .3}},
      {{64, 230, 60, 50, .2}},
      {{120, 196, 40, 10, .25}},
      {{300, 222, 110, 20, .14}},
      {{214, 224, 40, 12, .6}, {136, 222, 50, 16, .2}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  // The anglepoise's shade throws its light down in a cone onto the desk.
  if (wall == 4) haze(cv, polygon({{212, 170}, {230, 165}, {250, 228}, {184, 232}}), Paint(palette::kLamplight.alpha(.4)), 8);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3, wall4};

}  // namespace

const RoomWalls kRoom{.files = kWalls, .walls = kWallPainters, .light = wallLight, .vignette = .62};

namespace {

void closeLight(Canvas& cv) {
  ambient(cv, Color::hex(0xe2d2b6));
  lightPool(cv, 230, 150, 300, 200, palette::kLamplight, .7);
}
const Finishing kClose{.light = closeLight, .develop = {.vignette = .45}};

// A teak cupboard seen from inside, from above its opened front: the underside of its top, the back panel `back`
// (its bottom is the floor's far edge), the two end panels leaning in, a plank floor whose seams converge on the back,
// reaching the front rail at `frontY`, `foot` in from the screen's sides.
void cupboardInside(Canvas& cv, Rect back, double frontY, double foot, Color floorColor) {
  cv.fill(roundRect(kScreen), darken(kTeak, .45));
  wood(cv, roundRect(back), back, darken(kTeak, .22), Grain::Across, 0);
  for (const int side : {0, 1}) {
    const double in = side ? back.right() : back.x, out = side ? 480 : 0, low = side ? 480 - foot : foot;
    wood(cv, polygon({{out, 0}, {in, back.y}, {in, back.bottom()}, {low, frontY}, {out, frontY}}),
         {std::min(in, out), 0, std::abs(in - out), frontY}, darken(kTeak, side ? .08 : .2), Grain::Along, 0);
  }
  const Shape floor = polygon({{back.x, back.bottom()}, {back.right(), back.bottom()}, {480 - foot, frontY}, {foot, frontY}});
  wood(cv, floor, {foot, back.y, 480 - 2 * foot, frontY - back.bottom()}, floorColor, Grain::Along, 0);
  for (int k = 1; k < 8; ++k) {
    const double t = k / 8.0;
    cv.stroke(segment(back.x + t * back.w, back.bottom(), foot + t * (480 - 2 * foot), frontY), darken(floorColor, .35),
              .8);
  }
  cv.clip(floor, [&] { innerShadow(cv, floor, 10, 18, .55); });
  shadeBelow(cv, {back.x, back.y, back.w, 14}, .4);
  wood(cv, roundRect({0, frontY, 480, 320 - frontY}), {0, frontY, 480, 320 - frontY}, lighten(kTeak, .1), Grain::Across,
       1.2);
}

// A close-up lit by one of the room's lamps from `lamp` (shining into an opened cupboard over its front, or across
// the desk), with a brighter pool on `subject`, what lies there to be found.
Finishing lampLit(Point lamp, Point subject) {
  return {[lamp, subject](Canvas& cv) {
            ambient(cv, Color::hex(0xd0bca0));
            lightPool(cv, lamp.x, lamp.y, 300, 190, palette::kLamplight, .6);
            lightPool(cv, subject.x, subject.y, 120, 80, palette::kHighlight, .6);
          },
          {.vignette = .45}};
}

// A record sleeve's spine, its title band and rules at a seeded height: a run of them never lines up into a count.
void sleeveSpine(Canvas& cv, Rect r, Rng& rng) {
  const Color c = mix(mix(Color::hex(0x3a5a8a), Color::hex(0xc86a3a), rng.uniform(0, 1)), kCream, rng.uniform(0, .3));
  castShadow(cv, 1, 0, 2, .35, [&] { paper(cv, roundRect(r, 1), c); });
  const double y = r.y + r.h * rng.uniform(.1, .6);
  cv.fill(roundRect({r.x + 1, y, r.w - 2, r.h * rng.uniform(.08, .2)}), mix(c, kCream, .6));
  if (rng.uniform(0, 1) < .5) cv.fill(roundRect({r.x + 1, r.bottom() - 14, r.w - 2, 2}), darken(c, .3));
}

// The television wall seen so that `onWall` fills the screen, the set dark or on, with what the state adds painted
// over it in wall units.
void tvNear(Canvas& cv, Set set, room::Rect onWall, const Fn& extra = {}) {
  const double k = kScreen.w / (onWall.x2 - onWall.x1);
  cv.place(-onWall.x1 * k, -onWall.y1 * k, k, k, [&] {
    tvWall(cv, set, true);
    if (extra) extra();
  });
}

// A carton's printed label: each maker's own, so that the row of boxes never reads as a set of signs to match.
void valveCartonLabel(Canvas& cv, Rect label, Color box, int maker) {
  const Color ink = darken(box, .45);
  paper(cv, roundRect(label, 1), mix(box, kCream, .7));
  const double cy = label.centerY();
  switch (maker) {
    case 0:  // a red band across the top and a lightning flash
      cv.fill(roundRect({label.x, label.y, label.w, label.h * .28}, 1), Color::hex(0xb8483a, .85));
      cv.fill(polygon({{label.x + label.w * .5, cy - 3}, {label.x + label.w * .38, cy + 4}, {label.x + label.w * .5, cy + 3},
                       {label.x + label.w * .42, cy + 9}, {label.x + label.w * .62, cy + 1}, {label.x + label.w * .5, cy + 2}}),
              ink);
      break;
    case 1:  // a roundel and two lines of small print
      cv.fill(ellipse(label.x + 8, cy, 5), Color::hex(0x2f5a66, .8));
      cv.fill(ellipse(label.x + 8, cy, 2.2), mix(box, kCream, .7));
      for (const double dy : {-3.0, 3.0}) cv.stroke(segment(label.x + 17, cy + dy, label.right() - 4 - dy, cy + dy), ink, 1);
      break;
    case 2:  // a diagonal stripe corner to corner
      cv.clip(roundRect(label, 1), [&] {
        cv.fill(polygon({{label.x, label.bottom()}, {label.x + 8, label.bottom()}, {label.right(), label.y + 2},
                         {label.right() - 8, label.y}}),
                Color::hex(0xd88a48, .8));
      });
      break;
    default: {  // a drawn valve and a rule under it
      const double vx = label.centerX();
      cv.stroke(svgPath("M" + std::to_string(vx - 3) + " " + std::to_string(cy + 6) + " L" + std::to_string(vx - 3) + " " +
                        std::to_string(cy - 3) + " Q" + std::to_string(vx) + " " + std::to_string(cy - 8) + " " +
                        std::to_string(vx + 3) + " " + std::to_string(cy - 3) + " L" + std::to_string(vx + 3) + " " +
                        std::to_string(cy + 6)),
                ink, .8);
      cv.stroke(segment(label.x + 3, cy + 8, label.right() - 3, cy + 8), ink, .8);
    }
  }
}

// A reel of solder standing on its rim, its wire trailing.
void solderReel(Canvas& cv) {
  castShadow(cv, 3, 4, 5, .4, [&] {
    metal(cv, ellipse(110, 170, 26), Color::hex(0xb8bcc0), 2);
    for (int k = 0; k < 5; ++k) cv.stroke(ellipse(110, 170, 20 - k * 2.2), Color::hex(0x8a8e94, .6), .7);
    shade(cv, ellipse(110, 170, 9), darken(kTeak, .4), {.bevel = -1});
    tube(cv, svgPath("M128 188 Q140 200 150 196"), Color::hex(0xc8ccd0), 1.2);
  });
}

// A coil of brown flex lying on a cupboard's floor, centred on (x, y), its end trailing off to the right.
void flexCoil(Canvas& cv, double x, double y) {
  contactShadow(cv, x + 2, y + 6, 42, 9);
  for (int k = 0; k < 3; ++k) cv.stroke(ellipse(x, y + k * 2.5, 40 - k * 4.0, 10), Color::hex(0x3a2a24), 2.2);
  tube(cv, svgPath("M" + std::to_string(x + 40) + " " + std::to_string(y + 4) + " Q" + std::to_string(x + 60) + " " +
                   std::to_string(y + 22) + " " + std::to_string(x + 48) + " " + std::to_string(y + 40)),
       Color::hex(0x3a2a24), 2.2);
}

// Spare valves in their printed cartons on a cupboard's floor, seen a little from above, and one standing out of its
// box in its glass.
void valveCartons(Canvas& cv) {
  const Color boxes[] = {Color::hex(0xb8704c), Color::hex(0xd8c8a0), kDado, Color::hex(0x8a6a4a)};
  const Rect boxAt[] = {{262, 118, 40, 84}, {310, 160, 64, 42}, {318, 132, 44, 28}, {384, 140, 26, 62}};
  for (const Rect& b : boxAt)
    if (b.bottom() > 190) contactShadow(cv, b.centerX() + 3, b.bottom(), b.w * .62, 5);
  castShadow(cv, 3, 4, 5, .4, [&] {
    for (int k = 0; k < 4; ++k) {
      const Rect& b = boxAt[k];
      // A printed carton seen a little from above: its top face, a tuck flap, its front with its maker's label.
      paper(cv, roundRect(b, 2), boxes[k]);
      shade(cv, polygon({{b.x, b.y}, {b.right(), b.y}, {b.right() - 4, b.y - 7}, {b.x + 4, b.y - 7}}),
            lighten(boxes[k], .18), {.bevel = .6});
      cv.fill(polygon({{b.x + 4, b.y - 7}, {b.right() - 4, b.y - 7}, {b.right() - 8, b.y - 12}, {b.x + 10, b.y - 12}}),
              darken(boxes[k], .12));
      shade(cv, roundRect({b.right() - 3, b.y, 3, b.h}), darken(boxes[k], .2), {.bevel = .4});
      valveCartonLabel(cv, {b.x + 4, b.y + b.h * .3, b.w - 10, std::min(b.h * .4, 24.0)}, boxes[k], k);
    }
  });
}

// The inside of the opened sideboard seen from above its slid-back doors, kept like its end cupboard (the same
// teak box, the same cartons, reel and flex): the underside of its top, the back panel, the two end panels leaning
// in, its plank floor and the front rail with the doors' tracks. In the floor a trap door cut through the planks,
// its ring pull where the falling board starts; opened, its lid has dropped and the view goes down the shaft, past
// the ladder, to the lit floor below, where the lid lands.
void shaft(Canvas& cv, Rect hole);
void sideboardFloor(Canvas& cv, bool open) {
  constexpr double frontY = 302;
  const Color floorColor = darken(kTeak, .12);
  cupboardInside(cv, {84, 40, 312, 36}, frontY, 18, floorColor);
  // The front rail, its two door tracks, and the doors slid back to the right.
  for (const double y : {frontY + 6, frontY + 11}) cv.fill(roundRect({0, y, 480, 2}), darken(kTeak, .45));
  castShadow(cv, -5, 0, 6, .5, [&] {
    wood(cv, polygon({{452, 90}, {480, 70}, {480, 320}, {448, 320}}), {448, 70, 32, 250}, lighten(kTeak, .05),
         Grain::Along, 1.5);
  });
  // The repairman's spares, the end cupboard's own kind, nearer the back and smaller: cartons right of the trap,
  // the reel of solder left of it, a coil of flex beside the cartons.
  cv.place(150, 22, .62, .62, [&] { valveCartons(cv); });
  cv.place(20, 38, .82, .82, [&] { solderReel(cv); });  // clear of the words' band along the view's foot
  flexCoil(cv, 378, 178);
  const Rect board{kFloorPartX, static_cast<double>(kFloorDropStart), kFloorPartSize.x, kFloorPartSize.y};
  const Rect hole{kFloorHole.x1, kFloorHole.y1, kFloorHole.x2 - kFloorHole.x1, frontY - 6 - kFloorHole.y1};
  // The cut through the floor, narrowing to the far edge as the floor's seams do: a fine groove round the trap.
  constexpr double narrow = 12;
  const Shape cut = polygon({{hole.x + narrow, hole.y}, {hole.right() - narrow, hole.y}, {hole.right(), hole.bottom()},
                             {hole.x, hole.bottom()}});
  cv.stroke(cut, Color::hex(0x2a1c22), 2.2);
  if (!open) {
    // The lid: the floor's own planks running on through it, a shade lighter where feet never wore them.
    const Shape& lid = cut;
    wood(cv, lid, hole, lighten(floorColor, .04), Grain::Along, 1.2);
    cv.clip(lid, [&] {
      for (int k = 1; k < 8; ++k) {
        const double t = k / 8.0;
        cv.stroke(segment(84 + t * 312, 76, 18 + t * 444, frontY), darken(floorColor, .35), .8);
      }
    });
    shade(cv, roundRect({hole.x + narrow + 2, hole.y + 1, hole.w - 2 * narrow - 4, 2}, 1), lighten(floorColor, .25),
          {.bevel = .4});
    for (const double x : {hole.x + 22, hole.right() - 32})
      shade(cv, roundRect({x, hole.y - 3, 10, 7}, 1), palette::kBrass, {.bevel = .8});
    // The ring pull, sunk flush in its brass cup, catching the lamp.
    brass(cv, ellipse(board.centerX(), board.centerY(), 9, 6), 1);
    shade(cv, ellipse(board.centerX(), board.centerY(), 6, 3.6), darken(kTeak, .5), {.bevel = -1});
    tube(cv, svgPath("M" + std::to_string(board.centerX() - 5) + " " + std::to_string(board.centerY()) + " Q" +
                     std::to_string(board.centerX()) + " " + std::to_string(board.centerY() + 9) + " " +
                     std::to_string(board.centerX() + 5) + " " + std::to_string(board.centerY())),
         palette::kBrass, 1.6);
    return;
  }
  // Opened: the hinges bare at the far edge, and the shaft.
  for (const double x : {hole.x + 22, hole.right() - 32})
    shade(cv, roundRect({x, hole.y - 3, 10, 5}, 1), darken(palette::kBrass, .2), {.bevel = .8});
  cv.clip(cut, [&] { shaft(cv, hole); });
}

// Down an opened trap, seen from above: the shaft's four walls running down from the cut and darkening as they go,
// to a small, dim square of the floor far below where the dropped lid lands; the ladder hooked over the far lip,
// its rails descending along the left wall into the dark.
void shaft(Canvas& cv, Rect hole) {
  const Rect low{hole.x + 16, hole.y + hole.h * .58, hole.w - 32, hole.h * .4};  // the floor below, far down
  const Color lip = Color::hex(0x6a4634), deep = Color::hex(0x24161c);
  const Paint down = Paint::vertical({0, hole.y, 8, low.y - hole.y}, {{0, lip}, {.5, darken(lip, .45)}, {1, deep}});
  cv.fill(roundRect(hole), deep);
  // The far wall and the two side walls, each with its own boards, darkening downwards.
  cv.fill(polygon({{hole.x, hole.y}, {hole.right(), hole.y}, {low.right(), low.y}, {low.x, low.y}}), down);
  for (const int side : {0, 1}) {
    const double o = side ? hole.right() : hole.x, i = side ? low.right() : low.x;
    cv.fill(polygon({{o, hole.y}, {i, low.y}, {i, low.bottom()}, {o, hole.bottom()}}),
            Paint::linear({o, hole.y}, {i, low.y}, {{0, darken(lip, side ? .1 : .3)}, {1, deep}}));
  }
  for (double k = 1; k < 6; ++k) {  // board seams on the far wall, closing in with depth
    const double t = k / 6;
    cv.stroke(segment(hole.x + t * hole.w, hole.y, low.x + t * low.w, low.y), deep.alpha(.5), .7);
  }
  // The floor below: a faint warm square, a few boards, and light from a room that is not this one.
  cv.fill(roundRect(low), Color::hex(0x4a3028));
  for (double k = 1; k < 4; ++k) cv.stroke(segment(low.x + k * low.w / 4, low.y, low.x + k * low.w / 4, low.bottom()),
                                           Color::hex(0x2a1a1e), .7);
  haze(cv, ellipse(low.centerX(), low.centerY() + 10, low.w * .5, low.h * .4), Paint(Color::hex(0xd8a060, .28)), 12);
  innerShadow(cv, roundRect(low), 6, 10, .6);
  innerShadow(cv, roundRect(hole), 8, 14, .7);
  shade(cv, roundRect({hole.x, hole.y, hole.w, 6}), darken(kTeak, .15), {.bevel = .8});  // the far lip's cut edge
  // The ladder: hooks over the far lip, rails running down and in along the left wall to the floor below, the
  // rungs closing up and dimming as they go down.
  const double top = hole.y + 4, foot = low.y + 8;
  const double l0 = hole.x + 6, r0 = hole.x + 20, l1 = low.x + 2, r1 = low.x + 10;
  for (const auto& [x0, x1] : {std::pair{l0, l1}, std::pair{r0, r1}}) {
    tube(cv, svgPath("M" + std::to_string(x0) + " " + std::to_string(top) + " Q" + std::to_string(x0) + " " +
                     std::to_string(hole.y - 6) + " " + std::to_string(x0 + 5) + " " + std::to_string(hole.y - 5)),
         palette::kSteel, 2);
    cv.stroke(segment(x0, top, x1, foot), Paint::vertical({0, top, 8, foot - top}, {{0, Color::hex(0xb08450)},
                                                                                    {1, Color::hex(0x3a2624)}}),
              3);
  }
  for (double t = .06, gap = .16; t < .98; t += gap, gap *= .84) {
    const double y = top + t * (foot - top);
    tube(cv, segment(l0 + t * (l1 - l0), y, r0 + t * (r1 - r0), y), mix(Color::hex(0xc89a60), Color::hex(0x3a2624), t),
         2.4 - t);
  }
}

std::vector<Picture> closeUps() {
  std::vector<Picture> v;
  v.push_back(closeUp(
      kPictures, kCabinet,
      [](Canvas& cv) {
        cupboardInside(cv, {60, 40, 360, 172}, 302, 14, lighten(kTeak, .08));
        // Records standing in their sleeves at the left against a partition, two sleeves leaning face out at the
        // back, a stack of singles in paper at the right.
        contactShadow(cv, 182, 214, 10, 3);
        wood(cv, roundRect({176, 40, 9, 174}, 1), {176, 40, 9, 174}, lighten(kTeak, .02), Grain::Along, 1);
        shade(cv, roundRect({176, 40, 2, 174}), lighten(kTeak, .2), {.bevel = .4});  // its lit edge
        Rng rng(7);
        contactShadow(cv, 116, 215, 58, 5);
        for (double x = 66; x < 166;) {
          const double w = rng.uniform(6, 11);
          const double h = 132 + rng.uniform(0, 12);
          sleeveSpine(cv, {x, 214 - h, w, h}, rng);
          x += w + .8;
        }
        castShadow(cv, 4, 5, 6, .4, [&] {
          cv.at(222, 212, -4, 1, [&] {
            paper(cv, roundRect({0, -104, 104, 104}, 2), Color::hex(0x2f5a66));
            cv.fill(polygon({{0, -30}, {104, -84}, {104, -60}, {0, -6}}), Color::hex(0xd88a48));
            cv.fill(roundRect({10, -96, 40, 6}), kCream);
          });
          cv.at(282, 214, 5, 1, [&] {
            paper(cv, roundRect({0, -96, 96, 96}, 2), Color::hex(0xe6d8b8));
            cv.stroke(svgPath("M8 -48 Q18 -80 28 -48 Q38 -16 48 -48 Q58 -80 68 -48 Q78 -16 88 -48"), kStarInk,
                      2.5);  // a sound wave
          });
        });
        contactShadow(cv, 388, 232, 52, 6);
        for (int k = 0; k < 6; ++k) {
          const Rect r{340 + rng.uniform(-4, 4), 224 - k * 9.0, 94, 8};
          const Color c = mix(Color::hex(0xe0d4b8), Color::hex(0xb8a888), rng.uniform(0, 1));
          paper(cv, roundRect(r, 2), c);
          shade(cv, roundRect({r.x + 2, r.y, r.w - 4, 2.5}, 1), lighten(c, .15), {.bevel = .4});  // the sleeve's top edge
          if (k % 2) cv.fill(roundRect({r.x + r.w * rng.uniform(.1, .6), r.y + 3, 14, 3}, 1), Color::hex(0x2a2224, .7));
        }
        // The top single lying out of its sleeve: black vinyl, its grooves' sheen, a cream label.
        shade(cv, ellipse(390, 172, 40, 10), Color::hex(0x2a2224), {.bevel = 1, .gloss = .6});
        for (double k = 0; k < 3; ++k) cv.stroke(ellipse(390, 172, 34 - k * 7, 8.5 - k * 1.8), Color::hex(0x5a5058, .6), .5);
        shade(cv, ellipse(390, 172, 10, 2.6), Color::hex(0xd88a48), {.bevel = .6});
        cv.fill(ellipse(390, 172, 1.5, .6), palette::kPlum);
      },
      lampLit({150, 250}, {231, 262}), {{"blue card", kBlueCardSpot}}));
  v.push_back(closeUp(
      kPictures, kTvCabinet,
      [](Canvas& cv) {
        cupboardInside(cv, {70, 40, 340, 160}, 302, 14, lighten(kTeak, .08));
        // Spare valves in their printed boxes, one standing out in its glass; a reel of solder, a coil of flex;
        // the plug on the bare floor in a lit patch (no glint of its own: it would stay once the plug is taken).
        valveCartons(cv);
        castShadow(cv, 3, 4, 4, .4, [&] {
          shade(cv, roundRect({226, 186, 22, 14}, 2), kBakelite, {.bevel = 1});
          for (double x : {231.0, 237.0, 243.0}) tube(cv, segment(x, 200, x, 204), palette::kSteel, .8);
          glass(cv, svgPath("M228 186 L228 146 Q228 132 237 132 Q246 132 246 146 L246 186 Z"), Color::hex(0xd8e0e0),
                [&] {
                  metal(cv, roundRect({232, 150, 10, 26}, 1), Color::hex(0x9a9ca0), .6);
                  cv.fill(roundRect({230, 138, 14, 4}, 2), Color::hex(0x6a6c70, .6));
                });
        });
        solderReel(cv);
        flexCoil(cv, 370, 240);
        // A screwdriver left lying near the front, its amber handle catching the lamp.
        contactShadow(cv, 150, 276, 44, 4);
        tube(cv, segment(112, 270, 160, 276), palette::kSteel, 2);
        shade(cv, svgPath("M158 270 L192 274 Q198 278 192 282 L158 281 Z"), Color::hex(0xc88a30),
              {.bevel = 1.2, .gloss = .6});
      },
      lampLit({150, 250}, {208, 236}), {{"plug", kSocketSpot}}));
  v.push_back(closeUp(
      kPictures, kComputer,
      [](Canvas& cv) {
        // The starred paper behind, the desk's teak top running to its lit front edge.
        cv.fill(roundRect({0, 0, 480, 150}), kMustard);
        for (double y = 30; y < 150; y += 56)
          for (double x = (static_cast<int>(y / 56) % 2 ? 28 : 0); x < 480; x += 56) {
            cv.fill(star(x, y, 8.4, 2.2, 8), kStarInk.alpha(.22));
            cv.fill(ellipse(x + 28, y + 28, 2), kStarInk.alpha(.16));
          }
        wood(cv, roundRect({0, 150, 480, 170}), {0, 150, 480, 170}, lighten(kTeak, .1), Grain::Across, 0);
        shadeBelow(cv, {0, 150, 480, 16}, .35);
        wood(cv, roundRect({0, 306, 480, 14}), {0, 306, 480, 14}, lighten(kTeak, .22), Grain::Across, 1);
        // The monitor, its green screen with lines of text, its case and the card reader at the right.
        const Color casing = Color::hex(0xe4d8c0), deck = Color::hex(0xd8ccb4);
        contactShadow(cv, 200, 300, 170, 8);
        castShadow(cv, 5, 6, 8, .45, [&] {
          shade(cv, roundRect({60, 60, 270, 190}, 14), casing, {.bevel = 4});
          shade(cv, roundRect({40, 250, 310, 50}, 4), deck, {.bevel = 2});
          shade(cv, roundRect({360, 236, 124, 34}, 4), deck, {.bevel = 2});
        });
        for (double x = 250; x < 318; x += 7) shade(cv, roundRect({x, 66, 3, 10}, 1.5), darken(casing, .25), {.bevel = -.6});
        shade(cv, roundRect({84, 80, 222, 146}, 12), Color::hex(0x1e3a2e), {.bevel = -3, .gloss = .5});
        Rng rng(55);
        for (double y = 98; y < 200; y += 13) {
          for (double x = 100; x < 100 + rng.uniform(90, 180);) {
            const double w = rng.uniform(8, 26);
            cv.fill(roundRect({x, y, w, 4}, 1), Color::hex(0x8ae0a0, .85));
            x += w + 5;
          }
        }
        cv.fill(roundRect({100, 202, 9, 7}), Color::hex(0xb8f0c0));  // the cursor
        for (double y = 84; y < 224; y += 3) cv.stroke(segment(88, y, 302, y), Color::hex(0x0a1a14, .25), .6);
        glow(cv, roundRect({90, 86, 210, 134}, 10));
        haze(cv, roundRect({70, 70, 250, 170}, 14), Paint(Color::hex(0x8ae0a0, .12)), 14);
        cv.fill(svgPath("M96 92 Q150 84 210 86 L200 96 Q148 96 100 104 Z"), palette::kHighlight.alpha(.18));
        // Under the screen: a brass badge, the brightness knob and the power lamp.
        brass(cv, roundRect({100, 232, 28, 8}, 2), .8);
        for (const double x : {268.0, 292.0}) shade(cv, ellipse(x, 237, 6), darken(casing, .3), {.bevel = 1, .gloss = .4});
        // The case: a disc drive with its latch, a grille, the switch.
        shade(cv, roundRect({70, 264, 120, 22}, 2), darken(deck, .12), {.bevel = -1});
        shade(cv, roundRect({80, 273, 100, 4}, 1), palette::kPlum, {.bevel = -.6});
        shade(cv, roundRect({164, 268, 18, 8}, 2), darken(deck, .25), {.bevel = .8});
        for (double x = 220; x < 300; x += 6) cv.stroke(segment(x, 264, x, 288), darken(deck, .2), 1.2);
        shade(cv, roundRect({314, 266, 20, 16}, 2), Color::hex(0xb8483a), {.bevel = 1, .gloss = .4});
        // A mug of cold tea on the desk behind the reader, its handle to the lamp.
        contactShadow(cv, 402, 228, 20, 4);
        castShadow(cv, 3, 4, 5, .4, [&] {
          shade(cv, roundRect({388, 184, 28, 42}, 5), kDado, {.bevel = 1.5, .gloss = .5});
          tube(cv, svgPath("M416 194 Q428 196 428 206 Q428 216 416 216"), kDado, 3);
        });
        shade(cv, ellipse(402, 186, 13, 3.5), Color::hex(0x6a4a30), {.bevel = -.8});
        // The reader: ribs along its top, a card printed beside its slot.
        for (double x = 372; x < 428; x += 8) cv.stroke(segment(x, 240, x, 250), darken(deck, .15), 1);
        cv.stroke(roundRect({408, 252, 16, 10}, 1.5), darken(deck, .5), 1);
        cv.fill(roundRect({408, 254.5, 16, 1.6}), darken(deck, .5));
        cv.fill(polygon({{426.5, 255}, {430.5, 257}, {426.5, 259}}), darken(deck, .5));
        // Its slot, lit warm from inside and bevelled into the face: the card stands out of the dark mouth.
        lightPatch(cv, ellipse(451, 258, 26, 13), Color::hex(0xffd890), .6, 6);
        shade(cv, roundRect({436, 252.5, 30, 11}, 2), Color::hex(0x4a3a34), {.bevel = -1.2});
        shade(cv, roundRect({439.5, 255.5, 23, 5.5}, 1), Color::hex(0x140c10), {.bevel = -1});
        cv.fill(roundRect({441, 259, 20, 1.2}), Color::hex(0xffd890, .85));
        glow(cv, roundRect({441, 258.5, 20, 2}));
        // The reader's power lamp, amber, clear of the slot.
        haze(cv, ellipse(384, 258, 7), Paint(Color::hex(0xf0a040, .3)), 3);
        shade(cv, ellipse(384, 258, 3.2), Color::hex(0xe89a30), {.bevel = .8, .gloss = .8});
        glow(cv, ellipse(384, 258, 3.2));
      },
      lampLit({420, 120}, {452, 250}), {{"green card", kGreenCardSpot}}));
  v.push_back(closeUp(
      kPictures, kTvOff, [](Canvas& cv) { tvNear(cv, Set::Dark, kTvNear); }, kClose, {{"television", room::kPlayArea}}));
  v.push_back(closeUp(
      kPictures, kTvOn, [](Canvas& cv) { tvNear(cv, Set::On, kTvNear); }, kClose, {{"television", room::kPlayArea}}));
  // The sideboard opened: its inside seen from above, the trap door in its floor; then the trap open on the shaft
  // and its ladder, the board falling in.
  v.push_back(closeUp(kPictures, kTvCabinetOpen, [](Canvas& cv) { sideboardFloor(cv, false); },
                      lampLit({150, 250}, {240, 110})));
  v.push_back(closeUp(kPictures, kFloorOpen, [](Canvas& cv) { sideboardFloor(cv, true); }, lampLit({150, 250}, {240, 110})));
  return v;
}

}  // namespace

std::vector<Picture> wallPictures() {
  constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, "cabinet",  "end cupboard", "computer", "television"};
  constexpr const char* kItemNames[kItemEnd - 1] = {
      nullptr,  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr,  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr,  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr,  nullptr, nullptr, nullptr, nullptr, nullptr, "wallet", "paper clip", "card box", "purple key",
      "blue card", "yellow card", "red card", "green card", "plug"};
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

std::vector<Picture> viewPictures() { return closeUps(); }

}  // namespace room05
}  // namespace art
