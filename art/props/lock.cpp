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
    cv.fill(polygon({{8.6, 30}, {11.4, 30}, {12.8, 40}, {7.2, 40}}), kPlum);
  });
}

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
        cv.fill(textShape(std::to_string((digit + 9) % 10), 0, -8, 22, fonts::kStorybook, Align::Center),
                kNavy.alpha(.55));
      });
      cv.place(20, 52, 1, .35, [&] {
        cv.fill(textShape(std::to_string((digit + 1) % 10), 0, 0, 22, fonts::kStorybook, Align::Center),
                kNavy.alpha(.55));
      });
      drumCurve(cv, drum, {0, 0, 40, 60});
    });
    cv.stroke(drum, darken(kBrass, .5), 1);
  });
}

void wallDrum(Canvas& cv, Rect r, int digit, double digitShare) {
  // Drawn in the window's own units, not fitted: windows from squat to tall keep the digit upright and unstretched.
  const Shape drum = roundRect(r.inset(r.w * .02), std::min(r.w, r.h) * .08);
  const double size = r.h * digitShare;
  cv.fill(drum, kCream);
  cv.fill(textShape(std::to_string(digit), r.centerX(), r.centerY() - size / 2, size, fonts::kStorybook, Align::Center),
          kNavy);
  drumCurve(cv, drum, r);
  cv.stroke(drum, darken(kBrass, .5), std::max(.5, r.h / 60));
}

void shadedWallDrum(Canvas& cv, Rect r) {
  const Shape drum = roundRect(r.inset(r.w * .02), std::min(r.w, r.h) * .08);
  cv.fill(drum, darken(kCream, .35));
  cv.clip(drum, [&] {
    // Faint ribs between the figures, too narrow and too blurred to be read as any of them.
    for (double t : {.3, .5, .7}) {
      const double y = r.y + r.h * t;
      cv.stroke(segment(r.x, y, r.right(), y), kPlum.alpha(.22), std::max(.5, r.h / 40));
      cv.stroke(segment(r.x, y + r.h * .03, r.right(), y + r.h * .03), kHighlight.alpha(.14), std::max(.4, r.h / 60));
    }
    // The hood's shadow falls over the upper face, deepest under the lip.
    cv.fill(drum, Paint::vertical(r, {{0, kPlum.alpha(.8)}, {.55, kPlum.alpha(.35)}, {1, kPlum.alpha(.1)}}));
  });
  drumCurve(cv, drum, r);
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
        double a = i * M_PI / 5;
        double x = 50 + 31 * std::sin(a), y = 50 - 31 * std::cos(a);
        cv.fill(textShape(std::to_string(i), x, y - 5, 10, fonts::kStorybook, Align::Center), kNavy);
        cv.stroke(segment(50 + 38 * std::sin(a), 50 - 38 * std::cos(a), 50 + 35 * std::sin(a), 50 - 35 * std::cos(a)),
                  darken(kBrass, .6), 1.2);
      }
      // The pointer is an arrow, so the direction reads at a glance.
      cv.at(50, 50, turn * 360, 1, [&] {
        metal(cv, svgPath("M-4 6 L-2.4 -18 L-7 -18 L0 -28 L7 -18 L2.4 -18 L4 6Z"), Color::hex(0xc04a3a), 1.2);
      });
      metal(cv, ellipse(50, 50, 7), kBrass, 1.5);
    });
  });
}

}  // namespace art
