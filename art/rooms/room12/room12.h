// Room 12, a lapidary's cottage on a summer afternoon: coursed honey sandstone under oak beams, slate flags, moss
// green cloth, and the sun slanting in low and gold through deep-set windows.
#pragma once

#include "kit/picture.h"
#include "rooms/6-13/level12_layout.h"
#include "rooms/shells/shells.h"

namespace art::room12 {

inline constexpr Theme kCottageTheme{Color::hex(0xc9a06a), Color::hex(0xe6c994), Color::hex(0x6b4a2e),
                                     Color::hex(0x5f6b74), Color::hex(0x4b5660), Color::hex(0x7a5232),
                                     Color::hex(0x3f6e5a), Color::hex(0x8a3b2f), Color::hex(0xd0bea2)};
inline constexpr Color kSun = Color::hex(0xffd27a);

// The cottage around a wall: sandstone face, beams and slate floor.
void cottageShell(Canvas& cv);
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

// The four stone pieces, each a shape with a pattern of its own, centred on c with radius r.
enum class Piece { kUp, kDown, kLeft, kRight };
void stonePiece(Canvas& cv, Piece p, Point c, double r);
// The hollow cut for a piece: its outline sunk into wood, the same size as the piece.
void pieceHollow(Canvas& cv, Piece p, Point c, double r, Color wood);
// The radius of a piece drawn at full size.
inline constexpr double kPieceRadius = 34;

// The longcase clock's face near, filling the close-up; and the whole clock filling r (on the wall).
void clockFace(Canvas& cv, Point c, double r);
void longcaseClock(Canvas& cv, Rect r);
// The drawer's lock plate: four wheel windows at the layout's digit points, the colon and the engraved hands.
void lockPlate(Canvas& cv);
// The box in a 180 x 180 box, its lid carved with the four hollows.
void box(Canvas& cv);
void boxLid(Canvas& cv, Rect r);

std::vector<Picture> wallPictures();
std::vector<Picture> viewPictures();

}  // namespace art::room12
