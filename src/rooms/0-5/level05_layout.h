#pragma once
// Room 5's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level05.cpp) and
// its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit, the walls 960 x 640.
//
// Clues and their order:
//   the television takes its plug, then the blue, yellow, green and red cards <- tv0 shows the set dark with its
//     lead ending in an empty connector beside the empty socket; once plugged in, its screen asks for each card by
//     name in turn (text rows 36, 48, 58 and 66), and the meter's slot under it is sunk at a card's size;
//   each card carries its colour and a shape of its own (blue disc, yellow triangle, green square, red star), so that
//     the four tell apart in grey too;
//   the wallet opens on the purple key <- the wallet's strap is locked by a little purple padlock; the card box
//     opens on the paper clip <- its catch is a tiny pin-hole lock that a bent wire picks.

#include "rooms/0-5/opening_layout.h"

namespace level05 {

using room::CloseupItem;
using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory (the ids below 37 are other opening rooms') ----
enum Item : int {
  kWallet = 37,
  kPaperClip,
  kCardBox,
  kPurpleKey,
  kBlueCard,
  kYellowCard,
  kRedCard,
  kGreenCard,
  kSocket,
  kItemEnd
};

// ---- close-ups: the numbers the walls open (those below 13 are other opening rooms') ----
enum Closeup : int { kCabinetView = 13, kTvCabinetView, kComputerView, kTvView, kCloseupEnd };

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kIconWallet = 1600,  // item icons in item order (item k at kIconWallet + k - 37), drawn unscaled
  kIconPaperClip,
  kIconCardBox,
  kIconPurpleKey,
  kIconBlueCard,
  kIconYellowCard,
  kIconRedCard,
  kIconGreenCard,
  kIconSocket,
  kBigWallet,  // 360 x 360 big pictures on a clear ground
  kBigPaperClip,
  kBigCardBox,
  kPaperClipOnTv,  // the paper clip as it lies on the sideboard
  kBigPurpleKey,
  kBigBlueCard,
  kBigYellowCard,
  kBigRedCard,
  kBigGreenCard,  // the card in the top half of its picture: it sticks out of the computer's drive above the corner
  kBigSocket,
  kBlueCardInCabinet,  // the blue card as it lies in the cabinet
  kSocketStage,        // the plug as it sits in the television's socket
  kQuestion3,          // the television's prompt cards: a white one and one in each card's colour
  kQuestionBlue,
  kQuestionRed,
  kQuestionGreen,
  kCabinet,  // 960 x 640 opaque close-ups
  kTvCabinet,
  kComputer,
  kTvOff,
  kTvOn,
  kTvCabinetOpen,
  kWalletOnTv,     // the wallet as it lies on the sideboard
  kCardBoxOnDesk,  // the card box as it lies on the desk
  kFloorOpen,      // the floor under the cabinet opened
  kFloorPart,      // the trap's board, which drops into the shaft
  kBlueLight,      // the valve tester's blue lamp on the television wall, lit
  kPictureEnd
};

#define LEVEL05_DIR "images/a_stage5_kq/"
#define LEVEL05_FILE(name, ext) LEVEL05_DIR name "_kq@2x." ext

inline constexpr room::WallFiles kWalls{
    {LEVEL05_FILE("stage0_kq", "jpg"), LEVEL05_FILE("stage1_kq", "jpg"), LEVEL05_FILE("stage2_kq", "jpg"),
     LEVEL05_FILE("stage3_kq", "jpg"), LEVEL05_FILE("stage4_kq", "jpg")},
    "images/vk9_stageleftarrow_g5_red@2x.png",
    "images/vk9_stagerightarrow_g5_red@2x.png",
    {0, 480, 960, 960, -480},
    5,
    0,
    480};

inline constexpr room::PictureFile kPictures[] = {
    {kIconWallet, LEVEL05_FILE("small_wallet", "png")},
    {kIconPaperClip, LEVEL05_FILE("small_paper_clip", "png")},
    {kIconCardBox, LEVEL05_FILE("small_card_box", "png")},
    {kIconPurpleKey, LEVEL05_FILE("small_purple_key", "png")},
    {kIconBlueCard, LEVEL05_FILE("small_blue_card", "png")},
    {kIconYellowCard, LEVEL05_FILE("small_yellow_card", "png")},
    {kIconRedCard, LEVEL05_FILE("small_red_card", "png")},
    {kIconGreenCard, LEVEL05_FILE("small_green_card", "png")},
    {kIconSocket, LEVEL05_FILE("small_socket2", "png")},
    {kBigWallet, LEVEL05_FILE("big_wallet", "png")},
    {kBigPaperClip, LEVEL05_FILE("big_paper_clip", "png")},
    {kBigCardBox, LEVEL05_FILE("big_card_box", "png")},
    {kPaperClipOnTv, LEVEL05_FILE("big_paper_clip_main", "png")},
    {kBigPurpleKey, LEVEL05_FILE("big_purple_key", "png")},
    {kBigBlueCard, LEVEL05_FILE("big_blue_card", "png")},
    {kBigYellowCard, LEVEL05_FILE("big_yellow_card", "png")},
    {kBigRedCard, LEVEL05_FILE("big_red_card", "png")},
    {kBigGreenCard, LEVEL05_FILE("big_green_card", "png")},
    {kBigSocket, LEVEL05_FILE("big_socket2", "png")},
    {kBlueCardInCabinet, LEVEL05_FILE("big_blue_card_stage", "png")},
    {kSocketStage, LEVEL05_FILE("big_socket2_stage", "png")},
    {kQuestion3, LEVEL05_FILE("question3", "png")},
    {kQuestionBlue, LEVEL05_FILE("question_blue", "png")},
    {kQuestionRed, LEVEL05_FILE("question_red", "png")},
    {kQuestionGreen, LEVEL05_FILE("question_green", "png")},
    {kCabinet, LEVEL05_FILE("cabinet2_back", "jpg")},
    {kTvCabinet, LEVEL05_FILE("tv_cabinet_back", "jpg")},
    {kComputer, LEVEL05_FILE("computer", "jpg")},
    {kTvOff, LEVEL05_FILE("tv0", "jpg")},
    {kTvOn, LEVEL05_FILE("tv1", "jpg")},
    {kTvCabinetOpen, LEVEL05_FILE("tv_cabinet_win", "jpg")},
    {kWalletOnTv, LEVEL05_FILE("wallet_main", "png")},
    {kCardBoxOnDesk, LEVEL05_FILE("card_box_main", "png")},
    {kFloorOpen, LEVEL05_FILE("floor_open_bg", "jpg")},
    {kFloorPart, LEVEL05_FILE("floor_part", "png")},
    {kBlueLight, LEVEL05_FILE("alarm_blue_light", "png")},
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kIconWallet, "ids run without gaps");

// ---- items lying on the walls ----
// The purple key on the rag rug at the bed's foot, drawn at a tenth of its big picture.
inline constexpr LyingItem kPurpleKeyOnWall{
    .wall = 0, .spot = {350, 450, 225, 325}, .drawAt = {358, 232}, .panel = 2, .item = kPurpleKey};
// The bed wall's panel closes on a tap anywhere from y 50 down, a strip higher than the other walls' panels.
inline constexpr Rect kBedPanelClose{0, 480, 50, 320};
inline constexpr LyingItem kPaperClipOnWall{.wall = 3,
                                            .spot = {267, 326, 202, 221},
                                            .drawAt = {277, 213},
                                            .scale = 1,
                                            .picture = kPaperClipOnTv,
                                            .panel = 4,
                                            .item = kPaperClip,
                                            .panelPicture = kBigPaperClip};
inline constexpr LyingItem kWalletOnWall{.wall = 3,
                                         .spot = {338, 374, 210, 230},
                                         .drawAt = {345, 215},
                                         .scale = 1,
                                         .picture = kWalletOnTv,
                                         .panel = 2,
                                         .item = kWallet,
                                         .panelPicture = kBigWallet};
inline constexpr LyingItem kCardBoxOnWall{.wall = 4,
                                          .spot = {106, 156, 215, 233},
                                          .drawAt = {123, 217},
                                          .scale = 1,
                                          .picture = kCardBoxOnDesk,
                                          .panel = 2,
                                          .item = kCardBox,
                                          .panelPicture = kBigCardBox};
// What each lying picture measures (its painter's canvas), in units.
inline constexpr Point kPaperClipOnTvSize{32, 8}, kWalletOnTvSize{28, 14}, kCardBoxOnDeskSize{28, 15};
// The icons, drawn unscaled in the bar's 35-unit slots; the plug as it sits in the wall socket; the prompt cards.
inline constexpr Point kIconSize{30, 30}, kSocketStageSize{30, 30}, kQuestionSize{40, 40};

// ---- wall spots ----
inline constexpr Rect kCabinetOnWall{14, 114, 190, 320};    // wall 1: the record cabinet left of the sofa
inline constexpr Rect kTvCabinetOnWall{380, 423, 234, 270};  // wall 3: the sideboard's little end cupboard
inline constexpr Rect kTvOnWall{242, 347, 141, 201};         // wall 3: the television's screen
inline constexpr Rect kComputerOnWall{6, 95, 144, 208};      // wall 4: the computer on the desk
inline constexpr Point kBlueLightAt{198, 114};               // wall 3: the valve tester's lamp
inline constexpr Point kBlueLightSize{16, 16};
// The lamp shows in frames 1 to 19 of every 41.
inline constexpr int kBlinkPeriod = 40, kBlinkLitFrom = 1, kBlinkLitTo = 19;

inline constexpr room::Opens kOpens[] = {
    {.wall = 1, .spot = kCabinetOnWall, .closeup = kCabinetView},
    {.wall = 3, .spot = kTvCabinetOnWall, .closeup = kTvCabinetView},
    {.wall = 3, .spot = kTvOnWall, .closeup = kTvView},
    {.wall = 4, .spot = kComputerOnWall, .closeup = kComputerView},
};
// In the order the wall view draws them.
inline constexpr LyingItem kLying[] = {kPurpleKeyOnWall, kPaperClipOnWall, kWalletOnWall, kCardBoxOnWall};

// ---- close-ups ----
inline constexpr Rect kBlueCardSpot{186, 276, 216, 296};
inline constexpr Point kBlueCardAt{219, 255};
inline constexpr Point kBlueCardInCabinetSize{44, 28};
inline constexpr Rect kSocketSpot{166, 250, 194, 278};
inline constexpr Point kSocketAt{191, 215};
inline constexpr float kSocketScale = 0.15f;
// The green card sticks out of the drive at the screen's right edge; only x 432 to 480 of its spot is on screen,
// and the card keeps above y 260, where the corner badge takes taps first.
inline constexpr Rect kGreenCardSpot{432, 532, 227, 287};
inline constexpr Point kGreenCardAt{442, 250};
inline constexpr float kGreenCardScale = 0.1f;

inline constexpr CloseupItem kInCloseups[] = {
    {.closeup = kCabinetView,
     .spot = kBlueCardSpot,
     .drawAt = kBlueCardAt,
     .scale = 1,
     .item = kBlueCard,
     .picture = kBlueCardInCabinet},
    {.closeup = kTvCabinetView, .spot = kSocketSpot, .drawAt = kSocketAt, .scale = kSocketScale, .item = kSocket},
    {.closeup = kComputerView,
     .spot = kGreenCardSpot,
     .drawAt = kGreenCardAt,
     .scale = kGreenCardScale,
     .item = kGreenCard},
};

// The television: each step takes one item, anywhere on the screen, while the set shows `state`; it then shows
// `next`. The plug first, then the cards in the order the screen asks for them.
struct TvStep {
  int state;
  int item;
  int next;
};
inline constexpr int kTvDark = 1, kTvAsksBlue = 4, kTvAsksYellow = 6, kTvAsksGreen = 8, kTvAsksRed = 10,
                     kTvCabinetOpened = 18, kTvFloorOpen = 19;
inline constexpr TvStep kTvSteps[] = {{kTvDark, kSocket, kTvAsksBlue},
                                      {kTvAsksBlue, kBlueCard, kTvAsksYellow},
                                      {kTvAsksYellow, kYellowCard, kTvAsksGreen},
                                      {kTvAsksGreen, kGreenCard, kTvAsksRed},
                                      {kTvAsksRed, kRedCard, kTvCabinetOpened}};
// What the screen asks for while it shows each step, centred on the screen; the opened cabinet's words.
struct TvPrompt {
  int state;
  int row;
};
inline constexpr TvPrompt kTvPrompts[] = {
    {kTvAsksBlue, 36}, {kTvAsksYellow, 48}, {kTvAsksGreen, 58}, {kTvAsksRed, 66}};
inline constexpr Point kTvPromptAt{239, 190};
inline constexpr int kExitRow = 68;
inline constexpr Point kExitTextAt{20, 235};

// ---- the television wall as the close-ups see it nearer (wall units) ----
inline constexpr Rect kSideboardTop{170, 432, 202, 232};    // its top, seen from above, where the small things lie
inline constexpr Rect kSideboardFront{170, 432, 232, 276};  // its doors; the end cupboard at its right
inline constexpr Rect kTvBody{234, 372, 128, 206};
inline constexpr Rect kTvGlass{244, 345, 140, 198};     // the screen the prompts are written on (the spot is its frame)
inline constexpr Rect kTvMeterSlot{352, 368, 184, 189};  // the card meter's slot on the set's right side, card-wide
inline constexpr Point kWallSocketAt{224, 178};          // the empty wall socket where the set's lead ends
// The part of a wall each close-up shows, 3 : 2 like the screen.
inline constexpr Rect kTvNear{204, 396, 102, 230};
inline constexpr Rect kSideboardNear{150, 450, 140, 340};
inline constexpr Rect kTvCabinetNear{362, 440, 212, 264};
inline constexpr Rect kCabinetNear{16, 136, 180, 260};
inline constexpr Rect kComputerNear{4, 124, 126, 206};

// The ending: the trap's board drops from y 83 by 3 a frame until it passes 217; a tap then leaves.
inline constexpr float kFloorPartX = 197;
inline constexpr int kFloorDropStart = 83, kFloorDropStep = 3, kFloorDropEnd = 217;
inline constexpr Point kFloorPartSize{86, 56};
inline constexpr Rect kFloorHole{180, 300, 70, 300};  // the shaft the board falls into

// ---- item views ----
inline constexpr Rect kViewArea{150, 330, 60, 240};  // the panel, tested strictly inside
inline constexpr int kViewOpened = 3;                // the wallet and the card box show their card

// ---- search markers ----
inline constexpr Point kMarks0[] = {{350, 228}};
inline constexpr Point kMarks1[] = {{66, 251}};
inline constexpr Point kMarks3[] = {{390, 236}, {336, 209}, {267, 169}, {267, 209}};
inline constexpr Point kMarks4[] = {{50, 167}, {111, 210}};
inline constexpr Point kCabinetMarks[] = {{219, 255}};
inline constexpr Point kTvCabinetMarks[] = {{201, 228}};
inline constexpr Point kComputerMarks[] = {{436, 252}};
inline constexpr Point kTvMarks[] = {{226, 189}};
inline constexpr Point kItemViewMarks[] = {{226, 140}};
inline constexpr room::ViewMarks kViewMarks[] = {{kCabinetView, 1, kCabinetMarks},
                                                 {kTvCabinetView, 1, kTvCabinetMarks},
                                                 {kComputerView, 1, kComputerMarks},
                                                 {kTvView, 1, kTvMarks}};

}  // namespace level05
