// Room 6 on fake platform services: the rules a walkthrough cannot see from outside (the box's views that show
// solved at once, the discs drawn by their turn, the wheels' and discs' wrap, the door from two walls), the room's
// own keys, and the mended faults: a continued room shows the icons its items changed into, keeps its ids its own
// and starts fresh from values out of range.
#include <gtest/gtest.h>

#include "room_fixture.h"
#include "rooms/6-13/level06.h"

namespace {

using namespace level06;

class Level06Test : public RoomFixture<QXLevel6, 6> {
 protected:
  // Opens the item's view as a double tap on its slot does.
  void openView(int item) {
    room->toolSelected = item;
    room->change_tools();
    frame();
  }
  void hold(int item) { room->toolSelected = item; }
  int& boxView() { return room->tool_frame[kBox]; }
  void tapRect(const room::Rect& r) { tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
  std::vector<int> items() const {
    std::vector<int> held;
    for (int i : room->toolSlot)
      if (i) held.push_back(i);
    return held;
  }
};

TEST_F(Level06Test, TheDiscsTurnAQuarterClockwiseAndWrapAndTheWheelsWrapPastNine) {
  room->add_tool(kBox);
  openView(kBox);
  tap(240, 200);
  ASSERT_EQ(boxView(), kBoxLid);
  for (int k = 1; k <= 4; ++k) {
    tapRect(kLid.wheels[3]);
    EXPECT_EQ(room->st.boxButton[3], k % 4);
    EXPECT_FLOAT_EQ(room->sprite(kLidButton + 3)->rotation(), 90.0f * static_cast<float>(k % 4))
        << "drawn turned clockwise by its position";
  }
  // The code 0 1 3 2: the lid gives way to the wheels.
  tapRect(kLid.wheels[1]);
  for (int k = 0; k < 3; ++k) tapRect(kLid.wheels[2]);
  EXPECT_EQ(boxView(), kBoxLid) << "the last disc still stands at 0";
  tapRect(kLid.wheels[3]);
  tapRect(kLid.wheels[3]);
  EXPECT_EQ(boxView(), kBoxWheels);
  for (int k = 0; k < 10; ++k) tap(96, 177);
  EXPECT_EQ(room->st.boxWheel[0], 0) << "ten taps bring a wheel round";
  tap(143.5f, 177);
  EXPECT_EQ(room->st.boxWheel[0], 1) << "the shared edge belongs to the left wheel";
  EXPECT_EQ(room->st.boxWheel[1], 0);
}

TEST_F(Level06Test, TheBoxShowsWhatIsSolvedAtOnceAndItsKeyOnlyWhenOpen) {
  room->add_tool(kBox);
  openView(kBox);
  tap(240, 200);
  tapRect(kKeyInBox);
  EXPECT_EQ(items(), (std::vector<int>{kBox})) << "the key waits behind the lid and the wheels";
  const int lid[] = {0, 1, 3, 2};
  for (int i = 0; i < 4; ++i) room->st.boxButton[i] = lid[i];
  openView(kBox);
  EXPECT_EQ(boxView(), kBoxWheels) << "reopened, a solved lid shows its wheels";
  tapRect(kKeyInBox);
  EXPECT_EQ(items(), (std::vector<int>{kBox}));
  const int wheels[] = {1, 8, 2, 5};
  for (int i = 0; i < 4; ++i) room->st.boxWheel[i] = wheels[i];
  openView(kBox);
  EXPECT_EQ(boxView(), kBoxOpen) << "and solved wheels the opened box";
  tapRect(kKeyInBox);
  EXPECT_EQ(items(), (std::vector<int>{kBox, kKey}));
  EXPECT_EQ(boxView(), kBoxKeyPanel);
  tap(240, 200);
  EXPECT_EQ(boxView(), kBoxOpen);
  tapRect(kKeyInBox);
  EXPECT_EQ(items(), (std::vector<int>{kBox, kKey})) << "the key is taken once";
}

TEST_F(Level06Test, TheDoorOpensFromBothWallsAndOnlyToTheKey) {
  const struct {
    int wall;
    room::Rect spot;
  } doors[] = {{0, kDoorOnWall0}, {1, kDoorOnWall1}};
  for (const auto& d : doors) {
    SCOPED_TRACE(d.wall);
    reopen(0);
    room->currentStage = d.wall;
    for (int w = 0; w < 4; ++w) room->move_x[w] = 480 * (w - d.wall);
    tapRect(d.spot);
    ASSERT_EQ(room->concreteNumber, kDoorView);
    room->add_tool(kBottle);
    hold(kBottle);
    tapRect(kKeyhole);
    EXPECT_EQ(room->concreteNumber, kDoorView) << "the bottle does not open the door";
  }
}

TEST_F(Level06Test, TheRoomsKeysRunFromGame39ToGame65) {
  room->taken(kBoard2) = 1;
  room->taken(kKey) = 1;
  room->st.lightLit = 1;
  room->st.boxButton[0] = 3;
  room->st.boxWheel[3] = 9;
  room->saveGameData();
  const struct {
    const char* key;
    int value;
  } keys[] = {{"game39", 0}, {"game40", 1},  {"game44", 1},  {"game45", kBox},      {"game51", kBottle},
              {"game52", 0}, {"game54", 2},  {"game57", 1},  {"game58", 3},        {"game65", 9}};
  for (const auto& k : keys) EXPECT_EQ(stored(k.key), k.value) << k.key;
  EXPECT_EQ(stored("game66"), -1);
}

// A continued room: the icons the joined boards and the wet paper changed into come back and the plain ones go.
TEST_F(Level06Test, AContinuedRoomShowsTheIconsItsItemsChangedInto) {
  for (int item : {kRedPaper, kBoard1}) room->add_tool(item);
  room->st.boardFixed = 1;
  room->st.paperWet = 1;
  room->saveGameData();
  reopen(1);
  ASSERT_EQ(room->st.boardFixed, 1);
  EXPECT_EQ(room->imgT2D[kIconBoard1], room->loadImageTexture2D(kJoinedBoardsIcon));
  EXPECT_EQ(room->imgT2D[kIconRedPaper], room->loadImageTexture2D(kWetPaperIcon));
  EXPECT_NE(room->imgT2D[kIconBoard1], room->imgT2D[kBigBoard1]) << "the plain board's icon is let go";
  // A room continued before the step keeps the plain icons.
  room->st = {};
  room->saveGameData();
  reopen(1);
  EXPECT_EQ(room->imgT2D[kIconBoard1], room->loadImageTexture2D(kItemFiles[kBoard1 - 1]));
}

// The stored item and close-up ids may be another room's: the room keeps its own, and every value it reads back is
// in range, or it starts fresh.
TEST_F(Level06Test, AStoredRoomKeepsItsIdsAndOutOfRangeStartsFresh) {
  room->add_tool(kBox);
  room->saveGameData();
  for (const char* key : {"game45", "game48", "game53"}) platform.store.ints[key] = 9;
  reopen(1);
  ASSERT_EQ(room->toolSlot[0], kBox);
  openView(kBox);
  EXPECT_EQ(boxView(), kBoxPanel) << "the box is still item 1";
  room->saveGameData();
  EXPECT_EQ(stored("game45"), kBox) << "and is stored as such";
  const struct {
    const char* key;
    int value;
  } cases[] = {
      {"game39", 2},   // a taken flag
      {"game55", -1},  // the joined boards
      {"game57", 2},   // the lit lantern
      {"game58", 4},   // a disc past its fourth position
      {"game61", -1},
      {"game62", 10},  // a wheel past 9
      {"game65", -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const int kept = stored(c.key);
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->toolSlot[0], 0) << "started fresh";
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(room->st.boxButton[i], 0);
      EXPECT_EQ(room->st.boxWheel[i], 0);
    }
    platform.store.ints[c.key] = kept;
  }
  reopen(1);
  EXPECT_EQ(room->toolSlot[0], kBox);
}

}  // namespace
