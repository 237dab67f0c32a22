#pragma once
// PNG and JPEG decoding through SDL_image, safe to call from several threads at once.

#include <string>

#include "engine/platform.h"

namespace engine::sdl {

class SdlImageDecoder : public ImageDecoder {
 public:
  SdlImageDecoder();  // initialises the codecs once, on the calling thread
  ~SdlImageDecoder() override;
  std::optional<Pixmap> decode(std::span<const uint8_t> bytes) override;
};

// Writes RGBA pixels as a PNG file; false when it cannot.
bool writePng(const Pixmap& pixels, const std::string& path);

}  // namespace engine::sdl
