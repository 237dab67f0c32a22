#pragma once
// Room 39's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level39.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The drawer's three buttons (wall 0) wear three shapes: left a circle, middle a triangle, right a square. The
// pinboard on wall 2 shows the same three shapes on cards, each card with a row of pins: one pin under the square,
// two under the circle, three under the triangle. Pressing in that count order gives right, left, middle.
// The purple key's round bow matches the box's round purple lock plate; the yellow key's square bow the door's
// square yellow escutcheon; the cut-out print matches the whorl drawn on the reader's pad.

#include "rooms/framework/layout.h"

namespace level39 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBox = 1, kFingerprint, kPlastics, kPurpleKey, kScissors, kYellowKey, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kDoorView = 1, kDrawerView, kFingerprintLockView, kSofaView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBox = 1600,  // 360 x 360, clear ground
  kBigFingerprint,
  kBigPlastics,  // a plastic sheet with a print on it, to be cut out
  kBigPurpleKey,
  kBigScissors,
  kBigYellowKey,
  kIconBox,  // the icons share the big pictures' files
  kIconFingerprint,
  kIconPlastics,
  kIconPurpleKey,
  kIconScissors,
  kIconYellowKey,
  kDoorBg,         // 960 x 640 opaque
  kDrawerBg,       // 960 x 640 opaque: the desk's drawer front, buttons' sockets empty
  kDrawerOpen,     // 960 x 640 overlay: the drawer pulled out, every button lit
  kDrawerButtons,  // three overlays: 0, 1 and 2 buttons pressed in order (right, then right and left)
  kFingerprintLockBg = kDrawerButtons + 3,  // 960 x 640 opaque: the wall safe standing open, its shelf empty
  kFingerprintLockClosed,                   // 960 x 640 overlay: its door shut, the reader dark
  kSofaBg,
  kPictureEnd
};

inline constexpr room::WallFiles kWalls{{"images/a_stage39/main_0_r39@2x.jpg", "images/a_stage39/main_1_r39@2x.jpg",
                                         "images/a_stage39/main_2_r39@2x.jpg", "images/a_stage39/main_3_r39@2x.jpg"},
                                        "images/a_stage39/stageleftarrow_r39@2x.png"};

inline constexpr room::PictureFile kPictures[] = {
    {kBigBox, "images/a_stage39/big_box_r39@2x.png"},
    {kBigFingerprint, "images/a_stage39/big_fingerprint_r39@2x.png"},
    {kBigPlastics, "images/a_stage39/big_plastics_r39@2x.png"},
    {kBigPurpleKey, "images/a_stage39/big_purple_key_r39@2x.png"},
    {kBigScissors, "images/a_stage39/big_scissors_r39@2x.png"},
    {kBigYellowKey, "images/a_stage39/big_yellow_key_r39@2x.png"},
    {kIconBox, "images/a_stage39/big_box_r39@2x.png"},
    {kIconFingerprint, "images/a_stage39/big_fingerprint_r39@2x.png"},
    {kIconPlastics, "images/a_stage39/big_plastics_r39@2x.png"},
    {kIconPurpleKey, "images/a_stage39/big_purple_key_r39@2x.png"},
    {kIconScissors, "images/a_stage39/big_scissors_r39@2x.png"},
    {kIconYellowKey, "images/a_stage39/big_yellow_key_r39@2x.png"},
    {kDoorBg, "images/a_stage39/concrete_door_bg_r39@2x.jpg"},
    {kDrawerBg, "images/a_stage39/concrete_drawer_lock_bg_r39@2x.jpg"},
    {kDrawerOpen, "images/a_stage39/concrete_drawer_lock_bg2_r39@2x.png"},
    {kDrawerButtons, "images/a_stage39/concrete_drawer_lock_button1_r39@2x.png"},
    {kDrawerButtons + 1, "images/a_stage39/concrete_drawer_lock_button2_r39@2x.png"},
    {kDrawerButtons + 2, "images/a_stage39/concrete_drawer_lock_button3_r39@2x.png"},
    {kFingerprintLockBg, "images/a_stage39/concrete_fingerprint_lock_bg_r39@2x.jpg"},
    {kFingerprintLockClosed, "images/a_stage39/concrete_fingerprint_lock_bg2_r39@2x.png"},
    {kSofaBg, "images/a_stage39/concrete_sofa_bg_r39@2x.jpg"},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBox, "ids run without gaps");

