// Room 3's dressing and lamps: the dealer's own things, quiet beside the clues, each drawn here so that no other
// room's prop stands in his lodging.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"
#include "rooms/room03/room03.h"

namespace art::room03 {

namespace {

std::string num(double v) {
  return std::to_string(v);
}

}  // namespace

void lampGlow(Canvas& cv, Point m, double r, double reach) {
  // A soft cone of light below the mouth, a bright core and the halo that blooms round it.
  const Rect cone{m.x - r * 4, m.y, r * 8, reach};
  if (reach > 0)
    haze(cv,
         polygon({{m.x - r * .9, m.y}, {m.x + r * .9, m.y}, {m.x + r * 3, m.y + reach}, {m.x - r * 3, m.y + reach}}),
         Paint::vertical(
             cone, {{0, Color::hex(0xffe2a8, .26)}, {.6, Color::hex(0xffe2a8, .08)}, {1, Color::hex(0xffe2a8, 0)}}),
         6);
  haze(cv, ellipse(m.x, m.y, r * 3, r * 2.6), Paint(Color::hex(0xffd890, .3)), r * 1.6);
  haze(cv, ellipse(m.x, m.y, r * 1.5, r * 1.2), Paint(Color::hex(0xffe8b8, .45)), r * .6);
  cv.fill(ellipse(m.x, m.y, r, r * .5), Color::hex(0xffeec4));
  glow(cv, ellipse(m.x, m.y, r * 1.2, r * .65));
}

void sconce(Canvas& cv, Point at) {
  // A brass gas bracket: its rose on the paper, a curled arm, a frosted tulip opening upwards round the flame.
  castShadow(cv, 2, 3, 3, .35, [&] {
    brass(cv, ellipse(at.x, at.y + 22, 5, 7), 1.2);
    tube(cv,
         svgPath("M" + num(at.x) + " " + num(at.y + 22) + " C" + num(at.x + 9) + " " + num(at.y + 20) + " " +
                 num(at.x + 8) + " " + num(at.y + 8) + " " + num(at.x) + " " + num(at.y + 6)),
         palette::kBrass, 2.4);
    brass(cv, roundRect({at.x - 4, at.y + 2, 8, 5}, 2), 1);
  });
  glass(cv,
        svgPath("M" + num(at.x - 10) + " " + num(at.y - 12) + " Q" + num(at.x - 8) + " " + num(at.y + 2) + " " +
                num(at.x) + " " + num(at.y + 3) + " Q" + num(at.x + 8) + " " + num(at.y + 2) + " " + num(at.x + 10) +
                " " + num(at.y - 12) + " Z"),
        Color::hex(0xffd88a));
  cv.stroke(svgPath("M" + num(at.x - 10) + " " + num(at.y - 12) + " Q" + num(at.x) + " " + num(at.y - 9) + " " +
                    num(at.x + 10) + " " + num(at.y - 12)),
            darken(palette::kBrass, .2), 1);
  cv.fill(ellipse(at.x, at.y - 5, 3, 5), Color::hex(0xfff4d0));  // the flame
  glow(cv, ellipse(at.x, at.y - 4, 9, 8));
  lampGlow(cv, {at.x, at.y - 6}, 7, 0);
}

void bracket(Canvas& cv, double x, double y, double size) {
  // A cast iron shelf bracket: an upright on the wall, the arm under the shelf and a curled brace between.
  const Color iron = Color::hex(0x4a3a34);
  cv.fill(roundRect({x - 1.2, y, 2.4, size}, 1), iron);
  cv.fill(roundRect({x - size * .55, y, size * .55, 2}, 1), iron);
  cv.stroke(svgPath("M" + num(x) + " " + num(y + size * .9) + " Q" + num(x - size * .1) + " " + num(y + size * .1) +
                    " " + num(x - size * .5) + " " + num(y + 1)),
            iron, 1.2);
}

void hungPicture(Canvas& cv, Rect r, Color frame, const Fn& inside, bool oval) {
  // On a cord from a hook on the picture rail, its shadow on the paper.
  const double hookX = r.centerX();
  cv.stroke(polygon({{r.x + r.w * .2, r.y + 2}, {hookX, 71}, {r.right() - r.w * .2, r.y + 2}}),
            darken(frame, .5).alpha(.8), .8);
  brass(cv, ellipse(hookX, 71.5, 2, 1.6), .6);
  const Shape outer = oval ? ellipseIn(r) : roundRect(r, 2);
  const Shape inner = oval ? ellipseIn(r.inset(4)) : roundRect(r.inset(4), 1);
  castShadow(cv, 3, 4, 4, .4, [&] { shade(cv, outer, frame, {.bevel = 2, .gloss = .5}); });
  cv.clip(inner, inside);
  innerShadow(cv, inner, 1.5, 2, .35);
}

void cameo(Canvas& cv, Rect r) {
  // A lady's profile cut in black paper on cream.
  cv.fill(roundRect(r), Color::hex(0xe8dcc0));
  const double cx = r.centerX(), cy = r.centerY(), s = r.h / 40;
  cv.at(cx, cy, 0, s, [&] {
    cv.fill(svgPath("M-4 -14 C4 -16 8 -10 7 -5 L9 -1 L7 0 L8 3 C6 6 4 6 3 8 L4 12 L10 20 L-12 20 L-8 10 C-12 4 -13 "
                    "-4 -11 -9 C-9 -13 -7 -14 -4 -14 Z"),
            Color::hex(0x2e2230));
    cv.fill(ellipse(-9, -12, 5, 4), Color::hex(0x2e2230));
  });
}

void botanical(Canvas& cv, Rect r) {
  // A fern frond pressed on foxed paper.
  cv.fill(roundRect(r), Color::hex(0xe4d8b8));
  softShape(cv, ellipse(r.x + r.w * .8, r.y + r.h * .2, r.w * .25), Color::hex(0xc8a878, .3), 6);
  const double x0 = r.centerX(), y0 = r.bottom() - 4, len = r.h - 10;
  cv.stroke(svgPath("M" + num(x0) + " " + num(y0) + " Q" + num(x0 + 4) + " " + num(y0 - len * .5) + " " + num(x0 - 2) +
                    " " + num(y0 - len)),
            Color::hex(0x5a6a3a), 1.2);
  for (int k = 1; k < 7; ++k) {
    const double t = k / 7.0, y = y0 - len * t, w = r.w * .32 * (1 - t * .7);
    for (int side : {-1, 1})
      cv.at(x0 + 2 * (1 - t), y, side > 0 ? -35 - t * 10 : -145 + t * 10, 1,
            [&] { cv.fill(leaf(w, w * .3), Color::hex(0x6a8a4a)); });
  }
}

void townView(Canvas& cv, Rect r) {
  // A river and roofs under an evening sky, in brown ink and wash.
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0xd8c8a8)}, {1, Color::hex(0xc0a880)}}));
  Rng& rng = cv.rng();
  for (double x = r.x; x < r.right();) {
    const double w = rng.uniform(6, 12), h = rng.uniform(r.h * .2, r.h * .45);
    cv.fill(polygon({{x, r.bottom() - r.h * .25},
                     {x, r.bottom() - r.h * .25 - h},
                     {x + w / 2, r.bottom() - r.h * .3 - h - 4},
                     {x + w, r.bottom() - r.h * .25 - h},
                     {x + w, r.bottom() - r.h * .25}}),
            Color::hex(0x8a6a4a));
    x += w;
  }
  cv.fill(roundRect({r.x, r.bottom() - r.h * .25, r.w, r.h * .25}), Color::hex(0x9aa0a0));
}

