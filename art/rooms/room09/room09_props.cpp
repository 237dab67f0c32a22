// The front room's own dressing: the hobbyist's shelves of tapes and magazines, his tape deck and second monitor on
// the sideboard, a space poster, the lamps of the room, the spider plant of the flowerpot and the winter things by
// the bay. None of it carries a count or a mark that a lock could ask for.
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "rooms/room09/room09.h"

namespace art::room09 {

using namespace palette;

namespace {

const Theme& t = kFrontRoom;

}  // namespace

std::string bezier(Point a, Point c1, Point c2, Point b) {
  char s[160];
  std::snprintf(s, sizeof s, "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f", a.x, a.y, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
  return s;
}

namespace {

// The cassette boxes' and magazines' colours: bright covers of the era, dulled a little by the room.
constexpr Color kCovers[] = {Color::hex(0xc8342c), Color::hex(0x3a6ec0), Color::hex(0xd8c040), Color::hex(0x2f8a6a),
                             Color::hex(0xe07a30), Color::hex(0x6a4a9a), Color::hex(0xe8e0d0)};

}  // namespace

void cable(Canvas& cv, Point from, Point to, double sag, Color c) {
  const Shape path = svgPath(bezier(from, {from.x + (to.x - from.x) * .3, from.y + sag},
                                    {from.x + (to.x - from.x) * .7, to.y + sag * .6}, to));
  tube(cv, path, c, 1.6);
}

void shelfBracket(Canvas& cv, Point top, double size) {
  castShadow(cv, size, 2 * size, 2 * size, .4, [&] {
    cv.at(top.x, top.y, 0, size, [&] { brass(cv, svgPath(bezier({0, 0}, {0, 10}, {2, 12}, {6, 12}) + " L6 0Z"), .6); });
  });
}

void tapeShelf(Canvas& cv, Rect r, uint32_t seed) {
  const DrawnHere drawn(cv, "", r);
  // A plank on two brass brackets; on it magazines stand in a rack at one end, tapes in their cases lie and stand
  // along the rest, a few leant over, no two runs alike.
  Rng rng(seed);
  const double y = r.bottom() - 5;
  for (double x : {r.x + 10, r.right() - 14}) shelfBracket(cv, {x, y + 4}, 1);
  castShadow(cv, 0, 3, 3, .45, [&] { wood(cv, roundRect({r.x, y, r.w, 5}, 1), {r.x, y, r.w, 5}, t.timber, Grain::Across, 1); });
  double x = r.x + 3;
  // Magazines, spines out, of two or three heights.
  const double magEnd = r.x + r.w * .34;
  while (x < magEnd) {
    const double h = r.h * rng.uniform(.62, .9), w = rng.uniform(2.4, 4);
    const Color c = kCovers[rng.below(7)];
    shade(cv, roundRect({x, y - h, w, h}, .5), c, {.bevel = .4});
    x += w + .3;
  }
  // One leant against the last.
  cv.at(x + 1, y, 14, 1, [&] { shade(cv, roundRect({0, -r.h * .8, 3, r.h * .8}, .5), kCovers[rng.below(7)], {.bevel = .4}); });
  x += 8;
  while (x < r.right() - 8) {
    if (rng.uniform() < .35) {
      // A short stack lying flat.
      const int n = 2 + rng.below(3);
      for (int k = 0; k < n; ++k) {
        const double dx = rng.uniform(-1, 1);
        castShadow(cv, 0, 1, 1, .35, [&] {
          shade(cv, roundRect({x + dx, y - 3.2 * (k + 1), 14, 3}, .5), Color::hex(0x2a2a30), {.bevel = .4});
          cv.fill(roundRect({x + dx + 1, y - 3.2 * (k + 1) + .8, 10, 1.4}), kCovers[rng.below(7)].alpha(.85));
        });
      }
      x += 17;
    } else {
      // Cases standing, their paper inlays showing at the spine.
      const int n = 2 + rng.below(4);
      for (int k = 0; k < n && x < r.right() - 6; ++k) {
        shade(cv, roundRect({x, y - 14, 3.4, 14}, .4), Color::hex(0x2a2a30), {.bevel = .3});
        cv.fill(roundRect({x + .6, y - 13, 2.2, 12}), kCovers[rng.below(7)].alpha(.9));
        x += 3.8;
      }
      x += rng.uniform(3, 6);
    }
  }
}

void tapeDeck(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // The data recorder: a cream case with a smoked lid over the cassette's two reels, and its row of piano keys.
  cv.fit(r, 60, 22, [&] {
    castShadow(cv, 1.5, 2, 2, .45, [&] {
      shade(cv, svgPath("M2 4 L58 4 L60 22 L0 22Z"), Color::hex(0xd8ccb0), {.bevel = 1});
    });
    const Rect lid{18, 6, 30, 12};
    glass(cv, roundRect(lid, 1.5), Color::hex(0x4a3a34), [&] {
      shade(cv, roundRect({21, 9, 24, 7}, 1), Color::hex(0x2a2a30), {.bevel = .3});
      for (double cx : {27.0, 39.0}) cv.stroke(ellipse(cx, 12.5, 2.2), Color::hex(0xe8e0d0).alpha(.7), .8);
    });
    // Keys in front: record red, the rest black.
    for (int k = 0; k < 5; ++k)
      shade(cv, roundRect({4.0 + k * 2.8, 16, 2.4, 5}, .4), k == 0 ? Color::hex(0xb8342c) : Color::hex(0x34303a), {.bevel = .3});
    cv.fill(roundRect({50, 8, 6, 5}, 1), Color::hex(0x8a8478));  // the speaker's grille
    for (double gy : {9.0, 10.6, 12.2}) cv.stroke(segment(51, gy, 55, gy), Color::hex(0x4a4450), .5);
  });
}

void portableTelevision(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // The second monitor: a small set in a teak-effect case, its screen a dark bulge with the window's sheen on it.
  cv.fit(r, 70, 56, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      wood(cv, roundRect({0, 4, 70, 50}, 5), {0, 4, 70, 50}, Color::hex(0x8a5a36), Grain::Across, 1.4);
      shade(cv, roundRect({26, 54, 18, 2}), Color::hex(0x34303a), {.bevel = .4});
    });
    tube(cv, segment(44, 4, 56, -10), kSteel, 1);  // the aerial, one rod up
    tube(cv, segment(40, 4, 28, -6), kSteel, 1);
    const Rect screen{5, 9, 46, 38};
    shade(cv, roundRect(screen, 8), Color::hex(0x2c3038), {.bevel = -1.5});
    cv.fill(svgPath("M10 14 Q22 10 34 13 L30 22 Q20 20 12 24Z"), kHighlight.alpha(.14));
    shade(cv, roundRect({54, 9, 12, 38}, 2), Color::hex(0x34303a), {.bevel = -.6});
    for (double y : {14.0, 24.0}) metal(cv, ellipse(60, y, 3.2), kSteel, .5);
    for (double y = 32; y < 45; y += 2.4) cv.stroke(segment(56, y, 64, y), Color::hex(0x5a5460), .6);
  });
}

