#pragma once
// Small value types shared by the engine and its users.

#include <cstdint>
#include <vector>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

struct RectI {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool operator==(const RectI&) const = default;
};

struct Color3 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  bool operator==(const Color3&) const = default;
};

struct Color4 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  bool operator==(const Color4&) const = default;
};

// Decoded pixels, 8-bit RGBA in memory order, straight (not premultiplied) alpha, rows top to bottom.
struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
