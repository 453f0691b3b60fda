#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

// One web log upload: a form post of "qsize", "ac" (Base64 of the name) and
// "client" (Base64 of the text). Logs travel only over HTTPS, or plain HTTP
// to this machine (development servers).
class WebLogUploader {
 public:
  static bool UrlAllowed(std::string_view url);
  // The form body, URL-encoded, fields in order.
  static std::string FormBody(std::size_t qsize, std::string_view name, std::string_view data);
  static std::string Base64(std::string_view bytes);
  // True when the server took the post (a 2xx answer). Gives up early when
  // `stop` becomes true.
  static bool Upload(const std::string& url, const std::string& name, const std::string& data, std::size_t qsize,
                     const std::atomic<bool>& stop);
};
