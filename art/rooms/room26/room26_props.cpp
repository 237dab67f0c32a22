// The room's props, each drawn in its close-up's coordinates: the lock box, the planter chest with its tulip lock,
// the flowerpot, and the wallpaper's dot lattice.
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/lock.h"
#include "props/symbols.h"
#include "rooms/room26/room26.h"

namespace art::room26 {

using namespace level26;
using namespace palette;

namespace {

constexpr Color kBoxIron = Color::hex(0x5e6b74);  // dark gunmetal, lighter than the shadows round it
constexpr Color kChestWood = Color::hex(0x7a4e2e);
constexpr Color kTulipRed = Color::hex(0xd8484a);
constexpr Color kPaper = Color::hex(0xd9dcc4);
constexpr Color kDotInk = Color::hex(0x223a5a);
constexpr Color kOldBrass = Color::hex(0xa88448);
constexpr Color kPegFrame = Color::hex(0x4e6a4c);  // the seed board's frame, the glasshouse's green paint

// The lock plate's wheel windows, over the digits the game draws (kFirstDigitAt, kSecondDigitAt).
Rect wheelWindow(int i) {
  const room::Point at = i == 0 ? kFirstDigitAt : kSecondDigitAt;
  return {at.x - 3, at.y - 3, kDigitWidth + 6, kDigitHeight + 6};
}

// A 5 x 7 dot figure of each digit, a row a string, top row first.
constexpr const char* kFigures[10][kGridRows] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
};

// A wheel as the wall sees it: the close-up's drum, cream with navy numerals in the same face, rolled half a step
// back from its first value, so that the tail of the 9 sinks under the window's top and the head of the 0 rises from
// its foot, the seam between them in the window's shadow. It reads as a wheel of numbers that turns, with no value to
// read, and so as the same lock at whatever value the player left; the game draws the turning wheels over it in the
// close-up.
void startWheel(Canvas& cv, Rect r) {
  const Shape drum = roundRect(r.inset(r.w * .02), std::min(r.w, r.h) * .08);
  const double size = r.h * .47;
  cv.fill(drum, kCream);
  cv.clip(drum, [&] {
    // (A figure stands from its top down to .7 of its size.)
    cv.fill(textShape("9", r.centerX(), r.y + r.h * .16 - size * .7, size, fonts::kStorybook, Align::Center), kNavy);
    cv.fill(textShape("0", r.centerX(), r.y + r.h * .8, size, fonts::kStorybook, Align::Center), kNavy);
  });
  turnedDrumVeil(cv, r);
  cv.stroke(drum, darken(kBrass, .5), std::max(.5, r.h / 60));
}

}  // namespace

Point holeCentre(int grid, int column, int row) {
  return {kCardOnWallpaperAt.x + kGridAt[grid].x + column * kHolePitch,
          kCardOnWallpaperAt.y + kGridAt[grid].y + row * kHolePitch};
}

// Under a hole of the card the dot is dark exactly where the code's figure has a dot; elsewhere the lattice is dark
// at random, about as often, so the figures vanish into it while the card is away.
bool dotIsDark(int i, int j) {
  const double x = i * kDotPitch, y = (j + .5) * kDotPitch;
  for (int g = 0; g < 2; g++)
    for (int row = 0; row < kGridRows; row++)
      for (int col = 0; col < kGridColumns; col++) {
        Point c = holeCentre(g, col, row);
        if (std::abs(c.x - x) < .1 && std::abs(c.y - y) < .1) return kFigures[kNumLock.code[g]][row][col] == '#';
      }
  return latticeHash(i, j) > .05;
}

void cardPlaceMark(Canvas& cv) {
  // The card's edge (4 units inside its picture) moved out to the nearest gaps between dots: a dashed line, green
  // corner brackets to lay the card's corners in, and two brass pegs where its two eyelets hang.
  const Rect mark{kCardOnWallpaperAt.x + 2, kCardOnWallpaperAt.y + 6, 176, 168};
  cv.stroke(roundRect(mark, 3), Color::hex(0x5a3a24).alpha(.85), 1.4, 5);
  const double arm = 16;
  for (Point c : {Point{mark.x, mark.y}, Point{mark.right(), mark.y}, Point{mark.x, mark.bottom()},
                  Point{mark.right(), mark.bottom()}}) {
    const double sx = c.x < mark.centerX() ? 1 : -1, sy = c.y < mark.centerY() ? 1 : -1;
    const Shape bracket = polygon({{c.x - sx * 2, c.y - sy * 2},
                                   {c.x + sx * arm, c.y - sy * 2},
                                   {c.x + sx * arm, c.y + sy * 1.5},
                                   {c.x + sx * 1.5, c.y + sy * 1.5},
                                   {c.x + sx * 1.5, c.y + sy * arm},
                                   {c.x - sx * 2, c.y + sy * arm}});
    castShadow(cv, .5, 1, 1, .4, [&] { shade(cv, bracket, kPegFrame, {.bevel = .5}); });
    stud(cv, c.x, c.y, 1.6, kBrass);
  }
  for (double x : {24.0, 156.0}) {
    const Point peg{kCardOnWallpaperAt.x + x, kCardOnWallpaperAt.y + 153};
    castShadow(cv, .6, 1.2, 1.2, .45,
               [&] { shade(cv, ellipse(peg.x, peg.y, 3.6), kPegFrame, {.bevel = .8, .gloss = .3}); });
    cv.fill(ellipse(peg.x - .9, peg.y - 1, 1.2, .8), kHighlight.alpha(.5));
  }
}

