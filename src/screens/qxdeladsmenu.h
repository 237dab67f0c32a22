#pragma once
// The advertisement-removal menu: removes the banner and the automatic interstitials for good, for coins.

#include "screens/coin_menu.h"

class QXDelAdsMenu : public screens::CoinMenu {
 public:
  static constexpr int kPrice = 500;

  static std::shared_ptr<QXDelAdsMenu> create();
  static engine::ScenePtr scene();

  void act_jfqmenu_delads() { acting(); }
  void draw_jfqmenu_delads() { paint(); }

 protected:
  void toShop() override;
  void buy() override;
  void back() override;
  void drawTexts() override;
};
