// The workshop's own dressing: what a clockmaker's cottage hangs on its limewash and stands on its tiles. Each is a
// single thing of its kind in the room, so nothing reads as a row to count, and none shows a hand or a figure.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room12/room12.h"

namespace art::room12 {

using namespace palette;

namespace {

constexpr double kPi = 3.14159265358979;
constexpr Color kCopper = Color::hex(0xc06a3c);
constexpr Color kLeather = Color::hex(0x7a4a2a);
constexpr Color kTerracotta = Color::hex(0xb8603c);

// A forged nail with its head catching the light, where a thing hangs.
void nail(Canvas& cv, double x, double y) {
  shade(cv, ellipse(x, y, 2.2), kIron, {.bevel = .5, .gloss = .5});
}

}  // namespace

void leatherApron(Canvas& cv, Rect r) {
  cv.fit(r, 40, 80, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      // The neck strap over its nail, the bib, and the skirt hanging in two soft folds below the waist.
      tube(cv, svgPath("M 11 15 Q 20 0 29 15"), darken(kLeather, .25), 2);
      const Shape bib = svgPath("M 12 14 L 28 14 L 30 34 Q 38 36 38 44 L 36 78 Q 20 81 4 78 L 2 44 Q 2 36 10 34 Z");
      shade(cv, bib, kLeather, {.bevel = 1.4}, [&] {
        for (const char* fold : {"M 14 46 Q 12 62 13 78", "M 26 46 Q 28 62 27 78"}) {
          cv.stroke(svgPath(fold), darken(kLeather, .35).alpha(.6), 2.4);
          cv.stroke(svgPath(fold), lighten(kLeather, .2).alpha(.35), .8);
        }
        // The pocket across the skirt, stitched, a pencil in it.
        const Shape pocket = svgPath("M 9 52 L 31 52 L 30 64 Q 20 66 10 64 Z");
        shade(cv, pocket, darken(kLeather, .08), {.bevel = .8});
        cv.stroke(pocket, lighten(kLeather, .3).alpha(.55), .5, 1.4);
        tube(cv, segment(24, 46, 26, 54), Color::hex(0x8a6a30), 1.4);
        // Worn leather: the lamp's sheen on the bib, scuffs where the bench rubs, the skirt falling into shade.
        softShape(cv, ellipse(15, 24, 6, 9), kHighlight.alpha(.18), 3);
        for (Point p : {Point{8, 70}, Point{30, 72}, Point{20, 42}})
          softShape(cv, ellipse(p.x, p.y, 3, 1.6), lighten(kLeather, .25).alpha(.3), 1);
        cv.fill(roundRect({0, 40, 40, 42}),
                Paint::vertical({0, 40, 1, 42}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
      });
      // The saddler's stitching round its edge.
      cv.stroke(
          svgPath("M 13.4 15.5 L 26.6 15.5 L 28.6 35.2 Q 36.4 37.2 36.5 44 L 34.6 76.6 Q 20 79.4 5.4 76.6 L 3.5 44 "
                  "Q 3.6 37.2 11.4 35.2 Z"),
          lighten(kLeather, .35).alpha(.55), .45, 1.2);
      // The ties hang loose from the waist, each ending in a knot.
      for (const char* tie : {"M 3 42 Q -2 52 2 62", "M 37 42 Q 42 52 38 60"})
        tube(cv, svgPath(tie), darken(kLeather, .2), 1.6);
      for (Point k : {Point{2, 62}, Point{38, 60}})
        shade(cv, ellipse(k.x, k.y, 1.6), darken(kLeather, .2), {.bevel = .4});
      for (double x : {12.0, 28.0}) stud(cv, x, 16, 1.1, kBrass);  // the strap's rivets
    });
    nail(cv, 20, 4);
  });
}

