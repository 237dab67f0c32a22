// Room 2. Solution: take the book, box and rectangle (wall 0), piece bt and the circle (wall 1), the triangle,
// controller and CD player (wall 3), piece lt (wall 4). The book's page 2 holds piece rt; the small cabinet (wall 2)
// piece tt. In the box's view each piece goes into the hollow of its outline: bt top, rt left, tt bottom, lt right;
// the box opens on the red key, which opens the cabinet (wall 2): knife and x object. The controller gives
// battery2, which powers the CD player: it gives the CD, and the CD in the slot beside the blinking blue lamp (wall 4)
// stops the alarm. The knife opens the bed bottom (wall 0): the book's page 1 gives its rows 1 9 7 0 and 0 5 0 1;
// the magazine (wall 0) shows where the shapes go: triangle top, rectangle left, x bottom, circle right. Then the
// door: with the alarm still on the room is lost.
#include <algorithm>
#include <string>

#include "rooms/0-5/level02_layout.h"
#include "rooms/0-5/level0_5.h"
#include "rooms/framework/pieces.h"

using namespace level02;
using room::heldMini;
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

constexpr int kItems = kItemEnd - 1;

constexpr int kItemPictures[kItems] = {kBigBook,    kBigRt,         kBigLt,        kBigBt,       kBigTt,    kBigBox1,
                                       kBigRedKey,  kBigCircle,     kBigRectangle, kBigTriangle, kBigKnife, kBigXObject,
                                       kBigBattery, kBigController, kBigBattery2,  kBigCdPlayer, kBigCd};

constexpr float kSide = 0.3f;

// A hint's row of the room's texts: 2k for the first three, 2k + 2 from then on (row 6 is no hint's).
constexpr room::HintPage page(std::initializer_list<room::HintPicture> pictures, int hint) {
  room::HintPage p;
  int i = 0;
  for (const room::HintPicture& picture : pictures) p.pictures[i++] = picture;
  p.textRow = hint < 3 ? 2 * hint : 2 * hint + 2;
  return p;
}

constexpr room::HintPicture panelAt(Point at, float scale = room::kMiniatureScale) {
  return {room::HintPicture::kPanelFrame, 0, at, scale};
}

const room::HintPage kHints[] = {
    page({wallMini(0), lyingMini(kBoxOnWall), topBarMini(), marker({264, 160})}, 0),
    page({wallMini(0), lyingMini(kRectangleOnWall), topBarMini(), marker({184, 149})}, 1),
    page({wallMini(0), lyingMini(kBookOnWall), topBarMini(), marker({218, 165})}, 2),
    page({wallMini(1), lyingMini(kCircleOnWall), topBarMini(), marker({205, 172})}, 3),
    page({wallMini(1), lyingMini(kPieceBtOnWall), topBarMini(), marker({285, 165})}, 4),
    page({room::wallAt(2, {95, 110}, kSide), pictureAt(kSmallCabinet, {245, 110}, kSide),
          pictureAt(kBigTt2, {312, 182}, kSide), marker({154, 145}), marker({301, 175}, 1)},
         5),
    page({wallMini(3), lyingMini(kCdPlayerOnWall), topBarMini(), marker({231, 164})}, 6),
    page({wallMini(3), lyingMini(kControllerOnWall), topBarMini(), marker({198, 163})}, 7),
    page({wallMini(3), lyingMini(kTriangleOnWall), topBarMini(), marker({222, 183})}, 8),
    page({wallMini(4), lyingMini(kPieceLtOnWall), topBarMini(), marker({199, 117})}, 9),
    page({room::itemViewMini(), panelAt(room::kMiniPanelFrameAt), pictureAt(kBigBookBg, room::kMiniPanelAt),
          pictureMini(kRtBg, miniAt(kPieceRtOnPageAt)), marker({239, 139})},
         10),
    page({pictureMini(kBigBox3), pictureMini(kBigRedKey, miniAt(kKeyInBoxAt, kKeyInBoxScale)), marker({203, 149})}, 11),
    page({wallMini(2), topBarMini(), heldMini(kRedKey, 0), marker({160, 88}), marker({267, 134}, 1)}, 12),
    page({pictureMini(kBigCabinet), pictureMini(kBigKnife2, miniAt(kKnifeAt)),
          pictureMini(kBigXObject2, miniAt(kXObjectAt)), marker({200, 138}), marker({263, 165}, 1)},
         13),
    page({room::itemViewMini(), panelMini(kController), marker({225, 138})}, 14),
    page({room::itemViewMini(), panelMini(kCdPlayer), topBarMini(), heldMini(kBattery2, 0), marker({160, 88}),
          marker({228, 138}, 1)},
         15),
    page({room::itemViewMini(), panelMini(kCdPlayer), marker({248, 153})}, 16),
    page({wallMini(4), topBarMini(), heldMini(kCd, 0), marker({160, 88}), marker({267, 118}, 1)}, 17),
    page(
        {room::wallAt(0, {85, 110}, kSide), pictureAt(kBedBottom, {250, 110}, kSide), room::topBarAt({250, 110}, kSide),
         pictureAt(kBigKnife, {266, 111}, 0.06f), marker({127, 176}), marker({257, 105}, 1), marker({309, 138}, 2)},
        18),
    page({room::itemViewAt({95, 110}, kSide), panelAt({141, 126}, kSide), pictureAt(kBigBookBg, {141, 128}, kSide),
          room::textAt(kPageRows[0], {176, 150}, 4), room::textAt(kPageRows[1], {176, 155}, 4),
          pictureAt(kBedBottom2, {245, 110}, kSide), live(0), marker({162, 141})},
         19),
    page({pictureMini(kGameMagazine), marker({245, 156})}, 20),
    // The shapes stand in every other slot of the bar.
    page({pictureMini(kBedBottom3), topBarMini(), heldMini(kTriangle, 0), heldMini(kCircle, 2), heldMini(kRectangle, 4),
          heldMini(kXObject, 6), marker({160, 88}), marker({188, 88}, 1), marker({217, 88}, 2), marker({245, 88}, 3)},
         21),
    page({room::itemViewMini(), pictureMini(kGameExit, miniAt(kExitAt)), marker({230, 138})}, 22),
};
static_assert(std::size(kHints) == 23);

