#pragma once
// Room 1's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level01.cpp) and
// its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit, the walls 960 x 640.
//
// Clues and their locks:
//   the circle lock's needles right, down, up <- three ink cards, each a row of three seal circles with one numeral
//     in its own place (3 in the first circle by the desk's side, 1 in the middle one on the bed wall, 6 in the last
//     one on the cabinet's front), and the rule card on the desk top, which sets each numeral beside a needle drawn
//     as the lock's own: 3 points right, 1 points down, 6 points up. The lock's three dials stand in one row like the
//     cards' three circles, each dial a seal circle with a needle;
//   the box's three hollows <- each jade piece and its hollow share one outline: a disc on top, a triangle lower
//     left, a square lower right.

#include "rooms/0-5/opening_layout.h"

namespace level01 {

using room::CloseupItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory (those below 12 are room 0's) ----
enum Item : int {
  kBox = 12,
  kPiece1,
  kPiece2,
  kPiece3,
  kRubberBand,
  kTweezer,
  kPaperClip,
  kStick,
  kKey,
  kIronBriquette,
  kIronWire,
  kHammer,
  kItemEnd
};

// ---- close-ups: the numbers the walls open (those below 8 are room 0's; 18 and 19 are none) ----
enum Closeup : int {
  kDeskSideView = 8,
  kBedWallView,
  kCabinetFrontView,
  kDeskTopView,
  kDrawerView,
  kBrushPotView,
  kPillowSideView,
  kUnderBedView,
  kSofaView,
  kCabinetBackView,
  kCabinet1View = 20,
  kCabinet2View,
  kToolBoxView,
  kDoorView,
  kCircleLockView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kIconBox = 1600,  // item icons in item order (item k at kIconBox + k - 12), drawn unscaled
  kIconPiece1,
  kIconPiece2,
  kIconPiece3,
  kIconRubberBand,
  kIconTweezer,
  kIconPaperClip,
  kIconStick,
  kIconKey,
  kIconIronBriquette,
  kIconIronWire,
  kIconHammer,
  kBigBox,  // 360 x 360 big pictures on a clear ground, in item order
  kBigPiece1,
  kBigPiece2,
  kBigPiece3,
  kBigRubberBand,
  kBigTweezer,
  kBigPaperClip,
  kBigStick,
  kBigKey,
  kBigIronBriquette,
  kBigIronWire,
  kBigHammer,
  kBigTweezerFixed,  // the rubber band wound round the tweezer's tips, drawn over the tweezer
  kBigPaperClip1,    // the clip after one, two and three bends
  kBigPaperClip2,
  kBigPaperClip3,
  kDeskSide,  // 960 x 640 opaque close-ups
  kBedWall,
  kCabinetFront,
  kDeskTop,
  kDrawer,
  kBrushPot,
  kPillowSide,
  kUnderBed,
  kSofa,
  kCabinetBack,
  kBoxOutside,  // the box's lid with its three hollows, and the box opened
  kBoxInside,
  kCabinet1,
  kCabinet2,
  kCircleLockShut,
  kCircleLockOpen,
  kDoor,
  kToolBoxShut,
  kToolBoxOpen,
  kBoxInCloseup,  // the things where they lie in their close-ups
  kIronBriquetteInCloseup,
  kIronWireInCloseup,
  kPiece1InCloseup,
  kPiece2InCloseup,
  kPiece3InCloseup,
  kPaperClipInBox,
  kKeyInLock,
  kRubberBandInCloseup,
  kStickInCloseup,
  kTweezerInCloseup,
  kCard3xx,  // the four cards
  kCardRule,
  kCardX1x,
  kCardXx6,
  kNeedle,  // 12 ids: dial i's needle pointing d (0 up, 1 right, 2 down, 3 left) is kNeedle + 4 i + kNeedleOrder[d]
  kPictureEnd = kNeedle + 12
};
// Each dial loads its needles left, right, up, down.
inline constexpr int kNeedleOrder[4] = {2, 1, 3, 0};

#define LEVEL01_DIR "images/a_stage1_g5/"
#define LEVEL01_FILE(name, ext) LEVEL01_DIR "vk9_" name "_g5@2x." ext
#define LEVEL01_NEEDLES(base)                                                                                      \
  {(base) + 0, LEVEL01_FILE("concretearrowleft", "png")}, {(base) + 1, LEVEL01_FILE("concretearrowright", "png")}, \
      {(base) + 2, LEVEL01_FILE("concretearrowup", "png")}, {                                                      \
    (base) + 3, LEVEL01_FILE("concretearrowdown", "png")                                                           \
  }

inline constexpr room::WallFiles kWalls{{LEVEL01_FILE("stage1_0", "jpg"), LEVEL01_FILE("stage1_1", "jpg"),
                                         LEVEL01_FILE("stage1_2", "jpg"), LEVEL01_FILE("stage1_3", "jpg")},
                                        "images/vk9_stageleftarrow_g5_red@2x.png",
                                        "images/vk9_stagerightarrow_g5_red@2x.png",
                                        {0, 480, 960, -480},
                                        4,
                                        0,
                                        480};

inline constexpr room::PictureFile kPictures[] = {
    {kIconBox, LEVEL01_FILE("smallbox", "png")},
    {kIconPiece1, LEVEL01_FILE("smallitem1", "png")},
    {kIconPiece2, LEVEL01_FILE("smallitem2", "png")},
    {kIconPiece3, LEVEL01_FILE("smallitem3", "png")},
    {kIconRubberBand, LEVEL01_FILE("smallrubberband", "png")},
    {kIconTweezer, LEVEL01_FILE("smalltweezer", "png")},
    {kIconPaperClip, LEVEL01_FILE("smallpaperclip", "png")},
    {kIconStick, LEVEL01_FILE("smallstick", "png")},
    {kIconKey, LEVEL01_FILE("smallkey", "png")},
    {kIconIronBriquette, LEVEL01_FILE("smallironbriquette", "png")},
    {kIconIronWire, LEVEL01_FILE("smallironwire", "png")},
    {kIconHammer, LEVEL01_FILE("smallhammer", "png")},
    {kBigBox, LEVEL01_FILE("bigbox", "png")},
    {kBigPiece1, LEVEL01_FILE("bigitem1", "png")},
    {kBigPiece2, LEVEL01_FILE("bigitem2", "png")},
    {kBigPiece3, LEVEL01_FILE("bigitem3", "png")},
    {kBigRubberBand, LEVEL01_FILE("bigrubberband", "png")},
    {kBigTweezer, LEVEL01_FILE("bigtweezer", "png")},
    {kBigPaperClip, LEVEL01_FILE("bigpaperclip", "png")},
    {kBigStick, LEVEL01_FILE("bigstick", "png")},
    {kBigKey, LEVEL01_FILE("bigkey", "png")},
    {kBigIronBriquette, LEVEL01_FILE("bigironbriquette", "png")},
    {kBigIronWire, LEVEL01_FILE("bigironwire", "png")},
    {kBigHammer, LEVEL01_FILE("bighammer", "png")},
    {kBigTweezerFixed, LEVEL01_FILE("bigtweezerfixed", "png")},
    {kBigPaperClip1, LEVEL01_FILE("bigpaperclip1", "png")},
    {kBigPaperClip2, LEVEL01_FILE("bigpaperclip2", "png")},
    {kBigPaperClip3, LEVEL01_FILE("bigpaperclip3", "png")},
    {kDeskSide, LEVEL01_FILE("desksidebg", "jpg")},
    {kBedWall, LEVEL01_FILE("bedwallbg", "jpg")},
    {kCabinetFront, LEVEL01_FILE("cabinetfrontbg", "jpg")},
    {kDeskTop, LEVEL01_FILE("deskonbg", "jpg")},
    {kDrawer, LEVEL01_FILE("drawerinbg", "jpg")},
    {kBrushPot, LEVEL01_FILE("deskbrushpotbg", "jpg")},
    {kPillowSide, LEVEL01_FILE("pillowsidebg", "jpg")},
    {kUnderBed, LEVEL01_FILE("bedbottomboxbg", "jpg")},
    {kSofa, LEVEL01_FILE("sofainbg", "jpg")},
    {kCabinetBack, LEVEL01_FILE("cabinetbackbg", "jpg")},
    {kBoxOutside, LEVEL01_FILE("boxoutbg", "jpg")},
    {kBoxInside, LEVEL01_FILE("boxinbg", "jpg")},
    {kCabinet1, LEVEL01_FILE("cabinet1bg", "jpg")},
    {kCabinet2, LEVEL01_FILE("cabinet2bg", "jpg")},
    {kCircleLockShut, LEVEL01_FILE("circlelockoutbg", "jpg")},
    {kCircleLockOpen, LEVEL01_FILE("circlelockinbg", "jpg")},
    {kDoor, LEVEL01_FILE("door2bg", "jpg")},
    {kToolBoxShut, LEVEL01_FILE("toolboxoutbg", "jpg")},
    {kToolBoxOpen, LEVEL01_FILE("toolboxinbg", "jpg")},
    {kBoxInCloseup, LEVEL01_FILE("concretebox", "png")},
    {kIronBriquetteInCloseup, LEVEL01_FILE("concreteironbriquette", "png")},
    {kIronWireInCloseup, LEVEL01_FILE("concreteironwire", "png")},
    {kPiece1InCloseup, LEVEL01_FILE("concreteitem1", "png")},
    {kPiece2InCloseup, LEVEL01_FILE("concreteitem2", "png")},
    {kPiece3InCloseup, LEVEL01_FILE("concreteitem3", "png")},
    {kPaperClipInBox, LEVEL01_FILE("concretepaperclip", "png")},
    {kKeyInLock, LEVEL01_FILE("concreteredkey", "png")},
    {kRubberBandInCloseup, LEVEL01_FILE("concreterubberband", "png")},
    {kStickInCloseup, LEVEL01_FILE("concretestick", "png")},
    {kTweezerInCloseup, LEVEL01_FILE("concretetweezer", "png")},
    {kCard3xx, LEVEL01_FILE("concreteword3xx", "png")},
    {kCardRule, LEVEL01_FILE("concretewordrule", "png")},
    {kCardX1x, LEVEL01_FILE("concretewordx1x", "png")},
    {kCardXx6, LEVEL01_FILE("concretewordxx6", "png")},
    LEVEL01_NEEDLES(kNeedle),
    LEVEL01_NEEDLES(kNeedle + 4),
    LEVEL01_NEEDLES(kNeedle + 8),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kIconBox, "ids run without gaps");

// The icons an item takes on as it changes, loaded into its icon's id only then: the tweezer bound with the band,
// the clip after each bend.
inline constexpr const char* kTweezerFixedIcon = LEVEL01_FILE("smalltweezer_fixed", "png");
inline constexpr const char* kBentClipIcons[3] = {LEVEL01_FILE("smallpaperclip1", "png"),
                                                  LEVEL01_FILE("smallpaperclip2", "png"),
                                                  LEVEL01_FILE("smallpaperclip3", "png")};

// ---- wall spots, in the order each wall tests them ----
inline constexpr Rect kDeskSideOnWall{89, 149, 188, 248};    // wall 0: the desk's left end, card 3xx pinned to it
inline constexpr Rect kDeskTopOnWall{173, 258, 186, 231};    // wall 0: the desk top, the rule card under a weight
inline constexpr Rect kDrawerOnWall{250, 325, 195, 260};     // wall 0: the desk's drawer
inline constexpr Rect kBrushPotOnWall{248, 323, 145, 210};   // wall 0: the brush pot on the desk
inline constexpr Rect kBedWallOnWall{129, 224, 124, 184};    // wall 1: the wall beside the bed's foot, card x1x
inline constexpr Rect kPillowOnWall{302, 372, 103, 153};     // wall 1: the pillow at the bed's head
inline constexpr Rect kUnderBedOnWall{233, 283, 122, 172};   // wall 1: the shelf under the raised bed
inline constexpr Rect kSofaOnWall{197, 272, 155, 225};       // wall 2: the sofa's seat
inline constexpr Rect kCircleLockOnWall{268, 479, 47, 143};  // wall 2: the circle lock over the cabinet (x below 480)
inline constexpr Rect kCabinetFrontOnWall{322, 377, 169, 254};  // wall 2: the cabinet's front, card xx6
inline constexpr Rect kCabinetBackOnWall{172, 282, 216, 296};   // wall 3: the low bench before the door
inline constexpr Rect kDoorOnWall{201, 271, 30, 222};           // wall 3
inline constexpr Rect kToolBoxOnWall{284, 384, 181, 271};       // wall 3
inline constexpr Rect kCabinet1OnWall{63, 138, 191, 241};       // wall 3, the room's own: opened with the bent clip
inline constexpr Rect kCabinet2OnWall{142, 204, 174, 220};      // wall 3, the room's own: opened with the key

inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kDeskSideOnWall, .closeup = kDeskSideView},
    {.wall = 0, .spot = kDeskTopOnWall, .closeup = kDeskTopView},
    {.wall = 0, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 0, .spot = kBrushPotOnWall, .closeup = kBrushPotView},
    {.wall = 1, .spot = kBedWallOnWall, .closeup = kBedWallView},
    {.wall = 1, .spot = kPillowOnWall, .closeup = kPillowSideView},
    {.wall = 1, .spot = kUnderBedOnWall, .closeup = kUnderBedView},
    {.wall = 2, .spot = kSofaOnWall, .closeup = kSofaView},
    {.wall = 2, .spot = kCircleLockOnWall, .closeup = kCircleLockView},
    {.wall = 2, .spot = kCabinetFrontOnWall, .closeup = kCabinetFrontView},
    {.wall = 3, .spot = kCabinetBackOnWall, .closeup = kCabinetBackView},
    {.wall = 3, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 3, .spot = kToolBoxOnWall, .closeup = kToolBoxView},
};

