// Room 14, a barber's shop after closing: mint glazed tiles under apricot plaster with a red painted frieze, an oak
// herringbone floor, chrome and walnut fittings, one warm lamp a wall. The close-ups show the same fittings nearer.
#pragma once

#include <optional>

#include "kit/picture.h"
#include "rooms/14-25/level14_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room14 {

inline constexpr Theme kBarberTheme{Color::hex(0x7cc0a6), Color::hex(0xb8423a), Color::hex(0xf1e6cc),
                                    Color::hex(0xa8805c), Color::hex(0x8c6a4c), Color::hex(0x6e4128),
                                    Color::hex(0x9c3a34), Color::hex(0x2f6f6a), Color::hex(0xc2bcb0)};
inline constexpr Color kWalnut = Color::hex(0x7a4a2c);
inline constexpr Color kChrome = Color::hex(0xc8d2d8);
inline constexpr Color kLeather = Color::hex(0x9c3a34);
inline constexpr Color kDoorPaint = Color::hex(0x2f6f6a);
inline constexpr Color kBorderTile = Color::hex(0x2f7a6e);  // the border tiles' green, on the shop's towels

// The shop's architecture: tiled walls under plaster and a banded frieze, a boarded ceiling, the oak floor.
void barberShell(Canvas& cv);
// The same plaster, tiles and floor run on flat past the walls' ends, for a camera that sees a wall nearer.
void beyondTheWalls(Canvas& cv);
// The left side wall turning away from the back wall's corner in perspective (the right is its mirror image).
void sideWall(Canvas& cv);
// A close-up's ground: the wall `wall` seen flat and nearer, `zoom` times, centred on `onWall`, lit by its lamps;
// `leftCorner` turns the side wall away at the left corner, for a view that comes that near it.
void nearFace(Canvas& cv, int wall, Point onWall, double zoom, bool leftCorner = false);
// Wall scenes without their light, and their light, so a close-up can paint a wall again nearer.
void wallLight(Canvas& cv, int wall);
// What the mirror on wall 3 gives back, unmirrored: wall 1's chair, basin and shelf on the shop's face, without the
// lamps' halos, which would not keep to the glass.
void shopBehind(Canvas& cv);

// Paints `f` aside, softened by a blur of `sigma` device pixels (as a reflection in old glass), and lays it on the
// canvas under the current clip.
void softened(Canvas& cv, double sigma, const Fn& f);
// The mirrors' glass round what it gives back: a cool silvering, the sconce's glow on its upper left, a soft lit
// band, the worn silver's spots and foxing at its rim only, and a bevelled edge catching the light, inside the oval
// `g`; `scale` is the glass's units a wall unit (1 on the wall, larger close up).
void silveredGlass(Canvas& cv, Rect g, double scale);

// Barber's tools, drawn in a box 40 x 40 centred on the origin: 0 comb, 1 scissors, 2 razor (the drawer's values).
void barberTool(Canvas& cv, int tool, Color c);
// The comb that marks the wall panel's frame at its top left, in a 30 x 12 box at the origin.
void frameComb(Canvas& cv, Color c);
// The button panel of wall 0 (the ice cabinet's door) in the close-up's coordinates (480 x 320), all buttons dark; on
// wall 0 it is seen smaller. lit[i] lights button i.
void buttonPanel(Canvas& cv, const bool lit[6]);
// The ice cabinet's case round that door, closed or open: the drip tray under it and the cap on its top.
void iceCaseTrim(Canvas& cv, Rect frame);
// One of its buttons centred on `c` in those units: the brass ring, the chrome collar and the dome, dark or lit.
void panelPush(Canvas& cv, Point c, bool lit);
// A pressed button's lit dome sunk in its well, with its halo, centred on `c` inside a collar that panelPush draws.
void pressedDome(Canvas& cv, Point c);
// The globe lamp in the corner of walls 1 and 2, its bracket on the side `bracketRight` names; `near` for the
// close-up, where its dish (under the coin's draw point) is seen large and `r` holds the lamp's parts alone (a 100 x
// 80 design). `corner`, the corner's x in the design's own units (before the flip), folds its wall plate round the
// corner there, so that both walls show the one lamp on its corner bracket.
void globeLamp(Canvas& cv, Rect r, bool bracketRight, bool near, std::optional<double> corner = {});
// The glazed shop door in `r` (a 100 x 210 design), its blind drawn, its lock on a brass backplate under the knob.
void shopDoor(Canvas& cv, Rect r);
// The wall-0 door's box, up three steps to the street so that all of it stands on its spot, and where its keyhole
// stands in the door's own units: on its left, so that the close-up can centre the door with the keyhole on its spot.
inline constexpr Rect kDoorOnWallPainted{50, 70, 60, 125};
inline constexpr Point kDoorKeyholeInDesign{20, 112};
// The striped barber's pole beside the door on wall 0, which the door's close-up sees too.
void barberPole(Canvas& cv, Rect r);
// The three walnut-nosed steps up to the door, under a door box `door` standing on their top.
void doorSteps(Canvas& cv, Rect door);
inline constexpr Rect kPoleOnWall{140, 92, 16, 100};
// The shop bell over the door on a curled brass spring bracket, its clapper still; the door's close-up sees it too.
void shopBell(Canvas& cv, Rect r);
inline constexpr Rect kBellOnWall{112, 68, 22, 20};
void coinCabinet(Canvas& cv, Rect r);  // wall 3's cabinet (a 240 x 196 design): the round and the square slot
inline constexpr Rect kCabinetNearBox{110, 80, 260, 212.33};  // the cabinet's box in its close-up
// The counter the cabinet stands on, fitted to r on the wall, with its vase and magazines when `dressed`; and its
// 162 x 42 design in its own units, which the cabinet's close-up paints as its ground.
void shopCounter(Canvas& cv, Rect r, bool dressed);
void counterDesign(Canvas& cv, bool dressed);
inline constexpr Rect kCounterOnWall3{100, 210, 162, 42};
void toolRack(Canvas& cv, Rect r);                            // comb, scissors, razor on three hooks
void drawerChest(Canvas& cv, Rect r);  // the chest of wall 2 whose top strip carries the three buttons
// The same chest as its close-up sees it, in the close-up's coordinates (its box kChestNearBox); `withPlaques` shows
// the buttons' plaques in shade with no tool to read, as the wall shows them (the close-up draws them itself).
void chestNear(Canvas& cv, bool withPlaques);
inline constexpr Rect kChestNearBox{100, 76, 312, 226};

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room14
