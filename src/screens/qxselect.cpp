// Page p opens the room of the page table. A page is playable when it is page 0 or 1 or the page before it has
// been won or bought. While a room is loading, a tap on a locked page is ignored, so the chosen room still opens.

#include "screens/qxselect.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "screens/pages.h"
#include "shell/scene_factory.h"

using screens::kNoPage;
using screens::kPageLoop;
namespace layout = screens_layout;

std::shared_ptr<QXSelect> QXSelect::create() {
  return shell::createLayer<QXSelect>();
}
engine::ScenePtr QXSelect::scene() {
  return shell::sceneOf<QXSelect>();
}

bool QXSelect::init() {
  if (!initScreen()) return false;
  std::vector<PictureOf> list = {{&sprBg, "replace_images/bg@2x.jpg"},
                                 {&sprPageFrame, "images/select_bg_g5@2x.png"},
                                 {&sprTopBar, "replace_images/top_bg@2x.png"},
                                 {&sprBack, "images/back_button_g5@2x.png"},
                                 {&sprRightArrow, "images/right_arrow_g5@2x.png"},
                                 {&sprLeftArrow, "images/left_arrow_g5@2x.png"}};
  for (int digit = 0; digit < 10; ++digit) {
    auto i = static_cast<size_t>(digit);
    digitIndex[i] = digit;
    const std::string path = "images/n" + std::to_string(digit) + "_g5@2x.png";
    list.push_back({&digitSpriteA[i], path});
    list.push_back({&digitSpriteB[i], path});
  }
  for (auto& star : starSprite) list.push_back({&star, "images/select_star_g5@2x.png"});
  list.push_back({&sprShopIcon, "images/vk9_shopicon_g5@2x.png"});
  list.push_back({&sprShopIcon2, "images/vk9_shopicon2_g5@2x.png"});
  list.push_back({&sprLock, "images/select_lock_g5@2x.png"});
  list.push_back({&sprLoadingCover, "images/blackscreen@2x.jpg"});
  list.push_back({&sprTutorialPage, languagePicture("images/select_tutorial_xx@2x.png")});
  pictures(list, "room select");  // it comes back after every room

  // The chosen page is shared state that outlives the screen. Without this reset, actChosenPage
  // would take an old choice for a new tap and start loading at once.
  flagStageNumber = kNoPage;
  flagNowLoading = 0;
  loadingFrame = 0;
  wordSize = 24;
  labelNowLoading = createTTF("Now Loading", centerTop);
  rebuildCaptionLabels();
  createCoinLabels();

  pageCount = kPageLoop;
  // A 1 in flagSelectLock marks a page as passed, which opens the page after it: stars on page 3
  // make page 4 playable. The marks are added here and not cleared, so pages that were bought keep
  // theirs.
  for (int page = 0; page < pageCount; ++page) {
    if (stars[static_cast<size_t>(page)] > 0) flagSelectLock[static_cast<size_t>(page)] = 1;
  }
  engine::log("gameKind= %d", gameKind);
  if (screens::gameKindOpensAllPages(gameKind)) {
    for (int page = 0; page < pageCount; ++page) flagSelectLock[static_cast<size_t>(page)] = 1;
  }
  return true;
}

void QXSelect::acting() {
  if (take(layout::kBack)) {
    pressButton();
    flagRecommned = 1;
    leaveFor("QXTitle");
    return;
  }
  if (!screens::gameKindWithoutShop(gameKind) && take(layout::select::kShop)) {
    pressButton();
    // The value 1 makes the shop's back button return to room select.
    vk9FlagGameShop = 1;
    leaveFor("QXShop");
    return;
  }
  // hit leaves the tap pending, so all_release clears it here, also when a locked page is ignored
  // during loading. A page number outside the page table cannot be chosen.
  if (shell::inRange(flagSelectPage, kPageLoop) && hit(layout::select::kPageBody)) {
    all_release();
    // Once a room is loading, a locked page cannot take over the choice: the cover would stay up for good.
    const bool lockedDuringLoad = flagNowLoading == 1 && !screens::pagePlayable(flagSelectPage, flagSelectLock);
    if (!lockedDuringLoad) {
      pressButton();
      flagStageNumber = flagSelectPage;
    }
  }
  // This runs on every step, not just after a tap, because it also counts the loading frames of
  // the page chosen earlier.
  actChosenPage();
  if (leaving()) return;
  if (take(layout::select::kLeftArrowTap)) {
    pressButton();
    flagSelectPage -= 1;
  }
  if (take(layout::select::kRightArrowTap)) {
    pressButton();
    flagSelectPage += 1;
  }
  // The arrows may step past either end, so the page is limited after both have been handled and
  // before paint uses it. The tutorial kind is passed along because it decides whether page 0
  // exists.
  flagSelectPage = screens::limitPage(flagSelectPage, tutorialKind);
  actWall(0);
}

