#pragma once
// The tutorial room: one wall and a lesson of eleven steps that teaches the controls, with a blinking pointer at
// the spot to touch and a line of text. Room number 999; it is left for room select, and nothing is scored or saved.

#include <array>
#include <optional>

#include "rooms/framework/qxroom.h"
#include "screens/tutorial_layout.h"
#include "shell/scene_factory.h"

class QXTutorial : public QXRoom {
 public:
  QXTutorial();
  static std::shared_ptr<QXTutorial> create() { return shell::createLayer<QXTutorial>(); }
  static engine::ScenePtr scene() { return shell::sceneOf<QXTutorial>(); }

  bool init() override;

  std::array<int, 10> stageImageId{};
  int itemBottle = 1, itemBox = 2, itemKey = 3, itemSpanner = 4;
  int flagBottleTaken = 0, flagBoxTaken = 0, flagKeyTaken = 0, flagSpannerTaken = 0;
  int concreteDoor = 1;
  int tutorialFrame = 0;  // the lesson's step, 0 to 10
  int pointerBlink = 0;
  int pointerBlinkHalf = 20;
  int pointerX = 0, pointerY = 0;  // the current spot; its hit areas are measured from here

 private:
  // A step's pointer place and its text row.
  struct Cue {
    tutorial::Point at;
    int row = 0;
  };

  void start() override;
  std::vector<int> itemsLying() const override;
  void act_stage(int wall) override;
  void draw_stage(int wall) override;
  void draw_stage_move() override;
  void act_item_views() override;
  void draw_item_views() override;
  void act_closeups() override;
  void draw_closeups() override;
  bool opensItemView(int item) override;
  void leftView() override;
  void draw_over_bar() override;

  const tutorial::Arrangement& arrangement() const;
  room::LyingItem lyingBox() const;
  room::LyingItem lyingBottle() const;
  tutorial::Point pointer() const { return {static_cast<float>(pointerX), static_cast<float>(pointerY)}; }
  void moveSpot(tutorial::Point tutorial::Arrangement::*spot);
  // The cue due in the view shown; drawing also moves the steps that wait for an item in hand.
  std::optional<Cue> dueCue();
  void showCue(const std::optional<Cue>& cue);
};
