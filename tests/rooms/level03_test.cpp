// Opening room 3 on fake platform services: what a walkthrough cannot see from outside (the two pages of hints, the
// ending's views, the old box reopened at its step) and the mended faults (paid hints kept at the win, a bad
// snapshot that starts the room fresh while a good one comes back key by key).
#include <gtest/gtest.h>

#include "room_fixture.h"
#include "rooms/0-5/kq_state.h"
#include "rooms/0-5/level03_layout.h"
#include "rooms/0-5/level0_5.h"

namespace {

using namespace level03;

class Level03Test : public RoomFixture<QXLevel0_5, 3> {
 protected:
  void SetUp() override {
    QXMain::coinCount = 500;
    QXMain::spendHintCoinsNum = 20;
    RoomFixture::SetUp();
  }
  // The green box open in the bar's first slot, all three coins home: its view shows the thrown latch.
  void openGreenBoxWithCoinsHome() {
    room->add_tool(kGreenBox);
    room->taken(kGreenBox) = 1;
    tap(60, 20);
    doubleTap(60, 20);
    ASSERT_EQ(room->gameState, room->stateTools);
    tap(240, 150);  // the box opens on its slots
    for (int coin : {kGoldCoin, kSilverCoin, kCopperCoin}) room->add_tool(coin);
    const float slots[3][2] = {{240, 117}, {113, 208}, {372, 210}};
    for (int k = 0; k < 3; ++k) {
      tap(95, 20);  // the coin now in slot 1
      tap(slots[k][0], slots[k][1]);
    }
  }
  void showHints() { tap(460, 20); }
  // The room's own values (rooms 3 to 5 share their layout).
  opening::KqState& kq() { return dynamic_cast<OpeningRoomOf<opening::KqState>&>(*room->room()).st; }
  void buyHints(int n) {
    for (int i = 0; i < n; ++i) tap(450, 290);
  }
};

TEST_F(Level03Test, ThirtyTwoHintsOnTwoPagesEachSellingOnlyItsOwn) {
  EXPECT_EQ(room->hintCount(), 32);
  showHints();
  buyHints(30);  // page 0 sells hints 1 to 23 and no more
  EXPECT_EQ(room->hintStep[3], 23);
  EXPECT_EQ(QXMain::coinCount, 500 - 23 * 20);
  tap(30, 130);  // the left arrow's area does nothing on page 0
  EXPECT_EQ(room->hintPage(), 0);
  tap(450, 130);
  EXPECT_EQ(room->hintPage(), 1);
  buyHints(1);
  EXPECT_EQ(room->hintStep[3], 24);
  tap(105, 90);  // page 1's first cell is hint 24
  EXPECT_EQ(room->hintMode, 1);
  EXPECT_EQ(room->hintShow[3][24], 1);
  tap(30, 30);
  tap(305, 190);  // cell 16 stands for no hint on page 1
  EXPECT_EQ(room->hintMode, 0);
  tap(30, 30);  // back to the room; the page is kept while the room lives
  showHints();
  EXPECT_EQ(room->hintPage(), 1);
}

TEST_F(Level03Test, PageOneSellsNothingWhileHint23IsStillToBuy) {
  showHints();
  tap(450, 130);
  buyHints(1);
  EXPECT_EQ(room->hintStep[3], 0);
  EXPECT_EQ(QXMain::coinCount, 500);
}

TEST_F(Level03Test, TheOldBoxReopensAtItsStepAndTheFirstLockSetsTheSecond) {
  room->change_concrete(kOldBoxView);
  room->add_tool(kSocket);
  room->taken(kSocket) = 1;
  tap(60, 20);
  tap(240, 200);  // plugged in: the tiles show 1 0 0 1
  ASSERT_EQ(room->concrete_frame[kOldBoxView], kBoxTiles);
  room->st.lockDigitsB[0] = 2;
  for (float x : {165.0f, 230.0f, 295.0f, 362.0f}) tap(x, 180);
  EXPECT_EQ(room->concrete_frame[kOldBoxView], kBoxTilesSolved);
  const int wheels[4] = {3, 2, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(room->st.lockDigitsB[i], wheels[i]) << "wheel " << i;
  tap(450, 70);
  room->change_concrete(kOldBoxView);
  EXPECT_EQ(room->concrete_frame[kOldBoxView], kBoxWheels);
}

TEST_F(Level03Test, TheEndingReopensOnlyTheGreenBoxAndItsDoorWaitsForItsSlide) {
  openGreenBoxWithCoinsHome();
  ASSERT_EQ(room->tool_frame[kGreenBox], kCoinsHome);
  tap(240, 200);
  tap(240, 200);  // the door shows: no way back from here
  EXPECT_EQ(room->flagHintLock, 1);
  room->add_tool(kSpanner);
  tap(95, 20);
  doubleTap(95, 20);
  EXPECT_EQ(room->tool_frame[kSpanner], 0) << "no view without a back button";
  tap(60, 20);
  doubleTap(60, 20);
  EXPECT_EQ(room->tool_frame[kGreenBox], kLatchThrown) << "the green box's view opens again";
  tap(240, 200);
  tap(240, 200);
  ASSERT_EQ(room->tool_frame[kGreenBox], kDoorSliding);
  tap(240, 200);  // the slide has only begun
  EXPECT_EQ(room->gameState, room->stateTools);
  for (int f = 0; f < 30; ++f) frame();
  QXMain::gameScore = -1;
  tap(240, 200);
  EXPECT_GE(QXMain::gameScore, 0) << "the room is won";
}

TEST_F(Level03Test, TheWinKeepsPaidHintsButNotTheProgress) {
  showHints();
  buyHints(1);
  tap(30, 30);
  ASSERT_EQ(QXMain::coinCount, 480);
  openGreenBoxWithCoinsHome();
  for (int k = 0; k < 3; ++k) tap(240, 200);
  for (int f = 0; f < 30; ++f) frame();
  tap(240, 200);
  EXPECT_EQ(stored("10300"), 1);
  EXPECT_EQ(stored("10301"), 1);
  EXPECT_EQ(stored("data0"), -1) << "room 3's win writes no progress";
}

TEST_F(Level03Test, ASnapshotThatRoomTwoWroteStartsTheRoomFresh) {
  reopenOnSnapshotOf(2);
  expectStartedFresh();
  EXPECT_EQ(kq().r3CdPower, 0);
}

TEST_F(Level03Test, AStoredRoomComesBackKeyByKeyAndABadOneStartsFresh) {
  kq().r3CdPower = 2;
  room->st.lockDigitsA[1] = 1;
  room->add_tool(kSocket);
  room->taken(kSocket) = 1;
  room->change_concrete(kOldBoxView);
  frame();
  room->saveGameData();
  EXPECT_EQ(stored("game179"), 2);          // the CD player's batteries
  EXPECT_EQ(stored("game27"), 1);           // the first lock's place 1
  EXPECT_EQ(stored("game39"), 1);           // the socket taken, the base's flag
  EXPECT_EQ(stored("game85"), kSocket);     // its item id
  EXPECT_EQ(stored("game130"), kOldBoxView);
  reopen(1);
  EXPECT_EQ(room->gameState, room->stateConcrete);
  EXPECT_EQ(kq().r3CdPower, 2);
  EXPECT_EQ(room->taken(kSocket), 1);

  struct Case {
    const char* key;
    int value;
  } cases[] = {{"game179", 4},  {"game179", -1}, {"game26", 2},  {"game30", 4},  {"game167", 2},
               {"game39", 2},   {"game84", 0},   {"game130", 3}, {"game147", 5}, {"game146", 0},
               {"game14", 7},   {"game14", 23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
    const int kept = stored(c.key);
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->gameState, room->statePlay);
    EXPECT_EQ(kq().r3CdPower, 0);
    EXPECT_EQ(room->taken(kSocket), 0);
    platform.store.ints[c.key] = kept;
  }
}

}  // namespace
