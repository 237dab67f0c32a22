// Room 0's four prints and the lamp rings of the notebook's page. Every tile of a print holds something that only
// stands one way up (a balloon over its basket, a roof over its walls, a head over its body, a tree on its trunk),
// and the sky lies light over the darker ground, so a turned tile reads as turned.
#include <algorithm>
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "rooms/room00/room00.h"

namespace art::room00 {

using namespace level00;

namespace {

void balloon(Canvas& cv, double x, double y, double r, Color a, Color b) {
  // The envelope over its ropes and basket.
  for (double dx : {-.5, .5}) cv.stroke(segment(x + dx * r, y + r * .6, x + dx * r * .35, y + r * 1.55), kInk, 1);
  shade(cv, roundRect({x - r * .28, y + r * 1.5, r * .56, r * .4}, 1), kOak, {.bevel = .6});
  shade(cv,
        svgPath("M" + std::to_string(x) + " " + std::to_string(y + r * 1.2) + " C" + std::to_string(x - r * 1.3) + " " +
                std::to_string(y + r * .2) + " " + std::to_string(x - r * 1.1) + " " + std::to_string(y - r) + " " +
                std::to_string(x) + " " + std::to_string(y - r) + " C" + std::to_string(x + r * 1.1) + " " +
                std::to_string(y - r) + " " + std::to_string(x + r * 1.3) + " " + std::to_string(y + r * .2) + " " +
                std::to_string(x) + " " + std::to_string(y + r * 1.2) + " Z"),
        a, {.bevel = 1.2, .gloss = .3});
  cv.fill(polygon({{x - r * .25, y - r}, {x + r * .25, y - r}, {x + r * .15, y + r * 1.1}, {x - r * .15, y + r * 1.1}}),
          b.alpha(.85));
}

void bird(Canvas& cv, double x, double y, double s) {
  cv.stroke(svgPath("M" + std::to_string(x - s) + " " + std::to_string(y - s * .3) + " Q" + std::to_string(x - s * .4) +
                    " " + std::to_string(y - s * .7) + " " + std::to_string(x) + " " + std::to_string(y) + " Q" +
                    std::to_string(x + s * .4) + " " + std::to_string(y - s * .7) + " " + std::to_string(x + s) + " " +
                    std::to_string(y - s * .3)),
            kInk, 1.6);
}

void house(Canvas& cv, double x, double base, double w, double h, Color walls, Color roof) {
  shade(cv, roundRect({x, base - h, w, h}), walls, {.bevel = .8});
  shade(cv, polygon({{x - 5, base - h}, {x + w / 2, base - h - w * .6}, {x + w + 5, base - h}}), roof, {.bevel = .8});
  shade(cv, roundRect({x + w * .7, base - h - w * .55, w * .14, w * .3}), darken(walls, .2), {.bevel = .5});
  shade(cv, roundRect({x + w * .38, base - h * .5, w * .24, h * .5}, 1), kWalnut, {.bevel = .5});
  for (double wx : {x + w * .12, x + w * .68})
    shade(cv, roundRect({wx, base - h * .82, w * .2, h * .22}), Color::hex(0xf4d890), {.bevel = -.5});
}

void tree(Canvas& cv, double x, double base, double h, Color crown) {
  shade(cv, roundRect({x - h * .06, base - h * .45, h * .12, h * .45}), kWalnut, {.bevel = .5});
  shade(cv, ellipse(x, base - h * .68, h * .3, h * .34), crown, {.bevel = 1});
  cv.fill(ellipse(x - h * .08, base - h * .78, h * .12, h * .1), lighten(crown, .25).alpha(.6));
}

void pine(Canvas& cv, double x, double base, double h, Color c) {
  shade(cv, roundRect({x - h * .05, base - h * .2, h * .1, h * .2}), kWalnut, {.bevel = .4});
  for (int k = 0; k < 3; ++k) {
    const double top = base - h + k * h * .22, bot = base - h * .18 - (2 - k) * h * .12;
    shade(cv, polygon({{x, top}, {x + h * (.22 + k * .08), bot}, {x - h * (.22 + k * .08), bot}}), c, {.bevel = .6});
  }
}

// A figure standing on `base`: legs and shoes under a coat, arms at its sides, a face with eyes and cheeks, hair.
void person(Canvas& cv, double x, double base, double h, Color coat) {
  for (double dx : {-.07, .07}) {
    cv.fill(roundRect({x + dx * h - h * .03, base - h * .16, h * .06, h * .14}), Color::hex(0x4a3a3a));
    shade(cv, ellipse(x + dx * h * 1.3, base - h * .02, h * .06, h * .03), Color::hex(0x2e2628), {.bevel = .4});
  }
  for (double side : {-1.0, 1.0})
    tube(cv, segment(x + side * h * .12, base - h * .58, x + side * h * .2, base - h * .3), darken(coat, .15),
         h * .06);
  shade(cv,
        polygon({{x - h * .2, base - h * .14}, {x + h * .2, base - h * .14}, {x + h * .12, base - h * .62},
                 {x - h * .12, base - h * .62}}),
        coat, {.bevel = .6});
  cv.stroke(segment(x, base - h * .6, x, base - h * .16), darken(coat, .25).alpha(.6), .6);
  shade(cv, ellipse(x, base - h * .78, h * .15), Color::hex(0xe8b890), {.bevel = .5});
  for (double dx : {-.05, .05}) cv.fill(ellipse(x + dx * h, base - h * .78, h * .018), kInk);
  for (double dx : {-.08, .08}) cv.fill(ellipse(x + dx * h, base - h * .73, h * .03, h * .018), Color::hex(0xe87a6a).alpha(.5));
  shade(cv,
        svgPath("M" + std::to_string(x - h * .17) + " " + std::to_string(base - h * .82) + " Q" + std::to_string(x) +
                " " + std::to_string(base - h * 1.05) + " " + std::to_string(x + h * .17) + " " +
                std::to_string(base - h * .82) + " Z"),
        kWalnut, {.bevel = .4});
}

void boat(Canvas& cv, double x, double water, double s, Color sail) {
  shade(cv, polygon({{x - s, water - s * .3}, {x + s, water - s * .3}, {x + s * .7, water}, {x - s * .7, water}}),
        kRust, {.bevel = .6});
  cv.stroke(segment(x, water - s * .3, x, water - s * 1.9), kWalnut, 1.4);
  shade(cv, polygon({{x + 2, water - s * 1.85}, {x + 2, water - s * .45}, {x + s * .9, water - s * .45}}), sail,
        {.bevel = .6});
  shade(cv, polygon({{x - 2, water - s * 1.5}, {x - 2, water - s * .45}, {x - s * .6, water - s * .45}}),
        lighten(sail, .2), {.bevel = .5});
}

// A flower on a firm stem, a leaf each side rising from it, so that it stands one way up even seen small.
void flower(Canvas& cv, double x, double base, double h, Color head) {
  cv.stroke(segment(x, base, x, base - h), Color::hex(0x2e5a26), std::max(1.8, h * .08));
  for (const auto& [at, turn] : {std::pair{.3, 45.0}, {.5, -45.0}})
    cv.at(x, base - h * at, turn, 1, [&] { shade(cv, leaf(h * .4, h * .15), Color::hex(0x4a8a36), {.bevel = .4}); });
  for (int k = 0; k < 5; ++k) {
    const double a = k * 1.2566;
    cv.fill(ellipse(x + std::cos(a) * h * .16, base - h + std::sin(a) * h * .16, h * .12), head);
  }
  cv.fill(ellipse(x, base - h, h * .09), Color::hex(0xf0c040));
}

void cat(Canvas& cv, double x, double base, double s) {
  const Color fur = Color::hex(0x6a5a54);
  shade(cv, ellipse(x, base - s * .45, s * .55, s * .45), fur, {.bevel = .6});
  shade(cv, ellipse(x + s * .45, base - s * 1.0, s * .32), fur, {.bevel = .6});
  for (double dx : {.28, .62})
    cv.fill(polygon({{x + s * dx - .12 * s, base - s * 1.22},
                     {x + s * dx, base - s * 1.5},
                     {x + s * dx + .12 * s, base - s * 1.22}}),
            fur);
  tube(cv,
       svgPath("M" + std::to_string(x - s * .5) + " " + std::to_string(base - s * .3) + " Q" +
               std::to_string(x - s * 1.1) + " " + std::to_string(base - s * .5) + " " + std::to_string(x - s * .9) +
               " " + std::to_string(base - s * 1.2)),
       fur, s * .14);
}

// A sky in soft brushed bands, with a cloud or two in each top tile.
void sky(Canvas& cv, Color high, Color low, double horizon) {
  cv.fill(roundRect({0, 0, 242, horizon}), Paint::vertical({0, 0, 242, horizon}, {{0, high}, {1, low}}));
  Rng& rng = cv.rng();
  for (int k = 0; k < 18; ++k)
    softShape(cv, ellipse(rng.uniform(0, 242), rng.uniform(0, horizon), rng.uniform(14, 30), rng.uniform(3, 6)),
              (k % 2 ? lighten(high, .25) : lighten(low, .15)).alpha(.25), 5);
  for (int c = 0; c < 3; ++c) {
    const double x = c * kTilePitch + rng.uniform(16, 50), y = rng.uniform(16, 26);
    for (int k = 0; k < 3; ++k)
      softShape(cv, ellipse(x + k * 7 - 7, y - (k == 1 ? 3 : 0), 8 + (k == 1 ? 3 : 0), 4 + (k == 1 ? 2 : 0)),
                Color::hex(0xfff8ec).alpha(.55), 2.5);
  }
}

// Ground in soft strokes, lighter far off, with tufts of grass or ripples of sand brushed over it.
void ground(Canvas& cv, double horizon, Color near, Color far) {
  cv.fill(roundRect({0, horizon, 242, 242 - horizon}),
          Paint::vertical({0, horizon, 242, 242 - horizon}, {{0, far}, {1, near}}));
  Rng& rng = cv.rng();
  for (int k = 0; k < 90; ++k) {
    const double x = rng.uniform(0, 242), y = rng.uniform(horizon + 4, 242);
    const double h = 1.5 + (y - horizon) / 40;
    cv.stroke(segment(x, y, x + rng.uniform(-1, 1), y - h), (k % 3 ? darken(near, .2) : lighten(far, .2)).alpha(.5),
              .7);
  }
}

// The painted finish over a whole print: a warm light from the upper left, a brushed texture, and each tile's own
// edge darkened a little, so that the nine read as cards of one painting.
void finish(Canvas& cv) {
  cv.fill(roundRect({0, 0, 242, 242}), Paint::radial({30, 20}, 300,
                                                     {{0, Color::hex(0xfff0c8).alpha(.22)},
                                                      {.6, Color::hex(0xfff0c8).alpha(0)},
                                                      {1, palette::kPlum.alpha(.12)}}));
  Rng& rng = cv.rng();
  for (int k = 0; k < 260; ++k) {
    const double x = rng.uniform(0, 242), y = rng.uniform(0, 242), a = rng.uniform(-.4, .4);
    cv.stroke(segment(x, y, x + 6 * std::cos(a), y + 6 * std::sin(a)),
              (k % 2 ? palette::kHighlight : palette::kPlum).alpha(.06), 1.2);
  }
  for (int t = 0; t < kTilesPerPrint; ++t) {
    const Rect r{kTilePitch * (t % 3), kTilePitch * (t / 3), kTileSide, kTileSide};
    innerShadow(cv, roundRect(r), 0, 6, .22);
    cv.stroke(segment(r.x + .5, r.y + .5, r.right() - .5, r.y + .5), palette::kHighlight.alpha(.25), .8);
  }
}

// A village under balloons: a kite between them, the church in the middle, a house each side, people and a cat in
// the lane below.
void print0(Canvas& cv) {
  sky(cv, Color::hex(0x5a8ac8), Color::hex(0xd8e8f0), 150);
  // The top row stands under the top bar's clock in the frame's view, turned any way: the balloon and the kite of
  // its first two tiles keep the whole of what tells their top (the basket, the tail) inside the tiles' middles.
  balloon(cv, 38, 32, 13, Color::hex(0xe05a3a), Color::hex(0xf0d060));
  balloon(cv, 204, 40, 13, Color::hex(0x3a8a6a), Color::hex(0xf0e8d0));
  // The kite, its cross-spar high, with its tail of bows hanging below it.
  shade(cv, polygon({{121, 19}, {133, 28}, {121, 44}, {109, 28}}), Color::hex(0xe8b040), {.bevel = .6});
  cv.stroke(segment(109, 28, 133, 28), kInk.alpha(.55), .8);
  cv.stroke(segment(121, 19, 121, 44), kInk.alpha(.4), .6);
  cv.stroke(svgPath("M121 44 Q115 47 122 50 Q128 53 121 57"), kInk, 1.1);
  for (double y : {47.0, 53.0}) cv.fill(polygon({{117, y}, {125, y - 2.5}, {124, y + 3.5}}), Color::hex(0xc04030));
  bird(cv, 146, 50, 5);
  ground(cv, 150, Color::hex(0x5a7a3a), Color::hex(0x8aa858));
  contactShadow(cv, 39, 155, 28, 2);
  house(cv, 14, 154, 50, 36, Color::hex(0xe8d8b8), Color::hex(0xb84a32));
  // The church, whole in the middle tile: its spire, its cross, its door.
  contactShadow(cv, 121, 156, 24, 2);
  shade(cv, roundRect({105, 118, 32, 38}), Color::hex(0xd8ccb0), {.bevel = .8});
  shade(cv, polygon({{101, 120}, {121, 102}, {141, 120}}), Color::hex(0x6a7a8a), {.bevel = .8});
  shade(cv, polygon({{116, 106}, {121, 90}, {126, 106}}), Color::hex(0x6a7a8a), {.bevel = .6});
  cv.stroke(segment(121, 85, 121, 91), kInk, 1.2);
  cv.stroke(segment(118, 87.5, 124, 87.5), kInk, 1.2);
  shade(cv, arch({115, 136, 12, 20}, 6), kWalnut, {.bevel = .5});
  contactShadow(cv, 202, 155, 28, 2);
  house(cv, 178, 154, 48, 36, Color::hex(0xf0e0c0), Color::hex(0x8a3a2a));
  tree(cv, 148, 156, 26, Color::hex(0x4a8a40));
  // The lane with two walkers, the flowers on its verge and the cat.
  cv.fill(polygon({{108, 242}, {134, 242}, {126, 170}, {116, 170}}), Color::hex(0xd8c098).alpha(.9));
  for (const auto& [x, c] : {std::pair{38.0, Color::hex(0x3a5a8a)}, {206.0, Color::hex(0xa83a3a)}}) {
    contactShadow(cv, x, 233, 10, 1.5);
    person(cv, x, 232, 44, c);
  }
  flower(cv, 146, 234, 22, Color::hex(0xe87aa0));
  flower(cv, 180, 236, 18, Color::hex(0xf0f0e0));
  contactShadow(cv, 108, 235, 14, 1.5);
  cat(cv, 104, 234, 22);
  finish(cv);
}

// A harbour at sunset: a ship on the skyline, the sun half down into the sea; the lighthouse on its rock between two
// boats nearer in; a child with a bucket, a sandcastle and an umbrella on the sand.
void print1(Canvas& cv) {
  // The skyline runs across the top tiles' middles, so the boat and the steamer on it show over their water however
  // the tile is turned under the top bar.
  constexpr double kHorizon = 44;
  sky(cv, Color::hex(0xe0804a), Color::hex(0xf8d8a0), kHorizon);
  cv.fill(roundRect({0, kHorizon, 242, 180 - kHorizon}),
          Paint::vertical({0, kHorizon, 242, 180 - kHorizon}, {{0, Color::hex(0x5a90b0)}, {1, Color::hex(0x2a5a7a)}}));
  Rng& rng = cv.rng();
  for (int k = 0; k < 40; ++k) {
    const double x = rng.uniform(0, 242), y = rng.uniform(kHorizon + 4, 176);
    cv.stroke(segment(x, y, x + 4 + (y - kHorizon) / 12, y), palette::kHighlight.alpha(.25), .8);
  }
  // The sun sits half sunk on the skyline, its path of light on the water below it.
  cv.clip(roundRect({0, 0, 242, kHorizon}), [&] { cv.fill(ellipse(206, kHorizon, 20), Color::hex(0xfff0c0)); });
  softShape(cv, ellipse(206, kHorizon - 6, 30, 16), Color::hex(0xfff0c0).alpha(.4), 8);
  for (int k = 0; k < 4; ++k)
    cv.fill(roundRect({198 - k * 2.0, kHorizon + 4 + k * 3.5, 16 + k * 4.0, 2}), Color::hex(0xf8d890).alpha(.6));
  bird(cv, 190, 30, 6);
  boat(cv, 38, kHorizon + 6, 15, Color::hex(0xf4ece0));
  // A steamer out on the skyline: its hull on the water, its deckhouse and funnel over it, its smoke trailing up.
  shade(cv, polygon({{98, kHorizon - 9}, {144, kHorizon - 9}, {138, kHorizon}, {104, kHorizon}}), Color::hex(0x4a4048),
        {.bevel = .5});
  shade(cv, roundRect({108, kHorizon - 15, 24, 6}, 1), Color::hex(0xf0e8d8), {.bevel = .4});
  shade(cv, roundRect({116, kHorizon - 26, 8, 11}), Color::hex(0xc04030), {.bevel = .4});
  cv.fill(roundRect({116, kHorizon - 26, 8, 3}), Color::hex(0x2e2628));
  for (int k = 0; k < 3; ++k)
    softShape(cv, ellipse(124 + k * 5, kHorizon - 31 - k * 5, 4 + k, 3 + k), Color::hex(0x8a7a80).alpha(.55), 2);
  // The lighthouse on its rock, whole in the middle tile, its lantern lit.
  shade(cv, svgPath("M96 156 Q100 140 112 138 L130 138 Q142 140 146 156 Z"), Color::hex(0x6a6060), {.bevel = .8});
  shade(cv, polygon({{111, 140}, {131, 140}, {127, 104}, {115, 104}}), Color::hex(0xf0ece0), {.bevel = .8});
  for (double y : {112.0, 126.0}) cv.fill(roundRect({112, y, 18, 6}), Color::hex(0xc04030));
  shade(cv, roundRect({113, 94, 16, 10}, 2), Color::hex(0xf8e080), {.bevel = .5});
  glow(cv, roundRect({115, 95, 12, 8}));
  shade(cv, polygon({{110, 95}, {121, 86}, {132, 95}}), Color::hex(0xc04030), {.bevel = .5});
  boat(cv, 40, 150, 22, Color::hex(0xf4ece0));
  boat(cv, 202, 152, 22, Color::hex(0xe8c040));
  ground(cv, 180, Color::hex(0xd8b078), Color::hex(0xe8cc98));
  contactShadow(cv, 34, 237, 10, 1.5);
  person(cv, 32, 236, 44, Color::hex(0xe05a3a));
  shade(cv, polygon({{48, 236}, {62, 236}, {60, 222}, {50, 222}}), Color::hex(0x3a8ac8), {.bevel = .5});
  cv.stroke(svgPath("M50 222 Q55 213 60 222"), kInk, 1);
  // A beach umbrella over its pole, a sandcastle with its flag.
  contactShadow(cv, 204, 239, 20, 2);
  cv.stroke(segment(204, 238, 204, 198), kWalnut, 2);
  shade(cv, svgPath("M174 204 Q204 178 234 204 Z"), Color::hex(0xc84a5a), {.bevel = .6});
  contactShadow(cv, 121, 239, 20, 2);
  shade(cv, polygon({{104, 238}, {138, 238}, {134, 212}, {108, 212}}), Color::hex(0xc8a068), {.bevel = .6});
  for (double x : {108.0, 118.0, 128.0}) cv.fill(roundRect({x, 206, 6, 7}), Color::hex(0xc8a068));
  cv.stroke(segment(121, 206, 121, 190), kInk, 1);
  cv.fill(polygon({{121, 190}, {132, 194}, {121, 198}}), Color::hex(0xc04030));
  finish(cv);
}

// Mountains over a lake: pines and a hut with smoke on the far shore, a rowing boat and reeds, a deer.
void print2(Canvas& cv) {
  sky(cv, Color::hex(0x7aa8d8), Color::hex(0xe8f0f0), 140);
  // Each peak stands in its tile's middle, a small cap of snow over the grey rock, so the top tiles read upright
  // from their middles.
  for (const auto& [x, top, w] : {std::tuple{40.0, 30.0, 90.0}, {130.0, 28.0, 110.0}, {214.0, 40.0, 80.0}}) {
    shade(cv, polygon({{x - w, 140}, {x, top}, {x + w, 140}}), Color::hex(0x6a7a9a), {.bevel = .8});
    cv.fill(polygon({{x, top}, {x + w, 140}, {x, 140}}), palette::kPlum.alpha(.12));
    const double cap = 16, half = w * cap / (140 - top);
    cv.fill(polygon({{x - half, top + cap}, {x - half * .5, top + cap * .75}, {x, top}, {x + half, top + cap},
                     {x + half * .4, top + cap * .8}, {x, top + cap * .9}}),
            Color::hex(0xf8f8f0));
  }
  bird(cv, 196, 34, 6);
  ground(cv, 140, Color::hex(0x4a6a3a), Color::hex(0x6a8a4a));
  cv.fill(ellipse(121, 200, 110, 20), Color::hex(0x5a8ab0));
  softShape(cv, ellipse(110, 196, 60, 5), palette::kHighlight.alpha(.3), 4);
  for (const auto& [x, base, h] : {std::tuple{26.0, 156.0, 62.0}, {58.0, 152.0, 40.0}, {206.0, 156.0, 64.0},
                                   {228.0, 150.0, 34.0}}) {
    contactShadow(cv, x, base + 1, h * .2, 1.5);
    pine(cv, x, base, h, Color::hex(0x2a5a3a));
  }
  contactShadow(cv, 121, 155, 24, 2);
  house(cv, 104, 154, 34, 24, Color::hex(0x9a6a40), Color::hex(0x5a3a28));
  for (int k = 0; k < 4; ++k)
    softShape(cv, ellipse(132 + k * 3, 110 - k * 6, 3 + k * .8, 2.5 + k * .8), Color::hex(0xe8e8e8).alpha(.7), 1.5);
  // A deer on the near shore, head up.
  const Color fawn = Color::hex(0xa8703a);
  contactShadow(cv, 112, 240, 18, 1.5);
  shade(cv, ellipse(110, 222, 16, 8), fawn, {.bevel = .6});
  for (double x : {100.0, 105.0, 115.0, 120.0}) cv.stroke(segment(x, 228, x, 240), fawn, 2);
  shade(cv, polygon({{120, 218}, {128, 198}, {134, 200}, {126, 222}}), fawn, {.bevel = .5});
  shade(cv, ellipse(132, 196, 6, 4.5), fawn, {.bevel = .5});
  for (double dx : {-3.0, 3.0})
    cv.stroke(svgPath("M" + std::to_string(130 + dx) + " 192 l-2 -9 m1 4 l-4 -3"), kWalnut, 1.2);
  flower(cv, 186, 238, 22, Color::hex(0xf0e060));
  // A young pine on the near shore, by the lake's end.
  contactShadow(cv, 220, 237, 12, 1.5);
  pine(cv, 220, 236, 54, Color::hex(0x2e6a3a));
  // Reeds at the lake's left shore, their brown heads on top.
  for (const auto& [x, h] : {std::pair{14.0, 40.0}, {24.0, 50.0}, {62.0, 38.0}, {70.0, 46.0}}) {
    cv.stroke(segment(x, 240, x, 240 - h), Color::hex(0x4a6a2a), 1.6);
    shade(cv, roundRect({x - 2.5, 240 - h, 5, 12}, 2.5), Color::hex(0x6a3a20), {.bevel = .4});
  }
  // A rowing boat on the lake with its rower.
  shade(cv, svgPath("M24 200 L60 200 Q56 210 42 210 Q28 210 24 200 Z"), kRust, {.bevel = .5});
  person(cv, 42, 202, 22, Color::hex(0x3a5a8a));
  finish(cv);
}

// A garden: a tree with a robin, a kite and a balloon; a birdhouse on its post, a swing, washing on a line; a cat,
// a child and flowers on the lawn.
void print3(Canvas& cv) {
  sky(cv, Color::hex(0x68a8d8), Color::hex(0xd8ecf0), 160);
  // The kite with its tail hanging below it.
  shade(cv, polygon({{204, 24}, {220, 39}, {204, 56}, {188, 39}}), Color::hex(0xe0483a), {.bevel = .6});
  cv.stroke(svgPath("M204 56 Q198 60 206 63 Q210 66 204 68"), kInk, 1);
  for (double y : {60.0, 65.0}) cv.fill(polygon({{202, y}, {208, y - 2}, {207, y + 3}}), Color::hex(0xf0c040));
  ground(cv, 160, Color::hex(0x4a7a30), Color::hex(0x7aa848));
  // A tree in the top left, its crown in the tile's middle over a trunk that runs on down out of the tile, a robin
  // on the crown.
  shade(cv, polygon({{34, 40}, {42, 40}, {43, 76}, {33, 76}}), kWalnut, {.bevel = .6});
  for (const auto& [x, y, r] : {std::tuple{38.0, 30.0, 14.0}, {26.0, 36.0, 10.0}, {50.0, 36.0, 10.0}})
    shade(cv, ellipse(x, y, r), Color::hex(0x3a7a3a), {.bevel = 1});
  for (const auto& [x, y] : {std::pair{29.0, 36.0}, {45.0, 28.0}, {40.0, 40.0}})
    shade(cv, ellipse(x, y, 2.2), Color::hex(0xd84a2a), {.bevel = .4});
  shade(cv, ellipse(40, 13, 6, 4.5), Color::hex(0x6a4a3a), {.bevel = .4});
  shade(cv, ellipse(45, 9, 3.5), Color::hex(0x6a4a3a), {.bevel = .4});
  cv.fill(ellipse(39, 15, 3.5, 2.6), Color::hex(0xd84a2a));
  balloon(cv, 121, 32, 13, Color::hex(0x4a7ac8), Color::hex(0xf0e060));
  // The birdhouse on its post, the swing from its frame.
  contactShadow(cv, 38, 157, 10, 1.5);
  shade(cv, roundRect({35, 118, 6, 38}), kWalnut, {.bevel = .5});
  house(cv, 27, 120, 22, 16, Color::hex(0xe8c890), Color::hex(0xb84a32));
  cv.fill(ellipse(38, 110, 3), palette::kPlum);
  for (double x : {96.0, 146.0}) tube(cv, segment(x, 156, x + (x < 121 ? 6 : -6), 92), kWalnut, 3);
  tube(cv, segment(100, 92, 142, 92), kWalnut, 3);
  for (double x : {112.0, 130.0}) cv.stroke(segment(x, 93, x, 136), kInk, .9);
  shade(cv, roundRect({108, 134, 26, 5}, 1), kOak, {.bevel = .5});
  contactShadow(cv, 121, 156, 26, 1.5);
  // Washing pegged on a line across the right middle tile.
  cv.stroke(svgPath("M168 100 Q204 110 240 100"), kInk, 1);
  for (const auto& [x, c] : {std::pair{180.0, Color::hex(0xf0f0e0)}, {204.0, Color::hex(0x4a7ac8)},
                             {228.0, Color::hex(0xe8a0b0)}})
    shade(cv,
          polygon({{x - 8, 104}, {x + 8, 104}, {x + 9, 132}, {x + 2, 132}, {x, 122}, {x - 2, 132}, {x - 9, 132}}),
          c, {.bevel = .5});
  contactShadow(cv, 42, 237, 16, 1.5);
  cat(cv, 44, 236, 24);
  contactShadow(cv, 121, 237, 10, 1.5);
  person(cv, 121, 236, 48, Color::hex(0xe8b040));
  flower(cv, 182, 236, 28, Color::hex(0xd84a6a));
  // A kennel on the lawn, its roof over its arched door.
  contactShadow(cv, 216, 235, 20, 2);
  shade(cv, roundRect({200, 212, 32, 22}), Color::hex(0xc8905a), {.bevel = .8});
  for (double y : {219.0, 226.0}) cv.stroke(segment(201, y, 231, y), darken(Color::hex(0xc8905a), .25).alpha(.6), .6);
  shade(cv, polygon({{195, 214}, {216, 195}, {237, 214}}), Color::hex(0xb84a32), {.bevel = .8});
  shade(cv, arch({209, 222, 14, 12}, 6), Color::hex(0x2e2226), {.bevel = -.5});
  flower(cv, 100, 238, 18, Color::hex(0xf0c040));
  finish(cv);
}

}  // namespace

void print(Canvas& cv, int p) {
  void (*const prints[])(Canvas&) = {print0, print1, print2, print3};
  prints[p](cv);
}

void lampRings(Canvas& cv, double cx, double cy, double k, Color ink, bool lockCode) {
  cv.stroke(ellipse(cx, cy, 87 * k), ink.alpha(.6), 1.2 * k * 3);
  cv.stroke(ellipse(cx, cy, 45 * k), ink.alpha(.6), 1.2 * k * 3);
  for (int i = 0; i < kLights; ++i) {
    const double side = i < kInnerLights ? kSmallLight : kBigLight;
    const double x = cx + (kLightAt[i].x + side / 2 - kRingCentre.x) * k,
                 y = cy + (kLightAt[i].y + side / 2 - kRingCentre.y) * k;
    const double r = side * .5 * k;
    if (lockCode && kLightCode[i] == 1) {
      cv.fill(ellipse(x, y, r * 1.1), ink);
      for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * .785;
        cv.stroke(segment(x + std::cos(a) * r * 1.4, y + std::sin(a) * r * 1.4, x + std::cos(a) * r * 2,
                          y + std::sin(a) * r * 2),
                  ink, 1.1);
      }
    } else if (lockCode) {
      cv.fill(ellipse(x, y, r * 1.05), Color::hex(0xf4ead4));
      cv.stroke(ellipse(x, y, r * .9), ink, 1.3);
    } else {
      // A lamp of the lock as the wall shows it: a dark glass in its brass rim.
      cv.fill(ellipse(x, y, r * 1.15), palette::kBrass);
      cv.fill(ellipse(x, y, r * .85), Color::hex(0x3a3e46));
    }
  }
}

}  // namespace art::room00
