#pragma once
// The state of the three rooms that share the bed, sofa, door, television and computer walls (rooms 3, 4 and 5):
// their fields side by side, as one stored layout holds them all, whichever of the three is running. The running
// room uses its own fields; the others keep their start values and travel with the snapshot.

#include "rooms/framework/snapshot.h"

class QXLevel0_5;

namespace opening {

struct KqState {
  // Room 3 (what it has taken are the base's flags of items 1 to 22; no spot gives item 7).
  int r3Item7Taken = 0;
  int r3Items[20] = {};  // ids 1 to 14, copper box 18, gold box 20, CD player 17, copper, gold, silver key 19, 21, 22
  int r3Views[7] = {};
  int r3CabinetReady = 1, r3SocketMissing = 1, r3CopperBoxLocked = 1, r3GoldLockReady = 1, r3SilverLockReady = 1,
      r3CopperLockReady = 1;
  int r3GoldCoinPlaced = 0, r3SilverCoinPlaced = 0, r3CopperCoinPlaced = 0;
  int r3LeftTrianglePlaced = 0, r3RightTrianglePlaced = 0, r3UpTrianglePlaced = 0, r3DownTrianglePlaced = 0;
  int r3Spare = 0, r3CdPower = 0;
  // Room 4 (what it has taken are the base's flags of items 23 to 36).
  int r4Items[14] = {};  // pencil .. card: ids 23 to 36
  int r4Views[5] = {};   // cabinet, back room, wall lock, trunk, DVD player: 8 to 12
  int r4BackroomReady = 1, r4CardInserted = 0;
  int r4DvdLight[5] = {10, 10, 10, 10, 10};
  int r4DvdProgress = 0;
  int r4TrunkDigit[4] = {};
  int r4WallLockDigit[8] = {};
  int r4KeyPlace[4] = {};
  int r4HintNumberShown = 0;
  // Room 5 (what it has taken are the base's flags of items 37 to 45).
  int r5Items[9] = {};  // wallet .. socket: ids 37 to 45
  int r5Views[4] = {};  // 13 to 16
  int r5SocketMissing = 1, r5BlueCardMissing = 1, r5YellowCardMissing = 1, r5RedCardMissing = 1, r5GreenCardMissing = 1;
  int r5Spare1 = 0, r5Spare2 = 0, r5Spare3 = 0, r5Spare4 = 0, r5Spare5 = 0, r5Spare6 = 0;

  KqState();  // the start values of all three rooms, item and close-up ids numbered
  // True when the ids read back are the ids the rooms number (a foreign or missing snapshot fails).
  bool idsFit() const;
};

// The one stored layout of the three rooms: keys "game0" to "game211" and "0" to "161", in stored order.
void walkKqSnapshot(KqState& st, QXLevel0_5& scene, room::Snapshot& snap, const room::KeyVisitor& visit);

}  // namespace opening
