// Room 7. Solution: pick up the spanner (wall 1), take the cup and the money box (wall 2). Hold the spanner on the
// money box's view: it breaks on a checker. On the board (wall 3) hold the checker and tap the panel's hollow; tap
// once more and the panel slides up on a picture card and tweezers. Hold the tweezers on the cup's view for the
// key's blade half. The card shows the frame's six slotted buttons (wall 0): flat, upright, flat / upright, flat,
// upright. Set them so and take the key's head half; hold the blade half on its view to join them, and hold the key
// on the door.
#include "rooms/6-13/level07.h"

#include "engine/log.h"
#include "rooms/framework/pieces.h"
#include "rooms/rooms.h"

using namespace level07;
using room::heldMini;
using room::leftMiniAt;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelFrameAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::rightMiniAt;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigChecker, kBigCup,     kBigKey1,   kBigKey2,
                                 kBigPicture, kBigSavingPot, kBigSpanner, kBigTweezer};

// The board with its panel open, the card and the tweezers in the tray and the checker on the panel.
constexpr room::HintPicture kOpenBoard[] = {
    pictureMini(kBoardBg),
    pictureMini(kLyingPicture, miniAt(kPictureInTrayAt, kInTrayScale)),
    pictureMini(kLyingTweezer, miniAt(kTweezerInTrayAt, kInTrayScale)),
    pictureMini(kBoardPanel, miniAt({0, kPanelOpenY})),
    pictureMini(kPlacedChecker, miniAt({kPlacedCheckerAt.x, kPlacedCheckerAt.y + kPanelOpenY})),
};

// The frame shut with its buttons on the left, open with the head half on the right.
constexpr room::HintPage frameHint() {
  room::HintPage page{{pictureAt(kFrameShutBg, room::kLeftMiniAt, room::kSideMiniScale)}, 230};
  for (int i = 0; i < 6; ++i) page.pictures[1 + i] = pictureMini(kFrameButton0 + i, leftMiniAt(kButtonAt[i]));
  page.pictures[7] = pictureAt(kFrameOpenBg, room::kRightMiniAt, room::kSideMiniScale);
  page.pictures[8] = pictureMini(kKey1InFrame, rightMiniAt(kKey1InFrameAt, kKey1InFrameScale));
  page.pictures[9] = marker({153, 149});
  page.pictures[10] = marker({315, 171}, 1);
  return page;
}

constexpr room::HintPage openBoardHint(room::Point mark) {
  room::HintPage page{};
  for (size_t i = 0; i < std::size(kOpenBoard); ++i) page.pictures[i] = kOpenBoard[i];
  page.pictures[std::size(kOpenBoard)] = marker(mark);
  return page;
}

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(1), lyingMini(kSpannerOnWall), topBarMini(), marker({175, 177})}},
    {{wallMini(2), lyingMini(kSavingPotOnWall), topBarMini(), marker({292, 124})}},
    {{wallMini(2), lyingMini(kCupOnWall), topBarMini(), marker({160, 146})}},
    {{room::itemViewMini(), panelMini(kSavingPot), topBarMini(), heldMini(kSpanner, 0), marker({160, 88}),
      marker({226, 140}, 1)}},
    {{pictureMini(kBoardBg), pictureMini(kBoardPanel), topBarMini(), heldMini(kChecker, 0), marker({160, 88}),
      marker({206, 166}, 1)},
     230},
    openBoardHint({259, 167}),
    openBoardHint({228, 171}),
    {{room::itemViewMini(), panelMini(kCup), pictureMini(kKey2InCup, miniAt(kKey2InCupAt, kKey2InCupScale)),
      topBarMini(), heldMini(kTweezer, 0), marker({160, 88}), marker({228, 145}, 1)}},
    frameHint(),
    {{room::itemViewMini(), panelFrameAt(room::kMiniPanelFrameAt), pictureAt(kKey1InFrame, room::kMiniPanelAt),
      topBarMini(), heldMini(kKey2InCup, 0), marker({160, 88}), marker({225, 138}, 1)}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kKey1InFrame, 0), marker({160, 88}), marker({240, 149}, 1)}, 250},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 11);

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconChecker,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 2, .views = 3},
                             .wallMarks = kWallMarks,
                             .initLog = "level7 init1",
                             .initLog2 = "level7 init2",
                             .logsStageNumber = true};

