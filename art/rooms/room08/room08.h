// Room 8, a narrowboat's cabin at dusk: a planked hull painted bottle green, lace at the brass portholes, a painted
// panel, brass oil lamps, a squat iron stove. The walls' props are painted once and seen again, nearer, by the
// close-ups.
#pragma once

#include "kit/picture.h"
#include "rooms/6-13/level08_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room08 {

// Sage-green planks and honey timber under lamplight: a cabin at dusk, warm and legible, not a dark hold.
inline constexpr Theme kBoatTheme{Color::hex(0x6aa07c), Color::hex(0xf0dfb0), Color::hex(0x9c3328),
                                  Color::hex(0xb88450), Color::hex(0x9a6a40), Color::hex(0xa06a3c),
                                  Color::hex(0xb84a36), Color::hex(0xd9a63c), Color::hex(0xd0c8cc)};

// The blocks' shapes and colours: block 1 a red triangle, block 2 a blue square, block 3 a green circle.
enum class BlockShape { Triangle, Square, Circle };
BlockShape shapeOf(int block);  // block 1..3
Color colorOf(int block);
// The shape's outline or body centred on c with the given size (the box's tray and the blocks share it).
Shape blockShape(BlockShape s, Point c, double size);
// A block as the wooden piece it is, its face centred on c: painted over the grain, its sawn side showing below and
// to the right, its edges rounded and caught by the light, worn pale where hands hold it.
void blockPiece(Canvas& cv, int block, Point c, double size);
// The pieces' recess cut into wood for a block's shape, centred on c: sunk walls, a dark floor, a painted rim.
void blockRecess(Canvas& cv, int block, Point c, double size, Color wood);

// One of the two arched windows of the lock's plate; the paper's clue has the same two windows.
Shape lockWindow(Point centre, double w, double h);
// The lock's plate filling r: brass, four studs, windows at 30 % and 70 % of its width, with the wheels in them
// shaded so that no figure reads when `wheels` (else empty, for the wheels' own pictures to lie in).
void lockPlate(Canvas& cv, Rect r, bool wheels);
// A wheel's cream drum filling r, showing `digit`.
void wheelFace(Canvas& cv, Rect r, int digit);
Point lockWindowCentre(Rect plate, int window);
// A digit in the room's segmented style, centred on c, `h` high; `segments` picks which of the seven strokes show
// (bit 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left, 5 upper left, 6 middle).
void segmentDigit(Canvas& cv, Point c, double h, unsigned segments, Color ink);
unsigned segmentsOf(int digit);
// Only the ends of all seven strokes, `part` of each stroke's length at either end: the frame a digit will fill,
// the same for every digit, so nothing in it can be read.
void digitStubs(Canvas& cv, Point c, double h, double part, Color ink);

// The cabin's dressing, each one of a kind on its wall.
void laceCurtain(Canvas& cv, Point porthole, double radius);  // a valance and two tied drops round a porthole
void cabinRug(Canvas& cv, int wall);                          // each wall's own rug, laid on the deck
void laceEdging(Canvas& cv, double x, double y, double w);    // a shelf's scalloped lace, hanging from y
void riverPicture(Canvas& cv, Rect r);                        // a quiet dusk river in a plain frame
// Each wall's lamp is of its own kind, so that no lamp repeats round the cabin.
enum class LampKind { SwanNeck, Storm, Candle, Bulkhead };
// facing +1: the lamp hangs right of the bracket.
void brassLamp(Canvas& cv, Point bracket, double size, int facing, LampKind kind);
void ropeCoil(Canvas& cv, Point hook, double size);
// An oilskin coat with its sou'wester on an oak peg, hanging `height` tall from the peg.
void oilskin(Canvas& cv, Point peg, double height);
// A ribbon plate hung on the planks: white china with a pierced lace rim and a painted rose, a ribbon through it.
void lacePlate(Canvas& cv, Point centre, double radius);
// The boat's painted water can on the deck, roses on its green side, a brass handle over its lid.
void buckbyCan(Canvas& cv, Point foot, double height);
void knittedBlanket(Canvas& cv, Rect r);
void tongueAndGroove(Canvas& cv, Rect r, Color c);     // plain boarding, no panel that could open
void broom(Canvas& cv, Point foot, double height);     // a besom leaning on the wainscot, its head on the deck
void hangingPan(Canvas& cv, Point hook, double size);  // a copper frying pan on a hook by the stove
// The galley's drop-leaf table standing out on the deck, designed in a 124 x 54 box: a scrubbed oak top under a
// lace runner, turned legs and a low stretcher, no drawer; a geranium in a painted pot at its far end.
void galleyTable(Canvas& cv, Rect r);
// A ladderback chair with a rush seat standing out on the deck, designed in a 44 x 82 box, a cushion on its seat.
void ladderbackChair(Canvas& cv, Rect r);
// A folded deckchair leaning on the wainscot, designed in a 30 x 104 box: two beech rails, the striped canvas slung
// between them, the cross rails and the notched ratchet bar folded flat against them.
void deckchair(Canvas& cv, Rect r);
// The boat's old wheel hung on the planks as a keepsake: an oak rim banded in brass, turned spokes and handles.
void shipsWheel(Canvas& cv, Point centre, double radius);

// The wall door and its close-up: the door's leaf on wall 3, the region of the wall that the close-up shows (the
// door whole below the time plate, the lock's plate whole at its left, the hull's side past the corner at its
// right) and the keyhole plate, on the wall and where the close-up finds it on the key's spot. The door's spot runs
// on under the right arrow; the door itself, frame and all, ends short of it.
inline constexpr Rect kDoorLeaf{350, 112, 80, 126};
inline constexpr Rect kDoorNear{238, 62.5, 282.4, 188.27};
inline constexpr Rect kDoorPlateOnWall{417, 170, 12, 22};
inline constexpr Rect kDoorPlateNear{(kDoorPlateOnWall.x - kDoorNear.x) * 480 / kDoorNear.w,
                                     (kDoorPlateOnWall.y - kDoorNear.y) * 480 / kDoorNear.w,
                                     kDoorPlateOnWall.w * 480 / kDoorNear.w, kDoorPlateOnWall.h * 480 / kDoorNear.w};

// The lock's plate on wall 3, inside its spot, low enough that the desk's close-up sees it whole below the back
// button.
inline constexpr Rect kLockPlateOnWall{level08::kLockOnWall.x1 + 18, level08::kLockOnWall.y1 + 45, 60, 50};

// The door's brass escutcheon filling r: a scalloped plate with a keyhole, on the wall and in the close-up alike.
void doorPlate(Canvas& cv, Rect r);

void wallLight(Canvas& cv, int wall);

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room08
