#pragma once
// Room 9, the home-computer hobbyist's front room: a lighter in the sofa, ice in the flowerpot, a memory card for the
// computer, a drawer of glyph buttons, a box of gauges and a door of colour buttons behind a card slot.

#include <array>
#include <vector>

#include "rooms/6-13/level09_layout.h"
#include "rooms/framework/room_scene.h"

namespace level09 {

// The room's own values at its start, in the snapshot's order (the taken flags are the base's).
struct State {
  // The item and close-up ids as the snapshot carries them ("game39" to "game42", "game46" to "game53"); the room's
  // ids stay its own.
  std::array<int, 4> storedItemIds{kCard, kIce, kLighter, kMemoryCard};
  std::array<int, 8> storedCloseupIds{kSpareView,  kBottleView, kBoxView,       kComputerView,
                                      kDoorView,   kDrawerView, kFlowerpotView, kSofaView};
  int iceMelted = 0;
  int memoryCardInserted = 0;
  std::array<int, 4> drawerButton{};            // the glyph each drawer button shows, 0 to 3
  std::array<int, 4> boxBar{1, 1, 1, 1};        // the height of each gauge bar, 1 to 3
  std::array<int, 4> doorButton{};              // the colour of each door button (DoorColour)
  int cardInserted = 0;  // not stored: a continued room derives it from the card, taken and no longer held
  int doorOpened = 0;
};

}  // namespace level09

class QXLevel9 : public RoomScene<QXLevel9, 9, level09::State> {
 public:
  QXLevel9();

 private:
  std::vector<int> itemsLying() const override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void drawHintLive(int what) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;

  void drawDrawerButtons(room::Point mini, float scale);
  void drawBoxBars(room::Point mini, float scale);
  void drawDoorButtons(room::Point mini, float scale);
};
