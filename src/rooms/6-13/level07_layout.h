#pragma once
// Room 7's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level07.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The games attic under the roof. The one code and the motif that ties it to its lock:
//   the frame's six buttons (wall 0), each a brass disc with one slot across it that a tap turns a quarter: the slot
//     lies flat at 0 and stands upright at 90 degrees <- the picture card from under the board's panel shows six
//     such slotted discs in the frame's two rows of three: flat, upright, flat / upright, flat, upright (kFrameLock)
//   the door (wall 3) <- the key in two halves: the head half from the frame and the blade half from the cup, each
//     drawn where the joined key has it, so that the two meet at one joint

#include "rooms/framework/layout.h"

namespace level07 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kChecker = 1, kCup, kKey1, kKey2, kPicture, kSavingPot, kSpanner, kTweezer, kItemEnd };

// ---- close-ups: the numbers the walls open ----
enum Closeup : int { kDoorView, kBoardView, kFrameView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kBigChecker = 1600,  // eight big pictures, items 1 to 8, 360 x 360 on a clear ground: the item panels
  kBigCup,
  kBigKey1,  // the key's head half, on the left of its picture
  kBigKey2,  // the key's blade half, on the right: drawn over the head half at one place, the halves meet
  kBigPicture,
  kBigSavingPot,
  kBigSpanner,
  kBigTweezer,
  kIconChecker,  // the same eight files again: the icons
  kIconCup,
  kIconKey1,
  kIconKey2,
  kIconPicture,
  kIconSavingPot,
  kIconSpanner,
  kIconTweezer,
  kLyingTweezer,  // the tweezers lying in the board's tray
  kLyingCup,      // on wall 2
  kLyingSavingPot,
  kLyingSpanner,  // on wall 1
  kLyingPicture,  // the card lying in the board's tray
  kFrameShutBg,   // 960 x 640 opaque: the frame's six sockets empty, for the buttons to lie in
  kFrameOpenBg,   // 960 x 640 opaque: the frame's face swung open on its baize, the key half's outline in it
  kDoorBg,
  kBoardBg,     // 960 x 640 opaque: the board on its table, its tray empty under where the panel rests
  kBoardPanel,  // 960 x 640 on a clear ground: the sliding panel with the checker's hollow, drawn at y 0 to -30
  kPlacedChecker,
  kFrameButton0,  // six ids of one file: a button turned by its toggle, top row left to right, then the bottom row
  kKey1InFrame = kFrameButton0 + 6,
  kKey2InCup,
  kPictureEnd
};
static_assert(kPictureEnd == 1635, "the pause menu's eight pictures follow at 1635");

inline constexpr room::WallFiles kWalls{{"images/a_stage7/main_0_r7@2x.jpg", "images/a_stage7/main_1_r7@2x.jpg",
                                         "images/a_stage7/main_2_r7@2x.jpg", "images/a_stage7/main_3_r7@2x.jpg"},
                                        "images/a_stage7/stageleftarrow_r7@2x.png"};

inline constexpr const char* kItemFiles[8] = {
    "images/a_stage7/big_checker_r7@2x.png",   "images/a_stage7/big_cup_r7@2x.png",
    "images/a_stage7/big_key1_r7@2x.png",      "images/a_stage7/big_key2_r7@2x.png",
    "images/a_stage7/big_picture_r7@2x.png",   "images/a_stage7/big_savingpot_r7@2x.png",
    "images/a_stage7/big_spanner_r7@2x.png",   "images/a_stage7/big_tweezer_r7@2x.png"};
inline constexpr const char* kButtonFile = "images/a_stage7/concrete_frame_button_r7@2x.png";

// Every room picture in id order: the item files twice, then the lying copies, the close-ups and their parts.
inline constexpr room::PictureFile kPictures[] = {
    {kBigChecker, kItemFiles[0]},
    {kBigCup, kItemFiles[1]},
    {kBigKey1, kItemFiles[2]},
    {kBigKey2, kItemFiles[3]},
    {kBigPicture, kItemFiles[4]},
    {kBigSavingPot, kItemFiles[5]},
    {kBigSpanner, kItemFiles[6]},
    {kBigTweezer, kItemFiles[7]},
    {kIconChecker, kItemFiles[0]},
    {kIconCup, kItemFiles[1]},
    {kIconKey1, kItemFiles[2]},
    {kIconKey2, kItemFiles[3]},
    {kIconPicture, kItemFiles[4]},
    {kIconSavingPot, kItemFiles[5]},
    {kIconSpanner, kItemFiles[6]},
    {kIconTweezer, kItemFiles[7]},
    {kLyingTweezer, kItemFiles[7]},
    {kLyingCup, kItemFiles[1]},
    {kLyingSavingPot, kItemFiles[5]},
    {kLyingSpanner, kItemFiles[6]},
    {kLyingPicture, kItemFiles[4]},
    {kFrameShutBg, "images/a_stage7/concrete_frame_r7@2x.jpg"},
    {kFrameOpenBg, "images/a_stage7/concrete_frame2_r7@2x.jpg"},
    {kDoorBg, "images/a_stage7/concrete_door_r7@2x.jpg"},
    {kBoardBg, "images/a_stage7/concrete_cncheckersboard_r7@2x.jpg"},
    {kBoardPanel, "images/a_stage7/concrete_cncheckersboard2_r7@2x.png"},
    {kPlacedChecker, "images/a_stage7/concrete_checker_r7@2x.png"},
    {kFrameButton0 + 0, kButtonFile},
    {kFrameButton0 + 1, kButtonFile},
    {kFrameButton0 + 2, kButtonFile},
    {kFrameButton0 + 3, kButtonFile},
    {kFrameButton0 + 4, kButtonFile},
    {kFrameButton0 + 5, kButtonFile},
    {kKey1InFrame, kItemFiles[2]},
    {kKey2InCup, kItemFiles[3]},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigChecker, "ids run without gaps");

