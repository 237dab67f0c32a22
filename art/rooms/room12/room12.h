// Room 12, a clockmaker's cottage workshop at two in the afternoon: old pink limewash faded to apricot cream between
// dark walnut half-timbers, a low joisted ceiling, terracotta quarry tiles, old oak, and the high noon sun falling
// steeply through leaded windows.
#pragma once

#include <initializer_list>

#include "kit/picture.h"
#include "rooms/6-13/level12_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room12 {

inline constexpr Theme kCottageTheme{Color::hex(0xc9a29a), Color::hex(0xf0cfc2), Color::hex(0x3e281e),
                                     Color::hex(0xb07058), Color::hex(0x985a44), Color::hex(0x6e4630),
                                     Color::hex(0xc99a34), Color::hex(0x2f6470), Color::hex(0xd0c2c0)};
inline constexpr Color kSun = Color::hex(0xffcf70);

// The workshop around a wall: limewash between walnut posts (at the wall's own x), joists and quarry tiles, the wash
// glowing round `light` (the wall's lamp or window) and the timbers lit and shadowed from it.
// `braces` lists the posts (by x) from whose foot a brace climbs to the right to the mid rail.
void cottageShell(Canvas& cv, Point light, std::initializer_list<double> posts,
                  std::initializer_list<double> braces = {});
// Limewashed plaster filling a close-up's ground, with one timber post at x and the mid rail centred at y `rail`:
// apricot cream above it, ochre below (a rail above the picture leaves it all ochre).
void plasterGround(Canvas& cv, double post, double rail);
// Small terracotta quarry tiles in broken bond, each its own shade, worn joints and a darker near edge, painted flat
// into a w x h box for the floor plane.
void quarryTiles(Canvas& cv, double w, double h);
void wallLight(Canvas& cv, int wall);
// The walls as the kit paints them.
extern const RoomWalls kRoom;

// The four stone pieces, each a shape with a pattern of its own, centred on c with radius r.
enum class Piece { kUp, kDown, kLeft, kRight };
void stonePiece(Canvas& cv, Piece p, Point c, double r);
// The hollow cut for a piece: its outline sunk into wood, the same size as the piece.
void pieceHollow(Canvas& cv, Piece p, Point c, double r, Color wood);
// The radius of a piece drawn at full size.
inline constexpr double kPieceRadius = 34;

// The longcase clock's face near, filling the close-up; and the whole clock filling r (on the wall).
void clockFace(Canvas& cv, Point c, double r, bool numerals = true);
void longcaseClock(Canvas& cv, Rect r);
// The drawer's lock plate: four wheel windows at the layout's digit points, the colon and the engraved hands.
void lockPlate(Canvas& cv);
void lockWheels(Canvas& cv);  // the plate's four wheels, drawn over it on the wall
// The box in a 180 x 180 box, its lid carved with the four hollows.
void box(Canvas& cv);
void boxLid(Canvas& cv, Rect r);

// The workshop's dressing, each a design of the room's own fitted to r.
void leatherApron(Canvas& cv, Rect r);
void warmingPan(Canvas& cv, Rect r);
void geranium(Canvas& cv, Rect r);
void broom(Canvas& cv, Rect r);
void hangingLamp(Canvas& cv, Rect r);  // an oil lamp on a chain, its chimney lit
void sampler(Canvas& cv, Rect r);      // a needlework cottage in a frame
void toolRack(Canvas& cv, Rect r);
void logBasket(Canvas& cv, Rect r);
void teaShelf(Canvas& cv, Rect r);
void rushBasket(Canvas& cv, Rect r);  // hung by its handle from a peg, lavender in it
void herbBunch(Canvas& cv, Rect r);   // herbs hung head down from a nail to dry
void bellows(Canvas& cv, Rect r);   // fire bellows hung nozzle down from a nail
void strawHat(Canvas& cv, Rect r);  // hung on a peg by its ribbon
void potFern(Canvas& cv, Rect r);   // a fern in a terracotta pot on the tiles
void welshDresser(Canvas& cv, Rect r);  // a plate rack over a cupboard, one of each thing on it

std::vector<Picture> wallPictures();
std::vector<Picture> viewPictures();

}  // namespace art::room12
