// Room 2's items and shapes. Every item has a silhouette of its own and a colour with it; the four pieces are a
// heart, a moon, a star and a drop, the four shapes a triangle, a rectangle, an X and a circle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "props/items.h"
#include "rooms/room02/room02.h"

namespace art::room02 {

using namespace level02;

namespace {
constexpr Color kMustard = Color::hex(0xd9a23a);
constexpr Color kTealWood = Color::hex(0x3f8a86);
constexpr Color kRose = Color::hex(0xc8505a);
constexpr Color kSky = Color::hex(0x5a86c8);
constexpr Color kLeafGreen = Color::hex(0x6a9a4a);
}  // namespace

// A piece cut from a board an inch thick: the board's side shows below and right of the face, the face carries its
// grain (under enamel where `gloss` is set) and a lit bevel, a cream glint runs along the upper left edge, and the
// piece casts a soft shadow. The face sits a little in from the box so that the side stays inside it.
void carved(Canvas& cv, const Shape& s, Color c, Grain g, double gloss = 0, const Fn& after = {}) {
  cv.at(2, 1, 0, .92, [&] {
    castShadow(cv, 2, 4, 5, .45, [&] {
      for (double d = 6; d > 0; d -= 1.5)
        cv.at(d * .5, d, 0, 1, [&] { shade(cv, s, darken(c, .38), {.bevel = 0, .outline = d == 6}); });
    });
    const Finish face{.bevel = 3, .gloss = gloss};
    shade(cv, s, c, face, [&] { woodGrain(cv, {0, 0, 100, 100}, c, g); });
    cv.clip(s, [&] { cv.at(2, 2, 0, 1, [&] { cv.stroke(s, lighten(palette::kCream, .2).alpha(.6), 1.6); }); });
    if (after) after();
  });
}

// The same piece lying flat on the boards, seen from the standing eye: its face foreshortened to a little over
// half its height, the board's thickness showing as a band along its near edge, a glint along the far edge.
void lyingFlat(Canvas& cv, const Shape& s, Color c, Grain g, double gloss = 0, const Fn& after = {}) {
  constexpr double kTop = 0, kSquash = .58, kThick = 9;
  castShadow(cv, 1, 3, 4, .5, [&] {
    for (double d = kThick; d > 0; d -= 1)
      cv.place(0, kTop + d, 1, kSquash,
               [&] { shade(cv, s, darken(c, .3 + d * .015), {.bevel = 0, .outline = d == kThick}); });
  });
  cv.place(0, kTop, 1, kSquash, [&] {
    shade(cv, s, c, {.bevel = 3, .gloss = gloss}, [&] { woodGrain(cv, {0, 0, 100, 100}, c, g); });
    cv.clip(s, [&] { cv.at(1.5, 3, 0, 1, [&] { cv.stroke(s, lighten(palette::kCream, .2).alpha(.65), 2.2); }); });
    if (after) after();
  });
}

Shape triangleShape() {
  return polygon({{50, 8}, {94, 88}, {6, 88}});
}
Shape rectangleShape() {
  return roundRect({8, 22, 84, 56}, 4);
}
Shape xOutline() {
  // The cross of two bars, turned a quarter right about the box's centre.
  const double arm = 44, half = 11, c = std::sqrt(.5);
  std::vector<Point> pts;
  for (auto [x, y] : {std::pair{-arm, -half},
                      {-half, -half},
                      {-half, -arm},
                      {half, -arm},
                      {half, -half},
                      {arm, -half},
                      {arm, half},
                      {half, half},
                      {half, arm},
                      {-half, arm},
                      {-half, half},
                      {-arm, half}})
    pts.push_back({50 + c * (x - y), 50 + c * (x + y)});
  return polygon(pts);
}
Shape discShape() {
  return ellipse(50, 50, 42);
}

void triangle(Canvas& cv) {
  carved(cv, triangleShape(), kMustard, Grain::Across);
}
// A painted board: the teal worn through to the oak at its corners and along its lit edge, the grain showing under
// the paint, a groove cut round its face, so that it reads as a block of wood and not a slab of colour.
void rectangle(Canvas& cv) {
  carved(cv, rectangleShape(), kTealWood, Grain::Across, 0, [&] {
    const Shape s = rectangleShape();
    cv.clip(s, [&] {
      for (double y = 28; y < 76; y += 5.5)
        cv.stroke(svgPath("M6 " + std::to_string(y) + " C30 " + std::to_string(y - 2.5) + " 60 " +
                          std::to_string(y + 2.5) + " 94 " + std::to_string(y - 1)),
                  darken(kTealWood, .3).alpha(.45), .9);
      cv.stroke(ellipse(66, 52, 6, 3), darken(kTealWood, .35).alpha(.6), 1);  // a knot under the paint
      cv.stroke(ellipse(66, 52, 10, 5), darken(kTealWood, .3).alpha(.4), .8);
      const Color bare = Color::hex(0xc8955e);
      for (Point c : std::initializer_list<Point>{{9, 23}, {91, 23}, {9, 77}, {91, 77}})
        softShape(cv, ellipse(c.x, c.y, 7, 5), bare.alpha(.85), 1.5);
      softShape(cv, roundRect({14, 21.5, 60, 2.5}, 1), bare.alpha(.6), 1);
    });
    cv.stroke(roundRect({17, 31, 66, 38}, 2), darken(kTealWood, .45), 1.6);
    cv.stroke(roundRect({18, 32.5, 66, 38}, 2), lighten(kTealWood, .35).alpha(.55), 1);
  });
}
void xShape(Canvas& cv) {
  carved(cv, xOutline(), kRose, Grain::Along);
}
void circle(Canvas& cv) {
  carved(cv, discShape(), kSky, Grain::Across, 0,
         [&] { shade(cv, ellipse(50, 50, 12), darken(kSky, .45), {.bevel = -3}); });
}

Shape shapeOf(int k) {
  return k == 0 ? triangleShape() : k == 1 ? rectangleShape() : k == 2 ? xOutline() : discShape();
}

Shape heartShape() {
  return svgPath("M50 92 C20 70 4 52 8 30 C12 10 38 6 50 26 C62 6 88 10 92 30 C96 52 80 70 50 92Z");
}
Shape moonShape() {
  return svgPath("M62 6 C30 10 10 32 12 56 C14 80 36 96 62 94 C40 84 30 68 30 50 C30 30 42 14 62 6Z");
}
Shape starShape() {
  return star(50, 52, 46, 20, 5);
}
Shape dropShape() {
  return svgPath("M50 4 C62 30 86 48 86 66 C86 84 70 96 50 96 C30 96 14 84 14 66 C14 48 38 30 50 4Z");
}

Color pieceColor(int k) {
  const Color colors[4] = {kRose, kMustard, kLeafGreen, kSky};
  return colors[k];
}
Shape pieceShape(int k) {
  return k == 0 ? heartShape() : k == 1 ? moonShape() : k == 2 ? starShape() : dropShape();
}

// The four pieces are painted wood: enamel over the grain, thick enough to stand in their hollows.
void heartPiece(Canvas& cv) {
  carved(cv, heartShape(), kRose, Grain::Across, .5);
}
void moonPiece(Canvas& cv) {
  carved(cv, moonShape(), kMustard, Grain::Along, .5);
}
void starPiece(Canvas& cv) {
  carved(cv, starShape(), kLeafGreen, Grain::Across, .5);
}
void dropPiece(Canvas& cv) {
  carved(cv, dropShape(), kSky, Grain::Along, .5);
}

void triangleLying(Canvas& cv) {
  lyingFlat(cv, triangleShape(), kMustard, Grain::Across);
}
void circleLying(Canvas& cv) {
  lyingFlat(cv, discShape(), kSky, Grain::Across, 0,
            [&] { shade(cv, ellipse(50, 50, 12), darken(kSky, .45), {.bevel = -3}); });
}
void heartLying(Canvas& cv) {
  lyingFlat(cv, heartShape(), kRose, Grain::Across, .5);
}

// A deep cut in the box's pale tray: dark inside, a lit lower rim, and the piece's own colour traced round the edge,
// so each hollow reads at a glance as the outline of its piece.
void hollow(Canvas& cv, const Shape& s, Color rim) {
  cv.stroke(s, lighten(palette::kCream, .2).alpha(.9), 5);
  cv.fill(s, Color::hex(0x3a2030));
  innerShadow(cv, s, 4, 5, .85);
  cv.stroke(s, rim, 2.2);
}

// A cloth-bound book with leather corners, its page edges showing, a tooled border on the cover and a two-row grid
// of gilt plates stamped into it: the book belongs to the lock of two rows.
void bookCover(Canvas& cv);
void book(Canvas& cv) {
  const Color cloth = Color::hex(0x7a3a5a);
  contactShadow(cv, 50, 88, 42, 5);
  castShadow(cv, 2, 3, 4, .4, [&] {
    shade(cv, roundRect({14, 18, 76, 70}, 3), darken(cloth, .25), {.bevel = 1});
    paper(cv, roundRect({20, 80, 68, 6}, 1), palette::kCream);
  });
  for (double x = 24; x < 86; x += 3) cv.stroke(segment(x, 81, x, 85), palette::kPlum.alpha(.18), .5);
  bookCover(cv);
}

// The cloth cover on 12..88 x 12..82: spine, corners, the gilt frame and the two rows of brass plates.
void bookCover(Canvas& cv) {
  const Color cloth = Color::hex(0x7a3a5a);
  shade(cv, roundRect({12, 12, 76, 70}, 3), cloth, {.bevel = 2}, [&] {
    woodGrain(cv, {0, 0, 100, 100}, cloth, Grain::Across);
  });
  shade(cv, roundRect({12, 12, 12, 70}, 3), darken(cloth, .3), {.bevel = 1.5});
  for (double y : {22.0, 46.0, 70.0}) tube(cv, segment(13, y, 23, y), darken(cloth, .1), 2.4);
  for (const Shape& c : {polygon({{88, 12}, {88, 26}, {74, 12}}), polygon({{88, 82}, {88, 68}, {74, 82}})})
    shade(cv, c, Color::hex(0x5a3a2a), {.bevel = 1});
  cv.stroke(roundRect({29, 19, 52, 56}, 2), kMustard.alpha(.75), 1);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) {
      const Rect plate{34 + 12.0 * c, 34 + 16.0 * r, 9, 12};
      innerShadow(cv, roundRect(plate.inset(-1), 2), 1, 1.5, .5);
      brass(cv, roundRect(plate, 2), 1);
    }
}