void spacePoster(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A poster pinned up by its corners: a rocket climbing past a ringed planet in a deep blue sky.
  castShadow(cv, 2, 3, 3, .4, [&] {
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x1e2a58)}, {1, Color::hex(0x5a3a78)}}));
  });
  cv.clip(roundRect(r), [&] {
    Rng rng(hashName("poster stars"));
    for (int k = 0; k < 22; ++k)
      cv.fill(ellipse(r.x + rng.uniform() * r.w, r.y + rng.uniform() * r.h * .8, rng.uniform(.4, .9)),
              kHighlight.alpha(rng.uniform(.4, .9)));
    const Point planet{r.x + r.w * .3, r.y + r.h * .68};
    shade(cv, ellipse(planet.x, planet.y, r.w * .2), Color::hex(0xe07a30), {.bevel = 1.5, .gloss = .3});
    cv.stroke(ellipse(planet.x, planet.y, r.w * .34, r.w * .08), Color::hex(0xf0c870).alpha(.8), 1.2);
    cv.fill(ellipse(r.x + r.w * .5, r.bottom() + r.h * .3, r.w * .9, r.h * .42), Color::hex(0x3a2a50));
  });
  cv.at(r.x + r.w * .68, r.y + r.h * .4, 28, r.w / 60, [&] {
    tube(cv, segment(0, 18, 0, 30), Color::hex(0xffb060).alpha(.7), 5);
    shade(cv, svgPath("M0 -20 C6 -12 6 8 5 16 L-5 16 C-6 8 -6 -12 0 -20Z"), Color::hex(0xe8e0d0), {.bevel = .8, .gloss = .4});
    shade(cv, svgPath("M-5 8 L-10 18 L-5 16Z"), Color::hex(0xc8342c), {.bevel = .4});
    shade(cv, svgPath("M5 8 L10 18 L5 16Z"), Color::hex(0xc8342c), {.bevel = .4});
    shade(cv, ellipse(0, -4, 2.4), Color::hex(0x3a6ec0), {.bevel = .4, .gloss = .6});
  });
  for (Point p : {Point{r.x + 2, r.y + 2}, Point{r.right() - 2, r.y + 2}})
    castShadow(cv, .5, 1, 1, .5, [&] { shade(cv, ellipse(p.x, p.y, 1.8), Color::hex(0xc8342c), {.bevel = .4, .gloss = .5}); });
  cv.fill(roundRect(r), Paint::vertical(r, {{0, kCream.alpha(.06)}, {1, kPlum.alpha(.06)}}));
}

void angleLamp(Canvas& cv, Point foot, Point head, bool lit) {
  // A sprung desk lamp: a weighted foot, two arms with their springs, a cone of a head looking down.
  const Point elbow{foot.x + 10, (foot.y + head.y) / 2 - 6};
  contactShadow(cv, foot.x, foot.y, 9, 2);
  castShadow(cv, 2, 2, 2, .4, [&] {
    shade(cv, ellipse(foot.x, foot.y - 1.5, 8, 2.6), Color::hex(0x34303a), {.bevel = .8, .gloss = .3});
    tube(cv, segment(foot.x, foot.y - 2, elbow.x, elbow.y), Color::hex(0x3a6a58), 1.8);
    tube(cv, segment(elbow.x, elbow.y, head.x + 4, head.y), Color::hex(0x3a6a58), 1.8);
    cv.stroke(segment(foot.x + 2, foot.y - 6, elbow.x - 1, elbow.y + 6), kSteel.alpha(.9), .6, 1.2);
    metal(cv, ellipse(elbow.x, elbow.y, 1.6), kSteel, .4);
    cv.at(head.x, head.y, -35, 1.6, [&] {
      shade(cv, svgPath("M-3 -4 L5 -4 L10 8 L-8 8Z"), Color::hex(0x3a6a58), {.bevel = .8, .gloss = .4});
    });
  });
  if (lit)
    cv.at(head.x, head.y, -35, 1.6, [&] {
      const Shape mouth = ellipse(1, 8, 9, 2);
      shade(cv, mouth, Color::hex(0xfff0c0), {.bevel = 0, .outline = false});
      glow(cv, mouth);
    });
}

void domeLamp(Canvas& cv, Rect r) {
  // A table lamp with an amber glass dome over its bulb on a brass stem: the sideboard's lamp, glowing from under
  // its rim.
  const DrawnHere drawn(cv, "", r);
  cv.fit(r, 36, 56, [&] {
    contactShadow(cv, 18, 56, 12, 2);
    castShadow(cv, 1.5, 2, 2, .4, [&] {
      brass(cv, svgPath("M8 56 Q8 50 18 49 Q28 50 28 56Z"), .8);
      tube(cv, segment(18, 50, 18, 20), kBrass, 2);
    });
    const Shape dome = svgPath("M2 24 Q2 2 18 2 Q34 2 34 24 Q18 28 2 24Z");
    shade(cv, dome, Color::hex(0xe8a848), {.bevel = 1.2, .gloss = .6});
    const Shape mouth = ellipse(18, 24.5, 15, 3);
    shade(cv, mouth, Color::hex(0xfff0c0), {.bevel = 0, .outline = false});
    glow(cv, mouth);
    cv.stroke(svgPath("M7 14 Q9 7 16 5"), kHighlight.alpha(.6), 1.2);
  });
}

