#pragma once
// Room 18's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level18.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// An orangery on a summer afternoon. Three locks, each tied to its clue by a motif; a value v shows picture v + 1:
//   drawer (wall 2, two buttons, each lighting a bar of one to five green segments) <- the phone on the floor
//     (wall 0): its screen shows the same two bars, the upper one four segments long and the lower one five: 3, 4.
//   cabinet (wall 3, two number wheels under an orange blossom) <- the label of the bottle on the drawer chest
//     (wall 2): the same orange blossom over 8 2: 8, 2.
//   wall panel (wall 0, two round buttons turning through a leaf, a drop, a sun and a moon; both start on the moon;
//     a lantern carved over them) <- the lantern on the sill below it (wall 0), once lit: its pierced pane burns
//     with a leaf on the left and a drop on the right: 0, 1.
// The door's sockets (wall 3) wear each star's colour and its number of points: yellow five on the left, orange
// six in the middle and green four on the right.

#include "rooms/framework/layout.h"

namespace level18 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBottle = 1, kPhone, kGreenStar, kOrangeStar, kYellowStar, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kCabinetView = 1, kDoorView, kDrawerView, kWallView, kLightView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kBigBottle = 1600,  // 360 x 360, clear ground; big picture of item k is kBigBottle + k - 1
  kBigPhone,
  kBigGreenStar,
  kBigOrangeStar,
  kBigYellowStar,
  kIconBottle,  // the icons share the big pictures' files
  kIconPhone,
  kIconGreenStar,
  kIconOrangeStar,
  kIconYellowStar,
  kCabinetBg,     // 960 x 640 opaque: the cabinet shut, its two wheel windows empty
  kCabinetOpen,   // 960 x 640 opaque: the cabinet open, an empty shelf under the orange star's place
  kDoorBg,        // 960 x 640 opaque: the door near with its three star sockets empty
  kDrawerBg,      // 960 x 640 opaque: the drawer shut, its two buttons and their empty bars
  kDrawerOpen,    // 960 x 640 opaque: the drawer pulled out, empty
  kDrawerSegment,  // ten ids of one lit segment: five for the upper bar, five for the lower
  kLightBg = kDrawerSegment + 10,  // 960 x 640 opaque: the lantern dark
  kLightOn,                         // 960 x 640 opaque: the lantern lit, the symbols thrown from its pane
  kWallButtonLeft,                  // four ids: the left button's leaf, drop, sun and moon
  kWallButtonRight = kWallButtonLeft + 4,  // the same four files for the right button
  kWallBg = kWallButtonRight + 4,          // 960 x 640 opaque: the panel shut, two empty button wells
  kWallOpen,                               // 960 x 640 opaque: the panel swung open on an empty niche
  kLeftDigit,                              // ten ids: digits 0..9 of the left wheel
  kRightDigit = kLeftDigit + 10,           // the same files for the right wheel
  kPictureEnd = kRightDigit + 10
};

// The symbols of the wall panel's buttons, as button values.
inline constexpr int kLeaf = 0, kDrop = 1, kSun = 2, kMoon = 3;
inline constexpr int kSymbols = 4;
inline constexpr int kSegments = 5;  // a drawer bar shows value + 1 of them

inline constexpr room::WallFiles kWalls{{"images/a_stage18/main_0_r18@2x.jpg", "images/a_stage18/main_1_r18@2x.jpg",
                                         "images/a_stage18/main_2_r18@2x.jpg", "images/a_stage18/main_3_r18@2x.jpg"},
                                        "images/a_stage18/stageleftarrow_r18@2x.png"};

inline constexpr const char* kBottleFile = "images/a_stage18/big_bottle_r18@2x.png";
inline constexpr const char* kPhoneFile = "images/a_stage18/big_phone_r18@2x.png";
inline constexpr const char* kGreenStarFile = "images/a_stage18/big_green_star_r18@2x.png";
inline constexpr const char* kOrangeStarFile = "images/a_stage18/big_orange_star_r18@2x.png";
inline constexpr const char* kYellowStarFile = "images/a_stage18/big_yellow_star_r18@2x.png";
inline constexpr const char* kSegmentFile = "images/a_stage18/concrete_drawer_button_r18@2x.jpg";
inline constexpr const char* kWallButtonFiles[kSymbols] = {
    "images/a_stage18/concrete_wall_button1_r18@2x.png", "images/a_stage18/concrete_wall_button2_r18@2x.png",
    "images/a_stage18/concrete_wall_button3_r18@2x.png", "images/a_stage18/concrete_wall_button4_r18@2x.png"};

