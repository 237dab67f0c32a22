// Room 37, the writer's study. Solution: the peeled wallpaper shows sun, moon (wallpaper lock, wall 0); board 2's
// fretwork cover laid over board 1's grid shows heart, moon (light lock, wall 1); the phone's dial card, a clock
// face, shows star, heart (clock lock, wall 2); the lit lantern throws a window of light with star, sun (window
// lock, wall 3). One dot marks the left wheel, two the right, on every lock and every clue. With all four open the
// cabinet gives the key to the door.
#include "rooms/room37/room37.h"

#include <array>
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/lamps.h"
#include "props/study.h"
#include "props/ui.h"

namespace art {

std::vector<Picture> room37Pictures() {
  return roomPictures({room37::wallPictures, room37::closeUpPictures, room37::itemPictures});
}

namespace room37 {

using namespace level37;
using namespace palette;

namespace {

// A footstool seen a little from above: its buttoned cushion's top receding, a piped front, a walnut rail, turned
// front legs on brass ferrules and the back legs behind them in shade.
void footstool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 2.5);
  const Color cloth = kStudyTheme.cloth, timber = kStudyTheme.timber;
  const double top = r.y, front = r.y + 4, foot = r.y + r.h * .5;
  for (double x : {r.x + 8, r.right() - 11})
    shade(cv, roundRect({x, foot, 3, r.bottom() - 3 - foot}, 1), darken(timber, .35), {.bevel = .3});
  castShadow(cv, 1.5, 1, 1.5, .4, [&] {
    for (double x : {r.x + 3, r.right() - 6}) {
      wood(cv,
           svgPath("M" + std::to_string(x) + " " + std::to_string(foot) + " L" + std::to_string(x + 3) + " " +
                   std::to_string(foot) + " L" + std::to_string(x + 2.5) + " " + std::to_string(r.bottom() - 1.5) +
                   " L" + std::to_string(x + .5) + " " + std::to_string(r.bottom() - 1.5) + "Z"),
           {x, foot, 3, r.bottom() - foot}, timber, Grain::Along, .4);
      metal(cv, roundRect({x + .2, r.bottom() - 2.2, 2.6, 1.6}, .5), kBrass, .3);
    }
    wood(cv, roundRect({r.x + 1, foot - 2.5, r.w - 2, 3}, .8), {r.x, foot - 3, r.w, 3}, timber, Grain::Across, .5);
    Shape seat = polygon({{r.x + 3, top}, {r.right() - 3, top}, {r.right(), front}, {r.x, front}});
    fabric(cv, seat, lighten(cloth, .12), 1);
    for (double f : {.3, .5, .7}) {
      softShape(cv, ellipse(r.x + r.w * f, top + 2, 1.3, .7), kPlum.alpha(.35), .5);
      cv.fill(ellipse(r.x + r.w * f, top + 1.8, .6, .4), lighten(cloth, .3));
    }
    Shape face = roundRect({r.x, front - .5, r.w, foot - 2.5 - front + .5}, 2.5);
    fabric(cv, face, cloth, 1.6);
    cv.fill(face, Paint::vertical({r.x, front, r.w, foot - front},
                                  {{0, kHighlight.alpha(.12)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
    cv.stroke(segment(r.x + 1.5, front, r.right() - 1.5, front), lighten(cloth, .3), .6);
  });
}

// The shell's rug in the study's colours.
void studyRug(Canvas& cv, double x1, double x2, double d1, double d2, Color field, bool round) {
  rug(cv, kStudyTheme, x1, x2, d1, d2, field, kStudyTheme.motif, round);
}

// A flat-woven runner, the study's other rug: a plain field between ruled borders, crossed by three bands of zigzag
// in cream and the band's colour; knotted fringes at both ends. No medallion, so that it reads as another rug.
void flatWeave(Canvas& cv, double x1, double x2, double d1, double d2, Color field, Color band) {
  castShadow(cv, 0, 1.6, 1, .5, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const Rect r{6, 0, x2 - x1 - 12, (d2 - d1) * 190};
      for (double y = 2; y < r.h - 1; y += 2.6)
        cv.mirror((x2 - x1) / 2, [&] { cv.stroke(segment(1, y, 7, y), lighten(field, .5), 1.1); });
      cv.clip(roundRect(r, 1.5), [&] {
        cv.fill(roundRect(r), field);
        for (double inset : {3.0, 7.0}) cv.stroke(roundRect(r.inset(inset), 1), lighten(band, .35).alpha(.8), 1.4);
        for (int k = 0; k < 3; ++k) {
          const double cx = r.x + r.w * (k + 1) / 4, w = r.w * .1;
          cv.fill(roundRect({cx - w / 2, r.y + 9, w, r.h - 18}), band);
          std::string zig = "M" + std::to_string(cx) + " " + std::to_string(r.y + 9);
          for (double y = r.y + 9, side = -1; y <= r.bottom() - 9; y += 6, side = -side)
            zig += " L" + std::to_string(cx + side * w * .32) + " " + std::to_string(y);
          cv.stroke(svgPath(zig), lighten(field, .7), 1.6);
        }
        Rng& rng = cv.rng();
        for (int i = 0; i < 1400; i++) {
          const double x = rng.uniform(r.x, r.right()), y = rng.uniform(0, r.h);
          cv.stroke(segment(x, y, x + .4, y + 2), i % 2 ? kPlum.alpha(.1) : kCream.alpha(.08), .8);
        }
      });
      form(cv, roundRect(r, 1.5));
    });
  });
}

// A velvet curtain drawn back to the wall: rings on the rod along its heading, deep folds that gather at a corded
// tie-back and flare out again to the floor side, the outer edge in shade, a tassel below the tie. Oxblood, so that
// it stands off the green paper.
void curtain(Canvas& cv, Rect r) {
  cv.fit(r, 24, 140, [&] {
    const Color cloth = Color::hex(0x8a3a36);
    Shape drape = svgPath("M0 3 L25 3 C23 40 17 74 13 92 C17 110 24 126 27 140 L0 140Z");
    castShadow(cv, 2, 1.5, 2.5, .45, [&] { fabric(cv, drape, cloth, 2.5); });
    cv.clip(drape, [&] {
      // Each fold runs from the heading to the tie and out again, its lit crest beside its shaded trough.
      for (double f : {.18, .42, .66, .88}) {
        const auto at = [f](double top, double tie, double foot) { return std::array{top * f, tie * f, foot * f}; };
        auto [x0, x1, x2] = at(25, 13, 27);
        std::string trough = "M" + std::to_string(x0) + " 3 C" + std::to_string(x0 - 1) + " 40 " +
                             std::to_string(x1 + 2) + " 74 " + std::to_string(x1) + " 92 C" + std::to_string(x1 + 2) +
                             " 110 " + std::to_string(x2 - 1) + " 126 " + std::to_string(x2) + " 140";
        cv.at(1.8, 0, 0, 1, [&] { cv.stroke(svgPath(trough), kHighlight.alpha(.2), 2.2); });
        cv.stroke(svgPath(trough), kPlum.alpha(.38), 2.4);
      }
      cv.fill(roundRect({-2, 0, 6, 140}), Paint::linear({-2, 0}, {4, 0}, {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(0)}}));
    });
    // The heading and its rings on the rod.
    cv.fill(roundRect({0, 3, 25, 4}), darken(cloth, .2).alpha(.6));
    for (double x : {3.0, 9.5, 16.0, 22.5}) cv.stroke(ellipse(x, 2.4, 2.2, 1.6), darken(kBrass, .1), .8);
    // The tie-back: a gold cord round the gathered waist, its tassel hanging from the knot.
    tube(cv, svgPath("M-1 90 C4 94 10 95 15 91"), Color::hex(0xc89a40), 2.2);
    shade(cv, ellipse(6, 94.5, 2.4, 2), Color::hex(0xd8aa4a), {.bevel = .6});
    shade(cv, svgPath("M4.4 96 L7.6 96 L9 108 L3 108Z"), Color::hex(0xc89a40), {.bevel = .5});
    for (double x : {4.0, 5.5, 7.0, 8.2}) cv.stroke(segment(x, 99, x + .2, 107.5), darken(kBrass, .4).alpha(.6), .35);
  });
}

// The curtain rod over the night window, on two brackets, with turned finials past each curtain.
void curtainRod(Canvas& cv, double x1, double x2, double y) {
  castShadow(cv, 1, 2, 2, .45, [&] {
    for (double x : {x1 + 8, x2 - 8}) metal(cv, roundRect({x - 1.5, y - 4, 3, 6}, 1), darken(kBrass, .2), .6);
    tube(cv, segment(x1, y, x2, y), kBrass, 3.2);
    for (double x : {x1 - 2.5, x2 + 2.5}) brushedBrass(cv, ellipse(x, y, 3.6, 3.2), 1);
  });
  cv.stroke(segment(x1, y - .9, x2, y - .9), kHighlight.alpha(.6), .7);
}

// The night sky with depth: a pale haze of moonlight low over the trees, brighter towards the horizon, and no moon
// or stars of its own, so nothing in the window reads as one of the locks' symbols.
void nightSky(Canvas& cv, Rect r) {
  nightOutside(cv, r);
  softShape(cv, ellipse(r.x + r.w * .6, r.y + r.h * .72, r.w * .5, r.h * .22), Color::hex(0xa8b8e8, .22), 10);
}

// The frames of the dressing are dull brass, unlike the locks' bright brass.
constexpr Color kDullFrame = Color::hex(0x8a6a3c);

// The study's own furniture and dressing, each designed in its box. None repeats on another wall, and none carries a
// symbol, a digit or a row of alike things.

// A terrestrial globe on a turned stand: seas and two vague continents, no marks.
void floorGlobe(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .4, 2.5);
  cv.fit(r, 50, 70, [&] {
    Color timber = kStudyTheme.timber;
    castShadow(cv, 2, 1.5, 2, .4, [&] {
      wood(cv, svgPath("M23 40 L27 40 L28 62 L22 62Z"), {22, 40, 6, 22}, timber, Grain::Along, .8);
      cv.mirror(25, [&] {
        wood(cv, svgPath("M24 60 Q14 63 8 70 L12 70 Q18 65 26 63Z"), {8, 60, 18, 10}, timber, Grain::Across, .6);
      });
      metal(cv, svgPath("M6 22 A19 19 0 0 0 44 22 L42 22 A17 17 0 0 1 8 22Z"), kBrass, .6);
      Shape ball = ellipse(25, 20, 16);
      shade(cv, ball, Color::hex(0x6f9cae), {.bevel = 2.4, .gloss = .5}, [&] {
        Color land = Color::hex(0xc8b27a);
        cv.fill(svgPath("M12 12 C16 8 22 9 24 13 C25 17 20 19 21 24 C22 28 17 30 14 27 C11 23 9 16 12 12Z"), land);
        cv.fill(svgPath("M29 9 C34 8 38 12 37 16 C36 20 32 19 31 23 C30 27 33 30 30 32 C27 30 27 24 26 20 C25 15 26 "
                        "10 29 9Z"),
                land);
      });
      // The ball turns away from the lamp: a shadow on its lower right, a meridian ring of brass round it.
      cv.fill(
          ball,
          Paint::radial(
              {19, 13}, 22,
              {{0, kHighlight.alpha(.3)}, {.45, kHighlight.alpha(0)}, {.8, kPlum.alpha(.25)}, {1, kPlum.alpha(.5)}}));
      cv.stroke(ellipse(25, 20, 6, 16), Color::hex(0x3e6a7e).alpha(.5), .5);
      cv.stroke(ellipse(25, 20, 16, 4), Color::hex(0x3e6a7e).alpha(.5), .5);
      cv.at(25, 20, 20, 1,
            [&] { metal(cv, svgPath("M-1 -19 A19 19 0 0 1 -1 19 L1 19 A17 17 0 0 0 1 -19Z"), kBrass, .5); });
      stud(cv, 25, 3.5, 1.6);
    });
  });
}

