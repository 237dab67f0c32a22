#pragma once
// Room 19's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level19.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// A guest room of an old spa hotel on a winter night. Two locks and a loose card, each tied to its clue:
//   drawer (wall 1, two number wheels under a small enamel clock face) <- the mantel clock (wall 2), stopped at ten
//     o'clock, its hour hand on the 10 and its minute hand on the 12: 1, 0.
//   tile panel (wall 0, nine glazed tiles of one picture, the top-left one fallen to the floor) <- the picture
//     itself: a sun over a boat on the sea; every tile upright joins the sky above and the waves below. The sky turns
//     gold towards the top and the sea darkens towards the bottom, and each tile holds a thing that stands one way
//     up (a tree, clouds flat below, a sun behind cloud, a house, the boat, the lighthouse, a rock, a reflection, a
//     fish), so none looks the same upside down.
//   the blue card is stuck in a crack of the boards under the kilim's corner (wall 3): the pliers pull it free.
// The door's card slots (wall 1) wear each card's colour: blue on the left, yellow in the middle, green on the right.

#include "rooms/framework/layout.h"

namespace level19 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kPlier = 1, kPiece, kBlueCard, kGreenCard, kYellowCard, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kCarpetView = 1, kDoorView, kDrawerView, kWallpaperView, kClockView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigPlier = 1600,  // 360 x 360, clear ground; big picture of item k is kBigPlier + k - 1
  kBigPiece,         // the fallen tile, 100 x 70 units in the middle of its clear canvas
  kBigBlueCard,
  kBigGreenCard,
  kBigYellowCard,
  kIconPlier,  // the icons share the big pictures' files
  kIconPiece,
  kIconBlueCard,
  kIconGreenCard,
  kIconYellowCard,
  kCarpetBg,      // 960 x 640 opaque: the kilim flat on the boards
  kCarpetLifted,  // 960 x 640 opaque: its corner turned back on the crack in the boards
  kDrawerBg,      // 960 x 640 opaque: the drawer shut, its two wheel windows empty
  kDrawerOpen,    // 960 x 640 clear: the drawer pulled out, drawn over kDrawerBg
  kDoorBg,        // 960 x 640 opaque: the door's lock plate with its three empty slots
  kSlotLight,     // three ids of one file: the lit mouth of a filled slot
  kTileBg = kSlotLight + 3,  // 960 x 640 opaque: the tile panel with its nine places empty
  kTileOpen,                 // 960 x 640 opaque: the picture whole, its bottom middle tile slid aside on a niche
  kTile,                     // eight ids: tiles 1 to 8 (the fallen one is tile 0), 100 x 70 units each
  kClockBg = kTile + 8,      // 960 x 640 opaque: the mantel clock near
  kLeftDigit,                // ten ids: digits 0..9 of the left wheel
  kRightDigit = kLeftDigit + 10,  // the same files for the right wheel
  kPictureEnd = kRightDigit + 10
};

inline constexpr room::WallFiles kWalls{{"images/a_stage19/main_0_r19@2x.jpg", "images/a_stage19/main_1_r19@2x.jpg",
                                         "images/a_stage19/main_2_r19@2x.jpg", "images/a_stage19/main_3_r19@2x.jpg"},
                                        "images/a_stage19/stageleftarrow_r19@2x.png"};

inline constexpr const char* kPlierFile = "images/a_stage19/big_plier_r19@2x.png";
inline constexpr const char* kPieceFile = "images/a_stage19/big_wallpaper_01_r19@2x.png";
inline constexpr const char* kBlueCardFile = "images/a_stage19/big_blue_card_r19@2x.png";
inline constexpr const char* kGreenCardFile = "images/a_stage19/big_green_card_r19@2x.png";
inline constexpr const char* kYellowCardFile = "images/a_stage19/big_yellow_card_r19@2x.png";
inline constexpr const char* kSlotLightFile = "images/a_stage19/concrete_door_light_r19@2x.png";