void warmingPan(Canvas& cv, Rect r) {
  cv.fit(r, 40, 100, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      Rect handle{17, 6, 6, 58};
      wood(cv, roundRect(handle, 3), handle, Color::hex(0x5a3420), Grain::Along, .8);
      shade(cv, roundRect({16, 62, 8, 6}, 2), kBrass, {.bevel = .5, .gloss = .5});
      // The pan's deep body shows below its domed lid as a darker band; the lid bulges towards the light, with a
      // bright rolled rim and a soft sheen across its dome.
      shade(cv, ellipse(20.8, 84.5, 18.5, 17), darken(kCopper, .35), {.bevel = 1});
      shade(cv, ellipse(20, 82, 18, 16.5), kCopper, {.bevel = 1.6, .gloss = .7});
      cv.fill(ellipse(20, 82, 14.5, 13),
              Paint::radial({15, 76}, 19, {{0, lighten(kCopper, .3)}, {.55, kCopper}, {1, darken(kCopper, .35)}}));
      cv.stroke(ellipse(20, 82, 14.5, 13), darken(kCopper, .3).alpha(.7), 1);
      cv.fill(ellipse(13.5, 75.5, 4, 2), kHighlight.alpha(.4));
      // The lid's pierced rosette: a ring of holes round a boss, too many and too small to read as a count.
      for (int i = 0; i < 14; i++) {
        const double a = i * kPi / 7;
        cv.fill(ellipse(20 + std::cos(a) * 8, 82 + std::sin(a) * 8, .7), darken(kCopper, .5));
      }
      shade(cv, ellipse(20, 82, 3), lighten(kCopper, .2), {.bevel = .5, .gloss = .6});
    });
    nail(cv, 20, 5);
  });
}

void geranium(Canvas& cv, Rect r) {
  cv.fit(r, 40, 44, [&] {
    contactShadow(cv, 20, 43, 12, 2);
    Rng& rng = cv.rng();
    for (int i = 0; i < 7; i++) {
      const double a = -kPi / 2 + (i - 3) * .42;
      const Point c{20 + std::cos(a) * 12, 22 + std::sin(a) * 9};
      shade(cv, ellipse(c.x, c.y, 6.5, 5.2), mix(kLeaf, Color::hex(0x7aa850), rng.uniform(0, .5)), {.bevel = .6});
    }
    for (auto [x, y] : {std::pair{12.0, 8.0}, std::pair{25.0, 5.0}, std::pair{31.0, 14.0}}) {
      for (int k = 0; k < 6; k++)
        shade(cv, ellipse(x + rng.uniform(-3, 3), y + rng.uniform(-3, 3), 2.6), mix(kBerry, Color::hex(0xe0584a), .4),
              {.bevel = .4});
    }
    shade(cv, polygon({{9, 27}, {31, 27}, {28, 43}, {12, 43}}), kTerracotta, {.bevel = 1});
    shade(cv, roundRect({7, 25, 26, 5}, 1.5), lighten(kTerracotta, .1), {.bevel = .6});
  });
}

void broom(Canvas& cv, Rect r) {
  cv.fit(r, 30, 140, [&] {
    castShadow(cv, 3, 2, 3, .4, [&] {
      tube(cv, segment(7, 2, 15, 104), Color::hex(0xb08050), 3.2);
      const Shape head = svgPath("M 11 100 L 21 100 L 29 138 Q 16 141 3 138 Z");
      shade(cv, head, Color::hex(0xc8a060), {.bevel = .8}, [&] {
        for (double x = 5; x < 28; x += 2.4)
          cv.stroke(segment(14 + (x - 16) * .3, 102, x, 139), Color::hex(0x8a6a38), .5);
      });
      cv.stroke(segment(10, 108, 22, 108), Color::hex(0x6a3a24), 1.6);
    });
    contactShadow(cv, 16, 139, 14, 2);
  });
}

