#pragma once
// Room 15's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level15.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The clues and their locks:
//   slider cabinet (wall 2, three rows of six cells) <- the phone on the floor below it: its screen shows the
//     same three tracks of six cells with one cell lit in each: the second, the fourth and the fifth (1, 3, 4).
//   knob panel (wall 1, two brass knobs with a pointer each) <- the two brass rosettes on wall 0 beside the lamp:
//     each has the same pointer, the left one upright (0 degrees) and the right one down (180).
//   stone niche (wall 0, upper left) <- the lamp's light through the clean lens on its stand: the beam it throws
//     lands on the loose stone of the niche.
//   door (wall 3, five sockets in a cross) <- the stone: a cross of five pits is carved in it and the middle one
//     is gilded.

#include "rooms/framework/layout.h"

namespace level15 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kGlass = 1, kPaper, kPhone, kStone, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kCabinetView = 1, kDoorView, kStoneView, kWallView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigGlass = 1600,  // 360 x 360 on a clear ground: the lens in its ring
  kBigPaper,         // a folded chamois leather, for polishing
  kBigPhone,         // the phone, its screen showing the slider clue
  kBigStone,         // the stone with its cross of pits
  kIconGlass,        // the icons share the big pictures' files
  kIconPaper,
  kIconPhone,
  kIconStone,
  kGlassDirt,       // 360 x 360 on a clear ground: the lens as found, grimy; drawn over kBigGlass until cleaned
  kCabinetBg,       // 960 x 640 opaque: the cabinet shut, its three empty tracks
  kCabinetOpen,     // 960 x 640 opaque: the cabinet open on an empty shelf
  kSliderKnob,      // three ids, one a row: the same knob
  kDoorBg = kSliderKnob + 3,
  kWallBg,          // 960 x 640 opaque: the knob panel shut, no knobs drawn
  kWallOpen,        // 960 x 640 opaque: the panel open on its recess
  kWallKnob,        // two ids, left and right: the same knob, its pointer up
  kStoneBg = kWallKnob + 2,
  kLight,           // 960 x 640 overlay of wall 0: the lamp lit
  kLight2,          // 960 x 640 overlay of wall 0 over kLight: the beam through the lens onto the niche
  kPictureEnd
};

inline constexpr room::WallFiles kWalls{{"images/a_stage15/main_0_r15@2x.jpg", "images/a_stage15/main_1_r15@2x.jpg",
                                         "images/a_stage15/main_2_r15@2x.jpg", "images/a_stage15/main_3_r15@2x.jpg"},
                                        "images/a_stage15/stageleftarrow_r15@2x.png"};

inline constexpr const char* kGlassFile = "images/a_stage15/big_glass_r15@2x.png";
inline constexpr const char* kPaperFile = "images/a_stage15/big_paper_r15@2x.png";
inline constexpr const char* kPhoneFile = "images/a_stage15/big_phone_r15@2x.png";
inline constexpr const char* kStoneFile = "images/a_stage15/big_stone_r15@2x.png";
inline constexpr const char* kSliderKnobFile = "images/a_stage15/concrete_cabinet_button_r15@2x.png";
inline constexpr const char* kWallKnobFile = "images/a_stage15/concrete_wall_button_r15@2x.png";

// Every room picture in id order; one file stands under several ids where a picture shows several times at once.
inline constexpr room::PictureFile kPictures[] = {
    {kBigGlass, kGlassFile},
    {kBigPaper, kPaperFile},
    {kBigPhone, kPhoneFile},
    {kBigStone, kStoneFile},
    {kIconGlass, kGlassFile},
    {kIconPaper, kPaperFile},
    {kIconPhone, kPhoneFile},
    {kIconStone, kStoneFile},
    {kGlassDirt, "images/a_stage15/big_glass2_r15@2x.png"},
    {kCabinetBg, "images/a_stage15/concrete_cabinet_r15@2x.jpg"},
    {kCabinetOpen, "images/a_stage15/concrete_cabinet2_r15@2x.jpg"},
    {kSliderKnob + 0, kSliderKnobFile},
    {kSliderKnob + 1, kSliderKnobFile},
    {kSliderKnob + 2, kSliderKnobFile},
    {kDoorBg, "images/a_stage15/concrete_door_r15@2x.jpg"},
    {kWallBg, "images/a_stage15/concrete_wall_r15@2x.jpg"},
    {kWallOpen, "images/a_stage15/concrete_wall2_r15@2x.jpg"},
    {kWallKnob + 0, kWallKnobFile},
    {kWallKnob + 1, kWallKnobFile},
    {kStoneBg, "images/a_stage15/concrete_stone_r15@2x.jpg"},
    {kLight, "images/a_stage15/main_light_r15@2x.png"},
    {kLight2, "images/a_stage15/main_light2_r15@2x.png"},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigGlass, "ids run without gaps");
static_assert(kPictureEnd - kBigGlass == 22, "the room has 22 pictures; the pause menu's follow them");

// ---- wall 0: the lens stand, the lamp's switch, the stone niche and the two rosettes ----
inline constexpr Rect kHolderOnWall{150, 250, 225, 325};
inline constexpr Point kPlacedGlassAt{158, 229};  // plus wall 0's offset
inline constexpr float kPlacedGlassScale = 0.2f;
inline constexpr Rect kSwitchOnWall{274, 324, 67, 107};
inline constexpr Rect kNicheOnWall{30, 110, 60, 120};
// The rosettes' centres and the angles their pointers show (the knob panel's code, left and right).
inline constexpr Point kRosetteAt[2] = {{221, 111}, {344, 111}};
inline constexpr double kRosetteRadius = 14;
// The lamp over the stand, its light falling on the lens.
inline constexpr Point kLampAt{176, 150};

