// The room's carried things in 180 x 180 boxes: the phone, the card it holds, the key in two halves.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room34/room34.h"

namespace art::room34 {

using namespace level34;
using namespace palette;

namespace {

// The key lies level in the middle of its box with a margin all round, so that neither half runs to an edge. The
// break is a zigzag across the shaft at x 96.
constexpr double kBreakX = 96;

std::vector<Point> breakLine(bool bowSide) {
  // The cut runs from the box's top edge to its foot, so that only the break trims a half: the bit's wards and its
  // outline reach below the shaft.
  std::vector<Point> pts = {{kBreakX, 0},      {kBreakX, 60},      {kBreakX - 6, 76}, {kBreakX + 4, 86},
                            {kBreakX - 4, 98}, {kBreakX + 2, 120}, {kBreakX + 2, 180}};
  if (bowSide) {
    pts.push_back({-10, 180});
    pts.push_back({-10, 0});
  } else {
    pts.push_back({190, 180});
    pts.push_back({190, 0});
  }
  return pts;
}

// Bow: a ring with a lighthouse lamp's star in it; shaft to the right; the bit hangs down at the end.
Shape shaftShape() {
  return roundRect({66, 83, 86, 14}, 4);
}
Shape bitShape() {
  return polygon({{120, 95},
                  {152, 95},
                  {152, 122},
                  {143, 122},
                  {143, 113},
                  {135, 113},
                  {135, 124},
                  {127, 124},
                  {127, 109},
                  {120, 109}});
}

// A keeper's key cast in brass: a four-lobed bow round a pierced ring with the lamp's star engraved in it, a
// collar where the bow meets the shaft, the bit cut with wards; every edge bevelled and the light along the top.
Shape bowShape() {
  std::vector<Point> rim;
  for (int i = 0; i < 96; i++) {
    const double a = i * 2 * M_PI / 96, r = 25 + 4.5 * std::cos(4 * (a - M_PI / 4));
    rim.push_back({42 + std::cos(a) * r, 90 + std::sin(a) * r});
  }
  return polygon(rim);
}

// A soft plum line round the key's silhouette, wide enough to hold the key apart from a dark niche when the game
// draws it small in its compartment.
void keyOutline(Canvas& cv) {
  const Color line = kPlum.alpha(.8);
  for (const Shape& s : {bowShape(), shaftShape(), bitShape(), roundRect({64, 79, 10, 22}, 3)}) cv.stroke(s, line, 7);
}

void keyShape(Canvas& cv) {
  const Color dark = darken(kBrass, .5);
  const Shape bow = bowShape();
  cv.stroke(bow, dark.alpha(.8), 2.4);
  brass(cv, bow + ellipse(42, 90, 12.5), 2.4);
  cv.stroke(ellipse(42, 90, 19), dark.alpha(.55), .9);
  for (int k = 0; k < 4; k++) {
    const double a = (45 + k * 90) * M_PI / 180;
    shade(cv, ellipse(42 + std::cos(a) * 19, 90 + std::sin(a) * 19, 3.2), darken(kBrass, .2), {.bevel = -.8});
  }
  cv.stroke(ellipse(42, 90, 12.5), dark.alpha(.85), 1.4);
  shade(cv, star(42, 90, 9, 3.8, 8), lighten(kBrass, .15), {.bevel = .9, .gloss = .6});
  cv.stroke(shaftShape(), dark.alpha(.8), 2);
  brass(cv, shaftShape(), 1.8);
  cv.stroke(bitShape(), dark.alpha(.8), 2);
  brass(cv, bitShape(), 1.8);
  // The shaft and bit cast and finished as the bow is: a fluted band along the shaft, beaded collars either side of
  // the break, the bit's face engraved with a lozenge round a pierced eye, its wards bevelled and lit on their tops.
  for (double y : {89.0, 91.4}) cv.stroke(segment(78, y, 116, y), dark.alpha(.5), .7);
  cv.stroke(segment(78, 90.2, 116, 90.2), kHighlight.alpha(.35), .5);
  for (double x : {kBreakX - 10, kBreakX + 12}) {
    shade(cv, roundRect({x - 2.4, 81.5, 4.8, 17}, 2.2), darken(kBrass, .05), {.bevel = 1, .gloss = .7});
    cv.stroke(segment(x - .8, 83, x - .8, 97), kHighlight.alpha(.55), .7);
  }
  shade(cv, ellipse(152, 90, 3.2, 7.5), kBrass, {.bevel = .9, .gloss = .6});
  cv.stroke(polygon({{126, 102}, {136, 97.4}, {146, 102}, {136, 106.6}}), dark.alpha(.6), .8);
  shade(cv, ellipse(136, 102, 2.2), darken(kBrass, .55), {.bevel = -.6});
  for (Rect ward : {Rect{143, 113, 9, 9}, Rect{127, 109, 8, 15}}) {
    cv.stroke(segment(ward.x + 1, ward.y + .8, ward.right() - 1, ward.y + .8), kHighlight.alpha(.45), .7);
    cv.fill(roundRect({ward.right() - 2.2, ward.y + 1, 2, ward.h - 1.5}, 1), kPlum.alpha(.25));
  }
  brass(cv, roundRect({64, 79, 10, 22}, 3), 1.4);
  cv.stroke(roundRect({64, 79, 10, 22}, 3), dark.alpha(.7), .8);
  cv.stroke(segment(70, 86.5, 148, 86.5), kHighlight.alpha(.6), 1.4);
  cv.stroke(svgPath("M26 74 Q42 64 58 74"), kHighlight.alpha(.5), 1.6);
}

// Where the bit half goes, on the bow half alone: its outline dashed on the ground, a little inside the half's own
// silhouette, so that the joined key covers it. The bow half is the one to bring the other to.
void missingHalf(Canvas& cv) {
  cv.clip(polygon(breakLine(false)), [&] {
    const Color ghost = darken(kBrass, .35).alpha(.7);
    cv.stroke(roundRect({kBreakX - 4, 84.5, 152 - kBreakX + 2.5, 11}, 3.5), ghost, 1.2, 3);
    cv.stroke(polygon({{121.5, 96.5},
                       {150.5, 96.5},
                       {150.5, 120.5},
                       {144.5, 120.5},
                       {144.5, 111.5},
                       {133.5, 111.5},
                       {133.5, 122.5},
                       {128.5, 122.5},
                       {128.5, 107.5},
                       {121.5, 107.5}}),
              ghost, 1.2, 3);
  });
}

// Where the bow goes, on the bit half alone: the bow's outline dashed on the ground along its own dark edge, so that
// on the joined key, where the game lays the bit half over the bow, the dashes vanish into that edge.
void missingBow(Canvas& cv) {
  cv.clip(polygon(breakLine(true)), [&] {
    const Color edge = darken(kBrass, .5).alpha(.8);
    cv.stroke(bowShape(), edge, 1.2, 3);
    cv.stroke(shaftShape(), edge, 1.2, 3);
    cv.stroke(roundRect({64, 79, 10, 22}, 3), edge, 1, 3);
  });
}

}  // namespace

void splitKey(Canvas& cv, KeyPart part) {
  if (part == KeyPart::kBow) missingHalf(cv);
  if (part == KeyPart::kBit) missingBow(cv);
  castShadow(cv, 3, 5, 4, .4, [&] {
    if (part == KeyPart::kWhole) {
      keyOutline(cv);
      keyShape(cv);
      cv.stroke(polygon({{kBreakX, 84}, {kBreakX - 6, 90}, {kBreakX, 96}}), darken(kBrass, .45).alpha(.7), .8);
      return;
    }
    cv.clip(polygon(breakLine(part == KeyPart::kBow)), [&] {
      keyOutline(cv);
      keyShape(cv);
    });
  });
}

namespace {

// The keeper's card: cream pasteboard printed in navy with the light's engraving, the tower banded and shaded, its
// lantern lit and the beam a soft fan; a brass strip along the edge that goes into the signal set's reader.
constexpr Color kCardBoard = Color::hex(0xefe2c2);
constexpr Color kPrintNavy = Color::hex(0x24385a);

void cardFace(Canvas& cv) {
  const Shape board = roundRect({-70, -44, 140, 88}, 8);
  paper(cv, board, kCardBoard);
  cv.stroke(roundRect({-64, -38, 128, 76}, 5), kPrintNavy.alpha(.85), 1.6);
  cv.stroke(roundRect({-61, -35, 122, 70}, 4), kPrintNavy.alpha(.5), .7);
  // The leading edge bound in brass, its contacts cut into it.
  brass(cv, roundRect({-70, -44, 16, 88}, 6), 1.2);
  for (double y = -30; y <= 30; y += 12)
    shade(cv, roundRect({-66, y - 3, 8, 6}, 1.5), darken(kBrass, .35), {.bevel = -.6});
  // The engraving: sea, rock, the banded tower with its gallery and lit lantern.
  cv.fill(roundRect({-46, 14, 100, 18}, 3),
          Paint::vertical({0, 14, 1, 18}, {{0, Color::hex(0x5a7a9a)}, {1, kPrintNavy}}));
  for (double x = -42; x < 50; x += 9)
    for (double y : {19.0, 25.0})
      cv.stroke(svgPath("M" + std::to_string(x + (y > 20 ? 4 : 0)) + " " + std::to_string(y) + " q2 -2.5 5 0"),
                kCardBoard.alpha(.55), .8);
  shade(cv, polygon({{-2, 14}, {34, 14}, {28, 8}, {6, 8}}), Color::hex(0x5a4a3e), {.bevel = .6});
  const Shape tower = polygon({{6, 9}, {28, 9}, {24, -18}, {10, -18}});
  shade(cv, tower, Color::hex(0xf4ecdc), {.bevel = 1});
  cv.clip(tower, [&] {
    for (double y : {-12.0, 0.0}) cv.fill(roundRect({0, y, 34, 6}), Color::hex(0xb8403a));
    cv.fill(roundRect({17, -20, 12, 30}), kPlum.alpha(.22));  // the shaded side away from the lamp
  });
  cv.stroke(tower, kPrintNavy.alpha(.8), .9);
  shade(cv, roundRect({6, -21, 22, 4}, 1), kPrintNavy, {.bevel = .5});
  for (double side : {-1.0, 1.0}) {
    const double tip = 17 + side * 46;
    cv.fill(polygon({{17, -26}, {tip, -36}, {tip, -18}}),
            Paint::linear({17, -26}, {tip, -26}, {{0, kAmber.alpha(.8)}, {1, kAmber.alpha(0)}}));
  }
  shade(cv, roundRect({11, -30, 12, 9}, 2), kAmber, {.bevel = .6, .gloss = .5});
  glow(cv, roundRect({11, -30, 12, 9}, 2));
  cv.stroke(roundRect({11, -30, 12, 9}, 2), kPrintNavy, .8);
  shade(cv, polygon({{9, -30}, {17, -37}, {25, -30}}), kPrintNavy, {.bevel = .4});
  cv.stroke(segment(-40, -24, -10, -24), kPrintNavy.alpha(.55), 1.2);
  cv.stroke(segment(-40, -16, -16, -16), kPrintNavy.alpha(.4), 1);
  cv.stroke(svgPath("M-64 -37 L62 -37"), kHighlight.alpha(.5), 1.2);
}

}  // namespace

// The phone fills its box from its aerial's tip to its foot, laid nearly flat so that it lies on what it rests on and
// its long side reads even where it lies small; the eject button on its side is large and lit.
void phone(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    cv.at(88, 92, -64, 1.02, [&] {
      // A keeper's pocket telephone made like the signal set: a varnished mahogany case with brass corners, a
      // brass-bezelled screen, ivory keys, a brass aerial with a ball tip; the card's brass edge shows in its side
      // slot. The warm red-brown wood stands apart from the sea-green dado where it lies.
      const Color case_ = Color::hex(0x8a3a22);
      brass(cv, roundRect({13, -76, 6, 16}, 3), .6);
      brass(cv, ellipse(16, -77, 4), .8);
      brass(cv, roundRect({9, -62, 14, 4}, 1.5), .5);
      const Shape body = roundRect({-34, -62, 68, 140}, 14);
      wood(cv, body, {-34, -62, 68, 140}, case_, Grain::Along, 3);
      cv.stroke(roundRect({-30, -58, 60, 132}, 11), darken(kBrass, .1), 1.4);
      cv.stroke(svgPath("M-28 -56 Q0 -60 28 -56"), kHighlight.alpha(.45), 1.6);
      for (double cx : {-34.0, 20.0})
        for (double cy : {-62.0, 64.0}) {
          Shape cap = roundRect({cx, cy, 14, 14}, 6);
          brass(cv, cap, 1);
          stud(cv, cx + 7, cy + 7, 1.3, darken(kBrass, .3));
        }
      brass(cv, roundRect({-26, -50, 52, 40}, 7), 1.2);
      shade(cv, roundRect({-22, -46, 44, 32}, 4), Color::hex(0x1a2624), {.bevel = -1.2});
      cv.fill(roundRect({-19, -43, 38, 26}, 3),
              Paint::radial({-4, -34}, 30, {{0, Color::hex(0x4e7a68)}, {1, Color::hex(0x2a4a40)}}));
      cv.stroke(svgPath("M-16 -40 Q-4 -44 12 -41"), kHighlight.alpha(.35), 1.4);
      for (int r = 0; r < 4; r++)
        for (int c = 0; c < 3; c++) {
          Rect key{-22 + c * 16.0, -2 + r * 14.0, 12, 9};
          shade(cv, roundRect(key.inset(-1.2), 3.5), darken(case_, .4), {.bevel = -.6});
          shade(cv, roundRect(key, 3), Color::hex(0xf1e2c6), {.bevel = .8, .gloss = .5});
        }
      // A grille of holes for the earpiece above the screen, the maker's brass plate under the keys.
      for (int k = 0; k < 5; k++) cv.fill(ellipse(-8 + k * 4.0, -55, 1), darken(case_, .55));
      brass(cv, roundRect({-14, 56, 28, 6}, 2), .6);
      // The card stands out of the slot in the side far enough to be seen, its brass edge and navy print showing,
      // and the eject button below it carries an arrow pointing out.
      cv.clip(roundRect({33, -40, 40, 60}), [&] {
        paper(cv, roundRect({12, -32, 44, 40}, 4), kCardBoard);
        cv.stroke(roundRect({16, -28, 36, 32}, 3), kPrintNavy.alpha(.8), 1.2);
        brass(cv, roundRect({46, -32, 10, 40}, 3), .8);
      });
      shade(cv, roundRect({31, -34, 4, 44}, 1.5), Color::hex(0x20202a), {.bevel = -.6});
      // The eject button stands proud of the side in a lit amber ring, the one lit thing on the handset's edge:
      // it asks to be pressed without saying what comes out.
      Shape ring = roundRect({29, 14, 16, 30}, 6);
      haze(cv, ellipse(37, 29, 16, 22), kAmber.alpha(.55), 6);
      shade(cv, ring, darken(kAmber, .1), {.bevel = 1, .gloss = .5});
      glow(cv, ring);
      shade(cv, roundRect({32, 18, 10, 22}, 4), Color::hex(0x2a2a30), {.bevel = 1.4, .gloss = .5});
      cv.fill(polygon({{34.5, 23}, {40.5, 29}, {34.5, 35}}), lighten(kAmber, .45));
    });
  });
}

void keycard(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .4, [&] { cv.at(90, 90, -8, 1, [&] { cardFace(cv); }); });
}

std::vector<Picture> itemPictures() {
  const Finishing light{.light = [](Canvas& cv) { lightPool(cv, 60, 50, 160, 140, kLamplight, .3); },
                        .develop = {.vignette = 0, .grain = 0}};
  return {
      item(kPictures, kBigCard, keycard, light),
      item(
          kPictures, kBigKey1, [](Canvas& cv) { splitKey(cv, KeyPart::kBow); }, light),
      item(
          kPictures, kBigKey2, [](Canvas& cv) { splitKey(cv, KeyPart::kBit); }, light),
      item(kPictures, kBigPhone, phone, light),
      item(
          kJoinedKeyFile, [](Canvas& cv) { splitKey(cv, KeyPart::kWhole); }, light),
  };
}

}  // namespace art::room34
