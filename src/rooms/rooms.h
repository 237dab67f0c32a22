#pragma once
// The room scenes register their factories under their class names ("QXLevel37"), one function a range of rooms;
// registerRooms() calls every range that this build holds. Room routing then finds a room by its number.

namespace rooms {

void registerRooms0to5();
void registerRooms6to13();
void registerRooms14to25();
void registerRooms26to37();
void registerRooms38to49();
void registerRooms();

}  // namespace rooms
