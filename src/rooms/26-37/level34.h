#pragma once
// Room 34, circle and direction locks: the room that select page 4 opens.

#include "rooms/26-37/level34_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel34 : public QXRoom {
 public:
  QXLevel34();
  static std::shared_ptr<QXLevel34> create() { return shell::createLayer<QXLevel34>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel34>(); }

  static constexpr int r34ToolCard = 1, r34ToolKey1 = 2, r34ToolKey2 = 3, r34ToolPhone = 4;
  static constexpr int r34ConcreteCircleLock = 1, r34ConcreteComputer = 2, r34ConcreteDirectionLock = 3,
                       r34ConcreteDoor = 4, r34ConcreteWindow = 5;

  int r34FlagCardTaken = 0, r34FlagKey1Taken = 0, r34FlagKey2Taken = 0, r34FlagPhoneTaken = 0;
  int r34FlagComputerOn = 0;
  int r34DLLeftFlash = 0, r34DLRightFlash = 0;  // frames a pressed button has shown; at kFlashFrames it is up
  int r34FlagDLButtonSequence = 0;
  int r34CLRing[2] = {};  // quarter turns of the inner and the outer ring, 0..3
  int& r34CLInner = r34CLRing[level34::kInner];
  int& r34CLOuter = r34CLRing[level34::kOuter];
  int r34FlagKeyJoined = 0;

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
  void actCircleLock();
  void actDirectionLock();
  void drawCircleLock(int state);
  void drawDirectionLock(int state);
};
