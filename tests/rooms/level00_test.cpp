// Opening room 0 on fake platform services: what a walkthrough cannot see from outside. The room's values are read
// through its stored layout, as a continued game would find them; the mended faults are the paid hints kept at the
// win and a stored room checked before use (a foreign, missing or damaged one starts the room fresh).
#include <gtest/gtest.h>

#include <string>

#include "room_fixture.h"
#include "rooms/0-5/level00_layout.h"
#include "rooms/0-5/level0_5.h"

namespace {

using namespace level00;

class Level00Test : public RoomFixture<QXLevel0_5, 0> {
 protected:
  void SetUp() override {
    QXMain::coinCount = 500;
    QXMain::spendHintCoinsNum = 20;
    RoomFixture::SetUp();
  }
  static float slotX(int slot) { return 51.0f + 35.0f * static_cast<float>(slot) + 17.0f; }
  // The room's stored value of a key, as the room holds it now.
  int now(const std::string& key) {
    room->saveGameData();
    return stored(key);
  }
  static std::string tileKey(int print, int tile) { return "game" + std::to_string(151 + 9 * print + tile); }
  // A stored room whose prints stand as `turns` says (-1 leaves a print as seeded) and whose holes are `holes`.
  void storePrints(const int (&holes)[4], const int (&upright)[4]) {
    room->saveGameData();
    for (int p = 0; p < 4; ++p) {
      platform.store.ints["game" + std::to_string(111 + p)] = holes[p];
      if (upright[p] == 1)
        for (int t = 0; t < 9; ++t) platform.store.ints[tileKey(p, t)] = 0;
    }
  }
  void openNotebook() {
    tap(slotX(0), 20);
    doubleTap(slotX(0), 20);
    ASSERT_EQ(room->gameState, room->stateTools);
  }
};

TEST_F(Level00Test, StartsOnFourWallsWithFifteenHintsAndEveryPrintTurned) {
  EXPECT_EQ(room->gameStageNumber, 0);
  const int start[4] = {0, 480, 960, -480};
  for (int w = 0; w < 4; ++w) EXPECT_EQ(QXMain::move_x[static_cast<size_t>(w)], start[w]) << "wall " << w;
  EXPECT_EQ(room->hintCount(), 15);
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(now(tileKey(p, 0)), 1);
    EXPECT_EQ(now(tileKey(p, 5)), 3);
    for (int t : {1, 2, 3, 4, 6, 7, 8}) {
      EXPECT_GE(stored(tileKey(p, t)), 0);
      EXPECT_LE(stored(tileKey(p, t)), 3);
    }
    EXPECT_EQ(stored("game" + std::to_string(111 + p)), 1);  // its tile is missing
  }
  // The float keys hold whole values.
  EXPECT_EQ(platform.store.floats["gamefloat0"], 1.0f);
  EXPECT_EQ(platform.store.floats["gamefloat2"], 0.0f);
}

TEST_F(Level00Test, AStoredRoomComesBackKeyByKeyAndADamagedOneStartsFresh) {
  room->change_concrete(kLightLockView);
  tap(181, 172);  // the inner left lamp lit
  EXPECT_EQ(now("game135"), 1);
  EXPECT_EQ(stored("86"), 1);  // the lock's close-up state, under its decimal key
  EXPECT_EQ(stored("game41"), kLightLockView);
  reopen(1);
  EXPECT_EQ(room->gameState, room->stateConcrete);
  EXPECT_EQ(room->concreteNumber, kLightLockView);
  EXPECT_EQ(now("game135"), 1);

  struct Case {
    const char* key;
    int value;
  } cases[] = {{"game135", 2}, {"game173", 4}, {"game111", 5},  {"game80", 0},  {"game41", 9},
               {"game110", 0}, {"game0", 7},   {"game108", 20}, {"game143", 4}, {"game61", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int kept = stored(c.key);
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->gameState, room->statePlay);
    EXPECT_EQ(room->concrete_frame[kLightLockView], 0);
    EXPECT_EQ(QXMain::move_x[0], 0);
    platform.store.ints[c.key] = kept;
  }
}

TEST_F(Level00Test, ASnapshotThatRoomTwoWroteOrNoneStartsTheRoomFresh) {
  QXMain::flagChangeStageNum = 2;
  reopen(0);
  room->saveGameData();  // what room 2's losing exit leaves in the store
  QXMain::flagChangeStageNum = 0;
  reopen(1);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->currentStage, 0);
  EXPECT_EQ(QXMain::move_x[3], -480);
  EXPECT_EQ(now("game80"), kPiece0);
  platform.store.ints.clear();
  platform.store.floats.clear();
  reopen(1);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(now("game90"), kMagnifier);
}

