#pragma once
// Room 3's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level03.cpp) and
// its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit, the walls 960 x 640.
//
// Clues and their locks:
//   the old box's four tiles 0 1 1 0 <- each tile turns between two faces, and only one face of each carries its
//     piece of the box's coin: set right, the four pieces join into one whole coin (they start 1 0 0 1, all wrong);
//   the old box's four wheels 0 1 2 3 <- the wheels show the four stages of a coin being struck (one, two, three,
//     four stars punched into it) and arrows cut between the windows run from left to right: the stages in their
//     order (they start 3 2 1 0, a countdown; the upper row of buttons turns a wheel back, the lower one on);
//   the gold box's four triangles <- each hollow in the box's lining is the outline of a triangle pointing in to the
//     middle: down on top, up below, right on the left, left on the right;
//   the green box's three coins <- each slot is rimmed in its coin's metal and stamped with the coin's emblem: gold
//     star on top, silver crescent on the left, copper ring on the right;
//   the four keys <- each key's bow and its cabinet's keyhole plate share a metal and a shape: the blue key's disc on
//     the bed wall's cabinet, the gold star, silver crescent and copper ring on the computer wall's three doors.

#include "rooms/0-5/opening_layout.h"

namespace level03 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory (7, 15 and 16 are no item of this room) ----
enum Item : int {
  kGreenBox = 1,
  kSocket,
  kBlueKey,
  kGoldCoin,
  kSilverCoin,
  kCopperCoin,
  kUpTriangle = 8,
  kDownTriangle,
  kLeftTriangle,
  kRightTriangle,
  kGreenBattery,
  kBlueBattery,
  kSpanner,
  kCdPlayer = 17,
  kCopperBox,
  kCopperKey,
  kGoldBox,
  kGoldKey,
  kSilverKey,
  kItemEnd
};

