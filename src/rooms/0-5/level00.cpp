// Room 0. Solution: take the matchbox and the notebook from the desk (wall 1); open the matchbox on a match and
// strike it (the match's view with the matchbox in hand). On the notebook's last page the match warms the
// lemon-juice drawing out: the light lock's inner left, right and top lamps and its outer left and right ones. Light
// them (the lock in the corner of walls 2 and 3): it opens on the key card. The four loose print tiles lie in the
// desk drawer, the bed's foot drawer (wall 0), on the sofa (wall 1) and in the notebook's page 2; in the photo frame
// over the desk each goes into its print, whose tiles are then turned upright, print after print: the frame opens on
// the magnifier. The two strips from the darkroom cabinet (wall 3) and from under the bed go onto page 3, where the
// magnifier reads them. The card opens the door (wall 2).
#include <algorithm>
#include <array>

#include "engine/log.h"
#include "rooms/0-5/g5_state.h"
#include "rooms/0-5/level00_layout.h"
#include "rooms/0-5/level0_5.h"
#include "rooms/framework/pieces.h"

using namespace level00;
using room::heldMini;
using room::HintPicture;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItems = kItemEnd - 1;
constexpr int kItemPictures[kItems] = {kBigPiece0,   kBigPiece1, kBigPiece2,   kBigPiece3, kBigPaper0,   kBigPaper1,
                                       kBigNotebook, kBigMatch,  kBigMatchBox, kBigCard,   kBigMagnifier};

// A hint's rows: hint k reads row 2k for the first two, 2k + 2 up to hint 8, 2k + 4 up to 11, then 2k + 6.
constexpr int hintRow(int k) {
  return k < 2 ? 2 * k : k <= 8 ? 2 * k + 2 : k <= 11 ? 2 * k + 4 : 2 * k + 6;
}
constexpr room::HintPage page(int hint, std::initializer_list<HintPicture> pictures, int secondRow = -1,
                              int twoRowsIn = -1) {
  room::HintPage p;
  int i = 0;
  for (const HintPicture& picture : pictures) p.pictures[i++] = picture;
  p.textRow = hintRow(hint);
  p.secondRow = secondRow;
  p.twoRowsIn = twoRowsIn;
  return p;
}
constexpr HintPicture panelFrame() {
  return {HintPicture::kPanelFrame, 0, room::kMiniPanelFrameAt};
}
constexpr HintPicture left(int wall) {
  return room::wallAt(wall, room::kLeftMiniAt, room::kSideMiniScale);
}
constexpr HintPicture right(int picture) {
  return pictureAt(picture, room::kRightMiniAt, room::kSideMiniScale);
}
constexpr HintPicture rightAt(int picture, Point at) {
  const room::MiniPlace place = room::rightMiniAt(at);
  return pictureAt(picture, place.at, place.scale);
}

