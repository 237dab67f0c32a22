#pragma once
// Room 0's layout: every picture, rectangle, draw point and code of the room, shared by its logic (level00.cpp) and
// its painter. Logical units (480 x 320, y down); pictures are painted at two pixels a unit, the walls 960 x 640.
//
// Clues and their locks:
//   the light lock's inner left, right and top lamps and its outer left and right ones (0, 2, 3, 4, 8) <- the
//     notebook's last page, written in lemon juice: blank until the match warms it, then a brown drawing of the
//     lock's own two rings, the five lamps to light drawn as lit discs and the others as hollow rings;
//   the photo frame's four prints <- each tile has a plain top (sky, roofs, heads, hanging things) and stands upright
//     when the print reads as one picture; the loose tiles are the prints' missing corners and edges;
//   the joined paper strips on page 3, read through the magnifier, say no code: they send the player to the warm
//     page that follows.

#include "rooms/framework/layout.h"

namespace level00 {

using room::LyingItem;
using room::Point;
using room::Rect;

// ---- items: ids as they go into the inventory ----
enum Item : int {
  kPiece0 = 1,  // the missing tiles of prints 0 to 3
  kPiece1,
  kPiece2,
  kPiece3,
  kPaper0,
  kPaper1,
  kNotebook,
  kMatch,
  kMatchBox,
  kCard,
  kMagnifier,
  kItemEnd
};

// ---- close-ups ----
enum Closeup : int {
  kBedInsideView = 0,
  kBedBottomView,
  kDrawerView,
  kSofaView,
  kCabinetView,
  kLightLockView,
  kDoorView,
  kPhotoFrameView,
  kCloseupEnd
};

// ---- pictures: the room's own ids, from 1600 in load order ----
enum Picture : int {
  kIconPiece0 = 1600,  // item icons in item order (item k at kIconPiece0 + k - 1), 30 x 30, drawn unscaled
  kIconPiece1,
  kIconPiece2,
  kIconPiece3,
  kIconPaper0,
  kIconPaper1,
  kIconNotebook,
  kIconMatch,
  kIconMatchBox,
  kIconCard,
  kIconMagnifier,
  kBigPiece0,  // 180 x 180 big pictures on a clear ground, in item order
  kBigPiece1,
  kBigPiece2,
  kBigPiece3,
  kBigPaper0,  // the two strips stand where page 3's slots take them
  kBigPaper1,
  kBigNotebook,
  kBigMatch,
  kBigMatchBox,
  kBigCard,
  kBigMagnifier,
  kBigNotebookInside,   // the notebook open on a blank spread (pages 2 and 4)
  kBigNotebookInside2,  // open on page 3, its two slots for the strips
  kTileOnPage,          // print 3's loose tile tucked into page 2
  kFire0,               // the match's flame, three steps
  kFire1,
  kFire2,
  kLightHint,                     // page 4's lemon-juice drawing of the lamps to light
  kClearP12,                      // what the magnifier reads on the joined strips
  kOrangeLight,                   // 8 ids: the outer ring's lamps lit
  kBlueLight = kOrangeLight + 8,  // 4 ids: the inner ring's lamps lit
  kGreySmall = kBlueLight + 4,    // 4 ids: the inner ring unlit
  kGreyBig = kGreySmall + 4,      // 8 ids: the outer ring unlit
  kCardInLock = kGreyBig + 8,     // things where they lie in the close-ups and on the walls
  kMagnifierInFrame,
  kPaper0InCabinet,
  kPaper1UnderBed,
  kNotebookOnWall,
  kMatchBoxOnWall,
  kPiece0InDrawer,
  kPiece1InBed,
  kPiece2OnSofa,
  kLightLockFace,  // the lock's closed face with its twelve sockets, over the open compartment
  kBedInside,      // 960 x 640 opaque close-ups

