/*
 * Turns integers and an optional closing string into one fixed sequence of typed parts, and back.
 * Writer appends to a byte buffer; Reader moves one cursor over the bytes and returns false at a
 * mismatch, which lets Read chain its checks in stored order. Write and Read mirror each other
 * step by step, so a change to one needs the same change in the other.
 */
#include "features/party/ui/PartyRecordCodec.h"


#include "engine/io/Base64.h"

namespace {

// Record kinds of the format.
constexpr std::uint8_t kHeader = 0, kClassWithMembersAndTypes = 5, kObjectString = 6, kNull = 10, kMessageEnd = 11,
                       kLibrary = 12;
// Member kinds and the primitive kind of a 32-bit integer.
constexpr std::uint8_t kPrimitive = 0, kString = 1, kInt32 = 8;
// The ids used when writing. Read also takes other positive ids, provided the class repeats the
// header's root id, the later reference repeats the library id and the string's id differs from
// the root's.
constexpr std::int32_t kRootId = 1, kLibraryId = 2, kStringId = 3;

class Writer {
 public:
  void Byte(std::uint8_t b) { out.push_back(b); }
  void Int(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Lowest byte first, whatever the machine's own order: 256 becomes 0, 1, 0, 0, and -1 becomes
    // four 0xFF bytes.
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  // A length-prefixed string: its UTF-8 length in 7-bit groups, then the bytes.
  void Text(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    // The loop body runs at least once, so an empty string still gets its length byte 0. A length
    // of 300 becomes 0xAC, 0x02.
    do {
      std::uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      Byte(b);
    } while (n);
    out.insert(out.end(), s.begin(), s.end());
  }
  std::vector<std::uint8_t> out;
};

class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  bool Byte(std::uint8_t& b) {
    if (at_ >= bytes_.size()) return false;
    b = bytes_[at_++];
    return true;
  }
  bool Expect(std::uint8_t want) {
    std::uint8_t b = 0;
    return Byte(b) && b == want;
  }
  bool Int(std::int32_t& v) {
    // The position is compared with the size first, because the unsigned subtraction would wrap if
    // it lay past the end.
    if (at_ > bytes_.size() || bytes_.size() - at_ < 4) return false;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
    v = static_cast<std::int32_t>(u);
    return true;
  }
  bool ExpectInt(std::int32_t want) {
    std::int32_t v = 0;
    return Int(v) && v == want;
  }
  bool Text(std::string& s, std::size_t limit) {
    std::uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
      std::uint8_t b = 0;
      // A 32-bit length takes at most five groups, at shifts 0 to 28; a sixth is refused.
      if (shift > 28 || !Byte(b)) return false;
      n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    // Checked before the copy, so a false length can neither read past the end nor make the string
    // allocate more than the limit.
    if (n > limit || n > bytes_.size() - at_) return false;
    s.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
    at_ += n;
    return true;
  }
  bool ExpectText(std::string_view want) {
    std::string s;
    // The expected size serves as the limit, so a longer string is refused without being copied.
    return Text(s, want.size()) && s == want;
  }

