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
  cv.at(at.x, at.y, angle, 1.7, [&] {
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
  cv.fill(ellipse(c.x - 33, c.y - 35, 17), kFilm.alpha(1));
  scissorsMark(cv, {c.x - 31, c.y - 33}, 45);
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      {fileOf(kPictures, kBigBox), 360, 360, [](Canvas& cv) { box(cv); }},
      {fileOf(kPictures, kBigFingerprint), 360, 360,
       [](Canvas& cv) {
         castShadow(cv, 3, 5, 4, .4, [&] {
           Shape disc = ellipse(90, 93, 52, 58);
           cv.fill(disc, kFilm.alpha(.8));
           cv.stroke(disc, Color::hex(0x8aa8b4), 2);
           print(cv, {90, 90}, false);
           cv.stroke(svgPath("M58 58 Q70 44 92 42"), kHighlight.alpha(.8), 3);
         });
       }},
      {fileOf(kPictures, kBigPlastics), 360, 360,
       [](Canvas& cv) {
         castShadow(cv, 3, 5, 4, .35, [&] {
           cv.at(90, 90, 6, .8, [&] {  // with a margin inside the card all round
             Shape sheet = roundRect({-74, -70, 148, 140}, 4);
             cv.fill(sheet, kFilm);
             cv.stroke(sheet, Color::hex(0x8aa8b4), 2);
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
