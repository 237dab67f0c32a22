#include "props/toys.h"

#include <utility>

#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

void rockingHorse(Canvas& cv, const Theme& t, Rect r, Color coat) {
  const DrawnHere drawn(cv, "rocking horse", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .42, 3);
  cv.fit(r, 120, 90, [&] {
    const Color mane = Color::hex(0x3a2a26), saddle = t.cloth;
    castShadow(cv, 2, 2, 2.5, .4, [&] {
      // The bow rockers: two curved boards joined by a stretcher; the far one in shade.
      wood(cv, svgPath("M6 74 Q60 96 114 74 L114 79 Q60 101 6 79Z"), {6, 72, 108, 26}, darken(t.timber, .25),
           Grain::Across, .8);
      wood(cv, svgPath("M2 78 Q60 100 118 78 L118 84 Q60 106 2 84Z"), {2, 76, 116, 30}, t.timber, Grain::Across, 1);
      // Legs, splayed to the rockers' ends.
      for (auto [x0, x1] : {std::pair{36.0, 22.0}, std::pair{44.0, 40.0}, std::pair{78.0, 84.0}, std::pair{86.0, 98.0}})
        shade(cv, polygon({{x0 - 3, 50}, {x0 + 3, 50}, {x1 + 3, 84}, {x1 - 3, 84}}),
              x0 == 44.0 || x0 == 78.0 ? darken(coat, .3) : coat, {.bevel = .8});
      // The tail, a dark swish behind the body.
      shade(cv, svgPath("M96 36 C110 38 116 50 112 66 C108 56 102 46 94 44Z"), mane, {.bevel = .8});
      // The body and neck, the head turned a little to the viewer.
      shade(cv, ellipse(66, 42, 32, 14), coat, {.bevel = 2, .gloss = .3});
      shade(cv, svgPath("M40 38 C34 26 30 16 24 10 L14 12 C10 14 8 20 12 24 L22 26 C26 32 30 42 38 48Z"), coat,
            {.bevel = 1.5, .gloss = .3});
      // Dapples, soft and paler than the coat.
      Rng rng(7);
      for (int i = 0; i < 14; ++i)
        softShape(cv, ellipse(44 + rng.uniform(0, 48), 34 + rng.uniform(0, 14), 2.6, 2), lighten(coat, .35).alpha(.5),
                  1);
      // The mane down the neck, an eye, a nostril.
      shade(cv, svgPath("M24 9 C30 12 36 22 42 34 L38 36 C32 26 28 18 22 12Z"), mane, {.bevel = .6});
      cv.fill(ellipse(19, 15, 1.6), kPlum);
      cv.fill(ellipse(11.5, 20.5, 1), darken(coat, .5));
      // Saddle with its girth, bridle and rein.
      shade(cv, svgPath("M56 29 C62 25 74 25 80 29 L80 36 C72 34 62 34 56 36Z"), saddle, {.bevel = .8, .gloss = .4});
      cv.stroke(segment(68, 35, 68, 55), darken(saddle, .2), 2);
      cv.stroke(svgPath("M13 22 C18 26 24 28 28 26"), darken(saddle, .1), 1.4);
      cv.stroke(svgPath("M22 24 C34 30 48 32 58 30"), darken(saddle, .3), .9);
      metal(cv, ellipse(14, 22, 1.6), kBrass, .4);
    });
  });
}

}  // namespace art
