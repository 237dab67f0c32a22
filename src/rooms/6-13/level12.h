#pragma once
// Room 12, the book and the stones: the room of select page 10.

#include <array>
#include <initializer_list>
#include <vector>

#include "rooms/6-13/level12_layout.h"
#include "rooms/framework/room_scene.h"

namespace level12 {

// The room's own values at its start.
struct State {
  int drawerDigit[4] = {};
  int flagBoxSlotUp = 0, flagBoxSlotDown = 0, flagBoxSlotLeft = 0, flagBoxSlotRight = 0;
  // The stored copies of the item and close-up ids, which the snapshot carries with the room's values.
  std::array<int, 13> storedIds{kBall,    kBook,      kBox,       kKey,      kScissors,   kStoneLeft, kStoneRight,
                                kStoneUp, kStoneDown, kSpareView, kDoorView, kDrawerView, kClockView};
};

}  // namespace level12

class QXLevel12 : public RoomScene<QXLevel12, 12, level12::State> {
 public:
  QXLevel12();

 private:
  std::vector<int> itemsLying() const override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int what) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;
  std::vector<int*> roomKeys() override;

  void actBox();
  void drawBox(int view);
  void drawDrawer(int state);
  // An item comes out of the viewed one, which is used up: the new item is added first, then the used ones go.
  void bringOut(int item, std::initializer_list<int> usedUp);
};
