#pragma once
// Where things are for the replay tool: logical units, label bounds in the window, inventory slots and the
// title's exit button.

#include <array>
#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/render.h"

namespace replay {

constexpr int kLogicalWidth = 480;
constexpr int kLogicalHeight = 320;
constexpr int kInventorySlots = 12;

// A rectangle in engine space (origin bottom left, y up).
struct Bounds {
  float x1, x2, y1, y2;
  // Within the window, give or take half a pixel of rounding.
  bool inside(float width, float height) const {
    return x1 >= -0.5f && y1 >= -0.5f && x2 <= width + 0.5f && y2 <= height + 0.5f;
  }
};

// The box of a node's content (0, 0)..size put through its transform.
Bounds boundsOf(const engine::Affine& transform, engine::Size size);

// Visits every label of the tree that is attached and shown (it and all its ancestors visible), with the
// transform from its content to the window.
void forEachShownLabel(engine::Node& root, const std::function<void(const engine::Label&, const engine::Affine&)>& f);

// The middle of inventory slot i in logical units.
engine::Vec2 inventorySlotCentre(int slot);

// The filled inventory slots, which always form a prefix.
template <size_t N>
std::vector<int> filledSlots(const std::array<int, N>& slots) {
  std::vector<int> items;
  for (size_t i = 0; i < N && i < static_cast<size_t>(kInventorySlots) && slots[i] != 0; ++i) items.push_back(slots[i]);
  return items;
}

// True on the title screen's exit button, which ends the game.
bool onTitleExit(float x, float y);

}  // namespace replay
