// Room 30, a snowed-in mountain chalet: weathered pine logs, a fieldstone hearth with a black iron stove, red wool,
// blue snow light at the window.
// Each prop is painted once in its own box: the wall fits it to its hotspot, the close-up shows it nearer.
#pragma once

#include "kit/picture.h"
#include "rooms/26-37/level30_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room30 {

inline constexpr Theme kChalet{Color::hex(0xb29070), Color::hex(0xe2d6bf), Color::hex(0x74523a),
                               Color::hex(0xa88660), Color::hex(0x927052), Color::hex(0x8a6040),
                               Color::hex(0xb33a34), Color::hex(0x2f5f8a), Color::hex(0xbcb6bc)};
// Every wall stands on the room's own boards.
inline const ChaletStyle kChaletStyle{kChalet, {QuietFloor::WideBoards, hashName("room30")}, true};
inline constexpr Color kSnow = Color::hex(0xeef2f6);
inline constexpr Color kGreen = Color::hex(0x4f9a4a), kYellow = Color::hex(0xf0c232), kPurple = Color::hex(0x8a4aa8);

// The signs of the number lock's wheels, top to bottom, each filling a square.
enum class Sign { Mitten, Star, Pine };
inline constexpr Sign kWheelSigns[3] = {Sign::Mitten, Sign::Star, Sign::Pine};
void sign(Canvas& cv, Sign s, Rect r);

// The shapes of the three keys' bows, which the wall lock's keyhole plates repeat: leaf, sun, grapes.
enum class Bow { Leaf, Sun, Grapes };
inline constexpr Bow kHoleBows[3] = {Bow::Leaf, Bow::Sun, Bow::Grapes};
inline constexpr Color kHoleColors[3] = {kGreen, kYellow, kPurple};
Shape bowShape(Bow b, double cx, double cy, double r);
void colouredKey(Canvas& cv, Rect r, Bow b, Color c);

// The lock box in its close-up's coordinates (the wheels' windows empty: the digits are sprites) and open.
inline constexpr Rect kBoxNear{134, 70, 212, 234};
void lockBox(Canvas& cv);
void lockBoxWall(Canvas& cv);  // the same with its top showing, as the wall sees it from above
void lockBoxOpen(Canvas& cv);
// The wall lock's plate in its close-up's coordinates, and its door swung open on the niche.
inline constexpr Rect kPlateNear{146, 92, 218, 128};
void wallPlate(Canvas& cv);
void wallPlateOpen(Canvas& cv);
// The chalet door filling r, with the card slot under its latch.
void chaletDoor(Canvas& cv, Rect r);
// The mountain that marks the ski pass and the door's card slot, filling r.
void mountainMark(Canvas& cv, Rect r);
// The window seat under the window of wall 3: the seat box with its drawer front, the snow blown onto it.
void windowSeat(Canvas& cv, Rect r);
void snowOutside(Canvas& cv, Rect r);
void snowDrift(Canvas& cv, Rect r);

// Wall scenes without their light, so that a close-up can paint them again nearer.
void wallLight(Canvas& cv, int wall);

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
// The walls as a close-up sees them nearer: the window seat bare and the lock plate left out, for the close-ups
// that paint them themselves.
extern const RoomWalls kRoomNear;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room30
