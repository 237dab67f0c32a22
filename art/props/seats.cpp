/*
 * Paints an armchair, a stool, a chest of drawers and a chair under a sheet, each built from
 * overlapping shapes, far parts first. The armchair and the sheeted chair are drawn in a design
 * box fitted to the rectangle, while the stool and the chest measure from the rectangle itself.
 * Symmetrical parts are written once, for the left side, and repeated by cv.mirror about the
 * centre line. turnedLeg serves the stool alone.
 */
#include "props/seats.h"

#include "kit/materials.h"
#include "kit/shadow.h"

namespace art {
namespace {

using namespace palette;

// A turned leg, designed 8 x 40.
void turnedLeg(Canvas& cv, double x, double y, double h, Color c) {
  // x is the leg's centre and y its top; the box is 8 wide whatever the height.
  cv.fit({x - 4, y, 8, h}, 8, 40, [&] {
    shade(cv,
          svgPath("M1 0 L7 0 L7 5 L5.6 7 C9 11 7 17 6 24 L5.2 35 C7 36 6.4 38 5.2 40 L2.8 40 C1.6 38 1 36 2.8 35 "
                  "L2 24 C1 17 -1 11 2.4 7 L1 5Z"),
          c, {.bevel = 1.4});
  });
}

}  // namespace

void armchair(Canvas& cv, const Theme& t, Rect r, Color c) {
  const DrawnHere drawn(cv, "armchair", r);
  contactShadow(cv, r.centerX(), r.bottom() - 5, r.w * .48, 8);
  castShadow(cv, 3, 0, 3, .35, [&] {
    cv.fit(r, 100, 110, [&] {
      cv.mirror(50, [&] {
        shade(cv, svgPath("M14 96 L24 96 C25 102 20 105 19 110 L15 110 C15 105 12 102 14 96Z"), darken(t.timber, .25),
              {.bevel = 1.4});
      });
      fabric(cv, svgPath("M17 76 C16 50 8 34 13 18 C18 4 36 0 50 0 C64 0 82 4 87 18 C92 34 84 50 83 76Z"),
             darken(c, .18), 3);
      shade(cv, svgPath("M24 76 C23 50 18 36 21 22 C25 10 38 7 50 7 C62 7 75 10 79 22 C82 36 77 50 76 76Z"), c,
            {.bevel = 5}, [&] {
              // Buttoned upholstery: diamonds of creases with a stud at each crossing.
              for (int j = 0; j < 4; j++)
                for (double x = j % 2 ? 42 : 34; x < 70; x += 16) {
                  // Rows lie at y 20, 32, 44 and 56, with studs at x 34, 50, 66 in even rows and
                  // 42, 58 in odd ones. The half step of 8 makes a crease from (34, 20) end
                  // exactly on the stud at (42, 32).
                  double y = 20 + j * 12;
                  // A crease between two studs is stroked from both of them, so its faint .16
                  // builds up to about .29.
                  cv.stroke(segment(x - 8, y - 12, x + 8, y + 12) + segment(x + 8, y - 12, x - 8, y + 12),
                            darken(c, .5).alpha(.16), 1);
                  softShape(cv, ellipse(x, y, 3), darken(c, .7).alpha(.5), 1.4);
                  stud(cv, x, y, 1.2, darken(c, .2));
                }
              softShape(cv, roundRect({15, 66, 70, 14}), kPlum.alpha(.45), 4);
            });
      fabric(cv, roundRect({12, 82, 76, 17}, 4), darken(c, .18), 2.5);
      fabric(cv, svgPath("M24 70 Q50 66 76 70 C83 74 84 86 78 87 Q50 89 22 87 C16 86 17 74 24 70Z"), lighten(c, .08),
             4);
      cv.mirror(50, [&] {
        Shape arm = svgPath("M10 98 L8 72 C-3 68 -2 52 11 51 C22 50 25 60 23 70 L22 98Z");
        // Arms follow the cushion because they overlap its ends; the soft dark copy underneath
        // sets them off from it.
        softShape(cv, arm, kPlum.alpha(.5), 2);
        fabric(cv, arm, c, 3.5);
      });
      // Seventeen studs, from x 13 to 86.6, painted last because the arms reach down over the same
      // strip.
      for (double x = 13; x < 89; x += 4.6) stud(cv, x, 95.8, .9);
    });
  });
}

void stool(Canvas& cv, const Theme& t, Rect r) {
  const DrawnHere drawn(cv, "stool", r);
  contactShadow(cv, r.centerX(), r.bottom() - 3, r.w * .42, 4);
  // The back leg goes in first and darkest, and ends 7 above the bottom of r, so it reads as
  // standing farther away than the side legs.
  turnedLeg(cv, r.centerX(), r.y + 8, r.h - 15, darken(t.timber, .5));
  cv.mirror(r.centerX(), [&] {
    cv.at(r.x + r.w * .24, r.y + 8, 8, 1, [&] { turnedLeg(cv, 0, 0, r.h - 8, darken(t.timber, .1)); });
  });
  // This ellipse lies 3 lower than the wooden top, and the strip left showing becomes the seat's
  // thickness. Both cover the tops of the legs.
  shade(cv, ellipse(r.centerX(), r.y + 9, r.w / 2, 6.5), darken(t.timber, .25));
  wood(cv, ellipse(r.centerX(), r.y + 6, r.w / 2, 6), r, lighten(t.timber, .15), Grain::Across, .8);
}

void drawerChest(Canvas& cv, const Theme& t, Rect r, int drawers, int open) {
  const DrawnHere drawn(cv, "drawer chest", r);
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .52, 4);
  castShadow(cv, 3, 0, 2.6, .45, [&] {
    Color c = t.timber;
    Rect body{r.x + 3, r.y + 6, r.w - 6, r.h - 12};
    cv.mirror(r.centerX(), [&] { shade(cv, roundRect({r.x + 5, r.bottom() - 7, 8, 7}, 1.5), darken(c, .3)); });
    wood(cv, roundRect(body, 1), body, darken(c, .12), Grain::Along);
    // The drawers share what the gaps leave, one gap above each and one below the last. A body 99
    // high with three drawers gives (99 - 12) / 3 = 29 each, at 3, 35 and 67 from the top.
    double gap = 3, h = (body.h - gap * (drawers + 1)) / drawers;
    auto drawerRect = [&](int i) { return Rect{body.x + gap, body.y + gap + i * (h + gap), body.w - 2 * gap, h}; };
    for (int i = 0; i < drawers; i++) {
      // The open drawer waits until the closed ones are done, since its lowered front overlaps the
      // one below. An open value of -1 matches no drawer, so all are drawn shut.
      if (i == open) continue;
      Rect d = drawerRect(i);
      wood(cv, roundRect(d, 1), d, c, Grain::Across, .9);
      brass(cv, roundRect({d.centerX() - 6, d.centerY() - 1.5, 12, 3}, 1.5), .6);
    }
    if (open >= 0 && open < drawers) {
      // The open drawer stands out towards the viewer: its dark inside above, its sides, its front lowered and larger.
      Rect d = drawerRect(open);
      shade(cv, roundRect(d, 1), darken(c, .85), {.bevel = -1.5});
      Rect front = d.inset(-2.5).moved(0, h * .55);
      castShadow(cv, 0, 3, 2, .55, [&] {
        shade(cv, polygon({{d.x + 1, d.y + 1}, {d.right() - 1, d.y + 1}, {front.right(), front.y}, {front.x, front.y}}),
              lighten(c, .25), {.bevel = .6});
        wood(cv, roundRect(front, 1), front, c, Grain::Across, 1);
        brass(cv, roundRect({front.centerX() - 6, front.centerY() - 1.5, 12, 3}, 1.5), .6);
      });
    }
    shade(cv, polygon({{r.x + 2, r.y}, {r.right() - 2, r.y}, {r.right(), r.y + 6}, {r.x, r.y + 6}}), lighten(c, .22),
          {.bevel = .6}, [&] {
            woodGrain(cv, {r.x, r.y, r.w, 6}, c, Grain::Across);
          });
  });
}

