#pragma once
// The free-coins screen: three offer-wall tiles. The offer walls are not part of this game, so a tile plays the
// button sound only. Its title and captions are fixed texts of their own, not rows of the shared table.

#include <array>

#include "screens/corner_screen.h"

class QXFreeShop : public screens::CornerScreen {
 public:
  static std::shared_ptr<QXFreeShop> create();
  static engine::ScenePtr scene();

  bool init() override;
  void acting() override;
  void paint() override;

  engine::SpritePtr sprBg, sprTopBar, sprBack;
  std::array<engine::SpritePtr, 3> sprTile;
  engine::LabelPtr titleLabel;
  std::array<engine::LabelPtr, 3> captionLabel;

 private:
  void actBack();
  void actTile(int tile);
};
