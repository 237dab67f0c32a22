// Room 25, a sleeper compartment of a night train: honey teak veneer between brass beads, coconut matting underfoot, a
// curved cream ceiling and luggage racks, navy striped wool, a reading lamp on every wall against the night outside.
// Each prop is drawn in its close-up's coordinates, so the wall shows the very prop that the close-up brings near.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "rooms/14-25/level25_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room25 {

inline constexpr Theme kTrainTheme{Color::hex(0xbc9068), Color::hex(0xf0e2c0), Color::hex(0x7a4a2e),
                                   Color::hex(0xb89468), Color::hex(0x9a7650), Color::hex(0x8a5a3c),
                                   Color::hex(0x34548a), Color::hex(0xe0a943), Color::hex(0xc8bcbc)};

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
Near toiletNear();     // wall 1: the toilet's design box on its wall
Near toiletCamera();   // wall 1: what the toilet's close-up shows, the dial box whole beside it, clear of the back
                       // button
Near windowNear();     // wall 1
Near curtainNear();    // wall 3
Near doorNear();       // wall 1
// The door's leaf in its close-up's coordinates, and where a Near puts a box of them on its wall.
inline constexpr Rect kDoorLeaf{142, -320, 264, 1100};
Rect onWallOf(const Near& n, Rect r);

// The faces of the locks' buttons, each filling r: a dial's moon, sun or cloud; a knob's red circle, green
// triangle or blue square. The window's roundels and the sampler repeat them.
void dialFace(Canvas& cv, int face, Rect r);
void knobFace(Canvas& cv, int face, Rect r);
// The stars: 0 blue (eight points, a dot), 1 green (four points, stripes), 2 yellow (five points, a ring), each centred
// in a 180-unit box.
void starPiece(Canvas& cv, int which);
void starSocket(Canvas& cv, int which, Point c);  // the door's socket for that star
void pokerCard(Canvas& cv, int pips);             // 4: blue triangles, 9: red circles; 180-unit box
void brush(Canvas& cv);                           // 180-unit box

// Props in close-up coordinates; `open` draws the solved state's overlay only.
void strongbox(Canvas& cv);
void strongboxOnWall(Canvas& cv);                    // its wheels at their first figures: the wall's view
void strongboxWindows(Canvas& cv);                   // the wheels' drums behind their glass, no figure on them
// A wheel's digit in its kDigitSize square, left top at `at`; `weight` thickens its strokes, so that its thin parts
// hold when the wall shows it small.
void wheelDigit(Canvas& cv, int d, room::Point at, double weight = 0);
void strongboxOpen(Canvas& cv);
void dialBox(Canvas& cv);
void dialBoxOnWall(Canvas& cv);  // its dials on the faces they start on: the wall's view
void dialHoles(Canvas& cv);     // the empty holes that the close-up's dial faces stand in
void dialBoxShut(Canvas& cv);   // its cover closed over the dials: the toilet's close-up, where they do not answer
void dialBoxOpen(Canvas& cv);
void knobChest(Canvas& cv);
void knobChestOnWall(Canvas& cv);  // its knobs on the colours they start on: the wall's view
void knobHoles(Canvas& cv);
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
void windowWall(Canvas& cv);  // wall 1 with its pane bare, as the window's close-up sees it under its overlays
void wallLight(Canvas& cv, int wall);

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room25
