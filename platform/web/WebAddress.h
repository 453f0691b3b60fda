#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Web addresses as the web calls and the web view build and check them:
// query values percent-encoded and joined to whatever query the address
// already has, origins compared by scheme, host and port, and addresses
// written to the log without their query (it may carry the player's guid).
class WebAddress {
 public:
  struct Origin {
    std::string scheme;  // lower case
    std::string host;    // lower case
    int port = 0;        // the scheme's default when not given
    bool operator==(const Origin&) const = default;
  };

  // RFC 3986: everything but letters, digits and "-._~" as %XX.
  static std::string PercentEncode(std::string_view value);
  // `address` with the pairs added to its query ("?" first, "&" after an
  // existing query), each value percent-encoded, before any fragment.
  static std::string AppendQuery(std::string_view address,
                                 const std::vector<std::pair<std::string, std::string>>& pairs);
  // The scheme, host and port of an absolute http(s) address; none for
  // anything else.
  static std::optional<Origin> OriginOf(std::string_view address);
  static bool IsHttpOrHttps(std::string_view address) { return OriginOf(address).has_value(); }
  // An encrypted link, or plain http to this machine.
  static bool IsSecureOrLoopback(std::string_view address);
  // RFC 3986 reference resolution: `reference` against the absolute
  // `base` (an absolute reference replaces it, "/x" keeps its origin, "x"
  // replaces its last path part), dot segments removed.
  static std::string Resolve(std::string_view base, std::string_view reference);
  // The address without its query and fragment, for log lines.
  static std::string ForLog(std::string_view address);
};
