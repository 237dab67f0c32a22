#pragma once
// Room 8's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level08.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The narrowboat cabin. Clues and the motifs that tie them to their locks:
//   the box's three slots <- outlines in the box's tray: a triangle (slot A), a square (slot B) and a circle
//     (slot C), the shapes and colours of the three blocks (block 1 a red triangle, block 2 a blue square,
//     block 3 a green circle)
//   the two-wheel lock (wall 3, a brass plate with two windows) <- the paper from the bottle shows two framed
//     windows of the same shape with broken strokes; the flashlight's light lays the missing strokes over them,
//     and only the two together read 2, 7 (the code of kLock)

#include "rooms/framework/layout.h"

namespace level08 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int {
  kBattery = 1,
  kBlock1,
  kBlock2,
  kBlock3,
  kBottle,
  kBox,
  kFlashlight,
  kHammer,
  kKey,
  kPaper,
  kItemEnd
};

// ---- close-ups: the numbers the walls open ----
enum Closeup : int { kDeskView, kDoorView, kLockView, kSofaView, kStoveView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kIconBattery = 1600,  // ten inventory icons, items 1 to 10, 360 x 360 on a clear ground
  kIconBlock1,
  kIconBlock2,
  kIconBlock3,
  kIconBottle,
  kIconBox,
  kIconFlashlight,
  kIconHammer,
  kIconKey,
  kIconPaper,
  kPanelBattery,  // the same ten files again: item panels of the item views and the wall overlays
  kPanelBlock1,
  kPanelBlock2,
  kPanelBlock3,
  kPanelBottle,
  kPanelBox,
  kPanelFlashlight,
  kPanelHammer,
  kPanelKey,
  kPanelPaper,
  kDeskBg,  // close-ups, 960 x 640 opaque
  kDoorBg,
  kLockClosedBg,
  kLockOpenBg,
  kSofaBg,
  kStoveBg,
  kFlashlightLight,  // 360 x 360: the beam of the loaded flashlight, under the flashlight
  kNumber,           // 360 x 360: the strokes the light adds over the paper
  kBoxSlotsBg,       // 960 x 640: the box's tray with its three outlines
  kBoxOpenBg,        // 960 x 640: the opened box's bed
  kFirstWheelDigit,  // ten ids: digits 0 to 9 of the first wheel
  kSecondWheelDigit = kFirstWheelDigit + 10,
  kLyingBattery = kSecondWheelDigit + 10,  // what lies on walls and in close-ups, the first nine item files
  kLyingBlock1,
  kLyingBlock2,
  kLyingBlock3,
  kLyingBottle,
  kLyingBox,
  kLyingFlashlight,
  kLyingHammer,
  kLyingKey,
  kPictureEnd
};

inline constexpr room::WallFiles kWalls{{"images/a_stage8/main_0_r8@2x.jpg", "images/a_stage8/main_1_r8@2x.jpg",
                                         "images/a_stage8/main_2_r8@2x.jpg", "images/a_stage8/main_3_r8@2x.jpg"},
                                        "images/a_stage8/stageleftarrow_r8@2x.png"};

inline constexpr const char* kItemFiles[10] = {
    "images/a_stage8/big_battery_r8@2x.png",    "images/a_stage8/big_block1_r8@2x.png",
    "images/a_stage8/big_block2_r8@2x.png",     "images/a_stage8/big_block3_r8@2x.png",
    "images/a_stage8/big_bottle_r8@2x.png",     "images/a_stage8/big_box_r8@2x.png",
    "images/a_stage8/big_flashlight_r8@2x.png", "images/a_stage8/big_hammer_r8@2x.png",
    "images/a_stage8/big_key_r8@2x.png",        "images/a_stage8/big_paper_r8@2x.png"};

