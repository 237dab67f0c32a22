#pragma once
// The moves the benchmark makes through the game, each the way a player's taps would make it: from the room
// select into a page's room, the room's still wall, a wall slide, a fade from black, and back out through the
// pause menu to the room select.

#include <string>
#include <vector>

#include "bench/driver.h"

namespace bench {

// A room opened from the room select: the frame that built it, set against decoding the pictures it read.
struct Opening {
  int room = 0;
  double ms = 0;
  double serialDecodeMs = 0;
  int pictures = 0;  // picture files it read
  int decoded = 0;   // of those, the ones that exist and decode
};

struct RoomSamples {
  std::vector<double> still;
  std::vector<double> slide;
  std::vector<double> fade;
};

// The rooms that the select pages name and this build holds, in page order.
std::vector<int> roomsOfPages();

// From the title to the room select, with every page playable.
bool enterSelect(Driver& driver);
// From the room select into the room of its page; false when the room did not come up.
bool openRoom(Driver& driver, int room, Opening* opening);
// Wall view: still frames, wall slides to the right and a fade from black.
void playWall(Driver& driver, int stillFrames, int slides, RoomSamples& samples);
// Pause menu, then its room-select button; the frames of the transition go to transitionFrames when given, the
// first of them (the one that builds the room select) also to buildFrames.
bool leaveRoom(Driver& driver, std::vector<double>* transitionFrames, std::vector<double>* buildFrames = nullptr);
// Runs frames with nothing touched.
void idle(Driver& driver, int frames);

}  // namespace bench
