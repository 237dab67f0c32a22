#pragma once
// Room 22, a child's bedroom high in a townhouse on a rainy morning: a plate lock gives the memory card, the console
// it wakes gives the colour lock's order, the clock gives the key to the wallet, and the wallet's card opens the door.

#include "rooms/14-25/level22_layout.h"
#include "rooms/framework/room_scene.h"

namespace level22 {

// The room's own values at its start.
struct State {
  int bars[3] = {};         // the bar lock's left, middle and right button, 0..3 bars
  int consolePressed[3] = {};  // the console's first, second and third button, 1 once pressed
  int memoryCardIn = 0;
  int colors[3] = {};       // the colour lock's top, middle and bottom button, 0..2
  int clockAngle = 0;       // the pointer, clockwise from 2 o'clock: 0, 60, .. 300
  int cardMade = 0;         // the key has opened the wallet
};

}  // namespace level22

class QXLevel22 : public RoomScene<QXLevel22, 22, level22::State> {
 public:
  QXLevel22();

 private:
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void drawHintLive(int what) override;
  bool snapshotFits() const override;

  void actConsole();
  void actClock();
};
