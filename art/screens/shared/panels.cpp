// Item view, item panel, word bar, the review windows and the shop tiles.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/items.h"
#include "props/symbols.h"
#include "props/ui.h"
#include "screens/shared/shared_pictures.h"
#include "shell/text_panels_layout.h"

namespace art {

using namespace palette;

void itemViewGround(Canvas& cv) {
  ambient(cv, Color::hex(0xb0a0a8));
  for (double y = 0; y < 320; y += 32) {
    Rect plank{0, y, 480, 32};
    Color c = mix(Color::hex(0x6a3e28), Color::hex(0x8a5434), cv.rng().uniform());
    cv.clip(roundRect(plank),
            [&] { shade(cv, roundRect(plank), c, {.bevel = .8}, [&] { woodGrain(cv, plank, c, Grain::Across); }); });
    for (double x : {18.0, 462.0}) stud(cv, x, y + 16, 1.3, Color::hex(0x8a7060));
  }
  constexpr text_panels::Panel field = text_panels::kMatField;
  constexpr double in = text_panels::kMatInset;
  Rect mat{field.x1 - in, field.y1 - in, field.x2 - field.x1 + 2 * in, field.y2 - field.y1 + 2 * in};
  castShadow(cv, 2, 5, 5, .6, [&] {
    Color felt = Color::hex(0x2f6a5e);
    fabric(cv, roundRect(mat, 14), felt, 2.5);
    cv.clip(roundRect(mat.inset(in), 8), [&] {
      // A woven pattern, quiet enough that nothing laid on it competes with it.
      for (double y = mat.y; y < mat.bottom(); y += 18)
        for (double x = mat.x + (static_cast<int>(y / 18) % 2) * 9; x < mat.right(); x += 18)
          cv.fill(star(x, y, 3.2, 1.1, 4), lighten(felt, .3).alpha(.12));
    });
    cv.stroke(roundRect(mat.inset(8), 9), kBrass.alpha(.7), 1.2, 3);
    for (int sx : {0, 1})
      for (int sy : {0, 1}) {
        double x = sx ? mat.right() - 20 : mat.x + 20, y = sy ? mat.bottom() - 20 : mat.y + 20;
        cv.at(x, y, sx ? (sy ? 225 : 135) : (sy ? 315 : 45), .7, [&] { flourish(cv, kBrass.alpha(.6), 1.1); });
      }
  });
  lightPool(cv, 240, 150, 190, 130, kLamplight, .55);
  lightPool(cv, 240, 150, 90, 70, kLamplight, .25);
  motes(cv, {150, 70, 180, 160}, 18);
}

namespace {

void paintItemView(Canvas& cv) {
  itemViewGround(cv);
  develop(cv, {.vignette = .55});
}

// The frame behind an item panel: drawn at (150, 55); the 180 x 180 item lies on it at (150, 60) with its top 15
// units in. The picture is opaque and its top stands beside the clock's tab, which hangs to y 66: the card itself
// runs up to the picture's top, one card in an even rim of wood that the tab overlaps, as the bar overlaps
// everything under it. A strip of another shape beside the tab reads as a label cut off by it. The board is square:
// the picture has no clear pixels, so a rounded corner would show black.
void paintItemFrame(Canvas& cv) {
  const Rect all{0, 0, 180, 190};
  wood(cv, roundRect(all), all, darken(ui::kWood, .08), Grain::Across, 2);
  innerShadow(cv, roundRect(all), 1.2, 2.5, .5);
  cv.stroke(roundRect(all.inset(.6)), lighten(kBrass, .05).alpha(.55), .8);
  creamPanel(cv, {3, 3, 174, 184}, 8);
  develop(cv, {.vignette = 0, .grain = .6});
}

// The word bar under a caption: drawn at (0, y - 15), the words at (x, y + 5) and a second line 20 below; in room 4
// three rows of small English text 12, 26 and 40 units down. As slim and as clear as those rows allow: the plum
// is dense only behind the rows (y 10..54) and thins out to nothing at the panel's edges, so the view shows through.
void paintWordBar(Canvas& cv) {
  constexpr text_panels::Panel b = text_panels::kWordBand;
  Rect band{b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1};
  // Dark enough that a line of text reads as standing on a band of its own over any floor or rug, its edges soft.
  cv.fill(roundRect(band), Paint::vertical(band, {{0, kPlum.alpha(0)},
                                                  {.1, kPlum.alpha(.74)},
                                                  {.5, kPlum.alpha(.82)},
                                                  {.9, kPlum.alpha(.74)},
                                                  {1, kPlum.alpha(0)}}));
  for (double y : {band.y + 6, band.bottom() - 6}) {
    cv.fill(roundRect({30, y - .5, 420, 1}),
            Paint::linear({30, 0}, {450, 0}, {{0, kBrass.alpha(0)}, {.5, kBrass.alpha(.85)}, {1, kBrass.alpha(0)}}));
  }
}

// A window that the game fills with two lines of text centred on x 250 (in screen units): drawn at (120, 70).
// The game writes its lines in cream, so the field under them (y 70..150 here) is dark; the emblem sits above.
void paintWindow(Canvas& cv, bool withCoins) {
  using namespace text_panels;
  constexpr Panel field = kWindowField.movedBy(-kWindowX, -kWindowY);
  darkPanel(cv,
            {field.x1 - kFrame, field.y1 - kFrame, field.x2 - field.x1 + 2 * kFrame, field.y2 - field.y1 + 2 * kFrame},
            16);
  if (withCoins) {
    for (int i = 0; i < 3; i++) coin(cv, {94.0 + i * 24, 30.0 - (i % 2) * 6, 28, 28});
  } else {
    for (int i = 0; i < 5; i++)
      shade(cv, star(82.0 + i * 24, 46 - (i % 2) * 3, 9, 3.8, 5), kGold, {.bevel = 1.4, .gloss = .3});
  }
  cv.fill(roundRect({40, 162, 180, .8}),
          Paint::linear({40, 0}, {220, 0}, {{0, kBrass.alpha(0)}, {.5, kBrass.alpha(.7)}, {1, kBrass.alpha(0)}}));
}

// The close button of those windows, drawn at (132, 80) and tapped in 132..162 x 80..110.
void paintCloseButton(Canvas& cv) {
  closeButton(cv, {15, 15}, 13);
}

// A banner space that no scene shows: a quiet strip of brass and teal.
void paintBanner(Canvas& cv) {
  cv.fill(roundRect({0, 0, 320, 50}), ui::kDeep);
  woodGrain(cv, {0, 0, 320, 50}, ui::kWood, Grain::Across);
  plaque(cv, roundRect({6, 6, 308, 38}, 8), ui::kFace);
  for (int i = 0; i < 9; i++) cv.fill(star(40.0 + i * 30, 25, 4, 1.4, 4), kBrass.alpha(.5));
  develop(cv, {.vignette = .2});
}

// A shop tile of coins. The coin shop writes its captions under the tile; the free-coins screen writes them inside,
// near the bottom, so that tile gets a dark band there.
void paintCoinTile(Canvas& cv, double w, double h, bool captionBand) {
  creamPanel(cv, {2, 2, w - 4, h - 4}, 9);
  // The free-coins screen writes each tile's caption across the tile's foot: the band carries the white text.
  if (captionBand) cv.fill(roundRect({3, h - 26, w - 6, 24}, 6), ui::kDeep.alpha(.85));
  double cx = w / 2, base = captionBand ? h * .56 : h * .62;
  for (int i = 0; i < 4; i++) coin(cv, {cx - 22 + i * 9.0, base - 16 - (i % 2) * 4.0, 22, 22});
  coin(cv, {cx - 12, base - 28, 24, 24});
}

void paintCoinPile(Canvas& cv) {
  for (int i = 0; i < 5; i++) coin(cv, {6.0 + i * 6, 20.0 - std::abs(i - 2) * 4, 22, 22});
}

}  // namespace

std::vector<Picture> panelPictures() {
  return {
      {"images/tools_bg2_g5@2x.jpg", 960, 640, paintItemView, {{"back", spanRect(420, 480, 40, 120)}}},
      {"images/vk9_toolbg_g5@2x.jpg", 360, 380, paintItemFrame, {{"item", {0, 5, 180, 180}}}},
      {"images/vk9_wordbg_g5@2x.png", 960, 128, paintWordBar},
      {"images/goodreview_g5@2x.png",
       520,
       440,
       [](Canvas& cv) { paintWindow(cv, true); },
       {{"close", spanRect(12, 42, 10, 40)}}},
      {"images/review_g5@2x.png",
       520,
       440,
       [](Canvas& cv) { paintWindow(cv, false); },
       {{"close", spanRect(12, 42, 10, 40)}}},
      {"images/vk9_imgadsbanner_g5@2x.png", 60, 60, paintCloseButton},
      {"images/ads_banner@2x.jpg", 640, 100, paintBanner},
      {"images/shopicon@2x.png", 184, 150, [](Canvas& cv) { paintCoinTile(cv, 92, 75, false); }},
      {"images/free_coin_bg_g5@2x.png", 180, 220, [](Canvas& cv) { paintCoinTile(cv, 90, 110, true); }},
      {"images/free_coin_icon2_g5@2x.png", 100, 100, paintCoinPile},
  };
}

}  // namespace art