// Search markers of the walls.
inline constexpr Point kMarks0[] = {{97, 202}, {195, 185}, {272, 172}, {272, 202}};
inline constexpr Point kMarks1[] = {{161, 139}, {229, 122}, {324, 112}};
inline constexpr Point kMarks2[] = {{220, 157}, {347, 89}, {337, 198}};
inline constexpr Point kMarks3[] = {{100, 212}, {168, 182}, {193, 228}, {200, 129}, {315, 218}};

// ---- the card close-ups: each card's place, what its caption row says, and where the caption stands ----
struct CardView {
  int closeup;
  int picture;
  Point at;
  int captionRow;
};
inline constexpr CardView kCards[4] = {{kDeskSideView, kCard3xx, {216, 78}, 36},
                                       {kBedWallView, kCardX1x, {219, 178}, 38},
                                       {kCabinetFrontView, kCardXx6, {180, 227}, 40},
                                       {kDeskTopView, kCardRule, {198, 179}, 42}};
inline constexpr Point kCaptionAt{20, 235};
// What each card measures (its painter's canvas), in units: the three numeral cards alike, the rule card wider.
inline constexpr Point kCardSize{72, 30};
inline constexpr Point kRuleCardSize{84, 44};
// The numeral cards: which circle of three holds which numeral.
inline constexpr int kCardNumeral[3] = {3, 1, 6};
// The rule card's three lines: the numeral and the way its needle points (0 up, 1 right, 2 down, 3 left).
inline constexpr int kRulePoints[3] = {1, 2, 0};