const room::HintPage kHints[] = {
    page(0, {wallMini(1), lyingMini(kMatchBoxOnWallSpot), topBarMini(), marker({228, 145})}),
    page(1, {room::itemViewMini(), panelMini(kMatchBox), topBarMini(), marker({240, 132})}),
    page(2, {room::itemViewMini(), panelMini(kMatch), topBarMini(), heldMini(kMatchBox, 0), marker({160, 88}),
             marker({228, 125}, 1)}),
    page(3, {wallMini(1), lyingMini(kNotebookOnWallSpot), topBarMini(), marker({252, 149})}),
    page(4, {room::itemViewMini(), panelFrame(), pictureAt(kBigNotebookInside, room::kMiniPanelAt),
             pictureAt(kTileOnPage, room::kMiniPanelAt), marker({214, 132})}),
    page(5, {left(1), right(kDrawerInside), rightAt(kPiece0InDrawer, kPiece0At), marker({173, 165}),
             marker({285, 146}, 1)}),
    page(6, {left(0), right(kBedInside), rightAt(kPiece1InBed, kPiece1At), marker({177, 168}), marker({305, 143}, 1)}),
    page(7, {left(1), right(kSofa), rightAt(kPiece2OnSofa, kPiece2At), marker({200, 180}), marker({316, 160}, 1)}),
    page(8,
         {pictureMini(kPhotoFrameInside), pictureMini(kMagnifierInFrame, miniAt(kMagnifierAt)), topBarMini(),
          marker({222, 177})},
         hintRow(8) + 2),
    page(9,
         {left(3), right(kCabinet), rightAt(kPaper0InCabinet, kPaper0At), marker({151, 118}), marker({300, 143}, 1)}),
    page(10,
         {left(0), right(kBedBottom), rightAt(kPaper1UnderBed, kPaper1At), marker({150, 160}), marker({283, 149}, 1)}),
    page(11,
         {room::itemViewMini(), panelFrame(), pictureAt(kBigNotebookInside2, room::kMiniPanelAt),
          pictureMini(kBigPaper0, miniAt(kPaper0PlacedAt)), pictureMini(kBigPaper1, miniAt(kPaper1PlacedAt)),
          topBarMini(), heldMini(kMagnifier, 0), marker({160, 88}), marker({240, 135}, 1)},
         hintRow(11) + 2),
    page(12,
         {room::itemViewMini(), panelFrame(), pictureAt(kBigNotebookInside, room::kMiniPanelAt), topBarMini(),
          heldMini(kMatch, 0), marker({160, 88}), marker({240, 135}, 1)},
         -1, QXMain::intEn),
    page(13, {pictureMini(kLightLock), pictureMini(kCardInLock, miniAt(kCardAt)), topBarMini(), marker({222, 155})}, -1,
         QXMain::intEn),
    page(14, {pictureMini(kDoor), topBarMini(), heldMini(kCard, 0), marker({160, 88}), marker({224, 133}, 1)}),
};
static_assert(std::size(kHints) == 15);

constexpr room::MarkerList kWallMarks[] = {kWallMarks0, kWallMarks1, kWallMarks2, kWallMarks3};
// The revealed pictures of pages 3 and 4 fade in over ten drawn frames.
constexpr int kFadeFrames = 10;

class Room0 : public OpeningRoomOf<opening::G5State> {
 public:
  using OpeningRoomOf::OpeningRoomOf;

  void start() override;
  std::vector<int> itemsLyingElsewhere() const override;
  void act_stage(int wall) override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void walkSnapshot(room::Snapshot& snap, const room::KeyVisitor& visit) override {
    opening::walkG5Snapshot(st, s, snap, visit);
  }
  bool snapshotFits() const override { return opening::g5SnapshotFits(st, s); }
  std::span<const Point> wallSearchMarks(int wall) override { return kWallMarks[wall]; }

 private:
  bool played(int state, int from) const { return s.frame_control(state, from, room::kPlayArea); }
  bool lightsSet() const { return room::showsCode(kLamps, st.r0Light); }
  bool upright(int print) const {
    return std::all_of(std::begin(st.r0Photo[print]), std::end(st.r0Photo[print]), [](int t) { return t == 0; });
  }
  void actLightLock();
  void actDoor();
  void actPhotoFrame();
  void actNotebook();
  void drawNotebook(int state);
  void drawCaption(int row);
  void drawPrint(int print);
  // A fade of ten frames towards its whole value, which the snapshot keeps.
  void fadeIn(int& frames, int& whole) {
    if (whole == 1) frames = kFadeFrames;
    if (frames < kFadeFrames && ++frames == kFadeFrames) whole = 1;
  }
  int page3FadeFrames_ = 0, page4FadeFrames_ = 0;
};

void Room0::start() {
  for (auto& print : st.r0Photo) {
    print[0] = kSeededTile0;
    print[5] = kSeededTile5;
    for (int t : {1, 2, 3, 4, 6, 7, 8}) print[t] = QXBase::random(0, 4);
  }
}

// The bed's foot drawer is the room's own spot for its log line; the rest are the tables'.
void Room0::act_stage(int wall) {
  if (wall == 0 && s.openOnTap(kBedInsideOnWall, kBedInsideView)) engine::log("vk9ConcreteBedIn");
}

void Room0::act_closeups() {
  switch (s.concreteNumber) {
    case kLightLockView:
      actLightLock();
      break;
    case kDoorView:
      actDoor();
      break;
    case kPhotoFrameView:
      actPhotoFrame();
      break;
  }
}

