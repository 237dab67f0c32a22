#include "kit/light.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kit/field.h"

namespace art {

void ambient(Canvas& cv, Color c) {
  std::vector<float>& map = cv.lightMap();
  for (size_t i = 0; i < map.size(); i += 3) {
    map[i] = static_cast<float>(c.r);
    map[i + 1] = static_cast<float>(c.g);
    map[i + 2] = static_cast<float>(c.b);
  }
}

void lightPool(Canvas& cv, double x, double y, double rx, double ry, Color c, double strength) {
  Point p = cv.toDevice({x, y});
  double z = cv.zoom();
  int w = cv.width();
  int h = cv.height();
  std::vector<float> across(w);
  for (int i = 0; i < w; i++) across[i] = static_cast<float>(std::exp(-std::pow((i - p.x) / (rx * z), 2)));
  for (int j = 0; j < h; j++) {
    float down = static_cast<float>(strength * std::exp(-std::pow((j - p.y) / (ry * z), 2)));
    if (down > .002f)
      for (int i = 0; i < w; i++) cv.addLight(i, j, c, across[i] * down);
  }
}

void lightPatch(Canvas& cv, const Shape& s, Color c, double strength, double blur) {
  Field f = shapeMask(cv, s, blur * cv.zoom() * 3);
  f.blur(blur * cv.zoom());
  for (int j = std::max(0, f.y); j < std::min(cv.height(), f.y + f.h); j++)
    for (int i = std::max(0, f.x); i < std::min(cv.width(), f.x + f.w); i++)
      cv.addLight(i, j, c, static_cast<float>(strength) * f.at(i - f.x, j - f.y));
}

void glow(Canvas& cv, const Shape& s) {
  cv.markGlow(s, true, true);
}

void shine(Canvas& cv, const Shape& s) {
  cv.markGlow(s, true);
}

void lightFitting(Canvas& cv, const Shape& s) {
  cv.recordLight("light fitting", s, -2);
}

void haze(Canvas& cv, const Shape& s, const Paint& p, double blur) {
  cv.later([&cv, s, p, blur] {
    Field f = shapeMask(cv, s, blur * cv.zoom() * 3);
    f.blur(blur * cv.zoom());
    cairo_save(cv.cr());
    cairo_set_operator(cv.cr(), CAIRO_OPERATOR_SCREEN);
    stampField(cv, f, p);
    cairo_restore(cv.cr());
  });
}

void lampAir(Canvas& cv, Point c, double r, double a) {
  haze(cv, ellipse(c.x, c.y, r, r), Paint::radial(c, r, {{0, Color::hex(0xffe6b0, a)}, {1, Color::hex(0xffd090, 0)}}),
       3);
}

void motes(Canvas& cv, Rect r, int count) {
  cv.later([&cv, r, count] {
    Rng& rng = cv.rng();
    for (int i = 0; i < count; i++) {
      double x = rng.uniform(r.x, r.right());
      double y = rng.uniform(r.y, r.bottom());
      double k = rng.uniform(.6, 1.4);
      Color mote = Color::hex(0xfff6d8, rng.uniform(.3, .8));
      cv.fill(ellipse(x, y, k), Paint::radial({x, y}, k, {{0, mote}, {1, mote.alpha(0)}}));
    }
  });
}

namespace {

float luma(float r, float g, float b) { return .299f * r + .587f * g + .114f * b; }

float smoothstep(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// A picture in floats: unpremultiplied colour and its coverage.
struct Pixels {
  int w = 0;
  int h = 0;
  std::vector<float> rgb;  // 3 a pixel
  std::vector<float> a;
};

// `value` blurred where the picture is drawn: weighted by coverage, so the clear ground of a sprite neither darkens
// nor lightens what lies near its edge: a 3 x 3 binomial blur (about .85 pixels).
std::vector<float> tight(const Pixels& px, const std::vector<float>& value) {
  int w = px.w;
  int h = px.h;
  size_t n = px.a.size();
  std::vector<float> num(n), den(n), rowNum(n), rowDen(n);
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      size_t k = static_cast<size_t>(j) * w + i;
      size_t l = i > 0 ? k - 1 : k;
      size_t r = i < w - 1 ? k + 1 : k;
      rowNum[k] = value[l] * px.a[l] + 2 * value[k] * px.a[k] + value[r] * px.a[r];
      rowDen[k] = px.a[l] + 2 * px.a[k] + px.a[r];
    }
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      size_t k = static_cast<size_t>(j) * w + i;
      size_t u = j > 0 ? k - w : k;
      size_t d = j < h - 1 ? k + w : k;
      float a = rowDen[u] + 2 * rowDen[k] + rowDen[d];
      num[k] = a > 1e-4f ? (rowNum[u] + 2 * rowNum[k] + rowNum[d]) / a : value[k];
    }
  return num;
}

// `value` blurred by `sigma` pixels on a picture four times smaller, which is as good for so wide a blur and sixteen
// times cheaper; weighted by `weight` where one is given.
std::vector<float> wide(int w, int h, const std::vector<float>& value, const std::vector<float>* weight, double sigma) {
  constexpr int kStep = 4;
  int sw = (w + kStep - 1) / kStep;
  int sh = (h + kStep - 1) / kStep;
  Field num{0, 0, sw, sh, std::vector<float>(static_cast<size_t>(sw) * sh)};
  Field den = num;
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      size_t k = static_cast<size_t>(j) * w + i;
      size_t s = static_cast<size_t>(j / kStep) * sw + i / kStep;
      float a = weight ? (*weight)[k] : 1.f;
      num.v[s] += value[k] * a;
      den.v[s] += a;
    }
  num.blur(sigma / kStep);
  den.blur(sigma / kStep);
  std::vector<float> out(value.size());
  int lastX = std::max(sw - 2, 0);
  int lastY = std::max(sh - 2, 0);
  for (int j = 0; j < h; j++) {
    float fy = std::clamp((j + .5f) / kStep - .5f, 0.f, sh - 1.f);
    int y0 = std::min(static_cast<int>(fy), lastY);
    int y1 = std::min(y0 + 1, sh - 1);
    float ty = fy - y0;
    for (int i = 0; i < w; i++) {
      float fx = std::clamp((i + .5f) / kStep - .5f, 0.f, sw - 1.f);
      int x0 = std::min(static_cast<int>(fx), lastX);
      int x1 = std::min(x0 + 1, sw - 1);
      float tx = fx - x0;
      auto at = [&](const Field& f) {
        const float* top = &f.v[static_cast<size_t>(y0) * sw];
        const float* bottom = &f.v[static_cast<size_t>(y1) * sw];
        return (top[x0] * (1 - tx) + top[x1] * tx) * (1 - ty) + (bottom[x0] * (1 - tx) + bottom[x1] * tx) * ty;
      };
      size_t k = static_cast<size_t>(j) * w + i;
      float a = at(den);
      out[k] = a > 1e-4f ? at(num) / a : value[k];
    }
  }
  return out;
}

