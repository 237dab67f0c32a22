#pragma once
// The shape of a room class: class QXLevelNN : public RoomScene<QXLevelNN, NN, levelNN::State>. It gives the room
// its two factories and keeps the room's own values in `st`, a struct whose default member initialisers are its
// start values: every start of the room (a new game, or before a snapshot is read) puts them back.

#include <memory>

#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

// The values of a room that keeps none of its own.
struct NoRoomState {};

template <class Room, int kNumber, class State = NoRoomState>
class RoomScene : public QXRoom {
 public:
  static std::shared_ptr<Room> create() { return shell::createLayer<Room>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<Room>(); }

  State st;

 protected:
  explicit RoomScene(const Params& params) : QXRoom(params, kNumber) {}

 private:
  void resetState() final { st = State{}; }
};
