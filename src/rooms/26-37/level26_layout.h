#pragma once
// Room 26's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level26.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// One lock, one overlay clue. The number card from the flowerpot is a stencil: two grids of five by seven holes,
// nothing else. On wall 3 hangs a framed bead board: a lattice of holes, red beads in some of them at random to the
// eye. Laid on the board (at kCardOnWallpaperAt), the card's holes fall on every other hole, and the red beads seen
// through them spell kCode: 8 left, 2 right. The card's rim carries the lock's tulip, and the lock's two wheels stand
// left and right as the card's two grids do.

#include "rooms/framework/layout.h"

namespace level26 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBall = 1, kBlueKey, kHammer, kNumberCard, kScissors, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kNumLockView = 1, kDoorView, kLockBoxView, kFlowerpotView, kWallpaperView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBall = 1600,  // 360 x 360, clear ground
  kBigBlueKey,
  kBigHammer,
  kBigNumberCard,  // the stencil: its holes are clear
  kBigScissors,
  kIconBall,  // the icons share the big pictures' files; icon of item k is kIconBall + k - 1
  kIconBlueKey,
  kIconHammer,
  kIconNumberCard,
  kIconScissors,
  kDoorBg,                          // 960 x 640 opaque
  kFlowerpotBg,                     // 960 x 640 opaque: the pot near, the card's place empty
  kLockBoxBg,                       // 960 x 640 opaque: the box shut
  kLockBoxOpen,                     // 960 x 640 overlay: the lid up, an empty nest at the ball's place
  kNumLockBg,                       // 960 x 640 opaque: the wheels' windows empty
  kNumLockOpen,                     // 960 x 640 overlay: the drawer out, an empty tray at the scissors' place
  kWallpaperBg,                     // 960 x 640 opaque: the dot lattice near
  kFirstDigit,                      // ten ids: digits 0..9 of the left wheel
  kSecondDigit = kFirstDigit + 10,  // the same ten files for the right wheel
  kPictureEnd = kSecondDigit + 10
};

inline constexpr room::WallFiles kWalls{{"images/a_stage26/main_0_r26@2x.jpg", "images/a_stage26/main_1_r26@2x.jpg",
                                         "images/a_stage26/main_2_r26@2x.jpg", "images/a_stage26/main_3_r26@2x.jpg"},
                                        "images/a_stage26/stageleftarrow_r26@2x.png"};

// Every room picture in id order (the item files twice, the digits once a wheel).
inline constexpr room::PictureFile kPictures[] = {
    {kBigBall, "images/a_stage26/big_ball_r26@2x.png"},
    {kBigBlueKey, "images/a_stage26/big_blue_key_r26@2x.png"},
    {kBigHammer, "images/a_stage26/big_hammer_r26@2x.png"},
    {kBigNumberCard, "images/a_stage26/big_number_r26@2x.png"},
    {kBigScissors, "images/a_stage26/big_scissors_r26@2x.png"},
    {kIconBall, "images/a_stage26/big_ball_r26@2x.png"},
    {kIconBlueKey, "images/a_stage26/big_blue_key_r26@2x.png"},
    {kIconHammer, "images/a_stage26/big_hammer_r26@2x.png"},
    {kIconNumberCard, "images/a_stage26/big_number_r26@2x.png"},
    {kIconScissors, "images/a_stage26/big_scissors_r26@2x.png"},
    {kDoorBg, "images/a_stage26/concrete_door_bg_r26@2x.jpg"},
    {kFlowerpotBg, "images/a_stage26/concrete_flowerpot_bg_r26@2x.jpg"},
    {kLockBoxBg, "images/a_stage26/concrete_lock_bg_r26@2x.jpg"},
    {kLockBoxOpen, "images/a_stage26/concrete_lock2_bg_r26@2x.png"},
    {kNumLockBg, "images/a_stage26/concrete_numlock_bg_r26@2x.jpg"},
    {kNumLockOpen, "images/a_stage26/concrete_numlock2_bg_r26@2x.png"},
    {kWallpaperBg, "images/a_stage26/concrete_wallpaper_bg_r26@2x.jpg"},
    ROOM_DIGIT_FILES(kFirstDigit, "images/a_stage26/", "_r26@2x.png"),
    ROOM_DIGIT_FILES(kSecondDigit, "images/a_stage26/", "_r26@2x.png"),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBall, "ids run without gaps");

