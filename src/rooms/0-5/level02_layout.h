#pragma once
// Room 2's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level02.cpp) and
// its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit, the walls 1000 x 640
// (they rest at x -10, 500 units apart).
//
// Clues and their locks:
//   the bed-bottom lock's top row 1 9 7 0 and bottom row 0 5 0 1 <- page 1 of the book, which shows the two rows
//     (text rows 48 and 50) in the lock's own two-row frame;
//   the box's four sockets <- each piece's outline matches one hollow of the open box (big_box2);
//   the bed bottom's four shape sockets <- the magazine's cover shows triangle top, rectangle left, x bottom,
//     circle right around the same cross;
//   the remote's battery <- a window in its battery cover shows the green battery; the CD player's well shows the
//     battery's plus;
//   the alarm <- wall 4 shows a disc slot beside the blinking blue lamp, printed with the CD and its red bell, which
//     the CD's label bears too; the bell's wire runs round to a red-bell contact on the hatch under the bed (wall 0,
//     the shut bed bottom, the exit view): the way out is wired, so the CD goes in the slot before leaving.

#include "rooms/0-5/opening_layout.h"

namespace level02 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int {
  kBook = 1,
  kPieceRt,
  kPieceLt,
  kPieceBt,
  kPieceTt,
  kBox,
  kRedKey,
  kCircle,
  kRectangle,
  kTriangle,
  kKnife,
  kXObject,
  kBattery,
  kController,
  kBattery2,
  kCdPlayer,
  kCd,
  kItemEnd
};

