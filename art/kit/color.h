// Colours, and the two directions in which the look shades them: towards cream for light, towards plum for shadow.
#pragma once

#include <cstdint>

namespace art {

struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  static constexpr Color hex(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
  }
  constexpr Color alpha(double a2) const { return {r, g, b, a2}; }
};

Color mix(Color from, Color to, double t);
// Lighter towards warm cream, never white.
Color lighten(Color c, double t);
// Darker towards a plum of the same hue, never black.
Color darken(Color c, double t);

namespace palette {
inline constexpr Color kCream = Color::hex(0xf7ead0);
inline constexpr Color kHighlight = Color::hex(0xfff2c8);
inline constexpr Color kPlum = Color::hex(0x2b1626);  // the ink of every shadow
inline constexpr Color kBrass = Color::hex(0xe0a943);
inline constexpr Color kGold = Color::hex(0xf5c04a);
inline constexpr Color kSteel = Color::hex(0xb4c2cc);
inline constexpr Color kIron = Color::hex(0x4a4250);
inline constexpr Color kLeaf = Color::hex(0x4f8f52);
inline constexpr Color kNavy = Color::hex(0x2c3f6b);
inline constexpr Color kTeal = Color::hex(0x2c6d70);
inline constexpr Color kBerry = Color::hex(0xb02a30);
inline constexpr Color kWarmLight = Color::hex(0xffc880);
inline constexpr Color kLamplight = Color::hex(0xffd898);
inline constexpr Color kMoonlight = Color::hex(0x80a8ff);
}  // namespace palette

}  // namespace art
