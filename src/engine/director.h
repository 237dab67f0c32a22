#pragma once
// The director runs one scene at a time, keeps a stack of pushed scenes, plays the transitions between them and
// steps the game at a fixed 60 frames a second.

#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/platform.h"
#include "engine/texture.h"

namespace engine {

class Transition;

class Director {
 public:
  static Director& instance();
  Director();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  void setPlatform(const Platform& platform);
  const Platform& platform() const { return platform_; }
  TextureCache& textureCache() { return textureCache_; }

  // The size of the game's picture in pixels (what scenes lay out against).
  void setWinSize(Size size) { winSize_ = size; }
  Size winSize() const { return winSize_; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double animationInterval() const { return interval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }

  // Scene changes take effect at the end of the current frame. A scene that has asked to be replaced or popped
  // takes no more touches and runs no more updates; during a transition no scene takes touches. A kind outside
  // 0..31 changes nothing; kind 0 or a duration under half a frame changes at once (at the end of the frame).
  // runWithScene starts the first scene at once; with a scene running it replaces it like replaceScene.
  void runWithScene(ScenePtr scene);
  void replaceScene(ScenePtr scene);
  void replaceScene(ScenePtr scene, int transitionKind, float seconds);  // kinds 1..31
  void pushScene(ScenePtr scene);
  void pushScene(ScenePtr scene, int transitionKind, float seconds);
  void popScene();
  // Made when the last scene is popped, so that the game never runs out of scenes.
  void setEmptyStackFactory(std::function<ScenePtr()> factory) { emptyStackFactory_ = std::move(factory); }

  // The scene on top of the stack; during a transition, the incoming one.
  Scene* runningScene() const;
  size_t stackDepth() const { return stack_.size(); }
  bool inTransition() const { return transition_ != nullptr; }
  // Transition frames still to come (0 outside transitions).
  int transitionTicksLeft() const;

  // Background and foreground.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // A touch that ended at (x, y) window pixels from the top left of the game's picture; delivered at the next tick.
  void touchEnded(float x, float y);

  // One logic frame: pending touches, the running scene's layers' updates, scene changes, transition progress.
  // Does nothing while the animation is stopped.
  void tick();
  // Paints the current picture into the renderer's window (or target) and presents it.
  void render();
  // Paints without presenting and answers the pixels (for screenshots).
  Pixmap capture();
  // True when something may look different since the last render().
  bool needsRedraw() const;

  // Ends the game: drops every scene, the transition and the cached textures (call it before the renderer goes).
  void end();
  uint64_t frameCount() const { return frames_; }

 private:
  struct PendingChange;
  struct Painted;
  void request(PendingChange change);
  bool applyPendingChange();
  void startChange(ScenePtr incoming, bool push, int kind, float seconds);
  // Ends the running transition, if any, and logs that it is over: with the line logged as it begins, the log
  // tells whether the picture is between two scenes, in which touches are not taken.
  void endTransition();
  void deliverTouches();
  void runUpdates();
  std::vector<LayerPtr> layersOfRunningScene() const;
  void paint(TextureId target);

  Platform platform_;
  TextureCache textureCache_;
  Size winSize_{960, 640};
  double interval_ = 1.0 / 60;
  bool displayStats_ = false;
  bool animating_ = true;
  std::vector<ScenePtr> stack_;
  std::unique_ptr<PendingChange> pending_;
  std::unique_ptr<Transition> transition_;
  std::function<ScenePtr()> emptyStackFactory_;
  std::vector<std::pair<float, float>> touches_;
  uint64_t frames_ = 0;
  TextureId captureTarget_ = 0;
  Size captureSize_;
  std::unique_ptr<Painted> painted_;  // what the last render() showed
  const Scene* shown_ = nullptr;      // the scene last drawn whole, with no transition over it
};

}  // namespace engine
