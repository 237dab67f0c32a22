#pragma once
// The engine's renderer on SDL_Renderer: textured triangles through SDL_RenderGeometry, render targets as
// SDL_TEXTUREACCESS_TARGET textures. In a window the game paints into a picture texture of fixed size, which
// present() scales onto the window keeping its shape (bars where the window's shape differs).

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Where the game's picture lies in a window's drawable, and how window points map onto picture pixels.
// The rectangle is in drawable pixels.
RectI letterbox(int pictureW, int pictureH, int drawableW, int drawableH);

// A point in window coordinates to picture pixels; nullopt inside the bars. windowW/H are the window's size in
// the units of its events, drawableW/H its size in pixels (they differ on dense displays).
std::optional<Vec2> windowToPicture(float x, float y, int windowW, int windowH, int drawableW, int drawableH,
                                    int pictureW, int pictureH);

class SdlRenderer : public Renderer {
 public:
  // Takes ownership of renderer. With a picture size (w, h) the game paints into a picture texture (a window); without,
  // straight into the renderer's output (a headless surface).
  SdlRenderer(SDL_Renderer* renderer, std::optional<RectI> pictureSize);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  TextureId createTexture(const Pixmap& pixels) override;
  TextureId createTarget(int width, int height) override;
  void destroyTexture(TextureId id) override;
  void setTarget(TextureId target) override;
  void clear(Color4 color) override;
  void setClip(std::optional<RectI> clip) override;
  void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override;
  Pixmap readPixels() override;
  void present() override;
  // Frees textures let go of in earlier frames, at most kFreedPerFrame bytes of them (and at least one).
  void catchUp() override;
  int outputWidth() const override { return width_; }
  int outputHeight() const override { return height_; }

  SDL_Renderer* sdl() const { return renderer_; }
  // Frees every SDL resource now; textures that outlive the renderer are then released as no-ops.
  void shutdown();
  size_t textureCount() const { return textures_.size(); }
  size_t lettingGo() const { return letGo_.size(); }  // let go of and not yet freed

 private:
  // What is known of a picture's pixels when it was made (nothing for a target, which is drawn into later).
  struct Stored {
    SDL_Texture* texture = nullptr;
    bool opaque = false;            // every pixel's alpha is 255
    std::optional<Color4> uniform;  // every pixel is this colour
    RectI visible{0, 0, 0, 0};      // the smallest rectangle holding every pixel whose alpha is not 0
    bool cropped = false;           // visible is less than the whole picture
  };
  SDL_Texture* find(TextureId id) const;
  const Stored* stored(TextureId id) const;
  RectI targetSize() const;
  // A copy of a texture's part that needs no triangles; true when it was drawn.
  bool copyRect(const Stored& texture, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);

  SDL_Renderer* renderer_;
  SDL_Texture* picture_ = nullptr;  // the window's game picture, or null when painting straight to the output
  int width_ = 0;
  int height_ = 0;
  TextureId next_ = 1;
  TextureId target_ = 0;
  std::unordered_map<TextureId, Stored> textures_;
  // Textures let go of and not yet freed: a screen that lets go of all its pictures at once would otherwise hold up
  // the frame it leaves in by the time it takes to free them.
  std::vector<SDL_Texture*> letGo_;
  static constexpr size_t kFreedPerFrame = 8u << 20;
};

}  // namespace engine::sdl
