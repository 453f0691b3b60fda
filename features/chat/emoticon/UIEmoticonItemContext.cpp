/*
 * Returns an item context to its declared defaults and formats it as text.
 */
#include "features/chat/emoticon/UIEmoticonItemContext.h"

void UIEmoticonItemContext::Reset() { *this = UIEmoticonItemContext{}; }

std::string UIEmoticonItemContext::ToString() const {
  return "key:" + std::to_string(key) + ", value" + std::to_string(sizeLevel);
}
