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

  // A-Z lower-cased, every other byte unchanged: the tables were keyed with
  // the culture-independent lower case of ASCII names.
  static std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
};
