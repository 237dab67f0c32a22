// The coin economy's screens: the coin shop, the tool shop, the room-unlock and ad-removal menus, free coins, our
// game, the stand-alone pause menu and the confirm screen.

#include <string>

#include "screens/qxconcretemenu.h"
#include "screens/qxdeladsmenu.h"
#include "screens/qxfreeshop.h"
#include "screens/qxmainmenu.h"
#include "screens/qxoption.h"
#include "screens/qxourapp.h"
#include "screens/qxselect.h"
#include "screens/qxshop.h"
#include "screens/qxtitle.h"
#include "screens/qxtool.h"
#include "screens/qxunlemenu.h"
#include "screens_fixture.h"

namespace {

class ShopsTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    QXMain::gameKind = 0;  // a configuration that sells
    shell::registerScene("QXShop", &QXShop::scene);
    shell::registerScene("QXUnleMenu", &QXUnleMenu::scene);
    for (auto& label : QXMain::allTable.label) label = engine::Label::create("row", "Arial", 24);
  }
  void TearDown() override {
    // The scenes go before the labels they may show; the table is static and would otherwise carry
    // its labels into the next test.
    director().end();
    for (auto& label : QXMain::allTable.label) label.reset();
  }
  // The screen pushed over a stand-in scene, as a room or a menu pushes it.
  template <class Screen>
  Screen* pushed(const char* name) {
    start("QXBelow");
    director().pushScene(shell::makeScene(name));
    frames(1);
    return running<Screen>();
  }
  // After a transition has run its course.
  template <class Screen>
  bool landedOn() {
    frames(61);
    return running<Screen>() != nullptr;
  }
  // The back button of the named screen, opened as the first scene, leads to Screen.
  template <class Screen>
  bool backLandsOn(const char* name) {
    start(name);
    tap(30, 30);
    const bool landed = landedOn<Screen>();
    if (landed) {
      EXPECT_EQ(running<Screen>()->tapFlag, 0);  // the tap is taken, also where nothing else happens
    }
    director().end();
    return landed;
  }
};

// ---- coin shop ----

TEST_F(ShopsTest, EachAdvertisementButtonGrantsTenCoinsSavedAtOnce) {
  struct Case {
    int language;
    float x;
    const char* method;
  };
  // These cases run with the fixture's iapKind of 4. The first two tiles are tried in English; the
  // third calls a different handler in Japanese than in Chinese.
  const Case cases[] = {{QXMain::intEn, 100, "showChartboostInterstitialHandler"},
                        {QXMain::intEn, 240, "showUnityAdsHandler"},
                        {QXMain::intJp, 360, "showChartboostRewardedVideoHandler"},
                        {QXMain::intCn, 360, "showBaiDuInsertAdsHandler"}};
  for (const Case& c : cases) {
    QXMain::sysLan = c.language;
    QXMain::coinCount = 500;
    start("QXShop");
    tap(c.x, 150);
    // The second tap proves that a tile can be used again: 500 + 2 * 10 = 520, with one host call
    // for each tap.
    tap(c.x, 150);
    EXPECT_EQ(QXMain::coinCount, 520) << c.method;
    EXPECT_EQ(stored("coin"), 520) << c.method;  // kept even if the game ends in the shop
    EXPECT_EQ(platform.host.count(c.method), 2) << c.method;
    director().end();
    platform.host.calls.clear();
  }
}

TEST_F(ShopsTest, PackageTilesOfTheOtherShopKindsTakeNoTap) {
  for (int kind : {0, 1, 2, 3}) {
    QXMain::iapKind = kind;
    start("QXShop");
    for (float x : {100.f, 240.f, 360.f}) tap(x, 150);
    EXPECT_EQ(QXMain::coinCount, 500) << kind;
    director().end();
  }
}

TEST_F(ShopsTest, BackLeadsWhereTheOpenerSaid) {
  // With 0 the shop pops itself, which needs a scene beneath, so this case is pushed while the
  // others open the shop as the first scene.
  QXMain::vk9FlagGameShop = 0;
  pushed<QXShop>("QXShop");
  tap(30, 30);
  frames(1);
  EXPECT_EQ(director().stackDepth(), 1u);
  director().end();

  QXMain::vk9FlagGameShop = 1;
  EXPECT_TRUE(backLandsOn<QXSelect>("QXShop"));
  QXMain::vk9FlagGameShop = 2;
  EXPECT_TRUE(backLandsOn<QXUnleMenu>("QXShop"));
  QXMain::vk9FlagGameShop = 3;  // from the ad-removal menu: back there, not trapped
  EXPECT_TRUE(backLandsOn<QXDelAdsMenu>("QXShop"));
  QXMain::vk9FlagGameShop = 4;
  EXPECT_TRUE(backLandsOn<QXShop>("QXShop"));
}

