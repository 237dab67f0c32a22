#pragma once
// The engine's view of the machine it runs on. Each interface is small; engine/sdl implements them for the
// desktop, tests substitute their own. Nothing here includes a platform header.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace engine {

using TextureId = uint32_t;  // 0 means "none" (as a render target: the window itself)

enum class BlendMode { kAlpha, kAdd, kNone };

// One corner of a textured triangle, in target pixels with the origin at the top left.
struct Vertex {
  float x = 0;
  float y = 0;
  float u = 0;  // texture coordinates 0..1
  float v = 0;
  Color4 color;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual TextureId createTexture(const Pixmap& pixels) = 0;
  virtual TextureId createTarget(int width, int height) = 0;  // a texture that can be drawn into
  virtual void destroyTexture(TextureId id) = 0;
  virtual void setTarget(TextureId target) = 0;  // 0: the window
  virtual void clear(Color4 color) = 0;
  virtual void setClip(std::optional<RectI> clip) = 0;
  // texture 0 draws plain colour.
  virtual void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             BlendMode blend) = 0;
  virtual Pixmap readPixels() = 0;  // the current target
  virtual void present() = 0;
  // Called once a frame before its logic: a renderer that puts off freeing textures catches up here.
  virtual void catchUp() {}
  virtual int outputWidth() const = 0;  // pixels of the window's drawing surface
  virtual int outputHeight() const = 0;
};

class ImageDecoder {
 public:
  virtual ~ImageDecoder() = default;
  // PNG or JPEG bytes; nullopt when they cannot be decoded. Must be safe to call from several threads at once.
  virtual std::optional<Pixmap> decode(std::span<const uint8_t> bytes) = 0;
};

enum class TextAlign { kLeft, kCenter, kRight };

class FontRasterizer {
 public:
  virtual ~FontRasterizer() = default;
  // Renders UTF-8 text (lines split at '\n') in white; the label tints it. pixelSize is the font size in pixels.
  virtual Pixmap render(std::string_view utf8, const std::string& fontName, float pixelSize, TextAlign align) = 0;
  // True when every character of the text has a glyph in the font or its fallbacks.
  virtual bool hasGlyphs(std::string_view utf8, const std::string& fontName) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void preloadMusic(const std::string& path) = 0;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;  // 0..1
  virtual void preloadEffect(const std::string& path) = 0;
  virtual int playEffect(const std::string& path, bool loop) = 0;  // answers an effect id
  virtual void setEffectsVolume(float volume) = 0;
};

// Persistent key/value settings. Writes since the last commit() become durable together (one frame's writes).
class Store {
 public:
  virtual ~Store() = default;
  virtual std::optional<int32_t> getInt(std::string_view key) = 0;
  virtual void setInt(std::string_view key, int32_t value) = 0;
  virtual std::optional<float> getFloat(std::string_view key) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void commit() = 0;
};

struct TimeOfDay {
  int64_t seconds = 0;
  int32_t microseconds = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay now() = 0;
};

class Files {
 public:
  virtual ~Files() = default;
  // Reads a whole asset by its path relative to the asset root; nullopt when missing, unreadable or when the path
  // would leave the asset root.
  virtual std::optional<std::string> read(std::string_view relativePath) = 0;
};

// The host application's methods, called by name without arguments.
class Host {
 public:
  virtual ~Host() = default;
  virtual bool callVoid(std::string_view method) = 0;  // false when the host has no such method
  virtual std::optional<int> callInt(std::string_view method) = 0;
};

// Problems that a player would see: a picture, sound or font that cannot be loaded, a label that cannot be drawn.
// The game goes on; the desktop logs them, the replay tool fails the script.
class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void missingAsset(std::string_view path) = 0;
  virtual void badLabel(std::string_view text, std::string_view problem) = 0;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(std::string_view line) = 0;
};

// Everything the engine needs from outside; pointers stay owned by whoever assembled the platform.
struct Platform {
  Renderer* renderer = nullptr;
  ImageDecoder* images = nullptr;
  FontRasterizer* fonts = nullptr;
  Audio* audio = nullptr;
  Store* store = nullptr;
  Clock* clock = nullptr;
  Files* files = nullptr;
  Host* host = nullptr;
  Reporter* reporter = nullptr;
  LogSink* log = nullptr;
};

}  // namespace engine
