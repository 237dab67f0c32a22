// Room 18, an orangery on a summer afternoon: white glazing over a brick dwarf wall, terracotta underfoot, orange
// trees in their tubs, a potting bench and a garden door. Each prop is drawn in its close-up's coordinates, so the
// wall shows the very prop that the close-up brings near.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "props/symbols.h"
#include "rooms/14-25/level18_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room18 {

inline constexpr Theme kOrangeryTheme{Color::hex(0xa6cdd2), Color::hex(0x78a05a), Color::hex(0xe6e0c8),
                                      Color::hex(0xb4764f), Color::hex(0x98603f), Color::hex(0x8a5a34),
                                      Color::hex(0x5e7f4a), Color::hex(0xe07a26), Color::hex(0xb4aa96)};
// The sage paint of the orangery's joinery: the wall panel, the drawer chest and the cabinet.
inline constexpr Color kSage = Color::hex(0x8aa488);
inline constexpr Color kBlossom = Color::hex(0xfaf2dc);
// The lit segment of a drawer bar and of the phone's bars.
inline constexpr Color kSegmentLit = Color::hex(0xa8e060);
inline constexpr Color kSegmentWell = Color::hex(0x26302a);

// The stars' colours, by item.
Color starColor(int item);

// A close-up's prop: its wall, its design box in close-up coordinates and the box it fills on the wall.
using Near = NearProp;
Near lanternNear();
Near panelNear();
Near cabinetNear();
Near chestNear();
Near doorNear();

// The emblem a wall-panel button shows at value v.
Emblem symbolOf(int value);
// The orange blossom that ties the bottle's label to the cabinet: five petals round an orange heart.
void blossom(Canvas& cv, double cx, double cy, double r);
// A bar of five cells, `lit` of them lit, its left top at `at`, cells `w` x `h` a `pitch` apart.
void segmentBar(Canvas& cv, Point at, int lit, double w, double h, double pitch);
// A star of `points` points centred on c, outer radius r: the item, or the socket sunk for it.
void starBody(Canvas& cv, Point c, double r, int points, Color color);
void starSocket(Canvas& cv, Point c, double r, int points, Color ring);

// Props in close-up coordinates; the open states paint over them.
void lantern(Canvas& cv, bool lit);
void wallPanel(Canvas& cv);
// A button of the wall panel in its kWallButtonSize box: a brass ring round an ivory face that shows value's symbol.
void wallButton(Canvas& cv, int value);
void wallButtonsAtStart(Canvas& cv);  // both buttons on the symbols their close-up starts on: the wall's view
void wallButtonsBare(Canvas& cv);     // their ivory faces with no symbol, under the close-up's button pictures
void wallPanelOpen(Canvas& cv);
void cabinet(Canvas& cv);
void cabinetOpen(Canvas& cv);
void drawerChest(Canvas& cv);
void drawerChestOpen(Canvas& cv);
void gardenDoor(Canvas& cv);

void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room18