// Every room picture in id order: the item files twice, then the first nine a third time, the digits twice.
inline constexpr room::PictureFile kPictures[] = {
    {kIconBattery, kItemFiles[0]},
    {kIconBlock1, kItemFiles[1]},
    {kIconBlock2, kItemFiles[2]},
    {kIconBlock3, kItemFiles[3]},
    {kIconBottle, kItemFiles[4]},
    {kIconBox, kItemFiles[5]},
    {kIconFlashlight, kItemFiles[6]},
    {kIconHammer, kItemFiles[7]},
    {kIconKey, kItemFiles[8]},
    {kIconPaper, kItemFiles[9]},
    {kPanelBattery, kItemFiles[0]},
    {kPanelBlock1, kItemFiles[1]},
    {kPanelBlock2, kItemFiles[2]},
    {kPanelBlock3, kItemFiles[3]},
    {kPanelBottle, kItemFiles[4]},
    {kPanelBox, kItemFiles[5]},
    {kPanelFlashlight, kItemFiles[6]},
    {kPanelHammer, kItemFiles[7]},
    {kPanelKey, kItemFiles[8]},
    {kPanelPaper, kItemFiles[9]},
    {kDeskBg, "images/a_stage8/concrete_desk_r8@2x.jpg"},
    {kDoorBg, "images/a_stage8/concrete_door_r8@2x.jpg"},
    {kLockClosedBg, "images/a_stage8/concrete_lock0_r8@2x.jpg"},
    {kLockOpenBg, "images/a_stage8/concrete_lock1_r8@2x.jpg"},
    {kSofaBg, "images/a_stage8/concrete_sofa_r8@2x.jpg"},
    {kStoveBg, "images/a_stage8/concrete_stove_r8@2x.jpg"},
    {kFlashlightLight, "images/a_stage8/big_flashlight_light_r8@2x.png"},
    {kNumber, "images/a_stage8/big_num_r8@2x.png"},
    {kBoxSlotsBg, "images/a_stage8/tool_box0_bg_r8@2x.jpg"},
    {kBoxOpenBg, "images/a_stage8/tool_box1_bg_r8@2x.jpg"},
    ROOM_DIGIT_FILES(kFirstWheelDigit, "images/a_stage8/", "_r8@2x.png"),
    ROOM_DIGIT_FILES(kSecondWheelDigit, "images/a_stage8/", "_r8@2x.png"),
    {kLyingBattery, kItemFiles[0]},
    {kLyingBlock1, kItemFiles[1]},
    {kLyingBlock2, kItemFiles[2]},
    {kLyingBlock3, kItemFiles[3]},
    {kLyingBottle, kItemFiles[4]},
    {kLyingBox, kItemFiles[5]},
    {kLyingFlashlight, kItemFiles[6]},
    {kLyingHammer, kItemFiles[7]},
    {kLyingKey, kItemFiles[8]},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kIconBattery, "ids run without gaps");
static_assert(kPictureEnd == 1659, "the pause menu's eight pictures follow at 1659");

// ---- wall 0: the battery and the bottle overlap; the battery is tested first ----
inline constexpr LyingItem kBatteryOnWall{
    .wall = 0, .spot = {75, 215, 151, 291}, .drawAt = {95, 171}, .picture = kLyingBattery, .item = kBattery};
inline constexpr LyingItem kBottleOnWall{.wall = 0,
                                         .spot = {165, 305, 95, 235},
                                         .drawAt = {185, 115},
                                         .scale = 0.15f,
                                         .picture = kLyingBottle,
                                         .panel = 2,
                                         .item = kBottle};
// Runs past the screen's edge to 494 and over the right arrow; hotspots are tested before the arrows.
inline constexpr LyingItem kBoxOnWall{.wall = 0,
                                      .spot = {394, 494, 185, 285},
                                      .drawAt = {394, 185},
                                      .scale = 0.2f,
                                      .picture = kLyingBox,
                                      .panel = 3,
                                      .item = kBox};
// ---- wall 1 ----
inline constexpr Rect kSofaOnWall{200, 300, 209, 309};
// ---- wall 2 ----
inline constexpr Rect kStoveOnWall{50, 150, 190, 290};
inline constexpr LyingItem kHammerOnWall{.wall = 2,
                                         .spot = {160, 260, 208, 308},
                                         .drawAt = {160, 208},
                                         .scale = 0.2f,
                                         .picture = kLyingHammer,
                                         .item = kHammer};
// ---- wall 3: the desk and the lock overlap; the desk is tested first ----
inline constexpr Rect kDeskOnWall{142, 242, 132, 232};
inline constexpr Rect kLockOnWall{225, 325, 105, 205};
inline constexpr Rect kDoorOnWall{363, 443, 117, 217};