// ---- close-ups: the numbers the walls open (those from 8 on are other opening rooms') ----
enum Closeup : int {
  kOldBoxView = 1,
  kCabinetView,
  kPainting1View,
  kPainting2View,
  kGoldCabinetView,
  kSilverCabinetView,
  kCopperCabinetView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in load order ----
// The icon of item k is kIconGreenBox + k - 1; the three ids of the items the room lacks hold other pictures.
enum Picture : int {
  kIconGreenBox = 1600,
  kIconSocket,
  kIconBlueKey,
  kIconGoldCoin,
  kIconSilverCoin,
  kIconCopperCoin,
  kDoor,  // the sliding door of the ending, over door_open_bg (item 7's place)
  kIconUpTriangle,
  kIconDownTriangle,
  kIconLeftTriangle,
  kIconRightTriangle,
  kIconGreenBattery,
  kIconBlueBattery,
  kIconSpanner,
  kCdSwitchOn,    // the CD player's lit switch (item 15's place)
  kStageGoldCoin,  // the coins as they lie in the cabinets (item 16's place, then 1 more each)
  kIconCdPlayer,
  kIconCopperBox,
  kIconCopperKey,
  kIconGoldBox,
  kIconGoldKey,
  kIconSilverKey,
  kStageSilverCoin,
  kStageCopperCoin,
  kBigGreenBox,  // 360 x 360 big pictures on a clear ground
  kBigSocket,
  kBigBlueKey,
  kBigGoldCoin,
  kBigSilverCoin,
  kBigCopperCoin,
  kBigUpTriangle,
  kBigDownTriangle,
  kBigLeftTriangle,
  kBigRightTriangle,
  kBigGreenBattery,
  kBigBlueBattery,
  kBigSpanner,
  kBigCdPlayer,
  kBigCopperBox,
  kBigCopperKey,
  kBigGoldBox,
  kBigGoldKey,
  kBigSilverKey,
  kToggle,  // the first lock: place i shows kToggle + 2 i + its face (0 or 1)
  kToggleSolved = kToggle + 8,  // place i lit, the coin whole: kToggleSolved + i
  kWheel = kToggleSolved + 4,   // the second lock: place i shows kWheel + 4 i + its stage (0 to 3)
  kUpTriangleOnFloor = kWheel + 16,  // things lying on the walls
  kCopperBoxOnSofa,
  kDownTriangleOnFloor,
  kGoldBoxOnTable,
  kGreenBatteryOnDesk,
  kBlueBatteryOnBed,
  kSpannerOnFloor,
  kCdPlayerOnTray,
  kGreenBox2,  // 960 x 640 opaque: the green box open on its three slots
  kGreenBox3,  // its coins home: the latch thrown
  kOldBox0,    // the old box unplugged, lit on its first lock, on its second lock, open
  kOldBox1,
  kOldBox2,
  kOldBox3,
  kCabinet1,
  kWallPainting1,
  kWallPainting2,
  kGoldBox2,
  kGoldBox3,
  kCopperBox2,
  kGoldCabinet,  // one open cabinet, loaded once for each of the three close-ups
  kSilverCabinet,
  kCopperCabinet,
  kDoorOpenBg,
  kPictureEnd
};

#define LEVEL03_DIR "images/a_stage3_kq/"
#define LEVEL03_FILE(name, ext) LEVEL03_DIR name "_kq@2x." ext

inline constexpr room::WallFiles kWalls{
    {LEVEL03_FILE("stage0_kq", "jpg"), LEVEL03_FILE("stage1_kq", "jpg"), LEVEL03_FILE("stage2_kq", "jpg"),
     LEVEL03_FILE("stage3_kq", "jpg"), LEVEL03_FILE("stage4_kq", "jpg")},
    "images/vk9_stageleftarrow_g5_red@2x.png",
    "images/vk9_stagerightarrow_g5_red@2x.png",
    {0, 480, 960, 960, -480},
    5,
    0,
    480};

#define LEVEL03_WHEELS(base)                                                                     \
  {(base) + 0, LEVEL03_FILE("old_box1_pic0", "png")}, {(base) + 1, LEVEL03_FILE("old_box1_pic1", "png")}, \
      {(base) + 2, LEVEL03_FILE("old_box1_pic2", "png")}, {                                      \
    (base) + 3, LEVEL03_FILE("old_box1_pic3", "png")                                             \
  }

inline constexpr room::PictureFile kPictures[] = {
    {kIconGreenBox, LEVEL03_FILE("small_green_box", "png")},
    {kIconSocket, LEVEL03_FILE("small_socket", "png")},
    {kIconBlueKey, LEVEL03_FILE("small_blue_key", "png")},
    {kIconGoldCoin, LEVEL03_FILE("small_gold_coin", "png")},
    {kIconSilverCoin, LEVEL03_FILE("small_silver_coin", "png")},
    {kIconCopperCoin, LEVEL03_FILE("small_copper_coin", "png")},
    {kDoor, LEVEL03_FILE("door", "png")},
    {kIconUpTriangle, LEVEL03_FILE("small_up_triangle", "png")},
    {kIconDownTriangle, LEVEL03_FILE("small_down_triangle", "png")},
    {kIconLeftTriangle, LEVEL03_FILE("small_left_triangle", "png")},
    {kIconRightTriangle, LEVEL03_FILE("small_right_triangle", "png")},
    {kIconGreenBattery, LEVEL03_FILE("small_green_battery", "png")},
    {kIconBlueBattery, LEVEL03_FILE("small_blue_battery", "png")},
    {kIconSpanner, LEVEL03_FILE("small_spanner", "png")},
    {kCdSwitchOn, LEVEL03_FILE("cdplayer_switch_on", "png")},
    {kStageGoldCoin, LEVEL03_FILE("stage_gold_coin", "png")},
    {kIconCdPlayer, LEVEL03_FILE("small_cdplayer", "png")},
    {kIconCopperBox, LEVEL03_FILE("small_copper_box", "png")},
    {kIconCopperKey, LEVEL03_FILE("small_copper_key", "png")},
    {kIconGoldBox, LEVEL03_FILE("small_gold_box", "png")},
    {kIconGoldKey, LEVEL03_FILE("small_gold_key", "png")},
    {kIconSilverKey, LEVEL03_FILE("small_silver_key", "png")},
    {kStageSilverCoin, LEVEL03_FILE("stage_silver_coin", "png")},
    {kStageCopperCoin, LEVEL03_FILE("stage_copper_coin", "png")},
    {kBigGreenBox, LEVEL03_FILE("big_green_box", "png")},
    {kBigSocket, LEVEL03_FILE("big_socket", "png")},
    {kBigBlueKey, LEVEL03_FILE("big_blue_key", "png")},
    {kBigGoldCoin, LEVEL03_FILE("big_gold_coin", "png")},
    {kBigSilverCoin, LEVEL03_FILE("big_silver_coin", "png")},
    {kBigCopperCoin, LEVEL03_FILE("big_copper_coin", "png")},
    {kBigUpTriangle, LEVEL03_FILE("big_up_triangle", "png")},
    {kBigDownTriangle, LEVEL03_FILE("big_down_triangle", "png")},
    {kBigLeftTriangle, LEVEL03_FILE("big_left_triangle", "png")},
    {kBigRightTriangle, LEVEL03_FILE("big_right_triangle", "png")},
    {kBigGreenBattery, LEVEL03_FILE("big_green_battery", "png")},
    {kBigBlueBattery, LEVEL03_FILE("big_blue_battery", "png")},
    {kBigSpanner, LEVEL03_FILE("big_spanner", "png")},
    {kBigCdPlayer, LEVEL03_FILE("big_cdplayer", "png")},
    {kBigCopperBox, LEVEL03_FILE("big_copper_box", "png")},
    {kBigCopperKey, LEVEL03_FILE("big_copper_key", "png")},
    {kBigGoldBox, LEVEL03_FILE("big_gold_box", "png")},
    {kBigGoldKey, LEVEL03_FILE("big_gold_key", "png")},
    {kBigSilverKey, LEVEL03_FILE("big_silver_key", "png")},
    {kToggle + 0, LEVEL03_FILE("old_box0_pic0", "png")},
    {kToggle + 1, LEVEL03_FILE("old_box0_pic0_2", "png")},
    {kToggle + 2, LEVEL03_FILE("old_box0_pic1", "png")},
    {kToggle + 3, LEVEL03_FILE("old_box0_pic1_2", "png")},
    {kToggle + 4, LEVEL03_FILE("old_box0_pic2", "png")},
    {kToggle + 5, LEVEL03_FILE("old_box0_pic2_2", "png")},
    {kToggle + 6, LEVEL03_FILE("old_box0_pic3", "png")},
    {kToggle + 7, LEVEL03_FILE("old_box0_pic3_2", "png")},
    {kToggleSolved + 0, LEVEL03_FILE("old_box0_pic0_3", "png")},
    {kToggleSolved + 1, LEVEL03_FILE("old_box0_pic1_3", "png")},
    {kToggleSolved + 2, LEVEL03_FILE("old_box0_pic2_3", "png")},
    {kToggleSolved + 3, LEVEL03_FILE("old_box0_pic3_3", "png")},
    LEVEL03_WHEELS(kWheel + 0),
    LEVEL03_WHEELS(kWheel + 4),
    LEVEL03_WHEELS(kWheel + 8),
    LEVEL03_WHEELS(kWheel + 12),
    {kUpTriangleOnFloor, LEVEL03_FILE("up_triangel_main", "png")},
    {kCopperBoxOnSofa, LEVEL03_FILE("copper_box_main", "png")},
    {kDownTriangleOnFloor, LEVEL03_FILE("down_triangel_main", "png")},
    {kGoldBoxOnTable, LEVEL03_FILE("gold_box_main", "png")},
    {kGreenBatteryOnDesk, LEVEL03_FILE("green_battery_main", "png")},
    {kBlueBatteryOnBed, LEVEL03_FILE("blue_battery_main", "png")},
    {kSpannerOnFloor, LEVEL03_FILE("spanner_main", "png")},
    {kCdPlayerOnTray, LEVEL03_FILE("cdplayer_main", "png")},
    {kGreenBox2, LEVEL03_FILE("big_green_box2", "jpg")},
    {kGreenBox3, LEVEL03_FILE("big_green_box3", "jpg")},
    {kOldBox0, LEVEL03_FILE("old_box0", "jpg")},
    {kOldBox1, LEVEL03_FILE("old_box1", "jpg")},
    {kOldBox2, LEVEL03_FILE("old_box2", "jpg")},
    {kOldBox3, LEVEL03_FILE("old_box3", "jpg")},
    {kCabinet1, LEVEL03_FILE("cabinet1", "jpg")},
    {kWallPainting1, LEVEL03_FILE("wall_painting1", "jpg")},
    {kWallPainting2, LEVEL03_FILE("wall_painting2", "jpg")},
    {kGoldBox2, LEVEL03_FILE("big_gold_box2", "jpg")},
    {kGoldBox3, LEVEL03_FILE("big_gold_box3", "jpg")},
    {kCopperBox2, LEVEL03_FILE("big_copper_box2", "jpg")},
    {kGoldCabinet, LEVEL03_FILE("gold_cabinet", "jpg")},
    {kSilverCabinet, LEVEL03_FILE("gold_cabinet", "jpg")},
    {kCopperCabinet, LEVEL03_FILE("gold_cabinet", "jpg")},
    {kDoorOpenBg, LEVEL03_FILE("door_open_bg", "jpg")},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kIconGreenBox, "ids run without gaps");
static_assert(int{kIconSilverKey} - kIconGreenBox == int{kSilverKey} - 1 &&
                  int{kIconSpanner} - kIconGreenBox == int{kSpanner} - 1 &&
                  int{kIconCdPlayer} - kIconGreenBox == int{kCdPlayer} - 1,
              "item k's icon is kIconGreenBox + k - 1");

// What the sprites measure (their painter's canvases), in units.
inline constexpr Point kIconSize{30, 30};
inline constexpr float kBigSize = 180;
inline constexpr Point kToggleSize{64, 80};   // a tile of the first lock
inline constexpr Point kWheelSize{40, 44};    // a wheel's window of the second lock
inline constexpr Point kStageCoinSize{70, 62};
inline constexpr Point kSwitchOnSize{24, 24};
inline constexpr Point kDoorSize{480, 320};  // the door's sprite is the screen, clear but for the door leaf

// ---- items lying on the walls: the wall shows its own picture of each, the panel the item's big one ----
inline constexpr LyingItem kUpTriangleOnWall{.wall = 0,
                                             .spot = {87, 120, 244, 271},
                                             .drawAt = {82, 253},
                                             .scale = 1,
                                             .picture = kUpTriangleOnFloor,
                                             .panel = 4,
                                             .item = kUpTriangle,
                                             .panelPicture = kBigUpTriangle};
inline constexpr LyingItem kBlueBatteryOnWall{.wall = 0,
                                              .spot = {199, 247, 210, 230},
                                              .drawAt = {202, 214},
                                              .scale = 1,
                                              .picture = kBlueBatteryOnBed,
                                              .panel = 6,
                                              .item = kBlueBattery,
                                              .panelPicture = kBigBlueBattery};
inline constexpr LyingItem kSpannerOnWall{.wall = 0,
                                          .spot = {238, 288, 244, 269},
                                          .drawAt = {258, 253},
                                          .scale = 1,
                                          .picture = kSpannerOnFloor,
                                          .panel = 8,
                                          .item = kSpanner,
                                          .panelPicture = kBigSpanner};
inline constexpr LyingItem kSocketOnWall{
    .wall = 1, .spot = {351, 414, 230, 266}, .drawAt = {358, 240}, .scale = 0.2f, .panel = 2, .item = kSocket};
inline constexpr LyingItem kCopperBoxOnWall{.wall = 1,
                                            .spot = {265, 329, 183, 234},
                                            .drawAt = {273, 194},
                                            .scale = 1,
                                            .picture = kCopperBoxOnSofa,
                                            .panel = 4,
                                            .item = kCopperBox,
                                            .panelPicture = kBigCopperBox};
// The gold box and the CD player lie where a close-up's spot reaches over theirs; the close-up takes the tap there,
// so the room tests them after it.
inline constexpr LyingItem kGoldBoxOnWall{.wall = 1,
                                          .spot = {135, 208, 165, 201},
                                          .drawAt = {144, 172},
                                          .scale = 1,
                                          .picture = kGoldBoxOnTable,
                                          .panel = 6,
                                          .item = kGoldBox,
                                          .panelPicture = kBigGoldBox};
inline constexpr LyingItem kDownTriangleOnWall{.wall = 4,
                                               .spot = {369, 449, 210, 278},
                                               .drawAt = {388, 241},
                                               .scale = 1,
                                               .picture = kDownTriangleOnFloor,
                                               .panel = 2,
                                               .item = kDownTriangle,
                                               .panelPicture = kBigDownTriangle};
inline constexpr LyingItem kGreenBatteryOnWall{.wall = 4,
                                               .spot = {310, 352, 165, 201},
                                               .drawAt = {328, 179},
                                               .scale = 0.5f,
                                               .picture = kGreenBatteryOnDesk,
                                               .panel = 4,
                                               .item = kGreenBattery,
                                               .panelPicture = kBigGreenBattery};
inline constexpr LyingItem kCdPlayerOnWall{.wall = 4,
                                           .spot = {102, 161, 212, 235},
                                           .drawAt = {106, 219},
                                           .scale = 1,
                                           .picture = kCdPlayerOnTray,
                                           .panel = 6,
                                           .item = kCdPlayer,
                                           .panelPicture = kBigCdPlayer};
// What each lying picture measures (its painter's canvas), in units; the green battery's is drawn at half.
inline constexpr Point kUpTriangleSize{38, 24}, kBlueBatterySize{46, 18}, kSpannerSize{32, 16},
    kCopperBoxSize{50, 38}, kGoldBoxSize{58, 30}, kDownTriangleSize{46, 34}, kGreenBatterySize{48, 40},
    kCdPlayerSize{54, 16};

// ---- wall spots ----
inline constexpr Rect kBlueCabinetOnWall{363, 433, 139, 181};  // wall 0, strict: the blue key's wall cabinet
inline constexpr Point kBlueKeyholeAt{398, 160};
inline constexpr Rect kPainting1OnWall{159, 237, 133, 187};  // wall 0: the painting over the bed
inline constexpr Rect kPainting2OnWall{74, 169, 104, 167};   // wall 1: the painting over the side table
inline constexpr Rect kOldBoxOnWall{120, 199, 158, 213};     // wall 4: the old box on the desk
// Wall 4, strict: the desk pedestal's three little doors and their keyholes.
inline constexpr Rect kGoldDoorOnWall{260, 308, 208, 233};
inline constexpr Rect kSilverDoorOnWall{312, 365, 233, 264};
inline constexpr Rect kCopperDoorOnWall{260, 309, 245, 278};
inline constexpr Point kGoldKeyholeAt{284, 220}, kSilverKeyholeAt{338, 248}, kCopperKeyholeAt{284, 261};

inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kPainting1OnWall, .closeup = kPainting1View},
    {.wall = 1, .spot = kPainting2OnWall, .closeup = kPainting2View},
    {.wall = 4, .spot = kOldBoxOnWall, .closeup = kOldBoxView},
};
inline constexpr LyingItem kLying[] = {kUpTriangleOnWall, kBlueBatteryOnWall, kSpannerOnWall,
                                       kSocketOnWall,     kCopperBoxOnWall,   kDownTriangleOnWall,
                                       kGreenBatteryOnWall};
