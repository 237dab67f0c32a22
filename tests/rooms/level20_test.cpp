// Room 20 on fake platform services: what a walkthrough cannot see from outside: a continued room starts afresh,
// the cabinet's order and the shared edges of its buttons, the lit labels' ten frames, the drawer reopened open and
// the cabinet's two wall spots.
#include "rooms/14-25/level20.h"

#include <vector>

#include "room_fixture.h"

namespace {

using namespace level20;

class Level20Test : public RoomFixture<QXLevel20, 20> {
 protected:
  int state(int closeup) const { return room->concrete_frame[static_cast<size_t>(closeup)]; }
  // A lit label shows while it was painted over the cabinet in the last frame (a picture stays attached once drawn).
  bool lit(int picture) const {
    return shown(picture) && paintedAt(*room, room->sprite(picture)) > paintedAt(*room, room->sprite(kCabinetBg));
  }
  // The middle of button `label`'s rectangle.
  static Point at(int label) {
    for (const CabinetButton& b : kCabinetButtons)
      if (b.label == label) return {(b.spot.x1 + b.spot.x2) / 2, (b.spot.y1 + b.spot.y2) / 2};
    return {};
  }
};

// The snapshot holds none of the room's own values, so a continued room would find the cards in the bar and the
// cabinet shut with the red figure behind it for good. It starts as a fresh room instead.
TEST_F(Level20Test, AContinuedRoomStartsAfreshWhateverTheStoreHolds) {
  tap(278, 234);
  tap(270, 180);
  ASSERT_EQ(items(), std::vector<int>{kPokerCard});
  room->st.cabinetProgress = 5;
  room->change_concrete(kCabinetView);
  frame();
  room->saveGameData();
  ASSERT_EQ(stored("game35"), kCabinetView);  // the close-up shown is in the store
  reopen(1);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->concreteNumber, 0);
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(room->taken(kPokerCard), 0);
  EXPECT_EQ(room->st.cabinetProgress, 0);
  tap(278, 234);
  tap(270, 180);
  EXPECT_EQ(items(), std::vector<int>{kPokerCard});  // the cards lie in the sofa again and can be taken
}

TEST_F(Level20Test, TheCabinetOpensOnTheCardsOrderAndAWrongPressStartsItOver) {
  struct Case {
    const char* name;
    std::vector<Point> taps;
    int progress;
    int state;
  };
  const Case cases[] = {
      {"the run", {at(10), at(11), at(12), at(13), at(1)}, 5, 2},
      {"10 twice", {at(10), at(10)}, 0, 1},
      {"10 11 10", {at(10), at(11), at(10)}, 0, 1},
      {"12 first", {at(12)}, 0, 1},
      // Buttons 12 and 1 share x 203..233 at y 92..94, buttons 13 and 1 x 261..298: the upper button takes them.
      {"edge of 12 and 1", {at(10), at(11), {210, 93}}, 3, 1},
      {"edge of 13 and 1", {at(10), at(11), at(12), {280, 94}}, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reopen(0);
    openCloseup(kCabinetView);
    for (Point p : c.taps) tap(p.x, p.y);
    EXPECT_EQ(room->st.cabinetProgress, c.progress);
    EXPECT_EQ(state(kCabinetView), c.state);  // the last right press opens it in its own frame
  }
}

TEST_F(Level20Test, APressedLabelShowsLitForTenFramesAndAgainFromANewPress) {
  openCloseup(kCabinetView);
  tap(at(11).x, at(11).y);  // a wrong press lights its label too
  for (int f = 1; f < 10; ++f) frame();
  EXPECT_TRUE(lit(kButton11Lit));
  frame();
  EXPECT_FALSE(lit(kButton11Lit));
  tap(at(10).x, at(10).y);
  for (int f = 1; f < 6; ++f) frame();
  tap(at(10).x, at(10).y);  // pressed again, it counts its ten frames afresh
  for (int f = 1; f < 10; ++f) frame();
  EXPECT_TRUE(lit(kButton10Lit));
  EXPECT_FALSE(lit(kButton11Lit));
  frame();
  EXPECT_FALSE(lit(kButton10Lit));
}

TEST_F(Level20Test, TheDrawerReopensPulledOutWithTheFigureStillInIt) {
  openCloseup(kDrawerView);
  room->add_tool(kHandle);
  hold(kHandle);
  tap(261, 185);
  ASSERT_EQ(state(kDrawerView), 2);
  EXPECT_TRUE(items().empty());  // the handle stays on the drawer
  tap(450, 70);
  room->change_concrete(kDrawerView);
  EXPECT_EQ(state(kDrawerView), 2);
  frame();
  EXPECT_TRUE(shown(kBigGreenFigure));
  tap(280, 225);
  EXPECT_EQ(items(), std::vector<int>{kGreenFigure});
}

TEST_F(Level20Test, TheCabinetsUpperSpotEndsAtX479AndItsLowerAt480) {
  tap(480, 100);
  EXPECT_EQ(room->gameState, room->statePlay);
  tap(480, 200);
  EXPECT_EQ(room->gameState, room->stateConcrete);
  EXPECT_EQ(room->concreteNumber, kCabinetView);
}

TEST_F(Level20Test, TheRoomLogsItsNumberAndNoInitLine) {
  EXPECT_TRUE(platform.log.contains("gameStageNumber= 20"));
  EXPECT_FALSE(platform.log.contains("level init"));
}

}  // namespace
