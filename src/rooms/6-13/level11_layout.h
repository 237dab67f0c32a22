#pragma once
// Room 11's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level11.cpp)
// and its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit.
//
// The tiled laboratory of an instrument maker. The codes and the motifs that tie them to their locks:
//   the drawer's three enamel buttons (wall 2), each stepping cog, bolt, flask <- the window over the bench, once
//     the brush has cleaned it, shows the same three enamel buttons as small roundels on the glass, left to right:
//     cog, bolt, flask (kDrawerLock's code 0, 1, 2; the game draws them from the buttons' own pictures)
//   the door's arrow pad (wall 1), live once the card is in its slot <- the computer's eye, woken by the battery,
//     looks left, right, up and down in turn, and the pad's arrows are pressed in that order (kArrowOrder); each look
//     lights that arrow in the next window of a strip under the screen, so the order stays after the eye rests

#include "rooms/framework/layout.h"

namespace level11 {

using room::CloseupItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int { kBattery = 1, kBrush, kCard, kHammer, kItemEnd };

// ---- close-ups: the numbers the walls open (0 is none) ----
enum Closeup : int {
  kDeskView = 1,
  kDoorView,
  kDrawerView,
  kFrameView,
  kCabinetView,
  kWindowView,
  kComputerView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kBigBattery = 1600,  // four big pictures, items 1 to 4, 360 x 360 on a clear ground
  kBigBrush,
  kBigCard,
  kBigHammer,
  kIconBattery,  // the same four files: the icons
  kIconBrush,
  kIconCard,
  kIconHammer,
  kComputerBg,     // 960 x 640 opaque: the computer, its screen dark
  kComputerEye,    // 960 x 640 on a clear ground: the eye's pupil, drawn moved by the eye's offset
  kComputerOn,     // 960 x 640 on a clear ground: the lit screen and the eye's white, over the computer
  kDeskBg,         // 960 x 640 opaque
  kDoorBg,         // 960 x 640 opaque: the door's plate, its card slot and its four arrow buttons unlit
  kDoorGreenLight, // 24 x 24: the slot's lamp lit, drawn at 1.5
  kLitLeft,        // 56 x 56: an arrow button lit
  kLitRight,
  kLitUp,
  kLitDown,
  kDrawerButton0,  // three sets of the three symbol files: button s shows kDrawerButton0 + 3s + value
  kDrawerShutBg = kDrawerButton0 + 9,
  kDrawerOpenBg,
  kFrameBg,      // 960 x 640 opaque: the picture frame whole
  kFrameBgHint,  // the same file: drawn only beside the first in a hint
  kFrameBroken,  // 960 x 640 on a clear ground: the shattered glass and the hollow behind the picture
  kCabinetBg,
  kWindowBg,
  kWindowBgHint,  // the same file: drawn only in a hint
  kWindowDirt,    // 960 x 640 on a clear ground: the grime over the glass
  kPictureEnd
};
static_assert(kPictureEnd == 1636, "the pause menu's eight pictures follow at 1636");

inline constexpr room::WallFiles kWalls{{"images/a_stage11/main_0_r11@2x.jpg", "images/a_stage11/main_1_r11@2x.jpg",
                                         "images/a_stage11/main_2_r11@2x.jpg", "images/a_stage11/main_3_r11@2x.jpg"},
                                        "images/a_stage11/stageleftarrow_r11@2x.png"};

inline constexpr const char* kItemFiles[4] = {
    "images/a_stage11/big_battery_r11@2x.png", "images/a_stage11/big_brush_r11@2x.png",
    "images/a_stage11/big_card_r11@2x.png", "images/a_stage11/big_hammer_r11@2x.png"};
inline constexpr const char* kDrawerButtonFiles[3] = {"images/a_stage11/concrete_drawer_button1_r11@2x.png",
                                                      "images/a_stage11/concrete_drawer_button2_r11@2x.png",
                                                      "images/a_stage11/concrete_drawer_button3_r11@2x.png"};
inline constexpr const char* kFrameFile = "images/a_stage11/concrete_frame_r11@2x.jpg";
inline constexpr const char* kWindowFile = "images/a_stage11/concrete_window_r11@2x.jpg";

// Every room picture in id order.
inline constexpr room::PictureFile kPictures[] = {
    {kBigBattery, kItemFiles[0]},
    {kBigBrush, kItemFiles[1]},
    {kBigCard, kItemFiles[2]},
    {kBigHammer, kItemFiles[3]},
    {kIconBattery, kItemFiles[0]},
    {kIconBrush, kItemFiles[1]},
    {kIconCard, kItemFiles[2]},
    {kIconHammer, kItemFiles[3]},
    {kComputerBg, "images/a_stage11/concrete_computer_r11@2x.jpg"},
    {kComputerEye, "images/a_stage11/concrete_computer2_eye_r11@2x.png"},
    {kComputerOn, "images/a_stage11/concrete_computer2_r11@2x.png"},
    {kDeskBg, "images/a_stage11/concrete_desk_r11@2x.jpg"},
    {kDoorBg, "images/a_stage11/concrete_door_r11@2x.jpg"},
    {kDoorGreenLight, "images/a_stage11/concrete_door_greenlight_r11@2x.png"},
    {kLitLeft, "images/a_stage11/concrete_door_greenleft_r11@2x.png"},
    {kLitRight, "images/a_stage11/concrete_door_greenright_r11@2x.png"},
    {kLitUp, "images/a_stage11/concrete_door_greenup_r11@2x.png"},
    {kLitDown, "images/a_stage11/concrete_door_greendown_r11@2x.png"},
    {kDrawerButton0 + 0, kDrawerButtonFiles[0]},
    {kDrawerButton0 + 1, kDrawerButtonFiles[1]},
    {kDrawerButton0 + 2, kDrawerButtonFiles[2]},
    {kDrawerButton0 + 3, kDrawerButtonFiles[0]},
    {kDrawerButton0 + 4, kDrawerButtonFiles[1]},
    {kDrawerButton0 + 5, kDrawerButtonFiles[2]},
    {kDrawerButton0 + 6, kDrawerButtonFiles[0]},
    {kDrawerButton0 + 7, kDrawerButtonFiles[1]},
    {kDrawerButton0 + 8, kDrawerButtonFiles[2]},
    {kDrawerShutBg, "images/a_stage11/concrete_drawer_r11@2x.jpg"},
    {kDrawerOpenBg, "images/a_stage11/concrete_drawer2_r11@2x.jpg"},
    {kFrameBg, kFrameFile},
    {kFrameBgHint, kFrameFile},
    {kFrameBroken, "images/a_stage11/concrete_frame2_r11@2x.png"},
    {kCabinetBg, "images/a_stage11/concrete_cabinet_r11@2x.jpg"},
    {kWindowBg, kWindowFile},
    {kWindowBgHint, kWindowFile},
    {kWindowDirt, "images/a_stage11/concrete_window_dirty_r11@2x.png"},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kBigBattery, "ids run without gaps");

// ---- the walls' spots, each opening a close-up ----
inline constexpr Rect kCabinetOnWall{55, 125, 115, 245};   // wall 0
inline constexpr Rect kFrameOnWall{168, 238, 114, 194};    // wall 1
inline constexpr Rect kDoorOnWall{389, 449, 65, 145};      // wall 1: the door's plate
inline constexpr Rect kDeskOnWall{327, 407, 154, 234};     // wall 2
inline constexpr Rect kWindowOnWall{393, 433, 83, 143};    // wall 2, over the bench's end
inline constexpr Rect kDrawerOnWall{78, 178, 201, 281};    // wall 2, the low chest near the viewer
inline constexpr Rect kComputerOnWall{204, 274, 190, 250}; // wall 3

inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kCabinetOnWall, .closeup = kCabinetView},
    {.wall = 1, .spot = kFrameOnWall, .closeup = kFrameView},
    {.wall = 1, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 2, .spot = kDeskOnWall, .closeup = kDeskView},
    {.wall = 2, .spot = kWindowOnWall, .closeup = kWindowView},
    {.wall = 2, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 3, .spot = kComputerOnWall, .closeup = kComputerView},
};

