/*
 * Paints lamps and candles, and the light they give. Solid parts go down first, from back to
 * front; a burning lamp then adds a glow on its bright shape, a pool of light and one or more soft
 * hazes. These effects use the lamp's own fitted units, so they grow with it, and they reach well
 * outside r. The box given to fit differs from lamp to lamp, so coordinates cannot be copied
 * between them unchanged.
 */
#include "props/lamps.h"

#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

namespace {

// A workshop's light: a shallow white enamel dish on its flex, a dark rim, the bulb hanging under it.
void enamelPendant(Canvas& cv, Rect r) {
  // The flex runs on to y = 36 behind the iron cap, which starts at 32 and ends at 39, just below
  // the top of the dish, so the three join without a gap.
  const DrawnHere drawn(cv, "enamel pendant", r);
  cv.fit(r, 44, 60, [&] {
    tube(cv, segment(22, 0, 22, 36), Color::hex(0x3a3038), .9);
    metal(cv, roundRect({19, 32, 6, 7}, 1.5), kIron, .5);
    Shape dish = svgPath("M2 50 C6 42 14 38 22 38 C30 38 38 42 42 50 Q22 53 2 50Z");
    shade(cv, dish, Color::hex(0xeef0ea), {.bevel = 1.4, .gloss = .6});
    cv.stroke(svgPath("M2 50 Q22 53 42 50"), Color::hex(0x2c3e5a), 1.6);
    // Painted after the dish, the bulb overlaps its rim: it spans y 48 to 58, while the rim's
    // corners are at 50.
    Shape bulb = ellipse(22, 53, 5.5, 5);
    cv.fill(bulb, Paint::radial({22, 53}, 6, {{0, Color::hex(0xfffbe8)}, {1, Color::hex(0xffd27a)}}));
    glow(cv, bulb);
    lightPool(cv, 22, 60, 60, 45, kWarmLight, .2);
    haze(cv, ellipse(22, 54, 18, 10), Color::hex(0xffd888, .45), 9);
    // The beam widens from 36 at the dish to 176 at y = 210, far below the 60-high box. Its colour
    // has faded to nothing at 52 + 148 = 200, so the polygon's bottom edge does not show.
    haze(cv, polygon({{4, 52}, {40, 52}, {110, 210}, {-66, 210}}),
         Paint::vertical({0, 52, 1, 148}, {{0, Color::hex(0xffe0a0, .24)}, {1, Color::hex(0xffe0a0, 0)}}), 3);
  });
}

}  // namespace

// The enamel style leaves before the record below is made, so a lamp is recorded once, under its
// own name.
void pendantLamp(Canvas& cv, Rect r, PendantStyle style) {
  if (style == PendantStyle::Enamel) return enamelPendant(cv, r);
  const DrawnHere drawn(cv, "pendant lamp", r);
  cv.fit(r, 44, 60, [&] {
    tube(cv, segment(22, 0, 22, 38), kIron, .9);
    brass(cv, svgPath("M15 0 L29 0 Q28 5 22 5 Q16 5 15 0Z"));
    brass(cv, roundRect({18.5, 33, 7, 8}, 2));
    Shape shadeShape = svgPath("M0 55 C2 44 12 39 22 39 C32 39 42 44 44 55 Q22 58 0 55Z");
    shade(cv, shadeShape, Color::hex(0xf7b64e), {.bevel = 1.5}, [&] {
      cv.fill(shadeShape,
              Paint::radial({22, 55}, 24,
                            {{0, Color::hex(0xfff4c4)}, {.55, Color::hex(0xffc95e)}, {1, Color::hex(0xe8883a)}}));
      // The folds are written for the left half only and mirrored about x = 22, the lamp's middle.
      cv.mirror(22,
                [&] { cv.stroke(svgPath("M21 39 Q15 44 14.5 57 M19 39 Q8 44 6 56"), Color::hex(0x9a5424, .55), .6); });
    });
    Shape mouth = ellipse(22, 55.3, 22, 2.8);
    cv.fill(mouth, Color::hex(0xfff3c6));
    cv.stroke(mouth, darken(kBrass, .3), 1);
    glow(cv, shadeShape);
    glow(cv, mouth);
    lightPool(cv, 22, 62, 60, 45, kWarmLight, .2);
    haze(cv, ellipse(22, 56, 22, 12), Color::hex(0xffc870, .45), 10);
    // Built like the enamel lamp's beam: the fade ends at 57 + 143 = 200, before the polygon does.
    // Keep it so if either number changes.
    haze(cv, polygon({{3, 57}, {41, 57}, {115, 210}, {-71, 210}}),
         Paint::vertical({0, 57, 1, 143}, {{0, Color::hex(0xffd890, .26)}, {1, Color::hex(0xffd890, 0)}}), 3);
  });
}

