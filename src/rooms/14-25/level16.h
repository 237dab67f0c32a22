#pragma once
// Room 16, the toymaker's shop: a desk, a drawer, a game panel, a shuttered window and a box of three sockets.

#include <array>

#include "rooms/14-25/level16_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel16 : public QXRoom {
 public:
  QXLevel16();
  static std::shared_ptr<QXLevel16> create() { return shell::createLayer<QXLevel16>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel16>(); }

  // The room's words in the order of its snapshot keys ("game39".."game71").
  std::array<int, level16::kItems> r16ItemId{};
  std::array<int, level16::kItems> r16ItemTaken{};  // by item id - 1
  std::array<int, 7> r16ViewId{};
  int r16ScrewLeftOut = 0, r16ScrewRightOut = 0;
  std::array<int, 3> r16GameButtonLit{};
  std::array<int, 3> r16WindowButton{};
  int r16SocketRed = 0, r16SocketGreen = 0, r16SocketYellow = 0;
  int r16HandleFitted = 0;

 private:
  int& taken(int item) { return r16ItemTaken[static_cast<size_t>(item - 1)]; }

  void start() override;
  std::vector<int> itemsLying() const override;
  std::vector<int*> roomKeys() override;
  void act_stage(int wall) override;
  void draw_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void restoreCloseup(int id) override;
  std::span<const room::Point> wallSearchMarks(int wall) override;

  void actBox();
  void actDesk();
  void actDrawer();
  void actGame();
  void actWindow();
  void drawBox(int state);
};
