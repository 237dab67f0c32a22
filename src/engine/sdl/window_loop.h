#pragma once
// The desktop's frame loop: logic steps at the director's interval whatever the display's rate (a fixed step
// with an accumulator), painting only when something changed, sleeping between frames. Window events become the
// game's touches and life-cycle notifications.

#include <functional>

#include "engine/director.h"
#include "engine/sdl/sdl_platform.h"

namespace engine::sdl {

struct WindowLoopHooks {
  std::function<void()> toBackground;  // the window was minimised
  std::function<void()> toForeground;  // and restored
  std::function<void()> afterFrame;    // after each logic step, before its writes are committed
};

// Runs until the window is closed. The settings store is committed after every logic step.
void runWindowLoop(SdlPlatform& platform, Director& director, const WindowLoopHooks& hooks);

}  // namespace engine::sdl
