// Room 8 on fake platform services: the rules that a walkthrough cannot see from outside (the wheels' shared edge,
// the lock and the box that show solved at once, the flashlight taking the box's slot, the lit paper) and the room's
// own keys.
#include "rooms/6-13/level08.h"

#include "room_fixture.h"

namespace {

using namespace level08;

using Level08Test = RoomFixture<QXLevel8, 8>;

TEST_F(Level08Test, TheWheelsShareAnEdgeWrapAndOpenWhicheverIsSetLast) {
  openCloseup(kLockView);
  tap(236, 200);
  EXPECT_EQ(room->st.lockDigit[0], 1) << "the shared edge belongs to the first wheel";
  EXPECT_EQ(room->st.lockDigit[1], 0);
  for (int k = 0; k < 7; ++k) tap(300, 200);
  EXPECT_EQ(room->concrete_frame[kLockView], 1) << "1, 7 is not the code";
  for (int k = 0; k < 10; ++k) tap(300, 200);
  EXPECT_EQ(room->st.lockDigit[1], 7) << "ten taps bring a wheel round to its digit";
  tap(180, 200);
  EXPECT_EQ(room->concrete_frame[kLockView], 2) << "opens in the frame the first wheel shows 2";
  tap(300, 200);
  EXPECT_EQ(room->st.lockDigit[1], 7) << "the open lock's wheels take no taps";
  // Entered again, the solved lock shows open at once; the key stays out of its panel.
  room->change_concrete(kDoorView);
  openCloseup(kLockView);
  EXPECT_EQ(room->concrete_frame[kLockView], 2);
  tap(270, 215);
  EXPECT_EQ(items(), (std::vector<int>{kKey}));
  EXPECT_EQ(room->concrete_frame[kLockView], 2);
}

TEST_F(Level08Test, TheBoxTakesBlocksBackAndOpensOnlyOnTheirOwnOutlines) {
  for (int b : {kBox, kBlock1, kBlock2, kBlock3}) room->add_tool(b);
  openView(kBox);
  tap(240, 200);
  ASSERT_EQ(room->tool_frame[kBox], 2);
  tap(290, 131);  // an empty slot with the box itself in hand: consumed, nothing put
  EXPECT_EQ(room->st.boxSlotA, 0);
  hold(kBlock3);
  tap(290, 131);
  EXPECT_EQ(room->st.boxSlotA, 3);
  EXPECT_EQ(items(), (std::vector<int>{kBox, kBlock1, kBlock2}));
  tap(290, 131);
  EXPECT_EQ(room->st.boxSlotA, 0) << "a tap on a filled slot takes its block back";
  EXPECT_EQ(items(), (std::vector<int>{kBox, kBlock1, kBlock2, kBlock3}));
  hold(kBlock3);
  tap(376, 228);
  hold(kBlock2);
  tap(110, 228);
  EXPECT_EQ(room->tool_frame[kBox], 2);
  hold(kBlock1);
  tap(290, 131);
  EXPECT_EQ(room->tool_frame[kBox], 3) << "opens with the last block, whatever the order";
  // Opened again, the solved box shows open at once.
  openView(kBox);
  EXPECT_EQ(room->tool_frame[kBox], 3);
  tap(290, 225);
  EXPECT_EQ(items(), (std::vector<int>{kFlashlight})) << "the flashlight takes the box's place";
  EXPECT_EQ(room->tool_frame[kBox], 3) << "the emptied box's view stays open";
  tap(290, 225);
  EXPECT_EQ(items(), (std::vector<int>{kFlashlight}));
}

TEST_F(Level08Test, ThePaperShowsTheNumberOnlyUnderTheLoadedFlashlight) {
  for (int i : {kBattery, kFlashlight, kBottle, kHammer}) room->add_tool(i);
  openView(kBottle);
  tap(240, 200);
  EXPECT_EQ(room->st.flagBottleBroken, 0) << "no hammer in hand";
  hold(kHammer);
  tap(240, 200);
  EXPECT_EQ(items(), (std::vector<int>{kBattery, kFlashlight, kPaper}));
  openView(kPaper);
  hold(kFlashlight);
  tap(240, 200);
  EXPECT_EQ(room->st.flagPaperLit, 0) << "an empty flashlight shows nothing";
  openView(kFlashlight);
  hold(kBattery);
  tap(240, 200);
  EXPECT_EQ(room->st.flagFlashlightLoaded, 1);
  openView(kPaper);
  hold(kFlashlight);
  tap(240, 200);
  EXPECT_EQ(room->st.flagPaperLit, 1);
  EXPECT_EQ(items(), (std::vector<int>{kPaper}));
}

// Torch loaded first, then the bottle broken: its view stays open on the note that fell out, and the light finds the
// note there as in the note's own view.
TEST_F(Level08Test, TheNoteInTheBrokenBottlesViewTakesTheLight) {
  for (int i : {kFlashlight, kBottle, kHammer}) room->add_tool(i);
  room->st.flagFlashlightLoaded = 1;
  openView(kBottle);
  hold(kFlashlight);
  tap(240, 200);
  EXPECT_EQ(room->st.flagPaperLit, 0) << "the whole bottle hides the note";
  hold(kHammer);
  tap(240, 200);
  ASSERT_EQ(room->tool_frame[kBottle], 1);
  EXPECT_TRUE(shown(kPanelPaper));
  EXPECT_FALSE(shown(kNumber));
  hold(kFlashlight);
  tap(240, 200);
  EXPECT_EQ(room->st.flagPaperLit, 1);
  EXPECT_EQ(items(), (std::vector<int>{kPaper}));
  EXPECT_TRUE(shown(kNumber)) << "the digits show where the note lies";
}

TEST_F(Level08Test, TheRoomsKeysRunFromGame39ToGame71InMemberOrder) {
  room->taken(kBlock2) = 1;
  room->st.boxSlotB = 3;
  room->st.lockDigit[1] = 6;
  room->add_tool(kBattery);
  room->saveGameData();
  const auto& ints = platform.store.ints;
  EXPECT_EQ(ints.at("game39"), 1) << "the battery's id";
  EXPECT_EQ(ints.at("game48"), 10) << "the paper's id";
  EXPECT_EQ(ints.at("game51"), 1) << "block 2's taken flag";
  EXPECT_EQ(ints.at("game63"), 4) << "the stove's close-up id";
  EXPECT_EQ(ints.at("game66"), 3) << "slot B";
  EXPECT_EQ(ints.at("game71"), 6) << "the second wheel";
  EXPECT_EQ(ints.count("game72"), 0u);
  room.reset();
  QXMain::flagContinue = 1;
  room = QXLevel8::create();
  EXPECT_EQ(room->taken(kBlock2), 1);
  EXPECT_EQ(room->st.boxSlotB, 3);
  EXPECT_EQ(room->st.lockDigit[1], 6);
}

}  // namespace
