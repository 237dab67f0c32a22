#pragma once
// Room 18, an orangery: three locks give three stars, and the door takes them in its sockets.

#include <array>

#include "rooms/14-25/level18_layout.h"
#include "rooms/framework/room_scene.h"

namespace level18 {

// The room's own values at its start, in the order of its snapshot keys ("game39".."game63") around the base's
// taken flags.
struct State {
  // The ids as the snapshot stores them; the rules use the layout's ids, so a stored id cannot point elsewhere.
  std::array<int, kItemEnd - 1> itemId = {kBottle, kPhone, kGreenStar, kOrangeStar, kYellowStar};
  std::array<int, kCloseupEnd - 1> viewId = {kCabinetView, kDoorView, kDrawerView, kWallView, kLightView};
  int lightOn = 0;
  std::array<int, 2> wallButton = {kWallStart[0], kWallStart[1]};
  std::array<int, 2> drawerButton{};
  std::array<int, 2> cabinetWheel{};
  std::array<int, 3> doorStarIn{};  // left (yellow), middle (orange), right (green)
  bool winOnce = false;
};

}  // namespace level18

class QXLevel18 : public RoomScene<QXLevel18, 18, level18::State> {
 public:
  QXLevel18();

 private:
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;
  void restoreCloseup(int id) override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;

  void drawBar(int first, level18::Point at, int value);
};