// Search markers of the walls (wall 2 has three).
inline constexpr Point kWall0Marks[] = {{84, 215}};
inline constexpr Point kWall1Marks[] = {{183, 135}, {413, 93}};
inline constexpr Point kWall2Marks[] = {{118, 213}, {350, 155}, {399, 109}};
inline constexpr Point kWall3Marks[] = {{226, 204}};

// ---- the items in their close-ups (each at 0.2 until taken; taken, the close-up shows its panel) ----
inline constexpr CloseupItem kBrushOnDesk{
    .closeup = kDeskView, .spot = {240, 340, 120, 220}, .drawAt = {249, 130}, .item = kBrush};
inline constexpr CloseupItem kHammerInCabinet{
    .closeup = kCabinetView, .spot = {325, 425, 230, 330}, .drawAt = {327, 230}, .item = kHammer};
inline constexpr CloseupItem kBatteryInFrame{
    .closeup = kFrameView, .state = 2, .spot = {225, 325, 195, 295}, .drawAt = {227, 196}, .item = kBattery};
// Behind the drawer's lock, which opens in the room's rules.
inline constexpr CloseupItem kCardInDrawer{.closeup = kDrawerView,
                                           .state = 2,
                                           .spot = {250, 350, 150, 250},
                                           .drawAt = {261, 178},
                                           .item = kCard,
                                           .afterRules = true};
