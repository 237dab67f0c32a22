// Room 3. Solution: take the socket, the copper box and the gold box (sofa wall) and the right triangle from its
// painting; the up triangle, the blue battery and the spanner (bed wall) and the left triangle from its painting;
// the down triangle, the green battery and the CD player (computer wall). The spanner opens the copper box: the
// copper key. The four triangles go into the gold box's hollows, each pointing in: the gold key. Both batteries in
// the CD player and a tap on its switch: the silver key. The socket powers the old box (computer wall); its tiles
// set to 0 1 1 0 join its coin, its wheels set to 0 1 2 3 strike one: the blue key, which opens the bed wall's
// cabinet: the green box. The gold, silver and copper keys open the desk's three doors: three coins. The coins in
// the green box's slots throw its latch; the door slides open, and a tap leaves the room.
#include <algorithm>
#include <array>

#include "rooms/0-5/kq_state.h"
#include "rooms/0-5/level03_layout.h"
#include "rooms/0-5/level0_5.h"
#include "rooms/framework/pieces.h"

using namespace level03;
using room::heldMini;
using room::HintPicture;
using room::live;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::rightMiniAt;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kLastItem = kItemEnd - 1;

// Big pictures by item id (entry k - 1); 7, 15 and 16 are no item of this room.
constexpr std::array<int, kLastItem> kItemPictures = {
    kBigGreenBox, kBigSocket,       kBigBlueKey,       kBigGoldCoin,        kBigSilverCoin,    kBigCopperCoin,
    0,            kBigUpTriangle,   kBigDownTriangle,  kBigLeftTriangle,    kBigRightTriangle, kBigGreenBattery,
    kBigBlueBattery, kBigSpanner,   0,                 0,                   kBigCdPlayer,      kBigCopperBox,
    kBigCopperKey, kBigGoldBox,     kBigGoldKey,       kBigSilverKey};
constexpr int kNoItems[] = {7, 15, 16};
constexpr bool isItem(int k) {
  return k >= kGreenBox && k <= kLastItem && kItemPictures[static_cast<size_t>(k - 1)] != 0;
}

// A wall spot that opens its cabinet with its key in hand.
struct KeyedDoor {
  int wall;
  Rect spot;
  int key;
  int closeup;
};
constexpr KeyedDoor kKeyedDoors[] = {{0, kBlueCabinetOnWall, kBlueKey, kCabinetView},
                                     {4, kGoldDoorOnWall, kGoldKey, kGoldCabinetView},
                                     {4, kSilverDoorOnWall, kSilverKey, kSilverCabinetView},
                                     {4, kCopperDoorOnWall, kCopperKey, kCopperCabinetView}};

constexpr room::HintPage page(std::initializer_list<HintPicture> pictures, int twoRowsIn = -1) {
  room::HintPage p;
  int i = 0;
  for (const HintPicture& picture : pictures) p.pictures[i++] = picture;
  p.twoRowsIn = twoRowsIn;
  return p;
}
constexpr int kLiveTiles = 0, kLiveWheels = 1;
constexpr float kHeld = room::kMiniIconScale;
// Held items side by side in the miniature's bar, two slots apart.
constexpr HintPicture heldAt(int picture, int k) {
  return pictureAt(picture, {room::kMiniSlotAt.x + 28.0f * static_cast<float>(k), room::kMiniSlotAt.y}, kHeld);
}
constexpr float kSide = room::kSideMiniScale;

