/*
 * Paints small carryable objects as layered vector pictures. Apart from the battery, a picture
 * first records itself by name with DrawnHere, then calls fit so that its coordinates can be
 * written in a 100 x 100 box whatever the size of r. Within that box, at and place move the origin
 * to a handy spot such as a pivot and turn or mirror the drawing there. Parts are painted from
 * back to front, so the order of the calls decides what hides what.
 */
#include "props/items.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"

namespace art {

using namespace palette;

namespace {

// The clover bow's one outline: the three lobes' rims where no other lobe covers them, in turn round the middle.
Shape trefoilBow() {
  // The centres lie 18 and about 13.5 apart, less than two radii, so the lobes overlap. The point
  // (cx, 0), near their mean, is 6.7 from the left centre and about 9.6 from the other two. Both
  // are under r, so it lies inside all three circles and a ray from it leaves the bow just once,
  // which the sort by angle relies on.
  const Point lobes[] = {{-36, -9}, {-36, 9}, {-46, 0}};
  constexpr double r = 10, cx = -39.3;
  std::vector<std::pair<double, Point>> rim;
  for (const Point& c : lobes)
    for (int i = 0; i < 90; ++i) {
      const double a = i * 2 * 3.14159265358979 / 90;
      const Point p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
      // A rim point inside another lobe would be an inner edge, so it is dropped. On the first
      // lobe i = 45 gives (-46, -9), 9 from the left lobe's centre, and it goes; i = 0 gives (-26,
      // -9), over 20 from both other centres, and it stays.
      bool covered = false;
      for (const Point& o : lobes)
        if ((o.x != c.x || o.y != c.y) && std::hypot(p.x - o.x, p.y - o.y) < r - 1e-6) covered = true;
      if (!covered) rim.push_back({std::atan2(p.y, p.x - cx), p});
    }
  // The points were gathered lobe by lobe; ordering them by angle about (cx, 0) joins them into
  // one outline that does not cross itself.
  std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Point> outline;
  for (const auto& [angle, p] : rim) outline.push_back(p);
  return polygon(outline);
}

}  // namespace

// The key is drawn lying along the x axis, bow to the left and bit to the right, and turned 40
// degrees as a whole. The style sets the metal, the bow's shape and whether the shank goes on
// before or after the bow.
void key(Canvas& cv, Rect r, KeyStyle style) {
  const DrawnHere drawn(cv, "key", r);
  Color body = style == KeyStyle::Iron       ? Color::hex(0x8a8494)
               : style == KeyStyle::Skeleton ? Color::hex(0xc8903c)
                                             : kBrass;
  if (style == KeyStyle::Trefoil) body = mix(kBrass, Color::hex(0x9a7038), .25);
  cv.fit(r, 100, 100, [&] {
    cv.at(50, 50, -40, 1, [&] {
      // Bow: three lobes (a clover) or a ring, then the shank and the bit.
      // The iron key's bow is one casting: an oval ring that runs into the collar of the shank.
      const bool clover = style == KeyStyle::Brass || style == KeyStyle::Trefoil;
      // A ring is a large ellipse plus a smaller one for its hole. The iron hole sits 1 left of
      // its ring's centre, so the wall is 5.5 thick on the far side and 7.5 beside the shank,
      // whose end at x = -24 lands within it.
      Shape bow = style == KeyStyle::Skeleton ? ellipse(-30, 0, 15) + ellipse(-30, 0, 8)
                  : style == KeyStyle::Iron   ? ellipse(-34, 0, 14, 12.5) + ellipse(-35, 0, 7.5, 6)
                                              : trefoilBow();
      // A clover's shank runs in under its bow, so that the two read as one casting.
      if (clover) metal(cv, roundRect({-33, -4, 71, 8}, 3), body, 1.6);
      metal(cv, bow, body, 2.2);
      if (!clover) metal(cv, roundRect({-24, -4, 62, 8}, 3), body, 1.6);
      // The bit starts at y = 3, 1 above the shank's lower edge, so no gap opens between them.
      metal(cv, svgPath("M24 3 L24 20 L30 20 L30 14 L34 14 L34 20 L40 20 L40 3Z"), body, 1.4);
      metal(cv, roundRect({-22, -6.5, 6, 13}, 2), darken(body, .1), 1.2);
      if (style == KeyStyle::Brass || style == KeyStyle::Trefoil) stud(cv, -37, 0, 3.6, kBerry);
      if (style == KeyStyle::Trefoil) cv.stroke(segment(-20, -2.6, 30, -2.6), kHighlight.alpha(.45), 1.2);
    });
  });
}

void coin(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "coin", r);
  cv.fit(r, 100, 100, [&] {
    metal(cv, ellipse(50, 50, 47), kGold, 4);
    shade(cv, ellipse(50, 50, 36), Color::hex(0xe0a030), {.bevel = -3});
    // The line runs midway between the inner field's edge at 36 and the coin's at 47.
    cv.stroke(ellipse(50, 50, 41.5), darken(kGold, .35).alpha(.6), 1.5, 2.5);
    shade(cv, star(50, 52, 25, 11, 5), Color::hex(0xffe490), {.bevel = 2.4, .gloss = .4});
  });
}

