#pragma once
// Room 16's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level16.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The window (wall 2) has three shutter buttons that each turn through the same three symbols: a sun, a moon and
// a star (states 0, 1, 2). The game panel beside it holds three clue buttons; each, once pressed, lights up with one
// of those symbols and as many pips as its place in the window's row: one pip on the moon, two on the sun, three
// on the star. The window opens to moon, sun, star (kWindowLock's code). The box's three triangle sockets each wear
// the colour and the inlay (leaf, dots, zigzag) of the triangle that fits them.

#include "rooms/framework/layout.h"

namespace level16 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBox = 1, kGreen, kHandle, kKey, kRed, kScrewdriver, kYellow, kItemEnd };

// ---- close-ups: the numbers the walls open (1 is never opened) ----
enum Closeup : int { kDeskView = 2, kDoorView, kDrawerView, kGameView, kWindowView, kToolboxView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBox = 1600,  // 360 x 360 on a clear ground, in the order of the items
  kBigGreen,
  kBigHandle,
  kBigKey,
  kBigRed,
  kBigScrewdriver,
  kBigYellow,
  kIconBox,  // the icons share the big pictures' files
  kIconGreen,
  kIconHandle,
  kIconKey,
  kIconRed,
  kIconScrewdriver,
  kIconYellow,
  kBoxBg,       // 960 x 640 opaque: the box open, three empty sockets
  kBoxKeyBg,    // 960 x 640 opaque: the box's inner lid open, an empty hollow for the key
  kDeskBg,      // 960 x 640 opaque: the desk's lid screwed shut, no screws drawn
  kDeskOpen,    // 960 x 640 overlay: the lid up
  kScrewLeft,   // a screw head, twice (left and right)
  kScrewRight,  //
  kDoorBg,      // 960 x 640 opaque
  kDrawerBg,    // 960 x 640 opaque: a drawer without a handle, two holes
  kDrawerOpen,  // 960 x 640 overlay: handle fitted, drawer pulled out
  kGameBg,      // 960 x 640 opaque: the game panel with three dark clue buttons
  kGameButton1,
  kGameButton2,
  kGameButton3,
  kToolboxBg,     // 960 x 640 opaque: the toolbox on the floor, open
  kWindowBg,      // 960 x 640 opaque: the window shut, its button row
  kWindowOpen,    // 960 x 640 overlay: the shutters open on the sill
  kWindowButton,  // nine ids: button b in state s is kWindowButton + 3b + s
  kPictureEnd = kWindowButton + 9
};

// The symbols of the window's buttons, as button states.
inline constexpr int kSun = 0, kMoon = 1, kStar = 2;
inline constexpr int kSymbols = 3;

inline constexpr room::WallFiles kWalls{{"images/a_stage16/main_0_r16@2x.jpg", "images/a_stage16/main_1_r16@2x.jpg",
                                         "images/a_stage16/main_2_r16@2x.jpg", "images/a_stage16/main_3_r16@2x.jpg"},
                                        "images/a_stage16/stageleftarrow_r16@2x.png"};

inline constexpr const char* kBoxFile = "images/a_stage16/big_box_r16@2x.png";
inline constexpr const char* kGreenFile = "images/a_stage16/big_green_triangle_r16@2x.png";
inline constexpr const char* kHandleFile = "images/a_stage16/big_handle_r16@2x.png";
inline constexpr const char* kKeyFile = "images/a_stage16/big_key_r16@2x.png";
inline constexpr const char* kRedFile = "images/a_stage16/big_red_triangle_r16@2x.png";
inline constexpr const char* kScrewdriverFile = "images/a_stage16/big_screwdriver_r16@2x.png";
inline constexpr const char* kYellowFile = "images/a_stage16/big_yellow_triangle_r16@2x.png";
inline constexpr const char* kScrewFile = "images/a_stage16/concrete_desk_button_r16@2x.png";
inline constexpr const char* kWindowButtonFiles[kSymbols] = {"images/a_stage16/concrete_window_button1_r16@2x.png",
                                                             "images/a_stage16/concrete_window_button2_r16@2x.png",
                                                             "images/a_stage16/concrete_window_button3_r16@2x.png"};

