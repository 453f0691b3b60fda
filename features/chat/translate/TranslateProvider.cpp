/*
 * Turns a translation request into an HTTP request for the chosen service, and turns that
 * service's answer back into plain text. Request and Read switch on the same kind, so a change to
 * one service's format usually touches both. Nothing is sent or kept here; malformed answers come
 * back as an empty optional rather than an exception.
 */
#include "features/chat/translate/TranslateProvider.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace {

std::optional<std::string> FirstText(const nlohmann::json& answer, const char* list, const char* member) {
  // Each check guards the next: a const JSON object must not be indexed by a missing key, nor an
  // empty array by 0. A failed parse gives a value that is not an object and stops here too.
  if (!answer.is_object() || !answer.contains(list) || !answer[list].is_array() || answer[list].empty()) {
    return std::nullopt;
  }
  const nlohmann::json& first = answer[list][0];
  if (!first.is_object() || !first.contains(member) || !first[member].is_string()) return std::nullopt;
  return first[member].get<std::string>();
}

}  // namespace

std::string TranslateProvider::FormDecode(const std::string& value) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < value.size() && hex(value[i + 1]) >= 0 && hex(value[i + 2]) >= 0) {
      // For "%41" the digits give 4 * 16 + 1 = 65, the letter "A". A "%4" at the very end fails
      // the bounds check above and is copied unchanged.
      out += static_cast<char>(hex(value[i + 1]) * 16 + hex(value[i + 2]));
      // Skips the two digits; the loop's own step passes the "%".
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string TranslateProvider::PercentEncode(const std::string& value) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a byte from 0x80 up could be negative as a plain char, which isalnum does
  // not accept and which would index kHex out of range. Byte 0xE9 becomes "%E9": 0xE9 >> 4 is 14,
  // and 0xE9 & 15 is 9.
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool TranslateProvider::IsLanguageCode(const std::string& code) {
  // "zh-CN" passes, while "en_US" fails on the underscore and an empty code on its length.
  if (code.empty() || code.size() > 16) return false;
  for (unsigned char c : code) {
    if (!std::isalnum(c) && c != '-') return false;
  }
  return true;
}

engine::HttpRequest TranslateProvider::Request(Kind kind, const Config& config, const std::string& src,
                                               const std::string& dst, const std::string& text) {
  engine::HttpRequest request;
  request.timeout = config.timeout;
  request.stallTimeout = config.timeout;
  request.privateUrl = true;
  const std::string from = PercentEncode(src), to = PercentEncode(dst);
  switch (kind) {
    // These two kinds share one request format and one answer format; they differ by the
    // configuration passed in.
    case Mirel:
    case Microsoft:
      request.method = engine::HttpRequest::Method::Post;
      request.url = config.baseUrl + "/translate?api-version=3.0&from=" + from + "&to=" + to;
      request.contentType = "application/json";
      // The service takes an array of texts, so the single object is wrapped in brackets.
      request.body = "[" + nlohmann::json{{"Text", text}}.dump(2) + "]";
      request.headers = {{"Ocp-Apim-Subscription-Region", "global"}, {"Ocp-Apim-Subscription-Key", config.key}};
      break;
    case Relay:
      request.url = config.baseUrl + "/default/chat_trans?src=" + from + "&dst=" + to + "&text=" + PercentEncode(text);
      break;
    case Google:
      request.method = engine::HttpRequest::Method::Post;
      request.url = config.baseUrl + "/language/translate/v2?key=" + PercentEncode(config.key);
      request.contentType = "application/json";
      request.body = nlohmann::json{{"q", {text}}, {"source", src}, {"target", dst}, {"format", "text"}}.dump();
      break;
    // A kind without a service gets a request whose address was not filled in.
    default:
      break;
  }
  return request;
}

std::optional<std::string> TranslateProvider::Read(Kind kind, const std::string& body) {
  switch (kind) {
    case Mirel:
    case Microsoft: {
      // The answer is an array around one object, and cutting the first and last byte leaves that
      // object. With two elements the remainder would not parse as one value, and the result is
      // empty.
      if (body.size() < 2) return std::nullopt;
      return FirstText(nlohmann::json::parse(body.substr(1, body.size() - 2), nullptr, false), "translations", "text");
    }
    case Relay: {
      // With exceptions turned off, malformed JSON yields a discarded value, which fails the
      // object check below.
      const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
      if (!answer.is_object() || !answer.contains("text") || !answer["text"].is_string()) return std::nullopt;
      return answer["text"].get<std::string>();
    }
    case Google: {
      const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
      if (!answer.is_object() || !answer.contains("data")) return std::nullopt;
      // The service answers the text as a form value.
      const std::optional<std::string> text = FirstText(answer["data"], "translations", "translatedText");
      if (!text) return std::nullopt;
      return FormDecode(*text);
    }
    default:
      return std::nullopt;
  }
}
