#include "features/minigames/arcade/DAT_TEXT.h"

void DAT_TEXT::SetszString(const std::string& text) {
  // Setting the same text again must not mark it dirty, or its picture would be made anew for
  // nothing.
  if (text == szString_) return;
  szString_ = text;
  _dirty = true;
}

std::unique_ptr<DAT_TEXT> DAT_TEXT::Clone() const {
  auto c = std::make_unique<DAT_TEXT>();
  c->bType = bType;
  c->bFontColor = bFontColor;
  c->iX = iX;
  c->iY = iY;
  // Going through the setter marks the copy dirty when the text differs from a new item's text.
  c->SetszString(szString_);
  return c;
}
