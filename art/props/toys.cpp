#include "props/toys.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

void rockingHorse(Canvas& cv, const Theme& t, Rect r, Color coat) {
  const DrawnHere drawn(cv, "rocking horse", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .42, 3);
  cv.fit(r, 120, 90, [&] {
    const Color mane = Color::hex(0x3a2a26), saddle = t.cloth;
    castShadow(cv, 2, 2, 2.5, .4, [&] {
      // The bow rockers: two curved boards joined by a stretcher; the far one in shade.
      wood(cv, svgPath("M6 74 Q60 96 114 74 L114 79 Q60 101 6 79Z"), {6, 72, 108, 26}, darken(t.timber, .25),
           Grain::Across, .8);
      wood(cv, svgPath("M2 78 Q60 100 118 78 L118 84 Q60 106 2 84Z"), {2, 76, 116, 30}, t.timber, Grain::Across, 1);
      // Legs, splayed to the rockers' ends.
      for (auto [x0, x1] : {std::pair{36.0, 22.0}, std::pair{44.0, 40.0}, std::pair{78.0, 84.0}, std::pair{86.0, 98.0}})
        shade(cv, polygon({{x0 - 3, 50}, {x0 + 3, 50}, {x1 + 3, 84}, {x1 - 3, 84}}),
              x0 == 44.0 || x0 == 78.0 ? darken(coat, .3) : coat, {.bevel = .8});
      // The tail, a dark swish behind the body.
      shade(cv, svgPath("M96 36 C110 38 116 50 112 66 C108 56 102 46 94 44Z"), mane, {.bevel = .8});
      // The body and neck, the head turned a little to the viewer.
      shade(cv, ellipse(66, 42, 32, 14), coat, {.bevel = 2, .gloss = .3});
      shade(cv, svgPath("M40 38 C34 26 30 16 24 10 L14 12 C10 14 8 20 12 24 L22 26 C26 32 30 42 38 48Z"), coat,
            {.bevel = 1.5, .gloss = .3});
      // Dapples, soft and paler than the coat.
      Rng rng(7);
      for (int i = 0; i < 14; ++i)
        softShape(cv, ellipse(44 + rng.uniform(0, 48), 34 + rng.uniform(0, 14), 2.6, 2), lighten(coat, .35).alpha(.5),
                  1);
      // The mane down the neck, an eye, a nostril.
      shade(cv, svgPath("M24 9 C30 12 36 22 42 34 L38 36 C32 26 28 18 22 12Z"), mane, {.bevel = .6});
      cv.fill(ellipse(19, 15, 1.6), kPlum);
      cv.fill(ellipse(11.5, 20.5, 1), darken(coat, .5));
      // Saddle with its girth, bridle and rein.
      shade(cv, svgPath("M56 29 C62 25 74 25 80 29 L80 36 C72 34 62 34 56 36Z"), saddle, {.bevel = .8, .gloss = .4});
      cv.stroke(segment(68, 35, 68, 55), darken(saddle, .2), 2);
      cv.stroke(svgPath("M13 22 C18 26 24 28 28 26"), darken(saddle, .1), 1.4);
      cv.stroke(svgPath("M22 24 C34 30 48 32 58 30"), darken(saddle, .3), .9);
      metal(cv, ellipse(14, 22, 1.6), kBrass, .4);
    });
  });
}

