// Opening room 1 on fake platform services: what a walkthrough cannot see from outside, and the mended faults (the
// box's lid takes its own tap, a continued room shows the icons its items changed into, paid hints kept at the win,
// a stored room checked before use).
#include <gtest/gtest.h>

#include <algorithm>

#include "room_fixture.h"
#include "rooms/0-5/g5_state.h"
#include "rooms/0-5/level01_layout.h"
#include "rooms/0-5/level0_5.h"

namespace {

using namespace level01;

class Level01Test : public RoomFixture<QXLevel0_5, 1> {
 protected:
  void SetUp() override {
    QXMain::coinCount = 500;
    QXMain::spendHintCoinsNum = 20;
    RoomFixture::SetUp();
  }
  // The item's view, opened as a double tap on its slot opens it.
  void openView(int item) {
    room->toolSelected = item;
    room->change_tools();
  }
  opening::G5State& state() { return static_cast<OpeningRoomOf<opening::G5State>*>(room->room())->st; }
};

TEST_F(Level01Test, TheBoxLidTakesItsOwnTapAndTheClipTheNext) {
  for (int item : {kBox, kPiece1, kPiece2, kPiece3}) room->add_tool(item);
  openView(kBox);
  tap(240, 150);
  const struct {
    int piece;
    float x, y;
  } pieces[] = {{kPiece2, 238, 137}, {kPiece1, 238, 137}, {kPiece2, 187, 209}, {kPiece3, 290, 203}};
  for (const auto& p : pieces) {
    room->toolSelected = p.piece;
    tap(p.x, p.y);
  }
  EXPECT_EQ(room->tool_frame[kBox], 3);
  tap(230, 145);  // on the clip's spot: the lid opens, the clip stays
  EXPECT_EQ(room->tool_frame[kBox], 4);
  EXPECT_EQ(room->taken(kPaperClip), 0);
  EXPECT_EQ(room->toolSlot[0], kBox);
  tap(230, 145);
  EXPECT_EQ(room->taken(kPaperClip), 1);
  EXPECT_EQ(room->toolSlot[0], kPaperClip);
  EXPECT_EQ(room->tool_frame[kBox], 5);
}

TEST_F(Level01Test, TheCircleLockOpensOnRightDownUpAndABorderTapTurnsTheLeftDial) {
  room->change_concrete(kCircleLockView);
  tap(160, 150);  // the border of dials 0 and 1
  EXPECT_EQ(state().r1CircleDial[0], 1);
  EXPECT_EQ(state().r1CircleDial[1], 0);
  tap(320, 150);  // the border of dials 1 and 2
  EXPECT_EQ(state().r1CircleDial[1], 1);
  EXPECT_EQ(room->concrete_frame[kCircleLockView], 1);
  tap(240, 150);
  EXPECT_EQ(room->concrete_frame[kCircleLockView], 3);
  room->change_concrete(kCircleLockView);  // reopened: open at once
  EXPECT_EQ(room->concrete_frame[kCircleLockView], 3);
}

TEST_F(Level01Test, TheClipBendsThreeTimesAndOnlyThenOpensTheLeftCabinet) {
  QXMain::move_x = {480, 960, -480, 0};
  room->currentStage = 3;
  room->add_tool(kPaperClip);
  room->add_tool(kTweezer);
  state().r1TweezerFixed = 1;
  for (int bends = 1; bends <= 4; ++bends) {
    openView(kPaperClip);
    room->toolSelected = kTweezer;
    tap(240, 150);
    EXPECT_EQ(state().r1ClipBendStage, std::min(bends, 3));
    tap(450, 80);
    room->toolSelected = kPaperClip;
    tap(100, 216);  // the left cabinet
    EXPECT_EQ(room->gameState, bends < 3 ? room->statePlay : room->stateConcrete) << bends << " bends";
    if (room->gameState == room->stateConcrete) tap(450, 70);
  }
  EXPECT_EQ(room->toolSlot[1], 0);  // the tweezer is used up
}

// The opened cabinets and tool box show their things by the pictures of them in place, which lie inside the box;
// the big item pictures, 180 units across, would run off the screen from there.
TEST_F(Level01Test, TheOpenedCabinetsShowTheirThingsInPlace) {
  state().r1ToolBoxLocked = 0;
  const struct {
    int closeup, inPlace, big;
  } cases[] = {{kCabinet1View, kStickInCloseup, kBigStick},
               {kCabinet2View, kIronBriquetteInCloseup, kBigIronBriquette},
               {kToolBoxView, kIronWireInCloseup, kBigIronWire}};
  for (const auto& c : cases) {
    openCloseup(c.closeup);
    EXPECT_TRUE(shown(c.inPlace)) << c.closeup;
    EXPECT_FALSE(shown(c.big)) << c.closeup;
    tap(450, 70);
  }
}

TEST_F(Level01Test, AContinuedRoomShowsTheIconsItsItemsChangedInto) {
  room->add_tool(kTweezer);
  room->add_tool(kPaperClip);
  const engine::TexturePtr plainClip = room->imgT2D[kIconPaperClip];
  state().r1TweezerFixed = 1;
  state().r1ClipBendStage = 2;
  room->saveGameData();
  reopen(1);
  ASSERT_EQ(state().r1ClipBendStage, 2);
  EXPECT_EQ(room->imgT2D[kIconTweezer], room->loadImageTexture2D(kTweezerFixedIcon));
  EXPECT_EQ(room->imgT2D[kIconPaperClip], room->loadImageTexture2D(kBentClipIcons[1]));
  EXPECT_NE(room->imgT2D[kIconPaperClip], plainClip);
}

TEST_F(Level01Test, AStoredRoomOutOfRangeStartsFresh) {
  room->add_tool(kBox);
  room->saveGameData();
  struct Case {
    const char* key;
    int value;
  } cases[] = {
      {"game91", 0},   // the box's id
      {"game122", 4},  // the clip's bends
      {"game143", 4},  // a dial
      {"game123", 0},  // the left cabinet made unusable
      {"game8", 1},    // a wall overlay that room 1 never shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int kept = stored(c.key);
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->toolSlot[0], 0);
    platform.store.ints[c.key] = kept;
  }
  reopen(1);
  EXPECT_EQ(room->toolSlot[0], kBox);
}

TEST_F(Level01Test, TheWinKeepsPaidHintsAndTheProgress) {
  tap(460, 20);   // hint screen: hint 0 is free
  tap(450, 290);  // buy hint 1
  tap(30, 30);
  ASSERT_EQ(QXMain::coinCount, 480);
  room->add_tool(kIronWire);
  room->change_concrete(kDoorView);
  tap(255, 115);
  EXPECT_EQ(stored("10100"), 1);
  EXPECT_EQ(stored("10101"), 1);
}

}  // namespace
