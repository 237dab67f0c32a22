// The room's carried things, each in a 180 x 180 box on a clear ground: the lens clean and as it is found, grimy,
// the chamois that wipes it, the phone with the cabinet's clue on its screen, and the stone with the door's.
#include <cmath>
#include <numbers>
#include <string>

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

// A drawing designed to fill the box, brought into kItemDrawn.
std::function<void(Canvas&)> inset(void (*paint)(Canvas&)) {
  return [paint](Canvas& cv) { cv.fit(kItemDrawn, 180, 180, [&] { paint(cv); }); };
}

// The lens is the largest thing in its box, since the stand holds it at a fifth of its size: a knurled brass ring
// round its glass.
void lensRing(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .45, [&] { brass(cv, ellipse(kMid.x, kMid.y, 84) + ellipse(kMid.x, kMid.y, 70), 3); });
  for (int k = 0; k < 72; ++k) {
    const double a = k * 3.14159265 / 36;
    cv.stroke(segment(kMid.x + 80 * std::cos(a), kMid.y + 80 * std::sin(a), kMid.x + 84 * std::cos(a),
                      kMid.y + 84 * std::sin(a)),
              darken(kBrass, .4).alpha(.7), 1);
  }
}

// Clean, the glass is bright and clear: a broad window highlight, a glint on the rim and a sparkle where the light
// catches it, so that it reads polished next to the grimy one.
void lens(Canvas& cv) {
  lensRing(cv);
  glass(cv, ellipse(kMid.x, kMid.y, 70), Color::hex(0xdcf2f6));
  cv.fill(svgPath("M44 70 C52 46 74 32 98 30 L92 40 C74 44 60 56 54 76Z"), kHighlight.alpha(.85));
  cv.fill(svgPath("M108 140 C124 132 136 120 142 104 L146 110 C140 128 126 140 110 146Z"), kHighlight.alpha(.5));
  cv.stroke(svgPath("M30 66 C38 40 60 20 88 14"), kHighlight.alpha(.8), 2.4);
  shade(cv, star(62, 52, 17, 2.6, 4), Color::hex(0xfffcf0), {.bevel = 0, .outline = false});
  glow(cv, ellipse(62, 52, 7));
}

// The lens as it is found, whole: the same ring round glass gone dull under a brown film, a fat thumbprint in its
// middle and greasy smears, no shine left. Drawn on its own where the grimy lens lies or sits in the bar, and over
// the clean lens in its view until it is wiped.
void grimyLens(Canvas& cv) {
  lensRing(cv);
  shade(cv, ellipse(kMid.x, kMid.y, 70), Color::hex(0x9c9272), {.bevel = -1.2});
  cv.clip(ellipse(kMid.x, kMid.y, 70), [&] {
    Rng rng(1502);
    for (int i = 0; i < 22; ++i)
      softShape(cv, ellipse(rng.uniform(24, 156), rng.uniform(24, 156), rng.uniform(10, 24), rng.uniform(6, 14)),
                Color::hex(i % 3 ? 0x6a5a42 : 0xb0a47e, .45), 7);
    // A greasy wipe across, as if rubbed with a sleeve, and a dull smudge where the highlight should be.
    softShape(cv, svgPath("M24 118 C60 96 110 84 160 66 L162 82 C116 98 66 112 28 132Z"), Color::hex(0x5a4a34, .4), 6);
    softShape(cv, svgPath("M44 70 C52 46 74 32 98 30 L92 40 C74 44 60 56 54 76Z"), Color::hex(0xc8bc98, .35), 6);
    // The thumbprint: ridges that bend round a loop and run off to one side, broken here and there, large enough
    // to read as a print in the bar.
    cv.at(98, 96, -24, 1, [&] {
      softShape(cv, ellipse(0, 0, 34, 42), Color::hex(0x4a3a28, .22), 6);
      for (int k = 1; k <= 9; ++k) {
        const double rx = 3.6 * k, ry = 4.6 * k, gap = .5 + .12 * (k % 3);
        const double a0 = -std::numbers::pi / 2 + gap, a1 = 3 * std::numbers::pi / 2 - gap;
        std::string d;
        for (int j = 0; j <= 24; ++j) {
          const double a = a0 + (a1 - a0) * j / 24;
          d += (j ? " L" : "M") + std::to_string(rx * std::cos(a)) + " " + std::to_string(ry * std::sin(a) + k);
        }
        cv.stroke(svgPath(d), Color::hex(0x3e3022, .42), 1.8);
      }
    });
    for (int i = 0; i < 140; ++i)
      cv.fill(ellipse(rng.uniform(20, 160), rng.uniform(20, 160), rng.uniform(.8, 2)), Color::hex(0x3a2e22, .45));
  });
  cv.stroke(ellipse(kMid.x, kMid.y, 70), Color::hex(0x4a3a28, .5), 1.6);
}