// How much contour ink each pixel takes: only on silhouettes, steps of large contrast between two broad areas, and
// only on the darker side of the step: the pixel at the step and, a little lighter, the one behind it, so the line is
// about two pixels wide on a wall and never spills onto the lighter shape. Along each of eight directions the
// pixel behind the step and the one three in must match, the pixel beyond the step's lighter neighbour and the one
// four beyond must match, and the two pairs must differ: a thin line, a mortar joint or a small repeated pattern fails the test and keeps its own colour.
// The colours are read slightly blurred, so a speckled texture draws no ink; soft gradients and the light map, applied
// later, draw none either.
std::vector<float> contourInk(const Pixels& px) {
  int w = px.w;
  int h = px.h;
  size_t n = px.a.size();
  std::vector<float> y(n), o1(n), o2(n);
  for (size_t k = 0; k < n; k++) {
    const float* c = &px.rgb[3 * k];
    y[k] = luma(c[0], c[1], c[2]);
    o1[k] = c[0] - c[1];
    o2[k] = c[2] - .5f * (c[0] + c[1]);
  }
  std::vector<float> by = tight(px, y), b1 = tight(px, o1), b2 = tight(px, o2);
  auto apart = [&](size_t a, size_t b) {
    return std::max({std::abs(by[a] - by[b]), .5f * std::abs(b1[a] - b1[b]), .5f * std::abs(b2[a] - b2[b])});
  };
  constexpr int kIn = 3;   // how far into the darker area it must stay alike
  constexpr int kOut = 4;  // how far into the lighter one
  std::vector<float> ink(n, 0.f);
  std::vector<ptrdiff_t> towards(n, 0);  // the step to the lighter neighbour
  for (int j = kOut; j < h - kOut; j++)
    for (int i = kOut; i < w - kOut; i++) {
      size_t k = static_cast<size_t>(j) * w + i;
      if (px.a[k] < .5f) continue;
      float step = 0;
      for (int di = -1; di <= 1; di++)
        for (int dj = -1; dj <= 1; dj++) {
          if (!di && !dj) continue;
          ptrdiff_t u = static_cast<ptrdiff_t>(dj) * w + di;
          size_t near = k + u, far = k + kOut * u, back = k - kIn * u;
          if (by[near] <= by[k] || px.a[near] < .5f || px.a[far] < .5f || px.a[back] < .5f) continue;
          // Each side is read a pixel away from the step, where the blur has not mixed the two sides.
          size_t in = k - u, out = near + u;
          // And the step is the sharpest here: the pixels either side of the one that is inked are not it.
          float stepHere = apart(k, near);
          if (stepHere < apart(in, k) || stepHere < apart(near, out)) continue;
          float across = std::min({apart(in, out), apart(in, far), apart(back, out), apart(back, far)});
          float within = std::max(apart(in, back), apart(out, far));
          float d = across - 1.5f * within;
          if (di && dj) d *= .8f;
          if (d > step) step = d, towards[k] = u;
        }
      ink[k] = smoothstep(.07f, .2f, step);
    }
  std::vector<float> wider = ink;
  for (size_t k = 0; k < n; k++)
    if (ink[k] > 0) {
      size_t behind = k - towards[k];
      wider[behind] = std::max(wider[behind], .6f * ink[k]);
    }
  return wider;
}

