// Fruit trees kept under glass: an orange tree in its tub.
#include <algorithm>
#include <cmath>

#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "props/decor.h"
#include "props/symbols.h"

namespace art {

using namespace palette;

void orangeTree(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "orange tree", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .36, 4);
  cv.fit(r, 100, 160, [&] {
    Rng& rng = cv.rng();
    // The tub: staves of oak in two iron bands, its rim a little wider, square feet at the corners.
    castShadow(cv, 3, 3, 3, .4, [&] {
      const Shape tub = polygon({{24, 112}, {76, 112}, {72, 156}, {28, 156}});
      wood(cv, tub, {24, 112, 52, 44}, Color::hex(0x8a5a34), Grain::Along, 1.4);
      cv.clip(tub, [&] {
        for (double x = 30; x < 74; x += 8.5) cv.stroke(segment(x, 112, x - .6, 156), Color::hex(0x4a2c1a, .5), .8);
      });
      for (double y : {120.0, 146.0}) metal(cv, roundRect({25 + (y - 112) * .09, y, 50 - (y - 112) * .18, 3.4}, 1),
                                             Color::hex(0x3c3a38), .6);
      wood(cv, roundRect({21, 109, 58, 5}, 1.5), {21, 109, 58, 5}, Color::hex(0x9a6a40), Grain::Across, .8);
      for (double x : {27.0, 67.0}) shade(cv, roundRect({x, 154, 6, 5}, 1), Color::hex(0x5a3820), {.bevel = .5});
      cv.fill(ellipse(50, 111, 26, 2.4), Color::hex(0x3b2420));
    });
    // The stem, a little crooked, forking under the head.
    tube(cv, svgPath("M50 111 C49 96 52 84 50 66"), Color::hex(0x6a4a30), 3.4);
    tube(cv, svgPath("M50 72 C44 64 40 58 36 52"), Color::hex(0x6a4a30), 2);
    tube(cv, svgPath("M50 70 C56 62 60 56 64 50"), Color::hex(0x6a4a30), 2);
    // The head: a dark mass, then seeded leaves over it, the upper left lit, and the fruit among them. The mass stays
    // inside the outermost leaves, so no dark halo shows round the crown against the glass.
    softShape(cv, ellipse(50, 44, 33, 27), Color::hex(0x24401e, .9), 1.5);
    for (int i = 0; i < 150; i++) {
      const double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform()) ;
      const double x = 50 + std::cos(a) * d * 38, y = 44 + std::sin(a) * d * 31;
      const double lit = std::clamp(.5 - (x - 50) / 90 - (y - 44) / 70, 0.0, 1.0);
      cv.at(x, y, rng.uniform(0, 360), 1, [&] {
        veinedLeaf(cv, 9, 4.2, mix(darken(kLeaf, .35), lighten(kLeaf, .15), lit * rng.uniform(.6, 1)));
      });
    }
    for (int i = 0; i < 9; i++) {
      const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(.25, .85);
      const double x = 50 + std::cos(a) * d * 34, y = 46 + std::sin(a) * d * 27;
      shade(cv, ellipse(x, y, 4.4), Color::hex(0xf08a1c), {.bevel = 1.2, .gloss = .6});
      cv.fill(ellipse(x - 1.4, y - 1.6, 1.1), Color::hex(0xffe0a0, .7));
    }
  });
}

}  // namespace art
