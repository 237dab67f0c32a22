/*
 * Runs the SDL platform without a window and checks what it draws, decodes and plays. The
 * letterbox test is plain arithmetic; the others share a fixture that builds a small platform on a
 * temporary folder and removes both afterwards. Drawing tests send quads through the renderer,
 * read the pixels back and compare single samples, while the decoder and audio tests make their
 * own PNG and WAV input, so no stored assets are needed.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/sdl_platform.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Arguments are the tap, the window size in event units, the output size in pixels and the picture
// size. The tap is scaled to output pixels, the bar is taken off, and the rest is scaled to the
// picture.
TEST(Letterbox, TapsMapToPicturePixelsAndBarsDropThem) {
  auto p = sdl::windowToPicture(300, 200, 960, 640, 960, 640, 960, 640);
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 300);
  EXPECT_FLOAT_EQ(p->y, 200);
  // A wider window: 120-pixel bars left and right.
  EXPECT_FALSE(sdl::windowToPicture(100, 300, 1200, 640, 1200, 640, 960, 640));
  // The bars are (1200 - 960) / 2 = 120 wide, so x = 600 becomes 480, while the tap at x = 100
  // above falls in the left bar and gives no point.
  p = sdl::windowToPicture(600, 320, 1200, 640, 1200, 640, 960, 640);
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 480);
  EXPECT_FLOAT_EQ(p->y, 320);
  // A dense display: events in points, picture in pixels.
  p = sdl::windowToPicture(300, 200, 960, 640, 1920, 1280, 1920, 1280);
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 600);
  EXPECT_FLOAT_EQ(p->y, 400);
  // A window resized to half size after start.
  p = sdl::windowToPicture(240, 160, 480, 320, 480, 320, 960, 640);
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 480);
  // The height limits the size here: 640 * 3 / 2 = 960, which leaves 40 of the 1000 columns
  // unused.
  RectI picture = sdl::pictureSizeFor(1000, 640);
  EXPECT_EQ(picture.w, 960);
  EXPECT_EQ(picture.h, 640);
}

class Headless : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("media_test_" + std::to_string(getpid()));
    fs::create_directories(base_ / "assets" / "sounds");
    sdl::PlatformConfig config;
    config.assetRoot = base_ / "assets";
    config.dataDir = base_ / "data";
    config.width = 64;
    config.height = 32;
    config.headless = true;
    std::string error;
    platform_ = sdl::SdlPlatform::create(config, &error);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use platform_
    // without checking it.
    ASSERT_TRUE(platform_) << error;
  }
  void TearDown() override {
    // The platform goes first, so that its folders still exist while it shuts down.
    platform_.reset();
    fs::remove_all(base_);
  }
  static Vertex at(float x, float y, float u, float v, Color4 c) { return Vertex{x, y, u, v, c}; }
  // Draws a w by h rectangle from the origin into whichever target is current, as two triangles
  // that share the diagonal from top left to bottom right. Texture 0 means plain vertex colour.
  void fill(TextureId texture, float w, float h, Color4 c) {
    Vertex quad[] = {at(0, 0, 0, 0, c), at(w, 0, 1, 0, c), at(w, h, 1, 1, c), at(0, h, 0, 1, c)};
    int indices[] = {0, 1, 2, 0, 2, 3};
    platform_->renderer().drawTriangles(texture, quad, indices, BlendMode::kAlpha);
  }
  // The pointer leads into p's own buffer, so p must outlive it; x and y are not range checked.
  static const uint8_t* pixel(const Pixmap& p, int x, int y) {
    return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
  }

  fs::path base_;
  std::unique_ptr<sdl::SdlPlatform> platform_;
};

TEST_F(Headless, DrawsTrianglesTexturesAndTargets) {
  Renderer& r = platform_->renderer();
  EXPECT_EQ(r.outputWidth(), 64);
  r.clear({0, 0, 0, 255});
  fill(0, 32, 32, {255, 0, 0, 255});  // left half red
  Pixmap two{2, 1, {0, 255, 0, 255, 0, 0, 255, 255}};
  TextureId tex = r.createTexture(two);
  TextureId target = r.createTarget(16, 16);
  ASSERT_NE(tex, 0u);
  ASSERT_NE(target, 0u);
  // Drawing goes to the 16 x 16 target until setTarget(0) switches back to the main output;
  // without that switch the quad below would not reach the pixels that are read.
  r.setTarget(target);
  r.clear({0, 0, 0, 0});
  fill(tex, 16, 16, {255, 255, 255, 255});  // green left, blue right
  r.setTarget(0);
  // The target lands on columns 40 to 55, so sample 42 reads its column 2, in the green half, and
  // sample 54 its column 14, in the blue half.
  Vertex quad[] = {at(40, 8, 0, 0, {}), at(56, 8, 1, 0, {}), at(56, 24, 1, 1, {}), at(40, 24, 0, 1, {})};
  int indices[] = {0, 1, 2, 0, 2, 3};
  r.drawTriangles(target, quad, indices, BlendMode::kAlpha);

  Pixmap out = r.readPixels();
  ASSERT_EQ(out.width, 64);
  ASSERT_EQ(out.height, 32);
  EXPECT_EQ(pixel(out, 10, 10)[0], 255);
  EXPECT_EQ(pixel(out, 10, 10)[1], 0);
  EXPECT_EQ(pixel(out, 42, 16)[1], 255);  // the target's green half
  EXPECT_EQ(pixel(out, 54, 16)[2], 255);  // and its blue half
  EXPECT_EQ(pixel(out, 60, 2)[0], 0);     // untouched
  r.destroyTexture(tex);
  r.destroyTexture(target);
  EXPECT_EQ(platform_->renderer().textureCount(), 0u);
}

TEST_F(Headless, DecodesPngAndRefusesOtherBytes) {
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine. Red 10 and blue 30 differ,
  // so swapped channels would show in the checks below.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  fs::path png = base_ / "p.png";
  ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
  SDL_FreeSurface(s);
  std::ifstream in(png, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  auto* decoder = platform_->platform().images;
  auto pixmap = decoder->decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  ASSERT_TRUE(pixmap);
  EXPECT_EQ(pixmap->width, 3);
  EXPECT_EQ(pixmap->height, 2);
  EXPECT_EQ(pixmap->rgba[0], 10);
  EXPECT_EQ(pixmap->rgba[2], 30);
  // Starts with the signature of another image format, so the refusal does not depend on the bytes
  // being unrecognisable.
  std::string junk = "GIF89a not ours";
  EXPECT_FALSE(decoder->decode({reinterpret_cast<const uint8_t*>(junk.data()), junk.size()}));
}

struct CountingReporter : Reporter {
  std::vector<std::string> missing;
  void missingAsset(std::string_view path) override { missing.emplace_back(path); }
  void badLabel(std::string_view, std::string_view) override {}
};

// A one-second silent PCM wave, as the game's effects are stored.
std::string silentWave() {
  // Writes the low byte first, as RIFF requires: 22050 is 0x5622 and comes out as 22 56 00 00.
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
  };
  // One second of mono 16-bit sound: 22050 samples of 2 bytes, 44100 bytes.
  uint32_t data = 22050 * 2;
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header adds 36. The rate, the
  // bytes per second and the 2-byte block must agree with the data size above.
  return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) + le(44100, 4) +
         le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

TEST_F(Headless, SoundsPlayWithoutADeviceAndMissingOnesAreReportedOnce) {
  std::ofstream(base_ / "assets" / "sounds" / "button.wav", std::ios::binary) << silentWave();
  CountingReporter reporter;
  sdl::SdlAudio& audio = platform_->audio();
  audio.setReporter(&reporter);
  EXPECT_TRUE(audio.opened());
  EXPECT_GT(audio.playEffect("sounds/button.wav", false), 0);
  EXPECT_EQ(audio.playEffect("sounds/hint.wav", false), 0);
  audio.preloadEffect("sounds/hint.wav");
  audio.playMusic("sounds/title.mp3", true);
  // The missing effect was asked for twice, by playEffect and by preloadEffect, yet is listed
  // once.
  EXPECT_EQ(reporter.missing, (std::vector<std::string>{"sounds/hint.wav", "sounds/title.mp3"}));
}

}  // namespace

// Quads map their texture's corners exactly, whatever the size, mirroring or quarter turn: a full-window picture
// of four coloured quarters lands with each quarter where its corner was sent.
TEST_F(Headless, QuadsPlaceEveryCornerOfALargeTexture) {
  sdl::PlatformConfig config;
  config.assetRoot = base_ / "assets";
  // The fixture's small platform stays open during this test, so the large one gets a data folder
  // of its own.
  config.dataDir = base_ / "data-large";
  config.width = 960;
  config.height = 640;
  config.headless = true;
  std::string error;
  std::unique_ptr<sdl::SdlPlatform> large = sdl::SdlPlatform::create(config, &error);
  ASSERT_TRUE(large) << error;
  Renderer& r = large->renderer();
  const int w = 960, h = 640;
  // Every byte starts at 255, so copying three colour bytes per pixel below leaves alpha opaque.
  Pixmap quarters{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
  const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};  // TL, TR, BL, BR
  // The row half adds 2 and the column half adds 1: x = 700, y = 100 gives index 1, green.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      std::copy_n(colours[(y >= h / 2) * 2 + (x >= w / 2)], 3, &quarters.rgba[(y * w + x) * 4]);
  TextureId tex = r.createTexture(quarters);
  ASSERT_NE(tex, 0u);
  // The two arrays differ in order: corner runs round the edge to match the uv list, expect runs
  // row by row to match colours.
  struct Case {
    const char* name;
    float corner[4][2];  // where the texture's TL, TR, BR, BL corners go
    int expect[4];       // quarter seen near the window's TL, TR, BL, BR corners
  };
  const float W = w, H = h;
  // The quarter turn puts the picture at x 160 to 800 and y -160 to 800, so it overhangs the
  // window above and below and leaves bars at the sides.
  const Case cases[] = {
      {"plain", {{0, 0}, {W, 0}, {W, H}, {0, H}}, {0, 1, 2, 3}},
      {"mirrored", {{W, 0}, {0, 0}, {0, H}, {W, H}}, {1, 0, 3, 2}},
      {"upside down", {{0, H}, {W, H}, {W, 0}, {0, 0}}, {2, 3, 0, 1}},
      {"quarter turn clockwise",
       {{W / 2 + H / 2, H / 2 - W / 2},
        {W / 2 + H / 2, H / 2 + W / 2},
        {W / 2 - H / 2, H / 2 + W / 2},
        {W / 2 - H / 2, H / 2 - W / 2}},
       {2, 0, 3, 1}},
  };
  for (const Case& c : cases) {
    r.clear({0, 0, 0, 255});
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = at(c.corner[i][0], c.corner[i][1], uv[i][0], uv[i][1], {});
    int indices[] = {0, 1, 2, 0, 2, 3};
    r.drawTriangles(tex, quad, indices, BlendMode::kAlpha);
    Pixmap out = r.readPixels();
    // The points are (280, 280), (680, 280), (280, 360) and (680, 360). They stay inside the
    // turned picture as well and keep clear of the seams at x = 480 and y = 320.
    const int samples[4][2] = {
        {w / 2 - 200, h / 2 - 40}, {w / 2 + 200, h / 2 - 40}, {w / 2 - 200, h / 2 + 40}, {w / 2 + 200, h / 2 + 40}};
    for (int s = 0; s < 4; ++s) {
      const uint8_t* p = pixel(out, samples[s][0], samples[s][1]);
      const uint8_t* want = colours[c.expect[s]];
      EXPECT_TRUE(p[0] == want[0] && p[1] == want[1] && p[2] == want[2]) << c.name << ", sample " << s;
    }
  }
  r.destroyTexture(tex);
}
