#pragma once
// Room 12, the book and the stones: the room of select page 10.

#include <array>
#include <vector>

#include "rooms/6-13/level12_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel12 : public QXRoom {
 public:
  QXLevel12();
  static std::shared_ptr<QXLevel12> create() { return shell::createLayer<QXLevel12>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel12>(); }

  static constexpr int itemBall = 1, itemBook = 2, itemBox = 3, itemKey = 4, itemScissors = 5, itemStoneLeft = 6,
                       itemStoneRight = 7, itemStoneUp = 8, itemStoneDown = 9;
  // No hotspot opens close-up 1; its id is kept (and stored) all the same.
  static constexpr int concreteSpare = 1, concreteDoor = 2, concreteDrawer = 3, concreteClock = 4;

  int flagBallTaken = 0, flagBookTaken = 0, flagBoxTaken = 0, flagKeyTaken = 0, flagScissorsTaken = 0,
      flagStoneLeftTaken = 0, flagStoneRightTaken = 0, flagStoneUpTaken = 0, flagStoneDownTaken = 0;
  int drawerDigit[4] = {};
  int flagBoxSlotUp = 0, flagBoxSlotDown = 0, flagBoxSlotLeft = 0, flagBoxSlotRight = 0;

 private:
  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void draw_stage(int wall) override;
  void draw_stage_move() override;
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
  void bringOut(int item, std::initializer_list<int> usedUp, int& taken);

  // The stored copies of the item and close-up ids, which the snapshot carries with the room's values.
  std::array<int, 13> storedIds_{};
};
