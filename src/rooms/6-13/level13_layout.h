#pragma once
// Room 13's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level13.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The dig house at the edge of the desert. Clues and the motifs that tie them to their locks:
//   the drawer's two knobs (wall 2), each a brass knob with one pointer that a tap turns a quarter clockwise <- the
//     torn paper, joined: its left half shows the left knob pointing right (1) and its right half the right knob
//     pointing up (0), each drawn on the same two-knob drawer front (kDrawerLock)
//   the circle of twelve studs (wall 1): three rings crossed by four arms <- three glazed tiles set high in wall 0,
//     each showing the same rings and arms with one stud filled: the bottom arm's outer ring, the right arm's middle
//     ring and the left arm's inner ring (kCircleLock)
//   the door (wall 2) <- the key sealed in the bottle; the awl from under the floor frees it

#include "rooms/framework/layout.h"

namespace level13 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kAwl = 1, kBottle, kKey, kPaper, kPaper2, kShovel, kShovel2, kItemEnd };

// ---- close-ups: the numbers the walls open ----
enum Closeup : int { kCircleView = 1, kDoorView, kDrawerView, kFloorView, kLightView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kBigAwl = 1600,  // seven big pictures, items 1 to 7, 360 x 360 on a clear ground: the panels and what lies about
  kBigBottle,
  kBigKey,
  kBigPaper,   // the left half of the torn paper
  kBigPaper2,  // its right half, drawn 5 units higher than the left when joined
  kBigShovel,  // the shovel's shaft with its grip
  kBigShovel2, // its blade, which fits on the shaft's foot
  kIconAwl,    // the same seven files again: the icons
  kIconBottle,
  kIconKey,
  kIconPaper,
  kIconPaper2,
  kIconShovel,
  kIconShovel2,
  kCircleBg,    // 960 x 640 opaque: the circle of studs, all dark
  kCircleOpen,  // 960 x 640 on a clear ground: the circle's hub swung open on its niche
  kSwitchLit0,  // twelve ids of one file: stud i lit
  kDoorBg = kSwitchLit0 + 12,
  kDrawerBg,    // 960 x 640 opaque: the drawer shut, its two knob sockets empty
  kDrawerOpen,  // 960 x 640 on a clear ground: the drawer pulled out
  kKnob0,       // knob 0 at its four turns (0 up, 1 right, 2 down, 3 left), then knob 1 the same
  kKnob1 = kKnob0 + 4,
  kFloorBg = kKnob1 + 4,  // the floor; a second copy for the hint that shows it twice
  kFloorBgHint,
  kFloorDugOverlay,  // 960 x 640 on a clear ground: the hole dug in the loose patch
  kLightBg,
  kPictureEnd
};
static_assert(kPictureEnd == 1643, "the pause menu's eight pictures follow at 1643");

inline constexpr room::WallFiles kWalls{{"images/a_stage13/main_0_r13@2x.jpg", "images/a_stage13/main_1_r13@2x.jpg",
                                         "images/a_stage13/main_2_r13@2x.jpg", "images/a_stage13/main_3_r13@2x.jpg"},
                                        "images/a_stage13/stageleftarrow_r13@2x.png"};

inline constexpr const char* kItemFiles[7] = {
    "images/a_stage13/big_awl_r13@2x.png",    "images/a_stage13/big_bottle_r13@2x.png",
    "images/a_stage13/big_key_r13@2x.png",    "images/a_stage13/big_paper_r13@2x.png",
    "images/a_stage13/big_paper2_r13@2x.png", "images/a_stage13/big_shovel_r13@2x.png",
    "images/a_stage13/big_shovel2_r13@2x.png"};
inline constexpr const char* kSwitchFile = "images/a_stage13/concrete_circle_button_r13@2x.png";
inline constexpr const char* kKnobFiles[4] = {
    "images/a_stage13/concrete_drawer_button1_r13@2x.png", "images/a_stage13/concrete_drawer_button2_r13@2x.png",
    "images/a_stage13/concrete_drawer_button3_r13@2x.png", "images/a_stage13/concrete_drawer_button4_r13@2x.png"};
inline constexpr const char* kFloorFile = "images/a_stage13/concrete_floor_r13@2x.jpg";

