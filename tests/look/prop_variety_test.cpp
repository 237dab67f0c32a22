// A prop model stands on the walls of at most three rooms and once in a room; the rest are variants. Counted from
// the painter's records of where it drew each kit prop (a room's own fitted designs are its own and not counted).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "tests/look/look.h"

namespace {

constexpr int kMostRooms = 3;
constexpr int kMostInARoom = 1;

std::string token(std::string s) {
  std::replace(s.begin(), s.end(), ' ', '-');
  return s;
}

TEST(LookPropVariety, AModelStandsInAtMostThreeRoomsAndOnceARoom) {
  look::KnownFailures known("prop_variety.txt");
  std::map<std::string, std::set<std::string>> roomsOf;  // model -> rooms
  for (const look::RoomWalls& room : look::rooms()) {
    std::map<std::string, int> inRoom;
    for (const look::Drawn& d : look::drawnProps(room))
      if (d.model != "fitted" && d.model != "key light" && std::find(room.walls.begin(), room.walls.end(), d.picture) != room.walls.end())
        ++inRoom[d.model];
    for (const auto& [model, times] : inRoom) {
      roomsOf[model].insert(room.name);
      std::printf("%-8s %-16s %d\n", room.name, model.c_str(), times);
      std::string says = known.check(token(room.name), token(model) + "-times", times, times <= kMostInARoom);
      EXPECT_TRUE(says.empty()) << says;
    }
  }
  for (const auto& [model, rooms] : roomsOf) {
    std::printf("%-16s in %zu rooms\n", model.c_str(), rooms.size());
    int count = static_cast<int>(rooms.size());
    std::string says = known.check(token(model), "rooms", count, count <= kMostRooms);
    EXPECT_TRUE(says.empty()) << says;
  }
  for (const std::string& stale : known.unmeasured()) ADD_FAILURE() << stale;
  EXPECT_FALSE(roomsOf.empty());
}

}  // namespace
