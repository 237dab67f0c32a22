#pragma once
// A room scene on fake platform services, opened by number as the select screen opens it, with taps and frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_platform.h"
#include "shell/qxmain.h"

// Where a picture stands in the layer's painting order (-1: not drawn), so a test can say what lies over what.
inline long paintedAt(const engine::Node& layer, const engine::SpritePtr& sprite) {
  const auto& painted = layer.children();
  auto it = std::find(painted.begin(), painted.end(), sprite);
  return it == painted.end() ? -1 : static_cast<long>(it - painted.begin());
}

template <class Room, int kRoom>
class RoomFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.install();
    QXMain::flagChangeStageNum = kRoom;
    QXMain::flagContinue = 0;
    QXMain::hintKind = 1;
    QXMain::gameKind = 8;
    QXMain::sysLan = QXMain::intEn;
    room = Room::create();
    ASSERT_TRUE(room);
  }
  void TearDown() override { QXMain::flagContinue = 0; }

  // The room created again, as a continued game (1) or afresh (0).
  void reopen(int continued) {
    room.reset();
    QXMain::flagContinue = continued;
    room = Room::create();
  }

  // This room continued on the snapshot that room `other` left with item 1 in hand and close-up 2 open (the opening
  // rooms share one store: room 2's losing exit leaves its own snapshot behind).
  void reopenOnSnapshotOf(int other) {
    QXMain::flagChangeStageNum = other;
    reopen(0);
    room->add_tool(1);
    room->taken(1) = 1;
    room->change_concrete(2);
    frame();
    room->saveGameData();
    QXMain::flagChangeStageNum = kRoom;
    reopen(1);
  }
  void expectStartedFresh() {
    EXPECT_EQ(room->gameState, room->statePlay);
    EXPECT_EQ(room->currentStage, 0);
    EXPECT_EQ(room->toolSlot[0], 0);
    EXPECT_EQ(room->taken(1), 0);
  }

  void tap(float x, float y) {
    room->tapFlag = 1;
    room->touchX = x;
    room->touchY = y;
    room->update();
  }
  void doubleTap(float x, float y) {
    room->doubleTapFlag = 1;
    tap(x, y);
    room->doubleTapFlag = 0;
  }
  void frame() { room->update(); }
  // A close-up opened as its wall spot opens it, and an item's view as a double tap on its slot opens it; each is
  // drawn once.
  void openCloseup(int id) {
    room->change_concrete(id);
    frame();
  }
  void openView(int item) {
    room->toolSelected = item;
    room->change_tools();
    frame();
  }
  void hold(int item) { room->toolSelected = item; }
  // Opens hint k's page from the wall view (the hint bought) and runs a frame in which its markers blink on.
  void showHint(int k) {
    room->hintUnlock[kRoom][k] = 1;
    tap(460, 20);
    tap(80.0f + 50 * (k % 6) + 30, 65.0f + 50 * (k / 6) + 30);
    ASSERT_EQ(room->hintShow[kRoom][k], 1);
    QXBase::cicleAniFrame = 0;
    frame();
  }
  // The filled slots of the bar, in order.
  std::vector<int> items() const {
    std::vector<int> held;
    for (int i : room->toolSlot)
      if (i) held.push_back(i);
    return held;
  }
  bool shown(int id) const { return room->sprite(id) && room->sprite(id)->parent() == room.get(); }
  // How often the win music has been asked for.
  long winMusicCalls() const {
    return std::count_if(platform.audio.calls.begin(), platform.audio.calls.end(),
                         [](const std::string& c) { return c.find("win") != std::string::npos; });
  }
  // An int the room wrote to the store, -1 if none.
  int stored(const std::string& key) const {
    auto it = platform.store.ints.find(key);
    return it == platform.store.ints.end() ? -1 : it->second;
  }

  // Each of `lines` was written to the log once while the room loaded, in this order.
  void expectLoggedOnceInOrder(const std::vector<std::string>& lines) const {
    const std::vector<std::string>& log = platform.log.lines;
    long last = -1;
    for (const std::string& line : lines) {
      SCOPED_TRACE(line);
      ASSERT_EQ(std::count(log.begin(), log.end(), line), 1);
      const long at = std::find(log.begin(), log.end(), line) - log.begin();
      EXPECT_LT(last, at);
      last = at;
    }
  }

  // A continued room read back with each stored key in turn set to a value out of its range (the others as they
  // were stored): the room starts fresh each time, as `startedFresh` tells. The keys are put back after.
  template <class StartedFresh>
  void expectEachStartsFresh(std::initializer_list<std::pair<const char*, int>> keys, StartedFresh startedFresh) {
    for (const auto& [key, value] : keys) {
      SCOPED_TRACE(key);
      const int kept = stored(key);
      platform.store.ints[key] = value;
      reopen(1);
      startedFresh();
      platform.store.ints[key] = kept;
    }
  }

  fakes::FakePlatform platform;
  std::shared_ptr<Room> room;
};
