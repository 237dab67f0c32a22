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

// A hint cell, 50 x 50: a bulb medallion. The game draws the same picture for every cell.
void paintHintCell(Canvas& cv) {
  castShadow(cv, 0, 2, 1.6, .5, [&] {
    wood(cv, roundRect({3, 3, 44, 44}, 9), {3, 3, 44, 44}, lighten(ui::kWood, .1), Grain::Across, 1.6);
    metal(cv, roundRect({6.5, 6.5, 37, 37}, 7), kBrass, .8);
    shade(cv, roundRect({8.5, 8.5, 33, 33}, 6), ui::kFace, {.bevel = 2.5, .gloss = .15});
  });
  bulb(cv, {14, 12, 22, 24}, true);
}

// Drawn over a cell that is still locked: the cell dims and a padlock hangs on it.
void paintHintLock(Canvas& cv) {
  cv.fill(roundRect({3, 3, 44, 44}, 9), kPlum.alpha(.55));
  padlock(cv, {13, 11, 26, 28}, LockState::Closed, Color::hex(0xc8c0b8));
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
