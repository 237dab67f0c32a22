#pragma once
// The tool shop: 1 to 99 time or search power-ups at 30 coins each, pushed over a room by a power-up button when
// none is owned (flagTool says which). A failed purchase shows the not-enough-coins line, or the window under the
// configurations that have one; after a purchase any tap returns to the room.

#include "screens/corner_screen.h"

class QXTool : public screens::CornerScreen {
 public:
  static constexpr int kPrice = 30;
  static constexpr int kMaxCount = 99;
  static constexpr int kWindowShown = 30;  // hintCoinWindow: 1..29 the line counting up, 30 the window

  static std::shared_ptr<QXTool> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;
  // The coin counter without play-time coins.
  void drawCoinCount(int x, int y);

  engine::SpritePtr sprBg, sprTopBar, sprMenuPanel, sprBack, sprMinus, sprPlus, sprToolTime, sprToolSearch;
  engine::SpritePtr sprShopIcon, sprShopIcon2, sprWindow, sprWindowClose, sprBuy;
  engine::LabelPtr buyCountLabel;
  int buyCount = 1;
  int flagBought = 0;

 private:
  static bool withShop() { return gameKind < 7 || gameKind > 9; }
  bool windowTakesTaps() const { return hintCoinWindow == kWindowShown && withShop() && getCoinKind == 0; }
  void actWindow();
  void buy();
  void openCoinShop();
  void drawShopIcon();
  void drawMessages();
};
