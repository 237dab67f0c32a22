// Room 4. Solution: take the pencil, scissors and bottle (bed wall), the book and, in the gilt cabinet, the knife
// (sofa wall), the mouse and the computer bag (computer wall). Cut the bottle with the scissors: the red key, which
// opens the back room (door wall): the paper. Unfold it: the card; rub it with the pencil: the wall lock's rows
// 0 6 0 3 and 3 2 8 2. The trunk (television wall) opens on the calendar's year 2 0 1 2: black key 1; the DVD player
// on the book's notes, play, speed, pause, back, stop: black key 3. The mouse opens twice on black key 4, the bag
// cut with the knife gives black key 2. The card in the reader slides the wall lock out; its rows set, each key goes
// into the keyhole of its bow's shape (circle top, triangle left, square bottom, diamond right); the wall opens.
#include <algorithm>
#include <array>
#include <span>

#include "rooms/0-5/kq_state.h"
#include "rooms/0-5/level04_layout.h"
#include "rooms/0-5/level0_5.h"
#include "rooms/framework/pieces.h"

using namespace level04;
using room::heldMini;
using room::HintPicture;
using room::live;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kFirstItem = kPencil, kLastItem = kItemEnd - 1;
// The door wall's blank pause after the card went in.
constexpr int kCardPause = 3;

// Big pictures by item id (entry k - 1), painted in item order; the ids below 23 are other rooms'.
constexpr auto kItemPictures = [] {
  std::array<int, kLastItem> pictures{};
  for (int k = kFirstItem; k <= kLastItem; ++k) pictures[static_cast<size_t>(k - 1)] = kBigPencil + (k - kFirstItem);
  return pictures;
}();
static_assert(kItemPictures[kCard - 1] == kBigCard);

constexpr float kSide = 0.3f;

constexpr room::HintPage page(std::initializer_list<HintPicture> pictures, int twoRowsIn = -1) {
  room::HintPage p;
  int i = 0;
  for (const HintPicture& picture : pictures) p.pictures[i++] = picture;
  p.twoRowsIn = twoRowsIn;
  return p;
}
constexpr HintPicture panelAt(Point at, float scale = room::kMiniatureScale) {
  return {HintPicture::kPanelFrame, 0, at, scale};
}
constexpr int kLiveWallLock = 0, kLiveTrunk = 1;

const room::HintPage kHints[] = {
    page({wallMini(0), lyingMini(kPencilOnWall), topBarMini(), marker({245, 166})}),
    page({wallMini(0), lyingMini(kScissorsOnWall), topBarMini(), marker({260, 172})}),
    page({wallMini(0), lyingMini(kBottleOnWall), topBarMini(), marker({236, 180})}),
    page({room::itemViewMini(), panelMini(kBottle), topBarMini(), heldMini(kScissors, 0), marker({160, 88}),
          marker({228, 142}, 1)}),
    page({wallMini(2), topBarMini(), heldMini(kRedKey, 0), marker({160, 88}), marker({250, 145}, 1)}),
    page({pictureMini(kDoorBackroom), pictureMini(kBigPaper, miniAt(kPaperAt, kPaperScale)), topBarMini(),
          marker({201, 179})}),
    page({room::itemViewMini(), panelMini(kPaper), marker({225, 140})}),
    page({wallMini(2), topBarMini(), heldMini(kCard, 0), marker({160, 88}), marker({230, 124}, 1)}),
    page({room::itemViewMini(), panelAt(room::kMiniPanelFrameAt), pictureAt(kBigPaper2, room::kMiniPanelAt), topBarMini(),
          heldMini(kPencil, 0), marker({160, 88}), marker({225, 141}, 1)}),
    page({pictureMini(kWallLock), live(kLiveWallLock)}),
    page({pictureMini(kTrunk), live(kLiveTrunk)}, QXMain::intJp),
    page({pictureMini(kTrunk2), pictureMini(kKeyInTrunk, miniAt(kKeyInTrunkAt)), marker({190, 138})}),
    page({wallMini(4), topBarMini(), lyingMini(kBagOnWall), marker({224, 179})}),
    page({room::itemViewMini(), panelMini(kBag), marker({218, 149})}),
    page({room::wallAt(1, {95, 110}, kSide), pictureAt(kGoldCabinet, {245, 110}, kSide),
          pictureAt(kBigKnife, {317, 155}, 0.12f), marker({130, 170}), marker({313, 155}, 1)}),
    page({room::itemViewMini(), panelAt(room::kMiniPanelFrameAt), pictureAt(kBigComputerBag2, room::kMiniPanelAt), topBarMini(),
          heldMini(kKnife, 0), marker({160, 88}), marker({228, 145}, 1)}),
    page({wallMini(1), topBarMini(), lyingMini(kBookOnWall), marker({164, 158})}),
    page({room::itemViewAt({95, 110}, kSide), panelAt({140, 126}, kSide), pictureAt(kBigBook2, {140, 128}, kSide),
          pictureAt(kDvdPlayer, {245, 110}, kSide), marker({150, 144}), marker({300, 163}, 1)},
         QXMain::intEn),
    page({pictureMini(kDvdPlayer2), topBarMini(), pictureMini(kKeyInDvd, miniAt(kKeyInDvdAt)), marker({195, 180})}),
    page({wallMini(4), topBarMini(), lyingMini(kMouseOnWall), marker({172, 162})}),
    page({room::itemViewMini(), panelAt(room::kMiniPanelFrameAt), pictureAt(kBigMouse3, room::kMiniPanelAt),
          pictureMini(kKeyInMouse, miniAt(kKeyInMouseAt)), marker({231, 149})},
         QXMain::intJp),
    page({room::wallAt(2, {95, 110}, kSide), pictureAt(kWallLockOut, {129, 133}, kSide),
          pictureAt(kWallLock2, {245, 110}, kSide), marker({132, 135}), marker({304, 149}, 1)},
         QXMain::intEn),
    page({pictureMini(kWallLock3), marker({225, 141})}),
};
static_assert(std::size(kHints) == 23);