void tulip(Canvas& cv, double cx, double cy, double h, Color petals) {
  cv.stroke(svgPath("M" + std::to_string(cx) + " " + std::to_string(cy + h * .2) + " Q" + std::to_string(cx + h * .06) +
                    " " + std::to_string(cy + h * .6) + " " + std::to_string(cx) + " " + std::to_string(cy + h)),
            kLeaf, h * .06);
  cv.at(cx, cy + h, -28, 1, [&] { veinedLeaf(cv, h * .55, h * .16, kLeaf); });
  cv.at(cx, cy + h, 30, 1, [&] { veinedLeaf(cv, h * .5, h * .15, kLeaf); });
  double w = h * .34;
  shade(
      cv,
      svgPath("M" + std::to_string(cx - w / 2) + " " + std::to_string(cy - h * .1) + " L" +
              std::to_string(cx - w * .25) + " " + std::to_string(cy - h * .02) + " L" + std::to_string(cx) + " " +
              std::to_string(cy - h * .14) + " L" + std::to_string(cx + w * .25) + " " + std::to_string(cy - h * .02) +
              " L" + std::to_string(cx + w / 2) + " " + std::to_string(cy - h * .1) + " Q" +
              std::to_string(cx + w * .55) + " " + std::to_string(cy + h * .22) + " " + std::to_string(cx) + " " +
              std::to_string(cy + h * .22) + " Q" + std::to_string(cx - w * .55) + " " + std::to_string(cy + h * .22) +
              " " + std::to_string(cx - w / 2) + " " + std::to_string(cy - h * .1) + " Z"),
      petals, {.bevel = h * .02});
}

namespace {

// An iron band round a corner of the box, riveted top and bottom.
void ironBand(Canvas& cv, Rect r) {
  metal(cv, roundRect(r, 2), darken(kBoxIron, .25), .9);
  for (double y : {r.y + 6, r.bottom() - 6}) stud(cv, r.centerX(), y, 2.2, kSteel);
}

// The founder's plate cast into the box's front: an oval of the box's own iron with a beaded rim and a scroll of
// two curls in relief, no mark, word or flower, so it reads as the maker's and never as a lock.
void makerPlate(Canvas& cv, Rect r) {
  const Shape plate = ellipse(r.centerX(), r.centerY(), r.w / 2, r.h / 2);
  metal(cv, plate, lighten(kBoxIron, .12), 1.2);
  cv.stroke(plate, darken(kBoxIron, .5), .8);
  for (int i = 0; i < 24; i++) {
    const double a = i * std::numbers::pi / 12;
    stud(cv, r.centerX() + (r.w / 2 - 3.2) * std::cos(a), r.centerY() + (r.h / 2 - 3.2) * std::sin(a), .9, kSteel);
  }
  const double cx = r.centerX(), cy = r.centerY(), k = r.w / 52;
  auto at = [&](double x, double y) { return std::to_string(cx + x * k) + " " + std::to_string(cy + y * k); };
  const Shape scroll =
      svgPath("M" + at(-15, 3) + " C" + at(-15, -6) + " " + at(-4, -7) + " " + at(-5, 0) + " C" + at(-6, 5) + " " +
              at(-12, 3) + " " + at(-10, -1) + " M" + at(15, -3) + " C" + at(15, 6) + " " + at(4, 7) + " " + at(5, 0) +
              " C" + at(6, -5) + " " + at(12, -3) + " " + at(10, 1) + " M" + at(-5, 0) + " L" + at(5, 0));
  cv.stroke(scroll, darken(kBoxIron, .45), 2.4 * k);
  cv.stroke(scroll, lighten(kBoxIron, .35), 1.2 * k);
}

}  // namespace

