// The tool shop's buttons. The screen draws each with its top left at the middle of its tap rectangle, so a picture
// the size of the rectangle's lower right quarter lies wholly on it: minus and plus are 50 x 50 units, buy 50 x 30.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "props/ui.h"
#include "screens/shops/shops_pictures.h"

namespace art {
namespace {

using namespace palette;
namespace T = screens_layout::tool_shop;

// The part of `tap` a picture drawn at `at` can cover.
constexpr double reach(int at, int tapEnd) {
  return tapEnd - at;
}
constexpr double kStep = reach(T::kMinusButton.x, T::kMinus.x2);
constexpr double kBuyW = reach(T::kBuyButton.x, T::kBuy.x2), kBuyH = reach(T::kBuyButton.y, T::kBuy.y2);
static_assert(kStep == reach(T::kMinusButton.y, T::kMinus.y2) && kStep == reach(T::kPlusButton.x, T::kPlus.x2) &&
              kStep == reach(T::kPlusButton.y, T::kPlus.y2));

void glyphBar(Canvas& cv, Rect r) {
  Shape bar = roundRect(r, r.h / 2);
  softShape(cv, bar, kPlum.alpha(.7), 1.2);
  shade(cv, bar, kCream, {.bevel = 1, .gloss = .25});
}

// A round button with a bold minus or plus: the two read apart by shape, whatever the colour.
void paintStepButton(Canvas& cv, bool plus) {
  Point c{kStep / 2, kStep / 2 - .5};
  roundButton(cv, c, kStep / 2 - 2);
  double arm = kStep * .24, thick = kStep * .12;
  glyphBar(cv, {c.x - arm, c.y - thick / 2, 2 * arm, thick});
  if (plus) glyphBar(cv, {c.x - thick / 2, c.y - arm, thick, 2 * arm});
  develop(cv, {.vignette = 0, .grain = .4});
}

// Buy: a lit pill with a coin and a tick, paying coins and saying yes in every language.
void paintBuyButton(Canvas& cv) {
  Rect pill{1.5, 1.5, kBuyW - 3, kBuyH - 4};
  softShape(cv, roundRect(pill.inset(-1), pill.h / 2 + 1), Color::hex(0xffd070, .55), 2.5);
  castShadow(cv, .5, 1.5, 1.2, .5, [&] {
    metal(cv, roundRect(pill, pill.h / 2), kBrass, 1.2);
    shade(cv, roundRect(pill.inset(2.4), pill.h / 2 - 2.4), Color::hex(0x3a8048), {.bevel = 1.4, .gloss = .3});
  });
  double d = pill.h - 8;
  coin(cv, {pill.x + 5, pill.centerY() - d / 2, d, d});
  Shape tick = [&](cairo_t* cr) {
    double x = pill.x + 29, y = pill.centerY();
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 4.5, y + 5);
    cairo_line_to(cr, x + 13, y - 6);
  };
  cv.stroke(tick, kPlum.alpha(.6), 5.4);
  cv.stroke(tick, kCream, 3.6);
  develop(cv, {.vignette = 0, .grain = .4});
}

}  // namespace

std::vector<Picture> toolShopPictures() {
  int step = int(kStep * kPixelsPerUnit);
  return {
      {"images/minus@2x.png", step, step, [](Canvas& cv) { paintStepButton(cv, false); }},
      {"images/plus@2x.png", step, step, [](Canvas& cv) { paintStepButton(cv, true); }},
      {"images/buy@2x.png", int(kBuyW * kPixelsPerUnit), int(kBuyH * kPixelsPerUnit), paintBuyButton},
  };
}

}  // namespace art
