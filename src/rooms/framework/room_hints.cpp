// Hint screen: the grid of hints bought in order, the page of one hint with its miniature, the coin window.
#include "rooms/framework/qxroom.h"
#include "shell/scenes.h"

namespace {

constexpr room::Rect kBack{0, 60, 0, 60};
constexpr room::Rect kUnlock{420, 480, 260, 320};
constexpr room::Rect kShopIcon{400, 480, 40, 100};
constexpr room::Rect kWindowClose{132, 162, 80, 110};
constexpr room::Rect kWindowBody{132, 332, 80, 280};
// hintCoinWindow is 0 when closed, 1 to 9 while it waits to appear and 10 when open; only at 10 do
// its spots take taps.
constexpr int kWindowOpen = 10;
// A list of more hints than one grid holds turns over: forward on the right, back on the left.
constexpr room::Rect kNextPage{420, 480, 60, 200};
constexpr room::Rect kPreviousPage{0, 60, 60, 200};
constexpr room::Point kNextArrowAt{430, 150};
constexpr room::Point kPreviousArrowAt{10, 150};

// Cells are 60 wide but stand 50 apart, so neighbours in a row share a strip of 10: column 0 spans
// x 80 to 140 and column 1 spans 130 to 190. Rows are 50 high and only touch.
room::Rect cellRect(int c, int r) {
  return {80.0f + 50 * c, 140.0f + 50 * c, 65.0f + 50 * r, 115.0f + 50 * r};
}
// False for game kinds 7 to 9, which get neither the shop icon nor the coin window.
bool shopsShown() {
  return QXMain::gameKind < 7 || QXMain::gameKind > 9;
}

}  // namespace

// hintMode 1 is the page of one hint, where only the back button works; 0 is the list. Each branch
// that acts consumes the tap, so the tests below it cannot act on the same tap, and their order
// decides which spot wins.
void QXRoom::act_hint() {
  time_start();
  const int s = hintRoom();
  const int count = static_cast<int>(params_.hints.size());
  if (hintMode == 1) {
    if (tapped(kBack)) {
      hintMode = 0;
      hintShow[s].fill(0);
      consumeTap();
    }
    return;
  }
  if (shopsShown()) {
    if (hintCoinWindow == kWindowOpen && tapped(kWindowClose)) {
      hintCoinWindow = 0;
      consumeTap();
    }
    // The window's body also covers its close button. The close test above has set hintCoinWindow
    // to 0 by now, so a tap on the button does not open the shop as well.
    const bool fromWindow = hintCoinWindow == kWindowOpen && tapped(kWindowBody);
    if (fromWindow || tapped(kShopIcon)) {
      hintCoinWindow = 0;
      vk9FlagGameShop = 0;
      if (auto shop = shell::makeScene("QXShop"))
        pushSenceAnimation(shop, randomNumber(pushSenceStart, pushSenceEnd), pushSenceSecond);
      consumeTap();
    }
  }
  if (tapped(kBack)) {
    enterStageView();
    consumeTap();
  }
  if (hintPage_ + 1 < hintPages() && tapped(kNextPage)) {
    ++hintPage_;
    consumeTap();
  } else if (hintPage_ > 0 && tapped(kPreviousPage)) {
    --hintPage_;
    consumeTap();
  }
  if (tapped(kUnlock)) {
    buyHint();
    consumeTap();
  }
  // In list mode the flags are cleared every frame, so the hint tapped below is the only one
  // marked when its page opens.
  for (int i = 0; i < 40; ++i) hintShow[s][i] = 0;
  for (int c = 0; c < 6; ++c) {
    for (int r = 0; r < 4; ++r) {
      // Columns are the outer loop, so the left cell wins a shared strip: x 135 in the top row is
      // column 0, not 1.
      if (!tapped(cellRect(c, r))) continue;  // the first cell in this order takes a tap on an overlap
      consumeTap();
      // Cells count along the rows: column 2 of row 1 is cell 8. With 20 hints a page, that cell
      // on the second page is hint 28.
      const int cell = 6 * r + c;
      const int k = firstHintShown() + cell;
      // Cells beyond the page's size stay dead, or they would open hints of the next page. A tap
      // on a locked cell is consumed but opens nothing.
      if (cell < hintsPerPage() && k <= count - 1 && hintUnlock[s][k] == 1) {
        hintShow[s][k] = 1;
        hintMode = 1;
      }
    }
  }
}

