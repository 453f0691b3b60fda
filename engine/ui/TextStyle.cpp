/*
 * Copies a style's size, anchor and colour onto a text, leaving its font, wrapping and rich-text
 * settings alone.
 */
#include "engine/ui/TextStyle.h"

#include "engine/ui/TextBase.h"

namespace engine {

void TextStyle::ApplyTo(TextBase& text) const {
  text.SetFontSize(size);
  text.SetAlignment(anchor);
  text.SetColor(color);
}

}  // namespace engine
