// The room's carried things and sprites: the two boards, the key, the phone, the wheels' symbols.
#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "props/study.h"
#include "rooms/room37/room37.h"

namespace art::room37 {

using namespace level37;
using namespace palette;

namespace {

// Both boards share one outline; board 2's two windows sit over the middle row's inner cells.
constexpr Rect kBoard{14, 30, 152, 120};
constexpr int kColumns = 4, kRows = 3;
constexpr Color kBoardWood = Color::hex(0x9a6a3e);

Rect cell(int col, int row) {
  double w = (kBoard.w - 16) / kColumns, h = (kBoard.h - 16) / kRows;
  return {kBoard.x + 8 + col * w, kBoard.y + 8 + row * h, w, h};
}

Shape windowIn(Rect c) {
  return arch(c.inset(4), 7);
}

// Board 1 stands four brass pegs at its corners and board 2 has four holes there: the cover is what is laid on
// the grid, over the pegs, and not the other way round.
constexpr double kPegInset = 5, kPegRadius = 4.6;
template <class F>
void atPegs(F f) {
  for (double x : {kBoard.x + kPegInset, kBoard.right() - kPegInset})
    for (double y : {kBoard.y + kPegInset, kBoard.bottom() - kPegInset}) f(x, y);
}

}  // namespace

void boardGrid(Canvas& cv) {
  castShadow(cv, 2, 4, 3, .4, [&] {
    wood(cv, roundRect(kBoard, 6), kBoard, kBoardWood, Grain::Across, 2.4);
    // Twelve painted tiles; the two under the cover's windows (row 1, columns 1 and 2) carry the light lock's code.
    const int tiles[kRows][kColumns] = {{kMoon, kStar, kSun, kHeart},
                                        {kSun, kLightLock.wheels.code[0], kLightLock.wheels.code[1], kStar},
                                        {kHeart, kSun, kStar, kMoon}};
    for (int row = 0; row < kRows; row++)
      for (int col = 0; col < kColumns; col++) {
        Rect c = cell(col, row).inset(1.5);
        shade(cv, roundRect(c, 3), kCream, {.bevel = -1});
        emblem(cv, emblemOf(tiles[row][col]), c.inset(6));
      }
  });
  atPegs([&](double x, double y) {
    castShadow(cv, 1.5, 2, 1.5, .5, [&] { metal(cv, ellipse(x, y, kPegRadius), kBrass, 1.2); });
    cv.fill(ellipse(x - 1.2, y - 1.2, 1.2), kHighlight.alpha(.8));
  });
}

void boardCover(Canvas& cv) {
  Shape holes = windowIn(cell(1, 1)) + windowIn(cell(2, 1));
  atPegs([&](double x, double y) { holes = holes + ellipse(x, y, kPegRadius + .6); });
  castShadow(cv, 2, 4, 3, .45, [&] {
    wood(cv, roundRect(kBoard, 6) + holes, kBoard, Color::hex(0x74462a), Grain::Across, 2.4);
    metal(cv, roundRect(kBoard.inset(8), 4) + roundRect(kBoard.inset(10.5), 3), kBrass, .6);
    atPegs([&](double x, double y) { cv.stroke(ellipse(x, y, kPegRadius + 1.4), kBrass, 1.4); });
    // The bulb above the windows ties the cover to the light lock; the dots under them give the order.
    bulb(cv, {kBoard.centerX() - 16, kBoard.y + 4, 32, 32}, true);
    for (int i = 0; i < 2; i++) {
      Rect c = cell(1 + i, 1);
      orderPips(cv, c.centerX(), c.bottom() + 9, i + 1, 3);
    }
  });
  innerShadow(cv, holes, 1.5, 1.5, .4);
}

void phone(Canvas& cv) {
  // Walnut like the clock lock's case, and its dial's card is that clock's face: a brass ring, the cream face, the
  // hands at ten past ten, with the clock lock's two symbols.
  rotaryPhone(cv, rotaryPhoneAround({kPhoneClueAt.x, kPhoneClueAt.y}, 160), kPhoneWalnut, [&] {
    metal(cv, ellipse(16, 16, 16.4), kBrass, .6);
    shade(cv, ellipse(16, 16, 15.2), kCream, {.bevel = -.6});
    for (int i = 0; i < 12; i++) {
      double a = i * M_PI / 6;
      cv.stroke(segment(16 + 14 * std::sin(a), 16 - 14 * std::cos(a), 16 + 12.6 * std::sin(a), 16 - 12.6 * std::cos(a)),
                kPlum, i % 3 ? .5 : 1);
    }
    cv.at(16, 5.4, -60, .3, [&] { shade(cv, svgPath("M-2 2 L0 -22 L2 2Z"), kPlum, {.bevel = .4}); });
    cv.at(16, 5.4, 62, .3, [&] { shade(cv, svgPath("M-1.5 2 L0 -30 L1.5 2Z"), kPlum, {.bevel = .4}); });
    stud(cv, 16, 5.4, .9);
    for (int i = 0; i < 2; i++) {
      double x = i ? 22.5 : 9.5;
      emblem(cv, emblemOf(kClockLock.wheels.code[i]), {x - 6.5, 6, 13, 13});
      // Dark pips, as on every other clue: one under the left symbol, two under the right.
      orderPips(cv, x, 23.2, i + 1, 1.7, kPlum);
    }
  });
}

std::vector<Picture> itemPictures() {
  auto symbol = [](int s) { return [s](Canvas& cv) { emblem(cv, emblemOf(s), {1, 1, 18, 18}); }; };
  return {
      {fileOf(kPictures, kBigBoard1), 360, 360, [](Canvas& cv) { boardGrid(cv); }},
      {fileOf(kPictures, kBigBoard2), 360, 360, [](Canvas& cv) { boardCover(cv); }},
      {kJoinedBoardFile, 360, 360,
       [](Canvas& cv) {
         boardGrid(cv);
         boardCover(cv);
       }},
      {fileOf(kPictures, kBigKey), 360, 360,
       [](Canvas& cv) {
         key(cv, {10, 10, 160, 160}, KeyStyle::Trefoil);
       }},
      {fileOf(kPictures, kBigPhone), 360, 360, [](Canvas& cv) { phone(cv); }},
      {fileOf(kPictures, kLeftSymbol + kSun), 40, 40, symbol(kSun)},
      {fileOf(kPictures, kLeftSymbol + kMoon), 40, 40, symbol(kMoon)},
      {fileOf(kPictures, kLeftSymbol + kStar), 40, 40, symbol(kStar)},
      {fileOf(kPictures, kLeftSymbol + kHeart), 40, 40, symbol(kHeart)},
  };
}

}  // namespace art::room37
