/*
 * Finds a response header by name without regard to case, and gives each result code a short fixed
 * word.
 */
#include "engine/io/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  // This form of std::equal compares lengths too, so "Content" does not match "Content-Type".
  auto same = [name](const std::string& other) {
    return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
      // tolower is undefined for negative values other than EOF, which a plain char from 0x80 up
      // can be.
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  for (const auto& [key, value] : headers) {
    if (same(key)) return value;
  }
  return std::nullopt;
}

std::string_view HttpResponse::ResultName(HttpResult result) {
  switch (result) {
    case HttpResult::Ok: return "ok";
    case HttpResult::HttpError: return "http-error";
    case HttpResult::NetworkError: return "network-error";
    case HttpResult::TimedOut: return "timed-out";
    case HttpResult::Cancelled: return "cancelled";
    case HttpResult::FileError: return "file-error";
    case HttpResult::InvalidRequest: return "invalid-request";
  }
  return "?";
}

}  // namespace engine