// A reading stand, a little table with a galleried top, on which the light lock stands.
void readingStand(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 3);
  cv.fit(r, 74, 32, [&] {
    Color timber = kStudyTheme.timber;
    castShadow(cv, 2, 1, 2, .4, [&] {
      for (double x : {8.0, 62.0})
        cv.at(x, 0, 0, 1, [&] {
          wood(cv, svgPath("M0 0 L4 0 L3.4 24 Q4 28 3 32 L1 32 Q0 28 .6 24Z"), {0, 0, 4, 32}, darken(timber, .15),
               Grain::Along, .6);
        });
      wood(cv, roundRect({4, 3, 66, 8}, 1), {4, 3, 66, 8}, timber, Grain::Across, .8);
      metal(cv, roundRect({33, 6, 8, 2}, 1), kBrass, .4);
      wood(cv, roundRect({0, 0, 74, 3.4}, 1.2), {0, 0, 74, 4}, lighten(timber, .12), Grain::Across, .8);
      // Its top seen from above, behind the gallery's edge.
      wood(cv, polygon({{3, -3}, {71, -3}, {74, .4}, {0, .4}}), {0, -3, 74, 4}, lighten(timber, .22), Grain::Across,
           .4);
      cv.stroke(segment(1, .3, 73, .3), kHighlight.alpha(.5), .5);
    });
  });
}

// The clockmaker's walnut side table: a moulded top seen a little from above, a shallow apron with a boxwood
// stringing and no pulls (nothing in it opens), and four turned legs, the back pair in shade. Board 2 waits on the
// books on it.
void lowChest(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 84, 35, [&] {
    Color c = Color::hex(0x6e4026);
    // A turned leg between y0 and the floor: a square block under the apron, a vase, a ring and a small bun foot.
    auto leg = [&](double x, Color timber) {
      auto at = [&](double dx, double y) { return std::to_string(x + dx) + " " + std::to_string(y); };
      wood(cv, roundRect({x - 2.6, 12, 5.2, 5}, .6), {x - 2.6, 12, 5.2, 5}, timber, Grain::Along, .4);
      wood(cv,
           svgPath("M" + at(-1.6, 17) + " C" + at(-3.4, 20) + " " + at(-3.2, 24) + " " + at(-1.2, 26) + " L" +
                   at(-1.1, 29.5) + " C" + at(-2.6, 31) + " " + at(-2.6, 33.6) + " " + at(-1, 34.6) + " L" +
                   at(1, 34.6) + " C" + at(2.6, 33.6) + " " + at(2.6, 31) + " " + at(1.1, 29.5) + " L" + at(1.2, 26) +
                   " C" + at(3.2, 24) + " " + at(3.4, 20) + " " + at(1.6, 17) + "Z"),
           {x - 3.4, 17, 6.8, 18}, timber, Grain::Along, .4);
      metal(cv, roundRect({x - 2.2, 26.6, 4.4, 1.6}, .8), darken(timber, .1), .3);
      cv.stroke(segment(x - 1.8, 19, x - 2.2, 24), kHighlight.alpha(.35), .5);
    };
    for (double x : {12.0, 72.0}) leg(x, darken(c, .42));  // the back legs, under the top's far edge
    castShadow(cv, 2.5, 1, 2.4, .45, [&] {
      for (double x : {5.0, 79.0}) leg(x, c);
      wood(cv, roundRect({2, 4, 80, 10}, 1), {2, 4, 80, 10}, c, Grain::Across, 1);
      cv.stroke(roundRect({6, 6.4, 72, 5.2}, 1), Color::hex(0xd8b67c, .55), .45);  // the boxwood stringing
      cv.fill(roundRect({2, 12.6, 80, 1.4}, .5), kPlum.alpha(.35));
      wood(cv, roundRect({0, 0, 84, 5}, 1.5), {0, 0, 84, 5}, lighten(c, .14), Grain::Across, .8);
      cv.stroke(segment(1, 3.6, 83, 3.6), kPlum.alpha(.3), .4);  // the moulding's bead
      // Its top seen from above, receding to the wall, lit by the lamp that stands on it.
      wood(cv, polygon({{3, -3.5}, {81, -3.5}, {84, .6}, {0, .6}}), {0, -4, 84, 5}, lighten(c, .3), Grain::Across, .4);
      cv.stroke(segment(1, .4, 83, .4), kHighlight.alpha(.55), .6);
    });
  });
}

