// Room 15, a lapidary's workshop in the afternoon: teal limewash over a brick dado, a worn stone floor, an old patch
// of rubble stone in one wall, a workbench with its grinding wheel, a window seat and a narrow plank door. The
// locks are designed in their close-ups' units and drawn on the walls through the same camera, so a wall and its
// close-up show one prop.
#pragma once

#include "kit/picture.h"
#include "rooms/14-25/level15_layout.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art::room15 {

inline constexpr Theme kWorkshopTheme{Color::hex(0x5c9c98), Color::hex(0x86b8b0), Color::hex(0x7a5236),
                                      Color::hex(0xa89a88), Color::hex(0x8a7e70), Color::hex(0x8a5a36),
                                      Color::hex(0x9a4a36), Color::hex(0xc89a3a), Color::hex(0xb0aaa0)};

// Where each lock stands on its wall and in its close-up.
inline constexpr Rect kCabinetPaint{340, 60, 56, 57};
inline constexpr Rect kCabinetNear{150, 66, 210, 215};
inline constexpr Rect kPanelPaint{206, 197, 88, 44};
inline constexpr Rect kPanelNear{100, 120, 280, 140};
inline constexpr Rect kDoorPaint{202, 112, 50, 128};
inline constexpr Rect kDoorNear{188, 40, 130, 340};
// The rubble patch of wall 0 round the loose stone, and how near the niche's close-up brings it.
inline constexpr Rect kNichePaint{30, 60, 96, 72};
inline constexpr Rect kNicheNear{130, 100, 320, 240};
inline constexpr Rect kLooseStone{67, 87, 22, 15};
// The loose stone's rough outline, grown by `grow` all round: its gap, its edge lit by the beam.
Shape looseStoneShape(double grow);
// The loose stone, pitted and lit along its top, painted on its place in the wall.
void looseStone(Canvas& cv);

// The lens, the chamois and the phone, designed to fill their 180 x 180 box, are drawn in this middle part of it, so
// that each sits inside its slot's well in the top bar; the lens's ring, 84 from its middle in the design, sits so in
// the stand's clamp on wall 0.
inline constexpr Rect kItemDrawn{12, 12, 156, 156};
inline constexpr double kLensRimOnStand = 84 * (kItemDrawn.w / 180) * level15::kPlacedGlassScale;

// The brass rosette plate of the room's pointers, and a pointer turned clockwise from upright.
void rosettePlate(Canvas& cv, Point c, double radius);
void pointer(Canvas& cv, Point c, double length, double degrees);

void wallScene(Canvas& cv, int wall);
void wallLight(Canvas& cv, int wall);
extern const RoomWalls kRoom;
extern const RoomWalls kBareKnobs;  // the walls with the knob panel's holes bare, for its close-ups' ground

// The locks in their close-ups' units, as the wall shows them and the close-up starts.
void sliderCabinet(Canvas& cv, bool open);
void knobPanel(Canvas& cv, bool open);
// The knob panel's knobs as the game draws its picture of them (kWallKnob), both turned clockwise by `degrees` (the
// room starts them at the layout's kKnobStart).
void panelKnobsAt(Canvas& cv, double degrees);
void panelKnob(Canvas& cv);
void plankDoor(Canvas& cv);

std::vector<Picture> wallPictures();
std::vector<Picture> closeUpPictures();
std::vector<Picture> itemPictures();

}  // namespace art::room15
