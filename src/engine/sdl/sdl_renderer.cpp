/*
 * Draws textured triangles through SDL and keeps textures behind numeric ids, where 0 means no
 * texture or, for a target, the picture or output itself. A draw goes first to copyRect, which
 * asks asRectCopy whether the triangles amount to a rectangular copy; if they do not,
 * drawTriangles hands them to SDL as geometry. What survey learns of the pixels when a texture is
 * created decides which cheaper copy is allowed. Destroyed textures wait in letGo_ until catchUp
 * frees them, a share per call. In a window, painting goes to picture_, which present scales into
 * the drawable before restoring the target.
 */
#include "engine/sdl/sdl_renderer.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace engine::sdl {

namespace {

// Alpha blending is also the fallback for a value that matches no case.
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

// A textured quad whose corners carry the four corners of an axis-aligned part of the texture and form a rectangle
// (any rotation, optionally mirrored) is drawn as a rotated copy of that part: exact sampling, and far faster in
// software than rasterising triangles.
struct RectCopy {
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
  SDL_RendererFlip flip;
};

// Positions in pixels; texture coordinates are compared in texels of their side (scale), so narrow parts count.
bool near(float a, float b, float scale = 1) {
  // With scale, a gap of one texel in a 2048 wide texture counts as 1, well over the limit; the
  // bare difference of 0.0005 would pass as equal.
  return std::fabs(a - b) * scale < 0.01f;
}

// The two triangles must cover the quad: they share one diagonal and use all four corners.
bool coversQuad(std::span<const Vertex> v, std::span<const int> indices, float texW, float texH) {
  // The usual order 0,1,2, 0,2,3 uses corners 0 and 2 twice and 1 and 3 once, so 0 and 2 are the
  // ends of the shared diagonal.
  if (v.size() != 4 || indices.size() != 6) return false;
  int uses[4] = {};
  for (int i : indices) {
    if (i < 0 || i > 3) return false;
    ++uses[i];
  }
  int shared[2];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    if (uses[i] < 1 || uses[i] > 2) return false;
    if (uses[i] == 2) shared[n++] = i;
  }
  if (n != 2) return false;
  const Vertex& a = v[static_cast<size_t>(shared[0])];
  const Vertex& b = v[static_cast<size_t>(shared[1])];
  // The ends of a diagonal differ in both u and v. If they shared either, the common edge would be
  // a side of the rectangle and the triangles would overlap instead of filling it.
  return !near(a.u, b.u, texW) && !near(a.v, b.v, texH);
}