// The tone curve: an S about the picture's middle grey `pivot`, slope `g` there; 0 and 1 stay put.
float sCurve(float x, float pivot, float g) {
  x = std::clamp(x, 0.f, 1.f);
  if (x < pivot) return pivot * std::pow(x / pivot, g);
  return 1 - (1 - pivot) * std::pow((1 - x) / (1 - pivot), g);
}

// A curve over 0..1 read from a table: the tone curve and the final gamma are the same for every pixel.
class Curve {
 public:
  template <class F>
  explicit Curve(F f) {
    for (int i = 0; i <= kSteps; i++) table_[i] = f(static_cast<float>(i) / kSteps);
  }
  float operator()(float x) const {
    float f = std::clamp(x, 0.f, 1.f) * kSteps;
    int i = std::min(static_cast<int>(f), kSteps - 1);
    return table_[i] + (table_[i + 1] - table_[i]) * (f - i);
  }

 private:
  static constexpr int kSteps = 1024;
  float table_[kSteps + 1];
};

// HSL saturation of a colour.
float saturation(const float* c) {
  float mx = std::max({c[0], c[1], c[2]});
  float mn = std::min({c[0], c[1], c[2]});
  float l = (mx + mn) / 2;
  float d = 1 - std::abs(2 * l - 1);
  return d > 1e-3f ? (mx - mn) / d : 0;
}

}  // namespace

// The mean saturation that the step's own lift of colour stops at, measured over the whole picture as it leaves.
constexpr float kSaturationCeiling = .387f;