void lockBox(Canvas& cv) {
  contactShadow(cv, 240, 240, 84, 5);
  for (double x : {176.0, 296.0}) {
    contactShadow(cv, x + 5, 238.5, 9, 2);  // each foot pressed into the paving
    shade(cv, roundRect({x, 222, 10, 16}, 2), darken(kBoxIron, .2));
  }
  castShadow(cv, 1, 3, 3, .45, [&] {
    metal(cv, roundRect({168, 104, 144, 122}, 5), kBoxIron, 1.6);
    // A hammered panel inside the frame of the body.
    shade(cv, roundRect({182, 116, 116, 98}, 3), darken(kBoxIron, .08), {.bevel = -1});
    // The lamp's sheen down the gunmetal, brightest on the panel's lit side and on the lid's front edge.
    cv.fill(polygon({{190, 118}, {204, 118}, {196, 212}, {184, 212}}), kHighlight.alpha(.14));
    ironBand(cv, {168, 104, 12, 122});
    ironBand(cv, {300, 104, 12, 122});
    // The lid with its thickness: its top seen a little from above, its front lip overhanging the body.
    metal(cv, polygon({{166, 88}, {314, 88}, {308, 80}, {172, 80}}), lighten(kBoxIron, .2), .8);
    metal(cv, roundRect({162, 86, 156, 26}, 5), lighten(kBoxIron, .08), 1.6);
    softShape(cv, roundRect({168, 112, 144, 6}), kPlum.alpha(.45), 3);  // under the lid's lip
    cv.stroke(segment(168, 87.5, 312, 87.5), kHighlight.alpha(.5), 1.2);
    for (double x : {172.0, 308.0}) stud(cv, x, 99, 2.4, kSteel);
    // The hasp: a brass strap hinged to the lid, its slot over an iron staple on the body, a pin wedged through the
    // staple. No keyhole anywhere.
    tube(cv, segment(226, 96, 254, 96), darken(kOldBrass, .2), 6);
    metal(cv, roundRect({229, 96, 22, 48}, 4), kOldBrass, 1.2);
    cv.stroke(roundRect({229, 96, 22, 48}, 4), darken(kOldBrass, .55), .8);
    shade(cv, roundRect({234, 124, 12, 14}, 2), Color::hex(0x1e1a1c), {.bevel = -1});
    cv.stroke(svgPath("M236 138 L236 126 Q240 120 244 126 L244 138"), kSteel, 3);
    tube(cv, segment(222, 130, 258, 130), kSteel, 3.4);
    metal(cv, ellipse(222, 130, 3.4), kSteel, .8);
    stud(cv, 240, 102, 1.8, kOldBrass);
    makerPlate(cv, {212, 160, 56, 38});
  });
}

