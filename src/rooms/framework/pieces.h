#pragma once
// The mechanisms that rooms share, as plain functions over the values they change, so that each is written and
// tested once. The room base wires them to taps, sounds and pictures.

#include <span>

#include "rooms/framework/layout.h"

namespace room {

// ---- inventory: the filled slots always form a prefix ----

// Puts the item into the first empty slot; answers the slot, or -1 when every slot is full.
int putInSlot(std::span<int> slots, int item);
// Empties the first slot that holds the item and moves every later item down one slot; answers the emptied slot,
// or -1 when the item is not held.
int takeFromSlot(std::span<int> slots, int item);

// ---- locks ----

// One tap on a wheel: the next value, step on, wrapping past high back to low (a wheel turned down, step below 0,
// wraps past low to high).
constexpr int stepWheel(int value, int low, int high, int step = 1) {
  if (step < 0) return value + step < low ? high : value + step;
  return value + step > high ? low : value + step;
}
// True when every element shows its digit of the code.
bool showsCode(const WheelLock& lock, std::span<const int> values);
// True when every value stands within the lock's range: a value that a stored room brings back draws a picture of
// its own element.
bool withinRange(const WheelLock& lock, std::span<const int> values);
// The index of the first element under the point, or -1.
int wheelAt(const WheelLock& lock, float x, float y);

// A press of button k (1, 2, ...) of a sequence: the sequence moves on when k is the next press, else it restarts.
constexpr int pressInSequence(int state, int k) {
  return state == k - 1 ? k : 0;
}

// A press of `button` on a lock whose buttons must be pressed in the order `code`: the sequence moves on when the
// button is the next one of the code, and any other press starts it over at 0.
constexpr int pressInCode(int state, std::span<const int> code, int button) {
  return state >= 0 && static_cast<size_t>(state) < code.size() && code[static_cast<size_t>(state)] == button
             ? state + 1
             : 0;
}

// A pressed button shows for kFlashFrames frames: a press sets its counter to 0 and each frame that draws it counts
// on; answers whether the pressed look shows this frame. At kFlashFrames the button is up again.
inline constexpr int kFlashFrames = 10;
constexpr bool flashFrame(int& counter) {
  if (counter < 0 || counter >= kFlashFrames) return false;
  ++counter;
  return true;
}

// A press on a row of buttons that must be pressed in the order `code` (indices into `buttons`) with no restart: a
// tap on the button that comes next moves `step` on and answers true; a tap anywhere else changes nothing. Two
// buttons may share an edge: only the one that comes next is tested.
bool advanceInOrder(int& step, std::span<const int> code, std::span<const Rect> buttons, float x, float y);

// A part that moves by step each frame towards limit (a sliding panel); answers true once it rests there.
constexpr bool moveTowards(int& value, int step, int limit) {
  if (step > 0 ? value < limit : value > limit) value += step;
  if (step > 0 ? value > limit : value < limit) value = limit;
  return value == limit;
}

// ---- views ----

// A view's step on a tap: a view that shows `from` shows `to` once a tap lands on its spot; answers whether it moved.
constexpr bool stepView(int& state, int from, int to, bool tapOnSpot) {
  if (!tapOnSpot || state != from) return false;
  state = to;
  return true;
}

// ---- score ----

// 100000 less 10 points per whole second of play, never below 0.
constexpr int scoreForTime(int milliseconds) {
  const int score = 100000 - 10 * (milliseconds / 1000);
  return score > 0 ? score : 0;
}

}  // namespace room
