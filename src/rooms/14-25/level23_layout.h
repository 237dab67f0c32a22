#pragma once
// Room 23's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level23.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// Three locks, each tied to its clue by a motif:
//   number lock (wall 2; a hexagon over its left wheel, a bead over its right one) <- wall 3: a tray of seven cut
//     hexagons on the left, a string of nine beads on the right.
//   colour lock (wall 1; the upper knob in a red ring of dots, the lower in a teal ring of stripes) <- the colour
//     picture of wall 0: a red dotted band with the knob's shape pointing left (270), a teal striped band with it
//     pointing right (90). A knob painted pointing up is at 0 and turns clockwise.
//   wall lock (wall 0, two rows of four switches in a two-row frame) <- the two lamps of wall 1, once lit: each casts
//     that frame on the wall with one row lit and the other in shadow; the left lamp the upper row (third on), the
//     right lamp the lower row (first on).
// The door's sockets (wall 2) carry the stones' colours and shapes: blue round, yellow triangle, green square.

#include "rooms/framework/layout.h"

namespace level23 {

using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBlueStone = 1, kGreenStone, kYellowStone, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kColorClueView = 1, kColorLockView, kDoorView, kNumLockView, kWallLockView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBlueStone = 1600,  // 360 x 360, clear ground
  kBigGreenStone,
  kBigYellowStone,
  kIconBlueStone,  // the icons share the big pictures' files; icon of item k is kIconBlueStone + k - 1
  kIconGreenStone,
  kIconYellowStone,
  kColorClueBg,     // 960 x 640 opaque: the colour picture near
  kColorLockBg,     // 960 x 640 opaque: the box with its knobs' rings, the stone's tray empty
  kColorLockCover,  // 960 x 640 overlay: the tray's closed cover
  kUpperKnob,       // the knob, pointing up; drawn turned by its angle about its centre
  kLowerKnob,
  kDoorBg,                    // 960 x 640 opaque: the door near, three empty sockets
  kNumLockBg,                 // 960 x 640 opaque: the wheels' windows empty
  kNumLockOpen,               // overlay: the lid up, an empty niche under the blue stone's place
  kWallLockBg,                // 960 x 640 opaque: eight switches down
  kWallLockOpen,              // 960 x 640 opaque: the panel swung open, an empty niche under the green stone's place
  kSwitchOn,                  // eight ids: a switch up, one per switch, upper row left to right then lower row
  kLamp1Lit = kSwitchOn + 8,  // 960 x 640 overlays of wall 1: the left lamp lit with its cast frame
  kLamp2Lit,
  kLeftDigit,                     // ten ids: digits 0..9 of the left wheel
  kRightDigit = kLeftDigit + 10,  // the same files for the right wheel
  kPictureEnd = kRightDigit + 10
};

inline constexpr room::WallFiles kWalls{{"images/a_stage23/main_0_r23@2x.jpg", "images/a_stage23/main_1_r23@2x.jpg",
                                         "images/a_stage23/main_2_r23@2x.jpg", "images/a_stage23/main_3_r23@2x.jpg"},
                                        "images/a_stage23/stageleftarrow_r23@2x.png"};

#define LEVEL23_DIGITS(base)                                                                        \
  {base + 0, "images/a_stage23/n00_r23@2x.png"}, {base + 1, "images/a_stage23/n01_r23@2x.png"},     \
      {base + 2, "images/a_stage23/n02_r23@2x.png"}, {base + 3, "images/a_stage23/n03_r23@2x.png"}, \
      {base + 4, "images/a_stage23/n04_r23@2x.png"}, {base + 5, "images/a_stage23/n05_r23@2x.png"}, \
      {base + 6, "images/a_stage23/n06_r23@2x.png"}, {base + 7, "images/a_stage23/n07_r23@2x.png"}, \
      {base + 8, "images/a_stage23/n08_r23@2x.png"}, {                                              \
    base + 9, "images/a_stage23/n09_r23@2x.png"                                                     \
  }
#define LEVEL23_SWITCH(k) \
  { kSwitchOn + k, "images/a_stage23/concrete_wall_lock_button_r23@2x.png" }