void lockBoxOpen(Canvas& cv) {
  // The same box with its lid raised on the hinges at its back and tipped past upright, seen from a little above:
  // the lid's lining faces us over the box, and the ball lies in the straw inside, below the front rim's line.
  const Color lidIron = lighten(kBoxIron, .08);
  castShadow(cv, 1, 3, 3, .4, [&] {
    // The lid: its lining panel framed by the lid's edges, the lip that overhung the front now at its top.
    // Its front lip, now on top, shows the lid's thickness; below it the inner face, a rim of iron round a sunk
    // lining of felt, darker towards the hinges.
    metal(cv, roundRect({166, 67, 148, 7}, 3), lighten(kBoxIron, .22), 1);
    const Shape lid = polygon({{170, 72}, {310, 72}, {318, 94}, {162, 94}});
    metal(cv, lid, lidIron, 1.4);
    cv.stroke(lid, darken(kBoxIron, .5), 1);
    const Shape lining = polygon({{180, 76}, {300, 76}, {306, 90}, {174, 90}});
    fabric(cv, lining, Color::hex(0x9a3e3a), -1);
    cv.fill(lining, Paint::vertical({0, 76, 1, 14}, {{0, kHighlight.alpha(.08)}, {1, kPlum.alpha(.4)}}));
    // The lining quilted in diamonds, buttoned where the seams cross, so the lid's inside reads as a padded face.
    cv.clip(lining, [&] {
      for (double x = 150; x < 330; x += 14) {
        cv.stroke(segment(x, 76, x + 14, 90), darken(Color::hex(0x9a3e3a), .4).alpha(.6), .7);
        cv.stroke(segment(x + 14, 76, x, 90), darken(Color::hex(0x9a3e3a), .4).alpha(.6), .7);
      }
    });
    for (double x = 187; x < 300; x += 14) shade(cv, ellipse(x, 83, 1.4), Color::hex(0x7a2e2a), {.bevel = .3});
    innerShadow(cv, lining, 1.5, 2.5, .6);
    for (double x : {176.0, 304.0}) stud(cv, x, 82, 2.2, kSteel);
    // The hasp, knocked loose, hangs from the lip down the lining, bent where the blow fell.
    metal(cv, polygon({{231, 70}, {249, 70}, {252, 86}, {234, 88}}), kOldBrass, 1);
    cv.stroke(polygon({{231, 70}, {249, 70}, {252, 86}, {234, 88}}), darken(kOldBrass, .55), .8);
    shade(cv, roundRect({237, 76, 10, 7}, 2), Color::hex(0x1e1a1c), {.bevel = -.6});
    tube(cv, segment(226, 70, 254, 70), darken(kOldBrass, .2), 5);
    // The hinges where the lid meets the box's back edge.
    for (double x : {186.0, 288.0}) {
      metal(cv, roundRect({x - 8, 84, 16, 10}, 2), kSteel, .8);
      tube(cv, segment(x - 9, 93, x + 9, 93), darken(kSteel, .15), 4.5);  // the knuckle on the box's back edge
      stud(cv, x, 88, 1.4, darken(kSteel, .3));
    }
  });
  // The box's open top: the back and sides inside in shadow, lit along the back edge by the lamp.
  const Shape inside = polygon({{174, 94}, {306, 94}, {312, 146}, {168, 146}});
  cv.fill(inside, Paint::vertical({168, 94, 144, 52},
                                  {{0, darken(kBoxIron, .35)}, {.4, darken(kBoxIron, .6)}, {1, darken(kBoxIron, .8)}}));
  innerShadow(cv, inside, 3, 6, .6);
  // Straw heaped in the box: a shaded mound, then fine curled stalks over it, pale and dark, lying mostly along the
  // box, with a hollow pressed in it where the ball lies (kBallInBox).
  shade(cv, svgPath("M170 146 L170 118 Q186 106 206 112 Q222 104 240 110 Q258 104 274 112 Q294 106 310 118 L310 146 Z"),
        Color::hex(0xc89a4e), {.bevel = 1.2});
  Rng& rng = cv.rng();
  for (int i = 0; i < 220; i++) {
    const double x = rng.uniform(172, 306), y = rng.uniform(112, 146), a = rng.uniform(-.5, .5);
    if (std::hypot((x - 239) / 15, (y - 128) / 13) < 1) continue;
    const double len = rng.uniform(7, 14), bend = rng.uniform(-3, 3);
    const double ex = x + len * std::cos(a), ey = y - len * std::sin(a);
    cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " Q" + std::to_string((x + ex) / 2) + " " +
                      std::to_string((y + ey) / 2 + bend) + " " + std::to_string(ex) + " " + std::to_string(ey)),
              i % 5 == 0 ? Color::hex(0x9a7038) : mix(Color::hex(0xd8b060), Color::hex(0xf4dc90), rng.uniform()),
              i % 5 == 0 ? .8 : 1);
  }
  softShape(cv, ellipse(240, 138, 16, 5), kPlum.alpha(.55), 3);  // the ball's bed in the straw
  // The sides' tops as iron bands running from the back edge to the front rim, and the front rim itself.
  // (They are wide enough to hide the shut lid's overhang that the box's picture shows under them.)
  for (double x : {162.0, 300.0}) {
    metal(cv, roundRect({x, 86, 18, 64}, 2), darken(kBoxIron, .25), .8);
    cv.fill(roundRect({x + 3, 88, 12, 58}, 1), darken(kBoxIron, .45));
  }
  // The stays that hold the lid open, from under its lip down to the box's sides.
  for (double side : {-1.0, 1.0}) {
    const double x = 240 + side * 62;
    castShadow(cv, 1, 1.5, 1, .4, [&] { tube(cv, segment(x, 86, x + side * 4, 118), darken(kOldBrass, .1), 2.4); });
    stud(cv, x + side * 4, 118, 1.8, kOldBrass);
  }
  castShadow(cv, 0, 2, 2, .45, [&] {
    metal(cv, roundRect({162, 144, 156, 8}, 2), kBoxIron, 1);
    for (double x : {171.0, 309.0}) stud(cv, x, 148, 2.2, kSteel);
  });
}

