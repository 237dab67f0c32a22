// Room 37 on fake platform services: the rules that a walkthrough cannot see from outside, and the mended faults
// (a bought hint is on disk at once, a bad snapshot starts the room fresh, each lock's hint shows its own lock).
#include "rooms/26-37/level37.h"

#include "room_fixture.h"

namespace {

using namespace level37;

// Hints are bought from a purse of 500 coins at 20 a hint.
class Level37Test : public RoomFixture<QXLevel37, 37> {
 protected:
  void SetUp() override {
    QXMain::coinCount = 500;
    QXMain::spendHintCoinsNum = 20;
    RoomFixture::SetUp();
  }
  void TearDown() override {
    RoomFixture::TearDown();
    QXMain::toolKind = 0;
  }
};

TEST_F(Level37Test, ABoughtHintIsWrittenWithItsPayment) {
  tap(460, 20);  // hint button
  ASSERT_EQ(room->gameState, room->stateHint);
  tap(450, 290);  // unlock
  EXPECT_EQ(stored("coin"), 480);
  EXPECT_EQ(stored("13701"), 1) << "hint 1 of room 37";
  EXPECT_EQ(stored("103700"), 1) << "room 37's last unlocked hint";
  reopen(0);  // as after the game ended in the hint screen
  EXPECT_EQ(room->hintUnlock[37][1], 1);
  EXPECT_EQ(room->hintStep[37], 1);
}

TEST_F(Level37Test, TooFewCoinsOpenTheWindowAndWriteNothing) {
  QXMain::coinCount = 19;
  tap(460, 20);
  tap(450, 290);
  EXPECT_GT(room->hintCoinWindow, 0) << "the window opens";
  EXPECT_EQ(stored("13701"), -1);
  EXPECT_EQ(QXMain::coinCount, 19);
}

TEST_F(Level37Test, TheCabinetOpensInTheFrameItIsEnteredAfterTheFourthLock) {
  room->st.wallpaperLockOpen = room->st.lightLockOpen = room->st.clockLockOpen = 1;
  tap(176, 221);  // the cabinet on wall 0
  EXPECT_EQ(room->concrete_frame[kCabinetView], 1) << "three locks keep it shut";
  EXPECT_TRUE(shown(kIndicatorClock));
  EXPECT_FALSE(shown(kIndicatorWindow));
  tap(450, 70);  // back
  room->st.windowLockOpen = 1;
  tap(176, 221);
  EXPECT_EQ(room->concrete_frame[kCabinetView], 2);
  EXPECT_TRUE(shown(kCabinetOpen));
  EXPECT_TRUE(shown(kBigKey));
}

TEST_F(Level37Test, AnOpenLockKeepsItsCodeAndLeavesTheTapPending) {
  tap(180, 100);  // the wallpaper lock on wall 0
  ASSERT_EQ(room->concreteNumber, kWallpaperLockView);
  tap(280, 180);  // right wheel: sun, moon
  EXPECT_EQ(room->st.wallpaperLockOpen, 1);
  const size_t effects = platform.audio.calls.size();
  tap(280, 180);
  EXPECT_EQ(room->st.wallpaperWheel[1], kMoon);
  EXPECT_EQ(platform.audio.calls.size(), effects) << "no button sound";
  EXPECT_TRUE(shown(kOpenMark));
}

TEST_F(Level37Test, EachLockHintShowsItsOwnLocksSymbols) {
  room->st.lightWheel[0] = kHeart;
  room->st.lightWheel[1] = kStar;
  room->hintUnlock[37][8] = 1;
  tap(460, 20);
  tap(210, 140);  // cell of hint 8: the light lock
  ASSERT_EQ(room->hintShow[37][8], 1);
  EXPECT_TRUE(shown(kLeftSymbol + kHeart));
  EXPECT_TRUE(shown(kRightSymbol + kStar));
  EXPECT_FALSE(shown(kLeftSymbol + kSun)) << "the wallpaper lock's symbol";
}

TEST_F(Level37Test, ASnapshotThatFitsIsRestoredWithTheSelectionUnderTheCursor) {
  room->add_tool(kBoard2);
  room->add_tool(kPhone);
  room->toolSelectX = 51 + 35;   // slot 1: the phone
  room->toolSelected = kBoard2;  // stale, as a store may hold it
  room->stage_frame[0] = 1;
  room->saveGameData();
  reopen(1);
  EXPECT_EQ(room->toolSlot[1], kPhone);
  EXPECT_EQ(room->toolSelectIndex, 1);
  EXPECT_EQ(room->toolSelected, kPhone);
  EXPECT_EQ(room->stage_frame[0], 1);
  EXPECT_EQ(room->taken(kPhone), 0) << "room members are not part of the snapshot";
}

TEST_F(Level37Test, AForeignOrMissingSnapshotStartsTheRoomFresh) {
  reopen(1);  // nothing stored
  EXPECT_EQ(QXMain::move_x[1], 480);
  EXPECT_EQ(room->gameState, room->statePlay);
  room->add_tool(kKey);
  room->saveGameData();
  platform.store.ints["game15"] = 40;  // an item that room 37 does not have
  reopen(1);
  EXPECT_EQ(room->toolSlot[0], 0);
  EXPECT_EQ(room->currentStage, 0);
  EXPECT_EQ(room->toolSelectX, 51.0f);
  EXPECT_EQ(platform.store.ints["game15"], 40) << "the stored slot is left as it is";
}

TEST_F(Level37Test, ASearchIsPaidOnItsSecondFrameAndEndsWithTheView) {
  QXMain::toolKind = 1;
  QXMain::toolSearchCount = 1;
  tap(444, 230);  // search button
  EXPECT_EQ(QXMain::toolSearchCount, 0);
  EXPECT_EQ(stored("toolsearch"), 0);
  EXPECT_TRUE(shown(room->imgToolSearchBg));
  EXPECT_TRUE(shown(room->imgToolSearchMark[1])) << "wall 0 has two markers";
  tap(176, 221);  // a close-up ends it
  EXPECT_EQ(room->toolSearchFrame, 0);
  EXPECT_FALSE(shown(room->imgToolSearchBg));
}

}  // namespace
