// Room 16 on fake platform services: what a walkthrough cannot see from outside: the room's snapshot keys, the
// window's shared button edges, the reopened drawer, desk and window, and the box's view after the key is out.
#include "rooms/14-25/level16.h"

#include <algorithm>

#include "room_fixture.h"

namespace {

using namespace level16;

class Level16Test : public RoomFixture<QXLevel16, 16> {
 protected:
  void hold(int item) {
    if (std::find(room->toolSlot.begin(), room->toolSlot.end(), item) == room->toolSlot.end()) room->add_tool(item);
    room->toolSelected = item;
  }
  int state(int closeup) const { return room->concrete_frame[static_cast<size_t>(closeup)]; }
};

TEST_F(Level16Test, TheRoomKeysFollowTheMembersFromGame39ToGame71) {
  room->taken(kHandle) = 1;
  room->st.screwRightOut = 1;
  room->st.gameButtonLit[2] = 1;
  room->st.windowButton[1] = 2;
  room->st.socketYellow = 1;
  room->st.handleFitted = 1;
  room->saveGameData();
  struct Key {
    const char* key;
    int value;
  };
  for (Key k :
       {Key{"game39", 1}, Key{"game45", 7}, Key{"game48", 1}, Key{"game53", 1}, Key{"game59", 7}, Key{"game60", 0},
        Key{"game61", 1}, Key{"game64", 1}, Key{"game66", 2}, Key{"game70", 1}, Key{"game71", 1}, Key{"game72", 0}}) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(QXBase::loadInt(k.key), k.value);
  }
  QXMain::flagContinue = 1;
  auto again = QXLevel16::create();
  EXPECT_EQ(again->st.windowButton[1], 2);
  EXPECT_EQ(again->st.handleFitted, 1);
  EXPECT_EQ(again->taken(kHandle), 1);
}

TEST_F(Level16Test, AWindowButtonCyclesAndASharedEdgeCountsForTheLeftButton) {
  room->change_concrete(kWindowView);
  tap(241, 150);  // the edge of buttons 0 and 1
  EXPECT_EQ(room->st.windowButton[0], 1);
  EXPECT_EQ(room->st.windowButton[1], 0);
  for (int k = 0; k < 3; ++k) tap(260, 150);
  EXPECT_EQ(room->st.windowButton[1], 0);  // 1, 2, then round to 0
  EXPECT_EQ(state(kWindowView), 1);
  tap(290, 150);
  tap(290, 150);
  EXPECT_EQ(state(kWindowView), 2);  // moon, sun, star
}

TEST_F(Level16Test, TheDrawerReopensOpenAtOnceTheDeskAndWindowFromTheNextFrame) {
  room->st.handleFitted = 1;
  room->st.screwLeftOut = room->st.screwRightOut = 1;
  room->st.windowButton = {kMoon, kSun, kStar};
  room->change_concrete(kDrawerView);
  EXPECT_EQ(state(kDrawerView), 2);
  for (int closeup : {kDeskView, kWindowView}) {
    room->change_concrete(closeup);
    EXPECT_EQ(state(closeup), 1);
    frame();
    EXPECT_EQ(state(closeup), 2);
  }
}

TEST_F(Level16Test, ASocketRefusesAnotherColourAndTheBoxViewOutlivesTheBox) {
  hold(kBox);
  room->change_tools();
  tap(240, 200);
  ASSERT_EQ(room->tool_frame[kBox], 2);
  hold(kRed);
  tap(247, 138);  // the green socket
  EXPECT_EQ(room->st.socketGreen, 0);
  EXPECT_EQ(room->toolSelected, kRed);
  for (auto [item, at] : {std::pair{kRed, Point{311, 218}}, {kGreen, {247, 138}}, {kYellow, {180, 218}}}) {
    hold(item);
    tap(at.x, at.y);
  }
  EXPECT_EQ(room->tool_frame[kBox], 3);
  tap(270, 200);
  EXPECT_EQ(room->tool_frame[kBox], 4);
  EXPECT_EQ(room->toolSlot[0], kKey);  // the box has left the inventory
  tap(270, 200);
  EXPECT_EQ(room->tool_frame[kBox], 3);
  tap(270, 200);  // no second key
  EXPECT_EQ(room->tool_frame[kBox], 3);
  EXPECT_EQ(room->gameState, room->stateTools);
}

}  // namespace
