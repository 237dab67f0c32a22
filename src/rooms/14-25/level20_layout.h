#pragma once
// Room 20's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level20.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a logical unit.
//
// One lock, one clue, tied by a motif:
//   the cabinet's five buttons (wall 0), labelled 12 and 13 above, 1 in the centre, 10 and 11 below, as the pips of
//     a die <- the hand of playing cards from the sofa: a run 10 J Q K A, read as 10 11 12 13 1. Press them in that
//     order: lower left, lower right, upper left, upper right, centre.
// The wallpaper's three sockets (wall 2) are figure-shaped outlines in the figures' colours: yellow on the left,
// green in the middle, red on the right.

#include "rooms/framework/layout.h"

namespace level20 {

using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kGreenFigure = 1, kYellowFigure, kRedFigure, kHandle, kKey, kPokerCard, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kCabinetView = 1, kDoorView, kDrawerView, kWallpaperView, kFlowerpotView, kSofaView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigGreenFigure = 1600,  // 360 x 360, clear ground; a figure at most 100 units wide, centred
  kBigYellowFigure,
  kBigRedFigure,
  kBigHandle,
  kBigKey,
  kBigPoker,
  kIconGreenFigure,  // the icons share the big pictures' files; icon of item k is kIconGreenFigure + k - 1
  kIconYellowFigure,
  kIconRedFigure,
  kIconHandle,
  kIconKey,
  kIconPoker,
  kCabinetBg,    // 960 x 640 opaque: the cabinet's five buttons, its door shut
  kCabinetOpen,  // 960 x 640 opaque: the door swung open, an empty shelf under the red figure's place
  kButton1Lit,   // the lit labels, one per button: 1 (centre), 10 (lower left), 11 (lower right), 12 (upper left),
  kButton10Lit,  // 13 (upper right)
  kButton11Lit,
  kButton12Lit,
  kButton13Lit,
  kDrawerBg,     // 960 x 640 opaque: the drawer shut, its handle missing
  kDrawerOpen,   // 960 x 640 overlay: the drawer pulled out with the handle fitted, its inside empty
  kDoorBg,       // 960 x 640 opaque
  kFlowerpotBg,  // 960 x 640 opaque: the pot, its soil bare
  kSofaBg,       // 960 x 640 opaque: the sofa's cushions, a gap between them
  kWallpaperBg,  // 960 x 640 opaque: three empty figure outlines
  kWallpaperOpen,  // 960 x 640 opaque: the figures in place, the panel under them open on an empty niche
  kPictureEnd
};

inline constexpr room::WallFiles kWalls{{"images/a_stage20/main_0_r20@2x.jpg", "images/a_stage20/main_1_r20@2x.jpg",
                                         "images/a_stage20/main_2_r20@2x.jpg", "images/a_stage20/main_3_r20@2x.jpg"},
                                        "images/a_stage20/stageleftarrow_r20@2x.png"};

// Every room picture in id order (the item files twice).
inline constexpr room::PictureFile kPictures[] = {
    {kBigGreenFigure, "images/a_stage20/big_green_people_r20@2x.png"},
    {kBigYellowFigure, "images/a_stage20/big_yellow_people_r20@2x.png"},
    {kBigRedFigure, "images/a_stage20/big_red_people_r20@2x.png"},
    {kBigHandle, "images/a_stage20/big_handle_r20@2x.png"},
    {kBigKey, "images/a_stage20/big_key_r20@2x.png"},
    {kBigPoker, "images/a_stage20/big_poker_r20@2x.png"},
    {kIconGreenFigure, "images/a_stage20/big_green_people_r20@2x.png"},
    {kIconYellowFigure, "images/a_stage20/big_yellow_people_r20@2x.png"},
    {kIconRedFigure, "images/a_stage20/big_red_people_r20@2x.png"},
    {kIconHandle, "images/a_stage20/big_handle_r20@2x.png"},
    {kIconKey, "images/a_stage20/big_key_r20@2x.png"},
    {kIconPoker, "images/a_stage20/big_poker_r20@2x.png"},
    {kCabinetBg, "images/a_stage20/concrete_cabinet_bg_r20@2x.jpg"},
    {kCabinetOpen, "images/a_stage20/concrete_cabinet_bg2_r20@2x.jpg"},
    {kButton1Lit, "images/a_stage20/concrete_cabinet_num1_r20@2x.png"},
    {kButton10Lit, "images/a_stage20/concrete_cabinet_num10_r20@2x.png"},
    {kButton11Lit, "images/a_stage20/concrete_cabinet_num11_r20@2x.png"},
    {kButton12Lit, "images/a_stage20/concrete_cabinet_num12_r20@2x.png"},
    {kButton13Lit, "images/a_stage20/concrete_cabinet_num13_r20@2x.png"},
    {kDrawerBg, "images/a_stage20/concrete_drawer_bg_r20@2x.jpg"},
    {kDrawerOpen, "images/a_stage20/concrete_drawer_bg2_r20@2x.png"},
    {kDoorBg, "images/a_stage20/concrete_door_bg_r20@2x.jpg"},
    {kFlowerpotBg, "images/a_stage20/concrete_flowerpot_bg_r20@2x.jpg"},
    {kSofaBg, "images/a_stage20/concrete_sofa_bg_r20@2x.jpg"},
    {kWallpaperBg, "images/a_stage20/concrete_wallpaper_bg_r20@2x.jpg"},
    {kWallpaperOpen, "images/a_stage20/concrete_wallpaper_bg2_r20@2x.jpg"},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigGreenFigure, "ids run without gaps");
static_assert(kPictureEnd == 1626, "the pause menu's pictures follow at 1626");

