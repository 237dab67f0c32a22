// Walls, top bar and hotspots: the wall view's handler and drawing, the top bar that every view shares.
#include <algorithm>

#include "rooms/framework/pieces.h"
#include "rooms/framework/qxroom.h"

namespace {

constexpr room::Rect kMenuButton{0, 40, 0, 40};
constexpr room::Rect kHintButton{440, 480, 0, 40};
constexpr float kSlotWidth = 35;

// With firstX 40, slot 2 spans x 110 to 145. Neighbours share an edge value, so loops over the
// slots settle a tap there by taking the first match.
room::Rect slotRect(float firstX, int i) {
  return {kSlotWidth * i + firstX, kSlotWidth * (i + 1) + firstX, 0, 40};
}

// Search markers of the wall view, the same points in every room from 19 on.
constexpr room::MarkerPair kWallMarks[4] = {
    {{190, 138}, {305, 207}}, {{247, 58}, {366, 138}}, {{228, 108}, room::kNoMarker}, {{158, 246}, {290, 250}}};

}  // namespace

// True only while a tap is pending and the view is in the wanted state; all four edges count as
// inside.
bool QXRoom::frame_control(int current, int wanted, float x1, float x2, float y1, float y2) const {
  return tapFlag && current == wanted && x1 <= touchX && touchX <= x2 && y1 <= touchY && touchY <= y2;
}

// Handlers run in order of priority, since a consumed tap is lost to the later ones. The wall's
// own spots come after the power-ups, the notices and the top bar.
void QXRoom::act_play() {
  time_start();
  actToolTime();
  actToolSearch();
  for (int* flag : {&flagReviewed, &flagShared}) {
    // While one of these flags is set, a tap in the play area only clears it and does not reach
    // the wall.
    if (*flag == 1 && tapped(room::kPlayArea)) {
      *flag = 0;
      consumeTap();
    }
  }
  if (params_.chrome.extras) actInsertWindow();
  game_stage = 0;
  if (overlay() == 0) {
    flagStageMove = 1;
  } else {
    flagStageMove = 0;
    // An open panel also drops a requested move, so the walls do not start sliding once it closes.
    flagMoveLeft = flagMoveRight = 0;
  }
  const room::WallFiles& w = *params_.walls;
  const bool slides = params_.chrome.slides;
  // Called once per frame at most; arrowsFirst decides whether the slide step sees the tap before
  // the top bar and hotspots or after them.
  auto slide = [&] { act_gamebg(w.count - 1, w.rest, w.pitch, params_.chrome.queuedSlides); };
  if (slides && params_.chrome.arrowsFirst) slide();
  // No wall rests while a slide runs: the top bar and the hotspots wait for it to arrive.
  if (std::any_of(move_x.begin(), move_x.begin() + w.count, [&](int x) { return x == w.rest; })) {
    act_gameall();
    actWallTables(currentStage);
    act_stage(currentStage);
  }
  if (slides && !params_.chrome.arrowsFirst) slide();
}

int QXRoom::wallPicture(int wall) const {
  const int walls[room::WallFiles::kMaxWalls] = {imgMain0, imgMain1, imgMain2, imgMain3, imgMain4};
  // Gives -1 for a wall this room does not have.
  return shell::inRange(wall, params_.walls->count) ? walls[wall] : -1;
}

void QXRoom::act_gameall() {
  const bool extras = params_.chrome.extras;
  if (tapped(kMenuButton)) {
    // With insertAdsFrequencyKind 0 the third menu tap reaches the limit, with 1 the sixth; then
    // the count starts over. Rooms without extras do not count at all.
    if (extras && ++addAdsInsertNum >= 3 * (insertAdsFrequencyKind + 1)) {
      addAdsInsert();
      addAdsInsertNum = 0;
    }
    changestate(stateMenu);
    consumeTap();
  }
  // The order matters: selecting turns a double tap into slot state 2, which openSlotUnderTap
  // looks for. Clearing the flag in between drops a double tap that hit no slot.
  selectSlotUnderTap();
  doubleTapFlag = 0;
  openSlotUnderTap();
  if (extras && hintButtonLive() && tapped(kHintButton)) {
    hintUnlock[hintRoom()][0] = 1;  // the first hint is always free
    hintCoinWindow = 0;
    vk9ShopIconFrame = 0;
    changestate(stateHint);
    consumeTap();
  }
}