// ---- wall spots, in the order each wall tests them ----
inline constexpr Rect kDrawerOnWall{138, 246, 211, 281};  // wall 0
inline constexpr Rect kSofaOnWall{221, 327, 158, 276};    // wall 1
inline constexpr LyingItem kBoxOnWall{
    .wall = 2, .spot = {231, 314, 181, 256}, .drawAt = {256, 201}, .scale = 0.2f, .item = kBox};
inline constexpr Rect kDoorOnWall{70, 177, 50, 250};               // wall 3
inline constexpr Rect kFingerprintLockOnWall{292, 373, 130, 227};  // wall 3

// Which spot opens which close-up, and what lies where; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 1, .spot = kSofaOnWall, .closeup = kSofaView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 3, .spot = kFingerprintLockOnWall, .closeup = kFingerprintLockView},
};
inline constexpr LyingItem kLying[] = {kBoxOnWall};

// ---- the sofa ----
inline constexpr Rect kPurpleKeyInSofa{211, 287, 150, 216};
inline constexpr Point kPurpleKeyInSofaAt{241, 176};
inline constexpr float kPurpleKeyInSofaScale = 0.1f;

// ---- the drawer: its buttons left to right, and the order that opens it ----
// Its states: 1 to 3 wait for press 1 to 3 of the code, 4 stands open, 5 shows the plastics' panel.
inline constexpr int kDrawerOpenState = 4;
enum DrawerButton : int { kLeftButton, kMiddleButton, kRightButton };
// The left and middle buttons share x 174; the press the drawer waits for decides which one a tap there is.
inline constexpr Rect kDrawerButtonRects[3] = {{105, 174, 100, 180}, {174, 243, 100, 180}, {314, 383, 100, 180}};
inline constexpr int kDrawerCode[3] = {kRightButton, kLeftButton, kMiddleButton};
inline constexpr Rect kPlasticsInDrawer{185, 323, 119, 214};
inline constexpr Point kPlasticsInDrawerAt{209, 116};
inline constexpr float kPlasticsInDrawerScale = 0.5f;

// ---- the fingerprint lock: 1 shut, 2 open, 3 the yellow key's panel ----
inline constexpr int kSafeShut = 1, kSafeOpen = 2;
inline constexpr Rect kReaderPad{198, 302, 130, 219};
inline constexpr Rect kYellowKeyInSafe{192, 297, 142, 237};
inline constexpr Point kYellowKeyInSafeAt{228, 174};
inline constexpr float kYellowKeyInSafeScale = 0.2f;

// The purple key waits in the sofa, the plastics in the open drawer and the yellow key in the open safe; the room
// base runs them.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kSofaView,
     .state = 1,
     .spot = kPurpleKeyInSofa,
     .drawAt = kPurpleKeyInSofaAt,
     .scale = kPurpleKeyInSofaScale,
     .item = kPurpleKey},
    {.closeup = kDrawerView,
     .state = kDrawerOpenState,
     .spot = kPlasticsInDrawer,
     .drawAt = kPlasticsInDrawerAt,
     .scale = kPlasticsInDrawerScale,
     .item = kPlastics},
    {.closeup = kFingerprintLockView,
     .state = kSafeOpen,
     .spot = kYellowKeyInSafe,
     .drawAt = kYellowKeyInSafeAt,
     .scale = kYellowKeyInSafeScale,
     .item = kYellowKey},
};

// ---- the door ----
inline constexpr Rect kDoorLock{174, 332, 10, 320};

// ---- the pinboard on wall 2 (for the painter): one card per button, the pins under it count its press ----
struct ClueCard {
  int button;  // which drawer button's shape the card shows
  Rect card;
};
inline constexpr ClueCard kClueCards[3] = {
    {kMiddleButton, {104, 136, 92, 136}}, {kRightButton, {146, 178, 84, 128}}, {kLeftButton, {188, 220, 96, 140}}};
inline constexpr Rect kPinboard{96, 228, 76, 160};

}  // namespace level39
