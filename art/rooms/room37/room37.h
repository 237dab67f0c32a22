// Room 37, a writer's study in the evening: sage-green paper printed with cream quills, walnut wainscot, honey chevron
// parquet, one lamp a wall. The walls' scenes are painted once and seen again, nearer, by the close-ups.
#pragma once

#include "kit/picture.h"
#include "props/symbols.h"
#include "props/word_lock.h"
#include "rooms/26-37/level37_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room37 {

inline constexpr Theme kStudyTheme{Color::hex(0x7ea796), Color::hex(0xead6a8), Color::hex(0x74503a),
                                   Color::hex(0xb08050), Color::hex(0x8c5e3c), Color::hex(0x7a5034),
                                   Color::hex(0x4a7a6a), Color::hex(0x3e5a82), Color::hex(0xdcd6d2)};
// The cream colourway of the paper: the framed panel that tears on wall 0, so it stands out from the green paper
// round it (the wallpaper lock carries the same quills, inlaid in its walnut board).
inline constexpr Color kCreamPaper = Color::hex(0xe6d6b6);
inline constexpr ShellStyle kStudy{kStudyTheme, Wallpaper::Stripes, FloorKind::Planks};
// The walnut of the phone, which the clock lock's case shares with it.
inline constexpr Color kPhoneWalnut = Color::hex(0x8a5230);
// The cabinet's wood, which its open door and its lamps' sockets share.
inline constexpr Color kCabinetTimber = Color::hex(0x8a5634);
// The low crate under the lantern on wall 3, well clear of the corner badge below it.
inline constexpr Rect kLanternCrate{418, 248, 52, 21};
// The lantern on its crate, in its spot and clear of the right arrow above it.
inline constexpr Rect kLanternOnWall{420, 206, 50, 46};
// The sideboard as painted on wall 0: larger than its spot, so that it stands to the room's scale; its close-up
// brings this box to the screen.
inline constexpr Rect kCabinetPainted{96, 130, 170, 170.0 * 320 / 480};
// The door as painted: inside its spot and narrower, so that its casing stands clear of the right arrow.
inline constexpr Rect kDoorPainted{366, 105, 57, 150};
// The door's casing on the wall: it ends left of the right arrow.
inline constexpr double kDoorCasing = 5;
// The clock as painted: its spot's foot, hung on the paper below the cornice.
inline constexpr Rect kClockPainted{375, 61, 60, 44};
// The panel whole in its close-up: centred, below the time plate, clear of the back button.
inline constexpr Rect kSamplerNear{240 - 128.0 / 2, 72, 128, 240};

// The game's symbol k as an emblem.
Emblem emblemOf(int symbol);
// One quill of the paper's print, centred on the origin.
void quill(Canvas& cv, Color c);
// The quill print of the paper, over r, in `ink` (the wallpaper lock's plate carries it too).
void quillPrint(Canvas& cv, Rect r, Color ink);
// The room's architecture: walls, ceiling, parquet.
void studyShell(Canvas& cv);
// Every word lock's look and its close-up spots, from the layout.
WordLockLook lookOf(Canvas& cv, const level37::WordLock& lock);
WordLockSpots spotsOf(const level37::WordLock& lock);
LockFrame frameOf(const level37::WordLock& lock);
// A word lock in its own mechanism (room37_locks.cpp), in close-up units, its box, and the same fitted to a wall spot.
void studyLock(Canvas& cv, const level37::WordLock& lock);
Rect studyLockBox(const level37::WordLock& lock);
void studyLockOnWall(Canvas& cv, const level37::WordLock& lock, Rect onWall, bool fromAcross);

// Wall scenes without their light, so a close-up can paint them again through its camera.
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);

// Props that a wall and its close-up share.
// The patterned panel: a framed sheet of the cream paper in walnut and oxblood velvet, hung from a cord, torn to show
// sun and moon on the plaster behind its curl; designed in an 80 x 150 box (the panel's spot on wall 0).
void sampler(Canvas& cv, Rect r);
void studyCabinet(Canvas& cv, Rect onto);
void lantern(Canvas& cv, Rect r, bool lit);
// The door of wall 0 in its reeded casing and lintel, `side` and `head` wide; wall and close-up paint it alike.
void studyDoor(Canvas& cv, Rect leaf, double side, double head);
inline constexpr Color kStudyDoor = Color::hex(0x8e5a38);
void lanternCrate(Canvas& cv, Rect r);  // the low crate the lantern stands on
void boardGrid(Canvas& cv);             // board 1, in a 180 x 180 big-picture box
void boardCover(Canvas& cv);            // board 2, laid over board 1
void phone(Canvas& cv);                 // in a 180 x 180 box

// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;
extern const RoomWalls kLockNear;
extern const RoomWalls kLockNearWithoutLantern;
std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room37