void hammer(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "hammer", r);
  cv.fit(r, 100, 100, [&] {
    cv.at(49, 50, 38, .97, [&] {
      Shape handle = svgPath("M-4.6 -46 L4.6 -46 L4.2 -5 C5 15 8 35 7 51 Q0 56 -7 51 C-8 35 -5 15 -4.2 -5Z");
      wood(cv, handle, {-9, -46, 18, 102}, Color::hex(0xd39552), Grain::Along, 3);
      shade(cv, svgPath("M-6.3 17 L6.3 17 C8 30 8.8 42 7.8 52 Q0 57 -7.8 52 C-8.8 42 -8 30 -6.3 17Z"), kTeal,
            {.bevel = 3, .gloss = .15}, [&] {
              // Each turn of the wrap is a dark line with a light one 1 below it, both rising 4 to
              // the right. They run to 9 on either side, wider than the grip, and count on shade
              // to hold them to its outline.
              for (double y = 20; y < 58; y += 5) {
                cv.stroke(segment(-9, y + 2, 9, y - 2), kPlum.alpha(.45), .9);
                cv.stroke(segment(-9, y + 3, 9, y - 1), kCream.alpha(.2), .6);
              }
            });
      // This goes down before the head, whose lower edge is at y = -22 here, so only the part from
      // there to -20 shows, as the head's shadow on the wood.
      softShape(cv, roundRect({-4, -24, 8, 4}), kPlum.alpha(.5), 1.2);
      metal(cv,
            svgPath("M-21 -40 Q-13 -38 -9 -43 L8 -43 C22 -44 33 -35 37 -19 C29 -29 20 -32 12 -30 Q8 -29 7.5 -22 L-7.5 "
                    "-22 Q-8 -31 -21 -28Z"),
            kSteel, 2.4);
      metal(cv, roundRect({-32, -43.5, 12, 19}, 3), kSteel, 2.4);
      stud(cv, 0, -33, 2, kSteel);
    });
  });
}

void scissors(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "scissors", r);
  cv.fit(r, 100, 100, [&] {
    cv.at(52, 47, 32, 1, [&] {
      for (int side : {-1, 1}) {
        // The mirror is outside the 17 degree tilt, so the halves lean opposite ways, 34 degrees
        // apart; with the two calls swapped both would lean the same way. The second half lies on
        // top.
        cv.place(0, 0, side, 1, [&] {
          cv.at(0, 0, 17, 1, [&] {
            Shape blade = svgPath("M-3 -52 C5 -38 8 -14 6 2 L4 18 L-3 18 L-5 0Z");
            softShape(cv, blade, kPlum.alpha(.25), 1);
            metal(cv, blade, kSteel, 1.5);
            cv.stroke(svgPath("M-2.2 -46 L-1.4 -7"), kHighlight.alpha(.75), 1);
            shade(cv,
                  svgPath("M-3.5 13 L4.5 13 L4.5 25 C10 36 5 51 -6 51 C-19 51 -22 33 -11 25 Q-4 21 -3.5 13Z") +
                      ellipse(-6, 37.5, 6.6, 8.2),
                  Color::hex(0xe0703a), {.bevel = 2.2, .gloss = .55});
          });
        });
      }
      // The rivet waits until both halves are down and sits at the origin they turn about.
      stud(cv, 0, 0, 3.8);
    });
  });
}

