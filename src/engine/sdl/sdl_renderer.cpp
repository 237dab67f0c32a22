#include "engine/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace engine::sdl {

namespace {

SDL_BlendMode toSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::kAdd:
      return SDL_BLENDMODE_ADD;
    case BlendMode::kNone:
      return SDL_BLENDMODE_NONE;
    case BlendMode::kAlpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// A textured quad whose corners carry the texture's four corners and form a rectangle (any rotation, optionally
// mirrored) is drawn as a rotated copy: exact sampling, and far faster in software than rasterising triangles.
struct RectCopy {
  SDL_FRect dst;
  double angle;
  SDL_RendererFlip flip;
};

bool near(float a, float b) {
  return std::fabs(a - b) < 0.01f;
}

std::optional<RectCopy> asRectCopy(std::span<const Vertex> v, std::span<const int> indices) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (v.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), kQuad)) return std::nullopt;
  const Vertex* corner[2][2] = {};  // [u][v], each 0 or 1
  for (const Vertex& p : v) {
    bool u0 = near(p.u, 0), u1 = near(p.u, 1), v0 = near(p.v, 0), v1 = near(p.v, 1);
    if ((!u0 && !u1) || (!v0 && !v1)) return std::nullopt;
    const Vertex*& slot = corner[u1 ? 1 : 0][v1 ? 1 : 0];
    if (slot) return std::nullopt;
    slot = &p;
    if (p.color.r != v[0].color.r || p.color.g != v[0].color.g || p.color.b != v[0].color.b ||
        p.color.a != v[0].color.a)
      return std::nullopt;
  }
  const Vertex& o = *corner[0][0];
  float ux = corner[1][0]->x - o.x, uy = corner[1][0]->y - o.y;
  float vx = corner[0][1]->x - o.x, vy = corner[0][1]->y - o.y;
  if (!near(corner[1][1]->x, o.x + ux + vx) || !near(corner[1][1]->y, o.y + uy + vy)) return std::nullopt;
  float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
  if (w < 0.01f || h < 0.01f || std::fabs(ux * vx + uy * vy) > 0.01f * w * h) return std::nullopt;
  float cx = o.x + (ux + vx) / 2, cy = o.y + (uy + vy) / 2;
  bool mirrored = ux * vy - uy * vx < 0;
  return RectCopy{
      {cx - w / 2, cy - h / 2, w, h}, std::atan2(uy, ux) * 180.0 / M_PI, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

}  // namespace

RectI letterbox(int pictureW, int pictureH, int drawableW, int drawableH) {
  if (pictureW <= 0 || pictureH <= 0 || drawableW <= 0 || drawableH <= 0) return {0, 0, 0, 0};
  double scale = std::min(static_cast<double>(drawableW) / pictureW, static_cast<double>(drawableH) / pictureH);
  int w = std::max(1, static_cast<int>(std::lround(pictureW * scale)));
  int h = std::max(1, static_cast<int>(std::lround(pictureH * scale)));
  return {(drawableW - w) / 2, (drawableH - h) / 2, w, h};
}

std::optional<Vec2> windowToPicture(float x, float y, int windowW, int windowH, int drawableW, int drawableH,
                                    int pictureW, int pictureH) {
  if (windowW <= 0 || windowH <= 0) return std::nullopt;
  float px = x * static_cast<float>(drawableW) / static_cast<float>(windowW);
  float py = y * static_cast<float>(drawableH) / static_cast<float>(windowH);
  RectI area = letterbox(pictureW, pictureH, drawableW, drawableH);
  if (area.w <= 0 || px < area.x || py < area.y || px >= area.x + area.w || py >= area.y + area.h) return std::nullopt;
  return Vec2{(px - area.x) * pictureW / area.w, (py - area.y) * pictureH / area.h};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::optional<RectI> pictureSize) : renderer_(renderer) {
  if (pictureSize) {
    width_ = pictureSize->w;
    height_ = pictureSize->h;
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  } else {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  }
  SDL_SetRenderTarget(renderer_, picture_);
}

SdlRenderer::~SdlRenderer() {
  shutdown();
}

void SdlRenderer::shutdown() {
  if (!renderer_) return;
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  textures_.clear();
  if (picture_) SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

TextureId SdlRenderer::createTexture(const Pixmap& pixels) {
  if (!renderer_ || pixels.empty() || pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4)
    return 0;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!texture) return 0;
  SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  TextureId id = next_++;
  textures_[id] = texture;
  return id;
}

TextureId SdlRenderer::createTarget(int width, int height) {
  if (!renderer_ || width <= 0 || height <= 0) return 0;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return 0;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  TextureId id = next_++;
  textures_[id] = texture;
  return id;
}

void SdlRenderer::destroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  if (target_ == id) setTarget(0);
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

SDL_Texture* SdlRenderer::find(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second;
}

void SdlRenderer::setTarget(TextureId target) {
  SDL_Texture* texture = target ? find(target) : picture_;
  if (target && !texture) return;
  target_ = target;
  SDL_SetRenderTarget(renderer_, texture);
}

RectI SdlRenderer::targetSize() const {
  RectI size{0, 0, width_, height_};
  if (SDL_Texture* texture = target_ ? find(target_) : nullptr)
    SDL_QueryTexture(texture, nullptr, nullptr, &size.w, &size.h);
  return size;
}

void SdlRenderer::clear(Color4 color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(std::optional<RectI> clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect rect{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                BlendMode blend) {
  if (!renderer_ || vertices.empty()) return;
  SDL_Texture* sdlTexture = texture ? find(texture) : nullptr;
  if (texture && !sdlTexture) return;
  if (sdlTexture) {
    SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, toSdl(blend));
  }
  if (sdlTexture) {
    if (std::optional<RectCopy> copy = asRectCopy(vertices, indices)) {
      const Color4& c = vertices[0].color;
      SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(sdlTexture, c.a);
      SDL_RenderCopyExF(renderer_, sdlTexture, nullptr, &copy->dst, copy->angle, nullptr, copy->flip);
      SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
      SDL_SetTextureAlphaMod(sdlTexture, 255);
      return;
    }
  }
  static std::vector<SDL_Vertex> scratch;  // the frame thread's only; kept to spare an allocation per draw
  scratch.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    scratch[i] = SDL_Vertex{{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
  }
  SDL_RenderGeometry(renderer_, sdlTexture, scratch.data(), static_cast<int>(scratch.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

Pixmap SdlRenderer::readPixels() {
  RectI size = targetSize();
  if (!renderer_ || size.w <= 0 || size.h <= 0) return {};
  Pixmap pixmap{size.w, size.h, std::vector<uint8_t>(static_cast<size_t>(size.w) * size.h * 4)};
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixmap.rgba.data(), size.w * 4) != 0) return {};
  return pixmap;
}

void SdlRenderer::present() {
  if (!picture_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  int drawableW = 0;
  int drawableH = 0;
  SDL_GetRendererOutputSize(renderer_, &drawableW, &drawableH);
  RectI box = letterbox(width_, height_, drawableW, drawableH);
  SDL_Rect area{box.x, box.y, box.w, box.h};
  SDL_RenderCopy(renderer_, picture_, nullptr, &area);
  SDL_RenderPresent(renderer_);
  SDL_Texture* current = target_ ? find(target_) : nullptr;
  SDL_SetRenderTarget(renderer_, current ? current : picture_);
}

}  // namespace engine::sdl
