/*
 * Times plain SDL copies in memory: two full-size textures, one opaque and one half transparent,
 * are copied onto a software renderer's surface again and again, and the mean time per round is
 * returned. Setup is a chain in which each step needs an earlier one, so a failure leaves the
 * handles that depend on it null and the result at -1.
 */
#include "engine/sdl/blit_floor.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace engine::sdl {

namespace {

SDL_Texture* filledTexture(SDL_Renderer* renderer, int width, int height, uint8_t alpha, SDL_BlendMode blend) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    // A gradient, so that no copy can be served by a solid fill.
    pixels[i] = static_cast<uint8_t>(i / 4 % 251);
    // Red counts pixels and green counts rows: in a texture 100 wide, pixel 205 gets red 205 and
    // green 2.
    pixels[i + 1] = static_cast<uint8_t>(i / 4 / width % 241);
    pixels[i + 2] = 96;
    pixels[i + 3] = alpha;
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

}  // namespace

double measureBlitFloor(int width, int height, int iterations) {
  if (SDL_Init(0) != 0) return -1;
  double result = -1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SDL_Texture* opaque = renderer ? filledTexture(renderer, width, height, 255, SDL_BLENDMODE_NONE) : nullptr;
  SDL_Texture* translucent = renderer ? filledTexture(renderer, width, height, 128, SDL_BLENDMODE_BLEND) : nullptr;
  // Without the test on iterations, the mean below would divide by zero.
  if (opaque && translucent && iterations > 0) {
    auto once = [&] {
      SDL_RenderCopy(renderer, opaque, nullptr, nullptr);
      SDL_RenderCopy(renderer, translucent, nullptr, nullptr);
      SDL_RenderPresent(renderer);  // the software renderer draws its queued copies here
    };
    once();  // warms the caches and the blitter selection
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i) once();
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    result = spent.count() / iterations;
  }
  // Textures go before their renderer, and the renderer before the surface it draws on.
  if (translucent) SDL_DestroyTexture(translucent);
  if (opaque) SDL_DestroyTexture(opaque);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  SDL_Quit();
  return result;
}

}  // namespace engine::sdl
