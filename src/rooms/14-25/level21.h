#pragma once
// Room 21, a seaside boarding-house room at dusk: two drawers and a ball lock give three balls and a key, and the
// key opens the door.

#include "rooms/14-25/level21_layout.h"
#include "rooms/framework/room_scene.h"

namespace level21 {

// The room's own values at its start.
struct State {
  int iceMelted = 0;
  int wheel[2] = {};     // the wheel drawer's left and right wheel, 0..9
  int knob[2] = {};      // the knob drawer's left and right knob, in degrees clockwise from up
  int socketIn[3] = {};  // the ball lock's yellow (bottom), green (middle) and blue (top) socket
};

}  // namespace level21

class QXLevel21 : public RoomScene<QXLevel21, 21, level21::State> {
 public:
  QXLevel21();

 private:
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int what) override;
  bool snapshotFits() const override;
  void drawPlacedBalls();
};