// Every room picture in id order (the stone files twice, the knob twice, the switch eight times, the digits twice).
inline constexpr room::PictureFile kPictures[] = {
    {kBigBlueStone, "images/a_stage23/big_blue_stone_r23@2x.png"},
    {kBigGreenStone, "images/a_stage23/big_green_stone_r23@2x.png"},
    {kBigYellowStone, "images/a_stage23/big_yellow_stone_r23@2x.png"},
    {kIconBlueStone, "images/a_stage23/big_blue_stone_r23@2x.png"},
    {kIconGreenStone, "images/a_stage23/big_green_stone_r23@2x.png"},
    {kIconYellowStone, "images/a_stage23/big_yellow_stone_r23@2x.png"},
    {kColorClueBg, "images/a_stage23/concrete_color_bg_r23@2x.jpg"},
    {kColorLockBg, "images/a_stage23/concrete_color_lock_bg_r23@2x.jpg"},
    {kColorLockCover, "images/a_stage23/concrete_color_lock_bg2_r23@2x.png"},
    {kUpperKnob, "images/a_stage23/concrete_color_lock_button_r23@2x.png"},
    {kLowerKnob, "images/a_stage23/concrete_color_lock_button_r23@2x.png"},
    {kDoorBg, "images/a_stage23/concrete_door_bg_r23@2x.jpg"},
    {kNumLockBg, "images/a_stage23/concrete_number_lock_bg_r23@2x.jpg"},
    {kNumLockOpen, "images/a_stage23/concrete_number_lock_bg2_r23@2x.png"},
    {kWallLockBg, "images/a_stage23/concrete_wall_lock_bg_r23@2x.jpg"},
    {kWallLockOpen, "images/a_stage23/concrete_wall_lock_bg2_r23@2x.jpg"},
    LEVEL23_SWITCH(0),
    LEVEL23_SWITCH(1),
    LEVEL23_SWITCH(2),
    LEVEL23_SWITCH(3),
    LEVEL23_SWITCH(4),
    LEVEL23_SWITCH(5),
    LEVEL23_SWITCH(6),
    LEVEL23_SWITCH(7),
    {kLamp1Lit, "images/a_stage23/main_light1_r23@2x.png"},
    {kLamp2Lit, "images/a_stage23/main_light2_r23@2x.png"},
    LEVEL23_DIGITS(kLeftDigit),
    LEVEL23_DIGITS(kRightDigit),
};
#undef LEVEL23_DIGITS
#undef LEVEL23_SWITCH
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBlueStone, "ids run without gaps");
static_assert(kPictureEnd == 1646, "the pause menu's pictures follow at 1646");

// ---- wall spots ----
inline constexpr Rect kColorClueOnWall{339, 419, 118, 168};  // wall 0, the colour picture
inline constexpr Rect kWallLockOnWall{181, 331, 89, 219};    // wall 0
inline constexpr Rect kLamp1OnWall{68, 178, 45, 125};        // wall 1, left lamp
inline constexpr Rect kLamp2OnWall{245, 355, 45, 125};       // wall 1, right lamp
inline constexpr Rect kColorLockOnWall{86, 186, 195, 285};   // wall 1
inline constexpr Rect kNumLockOnWall{150, 250, 154, 254};    // wall 2
inline constexpr Rect kDoorOnWall{78, 148, 95, 215};         // wall 2
inline constexpr Point kLitAt{0, 0};                         // the lit lamps, at wall 1's offset

// Which spot opens which close-up; the room base runs them. The lamps are the room's own.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kColorClueOnWall, .closeup = kColorClueView},
    {.wall = 0, .spot = kWallLockOnWall, .closeup = kWallLockView},
    {.wall = 1, .spot = kColorLockOnWall, .closeup = kColorLockView},
    {.wall = 2, .spot = kNumLockOnWall, .closeup = kNumLockView},
    {.wall = 2, .spot = kDoorOnWall, .closeup = kDoorView},
};