const room::HintPage kHints[] = {
    page({wallMini(1), lyingMini(kSocketOnWall), topBarMini(), marker({282, 183})}),
    page({pictureMini(kOldBox0), topBarMini(), heldMini(kSocket, 0), marker({160, 88}), marker({233, 149}, 1)}),
    page({pictureMini(kOldBox1), topBarMini(), live(kLiveTiles)}, QXMain::intEn),
    page({pictureMini(kOldBox2), topBarMini(), live(kLiveWheels)}, QXMain::intEn),
    page({pictureMini(kOldBox3), lyingMini(kBlueKeyInBox), marker({201, 125})}),
    page({wallMini(0), topBarMini(), heldMini(kBlueKey, 0), marker({160, 88}), marker({285, 143}, 1)}),
    page({pictureMini(kCabinet1), topBarMini(), pictureMini(kBigGreenBox, miniAt(kCabinetContent[0].content.drawAt)),
          marker({260, 170})}),
    page({room::wallAt(0, room::kLeftMiniAt, kSide), pictureAt(kWallPainting1, room::kRightMiniAt, kSide),
          pictureMini(kBigLeftTriangle, rightMiniAt(kLeftTriangleInPainting.drawAt, kLeftTriangleInPainting.scale)),
          marker({137, 146}), marker({316, 155}, 1)}),
    page({room::wallAt(1, room::kLeftMiniAt, kSide), pictureAt(kWallPainting2, room::kRightMiniAt, kSide),
          pictureMini(kBigRightTriangle, rightMiniAt(kRightTriangleInPainting.drawAt, kRightTriangleInPainting.scale)),
          marker({113, 140}), marker({255, 140}, 1)}),
    page({wallMini(0), lyingMini(kUpTriangleOnWall), topBarMini(), marker({166, 183})}),
    page({wallMini(4), lyingMini(kDownTriangleOnWall), topBarMini(), marker({289, 179})}),
    page({wallMini(1), lyingMini(kGoldBoxOnWall), topBarMini(), marker({192, 153})}),
    page({pictureMini(kGoldBox2), heldAt(kBigDownTriangle, 0), heldAt(kBigRightTriangle, 1), heldAt(kBigUpTriangle, 2),
          heldAt(kBigLeftTriangle, 3), marker({160, 88}), marker({188, 88}, 1), marker({217, 88}, 2),
          marker({245, 88}, 3)}),
    page({pictureMini(kGoldBox3), pictureMini(kBigGoldKey, miniAt(kGoldKeyAt, kKeyInBoxScale)), marker({198, 133})}),
    page({wallMini(4), topBarMini(), heldMini(kGoldKey, 0), marker({160, 88}), marker({240, 166}, 1)}),
    page({pictureMini(kGoldCabinet), topBarMini(), pictureMini(kStageGoldCoin, miniAt(kCoinAt)), marker({233, 153})}),
    page({wallMini(4), topBarMini(), lyingMini(kCdPlayerOnWall), marker({176, 168})}),
    page({wallMini(4), topBarMini(), lyingMini(kGreenBatteryOnWall), marker({263, 151})}),
    page({wallMini(0), topBarMini(), lyingMini(kBlueBatteryOnWall), marker({214, 165})}),
    page({room::itemViewMini(), panelMini(kCdPlayer), topBarMini(), heldMini(kBlueBattery, 0),
          heldAt(kBigGreenBattery, 1), marker({160, 88}), marker({188, 88}, 1), marker({228, 138}, 2)}),
    page({room::itemViewMini(), panelMini(kCdPlayer), marker({246, 153})}),
    page({room::itemViewMini(), panelMini(kCdPlayer), marker({228, 138})}),
    page({wallMini(4), topBarMini(), heldMini(kSilverKey, 0), marker({160, 88}), marker({261, 178}, 1)}),
    page({pictureMini(kGoldCabinet), topBarMini(), pictureMini(kStageSilverCoin, miniAt(kCoinAt)),
          marker({233, 153})}),
    page({wallMini(0), topBarMini(), lyingMini(kSpannerOnWall), marker({240, 178})}),
    page({wallMini(1), topBarMini(), lyingMini(kCopperBoxOnWall), marker({245, 162})}),
    page({room::itemViewMini(), panelMini(kCopperBox), topBarMini(), heldMini(kSpanner, 0), marker({160, 88}),
          marker({228, 138}, 1)}),
    page({pictureMini(kCopperBox2), pictureMini(kBigCopperKey, miniAt(kCopperKeyAt, kKeyInBoxScale)),
          marker({160, 88}), marker({192, 142}, 1)}),
    page({wallMini(4), topBarMini(), heldMini(kCopperKey, 0), marker({160, 88}), marker({241, 182}, 1)}),
    page({pictureMini(kGoldCabinet), topBarMini(), pictureMini(kStageCopperCoin, miniAt(kCoinAt)),
          marker({233, 153})}),
    page({pictureMini(kGreenBox2), heldAt(kBigGoldCoin, 0), heldAt(kBigSilverCoin, 1), heldAt(kBigCopperCoin, 2),
          marker({160, 88}), marker({188, 88}, 1), marker({217, 88}, 2)}),
    page({pictureMini(kGreenBox3), marker({227, 158})}),
};
static_assert(std::size(kHints) == 32);
constexpr int kHintsOnAPage = 24;

