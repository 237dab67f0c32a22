// Room 0, a photographer's top-floor flat: ochre limewash over a slate-blue boarded dado, wide scrubbed boards, a
// bed under a studio umbrella lamp, a desk under the window, the door wall with the lamp lock in its corner and a
// darkroom corner with a red safelight. The prints in the photo frame are painted once each and cut into tiles.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "rooms/0-5/level00_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room00 {

constexpr Color kOchre = Color::hex(0xc89a58);
constexpr Color kSlate = Color::hex(0x4f6878);
constexpr Color kOak = Color::hex(0x9a6a40);
constexpr Color kWalnut = Color::hex(0x5a3a28);
constexpr Color kLinen = Color::hex(0xe8dcc4);
constexpr Color kRust = Color::hex(0xa8503a);
constexpr Color kSafelight = Color::hex(0xd8402e);
constexpr Color kSofaGreen = Color::hex(0x52805a);
constexpr Color kInk = Color::hex(0x3a2a24);
constexpr Color kLemonInk = Color::hex(0x8a5a2a);  // lemon juice browned by heat
constexpr Color kLampBlue = Color::hex(0x4a9ad8);
constexpr Color kLampOrange = Color::hex(0xf08a2a);
constexpr Color kCardBlue = Color::hex(0x2e5a8a);

// A print p (0..3) painted into its 242 x 242 unit box: tile t shows its part at (83 (t % 3), 83 (t / 3)).
void print(Canvas& cv, int p);
// The lock's two rings of lamps drawn small, as the lemon-juice page shows them: k the scale from the lock.
void lampRings(Canvas& cv, double cx, double cy, double k, Color ink, bool lockCode);

inline const Finishing kSpriteLight{.develop = {.vignette = 0, .grain = .3, .bloom = .5}};

std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room00