// Every room picture in id order.
inline constexpr room::PictureFile kPictures[] = {
    {kBigAwl, kItemFiles[0]},
    {kBigBottle, kItemFiles[1]},
    {kBigKey, kItemFiles[2]},
    {kBigPaper, kItemFiles[3]},
    {kBigPaper2, kItemFiles[4]},
    {kBigShovel, kItemFiles[5]},
    {kBigShovel2, kItemFiles[6]},
    {kIconAwl, kItemFiles[0]},
    {kIconBottle, kItemFiles[1]},
    {kIconKey, kItemFiles[2]},
    {kIconPaper, kItemFiles[3]},
    {kIconPaper2, kItemFiles[4]},
    {kIconShovel, kItemFiles[5]},
    {kIconShovel2, kItemFiles[6]},
    {kCircleBg, "images/a_stage13/concrete_circle_r13@2x.jpg"},
    {kCircleOpen, "images/a_stage13/concrete_circle2_r13@2x.png"},
    {kSwitchLit0 + 0, kSwitchFile},
    {kSwitchLit0 + 1, kSwitchFile},
    {kSwitchLit0 + 2, kSwitchFile},
    {kSwitchLit0 + 3, kSwitchFile},
    {kSwitchLit0 + 4, kSwitchFile},
    {kSwitchLit0 + 5, kSwitchFile},
    {kSwitchLit0 + 6, kSwitchFile},
    {kSwitchLit0 + 7, kSwitchFile},
    {kSwitchLit0 + 8, kSwitchFile},
    {kSwitchLit0 + 9, kSwitchFile},
    {kSwitchLit0 + 10, kSwitchFile},
    {kSwitchLit0 + 11, kSwitchFile},
    {kDoorBg, "images/a_stage13/concrete_door_r13@2x.jpg"},
    {kDrawerBg, "images/a_stage13/concrete_drawer_r13@2x.jpg"},
    {kDrawerOpen, "images/a_stage13/concrete_drawer2_r13@2x.png"},
    {kKnob0 + 0, kKnobFiles[0]},
    {kKnob0 + 1, kKnobFiles[1]},
    {kKnob0 + 2, kKnobFiles[2]},
    {kKnob0 + 3, kKnobFiles[3]},
    {kKnob1 + 0, kKnobFiles[0]},
    {kKnob1 + 1, kKnobFiles[1]},
    {kKnob1 + 2, kKnobFiles[2]},
    {kKnob1 + 3, kKnobFiles[3]},
    {kFloorBg, kFloorFile},
    {kFloorBgHint, kFloorFile},
    {kFloorDugOverlay, "images/a_stage13/concrete_floor2_r13@2x.png"},
    {kLightBg, "images/a_stage13/concrete_light_r13@2x.jpg"},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigAwl, "ids run without gaps");

// The icons and views of the joined paper and the joined shovel.
inline constexpr const char* kJoinedPaperFile = "images/a_stage13/big_paper_fixed_r13@2x.png";
inline constexpr const char* kJoinedShovelFile = "images/a_stage13/big_shovel_fixed_r13@2x.png";

// ---- wall 0: the bottle by the water jars and the loose patch of floor; they overlap, the bottle is tested first --
inline constexpr LyingItem kBottleOnWall{
    .wall = 0, .spot = {65, 165, 190, 290}, .drawAt = {70, 193}, .scale = 0.2f, .item = kBottle};
inline constexpr Rect kFloorOnWall{148, 218, 215, 305};
// The three glazed tiles high in wall 0, each centred on its search marker's point (markers are 20 units).
inline constexpr Point kTileMarks[3] = {{83, 119}, {226, 119}, {382, 119}};
inline constexpr float kTileSize = 34;
// ---- wall 1: the circle of studs ----
inline constexpr Rect kCircleOnWall{191, 261, 80, 150};
// ---- wall 2: the lamp on its stand, the wall cupboard's drawer and the door's lock ----
inline constexpr Rect kLightOnWall{178, 258, 143, 273};
inline constexpr Rect kDrawerOnWall{312, 382, 68, 138};
inline constexpr Rect kDoorOnWall{73, 143, 142, 212};
// ---- wall 3: the paper's left half on the rug ----
inline constexpr LyingItem kPaperOnWall{
    .wall = 3, .spot = {190, 290, 180, 280}, .drawAt = {195, 195}, .item = kPaper};

inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kFloorOnWall, .closeup = kFloorView},
    {.wall = 1, .spot = kCircleOnWall, .closeup = kCircleView},
    {.wall = 2, .spot = kLightOnWall, .closeup = kLightView},
    {.wall = 2, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 2, .spot = kDoorOnWall, .closeup = kDoorView},
};
inline constexpr LyingItem kLying[] = {kBottleOnWall, kPaperOnWall};

// Search markers of the walls: the bottle and the three tiles on wall 0.
inline constexpr Point kWall0Marks[] = {{77, 203}, kTileMarks[0], kTileMarks[1], kTileMarks[2]};
inline constexpr Point kWall1Marks[] = {{212, 106}};
inline constexpr Point kWall2Marks[] = {{82, 160}, {201, 170}, {333, 74}};
inline constexpr Point kWall3Marks[] = {{191, 193}};

// ---- the lamp: the paper's right half tucked under its foot ----
inline constexpr CloseupItem kPaper2ByLamp{
    .closeup = kLightView, .spot = {300, 400, 140, 240}, .drawAt = {319, 153}, .scale = 0.1f, .item = kPaper2};

