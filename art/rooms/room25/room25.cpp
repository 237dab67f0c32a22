// Room 25, the night train's sleeper. Solution: the brush (toilet, wall 1) scrubs the window (wall 1), whose roundels
// show sun then moon for the dial box; the cards on the bunk (wall 0) and in the cubby (wall 3) count four blue
// triangles and nine red circles for the strongbox's triangle and circle wheels; the sampler on wall 2 orders the knobs
// red circle, green triangle, blue square. The door takes yellow, blue and green stars.
#include "rooms/room25/room25.h"

#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/ui.h"
#include "props/word_lock.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room25Pictures() {
  return roomPictures({room25::wallPictures, room25::closeUpPictures, room25::itemPictures});
}

namespace room25 {

using namespace level25;
using namespace palette;

namespace {

constexpr Color kLeather = Color::hex(0x5a3420);
constexpr Color kPaintedGreen = Color::hex(0x4e806a);

// The floor's boards are dark walnut, cooler and deeper than the veneer, so that the props stand off them.
Theme floorTheme() {
  Theme t = kTrainTheme;
  t.floor = Color::hex(0x886650);
  t.floorAlt = Color::hex(0x6c4e3c);
  return t;
}

// A wall face of the compartment: book-matched veneer panels between brass beads, a dado rail and a darker lower
// panel, a brass rail under the ceiling.
void veneerFace(Canvas& cv, Rect area) {
  const Theme& t = kTrainTheme;
  cv.clip(roundRect(area), [&] {
    cv.fill(roundRect(area), darken(t.wall, .3));
    for (double x = area.x - 20; x < area.right(); x += 58) {
      Rect p{x + 2, area.y + 14, 54, 186 - area.y - 18};
      Color c = mix(t.wall, lighten(t.wall, .12), cv.rng().uniform());
      wood(cv, roundRect(p, 2), p, c, Grain::Along, .8);
      // Below the dado the panels are painted the coach's deep green, a teak bead round each.
      Rect q{x + 2, 192, 54, 240 - 196};
      shade(cv, roundRect(q, 2), kPaintedGreen, {.bevel = 1.2});
      cv.stroke(roundRect(q.inset(4), 2), darken(kPaintedGreen, .35), 1.2);
      cv.stroke(roundRect(q.inset(5), 2), lighten(kPaintedGreen, .2).alpha(.5), .6);
      metal(cv, roundRect({x, area.y + 10, 2.4, 240 - area.y - 10}), t.accent, .4);
    }
    shadeBelow(cv, {area.x, area.y + 12, area.w, 18}, .35);
    brass(cv, roundRect({area.x - 4, area.y + 6, area.w + 8, 5}, 2.5), 1);
    wood(cv, roundRect({area.x - 4, 184, area.w + 8, 8}, 2), area, darken(t.timber, .1), Grain::Across, 1.2);
    shadeBelow(cv, {area.x, 192, area.w, 6}, .35);
    shade(cv, roundRect({area.x - 4, 232, area.w + 8, 8}), darken(t.timber, .2), {.bevel = 1});
  });
}

// A reading lamp of the compartment on its wall bracket: a brass rose and arm, a frosted tulip shade lit from
// within. `at` is the middle of the shade's mouth, where the wall's key light stands.
void readingLamp(Canvas& cv, Point at) {
  // One fixture: an oval teak back plate screwed to the veneer, a brass arm curving out of its boss and down into the
  // collar of a frosted tulip shade, lit from within; a warm halo round the shade.
  auto p = [&](double dx, double dy) { return std::to_string(at.x + dx) + " " + std::to_string(at.y + dy); };
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, ellipse(at.x - 2, at.y - 24, 7, 10), {at.x - 9, at.y - 34, 14, 20}, darken(kTrainTheme.timber, .2),
         Grain::Along, 1.2);
    shade(cv, ellipse(at.x - 2, at.y - 24, 3.6), darken(kBrass, .25), {.bevel = 1, .gloss = .5});
    tube(cv, svgPath("M" + p(-2, -24) + " C" + p(10, -26) + " " + p(12, -18) + " " + p(0, -15)), darken(kBrass, .2),
         2.4);
    shade(cv, roundRect({at.x - 3.5, at.y - 16, 7, 4}, 1.5), darken(kBrass, .3), {.bevel = .8, .gloss = .5});
    const Shape tulip = svgPath("M" + p(-11, 0) + " C" + p(-11, -8) + " " + p(-5, -13) + " " + p(0, -13) + " C" +
                                p(5, -13) + " " + p(11, -8) + " " + p(11, 0) + " Q" + p(0, 3) + " " + p(-11, 0) + "Z");
    shade(cv, tulip, Color::hex(0xfff0cc), {.bevel = .8, .gloss = .6});
    glow(cv, tulip);
  });
  glow(cv, ellipse(at.x, at.y, 9, 2.4));
  haze(cv, ellipse(at.x, at.y - 4, 26, 20),
       Paint::radial({at.x, at.y - 4}, 26, {{0, Color::hex(0xffd890, .4)}, {1, Color::hex(0xffd890, 0)}}), 6);
}