// The locks' digits on hints 9 and 10, as the locks show them now.
constexpr Point kHintWallLockAt[8] = {{178, 120}, {215, 120}, {253, 120}, {290, 120},
                                      {178, 175}, {215, 175}, {253, 175}, {290, 175}};
constexpr Point kHintTrunkAt[4] = {{194, 140}, {222, 140}, {250, 140}, {278, 140}};

// Search markers of the walls (the views' are in their drawing).
constexpr Point kMarks0[] = {{265, 206}, {315, 220}, {249, 246}};
constexpr Point kMarks1[] = {{72, 187}, {160, 219}};
constexpr Point kMarks2[] = {{232, 102}, {274, 160}};
constexpr Point kMarks3[] = {{124, 221}, {267, 221}};
constexpr Point kMarks4[] = {{90, 199}, {212, 244}};
constexpr room::MarkerList kWallMarks[] = {kMarks0, kMarks1, kMarks2, kMarks3, kMarks4};

class Room4 : public OpeningRoomOf<opening::KqState> {
 public:
  using OpeningRoomOf::OpeningRoomOf;

  std::vector<int> itemsLyingElsewhere() const override;
  void act_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void restoreItemView(int item) override;
  void drawHintLive(int what) override;
  void walkSnapshot(room::Snapshot& snap, const room::KeyVisitor& visit) override {
    opening::walkKqSnapshot(st, s, snap, visit);
  }
  bool snapshotFits() const override;
  std::span<const Point> wallSearchMarks(int wall) override { return kWallMarks[wall]; }

 private:
  void actTrunk();
  void actDvd();
  void actWallLock();
  void actMouse();
  void actBag();
  void actPaper();
  bool trunkOpen() const { return room::showsCode(kTrunkUp, st.r4TrunkDigit); }
  bool wallLockSet() const { return room::showsCode(kWallLockCode, st.r4WallLockDigit); }
  bool keysHome() const {
    return std::all_of(std::begin(st.r4KeyPlace), std::end(st.r4KeyPlace),
                       [](int p) { return p == opening::kOwnPlace; });
  }
  void drawViewMarks(std::initializer_list<Point> marks) {
    s.drawSearchMarkers(std::span<const Point>(marks.begin(), marks.size()));
  }
};

void Room4::act_stage(int wall) {
  switch (wall) {
    case 2:
      if (s.overlay() == 0 && st.r4BackroomReady == 1 && holding(kRedKey) && s.tappedInside(kBackroomDoor)) {
        s.playHintSound();
        s.change_concrete(kBackroomView);
        s.consumeTap();
      }
      if (st.r4CardInserted == 0 && holding(kCard) && s.frame_control(s.overlay(), 0, kCardSlot)) {
        s.playHintSound();
        s.delete_tool(kCard);
        st.r4CardInserted = 1;
        s.overlay() = kCardPause;
        s.consumeTap();
      }
      if (st.r4CardInserted > 0) s.openOnTap(kWallLockOnWall, kWallLockView);
      s.stepOnTap(s.overlay(), kCardPause, room::kPlayArea, 0);
      break;
    case 3:
      if (s.frame_control(s.overlay(), 0, kDvdOnWall)) {
        // Entering the player darkens its lights and starts an unfinished order again.
        std::fill(std::begin(st.r4DvdLight), std::end(st.r4DvdLight), room::kFlashFrames);
        if (st.r4DvdProgress != 5) st.r4DvdProgress = 0;
        s.change_concrete(kDvdView);
        s.consumeTap();
      }
      break;
  }
}

