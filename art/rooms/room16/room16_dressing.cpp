// The shop's dressing: the toys and lamps the maker keeps about him, each designed in its own box and drawn once.
// None carries a sun, moon or star, a triangle of the box's colours, or a row of alike things to count.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room16/room16.h"

namespace art::room16 {

using namespace palette;

namespace {

constexpr Color kRose = Color::hex(0xc87a6a);
constexpr Color kSlate = Color::hex(0x5a6478);
constexpr Color kWarmGlass = Color::hex(0xffe2a0);

// A lit pane: warm glass that shines by itself. A lamp's flame lights the room round it; a toy's windows only look lit.
void litPane(Canvas& cv, const Shape& s, bool lightsTheRoom = true) {
  cv.fill(s, kWarmGlass);
  if (lightsTheRoom)
    glow(cv, s);
  else
    shine(cv, s);
}

}  // namespace

void oilLamp(Canvas& cv, Rect r) {
  cv.fit(r, 22, 38, [&] {
    contactShadow(cv, 11, 37.5, 8, 1.2);
    castShadow(cv, 1.5, 1.5, 1.5, .35, [&] {
      metal(cv, svgPath("M4 38 C4 34 8 33 9 30 L13 30 C14 33 18 34 18 38Z"), kBrass, .6);
      Shape font = ellipse(11, 25, 8, 6);
      shade(cv, font, Color::hex(0xc08a4a), {.bevel = 1, .gloss = .6});
      metal(cv, roundRect({6, 17, 10, 3}, 1), kBrass, .4);
    });
    Shape chimney = svgPath("M8 17 C5 13 5 9 8 6 L8 1 L14 1 L14 6 C17 9 17 13 14 17Z");
    cv.fill(chimney, Color::hex(0xfff4dc, .55));
    Shape flame = svgPath("M11 15 C8 12 10 9 11 6 C12 9 14 12 11 15Z");
    litPane(cv, flame);
    haze(cv, ellipse(11, 11, 9), Color::hex(0xffc870, .5), 6);
  });
}

void pullDuck(Canvas& cv, Rect r) {
  // Plain turned wood, a slate wing, two wheels and the string it was pulled by lying slack on the boards.
  cv.fit(r, 34, 28, [&] {
    contactShadow(cv, 16, 27.5, 13, 1.4);
    cv.stroke(svgPath("M28 18 C32 22 30 26 34 27"), Color::hex(0xe8dcc8, .8), .6);
    castShadow(cv, 1.5, 1, 1.5, .35, [&] {
      for (double x : {9.0, 23.0}) {
        wood(cv, ellipse(x, 23.5, 4), {x - 4, 19.5, 8, 8}, darken(kToyTheme.timber, .25), Grain::Across, .6);
        stud(cv, x, 23.5, 1, kCream);
      }
      Shape body = svgPath(
          "M3 14 C3 8 9 8 13 10 L21 10 C21 4 24 1 27 2 C31 3 31 8 28 11 L31 11 L28 14 "
          "C28 19 22 21 15 21 C8 21 3 19 3 14Z");
      wood(cv, body, {3, 1, 28, 20}, lighten(kToyTheme.timber, .1), Grain::Across, .9);
      shade(cv, svgPath("M9 14 C11 11 17 11 20 13 C18 17 12 18 9 14Z"), kSlate, {.bevel = .5});
      cv.fill(ellipse(26.5, 5.5, .9), kPlum);
    });
  });
}

void dollsHouse(Canvas& cv, Rect r) {
  // A tall house on a low plinth: a slate roof with one chimney, a rose front, a door and two lit windows.
  cv.fit(r, 92, 100, [&] {
    contactShadow(cv, 46, 99, 44, 3);
    castShadow(cv, 2.5, 2, 2.5, .4, [&] {
      wood(cv, roundRect({2, 90, 88, 10}, 2), {2, 90, 88, 10}, kToyTheme.timber, Grain::Across, .8);
      shade(cv, roundRect({64, 6, 10, 22}, 1), darken(kRose, .2), {.bevel = .6});
      Rect front{10, 40, 72, 50};
      // Its right side runs back from the front into the shade, so the house stands as a box and not a board.
      wood(cv, polygon({{82, 40}, {90, 35}, {90, 86}, {82, 90}}), {82, 35, 8, 55}, darken(kRose, .35), Grain::Along, .8);
      shade(cv, polygon({{84, 41}, {92, 36}, {92, 38.5}, {84, 43.5}}), darken(kSlate, .2), {.bevel = .4});
      wood(cv, roundRect(front, 1.5), front, kRose, Grain::Along, 1);
      shade(cv, svgPath("M4 42 L46 8 L88 42 Z"), kSlate, {.bevel = 1.2}, [&] {
        for (double y : {18.0, 26.0, 34.0}) cv.stroke(segment(0, y, 92, y), darken(kSlate, .2), .8);
      });
      for (double x : {18.0, 56.0}) {
        Rect w{x, 50, 18, 16};
        shade(cv, roundRect(w.inset(-2), 1), kCream, {.bevel = .6});
        litPane(cv, roundRect(w), false);
        cv.stroke(segment(w.centerX(), w.y, w.centerX(), w.bottom()), kCream, 1.2);
        cv.stroke(segment(w.x, w.centerY(), w.right(), w.centerY()), kCream, 1);
        // A window box of leaves under the sill.
        shade(cv, roundRect({w.x - 2, w.bottom() + 2, w.w + 4, 4}, 1), darken(kToyTheme.timber, .1), {.bevel = .4});
        for (double lx = w.x; lx <= w.right(); lx += 2.4)
          shade(cv, ellipse(lx, w.bottom() + 1.5, 2.4, 1.8), Color::hex(0x5a8a4a), {.bevel = .3});
      }
      Shape doorway = arch({39, 68, 14, 22}, 5);
      shade(cv, doorway, Color::hex(0x3f5f7c), {.bevel = .8});
      stud(cv, 49, 80, 1.2);
      Shape gable = ellipse(46, 30, 5);
      litPane(cv, gable, false);
      cv.stroke(gable, kCream, 1.4);
    });
  });
}

void teddyBear(Canvas& cv, Rect r) {
  // Sitting, legs forward, head a little to one side.
  cv.fit(r, 34, 38, [&] {
    const Color fur = Color::hex(0xb0804e), pale = Color::hex(0xe0c090);
    contactShadow(cv, 17, 37.5, 14, 1.5);
    castShadow(cv, 1.5, 1.5, 1.5, .35, [&] {
      for (double x : {4.0, 30.0}) fabric(cv, ellipse(x, 22, 4, 7), fur, 1);
      fabric(cv, ellipse(17, 26, 11, 11), fur, 1.5);
      fabric(cv, ellipse(17, 28, 6, 6), pale, .8);
      for (double x : {9.0, 25.0}) {
        fabric(cv, ellipse(x, 34, 6, 4), fur, 1);
        fabric(cv, ellipse(x, 34.5, 3, 2.5), pale, .6);
      }
      for (double x : {8.0, 26.0}) fabric(cv, ellipse(x, 4, 4.5), fur, 1);
      fabric(cv, ellipse(17, 10, 10, 9), fur, 1.5);
      fabric(cv, ellipse(17, 13, 5, 3.6), pale, .6);
      cv.fill(ellipse(17, 11.5, 1.6, 1.1), kPlum);
      for (double x : {13.0, 21.0}) cv.fill(ellipse(x, 8, 1.3), kPlum);
      shade(cv, svgPath("M11 18 L17 21 L23 18 L22 22 L17 23 L12 22Z"), kToyTheme.accent, {.bevel = .4});
    });
  });
}

void marionette(Canvas& cv, Rect r) {
  // A jester hanging from its wooden control by six strings, hooked to the wall.
  cv.fit(r, 44, 84, [&] {
    stud(cv, 22, 2, 1.8);
    cv.stroke(segment(22, 2, 22, 7), Color::hex(0x6a4a3a), 1);
    wood(cv, roundRect({4, 7, 36, 4}, 1.5), {4, 7, 36, 4}, kToyTheme.timber, Grain::Across, .6);
    wood(cv, roundRect({20, 4, 4, 12}, 1.5), {20, 4, 4, 12}, kToyTheme.timber, Grain::Along, .6);
    const Color thread = Color::hex(0xe8dcc8, .7);
    const double strings[][4] = {{6, 11, 8, 46},   {38, 11, 36, 46}, {18, 12, 18, 26},
                                 {26, 12, 26, 26}, {10, 11, 15, 80}, {34, 11, 29, 80}};
    for (const auto& s : strings) cv.stroke(segment(s[0], s[1], s[2], s[3]), thread, .5);
    castShadow(cv, 2, 2, 2, .35, [&] {
      const Color green = Color::hex(0x4a7a64);
      for (double x : {15.0, 29.0})
        shade(cv, roundRect({x - 2.5, 58, 5, 22}, 2), x < 20 ? green : kRose, {.bevel = .6});
      shade(cv,
            svgPath("M8 48 C10 40 14 38 15 36 L29 36 C30 38 34 40 36 48 L34 50 L30 44 L30 60 L14 60 L14 44 L10 50Z"),
            kRose, {.bevel = 1}, [&] {
              cv.fill(roundRect({22, 36, 8, 24}), green);
            });
      shade(cv, svgPath("M15 36 L22 40 L29 36 L27 33 L17 33Z"), kCream, {.bevel = .5});
      shade(cv, ellipse(22, 28, 6, 6.5), Color::hex(0xf0cfae), {.bevel = .8});
      cv.fill(ellipse(22, 30, 1.2), kToyTheme.accent);
      shade(cv, svgPath("M15 26 C14 18 20 16 22 20 C24 16 30 18 29 26 C26 23 18 23 15 26Z"), green, {.bevel = .6});
    });
  });
}

void nutcracker(Canvas& cv, Rect r) {
  // A standing soldier on a round base: tall hat, white beard, red coat with a brass belt.
  cv.fit(r, 30, 94, [&] {
    const Color coat = Color::hex(0xb04a3c), navy = Color::hex(0x34405e);
    contactShadow(cv, 15, 93.5, 13, 1.5);
    castShadow(cv, 2, 1.5, 2, .4, [&] {
      shade(cv, ellipse(15, 90, 13, 4), kToyTheme.timber, {.bevel = .8});
      for (double x : {9.0, 17.0}) shade(cv, roundRect({x, 62, 5, 27}, 1.5), navy, {.bevel = .6});
      for (double x : {7.5, 15.5}) shade(cv, roundRect({x, 82, 8, 6}, 2), darken(navy, .4), {.bevel = .4});
      for (double x : {1.0, 25.0}) shade(cv, roundRect({x, 38, 5, 24}, 2.5), coat, {.bevel = .6});
      shade(cv, roundRect({5, 36, 20, 30}, 3), coat, {.bevel = 1.2});
      metal(cv, roundRect({5, 54, 20, 4}), kBrass, .4);
      for (double y : {41.0, 47.0}) stud(cv, 15, y, 1);
      shade(cv, roundRect({8, 20, 14, 16}, 3), Color::hex(0xf0d0b0), {.bevel = .8});
      shade(cv, svgPath("M8 28 C8 36 22 36 22 28 L20 31 L15 33 L10 31Z"), kCream, {.bevel = .6});
      for (double x : {12.0, 18.0}) cv.fill(ellipse(x, 25, 1), kPlum);
      shade(cv, roundRect({7, 2, 16, 19}, 2), navy, {.bevel = .8}, [&] { cv.fill(roundRect({7, 15, 16, 3}), kBrass); });
      shade(cv, ellipse(15, 2, 3, 2), kToyTheme.accent, {.bevel = .4});
    });
  });
}

void puppetTheatre(Canvas& cv, Rect r) {
  // A toy theatre on its stand: a proscenium in cream and gilt, red curtains drawn back, a scalloped pelmet, the
  // stage empty and dark behind.
  cv.fit(r, 100, 128, [&] {
    contactShadow(cv, 50, 127.5, 44, 3);
    castShadow(cv, 3, 2, 3, .4, [&] {
      for (double x : {14.0, 80.0})
        wood(cv, roundRect({x, 84, 6, 44}, 1), {x, 84, 6, 44}, kToyTheme.timber, Grain::Along, .6);
      wood(cv, roundRect({8, 82, 84, 8}, 1.5), {8, 82, 84, 8}, kToyTheme.timber, Grain::Across, .8);
      Shape frame = svgPath("M4 84 L4 20 C4 8 30 2 50 2 C70 2 96 8 96 20 L96 84Z");
      wood(cv, frame, {4, 2, 92, 82}, Color::hex(0xe6d6b4), Grain::Along, 1.2);
      // The stage set with its painted backdrop: a dusk sky over rolling hills, a little castle on the far one,
      // and the boards of the stage in front.
      Rect stage{16, 24, 68, 56};
      cv.fill(roundRect(stage, 2), Paint::vertical(stage, {{0, Color::hex(0x6a78a8)}, {.7, Color::hex(0xe8b888)}}));
      cv.clip(roundRect(stage, 2), [&] {
        cv.fill(ellipse(36, 76, 34, 14), Color::hex(0x6e8a5a));
        cv.fill(ellipse(70, 78, 30, 12), Color::hex(0x58744c));
        shade(cv, roundRect({62, 52, 10, 14}, .5), Color::hex(0xd8c8a8), {.bevel = .4});
        shade(cv, polygon({{61, 52}, {73, 52}, {67, 45}}), Color::hex(0xa85a48), {.bevel = .3});
        softShape(cv, ellipse(30, 40, 8, 2.4), kCream.alpha(.6), 1.2);
        wood(cv, roundRect({16, 72, 68, 8}), {16, 72, 68, 8}, Color::hex(0x8a5a3a), Grain::Across, .4);
      });
      innerShadow(cv, roundRect(stage, 2), 3, 3, .45);
      const Color red = Color::hex(0xa8403a);
      fabric(cv, svgPath("M16 24 L34 24 C28 40 26 56 30 80 L16 80Z"), red, 1.2);
      fabric(cv, svgPath("M84 24 L66 24 C72 40 74 56 70 80 L84 80Z"), red, 1.2);
      fabric(
          cv,
          svgPath("M16 22 L84 22 L84 30 C78 36 72 36 67 30 C61 36 55 36 50 30 C45 36 39 36 33 30 C28 36 22 36 16 30Z"),
          darken(red, .1), 1);
      cv.stroke(svgPath("M6 20 C6 10 30 5 50 5 C70 5 94 10 94 20"), Color::hex(0xc8a050), 1.6);
      metal(cv, roundRect({6, 80, 88, 4}, 1), kBrass, .4);
    });
  });
}

}  // namespace art::room16
