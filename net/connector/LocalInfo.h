#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/connector/SERVERID.h"

// What the device says about itself: language and region from its locale,
// the local time text, and its own network address.
class LocalInfo {
 public:
  // IETF tag of the user-interface language ("en-US"), or "".
  static std::string LanguageName();
  // Two-letter region code of the locale ("US"), when there is one.
  static std::optional<std::string> DeviceRegion();
  // A locale name such as "en_US.UTF-8" as a language tag and a region.
  static std::string LanguageTagOf(std::string_view locale);
  static std::optional<std::string> RegionOf(std::string_view locale);

  // Local time as "yyyy-MM-dd HH:mm:ss.fff".
  static std::string LogTime();

  // The device's own IPv4 address (loopback and link-local left out), the
  // lowest as text, or "".
  static std::string GetLocalAddress();
  // sid itself when it has an ID or there is no usable address; otherwise
  // the same Domain, Idc and Type with ID = c * 256 + d of address a.b.c.d.
  static SERVERID GetLocalSID(const SERVERID& sid);
  static SERVERID LocalSIDFor(const SERVERID& sid, std::string_view address);
};
