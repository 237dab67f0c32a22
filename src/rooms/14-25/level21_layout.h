#pragma once
// Room 21's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level21.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// A seaside boarding-house room at dusk. Three locks, each tied to its clue by a motif:
//   wheel drawer (walls 2 and 3; the left wheel tagged by a scallop shell, the right by a starfish) <- the child's
//     crayon frieze on the wallpaper (wall 3): two shells, then seven starfish: 2, 7.
//   knob drawer (walls 1 and 2; two knobs with arrow pointers, both start pointing up, a tap turns one a quarter
//     clockwise) <- the phone's screen (wall 0): a photograph of the same drawer, its left arrow pointing right and
//     its right arrow pointing left: 90, 270.
//   ball lock (wall 0; three sockets ringed in their balls' colours, blue on top, green in the middle, yellow at the
//     bottom) <- the rings themselves; the blue ball waits frozen inside the ice from the picnic basket (wall 1),
//     which the lighter from the beach bag (wall 1) melts.
// The key from the ball lock's hatch opens the door (wall 0).

#include "rooms/framework/layout.h"

namespace level21 {

using room::CloseupItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBlueBall = 1, kGreenBall, kIce, kKey, kLighter, kPhone, kYellowBall, kItemEnd };

// ---- close-ups: the numbers the walls open (none is 0) ----
enum Closeup : int {
  kDoorView = 1,
  kKnobDrawerView,
  kWheelDrawerView,
  kWallpaperView,
  kBallLockView,
  kBasketView,
  kBagView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBlueBall = 1600,  // 360 x 360, clear ground; big picture of item k is kBigBlueBall + k - 1
  kBigGreenBall,
  kBigIce,
  kBigKey,
  kBigLighter,
  kBigPhone,
  kBigYellowBall,
  kIconBlueBall,  // the icons share the big pictures' files; icon of item k is kIconBlueBall + k - 1
  kIconGreenBall,
  kIconIce,
  kIconKey,
  kIconLighter,
  kIconPhone,
  kIconYellowBall,
  kBagBg,             // 960 x 640 opaque: the beach bag open, the lighter's place inside
  kBallLockBg,        // 960 x 640 opaque: the board of three ringed sockets and its shut hatch
  kBallLockOpen,      // overlay: the hatch swung open, an empty niche under the key's place
  kBasketBg,          // 960 x 640 opaque: the picnic basket open, the ice's place inside
  kDoorBg,            // 960 x 640 opaque: the door near
  kKnobDrawerBg,      // 960 x 640 opaque: the chest with its two knob holes empty
  kKnobDrawerOpen,    // overlay: the drawer pulled out, an empty bed under the yellow ball's place
  kLeftKnob,          // the knob pointing up; drawn turned clockwise by its angle about its centre
  kRightKnob,         // the same file
  kWheelDrawerBg,     // 960 x 640 opaque: the chest with its two wheel windows empty
  kWheelDrawerOpen,   // overlay: the drawer pulled out, an empty bed under the green ball's place
  kWallpaperBg,       // 960 x 640 opaque: the wallpaper near with the crayon frieze
  kLeftDigit,         // ten ids: digits 0..9 of the left wheel
  kRightDigit = kLeftDigit + 10,  // the same files for the right wheel
  kPictureEnd = kRightDigit + 10
};

inline constexpr room::WallFiles kWalls{{"images/a_stage21/main_0_r21@2x.jpg", "images/a_stage21/main_1_r21@2x.jpg",
                                         "images/a_stage21/main_2_r21@2x.jpg", "images/a_stage21/main_3_r21@2x.jpg"},
                                        "images/a_stage21/stageleftarrow_r21@2x.png"};

#define LEVEL21_ITEMS(base)                                                                                         \
  {base + 0, "images/a_stage21/big_blue_ball_r21@2x.png"}, {base + 1, "images/a_stage21/big_green_ball_r21@2x.png"}, \
      {base + 2, "images/a_stage21/big_ice_r21@2x.png"}, {base + 3, "images/a_stage21/big_key_r21@2x.png"},         \
      {base + 4, "images/a_stage21/big_lighter_r21@2x.png"}, {base + 5, "images/a_stage21/big_phone_r21@2x.png"}, { \
    base + 6, "images/a_stage21/big_yellow_ball_r21@2x.png"                                                         \
  }
