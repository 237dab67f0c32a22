// The room's carried things, each in a 180 x 180 box on a clear ground: the lens (and the grime over it until it
// is cleaned), the lens tissue, the phone with the cabinet's clue on its screen, and the stone with the door's.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room15/room15.h"

namespace art::room15 {

using namespace level15;
using namespace palette;

namespace {

constexpr Point kMid{90, 90};
const Finishing kItemLight{.develop = {.vignette = 0, .grain = .4}};

// The lens fills its box, since the stand holds it at a fifth of its size: a knurled brass ring round clear glass.
void lens(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] { brass(cv, ellipse(kMid.x, kMid.y, 84) + ellipse(kMid.x, kMid.y, 70), 3); });
  for (int k = 0; k < 72; ++k) {
    const double a = k * 3.14159265 / 36;
    cv.stroke(segment(kMid.x + 80 * std::cos(a), kMid.y + 80 * std::sin(a), kMid.x + 84 * std::cos(a),
                      kMid.y + 84 * std::sin(a)),
              darken(kBrass, .4).alpha(.7), 1);
  }
  glass(cv, ellipse(kMid.x, kMid.y, 70), Color::hex(0xd4ecf0));
  cv.fill(svgPath("M44 70 C52 46 74 32 98 30 L92 40 C74 44 60 56 54 76Z"), kHighlight.alpha(.7));
  cv.fill(ellipse(124, 120, 8, 5), kHighlight.alpha(.5));
}

// Grime over the lens: smears and dust within its glass, thick enough that nothing shines through.
void grime(Canvas& cv) {
  cv.clip(ellipse(kMid.x, kMid.y, 70), [&] {
    cv.fill(ellipse(kMid.x, kMid.y, 70), Color::hex(0x7a6a50, .55));
    Rng rng(1502);
    for (int i = 0; i < 26; ++i)
      softShape(cv, ellipse(rng.uniform(24, 156), rng.uniform(24, 156), rng.uniform(8, 22), rng.uniform(5, 12)),
                Color::hex(i % 3 ? 0x5a4a38 : 0x9a8a6a, .5), 6);
    // Two thumb smears and a fine film of dust over all, nothing in a row.
    softShape(cv, svgPath("M52 58 C70 50 96 60 104 84 C96 92 70 84 52 58Z"), Color::hex(0x4a3a2a, .35), 5);
    softShape(cv, svgPath("M96 118 C112 104 134 108 140 124 C126 134 106 132 96 118Z"), Color::hex(0x4a3a2a, .3), 5);
    for (int i = 0; i < 160; ++i)
      cv.fill(ellipse(rng.uniform(20, 160), rng.uniform(20, 160), rng.uniform(.6, 1.6)), Color::hex(0x3a2e22, .4));
  });
}

// A sheet of lens tissue folded in four, a corner lifting, pale blue with a soft crumple.
void tissue(Canvas& cv) {
  const Color sheet = Color::hex(0xdce8f0);
  cv.at(kMid.x, kMid.y, -8, 1, [&] {
    castShadow(cv, 3, 5, 6, .4, [&] {
      paper(cv, svgPath("M-66 -54 L62 -62 L70 56 L-16 66 L-60 62Z"), sheet);
      paper(cv, svgPath("M-16 66 L-60 62 L-66 -54 L-34 12Z"), darken(sheet, .08));
    });
    cv.stroke(segment(-2, -58, 4, 62), darken(sheet, .2).alpha(.6), 1.4);
    cv.stroke(segment(-64, 2, 66, -4), darken(sheet, .2).alpha(.6), 1.4);
    cv.stroke(svgPath("M20 -30 C30 -20 28 -6 40 0"), darken(sheet, .15).alpha(.5), 1);
  });
}

// The phone standing upright, its screen showing three tracks of six cells with one cell lit in each: the second,
// the fourth and the fifth.
void phone(Canvas& cv) {
  castShadow(cv, 3, 5, 6, .45, [&] {
    shade(cv, roundRect({44, 6, 92, 168}, 14), Color::hex(0x2e3236), {.bevel = 2.4, .gloss = .5});
  });
  const Rect screen{52, 22, 76, 136};
  cv.fill(roundRect(screen, 4), Color::hex(0x1e2e34));
  for (int row = 0; row < kSliderRows; ++row) {
    const double y = screen.y + 26 + row * 40;
    cv.fill(roundRect({screen.x + 4, y - 2, screen.w - 8, 4}, 2), Color::hex(0x3e5a5e));
    for (int cell = 0; cell < kSliderCells; ++cell) {
      const Rect c{screen.x + 5 + cell * 11.2, y - 8, 9, 16};
      const bool lit = cell == kSliderCode[row];
      cv.fill(roundRect(c, 2), lit ? Color::hex(0xffc060) : Color::hex(0x2e4448));
      cv.stroke(roundRect(c, 2), lit ? Color::hex(0xfff0c0) : Color::hex(0x5a7a7e), .8);
      if (lit) glow(cv, roundRect(c, 2));
    }
  }
  cv.fill(ellipse(90, 14, 6, 1.6), Color::hex(0x4a5054));
  shade(cv, ellipse(90, 166, 5), Color::hex(0x3a4044), {.bevel = -.6});
  cv.fill(svgPath("M54 24 L80 24 L54 60Z"), kHighlight.alpha(.15));
}

// The stone: a round pebble of polished green serpentine with five pits drilled in a cross, the middle one gilded.
// It fills its box, since the door's sockets hold it at a fifth of its size.
void stone(Canvas& cv) {
  const Color serpentine = Color::hex(0x3e7a62);
  castShadow(cv, 3, 5, 6, .45, [&] {
    shade(cv, ellipse(kMid.x, kMid.y, 66, 62), serpentine, {.bevel = 4, .gloss = .6}, [&] {
      Rng rng(1504);
      for (int i = 0; i < 8; ++i)
        cv.stroke(svgPath("M" + std::to_string(rng.uniform(30, 80)) + " " + std::to_string(rng.uniform(40, 140)) +
                          " C" + std::to_string(rng.uniform(60, 120)) + " " + std::to_string(rng.uniform(40, 140)) +
                          " " + std::to_string(rng.uniform(60, 120)) + " " + std::to_string(rng.uniform(40, 140)) +
                          " " + std::to_string(rng.uniform(100, 150)) + " " + std::to_string(rng.uniform(40, 140))),
                  lighten(serpentine, .25).alpha(.35), 1.6);
    });
  });
  const Point pits[5] = {{90, 56}, {90, 124}, {56, 90}, {124, 90}, {90, 90}};
  for (int k = 0; k < 5; ++k) {
    const bool gilded = k == kCentreSocket;
    shade(cv, ellipse(pits[k].x, pits[k].y, 11), gilded ? kGold : Color::hex(0x1a2e26),
          {.bevel = gilded ? 1.6 : -2, .gloss = gilded ? .6 : 0});
  }
  glow(cv, ellipse(90, 90, 6));
  cv.fill(svgPath("M46 60 C56 40 74 32 92 30 L86 38 C72 42 60 50 54 64Z"), kHighlight.alpha(.45));
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      item(kPictures, kBigGlass, lens, kItemLight),     item(kPictures, kBigPaper, tissue, kItemLight),
      item(kPictures, kBigPhone, phone, kItemLight),    item(kPictures, kBigStone, stone, kItemLight),
      item(kPictures, kGlassDirt, grime, kItemLight),
  };
}

}  // namespace art::room15