 private:
  // Held by reference: the bytes must outlive the reader.
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> PartyRecordCodec::Write(const Layout& layout, const Values& values) {
  const bool hasText = !layout.textMember.empty();
  Writer w;
  w.Byte(kHeader);
  w.Int(kRootId);
  w.Int(-1);
  w.Int(1);
  w.Int(0);
  w.Byte(kLibrary);
  w.Int(kLibraryId);
  w.Text(kLibraryName);
  w.Byte(kClassWithMembersAndTypes);
  w.Int(kRootId);
  w.Text(layout.className);
  w.Int(static_cast<std::int32_t>(layout.intMembers.size() + (hasText ? 1 : 0)));
  for (std::string_view name : layout.intMembers) w.Text(name);
  if (hasText) w.Text(layout.textMember);
  for (std::size_t i = 0; i < layout.intMembers.size(); ++i) w.Byte(kPrimitive);
  if (hasText) w.Byte(kString);
  // Integer members alone name a type here; the string member adds no byte to this list.
  for (std::size_t i = 0; i < layout.intMembers.size(); ++i) w.Byte(kInt32);
  w.Int(kLibraryId);
  for (std::size_t i = 0; i < layout.intMembers.size(); ++i) w.Int(i < values.ints.size() ? values.ints[i] : 0);
  // An unset text is stored as null and an empty one as a string of length 0, so the two stay
  // distinct when read back.
  if (hasText && values.text) {
    w.Byte(kObjectString);
    w.Int(kStringId);
    w.Text(*values.text);
  } else if (hasText) {
    w.Byte(kNull);
  }
  w.Byte(kMessageEnd);
  // The writer's growing buffer, zero-filled past the record.
  std::size_t capacity = 256;
  while (capacity < w.out.size()) capacity *= 2;
  // A record of 257 bytes is padded to 512; one of exactly 256 stays as it is.
  w.out.resize(capacity, 0);
  return w.out;
}

std::optional<PartyRecordCodec::Values> PartyRecordCodec::Read(const Layout& layout,
                                                               const std::vector<std::uint8_t>& bytes) {
  const bool hasText = !layout.textMember.empty();
  Reader r(bytes);
  std::int32_t rootId = 0, libraryId = 0;
  std::string libraryName;
  // The checks run in stored order and stop at the first failure. The root id read here is the one
  // that the class part must repeat.
  const bool head = r.Expect(kHeader) && r.Int(rootId) && rootId > 0 && r.ExpectInt(-1) && r.ExpectInt(1) &&
                    r.ExpectInt(0) && r.Expect(kLibrary) && r.Int(libraryId) && libraryId > 0 &&
                    r.Text(libraryName, 1024) && r.Expect(kClassWithMembersAndTypes) && r.ExpectInt(rootId) &&
                    r.ExpectText(layout.className) &&
                    r.ExpectInt(static_cast<std::int32_t>(layout.intMembers.size() + (hasText ? 1 : 0)));
  if (!head) return std::nullopt;
  for (std::string_view name : layout.intMembers) {
    if (!r.ExpectText(name)) return std::nullopt;
  }
  if (hasText && !r.ExpectText(layout.textMember)) return std::nullopt;
  for (std::size_t i = 0; i < layout.intMembers.size(); ++i) {
    if (!r.Expect(kPrimitive)) return std::nullopt;
  }
  if (hasText && !r.Expect(kString)) return std::nullopt;
  for (std::size_t i = 0; i < layout.intMembers.size(); ++i) {
    if (!r.Expect(kInt32)) return std::nullopt;
  }
  if (!r.ExpectInt(libraryId)) return std::nullopt;
  Values values;
  values.ints.resize(layout.intMembers.size());
  for (std::int32_t& v : values.ints) {
    if (!r.Int(v)) return std::nullopt;
  }
  if (hasText) {
    std::uint8_t kind = 0;
    if (!r.Byte(kind)) return std::nullopt;
    if (kind == kObjectString) {
      std::int32_t id = 0;
      std::string text;
      if (!r.Int(id) || id <= 0 || id == rootId || !r.Text(text, kMaxText)) return std::nullopt;
      values.text = std::move(text);
    } else if (kind != kNull) {
      return std::nullopt;
    }
  }
  // Reading stops at the end mark, so the bytes after it are not examined and padding of any
  // length is accepted.
  if (!r.Expect(kMessageEnd)) return std::nullopt;
  return values;
}

std::string PartyRecordCodec::ToBase64(const Layout& layout, const Values& values) {
  const std::vector<std::uint8_t> bytes = Write(layout, values);
  return engine::Base64::Encode(bytes);
}

std::optional<PartyRecordCodec::Values> PartyRecordCodec::FromBase64(const Layout& layout, std::string_view text) {
  const std::optional<std::vector<std::uint8_t>> bytes = engine::Base64::Decode(text);
  if (!bytes) return std::nullopt;
  return Read(layout, *bytes);
}