bool isFlag(int v) {
  return v == 0 || v == 1;
}

}  // namespace

QXLevel7::QXLevel7() : RoomScene(kParams) {}

// "game39" on: six item ids, three unused keys, two item ids, the spare flag, then the flags, the close-up ids and
// the board's and the frame's values.
std::vector<int*> QXLevel7::roomKeys() {
  std::vector<int*> keys;
  for (size_t i = 0; i < 6; ++i) keys.push_back(&st.storedItemIds[i]);
  keys.insert(keys.end(), {nullptr, nullptr, nullptr});
  for (size_t i = 6; i < st.storedItemIds.size(); ++i) keys.push_back(&st.storedItemIds[i]);
  for (int* v : {&st.spareFlag, &taken(kCup), &taken(kKey1), &st.cupOpened, &taken(kPicture), &taken(kSavingPot),
                 &taken(kSpanner), &taken(kTweezer)})
    keys.push_back(v);
  for (int& id : st.storedCloseupIds) keys.push_back(&id);
  for (int* v : {&st.potBroken, &st.checkerPlaced, &st.boardPanelY}) keys.push_back(v);
  for (int& b : st.frameButton) keys.push_back(&b);
  keys.push_back(&st.keyFixed);
  return keys;
}

// A slot that another room wrote holds other ids or values out of range: the room then starts fresh.
bool QXLevel7::snapshotFits() const {
  const State fresh;
  if (st.storedItemIds != fresh.storedItemIds || st.storedCloseupIds != fresh.storedCloseupIds) return false;
  for (int item = kChecker; item < kItemEnd; ++item) {
    if (!isFlag(taken(item))) return false;
  }
  for (int v : {st.spareFlag, st.cupOpened, st.potBroken, st.checkerPlaced, st.keyFixed}) {
    if (!isFlag(v)) return false;
  }
  for (int b : st.frameButton) {
    if (!isFlag(b)) return false;
  }
  return st.boardPanelY <= 0 && st.boardPanelY >= kPanelOpenY;
}

// The joined key keeps its own icon in a continued room.
void QXLevel7::snapshotRestored() {
  if (st.keyFixed == 1) replaceIcon(kKey1, kJoinedKeyFile);
}

bool QXLevel7::opensItemView(int) {
  engine::log("doubleTouchDown level7");
  return true;
}

void QXLevel7::act_item_views() {
  if (combineInView(kSavingPot, kSpanner, kChecker, st.potBroken)) playHintSound();
  if (combineInView(kCup, kTweezer, kKey2, st.cupOpened)) playHintSound();
  if (joinInView(kKey1, kKey2, kJoinedKeyFile, st.keyFixed)) playHintSound();
}

// The money box and the cup stay on screen once used up, showing what came out of them.
void QXLevel7::draw_item_views() {
  for (int item : {kSpanner, kTweezer, kPicture, kKey2, kChecker}) {
    if (itemView(item) == 1) drawItemPanel(item);
  }
  if (itemView(kSavingPot) == 1) {
    drawItemPanel(kSavingPot);
    if (st.potBroken == 1) drawItemPanel(kChecker);
  }
  if (itemView(kCup) == 1) {
    draw(imgVk9ToolBg, kPanelFrameAt);
    draw(kBigCup, room::kPanelAt);
    if (st.cupOpened == 0) draw(kKey2InCup, kKey2InCupAt, kKey2InCupScale);
    if (st.cupOpened == 1) drawItemPanel(kKey2);
  }
  if (itemView(kKey1) == 1) {
    draw(imgVk9ToolBg, kPanelFrameAt);
    draw(kBigKey1, room::kPanelAt);
    if (st.keyFixed == 1) draw(kBigKey2, room::kPanelAt);
  }
}