void hangingLamp(Canvas& cv, Rect r) {
  cv.fit(r, 30, 80, [&] {
    for (double y = 0; y < 26; y += 4) cv.stroke(ellipse(15, y + 2, 1.3, 2.2), darken(kBrass, .35), .9);
    // The smoke bell over the chimney, the lit chimney, and the brass font below it.
    shade(cv, svgPath("M 15 26 Q 24 28 25 34 L 5 34 Q 6 28 15 26 Z"), darken(kBrass, .1), {.bevel = .6, .gloss = .6});
    const Shape chimney = svgPath("M 11 38 L 19 38 Q 27 50 21 62 L 9 62 Q 3 50 11 38 Z");
    cv.fill(chimney, Paint::radial({15, 52}, 12,
                                   {{0, Color::hex(0xfff6d8)}, {.6, Color::hex(0xffe2a0)}, {1, Color::hex(0xf0c070)}}));
    cv.stroke(chimney, Color::hex(0xd8a050).alpha(.8), .8);
    cv.fill(svgPath("M 15 45 Q 19 52 15 57 Q 11 52 15 45 Z"), Color::hex(0xffc040));
    glow(cv, chimney);
    shade(cv, svgPath("M 5 62 L 25 62 Q 28 72 15 79 Q 2 72 5 62 Z"), darken(kBrass, .2), {.bevel = 1, .gloss = .5});
    shade(cv, roundRect({4, 60, 22, 4}, 2), darken(kBrass, .15), {.bevel = .5});
  });
}

// A needlework picture in a narrow walnut frame: a pink cottage under a thatch among hollyhocks, a stitched vine
// round it, and no letters, numbers or shapes of the puzzle: plainly a picture, low in contrast.
void sampler(Canvas& cv, Rect r) {
  cv.fit(r, 40, 48, [&] {
    const Theme& t = kCottageTheme;
    castShadow(cv, 1.5, 2.5, 2.5, .4, [&] {
      wood(cv, roundRect({0, 0, 40, 48}, 1.5), {0, 0, 40, 48}, t.panel, Grain::Across, .8);
      fabric(cv, roundRect({4, 4, 32, 40}, .8), Color::hex(0xe8dcc0), .4);
    });
    innerShadow(cv, roundRect({4, 4, 32, 40}, .8), 1, 1.2, .45);
    const Color vine = Color::hex(0x7a8a5a), rose = Color::hex(0xb87068);
    cv.stroke(roundRect({7, 7, 26, 34}, 2), vine.alpha(.7), .7, 1.2);
    for (auto [x, y] : {std::pair{7.0, 7.0}, std::pair{33.0, 7.0}, std::pair{7.0, 41.0}, std::pair{33.0, 41.0}})
      cv.fill(ellipse(x, y, 1.4), rose.alpha(.8));
    // The cottage: its thatch, limewashed walls, a door and a little window; hollyhocks at its gable.
    shade(cv, polygon({{11, 24}, {20, 15}, {29, 24}}), Color::hex(0xb89860), {.bevel = .3});
    shade(cv, roundRect({12.5, 24, 15, 11}), Color::hex(0xe0b0a4), {.bevel = .3});
    cv.fill(roundRect({18.5, 28, 3.5, 7}, .6), Color::hex(0x6a4a34));
    cv.fill(roundRect({14, 26, 3, 3}), Color::hex(0x8aa4b0));
    for (double x : {10.0, 30.5}) {
      cv.stroke(segment(x, 35, x, 26), vine, .6);
      for (double y : {27.0, 30.0, 33.0}) cv.fill(ellipse(x, y, 1.1), rose);
    }
    cv.fill(roundRect({8, 35, 24, 2.5}, 1), vine.alpha(.75));  // the grass
  });
}