// The lock's digits on hint 19's miniature, as the lock shows them now.
constexpr Point kHintDigitAt[8] = {{263, 130}, {295, 130}, {326, 130}, {357, 130},
                                   {263, 175}, {295, 175}, {326, 175}, {357, 175}};

// Search markers of the walls (the views' are in their drawing).
constexpr Point kMarks0[] = {{124, 160}, {375, 249}, {200, 196}, {302, 191}, {377, 227}};
constexpr Point kMarks1[] = {{165, 220}, {359, 201}};
constexpr Point kMarks2[] = {{230, 165}, {315, 125}};
constexpr Point kMarks3[] = {{150, 198}, {226, 205}, {209, 245}};
constexpr Point kMarks4[] = {{149, 86}, {316, 86}};
constexpr room::MarkerList kWallMarks[] = {kMarks0, kMarks1, kMarks2, kMarks3, kMarks4};

// The room's own values at its start; what it has taken are the base's flags (taken(item)).
struct State {
  // The ids as the snapshot stores them; the rules use the layout's.
  int r2ItemIds[kItems] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  int r2ViewIds[4] = {kSmallCabinetView, kCabinetView, kBedBottomView, kMagazineView};
  int r2CabinetLocked = 1, r2BedBottomLocked = 1;
  int r2BoxBtPlaced = 0, r2BoxRtPlaced = 0, r2BoxTtPlaced = 0, r2BoxLtPlaced = 0;
  int r2CdPlayerPower = 0, r2AlarmOff = 0, r2AlarmOffCopy = 0, r2KeyBoxEmptied = 0;
  int r2TrianglePlace = 0, r2RectanglePlace = 0, r2XObjectPlace = 0, r2CirclePlace = 0;
  int r2AlarmBlinkFrame = 0;
  int savedSpare4 = 0, savedSpare5 = 0;
};

class Room2 : public OpeningRoomOf<State> {
 public:
  using OpeningRoomOf::OpeningRoomOf;

  void start() override;
  std::vector<int> itemsLyingElsewhere() const override;
  void act_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void restoreItemView(int item) override;
  void drawHintLive(int) override;
  // The hint button rests only while the exit view is the view shown.
  bool hintButtonLive() const override {
    return !(s.gameState == s.stateConcrete && s.concreteNumber == kBedBottomView &&
             s.concrete_frame[kBedBottomView] == kExitShown);
  }
  void walkSnapshot(room::Snapshot& snap, const room::KeyVisitor& visit) override;
  bool snapshotFits() const override;
  std::span<const Point> wallSearchMarks(int wall) override { return kWallMarks[wall]; }

