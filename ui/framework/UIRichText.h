#pragma once

#include <string>
#include <string_view>

// Rich-text safety for texts that come from players or servers: escaped
// text shows as written, its tags included, instead of changing the label's
// colours, sizes or links; colour arguments are accepted only as hex digits.
class UIRichText {
 public:
  UIRichText() = delete;
  // Every '<' is followed by a zero-width space, so that no tag forms.
  static std::string Escape(std::string_view text);
  // "RRGGBB" or "RRGGBBAA" hex digits (without '#').
  static bool IsHexColor(std::string_view colour);
  // "<color=#" + colour + ">" + text + "</color>"; the text alone when the
  // colour is empty or not hex.
  static std::string Colored(std::string_view colour, std::string_view text);
};
