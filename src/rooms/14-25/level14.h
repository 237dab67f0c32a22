#pragma once
// Room 14, the barber's shop: a key frozen in a block of ice.

#include <vector>

#include "rooms/14-25/level14_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel14 : public QXRoom {
 public:
  QXLevel14();
  static std::shared_ptr<QXLevel14> create() { return shell::createLayer<QXLevel14>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel14>(); }

  static constexpr int kCoin = 1, kCoin2 = 2, kCup = 3, kIce = 4, kKey = 5;
  static constexpr int kCabinet = 1, kDoor = 2, kDrawer = 3, kMirror = 4, kLight = 5, kWall = 6;

  // The ids as the snapshot stores them; the rules use the constants above, so a stored id cannot point elsewhere.
  int r14ItemCoin = kCoin, r14ItemCoin2 = kCoin2, r14ItemCup = kCup, r14ItemIce = kIce, r14ItemKey = kKey;
  int r14CoinTaken = 0, r14Coin2Taken = 0, r14CupTaken = 0, r14IceTaken = 0, r14KeyMade = 0;
  int r14ViewCabinet = kCabinet, r14ViewDoor = kDoor, r14ViewDrawer = kDrawer, r14ViewMirror = kMirror,
      r14ViewLight = kLight, r14ViewWall = kWall;
  int r14WallButton[6] = {};
  int r14DrawerButton[3] = {};
  int r14CoinInserted = 0, r14Coin2Inserted = 0;

 private:
  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  std::vector<int*> roomKeys() override;

  // A lock of the panel or the drawer: in state 1 its buttons step on taps until they show the code, then it stands
  // open (state 2) with its item, which is taken from spot.
  void actLock(int closeup, const room::WheelLock& lock, int* values, const room::Rect& spot, int item, int& taken);
  void actCabinet();
  void drawOpened(int closeup, int background, int opened, int item, int taken, room::Point at, float scale,
                  room::Point mark);
};