// ---- tool shop ----

TEST_F(ShopsTest, ToolCountStaysWithinOneAndNinetyNine) {
  QXTool* tool = pushed<QXTool>("QXTool");
  tap(100, 130);
  EXPECT_EQ(tool->buyCount, 1);
  // From 1, a hundred taps would reach 101; the count stops at 99. The taps at either limit still
  // sound, hence 1 + 100 effects.
  for (int i = 0; i < 100; ++i) tap(320, 130);
  EXPECT_EQ(tool->buyCount, 99);
  EXPECT_EQ(effects("sounds/button.wav"), 101);
}

TEST_F(ShopsTest, ExactlyThePriceBuysAndTheNextTapReturnsToTheRoom) {
  QXMain::flagTool = 1;
  QXMain::coinCount = 90;
  QXTool* tool = pushed<QXTool>("QXTool");
  // Two taps raise the count from 1 to 3, and 3 * 30 coins is exactly the 90 at hand.
  tap(320, 130);
  tap(320, 130);
  tap(330, 230);
  EXPECT_EQ(QXMain::coinCount, 0);
  EXPECT_EQ(QXMain::toolSearchCount, 3);
  EXPECT_EQ(stored("coin"), 0);
  EXPECT_EQ(stored("toolsearch"), 3);
  // The count of the other tool is written too: 0 is its value, while -1 would mean that the key
  // was never stored.
  EXPECT_EQ(stored("tooltime"), 0);
  EXPECT_EQ(tool->flagBought, 1);
  tap(330, 230);  // on the buy button, yet it only leaves
  frames(1);
  EXPECT_EQ(director().stackDepth(), 1u);
  EXPECT_EQ(QXMain::toolSearchCount, 3);
}

TEST_F(ShopsTest, WithoutTheWindowAFailedPurchaseShowsTheLineFor29Frames) {
  QXMain::getCoinKind = 1;
  QXMain::coinCount = 29;
  QXTool* tool = pushed<QXTool>("QXTool");
  tap(330, 230);
  frames(28);
  EXPECT_TRUE(shown(QXMain::allLabel(116)));  // the 29th frame that shows it
  frames(1);
  EXPECT_FALSE(shown(QXMain::allLabel(116)));
  // With getCoinKind 1 the counter still runs to 30 and rests there, but no window comes up.
  EXPECT_EQ(tool->hintCoinWindow, 30);
  EXPECT_FALSE(shown(tool->sprWindow));
  tap(100, 130);  // a window that is not shown takes nothing
  EXPECT_EQ(tool->hintCoinWindow, 30);
  EXPECT_EQ(QXMain::coinCount, 29);
}

TEST_F(ShopsTest, TheShownWindowTakesTapsBeforeTheButtonsBeneath) {
  QXMain::getCoinKind = 0;
  QXMain::coinCount = 0;
  QXTool* tool = pushed<QXTool>("QXTool");
  tap(320, 130);
  tap(330, 230);
  frames(30);
  ASSERT_TRUE(shown(tool->sprWindow));
  tap(145, 95);  // the close button, over the minus button
  EXPECT_EQ(tool->hintCoinWindow, 0);
  EXPECT_EQ(tool->buyCount, 2);
  tap(330, 230);
  frames(30);
  tap(300, 150);  // the window's body, over the plus button
  EXPECT_EQ(tool->buyCount, 2);
  EXPECT_EQ(QXMain::game_saved, 0);  // no room snapshot is claimed
  EXPECT_EQ(stored("data1"), 0);     // but the record is written
  EXPECT_TRUE(landedOn<QXShop>());
  EXPECT_EQ(director().stackDepth(), 3u);
}

// ---- room-unlock menu ----

