#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/party/ui/PartyCreateData.h"

// The stored form of the party popups' choices: one record in the binary
// object-graph format of the original stored values (a header, a library,
// one class with its five typed members, the values, the message as a
// string or null, the end), zero-padded to the writer's buffer size (256
// bytes, doubled as needed), as Base64 text.
//
// The reader is strict: it takes only that exact sequence with this
// class's name, member names and types, checks every length against the
// bytes there are, resolves no type and refuses anything else.
class PartyCreateDataCodec {
 public:
  // The class the record names (the popup's nested record).
  static constexpr std::string_view kClassName = "UIPartyCreatePopup+PartyCreateData";
  static constexpr std::string_view kLibraryName = "mirel";
  // The longest message read back.
  static constexpr std::size_t kMaxText = 4096;

  static std::vector<std::uint8_t> Write(const PartyCreateData& data);
  static std::optional<PartyCreateData> Read(const std::vector<std::uint8_t>& bytes);
  static std::string ToBase64(const PartyCreateData& data);
  // None for text that is no Base64 or no such record.
  static std::optional<PartyCreateData> FromBase64(std::string_view text);
};
