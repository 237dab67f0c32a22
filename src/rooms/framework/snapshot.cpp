/*
 * Names the stored keys of a room in progress and judges whether a loaded snapshot can belong to a
 * given room. forEachKey hands its visitor each key's name with a reference to the member, so the
 * same walk can read or write. fitsRoom checks walls and inventory first, then cursor, plain
 * ranges and view states, and last the open view. That order matters, because the last step
 * indexes arrays with values that the earlier steps have bounded.
 */
#include "rooms/framework/snapshot.h"

#include <algorithm>

namespace room {
namespace {

constexpr int kSlots = 11;  // slot 11 lies under the hint button and is never selected
// Ten hours; a snapshot with a longer play time is rejected.
constexpr int kMaxPlayTimeMs = 36000000;

bool within(int v, int low, int high) {
  return low <= v && v <= high;
}

// Every wall lies on the slide's grid around the rest offset (or where it was parked at the start), the one shown
// at rest.
bool wallsAtRest(const Snapshot& s, const SnapshotLimits& l) {
  const int walls = std::min(l.walls, static_cast<int>(s.moveX.size()));
  if (!within(s.currentStage, 0, walls - 1) || s.moveX[static_cast<size_t>(s.currentStage)] != l.rest) return false;
  return std::all_of(s.moveX.begin(), s.moveX.begin() + walls, [&](int x) {
    const int d = x - l.rest;
    // With rest 0, pitch 480 and four walls, the multiples of 480 from -1440 to 1440 pass, while
    // 500 leaves a remainder and fails. The pitch is a divisor, so it must not be 0; a parkedX of
    // 0 means that no wall is parked.
    return (l.parkedX != 0 && x == l.parkedX) || (d % l.pitch == 0 && within(d, -l.pitch * (walls - 1), l.pitch * (walls - 1)));
  });
}

// Items must fill the slots from 0 without gaps or repeats: 3, 5, 0 passes, 3, 0, 5 fails because
// an item follows an empty slot, and 3, 3 fails on the search through the earlier slots.
bool inventoryFits(const Snapshot& s, int items, std::span<const int> noItems) {
  bool ended = false;
  for (size_t i = 0; i < s.toolSlot.size(); ++i) {
    const int item = s.toolSlot[i];
    if (item == 0) {
      ended = true;
      continue;
    }
    if (ended || !within(item, 1, items)) return false;
    if (std::find(noItems.begin(), noItems.end(), item) != noItems.end()) return false;
    if (std::find(s.toolSlot.begin(), s.toolSlot.begin() + static_cast<long>(i), item) !=
        s.toolSlot.begin() + static_cast<long>(i))
      return false;
  }
  return true;
}

// Entries outside first..last must be 0, so states left by a room with more views fail.
bool viewsFit(const std::array<int, 81>& frames, int first, int last, int views) {
  for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
    const bool exists = within(i, first, last);
    if (exists ? !within(frames[i], 0, views) : frames[i] != 0) return false;
  }
  return true;
}

}  // namespace

void forEachKey(Snapshot& s, std::span<int* const> roomKeys, const KeyVisitor& f) {
  int* const framework[] = {&s.moveX[0],       &s.moveX[1],      &s.moveX[2],      &s.moveX[3],      &s.gameStage,
                            &s.currentStage,   &s.toolSelectX,   &s.flagStageMove, &s.stageFrame[0], &s.stageFrame[1],
                            &s.stageFrame[2],  &s.stageFrame[3], &s.stageFrame[4], &s.stageFrame[5], &s.toolSlot[0],
                            &s.toolSlot[1],    &s.toolSlot[2],   &s.toolSlot[3],   &s.toolSlot[4],   &s.toolSlot[5],
                            &s.toolSlot[6],    &s.toolSlot[7],   &s.toolSlot[8],   &s.toolSlot[9],   &s.toolSlot[10],
                            &s.toolSlot[11],   &s.touchX,        &s.touchY,        &s.savedSpare1,   &s.savedSpare2,
                            &s.coinGap,        &s.coinTime,      &s.hintMode,      nullptr,          &s.flagHintLock,
                            &s.concreteNumber, &s.toolSelected,  &s.savedSpare3,   &s.savedPlayTime};
  int key = 0;
  for (int* member : framework) {
    if (member) f("game" + std::to_string(key), *member);  // "game33" has never been used
    // A null entry still uses up its number, which keeps the names of the later keys fixed.
    ++key;
  }
  for (int* member : roomKeys) {
    if (member) f("game" + std::to_string(key), *member);  // a null entry is a key the room leaves unused
    ++key;
  }
  for (int i = 0; i < 81; ++i) f(std::to_string(i), s.toolFrame[i]);
  for (int i = 0; i < 81; ++i) f(std::to_string(81 + i), s.concreteFrame[i]);
}

// 51 gives slot 0, 86 slot 1 and 401 slot 10; 436 would be slot 11 and gives -1, as does 60, which
// is off the 35 step.
int slotAtCursor(int toolSelectX) {
  const int offset = toolSelectX - 51;
  if (offset < 0 || offset % 35 != 0 || offset / 35 >= kSlots) return -1;
  return offset / 35;
}

bool fitsRoom(const Snapshot& s, const SnapshotLimits& limits) {
  if (!wallsAtRest(s, limits) || !inventoryFits(s, limits.items, limits.noItems)) return false;
  const bool cursorOnSlot = slotAtCursor(s.toolSelectX) >= 0;
  // Under the default limits an all-zero snapshot fails here, since 0 is neither a slot's x nor
  // 51.
  if (!cursorOnSlot && s.toolSelectX != limits.cursorStartX) return false;
  if (!within(s.touchX, 0, 480) || !within(s.touchY, 0, 320)) return false;
  if (!within(s.flagStageMove, 0, 1) || !within(s.hintMode, 0, 1) || !within(s.flagHintLock, 0, 1)) return false;
  if (!within(s.savedPlayTime, 0, kMaxPlayTimeMs) || s.coinGap < 0 || s.coinTime < 0) return false;
  for (int w = 0; w < static_cast<int>(s.stageFrame.size()); ++w) {
    if (!within(s.stageFrame[w], 0, w < limits.walls ? limits.overlays : 0)) return false;
  }
  if (!viewsFit(s.toolFrame, 1, limits.items, limits.views)) return false;
  if (!viewsFit(s.concreteFrame, 0, limits.closeups - 1, limits.views)) return false;
  if (!within(s.concreteNumber, 0, std::max(0, limits.closeups - 1))) return false;
  switch (s.gameStage) {
    case 0:
      return true;
    case 1: {  // the item view shows the item under the cursor, which must be held and open
      if (!cursorOnSlot) return false;
      const int item = s.toolSlot[static_cast<size_t>(slotAtCursor(s.toolSelectX))];
      return item != 0 && s.toolFrame[item] >= 1;
    }
    case 2:
      // Without close-ups viewsFit has forced entry 0 to be 0, so this stage is then refused.
      return s.concreteFrame[s.concreteNumber] >= 1;
    default:
      return false;
  }
}

}  // namespace room
