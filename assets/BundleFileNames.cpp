/*
 * Checks bundle names against a fixed character set and part rules, and builds disk paths and URL
 * text from them. The path builder checks the bare name and then the name with its suffix, which
 * can pass the length limit; the URL builder refuses nothing and escapes instead.
 */
#include "assets/BundleFileNames.h"

#include "engine/io/Paths.h"

namespace {

bool SafeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

bool BundleFileNames::IsSafe(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  std::size_t start = 0;
  // The `<=` gives a trailing '/' one more round: for "a/" the second part starts at 2, is empty
  // and is refused.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      if (!SafeChar(c)) return false;
    }
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> BundleFileNames::PathIn(const std::filesystem::path& folder, std::string_view name,
                                                             std::string_view suffix) {
  if (!IsSafe(name)) return std::nullopt;
  std::string full(name);
  full += suffix;
  if (!IsSafe(full)) return std::nullopt;
  return engine::Paths::Join(folder, full);
}

std::string BundleFileNames::UrlPath(std::string_view name) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (SafeChar(c) || c == '/' || c == '~') {
      out.push_back(c);
    } else {
      // Unsigned, since a negative char would give a negative table index; byte 0xC3 becomes
      // "%C3".
      const auto b = static_cast<unsigned char>(c);
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0xF]);
    }
  }
  return out;
}
