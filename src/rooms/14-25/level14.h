#pragma once
// Room 14, the barber's shop: a key frozen in a block of ice.

#include "rooms/14-25/level14_layout.h"
#include "rooms/framework/room_scene.h"

namespace level14 {

// The room's own values at its start, in the order of its snapshot keys around the base's taken flags.
struct State {
  // The ids as the snapshot stores them; the rules use the layout's ids, so a stored id cannot point elsewhere.
  int itemId[5] = {kCoin, kCoin2, kCup, kIce, kKey};
  int keyMade = 0;
  int viewId[6] = {kCabinetView, kDoorView, kDrawerView, kMirrorView, kLightView, kWallView};
  int wallButton[6] = {};
  int drawerButton[3] = {};
  int coinInserted = 0, coin2Inserted = 0;
};

}  // namespace level14

class QXLevel14 : public RoomScene<QXLevel14, 14, level14::State> {
 public:
  QXLevel14();

 private:
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  std::vector<int*> roomKeys() override;

  // A lock of the panel or the drawer: in state 1 its buttons step on taps until they show the code, then it stands
  // open (state 2) with its item.
  void actLock(int closeup, const room::WheelLock& lock, int* values);
  void actCabinet();
};