void wallSconce(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "wall sconce", r);
  // The shadow is set outside fit, so its offset is in the caller's units and does not grow with
  // the sconce.
  castShadow(cv, 1.5, 3, 2, .3, [&] {
    cv.fit(r, 20, 32, [&] {
      metal(cv, ellipse(10, 25, 4, 6.5), kBrass);
      metal(cv, svgPath("M4 17 L16 17 Q15 22 11.5 22.5 L10 28 L8.5 22.5 Q5 22 4 17Z"), kBrass);
      Shape globe = svgPath("M5 17 C-1 12 4 6 5 3 L3.5 0 L16.5 0 L15 3 C16 6 21 12 15 17Z");
      shade(cv, globe, Color::hex(0xffd27a), {.bevel = 0}, [&] {
        cv.fill(globe,
                Paint::radial({10, 11}, 11,
                              {{0, Color::hex(0xfffef0)}, {.5, Color::hex(0xffe29a)}, {1, Color::hex(0xf5a54a)}}));
      });
      glow(cv, globe);
      lightPool(cv, 10, 12, 42, 46, kWarmLight, .5);
      haze(cv, ellipse(10, 10, 11), Color::hex(0xffc060, .5), 7);
    });
  });
}

void tableLamp(Canvas& cv, const Theme& t, Rect r, bool on, LampBase base) {
  const DrawnHere drawn(cv, "table lamp", r);
  // This shadow is placed from r itself, before fit, so it lies at the foot of the lamp in the
  // caller's units.
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .2, 1.6);
  castShadow(cv, 2, 1, 2, .25, [&] {
    cv.fit(r, 50, 50, [&] {
      if (base == LampBase::Urn) {
        metal(cv, svgPath("M15 50 Q15 46 21 45 L29 45 Q35 46 35 50Z"), kBrass);
        // The neck goes down to y = 31 and the urn, painted next, starts at 29 and covers its end.
        metal(cv, roundRect({23, 22, 4, 9}), kBrass);
        shade(cv, svgPath("M22 29 L28 29 C37 34 35 43 29 46 L21 46 C15 43 13 34 22 29Z"), t.accent,
              {.bevel = 3, .gloss = .6});
      } else {
        // Dark bronze, lit on its left and in the shade's shadow at its neck, so it never reads as a lit bulb.
        const Color bronze = darken(kBrass, .45);
        metal(cv, svgPath("M13 50 Q13 45 20 44 L30 44 Q37 45 37 50Z"), bronze, 1.2);
        metal(cv, roundRect({23, 24, 4, 21}, 1.5), bronze, .8);
        for (double y : {30.0, 38.0}) metal(cv, roundRect({21.5, y, 7, 3}, 1.5), lighten(bronze, .15), .6);
        cv.fill(roundRect({20, 24, 10, 8}),
                Paint::vertical({0, 24, 1, 8}, {{0, kPlum.alpha(.55)}, {1, kPlum.alpha(0)}}));
      }
      // The shade comes after the base: its lower edge hangs to y = 27 in the middle and hides the
      // top of the neck or column.
      Shape s = svgPath("M15 1 Q25 -1 35 1 C37 12 43 20 50 24 Q25 30 0 24 C7 20 13 12 15 1Z");
      shade(cv, s, Color::hex(0xf3cf86), {.bevel = 2}, [&] {
        if (on)
          cv.fill(s, Paint::radial({25, 20}, 26,
                                   {{0, Color::hex(0xfffbe0)}, {.5, Color::hex(0xffd680)}, {1, Color::hex(0xf09a48)}}));
      });
      tube(cv, svgPath("M1 24 Q25 30 49 24"), t.cloth, 1.4);
      // The studs follow the trim's curve, 2 below it. At x = 25 the trim is at y = 27 and the
      // stud at 29; at x = 2 the squared term takes off about 2.8, giving 26.2.
      for (double x = 2; x < 49; x += 3.3) stud(cv, x, 29 - std::pow((x - 25) / 24, 2) * 3, .8, t.cloth);
      if (on) {
        glow(cv, s);
        lightPool(cv, 25, 28, 55, 55, kWarmLight, .7);
        haze(cv, ellipse(25, 16, 20, 14), Color::hex(0xffb860, .4), 9);
      }
    });
  });
}

