// The result is filed under the page of the room just won (gameStageNumber), not under the page last chosen: a
// room opened by number or continued from the title then files where its page is, or nowhere.

#include "screens/qxwin.h"

#include <string>

#include "engine/log.h"
#include "screens/pages.h"
#include "shell/scene_factory.h"

namespace layout = screens_layout;

// Shows the result of a won room and files it. The page is looked up and the result stored during
// init, before any tap; the back button stores it again and pays a due achievement before leaving.
// A counter in act_win holds back the stars and the back button until it reaches the score or a
// tap ends it. Drawing and paying use the same score functions, so what is shown matches what is
// stored.
std::shared_ptr<QXWin> QXWin::create() {
  return shell::createLayer<QXWin>();
}
engine::ScenePtr QXWin::scene() {
  return shell::sceneOf<QXWin>();
}

// The lowest result is one star, even for a score of 0; 94999 still gives two.
int QXWin::starsOfScore(int score) {
  if (score >= 95000) return 3;
  if (score >= 70000) return 2;
  return 1;
}

bool QXWin::init() {
  if (!initScreen()) return false;
  picture(sprWinPanel, "images/vk9_winbg_g5@2x.png");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  for (auto& star : starSprite) picture(star, "images/result_star_g5@2x.png");
  picture(sprAchievementPopup, "images/goodreview_g5@2x.png");
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprMenuPanel, "replace_images/menu_bg@2x.png");
  wordSize = 24;
  labelScore = createTTF(std::to_string(gameScore), centerTop);
  addAdsInsert();
  // The page has to be known before fileResult runs, because that is the index it stores under.
  filePage = screens::pageOfRoom(gameStageNumber);
  fileResult();
  return true;
}

// Keeps the best score and the best stars of the page; saves when either was written.
void QXWin::fileResult() {
  // A room without a page has -1, which would become a huge index in the cast below.
  if (filePage < 0) return;
  auto p = static_cast<size_t>(filePage);
  winStarsPage[p] = starsOfScore(gameScore);
  // Score and stars are compared separately, and neither is ever lowered. With 80000 and two stars
  // on file, 72000 changes neither, while 96000 raises both. An equal score is written again, so
  // the second filing from the back button repeats the same values.
  if (gameScore >= resultScore[p]) {
    resultScore[p] = gameScore;
    save_data();
  }
  if (stars[p] < winStarsPage[p]) {
    stars[p] = winStarsPage[p];
    save_data();
  }
}

void QXWin::act_win() {
  // Counting from 0, a score of 95200 takes 191 calls; the last step would reach 95500 and is cut
  // back to the score.
  winScoreCount += 500;
  if (winScoreCount >= gameScore) {
    winScoreCount = gameScore;
    winCountDone = 1;
  }
  if (filePage >= 0) winStarsPage[static_cast<size_t>(filePage)] = starsOfScore(gameScore);
  if (winCountDone == 0 && take(layout::kWholeScreen)) {
    pressButton();
    winScoreCount = gameScore;
    winCountDone = 1;
  }
  if (winCountDone == 1 && take(layout::kBack)) {
    pressButton();
    fileResult();
    if (gamecenterKind == 1) awardAchievement();
    playBGM(soundTitle, true);
    leaveFor("QXSelect");
    return;
  }
  actWall(0);
}

// Only the highest level reached counts: 98000 earns achievement 2 and leaves 1 untouched.
int QXWin::achievementOfScore(int score) {
  if (score >= 99000) return 3;
  if (score >= 97000) return 2;
  if (score >= 95000) return 1;
  return 0;
}

// Returns a reference so the caller can set the flag through it. Any number other than 1 or 2
// gives the third flag, so callers rule out 0 first.
int& QXWin::achievementFlag(int achievement) {
  return achievement == 1 ? flagAchievement1 : achievement == 2 ? flagAchievement2 : flagAchievement3;
}

void QXWin::awardAchievement() {
  const int achievement = achievementOfScore(gameScore);
  // The flag makes each achievement pay its 100 coins once; a later win at the same level stops
  // here.
  if (achievement == 0 || achievementFlag(achievement) != 0) return;
  engine::log("game center %02d", achievement);
  addCoins(100);
  achievementFlag(achievement) = 1;
  saveCoinNumber();
  save_data();
}

void QXWin::draw_win() {
  drawFull(sprBg);
  drawFull(sprMenuPanel);
  drawFull(sprWinPanel);
  drawFull(sprTopBar);
  drawFull(sprBack);
  drawStringSize(16, allLabel(30), 90, 90, leftTop);
  drawString(allLabel(32), 90, 120, leftTop);
  drawString(allLabel(34), 90, 145, leftTop);
  drawString(allLabel(36), 90, 170, leftTop);
  for (int row : {30, 32, 34, 36}) standsOn(allLabel(row), text_panels::kWinField);
  drawStringSizeTemp(14, labelScore, layout::win::kScore.x, layout::win::kScore.y, centerTop);
  if (winCountDone == 1) {
    const int shown = starsOfScore(gameScore);
    for (int s = 0; s < shown; ++s) drawAt(starSprite[static_cast<size_t>(s)], layout::win::kStars[s]);
    if (gamecenterKind == 1) {
      drawStringSize(14, allLabel(38), 240, 70, centerTop);
      const int achievement = achievementOfScore(gameScore);
      // The popup shows while the flag is still 0, which lasts until the back button pays the
      // coins.
      if (achievement != 0 && achievementFlag(achievement) == 0) {
        drawAt(sprAchievementPopup, layout::win::kAchievementPopup);
        drawStringSize(14, allLabel(40), 250, 200, centerTop);
        drawStringSize(14, allLabel(42), 250, 220, centerTop);
      }
    }
  }
  drawWall(0);
}
