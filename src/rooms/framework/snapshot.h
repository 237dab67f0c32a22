#pragma once
// The room snapshot: the one slot of the settings store that carries a room in progress. Stored files rely on
// these keys: "game0".."game38" (no "game33"), the room's own keys from "game39", then "0".."80" for the item
// views and "81".."161" for the close-ups. Float members are stored truncated.

#include <array>
#include <functional>
#include <span>
#include <string>

namespace room {

struct Snapshot {
  std::array<int, 5> moveX{};
  int gameStage = 0;
  int currentStage = 0;
  int toolSelectX = 0;
  int flagStageMove = 0;
  std::array<int, 6> stageFrame{};
  std::array<int, 12> toolSlot{};
  int touchX = 0;
  int touchY = 0;
  int savedSpare1 = 0;
  int savedSpare2 = 0;
  int coinGap = 0;
  int coinTime = 0;
  int hintMode = 0;
  int flagHintLock = 0;
  int concreteNumber = 0;
  int toolSelected = 0;
  int savedSpare3 = 0;
  int savedPlayTime = 0;
  std::array<int, 81> toolFrame{};
  std::array<int, 81> concreteFrame{};
};

// What a room holds, against which a stored snapshot is checked before it is used.
struct SnapshotLimits {
  int walls = 4;
  int items = 0;     // item ids 1..items
  std::span<const int> noItems = {};  // ids within 1..items that are no item of the room (a room numbered in gaps)
  int closeups = 0;  // close-up ids 0..closeups-1
  int overlays = 1;  // a wall's overlay 0..overlays
  int views = 9;     // an item view's or close-up's state 0..views
  int rest = 0;      // the shown wall's offset, and the pitch from wall to wall
  int pitch = 480;
  int parkedX = 0;   // an offset off that grid that a wall keeps from the start until it is first shown
  int cursorStartX = 51;  // the cursor's start: over no slot in a room whose cursor starts off screen
};

using KeyVisitor = std::function<void(const std::string&, int&)>;

// Visits every key of the layout in stored order with the member it holds; the writer and the reader both walk
// this one list, so they agree key by key. roomKeys are the room's own values, stored from "game39"; a null entry
// is a key that the room's layout leaves unused.
void forEachKey(Snapshot& s, std::span<int* const> roomKeys, const KeyVisitor& f);

// True when the snapshot can belong to this room: a missing slot (every key 0), one written by a room of another
// layout or values out of range fail, and the room then starts fresh.
bool fitsRoom(const Snapshot& s, const SnapshotLimits& limits);

// The slot under the cursor, from its x (51 + 35 x slot); -1 when no slot has that x.
int slotAtCursor(int toolSelectX);

}  // namespace room
