// A pair of rubber boots standing on a floor, one upright and one slumped against it.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/decor.h"

namespace art {

using namespace palette;

void boots(Canvas& cv, Rect r, Color rubber) {
  const DrawnHere drawn(cv, "boots", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, r.h * .06);
  cv.fit(r, 80, 90, [&] {
    // One boot in the boot's own units: the leg rising from a heel at the left, the foot running out to the right.
    auto boot = [&](Color c) {
      const Shape leg = svgPath("M4 0 L30 0 L31 62 Q44 64 56 70 Q64 74 62 84 L2 84 Q0 60 4 0Z");
      shade(cv, leg, c, {.bevel = 1.6, .gloss = .55});
      cv.clip(leg, [&] {
        // The leg is round: light down its left, shade down its right, the sole's ribbed edge darker.
        cv.fill(roundRect({0, 0, 64, 84}), Paint::linear({0, 0}, {34, 0},
                                                         {{0, kHighlight.alpha(.0)},
                                                          {.25, kHighlight.alpha(.25)},
                                                          {.5, kHighlight.alpha(0)},
                                                          {1, kPlum.alpha(.35)}}));
        cv.fill(roundRect({0, 78, 64, 6}), darken(c, .45));
        for (double x = 4; x < 62; x += 5) cv.stroke(segment(x, 79, x, 84), darken(c, .65), .8);
      });
      shade(cv, roundRect({2, -3, 30, 6}, 3), darken(c, .15), {.bevel = .8});  // the turned-down cuff
      cv.stroke(segment(8, 6, 8, 56), kHighlight.alpha(.35), 1.6);
    };
    // The far boot slumps against the near one, in its shade.
    cv.at(44, 84, 14, .92, [&] { cv.at(-30, -84, 0, 1, [&] { boot(darken(rubber, .18)); }); });
    castShadow(cv, 2, 1, 2.5, .35, [&] { cv.at(2, 6, 0, .93, [&] { boot(rubber); }); });
  });
}

}  // namespace art
