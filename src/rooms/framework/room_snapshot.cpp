// The room snapshot through the settings store. A stored snapshot is checked before it is used: a missing one, one
// another room or layout wrote, or one out of range leaves the room as it starts.
#include <algorithm>

#include "rooms/framework/qxroom.h"

room::Snapshot QXRoom::takeSnapshot() {
  room::Snapshot s;
  for (size_t k = 0; k < s.moveX.size(); ++k) s.moveX[k] = move_x[k];
  s.gameStage = game_stage;
  s.currentStage = currentStage;
  s.toolSelectX = static_cast<int>(toolSelectX);
  s.flagStageMove = flagStageMove;
  for (int k = 0; k < 6; ++k) s.stageFrame[k] = stage_frame[k];
  for (int k = 0; k < kSlots; ++k) s.toolSlot[k] = toolSlot[k];
  s.touchX = static_cast<int>(touchX);
  s.touchY = static_cast<int>(touchY);
  s.savedSpare1 = savedSpare1;
  s.savedSpare2 = savedSpare2;
  s.coinGap = coinGap;
  s.coinTime = coinTime;
  s.hintMode = hintMode;
  s.flagHintLock = flagHintLock;
  s.concreteNumber = concreteNumber;
  s.toolSelected = toolSelected;
  s.savedSpare3 = savedSpare3;
  s.savedPlayTime = savedPlayTime;
  for (int k = 0; k < 81; ++k) s.toolFrame[k] = tool_frame[k], s.concreteFrame[k] = concrete_frame[k];
  return s;
}

void QXRoom::applySnapshot(const room::Snapshot& s) {
  for (size_t k = 0; k < s.moveX.size(); ++k) move_x[k] = s.moveX[k];
  game_stage = s.gameStage;
  currentStage = s.currentStage;
  toolSelectX = static_cast<float>(s.toolSelectX);
  flagStageMove = s.flagStageMove;
  for (int k = 0; k < 6; ++k) stage_frame[k] = s.stageFrame[k];
  for (int k = 0; k < kSlots; ++k) toolSlot[k] = s.toolSlot[k];
  touchX = static_cast<float>(s.touchX);
  touchY = static_cast<float>(s.touchY);
  savedSpare1 = s.savedSpare1;
  savedSpare2 = s.savedSpare2;
  coinGap = s.coinGap;
  coinTime = s.coinTime;
  hintMode = s.hintMode;
  flagHintLock = s.flagHintLock;
  concreteNumber = s.concreteNumber;
  savedSpare3 = s.savedSpare3;
  savedPlayTime = s.savedPlayTime;
  for (int k = 0; k < 81; ++k) tool_frame[k] = s.toolFrame[k], concrete_frame[k] = s.concreteFrame[k];
  // The selection follows the cursor: the slot under it and the item it holds (slot 0 while it is off screen).
  toolSelectIndex = std::max(0, room::slotAtCursor(s.toolSelectX));
  toolSlotState.fill(0);
  toolSelected = toolSlot[static_cast<size_t>(toolSelectIndex)];
}

void QXRoom::walkSnapshot(room::Snapshot& s, const room::KeyVisitor& visit) {
  const std::vector<int*> own = roomKeys();
  room::forEachKey(s, own, visit);
}

room::SnapshotLimits QXRoom::snapshotLimits() const {
  room::SnapshotLimits limits = params_.limits;
  limits.walls = params_.walls->count;
  if (limits.items == 0) limits.items = static_cast<int>(params_.itemPictures.size());
  return limits;
}

namespace {
// A layout's float keys hold whole values: written as floats, read back truncated.
bool isFloatKey(const std::string& key) {
  return key.starts_with("gamefloat");
}
}  // namespace

void QXRoom::saveGameData() {
  room::Snapshot s = takeSnapshot();
  walkSnapshot(s, [](const std::string& key, int& value) {
    if (isFloatKey(key))
      saveFloat(value, key);
    else
      saveInt(value, key);
  });
}

// The stored values go straight into the room's members; what they held is kept, and put back when the snapshot
// does not fit. Fields that a layout does not store keep their start values.
void QXRoom::loadGameData() {
  room::Snapshot s = takeSnapshot();
  std::vector<int*> fields;
  walkSnapshot(s, [&](const std::string&, int& value) { fields.push_back(&value); });
  std::vector<int> before;
  for (int* f : fields) before.push_back(*f);
  walkSnapshot(s, [](const std::string& key, int& value) {
    value = isFloatKey(key) ? static_cast<int>(loadFloat(key)) : loadInt(key);
  });
  if (room::fitsRoom(s, snapshotLimits()) && snapshotFits()) {
    applySnapshot(s);
    snapshotRestored();
    return;
  }
  for (size_t i = fields.size(); i-- > 0;) *fields[i] = before[i];
}
