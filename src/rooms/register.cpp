// The rooms' registrations, gathered as the program starts and handed to the scene registry on request.
#include <string>
#include <utility>

#include "rooms/rooms.h"

namespace rooms {
namespace {

struct Room {
  std::string name;
  shell::SceneFactory factory;
  std::vector<int> heldRooms;
};

// Filled before main() by the rooms' own files; a function's static, so it is there before the first of them.
std::vector<Room>& builtRooms() {
  static std::vector<Room> rooms;
  return rooms;
}

}  // namespace

Registration::Registration(std::string_view name, shell::SceneFactory factory, std::vector<int> heldRooms) {
  builtRooms().push_back({std::string(name), std::move(factory), std::move(heldRooms)});
}

void registerRooms() {
  for (const Room& room : builtRooms()) {
    shell::registerScene(room.name, room.factory);
    if (!room.heldRooms.empty()) shell::registerSceneRooms(room.name, room.heldRooms);
  }
}

}  // namespace rooms