void bookShelf(Canvas& cv, Rect r, int seed) {
  // A walnut shelf on two brass brackets, a row of old ledgers and a jar leaning at its end.
  Rng rng(seed);
  const double top = r.bottom() - 6;
  castShadow(cv, 2, 4, 4, .4, [&] {
    for (double x = r.x + 2; x < r.right() - 26;) {
      const double w = rng.uniform(5, 9), h = rng.uniform(r.h * .55, r.h * .9);
      const Color c =
          mix(mix(Color::hex(0x7a2a24), Color::hex(0x2a4a3a), rng.uniform()), Color::hex(0x5a3a22), rng.uniform(0, .6));
      shade(cv, roundRect({x, top - h, w, h}, 1), c, {.bevel = .6});
      cv.fill(roundRect({x + 1, top - h * .8, w - 2, 1.4}), palette::kBrass.alpha(.6));
      x += w + rng.uniform(0, 1.2);
    }
    // What stands at the row's end, one thing a shelf, chosen by its seed.
    const double ex = r.right() - 13;
    switch (seed % 4) {
      case 0:  // a stoppered tobacco jar
        shade(cv, ellipse(ex, top - 9, 8, 9), Color::hex(0x6a8a8a), {.bevel = 1.2, .gloss = .6});
        shade(cv, roundRect({ex - 4, top - 22, 8, 6}, 2), Color::hex(0x8a5a36), {.bevel = .8});
        break;
      case 1:  // a small fern in a clay pot
        for (int k = 0; k < 5; ++k)
          cv.at(ex, top - 10, -70 + k * 35, 1, [&] { shade(cv, leaf(13, 4), palette::kLeaf, {.bevel = .6}); });
        shade(cv, polygon({{ex - 7, top - 11}, {ex + 7, top - 11}, {ex + 5, top}, {ex - 5, top}}),
              Color::hex(0xb8643c), {.bevel = .8});
        break;
      case 2:  // a brass chamber stick and its candle
        brass(cv, ellipse(ex, top - 1.5, 8, 2.2), .8);
        brass(cv, roundRect({ex - 2, top - 9, 4, 8}, 1), .6);
        shade(cv, roundRect({ex - 1.6, top - 20, 3.2, 11}, 1), Color::hex(0xf0e4c8), {.bevel = .5});
        break;
      default:  // two volumes lying flat
        shade(cv, roundRect({ex - 9, top - 5, 19, 5}, 1), Color::hex(0x5a3a4a), {.bevel = .6});
        shade(cv, roundRect({ex - 7, top - 10, 16, 5}, 1), Color::hex(0x3a4a3a), {.bevel = .6});
        break;
    }
    wood(cv, roundRect({r.x - 4, top, r.w + 8, 6}, 1), {r.x - 4, top, r.w + 8, 6}, kWalnut, Grain::Across, 1.5);
  });
  for (double x : {r.x + 8, r.right() - 8}) bracket(cv, x, top + 6, 10);
}