// ---- the drawer: two knobs that a tap turns a quarter clockwise, 0 up, 1 right, 2 down, 3 left ----
inline constexpr room::WheelLock kDrawerLock{2, {{154, 249, 130, 228}, {249, 344, 130, 228}}, {1, 0}, 0, 3};
inline constexpr int kKnobStart = 3;
inline constexpr Point kKnobAt[2] = {{190, 167}, {288, 167}};
inline constexpr float kKnobSize = 44;
inline constexpr CloseupItem kShovelInDrawer{.closeup = kDrawerView,
                                             .state = 2,
                                             .spot = {185, 285, 135, 235},
                                             .drawAt = {185, 135},
                                             .scale = 0.8f,
                                             .item = kShovel,
                                             .afterRules = true};

// ---- the circle: twelve studs that toggle, on three rings (outer 0 to 3, middle 4 to 7, inner 8 to 11) and four
// arms (left, right, top, bottom in each ring) about the hub ----
inline constexpr Point kCircleCentre{238, 137};
inline constexpr float kSwitchSize = 15;
inline constexpr float kSwitchLitSize = 19;  // the lit stud, drawn 2 units up and left of its rectangle
constexpr Rect switchSpot(float x, float y) {
  return {x, x + kSwitchSize, y, y + kSwitchSize};
}
inline constexpr room::WheelLock kCircleLock{12,
                                             {switchSpot(153, 128), switchSpot(308, 125), switchSpot(230, 50),
                                              switchSpot(231, 205), switchSpot(188, 130), switchSpot(272, 128),
                                              switchSpot(230, 90), switchSpot(230, 170), switchSpot(211, 130),
                                              switchSpot(250, 129), switchSpot(230, 113), switchSpot(230, 147)},
                                             {0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0},
                                             0,
                                             1};
constexpr Point switchLitAt(int i) {
  return {kCircleLock.wheels[i].x1 - 2, kCircleLock.wheels[i].y1 - 2};
}
// The tiles of wall 0 name studs by ring (0 outer, 1 middle, 2 inner) and arm (0 left, 1 right, 2 top, 3 bottom):
// stud 4 * ring + arm.
struct TileStud {
  int ring;
  int arm;
};
inline constexpr TileStud kTileStuds[3] = {{0, 3}, {1, 1}, {2, 0}};
static_assert(4 * kTileStuds[0].ring + kTileStuds[0].arm == 3 && 4 * kTileStuds[1].ring + kTileStuds[1].arm == 5 &&
                  4 * kTileStuds[2].ring + kTileStuds[2].arm == 8,
              "the tiles show the circle's code");
inline constexpr CloseupItem kShovel2InCircle{.closeup = kCircleView,
                                              .state = 2,
                                              .spot = {215, 275, 130, 190},
                                              .drawAt = {208, 128},
                                              .scale = 0.3f,
                                              .item = kShovel2,
                                              .afterRules = true};

// ---- the floor: the loose patch that the joined shovel digs, the awl in the hole ----
inline constexpr Rect kDigSpot{198, 298, 135, 235};
inline constexpr Rect kAwlSpot{235, 335, 135, 235};
inline constexpr Point kAwlAt{246, 165};
inline constexpr float kAwlScale = 0.2f;

// ---- the door ----
inline constexpr Rect kKeyhole{212, 312, 155, 255};

inline constexpr Point kDrawerOpenMarks[] = {{245, 195}};
inline constexpr Point kCircleOpenMarks[] = {{218, 138}};
inline constexpr Point kFloorMarks[] = {{246, 165}};
inline constexpr Point kFloorDugMarks[] = {{250, 169}};
inline constexpr Point kDoorMarks[] = {{255, 181}};
inline constexpr room::ViewMarks kViewMarks[] = {{kDrawerView, 2, kDrawerOpenMarks},
                                                 {kCircleView, 2, kCircleOpenMarks},
                                                 {kFloorView, 1, kFloorMarks},
                                                 {kFloorView, 2, kFloorDugMarks},
                                                 {kDoorView, 1, kDoorMarks}};

// ---- item views ----
inline constexpr Point kPanelFrameAt{150, 55};
inline constexpr Point kKeyInBottleAt{230, 160};
inline constexpr float kKeyInBottleScale = 0.1f;
// The joined paper: each half at most 67 units wide and centred in its picture, so that they meet at x 238.5.
inline constexpr Point kPaperLeftAt{115, 60};
inline constexpr Point kPaperRightAt{182, 55};
inline constexpr float kPaperHalfWidth = 67;
// The joined shovel: the shaft upper right, the blade lower left on its foot.
inline constexpr Point kShaftAt{178, 37};
inline constexpr Point kBladeAt{122, 92};
// Where the shaft's foot and the blade's socket meet, in big-picture units of each (180 x 180).
inline constexpr Point kShaftFoot{50, 130};
inline constexpr Point kBladeSocket{kShaftAt.x + kShaftFoot.x - kBladeAt.x, kShaftAt.y + kShaftFoot.y - kBladeAt.y};

}  // namespace level13
