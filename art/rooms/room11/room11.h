// Room 11, an instrument maker's laboratory: plaster washed ochre over a dado of glazed green tiles, a copper gas
// pipe along the walls, a terracotta floor. The walls' props are painted once and seen again, nearer, by the
// close-ups.
#pragma once

#include "kit/picture.h"
#include "rooms/6-13/level11_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room11 {

inline constexpr Theme kLabTheme{Color::hex(0xbfa47c), Color::hex(0x4f8a7c), Color::hex(0xe6d8b8),
                                 Color::hex(0xb0704a), Color::hex(0x8e5638), Color::hex(0x7a4a30),
                                 Color::hex(0x8a3a3a), Color::hex(0xc07a3a), Color::hex(0xc0b4b0)};

// What the walls show and the close-ups bring near, on the layout's spots.
inline constexpr Rect kCabinetPainted{57, 112, 66, 130};  // wall 0: the glazed instrument cabinet
inline constexpr Rect kPicturePainted{170, 116, 66, 76};  // wall 1: the framed balloon picture
inline constexpr Rect kDoorPainted{372, 72, 60, 168};     // wall 1: the door, its lock side clear of the right arrow
// On the door, in its spot and clear of the back button's corner: the slot over the arrow pad, tall and narrow.
inline constexpr Rect kDoorPlatePainted{390, 70, 28, 74};
// The patch of wall round the plate that its close-up looks at.
inline constexpr Rect kDoorPlateSeen{387, 80, 40, 48};
// The same plate in its close-up.
inline constexpr Rect kDoorPlateNear{156, 70, 170, 240};
inline constexpr Rect kBenchPainted{318, 166, 100, 74};   // wall 2: the bench the brush lies on
inline constexpr Rect kWindowPainted{395, 84, 36, 58};    // wall 2: the small window over the bench's end
inline constexpr Rect kChestPainted{82, 206, 92, 72};     // wall 2: the low chest, near the viewer
inline constexpr Rect kMachinePainted{198, 172, 82, 80};  // wall 3: the computing machine

// The props that the walls and the close-ups share.
void instrumentCabinet(Canvas& cv, Rect r);
void balloonPicture(Canvas& cv, Rect r);
void labDoor(Canvas& cv, Rect r);
// The door's plate filling r: a card slot with its lamp over a cross of four arrow buttons, all unlit; designed in
// the close-up's units on kDoorPlateNear.
void doorPlate(Canvas& cv, Rect r);
// The same plate as the wall shows it, filling the tall r: the slot's housing at the top, the cross below.
void doorPlateFar(Canvas& cv, Rect r);
// An arrow button of the pad, filling r, pointing by `turn` degrees clockwise from the right; lit or not.
void arrowButton(Canvas& cv, Rect r, double turn, bool lit);
void bench(Canvas& cv, Rect r);
// The small window filling r; `grimy`: the film of dirt over its glass, which the wall keeps.
void smallWindow(Canvas& cv, Rect r, bool grimy);
// The low chest filling r: its top drawer's three round enamel buttons, plain.
void lowChest(Canvas& cv, Rect r);
// The dirt on the window's glass filling g: a patchy film with wiped arcs, runs and specks, the view faint through it.
void grime(Canvas& cv, Rect g);
void computingMachine(Canvas& cv, Rect r);

// One of the drawer's symbols on an enamel button, filling a 44 x 44 box: 0 a cog, 1 a bolt, 2 a flask.
void symbolButton(Canvas& cv, int symbol);

void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
extern const RoomWalls kNear;  // the walls with only the picture and the window on them, which their close-ups show
extern const RoomWalls kBare;  // the shell alone, behind the subjects the close-ups paint near
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room11
