// Dressing: plants, pictures, books, shelves, windows and curtains. Dressing never looks like a code; seeded
// variation comes from the canvas, so the same room paints the same every time.
#pragma once

#include <vector>

#include "kit/canvas.h"
#include "kit/theme.h"

namespace art {

void pottedPlant(Canvas& cv, Rect r);
// A fern in a terracotta pot: seeded fronds arching out of it.
void fern(Canvas& cv, Rect r);
// A glazed pot on an iron wall bracket, its ivy trailing down in seeded strands.
void wallIvy(Canvas& cv, Rect r);
// A galvanised watering can filling r, its spout to the left, standing on the bottom of r with its shadow.
void wateringCan(Canvas& cv, Rect r);
// A climber trained up glazing or trellis: a woody stem along `path` (root first), tied at its bends, with seeded
// pairs of leaves and a few tendrils; `seed` varies it.
void climbingVine(Canvas& cv, const std::vector<Point>& path, Color leaf, int seed);
// A wire basket of trailing leaves hung on three chains from the top of r; `seed` varies its leaves.
void hangingBasket(Canvas& cv, Rect r, Color leaf, int seed);
// A snake plant in a glazed cylinder pot on three short legs: stiff upright blades, banded and edged in yellow,
// their count, heights and lean seeded.
void snakePlant(Canvas& cv, Rect r, Color pot);
// A little pine trained in a shallow glazed dish: a leaning trunk and seeded pads of needles.
void bonsai(Canvas& cv, Rect r);
enum class FrameShape { Oval, Square };
// A framed picture of a landscape (oval) or a sea (square).
void framedPicture(Canvas& cv, Rect r, FrameShape shape);
// Hills, trees and sky (or a starry night) filling r; used in pictures and seen through windows.
void landscape(Canvas& cv, Rect r, bool night);
// A row of book spines standing on the bottom of r.
void books(Canvas& cv, Rect r);
void wallShelf(Canvas& cv, const Theme& t, Rect r);
// A window with glazing bars; `night` shows the moon.
void window(Canvas& cv, const Theme& t, Rect r, bool night);
void curtains(Canvas& cv, const Theme& t, Rect r);
// A round porthole (ship's cabin).
void porthole(Canvas& cv, Rect r, bool night);
// A lidded porcelain jar standing on the bottom of r, its glaze `glaze` painted with a cream band of leaves.
void gingerJar(Canvas& cv, Rect r, Color glaze);
// A pair of rubber boots standing on the bottom of r, the far one slumped against the near, with their shadow.
void boots(Canvas& cv, Rect r, Color rubber);
// A dressmaker's form: a padded torso in linen on a turned pole and three splayed feet, a tape measure round its neck.
void dressForm(Canvas& cv, Rect r, Color linen);
// An orange tree in a square wooden tub: a straight stem, a round head of seeded leaves hung with ripe fruit, the
// tub banded in iron and standing on the bottom of r with its shadow.
void orangeTree(Canvas& cv, Rect r);
// A low cabinet with two doors and a round inlay.
void cabinet(Canvas& cv, const Theme& t, Rect r);

}  // namespace art
