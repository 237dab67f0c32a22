#pragma once
// Room 4's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level04.cpp) and
// its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit, the walls 960 x 640.
//
// Clues and their locks:
//   the wall lock's rows 0 6 0 3 and 3 2 8 2 <- the paper's pressed marks, which the pencil rubs up in the wall
//     lock's own two-row frame of four;
//   the trunk's 2 0 1 2 <- the wall calendar's year 2012, printed in the navy of the trunk's dials between two of
//     the trunk's star emblems;
//   the DVD order play, speed, pause, back, stop <- the open book's film-night notes (text rows 46 and 48), which
//     name what each press does, and its pages, which number the five buttons' marks 1 to 5 in that order;
//   the four keyholes <- each black key's bow and each keyhole's plate carry one shape: circle top, triangle left,
//     square bottom, diamond right.

#include "rooms/0-5/opening_layout.h"

namespace level04 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory (the ids below 23 are other opening rooms') ----
enum Item : int {
  kPencil = 23,
  kBook,
  kBottle,
  kKnife,
  kScissors,
  kMouse,
  kBag,
  kRedKey,
  kBlackKey1,
  kBlackKey2,
  kBlackKey3,
  kBlackKey4,
  kPaper,
  kCard,
  kItemEnd
};

// ---- close-ups: the numbers the walls open (those below 8 are other opening rooms') ----
enum Closeup : int { kCabinetView = 8, kBackroomView, kWallLockView, kTrunkView, kDvdView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kIconPencil = 1600,  // item icons in item order (item k at kIconPencil + k - 23), drawn unscaled
  kIconBook,
  kIconBottle,
  kIconKnife,
  kIconScissors,
  kIconMouse,
  kIconComputerBag,
  kIconRedKey,
  kIconBlackKey1,
  kIconBlackKey2,
  kIconBlackKey3,
  kIconBlackKey4,
  kIconPaper,
  kIconCard,
  kBigPencil,  // 360 x 360 big pictures on a clear ground
  kBigBook,
  kBigBottle,
  kBigKnife,
  kBigScissors,
  kBigMouse,
  kBigComputerBag,
  kBigRedKey,
  kBigBlackKey1,
  kBigBlackKey2,
  kBigBlackKey3,
  kBigBlackKey4,
  kBigPaper,
  kBigCard,
  kBigMouse2,        // the mouse's shell off
  kBigMouse3,        // opened: the hollow where black key 4 lies
  kBigComputerBag2,  // the bag unzipped: its stitched lining
  kBigBook2,         // the book open
  kBigPaper2,        // the paper unfolded
  kKeyInHole1,       // black keys 1 to 4 as they sit in a keyhole
  kKeyInHole2,
  kKeyInHole3,
  kKeyInHole4,
  kBookOnFloor,  // things lying on the walls
  kMouseOnDesk,
  kBagOnFloor,
  kDvdBackLight,  // the DVD buttons' lights
  kDvdPlayLight,
  kDvdPauseLight,
  kDvdStopLight,
  kDvdSpeedLight,
  kWallLockOut,  // the wall lock slid out of the door wall
  kGoldCabinet,  // 960 x 640 opaque close-ups
  kDoorBackroom,
  kDvdPlayer,
  kDvdPlayer2,
  kTrunk,
  kTrunk2,
  kWallLock,
  kWallLock2,
  kWallLock3,
  kPencilOnBed,
  kScissorsOnBed,
  kBottleOnBed,
  kKeyInMouse,  // black key 4 in the mouse's hollow
  kKeyInDvd,    // black key 3 in the DVD tray
  kKeyInTrunk,  // black key 1 in the trunk
  kHintNumber,  // the rubbed marks on the unfolded paper
  kDigit,       // 80 ids: position p shows digit d with kDigit + 10 p + d
  kPictureEnd = kDigit + 80
};

#define LEVEL04_DIR "images/a_stage4_kq/"
#define LEVEL04_FILE(name, ext) LEVEL04_DIR name "_kq@2x." ext

inline constexpr room::WallFiles kWalls{
    {LEVEL04_FILE("stage0_kq", "jpg"), LEVEL04_FILE("stage1_kq", "jpg"), LEVEL04_FILE("stage2_kq", "jpg"),
     LEVEL04_FILE("stage3_kq", "jpg"), LEVEL04_FILE("stage4_kq", "jpg")},
    "images/vk9_stageleftarrow_g5_red@2x.png",
    "images/vk9_stagerightarrow_g5_red@2x.png",
    {0, 480, 960, 960, -480},
    5,
    0,
    480};

inline constexpr room::PictureFile kPictures[] = {
    {kIconPencil, LEVEL04_FILE("small_pencial", "png")},
    {kIconBook, LEVEL04_FILE("small_book", "png")},
    {kIconBottle, LEVEL04_FILE("small_bottle", "png")},
    {kIconKnife, LEVEL04_FILE("small_knife", "png")},
    {kIconScissors, LEVEL04_FILE("small_scissors", "png")},
    {kIconMouse, LEVEL04_FILE("small_mouse", "png")},
    {kIconComputerBag, LEVEL04_FILE("small_computer_bag", "png")},
    {kIconRedKey, LEVEL04_FILE("small_red_key", "png")},
    {kIconBlackKey1, LEVEL04_FILE("small_black_key1", "png")},
    {kIconBlackKey2, LEVEL04_FILE("small_black_key2", "png")},
    {kIconBlackKey3, LEVEL04_FILE("small_black_key3", "png")},
    {kIconBlackKey4, LEVEL04_FILE("small_black_key4", "png")},
    {kIconPaper, LEVEL04_FILE("small_paper", "png")},
    {kIconCard, LEVEL04_FILE("small_card", "png")},
    {kBigPencil, LEVEL04_FILE("big_pencial", "png")},
    {kBigBook, LEVEL04_FILE("big_book", "png")},
    {kBigBottle, LEVEL04_FILE("big_bottle", "png")},
    {kBigKnife, LEVEL04_FILE("big_knife", "png")},
    {kBigScissors, LEVEL04_FILE("big_scissors", "png")},
    {kBigMouse, LEVEL04_FILE("big_mouse", "png")},
    {kBigComputerBag, LEVEL04_FILE("big_computer_bag", "png")},
    {kBigRedKey, LEVEL04_FILE("big_red_key", "png")},
    {kBigBlackKey1, LEVEL04_FILE("big_black_key1", "png")},
    {kBigBlackKey2, LEVEL04_FILE("big_black_key2", "png")},
    {kBigBlackKey3, LEVEL04_FILE("big_black_key3", "png")},
    {kBigBlackKey4, LEVEL04_FILE("big_black_key4", "png")},
    {kBigPaper, LEVEL04_FILE("big_paper", "png")},
    {kBigCard, LEVEL04_FILE("big_card", "png")},
    {kBigMouse2, LEVEL04_FILE("big_mouse2", "png")},
    {kBigMouse3, LEVEL04_FILE("big_mouse3", "png")},
    {kBigComputerBag2, LEVEL04_FILE("big_computer_bag2", "png")},
    {kBigBook2, LEVEL04_FILE("big_book2", "png")},
    {kBigPaper2, LEVEL04_FILE("big_paper2", "png")},
    {kKeyInHole1, LEVEL04_FILE("big_black_key1_2", "png")},
    {kKeyInHole2, LEVEL04_FILE("big_black_key2_2", "png")},
    {kKeyInHole3, LEVEL04_FILE("big_black_key3_2", "png")},
    {kKeyInHole4, LEVEL04_FILE("big_black_key4_2", "png")},
    {kBookOnFloor, LEVEL04_FILE("big_book_main", "png")},
    {kMouseOnDesk, LEVEL04_FILE("big_mouse_main", "png")},
    {kBagOnFloor, LEVEL04_FILE("big_computer_bag_main", "png")},
    {kDvdBackLight, LEVEL04_FILE("dvd_player_back_light", "png")},
    {kDvdPlayLight, LEVEL04_FILE("dvd_player_play_light", "png")},
    {kDvdPauseLight, LEVEL04_FILE("dvd_player_pause_light", "png")},
    {kDvdStopLight, LEVEL04_FILE("dvd_player_stop_light", "png")},
    {kDvdSpeedLight, LEVEL04_FILE("dvd_player_speed_light", "png")},
    {kWallLockOut, LEVEL04_FILE("wall_lock_out", "png")},
    {kGoldCabinet, LEVEL04_FILE("gold_cabinet", "jpg")},
    {kDoorBackroom, LEVEL04_FILE("door_backroom", "jpg")},
    {kDvdPlayer, LEVEL04_FILE("dvd_player", "jpg")},
    {kDvdPlayer2, LEVEL04_FILE("dvd_player2", "jpg")},
    {kTrunk, LEVEL04_FILE("trunk", "jpg")},
    {kTrunk2, LEVEL04_FILE("trunk2", "jpg")},
    {kWallLock, LEVEL04_FILE("wall_lock", "jpg")},
    {kWallLock2, LEVEL04_FILE("wall_lock2", "jpg")},
    {kWallLock3, LEVEL04_FILE("wall_lock3", "jpg")},
    {kPencilOnBed, LEVEL04_FILE("pencial_main", "png")},
    {kScissorsOnBed, LEVEL04_FILE("scissors_main", "png")},
    {kBottleOnBed, LEVEL04_FILE("bottle_main", "png")},
    {kKeyInMouse, LEVEL04_FILE("stage_black_key4", "png")},
    {kKeyInDvd, LEVEL04_FILE("stage_black_key3", "png")},
    {kKeyInTrunk, LEVEL04_FILE("stage_black_key1", "png")},
    {kHintNumber, LEVEL04_FILE("hint_number", "png")},
    ROOM_DIGIT_FILES(kDigit + 0, LEVEL04_DIR, "_kq@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 10, LEVEL04_DIR, "_kq@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 20, LEVEL04_DIR, "_kq@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 30, LEVEL04_DIR, "_kq@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 40, LEVEL04_DIR, "_kq@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 50, LEVEL04_DIR, "_kq@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 60, LEVEL04_DIR, "_kq@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 70, LEVEL04_DIR, "_kq@2x.png"),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kIconPencil, "ids run without gaps");

// A digit picture's size: it fits a trunk window and a wall-lock cell alike.
inline constexpr float kDigitW = 42, kDigitH = 52;

// ---- items lying on the walls: the wall shows its own picture of each, the panel the item's big one ----
inline constexpr LyingItem kPencilOnWall{.wall = 0,
                                         .spot = {266, 307, 194, 229},
                                         .drawAt = {265, 210},
                                         .scale = 1,
                                         .picture = kPencilOnBed,
                                         .panel = 2,
                                         .item = kPencil,
                                         .panelPicture = kBigPencil};
inline constexpr LyingItem kScissorsOnWall{.wall = 0,
                                           .spot = {313, 357, 213, 247},
                                           .drawAt = {317, 230},
                                           .scale = 1,
                                           .picture = kScissorsOnBed,
                                           .panel = 4,
                                           .item = kScissors,
                                           .panelPicture = kBigScissors};
inline constexpr LyingItem kBottleOnWall{.wall = 0,
                                         .spot = {238, 288, 244, 269},
                                         .drawAt = {258, 253},
                                         .scale = 1,
                                         .picture = kBottleOnBed,
                                         .panel = 6,
                                         .item = kBottle,
                                         .panelPicture = kBigBottle};
inline constexpr LyingItem kBookOnWall{.wall = 1,
                                       .spot = {60, 130, 165, 217},
                                       .drawAt = {61, 192},
                                       .scale = 1,
                                       .picture = kBookOnFloor,
                                       .panel = 2,
                                       .item = kBook,
                                       .panelPicture = kBigBook};
inline constexpr LyingItem kMouseOnWall{.wall = 4,
                                        .spot = {98, 142, 180, 219},
                                        .drawAt = {93, 202},
                                        .scale = 1,
                                        .picture = kMouseOnDesk,
                                        .panel = 2,
                                        .item = kMouse,
                                        .panelPicture = kBigMouse};
inline constexpr LyingItem kBagOnWall{.wall = 4,
                                      .spot = {216, 261, 221, 262},
                                      .drawAt = {214, 242},
                                      .scale = 1,
                                      .picture = kBagOnFloor,
                                      .panel = 4,
                                      .item = kBag,
                                      .panelPicture = kBigComputerBag};
// What each lying picture measures (its painter's canvas), in units.
inline constexpr Point kPencilSize{40, 12}, kScissorsSize{36, 16}, kBottleSize{24, 16}, kBookSize{62, 24},
    kMouseSize{34, 18}, kBagSize{48, 24};

// ---- wall spots ----
inline constexpr Rect kCabinetOnWall{150, 205, 212, 242};  // wall 1: the gilt cabinet under the sofa's arm
inline constexpr Rect kBackroomDoor{275, 335, 98, 258};    // wall 2, strict: the back-room door, with the red key
inline constexpr Rect kCardSlot{219, 269, 71, 156};        // wall 2: the card reader beside the door
inline constexpr Rect kWallLockOnWall{161, 250, 90, 153};  // wall 2: the wall lock, once it has slid out
inline constexpr Point kWallLockOutAt{115, 77};
inline constexpr Point kWallLockOutSize{140, 90};
inline constexpr Rect kTrunkOnWall{122, 196, 177, 272};    // wall 3
inline constexpr Rect kDvdOnWall{261, 323, 220, 248};      // wall 3
inline constexpr Rect kCalendarOnWall{300, 400, 70, 160};  // wall 4: the calendar whose year opens the trunk
inline constexpr int kCalendarYear[4] = {2, 0, 1, 2};

// Which spot opens which close-up, and what lies where; the room base runs them.
inline constexpr room::Opens kOpens[] = {
    {.wall = 1, .spot = kCabinetOnWall, .closeup = kCabinetView},
    {.wall = 3, .spot = kTrunkOnWall, .closeup = kTrunkView},
};
inline constexpr LyingItem kLying[] = {kPencilOnWall, kScissorsOnWall, kBottleOnWall,
                                       kBookOnWall,   kMouseOnWall,    kBagOnWall};

// ---- close-ups ----
inline constexpr Rect kKnifeSpot{194, 305, 140, 256};
inline constexpr Point kKnifeAt{240, 153};
inline constexpr float kKnifeScale = 0.4f;
inline constexpr Rect kPaperSpot{125, 225, 218, 313};
inline constexpr Point kPaperAt{140, 236};  // the paper lies on the back room's shelf until it is taken
inline constexpr float kPaperScale = 0.3f;

// The trunk's four dials: a tap above a window turns it down, below it up.
inline constexpr room::WheelLock kTrunkDown{
    4, {Rect{113, 176, 60, 127}, {187, 250, 60, 127}, {258, 321, 60, 127}, {327, 390, 60, 127}}, {2, 0, 1, 2}, 0, 9,
    -1};
inline constexpr room::WheelLock kTrunkUp{
    4, {Rect{113, 176, 178, 245}, {187, 250, 178, 245}, {258, 321, 178, 245}, {327, 390, 178, 245}}, {2, 0, 1, 2}};
inline constexpr Point kTrunkDigitAt[4] = {{124, 126}, {194, 126}, {264, 126}, {334, 126}};
inline constexpr Rect kKeyInTrunkSpot{90, 278, 103, 203};
inline constexpr Point kKeyInTrunkAt{129, 135};

// The DVD player's buttons in their row: back, play, pause, stop, speed; the order that opens its tray.
enum DvdButton { kBack, kPlay, kPause, kStop, kSpeed };
inline constexpr Rect kDvdButtons[5] = {
    {63, 123, 225, 285}, {133, 193, 225, 285}, {204, 264, 225, 285}, {271, 331, 225, 285}, {346, 406, 225, 285}};
inline constexpr Point kDvdLightAt[5] = {{82, 242}, {156, 241}, {223, 242}, {290, 241}, {366, 240}};
inline constexpr int kDvdOrder[5] = {kPlay, kSpeed, kPause, kBack, kStop};
inline constexpr Point kKeyInDvdAt{145, 242};

// What waits in the close-ups: the knife in the gilt cabinet, black key 1 in the open trunk (state 3) and black
// key 3 in the open DVD tray (state 3, anywhere on it). The paper in the back room is the room's own rule.
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kCabinetView, .spot = kKnifeSpot, .drawAt = kKnifeAt, .scale = kKnifeScale, .item = kKnife},
    {.closeup = kTrunkView,
     .state = 3,
     .spot = kKeyInTrunkSpot,
     .drawAt = kKeyInTrunkAt,
     .scale = 1,
     .item = kBlackKey1,
     .picture = kKeyInTrunk},
    {.closeup = kDvdView,
     .state = 3,
     .spot = room::kPlayArea,
     .drawAt = kKeyInDvdAt,
     .scale = 1,
     .item = kBlackKey3,
     .picture = kKeyInDvd},
};

// The wall lock: eight digits, two rows of four, each turned up by a tap in its cell.
inline constexpr room::WheelLock kWallLockCode{8,
                                               {Rect{65, 155, 35, 169},
                                                {155, 245, 35, 169},
                                                {245, 335, 35, 169},
                                                {335, 425, 35, 169},
                                                {65, 155, 173, 307},
                                                {155, 245, 173, 307},
                                                {245, 335, 173, 307},
                                                {335, 425, 173, 307}},
                                               {0, 6, 0, 3, 3, 2, 8, 2}};
inline constexpr Point kWallLockDigitAt[8] = {{84, 75},  {177, 75},  {270, 75},  {363, 75},
                                              {84, 213}, {177, 213}, {270, 213}, {363, 213}};
// The four keyholes: top, left, bottom, right; each key's own is the one its shape marks.
inline constexpr opening::Socket kKeyholes[4] = {{{180, 330, 34, 184}, {243, 75}, 1},
                                                 {{75, 225, 115, 265}, {137, 143}, 3},
                                                 {{181, 331, 183, 333}, {243, 205}, 4},
                                                 {{285, 435, 115, 265}, {354, 143}, 5}};
inline constexpr Point kKeyInHoleSize{26, 70};  // a key standing in its hole, bow up

// ---- item views ----
inline constexpr Rect kViewArea{150, 330, 60, 240};
inline constexpr Point kKeyInMouseAt{231, 160};
inline constexpr Point kHintNumberAt{187, 150};
inline constexpr Point kHintNumberSize{106, 64};
inline constexpr int kPaperMarks[8] = {0, 6, 0, 3, 3, 2, 8, 2};  // what the rubbing brings up: the wall lock's rows

// Text rows: the book's notes (the third in English only) and the opened wall. The notes stand on the item view's
// mat, clear of its page arrows' column, in every language at one size.
inline constexpr int kBookRows[3] = {46, 48, 49};
inline constexpr int kExitRow = 50;
inline constexpr Point kWordsBarAt{0, 220};
inline constexpr Point kBookRowsAt[2] = {{56, 235}, {56, 255}};
inline constexpr Point kBookRowsEnAt[3] = {{56, 232}, {56, 246}, {56, 260}};
inline constexpr float kBookRowsSize = 10;
inline constexpr Point kExitTextAt{20, 235};

// The wall lock's states: its digits, its keyholes, all keys home, the wall open.
inline constexpr int kDigits = 2, kKeyholesShown = 5, kKeysHome = 6, kOpened = 7;

// ---- search markers of the close-ups, drawn over the items their table draws ----
inline constexpr Point kCabinetMarks[] = {{130, 173}};
inline constexpr Point kBackroomMarks[] = {{163, 232}};
inline constexpr Point kTrunkShutMarks[] = {{135, 142}, {205, 142}, {274, 142}, {344, 142}};
inline constexpr Point kTrunkKeyMarks[] = {kKeyInTrunkAt};
inline constexpr Point kDvdMarks[] = {{184, 212}};
inline constexpr Point kWallLockKeyholeMarks[] = {{230, 90}, {230, 225}, {124, 155}, {342, 155}};
inline constexpr room::ViewMarks kViewMarks[] = {
    {kCabinetView, 1, kCabinetMarks}, {kBackroomView, 1, kBackroomMarks},
    {kTrunkView, 1, kTrunkShutMarks}, {kTrunkView, 3, kTrunkKeyMarks},
    {kDvdView, 1, kDvdMarks},         {kWallLockView, kKeyholesShown, kWallLockKeyholeMarks}};

}  // namespace level04
