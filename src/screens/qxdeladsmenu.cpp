// Once removed, advertisements stay removed and a second purchase charges nothing. The purchase hides the banner
// at once and the balance shows what is left.

#include "screens/qxdeladsmenu.h"

#include "shell/scene_factory.h"

namespace menu = screens_layout::coin_menu;

std::shared_ptr<QXDelAdsMenu> QXDelAdsMenu::create() {
  return shell::createLayer<QXDelAdsMenu>();
}
engine::ScenePtr QXDelAdsMenu::scene() {
  return shell::sceneOf<QXDelAdsMenu>();
}

// QXShop reads the value 3 in its own back handler as the way back to this menu, so it is set
// before the scene changes.
void QXDelAdsMenu::toShop() {
  vk9FlagGameShop = 3;
  leaveFor("QXShop");
}

// The removal flag is tested before the coins, so a repeat ends without a message even when the
// balance is low. With coinTimes 1, a balance of 499 brings up the no-coins text and 500 goes
// through.
void QXDelAdsMenu::buy() {
  if (flagJfqDelAds == 1) return;
  if (coinCount < coinTimes * kPrice) {
    showNoCoins();
    return;
  }
  // Flag, coins and interstitial kind change first and the saves follow, so what is written
  // already holds both the removal and its payment.
  flagJfqDelAds = 1;
  spendPoint(coinTimes * kPrice);
  insertAdsKind = 2;
  saveKind();
  save_data();
  saveCoinNumber();
  if (adsBannerKind == 1) hideGuomengAdsBanner();
  hideAdmobAdsBanner();
  refreshBalance();
}

void QXDelAdsMenu::back() {
  popBack();
}

void QXDelAdsMenu::drawTexts() {
  const bool german = sysLan == intDe;
  const bool twoLines = german || sysLan == intFr;
  if (german) {
    drawStringSize(12, allLabel(88), 100, 140, leftTop);
    drawStringSize(12, allLabel(89), 100, 160, leftTop);
  } else {
    drawStringSize(12, allLabel(88), menu::kBalanceCaption.x, menu::kBalanceCaption.y, centerTop);
  }
  drawNoCoins(90);
  drawStringSize(12, allLabel(92), menu::kPrice.x, menu::kPrice.y, centerTop);
  // Captions 0 and 1 use rows 94 and 96; their second lines, rows 95 and 97, stand 15 lower, in
  // German and French.
  for (int i = 0; i < 2; ++i) {
    const int row = 94 + 2 * i;
    drawStringSize(12, allLabel(row), menu::kCaptions[i].x, menu::kCaptions[i].y, centerTop);
    if (twoLines) drawStringSize(12, allLabel(row + 1), menu::kCaptions[i].x, menu::kCaptions[i].y + 15, centerTop);
  }
  drawStringSize(12, allLabel(98), menu::kCaptions[2].x, menu::kCaptions[2].y, centerTop);
  for (int row : {88, 89, 90, 92, 94, 95, 96, 97, 98}) standsOn(allLabel(row), text_panels::kMenuField);
}