void toolRack(Canvas& cv, Rect r) {
  cv.fit(r, 110, 50, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      Rect board{0, 0, 110, 12};
      wood(cv, roundRect(board, 2), board, kCottageTheme.timber, Grain::Across, 1);
      // Each hook holds a different tool: pliers, a file, tweezers, a screwdriver and a pair of callipers.
      for (double x : {12.0, 34.0, 55.0, 76.0, 97.0}) shade(cv, ellipse(x, 7, 1.6), kBrass, {.bevel = .4});
      const Color steel = darken(kSteel, .25), grip = Color::hex(0x5e4a3e);  // dull, unlike the scissors' bright bows
      tube(cv, segment(9, 10, 11, 32), steel, 2.2);
      tube(cv, segment(15, 10, 13, 32), steel, 2.2);
      tube(cv, segment(11, 32, 8, 48), grip, 3.2);
      tube(cv, segment(13, 32, 17, 48), grip, 3.2);
      shade(cv, roundRect({32, 10, 4, 30}, 1), darken(steel, .1), {.bevel = .4}, [&] {
        for (double y = 12; y < 40; y += 2) cv.stroke(segment(32, y, 36, y + 1), darken(steel, .35), .4);
      });
      wood(cv, roundRect({31, 38, 6, 12}, 2), {31, 38, 6, 12}, Color::hex(0xb08050), Grain::Along, .6);
      tube(cv, svgPath("M 55 9 L 52 36 M 55 9 L 58 36"), steel, 1.4);
      tube(cv, segment(76, 10, 76, 30), steel, 1.8);
      wood(cv, roundRect({73, 28, 6, 18}, 2.5), {73, 28, 6, 18}, Color::hex(0x8a6a40), Grain::Along, .6);
      tube(cv, svgPath("M 97 9 Q 90 26 94 44 M 97 9 Q 104 26 100 44"), kBrass, 1.6);
      // Between them the rest of his small kit, so that no hook stands empty: an awl, a brush, an oil can and a
      // pin vice, each its own shape.
      tube(cv, segment(23, 9, 23, 34), steel, 1);
      wood(cv, ellipse(23, 38, 3.2, 5.5), {19, 32, 8, 12}, Color::hex(0x9a6a3a), Grain::Along, .5);
      wood(cv, roundRect({42.5, 9, 3, 20}, 1.2), {42, 9, 4, 20}, Color::hex(0x7a4a2a), Grain::Along, .5);
      shade(cv, roundRect({41, 28, 6, 9}, 1.5), Color::hex(0xb89868), {.bevel = .3});
      shade(cv, svgPath("M 62 16 L 70 16 L 71 30 L 61 30 Z"), darken(kBrass, .3), {.bevel = .6, .gloss = .2});
      tube(cv, segment(66, 16, 69, 9), darken(kBrass, .3), 1.2);
      tube(cv, segment(87, 9, 87, 30), steel, 1.6);
      shade(cv, roundRect({85, 30, 4, 12}, 1.5), darken(steel, .2), {.bevel = .4});
      for (double x : {23.0, 44.0, 66.0, 87.0}) shade(cv, ellipse(x, 7, 1.4), kBrass, {.bevel = .4});
    });
    // The rack recedes into the plaster's shade, dull and low in contrast, so that the scissors below are the one
    // bright tool on the wall and nothing here reads as a thing to take.
    softShape(cv, roundRect({2, 4, 106, 46}, 6), mix(kCottageTheme.wall, kPlum, .45).alpha(.7), 5);
  });
}

void logBasket(Canvas& cv, Rect r) {
  cv.fit(r, 56, 40, [&] {
    contactShadow(cv, 28, 39, 26, 3);
    const Color bark = Color::hex(0x7a5a3a), cut = Color::hex(0xd8b07a);
    for (auto [x, y, rr] : {std::tuple{14.0, 12.0, 6.0}, std::tuple{27.0, 9.0, 6.5}, std::tuple{40.0, 13.0, 5.5},
                            std::tuple{21.0, 4.0, 5.0}, std::tuple{34.0, 3.0, 5.2}}) {
      shade(cv, roundRect({x - 12, y - rr, 20, 2 * rr}, rr), bark, {.bevel = .6});
      shade(cv, ellipse(x + 8, y, rr * .7, rr), cut, {.bevel = .5});
      cv.stroke(ellipse(x + 8, y, rr * .35, rr * .5), darken(cut, .25), .5);
    }
    const Shape body = svgPath("M 2 14 L 54 14 L 49 39 L 7 39 Z");
    const Color wicker = Color::hex(0xc89858);
    shade(cv, body, wicker, {.bevel = 1}, [&] {
      for (double y = 17; y < 39; y += 4) cv.stroke(segment(0, y, 56, y), darken(wicker, .3), .7);
      for (double x = 4; x < 56; x += 5) cv.stroke(segment(x, 14, x + (28 - x) * .1, 39), darken(wicker, .2), .5);
    });
    shade(cv, roundRect({0, 12, 56, 5}, 2.5), lighten(wicker, .1), {.bevel = .6});
  });
}

