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
using room::live;
using room::marker;
using room::pictureAt;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kBook = 1, kPieceRt = 2, kPieceLt = 3, kPieceBt = 4, kPieceTt = 5, kBox = 6, kRedKey = 7, kCircle = 8,
              kRectangle = 9, kTriangle = 10, kKnife = 11, kXObject = 12, kBattery = 13, kController = 14,
              kBattery2 = 15, kCdPlayer = 16, kCd = 17;
constexpr int kItems = 17;
constexpr int kSmallCabinetView = 1, kCabinetView = 2, kBedBottomView = 3, kMagazineView = 4;
// The bed bottom's states.
constexpr int kShut = 1, kLockShown = 5, kSocketsShown = 8, kSolved = 9, kExitShown = 10;

constexpr int kItemPictures[kItems] = {kBigBook,    kBigRt,         kBigLt,        kBigBt,       kBigTt,    kBigBox1,
                                       kBigRedKey,  kBigCircle,     kBigRectangle, kBigTriangle, kBigKnife, kBigXObject,
                                       kBigBattery, kBigController, kBigBattery2,  kBigCdPlayer, kBigCd};

constexpr float kSide = 0.3f;
constexpr float kIcon = 0.08f;
constexpr Point kIconAt{167, 92};

// A hint's row of the room's texts: 2k for the first three, 2k + 2 from then on (row 6 is no hint's).
constexpr room::HintPage page(std::initializer_list<room::HintPicture> pictures, int hint) {
  room::HintPage p;
  int i = 0;
  for (const room::HintPicture& picture : pictures) p.pictures[i++] = picture;
  p.textRow = hint < 3 ? 2 * hint : 2 * hint + 2;
  return p;
}

constexpr room::HintPicture itemBg(Point at = {145, 90}, float scale = 0.4f) {
  return {room::HintPicture::kToolsBg, 0, at, scale};
}
constexpr room::HintPicture panelAt(Point at, float scale = 0.4f) {
  return {room::HintPicture::kPanelFrame, 0, at, scale};
}
constexpr room::HintPicture wallAt(int wall, Point at, float scale) {
  return {room::HintPicture::kWall, wall, at, scale};
}
constexpr room::HintPicture barAt(Point at, float scale) {
  return {room::HintPicture::kTopBar, 0, at, scale};
}