// The book lying on the duvet: its cover laid back into the bed's perspective over the block of its pages.
void bookLying(Canvas& cv) {
  contactShadow(cv, 50, 62, 44, 5);
  paper(cv, polygon({{8, 50}, {92, 50}, {92, 59}, {8, 59}}), palette::kCream);
  for (double x = 12; x < 90; x += 3) cv.stroke(segment(x, 51.5, x, 58), palette::kPlum.alpha(.16), .5);
  shade(cv, roundRect({6, 57, 88, 4}, 1.5), darken(Color::hex(0x7a3a5a), .3), {.bevel = .5});
  warpInto(cv, {18, 12}, {88, 12}, {93, 51}, {7, 51}, 76, 70, [&] { cv.at(-12, -12, 0, 1, [&] { bookCover(cv); }); });
}

void closedBox(Canvas& cv) {
  contactShadow(cv, 50, 86, 44, 6);
  wood(cv, roundRect({8, 38, 84, 46}, 4), {0, 0, 100, 100}, kTealWood, Grain::Across, 2);
  wood(cv, roundRect({5, 26, 90, 16}, 4), {0, 0, 100, 100}, lighten(kTealWood, .1), Grain::Across, 2);
  // Four small outlines on the lid: heart, moon, star, drop.
  const Shape marks[4] = {pieceShape(0), pieceShape(1), pieceShape(2), pieceShape(3)};
  for (int k = 0; k < 4; ++k)
    cv.fit({20.0 + 16 * k, 52, 12, 12}, 100, 100, [&] { hollow(cv, marks[k], pieceColor(k)); });
}

