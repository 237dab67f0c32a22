// Room 25 on fake platform services: what a walkthrough cannot see from outside. Two hint pages used to blink a
// second marker on the back button at the screen's corner; they blink one marker only.
#include "rooms/14-25/level25.h"

#include <gtest/gtest.h>

#include "room_fixture.h"

namespace {

class Level25Test : public RoomFixture<QXLevel25, 25> {};

TEST_F(Level25Test, HintPagesBlinkTheirMarkersAndNoneInTheCorner) {
  struct Case {
    int hint;
    bool second;
  };
  for (Case c : {Case{13, true}, Case{11, false}, Case{14, false}}) {
    SCOPED_TRACE(c.hint);
    showHint(c.hint);
    EXPECT_TRUE(shown(room->imgToolSearchMark[0]));
    EXPECT_EQ(shown(room->imgToolSearchMark[1]), c.second);
    tap(30, 30);  // back to the grid
    tap(30, 30);  // back to the wall
  }
}

TEST_F(Level25Test, TheButtonLockStartsAtTwoTwoAndEachLockShowsItsOwnValuesOnItsHint) {
  EXPECT_EQ(room->st.strLockButton[0], 2);
  EXPECT_EQ(room->st.strLockButton[1], 2);
  room->st.colorLockButton[2] = level25::kBlueSquare;
  showHint(17);
  EXPECT_TRUE(shown(level25::kColorFace + 6 + level25::kBlueSquare));
  EXPECT_FALSE(shown(level25::kColorFace + 6 + level25::kRedCircle));
}

}  // namespace
