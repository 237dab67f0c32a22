// Layer set-up, the frame, touch input, scene changes and random numbers of the layer base.

#include <cstdlib>

#include "engine/director.h"
#include "engine/log.h"
#include "shell/qxbase.h"
#include "shell/scene_factory.h"

namespace {

constexpr int kDoubleTapMs = 249;
constexpr int kLastTransition = 31;

bool validTransition(int kind) {
  return kind >= 0 && kind <= kLastTransition;
}

// 48-bit linear congruential generator with the classic constants and start state; answers 31 bits a draw.
uint64_t randomState = 0x1234ABCD330EULL;
uint32_t nextDraw() {
  randomState = (randomState * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
  return static_cast<uint32_t>(randomState >> 17);
}

}  // namespace

bool QXBase::init() {
  scheduleUpdate();
  setTouchEnabled(true);
  return true;
}

std::shared_ptr<QXBase> QXBase::create() {
  return shell::createLayer<QXBase>();
}
engine::ScenePtr QXBase::scene() {
  return shell::sceneOf<QXBase>();
}

void QXBase::update() {
  // Once this layer has asked to be replaced, its logic has ended: nothing may run or leave twice.
  if (leaving_) return;
  acting();
  if (leaving_) return;
  paint();
}

void QXBase::onTouchEnded(float viewX, float viewY) {
  if (leaving_ || unitX <= 0 || unitY <= 0) return;
  touchX = viewX / unitX;
  touchY = viewY / unitY;
  if (isDoubleTouch()) {
    doubleTapFlag = 1;
    tapFlag = 1;
    engine::log("isDoubleTouch...");
  } else {
    tapFlag = 1;
    engine::log("touch...");
  }
  flagHandAlpha = 1;
  numHandAlpha = 255;
  cicleAniFrame = 0;
}

bool QXBase::touchdown(float x1, float x2, float y1, float y2) const {
  return tapFlag != 0 && x1 <= touchX && touchX <= x2 && y1 <= touchY && touchY <= y2;
}

bool QXBase::isDoubleTouch() {
  // The difference is taken in wrapping 32-bit arithmetic, so a clock wrap between two taps does no harm.
  int32_t diff = static_cast<int32_t>(static_cast<uint32_t>(msNow()) - static_cast<uint32_t>(lastTapTimeMs));
  int64_t d = std::llabs(static_cast<int64_t>(diff));
  if (d <= kDoubleTapMs) {
    lastTapTimeMs = 0;
    return true;
  }
  lastTapTimeMs = msNow();
  return false;
}

int32_t QXBase::msNow() {
  engine::Clock* clock = engine::Director::instance().platform().clock;
  if (clock == nullptr) return 0;
  engine::TimeOfDay t = clock->now();
  uint32_t ms =
      static_cast<uint32_t>(static_cast<uint64_t>(t.seconds) * 1000u) + static_cast<uint32_t>(t.microseconds / 1000);
  return static_cast<int32_t>(ms);
}

void QXBase::changeSenceAnimation(engine::ScenePtr scene, int kind, float seconds) {
  engine::log("kind= %d", kind);
  if (!scene || !validTransition(kind) || leaving_) return;
  leaving_ = true;
  if (kind == 0) {
    engine::Director::instance().replaceScene(std::move(scene));
  } else {
    engine::Director::instance().replaceScene(std::move(scene), kind, seconds);
  }
}

void QXBase::pushSenceAnimation(engine::ScenePtr scene, int kind, float seconds) {
  if (!scene || !validTransition(kind) || leaving_) return;
  if (kind == 0) {
    engine::Director::instance().pushScene(std::move(scene));
  } else {
    engine::Director::instance().pushScene(std::move(scene), kind, seconds);
  }
}

void QXBase::popSenceAnimation() {
  if (leaving_) return;
  leaving_ = true;
  engine::Director::instance().popScene();
}

int QXBase::randomNumber(int min, int max) {
  if (max <= min) return min;
  int64_t span = static_cast<int64_t>(max) - min + 1;
  return static_cast<int>(min + static_cast<int64_t>(nextDraw()) % span);
}

int QXBase::random(int min, int max) {
  if (max <= min) return min;
  int64_t span = static_cast<int64_t>(max) - min;
  return static_cast<int>(min + static_cast<int64_t>(nextDraw()) % span);
}
