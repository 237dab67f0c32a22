#pragma once
// Room 25, a sleeper compartment of a night train: three locks give three stars, and the door takes them in its
// sockets.

#include <array>

#include "rooms/14-25/level25_layout.h"
#include "rooms/framework/room_scene.h"

namespace level25 {

// The room's own values at its start; each lock's buttons start where its layout says.
struct State {
  int windowClean = 0;
  int numLockDigit[2] = {kNumLock.start[0], kNumLock.start[1]};
  int strLockButton[2] = {kStrLock.start[0], kStrLock.start[1]};
  int colorLockButton[3] = {kColorLock.start[0], kColorLock.start[1], kColorLock.start[2]};
  int doorStarIn[3] = {};  // blue (middle socket), green (right), yellow (left)
  bool winOnce = false;
};

}  // namespace level25

class QXLevel25 : public RoomScene<QXLevel25, 25, level25::State> {
 public:
  QXLevel25();

 private:
  // A lock that gives a star, with the values that hold its buttons; its star is the layout's close-up item.
  struct Lock {
    const level25::StarLock& layout;
    int* values;
    int background;
    int opened;  // the open lock's overlay
    int faces;   // first face picture of the first button; each button has as many as it has values
    int closeup() const { return layout.star.closeup; }
  };
  std::array<Lock, 3> locks();  // button, number, colour: the order of the hints' live pictures

  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int lock) override;
  void drawFaces(const Lock& l, const level25::Point* at, float scale);
};