// The red key: an enamelled steel key with a trefoil bow round a ring, a turned collar, a round shaft and a
// notched bit; it has the thickness of a key and a cream glint along its upper edges.
void redKey(Canvas& cv) {
  const Color red = Color::hex(0xc03a34);
  const Shape bow = ellipse(26, 38, 11) + ellipse(16, 56, 11) + ellipse(36, 56, 11);
  const Shape body = bow + roundRect({40, 45, 44, 8}, 3) + roundRect({44, 42, 6, 14}, 2) +
                     polygon({{66, 53}, {86, 53}, {86, 68}, {80, 68}, {80, 62}, {75, 62}, {75, 68}, {66, 68}});
  castShadow(cv, 2, 4, 5, .45, [&] { cv.at(1.5, 2, 0, 1, [&] { shade(cv, body, darken(red, .45), {.bevel = 0}); }); });
  shade(cv, body, red, {.bevel = 2.5, .gloss = .6});
  cv.fill(ellipse(26, 50, 7), palette::kPlum.alpha(.85));
  innerShadow(cv, ellipse(26, 50, 7), 1.5, 2, .6);
  cv.stroke(ellipse(26, 50, 8.5), lighten(red, .3), 1.2);
  metal(cv, roundRect({44, 42, 6, 14}, 2), palette::kBrass, 1);
  cv.stroke(svgPath("M18 30 C22 27 30 27 34 31"), palette::kHighlight.alpha(.7), 1.6);
  cv.stroke(segment(52, 46.5, 82, 46.5), palette::kHighlight.alpha(.55), 1.2);
}

