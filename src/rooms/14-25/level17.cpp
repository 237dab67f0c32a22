// Room 17. Solution: pick up the hook before the dresser (wall 0) and the book on the wicker chair (wall 2). The
// dresser's shelf holds the cord, the balcony (wall 1) the torch, the wall cabinet (wall 3) the frosted glass. Tie
// the cord to the hook in the hook's view; hold the torch over the glass's view: a fish and, to its right, a
// starfish. Set the drawer's buttons (wall 3) so: the bottom piece. The open book holds the left piece, and the
// hook fishes the right piece out of the bowl (wall 2). The three pieces fill the painted panel's gaps (wall 0),
// which swings open on the key to the door (wall 3).
#include "rooms/14-25/level17.h"

#include <algorithm>

#include "rooms/rooms.h"

using namespace level17;
using room::heldMini;
using room::itemViewMini;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBook, kBigCord,     kBigFlashlight, kBigGlass,    kBigHook,
                                 kBigKey,  kBigPicLeft,  kBigPicRight,   kBigPicBottom};

// The right piece where it lies in the bowl (no table holds it: the hook takes it).
constexpr room::CloseupItem kPieceInBowlItem{.closeup = kFishbowlView,
                                             .state = 1,
                                             .spot = kPieceInBowl,
                                             .drawAt = kPieceInBowlAt,
                                             .scale = kPieceScale,
                                             .item = kRightPiece};

// Hint k shows text row 2k. Hints 2 and 3 show the hook as it was found.
const room::HintPage kHints[] = {
    {{wallMini(0), lyingMini(kLying[0]), topBarMini(), marker({184, 170})}},
    {{pictureMini(kShelfBg), topBarMini(), lyingMini(kInCloseups[0]), marker({228, 148})}},
    {{itemViewMini(), panelMini(kHook), topBarMini(), heldMini(kCord, 0), marker({160, 88}),
      marker({228, 137}, 1)}},
    {{pictureMini(kFishbowlBg), topBarMini(), heldMini(kHook, 0), lyingMini(kPieceInBowlItem), marker({160, 88}),
      marker({251, 173}, 1)}},
    {{wallMini(2), lyingMini(kLying[1]), topBarMini(), marker({160, 149})}},
    {{itemViewMini(), room::panelFrameAt(room::kMiniPanelFrameAt), pictureMini(kBigBook2, miniAt(room::kPanelAt)),
      topBarMini(), pictureMini(kBigPicLeft, miniAt(kPieceInBookAt, kPieceScale)), marker({214, 133})}},
    {{pictureMini(kCabinetBg), lyingMini(kInCloseups[1]), topBarMini(), marker({240, 163})}},
    {{pictureMini(kBalconyBg), lyingMini(kInCloseups[2]), topBarMini(), marker({233, 171})}},
    {{itemViewMini(), panelMini(kGlass), topBarMini(), heldMini(kFlashlight, 0),
      pictureMini(drawerButtonPicture(0, kFish), miniAt(kGlassSymbolAt[0], kGlassSymbolScale)),
      pictureMini(drawerButtonPicture(0, kStarfish), miniAt(kGlassSymbolAt[1], kGlassSymbolScale)),
      marker({160, 88}), marker({221, 132}, 1)}},
    {{pictureMini(kDrawerBg), pictureMini(kDrawerOpen), lyingMini(kInCloseups[3]), topBarMini(), marker({227, 145})}},
    {{pictureMini(kWallpaperOpen), lyingMini(kInCloseups[4]), topBarMini(), marker({229, 165})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey, 0), marker({160, 87})}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 12, "the room has 12 hints");

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBook,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

// The book's item view: 1 its panel, 2 open on the hollow, 3 the left piece's panel.
enum BookView : int { kBookPanel = 1, kBookOpen, kBookPiecePanel };

}  // namespace

QXLevel17::QXLevel17() : RoomScene(kParams) {}

// The taken flags are the base's, stored where the room has always stored them (by item id, from "game48").
std::vector<int*> QXLevel17::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.itemId) keys.push_back(&id);
  for (int item = kBook; item < kItemEnd; ++item) keys.push_back(&taken(item));
  for (int& id : st.viewId) keys.push_back(&id);
  keys.push_back(&st.cordTied);
  keys.push_back(&st.glassLit);
  for (int& b : st.drawerButton) keys.push_back(&b);
  for (int* w : {&st.pieceLeftIn, &st.pieceRightIn, &st.pieceBottomIn}) keys.push_back(w);
  return keys;
}

// A slot that another room wrote holds other ids or values out of range; the drawer's values pick its pictures.
bool QXLevel17::snapshotFits() const {
  const level17::State fresh;
  if (st.itemId != fresh.itemId || st.viewId != fresh.viewId) return false;
  for (int item = kBook; item < kItemEnd; ++item) {
    if (!shell::inRange(taken(item), 2)) return false;
  }
  for (int v : {st.cordTied, st.glassLit, st.pieceLeftIn, st.pieceRightIn, st.pieceBottomIn}) {
    if (!shell::inRange(v, 2)) return false;
  }
  return std::all_of(st.drawerButton.begin(), st.drawerButton.end(), [](int b) { return shell::inRange(b, kSymbols); });
}

// The hook keeps its cord in a continued room: its icon takes the tied picture again.
void QXLevel17::snapshotRestored() {
  if (st.cordTied == 1) replaceIcon(kHook, kHook2File);
}