// The two the room runs after the close-ups' spots.
inline constexpr LyingItem kLyingLate[] = {kGoldBoxOnWall, kCdPlayerOnWall};

// ---- close-ups ----
// The cabinets' contents: each is taken with a tap on its spot, and the key that opened the cabinet stays in its
// lock (it leaves the inventory).
struct KeyedContent {
  CloseupItem content;
  int key;
};
inline constexpr int kContentPanel = 2;  // the cabinets' panel state
inline constexpr Rect kCoinSpot{205, 345, 140, 234};
inline constexpr Point kCoinAt{240, 172};
inline constexpr KeyedContent kCabinetContent[] = {
    {{.closeup = kCabinetView, .spot = {276, 376, 173, 273}, .drawAt = {233, 136}, .scale = 1, .item = kGreenBox},
     kBlueKey},
    {{.closeup = kGoldCabinetView,
      .spot = kCoinSpot,
      .drawAt = kCoinAt,
      .scale = 1,
      .item = kGoldCoin,
      .picture = kStageGoldCoin},
     kGoldKey},
    {{.closeup = kSilverCabinetView,
      .spot = kCoinSpot,
      .drawAt = kCoinAt,
      .scale = 1,
      .item = kSilverCoin,
      .picture = kStageSilverCoin},
     kSilverKey},
    {{.closeup = kCopperCabinetView,
      .spot = kCoinSpot,
      .drawAt = kCoinAt,
      .scale = 1,
      .item = kCopperCoin,
      .picture = kStageCopperCoin},
     kCopperKey},
};
inline constexpr int kPaintingPanel = 3;  // the paintings' (their state 2 is the painting alone)

