#pragma once
// Room 16, the toymaker's shop: a desk, a drawer, a game panel, a shuttered window and a box of three sockets.

#include <array>

#include "rooms/14-25/level16_layout.h"
#include "rooms/framework/room_scene.h"

namespace level16 {

// The room's own values at its start, in the order of its snapshot keys ("game39".."game71") around the base's
// taken flags.
struct State {
  // The ids as the snapshot stores them; the rules use the layout's ids, so a stored id cannot point elsewhere.
  std::array<int, kItemEnd - 1> itemId = {kBox, kGreen, kHandle, kKey, kRed, kScrewdriver, kYellow};
  std::array<int, 7> viewId = {1, 2, 3, 4, 5, 6, 7};
  int screwLeftOut = 0, screwRightOut = 0;
  std::array<int, 3> gameButtonLit{};
  std::array<int, 3> windowButton{};
  int socketRed = 0, socketGreen = 0, socketYellow = 0;
  int handleFitted = 0;
};

}  // namespace level16

class QXLevel16 : public RoomScene<QXLevel16, 16, level16::State> {
 public:
  QXLevel16();

 private:
  std::vector<int> itemsLying() const override;
  std::vector<int*> roomKeys() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;

  void actBox();
  void actDesk();
  void actDrawer();
  void actGame();
  void actWindow();
  void drawBox(int state);
};
