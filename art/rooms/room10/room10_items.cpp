// The room's carried things: the bottle, the bottle opener, the camera and its photograph, the card, the phone, the
// key and the memory card. Each is designed in the 180 x 180 box of a big picture.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room10/room10.h"

namespace art::room10 {

using namespace level10;
using namespace palette;

namespace {

constexpr Color kCharcoal = Color::hex(0x3a3640);
// The camera's screen in the big picture's box; the photograph fills it.
constexpr Rect kScreenBox{40, 68, 82, 62};

// The key stood upright in the middle of the box, its bow down and its bit up: where it lies inside the bottle,
// so that the key drawn over the bottle once it is out stands where it lay.
void keyUpright(Canvas& cv) {
  cv.at(90, 100, -50, 1.15, [&] { key(cv, {-50, -50, 100, 100}); });
}

void bottle(Canvas& cv) {
  // A green glass bottle with a crown cap, so that it wants an opener; the key stands inside it behind the glass.
  const Color green = Color::hex(0x4a8a5a);
  contactShadow(cv, 90, 168, 36, 6);
  castShadow(cv, 3, 4, 5, .45, [&] {
    shade(cv, svgPath("M80 22 L100 22 L100 56 Q118 70 118 96 L118 160 Q118 168 110 168 L70 168 Q62 168 62 160 "
                      "L62 96 Q62 70 80 56 Z"),
          lighten(green, .35).alpha(.25), {.bevel = 0, .outline = false});
  });
  const Shape body = svgPath("M80 22 L100 22 L100 56 Q118 70 118 96 L118 160 Q118 168 110 168 L70 168 Q62 168 62 160 "
                             "L62 96 Q62 70 80 56 Z");
  // The key seen through the glass: dimmed and tinted green.
  castShadow(cv, 1, 2, 2, .3, [&] { keyUpright(cv); });
  cv.clip(body, [&] { cv.fill(roundRect({0, 0, 180, 180}), green.alpha(.3)); });
  glass(cv, body, green);
  cv.fill(ellipse(90, 164, 24, 3), darken(green, .4).alpha(.6));
  shade(cv, roundRect({76, 12, 28, 12}, 2), Color::hex(0xc8a040), {.bevel = 1, .gloss = .7});
  for (double x = 78; x < 104; x += 4) cv.stroke(segment(x, 13, x, 23), darken(Color::hex(0xc8a040), .35), .8);
  cv.fill(roundRect({68, 72, 5, 84}, 2.5), kHighlight.alpha(.4));
}

void bottleOpener(Canvas& cv) {
  // A steel bottle opener lying level across the middle of its box: a wooden grip at the right; at the left the
  // rounded head with the cap lifter's mouth and its lip, and a small hexagonal hole in the neck.
  const Color steel = lighten(kSteel, .05);
  // Drawn a little smaller about its middle, so that its icon sits inside the slot.
  cv.at(90, 112, 0, .78, [&] {
  cv.at(-90, -117, 0, 1, [&] {
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect({92, 106, 70, 22}, 10), {92, 106, 70, 22}, Color::hex(0x8a5a36), Grain::Across, 1.2);
    const Shape head = svgPath("M48 88 Q20 88 20 117 Q20 146 48 146 Q64 146 72 134 L96 126 L96 108 L72 100 Q64 88 48 88 Z");
    const Shape mouth = svgPath("M34 106 Q34 100 44 100 L52 100 Q58 104 56 112 L50 114 L50 122 L56 124 Q58 132 52 134 "
                                "L44 134 Q34 134 34 128 Z");
    const Shape hex = svgPath("M72 112 L78 109 L84 112 L84 122 L78 125 L72 122 Z");
    metal(cv, head, steel, 1.6);
    shade(cv, mouth, Color::hex(0x1e1a20), {.bevel = -1});
    shade(cv, hex, Color::hex(0x1e1a20), {.bevel = -.6});
  });
  cv.fill(ellipse(40, 94, 12, 3), kHighlight.alpha(.45));
  for (double x : {106.0, 148.0}) stud(cv, x, 117, 2.4, kBrass);
  });
  });
}

