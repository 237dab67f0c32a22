// Inventory and item views: the twelve slots of the top bar, the item view's handler and drawing, joining.
#include "rooms/framework/pieces.h"
#include "rooms/framework/qxroom.h"

namespace {
// Bounds run left, right, top, bottom. The area lies over the back button that drawViewTail places
// at (418, 50).
constexpr room::Rect kItemViewBack{420, 480, 40, 120};
}  // namespace

// A negative slot from putInSlot means nothing was stored, and the item in hand stays as it was.
void QXRoom::add_tool(int item) {
  if (room::putInSlot(std::span<int>(toolSlot.data(), kSlots), item) < 0) return;
  // The item may have landed in the slot under the cursor, so the hand is read again: with the
  // cursor on an empty slot, toolSelected goes from 0 to 7 as soon as item 7 arrives there.
  toolSelected = toolSlot[static_cast<size_t>(toolSelectIndex)];
}

void QXRoom::delete_tool(int item) {
  const int emptied = room::takeFromSlot(std::span<int>(toolSlot.data(), kSlots), item);
  if (emptied < 0) return;
  toolSelected = toolSlot[static_cast<size_t>(toolSelectIndex)];
}

// Keeps the order of the flags passed in; a nonzero flag leaves its item out.
std::vector<int> QXRoom::notTaken(std::initializer_list<TakenFlag> flags) {
  std::vector<int> items;
  for (const TakenFlag& f : flags)
    if (f.taken == 0) items.push_back(f.item);
  return items;
}

// Opens the view of the item in hand. An item without a view returns before the marks are touched,
// so a view already open keeps its mark.
void QXRoom::change_tools() {
  if (!opensItemView(toolSelected)) return;
  for (int k = 1; k <= 80; ++k) tool_frame[k] = 0;
  // tool_frame is indexed by item number, so anything outside 1 to 80 stops here, with the marks
  // already cleared and the state unchanged.
  if (toolSelected < 1 || toolSelected > 80) return;
  tool_frame[static_cast<size_t>(toolSelected)] = 1;
  changestate(stateTools);
  restoreItemView(toolSelected);
}

void QXRoom::act_tools() {
  time_start();
  // Recorded so that enterStageView returns to the item view after the pause menu or a restored
  // snapshot.
  game_stage = 1;
  act_gameall();
  actToolTime();
  actToolSearch();
  if (flagHintLock != 1 && tapped(kItemViewBack)) backToWall();
  act_item_views();
}

// game_stage still holds the old view here; act_play sets it to 0 on its next run. The tap is
// consumed because act_tools goes on to act_item_views in the same frame.
void QXRoom::backToWall() {
  changestate(statePlay);
  blackMainAlpha = 205;
  consumeTap();
  leftView();
}

void QXRoom::draw_item_views() {
  for (int item = 1; item <= static_cast<int>(params_.itemPictures.size()); ++item) {
    if (itemView(item) == 1) drawItemPanel(item);
  }
}

void QXRoom::drawItemPanel(int item) {
  // Items count from 1 and pictures from 0, so item 1 uses itemPictures[0].
  if (item < 1 || item > static_cast<int>(params_.itemPictures.size())) return;
  drawItems(sprite(params_.itemPictures[static_cast<size_t>(item - 1)]), static_cast<int>(room::kPanelAt.x),
            static_cast<int>(room::kPanelAt.y));
}

// The background stays at the panel's fixed place, 5 above its origin as in drawItems; only the
// picture follows the given point.
void QXRoom::drawInPanel(int picture, room::Point at) {
  draw(imgVk9ToolBg, {room::kPanelAt.x, room::kPanelAt.y - 5});
  draw(picture, at);
}

void QXRoom::draw_tools() {
  drawImage(sprite(imgToolsBg2), 0, 0, leftTop);
  draw_item_views();
  drawViewTail(2);
}

