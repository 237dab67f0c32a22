// The not-enough-coins window lies over the minus, plus and buy buttons, so while it takes taps it is tested
// before them. Leaving for the coin shop writes the progress record but claims no saved room.

#include "screens/qxtool.h"

#include <string>

#include "shell/scene_factory.h"

namespace layout = screens_layout;
namespace tool = screens_layout::tool_shop;

// Sells the power-up that flagTool names, with acting changing the amount and the purchase state
// and paint showing them. A purchase sets flagBought, and a refused one sets hintCoinWindow to 1.
// That second value is advanced by drawMessages, not by acting, so the refusal moves from line to
// window only while the screen is painted. Acting then reads the same value to decide whether the
// window takes taps.
std::shared_ptr<QXTool> QXTool::create() {
  return shell::createLayer<QXTool>();
}
engine::ScenePtr QXTool::scene() {
  return shell::sceneOf<QXTool>();
}

bool QXTool::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprMenuPanel, "replace_images/menu_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  picture(sprMinus, "images/minus@2x.png");
  picture(sprPlus, "images/plus@2x.png");
  picture(sprToolTime, "images/tool_time@2x.png");
  picture(sprToolSearch, "images/tool_search@2x.png");
  picture(sprShopIcon, "images/vk9_shopicon_g5@2x.png");
  picture(sprShopIcon2, "images/vk9_shopicon2_g5@2x.png");
  picture(sprWindow, "images/goodreview_g5@2x.png");
  picture(sprWindowClose, "images/vk9_imgadsbanner_g5@2x.png");
  picture(sprBuy, "images/buy@2x.png");
  buyCount = 1;
  createCoinLabels();
  buyCountLabel = createTTF(std::to_string(buyCount), centerTop);
  hintCoinWindow = 0;
  flagBought = 0;
  rebuildCaptionLabels();
  return true;
}

void QXTool::acting() {
  // Tested first and left with a return, so once something is bought the next tap can only go back
  // and cannot reach the buy button again.
  if (flagBought == 1 && take(layout::kWholeScreen)) {
    pressButton();
    popBack();
    return;
  }
  if (take(layout::kBack)) {
    pressButton();
    popBack();
    return;
  }
  if (windowTakesTaps()) actWindow();
  if (withShop() && take(layout::select::kShop)) openCoinShop();
  if (take(tool::kMinus)) {
    pressButton();
    // Together with the upper bound below this keeps the amount within 1 to 99, so the cost in buy
    // stays between 30 and 2970 coins.
    if (buyCount > 1) --buyCount;
  }
  if (take(tool::kPlus)) {
    pressButton();
    if (buyCount < kMaxCount) ++buyCount;
  }
  if (take(tool::kBuy)) buy();
  actCornerButtons();
}

void QXTool::actWindow() {
  // The close button is tested before the body, so where the two areas overlap a tap closes the
  // window instead of opening the coin shop.
  if (take(tool::kWindowClose)) {
    hintCoinWindow = 0;
  } else if (take(tool::kWindowBody)) {
    hintCoinWindow = 0;
    openCoinShop();
  }
}

void QXTool::openCoinShop() {
  // The room-unlock menu opens the same shop with 2 here. The value is set before the push so that
  // it is in place when the shop opens.
  vk9FlagGameShop = 0;
  save_data();
  pushScreen("QXShop");
}

void QXTool::buy() {
  pressButton();
  // Three power-ups cost 90: with 89 coins the purchase is refused before any count changes, with
  // 90 it goes through. Setting 1 also restarts the line when an earlier refusal has already run
  // its course.
  if (coinCount < buyCount * kPrice) {
    hintCoinWindow = 1;
    return;
  }
  (flagTool == 0 ? toolTimeCount : toolSearchCount) += buyCount;
  spendPoint(buyCount * kPrice);
  saveCoinNumber();
  // Both counts are saved whichever one was raised, so the saves need no second look at flagTool.
  saveToolTimeNumber();
  saveToolSearchNumber();
  flagBought = 1;
}

