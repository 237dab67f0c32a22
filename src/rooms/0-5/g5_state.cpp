// The stored layout of rooms 0 and 1. A few fields stand under two keys (and room 1's paper clip flag under six); the
// writer writes each and the reader reads each into the one field.
#include "rooms/0-5/g5_state.h"

#include <algorithm>
#include <string>

#include "rooms/0-5/level0_5.h"

namespace opening {

namespace {

constexpr int kR0FirstItem = 1, kR0LastItem = 11, kR1LastItem = 22;  // the hammer (23) has no flag of its own
// Room 1's taken flags as stored in "game72".."game78": piece 1, tweezer, rubber band, box, piece 3, piece 2, wire.
constexpr int kR1StoredTaken[7] = {13, 17, 16, 12, 15, 14, 22};
constexpr int kR1PaperClip = 18, kR1Stick = 19, kR1Key = 20, kR1IronBriquette = 21;
// Room 1's close-up ids in "game44".."game60": its two cabinets stand twice.
constexpr int kR1StoredViews[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 11, 12, 13, 14};

bool within(int v, int low, int high) {
  return low <= v && v <= high;
}

template <size_t N>
bool allWithin(const int (&values)[N], int low, int high) {
  return std::all_of(std::begin(values), std::end(values), [&](int v) { return within(v, low, high); });
}

}  // namespace

void walkG5Snapshot(G5State& st, QXLevel0_5& s, room::Snapshot& snap, const room::KeyVisitor& visit) {
  int key = 0;
  auto put = [&](int& field) { visit("game" + std::to_string(key++), field); };
  auto putAll = [&](std::initializer_list<int*> fields) {
    for (int* f : fields) put(*f);
  };
  for (size_t w = 0; w < 4; ++w) put(snap.moveX[w]);
  putAll({&snap.gameStage, &snap.currentStage, &snap.toolSelectX, &snap.flagStageMove});
  for (int& f : snap.stageFrame) put(f);
  for (int& f : snap.toolSlot) put(f);
  putAll({&snap.touchX, &snap.touchY, &snap.savedSpare1, &snap.savedSpare2, &snap.coinGap, &snap.coinTime,
          &snap.hintMode});
  key = 34;  // game33 is not used
  putAll({&snap.flagHintLock, &snap.concreteNumber});
  for (int& id : st.r0Views) put(id);
  for (int i : kR1StoredViews) put(st.r1Views[i]);
  for (int item = kR0FirstItem; item <= kR0LastItem; ++item) put(s.taken(item));
  for (int item : kR1StoredTaken) put(s.taken(item));
  put(snap.toolSelected);
  for (int& id : st.r0Items) put(id);
  for (int& id : st.r1Items) put(id);
  key = 104;  // nor game103
  putAll({&st.r0Paper0Placed, &st.r0Paper1Placed, &snap.savedSpare3, &st.r0MatchLit, &st.r0FireFrame});
  key = 110;  // nor game109
  put(st.r0DoorReady);
  for (int& hole : st.r0PhotoHole) put(hole);
  putAll({&st.r0Page3Magnified, &st.r1BoxPiece1Placed, &st.r1BoxPiece2Placed, &st.r1BoxPiece3Placed,
          &s.taken(kR1PaperClip), &st.r1TweezerFixed, &st.r1ClipBent, &st.r1ClipBendStage, &st.r1Cabinet1Ready,
          &st.r1Cabinet2Ready, &s.taken(kR1Stick), &s.taken(kR1IronBriquette), &s.taken(kR1Key), &st.r1DoorReady,
          &st.r1ToolBoxLocked});
  for (int k = 0; k < 5; ++k) put(s.taken(kR1PaperClip));
  for (int i = 0; i < 4; ++i) put(st.r0Light[i]);
  key = 143;  // nor game139..game142
  for (int& d : st.r1CircleDial) put(d);
  putAll({&st.r1Spare1, &st.r1Spare2, &st.r1DoorReady, &st.r1ToolBoxLocked, &st.r1Spare3});
  for (auto& photo : st.r0Photo)
    for (int& turn : photo) put(turn);
  put(snap.savedPlayTime);
  key = 189;  // nor game188
  put(st.r0Page4Lit);
  for (int i = 4; i < 12; ++i) put(st.r0Light[i]);
  for (int i = 0; i < 81; ++i) visit(std::to_string(i), snap.toolFrame[static_cast<size_t>(i)]);
  for (int i = 0; i < 81; ++i) visit(std::to_string(81 + i), snap.concreteFrame[static_cast<size_t>(i)]);
  // The float keys hold whole values (the base writes and reads a "gamefloat" key as a float).
  visit("gamefloat0", st.savedSpareFloat1);
  visit("gamefloat1", st.savedSpareFloat2);
  visit("gamefloat2", st.r0Page3Fade);
  visit("gamefloat3", st.r0Page4Fade);
}

bool g5SnapshotFits(const G5State& st, const QXLevel0_5& s) {
  const G5State fresh;
  if (!std::equal(std::begin(st.r0Views), std::end(st.r0Views), fresh.r0Views) ||
      !std::equal(std::begin(st.r0Items), std::end(st.r0Items), fresh.r0Items) ||
      !std::equal(std::begin(st.r1Views), std::end(st.r1Views), fresh.r1Views) ||
      !std::equal(std::begin(st.r1Items), std::end(st.r1Items), fresh.r1Items))
    return false;
  for (int item = kR0FirstItem; item <= kR1LastItem; ++item) {
    if (!within(s.taken(item), 0, 1)) return false;
  }
  // The flags that nothing in the rooms changes: a snapshot that cleared one would leave its room unwinnable.
  if (st.r0DoorReady != 1 || st.r1Cabinet1Ready != 1 || st.r1Cabinet2Ready != 1 || st.r1DoorReady != 1) return false;
  for (int f : {st.r0Paper0Placed, st.r0Paper1Placed, st.r0Page3Magnified, st.r0Page4Lit, st.r0MatchLit, st.r0Page3Fade,
                st.r0Page4Fade, st.r1BoxPiece1Placed, st.r1BoxPiece2Placed, st.r1BoxPiece3Placed, st.r1TweezerFixed,
                st.r1ClipBent, st.r1ToolBoxLocked}) {
    if (!within(f, 0, 1)) return false;
  }
  if (!within(st.r0FireFrame, 0, 19) || !within(st.r1ClipBendStage, 0, 3)) return false;
  if (!allWithin(st.r0PhotoHole, 0, 1) || !allWithin(st.r0Light, 0, 1) || !allWithin(st.r1CircleDial, 0, 3))
    return false;
  for (const auto& photo : st.r0Photo) {
    if (!allWithin(photo, 0, 3)) return false;
  }
  return true;
}

}  // namespace opening
