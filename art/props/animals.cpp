/*
 * Paints the cat from back to front in a 60 x 32 box that cv.fit maps onto r, so the head covers
 * the ears' lower edges and the face lies on top. The contact shadow comes first, placed in r's
 * own coordinates outside that box.
 */
#include "props/animals.h"

#include <string>

#include "kit/materials.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

void sleepingCat(Canvas& cv, Rect r, Color fur) {
  const DrawnHere drawn(cv, "sleeping cat", r);
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .46, r.h * .1);
  cv.fit(r, 60, 32, [&] {
    // Body, with darker stripes across the back.
    shade(cv, svgPath("M14 29 C10 12 22 2 37 2 C52 2 60 13 58 23 C57 30 48 31 38 31Z"), fur, {.bevel = 4.5}, [&] {
      // Across the five stripes x goes from 27 to 55 and y runs 0, -.65, -.2, 1.35, 4, so their
      // starting points follow the curve of the back.
      for (int i = 0; i < 5; i++)
        cv.at(27 + i * 7, i * i * .55 - i * 1.2, 172 + i * 11, 1, [&] { cv.fill(leaf(13, 2.3), darken(fur, .3)); });
    });
    // The tail curls round the front.
    tube(cv, svgPath("M56 24 C60 32 40 33 24 31 C18 30.5 15 29 13 27"), darken(fur, .08), 3.6);
    // Head resting on the paws, ears up, eyes shut.
    Shape head = ellipse(13, 21, 10, 8.5);
    shade(cv, svgPath("M5 16 L4 6 L11 12Z") + svgPath("M16 12 L22 5.5 L21.5 15Z"), darken(fur, .1), {.bevel = 1.2});
    cv.fill(svgPath("M6 14 L5.6 8.6 L9.6 12.2Z"), Color::hex(0xe8a0a0, .7));
    shade(cv, head, fur, {.bevel = 3.5});
    shade(cv, ellipse(8, 29.5, 6, 2.4) + ellipse(17, 30, 5.5, 2.2), lighten(fur, .5), {.bevel = 1.2});
    // The eye at 8.5 runs from 6.3 to 10.7 and sags only to y 22, halfway to its control point.
    for (double x : {8.5, 16.5})
      cv.stroke(svgPath("M" + std::to_string(x - 2.2) + " 21 Q" + std::to_string(x) + " 23 " + std::to_string(x + 2.2) +
                        " 21"),
                darken(fur, .8), .8);
    cv.fill(ellipse(12.5, 24.2, 1.1, .8), Color::hex(0xd07a80));
    for (int side : {-1, 1})
      for (double dy : {-.6, .8})
        cv.stroke(segment(12.5 + side * 2.5, 25 + dy * .5, 12.5 + side * 8, 24.2 + dy * 1.6), kCream.alpha(.6), .35);
  });
}

}  // namespace art
