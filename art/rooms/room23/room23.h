// Room 23, the workshop loft of a watermill: ochre limewash between oak studs over a dado of painted teal boards,
// wide floorboards, copper lamps, a slate workbench, an iron stove and the daylight off the millrace. Each lock prop
// is drawn in its close-up's coordinates, so the wall shows the very prop that the close-up brings near.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "rooms/14-25/level23_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room23 {

// Ochre limewash, the dado's teal boards, oak, honey floorboards, copper, slate, and the cool light of a mill by the
// water that the key lights warm.
inline constexpr Theme kMillTheme{Color::hex(0xdcb474), Color::hex(0x3c8a7e), Color::hex(0x8a5a3a),
                                  Color::hex(0xb88c60), Color::hex(0x9a7050), Color::hex(0x7a4a2c),
                                  Color::hex(0x2e5f6a), Color::hex(0xb4643a), Color::hex(0xbab4b8)};
inline constexpr Color kCopper = Color::hex(0xc0703e);
inline constexpr Color kSlate = Color::hex(0x3f4650);
inline constexpr Color kClueRed = Color::hex(0xb8362e);
inline constexpr Color kClueTeal = Color::hex(0x2a8a86);
inline constexpr Color kBlue = Color::hex(0x2f63c8), kYellow = Color::hex(0xf0c233), kGreen = Color::hex(0x2f9a4e);

// Where each lock prop stands in its close-up (design boxes); the wall fits the same box into its hotspot.
inline constexpr Rect kNumBoxNear{128, 66, 260, 184};
inline constexpr Rect kColorBoxNear{142, 84, 248, 160};  // the lid's top and the left end included
inline constexpr Rect kSwitchPanelNear{60, 62, 364, 202};
inline constexpr Rect kMosaicNear{110, 96, 320, 200};
// The door whole in its close-up, frame and threshold stone included, centred on its sockets; on its wall it stands
// on the floor over its spot (a little narrower there, as the wall sees it from further off).
inline constexpr Rect kDoorNear{174, 72, 176, 242};
inline constexpr Rect kDoorOnWallBox{70, 95, 86, 147};

// A stone's shape, by item: 0 blue round, 1 green square, 2 yellow triangle; filled into r.
void stone(Canvas& cv, int kind, Rect r);
inline constexpr Rect kStoneInPicture{20, 20, 140, 140};  // where the stone's picture holds it
// Where a stone drawn at `at` (its picture's corner, at kStoneScale) lies, in close-up units.
Rect stoneBox(room::Point at);
void socket(Canvas& cv, int kind, Rect r);  // its socket in the door
// The knob's outline pointing up, centred on (x, y) with radius r: the motif of the colour lock and its picture.
Shape knobShape(double x, double y, double r);
void hexagonGem(Canvas& cv, double x, double y, double r);
void bead(Canvas& cv, double x, double y, double r, double degrees = 0);  // threaded along `degrees`

// Props in close-up coordinates.
void numberBox(Canvas& cv);
// The milled brass flanges at each end of a wheel's window, so that the drum reads as a wheel to roll.
void drumFlanges(Canvas& cv, Rect win);
void numberBoxOpen(Canvas& cv);             // the wheels at the code and the hatch open
inline constexpr double kEmblemInset = 28;  // an emblem's middle, from its wheel's left edge
// A wheel's digit in its 50 x 50 picture, drawn at the wheel's digit point.
void wheelDigit(Canvas& cv, int d);
void colorBox(Canvas& cv, bool coverOut = false);  // open, its cover slid out to the left
void colorBoxCover(Canvas& cv);
void knob(Canvas& cv);  // in a 44 x 44 box, pointing up
// The same knob from across the loft: its round boss alone, its pointer too small to read, so it shows no turn.
void knobFromAfar(Canvas& cv);
void switchPanel(Canvas& cv);
void switchAt(Canvas& cv, Point center, bool on);
// A switch as the wall shows it from across the loft: its lever end on and its lamp dark glass, no state to read.
void switchFromAfar(Canvas& cv, Point center);
void switchHinges(Canvas& cv);  // the plate's strap hinges at its left, over the closed plate
// The panel's frame with its two rows of four cells; `lit` (0 upper, 1 lower, -1 none) picks the row whose cells
// are drawn, with `code` the cells that are on. Used by the panel itself and by the lamps' casts.
Shape panelFrame(Rect r);
void mosaic(Canvas& cv);
void stoneDoor(Canvas& cv);
// The door placed on its wall box (a plain fit, a little narrower than the close-up's).
void doorOnWall(Canvas& cv);
// A work lamp in its spot: the cone, where it stands and its mouth, the same lit or unlit.
struct LampShape {
  Shape cone;
  double cx, top, mouth, mouthRx;
};
LampShape lampShape(Rect r);
// `rodTop` is where its rod starts: the beam overhead by default, or an arm drawn by the wall.
void workLamp(Canvas& cv, Rect r, bool lit, double rodTop = -1);
void lampCast(Canvas& cv, Point center, int row);

// The room's architecture and walls.
// The room in perspective, side walls and ceiling; without `sides` the back wall alone, run on wide for a close-up.
void millShell(Canvas& cv, bool sides = true);
void switchCupboardOnWall(Canvas& cv);
// Wall 2's things in wall coordinates, all but one: a close-up draws them round its subject, as the wall has them.
enum class Wall2Part { None, Door, NumberBox };
void wall2Things(Canvas& cv, Wall2Part leaveOut);  // wall 0's cupboard round the switch panel, in wall coordinates
void wallLight(Canvas& cv, int wall);
extern const RoomWalls kRoom;

std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room23