 private:
  void actBedBottom();
  void actSockets();
  bool shapesHome() const {
    return st.r2TrianglePlace == kOwnPlace && st.r2RectanglePlace == kOwnPlace && st.r2XObjectPlace == kOwnPlace &&
           st.r2CirclePlace == kOwnPlace;
  }
  bool codeShown() const {
    const int digits[8] = {s.st.lockDigitsA[0], s.st.lockDigitsA[1], s.st.lockDigitsA[2], s.st.lockDigitsA[3],
                           s.st.lockDigitsB[0], s.st.lockDigitsB[1], s.st.lockDigitsB[2], s.st.lockDigitsB[3]};
    return std::equal(digits, digits + 8, kBedLock.code);
  }
  int& digit(int i) { return i < 4 ? s.st.lockDigitsA[i] : s.st.lockDigitsB[i - 4]; }
  void actBook();
  void actBox();
  void actController();
  void actCdPlayer();
  void drawViewMarks(std::initializer_list<Point> marks);
  int cdPlayerPicture(int state) const {
    if (state == 3) return kBigCdPlayerOpen;
    return st.r2CdPlayerPower >= 1 ? kBigCdPlayerPowered : kBigCdPlayer;
  }
};

// The rest of the room's start is its values' initialisers.
void Room2::start() {
  QXMain::game_mode = 1;
  s.toolSelectX = -1000;  // the cursor stays off screen until a slot is touched
}

// The tables hold what lies on the walls, the bed bottom, the magazine and the small cabinet; the big cabinet opens
// only once the red key has unlocked it, and the disc slot takes the CD.
void Room2::act_stage(int wall) {
  switch (wall) {
    case 2:
      if (s.overlay() == 0 && st.r2CabinetLocked == 1 && holding(kRedKey) && s.tappedInside(kCabinetLockOnWall)) {
        s.delete_tool(kRedKey);
        st.r2CabinetLocked = 0;
        s.change_concrete(kCabinetView);
        s.consumeTap();
      }
      if (st.r2CabinetLocked == 0) s.openOnTap(kCabinetLockOnWall, kCabinetView);
      break;
    case 4:
      if (s.frame_control(s.overlay(), 0, kAlarmSpot) && holding(kCd) && QXMain::game_mode == 1) {
        st.r2AlarmOffCopy = st.r2AlarmOff = 1;
        s.delete_tool(kCd);
        s.consumeTap();
      }
      break;
  }
}

// The lying items are the table's, drawn over this.
void Room2::draw_stage_move() {
  if (++st.r2AlarmBlinkFrame > 40) st.r2AlarmBlinkFrame = 0;
  if (st.r2AlarmOff == 0 && st.r2AlarmBlinkFrame >= 1 && st.r2AlarmBlinkFrame <= 19)
    s.draw(kAlarmLight, {kAlarmLightAt.x + static_cast<float>(QXMain::move_x[4]), kAlarmLightAt.y});
}

void Room2::act_closeups() {
  switch (s.concreteNumber) {
    case kCabinetView:
      // Not the table's: both lie, whatever the cabinet shows, until they are taken (one under the other's panel).
      s.pickUpInCloseup(kCabinetView, 1, kKnifeInCabinet, kKnife, taken(kKnife), 3);
      s.pickUpInCloseup(kCabinetView, 1, kXObjectInCabinet, kXObject, taken(kXObject), 5);
      break;
    case kBedBottomView:
      actBedBottom();
      break;
    case kMagazineView: {
      int& state = s.closeupState(kMagazineView);
      if (s.frame_control(state, 1, kMagazineCover)) {
        state = 2;
        s.consumeTap();
      }
      if (s.frame_control(state, 2, kMagazineText)) {
        state = 1;
        s.consumeTap();
      }
      break;
    }
  }
}