void develop(Canvas& cv, Develop options) {
  cairo_surface_t* s = cv.surface();
  cairo_surface_flush(s);
  uint32_t* p = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  cairo_surface_flush(cv.glowSurface());
  const unsigned char* glowPixels = cairo_image_surface_get_data(cv.glowSurface());
  int glowStride = cairo_image_surface_get_stride(cv.glowSurface());
  int w = cv.width();
  int h = cv.height();
  const std::vector<float>& light = cv.lightMap();
  size_t n = static_cast<size_t>(w) * h;
  // Radii below are for a full-screen picture of 960 pixels across; smaller pictures scale them down.
  double scale = std::clamp(std::max(w, h) / 960., .35, 2.);

  Pixels px{w, h, std::vector<float>(3 * n), std::vector<float>(n)};
  std::vector<float> shine(n);
  std::vector<float> corner(n);  // the squared distance from the middle, 1 in the corners
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      size_t k = static_cast<size_t>(j) * w + i;
      float x = 2.f * i / w - 1;
      float y = 2.f * j / h - 1;
      corner[k] = (x * x + y * y) / 2;
      shine[k] = glowPixels[j * glowStride + i] / 255.f;
    }
  for (size_t k = 0; k < n; k++) {
    uint32_t v = p[k];
    float alpha = (v >> 24) / 255.f;
    px.a[k] = alpha;
    if (alpha > 0)
      for (int c = 0; c < 3; c++) px.rgb[3 * k + c] = ((v >> (16 - 8 * c)) & 255) / 255.f / alpha;
  }

  // Bloom: the squared colour of glowing pixels, blurred wide.
  std::vector<float> bloom[3];
  if (cv.hasGlow() && options.bloom > 0) {
    for (int c = 0; c < 3; c++) {
      std::vector<float> glowing(n);
      for (size_t k = 0; k < n; k++) {
        float v = px.rgb[3 * k + c] * px.a[k];
        glowing[k] = v * v * shine[k];
      }
      bloom[c] = wide(w, h, glowing, nullptr, 14 * scale);
    }
  }

  // Contour ink, laid on the plain colours before the light at partial strength: each colour goes part of the way
  // towards its own darkest tone, a little warmed, so a red is edged in deep red and a navy in deeper navy, never in
  // black or in one brown for all.
  constexpr float kInk[3] = {.6f, .54f, .5f};
  // A small picture (an item, a part) takes lighter ink: its line is as wide as a wall's, so heavier against its
  // shapes.
  std::vector<float> ink = contourInk(px);
  float inkStrength =
      .75f * static_cast<float>(options.ink) * (.6f + .4f * smoothstep(.35f, 1.f, static_cast<float>(scale)));
  for (size_t k = 0; k < n; k++) {
    float t = ink[k] * inkStrength * (1 - shine[k]);
    for (int c = 0; c < 3; c++) {
      float& v = px.rgb[3 * k + c];
      v -= v * (1 - kInk[c]) * t;
    }
  }

  // Light and bloom; `reference` is the picture's mean grey as a plain light, bloom and vignette would leave it, which
  // the finished picture keeps: the step changes contrast and colour, not how bright a room is. The bloom is added
  // after the local contrast, which would otherwise flatten the glow round a lamp.
  // A warm light lights, it does not tint: the warm cast that the light spreads over the whole picture is taken half
  // away, so what it lights keeps its own colour while a pool stays warmer than the ground round it. The light's
  // brightness is kept; a cool light (moonlight, a night carriage) is the room's mood and stays as it is.
  float balance[3] = {1, 1, 1};
  {
    double sum[3] = {0, 0, 0}, weight = 0;
    for (size_t k = 0; k < n; k += 3) {
      for (int c = 0; c < 3; c++) sum[c] += light[3 * k + c] * px.a[k];
      weight += px.a[k];
    }
    if (weight > 0 && sum[0] > sum[2] && sum[2] > 0) {
      double grey = (sum[0] + sum[1] + sum[2]) / 3, kept = 0, was = 0;
      for (int c = 0; c < 3; c++) balance[c] = static_cast<float>(std::sqrt(grey / std::max(sum[c], 1e-6)));
      for (int c = 0; c < 3; c++) {
        constexpr double kLuma[3] = {.299, .587, .114};
        kept += kLuma[c] * sum[c] * balance[c];
        was += kLuma[c] * sum[c];
      }
      for (float& b : balance) b *= static_cast<float>(was / kept);
    }
  }

  std::vector<float> y(n), glowAdd(3 * n, 0.f);
  double reference = 0, covered = 0, satBefore = 0, satWeight = 0;
  for (size_t k = 0; k < n; k++) {
    if (px.a[k] <= 0) continue;
    float* v = &px.rgb[3 * k];
    float r2 = corner[k];
    float plainVignette = 1 - static_cast<float>(options.vignette) * r2 * std::sqrt(r2);
    float lit[3];
    for (int c = 0; c < 3; c++) {
      v[c] *= light[3 * k + c] * balance[c] * (1 - shine[k]) + shine[k] * 1.05f;
      if (!bloom[c].empty())
        glowAdd[3 * k + c] = bloom[c][k] * .6f * static_cast<float>(options.bloom) * (1 - shine[k] * .85f) *
                             std::max(0.f, 1.1f - v[c]);
      lit[c] = v[c] + glowAdd[3 * k + c];
    }
    y[k] = luma(v[0], v[1], v[2]);
    if (k % 3 == 0) {
      float t[3];
      for (int c = 0; c < 3; c++) t[c] = std::min(1.f, lit[c] * plainVignette);
      satBefore += saturation(t) * px.a[k];
      satWeight += px.a[k];
    }
    reference += std::min(1.f, luma(lit[0], lit[1], lit[2]) * plainVignette) * px.a[k];
    covered += px.a[k];
  }
  if (covered <= 0) {
    cv.runLater();
    return;
  }
  reference /= covered;
  // A dim picture is lifted a little: its deeper darks would otherwise pull its middle down.
  reference += .03 * (1 - smoothstep(.38f, .5f, static_cast<float>(reference)));
  // A bright one is held down a little, so that the lighter ink leaves no wall glaring.
  if (reference > .48) reference = .48 + .6 * (reference - .48);
  satBefore /= std::max(satWeight, 1e-6);

  // Local contrast: a wide unsharp mask so forms stand off their ground, and a narrow one for crisp edges. Both
  // darken more than they lighten, and the narrow one leaves inked pixels and their neighbours alone, so no pale
  // halo rings an outlined shape; neither lifts the grain of a flat wall much.
  std::vector<float> far = wide(w, h, y, &px.a, 9 * scale);
  std::vector<float> near = tight(px, y);
  std::vector<float> inked = tight(px, ink);
  float pivot = 0;
  for (size_t k = 0; k < n; k++) {
    if (px.a[k] <= 0) continue;
    float crisp = 1 - std::min(1.f, 4 * inked[k]);
    float lifted = y[k] + .35f * std::clamp(y[k] - far[k], -.10f, .04f) +
                   .2f * crisp * std::clamp(y[k] - near[k], -.05f, .02f);
    float ratio = y[k] > .02f ? std::clamp(std::max(lifted, 0.f) / y[k], .6f, 1.6f) : 1.f;
    float* v = &px.rgb[3 * k];
    for (int c = 0; c < 3; c++) v[c] = v[c] * ratio + glowAdd[3 * k + c];
    y[k] = luma(v[0], v[1], v[2]);
    pivot += y[k] * px.a[k];
  }
  pivot = std::clamp(pivot / static_cast<float>(covered), .3f, .6f);

  // Tone curve on the grey, colours following it; then vibrance, more for muted pictures and muted colours. The
  // picture's mean saturation is kept below the look's upper bound.
  constexpr float kContrast = 1.28f;
  Curve tone([pivot](float x) { return sCurve(x, pivot, kContrast); });
  double sat = 0;
  constexpr int kBins = 256;
  std::vector<double> values(kBins, 0.);  // how much of the picture lies at each grey after the curve
  for (size_t k = 0; k < n; k += 3) {
    if (px.a[k] <= 0) continue;
    float* v = &px.rgb[3 * k];
    float yy = std::min(y[k], 1.f);
    float ratio = yy > .004f ? tone(yy) / yy : 1.f;
    float t[3] = {v[0] * ratio, v[1] * ratio, v[2] * ratio};
    sat += saturation(t) * px.a[k];
    values[std::min(kBins - 1, static_cast<int>(tone(yy) * kBins))] += px.a[k];
  }
  sat /= covered / 3;
  float vibrance = .15f * std::clamp((.43f - static_cast<float>(sat)) / .13f, 0.f, 1.f);

  // The deepest darks: where the darkest fiftieth of the picture lies. A picture whose darks stay grey looks washed;
  // below its middle grey it is pulled part of the way down towards a deep dark, the middle and the lights untouched.
  int bin = 0;
  for (double seen = values[0]; bin < kBins - 1 && seen < .02 * covered / 3;) seen += values[++bin];
  float darkest = (bin + .5f) / kBins;
  constexpr float kDeepDark = .13f;
  float deepen = 0;
  if (darkest > kDeepDark && darkest < pivot * .8f)
    deepen = std::min(.45f, .8f * (1 - kDeepDark / darkest) / std::pow(1 - darkest / pivot, 2.f));

  // Colour that stands out of its surroundings (a red door on green paper) is lifted by up to a quarter, so objects
  // read pure against their walls; the picture's mean saturation is settled at the end as before.
  std::vector<float> chromaOf(n, 0.f);
  for (size_t k = 0; k < n; k++) {
    const float* v = &px.rgb[3 * k];
    chromaOf[k] = std::max({v[0], v[1], v[2]}) - std::min({v[0], v[1], v[2]});
  }
  std::vector<float> chromaAround = wide(w, h, chromaOf, &px.a, 20 * scale);

  double mean = 0;
  for (size_t k = 0; k < n; k++) {
    if (px.a[k] <= 0) continue;
    float* v = &px.rgb[3 * k];
    float yy = std::min(y[k], 1.f);
    float ratio = yy > .004f ? tone(yy) / yy : 1.f;
    float g = 0;
    for (int c = 0; c < 3; c++) v[c] *= ratio, g += v[c] / 3;
    float chroma = std::max({v[0], v[1], v[2]}) - std::min({v[0], v[1], v[2]});
    float standsOut = smoothstep(.02f, .12f, chromaOf[k] - chromaAround[k]);
    float lift = (1 + vibrance * (1 - std::min(1.f, chroma * 1.6f)) * (1 - shine[k])) * (1 + .25f * standsOut);
    for (int c = 0; c < 3; c++) v[c] = g + (v[c] - g) * lift;
    if (deepen > 0) {
      float toned = std::min(yy, 1.f) * ratio;
      if (toned < pivot) {
        float d = 1 - deepen * (1 - toned / pivot) * (1 - toned / pivot);
        for (int c = 0; c < 3; c++) v[c] *= d;
      }
    }
    // A light vignette leans to a warm dark brown (blue falls fastest, red slowest); the picture keeps its own
    // colours otherwise, the warmth of a lamp coming from its light, not from a tint over everything.
    float r2 = corner[k];
    for (int c = 0; c < 3; c++) {
      constexpr float kTint[3] = {.88f, 1.f, 1.14f};
      constexpr float kWarm[3] = {1.005f, 1.f, .99f};
      float vig = .6f * static_cast<float>(options.vignette);
      v[c] *= (1 - vig * r2 * std::sqrt(r2) * kTint[c]) * (1 + .06f * vig * (1 - r2)) * kWarm[c];
      // Highlights roll off to cream, never clip: soft above .86, still rising up to white.
      float knee = c == 2 ? .82f : .86f;
      if (v[c] > knee) v[c] = knee + (.985f - knee) * std::tanh((v[c] - knee) / (.985f - knee));
      v[c] = std::max(v[c], 0.f);
    }
    mean += luma(v[0], v[1], v[2]) * px.a[k];
  }
  mean /= covered;
  // Keep the mean grey where light and vignette alone would have put it: a gamma, refined on every third pixel
  // since the mean of a power is not the power of the mean.
  float gamma = mean > .01 && mean < .99 ? static_cast<float>(std::log(reference) / std::log(mean)) : 1.f;
  auto finished = [&](float g, auto&& f) {
    double sum = 0, weight = 0;
    for (size_t k = 0; k < n; k += 3) {
      if (px.a[k] <= 0) continue;
      float v[3];
      for (int c = 0; c < 3; c++) v[c] = std::pow(std::clamp(px.rgb[3 * k + c], 0.f, 1.f), g);
      sum += f(v) * px.a[k];
      weight += px.a[k];
    }
    return weight > 0 ? sum / weight : 0.;
  };
  for (int round = 0; round < 2; round++) {
    gamma = std::clamp(gamma, .7f, 1.4f);
    double m = finished(gamma, [](const float* v) { return luma(v[0], v[1], v[2]); });
    if (m > .01 && m < .99) gamma *= static_cast<float>(std::log(reference) / std::log(m));
  }
  gamma = std::clamp(gamma, .7f, 1.4f);
  Curve finish([gamma](float x) { return std::pow(x, gamma); });
  // Colour stays within the look's range: a muted picture gains up to five points of saturation up to .38, one
  // that began above it ends a little below where it began (the deeper darks alone would raise it).
  double satAfter = finished(gamma, [](const float* v) { return saturation(v); });
  float before = static_cast<float>(satBefore);
  float satCap = std::max(before - .03f, std::min(before + .05f, .38f));
  // Then a tenth more, short of the look's upper bound (a picture already near it keeps what it has).
  float sat0 = std::min(static_cast<float>(satAfter), satCap);
  float target = std::min(1.1f * sat0, std::max(sat0, kSaturationCeiling));
  float chroma = satAfter > 1e-3 ? target / static_cast<float>(satAfter) : 1.f;

  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      size_t k = static_cast<size_t>(j) * w + i;
      float alpha = px.a[k];
      if (alpha <= 0) continue;
      float grain =
          static_cast<float>(1 + options.grain * (.006 * valueNoise(i / 23., j / 17.) +
                                                  .007 * valueNoise(i / 2.5, j / 2.5) + .006 * latticeHash(i, j)));
      uint32_t out = static_cast<uint32_t>(p[k] >> 24);
      float v3[3];
      for (int c = 0; c < 3; c++) v3[c] = finish(px.rgb[3 * k + c]);
      float g = luma(v3[0], v3[1], v3[2]);
      for (int c = 0; c < 3; c++) {
        float v = (g + (v3[c] - g) * chroma) * grain;
        out = (out << 8) | static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * alpha * 255 + .5f);
      }
      p[k] = out;
    }
  cairo_surface_mark_dirty(s);
  cv.runLater();
}

}  // namespace art
