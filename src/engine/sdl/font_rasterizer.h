#pragma once
// Text through SDL_ttf with fonts found by fontconfig. A font name resolves to its closest installed face; glyphs
// that face lacks come from a CJK face in the regional form of the game's language. Text is split into runs by
// the face that has each glyph and the runs are composed on one baseline.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

enum class Region { kDefault, kJapanese, kTraditionalChinese, kSimplifiedChinese };

class SdlFontRasterizer : public FontRasterizer {
 public:
  SdlFontRasterizer();
  ~SdlFontRasterizer() override;
  SdlFontRasterizer(const SdlFontRasterizer&) = delete;
  SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

  // Chooses the regional form of the CJK fallback (Japanese and Chinese share code points but not glyph shapes).
  void setLanguage(Region region);

  Pixmap render(std::string_view utf8, const std::string& fontName, float pixelSize, TextAlign align) override;
  bool hasGlyphs(std::string_view utf8, const std::string& fontName) override;

  // The files a font name resolves to, the primary face first (for diagnostics and tests).
  std::vector<std::string> chainFiles(const std::string& fontName);

 private:
  struct Face {
    std::string file;
    int index = 0;
  };
  const std::vector<Face>& chain(const std::string& fontName);
  TTF_Font* open(const Face& face, int pixelSize);
  // Fonts of the chain at a size, in chain order; null where a face cannot be opened.
  std::vector<TTF_Font*> fonts(const std::string& fontName, int pixelSize);

  Region region_ = Region::kDefault;
  std::map<std::string, std::vector<Face>> chains_;              // font name -> faces, for the current region
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;  // (file, face index, pixel size)
};

}  // namespace engine::sdl
