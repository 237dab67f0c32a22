#include <string>

#include "screens/qxhelp.h"
#include "screens/qxoption.h"
#include "screens/qxtitle.h"
#include "screens_fixture.h"

namespace {

// Adds numbered text rows and a way to push a menu over a room to the shared screen fixture.
class MenusTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Texts that name their row, so a test can see which rows are on the screen.
    for (int row = 0; row < 220; ++row) {
      QXMain::allTable.text[static_cast<size_t>(row)] = "row " + std::to_string(row);
      QXMain::allTable.label[static_cast<size_t>(row)] = engine::Label::create("row", "Arial", 24);
    }
  }
  void TearDown() override {
    // The table is static and would otherwise keep these labels after the test ends.
    for (auto& label : QXMain::allTable.label) label.reset();
  }
  bool rowShown(int row) { return shown(QXMain::allLabel(row)); }
  int vibrations() { return platform.host.count("vibrateHandler"); }

  // A screen pushed over a room, as the room's pause menu pushes it.
  void pushOverRoom(const char* name) {
    // The scene below must be running first, so that the push has something to cover and later
    // uncover.
    start("QXBelow");
    QXMain::flag_gameplay = 1;
    director().pushScene(shell::makeScene(name));
    frames(1);
  }
};

TEST_F(MenusTest, VibrationOnIsSavedAndFeltOnce) {
  start("QXOption");
  QXOption* options = running<QXOption>();
  EXPECT_TRUE(shown(options->sprVibrationOff));
  tap(300, 170);
  // The live flag is a float, while the record under data0 holds it as a whole number.
  EXPECT_EQ(QXMain::flag_vibration, 1.0f);
  EXPECT_EQ(stored("data0"), 1);
  EXPECT_EQ(vibrations(), 1);
  EXPECT_FALSE(shown(options->sprVibrationOff));
  tap(300, 170);
  EXPECT_EQ(stored("data0"), 0);
  EXPECT_EQ(vibrations(), 1);  // turning it off does not vibrate
  EXPECT_TRUE(shown(options->sprVibrationOff));
}

TEST_F(MenusTest, SoundSilencesMusicAndEffectsAtOnceAndSilently) {
  start("QXOption");
  QXOption* options = running<QXOption>();
  tap(170, 170);
  EXPECT_EQ(platform.audio.musicVolume, 0.0f);
  EXPECT_EQ(platform.audio.effectsVolume, 0.0f);
  EXPECT_TRUE(shown(options->sprSoundOff));
  tap(170, 170);
  EXPECT_EQ(platform.audio.musicVolume, 1.0f);
  EXPECT_FALSE(shown(options->sprSoundOff));
  // Checked after both taps, so neither switching off nor switching back on plays the button
  // sound.
  EXPECT_EQ(effects("sounds/button.wav"), 0);
  // Sound is on again here and data1 reads 0, the reverse of data0, where 1 means vibration is on.
  EXPECT_EQ(stored("data1"), 0);  // each toggle saves the progress record
}

TEST_F(MenusTest, OptionsOpenedFromTheTitleGoBackToTheTitle) {
  start("QXOption");
  tap(30, 30);
  // Leaving for the title is given 61 frames; a pushed menu, below, is back at its room after one.
  frames(61);
  EXPECT_NE(running<QXTitle>(), nullptr);
}

TEST_F(MenusTest, MenusPushedOverARoomUncoverTheSameRoom) {
  for (const char* name : {"QXOption", "QXHelp"}) {
    pushOverRoom(name);
    engine::Scene* menu = director().runningScene();
    ASSERT_NE(menu->layer(), nullptr) << name;
    tap(30, 30);
    frames(1);
    EXPECT_EQ(director().stackDepth(), 1u) << name;
    EXPECT_EQ(opened.size(), 1u) << name;  // the scene beneath was built once and is shown again
    // Ends the director and empties the list of opened scenes, so the second menu's counts start
    // from nothing.
    director().end();
    opened.clear();
  }
}

TEST_F(MenusTest, HelpShowsFiveLinesInEnglishAndJapaneseAndFourInChinese) {
  struct Case {
    int language;
    bool fifthLine;
  };
  for (Case c :
       {Case{QXMain::intEn, true}, Case{QXMain::intJp, true}, Case{QXMain::intCn, false}, Case{QXMain::intTw, false}}) {
    // Set before the start, so the screen is built in this language.
    QXMain::sysLan = c.language;
    start("QXHelp");
    EXPECT_TRUE(rowShown(8));
    EXPECT_TRUE(rowShown(16));
    EXPECT_EQ(rowShown(17), c.fifthLine) << c.language;
    // Row 200 belongs to the second page, which must not show through on the first.
    EXPECT_FALSE(rowShown(200));
    director().end();
  }
}

TEST_F(MenusTest, HelpHasOnePageUnderTheBuildAndTwoThatWrapWhereEveryPageIsOpen) {
  start("QXHelp");
  tap(440, 160);
  EXPECT_EQ(QXMain::helpPage, 0);
  EXPECT_FALSE(shown(running<QXHelp>()->sprRightArrow));
  director().end();

  QXMain::gameKind = 4;
  start("QXHelp");
  // With two pages the right arrow goes 0, 1, 0, and the left arrow from page 0 wraps to 1. The
  // three button sounds counted below match these three turns.
  tap(440, 160);
  EXPECT_EQ(QXMain::helpPage, 1);
  EXPECT_TRUE(rowShown(200));
  EXPECT_FALSE(rowShown(10));
  tap(440, 160);
  EXPECT_EQ(QXMain::helpPage, 0);
  tap(40, 160);
  EXPECT_EQ(QXMain::helpPage, 1);
  EXPECT_EQ(effects("sounds/button.wav"), 3);
}

TEST_F(MenusTest, PlayTimeEarnsCoinsWhileAMenuIsShown) {
  pushOverRoom("QXOption");
  QXMain::timeNum = 5;
  QXMain::coinGap = 1;
  QXMain::clockStarted = true;
  // The clock is started from the present moment with nothing carried over, so exactly the 5000 ms
  // added below have passed when the one frame is drawn.
  QXMain::time1 = QXBase::msNow();
  QXMain::time_dis = 0;
  platform.clock.advanceMs(5000);
  frames(1);
  EXPECT_EQ(QXMain::coinCount, 501);
  EXPECT_EQ(stored("coin"), 501);
  // The flag is static, so it is switched off again to keep the clock from running on into another
  // test.
  QXMain::clockStarted = false;
}

}  // namespace
