// Room 6, a sign-writer's workshop in a vaulted cellar under the shop: limewashed ochre stone, a blind arcade on
// every wall, worn flagstones, green boards lettered in gold leaf, one oil lamp or the light well's grating a wall.
// The walls' props are painted once and seen again, nearer, by the close-ups.
#pragma once

#include "kit/picture.h"
#include "rooms/6-13/level06_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room06 {

// Ochre limewash on the stone, worn grey-brown flags, oak and the sign-writer's deep green and gold.
inline constexpr Theme kCellarTheme{Color::hex(0xc0a078), Color::hex(0x8a7258), Color::hex(0xd2b88e),
                                    Color::hex(0xa08a70), Color::hex(0x86705a), Color::hex(0x7a5232),
                                    Color::hex(0x2f5e4c), Color::hex(0xc8942c), Color::hex(0xb8aeb4)};
// The sign-writer's board green and gold leaf: the two boards, their digits and the box's wheels share them.
inline constexpr Color kSignGreen = Color::hex(0x27503f);
inline constexpr Color kGoldLeaf = Color::hex(0xe2b04a);
// The disc of the lid and of the lantern's clue: a red half and a yellow half with a pointer through the yellow.
inline constexpr Color kDiscRed = Color::hex(0xc23a2e);
inline constexpr Color kDiscYellow = Color::hex(0xf2c63a);

// The door's leaf in wall 0's right arch, near the corner with wall 1, whose left edge sees it again edge-on;
// arched, on the floor line.
inline constexpr Rect kDoorLeaf0{326, 114, 76, 126};
// The lantern's glass on wall 3; the lamp's close-up brings it to the overlay's place.
inline constexpr Rect kLanternGlass{259, 131, 42, 32};
// The basket on wall 0 and the red corner left among its scraps.
inline constexpr Rect kBasket{262, 212, 36, 52};
// The stone shelf the box stands on (wall 3).
inline constexpr Rect kBoxShelf{346, 192, 56, 6};

// A digit in the sign-writer's lettering: a serifed numeral of gold leaf with a dark outline, centred on c, `h` high;
// the board's digits and the wheels' share it.
void signDigit(Canvas& cv, int digit, Point c, double h);
// The lid's disc filling a 60 x 60 box, upright (its pointer up).
void disc(Canvas& cv);
// The door's leaf filling r: oak planks under an arched head, iron straps and studs, the rim lock on its left.
void cellarDoor(Canvas& cv, Rect leaf);
// The rim lock's keyhole on a leaf.
Point keyholeOf(Rect leaf);
// The lantern whose glass fills `glass`, lit.
void lantern(Canvas& cv, Rect glass);
// The brass holder across the lantern's glass `g`: runners down its sides, a slot along its top and spring clips at
// its corners, made to hold a sheet of coloured paper against the glass.
void gelHolder(Canvas& cv, Rect g);
// A board of the sign (1 or 2), in its 180 x 180 picture.
void signBoard(Canvas& cv, int board);

void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room06