// The tables' items, and the left piece in the book and the right piece in the bowl.
std::vector<int> QXLevel17::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  for (int item : {kLeftPiece, kRightPiece}) {
    if (taken(item) == 0) items.push_back(item);
  }
  return items;
}

std::span<const room::Point> QXLevel17::wallSearchMarks(int wall) {
  switch (wall) {
    case 0:
      return kWall0Marks;
    case 1:
      return kWall1Marks;
    case 2:
      return kWall2Marks;
    default:
      return kWall3Marks;
  }
}

// ---- item views ----

void QXLevel17::act_item_views() {
  joinInView(kHook, kCord, kHook2File, st.cordTied);
  actGlass();
  actBook();
}

void QXLevel17::actGlass() {
  if (st.glassLit != 0 || toolSelected != kFlashlight || !frame_control(itemView(kGlass), 1, room::kPlayArea)) return;
  delete_tool(kFlashlight);
  st.glassLit = 1;
  consumeTap();
}

// The tap that opens the book is its own: the piece in the hollow waits for the next one.
void QXLevel17::actBook() {
  int& view = itemView(kBook);
  if (stepOnTap(view, kBookPanel, room::kPlayArea, kBookOpen)) return;
  if (takeOutOf(kBook, kBookOpen, kPieceInBook, kLeftPiece, taken(kLeftPiece))) {
    view = kBookPiecePanel;
    return;
  }
  stepOnTap(view, kBookPiecePanel, room::kPlayArea, kBookOpen);
}

void QXLevel17::draw_item_views() {
  if (itemView(kHook) == 1 && st.cordTied == 1) {
    drawInPanel(kBigHook2);
  } else {
    QXRoom::draw_item_views();
  }
  if (itemView(kGlass) == 1) {
    if (st.glassLit == 1) {
      for (int k = 0; k < 2; ++k)
        draw(drawerButtonPicture(0, k == 0 ? kFish : kStarfish), kGlassSymbolAt[k], kGlassSymbolScale);
    }
    drawSearchMarkers(kGlassMark);
  }
  drawBook(itemView(kBook));
}

void QXLevel17::drawBook(int state) {
  if (state == kBookOpen) {
    drawInPanel(kBigBook2);
    if (taken(kLeftPiece) == 0) {
      draw(kBigPicLeft, kPieceInBookAt, kPieceScale);
      drawSearchMarkers(kBookMark);
    } else {
      drawItemPanel(kLeftPiece);
    }
  }
  if (state == kBookPiecePanel) drawItemPanel(kLeftPiece);
}

// ---- close-ups ----

// The cord, the glass, the torch, the bottom piece and the key are the tables'.
void QXLevel17::act_closeups() {
  actFishbowl();
  workLockCloseup(kDrawerView, kDrawerLock, st.drawerButton.data());
  actPanel();
  if (useOn(kDoorView, 1, kDoorKeyhole, kKey)) winRoom();
}

// The hook, with its cord tied on, fishes the right piece out; the hook stays in the bowl's water.
void QXLevel17::actFishbowl() {
  int& state = closeupState(kFishbowlView);
  if (st.cordTied == 1 && taken(kRightPiece) == 0 && useOn(kFishbowlView, 1, kPieceInBowl, kHook)) {
    add_tool(kRightPiece);
    delete_tool(kHook);
    vibrateIfOn();
    taken(kRightPiece) = 1;
    state = 2;
    consumeTap();
    return;
  }
  stepOnTap(state, 2, room::kPlayArea, 1);
}

// The pieces go in in any order; the panel swings open in the frame of the third.
void QXLevel17::actPanel() {
  int& state = closeupState(kWallpaperView);
  if (state != 1) return;
  fillSocket(kLeftGap, kLeftPiece, st.pieceLeftIn);
  fillSocket(kRightGap, kRightPiece, st.pieceRightIn);
  fillSocket(kBottomGap, kBottomPiece, st.pieceBottomIn);
  if (st.pieceLeftIn && st.pieceRightIn && st.pieceBottomIn) state = 2;
}

void QXLevel17::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kShelfView:
      drawFull(kShelfBg);
      return;
    case kBalconyView:
      drawFull(kBalconyBg);
      return;
    case kCabinetView:
      drawFull(kCabinetBg);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
    case kDrawerView:
      drawFull(kDrawerBg);
      if (state == 1) {
        for (int b = 0; b < 2; ++b) {
          const int v = st.drawerButton[static_cast<size_t>(b)];
          draw(drawerButtonPicture(b, v), kDrawerButtonAt[b]);
        }
        return;
      }
      drawFull(kDrawerOpen);
      return;
    case kFishbowlView:
      drawFull(kFishbowlBg);
      drawPickUpInCloseup(kPieceInBowlItem, taken(kRightPiece));
      return;
    case kWallpaperView:
      if (state == 1) {
        drawFull(kWallpaperBg);
        if (st.pieceLeftIn) draw(kBigPicLeft, kLeftPieceAt);
        if (st.pieceRightIn) draw(kBigPicRight, kRightPieceAt);
        if (st.pieceBottomIn) draw(kBigPicBottom, kBottomPieceAt);
        return;
      }
      drawFull(kWallpaperOpen);
      return;
  }
}

const rooms::Registration kRegistration{"QXLevel17", &QXLevel17::scene};