// Tested on the last tap point whether or not a tap is pending, so the item in hand follows the slot's content.
void QXRoom::selectSlotUnderTap() {
  const float firstX = params_.chrome.firstSlotX;
  for (int i = 0; i < params_.chrome.selectableSlots && i < kSlots; ++i) {
    if (!slotRect(firstX, i).contains(touchX, touchY)) continue;
    toolSelectX = kSlotWidth * i + firstX;
    toolSelectIndex = i;
    if (tapFlag) {
      toolSlotState[i] = 1;
      consumeTap();
    }
    // Tested after the single tap so that state 2 replaces state 1 when both flags are set.
    if (doubleTapFlag) {
      toolSlotState[i] = 2;
      blackToolAlpha = 205;
      doubleTapFlag = 0;
    }
    for (int j = 0; j < kSlots; ++j) {
      if (j != i) toolSlotState[j] = 0;
    }
    toolSelected = toolSlot[i];
    return;
  }
}

void QXRoom::openSlotUnderTap() {
  for (int n = 0; n < kSlots; ++n) {
    if (slotRect(params_.chrome.firstSlotX, n).contains(touchX, touchY) && toolSlotState[n] == 2 && toolSlot[n] != 0) {
      // change_tools returns early for an item without a view, so the marks are cleared here
      // first.
      tool_frame.fill(0);
      change_tools();
      return;
    }
  }
}

void QXRoom::draw_gamebg() {
  for (int w = 0; w < params_.walls->count; ++w) drawImage(sprite(wallPicture(w)), move_x[w], 0, leftTop);
  if (!params_.chrome.slides) return;
  drawImage(sprite(imgStageLeftArrow), 0, 142, leftTop);
  if (params_.walls->rightArrow) {
    drawImage(sprite(imgStageRightArrow), 428, 142, leftTop);
  } else {
    drawImageFlip(sprite(imgStageRightArrow), 418, 142, 0, leftTop);
  }
}

void QXRoom::draw_gameall() {
  drawImage(sprite(imgTopTitleBg), 0, 0, leftTop);
  drawImage(sprite(imgPauseButton), 0, 0, leftTop);
  for (int i = 0; i < kSlots; ++i) {
    const int item = toolSlot[i];
    const room::Point at{params_.chrome.firstSlotX + kSlotWidth * i + params_.chrome.iconOffset.x,
                         params_.chrome.iconOffset.y};
    // An empty slot holds 0 and draws no icon.
    if (item >= 1 && item <= 80) draw(params_.itemIconBase + item - 1, at, params_.chrome.iconScale);
  }
  // With aniSpeed 1 the counter runs from 0 to 40: the first frame shows up to 20, the second from
  // 21 to 40, and 41 wraps to 0.
  toolCursorFrame += aniSpeed;
  if (toolCursorFrame > 40) toolCursorFrame = 0;
  const int cursor = toolCursorFrame <= 20 ? imgChooseFrame1 : imgChooseFrame2;
  drawImage(sprite(cursor), static_cast<int>(toolSelectX) - 3, 5, leftTop);
}

void QXRoom::draw_play() {
  draw_gamebg();
  draw_stage_move();
  drawLyingTables();
  draw_stage(currentStage);
  drawWallPanelTables();
  draw_gameall();
  drawExtras();
  // wallSearchMarks indexes by wall, so a currentStage outside the room's walls must not reach it.
  if (shell::inRange(currentStage, params_.walls->count)) drawSearchMarkers(wallSearchMarks(currentStage));
  draw_over_bar();
  draw_hand();
  if (params_.chrome.extras) drawInsertWindow();
  drawScenceEffect(0);
}

