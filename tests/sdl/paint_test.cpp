// Painting shortcuts on the real software renderer: whatever the tree skips, the picture comes out the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/node.h"
#include "engine/render.h"
#include "engine/sdl/sdl_platform.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Passes every call on to the SDL renderer and counts the draws.
class CountingRenderer : public Renderer {
 public:
  explicit CountingRenderer(Renderer& inner) : inner_(inner) {}
  TextureId createTexture(const Pixmap& pixels) override { return inner_.createTexture(pixels); }
  TextureId createTarget(int width, int height) override { return inner_.createTarget(width, height); }
  void destroyTexture(TextureId id) override { inner_.destroyTexture(id); }
  void setTarget(TextureId target) override { inner_.setTarget(target); }
  void clear(Color4 color) override { inner_.clear(color); }
  void setClip(std::optional<RectI> clip) override { inner_.setClip(clip); }
  void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override {
    ++draws;
    inner_.drawTriangles(texture, vertices, indices, blend);
  }
  Pixmap readPixels() override { return inner_.readPixels(); }
  void present() override { inner_.present(); }
  int outputWidth() const override { return inner_.outputWidth(); }
  int outputHeight() const override { return inner_.outputHeight(); }
  int draws = 0;

 private:
  Renderer& inner_;
};

class Painting : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("paint_test_" + std::to_string(getpid()));
    sdl::PlatformConfig config;
    config.assetRoot = base_;
    config.dataDir = base_ / "data";
    config.width = 48;
    config.height = 32;
    config.headless = true;
    std::string error;
    platform_ = sdl::SdlPlatform::create(config, &error);
    ASSERT_TRUE(platform_) << error;
    counting_ = std::make_unique<CountingRenderer>(platform_->renderer());
  }
  void TearDown() override {
    counting_.reset();
    platform_.reset();
    fs::remove_all(base_);
  }

  // A w x h picture: a diagonal gradient in colour with the given alpha.
  SpritePtr picture(int w, int h, uint8_t alpha, Vec2 at) {
    Pixmap p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int i = 0; i < w * h; ++i) {
      uint8_t* px = &p.rgba[static_cast<size_t>(i) * 4];
      px[0] = static_cast<uint8_t>(i * 7);
      px[1] = static_cast<uint8_t>(i * 3 + 40);
      px[2] = static_cast<uint8_t>(200 - i);
      px[3] = alpha;
    }
    SpritePtr sprite = Sprite::create(makeTexture(*counting_, p));
    sprite->setPosition(at.x, at.y);
    return sprite;
  }
  Pixmap paint(Node& root) {
    counting_->draws = 0;
    paintTree(*counting_, &root, 48, 32, 0);
    return counting_->readPixels();
  }

  fs::path base_;
  std::unique_ptr<sdl::SdlPlatform> platform_;
  std::unique_ptr<CountingRenderer> counting_;
};

// A full-picture cover faded out to nothing, with a child of its own, over a wall and a half-transparent sign.
TEST_F(Painting, AFullyTransparentSubtreeIsSkippedAndThePictureStaysTheSame) {
  auto root = std::make_shared<Node>();
  root->setAnchorPoint({0, 0});
  root->addChild(picture(48, 32, 255, {24, 16}));
  SpritePtr sign = picture(10, 6, 128, {12, 20});
  root->addChild(sign);
  Pixmap without = paint(*root);
  EXPECT_EQ(counting_->draws, 2);

  SpritePtr cover = picture(48, 32, 255, {24, 16});
  cover->addChild(picture(8, 8, 255, {4, 4}));
  root->addChild(cover);
  for (uint8_t opacity : {uint8_t{255}, uint8_t{1}}) {
    cover->setOpacity(opacity);
    paint(*root);
    EXPECT_EQ(counting_->draws, 4) << "opacity " << int{opacity};
  }
  cover->setOpacity(0);
  Pixmap with = paint(*root);
  EXPECT_EQ(counting_->draws, 2);
  EXPECT_EQ(with.rgba, without.rgba);

  // A sign at opacity 0 under a parent at 255 is skipped as well; the wall alone remains.
  cover->removeFromParent();
  sign->setOpacity(0);
  paint(*root);
  EXPECT_EQ(counting_->draws, 1);
}

}  // namespace