// Every room picture in id order; one file may stand under several ids.
inline constexpr room::PictureFile kPictures[] = {
    {kBigBox, kBoxFile},
    {kBigGreen, kGreenFile},
    {kBigHandle, kHandleFile},
    {kBigKey, kKeyFile},
    {kBigRed, kRedFile},
    {kBigScrewdriver, kScrewdriverFile},
    {kBigYellow, kYellowFile},
    {kIconBox, kBoxFile},
    {kIconGreen, kGreenFile},
    {kIconHandle, kHandleFile},
    {kIconKey, kKeyFile},
    {kIconRed, kRedFile},
    {kIconScrewdriver, kScrewdriverFile},
    {kIconYellow, kYellowFile},
    {kBoxBg, "images/a_stage16/concrete_box_r16@2x.jpg"},
    {kBoxKeyBg, "images/a_stage16/concrete_box2_r16@2x.jpg"},
    {kDeskBg, "images/a_stage16/concrete_desk_r16@2x.jpg"},
    {kDeskOpen, "images/a_stage16/concrete_desk2_r16@2x.png"},
    {kScrewLeft, kScrewFile},
    {kScrewRight, kScrewFile},
    {kDoorBg, "images/a_stage16/concrete_door_r16@2x.jpg"},
    {kDrawerBg, "images/a_stage16/concrete_drawer_r16@2x.jpg"},
    {kDrawerOpen, "images/a_stage16/concrete_drawer2_r16@2x.png"},
    {kGameBg, "images/a_stage16/concrete_game_r16@2x.jpg"},
    {kGameButton1, "images/a_stage16/concrete_game_button1_r16@2x.png"},
    {kGameButton2, "images/a_stage16/concrete_game_button2_r16@2x.png"},
    {kGameButton3, "images/a_stage16/concrete_game_button3_r16@2x.png"},
    {kToolboxBg, "images/a_stage16/concrete_in_r16@2x.jpg"},
    {kWindowBg, "images/a_stage16/concrete_window_r16@2x.jpg"},
    {kWindowOpen, "images/a_stage16/concrete_window2_r16@2x.png"},
    {kWindowButton + 0, kWindowButtonFiles[0]},
    {kWindowButton + 1, kWindowButtonFiles[1]},
    {kWindowButton + 2, kWindowButtonFiles[2]},
    {kWindowButton + 3, kWindowButtonFiles[0]},
    {kWindowButton + 4, kWindowButtonFiles[1]},
    {kWindowButton + 5, kWindowButtonFiles[2]},
    {kWindowButton + 6, kWindowButtonFiles[0]},
    {kWindowButton + 7, kWindowButtonFiles[1]},
    {kWindowButton + 8, kWindowButtonFiles[2]},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBox, "ids run without gaps");
static_assert(kPictureEnd - kBigBox == 39, "the room holds 39 pictures");

constexpr int windowButtonPicture(int button, int state) {
  return kWindowButton + 3 * button + state;
}

// ---- wall spots ----
inline constexpr Rect kDrawerOnWall{195, 255, 196, 236};
inline constexpr LyingItem kBoxOnWall{
    .wall = 0, .spot = {250, 350, 240, 340}, .drawAt = {257, 242}, .scale = 0.2f, .item = kBox};
inline constexpr LyingItem kHandleOnWall{
    .wall = 1, .spot = {235, 335, 225, 325}, .drawAt = {218, 201}, .scale = 0.5f, .item = kHandle};
inline constexpr Rect kDeskOnWall{118, 168, 192, 242};
inline constexpr Rect kGameOnWall{60, 120, 139, 209};
inline constexpr Rect kWindowOnWall{210, 290, 70, 150};
inline constexpr Rect kToolboxOnWall{300, 420, 225, 285};
inline constexpr Rect kDoorOnWall{196, 256, 82, 232};

// Which spot opens which close-up, and what lies where; the room base runs them. The box lies below the drawer's
// spot and clear of it, so the box's pick-up may come first.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 2, .spot = kDeskOnWall, .closeup = kDeskView},
    {.wall = 2, .spot = kGameOnWall, .closeup = kGameView},
    {.wall = 2, .spot = kWindowOnWall, .closeup = kWindowView},
    {.wall = 3, .spot = kToolboxOnWall, .closeup = kToolboxView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
};
inline constexpr LyingItem kLying[] = {kBoxOnWall, kHandleOnWall};

// ---- close-up 7: the toolbox ----
inline constexpr Rect kScrewdriverSpot{315, 415, 180, 280};
inline constexpr Point kScrewdriverAt{325, 191};
inline constexpr float kScrewdriverScale = 0.2f;

// ---- close-up 4: the drawer ----
inline constexpr Rect kHandleHoles{240, 340, 115, 215};
inline constexpr Rect kRedSpot{240, 340, 150, 250};
inline constexpr Point kRedAt{245, 153};
inline constexpr float kRedScale = 0.3f;

