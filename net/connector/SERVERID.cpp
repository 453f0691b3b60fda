/*
 * Converts a server id to and from dotted text, domain.idc.type.id, with each part from 0 to
 * 65535.
 */
#include "net/connector/SERVERID.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

// At most five digits keep the number within unsigned, and the check on ptr rejects trailing
// characters: 12a and 65536 fail, 00080 gives 80.
bool ParsePart(std::string_view s, std::uint16_t& out) {
  if (s.empty() || s.size() > 5) return false;
  unsigned value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size() || value > 65535) return false;
  out = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace

SERVERID::SERVERID(std::string_view text) {
  if (!SetstrValue(text)) {
    engine::Log::Warning("DEZ", "server id text is not valid: \"{}\"", text);
    value_ = 0;
  }
}

std::string SERVERID::strValue() const { return fmt::format("{}.{}.{}.{}", Domain(), Idc(), Type(), ID()); }

// Text without exactly four parts, such as an empty one, sets zero and counts as success. A bad
// part among four gives false and leaves the value as it was, because all four are parsed before
// anything is stored.
bool SERVERID::SetstrValue(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 4) {
    value_ = 0;
    return true;
  }
  std::uint16_t domain = 0, idc = 0, type = 0, id = 0;
  if (!ParsePart(parts[0], domain) || !ParsePart(parts[1], idc) || !ParsePart(parts[2], type) ||
      !ParsePart(parts[3], id)) {
    return false;
  }
  value_ = 0;
  SetDomain(domain);
  SetIdc(idc);
  SetType(type);
  SetID(id);
  return true;
}
