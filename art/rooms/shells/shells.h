// Room shells: the walls, floor and ceiling of a place, painted before its props, each coloured by a Theme: a
// parlour (wallpaper, wainscot, beams), a ship's cabin (curved planked hull, deck, portholes are props), an attic
// (sloping rafters, plaster between posts, boards), a chalet (round logs, board ceiling), a conservatory (a sloped
// glass roof), a railway carriage (a curved ceiling, windows, luggage racks), a morning room whose back wall opens
// into a bay, and a stone cellar under a barrel vault. Every shell keeps its floor line at y 240 and the band under
// the top bar (y < 66) calm.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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
// The patterns a rug is woven in, each a different rug from across a room: its central figure and the layout of its
// field differ, not only its colours. None carries a star, sun, flower or anything that could be counted: those are
// what clues are made of.
enum class RugPattern {
  Chosen,     // one of the rest, chosen from the rug's colours and form
  Lozenge,    // a stepped lozenge medallion with flourishes inside ring bands
  Stripes,    // flat-woven bands across the rug, mirrored about its middle
  Braided,    // concentric plaited bands (best round)
  Guls,       // a row of quartered octagons inside a border
  Trellis,    // a fine diagonal lattice of threads over the field
  Chevron,    // zigzag bands running the rug's length
  Felt,       // a plain mottled field inside a wide border of blocks
  Runner,     // plain along its length, panelled at both ends, a long fringe
  Shag,       // deep tufts and no pattern, no fringe
  Spandrels,  // an oval medallion with pendants, and spandrels in the corners
  Ikat,       // wide bands across, their edges blurred as if the yarn had bled
  Tartan,     // a plaid of broad and narrow bands crossing over the field
  Sisal,      // a natural mat in a herringbone weave, bound at its edge
  Waves,      // smooth waves running the rug's length
  Bias,       // stripes slanting across inside a plain border
  Tweed,      // a flat field flecked all over, no figure
  Scales,     // rows of overlapping scallops rimmed in the trim
  Ombre,      // dip-dyed from the trim at one end to the accent at the other
  Cartouche,  // a long round-ended panel along the middle inside a border
};

inline constexpr RugPattern kRugPatterns[] = {
    RugPattern::Lozenge, RugPattern::Stripes,   RugPattern::Braided, RugPattern::Guls,   RugPattern::Trellis,
    RugPattern::Chevron, RugPattern::Felt,      RugPattern::Runner,  RugPattern::Shag,   RugPattern::Spandrels,
    RugPattern::Ikat,    RugPattern::Tartan,    RugPattern::Sisal,   RugPattern::Waves,  RugPattern::Bias,
    RugPattern::Tweed,   RugPattern::Scales,    RugPattern::Ombre,   RugPattern::Cartouche};

// The model a rug of `pattern` is recorded under in the painter's records ("rug stripes"); Chosen has none.
const char* rugModel(RugPattern pattern);

// A rug laid on the floor between x1..x2 and depths d1..d2, round or rectangular, coloured by its field, its trim and
// the theme's accent, in `pattern`. Each records itself under its pattern's model, so the look's variety check counts
// it with the other props.
void rug(Canvas& cv, RugPattern pattern, const Theme& theme, double x1, double x2, double d1, double d2, Color field,
         Color trim, bool round, const FloorPlane& floor = kShellFloor);
// The same in the pattern its colours and form choose, alike wherever that rug is seen.
void rug(Canvas& cv, const Theme& theme, double x1, double x2, double d1, double d2, Color field, Color trim,
         bool round, const FloorPlane& floor = kShellFloor);

// A rag rug woven of torn cloth in seeded bands of `rags` (the first also colours its fringes and binding), laid like
// `rug`: a rug of a workroom or a cottage, with no medallion.
void ragRug(Canvas& cv, double x1, double x2, double d1, double d2, const std::vector<Color>& rags,
            const FloorPlane& floor = kShellFloor);

// A room's back wall over x 34..446 and both side walls in perspective, each painted by `face` into the area it
// is given (wall units: y from 43 to 240), the sides shaded.
void backAndSideWalls(Canvas& cv, const std::function<void(Rect)>& face);

// Depth for a room of backAndSideWalls: soft shade gathered in the two back corners, under the ceiling line and along
// the foot of the back wall, and a shadow on the floor where it meets the wall. Goes on after the shell, before props.
void roomDepth(Canvas& cv, double strength = 1);

void parlourShell(Canvas& cv, const ShellStyle& style);
void cabinShell(Canvas& cv, const Theme& theme);
void atticShell(Canvas& cv, const Theme& theme);
// The same attic standing on `floor`, whose wall line is where the gable wall meets the boards.
void atticShell(Canvas& cv, const Theme& theme, const FloorPlane& floor);

// Quiet floors: none is a checkerboard and none shows a motif that could pass for a clue. A floor is wholly made by
// its kind, its theme and its seed: give every room its own seed (hashName of the room) and no two rooms look alike,
// while the walls of one room stand on the same floor. New rooms take their floor from here; FloorKind::Tiles is the
// checkerboard that older rooms keep.
enum class QuietFloor { Herringbone, WideBoards, Flagstones, Terracotta, RushMatting, WornStone };
struct FloorStyle {
  QuietFloor kind = QuietFloor::WideBoards;
  uint32_t seed = 1;
  // The herringbone's blocks larger by `scale`, and its steps of tone, bevels, grain and joints softer by `contrast`,
  // for a room whose props must not compete with its floor; below .6 the blocks lose their drawn outlines.
  double scale = 1;
  double contrast = 1;
};
// The floor painted flat into a w x h box (depth runs down; y 0 meets the wall).
void quietFloor(Canvas& cv, const Theme& theme, FloorStyle floor, double w, double h);
// The floor laid in perspective on kShellFloor between x1 and x2 along the wall line.
void layFloor(Canvas& cv, const Theme& theme, FloorStyle floor, double x1 = -30, double x2 = 510);