void Room2::actBedBottom() {
  int& state = s.closeupState(kBedBottomView);
  if (state == kShut && st.r2BedBottomLocked == 1 && holding(kKnife) && s.tappedInside(kBedBottomCut)) {
    s.delete_tool(kKnife);
    st.r2BedBottomLocked = 0;
    state = kLockShown;
    s.consumeTap();
  }
  if (state == kLockShown) {
    const int wheel = s.tapFlag ? room::wheelAt(kBedLock, s.touchX, s.touchY) : -1;
    if (wheel >= 0) {
      digit(wheel) = room::stepWheel(digit(wheel), 0, 9);
      s.consumeTap();
    }
    if (codeShown()) state = kSocketsShown;
  }
  if (state == kSocketsShown) {
    actSockets();
    if (shapesHome()) state = kSolved;
  }
  if (s.frame_control(state, kSolved, room::kPlayArea)) {
    state = kExitShown;
    s.flagHintLock = 1;
    s.consumeTap();
  }
  if (s.frame_control(state, kExitShown, room::kPlayArea) && QXMain::game_mode == 1) {
    if (st.r2AlarmOff == 1) {
      s.winRoom();
    } else {
      s.loseRoom();
    }
  }
}

// Any shape fits any socket; each socket's own shape is tried first.
void Room2::actSockets() {
  using Seated = QXLevel0_5::Seated;
  const Seated triangle{kTriangle, &st.r2TrianglePlace}, rectangle{kRectangle, &st.r2RectanglePlace},
      xObject{kXObject, &st.r2XObjectPlace}, circle{kCircle, &st.r2CirclePlace};
  s.workSockets(kSockets, {{{triangle, circle, rectangle, xObject},
                            {rectangle, triangle, circle, xObject},
                            {xObject, triangle, rectangle, circle},
                            {circle, triangle, rectangle, xObject}}});
}

void Room2::draw_closeups() {
  const int state = s.closeupState(s.concreteNumber);
  switch (s.concreteNumber) {
    case kSmallCabinetView:
      s.drawFull(kSmallCabinet);
      break;
    case kCabinetView:
      s.drawFull(kBigCabinet);
      if (!taken(kKnife)) s.draw(kBigKnife2, kKnifeAt);
      if (!taken(kXObject)) s.draw(kBigXObject2, kXObjectAt);
      if (state == 3) s.drawInPanel(kBigKnife);
      if (state == 5) s.drawInPanel(kBigXObject);
      break;
    case kBedBottomView:
      if (state == kShut) {
        s.drawFull(kBedBottom);
      } else if (state == kLockShown) {
        s.drawFull(kBedBottom2);
        for (int i = 0; i < 8; ++i) s.draw(kDigit + 10 * i + digit(i), kDigitAt[i]);
      } else if (state == kSocketsShown || state == kSolved) {
        s.drawFull(kBedBottom3);
        const std::pair<int, int> shapes[4] = {{kBigTriangle, st.r2TrianglePlace},
                                               {kBigCircle, st.r2CirclePlace},
                                               {kBigRectangle, st.r2RectanglePlace},
                                               {kBigXObject, st.r2XObjectPlace}};
        const int own[4] = {0, 3, 1, 2};  // each shape's own socket: top, right, left, bottom
        for (int i = 0; i < 4; ++i) s.drawSeated(kSockets, shapes[i].first, shapes[i].second, own[i]);
      } else if (state == kExitShown) {
        s.drawFull(s.imgToolsBg2);
        s.draw(kGameExit, kExitAt);
        s.drawText(kExitRow, kExitWordsAt, true, text_panels::kMatField);
      }
      break;
    case kMagazineView:
      s.drawFull(kGameMagazine);
      if (state == 2) s.drawText(kMagazineRow, kWordsAt, true);
      break;
  }
}

void Room2::drawViewMarks(std::initializer_list<Point> marks) {
  s.drawSearchMarkers(std::span<const Point>(marks.begin(), marks.size()));
}

void Room2::restoreCloseup(int id) {
  if (id != kBedBottomView) return;
  int& state = s.closeupState(id);
  if (shapesHome()) {
    state = kExitShown;
  } else if (codeShown() && st.r2BedBottomLocked == 0) {
    state = kSocketsShown;
  } else if (st.r2BedBottomLocked == 0) {
    state = kLockShown;
  }
}

void Room2::restoreItemView(int item) {
  if (item == kBox && st.r2BoxBtPlaced && st.r2BoxRtPlaced && st.r2BoxTtPlaced && st.r2BoxLtPlaced)
    s.itemView(kBox) = 4;
}

void Room2::act_item_views() {
  actBook();
  actBox();
  actController();
  actCdPlayer();
}

