// The room's carried things, each in a 180 x 180 box on a clear ground: the three balls, centred and as wide as the
// ball lock's sockets take them, the ice with the blue ball frozen in it, the key, the lighter and the phone whose
// screen shows the knob chest with its two arrows.
#include <tuple>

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
// right arrow pointing left. A slab with depth: its rounded metal edge shows along the bottom and the right, side
// keys stand out of it, the screen lies under glass that catches the window's light above the photograph.
void phone(Canvas& cv) {
  const Color body = Color::hex(0x2c3038), edge = Color::hex(0x8a8e98);
  contactShadow(cv, 92, 168, 50, 5);  // kept off the picture's lower edge
  castShadow(cv, 4, 4, 5, .5, [&] {
    // The keys on its sides, and the edge band the face sits on.
    for (const Rect& k : {Rect{41, 40, 5, 16}, Rect{41, 60, 5, 16}, Rect{134, 48, 5, 22}})
      metal(cv, roundRect(k, 2), edge, .8);
    metal(cv, roundRect({44, 10, 95, 166}, 14), darken(edge, .2), 1.2);
    shade(cv, roundRect({44, 8, 92, 164}, 13), body, {.bevel = 2, .gloss = .5});
  });
  cv.stroke(svgPath("M50 9.5 L130 9.5"), lighten(body, .5).alpha(.7), 1);
  cv.stroke(svgPath("M45.5 22 L45.5 150"), lighten(body, .4).alpha(.5), .8);
  const Rect screen{51, 22, 78, 134};
  cv.fill(roundRect(screen.inset(-1.2), 5), Color::hex(0x141418));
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
  // The glass: a reflection of the window falls across its top corner, clear of the photograph's chest, and a thin
  // bright line where the glass meets the frame.
  cv.clip(roundRect(screen, 4), [&] {
    // The window's pane, crisp-edged in the corner and cool against the warm picture, split by its glazing bars;
    // a shade of the dim room beyond its edge sets it off, and a thin second streak lies beside it.
    const Point e0{screen.x + 46, screen.y}, e1{screen.x, screen.y + 19};
    cv.fill(polygon({e0, {e0.x + 9, e0.y}, {e1.x, e1.y + 4}, e1}), kPlum.alpha(.16));
    const Shape pane = polygon({{screen.x, screen.y}, e0, e1});
    cv.fill(pane, Paint::linear({screen.x, screen.y}, {screen.x + 26, screen.y + 14},
                                {{0, Color::hex(0xf4fbff, .95)}, {.6, Color::hex(0xdcecf6, .85)}, {1, Color::hex(0xc8dcec, .75)}}));
    cv.clip(pane, [&] {
      cv.fill(roundRect({screen.x + 15, screen.y, 2.2, 24}), Color::hex(0x6a7890, .6));
      cv.fill(roundRect({screen.x, screen.y + 7.5, 40, 2}), Color::hex(0x6a7890, .6));
    });
    cv.stroke(segment(e0.x, e0.y, e1.x, e1.y), kHighlight, .8);
    cv.fill(polygon({{e0.x + 12, e0.y}, {e0.x + 17, e0.y}, {e1.x, e1.y + 11}, {e1.x, e1.y + 7}}), kHighlight.alpha(.55));
  });
  cv.stroke(roundRect(screen.inset(.6), 3.6), kHighlight.alpha(.35), .8);
  // The earpiece slot and the lens above the screen, the round home key below it, each sunk in the face.
  cv.fill(roundRect({76, 13, 28, 3.4}, 1.7), Color::hex(0x121316));
  cv.stroke(segment(77, 16.8, 103, 16.8), lighten(body, .4).alpha(.6), .6);
  shade(cv, ellipse(112, 14.6, 2.6), Color::hex(0x1c2030), {.bevel = .5, .gloss = .8});
  cv.fill(ellipse(111.3, 13.8, .9), kHighlight.alpha(.8));
  cv.fill(ellipse(90, 164.4, 5.4), Color::hex(0x16181c));
  shade(cv, ellipse(90, 164, 4.4), Color::hex(0x3c4048), {.bevel = .8, .gloss = .6});
  cv.stroke(roundRect({87.6, 161.6, 4.8, 4.8}, 1.2), lighten(body, .45).alpha(.6), .5);
}

// The door's iron key, drawn large and heavy so that it reads where it lies at a fraction of its size: a round bow
// with a trefoil hole, a turned collar, a thick shank and a bit with two wards, lit from the upper left, its edges
// worn bright and its faces dark with age, lying in its own shadow.
void ironKey(Canvas& cv) {
  const Color iron = Color::hex(0x5a5660), worn = Color::hex(0xb8b0a8);
  cv.at(90, 94, -35, 1, [&] {
    const Shape bow = ellipse(-52, 0, 28, 26) + ellipse(-58, -7, 7.5) + ellipse(-58, 7, 7.5) + ellipse(-45, 0, 7.5);
    const Shape shank = roundRect({-26, -7, 96, 14}, 5);
    const Shape collar = roundRect({-30, -11, 12, 22}, 4) + roundRect({-14, -9, 7, 18}, 3);
    const Shape bit = svgPath("M50 5 L76 5 L76 36 L68 36 L68 26 L60 26 L60 36 L50 36 Z");
    const Shape tip = ellipse(72, 0, 8, 8);
    castShadow(cv, 4, 7, 6, .5, [&] {
      for (const Shape* s : {&bit, &shank, &tip, &collar, &bow}) metal(cv, *s, iron, 1.6);
    });
    // The light along the upper faces, the shade under them and where each part sinks into the next.
    cv.clip(shank, [&] {
      cv.fill(roundRect({-26, -7, 96, 14}), Paint::vertical({0, -7, 1, 14}, {{0, worn.alpha(.55)}, {.35, worn.alpha(0)},
                                                                             {.7, kPlum.alpha(.1)}, {1, kPlum.alpha(.5)}}));
    });
    cv.clip(bow, [&] {
      cv.fill(ellipse(-52, 0, 30), Paint::radial({-62, -14}, 40, {{0, worn.alpha(.5)}, {.45, worn.alpha(0)},
                                                                  {1, kPlum.alpha(.45)}}));
    });
    for (double x : {-58.0, -45.0}) innerShadow(cv, ellipse(x, x < -50 ? -7 : 0, 7.5), 2, 2, .6);
    innerShadow(cv, ellipse(-58, 7, 7.5), 2, 2, .6);
    cv.stroke(svgPath("M-74 -10 A26 24 0 0 1 -40 -22"), worn.alpha(.8), 2);
    for (double x : {-28.0, -12.0}) cv.stroke(segment(x, -8, x, 8), kPlum.alpha(.45), 1.4);
    cv.fill(roundRect({-18, -2, 4, 4}, 2), kPlum.alpha(.35));
    cv.stroke(segment(52, 6.5, 74, 6.5), worn.alpha(.6), 1.4);
    cv.stroke(segment(-20, -5, 64, -5), worn.alpha(.55), 1.6);
    // Rust in the ward's corners and pitting on the bow.
    for (const auto& [x, y, r] : {std::tuple{60.0, 26.0, 2.6}, {68.0, 26.0, 2.2}, {-70.0, 10.0, 3.0}, {-38.0, 14.0, 2.4}})
      cv.fill(ellipse(x, y, r, r * .7), Color::hex(0x8a4a2e, .55));
  });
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
