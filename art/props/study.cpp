/*
 * Paints furniture and fittings as layers of vector shapes from back to front, so later shapes
 * hide the joins and raw ends of earlier ones. Many props map a small design box onto the caller's
 * rectangle with cv.fit and use plain numbers inside it; the books, bookcase, window and picture
 * frame work in the rectangle's own coordinates. Books and the night garden share the canvas's
 * random generator, so adding or moving a draw changes what is painted from it afterwards.
 * bookcase fills its rows through bookRow, which hands bound volumes to boundRow, and sconce
 * chooses between three fixtures.
 */
#include "props/study.h"

#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"

namespace art {

using namespace palette;

namespace {

// Cloth colours shared by the rows and the pile. They are picked with rng.below(7), so that 7 has
// to change along with the number of entries here.
constexpr Color kSpines[] = {Color::hex(0x8e2f34), Color::hex(0x2f5f5a), Color::hex(0xc99a45), Color::hex(0x34466e),
                             Color::hex(0x5f7a44), Color::hex(0xd9c7a2), Color::hex(0x6a3552)};

// Bands and label are fractions of b, so one drawing serves any size of book. On a box 10 wide and
// 50 tall the bands start 7 below the top and 8 above the foot, each 2.6 thick, and the label
// covers the middle 5 of the width from 17 to 28 down.
void spine(Canvas& cv, Rect b, Color c) {
  shade(cv, roundRect(b, .6), c, {.bevel = .5}, [&] {
    for (double y : {b.y + b.h * .14, b.bottom() - b.h * .16})
      cv.fill(roundRect({b.x, y, b.w, b.h * .04 + .6}), kGold.alpha(.75));
    cv.fill(roundRect({b.x + b.w * .25, b.y + b.h * .34, b.w * .5, b.h * .22}, .4), darken(c, .35).alpha(.5));
  });
}

}  // namespace

namespace {

// A bound volume: its spine rounded (lit on the left, in shade on the right), gilt bands, a label, the cloth's head.
void boundSpine(Canvas& cv, Rect b, Color c) {
  spine(cv, b, c);
  // This goes over the finished spine, so the bands and label turn into shade together with the
  // cloth.
  cv.fill(roundRect(b, .6),
          Paint::linear({b.x, 0}, {b.right(), 0},
                        {{0, kHighlight.alpha(.3)}, {.35, kHighlight.alpha(0)}, {1, kPlum.alpha(.4)}}));
  cv.fill(roundRect({b.x + .3, b.y, b.w - .6, .9}, .4), lighten(c, .3).alpha(.7));
}

// Walks x to the right and stops at the first book that would pass the edge, so a small gap may
// remain there. lastH is the height of the upright book just drawn; zero means there is none to
// lean on, as at the start and after a leaning book. r.h must be above zero, since each step along
// the shelf is a fraction of it.
void boundRow(Canvas& cv, Rect r) {
  Rng& rng = cv.rng();
  const double lean = 16 * M_PI / 180;
  double x = r.x, lastH = 0;
  while (x < r.right() - 2) {
    double w = rng.uniform(.12, .19) * r.h, h = rng.uniform(.74, 1) * r.h;
    Color c = kSpines[rng.below(7)];
    // Now and then one leans on the book to its left: its foot on the shelf, its top against that book's side.
    const double foot = x + h * std::sin(lean);
    // The book turns about its lower left corner at foot, which swings its upper left corner back
    // by h * sin(16°) to x, beside the upright book. For h = 40 that is about 11 units. Its right
    // side reaches foot + w * cos(16°), which must end more than 2 short of the row's end. The
    // random draw is skipped when lastH is zero.
    if (lastH > 0 && rng.uniform() < .1 && foot + w * std::cos(lean) + 2 < r.right()) {
      // The dark wedge under the slant goes down first, so the book covers its edge.
      softShape(cv, polygon({{x, r.bottom()}, {x, r.bottom() - lastH * .9}, {foot + w, r.bottom()}}), kPlum.alpha(.35),
                1.2);
      cv.at(foot, r.bottom(), -16, 1, [&] { boundSpine(cv, {0, -h, w, h}, c); });
      // Dividing by the cosine gives slightly more than the width the turned book takes up, so the
      // next one starts clear of it. Clearing lastH keeps two books from leaning in succession.
      x = foot + w / std::cos(lean) + 1;
      lastH = 0;
      continue;
    }
    if (x + w > r.right()) break;
    boundSpine(cv, {x, r.bottom() - h, w, h}, c);
    softShape(cv, roundRect({x + w, r.bottom() - h * .9, 1.2, h * .9}), kPlum.alpha(.3), .6);  // on the next one
    x += w + rng.uniform(0, .02) * r.h;
    lastH = h;
  }
}

}  // namespace

void bookRow(Canvas& cv, Rect r, Books books) {
  // Bound volumes have their own widths and leaning rule, so they leave before a random number is
  // drawn here.
  if (books == Books::Bound) return boundRow(cv, r);
  Rng& rng = cv.rng();
  // As in boundRow, x moves on by fractions of r.h, so the loop needs a height above zero to end.
  for (double x = r.x; x < r.right() - 2;) {
    double w = rng.uniform(.07, .13) * r.h, h = rng.uniform(.72, 1) * r.h;
    if (x + w > r.right()) break;
    Color c = kSpines[rng.below(7)];
    // The random draw stands first in the test, so a book that fits uses one number here whether
    // or not there is room to lean.
    if (rng.uniform() < .08 && x + h * .75 < r.right()) {  // one leaning on the next
      cv.at(x, r.bottom(), -28, 1, [&] { spine(cv, {0, -h, w, h}, c); });
      x += h * .5;
      continue;
    }
    spine(cv, {x, r.bottom() - h, w, h}, c);
    x += w + rng.uniform(0, .012) * r.h;
  }
}

// Divides the height evenly and stacks from the foot up, so the last book's top lies on r.y. With
// r.h = 30 and count = 5 each slot is 6 tall and each book 5.7, the .3 leaving a thin gap. The
// random insets take at most 12% of the width on the left and 10% on the right. A count of zero
// paints no books.
void bookPile(Canvas& cv, Rect r, int count) {
  const DrawnHere drawn(cv, "book pile", r);
  Rng& rng = cv.rng();
  double h = r.h / count;
  for (int i = 0; i < count; i++) {
    double inset = rng.uniform(0, .12) * r.w;
    Rect b{r.x + inset, r.bottom() - (i + 1) * h, r.w - inset - rng.uniform(0, .1) * r.w, h - .3};
    Color c = kSpines[rng.below(7)];
    shade(cv, roundRect(b, h * .2), c, {.bevel = .5});
    cv.fill(roundRect({b.right() - 1.6, b.y + h * .2, 1.2, h * .6}), kCream.alpha(.75));  // the pages
  }
}

void bookcase(Canvas& cv, Rect r, Color timber, int shelves, Books books) {
  const DrawnHere drawn(cv, "bookcase", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  castShadow(cv, 3, 1, 2.5, .45, [&] {
    wood(cv, roundRect(r, 1), r, timber, Grain::Along, 1.4);
    Rect inner{r.x + 5, r.y + 10, r.w - 10, r.h - 20};
    shade(cv, roundRect(inner), darken(timber, .62), {.bevel = -1});
    // Each row starts 3 below its slot's top and is 6 shorter than the slot, so step must stay
    // above 6 or bookRow gets no height. For r.h = 140 and 4 shelves, step is 30 and the second
    // row runs from 33 to 57 below inner.y; its board starts at 56.8 and just covers the books'
    // feet.
    double step = inner.h / shelves;
    for (int i = 0; i < shelves; i++) {
      Rect row{inner.x + 1.5, inner.y + i * step + 3, inner.w - 3, step - 6};
      bookRow(cv, row, books);
      // The shade and the board come after the books because both have to lie over them.
      shadeBelow(cv, {inner.x, inner.y + i * step, inner.w, 7}, .55);
      wood(cv, roundRect({inner.x - 1, inner.y + (i + 1) * step - 3.2, inner.w + 2, 3.4}), inner, timber, Grain::Across,
           .8);
    }
    // The cornice and plinth go on last to cover the ends of the carcass. The cornice reaches 3
    // past r on each side and 2 above it, so leave that much room around the bookcase.
    wood(cv, roundRect({r.x - 3, r.y - 2, r.w + 6, 7}, 1.5), r, lighten(timber, .08), Grain::Across, 1.2);
    wood(cv, roundRect({r.x - 1, r.bottom() - 8, r.w + 2, 8}, 1), r, darken(timber, .1), Grain::Across, 1);
  });
}

void writingDesk(Canvas& cv, Rect r, Color timber) {
  const DrawnHere drawn(cv, "writing desk", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  castShadow(cv, 3, 1, 2.4, .45, [&] {
    cv.fit(r, 120, 50, [&] {
      // The legs start at y = 10, behind the front board that spans 5 to 19, so their square tops
      // are hidden once it is painted.
      for (double x : {8.0, 106.0}) {
        cv.at(x, 10, 0, 1, [&] {
          wood(cv, svgPath("M0 0 L6 0 L5.2 30 Q6 34 4.6 40 L1.4 40 Q0 34 .8 30Z"), {0, 0, 6, 40}, darken(timber, .2),
               Grain::Along, .8);
        });
      }
      wood(cv, roundRect({5, 5, 110, 14}, 1), {5, 5, 110, 14}, darken(timber, .08), Grain::Across, 1);
      // The drawers run from 9 to 58 and from 62 to 111, which leaves 4 between them and 4 to each
      // end of the front board.
      for (double x : {9.0, 62.0}) {
        Rect d{x, 7.5, 49, 9.5};
        wood(cv, roundRect(d, 1), d, timber, Grain::Across, .8);
        metal(cv, roundRect({d.centerX() - 5, d.centerY() - 1.2, 10, 2.4}, 1.2), kBrass, .5);
      }
      // The top's shade must fall on the drawers, so it follows them; the top itself then covers
      // the upper edge of the front board.
      shadeBelow(cv, {5, 5, 110, 4}, .5);
      wood(cv, roundRect({0, 0, 120, 5.5}, 1.2), {0, 0, 120, 6}, lighten(timber, .1), Grain::Across, 1);
    });
  });
}

void bankersLamp(Canvas& cv, Rect r, bool lit) {
  const DrawnHere drawn(cv, "bankers lamp", r);
  cv.fit(r, 60, 50, [&] {
    Color green = Color::hex(0x2f7d4e);
    castShadow(cv, 1.5, 1, 1.5, .45, [&] {
      metal(cv, ellipse(30, 46, 16, 3.6), kBrass, 1);
      metal(cv, roundRect({27.4, 20, 5.2, 25}, 2.2), kBrass, .8);
      metal(cv, svgPath("M18 21 Q30 16 42 21 L40 24 Q30 20 20 24Z"), kBrass, .6);
      // The pull chain starts at y = 22, where the rim painted later covers its upper end.
      tube(cv, svgPath("M44 22 L44 33"), kBrass, .6);
      metal(cv, ellipse(44, 34.5, 1.6), kBrass, .4);
      Shape glassShape = svgPath("M4 21 C6 11 16 5 30 5 C44 5 54 11 56 21 Q30 25 4 21Z");
      shade(cv, glassShape, lit ? Color::hex(0x4fbf78) : green, {.bevel = 1.6, .gloss = .8},
            [&] { cv.stroke(svgPath("M10 17 C13 11 20 8.5 28 8"), lighten(green, .7).alpha(.55), 1.4); });
      Shape rim = svgPath("M3 20.5 Q30 25 57 20.5 L57 22.5 Q30 27 3 22.5Z");
      metal(cv, rim, kBrass, .4);
      // The bright mouth is painted over the rim, and both glows come after everything else so
      // that they lie on top of the brass.
      if (lit) {
        Shape mouth = ellipse(30, 23.5, 24, 2.4);
        cv.fill(mouth, Color::hex(0xfff1c0));
        glow(cv, mouth);
        glow(cv, glassShape);
      }
    });
  });
}

void nightOutside(Canvas& cv, Rect r) {
  cv.fill(roundRect(r),
          Paint::vertical(r, {{0, Color::hex(0x1c2448)}, {.7, Color::hex(0x3a3f6e)}, {1, Color::hex(0x52507a)}}));
  Rng& rng = cv.rng();
  double ground = r.y + r.h * .78;
  // Each bush is an ellipse centred .4 h above the ground with a radius of .6 h, so it stands h
  // tall and dips .2 h below. With h = 20 and the ground at 78 it spans 58 to 82, and the ground
  // painted afterwards hides the last 4. Bushes start outside r to avoid a bare edge, so the
  // caller should clip, as sashWindow does.
  for (double x = r.x - 10; x < r.right() + 10; x += rng.uniform(8, 16)) {
    double h = rng.uniform(.12, .32) * r.h;
    cv.fill(ellipse(x, ground - h * .4, rng.uniform(6, 11), h * .6), Color::hex(0x141a30));
  }
  cv.fill(roundRect({r.x, ground, r.w, r.bottom() - ground}), Color::hex(0x10142a));
}

// The frame, sill and shade reach past r, the sill by 9 on each side, so r is the opening rather
// than the full extent. glass paints in the same coordinates as r, without a design box, and runs
// before the bars so that they cross in front of the view.
void sashWindow(Canvas& cv, Rect r, Color frame, const Fn& glass) {
  const DrawnHere drawn(cv, "sash window", r);
  castShadow(cv, 2, 2, 2, .4, [&] {
    shade(cv, roundRect(r.inset(-4), 1.5), frame, {.bevel = 1.4});
    Rect g = r.inset(2);
    cv.clip(roundRect(g), glass);
    innerShadow(cv, roundRect(g), 2, 2, .6);
    double bar = r.w * .035;
    shade(cv, roundRect({g.centerX() - bar / 2, g.y, bar, g.h}), frame, {.bevel = .6});
    // With the upright bar and the thicker middle rail, these two bars divide the glass into two
    // columns of four panes.
    for (double t : {.25, .75}) shade(cv, roundRect({g.x, g.y + g.h * t - bar / 2, g.w, bar}), frame, {.bevel = .6});
    shade(cv, roundRect({g.x - 1, g.centerY() - bar, g.w + 2, bar * 2}), frame, {.bevel = .9});
    shade(cv, roundRect({r.x - 9, r.bottom() + 3, r.w + 18, 6}, 1.2), lighten(frame, .1), {.bevel = 1.2});
    shadeBelow(cv, {r.x - 6, r.bottom() + 9, r.w + 12, 5}, .5);
  });
}

void panelDoor(Canvas& cv, Rect r, Color leaf) {
  const DrawnHere drawn(cv, "panel door", r);
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .5, 3);
  cv.fit(r, 70, 150, [&] {
    wood(cv, roundRect({0, 0, 70, 146}, 1), {0, 0, 70, 146}, darken(leaf, .25), Grain::Along, 1.6);
    Rect l{7, 7, 56, 139};
    wood(cv, roundRect(l), l, leaf, Grain::Along, 1);
    innerShadow(cv, roundRect(l), 2.5, 2, .55);
    for (double x : {11.0, 38.0})
      for (Rect p : {Rect{x, 13, 21, 58}, Rect{x, 80, 21, 56}}) {
        // The inner board is 3.2 smaller on each side, which leaves the darker surround showing as
        // a border.
        shade(cv, roundRect(p, 1), darken(leaf, .15), {.bevel = -1.2});
        wood(cv, roundRect(p.inset(3.2), 1), p, lighten(leaf, .06), Grain::Along, 1);
      }
    castShadow(cv, .6, 1.4, .8, .5, [&] {
      metal(cv, roundRect({53, 66, 7, 20}, 3.5), kBrass, .8);
      metal(cv, ellipse(56.5, 72, 3.6), kBrass, 1.2);
      cv.fill(ellipse(56.5, 80, 1.2), kPlum);
      cv.fill(polygon({{56, 80}, {57, 80}, {57.8, 84}, {55.2, 84}}), kPlum);
    });
    // The sill starts at 144 and overlaps the frame and leaf, which end at 146, so no gap shows at
    // the foot.
    shade(cv, roundRect({-2, 144, 74, 6}, 1.5), Color::hex(0x8a7a6a), {.bevel = 1});
  });
}

void rotaryPhone(Canvas& cv, Rect r, Color body, const Fn& dialCentre) {
  const DrawnHere drawn(cv, "rotary phone", r);
  cv.fit(r, 100, 84, [&] {
    // Its shadow on what it stands on.
    softShape(cv, ellipse(50, 83, 46, 3.2), kPlum.alpha(.4), 2.5);
    // The cord: a coiled tube from the handset's end down the side into the base, lit along its upper edge.
    const auto coil = [](double dx) {
      // dx is captured by value because the returned function outlives this call. Sixty radians
      // make about nine and a half coils, with roughly ten points to a turn; the closing line
      // takes the cord to y = 79, behind the plinth.
      return [dx](cairo_t* c) {
        cairo_move_to(c, 91 + dx, 24);
        for (double t = 0; t <= 1; t += .01) cairo_line_to(c, 90 + 3.2 * std::sin(t * 60) + t * 4 + dx, 30 + t * 46);
        cairo_line_to(c, 90 + dx, 79);
      };
    };
    // The same path is stroked twice, wide and dark and then thin and light, shifted .6 apart to
    // make the cord look round.
    cv.stroke(coil(.3), darken(body, .45), 2.2);
    cv.stroke(coil(-.3), lighten(body, .15).alpha(.8), .7);
    // The body, rounded: lit on its left flank, turning into shade on its right, a bright rim down its lit edge.
    Shape shell = svgPath("M12 80 L20 34 Q22 28 30 28 L70 28 Q78 28 80 34 L88 80 Q50 85 12 80Z");
    shade(cv, shell, body, {.bevel = 2.6, .gloss = .55});
    cv.clip(shell, [&] {
      cv.fill(roundRect({0, 26, 100, 60}), Paint::linear({12, 0}, {88, 0},
                                                         {{0, kHighlight.alpha(.05)},
                                                          {.22, kHighlight.alpha(.22)},
                                                          {.5, kHighlight.alpha(0)},
                                                          {.85, kPlum.alpha(.2)},
                                                          {1, kPlum.alpha(.4)}}));
      // Its top seen from a little above, a lighter plane behind the dial.
      shade(cv, ellipse(50, 29.5, 27, 4.2), lighten(body, .14), {.bevel = .6});
    });
    cv.stroke(svgPath("M13.4 79 L20.8 35.5 Q22.6 30 29 29.6"), kHighlight.alpha(.5), .8);
    // The base: a plinth with a brass band round it.
    shade(cv, roundRect({8, 78, 84, 6}, 3), darken(body, .35), {.bevel = 1});
    metal(cv, roundRect({9, 77.4, 82, 1.6}, .8), kBrass, .4);
    // The dial: a ring of finger holes round the card.
    metal(cv, ellipse(50, 46, 27), kSteel, 1.2);
    shade(cv, ellipse(50, 46, 25.5), lighten(body, .15), {.bevel = -.8});
    for (int i = 0; i < 10; i++) {
      // Holes run from -40 to 212 degrees in steps of 28, with y pointing down, which leaves the
      // wide gap at the top. At radius 20.5 neighbouring centres are about 9.9 apart, so holes 7.4
      // across don't touch, and they fit between the card's 16.5 and the plate's 25.5.
      double a = (i * 28 - 40) * M_PI / 180;
      shade(cv, ellipse(50 + 20.5 * std::cos(a), 46 + 20.5 * std::sin(a), 3.7), kCream, {.bevel = -.9});
    }
    cv.stroke(svgPath("M70 56 Q74 60 71 64"), kSteel, 1.6);  // the finger stop
    shade(cv, ellipse(50, 46, 16.5), kCream, {.bevel = -1});
    // Moves the origin to (34, 30), so the caller's box is centred on the dial at (50, 46). It
    // isn't clipped here, and its corners lie outside the round card.
    cv.at(34, 30, 0, 1, dialCentre);
    // The cradle's two forks rise from the top and hold the handset, which casts its shadow on the body.
    for (double x : {26.0, 66.0}) shade(cv, roundRect({x, 15, 8, 14}, 2.4), darken(body, .22), {.bevel = 1});
    softShape(cv, roundRect({20, 22, 60, 5}, 2.5), kPlum.alpha(.45), 1.5);
    Shape handset = svgPath(
        "M10 24 C4 24 2 15 9 11 C14 8 22 10 26 14 L74 14 C78 10 86 8 91 11 C98 15 96 24 90 24 "
        "C84 24 80 20 74 19 L26 19 C20 20 16 24 10 24Z");
    shade(cv, handset, body, {.bevel = 2.2, .gloss = .7});
    cv.stroke(svgPath("M12 11.6 C16 10 22 11.4 26 14.8 L74 14.8 C78 11.4 84 10 88 11.6"), kHighlight.alpha(.55), .7);
    // The ear and mouth cups under its ends, each with its ring of holes.
    for (double x : {10.0, 90.0}) {
      shade(cv, ellipse(x, 22.6, 7.6, 2.6), darken(body, .3), {.bevel = -.5});
      for (double dx : {-3.0, 0.0, 3.0}) cv.fill(ellipse(x + dx, 22.6, .6), kPlum.alpha(.7));
    }
  });
}

// Inverts the layout of rotaryPhone: its box is 100 by 84 with the dial's centre at (50, 46). A
// width of 200 gives a height of 168, with the corner 100 left of the dial and 92 above it. Change
// these numbers together with that box.
Rect rotaryPhoneAround(Point dial, double width) {
  double h = width * .84;
  return {dial.x - width / 2, dial.y - h * 46 / 84, width, h};
}

void framedPicture(Canvas& cv, Rect r, Color frame, const Fn& scene) {
  const DrawnHere drawn(cv, "framed picture", r);
  castShadow(cv, 1.5, 2.5, 2, .45, [&] {
    metal(cv, roundRect(r, 1), frame, 1.4);
    // The border is a tenth of the shorter side, so it is equally wide all round: a 60 by 40 frame
    // leaves a 52 by 32 opening. The clip keeps a scene that overruns its box off the frame.
    Rect in = r.inset(std::min(r.w, r.h) * .1);
    cv.clip(roundRect(in), [&] { cv.fit(in, 100, 100, scene); });
    innerShadow(cv, roundRect(in), 1.2, 1, .6);
  });
}

void sideTable(Canvas& cv, Rect r, Color timber) {
  const DrawnHere drawn(cv, "side table", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .4, 2.5);
  cv.fit(r, 60, 50, [&] {
    wood(cv, svgPath("M26 10 L34 10 L33 38 L27 38Z"), {26, 10, 8, 30}, timber, Grain::Along, .8);
    cv.mirror(30, [&] {
      wood(cv, svgPath("M28 36 Q18 40 10 49 L14 50 Q22 43 30 41Z"), {10, 36, 20, 14}, darken(timber, .1), Grain::Across,
           .7);
    });
    // The top comes last and hides the upper end of the leg; the edge strip then covers part of
    // its near half to give it thickness.
    wood(cv, ellipse(30, 7, 29, 5), {0, 2, 60, 10}, lighten(timber, .1), Grain::Across, .9);
    wood(cv, roundRect({1, 7, 58, 4}, 2), {0, 7, 60, 4}, darken(timber, .1), Grain::Across, .6);
  });
}

namespace {

void bracketSconce(Canvas& cv, Rect r) {
  cv.fit(r, 20, 32, [&] {
    // The wall round the shade takes the light first, so the fixture stands dark and whole against its glow.
    lightPool(cv, 10, 10, 26, 30, kWarmLight, .3);
    castShadow(cv, 1.5, 3, 2, .35, [&] {
      metal(cv, ellipse(10, 26, 3.6, 5.6), darken(kBrass, .25), .8);
      stud(cv, 10, 26, 1.1, kBrass);
      tube(cv, svgPath("M10 22 C3 21 3 16 9 16.5"), darken(kBrass, .15), 2.2);
      metal(cv, svgPath("M5.5 14 L14.5 14 Q14 17.5 10 17.5 Q6 17.5 5.5 14Z"), darken(kBrass, .1), .6);
      Shape s = svgPath("M3.5 2.5 Q10 0.5 16.5 2.5 L14 14 Q10 15.2 6 14Z");
      shade(cv, s, Color::hex(0xf6e2b8), {.bevel = .5}, [&] {
        cv.fill(s, Paint::radial({10, 10}, 9, {{0, Color::hex(0xfff8e4)}, {1, Color::hex(0xf0c07a)}}));
      });
      cv.stroke(svgPath("M4.2 2.6 Q10 1 15.8 2.6"), Color::hex(0xfffae8, .8), .6);
      glow(cv, s);
    });
    haze(cv, ellipse(10, 8, 8), Color::hex(0xffc870, .35), 5);
  });
}

// The cage follows the lens and its glow so the bars stay dark against the light. At y = 14 and 24
// the lens is about 12.3 wide, and the crossbars are 12.8, so they just reach its rim. The pool
// and haze lie over the whole fixture.
void bulkheadLamp(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "bulkhead lamp", r);
  cv.fit(r, 22, 38, [&] {
    castShadow(cv, 1.5, 2.5, 2, .35, [&] {
      metal(cv, ellipse(11, 19, 10, 14), kIron, 1);
      Shape lens = ellipse(11, 19, 7, 10.5);
      cv.fill(lens, Paint::radial({11, 18}, 10, {{0, Color::hex(0xfffbe6)}, {.6, Color::hex(0xffe3a0)},
                                                  {1, Color::hex(0xe8b060)}}));
      glow(cv, lens);
      // The cage: two bars across and one down, over the glass.
      for (double y : {14.0, 24.0}) cv.stroke(segment(4.6, y, 17.4, y), darken(kIron, .3), 1.1);
      cv.stroke(segment(11, 8.6, 11, 29.4), darken(kIron, .3), 1.1);
      for (double y : {6.0, 32.0}) stud(cv, 11, y, 1.3, kIron);
    });
    lightPool(cv, 11, 19, 44, 48, kWarmLight, .45);
    haze(cv, ellipse(11, 19, 11, 13), Color::hex(0xffd070, .4), 7);
  });
}

}  // namespace

void sconce(Canvas& cv, Rect r, SconceStyle style) {
  // The bulkhead lamp makes its own DrawnHere, so it must leave before the one below is made. The
  // bracket has none and relies on this one, which lives until the call returns.
  if (style == SconceStyle::Bulkhead) return bulkheadLamp(cv, r);
  const DrawnHere drawn(cv, "sconce", r);
  if (style == SconceStyle::Bracket) return bracketSconce(cv, r);
  castShadow(cv, 1.5, 3, 2, .3, [&] {
    cv.fit(r, 20, 32, [&] {
      metal(cv, ellipse(10, 24, 4, 6.5), kBrass, .8);
      metal(cv, svgPath("M9 22 Q9 16 5 15 L5 13 Q11 13 11 22Z"), kBrass, .5);
      Shape s = svgPath("M1 14 L9 14 L7.5 3 L2.5 3Z");
      shade(cv, s, Color::hex(0xf6d9a0), {.bevel = .5}, [&] {
        cv.fill(s, Paint::radial({5, 12}, 10, {{0, Color::hex(0xfff6d8)}, {1, Color::hex(0xf2b45a)}}));
      });
      glow(cv, s);
      // The pool is centred on x = 5, the middle of the shade, because the shade sits left of the
      // wall plate.
      lightPool(cv, 5, 10, 40, 44, kWarmLight, .45);
      haze(cv, ellipse(5, 9, 9), Color::hex(0xffc060, .45), 6);
    });
  });
}

}  // namespace art
