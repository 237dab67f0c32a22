#pragma once
// Room 31's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level31.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// Three locks, each tied to its clue by a motif:
//   number lock (wall 1, an earphone badge on its lid) <- the tag tied to the earphone, seen in its item view:
//     three windows of dots, 2 8 8 left to right.
//   colour lock (wall 1, each button under a dart flight of its own colour and pattern) <- the dartboard close-up:
//     the darts stand in sectors 7, 5 and 2; the lock's flights give the order.
//   phone lock (wall 3, a payphone with two keys marked one and two pips) <- the chalk slate beside the dartboard
//     on wall 1, headed by a handset: two rows of tallies, 7 on the one-pip row, 6 on the two-pip row.
// The door's slots (wall 2) carry the cards' colours and shapes: green circle, red triangle, yellow square.

#include "rooms/framework/layout.h"

namespace level31 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory; no item has id 2 (its picture ids stay unused, so that every icon
// is the base + id - 1) ----
enum Item : int { kEarphone = 1, kGreenCard = 3, kRedCard, kYellowCard, kItemEnd };

// ---- close-ups: the numbers the walls open ----
enum Closeup : int { kColorLockView = 1, kDartboardView, kNumLockView, kPhoneLockView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigEarphone = 1600,  // 360 x 360, clear ground
  kBigEarphoneTag,      // 360 x 360; drawn over the earphone at the same place: the tag with the dots
  kBigGreenCard,
  kBigRedCard,
  kBigYellowCard,
  kIconEarphone,  // the icons share the big pictures' files; icon of item k is kIconEarphone + k - 1
  kIconEarphoneTag,
  kIconGreenCard,
  kIconRedCard,
  kIconYellowCard,
  kColorLockBg,                     // 960 x 640 opaque: buttons' faces empty
  kColorLockOpen,                   // 960 x 640 overlay: the lid up, an empty tray under the red card's place
  kDartboardBg,                     // 960 x 640 opaque: the board near, three darts in it
  kNumLockBg,                       // 960 x 640 opaque: wheels' windows empty
  kNumLockOpen,                     // overlay: the strongbox open, an empty shelf under the green card's place
  kPhoneLockBg,                     // 960 x 640 opaque: the payphone near, its two keys empty
  kPhoneLockOpen,                   // overlay: the card tray open
  kCardInSlot,                      // three ids: the end of a card standing in a door slot (one picture for every slot)
  kLeftDigit = kCardInSlot + 3,     // ten ids: digits 0..9 of the left wheel or button
  kMiddleDigit = kLeftDigit + 10,   // the middle one, and the phone's right key
  kRightDigit = kMiddleDigit + 10,  // the right one
  kPictureEnd = kRightDigit + 10
};

inline constexpr room::WallFiles kWalls{{"images/a_stage31/main_0_r31@2x.jpg", "images/a_stage31/main_1_r31@2x.jpg",
                                         "images/a_stage31/main_2_r31@2x.jpg", "images/a_stage31/main_3_r31@2x.jpg"},
                                        "images/a_stage31/stageleftarrow_r31@2x.png"};

// Every room picture in id order (the item files twice, the slot picture thrice, the digits once a position).
inline constexpr room::PictureFile kPictures[] = {
    {kBigEarphone, "images/a_stage31/big_earphone_r31@2x.png"},
    {kBigEarphoneTag, "images/a_stage31/big_earphone2_r31@2x.png"},
    {kBigGreenCard, "images/a_stage31/big_green_card_r31@2x.png"},
    {kBigRedCard, "images/a_stage31/big_red_card_r31@2x.png"},
    {kBigYellowCard, "images/a_stage31/big_yellow_card_r31@2x.png"},
    {kIconEarphone, "images/a_stage31/big_earphone_r31@2x.png"},
    {kIconEarphoneTag, "images/a_stage31/big_earphone2_r31@2x.png"},
    {kIconGreenCard, "images/a_stage31/big_green_card_r31@2x.png"},
    {kIconRedCard, "images/a_stage31/big_red_card_r31@2x.png"},
    {kIconYellowCard, "images/a_stage31/big_yellow_card_r31@2x.png"},
    {kColorLockBg, "images/a_stage31/concrete_colorlock_bg_r31@2x.jpg"},
    {kColorLockOpen, "images/a_stage31/concrete_colorlock2_bg_r31@2x.png"},
    {kDartboardBg, "images/a_stage31/concrete_dartboard_bg_r31@2x.jpg"},
    {kNumLockBg, "images/a_stage31/concrete_numlock_bg_r31@2x.jpg"},
    {kNumLockOpen, "images/a_stage31/concrete_numlock2_bg_r31@2x.png"},
    {kPhoneLockBg, "images/a_stage31/concrete_phonelock_bg_r31@2x.jpg"},
    {kPhoneLockOpen, "images/a_stage31/concrete_phonelock2_bg_r31@2x.png"},
    {kCardInSlot + 0, "images/a_stage31/main_door_button_r31@2x.png"},
    {kCardInSlot + 1, "images/a_stage31/main_door_button_r31@2x.png"},
    {kCardInSlot + 2, "images/a_stage31/main_door_button_r31@2x.png"},
    ROOM_DIGIT_FILES(kLeftDigit, "images/a_stage31/", "_r31@2x.png"),
    ROOM_DIGIT_FILES(kMiddleDigit, "images/a_stage31/", "_r31@2x.png"),
    ROOM_DIGIT_FILES(kRightDigit, "images/a_stage31/", "_r31@2x.png"),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigEarphone, "ids run without gaps");

// A digit picture is 50 x 50 units with its glyph centred, at most this wide and tall (the phone's keys are small).
inline constexpr float kDigitBox = 50, kDigitGlyphWidth = 24, kDigitGlyphHeight = 30;

// ---- wall spots ----
inline constexpr LyingItem kEarphoneOnWall{
    .wall = 0, .spot = {238, 308, 226, 286}, .drawAt = {253, 237}, .scale = 0.2f, .item = kEarphone};
inline constexpr Rect kDartboardOnWall{196, 307, 68, 164};
inline constexpr Rect kNumLockOnWall{88, 231, 170, 273};
inline constexpr Rect kColorLockOnWall{235, 418, 166, 289};
inline constexpr Rect kSlateOnWall{322, 410, 76, 150};  // wall 1: the phone's clue (not a hotspot)
inline constexpr Rect kPhoneLockOnWall{25, 85, 173, 273};

// Which spot opens which close-up, and what lies where; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 1, .spot = kDartboardOnWall, .closeup = kDartboardView},
    {.wall = 1, .spot = kNumLockOnWall, .closeup = kNumLockView},
    {.wall = 1, .spot = kColorLockOnWall, .closeup = kColorLockView},
    {.wall = 3, .spot = kPhoneLockOnWall, .closeup = kPhoneLockView},
};
inline constexpr LyingItem kLying[] = {kEarphoneOnWall};

