// Room 22, a child's bedroom high in a townhouse on a rainy morning: ochre paper with little cream clouds over a
// slate-blue boarded dado, honey floorboards, a tall sash window on wet slate roofs, a desk lamp and a bedside lamp.
// Each prop is drawn in its close-up's coordinates, so the wall shows the very prop that the close-up brings near.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "rooms/14-25/level22_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room22 {

// Ochre paper, cream clouds, slate-blue boards, honey oak, pillar-box red, a deep blue and the grey light of rain.
inline constexpr Theme kBedroomTheme{Color::hex(0xcea464), Color::hex(0xf4e0b8), Color::hex(0x6a88a6),
                                     Color::hex(0xc49868), Color::hex(0x9c7048), Color::hex(0xa87448),
                                     Color::hex(0xc8503e), Color::hex(0x2f5a8c), Color::hex(0xc4c2cc)};
inline constexpr Color kPlateYellow = Color::hex(0xf2c232);  // the car's number plate and the plate lock
inline constexpr Color kPlateInk = Color::hex(0x2a2430);
inline constexpr Color kClockBlue = Color::hex(0x3a6cb0);    // the clock, on the wall and in the painting
inline constexpr Color kCarRed = Color::hex(0xd23c30);
inline constexpr Color kConsoleTeal = Color::hex(0x3e9a94);

// A close-up's prop: its wall, its design box in close-up coordinates and the box it fills on the wall.
using Near = NearProp;
Near paintingNear();
Near plateLockNear();
Near consoleNear();
Near colorBoxNear();
Near clockNear();
Near readerNear();

// The three colour faces by value (0 red circle, 1 yellow triangle, 2 blue square), centred on c, size s.
Color faceColor(int value);
const char* faceName(int value);  // the face's name in the colour match the painter records
void faceSymbol(Canvas& cv, int value, Point c, double s, Color ink);
// Pips in a little row centred on c: the order mark shared by the console's buttons and the colour lock's rows.
void pips(Canvas& cv, int count, Point c, double r, Color ink);
// The toy car facing left, its yellow plate reading the bar lock's code, in a box of 180 x 180 at (0, 0).
void toyCar(Canvas& cv);
// The clock's pointer pointing at 2 from its knob, the knob at the centre of a kPointerW x kPointerH box at (0, 0).
void pointer(Canvas& cv);
// The room's clock centred on c with radius r: its case, the face hinged and latched in it, its six numeral
// buttons; `numerals` false leaves them.
void clockFace(Canvas& cv, Point c, double r, bool numerals);

// Props in close-up coordinates; the open states paint over them.
void painting(Canvas& cv);
void plateLock(Canvas& cv);
void plateLockOpen(Canvas& cv);
void console(Canvas& cv, bool on = true);  // on: its screen and its lamp lit
void consoleCover(Canvas& cv);
void consoleShut(Canvas& cv);  // the console as the wall shows it: with its cover
void colorBox(Canvas& cv);
void colorBoxOnWall(Canvas& cv);  // with its buttons at their start
void colorBoxOpen(Canvas& cv);
void clock(Canvas& cv);
void clockAtStart(Canvas& cv);  // the clock as the wall shows it: its pointer at 2
void clockOpen(Canvas& cv);
void cardReader(Canvas& cv);
void consoleButton(Canvas& cv, int k, bool lit);  // button k (0..2) in a kConsoleLitSize box at (0, 0)
void colorButton(Canvas& cv, int value);         // a colour lock face in a kColorButtonW x kColorButtonH box

// One wall's face in wall units: the papered wall, its picture rail, the boarded dado from y 178 and the skirting.
void bedroomFace(Canvas& cv, Rect area);

// Dressing in wall units (room22_dressing.cpp).
void bunting(Canvas& cv, Point a, Point b, double sag, int seed);
void pinboard(Canvas& cv, Rect r);
void toyBox(Canvas& cv, Rect r);
void heightChart(Canvas& cv, Rect r);
void mobile(Canvas& cv, Point hook, double span);
void toyShelf(Canvas& cv, Rect r);
void floorCushion(Canvas& cv, Rect r);
void whalePoster(Canvas& cv, Rect r);
void easel(Canvas& cv, Rect r);
void littleChair(Canvas& cv, Rect r);
void rockingHorse(Canvas& cv, Rect r);
void pullDuck(Canvas& cv, Rect r);
void slippers(Canvas& cv, Point at);
void clothesHorse(Canvas& cv, Rect r);
void clothBall(Canvas& cv, Point c, double r);
void deskStool(Canvas& cv, Rect r);

void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room22
