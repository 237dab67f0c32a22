// Room 13 on fake platform services: the rules that a walkthrough cannot see from outside (the bottle before the
// floor, the floor that only the joined shovel in hand digs and that reopens dug, the knobs' and the studs' locks and
// their pictures, the joins' icons, the key freed after the bottle and the awl leave), the room's own keys, and the mended faults (a
// continued room shows the joined paper's and shovel's icons; the ids the slot carries are not read back and a value
// out of range starts the room fresh; hint 8 shows the shovel in hand by its icon).
#include "rooms/6-13/level13.h"

#include "room_fixture.h"

namespace {

using namespace level13;

class Level13Test : public RoomFixture<QXLevel13, 13> {
 protected:
  int& view(int closeup) { return room->concrete_frame[closeup]; }
  int vibrations() const { return platform.host.count("vibrateHandler"); }
  void tapKnob(int k, int times) {
    for (int i = 0; i < times; ++i) tap(kDrawerLock.wheels[k].x1 + 20, kDrawerLock.wheels[k].y1 + 20);
  }
  void tapStud(int i) { tap(kCircleLock.wheels[i].x1 + 7, kCircleLock.wheels[i].y1 + 7); }
};

TEST_F(Level13Test, WhereTheBottleAndTheFloorOverlapTheBottleComesFirst) {
  tap(155, 250);
  EXPECT_EQ(items(), std::vector<int>{kBottle});
  EXPECT_EQ(room->game_stage, 0) << "the floor stays shut";
  tap(300, 200);  // the panel closes
  tap(155, 250);
  EXPECT_EQ(room->game_stage, 2);
  EXPECT_EQ(room->concreteNumber, kFloorView);
}

TEST_F(Level13Test, OnlyTheJoinedShovelInHandDigsAndTheFloorReopensDug) {
  for (int i : {kShovel, kShovel2, kBottle}) room->add_tool(i);
  openCloseup(kFloorView);
  hold(kShovel);
  tap(248, 185);
  EXPECT_EQ(view(kFloorView), 1) << "the shaft alone";
  openView(kShovel);
  hold(kShovel2);
  tap(240, 200);
  ASSERT_EQ(room->st.shovelFixed, 1);
  openCloseup(kFloorView);
  hold(kBottle);
  tap(248, 185);
  EXPECT_EQ(view(kFloorView), 1) << "another item in hand";
  hold(kShovel);
  tap(248, 185);
  EXPECT_EQ(view(kFloorView), 2);
  EXPECT_EQ(room->st.floorDug, 1);
  EXPECT_TRUE(shown(kBigAwl));
  openCloseup(kDoorView);
  openCloseup(kFloorView);
  EXPECT_EQ(view(kFloorView), 2) << "reopened, the hole shows at once";
  EXPECT_TRUE(shown(kFloorDugOverlay));
  tap(290, 185);
  EXPECT_EQ(items(), (std::vector<int>{kBottle, kAwl})) << "the awl uses the shovel up";
  openCloseup(kFloorView);
  EXPECT_EQ(view(kFloorView), 2);
  EXPECT_FALSE(shown(kBigAwl)) << "its empty place";
}

TEST_F(Level13Test, TheKnobsTurnAQuarterClockwiseAndOpenOnlyAtTheirCode) {
  openCloseup(kDrawerView);
  EXPECT_TRUE(shown(kKnob0 + kKnobStart));
  EXPECT_TRUE(shown(kKnob1 + kKnobStart));
  tapKnob(0, 1);
  EXPECT_EQ(room->st.drawerKnob[0], 0) << "left wraps to up";
  EXPECT_GT(paintedAt(*room, room->sprite(kKnob0 + 0)), paintedAt(*room, room->sprite(kKnob0 + kKnobStart)))
      << "the knob pointing up over the one pointing left";
  tapKnob(0, 2);  // past its value
  tapKnob(1, 1);
  EXPECT_EQ(view(kDrawerView), 1) << "the left knob turned on to down";
  tapKnob(0, 3);  // a full turn brings it back to right
  EXPECT_EQ(room->st.drawerKnob[0], 1);
  EXPECT_EQ(view(kDrawerView), 2);
  EXPECT_TRUE(shown(kDrawerOpen));
  // From the start: exactly two taps on the left knob and one on the right.
  reopen(0);
  openCloseup(kDrawerView);
  tapKnob(0, 2);
  EXPECT_EQ(view(kDrawerView), 1);
  tapKnob(1, 1);
  EXPECT_EQ(view(kDrawerView), 2);
  tap(235, 185);
  EXPECT_EQ(items(), std::vector<int>{kShovel});
}

TEST_F(Level13Test, TheCircleOpensOnItsThreeStudsAloneAndAgainWhenReopened) {
  QXMain::flag_vibration = 1.0f;
  openCloseup(kCircleView);
  tapStud(3);
  tapStud(3);
  EXPECT_EQ(room->st.circleButton[3], 0) << "a stud toggles back";
  for (int i : {0, 3, 5, 8}) tapStud(i);
  EXPECT_EQ(view(kCircleView), 1) << "one stud too many";
  for (int i : {3, 5, 8}) EXPECT_TRUE(shown(kSwitchLit0 + i));
  EXPECT_FALSE(shown(kSwitchLit0 + 1));
  const int before = vibrations();
  tapStud(0);
  EXPECT_EQ(view(kCircleView), 2);
  EXPECT_EQ(vibrations(), before + 1);
  openCloseup(kDoorView);
  openCloseup(kCircleView);
  EXPECT_EQ(view(kCircleView), 2) << "reopened with its code set";
  EXPECT_EQ(vibrations(), before + 2);
  tap(258, 165);
  EXPECT_EQ(items(), std::vector<int>{kShovel2});
}

TEST_F(Level13Test, JoiningChangesTheIconAtOnceAndTheAwlFreesTheKey) {
  for (int i : {kBottle, kAwl, kPaper, kPaper2}) room->add_tool(i);
  openView(kPaper);
  hold(kPaper2);
  tap(240, 200);
  EXPECT_EQ(room->st.paperFixed, 1);
  EXPECT_EQ(room->imgT2D[kIconPaper], room->loadImageTexture2D(kJoinedPaperFile));
  EXPECT_TRUE(shown(kBigPaper) && shown(kBigPaper2)) << "the halves side by side";
  openView(kBottle);
  EXPECT_TRUE(shown(kBigKey)) << "the key inside";
  tap(240, 200);
  EXPECT_EQ(room->taken(kKey), 0) << "the awl must be in hand";
  hold(kAwl);
  tap(240, 200);
  EXPECT_EQ(items(), (std::vector<int>{kPaper, kKey})) << "bottle and awl out, the key in after them";
}

TEST_F(Level13Test, TheRoomsKeysRunFromGame39ToGame74) {
  room->taken(kPaper) = 1;
  room->taken(kShovel2) = 1;
  room->st.drawerKnob = {1, 2};
  room->st.circleButton[4] = 1;   // the left arm's middle stud: the second key of the left arm's column
  room->st.circleButton[11] = 1;  // the bottom arm's inner stud: the last
  room->st.shovelFixed = 1;
  room->st.floorDug = 1;
  room->saveGameData();
  const struct {
    const char* key;
    int value;
  } keys[] = {{"game39", kAwl},        {"game42", kPaper},       {"game43", kShovel},     {"game44", kPaper2},
              {"game45", kShovel2},    {"game49", 1},            {"game52", 1},           {"game53", kCircleView},
              {"game57", kLightView},  {"game58", 0},            {"game59", 1},           {"game60", 2},
              {"game61", 0},           {"game62", 1},            {"game72", 1},           {"game73", 1},
              {"game74", 1}};
  for (const auto& k : keys) EXPECT_EQ(stored(k.key), k.value) << k.key;
  EXPECT_EQ(stored("game75"), -1);
}

// Mended: a continued room showed the halves' own icons for the joined paper and shovel.
TEST_F(Level13Test, AContinuedRoomShowsTheJoinedIcons) {
  for (int i : {kPaper, kShovel}) room->add_tool(i), room->taken(i) = 1;
  room->st.paperFixed = 1;
  room->st.shovelFixed = 1;
  room->saveGameData();
  const engine::TexturePtr plainPaper = room->imgT2D[kIconPaper];
  reopen(1);
  EXPECT_EQ(items(), (std::vector<int>{kPaper, kShovel}));
  EXPECT_EQ(room->imgT2D[kIconPaper], room->loadImageTexture2D(kJoinedPaperFile));
  EXPECT_EQ(room->imgT2D[kIconShovel], room->loadImageTexture2D(kJoinedShovelFile));
  EXPECT_NE(room->imgT2D[kIconPaper], plainPaper);
  reopen(0);
  EXPECT_NE(room->imgT2D[kIconPaper], room->loadImageTexture2D(kJoinedPaperFile)) << "a new room starts with halves";
}

// Mended: the room read its item and close-up ids back from the slot, which another room may have written, and took
// any value for a lock or a flag.
TEST_F(Level13Test, TheSlotsIdsAreNotReadBackAndAValueOutOfRangeStartsFresh) {
  room->add_tool(kBottle);
  room->taken(kBottle) = 1;
  room->saveGameData();
  platform.store.ints["game40"] = 7;  // the bottle's id as another room's layout has it
  platform.store.ints["game55"] = 1;  // the drawer's close-up id
  reopen(1);
  EXPECT_EQ(room->taken(kBottle), 1) << "the room keeps its own ids";
  EXPECT_EQ(items(), std::vector<int>{kBottle});
  room->saveGameData();
  EXPECT_EQ(stored("game40"), kBottle);
  EXPECT_EQ(stored("game55"), kDrawerView);
  const struct {
    const char* key;
    int value;
  } cases[] = {
      {"game47", 2},   // the bottle's taken flag
      {"game58", -1},  // the paper's join
      {"game59", 4},   // a knob past its four pictures
      {"game60", -1},
      {"game65", 2},   // a stud
      {"game74", 3},   // the dug floor
  };
  for (const auto& c : cases) {
    room->add_tool(kBottle);
    room->taken(kBottle) = 1;
    room->saveGameData();
    platform.store.ints[c.key] = c.value;
    reopen(1);
    EXPECT_EQ(room->taken(kBottle), 0) << c.key << " = " << c.value;
    EXPECT_EQ(items(), std::vector<int>{}) << c.key;
    openCloseup(kDrawerView);
    EXPECT_TRUE(shown(kKnob0 + kKnobStart)) << c.key << ": the knobs as they start";
  }
}

// Mended: hint 8 showed the blade, which the join had used up, as the item in hand; it shows the shaft's icon.
TEST_F(Level13Test, HintEightShowsTheShovelInHandByItsIcon) {
  const room::HintPage& page = room->roomParams().hints[8];
  bool icon = false;
  for (const room::HintPicture& p : page.pictures) {
    EXPECT_FALSE(p.kind == room::HintPicture::kPicture && p.id == kBigShovel2);
    EXPECT_FALSE(p.kind == room::HintPicture::kItem && p.id == kShovel2);
    icon = icon || (p.kind == room::HintPicture::kPicture && p.id == kIconShovel);
  }
  EXPECT_TRUE(icon);
}

}  // namespace
