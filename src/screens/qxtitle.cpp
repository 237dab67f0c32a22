// Start leads to room select. Exit ends the game. Continue, options and help keep the layout's point-sized
// rectangle at (0, 0): continue takes it when a room is saved, otherwise options does.

#include "screens/qxtitle.h"

#include "engine/director.h"
#include "engine/log.h"
#include "shell/scene_factory.h"

namespace layout = screens_layout;

// Handles the title screen, where acting turns taps into screen changes and paint draws from the
// flags that acting sets. Tests run in a fixed order, and a branch that leaves the screen returns
// at once, so nothing after it acts in that call. Continue and the coin award take many calls:
// each has a counter that acting raises and a flag that paint reads. The configuration kinds
// decide which further buttons are tested and drawn, so a change to one side needs the matching
// change on the other.
std::shared_ptr<QXTitle> QXTitle::create() {
  return shell::createLayer<QXTitle>();
}
engine::ScenePtr QXTitle::scene() {
  return shell::sceneOf<QXTitle>();
}

bool QXTitle::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/titlebg@2x.jpg");
  picture(sprTitleWords, languagePicture("replace_images/xx_titlebg_word@2x.png"));
  picture(sprContinueWords, languagePicture("replace_images/xx_titlebg_word_continue@2x.png"));
  picture(sprAchievement, "images/gamecenter_achievement@2x.png");
  picture(sprLeaderboard, "images/gamecenter_leaderboard@2x.png");
  picture(sprMoreApp, languagePicture("images/more_app_xx@2x.png"));
  picture(sprLoadingCover, "images/blackscreen@2x.jpg");
  // A second sprite of the same picture, because drawFadeIn changes this one's opacity while the
  // loading cover is drawn as it is.
  picture(sprFadeCover, "images/blackscreen@2x.jpg");
  picture(sprAward, languagePicture("images/daily_awards_xx@2x.png"));
  picture(sprAwardPopup, "images/review_g5@2x.png");
  picture(sprExit, "images/app_exit@2x.png");
  wordSize = 24;
  labelNowLoading = createTTF("Now Loading", centerTop);
  flagContinue = 0;
  continueFrame = 0;
  blackAlpha = 255;
  return true;
}

void QXTitle::acting() {
  if (take(layout::title::kExit)) {
    engine::log("app_exit");
    engine::Director::instance().end();
    return;
  }
  // Exit is tested before this block, so the game can be ended while the recommendation is up. A
  // tap anywhere takes the recommendation down.
  if (recMyAppKind == 1 && flagRecommned == 1 && flagHttpImg == 1) {
    if (take(layout::title::kRecommendClose)) flagRecommned = 0;
    if (take(layout::kWholeScreen)) flagRecommned = 0;
  }
  if (take(layout::title::kStart)) {
    pressButton();
    game_mode = 0;
    // Kinds 1 to 3 open room select on page 0 and kind 0 opens it on page 1. Any other kind keeps
    // the page chosen before.
    if (tutorialKind >= 1 && tutorialKind <= 3) flagSelectPage = 0;
    if (tutorialKind == 0) flagSelectPage = 1;
    leaveFor("QXSelect");
    return;
  }
  if (game_saved == 1 && take(layout::title::kCorner)) {
    flagContinue = 1;
    load_data();
    flagNowLoading = 1;
  }
  // The counter is raised only when both flags hold, and it starts in the very call that takes the
  // tap: that call makes it 1, and the room opens 19 calls later. The wait gives paint time to
  // show the loading cover. Testing for exactly 20 lets the room be entered once, since later
  // calls would count past it.
  if (flagContinue == 1 && game_saved == 1 && ++continueFrame == 20) {
    pressButton();
    playBGM(soundGame, true);
    load_data();
    enterRoom(flagChangeStageNum);
    return;
  }
  if (take(layout::title::kCorner)) {
    flag_gameplay = 0;
    pressButton();
    leaveFor("QXOption");
    return;
  }
  if (take(layout::title::kCorner)) {  // help: the options test above always takes this point first
    flag_gameplay = 0;
    pressButton();
    leaveFor("QXHelp");
    return;
  }
  actMoreApps();
  actAward();
  // Counts only while an award is being shown. At 81 the counter is put back to 80, which is
  // outside the popup's range in paint, and the flag becomes -1, so actAward, which asks for 0,
  // cannot pay again.
  if (getAwardCoin == 1 && ++getAwardCoinFrame > 80) {
    getAwardCoinFrame = 80;
    getAwardCoin = -1;
    save_data();
  }
  if (gamecenterKind == 1) {
    if (take(layout::title::kLeaderboard)) gameCenterShowLeaderboard();
    if (take(layout::title::kAchievements)) gameCenterShowAchievements();
  }
  actWall(0);
}

