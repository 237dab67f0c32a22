/*
 * Works out where things stand on the screen: boxes and labels by carrying transforms down from
 * the root, the bar's slots and the exit button from fixed numbers.
 */
#include "tests/replay/geometry.h"

#include <algorithm>

#include "screens/layout.h"

namespace replay {

Bounds boundsOf(const engine::Affine& transform, engine::Size size) {
  engine::Vec2 corners[] = {transform.apply({0, 0}), transform.apply({size.width, 0}),
                            transform.apply({0, size.height}), transform.apply({size.width, size.height})};
  // All four corners count, since a rotation or a negative scale can make any of them the
  // outermost.
  Bounds b{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
  for (const engine::Vec2& p : corners) {
    b.x1 = std::min(b.x1, p.x);
    b.x2 = std::max(b.x2, p.x);
    b.y1 = std::min(b.y1, p.y);
    b.y2 = std::max(b.y2, p.y);
  }
  return b;
}

namespace {

void visit(engine::Node& node, const engine::Affine& parent,
           const std::function<void(const engine::Label&, const engine::Affine&)>& f) {
  // A hidden node ends the walk here, so its visible children are skipped too.
  if (!node.visible()) return;
  engine::Affine transform = parent * node.localTransform();
  if (auto* label = dynamic_cast<engine::Label*>(&node)) f(*label, transform);
  for (const auto& child : node.children()) visit(*child, transform, f);
}

}  // namespace

void forEachShownLabel(engine::Node& root, const std::function<void(const engine::Label&, const engine::Affine&)>& f) {
  visit(root, engine::Affine::identity(), f);
}

// The rooms' top bar: slot i spans x 51 + 35i .. 86 + 35i, y 0..40 (the room framework's hotspots).
engine::Vec2 inventorySlotCentre(int slot) {
  // 68.5 is 51 plus half of 35: slot 2 gives 138.5, midway between 121 and 156.
  return {35.0f * static_cast<float>(slot) + 68.5f, 20.0f};
}

// The title's exit button, 440..480 by 0..40 (the title screen's own test).
bool onTitleExit(float x, float y) {
  return x >= 440 && x <= 480 && y >= 0 && y <= 40;
}

}  // namespace replay
