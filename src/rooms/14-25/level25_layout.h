#pragma once
// Room 25's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level25.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// A night train's sleeper compartment. Three locks, each tied to its clue by a motif; a value v shows face v + 1:
//   button lock (wall 1, two round weather dials: face 1 moon, face 2 sun, face 3 cloud; both start on cloud) <-
//     behind the window's dirty pane, once brushed: the same two round frames in the glass, sun left and moon
//     right: 1, 0.
//   number lock (wall 2, left wheel tagged by a blue triangle, right wheel by a red circle) <- the two cards: the
//     curtain's card has four blue triangle pips, the bed's card nine red circle pips: 4, 9.
//   colour lock (wall 2, three knobs in a rope-bordered panel: face 1 red circle, face 2 green triangle, face 3
//     blue square) <- the rope-bordered sampler above it on the same wall: red circle, green triangle, blue square
//     left to right: 0, 1, 2.
// The door's star sockets (wall 1) carry the stars' colours, outlines and patterns: yellow five points and a ring,
// blue eight points and a dot, green four points and stripes.

#include "rooms/framework/layout.h"

namespace level25 {

using room::CloseupItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBlueStar = 1, kGreenStar, kYellowStar, kCard4, kCard9, kBrush, kItemEnd };

// ---- close-ups: the numbers the walls open (none is 0) ----
enum Closeup : int {
  kNumLockView = 1,
  kDoorView,
  kStrLockView,
  kBedView,
  kColorLockView,
  kToiletView,
  kWindowView,
  kCurtainView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBlueStar = 1600,  // 360 x 360, clear ground; big picture of item k is kBigBlueStar + k - 1
  kBigGreenStar,
  kBigYellowStar,
  kBigCard4,
  kBigCard9,
  kBigBrush,
  kIconBlueStar,  // the icons share the big pictures' files; icon of item k is kIconBlueStar + k - 1
  kIconGreenStar,
  kIconYellowStar,
  kIconCard4,
  kIconCard9,
  kIconBrush,
  kBedBg,                       // 960 x 640 opaque: the bunk near, the card's place on the blanket
  kColorLockBg,                 // 960 x 640 opaque: the panel with empty knob holes
  kColorLockOpen,               // 960 x 640 overlay: the panel swung open, an empty niche under the yellow star's place
  kColorFace,                   // nine ids: three faces (red circle, green triangle, blue square) for each knob
  kCurtainBg = kColorFace + 9,  // 960 x 640 opaque: the curtain drawn aside, the card's place on the sill
  kDoorBg,                      // 960 x 640 opaque: the door near with its three star sockets empty
  kNumLockBg,                   // 960 x 640 opaque: the strongbox with its two wheel windows empty
  kNumLockOpen,                 // overlay: the strongbox open, an empty shelf under the green star's place
  kStrLockBg,                   // 960 x 640 opaque: the dial box with its two dial holes empty
  kStrLockOpen,                 // overlay: the box's lid up, an empty tray under the blue star's place
  kDialFace,                    // six ids: three faces (moon, sun, cloud) for each dial
  kToiletBg = kDialFace + 6,    // 960 x 640 opaque: the toilet alcove, the brush's place beside it
  kWindowBg,                    // 960 x 640 opaque: the window frame and the clue in the glass
  kWindowDirt,                  // overlay: the grime on the pane, hiding the clue
  kWindowClean,                 // overlay: the pane wiped, the clue bright
  kLeftDigit,                   // ten ids: digits 0..9 of the left wheel
  kRightDigit = kLeftDigit + 10,  // the same files for the right wheel
  kPictureEnd = kRightDigit + 10
};

// The faces of the lock buttons, as button values.
inline constexpr int kMoon = 0, kSun = 1, kCloud = 2;                      // the dials
inline constexpr int kRedCircle = 0, kGreenTriangle = 1, kBlueSquare = 2;  // the colour knobs

inline constexpr room::WallFiles kWalls{{"images/a_stage25/main_0_r25@2x.jpg", "images/a_stage25/main_1_r25@2x.jpg",
                                         "images/a_stage25/main_2_r25@2x.jpg", "images/a_stage25/main_3_r25@2x.jpg"},
                                        "images/a_stage25/stageleftarrow_r25@2x.png"};

#define LEVEL25_ITEMS(base)                                                                                           \
  {base + 0, "images/a_stage25/big_blue_star_r25@2x.png"}, {base + 1, "images/a_stage25/big_green_star_r25@2x.png"},  \
      {base + 2, "images/a_stage25/big_yellow_star_r25@2x.png"},                                                      \
      {base + 3, "images/a_stage25/big_poker_4_r25@2x.png"}, {base + 4, "images/a_stage25/big_poker_9_r25@2x.png"}, { \
    base + 5, "images/a_stage25/big_rush_r25@2x.png"                                                                  \
  }
