// Room 2, a city loft at night: old red brick (painted sage on the sofa wall, clad in oak slats behind the television),
// steel beams, a heating pipe and honey boards, two steel-framed windows over the lit city, teal and mustard furniture. Items and shapes are painted once in a 100 x 100
// box and drawn at every size the room needs.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "rooms/0-5/level02_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room02 {

// The room's shapes and items, each into a 100 x 100 box.
void triangle(Canvas& cv);
void rectangle(Canvas& cv);
void xShape(Canvas& cv);
void circle(Canvas& cv);
void heartPiece(Canvas& cv);  // piece bt
void moonPiece(Canvas& cv);   // piece rt
void starPiece(Canvas& cv);   // piece tt
void dropPiece(Canvas& cv);   // piece lt
void book(Canvas& cv);
void closedBox(Canvas& cv);
void redKey(Canvas& cv);
void knife(Canvas& cv);
void battery(Canvas& cv, bool green);
void controller(Canvas& cv);
void controllerOpen(Canvas& cv);  // its battery cover off, the battery in it
void cdPlayer(Canvas& cv);
void cdPlayerPowered(Canvas& cv);  // the battery in its compartment
void cdPlayerOpen(Canvas& cv);     // on, the lid up and the disc raised
void cd(Canvas& cv);
void alarmBell(Canvas& cv, Point at, double h);  // the alarm's red bell, h high

// The loft's own furnishings, each into its own box (see room02_props.cpp).
void swingLamp(Canvas& cv);  // 60 x 50
void arcLamp(Canvas& cv);    // 100 x 172
void cageLamp(Canvas& cv);   // 40 x 40
void barnLamp(Canvas& cv);   // 40 x 40
void jarLamp(Canvas& cv);    // 40 x 56
void figTree(Canvas& cv);    // 70 x 130
void leafPrint(Canvas& cv);  // 62 x 80

// The four hollows of the box and the cross of the bed's sockets, as the close-ups and the magazine show them.
void hollow(Canvas& cv, const Shape& s, Color rim);
// The four pieces in the order of the box's hollows (top, left, bottom, right): heart, moon, star, drop.
Shape pieceShape(int k);
Color pieceColor(int k);
// The four shapes in the order of the bed's sockets (top, left, bottom, right): triangle, rectangle, X, circle.
Shape shapeOf(int k);

std::vector<Picture> wallPictures();
std::vector<Picture> viewPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room02
