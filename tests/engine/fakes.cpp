#include "fakes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace enginetest {

FakeRenderer::FakeRenderer(int width, int height) {
  window.width = width;
  window.height = height;
  window.rgba.assign(static_cast<size_t>(width * height * 4), 0);
}

TextureId FakeRenderer::createTexture(const Pixmap& pixels) {
  creatingThreads.insert(std::this_thread::get_id());
  textures[nextId] = pixels;
  // Ids start at 1 and are not reused after a texture is destroyed; 0 is left to mean the window
  // or no texture.
  return nextId++;
}

TextureId FakeRenderer::createTarget(int width, int height) {
  ++targetsCreated;
  Pixmap p;
  p.width = width;
  p.height = height;
  p.rgba.assign(static_cast<size_t>(width * height * 4), 0);
  textures[nextId] = p;
  return nextId++;
}

void FakeRenderer::clear(Color4 c) {
  Pixmap& s = surface();
  for (size_t i = 0; i < s.rgba.size(); i += 4) {
    s.rgba[i] = c.r, s.rgba[i + 1] = c.g, s.rgba[i + 2] = c.b, s.rgba[i + 3] = c.a;
  }
}

Color4 pixel(const Pixmap& p, int x, int y) {
  // Row 0 is the top, and nothing checks the range, so x and y must lie inside the picture.
  const uint8_t* q = &p.rgba[static_cast<size_t>((y * p.width + x) * 4)];
  return {q[0], q[1], q[2], q[3]};
}

static Color4 sample(const Pixmap* texture, float u, float v) {
  if (!texture) return {};
  // Takes the nearest texel without smoothing. The clamp matters at the far edge: u = 1 on a
  // picture 4 wide gives 4, which becomes column 3.
  int x = std::clamp(static_cast<int>(std::floor(u * texture->width)), 0, texture->width - 1);
  int y = std::clamp(static_cast<int>(std::floor(v * texture->height)), 0, texture->height - 1);
  return pixel(*texture, x, y);
}

void FakeRenderer::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                 BlendMode blend) {
  DrawCall call{texture, {}};
  // Indices are resolved here, so a recorded call has three vertices per triangle, even for
  // triangles skipped below as having no area.
  for (int i : indices) call.vertices.push_back(vertices[static_cast<size_t>(i)]);
  calls.push_back(call);
  const Pixmap* source = texture ? &textures.at(texture) : nullptr;
  Pixmap& dst = surface();
  for (size_t t = 0; t + 2 < call.vertices.size(); t += 3) {
    const Vertex& a = call.vertices[t];
    const Vertex& b = call.vertices[t + 1];
    const Vertex& c = call.vertices[t + 2];
    // Twice the signed area. The weights below are divided by it, so the sign cancels and both
    // windings are filled; a value near zero is skipped to avoid that division.
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-6f) continue;
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(dst.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(dst.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        // Pixels are tested at their centres: an edge from x = 10 to 14 covers columns 10 to 13.
        float px = x + 0.5f, py = y + 0.5f;
        float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
        float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
        float wc = 1 - wa - wb;
        // A zero weight counts as inside, so no gap opens along the edge two triangles share.
        if (wa < 0 || wb < 0 || wc < 0) continue;
        Color4 s = sample(source, wa * a.u + wb * b.u + wc * c.u, wa * a.v + wb * b.v + wc * c.v);
        auto lerp = [&](uint8_t va, uint8_t vb, uint8_t vc) { return (wa * va + wb * vb + wc * vc) / 255.0f; };
        float src[4] = {s.r * lerp(a.color.r, b.color.r, c.color.r), s.g * lerp(a.color.g, b.color.g, c.color.g),
                        s.b * lerp(a.color.b, b.color.b, c.color.b), s.a * lerp(a.color.a, b.color.a, c.color.a)};
        uint8_t* d = &dst.rgba[static_cast<size_t>((y * dst.width + x) * 4)];
        // With a source of 200 at half alpha over 100, normal blending gives 100 + 50 = 150 and
        // kAdd gives 100 + 100 = 200. kNone takes alpha as 1, so the source replaces what was
        // there.
        float alpha = blend == BlendMode::kNone ? 1.0f : src[3] / 255.0f;
        for (int k = 0; k < 3; ++k) {
          float out = blend == BlendMode::kAdd ? d[k] + src[k] * alpha : src[k] * alpha + d[k] * (1 - alpha);
          d[k] = static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, out) + 0.5f));
        }
        d[3] = static_cast<uint8_t>(std::min(255.0f, src[3] + d[3] * (1 - alpha) + 0.5f));
      }
    }
  }
}

std::optional<Pixmap> FakeDecoder::decode(std::span<const uint8_t> bytes) {
  ++decodes;
  {
    // The set needs the lock because decode may run on several threads at once; the counter is
    // atomic and does not.
    std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
  }
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  int w = 0, h = 0, r = 0, g = 0, b = 0;
  // Too few numbers, text that is not a number, or a size of zero or less all count as a failed
  // decode.
  if (!(in >> w >> h >> r >> g >> b) || w <= 0 || h <= 0) return std::nullopt;
  return bands(w, h, {{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255}});
}

Pixmap FakeFonts::render(std::string_view utf8, const std::string&, float pixelSize, TextAlign) {
  if (utf8.empty()) return {};
  return bands(static_cast<int>(utf8.size()) * 6, static_cast<int>(pixelSize), {{255, 255, 255, 255}});
}

std::optional<std::string> FakeFiles::read(std::string_view path) {
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

Pixmap bands(int width, int height, std::vector<Color4> colours) {
  Pixmap p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<size_t>(width * height * 4));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Integer division splits the width evenly: with two colours over 8 columns, 0 to 3 take the
      // first and 4 to 7 the second. The list must not be empty.
      Color4 c = colours[static_cast<size_t>(x * static_cast<int>(colours.size()) / width)];
      uint8_t* q = &p.rgba[static_cast<size_t>((y * width + x) * 4)];
      q[0] = c.r, q[1] = c.g, q[2] = c.b, q[3] = c.a;
    }
  }
  return p;
}

void EngineTest::SetUp() {
  Platform platform;
  platform.renderer = &renderer;
  platform.images = &decoder;
  platform.fonts = &fonts;
  platform.files = &files;
  platform.reporter = &reporter;
  platform.log = &logs;
  director().setPlatform(platform);
  director().setWinSize({kWidth, kHeight});
  // The director outlives each test, so a stopAnimation or a factory left by an earlier test is
  // undone here.
  director().startAnimation();
  director().setEmptyStackFactory(nullptr);
}

void EngineTest::TearDown() {
  // The scenes go first, while the renderer is still connected; then the director drops its
  // pointers to the fakes, which die with the fixture.
  director().end();
  director().setPlatform({});
}

}  // namespace enginetest
