#pragma once
// Room 34's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level34.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The clues and their locks:
//   circle lock (wall 2, two nested rings, each with a brass notch; both notches start at the top)
//     <- the round window (wall 1): its two rings of glass each hold one amber pane of the notch's shape, the
//        outer ring's at nine o'clock, the inner ring's at three. Turn each ring (a quarter clockwise a tap) until
//        its notch sits where the window's pane is: outer 3 turns, inner 1.
//   direction lock (wall 2, a left and a right chevron button)
//     <- the computer (wall 0), lit only once the card is in its reader: three chevrons of the buttons' shape,
//        in a row joined by a line, in the order they are pressed: right, left, left.

#include "rooms/framework/layout.h"

namespace level34 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kCard = 1, kKey1, kKey2, kPhone, kItemEnd };

// ---- close-ups: the numbers the walls open ----
enum Closeup : int { kCircleLockView = 1, kComputerView, kDirectionLockView, kDoorView, kWindowView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigCard = 1600,  // 360 x 360, clear ground
  kBigKey1,         // the key's bow half
  kBigKey2,         // the key's bit half; drawn over kBigKey1 at the same place, the halves line up
  kBigPhone,        // also the phone lying on wall 3
  kIconCard,        // the icons share the big pictures' files
  kIconKey1,
  kIconKey2,
  kIconPhone,
  kCircleLockBg,       // 960 x 640 opaque, the ring's sockets empty
  kCircleLockOpen,     // 960 x 640 overlay: the lock's lid swung open, a niche for the key half
  kOuterRing,          // the outer ring, turned about its centre; its notch points up at 0
  kInnerRing,          // the inner ring, the same
  kComputerBg,         // 960 x 640 opaque, the screen dark
  kComputerOn,         // 960 x 640 overlay: the lit screen with the chevrons
  kDirectionLockBg,    // 960 x 640 opaque
  kDirectionLockOpen,  // 960 x 640 overlay: the lock's door open, a niche for the key half
  kLeftPressed,        // the pressed right button's picture, drawn mirrored for the left one
  kRightPressed,
  kDoorBg,
  kWindowBg,
  kPictureEnd
};

inline constexpr room::WallFiles kWalls{{"images/a_stage34/main_0_r34@2x.jpg", "images/a_stage34/main_1_r34@2x.jpg",
                                         "images/a_stage34/main_2_r34@2x.jpg", "images/a_stage34/main_3_r34@2x.jpg"},
                                        "images/a_stage34/stageleftarrow_r34@2x.png"};

inline constexpr room::PictureFile kPictures[] = {
    {kBigCard, "images/a_stage34/big_card_r34@2x.png"},
    {kBigKey1, "images/a_stage34/big_key1_r34@2x.png"},
    {kBigKey2, "images/a_stage34/big_key2_r34@2x.png"},
    {kBigPhone, "images/a_stage34/big_phone_r34@2x.png"},
    {kIconCard, "images/a_stage34/big_card_r34@2x.png"},
    {kIconKey1, "images/a_stage34/big_key1_r34@2x.png"},
    {kIconKey2, "images/a_stage34/big_key2_r34@2x.png"},
    {kIconPhone, "images/a_stage34/big_phone_r34@2x.png"},
    {kCircleLockBg, "images/a_stage34/concrete_circlelock_bg_r34@2x.jpg"},
    {kCircleLockOpen, "images/a_stage34/concrete_circlelock_bg2_r34@2x.png"},
    {kOuterRing, "images/a_stage34/concrete_circlelock_button1_r34@2x.png"},
    {kInnerRing, "images/a_stage34/concrete_circlelock_button2_r34@2x.png"},
    {kComputerBg, "images/a_stage34/concrete_computer_bg_r34@2x.jpg"},
    {kComputerOn, "images/a_stage34/concrete_computer_bg2_r34@2x.png"},
    {kDirectionLockBg, "images/a_stage34/concrete_directionlock_bg_r34@2x.jpg"},
    {kDirectionLockOpen, "images/a_stage34/concrete_directionlock_bg2_r34@2x.png"},
    {kLeftPressed, "images/a_stage34/concrete_directionlock_button_r34@2x.png"},
    {kRightPressed, "images/a_stage34/concrete_directionlock_button_r34@2x.png"},
    {kDoorBg, "images/a_stage34/concrete_door_bg_r34@2x.jpg"},
    {kWindowBg, "images/a_stage34/concrete_window_bg_r34@2x.jpg"},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigCard, "ids run without gaps");