void camera(Canvas& cv) {
  // A small camera seen from its back: the viewfinder hump, the shutter button, the screen and the card door at
  // the side with a blue card edge behind its slit.
  contactShadow(cv, 90, 150, 74, 8);
  castShadow(cv, 3, 4, 5, .45, [&] {
    shade(cv, roundRect({62, 34, 56, 22}, 5), kCharcoal, {.bevel = 1.5});
    shade(cv, roundRect({16, 48, 148, 98}, 10), kCharcoal, {.bevel = 2, .gloss = .3});
    shade(cv, roundRect({130, 38, 22, 12}, 4), Color::hex(0xb8b8c0), {.bevel = 1, .gloss = .6});
    shade(cv, roundRect({22, 40, 30, 10}, 3), Color::hex(0x2a2630), {.bevel = .8});
  });
  shade(cv, roundRect(kScreenBox.inset(-4), 4), Color::hex(0x1a1820), {.bevel = -1.5});
  cv.fill(roundRect(kScreenBox, 2), Color::hex(0x202a30));
  cv.fill(polygon({{kScreenBox.x, kScreenBox.y}, {kScreenBox.x + 40, kScreenBox.y}, {kScreenBox.x, kScreenBox.y + 40}}),
          kHighlight.alpha(.12));
  shade(cv, roundRect({80, 38, 20, 14}, 3), Color::hex(0x101014), {.bevel = -1});
  // One round control pad beside the screen, its ring and the button in its middle.
  shade(cv, ellipse(143, 100, 12), Color::hex(0x56525c), {.bevel = 1});
  shade(cv, ellipse(143, 100, 5), Color::hex(0x2a2630), {.bevel = -.6});
  // The card door: a seam and a slit on the right edge.
  cv.stroke(roundRect({156, 70, 8, 50}, 2), darken(kCharcoal, .5), 1);
  cv.stroke(segment(160, 76, 160, 114), Color::hex(0x101014), 2);
  // A leather wrist strap.
  tube(cv, svgPath("M18 70 Q2 90 10 120 Q16 134 24 124"), Color::hex(0x6a3a2a), 4);
}

// The camera's screen showing its photograph: the door's disc plate, the upper arrow pointing left and the lower
// one right, as the discs must be turned (a quarter turn clockwise is 90 degrees).
void cameraPhoto(Canvas& cv) {
  cv.clip(roundRect(kScreenBox, 2), [&] {
    cv.fill(roundRect(kScreenBox), Color::hex(0x8a4030));
    const double cx = kScreenBox.x + 34, r = 11;
    brushedBrass(cv, roundRect({cx - 17, kScreenBox.y + 3, 34, kScreenBox.h - 6}, 4), 1);
    const double ys[2] = {kScreenBox.y + 17, kScreenBox.y + 45};
    for (int i = 0; i < 2; ++i) {
      cv.at(cx, ys[i], static_cast<double>(kDiscLock.code[i]), 1, [&] { disc(cv, {0, 0}, r); });
    }
    // The rest of the door's leaf beside the plate, in the screen's own light.
    cv.fill(roundRect({kScreenBox.x + 58, kScreenBox.y, 24, kScreenBox.h}), Color::hex(0x7a3828));
    cv.fill(roundRect(kScreenBox), Paint::linear({kScreenBox.x, kScreenBox.y}, {kScreenBox.right(), kScreenBox.bottom()},
                                                 {{0, kHighlight.alpha(.18)}, {.5, kHighlight.alpha(0)}}));
  });
  cv.stroke(roundRect(kScreenBox, 2), Color::hex(0x9ad0ff).alpha(.5), 1);
}

void card(Canvas& cv) {
  // A key card of teal plastic with a gold chip and a printed stripe.
  const Color teal = Color::hex(0x2c7a80);
  castShadow(cv, 3, 4, 5, .45, [&] { shade(cv, roundRect({18, 52, 144, 90}, 8), teal, {.bevel = 1.5, .gloss = .5}); });
  shade(cv, roundRect({34, 76, 30, 24}, 4), Color::hex(0xd8b050), {.bevel = 1, .gloss = .7});
  for (double y : {84.0, 92.0}) cv.stroke(segment(36, y, 62, y), darken(Color::hex(0xd8b050), .35), .8);
  cv.fill(roundRect({18, 116, 144, 10}), darken(teal, .35));
  cv.fill(polygon({{110, 52}, {150, 52}, {80, 142}, {40, 142}}), kHighlight.alpha(.12));
}

