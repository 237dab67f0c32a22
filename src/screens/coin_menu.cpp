/*
 * Runs a menu with three buttons and a coin balance, leaving the button actions and the texts to
 * the derived class. A derived class starts the not-enough-coins line with showNoCoins and must
 * call drawNoCoins on each frame, because that call also advances the counter.
 */
#include "screens/coin_menu.h"

#include <string>

namespace screens {

namespace menu = screens_layout::coin_menu;

bool CoinMenu::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprMenuPanel, "replace_images/menu_bg@2x.png");
  wordSize = 24;
  coinLabel = createTTF(std::to_string(coinCount), leftTop);
  noCoinFrame = 0;
  return true;
}

// The label's text is otherwise set only in init, so call this after coinCount changes.
void CoinMenu::refreshBalance() {
  if (coinLabel) coinLabel->setString(std::to_string(coinCount));
}

void CoinMenu::acting() {
  if (take(menu::kButtons[0])) {
    pressButton();
    toShop();
  } else if (take(menu::kButtons[1])) {
    pressButton();
    buy();
  } else if (take(menu::kButtons[2])) {
    pressButton();
    back();
  }
}

void CoinMenu::paint() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprMenuPanel);
  drawStringSize(12, coinLabel, menu::kBalance.x, menu::kBalance.y, leftTop);
  standsOn(coinLabel, text_panels::kMenuField);
  drawTexts();
}

void CoinMenu::drawNoCoins(int row) {
  // Counts 2 to 30 draw the line; the step to 31 resets the counter to 0, which removes it.
  if (noCoinFrame > 0 && ++noCoinFrame > kNoCoinFrames) noCoinFrame = 0;
  if (noCoinFrame > 0) {
    drawStringSize(12, allLabel(row), menu::kNoCoins.x, menu::kNoCoins.y, centerTop);
  } else {
    removeDrawString(allLabel(row));
  }
}

}  // namespace screens