struct ChaletStyle {
  Theme theme;
  FloorStyle floor = {QuietFloor::WideBoards};
  // The room seen into its corners: the back wall's logs meet side walls turning away, under a ceiling of boards
  // running into the room and crossed by two round beams.
  bool corners = false;
};
// Round logs laid one on another with notched corners, a ceiling of boards under a ridge beam, a quiet floor.
void chaletShell(Canvas& cv, const ChaletStyle& style);

struct ConservatoryStyle {
  Theme theme = themes::kConservatory;
  FloorStyle floor = {QuietFloor::Terracotta};
};
// Glazed walls over a brick dwarf wall with a sill that props can stand on, the garden beyond; the glass roof slopes
// up over the viewer in bars that run into the room.
void conservatoryShell(Canvas& cv, const ConservatoryStyle& style = {});

struct CarriageStyle {
  Theme theme = themes::kCarriage;
  FloorStyle floor = {QuietFloor::RushMatting};
};
// Seen across the aisle: three windows on the country going by, a brass luggage rack over them, panelled mahogany
// below, and end partitions whose tops follow the curve of the roof.
void carriageShell(Canvas& cv, const CarriageStyle& style = {});

struct BayStyle {
  Theme theme = themes::kMorningRoom;
  Wallpaper paper = Wallpaper::Stripes;
  FloorStyle floor = {QuietFloor::Herringbone};
  bool winter = false;  // the garden under snow in a low afternoon sun, in place of summer green
};
// The bay's opening on the back wall, 160..320 by 70..240; its floor rises to y 224 at the back of the bay.
inline constexpr Rect kBayOpening{160, 70, 160, 170};
// A papered room whose back wall opens in the middle into a bay of three tall windows.
void bayShell(Canvas& cv, const BayStyle& style = {});

// A round-headed recess of the back wall's arcade: its left edge and its width; its head rises 44 over its sill.
struct VaultBay {
  double x, w;
};
struct VaultStyle {
  Theme theme = themes::kCellar;
  FloorStyle floor = {QuietFloor::Flagstones};
  std::vector<VaultBay> arcade = {{76, 88}, {196, 88}, {316, 88}};
};
// A barrel vault of dressed stone: ring stones and two ribs running over the viewer, the back wall a lunette with a
// blind arcade (three arches unless the style says otherwise), their sills at y 200.
void vaultShell(Canvas& cv, const VaultStyle& style = {});

// One key light a wall: a window's daylight, a lamp or a fire at `at` on the wall lights a pool on the wall around it
// and one on the floor before it, with a wide soft fall-off into the room. Call it after ambient, before develop.
enum class KeySource { Window, Lamp, Fire };
struct KeyLight {
  KeySource source;
  Point at;
  double strength = 1;
};
void keyLight(Canvas& cv, const KeyLight& key);
// Where a wall's key light lies on the floor, for the look's check that the finished floor still shows it: the kit's
// key light marks its own pool; a wall that lights its floor itself (a window's patch thrown in its shape, a loft's
// own lamps) marks the pool it paints.
void markFloorPool(Canvas& cv, Rect pool);

// The wall falling into shade away from its one light, so that the light's pools read by contrast: a shade growing
// from nothing near the source to `far` at `reach` and past it (an oval `aspect` times wider than high), a band
// under the ceiling from its strength at `top` to nothing `depth` below, and shade gathered in the back corners at
// `wallLeft` and `wallRight`, each of its own strength, `width` wide and softened as much again. The shade away and
// the corners reach down to `foot`, the band spans the back wall. A part whose strength is zero is left out. Call it
// after the shell or with the wall's light, before props that stand in the room.
struct FallOff {
  struct Away {
    Point source{240, 140};
    double reach = 300, far = 0, aspect = 1;
  };
  struct Ceiling {
    double top = 43, depth = 40, strength = 0;
  };
  struct Corners {
    double left = 0, right = 0, width = 40;
  };
  Away away{};
  Ceiling ceiling{};
  Corners corners{};
  double wallLeft = 0, wallRight = 480;
  double foot = 240;
};
void fallOff(Canvas& cv, const FallOff& f);

// Silhouettes near the viewer that frame a wall's upper corners, dark and a little soft: a beam overhead, the swag of
// a curtain, hanging leaves (with fronds rising from the lower corner). They keep clear of the top bar and of the
// arrows at the sides' middle (0..52 and 428..480 by 142..178).
enum class Foreground { Beam, CurtainEdge, Leaves };
enum class Side { Left, Right, Both };
void foreground(Canvas& cv, const Theme& theme, Foreground kind, Side side = Side::Left);

// Paints `flat` on a side wall of backAndSideWalls in its perspective, in the side wall's own units (x 0 nearest us
// to 82 at the corner, y 43 to 240 as on the back wall): on the left one, on the right one seen in the mirror, or on both.
void onSideWall(Canvas& cv, Side side, const Fn& flat);

}  // namespace art