void potion(Canvas& cv, Rect r, Color liquid) {
  const DrawnHere drawn(cv, "potion", r);
  cv.fit(r, 100, 100, [&] {
    Shape body = svgPath(
        "M42 18 L58 18 L58 36 C72 41 79 52 79 66 C79 84 68 95 60 95 L40 95 C32 95 21 84 21 66 C21 52 28 41 42 36Z");
    // The stopper goes in before the glass: it reaches down to y = 27 while the neck starts at 18,
    // so its lower end stands inside the bottle.
    wood(cv, svgPath("M41.5 4 Q50 2 58.5 4 L56 27 L44 27Z"), {40, 2, 20, 26}, Color::hex(0xc9955c), Grain::Along, 2);
    glass(cv, body, Color::hex(0xbfe8e4), [&] {
      // The clip stops 3 short of the bottle's sides, leaving a rim of bare glass round the
      // liquid, and it trims the ends of the surface ellipse to the same curve.
      cv.clip(ellipse(50, 66, 26, 26.5), [&] {
        cv.fill(roundRect({20, 54, 60, 42}),
                Paint::radial({56, 80}, 36, {{0, lighten(liquid, .5)}, {.5, liquid}, {1, darken(liquid, .5)}}));
        cv.fill(ellipse(50, 54, 24, 3.4), lighten(liquid, .6));
        // Bubble centres start at y = 60 with a radius of at most 2, so they stay below the
        // liquid's surface, which dips to 57.4. The places come from the canvas's own generator,
        // so changing the count also shifts later draws from it.
        for (int i = 0; i < 9; i++)
          cv.stroke(ellipse(cv.rng().uniform(32, 70), cv.rng().uniform(60, 88), cv.rng().uniform(.8, 2)),
                    kHighlight.alpha(.55), .6);
      });
    });
    cv.stroke(svgPath("M28 66 C28 56 32 49 39 45"), kHighlight.alpha(.9), 3);
    shade(cv, roundRect({38.5, 15, 23, 6}, 3), Color::hex(0xbfe4e0), {.bevel = 1.5, .gloss = .7});
  });
}

void card(Canvas& cv, Rect r, Emblem e, const char* digits) {
  const DrawnHere drawn(cv, "card", r);
  cv.fit(r, 100, 100, [&] {
    cv.at(50, 50, -12, 1, [&] {
      // The same rectangle, 1 to the right and 2 lower, shows as the card's thickness along two
      // edges.
      shade(cv, roundRect({-42, -26, 85, 56}, 5), Color::hex(0xbfa884), {.bevel = 0});
      paper(cv, roundRect({-43, -28, 85, 56}, 5), kCream);
      // The stub is a plain rectangle; the clip gives it the card's rounded corners. The brass
      // strip starts at -11.6, over the stub's edge at -11, and hides the seam.
      cv.clip(roundRect({-43, -28, 85, 56}, 5), [&] {
        cv.fill(roundRect({-43, -28, 32, 56}), kNavy);
        cv.fill(roundRect({-11.6, -28, 1.4, 56}), kBrass);
      });
      cv.stroke(roundRect({-39.5, -24.5, 78, 49}, 2.5), kBrass, .8);
      emblem(cv, e, {-35, -10, 19, 19});
      // A null or empty string leaves the number out. The digits are centred on x = 14, about the
      // middle of the space between the brass strip and the frame.
      if (digits && *digits) cv.fill(textShape(digits, 14, -9, 20, fonts::kStorybook, Align::Center), kNavy);
      cv.stroke(segment(-3, 17.5, 31, 17.5), darken(kBrass, .2), .8, 1.5);
    });
  });
}