void sheetedChair(Canvas& cv, Rect r, Color sheet) {
  const DrawnHere drawn(cv, "sheeted chair", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3.5);
  cv.fit(r, 80, 76, [&] {
    castShadow(cv, 2.5, 2.5, 3, .42, [&] {
      // One sheet over the whole chair: the high back, the two arms, the seat between them, the hem on the floor.
      const Shape cloth = svgPath(
          "M4 76 L6 50 Q4 36 12 32 Q18 30 20 36 L22 14 Q26 2 40 2 Q54 2 58 14 L60 36 Q62 30 68 32 Q76 36 74 50 "
          "L76 76 Q70 72 64 76 Q56 71 48 76 Q40 72 32 76 Q24 71 16 76 Q10 72 4 76Z");
      fabric(cv, cloth, sheet, 2);
      // The folds and the hem shading run down to y 76, past the scalloped hem in places, so the
      // clip has to trim them to the cloth.
      cv.clip(cloth, [&] {
        // The folds: shadows where the cloth falls from the arms and the seat, lit ridges beside them.
        for (const char* fold : {"M14 36 Q12 56 16 76", "M66 36 Q68 56 64 76", "M28 44 Q30 60 32 76",
                                 "M52 44 Q50 60 48 76", "M40 48 Q41 62 40 76"})
          cv.stroke(svgPath(fold), darken(sheet, .3).alpha(.55), 2.4);
        for (const char* ridge : {"M18 38 Q16 56 20 74", "M62 38 Q64 56 60 74", "M32 6 Q26 12 25 30"})
          cv.stroke(svgPath(ridge), kHighlight.alpha(.35), 1.4);
        // The seat's sag between the arms, a shade under the back.
        cv.fill(ellipse(40, 42, 18, 5), darken(sheet, .22).alpha(.45));
        cv.fill(roundRect({0, 68, 80, 8}), darken(sheet, .25).alpha(.4));
      });
    });
  });
}

}  // namespace art
