#pragma once
// Room 23, the watermill's workshop: three locks give three stones, and the door takes them in its sockets.

#include "rooms/14-25/level23_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel23 : public QXRoom {
 public:
  QXLevel23();
  static std::shared_ptr<QXLevel23> create() { return shell::createLayer<QXLevel23>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel23>(); }

  static constexpr int itemBlueStone = 1, itemGreenStone = 2, itemYellowStone = 3;
  static constexpr int concreteColorClue = 1, concreteColorLock = 2, concreteDoor = 3, concreteNumLock = 4,
                       concreteWallLock = 5;

  int flagBlueStoneTaken = 0, flagGreenStoneTaken = 0, flagYellowStoneTaken = 0;
  int flagLight1On = 0, flagLight2On = 0;
  int numLockDigit[2] = {};
  int colorLockAngle[2] = {};  // upper, lower knob, in degrees
  int wallLockSwitch[8] = {};  // upper row left to right, then the lower row
  int doorStoneIn[3] = {};     // blue (left socket), green (right), yellow (middle)
  bool flagWinOnce = false;

 private:
  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void draw_stage_move() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int what) override;
  // A lock's close-up once open: the lock and its open overlay, the stone lying or its panel.
  void drawOpenLock(int state, int item, int taken, room::Point stoneAt);
};
