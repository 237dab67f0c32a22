#pragma once
// Room 30's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level30.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The number lock (wall 0) has three wheels, top to bottom, each marked on its left with a sign: mitten, star, pine.
// The opened book shows the same three signs in three rows, top to bottom, in counts: 2 mittens, 7 stars, 6 pines.
// The wall lock (wall 2) rings its three keyholes in the keys' colours, left to right green, yellow, purple, each
// with the shape of that key's bow (green leaf, yellow sun, purple grapes), so the keys go in by colour and shape.

#include "rooms/framework/layout.h"

namespace level30 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBook = 1, kBook2, kCard, kGreenKey, kLighter, kPurpleKey, kSnowman, kYellowKey, kItemEnd };

// ---- close-ups: the numbers the walls open (none is 0) ----
enum Closeup : int { kDoorView = 1, kNumLockView, kWallLockView, kDrawerView, kSnowView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBook = 1600,  // 360 x 360, clear ground
  kBigBook2,        // the book opened: the counting rows
  kBigCard,
  kBigGreenKey,
  kBigLighter,
  kBigPurpleKey,
  kBigSnowman,
  kBigYellowKey,
  kIconBook,  // the icons share the big pictures' files
  kIconBook2,
  kIconCard,
  kIconGreenKey,
  kIconLighter,
  kIconPurpleKey,
  kIconSnowman,
  kIconYellowKey,
  kDoorBg,                     // 960 x 640 opaque
  kDrawerBg,                   // 960 x 640 opaque: the drawer pulled out, empty
  kNumLockBg,                  // 960 x 640 opaque: the lock box shut, wheels' windows empty
  kNumLockOpen,                // 960 x 640 overlay: the box's lid open, an empty cushion
  kSnowBg,                     // 960 x 640 opaque: the snowy sill, no snowman
  kWallLockBg,                 // 960 x 640 opaque: the plate with three coloured keyholes
  kWallLockOpen,               // 960 x 640 overlay: the plate swung open, an empty niche
  kKeyInHole,                  // three ids, one per keyhole: a key bow standing in its hole
  kTopDigit = kKeyInHole + 3,  // ten ids a wheel: digits 0 to 9
  kMiddleDigit = kTopDigit + 10,
  kBottomDigit = kMiddleDigit + 10,
  kPictureEnd = kBottomDigit + 10
};

inline constexpr room::WallFiles kWalls{{"images/a_stage30/main_0_r30@2x.jpg", "images/a_stage30/main_1_r30@2x.jpg",
                                         "images/a_stage30/main_2_r30@2x.jpg", "images/a_stage30/main_3_r30@2x.jpg"},
                                        "images/a_stage30/stageleftarrow_r30@2x.png"};

// Every room picture in id order (the icons and the three wheels' digits load their files again).
inline constexpr room::PictureFile kPictures[] = {
    {kBigBook, "images/a_stage30/big_book_r30@2x.png"},
    {kBigBook2, "images/a_stage30/big_book2_r30@2x.png"},
    {kBigCard, "images/a_stage30/big_card_r30@2x.png"},
    {kBigGreenKey, "images/a_stage30/big_green_key_r30@2x.png"},
    {kBigLighter, "images/a_stage30/big_lighter_r30@2x.png"},
    {kBigPurpleKey, "images/a_stage30/big_purple_key_r30@2x.png"},
    {kBigSnowman, "images/a_stage30/big_snowman_r30@2x.png"},
    {kBigYellowKey, "images/a_stage30/big_yellow_key_r30@2x.png"},
    {kIconBook, "images/a_stage30/big_book_r30@2x.png"},
    {kIconBook2, "images/a_stage30/big_book2_r30@2x.png"},
    {kIconCard, "images/a_stage30/big_card_r30@2x.png"},
    {kIconGreenKey, "images/a_stage30/big_green_key_r30@2x.png"},
    {kIconLighter, "images/a_stage30/big_lighter_r30@2x.png"},
    {kIconPurpleKey, "images/a_stage30/big_purple_key_r30@2x.png"},
    {kIconSnowman, "images/a_stage30/big_snowman_r30@2x.png"},
    {kIconYellowKey, "images/a_stage30/big_yellow_key_r30@2x.png"},
    {kDoorBg, "images/a_stage30/concrete_door_bg_r30@2x.jpg"},
    {kDrawerBg, "images/a_stage30/concrete_drawer_bg_r30@2x.jpg"},
    {kNumLockBg, "images/a_stage30/concrete_numlock_bg_r30@2x.jpg"},
    {kNumLockOpen, "images/a_stage30/concrete_numlock2_bg_r30@2x.png"},
    {kSnowBg, "images/a_stage30/concrete_snowbg_bg_r30@2x.jpg"},
    {kWallLockBg, "images/a_stage30/concrete_walllock_bg_r30@2x.jpg"},
    {kWallLockOpen, "images/a_stage30/concrete_walllock2_bg_r30@2x.png"},
    {kKeyInHole + 0, "images/a_stage30/concrete_walllock_button_r30@2x.png"},
    {kKeyInHole + 1, "images/a_stage30/concrete_walllock_button_r30@2x.png"},
    {kKeyInHole + 2, "images/a_stage30/concrete_walllock_button_r30@2x.png"},
    ROOM_DIGIT_FILES(kTopDigit, "images/a_stage30/", "_r30@2x.png"),
    ROOM_DIGIT_FILES(kMiddleDigit, "images/a_stage30/", "_r30@2x.png"),
    ROOM_DIGIT_FILES(kBottomDigit, "images/a_stage30/", "_r30@2x.png"),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBook, "ids run without gaps");

