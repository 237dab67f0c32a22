// Room 19, a guest room of an old spa hotel on a winter night: periwinkle paper with a fine silver trellis over a
// cream panelled dado, wide oak boards under a madder-red kilim, a coal fire in a grey marble chimneypiece with a
// tambour clock on its shelf, a tile picture let into the wall and a walnut door with a brass card plate. Each prop
// is drawn in its close-up's coordinates, so the wall shows the very prop that the close-up brings near.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "props/symbols.h"
#include "rooms/14-25/level19_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room19 {

inline constexpr Theme kSpaTheme{Color::hex(0x6e5a74), Color::hex(0xc8a45a), Color::hex(0xe8dcc2),
                                 Color::hex(0x9a7048), Color::hex(0x7c5838), Color::hex(0x6a4430),
                                 Color::hex(0x9a3438), Color::hex(0xc8a040), Color::hex(0xb8b0c8)};
inline constexpr Color kWalnut = Color::hex(0x6a4430);
inline constexpr Color kMarble = Color::hex(0xb8b8bc);
inline constexpr Color kCobalt = Color::hex(0x2c4c98);
inline constexpr Color kMadder = Color::hex(0x9a3438);

// A close-up: the design box of its prop in close-up coordinates and the wall box that the prop fills on its wall.
using Near = NearProp;
Near panelNear();
Near drawerNear();
Near doorNear();
Near clockNear();

// The cards' colours and emblems, by item: the door's slots wear the same.
Color cardColor(int item);
Emblem cardEmblem(int item);
void keyCard(Canvas& cv, Rect r, int item);

// Tile k's place in the tile panel (k = 0 the fallen one) and its face: the panel's one picture cut to that place.
Rect tilePlace(int k);
void tileFace(Canvas& cv, int k);
// The panel with its nine places empty; the panel whole, its bottom middle tile slid away on a niche.
void tilePanelBeds(Canvas& cv);
void tilePanelSolved(Canvas& cv);

// Props in close-up coordinates.
void tilePanelOnWall(Canvas& cv);
void drawerCabinet(Canvas& cv);
void drawerPulled(Canvas& cv);
void hotelDoor(Canvas& cv);
void mantelClock(Canvas& cv);
// The kilim seen from above, its corner at the upper right flat or turned back on the crack in the boards.
void kilimNear(Canvas& cv, bool lifted);
// The same kilim painted flat into a w x h box, its far edge on top, for the floor to lay in perspective.
void kilimFlat(Canvas& cv, double w, double h);

void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room19