inline constexpr CloseupItem kLeftTriangleInPainting{.closeup = kPainting1View,
                                                     .spot = {278, 428, 81, 191},
                                                     .drawAt = {279, 175},
                                                     .scale = 0.1f,
                                                     .item = kLeftTriangle,
                                                     .panelState = kPaintingPanel};
inline constexpr CloseupItem kRightTriangleInPainting{.closeup = kPainting2View,
                                                      .spot = {65, 215, 47, 157},
                                                      .drawAt = {74, 127},
                                                      .scale = 0.1f,
                                                      .item = kRightTriangle,
                                                      .panelState = kPaintingPanel};
// The old box's states: unplugged, its first lock, that lock solved, its second lock, open, the blue key's panel.
inline constexpr int kBoxUnplugged = 1, kBoxTiles = 4, kBoxTilesSolved = 5, kBoxWheels = 6, kBoxOpen = 8,
                     kBoxKeyPanel = 9;
inline constexpr CloseupItem kBlueKeyInBox{.closeup = kOldBoxView,
                                           .state = kBoxOpen,
                                           .spot = {126, 226, 81, 181},
                                           .drawAt = {156, 101},
                                           .scale = 0.2f,
                                           .item = kBlueKey,
                                           .afterRules = true};
inline constexpr CloseupItem kInCloseups[] = {kLeftTriangleInPainting, kRightTriangleInPainting, kBlueKeyInBox};

