// Room 13, an archaeologist's dig house at the edge of the desert: rose adobe under peeled palm-log beams, an indigo
// dado, a packed-earth floor, finds on every ledge and the hard white light of noon at the window. The walls' props
// are painted once and seen again, nearer, by the close-ups.
#pragma once

#include <string>

#include "kit/picture.h"
#include "rooms/6-13/level13_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room13 {

// Rose adobe, indigo limewash, packed earth, palm timber, a madder-red kilim and brass.
inline constexpr Theme kDigTheme{Color::hex(0xc2a08c), Color::hex(0xb07a5a), Color::hex(0x4a6088),
                                 Color::hex(0xae9476), Color::hex(0x967c62), Color::hex(0x8a6242),
                                 Color::hex(0xa8443a), Color::hex(0xd8a040), Color::hex(0xc4aca4)};
// The circle's and the tiles' blue, and the filled stud's madder red.
inline constexpr Color kTileBlue = Color::hex(0x2e4f8a);
inline constexpr Color kStudRed = Color::hex(0xb8382e);
inline constexpr Color kPaperCream = Color::hex(0xf0e0b8);

inline constexpr double kDadoTop = 196;

// Where the walls' props stand, each on or round its hotspot.
inline constexpr Rect kBench{54, 229, 64, 12};           // wall 0: the adobe bench the bottle stands on
inline constexpr Rect kJars{110, 150, 44, 90};           // wall 0: the storage jars beside it
inline constexpr Rect kPatch{150, 258, 66, 30};          // wall 0: the loose earth in the floor
inline constexpr Rect kDoorLeaf{66, 72, 84, 168};        // wall 2
inline constexpr Rect kLampTable{184, 220, 68, 52};      // wall 2: the tray table under the lamp
inline constexpr Rect kCupboard{308, 70, 78, 70};        // wall 2: the wall cupboard with its drawer below
inline constexpr Rect kWindow{186, 84, 108, 96};         // wall 3
inline constexpr Rect kCrate{150, 208, 150, 36};         // wall 3: the finds crate under the window
// The door's lock box sits low in its hotspot, so the lamp's close-up sees it clear of the top bar.
inline constexpr Point kDoorLock{108, 194};

std::string pt(double x, double y);

// The circle of studs in the plaster, centred on c with outer radius r: a carved roundel with three rings and four
// arms, a dark brass stud at each crossing (the close-up's studs lie on its switches' rectangles).
void studCircle(Canvas& cv, Point c, double r);
// The stud as it lights, centred in a box of kSwitchLitSize.
void litStud(Canvas& cv, Point c, double r);
// A glazed tile whose rosette fills one stud of the circle, centred on c, `size` across, set as the house set each of
// its three: in a palm-wood frame (make 0), in a raised mud roundel washed in indigo (1), or hung on a cord in a
// beaten copper tray (2).
void rosetteTile(Canvas& cv, Point c, double size, level13::TileStud stud, int make = 0);
// How much nearer the drawer's close-up sees the wall cupboard than wall 2 does.
inline constexpr double kCupboardScale = 3.5;
// The wall cupboard filling r, its drawer below with two brass roses, each ticked up, right, down and left: with the
// knobs in them turned as the close-up starts them (`knobs`, as the wall shows it), or empty, for the close-up's
// ground under the game's knobs.
void wallCupboard(Canvas& cv, Rect r, bool knobs);
// A dial's hand turned clockwise by `quarters` from up about c, `r` long: an arrowhead, a stubby counterweight, a hub.
void dialHand(Canvas& cv, Point c, double r, int quarters, Color ink);
// A brass knob with one pointer, turned clockwise by `quarters` from up, centred on c; the close-up's knobs are
// kKnobRadius.
inline constexpr double kKnobRadius = 19;
void pointerKnob(Canvas& cv, Point c, double r, int quarters);
// The plank door filling `leaf`, its lock box at `lock`.
void plankDoor(Canvas& cv, Rect leaf, Point lock, double lockScale);
// The round tray table filling r, a brass rim round a blackened well, with the oil lamp on it (lit).
void lampTable(Canvas& cv, Rect r);
// The drawer front of the cupboard filling r.
Rect drawerFront(Rect r);
// Where the drawer's knob k stands on the cupboard filling r.
Point knobOnCupboard(Rect r, int k);
// Hand-smoothed adobe plaster filling r.
void adobe(Canvas& cv, Rect r, Color c);
// Packed earth painted flat into a w x h box.
void earthFloor(Canvas& cv, double w, double h);
// The loose patch of earth, filling r on the floor's plane as seen from the wall.
void loosePatch(Canvas& cv, Rect r);
// The patch's trench laid out round r as the diggers mark one: four pegs and a line strung between them.
void trenchPegs(Canvas& cv, Rect r);
// A dusty canvas finds sack filling r, tied at its neck.
void findsSack(Canvas& cv, Rect r);

void wallLight(Canvas& cv, int wall);

extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room13
