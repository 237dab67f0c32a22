// The stored layout of rooms 3 to 5. A few fields stand under two keys; the writer writes both and the reader reads
// both into the one field.
#include "rooms/0-5/kq_state.h"

#include <algorithm>
#include <string>

#include "rooms/0-5/level0_5.h"

namespace opening {

namespace {

constexpr int kR3Ids[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 20, 17, 19, 21, 22};
constexpr int kR4FirstItem = 23, kR5FirstItem = 37, kR3FirstView = 1, kR4FirstView = 8, kR5FirstView = 13;

template <size_t N>
bool numbered(const int (&ids)[N], int first) {
  for (size_t k = 0; k < N; ++k) {
    if (ids[k] != first + static_cast<int>(k)) return false;
  }
  return true;
}

}  // namespace

KqState::KqState() {
  std::copy(std::begin(kR3Ids), std::end(kR3Ids), r3Items);
  for (int k = 0; k < 14; ++k) r4Items[k] = kR4FirstItem + k;
  for (int k = 0; k < 9; ++k) r5Items[k] = kR5FirstItem + k;
  for (int k = 0; k < 7; ++k) r3Views[k] = kR3FirstView + k;
  for (int k = 0; k < 5; ++k) r4Views[k] = kR4FirstView + k;
  for (int k = 0; k < 4; ++k) r5Views[k] = kR5FirstView + k;
}

bool KqState::idsFit() const {
  return std::equal(std::begin(kR3Ids), std::end(kR3Ids), r3Items) && numbered(r4Items, kR4FirstItem) &&
         numbered(r5Items, kR5FirstItem) && numbered(r3Views, kR3FirstView) && numbered(r4Views, kR4FirstView) &&
         numbered(r5Views, kR5FirstView);
}

void walkKqSnapshot(KqState& st, QXLevel0_5& s, room::Snapshot& snap, const room::KeyVisitor& visit) {
  int key = 0;
  auto put = [&](int& field) { visit("game" + std::to_string(key++), field); };
  auto putAll = [&](std::initializer_list<int*> fields) {
    for (int* f : fields) put(*f);
  };
  for (int& x : snap.moveX) put(x);
  putAll({&snap.currentStage, &snap.toolSelectX, &snap.flagStageMove});
  for (int& f : snap.stageFrame) put(f);
  for (int& f : snap.toolSlot) put(f);
  for (int& d : s.st.lockDigitsA) put(d);
  for (int& d : s.st.lockDigitsB) put(d);
  putAll({&snap.gameStage, &snap.touchX, &snap.touchY, &snap.savedSpare1, &snap.savedSpare2});
  // Room 3's taken flags, the base's: socket, blue key, green box, item 7 (none), then up triangle .. coins, where
  // the copper box and the gold box stand twice.
  for (int item : {2, 3, 1}) put(s.taken(item));
  put(st.r3Item7Taken);
  for (int item : {8, 9, 10, 11, 12, 13, 14, 18, 20, 17, 18, 19, 20, 21, 22, 4, 5, 6}) put(s.taken(item));
  for (int item = kR4FirstItem; item < kR4FirstItem + 14; ++item) put(s.taken(item));  // room 4's, pencil .. card
  // Room 5's, the base's: wallet, paper clip, card box, purple key, the blue card under the one key without a number
  // (between game78 and game79), then the yellow, red and green cards and the socket.
  for (int item = kR5FirstItem; item < kR5FirstItem + 4; ++item) put(s.taken(item));
  visit("game", s.taken(kR5FirstItem + 4));
  for (int item = kR5FirstItem + 5; item < kR5FirstItem + 9; ++item) put(s.taken(item));
  put(snap.toolSelected);
  for (int i = 0; i < 14; ++i) put(st.r3Items[i]);  // game84..game97
  for (int i : {14, 15, 16, 14, 17, 15, 18, 19}) put(st.r3Items[i]);
  for (int& id : st.r4Items) put(id);
  for (int& id : st.r5Items) put(id);
  put(snap.concreteNumber);
  for (int& id : st.r3Views) put(id);
  for (int& id : st.r4Views) put(id);
  for (int& id : st.r5Views) put(id);
  putAll({&st.r3CabinetReady, &st.r3SocketMissing, &st.r3CopperBoxLocked, &st.r3GoldLockReady, &st.r3SilverLockReady,
          &st.r3CopperLockReady, &st.r4BackroomReady, &st.r4CardInserted, &st.r5SocketMissing, &st.r5BlueCardMissing,
          &st.r5YellowCardMissing, &st.r5RedCardMissing, &st.r5GreenCardMissing, &st.r5Spare1, &st.r5Spare2,
          &st.r5Spare3});
  for (int& l : st.r4DvdLight) put(l);
  putAll({&st.r3GoldCoinPlaced, &st.r3SilverCoinPlaced, &st.r3CopperCoinPlaced, &st.r3LeftTrianglePlaced,
          &st.r3RightTrianglePlaced, &st.r3UpTrianglePlaced, &st.r3DownTrianglePlaced, &st.r3Spare,
          &st.r3UpTrianglePlaced, &st.r3DownTrianglePlaced, &st.r3LeftTrianglePlaced, &st.r3RightTrianglePlaced,
          &st.r3CdPower, &st.r4DvdProgress});
  for (int& d : st.r4TrunkDigit) put(d);
  for (int& d : st.r4WallLockDigit) put(d);
  for (int& f : s.st.socketFull) put(f);
  for (int& p : st.r4KeyPlace) put(p);
  put(st.r4HintNumberShown);
  key = 203;  // game202 is not used
  putAll({&snap.coinGap, &snap.coinTime, &snap.hintMode});
  key = 207;  // nor game206
  putAll({&snap.flagHintLock, &st.r5Spare4, &st.r5Spare5, &st.r5Spare6, &snap.savedPlayTime});
  for (int i = 0; i < 81; ++i) visit(std::to_string(i), snap.toolFrame[static_cast<size_t>(i)]);
  for (int i = 0; i < 81; ++i) visit(std::to_string(81 + i), snap.concreteFrame[static_cast<size_t>(i)]);
}

}  // namespace opening
