#pragma once
// Room 10, the photographer's studio: a phone's memory card for the camera, two discs on the door, a bottle that
// hides a key, a drawer with a card, and the door's four wheels read off two light boxes.

#include <array>
#include <vector>

#include "rooms/6-13/level10_layout.h"
#include "rooms/framework/room_scene.h"

namespace level10 {

// The room's own values at its start, in the snapshot's order (the taken flags are the base's).
struct State {
  // The item ids as the snapshot carries them ("game39" to "game45"); the room's ids stay its own.
  std::array<int, 7> storedItemIds{kBottle, kBottleTool, kCamera, kCard, kCellphone, kKey, kMemoryCard};
  int memoryCardInCamera = 0;
  int light1On = 0, light2On = 0;
  // The close-up ids as the snapshot carries them ("game56" to "game58": desk, door, drawer).
  std::array<int, 3> storedCloseupIds{kDeskView, kDoorView, kDrawerView};
  std::array<int, 2> discAngle{};  // degrees: 0, 90, 180, 270 or 360
  int discsSolved = 0;             // the compartment is open
  int cardInserted = 0;            // the wheels are live
  int drawerUnlocked = 0;
  std::array<int, 4> doorDigit{};
  int exitGuard = 0;  // not stored
};

}  // namespace level10

class QXLevel10 : public RoomScene<QXLevel10, 10, level10::State> {
 public:
  QXLevel10();

 private:
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void drawHintLive(int what) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;

  void actDoor();
  void actDrawer();
  void drawDoor();
  void drawWheels(bool inMiniature);
};
