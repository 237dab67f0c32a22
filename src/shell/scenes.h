#pragma once
// Scenes lead to one another in circles (title -> select -> room -> win -> select ...). Instead of including one
// another, every screen and room registers its factory here under its class name at start-up, and whoever wants
// a scene asks for it by name. The shell therefore never includes a screen or a room.
//
// Names: "QXTitle", "QXSelect", "QXWin", "QXLose", "QXOption", "QXHelp", "QXMainMenu", "QXConcreteMenu",
// "QXTutorial", "QXShop", "QXTool", "QXUnleMenu", "QXDelAdsMenu", "QXFreeShop", "QXOurApp", "QXLevel0_5",
// "QXLevel6" .. "QXLevel49".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace shell {

using SceneFactory = std::function<engine::ScenePtr()>;

// Registers (or replaces) the factory of a scene class.
void registerScene(std::string_view name, SceneFactory factory);
void unregisterScene(std::string_view name);
// A class that plays several rooms (the opening rooms' class) names the rooms it holds; a class that names none
// holds every room routed to it.
void registerSceneRooms(std::string_view name, std::vector<int> rooms);
bool isSceneRegistered(std::string_view name);
// A new scene of the class, or null (with a log line) when the class is not registered.
engine::ScenePtr makeScene(std::string_view name);
std::vector<std::string> registeredScenes();

// Room routing: 999 the tutorial room, 5 or below the opening rooms' class, 6..48 that room's class, anything
// else room 49.
std::string roomSceneName(int level);
// The room numbers that can be opened (0..49 whose class is registered, and 999 when the tutorial room is).
std::vector<int> availableRooms();

// Defined by each program that links the screens and rooms (the desktop game, the replay tool): calls every
// screen's and room's registration function once, before the game launches.
void registerAllScenes();

}  // namespace shell
