/*
 * Paints locks and the parts a player reads: drums, dials and keyholes. A drum is built up as a
 * cream face, then what it shows, then translucent shading, then its outline, and the shading must
 * come late because it darkens whatever lies under it. The drums seen on a wall work directly in
 * the units of r and record nothing, while the other complete props are fitted to a fixed box and
 * record themselves.
 */
#include "props/lock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"

namespace art {

using namespace palette;

void padlock(Canvas& cv, Rect r, LockState state, Color body) {
  const DrawnHere drawn(cv, "padlock", r);
  cv.fit(r, 100, 100, [&] {
    // The shackle lifts and swings out when open.
    double lift = state == LockState::Open ? 12 : 0;
    // Open moves the shackle 6 right and 12 up. Its feet end at y = 50 when closed, 8 inside the
    // case that is painted over them; when open they end at 38, 4 clear of the case's top at 42.
    cv.at(state == LockState::Open ? 6 : 0, -lift, 0, 1, [&] {
      Shape shackle = svgPath(
          "M28 50 L28 30 C28 12 40 4 50 4 C60 4 72 12 72 30 L72 50 L62 50 L62 30 C62 20 56 14 50 "
          "14 C44 14 38 20 38 30 L38 50Z");
      metal(cv, shackle, kSteel, 2.2);
    });
    Shape case_ = roundRect({16, 42, 68, 52}, 10);
    castShadow(cv, 1, 3, 2, .4, [&] {
      metal(cv, case_, body, 3);
      cv.stroke(roundRect({22, 48, 56, 40}, 6), darken(body, .4).alpha(.5), 1.4, 2.4);
      shade(cv, ellipse(50, 62, 6.5) + polygon({{46, 64}, {54, 64}, {56.5, 80}, {43.5, 80}}), darken(body, .85),
            {.bevel = -1.2});
    });
  });
}

void keyholePlate(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "keyhole plate", r);
  cv.fit(r, 20, 48, [&] {
    brass(cv, roundRect({1, 1, 18, 46}, 9), 1.4);
    stud(cv, 10, 8.5, 2.4);
    cv.fill(ellipse(10, 30, 3.2), kPlum);
    // The slot starts at the circle's centre, so the two shapes join into one keyhole.
    cv.fill(polygon({{8.6, 30}, {11.4, 30}, {12.8, 40}, {7.2, 40}}), kPlum);
  });
}

// `box` sets where the gradient starts and ends, `drum` what gets filled. The stops are fractions
// of the box's height, so the sheen peaks at .3 and both ends are darkest.
void drumCurve(Canvas& cv, const Shape& drum, Rect box) {
  cv.fill(drum, Paint::vertical(box, {{0, kPlum.alpha(.85)},
                                      {.14, kPlum.alpha(.3)},
                                      {.3, kHighlight.alpha(.18)},
                                      {.42, kHighlight.alpha(0)},
                                      {.66, kPlum.alpha(.08)},
                                      {.86, kPlum.alpha(.35)},
                                      {1, kPlum.alpha(.85)}}));
}

void digitDrum(Canvas& cv, Rect r, int digit) {
  const DrawnHere drawn(cv, "digit drum", r);
  cv.fit(r, 40, 60, [&] {
    Shape drum = roundRect({1, 1, 38, 58}, 4);
    cv.clip(drum, [&] {
      cv.fill(drum, kCream);
      // The digit in front, its neighbours squeezed at the top and bottom where the drum curves away.
      cv.fill(textShape(std::to_string(digit), 20, 16, 28, fonts::kStorybook, Align::Center), kNavy);
      cv.place(20, 3, 1, .35, [&] {
        // Adding 9 steps back by one without going negative: 0 gives 9, where (0 - 1) % 10 would
        // give -1. The front digit is printed as it comes, so it must be 0 to 9 already.
        cv.fill(textShape(std::to_string((digit + 9) % 10), 0, -8, 22, fonts::kStorybook, Align::Center),
                kNavy.alpha(.55));
      });
      // The .35 squeeze makes the size 22 digit about 7.7 tall, so it fills y 52 to 59.7, the
      // drum's lower edge.
      cv.place(20, 52, 1, .35, [&] {
        cv.fill(textShape(std::to_string((digit + 1) % 10), 0, 0, 22, fonts::kStorybook, Align::Center),
                kNavy.alpha(.55));
      });
      drumCurve(cv, drum, {0, 0, 40, 60});
    });
    // The outline is stroked outside the clip, which would cut off its outer half.
    cv.stroke(drum, darken(kBrass, .5), 1);
  });
}