void throwBlanket(Canvas& cv, Rect r) {
  // A knitted blanket thrown over a sofa's arm: cream with a band of russet, its fringe hanging.
  const DrawnHere drawn(cv, "", r);
  castShadow(cv, 1, 3, 3, .45, [&] {
    const Shape cloth = svgPath("M" + std::to_string(r.x) + " " + std::to_string(r.y + 4) + " Q" +
                                std::to_string(r.centerX()) + " " + std::to_string(r.y - 4) + " " +
                                std::to_string(r.right()) + " " + std::to_string(r.y + 6) + " L" +
                                std::to_string(r.right() - 2) + " " + std::to_string(r.bottom()) + " L" +
                                std::to_string(r.x + 3) + " " + std::to_string(r.bottom() - 2) + "Z");
    fabric(cv, cloth, Color::hex(0xe8dcc4), 1.4);
    cv.clip(cloth, [&] {
      cv.fill(roundRect({r.x - 2, r.y + r.h * .45, r.w + 4, r.h * .16}), Color::hex(0xb8583a));
      for (double x = r.x; x < r.right(); x += 3) cv.stroke(segment(x, r.y, x + 1, r.bottom()), Color::hex(0xc8b89a).alpha(.4), .6);
    });
  });
  for (double x = r.x + 4; x < r.right() - 2; x += 2.5) cv.stroke(segment(x, r.bottom() - 1, x, r.bottom() + 3), Color::hex(0xd8ccb0), .8);
}

void sideboard(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A low teak sideboard on splayed legs with two sliding doors, the TV and the tape deck on its top.
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 4);
  castShadow(cv, 3, 2, 4, .45, [&] {
    for (double x : {r.x + 8, r.right() - 12}) tube(cv, segment(x + 2, r.bottom() - 12, x + (x < r.centerX() ? 0 : 4), r.bottom()), darken(t.timber, .35), 2.4);
    wood(cv, roundRect({r.x, r.y + 4, r.w, r.h - 16}, 2), r, lighten(t.timber, .04), Grain::Across, 1.4);
    wood(cv, roundRect({r.x - 3, r.y, r.w + 6, 6}, 2), r, lighten(t.timber, .16), Grain::Across, 1);
    // The top seen from above, its teak oiled and bright under the desk lamp.
    wood(cv, polygon({{r.x + 1, r.y - 5}, {r.right() - 1, r.y - 5}, {r.right() + 3, r.y + .5}, {r.x - 3, r.y + .5}}),
         {r.x, r.y - 5, r.w, 6}, lighten(t.timber, .26), Grain::Across, .4);
    cv.fill(roundRect({r.x - 3, r.y + .2, r.w + 6, 1}), kCream.alpha(.4));
  });
  shadeBelow(cv, {r.x, r.y + 6, r.w, 5}, .3);
  const double doorW = (r.w - 12) / 2;
  for (int k = 0; k < 2; ++k) {
    const Rect d{r.x + 4 + k * (doorW + 4), r.y + 10, doorW, r.h - 26};
    wood(cv, roundRect(d, 1.5), d, t.timber, Grain::Along, -.8);
    shade(cv, roundRect({k ? d.x + 4 : d.right() - 8, d.centerY() - 5, 4, 10}, 2), darken(t.timber, .4), {.bevel = -.6});
  }
}

namespace {

Point onCurve(Point a, Point c1, Point c2, Point b, double u) {
  const double v = 1 - u, k0 = v * v * v, k1 = 3 * v * v * u, k2 = 3 * v * u * u, k3 = u * u * u;
  return {k0 * a.x + k1 * c1.x + k2 * c2.x + k3 * b.x, k0 * a.y + k1 * c1.y + k2 * c2.y + k3 * b.y};
}

// A blade along a cubic curve, `width` at its foot and tapering to its tip, a pale stripe down its middle.
void blade(Canvas& cv, Point a, Point c1, Point c2, Point b, double width, Color c) {
  std::vector<Point> left, right, mid;
  constexpr int kSteps = 14;
  for (int i = 0; i <= kSteps; ++i) {
    const double u = static_cast<double>(i) / kSteps;
    const Point p = onCurve(a, c1, c2, b, u), q = onCurve(a, c1, c2, b, std::min(1.0, u + .02));
    const Point o = onCurve(a, c1, c2, b, std::max(0.0, u - .02));
    const double dx = q.x - o.x, dy = q.y - o.y, n = std::hypot(dx, dy) + 1e-9;
    const double w = width * .5 * (1 - u * .92);
    left.push_back({p.x - dy / n * w, p.y + dx / n * w});
    right.push_back({p.x + dy / n * w, p.y - dx / n * w});
    mid.push_back(p);
  }
  std::vector<Point> outline = left;
  outline.insert(outline.end(), right.rbegin(), right.rend());
  shade(cv, polygon(outline), c, {.bevel = .5});
  for (size_t i = 1; i + 3 < mid.size(); ++i)
    cv.stroke(segment(mid[i].x, mid[i].y, mid[i + 1].x, mid[i + 1].y), Color::hex(0xe8f0c0).alpha(.65), width * .22);
}

}  // namespace

void spiderPlant(Canvas& cv, Rect r) {
  // Arching striped blades from a crown at the bottom middle of r, two runners hanging down with their plantlets.
  Rng rng(hashName("spider plant"));
  const Point crown{r.centerX(), r.bottom()};
  const Color green = Color::hex(0x4f9a4a);
  const double unit = r.w / 100;
  for (double side : {-1.0, 1.0}) {
    const Point end{crown.x + side * r.w * .4, crown.y + r.h * .12};
    cv.stroke(svgPath(bezier(crown, {crown.x + side * r.w * .3, crown.y - r.h * .5}, {end.x, end.y - r.h * .5}, end)),
              Color::hex(0xc8c070), unit * .9);
    for (int k = 0; k < 5; ++k) {
      const double a = -M_PI / 2 + (k - 2) * .55;
      blade(cv, end, {end.x + std::cos(a) * 4 * unit, end.y + std::sin(a) * 4 * unit},
            {end.x + std::cos(a) * 7 * unit, end.y + std::sin(a) * 6 * unit},
            {end.x + std::cos(a) * 10 * unit, end.y + std::sin(a) * 7 * unit + 3 * unit}, 3 * unit, green);
    }
  }
  // Back blades first, the front ones last and brightest.
  for (int k = 0; k < 34; ++k) {
    const double side = k % 2 ? 1 : -1, reach = rng.uniform(.1, 1.0), depth = static_cast<double>(k) / 34;
    const double lift = r.h * rng.uniform(.5, 1.0) * (1.05 - reach * .45);
    const Point tip{crown.x + side * r.w * .52 * reach, crown.y - lift * .35 + r.h * reach * .35};
    const Point c1{crown.x + side * r.w * .06 * reach, crown.y - lift * 1.1};
    const Point c2{crown.x + side * r.w * .4 * reach, crown.y - lift * 1.15};
    blade(cv, {crown.x + side * rng.uniform(0, 4) * unit, crown.y}, c1, c2, tip, rng.uniform(5, 7) * unit,
          mix(darken(green, .4), lighten(green, .08), depth * .7 + rng.uniform(0, .3)));
  }
}

