/*
 * Covers the win screen from its opening to leaving it. The screen looks up the page of the solved
 * room, raises that page's best score and stars and saves them before any tap, then counts the
 * score up frame by frame and shows the stars when the count ends. A tap during the count only
 * finishes it, so tests that leave the screen tap twice.
 */
#include "screens/qxselect.h"
#include "screens/qxwin.h"
#include "screens_fixture.h"

namespace {

class WinTest : public ScreensTest {
 protected:
  // The win screen after room `room` was solved with `score`, from the page last chosen on room select.
  QXWin* win(int room, int score, int chosenPage) {
    // Filled in before start(), because the result is filed as the screen opens.
    QXMain::gameStageNumber = room;
    QXMain::gameScore = score;
    QXMain::flagStageNumber = chosenPage;
    start("QXWin");
    return running<QXWin>();
  }
};

TEST(WinStars, ScoresRateOneToThreeStars) {
  // Both sides of each threshold: 69999 still rates one star and 70000 two, 94999 two and 95000
  // three.
  const std::pair<int, int> cases[] = {{0, 1}, {69999, 1}, {70000, 2}, {94999, 2}, {95000, 3}, {100000, 3}};
  for (auto [score, stars] : cases) EXPECT_EQ(QXWin::starsOfScore(score), stars) << score;
}

TEST_F(WinTest, TheResultIsFiledAndSavedAsTheScreenOpens) {
  win(37, 96000, 1);
  EXPECT_EQ(QXMain::resultScore[1], 96000);
  EXPECT_EQ(QXMain::stars[1], 3);
  // Page 1's best score and stars are on disk before any tap: the game may end here.
  EXPECT_EQ(stored("data3"), 96000);
  EXPECT_EQ(stored("data6"), 3);
}

TEST_F(WinTest, ARoomOpenedByNumberFilesUnderItsOwnPage) {
  win(31, 80000, 999);  // page 3's room, no page chosen
  EXPECT_EQ(QXMain::stars[3], 2);
  EXPECT_EQ(stored("data17"), 2);
  EXPECT_EQ(QXMain::resultScore[3], 80000);
}

TEST_F(WinTest, AStalePageChoiceDoesNotTakeAnotherRoomsResult) {
  // Room 37 belongs to page 1, so the room decides and the chosen page 5 stays untouched.
  win(37, 99000, 5);
  EXPECT_EQ(QXMain::stars[1], 3);
  EXPECT_EQ(QXMain::stars[5], 0);
  EXPECT_EQ(QXMain::resultScore[5], 0);
}

TEST_F(WinTest, ARoomWithoutAPageFilesNothing) {
  QXWin* screen = win(6, 99000, 999);
  EXPECT_EQ(screen->filePage, -1);
  for (int page = 0; page < 15; ++page) EXPECT_EQ(QXMain::stars[page], 0) << page;
  EXPECT_EQ(stored("data5"), -1);  // nothing saved
  tap(200, 200);
  tap(30, 30);
  EXPECT_EQ(screen->winCountDone, 1);
}

TEST_F(WinTest, BestScoreAndStarsNeverGoDown) {
  QXMain::resultScore[2] = 90000;
  QXMain::stars[2] = 3;
  // 80000 would rate two stars, below the three on record, so neither value is replaced.
  win(39, 80000, 2);
  EXPECT_EQ(QXMain::resultScore[2], 90000);
  EXPECT_EQ(QXMain::stars[2], 3);
  EXPECT_EQ(stored("data4"), -1);  // neither was written, so nothing was saved
}

TEST_F(WinTest, AnEqualScoreIsWrittenAndSavedAgain) {
  // The value stays the same, so only the stored key shows that an equal score is written;
  // stored() would give -1 for a key never saved.
  QXMain::resultScore[1] = 80000;
  QXMain::stars[1] = 2;
  win(37, 80000, 1);
  EXPECT_EQ(stored("data3"), 80000);
}

TEST_F(WinTest, TheCounterEndsAtTheScoreWithoutATap) {
  QXWin* screen = win(37, 100000, 1);
  // start() ran the first frame, so this reaches the 199th; 100000 points in 200 frames is 500 a
  // frame on average.
  frames(198);
  EXPECT_EQ(screen->winCountDone, 0);
  EXPECT_FALSE(shown(screen->starSprite[0]));
  frames(1);  // the 200th frame
  EXPECT_EQ(screen->winCountDone, 1);
  EXPECT_EQ(screen->winScoreCount, 100000);
  for (auto& star : screen->starSprite) EXPECT_TRUE(shown(star));
}

TEST_F(WinTest, AZeroScoreIsCountedInTheFirstFrameWithOneStar) {
  QXWin* screen = win(37, 0, 1);
  EXPECT_EQ(screen->winCountDone, 1);
  EXPECT_TRUE(shown(screen->starSprite[0]));
  EXPECT_FALSE(shown(screen->starSprite[1]));
}

TEST_F(WinTest, TheFirstTapOnlyFinishesTheCountTheSecondLeaves) {
  QXWin* screen = win(37, 90000, 1);
  tap(30, 30);  // on the back button, but the count is running
  EXPECT_EQ(screen->winCountDone, 1);
  EXPECT_EQ(screen->winScoreCount, 90000);
  EXPECT_EQ(running<QXWin>(), screen);
  tap(30, 30);
  frames(61);
  EXPECT_NE(running<QXSelect>(), nullptr);
  EXPECT_EQ(std::count(platform.audio.calls.begin(), platform.audio.calls.end(), "playMusic sounds/title.mp3 loop"), 1);
}

TEST_F(WinTest, BackWithoutGameCentreLeavesTheCoinsAlone) {
  win(37, 99500, 1);
  tap(200, 200);
  tap(30, 30);
  EXPECT_EQ(QXMain::coinCount, 500);
  EXPECT_EQ(QXMain::flagAchievement3, 0);
}

TEST_F(WinTest, GameCentreAchievementsPayOnce) {
  QXMain::gamecenterKind = 1;
  win(37, 99500, 1);
  tap(200, 200);
  tap(30, 30);
  // The fixture starts with 500 coins, so the achievements paid 100.
  EXPECT_EQ(QXMain::coinCount, 600);
  EXPECT_EQ(QXMain::flagAchievement3, 1);
  EXPECT_EQ(stored("coin"), 600);
}

}  // namespace
