#pragma once
// Room 6's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level06.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// A sign-writer's vaulted cellar. Clues and the motifs that tie them to their locks:
//   the box's lid, four turning discs (each a red half and a yellow half with a pointer through the yellow) <- the
//     red paper, wet and laid on the lantern's glass: the light shows four discs of the same design, turned as the
//     lid's discs must stand, left to right (kLid's code: a quarter turn clockwise for each step)
//   the box's four digit wheels <- the two sign boards joined: a column of four digits in the wheels' lettering, each
//     sawn down its middle (left halves on board 1, right halves on board 2), read from the top down (kWheels' code)

#include "rooms/framework/layout.h"

namespace level06 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBox = 1, kKey, kRedPaper, kWetPaper, kBoard1, kBoard2, kBottle, kItemEnd };

// ---- close-ups: the numbers the walls open ----
enum Closeup : int { kBinView, kLampView, kDoorView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kDoorBg = 1600,  // close-ups, 960 x 640 opaque
  kLampBg,
  kBinBg,         // the bin near: crumpled scraps and a torn red corner that stays when the paper is taken
  kBoard1Lying,   // 60 x 128: board 1 where it stands on the floor of wall 1
  kBoard2Lying,   // 88 x 88: board 2 where it lies on the bench of wall 2
  kBottleLying,   // the bottle's big picture, drawn on wall 1 at 0.3
  kBoxLying,      // the box's big picture, drawn on wall 3 at 0.2
  kLampPlain,     // 168 x 128: the lantern's glass front, plain
  kLampLit,       // 168 x 128: the same with the wet paper on it, its four discs lit
  kKeySpare,      // the key's file once more: loaded with the room, drawn nowhere
  kBigBox,        // 360 x 360 big pictures on a clear ground, items 1 to 7
  kBigKey,
  kBigRedPaper,
  kBigWetPaper,   // drawn over the red paper once it is wet, and the red paper's icon then
  kBigBoard1,
  kBigBoard2,
  kBigBottle,
  kIconBox,  // the same seven files: the items' icons
  kIconKey,
  kIconRedPaper,
  kIconWetPaper,
  kIconBoard1,
  kIconBoard2,
  kIconBottle,
  kLidBg,       // 960 x 640: the box's lid, a plain brass band where its discs and wheels sit
  kBoxOpenBg,   // 960 x 640: the opened box, its velvet bed
  kLidButton,   // four ids: the lid's discs, 120 x 120, turned by the game
  kWheelFrame = kLidButton + 4,   // four ids: the wheels' bezels, 120 x 120
  kWheelDigit = kWheelFrame + 4,  // forty ids: wheel w shows digit d as kWheelDigit + 10w + d, 80 x 80
  kPictureEnd = kWheelDigit + 40
};
static_assert(kPictureEnd == 1674, "the pause menu's eight pictures follow at 1674");

inline constexpr room::WallFiles kWalls{{"images/a_stage6/main_0_r6@2x.jpg", "images/a_stage6/main_1_r6@2x.jpg",
                                         "images/a_stage6/main_2_r6@2x.jpg", "images/a_stage6/main_3_r6@2x.jpg"},
                                        "images/a_stage6/stageleftarrow_red_r6@2x.png",
                                        "images/a_stage6/stagerightarrow_red_r6@2x.png"};

inline constexpr const char* kItemFiles[7] = {
    "images/a_stage6/big_box_r6@2x.png",        "images/a_stage6/big_key_r6@2x.png",
    "images/a_stage6/big_rpaper_r6@2x.png",     "images/a_stage6/big_waterpaper_r6@2x.png",
    "images/a_stage6/big_board1_r6@2x.png",     "images/a_stage6/big_board2_r6@2x.png",
    "images/a_stage6/big_bottle_r6@2x.png"};
inline constexpr const char* kLidButtonFile = "images/a_stage6/tool_box0_button0@2x.png";
inline constexpr const char* kWheelFrameFile = "images/a_stage6/tool_box0_button1@2x.png";

