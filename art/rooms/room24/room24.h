// Room 24, a bookbinder's flat over the bindery late in the evening: ochre paper with a small printed lozenge over a
// walnut dado, wide dark boards, an oxblood sofa, a glazed cabinet of books and the blue night in the windows. Each
// prop is drawn in its close-up's coordinates, so the wall shows the very prop that the close-up brings near.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "rooms/14-25/level24_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room24 {

// Ochre paper, a cream print, walnut dado, honey boards, oxblood cloth, bottle green and the lilac of a lamplit evening.
inline constexpr Theme kBinderyTheme{Color::hex(0xcaab74), Color::hex(0xf0dcae), Color::hex(0x7e5638),
                                     Color::hex(0xb07a4a), Color::hex(0x946238), Color::hex(0x7a4a2c),
                                     Color::hex(0x8e3434), Color::hex(0x3a6a52), Color::hex(0xdccec6)};
inline constexpr Color kTeal = Color::hex(0x2f8a86);   // the square frame: the left button and the screen
inline constexpr Color kGilt = Color::hex(0xd8aa48);   // the oval frame: the right button and the card
inline constexpr Color kInk = Color::hex(0x2a2430);    // the pointing hand and the print
inline constexpr Color kBookCloth = Color::hex(0x3a5a7a);  // the book box

// A close-up's prop: its wall, its design box in close-up coordinates and the box it fills on the wall.
using Near = NearProp;
Near numLockNear();
Near cabinetNear();
Near doorNear();
Near computerNear();
Near sofaNear();
Near mirrorNear();
Near sheetNear();
Near buttonLockNear();

// The pointing hand, its finger up, centred on c and `size` tall, turned clockwise by `degrees`.
void pointingHand(Canvas& cv, Point c, double size, double degrees, Color ink);
// The lock's emblems: a leaf ornament and a six-pointed star centred on c, `size` across.
void leafOrnament(Canvas& cv, Point c, double size, Color ink);
void printStar(Canvas& cv, Point c, double size, Color ink);
// The keys' colours and the shapes of their heads, which their keyholes repeat.
Color keyColor(int key);
void keyHeadShape(Canvas& cv, int key, Point c, double r, Color fill, bool sunk);
void keyPicture(Canvas& cv, int key);
// A rotary button of the button lock with its hand turned `quarters` clockwise from up, in a kButtonSize box.
void lockButton(Canvas& cv, Rect r, int quarters);

// Props in close-up coordinates; the open states paint over them.
void bookBox(Canvas& cv);        // its wheels' windows empty, as the close-up shows them
void bookBoxOnWall(Canvas& cv);  // its drums rolled between two faces, as the wall shows them
void bookBoxOpen(Canvas& cv);
void glazedCabinet(Canvas& cv);     // closed, as the wall shows it: the books behind the glass
void cabinetInside(Canvas& cv);     // open, the shelf bare where the books stand
void book(Canvas& cv, int k);       // book k (0..2) where it stands pulled aside
void keyholeDoor(Canvas& cv);
void keyInHole(Canvas& cv, int hole);
void computer(Canvas& cv);
void sofaEnd(Canvas& cv);
void tallMirror(Canvas& cv);
void pinnedSheet(Canvas& cv);
void sheetUnderGlass(Canvas& cv);
void buttonBox(Canvas& cv);        // its button wells empty
void buttonBoxOnWall(Canvas& cv);  // its buttons pointing up, as they start
void buttonBoxOpen(Canvas& cv);
void barGlass(Canvas& cv);

// Dressing that stands out in the room, in wall units (room24_dressing.cpp).
void wingChair(Canvas& cv, Rect r);
void hideRoll(Canvas& cv, Rect r);
void workStool(Canvas& cv, Rect r);
void boardBundle(Canvas& cv, Rect r);
void openBookcase(Canvas& cv, Rect r);
void pouffe(Canvas& cv, Rect r);

void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room24