// Wall 3's clue for the number lock, centred under the hint's two markers: the tray of hexagons (left) and the
// string of beads (right).
inline constexpr Point kHexagonTrayAt{237, 132};
inline constexpr Point kBeadStringAt{340, 97};
// The colour picture's two bands, centred under its hint's markers: the knob's shape in each.
inline constexpr Point kMosaicUpperAt{280, 142};
inline constexpr Point kMosaicLowerAt{280, 226};
// Where each lamp casts the switch frame on wall 1 (the frame's middle).
inline constexpr Point kLamp1CastAt{123, 160};
inline constexpr Point kLamp2CastAt{300, 160};

// ---- close-ups ----
inline constexpr float kStoneScale = 0.2f;  // a stone lying in a lock or sitting in the door

// Number lock: two wheels 0..9 that touch at x 253 (the left one takes that edge).
inline constexpr room::WheelLock kNumLock{
    2, {room::rowCell(150, 103, 0, 126, 211), room::rowCell(150, 103, 1, 126, 211)}, {7, 9}};
inline constexpr Point kLeftDigitAt{177, 146};
inline constexpr Point kRightDigitAt{277, 146};
inline constexpr Rect kBlueStoneInLock{300, 360, 85, 125};
inline constexpr Point kBlueStoneInLockAt{313, 88};

// Colour lock: two knobs turned a quarter at a time, silently; they share y 167 and 168 (the upper one takes them).
inline constexpr room::WheelLock kColorLock{2,    {{259, 378, 105, 168}, {259, 378, 167, 230}}, {270, 90}, 0, 270, 90,
                                            false};
inline constexpr Point kUpperKnobAt{313, 118};
inline constexpr Point kLowerKnobAt{312, 188};
inline constexpr float kKnobSize = 44;  // the knob picture's side, in units
inline constexpr Rect kYellowStoneInLock{175, 235, 125, 185};
inline constexpr Point kYellowStoneInLockAt{172, 128};

// Wall lock: two rows of four switches, off (0) or on (1); upper row 0 0 1 0, lower row 1 0 0 0.
constexpr Rect switchCell(int i, float y1) {
  return {73.0f + 92.0f * static_cast<float>(i), 133.0f + 92.0f * static_cast<float>(i), y1, y1 + 60};
}
inline constexpr room::WheelLock kWallLock{
    8,
    {switchCell(0, 86), switchCell(1, 86), switchCell(2, 86), switchCell(3, 86), switchCell(0, 182), switchCell(1, 182),
     switchCell(2, 182), switchCell(3, 182)},
    {0, 0, 1, 0, 1, 0, 0, 0},
    0,
    1};
inline constexpr Point kSwitchOnAt[8] = {{65, 78},  {157, 78},  {252, 78},  {344, 78},
                                         {65, 174}, {157, 174}, {252, 174}, {344, 174}};
inline constexpr Rect kGreenStoneInLock{218, 268, 172, 222};
inline constexpr Point kGreenStoneInLockAt{226, 179};

// Each lock, once open (state 2), holds its stone; the room base runs them.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kNumLockView,
     .state = 2,
     .spot = kBlueStoneInLock,
     .drawAt = kBlueStoneInLockAt,
     .scale = kStoneScale,
     .item = kBlueStone},
    {.closeup = kColorLockView,
     .state = 2,
     .spot = kYellowStoneInLock,
     .drawAt = kYellowStoneInLockAt,
     .scale = kStoneScale,
     .item = kYellowStone},
    {.closeup = kWallLockView,
     .state = 2,
     .spot = kGreenStoneInLock,
     .drawAt = kGreenStoneInLockAt,
     .scale = kStoneScale,
     .item = kGreenStone},
};

// Door: its sockets in test order, left (blue), middle (yellow), right (green), and where each stone sits.
struct Socket {
  Rect spot;
  Point stoneAt;
};
inline constexpr Socket kBlueSocket{{208, 233, 145, 175}, {202, 141}};
inline constexpr Socket kYellowSocket{{243, 268, 145, 175}, {237, 141}};
inline constexpr Socket kGreenSocket{{293, 318, 145, 175}, {286, 141}};

// ---- hint pages: where their lock parts stand in the miniatures ----
inline constexpr Point kHintLeftDigitAt{215, 148};
inline constexpr Point kHintRightDigitAt{255, 148};
inline constexpr Point kHintUpperKnobAt{270, 137};
inline constexpr Point kHintLowerKnobAt{269, 165};

}  // namespace level23
