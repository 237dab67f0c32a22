#pragma once
// Room 17, the harbour flat: a dresser, a balcony over the water, a fishbowl and a painted panel with three gaps.

#include <array>

#include "rooms/14-25/level17_layout.h"
#include "rooms/framework/room_scene.h"

namespace level17 {

// The room's own values at its start, in the order of its snapshot keys ("game39".."game69") around the base's
// taken flags.
struct State {
  // The ids as the snapshot stores them; the rules use the layout's ids, so a stored id cannot point elsewhere.
  std::array<int, kItemEnd - 1> itemId = {kBook,  kCord,      kFlashlight, kGlass,      kHook,
                                          kKey,   kLeftPiece, kRightPiece, kBottomPiece};
  // Close-ups 1 to 6; the shelf's number, 0, is no stored key.
  std::array<int, 6> viewId = {kBalconyView, kCabinetView, kDoorView, kDrawerView, kFishbowlView, kWallpaperView};
  int cordTied = 0;
  int glassLit = 0;
  std::array<int, 2> drawerButton = {kAnchor, kAnchor};
  int pieceLeftIn = 0, pieceRightIn = 0, pieceBottomIn = 0;
};

}  // namespace level17

class QXLevel17 : public RoomScene<QXLevel17, 17, level17::State> {
 public:
  QXLevel17();

 private:
  std::vector<int> itemsLying() const override;
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;
  std::span<const room::Point> wallSearchMarks(int wall) override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;

  void actBook();
  void actGlass();
  void actFishbowl();
  void actPanel();
  void drawBook(int state);
};
