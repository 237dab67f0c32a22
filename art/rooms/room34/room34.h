// Room 34, a lighthouse watch room at dusk: warm limewashed stone courses over a sea-green dado, terracotta quarry
// tiles, brass and iron fittings; the last of the sun through the round window, a paraffin lamp, the stove's fire and
// a lantern by the door, one to a wall.
#pragma once

#include "kit/picture.h"
#include "rooms/26-37/level34_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room34 {

inline constexpr Theme kWatchTheme{Color::hex(0xecd6b0), Color::hex(0xdcae88), Color::hex(0x62928c),
                                   Color::hex(0xb87e64), Color::hex(0x9a6250), Color::hex(0x7a4a2e),
                                   Color::hex(0x4a7c9c), Color::hex(0xd99a3a), Color::hex(0x9c8676)};
inline constexpr Color kAmber = Color::hex(0xf0a030);
inline constexpr Color kSeaGlass = Color::hex(0x7fb4c4);
inline constexpr Color kScreenGreen = Color::hex(0x6fe0a0);
// The painted iron of the straps, hinges and window frame.
inline constexpr Color kIronPaint = Color::hex(0x34485a);

// The room's architecture: stone walls, ceiling boards, a quarry-tiled floor.
void watchShell(Canvas& cv);
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);
// The stove wall with all its dressing but the sea chest, for the chest's close-up to stand before.
void stoveWallDressing(Canvas& cv);

// Props that a wall and its close-up share, each in its own design box fitted onto its rectangle.
// The round window, centred in r: two rings of panes, one amber pane in each (the outer one a triangle at nine
// o'clock, the inner one round at three), the dusk sea behind.
void roundWindow(Canvas& cv, Rect r);
// The outer edge of the round window's brass frame in `r`, where the stones' reveal begins.
double roundWindowRim(Rect r);
// The circle lock's brass plate as the close-up shows it, in close-up coordinates; `rings` paints its rings at the
// given quarter turns (the open overlay paints them solved).
void circleLockPlate(Canvas& cv);
// Both rings in their glass alone, their marks unseen: the lock as a wall sees it.
void ringsUnmarked(Canvas& cv, Point c);
void outerRing(Canvas& cv, Point c, double radius);  // the window's outer ring in small, its amber triangle at the top
void innerRing(Canvas& cv, Point c, double radius);  // the window's inner ring in small, its amber ball at the top
// The sea chest with the direction lock, in close-up coordinates.
void directionChest(Canvas& cv);
// A chevron button of the lock, centred on c, pointing right or left (the game mirrors the pressed right one).
void chevronButton(Canvas& cv, Point c, double size, bool pressed, bool right);
// The stone wall and floor far beyond a wall's edges, under a close-up's camera.
void farBackdrop(Canvas& cv);
// The chevron glyph alone, pointing right, centred on the origin.
void chevronGlyph(Canvas& cv, double size, Color c);
// The terminal as the close-up shows it, dark screen.
void terminal(Canvas& cv);
inline constexpr Rect kScreenGlass{192, 100, 116, 68};  // the terminal's screen, close-up coordinates
inline constexpr Rect kCardSlot{214, 176, 72, 8};
// The watch room's door, filling r, and the lantern that lights it, hung low enough that the door's close-up shows
// it clear of the top bar.
inline constexpr Rect kDoorLantern{192, 118, 34, 56};
// The door's leaf stands in the wall plane, its sill on the skirting line; the mat lies before it on the rest of
// its spot.
inline constexpr Rect kDoorLeafOnWall{261, 88, 80, 152};
void watchDoor(Canvas& cv, Rect r);
// The phone, the card and the key halves in a 180 x 180 box.
void phone(Canvas& cv);
void keycard(Canvas& cv);
enum class KeyPart { kBow, kBit, kWhole };
void splitKey(Canvas& cv, KeyPart part);

// Close-up areas of the wall props, fitted onto their wall rectangles.
inline constexpr Rect kPlateNear{150, 70, 190, 216};
// The plate on the wall lies inside its spot with its right edge clear of the right arrow.
inline constexpr Rect kPlateOnWall{352, 120, 68, 84};
inline constexpr Rect kChestNear{108, 84, 284, 226};  // the chest whole, lid and plinth
// The chest on its wall: inside its spot, clear of the corner badge at its lower left.
inline constexpr Rect kChestOnWall{52, 228, 84, 67};
inline constexpr Rect kTerminalNear{160, 76, 180, 140};

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
// The same walls as the door's close-up sees them, the fish box left out.
extern const RoomWalls kRoomNearDoor;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room34