void seedChest(Canvas& cv) {
  // The chest whole, seen a little from above: a moulded top whose lit upper face runs back to the bed of soil, a
  // framed and panelled front with the lock plate between its two fielded panels, and a plinth on two block feet in
  // their own shadow, above the screen's foot.
  contactShadow(cv, 240, 306, 200, 6);
  for (double x : {74.0, 366.0}) shade(cv, roundRect({x, 290, 40, 16}, 2), darken(kChestWood, .35), {.bevel = .8});
  castShadow(cv, 2, 4, 4, .45, [&] {
    wood(cv, roundRect({60, 110, 360, 184}, 4), {60, 110, 360, 184}, kChestWood, Grain::Across, 2);
    // The frame of the front: stiles at the ends, a rail under the top and one over the plinth, each a little proud of
    // the panels, with a lit arris and a shaded lower edge.
    for (const Rect& rail : {Rect{64, 114, 352, 14}, Rect{64, 266, 352, 14}})
      wood(cv, roundRect(rail, 2), rail, lighten(kChestWood, .06), Grain::Across, 1.2);
    for (const Rect& stile : {Rect{64, 126, 24, 142}, Rect{152, 126, 10, 142}, Rect{328, 126, 10, 142},
                              Rect{400, 126, 16, 142}})
      wood(cv, roundRect(stile, 2), stile, lighten(kChestWood, .1), Grain::Along, 1.2);
    // Two fielded panels, sunk in the frame: a bevelled margin round a raised field catching the lamp on its top.
    for (double x : {88.0, 338.0}) {
      const Rect panel{x, 128, x > 300 ? 62.0 : 64.0, 138};
      shade(cv, roundRect(panel, 2), darken(kChestWood, .22), {.bevel = -1.2});
      const Rect field = panel.inset(8);
      wood(cv, roundRect(field, 2), field, lighten(kChestWood, .04), Grain::Along, 1.4);
      cv.stroke(segment(field.x + 2, field.y + .8, field.right() - 2, field.y + .8), kHighlight.alpha(.35), 1);
    }
    wood(cv, roundRect({56, 282, 368, 12}, 3), {56, 282, 368, 12}, darken(kChestWood, .15), Grain::Across, 1.4);
    cv.stroke(segment(60, 283, 420, 283), kHighlight.alpha(.3), 1);
    // The top: its upper face seen running back to the soil bed, lit by the hung lamp, and the moulded edge
    // overhanging the front, in shade under its nose.
    const Shape top = polygon({{50, 98}, {430, 98}, {418, 84}, {62, 84}});
    wood(cv, top, {50, 84, 380, 14}, lighten(kChestWood, .22), Grain::Across, .8);
    cv.fill(polygon({{70, 93}, {410, 93}, {404, 86}, {76, 86}}), Color::hex(0x3a2618));  // the soil in the bed
    wood(cv, roundRect({50, 96, 380, 16}, 3), {50, 96, 380, 16}, darken(kChestWood, .08), Grain::Across, 1.6);
    cv.stroke(segment(54, 97.2, 426, 97.2), kHighlight.alpha(.5), 1.2);
    softShape(cv, roundRect({60, 112, 360, 5}), kPlum.alpha(.4), 2.5);  // under the top's nose
    // The lock plate: old brushed brass, dark at its edges, screwed to the chest at its four corners. Its edge is
    // chamfered: the upper and left faces of the chamfer catch the hung lamp, the lower and right ones fall into
    // shade, round a flat field with a sunk line; a sheen slants across the field and a glint sits on the lit corner.
    const Rect plate{168, 132, 154, 152};
    const Rect field = plate.inset(12);
    brushedBrass(cv, roundRect(plate, 10), 2.4);
    // Years in the glasshouse's damp have dulled it to a brown-green patina, deepest towards its edges: a fitting of
    // the chest, not a new gilt frame.
    cv.fill(roundRect(plate, 10), Paint::radial(plate.center(), plate.w * .75,
                                                {{0, Color::hex(0x5e6450, .22)}, {1, Color::hex(0x4e5a48, .4)}}));
    cv.fill(roundRect(field, 5), Paint::vertical(field, {{0, kPlum.alpha(.04)}, {1, kPlum.alpha(.3)}}));
    // The chamfer in four faces: the top and left lit, the bottom and right in shade.
    const Point o[4] = {
        {plate.x, plate.y}, {plate.right(), plate.y}, {plate.right(), plate.bottom()}, {plate.x, plate.bottom()}};
    const Point in[4] = {
        {field.x, field.y}, {field.right(), field.y}, {field.right(), field.bottom()}, {field.x, field.bottom()}};
    const Color faces[4] = {kHighlight.alpha(.5), kPlum.alpha(.38), kPlum.alpha(.5), kHighlight.alpha(.28)};
    cv.clip(roundRect(plate, 10), [&] {
      for (int k = 0; k < 4; k++) cv.fill(polygon({o[k], o[(k + 1) % 4], in[(k + 1) % 4], in[k]}), faces[k]);
    });
    cv.stroke(roundRect(plate, 10), darken(kOldBrass, .55), 2);
    cv.stroke(roundRect(field, 5), darken(kOldBrass, .45).alpha(.8), 1.2);
    cv.stroke(roundRect(field.inset(1.2), 4), kHighlight.alpha(.3), .8);
    cv.clip(roundRect(field, 5), [&] {
      cv.fill(polygon({{field.x + 20, field.bottom()},
                       {field.x + 44, field.bottom()},
                       {field.x + 104, field.y},
                       {field.x + 80, field.y}}),
              kHighlight.alpha(.12));
      cv.fill(polygon({{field.x + 50, field.bottom()},
                       {field.x + 56, field.bottom()},
                       {field.x + 116, field.y},
                       {field.x + 110, field.y}}),
              kHighlight.alpha(.1));
    });
    softShape(cv, ellipse(plate.x + 22, plate.y + 6, 16, 3), kHighlight.alpha(.85), 2);
    cv.fill(star(plate.x + 16, plate.y + 6, 9, 1.6, 4), kHighlight);
    for (double x : {178.0, 312.0})
      for (double y : {142.0, 274.0}) stud(cv, x, y, 3.2, kSteel);
    tulip(cv, 245, 146, 26, kTulipRed);
    for (int i = 0; i < 2; i++) {
      Rect w = wheelWindow(i);
      shade(cv, roundRect(w, 4), Color::hex(0x2a1c20), {.bevel = -1.6});
      const room::Point at = i == 0 ? kFirstDigitAt : kSecondDigitAt;
      startWheel(cv, {at.x, at.y, kDigitWidth, kDigitHeight});
    }
  });
}

