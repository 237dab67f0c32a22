// Room 1, a calligrapher's study: warm clay plaster between dark persimmon-stained posts and rails, paper-lattice
// windows, rush mats on the floor, a long writing desk with its brush pot, a sleeping platform on posts, a low
// settee under the three-dial lock, and a stepped chest beside the door. Items are painted once in a 100 x 100 box
// and drawn at every size the room needs.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "rooms/0-5/level01_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room01 {

constexpr Color kClay = Color::hex(0xd0bc9a);  // the plaster, a pale cream clay
constexpr Color kPost = Color::hex(0x4e2c24);  // persimmon-stained timber, darkened with age
constexpr Color kPaperWhite = Color::hex(0xf4ead2);
constexpr Color kInk = Color::hex(0x2a1e24);
constexpr Color kVermilion = Color::hex(0xc0432e);  // seal paste
constexpr Color kJade = Color::hex(0x5e9a78);
constexpr Color kCeladon = Color::hex(0x8fae9a);  // glazed pots and jars
constexpr Color kIndigo = Color::hex(0x34506e);  // the settee's cloth
constexpr Color kCedar = Color::hex(0x9c7456);   // lighter furniture

// The room's things, each into a 100 x 100 box.
void box(Canvas& cv);
void jadePiece(Canvas& cv, int piece);  // 0 disc, 1 triangle, 2 square, in the box's lid outline
Shape pieceOutline(int piece, double cx, double cy, double size);
void rubberBand(Canvas& cv, double width);  // the loop's width in its 100 x 100 box
void tweezer(Canvas& cv, bool bound);  // loose and sprung open, or drawn in with its tips shut
void tweezerBinding(Canvas& cv);  // the band wound round the tweezer's arms, over tweezer(cv, true)
void paperClip(Canvas& cv, int bends);
// The low cabinet's lock, the one the bent clip picks: a plate 14 x 22 about the origin.
void pickLock(Canvas& cv);
void stick(Canvas& cv);
void redKey(Canvas& cv);
void ironBriquette(Canvas& cv);
void ironWire(Canvas& cv);
void hammer(Canvas& cv);
// A needle on a dial's hub at the origin pointing `way` (0 up, 1 right, 2 down, 3 left), `length` long.
void needle(Canvas& cv, int way, double length);
// A seal circle of the cards and the dials: a ring in vermilion, `r` its radius.
void sealRing(Canvas& cv, double cx, double cy, double r, double width);

inline const Finishing kSpriteLight{.develop = {.vignette = 0, .grain = .3, .bloom = .5}};

std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room01