TEST_F(Level00Test, TheWinKeepsPaidHints) {
  tap(460, 20);   // the hint screen: hint 0 is free
  tap(450, 290);  // buy hint 1
  tap(30, 30);
  ASSERT_EQ(QXMain::coinCount, 480);
  room->add_tool(kCard);
  tap(slotX(0), 20);
  room->change_concrete(kDoorView);
  tap(240, 200);
  EXPECT_EQ(stored("10000"), 1);
  EXPECT_EQ(stored("10001"), 1);
}

// The frame reopens at the furthest step reached: a print solved and left before its closing tap shows the next.
TEST_F(Level00Test, ThePhotoFrameReopensAtTheFurthestStepReached) {
  struct Case {
    int holes[4];
    int upright[4];
    int state;
  } cases[] = {
      {{1, 1, 1, 1}, {0, 0, 0, 0}, 1},  {{0, 1, 1, 1}, {0, 0, 0, 0}, 3},  {{0, 1, 1, 1}, {1, 0, 0, 0}, 5},
      {{0, 0, 1, 1}, {1, 0, 0, 0}, 6},  {{0, 0, 1, 1}, {1, 1, 0, 0}, 8},  {{0, 0, 0, 1}, {1, 1, 0, 0}, 9},
      {{0, 0, 0, 1}, {1, 1, 1, 0}, 11}, {{0, 0, 0, 0}, {1, 1, 1, 0}, 12}, {{0, 0, 0, 0}, {1, 1, 1, 1}, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    reopen(0);
    storePrints(c.holes, c.upright);
    reopen(1);
    room->change_concrete(kPhotoFrameView);
    EXPECT_EQ(room->concrete_frame[kPhotoFrameView], c.state);
  }
}

TEST_F(Level00Test, TheOpenedFrameShowsTheLensLyingInItAndItsPanelTheLargePicture) {
  storePrints({0, 0, 0, 0}, {1, 1, 1, 1});
  reopen(1);
  openCloseup(kPhotoFrameView);
  ASSERT_EQ(room->concrete_frame[kPhotoFrameView], kFrameOpen);
  EXPECT_TRUE(shown(kMagnifierInFrame));
  EXPECT_FALSE(shown(kBigMagnifier));
  tap(230, 250);
  frame();
  EXPECT_EQ(room->toolSlot[0], kMagnifier);
  EXPECT_TRUE(shown(kBigMagnifier));
}

TEST_F(Level00Test, APrintIsSolvedOnItsLastTurnAndTheNextComesOnTheFollowingTap) {
  storePrints({0, 1, 1, 1}, {1, 0, 0, 0});
  platform.store.ints[tileKey(0, 4)] = 3;  // the middle tile a quarter short of upright
  reopen(1);
  room->change_concrete(kPhotoFrameView);
  ASSERT_EQ(room->concrete_frame[kPhotoFrameView], 3);
  tap(199, 168);  // the gap between tiles belongs to none
  EXPECT_EQ(now(tileKey(0, 4)), 3);
  tap(241, 168);
  EXPECT_EQ(room->concrete_frame[kPhotoFrameView], 4);
  EXPECT_EQ(now(tileKey(0, 4)), 0);
  tap(241, 168);
  EXPECT_EQ(room->concrete_frame[kPhotoFrameView], 5);
}

TEST_F(Level00Test, TheMagnifierNeedsBothStripsAndAnUnstruckMatchStillWarmsThePage) {
  room->add_tool(kNotebook);
  room->add_tool(kPaper0);
  room->add_tool(kMagnifier);
  room->add_tool(kMatch);
  openNotebook();
  tap(450, 200);
  tap(450, 200);
  ASSERT_EQ(room->tool_frame[kNotebook], 3);
  tap(slotX(1), 20);
  tap(259, 140);  // strip 0 into its slot
  EXPECT_EQ(room->toolSlot[1], kMagnifier);
  tap(slotX(1), 20);
  tap(240, 150);  // one strip: the magnifier reads nothing
  EXPECT_EQ(room->toolSlot[1], kMagnifier);
  EXPECT_EQ(now("game115"), 0);
  tap(450, 200);  // the last page, with the match that was never struck
  tap(slotX(2), 20);
  tap(240, 150);
  EXPECT_EQ(room->toolSlot[2], 0);
  EXPECT_EQ(now("game189"), 1);
}

TEST_F(Level00Test, TheLampLockReopensOpenOnceItsLampsAreSet) {
  room->change_concrete(kLightLockView);
  for (const auto& [x, y] : {std::pair{181, 172}, {273, 171}, {228, 126}, {140, 173}}) tap(x, y);
  EXPECT_EQ(room->concrete_frame[kLightLockView], 1);
  tap(318, 172);
  EXPECT_EQ(room->concrete_frame[kLightLockView], kLockOpen);
  tap(450, 70);
  room->change_concrete(kLightLockView);
  EXPECT_EQ(room->concrete_frame[kLightLockView], kLockOpen);
}

}  // namespace