// Room 4 has no blinking light on the television wall: it draws none. The lying items are the table's, drawn over
// this (the slid-out wall lock never shares the screen with them).
void Room4::draw_stage_move() {
  if (st.r4CardInserted > 0)
    s.draw(kWallLockOut, {kWallLockOutAt.x + static_cast<float>(QXMain::move_x[2]), kWallLockOutAt.y});
}

void Room4::act_closeups() {
  switch (s.concreteNumber) {
    case kBackroomView: {
      // Not the table's: taking the paper leaves the red key in the back room's door.
      const int had = taken(kPaper);
      s.pickUpInCloseup(kBackroomView, 1, kPaperSpot, kPaper, taken(kPaper), 3);
      if (!had && taken(kPaper)) s.delete_tool(kRedKey);
      break;
    }
    case kWallLockView:
      actWallLock();
      break;
    case kTrunkView:
      actTrunk();
      break;
    case kDvdView:
      actDvd();
      break;
  }
}

void Room4::actTrunk() {
  int& state = s.closeupState(kTrunkView);
  if (state == 1) {
    int shown = 0;  // the digits are read afresh every frame
    s.workWheels(kTrunkDown, st.r4TrunkDigit, shown);
    s.workWheels(kTrunkUp, st.r4TrunkDigit, shown);
    if (trunkOpen()) {
      s.playHintSound();
      state = 3;
    }
  }
}

void Room4::actDvd() {
  int& state = s.closeupState(kDvdView);
  if (state == 1) {
    for (int b = 0; b < 5; ++b) {
      if (!s.tapped(kDvdButtons[b])) continue;
      st.r4DvdLight[b] = 0;
      s.playButton();
      s.consumeTap();
      st.r4DvdProgress = room::pressInCode(st.r4DvdProgress, kDvdOrder, b);
    }
    if (st.r4DvdProgress == 5) {
      s.playHintSound();
      state = 3;
    }
  }
}

void Room4::actWallLock() {
  int& state = s.closeupState(kWallLockView);
  if (state == 1) state = kDigits;
  if (state == kDigits) {
    int shown = 0;
    s.workWheels(kWallLockCode, st.r4WallLockDigit, shown);
    if (wallLockSet()) {
      s.playHintSound();
      state = kKeyholesShown;
    }
  }
  if (state == kKeyholesShown) {
    using Seated = QXLevel0_5::Seated;
    int* place = st.r4KeyPlace;
    const Seated k1{kBlackKey1, &place[0]}, k2{kBlackKey2, &place[1]}, k3{kBlackKey3, &place[2]},
        k4{kBlackKey4, &place[3]};
    s.workSockets(kKeyholes, {{{k1, k4, k2, k3}, {k2, k1, k4, k3}, {k3, k1, k2, k4}, {k4, k1, k2, k3}}});
    if (keysHome()) state = kKeysHome;
  }
  if (s.frame_control(state, kKeysHome, room::kPlayArea)) {
    s.flagHintLock = 1;
    state = kOpened;
    s.playHintSound();
    s.consumeTap();
  }
  if (s.frame_control(state, kOpened, room::kPlayArea)) s.winRoom();
}