void braidedRug(Canvas& cv, double x1, double x2, double d1, double d2, int seed) {
  // Rings of plaited rag, each a colour drawn from the dealer's cast-offs, laid on the boards in perspective.
  castShadow(cv, 0, 1.6, 1, .5, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      Rng rng(seed);
      const Rect r{0, 0, x2 - x1, (d2 - d1) * 190};
      const Color rags[] = {Color::hex(0x8a3a30), Color::hex(0xc89a5a), Color::hex(0x4a5a6a), Color::hex(0x7a5a3a),
                            Color::hex(0xb86a4a), Color::hex(0x5a6a4a)};
      for (double d = 0; d < std::min(r.w, r.h) / 2 - 4; d += 7) {
        const Color c = rags[rng.below(6)];
        cv.fill(ellipseIn(r.inset(d)), c);
        cv.stroke(ellipseIn(r.inset(d + 3.5)), lighten(c, .25), 2.2, 2.5);
      }
    });
  });
}

void kilimRunner(Canvas& cv, double x1, double x2, double d1, double d2, int seed) {
  // A flat-woven runner: bands across it in madder, ochre and indigo, the order its seed's, fringes at both ends.
  castShadow(cv, 0, 1.6, 1, .5, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      Rng rng(seed);
      const Rect r{0, 0, x2 - x1, (d2 - d1) * 190};
      cv.fill(roundRect(r.inset(4), 1), Color::hex(0x9a3a2e));
      const Color bands[] = {Color::hex(0xd0a050), Color::hex(0x2a3a5a), Color::hex(0xe8d8b8), Color::hex(0x5a2a2a)};
      for (double x = 10; x < r.w - 14;) {
        const double w = rng.uniform(6, 16);
        const Color c = bands[rng.below(4)];
        cv.fill(roundRect({x, 6, w, r.h - 12}), c);
        if (w > 10)
          for (double y = 8; y < r.h - 10; y += 8)
            cv.fill(polygon({{x + 2, y + 4}, {x + w / 2, y}, {x + w - 2, y + 4}, {x + w / 2, y + 8}}),
                    mix(c, Color::hex(0x9a3a2e), .6));
        x += w + rng.uniform(4, 12);
      }
      for (double y = 6; y < r.h - 5; y += 3)
        for (double x : {0.0, r.w - 5}) cv.stroke(segment(x, y, x + 5, y), palette::kCream, 1.2);
    });
  });
}