void glazedPot(Canvas& cv, Rect r) {
  // A flowerpot glazed deep teal over terracotta, a ring of darker glaze near its rim.
  castShadow(cv, 2, 3, 4, .5, [&] {
    const double in = r.w * .12;
    shade(cv, polygon({{r.x + 2, r.y + r.h * .16}, {r.right() - 2, r.y + r.h * .16}, {r.right() - in, r.bottom()}, {r.x + in, r.bottom()}}),
          Color::hex(0x2f7a78), {.bevel = 1.5, .gloss = .5});
    shade(cv, roundRect({r.x, r.y, r.w, r.h * .2}, r.h * .06), Color::hex(0x3a8a86), {.bevel = 1.2, .gloss = .5});
  });
  cv.stroke(segment(r.x + r.w * .06, r.y + r.h * .34, r.right() - r.w * .06, r.y + r.h * .34), Color::hex(0x1e5a5a), r.h * .05);
  shade(cv, ellipse(r.centerX(), r.y + r.h * .06, r.w * .44, r.h * .05), Color::hex(0x3a2a22), {.bevel = -.5});
}

void pottedSpiderPlant(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .32, 4);
  const Rect pot{r.x + r.w * .26, r.y + r.h * .58, r.w * .48, r.h * .42};
  spiderPlant(cv, {r.x, r.y, r.w, pot.y + pot.h * .08 - r.y});
  glazedPot(cv, pot);
}

void snowBoots(Canvas& cv, Point at) {
  // A pair of snow boots on a coir mat near the viewer, meltwater dark on the mat round them; the right one slumped a
  // little, its shaft creased where it folds over the ankle, its toe rounded and lit from the bay.
  const Rect mat{at.x - 8, at.y + 14, 78, 12};
  fabric(cv, roundRect(mat, 2), Color::hex(0xa07a4a), 1);
  cv.clip(roundRect(mat, 2), [&] {
    for (double x = mat.x + 1; x < mat.right(); x += 2) cv.stroke(segment(x, mat.y, x + .8, mat.bottom()), Color::hex(0x6a4a2a).alpha(.35), .5);
  });
  softShape(cv, ellipse(mat.centerX(), mat.centerY() + 2, 28, 6), Color::hex(0x5a3a22).alpha(.45), 4);
  const Color felt = Color::hex(0x3a4a6a);
  for (int k = 0; k < 2; ++k) {
    const double x = at.x + k * 30, y = at.y + k * 2;
    contactShadow(cv, x + 14, y + 22, 16, 3);
    softShape(cv, ellipse(x + 22, y + 24, 16, 3), kPlum.alpha(.35), 3);
    cv.at(x, y, k ? 6 : -4, 1, [&] {
      castShadow(cv, 2, 1, 3, .45, [&] {
        const Shape boot = svgPath("M4 -18 Q10 -20 16 -18 Q17 -6 18 6 Q26 7 30 12 Q33 18 29 22 L2 22 Q0 10 4 -18Z");
        fabric(cv, boot, felt, 1.6);
        cv.clip(boot, [&] {
          // Turned from the light on its right, lit down its left; the creases of the ankle.
          cv.fill(roundRect({11, -20, 10, 44}), Paint::linear({11, 0}, {19, 0}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
          cv.fill(roundRect({2, -20, 4, 40}), Color::hex(0xc8d8f0).alpha(.2));
          for (double cy : {0.0, 4.5, 8.5}) {
            const std::string d = "M3 " + std::to_string(cy) + " q7 2.5 14 -.5";
            cv.stroke(svgPath(d), darken(felt, .45).alpha(.7), .9);
            cv.at(0, 1, 0, 1, [&] { cv.stroke(svgPath(d), lighten(felt, .3).alpha(.45), .5); });
          }
          softShape(cv, ellipse(22, 13, 6, 4), lighten(felt, .3).alpha(.4), 2);
          // The laces up the front, crossed over a tongue.
          for (double ly = -12; ly < 4; ly += 4) cv.stroke(segment(13, ly, 17, ly + 3), Color::hex(0xd8d0c0).alpha(.8), .7);
        });
        fabric(cv, roundRect({1.5, -23, 17, 8}, 3.5), Color::hex(0xe8e0d0), 1.4);  // the fleece cuff
        // The rubber sole, its rand lit along the top and its tread dark.
        shade(cv, svgPath("M1 17 L30 17 Q33 20 31 23 L1 23Z"), Color::hex(0x3a2e30), {.bevel = .6});
        cv.stroke(segment(2, 17.4, 30, 17.4), Color::hex(0x8a7a78).alpha(.7), .6);
      });
      cv.fill(ellipse(10, -23, 5, 2), Color::hex(0xf4f4f0).alpha(.7));  // snow not yet melted
    });
  }
}

void electricFire(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A two-bar electric fire, both bars glowing behind their guard, a copper dish behind them.
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3);
  castShadow(cv, 2, 2, 3, .45, [&] {
    shade(cv, roundRect({r.x, r.y, r.w, r.h - 4}, 4), Color::hex(0x8a6a4a), {.bevel = 1.2, .gloss = .3});
    for (double x : {r.x + 4, r.right() - 10}) shade(cv, roundRect({x, r.bottom() - 5, 6, 5}, 1), Color::hex(0x34303a), {.bevel = .4});
  });
  const Rect dish{r.x + 4, r.y + 4, r.w - 8, r.h - 14};
  cv.fill(roundRect(dish, 3), Paint::vertical(dish, {{0, Color::hex(0xe8a060)}, {.5, Color::hex(0xb86a3a)}, {1, Color::hex(0xe8a060)}}));
  for (double f : {.34, .68}) {
    const Shape bar = roundRect({dish.x + 3, dish.y + dish.h * f - 2, dish.w - 6, 4}, 2);
    shade(cv, bar, Color::hex(0xff8a3a), {.bevel = .4, .outline = false});
    glow(cv, bar);
  }
  for (double x = dish.x + 3; x < dish.right() - 2; x += 4) cv.stroke(segment(x, dish.y, x, dish.bottom()), Color::hex(0x5a4a40).alpha(.7), .5);
}

void joystick(Canvas& cv, Point at) {
  // A joystick dropped on the floor, its curly lead trailing away.
  contactShadow(cv, at.x, at.y + 4, 14, 3);
  castShadow(cv, 2, 2, 2, .45, [&] {
    shade(cv, svgPath(bezier({at.x - 14, at.y + 4}, {at.x - 14, at.y - 6}, {at.x + 14, at.y - 6}, {at.x + 14, at.y + 4}) + " Z"),
          Color::hex(0x2a2a30), {.bevel = .8, .gloss = .3});
    tube(cv, segment(at.x + 1, at.y - 2, at.x + 3, at.y - 18), Color::hex(0x3a3640), 3);
    shade(cv, ellipse(at.x + 3, at.y - 19, 3.4), Color::hex(0xc8342c), {.bevel = .6, .gloss = .7});
    shade(cv, ellipse(at.x - 8, at.y - 2, 2.4, 1.4), Color::hex(0xc8342c), {.bevel = .4, .gloss = .6});
  });
  std::string lead = "M" + std::to_string(at.x + 14) + " " + std::to_string(at.y + 2);
  for (int k = 1; k <= 9; ++k)
    lead += " Q" + std::to_string(at.x + 14 + k * 5 - 2.5) + " " + std::to_string(at.y + 2 + (k % 2 ? -4 : 4)) + " " +
            std::to_string(at.x + 14 + k * 5) + " " + std::to_string(at.y + 2 + k * .6);
  tube(cv, svgPath(lead), Color::hex(0x2a2a30), 1.2);
  // The lead's plain end, run back under the sideboard to the computer behind it.
  cable(cv, {at.x + 59, at.y + 7.4}, {at.x + 96, at.y - 42}, 12, Color::hex(0x2a2a30));
}

void scarfOnHook(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A row of two coat hooks on a board, a striped scarf and a bobble hat hung from them.
  castShadow(cv, 1, 2, 2, .4, [&] { wood(cv, roundRect({r.x, r.y, r.w, 6}, 1), {r.x, r.y, r.w, 6}, t.timber, Grain::Across, .8); });
  for (double x : {r.x + r.w * .28, r.x + r.w * .72}) brass(cv, ellipse(x, r.y + 6, 1.8), .4);
  const double sx = r.x + r.w * .28;
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double dx : {-6.0, 4.0}) {
      const Rect tail{sx + dx - 3, r.y + 6, 7, r.h - 8};
      fabric(cv, roundRect(tail, 2), Color::hex(0xb8342c), 1);
      cv.clip(roundRect(tail, 2), [&] {
        for (double y = tail.y + 6; y < tail.bottom(); y += 9) cv.fill(roundRect({tail.x, y, tail.w, 3}), Color::hex(0xe8e0d0));
      });
      for (double fx = tail.x + .5; fx < tail.right(); fx += 1.6) cv.stroke(segment(fx, tail.bottom(), fx, tail.bottom() + 3), Color::hex(0xb8342c), .6);
    }
    const double hx = r.x + r.w * .72;
    fabric(cv, svgPath(bezier({hx - 10, r.y + 26}, {hx - 10, r.y + 4}, {hx + 10, r.y + 4}, {hx + 10, r.y + 26}) + " Z"),
           Color::hex(0x2f8a6a), 1.2);
    fabric(cv, roundRect({hx - 11, r.y + 22, 22, 6}, 2), Color::hex(0xe8e0d0), 1);
    fabric(cv, ellipse(hx, r.y + 6, 4), Color::hex(0xe8e0d0), .8);
  });
}

