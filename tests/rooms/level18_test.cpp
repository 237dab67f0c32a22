// Room 18 on fake platform services: what a walkthrough cannot see from outside: the room's snapshot keys and the
// mended restore (stored ids do not reach the rules; values out of range start the room fresh), the buttons' shared
// edges and wraps, the drawer's bars, the lantern that reopens lit, the locks that reopen open, and the door.
#include "rooms/14-25/level18.h"

#include <algorithm>

#include "room_fixture.h"

namespace {

using namespace level18;

class Level18Test : public RoomFixture<QXLevel18, 18> {
 protected:
  int state(int closeup) const { return room->concrete_frame[static_cast<size_t>(closeup)]; }
  // How many segments of the drawer's upper and lower bars the close-up shows: those painted over its picture.
  std::pair<int, int> barsShown() const {
    const long backing = paintedAt(*room, room->sprite(kDrawerBg));
    auto over = [&](int id) { return shown(id) && paintedAt(*room, room->sprite(id)) > backing; };
    int upper = 0, lower = 0;
    for (int j = 0; j < kSegments; ++j) {
      upper += over(kDrawerSegment + j);
      lower += over(kDrawerSegment + kSegments + j);
    }
    return {upper, lower};
  }
};

TEST_F(Level18Test, TheRoomKeysRunFromGame39ToGame63WithTheDrawerBeforeTheWheels) {
  room->taken(kOrangeStar) = 1;
  room->st.lightOn = 1;
  room->st.wallButton = {0, 2};
  room->st.drawerButton = {3, 1};
  room->st.cabinetWheel = {8, 5};
  room->st.doorStarIn = {0, 1, 0};
  room->saveGameData();
  for (auto [key, value] : {std::pair<const char*, int>{"game39", kBottle}, {"game43", kYellowStar}, {"game47", 1}, {"game48", 0},
                            {"game49", kCabinetView}, {"game53", kLightView}, {"game54", 1}, {"game55", 0},
                            {"game56", 2}, {"game57", 3}, {"game58", 1}, {"game59", 8}, {"game60", 5},
                            {"game61", 0}, {"game62", 1}, {"game63", 0}}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(stored(key), value);
  }
  reopen(1);
  EXPECT_EQ(room->taken(kOrangeStar), 1);
  EXPECT_EQ(room->st.drawerButton[0], 3);
  EXPECT_EQ(room->st.cabinetWheel[1], 5);
  EXPECT_EQ(room->st.doorStarIn[1], 1);
}

// A stored snapshot's ids never reach the rules and are stored as the room's own again; a flag, button or wheel out
// of its range (a drawer bar of seven segments would draw the lower bar's pictures) starts the room fresh.
TEST_F(Level18Test, AStoredRoomKeepsItsIdsAndOutOfRangeStartsFresh) {
  room->add_tool(kPhone);
  room->st.wallButton = {1, 2};
  room->saveGameData();
  for (const char* key : {"game40", "game52"}) platform.store.ints[key] = 9;
  reopen(1);
  ASSERT_EQ(room->toolSlot[0], kPhone);
  EXPECT_EQ(room->st.wallButton[1], 2);
  room->saveGameData();
  EXPECT_EQ(stored("game40"), kPhone);
  EXPECT_EQ(stored("game52"), kWallView);
  expectEachStartsFresh({{"game45", 2}, {"game54", -1}, {"game55", 4}, {"game56", -1}, {"game57", 5}, {"game58", 7},
                         {"game59", 10}, {"game60", -1}, {"game61", 2}, {"game63", -1}},
                        [&] {
                          EXPECT_EQ(room->toolSlot[0], 0) << "started fresh";
                          EXPECT_EQ(room->st.wallButton[1], kMoon);
                        });
  reopen(1);
  EXPECT_EQ(room->toolSlot[0], kPhone);
}

TEST_F(Level18Test, ASharedEdgeTurnsTheLeftElementAndValuesWrap) {
  openCloseup(kWallView);
  tap(291, 180);
  EXPECT_EQ(room->st.wallButton[0], kLeaf) << "the moon wraps to the leaf";
  EXPECT_EQ(room->st.wallButton[1], kMoon);
  openCloseup(kCabinetView);
  tap(238, 160);
  EXPECT_EQ(room->st.cabinetWheel[0], 1);
  EXPECT_EQ(room->st.cabinetWheel[1], 0);
  room->st.cabinetWheel[1] = 9;
  tap(300, 160);
  EXPECT_EQ(room->st.cabinetWheel[1], 0);
}

TEST_F(Level18Test, EachDrawerBarShowsOneSegmentMoreThanItsValue) {
  openCloseup(kDrawerView);
  EXPECT_EQ(barsShown(), std::pair(1, 1));
  for (int k = 0; k < 3; ++k) tap(217, 84);
  for (int k = 0; k < 3; ++k) tap(217, 142);
  EXPECT_EQ(barsShown(), std::pair(4, 4));
  EXPECT_EQ(state(kDrawerView), 1);
  tap(217, 142);
  EXPECT_EQ(state(kDrawerView), 2) << "3 and 4 open it";
  room->st.drawerButton = {4, 0};
  openCloseup(kDrawerView);
  room->st.drawerButton = {3, 4};
  tap(217, 84);
  EXPECT_EQ(room->st.drawerButton[0], 4);
  room->st.drawerButton[1] = 4;
  tap(217, 142);
  EXPECT_EQ(room->st.drawerButton[1], 0);
  frame();
  EXPECT_EQ(barsShown(), std::pair(5, 1)) << "4 tapped again shows one segment";
}

TEST_F(Level18Test, TheLanternReopensLitAndSolvedLocksReopenOpenWithoutTheirStar) {
  openCloseup(kLightView);
  tap(300, 100);
  ASSERT_EQ(room->st.lightOn, 1);
  room->change_concrete(kLightView);
  EXPECT_EQ(state(kLightView), 2) << "lit from the first frame";
  room->st.cabinetWheel = {8, 2};
  room->change_concrete(kCabinetView);
  EXPECT_EQ(state(kCabinetView), 1);
  frame();
  EXPECT_EQ(state(kCabinetView), 2);
  tap(375, 150);
  EXPECT_EQ(items(), std::vector<int>{kOrangeStar});
  openCloseup(kCabinetView);
  tap(375, 150);
  EXPECT_EQ(state(kCabinetView), 2);
  EXPECT_EQ(items(), std::vector<int>{kOrangeStar}) << "no second star";
  EXPECT_FALSE(shown(kBigOrangeStar));
}

TEST_F(Level18Test, TheDoorTakesEachStarInItsOwnSocketInAnyOrderAndWinsOnce) {
  for (int star : {kGreenStar, kOrangeStar, kYellowStar}) room->add_tool(star);
  openCloseup(kDoorView);
  hold(kGreenStar);
  tap(162, 163);
  EXPECT_EQ(room->st.doorStarIn[0], 0);
  EXPECT_EQ(room->toolSelected, kGreenStar) << "a star on another's socket stays in hand";
  hold(0);
  tap(326, 163);
  EXPECT_EQ(room->st.doorStarIn[2], 0);
  for (auto [star, x] : {std::pair{kGreenStar, 326.f}, {kYellowStar, 162.f}}) {
    hold(star);
    tap(x, 163);
  }
  EXPECT_EQ(room->st.doorStarIn, (std::array<int, 3>{1, 0, 1}));
  EXPECT_FALSE(room->st.winOnce);
  hold(kOrangeStar);
  tap(260, 163);
  EXPECT_TRUE(room->st.winOnce);
  EXPECT_EQ(items(), std::vector<int>{});
  auto winMusic = [&] {
    return std::count_if(platform.audio.calls.begin(), platform.audio.calls.end(),
                         [](const std::string& c) { return c.find("win") != std::string::npos; });
  };
  const auto played = winMusic();
  EXPECT_GT(played, 0);
  frame();
  EXPECT_EQ(winMusic(), played) << "the exit ran once";
}

}  // namespace