#define LEVEL25_FACES(base, prefix)                                                                               \
  {base + 0, "images/a_stage25/" prefix "1_r25@2x.png"}, {base + 1, "images/a_stage25/" prefix "2_r25@2x.png"}, { \
    base + 2, "images/a_stage25/" prefix "3_r25@2x.png"                                                           \
  }
#define LEVEL25_DIGITS(base)                                                                        \
  {base + 0, "images/a_stage25/n00_r25@2x.png"}, {base + 1, "images/a_stage25/n01_r25@2x.png"},     \
      {base + 2, "images/a_stage25/n02_r25@2x.png"}, {base + 3, "images/a_stage25/n03_r25@2x.png"}, \
      {base + 4, "images/a_stage25/n04_r25@2x.png"}, {base + 5, "images/a_stage25/n05_r25@2x.png"}, \
      {base + 6, "images/a_stage25/n06_r25@2x.png"}, {base + 7, "images/a_stage25/n07_r25@2x.png"}, \
      {base + 8, "images/a_stage25/n08_r25@2x.png"}, {                                              \
    base + 9, "images/a_stage25/n09_r25@2x.png"                                                     \
  }

// Every room picture in id order (the item files twice, the face files once a button, the digits once a wheel).
inline constexpr room::PictureFile kPictures[] = {
    LEVEL25_ITEMS(kBigBlueStar),
    LEVEL25_ITEMS(kIconBlueStar),
    {kBedBg, "images/a_stage25/concrete_bed_bg_r25@2x.jpg"},
    {kColorLockBg, "images/a_stage25/concrete_colorlock_bg_r25@2x.jpg"},
    {kColorLockOpen, "images/a_stage25/concrete_colorlock_bg2_r25@2x.png"},
    LEVEL25_FACES(kColorFace + 0, "concrete_colorlock_button"),
    LEVEL25_FACES(kColorFace + 3, "concrete_colorlock_button"),
    LEVEL25_FACES(kColorFace + 6, "concrete_colorlock_button"),
    {kCurtainBg, "images/a_stage25/concrete_curtain_bg_r25@2x.jpg"},
    {kDoorBg, "images/a_stage25/concrete_door_bg_r25@2x.jpg"},
    {kNumLockBg, "images/a_stage25/concrete_numlock_bg_r25@2x.jpg"},
    {kNumLockOpen, "images/a_stage25/concrete_numlock_bg2_r25@2x.png"},
    {kStrLockBg, "images/a_stage25/concrete_strlock_bg_r25@2x.jpg"},
    {kStrLockOpen, "images/a_stage25/concrete_strlock_bg2_r25@2x.png"},
    LEVEL25_FACES(kDialFace + 0, "concrete_strlock_button"),
    LEVEL25_FACES(kDialFace + 3, "concrete_strlock_button"),
    {kToiletBg, "images/a_stage25/concrete_toilet_bg_r25@2x.jpg"},
    {kWindowBg, "images/a_stage25/concrete_window_bg_r25@2x.jpg"},
    {kWindowDirt, "images/a_stage25/concrete_window_bg2_r25@2x.png"},
    {kWindowClean, "images/a_stage25/concrete_window_bg3_r25@2x.png"},
    LEVEL25_DIGITS(kLeftDigit),
    LEVEL25_DIGITS(kRightDigit),
};
#undef LEVEL25_ITEMS
#undef LEVEL25_FACES
#undef LEVEL25_DIGITS
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBlueStar, "ids run without gaps");
static_assert(kPictureEnd == 1660, "sixty room pictures, then the menu's");

// Sizes of the small pictures, in units: a lock face or digit is a square picture with its figure centred.
inline constexpr float kDialFaceSize = 40, kColorFaceSize = 24, kDigitSize = 50;

// ---- wall spots ----
inline constexpr Rect kBedOnWall{238, 348, 208, 263};
inline constexpr Rect kToiletOnWall{246, 286, 200, 250};
inline constexpr Rect kWindowOnWall{178, 238, 90, 140};
inline constexpr Rect kStrLockOnWall{290, 330, 180, 245};
inline constexpr Rect kDoorOnWall{388, 433, 91, 271};
inline constexpr Rect kNumLockOnWall{134, 204, 215, 265};
inline constexpr Rect kColorLockOnWall{305, 425, 201, 241};
inline constexpr Rect kCurtainOnWall{289, 339, 181, 241};
// The colour lock's clue: the sampler on wall 2 above its lock (not a hotspot).
inline constexpr Rect kSamplerOnWall{318, 406, 40, 100};