void radioShelf(Canvas& cv, Rect r) {
  // A short shelf on one bracket: a transistor radio in red leatherette, its grille and a blank tuning window, and
  // a snow globe beside it.
  const DrawnHere drawn(cv, "", r);
  const double y = r.bottom() - 5;
  castShadow(cv, 0, 3, 3, .45, [&] { wood(cv, roundRect({r.x, y, r.w, 5}, 1), {r.x, y, r.w, 5}, t.timber, Grain::Across, 1); });
  castShadow(cv, 1, 2, 2, .4, [&] { brass(cv, polygon({{r.centerX() - 6, y + 5}, {r.centerX() + 2, y + 5}, {r.centerX() + 2, y + 14}}), .5); });
  const Rect radio{r.x + 4, y - 24, r.w * .56, 24};
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    fabric(cv, roundRect(radio, 4), Color::hex(0xa83a34), 1);
    tube(cv, svgPath(bezier({radio.x + 4, radio.y}, {radio.x + 6, radio.y - 8}, {radio.right() - 6, radio.y - 8}, {radio.right() - 4, radio.y})),
         Color::hex(0x3a3440), 1.4);
  });
  const Rect grille{radio.x + 3, radio.y + 4, radio.w * .5, radio.h - 8};
  shade(cv, roundRect(grille, 2), Color::hex(0xd8ccb0), {.bevel = -.5});
  for (double gx = grille.x + 2; gx < grille.right() - 1; gx += 2.4)
    cv.stroke(segment(gx, grille.y + 1.5, gx, grille.bottom() - 1.5), Color::hex(0x8a7a6a), .6);
  glass(cv, roundRect({grille.right() + 3, radio.y + 5, radio.right() - grille.right() - 6, 6}, 1.5), Color::hex(0xf0dca0));
  metal(cv, ellipse(radio.right() - 7, radio.bottom() - 6, 3), kBrass, .6);
  const Point globe{r.right() - 14, y - 11};
  contactShadow(cv, globe.x, y, 9, 1.5);
  shade(cv, roundRect({globe.x - 8, y - 5, 16, 5}, 1.5), darken(t.timber, .2), {.bevel = .6});
  glass(cv, ellipse(globe.x, globe.y - 2, 9), Color::hex(0xc8dcea), [&] {
    cv.fill(ellipse(globe.x, globe.y + 5, 8, 3), Color::hex(0xf4f4f0));
    cv.fill(polygon({{globe.x - 3, globe.y + 4}, {globe.x, globe.y - 5}, {globe.x + 3, globe.y + 4}}), Color::hex(0x3e6a4a));
  });
}

