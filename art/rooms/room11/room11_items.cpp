// The room's carried things, each designed in the 180 x 180 box of a big picture: the battery, the brush, the key
// card and the hammer.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room11/room11.h"

namespace art::room11 {

using namespace level11;
using namespace palette;

namespace {

constexpr Rect kBox{0, 0, 180, 180};

// A key card of teal enamel: a brass contact plate at the end that goes first into the slot, an arrow pointing that
// way, a punched hole for a cord at the other end.
void keyCard(Canvas& cv) {
  cv.at(90, 92, -14, 1, [&] {
    contactShadow(cv, 0, 40, 70, 6);
    castShadow(cv, 3, 4, 5, .45, [&] {
      shade(cv, roundRect({-74, -42, 148, 84}, 10), Color::hex(0x2f7a78), {.bevel = 2.5, .gloss = .4});
    });
    cv.stroke(roundRect({-66, -34, 132, 68}, 6), kCream.alpha(.6), 1.5);
    brushedBrass(cv, roundRect({34, -20, 26, 40}, 4), 1);
    for (double y : {-10.0, 0.0, 10.0}) cv.stroke(segment(36, y, 58, y), darken(kBrass, .4), 1);
    cv.fill(polygon({{18, 0}, {-6, -14}, {-6, -6}, {-40, -6}, {-40, 6}, {-6, 6}, {-6, 14}}), kCream);
    shade(cv, ellipse(-58, 0, 6), Color::hex(0x1a3a3a), {.bevel = -1});
  });
}

// The hammer lying on its side, its head at the left resting on its face with the claw up, the handle sloping down
// to its butt, whole inside its box with a margin all round, with the shadow it casts where it touches: its bed,
// wherever it lies, is left clean when it is taken.
void layHammer(Canvas& cv) {
  contactShadow(cv, 88, 150, 66, 7);
  softShape(cv, ellipse(42, 148, 20, 6), kPlum.alpha(.5), 4);
  castShadow(cv, 2, 4, 5, .45, [&] { cv.at(88, 104, -120, .78, [&] { hammer(cv, {-90, -90, 180, 180}); }); });
}

}  // namespace

std::vector<Picture> itemPictures() {
  const Finishing finish = overlayLight(kLabTheme.ambient, {90, 80}, 0);
  return {
      item(kPictures, kBigBattery, [](Canvas& cv) { cv.fit(kBox, 100, 100, [&] { cellBattery(cv, Color::hex(0xc0442c)); }); },
           finish),
      item(kPictures, kBigBrush, [](Canvas& cv) { handBrush(cv, kBox.inset(8)); }, finish),
      item(kPictures, kBigCard, keyCard, finish),
      item(kPictures, kBigHammer, layHammer, finish),
  };
}

}  // namespace art::room11
