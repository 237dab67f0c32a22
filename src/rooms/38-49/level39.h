#pragma once
// Room 39, drawer buttons and a fingerprint lock: the room of select page 2.

#include "rooms/38-49/level39_layout.h"
#include "rooms/framework/room_scene.h"

namespace level39 {

// The room's own values at its start.
struct State {
  int boxOpened = 0;
  int drawerStep = 0;  // buttons pressed in the right order so far, 0 to 3
  int plasticsCut = 0;
  int fingerprintSet = 0;
};

}  // namespace level39

class QXLevel39 : public RoomScene<QXLevel39, 39, level39::State> {
 public:
  QXLevel39();

 private:
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void actDrawer();
  void drawDrawer(int state);
};