void knife(Canvas& cv) {
  cv.at(50, 50, -30, 1, [&] {
    metal(cv, svgPath("M-46 -6 L18 -6 L18 6 L-40 6 C-46 4 -48 0 -46 -6Z"), palette::kSteel, 2);
    wood(cv, roundRect({16, -9, 32, 18}, 6), {16, -9, 32, 18}, Color::hex(0x6a3a24), Grain::Across, 2);
  });
}

// The knife lying on its side on a shelf, seen from the front: blade and handle level, low in its box, so that it
// rests on the shelf rather than leaning on its point; its shadow goes with it when it is taken.
void knifeLying(Canvas& cv) {
  contactShadow(cv, 52, 88, 46, 3.5);
  cv.at(50, 80, -4, 1, [&] {
    metal(cv, svgPath("M-46 -5 L18 -5 L18 5 L-40 5 C-46 3 -48 0 -46 -5Z"), palette::kSteel, 2);
    cv.stroke(segment(-42, -3.6, 16, -3.6), palette::kHighlight.alpha(.7), 1.2);
    wood(cv, roundRect({16, -8, 32, 16}, 6), {16, -8, 32, 16}, Color::hex(0x6a3a24), Grain::Across, 2);
  });
}

// The X standing on the shelf on its two lower arms, its shadow under them.
void xOnShelf(Canvas& cv) {
  contactShadow(cv, 50, 89, 38, 3);
  xShape(cv);
}

void battery(Canvas& cv, bool green) {
  cellBattery(cv, green ? kLeafGreen : Color::hex(0x8a8a96));
}

// The battery as it sits in the remote and the player: green, a cream plus, its terminal up; 18 x 26 about `at`.
void batteryUpright(Canvas& cv, Point at) {
  cv.at(at.x, at.y, 0, 1, [&] {
    shade(cv, roundRect({-9, -11, 18, 24}, 4), kLeafGreen, {.bevel = 1.5, .gloss = .5});
    metal(cv, roundRect({-4, -15, 8, 5}, 1.5), palette::kSteel, 1);
    cv.fill(roundRect({-5, -1, 10, 3}), palette::kCream);
    cv.fill(roundRect({-1.5, -4.5, 3, 10}), palette::kCream);
  });
}

