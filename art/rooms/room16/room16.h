// Room 16, a toymaker's shop at dusk: cornflower paper sprigged in cream over an oak wainscot, wide honey boards,
// and the toys the maker keeps about him, each a single piece: a doll's house, a rocking horse, a marionette, a
// nutcracker, a puppet theatre. The walls' props are painted once and seen again, nearer, by the close-ups.
#pragma once

#include <span>

#include "kit/picture.h"
#include "props/symbols.h"
#include "rooms/14-25/level16_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room16 {

inline constexpr Theme kToyTheme{Color::hex(0x6c8ac8), Color::hex(0xf2dcae), Color::hex(0xa8764c),
                                 Color::hex(0xc0824a), Color::hex(0x9a5e36), Color::hex(0x96462e),
                                 Color::hex(0x3f5f9c), Color::hex(0xc0443a), Color::hex(0xa49890)};
inline constexpr ShellStyle kToyShop{kToyTheme, Wallpaper::Sprigs, FloorKind::Planks};
// The painted duck-egg of the maker's cabinet and window, and the shop's own floor.
inline constexpr Color kDuckEgg = Color::hex(0x7fa6a8);
// The school desk's walnut, darker than the oak wainscot it stands against, on the wall and near alike.
inline constexpr Color kDeskWalnut = Color::hex(0x6e4028);
FloorStyle shopFloor();

// The three triangles: green with a leaf inlay, yellow with dots, red with a zigzag in a dark rim; each has its socket
// in the box.
enum Piece { kGreenPiece, kYellowPiece, kRedPiece };
struct PieceLook {
  Color color;
  Rect socket;   // screen rectangle in the box's view
  Point drawAt;  // where the game draws the piece's big picture over the box
  bool pointsDown;
};
PieceLook pieceLook(Piece p);
// The piece filling r (its bounding box), or the socket hollow it fits.
void trianglePiece(Canvas& cv, Piece p, Rect r, double thickness = 0);  // 0: its usual thin block
void triangleSocket(Canvas& cv, Piece p, Rect r);
// The symbol of a window button state (sun, moon, star).
Emblem symbolOf(int state);

// Props that a wall and its close-up share; each fills the rectangle it is given.
void toyCabinet(Canvas& cv, Rect body, Rect drawer);     // with the drawer that has no handle, two holes
void drawerFront(Canvas& cv, Rect drawer, bool handle);  // two holes, or the handle fitted to them
// The board hung on its cord with three dark buttons and their pips, in its close-up's units (kBoardNear).
void gamePanel(Canvas& cv);
// Clue button k of the board: its centre in the close-up, and how it looks lit (its symbol) or dark.
Point gameButtonCentre(int k);
void gameButton(Canvas& cv, int k, Point centre, bool lit);
// A tile of the window's row showing a symbol, filling r.
void windowTile(Canvas& cv, Rect r, int state);
// The pips that give a place in a row (1, 2, 3), centred on x at y.
void placePips(Canvas& cv, double x, double y, int count);
void schoolDesk(Canvas& cv, Rect r);  // the small lidded desk, its lid screwed shut
// The window over its plate of three tiles, in its close-up's units (kWindowNear): shut, its tiles showing the
// symbol they start on (as the wall shows it), or open without tiles (the game draws them).
void shutteredWindow(Canvas& cv, bool open, std::span<const int> tiles = {});
// The tiles' size in the window's close-up, each drawn at its kWindowButtonAt.
inline constexpr double kTileW = 26, kTileH = 40;
void toolbox(Canvas& cv, Rect r);
void toyBox(Canvas& cv, Rect r);  // the box as it lies shut: a chest with a triangle on its lid
// Dressing, one of each and none carrying a symbol or a row of alike things; each fills r.
void ball(Canvas& cv, double cx, double cy, double radius, Color a, Color b);
void spinningTop(Canvas& cv, Rect r, Color c);
void oilLamp(Canvas& cv, Rect r);
void pullDuck(Canvas& cv, Rect r);  // a wooden duck on wheels, its string trailing
void dollsHouse(Canvas& cv, Rect r);
void teddyBear(Canvas& cv, Rect r);
void marionette(Canvas& cv, Rect r);
void nutcracker(Canvas& cv, Rect r);
void puppetTheatre(Canvas& cv, Rect r);

// Where each prop stands on its wall and how large its close-up shows it.
inline constexpr Rect kCabinetBody{183, 126, 84, 114};
// The drawer on its holes' spot, its chest whole in width and clear of the back button, framed low so that the
// drawer above it shows whole under the time plate, the top one passes out of the frame, and the chest's feet
// stand on the boards with little of the rug before them.
inline constexpr Rect kDrawerNear{215, 150, 150, 100};
inline constexpr Rect kDeskPaint{116, 204, 55, 38.5};
inline constexpr Rect kDeskNear{100, 110, 280, 196};  // whole above the badges, its screws on their spots
inline constexpr Rect kWindowPaint{210, 70, 80, 80};
inline constexpr Rect kWindowNear{166, 68, 200, 158};  // clear of the top bar, its tiles where the game draws them
// The board centred on the screen, its buttons where the game lights them, clear of the back button and badges.
inline constexpr Rect kBoardNear{62, 70, 350, 232};
inline constexpr Rect kToolboxPaint{300, 225, 120, 60};
inline constexpr Rect kToolboxNear{130, 134, 290, 145};  // clear of the corner badge
inline constexpr Rect kDoorPaint{196, 82, 60, 158};
inline constexpr Rect kDoorNear{207, 80, 86, 226};   // whole below the time plate, its step above the foot
inline constexpr Rect kDoorSconce{268, 98, 22, 40};  // the key light of wall 3, beside the door
void sconceOnPlate(Canvas& cv);                      // that sconce on its backplate
// What stands beside the window (the print), the desk (the child's chair) and the door (the puppet theatre, the
// sconce, the maker's apron): painted on their walls and again round those close-ups.
void windowNeighbours(Canvas& cv);
void deskNeighbours(Canvas& cv);
void doorNeighbours(Canvas& cv);

// Wall scenes without their light, so a close-up can paint them again through its camera.
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);
// A close-up's ground: the shop's walls and floor of `wall` (no dressing) seen so that `onWall` fills `near`,
// with `props` painted on them before the wall's light.
void shopSeenNear(Canvas& cv, int wall, Rect near, Rect onWall, const Fn& props = {});
// The light alone that shopSeenNear sees, for an overlay on a clear ground over such a close-up.
void shopLightNear(Canvas& cv, int wall, Rect near, Rect onWall);
// The same ground for a subject seen much nearer than a close-up's usual `zoom`: the walls come only `zoom` times
// nearer round onWall's middle, kept between the side walls, so the paper and panels stay crisp.
void shopNearGround(Canvas& cv, int wall, Rect near, Rect onWall, double zoom, const Fn& props = {});
// The part of the wall that such a ground shows in `near`.
Rect nearGround(Rect near, Rect onWall, double zoom);
// The window's ground: nearer than the shop seen across, less near than the window, so that its wall's wainscot
// and the print and chair beside it show round it.
inline constexpr double kWindowGroundZoom = 1.7;
// The walls as the kit paints them and a close-up shows them nearer.
extern const RoomWalls kRoom;

std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room16
