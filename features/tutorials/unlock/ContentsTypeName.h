#pragma once

#include <optional>
#include <string_view>

// The content types of the contents map by number and by the name that the
// table's content type texts carry (MirelContentMapChecker.ContentsType).
// Names compare character for character.
class ContentsTypeName {
 public:
  static constexpr int None = 0;

  // The name of a content type, none for a number that names no type.
  static std::optional<std::string_view> Of(int contentsType);
  // The number of a name, none for a text that names no type.
  static std::optional<int> Parse(std::string_view name);
};
