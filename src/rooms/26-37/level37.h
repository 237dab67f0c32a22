#pragma once
// Room 37, four word locks: the first room after the tutorial.

#include <array>

#include "rooms/26-37/level37_layout.h"
#include "rooms/framework/qxroom.h"
#include "shell/scene_factory.h"

class QXLevel37 : public QXRoom {
 public:
  QXLevel37();
  static std::shared_ptr<QXLevel37> create() { return shell::createLayer<QXLevel37>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXLevel37>(); }

  static constexpr int r37ToolBoard1 = 1, r37ToolBoard2 = 2, r37ToolKey = 3, r37ToolPhone = 4;
  static constexpr int r37ConcreteDoor = 0, r37ConcreteCabinet = 1, r37ConcreteLight = 2, r37ConcreteClockLock = 3,
                       r37ConcreteLightLock = 4, r37ConcreteWallpaperLock = 5, r37ConcreteWindowLock = 6,
                       r37ConcreteWallpaper = 7;

  int r37FlagBoard1Taken = 0, r37FlagBoard2Taken = 0, r37FlagKeyTaken = 0, r37FlagPhoneTaken = 0;
  int r37FlagLightOn = 0, r37FlagBoardsJoined = 0;
  int r37FlagClockLockOpen = 0, r37FlagLightLockOpen = 0, r37FlagWallpaperLockOpen = 0, r37FlagWindowLockOpen = 0;
  int r37ClockWheel[2] = {}, r37LightWheel[2] = {}, r37WallpaperWheel[2] = {}, r37WindowWheel[2] = {};

 private:
  // A word lock with the members that hold its wheels and its open flag.
  struct Lock {
    const level37::WordLock& layout;
    int closeup;
    int* wheels;
    int& open;
  };
  std::array<Lock, 4> locks();  // wallpaper, light, clock, window: the order of the cabinet and the hints

  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void draw_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  void drawHintLive(int lock) override;
  void drawCabinet(int state);
};
