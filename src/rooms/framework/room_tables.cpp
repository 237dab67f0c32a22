// The tables: what a room's layout says about its spots, run by the base. On the wall shown the table's pick-ups
// are tested first, then its close-up spots, then the room's own act_stage; in a close-up its items wait before
// the room's act_closeups, and those behind the room's locks after it. A tap that one of them takes is gone for
// those after it, so the order is the priority. What lies on the walls is drawn over the room's draw_stage_move,
// the panels over its draw_stage, and an item in a close-up over its draw_closeups, under the close-up's search
// markers (viewMarks).
#include <vector>

#include "rooms/framework/qxroom.h"

void QXRoom::actWallTables(int wall) {
  for (const room::LyingItem& lying : params_.lying) {
    if (lying.wall == wall) pickUp(lying, lying.item, taken(lying.item));
  }
  for (const room::Opens& opens : params_.opens) {
    if (opens.wall == wall) openOnTap(opens.spot, opens.closeup);
  }
}

void QXRoom::drawLyingTables() {
  for (const room::LyingItem& lying : params_.lying) drawLying(lying, taken(lying.item));
}

void QXRoom::drawWallPanelTables() {
  for (const room::LyingItem& lying : params_.lying) drawWallPanel(lying);
}

void QXRoom::actCloseupTables(bool afterRules) {
  for (const room::CloseupItem& c : params_.closeupItems) {
    if (c.closeup == concreteNumber && c.afterRules == afterRules)
      pickUpInCloseup(c.closeup, c.state, c.spot, c.item, taken(c.item), c.panelState);
  }
}

void QXRoom::drawCloseupTables() {
  for (const room::CloseupItem& c : params_.closeupItems) {
    if (c.closeup == concreteNumber) drawPickUpInCloseup(c, taken(c.item));
  }
}

// The markers of every entry that the close-up's present state shows, in one call: each call runs a search on.
void QXRoom::drawViewMarks() {
  std::vector<room::Point> marks;
  for (const room::ViewMarks& m : params_.viewMarks) {
    if (m.closeup == concreteNumber && (m.state == room::kAnyState || m.state == closeupState(m.closeup)))
      marks.insert(marks.end(), m.marks.begin(), m.marks.end());
  }
  if (!marks.empty()) drawSearchMarkers(marks);
}

std::vector<int> QXRoom::itemsLying() const {
  std::vector<int> items;
  for (const room::LyingItem& lying : params_.lying) {
    if (taken_[static_cast<size_t>(lying.item)] == 0) items.push_back(lying.item);
  }
  for (const room::CloseupItem& c : params_.closeupItems) {
    if (taken_[static_cast<size_t>(c.item)] == 0) items.push_back(c.item);
  }
  return items;
}