// ---- wall spots ----
inline constexpr Rect kSofaOnWall{258, 298, 214, 254};         // wall 0, the gap between the sofa's cushions
inline constexpr Rect kDrawerOnWall{0, 138, 188, 277};         // wall 0, the chest of drawers
inline constexpr Rect kCabinetUpperOnWall{380, 479, 78, 143};  // wall 0, the cabinet's upper part
inline constexpr Rect kCabinetLowerOnWall{380, 480, 176, 276};  // wall 0, its lower part, below the arrow
inline constexpr Rect kFlowerpotOnWall{226, 276, 203, 273};    // wall 2
inline constexpr Rect kWallpaperOnWall{216, 276, 140, 190};    // wall 2, the framed panel of wallpaper
inline constexpr Rect kDoorOnWall{215, 295, 111, 231};         // wall 3

// The yellow figure stands on the low table of wall 1 and slides with its wall.
inline constexpr room::LyingItem kYellowOnWall{
    .wall = 1, .spot = {310, 370, 210, 270}, .drawAt = {313, 216}, .scale = 0.2f, .item = kYellowFigure};
inline constexpr room::LyingItem kLying[] = {kYellowOnWall};

// Which spot opens which close-up; the room base runs them in this order.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kSofaOnWall, .closeup = kSofaView},
    {.wall = 0, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 0, .spot = kCabinetUpperOnWall, .closeup = kCabinetView},
    {.wall = 0, .spot = kCabinetLowerOnWall, .closeup = kCabinetView},
    {.wall = 2, .spot = kFlowerpotOnWall, .closeup = kFlowerpotView},
    {.wall = 2, .spot = kWallpaperOnWall, .closeup = kWallpaperView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
};

// ---- close-ups ----
// Sofa: the playing cards between the cushions. Flowerpot: the handle in the soil.
inline constexpr room::CloseupItem kPokerInSofa{
    .closeup = kSofaView, .state = 1, .spot = {240, 300, 150, 210}, .drawAt = {237, 156}, .scale = 0.2f,
    .item = kPokerCard};
inline constexpr room::CloseupItem kHandleInPot{
    .closeup = kFlowerpotView, .state = 1, .spot = {250, 310, 210, 270}, .drawAt = {233, 178}, .scale = 0.5f,
    .item = kHandle};

// Drawer: the handle fits the front's two holes; pulled out, the drawer holds the green figure.
inline constexpr Rect kDrawerFront{221, 301, 160, 210};
inline constexpr room::CloseupItem kGreenInDrawer{
    .closeup = kDrawerView, .state = 2, .spot = {230, 330, 175, 275}, .drawAt = {237, 183}, .scale = 0.2f,
    .item = kGreenFigure};

// Cabinet: five buttons pressed in the order of their labels' run. Each button's rectangle, the label it shows, its
// lit picture and where that is drawn; the lit picture is `litSize` units, centred on the label.
struct CabinetButton {
  Rect spot;
  int label;
  int lit;
  Point litAt;
  Point litSize;
  // Where its label stands: the middle of its lit picture, except for the upper pair, whose faces stand below the
  // top bar's tab (y 66) in the lower part of their rectangles, their labels low in their lit pictures.
  Point labelAt;
  float labelSize;
};
// In the order the buttons are tested; the lit pictures' counters run in picture order (1, 10, 11, 12, 13).
inline constexpr CabinetButton kCabinetButtons[5] = {
    {{144, 239, 203, 298}, 10, kButton10Lit, {181, 242}, {20, 16}, {191, 250}, 14},
    {{248, 343, 203, 298}, 11, kButton11Lit, {284, 242}, {22, 16}, {295, 250}, 14},
    {{143, 233, 41, 94}, 12, kButton12Lit, {174, 53}, {28, 28}, {188, 74.5}, 12},
    {{261, 351, 41, 94}, 13, kButton13Lit, {293, 53}, {26, 28}, {306, 74.5}, 12},
    {{203, 298, 92, 187}, 1, kButton1Lit, {239, 125}, {22, 30}, {250, 140}, 26},
};
inline constexpr int kCabinetCode[5] = {10, 11, 12, 13, 1};
inline constexpr int kNoFlash = 10;  // a button counter at rest: its lit picture does not show
inline constexpr room::CloseupItem kRedInCabinet{
    .closeup = kCabinetView, .state = 2, .spot = {210, 310, 120, 220}, .drawAt = {198, 110}, .scale = 0.5f,
    .item = kRedFigure};

// Wallpaper: three sockets in test order, each with its figure, and where the placed figure is drawn.
struct Socket {
  Rect spot;
  int figure;
  Point figureAt;
};
inline constexpr float kFigureInSocketScale = 0.5f;
inline constexpr Socket kSockets[3] = {
    {{161, 201, 126, 186}, kYellowFigure, {142, 110}},
    {{211, 251, 126, 186}, kGreenFigure, {192, 110}},
    {{261, 301, 126, 186}, kRedFigure, {242, 110}},
};
inline constexpr room::CloseupItem kKeyInWallpaper{
    .closeup = kWallpaperView, .state = 2, .spot = {230, 330, 185, 285}, .drawAt = {225, 178}, .scale = 0.3f,
    .item = kKey};

// Door: the keyhole takes the key, which wins.
inline constexpr Rect kKeyhole{220, 320, 188, 288};

// The items of the close-ups; the room base hands them out.
inline constexpr room::CloseupItem kInCloseups[] = {kPokerInSofa, kHandleInPot, kGreenInDrawer, kRedInCabinet,
                                                    kKeyInWallpaper};

}  // namespace level20
