#pragma once
// Room 8, the narrowboat cabin: three blocks for the box, a flashlight for the paper, a two-wheel lock.

#include <vector>

#include "rooms/6-13/level08_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel8 : public QXRoom {
 public:
  QXLevel8();
  static std::shared_ptr<QXLevel8> create() { return shell::createLayer<QXLevel8>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel8>(); }

  static constexpr int itemBattery = 1, itemBlock1 = 2, itemBlock2 = 3, itemBlock3 = 4, itemBottle = 5, itemBox = 6,
                       itemFlashlight = 7, itemHammer = 8, itemKey = 9, itemPaper = 10;
  static constexpr int concreteDesk = 0, concreteDoor = 1, concreteLock = 2, concreteSofa = 3, concreteStove = 4;

  int flagBatteryTaken = 0, flagBlock1Taken = 0, flagBlock2Taken = 0, flagBlock3Taken = 0, flagBottleTaken = 0,
      flagBoxTaken = 0, flagFlashlightTaken = 0, flagHammerTaken = 0, flagKeyTaken = 0;
  int flagPaperTaken = 0;  // never set: it only travels with the snapshot
  int flagBottleBroken = 0;
  int boxSlotA = 0, boxSlotB = 0, boxSlotC = 0;  // 0 empty, else the block (1 to 3) in the slot
  int flagFlashlightLoaded = 0, flagPaperLit = 0;
  int lockDigit[2] = {};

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
  void restoreItemView(int item) override;
  void drawHintLive(int what) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;
  std::vector<int*> roomKeys() override;

  bool boxSolved() const { return boxSlotA == 1 && boxSlotB == 2 && boxSlotC == 3; }
  bool lockShowsCode() const;
  void actBox();
  void drawBox(int view);
  void drawCloseupItem(const level08::CloseupItem& item, int taken);

  // The item and close-up ids as the snapshot carries them ("game39" to "game48", "game59" to "game63").
  int storedItemIds_[10] = {};
  int storedCloseupIds_[5] = {};
};
