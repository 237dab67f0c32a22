#pragma once
// Room 12's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level12.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The drawer's lock (wall 1) has four wheels with a colon between the second and the third and a clock's two
// hands engraved on its plate: it asks for a time. The longcase clock beside it shows ten to two on a face whose
// inner ring counts the afternoon hours 13 to 24, and the sun stands high in its day window: 13:50, so 1 3 5 0.
// The four stone pieces differ in shape and pattern; each hollow of the box is cut to its piece, at the place where
// the piece is drawn at full size, so a piece fills its own hollow exactly and no other.

#include <array>
#include <cstddef>

#include "rooms/framework/layout.h"

namespace level12 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBall = 1, kBook, kBox, kKey, kScissors, kStoneLeft, kStoneRight, kStoneUp, kStoneDown, kItemEnd };

// ---- close-ups: the numbers the walls open. No spot opens 1; its id is stored all the same ----
enum Closeup : int { kSpareView = 1, kDoorView, kDrawerView, kClockView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBall = 1600,  // 360 x 360, clear ground: a patchwork ball
  kBigBook,
  kBigBox,
  kBigKey,
  kBigScissors,
  kBigStoneLeft,  // the four pieces, each placed in its picture where its hollow lies when drawn at its box point
  kBigStoneRight,
  kBigStoneUp,
  kBigStoneDown,
  kBigBook2,  // the book open, a niche cut in its pages
  kIconBall,  // the icons share the big pictures' files
  kIconBook,
  kIconBox,
  kIconKey,
  kIconScissors,
  kIconStoneLeft,
  kIconStoneRight,
  kIconStoneUp,
  kIconStoneDown,
  kBoxBg,      // 960 x 640 opaque: the box's lid with its four empty hollows
  kBoxOpenBg,  // 960 x 640 opaque: the box open, a velvet bed for the key
  kClockBg,    // 960 x 640 opaque: the longcase clock's face near
  kDoorBg,
  kDrawerBg,      // the drawer shut, the wheels' windows empty
  kDrawerOpenBg,  // the drawer pulled out, a bed for the right piece
  kDigit,         // four sets of ten digits: set s digit d is kDigit + 10 s + d
  kPictureEnd = kDigit + 40
};

inline constexpr room::WallFiles kWalls{{"images/a_stage12/main_0_r12@2x.jpg", "images/a_stage12/main_1_r12@2x.jpg",
                                         "images/a_stage12/main_2_r12@2x.jpg", "images/a_stage12/main_3_r12@2x.jpg"},
                                        "images/a_stage12/stageleftarrow_r12@2x.png"};

inline constexpr const char* kDigitFiles[10] = {"images/a_stage12/n00_r12@2x.png", "images/a_stage12/n01_r12@2x.png",
                                                "images/a_stage12/n02_r12@2x.png", "images/a_stage12/n03_r12@2x.png",
                                                "images/a_stage12/n04_r12@2x.png", "images/a_stage12/n05_r12@2x.png",
                                                "images/a_stage12/n06_r12@2x.png", "images/a_stage12/n07_r12@2x.png",
                                                "images/a_stage12/n08_r12@2x.png", "images/a_stage12/n09_r12@2x.png"};

// Every room picture in id order: the items' big pictures, their icons (the same files), the full-screen views,
// then the digits four times, one set a wheel.
inline constexpr auto kPictures = [] {
  constexpr const char* kNamed[] = {
      "images/a_stage12/big_ball_r12@2x.png",        "images/a_stage12/big_book_r12@2x.png",
      "images/a_stage12/big_box_r12@2x.png",         "images/a_stage12/big_key_r12@2x.png",
      "images/a_stage12/big_scissors_r12@2x.png",    "images/a_stage12/big_stone_left_r12@2x.png",
      "images/a_stage12/big_stone_right_r12@2x.png", "images/a_stage12/big_stone_up_r12@2x.png",
      "images/a_stage12/big_stone_down_r12@2x.png",  "images/a_stage12/big_book2_r12@2x.png",
      "images/a_stage12/big_ball_r12@2x.png",        "images/a_stage12/big_book_r12@2x.png",
      "images/a_stage12/big_box_r12@2x.png",         "images/a_stage12/big_key_r12@2x.png",
      "images/a_stage12/big_scissors_r12@2x.png",    "images/a_stage12/big_stone_left_r12@2x.png",
      "images/a_stage12/big_stone_right_r12@2x.png", "images/a_stage12/big_stone_up_r12@2x.png",
      "images/a_stage12/big_stone_down_r12@2x.png",  "images/a_stage12/concrete_box_r12@2x.jpg",
      "images/a_stage12/concrete_box2_r12@2x.jpg",   "images/a_stage12/concrete_clock_r12@2x.jpg",
      "images/a_stage12/concrete_door_r12@2x.jpg",   "images/a_stage12/concrete_drawer_r12@2x.jpg",
      "images/a_stage12/concrete_drawer2_r12@2x.jpg"};
  static_assert(sizeof(kNamed) / sizeof(kNamed[0]) == kDigit - kBigBall);
  std::array<room::PictureFile, kPictureEnd - kBigBall> all{};
  int id = kBigBall;
  for (const char* file : kNamed) all[static_cast<std::size_t>(id - kBigBall)] = {id, file}, ++id;
  for (int set = 0; set < 4; ++set) {
    for (const char* file : kDigitFiles) all[static_cast<std::size_t>(id - kBigBall)] = {id, file}, ++id;
  }
  return all;
}();

