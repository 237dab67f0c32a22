/*
 * Builds a fishbowl in layers inside a 100 x 90 box fitted to r. The water, pebbles, weed,
 * goldfish and the caller's extras are painted within the glass call, and the lip and a highlight
 * go over the finished glass. Later layers cover earlier ones, so the order sets what is in front.
 */
#include "props/aquarium.h"

#include "kit/materials.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

namespace {

void goldfish(Canvas& cv, double x, double y, double size) {
  cv.at(x, y, -8, size / 20, [&] {
    const Color orange = Color::hex(0xf08a30);
    shade(cv, svgPath("M10 0 L18 -6 L16 0 L18 6Z"), darken(orange, .1), {.bevel = .4});  // the tail
    shade(cv, ellipse(0, 0, 11, 6), orange, {.bevel = .8, .gloss = .5});
    shade(cv, svgPath("M-2 -5 C0 -10 5 -9 6 -5Z"), darken(orange, .12), {.bevel = .3});  // the back fin
    cv.fill(ellipse(-6, -1, 1.6), Color::hex(0x2b1626));
    cv.fill(ellipse(-6.4, -1.5, .5), kHighlight);
  });
}

}  // namespace

void fishbowl(Canvas& cv, Rect r, const Fn& inWater) {
  cv.fit(r, 100, 90, [&] {
    contactShadow(cv, 50, 88, 34, 3);
    const Shape bowl = svgPath("M30 8 C30 14 26 16 18 22 C4 32 2 62 14 76 C24 88 76 88 86 76 C98 62 96 32 82 22 "
                               "C74 16 70 14 70 8Z");
    // The top edge spans x 9 to 91 at y 36, matching the surface ellipse below (centre 50, radius
    // 41), so a new water level must change both.
    const Shape water = svgPath("M9 36 C30 32 70 40 91 36 C96 52 94 68 86 76 C76 88 24 88 14 76 C6 68 4 52 9 36Z");
    // The water and all in it seen through the glass, then the glass's sheen over them.
    glass(cv, bowl, Color::hex(0xc8e4e4), [&] {
      cv.fill(water, Paint::vertical({0, 32, 100, 56}, {{0, Color::hex(0x58a8bc).alpha(.9)},
                                                        {1, Color::hex(0x2a6a82)}}));
      // Pebbles on the bottom, a sprig of weed rising from them.
      Rng& rng = cv.rng();
      for (int i = 0; i < 22; ++i) {
        const double px = 18 + rng.uniform(0, 64), py = 78 + rng.uniform(0, 6);
        shade(cv, ellipse(px, py, rng.uniform(2.2, 3.6), rng.uniform(1.6, 2.4)),
              mix(Color::hex(0xd8c0a0), Color::hex(0x8a7a70), rng.uniform()), {.bevel = .4, .outline = false});
      }
      // The strands share a root at x 72 and fan out to tips at 65, 72 and 79.
      for (double a : {-1.0, 0.0, 1.0})
        tube(cv, svgPath("M72 80 C" + std::to_string(70 + 6 * a) + " 66 " + std::to_string(76 + 4 * a) + " 56 " +
                         std::to_string(72 + 7 * a) + " 44"),
             Color::hex(0x4f8f52), 2.2);
      goldfish(cv, 40, 56, 16);
      // Extras cover the fish and weed but stay under the surface tint.
      if (inWater) inWater();
      // The water's surface, seen a little from above.
      cv.fill(ellipse(50, 36, 41, 3.4), Color::hex(0xc8eef0).alpha(.45));
      cv.stroke(ellipse(50, 36, 41, 3.4), kHighlight.alpha(.5), .6);
    });
    cv.stroke(ellipse(50, 8, 20, 2.6), lighten(Color::hex(0xc8e4e4), .4).alpha(.9), 1.6);  // the lip
    cv.fill(svgPath("M16 40 C14 50 16 62 22 70 C18 58 18 48 20 40Z"), kHighlight.alpha(.45));
  });
}

}  // namespace art
