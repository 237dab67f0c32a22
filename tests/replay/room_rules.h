#pragma once
// The rules every room keeps after each frame, whatever is tapped: the bar is packed from its left end, no item
// stands in it twice, and no item both lies in the room and stands in the bar.

#include <optional>
#include <span>
#include <string>

class QXRoom;

namespace replay {

// The first rule broken by the bar's slots and the items still lying, as "expected ..., got ..."; none if all hold.
std::optional<std::string> brokenBarRule(std::span<const int> bar, std::span<const int> lying);
std::optional<std::string> brokenRoomRule(const QXRoom& room);

}  // namespace replay
