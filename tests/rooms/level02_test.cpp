// Opening room 2 on fake platform services: what a walkthrough cannot see from outside, and the mended faults (no
// item view without a way back, a hint button that comes back, paid hints kept at the loss, coins that keep coming,
// a bad snapshot that starts the room fresh).
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "room_fixture.h"
#include "rooms/0-5/level02_layout.h"
#include "rooms/0-5/level0_5.h"

namespace {

constexpr int kBedBottom = 3;
constexpr int kExitShown = 10;

class Level02Test : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.install();
    QXMain::flagChangeStageNum = 2;
    QXMain::flagContinue = 0;
    QXMain::coinCount = 500;
    QXMain::spendHintCoinsNum = 20;
    QXMain::gameKind = 8;
    QXMain::sysLan = QXMain::intEn;
    QXMain::coinGap = 9;  // as a room before may leave it
    room = QXLevel0_5::create();
    ASSERT_TRUE(room);
  }
  void TearDown() override { QXMain::flagContinue = 0; }

  void reopen(int continued) {
    room.reset();
    QXMain::flagContinue = continued;
    room = QXLevel0_5::create();
  }
  void tap(float x, float y, bool twice = false) {
    room->tapFlag = 1;
    room->doubleTapFlag = twice ? 1 : 0;
    room->touchX = x;
    room->touchY = y;
    room->update();
  }
  // The bed bottom opened and brought to its exit view, as a restored solved close-up shows it.
  void showExitView() {
    room->change_concrete(kBedBottom);
    room->concrete_frame[kBedBottom] = kExitShown;
  }
  int stored(const std::string& key) const {
    auto it = platform.store.ints.find(key);
    return it == platform.store.ints.end() ? -1 : it->second;
  }

  fakes::FakePlatform platform;
  std::shared_ptr<QXLevel0_5> room;
};

TEST_F(Level02Test, FiveWallsOffTheEdgeTheCursorOffScreenAndCoinsCountingAfresh) {
  EXPECT_EQ(room->gameStageNumber, 2);
  EXPECT_EQ(QXMain::game_mode, 1);
  const int start[5] = {-10, 490, 1000, 1000, -510};
  for (int w = 0; w < 5; ++w) EXPECT_EQ(QXMain::move_x[static_cast<size_t>(w)], start[w]) << "wall " << w;
  EXPECT_EQ(room->toolSelectX, -1000);
  EXPECT_EQ(QXMain::coinGap, 1);
  EXPECT_EQ(QXMain::coinTime, 0);
  EXPECT_EQ(room->hintCount(), 23);
}

TEST_F(Level02Test, WhileTheHintsAreLockedADoubleTapSelectsButOpensNoItemView) {
  room->add_tool(1);
  room->flagHintLock = 1;
  tap(60, 20);
  tap(60, 20, true);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->toolSelected, 1);
  room->flagHintLock = 0;
  tap(60, 20, true);
  EXPECT_EQ(room->gameState, room->stateTools);
}

TEST_F(Level02Test, AnItemViewShowsItsPictureOverTheBackingFromItsFirstFrame) {
  room->add_tool(1);  // the book
  tap(60, 20);
  tap(60, 20, true);
  ASSERT_EQ(room->gameState, room->stateTools);
  const long backing = paintedAt(*room, room->sprite(room->imgToolsBg2));
  ASSERT_GE(backing, 0);
  EXPECT_GT(paintedAt(*room, room->sprite(level02::kBigBook)), backing);
}

