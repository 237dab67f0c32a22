// Room 17 on fake platform services: what a walkthrough cannot see from outside: the room's snapshot keys and what a
// stored room may hold, the book's opening tap, the bowl before the cord is tied, the panel's pieces in any order,
// the lit glass and the right piece's size on its hint page.
#include "rooms/14-25/level17.h"

#include <tuple>

#include "room_fixture.h"

namespace {

using namespace level17;

class Level17Test : public RoomFixture<QXLevel17, 17> {
 protected:
  int state(int closeup) const { return room->concrete_frame[static_cast<size_t>(closeup)]; }
  float widthOf(int id) const {
    const engine::SpritePtr s = room->sprite(id);
    return s->contentSize().width * s->scaleX() / room->unitX;
  }
  bool freshRoom() const {
    return room->st.drawerButton == std::array<int, 2>{kAnchor, kAnchor} && room->st.cordTied == 0 &&
           room->taken(kHook) == 0 && room->toolSlot[0] == 0;
  }
};

TEST_F(Level17Test, TheRoomKeysRunFromGame39ToGame69AndTheTiedHookComesBackWithItsIcon) {
  const engine::TexturePtr plainIcon = room->imgT2D[kIconHook];
  room->add_tool(kHook);
  room->taken(kHook) = 1;
  room->taken(kBottomPiece) = 1;
  room->st.cordTied = 1;
  room->st.drawerButton = {kShell, kStarfish};
  room->st.pieceRightIn = 1;
  room->saveGameData();
  struct Key {
    const char* key;
    int value;
  };
  for (Key k : {Key{"game39", kBook}, {"game47", kBottomPiece}, {"game48", 0}, {"game52", 1}, {"game56", 1},
                {"game57", kBalconyView}, {"game62", kWallpaperView}, {"game63", 1}, {"game64", 0},
                {"game65", kShell}, {"game66", kStarfish}, {"game67", 0}, {"game68", 1}, {"game69", 0},
                {"game70", -1}}) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(stored(k.key), k.value);
  }
  reopen(1);
  EXPECT_EQ(room->st.drawerButton, (std::array<int, 2>{kShell, kStarfish}));
  EXPECT_EQ(room->st.pieceRightIn, 1);
  EXPECT_EQ(room->taken(kBottomPiece), 1);
  EXPECT_EQ(items(), std::vector<int>{kHook});
  EXPECT_EQ(room->imgT2D[kIconHook], room->loadImageTexture2D(kHook2File)) << "the hook with its cord";
  EXPECT_NE(room->imgT2D[kIconHook], plainIcon);
}

// The drawer's values pick its button pictures: a value past the four symbols, a flag that is no flag or an id
// that is not the room's leaves the room as it starts.
TEST_F(Level17Test, AStoredRoomOutOfRangeStartsFresh) {
  room->add_tool(kHook);
  room->taken(kHook) = 1;
  room->saveGameData();
  reopen(1);
  ASSERT_FALSE(freshRoom()) << "the stored room as it was";
  expectEachStartsFresh({{"game65", 4}, {"game66", -1}, {"game63", 2}, {"game52", 3}, {"game43", 2}, {"game58", 0}},
                        [&] { EXPECT_TRUE(freshRoom()); });
}

// The tap that opens the book is its own, even on the piece in the hollow.
TEST_F(Level17Test, TheBookOpensOnOneTapAndGivesItsPieceOnTheNext) {
  room->add_tool(kBook);
  room->taken(kBook) = 1;
  openView(kBook);
  tap(240, 160);
  EXPECT_EQ(room->tool_frame[kBook], 2);
  EXPECT_EQ(items(), std::vector<int>{kBook});
  tap(240, 160);
  EXPECT_EQ(items(), std::vector<int>{kLeftPiece}) << "the book leaves the bar";
  EXPECT_EQ(room->tool_frame[kBook], 3);
  tap(240, 160);
  EXPECT_EQ(room->tool_frame[kBook], 2);
  EXPECT_TRUE(shown(kBigPicLeft)) << "the piece's panel stays until the view is left";
  tap(240, 160);
  EXPECT_EQ(items(), std::vector<int>{kLeftPiece}) << "no second piece";
}