// The first lock: four tiles of two faces each, turned by a tap on their buttons (the left one of two that overlap).
inline constexpr room::WheelLock kTiles{4,
                                        {Rect{131, 199, 137, 220},
                                         {196, 264, 137, 220},
                                         {261, 329, 137, 220},
                                         {328, 396, 137, 220}},
                                        {0, 1, 1, 0},
                                        0,
                                        1};
inline constexpr int kTilesAtPlug[4] = {1, 0, 0, 1};  // the faces the tiles show when the box is plugged in
inline constexpr Point kTileAt[4] = {{132, 140}, {197, 140}, {262, 145}, {323, 140}};
// The second lock: four wheels of the coin's four stages; the upper buttons turn one back, the lower ones on.
inline constexpr room::WheelLock kWheelsBack{
    4, {Rect{137, 180, 118, 150}, {207, 250, 118, 150}, {278, 321, 118, 150}, {348, 391, 118, 150}}, {0, 1, 2, 3},
    0, 3, -1};
inline constexpr room::WheelLock kWheelsOn{
    4, {Rect{137, 180, 209, 241}, {207, 250, 209, 241}, {278, 321, 209, 241}, {348, 391, 209, 241}}, {0, 1, 2, 3},
    0, 3};
inline constexpr int kWheelsAtTiles[4] = {3, 2, 1, 0};  // where the first lock leaves the wheels
inline constexpr Point kWheelAt[4] = {{141, 161}, {211, 161}, {281, 161}, {351, 161}};

