// flagFreeCoinShop says where back leads: 9 the coin shop, 1 to 8 nowhere (the tap is taken), and any other value
// the title, so that the screen can always be left.

#include "screens/qxfreeshop.h"

#include "shell/scene_factory.h"

namespace layout = screens_layout;
namespace free_coins = screens_layout::free_coins;

std::shared_ptr<QXFreeShop> QXFreeShop::create() {
  return shell::createLayer<QXFreeShop>();
}
engine::ScenePtr QXFreeShop::scene() {
  return shell::sceneOf<QXFreeShop>();
}

bool QXFreeShop::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  for (auto& tile : sprTile) picture(tile, "images/free_coin_bg_g5@2x.png");
  wordSize = 24;
  titleLabel = createTTF("获得金币", centerTop);
  const char* captions[3] = {"免费金矿1号", "免费金矿2号", "免费金矿3号"};
  for (size_t i = 0; i < captionLabel.size(); ++i) captionLabel[i] = createTTF(captions[i], centerTop);
  rebuildCaptionLabels();
  return true;
}

// Back is handled first, and a screen that is leaving stops here, so a tile or corner button
// cannot act on a screen already on its way out.
void QXFreeShop::acting() {
  actBack();
  if (leaving()) return;
  for (int tile = 0; tile < 3; ++tile) actTile(tile);
  actCornerButtons();
}

void QXFreeShop::actBack() {
  if (flagFreeCoinShop >= 1 && flagFreeCoinShop <= 8) {
    take(layout::kBack);
    return;
  }
  if (!take(layout::kBack)) return;
  pressButton();
  leaveFor(flagFreeCoinShop == 9 ? "QXShop" : "QXTitle");
}

// Offer-wall kinds 0 and 1 share tile 0 but order the rest differently: tiles 1 and 2 call LiMei
// and Appdriver under kind 0, Guomeng and LiMei under kind 1. The kind is tested before take, so
// under other kinds a tap on a tile is not used up and is still there for the corner buttons.
void QXFreeShop::actTile(int tile) {
  if ((freeOfferwallKind != 0 && freeOfferwallKind != 1) || !take(free_coins::kTiles[tile])) return;
  pressButton();
  const bool second = freeOfferwallKind == 1;
  switch (tile) {
    case 0:
      showAdWallDianRu();
      getPointDianRu();
      break;
    case 1:
      if (second) {
        showAdWallGuomeng();
        getPointGuomeng();
      } else {
        showAdWallLiMei();
        getPointLiMei();
      }
      break;
    default:
      if (second) {
        showAdWallLiMei();
        getPointLiMei();
      } else {
        showAdWallAppdriver();
        getPointAppdriver();
      }
      break;
  }
}

void QXFreeShop::paint() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprBack);
  drawStringSize(16, titleLabel, 240, 12, centerTop);
  standsOn(titleLabel, text_panels::kTitleField);
  // The captions are text apart from the tile pictures, so hiding the tiles is not enough: each
  // caption has to be removed by its own call whenever the kind is not 0.
  const bool tiles = freeOfferwallKind == 0;
  for (size_t i = 0; i < sprTile.size(); ++i) {
    drawIf(tiles, sprTile[i], free_coins::kTiles[i].x1, free_coins::kTiles[i].y1);
    // Pictures pass through drawIf whether shown or not; labels need the two branches written out
    // here.
    if (tiles) {
      drawStringSize(13, captionLabel[i], free_coins::kCaptions[i].x, free_coins::kCaptions[i].y, centerTop);
    } else {
      removeDrawString(captionLabel[i]);
    }
  }
  drawCornerPictures();
}
