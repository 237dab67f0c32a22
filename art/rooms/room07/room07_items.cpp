// The room's carried things: the checker, the cup, the key's two halves and the joined key, the picture card, the
// money box, the spanner and the tweezers. Each is designed in the 180 x 180 box of a big picture.
#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room07/room07.h"

namespace art::room07 {

using namespace level07;
using namespace palette;

namespace {

constexpr Color kKeyBrass = Color::hex(0xd8a040);
// The key lies along y 90; the halves meet at the joint, a dovetail: the head half's tongue goes into the blade's
// notch.
constexpr double kKeyY = 90, kJoint = 96;

void cup(Canvas& cv) {
  // A leather dice cup lying on its side, its mouth towards the viewer's right: dark inside, where the game draws
  // what it holds.
  const Color leather = Color::hex(0x8a3a2a);
  contactShadow(cv, 90, 150, 70, 8);
  castShadow(cv, 3, 4, 5, .45, [&] {
    shade(cv, svgPath("M22 62 L112 48 L112 140 L22 124 Q12 93 22 62Z"), leather, {.bevel = 3, .gloss = .3});
    for (double x : {36.0, 96.0}) cv.stroke(segment(x, 62 - (x - 22) * .15, x, 124 + (x - 22) * .2), darken(leather, .3), 2.5);
    shade(cv, ellipse(112, 94, 30, 47), darken(leather, .15), {.bevel = 3});
    shade(cv, ellipse(112, 94, 24, 40), Color::hex(0x3a2418), {.bevel = -3});
  });
  cv.stroke(svgPath("M30 66 L104 54"), kHighlight.alpha(.35), 2);
  cv.stroke(ellipse(112, 94, 27.5, 43.5), kBrass, 2.2);
}

void savingPot(Canvas& cv) {
  // A glazed pottery pig with a coin slot along its back.
  const Color glaze = Color::hex(0xe08a8a);
  contactShadow(cv, 92, 150, 66, 8);
  castShadow(cv, 3, 4, 5, .45, [&] {
    for (double x : {52.0, 72.0, 108.0, 128.0})
      shade(cv, roundRect({x, 120, 14, 28}, 5), x == 72 || x == 128 ? darken(glaze, .2) : glaze, {.bevel = 1.5});
    shade(cv, ellipse(92, 96, 64, 44), glaze, {.bevel = 4, .gloss = .7});
    shade(cv, ellipse(30, 98, 12, 16), lighten(glaze, .05), {.bevel = 2, .gloss = .5});
    for (double y : {93.0, 103.0}) cv.fill(ellipse(27, y, 2.4, 3.4), darken(glaze, .45));
    shade(cv, polygon({{40, 58}, {58, 62}, {48, 74}}), glaze, {.bevel = 1.5});
    shade(cv, polygon({{64, 54}, {80, 58}, {70, 70}}), darken(glaze, .08), {.bevel = 1.5});
    cv.stroke(svgPath("M156 88 C166 84 164 100 172 96"), darken(glaze, .2), 3);
  });
  cv.fill(ellipse(52, 84, 3.2), kPlum);
  shade(cv, roundRect({78, 55, 34, 6}, 3), Color::hex(0x2a1616), {.bevel = -1});
  for (double a : {0.0, 1.2, 2.4, 3.6, 4.8}) {
    const double x = 92 + 40 * std::cos(a), y = 100 + 22 * std::sin(a);
    cv.fill(ellipse(x, y, 6, 4), lighten(glaze, .3).alpha(.6));
  }
  cv.fill(ellipse(70, 72, 18, 8), kHighlight.alpha(.45));
}

void spanner(Canvas& cv) {
  const Color steel = Color::hex(0xa8b4bc);
  castShadow(cv, 3, 4, 4, .45, [&] {
    cv.at(90, 90, -35, 1, [&] {
      metal(cv, roundRect({-58, -8, 116, 16}, 6), steel, 1.5);
      for (double side : {-1.0, 1.0}) {
        cv.at(side * 62, 0, side > 0 ? 0 : 180, 1, [&] {
          metal(cv, svgPath("M-8 -14 C8 -22 26 -16 28 -6 L12 -6 L12 6 L28 6 C26 16 8 22 -8 14Z"), steel, 1.6);
        });
      }
      cv.fill(roundRect({-36, -3, 72, 6}, 3), darken(steel, .2).alpha(.5));
    });
  });
}

void tweezers(Canvas& cv) {
  // Two steel blades joined at the left, lying low across the box so that they show in the tray.
  const Color steel = Color::hex(0xb8c4cc);
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (const char* blade : {"M14 120 L168 108 Q172 112 168 118 L20 134 Z", "M14 128 L168 138 Q172 144 168 148 L18 140 Z"}) {
      metal(cv, svgPath(blade), steel, 1.8);
      cv.stroke(svgPath(blade), darken(steel, .5), 1.4);
    }
    metal(cv, roundRect({6, 118, 20, 24}, 7), steel, 1.6);
    cv.stroke(roundRect({6, 118, 20, 24}, 7), darken(steel, .5), 1.4);
  });
  for (double x = 70; x < 110; x += 6) cv.stroke(segment(x, 117 - (x - 70) * .08, x + 2, 126), darken(steel, .45), 1.2);
  cv.stroke(segment(24, 121, 160, 111), kHighlight.alpha(.6), 1.4);
}