TEST_F(ShopsTest, ThePriceOfAPageIsTestedAndChargedAlike) {
  struct Case {
    int kind, price;
  };
  // Kind 7, outside 0 to 2, costs the same 400 as kind 0. Each price is tried with one coin too
  // few and then exactly, on the same open screen.
  for (Case c : {Case{0, 400}, Case{1, 200}, Case{2, 100}, Case{7, 400}}) {
    QXMain::unlockLevelCoinsKind = c.kind;
    QXMain::flagSelectLock.fill(0);
    QXMain::flagSelectPage = 5;
    QXMain::coinCount = c.price - 1;
    start("QXUnleMenu");
    tap(250, 200);
    EXPECT_GT(running<QXUnleMenu>()->noCoinFrame, 0) << c.kind;
    QXMain::coinCount = c.price;
    tap(250, 200);
    EXPECT_EQ(QXMain::coinCount, 0) << c.kind;
    EXPECT_EQ(stored("coin"), 0) << c.kind;
    // Buying page 5 sets the entry of page 4, since a page is playable once the one before it is
    // unlocked.
    EXPECT_EQ(QXMain::flagSelectLock[4], 1) << c.kind;
    EXPECT_TRUE(landedOn<QXSelect>()) << c.kind;
    director().end();
  }
}

TEST_F(ShopsTest, APlayablePageIsNotSold) {
  QXMain::flagSelectLock[2] = 1;
  // Pages 0 and 1 need no unlocking and lock[2] opens page 3, so the tap goes to room select
  // without a charge.
  for (int page : {0, 1, 3}) {
    QXMain::flagSelectPage = page;
    start("QXUnleMenu");
    tap(250, 200);
    EXPECT_EQ(QXMain::coinCount, 500) << page;
    EXPECT_TRUE(landedOn<QXSelect>()) << page;
    director().end();
  }
}

TEST_F(ShopsTest, WhereTheUnlockButtonsOverlapTheEarlierWins) {
  QXMain::flagSelectPage = 5;
  start("QXUnleMenu");
  // x = 195 lies in both the shop and the unlock button. The 500 coins would cover even the
  // highest price tested above, so the unchanged balance shows that nothing was sold.
  tap(195, 200);
  EXPECT_TRUE(landedOn<QXShop>());
  EXPECT_EQ(QXMain::vk9FlagGameShop, 2);
  EXPECT_EQ(QXMain::coinCount, 500);
}

// ---- ad-removal menu ----

TEST_F(ShopsTest, RemovingAdsChargesOnceHidesTheBannerAndShowsTheBalance) {
  // 700 less the price of 500 leaves the 200 expected in the record and on the label.
  QXMain::coinCount = 700;
  QXDelAdsMenu* menu = pushed<QXDelAdsMenu>("QXDelAdsMenu");
  tap(250, 200);
  EXPECT_EQ(QXMain::coinCount, 200);
  EXPECT_EQ(QXMain::flagJfqDelAds, 1);
  EXPECT_EQ(QXMain::insertAdsKind, 2);
  EXPECT_EQ(stored("data11"), 1);
  EXPECT_EQ(stored("coin"), 200);
  // stored() returns -1 for a key never written, so this asks only that kind9 was saved, whatever
  // its value.
  EXPECT_NE(stored("kind9"), -1);
  EXPECT_EQ(platform.host.count("hideAdmobAdsBannerHandler"), 1);
  EXPECT_EQ(menu->coinLabel->string(), "200");
  tap(250, 200);
  EXPECT_EQ(QXMain::coinCount, 200);
  EXPECT_EQ(running<QXDelAdsMenu>(), menu);  // the menu stays
  // From now on nothing asks for a banner or an interstitial by itself.
  menu->addAdsInsert();
  menu->addAdmobAdsBanner();
  EXPECT_EQ(platform.host.count("showAdmobAdsInsertHandler") + platform.host.count("showBaiDuInsertAdsHandler"), 0);
  EXPECT_EQ(platform.host.count("addAdmobAdsBannerHandler"), 0);
  tap(350, 200);
  frames(1);
  EXPECT_EQ(director().stackDepth(), 1u);
}

TEST_F(ShopsTest, TooFewCoinsShowTheLineFor30Frames) {
  QXMain::coinCount = 499;
  QXDelAdsMenu* menu = pushed<QXDelAdsMenu>("QXDelAdsMenu");
  tap(250, 200);
  EXPECT_EQ(QXMain::flagJfqDelAds, 0);
  EXPECT_TRUE(shown(QXMain::allLabel(90)));
  // The tap's frame counts as the first, so these 29 end at the 30th, where the line is gone and
  // the counter is back at 0, unlike the tool shop's, which rests at 30.
  frames(29);
  EXPECT_FALSE(shown(QXMain::allLabel(90)));
  EXPECT_EQ(menu->noCoinFrame, 0);
}