void Room0::actLightLock() {
  int& state = s.closeupState(kLightLockView);
  if (state != 1) return;
  int shown = 0;  // the lamps are read afresh every frame
  if (s.workWheels(kLamps, st.r0Light, shown)) {
    state = kLockOpen;
    s.playHintSound();
    s.vibrateIfOn();
  }
}

// The card must be in hand as the door is tapped; a tap without it only shows the door's other look, and a tap
// that finds that look brings the first back.
void Room0::actDoor() {
  int& state = s.closeupState(kDoorView);
  if (played(state, 1) && st.r0DoorReady == 1 && holding(kCard)) {
    s.winRoom();
    s.consumeTap();
  } else if (played(state, 1) && st.r0DoorReady == 1) {
    state = 2;
    s.consumeTap();
  } else if (played(state, 2)) {
    state = 1;
    s.consumeTap();
  }
}

void Room0::actPhotoFrame() {
  int& state = s.closeupState(kPhotoFrameView);
  for (int p = 0; p < kPrints; ++p) {
    int& hole = st.r0PhotoHole[p];
    if (state == kWaitsForTile[p] && hole == 1 && holding(kPiece0 + p) && s.tapped(room::kPlayArea)) {
      s.playHintSound();
      s.delete_tool(kPiece0 + p);
      hole = 0;
      state = kTurning[p];
      s.consumeTap();
    } else if (p == 0 && played(state, kWaitsForTile[0]) && hole == 1) {
      state = kPrint0Again;
      s.consumeTap();
    } else if (p == 0 && played(state, kPrint0Again)) {
      state = kWaitsForTile[0];
      s.consumeTap();
    }
    if (state == kTurning[p]) {
      int shown = 0;
      if (s.workWheels(kPrintTiles, st.r0Photo[p], shown)) {
        state = kTurning[p] + 1;
        s.playHintSound();
        s.vibrateIfOn();
      }
    }
  }
  // A solved print stands until a tap brings the next; the last one needs two.
  for (int solved : {4, 7, 10, 13, 14}) {
    if (played(state, solved)) {
      state = solved + 1;
      s.consumeTap();
    }
  }
  const int had = taken(kMagnifier);
  s.pickUpInCloseup(kPhotoFrameView, kFrameOpen, kMagnifierSpot, kMagnifier, taken(kMagnifier), kMagnifierPanel);
  if (!had && taken(kMagnifier)) s.playHintSound();
}

void Room0::restoreCloseup(int id) {
  int& state = s.closeupState(id);
  if (id == kLightLockView && lightsSet()) state = kLockOpen;
  if (id != kPhotoFrameView) return;
  // The furthest step the frame has reached: a print solved reopens at the next one, the last one open.
  const int* holes = st.r0PhotoHole;
  if (upright(3))
    state = kFrameOpen;
  else if (holes[3] == 0)
    state = kTurning[3];
  else if (upright(2))
    state = kWaitsForTile[3];
  else if (holes[2] == 0)
    state = kTurning[2];
  else if (upright(1))
    state = kWaitsForTile[2];
  else if (holes[1] == 0)
    state = kTurning[1];
  else if (upright(0))
    state = kWaitsForTile[1];
  else if (holes[0] == 0)
    state = kTurning[0];
}