// Each tap in the remote's and the CD player's views shows its result at once: the panel's picture changes with
// every step, so no tap looks as if it did nothing.
TEST_F(Level02Test, EveryStepOfTheRemoteAndTheCdPlayerShowsAtOnce) {
  using namespace level02;
  // Pictures stay on the layer once drawn; what the panel shows is what lies over its backing, redrawn each frame. A
  // picture new to the layer joins under those already on it for its first frame, so each step is looked at a frame on.
  auto shows = [&](int picture) {
    room->update();
    return paintedAt(*room, room->sprite(picture)) > paintedAt(*room, room->sprite(room->imgVk9ToolBg));
  };
  room->add_tool(kController);
  tap(60, 20);
  tap(60, 20, true);
  ASSERT_EQ(room->gameState, room->stateTools);
  EXPECT_TRUE(shows(kBigController));
  tap(240, 150);
  EXPECT_TRUE(shows(kBigControllerOpen)) << "the opened remote shows its battery";
  EXPECT_FALSE(shows(kBigController));
  tap(240, 150);
  EXPECT_TRUE(shows(kBigBattery2));
  tap(450, 80);  // back; the battery is held in the first slot
  room->add_tool(kCdPlayer);
  tap(88, 20);
  tap(88, 20, true);
  ASSERT_EQ(room->gameState, room->stateTools);
  struct Step {
    int holding;
    int picture;
    bool light;
  } steps[] = {{0, kBigCdPlayer, false},
               {kBattery2, kBigCdPlayerPowered, false},
               {0, kBigCdPlayerPowered, true},
               {0, kBigCdPlayerOpen, true},
               {0, kBigCd, false}};
  tap(240, 150);  // the player's view: state 2, still empty
  for (const Step& step : steps) {
    SCOPED_TRACE(step.picture);
    if (step.holding) room->toolSelected = step.holding;
    if (&step != steps) tap(240, 150);
    EXPECT_TRUE(shows(step.picture));
    EXPECT_EQ(shows(kCdSwitchOn), step.light);
  }
}

TEST_F(Level02Test, TheHintButtonRestsOnlyWhileTheExitViewIsShown) {
  showExitView();
  tap(460, 20);
  EXPECT_EQ(room->gameState, room->stateConcrete);
  tap(450, 70);  // back to the wall; the close-up keeps its step
  ASSERT_EQ(room->gameState, room->statePlay);
  ASSERT_EQ(room->concrete_frame[kBedBottom], kExitShown);
  tap(460, 20);
  EXPECT_EQ(room->gameState, room->stateHint);
}

TEST_F(Level02Test, TheLossKeepsPaidHintsAndWritesTheRoomInProgressThatContinuesIt) {
  tap(460, 20);   // hint screen: hint 0 is free
  tap(450, 290);  // buy hint 1
  tap(30, 30);    // back to the wall
  ASSERT_EQ(QXMain::coinCount, 480);
  showExitView();
  tap(240, 200);  // the door with the alarm still on
  EXPECT_EQ(stored("10200"), 1);
  EXPECT_EQ(stored("10201"), 1);
  EXPECT_EQ(stored("game3"), -10);  // wall 0's offset
  EXPECT_EQ(stored("game105"), kBedBottom);
  EXPECT_EQ(stored("game122"), 1);  // the play mode
  EXPECT_EQ(stored("game127"), 0);
  EXPECT_EQ(stored("game0"), -1);  // no key outside the room's layout
  EXPECT_EQ(stored("0"), -1);

  reopen(1);
  EXPECT_EQ(room->gameState, room->stateConcrete);
  EXPECT_EQ(room->concreteNumber, kBedBottom);
  EXPECT_EQ(room->hintUnlock[2][1], 1);
}

TEST_F(Level02Test, AMissingForeignOrOutOfRangeSnapshotStartsTheRoomFresh) {
  showExitView();
  tap(240, 200);
  ASSERT_EQ(stored("game8"), 0);
  struct Case {
    const char* key;
    int value;
  } cases[] = {{"game8", 7}, {"game90", 9}, {"game57", 12}, {"game122", 0}, {"game4", 480}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int kept = stored(c.key);
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->gameState, room->statePlay);
    EXPECT_EQ(room->concrete_frame[kBedBottom], 0);
    EXPECT_EQ(QXMain::move_x[0], -10);
    EXPECT_EQ(QXMain::game_mode, 1);
    platform.store.ints[c.key] = kept;
  }
  platform.store.ints.clear();
  reopen(1);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->currentStage, 0);
}

TEST_F(Level02Test, ANumberThatNamesNoRoomStartsNothing) {
  QXMain::flagChangeStageNum = 6;
  reopen(0);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->room(), nullptr);
  room->update();
  EXPECT_TRUE(room->children().empty());
}

}  // namespace
