/*
 * Encodes a text as a header and its payload, with none and empty texts reduced to the header
 * alone.
 */
#include "data/store/RecordWriter.h"

#include <limits>

#include "data/store/RecordError.h"
#include "engine/core/Utf8.h"

void RecordWriter::WriteString(const NullableString& text) {
  if (text.IsNull()) {
    WriteInt32(-1);
    return;
  }
  if (text.empty()) {
    WriteInt32(0);
    return;
  }
  const std::string& utf8 = text.str();
  // Sanitizing can turn one bad byte into a three-byte U+FFFD, so a third of the int32 range keeps
  // the size cast below in range.
  if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 3)) {
    throw RecordError("string too long for a row record");
  }
  if (form_ == StringForm::Utf16) {
    const std::u16string units = engine::Utf8::ToUtf16(utf8);
    WriteInt32(static_cast<std::int32_t>(units.size()));
    for (char16_t u : units) {
      bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
      bytes_.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return;
  }
  const std::string clean = engine::Utf8::Sanitize(utf8);
  // Three bytes give -4. Empty text has returned above, since ~0 would read as none.
  WriteInt32(~static_cast<std::int32_t>(clean.size()));
  WriteInt32(static_cast<std::int32_t>(engine::Utf8::Utf16Length(clean)));
  bytes_.insert(bytes_.end(), clean.begin(), clean.end());
}
