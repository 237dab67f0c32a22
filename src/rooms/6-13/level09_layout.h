#pragma once
// Room 9's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level09.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// A home-computer hobbyist's front room on a winter evening. Clues and the motifs that tie them to their locks:
//   the drawer's four enamel buttons (wall 0), each showing one of four green glyphs (ring, triangle, square, star)
//     <- the computer's screen once the memory card is in: the same four glyphs in the same green, in a row that
//     reads left to right as the buttons stand (kDrawerLock's code: each button's first glyph to its fourth)
//   the box's four gauge windows (wall 0), each a column of amber liquid one to three marks high <- the four
//     bottles on the shelf (wall 1), each ringed with the same three marks and filled to 3, 2, 2 and 1 of them
//     (kBoxLock's code)
//   the door's four colour buttons (wall 1), blue waves, green chevron, red cross, yellow rays <- four enamel
//     tokens in the opened box, the same colours with the same marks, in a row: red, yellow, blue, green
//     (kDoorLock's code, by the buttons' colour numbers)

#include "rooms/framework/layout.h"

namespace level09 {

using room::CloseupItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kCard = 1, kIce, kLighter, kMemoryCard, kItemEnd };

// ---- close-ups: the numbers the walls open; nothing opens the spare one ----
enum Closeup : int {
  kSpareView,
  kBottleView,
  kBoxView,
  kComputerView,
  kDoorView,
  kDrawerView,
  kFlowerpotView,
  kSofaView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600; a group of copies is numbered so that the first id of a copy plus a
// value picks the picture of that value ----
enum Picture : int {
  kIconCard = 1600,  // the items' icons, items 1 to 4, 360 x 360 on a clear ground
  kIconIce,
  kIconLighter,
  kIconMemoryCard,
  kBigCard,  // the same four files: the panels and the items where they lie in close-ups
  kBigIce,   // the block of ice with a dark shape frozen in it, where the memory card lies
  kBigLighter,
  kBigMemoryCard,  // drawn over the ice once it is melted, so it lies where the ice showed its shape
  kBottleBg,       // 960 x 640 opaque: the shelf of four bottles
  kBoxBar,         // twelve ids of one file: bar i is kBoxBar + i, 16 x 24 units, stretched upwards by its height
  kBoxShutBg = kBoxBar + 12,
  kBoxOpenBg,
  kComputerBg,
  kComputerCardBg,  // 960 x 640 opaque: the computer with the memory card in and its screen lit
  kDoorButton,      // sixteen ids: button i in colour c is kDoorButton + 4i + c, 24 x 32 units
  kDoorLamp = kDoorButton + 16,
  kDoorBg,
  kDrawerButton,  // sixteen ids: button i showing glyph g is kDrawerButton + 4i + g, 50 x 50 units
  kDrawerShutBg = kDrawerButton + 16,
  kDrawerOpenBg,
  kFlowerpotBg,
  kSofaBg,
  kPictureEnd
};
static_assert(kPictureEnd == 1663, "the pause menu's eight pictures follow at 1663");

inline constexpr room::WallFiles kWalls{{"images/a_stage9/main_0_r9@2x.jpg", "images/a_stage9/main_1_r9@2x.jpg",
                                         "images/a_stage9/main_2_r9@2x.jpg", "images/a_stage9/main_3_r9@2x.jpg"},
                                        "images/a_stage9/stageleftarrow_r9@2x.png"};

inline constexpr const char* kItemFiles[4] = {"images/a_stage9/big_card_r9@2x.png", "images/a_stage9/big_ice_r9@2x.png",
                                              "images/a_stage9/big_lighter_r9@2x.png",
                                              "images/a_stage9/big_memorycard_r9@2x.png"};
inline constexpr const char* kBoxBarFile = "images/a_stage9/concrete_box_button_r9@2x.png";
// The door buttons' colours as their values: 0 blue, 1 green, 2 red, 3 yellow.
enum DoorColour : int { kBlue, kGreen, kRed, kYellow };
inline constexpr const char* kDoorButtonFiles[4] = {"images/a_stage9/concrete_door_bluebutton_r9@2x.png",
                                                    "images/a_stage9/concrete_door_greenbutton_r9@2x.png",
                                                    "images/a_stage9/concrete_door_redbutton_r9@2x.png",
                                                    "images/a_stage9/concrete_door_yellowbutton_r9@2x.png"};
// The drawer buttons' glyphs as their values: 0 ring, 1 triangle, 2 square, 3 star.
inline constexpr const char* kDrawerButtonFiles[4] = {"images/a_stage9/concrete_drawer_button1_r9@2x.png",
                                                      "images/a_stage9/concrete_drawer_button2_r9@2x.png",
                                                      "images/a_stage9/concrete_drawer_button3_r9@2x.png",
                                                      "images/a_stage9/concrete_drawer_button4_r9@2x.png"};

#define LEVEL09_FOUR(base, file) {(base) + 0, file}, {(base) + 1, file}, {(base) + 2, file}, {(base) + 3, file}
#define LEVEL09_COPY(base, files) \
  {(base) + 0, files[0]}, {(base) + 1, files[1]}, {(base) + 2, files[2]}, {(base) + 3, files[3]}

// Every room picture in id order.
inline constexpr room::PictureFile kPictures[] = {
    LEVEL09_COPY(kIconCard, kItemFiles),
    LEVEL09_COPY(kBigCard, kItemFiles),
    {kBottleBg, "images/a_stage9/concrete_bottle_r9@2x.jpg"},
    LEVEL09_FOUR(kBoxBar, kBoxBarFile),
    LEVEL09_FOUR(kBoxBar + 4, kBoxBarFile),
    LEVEL09_FOUR(kBoxBar + 8, kBoxBarFile),
    {kBoxShutBg, "images/a_stage9/concrete_box_r9@2x.jpg"},
    {kBoxOpenBg, "images/a_stage9/concrete_box2_r9@2x.jpg"},
    {kComputerBg, "images/a_stage9/concrete_computer_r9@2x.jpg"},
    {kComputerCardBg, "images/a_stage9/concrete_computer2_r9@2x.jpg"},
    LEVEL09_COPY(kDoorButton, kDoorButtonFiles),
    LEVEL09_COPY(kDoorButton + 4, kDoorButtonFiles),
    LEVEL09_COPY(kDoorButton + 8, kDoorButtonFiles),
    LEVEL09_COPY(kDoorButton + 12, kDoorButtonFiles),
    {kDoorLamp, "images/a_stage9/concrete_door_greenlight_r9@2x.png"},
    {kDoorBg, "images/a_stage9/concrete_door_r9@2x.jpg"},
    LEVEL09_COPY(kDrawerButton, kDrawerButtonFiles),
    LEVEL09_COPY(kDrawerButton + 4, kDrawerButtonFiles),
    LEVEL09_COPY(kDrawerButton + 8, kDrawerButtonFiles),
    LEVEL09_COPY(kDrawerButton + 12, kDrawerButtonFiles),
    {kDrawerShutBg, "images/a_stage9/concrete_drawer_r9@2x.jpg"},
    {kDrawerOpenBg, "images/a_stage9/concrete_drawer2_r9@2x.jpg"},
    {kFlowerpotBg, "images/a_stage9/concrete_flowerpot_r9@2x.jpg"},
    {kSofaBg, "images/a_stage9/concrete_sofa_r9@2x.jpg"},
};
#undef LEVEL09_FOUR
#undef LEVEL09_COPY
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kIconCard, "ids run without gaps");