void Room2::actBook() {
  int& state = s.itemView(kBook);
  auto step = [&](int from, const room::Rect& r, int to) {
    if (!s.frame_control(state, from, r)) return false;
    state = to;
    s.consumeTap();
    return true;
  };
  step(1, kViewArea, 2);
  step(2, kPageLeft, 1);
  step(2, kPageRight, 3);
  step(3, kPageLeft, 2);
  if (taken(kPieceRt) == 0 && s.frame_control(state, 3, kPieceRtOnPage)) {
    taken(kPieceRt) = 1;
    s.add_tool(kPieceRt);
    s.vibrateIfOn();
    state = 4;
    s.consumeTap();
  }
  step(4, kViewArea, 3);
}

void Room2::actBox() {
  int& state = s.itemView(kBox);
  if (s.frame_control(state, 1, kViewArea)) {
    state = 2;
    s.consumeTap();
  }
  if (state == 2) {
    const std::pair<int, int*> pieces[4] = {{kPieceBt, &st.r2BoxBtPlaced},
                                            {kPieceRt, &st.r2BoxRtPlaced},
                                            {kPieceTt, &st.r2BoxTtPlaced},
                                            {kPieceLt, &st.r2BoxLtPlaced}};
    for (int k = 0; k < 4; ++k) {
      if (holding(pieces[k].first) && s.tapped(kBoxHollows[k])) {
        *pieces[k].second = 1;
        s.delete_tool(pieces[k].first);
        s.consumeTap();
      }
    }
    if (st.r2BoxBtPlaced && st.r2BoxRtPlaced && st.r2BoxTtPlaced && st.r2BoxLtPlaced) state = 3;
  }
  if (s.frame_control(state, 3, room::kPlayArea)) {
    state = 4;
    s.consumeTap();
  }
  if (taken(kRedKey) == 0 && s.frame_control(state, 4, kKeyInBox)) {
    taken(kRedKey) = 1;
    s.delete_tool(kBox);
    s.add_tool(kRedKey);
    st.r2KeyBoxEmptied = 1;
    s.vibrateIfOn();
    state = 5;
    s.consumeTap();
  }
}

void Room2::actController() {
  int& state = s.itemView(kController);
  if (s.frame_control(state, 1, kViewArea)) {
    state = 2;
    s.consumeTap();
  }
  if (taken(kBattery2) == 0 && QXMain::game_mode == 1 && s.frame_control(state, 2, kViewArea)) {
    taken(kBattery2) = 1;
    s.add_tool(kBattery2);
    s.vibrateIfOn();
    s.delete_tool(kController);
    state = 4;
    s.consumeTap();
  }
}

void Room2::actCdPlayer() {
  int& state = s.itemView(kCdPlayer);
  if (s.frame_control(state, 1, kViewArea)) {
    state = 2;
    s.consumeTap();
  }
  if (state == 2) {
    if (holding(kBattery2) && QXMain::game_mode == 1 && s.tapped(kViewArea)) {
      ++st.r2CdPlayerPower;
      s.delete_tool(kBattery2);
      s.consumeTap();
    }
    if (st.r2CdPlayerPower == 1 && s.tappedInside(kViewArea)) {
      st.r2CdPlayerPower = 2;
      s.consumeTap();
    }
    if (st.r2CdPlayerPower == 2 && s.tapped(kViewArea)) {
      state = 3;
      s.consumeTap();
    }
  }
  if (s.frame_control(state, 3, kViewArea)) {
    state = 4;
    s.consumeTap();
  }
  if (taken(kCd) == 0 && QXMain::game_mode == 1 && s.frame_control(state, 4, kViewArea)) {
    taken(kCd) = 1;
    s.add_tool(kCd);
    s.vibrateIfOn();
    s.delete_tool(kCdPlayer);
    state = 5;
    s.consumeTap();
  }
}

