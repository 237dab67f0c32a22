#pragma once
// The two factories every scene class has, written once:
//   static std::shared_ptr<X> create() { return shell::createLayer<X>(); }
//   static engine::ScenePtr scene() { return shell::sceneOf<X>(); }

#include <memory>

#include "engine/node.h"

namespace shell {

// A new layer, initialised; null when its initialiser fails.
template <class LayerClass>
std::shared_ptr<LayerClass> createLayer() {
  auto layer = std::make_shared<LayerClass>();
  if (!layer->init()) return nullptr;
  return layer;
}

// A new scene holding one new layer (no layer when the layer's initialiser fails).
template <class LayerClass>
engine::ScenePtr sceneOf() {
  auto scene = engine::Scene::create();
  if (auto layer = LayerClass::create()) scene->addChild(layer);
  return scene;
}

}  // namespace shell
