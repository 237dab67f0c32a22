#pragma once
// Room 6, the sign-writer's cellar: a red paper wetted and laid on the lantern, two boards joined into a sign, a box
// with a lid of turning discs over four digit wheels.

#include <vector>

#include "rooms/6-13/level06_layout.h"
#include "rooms/framework/room_scene.h"

namespace level06 {

// The room's own values at its start.
struct State {
  int boardFixed = 0;  // 1 once board 2 is joined to board 1
  int paperWet = 0;    // 1 once the bottle has wetted the red paper
  int lightLit = 0;    // 1 once the wet paper lies on the lantern
  int boxButton[4] = {};  // the lid's discs, positions 0 to 3
  int boxWheel[4] = {};   // the wheels' digits
  // The item and close-up ids as the snapshot carries them ("game45" to "game54"); the room's ids stay its own.
  int storedItemIds[7] = {kBox, kKey, kRedPaper, kWetPaper, kBoard1, kBoard2, kBottle};
  int storedCloseupIds[3] = {kBinView, kLampView, kDoorView};
};

}  // namespace level06

class QXLevel6 : public RoomScene<QXLevel6, 6, level06::State> {
 public:
  QXLevel6();
  // The room's scene, logged as it is made.
  static engine::ScenePtr scene();

 private:
  std::vector<int> itemsLying() const override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreItemView(int item) override;
  std::vector<int*> roomKeys() override;
  bool snapshotFits() const override;
  void snapshotRestored() override;

  bool lidSolved() const;
  bool wheelsSolved() const;
  void actBox();
  void drawBox(int view);
};
