#pragma once
// Room 30, the snowed-in chalet: a book to count from, a snowman with a key frozen inside, a lock of three keys.

#include "rooms/26-37/level30_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel30 : public QXRoom {
 public:
  QXLevel30();
  static std::shared_ptr<QXLevel30> create() { return shell::createLayer<QXLevel30>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel30>(); }

  static constexpr int itemBook = 1, itemBook2 = 2, itemCard = 3, itemGreenKey = 4, itemLighter = 5, itemPurpleKey = 6,
                       itemSnowman = 7, itemYellowKey = 8;
  static constexpr int concreteDoor = 1, concreteNumLock = 2, concreteWallLock = 3, concreteDrawer = 4,
                       concreteSnow = 5;

  int flagBookTaken = 0, flagBook2Taken = 0, flagCardTaken = 0, flagGreenKeyTaken = 0, flagLighterTaken = 0,
      flagPurpleKeyTaken = 0, flagSnowmanTaken = 0, flagYellowKeyTaken = 0;
  int flagSnowMelted = 0;
  int numLockDigit[3] = {};  // top, middle, bottom wheel
  int wallKeyIn[3] = {};     // green (left keyhole), yellow (middle), purple (right)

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
  void drawDigits(const room::Point* at, float scale);
};
