// Room 4's carried things: their big pictures, icons and the pictures of them where they lie.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/items.h"
#include "rooms/room04/room04.h"

namespace art::room04 {

using namespace level04;

Shape keyMark(int mark) {
  switch (mark) {
    case 0:
      return ellipse(50, 50, 40);
    case 1:
      return polygon({{50, 8}, {94, 88}, {6, 88}});
    case 2:
      return roundRect({12, 12, 76, 76}, 4);
    default:
      return polygon({{50, 4}, {96, 50}, {50, 96}, {4, 50}});
  }
}

// A DVD button's symbol centred on (cx, cy), `k` times the size the player's close-up shows it: the book's notes
// draw the same marks.
void dvdSymbol(Canvas& cv, int button, double cx, double cy, double k, Color ink) {
  auto at = [&](double x, double y) { return Point{cx + x * k, cy + y * k}; };
  switch (button) {
    case kBack:
      cv.fill(polygon({at(0, -7), at(0, 7), at(-10, 0)}) + polygon({at(10, -7), at(10, 7), at(0, 0)}), ink);
      break;
    case kPlay:
      cv.fill(polygon({at(-6, -8), at(-6, 8), at(8, 0)}), ink);
      break;
    case kPause:
      cv.fill(roundRect({cx - 7 * k, cy - 8 * k, 5 * k, 16 * k}) + roundRect({cx + 2 * k, cy - 8 * k, 5 * k, 16 * k}),
              ink);
      break;
    case kStop:
      cv.fill(roundRect({cx - 7 * k, cy - 7 * k, 14 * k, 14 * k}), ink);
      break;
    case kSpeed:
      cv.fill(polygon({at(-10, -7), at(-10, 7), at(0, 0)}) + polygon({at(0, -7), at(0, 7), at(10, 0)}), ink);
      break;
  }
}

// A soft drawing pencil centred on the origin, lying along x: a hexagonal mustard barrel with no eraser, its end cut
// square, and a long cone of bare wood whittled back by a knife to a long exposed lead, worn flat along one side as
// a pencil is when its side rubs.
void pencilBody(Canvas& cv) {
  const Color lead = Color::hex(0x3e3e46), wood = Color::hex(0xe8c8a0);
  shade(cv, roundRect({-52, -8, 56, 16}, 1.5), kMustard, {.bevel = 1.5});
  for (double y : {-2.7, 2.7}) cv.stroke(segment(-51, y, 3, y), darken(kMustard, .25), .8);
  shade(cv, ellipse(-52, 0, 2.4, 8), darken(kMustard, .2));
  cv.fill(ellipse(-52, 0, 3, 3), lead);
  // The wood cone, its knife cuts facets along it.
  shade(cv, polygon({{4, -8}, {22, -4.2}, {22, 4.2}, {4, 8}}), wood);
  for (double y : {-4.4, 0.2, 4.6}) cv.stroke(segment(6, y, 20, y * .5), darken(wood, .18), .6);
  cv.stroke(svgPath("M4 -8 C6.5 -5 6.5 5 4 8"), darken(kMustard, .3), .9);
  // The lead: long and thick, a flat worn facet catching the light along its side.
  shade(cv, polygon({{21, -4.3}, {46, -2}, {50, 0}, {46, 2.4}, {21, 4.3}}), lead, {.bevel = 1, .gloss = .5});
  cv.fill(polygon({{22, 1}, {46, 1.1}, {49, .2}, {22, 3.6}}), Color::hex(0x8a8a96).alpha(.65));
  cv.stroke(segment(23, -2.6, 45, -1.2), palette::kHighlight.alpha(.45), .7);
}

void pencil(Canvas& cv) {
  cv.at(50, 50, -30, 1.04, [&] { pencilBody(cv); });
}

void book(Canvas& cv, bool open) {
  if (!open) {
    castShadow(cv, 2, 3, 3, .3, [&] {
      shade(cv, roundRect({14, 10, 72, 82}, 3), Color::hex(0xf0e6d0));
      shade(cv, roundRect({10, 8, 72, 82}, 3), kRust, {.bevel = 2});
    });
    shade(cv, roundRect({10, 8, 10, 82}, 2), darken(kRust, .25));
    // A film reel stamped on the cover.
    cv.stroke(ellipse(50, 46, 20), kMustard, 3);
    for (int k = 0; k < 6; ++k) {
      const double a = k * 3.14159 / 3;
      cv.fill(ellipse(50 + 11 * std::cos(a), 46 + 11 * std::sin(a), 4), kMustard);
    }
    cv.fill(ellipse(50, 46, 3), kMustard);
    return;
  }
  castShadow(cv, 2, 3, 3, .3, [&] {
    shade(cv, roundRect({4, 14, 92, 72}, 3), kRust, {.bevel = 2});
    paper(cv, roundRect({8, 16, 42, 66}, 2), kCreamPaper);
    paper(cv, roundRect({50, 16, 42, 66}, 2), kCreamPaper);
  });
  cv.stroke(segment(50, 16, 50, 82), palette::kPlum.alpha(.35), 1.2);
  // The film night's notes: the five presses numbered in the order the caption tells them, three on the left page
  // and two on the right, each mark as its button shows it, a line of pencilled notes after it.
  for (int k = 0; k < 5; ++k) {
    const double page = k < 3 ? 8 : 50, y = 28 + (k % 3) * 20;
    cv.fill(textShape(std::to_string(k + 1), page + 7, y - 6, 11, fonts::kStorybook, Align::Center), kCocoa);
    dvdSymbol(cv, kDvdOrder[k], page + 20, y, .5, kIronKey);
    for (double x = page + 28; x < page + 39; x += 4)
      cv.stroke(segment(x, y + 1, x + 2.5, y + 1), palette::kPlum.alpha(.3), 1);
  }
}

// Twine laced criss-cross between two rows of eyelets from y0 to y1, knotted at the top: a thing bound shut
// that scissors cut free.
void lacing(Canvas& cv, double xl, double xr, double y0, double y1, int crosses) {
  const Color twine = Color::hex(0xe8d6a8);
  const double step = (y1 - y0) / crosses;
  for (int k = 0; k < crosses; ++k) {
    const double a = y0 + k * step, b = a + step;
    tube(cv, segment(xl, b, xr, a), twine, 2.2);
    tube(cv, segment(xr, b, xl, a), twine, 2.2);
  }
  for (int k = 0; k <= crosses; ++k)
    for (double x : {xl, xr}) stud(cv, x, y0 + k * step, 1.6, palette::kBrass);
  const double cx = (xl + xr) / 2;
  cv.at(cx, y0, 0, 1, [&] {
    for (const char* tail : {"M0 0 C8 -2 14 2 18 -4", "M0 0 C8 2 12 8 18 8"}) tube(cv, svgPath(tail), twine, 2);
  });
  stud(cv, cx, y0, 2.4, twine);
}

// A woven straw jacket filling `s` over `box`: horizontal wraps with a darker seam between them.
void straw(Canvas& cv, const Shape& s, Rect box) {
  const Color c = Color::hex(0xd8b060);
  shade(cv, s, c, {.bevel = 1.6}, [&] {
    for (double y = box.y + 2; y < box.bottom(); y += 4.5)
      cv.stroke(segment(box.x, y, box.right(), y), darken(c, .3).alpha(.6), 1);
    for (double x = box.x + 3; x < box.right(); x += 7)
      for (double y = box.y + 2; y < box.bottom(); y += 9)
        cv.stroke(segment(x, y, x, y + 4.5), lighten(c, .3).alpha(.5), 1.4);
  });
}

// A green bottle in a straw jacket laced shut with twine; the red key is bound under the lacing.
void bottle(Canvas& cv) {
  glass(cv,
        svgPath("M40 8 L60 8 L60 26 C78 34 80 44 80 56 L80 88 C80 94 76 96 70 96 L30 96 C24 96 20 94 20 88 L20 56 "
                "C20 44 22 34 40 26Z"),
        Color::hex(0x4a8a5a));
  shade(cv, roundRect({38, 2, 24, 10}, 2), kTeak);
  straw(cv, svgPath("M22 48 C30 42 70 42 78 48 L80 88 C80 94 76 97 70 97 L30 97 C24 97 20 94 20 88Z"),
        {18, 42, 64, 56});
  cv.at(50, 68, 125, .56, [&] { cv.at(-50, -50, 0, 1, [&] { redKey(cv); }); });
  lacing(cv, 36, 64, 62, 94, 3);
}

void knife(Canvas& cv) {
  cv.at(50, 50, -35, 1, [&] {
    metal(cv, svgPath("M-6 -6 L40 -6 C46 -4 48 0 48 2 L-6 6Z"), palette::kSteel, 1.4);
    wood(cv, roundRect({-46, -8, 40, 16}, 5), {-46, -8, 40, 16}, kCocoa, Grain::Across, 2);
    for (double x : {-36.0, -18.0}) stud(cv, x, 0, 2.2, palette::kBrass);
  });
}

// A computer mouse seen from above, its cable out of the nose: two buttons parted by a seam, a ribbed wheel between
// them, a darker rubber grip down its flanks. Loose, its shell is lifted to show the green board and its two screws;
// open, the board is out and the hollow where a key lies shows in the base. The hollow stays at 30..70 x 30..80.
void mouse(Canvas& cv, int step) {
  const Shape body = svgPath("M50 12 C74 12 82 34 82 56 C82 80 70 94 50 94 C30 94 18 80 18 56 C18 34 26 12 50 12Z");
  // The base is the shell's own cream in shade, so the mouse stays a white mouse with its shell off.
  const Color shell = Color::hex(0xe0d8c8), grip = darken(shell, .22);
  tube(cv, svgPath("M50 14 C50 6 56 3 64 5 C74 8 80 12 88 9"), Color::hex(0x4a4650), 3.5);
  castShadow(cv, 2, 4, 5, .4, [&] { shade(cv, body, grip, {.bevel = 2, .gloss = .3}); });
  if (step == 0) {
    const Shape top = svgPath("M50 14 C70 14 76 34 76 56 C76 76 66 88 50 88 C34 88 24 76 24 56 C24 34 30 14 50 14Z");
    shade(cv, top, shell, {.bevel = 2.5, .gloss = .45});
    // The two buttons: a seam down the middle to the palm's curve, each button a little shaded at its inner edge.
    cv.stroke(svgPath("M26 44 C38 48 62 48 74 44"), palette::kPlum.alpha(.45), 1.4);
    cv.stroke(segment(50, 14, 50, 47), palette::kPlum.alpha(.5), 1.4);
    cv.fill(svgPath("M50 15 C40 15 30 22 27 42 C36 46 44 47 50 47Z"), palette::kHighlight.alpha(.16));
    shade(cv, roundRect({45.5, 20, 9, 17}, 4.5), Color::hex(0x3a3640), {.bevel = -1});
    for (double y = 23; y < 35; y += 3) cv.stroke(segment(46.5, y, 53.5, y), Color::hex(0x8a8490), 1);
    // A glint on the shell.
    cv.fill(svgPath("M34 24 C38 18 44 16 46 18 C42 22 38 28 36 34Z"), palette::kHighlight.alpha(.5));
  } else {
    // The shell off: the base's rim round the mouse's insides.
    shade(cv, svgPath("M50 18 C68 18 76 36 76 56 C76 76 66 88 50 88 C34 88 24 76 24 56 C24 36 32 18 50 18Z"),
          step == 1 ? Color::hex(0x3a6a4a) : Color::hex(0x3a3640), {.bevel = -2});
    if (step == 1) {
      for (double y : {32.0, 44.0, 70.0}) cv.stroke(segment(32, y, 68, y + 2), Color::hex(0xd8b050).alpha(.7), 1);
      shade(cv, roundRect({45.5, 22, 9, 17}, 4.5), Color::hex(0x3a3640), {.bevel = 1});
      shade(cv, roundRect({36, 52, 28, 12}, 2), Color::hex(0x2a2a30), {.bevel = 1});
      for (double x : {34.0, 66.0}) stud(cv, x, 78, 3.2, palette::kSteel);
    } else {
      shade(cv, roundRect({30, 30, 40, 50}, 10), kCocoa, {.bevel = -3});
      innerShadow(cv, roundRect({30, 30, 40, 50}, 10), 3, 4, .6);
    }
  }
}

// A laptop satchel of navy canvas: a flap with stitched edges over its front, two leather straps down the flap on
// brass buckles, a leather handle and D-rings for its strap. Unzipped, the flap is thrown back over its top.
void computerBag(Canvas& cv, bool unzipped) {
  const Color canvas = Color::hex(0x34485e), leather = Color::hex(0x7a4a2a);
  tube(cv, svgPath("M32 32 C32 12 68 12 68 32"), leather, 6);
  castShadow(cv, 2, 4, 5, .4, [&] { fabric(cv, roundRect({8, 30, 84, 60}, 8), canvas, 3); });
  for (double x : {8.0, 92.0}) brass(cv, roundRect({x - 3, 34, 6, 8}, 2), 1);
  cv.stroke(roundRect({12, 34, 76, 52}, 6), palette::kCream.alpha(.4), .9, 2);
  if (!unzipped) {
    const Shape flap = svgPath("M8 32 L92 32 L92 60 C92 68 86 72 78 72 L22 72 C14 72 8 68 8 60Z");
    castShadow(cv, 0, 2, 3, .35, [&] { fabric(cv, flap, lighten(canvas, .08), 2.5); });
    cv.stroke(svgPath("M12 35 L88 35 L88 60 C88 65 84 68 78 68 L22 68 C16 68 12 65 12 60Z"), palette::kCream.alpha(.55),
              .9, 2);
    for (double x : {28.0, 72.0}) {
      shade(cv, roundRect({x - 5, 40, 10, 44}, 2), leather, {.bevel = 1.2});
      cv.stroke(roundRect({x - 3.5, 41, 7, 42}, 1.5), palette::kCream.alpha(.35), .6, 1.5);
      brass(cv, roundRect({x - 7, 62, 14, 10}, 2), 1.2);
      cv.fill(roundRect({x - 4, 65, 8, 4}, 1), leather);
    }
    return;
  }
  // Open: the flap thrown back, an inner pocket sealed with broad parcel tape, the shape of a key pressing through
  // it; a job for a knife.
  fabric(cv, svgPath("M10 32 L90 32 L86 20 C70 16 30 16 14 20Z"), lighten(canvas, .08), 2);
  shade(cv, roundRect({14, 38, 72, 46}, 6), Color::hex(0x22303c), {.bevel = -2});
  fabric(cv, roundRect({22, 44, 56, 36}, 3), Color::hex(0x5a6a7a), 1.5);
  cv.stroke(roundRect({24, 46, 52, 32}, 2), palette::kCream.alpha(.5), .8, 2);
  cv.stroke(svgPath("M34 62 C34 56 42 56 42 62 C42 68 34 68 34 62Z M42 62 L66 62 L66 68"), palette::kPlum.alpha(.35),
            1.6);
  // The tape runs corner to corner over the whole mouth of the pocket and across its middle, so that wherever the
  // knife meets the opened bag it meets tape.
  const Color tape = Color::hex(0xc8945a);
  for (const Shape& t : {polygon({{14, 40}, {24, 38}, {86, 76}, {86, 84}, {76, 86}, {14, 48}}),
                         polygon({{76, 38}, {86, 40}, {86, 48}, {24, 86}, {14, 84}, {14, 76}}),
                         roundRect({14, 54, 72, 11}), roundRect({44, 36, 12, 50})}) {
    shade(cv, t, tape, {.bevel = .6, .gloss = .5});
  }
  for (double x : {14.0, 86.0}) cv.stroke(segment(x, 40, x, 84), darken(tape, .3), .8, 1.5);
}

void redKey(Canvas& cv) {
  cv.at(50, 50, -35, 1, [&] {
    metal(cv, ellipse(-28, 0, 18) + ellipse(-28, 0, 8), palette::kBerry, 2.2);
    metal(cv, roundRect({-12, -5, 56, 10}, 3), palette::kBerry, 1.6);
    metal(cv, svgPath("M26 3 L26 20 L32 20 L32 13 L37 13 L37 20 L44 20 L44 3Z"), palette::kBerry, 1.4);
  });
}

// A black iron key: a round bow with its mark enamelled in cream, a collar, a shank catching the light along its
// top and a notched bit; it casts its own shadow.
void blackKey(Canvas& cv, int mark) {
  castShadow(cv, 1.5, 3, 3, .4, [&] {
    metal(cv, ellipse(26, 50, 22), kIronKey, 3);
    metal(cv, roundRect({46, 44.5, 46, 11}, 3), kIronKey, 2);
    metal(cv, svgPath("M76 53 L76 71 L82 71 L82 64 L86 64 L86 71 L92 71 L92 53Z"), kIronKey, 1.6);
  });
  cv.stroke(svgPath("M10 42 C14 32 24 28 34 30"), palette::kHighlight.alpha(.45), 2);
  cv.stroke(segment(50, 47, 88, 47), palette::kHighlight.alpha(.4), 1.4);
  metal(cv, roundRect({44, 42, 6, 16}, 2), lighten(kIronKey, .15), 1.2);
  shade(cv, ellipse(26, 50, 15), darken(kIronKey, .2), {.bevel = -1.5});
  cv.fit({13, 37, 26, 26}, 100, 100, [&] { shade(cv, keyMark(mark), palette::kCream, {.bevel = 2, .gloss = .5}); });
}

void paperFolded(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .3, [&] { paper(cv, polygon({{14, 20}, {86, 14}, {90, 82}, {18, 88}}), kCreamPaper); });
  cv.stroke(segment(16, 54, 88, 48), palette::kPlum.alpha(.3), 1.2);
  // The card's corner peeks out of the fold, its film strip printed along it.
  shade(cv, roundRect({60, 58, 24, 16}, 2), kOrange, {.bevel = .8});
  cv.fill(roundRect({60, 66, 24, 5}), kCocoa.alpha(.8));
  for (double x = 62; x < 83; x += 4) cv.fill(roundRect({x, 67.2, 2, 2.6}, .4), kCreamPaper.alpha(.85));
}

