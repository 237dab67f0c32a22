// The registry of scene factories, and room routing by number.

#include "shell/scenes.h"

#include <algorithm>
#include <map>

#include "engine/log.h"

namespace shell {
namespace {

std::map<std::string, SceneFactory, std::less<>>& registry() {
  // Built at the first call, so a scene can register even while other files' static objects are
  // still being set up. std::less<> lets find take a string_view without making a string.
  static std::map<std::string, SceneFactory, std::less<>> factories;
  return factories;
}

// The rooms that a class of several rooms holds so far, by class name.
std::map<std::string, std::vector<int>, std::less<>>& heldRooms() {
  static std::map<std::string, std::vector<int>, std::less<>> rooms;
  return rooms;
}

}  // namespace

void registerSceneRooms(std::string_view name, std::vector<int> rooms) {
  // An empty list is not the same as no entry: with it the class holds none of its rooms.
  heldRooms()[std::string(name)] = std::move(rooms);
}

void registerScene(std::string_view name, SceneFactory factory) {
  registry()[std::string(name)] = std::move(factory);
}

void unregisterScene(std::string_view name) {
  auto it = registry().find(name);
  // The rooms named through registerSceneRooms stay, and apply again if the class is registered
  // later.
  if (it != registry().end()) registry().erase(it);
}

bool isSceneRegistered(std::string_view name) {
  return registry().find(name) != registry().end();
}

engine::ScenePtr makeScene(std::string_view name) {
  auto it = registry().find(name);
  // An empty factory counts as missing here, though isSceneRegistered says true for it; calling
  // one would throw.
  if (it == registry().end() || !it->second) {
    engine::log("scene %.*s is not registered", static_cast<int>(name.size()), name.data());
    return nullptr;
  }
  return it->second();
}

std::vector<std::string> registeredScenes() {
  std::vector<std::string> names;
  for (const auto& entry : registry()) names.push_back(entry.first);
  return names;
}

std::string roomSceneName(int level) {
  // Tested first, since 999 would otherwise fall through to room 49's class.
  if (level == 999) return "QXTutorial";
  if (level <= 5) return "QXLevel0_5";
  if (level <= 48) return "QXLevel" + std::to_string(level);
  return "QXLevel49";
}

std::vector<int> availableRooms() {
  std::vector<int> rooms;
  for (int room = 0; room <= 49; ++room) {
    const std::string name = roomSceneName(room);
    auto held = heldRooms().find(name);
    // A class with no entry holds every room. If QXLevel0_5 names 0, 1 and 2, rooms 3 to 5 are
    // left out although their class is registered.
    const bool holds = held == heldRooms().end() || std::count(held->second.begin(), held->second.end(), room) > 0;
    if (isSceneRegistered(name) && holds) rooms.push_back(room);
  }
  if (isSceneRegistered(roomSceneName(999))) rooms.push_back(999);
  return rooms;
}

}  // namespace shell