// Every room picture in id order.
inline constexpr room::PictureFile kPictures[] = {
    {kDoorBg, "images/a_stage6/concrete_door_r6@2x.jpg"},
    {kLampBg, "images/a_stage6/concrete_light_r6@2x.jpg"},
    {kBinBg, "images/a_stage6/concrete_trashcan_r6@2x.jpg"},
    {kBoard1Lying, "images/a_stage6/concrete_board1_r6@2x.png"},
    {kBoard2Lying, "images/a_stage6/concrete_board2_r6@2x.png"},
    {kBottleLying, kItemFiles[6]},
    {kBoxLying, kItemFiles[0]},
    {kLampPlain, "images/a_stage6/light_gray_r6@2x.png"},
    {kLampLit, "images/a_stage6/light_redyellow_r6@2x.png"},
    {kKeySpare, kItemFiles[1]},
    {kBigBox, kItemFiles[0]},
    {kBigKey, kItemFiles[1]},
    {kBigRedPaper, kItemFiles[2]},
    {kBigWetPaper, kItemFiles[3]},
    {kBigBoard1, kItemFiles[4]},
    {kBigBoard2, kItemFiles[5]},
    {kBigBottle, kItemFiles[6]},
    {kIconBox, kItemFiles[0]},
    {kIconKey, kItemFiles[1]},
    {kIconRedPaper, kItemFiles[2]},
    {kIconWetPaper, kItemFiles[3]},
    {kIconBoard1, kItemFiles[4]},
    {kIconBoard2, kItemFiles[5]},
    {kIconBottle, kItemFiles[6]},
    {kLidBg, "images/a_stage6/tool_box0_bg@2x.jpg"},
    {kBoxOpenBg, "images/a_stage6/tool_box1_bg@2x.jpg"},
    {kLidButton + 0, kLidButtonFile},
    {kLidButton + 1, kLidButtonFile},
    {kLidButton + 2, kLidButtonFile},
    {kLidButton + 3, kLidButtonFile},
    {kWheelFrame + 0, kWheelFrameFile},
    {kWheelFrame + 1, kWheelFrameFile},
    {kWheelFrame + 2, kWheelFrameFile},
    {kWheelFrame + 3, kWheelFrameFile},
    ROOM_DIGIT_FILES(kWheelDigit, "images/a_stage6/", "_r6@2x.png"),
    ROOM_DIGIT_FILES(kWheelDigit + 10, "images/a_stage6/", "_r6@2x.png"),
    ROOM_DIGIT_FILES(kWheelDigit + 20, "images/a_stage6/", "_r6@2x.png"),
    ROOM_DIGIT_FILES(kWheelDigit + 30, "images/a_stage6/", "_r6@2x.png"),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kDoorBg, "ids run without gaps");

// The icons the joined boards and the wet paper show from their step on.
inline constexpr const char* kJoinedBoardsIcon = "images/a_stage6/big_board1_fixed_r6@2x.png";
inline constexpr const char* kWetPaperIcon = kItemFiles[3];

// ---- wall 0: the bin and the door ----
inline constexpr Rect kBinOnWall{261, 299, 210, 270};
inline constexpr Rect kDoorOnWall0{332, 442, 32, 272};
// ---- wall 1: the bottle before board 1; the door's side, seen again at the wall's left ----
inline constexpr LyingItem kBottleOnWall{.wall = 1,
                                         .spot = {226, 326, 201, 301},
                                         .drawAt = {260, 226},
                                         .scale = 0.3f,
                                         .picture = kBottleLying,
                                         .panel = 1,
                                         .item = kBottle,
                                         .panelPicture = kBigBottle};
inline constexpr LyingItem kBoard1OnWall{.wall = 1,
                                         .spot = {350, 450, 180, 280},
                                         .drawAt = {389, 204},
                                         .scale = 1,
                                         .picture = kBoard1Lying,
                                         .panel = 2,
                                         .item = kBoard1,
                                         .panelPicture = kBigBoard1};
inline constexpr Rect kDoorOnWall1{35, 180, 35, 315};
// ---- wall 2 ----
inline constexpr LyingItem kBoard2OnWall{.wall = 2,
                                         .spot = {240, 340, 165, 265},
                                         .drawAt = {262, 188},
                                         .scale = 1,
                                         .picture = kBoard2Lying,
                                         .item = kBoard2,
                                         .panelPicture = kBigBoard2};
// ---- wall 3: the box before the lantern ----
inline constexpr LyingItem kBoxOnWall{.wall = 3,
                                      .spot = {335, 435, 135, 235},
                                      .drawAt = {355, 157},
                                      .scale = 0.2f,
                                      .picture = kBoxLying,
                                      .item = kBox,
                                      .panelPicture = kBigBox};
