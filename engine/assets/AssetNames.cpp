/*
 * Names are compared and folded byte by byte over ASCII alone, so the result does not depend on
 * the locale and UTF-8 bytes pass unchanged.
 */
#include "engine/assets/AssetNames.h"

namespace engine {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string AssetNames::Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool AssetNames::Equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::string_view AssetNames::Stem(std::string_view path) {
  std::size_t slash = path.rfind('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = file.rfind('.');
  // Only the last dot counts, so "a.b.png" gives "a.b"; a leading dot is no extension, so ".cfg"
  // stays whole. The result views the caller's text and must not outlive it.
  return dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot);
}

}  // namespace engine