// The remote: a dark body, a red power button, four grey keys, and its battery cover at the foot with a little
// window through which the green battery shows. Open, the cover lies beside it and the battery stands in its well.
void remote(Canvas& cv, bool open) {
  cv.at(50, 50, -25, 1, [&] {
    shade(cv, roundRect({-18, -44, 36, 88}, 12), Color::hex(0x3a3848), {.bevel = 2, .gloss = .3});
    shade(cv, ellipse(0, -28, 6), kRose, {.bevel = 1});
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) shade(cv, ellipse(-7 + 14.0 * c, -12 + 13.0 * r, 4.5), palette::kSteel, {.bevel = 1});
    const Rect cover{-14, 10, 28, 30};
    if (!open) {
      shade(cv, roundRect(cover, 5), Color::hex(0x4a4858), {.bevel = 1.2});
      for (double y : {30.0, 33.0, 36.0}) cv.stroke(segment(-7, y, 7, y), palette::kCream.alpha(.3), 1);
      shade(cv, roundRect({-8, 14, 16, 11}, 2), Color::hex(0x1e1c28), {.bevel = -1});
      cv.fill(roundRect({-6, 15.5, 12, 8}, 1.5), kLeafGreen);
      cv.fill(roundRect({-1, 17, 2, 5}), palette::kCream.alpha(.9));
      cv.fill(roundRect({-3, 18.5, 6, 2}), palette::kCream.alpha(.9));
    } else {
      shade(cv, roundRect(cover.inset(1), 4), Color::hex(0x1e1c28), {.bevel = -1.5});
      batteryUpright(cv, {0, 27});
    }
  });
  if (open) {
    cv.at(84, 70, 20, 1, [&] {
      castShadow(cv, 1, 2, 2, .35, [&] {
        shade(cv, roundRect({-9, -14, 18, 28}, 5), Color::hex(0x4a4858), {.bevel = 1.2});
      });
    });
  }
}
void controller(Canvas& cv) {
  remote(cv, false);
}
void controllerOpen(Canvas& cv) {
  remote(cv, true);
}

