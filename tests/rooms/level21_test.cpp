// Room 21 on fake platform services: what a walkthrough cannot see from outside: a continued room starts afresh,
// the knobs' and wheels' wrap and the knobs' shared columns, solved views reopened open, the spots of the chests on
// both their walls and the phone's spot over the door's, and the live and unturned parts of the hint pages.
#include "rooms/14-25/level21.h"

#include <algorithm>
#include <string>
#include <vector>

#include "room_fixture.h"

namespace {

using namespace level21;

class Level21Test : public RoomFixture<QXLevel21, 21> {
 protected:
  int state(int closeup) const { return room->concrete_frame[static_cast<size_t>(closeup)]; }
  void toWall(int wall) {
    while (room->currentStage != wall) {
      tap(460, 160);
      for (int f = 0; f < 40; f++) frame();
    }
  }
  void back() { tap(450, 70); }
  int clicks() const {
    const std::string click = std::string("playEffect ") + room->soundButton;
    return static_cast<int>(std::count(platform.audio.calls.begin(), platform.audio.calls.end(), click));
  }
};

// The snapshot holds none of the room's own values, so a continued room would find the ice melted in the bar but
// the ball lock empty, or the key in the bar and the lock shut with its key behind it. It starts afresh instead.
TEST_F(Level21Test, AContinuedRoomStartsAfreshWhateverTheStoreHolds) {
  tap(360, 200);
  ASSERT_EQ(items(), std::vector<int>{kPhone});
  room->st.socketIn[0] = 1;
  openCloseup(kBallLockView);
  room->saveGameData();
  ASSERT_EQ(stored("game35"), kBallLockView);
  reopen(1);
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->concreteNumber, 0);
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(room->taken(kPhone), 0);
  EXPECT_EQ(room->st.socketIn[0], 0);
  tap(360, 200);
  EXPECT_EQ(items(), std::vector<int>{kPhone});  // the phone lies on its stool again and can be taken
}

TEST_F(Level21Test, KnobsTurnAQuarterAndWrapAndTheSharedColumnsTurnTheLeftKnob) {
  openCloseup(kKnobDrawerView);
  struct Case {
    float x;
    int left, right;
  };
  // From 0, 0: each row is one tap, its values after it.
  for (Case c : {Case{231, 90, 0}, Case{258, 180, 0}, Case{259, 270, 0}, Case{231, 0, 0}, Case{260, 0, 90},
                 Case{314, 0, 180}}) {
    SCOPED_TRACE(c.x);
    tap(c.x, 212);
    EXPECT_EQ(room->st.knob[0], c.left);
    EXPECT_EQ(room->st.knob[1], c.right);
    EXPECT_FLOAT_EQ(room->sprite(kLeftKnob)->rotation(), static_cast<float>(c.left));
  }
  EXPECT_EQ(state(kKnobDrawerView), 1);
  EXPECT_EQ(clicks(), 0) << "the knobs turn without a sound";
}

TEST_F(Level21Test, AWheelAtNineGoesToZeroWithAClick) {
  openCloseup(kWheelDrawerView);
  for (int k = 0; k < 9; k++) tap(236, 228);
  EXPECT_EQ(room->st.wheel[0], 9);
  tap(236, 228);
  EXPECT_EQ(room->st.wheel[0], 0);
  EXPECT_EQ(room->st.wheel[1], 0);
  EXPECT_EQ(clicks(), 10) << "each wheel tap clicks";
}

// The open tests run in the frame of the opening, before anything is drawn, so a solved lock never shows shut.
TEST_F(Level21Test, SolvedChestsAndTheFilledBallLockReopenOpen) {
  struct Case {
    int closeup;
    void (*solve)(level21::State&);
  };
  const Case cases[] = {
      {kKnobDrawerView, [](level21::State& s) { s.knob[0] = 90, s.knob[1] = 270; }},
      {kWheelDrawerView, [](level21::State& s) { s.wheel[0] = 2, s.wheel[1] = 7; }},
      {kBallLockView, [](level21::State& s) { s.socketIn[0] = s.socketIn[1] = s.socketIn[2] = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeup);
    c.solve(room->st);
    openCloseup(c.closeup);
    EXPECT_EQ(state(c.closeup), 2);
    back();
  }
}

TEST_F(Level21Test, TheChestsOpenFromBothTheirWallsAndThePhoneSpotGivesWayToTheDoorOnceTaken) {
  struct Case {
    int wall;
    float x, y;
    int closeup;
  };
  for (Case c : {Case{1, 380, 240, kKnobDrawerView}, Case{2, 50, 240, kKnobDrawerView},
                 Case{2, 430, 240, kWheelDrawerView}, Case{3, 100, 220, kWheelDrawerView}}) {
    SCOPED_TRACE(c.wall);
    toWall(c.wall);
    tap(c.x, c.y);
    EXPECT_EQ(room->concreteNumber, c.closeup);
    back();
  }
  toWall(0);
  tap(370, 200);
  EXPECT_EQ(room->gameState, room->statePlay) << "the phone's spot takes the tap over the door";
  tap(240, 200);  // its panel closes
  tap(370, 200);
  EXPECT_EQ(room->concreteNumber, kDoorView);
}

TEST_F(Level21Test, HintPagesShowTheWheelsAsTheyStandAndTheKnobsUpright) {
  room->st.wheel[0] = 4;
  room->st.knob[0] = 90;
  openCloseup(kKnobDrawerView);
  ASSERT_FLOAT_EQ(room->sprite(kLeftKnob)->rotation(), 90);
  back();
  showHint(3);
  EXPECT_TRUE(shown(kLeftDigit + 4));
  EXPECT_FALSE(shown(kLeftDigit + 2));
  tap(30, 30);
  showHint(8);
  EXPECT_FLOAT_EQ(room->sprite(kLeftKnob)->rotation(), 0);
  EXPECT_TRUE(shown(room->imgToolSearchMark[0]));
  tap(30, 30);
  // The blue ball's page marks nothing and leaves the blink counter as it stands.
  room->hintUnlock[21][15] = 1;
  tap(80.0f + 50 * 3 + 30, 65.0f + 50 * 2 + 30);
  ASSERT_EQ(room->hintShow[21][15], 1);
  QXBase::cicleAniFrame = 3;
  frame();
  EXPECT_EQ(QXBase::cicleAniFrame, 3);
}

}  // namespace
