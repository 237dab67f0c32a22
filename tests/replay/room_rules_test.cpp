// The rules the replay session checks after every frame of a room: each one fails on the bar that breaks it and
// names what it saw; a room answers what still lies in it from its own flags.
#include "tests/replay/room_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "room_fixture.h"
#include "rooms/26-37/level37.h"

namespace {

TEST(RoomRules, EachRuleFailsOnTheBarThatBreaksIt) {
  struct Case {
    std::vector<int> bar;
    std::vector<int> lying;
    const char* broken;  // empty: every rule holds
  } cases[] = {
      {{}, {1, 2}, ""},
      {{3, 1, 2}, {4}, ""},
      {{1, 0, 3}, {}, "expected the bar packed from the left with no gap, got slots 1 0 3"},
      {{0, 2}, {}, "expected the bar packed from the left with no gap, got slots 0 2"},
      {{1, 2, 1}, {}, "expected each item in one slot at most, got item 1 in slots 0 and 2"},
      {{1, 2}, {2}, "expected no item both lying in the room and in the bar, got item 2 in slot 1 and not taken"},
  };
  for (const Case& c : cases) {
    std::array<int, 12> bar{};
    std::copy(c.bar.begin(), c.bar.end(), bar.begin());
    std::optional<std::string> broken = replay::brokenBarRule(bar, c.lying);
    EXPECT_EQ(broken.value_or(""), c.broken) << testing::PrintToString(c.bar);
  }
}

class RoomRulesTest : public RoomFixture<QXLevel37, 37> {};

TEST_F(RoomRulesTest, TheRoomAnswersFromItsTakenFlags) {
  EXPECT_EQ(replay::brokenRoomRule(*room), std::nullopt);
  room->add_tool(level37::kPhone);  // in the bar while it still lies on its wall
  EXPECT_EQ(replay::brokenRoomRule(*room).value_or(""),
            "expected no item both lying in the room and in the bar, got item 4 in slot 0 and not taken");
  room->taken(level37::kPhone) = 1;
  EXPECT_EQ(replay::brokenRoomRule(*room), std::nullopt);
}

}  // namespace
