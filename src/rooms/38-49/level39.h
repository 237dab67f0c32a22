#pragma once
// Room 39, drawer buttons and a fingerprint lock: the room of select page 2.

#include "rooms/38-49/level39_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel39 : public QXRoom {
 public:
  QXLevel39();
  static std::shared_ptr<QXLevel39> create() { return shell::createLayer<QXLevel39>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel39>(); }

  static constexpr int r39ToolBox = 1, r39ToolFingerprint = 2, r39ToolPlastics = 3, r39ToolPurpleKey = 4,
                       r39ToolScissors = 5, r39ToolYellowKey = 6;
  static constexpr int r39ConcreteDoor = 1, r39ConcreteDrawer = 2, r39ConcreteFingerprintLock = 3, r39ConcreteSofa = 4;

  int r39FlagBoxTaken = 0, r39FlagFingerprintTaken = 0, r39FlagPlasticsTaken = 0, r39FlagPurpleKeyTaken = 0,
      r39FlagScissorsTaken = 0, r39FlagYellowKeyTaken = 0;
  int r39FlagBoxOpened = 0;
  int r39DrawerStep = 0;  // buttons pressed in the right order so far, 0 to 3
  int r39FlagPlasticsCut = 0;
  int r39FlagFingerprintSet = 0;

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
  void actDrawer();
  void drawDrawer(int state);
};
