/*
 * Turns a log into an escaped form body and sends it with one blocking libcurl POST. FormBody runs
 * both texts through Base64 and then Escape, and Upload hands the result to curl. UrlAllowed,
 * which relies on HostOf, is a separate step that Upload does not run itself, so a caller has to
 * ask it first. Upload reads the shared `stop` flag once to pick its time limits, and Progress
 * polls it during the transfer.
 */
#include "net/connector/WebLogUploader.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cctype>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "util/StringHelpers.h"

namespace {

// The host of an http(s) URL, without port or brackets.
std::string HostOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view rest = url.substr(scheme + 3);
  // Cutting here first keeps an '@' or ':' in the path or query from being read as part of the
  // host.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    return close == std::string_view::npos ? std::string{} : StringHelpers::Lower(rest.substr(1, close - 1));
  }
  return StringHelpers::Lower(rest.substr(0, rest.find(':')));
}

std::string Escape(std::string_view s) {
  std::string out;
  // The unsigned type keeps bytes from 0x80 up non-negative, as std::isalnum requires, and limits
  // each escape to two hex digits.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

// Claims the whole block as consumed: curl fails the transfer on a smaller count, and without a
// callback it would write the answer to stdout.
std::size_t Discard(char*, std::size_t size, std::size_t nmemb, void*) { return size * nmemb; }

struct Abort {
  const std::atomic<bool>* stop;
  bool stoppingAtStart;
};

// An upload started before the stop is cut short by it; one started while
// stopping gets its one short try.
int Progress(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* abort = static_cast<const Abort*>(data);
  return !abort->stoppingAtStart && abort->stop->load() ? 1 : 0;
}

}  // namespace

bool WebLogUploader::UrlAllowed(std::string_view url) {
  const std::string lower = StringHelpers::Lower(url.substr(0, 8));
  if (lower.rfind("https://", 0) == 0) return !HostOf(url).empty();
  if (lower.rfind("http://", 0) != 0) return false;
  const std::string host = HostOf(url);
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return host == "localhost" || host == "::1";
}

std::string WebLogUploader::Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                            (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One or two bytes are left, and the missing ones count as zero bits. "fo" gives "Zm8=" and "f"
  // gives "Zg==".
  if (i < bytes.size()) {
    std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string WebLogUploader::FormBody(std::size_t qsize, std::string_view name, std::string_view data) {
  return fmt::format("qsize={}&ac={}&client={}", qsize, Escape(Base64(name)), Escape(Base64(data)));
}

bool WebLogUploader::Upload(const std::string& url, const std::string& name, const std::string& data,
                            std::size_t qsize, const std::atomic<bool>& stop) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return false;
  const std::string body = FormBody(qsize, name, data);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // curl keeps only the pointer, so `body` must live until the transfer has ended.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // One reading of `stop` decides both the limits and whether Progress may abort; separate
  // readings could disagree if the flag changed in between.
  Abort abort{&stop, stop.load()};
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, abort.stoppingAtStart ? 1000L : 5000L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, abort.stoppingAtStart ? 2000L : 15000L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  // curl calls the progress callback only when NOPROGRESS is 0.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
  const CURLcode rc = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) engine::Log::Debug("DEZ", "web log upload failed: {}", curl_easy_strerror(rc));
  return rc == CURLE_OK;
}
