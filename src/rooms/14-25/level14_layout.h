#pragma once
// Room 14's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level14.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The clues and their locks:
//   wall panel (wall 0, six round buttons in a frame with a comb at its top left) <- the mirror (wall 3): etched in
//     the glass, the same frame seen mirrored (its comb at the top right) with lit and dark discs: top row dark, lit,
//     dark; bottom row lit, dark, lit.
//   drawer (wall 2, three buttons that show a comb, scissors or a razor) <- the rack above the drawer on wall 2:
//     comb, scissors, razor hang on its three hooks left to right, so the buttons read 0, 1, 2.
//   cabinet (wall 3, a round slot and a square slot) <- the round coin from the lamp and the square coin from the
//     drawer.
// The ice holds a key frozen in it; the hot shaving mug melts it free.

#include "rooms/framework/layout.h"

namespace level14 {

using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kCoin = 1, kCoin2, kCup, kIce, kKey, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kCabinetView = 1, kDoorView, kDrawerView, kMirrorView, kLightView, kWallView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigCoin = 1600,  // 360 x 360, clear ground: the round coin
  kBigCoin2,        // the square coin
  kBigCup,          // the shaving mug of hot water
  kBigIce,          // a block of ice with a key frozen in it
  kBigKey,
  kIconCoin,  // the icons share the big pictures' files
  kIconCoin2,
  kIconCup,
  kIconIce,
  kIconKey,
  kCabinetBg,    // 960 x 640 opaque, doors shut, the two slots empty
  kCabinetOpen,  // 960 x 640 overlay: the doors open on an empty shelf
  kDoorBg,
  kDrawerBg,      // 960 x 640 opaque, the drawer shut, the three button wells empty
  kDrawerOpen,    // 960 x 640 overlay: the drawer pulled out, empty
  kDrawerButton,  // nine pictures: button i at value v is kDrawerButton + 3i + v
  kLightBg = kDrawerButton + 9,
  kMirrorBg,
  kWallBg,       // the panel of six buttons, all dark
  kWallOpen,     // 960 x 640 overlay: the panel swung open on a niche
  kWallPressed,  // six copies of one lit button, one a button
  kPictureEnd = kWallPressed + 6
};

inline constexpr room::WallFiles kWalls{{"images/a_stage14/main_0_r14@2x.jpg", "images/a_stage14/main_1_r14@2x.jpg",
                                         "images/a_stage14/main_2_r14@2x.jpg", "images/a_stage14/main_3_r14@2x.jpg"},
                                        "images/a_stage14/stageleftarrow_r14@2x.png"};

inline constexpr const char* kDrawerButtonFiles[3] = {"images/a_stage14/concrete_drawer_button_r14@2x.png",
                                                      "images/a_stage14/concrete_drawer_button2_r14@2x.png",
                                                      "images/a_stage14/concrete_drawer_button3_r14@2x.png"};
inline constexpr const char* kWallPressedFile = "images/a_stage14/concrete_wall_button_r14@2x.png";