// Every paid unlock opens the hint after the last one. The record is written with the purchase, so a hint that
// has been paid for is never lost when the game ends before the room is left.
void QXRoom::buyHint() {
  const int s = hintRoom();
  // The step is the index of the last hint unlocked, so the one for sale is j + 1.
  const int j = hintStep[s];
  // j and j + 1 both within the record; a damaged store can hold any step, -1 and the largest int included.
  if (!shell::inRange(j, kHints - 1) || hintUnlock[s][j] != 1) return;
  if (coinCount < spendHintCoinsNum) {
    // Starts the window's count; draw_hint carries it on until the window is open.
    hintCoinWindow = 1;
    return;
  }
  hintCoinWindow = 0;
  // On a list of several pages only the page shown sells its next hint.
  if (j + 1 < firstHintShown() || j + 1 >= firstHintShown() + hintsPerPage()) return;
  hintUnlock[s][j + 1] = 1;
  // Coins are spent only while a next hint exists. With 10 hints, step 8 buys hint 9; at step 9
  // nothing is charged and the step stays.
  if (j <= static_cast<int>(params_.hints.size()) - 2) {
    hintStep[s] = j + 1;
    spendPoint(spendHintCoinsNum);
    saveCoinNumber();
    save_gamehint();
  }
}

// Any value of 0 or less falls back to kHints, so hintPages never divides by zero.
int QXRoom::hintsPerPage() const {
  return params_.hintsPerPage > 0 ? params_.hintsPerPage : kHints;
}

// Rounds up: 30 hints at 24 a page give (30 + 23) / 24 = 2 pages. An empty list gives 0 pages, and
// neither arrow shows.
int QXRoom::hintPages() const {
  return (hintCount() + hintsPerPage() - 1) / hintsPerPage();
}

// Besides drawing, this advances the shop icon's blink and the coin window's count, so both run by
// drawn frames and not by act_hint.
void QXRoom::draw_hint() {
  for (const engine::SpritePtr& spr : {sprReplaceBg, sprReplaceTopBg, sprReplaceMenuBg, sprite(imgBackButton)})
    drawImageColor(spr, 0, 0, colorR, colorG, colorB, leftTop);
  drawStringSize(16, all_text[112], 240, 12, centerTop);
  standsOn(all_text[112], text_panels::kTitleField);
  drawstring_time();
  drawCoinCount(200, 40);
  const int s = hintRoom();
  const int count = static_cast<int>(params_.hints.size());
  if (hintMode == 0) {
    if (shopsShown()) {
      // The counter runs from 0 to frameNum and swaps the icon past the half: with a frameNum of
      // 30, one picture shows for 0 to 15 and the other for 16 to 30.
      if (++vk9ShopIconFrame > frameNum) vk9ShopIconFrame = 0;
      drawImage(sprite(vk9ShopIconFrame <= frameNum / 2 ? imgVk9ShopIcon : imgVk9ShopIcon2), 416, 42, leftTop);
      drawStringSize(11, all_text[114], 415, 90, leftTop);
      if (sysLan == intJp) drawStringSize(11, all_text[115], 420, 105, leftTop);
    }
    if (blackBannerKind == 1) drawImage(sprBlackBar, 0, 0, leftTop);
    drawImage(sprite(imgHintUnlock), 416, 274, leftTop);
    // A cell's pictures are the cell's own, whichever page it shows.
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 6; ++c) {
        const int cell = 6 * r + c, k = firstHintShown() + cell;
        if (cell >= hintsPerPage() || k >= count) continue;
        // The picture ids are reckoned from the first cell's, so the ids of the coin pictures, and
        // those of the locks, must follow each other without gaps in cell order.
        drawImage(sprite(imgHintCoin[0] + cell), 80 + 50 * c, 65 + 50 * r, leftTop);
        if (hintUnlock[s][k] == 0) drawImage(sprite(imgHintLock[0] + cell), 80 + 50 * c, 65 + 50 * r, leftTop);
      }
    }
    if (hintPage_ + 1 < hintPages()) draw(imgRightArrow, kNextArrowAt);
    if (hintPage_ > 0) draw(imgLeftArrow, kPreviousArrowAt);
    // From 1, nine drawn frames bring the count to 10, and the window itself first shows in the
    // tenth.
    if (hintCoinWindow >= 1 && hintCoinWindow <= 9) {
      ++hintCoinWindow;
    } else if (hintCoinWindow == kWindowOpen) {
      drawImage(sprite(imgGoodReview), 120, 70, leftTop);
      drawStringSize(12, all_text[118], 250, 190, centerTop);
      drawStringSize(12, all_text[120], 250, 210, centerTop);
      for (int row : {118, 120}) standsOn(all_text[static_cast<size_t>(row)], text_panels::kWindowField);
      drawImage(sprite(imgVk9ImgAdsBanner), 132, 80, leftTop);
    }
    return;
  }
  for (int k = 0; k < count; ++k) {
    if (hintShow[s][k] != 1) continue;
    const room::HintPage& page = params_.hints[static_cast<size_t>(k)];
    if (hintKind == 1) drawHintPage(page);
    const float size = (sysLan == intJp || sysLan == intKr || sysLan == intEn) ? 11 : 12;
    // Without the miniature (hintKind 0) the text moves 80 units up: a textY of 250 is drawn at
    // 170.
    const int y = page.textY - (hintKind == 0 ? 80 : 0);
    // By default each hint owns two label rows, so hint 3 has rows 6 and 7.
    const int row = page.textRow >= 0 ? page.textRow : 2 * k;
    // A second row named by the page wins. Otherwise the row after the first is used, but only in
    // the language given by twoRowsIn; -1 leaves a single line.
    const int second = page.secondRow >= 0                               ? page.secondRow
                       : page.twoRowsIn >= 0 && sysLan == page.twoRowsIn ? row + 1
                                                                         : -1;
    if (second >= 0) {
      drawStringSize(size, levelLabel(gameStageNumber, row), 240, y - 10, centerTop);
      drawStringSize(size, levelLabel(gameStageNumber, second), 240, y + 10, centerTop);
      standsOn(levelLabel(gameStageNumber, second), text_panels::kHintField);
    } else {
      drawStringSize(size, levelLabel(gameStageNumber, row), 240, y, centerTop);
    }
    standsOn(levelLabel(gameStageNumber, row), text_panels::kHintField);
    if (blackBannerKind == 1) drawImage(sprBlackBar, 0, 0, leftTop);
    break;
  }
}

