#pragma once

#include <string>
#include <string_view>

#include "data/store/NullableString.h"

// Text comparisons of the content and system row lookups: ordinal and
// case-sensitive, as the tables were written.
class TextMatch {
 public:
  TextMatch() = delete;

  // Equal texts; none on either side never matches.
  static bool SameText(const NullableString& member, const NullableString& wanted) {
    return !member.IsNull() && !wanted.IsNull() && member.str() == wanted.str();
  }
};
