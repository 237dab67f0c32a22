// Room 31, a games room behind a village inn: sage-green flocked paper over a mahogany dado, wide oak boards, brass,
// a log fire and lamplight. Each lock prop is drawn in its close-up's coordinates, so the wall
// shows the very prop that the close-up brings near.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "rooms/26-37/level31_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room31 {

inline constexpr Theme kInnTheme{Color::hex(0x5f9a7a), Color::hex(0x8cbf92), Color::hex(0x82604c),
                                 Color::hex(0xb08c64), Color::hex(0x8e6c48), Color::hex(0x7a4428),
                                 Color::hex(0xa83a34), Color::hex(0xd0a048), Color::hex(0xd6cab8)};
// The shell's wallpaper and wainscot; its floor is the room's own wide boards (innShell).
inline constexpr ShellStyle kInn{kInnTheme, Wallpaper::Damask, FloorKind::Planks};

// Where each lock prop stands in its close-up (design boxes); the wall fits the same box into its hotspot.
inline constexpr Rect kRadioNear{112, 78, 256, 204};
inline constexpr Rect kChestNear{104, 86, 272, 183};
// The radio's round dials, centred on its wheels' cells: wide enough round the digit, clear of the next cell.
inline constexpr double kRadioDialRadius = 26;
// The payphone is slim, so that on wall 3 it hangs clear of the left arrow at the height of its spot; close up its
// backboard shows round it.
inline constexpr Rect kPayphoneNear{176, 76, 140, 210};
// Left edge of the payphone on wall 3: right of the left arrow.
inline constexpr double kPayphoneLeft = 39;
// The foot of the payphone's box on wall 3: it hangs on its backboard clear above the skirting.
inline constexpr double kPayphoneFoot = 231;

// The dart flights that order the colour lock: colour and pattern of flight k (0 left .. 2 right).
void flight(Canvas& cv, int k, Rect r);
// The card shapes of the door: 0 circle (green), 1 triangle (red), 2 square (yellow).
Color cardColor(int k);
void cardShape(Canvas& cv, int k, Rect r, Color c);

// A lock's digit as its sprite shows it, in a kDigitBox square whose top left is `at`.
void lockDigit(Canvas& cv, int d, Point at);

// Props, each in its close-up coordinates (see the boxes above); `open` shows the solved state's overlay only.
void radio(Canvas& cv);
void radioOpen(Canvas& cv);
void dartChest(Canvas& cv);
void dartChestOpen(Canvas& cv);
void payphone(Canvas& cv);
void payphoneOpen(Canvas& cv);
// The backboard that holds the payphone's box `box` on the wall, at `scale` of the close-up's size.
void payphoneMount(Canvas& cv, Rect box, double scale);
// The board centred on c with radius r, its three darts in the colour lock's sectors.
void dartboard(Canvas& cv, Point c, double r);
void slate(Canvas& cv, Rect r);
void clubDoors(Canvas& cv);  // the double door of wall 2 with its card sockets, on the layout's slots
void fireplace(Canvas& cv, Rect r);
void fireLight(Canvas& cv, Rect r);  // the fireplace's own light on its brick and hearth, after the wall's ambient
void earphone(Canvas& cv);           // 180 x 180 box
void earphoneTag(Canvas& cv);        // over it
void card(Canvas& cv, int k);        // 180 x 180 box

// The payphone's box on wall 3, above its stand; the board's box in its close-up.
Rect payphoneBox();
Rect dartboardNear();
// The room's architecture: its own wide boards under the shell's paper and wainscot.
FloorStyle innFloor();
void innShell(Canvas& cv);
void dartsFloor(Canvas& cv);  // wall 1's shell and its mat, which the radio's and chest's close-ups see too
void wallLight(Canvas& cv, int wall);

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room31