void teaShelf(Canvas& cv, Rect r) {
  cv.fit(r, 80, 46, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      // A brown-glazed teapot and a blue-banded jug: one of each, unlike each other.
      const Color glaze = Color::hex(0x6a3424);
      shade(cv, ellipse(24, 26, 14, 11), glaze, {.bevel = 1.2, .gloss = .8});
      shade(cv, svgPath("M 36 24 Q 46 20 48 12 L 45 12 Q 42 20 35 20 Z"), glaze, {.bevel = .6, .gloss = .6});
      cv.stroke(svgPath("M 11 20 Q 2 24 11 32"), glaze, 2.2);
      shade(cv, ellipse(24, 15, 7, 2.4), lighten(glaze, .1), {.bevel = .5});
      shade(cv, ellipse(24, 12, 2, 1.6), lighten(glaze, .15), {.bevel = .4, .gloss = .6});
      const Shape jug = svgPath("M 56 10 L 72 10 L 71 14 Q 75 24 72 37 L 56 37 Q 53 24 57 14 Z");
      shade(cv, jug, Color::hex(0xf2ead8), {.bevel = 1, .gloss = .5}, [&] {
        cv.fill(roundRect({50, 22, 30, 5}), Color::hex(0x3e6a9a));
      });
      cv.stroke(svgPath("M 72 16 Q 80 22 72 30"), Color::hex(0xe4dac4), 2);
      Rect board{0, 37, 80, 5};
      wood(cv, roundRect(board, 1), board, lighten(kCottageTheme.panel, .2), Grain::Across, 1);
    });
    shadeBelow(cv, {2, 42, 76, 4}, .4);
  });
}

// A rush basket hung on a peg by its handle, a sprig of dried lavender standing out of it.
void rushBasket(Canvas& cv, Rect r) {
  cv.fit(r, 40, 44, [&] {
    const Color rush = Color::hex(0xb89a5a);
    castShadow(cv, 2, 3, 3, .4, [&] {
      tube(cv, svgPath("M 7 22 Q 20 -2 33 22"), darken(rush, .2), 2.4);
      for (double x : {14.0, 18.0, 22.0, 25.0})
        cv.stroke(svgPath("M " + std::to_string(x) + " 22 Q " + std::to_string(x + 1) + " 10 " +
                          std::to_string(x + (x - 19) * .6) + " 6"),
                  Color::hex(0x6a7a48), .7);
      for (double x : {13.0, 18.5, 23.5, 27.0})
        shade(cv, ellipse(x + (x - 19) * .4, 6.5, 1.3, 2.6), Color::hex(0x8a78b0));
      const Shape body = svgPath("M 4 20 L 36 20 Q 35 38 28 42 L 12 42 Q 5 38 4 20 Z");
      shade(cv, body, rush, {.bevel = 1}, [&] {
        for (double y = 23; y < 42; y += 3.2) cv.stroke(segment(2, y, 38, y), darken(rush, .3).alpha(.6), .6);
        for (double x = 6; x < 36; x += 3.4)
          cv.stroke(segment(x, 20, 20 + (x - 20) * .75, 42), lighten(rush, .25).alpha(.35), .5);
      });
      shade(cv, roundRect({3, 18.5, 34, 3.5}, 1.5), darken(rush, .1), {.bevel = .5});
    });
    shade(cv, roundRect({18, -1, 4, 5}, 1), Color::hex(0x5a3a24), {.bevel = .5});  // the peg
  });
}

