/*
 * Draws UTF-8 text into a white picture whose alpha channel holds the glyph shapes. A font name
 * becomes a chain of faces through fontconfig, the chain becomes opened fonts of one pixel size,
 * and render cuts the text into runs by font, draws each run to its own surface and merges the
 * surfaces into one Pixmap. Chains are cached per name until the region changes, while opened
 * fonts are cached by file, face and size until the destructor. hasGlyphs asks the same chain that
 * render draws with.
 */
#include "engine/sdl/font_rasterizer.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine::sdl {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8; a malformed sequence becomes U+FFFD and sets *malformed.
std::u32string decode(std::string_view text, bool* malformed = nullptr) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the number of bytes that follow, with -1 for a byte that
    // cannot start a sequence. E4 B8 AD has two: cp goes from 4 to 0x138 to 0x4E2D.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    // A sequence cut off by the end of the text fails here, before a byte past the end is read.
    bool ok = extra >= 0 && i + extra < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok) {
      if (malformed) *malformed = true;
      out.push_back(kReplacement);
      // Only one byte is skipped, since the next may start a good sequence: E4 B8 41 gives two
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Appends one code point as UTF-8, the reverse of decode: 0x4E2D takes the three-byte branch and
// gives E4 B8 AD.
void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

const char* cjkFamily(Region region) {
  switch (region) {
    case Region::kJapanese:
      return "Noto Sans CJK JP";
    case Region::kTraditionalChinese:
      return "Noto Sans CJK TC";
    case Region::kSimplifiedChinese:
    case Region::kDefault:
      break;
  }
  return "Noto Sans CJK SC";  // the game's own default language
}

struct Match {
  std::string file;
  int index = 0;
};

std::optional<Match> fontconfigMatch(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // This looks for the closest font, so a family that is not installed usually still gives a face.
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return std::nullopt;
  std::optional<Match> match;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(found, FC_INDEX, 0, &index);
    // The file string belongs to found, so it is copied before found is destroyed.
    match = Match{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(found);
  return match;
}

struct Run {
  int font = 0;
  std::string utf8;
};

bool provided(TTF_Font* font, char32_t cp) {
  return font && TTF_GlyphIsProvided32(font, cp);
}

}  // namespace

SdlFontRasterizer::SdlFontRasterizer() {
  FcInit();
  TTF_Init();
}

SdlFontRasterizer::~SdlFontRasterizer() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
  FcFini();
}

void SdlFontRasterizer::setLanguage(Region region) {
  if (region == region_) return;
  region_ = region;
  // The fallback face in these chains was picked for the old region. Clearing also ends any
  // reference that chain() handed out.
  chains_.clear();  // opened fonts stay cached by file
}

const std::vector<SdlFontRasterizer::Face>& SdlFontRasterizer::chain(const std::string& fontName) {
  auto it = chains_.find(fontName);
  if (it != chains_.end()) return it->second;
  std::vector<Face> faces;
  for (const std::string& family : {fontName, std::string(cjkFamily(region_))}) {
    auto match = fontconfigMatch(family);
    if (!match) continue;
    // When the name itself resolves to the CJK face, that face is listed once.
    bool seen = std::any_of(faces.begin(), faces.end(),
                            [&](const Face& f) { return f.file == match->file && f.index == match->index; });
    if (!seen) faces.push_back({match->file, match->index});
  }
  return chains_.emplace(fontName, std::move(faces)).first->second;
}

std::vector<std::string> SdlFontRasterizer::chainFiles(const std::string& fontName) {
  std::vector<std::string> files;
  for (const Face& face : chain(fontName)) files.push_back(face.file + "#" + std::to_string(face.index));
  return files;
}

TTF_Font* SdlFontRasterizer::open(const Face& face, int pixelSize) {
  auto key = std::make_tuple(face.file, face.index, pixelSize);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  // SDL_ttf's point size is pixels at its default 72 dpi.
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
  if (!font) engine::log("cannot open font %s: %s", face.file.c_str(), TTF_GetError());
  // A null is cached too, so a face that fails to open is logged once per size.
  open_[key] = font;
  return font;
}

std::vector<TTF_Font*> SdlFontRasterizer::fonts(const std::string& fontName, int pixelSize) {
  std::vector<TTF_Font*> fonts;
  for (const Face& face : chain(fontName)) fonts.push_back(open(face, pixelSize));
  return fonts;
}