// ---- free coins, our game ----

TEST_F(ShopsTest, FreeCoinsBackFollowsItsFlagAndNeverTraps) {
  QXMain::flagFreeCoinShop = 0;
  EXPECT_TRUE(backLandsOn<QXTitle>("QXFreeShop"));
  QXMain::flagFreeCoinShop = 9;
  EXPECT_TRUE(backLandsOn<QXShop>("QXFreeShop"));
  QXMain::flagFreeCoinShop = 4;
  EXPECT_TRUE(backLandsOn<QXFreeShop>("QXFreeShop"));
}

TEST_F(ShopsTest, FreeCoinTilesOnlyPlayTheSoundEvenWhenHidden) {
  for (int kind : {0, 1}) {
    QXMain::freeOfferwallKind = kind;
    start("QXFreeShop");
    QXFreeShop* screen = running<QXFreeShop>();
    EXPECT_EQ(shown(screen->sprTile[0]), kind == 0);
    // The recorded calls add up over both rounds, so only the difference tells about this tap.
    const int before = effects("sounds/button.wav");
    tap(240, 150);
    EXPECT_EQ(effects("sounds/button.wav"), before + 1);
    EXPECT_EQ(QXMain::coinCount, 500);
    director().end();
  }
}

TEST_F(ShopsTest, OurGameBackByWhereTheGameStands) {
  QXMain::flag_gameplay = 0;
  start("QXOurApp");
  tap(240, 200);
  EXPECT_EQ(running<QXOurApp>()->tapFlag, 0);  // the picture takes the tap and does nothing
  tap(30, 30);
  EXPECT_TRUE(landedOn<QXTitle>());
  director().end();
  QXMain::flag_gameplay = 1;
  start("QXOurApp");
  tap(30, 30);
  EXPECT_TRUE(landedOn<QXMainMenu>());
}

// ---- stand-alone pause menu, confirm screen ----

TEST_F(ShopsTest, PauseMenuBackPopsOnlyForAGameInPlay) {
  // With game_stage 5 the tap is used up but the menu stays on the stack; the same screen pops
  // once the value is 1.
  QXMain::game_stage = 5;
  pushed<QXMainMenu>("QXMainMenu");
  tap(30, 30);
  frames(1);
  EXPECT_EQ(director().stackDepth(), 2u);
  EXPECT_EQ(running<QXMainMenu>()->tapFlag, 0);
  QXMain::game_stage = 1;
  tap(30, 30);
  frames(1);
  EXPECT_EQ(director().stackDepth(), 1u);
}

TEST_F(ShopsTest, OptionsOpenedFromThePauseMenuPopWhenLeft) {
  pushed<QXMainMenu>("QXMainMenu");
  tap(160, 200);
  EXPECT_TRUE(landedOn<QXOption>());
  EXPECT_EQ(QXMain::flag_gameplay, 1);
  // One pop brings the depth back to 1, so options took the menu's place on the stack and did not
  // go on top of it.
  tap(30, 30);
  frames(1);
  EXPECT_EQ(director().stackDepth(), 1u);
}

TEST_F(ShopsTest, ConfirmScreenByItsState) {
  QXMain::flag_s_menu = 0;
  start("QXConcreteMenu");
  tap(200, 200);
  EXPECT_EQ(running<QXConcreteMenu>()->tapFlag, 1);  // inert: nothing takes it
  director().end();

  QXMain::flag_s_menu = 2;
  start("QXConcreteMenu");
  tap(245, 200);  // in both answers: the first wins
  EXPECT_EQ(QXMain::game_saved, 1);
  // The answer only moves the screen on to state 3; it takes another tap to leave for the pause
  // menu.
  EXPECT_EQ(QXMain::flag_s_menu, 3);
  tap(10, 300);
  EXPECT_TRUE(landedOn<QXMainMenu>());
  director().end();

  QXMain::flag_s_menu = 1;
  start("QXConcreteMenu");
  tap(200, 200);
  EXPECT_TRUE(landedOn<QXTitle>());
  EXPECT_EQ(QXMain::flagRecommned, 1);
}

}  // namespace