// The first half's icon once the halves are joined.
inline constexpr const char* kJoinedKeyFile = "images/a_stage34/big_key1_fixed_r34@2x.png";

// ---- wall spots ----
inline constexpr Rect kComputerOnWall{180, 260, 205, 265};
inline constexpr Rect kWindowOnWall{194, 321, 89, 219};
inline constexpr Rect kDirectionLockOnWall{38, 138, 217, 317};  // wall 2, run by the room: its entry clears the buttons
inline constexpr Rect kCircleLockOnWall{356, 436, 118, 208};
inline constexpr LyingItem kPhoneOnWall{.wall = 3, .spot = {148, 198, 215, 255}, .drawAt = {163, 224}, .item = kPhone};
inline constexpr Rect kDoorOnWall{261, 341, 88, 268};

// Which spot opens which close-up, and what lies where; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kComputerOnWall, .closeup = kComputerView},
    {.wall = 1, .spot = kWindowOnWall, .closeup = kWindowView},
    {.wall = 2, .spot = kCircleLockOnWall, .closeup = kCircleLockView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
};
inline constexpr LyingItem kLying[] = {kPhoneOnWall};

// ---- circle lock: the inner ring lies inside the outer one and is tested first ----
inline constexpr int kQuarterTurn = 90;  // degrees clockwise a step
inline constexpr Rect kInnerRingSpot{219, 271, 88, 138};
inline constexpr Rect kOuterRingSpot{191, 299, 66, 161};
inline constexpr int kInner = 0, kOuter = 1;  // the rings' order in the lock
inline constexpr room::WheelLock kCircleLock{2, {kInnerRingSpot, kOuterRingSpot}, {1, 3}, 0, 3};
inline constexpr Point kOuterRingAt{198, 66};
inline constexpr Point kInnerRingAt{220, 88};
inline constexpr double kOuterRingSize = 94;  // both rings share the centre (245, 113)
inline constexpr double kInnerRingSize = 50;
inline constexpr Rect kKey1InLock{211, 281, 220, 270};
inline constexpr Point kKey1InLockAt{230, 229};

// ---- direction lock: right, left, left ----
inline constexpr int kRight = 1, kLeft = 2;  // buttons as the sequence names them
inline constexpr int kDirectionCode[] = {kRight, kLeft, kLeft};
inline constexpr Rect kRightButton{293, 323, 205, 235};
inline constexpr Rect kLeftButton{199, 229, 205, 235};
inline constexpr Point kLeftPressedAt{197, 201};  // the picture mirrored
inline constexpr Point kRightPressedAt{289, 201};
inline constexpr double kButtonSize = 38;
inline constexpr Rect kKey2InLock{229, 289, 155, 205};
inline constexpr Point kKey2InLockAt{243, 162};
inline constexpr float kKeyInLockScale = 0.2f;

// Each lock, once open (state 2), holds a half of the key.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kCircleLockView,
     .state = 2,
     .spot = kKey1InLock,
     .drawAt = kKey1InLockAt,
     .scale = kKeyInLockScale,
     .item = kKey1},
    {.closeup = kDirectionLockView,
     .state = 2,
     .spot = kKey2InLock,
     .drawAt = kKey2InLockAt,
     .scale = kKeyInLockScale,
     .item = kKey2},
};

// ---- computer and door ----
inline constexpr Rect kCardReader{179, 319, 98, 188};  // the screen and its reader beneath
inline constexpr Rect kDoorLock{170, 340, 12, 312};
inline constexpr Point kKey2OverKey1At{150, 60};  // the second half over the first in the first half's view

}  // namespace level34
