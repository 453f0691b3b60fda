/*
 * Turns a log file's buffered UTF-8 text into UTF-16 bytes and appends them, and cleans file
 * paths. Writing leaves the buffer as it is, so a caller that doesn't empty it appends the same
 * text again.
 */
#include "util/DebugStreamWriter.h"

#include <cstdint>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/io/Files.h"

namespace {

// UTF-8 to UTF-16LE bytes; broken sequences become U+FFFD.
std::vector<std::uint8_t> ToUtf16Le(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() * 2);
  engine::Utf8::ForEachUnit(text, [&](char16_t u) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
  });
  return out;
}

}  // namespace

bool DebugStreamWriter::Write(std::string* error) const {
  std::vector<std::uint8_t> bytes;
  // Only a file that doesn't exist yet gets the mark, as later appends would put it in mid-text.
  if (!engine::Files::Exists(filePath)) bytes = {0xFF, 0xFE};
  std::vector<std::uint8_t> body = ToUtf16Le(sb);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return engine::Files::AppendBytes(filePath, bytes, error);
}

std::string DebugStreamWriter::SanitizeFilePath(std::string_view path) {
  std::size_t slash = path.rfind('/');
  // The folder part keeps its closing slash and its backslashes: `a\b/c\d` becomes `a\b/c_d`.
  std::string_view folder = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string out;
  for (char c : folder)
    if (c != '\0') out += c;
  for (char c : name) {
    if (c == '\0' || c == '/') continue;
    out += c == '\\' ? '_' : c;
  }
  return out;
}
