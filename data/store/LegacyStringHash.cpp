/*
 * Hashes a text by feeding its UTF-16 units one by one into a pair of alternating lanes, which are
 * combined at the end. Both overloads drive the same lane state, so a text gives one value whether
 * it arrives as UTF-8 or UTF-16.
 */
#include "data/store/LegacyStringHash.h"

#include "engine/core/Utf8.h"

namespace {

struct Lanes {
  std::uint32_t h1 = 5381;
  std::uint32_t h2 = 5381;
  bool odd = false;  // the next unit feeds h2
  bool ended = false;

  void Feed(char16_t unit) {
    if (ended) return;
    if (unit == 0) {
      ended = true;
      return;
    }
    if (odd) {
      h2 = ((h2 << 5) + h2) ^ unit;
    } else {
      h1 = ((h1 << 5) + h1) ^ unit;
    }
    odd = !odd;
  }

  std::int32_t Result() const { return static_cast<std::int32_t>(h1 + h2 * 1566083941u); }
};

}  // namespace

std::int32_t LegacyStringHash::Get(std::string_view text) {
  Lanes lanes;
  std::size_t i = 0;
  while (i < text.size() && !lanes.ended) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {  // the common case, without the decoder
      lanes.Feed(b);
      ++i;
      continue;
    }
    char32_t cp = engine::Utf8::Next(text, i);
    if (cp >= 0x10000) {
      // U+1D11E leaves 0xD11E here; its upper bits 0x34 give the unit 0xD834 and its low ten bits
      // 0x11E give 0xDD1E.
      cp -= 0x10000;
      lanes.Feed(static_cast<char16_t>(0xD800 + (cp >> 10)));
      lanes.Feed(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      lanes.Feed(static_cast<char16_t>(cp));
    }
  }
  return lanes.Result();
}

std::int32_t LegacyStringHash::Get(std::u16string_view text) {
  Lanes lanes;
  for (char16_t u : text) {
    lanes.Feed(u);
    if (lanes.ended) break;
  }
  return lanes.Result();
}
