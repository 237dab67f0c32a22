// Room 0's four prints and the lamp rings of the notebook's page. Every tile of a print holds something that only
// stands one way up (a balloon over its basket, a roof over its walls, a head over its body, a tree on its trunk),
// and the sky lies light over the darker ground, so a turned tile reads as turned.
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

void person(Canvas& cv, double x, double base, double h, Color coat) {
  shade(cv,
        polygon({{x - h * .2, base}, {x + h * .2, base}, {x + h * .12, base - h * .62}, {x - h * .12, base - h * .62}}),
        coat, {.bevel = .6});
  shade(cv, ellipse(x, base - h * .78, h * .15), Color::hex(0xe8b890), {.bevel = .5});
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

void flower(Canvas& cv, double x, double base, double h, Color head) {
  cv.stroke(segment(x, base, x, base - h), Color::hex(0x4a7a3a), 1.4);
  cv.fill(leaf(h * .4, h * .16), Color::hex(0x5a8a40));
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

void sky(Canvas& cv, Color high, Color low, double horizon) {
  cv.fill(roundRect({0, 0, 242, horizon}), Paint::vertical({0, 0, 242, horizon}, {{0, high}, {1, low}}));
}

void ground(Canvas& cv, double horizon, Color near, Color far) {
  cv.fill(roundRect({0, horizon, 242, 242 - horizon}),
          Paint::vertical({0, horizon, 242, 242 - horizon}, {{0, far}, {1, near}}));
}

// A village under balloons.
void print0(Canvas& cv) {
  sky(cv, Color::hex(0x5a8ac8), Color::hex(0xd8e8f0), 150);
  balloon(cv, 36, 30, 16, Color::hex(0xe05a3a), Color::hex(0xf0d060));
  balloon(cv, 200, 40, 13, Color::hex(0x3a8a6a), Color::hex(0xf0e8d0));
  bird(cv, 118, 24, 9);
  bird(cv, 136, 40, 6);
  ground(cv, 150, Color::hex(0x5a7a3a), Color::hex(0x8aa858));
  house(cv, 12, 156, 54, 42, Color::hex(0xe8d8b8), Color::hex(0xb84a32));
  // The church: its spire rises through the top middle tile.
  shade(cv, roundRect({100, 96, 40, 60}), Color::hex(0xd8ccb0), {.bevel = .8});
  shade(cv, polygon({{96, 98}, {120, 46}, {144, 98}}), Color::hex(0x6a7a8a), {.bevel = .8});
  shade(cv, polygon({{114, 52}, {120, 10}, {126, 52}}), Color::hex(0x6a7a8a), {.bevel = .6});
  cv.stroke(segment(120, 4, 120, 14), kInk, 1.2);
  cv.stroke(segment(116, 8, 124, 8), kInk, 1.2);
  shade(cv, arch({112, 126, 16, 30}, 8), kWalnut, {.bevel = .5});
  house(cv, 172, 158, 58, 46, Color::hex(0xf0e0c0), Color::hex(0x8a3a2a));
  tree(cv, 82, 168, 50, Color::hex(0x4a8a40));
  // The path with two walkers and the flowers on its verge.
  cv.fill(polygon({{110, 242}, {132, 242}, {124, 160}, {118, 160}}), Color::hex(0xd8c098));
  person(cv, 40, 232, 46, Color::hex(0x3a5a8a));
  person(cv, 200, 236, 44, Color::hex(0xa83a3a));
  flower(cv, 150, 236, 26, Color::hex(0xe87aa0));
  flower(cv, 170, 238, 20, Color::hex(0xf0f0e0));
  cat(cv, 100, 234, 24);
}

// A harbour at sunset: a boat on the skyline, the lighthouse on its rock, the sun half down into the sea; boats
// nearer in; a child with a bucket, a sandcastle and an umbrella on the sand.
void print1(Canvas& cv) {
  constexpr double kHorizon = 58;
  sky(cv, Color::hex(0xe0804a), Color::hex(0xf8d8a0), kHorizon);
  cv.fill(roundRect({0, kHorizon, 242, 122}),
          Paint::vertical({0, kHorizon, 242, 122}, {{0, Color::hex(0x5a90b0)}, {1, Color::hex(0x2a5a7a)}}));
  // The sun sits half sunk on the skyline, its path of light on the water below it.
  cv.clip(roundRect({0, 0, 242, kHorizon}), [&] { cv.fill(ellipse(206, kHorizon, 22), Color::hex(0xfff0c0)); });
  softShape(cv, ellipse(206, kHorizon - 6, 34, 18), Color::hex(0xfff0c0).alpha(.4), 8);
  for (int k = 0; k < 4; ++k)
    cv.fill(roundRect({196 - k * 2.0, kHorizon + 4 + k * 5.0, 20 + k * 4.0, 2}), Color::hex(0xf8d890).alpha(.6));
  bird(cv, 184, 18, 8);
  boat(cv, 36, kHorizon + 6, 16, Color::hex(0xf4ece0));
  // The lighthouse on its rock, its lantern in the top middle tile.
  shade(cv, svgPath("M92 170 Q96 140 110 138 L132 138 Q146 140 150 170 Z"), Color::hex(0x6a6060), {.bevel = .8});
  shade(cv, polygon({{108, 140}, {134, 140}, {129, 60}, {113, 60}}), Color::hex(0xf0ece0), {.bevel = .8});
  for (double y : {76.0, 104.0}) cv.fill(roundRect({110, y, 22, 10}), Color::hex(0xc04030));
  shade(cv, roundRect({111, 44, 20, 16}, 2), Color::hex(0xf8e080), {.bevel = .5});
  glow(cv, roundRect({113, 46, 16, 12}));
  shade(cv, polygon({{106, 46}, {121, 24}, {136, 46}}), Color::hex(0xc04030), {.bevel = .5});
  cv.stroke(segment(121, 24, 121, 14), kInk, 1.2);
  boat(cv, 42, 150, 24, Color::hex(0xf4ece0));
  boat(cv, 200, 152, 26, Color::hex(0xe8c040));
  ground(cv, 180, Color::hex(0xd8b078), Color::hex(0xe8cc98));
  person(cv, 52, 236, 44, Color::hex(0xe05a3a));
  shade(cv, polygon({{70, 236}, {86, 236}, {84, 220}, {72, 220}}), Color::hex(0x3a8ac8), {.bevel = .5});
  cv.stroke(svgPath("M72 220 Q78 210 84 220"), kInk, 1);
  // A beach umbrella over its pole, a sandcastle with its flag.
  cv.stroke(segment(204, 238, 204, 196), kWalnut, 2);
  shade(cv, svgPath("M172 202 Q204 174 236 202 Z"), Color::hex(0xc84a5a), {.bevel = .6});
  shade(cv, polygon({{104, 238}, {138, 238}, {134, 212}, {108, 212}}), Color::hex(0xc8a068), {.bevel = .6});
  for (double x : {108.0, 118.0, 128.0}) cv.fill(roundRect({x, 206, 6, 7}), Color::hex(0xc8a068));
  cv.stroke(segment(121, 206, 121, 190), kInk, 1);
  cv.fill(polygon({{121, 190}, {132, 194}, {121, 198}}), Color::hex(0xc04030));
}

// Mountains over a lake: pines on the shore, a hut with smoke, a deer.
void print2(Canvas& cv) {
  sky(cv, Color::hex(0x7aa8d8), Color::hex(0xe8f0f0), 140);
  for (const auto& [x, top, w] : {std::tuple{40.0, 30.0, 90.0}, {130.0, 8.0, 110.0}, {214.0, 40.0, 80.0}}) {
    shade(cv, polygon({{x - w, 140}, {x, top}, {x + w, 140}}), Color::hex(0x6a7a9a), {.bevel = .8});
    cv.fill(polygon({{x - w * .25, top + w * .3}, {x, top}, {x + w * .25, top + w * .3}, {x, top + w * .22}}),
            Color::hex(0xf8f8f0));
  }
  bird(cv, 200, 18, 8);
  ground(cv, 140, Color::hex(0x4a6a3a), Color::hex(0x6a8a4a));
  cv.fill(ellipse(121, 200, 90, 18), Color::hex(0x5a8ab0));
  pine(cv, 24, 186, 70, Color::hex(0x2a5a3a));
  pine(cv, 58, 170, 48, Color::hex(0x3a6a42));
  pine(cv, 222, 188, 74, Color::hex(0x2a5a3a));
  house(cv, 150, 170, 40, 28, Color::hex(0x9a6a40), Color::hex(0x5a3a28));
  for (int k = 0; k < 4; ++k)
    softShape(cv, ellipse(182 + k * 4, 120 - k * 12, 5 + k, 4 + k), Color::hex(0xe8e8e8).alpha(.7), 2);
  // A deer on the near shore, head up.
  const Color fawn = Color::hex(0xa8703a);
  shade(cv, ellipse(90, 222, 18, 9), fawn, {.bevel = .6});
  for (double x : {78.0, 84.0, 96.0, 102.0}) cv.stroke(segment(x, 228, x, 240), fawn, 2.2);
  shade(cv, polygon({{102, 218}, {112, 196}, {118, 198}, {108, 222}}), fawn, {.bevel = .5});
  shade(cv, ellipse(116, 194, 7, 5), fawn, {.bevel = .5});
  for (double dx : {-3.0, 4.0})
    cv.stroke(svgPath("M" + std::to_string(114 + dx) + " 190 l-2 -10 m1 4 l-4 -3"), kWalnut, 1.2);
  flower(cv, 180, 238, 22, Color::hex(0xf0e060));
  // Reeds at the lake's left shore, their brown heads on top.
  for (const auto& [x, h] : {std::pair{14.0, 44.0}, {24.0, 54.0}, {34.0, 40.0}, {46.0, 50.0}}) {
    cv.stroke(segment(x, 240, x, 240 - h), Color::hex(0x4a6a2a), 1.6);
    shade(cv, roundRect({x - 2.5, 240 - h, 5, 12}, 2.5), Color::hex(0x6a3a20), {.bevel = .4});
  }
  // A rowing boat on the lake with its rower.
  shade(cv, svgPath("M30 200 L70 200 Q66 210 50 210 Q34 210 30 200 Z"), kRust, {.bevel = .5});
  person(cv, 50, 202, 22, Color::hex(0x3a5a8a));
}

// A garden: a tall tree with a swing, a kite, a child and a dog, washing on a line.
void print3(Canvas& cv) {
  sky(cv, Color::hex(0x68a8d8), Color::hex(0xd8ecf0), 160);
  // The kite with its tail hanging below it.
  shade(cv, polygon({{200, 12}, {222, 34}, {200, 64}, {180, 34}}), Color::hex(0xe0483a), {.bevel = .6});
  cv.stroke(svgPath("M200 64 Q192 80 204 92 Q212 104 200 118"), kInk, 1);
  for (double y : {80.0, 96.0, 110.0}) cv.fill(polygon({{198, y}, {206, y - 3}, {204, y + 4}}), Color::hex(0xf0c040));
  ground(cv, 160, Color::hex(0x4a7a30), Color::hex(0x7aa848));
  // The tree: its crown fills the top left, its trunk stands in the middle row, a swing hangs from its bough.
  shade(cv, roundRect({30, 70, 18, 100}), kWalnut, {.bevel = .8});
  tube(cv, svgPath("M44 96 Q80 80 110 84"), kWalnut, 7);
  for (const auto& [x, y, r] :
       {std::tuple{40.0, 44.0, 34.0}, {76.0, 30.0, 26.0}, {12.0, 70.0, 22.0}, {70.0, 66.0, 22.0}})
    shade(cv, ellipse(x, y, r), Color::hex(0x3a7a3a), {.bevel = 1});
  // A robin perched on the crown, a birdhouse on the trunk, a balloon drifting past.
  shade(cv, ellipse(52, 6, 7, 5), Color::hex(0x6a4a3a), {.bevel = .4});
  shade(cv, ellipse(58, 1, 4), Color::hex(0x6a4a3a), {.bevel = .4});
  cv.fill(ellipse(50, 8, 4, 3), Color::hex(0xd84a2a));
  for (double x : {50.0, 54.0}) cv.stroke(segment(x, 10, x, 14), kInk, 1);
  house(cv, 28, 128, 22, 16, Color::hex(0xe8c890), Color::hex(0xb84a32));
  cv.fill(ellipse(39, 118, 3), palette::kPlum);
  balloon(cv, 136, 30, 14, Color::hex(0x4a7ac8), Color::hex(0xf0e060));
  for (double x : {88.0, 104.0}) cv.stroke(segment(x, 84, x, 150), kInk, 1);
  shade(cv, roundRect({84, 148, 24, 5}, 1), kOak, {.bevel = .5});
  // Washing pegged on a line across the right of the middle row.
  cv.stroke(svgPath("M130 100 Q180 112 242 100"), kInk, 1);
  for (const auto& [x, c] :
       {std::pair{150.0, Color::hex(0xf0f0e0)}, {184.0, Color::hex(0x4a7ac8)}, {216.0, Color::hex(0xe8a0b0)}})
    shade(cv,
          polygon({{x - 10, 106}, {x + 10, 106}, {x + 12, 140}, {x + 3, 140}, {x, 128}, {x - 3, 140}, {x - 12, 140}}),
          c, {.bevel = .5});
  person(cv, 150, 236, 50, Color::hex(0xe8b040));
  cat(cv, 64, 236, 26);
  flower(cv, 210, 236, 30, Color::hex(0xd84a6a));
  flower(cv, 228, 238, 22, Color::hex(0xf0f0f0));
  flower(cv, 20, 238, 24, Color::hex(0xf0c040));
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
