// Room 24's dressing that stands out in the room, nearer than the walls: the binder's reading chair, a hide rolled on
// the boards, the stool at the sewing frame and a bundle of millboards, each on the floor with its contact shadow.
#include <string>

#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "rooms/room24/room24.h"

namespace art::room24 {

using namespace palette;

namespace {

const Theme& t = kBinderyTheme;

std::string p(double x, double y) {
  return std::to_string(x) + " " + std::to_string(y);
}

}  // namespace

// A wing chair in bottle-green leather, turned a little towards the door: its wings, a rolled arm, a deep seat
// cushion, short turned legs; a reading blanket thrown over its arm.
void wingChair(Canvas& cv, Rect r) {
  const Color hide = darken(t.accent, .05);
  const double seat = r.y + r.h * .56, foot = r.bottom();
  contactShadow(cv, r.centerX(), foot, r.w * .62, 6);
  for (double x : {r.x + 8, r.right() - 14, r.x + r.w * .42})
    wood(cv, roundRect({x, foot - 12, 6, 12}, 2), {x, foot - 12, 6, 12}, darken(t.timber, .2), Grain::Along, .8);
  castShadow(cv, 3, 4, 6, .5, [&] {
    // The back and its two wings, seen a little from the side: the far wing narrower.
    velvet(cv, svgPath("M" + p(r.x + 10, seat) + " L" + p(r.x + 8, r.y + 14) + " Q" + p(r.x + 10, r.y) + " " +
                       p(r.x + 26, r.y) + " L" + p(r.right() - 20, r.y + 2) + " Q" + p(r.right() - 8, r.y + 4) + " " +
                       p(r.right() - 8, r.y + 18) + " L" + p(r.right() - 8, seat) + " Z"),
           hide, 2.4);
    velvet(cv, svgPath("M" + p(r.x + 2, seat + 6) + " L" + p(r.x, r.y + 22) + " Q" + p(r.x + 2, r.y + 10) + " " +
                       p(r.x + 14, r.y + 12) + " L" + p(r.x + 18, seat) + " Z"),
           lighten(hide, .06), 2);
    velvet(cv, svgPath("M" + p(r.right() - 14, seat) + " L" + p(r.right() - 12, r.y + 16) + " Q" +
                       p(r.right() - 2, r.y + 12) + " " + p(r.right(), r.y + 24) + " L" + p(r.right() - 2, seat + 6) +
                       " Z"),
           darken(hide, .1), 2);
    // The seat's cushion, its front, and the near arm rolled over.
    velvet(cv, roundRect({r.x + 8, seat - 6, r.w - 16, 16}, 6), lighten(hide, .04), 2.2);
    velvet(cv, roundRect({r.x + 6, seat + 8, r.w - 12, foot - seat - 20}, 4), darken(hide, .14), 2.2);
    velvet(cv, roundRect({r.x - 2, seat - 16, 20, foot - seat + 4}, 6), hide, 2.4);
    velvet(cv, ellipse(r.x + 8, seat - 14, 11, 6), lighten(hide, .08), 1.6);
  });
  // Close-set brass nails along the front and the arm's face: a line of light, too fine to count.
  for (double x = r.x + 20; x < r.right() - 8; x += 3.4) cv.fill(ellipse(x, seat + 10, .8), kBrass.alpha(.7));
  for (double y = seat - 8; y < foot - 14; y += 3.4) cv.fill(ellipse(r.x + 16, y, .8), kBrass.alpha(.7));
  // The back's leather creased where a reader leans, a soft fold and no buttons to count.
  cv.stroke(svgPath("M" + p(r.x + 24, r.y + 30) + " Q" + p(r.centerX(), r.y + 38) + " " + p(r.right() - 22, r.y + 28)),
            darken(hide, .3).alpha(.5), 1.2);
  // A woollen blanket in the bindery's oxblood, folded over the far arm and hanging to the floor.
  const Shape blanket = svgPath("M" + p(r.right() - 26, seat - 10) + " Q" + p(r.right() - 10, seat - 16) + " " +
                                p(r.right() + 2, seat - 6) + " L" + p(r.right() + 4, foot - 6) + " Q" +
                                p(r.right() - 6, foot - 2) + " " + p(r.right() - 16, foot - 8) + " L" +
                                p(r.right() - 18, seat + 2) + " Z");
  castShadow(cv, 2, 3, 4, .45, [&] { fabric(cv, blanket, t.cloth, 1.8); });
  cv.clip(blanket, [&] {
    for (double y = seat - 8; y < foot; y += 7) cv.stroke(segment(r.right() - 30, y, r.right() + 6, y + 2), kCream.alpha(.35), 1.2);
  });
}

// A tanned hide rolled up and tied, lying on the boards near us, its rough edge curling at the end.
void hideRoll(Canvas& cv, Rect r) {
  const Color tan = Color::hex(0xb07a4a);
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .9, 10, 240, .4);
  castShadow(cv, 2, 3, 4, .45, [&] {
    shade(cv, roundRect({r.x + r.h * .4, r.y, r.w - r.h * .4, r.h}, r.h / 2), tan, {.bevel = 1.2, .gloss = .2});
    shade(cv, ellipse(r.x + r.h * .5, r.centerY(), r.h * .42, r.h / 2), Color::hex(0xe8d4b0), {.bevel = .8});
  });
  // The spiral of the roll's end, the grain side turned in, and the curling flap of its last turn.
  for (double k = .36; k > .05; k -= .08)
    cv.stroke(ellipse(r.x + r.h * .5 + k * 2, r.centerY(), r.h * k * 1.15, r.h * k * 1.35), darken(tan, .15), 1);
  shade(cv, svgPath("M" + p(r.right() - 16, r.y + 2) + " Q" + p(r.right() - 4, r.y - 6) + " " + p(r.right() + 2, r.y + 6) +
                    " Q" + p(r.right() - 6, r.y + 4) + " " + p(r.right() - 10, r.y + 8) + " Z"),
        lighten(tan, .08), {.bevel = .6});
  for (double x : {r.x + r.w * .42, r.x + r.w * .74})
    cv.stroke(segment(x, r.y - 1, x + 1, r.bottom() + 1), Color::hex(0xe8d8b0), 1.6);
}

