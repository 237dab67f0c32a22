#pragma once
// Room 24's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level24.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// A bookbinder's flat over the bindery, late in the evening. Two locks and a cabinet, each tied to its clue:
//   number lock (wall 0; a box bound like a book, a leaf ornament over its left wheel, a star over its right one)
//     <- the pinned sheet of printed paper (wall 3): its band of tiny print reads only under the bar glass from the
//     sofa (wall 2): two leaf ornaments on the left, eight stars on the right: 2, 8.
//   button lock (wall 3; two buttons with a pointing hand, both pointing up at the start, a tap turns one a quarter
//     clockwise; the left one sits in a square teal frame, the right one in an oval gilt frame)
//     <- the computer's screen (wall 1): the hand pointing down in a square teal frame (left button: 2), and the
//     card tucked in the mirror's frame (wall 3): the hand pointing right in an oval gilt frame (right button: 1).
//   glazed cabinet (wall 0): the books numbered 1, 2, 3 on their spines slide aside from the left, one by one, and
//     bare the blue key.
// The door (wall 0) takes the red key in its round keyhole (left), the yellow key in its triangular one (middle)
// and the blue key in its square one (right); each key's head has its keyhole's shape.

#include "rooms/framework/layout.h"

namespace level24 {

using room::CloseupItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBlueKey = 1, kRedKey, kYellowKey, kGlass, kItemEnd };

// ---- close-ups: the numbers the walls open (none is 0) ----
enum Closeup : int {
  kNumLockView = 1,
  kDoorView,
  kButtonLockView,
  kWallpaperView,
  kCabinetView,
  kComputerView,
  kMirrorView,
  kSofaView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBlueKey = 1600,  // 360 x 360, clear ground; big picture of item k is kBigBlueKey + k - 1
  kBigRedKey,
  kBigYellowKey,
  kBigGlass,
  kIconBlueKey,  // the icons share the big pictures' files; icon of item k is kIconBlueKey + k - 1
  kIconRedKey,
  kIconYellowKey,
  kIconGlass,
  kCabinetBg,        // 960 x 640 opaque: the glazed cabinet open, its shelf bare where the books stand
  kBook1,            // 960 x 640 overlays: one book each, painted where it stands pulled (drawn at its offset)
  kBook2,
  kBook3,
  kComputerBg,       // 960 x 640 opaque: the computer near, the hand on its screen
  kDoorBg,           // 960 x 640 opaque: the door near, its three keyholes empty
  kRedKeyIn,         // overlays: a key turned home in its keyhole
  kYellowKeyIn,
  kBlueKeyIn,
  kMirrorBg,         // 960 x 640 opaque: the mirror near, the card in its frame
  kNumLockBg,        // 960 x 640 opaque: the book box with its wheels' windows empty
  kNumLockOpen,      // overlay: the front let down, an empty well under the red key's place
  kSofaBg,           // 960 x 640 opaque: the sofa's end near
  kButtonLockBg,     // 960 x 640 opaque: the box with its two button frames empty and its hatch shut
  kButtonLockOpen,   // overlay: the hatch up, an empty tray under the yellow key's place
  kLeftButton,       // four ids: the button with its hand pointing up, right, down, left (value v: kLeftButton + v)
  kRightButton = kLeftButton + 4,  // the same four files for the right button
  kWallpaperBg = kRightButton + 4,  // 960 x 640 opaque: the pinned sheet near, its band of tiny print
  kWallpaperClue,                   // overlay: the bar glass laid along the band, the print large under it
  kLeftDigit,                       // ten ids: digits 0..9 of the left wheel
  kRightDigit = kLeftDigit + 10,    // the same files for the right wheel
  kPictureEnd = kRightDigit + 10
};

inline constexpr room::WallFiles kWalls{{"images/a_stage24/main_0_r24@2x.jpg", "images/a_stage24/main_1_r24@2x.jpg",
                                         "images/a_stage24/main_2_r24@2x.jpg", "images/a_stage24/main_3_r24@2x.jpg"},
                                        "images/a_stage24/stageleftarrow_r24@2x.png"};

