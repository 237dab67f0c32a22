#pragma once
// Room 37, four word locks: the first room after the tutorial.

#include <array>

#include "rooms/26-37/level37_layout.h"
#include "rooms/framework/room_scene.h"

namespace level37 {

// The room's own values at its start. Board 1's icon needs no reset: the loader has just read it from its own file.
struct State {
  int lightOn = 0, boardsJoined = 0;
  int clockLockOpen = 0, lightLockOpen = 0, wallpaperLockOpen = 0, windowLockOpen = 0;
  int clockWheel[2] = {}, lightWheel[2] = {}, wallpaperWheel[2] = {}, windowWheel[2] = {};
};

}  // namespace level37

class QXLevel37 : public RoomScene<QXLevel37, 37, level37::State> {
 public:
  QXLevel37();

 private:
  // A word lock with the values that hold its wheels and its open flag.
  struct Lock {
    const level37::WordLock& layout;
    int closeup;
    int* wheels;
    int& open;
  };
  std::array<Lock, 4> locks();  // wallpaper, light, clock, window: the order of the cabinet and the hints

  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int lock) override;
  void drawCabinet(int state);
};
