// Seeded variation: every picture draws its planks, books and leaves from its own generator, so output is the same on
// every run and on any number of threads.
#pragma once

#include <cstdint>
#include <string_view>

namespace art {

class Rng {
 public:
  explicit Rng(uint32_t seed = 1) { reseed(seed); }
  void reseed(uint32_t seed) { state_ = seed * 2654435761u + 1; }
  double uniform(double lo = 0, double hi = 1);
  int below(int n) { return static_cast<int>(uniform(0, n)); }

 private:
  uint32_t state_ = 1;
};

uint32_t hashName(std::string_view name);
// Hash of a lattice point, in -1..1.
double latticeHash(int x, int y);
// Smooth value noise in -1..1.
double valueNoise(double x, double y);

}  // namespace art