  kBedBottom,
  kDrawerInside,
  kSofa,
  kCabinet,
  kLightLock,  // the lock swung open on its compartment
  kDoor,
  kPhotoFrame,
  kPhotoFrameInside,
  kTile,  // 36 ids: print p's tile t at kTile + 9 p + t, 76 x 76 units, opaque
  kPictureEnd = kTile + 36
};

#define LEVEL00_DIR "images/a_stage0_g5/"
#define LEVEL00_FILE(name, ext) LEVEL00_DIR "vk9_" name "_g5@2x." ext
#define LEVEL00_TILES(p)                                                     \
  {kTile + 9 * (p) + 0, LEVEL00_DIR "vk9_pic0" #p "_00_01_g5@2x.jpg"},       \
      {kTile + 9 * (p) + 1, LEVEL00_DIR "vk9_pic0" #p "_01_01_g5@2x.jpg"},   \
      {kTile + 9 * (p) + 2, LEVEL00_DIR "vk9_pic0" #p "_02_01_g5@2x.jpg"},   \
      {kTile + 9 * (p) + 3, LEVEL00_DIR "vk9_pic0" #p "_03_01_g5@2x.jpg"},   \
      {kTile + 9 * (p) + 4, LEVEL00_DIR "vk9_pic0" #p "_04_01_g5@2x.jpg"},   \
      {kTile + 9 * (p) + 5, LEVEL00_DIR "vk9_pic0" #p "_05_01_g5@2x.jpg"},   \
      {kTile + 9 * (p) + 6, LEVEL00_DIR "vk9_pic0" #p "_06_01_g5@2x.jpg"},   \
      {kTile + 9 * (p) + 7, LEVEL00_DIR "vk9_pic0" #p "_07_01_g5@2x.jpg"}, { \
    kTile + 9 * (p) + 8, LEVEL00_DIR "vk9_pic0" #p "_08_01_g5@2x.jpg"        \
  }

inline constexpr room::WallFiles kWalls{{LEVEL00_FILE("stage0_0", "jpg"), LEVEL00_FILE("stage0_1", "jpg"),
                                         LEVEL00_FILE("stage0_2", "jpg"), LEVEL00_FILE("stage0_3", "jpg")},
                                        "images/vk9_stageleftarrow_g5_red@2x.png",
                                        "images/vk9_stagerightarrow_g5_red@2x.png",
                                        {0, 480, 960, -480},
                                        4,
                                        0,
                                        480};

inline constexpr room::PictureFile kPictures[] = {
    {kIconPiece0, LEVEL00_FILE("smallpic0", "png")},
    {kIconPiece1, LEVEL00_FILE("smallpic1", "png")},
    {kIconPiece2, LEVEL00_FILE("smallpic2", "png")},
    {kIconPiece3, LEVEL00_FILE("smallpic3", "png")},
    {kIconPaper0, LEVEL00_FILE("smallpaper0", "png")},
    {kIconPaper1, LEVEL00_FILE("smallpaper1", "png")},
    {kIconNotebook, LEVEL00_FILE("smallnotebookoutside", "png")},
    {kIconMatch, LEVEL00_FILE("smallmatch", "png")},
    {kIconMatchBox, LEVEL00_FILE("smallmatchstickbox", "png")},
    {kIconCard, LEVEL00_FILE("smallcard", "png")},
    {kIconMagnifier, LEVEL00_FILE("smallmagnifier", "png")},
    {kBigPiece0, LEVEL00_FILE("bigpic0", "png")},
    {kBigPiece1, LEVEL00_FILE("bigpic1", "png")},
    {kBigPiece2, LEVEL00_FILE("bigpic2", "png")},
    {kBigPiece3, LEVEL00_FILE("bigpic3", "png")},
    {kBigPaper0, LEVEL00_FILE("bigpaper0", "png")},
    {kBigPaper1, LEVEL00_FILE("bigpaper1", "png")},
    {kBigNotebook, LEVEL00_FILE("bignotebookoutside", "png")},
    {kBigMatch, LEVEL00_FILE("bigmatch", "png")},
    {kBigMatchBox, LEVEL00_FILE("bigmatchstickbox", "png")},
    {kBigCard, LEVEL00_FILE("bigcard", "png")},
    {kBigMagnifier, LEVEL00_FILE("bigmagnifier", "png")},
    {kBigNotebookInside, LEVEL00_FILE("bignotebookinside", "png")},
    {kBigNotebookInside2, LEVEL00_FILE("bignotebookinside2", "png")},
    {kTileOnPage, LEVEL00_FILE("concretepic3", "png")},
    {kFire0, LEVEL00_FILE("animationfire0", "png")},
    {kFire1, LEVEL00_FILE("animationfire1", "png")},
    {kFire2, LEVEL00_FILE("animationfire2", "png")},
    {kLightHint, LEVEL00_FILE("insidelighthint", "png")},
    {kClearP12, LEVEL00_FILE("concreteclearp12", "png")},
    {kOrangeLight + 0, LEVEL00_FILE("orangecolorlight", "png")},
    {kOrangeLight + 1, LEVEL00_FILE("orangecolorlight", "png")},
    {kOrangeLight + 2, LEVEL00_FILE("orangecolorlight", "png")},
    {kOrangeLight + 3, LEVEL00_FILE("orangecolorlight", "png")},
    {kOrangeLight + 4, LEVEL00_FILE("orangecolorlight", "png")},
    {kOrangeLight + 5, LEVEL00_FILE("orangecolorlight", "png")},
    {kOrangeLight + 6, LEVEL00_FILE("orangecolorlight", "png")},
    {kOrangeLight + 7, LEVEL00_FILE("orangecolorlight", "png")},
    {kBlueLight + 0, LEVEL00_FILE("bluecolorlight", "png")},
    {kBlueLight + 1, LEVEL00_FILE("bluecolorlight", "png")},
    {kBlueLight + 2, LEVEL00_FILE("bluecolorlight", "png")},
    {kBlueLight + 3, LEVEL00_FILE("bluecolorlight", "png")},
    {kGreySmall + 0, LEVEL00_FILE("graycolorlightsmall", "png")},
    {kGreySmall + 1, LEVEL00_FILE("graycolorlightsmall", "png")},
    {kGreySmall + 2, LEVEL00_FILE("graycolorlightsmall", "png")},
    {kGreySmall + 3, LEVEL00_FILE("graycolorlightsmall", "png")},
    {kGreyBig + 0, LEVEL00_FILE("graycolorlightbig", "png")},
    {kGreyBig + 1, LEVEL00_FILE("graycolorlightbig", "png")},
    {kGreyBig + 2, LEVEL00_FILE("graycolorlightbig", "png")},
    {kGreyBig + 3, LEVEL00_FILE("graycolorlightbig", "png")},
    {kGreyBig + 4, LEVEL00_FILE("graycolorlightbig", "png")},
    {kGreyBig + 5, LEVEL00_FILE("graycolorlightbig", "png")},
    {kGreyBig + 6, LEVEL00_FILE("graycolorlightbig", "png")},
    {kGreyBig + 7, LEVEL00_FILE("graycolorlightbig", "png")},
    {kCardInLock, LEVEL00_FILE("concretecard", "png")},
    {kMagnifierInFrame, LEVEL00_FILE("concretemagnifier", "png")},
    {kPaper0InCabinet, LEVEL00_FILE("concretepaper0", "png")},
    {kPaper1UnderBed, LEVEL00_FILE("concretepaper1", "png")},
    {kNotebookOnWall, LEVEL00_FILE("concretebook", "png")},
    {kMatchBoxOnWall, LEVEL00_FILE("concretematchstickbox", "png")},
    {kPiece0InDrawer, LEVEL00_FILE("concretepic0", "png")},
    {kPiece1InBed, LEVEL00_FILE("concretepic1", "png")},
    {kPiece2OnSofa, LEVEL00_FILE("concretepic2", "png")},
    {kLightLockFace, LEVEL00_FILE("walllockblack", "png")},
    {kBedInside, LEVEL00_FILE("bedinbg", "jpg")},
    {kBedBottom, LEVEL00_FILE("bedbottombg", "jpg")},
    {kDrawerInside, LEVEL00_FILE("drawerinbg", "jpg")},
    {kSofa, LEVEL00_FILE("sofabg", "jpg")},
    {kCabinet, LEVEL00_FILE("cabinetbg", "jpg")},
    {kLightLock, LEVEL00_FILE("walllockbg", "jpg")},
    {kDoor, LEVEL00_FILE("door1bg", "jpg")},
    {kPhotoFrame, LEVEL00_FILE("photoframebg", "jpg")},
    {kPhotoFrameInside, LEVEL00_FILE("photoframeinsidebg", "jpg")},
    LEVEL00_TILES(0),
    LEVEL00_TILES(1),
    LEVEL00_TILES(2),
    LEVEL00_TILES(3),
};
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == kPictureEnd - kIconPiece0, "ids run without gaps");

// ---- what lies on the walls: the wall shows its own picture of each, the panel the item's big one ----
inline constexpr LyingItem kMatchBoxOnWallSpot{.wall = 1,
                                               .spot = {200, 300, 135, 235},
                                               .drawAt = {241, 163},
                                               .scale = 1,
                                               .picture = kMatchBoxOnWall,
                                               .panel = 2,
                                               .item = kMatchBox,
                                               .panelPicture = kBigMatchBox};
inline constexpr LyingItem kNotebookOnWallSpot{.wall = 1,
                                               .spot = {292, 352, 162, 222},
                                               .drawAt = {298, 170},
                                               .scale = 1,
                                               .picture = kNotebookOnWall,
                                               .panel = 4,
                                               .item = kNotebook,
                                               .panelPicture = kBigNotebook};
// What each lying picture measures (its painter's canvas), in units: the matchbox and the notebook on the desk, the
// things in the close-ups.
inline constexpr Point kMatchBoxSize{46, 30}, kNotebookSize{50, 34};
inline constexpr Point kLooseTileSize{44, 44}, kPaperLyingSize{46, 40}, kCardLyingSize{60, 40},
    kMagnifierLyingSize{46, 46};

// ---- wall spots ----
inline constexpr Rect kBedInsideOnWall{305, 365, 205, 265};  // wall 0: the drawer in the bed's foot
inline constexpr Rect kBedBottomOnWall{200, 260, 170, 230};  // wall 0: the gap under the bed's head end
inline constexpr Rect kDrawerOnWall{275, 335, 207, 267};     // wall 1: the desk's drawer
inline constexpr Rect kSofaOnWall{362, 422, 215, 325};       // wall 1: the sofa's cushion
inline constexpr Rect kPhotoFrameOnWall{265, 325, 58, 118};  // wall 1: the frame over the desk
inline constexpr Rect kLightLockOnWall2{360, 480, 37, 97};   // wall 2: the lock in the corner, its left half
inline constexpr Rect kDoorOnWall{226, 331, 13, 268};        // wall 2
inline constexpr Rect kLightLockOnWall3{0, 120, 30, 130};    // wall 3: the same lock, its right half
inline constexpr Rect kCabinetOnWall{178, 298, 45, 105};     // wall 3: the wall cabinet over the darkroom sink

inline constexpr room::Opens kOpens[] = {
    {.wall = 0, .spot = kBedBottomOnWall, .closeup = kBedBottomView},
    {.wall = 1, .spot = kDrawerOnWall, .closeup = kDrawerView},
    {.wall = 1, .spot = kSofaOnWall, .closeup = kSofaView},
    {.wall = 1, .spot = kPhotoFrameOnWall, .closeup = kPhotoFrameView},
    {.wall = 2, .spot = kLightLockOnWall2, .closeup = kLightLockView},
    {.wall = 2, .spot = kDoorOnWall, .closeup = kDoorView},
    {.wall = 3, .spot = kLightLockOnWall3, .closeup = kLightLockView},
    {.wall = 3, .spot = kCabinetOnWall, .closeup = kCabinetView},
};
inline constexpr LyingItem kLying[] = {kMatchBoxOnWallSpot, kNotebookOnWallSpot};

// ---- close-ups: what waits in them (state 1; state 3 shows the item's panel) ----
inline constexpr int kLockOpen = 3, kCardPanel = 4;  // the light lock's states once opened, and with the card taken
inline constexpr Point kPiece1At{243, 143}, kPaper1At{160, 152}, kPiece0At{162, 148}, kPiece2At{276, 198},
    kPaper0At{225, 136}, kCardAt{210, 184};
inline constexpr room::CloseupItem kInCloseups[] = {
    {.closeup = kBedInsideView,
     .spot = {230, 290, 125, 185},
     .drawAt = kPiece1At,
     .scale = 1,
     .item = kPiece1,
     .picture = kPiece1InBed,
     .panelState = 3},
    {.closeup = kBedBottomView,
     .spot = {150, 210, 135, 195},
     .drawAt = kPaper1At,
     .scale = 1,
     .item = kPaper1,
     .picture = kPaper1UnderBed,
     .panelState = 3},
    {.closeup = kDrawerView,
     .spot = {150, 210, 135, 195},
     .drawAt = kPiece0At,
     .scale = 1,
     .item = kPiece0,
     .picture = kPiece0InDrawer,
     .panelState = 3},
    {.closeup = kSofaView,
     .spot = {265, 325, 185, 245},
     .drawAt = kPiece2At,
     .scale = 1,
     .item = kPiece2,
     .picture = kPiece2OnSofa,
     .panelState = 3},
    {.closeup = kCabinetView,
     .spot = {210, 270, 125, 185},
     .drawAt = kPaper0At,
     .scale = 1,
     .item = kPaper0,
     .picture = kPaper0InCabinet,
     .panelState = 3},
    // The card in the opened light lock, tested after the lamps that open it.
    {.closeup = kLightLockView,
     .state = kLockOpen,
     .spot = {158, 298, 134, 244},
     .drawAt = kCardAt,
     .scale = 1,
     .item = kCard,
     .picture = kCardInLock,
     .panelState = kCardPanel,
     .afterRules = true},
};

// ---- the light lock: twelve lamps on two rings, the inner four blue and small, the outer eight orange ----
inline constexpr int kLights = 12, kInnerLights = 4;
inline constexpr Point kLightAt[kLights] = {{166, 157}, {212, 202}, {258, 156}, {213, 111}, {120, 153}, {146, 212},
                                            {208, 236}, {268, 213}, {298, 152}, {272, 88},  {208, 62},  {144, 90}};
inline constexpr float kSmallLight = 30, kBigLight = 40;  // a lamp's picture and tap square
// Lamps lit to open it: inner left, right and top, outer left and right.
inline constexpr int kLightCode[kLights] = {1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0};
// The lamps' common centre, round which the rings are drawn on the lock and on the notebook's page.
inline constexpr Point kRingCentre{227, 172};
// Each lamp is a toggle on its own square, tested in lamp order.
constexpr Rect lightSpot(int i) {
  const float side = i < kInnerLights ? kSmallLight : kBigLight;
  return {kLightAt[i].x, kLightAt[i].x + side, kLightAt[i].y, kLightAt[i].y + side};
}
inline constexpr room::WheelLock kLamps = [] {
  room::WheelLock lock{.count = kLights, .low = 0, .high = 1};
  for (int i = 0; i < kLights; ++i) {
    lock.wheels[i] = lightSpot(i);
    lock.code[i] = kLightCode[i];
  }
  return lock;
}();

// ---- the door ----
// The card must be the item in hand as the door is tapped (state 1); a tap without it shows the door's state 2.

// ---- the photo frame: four prints of 3 x 3 tiles, shown one after the other ----
inline constexpr int kPrints = 4, kTilesPerPrint = 9;
inline constexpr float kTileSide = 76, kTilePitch = 83;
inline constexpr Point kFirstTileAt{120, 47};
constexpr Point tileAt(int t) {
  return {kFirstTileAt.x + kTilePitch * static_cast<float>(t % 3),
          kFirstTileAt.y + kTilePitch * static_cast<float>(t / 3)};
}
constexpr Rect tileSpot(int t) {
  const Point p = tileAt(t);
  return {p.x, p.x + kTileSide, p.y, p.y + kTileSide};
}
// A print's nine tiles, each turned a quarter clockwise by a tap; the print is solved when all stand upright.
inline constexpr room::WheelLock kPrintTiles = [] {
  room::WheelLock lock{.count = kTilesPerPrint, .low = 0, .high = 3};
  for (int t = 0; t < kTilesPerPrint; ++t) lock.wheels[t] = tileSpot(t);
  return lock;
}();
// Each print's missing tile, filled by items 1 to 4.
inline constexpr int kHoleTile[kPrints] = {0, 2, 2, 3};
// The frame's states: a print waits for its tile (and, print 0 only, shows a second look on a stray tap), its tiles
// turn, it stands solved; 15 the frame open on the magnifier, 16 the magnifier's panel.
inline constexpr int kWaitsForTile[kPrints] = {1, 5, 8, 11};
inline constexpr int kTurning[kPrints] = {3, 6, 9, 12};
inline constexpr int kPrint0Again = 2, kFrameOpen = 15, kMagnifierPanel = 16;
inline constexpr Rect kMagnifierSpot{200, 260, 220, 280};
inline constexpr Point kMagnifierAt{209, 229};
// The print each state shows.
constexpr int printShown(int state) {
  return state <= 4 ? 0 : state <= 7 ? 1 : state <= 10 ? 2 : 3;
}
// The first turn of every tile: tile 0 a quarter, tile 5 three quarters, the others drawn at random.
inline constexpr int kSeededTile0 = 1, kSeededTile5 = 3;

// ---- the notebook: cover, pages 2 to 4, and page 2 with its tile just taken ----
inline constexpr int kCover = 1, kPage2 = 2, kPage3 = 3, kPage4 = 4, kTileTaken = 5;
inline constexpr Rect kPageRight{420, 480, 60, 320}, kPageLeft{0, 60, 60, 320};
inline constexpr Rect kTileOnPageSpot{176, 236, 106, 166};
inline constexpr Rect kPaper0Slot{239, 279, 101, 181}, kPaper1Slot{279, 319, 98, 178};
inline constexpr Point kPaper0PlacedAt{181, 53}, kPaper1PlacedAt{194, 37};
inline constexpr Point kClearP12At{269, 133};
inline constexpr Point kLightHintAt{260, 122};
inline constexpr Point kLightHintSize{60, 90};  // on the right page: left of its edge at x 320, above the words bar
// Page rows: page 3 magnified, with both strips, bare; page 4 warmed, not yet.
inline constexpr int kRowMagnified = 36, kRowStrips = 38, kRowSlots = 40, kRowWarmed = 42, kRowBlank = 44;
// The pages' captions stand on the item view's mat, clear of the page arrows; one too long for a row in a language
// runs on in the row after it, a line lower.
inline constexpr Point kPageTextAt{56, 235};
inline constexpr float kPageTextLine = 20;
inline constexpr int kFireFrames = 20;

// ---- search markers ----
inline constexpr Point kWallMarks0[] = {{226, 183}, {319, 225}};
inline constexpr Point kWallMarks1[] = {{282, 218}, {386, 253}, {281, 70}, {226, 160}, {289, 172}};
inline constexpr Point kWallMarks2[] = {{240, 139}, {400, 75}};
inline constexpr Point kWallMarks3[] = {{65, 95}, {223, 51}};
inline constexpr Point kBedInsideMarks[] = {{240, 145}}, kBedBottomMarks[] = {{155, 150}},
                       kDrawerMarks[] = {{165, 150}}, kSofaMarks[] = {{269, 195}}, kCabinetMarks[] = {{221, 133}},
                       kLightLockMarks[] = {{215, 174}}, kDoorMarks[] = {{216, 123}};
inline constexpr Point kPrint0Marks[] = {{126, 60}}, kPrint12Marks[] = {{311, 60}}, kPrint3Marks[] = {{132, 160}},
                       kFrameOpenMarks[] = {{216, 233}};
inline constexpr room::ViewMarks kViewMarks[] = {
    {kBedInsideView, 1, kBedInsideMarks}, {kBedBottomView, 1, kBedBottomMarks}, {kDrawerView, 1, kDrawerMarks},
    {kSofaView, 1, kSofaMarks},           {kCabinetView, 1, kCabinetMarks},     {kLightLockView, 1, kLightLockMarks},
    {kDoorView, 1, kDoorMarks},           {kPhotoFrameView, 1, kPrint0Marks},   {kPhotoFrameView, 5, kPrint12Marks},
    {kPhotoFrameView, 6, kPrint12Marks},  {kPhotoFrameView, 8, kPrint12Marks},  {kPhotoFrameView, 9, kPrint12Marks},
    {kPhotoFrameView, 11, kPrint3Marks},  {kPhotoFrameView, 12, kPrint3Marks},  {kPhotoFrameView, 15, kFrameOpenMarks},
};
inline constexpr Point kMatchBoxViewMarks[] = {{226, 139}}, kMatchViewMarks[] = {{229, 96}},
                       kPage2Marks[] = {{192, 118}}, kPage34Marks[] = {{258, 127}};

}  // namespace level00