void hangingIvy(Canvas& cv, Point hook) {
  // A wire basket of ivy on three chains from a hook on the rail, its trails falling unevenly down the paper.
  const double by = hook.y + 36;
  for (double dx : {-14.0, 0.0, 14.0}) cv.stroke(segment(hook.x, hook.y, hook.x + dx, by), darken(palette::kBrass, .3), .8);
  brass(cv, ellipse(hook.x, hook.y, 2, 1.6), .6);
  Rng rng(hashName("room03 ivy"));
  castShadow(cv, 3, 4, 4, .4, [&] {
    for (int t = 0; t < 5; ++t) {
      const double x0 = hook.x - 14 + t * 7, len = rng.uniform(20, 56);
      cv.stroke(svgPath("M" + num(x0) + " " + num(by + 4) + " Q" + num(x0 + rng.uniform(-10, 10)) + " " +
                        num(by + len / 2) + " " + num(x0 + rng.uniform(-8, 8)) + " " + num(by + len)),
                Color::hex(0x4a5a2a), 1);
      for (double d = 8; d < len; d += 7)
        cv.at(x0 + rng.uniform(-5, 5), by + d, rng.uniform(-60, 60), 1,
              [&] { shade(cv, leaf(7, 4), mix(palette::kLeaf, Color::hex(0x3a5a2a), rng.uniform()), {.bevel = .5}); });
    }
    shade(cv, svgPath("M" + num(hook.x - 16) + " " + num(by) + " L" + num(hook.x + 16) + " " + num(by) + " Q" +
                      num(hook.x + 14) + " " + num(by + 12) + " " + num(hook.x) + " " + num(by + 12) + " Q" +
                      num(hook.x - 14) + " " + num(by + 12) + " " + num(hook.x - 16) + " " + num(by) + " Z"),
          Color::hex(0x8a6a48), {.bevel = 1});
    for (int k = 0; k < 7; ++k)
      cv.at(hook.x - 14 + k * 4.6, by - 1, rng.uniform(-40, 40) - 90, 1,
            [&] { shade(cv, leaf(9, 5), palette::kLeaf, {.bevel = .6}); });
  });
}

void slippers(Canvas& cv, Point at) {
  // A pair of carpet slippers kicked off on the boards, toes apart.
  for (int k = 0; k < 2; ++k) {
    const double x = at.x + k * 17, a = k ? 14 : -8;
    contactShadow(cv, x + 6, at.y + 7, 10, 2.5);
    cv.at(x, at.y, a, 1, [&] {
      fabric(cv, ellipseIn({-2, -5, 18, 11}), Color::hex(0x6a2a3a), 1.5);
      fabric(cv, svgPath("M6 -5 Q16 -5 16 1 Q16 6 6 6 Z"), Color::hex(0x8a3a4a), 1.5);
      cv.stroke(svgPath("M7 -4 Q10 1 7 5"), Color::hex(0xd8b070, .7), .8);
    });
  }
}

