/*
 * Reads a versions record from JSON and answers region questions from its comma-separated lists.
 * FromJson passes every key through Field, which leaves the default in place when a key is absent
 * or null and checks whole numbers against the range of int. Both region queries go through
 * IsInRegionList, which trims and compares one entry at a time.
 */
#include "core/versions.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "util/StringHelpers.h"

namespace {

// Folds only A to Z, so the result doesn't depend on the locale; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A null counts as absent, so `out` keeps what it held. A present value of a type that doesn't
// convert makes get throw.
template <class T>
void Field(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it != j.end() && !it->is_null()) out = it->get<T>();
}

// A whole number that fits: a number beyond the range (or with a fraction)
// would otherwise be cut down to some other value, or, from floating point,
// be undefined.
template <>
void Field<int>(const nlohmann::json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  const auto bad = [&] {
    return std::runtime_error(std::string("versions record: \"") + key + "\" is not a whole number in range");
  };
  // Tested first because the library also reports unsigned numbers as integers, and a huge one
  // read as signed could turn negative and pass the range check. 2147483647 is accepted and
  // 2147483648 throws.
  if (it->is_number_unsigned()) {
    if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) throw bad();
    out = static_cast<int>(it->get<std::uint64_t>());
  } else if (it->is_number_integer()) {
    const std::int64_t v = it->get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) throw bad();
    out = static_cast<int>(v);
  } else if (it->is_number_float()) {
    const double v = it->get<double>();
    // The negated range test also rejects NaN, for which every comparison is false. 3.0 is
    // accepted as 3, while 3.5 fails the trunc comparison. The cast comes after both checks
    // because converting an out-of-range double is undefined.
    if (!(v >= INT_MIN && v <= INT_MAX) || v != std::trunc(v)) throw bad();
    out = static_cast<int>(v);
  } else {
    out = it->get<int>();  // throws for the wrong type
  }
}

}  // namespace

bool versions::IsInRegionList(std::string_view regions, std::string_view countryCode) {
  const std::string_view code = StringHelpers::Trim(countryCode);
  // A blank code is refused here, as it would otherwise match the empty entry in a list such as
  // "KR,,US".
  if (StringHelpers::Trim(regions).empty() || code.empty()) return false;
  std::size_t start = 0;
  // For "KR, jp,US" and code "JP", the first pass takes "KR" from 0 to 2, and the second starts at
  // 3, trims " jp" and matches. The last entry has no comma, so its end is the list's size and the
  // next start lies past it, which ends the loop.
  while (start <= regions.size()) {
    std::size_t comma = regions.find(',', start);
    if (comma == std::string_view::npos) comma = regions.size();
    if (EqualsIgnoreCase(StringHelpers::Trim(regions.substr(start, comma - start)), code)) return true;
    start = comma + 1;
  }
  return false;
}

bool versions::IsSplitDownloadRegion(std::string_view countryCode) const {
  return IsInRegionList(split_download_region, countryCode);
}

bool versions::IsSplitCreatorSupportRegion(std::string_view countryCode) const {
  return IsInRegionList(creator_support_region, countryCode);
}

versions versions::FromJson(const nlohmann::json& j) {
  // Without this check an array or a string would quietly give a blank record, because find on
  // anything but an object reports no match.
  if (!j.is_object()) throw std::runtime_error("a versions record is not a JSON object");
  versions v;
  // Keys that aren't named here are ignored. If a field throws, the half-filled record is
  // discarded and the caller gets only the exception.
  Field(j, "client_version", v.client_version);
  Field(j, "maintenance", v.maintenance);
  Field(j, "open_time", v.open_time);
  Field(j, "maintenance_url", v.maintenance_url);
  Field(j, "maintenance_msg", v.maintenance_msg);
  Field(j, "update_status", v.update_status);
  Field(j, "termsofservice_url", v.termsofservice_url);
  Field(j, "update_notice_url", v.update_notice_url);
  Field(j, "update_notice_msg", v.update_notice_msg);
  Field(j, "market", v.market);
  Field(j, "facebook", v.facebook);
  Field(j, "creator_image_url", v.creator_image_url);
  Field(j, "movie_url", v.movie_url);
  Field(j, "event_url", v.event_url);
  Field(j, "login_auth_url", v.login_auth_url);
  Field(j, "guide_url", v.guide_url);
  Field(j, "market_url", v.market_url);
  Field(j, "tuto_check_url", v.tuto_check_url);
  Field(j, "asset_url", v.asset_url);
  Field(j, "db_url", v.db_url);
  Field(j, "gateway_addr", v.gateway_addr);
  Field(j, "gateway_port", v.gateway_port);
  Field(j, "game_sid", v.game_sid);
  Field(j, "community_sid", v.community_sid);
  Field(j, "service_status", v.service_status);
  Field(j, "version_protocol", v.version_protocol);
  Field(j, "version_resource", v.version_resource);
  Field(j, "version_binary", v.version_binary);
  Field(j, "dev_login", v.dev_login);
  Field(j, "split_download_region", v.split_download_region);
  Field(j, "creator_support_region", v.creator_support_region);
  return v;
}