// The lapidary's chamois, folded loosely: soft buttery leather with a ragged hide edge, rumpled into soft creases,
// one corner turned back on its paler side, a suede nap and the grey smudge of polish where it has wiped stones
// before. Nothing on it to read.
void chamois(Canvas& cv) {
  const Color hide = Color::hex(0xcca456);
  const Shape body = svgPath(
      "M-74 -30 C-66 -46 -44 -52 -24 -48 C-6 -58 14 -50 30 -56 L80 -6"
      " C82 12 72 26 78 44 C66 56 52 50 40 62 C24 70 10 60 -6 68 C-22 74 -38 64 -54 68 C-66 56 -78 44 -70 26"
      " C-80 8 -70 -10 -74 -30Z");
  // The corner flopped back along the fold from (30, -56) to (80, -6), limp and rounded, its flesh side up.
  const Shape flap = svgPath("M30 -56 C52 -50 76 -30 80 -6 C66 0 44 6 32 -2 C22 -12 20 -40 30 -56Z");
  cv.at(kMid.x, kMid.y, -6, 1, [&] {
    castShadow(cv, 3, 5, 7, .4, [&] { velvet(cv, body, hide, 2.6); });
    cv.clip(body, [&] {
      // Soft creases where the leather rumples: each a blurred shadow with a lit ridge above it.
      struct Crease {
        double x, y, angle, length;
      };
      for (Crease c : {Crease{-34, 18, -18, 36}, Crease{4, 40, -26, 40}, Crease{-40, 50, -40, 20},
                       Crease{36, 26, -14, 26}, Crease{-44, -18, 70, 22}}) {
        cv.at(c.x, c.y, c.angle, 1, [&] {
          softShape(cv, ellipse(0, 2, c.length, 3.2), Color::hex(0x7a5428, .45), 4);
          softShape(cv, ellipse(0, -3, c.length * .8, 2), lighten(hide, .35).alpha(.5), 3);
        });
      }
      // The nap: short soft strokes brushed one way.
      Rng rng(1512);
      for (int i = 0; i < 240; ++i) {
        const double x = rng.uniform(-74, 80), y = rng.uniform(-56, 72), l = rng.uniform(1.5, 3.5);
        cv.stroke(segment(x, y, x + l, y + l * .6), (i % 2 ? lighten(hide, .2) : darken(hide, .22)).alpha(.35), .9);
      }
      // The polish it has taken up, rubbed into a grey smudge, and a fainter one lower down.
      softShape(cv, ellipse(-16, 0, 28, 16), Color::hex(0x686a70, .42), 9);
      softShape(cv, ellipse(34, 44, 18, 8), Color::hex(0x686a70, .25), 6);
    });
    castShadow(cv, 1.5, 3, 5, .4, [&] { velvet(cv, flap, lighten(hide, .16), 2.2); });
    cv.clip(flap, [&] { softShape(cv, ellipse(44, -14, 20, 6), Color::hex(0x7a5428, .3), 5); });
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
      item(kPictures, kBigGlass, inset(lens), kItemLight),
      item(kPictures, kBigPaper, inset(chamois), kItemLight),
      item(kPictures, kBigPhone, inset(phone), kItemLight),
      item(kPictures, kBigStone, stone, kItemLight),
      item(kPictures, kGlassDirt, inset(grimyLens), kItemLight),
  };
}

}  // namespace art::room15
