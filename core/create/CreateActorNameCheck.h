#pragma once

#include <string>

// The local checks of a new character's name before the create request.
class CreateActorNameCheck {
 public:
  // Trimmed of leading and trailing white space, then without the emoji
  // surrogate pairs of the U+D83C and U+D83D blocks and without U+FFFD.
  static std::string Clean(const std::string& utf8);
  // The text key of the first failing check, empty when the name passes:
  // a forbidden symbol, empty, shorter than 2 or longer than 12 code units.
  static std::string FailureKey(const std::string& cleanedUtf8);
  // The name's length in UTF-16 code units.
  static int CodeUnits(const std::string& utf8);
};
