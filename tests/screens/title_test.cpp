/*
 * Follows taps on the title screen to where they lead: room select, options, a saved room or the
 * end of the app. The outcome depends on QXMain's fields and the stored record, which a test fills
 * in around title(), and a transition or the loading pause is waited out by stepping frames.
 */
#include "screens/qxoption.h"
#include "screens/qxselect.h"
#include "screens/qxtitle.h"
#include "screens_fixture.h"

namespace {

class TitleTest : public ScreensTest {
 protected:
  QXTitle* title() {
    start("QXTitle");
    return running<QXTitle>();
  }
};

TEST_F(TitleTest, StartOpensRoomSelectOnTheTutorialPage) {
  QXMain::flagSelectPage = 7;
  title();
  tap(200, 100);
  frames(61);
  EXPECT_NE(running<QXSelect>(), nullptr);
  EXPECT_EQ(QXMain::flagSelectPage, 0);
}

TEST_F(TitleTest, WithoutATutorialPageStartOpensPageOne) {
  QXMain::tutorialKind = 0;
  title();
  tap(200, 100);
  EXPECT_EQ(QXMain::flagSelectPage, 1);
}

TEST_F(TitleTest, ExitIsTestedBeforeTheMoreAppsRectangle) {
  title();
  // The point lies in both rectangles; no running scene afterwards shows that exit won.
  tap(460, 20);
  EXPECT_EQ(director().runningScene(), nullptr);
  EXPECT_TRUE(platform.log.contains("app_exit"));
}

TEST_F(TitleTest, ATapOnNoButtonStaysPending) {
  QXTitle* screen = title();
  tap(100, 150);
  EXPECT_EQ(screen->tapFlag, 1);
  EXPECT_EQ(running<QXTitle>(), screen);
}

TEST_F(TitleTest, TheCornerPointOpensOptionsWhenNoRoomIsSaved) {
  title();
  // Set while the title already runs, so the 0 expected below has to come from what the tap sets
  // off.
  QXMain::flag_gameplay = 1;
  tap(0, 0);
  frames(61);
  EXPECT_NE(running<QXOption>(), nullptr);
  EXPECT_EQ(QXMain::flag_gameplay, 0);
}

TEST_F(TitleTest, TheCornerPointContinuesASavedRoomAfterTheLoadingPause) {
  platform.store.ints["data1"] = 1;    // a room is saved
  platform.store.ints["data27"] = 37;  // the room to continue
  QXMain::game_saved = 1;
  QXTitle* screen = title();
  tap(0, 0);
  EXPECT_EQ(QXMain::flagContinue, 1);
  EXPECT_TRUE(shown(screen->sprLoadingCover));
  frames(18);
  EXPECT_TRUE(opened.empty());
  frames(1);  // the 20th frame counted from the tap's
  EXPECT_EQ(opened, std::vector<std::string>{"QXLevel37"});
}

TEST_F(TitleTest, TheFadeInRunsEightyFiveFramesAfterTheLogo) {
  QXMain::flagBlackAlpha = 1;
  QXTitle* screen = title();
  EXPECT_TRUE(shown(screen->sprFadeCover));
  // start() ran frame 1, so this reaches the 85th; the cover leaves the screen one frame after the
  // alpha is back at 0.
  frames(84);
  EXPECT_EQ(QXMain::flagBlackAlpha, 0);
  frames(1);
  EXPECT_FALSE(shown(screen->sprFadeCover));
}

}  // namespace
