// Room 20, the back lounge of a games café: teal paper with a quiet lattice over a panelled teak wainscot, herringbone oak
// underfoot, mustard upholstery, shelves of boxed games and a low table left mid-game. The props are drawn in their
// close-ups' coordinates; a wall shows each through that close-up's camera, so the wall and the close-up show the
// same prop.
#pragma once

#include <vector>

#include "kit/picture.h"
#include "kit/theme.h"
#include "props/games.h"
#include "rooms/14-25/level20_layout.h"
#include "rooms/shells/room_walls.h"

namespace art::room20 {

inline constexpr Color kTeak = Color::hex(0x9a5c34);  // the lounge's wainscot, sideboard and jambs
inline constexpr Theme kLounge{Color::hex(0x5f968c), Color::hex(0x8cbcb0), Color::hex(0x9a6238),
                               Color::hex(0xb8834e), Color::hex(0x9a6a3e), Color::hex(0x6e4028),
                               Color::hex(0x9e7636), Color::hex(0xc0563a), Color::hex(0xd2c4b8)};

// A close-up's camera: the wall rectangle (3 : 2) that its screen shows.
using Camera = NearProp;
Camera sofaCamera();
Camera drawerCamera();
Camera cabinetCamera();
Camera flowerpotCamera();
Camera wallpaperCamera();
Camera doorCamera();

// The props, each in its close-up's coordinates (the screen of 480 x 320 and beyond it).
void sofa(Canvas& cv);
void chest(Canvas& cv, bool handle);  // the chest of drawers, its top drawer shut
void chestDrawerOut(Canvas& cv);      // the drawer pulled out with its handle, empty inside
void cabinet(Canvas& cv, bool open);  // the button panel's door, shut or swung open on an empty shelf
void cabinetButtonFace(Canvas& cv, const level20::CabinetButton& b, bool lit);
void flowerpot(Canvas& cv);
// A boxed game lying flat, seen from the front: a lid over its base (`style` 0), a plain box with a pale label on its
// spine (1) or a lid with a round picture on its side (2).
void gameBox(Canvas& cv, Rect b, Color c, int style);
void wallpaperPanel(Canvas& cv, bool open);  // the outlines empty, or the figures in them and the niche open
void loungeDoor(Canvas& cv);

// The figures: yellow arms down, green arms up, red arms out; each in its 90 x 150 box.
PegPose poseOf(int figure);
Color colourOf(int figure);
void figureItem(Canvas& cv, int figure);  // centred in the 180-unit item box
void handleItem(Canvas& cv);
void keyItem(Canvas& cv);
void pokerItem(Canvas& cv);

// A prop seen through its close-up's camera on its wall.
void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);
extern const RoomWalls kRoom;

std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room20