// ---- what waits in the close-ups: taken, each shows its panel at state 3 ----
inline constexpr CloseupItem kPiece1InDrawer{.closeup = kDrawerView,
                                             .spot = {150, 210, 115, 175},
                                             .drawAt = {165, 135},
                                             .scale = 1,
                                             .item = kPiece1,
                                             .picture = kPiece1InCloseup,
                                             .panelState = 3};
inline constexpr CloseupItem kTweezerInPot{.closeup = kBrushPotView,
                                           .spot = {210, 270, 150, 210},
                                           .drawAt = {228, 170},
                                           .scale = 1,
                                           .item = kTweezer,
                                           .picture = kTweezerInCloseup,
                                           .panelState = 3};
inline constexpr CloseupItem kBandByPillow{.closeup = kPillowSideView,
                                           .spot = {350, 410, 89, 149},
                                           .drawAt = {356, 99},
                                           .scale = 1,
                                           .item = kRubberBand,
                                           .picture = kRubberBandInCloseup,
                                           .panelState = 3};
inline constexpr CloseupItem kBoxUnderBed{.closeup = kUnderBedView,
                                          .spot = {232, 292, 87, 147},
                                          .drawAt = {242, 97},
                                          .scale = 1,
                                          .item = kBox,
                                          .picture = kBoxInCloseup,
                                          .panelState = 3};
