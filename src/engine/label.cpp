/*
 * Turns text into a texture lazily: a setter that changes something marks the label dirty, and the
 * next measuring or drawing rasterises it again, so layout sees the current text's size before it
 * is painted.
 */
#include "engine/director.h"
#include "engine/node.h"
#include "engine/render.h"

namespace engine {

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize,
                                     TextAlign align) {
  auto label = std::make_shared<Label>();
  label->text_ = text;
  label->fontName_ = fontName;
  label->fontSize_ = fontSize;
  label->align_ = align;
  return label;
}

void Label::setString(const std::string& text) {
  change(text_, text);
}
void Label::setFontSize(float pixels) {
  change(fontSize_, pixels);
}
void Label::setHorizontalAlignment(TextAlign align) {
  change(align_, align);
}

void Label::rasterise() const {
  // Cleared before anything can fail, so a label that cannot be rendered is tried, and reported,
  // once per change instead of every frame.
  dirty_ = false;
  texture_.reset();
  const Platform& platform = Director::instance().platform();
  if (!platform.fonts || !platform.renderer) return;
  ++rasterCount_;
  Pixmap pixels = platform.fonts->render(text_, fontName_, fontSize_, align_);
  texture_ = makeTexture(*platform.renderer, pixels);
  // Empty text has nothing to show and is not reported.
  if (text_.empty() || !platform.reporter) return;
  if (!texture_) {
    platform.reporter->badLabel(text_, "the text could not be rendered");
  } else if (!platform.fonts->hasGlyphs(text_, fontName_)) {
    platform.reporter->badLabel(text_, "the font lacks some of its characters");
  }
}

Size Label::contentSize() const {
  if (dirty_) rasterise();
  if (!texture_) return {};
  return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
}

void Label::draw(RenderContext& context, const Affine& transform, float opacity) {
  // Goes first because contentSize() refreshes texture_ when the label is dirty.
  Size size = contentSize();
  if (!texture_) return;
  context.drawQuad(texture_->id(), size.width, size.height, transform, withOpacity(color(), opacity), false, false);
}

}  // namespace engine