void seedChestOpen(Canvas& cv) {
  Rect hole{178, 176, 134, 100};
  castShadow(cv, 1, 2, 3, .5, [&] {
    shade(cv, roundRect(hole, 4), Color::hex(0x2a1c20), {.bevel = -2});
    // The compartment's inner walls seen a little from above: the top in deep shade, the left lit by the lamp, the
    // right and the floor's back edge darker, so the tray lies in a box with depth.
    const Rect in = hole.inset(8);
    cv.fill(polygon({{hole.x, hole.y}, {hole.right(), hole.y}, {in.right(), in.y}, {in.x, in.y}}),
            Color::hex(0x1e1416));
    cv.fill(polygon({{hole.x, hole.y}, {in.x, in.y}, {in.x, in.bottom()}, {hole.x, hole.bottom()}}),
            Color::hex(0x5a3e2c));
    cv.fill(
        polygon({{hole.right(), hole.y}, {hole.right(), hole.bottom()}, {in.right(), in.bottom()}, {in.right(), in.y}}),
        Color::hex(0x2e2024));
    wood(cv, roundRect(in, 3), in, Color::hex(0x5a3620), Grain::Across, -1);  // the tray
    cv.fill(roundRect({in.x, in.y, in.w, 10}),
            Paint::vertical({0, in.y, 1, 10}, {{0, kPlum.alpha(.55)}, {1, kPlum.alpha(0)}}));
    // The scissors lie on the tray's bare wood (kScissorsInLock): only the lamp's light falling in on its boards.
    softShape(cv, ellipse(250, 234, 40, 22), Color::hex(0xffd8a0, .16), 8);
    // The little door swung out to the left on its hinge: its inner face, darker brass with the bolt that held it,
    // and along its free edge its thickness, lit.
    const Shape face = polygon({{170, 176}, {142, 166}, {142, 286}, {170, 276}});
    metal(cv, face, darken(kOldBrass, .2), 1.6);
    cv.fill(face, Paint::linear({142, 0}, {170, 0}, {{0, kHighlight.alpha(.12)}, {1, kPlum.alpha(.3)}}));
    cv.stroke(face, darken(kOldBrass, .55), 1.4);
    metal(cv, polygon({{142, 166}, {134, 168}, {134, 284}, {142, 286}}), lighten(kOldBrass, .15), 1);
    cv.stroke(polygon({{142, 166}, {134, 168}, {134, 284}, {142, 286}}), darken(kOldBrass, .55), 1);
    metal(cv, roundRect({148, 222, 16, 8}, 2), kSteel, .8);  // the bolt
    stud(cv, 150, 226, 1.6, darken(kSteel, .2));
    for (double y : {188.0, 252.0}) {
      metal(cv, roundRect({168, y, 14, 22}, 2), kSteel, .8);
      tube(cv, segment(175, y - 1, 175, y + 23), darken(kSteel, .15), 5);  // the hinge's knuckle
      stud(cv, 180, y + 11, 1.4, darken(kSteel, .3));
    }
  });
}

