// Room 7, a games attic under the roof: plaster washed duck-egg blue between honey posts, wide boards, a rocking
// horse, a workbench, a gable window and the games table by the door. The walls' props are painted once and seen
// again, nearer, by the close-ups.
#pragma once

#include "kit/picture.h"
#include "rooms/6-13/level07_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room07 {

inline constexpr Theme kAtticTheme{Color::hex(0x86acae), Color::hex(0xe8dcc0), Color::hex(0xc9b48a),
                                   Color::hex(0xc08a52), Color::hex(0xa06e40), Color::hex(0x9a643a),
                                   Color::hex(0xb8463c), Color::hex(0xd8a640), Color::hex(0xc4bab4)};

// The frame of six buttons: on wall 0 inside its spot, and as its close-up brings it near (the same proportions).
inline constexpr Rect kFrameOnWallPainted{205, 84, 98, 64.5};
inline constexpr Rect kFrameNear{94, 76, 322, 212};
// The games table's top and the board on it, on wall 3; the door: a squat ledged loft door raised on steps in a
// dormer cut into the roof's slope, its leaf filling the door's spot, frame and threshold round it.
inline constexpr Rect kBoardOnWallPainted{180, 182, 90, 14};
inline constexpr double kDoorLeafHeight = 56.0 * (level07::kDoorOnWall.y2 - level07::kDoorOnWall.y1) /
                                          (level07::kDoorOnWall.x2 - level07::kDoorOnWall.x1);
inline constexpr double kDoorScale = (level07::kDoorOnWall.x2 - level07::kDoorOnWall.x1) / 56.0;
inline constexpr Rect kDoorPainted{level07::kDoorOnWall.x1 - 7 * kDoorScale, level07::kDoorOnWall.y1 - 7 * kDoorScale,
                                   70 * kDoorScale, (kDoorLeafHeight + 20) * kDoorScale};
// The dormer round the door on the wall, and as its close-up brings it near, below the top bar and clear of the back
// button: the keyhole falls in the keyhole's spot.
inline constexpr Rect kDormerOnWall{326, 36, 108, 174};
inline constexpr Rect kDoorNear{150, 60, 180, 290};

// The frame's face with its six sockets, filling r. On the wall (`knobs`) each socket holds its button as the room
// starts, the slot lying flat; the close-up leaves them empty for the buttons, which the game draws turned.
void buttonFrame(Canvas& cv, Rect r, bool knobs);
// One button: a brass disc with one dark slot across it, flat (the 0 of the frame's lock), centred on c.
void slottedDisc(Canvas& cv, Point c, double radius, bool upright);
// The button's brass face without its slot.
void buttonFace(Canvas& cv, Point c, double radius);
// The board as it lies on the table, filling r: a chequered field and the panel's rail below it.
void boardOnTable(Canvas& cv, Rect r);
// The same board lying on the games table as the wall shows it, filling r.
void boardSeenOnTable(Canvas& cv, Rect r);
// The key's halves in a 180 x 180 box: the head half left of the joint, the blade half right of it; and the key
// joined, one piece of brass.
// The key's outlines span x 19..168 about their middle 93.5: drawn at kKeyScale about the box's middle, each half
// where it stands in the whole. keyInBox carries an outline's x into the box.
inline constexpr double kKeyScale = .92;
constexpr double keyInBox(double x) { return 90 + (x - 93.5) * kKeyScale; }
void keyHead(Canvas& cv);
void keyBlade(Canvas& cv);
void joinedKey(Canvas& cv);
// The red draughts piece, centred on c.
void checkerPiece(Canvas& cv, Point c, double radius);

void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
extern const RoomWalls kNear;  // the walls with only the close-ups' subjects on them
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room07