void wallDrum(Canvas& cv, Rect r, int digit, double digitShare) {
  // Drawn in the window's own units, not fitted: windows from squat to tall keep the digit upright and unstretched.
  const Shape drum = roundRect(r.inset(r.w * .02), std::min(r.w, r.h) * .08);
  // In a window 100 high the default share gives a digit 47 high, starting 23.5 above the centre.
  // Width is not considered, so a narrow window needs a smaller share.
  const double size = r.h * digitShare;
  cv.fill(drum, kCream);
  cv.fill(textShape(std::to_string(digit), r.centerX(), r.centerY() - size / 2, size, fonts::kStorybook, Align::Center),
          kNavy);
  drumCurve(cv, drum, r);
  // The line thins with the window, 1 at a height of 60, but stops at .5 so that small drums keep
  // an edge.
  cv.stroke(drum, darken(kBrass, .5), std::max(.5, r.h / 60));
}

void turnedDrumVeil(Canvas& cv, Rect r) {
  const Shape face = roundRect(r.inset(r.w * .02), std::min(r.w, r.h) * .08);
  cv.clip(face, [&] {
    // The band between two faces sits a little above the middle: the drum's ribs, then the bezel's shadow.
    const double seam = r.y + r.h * .44, lw = std::max(.5, r.h / 50);
    // The band is .14 of the height: in a window 100 high it runs from 37 to 51, with a dark line
    // on its upper edge and a light one on its lower.
    cv.fill(roundRect({r.x, seam - r.h * .07, r.w, r.h * .14}), darken(kCream, .12));
    cv.stroke(segment(r.x, seam - r.h * .07, r.right(), seam - r.h * .07), kPlum.alpha(.4), lw);
    cv.stroke(segment(r.x, seam + r.h * .07, r.right(), seam + r.h * .07), kHighlight.alpha(.35), lw);
    cv.fill(face, Paint::vertical(r, {{0, kPlum.alpha(.9)},
                                      {.3, kPlum.alpha(.45)},
                                      {.55, kPlum.alpha(.2)},
                                      {.8, kPlum.alpha(.4)},
                                      {1, kPlum.alpha(.85)}}));
    // A second shading darkens the left and right edges, as the sides of the window would.
    cv.fill(face, Paint::linear(
                      {r.x, r.y}, {r.right(), r.y},
                      {{0, kPlum.alpha(.35)}, {.25, kPlum.alpha(0)}, {.75, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
  });
}

void turnedDrum(Canvas& cv, Rect r) {
  // The same shape as the veil's own face; change the two together or the shadow will not fit the
  // drum.
  const Shape drum = roundRect(r.inset(r.w * .02), std::min(r.w, r.h) * .08);
  cv.fill(drum, kCream);
  turnedDrumVeil(cv, r);
  cv.stroke(drum, darken(kBrass, .5), std::max(.5, r.h / 60));
}

void emblemDrum(Canvas& cv, Rect r, Emblem e) {
  const DrawnHere drawn(cv, "emblem drum", r);
  cv.fit(r, 40, 60, [&] {
    Shape drum = roundRect({1, 1, 38, 58}, 4);
    cv.clip(drum, [&] {
      cv.fill(drum, kCream);
      metal(cv, ellipse(20, 30, 14), kBrass, 1);
      shade(cv, ellipse(20, 30, 11.5), kNavy, {.bevel = -1.5});
      // The emblem's square is centred on the medallion, and its corners, 11.3 from the centre,
      // just fit the navy field of 11.5.
      emblem(cv, e, {12, 22, 16, 16});
      drumCurve(cv, drum, {0, 0, 40, 60});
    });
    cv.stroke(drum, darken(kBrass, .5), 1);
  });
}

void dial(Canvas& cv, Rect r, double turn) {
  const DrawnHere drawn(cv, "dial", r);
  cv.fit(r, 100, 100, [&] {
    castShadow(cv, 1, 3, 2, .45, [&] {
      metal(cv, ellipse(50, 50, 48), kBrass, 3);
      shade(cv, ellipse(50, 50, 40), kCream, {.bevel = -2});
      for (int i = 0; i < 10; i++) {
        // Ten numbers, 36 degrees apart. Sine for x and minus cosine for y put 0 at the top and
        // count clockwise: 5 lands at (50, 81), straight down.
        double a = i * M_PI / 5;
        double x = 50 + 31 * std::sin(a), y = 50 - 31 * std::cos(a);
        cv.fill(textShape(std::to_string(i), x, y - 5, 10, fonts::kStorybook, Align::Center), kNavy);
        cv.stroke(segment(50 + 38 * std::sin(a), 50 - 38 * std::cos(a), 50 + 35 * std::sin(a), 50 - 35 * std::cos(a)),
                  darken(kBrass, .6), 1.2);
      }
      // The pointer is an arrow, so the direction reads at a glance.
      cv.at(50, 50, turn * 360, 1, [&] {
        // The arrow is drawn pointing up at 0. A turn of .3 is 108 degrees, the same angle as the
        // number 3.
        metal(cv, svgPath("M-4 6 L-2.4 -18 L-7 -18 L0 -28 L7 -18 L2.4 -18 L4 6Z"), Color::hex(0xc04a3a), 1.2);
      });
      metal(cv, ellipse(50, 50, 7), kBrass, 1.5);
    });
  });
}

}  // namespace art
