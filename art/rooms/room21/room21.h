// Room 21, a seaside boarding-house room at dusk: aqua paper with cream pinstripes over a boarded dado, bleached
// floorboards, a sash window on the evening sea, a brass sconce and a bedside lamp. Each prop is drawn in its
// close-up's coordinates, so the wall shows the very prop that the close-up brings near.
#pragma once

#include <string>
#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "rooms/14-25/level21_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room21 {

// Aqua paper, cream stripes, off-white boards, bleached oak, coral cloth, navy trim and the lilac light of dusk.
inline constexpr Theme kSeasideTheme{Color::hex(0x6cb2ac), Color::hex(0xf2e4c6), Color::hex(0xe4d8c0),
                                     Color::hex(0xc0a27c), Color::hex(0x9e805e), Color::hex(0x8a6242),
                                     Color::hex(0xd8684e), Color::hex(0x2c4a7a), Color::hex(0xc4b2c2)};
inline constexpr Color kSeaGreen = Color::hex(0x5e9a84);  // the knob chest
inline constexpr Color kCoral = Color::hex(0xcc6e52);     // the wheel chest
inline constexpr Color kDriftwood = Color::hex(0xa88e70);

// A close-up's prop: its wall, its design box in close-up coordinates and the box it fills on the wall.
using Near = NearProp;
Near ballLockNear();
Near doorNear();
Near bagNear();
Near basketNear();
Near knobChestNear();   // on wall 1; wall 2 shows the same chest in its left corner
Near wheelChestNear();  // on wall 3; wall 2 shows the same chest in its right corner
Near wallpaperNear();
// The chests' carcasses in their close-ups, and the driftwood top board laid over a carcass, overhanging it.
inline constexpr Rect kKnobChestBody{146, 128, 224, 172};
inline constexpr Rect kWheelChestBody{156, 138, 214, 160};
constexpr Rect chestTopBoard(Rect body) {
  return {body.x - 8, body.y - 14, body.w + 16, 16};
}
inline constexpr Rect kKnobChestOnWall2{42, 208, 64, 60};
inline constexpr Rect kWheelChestOnWall2{374, 212, 64, 56};

// A point of an SVG path, led by its command if one is given.
std::string pt(double x, double y, const char* command = " ");

// The three balls by item: colour, and the mark each carries so that they tell apart in grey as well.
Color ballColor(int item);
void ballMark(Canvas& cv, int item, Point c, double r, Color ink);
void ball(Canvas& cv, int item, Point c, double r);
// The two drawer emblems: a scallop shell and a starfish, centred on c, radius r.
void scallop(Canvas& cv, Point c, double r, Color ink, double width);
void starfish(Canvas& cv, Point c, double r, Color ink, double width);
// A knob with its arrow pointing up, in a kKnobSize box, turned by `degrees` about its centre.
void knob(Canvas& cv, Point c, double r, double degrees);

// Props in close-up coordinates; the open states paint over them.
void ballLockBoard(Canvas& cv);
void ballLockOpen(Canvas& cv);
void boardedDoor(Canvas& cv);
void beachBag(Canvas& cv);
void picnicBasket(Canvas& cv);
void knobChest(Canvas& cv);
void knobChestOnWall(Canvas& cv);  // its knobs on the pointers they start on: the walls' view
void knobSeats(Canvas& cv);        // the knobs' empty seats, under the close-up's knob pictures
void knobChestOpen(Canvas& cv);
void wheelChest(Canvas& cv);
void wheelChestOpen(Canvas& cv);
void crayonFrieze(Canvas& cv);

void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room21