// Returns the copy that gives the same picture as the triangles, or nullopt when a condition
// fails, so that the caller falls back to geometry.
std::optional<RectCopy> asRectCopy(std::span<const Vertex> v, std::span<const int> indices, int texW, int texH) {
  const auto tw = static_cast<float>(texW), th = static_cast<float>(texH);
  if (!coversQuad(v, indices, tw, th)) return std::nullopt;
  float uLow = std::min({v[0].u, v[1].u, v[2].u, v[3].u}), uHigh = std::max({v[0].u, v[1].u, v[2].u, v[3].u});
  float vLow = std::min({v[0].v, v[1].v, v[2].v, v[3].v}), vHigh = std::max({v[0].v, v[1].v, v[2].v, v[3].v});
  if (uLow < -0.001f || vLow < -0.001f || uHigh > 1.001f || vHigh > 1.001f) return std::nullopt;  // no wrapping
  const Vertex* corner[2][2] = {};  // [u][v], each low or high
  for (const Vertex& p : v) {
    bool u0 = near(p.u, uLow, tw), u1 = near(p.u, uHigh, tw), v0 = near(p.v, vLow, th), v1 = near(p.v, vHigh, th);
    if ((!u0 && !u1) || (!v0 && !v1)) return std::nullopt;
    // Sorts the vertices by texture corner, whatever order they came in. Four vertices with no
    // slot taken twice fill the four slots, which is why the pointers below can be followed
    // without a null check.
    const Vertex*& slot = corner[u1 ? 1 : 0][v1 ? 1 : 0];
    if (slot) return std::nullopt;
    slot = &p;
    // A copy has one colour modulation for the whole rectangle, so a gradient between corners has
    // to go through the triangles.
    if (p.color != v[0].color) return std::nullopt;
  }
  // Both edges are rounded and the size is their difference, so neighbouring parts meet without a
  // gap or overlap. In a texture 100 wide, u from 0.25 to 0.5 gives x 25 and w 25.
  SDL_Rect src{static_cast<int>(std::lround(uLow * texW)), static_cast<int>(std::lround(vLow * texH)), 0, 0};
  src.w = static_cast<int>(std::lround(uHigh * texW)) - src.x;
  src.h = static_cast<int>(std::lround(vHigh * texH)) - src.y;
  if (src.w <= 0 || src.h <= 0) return std::nullopt;
  const Vertex& o = *corner[0][0];
  float ux = corner[1][0]->x - o.x, uy = corner[1][0]->y - o.y;
  float vx = corner[0][1]->x - o.x, vy = corner[0][1]->y - o.y;
  // The fourth corner must lie where the two edges from the first one lead, or the shape is no
  // parallelogram.
  if (!near(corner[1][1]->x, o.x + ux + vx) || !near(corner[1][1]->y, o.y + uy + vy)) return std::nullopt;
  float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
  // The dot product over w * h is the cosine of the angle between the edges; under 0.01 they are
  // within about 0.6 degrees of square. Sides of almost no length are turned away first, as they
  // have no direction to measure.
  if (w < 0.01f || h < 0.01f || std::fabs(ux * vx + uy * vy) > 0.01f * w * h) return std::nullopt;
  // SDL turns the unrotated box about its middle, so the box is laid around the quad's centre and
  // not from its first corner.
  float cx = o.x + (ux + vx) / 2, cy = o.y + (uy + vy) / 2;
  // A negative cross product means the v edge lies on the other side of the u edge than in the
  // texture. One vertical flip covers either mirroring: a picture mirrored left to right has its u
  // edge pointing left, which gives 180 degrees plus the flip.
  bool mirrored = ux * vy - uy * vx < 0;
  double angle = std::atan2(uy, ux) * 180.0 / M_PI;
  // At the texture's own scale, upright: whole pixels on both sides, so that the copy is a plain one.
  if (std::fabs(w - static_cast<float>(src.w)) < 1 && std::fabs(h - static_cast<float>(src.h)) < 1 &&
      std::fabs(angle) < 0.001) {
    // The size snaps to the source and the position to a whole pixel: a part 64 wide drawn 63.6
    // wide around x 100.3 becomes 64 wide at round(68.3) = 68.
    w = static_cast<float>(src.w);
    h = static_cast<float>(src.h);
    return RectCopy{
        src, {std::round(cx - w / 2), std::round(cy - h / 2), w, h}, 0.0, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
  }
  return RectCopy{src, {cx - w / 2, cy - h / 2, w, h}, angle, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

}  // namespace

// The smaller of the two ratios fits both sides. A 960x640 picture in a 1920x1080 drawable scales
// by min(2, 1.6875), giving 1620x1080 at x 150, y 0. A side that is not positive gives an empty
// rectangle.
RectI letterbox(int pictureW, int pictureH, int drawableW, int drawableH) {
  if (pictureW <= 0 || pictureH <= 0 || drawableW <= 0 || drawableH <= 0) return {0, 0, 0, 0};
  double scale = std::min(static_cast<double>(drawableW) / pictureW, static_cast<double>(drawableH) / pictureH);
  int w = std::max(1, static_cast<int>(std::lround(pictureW * scale)));
  int h = std::max(1, static_cast<int>(std::lround(pictureH * scale)));
  return {(drawableW - w) / 2, (drawableH - h) / 2, w, h};
}

// Goes from window units to drawable pixels, then takes off the bar and undoes the scale. With a
// 960x540 window on a 1920x1080 drawable and a 960x640 picture, (480, 270) becomes pixel (960,
// 540) and then picture point (480, 320).
std::optional<Vec2> windowToPicture(float x, float y, int windowW, int windowH, int drawableW, int drawableH,
                                    int pictureW, int pictureH) {
  if (windowW <= 0 || windowH <= 0) return std::nullopt;
  float px = x * static_cast<float>(drawableW) / static_cast<float>(windowW);
  float py = y * static_cast<float>(drawableH) / static_cast<float>(windowH);
  RectI area = letterbox(pictureW, pictureH, drawableW, drawableH);
  // The right and bottom edges are outside, as the first pixel after the picture already belongs
  // to the bar.
  if (area.w <= 0 || px < area.x || py < area.y || px >= area.x + area.w || py >= area.y + area.h) return std::nullopt;
  return Vec2{(px - area.x) * pictureW / area.w, (py - area.y) * pictureH / area.h};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::optional<RectI> pictureSize) : renderer_(renderer) {
  if (pictureSize) {
    width_ = pictureSize->w;
    height_ = pictureSize->h;
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    // Without blending, present() puts the picture's colours on the window as they are, whatever
    // alpha the drawing left in them.
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  } else {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  }
  // Without a picture size picture_ is null, which SDL takes as the renderer's own output.
  SDL_SetRenderTarget(renderer_, picture_);
}

SdlRenderer::~SdlRenderer() {
  shutdown();
}

// Textures go before the renderer, since destroying an SDL renderer ends the life of its textures
// too. Clearing renderer_ makes a second call, such as the destructor's, do nothing.
void SdlRenderer::shutdown() {
  if (!renderer_) return;
  for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
  textures_.clear();
  for (SDL_Texture* texture : letGo_) SDL_DestroyTexture(texture);
  letGo_.clear();
  if (picture_) SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

namespace {

// Alpha, uniformity and the visible part. Pixels are read as words, alpha in the top byte (RGBA bytes in memory).
void survey(const Pixmap& pixels, bool& opaque, std::optional<Color4>& uniform, RectI& visible) {
  const int w = pixels.width, h = pixels.height;
  const size_t count = static_cast<size_t>(w) * h;
  const uint8_t* bytes = pixels.rgba.data();
  auto at = [bytes](size_t i) {
    uint32_t word;
    std::memcpy(&word, bytes + 4 * i, 4);
    return word;
  };
  constexpr uint32_t kAlpha = 0xFF000000u;
  const uint32_t first = at(0);
  // The AND keeps an alpha bit only where no pixel lacks it, and the XOR gathers any bit that
  // departs from the first pixel. One pass thus answers both questions.
  uint32_t allAlpha = kAlpha, differs = 0;
  for (size_t i = 0; i < count; ++i) {
    uint32_t word = at(i);
    allAlpha &= word;
    differs |= word ^ first;
  }
  opaque = (allAlpha & kAlpha) == kAlpha;
  if (differs == 0) uniform = Color4{pixels.rgba[0], pixels.rgba[1], pixels.rgba[2], pixels.rgba[3]};
  visible = {0, 0, w, h};
  if (opaque) return;
  auto alphaAt = [&](int x, int y) { return at(static_cast<size_t>(y) * w + x) & kAlpha; };
  auto rowEmpty = [&](int y) {
    uint32_t any = 0;
    for (int x = 0; x < w; ++x) any |= alphaAt(x, y);
    return any == 0;
  };
  int top = 0, bottom = h - 1;
  while (top < h && rowEmpty(top)) ++top;
  // With no visible pixel the rectangle is empty. Returning here also lets the scan from the
  // bottom run without a bound, as row top is known to stop it.
  if (top == h) {
    visible = {0, 0, 0, 0};
    return;
  }
  while (rowEmpty(bottom)) --bottom;
  // The bounds start at the opposite sides and move outwards, so a row is searched only beyond
  // what is already covered. With visible pixels at (2, 3) and (5, 4), row 3 sets left and right
  // to 2, row 4 moves right to 5, and the result is {2, 3, 4, 2}.
  int left = w - 1, right = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < left; ++x) {
      if (alphaAt(x, y)) {
        left = x;
        break;
      }
    }
    for (int x = w - 1; x > right; --x) {
      if (alphaAt(x, y)) {
        right = x;
        break;
      }
    }
  }
  visible = {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TextureId SdlRenderer::createTexture(const Pixmap& pixels) {
  if (!renderer_ || pixels.empty() || pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4)
    return 0;
  // Kept in the output's own format: copies then need no per-pixel conversion.
  // Converted straight into the texture's own pixels, which a streaming texture lays open.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels.width, pixels.height);
  if (!texture) return 0;
  void* target = nullptr;
  // SDL chooses the pitch, and a row may take more bytes than width * 4, so the conversion is
  // given the value it reports.
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &target, &pitch) != 0) {
    SDL_DestroyTexture(texture);
    return 0;
  }
  SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4,
                    SDL_PIXELFORMAT_ARGB8888, target, pitch);
  SDL_UnlockTexture(texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Stored entry;
  entry.texture = texture;
  survey(pixels, entry.opaque, entry.uniform, entry.visible);
  entry.cropped = entry.visible.w != pixels.width || entry.visible.h != pixels.height;
  TextureId id = next_++;
  textures_[id] = entry;
  return id;
}

TextureId SdlRenderer::createTarget(int width, int height) {
  if (!renderer_ || width <= 0 || height <= 0) return 0;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return 0;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  TextureId id = next_++;
  // A target's pixels change after this, so nothing is claimed of them: not opaque, not uniform,
  // visible throughout. That keeps copyRect from using shortcuts that rest on the contents.
  textures_[id] = Stored{texture, false, std::nullopt, {0, 0, width, height}, false};
  return id;
}

void SdlRenderer::destroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  // The target is switched back while the entry still exists, so drawing does not go on into a
  // texture that is about to be freed.
  if (target_ == id) setTarget(0);
  letGo_.push_back(it->second.texture);
  textures_.erase(it);
}

void SdlRenderer::catchUp() {
  size_t freed = 0;
  size_t count = 0;
  // The budget is 8 MiB, tested before each texture: 1024x1024 ones take 4 MiB apiece and go two
  // per call, while a single one above the budget still goes. The longest waiting are freed first.
  while (count < letGo_.size() && (count == 0 || freed < kFreedPerFrame)) {
    SDL_Texture* texture = letGo_[count++];
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    freed += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    SDL_DestroyTexture(texture);
  }
  letGo_.erase(letGo_.begin(), letGo_.begin() + static_cast<long>(count));
#ifdef __GLIBC__
  // The last of a batch (a screen's pictures): the small ones' memory lies scattered through the heap, and only a
  // trim hands the pages between live blocks back.
  if (count > 0 && letGo_.empty()) malloc_trim(0);
#endif
}

const SdlRenderer::Stored* SdlRenderer::stored(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second;
}

SDL_Texture* SdlRenderer::find(TextureId id) const {
  const Stored* entry = stored(id);
  return entry ? entry->texture : nullptr;
}

void SdlRenderer::setTarget(TextureId target) {
  SDL_Texture* texture = target ? find(target) : picture_;
  // An unknown id leaves the current target in place; 0 selects the picture, or the output when
  // there is none.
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

// SDL clears the whole target here, whatever clip rectangle is set.
void SdlRenderer::clear(Color4 color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(std::optional<RectI> clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // A negative width or height is taken as zero, so it cannot reach SDL.
  SDL_Rect rect{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

// True means the draw is dealt with, even if nothing had to be painted; false sends the caller on
// to the triangles.
bool SdlRenderer::copyRect(const Stored& entry, std::span<const Vertex> vertices, std::span<const int> indices,
                           BlendMode blend) {
  SDL_Texture* texture = entry.texture;
  int texW = 0, texH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  std::optional<RectCopy> copy = asRectCopy(vertices, indices, texW, texH);
  if (!copy) return false;
  // A turned copy without blending would also write the empty corners of its box.
  if (blend == BlendMode::kNone && copy->angle != 0) return false;
  // The first vertex speaks for the four, since asRectCopy rejects differing colours.
  const Color4& c = vertices[0].color;
  const bool upright = copy->angle == 0 && copy->flip == SDL_FLIP_NONE;
  const bool unscaled =
      upright && copy->dst.w == static_cast<float>(copy->src.w) && copy->dst.h == static_cast<float>(copy->src.h);
  if (blend == BlendMode::kAlpha) {
    // Blending what is fully transparent leaves every pixel as it was.
    if (c.a == 0 || entry.visible.w == 0) return true;
    if (entry.uniform && upright) {
      // One colour throughout: the blended fill computes the same pixels as the blended copy, at far less cost.
      auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
      // The picture's colour is multiplied by the vertex colour as SDL's modulation would do: 200
      // under 128 gives 200 * 128 / 255 = 100.
      const Color4& u = *entry.uniform;
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, times(u.r, c.r), times(u.g, c.g), times(u.b, c.b), times(u.a, c.a));
      SDL_RenderFillRectF(renderer_, &copy->dst);
      return true;
    }
    if (unscaled && entry.cropped) {
      // Only the part with visible pixels is blended.
      SDL_Rect part;
      SDL_Rect visible{entry.visible.x, entry.visible.y, entry.visible.w, entry.visible.h};
      if (!SDL_IntersectRect(&copy->src, &visible, &part)) return true;
      // At one texel per pixel the texel offset can be added to the position as it is. Source {0,
      // 0, 64, 64} drawn at (100, 50) with visible part {10, 20, 16, 8} becomes a 16x8 copy at
      // (110, 70).
      copy->dst.x += static_cast<float>(part.x - copy->src.x);
      copy->dst.y += static_cast<float>(part.y - copy->src.y);
      copy->dst.w = static_cast<float>(part.w);
      copy->dst.h = static_cast<float>(part.h);
      copy->src = part;
    }
    // An opaque picture at its own scale is the same copied as blended.
    if (entry.opaque && c.a == 255 && unscaled) blend = BlendMode::kNone;
  }
  SDL_SetTextureBlendMode(texture, toSdl(blend));
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopyExF(renderer_, texture, &copy->src, &copy->dst, copy->angle, nullptr, copy->flip);
  // Modulation stays with the texture between draws, and the triangle path sets nothing but the
  // blend mode, so it is put back to neutral here.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void SdlRenderer::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                BlendMode blend) {
  if (!renderer_ || vertices.empty()) return;
  const Stored* entry = texture ? stored(texture) : nullptr;
  // Id 0 asks for plain coloured triangles, but an id that is not known draws nothing.
  if (texture && !entry) return;
  if (entry && copyRect(*entry, vertices, indices, blend)) return;
  if (entry) {
    SDL_SetTextureBlendMode(entry->texture, toSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, toSdl(blend));
  }
  static std::vector<SDL_Vertex> scratch;  // the frame thread's only; kept to spare an allocation per draw
  scratch.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    // SDL refuses the whole draw for a coordinate outside 0..1, as rounding leaves at a picture's edge.
    scratch[i] = SDL_Vertex{{v.x, v.y},
                            {v.color.r, v.color.g, v.color.b, v.color.a},
                            {std::clamp(v.u, 0.0f, 1.0f), std::clamp(v.v, 0.0f, 1.0f)}};
  }
  // Without indices SDL takes the vertices three by three in order.
  SDL_RenderGeometry(renderer_, entry ? entry->texture : nullptr, scratch.data(), static_cast<int>(scratch.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

// Reads the current target, not necessarily the picture, as RGBA bytes; a failed read gives an
// empty pixmap.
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
  // The window becomes the target just for this copy. Clearing it to black first paints the bars,
  // which the picture does not cover.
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
  // Drawing resumes where it was before the call: in the selected target, or in the picture when
  // none is selected.
  SDL_SetRenderTarget(renderer_, current ? current : picture_);
}

}  // namespace engine::sdl