// Which spot opens which close-up; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kBedOnWall, .closeup = kBedView},
    {.wall = 1, .spot = kToiletOnWall, .closeup = kToiletView},
    {.wall = 1, .spot = kWindowOnWall, .closeup = kWindowView},
    {.wall = 1, .spot = kStrLockOnWall, .closeup = kStrLockView},
    {.wall = 1, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 2, .spot = kNumLockOnWall, .closeup = kNumLockView},
    {.wall = 2, .spot = kColorLockOnWall, .closeup = kColorLockView},
    {.wall = 3, .spot = kCurtainOnWall, .closeup = kCurtainView},
};

// ---- close-ups: the items lying in them, their tap rectangles and where they are drawn ----
inline constexpr CloseupItem kBrushInToilet{
    .closeup = kToiletView, .spot = {315, 375, 178, 238}, .drawAt = {315, 172}, .scale = 0.3f, .item = kBrush};
inline constexpr CloseupItem kCard9OnBed{
    .closeup = kBedView, .spot = {206, 256, 197, 247}, .drawAt = {209, 204}, .item = kCard9};
inline constexpr CloseupItem kCard4OnSill{
    .closeup = kCurtainView, .spot = {243, 293, 153, 203}, .drawAt = {244, 162}, .item = kCard4};
inline constexpr Rect kWindowPane{206, 366, 71, 191};  // the brush cleans it

// ---- the locks: each element steps through its faces on a tap and wraps ----
struct StarLock {
  room::WheelLock buttons;
  int start[3];         // the buttons' values when the room starts
  Point faceAt[3];      // each button's face picture, left top
  Point hintFaceAt[3];  // the same on the hint page's miniature, at the miniature's scale
  CloseupItem star;     // the star that lies in the close-up once the lock is open (state 2)
};

inline constexpr StarLock kNumLock{
    {2, {room::rowCell(208, 115, 0, 113, 228), room::rowCell(208, 115, 1, 113, 228)}, {4, 9}, 0, 9},
    {0, 0},
    {{241, 153}, {349, 153}},
    {{241, 151}, {284, 151}},
    {.closeup = kNumLockView,
     .state = 2,
     .spot = {301, 361, 169, 219},
     .drawAt = {301, 165},
     .scale = 0.3f,
     .item = kGreenStar,
     .afterRules = true}};
inline constexpr StarLock kStrLock{
    {2, {room::rowCell(193, 83, 0, 148, 252), room::rowCell(193, 83, 1, 148, 252)}, {kSun, kMoon}, 0, 2},
    {2, 2},
    {{226, 188}, {305, 188}},
    {{235, 165}, {267, 165}},
    {.closeup = kStrLockView,
     .state = 2,
     .spot = {246, 306, 195, 250},
     .drawAt = {247, 195},
     .scale = 0.3f,
     .item = kBlueStar,
     .afterRules = true}};
inline constexpr StarLock kColorLock{
    {3,
     {room::rowCell(286, 30, 0, 141, 202), room::rowCell(286, 30, 1, 141, 202), room::rowCell(286, 30, 2, 141, 202)},
     {kRedCircle, kGreenTriangle, kBlueSquare},
     0,
     2},
    {0, 0, 0},
    {{293, 163}, {323, 163}, {354, 163}},
    {{262, 155}, {274, 155}, {286, 155}},
    {.closeup = kColorLockView,
     .state = 2,
     .spot = {306, 356, 160, 210},
     .drawAt = {302, 156},
     .scale = 0.3f,
     .item = kYellowStar,
     .afterRules = true}};

// What waits in the close-ups; the room base runs it. The stars wait behind the room's locks, which open in the
// frame a solved lock is reopened: a tap of that frame on a star still takes it.
inline constexpr CloseupItem kInCloseups[] = {kBrushInToilet, kCard9OnBed,   kCard4OnSill,
                                              kNumLock.star,  kStrLock.star, kColorLock.star};

// ---- the door: three star sockets, yellow (left), blue (middle), green (right), and where a placed star shows ----
struct Socket {
  Rect spot;
  Point starAt;
};
inline constexpr Socket kSockets[3] = {
    {{213, 253, 150, 190}, {188, 125}}, {{254, 294, 150, 190}, {229, 125}}, {{295, 335, 150, 190}, {270, 125}}};
inline constexpr float kStarInSocketScale = 0.5f;
// A star's figure spans this much of its 180-unit picture, so that at kStarInSocketScale it fills its socket.
inline constexpr float kStarRadius = 33;

// ---- where the clues stand (for the painter; the codes above are what they show) ----
inline constexpr Point kWindowClueAt{286, 131};  // middle of the two round frames in the glass

}  // namespace level25
