// Opening room 5 on fake platform services: what a walkthrough cannot see from outside (the hint that reads row 34,
// the television reopened at its step, the ending's timing, the take spots at the screen's edges) and the mended
// faults (paid hints kept at the win, a bad snapshot that starts the room fresh while a good one comes back key by
// key).
#include <gtest/gtest.h>

#include "room_fixture.h"
#include "rooms/0-5/kq_state.h"
#include "rooms/0-5/level05_layout.h"
#include "rooms/0-5/level0_5.h"

namespace {

using namespace level05;

class Level05Test : public RoomFixture<QXLevel0_5, 5> {
 protected:
  void SetUp() override {
    QXMain::coinCount = 500;
    QXMain::spendHintCoinsNum = 20;
    RoomFixture::SetUp();
  }
  bool shownLabel(const engine::LabelPtr& label) const { return label && label->parent() == room.get(); }
  opening::KqState& kq() { return dynamic_cast<OpeningRoomOf<opening::KqState>&>(*room->room()).st; }
  void toWall(int wall) {
    constexpr int kRest[5] = {0, 480, 960, 960, -480};
    for (int w = 0; w < 5; ++w) QXMain::move_x[static_cast<size_t>(w)] = kRest[w] - kRest[wall];
    room->currentStage = wall;
  }
  // Everything put into the television: it stands with its sideboard open.
  void allPutIn() {
    for (int* m : {&kq().r5SocketMissing, &kq().r5BlueCardMissing, &kq().r5YellowCardMissing,
                   &kq().r5GreenCardMissing, &kq().r5RedCardMissing})
      *m = 0;
    room->change_concrete(kTvView);
    frame();
  }
};

TEST_F(Level05Test, FifteenHintsAndTheLastReadsRow34FromTheTableLoadedAtTheStart) {
  EXPECT_EQ(room->hintCount(), 15);
  ASSERT_TRUE(QXMain::levelTable(5)->loaded);
  EXPECT_EQ(QXMain::levelTable(5)->rows, 70);
  room->hintUnlock[5][14] = 1;
  tap(460, 20);
  tap(205, 190);  // cell of hint 14: column 2, row 2
  ASSERT_EQ(room->hintShow[5][14], 1);
  frame();
  EXPECT_TRUE(shownLabel(QXMain::levelLabel(5, 34)));
  EXPECT_FALSE(shownLabel(QXMain::levelLabel(5, 28)));
}

TEST_F(Level05Test, TheTelevisionReopensAfterTheLastThingPutIn) {
  struct Case {
    int* missing;
    int state;
  } steps[] = {{nullptr, kTvDark},
               {&kq().r5SocketMissing, kTvAsksBlue},
               {&kq().r5BlueCardMissing, kTvAsksYellow},
               {&kq().r5YellowCardMissing, kTvAsksGreen},
               {&kq().r5GreenCardMissing, kTvAsksRed},
               {&kq().r5RedCardMissing, kTvCabinetOpened}};
  for (const Case& c : steps) {
    if (c.missing) *c.missing = 0;
    room->change_concrete(kTvView);
    frame();
    EXPECT_EQ(room->concrete_frame[kTvView], c.state);
    tap(450, 70);  // back
    EXPECT_EQ(room->gameState, room->statePlay);
  }
}

TEST_F(Level05Test, TheEndingTakesItsExitTapOnlyOnceTheBoardHasDropped) {
  allPutIn();
  QXMain::gameScore = -1;  // no score until the room is won
  tap(240, 200);  // the trap opens
  ASSERT_EQ(room->concrete_frame[kTvView], kTvFloorOpen);
  EXPECT_EQ(room->flagHintLock, 1);
  tap(450, 70);  // no way back out of the ending
  EXPECT_EQ(room->gameState, room->stateConcrete);
  // The board drops 3 a frame from 83, in the frames of both taps too: the 44th frame brings it to 215, the 45th
  // to 218, and the frame that passes 217 already takes the tap.
  for (int f = 0; f < 41; ++f) frame();
  tap(240, 200);
  EXPECT_LT(QXMain::gameScore, 0) << "at 215 the board is still falling";
  tap(240, 200);
  EXPECT_GE(QXMain::gameScore, 0) << "the room is won";
}

TEST_F(Level05Test, TheWinKeepsPaidHintsButNotTheProgress) {
  tap(460, 20);
  tap(450, 290);  // buy hint 1
  tap(30, 30);
  ASSERT_EQ(QXMain::coinCount, 480);
  allPutIn();
  tap(240, 200);
  for (int f = 0; f < 50; ++f) frame();
  tap(240, 200);
  ASSERT_GE(QXMain::gameScore, 0);
  EXPECT_EQ(stored("10500"), 1);
  EXPECT_EQ(stored("10501"), 1);
  EXPECT_EQ(stored("data0"), -1) << "room 5's win writes no progress";
}

TEST_F(Level05Test, TheGreenCardIsTakenUpToTheScreensRightEdge) {
  room->change_concrete(kComputerView);
  frame();
  tap(430, 240);  // just left of its spot
  EXPECT_EQ(room->taken(kGreenCard), 0);
  tap(479, 228);
  EXPECT_EQ(room->taken(kGreenCard), 1);
  EXPECT_EQ(room->concrete_frame[kComputerView], 2);
}

TEST_F(Level05Test, TheBedWallsPanelAloneClosesOnTheStripUnderTheTopBar) {
  tap(400, 280);  // the purple key
  ASSERT_EQ(room->overlay(), kPurpleKeyOnWall.panel);
  tap(240, 55);
  EXPECT_EQ(room->overlay(), 0);
  toWall(3);
  tap(355, 220);  // the wallet
  ASSERT_EQ(room->overlay(), kWalletOnWall.panel);
  tap(240, 55);
  EXPECT_EQ(room->overlay(), kWalletOnWall.panel);
}

TEST_F(Level05Test, ASnapshotThatRoomTwoWroteStartsTheRoomFresh) {
  reopenOnSnapshotOf(2);
  expectStartedFresh();
}

TEST_F(Level05Test, AStoredRoomComesBackKeyByKeyAndABadOneStartsFresh) {
  room->add_tool(kSocket);
  room->taken(kSocket) = 1;
  room->taken(kBlueCard) = 1;
  kq().r5SocketMissing = 0;
  room->change_concrete(kTvView);
  frame();
  room->saveGameData();
  EXPECT_EQ(stored("game82"), 1);  // the socket taken, the base's flag
  EXPECT_EQ(stored("game"), 1);    // the blue card taken, under the key without a number
  EXPECT_EQ(stored("game128"), kSocket);
  EXPECT_EQ(stored("game145"), kTvView);
  EXPECT_EQ(stored("game154"), 0);  // the socket is in the set
  EXPECT_EQ(stored("97"), kTvAsksBlue);  // close-up 16's state, under its decimal key
  reopen(1);
  EXPECT_EQ(room->gameState, room->stateConcrete);
  EXPECT_EQ(room->concrete_frame[kTvView], kTvAsksBlue);
  EXPECT_EQ(room->taken(kBlueCard), 1);

  struct Case {
    const char* key;
    int value;
  } cases[] = {{"game82", 2},   {"game", -1},   {"game75", 3},  {"game154", 2}, {"game158", 0},
               {"game120", 0},  {"game145", 3}, {"game14", 99}, {"game5", 7},   {"97", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
    const int kept = stored(c.key);
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->gameState, room->statePlay);
    EXPECT_EQ(room->taken(kBlueCard), 0);
    EXPECT_EQ(kq().r5SocketMissing, 1);
    platform.store.ints[c.key] = kept;
  }
}

}  // namespace
