// Room 5. Solution: pick up the purple key from the rug by the bed; take the paper clip and the wallet from the
// sideboard under the television and the plug from its end cupboard; take the card box from the desk and the green
// card from the computer's drive; take the blue card from the record cabinet by the sofa. The purple key opens the
// wallet on the yellow card, the paper clip the card box on the red card. The television takes the plug, then the
// cards as its screen asks for them: blue, yellow, green, red. The sideboard opens, a tap drops the floor's trap,
// and a last tap climbs down out of the room.
#include <algorithm>
#include <array>

#include "rooms/0-5/kq_state.h"
#include "rooms/0-5/level05_layout.h"
#include "rooms/0-5/level0_5.h"
#include "rooms/framework/pieces.h"

using namespace level05;

namespace {

// The television's glass as its close-up shows it, inside the scan lines, which stop 6 wall units short of its sides:
// the prompts are written on it.
constexpr float kTvNearScale = 480 / (kTvNear.x2 - kTvNear.x1);
constexpr float kScanMargin = 6;
constexpr text_panels::Panel kTvScreen{"television screen", (kTvGlass.x1 + kScanMargin - kTvNear.x1) * kTvNearScale,
                                       (kTvGlass.x2 - kScanMargin - kTvNear.x1) * kTvNearScale,
                                       (kTvGlass.y1 - kTvNear.y1) * kTvNearScale,
                                       (kTvGlass.y2 - kTvNear.y1) * kTvNearScale};

}  // namespace
using room::heldMini;
using room::HintPicture;
using room::lyingMini;
using room::marker;
using room::panelMini;
using room::pictureAt;
using room::pictureMini;
using room::rightMiniAt;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kFirstItem = kWallet, kLastItem = kItemEnd - 1;

// Big pictures by item id (entry k - 1); the ids below 37 are other rooms'.
constexpr auto kItemPictures = [] {
  std::array<int, kLastItem> pictures{};
  const int big[] = {kBigWallet,    kBigPaperClip,  kBigCardBox,    kBigPurpleKey, kBigBlueCard,
                     kBigYellowCard, kBigRedCard, kBigGreenCard, kBigSocket};
  for (int k = kFirstItem; k <= kLastItem; ++k) pictures[static_cast<size_t>(k - 1)] = big[k - kFirstItem];
  return pictures;
}();
static_assert(kItemPictures[kSocket - 1] == kBigSocket);

constexpr room::HintPage page(std::initializer_list<HintPicture> pictures, int textRow = -1) {
  room::HintPage p;
  int i = 0;
  for (const HintPicture& picture : pictures) p.pictures[i++] = picture;
  p.textRow = textRow;
  return p;
}
constexpr HintPicture leftWall(int wall) {
  return room::wallAt(wall, room::kLeftMiniAt, room::kSideMiniScale);
}
constexpr HintPicture rightPicture(int id) {
  return pictureAt(id, room::kRightMiniAt, room::kSideMiniScale);
}
constexpr HintPicture rightLying(const room::CloseupItem& c) {
  const room::MiniPlace place = rightMiniAt(c.drawAt, c.scale);
  return {HintPicture::kItem, c.picture != 0 ? c.picture : c.item, place.at, place.scale};
}
// Hint 14 reads row 34: rows 28 to 32 stand between as fillers.
constexpr int kLastHintRow = 34;