bool QXLevel7::frameShowsCode() const {
  return room::showsCode(kFrameLock, st.frameButton);
}

// The solved frame opens at once when it is entered again.
void QXLevel7::restoreCloseup(int id) {
  if (id == kFrameView && frameShowsCode()) closeupState(kFrameView) = 2;
}

void QXLevel7::act_closeups() {
  actBoard();
  if (workLockCloseup(kFrameView, kFrameLock, st.frameButton.data())) playHintSound();
  if (takeInPlace(kFrameView, 2, kKey1InFrameSpot, kKey1)) playHintSound();
  if (st.keyFixed == 1 && useOn(kDoorView, 1, kKeyhole, kKey1)) winRoom();
}

// The board at 1: the checker goes into the hollow (the board then shows 2 until the next tap), the panel slides up
// while the board shows 1, and once it rests open the card and the tweezers can be taken from the tray.
void QXLevel7::actBoard() {
  int& state = closeupState(kBoardView);
  if (state == 1) {
    if (st.checkerPlaced == 0 && toolSelected == kChecker && tapped(kHollow)) {
      playHintSound();
      delete_tool(kChecker);
      st.checkerPlaced = 1;
      state = 2;
      consumeTap();
    }
    if (st.checkerPlaced == 1) room::moveTowards(st.boardPanelY, kPanelStep, kPanelOpenY);
    if (st.boardPanelY == kPanelOpenY && (takeInPlace(kBoardView, 1, kPictureInTray, kPicture) ||
                                          takeInPlace(kBoardView, 1, kTweezerInTray, kTweezer)))
      playHintSound();
  } else if (frame_control(state, 2, room::kPlayArea)) {
    state = 1;
    consumeTap();
  }
}

void QXLevel7::draw_closeups() {
  switch (concreteNumber) {
    case kBoardView:
      drawBoard();
      return;
    case kFrameView:
      drawFrame(closeupState(kFrameView));
      return;
    case kDoorView:
      drawFull(kDoorBg);
      return;
  }
}

void QXLevel7::drawBoard() {
  drawFull(kBoardBg);
  if (st.checkerPlaced == 1) {
    if (taken(kPicture) == 0) draw(kLyingPicture, kPictureInTrayAt, kInTrayScale);
    if (taken(kTweezer) == 0) draw(kLyingTweezer, kTweezerInTrayAt, kInTrayScale);
  }
  draw(kBoardPanel, {0, static_cast<float>(st.boardPanelY)});
  if (st.checkerPlaced == 1)
    draw(kPlacedChecker, {kPlacedCheckerAt.x, kPlacedCheckerAt.y + static_cast<float>(st.boardPanelY)});
  if (st.checkerPlaced == 1)
    drawSearchMarkers(kBoardMarksOpen);
  else
    drawSearchMarkers(kBoardMarkShut);
}

void QXLevel7::drawFrame(int state) {
  if (state == 2) {
    drawFull(kFrameOpenBg);
    if (taken(kKey1) == 0) draw(kKey1InFrame, kKey1InFrameAt, kKey1InFrameScale);
    return;
  }
  drawFull(kFrameShutBg);
  for (size_t i = 0; i < st.frameButton.size(); ++i)
    drawTurned(kFrameButton0 + static_cast<int>(i), kButtonAt[i], kQuarterTurn * static_cast<float>(st.frameButton[i]));
}

// Besides the tables' items: the checker in the money box, the card and the tweezers under the board's panel, the
// blade half in the cup and the head half in the frame.
std::vector<int> QXLevel7::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  const std::vector<int> inside = notTaken({{kChecker, st.potBroken},
                                            {kPicture, taken(kPicture)},
                                            {kTweezer, taken(kTweezer)},
                                            {kKey2, st.cupOpened},
                                            {kKey1, taken(kKey1)}});
  items.insert(items.end(), inside.begin(), inside.end());
  return items;
}

const rooms::Registration kRegistration{"QXLevel7", &QXLevel7::scene};
