// Room 39, a private detective's office after hours: bottle-green plaster over a mahogany wainscot, oxblood and
// cream tiles, a banker's lamp and the city's neon striped through venetian blinds.
#pragma once

#include "kit/picture.h"
#include "rooms/38-49/level39_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room39 {

inline constexpr Theme kOfficeTheme{Color::hex(0x74a486), Color::hex(0xd8caa0), Color::hex(0x9a5c3a),
                                    Color::hex(0xeadcb8), Color::hex(0xa4463a), Color::hex(0x8e5634),
                                    Color::hex(0xa8402f), Color::hex(0xc8a24a), Color::hex(0xd0c4ba)};

// The office's architecture: plaster walls, wainscot, ceiling with its moulding, tiled floor.
// `floorDepth` carries the floor past the wall's bottom edge (depth 1) for a close-up that looks lower.
void officeShell(Canvas& cv, double floorDepth = 1.01);
// The room's light on a wall: the lamp's amber pools and the blinds' cool stripes.
void wallLight(Canvas& cv, int wall);
void wallScene(Canvas& cv, int wall);

// The drawer's button shapes: circle, triangle, square for the left, middle and right button.
void buttonShape(Canvas& cv, int button, Point c, double size);
Color buttonColor(int button);
// The drawer's three buttons as its close-up shows them (close-up coordinates); `pressed` buttons lit and sunk.
// The close-up's background has the sockets, its overlays the domes.
enum class ButtonParts { kSockets, kDomes, kBoth };
void drawerFront(Canvas& cv, const bool pressed[3], ButtonParts parts);
// The close-up area of the drawer front, fitted onto the wall's drawer.
inline constexpr Rect kDrawerFrontNear{70, 70, 340, 140};
// The wall safe, shut, in close-up coordinates, and the part of the close-up it spans.
void safeShut(Canvas& cv);
inline constexpr Rect kSafeNear{140, 80, 200, 218};  // whole below the time plate, its door's swing too
// The whorl of the print and of the reader's pad, centred on the origin, `r` its radius.
void whorl(Canvas& cv, double r, Color ink, double width);
// The office door with its frosted pane and square escutcheon, filling r; in its frame on wall 3's door spot.
void officeDoor(Canvas& cv, Rect r);
void doorInFrame(Canvas& cv);
// Where the door stands inside its wall spot: its head clear of the top bar that covers the spot's top.
inline constexpr Rect kDoorSeen{80, 74, 88, 176};
// The leaf itself stands in the wall's plane, its foot on the skirting line; the mat lies before it.
inline constexpr Rect kDoorLeaf{80, 74, 88, 166};
// A leather sofa filling r.
void chesterfield(Canvas& cv, Rect r);
// Wall 1's sofa with the side table and its lamp beside it, as the wall and the sofa's close-up show them.
void sofaCorner(Canvas& cv);
// Wall 1's things without the shell: the shelf, the picture, the plant and the sofa's corner; `near`, as the sofa's
// close-up sees them.
void sofaWall(Canvas& cv, bool near);
// Keys in a 180 x 180 box: the purple one has a round bow, the yellow one a square bow.
void purpleKey(Canvas& cv);
void yellowKey(Canvas& cv);
// The box in a 180 x 180 box, shut with its round purple lock plate.
void box(Canvas& cv);

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room39