// The head half's icon and view once the blade half is joined to it.
inline constexpr const char* kJoinedKeyFile = "images/a_stage7/big_key1_fixed_r7@2x.png";

// ---- wall 0: the frame ----
inline constexpr Rect kFrameOnWall{204, 304, 70, 170};
// ---- wall 1: the spanner on the floorboards ----
inline constexpr LyingItem kSpannerOnWall{.wall = 1,
                                          .spot = {85, 185, 215, 315},
                                          .drawAt = {93, 228},
                                          .scale = 0.2f,
                                          .picture = kLyingSpanner,
                                          .item = kSpanner,
                                          .panelPicture = kBigSpanner};
// ---- wall 2: the cup on the low table and the money box on the high shelf ----
inline constexpr LyingItem kCupOnWall{.wall = 2,
                                      .spot = {55, 155, 150, 250},
                                      .drawAt = {63, 156},
                                      .scale = 0.15f,
                                      .picture = kLyingCup,
                                      .item = kCup,
                                      .panelPicture = kBigCup};
inline constexpr LyingItem kSavingPotOnWall{.wall = 2,
                                            .spot = {375, 435, 90, 150},
                                            .drawAt = {386, 96},
                                            .scale = 0.2f,
                                            .picture = kLyingSavingPot,
                                            .panel = 2,
                                            .item = kSavingPot,
                                            .panelPicture = kBigSavingPot};
// ---- wall 3: the board on its games table and the door ----
inline constexpr Rect kBoardOnWall{175, 275, 130, 230};
inline constexpr Rect kDoorOnWall{348, 408, 66, 166};

inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kFrameOnWall, .closeup = kFrameView},
    {.wall = 3, .spot = kBoardOnWall, .closeup = kBoardView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
};
inline constexpr LyingItem kLying[] = {kSpannerOnWall, kCupOnWall, kSavingPotOnWall};

// Search markers of the walls: one on walls 0 and 1, two on walls 2 and 3.
inline constexpr room::MarkerPair kWallMarks[4] = {
    {{230, 91}, room::kNoMarker}, {{93, 230}, room::kNoMarker}, {{61, 156}, {390, 103}}, {{193, 155}, {356, 101}}};

// ---- the board: the checker goes into the panel's hollow; the panel then slides up into the board ----
inline constexpr Rect kHollow{173, 223, 200, 250};
inline constexpr int kPanelStep = -2;
inline constexpr int kPanelOpenY = -30;
inline constexpr Point kPlacedCheckerAt{186, 206};  // on the panel: y moves with it
inline constexpr Rect kPictureInTray{220, 320, 200, 300};
inline constexpr Rect kTweezerInTray{295, 395, 190, 290};
inline constexpr Point kPictureInTrayAt{229, 211};
inline constexpr Point kTweezerInTrayAt{303, 201};
inline constexpr float kInTrayScale = 0.2f;
inline constexpr Point kBoardMarkShut[] = {{179, 205}};
inline constexpr Point kBoardMarksOpen[] = {{234, 216}, {308, 206}};
// The tray under the panel, where the card and the tweezers lie: the panel covers it at rest and clears it at -30.
inline constexpr Rect kTray{212, 346, 196, 252};
// The panel as it rests: it covers the tray and carries the hollow.
inline constexpr Rect kPanelAtRest{160, 360, 192, 250};

// ---- the frame: six buttons that a tap turns a quarter and back (0 or 90 degrees) ----
inline constexpr float kButtonSize = 80;
inline constexpr Point kButtonAt[6] = {{103, 93}, {220, 93}, {332, 93}, {103, 196}, {220, 196}, {332, 196}};
constexpr Rect buttonSpot(Point at) {
  return {at.x, at.x + kButtonSize, at.y, at.y + kButtonSize};
}
inline constexpr room::WheelLock kFrameLock{6,
                                            {buttonSpot(kButtonAt[0]), buttonSpot(kButtonAt[1]),
                                             buttonSpot(kButtonAt[2]), buttonSpot(kButtonAt[3]),
                                             buttonSpot(kButtonAt[4]), buttonSpot(kButtonAt[5])},
                                            {0, 1, 0, 1, 0, 1},
                                            0,
                                            1};
inline constexpr float kQuarterTurn = 90;
inline constexpr Rect kKey1InFrameSpot{230, 310, 190, 270};
inline constexpr Point kKey1InFrameAt{236, 203};
inline constexpr float kKey1InFrameScale = 0.5f;
inline constexpr Point kFrameOpenMarks[] = {{266, 233}};

// ---- the door ----
inline constexpr Rect kKeyhole{145, 345, 82, 282};
inline constexpr Point kDoorMarks[] = {{220, 140}};

// The frame's and the door's markers; the board's follow the checker (level07.cpp).
inline constexpr room::ViewMarks kViewMarks[] = {{kFrameView, 2, kFrameOpenMarks}, {kDoorView, room::kAnyState, kDoorMarks}};

// ---- item views ----
inline constexpr Point kPanelFrameAt{150, 55};
inline constexpr Point kKey2InCupAt{230, 150};
inline constexpr float kKey2InCupScale = 0.2f;

// The card's six slotted discs, in big-picture units (180 x 180): two rows of three, as the frame has them.
inline constexpr Point kCardDiscAt[6] = {{48, 68}, {90, 68}, {132, 68}, {48, 112}, {90, 112}, {132, 112}};
inline constexpr float kCardDiscRadius = 16;

}  // namespace level07
