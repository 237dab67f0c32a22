#include "engine/sdl/clocks.h"

#include <chrono>

namespace engine::sdl {

TimeOfDay SystemClock::now() {
  auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  return {micros / 1'000'000, static_cast<int32_t>(micros % 1'000'000)};
}

TimeOfDay FrameClock::now() {
  // Whole microseconds per frame would drift; derive from the frame count instead.
  int64_t micros = static_cast<int64_t>(frames_) * 1'000'000 / 60 + awayMicros_;
  return {startSeconds_ + micros / 1'000'000, static_cast<int32_t>(micros % 1'000'000)};
}

}  // namespace engine::sdl