// ---- wall 1: the knob panel ----
inline constexpr Rect kPanelOnWall{200, 300, 195, 335};

// ---- wall 2: the phone on the floor and the slider cabinet ----
inline constexpr LyingItem kPhoneOnWall{
    .wall = 2, .spot = {175, 275, 200, 300}, .drawAt = {183, 210}, .scale = 0.1f, .item = kPhone};
inline constexpr Rect kCabinetOnWall{338, 398, 54, 114};

// ---- wall 3: the door ----
inline constexpr Rect kDoorOnWall{207, 247, 115, 235};

inline constexpr room::Opens kOpens[] = {
    {.wall = 1, .spot = kPanelOnWall, .closeup = kWallView},
    {.wall = 2, .spot = kCabinetOnWall, .closeup = kCabinetView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
};
inline constexpr LyingItem kLying[] = {kPhoneOnWall};

// ---- close-up 1: the slider cabinet: three rows of six cells, cell j at x 177 + 26j ----
inline constexpr int kSliderRows = 3, kSliderCells = 6;
inline constexpr float kCellLeft = 177, kCellWidth = 26;
inline constexpr float kRowTop[kSliderRows] = {92, 135, 172};
inline constexpr float kRowBottom[kSliderRows] = {132, 175, 212};
constexpr Rect sliderCell(int row, int cell) {
  return room::rowCell(kCellLeft, kCellWidth, cell, kRowTop[row], kRowBottom[row]);
}
constexpr Point sliderKnobAt(int row, int cell) {
  return {kCellLeft + kCellWidth * static_cast<float>(cell), kRowTop[row]};
}
inline constexpr int kSliderCode[kSliderRows] = {1, 3, 4};
inline constexpr float kSliderKnobH = 38;  // the knob's height; it is a cell wide
inline constexpr Rect kGlassInCabinet{230, 330, 200, 300};
inline constexpr Point kGlassInCabinetAt{240, 216};

// ---- close-up 4: the knob panel: two knobs turned a quarter clockwise a tap, silently ----
inline constexpr float kKnobSize = 33;
inline constexpr Point kKnobAt[2] = {{155, 174}, {298, 174}};
inline constexpr int kKnobStart = 90;  // both knobs point right when the room starts
inline constexpr room::WheelLock kKnobLock{2,
                                           {{155, 188, 174, 207}, {298, 331, 174, 207}},
                                           {0, 180},
                                           0,
                                           270,
                                           90,
                                           false};
inline constexpr Rect kPaperInPanel{215, 315, 175, 275};
inline constexpr Point kPaperInPanelAt{226, 183};

// ---- close-up 3: the stone niche ----
inline constexpr Rect kStoneInNiche{260, 360, 200, 300};
inline constexpr Point kStoneInNicheAt{272, 210};

inline constexpr float kTakenScale = 0.3f;
inline constexpr float kStoneScale = 0.2f;

// The glass waits behind the cabinet's lock and the paper behind the panel's (state 2, tested after the locks);
// the stone in its niche (state 1). Taken, the close-up shows the item's panel.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kCabinetView,
     .state = 2,
     .spot = kGlassInCabinet,
     .drawAt = kGlassInCabinetAt,
     .scale = kTakenScale,
     .item = kGlass,
     .afterRules = true},
    {.closeup = kWallView,
     .state = 2,
     .spot = kPaperInPanel,
     .drawAt = kPaperInPanelAt,
     .scale = kTakenScale,
     .item = kPaper,
     .afterRules = true},
    {.closeup = kStoneView,
     .state = 1,
     .spot = kStoneInNiche,
     .drawAt = kStoneInNicheAt,
     .scale = kStoneScale,
     .item = kStone},
};

// ---- close-up 2: the door's five sockets: top, bottom, left, right, centre; the centre one opens it ----
inline constexpr int kSockets = 5, kCentreSocket = 4;
inline constexpr Rect kSocketSpot[kSockets] = {
    {243, 263, 110, 130}, {243, 263, 197, 217}, {196, 216, 156, 176}, {288, 308, 156, 176}, {243, 263, 156, 176}};
inline constexpr Point kStoneInSocketAt[kSockets] = {{234, 102}, {234, 189}, {187, 148}, {279, 146}, {234, 148}};

// ---- the glass's item view: the paper wipes it anywhere below the top bar ----
inline constexpr Point kDirtAt = room::kPanelAt;

// ---- search markers ----
inline constexpr Point kWall0Marks[] = {{285, 74}, {221, 111}, {344, 111}, {158, 237}};
inline constexpr Point kWall1Marks[] = {{226, 248}};
inline constexpr Point kWall2Marks[] = {{175, 208}, {343, 67}};
inline constexpr Point kWall3Marks[] = {{215, 133}};
inline constexpr room::MarkerList kWallMarkLists[4] = {kWall0Marks, kWall1Marks, kWall2Marks, kWall3Marks};
inline constexpr Point kGlassViewMark[] = {{212, 119}};
inline constexpr Point kStoneViewMark[] = {{232, 125}};
inline constexpr Point kCabinetMark[] = {{249, 226}};
inline constexpr Point kPanelMark[] = {{240, 199}};
inline constexpr Point kNicheMark[] = {{277, 216}};
inline constexpr room::ViewMarks kViewMarks[] = {
    {kCabinetView, 2, kCabinetMark}, {kWallView, 2, kPanelMark}, {kStoneView, 1, kNicheMark}};

}  // namespace level15