// Every room picture in id order; one file stands under several ids where a picture shows several times at once.
inline constexpr room::PictureFile kPictures[] = {
    {kBigBottle, kBottleFile},
    {kBigPhone, kPhoneFile},
    {kBigGreenStar, kGreenStarFile},
    {kBigOrangeStar, kOrangeStarFile},
    {kBigYellowStar, kYellowStarFile},
    {kIconBottle, kBottleFile},
    {kIconPhone, kPhoneFile},
    {kIconGreenStar, kGreenStarFile},
    {kIconOrangeStar, kOrangeStarFile},
    {kIconYellowStar, kYellowStarFile},
    {kCabinetBg, "images/a_stage18/concrete_cabinet_r18@2x.jpg"},
    {kCabinetOpen, "images/a_stage18/concrete_cabinet2_r18@2x.jpg"},
    {kDoorBg, "images/a_stage18/concrete_door_r18@2x.jpg"},
    {kDrawerBg, "images/a_stage18/concrete_drawer_r18@2x.jpg"},
    {kDrawerOpen, "images/a_stage18/concrete_drawer2_r18@2x.jpg"},
    {kDrawerSegment + 0, kSegmentFile},
    {kDrawerSegment + 1, kSegmentFile},
    {kDrawerSegment + 2, kSegmentFile},
    {kDrawerSegment + 3, kSegmentFile},
    {kDrawerSegment + 4, kSegmentFile},
    {kDrawerSegment + 5, kSegmentFile},
    {kDrawerSegment + 6, kSegmentFile},
    {kDrawerSegment + 7, kSegmentFile},
    {kDrawerSegment + 8, kSegmentFile},
    {kDrawerSegment + 9, kSegmentFile},
    {kLightBg, "images/a_stage18/concrete_light_r18@2x.jpg"},
    {kLightOn, "images/a_stage18/concrete_light2_r18@2x.jpg"},
    {kWallButtonLeft + 0, kWallButtonFiles[0]},
    {kWallButtonLeft + 1, kWallButtonFiles[1]},
    {kWallButtonLeft + 2, kWallButtonFiles[2]},
    {kWallButtonLeft + 3, kWallButtonFiles[3]},
    {kWallButtonRight + 0, kWallButtonFiles[0]},
    {kWallButtonRight + 1, kWallButtonFiles[1]},
    {kWallButtonRight + 2, kWallButtonFiles[2]},
    {kWallButtonRight + 3, kWallButtonFiles[3]},
    {kWallBg, "images/a_stage18/concrete_wall_r18@2x.jpg"},
    {kWallOpen, "images/a_stage18/concrete_wall2_r18@2x.jpg"},
    ROOM_DIGIT_FILES(kLeftDigit, "images/a_stage18/", "_r18@2x.png"),
    ROOM_DIGIT_FILES(kRightDigit, "images/a_stage18/", "_r18@2x.png"),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBottle, "ids run without gaps");
static_assert(kPictureEnd - kBigBottle == 57, "the room has 57 pictures; the pause menu's follow them");

// ---- wall spots ----
inline constexpr LyingItem kPhoneOnWall{
    .wall = 0, .spot = {300, 360, 200, 260}, .drawAt = {314, 199}, .scale = 0.2f, .item = kPhone};
inline constexpr Rect kLightOnWall{145, 215, 145, 215};
inline constexpr Rect kWallOnWall{214, 364, 71, 171};
inline constexpr LyingItem kBottleOnWall{
    .wall = 2, .spot = {370, 430, 140, 200}, .drawAt = {353, 141}, .scale = 0.4f, .item = kBottle};
inline constexpr Rect kDrawerOnWall{363, 413, 206, 276};
inline constexpr Rect kCabinetOnWall{103, 143, 168, 238};
inline constexpr Rect kDoorOnWall{140, 200, 77, 217};

// Which spot opens which close-up, in the order each wall tests them, and what lies where; the room base runs them.
// Each pick-up comes before the spots of its wall: the phone lies clear of the lantern and the panel, the bottle
// stands on the drawer chest above its drawer's spot.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kLightOnWall, .closeup = kLightView},
    {.wall = 0, .spot = kWallOnWall, .closeup = kWallView},
    {.wall = 2, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 3, .spot = kCabinetOnWall, .closeup = kCabinetView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
};
inline constexpr LyingItem kLying[] = {kPhoneOnWall, kBottleOnWall};

// ---- close-up 5: the lantern; a tap on it lights it for good ----
inline constexpr Rect kLanternSpot{241, 371, 28, 208};