// A map of a coastline under glass in a thin walnut frame, hung from a nail by its cord: sepia land on a pale sea,
// a river or two, no names, marks or rose, so it stays quiet beside the locks.
void coastMap(Canvas& cv, Rect r) {
  cv.fit(r, 100, 64, [&] {
    cv.stroke(svgPath("M50 -2 L14 6 M50 -2 L86 6"), darken(kDullFrame, .4), .7);
    stud(cv, 50, -2, 1.3, kDullFrame);
    castShadow(cv, 1.5, 2.5, 2.2, .45, [&] {
      wood(cv, roundRect({0, 4, 100, 60}, 1.5) + roundRect({5, 9, 90, 50}, .5), {0, 4, 100, 60}, Color::hex(0x5a3424),
           Grain::Across, .8);
      Rect sheet{7, 11, 86, 46};
      cv.fill(roundRect(sheet), Color::hex(0xc8c0a8));
      cv.clip(roundRect(sheet), [&] {
        const Color land = Color::hex(0xc4a878), ink = Color::hex(0x7a5a3a, .45);
        Shape coast =
            svgPath("M7 11 L60 11 C56 16 58 20 52 23 C46 26 50 31 44 34 C38 37 42 42 36 45 C30 48 32 53 26 57 L7 57Z");
        cv.fill(coast, land);
        cv.stroke(coast, ink, .7);
        cv.stroke(svgPath("M12 20 C18 24 20 30 28 32 C32 33 36 36 40 37 M16 44 C20 42 24 46 30 44"), ink, .6);
        cv.fill(roundRect(sheet), Paint::radial({30, 20}, 70, {{0, kHighlight.alpha(.12)}, {1, kPlum.alpha(.25)}}));
      });
      innerShadow(cv, roundRect(sheet), 1, 1, .45);
      cv.fill(svgPath("M12 12 L30 12 L16 30 L12 30Z"), kHighlight.alpha(.18));  // the glass's sheen
    });
  });
}

// A small walnut shelf on two scrolled brackets, screwed to the paper: a few bound books leaning together and a bud
// vase with a dried sprig.
void wallShelf(Canvas& cv, Rect r) {
  cv.fit(r, 70, 40, [&] {
    const Color timber = kStudyTheme.timber;
    castShadow(cv, 1.5, 2.5, 2, .45, [&] {
      for (double x : {10.0, 56.0})
        wood(cv,
             svgPath("M" + std::to_string(x) + " 30 L" + std::to_string(x + 4) + " 30 L" + std::to_string(x + 4) +
                     " 34 C" + std::to_string(x + 4) + " 38 " + std::to_string(x + 1) + " 40 " + std::to_string(x) +
                     " 40Z"),
             {x, 30, 4, 10}, darken(timber, .1), Grain::Along, .5);
      bookRow(cv, {6, 12, 26, 18}, Books::Bound);
      // The bud vase: a glazed green body with a narrow neck, a dried sprig in it.
      cv.stroke(svgPath("M48 18 C47 12 44 8 41 4 M48 16 C50 10 53 7 56 5 M47.6 13 L44 11"), Color::hex(0x8a7048), .7);
      for (Point p : {Point{41, 4}, Point{56, 5}, Point{44, 11}, Point{52.5, 7.5}})
        cv.fill(ellipse(p.x, p.y, 1.4, .9), Color::hex(0xb09058));
      shade(cv, svgPath("M46 18 L50 18 L50.5 21 C55 23 55 29 52 30 L44 30 C41 29 41 23 45.5 21Z"), Color::hex(0x5a7a66),
            {.bevel = .8, .gloss = .6});
      wood(cv, roundRect({0, 29.5, 70, 3.5}, .8), {0, 29, 70, 4}, timber, Grain::Across, .6);
      cv.stroke(segment(.5, 29.8, 69.5, 29.8), kHighlight.alpha(.5), .5);
    });
  });
}

// A woven hanging on a brass rod, tied to a nail by its cord: a quiet trailing vine in the cloth's green on cream, a
// border and a fringe, so that the wall over the chair is not bare and nothing on it reads as a symbol.
void hanging(Canvas& cv, Rect r) {
  cv.fit(r, 56, 84, [&] {
    cv.stroke(svgPath("M28 -3 L4 5 M28 -3 L52 5"), darken(kBrass, .45), .7);
    stud(cv, 28, -3, 1.3, kDullFrame);
    castShadow(cv, 1.5, 2.5, 2.2, .4, [&] {
      Shape cloth = svgPath("M4 6 L52 6 L52 74 L4 74Z");
      fabric(cv, cloth, Color::hex(0xd8c8a4), 1.2);
      cv.clip(cloth, [&] {
        cv.stroke(roundRect({8, 10, 40, 60}), kStudyTheme.cloth.alpha(.7), 1.4);
        const Color vine = kStudyTheme.cloth.alpha(.55);
        cv.stroke(svgPath("M28 66 C20 56 36 46 28 36 C20 26 36 18 28 12"), vine, 1);
        for (double y : {58.0, 44.0, 30.0, 18.0})
          for (double side : {-1.0, 1.0}) cv.fill(ellipse(28 + side * 5.5, y + side * 2, 3.4, 1.6), vine);
        cv.fill(roundRect({4, 6, 48, 68}),
                Paint::linear({4, 0}, {52, 0},
                              {{0, kHighlight.alpha(.12)}, {.5, kHighlight.alpha(0)}, {1, kPlum.alpha(.25)}}));
      });
      for (double x = 5; x < 52; x += 2.2) cv.stroke(segment(x, 74, x + .3, 79), Color::hex(0xc8a870, .8), .6);
      tube(cv, segment(1, 6, 55, 6), kBrass, 2.4);
      for (double x : {0.5, 55.5}) brushedBrass(cv, ellipse(x, 6, 2.2), .6);
    });
  });
}

// An oval looking glass in a gilt frame, catching a blur of the lamplit room.
void ovalMirror(Canvas& cv, Rect r) {
  cv.fit(r, 50, 64, [&] {
    castShadow(cv, 1.5, 2.5, 2, .4, [&] {
      metal(cv, ellipse(25, 32, 24, 31), kDullFrame, 1.2);
      Shape glassShape = ellipse(25, 32, 19.5, 26.5);
      cv.fill(glassShape,
              Paint::vertical({0, 6, 50, 54},
                              {{0, Color::hex(0xd8c2a8)}, {.55, Color::hex(0xb89480)}, {1, Color::hex(0x8a6a58)}}));
      cv.clip(glassShape, [&] {
        // The room behind the viewer, dim and soft: green paper, the walnut wainscot, a night window and the lamp's
        // glint.
        cv.fill(roundRect({0, 6, 50, 28}), Color::hex(0x7a9a8a, .55));
        cv.fill(roundRect({0, 38, 50, 22}), Color::hex(0x6a4432, .6));
        cv.stroke(segment(0, 38, 50, 38), Color::hex(0xd8b890, .5), .8);
        softShape(cv, roundRect({28, 14, 13, 16}, .5), Color::hex(0x3a4a6a, .7), .8);
        cv.stroke(svgPath("M34.5 14 L34.5 30 M28 22 L41 22"), Color::hex(0xd8c8b0, .55), .7);
        softShape(cv, ellipse(14, 30, 4, 4), Color::hex(0xffe8b0, .55), 2);
        cv.fill(roundRect({0, 6, 50, 54}), Color::hex(0xd8c2a8, .18));
      });
      cv.fill(svgPath("M12 18 C16 12 22 9 28 8 L24 12 C19 14 16 17 14 22Z"), kHighlight.alpha(.5));
      innerShadow(cv, glassShape, 1.2, 1.2, .5);
    });
  });
}