inline constexpr CloseupItem kPiece3InSofa{.closeup = kSofaView,
                                           .spot = {193, 253, 178, 238},
                                           .drawAt = {219, 194},
                                           .scale = 1,
                                           .item = kPiece3,
                                           .picture = kPiece3InCloseup,
                                           .panelState = 3};
inline constexpr CloseupItem kPiece2OnBench{.closeup = kCabinetBackView,
                                            .spot = {237, 297, 163, 223},
                                            .drawAt = {252, 178},
                                            .scale = 1,
                                            .item = kPiece2,
                                            .picture = kPiece2InCloseup,
                                            .panelState = 3};
// The key in the opened circle lock (state 3, once the needles read the code).
inline constexpr CloseupItem kKeyInCircleLock{.closeup = kCircleLockView,
                                              .state = 3,
                                              .spot = {216, 276, 162, 222},
                                              .drawAt = {231, 177},
                                              .scale = 1,
                                              .item = kKey,
                                              .picture = kKeyInLock,
                                              .afterRules = true};
inline constexpr CloseupItem kInCloseups[] = {kPiece1InDrawer, kTweezerInPot,  kBandByPillow,   kBoxUnderBed,
                                              kPiece3InSofa,   kPiece2OnBench, kKeyInCircleLock};
// What each lying picture measures (its painter's canvas), in units.
inline constexpr Point kPieceSize{30, 30}, kTweezerSize{30, 40}, kBandSize{32, 26}, kBoxSize{40, 36}, kKeySize{30, 30},
    kClipSize{34, 42};

