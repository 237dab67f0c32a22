// Room 5, a retired television repairman's flat: mustard paper printed with little starbursts over a teal-painted
// dado, teak furniture on splayed legs, an orange tweed sofa and counterpane, a herringbone parquet floor. Items are
// designed once in a 100 x 100 box and drawn at every size the room needs.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "rooms/0-5/level05_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room05 {

constexpr Color kMustard = Color::hex(0xdcc89a);
constexpr Color kStarInk = Color::hex(0x6a5a44);
constexpr Color kDado = Color::hex(0x3f7c78);
constexpr Color kTeak = Color::hex(0x744830);
constexpr Color kTweed = Color::hex(0xc06a40);
constexpr Color kCream = Color::hex(0xeadcc0);
constexpr Color kBakelite = Color::hex(0x4a3830);

// The four cards: colour and shape both, so that they tell apart in grey.
constexpr Color kBlue = Color::hex(0x3a64c0);
constexpr Color kYellow = Color::hex(0xf0c838);
constexpr Color kGreen = Color::hex(0x2ed87a);  // emerald
constexpr Color kRed = Color::hex(0xc83a34);
enum Mark { kDisc, kTriangle, kSquare, kStar };
void mark(Canvas& cv, int which, double cx, double cy, double r, Color ink);

// The room's items, each into a 100 x 100 box.
void card(Canvas& cv, Color c, int which);
void greenCard(Canvas& cv);
void wallet(Canvas& cv);
void cardBox(Canvas& cv);
void paperClip(Canvas& cv);
void purpleKey(Canvas& cv);
void plug(Canvas& cv);

inline const Finishing kSpriteLight{.develop = {.vignette = 0, .grain = .3, .bloom = .5}};

extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> viewPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room05
