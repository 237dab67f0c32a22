// Room 10, a photographer's studio: ochre distemper over a dado of teal boards, a herringbone floor, a north
// window by the sofa, a paper backdrop on its roller, a print table under two light boxes and the door on its dais.
// The walls' props are painted once and seen again, nearer, by the close-ups.
#pragma once

#include "kit/picture.h"
#include "rooms/6-13/level10_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room10 {

inline constexpr Theme kStudioTheme{Color::hex(0x9c8c64), Color::hex(0xc8c890), Color::hex(0x3f6660),
                                    Color::hex(0xa8744a), Color::hex(0x7e5236), Color::hex(0x5a3a2a),
                                    Color::hex(0xb0583a), Color::hex(0xd8a040), Color::hex(0xc4bcb0)};

// Wall 3: the exit door stands on the floor, its lock high on the leaf over the lock's rectangle; the step-chest
// with the drawer stands on the boards just before its sill, its feet a little below the floor line, the desk left
// of it.
inline constexpr double kFloorY = 240;
inline constexpr Rect kDoorLeaf{326, 80, 80, 158};
inline constexpr Rect kDoorLockPainted{328, 81, 60, 40};
inline constexpr Rect kChestFront{327, 130, 41, 119};  // to the feet' soles
inline constexpr Color kDoorWood = Color::hex(0xa8503a);  // the door's red paint
inline constexpr Rect kDeskPainted{258, 160, 56, 80};
// The print table on wall 0, whose top the camera lies on.
inline constexpr Rect kPrintTable{140, 246, 196, 60};

// A light box on the wall: its frame round `glass`, the glass milky and unlit, a strip of negatives behind it that
// shows nothing readable.
void lightBox(Canvas& cv, Rect glass);
// The same glass lit: bright, the strip's two frames showing `digits` as clear figures in the dark film.
void lightBoxLit(Canvas& cv, Rect glass, const int (&digits)[2]);
// A digit in the door wheels' lettering, centred on (x, y) at `size`.
Shape figure(int digit, double x, double y, double size);
// One of the door's discs: a brass disc with one arrow across it, pointing up (0 degrees), centred on c.
void disc(Canvas& cv, Point c, double radius);
// The door's upper leaf with its lock as it fills the close-up, scaled into r (the close-up's whole screen is
// {0, 0, 480, 320}); with `frame`, the casing round the leaf and the wall beyond it at the edges.
void doorPlate(Canvas& cv, Rect r, bool frame);

// A photographic print on its white margin filling `sheet`, toned `tone`: subject 0 a head and shoulders, 1 a bridge
// over water, 2 a tree on a hill; soft shapes, nothing to read.
void printSheet(Canvas& cv, Rect sheet, Color tone, int subject);

void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
extern const RoomWalls kNear;  // the walls with only the close-ups' subjects on them
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room10
