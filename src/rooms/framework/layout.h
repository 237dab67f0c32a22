#pragma once
// The vocabulary of a room's layout header: rectangles, draw points, lock codes and picture files. A room's logic
// and its painter include the same header, so a prop sits on its hotspot and a clue shows its code by
// construction. Logical units of the 480 x 320 screen, origin top left, y down. Standard library only.

#include <span>

namespace room {

struct Point {
  float x = 0;
  float y = 0;
};

// Tap rectangles are inclusive on all four sides, as the game has always tested them.
struct Rect {
  float x1 = 0;
  float x2 = 0;
  float y1 = 0;
  float y2 = 0;

  constexpr bool contains(float x, float y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
  // Strictly inside, every bound exclusive, as some of the opening rooms' spots test a tap.
  constexpr bool containsInside(float x, float y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
  constexpr float width() const { return x2 - x1; }
  constexpr float height() const { return y2 - y1; }
};

// Element i of a row of equal elements that touch: x from left + i * width to left + (i + 1) * width.
constexpr Rect rowCell(float left, float width, int i, float y1, float y2) {
  return {left + static_cast<float>(i) * width, left + static_cast<float>(i + 1) * width, y1, y2};
}

// The area below the top bar: a tap here closes an item panel or steps a view on.
inline constexpr Rect kPlayArea{0, 480, 60, 320};
// Where an item's big picture is shown in a panel, and its frame five units above it.
inline constexpr Point kPanelAt{150, 60};
// Pictures are painted at two pixels a logical unit.
inline constexpr int kPixelsPerUnit = 2;

// A room whose place is dark by its story (a cellar, a night) may paint its walls down to this mean luminance, below
// the look's usual floor, where its layout header names it with its reason:
//   inline constexpr room::DarkByStory kDarkByStory{.lowest = 80, .why = "a cellar lit by one candle"};
struct DarkByStory {
  static constexpr double kDarkest = 80;  // no story goes below this
  double lowest = kDarkest;
  const char* why = nullptr;
};

// A picture of a room: its id (1600 up for the room's own) and its file under the asset root.
struct PictureFile {
  int id = 0;
  const char* file = nullptr;
};

// Where a room's walls and its arrow are painted. Most rooms mirror the left arrow for the right one; a room
// with a right arrow of its own names it (drawn unmirrored at (428, 142)). Most rooms have four walls that rest at
// x 0 a screen's width apart; the opening rooms have five, and one of them rests at -10 with a pitch of 500.
struct WallFiles {
  static constexpr int kMaxWalls = 5;
  const char* walls[kMaxWalls] = {};
  const char* arrow = nullptr;
  const char* rightArrow = nullptr;
  int startX[kMaxWalls] = {0, 480, 960, -480, 0};  // the walls' offsets when the room starts: wall 0 shown
  int count = 4;
  int rest = 0;     // the offset of the wall shown
  int pitch = 480;  // a neighbour lies this far left or right of it
};

// A progress line a room writes to the log while its pictures load, just before picture `before` (a room id, or
// one of the two marks: before the walls, before the pause menu's pictures).
struct LoadLine {
  static constexpr int kBeforeWalls = -1;
  static constexpr int kBeforeMenu = -2;
  int before = 0;
  const char* line = nullptr;
};

// Ten picture entries from `base` on: the digit files dir n00 suffix .. dir n09 suffix (a wheel's 0..9). A room
// whose wheels show the same digits lists them once a wheel.
#define ROOM_DIGIT_FILES(base, dir, suffix)                                                             \
  {(base) + 0, dir "n00" suffix}, {(base) + 1, dir "n01" suffix}, {(base) + 2, dir "n02" suffix},       \
      {(base) + 3, dir "n03" suffix}, {(base) + 4, dir "n04" suffix}, {(base) + 5, dir "n05" suffix},   \
      {(base) + 6, dir "n06" suffix}, {(base) + 7, dir "n07" suffix}, {(base) + 8, dir "n08" suffix}, { \
    (base) + 9, dir "n09" suffix                                                                        \
  }

// Search-marker points of a view; a point with x < 0 is no marker.
using MarkerPair = Point[2];
using MarkerList = std::span<const Point>;  // a wall's markers, as many as it has
inline constexpr Point kNoMarker{-1, -1};

// A wall spot that opens a close-up on a tap while the wall shows no panel.
struct Opens {
  int wall = 0;
  Rect spot;
  int closeup = 0;
};

// An item that lies on a wall until it is picked up: its tap rectangle, where its picture is drawn at `scale`
// (sliding with the wall) and the overlay number of the wall's panel that shows it once taken. The picture is the
// item's big picture unless the room names another. Item 0 is a spot that the room runs itself. The panel shows the
// lying picture at kPanelAt unless the room names its own `panelPicture` or `panelAt` (the frame stays where it
// stands); a `strict` spot takes a tap only strictly inside it.
struct LyingItem {
  int wall = 0;
  Rect spot;
  Point drawAt;
  float scale = 0.1f;
  int picture = 0;
  int panel = 1;
  int item = 0;
  bool strict = false;
  int panelPicture = 0;
  Point panelAt = kPanelAt;
};

// An item that waits inside a close-up: while the close-up shows `state`, a tap on the spot takes it and the
// close-up shows state + 1, the item's panel (or `panelState`, where the room names one). Its big picture (or
// `picture`) lies at `drawAt` until then; the panel shows the big picture at `panelAt`.
// An item behind a lock of the room's own is tested `afterRules`, after the room's act_closeups: a lock that opens
// as its close-up is reopened gives the item to a tap of that same frame.
struct CloseupItem {
  int closeup = 0;
  int state = 1;
  Rect spot;
  Point drawAt;
  float scale = 0.2f;
  int item = 0;
  int picture = 0;
  int panelState = 0;
  Point panelAt = kPanelAt;
  bool afterRules = false;
};

// The search markers of a close-up while it shows `state` (kAnyState: whatever it shows), drawn over the items
// its table draws. A close-up that draws them runs a search on: one that shows none leaves a running search as it
// is.
inline constexpr int kAnyState = -1;
struct ViewMarks {
  int closeup = 0;
  int state = kAnyState;
  std::span<const Point> marks;
};

// A lock of elements (wheels, rotating buttons, colour buttons, toggles) that each step through low..high on a tap
// (by `step`: a button turned a quarter at a time counts in degrees) and wrap; it opens when every element shows its
// digit of the code. Elements are tested in order. A turn clicks unless the lock turns silently.
struct WheelLock {
  static constexpr int kMaxWheels = 12;
  int count = 0;
  Rect wheels[kMaxWheels] = {};
  int code[kMaxWheels] = {};
  int low = 0;
  int high = 9;
  int step = 1;
  bool clicks = true;
};

}  // namespace room
