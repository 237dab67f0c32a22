#pragma once
// Room 22's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level22.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// A child's bedroom high in a townhouse on a rainy morning. Three locks, each tied to its clue by a motif:
//   bar lock (wall 0; three buttons set in a yellow number plate, each showing a column of 0 to 3 bars) <- the
//     toy car's own yellow number plate, 1 2 3, on the car (wall 0) and in the framed painting over the desk
//     (wall 0): one bar on the left button, two in the middle, three on the right.
//   colour lock (wall 2; three buttons top to bottom, marked with one, two and three pips, each turning red circle,
//     yellow triangle, blue square) <- the console (wall 2) once the memory card is in: its buttons carry one, two
//     and three pips and light up red circle, yellow triangle and blue square.
//   clock (wall 3; one pointer set by tapping the six numerals 2, 4, 6, 8, 10, 12) <- the same blue clock in the
//     painting over the desk (wall 0), its pointer on 10.
// The key from the clock opens the wallet from the colour lock's box; the card inside opens the door (wall 1).

#include "rooms/framework/layout.h"

namespace level22 {

using room::CloseupItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kCar = 1, kCard, kKey, kMemoryCard, kWallet, kItemEnd };

// ---- close-ups: the numbers the walls open (none is 0) ----
enum Closeup : int { kDoorView = 1, kClockView, kColorLockView, kConsoleView, kBarLockView, kPaintingView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigCar = 1600,  // 360 x 360, clear ground; big picture of item k is kBigCar + k - 1
  kBigCard,
  kBigKey,
  kBigMemoryCard,
  kBigWallet,
  kIconCar,  // the icons share the big pictures' files; icon of item k is kIconCar + k - 1
  kIconCard,
  kIconKey,
  kIconMemoryCard,
  kIconWallet,
  kClockBg,          // 960 x 640 opaque: the clock near, its six numerals, no pointer
  kClockOpen,        // overlay: the dial swung open on the niche under the key's place
  kClockPointer,     // the pointer, pointing at 2; drawn turned clockwise about its centre
  kColorLockBg,      // 960 x 640 opaque: the box on the chest, its three buttons' sockets
  kColorLockOpen,    // 960 x 640 opaque: the box's lid up, an empty tray under the wallet's place
  kColorButton,      // three ids a button (top, middle, bottom): its faces for values 0, 1, 2
  kDoorBg = kColorButton + 9,  // 960 x 640 opaque: the door's card reader near
  kPaintingBg,       // 960 x 640 opaque: the framed painting over the desk
  kBarLockBg,        // 960 x 640 opaque: the plate lock with its three buttons, no bars
  kBarLockOpen,      // overlay: the plate swung down, an empty bed under the memory card's place
  kBar,              // nine ids: three bars of the left, the middle and the right button (one file)
  kConsoleBg = kBar + 9,  // 960 x 640 opaque: the console switched on, the memory card in its slot
  kConsoleCover,     // overlay: its cover shut over the buttons, the empty slot marked on it
  kConsoleLit1,      // the console's first, second and third button lit
  kConsoleLit2,
  kConsoleLit3,
  kPictureEnd
};

inline constexpr room::WallFiles kWalls{{"images/a_stage22/main_0_r22@2x.jpg", "images/a_stage22/main_1_r22@2x.jpg",
                                         "images/a_stage22/main_2_r22@2x.jpg", "images/a_stage22/main_3_r22@2x.jpg"},
                                        "images/a_stage22/stageleftarrow_r22@2x.png"};

#define LEVEL22_ITEMS(base)                                                                              \
  {base + 0, "images/a_stage22/big_car_r22@2x.png"}, {base + 1, "images/a_stage22/big_card_r22@2x.png"}, \
      {base + 2, "images/a_stage22/big_key_r22@2x.png"},                                                 \
      {base + 3, "images/a_stage22/big_memory_card_r22@2x.png"}, {                                       \
    base + 4, "images/a_stage22/big_wallet_r22@2x.png"                                                   \
  }
#define LEVEL22_COLOR_BUTTONS(base)                                                  \
  {base + 0, "images/a_stage22/concrete_color_lock_button1_r22@2x.png"},             \
      {base + 1, "images/a_stage22/concrete_color_lock_button2_r22@2x.png"}, {       \
    base + 2, "images/a_stage22/concrete_color_lock_button3_r22@2x.png"              \
  }