const room::HintPage kHints[] = {
    page({leftWall(3), rightPicture(kTvCabinet), rightLying(kInCloseups[1]), marker({194, 166}),
          marker({293, 168}, 1)}),
    page({leftWall(1), rightPicture(kCabinet), rightLying(kInCloseups[0]), marker({98, 178}), marker({299, 176}, 1)}),
    page({wallMini(0), lyingMini(kPurpleKeyOnWall), topBarMini(), marker({276, 174})}),
    page({wallMini(3), lyingMini(kWalletOnWall), topBarMini(), marker({271, 166})}),
    page({room::itemViewMini(), panelMini(kWallet), topBarMini(), heldMini(kPurpleKey, 0), marker({160, 88}),
          marker({243, 155}, 1)}),
    page({leftWall(4), rightPicture(kComputer), rightLying(kInCloseups[2]), marker({94, 153}),
          marker({365, 176}, 1)}),
    page({wallMini(3), lyingMini(kPaperClipOnWall), topBarMini(), marker({245, 165})}),
    page({wallMini(4), lyingMini(kCardBoxOnWall), topBarMini(), marker({183, 167})}),
    page({room::itemViewMini(), panelMini(kCardBox), topBarMini(), heldMini(kPaperClip, 0), marker({160, 88}),
          marker({234, 145}, 1)}),
    page({wallMini(3), topBarMini(), heldMini(kSocket, 0), marker({160, 88}), marker({245, 149}, 1)}),
    page({pictureMini(kTvOn), topBarMini(), heldMini(kBlueCard, 0), marker({160, 88}), marker({225, 160}, 1)}),
    page({pictureMini(kTvOn), topBarMini(), heldMini(kYellowCard, 0), marker({160, 88}), marker({225, 160}, 1)}),
    page({pictureMini(kTvOn), topBarMini(), heldMini(kGreenCard, 0), marker({160, 88}), marker({225, 160}, 1)}),
    page({pictureMini(kTvOn), topBarMini(), heldMini(kRedCard, 0), marker({160, 88}), marker({225, 160}, 1)}),
    page({pictureMini(kTvCabinetOpen), marker({225, 149})}, kLastHintRow),
};
static_assert(std::size(kHints) == 15);

constexpr room::MarkerList kWallMarks[] = {kMarks0, kMarks1, {}, kMarks3, kMarks4};

class Room5 : public OpeningRoomOf<opening::KqState> {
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
  void walkSnapshot(room::Snapshot& snap, const room::KeyVisitor& visit) override {
    opening::walkKqSnapshot(st, s, snap, visit);
  }
  bool snapshotFits() const override;
  std::span<const Point> wallSearchMarks(int wall) override { return kWallMarks[wall]; }

 private:
  int& missing(int item);
  int missing(int item) const { return const_cast<Room5*>(this)->missing(item); }
  // A container in its item view opened by the tool in hand on a tap inside the panel: both leave the bar and the
  // card inside comes out.
  void openWith(int container, int tool, int card);
  void actTv();

  // The scene's own: the trap's board starts high with every new scene, and the tester's lamp blinks from 0.
  int floorDropY_ = kFloorDropStart;
  int lightBlinkFrame_ = 0;
};

// The television's missing flags, one a thing it takes, in the order of its steps.
int& Room5::missing(int item) {
  int* const flags[] = {&st.r5SocketMissing, &st.r5BlueCardMissing, &st.r5YellowCardMissing, &st.r5GreenCardMissing,
                        &st.r5RedCardMissing};
  static_assert(std::size(flags) == std::size(kTvSteps));
  size_t k = 0;
  while (k + 1 < std::size(kTvSteps) && kTvSteps[k].item != item) ++k;
  return *flags[k];
}

void Room5::act_stage(int wall) {
  // The table closes the key's panel on the play area; the bed wall's panel also closes on the strip above it.
  if (wall == kPurpleKeyOnWall.wall && s.frame_control(s.overlay(), kPurpleKeyOnWall.panel, kBedPanelClose)) {
    s.overlay() = 0;
    s.consumeTap();
  }
}

// The tester's lamp on the television wall blinks in every frame of the wall view; the lying items are the table's,
// drawn over this.
void Room5::draw_stage_move() {
  lightBlinkFrame_ = lightBlinkFrame_ + 1 > kBlinkPeriod ? 0 : lightBlinkFrame_ + 1;
  if (lightBlinkFrame_ >= kBlinkLitFrom && lightBlinkFrame_ <= kBlinkLitTo)
    s.draw(kBlueLight, {kBlueLightAt.x + static_cast<float>(QXMain::move_x[3]), kBlueLightAt.y});
}

void Room5::act_closeups() {
  if (s.concreteNumber == kTvView) actTv();
}

void Room5::actTv() {
  int& state = s.closeupState(kTvView);
  for (const TvStep& step : kTvSteps) {
    if (missing(step.item) == 1 && s.useOn(kTvView, step.state, room::kPlayArea, step.item)) {
      s.delete_tool(step.item);
      missing(step.item) = 0;
      state = step.next;
      s.consumeTap();
    }
  }
  if (s.stepOnTap(state, kTvCabinetOpened, room::kPlayArea, kTvFloorOpen)) s.flagHintLock = 1;
  if (state == kTvFloorOpen) {
    s.flagHintLock = 1;
    if (floorDropY_ <= kFloorDropEnd) floorDropY_ += kFloorDropStep;
    if (floorDropY_ > kFloorDropEnd && s.tapped(room::kPlayArea)) s.winRoom();
  }
}

