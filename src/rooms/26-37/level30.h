#pragma once
// Room 30, the snowed-in chalet: a book to count from, a snowman with a key frozen inside, a lock of three keys.

#include "rooms/26-37/level30_layout.h"
#include "rooms/framework/room_scene.h"

namespace level30 {

// The room's own values at its start.
struct State {
  int snowMelted = 0;
  int numLockDigit[3] = {};  // top, middle, bottom wheel
  int wallKeyIn[3] = {};     // green (left keyhole), yellow (middle), purple (right)
};

}  // namespace level30

class QXLevel30 : public RoomScene<QXLevel30, 30, level30::State> {
 public:
  QXLevel30();

 private:
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void draw_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int what) override;
  void drawDigits(const room::Point* at, float scale);
};