void bayDrapes(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // Heavy plum drapes on a brass pole, each gathered to a tie-back a little above the sill and falling in folds to
  // the floor; the nearer fold lighter, the inner ones in the cloth's shade.
  const Color cloth = darken(t.cloth, .05);
  const double w = r.w * .2;
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (int side = 0; side < 2; ++side) {
      const double x0 = side ? r.right() - w : r.x, in = side ? -1 : 1;  // `in` points into the opening
      const double edge = side ? x0 : x0 + w, tie = r.y + r.h * .52;
      for (int fold = 0; fold < 3; ++fold) {
        const double a = x0 + w * fold / 3, b = x0 + w * (fold + 1) / 3;
        const double pinchA = side ? edge + (a - x0) * .35 : x0 + (a - x0) * .4;
        const double pinchB = side ? edge + (b - x0) * .35 : x0 + (b - x0) * .4;
        std::string path = "M" + std::to_string(a) + " " + std::to_string(r.y + 2) + " L" + std::to_string(b) + " " +
                           std::to_string(r.y + 2) + " Q" + std::to_string(b + in * 4) + " " +
                           std::to_string(tie - 20) + " " + std::to_string(pinchB) + " " + std::to_string(tie) +
                           " Q" + std::to_string(b + in * 2) + " " + std::to_string(r.bottom() - 20) + " " +
                           std::to_string(b + in * 3) + " " + std::to_string(r.bottom()) + " L" +
                           std::to_string(a + in * 3) + " " + std::to_string(r.bottom()) + " Q" +
                           std::to_string(a + in * 2) + " " + std::to_string(r.bottom() - 20) + " " +
                           std::to_string(pinchA) + " " + std::to_string(tie) + " Q" + std::to_string(a + in * 4) +
                           " " + std::to_string(tie - 20) + " " + std::to_string(a) + " " + std::to_string(r.y + 2) + "Z";
        fabric(cv, svgPath(path), darken(cloth, (fold == (side ? 0 : 2) ? 0 : .12) + fold * .03), 2);
      }
      // The tie-back, a braided cord with a tassel.
      const double tx = side ? edge + w * .2 : x0 + w * .4;
      tube(cv, segment(tx - w * .28, tie, tx + w * .28, tie + 1), kBrass, 2.2);
      shade(cv, roundRect({tx + in * w * .3 - 1.5, tie, 3, 9}, 1.2), kBrass, {.bevel = .6});
    }
    tube(cv, segment(r.x - 4, r.y + 1, r.right() + 4, r.y + 1), kBrass, 2.6);
    for (double x : {r.x - 5, r.right() + 5}) brass(cv, ellipse(x, r.y + 1, 3.2), .6);
  });
}

void modelPlane(Canvas& cv, Rect r) {
  // A balsa biplane the hobbyist built, on a small plank on two brackets: red fuselage, cream wings on struts, a
  // wooden propeller caught mid-turn.
  const DrawnHere drawn(cv, "", r);
  const double plank = r.bottom() - 4;
  for (double x : {r.x + 8, r.right() - 14}) shelfBracket(cv, {x, plank + 4}, .7);
  castShadow(cv, 0, 2, 2, .45, [&] { wood(cv, roundRect({r.x, plank, r.w, 4}, 1), {r.x, plank, r.w, 4}, t.timber, Grain::Across, .8); });
  cv.fit({r.x + 4, r.y, r.w - 8, r.h - 4}, 80, 40, [&] {
    castShadow(cv, 1.5, 2, 2.5, .45, [&] {
      for (double x : {30.0, 50.0}) tube(cv, segment(x, 34, x - 2, 40), Color::hex(0x3a3440), 1.2);
      for (double x : {26.0, 54.0}) shade(cv, ellipse(x, 37, 3), Color::hex(0x2a2a30), {.bevel = .5});
      shade(cv, roundRect({10, 22, 62, 5}, 2.5), Color::hex(0xe8dcc0), {.bevel = .8});  // the lower wing
      shade(cv, svgPath("M8 24 C8 16 20 14 40 15 L70 20 L72 27 L40 32 C20 32 8 30 8 24Z"), Color::hex(0xc8342c),
            {.bevel = 1, .gloss = .4});
      shade(cv, svgPath("M62 19 L74 6 L78 8 L72 22Z"), Color::hex(0xc8342c), {.bevel = .8});  // the fin
      for (double x : {22.0, 46.0}) tube(cv, segment(x, 8, x + 2, 22), Color::hex(0x8a5a36), 1);
      shade(cv, roundRect({8, 4, 64, 5}, 2.5), Color::hex(0xf0e4c8), {.bevel = .8});  // the upper wing
      shade(cv, ellipse(6, 23, 2.5, 3), Color::hex(0x8a8a90), {.bevel = .5, .gloss = .6});
      shade(cv, roundRect({3, 12, 3, 22}, 1.5), Color::hex(0xa8703a), {.bevel = .5});  // the propeller
    });
  });
}

}  // namespace art::room09

