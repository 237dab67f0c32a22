// Room 15 on fake platform services: what a walkthrough cannot see from outside: the room's snapshot keys and what
// a stored room may bring back, the sliders' shared edges, the lamp's states, and the hint pages' live parts.
#include "rooms/14-25/level15.h"

#include "room_fixture.h"

namespace {

using namespace level15;

class Level15Test : public RoomFixture<QXLevel15, 15> {
 protected:
  int state(int closeup) const { return room->concrete_frame[static_cast<size_t>(closeup)]; }
  // A sprite's left top in logical units, within half a unit of where the room placed it.
  room::Point leftTop(int id) const {
    const engine::SpritePtr s = room->sprite(id);
    const float w = s->contentSize().width * s->scaleX(), h = s->contentSize().height * s->scaleY();
    return {(s->position().x - w / 2) / room->unitX, (room->winHeight - s->position().y - h / 2) / room->unitY};
  }
  void showHint(int k) {
    room->hintUnlock[15][static_cast<size_t>(k)] = 1;
    tap(460, 20);
    tap(80 + 50 * static_cast<float>(k % 6) + 25, 65 + 50 * static_cast<float>(k / 6) + 25);
    ASSERT_EQ(room->hintShow[15][static_cast<size_t>(k)], 1);
    frame();
  }
  void startedFresh() {
    EXPECT_TRUE(items().empty()) << "started fresh";
    EXPECT_EQ(room->st.slider, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(room->st.knob, (std::array<int, 2>{90, 90}));
  }
};

TEST_F(Level15Test, TheRoomKeysRunFromGame39ToGame65WithTheLowerSlidersTwice) {
  room->add_tool(kPhone);
  room->taken(kPhone) = 1;
  room->st.slider = {1, 3, 4};
  room->st.knob = {0, 270};
  room->st.glassPlaced = 1;
  room->st.lightState = 2;
  room->taken(kStone) = 1;
  room->st.socket[kCentreSocket - 1] = 1;  // the right socket
  room->st.doorDone = 1;
  room->saveGameData();
  struct Key {
    const char* key;
    int value;
  };
  for (Key k : {Key{"game39", kGlass}, Key{"game42", kStone}, Key{"game45", 1}, Key{"game46", 1},
                Key{"game47", kCabinetView}, Key{"game50", kWallView}, Key{"game51", 1}, Key{"game52", 3},
                Key{"game53", 4}, Key{"game54", 3}, Key{"game55", 4}, Key{"game56", 0}, Key{"game57", 270},
                Key{"game58", 0}, Key{"game59", 1}, Key{"game60", 2}, Key{"game64", 1}, Key{"game65", 0}}) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(stored(k.key), k.value);
  }
  EXPECT_EQ(stored("game66"), -1) << "the door's once-guard is not stored";
  reopen(1);
  EXPECT_EQ(items(), std::vector<int>{kPhone});
  EXPECT_EQ(room->st.slider, (std::array<int, 3>{1, 3, 4}));
  EXPECT_EQ(room->st.knob, (std::array<int, 2>{0, 270}));
  EXPECT_EQ(room->st.lightState, 2);
  EXPECT_EQ(room->st.socket[kCentreSocket - 1], 1);
  EXPECT_EQ(room->st.doorDone, 0) << "the once-guard starts again";
}

// Stored ids may be another room's: the room keeps its own. Every other value it reads back is one that play can
// reach, or the room starts fresh.
TEST_F(Level15Test, AStoredRoomKeepsItsIdsAndOutOfRangeStartsFresh) {
  room->add_tool(kPhone);
  room->taken(kPhone) = 1;
  room->taken(kStone) = 1;
  room->st.socket[kCentreSocket] = 1;
  room->saveGameData();
  for (const char* key : {"game39", "game42", "game48"}) platform.store.ints[key] = 9;
  reopen(1);
  ASSERT_EQ(items(), std::vector<int>{kPhone});
  room->saveGameData();
  EXPECT_EQ(stored("game42"), kStone) << "the stone is still item 4, and stored as such";
  EXPECT_EQ(stored("game48"), kDoorView);
  // The second of a repeated slider key is the one read last.
  expectEachStartsFresh({{"game43", 2},
                         {"game54", 6},
                         {"game55", -1},
                         {"game56", 45},
                         {"game57", 360},
                         {"game58", 2},
                         {"game60", 3},
                         {"game61", 1},   // a second stone, in the top socket
                         {"game46", 0}},  // a stone in the centre socket that was never found
                        [&] { startedFresh(); });
  reopen(1);
  EXPECT_EQ(items(), std::vector<int>{kPhone});
}

TEST_F(Level15Test, ASliderTapOnASharedEdgeGoesToTheEarlierRowAndCell) {
  openCloseup(kCabinetView);
  tap(300, 112);
  EXPECT_EQ(room->st.slider[0], 4);
  tap(203, 112);  // the edge of cells 0 and 1
  EXPECT_EQ(room->st.slider[0], 0);
  tap(281, 173);  // where rows 2 and 3 overlap
  EXPECT_EQ(room->st.slider[1], 3);
  EXPECT_EQ(room->st.slider[2], 0);
  tap(294, 195);
  tap(216, 112);
  EXPECT_EQ(state(kCabinetView), 2) << "1 3 4 opens it";
  openCloseup(kDoorView);
  openCloseup(kCabinetView);
  EXPECT_EQ(state(kCabinetView), 2) << "reopened, it stands open at once";
}

// The switch only ever turns the lamp on; the lens on its stand makes the beam, before or after the switch.
TEST_F(Level15Test, TheLampLightsOnceAndTheLensOnItsStandMakesTheBeam) {
  tap(299, 87);
  tap(299, 87);
  EXPECT_EQ(room->st.lightState, 1);
  room->add_tool(kGlass);
  hold(kGlass);
  tap(176, 250);
  EXPECT_EQ(room->st.glassPlaced, 0) << "grimy, it stays in the bar";
  room->st.glassClean = 1;
  tap(176, 250);
  EXPECT_EQ(room->st.glassPlaced, 1);
  EXPECT_EQ(room->st.lightState, 2);
  EXPECT_TRUE(items().empty());

  reopen(0);
  room->st.glassPlaced = 1;
  tap(78, 94);
  EXPECT_EQ(room->gameState, room->statePlay) << "dark, the niche shows nothing";
  tap(299, 87);
  EXPECT_EQ(room->st.lightState, 2);
  tap(78, 94);
  EXPECT_EQ(room->concreteNumber, kStoneView);
}

// Hint 2 shows the sliders where they stand; hint 5 the knobs as they start, whatever turn the close-up gave them.
TEST_F(Level15Test, TheHintsShowTheSlidersAsTheyStandAndTheKnobsUnturned) {
  room->st.slider = {4, 0, 5};
  openCloseup(kWallView);
  tap(171, 190);
  ASSERT_FLOAT_EQ(room->sprite(kWallKnob)->rotation(), 180);
  showHint(2);
  EXPECT_NEAR(leftTop(kSliderKnob).x, 257, 0.5f);  // 145 + 0.4 x (177 + 4 x 26), truncated
  EXPECT_NEAR(leftTop(kSliderKnob).y, 126, 0.5f);
  EXPECT_NEAR(leftTop(kSliderKnob + 2).x, 267, 0.5f);
  tap(30, 30);
  tap(30, 30);
  showHint(5);
  for (int k = 0; k < 2; ++k) EXPECT_FLOAT_EQ(room->sprite(kWallKnob + k)->rotation(), 0);
  EXPECT_NEAR(leftTop(kWallKnob).x, 207, 0.5f);  // placed on whole units
  EXPECT_NEAR(leftTop(kWallKnob + 1).y, 159, 0.5f);
}

}  // namespace
