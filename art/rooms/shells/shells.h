// Room shells: the walls, floor and ceiling of a place, painted before its props. Four architectures so far, each
// coloured by a Theme: a parlour (wallpaper, wainscot, beams), a ship's cabin (curved planked hull, deck, portholes
// are props), an attic (sloping rafters, plaster between posts, boards) and a chalet (round logs, board ceiling).
// Every shell keeps its floor line at y 240.
#pragma once

#include <functional>

#include "kit/canvas.h"
#include "kit/theme.h"
#include "kit/warp.h"

namespace art {

enum class Wallpaper { Sprigs, Damask, Stripes };
enum class FloorKind { Planks, Tiles };

struct ShellStyle {
  Theme theme;
  Wallpaper paper = Wallpaper::Sprigs;
  FloorKind floor = FloorKind::Planks;
};

// The lines of a wall face, in screen units.
struct WallLines {
  double top = 40;     // under the cornice
  double dado = 186;   // top of the wainscot
  double floor = 240;  // skirting meets the floor
};

inline constexpr FloorPlane kShellFloor{};

// A wall: wallpaper, a cornice, a panelled wainscot and skirting, filling `area` along x.
void wallFace(Canvas& cv, const ShellStyle& style, Rect area, WallLines lines = {});
// A floor of planks or tiles painted flat into a w x h box (for FloorPlane::paint).
void flatFloor(Canvas& cv, const ShellStyle& style, double w, double h);
// A rug laid on the floor between x1..x2 and depths d1..d2; round or rectangular with fringes.
void rug(Canvas& cv, const Theme& theme, double x1, double x2, double d1, double d2, Color field, Color trim,
         bool round);

// A room's back wall over x 34..446 and both side walls in perspective, each painted by `face` into the area it
// is given (wall units: y from 43 to 240), the sides shaded.
void backAndSideWalls(Canvas& cv, const std::function<void(Rect)>& face);

void parlourShell(Canvas& cv, const ShellStyle& style);
void cabinShell(Canvas& cv, const Theme& theme);
void atticShell(Canvas& cv, const Theme& theme);
void chaletShell(Canvas& cv, const Theme& theme);

}  // namespace art