#define LEVEL22_BARS(base)                                                                                  \
  {base + 0, "images/a_stage22/concrete_number_lock_button_r22@2x.png"},                                    \
      {base + 1, "images/a_stage22/concrete_number_lock_button_r22@2x.png"}, {                              \
    base + 2, "images/a_stage22/concrete_number_lock_button_r22@2x.png"                                     \
  }

// Every room picture in id order (the item files twice, the button faces once a button, the bar once a place).
inline constexpr room::PictureFile kPictures[] = {
    LEVEL22_ITEMS(kBigCar),
    LEVEL22_ITEMS(kIconCar),
    {kClockBg, "images/a_stage22/concrete_colock_bg_r22@2x.jpg"},
    {kClockOpen, "images/a_stage22/concrete_colock_bg2_r22@2x.png"},
    {kClockPointer, "images/a_stage22/concrete_colock_pointer_r22@2x.png"},
    {kColorLockBg, "images/a_stage22/concrete_color_lock_bg_r22@2x.jpg"},
    {kColorLockOpen, "images/a_stage22/concrete_color_lock_bg2_r22@2x.jpg"},
    LEVEL22_COLOR_BUTTONS(kColorButton),
    LEVEL22_COLOR_BUTTONS(kColorButton + 3),
    LEVEL22_COLOR_BUTTONS(kColorButton + 6),
    {kDoorBg, "images/a_stage22/concrete_door_bg_r22@2x.jpg"},
    {kPaintingBg, "images/a_stage22/concrete_number_hint_bg_r22@2x.jpg"},
    {kBarLockBg, "images/a_stage22/concrete_number_lock_bg_r22@2x.jpg"},
    {kBarLockOpen, "images/a_stage22/concrete_number_lock_bg2_r22@2x.png"},
    LEVEL22_BARS(kBar),
    LEVEL22_BARS(kBar + 3),
    LEVEL22_BARS(kBar + 6),
    {kConsoleBg, "images/a_stage22/concrete_game_bg_r22@2x.jpg"},
    {kConsoleCover, "images/a_stage22/concrete_game_bg2_r22@2x.png"},
    {kConsoleLit1, "images/a_stage22/concrete_game_button1_r22@2x.png"},
    {kConsoleLit2, "images/a_stage22/concrete_game_button2_r22@2x.png"},
    {kConsoleLit3, "images/a_stage22/concrete_game_button3_r22@2x.png"},
};
#undef LEVEL22_ITEMS
#undef LEVEL22_COLOR_BUTTONS
#undef LEVEL22_BARS
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigCar, "ids run without gaps");
static_assert(kPictureEnd == 1642, "forty-two room pictures, then the menu's");

// ---- wall spots ----
inline constexpr Rect kCarOnWall{28, 108, 189, 259};
inline constexpr Point kCarAt{49, 199};  // the car's picture at a fifth, on the low bookcase
inline constexpr Rect kPaintingOnWall{170, 210, 156, 186};
inline constexpr Rect kBarLockOnWall{170, 230, 187, 227};
inline constexpr Rect kDoorOnWall{65, 130, 75, 255};
inline constexpr Rect kConsoleOnWall{200, 280, 200, 270};
inline constexpr Rect kColorLockOnWall{119, 189, 152, 187};
inline constexpr Rect kClockOnWall{336, 401, 108, 173};

// The car lies on wall 0; its panel closes on the next tap in the play area.
inline constexpr room::LyingItem kCarLying{
    .wall = 0, .spot = kCarOnWall, .drawAt = kCarAt, .scale = 0.2f, .item = kCar};
inline constexpr room::LyingItem kLying[] = {kCarLying};

// Which spot opens which close-up; the room base runs them in this order.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kPaintingOnWall, .closeup = kPaintingView},
    {.wall = 0, .spot = kBarLockOnWall, .closeup = kBarLockView},
    {.wall = 1, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 2, .spot = kConsoleOnWall, .closeup = kConsoleView},
    {.wall = 2, .spot = kColorLockOnWall, .closeup = kColorLockView},
    {.wall = 3, .spot = kClockOnWall, .closeup = kClockView},
};

