// Room 7 on fake platform services: the rules that a walkthrough cannot see from outside (the board's panel, the
// frame's toggles and their turn, the door's two conditions, the views that stay on what came out of them), the
// room's own keys, and the mended faults (a continued room shows the joined key's icon; a slot that another room
// wrote, or one out of range, starts the room fresh).
#include "rooms/6-13/level07.h"

#include "room_fixture.h"

namespace {

using namespace level07;

class Level07Test : public RoomFixture<QXLevel7, 7> {
 protected:
  int& board() { return room->concrete_frame[kBoardView]; }
  int& frameState() { return room->concrete_frame[kFrameView]; }
};

TEST_F(Level07Test, ThePanelMovesOnceWithTheCheckerAndOpensOnlyAfterTheNextTap) {
  room->add_tool(kChecker);
  openCloseup(kBoardView);
  hold(0);
  tap(198, 225);
  EXPECT_EQ(room->st.checkerPlaced, 0) << "nothing in hand";
  hold(kChecker);
  tap(300, 160);
  EXPECT_EQ(room->st.checkerPlaced, 0) << "the checker goes into the hollow only";
  tap(198, 225);
  ASSERT_EQ(room->st.checkerPlaced, 1);
  EXPECT_EQ(items(), std::vector<int>{});
  EXPECT_EQ(board(), 2);
  EXPECT_EQ(room->st.boardPanelY, -2) << "it moves by 2 in the frame of the checker";
  for (int k = 0; k < 10; ++k) frame();
  EXPECT_EQ(room->st.boardPanelY, -2) << "and waits while the board shows 2";
  tap(250, 238);
  EXPECT_EQ(board(), 1);
  EXPECT_EQ(room->taken(kPicture), 0) << "the tap that returns the board takes nothing";
  tap(250, 238);
  EXPECT_EQ(room->taken(kPicture), 0) << "the card waits until the panel rests open";
  for (int k = 0; k < 20; ++k) frame();
  EXPECT_EQ(room->st.boardPanelY, kPanelOpenY) << "it stops at -30";
  tap(318, 240);  // where the card's spot and the tweezers' overlap: the card first
  EXPECT_EQ(items(), std::vector<int>{kPicture});
  tap(318, 240);
  EXPECT_EQ(items(), (std::vector<int>{kPicture, kTweezer}));
  EXPECT_EQ(board(), 1) << "no panel: the board stays as it is";
}

TEST_F(Level07Test, TheFrameTogglesWrapAndTurnTheirButtonsClockwise) {
  openCloseup(kFrameView);
  tap(143, 133);
  EXPECT_EQ(room->st.frameButton[0], 1);
  EXPECT_FLOAT_EQ(room->sprite(kFrameButton0)->rotation(), 90);
  tap(143, 133);
  EXPECT_EQ(room->st.frameButton[0], 0) << "1 wraps to 0";
  EXPECT_FLOAT_EQ(room->sprite(kFrameButton0)->rotation(), 0);
  for (auto [x, y] : {std::pair{260.f, 133.f}, std::pair{143.f, 236.f}}) tap(x, y);
  EXPECT_EQ(frameState(), 1);
  tap(372, 236);
  EXPECT_EQ(frameState(), 2) << "0 1 0 / 1 0 1 opens it";
  EXPECT_TRUE(shown(kKey1InFrame));
  // Entered again, the solved frame is open at once, with the head half until it is taken.
  openCloseup(kDoorView);
  openCloseup(kFrameView);
  EXPECT_EQ(frameState(), 2);
  EXPECT_TRUE(shown(kKey1InFrame));
  tap(270, 230);
  EXPECT_EQ(items(), std::vector<int>{kKey1});
  EXPECT_EQ(frameState(), 2);
  openCloseup(kFrameView);
  EXPECT_TRUE(shown(kFrameOpenBg));
  EXPECT_FALSE(shown(kKey1InFrame)) << "taken, it is gone from the frame";
}

TEST_F(Level07Test, TheDoorNeedsTheJoinedKeyInHand) {
  room->add_tool(kKey1);
  room->add_tool(kKey2);
  openCloseup(kDoorView);
  QXMain::gameScore = -1;
  hold(kKey1);
  tap(245, 182);
  EXPECT_EQ(QXMain::gameScore, -1) << "the head half alone";
  openView(kKey1);
  hold(kKey2);
  tap(240, 200);
  ASSERT_EQ(room->st.keyFixed, 1);
  EXPECT_TRUE(shown(kBigKey2)) << "the blade half lies over the head half in its view";
  EXPECT_EQ(room->imgT2D[kIconKey1], room->loadImageTexture2D(kJoinedKeyFile));
  openCloseup(kDoorView);
  QXMain::gameScore = -1;
  hold(0);
  tap(245, 182);
  EXPECT_EQ(QXMain::gameScore, -1) << "the joined key must be in hand";
  hold(kKey1);
  tap(245, 182);
  EXPECT_GE(QXMain::gameScore, 0) << "the room is won";
}

TEST_F(Level07Test, TheMoneyBoxAndTheCupStayOnScreenWithWhatCameOut) {
  for (int i : {kSavingPot, kSpanner, kCup, kTweezer}) room->add_tool(i);
  openView(kSavingPot);
  hold(kSpanner);
  tap(240, 200);
  EXPECT_EQ(items(), (std::vector<int>{kCup, kTweezer, kChecker}));
  EXPECT_EQ(room->tool_frame[kSavingPot], 1);
  EXPECT_TRUE(shown(kBigSavingPot));
  EXPECT_GT(paintedAt(*room, room->sprite(kBigChecker)), paintedAt(*room, room->sprite(kBigSavingPot)))
      << "the checker over the broken box";
  openView(kCup);
  EXPECT_TRUE(shown(kKey2InCup));
  tap(240, 200);
  EXPECT_EQ(room->st.cupOpened, 0) << "the tweezers must be in hand";
  hold(kTweezer);
  tap(240, 200);
  EXPECT_EQ(items(), (std::vector<int>{kChecker, kKey2}));
  EXPECT_EQ(room->tool_frame[kCup], 1);
  openView(kCup);  // drawn afresh: the cup with the blade half out of it
  EXPECT_FALSE(shown(kKey2InCup));
  EXPECT_TRUE(shown(kBigKey2));
  EXPECT_TRUE(shown(kBigCup));
}

TEST_F(Level07Test, TheRoomsKeysRunFromGame39ToGame70LeavingGame45To47) {
  room->taken(kCup) = 1;
  room->st.cupOpened = 1;
  room->st.boardPanelY = -30;
  room->st.frameButton[5] = 1;
  room->st.keyFixed = 1;
  room->add_tool(kKey1);
  room->saveGameData();
  EXPECT_EQ(stored("game39"), kChecker);
  EXPECT_EQ(stored("game44"), kSavingPot);
  for (const char* unused : {"game45", "game46", "game47", "game71"}) EXPECT_EQ(stored(unused), -1) << unused;
  EXPECT_EQ(stored("game48"), kSpanner);
  EXPECT_EQ(stored("game49"), kTweezer);
  EXPECT_EQ(stored("game51"), 1) << "the cup's taken flag";
  EXPECT_EQ(stored("game53"), 1) << "the cup opened";
  EXPECT_EQ(stored("game58"), kDoorView);
  EXPECT_EQ(stored("game59"), kBoardView);
  EXPECT_EQ(stored("game60"), kFrameView);
  EXPECT_EQ(stored("game63"), -30);
  EXPECT_EQ(stored("game69"), 1) << "the last button";
  EXPECT_EQ(stored("game70"), 1) << "the key joined";
  const engine::TexturePtr plainIcon = room->imgT2D[kIconKey1];
  reopen(1);
  EXPECT_EQ(room->st.boardPanelY, -30);
  EXPECT_EQ(room->st.frameButton[5], 1);
  EXPECT_EQ(room->taken(kCup), 1);
  // The joined key's icon comes back with the room, in place of the half's.
  EXPECT_EQ(room->imgT2D[kIconKey1], room->loadImageTexture2D(kJoinedKeyFile));
  EXPECT_NE(room->imgT2D[kIconKey1], plainIcon);
}

TEST_F(Level07Test, AStoredRoomOfAnotherLayoutOrOutOfRangeStartsFresh) {
  room->add_tool(kSpanner);
  room->taken(kSpanner) = 1;
  room->saveGameData();
  const struct {
    const char* key;
    int value;
  } cases[] = {
      {"game39", 5},   // the checker's id: another room's layout
      {"game59", 0},   // the board's close-up id
      {"game56", 2},   // the spanner's taken flag
      {"game63", -31}, // the panel past its stop
      {"game63", 2},   // the panel below its rest
      {"game66", 2},   // a button that is neither flat nor upright
      {"game70", 3},   // the key's join
  };
  for (const auto& c : cases) {
    room->saveGameData();
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->taken(kSpanner), 0) << c.key << " = " << c.value;
    EXPECT_EQ(items(), std::vector<int>{}) << c.key;
    room->add_tool(kSpanner);
    room->taken(kSpanner) = 1;
  }
  room->saveGameData();
  reopen(1);
  EXPECT_EQ(room->taken(kSpanner), 1) << "the slot as written fits";
}

}  // namespace