// A bunch of herbs hung head down from a nail to dry: the stems tied with twine, the leaves fanning out below.
void herbBunch(Canvas& cv, Rect r) {
  cv.fit(r, 30, 50, [&] {
    const Color leaf = Color::hex(0x7a8a52), stem = Color::hex(0x8a7a48);
    castShadow(cv, 2, 3, 3, .4, [&] {
      tube(cv, svgPath("M 15 4 Q 14 8 15 12"), Color::hex(0xc8b088), 1);  // the twine to the nail
      Rng& rng = cv.rng();
      for (int i = 0; i < 9; ++i) {
        const double a = -.55 + i * .14, len = rng.uniform(28, 36);
        const double ex = 15 + std::sin(a) * len, ey = 14 + std::cos(a) * len;
        cv.stroke(segment(15, 13, ex, ey), darken(stem, .1), .7);
        // Pointed leaves set alternately along each hanging stem, drooping with it: a sprig, not a bunch of fruit.
        const double down = 180 - a * 57.2958;
        int side = i % 2 ? 1 : -1;
        for (double k = .3; k < 1; k += .14, side = -side) {
          const double lx = 15 + (ex - 15) * k, ly = 14 + (ey - 14) * k;
          const Color c = mix(leaf, darken(leaf, .35), rng.uniform());
          cv.at(lx, ly, down + side * rng.uniform(30, 50), rng.uniform(.8, 1.1), [&] {
            const Shape blade = svgPath("M0 0 Q2 -2.6 0 -6.4 Q-2 -2.6 0 0Z");
            shade(cv, blade, c, {.bevel = .25});
            cv.stroke(segment(0, -.4, 0, -5.6), lighten(c, .3).alpha(.5), .25);  // the midrib
          });
        }
      }
      shade(cv, roundRect({12, 11, 6, 4}, 1.5), Color::hex(0xc8b088), {.bevel = .4});  // the tie round the stems
    });
    nail(cv, 15, 3);
  });
}

// A pair of fire bellows hung nozzle down from a nail: two pear-shaped boards, the leather pleated between them, a
// brass nozzle and the handles' loop over the nail.
void bellows(Canvas& cv, Rect r) {
  cv.fit(r, 28, 52, [&] {
    const Color board = lighten(kCottageTheme.timber, .1);
    castShadow(cv, 2, 3, 3, .4, [&] {
      tube(cv, svgPath("M 9 10 Q 14 0 19 10"), darken(kLeather, .2), 1.4);
      const Shape leather = svgPath("M 4 14 Q 0 28 8 40 L 20 40 Q 28 28 24 14 Z");
      shade(cv, leather, kLeather, {.bevel = .8}, [&] {
        for (double y = 18; y < 40; y += 4) cv.stroke(segment(2, y, 26, y), darken(kLeather, .35).alpha(.6), .6);
      });
      const Shape face = svgPath("M 7 10 L 21 10 Q 25 24 19 38 L 9 38 Q 3 24 7 10 Z");
      wood(cv, face, {3, 10, 22, 30}, board, Grain::Along, .8);
      cv.stroke(ellipse(14, 24, 3.5, 5), darken(board, .35).alpha(.7), .8);  // the carved boss
      for (Point p : {Point{9, 13}, Point{19, 13}, Point{11, 36}, Point{17, 36}}) stud(cv, p.x, p.y, .7);
      brass(cv, svgPath("M 11 38 L 17 38 L 15.4 51 L 12.6 51 Z"), .6);  // the nozzle
    });
    nail(cv, 14, 3);
  });
}

