#pragma once
// Room 34, circle and direction locks: the room that select page 4 opens.

#include "rooms/26-37/level34_layout.h"
#include "rooms/framework/room_scene.h"

namespace level34 {

// The room's own values at its start.
struct State {
  int cardOut = 0;  // the card has come out of the phone
  int computerOn = 0;
  int leftFlash = 0, rightFlash = 0;  // frames a pressed button has shown; at kFlashFrames it is up
  int buttonSequence = 0;
  int ring[2] = {};  // quarter turns of the inner and the outer ring (kInner, kOuter), 0..3
  int keyJoined = 0;
};

}  // namespace level34

class QXLevel34 : public RoomScene<QXLevel34, 34, level34::State> {
 public:
  QXLevel34();

 private:
  void act_stage(int wall) override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void actCircleLock();
  void actDirectionLock();
  void drawCircleLock(int state);
  void drawDirectionLock(int state);
};
