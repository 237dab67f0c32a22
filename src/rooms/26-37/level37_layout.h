#pragma once
// Room 37's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level37.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The four word locks have two wheels each over the same four symbols (word1..word4 in the file names):
//   word1 sun, word2 moon, word3 star, word4 heart.
// Each clue shows its lock's code left to right and shares a motif with the lock's frame:
//   wallpaper lock (wall 0, wallpaper pattern) <- the wallpaper close-up, in its pattern: sun, moon
//   light lock (wall 1, a bulb)                <- the two boards laid over one another: heart, moon
//   clock lock (wall 2, a clock face)          <- the phone's screen, a clock face: star, heart
//   window lock (wall 3, a window frame)       <- the lit light, a window-shaped pool of light: star, sun
// A board half alone, the phone's back and the unlit corner show no symbol.

#include "rooms/framework/layout.h"

namespace level37 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBoard1 = 1, kBoard2, kKey, kPhone, kItemEnd };

// ---- close-ups: the numbers the walls open ----
enum Closeup : int {
  kDoorView,
  kCabinetView,
  kLightView,
  kClockLockView,
  kLightLockView,
  kWallpaperLockView,
  kWindowLockView,
  kWallpaperView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBoard1 = 1600,  // 360 x 360, clear ground; board 1 alone
  kBigBoard2,         // 360 x 360; drawn over board 1 at the same place, the halves line up
  kBigKey,
  kBigPhone,
  kIconBoard1,  // the icons share the big pictures' files
  kIconBoard2,
  kIconKey,
  kIconPhone,
  kCabinetBg,           // 960 x 640 opaque
  kCabinetOpen,         // 960 x 640 overlay: doors open, an empty shelf at the key's place
  kIndicatorWallpaper,  // small lamp of the cabinet, one per lock, lit
  kIndicatorLight,
  kIndicatorClock,
  kIndicatorWindow,
  kLightBg,      // 960 x 640 opaque: the unlit corner lamp
  kLightOn,      // 960 x 640 opaque: the same lamp lit, its window-shaped pool shows star, sun
  kOpenMark,     // over a word lock that is open
  kClockLockBg,  // the four word locks' close-ups, 960 x 640 opaque, wheels' windows empty
  kLightLockBg,
  kWallpaperLockBg,
  kWindowLockBg,
  kLeftSymbol,  // four ids: sun, moon, star, heart
  kRightSymbol = kLeftSymbol + 4,
  kWallpaperBg = kRightSymbol + 4,  // 960 x 640 opaque: the wallpaper near, sun and moon in its pattern
  kDoorBg,
  kPictureEnd
};

// The wheels' symbols, as wheel positions.
inline constexpr int kSun = 0, kMoon = 1, kStar = 2, kHeart = 3;

inline constexpr room::WallFiles kWalls{{"images/a_stage37/main_0_r37@2x.jpg", "images/a_stage37/main_1_r37@2x.jpg",
                                         "images/a_stage37/main_2_r37@2x.jpg", "images/a_stage37/main_3_r37@2x.jpg"},
                                        "images/a_stage37/stageleftarrow_r37@2x.png"};

