#pragma once

#include "engine/ui/TextBase.h"

namespace engine {

// The plain text component of the UI. Rich-text tags (colour, size, bold,
// italic) style the text when supportRichText is on; their characters stay
// in the generator's character list with zero width, so character indexes
// are those of the text as written. Defaults: size 14, upper left, wrap,
// truncate.
class Text : public TextBase {
 public:
  Text() : TextBase(14.0f, true, false) {}
};

}  // namespace engine
