// Furniture of a study or library: each prop fills the rectangle it is given and takes its colours as arguments,
// so a writer's study, a ship's chartroom or a reading room can share them.
#pragma once

#include "kit/canvas.h"

namespace art {

// How a shelf's books are bound: thin spines with a book now and then leaning across, or bound volumes with rounded
// spines and a shadow on their neighbour, a leaning one resting on the book to its left.
enum class Books { Thin, Bound };
// A bookcase of `shelves` rows of seeded books.
void bookcase(Canvas& cv, Rect r, Color timber, int shelves, Books books = Books::Thin);
// A row of books standing on y = r.bottom(), seeded from the canvas.
void bookRow(Canvas& cv, Rect r, Books books = Books::Thin);
// A pile of lying books.
void bookPile(Canvas& cv, Rect r, int count);
// A writing desk seen from the front: top, two drawers and turned legs.
void writingDesk(Canvas& cv, Rect r, Color timber);
// A banker's lamp: a green glass shade over a brass stand, lit or not.
void bankersLamp(Canvas& cv, Rect r, bool lit);
// A sash window; `glass` paints what is seen through the panes (clipped to them).
void sashWindow(Canvas& cv, Rect r, Color frame, const Fn& glass);
// The night outside a window: a dark garden under a deep sky, without moon or stars.
void nightOutside(Canvas& cv, Rect r);
// A panelled door with a brass knob and keyhole.
void panelDoor(Canvas& cv, Rect r, Color leaf);
// A desk telephone with a rotary dial; `dialCentre` paints the card at the dial's middle (a 32 x 32 box).
void rotaryPhone(Canvas& cv, Rect r, Color body, const Fn& dialCentre);
// The rectangle of a phone `width` wide whose dial is centred on `dial`.
Rect rotaryPhoneAround(Point dial, double width);
// A framed picture; `scene` paints inside a 100 x 100 box.
void framedPicture(Canvas& cv, Rect r, Color frame, const Fn& scene);
// A small side table with one leg and a round top.
void sideTable(Canvas& cv, Rect r, Color timber);
// A wall sconce with a lit candle-bulb. Bracket: one fixture in brass, a back plate, a curled arm and a cup
// holding a frosted tulip shade, lit from inside.
// Bulkhead: a cast-iron oval with a wire cage over its glass, for a workshop or a cellar.
enum class SconceStyle { CandleBulb, Bracket, Bulkhead };
void sconce(Canvas& cv, Rect r, SconceStyle style = SconceStyle::CandleBulb);

}  // namespace art
