// The renderer's short cuts for rectangular copies (a fill for one colour, a plain copy for an opaque picture, only
// the visible part of a mostly empty one) give the pixels of a plain blended copy by SDL itself; the page turn, made
// of such copies, leaves no seam.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/sdl/sdl_platform.h"
#include "engine/transitions/transition.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kW = 48, kH = 32;

Pixmap gradient(int w, int h, uint8_t alpha) {
  Pixmap p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int i = 0; i < w * h; ++i) {
    uint8_t* px = &p.rgba[static_cast<size_t>(i) * 4];
    px[0] = static_cast<uint8_t>(i * 7), px[1] = static_cast<uint8_t>(i * 3 + 40),
    px[2] = static_cast<uint8_t>(200 - i);
    px[3] = alpha;
  }
  return p;
}

Pixmap filled(int w, int h, Color4 c) {
  Pixmap p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (size_t i = 0; i < p.rgba.size(); i += 4)
    p.rgba[i] = c.r, p.rgba[i + 1] = c.g, p.rgba[i + 2] = c.b, p.rgba[i + 3] = c.a;
  return p;
}

// Transparent but for a w x h block at (x, y) of the gradient, half transparent.
Pixmap island(int x, int y, int w, int h) {
  Pixmap p = filled(kW, kH, {0, 0, 0, 0});
  Pixmap g = gradient(w, h, 140);
  for (int r = 0; r < h; ++r)
    std::copy_n(&g.rgba[static_cast<size_t>(r * w * 4)], w * 4, &p.rgba[static_cast<size_t>(((y + r) * kW + x) * 4)]);
  return p;
}