// The two rows of four that the wall lock and the paper's pressed marks share, in the rubbing's own units
// (kHintNumberSize, drawn over the unfolded paper at kHintNumberAt): a band a row and a window a digit, spaced as
// the lock spaces them.
Rect rowBand(int row) {
  return {5, 3 + row * 31.0, kHintNumberSize.x - 10, 27};
}
Rect rowWindow(int i) {
  const Rect band = rowBand(i / 4);
  const double pitch = band.w / 4;
  return {band.x + pitch * (i % 4 + .5) - 10, band.y + 3, 20, 21};
}
Shape pressedDigit(int i) {
  const Rect w = rowWindow(i);
  return textShape(std::to_string(kPaperMarks[i]), w.centerX(), w.y - 2.5, 25, fonts::kStorybook, Align::Center);
}
void inRubbingUnits(Canvas& cv, const Fn& f) {
  // The unfolded paper's 100-unit box fills 160 of its 180-unit picture from 10 in; the picture lies at (150, 60).
  const double k = 1.6;
  cv.at((kHintNumberAt.x - 160) / k, (kHintNumberAt.y - 70) / k, 0, 1 / k, f);
}

// The sheet unfolded, held under a raking light from the left: the two rows of four windows printed on it as the
// wall lock frames its digits, and in each window a dent pressed by the pen that wrote on the sheet that lay over
// it, which the light catches on one edge but does not let you read. At the upper left corner someone began to rub
// with a pencil and gave up: the band's pressed edge comes up white there in the grey.
void paperOpen(Canvas& cv) {
  const Shape sheet = roundRect({6, 10, 88, 80}, 1);
  castShadow(cv, 2, 3, 3, .3, [&] { paper(cv, sheet, kCreamPaper); });
  cv.stroke(segment(6, 44, 94, 44), palette::kPlum.alpha(.16), 1);
  cv.stroke(segment(6, 44.8, 94, 44.8), palette::kHighlight.alpha(.35), .6);
  const Color ink = Color::hex(0x5a5e6a);
  cv.clip(sheet, [&] {
    // The raking light: bright along the left edge, falling off across the sheet.
    cv.fill(sheet, Paint::linear({6, 0}, {94, 30}, {{0, palette::kHighlight.alpha(.32)},
                                                     {.55, palette::kHighlight.alpha(0)},
                                                     {1, palette::kPlum.alpha(.16)}}));
    inRubbingUnits(cv, [&] {
      for (int row = 0; row < 2; ++row) {
        cv.fill(roundRect(rowBand(row), 5), ink.alpha(.07));
        cv.stroke(roundRect(rowBand(row), 5), ink.alpha(.55), 1.3);
      }
      for (int i = 0; i < 8; ++i) {
        cv.fill(roundRect(rowWindow(i), 2.5), kCreamPaper.alpha(.8));
        cv.stroke(roundRect(rowWindow(i), 2.5), ink.alpha(.4), .9);
        // The dent: its far edges shaded and its near edges lit, both too soft to read as a figure.
        cv.clip(roundRect(rowWindow(i), 2.5), [&] {
          cv.at(-1.3, -1.1, 0, 1, [&] { softShape(cv, pressedDigit(i), palette::kPlum.alpha(.44), 2.9); });
          cv.at(1.3, 1.1, 0, 1, [&] { softShape(cv, pressedDigit(i), palette::kHighlight.alpha(.6), 2.9); });
        });
      }
      // The begun rubbing at the first window's corner: slanted grey strokes thinning to a ragged edge, the band's
      // and the window's pressed corners white through them and a scrap of the figure's curve, no more.
      const double cx = 5, cy = 4, rx = 12, ry = 8;
      cv.clip(ellipse(cx, cy, rx, ry), [&] {
        Rng& rng = cv.rng();
        for (int k = 0; k < 260; ++k) {
          const double x = rng.uniform(cx - rx - 4, cx + rx), y = rng.uniform(cy - ry, cy + ry + 2);
          const double d = std::hypot((x - cx) / rx, (y - cy) / ry);
          if (d + rng.uniform(-.15, .15) > .95) continue;
          cv.stroke(segment(x, y, x + 5, y - 2.5), Color::hex(0x4a4a52).alpha(.55 * (1.1 - d)), 1.1);
        }
        cv.stroke(roundRect(rowBand(0), 5), kCreamPaper, 1.5);
        cv.stroke(roundRect(rowWindow(0), 2.5), kCreamPaper.alpha(.8), 1);
        cv.fill(pressedDigit(0), kCreamPaper);
      });
    });
  });
}