void scuttle(Canvas& cv, Point at) {
  // A brass coal scuttle, its scoop lip up and a handle over the top, a few coals showing.
  contactShadow(cv, at.x + 16, at.y + 28, 20, 3.5);
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, svgPath("M" + num(at.x) + " " + num(at.y + 6) + " L" + num(at.x + 30) + " " + num(at.y) + " L" +
                      num(at.x + 28) + " " + num(at.y + 26) + " L" + num(at.x + 4) + " " + num(at.y + 26) + " Z"),
          Color::hex(0x2e2a2e), {.bevel = 1.2, .gloss = .7});
    brass(cv, roundRect({at.x + 3, at.y + 23, 26, 4}, 1), .8);
    tube(cv, segment(at.x, at.y + 6, at.x + 30, at.y), palette::kBrass, 2);
    tube(cv, svgPath("M" + num(at.x + 4) + " " + num(at.y + 4) + " Q" + num(at.x + 16) + " " + num(at.y - 14) + " " +
                     num(at.x + 28) + " " + num(at.y + 1)),
         darken(palette::kBrass, .2), 1.6);
  });
  for (double dx : {8.0, 14.0, 20.0}) cv.fill(ellipse(at.x + dx, at.y + 4 - dx * .1, 3, 2), Color::hex(0x2a2428));
}

void boots(Canvas& cv, Point at) {
  // A pair of buttoned boots standing by the door.
  for (int k = 0; k < 2; ++k) {
    const double x = at.x + k * 13;
    contactShadow(cv, x + 7, at.y + 22, 9, 2);
    shade(cv, svgPath("M" + num(x) + " " + num(at.y) + " L" + num(x + 7) + " " + num(at.y) + " L" + num(x + 8) + " " +
                      num(at.y + 16) + " Q" + num(x + 15) + " " + num(at.y + 17) + " " + num(x + 14) + " " +
                      num(at.y + 22) + " L" + num(x - 1) + " " + num(at.y + 22) + " Z"),
          Color::hex(0x3a2a24), {.bevel = 1, .gloss = .5});
  }
}

void pouffe(Canvas& cv, Point at) {
  // A round buttoned footstool on turned feet, close to the eye.
  contactShadow(cv, at.x, at.y + 22, 30, 4);
  castShadow(cv, 3, 4, 4, .4, [&] {
    for (double dx : {-20.0, 18.0})
      wood(cv, roundRect({at.x + dx - 2, at.y + 12, 5, 10}, 1.5), {at.x + dx - 2, at.y + 12, 5, 10}, kWalnut,
           Grain::Along, .8);
    fabric(cv, roundRect({at.x - 28, at.y - 6, 56, 20}, 8), Color::hex(0x7a3a3a), 2);
    fabric(cv, ellipse(at.x, at.y - 6, 28, 7), Color::hex(0x8a4a44), 2);
  });
  stud(cv, at.x, at.y - 6, 1.6, darken(Color::hex(0x7a3a3a), .35));
}

void wasteBasket(Canvas& cv, Point at) {
  // A wicker waste-paper basket with a crumpled sheet on top.
  contactShadow(cv, at.x, at.y + 30, 18, 3);
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, polygon({{at.x - 16, at.y}, {at.x + 16, at.y}, {at.x + 12, at.y + 30}, {at.x - 12, at.y + 30}}),
          Color::hex(0xb8905a), {.bevel = 1.2});
  });
  for (double y = at.y + 4; y < at.y + 29; y += 4)
    cv.stroke(segment(at.x - 15 + (y - at.y) * .13, y, at.x + 15 - (y - at.y) * .13, y), Color::hex(0x8a6a3a), .8);
  shade(cv, svgPath("M" + num(at.x - 6) + " " + num(at.y + 1) + " Q" + num(at.x - 8) + " " + num(at.y - 8) + " " +
                    num(at.x) + " " + num(at.y - 7) + " Q" + num(at.x + 8) + " " + num(at.y - 6) + " " +
                    num(at.x + 6) + " " + num(at.y + 1) + " Z"),
        Color::hex(0xece4d0), {.bevel = .8});
  shade(cv, ellipse(at.x, at.y, 16, 3), Color::hex(0xa88050), {.bevel = .8});
}