void pictureCard(Canvas& cv) {
  // A cream card in a painted border, showing the frame's six buttons as they must stand.
  castShadow(cv, 3, 4, 5, .45, [&] { paper(cv, roundRect({10, 34, 160, 114}, 6), Color::hex(0xf2e4c4)); });
  cv.stroke(roundRect({18, 42, 144, 98}, 4), Color::hex(0x7a4a2c), 3);
  for (int i = 0; i < 6; ++i) {
    const Point c{kCardDiscAt[i].x, kCardDiscAt[i].y};
    cv.fill(ellipse(c.x, c.y, kCardDiscRadius + 3), Color::hex(0x7a4a2c).alpha(.85));
    slottedDisc(cv, c, kCardDiscRadius, kFrameLock.code[i] == 1);
  }
}

}  // namespace

namespace {

// The key's outlines in the 180 x 180 box. The head half's shaft runs to the joint and its tongue fills the blade
// half's notch, so that the halves drawn at one place make one unbroken key.
const char* const kHeadShaft = "M58 82 L106 82 L106 86 L116 86 L116 94 L106 94 L106 98 L58 98 Z";
const char* const kBladePath =
    "M106 82 L168 82 L168 98 L150 98 L150 114 L145 114 L145 107 L141 107 L141 114 L136 114 L136 98 L106 98 L106 94 "
    "L116 94 L116 86 L106 86 Z";
const char* const kWholeShaft =
    "M58 82 L168 82 L168 98 L150 98 L150 114 L145 114 L145 107 L141 107 L141 114 L136 114 L136 98 L58 98 Z";

// Brass key metal: bevelled and glossy, a ward groove along the shaft and a glint along its lit upper edge.
void keyMetal(Canvas& cv, const Shape& s, double x0, double x1) {
  shade(cv, s, kKeyBrass, {.bevel = 2.2, .gloss = .75});
  cv.stroke(segment(x0 + 2, kKeyY + 1, x1 - 2, kKeyY + 1), darken(kKeyBrass, .35).alpha(.7), 1.6);
  cv.stroke(segment(x0 + 3, 84.5, x1 - 3, 84.5), kHighlight.alpha(.55), 1.2);
}

void keyBow(Canvas& cv) {
  tube(cv, ellipse(40, kKeyY, 21), kKeyBrass, 14);
  cv.stroke(svgPath("M24 78 Q32 70 44 70"), kHighlight.alpha(.6), 2.4);
}

}  // namespace

template <typename F>
void keyPlace(Canvas& cv, F&& paint) {
  cv.at(90, 90, 0, kKeyScale, [&] { cv.at(-93.5, -kKeyY, 0, 1, paint); });
}

void keyHead(Canvas& cv) {
  keyPlace(cv, [&] {
    castShadow(cv, 2, 3, 3, .5, [&] {
      keyBow(cv);
      keyMetal(cv, svgPath(kHeadShaft), 58, 106);
    });
  });
}

void keyBlade(Canvas& cv) {
  keyPlace(cv, [&] { castShadow(cv, 2, 3, 3, .5, [&] { keyMetal(cv, svgPath(kBladePath), 116, 168); }); });
}

void joinedKey(Canvas& cv) {
  keyPlace(cv, [&] {
    castShadow(cv, 2, 3, 3, .5, [&] {
      keyBow(cv);
      keyMetal(cv, svgPath(kWholeShaft), 58, 168);
    });
    // The joint, a fine dovetail line in the brass and no gap.
    cv.stroke(svgPath("M106 83 L106 86 L116 86 L116 94 L106 94 L106 97"), darken(kKeyBrass, .3).alpha(.3), .5);
  });
}

std::vector<Picture> itemPictures() {
  return {
      {fileOf(kPictures, kBigChecker), 360, 360, [](Canvas& cv) { checkerPiece(cv, {90, 88}, 62); }},
      {fileOf(kPictures, kBigCup), 360, 360, cup},
      {fileOf(kPictures, kBigKey1), 360, 360, keyHead},
      {fileOf(kPictures, kBigKey2), 360, 360, keyBlade},
      {fileOf(kPictures, kBigPicture), 360, 360, pictureCard},
      {fileOf(kPictures, kBigSavingPot), 360, 360, savingPot},
      {fileOf(kPictures, kBigSpanner), 360, 360, spanner},
      {fileOf(kPictures, kBigTweezer), 360, 360, tweezers},
      {kJoinedKeyFile, 360, 360,
joinedKey},
  };
}

}  // namespace art::room07