// The coach's ceiling over every wall: cream panels curving up out of sight between teak carlines that run towards
// the viewer, a brass-beaded cornice where they meet the veneer. It fills the band the time plate hangs over.
void trainCeiling(Canvas& cv) {
  constexpr double edge = 58;  // the cornice's line on the back wall
  const Shape ceiling = polygon({{-10, -4}, {490, -4}, {490, edge - 22}, {446, edge}, {34, edge}, {-10, edge - 22}});
  cv.fill(ceiling, Paint::vertical({0, -4, 1, edge + 4},
                                   {{0, darken(kCream, .4)}, {.7, darken(kCream, .14)}, {1, darken(kCream, .06)}}));
  // The carlines: from the cornice they run out and up towards the viewer, widening as they come near.
  const Point vanish{240, 170};
  for (int i = 0; i <= 8; i++) {
    const double x = 34 + i * 412.0 / 8;
    const double t = (edge + 4 - (-4)) / (vanish.y - edge);
    const double x2 = x + (x - vanish.x) * t;
    const double w = 3, w2 = 9;
    const Shape rib = polygon({{x - w, edge}, {x + w, edge}, {x2 + w2, -4}, {x2 - w2, -4}});
    wood(cv, rib, {x2 - w2, -4, 2 * w2, edge + 4}, darken(kTrainTheme.timber, .12), Grain::Along, 1);
    softShape(cv, polygon({{x + w, edge}, {x + w + 3, edge}, {x2 + w2 + 8, -4}, {x2 + w2, -4}}), kPlum.alpha(.16), 3);
  }
  cv.fill(ceiling, Paint::vertical({0, -4, 1, edge + 4}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  // The cornice: a teak moulding with a row of brass beads, its shadow on the veneer below.
  shadeBelow(cv, {34, edge + 4, 412, 14}, .4);
  wood(cv, roundRect({-4, edge - 3, 488, 7}, 2), {0, edge - 3, 480, 7}, darken(kTrainTheme.timber, .2), Grain::Across,
       1.2);
  tube(cv, segment(-4, edge + 4, 484, edge + 4), darken(kBrass, .2), 2.2);
  for (double x = 40; x < 446; x += 12) stud(cv, x, edge - .5, 1.1, darken(kBrass, .15));
}

// The brass luggage rack under the ceiling, with two suitcases or with a rolled rug and a wicker basket.
enum class RackLoad { Suitcases, RugAndBasket };
void luggageRack(Canvas& cv, Rect r, RackLoad load) {
  castShadow(cv, 2, 4, 3, .45, [&] {
    if (load == RackLoad::Suitcases) {
      const Color cases[2] = {Color::hex(0x8a5a30), Color::hex(0x2f4a6a)};
      double x = r.x + 10;
      for (int i = 0; i < 2; i++) {
        double w = i ? r.w * .34 : r.w * .44;
        Rect c{x, r.bottom() - 30 + i * 6.0, w, 30 - i * 6.0};
        shade(cv, roundRect(c, 4), cases[i], {.bevel = 1.2});
        for (double k : {.25, .75}) cv.fill(roundRect({c.x + c.w * k - 2, c.y, 4, c.h}), darken(cases[i], .35));
        shade(cv, roundRect({c.centerX() - 7, c.y - 4, 14, 5}, 2), darken(cases[i], .3), {.bevel = .6});
        x += w + 8;
      }
    } else {
      // A travelling rug rolled and strapped, seen end on its length, and a lidded wicker basket.
      Rect roll{r.x + 8, r.bottom() - 18, r.w * .5, 18};
      fabric(cv, roundRect(roll, 9), Color::hex(0x3a6a4a), 2);
      for (double k = roll.x + 6; k < roll.right() - 4; k += 8)
        cv.fill(roundRect({k, roll.y, 2.4, roll.h}), Color::hex(0xc8963e, .55));
      for (double k : {.3, .7}) shade(cv, roundRect({roll.x + roll.w * k - 2, roll.y - 1, 4, roll.h + 2}, 1), kLeather);
      Rect basket{roll.right() + 8, r.bottom() - 26, r.w * .34, 26};
      const Shape weave = roundRect(basket, 4);
      shade(cv, weave, Color::hex(0xc8a060), {.bevel = 1});
      cv.clip(weave, [&] {
        for (double y = basket.y + 3; y < basket.bottom(); y += 4)
          cv.stroke(segment(basket.x, y, basket.right(), y), Color::hex(0x8a6a34, .7), 1);
        for (double x = basket.x + 4; x < basket.right(); x += 6)
          cv.stroke(segment(x, basket.y, x, basket.bottom()), Color::hex(0x8a6a34, .45), .8);
      });
      shade(cv, roundRect({basket.x - 2, basket.y - 3, basket.w + 4, 6}, 3), Color::hex(0xa8844a), {.bevel = .8});
    }
    for (double y : {r.bottom(), r.bottom() + 6}) tube(cv, segment(r.x, y, r.right(), y), kBrass, 2.4);
    for (double x2 : {r.x + 4, r.right() - 4}) tube(cv, segment(x2, r.bottom() + 6, x2, r.bottom() + 20), kBrass, 2);
  });
}

void shelfWithMugs(Canvas& cv, Rect r) {
  castShadow(cv, 1, 3, 2, .45, [&] {
    wood(cv, roundRect({r.x, r.bottom() - 6, r.w, 6}, 1.5), r, kTrainTheme.timber, Grain::Across, 1);
  });
  // One set of the coach's cream enamel mugs.
  const Color mug = kCream;
  for (int i = 0; i < 3; i++) {
    double x = r.x + 8 + i * (r.w - 16) / 3;
    shade(cv, roundRect({x, r.bottom() - 20, 13, 14}, 3), mug, {.bevel = 1, .gloss = .4});
    cv.fill(roundRect({x, r.bottom() - 20, 13, 1.6}, .8), darken(mug, .45));
    cv.stroke(
        svgPath("M" + std::to_string(x + 13) + " " + std::to_string(r.bottom() - 17) + " C" + std::to_string(x + 19) +
                " " + std::to_string(r.bottom() - 17) + " " + std::to_string(x + 19) + " " +
                std::to_string(r.bottom() - 9) + " " + std::to_string(x + 13) + " " + std::to_string(r.bottom() - 9)),
        darken(mug, .2), 1.6);
  }
}

// The folding table under the wide window, a lamp with a green shade and two glasses of tea in holders.
void windowTable(Canvas& cv, Rect r) {
  castShadow(cv, 2, 4, 4, .45, [&] {
    wood(cv, roundRect({r.x, r.y, r.w, 8}, 3), r, kTrainTheme.timber, Grain::Across, 1.4);
    wood(cv,
         polygon({{r.centerX() - 6, r.y + 8},
                  {r.centerX() + 6, r.y + 8},
                  {r.centerX() + 3, r.bottom()},
                  {r.centerX() - 3, r.bottom()}}),
         r, darken(kTrainTheme.timber, .2), Grain::Along, 1);
  });
  brass(cv, roundRect({r.x + 10, r.y - 30, 4, 30}, 2));
  Shape shade1 =
      svgPath("M" + std::to_string(r.x + 2) + " " + std::to_string(r.y - 28) + " L" + std::to_string(r.x + 22) + " " +
              std::to_string(r.y - 28) + " L" + std::to_string(r.x + 18) + " " + std::to_string(r.y - 42) + " L" +
              std::to_string(r.x + 6) + " " + std::to_string(r.y - 42) + "Z");
  // The shade is green cased glass lit from inside: bright at its rim, the bulb's light falling out under it.
  shade(cv, shade1, Color::hex(0x4a9a66), {.bevel = 1, .gloss = .4});
  cv.fill(shade1, Paint::vertical({0, r.y - 42, 1, 14}, {{0, Color::hex(0x2e6a44, .3)}, {1, Color::hex(0xc8f0b0, .55)}}));
  glow(cv, shade1);
  softShape(cv, ellipse(r.x + 12, r.y - 27, 10, 2.6), Color::hex(0xfff4d0), 1.5);
  glow(cv, ellipse(r.x + 12, r.y - 27, 10, 2.5));
  softShape(cv, ellipse(r.x + 16, r.y + 1, 26, 3.5), Color::hex(0xffe0a0, .6), 3);
  softShape(cv, polygon({{r.x + 4, r.y - 27}, {r.x + 20, r.y - 27}, {r.x + 40, r.y}, {r.x - 12, r.y}}),
            Color::hex(0xffe8b0, .22), 4);
  // The lamp's light spills from under its shade on the table and up the veneer.
  haze(cv, ellipse(r.x + 12, r.y - 22, 30, 22),
       Paint::radial({r.x + 12, r.y - 22}, 30, {{0, Color::hex(0xffd890, .38)}, {1, Color::hex(0xffd890, 0)}}), 6);
  // Two glasses of tea in filigree holders on their saucers, a spoon standing in one, by the lamp at the table's
  // window end, so that the bench's close-up shows the table's bare end and no half glass.
  for (double x : {r.x + 20, r.x + 40}) {
    contactShadow(cv, x + 6, r.y, 10, 2);
    shade(cv, ellipse(x + 6, r.y - 1, 10, 2.6), kCream, {.bevel = .6, .gloss = .5});
    const Shape cup = polygon({{x, r.y - 19}, {x + 12, r.y - 19}, {x + 10.5, r.y - 3}, {x + 1.5, r.y - 3}});
    glass(cv, cup, Color::hex(0xe8d8b8));
    cv.fill(polygon({{x + .8, r.y - 14}, {x + 11.2, r.y - 14}, {x + 10.3, r.y - 4}, {x + 1.7, r.y - 4}}),
            Paint::vertical({x, r.y - 14, 12, 10}, {{0, Color::hex(0xb0602a)}, {1, Color::hex(0x6a2c18)}}));
    cv.fill(ellipse(x + 6, r.y - 14, 5.2, 1.2), Color::hex(0xd08a48));
    const Shape holder = polygon({{x + .6, r.y - 11}, {x + 11.4, r.y - 11}, {x + 10.5, r.y - 3}, {x + 1.5, r.y - 3}});
    metal(cv, holder, darken(kBrass, .15), .8);
    cv.clip(holder, [&] {
      for (double k = x + 2; k < x + 11; k += 1.8)
        cv.stroke(segment(k, r.y - 10.5, k + .3, r.y - 3.5), darken(kBrass, .45).alpha(.6), .5);
    });
    cv.stroke(svgPath("M" + std::to_string(x + 11.2) + " " + std::to_string(r.y - 10) + " C" + std::to_string(x + 17) +
                      " " + std::to_string(r.y - 10) + " " + std::to_string(x + 17) + " " + std::to_string(r.y - 4) +
                      " " + std::to_string(x + 10.6) + " " + std::to_string(r.y - 4)),
              darken(kBrass, .3), 1.4);
    cv.fill(roundRect({x + 1.6, r.y - 17.5, 1.4, 12}, .6), kHighlight.alpha(.5));
  }
  metal(cv, roundRect({r.x + 24, r.y - 25, 1.4, 14}, .7), kSteel, .6);
}

// A water carafe in a brass ring bracket screwed to the veneer, a tumbler upturned over its neck.
void carafeBracket(Canvas& cv, Point at) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect({at.x - 5, at.y - 30, 10, 44}, 4), {at.x - 5, at.y - 30, 10, 44}, darken(kTrainTheme.timber, .2),
         Grain::Along, 1);
    const Shape body =
        svgPath("M" + std::to_string(at.x - 3) + " " + std::to_string(at.y - 22) + " L" + std::to_string(at.x + 3) +
                " " + std::to_string(at.y - 22) + " Q" + std::to_string(at.x + 4) + " " + std::to_string(at.y - 12) +
                " " + std::to_string(at.x + 10) + " " + std::to_string(at.y - 4) + " Q" + std::to_string(at.x + 13) +
                " " + std::to_string(at.y + 8) + " " + std::to_string(at.x) + " " + std::to_string(at.y + 10) + " Q" +
                std::to_string(at.x - 13) + " " + std::to_string(at.y + 8) + " " + std::to_string(at.x - 10) + " " +
                std::to_string(at.y - 4) + " Q" + std::to_string(at.x - 4) + " " + std::to_string(at.y - 12) + " " +
                std::to_string(at.x - 3) + " " + std::to_string(at.y - 22) + "Z");
    glass(cv, body, Color::hex(0xc8dce0));
    cv.fill(ellipse(at.x, at.y + 3, 9, 5.5), Color::hex(0x9ab8c0, .45));
    cv.fill(roundRect({at.x - 6, at.y - 6, 2, 12}, 1), kHighlight.alpha(.55));
    glass(cv, polygon({{at.x - 5, at.y - 34}, {at.x + 5, at.y - 34}, {at.x + 4, at.y - 22}, {at.x - 4, at.y - 22}}),
          Color::hex(0xe0e8e4));
    tube(cv, segment(at.x - 12, at.y + 1, at.x + 12, at.y + 1), darken(kBrass, .1), 2.2);
    shade(cv, ellipse(at.x, at.y + 11, 6, 2.2), darken(kBrass, .15), {.bevel = .6, .gloss = .5});
  });
}