// A three-leaf folding screen in the study's green cloth, standing zigzag: the middle leaf faces the room, the side
// leaves fold back towards the wall, narrower and darker; arched tops, a quiet trellis in the cloth, brass hinges.
void foldingScreen(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3.5);
  cv.fit(r, 80, 130, [&] {
    Color timber = kStudyTheme.timber;
    castShadow(cv, 3, 1, 3, .4, [&] {
      struct Leaf {
        double x0, x1, top0, top1, foot0, foot1, shadeK;
      };
      const Leaf leaves[] = {{0, 24, 10, 4, 126, 124, .22}, {24, 56, 4, 4, 124, 124, 0}, {56, 80, 4, 10, 124, 126, .3}};
      for (const Leaf& l : leaves) {
        const double mid = (l.x0 + l.x1) / 2, rise = 6;
        Shape frame =
            svgPath("M" + std::to_string(l.x0) + " " + std::to_string(l.top0 + rise) + " Q" + std::to_string(mid) +
                    " " + std::to_string(std::min(l.top0, l.top1) - rise) + " " + std::to_string(l.x1) + " " +
                    std::to_string(l.top1 + rise) + " L" + std::to_string(l.x1) + " " + std::to_string(l.foot1) + " L" +
                    std::to_string(l.x0) + " " + std::to_string(l.foot0) + "Z");
        wood(cv, frame, {l.x0, l.top0, l.x1 - l.x0, l.foot0 - l.top0}, timber, Grain::Along, .9);
        const double in = 3.2;
        Shape cloth = svgPath("M" + std::to_string(l.x0 + in) + " " + std::to_string(l.top0 + rise + in) + " Q" +
                              std::to_string(mid) + " " + std::to_string(std::min(l.top0, l.top1) - rise + 2 * in) +
                              " " + std::to_string(l.x1 - in) + " " + std::to_string(l.top1 + rise + in) + " L" +
                              std::to_string(l.x1 - in) + " " + std::to_string(l.foot1 - 14) + " L" +
                              std::to_string(l.x0 + in) + " " + std::to_string(l.foot0 - 14) + "Z");
        fabric(cv, cloth, kStudyTheme.cloth, 1.4);
        cv.clip(cloth, [&] {
          for (double y = 0; y < 130; y += 9)
            for (double x = l.x0 + ((static_cast<int>(y / 9) % 2) ? 4.5 : 0); x < l.x1; x += 9)
              cv.stroke(polygon({{x, y - 3}, {x + 3, y}, {x, y + 3}, {x - 3, y}}),
                        lighten(kStudyTheme.cloth, .18).alpha(.5), .5);
          // Light falls on the middle leaf; the side leaves turn away from it.
          cv.fill(roundRect({l.x0, 0, l.x1 - l.x0, 130}),
                  Paint::linear({l.x0, 0}, {l.x1, 0}, {{0, kPlum.alpha(l.shadeK)}, {1, kPlum.alpha(l.shadeK * .5)}}));
        });
        Rect low{l.x0 + in, std::min(l.foot0, l.foot1) - 12, l.x1 - l.x0 - 2 * in, 9};
        shade(cv, roundRect(low, 1), darken(timber, .12), {.bevel = -.7});
        for (double x : {l.x0 + 4, l.x1 - 4})
          wood(cv, roundRect({x - 1.5, l.foot0 - 1, 3, 6}, 1), {x - 1.5, 120, 3, 6}, darken(timber, .2), Grain::Along,
               .3);
      }
      for (double x : {24.0, 56.0})
        for (double y : {24.0, 100.0}) metal(cv, roundRect({x - 1.6, y, 3.2, 8}, 1), kBrass, .4);
    });
  });
}

// A parlour palm in a glazed jardinière, standing forward on the boards: arching fronds of narrow leaflets over a
// blue and cream pot on a short stand; designed in a 60 x 112 box, its stand's feet on the box's foot.
void parlourPalm(Canvas& cv, Rect r) {
  const Color frond = Color::hex(0x4e7a40), glaze = Color::hex(0x3e5a82);
  softShape(cv, ellipse(r.centerX() - 4, r.bottom() - 1, r.w * .45, 4), kPlum.alpha(.4), 4);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .3, 2.2);
  cv.fit(r, 60, 112, [&] {
    Rng rng(3701);
    // The fronds behind the pot first, darker, then the nearer ones lit from the lamp at the left.
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < 6; ++i) {
        const double a = -2.6 + i * .42 + rng.uniform(-.08, .08), len = rng.uniform(60, 74) - pass * 12;
        // Each frond rises from the pot and arches over, its tip falling back down.
        const double out = std::abs(std::cos(a));
        const Point base{30, 74}, tip{30 + std::cos(a) * len * .46, 74 + std::sin(a) * len * (1 - out * .5) + out * 10};
        const Point mid{30 + std::cos(a) * len * .4, 74 + std::sin(a) * len * 1.05 - 4};
        const Color c = pass ? mix(frond, lighten(frond, .2), rng.uniform()) : darken(frond, .3);
        cv.stroke(svgPath("M" + std::to_string(base.x) + " " + std::to_string(base.y) + " Q" + std::to_string(mid.x) +
                          " " + std::to_string(mid.y) + " " + std::to_string(tip.x) + " " + std::to_string(tip.y)),
                  darken(c, .2), .8);
        for (int k = 2; k < 18; ++k) {
          const double u = k / 18.0, x = (1 - u) * (1 - u) * base.x + 2 * u * (1 - u) * mid.x + u * u * tip.x,
                       y = (1 - u) * (1 - u) * base.y + 2 * u * (1 - u) * mid.y + u * u * tip.y;
          const double l = 11 * (1 - u * .55);
          for (double side : {-1.0, 1.0})
            tube(cv, segment(x, y, x + side * l * .55 + std::cos(a) * 3, y + l * .7), c, .9);
        }
      }
    // The jardinière: a glazed bowl with a cream band, on a short three-legged walnut stand.
    castShadow(cv, 2, 1.5, 2, .4, [&] {
      for (double x : {17.0, 29.0, 41.0})
        wood(cv, roundRect({x, 96, 3, 16}, 1), {x, 96, 3, 16}, kStudyTheme.timber, Grain::Along, .4);
      wood(cv, roundRect({12, 94, 36, 4}, 1.5), {12, 94, 36, 4}, lighten(kStudyTheme.timber, .1), Grain::Across, .5);
      shade(cv, svgPath("M14 72 L46 72 C46 86 40 94 30 94 C20 94 14 86 14 72Z"), glaze, {.bevel = 1.2, .gloss = .7});
      cv.stroke(svgPath("M15 79 C22 81 38 81 45 79"), Color::hex(0xead6a8).alpha(.8), 1.6);
      shade(cv, ellipse(30, 72, 16.5, 2.6), darken(glaze, .15), {.bevel = .5});
      cv.fill(ellipse(30, 72.3, 14, 1.8), Color::hex(0x3a2a24));  // the soil
    });
  });
}