void card(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .3, [&] { shade(cv, roundRect({8, 26, 84, 52}, 5), kOrange, {.bevel = 1.5, .gloss = .3}); });
  metal(cv, roundRect({16, 36, 18, 14}, 2), palette::kGold, 1);
  for (double y : {40.0, 44.0}) cv.stroke(segment(18, y, 32, y), darken(palette::kGold, .35), .6);
  // The film club's card: a reel printed at its corner, lines of print, a film strip along its foot.
  cv.stroke(ellipse(76, 42, 8), kCocoa.alpha(.8), 1.6);
  for (int k = 0; k < 5; ++k)
    cv.fill(ellipse(76 + 4.4 * std::cos(k * 1.2566), 42 + 4.4 * std::sin(k * 1.2566), 1.5), kCocoa.alpha(.8));
  for (const auto& [y, w] : {std::pair{38.0, 24.0}, {44.0, 18.0}, {52.0, 30.0}})
    cv.fill(roundRect({40, y, w, 2.4}, 1), kCreamPaper.alpha(.75));
  cv.fill(roundRect({8, 62, 84, 9}), kCocoa.alpha(.85));
  for (double x = 11; x < 90; x += 6) cv.fill(roundRect({x, 64, 3, 5}, .6), kCreamPaper.alpha(.85));
}