class Copies : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("copy_test_" + std::to_string(getpid()));
    sdl::PlatformConfig config;
    config.assetRoot = base_;
    config.dataDir = base_ / "data";
    config.width = kW;
    config.height = kH;
    config.headless = true;
    std::string error;
    platform_ = sdl::SdlPlatform::create(config, &error);
    ASSERT_TRUE(platform_) << error;
    backdrop_ = renderer().createTexture(gradient(kW, kH, 255));
  }
  void TearDown() override {
    platform_.reset();
    fs::remove_all(base_);
  }
  sdl::SdlRenderer& renderer() { return platform_->renderer(); }

  // The part (u0, v0)..(u1, v1) of the picture onto the rectangle at (x, y), w x h, tinted, over the backdrop.
  Pixmap ours(const Pixmap& picture, float x, float y, float w, float h, Color4 tint, float u0 = 0, float v0 = 0,
              float u1 = 1, float v1 = 1) {
    TextureId id = renderer().createTexture(picture);
    renderer().setTarget(0);
    renderer().clear({0, 0, 0, 255});
    drawWhole(backdrop_);
    Vertex v[4] = {
        {x, y, u0, v0, tint}, {x + w, y, u1, v0, tint}, {x + w, y + h, u1, v1, tint}, {x, y + h, u0, v1, tint}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    renderer().drawTriangles(id, v, kQuad, BlendMode::kAlpha);
    renderer().destroyTexture(id);
    return renderer().readPixels();
  }
  // The same through SDL's own blended copy of the picture as it comes.
  Pixmap reference(const Pixmap& picture, float x, float y, float w, float h, Color4 tint, SDL_Rect src) {
    SDL_Renderer* sdl = renderer().sdl();
    SDL_Texture* t =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    SDL_UpdateTexture(t, nullptr, picture.rgba.data(), picture.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    renderer().setTarget(0);
    renderer().clear({0, 0, 0, 255});
    drawWhole(backdrop_);
    SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(sdl, t, &src, &dst);
    Pixmap out = renderer().readPixels();
    SDL_DestroyTexture(t);
    return out;
  }
  void drawWhole(TextureId id) {
    Vertex v[4] = {{0, 0, 0, 0, {}}, {kW, 0, 1, 0, {}}, {kW, kH, 1, 1, {}}, {0, kH, 0, 1, {}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    renderer().drawTriangles(id, v, kQuad, BlendMode::kAlpha);
  }

  fs::path base_;
  std::unique_ptr<sdl::SdlPlatform> platform_;
  TextureId backdrop_ = 0;
};

int largestDifference(const Pixmap& a, const Pixmap& b) {
  int most = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
  return a.rgba.size() == b.rgba.size() ? most : 999;
}

TEST_F(Copies, ShortCutsGiveThePixelsOfABlendedCopy) {
  struct Case {
    const char* what;
    Pixmap picture;
    float x, y, w, h;
    Color4 tint;
    float u0, v0, u1, v1;
  };
  const Case cases[] = {
      {"a black cover at 100", filled(kW, kH, {0, 0, 0, 255}), 0, 0, kW, kH, {255, 255, 255, 100}, 0, 0, 1, 1},
      {"a tinted one-colour picture, stretched",
       filled(4, 4, {200, 120, 40, 255}),
       5,
       3,
       30,
       20,
       {128, 255, 64, 180},
       0,
       0,
       1,
       1},
      {"an opaque picture at its size", gradient(20, 10, 255), 7, 9, 20, 10, {}, 0, 0, 1, 1},
      {"an opaque picture, tinted", gradient(20, 10, 255), 7, 9, 20, 10, {90, 200, 255, 255}, 0, 0, 1, 1},
      {"an opaque picture, faded", gradient(20, 10, 255), 7, 9, 20, 10, {255, 255, 255, 77}, 0, 0, 1, 1},
      {"a mostly empty picture", island(30, 5, 9, 6), 0, 0, kW, kH, {}, 0, 0, 1, 1},
      {"a mostly empty picture, moved and faded", island(30, 5, 9, 6), -6, 4, kW, kH, {255, 255, 255, 150}, 0, 0, 1, 1},
      {"part of a mostly empty picture", island(30, 5, 9, 6), 10, 0, 24, 16, {}, 0.5f, 0.25f, 1, 0.75f},
      {"a mostly empty picture, stretched", island(30, 5, 9, 6), 0, 0, 96, 64, {}, 0, 0, 1, 1},
      {"an empty picture", filled(kW, kH, {0, 0, 0, 0}), 0, 0, kW, kH, {}, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SDL_Rect src{static_cast<int>(c.u0 * c.picture.width), static_cast<int>(c.v0 * c.picture.height),
                 static_cast<int>((c.u1 - c.u0) * c.picture.width), static_cast<int>((c.v1 - c.v0) * c.picture.height)};
    Pixmap expected = reference(c.picture, c.x, c.y, c.w, c.h, c.tint, src);
    Pixmap got = ours(c.picture, c.x, c.y, c.w, c.h, c.tint, c.u0, c.v0, c.u1, c.v1);
    // SDL rounds per-pixel blending a little differently for the two pixel orders.
    EXPECT_LE(largestDifference(got, expected), 2) << c.what;
  }
}

TEST_F(Copies, TrianglesAtThePicturesEdgeAreDrawn) {
  // A fan from the centre to the border, whose edge coordinates rounding leaves a hair outside 0..1.
  TextureId red = renderer().createTexture(filled(4, 4, {220, 20, 20, 255}));
  renderer().setTarget(0);
  renderer().clear({0, 0, 0, 255});
  Vertex v[3] = {{kW / 2.0f, kH / 2.0f, 0.5f, 0.5f, {}}, {0, 0, -1e-7f, 0, {}}, {0, kH, 0, 1.0000001f, {}}};
  static constexpr int kFan[3] = {0, 1, 2};
  renderer().drawTriangles(red, v, kFan, BlendMode::kAlpha);
  Pixmap out = renderer().readPixels();
  const uint8_t* px = &out.rgba[static_cast<size_t>((kH / 2 * kW + 4) * 4)];
  EXPECT_EQ(px[0], 220);
}

}  // namespace

// A texture let go of is gone for drawing at once, but freed only at the next frames' start, a bounded amount each.
TEST_F(Copies, TexturesLetGoOfAreFreedAFewEachFrame) {
  std::vector<TextureId> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(renderer().createTexture(filled(1024, 1024, {9, 9, 9, 255})));  // 4 MiB
  for (int i = 0; i < 5; ++i) ids.push_back(renderer().createTexture(filled(8, 8, {9, 9, 9, 255})));
  const size_t before = renderer().textureCount();
  for (TextureId id : ids) renderer().destroyTexture(id);
  EXPECT_EQ(renderer().textureCount(), before - ids.size());
  EXPECT_EQ(renderer().lettingGo(), ids.size());
  renderer().setTarget(0);
  renderer().clear({0, 0, 0, 255});
  drawWhole(ids[0]);  // draws nothing
  EXPECT_EQ(renderer().readPixels().rgba[0], 0);
  renderer().catchUp();
  EXPECT_EQ(renderer().lettingGo(), 6u);  // two large ones reach the frame's share
  renderer().catchUp();
  EXPECT_EQ(renderer().lettingGo(), 0u);
  renderer().catchUp();
  // One left at the end is freed with the renderer (the sanitizer build would report it otherwise).
  renderer().destroyTexture(renderer().createTexture(filled(8, 8, {9, 9, 9, 255})));
  EXPECT_EQ(renderer().lettingGo(), 1u);
}

// The old picture (red rising with the column) turns away over the new one (blue). Every row is the page from the
// left and the new picture from some point on, with nothing between: a gap would show blue or black inside the
// page. What is seen of the back is the page mirrored: red falls to the right.
TEST_F(Copies, ThePageTurnLeavesNoSeamAndShowsItsBackMirrored) {
  constexpr int kPw = 240, kPh = 160;
  Pixmap old{kPw, kPh, std::vector<uint8_t>(static_cast<size_t>(kPw) * kPh * 4)};
  for (int y = 0; y < kPh; ++y) {
    for (int x = 0; x < kPw; ++x) {
      uint8_t* p = &old.rgba[static_cast<size_t>(y * kPw + x) * 4];
      p[0] = static_cast<uint8_t>(40 + x * 215 / (kPw - 1)), p[1] = 120, p[2] = 0, p[3] = 255;
    }
  }
  TextureId from = renderer().createTexture(old), to = renderer().createTexture(filled(kPw, kPh, {0, 0, 255, 255}));
  TextureId out = renderer().createTarget(kPw, kPh);
  const transitions::Effect* turn = transitions::effectFor(4);
  ASSERT_NE(turn, nullptr);
  transitions::Spare spare;
  int backRows = 0;
  for (int step = 0; step < 60; ++step) {
    const float t = static_cast<float>(step) / 60;
    transitions::Canvas canvas{renderer(), from, to, kPw, kPh, &spare};
    turn->prepare(canvas, t);
    renderer().setTarget(out);
    renderer().clear({0, 0, 0, 255});
    turn->compose(canvas, t);
    Pixmap frame = renderer().readPixels();
    for (int y = 0; y < kPh; ++y) {
      auto at = [&](int x) { return &frame.rgba[static_cast<size_t>(y * kPw + x) * 4]; };
      auto isNew = [&](int x) { return at(x)[0] == 0 && at(x)[2] == 255; };
      int x = 0;
      while (x < kPw && !isNew(x)) {
        ASSERT_GT(at(x)[0] + at(x)[1], 0) << "nothing drawn at " << x << "," << y << " at t " << t;
        ++x;
      }
      for (int rest = x; rest < kPw; ++rest)
        ASSERT_TRUE(isNew(rest)) << "a seam at " << rest << "," << y << " at t " << t;
      if (step != 30 || y != kPh / 2) continue;
      // Halfway the back lies between a sixth of the width and the fold, a little left of the middle.
      for (int b = kPw / 4; b < kPw * 2 / 5; ++b) EXPECT_GE(at(b)[0] + 1, at(b + 1)[0]) << "at " << b;
      backRows += at(kPw / 4)[0] > at(kPw * 2 / 5)[0] + 10 ? 1 : 0;
    }
  }
  EXPECT_EQ(backRows, 1);
  EXPECT_EQ(spare.done, kPw);  // the whole page has been seen from the back by the end
  if (spare.picture) renderer().destroyTexture(spare.picture);
}