void dartboard(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "dartboard", r);
  const double k = r.w / 100;
  const Point c = r.center();
  const double R = r.w / 2;
  cv.stroke(segment(c.x, r.y - 6 * k, c.x, r.y + 2 * k), Color::hex(0x3a2a26), 1.2 * k);
  castShadow(cv, 2 * k, 3 * k, 4 * k, .45, [&] {
    shade(cv, ellipse(c.x, c.y, R), Color::hex(0x2e2624), {.bevel = 2 * k});
  });
  // Twenty sectors in cream and near-black, the doubles and trebles rings in red and green.
  const Color cream = Color::hex(0xe8dcbc), dark = Color::hex(0x342a26);
  const Color red = Color::hex(0xb8403a), green = Color::hex(0x3f7a56);
  constexpr double kPi = 3.14159265358979;
  for (int i = 0; i < 20; ++i) {
    const double a1 = (i - .5) * kPi / 10 - kPi / 2, a2 = a1 + kPi / 10;
    const bool even = i % 2 == 0;
    cv.fill(ringSector(c, 0, R * .78, a1, a2), even ? dark : cream);
    cv.fill(ringSector(c, R * .72, R * .78, a1, a2), even ? red : green);
    cv.fill(ringSector(c, R * .44, R * .5, a1, a2), even ? red : green);
  }
  cv.stroke(ellipse(c.x, c.y, R * .78), Color::hex(0xc4c0b8).alpha(.6), .6 * k);
  shade(cv, ellipse(c.x, c.y, R * .1), green, {.bevel = .6 * k});
  cv.fill(ellipse(c.x, c.y, R * .045), red);
  // A soft sheen on the sisal from the upper left.
  cv.fill(ellipse(c.x - R * .3, c.y - R * .35, R * .5, R * .32), kHighlight.alpha(.12));
  // Two darts, flights out towards the viewer's upper right.
  for (auto [dx, dy] : {std::pair{.22, -.3}, std::pair{-.36, .18}}) {
    const Point tip{c.x + dx * R, c.y + dy * R};
    castShadow(cv, 1.5 * k, 2 * k, 1.5 * k, .4, [&] {
      tube(cv, segment(tip.x, tip.y, tip.x + 10 * k, tip.y - 8 * k), kSteel, 2.4 * k);
      shade(cv, polygon({{tip.x + 9 * k, tip.y - 7 * k}, {tip.x + 20 * k, tip.y - 20 * k},
                         {tip.x + 14 * k, tip.y - 8 * k}, {tip.x + 22 * k, tip.y - 10 * k}}),
            dx > 0 ? red : Color::hex(0xd8a640), {.bevel = .5 * k});
    });
  }
}

void kite(Canvas& cv, Rect r, Color sail, int seed) {
  const DrawnHere drawn(cv, "kite", r);
  const double w = r.w, h = r.w * 1.3;
  const Point nose{r.centerX(), r.y}, foot{r.centerX(), r.y + h};
  const Point left{r.x, r.y + h * .34}, right{r.right(), r.y + h * .34}, mid{r.centerX(), r.y + h * .34};
  const Color other = kCream;
  Rng rng(seed);
  // The tail first, behind the sail: a cord swinging down with cloth bows on it.
  const double sway = rng.uniform(-1, 1) * w * .4;
  const Point tailEnd{foot.x + sway, r.bottom()};
  const Point bend{foot.x - sway * .8, (foot.y + r.bottom()) / 2};
  castShadow(cv, 2, 3, 3, .4, [&] {
    cv.stroke(svgPath("M" + std::to_string(foot.x) + " " + std::to_string(foot.y) + " Q" + std::to_string(bend.x) +
                      " " + std::to_string(bend.y) + " " + std::to_string(tailEnd.x) + " " +
                      std::to_string(tailEnd.y)),
              Color::hex(0xe8d8b0), .9);
    for (double f : {.3, .62, .9}) {
      const double u = 1 - f;
      const Point p{u * u * foot.x + 2 * u * f * bend.x + f * f * tailEnd.x,
                    u * u * foot.y + 2 * u * f * bend.y + f * f * tailEnd.y};
      const double b = w * (.1 + rng.uniform(0, .04));
      shade(cv, polygon({{p.x - b, p.y - b * .6}, p, {p.x - b, p.y + b * .6}}), f < .5 ? sail : kCream, {.bevel = .4});
      shade(cv, polygon({{p.x + b, p.y - b * .6}, p, {p.x + b, p.y + b * .6}}), f < .5 ? sail : kCream, {.bevel = .4});
    }
    // The sail: four panes of cloth, two in the kite's colour.
    shade(cv, polygon({nose, mid, left}), sail, {.bevel = .8});
    shade(cv, polygon({nose, right, mid}), lighten(other, .05), {.bevel = .8});
    shade(cv, polygon({left, mid, foot}), darken(other, .08), {.bevel = .8});
    shade(cv, polygon({mid, right, foot}), darken(sail, .12), {.bevel = .8});
    for (auto [a, b] : {std::pair{nose, foot}, std::pair{left, right}})
      tube(cv, segment(a.x, a.y, b.x, b.y), Color::hex(0x8a5a34), 1.2);
  });
  stud(cv, nose.x, nose.y + 1, 1.4, kBrass);
}

