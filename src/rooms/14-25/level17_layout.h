#pragma once
// Room 17's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level17.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The clues and their locks:
//   drawer (wall 3, two buttons that each turn through a fish, a shell, an anchor and a starfish; both start on the
//     anchor) <- the frosted glass from the cabinet: lit by the torch it shows a fish and, to its right, a starfish,
//     so the buttons read 0, 3. The same four sea symbols are inlaid round each of the drawer's button wells,
//     in the order a tap turns them.
//   painted panel (wall 0, a harbour scene with three gaps cut to the shapes of the pieces) <- the left piece from
//     the book, the right piece from the fishbowl and the bottom piece from the drawer: each piece carries its part
//     of the scene and fits the gap of its shape.
// The hook, once the cord is tied on, fishes the right piece out of the bowl; the panel swings open on the key.

#include "rooms/framework/layout.h"

namespace level17 {

using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBook = 1, kCord, kFlashlight, kGlass, kHook, kKey, kLeftPiece, kRightPiece, kBottomPiece, kItemEnd };

// ---- close-ups: the numbers the walls open ----
enum Closeup : int {
  kShelfView = 0,
  kBalconyView,
  kCabinetView,
  kDoorView,
  kDrawerView,
  kFishbowlView,
  kWallpaperView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBook = 1600,  // 360 x 360 on a clear ground, in the order of the items
  kBigCord,
  kBigFlashlight,
  kBigGlass,  // a round frosted pane in the torch's brass ring; lit, two drawer button pictures drawn over it
  kBigHook,
  kBigKey,
  kBigPicLeft,  // the three pieces, each centred in its canvas as it lands in its gap of the panel
  kBigPicRight,
  kBigPicBottom,
  kBigBook2,  // the book lying open, a hollow cut in its pages
  kBigHook2,  // the hook with the cord tied on
  kIconBook,  // the icons share the big pictures' files
  kIconCord,
  kIconFlashlight,
  kIconGlass,
  kIconHook,
  kIconKey,
  kIconPicLeft,
  kIconPicRight,
  kIconPicBottom,
  kBalconyBg,     // 960 x 640 opaque
  kCabinetBg,     //
  kDoorBg,        //
  kDrawerBg,      // the drawer shut, its two button wells empty
  kDrawerOpen,    // 960 x 640 opaque: the drawer pulled out, empty
  kFishbowlBg,    // the bowl without the piece
  kShelfBg,       //
  kWallpaperBg,   // the panel with its three gaps empty
  kWallpaperOpen, // 960 x 640 opaque: the panel swung open on a niche
  kDrawerButton,  // eight ids: button b in state s is kDrawerButton + 4b + s
  kPictureEnd = kDrawerButton + 8
};

inline constexpr room::WallFiles kWalls{{"images/a_stage17/main_0_r17@2x.jpg", "images/a_stage17/main_1_r17@2x.jpg",
                                         "images/a_stage17/main_2_r17@2x.jpg", "images/a_stage17/main_3_r17@2x.jpg"},
                                        "images/a_stage17/stageleftarrow_r17@2x.png"};

inline constexpr const char* kBookFile = "images/a_stage17/big_book_r17@2x.png";
inline constexpr const char* kCordFile = "images/a_stage17/big_cord_r17@2x.png";
inline constexpr const char* kFlashlightFile = "images/a_stage17/big_flashlight_r17@2x.png";
inline constexpr const char* kGlassFile = "images/a_stage17/big_glass_r17@2x.png";
inline constexpr const char* kHookFile = "images/a_stage17/big_hook_r17@2x.png";
inline constexpr const char* kKeyFile = "images/a_stage17/big_key_r17@2x.png";
inline constexpr const char* kPicLeftFile = "images/a_stage17/big_pic_left_r17@2x.png";
inline constexpr const char* kPicRightFile = "images/a_stage17/big_pic_right_r17@2x.png";
inline constexpr const char* kPicBottomFile = "images/a_stage17/big_pic_bottom_r17@2x.png";
inline constexpr const char* kHook2File = "images/a_stage17/big_hook2_r17@2x.png";
inline constexpr const char* kDrawerButtonFiles[4] = {
    "images/a_stage17/concrete_drawer_button1_r17@2x.png", "images/a_stage17/concrete_drawer_button2_r17@2x.png",
    "images/a_stage17/concrete_drawer_button3_r17@2x.png", "images/a_stage17/concrete_drawer_button4_r17@2x.png"};

