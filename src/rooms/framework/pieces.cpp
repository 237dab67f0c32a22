/*
 * Searches and changes values the caller owns, with 0 marking an empty slot; a call that answers
 * -1 or false has changed nothing.
 */
#include "rooms/framework/pieces.h"

namespace room {

int putInSlot(std::span<int> slots, int item) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] == 0) {
      slots[i] = item;
      return static_cast<int>(i);
    }
  }
  return -1;
}

int takeFromSlot(std::span<int> slots, int item) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] != item) continue;
    for (size_t b = i + 1; b < slots.size(); ++b) slots[b - 1] = slots[b];
    // In a full row the shift leaves the last item twice: {3, 5, 7} less 5 stands at {3, 7, 7}
    // until this.
    slots[slots.size() - 1] = 0;
    return static_cast<int>(i);
  }
  return -1;
}

bool showsCode(const WheelLock& lock, std::span<const int> values) {
  for (int i = 0; i < lock.count; ++i) {
    // Too few values never match; surplus ones are ignored.
    if (static_cast<size_t>(i) >= values.size() || values[i] != lock.code[i]) return false;
  }
  return true;
}

bool withinRange(const WheelLock& lock, std::span<const int> values) {
  for (int v : values) {
    if (v < lock.low || v > lock.high) return false;
  }
  return true;
}

int wheelAt(const WheelLock& lock, float x, float y) {
  for (int i = 0; i < lock.count; ++i) {
    // On a shared edge the lower index wins: x 249 in kDrawerLock gives 0.
    if (lock.wheels[i].contains(x, y)) return i;
  }
  return -1;
}

bool advanceInOrder(int& step, std::span<const int> code, std::span<const Rect> buttons, float x, float y) {
  // Once step reaches the code's size, further taps change nothing.
  if (step < 0 || static_cast<size_t>(step) >= code.size()) return false;
  const int next = code[static_cast<size_t>(step)];
  if (next < 0 || static_cast<size_t>(next) >= buttons.size() || !buttons[static_cast<size_t>(next)].contains(x, y))
    return false;
  ++step;
  return true;
}

}  // namespace room