// Wall 2: the door's three slots, green (left), red (middle), yellow (right), and where a card shows in each.
struct Slot {
  Rect spot;
  Point cardAt;
};
inline constexpr Slot kDoorSlots[3] = {
    {{141, 171, 188, 218}, {153, 197}}, {{208, 238, 188, 218}, {219, 197}}, {{270, 300, 188, 218}, {281, 197}}};
// The card's end stands from its draw point down into the slit near the slot's foot, over the slot's shape.
inline constexpr float kCardInSlotWidth = 8, kCardInSlotHeight = 19;

// ---- close-ups: the locks ----
struct CardLock {
  room::WheelLock wheels;
  Point digitAt[3];  // each wheel's digit picture, left top
  Rect cardSpot;     // where the card is taken once the lock is open
  Point cardAt;      // where it lies, at scale kCardScale
  Point hintDigitAt[3];
};
inline constexpr float kCardScale = 0.1f;

inline constexpr CardLock kNumLock{
    {3,
     {room::rowCell(161, 63, 0, 118, 202), room::rowCell(161, 63, 1, 118, 202), room::rowCell(161, 63, 2, 118, 202)},
     {2, 8, 8}},
    {{167, 135}, {229, 135}, {293, 135}},
    {235, 295, 150, 200},
    {248, 160},
    {{211, 144}, {236, 144}, {262, 144}}};
inline constexpr CardLock kColorLock{
    {3,
     {room::rowCell(141, 66, 0, 151, 234), room::rowCell(141, 66, 1, 151, 234), room::rowCell(141, 66, 2, 151, 234)},
     {7, 5, 2}},
    {{149, 168}, {215, 168}, {280, 168}},
    {216, 276, 185, 235},
    {235, 195},
    {{204, 157}, {231, 157}, {257, 157}}};
inline constexpr CardLock kPhoneLock{{2, {{226, 251, 121, 146}, {256, 281, 121, 146}}, {7, 6}},
                                     {{212, 110}, {242, 110}},
                                     {233, 283, 238, 278},
                                     {248, 244},
                                     {{229, 134}, {241, 134}}};

// Each lock's card waits in its open close-up (state 2).
constexpr room::CloseupItem cardIn(int closeup, const CardLock& lock, int card) {
  return {
      .closeup = closeup, .state = 2, .spot = lock.cardSpot, .drawAt = lock.cardAt, .scale = kCardScale, .item = card};
}
inline constexpr room::CloseupItem kInCloseups[] = {
    cardIn(kNumLockView, kNumLock, kGreenCard),
    cardIn(kColorLockView, kColorLock, kRedCard),
    cardIn(kPhoneLockView, kPhoneLock, kYellowCard),
};

// ---- where the clues stand (for the painter; the codes above are what they show) ----
inline constexpr Point kTagDotsAt{90, 128};     // middle of the tag's three windows, big-picture units (180 x 180)
inline constexpr Point kDartboardAt{240, 185};  // the board's centre in its close-up
inline constexpr float kDartboardRadius = 118;  // to the outer edge of the number ring

}  // namespace level31
