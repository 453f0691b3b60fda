/*
 * Copies the text byte by byte, replacing valid places on the way, and trims the result last.
 * Inserted arguments go straight to the output and are never scanned.
 */
#include "net/session/SessionTextFormat.h"

#include <vector>

namespace {

constexpr std::size_t kMaxIndexDigits = 3;

// Cuts at a byte limit without splitting a UTF-8 sequence.
void CutAt(std::string& text, std::size_t maxLength) {
  if (text.size() <= maxLength) return;
  std::size_t end = maxLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
}

}  // namespace

std::string SessionTextFormat::Substitute(std::string_view format, std::initializer_list<std::string_view> args,
                                          std::size_t maxLength) {
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(format.size());
  std::size_t i = 0;
  // Runs until the limit is exceeded, not just reached, so that CutAt can see a character
  // straddling it.
  while (i < format.size() && out.size() <= maxLength) {
    const char c = format[i];
    if (c == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      // Three digits keep the index at 999 or less; in "{0000}" the fourth digit stands where the
      // brace must be.
      while (j < format.size() && j - i - 1 < kMaxIndexDigits && format[j] >= '0' && format[j] <= '9') {
        index = index * 10 + static_cast<std::size_t>(format[j] - '0');
        ++j;
      }
      if (j > i + 1 && j < format.size() && format[j] == '}' && index < values.size()) {
        out.append(values[index]);
        i = j + 1;
        continue;
      }
    }
    out.push_back(c);
    ++i;
  }
  CutAt(out, maxLength);
  return out;
}