inline constexpr CloseupItem kInCloseups[] = {kBrushOnDesk, kHammerInCabinet, kBatteryInFrame, kCardInDrawer};

inline constexpr Point kDeskMarks[] = {{249, 132}};
inline constexpr Point kCabinetMarks[] = {{339, 235}};
inline constexpr Point kFrameMarks[] = {{238, 203}};
inline constexpr Point kWindowMarks[] = {{226, 150}};
inline constexpr Point kDrawerMarks[] = {{258, 175}};
inline constexpr Point kDoorMarks[] = {{226, 185}};
inline constexpr room::ViewMarks kViewMarks[] = {
    {kDeskView, 1, kDeskMarks},    {kCabinetView, 1, kCabinetMarks}, {kFrameView, 1, kFrameMarks},
    {kFrameView, 2, kFrameMarks},  {kWindowView, 1, kWindowMarks},   {kDrawerView, 2, kDrawerMarks},
    {kDoorView, room::kAnyState, kDoorMarks},
};

// ---- the picture frame: the hammer breaks its glass (state 1 to 2) ----
inline constexpr Rect kFrameGlass{180, 330, 127, 227};

// ---- the window: the brush cleans its glass (state 1 to 2); then the drawer's symbols show on it ----
inline constexpr Rect kWindowGlass{200, 350, 138, 238};
inline constexpr Point kWindowSymbolAt[3] = {{224, 157}, {238, 157}, {255, 157}};
inline constexpr float kWindowSymbolScale = 0.3f;

// ---- the drawer: three symbol buttons, each stepping 0, 1, 2 and round; the code 0, 1, 2 opens it ----
inline constexpr float kDrawerButtonSize = 44;
inline constexpr Point kDrawerButtonAt[3] = {{173, 156}, {235, 156}, {305, 156}};
inline constexpr room::WheelLock kDrawerLock{
    3, {{173, 223, 150, 250}, {240, 290, 150, 250}, {307, 357, 150, 250}}, {0, 1, 2}, 0, 2};

// ---- the door: the card slot and its lamp, and the four arrow buttons ----
inline constexpr Rect kCardSlot{178, 288, 107, 147};
inline constexpr Point kGreenLightAt{205, 128};
inline constexpr float kGreenLightScale = 1.5f;
inline constexpr float kGreenLightSize = 12;
enum Arrow : int { kLeft, kRight, kUp, kDown, kArrowCount };
inline constexpr Rect kArrowButton[kArrowCount] = {
    {173, 218, 174, 219}, {258, 303, 174, 219}, {215, 260, 143, 188}, {215, 260, 210, 255}};
inline constexpr Point kLitAt[kArrowCount] = {{182, 190}, {272, 190}, {230, 151}, {230, 225}};
inline constexpr float kLitSize = 28;
// The order the eye looks in: left, right, up, down.
inline constexpr int kArrowOrder[kArrowCount] = {kLeft, kRight, kUp, kDown};

// ---- the computer: its eye looks about by a fifth of a unit a frame, four units each way ----
inline constexpr int kEyeStepsPerUnit = 5;
inline constexpr int kEyeReach = 4;  // units
// The eye's white on the lit screen and its pupil at rest, in close-up units.
inline constexpr Point kEyeCentre{240, 126};
inline constexpr float kEyeWhiteRx = 30;
inline constexpr float kEyeWhiteRy = 22;
inline constexpr float kPupilRadius = 14;
// The screen the eye looks out of, in close-up units.
inline constexpr Rect kScreenNear{150, 330, 74, 178};
// The eye's record under the screen: four windows, left to right, each lighting the pad's arrow of one look once the
// eye has made it, so that the order stays to be read after the eye has come to rest.
inline constexpr Point kLookLampAt[kArrowCount] = {{189, 227}, {215, 227}, {241, 227}, {267, 227}};
inline constexpr float kLookLampScale = 0.75f;

}  // namespace level11
