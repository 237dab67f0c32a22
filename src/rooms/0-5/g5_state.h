#pragma once
// The state of the two rooms on four walls (rooms 0 and 1): their fields side by side, as one stored layout holds
// both, whichever of the two is running. The running room uses its own fields; the other keeps its start values and
// travels with the snapshot. What the rooms have taken are the base's flags (taken(item)): items 1 to 11 are room
// 0's, 12 to 23 room 1's.

#include "rooms/framework/snapshot.h"

class QXLevel0_5;

namespace opening {

struct G5State {
  // Room 0: its close-up ids 0 to 7 and item ids 1 to 11 as the snapshot stores them; the rules use the layout's.
  int r0Views[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  int r0Items[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  int r0Paper0Placed = 0, r0Paper1Placed = 0;
  int r0Page3Magnified = 0, r0Page4Lit = 0;
  int r0MatchLit = 0, r0FireFrame = 0;
  int r0DoorReady = 1;  // nothing changes it
  int r0PhotoHole[4] = {1, 1, 1, 1};
  int r0Photo[4][9] = {};  // each tile's quarter turns, 0 upright; room 0's start seeds them
  int r0Light[12] = {};
  // Whether page 3's and page 4's revealed pictures have faded fully in: the stored whole part of the fade.
  int r0Page3Fade = 0, r0Page4Fade = 0;
  // Room 1: its close-up ids (8 to 17 and 20 to 24) and item ids 12 to 23.
  int r1Views[15] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24};
  int r1Items[12] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
  int r1BoxPiece1Placed = 0, r1BoxPiece2Placed = 0, r1BoxPiece3Placed = 0;
  int r1TweezerFixed = 0, r1ClipBent = 0, r1ClipBendStage = 0;
  int r1Cabinet1Ready = 1, r1Cabinet2Ready = 1, r1DoorReady = 1;  // nothing changes them
  int r1ToolBoxLocked = 1;
  int r1CircleDial[3] = {};
  int r1Spare1 = 0, r1Spare2 = 0, r1Spare3 = 0;
  // Kept and stored only (as whole floats).
  int savedSpareFloat1 = 1, savedSpareFloat2 = 1;
};

// The one stored layout of the two rooms: keys "game0" to "game197" (not 33, 103, 109, 139 to 142, 188), "0" to
// "161" and "gamefloat0" to "gamefloat3", in stored order.
void walkG5Snapshot(G5State& st, QXLevel0_5& scene, room::Snapshot& snap, const room::KeyVisitor& visit);

// True when a stored room can be used: the ids read back are the ids the rooms number, and every value of both
// rooms lies in its range (a foreign or damaged snapshot fails, and the room starts fresh).
bool g5SnapshotFits(const G5State& st, const QXLevel0_5& scene);

}  // namespace opening
