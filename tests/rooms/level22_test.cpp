// Room 22 on fake platform services: what a walkthrough cannot see from outside: a continued room starts afresh,
// the bar lock's wrap and any order, every clock angle but ten o'clock left shut, the console's overlapping buttons
// and its card kept across reopenings, the wallet's one combination, and the live and held parts of the hint pages.
#include "rooms/14-25/level22.h"

#include <algorithm>
#include <string>
#include <vector>

#include "room_fixture.h"

namespace {

using namespace level22;

class Level22Test : public RoomFixture<QXLevel22, 22> {
 protected:
  void TearDown() override {
    QXMain::flag_vibration = 0.0f;
    RoomFixture::TearDown();
  }
  int& state(int closeup) { return room->concrete_frame[static_cast<size_t>(closeup)]; }
  void back() { tap(450, 70); }
  int clicks() const {
    const std::string click = std::string("playEffect ") + room->soundButton;
    return static_cast<int>(std::count(platform.audio.calls.begin(), platform.audio.calls.end(), click));
  }
  void showHint(int k) {
    room->hintUnlock[22][k] = 1;
    tap(460, 20);
    tap(80.0f + 50 * (k % 6) + 30, 65.0f + 50 * (k / 6) + 30);
    ASSERT_EQ(room->hintShow[22][k], 1);
  }
};

// The snapshot holds none of the room's own values: a continued room would find the memory card gone from the bar
// but the console empty, or the key in the bar and the clock shut on it. It starts afresh instead.
TEST_F(Level22Test, AContinuedRoomStartsAfreshWhateverTheStoreHolds) {
  tap(60, 220);
  ASSERT_EQ(items(), std::vector<int>{kCar});
  room->st.memoryCardIn = 1;
  room->st.clockAngle = kClockCode;
  openCloseup(kConsoleView);
  ASSERT_EQ(state(kConsoleView), 2);
  room->saveGameData();
  ASSERT_EQ(stored("game35"), kConsoleView);
  reopen(1);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->concreteNumber, 0);
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(room->taken(kCar), 0);
  EXPECT_EQ(room->st.memoryCardIn, 0);
  EXPECT_EQ(room->st.clockAngle, 0);
  tap(60, 220);
  EXPECT_EQ(items(), std::vector<int>{kCar});  // the car stands on the bookcase again and can be taken
}

TEST_F(Level22Test, ItsPicturesLoadBetweenTheirProgressLines) {
  std::vector<std::string> progress = {"QXLevel22-1", "QXLevel22-2"};
  for (int k = 2; k <= 10; k++) progress.push_back("QXLevel22-2-" + std::to_string(k));
  for (const char* l : {"QXLevel22-3", "QXLevel22-4", "QXLevel22-5", "QXLevel22-6"}) progress.emplace_back(l);
  expectLoggedOnceInOrder(progress);
  EXPECT_FALSE(platform.log.contains("~QXLevel22"));
}

TEST_F(Level22Test, TheBarLockOpensAtOneTwoThreeInAnyOrderAndAFourthBarClearsAButton) {
  const float x[3] = {220, 274, 325};
  openCloseup(kBarLockView);
  for (int k = 0; k < 4; k++) tap(x[0], 185);
  EXPECT_EQ(room->st.bars[0], 0) << "a fourth tap clears the bars";
  struct Case {
    int button, taps;
  };
  for (Case c : {Case{2, 3}, Case{0, 1}, Case{1, 2}}) {
    EXPECT_EQ(state(kBarLockView), 1);
    for (int k = 0; k < c.taps; k++) tap(x[c.button], 185);
  }
  EXPECT_EQ(state(kBarLockView), 2);
  EXPECT_EQ(clicks(), 10);
  back();
  openCloseup(kBarLockView);
  EXPECT_EQ(state(kBarLockView), 2) << "the solved lock reopens open";
}

