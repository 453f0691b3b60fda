/*
 * Builds rich-text strings by concatenation. Colored leaves tags inside its text active, so text
 * that must show literally has to go through Escape first.
 */
#include "ui/framework/UIRichText.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/math/Color.h"

std::string UIRichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out.push_back(c);
    // These three bytes are one character in UTF-8, so "<b>" grows from 3 bytes to 6.
    if (c == '<') out += "\xE2\x80\x8B";
  }
  return out;
}

bool UIRichText::IsHexColor(std::string_view colour) {
  engine::Color parsed;
  // A leading '#' is refused because Colored writes its own.
  return !colour.empty() && colour.front() != '#' && engine::Color::TryParseHtml(colour, parsed);
}

std::string UIRichText::Colored(std::string_view colour, std::string_view text) {
  if (colour.empty()) return std::string(text);
  if (!IsHexColor(colour)) {
    engine::Log::Warning("UI", "a colour that is not hex is ignored: {}", colour);
    return std::string(text);
  }
  return "<color=#" + std::string(colour) + ">" + std::string(text) + "</color>";
}
