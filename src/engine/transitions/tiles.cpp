#include <array>
#include <random>

#include "engine/transitions/effects.h"

namespace engine::transitions {

namespace {

constexpr int kCols = 12;
constexpr int kRows = 8;
constexpr float kFade = 0.3f;  // share of the transition that one tile takes to fade

// A fixed shuffle (own Fisher-Yates over a standard generator, so every build gives the same order).
const std::array<int, kCols * kRows>& shuffledRanks() {
  static const auto ranks = [] {
    std::array<int, kCols * kRows> order{};
    for (int i = 0; i < kCols * kRows; ++i) order[static_cast<size_t>(i)] = i;
    std::mt19937 random(20140401u);
    for (int i = kCols * kRows - 1; i > 0; --i) {
      int j = static_cast<int>(random() % static_cast<uint32_t>(i + 1));
      std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
    return order;
  }();
  return ranks;
}

}  // namespace

float TileFade::start(int col, int row) const {
  int fromBottom = kRows - 1 - row;
  switch (order_) {
    case Order::kFromBottomLeft:
      return static_cast<float>(col + fromBottom) / (kCols + kRows - 2);
    case Order::kFromTopRight:
      return static_cast<float>((kCols - 1 - col) + row) / (kCols + kRows - 2);
    case Order::kFromBottom:
      return static_cast<float>(fromBottom) / (kRows - 1);
    case Order::kFromTop:
      return static_cast<float>(row) / (kRows - 1);
    case Order::kShuffled:
      return static_cast<float>(shuffledRanks()[static_cast<size_t>(row * kCols + col)]) / (kCols * kRows);
  }
  return 0;
}

void TileFade::compose(const Canvas& canvas, float t) const {
  drawInPlace(canvas, canvas.to);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      float alpha;
      if (order_ == Order::kShuffled) {
        // Switched off, not faded: tile k goes dark once t passes (k + 1) / count.
        alpha = t * (kCols * kRows) >= start(col, row) * (kCols * kRows) + 1 ? 0.0f : 1.0f;
      } else {
        alpha = 1 - clamp01((t - start(col, row) * (1 - kFade)) / kFade);
      }
      if (alpha <= 0) continue;
      UvRect tile{static_cast<float>(col) / kCols, static_cast<float>(row) / kRows, static_cast<float>(col + 1) / kCols,
                  static_cast<float>(row + 1) / kRows};
      drawInPlace(canvas, canvas.from, tile, shade(1, alpha));
    }
  }
}

}  // namespace engine::transitions
