#pragma once
// A scene change in progress: both scenes are painted into targets and composed by one effect.

#include "engine/node.h"
#include "engine/platform.h"

namespace engine {

namespace transitions {

inline constexpr int kKinds = 31;  // kinds 1..31; 0 is the immediate change

// A picture the size of the others that an effect may make once and build on from frame to frame; the transition
// destroys it at its end.
struct Spare {
  TextureId picture = 0;
  int done = 0;  // how much of it the effect has made, in the effect's own measure
};

// The two pictures of a transition, each the full picture size, and where they are composed.
struct Canvas {
  Renderer& renderer;
  TextureId from;  // the old scene's picture
  TextureId to;    // the new scene's picture
  float width;
  float height;
  Spare* spare = nullptr;
};

class Effect {
 public:
  virtual ~Effect() = default;
  // Runs before compose, before the output is made the target: where an effect draws into its spare picture.
  virtual void prepare(const Canvas& canvas, float t) const {}
  // Paints the picture at progress 0 <= t < 1 into the current target, which is cleared to black.
  virtual void compose(const Canvas& canvas, float t) const = 0;
};

// nullptr outside 1..kKinds.
const Effect* effectFor(int kind);

}  // namespace transitions

class Transition {
 public:
  Transition(ScenePtr from, ScenePtr to, const transitions::Effect& effect, int ticks);
  ~Transition();
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  // One frame further; true when the transition has run its course.
  bool advance();
  int ticksLeft() const { return ticks_ - elapsed_; }
  float progress() const { return static_cast<float>(elapsed_) / static_cast<float>(ticks_); }
  // The old scene is painted once, as it was when it was left; the new one again only when it changed.
  void render(Renderer& renderer, int width, int height, TextureId output);

 private:
  void releaseTargets();

  ScenePtr from_;
  ScenePtr to_;
  const transitions::Effect& effect_;
  int ticks_;
  int elapsed_ = 0;
  Renderer* renderer_ = nullptr;
  TextureId fromTarget_ = 0;
  TextureId toTarget_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool fromPainted_ = false;
  bool toPainted_ = false;
  PaintStamp toStamp_;
  transitions::Spare spare_;
};

}  // namespace engine