// ---- close-ups: the numbers the walls open (0 is never opened) ----
enum Closeup : int { kSmallCabinetView = 1, kCabinetView, kBedBottomView, kMagazineView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in this order ----
enum Picture : int {
  kIconBook = 1600,  // item icons in item order (item k at kIconBook + k - 1), drawn unscaled (about 30 units)
  kIconPieceRt,
  kIconPieceLt,
  kIconPieceBt,
  kIconPieceTt,
  kIconBox,
  kIconRedKey,
  kIconCircle,
  kIconRectangle,
  kIconTriangle,
  kIconKnife,
  kIconXObject,
  kIconBattery,
  kIconController,
  kIconBattery2,
  kIconCdPlayer,
  kIconCd,
  kSmallBox2,  // the box lying on wall 0
  kBigBook,    // 360 x 360 big pictures, clear ground
  kBigRt,
  kBigLt,
  kBigBt,
  kBigTt,
  kBigBox1,
  kBigBox2,  // 960 x 640 opaque: the open box with its four hollows
  kBigBox3,  // 960 x 640 opaque: the box open, the key inside
  kBigRedKey,
  kBigCircle,
  kBigTriangle,
  kBigRectangle,
  kBigKnife,
  kBigXObject,
  kBigBattery,
  kBigController,
  kBigBattery2,
  kBigCdPlayer,
  kBigCd,
  kBigBookBg,     // the open book's two pages (350 x 350 units of the panel)
  kRtBg,          // piece rt lying on page 2
  kSmallCabinet,  // 960 x 640 opaque close-ups
  kBigRt2,
  kBigLt2,
  kBigBt2,
  kBigTt2,  // piece tt lying in the small cabinet
  kBigCabinet,
  kBigKnife2,    // the knife lying in the cabinet
  kBigXObject2,  // the x object lying in the cabinet
  kBedBottom,    // 960 x 640 opaque: shut, the lock, the sockets
  kBedBottom2,
  kBedBottom3,
  kDigit,  // 80 ids: position p shows digit d with kDigit + 10 p + d
  kSmallCdPlayer2 = kDigit + 80,
  kCdSwitchOn,
  kPowerOff,
  kGameExit,
  kGameMagazine,
  kAlarmLight,
  kConcreteBook,
  kConcreteBattery,
  kConcreteCircle,
  kConcreteDownHeart,
  kConcreteController,
  kConcreteUpTriangle,
  kBigControllerOpen,   // the remote with its battery cover off, the battery in it
  kBigCdPlayerPowered,  // the CD player with the battery in its compartment
  kBigCdPlayerOpen,     // the CD player on, its lid up and the disc raised
  kPictureEnd
};

#define LEVEL02_DIR "images/a_stage2_g4/"
#define LEVEL02_FILE(name, ext) LEVEL02_DIR name "_g4@2x." ext

inline constexpr room::WallFiles kWalls{
    {LEVEL02_FILE("stage0_g4", "jpg"), LEVEL02_FILE("stage1_g4", "jpg"), LEVEL02_FILE("stage2_g4", "jpg"),
     LEVEL02_FILE("stage3_g4", "jpg"), LEVEL02_FILE("stage4_g4", "jpg")},
    "images/vk9_stageleftarrow_g5_green@2x.png",
    "images/vk9_stagerightarrow_g5_green@2x.png",
    {-10, 490, 1000, 1000, -510},
    5,
    -10,
    500};

inline constexpr room::PictureFile kPictures[] = {
    {kIconBook, LEVEL02_FILE("small_book", "png")},
    {kIconPieceRt, LEVEL02_FILE("small_rt", "png")},
    {kIconPieceLt, LEVEL02_FILE("small_lt", "png")},
    {kIconPieceBt, LEVEL02_FILE("small_bt", "png")},
    {kIconPieceTt, LEVEL02_FILE("small_tt", "png")},
    {kIconBox, LEVEL02_FILE("small_box", "png")},
    {kIconRedKey, LEVEL02_FILE("small_red_key", "png")},
    {kIconCircle, LEVEL02_FILE("small_circle", "png")},
    {kIconRectangle, LEVEL02_FILE("small_rectangle", "png")},
    {kIconTriangle, LEVEL02_FILE("small_triangle", "png")},
    {kIconKnife, LEVEL02_FILE("small_knife", "png")},
    {kIconXObject, LEVEL02_FILE("small_x_object", "png")},
    {kIconBattery, LEVEL02_FILE("small_battery", "png")},
    {kIconController, LEVEL02_FILE("small_controler", "png")},
    {kIconBattery2, LEVEL02_FILE("small_battery2", "png")},
    {kIconCdPlayer, LEVEL02_FILE("small_cd_player", "png")},
    {kIconCd, LEVEL02_FILE("small_cd", "png")},
    {kSmallBox2, LEVEL02_FILE("small_box2", "png")},
    {kBigBook, LEVEL02_FILE("big_book", "png")},
    {kBigRt, LEVEL02_FILE("big_rt", "png")},
    {kBigLt, LEVEL02_FILE("big_lt", "png")},
    {kBigBt, LEVEL02_FILE("big_bt", "png")},
    {kBigTt, LEVEL02_FILE("big_tt", "png")},
    {kBigBox1, LEVEL02_FILE("big_box1", "png")},
    {kBigBox2, LEVEL02_FILE("big_box2", "jpg")},
    {kBigBox3, LEVEL02_FILE("big_box3", "jpg")},
    {kBigRedKey, LEVEL02_FILE("big_red_key", "png")},
    {kBigCircle, LEVEL02_FILE("big_circle", "png")},
    {kBigTriangle, LEVEL02_FILE("big_triangle", "png")},
    {kBigRectangle, LEVEL02_FILE("big_rectangle", "png")},
    {kBigKnife, LEVEL02_FILE("big_knife", "png")},
    {kBigXObject, LEVEL02_FILE("big_x_object", "png")},
    {kBigBattery, LEVEL02_FILE("big_battery", "png")},
    {kBigController, LEVEL02_FILE("big_controler", "png")},
    {kBigBattery2, LEVEL02_FILE("big_battery2", "png")},
    {kBigCdPlayer, LEVEL02_FILE("big_cd_player", "png")},
    {kBigCd, LEVEL02_FILE("big_cd", "png")},
    {kBigBookBg, LEVEL02_FILE("big_bookbg", "png")},
    {kRtBg, LEVEL02_FILE("rt_bg", "png")},
    {kSmallCabinet, LEVEL02_FILE("small_cabinet", "jpg")},
    {kBigRt2, LEVEL02_FILE("big_rt2", "png")},
    {kBigLt2, LEVEL02_FILE("big_lt2", "png")},
    {kBigBt2, LEVEL02_FILE("big_bt2", "png")},
    {kBigTt2, LEVEL02_FILE("big_tt2", "png")},
    {kBigCabinet, LEVEL02_FILE("big_cabinet", "jpg")},
    {kBigKnife2, LEVEL02_FILE("big_knife2", "png")},
    {kBigXObject2, LEVEL02_FILE("big_x_object2", "png")},
    {kBedBottom, LEVEL02_FILE("bed_bottom", "jpg")},
    {kBedBottom2, LEVEL02_FILE("bed_bottom2", "jpg")},
    {kBedBottom3, LEVEL02_FILE("bed_bottom3", "jpg")},
    ROOM_DIGIT_FILES(kDigit + 0, LEVEL02_DIR, "_g4@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 10, LEVEL02_DIR, "_g4@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 20, LEVEL02_DIR, "_g4@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 30, LEVEL02_DIR, "_g4@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 40, LEVEL02_DIR, "_g4@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 50, LEVEL02_DIR, "_g4@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 60, LEVEL02_DIR, "_g4@2x.png"),
    ROOM_DIGIT_FILES(kDigit + 70, LEVEL02_DIR, "_g4@2x.png"),
    {kSmallCdPlayer2, LEVEL02_FILE("small_cd_player2", "png")},
    {kCdSwitchOn, LEVEL02_FILE("cd_switch_on", "png")},
    {kPowerOff, LEVEL02_FILE("i_power_off", "png")},
    {kGameExit, LEVEL02_FILE("game_exit", "png")},
    {kGameMagazine, LEVEL02_FILE("game_magazine", "jpg")},
    {kAlarmLight, LEVEL02_FILE("alarm_blue_light", "png")},
    {kConcreteBook, LEVEL02_FILE("concrete_book", "png")},
    {kConcreteBattery, LEVEL02_FILE("concrete_battery", "png")},
    {kConcreteCircle, LEVEL02_FILE("concrete_circle", "png")},
    {kConcreteDownHeart, LEVEL02_FILE("concrete_down_heart", "png")},
    {kConcreteController, LEVEL02_FILE("concrete_controller", "png")},
    {kConcreteUpTriangle, LEVEL02_FILE("concrete_up_triangle", "png")},
    {kBigControllerOpen, LEVEL02_FILE("big_controler_open", "png")},
    {kBigCdPlayerPowered, LEVEL02_FILE("big_cd_player_powered", "png")},
    {kBigCdPlayerOpen, LEVEL02_FILE("big_cd_player_open", "png")},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kIconBook, "ids run without gaps");

// ---- items lying on the walls: the wall shows its own picture of each, the panel the item's big one ----
inline constexpr Point kPanelSmall{200, 100};  // the pieces are small: their panel shows them further in
inline constexpr LyingItem kBookOnWall{.wall = 0,
                                       .spot = {202, 252, 203, 253},
                                       .drawAt = {212, 209},
                                       .scale = 1,
                                       .picture = kConcreteBook,
                                       .panel = 2,
                                       .item = kBook,
                                       .strict = true,
                                       .panelPicture = kBigBook};
inline constexpr LyingItem kBoxOnWall{.wall = 0,
                                      .spot = {313, 363, 183, 233},
                                      .drawAt = {313, 183},
                                      .scale = 1,
                                      .picture = kSmallBox2,
                                      .panel = 4,
                                      .item = kBox,
                                      .panelPicture = kBigBox1};
inline constexpr LyingItem kRectangleOnWall{
    .wall = 0, .spot = {107, 167, 140, 200}, .drawAt = {134, 173}, .scale = 0.05f, .panel = 6, .item = kRectangle};
inline constexpr LyingItem kPieceBtOnWall{.wall = 1,
                                          .spot = {359, 399, 191, 231},
                                          .drawAt = {379, 211},
                                          .scale = 1,
                                          .picture = kConcreteDownHeart,
                                          .panel = 2,
                                          .item = kPieceBt,
                                          .panelPicture = kBigBt,
                                          .panelAt = kPanelSmall};
inline constexpr LyingItem kCircleOnWall{.wall = 1,
                                         .spot = {158, 198, 205, 245},
                                         .drawAt = {178, 225},
                                         .scale = 1,
                                         .picture = kConcreteCircle,
                                         .panel = 4,
                                         .item = kCircle,
                                         .panelPicture = kBigCircle};
inline constexpr LyingItem kTriangleOnWall{.wall = 3,
                                           .spot = {203, 243, 235, 275},
                                           .drawAt = {223, 255},
                                           .scale = 1,
                                           .picture = kConcreteUpTriangle,
                                           .panel = 2,
                                           .item = kTriangle,
                                           .panelPicture = kBigTriangle};
inline constexpr LyingItem kControllerOnWall{.wall = 3,
                                             .spot = {147, 187, 185, 225},
                                             .drawAt = {167, 203},
                                             .scale = 1,
                                             .picture = kConcreteController,
                                             .panel = 4,
                                             .item = kController,
                                             .panelPicture = kBigController};
inline constexpr LyingItem kCdPlayerOnWall{.wall = 3,
                                           .spot = {240, 290, 206, 256},
                                           .drawAt = {240, 206},
                                           .scale = 1,
                                           .picture = kSmallCdPlayer2,
                                           .panel = 6,
                                           .item = kCdPlayer,
                                           .panelPicture = kBigCdPlayer};
inline constexpr LyingItem kPieceLtOnWall{
    .wall = 4, .spot = {151, 201, 77, 127}, .drawAt = {168, 92}, .panel = 2, .item = kPieceLt, .panelAt = kPanelSmall};

// ---- wall spots ----
inline constexpr Rect kBedBottomOnWall{115, 235, 236, 296};     // wall 0
inline constexpr Rect kMagazineOnWall{361, 431, 210, 320};      // wall 0
inline constexpr Rect kSmallCabinetOnWall{222, 272, 107, 207};  // wall 2
inline constexpr Rect kCabinetLockOnWall{312, 362, 119, 169};   // wall 2: strict with the key, inclusive once open
inline constexpr Rect kAlarmSpot{321, 351, 77, 127};            // wall 4: the disc slot beside the lamp
inline constexpr Point kAlarmLightAt{286, 88};

// Which spot opens which close-up, and what lies where; the room base runs them. The triangle's spot overlaps the
// CD player's and is tested first.
inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kBedBottomOnWall, .closeup = kBedBottomView},
    {.wall = 0, .spot = kMagazineOnWall, .closeup = kMagazineView},
    {.wall = 2, .spot = kSmallCabinetOnWall, .closeup = kSmallCabinetView},
};
inline constexpr LyingItem kLying[] = {kBookOnWall,       kBoxOnWall,      kRectangleOnWall,
                                       kPieceBtOnWall,    kCircleOnWall,   kTriangleOnWall,
                                       kControllerOnWall, kCdPlayerOnWall, kPieceLtOnWall};

