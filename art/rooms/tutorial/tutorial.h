// The tutorial room, a little attic workshop under honey-coloured rafters: sage plaster, a green door, warm lamp
// light. The box, the bottle, the door and its keyhole stand where the lesson's pointer shows them, for each of the
// four arrangements of the layout header.
#pragma once

#include "kit/picture.h"
#include "kit/theme.h"
#include "screens/tutorial_layout.h"

namespace art::tutorial_room {

inline constexpr Theme kAtticTheme{Color::hex(0xbdc9a0), Color::hex(0xe8dcb4), Color::hex(0x9c7a58),
                                   Color::hex(0xb4957a), Color::hex(0x98795c), Color::hex(0x88664a),
                                   Color::hex(0x4f7e5a), Color::hex(0xb8553c), Color::hex(0xc9b8a8)};

// Where an item's picture has its foot, as a share of the picture's height (the box's base, the bottle's).
inline constexpr double kBoxFoot = .86;
inline constexpr double kBottleFoot = .82;

// The gable wall meets the boards high enough that the lesson's caption band, which the game lays across y 224..280,
// leaves the foot of the wall and the door's step in view.
inline constexpr double kFloorLine = 214;

// The door on the wall of arrangement k: its hit spot's ring lies on the leaf's upper half.
Rect doorOnWall(const tutorial::Arrangement& a);

// The door of arrangement k's wall (variant k - 1), in a 70 x 150 design box whose keyhole is at (54.5,
// doorKeyholeY(variant)), and a ledge for the box or the bottle (variant 0, 1 or 2).
double doorKeyholeY(int variant);
void atticDoor(Canvas& cv, Rect r, int variant);
// The same door seen so near that it is the view's ground rather than a thing in it: its design box's corner at `at`,
// `scale` units a design unit; its head and foot may run past the screen's edges.
void nearDoor(Canvas& cv, Point at, double scale, int variant);
void ledge(Canvas& cv, Rect r, int variant);
// The attic's own picture, a boat on a calm bay in a plain wooden frame, oval or square, filling r.
void atticPicture(Canvas& cv, Rect r, bool oval);

// The closed box, the glass bottle and the spanner, each in a 180 x 180 box (an item picture's logical size).
void closedBox(Canvas& cv);
void glassBottle(Canvas& cv);
void spanner(Canvas& cv);

std::vector<Picture> wallPictures();
std::vector<Picture> itemPictures();

}  // namespace art::tutorial_room