void Room5::draw_closeups() {
  const int state = s.closeupState(s.concreteNumber);
  switch (s.concreteNumber) {
    case kCabinetView:
      s.drawFull(kCabinet);
      break;
    case kTvCabinetView:
      s.drawFull(kTvCabinet);
      break;
    case kComputerView:
      s.drawFull(kComputer);
      break;
    case kTvView:
      if (state == kTvCabinetOpened) {
        s.drawFull(kTvCabinetOpen);
        s.drawText(kExitRow, kExitTextAt, true);
      } else if (state == kTvFloorOpen) {
        s.drawFull(kFloorOpen);
        s.draw(kFloorPart, {kFloorPartX, static_cast<float>(floorDropY_)});
      } else {
        s.drawFull(state == kTvDark ? kTvOff : kTvOn);
        for (const TvPrompt& p : kTvPrompts) {
          if (p.state != state) continue;
          s.drawString(s.levelLabel(5, p.row), static_cast<int>(kTvPromptAt.x), static_cast<int>(kTvPromptAt.y),
                       s.centerTop);
          s.standsOn(s.levelLabel(5, p.row), kTvScreen);
        }
      }
      break;
  }
}

// The television reopens after the last thing put in; every other view of the room reopens at its start.
void Room5::restoreCloseup(int id) {
  if (id != kTvView) return;
  int& state = s.closeupState(id);
  for (const TvStep& step : kTvSteps) {
    if (missing(step.item) == 0) state = step.next;
  }
}

void Room5::openWith(int container, int tool, int card) {
  if (taken(card) == 0 && holding(tool) && s.itemView(container) == 1 && s.tappedInside(kViewArea)) {
    s.delete_tool(tool);
    s.delete_tool(container);
    s.add_tool(card);
    s.vibrateIfOn();
    taken(card) = 1;
    s.itemView(container) = kViewOpened;
    s.consumeTap();
  }
}

void Room5::act_item_views() {
  openWith(kWallet, kPurpleKey, kYellowCard);
  openWith(kCardBox, kPaperClip, kRedCard);
}

// The view's backing is the framework's; the wallet and the card box show their card once open.
void Room5::draw_item_views() {
  for (int item = kFirstItem; item <= kLastItem; ++item) {
    const int state = s.itemView(item);
    if (state == 0) continue;
    if (item == kWallet || item == kCardBox) {
      const int card = item == kWallet ? kYellowCard : kRedCard;
      if (state == 1 || state == kViewOpened) s.drawItemPanel(state == 1 ? item : card);
      if (state == 1) s.drawSearchMarkers(kItemViewMarks);
    } else if (state == 1) {
      s.drawItemPanel(item);
    }
  }
}

// A stored room that fits: its ids numbered as the rooms number them, every taken and missing flag of room 5 0 or 1,
// and what went into the television a run from its first step, each thing in it taken first.
bool Room5::snapshotFits() const {
  if (!st.idsFit() || !takenFlagsFit(kFirstItem, kLastItem)) return false;
  bool stillMissing = false;
  for (const TvStep& step : kTvSteps) {
    const int m = missing(step.item);
    if (!within(m, 0, 1) || (m == 0 && (stillMissing || taken(step.item) != 1))) return false;
    stillMissing = stillMissing || m == 1;
  }
  return true;
}

// What the tables do not see: the cards inside the wallet and the card box.
std::vector<int> Room5::itemsLyingElsewhere() const {
  return s.notTaken({{kYellowCard, taken(kYellowCard)}, {kRedCard, taken(kRedCard)}});
}

}  // namespace

namespace opening {

QXRoom::Params room5Params() {
  QXRoom::Params p = QXLevel0_5::groupParams(5, kWalls);
  p.pictures = kPictures;
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconWallet - (kFirstItem - 1);
  p.hints = kHints;
  p.opens = kOpens;
  p.lying = kLying;
  p.closeupItems = kInCloseups;
  p.viewMarks = kViewMarks;
  p.limits.closeups = kCloseupEnd;
  p.limits.overlays = 4;
  p.limits.views = kTvFloorOpen;
  return p;
}

std::unique_ptr<OpeningRoom> makeRoom5(QXLevel0_5& scene) {
  return std::make_unique<Room5>(scene);
}

}  // namespace opening
