// Room 3, a coin dealer's rented back room: claret flock paper over a walnut dado, a brass bedstead, a velvet
// chesterfield, a roll-top desk with a collector's coin cabinet, worn honey boards. Items are painted once in a
// 100 x 100 box and drawn at every size the room needs.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "rooms/0-5/level03_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room03 {

constexpr Color kClaret = Color::hex(0xa8706a);
constexpr Color kFlock = Color::hex(0xdcc09a);
constexpr Color kWalnut = Color::hex(0x8a5a36);
constexpr Color kVelvet = Color::hex(0x3f7a5c);  // the bottle-green velvet of the sofa and the cases
constexpr Color kGoldMetal = Color::hex(0xf2c04a);
constexpr Color kSilverMetal = Color::hex(0xc8ccd4);
constexpr Color kCopperMetal = Color::hex(0xc8703c);
constexpr Color kBlueEnamel = Color::hex(0x3c64b4);
constexpr Color kGreenBoxColour = Color::hex(0x3c9a5a);

// The three coins' emblems, in a box centred on (cx, cy) of radius r: 0 star (gold), 1 crescent (silver), 2 ring
// (copper). The keys' bows and the slots and keyholes that take them carry the same.
enum Emblem { kStarEmblem, kCrescentEmblem, kRingEmblem, kDiscEmblem };
void emblem(Canvas& cv, int which, double cx, double cy, double r, Color ink);

// The room's items, each into a 100 x 100 box.
void coin(Canvas& cv, Color metal, int mark);
void key(Canvas& cv, Color metal, int mark);
void triangle(Canvas& cv, int pointing);  // 0 up, 1 down, 2 left, 3 right
void battery(Canvas& cv, Color band);
void spanner(Canvas& cv);
void socketPlug(Canvas& cv);
void cdPlayer(Canvas& cv);
// The copper and gold boxes: the copper one held shut by a nut, the gold one by a hasp to lift.
enum class Latch { Nut, Catch };
void casket(Canvas& cv, Color metal, Latch latch, bool shadow = true);
void greenBox(Canvas& cv);

// The room's lamps and dressing.
// A lit lamp's mouth at m, r wide: its bright core, its halo and a cone of light falling `reach` units below.
void lampGlow(Canvas& cv, Point m, double r, double reach);
void sconce(Canvas& cv, Point at);
void bracket(Canvas& cv, double x, double y,
             double size);  // hangs from (x, y), its arm to the left  // a gas bracket whose flame burns at `at`
// A picture hung by its cord from the picture rail, `inside` painted into its opening.
void hungPicture(Canvas& cv, Rect r, Color frame, const Fn& inside, bool oval = false);
void cameo(Canvas& cv, Rect r);
void botanical(Canvas& cv, Rect r);
void townView(Canvas& cv, Rect r);
void bookShelf(Canvas& cv, Rect r, int seed);  // the books stand on the bottom of r
void frieze(Canvas& cv, Rect area);
// Rugs of the room's own, on the boards between x1..x2 and depths d1..d2; the seed varies their rings or bands.
void braidedRug(Canvas& cv, double x1, double x2, double d1, double d2, int seed);
void kilimRunner(Canvas& cv, double x1, double x2, double d1, double d2, int seed);
// Things on the floor near the eye, each at `at` (its top left, or its centre for the round ones).
void hangingIvy(Canvas& cv, Point hook);  // hangs from the rail at hook
void slippers(Canvas& cv, Point at);
void scuttle(Canvas& cv, Point at);
void boots(Canvas& cv, Point at);
void pouffe(Canvas& cv, Point at);
void wasteBasket(Canvas& cv, Point at);
void linenBasket(Canvas& cv, Point at);  // its centre at the floor
void footStool(Canvas& cv, Point at);    // the same
// A cross-stitched sampler on linen filling r: a cottage under two trees, a vine round the border.
void sampler(Canvas& cv, Rect r);
// The agave in its glazed pot, the pot's foot centred on `foot`.
void agave(Canvas& cv, Point foot);            // the cornice and frieze of a wall face

inline const Finishing kSpriteLight{.develop = {.vignette = 0, .grain = .3, .bloom = .5}};

std::vector<Picture> wallPictures();
std::vector<Picture> viewPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room03
