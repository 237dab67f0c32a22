// Room 10 on fake platform services: the rules that a walkthrough cannot see from outside (the discs' five
// positions and their clockwise turn, the compartment and the wheels behind their conditions, the win in the frame
// of the last wheel, the views that stay on what came out of them, the light boxes), the room's own keys, and the
// mended fault: a stored slot keeps the room's own ids, and one out of range starts the room fresh.
#include "rooms/6-13/level10.h"

#include "room_fixture.h"

namespace {

using namespace level10;

class Level10Test : public RoomFixture<QXLevel10, 10> {
 protected:
  int& door() { return room->concrete_frame[kDoorView]; }
  void tapSpot(const room::Rect& r) { tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
  void tapWheel(int i, int times = 1) {
    for (int k = 0; k < times; ++k) tapSpot(kDoorLock.wheels[i]);
  }
};

TEST_F(Level10Test, TheDiscsTurnAQuarterClockwiseThroughFivePositionsUntilTheyStandAsThePhotograph) {
  openCloseup(kDoorView);
  const int expected[] = {90, 180, 270, 360, 0};
  for (int a : expected) {
    tapSpot(kDiscLock.wheels[1]);
    EXPECT_EQ(room->st.discAngle[1], a);
    EXPECT_FLOAT_EQ(room->sprite(kDisc2)->rotation(), static_cast<float>(a)) << "drawn turned clockwise by its angle";
  }
  // 360 and 270: the lower disc looks as at 0 and the upper one stands right; the compartment stays shut.
  for (int k = 0; k < 4; ++k) tapSpot(kDiscLock.wheels[1]);
  for (int k = 0; k < 3; ++k) tapSpot(kDiscLock.wheels[0]);
  ASSERT_EQ(room->st.discAngle[1], 360);
  EXPECT_FLOAT_EQ(room->sprite(kDisc2)->rotation(), 360);
  EXPECT_EQ(room->st.discsSolved, 0);
  tapSpot(kCompartment);
  EXPECT_EQ(items(), std::vector<int>{});
  tapSpot(kDiscLock.wheels[1]);
  EXPECT_EQ(room->st.discsSolved, 0) << "0, and not yet 90";
  tapSpot(kDiscLock.wheels[1]);
  ASSERT_EQ(room->st.discsSolved, 1) << "270 and 90 open it";
  EXPECT_TRUE(shown(kDoorOpenBg));
  EXPECT_TRUE(shown(kBigBottleTool));
  tapSpot(kDiscLock.wheels[0]);
  EXPECT_EQ(room->st.discAngle[0], 270) << "the discs stop turning once it is open";
  tapSpot(kCompartment);
  EXPECT_EQ(items(), std::vector<int>{kBottleTool});
  EXPECT_EQ(door(), 2) << "the opener's panel";
  tap(240, 200);
  EXPECT_EQ(door(), 1);
  tapSpot(kCompartment);
  EXPECT_EQ(items(), std::vector<int>{kBottleTool}) << "taken once";
}

TEST_F(Level10Test, TheWheelsWakeOnlyToTheCardAndTheLastOneWinsAtOnce) {
  room->add_tool(kCard);
  room->add_tool(kCamera);
  openCloseup(kDoorView);
  tapWheel(1);
  EXPECT_EQ(room->st.doorDigit[1], 0) << "dead before the card is in";
  hold(kCamera);
  tapSpot(kCardSlot);
  EXPECT_EQ(room->st.cardInserted, 0) << "the slot takes only the card";
  hold(kCard);
  tapSpot(kCardSlot);
  ASSERT_EQ(room->st.cardInserted, 1);
  EXPECT_EQ(items(), std::vector<int>{kCamera});
  EXPECT_TRUE(shown(kGreenLight));
  tapWheel(0, 10);
  EXPECT_EQ(room->st.doorDigit[0], 0) << "ten taps bring a wheel round";
  EXPECT_TRUE(shown(kDigit0 + 0)) << "wheel 0 shows its digit from set 0";
  QXMain::gameScore = -1;
  tapWheel(1);
  tapWheel(2, 6);
  tapWheel(3, 5);
  EXPECT_TRUE(shown(kDigit0 + 30 + 5)) << "the last wheel draws its own set";
  EXPECT_EQ(QXMain::gameScore, -1) << "0165 is no code";
  tapWheel(3);
  EXPECT_EQ(room->st.exitGuard, 1);
  EXPECT_GE(QXMain::gameScore, 0) << "0166 wins in the frame of the tap";
}

TEST_F(Level10Test, ThePhoneAndTheBottleStayOnScreenShowingWhatCameOutOfThem) {
  room->add_tool(kCellphone);
  openView(kCellphone);
  tap(240, 200);
  EXPECT_EQ(items(), std::vector<int>{kMemoryCard});
  EXPECT_EQ(room->tool_frame[kCellphone], 1);
  frame();
  EXPECT_TRUE(shown(kBigCellphone));
  EXPECT_TRUE(shown(kBigMemoryCard));
  // The memory card goes into the camera from the camera's view only.
  room->add_tool(kCamera);
  openView(kMemoryCard);
  tap(240, 200);
  EXPECT_EQ(room->st.memoryCardInCamera, 0);
  openView(kCamera);
  hold(kMemoryCard);
  tap(240, 200);
  EXPECT_EQ(room->st.memoryCardInCamera, 1);
  EXPECT_EQ(items(), std::vector<int>{kCamera});
  EXPECT_TRUE(shown(kBigCamera2));
  // The opener on the bottle: both go and the key comes; the bottle's view shows the key.
  room->add_tool(kBottle);
  room->add_tool(kBottleTool);
  openView(kBottle);
  hold(kCamera);
  tap(240, 200);
  EXPECT_EQ(room->taken(kKey), 0) << "only the opener opens it";
  hold(kBottleTool);
  tap(240, 200);
  EXPECT_EQ(items(), (std::vector<int>{kCamera, kKey}));
  frame();
  EXPECT_TRUE(shown(kBigBottle));
  EXPECT_TRUE(shown(kBigKey));
}

TEST_F(Level10Test, TheDrawerOpensToTheKeyAloneAndReopensOpen) {
  room->add_tool(kCamera);
  room->add_tool(kKey);
  openCloseup(kDrawerView);
  hold(kCamera);
  tap(240, 200);
  EXPECT_EQ(room->concrete_frame[kDrawerView], 1);
  hold(kKey);
  tap(100, 300);
  ASSERT_EQ(room->st.drawerUnlocked, 1) << "a tap anywhere with the key";
  EXPECT_EQ(items(), std::vector<int>{kCamera});
  openCloseup(kDeskView);
  openCloseup(kDrawerView);
  EXPECT_EQ(room->concrete_frame[kDrawerView], 2) << "reopened, it shows open";
  EXPECT_TRUE(shown(kDrawerOpenBg));
}

// A light box switched off is no longer drawn: the wall, drawn every frame, lies over what it showed.
TEST_F(Level10Test, TheLightBoxesSwitchOnAndOffAndChangeNothingElse) {
  const auto over = [&](int id) {
    return paintedAt(*room, room->sprite(id)) > paintedAt(*room, room->sprite(room->imgMain0));
  };
  tapSpot(kLight1Switch);
  EXPECT_EQ(room->st.light1On, 1);
  EXPECT_TRUE(over(kLight1));
  tapSpot(kLight2Switch);
  EXPECT_GT(paintedAt(*room, room->sprite(kLight2)), paintedAt(*room, room->sprite(kLight1)))
      << "the right box's light over the left one's";
  tapSpot(kLight1Switch);
  EXPECT_EQ(room->st.light1On, 0);
  EXPECT_EQ(room->st.light2On, 1);
  EXPECT_FALSE(over(kLight1));
  EXPECT_TRUE(over(kLight2));
  EXPECT_EQ(room->stage_frame[0], 0) << "no panel";
  EXPECT_EQ(items(), std::vector<int>{});
}

TEST_F(Level10Test, TheRoomsKeysRunFromGame39ToGame67) {
  room->taken(kCamera) = 1;
  room->st.light2On = 1;
  room->st.discAngle = {270, 360};
  room->st.drawerUnlocked = 1;
  room->st.doorDigit = {0, 1, 6, 9};
  room->saveGameData();
  const struct {
    const char* key;
    int value;
  } keys[] = {{"game39", kBottle}, {"game45", kMemoryCard}, {"game48", 1},  {"game52", 0},
              {"game55", 1},       {"game56", kDeskView},   {"game58", kDrawerView},
              {"game59", 270},     {"game60", 360},         {"game63", 1},  {"game67", 9}};
  for (const auto& k : keys) EXPECT_EQ(stored(k.key), k.value) << k.key;
  EXPECT_EQ(stored("game68"), -1);
}

// The slot may hold another room's ids: the room keeps its own. Every value it reads back is in range, or it
// starts fresh.
TEST_F(Level10Test, AStoredRoomKeepsItsIdsAndOutOfRangeStartsFresh) {
  room->add_tool(kCamera);
  room->st.discAngle = {90, 360};
  room->saveGameData();
  for (const char* key : {"game41", "game44", "game57"}) platform.store.ints[key] = 9;
  reopen(1);
  ASSERT_EQ(room->toolSlot[0], kCamera);
  EXPECT_EQ(room->st.discAngle[1], 360);
  room->saveGameData();
  EXPECT_EQ(stored("game41"), kCamera) << "stored as the room's own id";
  EXPECT_EQ(stored("game57"), kDoorView);
  const struct {
    const char* key;
    int value;
  } cases[] = {
      {"game46", 2},    // a taken flag
      {"game53", -1},   // the card in the camera
      {"game55", 3},    // a light box
      {"game59", 45},   // a disc between positions
      {"game60", 450},  // a disc past 360
      {"game61", 2},    // the open compartment
      {"game64", 10},   // a wheel past 9
      {"game67", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const int kept = stored(c.key);
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->toolSlot[0], 0) << "started fresh";
    EXPECT_EQ(room->st.discAngle[0], 0);
    platform.store.ints[c.key] = kept;
  }
  reopen(1);
  EXPECT_EQ(room->toolSlot[0], kCamera);
}

}  // namespace