// A portable disc player lying flat: a round body, the disc seen through its smoked lid with a rainbow sheen, a
// display and buttons on its rim, the earphones' cord, and under the lid the battery's well with a cream plus; no
// lens, no viewfinder. The socket at (70, 62) is where its power light shows once the battery is in. Step 0 is the
// player empty, 1 with the battery in its well, 2 on with the lid up and the disc raised.
void discPlayer(Canvas& cv, int step) {
  contactShadow(cv, 48, 88, 42, 6);
  tube(cv, svgPath("M10 62 C0 70 2 84 12 86 C20 88 18 78 26 80 C32 82 30 92 38 94"), Color::hex(0x3a3440), 1.6);
  shade(cv, ellipse(10, 60, 3.5), Color::hex(0x3a3440), {.bevel = 1});
  shade(cv, ellipse(48, 52, 40, 36), Color::hex(0xc8ccd4), {.bevel = 3, .gloss = .5});
  const Point c{42, 45};
  const double r = 22;
  shade(cv, ellipse(c.x, c.y, r + 3), Color::hex(0x4a4a5a), {.bevel = -1.5});
  auto discAt = [&](Point at) {
    cv.fill(ellipse(at.x, at.y, r), Paint::linear({at.x - r, at.y - r}, {at.x + r, at.y + r},
                                                  {{0, Color::hex(0xd8e4f0)},
                                                   {.3, Color::hex(0xf0c0e0)},
                                                   {.55, Color::hex(0xc0f0d8)},
                                                   {.8, Color::hex(0xf0e0a8)},
                                                   {1, Color::hex(0xa8b8d8)}}));
    cv.stroke(ellipse(at.x, at.y, r), palette::kCream.alpha(.8), 1);
    cv.stroke(ellipse(at.x, at.y, r * .55), palette::kPlum.alpha(.12), 1);
    shade(cv, ellipse(at.x, at.y, 5.5), Color::hex(0xd8dce4), {.bevel = 1});
    cv.fill(ellipse(at.x, at.y, 2.3), Color::hex(0x4a4a5a));
  };
  if (step < 2) {
    discAt(c);
    // The smoked lid's sheen over the disc.
    cv.fill(svgPath("M26 32 C31 25 40 22 49 23 C40 27 33 32 30 41Z"), palette::kCream.alpha(.35));
  } else {
    cv.fill(ellipse(c.x, c.y, r), palette::kPlum.alpha(.55));
    castShadow(cv, 2, 4, 4, .45, [&] { discAt({c.x - 2, c.y - 6}); });
    // The lid swung up behind the disc, seen edge-on as a smoked band.
    cv.fill(svgPath("M18 20 C24 4 60 4 66 20 L62 22 C56 10 28 10 22 22Z"), Color::hex(0x6a7080).alpha(.7));
  }
  cv.fill(roundRect({66, 40, 14, 8}, 1.5), Color::hex(0x8aa89a));
  shade(cv, ellipse(70.5, 61.7, 3.2), Color::hex(0x2a3a30), {.bevel = -1});
  for (double x : {70.0, 79.0}) shade(cv, roundRect({x - 3, 70, 7, 4}, 2), Color::hex(0x5a5a6a), {.bevel = 1});
  // The battery's well: as long as the battery, a cream plus printed at its end.
  const Rect well{28, 72, 30, 11};
  shade(cv, roundRect(well, 3), Color::hex(0x3a3a48), {.bevel = -1.2});
  if (step == 0) {
    cv.fill(roundRect({well.x + 4, well.centerY() - .8, 6, 1.6}), palette::kCream.alpha(.8));
    cv.fill(roundRect({well.x + 6.2, well.centerY() - 3, 1.6, 6}), palette::kCream.alpha(.8));
  } else {
    shade(cv, roundRect(well.inset(1.5), 2.5), kLeafGreen, {.bevel = 1.2, .gloss = .5});
    metal(cv, roundRect({well.right() - 2, well.centerY() - 2, 3, 4}, 1), palette::kSteel, .6);
    cv.fill(roundRect({well.x + 4, well.centerY() - .8, 6, 1.6}), palette::kCream);
    cv.fill(roundRect({well.x + 6.2, well.centerY() - 3, 1.6, 6}), palette::kCream);
  }
}
void cdPlayer(Canvas& cv) {
  discPlayer(cv, 0);
}
void cdPlayerPowered(Canvas& cv) {
  discPlayer(cv, 1);
}
void cdPlayerOpen(Canvas& cv) {
  discPlayer(cv, 2);
}

// The disc that silences the alarm: its label bears the alarm's red bell, as the slot's print does.
void cd(Canvas& cv) {
  cv.fill(ellipse(50, 50, 44), Paint::linear({10, 10}, {90, 90},
                                             {{0, Color::hex(0xd8e4f0)},
                                              {.35, Color::hex(0xf0c8e8)},
                                              {.6, Color::hex(0xc8f0e0)},
                                              {1, Color::hex(0xa8b8d8)}}));
  cv.stroke(ellipse(50, 50, 44), palette::kPlum.alpha(.5), 1.5);
  shade(cv, ellipse(50, 50, 24), Color::hex(0xf4ead4), {.bevel = .8});
  alarmBell(cv, {50, 33}, 11);
  cv.fill(ellipse(50, 50, 8), palette::kPlum.alpha(.7));
}

// The alarm's bell, `h` high with its clapper at `at` + h / 2: on the power wall, the hatch's contact and the CD.
void alarmBell(Canvas& cv, Point at, double h) {
  cv.at(at.x, at.y, 0, h / 14, [&] {
    shade(cv, svgPath("M-7 6 C-7 -2 -4 -7 0 -7 C4 -7 7 -2 7 6Z"), Color::hex(0xc83a34), {.bevel = 1.2, .gloss = .5});
    brass(cv, ellipse(0, 7, 2));
  });
}