TEST_F(Level22Test, OnlyTenOClockOpensTheClockAndItStaysOpen) {
  openCloseup(kClockView);
  for (const DialPoint& p : kDialPoints) {
    if (p.angle == kClockCode) continue;
    SCOPED_TRACE(p.angle);
    tap((p.spot.x1 + p.spot.x2) / 2, (p.spot.y1 + p.spot.y2) / 2);
    EXPECT_EQ(room->st.clockAngle, p.angle);
    EXPECT_EQ(state(kClockView), 1);
    EXPECT_FLOAT_EQ(room->sprite(kClockPointer)->rotation(), static_cast<float>(p.angle));
  }
  tap(218, 128);
  EXPECT_EQ(state(kClockView), 2);
  EXPECT_TRUE(shown(kClockOpen));
  back();
  openCloseup(kClockView);
  EXPECT_EQ(state(kClockView), 2);
  EXPECT_EQ(room->st.clockAngle, kClockCode);
}

TEST_F(Level22Test, TheConsoleTakesOnlyTheMemoryCardAndReopensOn) {
  QXMain::flag_vibration = 1.0f;
  room->add_tool(kCar);
  room->add_tool(kMemoryCard);
  openCloseup(kConsoleView);
  tap(178, 110);
  EXPECT_EQ(state(kConsoleView), 1) << "off, its buttons do nothing";
  hold(kCar);
  tap(256, 165);
  EXPECT_EQ(state(kConsoleView), 1);
  hold(kMemoryCard);
  tap(256, 165);
  EXPECT_EQ(state(kConsoleView), 2);
  EXPECT_EQ(items(), std::vector<int>{kCar});
  EXPECT_EQ(platform.host.count("vibrateHandler"), 0) << "the card goes in without a buzz";
  back();
  openCloseup(kConsoleView);
  EXPECT_EQ(state(kConsoleView), 2);
  EXPECT_TRUE(shown(kConsoleBg));
  EXPECT_FALSE(shown(kConsoleCover));
}

// The first two buttons share x 175..208, y 130..145: the first takes a tap there until it is lit, then the second.
TEST_F(Level22Test, TheSharedCornerOfTheFirstTwoButtonsLightsTheFirstThenTheSecond) {
  room->st.memoryCardIn = 1;
  openCloseup(kConsoleView);
  tap(190, 138);
  EXPECT_EQ(room->st.consolePressed[0], 1);
  EXPECT_EQ(room->st.consolePressed[1], 0);
  tap(190, 138);
  EXPECT_EQ(room->st.consolePressed[1], 1);
  tap(190, 138);
  EXPECT_EQ(clicks(), 2) << "a lit button clicks no more";
  EXPECT_TRUE(shown(kConsoleLit1));
  EXPECT_TRUE(shown(kConsoleLit2));
  EXPECT_FALSE(shown(kConsoleLit3));
}

TEST_F(Level22Test, OnlyTheKeyOpensTheWalletAndTheCardShowsOverIt) {
  QXMain::flag_vibration = 1.0f;
  for (int item : {kCar, kKey, kWallet}) room->add_tool(item);
  openView(kCar);
  hold(kKey);
  tap(240, 200);
  EXPECT_EQ(items(), (std::vector<int>{kCar, kKey, kWallet})) << "the key opens no car";
  tap(450, 80);
  openView(kWallet);
  hold(kCar);
  tap(240, 200);
  EXPECT_EQ(items(), (std::vector<int>{kCar, kKey, kWallet}));
  hold(kKey);
  tap(240, 200);
  EXPECT_EQ(items(), (std::vector<int>{kCar, kCard}));
  EXPECT_TRUE(shown(kBigWallet));
  EXPECT_TRUE(shown(kBigCard));
  EXPECT_EQ(platform.host.count("vibrateHandler"), 0);
}

TEST_F(Level22Test, TheColourPageShowsTheButtonsAsTheyStandAndTheCardPageHoldsTheBlink) {
  room->st.colors[0] = 2;
  showHint(9);
  frame();
  EXPECT_TRUE(shown(kColorButton + 2));
  EXPECT_FALSE(shown(kColorButton));
  EXPECT_TRUE(shown(kColorButton + 3));
  tap(30, 30);
  showHint(17);
  QXBase::cicleAniFrame = 3;
  frame();
  EXPECT_EQ(QXBase::cicleAniFrame, 3);
}

}  // namespace
