/*
 * Converts between UTF-8 and UTF-16 and replaces whatever is malformed with U+FFFD. Next decodes
 * one code point and Append encodes one; Sanitize chains the two, and ForEachUnit builds on Next
 * for ToUtf16 and Utf16Length. Both UTF-16 readers share one template that differs only in how a
 * unit is fetched.
 */
#include "data/store/Utf.h"

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

// `i` must be below s.size(), since the lead byte is read unchecked.
char32_t Utf::Next(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  // The smallest code point that needs this length; C0 80 decodes to 0, below 0x80, and is refused
  // as overlong.
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + extra >= s.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Skipping only the lead byte lets the next one be decoded afresh: E2 41 gives U+FFFD, then
      // "A".
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Surrogates are refused too: ED A0 80 would decode to 0xD800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += extra + 1;
  return cp;
}

void Utf::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::u16string Utf::ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, as no byte yields more than one unit.
  out.reserve(utf8.size());
  ForEachUnit(utf8, [&](char16_t u) { out.push_back(u); });
  return out;
}

namespace {
template <typename UnitAt>
std::string Utf16ToUtf8(std::size_t units, UnitAt at) {
  std::string out;
  out.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    char32_t u = at(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < units) {
        const char32_t lo = at(i + 1);
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra ++i skips the low half
          // just used.
          Utf::Append(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
          ++i;
          continue;
        }
      }
      Utf::Append(out, kReplacement);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      Utf::Append(out, kReplacement);
    } else {
      Utf::Append(out, u);
    }
  }
  return out;
}
}  // namespace

std::string Utf::FromUtf16(std::u16string_view utf16) {
  return Utf16ToUtf8(utf16.size(), [&](std::size_t i) { return static_cast<char32_t>(utf16[i]); });
}

std::string Utf::FromUtf16Le(const std::uint8_t* bytes, std::size_t units) {
  return Utf16ToUtf8(units, [&](std::size_t i) {
    return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  });
}

std::string Utf::Sanitize(std::string_view utf8) {
  std::string out;
  // Only a starting size: a bad byte grows to three.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) Append(out, Next(utf8, i));
  return out;
}

std::size_t Utf::Utf16Length(std::string_view utf8) {
  std::size_t n = 0;
  ForEachUnit(utf8, [&](char16_t) { ++n; });
  return n;
}
