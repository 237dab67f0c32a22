#pragma once
// Room 15, the lapidary's workshop: a lens cleaned and set under the lamp throws its beam on a hidden stone.

#include <array>

#include "rooms/14-25/level15_layout.h"
#include "rooms/framework/room_scene.h"

namespace level15 {

// The room's own values at its start, in the order of its snapshot keys ("game39".."game65") around the base's
// taken flags.
struct State {
  // The ids as the snapshot stores them; the rules use the layout's ids, so a stored id cannot point elsewhere.
  std::array<int, kItemEnd - 1> itemId = {kGlass, kPaper, kPhone, kStone};
  std::array<int, 4> viewId = {kCabinetView, kDoorView, kStoneView, kWallView};
  std::array<int, kSliderRows> slider{};
  std::array<int, 2> knob = {kKnobStart, kKnobStart};
  int glassClean = 0;
  int glassPlaced = 0;
  int lightState = 0;  // 0 off, 1 on, 2 on with the lens on its stand
  std::array<int, kSockets> socket{};
  int doorDone = 0;  // the win's once-guard; never stored
};

}  // namespace level15

class QXLevel15 : public RoomScene<QXLevel15, 15, level15::State> {
 public:
  QXLevel15();

 private:
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;
  void act_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int what) override;

  void actLensStand();
  void actSliders();
  void actDoor();
};