// Every room picture in id order; one file stands under several ids where a picture shows several times at once.
inline constexpr room::PictureFile kPictures[] = {
    {kBigPlier, kPlierFile},
    {kBigPiece, kPieceFile},
    {kBigBlueCard, kBlueCardFile},
    {kBigGreenCard, kGreenCardFile},
    {kBigYellowCard, kYellowCardFile},
    {kIconPlier, kPlierFile},
    {kIconPiece, kPieceFile},
    {kIconBlueCard, kBlueCardFile},
    {kIconGreenCard, kGreenCardFile},
    {kIconYellowCard, kYellowCardFile},
    {kCarpetBg, "images/a_stage19/concrete_carpet_r19@2x.jpg"},
    {kCarpetLifted, "images/a_stage19/concrete_carpet2_r19@2x.jpg"},
    {kDrawerBg, "images/a_stage19/concrete_drawer_r19@2x.jpg"},
    {kDrawerOpen, "images/a_stage19/concrete_drawer2_r19@2x.png"},
    {kDoorBg, "images/a_stage19/concrete_door_r19@2x.jpg"},
    {kSlotLight + 0, kSlotLightFile},
    {kSlotLight + 1, kSlotLightFile},
    {kSlotLight + 2, kSlotLightFile},
    {kTileBg, "images/a_stage19/concrete_wallpaper_bg_r19@2x.jpg"},
    {kTileOpen, "images/a_stage19/concrete_wallpaper_bg2_r19@2x.jpg"},
    {kTile + 0, "images/a_stage19/concrete_wallpaper_02_r19@2x.jpg"},
    {kTile + 1, "images/a_stage19/concrete_wallpaper_03_r19@2x.jpg"},
    {kTile + 2, "images/a_stage19/concrete_wallpaper_04_r19@2x.jpg"},
    {kTile + 3, "images/a_stage19/concrete_wallpaper_05_r19@2x.jpg"},
    {kTile + 4, "images/a_stage19/concrete_wallpaper_06_r19@2x.jpg"},
    {kTile + 5, "images/a_stage19/concrete_wallpaper_07_r19@2x.jpg"},
    {kTile + 6, "images/a_stage19/concrete_wallpaper_08_r19@2x.jpg"},
    {kTile + 7, "images/a_stage19/concrete_wallpaper_09_r19@2x.jpg"},
    {kClockBg, "images/a_stage19/concrete_clock_r19@2x.jpg"},
    ROOM_DIGIT_FILES(kLeftDigit, "images/a_stage19/", "_r19@2x.png"),
    ROOM_DIGIT_FILES(kRightDigit, "images/a_stage19/", "_r19@2x.png"),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigPlier, "ids run without gaps");
static_assert(kPictureEnd - kBigPlier == 49, "the room has 49 pictures; the pause menu's follow them");

// ---- wall spots ----
inline constexpr LyingItem kPieceOnWall{
    .wall = 0, .spot = {300, 360, 200, 260}, .drawAt = {301, 200}, .scale = 0.2f, .item = kPiece};
inline constexpr Rect kPanelOnWall{120, 260, 110, 250};
inline constexpr Rect kDrawerOnWall{213, 313, 33, 103};
inline constexpr Rect kDoorOnWall{350, 400, 90, 210};
inline constexpr Rect kClockOnWall{159, 329, 65, 173};
// The pliers' spot and the kilim's share the column x 242: while the pliers lie there they take the tap.
inline constexpr LyingItem kPlierOnWall{
    .wall = 3, .spot = {150, 242, 204, 280}, .drawAt = {178, 226}, .scale = 0.2f, .item = kPlier};
inline constexpr Rect kCarpetOnWall{242, 387, 200, 291};

// Which spot opens which close-up, in the order each wall tests them, and what lies where; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kPanelOnWall, .closeup = kWallpaperView},
    {.wall = 1, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 1, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 2, .spot = kClockOnWall, .closeup = kClockView},
    {.wall = 3, .spot = kCarpetOnWall, .closeup = kCarpetView},
};
inline constexpr LyingItem kLying[] = {kPieceOnWall, kPlierOnWall};

// ---- close-up 1: the kilim; its corner lifts at a tap, and the pliers pull the blue card from the crack ----
inline constexpr Rect kCarpetCorner{329, 439, 120, 200};
inline constexpr CloseupItem kBlueInCrack{
    .closeup = kCarpetView, .state = 2, .spot = {318, 459, 100, 220}, .drawAt = {380, 153}, .scale = 0.1f,
    .item = kBlueCard};

