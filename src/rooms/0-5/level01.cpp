// Room 1. Solution: take the box (under the bed), the jade pieces (desk drawer, behind the bench, in the sofa), the
// rubber band (by the pillow) and the tweezer (brush pot). Open the box and lay each piece in the hollow of its
// outline: the lid opens on the paper clip. Bind the tweezer's tips with the band, then bend the clip with it three
// times. The bent clip opens the left cabinet by the door: the stick. The three numeral cards and the rule card set
// the circle lock right, down, up: the key, which opens the second cabinet: the iron briquette. Stick and briquette
// make the hammer, which breaks the tool box open: the iron wire, which picks the door's lock.
#include <algorithm>
#include <array>

#include "rooms/0-5/g5_state.h"
#include "rooms/0-5/level01_layout.h"
#include "rooms/0-5/level0_5.h"
#include "rooms/framework/pieces.h"

using namespace level01;
using room::HintPicture;
using room::marker;
using room::pictureAt;
using room::topBarAt;
using room::wallAt;

namespace {

constexpr int kFirstItem = kBox, kLastItem = kItemEnd - 1;

// Big pictures by item id (entry k - 1), painted in item order; the ids below 12 are room 0's.
constexpr auto kItemPictures = [] {
  std::array<int, kLastItem> pictures{};
  for (int k = kFirstItem; k <= kLastItem; ++k) pictures[static_cast<size_t>(k - 1)] = kBigBox + (k - kFirstItem);
  return pictures;
}();
static_assert(kItemPictures[kHammer - 1] == kBigHammer);

// ---- hint pages: a wall and its close-up side by side, or one view, with the item in hand shown in the bar ----
constexpr Point kLeft{95, 110}, kRight{245, 110}, kOne{145, 90}, kHeldSmall{111, 111}, kHeldInView{167, 92};
constexpr float kSide = 0.3f, kView = 0.4f, kSmall = 0.06f, kHeld = 0.08f;

constexpr room::HintPage page(std::initializer_list<HintPicture> pictures, int row = -1, int second = -1,
                              int twoRowsIn = -1) {
  room::HintPage p;
  int i = 0;
  for (const HintPicture& picture : pictures) p.pictures[i++] = picture;
  p.textRow = row;
  p.secondRow = second;
  p.twoRowsIn = twoRowsIn;
  return p;
}
// A wall and one of its close-ups side by side, with the thing it holds where it lies.
constexpr room::HintPage wallAndCloseup(int wall, int closeup, int thing, Point thingAt, Point mark1, Point mark2,
                                        int row = -1) {
  return page({wallAt(wall, kLeft, kSide), pictureAt(closeup, kRight, kSide), pictureAt(thing, thingAt, kSide),
               marker(mark1), marker(mark2)},
              row);
}
// The door wall with an item in hand, and the cabinet or box it opens.
constexpr room::HintPage doorWallWith(int held, int closeup, int thing, Point thingAt, Point mark1, Point mark2,
                                      int row) {
  return page({wallAt(3, kLeft, kSide), topBarAt(kLeft, kSide), pictureAt(held, kHeldSmall, kSmall),
               pictureAt(closeup, kRight, kSide), pictureAt(thing, thingAt, kSide), topBarAt(kRight, kSide, 1),
               marker({101, 106}), marker(mark1), marker(mark2)},
              row);
}
// An item's view with another item in hand.
constexpr room::HintPage viewWith(int viewed, int held, Point mark, int row, int second = -1) {
  return page({room::itemViewMini(), room::panelFrameAt({205, 112}), pictureAt(viewed, {205, 114}), room::topBarMini(),
               pictureAt(held, kHeldInView, kHeld), marker({160, 88}), marker(mark)},
              row, second);
}

const room::HintPage kHints[] = {
    wallAndCloseup(0, kDrawer, kPiece1InCloseup, {294, 150}, {168, 165}, {287, 145}),
    wallAndCloseup(2, kSofa, kPiece3InCloseup, {310, 168}, {150, 154}, {298, 160}),
    wallAndCloseup(3, kCabinetBack, kPiece2InCloseup, {320, 163}, {145, 174}, {310, 156}),
    wallAndCloseup(1, kUnderBed, kBoxInCloseup, {317, 139}, {152, 141}, {305, 130}),
    page({pictureAt(kBoxInside, kOne), pictureAt(kPaperClipInBox, {234, 142}), topBarAt(kOne, kView),
          marker({230, 138})},
         8, 10),
    wallAndCloseup(0, kBrushPot, kTweezerInCloseup, {313, 161}, {165, 151}, {307, 154}, 12),
    wallAndCloseup(1, kPillowSide, kRubberBandInCloseup, {351, 139}, {182, 138}, {339, 132}, 14),
    viewWith(kBigTweezer, kBigRubberBand, {240, 128}, 16),
    viewWith(kBigPaperClip, kBigTweezer, {228, 140}, 18, 20),
    [] {
      room::HintPage p =
          doorWallWith(kBigPaperClip3, kCabinet1, kStickInCloseup, {294, 173}, {114, 163}, {282, 168}, 22);
      p.twoRowsIn = QXMain::intEn;
      return p;
    }(),
    page({pictureAt(kCircleLockOpen, kOne), pictureAt(kKeyInLock, {237, 160}), topBarAt(kOne, kView),
          marker({225, 151})},
         24, 26),
    doorWallWith(kBigKey, kCabinet2, kIronBriquetteInCloseup, {293, 175}, {132, 160}, {280, 168}, 28),
    viewWith(kBigStick, kBigIronBriquette, {237, 124}, 30),
    doorWallWith(kBigHammer, kToolBoxOpen, kIronWireInCloseup, {313, 165}, {180, 170}, {303, 160}, 32),
    page({pictureAt(kDoor, kOne), topBarAt(kOne, kView), pictureAt(kBigIronWire, kHeldInView, kHeld), marker({160, 88}),
          marker({225, 115})},
         34),
};
static_assert(std::size(kHints) == 15);

constexpr room::MarkerList kWallMarks[] = {kMarks0, kMarks1, kMarks2, kMarks3};

class Room1 : public OpeningRoomOf<opening::G5State> {
 public:
  using OpeningRoomOf::OpeningRoomOf;