#define LEVEL24_ITEMS(base)                                                                                         \
  {base + 0, "images/a_stage24/big_blue_key_r24@2x.png"}, {base + 1, "images/a_stage24/big_red_key_r24@2x.png"},   \
      {base + 2, "images/a_stage24/big_yellow_key_r24@2x.png"}, {                                                   \
    base + 3, "images/a_stage24/big_glass_r24@2x.png"                                                               \
  }
#define LEVEL24_BUTTONS(base)                                                                                    \
  {base + 0, "images/a_stage24/concrete_string_lock_button1_r24@2x.png"},                                        \
      {base + 1, "images/a_stage24/concrete_string_lock_button2_r24@2x.png"},                                    \
      {base + 2, "images/a_stage24/concrete_string_lock_button3_r24@2x.png"}, {                                  \
    base + 3, "images/a_stage24/concrete_string_lock_button4_r24@2x.png"                                         \
  }

// Every room picture in id order (the key and glass files twice, the button files and the digits once a part).
inline constexpr room::PictureFile kPictures[] = {
    LEVEL24_ITEMS(kBigBlueKey),
    LEVEL24_ITEMS(kIconBlueKey),
    {kCabinetBg, "images/a_stage24/concrete_cabinet_bg_r24@2x.jpg"},
    {kBook1, "images/a_stage24/concrete_cabinet_book1_r24@2x.png"},
    {kBook2, "images/a_stage24/concrete_cabinet_book2_r24@2x.png"},
    {kBook3, "images/a_stage24/concrete_cabinet_book3_r24@2x.png"},
    {kComputerBg, "images/a_stage24/concrete_computer_bg_r24@2x.jpg"},
    {kDoorBg, "images/a_stage24/concrete_door_bg_r24@2x.jpg"},
    {kRedKeyIn, "images/a_stage24/concrete_door_red_hole_r24@2x.png"},
    {kYellowKeyIn, "images/a_stage24/concrete_door_yellow_hole_r24@2x.png"},
    {kBlueKeyIn, "images/a_stage24/concrete_door_blue_hole_r24@2x.png"},
    {kMirrorBg, "images/a_stage24/concrete_mirror_bg_r24@2x.jpg"},
    {kNumLockBg, "images/a_stage24/concrete_num_lock_bg_r24@2x.jpg"},
    {kNumLockOpen, "images/a_stage24/concrete_num_lock_bg2_r24@2x.png"},
    {kSofaBg, "images/a_stage24/concrete_sofa_bg_r24@2x.jpg"},
    {kButtonLockBg, "images/a_stage24/concrete_string_lock_bg_r24@2x.jpg"},
    {kButtonLockOpen, "images/a_stage24/concrete_string_lock_bg2_r24@2x.png"},
    LEVEL24_BUTTONS(kLeftButton),
    LEVEL24_BUTTONS(kRightButton),
    {kWallpaperBg, "images/a_stage24/concrete_wallpaper_bg_r24@2x.jpg"},
    {kWallpaperClue, "images/a_stage24/concrete_wallpaper_bg2_r24@2x.png"},
    ROOM_DIGIT_FILES(kLeftDigit, "images/a_stage24/", "_r24@2x.png"),
    ROOM_DIGIT_FILES(kRightDigit, "images/a_stage24/", "_r24@2x.png"),
};
#undef LEVEL24_ITEMS
#undef LEVEL24_BUTTONS
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBlueKey, "ids run without gaps");
static_assert(kPictureEnd == 1653, "fifty-three room pictures, then the menu's");

// ---- wall spots ----
inline constexpr Rect kNumLockOnWall{256, 346, 180, 280};   // wall 0, the book box on its stool
inline constexpr Rect kCabinetOnWall{173, 213, 199, 279};   // wall 0, the glazed cabinet by the door
inline constexpr Rect kDoorOnWall{69, 169, 81, 251};        // wall 0
inline constexpr Rect kComputerOnWall{131, 191, 166, 216};  // wall 1, on the desk
inline constexpr Rect kSofaOnWall{18, 78, 206, 266};        // wall 2, the sofa's end at the left
inline constexpr Rect kMirrorOnWall{381, 421, 71, 151};     // wall 3
inline constexpr Rect kWallpaperOnWall{183, 258, 95, 165};  // wall 3, the pinned sheet
inline constexpr Rect kButtonLockOnWall{353, 403, 160, 280};  // wall 3, the box on its stand

