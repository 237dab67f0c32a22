#pragma once
// Room 20, a games café's back lounge: a hand of cards gives the cabinet's order, and the wallpaper takes the three
// figures for the key.

#include <array>

#include "rooms/14-25/level20_layout.h"
#include "rooms/framework/room_scene.h"

namespace level20 {

// The room's own values at its start.
struct State {
  // The lit labels' frame counters in picture order: buttons 1, 10, 11, 12, 13.
  std::array<int, 5> cabinetFlash = {kNoFlash, kNoFlash, kNoFlash, kNoFlash, kNoFlash};
  int cabinetProgress = 0;  // buttons pressed in the right order so far; 5 opens the cabinet
  std::array<int, 3> wallpaperFigureIn{};  // left (yellow), middle (green), right (red)
  int handleUsed = 0;
};

}  // namespace level20

class QXLevel20 : public RoomScene<QXLevel20, 20, level20::State> {
 public:
  QXLevel20();

 private:
  bool snapshotFits() const override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;

  void actCabinet();
  void actWallpaper();
  void drawCabinetLit();
};
