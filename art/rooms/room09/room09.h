// Room 9, a home-computer hobbyist's front room in a terraced house on a winter afternoon: warm rose paper in cream
// stripes over a slate-blue dado, a herringbone floor, a bay of three windows on the garden, a plum sofa, a bureau
// with its drawer of glyph buttons, a tea chest, a shelf of bottles and the computer on its desk by the door.
#pragma once

#include <string>

#include "kit/picture.h"
#include "rooms/6-13/level09_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room09 {

inline constexpr Theme kFrontRoom{Color::hex(0xc89c8e), Color::hex(0xf4e0c8), Color::hex(0x5e7890),
                                  Color::hex(0xb07a4c), Color::hex(0x8a5a36), Color::hex(0x7a4a30),
                                  Color::hex(0x7a3c5c), Color::hex(0xd8a640), Color::hex(0xb8b0b4)};

inline constexpr Color kBoxTin = Color::hex(0x3f6a58);  // the gauge box and its stand

// The props of the walls where they are painted; the close-ups bring the same ones near.
inline constexpr Rect kBureauPainted{246, 150, 108, 150};  // the bureau, standing forward, its drawer at the top
inline constexpr Rect kDrawerFrontPainted{254, 210, 92, 30};
inline constexpr Rect kChestPainted{112, 262, 96, 44};  // the tea chest the gauge box stands on
inline constexpr Rect kBoxPainted{116, 214, 88, 48};
inline constexpr Rect kShelfPainted{46, 200, 108, 6};
inline constexpr Rect kBottlesPainted{54, 158, 92, 42};
inline constexpr Rect kDeskPainted{164, 226, 160, 52};
inline constexpr Rect kComputerPainted{196, 172, 88, 56};
inline constexpr Rect kDoorPainted{354, 70, 74, 172};
inline constexpr Rect kDoorPanelPainted{374, 108, 37, 26};  // the lock plate, the close-up's at a quarter
// The lock plate as its close-up shows it, clear of the time panel: card slot, lamp and the four buttons' wells.
inline constexpr Rect kDoorPlateNear{98, 67, 148, 104};
inline constexpr Rect kSofaPainted{250, 176, 154, 104};
inline constexpr Rect kPotPainted{204, 150, 96, 118};

// The four glyphs of the drawer and the screen, centred on c at `size`: 0 ring, 1 triangle, 2 square, 3 star.
void glyph(Canvas& cv, int g, Point c, double size, Color ink);
// A door button's mark in its colour c (DoorColour): waves, chevron, cross or rays, centred on p.
void colourMark(Canvas& cv, int c, Point p, double size);
Color doorColour(int c);
// The gauge box as its close-up shows it (kBoxNear) and the bars' first height, the lowest the game lets them stand.
inline constexpr Rect kBoxNear{96, 100, 288, 160};
inline constexpr int kBarsAtStart = level09::kBoxLock.low;
// The box's four glass windows, each with its three marks and its baseline, in the close-up's units.
void gaugeWindows(Canvas& cv);
// Gauge bar i at `height` marks, as the game draws its picture: stretched upwards from the baseline.
void gaugeBar(Canvas& cv, int i, int height);
// The bar's own picture, kBarWidth x kBarUnit.
void barFace(Canvas& cv);
// A bottle with three marks, filled to `level` of them, its foot centred at (x, foot), one mark `mark` high.
void markedBottle(Canvas& cv, double x, double foot, double mark, int level, int seed);
// The computer on its desk: a beige case with a card slot and a monitor on it, its screen dark or lit.
void homeComputer(Canvas& cv, Rect r, bool cardIn, bool lit);
// The door's lock plate in kDoorPlateNear's size from its corner; on the wall its buttons stand in their wells at
// their first colour, as the close-up starts them; in the close-up the wells stay bare for the game's buttons.
void doorPlate(Canvas& cv, bool onWall);
// The first glyph of the drawer's buttons and the first colour of the door's, where the game starts them.
inline constexpr int kDrawerButtonsAtStart = level09::kDrawerLock.low;
inline constexpr int kDoorButtonsAtStart = level09::kDoorLock.low;
// A door button's picture in colour c, kDoorButtonWidth x kDoorButtonHeight from its corner.
void doorButtonFace(Canvas& cv, int c);
// A drawer button's picture showing glyph g, kDrawerButtonSize square from its corner.
void drawerButtonFace(Canvas& cv, int g);
// The front door in its own 74 x 172 units: a leaf in its architrave on a stone step, one wide fielded panel above
// that carries the lock plate, two below, and a brass knob on the lock stile at the right edge; no keyhole.
void frontDoorLeaf(Canvas& cv);
// An enamel face in a brass rim: a token or a button, its colour glossed, lit from the upper left.
void enamel(Canvas& cv, const Shape& rim, const Shape& face, Color c);

// The room's own dressing (room09_props.cpp), each fitted to its rectangle.
// A cubic curve from a to b as a path.
std::string bezier(Point a, Point c1, Point c2, Point b);
void cable(Canvas& cv, Point from, Point to, double sag, Color c);
// A brass shelf bracket, 6 x 12 at size 1, hung from `top`, its curve to the right.
void shelfBracket(Canvas& cv, Point top, double size);
void tapeShelf(Canvas& cv, Rect r, uint32_t seed);  // a plank of magazines and tapes, r its load and plank
void tapeDeck(Canvas& cv, Rect r);
void portableTelevision(Canvas& cv, Rect r);
void spacePoster(Canvas& cv, Rect r);
void angleLamp(Canvas& cv, Point foot, Point head, bool lit);
void domeLamp(Canvas& cv, Rect r);
void throwBlanket(Canvas& cv, Rect r);
void sideboard(Canvas& cv, Rect r);
void spiderPlant(Canvas& cv, Rect r);  // the blades alone, from a crown at the bottom middle of r
void glazedPot(Canvas& cv, Rect r);
void pottedSpiderPlant(Canvas& cv, Rect r);
void snowBoots(Canvas& cv, Point at);
void electricFire(Canvas& cv, Rect r);
void joystick(Canvas& cv, Point at);
void scarfOnHook(Canvas& cv, Rect r);
void radioShelf(Canvas& cv, Rect r);
void modelPlane(Canvas& cv, Rect r);  // a model biplane on its own little shelf
void bayDrapes(Canvas& cv, Rect r);  // a pole across the top of r, a plum drape tied back at either end
void lowBookcase(Canvas& cv, Rect r, uint32_t seed);  // open-fronted, three shelves of books and a jug or two
void footstool(Canvas& cv, Rect r);
void wasteBasket(Canvas& cv, Rect r);
void framedWatercolour(Canvas& cv, Rect r);  // hung on a cord above r's top
void framedMap(Canvas& cv, Rect r);
void zincCan(Canvas& cv, Rect r);
void floorCushion(Canvas& cv, Rect r);

void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
extern const RoomWalls kNear;  // the walls bare, for the close-ups to paint their subjects on
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room09
