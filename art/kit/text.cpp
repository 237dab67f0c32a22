/*
 * Measures text and turns it into outlines through Pango. Layouts are made at one design size and
 * scaled by size / `kDesignSize`, in the measuring and in the drawing alike, so the two agree.
 * `textShape` measures once to fix its offset, then lays the text out again whenever its recipe
 * runs.
 */
#include "kit/text.h"

#include <pango/pangocairo.h>

#include <memory>

namespace art {
namespace {

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

constexpr double kDesignSize = 100;  // layouts are made at a large size and scaled, so hinting never shows

Layout makeLayout(const std::string& text, const char* font) {
  // The default font map is the calling thread's own, so painters on several threads never share one.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  std::unique_ptr<PangoContext, decltype(&g_object_unref)> ctx(pango_font_map_create_context(map), &g_object_unref);
  // The layout keeps its own reference to the context, so `ctx` may be released on return.
  Layout layout(pango_layout_new(ctx.get()));
  PangoFontDescription* d = pango_font_description_from_string(font);
  pango_font_description_set_absolute_size(d, kDesignSize * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), d);
  pango_font_description_free(d);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

}  // namespace

std::vector<LocalWord> inEachLanguage(const Wording& w) {
  return {{"en", w.en, fonts::kInterface},
          {"cn", w.cn, fonts::kCjk},
          {"tw", w.tw, fonts::kCjkTraditional},
          {"jp", w.jp, fonts::kCjkJapanese}};
}

Rect textBounds(const std::string& text, double size, const char* font) {
  Layout layout = makeLayout(text, font);
  PangoRectangle ink, logical;
  // Extents are whole pixels at the design size, so at size 20 the box comes in steps of .2.
  pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
  double k = size / kDesignSize;
  return {ink.x * k, ink.y * k, ink.width * k, ink.height * k};
}

Shape textShape(const std::string& text, double x, double y, double size, const char* font, Align align) {
  Rect ink = textBounds(text, size, font);
  double k = size / kDesignSize;
  // Placement goes by the ink, not the advance or baseline: centred on x 50 with ink offset .4 and
  // width 10, `left` is 44.6 and the ink spans 45 to 55. Likewise `y` is the top of the ink.
  double left = x - ink.x;
  if (align == Align::Center) left = x - ink.x - ink.w / 2;
  if (align == Align::Right) left = x - ink.x - ink.w;
  double top = y - ink.y;
  std::string copy = text;
  // Capturing `font` itself would copy only the pointer; the string keeps the name alive as long
  // as the shape.
  std::string family = font;
  return [=](cairo_t* cr) {
    Layout layout = makeLayout(copy, family.c_str());
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, k, k);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, layout.get());
    cairo_restore(cr);
  };
}

}  // namespace art