#define LEVEL21_DIGITS(base)                                                                        \
  {base + 0, "images/a_stage21/n00_r21@2x.png"}, {base + 1, "images/a_stage21/n01_r21@2x.png"},     \
      {base + 2, "images/a_stage21/n02_r21@2x.png"}, {base + 3, "images/a_stage21/n03_r21@2x.png"}, \
      {base + 4, "images/a_stage21/n04_r21@2x.png"}, {base + 5, "images/a_stage21/n05_r21@2x.png"}, \
      {base + 6, "images/a_stage21/n06_r21@2x.png"}, {base + 7, "images/a_stage21/n07_r21@2x.png"}, \
      {base + 8, "images/a_stage21/n08_r21@2x.png"}, {                                              \
    base + 9, "images/a_stage21/n09_r21@2x.png"                                                     \
  }

// Every room picture in id order (the item files twice, the knob file once a knob, the digits once a wheel).
inline constexpr room::PictureFile kPictures[] = {
    LEVEL21_ITEMS(kBigBlueBall),
    LEVEL21_ITEMS(kIconBlueBall),
    {kBagBg, "images/a_stage21/concrete_bag_bg_r21@2x.jpg"},
    {kBallLockBg, "images/a_stage21/concrete_balllock_bg_r21@2x.jpg"},
    {kBallLockOpen, "images/a_stage21/concrete_balllock2_bg_r21@2x.png"},
    {kBasketBg, "images/a_stage21/concrete_basket_bg_r21@2x.jpg"},
    {kDoorBg, "images/a_stage21/concrete_door_bg_r21@2x.jpg"},
    {kKnobDrawerBg, "images/a_stage21/concrete_drawer1_bg_r21@2x.jpg"},
    {kKnobDrawerOpen, "images/a_stage21/concrete_drawer1_bg2_r21@2x.png"},
    {kLeftKnob, "images/a_stage21/concrete_drawer1_button_r21@2x.png"},
    {kRightKnob, "images/a_stage21/concrete_drawer1_button_r21@2x.png"},
    {kWheelDrawerBg, "images/a_stage21/concrete_drawer2_bg_r21@2x.jpg"},
    {kWheelDrawerOpen, "images/a_stage21/concrete_drawer2_bg2_r21@2x.png"},
    {kWallpaperBg, "images/a_stage21/concrete_wallpaper_bg_r21@2x.jpg"},
    LEVEL21_DIGITS(kLeftDigit),
    LEVEL21_DIGITS(kRightDigit),
};
#undef LEVEL21_ITEMS
#undef LEVEL21_DIGITS
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBlueBall, "ids run without gaps");
static_assert(kPictureEnd == 1646, "forty-six room pictures, then the menu's");

// ---- wall spots ----
inline constexpr Rect kPhoneOnWall{262, 385, 131, 235};
inline constexpr Point kPhoneAt{316, 176};  // the phone's picture at a tenth, on the stool by the door
inline constexpr Rect kBallLockOnWall{93, 253, 34, 175};
inline constexpr Rect kDoorOnWall{348, 431, 33, 273};
inline constexpr Rect kBagOnWall{67, 186, 193, 284};
inline constexpr Rect kBasketOnWall{329, 435, 102, 186};
inline constexpr Rect kKnobDrawerOnWall1{327, 439, 185, 289};
inline constexpr Rect kWheelDrawerOnWall2{376, 480, 180, 289};
inline constexpr Rect kKnobDrawerOnWall2{0, 104, 188, 297};
inline constexpr Rect kWallpaperOnWall{148, 287, 38, 146};
inline constexpr Rect kWheelDrawerOnWall3{65, 148, 145, 288};

// The phone lies on wall 0; its big spot is tested before the door's, which it overlaps.
inline constexpr room::LyingItem kLying[] = {
    {.wall = 0, .spot = kPhoneOnWall, .drawAt = kPhoneAt, .item = kPhone},
};