namespace art::room09 {

using namespace palette;

namespace {

// Cloth and leather bindings: the dull reds, greens and browns of old books, none of the tapes' bright covers.
constexpr Color kBindings[] = {Color::hex(0x7a3030), Color::hex(0x3e5a48), Color::hex(0x6a4a30), Color::hex(0x8a6a3a),
                               Color::hex(0x4a4060), Color::hex(0x9a7a5a), Color::hex(0x5a2a3a)};

// One shelf's load between x1 and x2, standing on y and at most h tall: runs of books of mixed heights, one leant,
// a stack lying flat, now and then an ornament in a gap, never two runs alike.
void shelfLoad(Canvas& cv, double x1, double x2, double y, double h, Rng& rng) {
  double x = x1 + rng.uniform(1, 6);
  while (x < x2 - 6) {
    const double pick = rng.uniform();
    if (pick < .22 && x < x2 - 20) {
      const int n = 2 + rng.below(3);
      const double w = rng.uniform(14, 19);
      for (int k = 0; k < n; ++k) {
        const double dx = rng.uniform(-1.5, 1.5);
        castShadow(cv, 0, 1, 1.2, .35, [&] {
          shade(cv, roundRect({x + dx, y - 3.6 * (k + 1), w, 3.4}, .6), kBindings[rng.below(7)], {.bevel = .5});
        });
      }
      x += w + rng.uniform(3, 6);
    } else if (pick < .32 && x < x2 - 14) {
      // A little stoneware jug in the gap, lit on its left.
      const double jh = h * rng.uniform(.45, .6);
      castShadow(cv, 1, 1, 1.5, .4, [&] {
        char d[200];
        std::snprintf(d, sizeof d, "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f L%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1fZ",
                      x + 2, y, x - 1, y - jh * .6, x + 3, y - jh, x + 5, y - jh, x + 8, y - jh, x + 10, y - jh,
                      x + 14, y - jh * .6, x + 11, y);
        shade(cv, svgPath(d), Color::hex(0xc8b08a), {.bevel = .8, .gloss = .3});
      });
      x += 16;
    } else {
      const int n = 3 + rng.below(5);
      for (int k = 0; k < n && x < x2 - 4; ++k) {
        const double bh = h * rng.uniform(.68, .96), bw = rng.uniform(3, 5.5);
        const Color c = kBindings[rng.below(7)];
        shade(cv, roundRect({x, y - bh, bw, bh}, .6), c, {.bevel = .5});
        if (rng.uniform() < .6) cv.fill(roundRect({x + .6, y - bh * .82, bw - 1.2, 1}), kBrass.alpha(.55));
        x += bw + .25;
      }
      if (rng.uniform() < .4 && x < x2 - 10) {
        const double bh = h * .8;
        cv.at(x + 1, y, 16, 1, [&] { shade(cv, roundRect({0, -bh, 4.5, bh}, .6), kBindings[rng.below(7)], {.bevel = .5}); });
        x += 9;
      }
      x += rng.uniform(2, 7);
    }
  }
}

}  // namespace

void lowBookcase(Canvas& cv, Rect r, uint32_t seed) {
  const DrawnHere drawn(cv, "", r);
  // A deal bookcase stained walnut, open-fronted with three shelves, on a plinth; the back in shadow under each shelf.
  Rng rng(seed);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 4);
  contactShadow(cv, r.centerX() + 4, r.bottom() + 1, r.w * .6, 8);
  castShadow(cv, 3, 2, 5, .45, [&] { wood(cv, roundRect(r, 2), r, darken(t.timber, .08), Grain::Along, 1.2); });
  const Rect in{r.x + 6, r.y + 8, r.w - 12, r.h - 18};
  cv.fill(roundRect(in, 1), darken(t.timber, .55));
  innerShadow(cv, roundRect(in, 1), 2, 4, .55);
  const int rows = 3;
  const double rowH = in.h / rows;
  for (int k = 0; k < rows; ++k) {
    const double floorY = in.y + rowH * (k + 1);
    shelfLoad(cv, in.x + 1, in.right() - 1, floorY - (k < rows - 1 ? 3 : 0), rowH - 6, rng);
    if (k < rows - 1) {
      wood(cv, roundRect({in.x - 1, floorY - 3, in.w + 2, 4}, .8), in, lighten(t.timber, .04), Grain::Across, .8);
      shadeBelow(cv, {in.x, floorY + 1, in.w, 5}, .3);
    }
  }
  // The top's moulded lip and the plinth, both lit on their upper edges.
  wood(cv, polygon({{r.x, r.y - 7}, {r.right(), r.y - 7}, {r.right() + 4, r.y - 1.5}, {r.x - 4, r.y - 1.5}}),
       {r.x, r.y - 7, r.w, 6}, lighten(t.timber, .2), Grain::Across, .4);
  wood(cv, roundRect({r.x - 4, r.y - 2, r.w + 8, 8}, 2), r, lighten(t.timber, .12), Grain::Across, 1.2);
  wood(cv, roundRect({r.x - 2, r.bottom() - 10, r.w + 4, 10}, 1.5), r, darken(t.timber, .2), Grain::Across, 1);
  // The end turned from the lamp across the room in shade.
  cv.fill(roundRect({r.x, r.y + 6, 10, r.h - 16}), Paint::linear({r.x, 0}, {r.x + 10, 0}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
}

void footstool(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A buttoned footstool in plum velvet on four short turned legs, set near the viewer by the lamp.
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 4);
  contactShadow(cv, r.centerX() + 3, r.bottom() + 1, r.w * .64, 7);
  cv.fit(r, 80, 44, [&] {
    castShadow(cv, 3, 3, 4, .45, [&] {
      for (double x : {6.0, 22.0, 54.0, 68.0}) {
        shade(cv, svgPath("M" + std::to_string(x) + " 30 l6 0 l-1 13 l-4 0Z"), darken(t.timber, .3), {.bevel = .8});
      }
      wood(cv, roundRect({2, 24, 76, 8}, 2), {2, 24, 76, 8}, t.timber, Grain::Across, 1);
      fabric(cv, svgPath("M2 26 C0 10 8 4 40 4 C72 4 80 10 78 26Z"), Color::hex(0x6a3450), 2.4);
    });
    for (double bx : {22.0, 40.0, 58.0}) {
      cv.fill(ellipse(bx, 15, 1.6), darken(Color::hex(0x6a3450), .35));
      cv.stroke(svgPath("M" + std::to_string(bx - 8) + " 12 Q" + std::to_string(bx) + " 16 " + std::to_string(bx + 8) + " 12"),
                darken(Color::hex(0x6a3450), .25).alpha(.6), .8);
    }
    cv.stroke(svgPath("M8 10 C20 6 34 6 44 6"), lighten(Color::hex(0x6a3450), .3).alpha(.6), 1.6);
  });
}

void wasteBasket(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A wicker waste-paper basket by the desk, a crumpled sheet or two over its rim.
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3.5);
  cv.fit(r, 50, 50, [&] {
    for (const auto& [x, y, a] : {std::tuple{14.0, 8.0, -10.0}, std::tuple{30.0, 5.0, 14.0}}) {
      cv.at(x, y, a, 1, [&] { paper(cv, svgPath("M-8 0 L-3 -6 L4 -5 L9 1 L5 7 L-5 6Z"), Color::hex(0xeee4d0)); });
    }
    castShadow(cv, 2, 2, 3, .4, [&] {
      fabric(cv, svgPath("M4 10 L46 10 L40 50 L10 50Z"), Color::hex(0xb08a52), 1.6);
    });
    cv.clip(svgPath("M4 10 L46 10 L40 50 L10 50Z"), [&] {
      for (double y = 14; y < 50; y += 4) cv.stroke(segment(0, y, 50, y), darken(Color::hex(0xb08a52), .3).alpha(.5), .8);
      for (double x = -4; x < 54; x += 5) cv.stroke(segment(x, 10, 25 + (x - 25) * .72, 50), darken(Color::hex(0xb08a52), .2).alpha(.4), .7);
    });
    shade(cv, roundRect({2, 8, 46, 5}, 2.5), Color::hex(0xc8a060), {.bevel = .8});
  });
}