// The room's own pick-ups: each also uses up what opened its place (the clip, the key); the wire waits in the
// opened tool box and is taken with the hint sound.
inline constexpr Rect kCabinetTakeSpot{120, 218, 181, 273};
inline constexpr Rect kToolBoxSpot{113, 363, 132, 322};
inline constexpr Point kStickSize{52, 44}, kIronBriquetteSize{54, 40}, kIronWireSize{44, 40};
// Each drawn unscaled where it lies, by its picture in place, inside the opened cabinet or box; taken, each shows its
// panel in the next state.
constexpr CloseupItem lyingInside(int closeup, int state, Rect spot, Point at, int item, int picture) {
  return {.closeup = closeup,
          .state = state,
          .spot = spot,
          .drawAt = at,
          .scale = 1,
          .item = item,
          .picture = picture,
          .panelState = state + 1};
}
inline constexpr CloseupItem kStickInCabinet =
    lyingInside(kCabinet1View, 1, kCabinetTakeSpot, {165, 210}, kStick, kStickInCloseup);
inline constexpr CloseupItem kIronBriquetteInCabinet =
    lyingInside(kCabinet2View, 1, kCabinetTakeSpot, {161, 218}, kIronBriquette, kIronBriquetteInCloseup);
inline constexpr CloseupItem kIronWireInToolBox =
    lyingInside(kToolBoxView, 3, kToolBoxSpot, {227, 185}, kIronWire, kIronWireInCloseup);

// ---- the door: the iron wire picks its lock ----
inline constexpr Rect kDoorLock{205, 305, 65, 165};

// ---- the circle lock: three dials side by side, each turned a quarter clockwise by a tap in its column ----
inline constexpr room::WheelLock kCircleLock{
    3,
    {room::rowCell(0, 160, 0, 110, 220), room::rowCell(0, 160, 1, 110, 220), room::rowCell(0, 160, 2, 110, 220)},
    {1, 2, 0},
    0,
    3};
