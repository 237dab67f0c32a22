#include "props/cellar.h"

#include <cmath>
#include <string>
#include <vector>

#include "kit/materials.h"
#include "kit/random.h"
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

namespace art {

using namespace palette;

namespace {

std::string num(double v) {
  return std::to_string(v);
}

// One jar designed in a 60 x 90 box: the mouth at the top, the belly widest at two fifths of its height.
Shape jarBody() {
  return svgPath("M22 10 L38 10 Q40 16 46 22 Q60 36 56 60 Q52 82 38 88 L22 88 Q8 82 4 60 Q0 36 14 22 Q20 16 22 10Z");
}

void clayJar(Canvas& cv, Color clay, Color glaze, int lid) {
  const Shape body = jarBody();
  shade(cv, body, clay, {.bevel = 2, .gloss = .2});
  cv.clip(body, [&] {
    // The glazed shoulder, run in drips down the belly.
    Shape glazeBand = svgPath("M0 0 L60 0 L60 30 Q54 34 50 30 Q46 40 42 31 Q34 36 30 30 Q24 42 20 31 Q12 35 8 30 "
                              "Q4 34 0 30Z");
    cv.fill(glazeBand, glaze.alpha(.92));
    cv.stroke(svgPath("M4 46 Q30 52 56 46"), darken(clay, .25).alpha(.5), 1.2);
    cv.stroke(svgPath("M3 66 Q30 72 57 66"), darken(clay, .25).alpha(.4), 1);
    cv.fill(roundRect({0, 0, 60, 92}), Paint::linear({0, 0}, {60, 0},
                                                      {{0, kHighlight.alpha(.16)},
                                                       {.35, kHighlight.alpha(0)},
                                                       {.75, kPlum.alpha(.14)},
                                                       {1, kPlum.alpha(.45)}}));
  });
  for (double s : {-1.0, 1.0}) {
    const double x = 30 + s * 19;
    tube(cv, svgPath("M" + num(x) + " 18 q" + num(s * 8) + " 4 " + num(s * 6) + " 14"), darken(clay, .1), 3);
  }
  shade(cv, ellipse(30, 10, 10, 3), darken(clay, .2), {.bevel = .6});
  if (lid == 0) {
    wood(cv, ellipse(30, 8, 12, 3.4), {18, 4, 24, 8}, Color::hex(0x8a6040), Grain::Across, .6);
    shade(cv, ellipse(30, 6, 2.4, 1.6), Color::hex(0x6a4430), {.bevel = .4});
  } else if (lid == 1) {
    fabric(cv, svgPath("M17 12 Q18 2 30 1 Q42 2 43 12 Q36 15 30 14 Q24 15 17 12Z"), Color::hex(0xd8c8a4), 1);
    cv.stroke(svgPath("M18 11 Q30 15 42 11"), Color::hex(0x8a5a36), 1.1);
  } else {
    cv.fill(ellipse(30, 10, 7.5, 2), Color::hex(0x2a1a1a));
  }
}

}  // namespace

void storageJars(Canvas& cv, Rect r, uint32_t seed, bool settled) {
  const DrawnHere drawn(cv, "storage jars", r);
  Rng rng(seed);
  const Color clays[] = {Color::hex(0xc47a4e), Color::hex(0xb8684a), Color::hex(0xcf9062)};
  const Color glazes[] = {Color::hex(0x3c5e8a), Color::hex(0x4a7a5a), Color::hex(0xd8c8a0), Color::hex(0x8a3a30)};
  const int count = 2 + rng.below(2);
  // The tallest stands behind at the back; the others stand before it, their feet a little lower.
  struct Jar {
    double x, h, feet;
  };
  std::vector<Jar> jars;
  for (int i = 0; i < count; ++i) {
    const double share = (i + .5) / count;
    const double h = r.h * (i == 0 ? 1 : rng.uniform(.62, .8));
    jars.push_back({r.x + r.w * share, h, r.bottom() - (i == 0 ? r.h * .06 : 0)});
  }
  if (settled)
    // The group's own shade on the ground round their feet, wider than any one jar's.
    softShape(cv, ellipse(r.centerX() + r.w * .08, r.bottom() + .5, r.w * .7, 5.5), kPlum.alpha(.55), 4);
  for (size_t i = 0; i < jars.size(); ++i) {
    const Jar& j = jars[i];
    const double w = j.h * 60 / 90;
    if (settled && i > 0)
      // Where it stands before the one behind, the space between them is in shade: a soft dark rim round its
      // silhouette falls on the jar behind.
      cv.fit({j.x - w / 2 - w * .05, j.feet - j.h - w * .03, w * 1.1, j.h * 1.03}, 60, 90,
             [&] { softShape(cv, jarBody(), kPlum.alpha(.55), 5); });
    contactShadow(cv, j.x, j.feet - .5, w * (settled ? .58 : .5), settled ? 3.5 : 2.5);
    castShadow(cv, 2, 2, 3, .4, [&] {
      cv.fit({j.x - w / 2, j.feet - j.h, w, j.h}, 60, 90, [&] {
        clayJar(cv, clays[rng.below(3)], glazes[rng.below(4)], rng.below(3));
      });
    });
  }
}

// Designed in an 80 x 40 box: each tray 80 wide and a tenth of the box deep in its rim, the stack's foot at the bottom.
void trayStack(Canvas& cv, Rect r, uint32_t seed) {
  const DrawnHere drawn(cv, "tray stack", r);
  Rng rng(seed);
  const int count = 2 + rng.below(3);
  const Color woods[] = {Color::hex(0xb08a5a), Color::hex(0xc49a66), Color::hex(0x9a7448)};
  contactShadow(cv, r.centerX(), r.bottom() - .5, r.w * .52, 2.5);
  cv.fit(r, 80, 40, [&] {
    const double h = 40.0 / 4;
    for (int i = 0; i < count; ++i) {
      const double y = 40 - (i + 1) * h, skew = rng.uniform(-3, 3);
      const Color wood0 = woods[rng.below(3)];
      castShadow(cv, 1, 1.5, 2, .4, [&] {
        // The rim's front board, and its top edge seen a little from above.
        wood(cv, roundRect({2 + skew, y + 2, 76, h - 2}, 1), {2 + skew, y, 76, h}, wood0, Grain::Across, .6);
        shade(cv, polygon({{4 + skew, y}, {76 + skew, y}, {78 + skew, y + 2.5}, {2 + skew, y + 2.5}}),
              lighten(wood0, .12), {.bevel = .4});
      });
    }
    // On the top tray: a heap of unsorted sherds, all of one clay, under a folded cloth.
    const double top = 40 - count * h;
    castShadow(cv, .8, 1, 1.2, .4, [&] {
      const Color clay = Color::hex(0xb87a56);
      shade(cv, svgPath("M12 " + std::to_string(top + 1) + " Q30 " + std::to_string(top - 7) + " 46 " +
                        std::to_string(top + 1) + "Z"),
            darken(clay, .1), {.bevel = .5});
      for (int k = 0; k < 5; ++k) {
        const double x = 15 + k * 5.5 + rng.uniform(-2, 2), w = rng.uniform(5, 8);
        shade(cv, polygon({{x, top}, {x + w * .3, top - rng.uniform(2, 4)}, {x + w, top - rng.uniform(1, 3)}, {x + w * .9, top}}),
              mix(clay, Color::hex(0xc89068), rng.uniform()), {.bevel = .4});
      }
      fabric(cv, roundRect({50, top - 4, 22, 5}, 2), Color::hex(0xd8c8a0), .5);
    });
  });
}

// Designed in a 90 x 60 box: the far rim at y 8, the front face from y 16 down to the floor.
void slattedCrate(Canvas& cv, Rect r, uint32_t seed) {
  const DrawnHere drawn(cv, "crate", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3.5);
  const Color pine = Color::hex(0xc89a62);
  Rng rng(seed);
  cv.fit(r, 90, 60, [&] {
    castShadow(cv, 2, 2, 3, .4, [&] {
      // The inside: the far wall in shade, then whatever sits in it, rising over the front.
      cv.fill(polygon({{6, 8}, {84, 8}, {90, 16}, {0, 16}}), darken(pine, .55));
      const Color things[] = {Color::hex(0x3a78a8), Color::hex(0xb8463c), Color::hex(0xd8a640), Color::hex(0x4f7a5a)};
      const int count = 2 + static_cast<int>(rng.uniform(0, 2));
      for (int i = 0; i < count; ++i) {
        const double x = 18 + i * (56.0 / count) + rng.uniform(-4, 4), rad = rng.uniform(8, 12);
        shade(cv, ellipse(x, 15, rad, rad * .8), things[(seed + i) % 4], {.bevel = 1, .gloss = .4});
      }
      // The front face: three horizontal slats with gaps, on corner posts.
      for (int i = 0; i < 3; ++i) {
        const double y = 16 + i * 15;
        wood(cv, roundRect({1, y, 88, 12}, 1), {1, y, 88, 12}, mix(pine, darken(pine, .12), rng.uniform()),
             Grain::Across, .8);
      }
      for (double x : {0.0, 82.0})
        wood(cv, roundRect({x, 14, 8, 46}, 1), {x, 14, 8, 46}, darken(pine, .18), Grain::Along, .8);
      // The rim round the open top, its front edge lit, and a nail head at each slat's end.
      for (const Shape& side : {polygon({{6, 6}, {9, 6}, {3, 14}, {0, 14}}), polygon({{81, 6}, {84, 6}, {90, 14}, {87, 14}})})
        wood(cv, side, {0, 6, 90, 8}, lighten(pine, .04), Grain::Across, .4);
      cv.fill(roundRect({6, 5, 78, 2}), lighten(pine, .04));
      wood(cv, roundRect({0, 13, 90, 4}, 1), {0, 13, 90, 4}, lighten(pine, .1), Grain::Across, .6);
      for (int i = 0; i < 3; ++i)
        for (double x : {4.0, 86.0}) stud(cv, x, 22 + i * 15, 1, Color::hex(0x5a5050));
    });
  });
}

void cardboardBoxes(Canvas& cv, Rect r, uint32_t seed) {
  const DrawnHere drawn(cv, "cardboard boxes", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3.5);
  Rng rng(seed);
  const Color card = Color::hex(0xc09a68);
  cv.fit(r, 90, 80, [&] {
    // The boxes from the floor up: a wide one, a smaller one set off its centre, sometimes a third on top.
    struct Box { Rect face; double depth; };
    std::vector<Box> boxes{{{2, 40, 60 + rng.uniform(0, 20), 40}, 8}};
    const double w2 = rng.uniform(36, 48);
    boxes.push_back({{boxes[0].face.x + rng.uniform(4, boxes[0].face.w - w2), 10, w2, 30}, 6});
    for (const Box& b : boxes) {
      const Rect f = b.face;
      const Color c = mix(card, darken(card, .15), rng.uniform());
      castShadow(cv, 2, 2, 3, .42, [&] {
        // The top seen a little from above, then the front face with its taped seam.
        shade(cv, polygon({{f.x + b.depth, f.y - b.depth * .7}, {f.right() + b.depth * .4, f.y - b.depth * .7},
                           {f.right(), f.y}, {f.x, f.y}}),
              lighten(c, .14), {.bevel = .5});
        shade(cv, roundRect(f, .8), c, {.bevel = .8});
        shade(cv, polygon({{f.right(), f.y}, {f.right() + b.depth * .4, f.y - b.depth * .7},
                           {f.right() + b.depth * .4, f.bottom() - b.depth * .5}, {f.right(), f.bottom()}}),
              darken(c, .25), {.bevel = .4});
      });
      const double tape = f.centerX() + rng.uniform(-3, 3);
      cv.fill(polygon({{tape - 3, f.y}, {tape + 3, f.y}, {tape + 3 + b.depth * .4, f.y - b.depth * .7},
                       {tape - 3 + b.depth * .4, f.y - b.depth * .7}}),
              Color::hex(0xd8c8a0).alpha(.85));
      cv.fill(roundRect({tape - 3, f.y, 6, 10}), Color::hex(0xd8c8a0).alpha(.85));
      cv.stroke(segment(f.x + 2, f.y + 1, f.right() - 2, f.y + 1), kHighlight.alpha(.3), .6);
      // A torn corner or a crease, so that no two boxes look alike.
      cv.stroke(segment(f.x + rng.uniform(4, 10), f.bottom() - 2, f.x + rng.uniform(10, 16), f.bottom() - rng.uniform(8, 14)),
                darken(c, .3).alpha(.5), .7);
    }
    // The top box's flap left open, standing up at the back.
    const Rect top = boxes.back().face;
    shade(cv, polygon({{top.x + 6, top.y - 4}, {top.x + 18, top.y - 16}, {top.x + 30, top.y - 14}, {top.x + 22, top.y - 4}}),
          lighten(card, .05), {.bevel = .5});
  });
}

}  // namespace art
