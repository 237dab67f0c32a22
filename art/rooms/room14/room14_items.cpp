// The room's carried things, each in a 180 x 180 box on a clear ground: the round coin, the square coin, the
// shaving mug, the ice with its key, the key.
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room14/room14.h"

namespace art::room14 {

using namespace level14;
using namespace palette;

namespace {

constexpr Rect kBox{0, 0, 180, 180};

// The round coin: broad and bold, a dark rim round a gold face and one large star, so that it still reads as a coin
// with a star where it lies in the lamp's dish at a tenth of its size.
void roundCoin(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] {
    cv.fill(ellipse(90, 90, 86), Color::hex(0x6a4012));
    metal(cv, ellipse(90, 90, 78), kGold, 5);
    shade(cv, ellipse(90, 90, 60), Color::hex(0xe6a832), {.bevel = -4});
    shade(cv, star(90, 94, 50, 21, 5), Color::hex(0xfff0b0), {.bevel = 4, .gloss = .5});
    cv.stroke(star(90, 94, 50, 21, 5), Color::hex(0x8a5a14), 3);
  });
  cv.recordMatch("cabinet slots", "round", "item", kBox.inset(4));
}

// The square coin: silver with clipped corners and a round hole, so it fits the square slot only.
void squareCoin(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] {
    metal(cv, roundRect(kBox.inset(24), 18), kSteel, 5);
    shade(cv, roundRect(kBox.inset(42), 10), darken(kSteel, .12), {.bevel = -3});
    cv.stroke(roundRect(kBox.inset(34), 14), darken(kSteel, .4).alpha(.6), 2, 3);
    shade(cv, ellipse(90, 90, 16), Color::hex(0x3a3440), {.bevel = -2});
  });
  cv.recordMatch("cabinet slots", "square", "item", kBox.inset(24));
}

// A porcelain shaving mug with a red band, full of hot water that steams.
void mug(Canvas& cv) {
  castShadow(cv, 3, 6, 6, .45, [&] {
    shade(cv, svgPath("M124 70 C160 70 162 126 124 128 L124 114 C144 112 144 84 124 84Z"), kCream, {.bevel = 2});
    shade(cv, svgPath("M36 52 L128 52 L122 156 C120 164 44 164 42 156Z"), kCream, {.bevel = 3, .gloss = .4});
    cv.fill(roundRect({38, 96, 88, 14}), Color::hex(0xb8423a));
    shade(cv, ellipse(82, 54, 46, 9), Color::hex(0x9cc8d0), {.bevel = -2});
  });
  for (double x : {64.0, 88.0, 110.0})
    cv.stroke(svgPath("M" + std::to_string(x) + " 48 C" + std::to_string(x - 12) + " 34 " + std::to_string(x + 12) +
                      " 22 " + std::to_string(x) + " 6"),
              kCream.alpha(.6), 4);
}

void keyIn(Canvas& cv) {
  cv.at(90, 90, -30, 1, [&] { cv.at(-90, -90, 0, 1, [&] { key(cv, kBox.inset(18), KeyStyle::Brass); }); });
}

// A block of ice with the key frozen inside: a blue-edged cube filling its box, the key dark gold through clear ice,
// so both read even when the block lies small on a shelf.
void iceBlock(Canvas& cv) {
  const Rect cube = kBox.inset(6);
  const Shape block = roundRect(cube, 14);
  castShadow(cv, 3, 6, 6, .4, [&] { cv.fill(block, Color::hex(0xb8e2f6, .95)); });
  cv.clip(block, [&] {
    cv.fill(block, Paint::vertical(cube, {{0, Color::hex(0xe8f8ff, .6)}, {1, Color::hex(0x7ab8d8, .6)}}));
    // A stout key, its bow, shank and bit broad enough to read when the block lies small.
    cv.at(90, 90, -30, 1, [&] {
      const Color gold = Color::hex(0xc8902c), edge = Color::hex(0x5a3a12);
      const Shape shank =
          roundRect({-20, -8, 78, 16}, 4) + roundRect({36, 8, 12, 22}, 2) + roundRect({52, 8, 8, 16}, 2);
      for (const Shape& part : {ellipse(-42, 0, 26), shank}) {
        shade(cv, part, gold, {.bevel = 2, .gloss = .7});
        cv.stroke(part, edge, 3);
      }
      cv.fill(ellipse(-42, 0, 11), Color::hex(0xa8d4ec));
      cv.stroke(ellipse(-42, 0, 11), edge, 3);
    });
  });
  glass(cv, block, Color::hex(0xcfeeff, .3));
  cv.stroke(block, Color::hex(0x2e6e98), 7);
  cv.stroke(roundRect(cube.inset(9), 8), kCream.alpha(.75), 3);
  for (int i = 0; i < 4; ++i)
    cv.stroke(segment(26 + i * 30, 22 + (i % 2) * 8, 40 + i * 26, 48 + (i % 2) * 14), kCream.alpha(.6), 2);
}

const Finishing kItemLight{.develop = {.vignette = 0, .grain = .4}};

}  // namespace

std::vector<Picture> itemPictures() {
  return {item(kPictures, kBigCoin, roundCoin, kItemLight), item(kPictures, kBigCoin2, squareCoin, kItemLight),
          item(kPictures, kBigCup, mug, kItemLight), item(kPictures, kBigIce, iceBlock, kItemLight),
          item(kPictures, kBigKey, keyIn, kItemLight)};
}

}  // namespace art::room14