void Room4::draw_closeups() {
  const int state = s.closeupState(s.concreteNumber);
  switch (s.concreteNumber) {
    case kCabinetView:
      s.drawFull(kGoldCabinet);
      break;
    case kBackroomView:
      // The paper lies on the shelf until it is taken; the room behind stays as it was.
      s.drawFull(kDoorBackroom);
      if (taken(kPaper) == 0) s.draw(kBigPaper, kPaperAt, kPaperScale);
      if (state == 3) s.drawInPanel(kBigPaper);
      break;
    case kTrunkView:
      if (state == 1) {
        s.drawFull(kTrunk);
        for (int i = 0; i < 4; ++i) s.draw(kDigit + 10 * i + st.r4TrunkDigit[i], kTrunkDigitAt[i]);
      } else {
        s.drawFull(kTrunk2);
      }
      break;
    case kDvdView:
      if (state == 1) {
        s.drawFull(kDvdPlayer);
        const int lights[5] = {kDvdBackLight, kDvdPlayLight, kDvdPauseLight, kDvdStopLight, kDvdSpeedLight};
        for (int b = 0; b < 5; ++b) {
          if (room::flashFrame(st.r4DvdLight[b])) s.draw(lights[b], kDvdLightAt[b]);
        }
      } else {
        s.drawFull(kDvdPlayer2);
      }
      break;
    case kWallLockView:
      if (state <= kDigits) {
        s.drawFull(kWallLock);
        for (int i = 0; i < 8; ++i) s.draw(kDigit + 10 * i + st.r4WallLockDigit[i], kWallLockDigitAt[i]);
      } else if (state == kKeyholesShown || state == kKeysHome) {
        s.drawFull(kWallLock2);
        const int keys[4] = {kKeyInHole1, kKeyInHole2, kKeyInHole3, kKeyInHole4};
        const int own[4] = {0, 1, 2, 3};  // keys 1 to 4 belong top, left, bottom, right
        for (int k = 0; k < 4; ++k) s.drawSeated(kKeyholes, keys[k], st.r4KeyPlace[k], own[k]);
      } else if (state == kOpened) {
        s.drawFull(kWallLock3);
        s.drawText(kExitRow, kExitTextAt, true);
      }
      break;
  }
}

void Room4::restoreCloseup(int id) {
  int& state = s.closeupState(id);
  if (id == kTrunkView && trunkOpen()) state = 3;
  if (id == kDvdView && st.r4DvdProgress == 5) state = 3;
  if (id == kWallLockView && wallLockSet()) state = kKeyholesShown;
}

void Room4::restoreItemView(int item) {
  if (item != kPaper) return;
  if (taken(kCard) == 1) s.itemView(kPaper) = 4;
  if (taken(kCard) == 1 && st.r4HintNumberShown == 1) s.itemView(kPaper) = 5;
}

void Room4::act_item_views() {
  s.stepOnTap(s.itemView(kBook), 1, kViewArea, 2);
  if (taken(kRedKey) == 0 && holding(kScissors) && s.itemView(kBottle) == 1 && s.tappedInside(kViewArea)) {
    s.itemView(kBottle) = 3;
    s.delete_tool(kScissors);
    s.delete_tool(kBottle);
    s.add_tool(kRedKey);
    s.vibrateIfOn();
    taken(kRedKey) = 1;
    s.consumeTap();
  }
  actMouse();
  actBag();
  actPaper();
}

void Room4::actMouse() {
  int& state = s.itemView(kMouse);
  s.stepOnTap(state, 1, kViewArea, 2) || s.stepOnTap(state, 2, kViewArea, 3);
  if (taken(kBlackKey4) == 0 && state == 3 && s.tappedInside(kViewArea)) {
    s.delete_tool(kMouse);  // the view stays open on the key
    s.add_tool(kBlackKey4);
    s.vibrateIfOn();
    taken(kBlackKey4) = 1;
    state = 4;
    s.consumeTap();
  }
}

void Room4::actBag() {
  int& state = s.itemView(kBag);
  s.stepOnTap(state, 1, kViewArea, 2);
  if (holding(kKnife) && state == 2 && s.tappedInside(kViewArea)) {
    state = 4;
    s.delete_tool(kBag);
    s.delete_tool(kKnife);
    s.add_tool(kBlackKey2);
    s.vibrateIfOn();
    s.consumeTap();
  }
}

void Room4::actPaper() {
  int& state = s.itemView(kPaper);
  s.stepOnTap(state, 1, kViewArea, 2);
  if (taken(kCard) == 0 && state == 2 && s.tappedInside(kViewArea)) {
    s.add_tool(kCard);
    s.vibrateIfOn();
    taken(kCard) = 1;
    state = 3;
    s.consumeTap();
  }
  s.stepOnTap(state, 3, kViewArea, 4);
  if (st.r4HintNumberShown == 0 && holding(kPencil) && state == 4 && s.tappedInside(kViewArea)) {
    s.delete_tool(kPencil);
    st.r4HintNumberShown = 1;
    state = 5;
    s.consumeTap();
  }
}