void pliers(Canvas& cv, Rect r, Color grips) {
  const DrawnHere drawn(cv, "pliers", r);
  cv.fit(r, 100, 100, [&] {
    cv.at(50, 50, -40, 1, [&] {
      // Each half: a grip from the handle's end to the pivot, then its jaw past it; the halves cross at the pivot.
      for (double side : {-1.0, 1.0}) {
        // s flips the y coordinates, so one set of numbers makes both halves. For s = 1 the grip
        // ends at y 5 to 13 and the jaw tip at -1.2 to -5, on opposite sides of the axis, which is
        // what makes the halves cross.
        const double s = side;
        const Shape grip = svgPath("M-44 " + std::to_string(s * 13) + " C-30 " + std::to_string(s * 12) + " -12 " +
                                   std::to_string(s * 8) + " -2 " + std::to_string(s * 3) + " L0 " +
                                   std::to_string(s * -3) + " C-12 " + std::to_string(s * 2) + " -30 " +
                                   std::to_string(s * 5) + " -44 " + std::to_string(s * 5) + " Z");
        shade(cv, grip, grips, {.bevel = 1.6, .gloss = .35});
        const Shape jaw = svgPath("M-2 " + std::to_string(s * 3) + " L12 " + std::to_string(s * -2.5) + " L34 " +
                                  std::to_string(s * -1.2) + " L34 " + std::to_string(s * -5) + " L14 " +
                                  std::to_string(s * -9) + " L0 " + std::to_string(s * -4) + " Z");
        metal(cv, jaw, kSteel, 1.2);
        for (double x = 18; x < 33; x += 3.2)
          cv.stroke(segment(x, s * -1.6, x + 1.2, s * -4.4), darken(kSteel, .45), .6);
      }
      // The pivot is painted after both halves to cover their crossing.
      metal(cv, ellipse(0, 0, 6), lighten(kSteel, .1), 1.4);
      cv.fill(ellipse(0, 0, 2), darken(kSteel, .5));
    });
  });
}

void magnifier(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "magnifier", r);
  cv.fit(r, 100, 100, [&] {
    cv.at(50, 50, -45, 1, [&] {
      wood(cv, roundRect({-7, 22, 14, 42}, 6), {-7, 22, 14, 42}, Color::hex(0x8a4a2e), Grain::Along, 2.4);
      metal(cv, roundRect({-8, 18, 16, 9}, 2), kBrass, 1.5);
      // The lens has a radius of 26 and the ring's hole 25, so the brass overlaps the glass by 1
      // and no gap shows.
      glass(cv, ellipse(0, -14, 26), Color::hex(0xa8d8e8));
      metal(cv, ellipse(0, -14, 31) + ellipse(0, -14, 25), kBrass, 2);
    });
  });
}

void hourglass(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "hourglass", r);
  cv.fit(r, 100, 100, [&] {
    Shape bulbs =
        svgPath("M30 16 L70 16 C70 36 54 42 54 50 C54 58 70 64 70 84 L30 84 C30 64 46 58 46 50 C46 42 30 36 30 16Z");
    glass(cv, bulbs, Color::hex(0xcfe6ee), [&] {
      cv.fill(svgPath("M36 30 L64 30 C60 40 52 44 50 50 C48 44 40 40 36 30Z"), Color::hex(0xe8b860));
      cv.fill(svgPath("M32 84 C34 72 44 68 50 66 C56 68 66 72 68 84Z"), Color::hex(0xe8b860));
      cv.stroke(segment(50, 50, 50, 68), Color::hex(0xe8b860), 1.2);
    });
    for (double y : {8.0, 84.0})
      wood(cv, roundRect({22, y, 56, 8}, 3), {22, y, 56, 8}, Color::hex(0x9a5a34), Grain::Across, 1.6);
    // x is a post's left edge: 25 to 29 and 71 to 75 stand evenly about 50, each 1 clear of the
    // bulbs. The posts overlap both end plates by 2.
    for (double x : {25.0, 71.0})
      wood(cv, roundRect({x, 14, 4, 72}, 2), {x, 14, 4, 72}, Color::hex(0x9a5a34), Grain::Along, 1);
  });
}

