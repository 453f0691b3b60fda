#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/io/HttpRequest.h"

// The four web translation services: how a text is asked for and how the
// answer is read. Every query value is percent-encoded; the request's
// address holds a key for one of them, so it is never logged.
class TranslateProvider {
 public:
  enum Kind : int { None = 0, Mirel = 1, Microsoft = 2, Relay = 3, Google = 4 };

  struct Config {
    std::string baseUrl;  // the service's address, without a trailing slash
    std::string key;      // the subscription or API key (empty: none sent)
    std::chrono::milliseconds timeout{10000};  // a request gone longer fails
  };

  static engine::HttpRequest Request(Kind kind, const Config& config, const std::string& src, const std::string& dst,
                                     const std::string& text);
  // The translation in an answer's body; none for a body that does not
  // read as the service's answer or holds no translation.
  static std::optional<std::string> Read(Kind kind, const std::string& body);

  // Every byte outside the unreserved set as %XX (UTF-8).
  static std::string PercentEncode(const std::string& value);
  // A form value decoded: "+" as a space and each %XX as its byte; a "%"
  // not followed by two hex digits stays as it is.
  static std::string FormDecode(const std::string& value);
  // Letters, digits and "-", 1 to 16 of them: what a language code may be.
  static bool IsLanguageCode(const std::string& code);
};
