/*
 * Repeatable numbers from 32-bit arithmetic that wraps: a generator whose result depends on how
 * many draws came before, and stateless hashes and noise that depend on their arguments alone.
 */
#include "kit/random.h"

#include <cmath>

namespace art {

double Rng::uniform(double lo, double hi) {
  state_ = state_ * 1664525u + 1013904223u;
  // The top 24 bits over 2^24 stay below 1: a state of 2^31 gives exactly halfway.
  return lo + (hi - lo) * (state_ >> 8) / 16777216.0;
}

uint32_t hashName(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

double latticeHash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 65535) / 32767.5 - 1;
}

double valueNoise(double x, double y) {
  int i = static_cast<int>(std::floor(x));
  int j = static_cast<int>(std::floor(y));
  double u = x - i;
  double v = y - j;
  // The easing is flat at 0 and 1, so neighbouring cells meet without a crease.
  u = u * u * (3 - 2 * u);
  v = v * v * (3 - 2 * v);
  double top = latticeHash(i, j) * (1 - u) + latticeHash(i + 1, j) * u;
  double bottom = latticeHash(i, j + 1) * (1 - u) + latticeHash(i + 1, j + 1) * u;
  return top * (1 - v) + bottom * v;
}

}  // namespace art
