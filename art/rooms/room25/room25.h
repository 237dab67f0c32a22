// Room 25, a sleeper compartment of a night train: mahogany veneer between brass beads, a red lattice carpet, a
// curved cream ceiling and luggage racks, navy striped wool, lamplight against the blue of the night outside. Each prop
// is drawn in its close-up's coordinates, so the wall shows the very prop that the close-up brings near.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "rooms/14-25/level25_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room25 {

inline constexpr Theme kTrainTheme{Color::hex(0x8a4a2c), Color::hex(0xe6d6b0), Color::hex(0x4e2a1e),
                                   Color::hex(0x6a2430), Color::hex(0x8a3a3a), Color::hex(0x5a2e1e),
                                   Color::hex(0x2f4a7a), Color::hex(0xe0a943), Color::hex(0x8c90b8)};

// A close-up: the design box of its prop in close-up coordinates and the wall box that the prop fills on its wall.
struct Near {
  int wall;
  Rect near;
  Rect onWall;
};
Near strongboxNear();  // number lock, wall 2
Near dialBoxNear();    // button lock, wall 1
Near knobChestNear();  // colour lock, wall 2
Near bunkNear();       // wall 0
Near toiletNear();     // wall 1
Near windowNear();     // wall 1
Near curtainNear();    // wall 3
Near doorNear();       // wall 1

// The faces of the locks' buttons, each filling r: a dial's moon, sun or cloud; a knob's red circle, green
// triangle or blue square. The window's roundels and the sampler repeat them.
void dialFace(Canvas& cv, int face, Rect r);
void knobFace(Canvas& cv, int face, Rect r);
// The stars: 0 blue (dot), 1 green (stripes), 2 yellow (ring), each centred in a 180-unit box.
void starPiece(Canvas& cv, int which);
void starSocket(Canvas& cv, int which, Point c);  // the door's socket for that star
void pokerCard(Canvas& cv, int pips);             // 4: blue triangles, 9: red circles; 180-unit box
void brush(Canvas& cv);                           // 180-unit box

// Props in close-up coordinates; `open` draws the solved state's overlay only.
void strongbox(Canvas& cv);
void strongboxOpen(Canvas& cv);
void dialBox(Canvas& cv);
void dialBoxOpen(Canvas& cv);
void knobChest(Canvas& cv);
void knobChestOpen(Canvas& cv);
void bunk(Canvas& cv);
void toilet(Canvas& cv);
void sleeperWindow(Canvas& cv);
void windowDirt(Canvas& cv);
void windowClue(Canvas& cv);
void cubby(Canvas& cv, bool open);
void compartmentDoor(Canvas& cv);
void sampler(Canvas& cv, Rect r);  // on wall 2, in wall coordinates

// The prop of `n` fitted onto its wall.
void onWall(Canvas& cv, const Near& n, void (*prop)(Canvas&));
void trainShell(Canvas& cv);
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room25
