// Room 15. Solution: the phone on the floor of the wall with the cabinet shows three tracks of six cells with the
// second, fourth and fifth cell lit: set the cabinet's sliders so (1, 3, 4) and take the lens, which is grimy. The
// two rosettes beside the lamp point up and down: turn the panel's knobs (the wall with the bench) so (0 and 180
// degrees) and take the chamois. Hold it and tap the lens's view to clean it; hold the clean lens and tap the
// stand under the lamp, then the switch: the beam lands on the loose stone of the niche. Its cross of five pits
// has the middle one gilded: the stone goes into the door's centre socket.
#include "rooms/14-25/level15.h"

#include "rooms/rooms.h"

using namespace level15;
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

constexpr int kItemPictures[] = {kBigGlass, kBigPaper, kBigPhone, kBigStone};

// What the live parts of the hint pages show.
enum Live : int { kLiveSliders, kLiveKnobs };
// The sliders' knobs in the cabinet's miniature stand at these heights, and the knobs in the panel's at these points.
constexpr float kHintSliderY[kSliderRows] = {126, 144, 158};
constexpr Point kHintKnobAt[2] = {{207, 159}, {264, 159}};
constexpr float kHintItemScale = 0.08f;
constexpr Point kHintGlassOnStandAt{208, 181};

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(2), pictureAt(kBigPhone, {218, 174}, 0.04f), topBarMini(), marker({207, 167})}},
    {{room::itemViewMini(), panelMini(kPhone), topBarMini(), marker({226, 137})}},
    {{pictureMini(kCabinetBg), live(kLiveSliders), topBarMini(), marker({231, 133})}},
    {{pictureMini(kCabinetOpen), pictureAt(kBigGlass, {241, 176}, 0.12f), topBarMini(), marker({236, 173})}},
    {{wallMini(0), topBarMini(), marker({225, 131}), marker({274, 131}, 1)}},
    {{pictureMini(kWallBg), live(kLiveKnobs), topBarMini(), marker({197, 155}), marker({253, 155}, 1)}},
    {{pictureMini(kWallOpen), pictureAt(kBigPaper, {235, 163}, 0.12f), topBarMini(), marker({230, 161})}},
    {{room::itemViewMini(), panelMini(kGlass), topBarMini(),
      heldMini(kPaper, 0), marker({160, 88}), marker({220, 130}, 1)}},
    {{wallMini(0), pictureAt(kBigGlass, kHintGlassOnStandAt, kHintItemScale), topBarMini(), marker({199, 176})}},
    {{wallMini(0), pictureAt(kBigGlass, kHintGlassOnStandAt, kHintItemScale), topBarMini(), pictureMini(kLight),
      pictureMini(kLight2), marker({251, 113}), marker({199, 176}, 1), marker({146, 107}, 2)}},
    {{pictureMini(kStoneBg), pictureAt(kBigStone, {253, 174}, kHintItemScale), topBarMini(), marker({246, 169})}},
    {{room::itemViewMini(), panelMini(kStone), topBarMini(), marker({230, 133})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kStone, 0), marker({160, 88})}},
    {{pictureMini(kDoorBg), pictureAt(kBigStone, {238, 149}, kHintItemScale), topBarMini(), marker({231, 145})}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 14, "the room has 14 hints");

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconGlass,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .viewMarks = kViewMarks,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .wallMarkLists = kWallMarkLists,
                             .initLog = "level8 init1",
                             .logsStageNumber = true};

bool isFlag(int v) {
  return v == 0 || v == 1;
}

}  // namespace

QXLevel15::QXLevel15() : RoomScene(kParams) {}

// "game39" on: the item ids, the taken flags, the close-up ids and the sliders, the lower two sliders once more,
// then the knobs, the lens, the light and the sockets. The door's once-guard is not stored.
std::vector<int*> QXLevel15::roomKeys() {
  std::vector<int*> keys;
  for (int& id : st.itemId) keys.push_back(&id);
  for (int item = kGlass; item < kItemEnd; ++item) keys.push_back(&taken(item));
  for (int& id : st.viewId) keys.push_back(&id);
  for (int& s : st.slider) keys.push_back(&s);
  keys.push_back(&st.slider[1]);
  keys.push_back(&st.slider[2]);
  for (int& k : st.knob) keys.push_back(&k);
  for (int* v : {&st.glassClean, &st.glassPlaced, &st.lightState}) keys.push_back(v);
  for (int& s : st.socket) keys.push_back(&s);
  return keys;
}

// Values no play can reach start the room fresh: a flag other than 0 or 1, a slider off its six cells, a knob
// between quarters, a light state past 2, a stone in two sockets or in one without having been found.
bool QXLevel15::snapshotFits() const {
  for (int item = kGlass; item < kItemEnd; ++item) {
    if (!isFlag(taken(item))) return false;
  }
  for (int s : st.slider) {
    if (s < 0 || s >= kSliderCells) return false;
  }
  for (int k : st.knob) {
    if (k < 0 || k > 270 || k % 90 != 0) return false;
  }
  if (!isFlag(st.glassClean) || !isFlag(st.glassPlaced) || st.lightState < 0 || st.lightState > 2) return false;
  int filled = 0;
  for (int s : st.socket) {
    if (!isFlag(s)) return false;
    filled += s;
  }
  return filled == 0 || (filled == 1 && taken(kStone) == 1);
}

// The stored ids are read but never used: the room keeps its own.
void QXLevel15::snapshotRestored() {
  const State start;
  st.itemId = start.itemId;
  st.viewId = start.viewId;
}

