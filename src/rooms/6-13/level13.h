#pragma once
// Room 13, the dig house: a torn paper joined for the drawer's knobs, a circle of studs set from three tiles, a
// shovel in two parts that digs an awl out of the floor, and a key sealed in a bottle.

#include <array>
#include <vector>

#include "rooms/6-13/level13_layout.h"
#include "rooms/framework/room_scene.h"

namespace level13 {

// The room's own values at its start (the taken flags are the base's).
struct State {
  int paperFixed = 0;   // 1 once the paper's halves are joined
  int shovelFixed = 0;  // 1 once the blade is on the shaft
  int floorDug = 0;     // 1 once the loose patch is dug
  std::array<int, 2> drawerKnob{kKnobStart, kKnobStart};  // quarter turns clockwise from up, 0 to 3
  std::array<int, 12> circleButton{};                     // 0 dark, 1 lit
  // The item and close-up ids as the snapshot carries them ("game39" to "game45", "game53" to "game57"); the room's
  // ids stay its own.
  std::array<int, 7> storedItemIds{kAwl, kBottle, kKey, kPaper, kShovel, kPaper2, kShovel2};
  std::array<int, 5> storedCloseupIds{kCircleView, kDoorView, kDrawerView, kFloorView, kLightView};
};

}  // namespace level13

class QXLevel13 : public RoomScene<QXLevel13, 13, level13::State> {
 public:
  QXLevel13();

 private:
  std::vector<int> itemsLying() const override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;

  void actFloor();
};