// A room's wallMarkLists come first, and a wall they do not reach has no markers. Otherwise the
// pairs in wallMarks apply, or kWallMarks if the room has none.
std::span<const room::Point> QXRoom::wallSearchMarks(int wall) {
  if (wall >= 4) return {};  // a room of five walls names its own
  if (!params_.wallMarkLists.empty())
    return static_cast<size_t>(wall) < params_.wallMarkLists.size() ? params_.wallMarkLists[static_cast<size_t>(wall)]
                                                                    : room::MarkerList{};
  const auto& marks = (params_.wallMarks ? params_.wallMarks : kWallMarks)[wall];
  // A negative x in the second point marks it as absent, leaving a single marker.
  return {marks, marks[1].x < 0 ? 1u : 2u};
}

void QXRoom::drawItems(const engine::SpritePtr& picture, int x, int y) {
  drawImage(sprite(imgVk9ToolBg), x, y - 5, leftTop);
  drawImage(picture, x, y, leftTop);
}

// y is the line's reference height: for y 200 the bar is drawn at 185 and the text at 205. The
// label is tied to the band only when the bar is drawn.
void QXRoom::drawWords(const engine::LabelPtr& label, int x, int y, bool bar) {
  if (bar) drawImage(sprite(imgVk9WordBg), 0, y - 15, leftTop);
  drawString(label, x, y + 5, leftTop);
  if (bar) standsOn(label, text_panels::kWordBand.movedBy(0, static_cast<float>(y - 15)));
}

// A tap that does not move the state on stays pending for later handlers.
bool QXRoom::stepOnTap(int& state, int from, const room::Rect& spot, int to) {
  if (!room::stepView(state, from, to, tapped(spot))) return false;
  consumeTap();
  return true;
}

bool QXRoom::openOnTap(const room::Rect& spot, int closeup) {
  if (!frame_control(overlay(), 0, spot)) return false;
  change_concrete(closeup);
  consumeTap();
  return true;
}

bool QXRoom::pickUp(const room::LyingItem& lying, int item, int& taken) {
  // Both forms need a pending tap and no open panel; strict only changes how the edges of the spot
  // are tested, through containsInside.
  const bool onSpot = lying.strict ? overlay() == 0 && tapFlag && lying.spot.containsInside(touchX, touchY)
                                   : frame_control(overlay(), 0, lying.spot);
  return pickUpWhen(onSpot, lying.panel, item, taken);
}

// Works in two taps: the first takes the item and opens its panel, a later one in the play area
// closes it. The panel number must not be 0, or the closing test would match a wall with nothing
// open and swallow its taps.
bool QXRoom::pickUpWhen(bool onSpot, int panel, int item, int& taken) {
  if (taken == 0 && onSpot) {
    add_tool(item);
    vibrateIfOn();
    taken = 1;
    overlay() = panel;
    consumeTap();
    return true;
  }
  if (frame_control(overlay(), panel, room::kPlayArea)) {
    overlay() = 0;
    consumeTap();
    return true;
  }
  return false;
}

void QXRoom::drawLying(const room::LyingItem& lying, int taken) {
  if (taken != 0) return;
  // Adding the wall's present offset makes the item slide together with its wall.
  const int x = static_cast<int>(lying.drawAt.x) + move_x[static_cast<size_t>(lying.wall)];
  drawImageSize(sprite(lyingPicture(lying)), x, static_cast<int>(lying.drawAt.y), lying.scale, leftTop);
}

void QXRoom::drawWallPanel(const room::LyingItem& lying) {
  // Depends on the open panel, not on the taken flag, because pickUpWhen sets that flag in the
  // same step that opens the panel.
  if (currentStage == lying.wall && overlay() == lying.panel)
    drawInPanel(lying.panelPicture != 0 ? lying.panelPicture : lyingPicture(lying), lying.panelAt);
}

// Picture 0 stands for none given; the item's big picture is used then.
int QXRoom::lyingPicture(const room::LyingItem& lying) const {
  return lying.picture != 0 ? lying.picture : bigPictureOr(lying.item);
}
