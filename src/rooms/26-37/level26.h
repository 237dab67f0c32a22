#pragma once
// Room 26, the conservatory: a hammer, a stencil card and a two-wheel lock lead to a key cut out of a ball.

#include "rooms/26-37/level26_layout.h"
#include "rooms/framework/room_scene.h"

namespace level26 {

// The room's own values at its start.
struct State {
  int cardOnWallpaper = 0, lockBoxOpen = 0;
  int numLockDigit[2] = {};
  int ballCut = 0;
};

}  // namespace level26

class QXLevel26 : public RoomScene<QXLevel26, 26, level26::State> {
 public:
  QXLevel26();

 private:
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
};