// ---- wall 0: the lens stand, the switch and the niche; the other walls are the tables' ----

void QXLevel15::act_stage(int wall) {
  if (wall == 0) actLensStand();
}

void QXLevel15::actLensStand() {
  // Only the clean lens goes on the stand; any other tap there is left to the spots below.
  if (toolSelected == kGlass && st.glassClean == 1 && frame_control(overlay(), 0, kHolderOnWall)) {
    delete_tool(kGlass);
    st.glassPlaced = 1;
    if (st.lightState == 1) st.lightState = 2;
    consumeTap();
  }
  // The lamp only ever switches on.
  if (frame_control(overlay(), 0, kSwitchOnWall)) {
    st.lightState = st.glassPlaced ? 2 : 1;
    consumeTap();
  }
  if (st.lightState == 2 && openOnTap(kNicheOnWall, kStoneView)) return;
}

void QXLevel15::draw_stage_move() {
  const float x0 = static_cast<float>(move_x[0]);
  if (st.glassPlaced) draw(kBigGlass, {x0 + kPlacedGlassAt.x, kPlacedGlassAt.y}, kPlacedGlassScale);
  if (st.lightState >= 1) draw(kLight, {x0, 0});
  if (st.lightState == 2) draw(kLight2, {x0, 0});
}

// ---- the lens's view: the chamois wipes it clean ----

void QXLevel15::act_item_views() {
  if (toolSelected == kPaper && frame_control(itemView(kGlass), 1, room::kPlayArea)) {
    delete_tool(kPaper);
    st.glassClean = 1;
    consumeTap();
  }
}

void QXLevel15::draw_item_views() {
  QXRoom::draw_item_views();
  if (itemView(kGlass) == 1) {
    if (st.glassClean == 0) draw(kGlassDirt, kDirtAt);
    drawSearchMarkers(kGlassViewMark);
  }
  if (itemView(kStone) == 1) drawSearchMarkers(kStoneViewMark);
}

// ---- close-ups ----

// The lens, the chamois and the stone are the tables'; the cabinet's and the panel's locks open once they show
// their codes, in every frame, so a solved one reopens open.
void QXLevel15::act_closeups() {
  actSliders();
  workLockCloseup(kWallView, kKnobLock, st.knob.data());
  actDoor();
}

// A tap on a cell moves its row's knob there. Rows are tested top to bottom and cells left to right, so a shared
// edge, and the band where the lower two rows overlap, go to the earlier one.
void QXLevel15::actSliders() {
  int& state = closeupState(kCabinetView);
  if (state != 1) return;
  for (int row = 0; row < kSliderRows && tapFlag; ++row) {
    for (int cell = 0; cell < kSliderCells; ++cell) {
      if (!tapped(sliderCell(row, cell))) continue;
      playButton();
      st.slider[static_cast<size_t>(row)] = cell;
      consumeTap();
      break;
    }
  }
  for (int row = 0; row < kSliderRows; ++row) {
    if (st.slider[static_cast<size_t>(row)] != kSliderCode[row]) return;
  }
  state = 2;
}

// Each socket takes the stone and gives it back; only the centre one opens the door.
void QXLevel15::actDoor() {
  if (closeupState(kDoorView) != 1) return;
  const int stone[] = {kStone};
  for (int k = 0; k < kSockets; ++k) {
    if (putOrTakeBack(kSocketSpot[k], stone, st.socket[static_cast<size_t>(k)])) break;
  }
  if (st.socket[kCentreSocket] == 1 && st.doorDone == 0) {
    st.doorDone = 1;
    winRoom();
  }
}

void QXLevel15::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kCabinetView:
      if (state == 1) {
        drawFull(kCabinetBg);
        for (int row = 0; row < kSliderRows; ++row)
          draw(kSliderKnob + row, sliderKnobAt(row, st.slider[static_cast<size_t>(row)]));
        return;
      }
      drawFull(kCabinetOpen);
      return;
    case kWallView:
      if (state == 1) {
        drawFull(kWallBg);
        for (int k = 0; k < 2; ++k)
          drawTurned(kWallKnob + k, kKnobAt[k], static_cast<float>(st.knob[static_cast<size_t>(k)]));
        return;
      }
      drawFull(kWallOpen);
      return;
    case kStoneView:
      drawFull(kStoneBg);
      return;
    case kDoorView:
      drawFull(kDoorBg);
      if (st.doorDone) return;
      for (int k = 0; k < kSockets; ++k) {
        if (st.socket[static_cast<size_t>(k)]) draw(kBigStone, kStoneInSocketAt[k], kStoneScale);
      }
      return;
  }
}

// The cabinet's miniature shows the sliders where they stand now; the panel's shows its knobs as they are drawn
// before any turn.
void QXLevel15::drawHintLive(int what) {
  if (what == kLiveSliders) {
    for (int row = 0; row < kSliderRows; ++row) {
      const Point at = sliderKnobAt(row, st.slider[static_cast<size_t>(row)]);
      draw(kSliderKnob + row, {static_cast<float>(static_cast<int>(145 + 0.4f * at.x)), kHintSliderY[row]},
           room::kMiniatureScale);
    }
  } else if (what == kLiveKnobs) {
    for (int k = 0; k < 2; ++k) drawUnturned(kWallKnob + k, kHintKnobAt[k], room::kMiniatureScale);
  }
}

const rooms::Registration kRegistration{"QXLevel15", &QXLevel15::scene};
