#pragma once
// Room 10's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level10.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// A photographer's studio under a north light. Clues and the motifs that tie them to their locks:
//   the door's two discs, each a brass disc with one arrow across it <- the camera, once its memory card is in,
//     shows a photograph of the door's disc plate: the upper arrow turned to point left (270 degrees clockwise from
//     pointing up), the lower one to point right (90 degrees) (kDiscLock)
//   the door's four wheels <- the two light boxes over the print table (wall 0): switched on, each lights a strip of
//     negatives whose two frames show a digit in the wheels' lettering, the left box 0 1 and the right box 6 6, read
//     left to right; the note in the drawer shows the two boxes lit over the four wheels (kDoorLock)

#include "rooms/framework/layout.h"

namespace level10 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBottle = 1, kBottleTool, kCamera, kCard, kCellphone, kKey, kMemoryCard, kItemEnd };

// ---- close-ups: the numbers the wall opens ----
enum Closeup : int { kNoView, kDeskView, kDoorView, kDrawerView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kLight1 = 1600,  // 960 x 640 on a clear ground: the left light box of wall 0 switched on
  kLight2,         // the same for the right box; drawn over the left one
  kBigBottle,      // seven big pictures, items 1 to 7, 360 x 360 on a clear ground
  kBigBottleTool,
  kBigCamera,
  kBigCard,
  kBigCellphone,
  kBigKey,
  kBigMemoryCard,
  kBigCamera2,  // 360 x 360: the camera's screen showing its photograph, drawn over the camera
  kIconBottle,  // the same seven files again: the icons
  kIconBottleTool,
  kIconCamera,
  kIconCard,
  kIconCellphone,
  kIconKey,
  kIconMemoryCard,
  kDeskBg,  // close-ups, 960 x 640 opaque
  kDrawerShutBg,
  kDrawerOpenBg,
  kDoorBg,
  kDisc1,  // 66 x 66: the door's discs, one file twice, turned by the game about their centres
  kDisc2,
  kGreenLight,  // 200 x 120: the slot's lamp lit, drawn at kGreenLightAt
  kDoorOpenBg,  // 960 x 640 opaque: the door with its compartment open
  kDigit0,      // forty ids: wheel s shows digit d as kDigit0 + 10s + d, 100 x 120
  kPictureEnd = kDigit0 + 40
};
static_assert(kPictureEnd == 1665, "the pause menu's eight pictures follow at 1665");

inline constexpr room::WallFiles kWalls{{"images/a_stage10/main_0_r10@2x.jpg", "images/a_stage10/main_1_r10@2x.jpg",
                                         "images/a_stage10/main_2_r10@2x.jpg", "images/a_stage10/main_3_r10@2x.jpg"},
                                        "images/a_stage10/stageleftarrow_r10@2x.png"};

inline constexpr const char* kItemFiles[7] = {
    "images/a_stage10/big_bottle_r10@2x.png",    "images/a_stage10/big_bottletool_r10@2x.png",
    "images/a_stage10/big_camera_r10@2x.png",    "images/a_stage10/big_card_r10@2x.png",
    "images/a_stage10/big_cellphone_r10@2x.png", "images/a_stage10/big_key_r10@2x.png",
    "images/a_stage10/big_memorycard_r10@2x.png"};
inline constexpr const char* kDiscFile = "images/a_stage10/concrete_door_circle_r10@2x.png";

// Every room picture in id order.
inline constexpr room::PictureFile kPictures[] = {
    {kLight1, "images/a_stage10/main_0_light_r10@2x.png"},
    {kLight2, "images/a_stage10/main_0_light2_r10@2x.png"},
    {kBigBottle, kItemFiles[0]},
    {kBigBottleTool, kItemFiles[1]},
    {kBigCamera, kItemFiles[2]},
    {kBigCard, kItemFiles[3]},
    {kBigCellphone, kItemFiles[4]},
    {kBigKey, kItemFiles[5]},
    {kBigMemoryCard, kItemFiles[6]},
    {kBigCamera2, "images/a_stage10/big_camera2_r10@2x.png"},
    {kIconBottle, kItemFiles[0]},
    {kIconBottleTool, kItemFiles[1]},
    {kIconCamera, kItemFiles[2]},
    {kIconCard, kItemFiles[3]},
    {kIconCellphone, kItemFiles[4]},
    {kIconKey, kItemFiles[5]},
    {kIconMemoryCard, kItemFiles[6]},
    {kDeskBg, "images/a_stage10/concrete_desk_r10@2x.jpg"},
    {kDrawerShutBg, "images/a_stage10/concrete_drawer_r10@2x.jpg"},
    {kDrawerOpenBg, "images/a_stage10/concrete_drawer2_r10@2x.jpg"},
    {kDoorBg, "images/a_stage10/concrete_door_r10@2x.jpg"},
    {kDisc1, kDiscFile},
    {kDisc2, kDiscFile},
    {kGreenLight, "images/a_stage10/concrete_door_greenlight_r10@2x.png"},
    {kDoorOpenBg, "images/a_stage10/concrete_door_in_r10@2x.png"},
    ROOM_DIGIT_FILES(kDigit0, "images/a_stage10/", "_r10@2x.png"),
    ROOM_DIGIT_FILES(kDigit0 + 10, "images/a_stage10/", "_r10@2x.png"),
    ROOM_DIGIT_FILES(kDigit0 + 20, "images/a_stage10/", "_r10@2x.png"),
    ROOM_DIGIT_FILES(kDigit0 + 30, "images/a_stage10/", "_r10@2x.png"),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kLight1, "ids run without gaps");