// A chaise longue under the portrait, its high scrolled end at the left and its back falling away to the right, in a
// plum velvet of its own; designed in a 200 x 90 box, its feet on the box's foot. The drum table stands before it.
void chaiseLongue(Canvas& cv, Rect r) {
  const Color velvet = Color::hex(0x6a3042), timber = kStudyTheme.timber;
  softShape(cv, ellipse(r.centerX() + 8, r.bottom() - 1, r.w * .56, 5), kPlum.alpha(.4), 5);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .46, 3);
  cv.fit(r, 200, 90, [&] {
    castShadow(cv, 2.5, 1.5, 3, .4, [&] {
      // Short turned feet on brass cups; the far ones stand behind in the frame's shade.
      for (double x : {14.0, 96.0, 180.0}) {
        wood(cv,
             svgPath("M" + std::to_string(x) + " 78 L" + std::to_string(x + 6) + " 78 L" + std::to_string(x + 4.6) +
                     " 88 L" + std::to_string(x + 1.4) + " 88Z"),
             {x, 78, 6, 10}, darken(timber, .1), Grain::Along, .4);
        metal(cv, roundRect({x + 1, 87, 4, 2.4}, .8), kBrass, .3);
      }
      // The back, buttoned, highest by the scroll and sweeping down towards the foot end.
      const Shape back = svgPath("M18 22 C60 10 110 24 160 40 C172 44 176 52 170 56 L20 56Z");
      fabric(cv, back, darken(velvet, .06), 2.2);
      cv.clip(back, [&] {
        cv.fill(roundRect({0, 0, 200, 60}), Paint::vertical({0, 0, 200, 60}, {{0, kHighlight.alpha(.16)},
                                                                              {.5, kPlum.alpha(0)},
                                                                              {1, kPlum.alpha(.45)}}));
        for (int row = 0; row < 2; row++)
          for (double x = 34 + row * 11; x < 150; x += 22) {
            const double y = 30 + row * 10 + (x - 34) * .1;
            softShape(cv, ellipse(x, y + .4, 2, 1.6), kPlum.alpha(.4), .8);
            shade(cv, ellipse(x, y, 1), lighten(velvet, .12), {.bevel = .4});
          }
      });
      cv.stroke(svgPath("M19 22.6 C60 10.6 110 24.6 160 40.6 C170 44 174 50 170 55"), lighten(velvet, .3).alpha(.6),
                1);
      // The seat: a long squab, its top seen a little from above, its front piped, over a show-wood rail.
      const Shape seatTop = polygon({{22, 52}, {182, 52}, {190, 60}, {14, 60}});
      fabric(cv, seatTop, lighten(velvet, .1), 1.2);
      cv.fill(seatTop, Paint::vertical({14, 52, 176, 8}, {{0, kPlum.alpha(.3)}, {1, kHighlight.alpha(.12)}}));
      const Shape seatFront = roundRect({12, 59.5, 180, 11}, 3);
      fabric(cv, seatFront, velvet, 1.6);
      cv.fill(seatFront, Paint::vertical({12, 59.5, 180, 11}, {{0, kHighlight.alpha(.12)}, {1, kPlum.alpha(.35)}}));
      cv.stroke(segment(14, 60, 190, 60), lighten(velvet, .3), .9);
      wood(cv, roundRect({10, 70, 184, 8}, 2), {10, 70, 184, 8}, timber, Grain::Across, .8);
      cv.stroke(segment(12, 70.6, 192, 70.6), kHighlight.alpha(.45), .7);
      shadeBelow(cv, {10, 78, 184, 3}, .35);
      // The scrolled head end: a tall arm rolled outwards, its spiral facing us, its inner face in shade.
      const Shape arm = svgPath("M4 70 L4 24 C4 6 30 4 32 20 L30 70Z");
      fabric(cv, arm, velvet, 2.2);
      cv.clip(arm, [&] {
        cv.fill(roundRect({0, 0, 34, 72}), Paint::linear({4, 0}, {32, 0}, {{0, kPlum.alpha(.2)},
                                                                           {.35, kHighlight.alpha(.16)},
                                                                           {.75, kHighlight.alpha(0)},
                                                                           {1, kPlum.alpha(.4)}}));
      });
      fabric(cv, ellipse(18, 20, 11, 10), lighten(velvet, .05), 1.4);
      cv.stroke(svgPath("M18 20 C21 20 22 17 19 15.6 C14.6 14 11 18 12.6 22 C14.4 26.4 22 26.6 25.6 21"),
                darken(velvet, .35).alpha(.7), .8);
      cv.stroke(svgPath("M5.4 22 C6 8 29 6 30.6 18"), lighten(velvet, .3).alpha(.6), .9);
      // A bolster at the head, lying along the arm, its end tied in a tassel.
      fabric(cv, roundRect({28, 44, 36, 11}, 5.5), lighten(velvet, .16), 1.4);
      cv.fill(ellipse(64, 49.5, 2.6, 5.4), darken(velvet, .2));
      tube(cv, segment(65, 50, 67, 56), kBrass, .9);
    });
  });
}

// A round drum table on a pedestal, the candle on it.
void drumTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .4, 3);
  cv.fit(r, 100, 46, [&] {
    Color timber = kStudyTheme.timber;
    castShadow(cv, 2, 1, 2.2, .45, [&] {
      wood(cv, svgPath("M44 16 L56 16 L54 38 L46 38Z"), {44, 16, 12, 22}, darken(timber, .1), Grain::Along, .7);
      cv.mirror(50, [&] {
        wood(cv, svgPath("M47 36 Q34 38 24 46 L30 46 Q38 41 50 40Z"), {24, 36, 26, 10}, darken(timber, .2),
             Grain::Across, .6);
      });
      wood(cv, roundRect({6, 4, 88, 12}, 2), {6, 4, 88, 12}, timber, Grain::Across, .9);
      metal(cv, roundRect({46, 8, 8, 2.4}, 1), kBrass, .4);
      wood(cv, ellipse(50, 4, 48, 4.4), {2, 0, 96, 9}, lighten(timber, .12), Grain::Across, .9);
    });
  });
}

// A glass oil lamp: brass font, a tall chimney, a warm flame. Lit, it is wall 3's lamp.
void oilLamp(Canvas& cv, Rect r) {
  cv.fit(r, 24, 40, [&] {
    castShadow(cv, 1, .8, 1.2, .4, [&] {
      metal(cv, ellipse(12, 38, 9, 2), kBrass, .6);
      metal(cv, svgPath("M10 36 L14 36 L13 30 L11 30Z"), kBrass, .5);
      metal(cv, ellipse(12, 26, 8, 5), kBrass, 1);
      metal(cv, roundRect({8.5, 19, 7, 3}, 1), kBrass, .5);
      Shape chimney = svgPath("M9.5 19 C6 16 6.5 11 10 8 L10 1 L14 1 L14 8 C17.5 11 18 16 14.5 19Z");
      shade(cv, chimney, Color::hex(0xffe8b8), {.bevel = .6, .gloss = .6});
      // The flame on its wick, amber at its edge and white at its heart, seen through the glass.
      cv.fill(ellipse(12, 13.5, 3.8, 5.2), Color::hex(0xffc870, .55));
      Shape flame = svgPath("M12 8.6 C13.8 11.4 14.4 13.6 13.6 15.6 C13.1 16.8 10.9 16.8 10.4 15.6 C9.6 13.6 10.2 11.4 12 8.6Z");
      cv.fill(flame, Color::hex(0xffa838));
      cv.fill(ellipse(12, 14.4, 1.1, 1.9), Color::hex(0xfffbe8));
      cv.stroke(segment(12, 16.4, 12, 18.6), Color::hex(0x4a3020), .5);
      glow(cv, chimney);
      lightPool(cv, 12, 14, 70, 60, kWarmLight, .5);
      haze(cv, ellipse(12, 13, 10), Color::hex(0xffc060, .35), 6);
    });
  });
}

