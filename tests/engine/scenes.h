#pragma once
// Scenes for director tests: one layer that counts its updates and touches and can run a hook in either.

#include <functional>

#include "fakes.h"

namespace enginetest {

class ProbeLayer : public Layer {
 public:
  void update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void onTouchEnded(float x, float y) override {
    touches.push_back({x, y});
    if (onTouch) onTouch();
  }
  int updates = 0;
  std::vector<Vec2> touches;
  std::function<void()> onUpdate;
  std::function<void()> onTouch;
};

// A scene whose layer takes updates and touches and shows one full-picture sprite of the texture, if any.
struct Probe {
  ScenePtr scene = Scene::create();
  std::shared_ptr<ProbeLayer> layer = std::make_shared<ProbeLayer>();
  SpritePtr sprite;

  explicit Probe(TexturePtr picture = nullptr) {
    layer->scheduleUpdate();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    if (picture) {
      sprite = Sprite::create(std::move(picture));
      Size win = Director::instance().winSize();
      sprite->setScaleX(win.width / sprite->contentSize().width);
      sprite->setScaleY(win.height / sprite->contentSize().height);
      sprite->setPosition(win.width / 2, win.height / 2);
      layer->addChild(sprite);
    }
  }
};

}  // namespace enginetest