// ---- close-ups ----
inline constexpr Rect kPieceTtInCabinet{225, 255, 243, 273};
inline constexpr Point kPieceTtAt{225, 243};
// Piece tt waits in the small cabinet; its panel is the cabinet's state 3.
inline constexpr room::CloseupItem kInCloseups[] = {{.closeup = kSmallCabinetView,
                                                     .spot = kPieceTtInCabinet,
                                                     .drawAt = kPieceTtAt,
                                                     .scale = 1,
                                                     .item = kPieceTt,
                                                     .picture = kBigTt2,
                                                     .panelState = 3,
                                                     .panelAt = kPanelSmall}};
inline constexpr Rect kKnifeInCabinet{310, 360, 187, 237};
inline constexpr Point kKnifeAt{310, 187};
inline constexpr Rect kXObjectInCabinet{137, 187, 120, 170};
inline constexpr Point kXObjectAt{137, 118};
inline constexpr Rect kBedBottomCut{200, 310, 60, 320};  // strict: where the knife cuts the cloth
inline constexpr Rect kMagazineCover{205, 305, 153, 253};
inline constexpr Rect kMagazineText{0, 480, 60, 300};
inline constexpr Point kWordsBarAt{0, 220};
inline constexpr Point kWordsAt{20, 230};
inline constexpr Point kExitWordsAt{56, 230};  // the exit's words stay on the item view's mat (x 40 to 440)
inline constexpr Point kExitAt{154, 76};

