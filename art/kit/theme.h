// A room's palette. Shells and props take their colours from it, so one prop serves a parlour, a cabin or an attic.
#pragma once

#include "kit/color.h"

namespace art {

struct Theme {
  Color wall;      // wallpaper or boards
  Color motif;     // wallpaper pattern
  Color panel;     // wainscot, trims, window frames
  Color floor;     // floor, first tone
  Color floorAlt;  // floor, second tone
  Color timber;    // furniture and beams
  Color cloth;     // curtains, door leaves, upholstery
  Color accent;    // inlays, rug centres, small panels
  Color ambient;   // light of the room before any lamp
};

namespace themes {
inline constexpr Theme kParlour{Color::hex(0x80b39c), Color::hex(0xfdf3d4), Color::hex(0xf6e6bc),
                                Color::hex(0xc98d50), Color::hex(0xa8683a), Color::hex(0xb0703c),
                                Color::hex(0xc2513c), Color::hex(0x2f7478), Color::hex(0xc6b9b4)};
inline constexpr Theme kStudy{Color::hex(0x5c4266), Color::hex(0xa88aa0), Color::hex(0x7d5238),
                              Color::hex(0xc9bba6), Color::hex(0x4a4860), Color::hex(0x86502f),
                              Color::hex(0x2f7a68), Color::hex(0x2c3f6b), Color::hex(0x767ca8)};
inline constexpr Theme kCabin{Color::hex(0xb27a4a), Color::hex(0xe8c48a), Color::hex(0x3d5a6e),
                              Color::hex(0x9c6a3e), Color::hex(0x7e5232), Color::hex(0x8a5430),
                              Color::hex(0x2f4f72), Color::hex(0xc8a040), Color::hex(0xb4b4c0)};
inline constexpr Theme kAttic{Color::hex(0xd8c6a4), Color::hex(0xb8a07c), Color::hex(0x9a7450),
                              Color::hex(0xa07850), Color::hex(0x8a6440), Color::hex(0x7a5234),
                              Color::hex(0x8f4a5c), Color::hex(0x6a8a58), Color::hex(0xb8aab0)};
// Glass on painted iron over a brick dwarf wall, a garden beyond, terracotta underfoot, daylight.
inline constexpr Theme kConservatory{Color::hex(0xa8d4c4), Color::hex(0x6f9c5a), Color::hex(0xf0e6c8),
                                     Color::hex(0xc87a4e), Color::hex(0xa85e3c), Color::hex(0xa4603e),
                                     Color::hex(0xc4584a), Color::hex(0x2f7478), Color::hex(0xa4a29a)};
// Polished mahogany, a cream ceiling, green blinds and brass racks.
inline constexpr Theme kCarriage{Color::hex(0x9a5c40), Color::hex(0xe0b878), Color::hex(0x744030),
                                 Color::hex(0xb89a6c), Color::hex(0x9a8058), Color::hex(0x8a4428),
                                 Color::hex(0x3f7a5c), Color::hex(0xd8a848), Color::hex(0xc4b4ac)};
// An apricot morning room papered in stripes, cream woodwork, a bay of tall windows.
inline constexpr Theme kMorningRoom{Color::hex(0xc89478), Color::hex(0xf0dcc0), Color::hex(0xe8dcc4),
                                    Color::hex(0xa8805c), Color::hex(0x8a6446), Color::hex(0x9c6038),
                                    Color::hex(0x3c6e8e), Color::hex(0x8f4a5c), Color::hex(0xaa9e9c)};
// Warm sandstone under a barrel vault, a lamp against the cool of the cellar.
inline constexpr Theme kCellar{Color::hex(0xc89a64), Color::hex(0x8c6a48), Color::hex(0xd8b07a),
                               Color::hex(0xa8825a), Color::hex(0x8a6644), Color::hex(0x6e4628),
                               Color::hex(0x8a3a30), Color::hex(0x3f6a5a), Color::hex(0xb0a0b0)};
}  // namespace themes

}  // namespace art