// Every room picture in id order; one file stands under several ids where a picture shows several times at once.
inline constexpr room::PictureFile kPictures[] = {
    {kBigBook, kBookFile},
    {kBigCord, kCordFile},
    {kBigFlashlight, kFlashlightFile},
    {kBigGlass, kGlassFile},
    {kBigHook, kHookFile},
    {kBigKey, kKeyFile},
    {kBigPicLeft, kPicLeftFile},
    {kBigPicRight, kPicRightFile},
    {kBigPicBottom, kPicBottomFile},
    {kBigBook2, "images/a_stage17/big_book2_r17@2x.png"},
    {kBigHook2, kHook2File},
    {kIconBook, kBookFile},
    {kIconCord, kCordFile},
    {kIconFlashlight, kFlashlightFile},
    {kIconGlass, kGlassFile},
    {kIconHook, kHookFile},
    {kIconKey, kKeyFile},
    {kIconPicLeft, kPicLeftFile},
    {kIconPicRight, kPicRightFile},
    {kIconPicBottom, kPicBottomFile},
    {kBalconyBg, "images/a_stage17/concrete_balcony_r17@2x.jpg"},
    {kCabinetBg, "images/a_stage17/concrete_cabinet_r17@2x.jpg"},
    {kDoorBg, "images/a_stage17/concrete_door_r17@2x.jpg"},
    {kDrawerBg, "images/a_stage17/concrete_drawer_r17@2x.jpg"},
    {kDrawerOpen, "images/a_stage17/concrete_drawer2_r17@2x.jpg"},
    {kFishbowlBg, "images/a_stage17/concrete_fishbowl_r17@2x.jpg"},
    {kShelfBg, "images/a_stage17/concrete_shelf_r17@2x.jpg"},
    {kWallpaperBg, "images/a_stage17/concrete_wallpaper_r17@2x.jpg"},
    {kWallpaperOpen, "images/a_stage17/concrete_wallpaper2_r17@2x.jpg"},
    {kDrawerButton + 0, kDrawerButtonFiles[0]},
    {kDrawerButton + 1, kDrawerButtonFiles[1]},
    {kDrawerButton + 2, kDrawerButtonFiles[2]},
    {kDrawerButton + 3, kDrawerButtonFiles[3]},
    {kDrawerButton + 4, kDrawerButtonFiles[0]},
    {kDrawerButton + 5, kDrawerButtonFiles[1]},
    {kDrawerButton + 6, kDrawerButtonFiles[2]},
    {kDrawerButton + 7, kDrawerButtonFiles[3]},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBook, "ids run without gaps");
static_assert(kPictureEnd - kBigBook == 37, "the room has 37 pictures; the pause menu's follow them");
static_assert(kIconBook == 1611, "item k's icon is 1610 + k");

// ---- wall spots ----
inline constexpr Rect kHookOnWall{120, 180, 210, 270};    // wall 0, on the floor before the dresser
inline constexpr Rect kShelfOnWall{205, 265, 160, 210};   // wall 0, the dresser's open shelf
inline constexpr Rect kPanelOnWall{316, 396, 126, 196};   // wall 0, the painted panel
inline constexpr Rect kBalconyOnWall{155, 235, 220, 280}; // wall 1, the balcony's floor through the open doors
inline constexpr Rect kBookOnWall{60, 120, 150, 210};     // wall 2, on the wicker chair's seat
inline constexpr Rect kFishbowlOnWall{226, 296, 192, 252};// wall 2, the bowl on its low table
inline constexpr Rect kCabinetOnWall{334, 414, 65, 125};  // wall 3, the glass-fronted wall cabinet
inline constexpr Rect kDrawerOnWall{245, 325, 141, 191};  // wall 3, the chest's top drawer
inline constexpr Rect kDoorOnWall{144, 194, 120, 240};    // wall 3, the door's lower half
inline constexpr Point kHookOnWallAt{118, 211};
inline constexpr Point kBookOnWallAt{58, 156};
inline constexpr float kOnWallScale = 0.2f;

inline constexpr room::LyingItem kLying[] = {
    {.wall = 0, .spot = kHookOnWall, .drawAt = kHookOnWallAt, .scale = kOnWallScale, .item = kHook},
    {.wall = 2, .spot = kBookOnWall, .drawAt = kBookOnWallAt, .scale = kOnWallScale, .item = kBook},
};

// Which spot opens which close-up, in the order each wall tests them (after the lying items).
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kShelfOnWall, .closeup = kShelfView},
    {.wall = 0, .spot = kPanelOnWall, .closeup = kWallpaperView},
    {.wall = 1, .spot = kBalconyOnWall, .closeup = kBalconyView},
    {.wall = 2, .spot = kFishbowlOnWall, .closeup = kFishbowlView},
    {.wall = 3, .spot = kCabinetOnWall, .closeup = kCabinetView},
    {.wall = 3, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
};

// ---- items waiting in close-ups ----
inline constexpr Rect kCordOnShelf{175, 275, 125, 225};
inline constexpr Point kCordOnShelfAt{152, 86};
inline constexpr Rect kGlassInCabinet{240, 340, 175, 275};
inline constexpr Point kGlassInCabinetAt{240, 180};
inline constexpr Rect kFlashlightOnBalcony{215, 315, 205, 305};
inline constexpr Point kFlashlightOnBalconyAt{227, 208};
inline constexpr Rect kPieceInBowl{248, 308, 198, 258};
inline constexpr Point kPieceInBowlAt{256, 196};
inline constexpr Rect kPieceInDrawer{195, 295, 145, 245};
inline constexpr Point kPieceInDrawerAt{224, 150};
inline constexpr Rect kKeyInPanel{220, 320, 190, 290};
inline constexpr Point kKeyInPanelAt{231, 200};
inline constexpr float kPieceScale = 0.2f;

