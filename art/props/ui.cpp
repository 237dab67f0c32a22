/*
 * Builds interface parts by laying shapes over one another from back to front, so later calls
 * cover earlier ones. No state is kept between calls, and layouts follow from the rectangle,
 * radius or shape passed in. The arrows are drawn in a small box of their own and scaled into
 * place, while addWallArrows only stores painters that run later.
 */
#include "props/ui.h"

#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

void roundButton(Canvas& cv, Point c, double radius, Color face) {
  castShadow(cv, 0, 1.5, 1, .5, [&] {
    // The face covers the middle of a full brass disc, leaving a rim 16% of the radius wide:
    // radius 20 gives a face of 16.8 and a rim of 3.2.
    metal(cv, ellipse(c.x, c.y, radius), kBrass, 1.2);
    shade(cv, ellipse(c.x, c.y, radius - radius * .16), face, {.bevel = 3, .gloss = .15});
  });
}

void closeButton(Canvas& cv, Point c, double radius) {
  roundButton(cv, c, radius, Color::hex(0x8e3a34));
  double arm = radius * .5;
  for (double a : {45.0, -45.0})
    cv.at(c.x, c.y, a, 1, [&] { shade(cv, roundRect({-arm, -1.8, 2 * arm, 3.6}, 1.8), kCream, {.bevel = .7}); });
}

void woodBar(Canvas& cv, Rect r) {
  wood(cv, roundRect(r.inset(-4)), r, ui::kWood, Grain::Across, 1.5);
  shade(cv, roundRect({r.x - 4, r.bottom() - 1.5, r.w + 8, 2.6}), kBrass, {.bevel = .8});
}

void brassRing(Canvas& cv, Rect r, double radius, double thickness, Color c) {
  // The outer corner radius grows by the thickness, so the band keeps its width round the corners:
  // radius 10 and thickness 4 give 14 outside.
  metal(cv, roundRect(r.inset(-thickness), radius + thickness) + roundRect(r, radius), c, .7);
}

void plaque(Canvas& cv, const Shape& s, Color c) {
  shade(cv, s, c, {.bevel = 1});
  cv.stroke(s, darken(kBrass, .15), 1.1);
}

void creamPanel(Canvas& cv, Rect r, double radius) {
  castShadow(cv, 1, 4, 4, .55, [&] {
    wood(cv, roundRect(r, radius), r, lighten(ui::kWood, .06), Grain::Across, 2);
    metal(cv, roundRect(r.inset(5), radius * .65), kBrass, .8);
    Rect field = r.inset(7);
    Shape fieldShape = roundRect(field, radius * .5);
    cv.fill(fieldShape,
            Paint::radial({field.centerX(), field.centerY() - 6}, field.w * .72,
                          {{0, Color::hex(0xfff6df)}, {.55, Color::hex(0xf1dcb0)}, {1, Color::hex(0xd2a971)}}));
    // Each ray is as long as the field's longer side and so runs past its edge; the clip cuts it
    // off there.
    cv.clip(fieldShape, [&] {
      // Soft rays from the centre, as in a storybook plate.
      for (int i = 0; i < 14; i++)
        cv.at(field.centerX(), field.centerY(), i * 360 / 14.0, 1, [&] {
          double reach = std::max(field.w, field.h);
          cv.fill(polygon({{0, 0}, {-reach * .11, -reach}, {reach * .11, -reach}}),
                  Paint::radial({0, 0}, reach * .8, {{0, kHighlight.alpha(.32)}, {1, kHighlight.alpha(0)}}));
        });
    });
    innerShadow(cv, fieldShape, 1.5, 2, .45);
    // Brass corner pieces.
    for (int sx : {1, -1})
      for (int sy : {1, -1})
        cv.place(sx > 0 ? r.x : r.right(), sy > 0 ? r.y : r.bottom(), sx, sy, [&] {
          metal(cv, svgPath("M0 10 Q0 0 10 0 L21 0 Q20 7 13 7.5 Q13 13 7.5 13 Q7 20 0 21Z"), kBrass, 1);
          stud(cv, 6.6, 6.6, 1.6);
        });
  });
}

void darkPanel(Canvas& cv, Rect r, double radius) {
  castShadow(cv, 2, 6, 6, .6, [&] {
    wood(cv, roundRect(r, radius), r, lighten(ui::kWood, .08), Grain::Across, 2.2);
    metal(cv, roundRect(r.inset(7), radius * .7), kBrass, .8);
    Rect field = r.inset(10);
    cv.fill(roundRect(field, radius * .56),
            Paint::radial(field.center(), field.w * .7, {{0, Color::hex(0x3c5a58)}, {1, Color::hex(0x22323a)}}));
    innerShadow(cv, roundRect(field, radius * .56), 2, 2.5, .6);
  });
}

void chevron(Canvas& cv, Rect r, bool pointsRight) {
  cv.fit(r, 40, 80, [&] {
    // The path points left. For the right arrow x becomes 40 - x within the same box, so the tip
    // moves from 6 to 34.
    cv.place(pointsRight ? 40 : 0, 0, pointsRight ? -1 : 1, 1, [&] {
      castShadow(cv, 0, 2, 1.8, .55, [&] {
        Shape a = svgPath("M6 40 L28 14 Q32 10 33 15 L27 40 L33 65 Q32 70 28 66Z");
        cv.stroke(a, darken(kBrass, .75), 6);
        cv.stroke(a, kBrass, 3.6);
        shade(cv, a, kCream, {.bevel = 2.2});
      });
    });
  });
}

void wallChevron(Canvas& cv, bool pointsRight) {
  // The pictures are drawn at (0, 142) and (428, 142), or the left one mirrored at (418, 142); the arrows take taps
  // in 0..40 and 440..480 x 130..190. The chevron stands where it is tapped in every case: within x 0..18 of the
  // left picture (which a mirror at 418 puts at 440..458), x 18..34 of the right one, and the top 48 units of both.
  chevron(cv, {pointsRight ? 13.8 : -2, -2, 24, 48}, pointsRight);
}

void addWallArrows(std::vector<Picture>& out, const std::string& left, const std::string& right) {
  // The flag is captured by value because the stored painter runs after this loop variable is
  // gone.
  for (bool pointsRight : {false, true})
    out.push_back({pointsRight ? right : left, 80, 160, [pointsRight](Canvas& cv) { wallChevron(cv, pointsRight); }});
}

void backGlyph(Canvas& cv, Rect r, Color c) {
  cv.fit(r, 40, 40, [&] {
    Shape arc = svgPath("M14 13 L25 13 C32 13 36 18 36 24 C36 30 32 35 25 35 L12 35");
    cv.stroke(arc, darken(c, .8).alpha(.6), 7.5);
    cv.stroke(arc, c, 5);
    shade(cv, polygon({{3, 13}, {16, 3}, {16, 23}}), c, {.bevel = 1});
  });
}

}  // namespace art