namespace {
// A tulip of the pot, modelled: a curved stem, a long leaf clasping it, and a cup of three petals, the back one
// darker, the two in front overlapping, shaded round and lit on the upper left, veined towards the base.
void potTulip(Canvas& cv, double cx, double cy, double h, double lean) {
  const double foot = cy + h;
  tube(cv,
       svgPath("M" + std::to_string(cx) + " " + std::to_string(cy + 14) + " Q" + std::to_string(cx + lean) + " " +
               std::to_string(cy + h * .55) + " " + std::to_string(cx + lean * .4) + " " + std::to_string(foot)),
       Color::hex(0x5a8a3e), 5);
  cv.at(cx + lean * .4, foot, lean > 0 ? 24 : -24, 1, [&] { veinedLeaf(cv, h * .62, 15, Color::hex(0x5f9448)); });
  const Color red = kTulipRed;
  auto petal = [&](double dx, double w, double top, Color c) {
    const double x = cx + dx, y = cy;
    return std::pair{
        svgPath("M" + std::to_string(x - w) + " " + std::to_string(y + 4) + " C" + std::to_string(x - w * 1.1) + " " +
                std::to_string(y - 14) + " " + std::to_string(x - w * .4) + " " + std::to_string(y - top) + " " +
                std::to_string(x) + " " + std::to_string(y - top - 4) + " C" + std::to_string(x + w * .4) + " " +
                std::to_string(y - top) + " " + std::to_string(x + w * 1.1) + " " + std::to_string(y - 14) + " " +
                std::to_string(x + w) + " " + std::to_string(y + 4) + " Q" + std::to_string(x) + " " +
                std::to_string(y + 20) + " " + std::to_string(x - w) + " " + std::to_string(y + 4) + "Z"),
        c};
  };
  castShadow(cv, 2, 3, 3, .4, [&] {
    // The back petal in the cup's shade, its inside seen between the front petals' tips; then the two front petals
    // overlapping, each edged, flushed green at its base, with a lit midrib and fine veins.
    const auto back = petal(0, 16, 26, darken(red, .42));
    shade(cv, back.first, back.second, {.bevel = 1.4});
    cv.fill(ellipse(cx, cy - 12, 7, 8),
            Paint::radial({cx, cy - 8}, 9, {{0, Color::hex(0x5a1a1e, .7)}, {1, Color::hex(0x5a1a1e, 0)}}));
    for (const auto& [shape, c, dx] : {std::tuple{petal(-8, 13, 22, red).first, red, -8.0},
                                       std::tuple{petal(8, 13, 20, darken(red, .1)).first, darken(red, .1), 8.0}}) {
      shade(cv, shape, c, {.bevel = 1.8, .gloss = .5}, [&] {
        cv.fill(shape, Paint::vertical({0, cy - 26, 1, 44}, {{0, kHighlight.alpha(.14)},
                                                             {.62, kPlum.alpha(0)},
                                                             {.86, Color::hex(0x6a8a3a, .18)},
                                                             {1, Color::hex(0x4a6a2a, .4)}}));
        for (double d : {-5.0, -2.5, 2.5, 5.0})
          cv.stroke(segment(cx + dx + d * .4, cy + 14, cx + dx + d * 1.5, cy - 12), darken(c, .4).alpha(.3), .7);
        cv.stroke(segment(cx + dx, cy + 12, cx + dx, cy - 16), kHighlight.alpha(.35), 1.4);
      });
      cv.stroke(shape, darken(red, .55).alpha(.8), .9);
    }
    cv.fill(ellipse(cx - 12, cy - 6, 2.4, 6), kHighlight.alpha(.45));
  });
}
}  // namespace