void candle(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "candle", r);
  cv.fit(r, 12, 36, [&] {
    // The wax ends at y = 33, the dish's own middle, so the candle stands in the dish and not on
    // its edge.
    metal(cv, ellipse(6, 33, 6, 2.6), kBrass, 1);
    shade(cv, roundRect({3, 12, 6, 21}, 1.5), Color::hex(0xf4ead4), {.bevel = 1.2});
    Shape flame = svgPath("M6 2 C8 6 9 8 8.5 10 C8 12 4 12 3.5 10 C3 8 4 6 6 2Z");
    cv.fill(flame, Paint::radial({6, 9}, 5,
                                 {{0, Color::hex(0xfffbe0)}, {.6, Color::hex(0xffc850)}, {1, Color::hex(0xf08030)}}));
    glow(cv, flame);
    lightPool(cv, 6, 8, 40, 40, kWarmLight, .45);
    haze(cv, ellipse(6, 8, 6, 8), Color::hex(0xffc060, .55), 5);
  });
}

void lantern(Canvas& cv, Rect r, bool on) {
  const DrawnHere drawn(cv, "lantern", r);
  castShadow(cv, 2, 3, 2, .35, [&] {
    cv.fit(r, 30, 50, [&] {
      tube(cv, svgPath("M9 8 Q15 -2 21 8"), kIron, 1.2);
      metal(cv, svgPath("M6 10 L24 10 L21 6 L9 6Z"), darken(kBrass, .2), 1);
      Shape pane = roundRect({7, 11, 16, 28}, 3);
      // Only the tint and the flame change with `on` here; the frame is the same lit or dark.
      glass(cv, pane, on ? Color::hex(0xffd070) : Color::hex(0xb0c8cc), [&] {
        if (on)
          cv.fill(svgPath("M15 18 C17 22 18 25 17 28 C16 31 14 31 13 28 C12 25 13 22 15 18Z"), Color::hex(0xfff6d0));
      });
      // x is a bar's centre. The bars run 1 past the pane at both ends, and the base, painted
      // next, covers their feet.
      for (double x : {7.0, 15.0, 23.0}) metal(cv, roundRect({x - 1, 10, 2, 30}), darken(kBrass, .2), .5);
      metal(cv, svgPath("M5 39 L25 39 L23 45 L7 45Z"), darken(kBrass, .2), 1);
      if (on) {
        glow(cv, pane);
        lightPool(cv, 15, 25, 60, 60, kWarmLight, .55);
        haze(cv, ellipse(15, 25, 14, 18), Color::hex(0xffc060, .45), 8);
      }
    });
  });
}

}  // namespace art
