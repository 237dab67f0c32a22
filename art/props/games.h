// Pieces of a games table: a hand of playing cards fanned out, and a turned peg figure, a pawn shaped as a person,
// in three poses that tell apart by their outline alone, with the hollow such a figure stands in.
#pragma once

#include <span>
#include <string>

#include "kit/canvas.h"

namespace art {

// A hand of cards fanned from a pivot below r's middle, filling r (designed in a 180 x 180 box), left to right in
// the order given; each card shows its rank in its upper left corner and a spade under it. Up to seven cards.
void cardFan(Canvas& cv, Rect r, std::span<const std::string> ranks);

// A peg figure: a round head on a bell-shaped body. Down keeps its arms at its sides, Up raises them in a V and Out
// holds them straight out to the sides.
enum class PegPose { Down, Up, Out };
// Designed in a 90 x 150 box, fitted to r; `c` is its paint.
void pegFigure(Canvas& cv, Rect r, Color c, PegPose pose);
// The hollow the figure fits, the same outline sunk into a surface, rimmed in `rim`.
void pegHollow(Canvas& cv, Rect r, Color rim, PegPose pose);

}  // namespace art
