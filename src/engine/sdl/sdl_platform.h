#pragma once
// Assembles the SDL pieces of the engine's platform for one asset root and data folder: in a window for play, or
// headless (a software renderer on a surface, audio on the dummy driver) for replays and the benchmark.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/sdl/asset_files.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/clocks.h"
#include "engine/sdl/font_rasterizer.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sqlite_store.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine::sdl {

struct PlatformConfig {
  std::filesystem::path assetRoot;
  std::filesystem::path dataDir;
  int width = 960;  // window size in its own units (or headless pixels)
  int height = 640;
  bool headless = false;
  bool fullscreen = false;
  std::string title = "Latchkey";
};

// Writes engine log lines to stderr, or drops them.
class StderrLog : public LogSink {
 public:
  explicit StderrLog(bool enabled) : enabled_(enabled) {}
  void write(std::string_view line) override;

 private:
  bool enabled_;
};

// Logs what a player would see go wrong; the game carries on.
class LogReporter : public Reporter {
 public:
  void missingAsset(std::string_view path) override;
  void badLabel(std::string_view text, std::string_view problem) override;
};

// The game's picture fitted into a drawable, keeping the 3:2 shape the pictures are painted for.
RectI pictureSizeFor(int drawableW, int drawableH);

class SdlPlatform {
 public:
  // nullptr with *error set (one line) when SDL, the window or the renderer cannot be had.
  static std::unique_ptr<SdlPlatform> create(const PlatformConfig& config, std::string* error);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Renderer, images, fonts, audio, store, clock and files; the caller adds host, reporter and log.
  Platform platform();
  void setClock(Clock* clock) { clock_ = clock; }
  void setReporter(Reporter* reporter) { audio_->setReporter(reporter); }

  SDL_Window* window() const { return window_; }
  SdlRenderer& renderer() { return *renderer_; }
  SdlFontRasterizer& fonts() { return *fonts_; }
  SdlAudio& audio() { return *audio_; }
  SqliteStore& store() { return *store_; }
  AssetFiles& files() { return *files_; }
  Size pictureSize() const;

 private:
  SdlPlatform() = default;

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless output
  std::unique_ptr<AssetFiles> files_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlImageDecoder> images_;
  std::unique_ptr<SdlFontRasterizer> fonts_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SqliteStore> store_;
  SystemClock systemClock_;
  Clock* clock_ = &systemClock_;
};

}  // namespace engine::sdl
