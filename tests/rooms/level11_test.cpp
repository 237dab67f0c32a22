// Room 11 on fake platform services: the rules a walkthrough cannot see from outside (the arrow lock's restarts,
// the buttons' flashes, the drawer's wrap and its silent opening, the eye's path and its replay, the views that
// reopen solved), the room's own keys, and the mended faults: a continued room keeps its ids its own and starts
// fresh from values out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "room_fixture.h"
#include "rooms/6-13/level11.h"
#include "rooms/framework/pieces.h"

namespace {

using namespace level11;

class Level11Test : public RoomFixture<QXLevel11, 11> {
 protected:
  void tapRect(const room::Rect& r) { tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
  void press(Arrow a) { tapRect(kArrowButton[a]); }
  int state(int closeup) { return room->concrete_frame[closeup]; }
  // The door with the card in its slot.
  void doorLive() {
    room->add_tool(kCard);
    openCloseup(kDoorView);
    hold(kCard);
    tapRect(kCardSlot);
    ASSERT_EQ(room->st.cardInserted, 1);
  }
  // A lit button shows while it is drawn over the door, this frame.
  bool lit(int id) const {
    return shown(id) && paintedAt(*room, room->sprite(id)) > paintedAt(*room, room->sprite(kDoorBg));
  }
  int effects(const std::string& file) {
    return static_cast<int>(std::count(platform.audio.calls.begin(), platform.audio.calls.end(), "playEffect " + file));
  }
};

TEST_F(Level11Test, TheArrowsIgnoreTapsUntilTheCardIsInTheSlot) {
  openCloseup(kDoorView);
  press(kLeft);
  EXPECT_EQ(room->st.arrowProgress, 0);
  EXPECT_EQ(room->st.flash[kLeft], room::kFlashFrames) << "no light either";
  room->add_tool(kHammer);
  hold(kHammer);
  tapRect(kCardSlot);
  EXPECT_EQ(room->st.cardInserted, 0) << "only the card goes into the slot";
  EXPECT_FALSE(shown(kDoorGreenLight));
  doorLive();
  EXPECT_TRUE(shown(kDoorGreenLight));
  press(kLeft);
  EXPECT_EQ(room->st.arrowProgress, 1);
}

// Any wrong press starts the order over, and a left press does so too unless the order is at its start.
TEST_F(Level11Test, AWrongPressStartsTheOrderOver) {
  const struct {
    std::vector<Arrow> presses;
    int progress;
  } cases[] = {
      {{kLeft, kRight, kUp}, 3}, {{kRight}, 0},        {{kLeft, kUp}, 0},           {{kLeft, kLeft}, 0},
      {{kLeft, kLeft, kLeft}, 1}, {{kLeft, kRight, kLeft}, 0}, {{kLeft, kRight, kUp, kUp}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.presses));
    reopen(0);
    doorLive();
    for (Arrow a : c.presses) press(a);
    EXPECT_EQ(room->st.arrowProgress, c.progress);
    EXPECT_EQ(room->st.exitGuard, 0);
  }
  reopen(0);
  doorLive();
  QXMain::gameScore = -1;
  for (Arrow a : {kLeft, kRight, kUp, kDown}) press(a);
  EXPECT_EQ(room->st.exitGuard, 1);
  EXPECT_GE(QXMain::gameScore, 0) << "left, right, up, down wins";
}

TEST_F(Level11Test, APressLightsItsButtonForTenDrawnFramesOfTheDoor) {
  doorLive();
  press(kUp);  // the press's own frame draws the first
  EXPECT_TRUE(lit(kLitUp));
  for (int k = 0; k < 4; ++k) frame();
  EXPECT_EQ(room->st.flash[kUp], 5);
  tap(450, 70);  // back to the wall: the count waits
  for (int k = 0; k < 20; ++k) frame();
  EXPECT_EQ(room->st.flash[kUp], 5);
  openCloseup(kDoorView);
  EXPECT_EQ(room->st.flash[kUp], 6) << "and goes on where it stopped";
  for (int k = 0; k < 4; ++k) frame();
  EXPECT_TRUE(lit(kLitUp));
  frame();
  EXPECT_EQ(room->st.flash[kUp], room::kFlashFrames);
  EXPECT_FALSE(lit(kLitUp)) << "ten frames, then dark";
  press(kUp);
  EXPECT_EQ(room->st.flash[kUp], 1) << "a press restarts it";
}

TEST_F(Level11Test, TheDrawerButtonsWrapAndTheCodeOpensItSilently) {
  openCloseup(kDrawerView);
  const std::string click = room->soundButton;
  for (int k = 1; k <= 3; ++k) {
    tapRect(kDrawerLock.wheels[0]);
    EXPECT_EQ(room->st.drawerButton[0], k % 3);
    EXPECT_TRUE(shown(kDrawerButton0 + k % 3)) << "button 0 shows set 0's picture for its value";
  }
  EXPECT_EQ(effects(click), 3);
  tapRect(kDrawerLock.wheels[2]);
  tapRect(kDrawerLock.wheels[2]);
  EXPECT_EQ(state(kDrawerView), 1) << "0 0 2 is not the code";
  const int sounds = effects(click) + effects(room->soundHint);
  tapRect(kDrawerLock.wheels[1]);
  EXPECT_EQ(state(kDrawerView), 2) << "0 1 2 opens it in the frame of the press";
  EXPECT_EQ(effects(click) + effects(room->soundHint), sounds + 1) << "the press clicks; the opening makes no sound";
  tap(450, 70);
  openCloseup(kDrawerView);
  EXPECT_EQ(state(kDrawerView), 2) << "reopened, it shows open at once";
  tapRect(kCardInDrawer.spot);
  EXPECT_EQ(items(), std::vector<int>{kCard});
}

TEST_F(Level11Test, TheEyeLooksLeftRightUpDownAndReplaysAtEveryOpening) {
  room->add_tool(kBattery);
  openCloseup(kComputerView);
  hold(kBattery);
  tap(240, 200);
  ASSERT_EQ(state(kComputerView), 2);
  EXPECT_EQ(room->st.eyePhase, 1);
  EXPECT_EQ(room->st.eyeStepX, 0) << "the eye starts in the next frame";
  // Where the eye is after so many frames, in whole units as it is drawn.
  const struct {
    int frames, x, y, phase;
  } path[] = {{10, -2, 0, 1}, {10, -4, 0, 2}, {40, 4, 0, 3}, {20, 0, 0, 4},
              {20, 0, -4, 5}, {40, 0, 4, 6}, {20, 0, 0, 7}, {30, 0, 0, 7}};
  for (const auto& p : path) {
    for (int k = 0; k < p.frames; ++k) frame();
    EXPECT_EQ(room->st.eyeX, p.x);
    EXPECT_EQ(room->st.eyeY, p.y);
    EXPECT_EQ(room->st.eyePhase, p.phase);
  }
  // Sent looking right from the middle, 13 frames take it 2.6 units.
  room->st.eyePhase = 2;
  for (int k = 0; k < 13; ++k) frame();
  EXPECT_EQ(room->st.eyeX, 2) << "2.6 units are drawn and stored as 2";
  room->saveGameData();
  EXPECT_EQ(stored("game62"), 2);
  tap(450, 70);
  openCloseup(kComputerView);
  EXPECT_EQ(state(kComputerView), 2) << "the computer reopens on";
  EXPECT_EQ(room->st.eyePhase, 1);
  EXPECT_EQ(room->st.eyeStepX, -1) << "its eye looking left again from the middle, a fifth of a unit a frame";
  EXPECT_EQ(room->st.eyeY, 0);
}

TEST_F(Level11Test, TheCleanWindowAndTheBrokenFrameReopenSoAndTakeOnlyTheirTools) {
  room->add_tool(kBrush);
  room->add_tool(kHammer);
  openCloseup(kWindowView);
  hold(kHammer);
  tapRect(kWindowGlass);
  EXPECT_EQ(state(kWindowView), 1) << "the hammer does not clean it";
  EXPECT_TRUE(shown(kWindowDirt));
  hold(kBrush);
  tapRect(kWindowGlass);
  EXPECT_EQ(state(kWindowView), 2);
  EXPECT_TRUE(shown(kDrawerButton0 + 2)) << "the clean glass shows the three symbols";
  tap(450, 70);
  openCloseup(kWindowView);
  EXPECT_EQ(state(kWindowView), 2);
  EXPECT_FALSE(shown(kWindowDirt));
  openCloseup(kFrameView);
  hold(kHammer);
  tapRect(kFrameGlass);
  EXPECT_EQ(items(), std::vector<int>{});
  tap(450, 70);
  openCloseup(kFrameView);
  EXPECT_EQ(state(kFrameView), 2) << "the broken frame shows the battery at once";
  tapRect(kBatteryInFrame.spot);
  EXPECT_EQ(items(), std::vector<int>{kBattery});
}

TEST_F(Level11Test, TheRoomsKeysRunFromGame39ToGame68) {
  room->taken(kCard) = 1;
  room->st.frameBroken = 1;
  room->st.arrowProgress = 3;
  room->st.flash[kLeft] = 4;
  room->st.eyeY = -3;
  room->st.eyePhase = 5;
  room->st.drawerButton[2] = 2;
  room->saveGameData();
  const struct {
    const char* key;
    int value;
  } keys[] = {{"game39", kBattery}, {"game42", kHammer}, {"game45", 1},  {"game47", kDeskView},
              {"game53", kComputerView}, {"game55", 1}, {"game57", 3}, {"game58", 10},
              {"game60", 4},        {"game63", -3},      {"game65", 5},  {"game68", 2}};
  for (const auto& k : keys) EXPECT_EQ(stored(k.key), k.value) << k.key;
  EXPECT_EQ(stored("game69"), -1);
}

// The stored ids may be another room's: the room keeps its own, and every value it reads back is in range, or it
// starts fresh.
TEST_F(Level11Test, AStoredRoomKeepsItsIdsAndOutOfRangeStartsFresh) {
  room->add_tool(kCard);
  room->st.drawerButton = {0, 1, 1};
  room->saveGameData();
  for (const char* key : {"game39", "game41", "game49"}) platform.store.ints[key] = 7;
  reopen(1);
  ASSERT_EQ(room->toolSlot[0], kCard);
  EXPECT_EQ(room->st.drawerButton[2], 1);
  room->saveGameData();
  EXPECT_EQ(stored("game41"), kCard) << "the card is still item 3, and stored as such";
  EXPECT_EQ(stored("game49"), kDrawerView);
  expectEachStartsFresh({{"game43", 2}, {"game54", -1}, {"game56", 2}, {"game57", 5}, {"game58", 11}, {"game61", -1},
                         {"game62", 5}, {"game63", -5}, {"game64", 3}, {"game65", 8}, {"game66", 3}, {"game68", -1}},
                        [&] {
                          EXPECT_EQ(room->toolSlot[0], 0) << "started fresh";
                          EXPECT_EQ(room->st.drawerButton[2], 0);
                        });
  reopen(1);
  EXPECT_EQ(room->toolSlot[0], kCard);
}

}  // namespace
