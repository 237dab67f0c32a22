// Room 17, a harbour flat on an afternoon: sea-blue limewash over a cream boarded dado, terracotta tiles, the
// balcony doors open on the water. Its things: a kitchen dresser, a painted harbour panel, a wicker chair, a goldfish
// bowl on a low table, a chest of drawers with two symbol dials and a glass-fronted wall cabinet.
#pragma once

#include "kit/picture.h"
#include "kit/theme.h"
#include "rooms/14-25/level17_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room17 {

inline constexpr Theme kHarbourTheme{Color::hex(0x78a0a8), Color::hex(0xf0e2c4), Color::hex(0xe6d8b8),
                                     Color::hex(0xc47a52), Color::hex(0xa86242), Color::hex(0x9a6a44),
                                     Color::hex(0xd08a48), Color::hex(0x2f6f8a), Color::hex(0xc4bcb8)};

// Where the props that a close-up shows nearer stand in the close-up's own units; each is painted on its wall by
// mapping this rectangle onto its wall spot, so the close-up sees the very same prop, its parts where the game draws.
inline constexpr Rect kPanelNear{128, 68, 224, 196};    // the painted panel, its gaps where the pieces land
inline constexpr Rect kDrawerNear{110, 100, 260, 162.5}; // the drawer front, its wells under the button pictures

// The painted harbour in the panel's close-up units (kPanelNear): sky, lighthouse, boat and sea, with or without its
// three gaps. The pieces are the same painting cut to these shapes.
void harbourPainting(Canvas& cv);
void panel(Canvas& cv, bool gaps);
Shape leftPieceShape();   // in the close-up's units, round where the piece lands
Shape rightPieceShape();
Shape bottomPieceShape();
// The drawer front with its two dials (kDrawerNear's units), their windows empty; dial b's middle, where the game
// draws its symbol; its window painted empty again (over a symbol the wall shows there).
void drawerFront(Canvas& cv);
Point dialCentre(int b);
void dialWindow(Canvas& cv, int b);
// A sea symbol of the drawer's buttons (fish, shell, anchor, starfish) filling a box of `size` at (x, y), raised, or
// printed flat.
void seaSymbol(Canvas& cv, int symbol, double x, double y, double size, Color c, bool printed = false);
// A brass ring knurled round its edge, rx across and ry down, its notches `notch` wide: the torch's head and the
// dials' knobs.
void knurledRing(Canvas& cv, double cx, double cy, double rx, double ry, double width, double notch = .9);

// The wall cabinet's crockery inside its glazed opening g, on the wall and open in its close-up alike.
void cabinetCrockery(Canvas& cv, Rect g);

void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);
extern const RoomWalls kRoom;

std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room17