TEST_F(Level17Test, TheBowlIgnoresTheHookUntilTheCordIsTied) {
  room->add_tool(kHook);
  room->add_tool(kCord);
  openCloseup(kFishbowlView);
  hold(kHook);
  tap(278, 228);
  EXPECT_EQ(room->taken(kRightPiece), 0);
  EXPECT_EQ(state(kFishbowlView), 1);
  openView(kHook);
  hold(kCord);
  tap(240, 200);
  ASSERT_EQ(room->st.cordTied, 1);
  EXPECT_TRUE(shown(kBigHook2));
  EXPECT_EQ(room->imgT2D[kIconHook], room->loadImageTexture2D(kHook2File));
  openCloseup(kFishbowlView);
  hold(kHook);
  tap(278, 228);
  EXPECT_EQ(items(), std::vector<int>{kRightPiece});
  EXPECT_EQ(state(kFishbowlView), 2);
}

TEST_F(Level17Test, TheGlassShowsTheCodeOnlyOnceLitAndSpendsTheTorch) {
  room->add_tool(kGlass);
  room->add_tool(kFlashlight);
  openView(kGlass);
  EXPECT_FALSE(shown(drawerButtonPicture(0, kFish)));
  hold(kGlass);
  tap(240, 200);
  EXPECT_EQ(room->st.glassLit, 0);
  hold(kFlashlight);
  tap(240, 200);
  ASSERT_EQ(room->st.glassLit, 1);
  EXPECT_EQ(items(), std::vector<int>{kGlass});
  EXPECT_TRUE(shown(drawerButtonPicture(0, kFish)));
  EXPECT_TRUE(shown(drawerButtonPicture(0, kStarfish)));
}

TEST_F(Level17Test, TheDrawerCyclesFromTheAnchorsAndOpensOnFishAndStarfish) {
  openCloseup(kDrawerView);
  tap(240, 150);  // the edge the two buttons share counts for the left one
  EXPECT_EQ(room->st.drawerButton, (std::array<int, 2>{kStarfish, kAnchor}));
  tap(189, 158);
  tap(290, 158);
  EXPECT_EQ(room->st.drawerButton, (std::array<int, 2>{kFish, kStarfish}));
  EXPECT_EQ(state(kDrawerView), 2);
  openCloseup(kDrawerView);
  EXPECT_EQ(state(kDrawerView), 2) << "it stands open when reopened";
}

TEST_F(Level17Test, ThePiecesGoInInAnyOrderAndOpenThePanelWithTheThird) {
  for (int piece : {kBottomPiece, kRightPiece, kLeftPiece}) room->add_tool(piece);
  openCloseup(kWallpaperView);
  hold(kLeftPiece);
  tap(284, 130);  // the right gap
  EXPECT_EQ(room->st.pieceRightIn, 0);
  EXPECT_EQ(room->st.pieceLeftIn, 0);
  for (auto [piece, x, y] : {std::tuple{kBottomPiece, 250, 216}, {kLeftPiece, 190, 130}}) {
    hold(piece);
    tap(x, y);
  }
  EXPECT_EQ(state(kWallpaperView), 1);
  EXPECT_TRUE(shown(kBigPicLeft));
  hold(kRightPiece);
  tap(284, 130);
  EXPECT_EQ(state(kWallpaperView), 2);
  EXPECT_TRUE(items().empty());
}

// Hint 3 shows the right piece in the bowl's miniature at the miniature's scale, not at the bowl's own.
TEST_F(Level17Test, HintThreeDrawsTheRightPieceAtTheMiniaturesScale) {
  openCloseup(kFishbowlView);
  const float inBowl = widthOf(kBigPicRight);
  room->changestate(room->statePlay);
  room->hintUnlock[17][3] = 1;
  tap(460, 20);
  tap(255, 90);  // hint 3: column 3, row 0
  ASSERT_EQ(room->hintShow[17][3], 1);
  frame();
  EXPECT_NEAR(widthOf(kBigPicRight), room::kMiniatureScale * inBowl, 0.01f);
}

}  // namespace
