#include "net/connector/LocalInfo.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <netdb.h>
#include <unistd.h>
#include <vector>

#include <fmt/format.h>

#include "util/DateTime.h"

namespace {

std::string_view UiLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return v;
  }
  return {};
}

// "en_US.UTF-8@euro" -> language "en", region "US".
void SplitLocale(std::string_view locale, std::string_view& language, std::string_view& region) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  language = locale.substr(0, locale.find('_'));
  region = locale.find('_') == std::string_view::npos ? std::string_view{} : locale.substr(locale.find('_') + 1);
  if (language == "C" || language == "POSIX") language = {};
}

bool IsAlpha(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

std::string LocalInfo::LanguageTagOf(std::string_view locale) {
  std::string_view language, region;
  SplitLocale(locale, language, region);
  if (!IsAlpha(language)) return {};
  return IsAlpha(region) ? fmt::format("{}-{}", language, region) : std::string(language);
}

std::optional<std::string> LocalInfo::RegionOf(std::string_view locale) {
  std::string_view language, region;
  SplitLocale(locale, language, region);
  if (!IsAlpha(language) || region.size() != 2 || !IsAlpha(region)) return std::nullopt;
  std::string out(region);
  for (char& c : out) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return out;
}

std::string LocalInfo::LanguageName() { return LanguageTagOf(UiLocale()); }

std::optional<std::string> LocalInfo::DeviceRegion() { return RegionOf(UiLocale()); }

std::string LocalInfo::LogTime() {
  return DateTime::Now().Format("yyyy-MM-dd HH:mm:ss.fff");
}

std::string LocalInfo::GetLocalAddress() {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* result = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &result) != 0) return {};
  std::vector<std::string> found;
  for (const addrinfo* ai = result; ai != nullptr; ai = ai->ai_next) {
    if (ai->ai_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(ai->ai_addr)->sin_addr, text, sizeof text);
    const std::string_view s(text);
    // Loopback (all of 127/8: Debian names the host 127.0.1.1) and
    // link-local addresses name no network.
    if (s.rfind("127.", 0) == 0 || s.rfind("169.254.", 0) == 0) continue;
    if (std::find(found.begin(), found.end(), s) == found.end()) found.emplace_back(s);
  }
  freeaddrinfo(result);
  std::sort(found.begin(), found.end());
  return found.empty() ? std::string{} : found.front();
}

SERVERID LocalInfo::LocalSIDFor(const SERVERID& sid, std::string_view address) {
  in_addr a{};
  const std::string text(address);
  if (sid.ID() != 0 || text.empty() || inet_pton(AF_INET, text.c_str(), &a) != 1) return sid;
  const auto* b = reinterpret_cast<const unsigned char*>(&a.s_addr);
  SERVERID out;
  out.SetDomain(sid.Domain());
  out.SetIdc(sid.Idc());
  out.SetType(sid.Type());
  out.SetID(static_cast<std::uint16_t>(b[2] * 256 + b[3]));
  return out;
}

SERVERID LocalInfo::GetLocalSID(const SERVERID& sid) {
  if (sid.ID() != 0) return sid;
  return LocalSIDFor(sid, GetLocalAddress());
}
