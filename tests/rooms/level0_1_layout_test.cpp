// The stored layout of the two four-wall rooms (0 and 1): which keys it walks, in which order, and the checks a
// stored room passes before it is used.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "room_fixture.h"
#include "rooms/0-5/g5_state.h"
#include "rooms/0-5/level0_5.h"

namespace {

// The tests never write a slot: they run the layout walk over a state of their own plus the
// fixture's room, and look at which keys and fields it visits.
class LayoutATest : public RoomFixture<QXLevel0_5, 0> {
 protected:
  std::vector<std::string> keys() {
    std::vector<std::string> out;
    room::Snapshot snap;
    // The visitor gets each key with a reference to its field; only the key is copied out, so
    // nothing refers to `snap` once it is gone.
    opening::walkG5Snapshot(st, *room, snap, [&](const std::string& key, int&) { out.push_back(key); });
    return out;
  }
  // The key that holds `field`, the last of them when it stands under several.
  std::vector<std::string> keysOf(const int* field) {
    std::vector<std::string> out;
    room::Snapshot snap;
    opening::walkG5Snapshot(st, *room, snap, [&](const std::string& key, int& f) {
      // Compared by address, not by value, since many fields may hold the same number.
      if (&f == field) out.push_back(key);
    });
    return out;
  }
  opening::G5State st;
};

TEST_F(LayoutATest, WalksEveryKeyOnceInStoredOrderLeavingTheUnusedNumbersOut) {
  const std::vector<std::string> walked = keys();
  std::vector<std::string> expected;
  const std::set<int> unused = {33, 103, 109, 139, 140, 141, 142, 188};
  // 198 numbers less the 8 unused give 190 keys; with the 162 bare numbers and 4 floats below, the
  // walk must visit 356.
  for (int n = 0; n <= 197; ++n)
    if (!unused.count(n)) expected.push_back("game" + std::to_string(n));
  for (int n = 0; n <= 161; ++n) expected.push_back(std::to_string(n));
  for (int n = 0; n <= 3; ++n) expected.push_back("gamefloat" + std::to_string(n));
  // Comparing whole vectors makes a missing, doubled or misplaced key fail alike.
  EXPECT_EQ(walked, expected);
}

TEST_F(LayoutATest, RepeatedKeysHoldOneField) {
  const std::vector<std::string> cabinet1 = {"game54", "game56"};
  EXPECT_EQ(keysOf(&st.r1Views[10]), cabinet1);
  const std::vector<std::string> doorReady = {"game128", "game148"};
  EXPECT_EQ(keysOf(&st.r1DoorReady), doorReady);
  const std::vector<std::string> clip = {"game119", "game130", "game131", "game132", "game133", "game134"};
  // This flag lives in the room, not in `st`; the address match works because `taken` returns a
  // reference.
  EXPECT_EQ(keysOf(&room->taken(18)), clip);
  const std::vector<std::string> light4 = {"game190"};
  EXPECT_EQ(keysOf(&st.r0Light[4]), light4);
  const std::vector<std::string> photo3tile8 = {"game186"};
  EXPECT_EQ(keysOf(&st.r0Photo[3][8]), photo3tile8);
}

TEST_F(LayoutATest, AStoredRoomFitsOnlyWithTheRoomsIdsAndEveryValueInRange) {
  // The untouched state must fit first, or the refusals below would prove nothing.
  EXPECT_TRUE(opening::g5SnapshotFits(st, *room));
  struct Case {
    const char* what;
    int* field;
    int value;
  } cases[] = {
      {"a close-up id", &st.r0Views[3], 0},
      {"an item id", &st.r1Items[0], 0},
      {"a light", &st.r0Light[11], 2},
      {"a photo turn", &st.r0Photo[2][4], 4},
      {"a negative turn", &st.r0Photo[0][0], -1},
      {"a photo hole", &st.r0PhotoHole[1], 2},
      {"the door", &st.r0DoorReady, 0},
      {"a dial", &st.r1CircleDial[2], 4},
      {"a bend stage", &st.r1ClipBendStage, 4},
      {"the fire", &st.r0FireFrame, 20},
      {"a taken flag", &room->taken(5), 7},
      {"room 1's cabinet", &st.r1Cabinet2Ready, 0},
      {"a placed paper", &st.r0Paper1Placed, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils one live field and puts it back, so a refusal can only come from that
    // field.
    const int kept = *c.field;
    *c.field = c.value;
    // EXPECT, not ASSERT: after a failure the loop still restores the field and tries the
    // remaining cases.
    EXPECT_FALSE(opening::g5SnapshotFits(st, *room));
    *c.field = kept;
  }
}

}  // namespace
