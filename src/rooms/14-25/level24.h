#pragma once
// Room 24, a bookbinder's flat over the bindery late in the evening: a number lock, a button lock and a cabinet of
// books give three keys, and the door takes them in its three keyholes.

#include <vector>

#include "rooms/14-25/level24_layout.h"
#include "rooms/framework/room_scene.h"

namespace level24 {

// The room's own values at its start.
struct State {
  int wallpaperClue = 0;                                // the bar glass lies on the sheet's print
  int numLockDigit[2] = {};                             // left and right wheel, 0..9
  int buttonValue[2] = {};                              // left and right button, quarters clockwise from up
  int bookOffset[3] = {kBookHome, kBookHome, kBookHome};  // books 1, 2, 3 left to right; 0 once pulled aside
  int doorKeyIn[3] = {};                                // the red (left), yellow (middle) and blue (right) keyhole
  bool winOnce = false;
};

}  // namespace level24

class QXLevel24 : public RoomScene<QXLevel24, 24, level24::State> {
 public:
  QXLevel24();

 private:
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int what) override;
  std::vector<int> itemsLying() const override;
  bool snapshotFits() const override;
  bool booksAllOut() const;
};