void frieze(Canvas& cv, Rect area) {
  // The deep cornice under the ceiling and a frieze of darker paper down to the picture rail.
  const double top = area.y;
  cv.fill(roundRect({area.x, top + 10, area.w, 70 - top - 10}), darken(kClaret, .12));
  for (double x = area.x + 6; x < area.right(); x += 16)
    cv.fill(svgPath("M" + num(x) + " 66 Q" + num(x + 4) + " 58 " + num(x + 8) + " 66 Q" + num(x + 4) + " 62 " + num(x) +
                    " 66 Z"),
            kFlock.alpha(.22));
  shade(cv, roundRect({area.x, top + 8, area.w, 5}), Color::hex(0xd8c4a4), {.bevel = 1});
  for (double x = area.x + 3; x < area.right(); x += 7) cv.fill(roundRect({x, top + 13, 4, 3}), Color::hex(0xb8a080));
}

void linenBasket(Canvas& cv, Point at) {
  // A round wicker linen basket set down near the eye, a folded sheet over its rim, its two handles.
  const double x = at.x, y = at.y, w = 24, h = 22;
  floorShadow(cv, x, y, w * 2, 8, 398);
  contactShadow(cv, x, y, w + 2, 4);
  const Color cane = Color::hex(0xc09a62);
  castShadow(cv, 2, 3, 3, .4, [&] {
    shade(cv, svgPath("M" + num(x - w) + " " + num(y - h) + " Q" + num(x - w + 1) + " " + num(y - 2) + " " +
                      num(x - w + 5) + " " + num(y) + " L" + num(x + w - 5) + " " + num(y) + " Q" + num(x + w - 1) +
                      " " + num(y - 2) + " " + num(x + w) + " " + num(y - h) + " Z"),
          cane, {.bevel = 1.4});
  });
  // The weave: stakes up the side, rows of cane across, darker towards the shaded right.
  cv.clip(svgPath("M" + num(x - w) + " " + num(y - h) + " L" + num(x + w) + " " + num(y - h) + " L" + num(x + w - 4) +
                  " " + num(y) + " L" + num(x - w + 4) + " " + num(y) + " Z"),
          [&] {
            for (double sx = x - w + 3; sx < x + w; sx += 5) cv.stroke(segment(sx, y - h, sx, y), darken(cane, .3), .6);
            for (double ry = y - h + 3; ry < y; ry += 3.2)
              cv.stroke(svgPath("M" + num(x - w) + " " + num(ry) + " Q" + num(x) + " " + num(ry + 2.2) + " " +
                                num(x + w) + " " + num(ry)),
                        lighten(cane, .18).alpha(.6), .9);
            cv.fill(roundRect({x, y - h, w, h}), Paint::linear({x, 0}, {x + w, 0}, {{0, palette::kPlum.alpha(0)},
                                                                                      {1, palette::kPlum.alpha(.28)}}));
          });
  shade(cv, ellipse(x, y - h, w, 4), darken(cane, .08), {.bevel = 1});
  // The sheet folded over the rim, lit on its top, hanging a little down the near side.
  fabric(cv, svgPath("M" + num(x - w + 2) + " " + num(y - h - 1) + " Q" + num(x - 8) + " " + num(y - h - 9) + " " +
                     num(x + 4) + " " + num(y - h - 6) + " Q" + num(x + 16) + " " + num(y - h - 4) + " " +
                     num(x + w - 3) + " " + num(y - h) + " Q" + num(x + 6) + " " + num(y - h + 9) + " " + num(x - 10) +
                     " " + num(y - h + 6) + " Z"),
         Color::hex(0xeee4d0), 1.5);
  for (double s : {-1.0, 1.0})
    tube(cv, svgPath("M" + num(x + s * (w - 1)) + " " + num(y - h + 3) + " Q" + num(x + s * (w + 5)) + " " +
                     num(y - h + 6) + " " + num(x + s * (w - 1)) + " " + num(y - h + 10)),
         darken(cane, .15), 1.8);
}