  std::vector<int> itemsLyingElsewhere() const override;
  void act_stage(int wall) override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void restoreItemView(int item) override;
  void walkSnapshot(room::Snapshot& snap, const room::KeyVisitor& visit) override {
    opening::walkG5Snapshot(st, s, snap, visit);
  }
  bool snapshotFits() const override { return opening::g5SnapshotFits(st, s); }
  void snapshotRestored() override;
  std::span<const Point> wallSearchMarks(int wall) override { return kWallMarks[wall]; }

 private:
  bool piecesPlaced() const { return st.r1BoxPiece1Placed && st.r1BoxPiece2Placed && st.r1BoxPiece3Placed; }
  bool lockOpen() const { return room::showsCode(kCircleLock, st.r1CircleDial); }
  // A door-wall cabinet opens to a touch with its item in hand, after the hint sound.
  void openCabinet(const Rect& spot, bool ready, int closeup);
  // A cabinet's pick-up, which uses up what opened it.
  void takeFromCabinet(int closeup, int item, int usedUp);
  void actCard(int closeup);
  void actCircleLock();
  void actToolBox();
  void actBox();
  void actClip();
  void drawView(std::span<const Point> marks) { s.drawSearchMarkers(marks); }
};

void Room1::act_stage(int wall) {
  if (wall != 3 || s.overlay() != 0) return;
  openCabinet(kCabinet1OnWall, holding(kPaperClip) && st.r1ClipBent == 1 && st.r1Cabinet1Ready == 1, kCabinet1View);
  openCabinet(kCabinet2OnWall, holding(kKey) && st.r1Cabinet2Ready == 1, kCabinet2View);
}

void Room1::openCabinet(const Rect& spot, bool ready, int closeup) {
  if (!ready || !s.tapped(spot)) return;
  s.playHintSound();
  s.change_concrete(closeup);
  s.consumeTap();
}

void Room1::act_closeups() {
  switch (s.concreteNumber) {
    case kDeskSideView:
    case kBedWallView:
    case kCabinetFrontView:
    case kDeskTopView:
      actCard(s.concreteNumber);
      break;
    case kCabinet1View:
      takeFromCabinet(kCabinet1View, kStick, kPaperClip);
      break;
    case kCabinet2View:
      takeFromCabinet(kCabinet2View, kIronBriquette, kKey);
      break;
    case kToolBoxView:
      actToolBox();
      break;
    case kDoorView:
      if (holding(kIronWire) && st.r1DoorReady == 1 && s.tapped(kDoorLock)) s.winRoom();
      break;
    case kCircleLockView:
      actCircleLock();
      break;
  }
}

// A card shows its caption on a tap, and hides it on the next.
void Room1::actCard(int closeup) {
  int& state = s.closeupState(closeup);
  if (state != 1 && state != 2) return;
  if (!s.tapped(room::kPlayArea)) return;
  state = state == 1 ? 2 : 1;
  s.consumeTap();
}

void Room1::takeFromCabinet(int closeup, int item, int usedUp) {
  const int had = taken(item);
  s.pickUpInCloseup(closeup, 1, kCabinetTakeSpot, item, taken(item), 2);
  if (!had && taken(item)) s.delete_tool(usedUp);
}

void Room1::actToolBox() {
  int& state = s.closeupState(kToolBoxView);
  if (state == 1 && st.r1ToolBoxLocked == 1 && holding(kHammer) && s.tapped(kToolBoxSpot)) {
    st.r1ToolBoxLocked = 0;
    s.delete_tool(kHammer);
    state = 3;
    s.consumeTap();
    return;
  }
  const int had = taken(kIronWire);
  s.pickUpInCloseup(kToolBoxView, 3, kToolBoxSpot, kIronWire, taken(kIronWire), 4);
  if (!had && taken(kIronWire)) s.playHintSound();
}

void Room1::actCircleLock() {
  int& state = s.closeupState(kCircleLockView);
  if (state != 1) return;
  int shown = 0;  // the needles are read afresh every frame
  s.workWheels(kCircleLock, st.r1CircleDial, shown);
  if (lockOpen()) {
    s.playHintSound();
    s.vibrateIfOn();
    state = 3;
  }
}

void Room1::draw_closeups() {
  const int id = s.concreteNumber;
  const int state = s.closeupState(id);
  for (const CardView& card : kCards) {
    if (card.closeup != id) continue;
    s.drawFull(kDeskSide + (id - kDeskSideView));
    s.draw(card.picture, card.at);
    if (state == 2) s.drawText(card.captionRow, kCaptionAt, true);
    return;
  }
  switch (id) {
    case kDrawerView:
      s.drawFull(kDrawer);
      break;
    case kBrushPotView:
      s.drawFull(kBrushPot);
      break;
    case kPillowSideView:
      s.drawFull(kPillowSide);
      break;
    case kUnderBedView:
      s.drawFull(kUnderBed);
      break;
    case kSofaView:
      s.drawFull(kSofa);
      break;
    case kCabinetBackView:
      s.drawFull(kCabinetBack);
      break;
    case kCabinet1View:
      s.drawFull(kCabinet1);
      s.drawPickUpInCloseup(kStickInCabinet, taken(kStick));
      break;
    case kCabinet2View:
      s.drawFull(kCabinet2);
      s.drawPickUpInCloseup(kIronBriquetteInCabinet, taken(kIronBriquette));
      break;
    case kToolBoxView:
      s.drawFull(state == 1 ? kToolBoxShut : kToolBoxOpen);
      if (state >= 3) s.drawPickUpInCloseup(kIronWireInToolBox, taken(kIronWire));
      break;
    case kDoorView:
      s.drawFull(kDoor);
      break;
    case kCircleLockView:
      if (state == 1) {
        s.drawFull(kCircleLockShut);
        for (int i = 0; i < 3; ++i) {
          const int d = st.r1CircleDial[i];
          const Point at = kNeedleAt[d];
          s.draw(kNeedle + 4 * i + kNeedleOrder[d], {at.x + kDialPitch[i], at.y});
        }
      } else {
        s.drawFull(kCircleLockOpen);
      }
      break;
  }
}

void Room1::restoreCloseup(int id) {
  if (id == kCircleLockView && lockOpen()) s.closeupState(id) = 3;
  if (id == kToolBoxView && st.r1ToolBoxLocked == 0) s.closeupState(id) = 3;
}

void Room1::restoreItemView(int item) {
  if (item == kBox && piecesPlaced()) s.itemView(kBox) = 4;
}

void Room1::act_item_views() {
  if (s.joinInView(kTweezer, kRubberBand, kTweezerFixedIcon, st.r1TweezerFixed)) s.itemView(kTweezer) = 2;
  actClip();
  actBox();
  int& stick = s.itemView(kStick);
  if (s.combineInView(kStick, kIronBriquette, kHammer, taken(kHammer))) stick = 2;
  if (s.frame_control(stick, 2, room::kPlayArea)) {
    stick = 3;
    s.consumeTap();
  }
}

// Each tap with the bound tweezer bends the clip once more; the third bend finishes it and the tweezer is done.
void Room1::actClip() {
  if (!holding(kTweezer) || st.r1TweezerFixed != 1 || !s.frame_control(s.itemView(kPaperClip), 1, room::kPlayArea))
    return;
  st.r1ClipBendStage = std::min(st.r1ClipBendStage + 1, 3);
  s.replaceIcon(kPaperClip, kBentClipIcons[st.r1ClipBendStage - 1]);
  s.consumeTap();
  if (st.r1ClipBendStage == 3) {
    st.r1ClipBent = 1;
    s.delete_tool(kTweezer);
    s.vibrateIfOn();
  }
}

void Room1::actBox() {
  int& state = s.itemView(kBox);
  if (s.frame_control(state, 1, room::kPlayArea)) {
    state = 2;
    s.consumeTap();
  }
  if (state == 2) {
    const struct {
      int piece;
      const Rect& hollow;
      int& placed;
    } hollows[] = {{kPiece1, kHollow1, st.r1BoxPiece1Placed},
                   {kPiece2, kHollow2, st.r1BoxPiece2Placed},
                   {kPiece3, kHollow3, st.r1BoxPiece3Placed}};
    for (const auto& h : hollows) s.fillSocket(h.hollow, h.piece, h.placed);
    if (piecesPlaced()) state = 3;
  }
  // The tap that lifts the lid is that step's alone: the clip under it waits for the next.
  if (s.frame_control(state, 3, room::kPlayArea)) {
    state = 4;
    s.consumeTap();
    return;
  }
  if (taken(kPaperClip) == 0 && s.frame_control(state, 4, kClipInBoxSpot)) {
    s.add_tool(kPaperClip);
    s.delete_tool(kBox);
    s.vibrateIfOn();
    taken(kPaperClip) = 1;
    state = 5;
    s.consumeTap();
  }
}

// The view's backing is drawn by the framework under this.
void Room1::draw_item_views() {
  for (int item = kFirstItem; item <= kLastItem; ++item) {
    const int state = s.itemView(item);
    if (state == 0) continue;
    switch (item) {
      case kTweezer:
        s.drawInPanel(kBigTweezer);
        if (st.r1TweezerFixed == 1) s.draw(kBigTweezerFixed, room::kPanelAt);
        if (state == 1) drawView(kTweezerViewMarks);
        break;
      case kPaperClip: {
        constexpr int kStages[4] = {kBigPaperClip, kBigPaperClip1, kBigPaperClip2, kBigPaperClip3};
        s.drawInPanel(kStages[st.r1ClipBendStage]);
        if (state == 1) drawView(kItemViewMarks);
        break;
      }
      case kBox:
        if (state == 1) {
          s.drawInPanel(kBigBox);
          drawView(kBoxViewMarks);
        } else if (state <= 3) {
          s.drawFull(kBoxOutside);
          if (st.r1BoxPiece1Placed) s.draw(kBigPiece1, kPiece1InBoxAt);
          if (st.r1BoxPiece2Placed) s.draw(kBigPiece2, kPiece2InBoxAt);
          if (st.r1BoxPiece3Placed) s.draw(kBigPiece3, kPiece3InBoxAt);
          if (state == 2) drawView(kBoxLidMarks);
        } else {
          s.drawFull(kBoxInside);
          if (taken(kPaperClip) == 0) s.draw(kPaperClipInBox, kClipInBoxAt);
          if (state == 5) s.drawInPanel(kBigPaperClip);
          if (state == 4) drawView(kBoxViewMarks);
        }
        break;
      case kStick:
        s.drawInPanel(state == 1 ? kBigStick : kBigHammer);
        if (state == 1) drawView(kItemViewMarks);
        break;
      default:
        if (state == 1) s.drawInPanel(kItemPictures[static_cast<size_t>(item - 1)]);
        break;
    }
  }
}

// A continued room shows the icons its items had changed into: the stored bends and binding reload them.
void Room1::snapshotRestored() {
  if (st.r1TweezerFixed == 1) s.replaceIcon(kTweezer, kTweezerFixedIcon);
  if (st.r1ClipBendStage > 0) s.replaceIcon(kPaperClip, kBentClipIcons[st.r1ClipBendStage - 1]);
}

// What the tables do not see: the clip in the box, the stick and the briquette in their cabinets, the wire in the
// tool box. The hammer is made, and lies nowhere.
std::vector<int> Room1::itemsLyingElsewhere() const {
  return s.notTaken({{kPaperClip, taken(kPaperClip)},
                     {kStick, taken(kStick)},
                     {kIronBriquette, taken(kIronBriquette)},
                     {kIronWire, taken(kIronWire)}});
}

}  // namespace

namespace opening {

QXRoom::Params room1Params() {
  QXRoom::Params p = QXLevel0_5::groupParams(1, kWalls);
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconBox - (kFirstItem - 1);
  p.hints = kHints;
  p.opens = kOpens;
  p.closeupItems = kInCloseups;
  p.viewMarks = kViewMarks;
  p.limits.closeups = kCloseupEnd;
  p.limits.overlays = 0;
  p.limits.views = 5;
  return p;
}

std::unique_ptr<OpeningRoom> makeRoom1(QXLevel0_5& scene) {
  return std::make_unique<Room1>(scene);
}

}  // namespace opening
