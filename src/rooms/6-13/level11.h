#pragma once
// Room 11, the instrument maker's tiled laboratory: a brush for the window, a hammer for the picture, a battery for
// the computer's eye, a card for the door's arrow pad.

#include <array>
#include <vector>

#include "rooms/6-13/level11_layout.h"
#include "rooms/framework/room_scene.h"

namespace level11 {

// The room's own values at its start, in the snapshot's order (the taken flags are the base's).
struct State {
  // The item and close-up ids as the snapshot carries them ("game39" to "game42", "game47" to "game53"); the room's
  // ids stay its own.
  std::array<int, 4> storedItemIds{kBattery, kBrush, kCard, kHammer};
  std::array<int, 7> storedCloseupIds{kDeskView,    kDoorView,   kDrawerView,  kFrameView,
                                      kCabinetView, kWindowView, kComputerView};
  int windowCleaned = 0;
  int frameBroken = 0;
  int cardInserted = 0;   // the arrow buttons are live
  int arrowProgress = 0;  // 0 to 4 right presses of kArrowOrder so far
  // Flash counters of the arrow buttons, by kArrow: 0 to 9 while the light shows, 10 (room::kFlashFrames) at rest.
  std::array<int, kArrowCount> flash{10, 10, 10, 10};
  int computerOn = 0;
  int eyePhase = 0;  // 1 to 6 while the eye moves, 7 at rest
  std::array<int, 3> drawerButton{};
  // The eye's offset in fifths of a unit, and in whole units (truncated towards 0) as it is drawn and stored.
  int eyeStepX = 0, eyeStepY = 0;
  int eyeX = 0, eyeY = 0;
  int exitGuard = 0;
};

}  // namespace level11

class QXLevel11 : public RoomScene<QXLevel11, 11, level11::State> {
 public:
  QXLevel11();

 private:
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void drawHintLive(int what) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;

  // In the close-up shown at `from`, a tap on the spot with `item` in hand uses it up: the close-up shows `to` and
  // `done` becomes 1.
  bool useUpInCloseup(int closeup, int from, const room::Rect& spot, int item, int to, int& done);
  void actDoor();
  void moveEye();
  void drawDoor();
};
