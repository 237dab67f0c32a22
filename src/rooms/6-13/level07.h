#pragma once
// Room 7, the games attic: a money box, a board with a sliding panel, a frame of six buttons, a key in two halves.

#include <array>
#include <vector>

#include "rooms/6-13/level07_layout.h"
#include "rooms/framework/room_scene.h"

namespace level07 {

// The room's own values at its start, in the snapshot's order (the taken flags are the base's).
struct State {
  // The item ids as the snapshot carries them ("game39" to "game44", "game48", "game49").
  std::array<int, 8> storedItemIds{kChecker, kCup, kKey1, kKey2, kPicture, kSavingPot, kSpanner, kTweezer};
  int spareFlag = 0;
  int cupOpened = 0;
  // The close-up ids as the snapshot carries them ("game58" to "game60": door, board, frame).
  std::array<int, 3> storedCloseupIds{kDoorView, kBoardView, kFrameView};
  int potBroken = 0;
  int checkerPlaced = 0;
  int boardPanelY = 0;  // 0 at rest to kPanelOpenY, open
  std::array<int, 6> frameButton{};  // 0 flat, 1 turned a quarter
  int keyFixed = 0;
};

}  // namespace level07

class QXLevel7 : public RoomScene<QXLevel7, 7, level07::State> {
 public:
  QXLevel7();

 private:
  std::vector<int> itemsLying() const override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  bool opensItemView(int item) override;
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;

  bool frameShowsCode() const;
  void actBoard();
  void drawBoard();
  void drawFrame(int state);
};
