#pragma once
// Time of day: the system's, or one derived from a frame count for reproducible runs.

#include <cstdint>

#include "engine/platform.h"

namespace engine::sdl {

class SystemClock : public Clock {
 public:
  TimeOfDay now() override;
};

// Answers start + frames / 60 s + time spent away; the caller advances it.
class FrameClock : public Clock {
 public:
  explicit FrameClock(int64_t startSeconds = 1'700'000'000) : startSeconds_(startSeconds) {}
  TimeOfDay now() override;
  void advanceFrame() { ++frames_; }
  void advanceSeconds(double seconds) { awayMicros_ += static_cast<int64_t>(seconds * 1'000'000); }
  uint64_t frames() const { return frames_; }

 private:
  int64_t startSeconds_;
  uint64_t frames_ = 0;
  int64_t awayMicros_ = 0;
};

}  // namespace engine::sdl