// ---- wall spots ----
inline constexpr Rect kNumLockOnWall{13, 113, 178, 278};
inline constexpr Rect kDoorOnWall{250, 380, 95, 265};
inline constexpr Rect kWallLockOnWall{189, 309, 106, 186};
inline constexpr Rect kSnowOnWall{161, 241, 171, 228};    // the snowy sill
inline constexpr Rect kDrawerOnWall{158, 258, 228, 268};  // under the sill
inline constexpr LyingItem kBookOnWall{
    .wall = 2, .spot = {216, 286, 226, 286}, .drawAt = {230, 236}, .scale = 0.2f, .item = kBook};
// The lighter's spot reaches under the sill's and the drawer's, which take a tap there first: the room runs it
// after the tables, and it stays out of them.
inline constexpr LyingItem kLighterOnWall{
    .wall = 3, .spot = {94, 164, 194, 244}, .drawAt = {121, 212}, .item = kLighter};

// Which spot opens which close-up, and what lies where; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kNumLockOnWall, .closeup = kNumLockView},
    {.wall = 1, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 2, .spot = kWallLockOnWall, .closeup = kWallLockView},
    {.wall = 3, .spot = kSnowOnWall, .closeup = kSnowView},
    {.wall = 3, .spot = kDrawerOnWall, .closeup = kDrawerView},
};
inline constexpr LyingItem kLying[] = {kBookOnWall};

// ---- close-ups ----
// The card and the keys lie in their close-ups at a fifth, the snowman at two fifths.
inline constexpr CloseupItem kYellowKeyInDrawer{
    .closeup = kDrawerView, .spot = {285, 345, 171, 221}, .drawAt = {297, 177}, .item = kYellowKey};
inline constexpr CloseupItem kSnowmanOnSill{
    .closeup = kSnowView, .spot = {217, 297, 180, 250}, .drawAt = {224, 179}, .scale = 0.4f, .item = kSnowman};

// The number lock: wheel i (top, middle, bottom) spans y 73 + 68i .. 141 + 68i; the shared edges belong to the
// upper wheel, which is tested first.
inline constexpr room::WheelLock kNumLock{
    3, {{168, 304, 73, 141}, {168, 304, 141, 209}, {168, 304, 209, 277}}, {2, 7, 6}, 0, 9};
inline constexpr Point kDigitAt[3] = {{213, 80}, {213, 151}, {213, 218}};
inline constexpr CloseupItem kPurpleKeyInBox{.closeup = kNumLockView,
                                             .state = 2,
                                             .spot = {213, 273, 160, 210},
                                             .drawAt = {224, 167},
                                             .item = kPurpleKey,
                                             .afterRules = true};

// The wall lock's keyholes, left to right green, yellow, purple, and where a key stands in each.
struct Keyhole {
  Rect spot;
  Point keyAt;
};
inline constexpr Keyhole kKeyholes[3] = {
    {{169, 209, 135, 175}, {185, 140}}, {{232, 272, 135, 175}, {250, 140}}, {{298, 338, 135, 175}, {314, 140}}};
inline constexpr CloseupItem kCardInNiche{.closeup = kWallLockView,
                                          .state = 2,
                                          .spot = {235, 285, 140, 190},
                                          .drawAt = {244, 143},
                                          .item = kCard,
                                          .afterRules = true};

// What waits in the close-ups; the room base runs it. The purple key and the card wait behind the room's locks,
// which open in the frame a solved lock is reopened: a tap of that frame on the item still takes it.
inline constexpr CloseupItem kInCloseups[] = {kYellowKeyInDrawer, kSnowmanOnSill, kPurpleKeyInBox, kCardInNiche};

inline constexpr Rect kDoorLatch{130, 430, 30, 230};

// Where a hint page shows the number lock's present digits over its miniature.
inline constexpr Point kHintDigitAt[3] = {{230, 122}, {230, 150}, {230, 177}};

// ---- what the clues show (for the painter) ----
// Rows of the opened book, top to bottom: the wheel's sign and how many of it.
inline constexpr int kBookCounts[3] = {kNumLock.code[0], kNumLock.code[1], kNumLock.code[2]};

}  // namespace level30
