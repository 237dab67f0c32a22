// The shared room pieces: inclusive hit tests, the packed inventory, wheels, sequences and sliding parts.
#include "rooms/framework/pieces.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "rooms/26-37/level37_layout.h"

namespace {

// The rectangle's numbers run x from, x to, y from, y to, so this one spans x 10 to 20 and y 30 to
// 40. Both ends of each range count as inside, and each miss lies a tenth of a unit past one side.
TEST(RoomPieces, RectanglesHoldTheirEdges) {
  constexpr room::Rect r{10, 20, 30, 40};
  struct Case {
    float x, y;
    bool in;
  } cases[] = {{10, 30, true},     {20, 40, true},     {15, 35, true},    {9.9f, 35, false},
               {20.1f, 35, false}, {15, 29.9f, false}, {15, 40.1f, false}};
  for (const Case& c : cases) EXPECT_EQ(r.contains(c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST(RoomPieces, ASharedWheelEdgeBelongsToTheLeftWheel) {
  using namespace level37;
  struct Case {
    const WordLock& lock;
    float edge;
  } cases[] = {{kWallpaperLock, 257}, {kLightLock, 257}, {kClockLock, 257}, {kWindowLock, 258}};
  for (const Case& c : cases) {
    // The first wheel's upper edge is itself a hit, so y - 1 is just outside and gives -1. At the
    // shared x both wheels contain the point and the lower index wins; half a unit further only
    // wheel 1 does.
    const float y = c.lock.wheels.wheels[0].y1;
    EXPECT_EQ(room::wheelAt(c.lock.wheels, c.edge, y), 0);
    EXPECT_EQ(room::wheelAt(c.lock.wheels, c.edge + 0.5f, y), 1);
    EXPECT_EQ(room::wheelAt(c.lock.wheels, c.edge, y - 1), -1);
  }
}

TEST(RoomPieces, SlotsStayPackedAndKeepTheirOrder) {
  // Zero marks an empty slot, so items are numbered from 1.
  std::array<int, 12> slots{};
  for (int item : {5, 6, 7}) room::putInSlot(slots, item);
  EXPECT_EQ(room::takeFromSlot(slots, 6), 1);
  EXPECT_EQ((std::array<int, 4>{slots[0], slots[1], slots[2], slots[3]}), (std::array<int, 4>{5, 7, 0, 0}));
  EXPECT_EQ(room::takeFromSlot(slots, 6), -1);  // not held: nothing moves
  EXPECT_EQ(slots[1], 7);
  // Items 5 and 7 are still held, so ten more fill all twelve slots and the last, 30, lands in
  // slot 11.
  for (int item = 1; item <= 10; ++item) room::putInSlot(slots, 20 + item);
  EXPECT_EQ(slots[11], 30);
  EXPECT_EQ(room::putInSlot(slots, 99), -1);  // full
  EXPECT_EQ(room::takeFromSlot(slots, 30), 11);
  // Nothing follows the last slot to shift into it, so it has to be cleared by itself.
  EXPECT_EQ(slots[11], 0);
}

TEST(RoomPieces, WheelsWrapToTheirLowestValue) {
  EXPECT_EQ(room::stepWheel(9, 0, 9), 0);
  EXPECT_EQ(room::stepWheel(3, 0, 3), 0);
  EXPECT_EQ(room::stepWheel(3, 1, 3), 1);
  // Reaching the highest value is not yet a wrap: 2 steps to 3, and only the step after that
  // returns to the lowest.
  EXPECT_EQ(room::stepWheel(2, 0, 3), 3);
  EXPECT_EQ(room::stepWheel(180, 0, 270, 90), 270);  // a knob turned a quarter at a time, in degrees
  EXPECT_EQ(room::stepWheel(270, 0, 270, 90), 0);
  EXPECT_EQ(room::stepWheel(0, 0, 9, -1), 9);  // a wheel turned down wraps past 0 to 9
  EXPECT_EQ(room::stepWheel(5, 0, 9, -1), 4);
  const room::WheelLock& lock = level37::kLightLock.wheels;
  EXPECT_TRUE(room::showsCode(lock, std::array<int, 2>{level37::kHeart, level37::kMoon}));
  // The same two symbols in the other order are refused, because each wheel is compared with its
  // own place in the code.
  EXPECT_FALSE(room::showsCode(lock, std::array<int, 2>{level37::kMoon, level37::kHeart}));
}

TEST(RoomPieces, AWrongPressRestartsASequence) {
  int s = 0;
  // The state counts the correct presses so far, so the button that moves it on is the state plus
  // one.
  for (int k : {1, 2, 3}) s = room::pressInSequence(s, k);
  EXPECT_EQ(s, 3);
  s = room::pressInSequence(s, 2);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(room::pressInSequence(0, 1), 1);
}

TEST(RoomPieces, ACodeOfRepeatedButtonsStartsOverOnAnyWrongPress) {
  constexpr int kR = 1, kL = 2;
  const int code[3] = {kR, kL, kL};
  struct Case {
    std::vector<int> presses;
    // The second kR in {kR, kR} gives 0, not 1: a wrong press is dropped and does not count as a
    // new first press. In {kL, kR, kL} the first press leaves 0, then the code begins and reaches
    // 2. A press after the full code also falls back to 0.
    int state;
  } cases[] = {{{kR, kL, kL}, 3}, {{kR, kR}, 0},     {{kR, kL, kR}, 0},
               {{kL}, 0},         {{kL, kR, kL}, 2}, {{kR, kL, kL, kL}, 0}};
  for (const Case& c : cases) {
    int s = 0;
    for (int b : c.presses) s = room::pressInCode(s, code, b);
    EXPECT_EQ(s, c.state) << c.presses.size() << " presses";
  }
}

TEST(RoomPieces, APressedButtonShowsForTenDrawnFrames) {
  // The call advances the counter it is given and returns whether the button still shows, so a
  // press is started by setting the counter to 0. Once finished, the counter rests at kFlashFrames
  // and no longer shows.
  int counter = 0;  // just pressed
  int shown = 0;
  while (room::flashFrame(counter)) ++shown;
  EXPECT_EQ(shown, room::kFlashFrames);
  EXPECT_EQ(counter, room::kFlashFrames);
  EXPECT_FALSE(room::flashFrame(counter)) << "stays up";
}

TEST(RoomPieces, AnOrderOfButtonsMovesOnOnlyOnTheNextButton) {
  const room::Rect buttons[3] = {{0, 10, 0, 10}, {10, 20, 0, 10}, {30, 40, 0, 10}};  // 0 and 1 share x 10
  // The code holds indexes into buttons: button 2 at x 30 to 40 comes first, then 0, then 1.
  // Unlike the sequences above, a wrong tap leaves the step where it is.
  const int code[3] = {2, 0, 1};
  int step = 0;
  EXPECT_FALSE(room::advanceInOrder(step, code, buttons, 5, 5)) << "out of turn";
  EXPECT_FALSE(room::advanceInOrder(step, code, buttons, 25, 5)) << "between buttons";
  EXPECT_EQ(step, 0);
  EXPECT_TRUE(room::advanceInOrder(step, code, buttons, 35, 5));
  EXPECT_FALSE(room::advanceInOrder(step, code, buttons, 35, 5)) << "again: no restart either";
  EXPECT_EQ(step, 1);
  EXPECT_TRUE(room::advanceInOrder(step, code, buttons, 10, 5)) << "the shared edge is the button that comes next";
  // The same tap at x 10 counts twice, first as button 0 and then as button 1, since only the
  // button due next is tested.
  EXPECT_TRUE(room::advanceInOrder(step, code, buttons, 10, 5));
  EXPECT_EQ(step, 3);
  EXPECT_FALSE(room::advanceInOrder(step, code, buttons, 35, 5)) << "done";
  EXPECT_EQ(step, 3);
}

TEST(RoomPieces, ASlidingPartRestsAtItsLimit) {
  int panel = 0;
  int frames = 0;
  while (!room::moveTowards(panel, -2, -30)) ++frames;
  EXPECT_EQ(panel, -30);
  // From 0 to -30 by -2 takes 15 calls; the one that arrives returns true and ends the loop
  // uncounted, leaving 14.
  EXPECT_EQ(frames, 14);
  int odd = 0;
  EXPECT_TRUE(room::moveTowards(odd, 7, 5));  // never past the limit
  EXPECT_EQ(odd, 5);
}

TEST(RoomPieces, AViewStepsOnlyFromItsOwnStateAndOnlyOnItsSpot) {
  int view = 1;
  EXPECT_FALSE(room::stepView(view, 1, 2, false));
  // The tap is on the spot, but the view is 1 and this step starts from 2.
  EXPECT_FALSE(room::stepView(view, 2, 3, true));  // another step's state: nothing moves
  EXPECT_EQ(view, 1);
  EXPECT_TRUE(room::stepView(view, 1, 2, true));
  EXPECT_EQ(view, 2);
}

TEST(RoomPieces, ScoreLosesTenPointsPerWholeSecond) {
  // 59,900 ms is 59 whole seconds, which costs 590; the unfinished second is free until 60,000 ms.
  EXPECT_EQ(room::scoreForTime(59'900), 100000 - 590);
  EXPECT_EQ(room::scoreForTime(60'000), 100000 - 600);
  EXPECT_EQ(room::scoreForTime(10'000'000), 0);
  // 36,000 seconds would cost 360,000 points, more than the 100,000 at the start, so the score
  // stops at 0 and does not go negative.
  EXPECT_EQ(room::scoreForTime(36'000'000), 0);
}

}  // namespace