// ---- walls: every spot opens a close-up ----
inline constexpr Rect kDrawerOnWall{250, 350, 205, 345};  // wall 0: the bureau's drawer
inline constexpr Rect kBoxOnWall{110, 210, 210, 310};     // wall 0: the box on the tea chest
inline constexpr Rect kBottlesOnWall{49, 149, 154, 254};  // wall 1: the shelf of bottles
inline constexpr Rect kComputerOnWall{189, 289, 174, 274};
inline constexpr Rect kDoorOnWall{361, 421, 104, 204};
inline constexpr Rect kSofaOnWall{274, 374, 214, 314};       // wall 2
inline constexpr Rect kFlowerpotOnWall{201, 301, 170, 270};  // wall 3, in the bay

inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 0, .spot = kBoxOnWall, .closeup = kBoxView},
    {.wall = 1, .spot = kBottlesOnWall, .closeup = kBottleView},
    {.wall = 1, .spot = kComputerOnWall, .closeup = kComputerView},
    {.wall = 1, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 2, .spot = kSofaOnWall, .closeup = kSofaView},
    {.wall = 3, .spot = kFlowerpotOnWall, .closeup = kFlowerpotView},
};

// Search markers of the walls; wall 1 has three.
inline constexpr Point kWall0Marks[] = {{123, 214}, {263, 250}};
inline constexpr Point kWall1Marks[] = {{52, 164}, {201, 190}, {376, 127}};
inline constexpr Point kWall2Marks[] = {{289, 225}};
inline constexpr Point kWall3Marks[] = {{216, 200}};

// ---- close-ups: the items that wait in them ----
inline constexpr CloseupItem kLighterInSofa{
    .closeup = kSofaView, .state = 1, .spot = {213, 313, 178, 278}, .drawAt = {223, 188}, .scale = 0.2f, .item = kLighter};
