#pragma once
// Room 23, the watermill's workshop: three locks give three stones, and the door takes them in its sockets.

#include "rooms/14-25/level23_layout.h"
#include "rooms/framework/room_scene.h"

namespace level23 {

// The room's own values at its start.
struct State {
  int light1On = 0, light2On = 0;
  int numLockDigit[2] = {};
  int colorLockAngle[2] = {};  // upper, lower knob, in degrees
  int wallLockSwitch[8] = {};  // upper row left to right, then the lower row
  int doorStoneIn[3] = {};     // blue (left socket), green (right), yellow (middle)
  bool winOnce = false;
};

}  // namespace level23

class QXLevel23 : public RoomScene<QXLevel23, 23, level23::State> {
 public:
  QXLevel23();

 private:
  void act_stage(int wall) override;
  void draw_stage_move() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int what) override;
};
