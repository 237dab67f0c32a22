// Room 16, a toymaker's shop at dusk: butter-yellow paper sprigged in coral over a duck-egg wainscot, honey planks,
// shelves of painted toys. The walls' props are painted once and seen again, nearer, by the close-ups.
#pragma once

#include "kit/picture.h"
#include "props/symbols.h"
#include "rooms/14-25/level16_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room16 {

inline constexpr Theme kToyTheme{Color::hex(0xe6c46e), Color::hex(0xd77a5a), Color::hex(0x6f9fa6),
                                 Color::hex(0xc48e54), Color::hex(0xa06c3c), Color::hex(0x96462e),
                                 Color::hex(0x3f5f9c), Color::hex(0xc0443a), Color::hex(0xc8b6a4)};
inline constexpr ShellStyle kToyShop{kToyTheme, Wallpaper::Sprigs, FloorKind::Planks};

// The three triangles: green with a leaf inlay, yellow with dots, red with a zigzag; each has its socket in the box.
enum Piece { kGreenPiece, kYellowPiece, kRedPiece };
struct PieceLook {
  Color color;
  Rect socket;   // screen rectangle in the box's view
  Point drawAt;  // where the game draws the piece's big picture over the box
  bool pointsDown;
};
PieceLook pieceLook(Piece p);
// The piece filling r (its bounding box), or the socket hollow it fits.
void trianglePiece(Canvas& cv, Piece p, Rect r);
void triangleSocket(Canvas& cv, Piece p, Rect r);
// The symbol of a window button state (sun, moon, star).
Emblem symbolOf(int state);

// Props that a wall and its close-up share; each fills the rectangle it is given.
void toyCabinet(Canvas& cv, Rect body, Rect drawer);     // with the drawer that has no handle, two holes
void drawerFront(Canvas& cv, Rect drawer, bool handle);  // two holes, or the handle fitted to them
void gamePanel(Canvas& cv);  // the board with three dark buttons and their pips, in its close-up's units (kBoardNear)
// Clue button k of the board: its centre in the close-up, and how it looks lit (its symbol) or dark.
Point gameButtonCentre(int k);
void gameButton(Canvas& cv, int k, Point centre, bool lit);
// A tile of the window's row showing a symbol, filling r.
void windowTile(Canvas& cv, Rect r, int state);
// The pips that give a place in a row (1, 2, 3), centred on x at y.
void placePips(Canvas& cv, double x, double y, int count);
void schoolDesk(Canvas& cv, Rect r);  // the small lidded desk, its lid screwed shut
void shutteredWindow(Canvas& cv, Rect r, bool open);
void toolbox(Canvas& cv, Rect r);
void toyBox(Canvas& cv, Rect r);  // the box as it lies shut: a chest with a triangle on its lid
// Dressing: painted blocks, a ball, a spinning top.
void block(Canvas& cv, Rect r, Color c, int pattern);
void ball(Canvas& cv, double cx, double cy, double radius, Color a, Color b);
void spinningTop(Canvas& cv, Rect r, Color c);

// Where each prop stands on its wall and how large its close-up shows it.
inline constexpr Rect kCabinetBody{183, 126, 84, 114};
inline constexpr Rect kDrawerNear{150, 100, 270, 180};
inline constexpr Rect kDeskPaint{116, 200, 55, 44};
inline constexpr Rect kDeskNear{100, 110, 280, 224};
inline constexpr Rect kWindowPaint{210, 70, 80, 80};
inline constexpr Rect kWindowNear{137, 8, 230, 230};
inline constexpr Rect kBoardNear{232, 108, 196, 162};
inline constexpr Rect kToolboxPaint{300, 225, 120, 60};
inline constexpr Rect kToolboxNear{140, 140, 300, 150};
inline constexpr Rect kDoorPaint{196, 82, 60, 158};
inline constexpr Rect kDoorNear{191, 20, 112, 295};

// Wall scenes without their light, so a close-up can paint them again through its camera.
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);
// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;

std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room16