// A lake at night under far snowy peaks, the moon out of sight above the frame laying a broken path on the water.
void lakeAtNight(Canvas& cv, Rect g) {
  cv.fill(roundRect(g), Paint::vertical(g, {{0, Color::hex(0x1a2448)}, {.55, Color::hex(0x34507a)}, {1, Color::hex(0x1c2a48)}}));
  Rng rng(2502);
  for (int i = 0; i < 26; i++)
    cv.fill(ellipse(rng.uniform(g.x, g.right()), rng.uniform(g.y, g.y + g.h * .4), rng.uniform(.3, .7)),
            kCream.alpha(rng.uniform(.4, .85)));
  const double shore = g.y + g.h * .6;
  const auto n = [](double v) { return std::to_string(v); };
  const Shape peaks = svgPath("M" + n(g.x) + " " + n(shore) + " L" + n(g.x + g.w * .18) + " " + n(shore - g.h * .26) + " L" +
                              n(g.x + g.w * .3) + " " + n(shore - g.h * .14) + " L" + n(g.x + g.w * .52) + " " +
                              n(shore - g.h * .34) + " L" + n(g.x + g.w * .7) + " " + n(shore - g.h * .12) + " L" +
                              n(g.x + g.w * .86) + " " + n(shore - g.h * .22) + " L" + n(g.right()) + " " +
                              n(shore - g.h * .08) + " L" + n(g.right()) + " " + n(shore) + " Z");
  cv.fill(peaks, Paint::vertical({g.x, shore - g.h * .34, g.w, g.h * .34},
                                 {{0, Color::hex(0xc8d4e8)}, {.35, Color::hex(0x6a7ea8)}, {1, Color::hex(0x2a3858)}}));
  cv.fill(roundRect({g.x, shore - 2, g.w, 3}), Color::hex(0x141c34));  // the far shore's dark line of woods
  const Rect water{g.x, shore, g.w, g.bottom() - shore};
  cv.fill(roundRect(water), Paint::vertical(water, {{0, Color::hex(0x2c4470)}, {1, Color::hex(0x142038)}}));
  // The moon's path: a soft glimmer widening towards us, broken by the ripples into short uneven glints.
  softShape(cv, polygon({{g.x + g.w * .6, shore}, {g.x + g.w * .64, shore}, {g.x + g.w * .78, g.bottom()},
                         {g.x + g.w * .46, g.bottom()}}),
            Color::hex(0xd8e0f0, .18), 4);
  for (int i = 0; i < 22; i++) {
    const double y = rng.uniform(shore + 2, g.bottom() - 1), spread = 2 + (y - shore) * .45;
    const double x = g.x + g.w * .62 + rng.uniform(-spread, spread);
    softShape(cv, ellipse(x, y, rng.uniform(1.5, 4), .5), Color::hex(0xf0e8c8, rng.uniform(.3, .6)), .5);
  }
}

// A wide window of the corridor side, the night running past.
void nightWindow(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] { shade(cv, roundRect(r, 10), kBrass, {.bevel = 1.6, .gloss = .5}); });
  Rect g = r.inset(5);
  cv.clip(roundRect(g, 7), [&] { lakeAtNight(cv, g); });
  glow(cv, roundRect(g, 7));
  innerShadow(cv, roundRect(g, 7), 1.5, 2, .5);
}

// A canvas trunk on the floor, strapped in leather with brass corners, and a striped hatbox on it.
void trunkAndHatbox(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 4);
  castShadow(cv, 3, 3, 3, .45, [&] {
    const Color canvasGreen = Color::hex(0x56603e);
    Rect trunk{r.x, r.bottom() - r.h * .5, r.w, r.h * .5};
    shade(cv, roundRect(trunk, 3), canvasGreen, {.bevel = 1.4});
    shade(cv, roundRect({trunk.x, trunk.y, trunk.w, 5}, 2), darken(canvasGreen, .25), {.bevel = .6});
    for (double k : {.3, .7}) shade(cv, roundRect({trunk.x + trunk.w * k - 2.5, trunk.y, 5, trunk.h}, 1), kLeather);
    for (double x : {trunk.x, trunk.right() - 6})
      for (double y : {trunk.y, trunk.bottom() - 6}) brass(cv, roundRect({x, y, 6, 6}, 1.5), .6);
    // The hatbox: a drum seen a little from above, its lid and stripes.
    Rect box{r.x + r.w * .16, r.y + r.h * .12, r.w * .6, r.h * .36};
    Shape drum = roundRect({box.x, box.y + 4, box.w, box.h - 4}, 3);
    shade(cv, drum, kCream, {.bevel = 1});
    cv.clip(drum, [&] {
      for (double x = box.x + 2; x < box.right(); x += 7) cv.fill(roundRect({x, box.y, 3, box.h}), kTrainTheme.accent);
    });
    shade(cv, ellipse(box.centerX(), box.y + 4, box.w / 2 + 1, 4.5), darken(kCream, .1), {.bevel = .8});
    cv.stroke(svgPath("M" + std::to_string(box.centerX() - 6) + " " + std::to_string(box.y + 2) + " Q" +
                      std::to_string(box.centerX()) + " " + std::to_string(box.y - 8) + " " +
                      std::to_string(box.centerX() + 6) + " " + std::to_string(box.y + 2)),
              kLeather, 1.4);
  });
}