// Each needle picture's top-left by the way it points (up, right, down, left), for dial 0; dial i lies kDialPitch i
// to the right. Each needle turns on its dial's hub.
inline constexpr Point kNeedleAt[4] = {{57, 134}, {62, 164}, {57, 167}, {26, 164}};
inline constexpr float kDialPitch[3] = {0, 177, 355};
inline constexpr Point kDialHub{80, 170};
// A needle picture's size, by the way it points, and its hub inside it: the needle runs from the hub to its tip.
inline constexpr Point kNeedleSize[4] = {{46, 40}, {60, 12}, {46, 40}, {60, 12}};
inline constexpr Point kNeedleHub[4] = {{23, 36}, {18, 6}, {23, 3}, {54, 6}};
inline constexpr float kNeedleLength = 32;
inline constexpr float kDialRadius = 35;  // a dial face in the close-up, small enough that its board fits the screen

// ---- item views ----
// The box: its three hollows and where each piece lies in its own (each picture unscaled in its 180-unit canvas).
inline constexpr Rect kHollow1{208, 268, 107, 167};  // top: the disc
inline constexpr Rect kHollow2{157, 217, 179, 239};  // lower left: the triangle
inline constexpr Rect kHollow3{260, 320, 173, 233};  // lower right: the square
inline constexpr Point kPiece1InBoxAt{148, 49}, kPiece2InBoxAt{97, 121}, kPiece3InBoxAt{196, 116};
inline constexpr float kPieceInBox = 60;  // a piece's width in its big picture
inline constexpr Rect kClipInBoxSpot{200, 260, 115, 175};
inline constexpr Point kClipInBoxAt{223, 132};
inline constexpr Point kPanelFrameAt{150, 55};

// ---- search markers of the close-ups ----
inline constexpr Point kDeskSideMarks[] = {{202, 70}};
inline constexpr Point kBedWallMarks[] = {{219, 178}};
inline constexpr Point kCabinetFrontMarks[] = {{176, 224}};
inline constexpr Point kDeskTopMarks[] = {{204, 180}};
inline constexpr Point kDrawerMarks[] = {{163, 145}};
inline constexpr Point kBrushPotMarks[] = {{226, 180}};
inline constexpr Point kPillowMarks[] = {{347, 100}};
inline constexpr Point kUnderBedMarks[] = {{240, 93}};
inline constexpr Point kSofaMarks[] = {{219, 194}};
inline constexpr Point kBenchMarks[] = {{252, 178}};
inline constexpr Point kCabinet1Marks[] = {{122, 250}};
inline constexpr Point kCabinet2Marks[] = {{163, 250}};
inline constexpr Point kToolBoxShutMarks[] = {{218, 201}};
inline constexpr Point kToolBoxOpenMarks[] = {{230, 195}};
inline constexpr Point kDoorMarks[] = {{220, 90}};
inline constexpr Point kCircleLockMarks[] = {{227, 163}};
inline constexpr room::ViewMarks kViewMarks[] = {
    {kDeskSideView, room::kAnyState, kDeskSideMarks},
    {kBedWallView, room::kAnyState, kBedWallMarks},
    {kCabinetFrontView, room::kAnyState, kCabinetFrontMarks},
    {kDeskTopView, room::kAnyState, kDeskTopMarks},
    {kDrawerView, 1, kDrawerMarks},
    {kBrushPotView, 1, kBrushPotMarks},
    {kPillowSideView, 1, kPillowMarks},
    {kUnderBedView, 1, kUnderBedMarks},
    {kSofaView, 1, kSofaMarks},
    {kCabinetBackView, 1, kBenchMarks},
    {kCabinet1View, 1, kCabinet1Marks},
    {kCabinet2View, 1, kCabinet2Marks},
    {kToolBoxView, 1, kToolBoxShutMarks},
    {kToolBoxView, 3, kToolBoxOpenMarks},
    {kDoorView, 1, kDoorMarks},
    {kCircleLockView, 1, kCircleLockMarks},
};
// The item views' markers.
inline constexpr Point kTweezerViewMarks[] = {{253, 113}};
inline constexpr Point kItemViewMarks[] = {{226, 140}};  // the paper clip and the stick
inline constexpr Point kBoxViewMarks[] = {{226, 134}};
inline constexpr Point kBoxLidMarks[] = {{226, 134}, {174, 200}, {278, 200}};

}  // namespace level01
