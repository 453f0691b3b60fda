/*
 * Builds, takes apart and resolves web addresses as plain text, without any network access or
 * shared state. OriginOf is the strict parser, and the http(s) and loopback checks rest on it.
 * AppendQuery, Resolve and ForLog merely cut at delimiters and do not validate, so an address from
 * outside has to pass OriginOf separately.
 */
#include "platform/web/WebAddress.h"

#include <cctype>
#include <charconv>

#include "util/StringHelpers.h"

namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values, which bytes above
// 0x7F would be as plain char.
bool Unreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

// Works byte by byte: '&' is 0x26, so the high half gives '2', the low half '6', and the result is
// "%26". A '%' becomes "%25", so a value must be encoded just once.
std::string WebAddress::PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (unsigned char c : value) {
    if (Unreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

std::string WebAddress::AppendQuery(std::string_view address,
                                    const std::vector<std::pair<std::string, std::string>>& pairs) {
  const std::size_t hash = address.find('#');
  std::string out(address.substr(0, hash));
  const std::string_view fragment = hash == std::string_view::npos ? std::string_view() : address.substr(hash);
  bool hasQuery = out.find('?') != std::string::npos;
  for (const auto& [name, value] : pairs) {
    if (!hasQuery) {
      out.push_back('?');
      hasQuery = true;
    } else if (out.back() != '?' && out.back() != '&') {
      out.push_back('&');
    }
    out += PercentEncode(name);
    out.push_back('=');
    out += PercentEncode(value);
  }
  out += fragment;
  return out;
}

std::optional<WebAddress::Origin> WebAddress::OriginOf(std::string_view address) {
  const std::size_t colon = address.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  Origin origin;
  origin.scheme = StringHelpers::Lower(address.substr(0, colon));
  if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
  std::string_view rest = address.substr(colon + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (rest.find('@') != std::string_view::npos) return std::nullopt;  // no credentials in web addresses
  origin.port = origin.scheme == "https" ? 443 : 80;
  std::string_view host = rest;
  // An IPv6 host has colons of its own, so the port is looked for after the bracket: "[::1]:80"
  // splits into host "[::1]" and rest ":80".
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = rest.substr(0, close + 1);
    rest = rest.substr(close + 1);
  } else {
    const std::size_t portColon = rest.find(':');
    host = rest.substr(0, portColon);
    rest = portColon == std::string_view::npos ? std::string_view() : rest.substr(portColon);
  }
  if (!rest.empty()) {
    if (rest.front() != ':' || rest.size() < 2) return std::nullopt;
    const std::string_view digits = rest.substr(1);
    int port = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "80x"; "-1" parses but fails the range check.
    if (ec != std::errc() || end != digits.data() + digits.size() || port <= 0 || port > 65535) return std::nullopt;
    origin.port = port;
  }
  if (host.empty()) return std::nullopt;
  origin.host = StringHelpers::Lower(host);
  return origin;
}

bool WebAddress::IsSecureOrLoopback(std::string_view address) {
  const auto origin = OriginOf(address);
  if (!origin) return false;
  return origin->scheme == "https" || origin->host == "127.0.0.1";
}

namespace {

// The scheme of an absolute reference ("http" of "http://h/"); empty when
// the reference is relative.
std::string_view SchemeOf(std::string_view reference) {
  const std::size_t colon = reference.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  const std::string_view scheme = reference.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return {};
  // A character such as '/' before the colon means the colon belongs to a path, so "a/b:c" counts
  // as relative.
  for (char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  }
  return scheme;
}

// Expects a path starting with '/', whose empty first segment stands for the root and is never
// popped. "/a/b/../c" becomes "/a/c". A final "." or ".." adds an empty segment to keep the
// trailing slash, so "/a/.." becomes "/".
std::string RemoveDotSegments(std::string_view path) {
  std::vector<std::string_view> kept;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    const bool last = end == path.size();
    if (part == "..") {
      if (kept.size() > 1) kept.pop_back();
      if (last) kept.emplace_back();
    } else if (part == ".") {
      if (last) kept.emplace_back();
    } else {
      kept.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i) out += '/';
    out += kept[i];
  }
  return out;
}

}  // namespace

std::string WebAddress::Resolve(std::string_view base, std::string_view reference) {
  if (!SchemeOf(reference).empty()) return std::string(reference);
  const std::size_t schemeEnd = base.find("://");
  if (schemeEnd == std::string_view::npos) return std::string(reference);
  const std::size_t authorityEnd = base.find_first_of("/?#", schemeEnd + 3);
  const std::string_view origin = base.substr(0, authorityEnd);
  if (reference.starts_with("//")) return std::string(base.substr(0, schemeEnd + 1)) + std::string(reference);
  std::string_view tail = reference;
  std::string_view suffix;
  if (const std::size_t q = tail.find_first_of("?#"); q != std::string_view::npos) {
    suffix = tail.substr(q);
    tail = tail.substr(0, q);
  }
  std::string path;
  if (tail.starts_with("/")) {
    path = std::string(tail);
  } else {
    std::string_view basePath =
        authorityEnd == std::string_view::npos ? std::string_view("/") : base.substr(authorityEnd);
    basePath = basePath.substr(0, basePath.find_first_of("?#"));
    if (basePath.empty()) basePath = "/";
    path = std::string(basePath.substr(0, basePath.rfind('/') + 1)) + std::string(tail);
  }
  return std::string(origin) + RemoveDotSegments(path) + std::string(suffix);
}

std::string WebAddress::ForLog(std::string_view address) {
  return std::string(address.substr(0, address.find_first_of("?#")));
}
