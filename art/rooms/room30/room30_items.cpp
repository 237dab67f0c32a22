// The carried things, in 180 x 180 boxes on a clear ground: the book shut and open, the ski pass, the three keys,
// the lighter and the snowman.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room30/room30.h"

namespace art::room30 {

using namespace level30;
using namespace palette;

namespace {

constexpr Color kBookCloth = Color::hex(0x2f5f8a);

void bookShut(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    paper(cv, roundRect({34, 30, 118, 126}, 4), kCream);
    fabric(cv, roundRect({28, 24, 116, 130}, 6), kBookCloth, 3);
    fabric(cv, roundRect({28, 24, 16, 130}, 5), darken(kBookCloth, .25), 2);
  });
  // A snowflake stamped in gold on the cover.
  for (int i = 0; i < 3; i++) cv.at(94, 88, i * 60, 1, [&] { tube(cv, segment(0, -30, 0, 30), kGold, 3.4); });
  shade(cv, ellipse(94, 88, 6), kGold, {.bevel = 1});
}

// The open book: on each page the three signs of the lock box in rows, top to bottom, as many as the wheel's digit.
void bookOpenAt(Canvas& cv);

void bookOpen(Canvas& cv) {
  cv.at(9, 12, 0, .9, [&] { bookOpenAt(cv); });
}

void bookOpenAt(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    fabric(cv, roundRect({4, 28, 172, 128}, 6), kBookCloth, 3);
    paper(cv, svgPath("M10 34 C40 28 70 30 90 40 L90 150 C70 140 40 138 10 144Z"), kCream);
    paper(cv, svgPath("M90 40 C110 30 140 28 170 34 L170 144 C140 138 110 140 90 150Z"), kCream);
  });
  softShape(cv, roundRect({86, 40, 8, 110}), kPlum.alpha(.3), 3);
  // Seven signs fit a row across the spread; the gutter stays clear.
  for (int row = 0; row < 3; row++) {
    const int count = kBookCounts[row];
    const double y = 52 + row * 32, size = 16, step = 17;
    for (int i = 0; i < count; i++) {
      const int perPage = (count + 1) / 2;
      const bool left = i < perPage;
      const int j = left ? i : i - perPage;
      const double x = left ? 86 - (perPage - j) * step : 96 + j * step;
      sign(cv, kWheelSigns[row], {x, y, size, size});
    }
  }
}

void skiPass(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    cv.at(90, 92, -8, 1, [&] {
      shade(cv, roundRect({-70, -46, 140, 92}, 10), Color::hex(0x3a78b4), {.bevel = 2, .gloss = .3});
      shade(cv, roundRect({-70, 18, 140, 22}), kBerry, {.bevel = .8});
      mountainMark(cv, {-40, -36, 80, 56});
      cv.fill(roundRect({-62, -40, 14, 6}, 3), Color::hex(0x1e2a3a));  // the punched hole
    });
  });
}

void lighter(Canvas& cv) {
  castShadow(cv, 3, 5, 4, .45, [&] {
    cv.at(90, 94, 18, 1, [&] {
      shade(cv, roundRect({-26, -20, 52, 84}, 8), kBerry, {.bevel = 2.4, .gloss = .5});
      metal(cv, roundRect({-28, -52, 56, 36}, 6), kSteel, 2);
      for (int i = 0; i < 4; i++) cv.fill(ellipse(-14 + i * 9.4, -38, 2.4), darken(kSteel, .5));
      metal(cv, ellipse(18, -62, 10), Color::hex(0x8a8494), 1.6);  // the flint wheel
      for (int i = 0; i < 6; i++)
        cv.at(18, -62, i * 30, 1, [&] { cv.stroke(segment(-9, 0, 9, 0), darken(kSteel, .55), .8); });
    });
  });
}

void snowmanAt(Canvas& cv);

// The snowman stands whole in its box, hat to foot, with room above the hat.
void snowman(Canvas& cv) {
  cv.at(19.8, 24, 0, .78, [&] { snowmanAt(cv); });
}

void snowmanAt(Canvas& cv) {
  castShadow(cv, 3, 4, 4, .35, [&] {
    const Paint snow = Paint::radial({80, 90}, 80, {{0, Color::hex(0xfdfeff)}, {1, Color::hex(0xc2cee0)}});
    cv.fill(ellipse(90, 140, 44, 34), snow);
    cv.fill(ellipse(90, 86, 32, 28), snow);
    cv.fill(ellipse(90, 42, 24), snow);
    cv.stroke(ellipse(90, 140, 44, 34), Color::hex(0x8a9ab8), 1.2);
    cv.stroke(ellipse(90, 86, 32, 28), Color::hex(0x8a9ab8), 1.2);
    cv.stroke(ellipse(90, 42, 24), Color::hex(0x8a9ab8), 1.2);
    fabric(cv, svgPath("M62 62 C80 70 100 70 118 62 L120 72 C100 80 80 80 60 72Z"), kChalet.cloth, 1.6);
    fabric(cv, roundRect({104, 68, 12, 34}, 4), kChalet.cloth, 1.4);
    shade(cv, roundRect({68, 10, 44, 10}, 3), Color::hex(0x3a2a36), {.bevel = 1});
    shade(cv, roundRect({76, -8, 28, 22}, 3), Color::hex(0x3a2a36), {.bevel = 1});
  });
  for (double x : {82.0, 98.0}) cv.fill(ellipse(x, 38, 3), Color::hex(0x2a1e26));
  shade(cv, polygon({{90, 44}, {114, 48}, {90, 50}}), Color::hex(0xe87a2a), {.bevel = .8});
  for (double y : {88.0, 104.0, 130.0}) cv.fill(ellipse(90, y, 3.2), Color::hex(0x2a1e26));
  // A green glint deep in the belly: something frozen inside.
  softShape(cv, ellipse(96, 140, 8, 5), kGreen.alpha(.35), 4);
}

}  // namespace

std::vector<Picture> itemPictures() {
  std::vector<Picture> items;
  const Finishing finish{.develop = {.vignette = 0, .grain = .4}};
  auto add = [&](int id, void (*paint)(Canvas&)) { items.push_back(item(kPictures, id, paint, finish)); };
  add(kBigBook, bookShut);
  add(kBigBook2, bookOpen);
  add(kBigCard, skiPass);
  add(kBigLighter, lighter);
  add(kBigSnowman, snowman);
  const int keys[3] = {kBigGreenKey, kBigYellowKey, kBigPurpleKey};
  for (int k = 0; k < 3; k++)
    items.push_back(item(
        kPictures, keys[k],
        [k](Canvas& cv) {
          colouredKey(cv, {16, 16, 148, 148}, kHoleBows[k], kHoleColors[k]);
        },
        finish));
  return items;
}

}  // namespace art::room30
