// Opening room 4 on fake platform services: what a walkthrough cannot see from outside, and the mended faults (no
// item view without a way back in the ending, paid hints kept at the win, a bad snapshot that starts the room fresh
// while a good one comes back key by key).
#include <gtest/gtest.h>

#include "room_fixture.h"
#include "rooms/0-5/level04_layout.h"
#include "rooms/0-5/level0_5.h"

namespace {

constexpr int kWallLock = 10, kDvd = 12;
constexpr int kPencil = 23;

class Level04Test : public RoomFixture<QXLevel0_5, 4> {
 protected:
  void SetUp() override {
    QXMain::coinCount = 500;
    QXMain::spendHintCoinsNum = 20;
    RoomFixture::SetUp();
  }
  // The wall lock opened on its last step: the wall stands open and the hints are locked.
  void showOpenWall() {
    room->change_concrete(kWallLock);
    room->concrete_frame[kWallLock] = 7;
    room->flagHintLock = 1;
  }
};

TEST_F(Level04Test, FiveWallsAtRestTwentyThreeHintsAndTheItemsNumberedFrom23) {
  EXPECT_EQ(room->gameStageNumber, 4);
  const int start[5] = {0, 480, 960, 960, -480};
  for (int w = 0; w < 5; ++w) EXPECT_EQ(QXMain::move_x[static_cast<size_t>(w)], start[w]) << "wall " << w;
  EXPECT_EQ(room->hintCount(), 23);
  tap(286, 212);  // the pencil on the bed
  EXPECT_EQ(room->toolSlot[0], kPencil);
}

TEST_F(Level04Test, InTheEndingADoubleTapSelectsTheItemButOpensNoView) {
  room->add_tool(kPencil);
  showOpenWall();
  tap(60, 20);
  doubleTap(60, 20);
  EXPECT_EQ(room->gameState, room->stateConcrete);
  EXPECT_EQ(room->toolSelected, kPencil);
  EXPECT_EQ(room->concrete_frame[kWallLock], 7);
}

TEST_F(Level04Test, AnItemViewShowsItsPictureOverTheBackingFromItsFirstFrame) {
  room->add_tool(kPencil);
  tap(60, 20);
  doubleTap(60, 20);
  ASSERT_EQ(room->gameState, room->stateTools);
  const long backing = paintedAt(*room, room->sprite(room->imgToolsBg2));
  ASSERT_GE(backing, 0);
  EXPECT_GT(paintedAt(*room, room->sprite(level04::kBigPencil)), backing);
  EXPECT_GT(paintedAt(*room, room->sprite(room->imgTopTitleBg)), backing);
}

TEST_F(Level04Test, TheWinKeepsPaidHintsAndTheProgress) {
  tap(460, 20);   // hint screen: hint 0 is free
  tap(450, 290);  // buy hint 1
  tap(30, 30);
  ASSERT_EQ(QXMain::coinCount, 480);
  showOpenWall();
  tap(240, 200);
  EXPECT_EQ(stored("10400"), 1);
  EXPECT_EQ(stored("10401"), 1);
}

TEST_F(Level04Test, LeavingTheDvdPlayerStartsAnUnfinishedOrderAgain) {
  QXMain::move_x = {-960, -480, 960, 0, 480};
  room->currentStage = 3;
  auto enter = [&] {
    tap(292, 234);
    ASSERT_EQ(room->concreteNumber, kDvd);
  };
  enter();
  tap(163, 255);  // play
  tap(376, 255);  // speed
  tap(234, 255);  // pause
  tap(93, 255);   // back
  tap(450, 70);
  enter();
  tap(301, 255);  // stop alone: the order began again
  EXPECT_EQ(room->concrete_frame[kDvd], 1);
  for (float x : {163.0f, 376.0f, 234.0f, 93.0f, 301.0f}) tap(x, 255);
  EXPECT_EQ(room->concrete_frame[kDvd], 3);
  tap(450, 70);
  enter();
  EXPECT_EQ(room->concrete_frame[kDvd], 3);  // a finished order stays
}

TEST_F(Level04Test, AStoredRoomComesBackKeyByKeyAndABadOneStartsFresh) {
  room->change_concrete(kWallLock);  // the wall lock open on its digits
  tap(200, 100);                     // digit 1 turned to 1
  room->saveGameData();
  EXPECT_EQ(stored("game186"), 1);          // the wall lock's digit 1
  EXPECT_EQ(stored("game139"), kWallLock);  // its close-up id
  EXPECT_EQ(stored("game106"), kPencil);    // the pencil's item id
  EXPECT_EQ(stored("game"), 0);
  EXPECT_EQ(stored("91"), 2);  // close-up 10's state, under its decimal key
  reopen(1);
  EXPECT_EQ(room->gameState, room->stateConcrete);
  EXPECT_EQ(room->concreteNumber, kWallLock);

  struct Case {
    const char* key;
    int value;
  } cases[] = {{"game106", 0}, {"game139", 3}, {"game186", 10}, {"game199", 9}, {"game0", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int kept = stored(c.key);
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->gameState, room->statePlay);
    EXPECT_EQ(room->concrete_frame[kWallLock], 0);
    EXPECT_EQ(QXMain::move_x[0], 0);
    platform.store.ints[c.key] = kept;
  }
  platform.store.ints.clear();
  reopen(1);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->currentStage, 0);
}

}  // namespace