// A wide straw hat hung on a peg by its ribbon, the brim's plait catching the light.
void strawHat(Canvas& cv, Rect r) {
  cv.fit(r, 50, 34, [&] {
    const Color straw = Color::hex(0xd8b870), ribbon = Color::hex(0x8a3b2f);
    castShadow(cv, 2, 3, 3, .4, [&] {
      shade(cv, ellipse(25, 22, 24, 10), straw, {.bevel = 1}, [&] {
        for (double k = .45; k < 1; k += .11) cv.stroke(ellipse(25, 22, 24 * k, 10 * k), darken(straw, .25).alpha(.5), .5);
      });
      shade(cv, svgPath("M 13 20 Q 12 6 25 5 Q 38 6 37 20 Q 25 24 13 20 Z"), lighten(straw, .05), {.bevel = 1.2});
      shade(cv, svgPath("M 13.2 16 Q 25 19.5 36.8 16 L 37 20 Q 25 24 13 20 Z"), ribbon, {.bevel = .6});
      tube(cv, svgPath("M 36 19 Q 42 24 40 32"), ribbon, 1.4);  // the ribbon's loose end
    });
    shade(cv, roundRect({23, 1, 4, 5}, 1), Color::hex(0x5a3a24), {.bevel = .5});  // the peg
  });
}

// A fern in a terracotta pot standing on the tiles: arching fronds, each a stem with leaflets shrinking to its tip.
void potFern(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .45, 2.5);
  castShadow(cv, 2, 2, 3, .4, [&] {
    cv.fit(r, 40, 60, [&] {
      Rng& rng = cv.rng();
      const Color green = Color::hex(0x5a7a3a);
      for (int i = 0; i < 9; ++i) {
        const double a = -1.25 + i * .31 + rng.uniform(-.08, .08), len = rng.uniform(24, 32);
        const Point tip{20 + std::sin(a) * len, 38 - std::cos(a) * len * .9};
        const Point mid{20 + std::sin(a) * len * .45, 38 - std::cos(a) * len * .75 - 4};
        const Color c = mix(green, lighten(green, .25), rng.uniform());
        for (double k = .15; k < .95; k += .08) {
          const double u = 1 - k;
          const Point p{u * u * 20 + 2 * u * k * mid.x + k * k * tip.x, u * u * 38 + 2 * u * k * mid.y + k * k * tip.y};
          const double size = 3.6 * (1.1 - k);
          for (double side : {-1.0, 1.0})
            cv.at(p.x, p.y, a * 57.3 + side * 70, 1, [&] {
              shade(cv, svgPath("M0 0 Q1.2 -" + std::to_string(size * .5) + " 0 -" + std::to_string(size) +
                                    " Q-1.2 -" + std::to_string(size * .5) + " 0 0Z"),
                    c, {.bevel = .2});
            });
        }
        cv.stroke(svgPath("M 20 38 Q " + std::to_string(mid.x) + " " + std::to_string(mid.y) + " " +
                          std::to_string(tip.x) + " " + std::to_string(tip.y)),
                  darken(c, .2), .6);
      }
      shade(cv, svgPath("M 8 40 L 32 40 L 29 60 L 11 60 Z"), kTerracotta, {.bevel = 1});
      shade(cv, roundRect({6, 37, 28, 6}, 1.5), lighten(kTerracotta, .08), {.bevel = .8});
    });
  });
}