// A wing chair in mustard velvet, warm against the green paper, seen a little from above: a buttoned back between its wings (their inner
// faces in shade), a loose seat cushion whose top recedes to the floor's vanishing point with a piped front edge,
// scrolled arms rolled over like tubes, a skirted base and turned front legs.
void wingChair(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3.5);
  cv.fit(r, 80, 72, [&] {
    const Color cloth = Color::hex(0xa8823c);
    const Color piping = lighten(cloth, .28);
    castShadow(cv, 3, 1, 3, .45, [&] {
      for (double x : {10.0, 66.0}) {
        wood(cv,
             svgPath("M" + std::to_string(x) + " 62 L" + std::to_string(x + 4) + " 62 L" + std::to_string(x + 3.3) +
                     " 72 L" + std::to_string(x + .7) + " 72Z"),
             {x, 62, 4, 10}, kStudyTheme.timber, Grain::Along, .4);
        metal(cv, roundRect({x + .4, 70.4, 3.2, 1.6}, .6), kBrass, .3);
      }
      // The back: buttoned, lit at its crest, falling into shade behind the cushion.
      Shape back = svgPath("M14 4 C14 0 66 0 66 4 L68 44 L12 44Z");
      fabric(cv, back, cloth, 2.2);
      cv.clip(back, [&] {
        cv.fill(roundRect({0, 0, 80, 46}), Paint::vertical({0, 0, 80, 46}, {{0, kHighlight.alpha(.2)},
                                                                            {.3, kHighlight.alpha(0)},
                                                                            {.8, kPlum.alpha(.2)},
                                                                            {1, kPlum.alpha(.45)}}));
        for (int row = 0; row < 3; row++)
          for (int col = 0; col < (row % 2 ? 4 : 3); col++) {
            const double x = (row % 2 ? 22.0 : 28.0) + col * 12, y = 11 + row * 10;
            // Each button pulls the cloth into a dimple, its creases running to its neighbours.
            cv.stroke(svgPath("M" + std::to_string(x - 6) + " " + std::to_string(y - 5) + " L" + std::to_string(x) +
                              " " + std::to_string(y) + " L" + std::to_string(x + 6) + " " + std::to_string(y - 5)),
                      darken(cloth, .35).alpha(.45), .6);
            softShape(cv, ellipse(x, y + .4, 2.2, 1.8), kPlum.alpha(.35), .8);
            shade(cv, ellipse(x, y, 1.1), lighten(cloth, .1), {.bevel = .4});
          }
      });
      cv.stroke(svgPath("M14.5 4.5 C15 1 65 1 65.5 4.5"), piping.alpha(.7), .9);
      // The wings: their outer faces towards the room, their inner faces in the back's shade.
      cv.mirror(40, [&] {
        Shape wing = svgPath("M2 14 C2 8 14 6 16 12 L16 50 L4 50 C2 40 2 24 2 14Z");
        fabric(cv, wing, darken(cloth, .04), 2);
        cv.clip(wing, [&] {
          cv.fill(
              roundRect({0, 0, 18, 52}),
              Paint::linear({2, 0}, {16, 0}, {{0, kHighlight.alpha(.12)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
        });
        cv.stroke(svgPath("M2.4 14 C2.4 8.6 13.6 6.6 15.6 12"), piping.alpha(.6), .8);
      });
      // The seat cushion: its top seen from above, narrower at the back, then its front, piped along both edges.
      Shape seatTop = polygon({{15, 41}, {65, 41}, {71, 49}, {9, 49}});
      fabric(cv, seatTop, lighten(cloth, .1), 1.4);
      cv.fill(seatTop, Paint::vertical({9, 41, 62, 8}, {{0, kPlum.alpha(.3)}, {1, kHighlight.alpha(.12)}}));
      Shape seatFront = roundRect({8, 48.5, 64, 8.5}, 2.5);
      fabric(cv, seatFront, cloth, 1.6);
      cv.fill(seatFront, Paint::vertical({8, 48.5, 64, 8.5}, {{0, kHighlight.alpha(.12)}, {1, kPlum.alpha(.3)}}));
      cv.stroke(segment(10, 49, 70, 49), piping, .9);
      cv.stroke(segment(10, 56.4, 70, 56.4), darken(cloth, .3), .7);
      // The skirted base under the cushion, in shade.
      Shape base = roundRect({5, 56, 70, 8}, 2);
      fabric(cv, base, darken(cloth, .14), 1.4);
      for (double x = 12; x < 72; x += 9) cv.stroke(segment(x, 57, x, 63.6), kPlum.alpha(.25), .6);
      // The arms, rolled like tubes: lit along their crests, shaded beneath, each ending in a scroll.
      cv.mirror(40, [&] {
        Shape arm = roundRect({0, 34, 14, 28}, 5);
        fabric(cv, arm, cloth, 2);
        cv.clip(arm, [&] {
          cv.fill(roundRect({0, 34, 14, 28}), Paint::linear({0, 0}, {14, 0},
                                                            {{0, kPlum.alpha(.25)},
                                                             {.35, kHighlight.alpha(.18)},
                                                             {.7, kHighlight.alpha(0)},
                                                             {1, kPlum.alpha(.35)}}));
        });
        Shape scroll = ellipse(7, 38.5, 6.4, 4.4);
        fabric(cv, scroll, lighten(cloth, .06), 1.2);
        cv.stroke(svgPath("M7 38.5 C9 38.5 9.6 36.6 7.6 35.8 C4.6 35 2.6 37.6 3.6 40 C4.8 42.6 9.6 42.8 11.6 39.6"),
                  darken(cloth, .35).alpha(.7), .7);
        cv.stroke(svgPath("M1.2 37 C2.2 34.4 11.8 34.4 12.8 37"), piping.alpha(.7), .8);
      });
    });
  });
}

// The painting is dressing: dull, low-contrast and unlike any symbol of the room's locks. A silhouette portrait, dark
// on a dull oval mat.
void portrait(Canvas& cv) {
  cv.fill(roundRect({0, 0, 100, 100}), Color::hex(0x5a3a34));
  shade(cv, ellipse(50, 50, 42, 46), Color::hex(0xc8b08c), {.bevel = -.6});
  Color shadow = Color::hex(0x4e3432);
  // A lady facing left: nose, lips and chin in front, her hair in a bun at the back.
  cv.fill(svgPath("M14 100 C16 84 26 78 38 76 C40 72 40 68 38 64 C34 62 30 60 30 56 C30 54 32 53 31 51 C29 50 30 49 "
                  "29 47 L24 42 C26 40 28 38 28 34 C28 22 40 14 54 16 C64 17 72 24 74 32 C84 30 88 40 80 46 C76 50 72 "
                  "48 70 52 C68 58 64 62 62 66 C64 72 72 76 84 80 C90 84 90 92 88 100Z"),
          shadow);
}

// The study's own portrait frame: a walnut moulding with a carved crest, a dull-brass oval slip round the
// silhouette, hung from a cord on a picture rail hook.
void portraitFrame(Canvas& cv, Rect r) {
  cv.fit(r, 54, 70, [&] {
    cv.stroke(svgPath("M27 -6 L10 10 M27 -6 L44 10"), darken(kDullFrame, .4), .8);
    stud(cv, 27, -6, 1.4, kDullFrame);
    castShadow(cv, 1.5, 2.5, 2.2, .45, [&] {
      Shape moulding = roundRect({2, 6, 50, 64}, 2) + roundRect({7, 11, 40, 54}, 1);
      wood(cv, moulding, {2, 6, 50, 64}, Color::hex(0x5a3424), Grain::Along, 1);
      cv.fill(svgPath("M19 6 Q27 -2 35 6Z"), Color::hex(0x5a3424));
      metal(cv, svgPath("M21 6 Q27 0 33 6Z"), kDullFrame, .5);
      cv.fill(roundRect({7, 11, 40, 54}, 1), Color::hex(0x5a3a34));
      Shape oval = ellipse(27, 38, 18, 24);
      cv.clip(oval, [&] { cv.fit({9, 14, 36, 48}, 100, 100, [&] { portrait(cv); }); });
      metal(cv, ellipse(27, 38, 19.6, 25.6) + ellipse(27, 38, 18, 24), kDullFrame, .8);
      innerShadow(cv, oval, 1, 1, .5);
    });
  });
}

// A writer's waste basket: woven wicker on a rim, discarded drafts crumpled in it, each ball of paper faceted with
// creases so it never reads as an egg; nothing lies loose beside it.
void crumpledDraft(Canvas& cv, double x, double y, double r) {
  Shape ball =
      svgPath("M" + std::to_string(x - r) + " " + std::to_string(y) + " L" + std::to_string(x - r * .6) + " " +
              std::to_string(y - r * .8) + " L" + std::to_string(x + r * .1) + " " + std::to_string(y - r) + " L" +
              std::to_string(x + r * .8) + " " + std::to_string(y - r * .6) + " L" + std::to_string(x + r) + " " +
              std::to_string(y + r * .1) + " L" + std::to_string(x + r * .6) + " " + std::to_string(y + r * .8) + " L" +
              std::to_string(x - r * .2) + " " + std::to_string(y + r * .9) + " L" + std::to_string(x - r * .8) + " " +
              std::to_string(y + r * .6) + "Z");
  paper(cv, ball, Color::hex(0xeee2c6));
  cv.fill(ball, Paint::radial({x - r * .4, y - r * .5}, r * 1.6,
                              {{0, kHighlight.alpha(.35)}, {.5, kHighlight.alpha(0)}, {1, kPlum.alpha(.35)}}));
  const Color crease = kPlum.alpha(.4);
  cv.stroke(svgPath("M" + std::to_string(x - r * .6) + " " + std::to_string(y - r * .2) + " L" + std::to_string(x) +
                    " " + std::to_string(y + r * .1) + " L" + std::to_string(x + r * .5) + " " +
                    std::to_string(y - r * .5) + " M" + std::to_string(x) + " " + std::to_string(y + r * .1) + " L" +
                    std::to_string(x + r * .1) + " " + std::to_string(y + r * .7)),
            crease, r * .09);
  cv.stroke(ball, kPlum.alpha(.45), r * .08);
}

void draftsBasket(Canvas& cv, Rect r) {
  contactShadow(cv, r.x + r.w * .36, r.bottom() - 1, r.w * .36, 2.5);
  castShadow(cv, 1.5, 1, 2, .4, [&] {
    cv.fit(r, 44, 26, [&] {
      crumpledDraft(cv, 12, 5.5, 5.4);
      crumpledDraft(cv, 20.5, 4.2, 4.6);
      Shape body = svgPath("M3 6 L29 6 L26 26 L6 26Z");
      shade(cv, body, Color::hex(0xb08a54), {.bevel = 1});
      cv.clip(body, [&] {
        for (double y = 8; y < 26; y += 3.2) cv.stroke(segment(0, y, 32, y), Color::hex(0x6a4a24, .55), .7);
        for (double x = 4; x < 30; x += 3.6)
          cv.stroke(segment(x, 6, x - (x - 16) * .15, 26), Color::hex(0x6a4a24, .3), .5);
        cv.fill(roundRect({0, 0, 32, 26}),
                Paint::linear({3, 0}, {29, 0}, {{0, kHighlight.alpha(.15)}, {1, kPlum.alpha(.3)}}));
      });
      shade(cv, roundRect({2, 4.4, 28, 3.2}, 1.5), Color::hex(0x8a6434), {.bevel = .6});
    });
  });
}

// On the writing desk: a letter begun, the inkwell and its quill.
void letterAndInk(Canvas& cv, Rect r) {
  cv.fit(r, 60, 14, [&] {
    paper(cv, polygon({{4, 10}, {30, 8}, {34, 13}, {6, 14.5}}), Color::hex(0xf0e4c8));
    for (double k : {.4, .6, .8})
      cv.stroke(segment(8 + k * 2, 10 + k * 4, 26 + k * 4, 9 + k * 4), kNavy.alpha(.25), .5);
    castShadow(cv, 1, .8, 1, .4, [&] {
      glass(cv, roundRect({42, 6, 10, 8}, 2), Color::hex(0x2a3448, .85));
      metal(cv, roundRect({44, 4.5, 6, 2.4}, 1), kBrass, .5);
      cv.at(47, 5, 28, .9, [&] { quill(cv, Color::hex(0xf2ead8)); });
    });
  });
}

// A cup of tea gone cold beside the candle.
void teacup(Canvas& cv, Rect r) {
  cv.fit(r, 20, 12, [&] {
    castShadow(cv, 1, .6, 1, .4, [&] {
      shade(cv, ellipse(10, 11, 9, 1.6), kCream, {.bevel = .6});
      shade(cv, svgPath("M4 4 L16 4 Q16 10 10 10.5 Q4 10 4 4Z"), kCream, {.bevel = .8, .gloss = .4});
      cv.stroke(svgPath("M16 5 Q19.5 5 19 7.5 Q18.5 9 15.5 8.5"), darken(kCream, .2), .9);
      cv.fill(ellipse(10, 4.2, 5.6, 1.1), Color::hex(0x8a5a2c));
    });
  });
}

// A wall sconce of one piece: a brass back plate, an arm curving out and up into a cup, a candle bulb in it and a
// pleated shade held over the bulb on the cup's gallery.
void armSconce(Canvas& cv, Rect r) {
  cv.fit(r, 26, 40, [&] {
    castShadow(cv, 1.5, 3, 2, .35, [&] {
      metal(cv, ellipse(5, 28, 4, 7), kBrass, .8);
      tube(cv, svgPath("M6 30 C14 31 18 29 18 22"), darken(kBrass, .05), 2.4);
      metal(cv, svgPath("M13 22 L23 22 L21 26 L15 26Z"), kBrass, .5);
      metal(cv, roundRect({14, 14, 8, 1.6}, .8), kBrass, .3);
      for (double x : {14.6, 21.4}) cv.stroke(segment(x, 15, x, 22), darken(kBrass, .2), .7);
      Shape bulb = svgPath("M16.5 22 L16.5 17 C16.5 14 19.5 14 19.5 17 L19.5 22Z");
      cv.fill(bulb, Color::hex(0xfff4d4));
      glow(cv, bulb);
      Shape shadeShape = svgPath("M9 16 L27 16 L23.5 2 L12.5 2Z");
      shade(cv, shadeShape, Color::hex(0xf6d9a0), {.bevel = .5}, [&] {
        cv.fill(shadeShape, Paint::radial({18, 13}, 12, {{0, Color::hex(0xfff6d8)}, {1, Color::hex(0xf2b45a)}}));
        for (double x = 12; x < 25; x += 2.6)
          cv.stroke(segment(x, 2.5, x + (x - 18) * .25, 15.5), Color::hex(0xd89a50, .35), .4);
      });
      glow(cv, shadeShape);
      haze(cv, ellipse(18, 10, 11), Color::hex(0xffc060, .4), 6);
    });
  });
  lightPool(cv, r.x + r.w * .7, r.y + r.h * .35, 45, 50, kWarmLight, .45);
}

// The shade a piece of furniture stands in: dark close under its foot and a softer fall on the boards round it.
void grounded(Canvas& cv, Rect r) {
  softShape(cv, ellipse(r.centerX() + r.w * .06, r.bottom() - 1, r.w * .62, 6), kPlum.alpha(.45), 5);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 3);
}

// Wall 0: the door wall. The sconce at the upper left is its lamp; the lock plate and the torn panel are the paper's
// cream colourway.
void wall0(Canvas& cv, bool fromAcross) {
  studyShell(cv);
  studyRug(cv, 120, 340, .24, .86, kStudyTheme.accent, true);
  grounded(cv, {46, 172, 50, 70});
  floorGlobe(cv, {46, 172, 50, 70});
  grounded(cv, {272, 214, 48, 28});
  draftsBasket(cv, {272, 214, 48, 28});
  armSconce(cv, {92, 74, 24, 37});
  studyLockOnWall(cv, kWallpaperLock, kWallpaperLockOnWall, fromAcross);
  grounded(cv, {kCabinetPainted.x + 6, kCabinetPainted.y, kCabinetPainted.w - 12, kCabinetPainted.h - 3});
  studyCabinet(cv, kCabinetPainted);
  sampler(cv, kWallpaperOnWall);
  studyDoor(cv, kDoorPainted, kDoorCasing, kDoorCasing + 2);
}

// Wall 1: the reading corner. The banker's lamp on the chest is its lamp.
void wall1(Canvas& cv, bool fromAcross) {
  studyShell(cv);
  flatWeave(cv, 140, 340, .3, .9, darken(kStudyTheme.accent, .1), kStudyTheme.cloth);
  bookcase(cv, {44, 74, 80, 166}, kStudyTheme.timber, 5, Books::Bound);
  ovalMirror(cv, {344, 82, 46, 60});
  coastMap(cv, {196, 80, 90, 57.6});
  grounded(cv, {162, 216, 88, 32});
  readingStand(cv, {162, 216, 88, 32});
  // The lamp box stands on the stand's top in its own shade.
  softShape(cv, ellipse(206, 216.5, 28, 2.6), kPlum.alpha(.55), 1.6);
  grounded(cv, {268, 213, 84, 35});
  lowChest(cv, {268, 213, 84, 35});
  bookPile(cv, {263, 191, 28, 23}, 4);
  bankersLamp(cv, {304, 184, 40, 30}, true);
  // The bulb's light under the green shade: a glowing rim and a soft cone down onto the chest's lid.
  const Shape underShade = ellipse(324, 198.2, 13, 2);
  cv.fill(underShade, Color::hex(0xfff2c4));
  glow(cv, underShade);
  haze(cv, polygon({{310, 198}, {338, 198}, {352, 214}, {296, 214}}), Color::hex(0xffe2a0, .38), 3);
  studyLockOnWall(cv, kLightLock, kLightLockOnWall, fromAcross);
  // Nearest of all, forward of the chest at the right: the palm, its fronds over the wainscot.
  parlourPalm(cv, {374, 152, 60, 112});
}

// Wall 2: the clock lock high on the right; the candle on the drum table is its lamp.
void wall2(Canvas& cv, bool fromAcross) {
  studyShell(cv);
  studyRug(cv, 120, 360, .25, .88, kStudyTheme.accent, false);
  grounded(cv, {46, 112, 80, 130});
  foldingScreen(cv, {46, 112, 80, 130});
  portraitFrame(cv, {196, 80, 54, 70});
  wallShelf(cv, {278, 112, 63, 36});
  // The wall's seat under the portrait, standing out on the boards behind the drum table.
  chaiseLongue(cv, {140, 150, 190, 88});
  grounded(cv, {170, 198, 110, 46});
  drumTable(cv, {170, 198, 110, 46});
  candle(cv, {216, 150, 18, 50});
  teacup(cv, {244, 190, 18, 11});
  studyLockOnWall(cv, kClockLock, kClockPainted, fromAcross);
  grounded(cv, {338, 216, 50, 28});
  footstool(cv, {338, 216, 50, 28});
  // Board 1 stands on the cushion: its shadow there, so that it sits on it.
  softShape(cv, ellipse(kBoard1OnWall.drawAt.x + 9, 216.8, 11, 1.4), kPlum.alpha(.3), 1);
}

// Wall 3: the night window over the desk; the oil lamp on the desk is its lamp, the lantern in the corner stays dark
// until it is switched on.
void wall3(Canvas& cv, bool fromAcross) {
  studyShell(cv);
  ragRug(cv, 150, 330, .4, .9, {kStudyTheme.cloth, kStudyTheme.accent, Color::hex(0xc9bba6), Color::hex(0x8a4a5a)});
  grounded(cv, {52, 170, 84, 74});
  wingChair(cv, {52, 170, 84, 74});
  hanging(cv, {70, 74, 48, 72});
  sashWindow(cv, {222, 76, 108, 84}, Color::hex(0xe3d4b8), [&] { nightSky(cv, {214, 72, 124, 92}); });
  curtainRod(cv, 196, 356, 70);
  curtain(cv, {202, 70, 24, 134});
  cv.flipped(276, [&] { curtain(cv, {202, 70, 24, 134}); });
  grounded(cv, {196, 195, 160, 50});
  writingDesk(cv, {196, 195, 160, 50}, kStudyTheme.timber);
  oilLamp(cv, {214, 158, 22, 38});
  letterAndInk(cv, {318, 182, 36, 9});
  studyLockOnWall(cv, kWindowLock, kWindowLockOnWall, fromAcross);
}

void wall3WithLantern(Canvas& cv, bool fromAcross) {
  wall3(cv, fromAcross);
  lanternCrate(cv, kLanternCrate);
  room37::lantern(cv, kLanternOnWall, false);  // the room's own, not the kit's ship lantern
}

void paintWall(Canvas& cv, int wall, bool fromAcross) {
  void (*const walls[])(Canvas&, bool) = {wall0, wall1, wall2, wall3WithLantern};
  walls[wall](cv, fromAcross);
}

// A lock's own close-up sees its wall near, but the game draws the wheels' symbols there itself: the wall's painted
// ones would show round them.
void nearScene(Canvas& cv, int wall) {
  paintWall(cv, wall, false);
}
// The window lock's close-up sees the cupboard alone, the corner lantern out of frame.
void nearSceneWithoutLantern(Canvas& cv, int wall) {
  if (wall == 3) return wall3(cv, false);
  nearScene(cv, wall);
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  paintWall(cv, wall, true);
}

namespace {

// A wall's light with its lamp's key at `key`: a lock's close-up stands inside the lamp's pool, so it takes less.
void litWall(Canvas& cv, int wall, double key) {
  // No wash over the middle of the wall: the evening is dim, the light comes from the wall's own lamp, and the
  // corners fall away into plum.
  ambient(cv, darken(kStudyTheme.ambient, .2));
  // Each wall's lamp lights the paper and the floor round it; smaller pools lift the hotspots.
  const std::vector<LightPool> pools[] = {
      {{103, 96, 90, 80, .35},
       {90, 250, 80, 30, .2},
       {180, 102, 80, 40, .1},
       {392, 180, 45, 80, .2},
       {176, 222, 60, 30, .15}},
      {{324, 222, 100, 56, .5}, {320, 262, 90, 30, .3}, {205, 186, 50, 50, .25}, {277, 186, 30, 25, .3}},
      {{225, 166, 100, 90, .45}, {225, 255, 100, 30, .25}, {405, 80, 50, 40, .3}, {361, 218, 35, 25, .25}},
      {{225, 172, 100, 80, .4},
       {230, 250, 90, 30, .2},
       {411, 191, 35, 35, .25},
       {445, 237, 40, 40, .3},
       {291, 189, 40, 25, .2}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  // Each wall's lamp lifts the paper and the parquet round it.
  // The banker's lamp shines down from under its shade, on the chest and the floor, not up the paper.
  const Point lamps[] = {{103, 92}, {324, 203}, {225, 164}, {225, 170}};
  keyLight(cv, {KeySource::Lamp, lamps[wall], key});
  // A creamy heart to each lamp's light: lighter, not more orange, so the paper keeps its colour in the pool.
  lightPool(cv, lamps[wall].x, lamps[wall].y, 45, 40, palette::kCream, .16);
  // and a halo of lit air round the flame or bulb itself, so the lamp is seen to shine.
  haze(cv, ellipse(lamps[wall].x, lamps[wall].y, 20, 22), Color::hex(0xffd890, .34), 10);
  // Close round the sconce, the candle and the oil lamp their light is warmest: on the paper, the settee's back and
  // the curtain behind them, and the table or the sideboard's top under them.
  if (wall != 1) lightPool(cv, lamps[wall].x, lamps[wall].y + 4, 20, 20, palette::kLamplight, .65);
  if (wall == 3) {  // the moon through the window, on the sill and the desk below it
    lightPool(cv, 276, 118, 70, 55, palette::kMoonlight, .22);
    lightPool(cv, 276, 200, 60, 20, palette::kMoonlight, .12);
  }
}

void nearLight(Canvas& cv, int wall) {
  litWall(cv, wall, .6);
}

}  // namespace

void wallLight(Canvas& cv, int wall) {
  litWall(cv, wall, 1.05);
  // Seen whole, the study darkens under its cornice and into the back corners, and most on the side away from the
  // wall's lamp (the close-ups stand inside the pools and keep their light).
  const double corners[][2] = {{.12, .4}, {.4, .16}, {.28, .3}, {.32, .24}};  // left, right
  fallOff(cv, {.ceiling = {40, 70, .42}, .corners = {corners[wall][0], corners[wall][1], 100}, .foot = 320});
}

namespace {

// Motes float in the lamplight, clear of the night window and the dark paintings, where they would read as stars.
void motesInLight(Canvas& cv, int wall) {
  const Rect motesIn[] = {{110, 120, 70, 50}, {290, 140, 70, 40}, {160, 120, 50, 40}, {150, 150, 50, 40}};
  motes(cv, motesIn[wall], 12);
}

}  // namespace

namespace {

// What a close-up sees past a wall's ends: the side walls running on towards the viewer in the shell's perspective,
// paper over the wainscot, in their shadow, and the boards before them.
void beyondTheWalls(Canvas& cv) {
  cv.fill(roundRect({-480, -200, 1440, 720}), darken(kStudyTheme.panel, .3));
  kShellFloor.paint(cv, -480, 960, -.01, 1.01, [&] { flatFloor(cv, kStudy, 1440, 200); });
  constexpr double run = 8;  // the shell's side wall, drawn this many times as long
  const Point corner{34, 43}, foot{34, 240}, top{34 - 36 * run, 43 - 17 * run}, bottom{34 - 36 * run, 240 + 17.5 * run};
  cv.mirror(240, [&] {
    warpInto(cv, corner, top, bottom, foot, 82.4 * run, 197, [&] {
      cv.at(0, -43, 0, 1, [&] { wallFace(cv, kStudy, {0, 43, 82.4 * run, 197}, {43, 186, 240}); });
    });
    cv.fill(polygon({corner, top, bottom, foot}), kPlum.alpha(.18));  // as dark as the shell's side wall at its end
  });
}

}  // namespace

const RoomWalls kRoom{.files = kWalls,
                      .scene = wallScene,
                      .light = wallLight,
                      .vignette = .85,
                      .air = motesInLight,
                      .beyond = beyondTheWalls,
                      .subject = {190, 130, .12}};
const RoomWalls kLockNear = [] {
  RoomWalls r = kRoom;
  r.scene = nearScene;
  r.light = nearLight;
  return r;
}();
const RoomWalls kLockNearWithoutLantern = [] {
  RoomWalls r = kRoom;
  r.scene = nearSceneWithoutLantern;
  r.light = nearLight;
  return r;
}();

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {"door",       "cabinet",        "light",       "clock lock",
                                                    "light lock", "wallpaper lock", "window lock", "wallpaper"};
constexpr const char* kItemNames[kItemEnd - 1] = {"board 1", "board 2", "key", "phone"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room37
}  // namespace art