// The locks' places on hints 2 and 3, as the locks show them now.
constexpr Point kHintTileAt[4] = {{197, 146}, {223, 146}, {249, 148}, {274, 146}};
constexpr Point kHintWheelAt[4] = {{201, 154}, {229, 154}, {257, 154}, {285, 154}};
constexpr float kHintLockScale = 0.4f;

// Search markers of the walls (the door and television walls have none).
constexpr Point kMarks0[] = {{76, 248}, {190, 205}, {261, 248}, {373, 150}, {175, 150}};
constexpr Point kMarks1[] = {{97, 126}, {149, 182}, {273, 203}, {363, 240}};
constexpr Point kMarks4[] = {{38, 293}, {104, 213}, {125, 184}, {258, 205}, {258, 246}, {315, 238}, {382, 234}};
constexpr room::MarkerList kWallMarks[] = {kMarks0, kMarks1, {}, {}, kMarks4};

class Room3 : public OpeningRoomOf<opening::KqState> {
 public:
  using OpeningRoomOf::OpeningRoomOf;

  std::vector<int> itemsLyingElsewhere() const override;
  void act_stage(int wall) override;
  void draw_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  void restoreItemView(int item) override;
  bool opensItemView(int item) override;
  void drawHintLive(int what) override;
  void walkSnapshot(room::Snapshot& snap, const room::KeyVisitor& visit) override {
    opening::walkKqSnapshot(st, s, snap, visit);
  }
  bool snapshotFits() const override;
  std::span<const Point> wallSearchMarks(int wall) override { return kWallMarks[wall]; }

 private:
  int& placed(int item);
  int placed(int item) const { return const_cast<Room3*>(this)->placed(item); }
  bool allPlaced(std::initializer_list<int> items) const {
    return std::all_of(items.begin(), items.end(), [&](int k) { return placed(k) == 1; });
  }
  bool trianglesHome() const { return allPlaced({kDownTriangle, kRightTriangle, kUpTriangle, kLeftTriangle}); }
  bool coinsHome() const { return allPlaced({kGoldCoin, kSilverCoin, kCopperCoin}); }
  bool tilesSet() const { return room::showsCode(kTiles, s.st.lockDigitsA); }
  bool wheelsSet() const { return room::showsCode(kWheelsOn, s.st.lockDigitsB); }
  void actOldBox();
  void actCopperBox();
  void actGoldBox();
  void actCdPlayer();
  void actGreenBox();
  void drawOldBox(int state);

  // The sliding door of the ending: kept while the room's scene lives, as no start or snapshot sets it.
  int doorX_ = 0;
};

// The room's two kinds of placed flag share one question: is this item in its box?
int& Room3::placed(int item) {
  switch (item) {
    case kUpTriangle:
      return st.r3UpTrianglePlaced;
    case kDownTriangle:
      return st.r3DownTrianglePlaced;
    case kLeftTriangle:
      return st.r3LeftTrianglePlaced;
    case kRightTriangle:
      return st.r3RightTrianglePlaced;
    case kGoldCoin:
      return st.r3GoldCoinPlaced;
    case kSilverCoin:
      return st.r3SilverCoinPlaced;
    default:
      return st.r3CopperCoinPlaced;
  }
}

