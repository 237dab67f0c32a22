// Room 14, a barber's shop after closing: mint glazed tiles under cream plaster with a red and white band,
// chequered floor, chrome and walnut fittings, warm globe lamps. The close-ups show the same fittings nearer.
#pragma once

#include "kit/picture.h"
#include "rooms/14-25/level14_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room14 {

inline constexpr Theme kBarberTheme{Color::hex(0x8fc4b0), Color::hex(0xb8423a), Color::hex(0xf1e6cc),
                                    Color::hex(0xede2c8), Color::hex(0x3a3440), Color::hex(0x6e4128),
                                    Color::hex(0x9c3a34), Color::hex(0x2f6f6a), Color::hex(0xc2c0b8)};

// The shop's architecture: tiled walls, a banded frieze, a boarded ceiling, the chequered floor.
void barberShell(Canvas& cv);
// Wall scenes without their light, and their light, so a close-up can paint a wall again nearer.
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

// Barber's tools, drawn in a box 40 x 40 centred on the origin: 0 comb, 1 scissors, 2 razor (the drawer's values).
void barberTool(Canvas& cv, int tool, Color c);
// The comb that marks the wall panel's frame at its top left, in a 30 x 12 box at the origin.
void frameComb(Canvas& cv, Color c);
// The button panel of wall 0 in the close-up's coordinates (480 x 320), all buttons dark; on wall 0 it is seen
// smaller. lit[i] lights button i (the mirror's etching uses it).
void buttonPanel(Canvas& cv, const bool lit[6]);
void globeLamp(Canvas& cv, Rect r, bool near);
// The shop door in `r` with its lock on a keyhole plate left of the knob: the plate lies where the door close-up's
// keyhole hotspot shows it, so the wall and the close-up agree.
void shopDoor(Canvas& cv, Rect r, bool porthole);
inline constexpr Rect kDoorNearBox{58, 10, 300, 330};  // the door's box in its close-up
void coinCabinet(Canvas& cv, Rect r);  // the cabinet of wall 3, front with the round and the square slot
void toolRack(Canvas& cv, Rect r);     // comb, scissors, razor on three hooks
void drawerChest(Canvas& cv, Rect r);  // the chest of wall 2 whose top strip carries the three buttons

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room14
