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

void roundCoin(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] { coin(cv, kBox.inset(20)); });
}

// The square coin: silver with clipped corners and a round hole, so it fits the square slot only.
void squareCoin(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] {
    metal(cv, roundRect(kBox.inset(24), 18), kSteel, 5);
    shade(cv, roundRect(kBox.inset(42), 10), darken(kSteel, .12), {.bevel = -3});
    cv.stroke(roundRect(kBox.inset(34), 14), darken(kSteel, .4).alpha(.6), 2, 3);
    shade(cv, ellipse(90, 90, 16), Color::hex(0x3a3440), {.bevel = -2});
  });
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

// A block of ice with the key frozen inside; the key shows through the frosted sides.
void iceBlock(Canvas& cv) {
  const Shape block = roundRect(kBox.inset(16), 16);
  castShadow(cv, 3, 6, 6, .35, [&] { cv.fill(block, Color::hex(0xcfe8f4, .9)); });
  cv.clip(block, [&] { keyIn(cv); });
  glass(cv, block, Color::hex(0xcfeeff, .55));
  for (int i = 0; i < 7; ++i)
    cv.stroke(segment(30 + i * 18, 24 + (i % 3) * 6, 48 + i * 14, 60 + (i % 2) * 20), kCream.alpha(.5), 1.6);
}

Picture item(int id, void (*paint)(Canvas&)) {
  return {kPictures[id - kBigCoin].file, 360, 360, [paint](Canvas& cv) {
            paint(cv);
            develop(cv, {.vignette = 0, .grain = .4});
          }};
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {item(kBigCoin, roundCoin), item(kBigCoin2, squareCoin), item(kBigCup, mug), item(kBigIce, iceBlock),
          item(kBigKey, keyIn)};
}

}  // namespace art::room14