// The bed-bottom lock: eight digit buttons, two rows of four; the book's page gives both rows.
inline constexpr float kDigitColumns[4] = {63, 169, 275, 381};
inline constexpr room::WheelLock kBedLock{8,
                                          {room::Rect{63, 113, 68, 118},
                                           {169, 219, 68, 118},
                                           {275, 325, 68, 118},
                                           {381, 431, 68, 118},
                                           {63, 113, 219, 269},
                                           {169, 219, 219, 269},
                                           {275, 325, 219, 269},
                                           {381, 431, 219, 269}},
                                          {1, 9, 7, 0, 0, 5, 0, 1}};
inline constexpr Point kDigitAt[8] = {{63, 68},  {167, 68},  {271, 68},  {375, 68},
                                      {63, 219}, {167, 219}, {271, 219}, {375, 219}};

// The shape sockets: tap rectangle and where the shape sits; top, left, bottom, right.
using opening::kOwnPlace;
using opening::Socket;
inline constexpr Socket kSockets[4] = {{{180, 330, 34, 184}, {150, 5}, 1},
                                       {{75, 225, 115, 265}, {45, 86}, 3},
                                       {{181, 331, 183, 333}, {151, 154}, 4},
                                       {{285, 435, 115, 265}, {255, 86}, 5}};