// Every room picture in id order (the symbol files twice, so that both wheels can show one symbol at once).
inline constexpr room::PictureFile kPictures[] = {
    {kBigBoard1, "images/a_stage37/big_board1_r37@2x.png"},
    {kBigBoard2, "images/a_stage37/big_board2_r37@2x.png"},
    {kBigKey, "images/a_stage37/big_key_r37@2x.png"},
    {kBigPhone, "images/a_stage37/big_phone_r37@2x.png"},
    {kIconBoard1, "images/a_stage37/big_board1_r37@2x.png"},
    {kIconBoard2, "images/a_stage37/big_board2_r37@2x.png"},
    {kIconKey, "images/a_stage37/big_key_r37@2x.png"},
    {kIconPhone, "images/a_stage37/big_phone_r37@2x.png"},
    {kCabinetBg, "images/a_stage37/concrete_cabinet_lock_bg_r37@2x.jpg"},
    {kCabinetOpen, "images/a_stage37/concrete_cabinet_lock_bg2_r37@2x.png"},
    {kIndicatorWallpaper, "images/a_stage37/concrete_cabinet_lock_button_r37@2x.jpg"},
    {kIndicatorLight, "images/a_stage37/concrete_cabinet_lock_button_r37@2x.jpg"},
    {kIndicatorClock, "images/a_stage37/concrete_cabinet_lock_button_r37@2x.jpg"},
    {kIndicatorWindow, "images/a_stage37/concrete_cabinet_lock_button_r37@2x.jpg"},
    {kLightBg, "images/a_stage37/concrete_light_bg_r37@2x.jpg"},
    {kLightOn, "images/a_stage37/concrete_light_bg2_r37@2x.jpg"},
    {kOpenMark, "images/a_stage37/concrete_lock_button_r37@2x.png"},
    {kClockLockBg, "images/a_stage37/concrete_lock_clock_bg_r37@2x.jpg"},
    {kLightLockBg, "images/a_stage37/concrete_lock_light_bg_r37@2x.jpg"},
    {kWallpaperLockBg, "images/a_stage37/concrete_lock_wallpaper_bg_r37@2x.jpg"},
    {kWindowLockBg, "images/a_stage37/concrete_lock_window_bg_r37@2x.jpg"},
    {kLeftSymbol + kSun, "images/a_stage37/concrete_lock_word1_r37@2x.png"},
    {kLeftSymbol + kMoon, "images/a_stage37/concrete_lock_word2_r37@2x.png"},
    {kLeftSymbol + kStar, "images/a_stage37/concrete_lock_word3_r37@2x.png"},
    {kLeftSymbol + kHeart, "images/a_stage37/concrete_lock_word4_r37@2x.png"},
    {kRightSymbol + kSun, "images/a_stage37/concrete_lock_word1_r37@2x.png"},
    {kRightSymbol + kMoon, "images/a_stage37/concrete_lock_word2_r37@2x.png"},
    {kRightSymbol + kStar, "images/a_stage37/concrete_lock_word3_r37@2x.png"},
    {kRightSymbol + kHeart, "images/a_stage37/concrete_lock_word4_r37@2x.png"},
    {kWallpaperBg, "images/a_stage37/concrete_wallpaper_bg_r37@2x.jpg"},
    {kDoorBg, "images/a_stage37/concrete_door_bg_r37@2x.jpg"},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBoard1, "ids run without gaps");

// Board 1's icon and item view once board 2 is joined to it.
inline constexpr const char* kJoinedBoardFile = "images/a_stage37/big_board1_fixed_r37@2x.png";

// ---- wall spots ----
inline constexpr Rect kWallpaperOnWall{272, 352, 72, 222};
inline constexpr Rect kWallpaperLockOnWall{120, 240, 77, 127};
inline constexpr Rect kCabinetOnWall{126, 226, 196, 246};
inline constexpr Rect kDoorOnWall{365, 435, 105, 255};
inline constexpr Rect kLightLockOnWall{180, 230, 156, 216};
inline constexpr Rect kClockLockOnWall{375, 435, 55, 105};
inline constexpr Rect kLightOnWall{420, 470, 210, 260};  // the corner lamp
inline constexpr Rect kWindowLockOnWall{391, 431, 171, 211};
inline constexpr LyingItem kBoard2OnWall{
    .wall = 1, .spot = {257, 297, 166, 206}, .drawAt = {268, 176}, .item = kBoard2};
inline constexpr LyingItem kBoard1OnWall{
    .wall = 2, .spot = {341, 381, 193, 233}, .drawAt = {354, 201}, .item = kBoard1};
inline constexpr LyingItem kPhoneOnWall{.wall = 3, .spot = {264, 319, 169, 209}, .drawAt = {283, 181}, .item = kPhone};