void Room3::act_stage(int wall) {
  if (wall == 1) s.pickUp(kGoldBoxOnWall, kGoldBox, taken(kGoldBox));
  if (wall == 4) s.pickUp(kCdPlayerOnWall, kCdPlayer, taken(kCdPlayer));
  const int ready[] = {st.r3CabinetReady, st.r3GoldLockReady, st.r3SilverLockReady, st.r3CopperLockReady};
  for (size_t k = 0; k < std::size(kKeyedDoors); ++k) {
    const KeyedDoor& d = kKeyedDoors[k];
    if (d.wall != wall || s.overlay() != 0 || ready[k] != 1 || !holding(d.key) || !s.tappedInside(d.spot)) continue;
    s.playHintSound();
    s.change_concrete(d.closeup);
    s.consumeTap();
  }
}

// The two lying items the room runs itself; the tables draw the others over this.
void Room3::draw_stage_move() {
  s.drawLying(kGoldBoxOnWall, taken(kGoldBox));
  s.drawLying(kCdPlayerOnWall, taken(kCdPlayer));
}

void Room3::draw_stage(int wall) {
  if (wall == kGoldBoxOnWall.wall) s.drawWallPanel(kGoldBoxOnWall);
  if (wall == kCdPlayerOnWall.wall) s.drawWallPanel(kCdPlayerOnWall);
}

void Room3::act_closeups() {
  if (s.concreteNumber == kOldBoxView) {
    actOldBox();
    return;
  }
  // A cabinet's content: taking it leaves the key in the cabinet's lock.
  for (const KeyedContent& c : kCabinetContent) {
    if (c.content.closeup != s.concreteNumber) continue;
    const int had = taken(c.content.item);
    s.pickUpInCloseup(c.content.closeup, c.content.state, c.content.spot, c.content.item, taken(c.content.item));
    if (!had && taken(c.content.item)) s.delete_tool(c.key);
  }
}

void Room3::actOldBox() {
  int& state = s.closeupState(kOldBoxView);
  if (state == kBoxUnplugged && st.r3SocketMissing == 1 && holding(kSocket) && s.tapped(room::kPlayArea)) {
    s.delete_tool(kSocket);
    st.r3SocketMissing = 0;
    std::copy(std::begin(kTilesAtPlug), std::end(kTilesAtPlug), s.st.lockDigitsA);
    state = kBoxTiles;
    s.consumeTap();
  }
  if (state == kBoxTiles) {
    int shown = 0;  // the tiles are read afresh every frame
    s.workWheels(kTiles, s.st.lockDigitsA, shown);
    if (tilesSet()) {
      std::copy(std::begin(kWheelsAtTiles), std::end(kWheelsAtTiles), s.st.lockDigitsB);
      s.playHintSound();
      state = kBoxTilesSolved;
    }
  }
  s.stepOnTap(state, kBoxTilesSolved, room::kPlayArea, kBoxWheels);
  if (state == kBoxWheels) {
    int shown = 0;
    s.workWheels(kWheelsBack, s.st.lockDigitsB, shown);
    s.workWheels(kWheelsOn, s.st.lockDigitsB, shown);
    if (wheelsSet()) {
      s.playHintSound();
      state = kBoxOpen;
    }
  }
}

void Room3::draw_closeups() {
  const int id = s.concreteNumber;
  switch (id) {
    case kOldBoxView:
      drawOldBox(s.closeupState(id));
      break;
    case kPainting1View:
      s.drawFull(kWallPainting1);
      break;
    case kPainting2View:
      s.drawFull(kWallPainting2);
      break;
    default:
      for (const KeyedContent& c : kCabinetContent) {
        if (c.content.closeup != id) continue;
        s.drawFull(id == kCabinetView         ? kCabinet1
                   : id == kGoldCabinetView   ? kGoldCabinet
                   : id == kSilverCabinetView ? kSilverCabinet
                                              : kCopperCabinet);
        s.drawPickUpInCloseup(c.content, taken(c.content.item));
      }
      break;
  }
}

