#pragma once
// Room 31, the games room: three locks give three cards, and the door takes them in its slots.

#include <array>

#include "rooms/26-37/level31_layout.h"
#include "rooms/framework/room_scene.h"

namespace level31 {

// The room's own values at its start.
struct State {
  int numLockDigit[3] = {}, colorLockButton[3] = {}, phoneLockDigit[2] = {};
  int doorCardIn[3] = {};  // green (left), red (middle), yellow (right)
  bool wonOnce = false;
};

}  // namespace level31

class QXLevel31 : public RoomScene<QXLevel31, 31, level31::State> {
 public:
  QXLevel31();

 private:
  // A lock that gives a card, with the values that hold its wheels; its card is the table's.
  struct Lock {
    const level31::CardLock& layout;
    int closeup;
    int* values;
    int background;
    int opened;  // the open lock's overlay
  };
  std::array<Lock, 3> locks();  // number, colour, phone: the order of the hints' live pictures

  void act_stage(int wall) override;
  void draw_stage_move() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int lock) override;
  void drawDigits(const Lock& l, const room::Point* at, float scale);
};