const room::HintPage kHints[] = {
    page({wallMini(0), pictureAt(kSmallBox2, {270, 163}), topBarMini(), marker({264, 160})}, 0),
    page({wallMini(0), pictureAt(kBigRectangle, {198, 159}, 0.02f), topBarMini(), marker({184, 149})}, 1),
    page({wallMini(0), pictureAt(kConcreteBook, {229, 173}), topBarMini(), marker({218, 165})}, 2),
    page({wallMini(1), pictureAt(kConcreteCircle, {216, 180}), topBarMini(), marker({205, 172})}, 3),
    page({wallMini(1), pictureAt(kConcreteDownHeart, {296, 174}), topBarMini(), marker({285, 165})}, 4),
    page({wallAt(2, {95, 110}, kSide), pictureAt(kSmallCabinet, {245, 110}, kSide),
          pictureAt(kBigTt2, {312, 182}, kSide), marker({154, 145}), marker({301, 175}, 1)},
         5),
    page({wallMini(3), pictureAt(kSmallCdPlayer2, {241, 172}), topBarMini(), marker({231, 164})}, 6),
    page({wallMini(3), pictureAt(kConcreteController, {211, 172}), topBarMini(), marker({198, 163})}, 7),
    page({wallMini(3), pictureAt(kConcreteUpTriangle, {234, 192}), topBarMini(), marker({222, 183})}, 8),
    page({wallMini(4), pictureAt(kBigLt, {212, 126}, 0.04f), topBarMini(), marker({199, 117})}, 9),
    page({itemBg(), panelAt({205, 112}), pictureAt(kBigBookBg, {205, 114}), pictureAt(kRtBg, {246, 143}),
          marker({239, 139})},
         10),
    page({pictureAt(kBigBox3, {145, 90}), pictureAt(kBigRedKey, {211, 154}, kIcon), marker({203, 149})}, 11),
    page({wallMini(2), topBarMini(), pictureAt(kBigRedKey, kIconAt, kIcon), marker({160, 88}), marker({267, 134}, 1)},
         12),
    page({pictureAt(kBigCabinet, {145, 90}), pictureAt(kBigKnife2, {269, 164}), pictureAt(kBigXObject2, {199, 137}),
          marker({200, 138}), marker({263, 165}, 1)},
         13),
    page({itemBg(), panelAt({205, 112}), pictureAt(kBigController, {205, 114}), marker({225, 138})}, 14),
    page({itemBg(), panelAt({205, 112}), pictureAt(kBigCdPlayer, {205, 114}), topBarMini(),
          pictureAt(kBigBattery2, kIconAt, kIcon), marker({160, 88}), marker({228, 138}, 1)},
         15),
    page({itemBg(), panelAt({205, 112}), pictureAt(kBigCdPlayer, {205, 114}), marker({248, 153})}, 16),
    page({wallMini(4), topBarMini(), pictureAt(kBigCd, kIconAt, kIcon), marker({160, 88}), marker({267, 118}, 1)}, 17),
    page({wallAt(0, {85, 110}, kSide), pictureAt(kBedBottom, {250, 110}, kSide), barAt({250, 110}, kSide),
          pictureAt(kBigKnife, {266, 111}, 0.06f), marker({127, 176}), marker({257, 105}, 1), marker({309, 138}, 2)},
         18),
    page({itemBg({95, 110}, kSide), panelAt({141, 126}, kSide), pictureAt(kBigBookBg, {141, 128}, kSide),
          room::textAt(kPageRows[0], {176, 150}, 4), room::textAt(kPageRows[1], {176, 155}, 4),
          pictureAt(kBedBottom2, {245, 110}, kSide), live(0), marker({162, 141})},
         19),
    page({pictureAt(kGameMagazine, {145, 90}), marker({245, 156})}, 20),
    page({pictureAt(kBedBottom3, {145, 90}), topBarMini(), pictureAt(kBigTriangle, {167, 92}, kIcon),
          pictureAt(kBigCircle, {195, 92}, kIcon), pictureAt(kBigRectangle, {223, 92}, kIcon),
          pictureAt(kBigXObject, {251, 92}, kIcon), marker({160, 88}), marker({188, 88}, 1), marker({217, 88}, 2),
          marker({245, 88}, 3)},
         21),
    page({itemBg(), pictureAt(kGameExit, {206, 120}), marker({230, 138})}, 22),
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

class Room2 : public OpeningRoom {
 public:
  using OpeningRoom::OpeningRoom;

  // The ids as the snapshot stores them; the rules use the constants above.
  int r2ItemIds[kItems] = {};
  int r2ViewIds[4] = {};
  int r2BookTaken = 0, r2PieceRtTaken = 0, r2PieceLtTaken = 0, r2PieceBtTaken = 0, r2PieceTtTaken = 0;
  int r2BoxTaken = 0, r2RedKeyTaken = 0, r2CircleTaken = 0, r2RectangleTaken = 0, r2TriangleTaken = 0;
  int r2KnifeTaken = 0, r2XObjectTaken = 0, r2BatteryTaken = 0, r2ControllerTaken = 0, r2Battery2Taken = 0;
  int r2CdPlayerTaken = 0, r2CdTaken = 0;
  int r2CabinetLocked = 1, r2BedBottomLocked = 1;
  int r2BoxBtPlaced = 0, r2BoxRtPlaced = 0, r2BoxTtPlaced = 0, r2BoxLtPlaced = 0;
  int r2CdPlayerPower = 0, r2AlarmOff = 0, r2AlarmOffCopy = 0, r2KeyBoxEmptied = 0;
  int r2TrianglePlace = 0, r2RectanglePlace = 0, r2XObjectPlace = 0, r2CirclePlace = 0;
  int r2AlarmBlinkFrame = 0;
  int savedSpare4 = 0, savedSpare5 = 0;

  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void draw_stage(int wall) override;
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
  bool holding(int item) const { return s.toolSelected == item; }
  void actBedBottom();
  void actSockets();
  bool shapesHome() const {
    return r2TrianglePlace == kOwnPlace && r2RectanglePlace == kOwnPlace && r2XObjectPlace == kOwnPlace &&
           r2CirclePlace == kOwnPlace;
  }
  bool codeShown() const {
    const int digits[8] = {s.lockDigitsA[0], s.lockDigitsA[1], s.lockDigitsA[2], s.lockDigitsA[3],
                           s.lockDigitsB[0], s.lockDigitsB[1], s.lockDigitsB[2], s.lockDigitsB[3]};
    return std::equal(digits, digits + 8, kBedLock.code);
  }
  int& digit(int i) { return i < 4 ? s.lockDigitsA[i] : s.lockDigitsB[i - 4]; }
  void actBook();
  void actBox();
  void actController();
  void actCdPlayer();
  void drawViewMarks(std::initializer_list<Point> marks);
};

void Room2::start() {
  for (int k = 0; k < kItems; ++k) r2ItemIds[k] = k + 1;
  for (int k = 0; k < 4; ++k) r2ViewIds[k] = k + 1;
  for (int* f :
       {&r2BookTaken,     &r2PieceRtTaken,    &r2PieceLtTaken,   &r2PieceBtTaken,  &r2PieceTtTaken, &r2BoxTaken,
        &r2RedKeyTaken,   &r2CircleTaken,     &r2RectangleTaken, &r2TriangleTaken, &r2KnifeTaken,   &r2XObjectTaken,
        &r2BatteryTaken,  &r2ControllerTaken, &r2Battery2Taken,  &r2CdPlayerTaken, &r2CdTaken,      &r2BoxBtPlaced,
        &r2BoxRtPlaced,   &r2BoxTtPlaced,     &r2BoxLtPlaced,    &r2CdPlayerPower, &r2AlarmOff,     &r2AlarmOffCopy,
        &r2KeyBoxEmptied, &r2TrianglePlace,   &r2RectanglePlace, &r2XObjectPlace,  &r2CirclePlace,  &savedSpare4,
        &savedSpare5})
    *f = 0;
  r2CabinetLocked = r2BedBottomLocked = 1;
  for (int i = 0; i < 4; ++i) s.lockDigitsA[i] = s.lockDigitsB[i] = s.socketFull[i] = 0;
  QXMain::game_mode = 1;
  s.toolSelectX = -1000;  // the cursor stays off screen until a slot is touched
}

void Room2::act_stage(int wall) {
  const bool play = QXMain::game_mode == 1;
  switch (wall) {
    case 0:
      s.pickUp(kBookOnWall, kBook, r2BookTaken);
      s.pickUp(kBoxOnWall, kBox, r2BoxTaken);
      s.pickUp(kRectangleOnWall, kRectangle, r2RectangleTaken);
      s.openOnTap(kBedBottomOnWall, kBedBottomView);
      s.openOnTap(kMagazineOnWall, kMagazineView);
      break;
    case 1:
      s.pickUp(kPieceBtOnWall, kPieceBt, r2PieceBtTaken);
      s.pickUp(kCircleOnWall, kCircle, r2CircleTaken);
      break;
    case 2:
      s.openOnTap(kSmallCabinetOnWall, kSmallCabinetView);
      if (s.overlay() == 0 && r2CabinetLocked == 1 && holding(kRedKey) && s.tappedInside(kCabinetLockOnWall)) {
        s.delete_tool(kRedKey);
        r2CabinetLocked = 0;
        s.change_concrete(kCabinetView);
        s.consumeTap();
      }
      if (r2CabinetLocked == 0) s.openOnTap(kCabinetLockOnWall, kCabinetView);
      break;
    case 3:
      s.pickUp(kTriangleOnWall, kTriangle, r2TriangleTaken);
      if (play) s.pickUp(kControllerOnWall, kController, r2ControllerTaken);
      if (play) s.pickUp(kCdPlayerOnWall, kCdPlayer, r2CdPlayerTaken);
      break;
    case 4:
      s.pickUp(kPieceLtOnWall, kPieceLt, r2PieceLtTaken);
      if (s.frame_control(s.overlay(), 0, kAlarmSpot) && holding(kCd) && play) {
        r2AlarmOffCopy = r2AlarmOff = 1;
        s.delete_tool(kCd);
        s.consumeTap();
      }
      break;
  }
}

void Room2::draw_stage(int) {
  for (const Lying* l : {&kBookOnWall, &kBoxOnWall, &kRectangleOnWall, &kPieceBtOnWall, &kCircleOnWall,
                         &kTriangleOnWall, &kControllerOnWall, &kCdPlayerOnWall, &kPieceLtOnWall})
    s.drawPanel(*l);
}

void Room2::draw_stage_move() {
  s.drawLying(kBoxOnWall, r2BoxTaken);
  s.drawLying(kBookOnWall, r2BookTaken);
  s.drawLying(kRectangleOnWall, r2RectangleTaken);
  s.drawLying(kPieceBtOnWall, r2PieceBtTaken);
  s.drawLying(kCircleOnWall, r2CircleTaken);
  s.drawLying(kCdPlayerOnWall, r2CdPlayerTaken);
  s.drawLying(kControllerOnWall, r2ControllerTaken);
  s.drawLying(kTriangleOnWall, r2TriangleTaken);
  if (++r2AlarmBlinkFrame > 40) r2AlarmBlinkFrame = 0;
  if (r2AlarmOff == 0 && r2AlarmBlinkFrame >= 1 && r2AlarmBlinkFrame <= 19)
    s.draw(kAlarmLight, {kAlarmLightAt.x + static_cast<float>(QXMain::move_x[4]), kAlarmLightAt.y});
  s.drawLying(kPieceLtOnWall, r2PieceLtTaken);
}

void Room2::act_closeups() {
  switch (s.concreteNumber) {
    case kSmallCabinetView:
      s.pickInCloseup(kSmallCabinetView, kPieceTtInCabinet, kPieceTt, r2PieceTtTaken, 3);
      break;
    case kCabinetView:
      s.pickInCloseup(kCabinetView, kKnifeInCabinet, kKnife, r2KnifeTaken, 3);
      s.pickInCloseup(kCabinetView, kXObjectInCabinet, kXObject, r2XObjectTaken, 5);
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
  if (state == kShut && r2BedBottomLocked == 1 && holding(kKnife) && s.tappedInside(kBedBottomCut)) {
    s.delete_tool(kKnife);
    r2BedBottomLocked = 0;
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
    if (r2AlarmOff == 1) {
      s.winRoom();
    } else {
      s.loseRoom();
    }
  }
}

// Any shape fits any socket; each socket's own shape is tried first.
void Room2::actSockets() {
  using Seated = QXLevel0_5::Seated;
  const Seated triangle{kTriangle, &r2TrianglePlace}, rectangle{kRectangle, &r2RectanglePlace},
      xObject{kXObject, &r2XObjectPlace}, circle{kCircle, &r2CirclePlace};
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
      if (state == 1 && !r2PieceTtTaken) s.draw(kBigTt2, kPieceTtAt);
      if (state == 3) s.drawInPanel(kBigTt, kPanelSmall);
      if (state == 1) drawViewMarks({{225, 243}});
      break;
    case kCabinetView:
      s.drawFull(kBigCabinet);
      if (!r2KnifeTaken) s.draw(kBigKnife2, kKnifeAt);
      if (!r2XObjectTaken) s.draw(kBigXObject2, kXObjectAt);
      if (state == 3) s.drawInPanel(kBigKnife, kPanel);
      if (state == 5) s.drawInPanel(kBigXObject, kPanel);
      if (state == 1) drawViewMarks({{325, 202}, {152, 133}});
      break;
    case kBedBottomView:
      if (state == kShut) {
        s.drawFull(kBedBottom);
        drawViewMarks({{229, 145}});
      } else if (state == kLockShown) {
        s.drawFull(kBedBottom2);
        for (int i = 0; i < 8; ++i) s.draw(kDigit + 10 * i + digit(i), kDigitAt[i]);
      } else if (state == kSocketsShown || state == kSolved) {
        s.drawFull(kBedBottom3);
        const std::pair<int, int> shapes[4] = {{kBigTriangle, r2TrianglePlace},
                                               {kBigCircle, r2CirclePlace},
                                               {kBigRectangle, r2RectanglePlace},
                                               {kBigXObject, r2XObjectPlace}};
        const int own[4] = {0, 3, 1, 2};  // each shape's own socket: top, right, left, bottom
        for (int i = 0; i < 4; ++i) s.drawSeated(kSockets, shapes[i].first, shapes[i].second, own[i]);
        if (state == kSocketsShown) drawViewMarks({{120, 160}, {230, 81}, {229, 229}, {336, 160}});
      } else if (state == kExitShown) {
        s.drawFull(s.imgToolsBg2);
        s.draw(kGameExit, kExitAt);
        s.drawText(kExitRow, kWordsAt, true);
      }
      break;
    case kMagazineView:
      s.drawFull(kGameMagazine);
      if (state == 2) s.drawText(kMagazineRow, kWordsAt, true);
      drawViewMarks({{259, 174}});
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
  } else if (codeShown() && r2BedBottomLocked == 0) {
    state = kSocketsShown;
  } else if (r2BedBottomLocked == 0) {
    state = kLockShown;
  }
}

void Room2::restoreItemView(int item) {
  if (item == kBox && r2BoxBtPlaced && r2BoxRtPlaced && r2BoxTtPlaced && r2BoxLtPlaced) s.itemView(kBox) = 4;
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
  if (r2PieceRtTaken == 0 && s.frame_control(state, 3, kPieceRtOnPage)) {
    r2PieceRtTaken = 1;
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
    const std::pair<int, int*> pieces[4] = {
        {kPieceBt, &r2BoxBtPlaced}, {kPieceRt, &r2BoxRtPlaced}, {kPieceTt, &r2BoxTtPlaced}, {kPieceLt, &r2BoxLtPlaced}};
    for (int k = 0; k < 4; ++k) {
      if (holding(pieces[k].first) && s.tapped(kBoxHollows[k])) {
        *pieces[k].second = 1;
        s.delete_tool(pieces[k].first);
        s.consumeTap();
      }
    }
    if (r2BoxBtPlaced && r2BoxRtPlaced && r2BoxTtPlaced && r2BoxLtPlaced) state = 3;
  }
  if (s.frame_control(state, 3, room::kPlayArea)) {
    state = 4;
    s.consumeTap();
  }
  if (r2RedKeyTaken == 0 && s.frame_control(state, 4, kKeyInBox)) {
    r2RedKeyTaken = 1;
    s.delete_tool(kBox);
    s.add_tool(kRedKey);
    r2KeyBoxEmptied = 1;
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
  if (r2Battery2Taken == 0 && QXMain::game_mode == 1 && s.frame_control(state, 2, kViewArea)) {
    r2Battery2Taken = 1;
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
      ++r2CdPlayerPower;
      s.delete_tool(kBattery2);
      s.consumeTap();
    }
    if (r2CdPlayerPower == 1 && s.tappedInside(kViewArea)) {
      r2CdPlayerPower = 2;
      s.consumeTap();
    }
    if (r2CdPlayerPower == 2 && s.tapped(kViewArea)) {
      state = 3;
      s.consumeTap();
    }
  }
  if (s.frame_control(state, 3, kViewArea)) {
    state = 4;
    s.consumeTap();
  }
  if (r2CdTaken == 0 && QXMain::game_mode == 1 && s.frame_control(state, 4, kViewArea)) {
    r2CdTaken = 1;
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
        if (state == 1) s.drawInPanel(kBigBook, kPanel);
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
          if (!r2PieceRtTaken) s.draw(kRtBg, kPieceRtOnPageAt);
          s.draw(s.imgLeftArrow, kPageArrowLeft);
          drawViewMarks({{268, 140}});
        }
        if (state == 4) s.drawInPanel(kBigRt, kPanelSmall);
        break;
      case kBox:
        if (state == 1) s.drawInPanel(kBigBox1, kPanel);
        if (state == 2 || state == 3) {
          s.drawFull(kBigBox2);
          const std::pair<int, int> placed[4] = {
              {kBigBt, r2BoxBtPlaced}, {kBigRt, r2BoxRtPlaced}, {kBigTt, r2BoxTtPlaced}, {kBigLt, r2BoxLtPlaced}};
          for (int k = 0; k < 4; ++k) {
            if (placed[k].second) s.draw(placed[k].first, kBoxPieceAt[k]);
          }
          if (state == 2) drawViewMarks({{294, 164}, {231, 216}, {162, 164}, {231, 111}});
        }
        if (state == 4) {
          s.drawFull(kBigBox3);
          if (!r2RedKeyTaken) s.draw(kBigRedKey, kKeyInBoxAt, kKeyInBoxScale);
        }
        if (state == 5) s.drawInPanel(kBigRedKey, kPanel);
        break;
      case kController:
        if (state <= 2) s.drawInPanel(kBigController, kPanel);
        if (state == 4) s.drawInPanel(kBigBattery2, kPanel);
        if (state == 1) drawViewMarks({{226, 139}});
        break;
      case kCdPlayer:
        if (state <= 3) s.drawInPanel(kBigCdPlayer, kPanel);
        if ((state == 2 || state == 3) && r2CdPlayerPower == 2) s.draw(kCdSwitchOn, kCdSwitchAt);
        if (state >= 4) s.drawInPanel(kBigCd, kPanel);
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
        if (state == 1) s.drawInPanel(kItemPictures[item - 1], kPanel);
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
  put(savedSpare4);
  put(savedSpare5);
  for (int w : {0, 1, 4, 2, 3}) put(snap.moveX[static_cast<size_t>(w)]);
  put(snap.currentStage);
  put(snap.toolSelectX);
  put(snap.flagStageMove);
  put(r2CabinetLocked);
  put(r2BedBottomLocked);
  for (int& f : snap.stageFrame) put(f);
  for (int& f : snap.toolSlot) put(f);
  for (int i = 0; i < 20; ++i) put(snap.toolFrame[static_cast<size_t>(i)]);
  for (int i = 0; i < 6; ++i) put(snap.concreteFrame[static_cast<size_t>(i)]);
  for (int& d : s.lockDigitsA) put(d);
  for (int& d : s.lockDigitsB) put(d);
  for (int* f :
       {&r2BoxLtPlaced,    &r2BoxTtPlaced,   &r2BoxRtPlaced,  &r2BoxBtPlaced,  &r2BookTaken,    &r2PieceRtTaken,
        &r2PieceBtTaken,   &r2PieceLtTaken,  &r2PieceTtTaken, &r2BoxTaken,     &r2RedKeyTaken,  &r2CircleTaken,
        &r2RectangleTaken, &r2TriangleTaken, &r2KnifeTaken,   &r2XObjectTaken, &r2BatteryTaken, &r2ControllerTaken,
        &r2Battery2Taken,  &r2CdPlayerTaken, &r2CdTaken})
    put(*f);
  for (int& id : r2ItemIds) put(id);
  for (int& id : r2ViewIds) put(id);
  for (int* f : {&r2CdPlayerPower, &r2AlarmOff, &r2XObjectPlace, &r2CirclePlace, &r2TrianglePlace, &r2RectanglePlace})
    put(*f);
  for (int& f : s.socketFull) put(f);
  put(snap.gameStage);
  put(snap.touchX);
  put(snap.touchY);
  put(snap.savedSpare1);
  put(snap.savedSpare2);
  put(QXMain::game_mode);
  put(snap.concreteNumber);
  put(snap.toolSelected);
  put(snap.savedPlayTime);
  put(r2KeyBoxEmptied);
  put(r2AlarmOffCopy);
}

bool Room2::snapshotFits() const {
  auto within = [](int v, int low, int high) { return low <= v && v <= high; };
  for (int k = 0; k < kItems; ++k) {
    if (r2ItemIds[k] != k + 1) return false;
  }
  for (int k = 0; k < 4; ++k) {
    if (r2ViewIds[k] != k + 1 || !within(s.socketFull[k], 0, 1)) return false;
    if (!within(s.lockDigitsA[k], 0, 9) || !within(s.lockDigitsB[k], 0, 9)) return false;
  }
  for (int f :
       {r2BookTaken,       r2PieceRtTaken,    r2PieceLtTaken,   r2PieceBtTaken,  r2PieceTtTaken, r2BoxTaken,
        r2RedKeyTaken,     r2CircleTaken,     r2RectangleTaken, r2TriangleTaken, r2KnifeTaken,   r2XObjectTaken,
        r2BatteryTaken,    r2ControllerTaken, r2Battery2Taken,  r2CdPlayerTaken, r2CdTaken,      r2CabinetLocked,
        r2BedBottomLocked, r2BoxBtPlaced,     r2BoxRtPlaced,    r2BoxTtPlaced,   r2BoxLtPlaced,  r2AlarmOff,
        r2AlarmOffCopy,    r2KeyBoxEmptied}) {
    if (!within(f, 0, 1)) return false;
  }
  for (int place : {r2TrianglePlace, r2RectanglePlace, r2XObjectPlace, r2CirclePlace}) {
    if (!within(place, 0, 5)) return false;
  }
  return within(r2CdPlayerPower, 0, 2) && QXMain::game_mode == 1;
}

// The first battery is never found here (its flag only travels with the snapshot).
std::vector<int> Room2::itemsLying() const {
  return s.notTaken({{kBook, r2BookTaken},
                     {kPieceRt, r2PieceRtTaken},
                     {kPieceLt, r2PieceLtTaken},
                     {kPieceBt, r2PieceBtTaken},
                     {kPieceTt, r2PieceTtTaken},
                     {kBox, r2BoxTaken},
                     {kRedKey, r2RedKeyTaken},
                     {kCircle, r2CircleTaken},
                     {kRectangle, r2RectangleTaken},
                     {kTriangle, r2TriangleTaken},
                     {kKnife, r2KnifeTaken},
                     {kXObject, r2XObjectTaken},
                     {kController, r2ControllerTaken},
                     {kBattery2, r2Battery2Taken},
                     {kCdPlayer, r2CdPlayerTaken},
                     {kCd, r2CdTaken}});
}

}  // namespace

namespace opening {

QXRoom::Params room2Params() {
  QXRoom::Params p = QXLevel0_5::groupParams(2, kWalls);
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconBook;
  p.hints = kHints;
  p.limits.items = kItems;
  p.limits.closeups = 5;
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
