// Room 37, a writer's study at night: oxblood paper printed with gold quills, walnut wainscot, chevron parquet,
// lamplight. The walls' scenes are painted once and seen again, nearer, by the close-ups.
#pragma once

#include "kit/picture.h"
#include "props/symbols.h"
#include "props/word_lock.h"
#include "rooms/26-37/level37_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room37 {

inline constexpr Theme kStudyTheme{Color::hex(0x6e2a32), Color::hex(0xd9b26a), Color::hex(0x5e3a28),
                                   Color::hex(0xba844c), Color::hex(0x93613a), Color::hex(0x6b3f28),
                                   Color::hex(0x2f5a4a), Color::hex(0x2c4a6b), Color::hex(0x9a8790)};
inline constexpr ShellStyle kStudy{kStudyTheme, Wallpaper::Stripes, FloorKind::Planks};
// The part of wall 0 that the wallpaper close-up shows: the tear in the framed paper panel.
// The side table under the lantern on wall 3.
inline constexpr Rect kLanternTable{414, 254, 62, 46};
inline constexpr Rect kWallpaperView{272, 140, 80, 80.0 * 320 / 480};

// The game's symbol k as an emblem.
Emblem emblemOf(int symbol);
// One quill of the paper's print, centred on the origin.
void quill(Canvas& cv, Color c);
// The quill print of the paper, over r (the wallpaper lock's plate carries it too).
void quillPrint(Canvas& cv, Rect r);
// The room's architecture: walls, ceiling, parquet.
void studyShell(Canvas& cv);
// Every word lock's look and its close-up spots, from the layout.
WordLockLook lookOf(Canvas& cv, const level37::WordLock& lock);
WordLockSpots spotsOf(const level37::WordLock& lock);

// Wall scenes without their light, so a close-up can paint them again through its camera.
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

// Props that a wall and its close-up share.
void peeledStrip(Canvas& cv);  // on kWallpaperOnWall: sun and moon on the plaster behind the curl
void studyCabinet(Canvas& cv, Rect onto);
void lantern(Canvas& cv, Rect r, bool lit);
void boardGrid(Canvas& cv);   // board 1, in a 180 x 180 big-picture box
void boardCover(Canvas& cv);  // board 2, laid over board 1
void phone(Canvas& cv);       // in a 180 x 180 box

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room37