// Carries the choice in flagStageNumber forward by one step. A playable page counts loading frames
// until its room opens, and a locked one leads to QXUnleMenu, where the configuration has a shop.
// With no page chosen it returns at once.
void QXSelect::actChosenPage() {
  const int page = flagStageNumber;
  if (!shell::inRange(page, kPageLoop)) return;
  if (screens::pagePlayable(page, flagSelectLock)) {
    flagNowLoading = 1;
    // The test is for exactly 20, so further steps do not enter the room again. Choosing another
    // playable page does not restart the count: a change at frame 15 opens the new page's room 5
    // frames later.
    if (++loadingFrame == 20) {
      flagContinue = 0;
      flagChangeStageNum = screens::roomOfPage(page);
      enterRoom(flagChangeStageNum);
    }
    return;
  }
  // Without a shop a locked page leads nowhere, and the choice stays set until another page is
  // tapped.
  if (screens::gameKindWithoutShop(gameKind)) return;
  flagNowLoading = 0;
  leaveFor("QXUnleMenu");
  // The choice is dropped so that the locked page does not ask for the same menu again on a later
  // step.
  flagStageNumber = kNoPage;
}

void QXSelect::paint() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprBack);
  const int page = flagSelectPage;
  drawIf(page != firstPage(), sprLeftArrow, layout::kLeftArrow);
  drawIf(page != screens::kPageCount - 1, sprRightArrow, layout::kRightArrow);
  drawTitle(0);
  drawPage(page);
  drawShopIcon();
  const bool locked = page >= 2 && !screens::pagePlayable(page, flagSelectLock);
  drawIf(locked, sprLock, layout::select::kLock);
  if (locked && !screens::gameKindWithoutShop(gameKind)) {
    if (sysLan == intEn || sysLan == intJp) {
      drawString(allLabel(4), 240, 230, centerTop);
      drawString(allLabel(5), 240, 250, centerTop);
    } else {
      drawString(allLabel(4), 240, 245, centerTop);
    }
  } else {
    removeDrawString(allLabel(4));
    removeDrawString(allLabel(5));
  }
  drawCoinCount(layout::select::kCoinCounter.x, layout::select::kCoinCounter.y);
  drawWall(0);
  // Cover and text come last so that they lie over the page, the coin counter and the wall.
  drawIf(flagNowLoading == 1, sprLoadingCover, 0, 0);
  if (flagNowLoading == 1) drawStringSize(20, labelNowLoading, 240, 150, centerTop);
}

// Draws the page number and its stars. Page 7 uses digitSpriteA[7] at the single-digit place; page
// 11 uses digitSpriteA[1] for the tens and digitSpriteB[1] for the units. The tutorial page has a
// picture of its own and shows no number.
void QXSelect::drawPage(int page) {
  const bool tutorial = page == 0 && tutorialKind != 0;
  drawIf(tutorial, sprTutorialPage, 0, 0);
  drawIf(!tutorial, sprPageFrame, 0, 0);
  // Two digit sets, so that both digits of a page such as 11 can show at once.
  for (int digit = 0; digit < 10; ++digit) {
    auto i = static_cast<size_t>(digit);
    const bool tens = page >= 10;
    drawIf(!tutorial && digit == (tens ? page / 10 : page), digitSpriteA[i],
           tens ? layout::select::kTensDigit : layout::select::kOneDigit);
    drawIf(!tutorial && tens && digit == page % 10, digitSpriteB[i], layout::select::kUnitsDigit);
  }
  // A page outside the table counts as having no stars, which keeps the array access in range. Two
  // stars fill places 0 and 1, and a stored value above 3 shows none.
  const int won = shell::inRange(page, screens::kPageCount) ? stars[static_cast<size_t>(page)] : 0;
  for (int s = 0; s < 3; ++s) {
    drawIf(won >= 1 && won <= 3 && s < won, starSprite[static_cast<size_t>(s)], layout::select::kStars[s]);
  }
}

void QXSelect::drawShopIcon() {
  if (screens::gameKindWithoutShop(gameKind)) return;
  // The counter runs from 0 to frameNum and then starts over. With a frameNum of 30, the first
  // picture shows for counts 0 to 15 and the second for 16 to 30.
  if (++shopIconFrame > frameNum) shopIconFrame = 0;
  const bool first = shopIconFrame <= frameNum / 2;
  drawIf(first, sprShopIcon, layout::select::kShopIcon);
  drawIf(!first, sprShopIcon2, layout::select::kShopIcon);
  drawStringSize(11, allLabel(2), 420, 90, leftTop);
  if (sysLan == intJp) drawStringSize(11, allLabel(3), 425, 105, leftTop);
}
