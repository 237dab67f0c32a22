#pragma once
// Room 8, the narrowboat cabin: three blocks for the box, a flashlight for the paper, a two-wheel lock.

#include <vector>

#include "rooms/6-13/level08_layout.h"
#include "rooms/framework/room_scene.h"

namespace level08 {

// The room's own values at its start.
struct State {
  int flagBottleBroken = 0;
  int boxSlotA = 0, boxSlotB = 0, boxSlotC = 0;  // 0 empty, else the block (1 to 3) in the slot
  int flagFlashlightLoaded = 0, flagPaperLit = 0;
  int lockDigit[2] = {};
  // The item and close-up ids as the snapshot carries them ("game39" to "game48", "game59" to "game63").
  int storedItemIds[10] = {kBattery, kBlock1, kBlock2, kBlock3, kBottle, kBox, kFlashlight, kHammer, kKey, kPaper};
  int storedCloseupIds[5] = {kDeskView, kDoorView, kLockView, kSofaView, kStoveView};
};

}  // namespace level08

class QXLevel8 : public RoomScene<QXLevel8, 8, level08::State> {
 public:
  QXLevel8();

 private:
  std::vector<int> itemsLying() const override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void restoreItemView(int item) override;
  void drawHintLive(int what) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;
  std::vector<int*> roomKeys() override;

  bool boxSolved() const { return st.boxSlotA == 1 && st.boxSlotB == 2 && st.boxSlotC == 3; }
  bool lockShowsCode() const;
  bool paperShown();
  void actBox();
  void drawBox(int view);
};
