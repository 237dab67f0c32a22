// The hint screen's cells, their locks, the unlock button and the blinking shop icon.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "props/lock.h"
#include "props/ui.h"
#include "screens/shared/shared_pictures.h"

namespace art {
namespace {

using namespace palette;

// A hint cell, 50 x 50, drawn at (80 + 50c, 65 + 50r): a bulb medallion. The game draws the same picture for every
// cell; the tile stands in the picture's lower right, so the six columns and four rows sit on the middle of the
// menus' panel (the grid's pictures alone lie 10 units left of it).
constexpr Rect kCellTile{10, 10, 40, 40};

void paintHintCell(Canvas& cv) {
  const Rect t = kCellTile;
  castShadow(cv, 0, 1.6, 1.4, .5, [&] {
    wood(cv, roundRect(t, 8.5), t, lighten(ui::kWood, .1), Grain::Across, 1.6);
    metal(cv, roundRect(t.inset(3.3), 6.5), kBrass, .8);
    shade(cv, roundRect(t.inset(5.2), 5.5), ui::kFace, {.bevel = 2.5, .gloss = .15});
  });
  bulb(cv, {t.x + 10, t.y + 8.5, 21, 23}, true);
}

// Drawn over a cell that is still locked: the cell dims and a padlock hangs on it.
void paintHintLock(Canvas& cv) {
  const Rect t = kCellTile;
  cv.fill(roundRect(t, 8.5), kPlum.alpha(.55));
  padlock(cv, {t.x + 8, t.y + 7, 25, 27}, LockState::Closed, Color::hex(0xc8c0b8));
}

// Unlock the next hint: an open padlock on a coin, tapped in 420..480 x 260..320, drawn at (416, 274).
void paintHintUnlock(Canvas& cv) {
  roundButton(cv, {32, 22}, 20);
  padlock(cv, {19, 6, 26, 28}, LockState::Open);
  coin(cv, {34, 24, 16, 16});
}

// The shop icon, drawn at (416, 42) in two alternating frames: a coin purse whose sparkle blinks.
void paintShopIcon(Canvas& cv, bool sparkle) {
  castShadow(cv, 1, 3, 2, .45, [&] {
    Shape purse = svgPath("M10 24 C8 34 12 44 28 45 C44 44 48 34 46 24 C44 18 38 16 28 16 C18 16 12 18 10 24Z");
    fabric(cv, purse, Color::hex(0xb0483a), 3);
    tube(cv, svgPath("M16 19 Q28 24 40 19"), Color::hex(0xe0b060), 1.6);
    metal(cv, roundRect({22, 12, 12, 6}, 3), kBrass, 1);
  });
  for (Point p : {Point{34, 8}, Point{20, 6}, Point{44, 12}}) coin(cv, {p.x - 6, p.y - 6 + 8, 12, 12});
  if (sparkle) {
    softShape(cv, ellipse(46, 10, 6), Color::hex(0xfff0b0, .8), 2);
    cv.fill(star(46, 10, 7, 1.4, 4), kHighlight);
    cv.fill(star(12, 14, 4, 1, 4), kHighlight.alpha(.9));
  }
}

}  // namespace

std::vector<Picture> hintPictures() {
  return {
      {"images/hint_coin_g5@2x.png", 100, 100, paintHintCell, {{"cell", spanRect(0, 60, 0, 50)}}},
      {"images/hint_lock_g5@2x.png", 100, 100, paintHintLock},
      {"images/hint_unlock_g5@2x.png", 120, 92, paintHintUnlock, {{"unlock", spanRect(4, 64, -14, 46)}}},
      {"images/vk9_shopicon_g5@2x.png", 112, 96, [](Canvas& cv) { paintShopIcon(cv, false); }},
      {"images/vk9_shopicon2_g5@2x.png", 112, 96, [](Canvas& cv) { paintShopIcon(cv, true); }},
  };
}

}  // namespace art