// The cord, the glass and the torch wait in their close-ups (state 1); the bottom piece and the key wait behind the
// drawer and the panel once the room's rules open them (state 2). Taken, the close-up shows the item's panel.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kShelfView, .state = 1, .spot = kCordOnShelf, .drawAt = kCordOnShelfAt, .scale = 1.0f, .item = kCord},
    {.closeup = kCabinetView,
     .state = 1,
     .spot = kGlassInCabinet,
     .drawAt = kGlassInCabinetAt,
     .scale = 0.4f,
     .item = kGlass},
    {.closeup = kBalconyView,
     .state = 1,
     .spot = kFlashlightOnBalcony,
     .drawAt = kFlashlightOnBalconyAt,
     .scale = 0.3f,
     .item = kFlashlight},
    {.closeup = kDrawerView,
     .state = 2,
     .spot = kPieceInDrawer,
     .drawAt = kPieceInDrawerAt,
     .scale = kPieceScale,
     .item = kBottomPiece,
     .afterRules = true},
    {.closeup = kWallpaperView,
     .state = 2,
     .spot = kKeyInPanel,
     .drawAt = kKeyInPanelAt,
     .scale = kPieceScale,
     .item = kKey,
     .afterRules = true},
};

// ---- the book's item view: open, a hollow in its pages holds the left piece ----
inline constexpr Rect kPieceInBook{190, 290, 110, 210};
inline constexpr Point kPieceInBookAt{194, 115};

// ---- the glass, lit: the first and the fourth button picture at half size, nine units apart ----
inline constexpr Point kGlassSymbolAt[2] = {{216, 130}, {225, 125}};
inline constexpr float kGlassSymbolScale = 0.5f;

// ---- the drawer: two buttons of four sea symbols each, pictures of button b at kDrawerButtonAt[b] ----
inline constexpr int kFish = 0, kShell = 1, kAnchor = 2, kStarfish = 3;
inline constexpr int kSymbols = 4;
inline constexpr room::WheelLock kDrawerLock{
    2, {room::rowCell(138, 102, 0, 106, 211), room::rowCell(138, 102, 1, 106, 211)}, {kFish, kStarfish}, 0, 3};
inline constexpr Point kDrawerButtonAt[2] = {{178, 145}, {277, 145}};
inline constexpr double kButtonSize = 24;  // a button picture's canvas; its symbol stays within 18 units
inline constexpr double kSymbolSize = 18;
constexpr int drawerButtonPicture(int button, int state) {
  return kDrawerButton + kSymbols * button + state;
}

// ---- the painted panel: three gaps, each where its piece lands when drawn unscaled ----
inline constexpr Point kLeftPieceAt{98, 36};
inline constexpr Point kRightPieceAt{201, 32};
inline constexpr Point kBottomPieceAt{157, 118};
inline constexpr Rect kLeftGap{155, 225, 90, 170};
inline constexpr Rect kRightGap{249, 319, 90, 170};
inline constexpr Rect kBottomGap{190, 310, 181, 251};
// The pieces' pictures are 180 units square; each piece is cut to this size round its canvas's centre.
inline constexpr double kPieceCanvas = 180;
inline constexpr Point kLeftPieceSize{70, 80};
inline constexpr Point kRightPieceSize{70, 80};
inline constexpr Point kBottomPieceSize{120, 70};

// ---- the door ----
inline constexpr Rect kDoorKeyhole{156, 356, 42, 282};

// ---- search markers ----
inline constexpr Point kWall0Marks[] = {{122, 218}, {215, 177}, {353, 153}};
inline constexpr Point kWall1Marks[] = {{173, 245}};
inline constexpr Point kWall2Marks[] = {{63, 163}, {243, 218}};
inline constexpr Point kWall3Marks[] = {{140, 175}, {271, 150}, {390, 73}};
inline constexpr Point kBookMark[] = {{198, 123}};
inline constexpr Point kGlassMark[] = {{212, 121}};
inline constexpr Point kShelfMark[] = {{235, 163}};
inline constexpr Point kCabinetMark[] = {{256, 198}};
inline constexpr Point kBalconyMark[] = {{245, 225}};
inline constexpr Point kFishbowlMark[] = {{260, 203}};
inline constexpr Point kDrawerMark[] = {{226, 157}};
inline constexpr Point kPanelMarks[] = {{170, 110}, {284, 106}, {230, 200}};
inline constexpr Point kPanelOpenMark[] = {{235, 206}};
inline constexpr Point kDoorMark[] = {{230, 193}};
inline constexpr room::ViewMarks kViewMarks[] = {{kShelfView, 1, kShelfMark},
                                                 {kCabinetView, 1, kCabinetMark},
                                                 {kBalconyView, 1, kBalconyMark},
                                                 {kFishbowlView, 1, kFishbowlMark},
                                                 {kDrawerView, 2, kDrawerMark},
                                                 {kWallpaperView, 1, kPanelMarks},
                                                 {kWallpaperView, 2, kPanelOpenMark},
                                                 {kDoorView, room::kAnyState, kDoorMark}};

}  // namespace level17