// The view's backing is drawn by the framework under this; drawing it again here would lift it over the panel.
void Room2::draw_item_views() {
  for (int item = 1; item <= kItems; ++item) {
    const int state = s.itemView(item);
    if (state == 0) continue;
    switch (item) {
      case kBook:
        if (state == 1) s.drawInPanel(kBigBook);
        if (state == 2 || state == 3) {
          s.draw(s.imgVk9ToolBg, {150, 55});
          s.draw(kBigBookBg, kBookPagesAt);
        }
        if (state == 2) {
          for (int r = 0; r < 2; ++r)
            s.drawStringSizeColor(kPageRowsSize, s.levelLabel(2, kPageRows[r]), static_cast<int>(kPageRowsAt[r].x),
                                  static_cast<int>(kPageRowsAt[r].y), s.centerTop, 0, 0, 0);
          s.draw(s.imgLeftArrow, kPageArrowLeft);
          s.draw(s.imgRightArrow, kPageArrowRight);
        }
        if (state == 3) {
          if (!taken(kPieceRt)) s.draw(kRtBg, kPieceRtOnPageAt);
          s.draw(s.imgLeftArrow, kPageArrowLeft);
          drawViewMarks({{268, 140}});
        }
        if (state == 4) s.drawInPanel(kBigRt, kPanelSmall);
        break;
      case kBox:
        if (state == 1) s.drawInPanel(kBigBox1);
        if (state == 2 || state == 3) {
          s.drawFull(kBigBox2);
          const std::pair<int, int> placed[4] = {{kBigBt, st.r2BoxBtPlaced},
                                                 {kBigRt, st.r2BoxRtPlaced},
                                                 {kBigTt, st.r2BoxTtPlaced},
                                                 {kBigLt, st.r2BoxLtPlaced}};
          for (int k = 0; k < 4; ++k) {
            if (placed[k].second) s.draw(placed[k].first, kBoxPieceAt[k]);
          }
          if (state == 2) drawViewMarks({{294, 164}, {231, 216}, {162, 164}, {231, 111}});
        }
        if (state == 4) {
          s.drawFull(kBigBox3);
          if (!taken(kRedKey)) s.draw(kBigRedKey, kKeyInBoxAt, kKeyInBoxScale);
        }
        if (state == 5) s.drawInPanel(kBigRedKey);
        break;
      case kController:
        // Opened, the remote shows the battery it holds.
        if (state == 1) s.drawInPanel(kBigController);
        if (state == 2) s.drawInPanel(kBigControllerOpen);
        if (state == 4) s.drawInPanel(kBigBattery2);
        if (state == 1) drawViewMarks({{226, 139}});
        break;
      case kCdPlayer:
        // Every step shows at once: the battery in its well, then the light, then the lid up on the disc.
        if (state <= 3) s.drawInPanel(cdPlayerPicture(state));
        if ((state == 2 || state == 3) && st.r2CdPlayerPower == 2) s.draw(kCdSwitchOn, kCdSwitchAt);
        if (state >= 4) s.drawInPanel(kBigCd);
        if (state == 1) drawViewMarks({{226, 139}});
        if (state == 2) drawViewMarks({{270, 169}});
        break;
      case kPieceRt:
      case kPieceLt:
      case kPieceBt:
      case kPieceTt:
        if (state == 1) s.drawInPanel(kItemPictures[item - 1], kPanelSmall);
        break;
      default:
        if (state == 1) s.drawInPanel(kItemPictures[item - 1]);
        break;
    }
  }
}

void Room2::drawHintLive(int) {
  for (int i = 0; i < 8; ++i) s.draw(kDigit + 10 * i + digit(i), kHintDigitAt[i], kSide);
}

