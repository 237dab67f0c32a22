// A page that is playable already (page 0 or 1 among them) is not sold: the menu returns to room select without
// charging. The price that is tested is the price that is charged.

#include "screens/qxunlemenu.h"

#include "screens/pages.h"
#include "shell/scene_factory.h"

namespace menu = screens_layout::coin_menu;

std::shared_ptr<QXUnleMenu> QXUnleMenu::create() {
  return shell::createLayer<QXUnleMenu>();
}
engine::ScenePtr QXUnleMenu::scene() {
  return shell::sceneOf<QXUnleMenu>();
}

int QXUnleMenu::price() {
  const int perKind = unlockLevelCoinsKind == 1 ? 200 : unlockLevelCoinsKind == 2 ? 100 : 400;
  return coinTimes * perKind;
}

void QXUnleMenu::toShop() {
  vk9FlagGameShop = 2;
  leaveFor("QXShop");
}

void QXUnleMenu::buy() {
  const int page = flagSelectPage;
  if (page < 1 || page >= screens::kPageCount || screens::pagePlayable(page, flagSelectLock)) {
    leaveFor("QXSelect");
    return;
  }
  if (coinCount < price()) {
    showNoCoins();
    return;
  }
  flagSelectLock[static_cast<size_t>(page - 1)] = 1;
  save_data();
  spendPoint(price());
  saveCoinNumber();
  leaveFor("QXSelect");
}

void QXUnleMenu::back() {
  leaveFor("QXSelect");
}

void QXUnleMenu::drawTexts() {
  drawStringSize(12, allLabel(100), menu::kBalanceCaption.x, menu::kBalanceCaption.y, centerTop);
  drawNoCoins(102);
  const int priceRow = unlockLevelCoinsKind == 1 ? 196 : unlockLevelCoinsKind == 2 ? 198 : 104;
  drawStringSize(12, allLabel(priceRow), menu::kPrice.x, menu::kPrice.y, centerTop);
  const int captions[3] = {106, 108, 110};
  for (int i = 0; i < 3; ++i) {
    drawStringSize(12, allLabel(captions[i]), menu::kCaptions[i].x, menu::kCaptions[i].y, centerTop);
  }
  for (int row : {100, 102, priceRow, 106, 108, 110}) standsOn(allLabel(row), text_panels::kMenuField);
}