// A tall stool of turned beech at the sewing frame, a folded apron of sacking left on its seat.
void workStool(Canvas& cv, Rect r) {
  const Color beech = lighten(t.timber, .18);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .62, 4);
  castShadow(cv, 2, 4, 5, .45, [&] {
    for (double k : {0.0, 1.0}) tube(cv, segment(r.x + 8 + k * (r.w - 16), r.y + 8, r.x + 2 + k * (r.w - 4), r.bottom()), beech, 3.2);
    tube(cv, segment(r.centerX(), r.y + 8, r.centerX(), r.bottom() - 3), darken(beech, .1), 2.8);
    tube(cv, segment(r.x + 5, r.y + r.h * .64, r.right() - 5, r.y + r.h * .64), darken(beech, .08), 2);
    wood(cv, ellipse(r.centerX(), r.y + 5, r.w / 2, 6), r, beech, Grain::Across, 1.2);
  });
  fabric(cv, svgPath("M" + p(r.x + 4, r.y + 2) + " Q" + p(r.centerX(), r.y - 4) + " " + p(r.right() - 8, r.y + 1) + " L" +
                     p(r.right() - 6, r.y + 14) + " Q" + p(r.right() - 12, r.y + 10) + " " + p(r.right() - 16, r.y + 8) +
                     " L" + p(r.x + 6, r.y + 8) + " Z"),
         Color::hex(0xc8b48a), 1.2);
}

// A bundle of millboards of two sizes tied crosswise with tape, lying flat on the boards.
void boardBundle(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .58, 4);
  Rng rng(2477);
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (double y = r.bottom() - 5, k = 0; y > r.y; y -= 4.2, ++k) {
      const double inset = rng.uniform(0, 6), w = r.w - inset - rng.uniform(0, 6);
      shade(cv, roundRect({r.x + inset, y, w, 4.4}, .8), k == 2 ? Color::hex(0x8a7a64) : Color::hex(0x6e6458), {.bevel = .6});
    }
  });
  for (double x : {r.x + r.w * .3, r.x + r.w * .7})
    shade(cv, roundRect({x - 2, r.y - 1, 4, r.h + 1}, 1), Color::hex(0xe0cca0), {.bevel = .4});
}

}  // namespace art::room24

