#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/transitions/transition.h"
#include "scenes.h"

namespace enginetest {
namespace {

// Asymmetric pictures, so that mirrored, moved or turned copies differ from the original.
std::vector<Color4> oldColours() {
  return {{230, 40, 40, 255}, {240, 200, 30, 255}, {60, 20, 20, 255}, {250, 250, 250, 255}};
}
std::vector<Color4> newColours() {
  return {{20, 60, 220, 255}, {20, 200, 90, 255}, {120, 20, 160, 255}};
}

// Share of pixels where any channel differs by more than a small tolerance.
double difference(const Pixmap& a, const Pixmap& b) {
  int differing = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    for (size_t k = 0; k < 3; ++k) {
      if (std::abs(a.rgba[i + k] - b.rgba[i + k]) > 24) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / (a.width * a.height);
}

class TransitionTest : public EngineTest {
 protected:
  // A full-width band a quarter of the picture high, its top edge at the given height.
  void addBand(Probe& probe, float top, std::vector<Color4> colour) {
    auto band = Sprite::create(texture(4, 4, std::move(colour)));
    band->setAnchorPoint({0, 1});
    band->setPosition(0, top);
    band->setScaleX(kWidth / 4.0f);
    band->setScaleY(kHeight / 16.0f);
    probe.layer->addChild(band);
  }
};

TEST_F(TransitionTest, EveryKindComposesItsOwnPicture) {
  constexpr int kTicks = 60;
  constexpr int kAt = 18;  // 0.3 of the way: early enough that flips still show the old side
  std::vector<Pixmap> pictures;
  Pixmap oldPicture, newPicture;
  for (int kind = 1; kind <= transitions::kKinds; ++kind) {
    Probe a(texture(12, 8, oldColours())), b(texture(12, 8, newColours()));
    // Rows differ too: a dark band across the old picture's top quarter, a pale one across the new one's bottom.
    addBand(a, kHeight, {{0, 0, 0, 255}});
    addBand(b, kHeight / 4.0f, {{240, 240, 200, 255}});
    director().runWithScene(a.scene);
    if (kind == 1) oldPicture = director().capture();
    director().replaceScene(b.scene, kind, 1.0f);
    director().tick();
    for (int i = 0; i < kAt; ++i) director().tick();
    pictures.push_back(director().capture());
    for (int i = kAt; i < kTicks; ++i) director().tick();
    EXPECT_FALSE(director().inTransition()) << kind;
    if (kind == 1) newPicture = director().capture();
    EXPECT_LT(difference(director().capture(), newPicture), 0.001) << "kind " << kind << " ends on the new scene";
    director().end();
    director().setPlatform(director().platform());
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_GT(difference(pictures[i], oldPicture), 0.02) << "kind " << i + 1 << " still shows the old scene";
    EXPECT_GT(difference(pictures[i], newPicture), 0.02) << "kind " << i + 1 << " already shows the new scene";
    for (size_t j = 0; j < i; ++j) {
      EXPECT_GT(difference(pictures[i], pictures[j]), 0.02) << "kinds " << j + 1 << " and " << i + 1 << " look alike";
    }
  }
}

TEST_F(TransitionTest, OnlyKindsOneToThirtyOneHaveAnEffect) {
  EXPECT_EQ(transitions::effectFor(0), nullptr);
  EXPECT_EQ(transitions::effectFor(32), nullptr);
  for (int kind = 1; kind <= transitions::kKinds; ++kind) EXPECT_NE(transitions::effectFor(kind), nullptr);
}

}  // namespace
}  // namespace enginetest
