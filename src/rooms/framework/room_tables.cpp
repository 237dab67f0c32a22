// The tables: what a room's layout says about its spots, run by the base. On the wall shown the table's pick-ups
// are tested first, then its close-up spots, then the room's own act_stage; in a close-up its items wait before
// the room's act_closeups, and those behind the room's locks after it. A tap that one of them takes is gone for
// those after it, so the order is the priority. What lies on the walls is drawn over the room's draw_stage_move,
// the panels over its draw_stage, and an item in a close-up (with its search marker) over its draw_closeups,
// under the close-up's search markers (closeupSearchMarks,
// draw_closeup_marks).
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
    if (c.closeup != concreteNumber) continue;
    drawPickUpInCloseup(c, taken(c.item));
    // Over the item: a search marks its place. Only a close-up that calls it advances a running search.
    if (c.mark.x >= 0 && closeupState(c.closeup) == c.state) drawSearchMarkers({&c.mark, 1});
  }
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