void Room0::draw_closeups() {
  const int state = s.closeupState(s.concreteNumber);
  switch (s.concreteNumber) {
    case kBedInsideView:
      s.drawFull(kBedInside);
      break;
    case kBedBottomView:
      s.drawFull(kBedBottom);
      break;
    case kDrawerView:
      s.drawFull(kDrawerInside);
      break;
    case kSofaView:
      s.drawFull(kSofa);
      break;
    case kCabinetView:
      s.drawFull(kCabinet);
      break;
    case kLightLockView:
      s.drawFull(kLightLock);
      if (state == 1) {
        s.draw(kLightLockFace, {0, 0});
        int outer = 0, inner = 0;
        for (int i = 0; i < kLights; ++i) {
          const bool small = i < kInnerLights;
          const int slot = small ? inner++ : outer++;
          const int lit = small ? kBlueLight : kOrangeLight, unlit = small ? kGreySmall : kGreyBig;
          s.draw((st.r0Light[i] == 1 ? lit : unlit) + slot, kLightAt[i]);
        }
      }
      break;
    case kDoorView:
      s.drawFull(kDoor);
      break;
    case kPhotoFrameView:
      if (state >= kFrameOpen) {
        s.drawFull(kPhotoFrameInside);
        // The lens lies in the frame as its own small picture; the large one is its panel's.
        room::CloseupItem lens;
        lens.closeup = kPhotoFrameView;
        lens.state = kFrameOpen;
        lens.drawAt = kMagnifierAt;
        lens.scale = 1;
        lens.item = kMagnifier;
        lens.picture = kMagnifierInFrame;
        s.drawPickUpInCloseup(lens, taken(kMagnifier));
      } else {
        s.drawFull(kPhotoFrame);
        drawPrint(printShown(state));
      }
      break;
  }
}

void Room0::drawPrint(int print) {
  for (int t = 0; t < kTilesPerPrint; ++t) {
    if (t == kHoleTile[print] && st.r0PhotoHole[print] == 1) continue;
    s.drawTurned(kTile + kTilesPerPrint * print + t, tileAt(t), 90.0f * static_cast<float>(st.r0Photo[print][t]));
  }
}

void Room0::act_item_views() {
  int& box = s.itemView(kMatchBox);
  if (taken(kMatch) == 0 && played(box, 1)) {
    box = 2;
    taken(kMatch) = 1;
    s.add_tool(kMatch);
    s.vibrateIfOn();
    s.consumeTap();
  }
  int& match = s.itemView(kMatch);
  if (holding(kMatchBox) && played(match, 1)) {
    match = 2;
    s.delete_tool(kMatchBox);
    st.r0MatchLit = 1;
    s.consumeTap();
  }
  actNotebook();
}

void Room0::actNotebook() {
  int& page = s.itemView(kNotebook);
  auto turn = [&](int from, const room::Rect& side, int to) {
    if (!s.frame_control(page, from, side)) return false;
    page = to;
    s.consumeTap();
    return true;
  };
  if (turn(kCover, kPageRight, kPage2)) {
    s.toolSearchFrame = 0;
    return;
  }
  if (turn(kPage2, kPageLeft, kCover) || turn(kPage2, kPageRight, kPage3) || turn(kPage3, kPageLeft, kPage2) ||
      turn(kPage3, kPageRight, kPage4) || turn(kPage4, kPageLeft, kPage3))
    return;
  if (taken(kPiece3) == 0 && s.frame_control(page, kPage2, kTileOnPageSpot)) {
    taken(kPiece3) = 1;
    s.add_tool(kPiece3);
    s.vibrateIfOn();
    page = kTileTaken;
    s.consumeTap();
  } else if (turn(kTileTaken, room::kPlayArea, kPage2)) {
  } else if (holding(kPaper0) && s.frame_control(page, kPage3, kPaper0Slot)) {
    st.r0Paper0Placed = 1;
    s.delete_tool(kPaper0);
    s.consumeTap();
  } else if (holding(kPaper1) && s.frame_control(page, kPage3, kPaper1Slot)) {
    st.r0Paper1Placed = 1;
    s.delete_tool(kPaper1);
    s.consumeTap();
  } else if (page == kPage3 && st.r0Paper0Placed == 1 && st.r0Paper1Placed == 1 && holding(kMagnifier) && s.tapFlag) {
    st.r0Page3Magnified = 1;
    s.delete_tool(kMagnifier);
    s.consumeTap();
  } else if (holding(kMatch) && played(page, kPage4)) {
    st.r0Page4Lit = 1;  // the match's heat does it, struck or not
    s.delete_tool(kMatch);
    s.consumeTap();
  }
}

