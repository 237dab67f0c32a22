/*
 * Converts between compressed pictures and tightly packed RGBA pixels. decode recognises PNG or
 * JPEG by content, loads it, converts it to one pixel format and copies the rows out; writePng
 * goes the other way, from a Pixmap to a file. Neither keeps anything between calls.
 */
#include "engine/sdl/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine::sdl {

SdlImageDecoder::SdlImageDecoder() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageDecoder::~SdlImageDecoder() {
  IMG_Quit();
}

std::optional<Pixmap> SdlImageDecoder::decode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  // Only the two formats the game ships; anything else is not a picture of ours.
  SDL_Surface* loaded = nullptr;
  if (IMG_isPNG(rw)) {
    loaded = IMG_LoadPNG_RW(rw);
  } else if (IMG_isJPG(rw)) {
    loaded = IMG_LoadJPG_RW(rw);
  }
  // The two loaders leave the stream open, so it is closed here whether or not one succeeded.
  SDL_RWclose(rw);
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Pixmap pixmap{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because pitch, the surface's bytes per row, may exceed width * 4.
    std::memcpy(pixmap.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return pixmap;
}

bool writePng(const Pixmap& pixels, const std::string& path) {
  if (pixels.empty() || pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) return false;
  // The surface borrows the Pixmap's memory, so freeing it leaves the pixels alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
                                         pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::sdl
