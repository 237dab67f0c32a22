#pragma once
// Room 31, the games room: three locks give three cards, and the door takes them in its slots.

#include <array>

#include "rooms/26-37/level31_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel31 : public QXRoom {
 public:
  QXLevel31();
  static std::shared_ptr<QXLevel31> create() { return shell::createLayer<QXLevel31>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel31>(); }

  // No item has id 2; its icon and picture ids stay unused so that every icon is the base + id - 1.
  static constexpr int itemEarphone = 1, itemGreenCard = 3, itemRedCard = 4, itemYellowCard = 5;
  static constexpr int concreteColorLock = 1, concreteDartboard = 2, concreteNumLock = 3, concretePhoneLock = 4;

  int flagEarphoneTaken = 0, flagGreenCardTaken = 0, flagRedCardTaken = 0, flagYellowCardTaken = 0;
  int numLockDigit[3] = {}, colorLockButton[3] = {}, phoneLockDigit[2] = {};
  int doorCardIn[3] = {};  // green (left), red (middle), yellow (right)
  bool flagWinOnce = false;

 private:
  // A lock that gives a card, with the members that hold its values and its card.
  struct Lock {
    const level31::CardLock& layout;
    int closeup;
    int* values;
    int card;
    int& taken;
    int background;
    int opened;  // the open lock's overlay
  };
  std::array<Lock, 3> locks();  // number, colour, phone: the order of the hints' live pictures

  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void draw_stage(int wall) override;
  void draw_stage_move() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int lock) override;
  void drawDigits(const Lock& l, const room::Point* at, float scale);
};