// ---- close-up 4: the wall panel's two buttons (leaf, drop, sun, moon), start on the moon ----
inline constexpr room::WheelLock kWallLock{2, {{173, 291, 118, 244}, {291, 407, 118, 244}}, {kLeaf, kDrop}, 0, 3};
inline constexpr int kWallStart[2] = {kMoon, kMoon};
inline constexpr Point kWallButtonAt[2] = {{223, 175}, {339, 175}};
inline constexpr float kWallButtonSize = 56;  // each button picture's side, in units
inline constexpr CloseupItem kYellowInWall{.closeup = kWallView,
                                           .state = 2,
                                           .spot = {250, 350, 225, 325},
                                           .drawAt = {261, 215},
                                           .scale = 0.3f,
                                           .item = kYellowStar,
                                           .afterRules = true};

// ---- close-up 1: the cabinet's two number wheels ----
inline constexpr room::WheelLock kCabinetLock{
    2, {room::rowCell(125, 113, 0, 133, 186), room::rowCell(125, 113, 1, 133, 186)}, {8, 2}, 0, 9};
inline constexpr Point kLeftDigitAt{157, 136};
inline constexpr Point kRightDigitAt{269, 136};
inline constexpr float kDigitW = 48, kDigitH = 46;  // a digit picture's size, in units
inline constexpr CloseupItem kOrangeInCabinet{.closeup = kCabinetView,
                                              .state = 2,
                                              .spot = {325, 425, 100, 200},
                                              .drawAt = {324, 93},
                                              .scale = 0.3f,
                                              .item = kOrangeStar,
                                              .afterRules = true};

// ---- close-up 3: the drawer's two buttons, each lighting value + 1 segments of its bar ----
inline constexpr room::WheelLock kDrawerLock{2, {{197, 237, 64, 104}, {197, 237, 122, 162}}, {3, 4}, 0, 4};
inline constexpr Point kUpperBarAt{240, 83};
inline constexpr Point kLowerBarAt{240, 140};
inline constexpr float kSegmentPitch = 15;
inline constexpr float kSegmentW = 13, kSegmentH = 22;  // a segment picture's size, in units (within the pitch)
inline constexpr CloseupItem kGreenInDrawer{.closeup = kDrawerView,
                                            .state = 2,
                                            .spot = {230, 330, 110, 210},
                                            .drawAt = {225, 110},
                                            .scale = 0.3f,
                                            .item = kGreenStar,
                                            .afterRules = true};

inline constexpr CloseupItem kInCloseups[] = {kYellowInWall, kOrangeInCabinet, kGreenInDrawer};

// ---- close-up 2: the door's sockets, left to right, and where a placed star is drawn ----
struct Socket {
  Rect spot;
  Point starAt;
  int item;
};
inline constexpr Socket kSockets[3] = {{{137, 187, 138, 188}, {124, 129}, kYellowStar},
                                       {{235, 285, 138, 188}, {222, 129}, kOrangeStar},
                                       {{301, 351, 138, 188}, {289, 129}, kGreenStar}};
inline constexpr float kStarInDoorScale = 0.4f;
// Each star's points, by item: the sockets wear the same.
constexpr int starPoints(int item) {
  return item == kYellowStar ? 5 : item == kOrangeStar ? 6 : 4;
}

// ---- the item views: the search markers on the phone's screen and the bottle's label, as the panel shows them ----
inline constexpr Point kPhoneScreenMarks[] = {{220, 135}};
inline constexpr Point kBottleLabelMarks[] = {{223, 183}};

// ---- search markers ----
inline constexpr room::MarkerPair kWallMarks[4] = {
    {{163, 172}, {323, 206}}, {room::kNoMarker, room::kNoMarker}, {{375, 170}, {376, 229}}, {{107, 170}, {149, 134}}};
inline constexpr Point kLightMarks[] = {{260, 174}};
inline constexpr Point kWallOpenMarks[] = {{275, 232}};
inline constexpr Point kCabinetOpenMarks[] = {{338, 110}};
inline constexpr Point kDrawerOpenMarks[] = {{240, 127}};
inline constexpr Point kDoorMarks[] = {{147, 155}, {244, 155}, {312, 155}};
inline constexpr room::ViewMarks kViewMarks[] = {{kLightView, 2, kLightMarks},
                                                 {kWallView, 2, kWallOpenMarks},
                                                 {kCabinetView, 2, kCabinetOpenMarks},
                                                 {kDrawerView, 2, kDrawerOpenMarks},
                                                 {kDoorView, room::kAnyState, kDoorMarks}};

}  // namespace level18
