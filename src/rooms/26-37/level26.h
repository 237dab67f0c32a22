#pragma once
// Room 26, the conservatory: a hammer, a stencil card and a two-wheel lock lead to a key cut out of a ball.

#include "rooms/26-37/level26_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel26 : public QXRoom {
 public:
  QXLevel26();
  static std::shared_ptr<QXLevel26> create() { return shell::createLayer<QXLevel26>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel26>(); }

  static constexpr int itemBall = 1, itemBlueKey = 2, itemHammer = 3, itemNumberCard = 4, itemScissors = 5;
  static constexpr int concreteNumLock = 1, concreteDoor = 2, concreteLockBox = 3, concreteFlowerpot = 4,
                       concreteWallpaper = 5;

  // The blue key is made, not found: its taken flag stays 0.
  int flagBallTaken = 0, flagBlueKeyTaken = 0, flagHammerTaken = 0, flagNumberCardTaken = 0, flagScissorsTaken = 0;
  int flagCardOnWallpaper = 0, flagLockBoxOpen = 0;
  int numLockDigit[2] = {};
  int flagBallCut = 0;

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
  void restoreCloseup(int id) override;
};