namespace {

const Finishing kItemLight{.develop = {.vignette = 0, .grain = .4, .bloom = .3}};
// An icon in the top bar: the item over a soft shadow of its own, so that a thin item hides the empty slot's mark.
Picture icon(int id, void (*f)(Canvas&)) {
  return sprite(
      kPictures, id, 30, 30,
      [=](Canvas& cv) {
        cv.fill(ellipse(15, 16, 11),
                Paint::radial(
                    {15, 16}, 11,
                    {{0, palette::kPlum.alpha(.75)}, {.6, palette::kPlum.alpha(.5)}, {1, palette::kPlum.alpha(0)}}));
        cv.fit({0, 0, 30, 30}, 100, 100, [&] { f(cv); });
      },
      kItemLight);
}
// An item painted into the top-left w x h units of its picture.
Picture itemIn(int id, double w, double h, void (*f)(Canvas&)) {
  return sprite(
      kPictures, id, w, h,
      [=](Canvas& cv) {
        cv.fit({0, 0, w, h}, 100, 100, [&] { f(cv); });
      },
      kItemLight);
}
// The remote lying on the bench's top, seen from above: laid back into the top's perspective.
void controllerLying(Canvas& cv) {
  warpInto(cv, {8, 10}, {92, 10}, {97, 42}, {3, 42}, 100, 100, [&] { controller(cv); });
}
// The star standing on the cupboard's floor with its own shadow, so that taking it leaves the floor bare.
void starStanding(Canvas& cv) {
  contactShadow(cv, 50, 93, 40, 4.5);
  starPiece(cv);
}
// An item in the panel's 180-unit field: whole, about three quarters of it, clear of the panel's frame at the top.
constexpr Rect kPanelBox{18, 22, 144, 144};
// The disc player's box in the field puts its power light under the switch picture drawn at kCdSwitchAt.
constexpr Rect kPlayerBox{25.5, 22.2, 144, 144};
Picture itemInPanel(int id, void (*f)(Canvas&), Rect box = kPanelBox) {
  return sprite(
      kPictures, id, 180, 180, [=](Canvas& cv) { cv.fit(box, 100, 100, [&] { f(cv); }); }, kItemLight);
}
void greenBattery(Canvas& cv) {
  battery(cv, true);
}
void greyBattery(Canvas& cv) {
  battery(cv, false);
}
// An item lying on a wall: the game draws it at its point plus the wall's rest offset, so the item is painted into
// its picture far enough right to sit in the middle of its tap area.
Picture lying(const LyingItem& l, double w, double h, void (*f)(Canvas&), double shadowY = 94) {
  const double drawnX = l.drawAt.x + kWalls.rest;
  const double dx = std::max(0.0, (l.spot.x1 + l.spot.x2) / 2 - drawnX - w / 2);
  return sprite(
      kPictures, l.picture, w + dx, h,
      [=](Canvas& cv) {
        cv.fit({dx, 0, w, h}, 100, 100, [&] {
          contactShadow(cv, 50, shadowY, 44, 7);
          f(cv);
        });
      },
      kItemLight);
}
// A shape centred where the bed's sockets hold it: (105, 104) of its 180-unit picture.
Picture socketShape(int id, void (*f)(Canvas&)) {
  return item(
      kPictures, id,
      [=](Canvas& cv) {
        cv.fit({55, 54, 100, 100}, 100, 100, [&] { f(cv); });
      },
      kItemLight);
}
// A piece painted on its hollow in the box's view, relative to where the piece is drawn.
Picture piece(int id, room::Point drawAt, const room::Rect& hollowRect, void (*f)(Canvas&)) {
  const Rect h = hollowRect;
  const double w = std::max(h.right() - drawAt.x, 40.0) + 4, ht = std::max(h.bottom() - drawAt.y, 40.0) + 4;
  return sprite(
      kPictures, id, w, ht,
      [=](Canvas& cv) {
        cv.fit({h.x - drawAt.x + 4, h.y - drawAt.y + 4, h.w - 8, h.h - 8}, 100, 100, [&] { f(cv); });
      },
      kItemLight);
}

}  // namespace