// Which spot opens which close-up, in the order they are tested; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kNumLockOnWall, .closeup = kNumLockView},
    {.wall = 0, .spot = kCabinetOnWall, .closeup = kCabinetView},
    {.wall = 0, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 1, .spot = kComputerOnWall, .closeup = kComputerView},
    {.wall = 2, .spot = kSofaOnWall, .closeup = kSofaView},
    {.wall = 3, .spot = kMirrorOnWall, .closeup = kMirrorView},
    {.wall = 3, .spot = kWallpaperOnWall, .closeup = kWallpaperView},
    {.wall = 3, .spot = kButtonLockOnWall, .closeup = kButtonLockView},
};

// ---- the locks ----
// Number lock: two wheels 0..9 that share x 254 (the left one, tested first, takes it).
inline constexpr room::WheelLock kNumLock{2, {{171, 254, 162, 253}, {254, 337, 162, 253}}, {2, 8}};
inline constexpr Point kLeftDigitAt{188, 186}, kRightDigitAt{269, 186};
inline constexpr float kDigitW = 48, kDigitH = 44;
// Where the emblems over the wheels stand, and the clue's two groups on the sheet (centred under hint 7's markers).
inline constexpr Point kLeafTagAt{212, 146}, kStarTagAt{295, 146};
inline constexpr Point kLeafGroupAt{132, 152}, kStarGroupAt{237, 152};
inline constexpr int kLeafCount = kNumLock.code[0], kStarCount = kNumLock.code[1];

// Button lock: two buttons of four values, each a quarter clockwise from pointing up; they share x 242.
inline constexpr room::WheelLock kButtonLock{2, {{18, 242, 60, 163}, {242, 466, 60, 163}}, {2, 1}, 0, 3};
inline constexpr Point kLeftButtonAt{120, 106}, kRightButtonAt{341, 107};
inline constexpr float kButtonSize = 56;  // the button picture's side
// Where the clues draw the hand: the computer's screen and the card in the mirror's frame.
inline constexpr Point kScreenHandAt{242, 167};
inline constexpr Point kCardHandAt{212, 162};

// ---- close-ups: the items lying in them, their tap rectangles and where they are drawn ----
inline constexpr CloseupItem kGlassOnSofa{
    .closeup = kSofaView, .spot = {228, 293, 195, 255}, .drawAt = {235, 197}, .scale = 0.3f, .item = kGlass};
inline constexpr CloseupItem kRedKeyInBox{.closeup = kNumLockView,
                                          .state = 2,
                                          .spot = {223, 293, 204, 264},
                                          .drawAt = {230, 205},
                                          .scale = 0.3f,
                                          .item = kRedKey,
                                          .afterRules = true};
inline constexpr CloseupItem kYellowKeyInBox{.closeup = kButtonLockView,
                                             .state = 2,
                                             .spot = {320, 380, 53, 103},
                                             .drawAt = {331, 59},
                                             .item = kYellowKey,
                                             .afterRules = true};
// The blue key waits behind the books, which the room draws over it; it is taken by the room's own rule.
inline constexpr CloseupItem kBlueKeyOnShelf{
    .closeup = kCabinetView, .spot = {270, 310, 199, 239}, .drawAt = {271, 198}, .item = kBlueKey};

// What waits in the close-ups and the base runs: the glass and the two keys behind the locks.
inline constexpr CloseupItem kInCloseups[] = {kGlassOnSofa, kRedKeyInBox, kYellowKeyInBox};

// ---- the cabinet's books, left to right: each is pulled in its turn by a tap on its spine ----
inline constexpr int kBookHome = 30;  // a book's offset where it stands; pulled aside, 0
inline constexpr Rect kBookSpines[3] = {{251, 271, 165, 235}, {268, 288, 151, 221}, {289, 309, 151, 221}};
inline constexpr float kBookFoot = 236;  // the shelf the books and the key stand on

// ---- the door's keyholes, tested left to right: red (round), yellow (triangle), blue (square) ----
struct Keyhole {
  Rect spot;
  int key;
};
inline constexpr Keyhole kKeyholes[3] = {
    {{178, 218, 88, 128}, kRedKey}, {{228, 268, 88, 128}, kYellowKey}, {{303, 343, 88, 128}, kBlueKey}};

}  // namespace level24