// What the item view and the close-ups draw over their pictures: back button, top bar, clock, coins, power-ups.
void QXRoom::drawViewTail(int fadeKind) {
  // Same condition as the tap test in act_tools: under the hint lock the button is neither shown
  // nor active.
  if (flagHintLock != 1) drawImage(sprite(imgLangBackButton), 418, 50, leftTop);
  draw_gameall();
  drawExtras();
  draw_over_bar();
  draw_hand();
  drawScenceEffect(fadeKind);
}

// The hint button, clock, coins and power-ups of the views; a room without extras shows none of them.
void QXRoom::drawExtras() {
  if (!params_.chrome.extras) return;
  if (hintButtonLive()) drawImage(sprite(imgHint), 432, 0, leftTop);
  drawstring_time();
  drawCoinCount(200, 40);
  drawToolTime();
  drawToolSearch();
}

// The used item leaves the bar while the viewed one keeps its slot and only changes its icon. The
// tap may fall anywhere in the play area, but the viewed item's view must be in state 1.
bool QXRoom::joinInView(int viewed, int used, const char* joinedIcon, int& joined) {
  if (toolSelected != used || !frame_control(itemView(viewed), 1, room::kPlayArea)) return false;
  delete_tool(used);
  replaceIcon(viewed, joinedIcon);
  joined = 1;
  consumeTap();
  return true;
}

void QXRoom::replaceIcon(int item, const char* file) {
  // Must match the numbering in draw_gameall, where item 1 has the icon at itemIconBase itself.
  const int icon = params_.itemIconBase + item - 1;
  removeDrawImage(sprite(icon));
  loadImageId(icon, file);
}

// Unlike joinInView, this replaces the viewed item too: both leave the bar and the result comes
// in. With kAnyHand the item in hand is neither tested nor removed.
bool QXRoom::combineInView(int viewed, int used, int result, int& made, Feedback feedback) {
  if (made != 0 || (used != kAnyHand && toolSelected != used) || !frame_control(itemView(viewed), 1, room::kPlayArea))
    return false;
  if (used != kAnyHand) delete_tool(used);
  delete_tool(viewed);
  add_tool(result);
  if (feedback == Feedback::kVibrate) vibrateIfOn();
  made = 1;
  consumeTap();
  return true;
}

bool QXRoom::fillSocket(const room::Rect& spot, int item, int& filled) {
  if (filled != 0 || toolSelected != item || !tapped(spot)) return false;
  filled = 1;
  delete_tool(item);
  consumeTap();
  return true;
}

// held is 0 when empty, otherwise the position in items plus one. With items {4, 9} and 9 in hand,
// a tap sets held to 2; the next tap returns items[1], which is 9, and sets held back to 0.
bool QXRoom::putOrTakeBack(const room::Rect& spot, std::span<const int> items, int& held) {
  if (!tapped(spot)) return false;
  if (held == 0) {
    for (size_t k = 0; k < items.size(); ++k) {
      // An empty hand is 0 and must not match a 0 in the list.
      if (items[k] != toolSelected || toolSelected == 0) continue;
      held = static_cast<int>(k) + 1;
      delete_tool(items[k]);
      break;
    }
  } else if (held >= 1 && held <= static_cast<int>(items.size())) {
    add_tool(items[static_cast<size_t>(held - 1)]);
    held = 0;
  }
  // A tap on the spot is used up even when the item in hand does not fit.
  consumeTap();
  return true;
}

bool QXRoom::takeOutOf(int container, int state, const room::Rect& spot, int item, int& taken, Feedback feedback) {
  if (taken != 0 || !frame_control(itemView(container), state, spot)) return false;
  taken = 1;
  add_tool(item);
  if (feedback == Feedback::kVibrate) vibrateIfOn();
  delete_tool(container);
  consumeTap();
  return true;
}

// Part of checking a stored snapshot: each flag must be 0 or 1. Entry 0 is skipped because items
// count from 1.
bool QXRoom::takenFlagsFit() const {
  for (size_t item = 1; item <= params_.itemPictures.size(); ++item) {
    if (!shell::inRange(taken_[item], 2)) return false;
  }
  return true;
}
