#pragma once
// The room-unlock and advertisement-removal menus: a price line, the balance, a not-enough-coins line shown for 30
// frames, and three buttons side by side (to the shop, buy, back), the earlier winning where their ranges overlap.

#include "screens/screen_base.h"

namespace screens {

class CoinMenu : public ScreenBase {
 public:
  static constexpr int kNoCoinFrames = 30;

  bool init() override;
  void acting() override;
  void paint() override;

  engine::SpritePtr sprBg, sprTopBar, sprMenuPanel;
  engine::LabelPtr coinLabel;  // the balance

 protected:
  virtual void toShop() = 0;
  virtual void buy() = 0;
  virtual void back() = 0;
  // The menu's own texts: headline, price and captions.
  virtual void drawTexts() = 0;
  void showNoCoins() { noCoinFrame = 1; }
  void refreshBalance();
  // The not-enough-coins line (a row of the shared texts) while it is due.
  void drawNoCoins(int row);
};

}  // namespace screens
