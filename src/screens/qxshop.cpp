// Coins from an advertisement button are saved at the grant, so ending the game in the shop keeps them. Opened
// from the advertisement-removal menu (vk9FlagGameShop 3) the back button returns to that menu.

#include "screens/qxshop.h"

#include <string>

#include "engine/log.h"
#include "shell/scene_factory.h"

namespace layout = screens_layout;

namespace {

struct AdButton {
  const char* method;  // outside simplified Chinese
  const char* logText;
};
constexpr AdButton kAdButtons[3] = {
    {"showChartboostInterstitialHandler", "showChartboostInterstitialHandler"},
    {"showUnityAdsHandler", "showUnityAdsHandler"},
    {"showChartboostRewardedVideoHandler", "showAdmobAdsInsertHandler"},
};

// One package row: where its tiles stand, the caption row of each (-1: none) and its Japanese second line.
struct Tile {
  int x, y, caption, secondLine;
};

}  // namespace

std::shared_ptr<QXShop> QXShop::create() {
  return shell::createLayer<QXShop>();
}
engine::ScenePtr QXShop::scene() {
  return shell::sceneOf<QXShop>();
}

bool QXShop::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  for (auto& tile : sprPackage) picture(tile, "images/shopicon@2x.png");
  picture(sprShopIcon, "images/vk9_shopicon_g5@2x.png");
  picture(sprShopIcon2, "images/vk9_shopicon2_g5@2x.png");
  wordSize = 24;
  createCoinLabels();
  packageTop = 60;
  return true;
}

// Back comes first, and nothing else is handled once the screen is leaving. The tap on the shop
// icon is taken before offerKind is tested, so it is used up even when the offer does not answer
// it.
void QXShop::acting() {
  accrueWhileShown();
  actBack();
  if (leaving()) return;
  if (iapKind == 4) actAdButtons();
  if (withShop() && take(layout::select::kShop) && offerKind == 1) addVungle();
  actWall(0);
}

// Uses hit instead of take, so the tap is still pending while the opener's value is looked up. The
// listed values reach all_release at the end, 4 and 5 without a sound or a change of screen.
void QXShop::actBack() {
  if (!hit(layout::kBack)) return;
  switch (vk9FlagGameShop) {
    case 0:
      // The frame counter is not a member of this class and keeps its value after the screen is
      // gone, so it is reset for the blinking to start from the first picture.
      vk9ShopIconFrame = 0;
      pressButton();
      popBack();
      break;
    case 1:
      vk9ShopIconFrame = 0;
      pressButton();
      leaveFor("QXSelect");
      break;
    case 2:
      pressButton();
      leaveFor("QXUnleMenu");
      break;
    case 3:
      pressButton();
      leaveFor("QXDelAdsMenu");
      break;
    case 4:
    case 5:
      break;
    default:
      return;  // the tap stays pending
  }
  all_release();
}

void QXShop::actAdButtons() {
  for (const AdButton& button : kAdButtons) {
    // The index comes from the element's address within the table, so the loop variable has to
    // stay a reference; with a copy the subtraction would have no meaning.
    const auto& spot = layout::coin_shop::kAdButtons[&button - kAdButtons];
    if (!take(spot)) continue;
    pressButton();
    // In simplified Chinese the three buttons share one handler, while the logged text still tells
    // them apart.
    javaStaticVoidMethod(sysLan == intCn ? "showBaiDuInsertAdsHandler" : button.method);
    engine::log("%s", button.logText);
    addCoins(kAdCoins);
    saveCoinNumber();
  }
}