void framedWatercolour(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A small watercolour of winter hills in a gilt slip and a dark frame, hung on a cord from the picture rail.
  cv.stroke(svgPath(bezier({r.centerX() - r.w * .3, r.y + 2}, {r.centerX() - 6, r.y - 14}, {r.centerX() + 6, r.y - 14},
                           {r.centerX() + r.w * .3, r.y + 2})),
            Color::hex(0x5a4a40).alpha(.7), .8);
  castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(r, 1), r, Color::hex(0x4a3226), Grain::Across, 1.2); });
  brass(cv, roundRect(r.inset(3), .8), .6);
  const Rect in = r.inset(5);
  cv.clip(roundRect(in), [&] {
    cv.fill(roundRect(in), Paint::vertical(in, {{0, Color::hex(0xc8d4dc)}, {1, Color::hex(0xece4d4)}}));
    cv.fill(svgPath("M" + std::to_string(in.x) + " " + std::to_string(in.y + in.h * .62) + " Q" +
                    std::to_string(in.x + in.w * .35) + " " + std::to_string(in.y + in.h * .36) + " " +
                    std::to_string(in.x + in.w * .62) + " " + std::to_string(in.y + in.h * .56) + " T" +
                    std::to_string(in.right()) + " " + std::to_string(in.y + in.h * .5) + " L" +
                    std::to_string(in.right()) + " " + std::to_string(in.bottom()) + " L" + std::to_string(in.x) + " " +
                    std::to_string(in.bottom()) + "Z"),
            Color::hex(0x8a9aa0));
    cv.fill(roundRect({in.x, in.y + in.h * .74, in.w, in.h * .3}), Color::hex(0xf0ece4));
    softShape(cv, ellipse(in.x + in.w * .72, in.y + in.h * .22, in.w * .12, in.h * .1), Color::hex(0xf4dca0).alpha(.8), 2);
  });
}

void framedMap(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // An old chart of the coast in a narrow oak frame: a sea wash, a ragged shore, a dotted walk along it.
  castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(r, 1), r, lighten(t.timber, .05), Grain::Along, 1); });
  const Rect in = r.inset(4);
  paper(cv, roundRect(in), Color::hex(0xe6d6b0));
  cv.clip(roundRect(in), [&] {
    cv.fill(svgPath("M" + std::to_string(in.x + in.w * .55) + " " + std::to_string(in.y) + " C" +
                    std::to_string(in.x + in.w * .4) + " " + std::to_string(in.y + in.h * .3) + " " +
                    std::to_string(in.x + in.w * .75) + " " + std::to_string(in.y + in.h * .55) + " " +
                    std::to_string(in.x + in.w * .5) + " " + std::to_string(in.bottom()) + " L" +
                    std::to_string(in.right()) + " " + std::to_string(in.bottom()) + " L" + std::to_string(in.right()) +
                    " " + std::to_string(in.y) + "Z"),
            Color::hex(0x9ab4b0));
    cv.stroke(svgPath(bezier({in.x + in.w * .18, in.y + in.h * .15}, {in.x + in.w * .45, in.y + in.h * .35},
                             {in.x + in.w * .2, in.y + in.h * .65}, {in.x + in.w * .4, in.y + in.h * .9})),
              Color::hex(0x8a4a3a).alpha(.7), .8);
    softShape(cv, ellipse(in.x + in.w * .2, in.y + in.h * .5, in.w * .12, in.h * .1), Color::hex(0x8a9a6a).alpha(.6), 2);
  });
  innerShadow(cv, roundRect(in), 1, 2, .35);
}

void zincCan(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A zinc watering can left by the bay for the plant, its long spout towards the window.
  contactShadow(cv, r.centerX() - r.w * .08, r.bottom() - 1, r.w * .42, 3);
  cv.fit(r, 60, 40, [&] {
    castShadow(cv, 2, 2, 3, .4, [&] {
      tube(cv, segment(36, 30, 58, 8), Color::hex(0x5e6a6c), 2.6);
      shade(cv, ellipse(58, 7, 3.4, 2), Color::hex(0x6e7c7e), {.bevel = .6});
      metal(cv, roundRect({8, 14, 30, 26}, 3), Color::hex(0x6e7c7e), 1.2);
      cv.stroke(svgPath("M12 14 C12 0 34 0 34 14"), Color::hex(0x4e585a), 2.4);
    });
    for (double y : {22.0, 32.0}) cv.stroke(segment(9, y, 37, y), darken(Color::hex(0x6e7c7e), .25).alpha(.6), .8);
  });
}

void floorCushion(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  // A big rust-red floor cushion thrown down to sit on by the television, its corners tasselled, slumped in the middle.
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .56, 4);
  cv.fit(r, 80, 40, [&] {
    const Color c = Color::hex(0x9a5a3a);
    castShadow(cv, 3, 3, 4, .45, [&] {
      fabric(cv, svgPath("M4 18 C2 8 10 4 40 6 C70 4 78 8 76 18 C80 30 72 38 40 36 C8 38 0 30 4 18Z"), c, 2.6);
    });
    cv.stroke(svgPath("M10 20 C24 16 56 16 70 20"), darken(c, .3).alpha(.5), 1.2);
    cv.fill(ellipse(40, 21, 2), darken(c, .4));
    for (const auto& [x, y] : {std::pair{4.0, 17.0}, std::pair{76.0, 17.0}}) {
      shade(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " l-3 8 l6 0Z"), darken(c, .2), {.bevel = .5});
    }
    cv.stroke(svgPath("M12 10 C24 7 34 7 44 8"), lighten(c, .3).alpha(.7), 1.6);
  });
}

}  // namespace art::room09