bool SdlFontRasterizer::hasGlyphs(std::string_view utf8, const std::string& fontName) {
  bool malformed = false;
  std::u32string text = decode(utf8, &malformed);
  if (malformed) return false;
  std::vector<TTF_Font*> chainFonts = fonts(fontName, 24);  // coverage does not depend on size
  // Line breaks pass because render does not draw them; empty text passes as well.
  return std::all_of(text.begin(), text.end(), [&](char32_t cp) {
    return cp == '\n' || cp == '\r' ||
           std::any_of(chainFonts.begin(), chainFonts.end(), [cp](TTF_Font* f) { return provided(f, cp); });
  });
}

Pixmap SdlFontRasterizer::render(std::string_view utf8, const std::string& fontName, float pixelSize, TextAlign align) {
  int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  std::vector<TTF_Font*> chainFonts = fonts(fontName, size);
  // The primary is the first font that opened; when none did, the result is an empty Pixmap.
  int primary = 0;
  while (primary < static_cast<int>(chainFonts.size()) && !chainFonts[primary]) ++primary;
  if (primary == static_cast<int>(chainFonts.size())) return {};

  // Lines of runs, each run in the first face of the chain that has its glyphs.
  std::vector<std::vector<Run>> lines(1);
  for (char32_t cp : decode(utf8)) {
    if (cp == '\n') {
      lines.emplace_back();
      continue;
    }
    if (cp == '\r') continue;
    // A character that no font has stays with the primary, which draws its own missing-glyph sign.
    int font = primary;
    for (int i = primary; i < static_cast<int>(chainFonts.size()); ++i) {
      if (provided(chainFonts[i], cp)) {
        font = i;
        break;
      }
    }
    std::vector<Run>& runs = lines.back();
    // A new run starts where the font changes: two Latin letters, two Chinese ones that need the
    // fallback and another Latin letter make three runs.
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    encode(cp, runs.back().utf8);
  }

  // One ascent and line step for the whole text, so mixed lines stay evenly spaced.
  std::vector<bool> used(chainFonts.size(), false);
  // The primary counts even when unused, so text wholly in the fallback font gets no smaller a
  // line step.
  used[primary] = true;
  for (const auto& runs : lines)
    for (const Run& run : runs) used[run.font] = true;
  int ascent = 0;
  int step = 0;
  for (size_t i = 0; i < chainFonts.size(); ++i) {
    if (!used[i]) continue;
    ascent = std::max(ascent, TTF_FontAscent(chainFonts[i]));
    step = std::max(step, TTF_FontLineSkip(chainFonts[i]));
  }

  struct Piece {
    SDL_Surface* surface;
    int line;
    int x;
    int y;
  };
  std::vector<Piece> pieces;
  std::vector<int> widths(lines.size(), 0);
  const SDL_Color white{255, 255, 255, 255};
  for (size_t line = 0; line < lines.size(); ++line) {
    for (const Run& run : lines[line]) {
      SDL_Surface* surface = TTF_RenderUTF8_Blended(chainFonts[run.font], run.utf8.c_str(), white);
      if (!surface) continue;
      int y = static_cast<int>(line) * step + ascent - TTF_FontAscent(chainFonts[run.font]);
      pieces.push_back({surface, static_cast<int>(line), widths[line], y});
      widths[line] += surface->w;
    }
  }
  int width = *std::max_element(widths.begin(), widths.end());
  int height = static_cast<int>(lines.size()) * step;
  Pixmap pixmap;
  if (width > 0 && height > 0) {
    pixmap = Pixmap{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    // Empty pixels are white with zero alpha, so that smooth scaling does not mix dark colour into
    // the glyph edges.
    for (size_t i = 0; i < pixmap.rgba.size(); i += 4) pixmap.rgba[i] = pixmap.rgba[i + 1] = pixmap.rgba[i + 2] = 255;
  }
  // Each surface is freed at the end of its pass, so a return before that would leak the rest.
  for (const Piece& piece : pieces) {
    // In a picture 100 wide, a line of 60 shifts by 0 (left), 40 (right) or 20 (centre).
    int shift = align == TextAlign::kLeft    ? 0
                : align == TextAlign::kRight ? width - widths[piece.line]
                                             : (width - widths[piece.line]) / 2;
    SDL_Surface* s = piece.surface;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      int ty = piece.y + y;
      if (ty < 0 || ty >= height) continue;
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      uint8_t* out = pixmap.rgba.data() + (static_cast<size_t>(ty) * width + piece.x + shift) * 4 + 3;
      for (int x = 0; x < s->w; ++x, out += 4) {
        auto alpha = static_cast<uint8_t>(row[x] >> 24);  // blended text is ARGB8888
        // The larger alpha wins, so where pieces overlap neither erases the other.
        if (alpha > *out) *out = alpha;
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }
  return pixmap;
}

}  // namespace engine::sdl
