// What the game draws over a room's walls and close-ups, in logical units: the top bar with its buttons and the tab
// down to y 66, the back button of the close-ups, the corner badges and the room's arrows. Nothing that must be seen
// lies under them; the contact sheets draw them over every full-screen picture and the look's checks test props
// against them.
#pragma once

namespace art::safe_areas {

struct Overlay {
  const char* file;
  double x, y;
  bool onWalls, onCloseups;
};

inline constexpr Overlay kOverlays[] = {
    {"images/top_title_bg_g5@2x.png", 0, 0, true, true}, {"images/pause_button_g5@2x.png", 0, 0, true, true},
    {"images/hint_g5@2x.png", 432, 0, true, true},       {"images/en_back_button_g5@2x.png", 418, 50, false, true},
    {"images/recommend_g5@2x.png", 10, 278, true, true}, {"images/recommend4_g5@2x.png", 435, 278, true, true},
};

// A room's left arrow is drawn at (0, 142); a right arrow of its own at (428, 142), else the left one mirrored in
// place at 418.
inline constexpr double kArrowY = 142, kLeftArrowX = 0, kRightArrowX = 428, kMirroredArrowX = 418;

}  // namespace art::safe_areas