// ---- item views ----
inline constexpr Rect kViewArea{150, 330, 60, 240};
inline constexpr Rect kPageLeft{0, 90, 60, 240};
inline constexpr Rect kPageRight{390, 480, 60, 240};
inline constexpr Rect kPieceRtOnPage{254, 304, 133, 183};
inline constexpr Point kPieceRtOnPageAt{254, 133};
inline constexpr Point kBookPagesAt{155, 60};
inline constexpr Point kPageRowsAt[2] = {{273, 135}, {273, 151}};  // the code's two rows, centred
inline constexpr float kPageRowsSize = 10;
inline constexpr Point kPageArrowLeft{10, 150};
inline constexpr Point kPageArrowRight{430, 150};
// The box's hollows (with the piece each takes) and where the piece then sits: top, left, bottom, right.
inline constexpr Rect kBoxHollows[4] = {
    {203, 293, 76, 141}, {130, 200, 133, 233}, {195, 295, 221, 291}, {291, 361, 135, 235}};
inline constexpr Point kBoxPieceAt[4] = {{203, 76}, {130, 133}, {203, 185}, {267, 133}};
inline constexpr Rect kKeyInBox{127, 237, 130, 230};
inline constexpr Point kKeyInBoxAt{166, 160};
inline constexpr float kKeyInBoxScale = 0.2f;
inline constexpr Point kCdSwitchAt{271, 165};

// Text rows: the book's page (the code), the exit message, the magazine's clue.
inline constexpr int kPageRows[2] = {48, 50};
inline constexpr int kExitRow = 58;
inline constexpr int kMagazineRow = 60;

// The bed bottom's states.
inline constexpr int kShut = 1, kLockShown = 5, kSocketsShown = 8, kSolved = 9, kExitShown = 10;

// ---- search markers of the close-ups, drawn over the items their table draws ----
inline constexpr Point kSmallCabinetMarks[] = {kPieceTtAt};
inline constexpr Point kCabinetMarks[] = {{325, 202}, {152, 133}};
inline constexpr Point kBedBottomShutMarks[] = {{229, 145}};
inline constexpr Point kBedBottomSocketMarks[] = {{120, 160}, {230, 81}, {229, 229}, {336, 160}};
inline constexpr Point kMagazineMarks[] = {{259, 174}};
inline constexpr room::ViewMarks kViewMarks[] = {{kSmallCabinetView, 1, kSmallCabinetMarks},
                                                 {kCabinetView, 1, kCabinetMarks},
                                                 {kBedBottomView, kShut, kBedBottomShutMarks},
                                                 {kBedBottomView, kSocketsShown, kBedBottomSocketMarks},
                                                 {kMagazineView, room::kAnyState, kMagazineMarks}};

}  // namespace level02