void QXTitle::actMoreApps() {
  // The rectangle is left, right, top, bottom; paint takes its corner from entries 0 and 2, so
  // moving the button here moves the picture too.
  if (!take(moreAppRect[0], moreAppRect[1], moreAppRect[2], moreAppRect[3])) return;
  const bool chinese = sysLan == intCn || sysLan == intTw;
  // Shows an interstitial on the first of every `period` taps.
  auto everyNth = [this](int period) {
    if (moreAppCount == 0) showAdInsertChartboost();
    // With a period of 3 the count before each tap runs 0, 1, 2, 0, so taps 1, 4 and 7 show the
    // interstitial.
    if (++moreAppCount > period - 1) moreAppCount = 0;
  };
  switch (moreGameKind) {
    case 1:
      flag_gameplay = 0;
      leaveFor("QXOurApp");
      break;
    case 2:
      if (chinese) {
        showMobisageRecommendWall();
      } else {
        showAdInsertChartboost();
      }
      break;
    case 5:
      showAdInsertChartboost();
      break;
    case 6:
      // One count drives both offers. In Chinese the taps cycle through interstitial, wall and
      // nothing; in other languages through interstitial and nothing.
      if (moreAppCount == 0) showAdInsertChartboost();
      if (chinese && moreAppCount == 1) showMobisageRecommendWall();
      if (++moreAppCount > (chinese ? 2 : 1)) moreAppCount = 0;
      break;
    case 7:
    case 9:
      everyNth(2);
      break;
    case 10:
      if (++moreAppCount > 1) moreAppCount = 0;
      break;
    case 11:
      everyNth(3);
      break;
    default:
      break;
  }
}

void QXTitle::actAward() {
  if (!take(awardRect[0], awardRect[1], awardRect[2], awardRect[3])) return;
  // Only state 0 pays. The tap moves it to 1 before the coins are added, and acting later moves it
  // to -1, so tapping again during or after the popup adds nothing.
  if (awardCoinKind == 1 && getAwardCoin == 0) {
    getAwardCoin = 1;
    addCoins(50);
    saveCoinNumber();
    save_data();
  }
}

void QXTitle::paint() {
  drawFull(sprBg);
  drawFull(sprTitleWords);
  if (game_saved == 1) drawFull(sprContinueWords);
  if (gamecenterKind == 1) {
    drawAt(sprAchievement, layout::title::kAchievementButton);
    drawAt(sprLeaderboard, layout::title::kLeaderboardButton);
  }
  if (moreGameKind != 0) drawImage(sprMoreApp, moreAppRect[0], moreAppRect[2], leftTop);
  if (awardCoinKind == 1) drawImage(sprAward, awardRect[0], awardRect[2], leftTop);
  drawWall(0);
  drawIf(flagNowLoading == 1, sprLoadingCover, 0, 0);
  if (flagNowLoading == 1) drawStringSize(20, labelNowLoading, 240, 150, centerTop);
  if (recMyAppKind == 1 && flagRecommned == 1) drawHttpImage(imgHttp, 40, 40, leftTop);
  drawFadeIn();
  // The counter reaches 1 in the call that pays, and 80 ends the popup.
  const bool awardShown = getAwardCoinFrame >= 1 && getAwardCoinFrame <= 79;
  drawIf(awardShown, sprAwardPopup, layout::title::kAwardPopup);
  if (awardShown) {
    drawStringSize(13, allLabel(190), 250, 150, centerTop);
    drawStringSize(13, allLabel(192), 250, 170, centerTop);
  } else {
    removeDrawString(allLabel(190));
    removeDrawString(allLabel(192));
  }
  drawImage(sprExit, 0, 0, leftTop);
}

void QXTitle::drawFadeIn() {
  if (flagBlackAlpha != 1) {
    removeDrawImage(sprFadeCover);  // shown last at opacity 3, the frame before
    return;
  }
  if (sprFadeCover) sprFadeCover->setOpacity(static_cast<uint8_t>(blackAlpha));
  drawImage(sprFadeCover, 0, 0, leftTop);
  // From 255 in steps of 3 the cover is drawn 85 times, the last at opacity 3. Then the value is 0
  // and the flag clears, so the next call detaches the cover. The clamp keeps a start that is no
  // multiple of 3 from leaving a negative value, which would wrap round in the cast to uint8_t.
  blackAlpha -= 3;
  if (blackAlpha <= 0) {
    blackAlpha = 0;
    flagBlackAlpha = 0;
  }
}
