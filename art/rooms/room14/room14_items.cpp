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

// The round coin: the shop's own copper token, not money: a bright milled edge, a dark rim, a copper face and, struck
// in it, a shaving brush, so that it still reads as a round piece where it lies in the
// lamp's dish at a tenth of its size and never as the game's gold coin.
void roundCoin(Canvas& cv) {
  const Color copper = Color::hex(0xc87a48), relief = Color::hex(0xf0b890), sunk = Color::hex(0x6a3018);
  castShadow(cv, 3, 5, 5, .45, [&] {
    metal(cv, ellipse(90, 90, 89), Color::hex(0xe8a878), 3);
    cv.fill(ellipse(90, 90, 81), Color::hex(0x4a2414));
    metal(cv, ellipse(90, 90, 75), copper, 5);
    shade(cv, ellipse(90, 90, 62), darken(copper, .12), {.bevel = -4});
  });
  cv.stroke(ellipse(90, 90, 56), sunk.alpha(.6), 2);  // the engraved border
  for (int i = 0; i < 24; ++i) {                      // the beads inside it
    const double a = i * 0.2617994;
    cv.fill(ellipse(90 + 51 * std::cos(a), 90 + 51 * std::sin(a), 1.8), sunk.alpha(.5));
  }
  // The relief, lit on its upper left and shadowed on the field below right.
  const Shape brush = svgPath("M68 92 C64 64 76 44 90 44 C104 44 116 64 112 92Z") + roundRect({72, 90, 36, 12}, 3);
  const Shape handle = svgPath("M76 102 L104 102 C108 114 108 124 102 134 L78 134 C72 124 72 114 76 102Z");
  for (const Shape* s : {&brush, &handle}) {
    cv.at(2.5, 2.5, 0, 1, [&] { softShape(cv, *s, sunk.alpha(.7), 3); });
    shade(cv, *s, relief, {.bevel = 2.4, .gloss = .5});
  }
  cv.clip(brush, [&] {
    for (double x = 70; x < 112; x += 5) cv.stroke(segment(x, 48, x + 2, 90), sunk.alpha(.35), 1.2);
  });
  cv.stroke(segment(74, 118, 106, 118), sunk.alpha(.5), 1.6);
  cv.fill(svgPath("M30 60 C36 40 52 28 72 24 C56 34 46 44 40 64Z"), kHighlight.alpha(.6));  // the glint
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

// A glazed porcelain shaving mug with a red band and a gilt line, a thick rim round dark hot water that steams: the
// body rounds off into shade on its right and catches a long highlight on its left.
void mug(Canvas& cv) {
  const Shape body = svgPath("M36 52 L128 52 L122 156 C120 166 44 166 42 156Z");
  const Color porcelain = Color::hex(0xf4ead8), red = Color::hex(0xb03a32);
  castShadow(cv, 3, 6, 6, .45, [&] {
    shade(cv, svgPath("M124 70 C164 68 166 128 122 130 L123 114 C146 112 146 84 124 84Z"), porcelain,
          {.bevel = 2.4, .gloss = .5});
    shade(cv, body, porcelain, {.bevel = 3, .gloss = .4});
  });
  cv.clip(body, [&] {
    cv.fill(roundRect({30, 94, 104, 16}), red);
    cv.fill(roundRect({30, 94, 104, 3}), lighten(red, .25));
    cv.stroke(segment(30, 115, 134, 115), Color::hex(0xd8a840), 2);  // the gilt line
    // The turn of the body: shade down its right side and under the foot, a glaze streak down its left.
    cv.fill(body,
            Paint::linear({36, 0}, {128, 0}, {{0, kPlum.alpha(0)}, {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.38)}}));
    cv.fill(roundRect({30, 146, 104, 20}), kPlum.alpha(.18));
    cv.fill(svgPath("M48 60 L56 60 L54 146 L50 146Z"), kHighlight.alpha(.7));
  });
  cv.fill(svgPath("M136 78 C150 80 152 104 140 112 C146 100 146 88 136 78Z"), kHighlight.alpha(.45));
  // The rim: a thick lip round the water, lit on its far edge, the water dark and clear with a warm gleam.
  shade(cv, ellipse(82, 54, 47, 10), porcelain, {.bevel = 1.4});
  shade(cv, ellipse(82, 55, 40, 7), Color::hex(0x5a6a70), {.bevel = -2});
  cv.fill(ellipse(70, 54, 14, 2.4), Color::hex(0xd8e8ea, .55));
  cv.stroke(ellipse(82, 54, 47, 10), darken(porcelain, .35).alpha(.7), 1.2);
  for (double x : {64.0, 88.0, 110.0})
    cv.stroke(svgPath("M" + std::to_string(x) + " 46 C" + std::to_string(x - 12) + " 32 " + std::to_string(x + 12) +
                      " 20 " + std::to_string(x) + " 4"),
              kCream.alpha(.55), 4);
}

// The shop door's key: brass, its clover bow cast as one piece.
constexpr KeyStyle kShopKey = KeyStyle::Trefoil;

void keyIn(Canvas& cv) {
  cv.at(90, 90, -30, 1, [&] { cv.at(-90, -90, 0, 1, [&] { key(cv, kBox.inset(18), kShopKey); }); });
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
      cv.at(-90, -90, 0, 1, [&] { castShadow(cv, 1.5, 3, 3, .7, [&] { key(cv, kBox.inset(18), kShopKey); }); });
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
