#pragma once
// The room-unlock menu: buys the select page shown, so its room can be played without stars on the page before.

#include "screens/coin_menu.h"

class QXUnleMenu : public screens::CoinMenu {
 public:
  static std::shared_ptr<QXUnleMenu> create();
  static engine::ScenePtr scene();

  void act_jfqmenu_unlocklevel() { acting(); }
  void draw_jfqmenu_unlocklevel() { paint(); }
  // The price of a page under unlockLevelCoinsKind (an unknown kind pays the 400-coin price).
  static int price();

 protected:
  void toShop() override;
  void buy() override;
  void back() override;
  void drawTexts() override;
};