// The view's backing is drawn by the base under this.
void Room0::draw_item_views() {
  for (int item = 1; item <= kItems; ++item) {
    const int state = s.itemView(item);
    if (state == 0) continue;
    switch (item) {
      case kMatchBox:
        s.drawInPanel(state == 1 ? kBigMatchBox : kBigMatch);
        if (state == 1) s.drawSearchMarkers(kMatchBoxViewMarks);
        break;
      case kMatch:
        s.drawInPanel(kBigMatch);
        if (st.r0MatchLit == 1) {
          if (++st.r0FireFrame > kFireFrames - 1) st.r0FireFrame = 0;
          const int f = st.r0FireFrame;
          if (f <= 4) s.draw(kFire0, room::kPanelAt);
          if (f >= 4 && f <= 9) s.draw(kFire1, room::kPanelAt);
          if (f >= 10 && f <= 14) s.draw(kFire2, room::kPanelAt);
          if (f >= 15) s.draw(kFire1, room::kPanelAt);
        }
        s.drawSearchMarkers(kMatchViewMarks);
        break;
      case kNotebook:
        drawNotebook(state);
        break;
      default:
        if (state == 1) s.drawItemPanel(item);
        break;
    }
  }
}

void Room0::drawNotebook(int state) {
  const bool both = st.r0Paper0Placed == 1 && st.r0Paper1Placed == 1;
  switch (state) {
    case kCover:
      s.drawInPanel(kBigNotebook);
      break;
    case kPage2:
    case kTileTaken:
      s.drawInPanel(kBigNotebookInside);
      if (state == kPage2 && taken(kPiece3) == 0) s.draw(kTileOnPage, room::kPanelAt);
      if (state == kPage2) s.drawSearchMarkers(kPage2Marks);
      break;
    case kPage3:
      s.drawInPanel(kBigNotebookInside2);
      if (st.r0Paper0Placed == 1) s.draw(kBigPaper0, kPaper0PlacedAt);
      if (st.r0Paper1Placed == 1) s.draw(kBigPaper1, kPaper1PlacedAt);
      if (st.r0Page3Magnified == 1) {
        s.draw(kClearP12, kClearP12At);
        if (both) fadeIn(page3FadeFrames_, st.r0Page3Fade);
      }
      drawCaption(both && st.r0Page3Magnified == 1 ? kRowMagnified : both ? kRowStrips : kRowSlots);
      s.drawSearchMarkers(kPage34Marks);
      break;
    case kPage4:
      s.drawInPanel(kBigNotebookInside);
      if (st.r0Page4Lit == 1) {
        s.draw(kLightHint, kLightHintAt);
        fadeIn(page4FadeFrames_, st.r0Page4Fade);
      }
      drawCaption(st.r0Page4Lit == 1 ? kRowWarmed : kRowBlank);
      s.drawSearchMarkers(kPage34Marks);
      break;
  }
  if (state == kCover || state == kPage2 || state == kPage3) s.draw(s.imgRightArrow, {430, 150});
  if (state == kPage2 || state == kPage3 || state == kPage4) s.draw(s.imgLeftArrow, {10, 150});
}

// The blank page's caption takes two rows in Japanese.
void Room0::drawCaption(int row) {
  s.drawText(row, kPageTextAt, true, text_panels::kMatField);
  if (row == kRowBlank && QXMain::sysLan == QXMain::intJp)
    s.drawText(row + 1, {kPageTextAt.x, kPageTextAt.y + kPageTextLine}, false, text_panels::kMatField);
}

// What the tables do not see: the match in its box, print 3's tile in the notebook and the magnifier in the frame.
std::vector<int> Room0::itemsLyingElsewhere() const {
  return s.notTaken({{kMatch, taken(kMatch)}, {kPiece3, taken(kPiece3)}, {kMagnifier, taken(kMagnifier)}});
}

}  // namespace

namespace opening {

QXRoom::Params room0Params() {
  QXRoom::Params p = QXLevel0_5::groupParams(0, kWalls);
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconPiece0;
  p.hints = kHints;
  p.opens = kOpens;
  p.lying = kLying;
  p.closeupItems = kInCloseups;
  p.viewMarks = kViewMarks;
  p.limits.closeups = kCloseupEnd;
  p.limits.overlays = kNotebookOnWallSpot.panel;
  p.limits.views = kMagnifierPanel;
  return p;
}

std::unique_ptr<OpeningRoom> makeRoom0(QXLevel0_5& scene) {
  return std::make_unique<Room0>(scene);
}

}  // namespace opening
