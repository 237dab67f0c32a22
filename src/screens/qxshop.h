#pragma once
// The coin shop. Under iapKind 4 its three tiles are advertisement buttons that add 10 coins at the touch; the
// package tiles of the other iapKinds are shown only. vk9FlagGameShop, set by the opener, says where back leads.

#include <array>

#include "screens/screen_base.h"

class QXShop : public screens::ScreenBase {
 public:
  static constexpr int kAdCoins = 10;

  static std::shared_ptr<QXShop> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;

  engine::SpritePtr sprBg, sprTopBar, sprBack;
  std::array<engine::SpritePtr, 8> sprPackage;
  engine::SpritePtr sprShopIcon, sprShopIcon2;
  int packageTop = 60;

 private:
  static bool withShop() { return gameKind < 7 || gameKind > 9; }
  void actBack();
  void actAdButtons();
  void drawPackages();
};
