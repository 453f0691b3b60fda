#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "features/party/ui/PartyCreateData.h"
#include "features/party/ui/PartyRecordCodec.h"

// The stored form of the creation popup's choices (PartyRecordCodec): the
// popup's nested record with its four integers and its message.
class PartyCreateDataCodec {
 public:
  static constexpr std::string_view kClassName = "UIPartyCreatePopup+PartyCreateData";

  static std::vector<std::uint8_t> Write(const PartyCreateData& data);
  static std::optional<PartyCreateData> Read(const std::vector<std::uint8_t>& bytes);
  static std::string ToBase64(const PartyCreateData& data);
  static std::optional<PartyCreateData> FromBase64(std::string_view text);

 private:
  static const PartyRecordCodec::Layout& Layout();
  static PartyRecordCodec::Values ValuesOf(const PartyCreateData& data);
  static PartyCreateData DataOf(const PartyRecordCodec::Values& values);
};
