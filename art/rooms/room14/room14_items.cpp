// The room's carried things, each in a 180 x 180 box on a clear ground: the round coin, the square coin, the
// shaving mug, the ice with its key, the key.
#include <cmath>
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

// Each item is designed to fill its box and is shown at `part` of it (three quarters by default), centred, so the
// panel's frame keeps a margin round it. The coins and the ice lie in close-ups at a tenth of their size, so they
// take more of their box.
void framed(Canvas& cv, const Fn& f, double part = .76) {
  cv.at(90, 92, 0, 1, [&] { cv.at(-90 * part, -90 * part, 0, part, f); });
}
constexpr double kLyingPart = .9;

// The round coin: broad and bold, a dark rim round a gold face and one large star, so that it still reads as a coin
// with a star where it lies in the lamp's dish at a tenth of its size.
void roundCoin(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] {
    // A bright milled edge outside the dark rim: the coin's outline catches the light against the dark dish.
    metal(cv, ellipse(90, 90, 89), Color::hex(0xf4d27a), 3);
    cv.fill(ellipse(90, 90, 81), Color::hex(0x6a4012));
    metal(cv, ellipse(90, 90, 75), kGold, 5);
    shade(cv, ellipse(90, 90, 60), Color::hex(0xe6a832), {.bevel = -4});
    shade(cv, star(90, 94, 50, 21, 5), Color::hex(0xfff0b0), {.bevel = 4, .gloss = .5});
    cv.stroke(star(90, 94, 50, 21, 5), Color::hex(0x8a5a14), 3);
  });
  cv.recordMatch("cabinet slots", "round", "item", kBox.inset(4));
}

// The square coin: a silver piece with rounded corners, a milled edge and a raised rim, and struck in its field the
// shop's own sign, a barber's pole with its ball top, so it reads as money of this shop and fits the square slot
// only. It fills its box, so it fills the slot's opening when it is put in.
void squareCoin(Canvas& cv) {
  const Rect edge = kBox.inset(8), face = kBox.inset(22);
  const Color silver = lighten(kSteel, .2), relief = lighten(kSteel, .5), sunk = darken(kSteel, .35);
  castShadow(cv, 3, 5, 5, .45, [&] { metal(cv, roundRect(edge, 26), silver, 3); });
  cv.clip(roundRect(edge, 26), [&] {  // the milling round the edge, under the raised rim
    for (double t = edge.x; t < edge.right(); t += 5) {
      cv.stroke(segment(t, edge.y, t, edge.y + 6), sunk.alpha(.7), 1.6);
      cv.stroke(segment(t, edge.bottom() - 6, t, edge.bottom()), sunk.alpha(.7), 1.6);
      cv.stroke(segment(edge.x, t, edge.x + 6, t), sunk.alpha(.7), 1.6);
      cv.stroke(segment(edge.right() - 6, t, edge.right(), t), sunk.alpha(.7), 1.6);
    }
  });
  metal(cv, roundRect(edge.inset(7), 20), lighten(silver, .1), 4);  // the raised rim
  shade(cv, roundRect(face, 14), darken(kSteel, .05), {.bevel = -3});
  cv.stroke(roundRect(face.inset(6), 10), sunk.alpha(.6), 1.6);  // the engraved border
  for (double x : {face.x + 12, face.right() - 12})
    for (double y : {face.y + 12, face.bottom() - 12}) stud(cv, x, y, 3.5, kSteel);
  // The pole in relief: a ball, a striped shaft, a foot; lit on its upper left, shadowed on the field below right.
  const Shape pole = ellipse(90, 52, 9) + roundRect({80, 62, 20, 58}, 5) + roundRect({74, 120, 32, 9}, 3);
  cv.at(2.5, 2.5, 0, 1, [&] { softShape(cv, pole, sunk.alpha(.7), 3); });
  shade(cv, pole, relief, {.bevel = 2.4, .gloss = .5});
  cv.clip(roundRect({80, 62, 20, 58}, 5), [&] {
    for (double y = 54; y < 126; y += 12)
      cv.fill(polygon({{78, y}, {102, y - 10}, {102, y - 4}, {78, y + 6}}), sunk.alpha(.55));
  });
  cv.fill(svgPath("M30 52 C34 34 46 26 64 24 C50 32 42 40 38 56Z"), kHighlight.alpha(.6));  // the glint
  cv.recordMatch("cabinet slots", "square", "item", edge);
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

// A block of ice with the key frozen inside: a rough-hewn chunk with a thick bevelled edge and cut facets, the key
// brass and fully shaded through clear ice, so both read even when the block lies small on a shelf.
void iceBlock(Canvas& cv) {
  const Shape block = svgPath(
      "M28 22 C60 12 120 10 154 20 C166 24 170 34 168 60 C166 100 170 130 162 156 C158 166 150 170 120 170 "
      "C80 172 48 172 24 164 C12 160 10 150 12 120 C14 90 8 50 14 34 C16 26 20 24 28 22Z");
  castShadow(cv, 3, 6, 6, .4, [&] {
    cv.fill(block, Paint::vertical({0, 10, 180, 162}, {{0, Color::hex(0xeaf8ff, .9)}, {1, Color::hex(0x9ccce4, .9)}}));
  });
  cv.clip(block, [&] {
    // The very key that the ice gives up, as its own picture draws it, a little smaller; a dark shadow in the ice
    // behind it keeps its outline when the block lies small on a shelf.
    cv.at(90, 90, -30, .86, [&] {
      cv.at(-90, -90, 0, 1, [&] { castShadow(cv, 1.5, 3, 3, .7, [&] { key(cv, kBox.inset(18), KeyStyle::Brass); }); });
    });
    // The ice over the key: a faint frost, facets cut across it and a bright rim just inside the edge.
    cv.fill(block, Color::hex(0xdff4ff, .22));
    cv.fill(polygon({{14, 40}, {70, 14}, {100, 14}, {20, 70}}), kHighlight.alpha(.35));
    cv.fill(polygon({{120, 168}, {168, 110}, {168, 130}, {140, 170}}), Color::hex(0x6aa0c0, .25));
    for (const char* crack : {"M40 120 L62 134 L70 156", "M128 40 L140 62 L160 68", "M96 150 L110 138"})
      cv.stroke(svgPath(crack), kCream.alpha(.75), 1.6);
  });
  cv.stroke(block, Color::hex(0x5a92b4), 3.4);
  cv.stroke(svgPath("M30 30 C64 22 118 20 150 28"), kCream.alpha(.85), 3);
}

const Finishing kItemLight{.develop = {.vignette = 0, .grain = .4}};

}  // namespace

std::vector<Picture> itemPictures() {
  auto inField = [](void (*paint)(Canvas&), double part = .76) {
    return [paint, part](Canvas& cv) {
      framed(
          cv, [&] { paint(cv); }, part);
    };
  };
  return {item(kPictures, kBigCoin, inField(roundCoin, kLyingPart), kItemLight),
          item(kPictures, kBigCoin2, inField(squareCoin, kLyingPart), kItemLight),
          item(kPictures, kBigCup, inField(mug, .96), kItemLight),
          item(kPictures, kBigIce, inField(iceBlock, .99), kItemLight),
          item(kPictures, kBigKey, inField(keyIn), kItemLight)};
}

}  // namespace art::room14