inline constexpr Rect kLampOnWall{230, 330, 100, 200};

// Which spot opens which close-up, and what lies where; the room base runs them, the pick-ups first.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kBinOnWall, .closeup = kBinView},
    {.wall = 0, .spot = kDoorOnWall0, .closeup = kDoorView},
    {.wall = 1, .spot = kDoorOnWall1, .closeup = kDoorView},
    {.wall = 3, .spot = kLampOnWall, .closeup = kLampView},
};
inline constexpr LyingItem kLying[] = {kBottleOnWall, kBoard1OnWall, kBoard2OnWall, kBoxOnWall};

// Search markers of the walls (wall 2 has one).
inline constexpr room::MarkerPair kWallMarks[4] = {{{254, 212}, {333, 146}},
                                                   {{272, 240}, {385, 204}},
                                                   {{258, 187}, room::kNoMarker},
                                                   {{245, 117}, {359, 164}}};

// ---- close-ups ----
// The red paper waits in the bin (state 1) and shows in its panel (state 2); the bin draws no paper of its own.
inline constexpr Rect kRedPaperInBin{240, 340, 185, 285};
inline constexpr Point kBinMarks[] = {{269, 208}};
// The lantern's glass front, on which the wet paper is laid.
inline constexpr Rect kLampGlass{235, 335, 165, 265};
inline constexpr Point kLampGlassAt{252, 183};
inline constexpr Point kLampMarks[] = {{254, 180}};
inline constexpr Rect kKeyhole{130, 230, 125, 225};
inline constexpr Point kDoorMarks[] = {{178, 169}};
inline constexpr room::ViewMarks kViewMarks[] = {
    {kBinView, 1, kBinMarks}, {kLampView, room::kAnyState, kLampMarks}, {kDoorView, room::kAnyState, kDoorMarks}};

// ---- the box: its item view steps through its states ----
enum BoxView : int { kBoxPanel = 1, kBoxLid, kBoxWheels, kBoxOpen, kBoxKeyPanel };
// The lid's four discs, each turned a quarter clockwise a tap (positions 0 to 3, drawn at 90 degrees a position).
inline constexpr room::WheelLock kLid{4,
                                      {{58, 118, 138, 198}, {158, 218, 138, 198}, {258, 318, 138, 198},
                                       {358, 418, 138, 198}},
                                      {0, 1, 3, 2},
                                      0,
                                      3};
inline constexpr float kLidQuarter = 90;
constexpr Point lidButtonAt(int i) {
  return {58.0f + 100.0f * static_cast<float>(i), 138};
}
// The four digit wheels; neighbours share one unit of edge, where the left wheel wins.
inline constexpr room::WheelLock kWheels{4,
                                         {{48, 144, 121, 233}, {143, 239, 121, 233}, {238, 334, 121, 233},
                                          {333, 429, 121, 233}},
                                         {1, 8, 2, 5},
                                         0,
                                         9};
constexpr Point wheelFrameAt(int i) {
  return {58.0f + 95.0f * static_cast<float>(i), 138};
}
constexpr Point wheelDigitAt(int i) {
  return {68.0f + 95.0f * static_cast<float>(i), 148};
}
inline constexpr Rect kKeyInBox{250, 310, 180, 240};
inline constexpr Point kKeyInBoxAt{255, 188};
inline constexpr float kKeyInBoxScale = 0.3f;

// ---- board 1's view: its frame, and once joined the two boards side by side, board 2 over board 1 ----
inline constexpr Point kBoardFrameAt{150, 55};
inline constexpr Point kJoinedBoard1At{127, 60};
inline constexpr Point kJoinedBoard2At{192, 60};
inline constexpr int kBoardsTextRow = 30;
inline constexpr Point kBoardsTextAt{56, 235};  // on the item view's mat
// Each board in its 180 x 180 picture: at most 65 units wide, centred, so that the two meet at the seam once joined.
inline constexpr float kBoardWidth = 65;
// The sign's four digits down the seam, in big-picture units: the first one's top, the pitch, a digit's height and
// width. All above the word bar, which starts at y 220 on the screen (160 in the picture).
inline constexpr float kSignDigitTop = 14, kSignDigitPitch = 35, kSignDigitHeight = 29, kSignDigitWidth = 30;

}  // namespace level06