void gameBoxes(Canvas& cv, Rect r, int seed) {
  const DrawnHere drawn(cv, "game boxes", r);
  Rng rng(seed);
  const Color lids[] = {Color::hex(0x3f6a8a), Color::hex(0xb8463c), Color::hex(0x3f7a56), Color::hex(0xd8a640),
                        Color::hex(0x7a4a6a), Color::hex(0xc07a4a)};
  double y = r.bottom();
  int colour = rng.below(6);
  for (int i = 0; y - r.y > 6; ++i) {
    const double bh = std::min(y - r.y, r.h * (.18 + rng.uniform(0, .14)));
    const double bw = r.w * (.7 + rng.uniform(0, .3)), bx = r.x + rng.uniform(0, r.w - bw);
    const Rect box{bx, y - bh, bw, bh};
    const Color lid = lids[colour];
    colour = (colour + 1 + rng.below(2)) % 6;
    castShadow(cv, 1.5, 1.5, 2, .4, [&] { shade(cv, roundRect(box, 1), lid, {.bevel = .8}); });
    // Each lid its own pattern: a band, a ring or a corner stripe, in cream.
    switch (i % 3) {
      case 0:
        cv.fill(roundRect({box.x + bw * .08, box.y + bh * .3, bw * .84, bh * .22}), kCream.alpha(.7));
        break;
      case 1:
        cv.stroke(ellipse(box.x + bw * .3, box.centerY(), bh * .28), kCream.alpha(.75), .9);
        break;
      default:
        cv.fill(polygon({{box.right() - bw * .3, box.y}, {box.right(), box.y}, {box.right(), box.bottom()},
                         {box.right() - bw * .12, box.bottom()}}),
                kCream.alpha(.55));
        break;
    }
    cv.stroke(segment(box.x + 1, box.y + .8, box.right() - 1, box.y + .8), kHighlight.alpha(.35), .6);
    y -= bh;
  }
}

void trunk(Canvas& cv, const Theme& t, Rect r, Color body) {
  const DrawnHere drawn(cv, "trunk", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 3);
  cv.fit(r, 100, 60, [&] {
    castShadow(cv, 2.5, 2.5, 3, .42, [&] {
      // The chest and its domed lid.
      wood(cv, roundRect({2, 22, 96, 38}, 2), {2, 22, 96, 38}, body, Grain::Across, 1.2);
      wood(cv, svgPath("M2 24 L2 16 Q50 -2 98 16 L98 24Z"), {2, 4, 96, 20}, lighten(body, .08), Grain::Across, 1.2);
      // Boards of the chest, iron bands over them, corner caps, the hasp.
      for (double y : {34.0, 46.0}) cv.stroke(segment(3, y, 97, y), darken(body, .3).alpha(.6), .8);
      for (double x : {16.0, 78.0}) {
        metal(cv, roundRect({x, 22, 6, 38}), kIron, .6);
        metal(cv, svgPath("M" + std::to_string(x) + " 23 L" + std::to_string(x) + " 11 Q" + std::to_string(x + 3) +
                          " 9 " + std::to_string(x + 6) + " 10 L" + std::to_string(x + 6) + " 23Z"),
              kIron, .6);
        for (double y : {28.0, 40.0, 52.0}) stud(cv, x + 3, y, 1, kBrass);
      }
      metal(cv, roundRect({2, 22, 96, 3}), darken(kIron, .1), .4);
      metal(cv, roundRect({45, 18, 10, 14}, 2), kBrass, .6);
      cv.fill(roundRect({48, 26, 4, 3}, 1), darken(kBrass, .5));
      // A leather handle hanging from the chest's end, its loop just showing past the corner.
      tube(cv, svgPath("M97.5 31 Q102 37 97.5 43"), Color::hex(0x4a2e22), 1.8);
    });
    cv.fill(svgPath("M6 17 Q50 2 94 17 L94 19 Q50 5 6 19Z"), kHighlight.alpha(.25));
  });
}

}  // namespace art
