/*
 * Checks the inventory bar against three rules and words the first broken one as a message. The
 * gap rule comes first because the later loop stops at the first empty slot and would not see
 * items beyond a gap. brokenRoomRule() feeds a live room's slots and lying items into the same
 * check.
 */
#include "tests/replay/room_rules.h"

#include <algorithm>
#include <vector>

#include "rooms/framework/qxroom.h"

namespace replay {

namespace {

// Drops the empty tail for messages: 1 0 3 0 0 gives "1 0 3", with the inner gap kept.
std::string slotsUpToLastFilled(std::span<const int> bar) {
  size_t end = bar.size();
  while (end > 0 && bar[end - 1] == 0) --end;
  std::string out;
  for (size_t i = 0; i < end; ++i) out += (i ? " " : "") + std::to_string(bar[i]);
  return out;
}

}  // namespace

std::optional<std::string> brokenBarRule(std::span<const int> bar, std::span<const int> lying) {
  const auto firstEmpty = std::find(bar.begin(), bar.end(), 0);
  if (std::any_of(firstEmpty, bar.end(), [](int item) { return item != 0; }))
    return "expected the bar packed from the left with no gap, got slots " + slotsUpToLastFilled(bar);
  for (size_t i = 0; i < bar.size() && bar[i] != 0; ++i) {
    // Searching only to the right names the lower slot first: bar 1 2 1 gives slots 0 and 2.
    const auto again = std::find(bar.begin() + static_cast<std::ptrdiff_t>(i) + 1, bar.end(), bar[i]);
    if (again != bar.end())
      return "expected each item in one slot at most, got item " + std::to_string(bar[i]) + " in slots " +
             std::to_string(i) + " and " + std::to_string(again - bar.begin());
    if (std::find(lying.begin(), lying.end(), bar[i]) != lying.end())
      return "expected no item both lying in the room and in the bar, got item " + std::to_string(bar[i]) +
             " in slot " + std::to_string(i) + " and not taken";
  }
  return std::nullopt;
}

std::optional<std::string> brokenRoomRule(const QXRoom& room) {
  const std::vector<int> lying = room.itemsLying();
  return brokenBarRule(room.barSlots(), lying);
}

}  // namespace replay
