/*
 * Turns UTF-8 bytes into code points and back, and converts to and from UTF-16. Next is the one
 * decoding step: the functions that read UTF-8 advance a byte position with it, directly or
 * through ForEachUnit, until the text or the wanted count ends. Append is the one encoding step,
 * and the conversions from UTF-16 join surrogate pairs before they hand it a code point. Both
 * steps put U+FFFD in place of an invalid value, so no caller has an error to handle. Nothing is
 * kept between calls.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool IsSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// The lead byte's payload, the number of continuation bytes and the least
// code point that needs that many; false for a byte that starts nothing.
bool ReadLead(unsigned char b0, char32_t& cp, int& extra, char32_t& min) {
  // The masks test the lead byte's length bits. Continuation bytes (0x80 to 0xBF) and bytes from
  // 0xF8 up match none of them and reach the false branch.
  if ((b0 & 0xE0) == 0xC0) {
    cp = b0 & 0x1F, extra = 1, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    cp = b0 & 0x0F, extra = 2, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    cp = b0 & 0x07, extra = 3, min = 0x10000;
  } else {
    return false;
  }
  return true;
}

// `at(i)` gives unit i, so the caller decides how units are stored. The reservation is a lower
// bound: a unit yields at least one byte, and a surrogate pair yields four.
template <typename UnitAt>
std::string Utf16ToUtf8(std::size_t units, UnitAt at) {
  std::string out;
  out.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t u = at(i);
    // The test of i + 1 keeps `at` within the units; a high surrogate in last place goes on to
    // Append alone.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      const char32_t lo = at(i + 1);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        Utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        // Skips the low half, which would otherwise come round again as a lone surrogate.
        ++i;
        continue;
      }
    }
    Utf8::Append(out, u);  // a lone surrogate becomes U+FFFD there
  }
  return out;
}

}  // namespace

// `pos` must be below the text's size, since the lead byte is read unchecked. Each path moves
// `pos` by at least one byte, which is what ends the callers' loops.
char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  char32_t cp = 0;
  int extra = 0;
  char32_t min = 0;
  // pos + extra is the index of the last byte needed. For E2 82 at position 0 that is 2, not below
  // the size 2, so the sequence is cut short.
  if (!ReadLead(b0, cp, extra, min) || pos + static_cast<std::size_t>(extra) >= text.size()) {
    ++pos;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      // Stepping over the lead byte alone lets the byte that broke the sequence be decoded itself:
      // E2 82 61 gives U+FFFD, U+FFFD, 'a'.
      ++pos;
      return kReplacement;
    }
    // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  // These can be judged only on the finished value: C0 80 gives 0, below its minimum 0x80, and F4
  // 90 80 80 gives 0x110000.
  if (cp < min || cp > 0x10FFFF || IsSurrogate(cp)) {
    ++pos;
    return kReplacement;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
  // Must come before the length is chosen, so that the replacement is written with its own three
  // bytes, EF BF BD.
  if (cp > 0x10FFFF || IsSurrogate(cp)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // U+AC00 splits into 0xA, 0x30 and 0, written as EA B0 80.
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

std::string Utf8::Encode(char32_t cp) {
  std::string s;
  Append(s, cp);
  return s;
}

std::size_t Utf8::Length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
  return n;
}

// Cuts where Next stopped, so a well-formed sequence is never split. Invalid bytes within the
// prefix are copied as they are, unlike in Sanitize.
std::string Utf8::Prefix(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, ByteOffset(text, count)));
}

std::size_t Utf8::ByteOffset(std::string_view text, std::size_t index) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < index && pos < text.size(); ++i) Next(text, pos);
  return pos;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
  return out;
}

std::string Utf8::Encode(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) Append(out, cp);
  return out;
}

std::string Utf8::Sanitize(std::string_view text) {
  std::string out;
  // An estimate: an invalid byte grows to the three bytes of U+FFFD, so the result can be longer
  // than the input.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) Append(out, Next(text, pos));
  return out;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input: one to three bytes, or one invalid byte, give one unit, and four bytes
  // give two.
  out.reserve(text.size());
  ForEachUnit(text, [&](char16_t u) { out.push_back(u); });
  return out;
}

std::string Utf8::FromUtf16(std::u16string_view utf16) {
  return Utf16ToUtf8(utf16.size(), [&](std::size_t i) { return static_cast<char32_t>(utf16[i]); });
}

// `bytes` must hold 2 * units bytes. Reading them singly needs no alignment and does not depend on
// the host's byte order: 3D D8 gives 0xD83D.
std::string Utf8::FromUtf16Le(const std::uint8_t* bytes, std::size_t units) {
  return Utf16ToUtf8(units, [&](std::size_t i) {
    return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  });
}

std::size_t Utf8::Utf16Length(std::string_view text) {
  std::size_t n = 0;
  ForEachUnit(text, [&](char16_t) { ++n; });
  return n;
}

// Both ends of each range count. The gaps are narrow, such as U+303F and the half-width forms from
// U+FF61.
bool Utf8::IsFullWidth(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) ||   // Hangul Jamo
         (cp >= 0x2E80 && cp <= 0x303E) ||   // CJK radicals, punctuation
         (cp >= 0x3041 && cp <= 0x33FF) ||   // kana, CJK symbols
         (cp >= 0x3400 && cp <= 0x4DBF) ||   // CJK extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||   // CJK ideographs
         (cp >= 0xA960 && cp <= 0xA97F) ||   // Hangul Jamo extended A
         (cp >= 0xAC00 && cp <= 0xD7A3) ||   // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||   // CJK compatibility ideographs
         (cp >= 0xFE30 && cp <= 0xFE4F) ||   // CJK compatibility forms
         (cp >= 0xFF00 && cp <= 0xFF60) ||   // full-width forms
         (cp >= 0xFFE0 && cp <= 0xFFE6) ||   // full-width signs
         (cp >= 0x1F300 && cp <= 0x1FAFF) ||  // pictographs
         (cp >= 0x20000 && cp <= 0x3FFFD);   // CJK extensions B and later
}

}  // namespace engine