namespace art::room24 {

// A tall open bookcase of walnut against the wall, a cornice and a plinth: four shelves of bound volumes in cloth and
// leather that lean, stand or lie in piles, and a few rolls of paper on the top; nothing is numbered or lettered.
void openBookcase(Canvas& cv, Rect r) {
  const Color walnut = darken(t.timber, .12);
  const double plinth = 12, cornice = 10;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .56, 5);
  castShadow(cv, 4, 5, 7, .5, [&] { wood(cv, roundRect(r, 2), r, walnut, Grain::Along, 1.6); });
  const Rect inside{r.x + 7, r.y + cornice + 4, r.w - 14, r.h - cornice - plinth - 6};
  shade(cv, roundRect(inside, 1), darken(walnut, .3), {.bevel = -1.4});
  Rng rng(2463);
  const Color cloths[] = {Color::hex(0x7a3a2e), Color::hex(0x2e5a48), Color::hex(0x8a6a3a), Color::hex(0x3e4a6a),
                          Color::hex(0xa0522e), Color::hex(0x5a3a4a), Color::hex(0xc8b48a)};
  const int shelves = 4;
  const double bay = inside.h / shelves;
  for (int s = 0; s < shelves; s++) {
    const double foot = inside.y + (s + 1) * bay - 3;
    double x = inside.x + 1;
    while (x < inside.right() - 4) {
      const int kind = rng.below(9);
      if (kind == 0 && x < inside.right() - 22) {  // a pile lying flat
        double y = foot;
        for (int k = 0, n = 2 + rng.below(3); k < n; k++) {
          const double w = rng.uniform(16, 20), h = rng.uniform(2.6, 4);
          shade(cv, roundRect({x + rng.uniform(0, 2), y - h, w, h}, .6), cloths[rng.below(7)], {.bevel = .4});
          y -= h;
        }
        x += 22;
        continue;
      }
      const double w = rng.uniform(3.4, 7), h = (bay - 6) * rng.uniform(.6, .92);
      const double lean = kind == 1 ? rng.uniform(8, 16) : 0;
      const Color c = cloths[rng.below(7)];
      cv.at(x + (lean ? h * .18 : w / 2), foot, lean, 1, [&] {
        shade(cv, roundRect({-w / 2, -h, w, h}, .8), c, {.bevel = .5, .gloss = .2});
        for (double y : {-h * .82, -h * .2}) cv.fill(roundRect({-w / 2 + .5, y, w - 1, 1}), Color::hex(0xe2b656).alpha(.55));
      });
      x += w + .5 + (lean ? h * .3 : 0);
    }
    wood(cv, roundRect({inside.x - 1, foot, inside.w + 2, 4}, .6), r, lighten(walnut, .1), Grain::Across, .8);
    shadeBelow(cv, {inside.x, foot + 4, inside.w, 5}, .35);
  }
  innerShadow(cv, roundRect(inside, 1), 2, 5, .45);
  wood(cv, roundRect({r.x - 4, r.y, r.w + 8, cornice}, 1.5), r, lighten(walnut, .08), Grain::Across, 1.4);
  wood(cv, roundRect({r.x - 2, r.bottom() - plinth, r.w + 4, plinth}, 1), r, darken(walnut, .06), Grain::Across, 1.2);
  // Rolls of endpaper laid on the top, one leaning against the wall.
  castShadow(cv, 1, 2, 3, .4, [&] {
    shade(cv, roundRect({r.x + 8, r.y - 8, r.w * .5, 8}, 4), Color::hex(0xeadcb8), {.bevel = .8});
    shade(cv, roundRect({r.x + r.w * .36, r.y - 14, r.w * .44, 7}, 3.5), Color::hex(0x8e4a3a), {.bevel = .8});
  });
}

// A low round pouffe of tan leather before the sofa, its top buttoned in the middle and its sides stitched in panels.
void pouffe(Canvas& cv, Rect r) {
  const Color hide = Color::hex(0x8a5a3a);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .56, 4);
  const Shape side = svgPath("M" + p(r.x, r.y + 8) + " L" + p(r.x + 2, r.bottom() - 5) + " Q" + p(r.centerX(), r.bottom() + 4) +
                             " " + p(r.right() - 2, r.bottom() - 5) + " L" + p(r.right(), r.y + 8) + " Z");
  castShadow(cv, 2, 3, 5, .45, [&] {
    shade(cv, side, darken(hide, .1), {.bevel = 1.2, .gloss = .3});
    shade(cv, ellipse(r.centerX(), r.y + 8, r.w / 2, 8), lighten(hide, .08), {.bevel = 1, .gloss = .4});
  });
  cv.clip(side, [&] {
    for (double k = .2; k < 1; k += .2) {
      const double x = r.x + r.w * k;
      cv.stroke(segment(x, r.y + 10, x + (k - .5) * 6, r.bottom()), darken(hide, .35).alpha(.5), .7);
    }
  });
  cv.fill(ellipse(r.centerX(), r.y + 8, 2.2, 1.4), darken(hide, .4));
}

}  // namespace art::room24
