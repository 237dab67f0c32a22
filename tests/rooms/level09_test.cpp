// Room 9 on fake platform services: the rules that a walkthrough cannot see from outside (the locks' cycles, the
// door that works only with the card in its slot and opens once, the drawer and box that stay open, the ice view),
// the room's own keys, and the mended faults: a continued room keeps the card in the door's slot, keeps its ids and
// starts fresh from a slot out of range, and hint 7 stands its bars on their baseline.
#include "rooms/6-13/level09.h"

#include "room_fixture.h"

namespace {

using namespace level09;

class Level09Test : public RoomFixture<QXLevel9, 9> {
 protected:
  int& state(int closeup) { return room->concrete_frame[closeup]; }
  // A door button's middle, and a box bar's.
  void tapDoorButton(int i, int times = 1) {
    for (int k = 0; k < times; ++k) tap(118.0f + 34.0f * static_cast<float>(i), 140);
  }
  void tapBar(int i, int times = 1) {
    for (int k = 0; k < times; ++k) tap(152.0f + 68.0f * static_cast<float>(i), 200);
  }
  // The bottom edge of a drawn sprite, in screen units.
  float footOf(int id) const {
    const engine::SpritePtr s = room->sprite(id);
    const float half = s->contentSize().height * s->scaleY() / 2;
    return (room->winHeight - s->position().y + half) / room->unitY;
  }
  float widthOf(int id) const {
    const engine::SpritePtr s = room->sprite(id);
    return s->contentSize().width * s->scaleX() / room->unitX;
  }
};

TEST_F(Level09Test, TheDoorButtonsWorkOnlyWithTheCardInTheSlotAndTheDoorOpensOnce) {
  room->add_tool(kCard);
  room->taken(kCard) = 1;
  openCloseup(kDoorView);
  hold(0);
  tapDoorButton(0);
  EXPECT_EQ(room->st.doorButton[0], kBlue) << "dead before the card";
  tap(187, 87);
  EXPECT_EQ(room->st.cardInserted, 0) << "the slot wants the card in hand";
  EXPECT_EQ(items(), std::vector<int>{kCard});
  hold(kCard);
  tap(240, 250);
  EXPECT_EQ(room->st.cardInserted, 0) << "only in the slot";
  tap(187, 87);
  ASSERT_EQ(room->st.cardInserted, 1);
  EXPECT_EQ(items(), std::vector<int>{});
  EXPECT_TRUE(shown(kDoorLamp));
  for (int want : {kGreen, kRed, kYellow, kBlue}) {
    tapDoorButton(0);
    EXPECT_EQ(room->st.doorButton[0], want);
  }
  tap(135, 140);  // the border between buttons 0 and 1: the left one
  EXPECT_EQ(room->st.doorButton[0], kGreen);
  EXPECT_EQ(room->st.doorButton[1], kBlue);
  tapDoorButton(0);
  tapDoorButton(1, 3);
  QXMain::gameScore = -1;
  frame();
  EXPECT_EQ(room->st.doorOpened, 0) << "red yellow blue green, not red yellow blue blue";
  EXPECT_EQ(QXMain::gameScore, -1);
  tapDoorButton(3);
  EXPECT_EQ(room->st.doorOpened, 1) << "opened in the frame of the fourth colour";
  EXPECT_GE(QXMain::gameScore, 0);
}

TEST_F(Level09Test, TheDrawerAndTheBoxCycleAndStayOpenOnceSolved) {
  openCloseup(kDrawerView);
  for (int want : {1, 2, 3, 0}) {
    tap(114, 170);
    EXPECT_EQ(room->st.drawerButton[0], want);
  }
  tap(204, 170);
  for (int k = 0; k < 2; ++k) tap(294, 170);
  for (int k = 0; k < 3; ++k) tap(384, 170);
  ASSERT_EQ(state(kDrawerView), kDrawerOpen);
  EXPECT_TRUE(shown(kBigCard)) << "the card lies in the open drawer";
  openCloseup(kBoxView);
  openCloseup(kDrawerView);
  EXPECT_EQ(state(kDrawerView), kDrawerOpen) << "never the buttons again";
  tap(245, 265);
  EXPECT_EQ(items(), std::vector<int>{kCard});
  EXPECT_EQ(state(kDrawerView), kDrawerCardPanel);
  tap(240, 200);
  EXPECT_EQ(state(kDrawerView), kDrawerOpen);
  openCloseup(kDrawerView);
  EXPECT_EQ(state(kDrawerView), kDrawerOpen);
  EXPECT_FALSE(shown(kBigCard)) << "taken, the drawer is empty";

  openCloseup(kBoxView);
  for (int want : {2, 3, 1}) {
    tapBar(0);
    EXPECT_EQ(room->st.boxBar[0], want);
  }
  tap(186, 200);  // the border between bars 0 and 1: bar 0 only
  EXPECT_EQ(room->st.boxBar[0], 2);
  EXPECT_EQ(room->st.boxBar[1], 1);
  tapBar(0);
  tapBar(1);
  EXPECT_EQ(state(kBoxView), kBoxShut);
  tapBar(2);
  ASSERT_EQ(state(kBoxView), kBoxOpen) << "3 2 2 1 opens it";
  openCloseup(kDoorView);
  openCloseup(kBoxView);
  EXPECT_EQ(state(kBoxView), kBoxOpen);
}

// The bar's picture at its painted size (16 x 24 units), in place of the fakes' standard one.
class Level09BarsTest : public Level09Test {
 protected:
  void SetUp() override {
    platform.files.files[kBoxBarFile] = "32x48";
    Level09Test::SetUp();
  }
};

TEST_F(Level09BarsTest, TheBarsStandOnTheirBaselineAndGrowUpwards) {
  openCloseup(kBoxView);
  tapBar(1);
  tapBar(2, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(footOf(kBoxBar + i), kBarBaseline, 0.6f) << "bar " << i;
    EXPECT_NEAR(widthOf(kBoxBar + i), kBarWidth, 0.01f);
  }
}

TEST_F(Level09BarsTest, HintSevenStretchesItsBarsUpwardsFromTheMiniaturesBaseline) {
  room->st.boxBar = {3, 2, 1, 2};
  QXMain::hintKind = 1;
  room->hintUnlock[9][7] = 1;
  tap(460, 20);
  tap(160, 140);  // cell of hint 7: column 1, row 1
  ASSERT_EQ(room->hintShow[9][7], 1);
  frame();
  const float baseline = room::kLeftMiniAt.y + room::kSideMiniScale * kBarBaseline;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(footOf(kBoxBar + i), baseline, 1.01f) << "bar " << i << " (placed on whole units)";
    EXPECT_NEAR(widthOf(kBoxBar + i), room::kSideMiniScale * kBarWidth, 0.01f) << "no wider for its height";
  }
}