// The one layout this room writes (at its loss) and reads: keys "game1" to "game127", no decimal keys.
void Room2::walkSnapshot(room::Snapshot& snap, const room::KeyVisitor& visit) {
  int key = 1;
  auto put = [&](int& field) { visit("game" + std::to_string(key++), field); };
  put(st.savedSpare4);
  put(st.savedSpare5);
  for (int w : {0, 1, 4, 2, 3}) put(snap.moveX[static_cast<size_t>(w)]);
  put(snap.currentStage);
  put(snap.toolSelectX);
  put(snap.flagStageMove);
  put(st.r2CabinetLocked);
  put(st.r2BedBottomLocked);
  for (int& f : snap.stageFrame) put(f);
  for (int& f : snap.toolSlot) put(f);
  for (int i = 0; i < 20; ++i) put(snap.toolFrame[static_cast<size_t>(i)]);
  for (int i = 0; i < 6; ++i) put(snap.concreteFrame[static_cast<size_t>(i)]);
  for (int& d : s.st.lockDigitsA) put(d);
  for (int& d : s.st.lockDigitsB) put(d);
  for (int* f : {&st.r2BoxLtPlaced, &st.r2BoxTtPlaced, &st.r2BoxRtPlaced,   &st.r2BoxBtPlaced, &taken(kBook),
                 &taken(kPieceRt),  &taken(kPieceBt),  &taken(kPieceLt),    &taken(kPieceTt),  &taken(kBox),
                 &taken(kRedKey),   &taken(kCircle),   &taken(kRectangle),  &taken(kTriangle), &taken(kKnife),
                 &taken(kXObject),  &taken(kBattery),  &taken(kController), &taken(kBattery2), &taken(kCdPlayer),
                 &taken(kCd)})
    put(*f);
  for (int& id : st.r2ItemIds) put(id);
  for (int& id : st.r2ViewIds) put(id);
  for (int* f : {&st.r2CdPlayerPower, &st.r2AlarmOff, &st.r2XObjectPlace, &st.r2CirclePlace, &st.r2TrianglePlace,
                 &st.r2RectanglePlace})
    put(*f);
  for (int& f : s.st.socketFull) put(f);
  put(snap.gameStage);
  put(snap.touchX);
  put(snap.touchY);
  put(snap.savedSpare1);
  put(snap.savedSpare2);
  put(QXMain::game_mode);
  put(snap.concreteNumber);
  put(snap.toolSelected);
  put(snap.savedPlayTime);
  put(st.r2KeyBoxEmptied);
  put(st.r2AlarmOffCopy);
}

bool Room2::snapshotFits() const {
  for (int k = 0; k < kItems; ++k) {
    if (st.r2ItemIds[k] != k + 1) return false;
  }
  for (int k = 0; k < 4; ++k) {
    if (st.r2ViewIds[k] != k + 1 || !within(s.st.socketFull[k], 0, 1)) return false;
    if (!within(s.st.lockDigitsA[k], 0, 9) || !within(s.st.lockDigitsB[k], 0, 9)) return false;
  }
  for (int f : {taken(kBook),      taken(kPieceRt),  taken(kPieceLt),    taken(kPieceBt),      taken(kPieceTt),
                taken(kBox),       taken(kRedKey),   taken(kCircle),     taken(kRectangle),    taken(kTriangle),
                taken(kKnife),     taken(kXObject),  taken(kBattery),    taken(kController),   taken(kBattery2),
                taken(kCdPlayer),  taken(kCd),       st.r2CabinetLocked, st.r2BedBottomLocked, st.r2BoxBtPlaced,
                st.r2BoxRtPlaced,  st.r2BoxTtPlaced, st.r2BoxLtPlaced,   st.r2AlarmOff,        st.r2AlarmOffCopy,
                st.r2KeyBoxEmptied}) {
    if (!within(f, 0, 1)) return false;
  }
  for (int place : {st.r2TrianglePlace, st.r2RectanglePlace, st.r2XObjectPlace, st.r2CirclePlace}) {
    if (!within(place, 0, 5)) return false;
  }
  return within(st.r2CdPlayerPower, 0, 2) && QXMain::game_mode == 1;
}

// What the tables do not see: the page's piece, the box's key, the cabinet's two and what the controller and the
// CD player give. The first battery is never found here (its flag only travels with the snapshot).
std::vector<int> Room2::itemsLyingElsewhere() const {
  return s.notTaken({{kPieceRt, taken(kPieceRt)},
                     {kRedKey, taken(kRedKey)},
                     {kKnife, taken(kKnife)},
                     {kXObject, taken(kXObject)},
                     {kBattery2, taken(kBattery2)},
                     {kCd, taken(kCd)}});
}

}  // namespace

namespace opening {

QXRoom::Params room2Params() {
  QXRoom::Params p = QXLevel0_5::groupParams(2, kWalls);
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconBook;
  p.hints = kHints;
  p.opens = kOpens;
  p.lying = kLying;
  p.closeupItems = kInCloseups;
  p.viewMarks = kViewMarks;
  p.limits.closeups = kCloseupEnd;
  p.limits.overlays = 6;
  p.limits.views = 10;
  p.limits.parkedX = 1000;
  p.limits.cursorStartX = -1000;
  return p;
}

std::unique_ptr<OpeningRoom> makeRoom2(QXLevel0_5& scene) {
  return std::make_unique<Room2>(scene);
}

}  // namespace opening
