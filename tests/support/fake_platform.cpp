/*
 * Implements the fakes so that each request leaves a trace and each answer comes from data a test
 * can set. Lists such as writes, calls, reads and lines keep the order of requests, and tests
 * compare or count them. FakePlatform owns all the fakes and lends the director plain pointers to
 * them, from install() until its destructor.
 */
#include "fake_platform.h"

#include <cstdio>

#include "engine/director.h"

namespace fakes {

// A key never set gives nullopt, which is how a first run looks to the game.
std::optional<int32_t> FakeStore::getInt(std::string_view key) {
  auto it = ints.find(key);
  if (it == ints.end()) return std::nullopt;
  return it->second;
}

// Each call adds to `writes`, even for an unchanged value, so its size counts writes and not keys.
void FakeStore::setInt(std::string_view key, int32_t value) {
  ints[std::string(key)] = value;
  writes.emplace_back(key);
}

std::optional<float> FakeStore::getFloat(std::string_view key) {
  auto it = floats.find(key);
  if (it == floats.end()) return std::nullopt;
  return it->second;
}

void FakeStore::setFloat(std::string_view key, float value) {
  floats[std::string(key)] = value;
  writes.emplace_back(key);
}

// Splits milliseconds into whole seconds and the rest in microseconds: 1234567 ms gives {1234,
// 567000}.
engine::TimeOfDay FakeClock::now() {
  return {ms_ / 1000, static_cast<int32_t>((ms_ % 1000) * 1000)};
}

bool FakeHost::callVoid(std::string_view method) {
  calls.emplace_back(method);
  return true;
}

// The call is recorded even when the method has no answer.
std::optional<int> FakeHost::callInt(std::string_view method) {
  calls.emplace_back(method);
  auto it = intAnswers.find(method);
  if (it == intAnswers.end()) return std::nullopt;
  return it->second;
}

int FakeHost::count(std::string_view method) const {
  int n = 0;
  for (const auto& call : calls) n += call == method ? 1 : 0;
  return n;
}

std::optional<std::string> FakeFiles::read(std::string_view relativePath) {
  // Recorded before the lookup, so failed reads count as well. A listed file wins over the default
  // picture size.
  reads.emplace_back(relativePath);
  auto it = files.find(relativePath);
  if (it != files.end()) return it->second;
  std::string_view p = relativePath;
  if (p.ends_with(".png") || p.ends_with(".jpg")) return pictureSize;
  return std::nullopt;
}

std::optional<engine::Pixmap> FakeImages::decode(std::span<const uint8_t> bytes) {
  // The copy gives sscanf the terminating zero that the span lacks. "4x2" becomes 8 opaque white
  // pixels, 32 bytes; a zero or negative side fails.
  std::string text(bytes.begin(), bytes.end());
  int w = 0, h = 0;
  if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return std::nullopt;
  engine::Pixmap pixels;
  pixels.width = w;
  pixels.height = h;
  pixels.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
  return pixels;
}

engine::TextureId FakeRenderer::createTexture(const engine::Pixmap& pixels) {
  // Textures and targets share one counter from 1, so an id is not reused; `live` holds those not
  // yet destroyed.
  live.insert(next_);
  return next_++;
}

engine::TextureId FakeRenderer::createTarget(int width, int height) {
  live.insert(next_);
  return next_++;
}

engine::Pixmap FakeFonts::render(std::string_view utf8, const std::string& fontName, float pixelSize,
                                 engine::TextAlign align) {
  engine::Pixmap pixels;
  // The added 1 keeps an empty text from having zero width: "abc" is 3 * 6 + 1 = 19 wide. Bytes
  // count, not characters.
  pixels.width = static_cast<int>(utf8.size()) * 6 + 1;
  pixels.height = pixelSize < 1 ? 1 : static_cast<int>(pixelSize);
  pixels.rgba.assign(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4, 255);
  return pixels;
}

void FakeAudio::playMusic(const std::string& path, bool loop) {
  calls.push_back("playMusic " + path + (loop ? " loop" : ""));
}

int FakeAudio::playEffect(const std::string& path, bool loop) {
  calls.push_back("playEffect " + path + (loop ? " loop" : ""));
  return nextEffect++;
}

bool FakeLog::contains(std::string_view text) const {
  return count(text) > 0;
}

int FakeLog::count(std::string_view text) const {
  int n = 0;
  // A line counts once, however often it contains the text.
  for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

FakePlatform::FakePlatform() = default;

FakePlatform::~FakePlatform() {
  engine::Director& director = engine::Director::instance();
  // Ends the director while the fakes still exist, then clears its pointers before the members are
  // destroyed.
  director.end();
  director.setPlatform(engine::Platform{});
}

void FakePlatform::install(int width, int height) {
  renderer.width = width;
  renderer.height = height;
  engine::Platform p;
  p.renderer = &renderer;
  p.images = &images;
  p.fonts = &fonts;
  p.audio = &audio;
  p.store = &store;
  p.clock = &clock;
  p.files = &files;
  p.host = &host;
  p.reporter = &reporter;
  p.log = &log;
  engine::Director& director = engine::Director::instance();
  // Ends whatever ran before while the previous platform is still set, and only then switches to
  // the new one. The pointers lead into this object, so it must stay where it is.
  director.end();
  director.setPlatform(p);
  director.setWinSize({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace fakes
