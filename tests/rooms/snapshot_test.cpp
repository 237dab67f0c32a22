// The room snapshot's key layout, which stored files rely on, and the check that keeps a bad one out.
#include "rooms/framework/snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Walks a default snapshot and records the key names in the order they are visited, ignoring the
// values.
std::vector<std::string> keysOf(std::vector<int*> roomKeys) {
  room::Snapshot s;
  std::vector<std::string> keys;
  room::forEachKey(s, roomKeys, [&](const std::string& key, int&) { keys.push_back(key); });
  return keys;
}

TEST(SnapshotKeys, FrameworkKeysThenRoomKeysThenViews) {
  const std::vector<std::string> keys = keysOf({});
  // The 38 framework keys are game0 to game38 without game33; the 162 view keys are numbered 0 to
  // 161.
  ASSERT_EQ(keys.size(), 38u + 162u);
  EXPECT_EQ(keys[0], "game0");
  EXPECT_EQ(keys[32], "game32");
  EXPECT_EQ(keys[33], "game34");  // "game33" has never been used
  EXPECT_EQ(keys[37], "game38");
  EXPECT_EQ(keys[38], "0");
  EXPECT_EQ(keys[38 + 81], "81");
  EXPECT_EQ(keys.back(), "161");
  // Room keys carry on from game39 in the order given. They push the view keys back in position
  // but leave their names alone, so the first view key is still "0".
  int a = 0, b = 0;
  const std::vector<std::string> withRoom = keysOf({&a, &b});
  EXPECT_EQ(withRoom[38], "game39");
  EXPECT_EQ(withRoom[39], "game40");
  EXPECT_EQ(withRoom[40], "0");
}

TEST(SnapshotKeys, TheWriterAndReaderMeetOnTheSameMembers) {
  room::Snapshot s;
  // The callback receives each member by reference, so one walk serves for both reading and
  // writing. Key "83" reaches concreteFrame[2], since that array's keys start at 81.
  room::forEachKey(s, {}, [](const std::string& key, int& v) { v = key == "game26" ? 230 : key == "83" ? 2 : 0; });
  EXPECT_EQ(s.touchX, 230);
  EXPECT_EQ(s.concreteFrame[2], 2);
}

// A snapshot that passes the check, from which the tests spoil one thing at a time. Its members
// depend on each other: moveX[1] is 0 because wall 1 is the current one, the cursor at 51 + 35 is
// on slot 1, which holds item 1, and close-up 4 is both the current one and open. Change one of
// these and its partner has to follow.
room::Snapshot valid() {
  room::Snapshot s;
  s.moveX = {-480, 0, 480, 960};
  s.currentStage = 1;
  s.toolSelectX = 51 + 35;
  s.toolSlot[0] = 2;
  s.toolSlot[1] = 1;
  s.touchX = 230;
  s.touchY = 140;
  s.coinGap = 1;
  s.gameStage = 2;
  s.concreteNumber = 4;
  s.concreteFrame[4] = 1;
  return s;
}

TEST(SnapshotCheck, OnlyASnapshotThatFitsTheRoomIsUsed) {
  const room::SnapshotLimits limits{.walls = 4, .items = 4, .closeups = 8, .overlays = 1, .views = 3};
  EXPECT_TRUE(room::fitsRoom(valid(), limits));
  EXPECT_FALSE(room::fitsRoom(room::Snapshot{}, limits)) << "a missing slot reads as all zeros";
  const std::vector<std::pair<const char*, std::function<void(room::Snapshot&)>>> faults = {
      {"item of another room", [](room::Snapshot& s) { s.toolSlot[2] = 9; }},
      {"gap in the inventory", [](room::Snapshot& s) { s.toolSlot[3] = 3; }},
      {"item held twice", [](room::Snapshot& s) { s.toolSlot[2] = 2; }},
      {"close-up the room lacks", [](room::Snapshot& s) { s.concreteFrame[20] = 1; }},
      {"view state out of range", [](room::Snapshot& s) { s.concreteFrame[4] = 7; }},
      {"screen state out of range", [](room::Snapshot& s) { s.gameStage = 3; }},
      {"close-up not open", [](room::Snapshot& s) { s.concreteFrame[4] = 0; }},
      {"wall mid-slide", [](room::Snapshot& s) { s.moveX[1] = 15; }},
      {"shown wall not at rest", [](room::Snapshot& s) { s.currentStage = 2; }},
      {"cursor between slots", [](room::Snapshot& s) { s.toolSelectX = 60; }},
      {"cursor on the hint button", [](room::Snapshot& s) { s.toolSelectX = 51 + 35 * 11; }},
      {"tap point off screen", [](room::Snapshot& s) { s.touchY = 900; }},
      {"overlay out of range", [](room::Snapshot& s) { s.stageFrame[1] = 2; }},
      {"negative play time", [](room::Snapshot& s) { s.savedPlayTime = -5; }},
  };
  for (const auto& [what, spoil] : faults) {
    // Each case starts from a fresh copy, so one fault cannot hide behind another.
    room::Snapshot s = valid();
    spoil(s);
    EXPECT_FALSE(room::fitsRoom(s, limits)) << what;
  }
}

TEST(SnapshotCheck, AnItemViewNeedsTheHeldItemUnderTheCursorOpen) {
  const room::SnapshotLimits limits{.walls = 4, .items = 4, .closeups = 8};
  room::Snapshot s = valid();
  s.gameStage = 1;
  // The cursor is on a held item, but no toolFrame entry says its view is open.
  EXPECT_FALSE(room::fitsRoom(s, limits));
  s.toolFrame[1] = 1;  // item 1 lies in slot 1, under the cursor
  EXPECT_TRUE(room::fitsRoom(s, limits));
  s.toolSelectX = 51 + 35 * 2;  // an empty slot
  EXPECT_FALSE(room::fitsRoom(s, limits));
}

TEST(SnapshotCheck, TheCursorNamesItsSlot) {
  EXPECT_EQ(room::slotAtCursor(51), 0);
  EXPECT_EQ(room::slotAtCursor(51 + 35 * 10), 10);
  // Slot positions are 51 + 35 * n for n from 0 to 10, so x 401 is the last one. The next step, x
  // 436, is refused although it lies on the same grid, and so is 52, one unit off it.
  EXPECT_EQ(room::slotAtCursor(51 + 35 * 11), -1);
  EXPECT_EQ(room::slotAtCursor(0), -1);
  EXPECT_EQ(room::slotAtCursor(52), -1);
}

}  // namespace