TEST_F(Level09Test, TheLighterMeltsTheIceOffTheMemoryCardInTheOpenView) {
  room->add_tool(kLighter);
  room->add_tool(kIce);
  openView(kIce);
  hold(kIce);
  tap(240, 200);
  EXPECT_EQ(room->st.iceMelted, 0) << "the ice alone";
  hold(kLighter);
  tap(240, 200);
  ASSERT_EQ(room->st.iceMelted, 1);
  EXPECT_EQ(items(), std::vector<int>{kMemoryCard}) << "in the first free slot";
  EXPECT_TRUE(shown(kBigIce));
  EXPECT_TRUE(shown(kBigMemoryCard)) << "over the ice, in the same frame";
  openCloseup(kComputerView);
  hold(0);
  tap(240, 200);
  EXPECT_EQ(room->st.memoryCardInserted, 0);
  hold(kMemoryCard);
  tap(240, 200);
  EXPECT_EQ(room->st.memoryCardInserted, 1);
  EXPECT_TRUE(shown(kComputerCardBg));
}

TEST_F(Level09Test, AContinuedRoomKeepsTheCardInTheSlotAndItsKeysInPlace) {
  room->taken(kCard) = 1;
  room->st.cardInserted = 1;
  room->st.drawerButton = {0, 1, 2, 3};
  room->st.boxBar = {3, 2, 2, 1};
  room->st.doorButton = {2, 3, 0, 0};
  room->st.iceMelted = 1;
  room->saveGameData();
  EXPECT_EQ(stored("game39"), kCard);
  EXPECT_EQ(stored("game42"), kMemoryCard);
  EXPECT_EQ(stored("game43"), 1) << "the card's taken flag";
  EXPECT_EQ(stored("game46"), kSpareView);
  EXPECT_EQ(stored("game53"), kSofaView);
  EXPECT_EQ(stored("game54"), 1);
  EXPECT_EQ(stored("game56"), 0);
  EXPECT_EQ(stored("game57"), 3);
  EXPECT_EQ(stored("game58"), 2);
  EXPECT_EQ(stored("game67"), 0) << "the last door button";
  EXPECT_EQ(stored("game68"), -1);
  reopen(1);
  EXPECT_EQ(room->st.cardInserted, 1) << "taken and not held: it is in the slot";
  openCloseup(kDoorView);
  QXMain::gameScore = -1;
  tapDoorButton(3);
  EXPECT_EQ(room->st.doorOpened, 1) << "the door's buttons are live";

  // A card still held is not in the slot.
  reopen(0);
  room->add_tool(kCard);
  room->taken(kCard) = 1;
  room->saveGameData();
  reopen(1);
  EXPECT_EQ(room->st.cardInserted, 0);
  EXPECT_EQ(items(), std::vector<int>{kCard});
}

TEST_F(Level09Test, AStoredRoomOutOfRangeStartsFreshAndStoredIdsAreNotReadBack) {
  room->add_tool(kLighter);
  room->taken(kLighter) = 1;
  const struct {
    const char* key;
    int value;
  } cases[] = {
      {"game45", 2},   // the lighter's taken flag
      {"game54", -1},  // the melted ice
      {"game55", 2},   // the memory card in the computer
      {"game56", 4},   // a drawer button past its glyphs
      {"game57", 0},   // a bar below its first mark
      {"game60", 4},   // a bar above its last
      {"game67", 4},   // a door button past its colours
  };
  for (const auto& c : cases) {
    room->saveGameData();
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->taken(kLighter), 0) << c.key << " = " << c.value;
    EXPECT_EQ(items(), std::vector<int>{}) << c.key;
    room->add_tool(kLighter);
    room->taken(kLighter) = 1;
  }
  room->saveGameData();
  platform.store.ints["game41"] = 7;  // another room's id for the lighter
  platform.store.ints["game52"] = 0;  // and for the flowerpot
  reopen(1);
  EXPECT_EQ(room->taken(kLighter), 1) << "the values fit";
  EXPECT_EQ(room->st.storedItemIds[2], kLighter);
  EXPECT_EQ(room->st.storedCloseupIds[6], kFlowerpotView);
  openCloseup(kFlowerpotView);
  tap(312, 228);
  EXPECT_EQ(items(), (std::vector<int>{kLighter, kIce})) << "the room's own ids";
}

}  // namespace