// ---- close-up 2: the desk ----
inline constexpr Rect kLeftScrewSpot{190, 230, 150, 200};
inline constexpr Rect kRightScrewSpot{320, 360, 150, 200};
inline constexpr Point kLeftScrewAt{194, 156};
inline constexpr Point kRightScrewAt{323, 156};
inline constexpr Rect kGreenSpot{230, 330, 175, 275};
inline constexpr Point kGreenAt{247, 179};
inline constexpr float kGreenScale = 0.2f;

// ---- close-up 5: the game panel's clue buttons, tapped and lit pictures ----
inline constexpr Rect kGameButtonSpot[3] = {{250, 290, 150, 200}, {265, 305, 200, 250}, {370, 410, 125, 175}};
inline constexpr Point kGameButtonAt[3] = {{263, 150}, {255, 200}, {370, 128}};

// ---- close-up 6: the window's three buttons, which cycle sun, moon, star; button b spans x 202 + 39b .. 241 + 39b.
inline constexpr room::WheelLock kWindowLock{
    3,
    {room::rowCell(202, 39, 0, 105, 218), room::rowCell(202, 39, 1, 105, 218), room::rowCell(202, 39, 2, 105, 218)},
    {kMoon, kSun, kStar},
    0,
    kSymbols - 1};
inline constexpr Point kWindowButtonAt[3] = {{215, 150}, {253, 150}, {291, 150}};
inline constexpr Rect kYellowSpot{230, 330, 180, 280};
inline constexpr Point kYellowAt{240, 188};
inline constexpr float kYellowScale = 0.2f;

// The screwdriver waits in the toolbox (state 1); the red, green and yellow triangles in the drawer, the desk and
// the window once they stand open (state 2). Taken, the close-up shows the item's panel.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kToolboxView,
     .state = 1,
     .spot = kScrewdriverSpot,
     .drawAt = kScrewdriverAt,
     .scale = kScrewdriverScale,
     .item = kScrewdriver},
    {.closeup = kDrawerView, .state = 2, .spot = kRedSpot, .drawAt = kRedAt, .scale = kRedScale, .item = kRed},
    {.closeup = kDeskView, .state = 2, .spot = kGreenSpot, .drawAt = kGreenAt, .scale = kGreenScale, .item = kGreen},
    {.closeup = kWindowView,
     .state = 2,
     .spot = kYellowSpot,
     .drawAt = kYellowAt,
     .scale = kYellowScale,
     .item = kYellow},
};

// Clue button k shows the symbol that window button k must show, with k + 1 pips.
constexpr int gameButtonSymbol(int k) {
  return kWindowLock.code[k];
}

// ---- the box's item view ----
inline constexpr Rect kGreenSocket{192, 302, 98, 178};
inline constexpr Rect kYellowSocket{125, 235, 178, 258};
inline constexpr Rect kRedSocket{256, 366, 178, 258};
inline constexpr Point kGreenInBoxAt{160, 37};
inline constexpr Point kYellowInBoxAt{93, 130};
inline constexpr Point kRedInBoxAt{224, 130};
inline constexpr Rect kKeySpot{220, 320, 150, 250};
inline constexpr Point kKeyAt{230, 167};
inline constexpr float kKeyScale = 0.4f;

// ---- close-up 3: the door ----
inline constexpr Rect kDoorLock{156, 396, 25, 265};

// ---- search markers ----
inline constexpr Point kWall0Marks[] = {{210, 203}, {262, 248}};
inline constexpr Point kWall1Marks[] = {{252, 234}};
inline constexpr Point kWall2Marks[] = {{74, 154}, {125, 203}, {240, 103}};
inline constexpr Point kWall3Marks[] = {{156, 133}, {397, 246}};
inline constexpr Point kToolboxMarks[] = {{330, 196}};
inline constexpr Point kDrawerShutMarks[] = {{253, 128}};
inline constexpr Point kDrawerOpenMarks[] = {{258, 170}};
inline constexpr Point kDeskShutMarks[] = {{193, 158}, {322, 158}};
inline constexpr Point kDeskOpenMarks[] = {{250, 187}};
inline constexpr Point kGameMarks[] = {{271, 156}, {263, 208}, {380, 135}};
inline constexpr Point kWindowOpenMarks[] = {{245, 195}};
inline constexpr Point kDoorMarks[] = {{263, 168}};
inline constexpr room::ViewMarks kViewMarks[] = {
    {kToolboxView, 1, kToolboxMarks},   {kDrawerView, 1, kDrawerShutMarks},
    {kDrawerView, 2, kDrawerOpenMarks}, {kDeskView, 1, kDeskShutMarks},
    {kDeskView, 2, kDeskOpenMarks},     {kGameView, room::kAnyState, kGameMarks},
    {kWindowView, 2, kWindowOpenMarks}, {kDoorView, room::kAnyState, kDoorMarks}};

}  // namespace level16