// ---- the bar lock: three buttons of 0 to 3 bars; a tap adds a bar and a fourth clears them ----
inline constexpr room::WheelLock kBarLock{3, {{196, 246, 158, 211}, {249, 299, 158, 211}, {300, 350, 158, 211}},
                                          {1, 2, 3}, 0, 3};
// A button with n bars shows the first n of its three, from the top down.
inline constexpr float kBarX[3] = {216, 270, 320};
inline constexpr float kBarY[3] = {165, 178, 191};
inline constexpr float kBarW = 12, kBarH = 10;  // the bar picture's size, in its button's window
inline constexpr CloseupItem kMemoryCardInLock{.closeup = kBarLockView,
                                               .state = 2,
                                               .spot = {244, 344, 169, 269},
                                               .drawAt = {258, 177},
                                               .item = kMemoryCard,
                                               .afterRules = true};

// ---- the console: the memory card goes in anywhere on it; then its three buttons light once each ----
inline constexpr Rect kConsoleBody{126, 386, 53, 253};
struct ConsoleButton {
  Rect spot;
  int lit;
  Point litAt;
};
// In test order. The first two rectangles share x 175..208, y 130..145, where the first takes the tap until pressed.
inline constexpr ConsoleButton kConsoleButtons[3] = {
    {{148, 208, 95, 145}, kConsoleLit1, {155, 85}},
    {{175, 235, 130, 180}, kConsoleLit2, {184, 139}},
    {{305, 365, 105, 155}, kConsoleLit3, {312, 110}},
};
inline constexpr float kConsoleLitSize = 46;  // a lit button's picture, square
// Where the memory card sits in the console's slot and on its shut cover, at the card's size on the wall.
inline constexpr Rect kCardSlot{238, 274, 152, 178};

// ---- the colour lock: three buttons, top to bottom, each 0 red circle, 1 yellow triangle, 2 blue square ----
inline constexpr room::WheelLock kColorLock{3,
                                            {{205, 275, 125, 145}, {205, 275, 155, 175}, {205, 275, 185, 205}},
                                            {0, 1, 2},
                                            0,
                                            2};
inline constexpr Point kColorButtonAt[3] = {{205, 125}, {205, 153}, {205, 184}};
inline constexpr float kColorButtonW = 70, kColorButtonH = 22;
inline constexpr CloseupItem kWalletInBox{.closeup = kColorLockView,
                                          .state = 2,
                                          .spot = {193, 293, 138, 218},
                                          .drawAt = {207, 136},
                                          .scale = 0.4f,
                                          .item = kWallet,
                                          .afterRules = true};

// ---- the clock: a tap on a numeral sets the pointer there; 10 o'clock opens it ----
struct DialPoint {
  Rect spot;
  int angle;   // clockwise from 2 o'clock, the way the pointer's picture points
  Point drawAt;  // where the turned pointer is drawn
};
// In test order: 2, 4, 6, 8, 10 and 12 o'clock.
inline constexpr DialPoint kDialPoints[6] = {
    {{289, 319, 105, 135}, 0, {219, 123}},   {{291, 321, 163, 193}, 60, {219, 120}},
    {{245, 275, 190, 220}, 120, {216, 113}}, {{194, 224, 167, 197}, 180, {222, 113}},
    {{203, 233, 113, 143}, 240, {219, 123}}, {{245, 275, 80, 110}, 300, {224, 123}},
};
inline constexpr int kClockCode = 240;  // ten o'clock
inline constexpr Point kDialHub{260, 150};
inline constexpr float kDialRadius = 80;    // the dial's rim
inline constexpr float kNumeralRadius = 53;  // where the six numerals stand, on the taps
inline constexpr float kPointerW = 82, kPointerH = 54;  // the pointer picture; its centre is the hub at (219, 123)
inline constexpr CloseupItem kKeyInClock{.closeup = kClockView,
                                         .state = 2,
                                         .spot = {235, 335, 165, 225},
                                         .drawAt = {256, 170},
                                         .scale = 0.1f,
                                         .item = kKey,
                                         .afterRules = true};

// ---- the door: the card reader takes the card ----
inline constexpr Rect kCardReader{235, 335, 100, 250};

// What waits in the close-ups; the room base hands it out once its lock is open.
inline constexpr CloseupItem kInCloseups[] = {kMemoryCardInLock, kWalletInBox, kKeyInClock};

}  // namespace level22