// ---- item views ----
inline constexpr Rect kViewArea{150, 330, 60, 240};
// Copper box: opened with the spanner, its key taken from the open box.
inline constexpr Rect kCopperKeySpot{40, 240, 100, 200};
inline constexpr Point kCopperKeyAt{138, 140};
// Gold box: four hollows, each with the triangle pointing in from it, and the gold key once all four sit.
struct Hollow {
  Rect spot;
  Point at;  // where the seated triangle's big picture is drawn
  int item;
};
inline constexpr Hollow kHollows[4] = {{{203, 293, 76, 141}, {150, 31}, kDownTriangle},
                                       {{130, 200, 133, 233}, {43, 85}, kRightTriangle},
                                       {{195, 295, 221, 291}, {150, 153}, kUpTriangle},
                                       {{291, 361, 135, 235}, {254, 85}, kLeftTriangle}};
inline constexpr Rect kGoldKeySpot{132, 232, 100, 200};
inline constexpr Point kGoldKeyAt{152, 118};
inline constexpr float kKeyInBoxScale = 0.2f;
// CD player: the lit switch once both batteries are in and it is switched on.
inline constexpr Point kSwitchOnAt{271, 165};
inline constexpr int kBatteriesIn = 2, kSwitchedOn = 3;
// Green box: three slots rimmed and stamped as their coins.
struct Slot {
  Rect spot;
  Point at;  // where the coin's big picture is drawn once it lies in its slot
  int item;
};
inline constexpr Slot kCoinSlots[3] = {{{181, 300, 62, 172}, {150, 44}, kGoldCoin},
                                       {{54, 173, 153, 263}, {24, 122}, kSilverCoin},
                                       {{313, 432, 155, 265}, {274, 122}, kCopperCoin}};
