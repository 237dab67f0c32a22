/*
 * Runs the game one frame at a time, with a stack of scenes whose top one is running. Requests to
 * replace, push or pop only fill the pending slot; tick() then delivers queued touches, runs
 * updates, applies the pending change and advances a transition, in that order. Scenes can
 * therefore ask for a change from their own callbacks without the stack changing under them.
 * render() paints the transition or the top scene and records a stamp, which needsRedraw()
 * compares with the current state.
 */
#include "engine/director.h"

#include <cmath>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/transitions/transition.h"

namespace engine {

struct Director::PendingChange {
  enum class Kind { kReplace, kPush, kPop };
  Kind kind = Kind::kReplace;
  ScenePtr scene;
  int transition = 0;
  float seconds = 0;
};

struct Director::Painted {
  const Scene* scene = nullptr;
  bool transition = false;  // a transition frame, which the next picture never equals
  Size size;
  PaintStamp stamp;
};

Director& Director::instance() {
  static Director director;
  return director;
}

Director::Director() = default;
Director::~Director() = default;

void Director::setPlatform(const Platform& platform) {
  platform_ = platform;
  textureCache_.setPlatform(platform);
  reviveRenderer(platform.renderer);
}

void Director::runWithScene(ScenePtr scene) {
  if (!scene) return;
  // A request queued before the first scene arrives also counts, so this scene goes through the
  // pending slot and takes that request's place.
  if (!stack_.empty() || pending_) return replaceScene(std::move(scene));
  stack_.push_back(std::move(scene));
}

void Director::replaceScene(ScenePtr scene) {
  replaceScene(std::move(scene), 0, 0);
}

void Director::pushScene(ScenePtr scene) {
  pushScene(std::move(scene), 0, 0);
}

void Director::replaceScene(ScenePtr scene, int transitionKind, float seconds) {
  request({PendingChange::Kind::kReplace, std::move(scene), transitionKind, seconds});
}

void Director::pushScene(ScenePtr scene, int transitionKind, float seconds) {
  request({PendingChange::Kind::kPush, std::move(scene), transitionKind, seconds});
}

void Director::popScene() {
  request({PendingChange::Kind::kPop, nullptr, 0, 0});
}

// A request that is refused here leaves an earlier pending one in place.
void Director::request(PendingChange change) {
  if (change.kind != PendingChange::Kind::kPop) {
    if (!change.scene) return;
    // An unknown kind drops the scene silently: the caller writes the only line about it.
    if (change.transition < 0 || change.transition > transitions::kKinds) return;
  }
  // The latest request wins; from now on the running scene is leaving and gets no touches or updates.
  pending_ = std::make_unique<PendingChange>(std::move(change));
}

Scene* Director::runningScene() const {
  return stack_.empty() ? nullptr : stack_.back().get();
}

int Director::transitionTicksLeft() const {
  return transition_ ? transition_->ticksLeft() : 0;
}

void Director::touchEnded(float x, float y) {
  touches_.emplace_back(x, y);
}

std::vector<LayerPtr> Director::layersOfRunningScene() const {
  std::vector<LayerPtr> layers;
  if (Scene* scene = runningScene()) {
    for (const auto& child : scene->children()) {
      if (auto layer = std::dynamic_pointer_cast<Layer>(child)) layers.push_back(std::move(layer));
    }
  }
  return layers;
}

void Director::deliverTouches() {
  // Taking the queue first means that a touch added by a handler waits for the next tick.
  auto touches = std::move(touches_);
  touches_.clear();
  if (transition_ || touches.empty()) return;  // touches during a transition are dropped
  auto layers = layersOfRunningScene();
  for (auto [x, y] : touches) {
    for (const auto& layer : layers) {
      // Checked before each call: once a handler asks for a scene change, the remaining layers and
      // the remaining touches of this tick are skipped.
      if (pending_) return;
      if (layer->touchEnabled()) layer->onTouchEnded(x, y);
    }
  }
}

void Director::runUpdates() {
  for (const auto& layer : layersOfRunningScene()) {
    if (pending_) return;
    if (layer->updateScheduled()) layer->update();
  }
}

void Director::startChange(ScenePtr incoming, bool push, int kind, float seconds) {
  // This reference keeps a replaced scene alive for the transition after its stack slot is
  // overwritten.
  ScenePtr outgoing = stack_.empty() ? nullptr : stack_.back();
  if (push || stack_.empty()) {
    stack_.push_back(incoming);
  } else {
    stack_.back() = incoming;
  }
  // At 60 frames a second, 0.5 seconds gives 30 ticks, while 0.008 gives 0.48, which rounds to 0
  // and so changes at once.
  int ticks = seconds > 0 ? static_cast<int>(std::lround(seconds * 60.0f)) : 0;
  const transitions::Effect* effect = transitions::effectFor(kind);
  if (effect && ticks > 0 && outgoing) {
    transition_ = std::make_unique<Transition>(std::move(outgoing), std::move(incoming), *effect, ticks);
    log("transition %d begins, %d frames", kind, ticks);
  }
}

void Director::endTransition() {
  if (!transition_) return;
  transition_.reset();
  log("transition over");
}

// Answers true only when a transition has just begun, which tick() uses to hold back its first
// advance.
bool Director::applyPendingChange() {
  if (!pending_) return false;
  PendingChange change = std::move(*pending_);
  // The slot is emptied before the change is carried out, so a request made by the empty-stack
  // factory is kept for the next tick.
  pending_.reset();
  endTransition();  // a change asked for during a transition ends that transition first
  switch (change.kind) {
    case PendingChange::Kind::kPop:
      if (stack_.size() > 1) {
        stack_.pop_back();
      } else {
        // The factory runs while the last scene is still on the stack; if it answers null, the
        // stack ends up empty.
        ScenePtr next = emptyStackFactory_ ? emptyStackFactory_() : nullptr;
        stack_.clear();
        if (next) stack_.push_back(std::move(next));
      }
      return false;
    case PendingChange::Kind::kReplace:
    case PendingChange::Kind::kPush:
      startChange(std::move(change.scene), change.kind == PendingChange::Kind::kPush, change.transition,
                  change.seconds);
      return transition_ != nullptr;
  }
  return false;
}

void Director::tick() {
  // While stopped, touches stay queued for the first tick after a restart.
  if (!animating_) return;
  ++frames_;
  if (platform_.renderer) platform_.renderer->catchUp();
  deliverTouches();
  runUpdates();
  // A transition that starts now shows its first frame before it advances.
  bool started = applyPendingChange();
  if (transition_ && !started && transition_->advance()) endTransition();
}

void Director::paint(TextureId target) {
  Renderer& renderer = *platform_.renderer;
  int width = static_cast<int>(winSize_.width);
  int height = static_cast<int>(winSize_.height);
  if (transition_) {
    transition_->render(renderer, width, height, target);
  } else {
    paintTree(renderer, runningScene(), width, height, target);
  }
}

void Director::render() {
  if (!platform_.renderer) return;
  paint(0);
  platform_.renderer->present();
  Scene* scene = runningScene();
  painted_ = std::make_unique<Painted>(Painted{scene, transition_ != nullptr, winSize_, PaintStamp::of(scene)});
  // The log marks a scene's first whole picture: only from then on does the window show what its taps act on.
  if (transition_) {
    shown_ = nullptr;
  } else if (scene != shown_) {
    shown_ = scene;
    log("scene shown");
  }
}

// Leaves the record of the last render() alone, so taking a screenshot does not affect
// needsRedraw().
Pixmap Director::capture() {
  Renderer* renderer = platform_.renderer;
  if (!renderer) return {};
  if (captureTarget_ == 0 || captureSize_ != winSize_) {
    if (captureTarget_ != 0) renderer->destroyTexture(captureTarget_);
    captureTarget_ = renderer->createTarget(static_cast<int>(winSize_.width), static_cast<int>(winSize_.height));
    captureSize_ = winSize_;
  }
  paint(captureTarget_);
  // readPixels() reads the current target, so it is chosen again here whatever paint() left set,
  // and the window is restored afterwards.
  renderer->setTarget(captureTarget_);
  Pixmap pixels = renderer->readPixels();
  renderer->setTarget(0);
  return pixels;
}

bool Director::needsRedraw() const {
  if (!painted_ || painted_->transition || transition_ || pending_) return true;
  const Scene* scene = runningScene();
  return scene != painted_->scene || winSize_ != painted_->size || painted_->stamp.changed(scene);
}

// Scenes, transition and cache are dropped while the renderer is still in use, before it is
// retired. The platform pointers and the window size stay set.
void Director::end() {
  pending_.reset();
  transition_.reset();
  stack_.clear();
  touches_.clear();
  textureCache_.removeAll();
  painted_.reset();
  shown_ = nullptr;
  if (platform_.renderer) {
    if (captureTarget_ != 0) platform_.renderer->destroyTexture(captureTarget_);
    retireRenderer(platform_.renderer);
  }
  captureTarget_ = 0;
}

}  // namespace engine
