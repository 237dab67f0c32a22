// The room's carried things, each in a 180 x 180 box on a clear ground: the three balls, centred and as wide as the
// ball lock's sockets take them, the ice with the blue ball frozen in it, the key, the lighter and the phone whose
// screen shows the knob chest with its two arrows.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room21/room21.h"

namespace art::room21 {

using namespace level21;
using namespace palette;

namespace {

const Finishing kItemLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                           .develop = {.vignette = 0, .grain = .3, .bloom = .6}};

Picture ballPicture(int id, int which, const char* name) {
  return item(kPictures, id,
              [which, name](Canvas& cv) {
                ball(cv, which, {90, 90}, kBallRadius);
                cv.recordMatch("ball lock", name, "item", {90 - kBallRadius, 90 - kBallRadius, 2 * kBallRadius,
                                                            2 * kBallRadius});
              },
              kItemLight);
}

// A block of clear ice, its edges rounded by melting, the blue ball plain inside it.
void ice(Canvas& cv) {
  contactShadow(cv, 90, 156, 62, 8);
  const Shape block = svgPath("M36 40 Q34 30 46 28 L136 26 Q148 28 148 40 L150 142 Q150 154 138 154 L44 156 Q30 156 30 144 Z");
  glass(cv, block, Color::hex(0xc8e8f4, .55), [&] {
    cv.at(90, 92, 0, 1, [&] { ball(cv, kBlueBall, {0, 0}, 38); });
    cv.fill(block, Color::hex(0xe8f6fa, .35));
  });
  for (double k : {.25, .55})
    cv.stroke(segment(44 + k * 60, 36, 40 + k * 40, 150), Color::hex(0xffffff, .35), 1.4);
  cv.stroke(block, Color::hex(0x8ab8cc), 2);
  for (double x : {50.0, 120.0}) cv.fill(ellipse(x, 160, 5, 2), Color::hex(0xa8d4e4, .6));  // meltwater
}

// A brass petrol lighter with its lid shut, its flint wheel at the top.
void lighter(Canvas& cv) {
  contactShadow(cv, 90, 156, 36, 6);
  castShadow(cv, 3, 4, 5, .45, [&] {
    brass(cv, roundRect({62, 62, 56, 92}, 8), 2);
    brushedBrass(cv, roundRect({62, 30, 56, 34}, 6), 1.4);
  });
  cv.stroke(segment(62, 64, 118, 64), darken(kBrass, .45), 1.6);
  metal(cv, ellipse(108, 26, 8), kSteel, 1);
  cv.fill(roundRect({70, 80, 6, 60}, 3), kCream.alpha(.35));
}

// The phone, lying face up: its screen holds a photograph of the knob chest, the left arrow pointing right and the
// right arrow pointing left.
void phone(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] {
    shade(cv, roundRect({44, 8, 92, 164}, 13), Color::hex(0x2c3038), {.bevel = 2, .gloss = .5});
  });
  const Rect screen{51, 22, 78, 134};
  cv.fill(roundRect(screen, 4), Color::hex(0xe8d8c0));
  // The photograph: the sea-green chest on the boards, its drawer with two knobs.
  cv.fill(roundRect({screen.x, screen.y + 80, screen.w, 54}, 0), Color::hex(0xc0a27c));
  const Rect chest{58, 50, 64, 70};
  shade(cv, roundRect({chest.x - 3, chest.y - 5, chest.w + 6, 6}, 1), kDriftwood, {.bevel = .6});
  shade(cv, roundRect(chest, 2), kSeaGreen, {.bevel = 1});
  const Rect front{62, 62, 56, 28};
  shade(cv, roundRect(front, 2), lighten(kSeaGreen, .06), {.bevel = .8});
  const double turn[2] = {static_cast<double>(kKnobLock.code[0]), static_cast<double>(kKnobLock.code[1])};
  for (int k = 0; k < 2; k++) knob(cv, {front.x + 15 + k * 26.0, front.centerY()}, 10, turn[k]);
  cv.stroke(roundRect({64, 96, 52, 18}, 1.5), darken(kSeaGreen, .3), .8);
  glow(cv, roundRect(screen.inset(2), 4));
  cv.fill(roundRect({76, 13, 28, 3}, 1.5), Color::hex(0x1a1c20));
  cv.fill(ellipse(90, 164, 4), Color::hex(0x3c4048));
}

void ironKey(Canvas& cv) {
  // Drawn large and heavy in its box, so that its bow, shank and bit read where it lies at a fraction of its size.
  cv.at(90, 90, -35, 1, [&] { key(cv, {-82, -34, 164, 68}, KeyStyle::Iron); });
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      ballPicture(kBigBlueBall, kBlueBall, "blue"),
      ballPicture(kBigGreenBall, kGreenBall, "green"),
      item(kPictures, kBigIce, ice, kItemLight),
      item(kPictures, kBigKey, ironKey, kItemLight),
      item(kPictures, kBigLighter, lighter, kItemLight),
      item(kPictures, kBigPhone, phone, kItemLight),
      ballPicture(kBigYellowBall, kYellowBall, "yellow"),
  };
}

}  // namespace art::room21