std::vector<Picture> itemPictures() {
  using F = void (*)(Canvas&);
  std::vector<Picture> out;
  // Icons: about 30 units, drawn as they are in the top bar.
  const std::pair<int, F> icons[] = {{kIconBook, book},
                                     {kIconPieceRt, moonPiece},
                                     {kIconPieceLt, dropPiece},
                                     {kIconPieceBt, heartPiece},
                                     {kIconPieceTt, starPiece},
                                     {kIconBox, closedBox},
                                     {kIconRedKey, redKey},
                                     {kIconCircle, circle},
                                     {kIconRectangle, rectangle},
                                     {kIconTriangle, triangle},
                                     {kIconKnife, knife},
                                     {kIconXObject, xShape},
                                     {kIconBattery, greyBattery},
                                     {kIconController, controller},
                                     {kIconBattery2, greenBattery},
                                     {kIconCdPlayer, cdPlayer},
                                     {kIconCd, cd}};
  for (auto [id, f] : icons) out.push_back(icon(id, f));
  // Big pictures in the panel: 180 units.
  const std::pair<int, F> bigs[] = {{kBigBook, book},
                                    {kBigBox1, closedBox},
                                    {kBigRedKey, redKey},
                                    {kBigKnife, knife},
                                    {kBigBattery, greyBattery},
                                    {kBigController, controller},
                                    {kBigBattery2, greenBattery},
                                    {kBigCd, cd},
                                    {kBigControllerOpen, controllerOpen},
                                    {kBigRt2, moonPiece},
                                    {kBigLt2, dropPiece},
                                    {kBigBt2, heartPiece}};
  for (auto [id, f] : bigs) out.push_back(itemInPanel(id, f));
  for (auto [id, f] : {std::pair<int, F>{kBigCdPlayer, cdPlayer},
                       {kBigCdPlayerPowered, cdPlayerPowered},
                       {kBigCdPlayerOpen, cdPlayerOpen}})
    out.push_back(itemInPanel(id, f, kPlayerBox));
  out.push_back(socketShape(kBigTriangle, triangle));
  out.push_back(socketShape(kBigCircle, circle));
  out.push_back(socketShape(kBigRectangle, rectangle));
  out.push_back(socketShape(kBigXObject, xShape));
  out.push_back(piece(kBigBt, kBoxPieceAt[0], kBoxHollows[0], heartPiece));
  out.push_back(piece(kBigRt, kBoxPieceAt[1], kBoxHollows[1], moonPiece));
  out.push_back(piece(kBigTt, kBoxPieceAt[2], kBoxHollows[2], starPiece));
  out.push_back(piece(kBigLt, kBoxPieceAt[3], kBoxHollows[3], dropPiece));
  // Things lying where they are found, at the size of their spots.
  out.push_back(lying(kBoxOnWall, 48, 48, closedBox));
  out.push_back(lying(kBookOnWall, 36, 36, bookLying, 62));
  // The pieces that lie on the boards are drawn lying flat, their shadow under their near edge.
  out.push_back(lying(kCircleOnWall, 30, 30, circleLying, 62));
  out.push_back(lying(kPieceBtOnWall, 30, 30, heartLying, 62));
  out.push_back(lying(kControllerOnWall, 26, 26, controllerLying, 46));
  out.push_back(lying(kTriangleOnWall, 30, 30, triangleLying, 62));
  out.push_back(itemIn(kConcreteBattery, 20, 20, greyBattery));
  out.push_back(lying(kCdPlayerOnWall, 50, 50, cdPlayer));
  out.push_back(itemIn(kBigTt2, 30, 30, starStanding));
  out.push_back(itemIn(kRtBg, 50, 50, moonPiece));
  out.push_back(itemIn(kBigKnife2, 50, 50, knifeLying));
  out.push_back(itemIn(kBigXObject2, 50, 50, xOnShelf));
  return out;
}

}  // namespace art::room02
