#pragma once
// In-memory stand-ins for every platform service, for unit tests. FakePlatform::install() hands them to the
// director with a window of the given size; the destructor takes them away again.
//
// Pictures: FakeFiles serves any text; FakeImages decodes a text of the form "WxH" into a W x H picture, so a test
// names a picture's size by what it puts in the file.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace fakes {

class FakeStore : public engine::Store {
 public:
  std::optional<int32_t> getInt(std::string_view key) override;
  void setInt(std::string_view key, int32_t value) override;
  std::optional<float> getFloat(std::string_view key) override;
  void setFloat(std::string_view key, float value) override;
  void commit() override { ++commits; }

  std::map<std::string, int32_t, std::less<>> ints;
  std::map<std::string, float, std::less<>> floats;
  std::vector<std::string> writes;  // keys in write order
  int commits = 0;
};

class FakeClock : public engine::Clock {
 public:
  engine::TimeOfDay now() override;
  void setMs(int64_t ms) { ms_ = ms; }
  void advanceMs(int64_t ms) { ms_ += ms; }
  int64_t ms() const { return ms_; }

 private:
  int64_t ms_ = 1'000'000'000;  // far from zero, like a real time of day
};

class FakeHost : public engine::Host {
 public:
  bool callVoid(std::string_view method) override;
  std::optional<int> callInt(std::string_view method) override;
  int count(std::string_view method) const;

  std::vector<std::string> calls;
  std::map<std::string, int, std::less<>> intAnswers;  // a method not listed is missing
};

class FakeFiles : public engine::Files {
 public:
  std::optional<std::string> read(std::string_view relativePath) override;

  std::map<std::string, std::string, std::less<>> files;
  std::vector<std::string> reads;
  std::string pictureSize = "4x4";  // what any picture path that is not listed holds
};

class FakeImages : public engine::ImageDecoder {
 public:
  std::optional<engine::Pixmap> decode(std::span<const uint8_t> bytes) override;
};

class FakeRenderer : public engine::Renderer {
 public:
  engine::TextureId createTexture(const engine::Pixmap& pixels) override;
  engine::TextureId createTarget(int width, int height) override;
  void destroyTexture(engine::TextureId id) override { live.erase(id); }
  void setTarget(engine::TextureId) override {}
  void clear(engine::Color4) override {}
  void setClip(std::optional<engine::RectI>) override {}
  void drawTriangles(engine::TextureId, std::span<const engine::Vertex>, std::span<const int>,
                     engine::BlendMode) override {}
  engine::Pixmap readPixels() override { return {}; }
  void present() override {}
  int outputWidth() const override { return width; }
  int outputHeight() const override { return height; }

  int width = 960;
  int height = 640;
  std::set<engine::TextureId> live;

 private:
  engine::TextureId next_ = 1;
};

// Renders text as a block 6 pixels a byte wide and pixelSize high.
class FakeFonts : public engine::FontRasterizer {
 public:
  engine::Pixmap render(std::string_view utf8, const std::string& fontName, float pixelSize,
                        engine::TextAlign align) override;
  bool hasGlyphs(std::string_view, const std::string&) override { return true; }
};

class FakeAudio : public engine::Audio {
 public:
  void preloadMusic(const std::string& path) override { calls.push_back("preloadMusic " + path); }
  void playMusic(const std::string& path, bool loop) override;
  void pauseMusic() override { calls.push_back("pauseMusic"); }
  void resumeMusic() override { calls.push_back("resumeMusic"); }
  void setMusicVolume(float volume) override { musicVolume = volume; }
  void preloadEffect(const std::string& path) override { calls.push_back("preloadEffect " + path); }
  int playEffect(const std::string& path, bool loop) override;
  void setEffectsVolume(float volume) override { effectsVolume = volume; }

  std::vector<std::string> calls;
  float musicVolume = -1;
  float effectsVolume = -1;
  int nextEffect = 1;
};

class FakeReporter : public engine::Reporter {
 public:
  void missingAsset(std::string_view path) override { missing.emplace_back(path); }
  void badLabel(std::string_view text, std::string_view problem) override { bad.emplace_back(text); }
  std::vector<std::string> missing;
  std::vector<std::string> bad;
};

class FakeLog : public engine::LogSink {
 public:
  void write(std::string_view line) override { lines.emplace_back(line); }
  bool contains(std::string_view text) const;
  int count(std::string_view text) const;
  std::vector<std::string> lines;
};

struct FakePlatform {
  FakePlatform();
  ~FakePlatform();
  // Hands every fake to the director and sets the window size.
  void install(int width = 960, int height = 640);

  FakeStore store;
  FakeClock clock;
  FakeHost host;
  FakeFiles files;
  FakeImages images;
  FakeRenderer renderer;
  FakeFonts fonts;
  FakeAudio audio;
  FakeReporter reporter;
  FakeLog log;
};

}  // namespace fakes