void cellphone(Canvas& cv) {
  // A slim phone standing up on its foot, its own shadow under it: a steel rim round a dark glass face that catches
  // the light in a bright slant, the ear slot and lens at its head; on its right edge the tray of its memory card,
  // the card's blue edge showing. The face stays wide enough for the card to lie on it.
  contactShadow(cv, 90, 172, 50, 5);  // kept off the picture's lower edge
  castShadow(cv, 3, 4, 5, .5, [&] {
    metal(cv, roundRect({43, 5, 94, 170}, 15), kSteel, 1.2);
    shade(cv, roundRect({46, 8, 88, 164}, 13), Color::hex(0x2a2a34), {.bevel = 1.5, .gloss = .6});
  });
  const Rect face{51, 20, 78, 140};
  cv.fill(roundRect(face, 5), Paint::linear({0, face.y}, {0, face.bottom()},
                                            {{0, Color::hex(0x34506e)}, {.55, Color::hex(0x1c2a3c)}, {1, Color::hex(0x141c28)}}));
  cv.clip(roundRect(face, 5), [&] {
    cv.fill(polygon({{51, 20}, {104, 20}, {51, 96}}), kHighlight.alpha(.22));
    cv.fill(polygon({{112, 20}, {129, 20}, {129, 26}, {62, 160}, {51, 160}, {51, 148}}), kHighlight.alpha(.3));
  });
  cv.stroke(roundRect(face, 5), kSteel.alpha(.35), .8);
  shade(cv, roundRect({78, 12, 24, 4}, 2), Color::hex(0x101014), {.bevel = -.5});
  shade(cv, ellipse(110, 14, 2.4), Color::hex(0x3a4a6a), {.bevel = -.5, .gloss = .8});
  shade(cv, ellipse(90, 166, 4.5), Color::hex(0x3a3a44), {.bevel = -.8});
  cv.fill(ellipse(58, 13, 5, 2), kHighlight.alpha(.7));
  shade(cv, roundRect({133, 50, 5, 34}, 2), Color::hex(0x8a8a94), {.bevel = .6});
  cv.fill(roundRect({134.5, 56, 3, 22}), Color::hex(0x3a6ac8));
}

void memoryCard(Canvas& cv) {
  // A memory card with its cut corner and gold contacts, blue with a white stripe.
  const Color blue = Color::hex(0x3a6ac8);
  // Centred in its box; over the phone it lies on the phone's face, out of its tray.
  cv.at(-41, 16, 0, 1, [&] {
    castShadow(cv, 3, 4, 4, .45, [&] {
      shade(cv, svgPath("M100 30 L150 30 L162 42 L162 118 L100 118 Z"), blue, {.bevel = 1.5, .gloss = .5});
    });
    for (double x = 106; x < 158; x += 8) shade(cv, roundRect({x, 32, 5, 12}, 1), Color::hex(0xd8b050), {.bevel = .4});
    cv.fill(roundRect({104, 70, 54, 16}), Color::hex(0xf0ece0));
    cv.fill(roundRect({104, 90, 24, 6}), lighten(blue, .3));
  });
}

void brassKey(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .45, [&] { keyUpright(cv); });
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      {fileOf(kPictures, kBigBottle), 360, 360, bottle},
      {fileOf(kPictures, kBigBottleTool), 360, 360, bottleOpener},
      {fileOf(kPictures, kBigCamera), 360, 360, camera},
      {fileOf(kPictures, kBigCard), 360, 360, card},
      {fileOf(kPictures, kBigCellphone), 360, 360, cellphone},
      {fileOf(kPictures, kBigKey), 360, 360, brassKey},
      {fileOf(kPictures, kBigMemoryCard), 360, 360, memoryCard},
      {fileOf(kPictures, kBigCamera2), 360, 360, cameraPhoto},
  };
}

}  // namespace art::room10