void flowerpot(Canvas& cv) {
  // The pot whole on the flagstones, its foot clear of the screen's edge; its rim stands just below the card's
  // foot, so the card stands in the soil behind the rim.
  contactShadow(cv, 240, 308, 96, 5);
  Rng& rng = cv.rng();
  for (int i = 0; i < 11; i++) {
    double a = -75 + 150.0 * i / 10 + rng.uniform(-6, 6);
    cv.at(240 + rng.uniform(-10, 10), 238, a, 1, [&] { veinedLeaf(cv, 96 + rng.uniform(-10, 14), 30, kLeaf); });
  }
  potTulip(cv, 196, 140, 98, -6);
  potTulip(cv, 288, 140, 98, 6);
  const Color clay = Color::hex(0xc06a40);
  const Shape body = polygon({{154, 246}, {326, 246}, {310, 306}, {170, 306}});
  shade(cv, body, clay, {.bevel = 2}, [&] {
    cv.fill(body, Paint::linear({154, 0}, {326, 0},
                                {{0, kHighlight.alpha(.18)}, {.4, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
    // Weathered clay: a white bloom of lime low on the pot and a darker damp band at its foot.
    Rng bloom(2619);
    for (int i = 0; i < 10; i++)
      softShape(cv, ellipse(bloom.uniform(176, 300), bloom.uniform(268, 298), bloom.uniform(8, 16), 4),
                kCream.alpha(.16), 4);
    cv.fill(roundRect({150, 296, 180, 10}), kPlum.alpha(.22));
  });
  cv.stroke(body, darken(clay, .5), 1.4);
  shade(cv, roundRect({144, 234, 192, 16}, 4), Color::hex(0xc87850), {.bevel = 1.6});
  cv.stroke(roundRect({144, 234, 192, 16}, 4), darken(clay, .5), 1.4);
  cv.fill(roundRect({152, 234, 176, 5}, 2), Color::hex(0x3a2618));
  softShape(cv, ellipse(250, 235, 34, 2.4), Color::hex(0x1e120c, .6), 1.5);  // the soil pressed where the card stands
}

// The lattice is a bead board: pale limed board drilled on the lattice, a glazed clay bead set in a hole for a dark
// dot, a hole left empty for a light one. The beads are a dark brick red on the pale board, so the board stays quiet
// on its wall; through the card's green, the same red beads stand out bright against the empty holes, and in grey
// they are dark on light. Only the card's place is beaded; the holes round it stand empty.
void dotLattice(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0xe2d0aa)}, {1, Color::hex(0xd2bc92)}}));
  Rng grain(2627);
  cv.clip(roundRect(r), [&] {
    for (int k = 0; k < 40; k++) {  // the limed grain running across the board
      const double y = grain.uniform(r.y, r.bottom());
      cv.stroke(segment(r.x, y, r.right(), y + grain.uniform(-2, 2)), Color::hex(0xb89a6c).alpha(.12), .6);
    }
  });
  const Rect beaded{kCardOnWallpaperAt.x + 4, kCardOnWallpaperAt.y + 4, 172, 172};
  // The board is ruled in square cells of two holes by two, fine pencil lines between the holes, as a sowing chart is:
  // the beads sit in a plain order of cells, and the lines cross no hole.
  cv.clip(roundRect(r), [&] {
    const Color rule = Color::hex(0x7a5030).alpha(.5);
    for (double x = std::floor(r.x / (2 * kDotPitch)) * 2 * kDotPitch + 1.5 * kDotPitch; x < r.right();
         x += 2 * kDotPitch)
      cv.stroke(segment(x, r.y, x, r.bottom()), rule, 1.1);
    for (double y = std::floor(r.y / (2 * kDotPitch)) * 2 * kDotPitch + kDotPitch; y < r.bottom(); y += 2 * kDotPitch)
      cv.stroke(segment(r.x, y, r.right(), y), rule, 1.1);
  });
  const double x0 = std::ceil(r.x / kDotPitch) * kDotPitch;
  for (double x = x0; x <= r.right(); x += kDotPitch)
    for (double y = kDotPitch / 2; y <= r.bottom(); y += kDotPitch) {
      if (y < r.y) continue;
      const int i = static_cast<int>(std::lround(x / kDotPitch)), j = static_cast<int>(std::floor(y / kDotPitch));
      const bool inside = x > beaded.x && x < beaded.right() && y > beaded.y && y < beaded.bottom();
      // The drilled hole: a shallow dimple, its far rim lit.
      cv.fill(ellipse(x, y, 2.6), Color::hex(0x9a7a54).alpha(.35));
      cv.fill(ellipse(x + .4, y + .5, 2), Color::hex(0x7a5a3c).alpha(.35));
      cv.stroke(svgPath("M" + std::to_string(x - 2) + " " + std::to_string(y + 1.6) + " Q" + std::to_string(x) + " " +
                        std::to_string(y + 3.4) + " " + std::to_string(x + 2) + " " + std::to_string(y + 1.6)),
                Color::hex(0xf4e8cc).alpha(.6), .5);
      const bool byPeg =
          std::abs(y - (kCardOnWallpaperAt.y + 153)) < 6 &&
          (std::abs(x - (kCardOnWallpaperAt.x + 24)) < 6 || std::abs(x - (kCardOnWallpaperAt.x + 156)) < 6);
      // Round the card's place the board's own border: a bead in every other hole, a plain chequer that frames the
      // field and is no part of what the card shows.
      const bool border = !inside && (i + j) % 2 == 0;
      if (byPeg || (inside ? !dotIsDark(i, j) : !border)) continue;
      const Color bead = Color::hex(0xa84432);
      cv.fill(ellipse(x + .7, y + 1, 3.7, 3.4), kPlum.alpha(.35));  // its shadow on the board
      shade(cv, ellipse(x, y, 3.6), bead, {.bevel = .5, .gloss = .35});
      cv.fill(ellipse(x - 1.2, y - 1.3, 1.1, .8), kHighlight.alpha(.6));
    }
}

void dotBoard(Canvas& cv, Rect board) {
  const Rect field = kLatticeNear;
  castShadow(cv, 3, 6, 8, .5, [&] { wood(cv, roundRect(board, 4), board, kPegFrame, Grain::Across, 2.4); });
  shade(cv, roundRect(board.inset(5), 2), darken(kPegFrame, .15), {.bevel = -1.4});
  for (Point c : {Point{board.x + 5, board.y + 5}, Point{board.right() - 5, board.y + 5},
                  Point{board.x + 5, board.bottom() - 5}, Point{board.right() - 5, board.bottom() - 5}})
    stud(cv, c.x, c.y, 2.4, kBrass);
  dotLattice(cv, field);
  cardPlaceMark(cv);
  innerShadow(cv, roundRect(field), 2, 5, .5);
}

}  // namespace art::room26
