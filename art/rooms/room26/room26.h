// Room 26, a glasshouse built onto an old house: white-painted iron glazing bars over a brick knee wall, a dusk
// garden behind the glass, terracotta and cream floor tiles, potted green everywhere. The tulip is the room's
// motif: it marks the number lock and the stencil card that gives its code.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/warp.h"
#include "rooms/26-37/level26_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room26 {

inline constexpr Theme kGlasshouseTheme{Color::hex(0x9a4a32), Color::hex(0xe8dcc0), Color::hex(0xe6eee0),
                                        Color::hex(0xb8613c), Color::hex(0xe4d2aa), Color::hex(0x7a4e2e),
                                        Color::hex(0x2f6a7a), Color::hex(0xc8963e), Color::hex(0xb4a8ae)};
inline constexpr ShellStyle kGlasshouse{kGlasshouseTheme, Wallpaper::Sprigs, FloorKind::Tiles};
// The back wall meets the floor higher than in a parlour: things lie on the floor at the wall's foot.
inline constexpr FloorPlane kFloor{200, 320, 110};

// Props drawn in their close-up's coordinates; the wall fits the same box into its hotspot.
inline constexpr Rect kLockBoxNear{160, 60, 160, 180};
inline constexpr Rect kChestNear{60, 96, 360, 224};
inline constexpr Rect kPotNear{140, 120, 200, 200};
// The pegboard whole in its close-up, and the part of its lattice inside the frame, which the wall shows too.
inline constexpr Rect kBoardNear{146, 68, 208, 240};
inline constexpr Rect kLatticeNear{156, 78, 188, 220};

void glasshouseShell(Canvas& cv, int wall);
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

void lockBox(Canvas& cv);        // shut, its catch whole
void lockBoxOpen(Canvas& cv);    // the lid up, a nest of straw
void seedChest(Canvas& cv);      // the planter chest with the tulip lock, wheels' windows empty
void seedChestOpen(Canvas& cv);  // the lock's little door swung open, the tray inside
void flowerpot(Canvas& cv);
void tulip(Canvas& cv, double cx, double cy, double h, Color petals);
// The dot lattice of the wallpaper panel over `r` (close-up units), its dots on kDotPitch.
void dotLattice(Canvas& cv, Rect r);
bool dotIsDark(int i, int j);
// Where the card is to lie on the lattice: a faint pencilled outline of its size, pinned at its corners, its lines
// between the rows of dots so that it hides none of them.
void cardPlaceMark(Canvas& cv);  // the dot at (i, j + 1/2) lattice pitches
// The dot board in a wooden frame filling `board`, its lattice in close-up units (so only the close-up's own box
// puts its dots under the card's holes), the card's place marked on it.
void dotBoard(Canvas& cv, Rect board);
// Where hole (column, row) of the card's grid 0 (left) or 1 (right) falls on the wallpaper, in close-up units.
Point holeCentre(int grid, int column, int row);

void ball(Canvas& cv);
void blueKey(Canvas& cv);
void numberCard(Canvas& cv);

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room26