// Every room picture in id order; one file stands under several ids where a picture shows several times at once.
inline constexpr room::PictureFile kPictures[] = {
    {kBigCoin, "images/a_stage14/big_coin_r14@2x.png"},
    {kBigCoin2, "images/a_stage14/big_coin2_r14@2x.png"},
    {kBigCup, "images/a_stage14/big_cup_r14@2x.png"},
    {kBigIce, "images/a_stage14/big_ice_r14@2x.png"},
    {kBigKey, "images/a_stage14/big_key_r14@2x.png"},
    {kIconCoin, "images/a_stage14/big_coin_r14@2x.png"},
    {kIconCoin2, "images/a_stage14/big_coin2_r14@2x.png"},
    {kIconCup, "images/a_stage14/big_cup_r14@2x.png"},
    {kIconIce, "images/a_stage14/big_ice_r14@2x.png"},
    {kIconKey, "images/a_stage14/big_key_r14@2x.png"},
    {kCabinetBg, "images/a_stage14/concrete_cabinet_r14@2x.jpg"},
    {kCabinetOpen, "images/a_stage14/concrete_cabinet2_r14@2x.png"},
    {kDoorBg, "images/a_stage14/concrete_door_r14@2x.jpg"},
    {kDrawerBg, "images/a_stage14/concrete_drawer_r14@2x.jpg"},
    {kDrawerOpen, "images/a_stage14/concrete_drawer2_r14@2x.png"},
    {kDrawerButton + 0, kDrawerButtonFiles[0]},
    {kDrawerButton + 1, kDrawerButtonFiles[1]},
    {kDrawerButton + 2, kDrawerButtonFiles[2]},
    {kDrawerButton + 3, kDrawerButtonFiles[0]},
    {kDrawerButton + 4, kDrawerButtonFiles[1]},
    {kDrawerButton + 5, kDrawerButtonFiles[2]},
    {kDrawerButton + 6, kDrawerButtonFiles[0]},
    {kDrawerButton + 7, kDrawerButtonFiles[1]},
    {kDrawerButton + 8, kDrawerButtonFiles[2]},
    {kLightBg, "images/a_stage14/concrete_light_r14@2x.jpg"},
    {kMirrorBg, "images/a_stage14/concrete_mirror_r14@2x.jpg"},
    {kWallBg, "images/a_stage14/concrete_wall_r14@2x.jpg"},
    {kWallOpen, "images/a_stage14/concrete_wall2_r14@2x.png"},
    {kWallPressed + 0, kWallPressedFile},
    {kWallPressed + 1, kWallPressedFile},
    {kWallPressed + 2, kWallPressedFile},
    {kWallPressed + 3, kWallPressedFile},
    {kWallPressed + 4, kWallPressedFile},
    {kWallPressed + 5, kWallPressedFile},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigCoin, "ids run without gaps");
static_assert(kPictureEnd - kBigCoin == 34, "the room has 34 pictures; the pause menu's follow them");

// ---- wall spots ----
inline constexpr Rect kWallPanelOnWall{188, 338, 124, 224};
inline constexpr Rect kDoorOnWall{30, 130, 95, 195};
inline constexpr Rect kLightOnWall1{383, 479, 61, 145};  // the corner lamp, seen from its left
inline constexpr Rect kLightOnWall2{25, 114, 91, 154};   // the same lamp from its right
inline constexpr Rect kDrawerOnWall{360, 470, 185, 291};
inline constexpr Rect kMirrorOnWall{395, 485, 60, 143};
inline constexpr Rect kCabinetOnWall{133, 223, 158, 218};
// The rack of barber's tools above the drawer on wall 2, the drawer's clue (a painted prop, not a hotspot); it
// stays left of the right arrow.
inline constexpr Rect kToolRackOnWall{336, 416, 96, 150};

// Which spot opens which close-up, in the order each wall tests them; the room base runs them. No item lies on a
// wall: each waits in a close-up (kInCloseups below).
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kWallPanelOnWall, .closeup = kWallView},
    {.wall = 0, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 1, .spot = kLightOnWall1, .closeup = kLightView},
    {.wall = 2, .spot = kLightOnWall2, .closeup = kLightView},
    {.wall = 2, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 3, .spot = kMirrorOnWall, .closeup = kMirrorView},
    {.wall = 3, .spot = kCabinetOnWall, .closeup = kCabinetView},
};

// ---- the light ----
inline constexpr Rect kCoinInLight{225, 325, 225, 325};
inline constexpr Point kCoinInLightAt{235, 240};
inline constexpr float kLyingScale = 0.1f;

// ---- the wall panel: six toggles, top row left to right, then the bottom row ----
constexpr Rect panelButton(int i) {
  const float x = 110 + 100 * static_cast<float>(i % 3);
  return i < 3 ? Rect{x, x + 60, 88, 148} : Rect{x, x + 60, 178, 238};
}
inline constexpr room::WheelLock kPanelLock{
    6,
    {panelButton(0), panelButton(1), panelButton(2), panelButton(3), panelButton(4), panelButton(5)},
    {0, 1, 0, 1, 0, 1},
    0,
    1};
