#pragma once
// Room 19, a spa hotel's guest room at night: two locks and a card under the kilim give three cards, and the door
// takes them in its slots.

#include <array>

#include "rooms/14-25/level19_layout.h"
#include "rooms/framework/room_scene.h"

namespace level19 {

// The room's own values at its start, in the order of its snapshot keys ("game39".."game67") around the base's
// taken flags.
struct State {
  // The ids as the snapshot stores them; the rules use the layout's ids, so a stored id cannot point elsewhere.
  std::array<int, kItemEnd - 1> itemId = {kPlier, kPiece, kBlueCard, kGreenCard, kYellowCard};
  std::array<int, 4> viewId = {kCarpetView, kDoorView, kDrawerView, kWallpaperView};  // the clock's is not stored
  std::array<int, 2> drawerWheel = {kDrawerStart[0], kDrawerStart[1]};
  std::array<int, kTiles> tile = {kTileStart[0], kTileStart[1], kTileStart[2], kTileStart[3], kTileStart[4],
                                  kTileStart[5], kTileStart[6], kTileStart[7], kTileStart[8]};
  int piecePlaced = 0;
  std::array<int, 3> doorCardIn{};  // right (green), middle (yellow), left (blue)
  bool winOnce = false;
};

}  // namespace level19

class QXLevel19 : public RoomScene<QXLevel19, 19, level19::State> {
 public:
  QXLevel19();

 private:
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;
  std::vector<int> itemsLying() const override;
  void act_closeups() override;
  void draw_closeups() override;

  void actCarpet();
  void actPanel();
};
