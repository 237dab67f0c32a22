#include "props/studio.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

void studioLamp(Canvas& cv, Rect r, Color shell, bool lit) {
  const DrawnHere drawn(cv, "studio lamp", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 2.5);
  cv.fit(r, 60, 140, [&] {
    castShadow(cv, 2, 2, 2.5, .42, [&] {
      // Three legs from the collar, the middle one towards the viewer and darker.
      for (auto [x, c] : {std::pair{4.0, kIron}, std::pair{56.0, kIron}, std::pair{34.0, darken(kIron, .3)}})
        tube(cv, segment(30, 104, x, 139), c, 2.2);
      metal(cv, roundRect({27, 100, 6, 8}, 1.5), kSteel, .6);
      // The pole in two sections and its clamp.
      tube(cv, segment(30, 100, 30, 62), darken(kSteel, .25), 2.8);
      tube(cv, segment(30, 62, 30, 38), kSteel, 2.2);
      metal(cv, roundRect({26.5, 60, 7, 5}, 1.5), kIron, .6);
      // The yoke and the bowl, tilted a little down and to the viewer's left.
      tube(cv, svgPath("M30 38 Q30 30 22 28"), kIron, 1.8);
      cv.at(22, 24, -18, 1, [&] {
        shade(cv, svgPath("M-20 -14 Q-22 0 -20 14 L4 8 Q10 0 4 -8 Z"), shell, {.bevel = 1.2, .gloss = .5});
        shade(cv, roundRect({4, -5, 8, 10}, 2), darken(shell, .25), {.bevel = .6});
        shade(cv, ellipse(-20, 0, 4.5, 14), lit ? kHighlight : darken(shell, .55), {.bevel = -.8});
        if (lit) glow(cv, ellipse(-20, 0, 3, 11));
      });
    });
  });
}

}  // namespace art
