#include "props/sofa.h"

#include "kit/materials.h"
#include "kit/picture.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

void sofa(Canvas& cv, const Theme& t, Rect r, const SofaLook& look) {
  const DrawnHere drawn(cv, "sofa", r);
  const Color c = look.upholstery;
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .5, 6);
  castShadow(cv, 3, 2, 4, .4, [&] {
    cv.fit(r, 220, 100, [&] {
      // Short turned feet under the frame.
      for (double x : {22.0, 198.0}) shade(cv, roundRect({x - 4, 88, 8, 12}, 2), darken(t.timber, .3), {.bevel = 1});
      // The back, a long padded panel with a seam along its top.
      fabric(cv, roundRect({14, 6, 192, 52}, 14), darken(c, .12), 4);
      cv.stroke(svgPath("M22 16 Q110 8 198 16"), lighten(c, .2).alpha(.5), 1.4);
      // The seat base and the cushions on it, each with its own crease.
      fabric(cv, roundRect({10, 62, 200, 28}, 6), darken(c, .2), 3);
      const int n = look.seats < 2 ? 2 : look.seats;
      const double w = 172.0 / n;
      for (int i = 0; i < n; ++i) {
        const Rect cushion{24 + i * w, 46, w - 2, 22};
        fabric(cv, roundRect(cushion, 6), c, 4);
        cv.stroke(segment(cushion.x + 6, cushion.y + 4, cushion.right() - 6, cushion.y + 4), kHighlight.alpha(.25), 1.2);
      }
      for (int i = 0; i < n; ++i) {
        const Rect back{24 + i * w, 14, w - 2, 34};
        fabric(cv, roundRect(back, 8), lighten(c, .04), 4);
      }
      // The arms, rolled over or squared off.
      cv.mirror(110, [&] {
        if (look.arms == SofaArms::Rolled) {
          fabric(cv, svgPath("M2 34 C-4 22 14 16 24 24 L26 88 L6 88Z"), c, 4);
          cv.stroke(ellipse(13, 30, 8, 6), darken(c, .3).alpha(.6), 1.2);
        } else {
          fabric(cv, roundRect({2, 26, 24, 62}, 4), c, 4);
        }
      });
      if (look.throwCushion)
        fabric(cv, svgPath("M30 28 Q44 22 58 30 L56 58 Q42 62 28 56Z"), t.accent, 3);
    });
  });
}

}  // namespace art