// The jug on the washstand, standing right of the basin.
Shape pitcher(Rect r) {
  double x = r.centerX() + r.w * .3, y = r.y;
  auto at = [&](double dx, double dy) { return std::to_string(x + dx) + " " + std::to_string(y + dy); };
  return svgPath("M" + at(0, -26) + " L" + at(12, -26) + " L" + at(10, -2) + " L" + at(2, -2) + "Z");
}

void washstand(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect({r.x - 6, r.y, r.w + 12, 8}, 2), r, lighten(kTrainTheme.timber, .1), Grain::Across, 1.2);
    // The apron under the top, down to the curtain's rail, so that the curtain hangs from the stand.
    wood(cv, roundRect({r.x - 3, r.y + 8, r.w + 6, 8}, 1), r, darken(kTrainTheme.timber, .15), Grain::Across, 1);
  });
  tube(cv, segment(r.x - 3, r.y + 8.5, r.right() + 3, r.y + 8.5), darken(kBrass, .2), 1);
  shade(cv, ellipse(r.centerX(), r.y - 4, r.w * .3, 7), kCream, {.bevel = 1.2, .gloss = .6});
  cv.fill(ellipse(r.centerX(), r.y - 6, r.w * .22, 3.5), Color::hex(0x9ab8c8));
  shade(cv, pitcher(r), Color::hex(0x2f5f7a), {.bevel = .8, .gloss = .5});
  // A small mirror above.
  Rect m{r.centerX() - 20, r.y - 84, 40, 50};
  castShadow(cv, 2, 3, 2, .4, [&] { wood(cv, ellipseIn(m), m, kTrainTheme.timber, Grain::Along, 1.4); });
  // The glass gives back the compartment: the veneer opposite in warm shade, a brass bead down it, the reading lamp's
  // glow at its right edge, and a cool sheen across it.
  const Rect gl = m.inset(4);
  glass(cv, ellipseIn(gl), Color::hex(0x9a8a78), [&] {
    cv.fill(roundRect(gl), Paint::vertical(gl, {{0, Color::hex(0x7a5a40)}, {.55, Color::hex(0xa07a54)}, {1, Color::hex(0x5a4030)}}));
    cv.fill(roundRect({gl.x + gl.w * .3, gl.y, 1.6, gl.h}), Color::hex(0xd8b060, .7));
    // The night window across the compartment, a dark blue slice in its brass frame at the mirror's left.
    const Rect win{gl.x + 3, gl.y + gl.h * .16, gl.w * .34, gl.h * .44};
    cv.fill(roundRect(win, 2), Paint::vertical(win, {{0, Color::hex(0x1c2650)}, {1, Color::hex(0x34468a)}}));
    cv.stroke(roundRect(win, 2), darken(kBrass, .1), 1.4);
    cv.fill(ellipse(win.x + win.w * .6, win.y + win.h * .3, .8), kCream.alpha(.8));
    cv.fill(roundRect({gl.x, gl.y + gl.h * .78, gl.w, gl.h}), Color::hex(0x3e6a56, .8));
    softShape(cv, ellipse(gl.right() - 6, gl.y + 12, 8, 7), Color::hex(0xfff0c8, .8), 4);
    cv.fill(polygon({{gl.x + 4, gl.y + gl.h * .6}, {gl.x + gl.w * .7, gl.y - 2}, {gl.x + gl.w * .9, gl.y - 2}, {gl.x + 8, gl.y + gl.h * .85}}),
            Color::hex(0xdce8f0, .25));
  });
  innerShadow(cv, ellipseIn(gl), 1.5, 2, .4);
}

void pegRail(Canvas& cv, Rect r) {
  castShadow(cv, 1, 3, 2, .45, [&] {
    wood(cv, roundRect({r.x, r.y, r.w, 7}, 2), r, kTrainTheme.timber, Grain::Across);
  });
  for (int i = 0; i < 3; i++) stud(cv, r.x + 10 + i * (r.w - 20) / 2, r.y + 3.5, 2.4, darken(kTrainTheme.timber, .3));
}

// By the washstand: a striped hand towel and a drawstring sponge bag.
void towelPegs(Canvas& cv, Rect r) {
  pegRail(cv, r);
  castShadow(cv, 2, 3, 3, .45, [&] {
    Rect towel{r.x + 2, r.y + 3, 24, 44};
    Shape t = roundRect(towel, 2);
    fabric(cv, t, kCream, 1.6);
    cv.clip(t, [&] {
      for (double y : {towel.y + 30, towel.y + 35}) cv.fill(roundRect({towel.x, y, towel.w, 2.4}), kTrainTheme.cloth);
    });
    const double bx = r.right() - 12;
    cv.stroke(segment(bx - 3, r.y + 4, bx, r.y + 14), kLeather, 1);
    fabric(cv,
           svgPath("M" + std::to_string(bx - 8) + " " + std::to_string(r.y + 14) + " L" + std::to_string(bx + 8) + " " +
                   std::to_string(r.y + 14) + " L" + std::to_string(bx + 11) + " " + std::to_string(r.y + 34) + " L" +
                   std::to_string(bx - 11) + " " + std::to_string(r.y + 34) + "Z"),
           Color::hex(0x8a3a3a), 1.6);
  });
}

void coatPegs(Canvas& cv, Rect r) {
  pegRail(cv, r);
  // A navy greatcoat hung by its loop: a turned-down collar, the sleeves falling at its sides, folds down the skirt
  // and a row of brass buttons; a brown bowler on the far peg.
  const Color navy = Color::hex(0x2f4f6e);
  castShadow(cv, 2, 3, 3, .45, [&] {
    double x = r.x + 12, y = r.y + 4;
    auto at = [&](double dx, double dy) { return std::to_string(x + dx) + " " + std::to_string(y + dy); };
    const Shape body =
        svgPath("M" + at(-5, 0) + " Q" + at(0, -2) + " " + at(5, 0) + " L" + at(15, 10) + " Q" + at(19, 40) + " " +
                at(22, 72) + " Q" + at(0, 76) + " " + at(-22, 72) + " Q" + at(-19, 40) + " " + at(-15, 10) + "Z");
    fabric(cv, body, navy, 2.4);
    cv.clip(body, [&] {
      for (double dx : {-11.0, -4.0, 8.0, 14.0})
        softShape(cv,
                  svgPath("M" + at(dx, 30) + " Q" + at(dx * 1.2, 52) + " " + at(dx * 1.3, 76) + " L" +
                          at(dx * 1.3 + 2.4, 76) + " Q" + at(dx * 1.2 + 2, 52) + " " + at(dx + 1.6, 30) + "Z"),
                  kPlum.alpha(.3), 2);
      cv.fill(body, Paint::linear({x - 22, 0}, {x + 22, 0},
                                  {{0, kHighlight.alpha(.12)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.28)}}));
    });
    // The sleeves hang a little forward of the body, their cuffs turned back.
    for (int side : {-1, 1}) {
      const double s = side;
      const Shape sleeve = svgPath("M" + at(13 * s, 9) + " Q" + at(19 * s, 30) + " " + at(18 * s, 52) + " L" +
                                   at(11 * s, 53) + " Q" + at(11 * s, 32) + " " + at(8 * s, 14) + "Z");
      fabric(cv, sleeve, darken(navy, side > 0 ? .12 : 0), 2);
      shade(cv, roundRect({x + (side > 0 ? 10.5 : -18.5), y + 48, 8, 5}, 2), darken(navy, .25), {.bevel = .6});
    }
    // The collar and lapels, a darker velvet.
    const Shape collar = svgPath("M" + at(-5, 0) + " L" + at(-12, 9) + " L" + at(-3, 26) + " L" + at(0, 12) + " L" +
                                 at(3, 26) + " L" + at(12, 9) + " L" + at(5, 0) + "Z");
    shade(cv, collar, darken(navy, .3), {.bevel = 1, .gloss = .3});
    cv.stroke(segment(x, y + 26, x, y + 72), kPlum.alpha(.35), 1.2);
    for (double k : {32.0, 44.0, 56.0}) {
      shade(cv, ellipse(x + 3.5, y + k, 1.9), darken(kBrass, .15), {.bevel = .6, .gloss = .6});
    }
    // The bowler: a round crown over a curled brim, a band round it.
    const double hx = r.right() - 13, hy = r.y + 8;
    shade(cv, ellipse(hx, hy + 12, 15, 4.2), Color::hex(0x4a3022), {.bevel = 1, .gloss = .3});
    const Shape crown =
        svgPath("M" + std::to_string(hx - 10) + " " + std::to_string(hy + 12) + " C" + std::to_string(hx - 11) + " " +
                std::to_string(hy - 2) + " " + std::to_string(hx + 11) + " " + std::to_string(hy - 2) + " " +
                std::to_string(hx + 10) + " " + std::to_string(hy + 12) + "Z");
    shade(cv, crown, Color::hex(0x5a3a28), {.bevel = 1.2, .gloss = .5});
    cv.fill(roundRect({hx - 10, hy + 8, 20, 3}, 1), Color::hex(0x2a1a14));
  });
}