// ---- wall 0: the print table with the camera, and the two light boxes over it ----
inline constexpr LyingItem kCameraOnWall{.wall = 0, .spot = {175, 275, 225, 325}, .drawAt = {186, 232}, .item = kCamera};
inline constexpr Rect kLight1Switch{182, 282, 40, 140};
inline constexpr Rect kLight2Switch{337, 437, 42, 142};
// The boxes' lit glass, where each shows its strip of two negatives: clear of the top bar and of each other.
inline constexpr Rect kLight1Glass{196, 268, 76, 130};
inline constexpr Rect kLight2Glass{351, 423, 78, 132};
// The two frames of a strip, left to right, and the digits they show once lit.
inline constexpr int kLight1Digits[2] = {0, 1};
inline constexpr int kLight2Digits[2] = {6, 6};
// ---- wall 2: the phone on the sofa's arm ----
inline constexpr LyingItem kPhoneOnWall{
    .wall = 2, .spot = {230, 330, 200, 300}, .drawAt = {244, 207}, .item = kCellphone};
// ---- wall 3: the desk, and the door up its step with the drawer chest under its landing ----
inline constexpr Rect kDeskOnWall{262, 322, 134, 214};
inline constexpr Rect kDoorOnWall{328, 388, 81, 131};
inline constexpr Rect kDrawerOnWall{328, 365, 134, 184};

inline constexpr room::Opens kOpens[] = {
    {.wall = 3, .spot = kDeskOnWall, .closeup = kDeskView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 3, .spot = kDrawerOnWall, .closeup = kDrawerView},
};
inline constexpr LyingItem kLying[] = {kCameraOnWall, kPhoneOnWall};

// Search markers of the walls: three on wall 0, one on wall 2, three on wall 3, none on wall 1.
inline constexpr Point kWall0Marks[] = {{186, 44}, {339, 44}, {179, 230}};
inline constexpr Point kWall2Marks[] = {{240, 207}};
inline constexpr Point kWall3Marks[] = {{279, 145}, {350, 93}, {337, 143}};

// ---- the desk: the bottle stands on its blotter ----
inline constexpr CloseupItem kBottleInDesk{
    .closeup = kDeskView, .spot = {225, 325, 75, 175}, .drawAt = {242, 87}, .scale = 0.5f, .item = kBottle};

// ---- the drawer: shut until the key opens it; the card lies in it ----
inline constexpr CloseupItem kCardInDrawer{
    .closeup = kDrawerView, .state = 2, .spot = {185, 285, 230, 330}, .drawAt = {195, 235}, .item = kCard};
inline constexpr CloseupItem kInCloseups[] = {kBottleInDesk, kCardInDrawer};
// The note in the open drawer, which shows the light boxes lit over the door's four wheels.
inline constexpr Rect kDrawerNote{182, 278, 128, 190};

inline constexpr Point kDeskMarks[] = {{256, 99}};
inline constexpr Point kDrawerShutMarks[] = {{226, 156}};
inline constexpr Point kDrawerOpenMarks[] = {{195, 142}, {194, 238}};
inline constexpr Point kDoorMarks[] = {{359, 46}, {263, 43}, {109, 105}, {109, 151}};
inline constexpr room::ViewMarks kViewMarks[] = {{kDeskView, 1, kDeskMarks},
                                                 {kDrawerView, 1, kDrawerShutMarks},
                                                 {kDrawerView, 2, kDrawerOpenMarks},
                                                 {kDoorView, 1, kDoorMarks}};

// ---- the door: two discs, the compartment they open, the card slot and four digit wheels ----
inline constexpr float kDiscSize = 33;
inline constexpr Point kDisc1At{103, 98};
inline constexpr Point kDisc2At{103, 144};
constexpr Rect discSpot(Point at) {
  return {at.x, at.x + kDiscSize, at.y, at.y + kDiscSize};
}
// Each tap turns a disc a quarter clockwise, through 0, 90, 180, 270 and 360 (drawn as 0) back to 0.
inline constexpr room::WheelLock kDiscLock{2, {discSpot(kDisc1At), discSpot(kDisc2At)}, {270, 90}, 0, 360, 90, false};
inline constexpr Rect kCompartment{90, 150, 150, 210};
inline constexpr Point kBottleToolAt{98, 161};
inline constexpr float kBottleToolScale = 0.2f;
inline constexpr Rect kCardSlot{351, 411, 43, 73};
inline constexpr Point kGreenLightAt{333, 42};
inline constexpr Point kWheelAt[4] = {{247, 177}, {293, 177}, {337, 177}, {382, 176}};
inline constexpr room::WheelLock kDoorLock{4,
                                           {{257, 287, 187, 227}, {302, 332, 187, 227},
                                            {347, 377, 187, 227}, {392, 422, 187, 227}},
                                           {kLight1Digits[0], kLight1Digits[1], kLight2Digits[0], kLight2Digits[1]},
                                           0,
                                           9};
// The digit pictures' size, and the wheels' faces within them.
inline constexpr float kDigitW = 50, kDigitH = 60;

}  // namespace level10
