// Room 19 on fake platform services: what a walkthrough cannot see from outside: the room's snapshot keys and the
// mended restore (stored ids do not reach the rules; values out of range start the room fresh), the drawer's
// shared edge and wrap, the tiles that turn only once the fallen one is back, the card that only the pliers take,
// the door's slots and the tile hints, which show the turn the close-up last gave the tiles.
#include "rooms/14-25/level19.h"

#include <algorithm>

#include "room_fixture.h"

namespace {

using namespace level19;

class Level19Test : public RoomFixture<QXLevel19, 19> {
 protected:
  int state(int closeup) const { return room->concrete_frame[static_cast<size_t>(closeup)]; }
  void tapTile(int k) {
    const room::Rect r = tileSpot(k);
    tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
  }
  void placePiece() {
    room->add_tool(kPiece);
    hold(kPiece);
    tap(128, 88);
  }
};

TEST_F(Level19Test, TheRoomKeysRunFromGame39ToGame67) {
  room->taken(kBlueCard) = 1;
  room->st.drawerWheel = {3, 7};
  room->st.tile = {1, 0, 0, 1, 0, 1, 0, 1, 1};
  room->st.piecePlaced = 1;
  room->st.doorCardIn = {1, 0, 1};
  room->saveGameData();
  for (auto [key, value] :
       {std::pair<const char*, int>{"game39", kPlier}, {"game43", kYellowCard}, {"game46", 1}, {"game47", 0},
        {"game49", kCarpetView}, {"game52", kWallpaperView}, {"game53", 3}, {"game54", 7}, {"game55", 1},
        {"game56", 0}, {"game63", 1}, {"game64", 1}, {"game65", 1}, {"game66", 0}, {"game67", 1}}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(stored(key), value);
  }
  EXPECT_EQ(stored("game68"), -1) << "the clock's id and the once flag are not stored";
  reopen(1);
  EXPECT_EQ(room->taken(kBlueCard), 1);
  EXPECT_EQ(room->st.drawerWheel, (std::array<int, 2>{3, 7}));
  EXPECT_EQ(room->st.tile[8], 1);
  EXPECT_EQ(room->st.piecePlaced, 1);
  EXPECT_EQ(room->st.doorCardIn, (std::array<int, 3>{1, 0, 1}));
}

// A stored snapshot's ids never reach the rules and are stored as the room's own again; a flag, wheel or tile out
// of its range starts the room fresh (a left wheel on 10 would draw the right wheel's 0).
TEST_F(Level19Test, AStoredRoomKeepsItsIdsAndOutOfRangeStartsFresh) {
  room->add_tool(kPlier);
  room->st.drawerWheel = {2, 5};
  room->saveGameData();
  for (const char* key : {"game40", "game51"}) platform.store.ints[key] = 9;
  reopen(1);
  ASSERT_EQ(room->toolSlot[0], kPlier);
  EXPECT_EQ(room->st.drawerWheel[1], 5);
  room->saveGameData();
  EXPECT_EQ(stored("game40"), kPiece);
  EXPECT_EQ(stored("game51"), kDrawerView);
  expectEachStartsFresh({{"game44", 2}, {"game53", 10}, {"game54", -1}, {"game55", 2}, {"game63", -1},
                         {"game64", 2}, {"game65", -1}, {"game67", 2}},
                        [&] {
                          EXPECT_EQ(room->toolSlot[0], 0) << "started fresh";
                          EXPECT_EQ(room->st.drawerWheel, (std::array<int, 2>{8, 8}));
                        });
  reopen(1);
  EXPECT_EQ(room->toolSlot[0], kPlier);
}

TEST_F(Level19Test, TheDrawerEdgeTurnsTheLeftWheelAndWheelsWrap) {
  openCloseup(kDrawerView);
  tap(240, 185);
  EXPECT_EQ(room->st.drawerWheel, (std::array<int, 2>{9, 8})) << "x 240 is the left wheel's";
  tap(240, 185);
  EXPECT_EQ(room->st.drawerWheel[0], 0);
  tap(241, 185);
  tap(241, 185);
  EXPECT_EQ(room->st.drawerWheel[1], 0);
  EXPECT_EQ(state(kDrawerView), 1);
  tap(137, 185);
  EXPECT_EQ(state(kDrawerView), 2) << "1 and 0 open it";
  EXPECT_TRUE(shown(kDrawerOpen) || (frame(), shown(kDrawerOpen)));
  tap(137, 208);
  EXPECT_EQ(items(), std::vector<int>{kGreenCard});
  openCloseup(kDrawerView);
  EXPECT_EQ(state(kDrawerView), 2) << "the met code opens it again at once";
  tap(137, 208);
  EXPECT_EQ(items(), std::vector<int>{kGreenCard}) << "no second card";
}

TEST_F(Level19Test, TilesTurnOnlyOnceTheFallenOneIsBackAndOpenWhenAllAreUpright) {
  openCloseup(kWallpaperView);
  tapTile(1);
  EXPECT_EQ(room->st.tile[1], kTileStart[1]) << "no tile turns before the fallen one is back";
  room->add_tool(kPlier);
  hold(kPlier);
  tap(128, 88);
  EXPECT_EQ(room->st.piecePlaced, 0) << "only the tile fills its place";
  placePiece();
  EXPECT_EQ(room->st.piecePlaced, 1);
  EXPECT_EQ(room->st.tile[0], 0) << "the tap that places it turns nothing";
  EXPECT_EQ(items(), std::vector<int>{kPlier});
  tapTile(0);
  EXPECT_EQ(room->st.tile[0], 1);
  tapTile(0);
  EXPECT_EQ(room->st.tile[0], 0) << "tapped twice it is upright again";
  for (int k : {1, 2, 4, 6}) tapTile(k);
  EXPECT_EQ(state(kWallpaperView), 1);
  EXPECT_FLOAT_EQ(room->sprite(kTile + 7)->rotation(), 180) << "tile 8 is drawn upside down";
  tapTile(8);
  EXPECT_EQ(state(kWallpaperView), 2);
  tap(265, 260);
  EXPECT_EQ(items(), (std::vector<int>{kPlier, kYellowCard}));
}

// Hints 4 and 5 draw tiles 1 to 8 at the miniature's scale with the turn the close-up last gave them.
TEST_F(Level19Test, TheTileHintsKeepTheTurnTheCloseupGaveTheTiles) {
  openCloseup(kWallpaperView);
  placePiece();
  tapTile(2);
  ASSERT_EQ(room->st.tile[2], 0);
  room->hintUnlock[19][4] = 1;
  room->hintShow[19][4] = 1;
  room->hintMode = 1;
  room->changestate(room->stateHint);
  frame();
  EXPECT_FLOAT_EQ(room->sprite(kTile + 0)->rotation(), 180) << "tile 1 as it starts";
  EXPECT_FLOAT_EQ(room->sprite(kTile + 1)->rotation(), 0) << "tile 2 as the close-up turned it";
  EXPECT_FLOAT_EQ(room->sprite(kTile + 1)->scaleX(), 0.4f);
  // Hint 4 blinks its marker; hint 5, which has none, leaves the blink counter where it stands.
  QXBase::cicleAniFrame = 3;
  frame();
  EXPECT_EQ(QXBase::cicleAniFrame, 4);
  room->hintShow[19][4] = 0;
  room->hintUnlock[19][5] = 1;
  room->hintShow[19][5] = 1;
  frame();
  frame();
  EXPECT_EQ(QXBase::cicleAniFrame, 4);
  EXPECT_FLOAT_EQ(room->sprite(kTile + 1)->rotation(), 0) << "hint 5 shows the same turns";
}

TEST_F(Level19Test, TheKilimLiftsBareHandedAndOnlyThePliersTakeTheCard) {
  room->add_tool(kYellowCard);
  openCloseup(kCarpetView);
  tap(389, 162);
  ASSERT_EQ(state(kCarpetView), 2);
  hold(kYellowCard);
  tap(389, 162);
  hold(0);
  tap(389, 162);
  EXPECT_EQ(items(), std::vector<int>{kYellowCard});
  EXPECT_EQ(state(kCarpetView), 2);
  room->add_tool(kPlier);
  hold(kPlier);
  tap(389, 162);
  EXPECT_EQ(items(), (std::vector<int>{kYellowCard, kBlueCard})) << "the pliers are put away";
  EXPECT_EQ(state(kCarpetView), 3);
  tap(100, 300);
  EXPECT_EQ(state(kCarpetView), 2);
  openCloseup(kCarpetView);
  EXPECT_EQ(state(kCarpetView), 1) << "the kilim lies flat again at every opening";
}

TEST_F(Level19Test, TheDoorTakesEachCardInItsOwnSlotInAnyOrderAndWinsOnce) {
  for (int card : {kGreenCard, kYellowCard, kBlueCard}) room->add_tool(card);
  openCloseup(kDoorView);
  hold(kGreenCard);
  tap(143, 83);
  EXPECT_EQ(room->st.doorCardIn, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(room->toolSelected, kGreenCard) << "a card on another's slot stays in hand";
  tap(343, 83);
  EXPECT_EQ(room->st.doorCardIn, (std::array<int, 3>{1, 0, 0})) << "entry 0 is the right slot's";
  hold(kBlueCard);
  tap(143, 83);
  EXPECT_EQ(room->st.doorCardIn, (std::array<int, 3>{1, 0, 1}));
  EXPECT_FALSE(room->st.winOnce);
  hold(kYellowCard);
  tap(243, 83);
  EXPECT_TRUE(room->st.winOnce);
  EXPECT_EQ(items(), std::vector<int>{});
  const long played = winMusicCalls();
  EXPECT_GT(played, 0);
  frame();
  EXPECT_EQ(winMusicCalls(), played) << "the exit ran once";
}

}  // namespace
