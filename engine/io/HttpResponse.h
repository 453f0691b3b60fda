#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpResult {
  Ok,              // the server answered 2xx
  HttpError,       // the server answered with another code (see `code`)
  NetworkError,    // no answer: refused, reset, name lookup, TLS, bad URL
  TimedOut,        // the connect or total time limit ran out
  Cancelled,       // HttpHandle::Cancel took effect
  FileError,       // the download file could not be written or renamed
  InvalidRequest,  // refused before sending (see `error`)
};

struct HttpResponse {
  HttpResult result = HttpResult::NetworkError;
  long code = 0;  // the HTTP status, 0 when none arrived
  // The body in memory. For downloads it stays empty on success; on an HTTP
  // error it holds the start of the server's error page.
  std::string body;
  // Headers of the final response (after redirects), in order received.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string error;  // what went wrong, empty on success
  std::filesystem::path file;  // the finished download, empty otherwise

  bool Ok() const { return result == HttpResult::Ok; }
  // First header with this name, compared without case.
  std::optional<std::string> Header(std::string_view name) const;

  static std::string_view ResultName(HttpResult result);
};

}  // namespace engine
