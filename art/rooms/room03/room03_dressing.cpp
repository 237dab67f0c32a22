// Room 3's dressing and lamps: the dealer's own things, quiet beside the clues, each drawn here so that no other
// room's prop stands in his lodging.
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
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
    shade(cv, ellipse(r.right() - 13, top - 9, 8, 9), Color::hex(0x6a8a8a), {.bevel = 1.2, .gloss = .6});
    shade(cv, roundRect({r.right() - 17, top - 22, 8, 6}, 2), Color::hex(0x8a5a36), {.bevel = .8});
    wood(cv, roundRect({r.x - 4, top, r.w + 8, 6}, 1), {r.x - 4, top, r.w + 8, 6}, kWalnut, Grain::Across, 1.5);
  });
  for (double x : {r.x + 8, r.right() - 8}) bracket(cv, x, top + 6, 10);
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

}  // namespace art::room03