inline constexpr CloseupItem kIceInPot{
    .closeup = kFlowerpotView, .state = 1, .spot = {262, 362, 178, 278}, .drawAt = {272, 188}, .scale = 0.1f, .item = kIce};
// The card lies in the open drawer (state 2), behind the drawer's own lock: tested after it.
inline constexpr CloseupItem kCardInDrawer{.closeup = kDrawerView,
                                           .state = 2,
                                           .spot = {195, 295, 215, 315},
                                           .drawAt = {204, 226},
                                           .scale = 0.2f,
                                           .item = kCard,
                                           .afterRules = true};
inline constexpr CloseupItem kInCloseups[] = {kLighterInSofa, kIceInPot, kCardInDrawer};

inline constexpr Point kBottleMarks[] = {{185, 161}, {278, 161}};
inline constexpr Point kSofaMarks[] = {{225, 193}};
inline constexpr Point kFlowerpotMarks[] = {{269, 188}};
inline constexpr Point kDoorMarks[] = {{170, 74}};
inline constexpr room::ViewMarks kViewMarks[] = {{kBottleView, 1, kBottleMarks},
                                                 {kSofaView, 1, kSofaMarks},
                                                 {kFlowerpotView, 1, kFlowerpotMarks},
                                                 {kDoorView, 1, kDoorMarks}};

// ---- the drawer: four buttons, each showing glyph 0 to 3; it opens when they read 0 1 2 3 ----
enum DrawerView : int { kDrawerShut = 1, kDrawerOpen, kDrawerCardPanel };
inline constexpr room::WheelLock kDrawerLock{4,
                                             {room::rowCell(69, 90, 0, 81, 262), room::rowCell(69, 90, 1, 81, 262),
                                              room::rowCell(69, 90, 2, 81, 262), room::rowCell(69, 90, 3, 81, 262)},
                                             {0, 1, 2, 3},
                                             0,
                                             3};
inline constexpr Point kDrawerButtonAt[4] = {{89, 150}, {180, 150}, {270, 150}, {362, 150}};
inline constexpr float kDrawerButtonSize = 50;

// ---- the box: four gauge bars of height 1 to 3; it opens when they stand 3 2 2 1 ----
enum BoxView : int { kBoxShut = 1, kBoxOpen };
inline constexpr room::WheelLock kBoxLock{4,
                                          {room::rowCell(118, 68, 0, 79, 277), room::rowCell(118, 68, 1, 79, 277),
                                           room::rowCell(118, 68, 2, 79, 277), room::rowCell(118, 68, 3, 79, 277)},
                                          {3, 2, 2, 1},
                                          1,
                                          3};
// A bar is 16 x 24 units at height 1 and stands on the baseline, stretched upwards by its height.
inline constexpr float kBarWidth = 16, kBarUnit = 24, kBarBaseline = 207;
constexpr Point barAt(int i, int height) {
  return {144.0f + 68.0f * static_cast<float>(i), kBarBaseline - kBarUnit * static_cast<float>(height)};
}

// ---- the computer: the memory card goes in with a tap anywhere below the top bar ----

// ---- the door: the card goes into the slot; then its four colour buttons open it at red, yellow, blue, green ----
inline constexpr Rect kCardSlot{147, 227, 72, 102};
inline constexpr room::WheelLock kDoorLock{4,
                                           {room::rowCell(101, 34, 0, 113, 173), room::rowCell(101, 34, 1, 113, 173),
                                            room::rowCell(101, 34, 2, 113, 173), room::rowCell(101, 34, 3, 113, 173)},
                                           {kRed, kYellow, kBlue, kGreen},
                                           0,
                                           3};
inline constexpr Point kDoorButtonAt[4] = {{111, 128}, {144, 128}, {178, 128}, {210, 128}};
inline constexpr float kDoorButtonWidth = 24, kDoorButtonHeight = 32;
inline constexpr Point kDoorLampAt{128, 83};
inline constexpr float kDoorLampSize = 16;

// ---- clues, in the close-ups' units ----
// The computer's screen, where the four glyphs stand once the card is in.
inline constexpr Rect kScreenOnComputer{150, 330, 96, 220};
// The four bottles: their centres along the shelf, the foot they stand on, and the height of one mark.
inline constexpr float kBottleX[4] = {152, 206, 262, 316};
inline constexpr float kBottleFoot = 232, kBottleMark = 26;
// The four tokens in the open box, left to right.
inline constexpr Point kTokenAt[4] = {{168, 178}, {216, 178}, {264, 178}, {312, 178}};
inline constexpr float kTokenRadius = 20;

}  // namespace level09