// The green box's states: shut, open on its slots, the coins home, the latch thrown, the door shown, sliding.
inline constexpr int kBoxShut = 1, kBoxSlots = 2, kCoinsHome = 3, kLatchThrown = 4, kDoorShown = 5,
                     kDoorSliding = 6;
inline constexpr int kDoorStep = 3, kDoorOpenX = -81;

// ---- search markers of the views, drawn over what the view shows ----
inline constexpr Point kOldBoxShutMarks[] = {{252, 160}};
inline constexpr Point kTileMarks[] = {{167, 163}, {227, 163}, {287, 163}, {341, 163}};
inline constexpr Point kWheelMarks[] = {{137, 163}, {212, 163}, {287, 163}, {351, 163}};
inline constexpr Point kOpenBoxMarks[] = {{156, 101}};
inline constexpr Point kCabinetMarks[] = {{313, 216}};
inline constexpr Point kPainting1Marks[] = {{292, 94}, {390, 167}, {274, 170}};
inline constexpr Point kPainting2Marks[] = {{75, 61}, {180, 115}, {67, 125}};
inline constexpr Point kCoinCabinetMarks[] = {{240, 172}};
inline constexpr room::ViewMarks kViewMarks[] = {
    {kOldBoxView, kBoxUnplugged, kOldBoxShutMarks}, {kOldBoxView, kBoxTiles, kTileMarks},
    {kOldBoxView, kBoxWheels, kWheelMarks},        {kOldBoxView, kBoxOpen, kOpenBoxMarks},
    {kCabinetView, 1, kCabinetMarks},              {kPainting1View, 1, kPainting1Marks},
    {kPainting2View, 1, kPainting2Marks},          {kGoldCabinetView, 1, kCoinCabinetMarks},
    {kSilverCabinetView, 1, kCoinCabinetMarks},    {kCopperCabinetView, 1, kCoinCabinetMarks}};
inline constexpr Point kGreenBoxMarks[] = {{360, 210}, {95, 210}, {226, 125}};
inline constexpr Point kGoldBoxMarks[] = {{120, 160}, {231, 224}, {331, 161}, {226, 109}};
inline constexpr Point kPanelMarks[] = {{226, 140}};  // the copper box and the CD player in their panels

}  // namespace level03