void Room3::drawOldBox(int state) {
  if (state == kBoxTiles || state == kBoxTilesSolved) {
    s.drawFull(kOldBox1);
    for (int i = 0; i < 4; ++i)
      s.draw(state == kBoxTiles ? kToggle + 2 * i + s.st.lockDigitsA[i] : kToggleSolved + i, kTileAt[i]);
  } else if (state == kBoxWheels) {
    s.drawFull(kOldBox2);
    for (int i = 0; i < 4; ++i) s.draw(kWheel + 4 * i + s.st.lockDigitsB[i], kWheelAt[i]);
  } else if (state >= kBoxOpen) {
    s.drawFull(kOldBox3);  // the blue key and its panel are the table's
  } else {
    s.drawFull(kOldBox0);
  }
}

void Room3::restoreCloseup(int id) {
  if (id != kOldBoxView) return;
  int& state = s.closeupState(id);
  if (wheelsSet()) {
    state = kBoxOpen;
  } else if (tilesSet()) {
    state = kBoxWheels;
  } else if (st.r3SocketMissing == 0) {
    state = kBoxTiles;
  }
}

void Room3::restoreItemView(int item) {
  int& state = s.itemView(item);
  switch (item) {
    case kCopperBox:
      if (st.r3CopperBoxLocked == 1) {
        st.r3Spare = 0;
      } else {
        state = 3;
      }
      break;
    case kGoldBox:
      if (trianglesHome()) state = 4;
      break;
    case kCdPlayer:
      if (st.r3CdPower == kSwitchedOn) state = 3;
      break;
    case kGreenBox:
      if (coinsHome()) state = kLatchThrown;
      break;
  }
}

// The ending keeps the hints locked; the green box's own view may open again there, and the ending runs on from it.
bool Room3::opensItemView(int item) {
  return s.flagHintLock != 1 || item == kGreenBox;
}

void Room3::act_item_views() {
  actCopperBox();
  actGoldBox();
  actCdPlayer();
  actGreenBox();
}

void Room3::actCopperBox() {
  int& state = s.itemView(kCopperBox);
  if (state == 1 && st.r3CopperBoxLocked == 1 && holding(kSpanner) && s.tappedInside(kViewArea)) {
    s.delete_tool(kSpanner);
    st.r3CopperBoxLocked = 0;
    state = 3;
    s.playHintSound();
    s.consumeTap();
  }
  if (taken(kCopperKey) == 0 && s.frame_control(state, 3, kCopperKeySpot)) {
    s.delete_tool(kCopperBox);  // the view stays open on the empty box
    s.add_tool(kCopperKey);
    s.vibrateIfOn();
    taken(kCopperKey) = 1;
    state = 4;
    s.consumeTap();
  }
  s.stepOnTap(state, 4, kViewArea, 3);
}

void Room3::actGoldBox() {
  int& state = s.itemView(kGoldBox);
  s.stepOnTap(state, 1, kViewArea, 2);
  if (state == 2) {
    for (const Hollow& h : kHollows) {
      if (holding(h.item) && s.tapped(h.spot)) {
        placed(h.item) = 1;
        s.delete_tool(h.item);
        s.consumeTap();
      }
    }
    if (trianglesHome()) state = 4;
  }
  if (taken(kGoldKey) == 0 && s.frame_control(state, 4, kGoldKeySpot)) {
    s.delete_tool(kGoldBox);
    s.add_tool(kGoldKey);
    s.vibrateIfOn();
    taken(kGoldKey) = 1;
    state = 5;
    s.consumeTap();
  }
}

