/*
 * Decodes the length-prefixed parts of a row record and raises the format's errors. ReadString and
 * ReadCount take an int32 header first and weigh it against the bytes left before anything relies
 * on it.
 */
#include "data/store/RecordReader.h"

#include <fmt/format.h>

#include "engine/core/Utf8.h"

void RecordReader::CheckMemberCount(std::string_view className, int classMembers, int recordMembers) {
  // Fewer members pass: 2 recorded members suit a class of 4, while 9 throw.
  if (recordMembers > classMembers) {
    throw RecordError(fmt::format(
        "{0} property count is {1} but binary's header maked as {2}, can't deserialize about versioning.",
        className, classMembers, recordMembers));
  }
}

void RecordReader::ThrowLengthHeader(std::int64_t length) {
  throw RecordError(fmt::format("Length header size is larger than buffer size, length: {0}.", length));
}

void RecordReader::ThrowSequenceEnd() {
  throw RecordError("Sequence reached end, reader can not provide more buffer.");
}

std::int32_t RecordReader::ReadCount() {
  const std::int32_t n = ReadInt32();
  if (n < -1) ThrowLengthHeader(n);
  if (n > 0 && static_cast<std::size_t>(n) > Remaining()) ThrowLengthHeader(n);
  return n;
}

NullableString RecordReader::ReadString() {
  const std::int32_t header = ReadInt32();
  if (header == -1) return {};
  if (header == 0) return std::string();
  if (header > 0) {
    const auto units = static_cast<std::size_t>(header);
    // A coarse check that puts the header in the error; Need then tests the real size. With 5
    // bytes left, a header of 4 passes here but fails at Need(8).
    if (units > Remaining()) ThrowLengthHeader(header);
    Need(units * 2);
    std::string text = engine::Utf8::FromUtf16Le(data_ + pos_, units);
    pos_ += units * 2;
    return text;
  }
  // UTF-8 form: the complement of the byte count, then the UTF-16 length,
  // which is only checked for plausibility.
  const auto bytes = static_cast<std::size_t>(~static_cast<std::uint32_t>(header));
  // A header of -4 means 3 bytes. Taken before the length field is read, so its four bytes are
  // included.
  const std::size_t leftAtLength = Remaining();
  const std::int32_t utf16Length = ReadInt32();
  if (utf16Length > 0 && static_cast<std::uint64_t>(utf16Length) > 3ull * leftAtLength + 3) {
    ThrowLengthHeader(static_cast<std::int64_t>(bytes));
  }
  Need(bytes);
  std::string_view raw(reinterpret_cast<const char*>(data_ + pos_), bytes);
  pos_ += bytes;
  // Pure ASCII is already valid UTF-8 and is copied unchanged.
  for (unsigned char ch : raw) {
    if (ch >= 0x80) return engine::Utf8::Sanitize(raw);
  }
  return std::string(raw);
}