// Ids from 1 to the number of items are read as items; any other id passes through as a picture
// id. A page can thus name either in the same field.
int QXRoom::bigPictureOr(int id) const {
  const int items = static_cast<int>(params_.itemPictures.size());
  return shell::inRange(id - 1, items) ? params_.itemPictures[static_cast<size_t>(id - 1)] : id;
}

// Entries are drawn in list order, so later ones cover earlier ones, and kEnd stops the page
// there.
void QXRoom::drawHintPage(const room::HintPage& page) {
  // With a circleAniSpeed of 20 the counter runs from 0 to 40 and the markers show while it is
  // below 20. A page with holdsBlink leaves the counter untouched here.
  if (!page.holdsBlink && ++cicleAniFrame > 2 * circleAniSpeed) cicleAniFrame = 0;
  const bool markerOn = cicleAniFrame < circleAniSpeed;
  for (const room::HintPicture& p : page.pictures) {
    using K = room::HintPicture;
    switch (p.kind) {
      case K::kEnd:
        return;
      case K::kPicture:
        draw(p.id, p.at, p.scale);
        break;
      case K::kWall:
        draw(wallPicture(p.id), p.at, p.scale);
        break;
      case K::kText:
        // For text the fields change meaning: scale is the font size and id the label row.
        drawStringSizeColor(p.scale, levelLabel(gameStageNumber, p.id), static_cast<int>(p.at.x),
                            static_cast<int>(p.at.y), centerTop, 0, 0, 0);
        break;
      case K::kTopBar:
        draw(p.id == 1 ? imgTopTitleBgNo2 : imgTopTitleBg, p.at, p.scale);
        break;
      case K::kToolsBg:
        draw(p.id == 1 ? imgToolsBg2No2 : imgToolsBg2, p.at, p.scale);
        break;
      case K::kPanelFrame:
        draw(imgVk9ToolBg, p.at, p.scale);
        break;
      case K::kItem:
        draw(bigPictureOr(p.id), p.at, p.scale);
        break;
      case K::kItemPanel:  // as drawItems: the frame five units above the picture
        // The gap shrinks with the miniature: at scale 0.5 the frame stands 2.5 units higher.
        draw(imgVk9ToolBg, {p.at.x, p.at.y - 5 * p.scale}, p.scale);
        draw(bigPictureOr(p.id), p.at, p.scale);
        break;
      case K::kLive:
        drawHintLive(p.id);
        break;
      case K::kMarker:
        // The id picks one of the eight marker pictures; any other id draws nothing.
        if (markerOn && shell::inRange(p.id, 8)) draw(imgToolSearchMark[static_cast<size_t>(p.id)], p.at);
        break;
    }
  }
}