// Batteries go in one a tap, silently; the switch wants a tap of its own once both are in.
void Room3::actCdPlayer() {
  int& state = s.itemView(kCdPlayer);
  if (state == 1) {
    for (int battery : {kGreenBattery, kBlueBattery}) {
      if (holding(battery) && s.tapped(kViewArea)) {
        ++st.r3CdPower;
        s.delete_tool(battery);
        s.consumeTap();
      }
    }
    if (st.r3CdPower == kBatteriesIn && s.tapped(kViewArea)) {
      st.r3CdPower = kSwitchedOn;
      state = 3;
      s.consumeTap();
    }
  }
  if (taken(kSilverKey) == 0 && s.frame_control(state, 3, kViewArea)) {
    s.add_tool(kSilverKey);
    s.vibrateIfOn();
    s.delete_tool(kCdPlayer);
    taken(kSilverKey) = 1;
    state = 4;
    s.consumeTap();
  }
}

void Room3::actGreenBox() {
  int& state = s.itemView(kGreenBox);
  s.stepOnTap(state, kBoxShut, kViewArea, kBoxSlots);
  if (state == kBoxSlots) {
    for (const Slot& slot : kCoinSlots) {
      if (holding(slot.item) && s.tapped(slot.spot)) {
        placed(slot.item) = 1;
        s.delete_tool(slot.item);
        s.consumeTap();
      }
    }
    if (coinsHome()) state = kCoinsHome;
  }
  if (s.frame_control(state, kCoinsHome, room::kPlayArea)) {
    state = kLatchThrown;
    s.playHintSound();
    s.consumeTap();
  }
  if (s.frame_control(state, kLatchThrown, room::kPlayArea)) {
    state = kDoorShown;
    s.flagHintLock = 1;  // no way back from here: the view's back button and the hint button go
    s.playHintSound();
    s.consumeTap();
  }
  if (s.frame_control(state, kDoorShown, room::kPlayArea)) {
    state = kDoorSliding;
    s.flagHintLock = 1;
    s.playHintSound();
    doorX_ = 0;
    s.consumeTap();
  }
  if (state == kDoorSliding) {
    if (doorX_ > kDoorOpenX) doorX_ -= kDoorStep;
    if (doorX_ == kDoorOpenX && s.tapped(room::kPlayArea)) s.winRoom();
  }
}

// The view's backing is drawn by the framework under this.
void Room3::draw_item_views() {
  for (int item = kGreenBox; item <= kLastItem; ++item) {
    const int state = s.itemView(item);
    if (state == 0 || !isItem(item)) continue;
    switch (item) {
      case kCopperBox:
        if (state == 1) {
          s.drawInPanel(kBigCopperBox);
          s.drawSearchMarkers(kPanelMarks);
        } else {
          s.drawFull(kCopperBox2);
          if (state == 3 && taken(kCopperKey) == 0) s.draw(kBigCopperKey, kCopperKeyAt, kKeyInBoxScale);
          if (state == 4) s.drawInPanel(kBigCopperKey);
        }
        break;
      case kGoldBox:
        if (state == 1) s.drawInPanel(kBigGoldBox);
        if (state == 2) {
          s.drawFull(kGoldBox2);
          for (const Hollow& h : kHollows) {
            if (placed(h.item) == 1) s.draw(kItemPictures[static_cast<size_t>(h.item - 1)], h.at);
          }
          s.drawSearchMarkers(kGoldBoxMarks);
        }
        if (state == 4) {
          s.drawFull(kGoldBox3);
          if (taken(kGoldKey) == 0) s.draw(kBigGoldKey, kGoldKeyAt, kKeyInBoxScale);
        }
        if (state == 5) s.drawInPanel(kBigGoldKey);
        break;
      case kCdPlayer:
        s.drawInPanel(state == 4 ? kBigSilverKey : kBigCdPlayer);
        if (state == 3) s.draw(kCdSwitchOn, kSwitchOnAt);
        if (state == 1) s.drawSearchMarkers(kPanelMarks);
        break;
      case kGreenBox:
        if (state == kBoxShut) s.drawInPanel(kBigGreenBox);
        if (state == kBoxSlots) {
          s.drawFull(kGreenBox2);
          for (const Slot& slot : kCoinSlots) {
            if (placed(slot.item) == 1) s.draw(kItemPictures[static_cast<size_t>(slot.item - 1)], slot.at);
          }
          s.drawSearchMarkers(kGreenBoxMarks);
        }
        if (state == kCoinsHome || state == kLatchThrown || state == kDoorShown) s.drawFull(kGreenBox3);
        if (state == kDoorShown || state == kDoorSliding) {
          s.drawFull(kDoorOpenBg);
          s.draw(kDoor, {static_cast<float>(doorX_), 0});
        }
        break;
      default:
        if (state == 1) s.drawInPanel(kItemPictures[static_cast<size_t>(item - 1)]);
        break;
    }
  }
}