// A digit picture is kDigitWidth x kDigitHeight units, its glyph centred.
inline constexpr float kDigitWidth = 52, kDigitHeight = 60;

// ---- wall spots ----
inline constexpr LyingItem kHammerOnWall{
    .wall = 0, .spot = {214, 264, 175, 215}, .drawAt = {225, 180}, .scale = 0.15f, .item = kHammer};
inline constexpr Rect kLockBoxOnWall{353, 433, 156, 246};    // wall 0
inline constexpr Rect kDoorOnWall{79, 159, 90, 240};         // wall 0
inline constexpr Rect kFlowerpotOnWall{150, 200, 220, 270};  // wall 1
inline constexpr Rect kNumLockOnWall{175, 345, 150, 260};    // wall 2
inline constexpr Rect kWallpaperOnWall{53, 148, 83, 198};    // wall 3

// Which spot opens which close-up, and what lies where; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kLockBoxOnWall, .closeup = kLockBoxView},
    {.wall = 0, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 1, .spot = kFlowerpotOnWall, .closeup = kFlowerpotView},
    {.wall = 2, .spot = kNumLockOnWall, .closeup = kNumLockView},
    {.wall = 3, .spot = kWallpaperOnWall, .closeup = kWallpaperView},
};
inline constexpr LyingItem kLying[] = {kHammerOnWall};

// ---- close-ups ----
inline constexpr Rect kCardInPot{222, 272, 178, 218};
inline constexpr Point kCardInPotAt{213, 164};
inline constexpr float kCardInPotScale = 0.4f;

inline constexpr Rect kCardPlace{225, 285, 135, 195};  // on the wallpaper
inline constexpr Point kCardOnWallpaperAt{162, 74};    // the card at scale 1: its holes over the lattice

inline constexpr Rect kLockBoxLid{176, 286, 90, 150};
inline constexpr Rect kBallInBox{215, 285, 100, 170};
inline constexpr Point kBallInBoxAt{221, 109};
inline constexpr float kBallInBoxScale = 0.2f;

// The number lock's two wheels: wheel i spans x 180 + 65i .. 245 + 65i; it opens at kCode.
inline constexpr room::WheelLock kNumLock{
    2, {room::rowCell(180, 65, 0, 175, 265), room::rowCell(180, 65, 1, 175, 265)}, {8, 2}, 0, 9};
inline constexpr Point kFirstDigitAt{186, 195};
inline constexpr Point kSecondDigitAt{252, 195};
inline constexpr Rect kScissorsInLock{221, 291, 208, 258};
inline constexpr Point kScissorsInLockAt{229, 212};
inline constexpr float kScissorsInLockScale = 0.2f;

// The card waits in the pot, the ball in the box once the hammer opened it (state 2), the scissors in the open lock
// (state 2); the room base runs them.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kFlowerpotView,
     .state = 1,
     .spot = kCardInPot,
     .drawAt = kCardInPotAt,
     .scale = kCardInPotScale,
     .item = kNumberCard},
    {.closeup = kLockBoxView,
     .state = 2,
     .spot = kBallInBox,
     .drawAt = kBallInBoxAt,
     .scale = kBallInBoxScale,
     .item = kBall},
    {.closeup = kNumLockView,
     .state = 2,
     .spot = kScissorsInLock,
     .drawAt = kScissorsInLockAt,
     .scale = kScissorsInLockScale,
     .item = kScissors},
};

inline constexpr Rect kDoorKeyhole{192, 362, 25, 285};

// ---- the clue, for the painter: the card's two grids, in big-picture units (the card is 180 x 180) ----
inline constexpr int kGridColumns = 5, kGridRows = 7;
inline constexpr float kDotPitch = 8;                       // the wallpaper's lattice, in close-up units
inline constexpr float kHolePitch = 2 * kDotPitch;          // the card's holes fall on every other dot
inline constexpr Point kGridAt[2] = {{14, 34}, {102, 34}};  // centre of each grid's top-left hole, on the card
inline constexpr float kHoleRadius = 4.5f;
// Lattice dots lie at kCardOnWallpaperAt + kGridAt + k * kDotPitch, so the holes land on dots by construction.

}  // namespace level26
