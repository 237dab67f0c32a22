// The room's carried things in the 180 x 180 box of a big picture: the door card, the ice with the memory card's
// shape frozen in it, the lighter and the memory card, which lies where the ice showed its shape.
#include <algorithm>
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room09/room09.h"

namespace art::room09 {

using namespace level09;
using namespace palette;

namespace {

// The memory card's outline, shared by the card and the shape in the ice.
const Rect kMemoryCardBox{62, 56, 56, 72};
Shape memoryCardShape(Rect r) {
  return polygon({{r.x, r.y}, {r.right() - 14, r.y}, {r.right(), r.y + 14}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
}

void doorCard(Canvas& cv) {
  contactShadow(cv, 90, 140, 64, 7);
  castShadow(cv, 3, 4, 5, .45, [&] {
    cv.at(90, 92, -8, 1, [&] {
      shade(cv, roundRect({-66, -42, 132, 84}, 8), Color::hex(0xe8e0d0), {.bevel = 2, .gloss = .4});
      cv.fill(roundRect({-66, -42, 132, 22}, 8), Color::hex(0x3f9a4a));
      cv.fill(roundRect({-66, -28, 132, 8}), Color::hex(0x3f9a4a));
      shade(cv, roundRect({-50, 4, 30, 22}, 3), kBrass, {.bevel = 1, .gloss = .6});
      for (double y : {8.0, 14.0, 20.0}) cv.stroke(segment(-50, y, -20, y), darken(kBrass, .3), .8);
      cv.stroke(segment(-6, 10, 50, 10) + segment(-6, 20, 36, 20), Color::hex(0x8a8478), 3);
    });
  });
}

void memoryCard(Canvas& cv) {
  castShadow(cv, 3, 4, 5, .45, [&] {
    shade(cv, memoryCardShape(kMemoryCardBox), Color::hex(0x2f5aa0), {.bevel = 2, .gloss = .5});
  });
  for (int k = 0; k < 6; ++k)
    shade(cv, roundRect({kMemoryCardBox.x + 6 + k * 7.5, kMemoryCardBox.y + 4, 5, 14}, 1), kBrass, {.bevel = .5});
  paper(cv, roundRect({kMemoryCardBox.x + 6, kMemoryCardBox.y + 30, kMemoryCardBox.w - 12, 34}, 3),
        Color::hex(0xf0e8d8));
  cv.stroke(segment(kMemoryCardBox.x + 12, kMemoryCardBox.y + 42, kMemoryCardBox.right() - 12, kMemoryCardBox.y + 42),
            Color::hex(0x2f5aa0), 3);
}

void iceBlock(Canvas& cv) {
  contactShadow(cv, 90, 150, 70, 8);
  const Shape block = svgPath("M30 44 L140 36 L156 60 L150 146 L40 154 L24 130Z");
  // The hollow the card lies in: a little wider than the card, so that once the card lies in it over the melted
  // block its rim still shows round it.
  const Rect hollow{kMemoryCardBox.x - 7, kMemoryCardBox.y - 7, kMemoryCardBox.w + 14, kMemoryCardBox.h + 14};
  // A breath of frost round the block, and the block clouded white: it lies bright on whatever it is set on.
  softShape(cv, ellipse(90, 96, 84, 72), Color::hex(0xeaf8ff).alpha(.8), 14);
  castShadow(cv, 3, 4, 6, .35, [&] {
    cv.fill(block, Color::hex(0xd8f0fa).alpha(.8));
    glass(cv, block, Color::hex(0xbfe4f0));
  });
  shade(cv, memoryCardShape(hollow), Color::hex(0x9ac8dc), {.bevel = -2.5});
  innerShadow(cv, memoryCardShape(hollow), 3, 4, .45);
  // The memory card's dark shape frozen in the hollow under clouded ice: something to find, nothing to read.
  softShape(cv, memoryCardShape(kMemoryCardBox), Color::hex(0x1e3a60).alpha(.6), 5);
  cv.fill(memoryCardShape(hollow.inset(2)), Color::hex(0xe8f4f8).alpha(.2));
  for (double y : {hollow.y + 14, hollow.y + 40}) cv.stroke(segment(hollow.x + 8, y, hollow.x + 30, y - 6), kHighlight.alpha(.5), 1.5);
  cv.stroke(svgPath("M36 50 L136 42"), kHighlight.alpha(.8), 3);
  cv.stroke(svgPath("M34 70 L44 120"), kHighlight.alpha(.35), 2);
  for (double x : {56.0, 102.0, 130.0}) cv.fill(ellipse(x, 156, 6, 2.5), Color::hex(0xbfe4f0).alpha(.6));
  // Frost on the block's rim and a bright glint on its top corner: lying small in dark soil, it shows as a spark of
  // ice before its shape can be made out.
  cv.stroke(block, Color::hex(0xf4fbff).alpha(.95), 14);
  // Each glint's rays end inside the picture: those towards its edge are cut short.
  for (const Point p : {Point{138, 44}, Point{40, 136}}) {
    const double k = p.x > 90 ? 1 : .6, w = 13 * k;
    auto ray = [&](double room) { return std::min(80 * k, room - 4); };
    softShape(cv, ellipse(p.x, p.y, 34 * k, 34 * k), Color::hex(0xffffff).alpha(.8), 10);
    const double left = ray(p.x), right = ray(180 - p.x), up = ray(p.y), down = ray(180 - p.y);
    cv.fill(polygon({{p.x - left, p.y}, {p.x, p.y - w}, {p.x + right, p.y}, {p.x, p.y + w}}), Color::hex(0xfffdf4));
    cv.fill(polygon({{p.x, p.y - up}, {p.x + w, p.y}, {p.x, p.y + down}, {p.x - w, p.y}}), Color::hex(0xfffdf4));
  }
}

// A plain disposable lighter standing a little tilted: a tall red body, the fuel showing through it, a steel hood
// with the ribbed flint wheel on top and the black gas lever beside it, all large enough to read at a tenth.
void lighter(Canvas& cv) {
  contactShadow(cv, 92, 164, 48, 9);
  castShadow(cv, 2, 3, 6, .3, [&] {
    cv.at(90, 100, 10, 1, [&] {
      const Shape body = roundRect({-22, -30, 44, 92}, 10);
      glass(cv, body, Color::hex(0xd03a2e), [&] {
        cv.fill(roundRect({-22, 8, 44, 54}), Color::hex(0xa82a22).alpha(.8));
        cv.stroke(segment(-22, 8, 22, 8), lighten(Color::hex(0xd03a2e), .4), 1.5);
      });
      shade(cv, body, Color::hex(0xd03a2e).alpha(.35), {.bevel = 2.5, .gloss = .6});
      metal(cv, roundRect({-22, -56, 44, 28}, 3), kSteel, 1.5);
      cv.stroke(segment(-12, -52, -12, -32) + segment(12, -52, 12, -32), darken(kSteel, .35), 1.2);
      shade(cv, roundRect({6, -64, 16, 10}, 3), Color::hex(0x2a2a30), {.bevel = 1, .gloss = .4});  // the lever
      // The flint wheel across the top, its ribs plain.
      const Point w{-6, -62};
      metal(cv, ellipse(w.x, w.y, 13), darken(kSteel, .1), 1.5);
      for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        cv.stroke(segment(w.x + std::cos(a) * 8, w.y + std::sin(a) * 8, w.x + std::cos(a) * 13, w.y + std::sin(a) * 13),
                  darken(kSteel, .45), 1.6);
      }
      metal(cv, ellipse(w.x, w.y, 4), darken(kSteel, .3), .8);
    });
  });
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      {fileOf(kPictures, kBigCard), 360, 360, doorCard},
      {fileOf(kPictures, kBigIce), 360, 360, iceBlock},
      {fileOf(kPictures, kBigLighter), 360, 360, lighter},
      {fileOf(kPictures, kBigMemoryCard), 360, 360, memoryCard},
  };
}

}  // namespace art::room09
