// The tables of every room the build registers, against the room's own walls, close-ups and items: a spot under a
// wall the room lacks, a close-up or item it does not have, an item found in two places or two panels of one wall
// that would show together fail here instead of doing nothing in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "room_fixture.h"
#include "rooms/14-25/level16.h"
#include "rooms/14-25/level25.h"
#include "rooms/26-37/level30.h"
#include "rooms/26-37/level37_layout.h"
#include "rooms/6-13/level08.h"
#include "rooms/framework/qxroom.h"
#include "rooms/rooms.h"
#include "shell/scenes.h"

namespace {

bool within(int v, int low, int high) {
  return low <= v && v <= high;
}

std::vector<std::string> tableFaults(const QXRoom::Params& p, const room::SnapshotLimits& limits) {
  std::vector<std::string> faults;
  const int walls = p.walls->count;
  const int items = static_cast<int>(p.itemPictures.size());
  auto fault = [&](const std::string& what, int i) { faults.push_back(what + " (entry " + std::to_string(i) + ")"); };
  std::map<int, int> placesOf;      // item -> how many entries hold it
  std::map<int, int> panelsOnWall;  // wall * 100 + panel -> lying items that show it
  for (int i = 0; i < static_cast<int>(p.opens.size()); ++i) {
    const room::Opens& o = p.opens[static_cast<size_t>(i)];
    if (!within(o.wall, 0, walls - 1)) fault("a spot that opens a close-up lies on wall " + std::to_string(o.wall), i);
    if (!within(o.closeup, 0, limits.closeups - 1)) fault("a spot opens close-up " + std::to_string(o.closeup), i);
  }
  for (int i = 0; i < static_cast<int>(p.lying.size()); ++i) {
    const room::LyingItem& l = p.lying[static_cast<size_t>(i)];
    if (!within(l.wall, 0, walls - 1)) fault("an item lies on wall " + std::to_string(l.wall), i);
    if (!within(l.item, 1, items)) fault("item " + std::to_string(l.item) + " lies on a wall", i);
    if (!within(l.panel, 1, limits.overlays)) fault("a lying item's panel is overlay " + std::to_string(l.panel), i);
    ++placesOf[l.item];
    if (++panelsOnWall[l.wall * 100 + l.panel] == 2) fault("two items on one wall show the same panel", i);
  }
  for (int i = 0; i < static_cast<int>(p.closeupItems.size()); ++i) {
    const room::CloseupItem& c = p.closeupItems[static_cast<size_t>(i)];
    if (!within(c.closeup, 0, limits.closeups - 1)) fault("an item waits in close-up " + std::to_string(c.closeup), i);
    if (!within(c.item, 1, items)) fault("item " + std::to_string(c.item) + " waits in a close-up", i);
    if (!within(c.state, 1, limits.views - 1)) fault("a close-up item waits at state " + std::to_string(c.state), i);
    ++placesOf[c.item];
  }
  for (int i = 0; i < static_cast<int>(p.viewMarks.size()); ++i) {
    const room::ViewMarks& m = p.viewMarks[static_cast<size_t>(i)];
    if (!within(m.closeup, 0, limits.closeups - 1)) fault("close-up " + std::to_string(m.closeup) + " shows marks", i);
    if (m.state != room::kAnyState && !within(m.state, 1, limits.views - 1))
      fault("a close-up shows marks at state " + std::to_string(m.state), i);
    if (m.marks.empty()) fault("an entry of marks shows none", i);
  }
  for (const auto& [item, places] : placesOf) {
    if (places > 1)
      faults.push_back("item " + std::to_string(item) + " stands in " + std::to_string(places) + " places");
  }
  return faults;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

TEST(RoomTablesTest, EveryRoomsTablesFitTheRoom) {
  fakes::FakePlatform platform;
  platform.install();
  rooms::registerRooms();
  QXMain::flagContinue = 0;
  QXMain::gameKind = 8;
  QXMain::sysLan = QXMain::intEn;
  int withTables = 0;
  for (int number : shell::availableRooms()) {
    QXMain::flagChangeStageNum = number;
    engine::ScenePtr scene = shell::makeScene(shell::roomSceneName(number));
    auto* room = scene ? dynamic_cast<QXRoom*>(scene->layer()) : nullptr;
    ASSERT_NE(room, nullptr) << "room " << number;
    const QXRoom::Params& p = room->roomParams();
    if (!p.opens.empty() || !p.lying.empty() || !p.closeupItems.empty()) ++withTables;
    EXPECT_EQ(joined(tableFaults(p, room->snapshotLimits())), "") << "room " << number;
  }
  EXPECT_GE(withTables, 1) << "room 37 at least lists its spots";
}

// Room 37's tables with one entry broken in each case.
TEST(RoomTablesTest, ABrokenEntryIsFound) {
  using namespace level37;
  constexpr int kItemPictures[] = {kBigBoard1, kBigBoard2, kBigKey, kBigPhone};
  const room::SnapshotLimits limits{.walls = 4, .items = 4, .closeups = kCloseupEnd, .overlays = 1, .views = 3};
  auto withOpens = [](room::Opens o) { return std::vector<room::Opens>{o}; };
  auto lyingWith = [](room::LyingItem changed) {
    std::vector<room::LyingItem> lying(std::begin(kLying), std::end(kLying));
    lying[0] = changed;
    return lying;
  };
  room::LyingItem onWall4 = kBoard2OnWall, unknown = kBoard2OnWall, sharesPanel = kBoard2OnWall, key = kBoard2OnWall;
  onWall4.wall = 4;
  unknown.item = kItemEnd;
  sharesPanel.wall = kBoard1OnWall.wall;  // board 2 moved beside board 1, both on panel 1
  sharesPanel.spot = {100, 140, 100, 140};
  key.item = kKey;  // also waiting in the cabinet
  struct Case {
    const char* what;
    std::vector<room::Opens> opens;
    std::vector<room::LyingItem> lying;
  } cases[] = {
      {"a spot under wall 4 of four", withOpens({.wall = 4, .spot = kLightLockOnWall, .closeup = kLightLockView}), {}},
      {"a close-up past the last", withOpens({.wall = 1, .spot = kLightLockOnWall, .closeup = kCloseupEnd}), {}},
      {"an item on wall 4 of four", {}, lyingWith(onWall4)},
      {"an item the room lacks", {}, lyingWith(unknown)},
      {"two panels of one wall", {}, lyingWith(sharesPanel)},
      {"an item lying and waiting in a close-up", {}, lyingWith(key)},
  };
  QXRoom::Params p;
  p.walls = &kWalls;
  p.itemPictures = kItemPictures;
  p.opens = kOpens;
  p.lying = kLying;
  p.closeupItems = kInCloseups;
  EXPECT_EQ(joined(tableFaults(p, limits)), "") << "room 37 as it is";
  for (const Case& c : cases) {
    p.opens = c.opens;
    p.lying = c.lying;
    EXPECT_EQ(tableFaults(p, limits).size(), 1u) << c.what << joined(tableFaults(p, limits));
  }
}

// A close-up's item that the tables draw stays under the search the room marks it with.
class CloseupItemTest : public RoomFixture<QXLevel16, 16> {};

TEST_F(CloseupItemTest, TheItemLiesUnderTheSearchThatMarksIt) {
  room->change_concrete(level16::kToolboxView);
  room->toolSearchFrame = 1;
  frame();
  const long item = paintedAt(*room, room->sprite(level16::kBigScrewdriver));
  ASSERT_GE(item, 0);
  EXPECT_GT(paintedAt(*room, room->sprite(room->imgToolSearchBg)), item);
  EXPECT_GT(paintedAt(*room, room->sprite(room->imgToolSearchMark[0])), item);
}

// Room 8's sofa, whose block waits with a search marker: the marker lies over the block while it waits, and the
// block's panel shows none (a view that draws no marker does not move a running search on).
class CloseupItemMarkTest : public RoomFixture<QXLevel8, 8> {};

TEST_F(CloseupItemMarkTest, ASearchMarksTheWaitingItemOverItsPicture) {
  room->change_concrete(level08::kSofaView);
  room->toolSearchFrame = 1;
  frame();
  const long block = paintedAt(*room, room->sprite(level08::kPanelBlock3));
  ASSERT_GE(block, 0);
  EXPECT_GT(paintedAt(*room, room->sprite(room->imgToolSearchMark[0])), block);
  tap(371, 204);
  ASSERT_EQ(room->taken(level08::kBlock3), 1);
  const int searchFrame = room->toolSearchFrame;
  frame();
  EXPECT_EQ(room->toolSearchFrame, searchFrame) << "the panel draws no marker, so the search stands still";
}

class AfterRulesTest : public RoomFixture<QXLevel25, 25> {};

// Room 25's yellow star waits behind the colour lock, which the room opens in its act_closeups: solved and reopened,
// the lock opens in its first frame, and a tap of that frame on the star below the knobs takes it at once. Tested
// before the room's rules, the tap would find the lock shut and be dropped.
TEST_F(AfterRulesTest, AnItemBehindTheRoomsLockIsTakenInTheFrameTheLockOpens) {
  using namespace level25;
  std::copy_n(kColorLock.buttons.code, kColorLock.buttons.count, room->st.colorLockButton);
  room->change_concrete(kColorLockView);
  tap(330, 206);  // under the knobs' row, on the star
  EXPECT_EQ(room->taken(kYellowStar), 1);
  EXPECT_EQ(room->concrete_frame[kColorLockView], 3) << "the star's panel shows";
}

class LyingAfterSpotsTest : public RoomFixture<QXLevel30, 30> {};

// Room 30's lighter lies under the edges of the sill's and the drawer's spots, which have always taken a tap there
// first; the tables test their pick-ups before their spots, so the room runs the lighter after them.
TEST_F(LyingAfterSpotsTest, TheSillTakesATapOnTheLightersEdgeFirst) {
  QXMain::move_x = {480, 960, -960, 0, 0};  // wall 3 at rest
  room->currentStage = 3;
  tap(162, 200);  // on the sill's spot and the lighter's
  EXPECT_EQ(room->concreteNumber, level30::kSnowView);
  EXPECT_EQ(room->taken(level30::kLighter), 0);
}

}  // namespace