void bulb(Canvas& cv, Rect r, bool lit) {
  const DrawnHere drawn(cv, "bulb", r);
  cv.fit(r, 100, 100, [&] {
    Shape glassShape = svgPath("M38 70 C38 58 22 52 22 34 C22 16 36 6 50 6 C64 6 78 16 78 34 C78 52 62 58 62 70Z");
    // The halo goes behind the glass. It reaches above y = 0, so a lit bulb spills light outside
    // r.
    if (lit) softShape(cv, ellipse(50, 36, 40), Color::hex(0xffe080, .55), 10);
    shade(cv, glassShape, lit ? Color::hex(0xffdc6a) : Color::hex(0xd8d0b8), {.bevel = 4, .gloss = .6});
    cv.stroke(svgPath("M44 68 L42 42 L47 46 L50 40 L53 46 L58 42 L56 68"), lit ? Color::hex(0xc07a28) : kIron, 2);
    metal(cv, roundRect({37, 68, 26, 16}, 4), kSteel, 1.6);
    for (double y : {73.0, 78.0}) cv.stroke(segment(38, y, 62, y), darken(kSteel, .5), 1.2);
    shade(cv, roundRect({43, 84, 14, 8}, 3), kIron, {.bevel = 1});
    if (lit) glow(cv, glassShape);
  });
}

// This one neither calls fit nor records itself: the caller must already have set up the 100 x 100
// box.
void cellBattery(Canvas& cv, Color body) {
  // A round cell lying on its side: a steel cap and terminal at the plus end, a flat steel disc at the minus end, a
  // printed label round its middle with a lightning flash, and a plus and a minus printed by their ends.
  cv.at(50, 50, -20, 1, [&] {
    contactShadow(cv, -2, 17, 34, 3);
    const Rect cell{-36, -16, 66, 32};
    shade(cv, roundRect(cell, 4), body, {.bevel = 1.5});
    cv.clip(roundRect(cell, 4), [&] {
      // Dark edges and a pale band above the middle make the flat body look round. The label is
      // painted over them, so it stays plain.
      cv.fill(roundRect(cell), Paint::vertical(cell, {{0, palette::kPlum.alpha(.25)},
                                                      {.3, palette::kCream.alpha(.35)},
                                                      {.45, palette::kCream.alpha(0)},
                                                      {1, palette::kPlum.alpha(.35)}}));
      // The label is 1 taller than the cell at top and bottom, and the clip trims it flush.
      shade(cv, roundRect({-14, -17, 26, 34}), darken(body, .35), {.bevel = 0, .outline = false});  // the label
      cv.fill(polygon({{1, -10}, {-6, 2}, {-1, 2}, {-4, 11}, {5, -2}, {0, -2}, {3, -10}}), Color::hex(0xf4d060));
    });
    metal(cv, roundRect({26, -16, 6, 32}, 2), palette::kSteel, .8);          // the cap's steel ring
    metal(cv, roundRect({31, -6, 7, 12}, 2), palette::kSteel, 1);            // the plus terminal
    metal(cv, roundRect({-38, -14, 3, 28}, 1.2), Color::hex(0xa8acb4), .6);  // the flat minus end
    // The signs, printed by their ends: a plus by the terminal, a minus by the flat end.
    cv.fill(roundRect({16, -1.5, 8, 3}), palette::kCream);
    cv.fill(roundRect({18.5, -4, 3, 8}), palette::kCream);
    cv.fill(roundRect({-31, -1.5, 8, 3}), palette::kCream);
  });
}

void handBrush(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "hand brush", r);
  cv.fit(r, 100, 100, [&] {
    cv.at(50, 52, -24, 1, [&] {
      contactShadow(cv, 0, 22, 44, 4);
      // Bristles and back share one cast shadow, as a single object. The bristles come first and
      // start 4 above the back's lower edge, so the wood covers their roots.
      castShadow(cv, 2, 3, 3, .45, [&] {
        // The bristles under the back, in tufts.
        const Color bristle = Color::hex(0xe0c890);
        shade(cv, roundRect({-44, 4, 66, 22}, 3), bristle, {.bevel = .8});
        for (double x = -41; x < 20; x += 4.5) cv.stroke(segment(x, 7, x + .6, 25), darken(bristle, .25), .8);
        // The back: a block with a handle that narrows to a rounded end, a hole through it.
        wood(cv, svgPath("M-48 -10 L22 -10 Q30 -10 34 -4 L46 -3 Q54 0 46 3 L34 4 Q30 8 22 8 L-48 8 Q-52 -1 -48 -10Z"),
             {-52, -10, 106, 18}, Color::hex(0xa8683a), Grain::Across, 1.6);
        // The hole is a dark dot painted on the wood, not an opening.
        cv.fill(ellipse(42, 0, 2), palette::kPlum.alpha(.8));
      });
    });
  });
}

}  // namespace art
