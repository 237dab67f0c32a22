#pragma once
// The panels that labels stand on, in the game's units (x1..x2 by y1..y2, y down): the painted field a row of text
// is written on, inside the panel's frame. The game records each label's panel where it draws it and the replay
// tool fails a label that crosses it; the painter paints the panels on the same edges.
// Standard library only, so that the painter can include it.

namespace text_panels {

struct Panel {
  const char* name;
  float x1, x2, y1, y2;
  constexpr Panel movedBy(float dx, float dy) const { return {name, x1 + dx, x2 + dx, y1 + dy, y2 + dy}; }
};

// The menus' panel behind the hint grid and a hint's rows: its dark field, 10 units inside the wooden frame.
inline constexpr float kFrame = 10;
inline constexpr Panel kHintField{"hint panel", 38, 442, 70, 276};

// The screens' title bar: a title written centred at (240, 12) stands in its sunk moulding, between the back button
// and the corner where the shop or close button stands.
inline constexpr Panel kTitleField{"title bar", 70, 410, 3, 34};

// The menus' panel where a screen writes on it (help, confirm, the coin and tool menus): the hint panel's field.
inline constexpr Panel kMenuField{"menu panel", kHintField.x1, kHintField.x2, kHintField.y1, kHintField.y2};

// The coin windows drawn at (120, 70) (not enough coins, review): their dark field.
inline constexpr float kWindowX = 120, kWindowY = 70;
inline constexpr Panel kWindowField{"coin window", 134, 366, 84, 276};

// The item view's felt mat (40..440 by 48..310), where a view writes a caption or a page's rows across it: the
// patterned field inside the mat's brass stitching, 12 units in. Its left and right edges clear the page arrows.
inline constexpr float kMatInset = 12;
inline constexpr Panel kMatField{"item mat", 52, 428, 60, 298};

// The word bar, drawn with its top at y - 15 under words at y + 5: its translucent band, relative to the picture.
inline constexpr Panel kWordBand{"word bar", 0, 480, 4, 60};

// The win board's field inside its brass ring.
inline constexpr float kWinFrame = 11;
inline constexpr Panel kWinField{"win board", 67, 413, 61, 285};

}  // namespace text_panels