void QXShop::paint() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprBack);
  // The counter advances even without an offer, because the first-purchase line below blinks by it
  // too.
  if (++vk9ShopIconFrame > frameNum) vk9ShopIconFrame = 0;
  const bool offer = withShop() && offerKind != 0;
  const bool firstFrame = frameNum / 2 >= vk9ShopIconFrame;
  drawIf(offer && firstFrame, sprShopIcon, layout::select::kShopIcon);
  drawIf(offer && !firstFrame, sprShopIcon2, layout::select::kShopIcon);
  if (offer) drawStringSize(11, allLabel(28), 420, 90, leftTop);
  const bool adsTitle = delAdsViewKind != 0 && (gameKind == 0 || gameKind == 4 || gameKind == 6);
  drawTitle(adsTitle ? 166 : 68);
  drawPackages();
  // The line changes between white at size 13 and yellow at 13.5, in step with the shop icon.
  if (flagFirstPurchase == 0 && firstIapKind == 1) {
    if (firstFrame) {
      drawStringSizeColor(13, allLabel(194), 240, 230, centerTop, 255, 255, 255);
    } else {
      drawStringSizeColor(13.5f, allLabel(194), 240, 230, centerTop, 245, 245, 10);
    }
  }
  drawCoinCount(layout::select::kCoinCounter.x, layout::select::kCoinCounter.y);
  drawWall(0);
}

// Collects the tiles of the current iapKind in a list first, then draws pictures and captions from
// it. An unknown kind leaves the list empty, so no package is shown.
void QXShop::drawPackages() {
  const bool japanese = sysLan == intJp;
  // With packageTop at 60 the captions stand at y 188 and 202. Kind 0 has two rows of tiles and
  // uses fixed heights instead.
  const int captionY = packageTop + 128, secondY = packageTop + 142;
  std::vector<Tile> tiles;
  switch (iapKind) {
    case 0: {
      const int xs[4] = {25, 139, 252, 366};
      for (int i = 0; i < 8; ++i) {
        const bool offerTile = i == 7;
        if (offerTile && offerKind == 0) break;
        tiles.push_back({xs[i % 4], i < 4 ? 50 : 160, offerTile ? -1 : 70 + 2 * i, offerTile ? -1 : 71 + 2 * i});
      }
      break;
    }
    case 1:
    case 2: {
      const int xs[4] = {25, 139, 252, 366};
      for (int i = 0; i < 4; ++i) {
        // The captions are rows 18, 20, 22 and 24, except that kind 2 puts row 26 on the fourth
        // tile.
        const int row = iapKind == 2 && i == 3 ? 26 : 18 + 2 * i;
        tiles.push_back({xs[i], 110, row, row + 1});
      }
      break;
    }
    case 3:
    case 4:
      for (int i = 0; i < 3; ++i) {
        // Kind 3 gives rows 18, 22 and 26, each followed by its second line; kind 4 gives 204, 206
        // and 208 without one.
        const int row = iapKind == 4 ? 204 + 2 * i : 18 + 4 * i;
        tiles.push_back(
            {layout::coin_shop::kTiles[i].x, layout::coin_shop::kTiles[i].y, row, iapKind == 4 ? -1 : row + 1});
      }
      break;
    default:
      break;
  }
  for (size_t i = 0; i < sprPackage.size(); ++i) {
    // The arguments are worked out even when the picture is hidden, so each position checks the
    // index again; otherwise the unused sprites would read past the end of the list.
    drawIf(i < tiles.size(), sprPackage[i], i < tiles.size() ? tiles[i].x : 0, i < tiles.size() ? tiles[i].y : 0);
  }
  for (const Tile& tile : tiles) {
    if (tile.caption < 0) continue;
    const int x = tile.x + 46;
    const bool lowerRow = iapKind == 0 && tile.y == 160;
    drawStringSize(13, allLabel(tile.caption), x, iapKind == 0 ? (lowerRow ? 238 : 128) : captionY, centerTop);
    if (japanese && tile.secondLine >= 0) {
      drawStringSize(13, allLabel(tile.secondLine), x, iapKind == 0 ? (lowerRow ? 251 : 142) : secondY, centerTop);
    }
  }
  if (iapKind == 0 && offerKind != 0) {
    // The offer text lines up with the captions of the lower row: its x is the tile's 366 plus the
    // 46 used above, and y 238 is the same height.
    drawStringSize(11, allLabel(2), 412, 238, centerTop);
    if (japanese) drawStringSize(11, allLabel(3), 412, 251, centerTop);
  }
}