// ---- close-up 3: the drawer's two number wheels, left and right; they start on 8 and 8 ----
inline constexpr room::WheelLock kDrawerLock{2, {{35, 240, 120, 251}, {240, 445, 120, 251}}, {1, 0}, 0, 9};
inline constexpr int kDrawerStart[2] = {8, 8};
inline constexpr Point kDigitAt[2] = {{111, 163}, {326, 163}};
inline constexpr float kDigitW = 48, kDigitH = 60;  // a digit picture's size, in units
inline constexpr CloseupItem kGreenInDrawer{.closeup = kDrawerView,
                                            .state = 2,
                                            .spot = {90, 184, 161, 255},
                                            .drawAt = {118, 190},
                                            .scale = 0.2f,
                                            .item = kGreenCard,
                                            .afterRules = true};

// ---- close-up 4: the tile panel; tile k = 3 x row + column, 0 upright and 1 upside down ----
inline constexpr int kTiles = 9;
inline constexpr float kTileW = 100, kTileH = 70;
constexpr Rect tileSpot(int k) {
  const float y1 = k / 3 == 0 ? 48 : k / 3 == 1 ? 127 : 205;
  return {78 + 118.f * static_cast<float>(k % 3), 178 + 118.f * static_cast<float>(k % 3), y1, y1 + 70};
}
inline constexpr room::WheelLock kTileLock{kTiles,
                                           {tileSpot(0), tileSpot(1), tileSpot(2), tileSpot(3), tileSpot(4),
                                            tileSpot(5), tileSpot(6), tileSpot(7), tileSpot(8)},
                                           {0, 0, 0, 0, 0, 0, 0, 0, 0},
                                           0,
                                           1};
inline constexpr int kTileStart[kTiles] = {0, 1, 1, 0, 1, 0, 1, 0, 1};
// The fallen tile's place takes it from the hand; its picture (the piece's big one) is drawn at kPieceAt.
inline constexpr Rect kPieceHollow{78, 178, 48, 128};
inline constexpr Point kPieceAt{39, -6};
// Where tiles 1 to 8 are drawn, each turned about its centre.
inline constexpr Point kTileAt[kTiles - 1] = {{195, 48},  {310, 48},  {78, 127},  {195, 127},
                                              {310, 127}, {78, 205},  {195, 205}, {310, 205}};
inline constexpr CloseupItem kYellowInPanel{.closeup = kWallpaperView,
                                            .state = 2,
                                            .spot = {215, 315, 210, 310},
                                            .drawAt = {217, 214},
                                            .scale = 0.3f,
                                            .item = kYellowCard,
                                            .afterRules = true};

inline constexpr CloseupItem kInCloseups[] = {kGreenInDrawer, kYellowInPanel};

// ---- close-up 2: the door's card slots, left to right, and where a filled slot lights ----
struct Slot {
  Rect spot;
  Point lightAt;
  int item;
};
inline constexpr Slot kCardSlots[3] = {{{103, 183, 63, 103}, {110, 80}, kBlueCard},
                                   {{203, 283, 63, 103}, {209, 79}, kYellowCard},
                                   {{303, 383, 63, 103}, {311, 79}, kGreenCard}};
inline constexpr float kSlotLightW = 62, kSlotLightH = 16;
// The room's door flags run right to left: entry 0 is the right slot (green), 2 the left one (blue).
constexpr int doorFlagOf(int slot) {
  return 2 - slot;
}

// ---- close-up 5: the mantel clock at ten o'clock ----
inline constexpr Point kClockCentre{240, 150};
inline constexpr double kClockRadius = 92;

// ---- search markers ----
inline constexpr Point kCarpetMarks[] = {{375, 152}};
inline constexpr Point kDrawerOpenMarks[] = {{86, 233}};
inline constexpr Point kPanelMarks[] = {{117, 76}};
inline constexpr Point kPanelOpenMarks[] = {{230, 230}};
inline constexpr Point kDoorMarks[] = {{140, 73}, {240, 73}, {342, 73}};
inline constexpr room::ViewMarks kViewMarks[] = {{kCarpetView, 1, kCarpetMarks},
                                                 {kCarpetView, 2, kCarpetMarks},
                                                 {kDrawerView, 2, kDrawerOpenMarks},
                                                 {kWallpaperView, 1, kPanelMarks},
                                                 {kWallpaperView, 2, kPanelOpenMarks},
                                                 {kDoorView, room::kAnyState, kDoorMarks}};

}  // namespace level19