inline constexpr Point kPanelPressedAt[6] = {{102, 78}, {197, 78}, {292, 78}, {102, 168}, {197, 168}, {292, 168}};
inline constexpr Rect kIceInPanel{225, 325, 175, 275};
inline constexpr Point kIceInPanelAt{231, 188};

// ---- the drawer: three buttons of values 0..2 (comb, scissors, razor) that touch ----
inline constexpr room::WheelLock kDrawerLock{
    3,
    {room::rowCell(116, 92, 0, 86, 138), room::rowCell(116, 92, 1, 86, 138), room::rowCell(116, 92, 2, 86, 138)},
    {0, 1, 2},
    0,
    2};
inline constexpr Point kDrawerButtonAt[3] = {{153, 98}, {246, 98}, {337, 98}};
inline constexpr Rect kCoin2InDrawer{230, 330, 175, 275};
inline constexpr Point kCoin2InDrawerAt{241, 188};

// ---- the cabinet: the round coin's slot on the left, the square coin's on the right ----
inline constexpr Rect kRoundSlot{175, 235, 145, 205};
inline constexpr Rect kSquareSlot{275, 335, 145, 205};
inline constexpr Point kCoinInSlotAt{186, 151};
inline constexpr Point kCoin2InSlotAt{278, 151};
inline constexpr Rect kCupInCabinet{215, 315, 185, 285};
inline constexpr Point kCupInCabinetAt{226, 195};
inline constexpr float kCupScale = 0.2f;

// The coin waits in the lamp (state 1); the ice, the square coin and the mug wait behind the panel, the drawer and
// the cabinet once they stand open (state 2). Taken, the close-up shows the item's panel.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kLightView,
     .state = 1,
     .spot = kCoinInLight,
     .drawAt = kCoinInLightAt,
     .scale = kLyingScale,
     .item = kCoin},
    {.closeup = kWallView,
     .state = 2,
     .spot = kIceInPanel,
     .drawAt = kIceInPanelAt,
     .scale = kLyingScale,
     .item = kIce},
    {.closeup = kDrawerView,
     .state = 2,
     .spot = kCoin2InDrawer,
     .drawAt = kCoin2InDrawerAt,
     .scale = kLyingScale,
     .item = kCoin2},
    {.closeup = kCabinetView,
     .state = 2,
     .spot = kCupInCabinet,
     .drawAt = kCupInCabinetAt,
     .scale = kCupScale,
     .item = kCup},
};

// ---- the door ----
inline constexpr Rect kDoorKeyhole{128, 228, 140, 240};

// ---- the mirror's etching: where the mirrored panel stands in the mirror close-up ----
inline constexpr Rect kMirrorEtching{170, 300, 100, 190};

// ---- search markers ----
inline constexpr room::MarkerPair kWallMarks[4] = {
    {{41, 178}, {249, 160}}, {{426, 113}, room::kNoMarker}, {{418, 169}, {408, 117}}, {{425, 98}, {166, 176}}};
inline constexpr Point kMirrorMark[] = {{226, 115}};
inline constexpr Point kLightMark[] = {{230, 235}};
inline constexpr Point kPanelMark[] = {{228, 185}};
inline constexpr Point kDrawerMark[] = {{238, 185}};
inline constexpr Point kCabinetMark[] = {{227, 197}};
inline constexpr Point kDoorMark[] = {{203, 203}};
// Each close-up marks its item while it lies there; the door and the mirror mark their clue at all times.
inline constexpr room::ViewMarks kViewMarks[] = {{kLightView, 1, kLightMark},
                                                 {kWallView, 2, kPanelMark},
                                                 {kDrawerView, 2, kDrawerMark},
                                                 {kCabinetView, 2, kCabinetMark},
                                                 {kDoorView, room::kAnyState, kDoorMark},
                                                 {kMirrorView, room::kAnyState, kMirrorMark}};

}  // namespace level14
