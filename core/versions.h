#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// One record of the versions file: what the servers say about one client
// base version (maintenance, update state, store, endpoints, protocol
// numbers, region switches). A key absent from the file leaves its field at
// zero or empty.
class versions {
 public:
  int client_version = 0;
  int maintenance = 0;
  std::string open_time;
  std::string maintenance_url;
  std::string maintenance_msg;
  int update_status = 0;
  std::string termsofservice_url;
  std::string update_notice_url;
  std::string update_notice_msg;
  std::string market;
  int facebook = 0;
  std::string creator_image_url;
  std::string movie_url;
  std::string event_url;
  std::string login_auth_url;
  std::string guide_url;
  std::string market_url;
  std::string tuto_check_url;
  std::string asset_url;
  std::string db_url;
  std::string gateway_addr;
  int gateway_port = 0;
  std::string game_sid;
  std::string community_sid;
  std::string service_status;
  int version_protocol = 0;
  int version_resource = 0;
  int version_binary = 0;
  int dev_login = 0;
  std::string split_download_region;
  std::string creator_support_region;

  bool IsSplitDownloadRegion(std::string_view countryCode) const;
  bool IsSplitCreatorSupportRegion(std::string_view countryCode) const;

  // Fills a record from one JSON object of the file; throws on a value of
  // the wrong type.
  static versions FromJson(const nlohmann::json& j);

  // Whether `countryCode` is one of the comma-separated entries of
  // `regions` (blanks trimmed, case ignored).
  static bool IsInRegionList(std::string_view regions, std::string_view countryCode);
};