// A pair of felt slippers left on the matting, one askew: someone sleeps here.
void slippers(Canvas& cv, Rect r) {
  castShadow(cv, 1, 1, 1.5, .4, [&] {
    cv.fit(r, 40, 12, [&] {
      const Color felt = Color::hex(0x7a2e34);
      for (int i = 0; i < 2; i++)
        cv.at(i ? 28 : 11, 6, i ? 14 : -4, 1, [&] {
          fabric(cv, ellipse(0, 0, 10, 4.6), felt, 1.2);
          shade(cv, ellipse(3, -.5, 5.5, 3.2), darken(felt, .25), {.bevel = .6});
        });
    });
  });
}

// A window of the compartment with its roller blind let half down for the night: ochre linen in a teak case, a cream
// hem bar and a tasselled pull, and below the hem the night running past, hills and a few lit farm windows under the
// stars.
void blindWindow(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] { shade(cv, roundRect(r, 6), darken(kBrass, .2), {.bevel = 1.4, .gloss = .4}); });
  const Rect g = r.inset(4);
  const double hem = g.y + g.h * .46;
  cv.clip(roundRect(g, 4), [&] {
    cv.fill(roundRect(g), Paint::vertical(g, {{0, Color::hex(0x1c2650)}, {.6, Color::hex(0x34468a)}, {1, Color::hex(0x40508e)}}));
    Rng stars(hashName("room25 blind night"));
    for (int i = 0; i < 14; i++)
      cv.fill(ellipse(stars.uniform(g.x, g.right()), stars.uniform(hem, hem + g.h * .25), stars.uniform(.4, .9)),
              Color::hex(0xf4ecd0, stars.uniform(.5, .9)));
    auto at = [&](double dx, double dy) { return std::to_string(g.x + dx) + " " + std::to_string(g.y + dy); };
    cv.fill(svgPath("M" + at(-4, g.h + 4) + " L" + at(-4, g.h * .76) + " C" + at(g.w * .25, g.h * .66) + " " +
                    at(g.w * .5, g.h * .8) + " " + at(g.w * .7, g.h * .7) + " C" + at(g.w * .85, g.h * .64) + " " +
                    at(g.w, g.h * .72) + " " + at(g.w + 4, g.h * .7) + " L" + at(g.w + 4, g.h + 4) + "Z"),
            Color::hex(0x1e2a4e));
    cv.fill(svgPath("M" + at(-4, g.h + 4) + " L" + at(-4, g.h * .88) + " C" + at(g.w * .3, g.h * .82) + " " +
                    at(g.w * .6, g.h * .92) + " " + at(g.w + 4, g.h * .84) + " L" + at(g.w + 4, g.h + 4) + "Z"),
            Color::hex(0x141c38));
    for (double dx : {.3, .72}) {
      const Shape lit = roundRect({g.x + g.w * dx, g.y + g.h * .8, 2, 1.6});
      cv.fill(lit, Color::hex(0xffd890));
      shine(cv, lit);
    }
    // The glass gives back a little of the lamp: a pale streak across the night.
    cv.fill(polygon({{g.x + g.w * .55, hem}, {g.x + g.w * .66, hem}, {g.x + g.w * .5, g.bottom()}, {g.x + g.w * .39, g.bottom()}}),
            kHighlight.alpha(.12));
  });
  // The night outside shines in the glass but lights nothing in the compartment.
  shine(cv, roundRect({g.x + 2, hem + 2, g.w - 4, g.bottom() - hem - 4}, 3));
  innerShadow(cv, roundRect(g, 4), 1.5, 2, .45);
  const Rect cloth{g.x + 2, g.y + 4, g.w - 4, hem - g.y - 4};
  castShadow(cv, 0, 2.5, 2.5, .4, [&] { fabric(cv, roundRect(cloth, 1), Color::hex(0xd8c49a), 1.6); });
  cv.clip(roundRect(cloth), [&] {
    for (double x = cloth.x + 6; x < cloth.right(); x += 14)
      cv.fill(roundRect({x, cloth.y, 3, cloth.h}), kTrainTheme.cloth.alpha(.35));
    cv.fill(roundRect(cloth), Paint::linear({cloth.x, 0}, {cloth.right(), 0},
                                            {{0, kHighlight.alpha(.1)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
  });
  wood(cv, roundRect({r.x - 3, r.y - 2, r.w + 6, 10}, 4), r, darken(kTrainTheme.timber, .1), Grain::Across, 1.2);
  shade(cv, roundRect({cloth.x - 1, cloth.bottom() - 3, cloth.w + 2, 5}, 2), kCream, {.bevel = .8});
  cv.stroke(segment(cloth.centerX(), cloth.bottom() + 2, cloth.centerX(), cloth.bottom() + 10), kLeather, 1);
  shade(cv,
        svgPath("M" + std::to_string(cloth.centerX() - 3) + " " + std::to_string(cloth.bottom() + 16) + " L" +
                std::to_string(cloth.centerX()) + " " + std::to_string(cloth.bottom() + 9) + " L" +
                std::to_string(cloth.centerX() + 3) + " " + std::to_string(cloth.bottom() + 16) + "Z"),
        Color::hex(0xb08a3e), {.bevel = .6});
}

// A string luggage net in a brass frame, a folded newspaper and a rolled umbrella in it.
void luggageNet(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    const Shape paper0 = polygon({{r.x + 8, r.y + 4}, {r.x + 40, r.y - 2}, {r.x + 44, r.y + 14}, {r.x + 10, r.y + 18}});
    paper(cv, paper0, Color::hex(0xe6dcc4));
    cv.clip(paper0, [&] {
      for (double y = r.y + 2; y < r.y + 18; y += 3)
        cv.stroke(segment(r.x + 12, y + 1, r.x + 42, y - 2), kPlum.alpha(.25), .7);
    });
    tube(cv, segment(r.x + 50, r.y + 12, r.right() - 6, r.y - 2), Color::hex(0x2a2a34), 4);
    shade(cv, roundRect({r.right() - 8, r.y - 6, 6, 6}, 2), kLeather, {.bevel = .6});
    const Shape net = polygon({{r.x, r.y}, {r.right(), r.y}, {r.right() - 4, r.bottom()}, {r.x + 4, r.bottom()}});
    cv.clip(net, [&] {
      for (double x = r.x - r.h; x < r.right(); x += 6) {
        cv.stroke(segment(x, r.y, x + r.h, r.bottom()), Color::hex(0x8a6a3e, .7), .8);
        cv.stroke(segment(x + r.h, r.y, x, r.bottom()), Color::hex(0x8a6a3e, .7), .8);
      }
    });
    tube(cv, segment(r.x + 4, r.bottom(), r.right() - 4, r.bottom()), kBrass, 2.2);
    tube(cv, segment(r.x, r.y, r.right(), r.y), kBrass, 2.4);
    for (double x : {r.x, r.right()}) shade(cv, ellipse(x, r.y, 3), darken(kBrass, .25), {.bevel = .6});
  });
}

// A striped dressing gown hung by its loop from a brass hook, its cord knotted at the waist.
void dressingGown(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    const double x = r.centerX(), y = r.y;
    auto at = [&](double dx, double dy) { return std::to_string(x + dx) + " " + std::to_string(y + dy); };
    const Shape gown = svgPath("M" + at(-4, 4) + " L" + at(4, 4) + " Q" + at(r.w * .5, 14) + " " + at(r.w * .5, r.h) +
                               " L" + at(-r.w * .5, r.h) + " Q" + at(-r.w * .5, 14) + " " + at(-4, 4) + "Z");
    const Color wine = Color::hex(0x6a2a3a);
    fabric(cv, gown, wine, 2);
    cv.clip(gown, [&] {
      for (double k = -r.w * .5; k < r.w * .5; k += 7)
        cv.fill(roundRect({x + k, y, 2.2, r.h}), Color::hex(0xd8b878, .4));
      for (double k : {-.2, .15}) softShape(cv, roundRect({x + r.w * k, y + 20, 3, r.h - 20}), kPlum.alpha(.3), 2);
      cv.fill(roundRect({x - r.w, y, r.w * 2, r.h}),
              Paint::linear({x - r.w * .5, 0}, {x + r.w * .5, 0},
                            {{0, kHighlight.alpha(.1)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
    });
    shade(cv,
          svgPath("M" + at(-4, 4) + " L" + at(-10, 12) + " L" + at(0, 34) + " L" + at(10, 12) + " L" + at(4, 4) + "Z"),
          darken(wine, .3), {.bevel = .8});
    tube(cv, segment(x - r.w * .46, y + r.h * .5, x + r.w * .46, y + r.h * .5), Color::hex(0xc8a060), 2.4);
    tube(cv, segment(x + 2, y + r.h * .5, x - 2, y + r.h * .5 + 16), Color::hex(0xc8a060), 2);
    shade(cv, ellipse(x, y + 1, 3.2), darken(kBrass, .2), {.bevel = .6, .gloss = .5});
  });
}

// Where each wall's key light stands: the reading lamps on walls 0, 1 and 3, the table lamp's shade on wall 2.
constexpr Point kLamps[4] = {{236, 122}, {338, 104}, {218, 160}, {364, 92}};

// The berth's curtain, drawn back to the bunk's head end on a brass rail: navy striped wool gathered in deep folds and
// held by a cord tie-back.
void berthCurtain(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .45, [&] {
    tube(cv, segment(r.x - 2, r.y, r.right() + 18, r.y), kBrass, 2.2);
    shade(cv, ellipse(r.x - 2, r.y, 2.6), darken(kBrass, .2), {.bevel = .6, .gloss = .5});
    const double tie = r.y + r.h * .55, x = r.x, w = r.w;
    auto at = [&](double dx, double dy) { return std::to_string(x + dx) + " " + std::to_string(dy); };
    const Shape cloth =
        svgPath("M" + at(0, r.y + 2) + " L" + at(w, r.y + 2) + " Q" + at(w * .55, tie - 12) + " " + at(w * .6, tie) +
                " Q" + at(w * .9, tie + 30) + " " + at(w, r.bottom()) + " L" + at(0, r.bottom()) + " Q" +
                at(w * .1, tie + 20) + " " + at(w * .25, tie) + " Q" + at(-2, tie - 20) + " " + at(0, r.y + 2) + "Z");
    fabric(cv, cloth, darken(kTrainTheme.cloth, .1), 2);
    cv.clip(cloth, [&] {
      for (double k = 3; k < w; k += 5) cv.fill(roundRect({x + k, r.y, 1.6, r.h}), Color::hex(0xd8c49a, .28));
      for (double k : {.2, .5, .8}) softShape(cv, roundRect({x + w * k, r.y, 2.4, r.h}), kPlum.alpha(.4), 1.6);
      cv.fill(cloth, Paint::linear({x, 0}, {x + w, 0},
                                   {{0, kPlum.alpha(.3)}, {.5, kHighlight.alpha(.08)}, {1, kPlum.alpha(.25)}}));
    });
    for (double k = 2; k < w; k += 5) shade(cv, ellipse(x + k, r.y, 1.8), darken(kBrass, .1), {.bevel = .4});
    tube(cv, segment(x + w * .2, tie, x + w * .7, tie - 1), Color::hex(0xc8a060), 1.8);
    shade(cv, ellipse(x + w * .72, tie + 3, 2, 3), Color::hex(0xc8a060), {.bevel = .5});
  });
}

// A carpet of the coach's, its inner band muted to the field's own colour so that it stays quieter than the props.
void carpet(Canvas& cv, double x1, double x2, double d1, double d2, Color field, Color trim,
            RugPattern pattern = RugPattern::Chosen) {
  Theme t = kTrainTheme;
  t.accent = darken(mix(field, trim, .35), .1);
  rug(cv, pattern, t, x1, x2, d1, d2, field, trim, false);
}

// The compartment's runner, a dark wine carpet with an old-gold border, on the boards of the walls with room for it.
void runner(Canvas& cv, double x1, double x2) {
  carpet(cv, x1, x2, .06, .5, Color::hex(0x5e2432), Color::hex(0xa07c40), RugPattern::Runner);
}

void wall0(Canvas& cv) {
  trainShell(cv);
  runner(cv, 120, 360);
  luggageRack(cv, {60, 82, 130, 34}, RackLoad::Suitcases);  // clear of the time plate
  shelfWithMugs(cv, {372, 104, 68, 26});
  blindWindow(cv, {74, 128, 92, 64});
  luggageNet(cv, {300, 142, 72, 18});  // left of where the back button stands over the bunk's close-up
  berthCurtain(cv, {190, 138, 20, 104});
  // The reading lamp at its head end throws the bunk's shadow to the right on the panelling behind it.
  softShape(cv, roundRect({228, 194, 162, 52}, 6), kPlum.alpha(.3), 8);
  onWall(cv, bunkNear(), bunk);
  slippers(cv, {96, 250, 34, 10});
  readingLamp(cv, kLamps[0]);
}

// A bud vase in a brass ring bracket on the veneer, a sprig of heather in it.
void budVase(Canvas& cv, Point at) {
  castShadow(cv, 1.5, 2.5, 2, .45, [&] {
    shade(cv, roundRect({at.x - 3, at.y - 4, 6, 16}, 2), darken(kBrass, .3), {.bevel = .6});
    const Shape vase =
        svgPath("M" + std::to_string(at.x - 1.6) + " " + std::to_string(at.y - 16) + " L" + std::to_string(at.x + 1.6) +
                " " + std::to_string(at.y - 16) + " Q" + std::to_string(at.x + 5) + " " + std::to_string(at.y + 2) +
                " " + std::to_string(at.x) + " " + std::to_string(at.y + 6) + " Q" + std::to_string(at.x - 5) + " " +
                std::to_string(at.y + 2) + " " + std::to_string(at.x - 1.6) + " " + std::to_string(at.y - 16) + "Z");
    // The sprig: three stalks of leaves fanning out of the neck, crowded and unequal, so that nothing in it counts.
    Rng& rng = cv.rng();
    for (int i = 0; i < 3; i++) {
      const double a = -M_PI / 2 + (i - 1) * .38 + rng.uniform(-.08, .08);
      const double len = 15 + rng.uniform(0, 5);
      const Point tip{at.x + std::cos(a) * len, at.y - 15 + std::sin(a) * len};
      cv.stroke(segment(at.x, at.y - 14, tip.x, tip.y), Color::hex(0x4a5a32), .9);
      for (double t = .3; t < 1.01; t += .14 + rng.uniform(0, .06)) {
        const Point p{at.x + (tip.x - at.x) * t, at.y - 14 + (tip.y - (at.y - 14)) * t};
        const double side = rng.uniform() < .5 ? -1 : 1;
        cv.at(p.x, p.y, a * 180 / M_PI + side * 40, 1, [&] {
          shade(cv, ellipse(2.2, 0, 2.4, .9), mix(Color::hex(0x5a7a44), Color::hex(0x7a8a4a), rng.uniform()),
                {.bevel = .3});
        });
      }
    }
    glass(cv, vase, Color::hex(0xd8e4e0));
    tube(cv, segment(at.x - 5, at.y - 1, at.x + 5, at.y - 1), darken(kBrass, .1), 1.8);
  });
}

// The lavatory's alcove in the compartment's end: a recess lined in glazed cream tiles under a veneered lintel with a
// brass trim, its jambs standing proud of the panelling, the recess darkening up under the lintel and into its sides.
void lavatoryNiche(Canvas& cv, Rect r) {
  const Color tile = Color::hex(0xe8e0c8), grout = Color::hex(0xb8ac90);
  const Shape back = roundRect(r);
  cv.fill(back, tile);
  cv.clip(back, [&] {
    Rng& rng = cv.rng();
    for (double y = r.y; y < r.bottom(); y += 9)
      for (double x = r.x + (int((y - r.y) / 9) % 2) * 6; x < r.right(); x += 12) {
        const Rect t{x + .5, y + .5, 11, 8};
        cv.fill(roundRect(t, 1), mix(tile, kCream, rng.uniform(0, .5)));
        cv.fill(roundRect({t.x, t.y, t.w, 2}, 1), kHighlight.alpha(.25));
      }
    for (double y = r.y; y < r.bottom(); y += 9) cv.stroke(segment(r.x, y, r.right(), y), grout, .6);
    cv.fill(back, Paint::vertical(r, {{0, kPlum.alpha(.5)}, {.3, kPlum.alpha(.12)}, {1, kPlum.alpha(.05)}}));
    cv.fill(back, Paint::linear({r.x, 0}, {r.right(), 0},
                                {{0, kPlum.alpha(.3)}, {.12, kPlum.alpha(0)}, {.88, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
  });
  const Color jamb = darken(kTrainTheme.timber, .08);
  castShadow(cv, 2, 2, 3, .45, [&] {
    for (double x : {r.x - 7, r.right()}) {
      const Rect j{x, r.y - 4, 7, r.bottom() - r.y + 4};
      wood(cv, roundRect(j, 1), j, jamb, Grain::Along, 1);
    }
    const Rect lintel{r.x - 10, r.y - 10, r.w + 20, 9};
    wood(cv, roundRect(lintel, 1.5), lintel, jamb, Grain::Across, 1);
    brass(cv, roundRect({lintel.x, lintel.bottom() - 2, lintel.w, 2}, 1), .5);
  });
  cv.stroke(segment(r.x - 9, r.y - 9.4, r.right() + 9, r.y - 9.4), kHighlight.alpha(.4), .7);
}

void wall1(Canvas& cv, bool dirt = true) {
  trainShell(cv);
  // A bath mat on the boards before the toilet.
  carpet(cv, 196, 336, .2, .46, Color::hex(0x3e5a4e), Color::hex(0x8a7040));
  onWall(cv, windowNear(), sleeperWindow);
  if (dirt) onWall(cv, windowNear(), windowDirt);
  budVase(cv, {158, 150});
  // The toilet and its dial box stand in the lavatory's tiled alcove, the toilet's foot in its own shadow.
  lavatoryNiche(cv, {224, 154, 118, 88});
  contactShadow(cv, 262, 251, 20, 3);
  onWall(cv, toiletNear(), toilet);
  onWall(cv, dialBoxNear(), dialBoxOnWall);
  // The frame stands round the leaf as doorNear fits it, which keeps clear of the right arrow.
  // The door is let into the panelling: a moulded teak architrave round it, lit on its left and head, in shade on
  // its latch side, over a dark reveal; a brass threshold on the wall's foot line.
  const Rect leaf = onWallOf(doorNear(), kDoorLeaf);
  const Rect arch{leaf.x - 6, leaf.y - 8, leaf.w + 12, leaf.bottom() - leaf.y + 8};
  softShape(cv, roundRect(arch.inset(-2), 2), kPlum.alpha(.35), 4);
  castShadow(cv, 1.5, 2, 3, .45, [&] {
    const Shape ring = roundRect(arch, 2) + roundRect({leaf.x - 1.5, leaf.y - 2, leaf.w + 3, leaf.h + 4}, 1);
    wood(cv, ring, arch, darken(kTrainTheme.timber, .1), Grain::Along, 1.4);
    const Rect head{arch.x - 2, arch.y - 4, arch.w + 4, 6};
    wood(cv, roundRect(head, 1.5), head, kTrainTheme.timber, Grain::Across, 1.2);
    cv.fill(roundRect({head.x + 1, head.y, head.w - 2, 1.6}), kHighlight.alpha(.5));
  });
  cv.stroke(segment(arch.x + 2, arch.y + 2, arch.x + 2, arch.bottom()), kHighlight.alpha(.3), .9);
  cv.fill(roundRect({arch.right() - 5, arch.y + 2, 5, arch.h - 2}), kPlum.alpha(.3));
  cv.fill(roundRect({leaf.x - 1.5, leaf.y - 2, leaf.w + 3, leaf.h + 4}, 1), darken(kTrainTheme.timber, .65));
  brass(cv, roundRect({arch.x - 1, arch.bottom() - 1, arch.w + 2, 3}, 1), .8);
  onWall(cv, doorNear(), compartmentDoor);
  readingLamp(cv, kLamps[1]);
  coatPegs(cv, {60, 96, 80, 80});
}

// The strongbox's carcass on the floor round its door: a steel cabinet with its top seen from above, receding
// towards the room's middle, its right side in shade, a plinth and its shadow on the boards. The door is the
// close-up's strongbox, fitted onto its spot.
void floorSafeBody(Canvas& cv) {
  const Rect spot = kNumLockOnWall;
  const Color steel = Color::hex(0x3e5a4a);
  const Rect front{spot.x, 222, spot.w, 33};
  contactShadow(cv, front.centerX() + 3, front.bottom() + 3, front.w * .62, 4);
  castShadow(cv, 4, 2, 4, .5, [&] {
    shade(cv, roundRect({front.x + 3, front.bottom() - 1, front.w - 6, 5}, 1), darken(steel, .45), {.bevel = .6});
    const Shape top = polygon(
        {{front.x, front.y}, {front.right(), front.y}, {front.right() + 2, front.y - 7}, {front.x + 6, front.y - 7}});
    metal(cv, top, lighten(steel, .18), 1);
    metal(cv, roundRect(front, 2), steel, 1.4);
    const Shape side = polygon({{front.right(), front.y},
                                {front.right() + 2, front.y - 7},
                                {front.right() + 2, front.bottom() - 5},
                                {front.right(), front.bottom()}});
    cv.fill(side, darken(steel, .45));
  });
  cv.stroke(segment(front.x + 1, front.y + .5, front.right() - 1, front.y + .5), kHighlight.alpha(.5), .8);
  // The door's edge: a dark gap round it and a lit lip along its top.
  cv.fill(roundRect({front.x + 2.5, 229, front.w - 5, 24}, 2), Color::hex(0x1a2420, .8));
}

void wall2(Canvas& cv) {
  trainShell(cv);
  runner(cv, 176, 330);
  nightWindow(cv, {200, 74, 104, 86});
  windowTable(cv, {206, 194, 92, 46});
  // The sampler hangs below the cornice on a cord from two brass hooks, inside its spot.
  const Rect samplerR{320, 68, 84, 40};
  for (double x : {samplerR.x + 16, samplerR.right() - 16}) {
    cv.stroke(segment(samplerR.centerX(), 63, x, samplerR.y + 2), Color::hex(0x6a4a2a), 1.2);
  }
  shade(cv, ellipse(samplerR.centerX(), 63, 2.4, 2), kBrass, {.bevel = .6, .gloss = .5});
  sampler(cv, samplerR);
  floorSafeBody(cv);
  onWall(cv, strongboxNear(), strongboxOnWall);
  onWall(cv, knobChestNear(), knobChestOnWall);
  luggageRack(cv, {50, 82, 120, 34}, RackLoad::RugAndBasket);  // clear of the time plate
  dressingGown(cv, {96, 126, 40, 98});
  carafeBracket(cv, {346, 150});
}

void wall3(Canvas& cv) {
  trainShell(cv);
  runner(cv, 150, 300);
  washstand(cv, {276, 162, 76, 78});  // its top above the curtain's close-up, which starts at the apron
  onWall(cv, curtainNear(), [](Canvas& c) { cubby(c, false); });
  trunkAndHatbox(cv, {76, 176, 72, 66});
  framedPicture(cv, {84, 96, 52, 40}, FrameShape::Oval);
  window(cv, kTrainTheme, {160, 84, 80, 70}, true);
  curtains(cv, kTrainTheme, {150, 76, 100, 86});
  towelPegs(cv, {378, 96, 70, 80});
  readingLamp(cv, kLamps[3]);
}

// The compartment falls off into shade away from its lamp, towards the corners and the ceiling, so that the lamp's
// pool reads by contrast.
void lampFallOff(Canvas& cv, Point lamp) {
  cv.fill(roundRect({-20, -20, 520, 360}),
          Paint::radial(lamp, 330, {{0, kPlum.alpha(0)}, {.3, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
  cv.fill(roundRect({-20, -20, 520, 120}),
          Paint::vertical({0, 40, 1, 70}, {{0, kPlum.alpha(.2)}, {1, kPlum.alpha(0)}}));
}

}  // namespace

void onWall(Canvas& cv, const Near& n, void (*prop)(Canvas&)) {
  fitCentered(cv, n.near, n.onWall, [&] { prop(cv); });
}

void trainShell(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}), darken(kTrainTheme.timber, .6));
  layFloor(cv, floorTheme(), {QuietFloor::WideBoards, hashName("room25")});
  backAndSideWalls(cv, [&](Rect area) { veneerFace(cv, area); });
  trainCeiling(cv);
  roomDepth(cv, .4);
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, [](Canvas& c) { wall1(c); }, wall2, wall3};
  walls[wall](cv);
  lampFallOff(cv, kLamps[wall]);
}

void windowWall(Canvas& cv) {
  wall1(cv, false);
  lampFallOff(cv, kLamps[1]);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kTrainTheme.ambient);
  // The cabin wall's lamp stands low on its table, so it lights the rug before it the more.
  keyLight(cv, {KeySource::Lamp, kLamps[wall], wall == 2 ? 1.3 : 1.0});
  // What can be tapped stands out: a soft pool on each lock and container, the night's blue on the windows.
  const std::vector<LightPool> pools[] = {
      {{292, 225, 110, 60, .22, kLamplight}},
      {{208, 115, 50, 40, .35, kMoonlight},
       {266, 225, 50, 36, .3, kLamplight},
       {310, 212, 40, 40, .3, kLamplight},
       {410, 180, 40, 90, .3, kLamplight}},
      {{169, 240, 60, 40, .35, kLamplight}, {362, 96, 56, 40, .3, kLamplight}, {365, 222, 70, 36, .35, kLamplight}},
      {{314, 205, 70, 56, .45, kLamplight}, {200, 120, 50, 40, .3, kMoonlight}, {200, 200, 60, 40, .2, kMoonlight}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The night windows of walls 2 and 3 lay a cool patch on the matting below them.
  if (wall == 2) lightPatch(cv, polygon({{206, 246}, {298, 246}, {330, 300}, {176, 300}}), kMoonlight, .22, 14);
  if (wall == 3) lightPatch(cv, polygon({{166, 246}, {234, 246}, {258, 292}, {144, 292}}), kMoonlight, .2, 14);
  // The wall's reading lamp glows in a pool of its own on the veneer round it, and throws a warm oval on the boards
  // below, where the walnut would otherwise swallow it.
  lightPool(cv, kLamps[wall].x, kLamps[wall].y - 4, 56, 48, kLamplight, .34);
  lightPool(cv, kLamps[wall].x, kLamps[wall].y + 30, 40, 50, kLamplight, .12);
  lightPatch(cv, ellipse(kLamps[wall].x, 262, 86, 20), kLamplight, .3, 16);
  // Nearer, the lamp's light spreads thinner over the boards towards us, so the floor is not left in the dark.
  lightPatch(cv, ellipse(kLamps[wall].x, 296, 170, 30), kLamplight, .16, 26);
}

namespace {

void motesInLight(Canvas& cv, int) {
  motes(cv, {180, 90, 140, 120}, 8);
}

}  // namespace

namespace {

// Past the wall's right edge, which only the door's close-up shows: the compartment's veneer running on into the
// corner, in the side wall's shade, over the matting.
void pastTheEdge(Canvas& cv) {
  const Rect area{478, 20, 160, 230};
  veneerFace(cv, area);
  cv.fill(roundRect(area), kPlum.alpha(.3));
  cv.fill(roundRect({478, 240, 160, 120}), Paint::vertical({478, 240, 160, 120}, {{0, darken(kTrainTheme.floor, .3)},
                                                                                  {1, darken(kTrainTheme.floor, .1)}}));
}

}  // namespace

// The card and the brush are not painted on their walls: a wall picture never changes, so a thing painted there
// would still lie on the blanket or by the toilet after it is taken. Their close-ups show them.
const RoomWalls kRoom{
    .files = kWalls, .scene = wallScene, .light = wallLight, .air = motesInLight, .beyond = pastTheEdge};

// What the contact sheets call the close-ups (no close-up is 0) and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,      "strongbox", "door",   "dial box", "bunk",
                                                    "knob chest", "toilet",    "window", "cubby"};
constexpr const char* kItemNames[kItemEnd - 1] = {"blue star", "green star", "yellow star",
                                                  "card 4",    "card 9",     "brush"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, {}, {kCloseupNames, kItemNames});
  spots[2].push_back({"sampler", kSamplerOnWall});  // the colour lock's clue, which opens nothing
  return roomWallPictures(kRoom, spots);
}

}  // namespace room25
}  // namespace art
