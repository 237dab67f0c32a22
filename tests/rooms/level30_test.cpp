// Room 30 on fake platform services: the rules that a walkthrough cannot see from outside, and the mended fault
// (hint 12 blinks one marker only, never a stray one over the miniature's back button).
#include "rooms/26-37/level30.h"

#include "room_fixture.h"

namespace {

using namespace level30;

class Level30Test : public RoomFixture<QXLevel30, 30> {
 protected:
  void openCloseup(int id) {
    room->change_concrete(id);
    frame();
  }
};

TEST_F(Level30Test, HintTwelveBlinksOneMarkerOnTheWallLock) {
  room->hintUnlock[30][12] = 1;
  tap(460, 20);
  tap(110, 190);  // cell of hint 12: column 0, row 2
  ASSERT_EQ(room->hintShow[30][12], 1);
  QXBase::cicleAniFrame = 0;  // the blink's lit phase
  frame();
  EXPECT_TRUE(shown(room->imgToolSearchMark[0]));
  EXPECT_FALSE(shown(room->imgToolSearchMark[1])) << "no second marker at the screen's corner";
}

TEST_F(Level30Test, WheelsWrapAndASharedEdgeBelongsToTheUpperWheel) {
  openCloseup(kNumLockView);
  tap(236, 141);  // the edge between the top and the middle wheel
  EXPECT_EQ(room->st.numLockDigit[0], 1);
  EXPECT_EQ(room->st.numLockDigit[1], 0);
  for (int i = 0; i < 10; ++i) tap(236, 243);
  EXPECT_EQ(room->st.numLockDigit[2], 0) << "9 steps on to 0";
  EXPECT_TRUE(shown(kBottomDigit + 0));
}

TEST_F(Level30Test, ASolvedLockOpensAgainInTheFrameItIsReopened) {
  room->st.numLockDigit[0] = 2, room->st.numLockDigit[1] = 7, room->st.numLockDigit[2] = 6;
  openCloseup(kNumLockView);
  EXPECT_EQ(room->concrete_frame[kNumLockView], 2);
  room->st.wallKeyIn[0] = room->st.wallKeyIn[1] = room->st.wallKeyIn[2] = 1;
  openCloseup(kWallLockView);
  EXPECT_EQ(room->concrete_frame[kWallLockView], 2);
  EXPECT_FALSE(shown(kKeyInHole)) << "the open plate hides the keys";
}

TEST_F(Level30Test, TheLighterDoesNothingInTheSnowCloseUpAndMeltsOnlyInTheSnowmansView) {
  room->add_tool(kLighter);
  openCloseup(kSnowView);
  tap(257, 215);  // with the lighter in hand the snowman is only picked up
  EXPECT_EQ(room->st.snowMelted, 0);
  EXPECT_EQ(room->toolSlot[1], kSnowman);
  room->toolSelected = kSnowman;
  room->change_tools();
  room->toolSelected = kLighter;
  tap(240, 200);
  EXPECT_EQ(room->st.snowMelted, 1);
  EXPECT_EQ(room->toolSlot[0], kGreenKey);
  EXPECT_EQ(room->toolSlot[1], 0);
  EXPECT_EQ(room->gameState, room->stateTools) << "the view stays open";
  EXPECT_TRUE(shown(kBigGreenKey));
  EXPECT_FALSE(shown(kBigSnowman));
}

TEST_F(Level30Test, TheBookOpensOnATapAndIsShutWhenItsViewOpensAgain) {
  room->add_tool(kBook);
  room->change_tools();
  tap(240, 200);
  EXPECT_EQ(room->tool_frame[kBook], 2);
  EXPECT_TRUE(shown(kBigBook2));
  tap(450, 90);  // back
  room->change_tools();
  frame();
  EXPECT_EQ(room->tool_frame[kBook], 1);
  EXPECT_TRUE(shown(kBigBook));
}

}  // namespace