void Room3::drawHintLive(int what) {
  for (int i = 0; i < 4; ++i) {
    if (what == kLiveTiles) {
      s.draw(kToggle + 2 * i + s.st.lockDigitsA[i], kHintTileAt[i], kHintLockScale);
    } else {
      s.draw(kWheel + 4 * i + s.st.lockDigitsB[i], kHintWheelAt[i], kHintLockScale);
    }
  }
}

// A stored room that fits: its ids numbered as the rooms number them and every value of room 3 in its range; a CD
// player's power outside 0 to 3 could never switch it on. The bar's items are the base's to check (kNoItems).
bool Room3::snapshotFits() const {
  if (!st.idsFit()) return false;
  for (int item = kGreenBox; item <= kLastItem; ++item) {
    if (isItem(item) && !within(taken(item), 0, 1)) return false;
  }
  for (int f : {st.r3Item7Taken, st.r3SocketMissing, st.r3CopperBoxLocked, st.r3GoldCoinPlaced, st.r3SilverCoinPlaced,
                st.r3CopperCoinPlaced, st.r3LeftTrianglePlaced, st.r3RightTrianglePlaced, st.r3UpTrianglePlaced,
                st.r3DownTrianglePlaced}) {
    if (!within(f, 0, 1)) return false;
  }
  for (int f : {st.r3CabinetReady, st.r3GoldLockReady, st.r3SilverLockReady, st.r3CopperLockReady}) {
    if (f != 1) return false;
  }
  if (!within(st.r3CdPower, 0, kSwitchedOn)) return false;
  for (int i = 0; i < 4; ++i) {
    if (!within(s.st.lockDigitsA[i], kTiles.low, kTiles.high) ||
        !within(s.st.lockDigitsB[i], kWheelsOn.low, kWheelsOn.high))
      return false;
  }
  return true;
}

// What the tables do not see: the gold box and the CD player on their walls, the cabinets' contents and the keys in
// the copper box, the gold box and the CD player.
std::vector<int> Room3::itemsLyingElsewhere() const {
  return s.notTaken({{kGoldBox, taken(kGoldBox)},
                     {kCdPlayer, taken(kCdPlayer)},
                     {kGreenBox, taken(kGreenBox)},
                     {kGoldCoin, taken(kGoldCoin)},
                     {kSilverCoin, taken(kSilverCoin)},
                     {kCopperCoin, taken(kCopperCoin)},
                     {kCopperKey, taken(kCopperKey)},
                     {kGoldKey, taken(kGoldKey)},
                     {kSilverKey, taken(kSilverKey)}});
}

}  // namespace

namespace opening {

QXRoom::Params room3Params() {
  QXRoom::Params p = QXLevel0_5::groupParams(3, kWalls);
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconGreenBox;
  p.hints = kHints;
  p.hintsPerPage = kHintsOnAPage;
  p.opens = kOpens;
  p.lying = kLying;
  p.closeupItems = kInCloseups;
  p.viewMarks = kViewMarks;
  p.limits.noItems = kNoItems;
  p.limits.closeups = kCloseupEnd;
  p.limits.overlays = 8;
  p.limits.views = kBoxKeyPanel;
  return p;
}

std::unique_ptr<OpeningRoom> makeRoom3(QXLevel0_5& scene) {
  return std::make_unique<Room3>(scene);
}

}  // namespace opening