// Which spot opens which close-up, and what lies where; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kWallpaperOnWall, .closeup = kWallpaperView},
    {.wall = 0, .spot = kWallpaperLockOnWall, .closeup = kWallpaperLockView},
    {.wall = 0, .spot = kCabinetOnWall, .closeup = kCabinetView},
    {.wall = 0, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 1, .spot = kLightLockOnWall, .closeup = kLightLockView},
    {.wall = 2, .spot = kClockLockOnWall, .closeup = kClockLockView},
    {.wall = 3, .spot = kLightOnWall, .closeup = kLightView},
    {.wall = 3, .spot = kWindowLockOnWall, .closeup = kWindowLockView},
};
inline constexpr LyingItem kLying[] = {kBoard2OnWall, kBoard1OnWall, kPhoneOnWall};

// ---- close-ups ----
inline constexpr Rect kLightSwitch{224, 294, 168, 218};
inline constexpr Rect kKeyInCabinet{205, 265, 238, 278};
inline constexpr Point kKeyInCabinetAt{220, 241};
inline constexpr float kKeyInCabinetScale = 0.2f;
// The key waits on the shelf of the open cabinet (state 2).
inline constexpr room::CloseupItem kInCloseups[] = {{.closeup = kCabinetView,
                                                     .state = 2,
                                                     .spot = kKeyInCabinet,
                                                     .drawAt = kKeyInCabinetAt,
                                                     .scale = kKeyInCabinetScale,
                                                     .item = kKey}};
inline constexpr Rect kDoorKeyhole{175, 355, 25, 325};
inline constexpr Point kBoard2OverBoard1At{150, 60};  // board 2 over board 1 in board 1's view
inline constexpr Point kBoard1FrameAt{150, 55};

// ---- where the clues stand (for the painter; the codes below are what they show) ----
inline constexpr Point kWallpaperClueAt{240.8f, 104.6f};  // in the wallpaper close-up
inline constexpr Point kBoardClueAt{90, 90};  // middle of the joined boards, in big-picture units (180 x 180)
inline constexpr Point kPhoneClueAt{90, 80};  // on the phone's screen, in big-picture units
inline constexpr Point kLitClueAt{190, 140};  // in the lit light's pool, left of the lamp

// ---- the word locks: two wheels of four symbols; wheel i spans x a + i * w .. a + (i + 1) * w ----
inline constexpr Point kLeftSymbolAt{219, 177};
inline constexpr Point kRightSymbolAt{277, 177};
inline constexpr Point kOpenMarkAt{247, 138};

struct WordLock {
  room::WheelLock wheels;
  int background = 0;
  int indicator = 0;  // the cabinet's lamp of this lock, lit once it is open
  Point indicatorAt;
};

constexpr room::WheelLock wordWheels(float a, float w, float y1, float y2, int left, int right) {
  return {2, {room::rowCell(a, w, 0, y1, y2), room::rowCell(a, w, 1, y1, y2)}, {left, right}, kSun, kHeart};
}

inline constexpr WordLock kWallpaperLock{
    wordWheels(200, 57, 141, 230, kSun, kMoon), kWallpaperLockBg, kIndicatorWallpaper, {145, 231}};
inline constexpr WordLock kLightLock{
    wordWheels(201, 56, 125, 241, kHeart, kMoon), kLightLockBg, kIndicatorLight, {230, 169}};
inline constexpr WordLock kClockLock{
    wordWheels(201, 56, 129, 244, kStar, kHeart), kClockLockBg, kIndicatorClock, {230, 206}};
inline constexpr WordLock kWindowLock{
    wordWheels(200, 58, 128, 234, kStar, kSun), kWindowLockBg, kIndicatorWindow, {316, 231}};

// Where a hint page shows a lock's two symbols over its miniature.
inline constexpr Point kHintLeftSymbolAt{232, 160};
inline constexpr Point kHintRightSymbolAt{255, 160};

}  // namespace level37
