/*
 * Draws plant ornaments and the six emblems from simple shapes. The leaf and the flourish grow
 * from the origin, so callers place and turn them with cv.at, while emblem fits a 20 by 20 box to
 * its rectangle and reuses veinedLeaf for one of its cases.
 */
#include "props/symbols.h"

#include "kit/materials.h"

namespace art {

void veinedLeaf(Canvas& cv, double length, double width, Color c) {
  shade(cv, leaf(length, width), c, {.bevel = width * .14}, [&] {
    cv.fill(roundRect({0, -length, width, length}), darken(c, .5).alpha(.3));
    cv.stroke(segment(0, 0, 0, -length * .9), lighten(c, .5).alpha(.7), length * .025);
    // Makes five pairs of veins, starting at .12 to .76 of the length and each rising another .17.
    // On a leaf 22 long the first pair runs from 2.6 to 6.4 up.
    for (double t = .12; t < .8; t += .16)
      cv.mirror(0, [&] {
        cv.stroke(segment(0, -length * t, width * .5, -length * (t + .17)), lighten(c, .4).alpha(.35), length * .015);
      });
  });
}

void flower(Canvas& cv, double x, double y, double r, Color petals, Color eye) {
  // A petal reaches from .1 r to 1.06 r, slightly past r; the eye, painted last, covers the inner
  // ends.
  for (int i = 0; i < 5; i++) cv.at(x, y, i * 72, 1, [&] { cv.fill(ellipse(0, -r * .58, r * .38, r * .48), petals); });
  cv.fill(ellipse(x, y, r * .27), eye);
}

void flourish(Canvas& cv, Color c, double width) {
  cv.stroke(svgPath("M0 0 C6 0 9 -9 16 -9 C23 -9 23 -1 18 -1.5 C15.5 -2 16 -5 18 -4.6 M0 0 C6 0 9 9 16 9 C23 9 23 1 "
                    "18 1.5 C15.5 2 16 5 18 4.6"),
            c, width);
  cv.at(6, 0, 90, 1, [&] { cv.fill(leaf(8, 2.4), c); });
  cv.at(23, 0, 90, 1, [&] { cv.fill(leaf(6, 2.4), c); });
  cv.at(9, -6, -8, 1, [&] { cv.fill(leaf(6, 2.2), c); });
  // 188 is 180 + 8, which mirrors the -8 degree leaf above across the axis.
  cv.at(9, 6, 188, 1, [&] { cv.fill(leaf(6, 2.2), c); });
}

void emblem(Canvas& cv, Emblem e, Rect r) {
  cv.fit(r, 20, 20, [&] {
    switch (e) {
      case Emblem::Sun:
        shade(cv, star(10, 10, 10, 6.2, 10), Color::hex(0xf08a2c), {.bevel = .6});
        shade(cv, ellipse(10, 10, 5.4), Color::hex(0xffd04f), {.bevel = 1.6});
        break;
      case Emblem::Moon:
        shade(cv, svgPath("M12.5 1 C-2.5 0 -2.5 20 11.5 19.2 C15 19 17.6 17 19 14 C9.5 17.5 4.5 6.5 12.5 1Z"),
              Color::hex(0xd5ebf7), {.bevel = 1.3});
        break;
      case Emblem::Star:
        shade(cv, star(10, 10.8, 10, 4.6, 5), Color::hex(0xffd75e), {.bevel = 1.2});
        break;
      case Emblem::Leaf:
        // Turned 42 degrees from (3, 18), a leaf of 22 has its tip near (17.7, 1.7), so it lies
        // along the box's diagonal.
        cv.at(3, 18, 42, 1, [&] { veinedLeaf(cv, 22, 9, Color::hex(0x7cc05e)); });
        break;
      case Emblem::Heart:
        shade(cv,
              svgPath("M10 18 C2 12 0 8 0 5.5 C0 2 3 0 5.5 0 C7.5 0 9 1.2 10 3 C11 1.2 12.5 0 14.5 0 C17 0 20 2 20 5.5 "
                      "C20 8 18 12 10 18Z"),
              Color::hex(0xe0505a), {.bevel = 1.4});
        break;
      case Emblem::Drop:
        shade(cv, svgPath("M10 0 C13 6 17 9.5 17 13 C17 17 14 20 10 20 C6 20 3 17 3 13 C3 9.5 7 6 10 0Z"),
              Color::hex(0x58a8e0), {.bevel = 1.4, .gloss = .5});
        break;
    }
  });
}

}  // namespace art
