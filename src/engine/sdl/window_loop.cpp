/*
 * Turns SDL's events and performance counter into calls on the director. Each pass drains the
 * waiting events, runs the whole logic steps that the elapsed time covers, paints at most once and
 * sleeps for the rest of the step. The two lambdas work on the loop's locals: touch maps a window
 * point into the picture, and goAway reports a change of state and restarts the clock.
 */
#include "engine/sdl/window_loop.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

namespace {

// Longest stretch of lost time the loop catches up on; beyond it the game simply runs on later.
constexpr double kMaxCatchUp = 0.25;

}  // namespace

void runWindowLoop(SdlPlatform& platform, Director& director, const WindowLoopHooks& hooks) {
  SDL_Window* window = platform.window();
  // A zero or negative interval would keep the stepping loop below from ever using up its pending
  // time.
  const double step = director.animationInterval() > 0 ? director.animationInterval() : 1.0 / 60;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double pending = 0;
  bool away = false;
  bool repaint = true;
  bool running = true;

  auto touch = [&](float windowX, float windowY) {
    int ww = 0;
    int wh = 0;
    int dw = 0;
    int dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    // Not the renderer's output size: between frames that is the picture's, whatever size the window has now.
    SDL_GetWindowSizeInPixels(window, &dw, &dh);
    Renderer& r = platform.renderer();
    if (auto p = windowToPicture(windowX, windowY, ww, wh, dw, dh, r.outputWidth(), r.outputHeight()))
      director.touchEnded(p->x, p->y);
  };
  auto goAway = [&](bool leave) {
    // Repeated window events stop here, so each hook runs once per change.
    if (leave == away) return;
    away = leave;
    if (leave && hooks.toBackground) hooks.toBackground();
    if (!leave && hooks.toForeground) hooks.toForeground();
    // Read after the hook, so neither the time before the change nor the hook's own time is caught
    // up on.
    last = SDL_GetPerformanceCounter();
    pending = 0;
    repaint = true;
  };

  while (running) {
    SDL_Event event;
    // While away the wait itself paces the loop, up to 100 ms at a time.
    bool got = away ? SDL_WaitEventTimeout(&event, 100) : SDL_PollEvent(&event);
    while (got) {
      switch (event.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) goAway(true);
          if (event.window.event == SDL_WINDOWEVENT_RESTORED) goAway(false);
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            repaint = true;
          break;
        case SDL_MOUSEBUTTONUP:
          // Fingers arrive as their own events; their mouse copies would count twice.
          if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            touch(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
          break;
        case SDL_FINGERUP: {
          int ww = 0;
          int wh = 0;
          SDL_GetWindowSize(window, &ww, &wh);
          // SDL gives finger positions as 0..1 of the window: 0.5 in a window 800 wide becomes
          // 400, the unit mouse events use.
          touch(event.tfinger.x * ww, event.tfinger.y * wh);
          break;
        }
        default:
          break;
      }
      got = SDL_PollEvent(&event);
    }
    if (!running) break;

    Uint64 now = SDL_GetPerformanceCounter();
    pending = std::min(pending + static_cast<double>(now - last) / frequency, kMaxCatchUp);
    last = now;
    bool stepped = false;
    while (pending >= step) {
      pending -= step;
      director.tick();
      if (hooks.afterFrame) hooks.afterFrame();
      platform.store().commit();
      stepped = true;
    }
    if (repaint || (stepped && director.needsRedraw())) {
      director.render();
      repaint = false;
    }
    double left = step - pending;
    // The cast rounds down, so the sleep doesn't ask for more than is left: 11.67 ms gives 11.
    if (!away && left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
  }
}

}  // namespace engine::sdl
