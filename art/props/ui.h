// Interface parts that sit over the rooms: buttons, bars, wells, frames and arrows in wood, brass and teal.
#pragma once

#include "kit/canvas.h"
#include "kit/picture.h"

namespace art {

namespace ui {
inline constexpr Color kWood = Color::hex(0x6e4029);
inline constexpr Color kDeep = Color::hex(0x33202a);  // the dark of wells and tabs
inline constexpr Color kFace = Color::hex(0x2c6d70);  // teal button faces
inline constexpr Color kText = Color::hex(0xfbf0d8);  // cream lettering
}  // namespace ui

// A round button: brass rim, teal face; the glyph is drawn by the caller over it.
void roundButton(Canvas& cv, Point center, double radius, Color face = ui::kFace);
// A round red button with a cream cross, for closing a window or leaving.
void closeButton(Canvas& cv, Point center, double radius);
// A board of wood with a brass rail along its bottom edge.
void woodBar(Canvas& cv, Rect r);
// A polished brass frame of `thickness` around r (r is the inside).
void brassRing(Canvas& cv, Rect r, double radius, double thickness, Color c = Color::hex(0xffd970));
// A dark plaque with a brass edge (word bars, counters, small windows).
void plaque(Canvas& cv, const Shape& s, Color c = ui::kDeep);
// A wooden board with a brass inner frame and a warm cream field (item panels, windows).
void creamPanel(Canvas& cv, Rect r, double radius = 10);
// A wooden board with a brass inner frame and a dark teal field: the ground for the game's cream lettering (menus,
// windows with text).
void darkPanel(Canvas& cv, Rect r, double radius = 16);
// A chevron arrow pointing left (or right) that fills r.
void chevron(Canvas& cv, Rect r, bool pointsRight);
// A room's own left and right wall arrows (80 x 160 pixels each): the same plain chevrons as every other room's, on
// a clear ground.
// A wall arrow's chevron, placed in its picture where the game takes its taps.
void wallChevron(Canvas& cv, bool pointsRight);
void addWallArrows(std::vector<Picture>& out, const std::string& left, const std::string& right);
// A curved back arrow (a U-turn to the left) in a square.
void backGlyph(Canvas& cv, Rect r, Color c = ui::kText);

}  // namespace art
