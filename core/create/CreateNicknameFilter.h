#pragma once

#include <string>
#include <vector>

// The nickname field's live filter: white space goes at once, characters
// outside the allowed name set go with a top message, and the confirm
// button needs two counted characters (ASCII letters, Hangul syllables and
// decimal digits; other allowed letters do not count).
class CreateNicknameFilter {
 public:
  // `text` without white space and without characters outside the allowed
  // set (a top message when any of the latter was removed).
  static std::string Filter(const std::string& utf8);
  // Counted text elements of the text, plus those of a pending input-method
  // composition.
  static int VisibleCount(const std::string& text, const std::string& composition);
  // The user-perceived characters (a base character with its combining
  // marks, joiners and modifiers) of a UTF-8 text, as code points.
  static std::vector<std::u32string> TextElements(const std::string& utf8);
  // Whether a text element counts: its first UTF-16 code unit is an ASCII
  // letter, a Hangul syllable or a decimal digit.
  static bool Counts(const std::u32string& element);
};