// Which spot opens which close-up; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kBallLockOnWall, .closeup = kBallLockView},
    {.wall = 0, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 1, .spot = kBagOnWall, .closeup = kBagView},
    {.wall = 1, .spot = kBasketOnWall, .closeup = kBasketView},
    {.wall = 1, .spot = kKnobDrawerOnWall1, .closeup = kKnobDrawerView},
    {.wall = 2, .spot = kWheelDrawerOnWall2, .closeup = kWheelDrawerView},
    {.wall = 2, .spot = kKnobDrawerOnWall2, .closeup = kKnobDrawerView},
    {.wall = 3, .spot = kWallpaperOnWall, .closeup = kWallpaperView},
    {.wall = 3, .spot = kWheelDrawerOnWall3, .closeup = kWheelDrawerView},
};

// ---- the locks ----
// Wheel drawer: the left wheel (shell) and the right wheel (starfish); a tap adds one and 9 wraps to 0.
inline constexpr room::WheelLock kWheelLock{2, {{210, 263, 200, 255}, {263, 316, 200, 255}}, {2, 7}, 0, 9};
inline constexpr Point kLeftDigitAt{212, 206}, kRightDigitAt{266, 206};
inline constexpr float kDigitW = 48, kDigitH = 44;
// Knob drawer: each tap turns a knob a quarter clockwise, 270 back to 0, without a sound. The two rectangles share
// x 258..259, where the left knob, tested first, takes the tap.
inline constexpr room::WheelLock kKnobLock{2,     {{203, 259, 189, 235}, {258, 314, 189, 235}}, {90, 270}, 0, 270, 90,
                                           false};
inline constexpr Point kLeftKnobAt{215, 197}, kRightKnobAt{270, 197};
inline constexpr float kKnobSize = 32;  // the knob picture's side; it turns about its centre
// The knob hint shows both knobs upright at the miniature's scale.
inline constexpr Point kHintLeftKnobAt{231, 168}, kHintRightKnobAt{253, 168};
inline constexpr Point kHintLeftDigitAt{229, 172}, kHintRightDigitAt{251, 172};

// Ball lock: three sockets, tested blue, green, yellow; each takes only its own ball. The blue and green rectangles
// overlap (x 110..145, y 190..215), and there the ball in hand decides.
struct Socket {
  Rect spot;
  Point ballAt;  // where the placed ball's picture is drawn, at kBallInSocketScale
  int item;
};
inline constexpr Socket kBlueSocket{{110, 150, 155, 215}, {120, 159}, kBlueBall};
inline constexpr Socket kGreenSocket{{105, 145, 190, 250}, {112, 191}, kGreenBall};
inline constexpr Socket kYellowSocket{{130, 170, 210, 270}, {132, 214}, kYellowBall};
inline constexpr float kBallInSocketScale = 0.15f;
// A ball's round spans this much of its 180-unit picture (centred), so that at kBallInSocketScale it fills its socket.
inline constexpr float kBallRadius = 70;

// The door takes the key anywhere on its leaf.
inline constexpr Rect kDoorLeaf{193, 394, 55, 320};

// ---- close-ups: the items lying in them, their tap rectangles and where they are drawn ----
inline constexpr CloseupItem kIceInBasket{
    .closeup = kBasketView, .spot = {235, 295, 150, 210}, .drawAt = {231, 147}, .scale = 0.3f, .item = kIce};
inline constexpr CloseupItem kLighterInBag{
    .closeup = kBagView, .spot = {250, 310, 165, 225}, .drawAt = {254, 172}, .item = kLighter};
inline constexpr CloseupItem kGreenBallInDrawer{.closeup = kWheelDrawerView,
                                                .state = 2,
                                                .spot = {250, 350, 230, 330},
                                                .drawAt = {247, 227},
                                                .item = kGreenBall,
                                                .afterRules = true};
inline constexpr CloseupItem kYellowBallInDrawer{.closeup = kKnobDrawerView,
                                                 .state = 2,
                                                 .spot = {240, 340, 210, 310},
                                                 .drawAt = {240, 214},
                                                 .item = kYellowBall,
                                                 .afterRules = true};
inline constexpr CloseupItem kKeyInLock{.closeup = kBallLockView,
                                        .state = 2,
                                        .spot = {300, 400, 200, 300},
                                        .drawAt = {302, 199},
                                        .item = kKey,
                                        .afterRules = true};

// What waits in the close-ups; the room base runs it. The drawers' balls and the key wait behind the room's locks.
inline constexpr CloseupItem kInCloseups[] = {kIceInBasket, kLighterInBag, kGreenBallInDrawer, kYellowBallInDrawer,
                                              kKeyInLock};

}  // namespace level21