// Which spot opens which close-up, and what lies where; the room base runs them. The walls show the lying copies
// of the item files, and their panels too.
inline constexpr room::Opens kOpens[] = {
    {.wall = 1, .spot = kSofaOnWall, .closeup = kSofaView}, {.wall = 2, .spot = kStoveOnWall, .closeup = kStoveView},
    {.wall = 3, .spot = kDeskOnWall, .closeup = kDeskView}, {.wall = 3, .spot = kLockOnWall, .closeup = kLockView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
};
inline constexpr LyingItem kLying[] = {kBatteryOnWall, kBottleOnWall, kBoxOnWall, kHammerOnWall};

// Search markers of the walls.
inline constexpr Point kWall0Marks[] = {{183, 120}, {400, 191}, {87, 167}};
inline constexpr Point kWall1Marks[] = {{208, 218}};
inline constexpr Point kWall2Marks[] = {{60, 236}, {160, 215}};
inline constexpr Point kWall3Marks[] = {{152, 132}, {232, 107}, {390, 125}};

// ---- close-ups: where a block lies until taken (at the default scale, 0.2) and its spot; its search marker ----
inline constexpr CloseupItem kBlock3InSofa{
    .closeup = kSofaView, .spot = {331, 411, 164, 244}, .drawAt = {351, 184}, .item = kBlock3};
inline constexpr CloseupItem kBlock1InStove{
    .closeup = kStoveView, .spot = {259, 339, 176, 256}, .drawAt = {279, 196}, .item = kBlock1};
inline constexpr CloseupItem kBlock2InDesk{
    .closeup = kDeskView, .spot = {183, 263, 78, 158}, .drawAt = {203, 98}, .item = kBlock2};
inline constexpr CloseupItem kInCloseups[] = {kBlock3InSofa, kBlock1InStove, kBlock2InDesk};
inline constexpr Point kBlock3Mark[] = {{354, 190}};
inline constexpr Point kBlock1Mark[] = {{282, 201}};
inline constexpr Point kBlock2Mark[] = {{204, 106}};
// A search marks each block while it waits, taken or not.
inline constexpr room::ViewMarks kViewMarks[] = {
    {kSofaView, 1, kBlock3Mark}, {kStoveView, 1, kBlock1Mark}, {kDeskView, 1, kBlock2Mark}};
// The key lies in the open lock (state 2), drawn as its lying copy. The room takes it itself: the lock stays open
// and shows no panel.
inline constexpr CloseupItem kKeyInLock{
    .closeup = kLockView, .state = 2, .spot = {230, 310, 175, 255}, .drawAt = {240, 185}, .item = kKey};
inline constexpr Point kKeyInLockMark{245, 191};

// ---- the lock: two number wheels side by side; they share the edge x = 236, where the first wins ----
inline constexpr room::WheelLock kLock{2, {{133, 236, 140, 245}, {236, 339, 140, 245}}, {2, 7}, 0, 9};
inline constexpr Point kFirstDigitAt{160, 165};
inline constexpr Point kSecondDigitAt{259, 165};
inline constexpr Point kLockMarks[2] = {{170, 179}, {269, 179}};
// The clue's two windows on the paper, in big-picture units (180 x 180): the left one shows the first digit.
inline constexpr Point kPaperWindows[2] = {{50, 92}, {130, 92}};
inline constexpr float kPaperDigitHeight = 70;

// ---- the door ----
inline constexpr Rect kKeyhole{304, 404, 164, 264};
inline constexpr Point kDoorMark{320, 175};

// ---- item views ----
inline constexpr Point kFlashlightFrameAt{150, 55};
// The box's three slots in the tray and where a block sits in each (at half scale).
struct BoxSlot {
  Rect spot;
  Point blockAt;
};
inline constexpr float kSlotBlockScale = 0.5f;
inline constexpr BoxSlot kSlotA{{260, 320, 101, 161}, {238, 81}};
inline constexpr BoxSlot kSlotB{{80, 140, 198, 258}, {60, 176}};
inline constexpr BoxSlot kSlotC{{346, 406, 198, 258}, {324, 176}};
inline constexpr Rect kFlashlightInBox{250, 330, 195, 255};
inline constexpr Point kFlashlightInBoxAt{252, 198};
inline constexpr float kFlashlightInBoxScale = 0.3f;

}  // namespace level08