void QXTool::drawCoinCount(int x, int y) {
  drawCoinCount2(x, y);
}

void QXTool::paint() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprMenuPanel);
  drawFull(sprBack);
  drawTitle(150);
  drawAt(sprMinus, tool::kMinusButton);
  drawAt(sprPlus, tool::kPlusButton);
  const bool search = flagTool == 1;
  drawStringSize(12, allLabel(search ? 154 : 152), tool::kName.x, tool::kName.y, centerTop);
  // A drawn label or picture stays on the screen until it is removed, so the other power-up's name
  // and icon are taken off here.
  removeDrawString(allLabel(search ? 152 : 154));
  const layout::Point icon = search ? tool::kSearchIcon : tool::kTimeIcon;
  removeDrawImage(search ? sprToolTime : sprToolSearch);
  drawImage(search ? sprToolSearch : sprToolTime, icon.x, icon.y, centerTop);
  drawStringSize(12, allLabel(156), tool::kAmountCaption.x, tool::kAmountCaption.y, centerTop);
  // The text is rebuilt from buyCount in each paint, so the minus and plus buttons only have to
  // change the number.
  if (buyCountLabel) buyCountLabel->setString(std::to_string(buyCount));
  drawStringSize(12, buyCountLabel, tool::kAmount.x, tool::kAmount.y, centerTop);
  for (const engine::LabelPtr& label : {allLabel(152), allLabel(154), allLabel(156), buyCountLabel})
    standsOn(label, text_panels::kMenuField);
  drawAt(sprBuy, tool::kBuyButton);
  drawCoinCount(tool::kCoinCounter.x, tool::kCoinCounter.y);
  drawShopIcon();
  drawMessages();
  drawCornerPictures();
}

void QXTool::drawShopIcon() {
  if (!withShop()) return;
  // The frame runs from 0 to 20 and wraps, which gives the first icon 11 paints (0 to 10) and the
  // second 10 (11 to 20).
  if (++vk9ShopIconFrame > 20) vk9ShopIconFrame = 0;
  drawIf(vk9ShopIconFrame <= 10, sprShopIcon, layout::select::kShopIcon);
  drawIf(vk9ShopIconFrame > 10, sprShopIcon2, layout::select::kShopIcon);
  drawStringSize(11, allLabel(114), sysLan == intCn ? 410 : 415, 90, leftTop);
  if (sysLan == intJp) drawStringSize(11, allLabel(115), 420, 105, leftTop);
}

// The failed-purchase line or window, and the bought window; each is taken off the screen when it ends.
void QXTool::drawMessages() {
  const bool line = hintCoinWindow >= 1 && hintCoinWindow < kWindowShown;
  if (line) {
    drawStringSize(24, allLabel(116), tool::kFailedLine.x, tool::kFailedLine.y, leftTop);
    // A refusal shows the line for 29 paints. The last of them raises the value to 30, so the test
    // below already shows the window in that same paint, and the line goes in the next. Where
    // getCoinKind is not 0 no window follows, and the value rests at 30 until another refusal.
    ++hintCoinWindow;
  } else {
    removeDrawString(allLabel(116));
  }
  const bool noCoins = hintCoinWindow == kWindowShown && getCoinKind == 0;
  const bool bought = flagBought == 1;
  drawIf(noCoins || bought, sprWindow, tool::kWindow);
  // A purchase wins over a refusal. The first row picks the pair, 158 and 160 or 118 and 120; with
  // -1 no row matches, so all four are removed.
  const int first = bought ? 158 : noCoins ? 118 : -1;
  for (int row : {118, 120, 158, 160}) {
    if (row == first || row == first + 2) {
      const layout::Point at = tool::kWindowLines[row == first ? 0 : 1];
      drawStringSize(12, allLabel(row), at.x, at.y, centerTop);
      standsOn(allLabel(row), text_panels::kWindowField);
    } else {
      removeDrawString(allLabel(row));
    }
  }
  // The bought window has no close button because any tap ends it.
  drawIf(noCoins && !bought, sprWindowClose, tool::kWindowCloseButton);
}