void sampler(Canvas& cv, Rect r) {
  // Linen with a cross-stitched vine for a border, a cottage in madder with a green door, two round trees and a
  // path; the ground foxed at one corner.
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0xeee2c6)}, {1, Color::hex(0xe2d2b0)}}));
  softShape(cv, ellipse(r.right() - r.w * .12, r.bottom() - r.h * .2, r.w * .14, r.h * .25), Color::hex(0xc8a878, .3),
            4);
  const Color vine = Color::hex(0x5a7a44), madder = Color::hex(0xa0443a);
  cv.stroke(roundRect(r.inset(2.5), 1), vine.alpha(.8), .7);
  for (double x = r.x + 5; x < r.right() - 4; x += 5.5)
    for (double y : {r.y + 2.5, r.bottom() - 2.5}) cv.fill(ellipse(x, y + (static_cast<int>(x) % 2 ? .6 : -.6), 1.1, .8), vine);
  const double gx = r.x + r.w * .5, gy = r.bottom() - 6;
  // The cottage, its roof and chimney; the door and two windows.
  cv.fill(roundRect({gx - 8, gy - 10, 16, 10}), madder);
  cv.fill(polygon({{gx - 10, gy - 10}, {gx, gy - 17}, {gx + 10, gy - 10}}), darken(madder, .25));
  cv.fill(roundRect({gx + 4, gy - 17, 2.5, 4}), darken(madder, .25));
  cv.fill(roundRect({gx - 1.5, gy - 6, 3, 6}), vine);
  for (double dx : {-5.5, 3.5}) cv.fill(roundRect({gx + dx, gy - 8, 2.2, 2.2}), Color::hex(0xe8c86a));
  // Two trees of different sizes and a path of stitches to the door.
  for (auto [dx, rr] : {std::pair{-17.0, 5.0}, {16.0, 4.0}}) {
    cv.fill(roundRect({gx + dx - .7, gy - rr - 1, 1.4, rr + 1}), Color::hex(0x6a4a30));
    cv.fill(ellipse(gx + dx, gy - rr - 3, rr, rr * .9), vine);
    cv.fill(ellipse(gx + dx - rr * .3, gy - rr - 4, rr * .45, rr * .4), lighten(vine, .2));
  }
  cv.stroke(svgPath("M" + num(gx) + " " + num(gy) + " Q" + num(gx - 3) + " " + num(gy + 2) + " " + num(gx - 6) + " " +
                    num(gy + 3.5)),
            Color::hex(0xb08a5a), .9);
  cv.stroke(segment(r.x + 4, gy, r.right() - 4, gy), vine.alpha(.7), .8);
}

