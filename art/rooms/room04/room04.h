// Room 4, a seventies film buff's den: sage and cream striped paper over honey teak boards, an oak parquet with a
// different rug and lamp on each wall, a wood-cased television and a back room of film reels. Items are painted once
// in a 100 x 100 box and drawn at every size the room needs.
#pragma once

#include <functional>
#include <vector>

#include "kit/picture.h"
#include "rooms/0-5/level04_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room04 {

constexpr Color kOlive = Color::hex(0x6f7434);
constexpr Color kMustard = Color::hex(0xd4a23a);
constexpr Color kRust = Color::hex(0xa8512c);
constexpr Color kTeak = Color::hex(0x8a5630);
constexpr Color kCocoa = Color::hex(0x4a2e22);
constexpr Color kOrange = Color::hex(0xe07a2a);
constexpr Color kCreamPaper = Color::hex(0xf2e8d2);
constexpr Color kIronKey = Color::hex(0x34303a);

// The four marks that pair each black key with its keyhole, in a 100 x 100 box: 0 circle, 1 triangle, 2 square,
// 3 diamond.
Shape keyMark(int mark);

// A DVD button's symbol (level04::DvdButton) centred on (cx, cy), k times its size on the player's close-up.
void dvdSymbol(Canvas& cv, int button, double cx, double cy, double k, Color ink);

// The room's items, each into a 100 x 100 box.
void pencil(Canvas& cv);
void book(Canvas& cv, bool open);
void bottle(Canvas& cv);
void knife(Canvas& cv);
void mouse(Canvas& cv, int step);  // 0 whole, 1 shell loose, 2 open on its hollow
void computerBag(Canvas& cv, bool unzipped);
void redKey(Canvas& cv);
void blackKey(Canvas& cv, int mark);  // lying, bow left
void paperFolded(Canvas& cv);
void paperOpen(Canvas& cv);
// The two rows of four that the paper's pressed marks and their rubbing share, in the rubbing's own units: row 0 or
// 1's band, digit i's window and digit i's figure as the pen pressed it.
Rect rowBand(int row);
Rect rowWindow(int i);
Shape pressedDigit(int i);
void card(Canvas& cv);

// How a sprite (a picture of w x h units, drawn in those units) is developed.
inline const Finishing kSpriteLight{.develop = {.vignette = 0, .grain = .3, .bloom = .5}};

std::vector<Picture> wallPictures();
std::vector<Picture> viewPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room04
