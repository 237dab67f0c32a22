// Things that stand on a floor by themselves: a pair of rubber boots, one upright and one slumped against it; a
// dressmaker's form.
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

void dressForm(Canvas& cv, Rect r, Color linen) {
  const DrawnHere drawn(cv, "dress form", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 3);
  cv.fit(r, 50, 120, [&] {
    const Color wood = Color::hex(0x7a4a2c);
    castShadow(cv, 2, 2, 3, .42, [&] {
      // Three feet splayed from the pole's foot, the near one towards the viewer.
      for (const char* foot : {"M25 100 L6 118 L9 120 L26 104Z", "M25 100 L44 118 L41 120 L24 104Z", "M23 102 L27 102 L26 120 L24 120Z"})
        shade(cv, svgPath(foot), wood, {.bevel = .6});
      shade(cv, roundRect({23.5, 64, 3, 38}, 1.5), wood, {.bevel = .5, .gloss = .3});
      shade(cv, ellipse(25, 100, 3.5, 2), darken(wood, .2), {.bevel = .4});
      // The torso: shoulders, a waist and a flared hip, stitched down its front.
      shade(cv, svgPath("M25 4 Q31 4 31 9 Q44 11 46 20 Q47 32 41 42 Q38 50 42 60 Q40 68 25 68 Q10 68 8 60 "
                        "Q12 50 9 42 Q3 32 4 20 Q6 11 19 9 Q19 4 25 4Z"),
            linen, {.bevel = 1.6, .gloss = .2}, [&] {
              cv.stroke(svgPath("M25 10 Q27 38 25 68"), darken(linen, .25).alpha(.6), .7, 2);
              cv.stroke(svgPath("M10 43 Q25 48 40 43"), darken(linen, .2).alpha(.5), .7);
            });
      shade(cv, roundRect({21, 0, 8, 6}, 2), wood, {.bevel = .5});
    });
    // A yellow tape measure hung round the neck, its ends down the front.
    cv.stroke(svgPath("M18 10 Q25 16 32 10"), Color::hex(0xe0b840), 1.6);
    for (const char* end : {"M18 10 Q16 24 19 36", "M32 10 Q35 22 33 30"}) cv.stroke(svgPath(end), Color::hex(0xe0b840), 1.6);
  });
}

}  // namespace art
