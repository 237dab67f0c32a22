// Room 2's own furnishings: the loft's lamps, its fig tree and its print. Each is designed in its own box and fitted
// to where a wall puts it; a lamp's lit part glows, and the wall's light adds its pool.
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "rooms/room02/room02.h"

namespace art::room02 {

namespace {
constexpr Color kBlackSteel = Color::hex(0x3a3440);
constexpr Color kShadeBrass = Color::hex(0xd49a48);
constexpr Color kBulb = Color::hex(0xfff0c0);
}  // namespace

// 60 x 50: a wall plate on the left, a jointed arm and a brass cone tipped down to the right.
void swingLamp(Canvas& cv) {
  metal(cv, roundRect({0, 6, 8, 22}, 2), kBlackSteel, 1);
  tube(cv, segment(6, 16, 34, 8), kBlackSteel, 2.2);
  tube(cv, segment(34, 8, 42, 20), kBlackSteel, 2);
  stud(cv, 34, 8, 2.2, palette::kBrass);
  cv.at(44, 24, 30, 1, [&] {
    cv.fill(ellipse(0, 16, 10, 4), kBulb);
    glow(cv, ellipse(0, 16, 10, 4));
    shade(cv, svgPath("M-4 -4 L4 -4 L12 15 C6 19 -6 19 -12 15Z"), kShadeBrass, {.bevel = 1.5, .gloss = .6});
  });
}

// 100 x 172: an arc lamp standing on a round marble foot at the right, its dome hanging over the sofa at the left.
void arcLamp(Canvas& cv) {
  contactShadow(cv, 86, 170, 14, 2.5);
  shade(cv, ellipse(86, 166, 13, 4.5), Color::hex(0xe8e0d4), {.bevel = 1.2, .gloss = .4});
  tube(cv, svgPath("M86 164 L86 40 C86 6 40 0 20 14"), palette::kBrass, 2.6);
  cv.fill(ellipse(20, 34, 13, 4), kBulb);
  glow(cv, ellipse(20, 34, 13, 4));
  shade(cv, svgPath("M8 33 C8 18 13 12 20 12 C27 12 32 18 32 33 C26 36 14 36 8 33Z"), Color::hex(0x2f6f6c),
        {.bevel = 1.5, .gloss = .5});
}

// 40 x 40: an industrial lamp on a short bracket, the bulb in a wire cage.
void cageLamp(Canvas& cv) {
  metal(cv, roundRect({14, 0, 12, 6}, 2), kBlackSteel, 1);
  tube(cv, segment(20, 6, 20, 12), kBlackSteel, 2);
  shade(cv, svgPath("M8 14 C8 10 32 10 32 14 L30 17 L10 17Z"), kBlackSteel, {.bevel = 1});
  cv.fill(ellipse(20, 26, 8, 10), kBulb);
  glow(cv, ellipse(20, 26, 8, 10));
  for (double x : {13.0, 20.0, 27.0})
    cv.stroke(svgPath("M" + std::to_string(x) + " 16 Q" + std::to_string(20 + (x - 20) * 1.8) + " 27 20 37"),
              kBlackSteel, 1);
  cv.stroke(ellipse(20, 27, 9.5, 2.5), kBlackSteel, 1);
}

// 40 x 40: an enamel barn lamp on a gooseneck, its wide shade lit from beneath.
void barnLamp(Canvas& cv) {
  metal(cv, ellipse(6, 8, 5), Color::hex(0x2f6f6c), 1);
  tube(cv, svgPath("M6 8 C20 0 30 6 28 16"), Color::hex(0x2f6f6c), 2.2);
  cv.fill(ellipse(28, 28, 11, 3.5), kBulb);
  glow(cv, ellipse(28, 28, 11, 3.5));
  shade(cv, svgPath("M24 15 L32 15 C33 20 38 24 40 28 C34 31 22 31 16 28 C18 24 23 20 24 15Z"), Color::hex(0x2f6f6c),
        {.bevel = 1.5, .gloss = .6});
}

// 40 x 56: a glazed jar lamp with a pleated linen drum shade, lit.
void jarLamp(Canvas& cv) {
  contactShadow(cv, 20, 55, 12, 2);
  shade(cv, svgPath("M12 55 C4 48 6 36 14 32 L26 32 C34 36 36 48 28 55Z"), Color::hex(0xc8643c),
        {.bevel = 2, .gloss = .6});
  tube(cv, segment(20, 32, 20, 24), palette::kBrass, 1.5);
  cv.fill(ellipse(20, 24, 13, 2.5), kBulb);
  glow(cv, ellipse(20, 24, 13, 2.5));
  shade(cv, polygon({{9, 2}, {31, 2}, {36, 24}, {4, 24}}), Color::hex(0xf6e2b8), {.bevel = .8});
  glow(cv, polygon({{9, 2}, {31, 2}, {36, 24}, {4, 24}}));
  for (double x = 8; x < 34; x += 4) cv.stroke(segment(x + (x - 20) * -.2, 3, x, 23), Color::hex(0xd8b888), .5);
}

// 70 x 130: a fiddle-leaf fig in a speckled terracotta pot; leaves seeded, none alike.
void figTree(Canvas& cv) {
  Rng& rng = cv.rng();
  contactShadow(cv, 35, 128, 22, 3);
  tube(cv, svgPath("M35 100 C33 80 38 60 34 30"), Color::hex(0x6a4a30), 2.2);
  const Color greens[3] = {Color::hex(0x4f8f52), Color::hex(0x62a05a), Color::hex(0x3f7a48)};
  for (int k = 0; k < 9; ++k) {
    const double y = 22 + k * 8.5, side = k % 2 ? 1 : -1;
    const double a = side * rng.uniform(30, 65), len = rng.uniform(20, 28);
    cv.at(35 + side * 2, y, a, 1, [&] { shade(cv, leaf(len, len * .34), greens[k % 3], {.bevel = 1.2, .gloss = .3}); });
  }
  shade(cv, svgPath("M16 100 L54 100 L49 128 L21 128Z"), Color::hex(0xc8703e), {.bevel = 2});
  shade(cv, roundRect({13, 96, 44, 8}, 2), Color::hex(0xd88050), {.bevel = 1.5});
}

// 62 x 80: a framed botanical print, one big leaf on cream paper in a thin black frame.
void leafPrint(Canvas& cv) {
  shade(cv, roundRect({0, 0, 62, 80}, 1), kBlackSteel, {.bevel = 1.2});
  paper(cv, roundRect({4, 4, 54, 72}), Color::hex(0xf4e6c8));
  cv.at(31, 68, 12, 1, [&] {
    cv.stroke(segment(0, 0, 0, -10), Color::hex(0x5a7a3a), 1.2);
    cv.at(0, -8, 0, 1, [&] { shade(cv, leaf(50, 17), Color::hex(0x6a9a58), {.bevel = .8}); });
    cv.stroke(segment(0, -8, 0, -52), Color::hex(0x4a7a3a).alpha(.7), .7);
  });
  cv.stroke(roundRect({8, 8, 46, 64}), Color::hex(0xc8a878).alpha(.6), .6);
}

}  // namespace art::room02