// A dresser of old oak against the limewash: a plate rack of two shelves over a worktop and a two-door cupboard on
// a plinth. What stands on the rack is one of each, unlike each other: a large blue-rimmed plate, a cream jug, a small
// slipware plate, a brown bowl, a green-rimmed plate and a mug, so nothing reads as a set to count.
void welshDresser(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  const Color oak = lighten(t.timber, .12);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .58, 3);
  castShadow(cv, 2.5, 2, 4, .45, [&] {
    cv.fit(r, 90, 160, [&] {
      // The rack: its back boards in the shade of the shelves, the sides, and the cornice.
      const Rect back{6, 8, 78, 86};
      wood(cv, roundRect(back), back, darken(oak, .32), Grain::Along, .4);
      for (double x = 19; x < 84; x += 13) cv.stroke(segment(x, 8, x, 94), darken(oak, .5).alpha(.6), .5);
      for (double x : {2.0, 84.0}) wood(cv, roundRect({x, 4, 5, 90}, .8), {x, 4, 5, 90}, oak, Grain::Along, .6);
      const Rect cornice{0, 0, 90, 8};
      wood(cv, roundRect(cornice, 1), cornice, lighten(oak, .08), Grain::Across, .8);
      cv.stroke(segment(1, 6, 89, 6), darken(oak, .35), .6);
      // Plates stand on the shelves leaning on the back, a groove holding their rims.
      auto plate = [&](double cx, double shelf, double rad, Color body, Color rim) {
        const double cy = shelf - rad;
        shade(cv, ellipse(cx, cy, rad), body, {.bevel = .8, .gloss = .5});
        cv.stroke(ellipse(cx, cy, rad * .82), rim, rad * .16);
        cv.stroke(ellipse(cx, cy, rad * .55), darken(body, .12).alpha(.7), .5);
        cv.fill(ellipse(cx - rad * .35, cy - rad * .4, rad * .18, rad * .1), kHighlight.alpha(.5));
      };
      auto shelf = [&](double y) {
        softShape(cv, roundRect({7, y - 16, 76, 16}), kPlum.alpha(.25), 4);
        const Rect board{5, y, 80, 4};
        wood(cv, roundRect(board, .8), board, lighten(oak, .1), Grain::Across, .5);
        shadeBelow(cv, {6, y + 4, 78, 6}, .45);
      };
      shelf(40);
      plate(22, 40, 15, Color::hex(0xf2ecdc), Color::hex(0x3a5a8a));
      const Shape jug = svgPath("M 43 18 L 55 18 L 54 21 Q 58 30 55 40 L 43 40 Q 40 30 44 21 Z");
      shade(cv, jug, Color::hex(0xe8dcbc), {.bevel = .8, .gloss = .5});
      cv.stroke(svgPath("M 55 23 Q 61 28 55 34"), Color::hex(0xd8caa8), 1.6);
      plate(71, 40, 10, Color::hex(0x8a4a26), Color::hex(0xd8a840));
      shelf(74);
      shade(cv, svgPath("M 10 62 L 34 62 Q 32 74 22 74 Q 12 74 10 62 Z"), Color::hex(0x7a4a2a),
            {.bevel = .8, .gloss = .6});
      cv.fill(ellipse(22, 62, 12, 2), darken(Color::hex(0x7a4a2a), .4));
      plate(52, 74, 13, Color::hex(0xeee6d2), Color::hex(0x5a7a44));
      shade(cv, roundRect({70, 60, 10, 14}, 2), Color::hex(0xc8b490), {.bevel = .6, .gloss = .4});
      cv.stroke(svgPath("M 80 63 Q 85 67 80 71"), Color::hex(0xb8a480), 1.4);
      // The worktop over the cupboard, seen a little from above, and the cupboard's two panelled doors.
      const Rect top{-1, 92, 92, 7};
      wood(cv, roundRect(top, 1), top, lighten(oak, .15), Grain::Across, .8);
      const Rect body{3, 99, 84, 52};
      wood(cv, roundRect(body), body, oak, Grain::Along, .8);
      for (double x : {7.0, 47.0}) {
        const Rect door{x, 103, 36, 44};
        shade(cv, roundRect(door.inset(-1), 1), darken(oak, .45), {.bevel = -.5});
        wood(cv, roundRect(door, 1), door, lighten(oak, .04), Grain::Along, .8);
        cv.stroke(roundRect(door.inset(5), 1), darken(oak, .3).alpha(.7), .8);
        cv.stroke(roundRect(door.inset(6), 1), lighten(oak, .25).alpha(.4), .5);
      }
      for (double x : {40.0, 50.0}) shade(cv, ellipse(x, 125, 1.8), darken(oak, .3), {.bevel = .5, .gloss = .5});
      const Rect plinth{1, 151, 88, 9};
      wood(cv, roundRect(plinth, 1), plinth, darken(oak, .22), Grain::Across, .8);
    });
  });
}

}  // namespace art::room12