// ---- wall spots ----
inline constexpr LyingItem kBookOnWall{
    .wall = 0, .spot = {160, 260, 210, 310}, .drawAt = {178, 213}, .scale = 0.2f, .item = kBook};
inline constexpr LyingItem kBoxOnWall{.wall = 1, .spot = {250, 350, 200, 300}, .drawAt = {262, 211}, .item = kBox};
inline constexpr LyingItem kStoneLeftOnWall{
    .wall = 1, .spot = {385, 435, 155, 205}, .drawAt = {397, 169}, .panel = 2, .item = kStoneLeft};
inline constexpr Rect kClockOnWall{50, 120, 119, 279};
inline constexpr Rect kDrawerOnWall{372, 412, 212, 272};
inline constexpr Rect kDoorOnWall{136, 191, 107, 227};
inline constexpr LyingItem kScissorsOnWall{
    .wall = 2, .spot = {380, 480, 200, 300}, .drawAt = {393, 208}, .scale = 0.07f, .item = kScissors};
inline constexpr LyingItem kBallOnWall{.wall = 3, .spot = {225, 325, 180, 280}, .drawAt = {235, 187}, .item = kBall};

// Which spot opens which close-up, and what lies where; the room base runs them. No two spots of a wall overlap.
inline constexpr room::Opens kOpens[] = {
    {.wall = 1, .spot = kClockOnWall, .closeup = kClockView},
    {.wall = 1, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 1, .spot = kDoorOnWall, .closeup = kDoorView},
};
inline constexpr LyingItem kLying[] = {kBookOnWall, kStoneLeftOnWall, kBoxOnWall, kScissorsOnWall, kBallOnWall};

// ---- item views ----
inline constexpr Point kFrameAt{150, 55};  // the panel frame over the item view's ground
inline constexpr Point kStoneInBookAt{195, 113};
inline constexpr float kStoneInBookScale = 0.2f;

// The box's hollows and where each piece is drawn once set (full size).
struct Hollow {
  Rect spot;
  Point pieceAt;
};
inline constexpr Hollow kHollowUp{{195, 285, 73, 163}, {156, 29}};
inline constexpr Hollow kHollowDown{{190, 280, 176, 266}, {151, 132}};
inline constexpr Hollow kHollowLeft{{109, 199, 108, 198}, {58, 76}};
inline constexpr Hollow kHollowRight{{305, 395, 116, 206}, {252, 84}};
// The middle of a hollow, in its piece's big picture (units of 180 x 180): where the painter centres the piece.
constexpr Point pieceCentre(const Hollow& h) {
  return {(h.spot.x1 + h.spot.x2) / 2 - h.pieceAt.x, (h.spot.y1 + h.spot.y2) / 2 - h.pieceAt.y};
}
inline constexpr Rect kKeyInBox{220, 320, 150, 250};
inline constexpr Point kKeyInBoxAt{230, 167};
inline constexpr float kKeyInBoxScale = 0.4f;

// ---- close-ups ----
// The clock's time, which its hands and its afternoon ring show: the drawer's code is its four digits.
inline constexpr int kClockHour = 13, kClockMinute = 50;
// The drawer's four wheels touch: wheel i spans 188 + 37 i .. 225 + 37 i; a shared edge belongs to the left wheel.
inline constexpr room::WheelLock kDrawerLock{4,
                                             {room::rowCell(188, 37, 0, 181, 241), room::rowCell(188, 37, 1, 181, 241),
                                              room::rowCell(188, 37, 2, 181, 241), room::rowCell(188, 37, 3, 181, 241)},
                                             {kClockHour / 10, kClockHour % 10, kClockMinute / 10, kClockMinute % 10}};
inline constexpr Point kDigitAt{183, 176};  // wheel i's digit at x + 35 i
inline constexpr float kDigitStep = 35;
inline constexpr Point kStoneInDrawerAt{250, 220};
inline constexpr float kStoneInDrawerScale = 0.2f;
// The right piece waits in the open drawer (state 2).
inline constexpr room::CloseupItem kInCloseups[] = {{.closeup = kDrawerView,
                                                     .state = 2,
                                                     .spot = {240, 340, 200, 300},
                                                     .drawAt = kStoneInDrawerAt,
                                                     .scale = kStoneInDrawerScale,
                                                     .item = kStoneRight}};
// A search marks the piece while the drawer stands open, taken or not.
inline constexpr Point kStoneInDrawerMark[] = {{253, 223}};
inline constexpr room::ViewMarks kViewMarks[] = {{kDrawerView, 2, kStoneInDrawerMark}};

// ---- search markers ----
inline constexpr Point kWall0Marks[] = {{188, 219}};
inline constexpr Point kWall1Marks[] = {{253, 209}, {393, 168}, {35, 200}, {159, 145}, {382, 225}};
inline constexpr Point kWall2Marks[] = {{385, 201}};
inline constexpr Point kWall3Marks[] = {{230, 186}};
inline constexpr Point kBookMarks[] = {{198, 117}};
inline constexpr Point kBallMarks[] = {{240, 160}};
inline constexpr Point kBoxMarks[] = {{231, 108}, {138, 153}, {231, 209}, {334, 153}};
inline constexpr Point kCloseupMarks[] = {{215, 145}};  // clock and door

}  // namespace level12
