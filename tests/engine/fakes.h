#pragma once
// Stand-ins for the platform: a renderer that records triangles and rasterises them in software, and simple
// decoder, fonts, files, reporter and log.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/director.h"
#include "engine/platform.h"

namespace enginetest {

using namespace engine;

struct DrawCall {
  TextureId texture;
  std::vector<Vertex> vertices;  // three per triangle
};

class FakeRenderer : public Renderer {
 public:
  FakeRenderer(int width, int height);
  TextureId createTexture(const Pixmap& pixels) override;
  TextureId createTarget(int width, int height) override;
  void destroyTexture(TextureId id) override { textures.erase(id); }
  void setTarget(TextureId target) override { current = target; }
  void clear(Color4 color) override;
  void setClip(std::optional<RectI>) override {}
  void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override;
  Pixmap readPixels() override { return surface(); }
  void present() override { ++presents; }
  int outputWidth() const override { return window.width; }
  int outputHeight() const override { return window.height; }

  Pixmap& surface() { return current == 0 ? window : textures.at(current); }
  bool alive(TextureId id) const { return textures.count(id) != 0; }

  Pixmap window;
  std::map<TextureId, Pixmap> textures;
  TextureId current = 0;
  TextureId nextId = 1;
  int targetsCreated = 0;
  int presents = 0;
  std::set<std::thread::id> creatingThreads;
  std::vector<DrawCall> calls;
};

// Bytes "W H r g b" make a W x H picture of one colour; anything else does not decode.
class FakeDecoder : public ImageDecoder {
 public:
  std::optional<Pixmap> decode(std::span<const uint8_t> bytes) override;
  std::atomic<int> decodes{0};
  std::mutex mutex;
  std::set<std::thread::id> threads;
};

// Text is 6 pixels per byte wide and the font size high.
class FakeFonts : public FontRasterizer {
 public:
  Pixmap render(std::string_view utf8, const std::string& fontName, float pixelSize, TextAlign align) override;
  bool hasGlyphs(std::string_view utf8, const std::string&) override { return utf8.find('\x01') == utf8.npos; }
};

class FakeFiles : public Files {
 public:
  std::optional<std::string> read(std::string_view path) override;
  std::map<std::string, std::string, std::less<>> files;
};

class FakeReporter : public Reporter {
 public:
  void missingAsset(std::string_view path) override { missing.emplace_back(path); }
  void badLabel(std::string_view text, std::string_view problem) override { labels.emplace_back(text); }
  std::vector<std::string> missing;
  std::vector<std::string> labels;
};

class FakeLog : public LogSink {
 public:
  void write(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// A texture of one colour per column band: useful to see mirroring and placement.
Pixmap bands(int width, int height, std::vector<Color4> colours);
Color4 pixel(const Pixmap& p, int x, int y);

// Wires the fakes into the director and leaves it empty afterwards.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 64;
  void SetUp() override;
  void TearDown() override;
  Director& director() { return Director::instance(); }
  // A texture of the fake renderer in one colour (or bands of colours).
  TexturePtr texture(int width, int height, std::vector<Color4> colours = {{255, 255, 255, 255}}) {
    return makeTexture(renderer, bands(width, height, std::move(colours)));
  }

  FakeRenderer renderer{kWidth, kHeight};
  FakeDecoder decoder;
  FakeFonts fonts;
  FakeFiles files;
  FakeReporter reporter;
  FakeLog logs;
};

}  // namespace enginetest
