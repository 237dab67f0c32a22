#include "screens/qxselect.h"
#include "screens/qxtitle.h"
#include "screens_fixture.h"

namespace {

class SelectTest : public ScreensTest {
 protected:
  // The room select on a page, after its first frame.
  QXSelect* openOn(int page) {
    QXMain::flagSelectPage = page;
    start("QXSelect");
    return running<QXSelect>();
  }
};

TEST_F(SelectTest, SetUpUnlocksThePageAfterEveryWonPage) {
  QXMain::stars[3] = 2;
  openOn(1);
  // The entry of the won page itself is set, which is the one that page 4 asks for.
  EXPECT_EQ(QXMain::flagSelectLock[3], 1);
  EXPECT_EQ(QXMain::flagSelectLock[2], 0);
  EXPECT_EQ(QXMain::flagStageNumber, 999);
}

TEST_F(SelectTest, OpenPageKindsUnlockEveryPage) {
  QXMain::gameKind = 4;
  openOn(1);
  EXPECT_EQ(QXMain::flagSelectLock[0], 1);
  EXPECT_EQ(QXMain::flagSelectLock[98], 1);
}

TEST_F(SelectTest, APlayablePageOpensItsRoomOnTheTwentiethFrame) {
  QXSelect* select = openOn(1);
  QXMain::flagContinue = 1;
  tap(240, 200);
  EXPECT_EQ(select->flagNowLoading, 1);
  EXPECT_TRUE(shown(select->sprLoadingCover));
  // tap() already ran the first frame of the count, so these 18 make 19 and the next one is the
  // 20th.
  frames(18);
  EXPECT_TRUE(opened.empty());
  frames(1);
  ASSERT_EQ(opened, std::vector<std::string>{"QXLevel37"});
  EXPECT_EQ(QXMain::flagChangeStageNum, 37);
  EXPECT_EQ(QXMain::flagStageNumber, 1);
  EXPECT_EQ(QXMain::flagContinue, 0);
}

TEST_F(SelectTest, PageZeroOpensTheTutorialRoom) {
  openOn(0);
  tap(240, 200);
  frames(19);
  EXPECT_EQ(opened, std::vector<std::string>{"QXTutorial"});
}

TEST_F(SelectTest, ALockedPageTakesOnlyTheButtonSoundWithoutAShop) {
  QXSelect* select = openOn(3);
  EXPECT_TRUE(shown(select->sprLock));
  tap(240, 200);
  frames(30);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(select->flagNowLoading, 0);
  EXPECT_EQ(QXMain::flagStageNumber, 3);
  EXPECT_EQ(effects("sounds/button.wav"), 1);
}

TEST_F(SelectTest, ALockedPageTappedDuringTheLoadingPauseLeavesTheChosenRoomStarting) {
  QXMain::flagSelectLock[1] = 1;  // page 2 playable, page 3 locked
  QXSelect* select = openOn(2);
  tap(240, 200);
  tap(440, 200);  // to page 3
  tap(240, 200);
  EXPECT_EQ(QXMain::flagStageNumber, 2);
  EXPECT_TRUE(shown(select->sprLoadingCover));
  // The three taps took a frame each, counted from the first: 3 + 16 = 19, one short of the
  // opening. The tap on locked page 3 neither restarts nor cancels the count.
  frames(16);
  EXPECT_TRUE(opened.empty());
  frames(1);
  EXPECT_EQ(opened, std::vector<std::string>{"QXLevel39"});
  EXPECT_EQ(QXMain::flagChangeStageNum, 39);
}

TEST_F(SelectTest, AnotherPlayablePageTappedDuringTheLoadingPauseTakesOverTheCount) {
  QXMain::flagSelectLock[2] = 1;  // page 3 playable
  openOn(1);
  tap(240, 200);
  frames(9);
  tap(440, 200);
  tap(440, 200);  // page 3
  tap(240, 200);
  frames(6);
  EXPECT_TRUE(opened.empty());
  frames(1);  // 1 + 9 + 3 + 7: the 20th frame since the first tap
  EXPECT_EQ(opened, std::vector<std::string>{"QXLevel31"});
}

TEST_F(SelectTest, ShopKindsSendALockedPageToTheUnlockMenu) {
  QXMain::gameKind = 0;
  openOn(3);
  tap(240, 200);
  EXPECT_EQ(opened, std::vector<std::string>{"QXUnleMenu"});
  EXPECT_EQ(QXMain::flagStageNumber, 999);
}

TEST_F(SelectTest, TheShopButtonExistsOnlyOutsideTheShoplessKinds) {
  openOn(1);
  tap(440, 70);
  EXPECT_TRUE(opened.empty());
  QXMain::gameKind = 2;
  // The first screen has to go before openOn can run another as the first scene; the new kind is
  // in place when that one is built.
  director().end();
  openOn(1);
  tap(440, 70);
  EXPECT_EQ(opened, std::vector<std::string>{"QXShop"});
  EXPECT_EQ(QXMain::vk9FlagGameShop, 1);
}

TEST_F(SelectTest, ArrowsStayWithinThePagesAndShowOnlyWhereTheyLead) {
  QXSelect* select = openOn(0);
  EXPECT_FALSE(shown(select->sprLeftArrow));
  EXPECT_TRUE(shown(select->sprTutorialPage));
  tap(40, 200);
  EXPECT_EQ(QXMain::flagSelectPage, 0);
  tap(440, 200);
  EXPECT_EQ(QXMain::flagSelectPage, 1);
  EXPECT_TRUE(shown(select->sprLeftArrow));
  EXPECT_FALSE(shown(select->sprTutorialPage));
  // Set directly to save thirteen taps; the frame of the next tap redraws the arrows for page 14.
  QXMain::flagSelectPage = 14;
  tap(440, 200);
  EXPECT_EQ(QXMain::flagSelectPage, 14);
  EXPECT_FALSE(shown(select->sprRightArrow));
}

TEST_F(SelectTest, APageShowsItsNumberAndStarsAndOnlyThose) {
  QXMain::stars[11] = 3;
  QXMain::stars[10] = 1;
  QXSelect* select = openOn(11);
  // Page 11 shows the digit 1 twice, and a node has only one parent, so tens and units need a
  // sprite set each.
  EXPECT_TRUE(shown(select->digitSpriteA[1]));
  EXPECT_TRUE(shown(select->digitSpriteB[1]));
  for (auto& star : select->starSprite) EXPECT_TRUE(shown(star));
  tap(40, 200);  // page 10
  EXPECT_TRUE(shown(select->digitSpriteA[1]));
  EXPECT_TRUE(shown(select->digitSpriteB[0]));
  EXPECT_FALSE(shown(select->digitSpriteB[1]));
  EXPECT_TRUE(shown(select->starSprite[0]));
  EXPECT_FALSE(shown(select->starSprite[1]));
  tap(40, 200);  // page 9
  EXPECT_TRUE(shown(select->digitSpriteA[9]));
  EXPECT_FALSE(shown(select->digitSpriteA[1]));
  EXPECT_FALSE(shown(select->digitSpriteB[0]));
}

TEST_F(SelectTest, BackReturnsToTheTitle) {
  openOn(1);
  tap(30, 30);
  frames(61);
  EXPECT_NE(running<QXTitle>(), nullptr);
  EXPECT_EQ(QXMain::flagRecommned, 1);
}

}  // namespace
