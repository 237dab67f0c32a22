// The room's carried things: box, scissors, the two keys, the plastic sheet with its print and the print cut out.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room39/room39.h"

namespace art::room39 {

using namespace level39;
using namespace palette;

namespace {

constexpr Color kFilm = Color::hex(0xcfe6ee, .55);
constexpr Color kInk = Color::hex(0x2a2a3a);

// The mark that says "cut here": small ink scissors opening along the line, their blades pointing along it.
void scissorsMark(Canvas& cv, Point at, double angle) {
  cv.at(at.x, at.y, angle, 1.2, [&] {
    for (int side : {-1, 1}) {
      cv.fill(svgPath("M0 0 L15 " + std::to_string(side * 1.2) + " L15 " + std::to_string(side * 3.2) + " Z"), kInk);
      cv.stroke(ellipse(-7, side * 4.6, 4, 3), kInk, 2);
      cv.stroke(segment(-3.4, side * 3, 0, 0), kInk, 2);
    }
    cv.fill(ellipse(0, 0, 1.4), kCream);
  });
}

// The print as it lies on the film, centred on c: a whorl and, on the uncut sheet, the cut line around it with the
// scissors' mark on it, so the sheet says it must be cut before it fits the round reader.
void print(Canvas& cv, Point c, bool cutLine) {
  cv.at(c.x, c.y, -8, 1, [&] { whorl(cv, 34, kInk, 2.2); });
  if (!cutLine) return;
  cv.stroke(ellipse(c.x, c.y + 3, 46, 52), kPlum.alpha(.9), 2.2, 5);
  // On the line's upper left, where the blades would start.
  cv.fill(ellipse(c.x - 33, c.y - 35, 12), Color::hex(0xdcecf0));
  scissorsMark(cv, {c.x - 32, c.y - 34}, 45);
}

// A piece of stiff clear film: its cut edge seen as a thin darker band below and right of it, a bright rim along its
// upper left where the lamp catches the edge, and a broad sheen across its face.
void film(Canvas& cv, const Shape& piece, Rect bounds) {
  cv.at(2.4, 3, 0, 1, [&] { cv.fill(piece, Color::hex(0x7f98a4, .9)); });
  cv.fill(piece, kFilm.alpha(.85));
  cv.clip(piece, [&] {
    cv.fill(roundRect(bounds), Paint::linear({bounds.x, bounds.y}, {bounds.right(), bounds.bottom()},
                                             {{0, kHighlight.alpha(.35)},
                                              {.35, kHighlight.alpha(0)},
                                              {.55, kHighlight.alpha(.18)},
                                              {.7, kHighlight.alpha(0)},
                                              {1, Color::hex(0x5f7a86, .25)}}));
  });
  cv.stroke(piece, Color::hex(0x6f8e9a), 2);
  cv.at(-1, -1, 0, 1, [&] {
    cv.clip(roundRect({bounds.x - 4, bounds.y - 4, bounds.w * .6, bounds.h * .6}),
            [&] { cv.stroke(piece, kHighlight.alpha(.9), 1.6); });
  });
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      {fileOf(kPictures, kBigBox), 360, 360, [](Canvas& cv) { box(cv); }},
      {fileOf(kPictures, kBigFingerprint), 360, 360,
       [](Canvas& cv) {
         castShadow(cv, 3, 5, 4, .4, [&] {
           Shape disc = ellipse(90, 93, 52, 58);
           film(cv, disc, {38, 35, 104, 116});
           print(cv, {90, 90}, false);
           cv.stroke(svgPath("M58 58 Q70 44 92 42"), kHighlight.alpha(.8), 3);
         });
       }},
      {fileOf(kPictures, kBigPlastics), 360, 360,
       [](Canvas& cv) {
         castShadow(cv, 3, 5, 4, .35, [&] {
           cv.at(90, 90, 6, .8, [&] {  // with a margin inside the card all round
             Shape sheet = roundRect({-74, -70, 148, 140}, 4);
             film(cv, sheet, {-74, -70, 148, 140});
             cv.stroke(svgPath("M-62 -58 L-20 -62"), kHighlight.alpha(.8), 3);
             print(cv, {0, 0}, true);
           });
         });
       }},
      {fileOf(kPictures, kBigPurpleKey), 360, 360, [](Canvas& cv) { purpleKey(cv); }},
      {fileOf(kPictures, kBigScissors), 360, 360,
       [](Canvas& cv) {
         scissors(cv, {10, 10, 160, 160});
       }},
      {fileOf(kPictures, kBigYellowKey), 360, 360, [](Canvas& cv) { yellowKey(cv); }},
  };
}

}  // namespace art::room39
