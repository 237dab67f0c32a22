#pragma once
// Room 25, a sleeper compartment of a night train: three locks give three stars, and the door takes them in its
// sockets.

#include <array>

#include "rooms/14-25/level25_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel25 : public QXRoom {
 public:
  QXLevel25();
  static std::shared_ptr<QXLevel25> create() { return shell::createLayer<QXLevel25>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel25>(); }

  static constexpr int itemBlueStar = 1, itemGreenStar = 2, itemYellowStar = 3, itemPoker4 = 4, itemPoker9 = 5,
                       itemBrush = 6;
  static constexpr int concreteNumLock = 1, concreteDoor = 2, concreteStrLock = 3, concreteBed = 4,
                       concreteColorLock = 5, concreteToilet = 6, concreteWindow = 7, concreteCurtain = 8;

  int flagBlueStarTaken = 0, flagGreenStarTaken = 0, flagYellowStarTaken = 0, flagPoker4Taken = 0, flagPoker9Taken = 0,
      flagBrushTaken = 0;
  int flagWindowClean = 0;
  int numLockDigit[2] = {}, strLockButton[2] = {}, colorLockButton[3] = {};
  int doorStarIn[3] = {};  // blue (middle socket), green (right), yellow (left)
  bool flagWinOnce = false;

 private:
  // A lock that gives a star, with the members that hold its values and its star.
  struct Lock {
    const level25::StarLock& layout;
    int closeup;
    int* values;
    int star;
    int& taken;
    int background;
    int opened;  // the open lock's overlay
    int faces;   // first face picture of the first button; each button has as many as it has values
  };
  std::array<Lock, 3> locks();  // button, number, colour: the order of the hints' live pictures

  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int lock) override;
  void drawFaces(const Lock& l, const level25::Point* at, float scale);
};