// The view's backing is drawn by the framework under this; drawing it again here would lift it over the panel.
void Room4::draw_item_views() {
  for (int item = kFirstItem; item <= kLastItem; ++item) {
    const int state = s.itemView(item);
    if (state == 0) continue;
    switch (item) {
      case kBook:
        s.drawInPanel(state == 1 ? kBigBook : kBigBook2);
        if (state == 2) {
          s.draw(s.imgVk9WordBg, kWordsBarAt);
          const std::span<const Point> rows =
              QXMain::sysLan == QXMain::intEn ? std::span<const Point>(kBookRowsEnAt) : std::span<const Point>(kBookRowsAt);
          for (size_t r = 0; r < rows.size(); ++r) {
            const engine::LabelPtr label = s.levelLabel(4, kBookRows[r]);
            s.drawStringSize(kBookRowsSize, label, static_cast<int>(rows[r].x), static_cast<int>(rows[r].y), s.leftTop);
            s.standsOn(label, text_panels::kMatField);
          }
        }
        break;
      case kBottle:
        s.drawInPanel(state == 1 ? kBigBottle : kBigRedKey);
        if (state == 1) drawViewMarks({{226, 140}});
        break;
      case kMouse:
        if (state <= 3) s.drawInPanel(state == 1 ? kBigMouse : state == 2 ? kBigMouse2 : kBigMouse3);
        if (state == 3 && taken(kBlackKey4) == 0) s.draw(kKeyInMouse, kKeyInMouseAt);
        if (state == 4) s.drawInPanel(kBigBlackKey4);
        if (state <= 2) drawViewMarks({{226, 140}});
        if (state == 3) drawViewMarks({{241, 170}});
        break;
      case kBag:
        if (state <= 2) s.drawInPanel(state == 1 ? kBigComputerBag : kBigComputerBag2);
        if (state == 4) s.drawInPanel(kBigBlackKey2);
        if (state <= 2) drawViewMarks({{226, 140}});
        break;
      case kPaper:
        s.drawInPanel(state == 1 ? kBigPaper : state == 3 ? kBigCard : kBigPaper2);
        if (state == 5) s.draw(kHintNumber, kHintNumberAt);
        if (state == 1 || state == 4) drawViewMarks({{226, 140}});
        break;
      default:
        if (state == 1) s.drawInPanel(kItemPictures[item - 1]);
        break;
    }
  }
}

void Room4::drawHintLive(int what) {
  if (what == kLiveWallLock) {
    for (int i = 0; i < 8; ++i) s.draw(kDigit + 10 * i + st.r4WallLockDigit[i], kHintWallLockAt[i], 0.4f);
  } else {
    for (int i = 0; i < 4; ++i) s.draw(kDigit + 10 * i + st.r4TrunkDigit[i], kHintTrunkAt[i], 0.4f);
  }
}

// A stored room that fits: its ids numbered as the rooms number them and every value of room 4 in its range.
bool Room4::snapshotFits() const {
  if (!st.idsFit() || !takenFlagsFit(kFirstItem, kLastItem)) return false;
  for (int f : {st.r4CardInserted, st.r4HintNumberShown}) {
    if (!within(f, 0, 1)) return false;
  }
  if (st.r4BackroomReady != 1 || !within(st.r4DvdProgress, 0, 5)) return false;
  for (int l : st.r4DvdLight) {
    if (!within(l, 0, room::kFlashFrames)) return false;
  }
  for (int d : st.r4TrunkDigit) {
    if (!within(d, 0, 9)) return false;
  }
  for (int d : st.r4WallLockDigit) {
    if (!within(d, 0, 9)) return false;
  }
  for (int k = 0; k < 4; ++k) {
    if (!within(st.r4KeyPlace[k], 0, 5) || !within(s.st.socketFull[k], 0, 1)) return false;
  }
  return true;
}

// What the tables do not see: the red key in the bottle, black key 4 in the mouse, the paper in the back room and the
// card in the paper. The second black key is cut from the bag with no flag of its own.
std::vector<int> Room4::itemsLyingElsewhere() const {
  return s.notTaken(
      {{kRedKey, taken(kRedKey)}, {kBlackKey4, taken(kBlackKey4)}, {kPaper, taken(kPaper)}, {kCard, taken(kCard)}});
}

}  // namespace

namespace opening {

QXRoom::Params room4Params() {
  QXRoom::Params p = QXLevel0_5::groupParams(4, kWalls);
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconPencil - (kFirstItem - 1);
  p.hints = kHints;
  p.opens = kOpens;
  p.lying = kLying;
  p.closeupItems = kInCloseups;
  p.viewMarks = kViewMarks;
  p.limits.closeups = kCloseupEnd;
  p.limits.overlays = 6;
  p.limits.views = 7;
  return p;
}

std::unique_ptr<OpeningRoom> makeRoom4(QXLevel0_5& scene) {
  return std::make_unique<Room4>(scene);
}

}  // namespace opening
