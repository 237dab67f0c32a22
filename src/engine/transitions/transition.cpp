/*
 * Paints both scenes into cached targets, then lets the effect mix them into the output. advance
 * moves the tick count and render only reads it, so one tick can be rendered repeatedly.
 */
#include "engine/transitions/transition.h"

#include <algorithm>

#include "engine/render.h"

namespace engine {

// At least one tick, so progress never divides by zero.
Transition::Transition(ScenePtr from, ScenePtr to, const transitions::Effect& effect, int ticks)
    : from_(std::move(from)), to_(std::move(to)), effect_(effect), ticks_(ticks > 0 ? ticks : 1) {}

Transition::~Transition() {
  releaseTargets();
}

void Transition::releaseTargets() {
  if (!renderer_) return;
  if (fromTarget_) renderer_->destroyTexture(fromTarget_);
  if (toTarget_) renderer_->destroyTexture(toTarget_);
  if (spare_.picture) renderer_->destroyTexture(spare_.picture);
  // Cleared ids keep a second call from destroying the same textures again.
  fromTarget_ = toTarget_ = 0;
  spare_ = {};
}

bool Transition::advance() {
  return ++elapsed_ >= ticks_;
}

void Transition::render(Renderer& renderer, int width, int height, TextureId output) {
  // Targets belong to one renderer and size; a change in either, or a zero id, remakes both and
  // repaints both scenes.
  if (renderer_ != &renderer || width != width_ || height != height_ || !fromTarget_ || !toTarget_) {
    releaseTargets();
    renderer_ = &renderer;
    width_ = width;
    height_ = height;
    fromTarget_ = renderer.createTarget(width, height);
    toTarget_ = renderer.createTarget(width, height);
    fromPainted_ = toPainted_ = false;
  }
  if (!fromPainted_) {
    paintTree(renderer, from_.get(), width, height, fromTarget_);
    fromPainted_ = true;
  }
  if (!toPainted_ || toStamp_.changed(to_.get())) {
    paintTree(renderer, to_.get(), width, height, toTarget_);
    toStamp_ = PaintStamp::of(to_.get());
    toPainted_ = true;
  }
  // Capped because elapsed_ may reach or pass ticks_ before a render.
  float t = std::min(progress(), 1.0f);
  transitions::Canvas canvas{renderer, fromTarget_, toTarget_, static_cast<float>(width), static_cast<float>(height),
                             &spare_};
  effect_.prepare(canvas, t);
  renderer.setTarget(output);
  renderer.clear({0, 0, 0, 255});
  effect_.compose(canvas, t);
}

}  // namespace engine
