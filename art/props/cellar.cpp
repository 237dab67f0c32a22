#include "props/cellar.h"

#include <cmath>

#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

namespace {

constexpr Color kOak = Color::hex(0x8a5a34);
constexpr Color kHoop = Color::hex(0x4e4448);
constexpr Color kWicker = Color::hex(0xa8784a);

}  // namespace

// Designed in a 60 x 80 box: the head an ellipse at the top, the staves bellying out to the middle.
void barrel(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "barrel", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 60, 80, [&] {
    castShadow(cv, 2, 2, 3, .35, [&] {
      Shape body = svgPath("M6 8 C1 30 1 52 6 76 Q30 82 54 76 C59 52 59 30 54 8Z");
      wood(cv, body, {0, 0, 60, 80}, kOak, Grain::Along, 1.6);
      cv.clip(body, [&] {
        Rng& rng = cv.rng();
        for (double x = 4; x < 58; x += 7.2) {
          double bend = (x - 30) * .14;
          cv.stroke(svgPath("M" + std::to_string(x) + " 6 Q" + std::to_string(x + bend) + " 42 " +
                            std::to_string(x) + " 80"),
                    darken(kOak, .45).alpha(.6), .7);
          cv.fill(roundRect({x + 1, 6, 5.5, 74}), mix(kOak, lighten(kOak, .15), rng.uniform()).alpha(.25));
        }
        // Round, so lit on its left and turning into shade on its right.
        cv.fill(roundRect({0, 0, 60, 82}), Paint::linear({0, 0}, {60, 0},
                                                          {{0, kHighlight.alpha(.18)},
                                                           {.35, kHighlight.alpha(0)},
                                                           {.75, kPlum.alpha(.15)},
                                                           {1, kPlum.alpha(.5)}}));
      });
      for (double y : {16.0, 28.0, 58.0, 70.0}) {
        double bulge = 2.5 - std::abs(y - 42) * .06;
        Shape hoop = svgPath("M" + std::to_string(4 - bulge) + " " + std::to_string(y) + " Q30 " +
                             std::to_string(y + 5) + " " + std::to_string(56 + bulge) + " " + std::to_string(y) +
                             " L" + std::to_string(56 + bulge) + " " + std::to_string(y + 3.2) + " Q30 " +
                             std::to_string(y + 8.2) + " " + std::to_string(4 - bulge) + " " +
                             std::to_string(y + 3.2) + "Z");
        metal(cv, hoop, kHoop, .6);
        for (double x : {10.0, 50.0}) cv.fill(ellipse(x, y + 2.2, .7), lighten(kHoop, .4));
      }
      // The head, seen from above: its boards, the chime round it and a bung.
      Shape head = ellipse(30, 8, 24, 5);
      wood(cv, head, {6, 3, 48, 10}, lighten(kOak, .18), Grain::Across, -.6);
      cv.clip(head, [&] {
        for (double y = 4.6; y < 12; y += 2.6) cv.stroke(segment(6, y, 54, y), darken(kOak, .35).alpha(.6), .4);
      });
      cv.stroke(ellipse(30, 8, 24, 5), darken(kOak, .5), 1.2);
      shade(cv, ellipse(40, 8.5, 2.6, 1.2), darken(kOak, .3), {.bevel = -.5});
    });
  });
}

// Designed in a 40 x 56 box.
void wasteBasket(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "waste basket", r);
  contactShadow(cv, r.centerX(), r.bottom() - .5, r.w * .48, 2);
  cv.fit(r, 40, 56, [&] {
    castShadow(cv, 1.5, 1.5, 2, .35, [&] {
      Shape body = svgPath("M1 5 L5 54 Q20 57 35 54 L39 5Z");
      shade(cv, body, kWicker, {.bevel = 1});
      cv.clip(body, [&] {
        // Woven rows round the basket between upright stakes.
        for (double y = 7; y < 56; y += 3) {
          for (double x = 0; x < 40; x += 4) {
            double off = (static_cast<int>(y / 3) % 2) * 2;
            cv.fill(ellipse(x + off, y, 2.1, 1.2), lighten(kWicker, .12));
            cv.stroke(ellipse(x + off, y, 2.1, 1.2), darken(kWicker, .4).alpha(.5), .3);
          }
        }
        cv.fill(roundRect({0, 0, 40, 58}), Paint::linear({0, 0}, {40, 0},
                                                          {{0, kHighlight.alpha(.12)},
                                                           {.4, kHighlight.alpha(0)},
                                                           {1, kPlum.alpha(.45)}}));
      });
      // The inside's back wall, dark, and the scraps standing over it.
      Shape mouth = ellipse(20, 5, 19, 4.2);
      cv.fill(mouth, darken(kWicker, .6));
      cv.clip(mouth, [&] {
        const Color scraps[] = {Color::hex(0xefe4cc), Color::hex(0xe2d2b2), Color::hex(0xf4ead6), Color::hex(0xd8c6a2)};
        Rng& rng = cv.rng();
        for (int i = 0; i < 9; ++i) {
          double x = 4 + i * 4 + rng.uniform(-1, 1), y = 5 + rng.uniform(-1, 2);
          shade(cv, ellipse(x, y, 3.4, 2.4), scraps[i % 4], {.bevel = .5});
        }
      });
      // A few crumpled balls over the rim.
      for (Point p : {Point{10, 2.5}, Point{22, 1.5}, Point{30, 3}}) {
        shade(cv, ellipse(p.x, p.y, 4.2, 3.2), Color::hex(0xf0e6d0), {.bevel = .7});
        cv.stroke(svgPath("M" + std::to_string(p.x - 2) + " " + std::to_string(p.y) + " l1.5 -1 l1 1.4 l1.6 -.8"),
                  darken(Color::hex(0xf0e6d0), .35), .35);
      }
      tube(cv, ellipse(20, 5, 19.2, 4.3), darken(kWicker, .1), 1.6);
    });
  });
}

}  // namespace art