void agave(Canvas& cv, Point foot) {
  // Stiff blue-green blades rising from a rosette, each curving out and down towards its tip: the far ones first and
  // darker, each lit along its upper-left edge with a pale midrib; a glazed terracotta pot with a rolled rim.
  const double x = foot.x, y = foot.y, potTop = y - 36;
  floorShadow(cv, x, y, 52, 12, 396);
  contactShadow(cv, x, y + 1, 26, 4);
  const Color leafDark = Color::hex(0x4a7a62), leafLit = Color::hex(0x8ab08a);
  // Each blade: angle from upright, length and how much it bends, far ones in the order drawn.
  struct Blade {
    double angle, length, bend;
  };
  constexpr Blade kBlades[] = {{-62, 48, 14}, {58, 50, 12}, {-30, 58, 8},  {34, 56, 10}, {-8, 62, 5},
                               {14, 60, 6},   {-76, 40, 12}, {74, 42, 14}, {-44, 50, 10}, {46, 48, 9},
                               {-18, 46, 6},  {4, 44, 4},    {26, 40, 8}};
  castShadow(cv, 3, 4, 4, .35, [&] {
    int k = 0;
    for (const Blade& b : kBlades) {
      const double t = k++ / 12.0;  // 0 far, 1 near
      const Color c = mix(leafDark, leafLit, .25 + .5 * t);
      const double side = b.angle < 0 ? -1 : 1, L = b.length, w = 8.5 - t * 2;
      cv.at(x, potTop + 4, b.angle, 1, [&] {
        // Drawn upright from the origin, the tip falling to the outer side.
        const Shape blade = svgPath("M" + num(-w) + " 0 Q" + num(-w * .8) + " " + num(-L * .55) + " " + num(side * b.bend) +
                                    " " + num(-L) + " Q" + num(w * .8) + " " + num(-L * .55) + " " + num(w) + " 0 Z");
        shade(cv, blade, c, {.bevel = 1.2, .gloss = .3});
        cv.stroke(svgPath("M0 -2 Q" + num(side * b.bend * .2) + " " + num(-L * .55) + " " + num(side * b.bend) + " " +
                          num(-L + 2)),
                  lighten(c, .35).alpha(.55), .8);
        // The blade's shaded half, away from the lamp on the right.
        cv.clip(blade, [&] {
          cv.fill(roundRect({0, -L, w + 2, L}), darken(c, .22).alpha(.45));
        });
        // A dark spine at the tip.
        cv.stroke(svgPath("M" + num(side * b.bend * .85) + " " + num(-L + 4) + " L" + num(side * b.bend) + " " +
                          num(-L - 1.5)),
                  Color::hex(0x3a2a22), 1);
      });
    }
  });
  // The rosette's heart, where the blades meet, in shadow.
  softShape(cv, ellipse(x, potTop + 2, 16, 5), Color::hex(0x203a2a, .55), 3);
  // The pot: tapering to its foot, a rolled rim, a band of slip; lit from the left, shaded round to the right.
  castShadow(cv, 3, 4, 4, .4, [&] {
    shade(cv, polygon({{x - 22, potTop + 6}, {x + 22, potTop + 6}, {x + 16, y}, {x - 16, y}}),
          Color::hex(0xb8643c), {.bevel = 1.5});
    shade(cv, roundRect({x - 25, potTop, 50, 8}, 3), Color::hex(0xc8744a), {.bevel = 1.2, .gloss = .3});
  });
  cv.fill(polygon({{x - 21, potTop + 14}, {x + 21, potTop + 14}, {x + 20.3, potTop + 18}, {x - 20.3, potTop + 18}}),
          Color::hex(0xe8d0a8, .55));
  cv.fill(polygon({{x + 4, potTop + 6}, {x + 22, potTop + 6}, {x + 16, y}, {x + 2, y}}), palette::kPlum.alpha(.22));
  cv.fill(roundRect({x - 16, y - 3, 32, 3}), palette::kPlum.alpha(.2));
  innerShadow(cv, roundRect({x - 25, potTop, 50, 8}, 3), 1, 1.5, .3);
}

void footStool(Canvas& cv, Point at) {
  // A three-legged elm stool by the washstand, stood on to reach the glass: a round seat seen from above the eye,
  // its legs splayed, the lamp's side of each lit.
  const double x = at.x, y = at.y;
  floorShadow(cv, x, y, 40, 10, 150);
  contactShadow(cv, x, y, 22, 3.5);
  const Color elm = Color::hex(0xa87648);
  castShadow(cv, 2, 3, 3, .4, [&] {
    for (auto [top, foot] : {std::pair{-7.0, -17.0}, {8.0, 18.0}, {1.0, 2.0}}) {
      const double fy = foot == 2.0 ? y + 4 : y;
      wood(cv, polygon({{x + top - 2, y - 22}, {x + top + 2, y - 22}, {x + foot + 2, fy}, {x + foot - 1.5, fy}}),
           {x - 20, y - 22, 40, 26}, foot == 2.0 ? lighten(elm, .06) : darken(elm, .12), Grain::Along, .6);
    }
    wood(cv, ellipse(x, y - 21, 21, 4.5), {x - 21, y - 26, 42, 9}, darken(elm, .14), Grain::Across, .6);
    wood(cv, ellipse(x, y - 23.5, 21, 6), {x - 21, y - 30, 42, 12}, elm, Grain::Across, 1.2);
  });
  cv.stroke(svgPath("M" + num(x - 16) + " " + num(y - 26) + " Q" + num(x - 4) + " " + num(y - 30) + " " + num(x + 8) +
                    " " + num(y - 28.5)),
            lighten(elm, .4).alpha(.6), .9);
}

}  // namespace art::room03
