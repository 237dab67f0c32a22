#include "engine/sdl/sdl_platform.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <string>
#include <vector>

namespace engine::sdl {

void StderrLog::write(std::string_view line) {
  if (enabled_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void LogReporter::missingAsset(std::string_view path) {
  std::fprintf(stderr, "latchkey: cannot load %.*s\n", static_cast<int>(path.size()), path.data());
}

void LogReporter::badLabel(std::string_view text, std::string_view problem) {
  std::fprintf(stderr, "latchkey: label \"%.*s\": %.*s\n", static_cast<int>(text.size()), text.data(),
               static_cast<int>(problem.size()), problem.data());
}

RectI pictureSizeFor(int drawableW, int drawableH) {
  // Largest 3:2 rectangle inside the drawable.
  if (drawableW * 2 > drawableH * 3) return {0, 0, drawableH * 3 / 2, drawableH};
  return {0, 0, drawableW, drawableW * 2 / 3};
}

std::unique_ptr<SdlPlatform> SdlPlatform::create(const PlatformConfig& config, std::string* error) {
  auto fail = [&](const std::string& what) {
    *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (config.headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto set = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
  const bool chosenDriver = set("SDL_VIDEODRIVER");
  if (!config.headless && !chosenDriver && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    *error = "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
    return nullptr;
  }
  if (SDL_Init(config.headless ? 0 : SDL_INIT_VIDEO) != 0) return fail("cannot start SDL");
  if (!config.headless && !chosenDriver) {
    // With no display SDL falls back to drivers that show nothing; a player would face an invisible game.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
      SDL_Quit();
      *error = "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
      return nullptr;
    }
  }
  std::unique_ptr<SdlPlatform> p(new SdlPlatform);
#ifdef __GLIBC__
  // Picture buffers come from the system and go back to it when freed; else every decoding thread's heap would
  // keep the most it ever held. One heap for all threads: with a heap per decoding thread, the small blocks of
  // room after room spread over more and more pages (resident memory crept up by some 10 KiB a visit).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 1);
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = nullptr;
  std::optional<RectI> picture;
  if (config.headless) {
    p->surface_ = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!p->surface_) return fail("cannot make the picture surface");
    renderer = SDL_CreateSoftwareRenderer(p->surface_);
  } else {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    p->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, flags);
    if (!p->window_) return fail("cannot open a window");
    renderer = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer) {
      int w = 0;
      int h = 0;
      SDL_GetRendererOutputSize(renderer, &w, &h);
      picture = pictureSizeFor(w, h);
    }
  }
  if (!renderer) return fail("cannot make a renderer");
  p->renderer_ = std::make_unique<SdlRenderer>(renderer, picture);
  p->files_ = std::make_unique<AssetFiles>(config.assetRoot);
  p->images_ = std::make_unique<SdlImageDecoder>();
  p->fonts_ = std::make_unique<SdlFontRasterizer>();
  p->audio_ = std::make_unique<SdlAudio>(*p->files_, nullptr);
  p->store_ = std::make_unique<SqliteStore>(config.dataDir);
  return p;
}

SdlPlatform::~SdlPlatform() {
  // Children of SDL first, then SDL itself.
  store_.reset();
  audio_.reset();
  fonts_.reset();
  images_.reset();
  // Textures held by process-wide tables may be released after this; the renderer object stays behind, emptied,
  // so that their release finds nothing to free. It is reachable from here, not lost.
  renderer_->shutdown();
  static std::vector<std::unique_ptr<SdlRenderer>>* retired = new std::vector<std::unique_ptr<SdlRenderer>>;
  retired->push_back(std::move(renderer_));
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

Platform SdlPlatform::platform() {
  Platform platform;
  platform.renderer = renderer_.get();
  platform.images = images_.get();
  platform.fonts = fonts_.get();
  platform.audio = audio_.get();
  platform.store = store_.get();
  platform.clock = clock_;
  platform.files = files_.get();
  return platform;
}

Size SdlPlatform::pictureSize() const {
  return {static_cast<float>(renderer_->outputWidth()), static_cast<float>(renderer_->outputHeight())};
}

}  // namespace engine::sdl
