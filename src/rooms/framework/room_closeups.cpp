// Close-ups and locks: opening a close-up, its handler and drawing, and the lock pieces that rooms assemble.
#include "rooms/framework/pieces.h"
#include "rooms/framework/qxroom.h"

namespace {
constexpr room::Rect kCloseupBack{420, 480, 40, 100};
}  // namespace

// All 30 states go back to 0 first, so any other close-up left half way starts afresh when it is
// next opened. The one opened gets 1 after that sweep and before restoreCloseup, which may then
// move a solved close-up on to its later state.
void QXRoom::change_concrete(int id) {
  for (int k = 0; k < 30; ++k) concrete_frame[k] = 0;
  concreteNumber = id;
  closeupState(id) = 1;
  restoreCloseup(id);
  changestate(stateConcrete);
  blackConcreteAlpha = 205;
}

// Handlers run in order of precedence: the bar and power-ups see the tap first, then the back
// button, then the close-up's own spots. Setting game_stage to 2 lets enterStageView come back to
// the close-up from another screen. The table items are tested in two passes, around the room's
// act_closeups.
void QXRoom::act_concrete() {
  time_start();
  game_stage = 2;
  act_gameall();
  actToolTime();
  actToolSearch();
  if (flagHintLock != 1 && tapped(kCloseupBack)) backToWall();
  actCloseupTables(false);
  act_closeups();
  actCloseupTables(true);
}

// Drawn from back to front: the room's pictures, the table items over them, then the search
// markers and the view's tail.
void QXRoom::draw_concrete() {
  draw_closeups();
  drawCloseupTables();
  drawViewMarks();
  drawViewTail(1);
}

bool QXRoom::pickUpInCloseup(int closeup, int from, const room::Rect& spot, int item, int& taken, int panel) {
  return takeInView(closeupState(closeup), from, spot, item, taken, panel);
}

// With `from` 1 and no panel given, the panel is state 2: a tap on the spot sets taken to 1 and
// state to 2, and a later tap in the play area brings 1 back. True means that a tap was used, for
// the pick-up or for closing the panel, so it does not prove that the item was just gained.
bool QXRoom::takeInView(int& state, int from, const room::Rect& spot, int item, int& taken, int panel) {
  if (panel == 0) panel = from + 1;
  if (taken == 0 && frame_control(state, from, spot)) {
    add_tool(item);
    vibrateIfOn();
    taken = 1;
    state = panel;
    // Consuming the tap and returning here keeps the tap that opened the panel from closing it at
    // once.
    consumeTap();
    return true;
  }
  if (frame_control(state, panel, room::kPlayArea)) {
    state = from;
    consumeTap();
    return true;
  }
  return false;
}

bool QXRoom::takeInPlace(int closeup, int state, const room::Rect& spot, int item) {
  // The state does not change on a pick-up, so the taken flag alone stops a second tap from adding
  // the item again.
  if (taken(item) != 0 || !frame_control(closeupState(closeup), state, spot)) return false;
  add_tool(item);
  vibrateIfOn();
  taken(item) = 1;
  consumeTap();
  return true;
}

void QXRoom::drawPickUpInCloseup(int closeup, int from, int item, int taken, room::Point at, float scale) {
  room::CloseupItem c;
  c.closeup = closeup;
  c.state = from;
  c.drawAt = at;
  c.scale = scale;
  c.item = item;
  drawPickUpInCloseup(c, taken);
}

void QXRoom::drawPickUpInCloseup(const room::CloseupItem& c, int taken) {
  // Items count from 1 and the table from 0, so item 3 reads entry 2; an item outside the table
  // draws nothing.
  if (!shell::inRange(c.item - 1, static_cast<int>(params_.itemPictures.size()))) return;
  const int big = params_.itemPictures[static_cast<size_t>(c.item - 1)];
  const int state = closeupState(c.closeup);
  if (state == c.state && taken == 0) draw(c.picture != 0 ? c.picture : big, c.drawAt, c.scale);
  if (state == (c.panelState != 0 ? c.panelState : c.state + 1)) drawInPanel(big, c.panelAt);
}

// The tap is left pending on true, so the caller must consume it once it has acted.
bool QXRoom::useOn(int closeup, int state, const room::Rect& spot, int item) const {
  return toolSelected == item && frame_control(concrete_frame[static_cast<size_t>(closeup)], state, spot);
}

bool QXRoom::useUpOn(int closeup, int state, const room::Rect& spot, int item, int& done) {
  if (!useOn(closeup, state, spot, item)) return false;
  delete_tool(item);
  vibrateIfOn();
  done = 1;
  consumeTap();
  return true;
}

bool QXRoom::workWheels(const room::WheelLock& lock, int* values, int& open) {
  if (open == 1) return false;  // an open lock keeps its code; its wheels take no taps
  if (tapFlag) {
    // A negative wheel means the tap hit none; it then stays pending for the handlers that follow.
    const int wheel = room::wheelAt(lock, touchX, touchY);
    if (wheel >= 0) {
      if (lock.clicks) playButton();
      values[wheel] = room::stepWheel(values[wheel], lock.low, lock.high, lock.step);
      consumeTap();
    }
  }
  // Tested outside the tap branch, so values that already show the code open the lock without a
  // tap. `values` must hold lock.count entries.
  if (!room::showsCode(lock, std::span<const int>(values, static_cast<size_t>(lock.count)))) return false;
  open = 1;
  return true;
}

bool QXRoom::workLockCloseup(int closeup, const room::WheelLock& lock, int* values) {
  return workLockIn(closeupState(closeup), 1, 2, lock, values);
}

bool QXRoom::workLockIn(int& state, int from, int to, const room::WheelLock& lock, int* values) {
  int shown = 0;  // the code is tested afresh every frame, so a solved lock opens again as soon as it is reopened
  // The state is tested first, so the wheels take no taps while the view shows anything but the
  // lock.
  if (state != from || !workWheels(lock, values, shown)) return false;
  state = to;
  return true;
}
