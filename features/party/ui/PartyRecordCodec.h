#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored form of the party popups' choice records: one record in the
// binary object-graph format of the original stored values (a header, a
// library, one class with its typed members, the values, the end),
// zero-padded to the writer's buffer size (256 bytes, doubled as needed).
// A record has 32-bit integer members and may end with one string member,
// written as a string or as null.
//
// The reader is strict: it takes only that exact sequence with the
// layout's class name, member names and types, checks every length against
// the bytes there are, resolves no type and refuses anything else.
class PartyRecordCodec {
 public:
  struct Layout {
    std::string_view className;
    std::vector<std::string_view> intMembers;
    // The name of the closing string member; empty for a record without.
    std::string_view textMember;
  };
  struct Values {
    std::vector<std::int32_t> ints;
    std::optional<std::string> text;
  };
  static constexpr std::string_view kLibraryName = "mirel";
  // The longest string read back.
  static constexpr std::size_t kMaxText = 4096;

  // The values must hold one integer per integer member.
  static std::vector<std::uint8_t> Write(const Layout& layout, const Values& values);
  static std::optional<Values> Read(const Layout& layout, const std::vector<std::uint8_t>& bytes);
  static std::string ToBase64(const Layout& layout, const Values& values);
  // None for text that is no Base64 or no such record.
  static std::optional<Values> FromBase64(const Layout& layout, std::string_view text);
};