std::vector<Picture> itemPictures() {
  std::vector<Picture> v;
  struct Item {
    int icon, big;
    std::function<void(Canvas&)> paint;
  };
  const Item items[] = {
      {kIconPencil, kBigPencil, pencil},
      {kIconBook, kBigBook, [](Canvas& cv) { book(cv, false); }},
      {kIconBottle, kBigBottle, bottle},
      {kIconKnife, kBigKnife, knife},
      {kIconScissors, kBigScissors,
       [](Canvas& cv) {
         scissors(cv, {4, 4, 92, 92});
       }},
      {kIconMouse, kBigMouse, [](Canvas& cv) { mouse(cv, 0); }},
      {kIconComputerBag, kBigComputerBag, [](Canvas& cv) { computerBag(cv, false); }},
      {kIconRedKey, kBigRedKey, redKey},
      {kIconBlackKey1, kBigBlackKey1, [](Canvas& cv) { blackKey(cv, 0); }},
      {kIconBlackKey2, kBigBlackKey2, [](Canvas& cv) { blackKey(cv, 1); }},
      {kIconBlackKey3, kBigBlackKey3, [](Canvas& cv) { blackKey(cv, 2); }},
      {kIconBlackKey4, kBigBlackKey4, [](Canvas& cv) { blackKey(cv, 3); }},
      {kIconPaper, kBigPaper, paperFolded},
      {kIconCard, kBigCard, card},
  };
  for (const Item& it : items) {
    v.push_back(sprite(
        kPictures, it.icon, 30, 30,
        [p = it.paint](Canvas& cv) {
          cv.fit({1, 1, 28, 28}, 100, 100, [&] { p(cv); });
        },
        kSpriteLight));
    // In the panel whole, about three quarters of its field, clear of its frame at the top; the mouse and the
    // paper keep the field's full box, which their opened pictures and what lies on them line up with, and the
    // knife, lying long and low, keeps it so that it reads as large in the cabinet.
    const bool fullBox = it.big == kBigMouse || it.big == kBigPaper || it.big == kBigKnife;
    v.push_back(sprite(
        kPictures, it.big, 180, 180,
        [p = it.paint, fullBox](Canvas& cv) {
          cv.fit(fullBox ? Rect{10, 10, 160, 160} : Rect{18, 22, 144, 144}, 100, 100, [&] { p(cv); });
        },
        kSpriteLight));
  }
  auto big = [&](int id, std::function<void(Canvas&)> p) {
    v.push_back(sprite(
        kPictures, id, 180, 180,
        [p](Canvas& cv) {
          cv.fit({10, 10, 160, 160}, 100, 100, [&] { p(cv); });
        },
        kSpriteLight));
  };
  big(kBigMouse2, [](Canvas& cv) { mouse(cv, 1); });
  big(kBigMouse3, [](Canvas& cv) { mouse(cv, 2); });
  big(kBigComputerBag2, [](Canvas& cv) { computerBag(cv, true); });
  // Raised in its box so that the caption band under the item panel leaves the pages' foot in view.
  big(kBigBook2, [](Canvas& cv) { cv.at(0, -10, 0, 1, [&] { book(cv, true); }); });
  big(kBigPaper2, paperOpen);
  // Each black key standing in a keyhole: bow up with its mark upright, the shank down into the hole.
  const int inHole[4] = {kKeyInHole1, kKeyInHole2, kKeyInHole3, kKeyInHole4};
  for (int k = 0; k < 4; ++k)
    v.push_back(sprite(
        kPictures, inHole[k], kKeyInHoleSize.x, kKeyInHoleSize.y,
        [k](Canvas& cv) {
          // Seen from the front with its shank gone into the hole: the bow upright, its collar, and the short
          // stub of shank before the plate, foreshortened, with its shadow on the plate below.
          const double cx = kKeyInHoleSize.x / 2;
          softShape(cv, ellipse(cx + 2, 62, 8, 4), palette::kPlum.alpha(.5), 2);
          metal(cv, polygon({{cx - 3.5, 24}, {cx + 3.5, 24}, {cx + 2.5, 58}, {cx - 2.5, 58}}), kIronKey, 1.4);
          cv.stroke(segment(cx - 1.5, 26, cx - 1, 56), palette::kHighlight.alpha(.35), 1);
          metal(cv, ellipse(cx, 58, 5, 2.4), darken(kIronKey, .2), 1);
          castShadow(cv, 1, 2, 2, .4, [&] { metal(cv, ellipse(cx, 13, 12), kIronKey, 2.4); });
          metal(cv, roundRect({cx - 5, 23, 10, 4}, 1.5), lighten(kIronKey, .15), 1);
          cv.fit({cx - 7, 6, 14, 14}, 100, 100, [&] { shade(cv, keyMark(k), palette::kCream, {.bevel = 1.5}); });
        },
        kSpriteLight));
  // The things where they lie, in their drawn sizes: each paints a band 100 wide and as high as its shape asks.
  auto flat = [&](int id, room::Point size, std::function<void(Canvas&, double)> p) {
    v.push_back(sprite(
        kPictures, id, size.x, size.y,
        [size, p](Canvas& cv) {
          contactShadow(cv, size.x / 2, size.y - 1.5, size.x * .42, 2);
          const double band = 100 * size.y / size.x;
          // Each throws its own shadow on what it lies on, away from the lamp: it goes when the thing is taken.
          cv.fit({0, 0, size.x, size.y}, 100, band, [&] { castShadow(cv, 2, 4, 3, .5, [&] { p(cv, band); }); });
        },
        kSpriteLight));
  };
  flat(kPencilOnBed, kPencilSize, [](Canvas& cv, double h) { cv.at(52, h / 2, -4, .95, [&] { pencilBody(cv); }); });
  flat(kScissorsOnBed, kScissorsSize, [](Canvas& cv, double) { scissors(cv, {20, -6, 60, 56}); });
  flat(kBottleOnBed, kBottleSize, [](Canvas& cv, double) {
    glass(cv,
          svgPath("M6 14 C6 4 14 2 26 2 L58 2 C68 2 72 8 78 12 L90 12 L90 26 L78 26 C72 30 68 36 58 36 L26 36 C14 36 6 "
                  "34 6 24Z"),
          Color::hex(0x4a8a5a));
    shade(cv, roundRect({88, 10, 10, 18}, 2), kTeak);
    // Its straw jacket, the red key bound under the twine.
    straw(cv, roundRect({6, 2, 52, 34}, 10), {6, 2, 52, 34});
    cv.at(32, 19, 0, .42, [&] { cv.at(-50, -50, 0, 1, [&] { redKey(cv); }); });
    for (double x : {18.0, 32.0, 46.0}) tube(cv, segment(x - 5, 2, x + 5, 36), Color::hex(0xe8d6a8), 2.4);
  });
  flat(kBookOnFloor, kBookSize, [](Canvas& cv, double) {
    shade(cv, roundRect({6, 22, 88, 12}, 2), Color::hex(0xf0e6d0));
    shade(cv, polygon({{12, 4}, {90, 4}, {96, 26}, {4, 26}}), kRust, {.bevel = 1.5});
    cv.stroke(ellipse(50, 15, 14, 7), kMustard, 2.4);
  });
  flat(kMouseOnDesk, kMouseSize,
       [](Canvas& cv, double h) { cv.at(50, h / 2, 90, .6, [&] { cv.at(-50, -50, 0, 1, [&] { mouse(cv, 0); }); }); });
  flat(kBagOnFloor, kBagSize, [](Canvas& cv, double) { cv.place(0, -12, 1, .7, [&] { computerBag(cv, false); }); });
  return v;
}

}  // namespace art::room04
