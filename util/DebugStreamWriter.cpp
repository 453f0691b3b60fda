#include "util/DebugStreamWriter.h"

#include <cstdint>
#include <vector>

#include "engine/io/Files.h"

namespace {

// UTF-8 to UTF-16LE bytes; broken sequences become U+FFFD.
std::vector<std::uint8_t> ToUtf16Le(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() * 2);
  auto unit = [&](std::uint32_t u) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
  };
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6 || (c >> 4) == 0xE || (c >> 3) == 0x1E) {
      len = (c >> 5) == 0x6 ? 2 : ((c >> 4) == 0xE ? 3 : 4);
      cp = c & (len == 2 ? 0x1F : (len == 3 ? 0x0F : 0x07));
      bool ok = i + len <= text.size();
      for (std::size_t k = 1; ok && k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(text[i + k]);
        ok = (cc >> 6) == 0x2;
        cp = (cp << 6) | (cc & 0x3F);
      }
      if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = 0xFFFD;
        len = 1;
      }
    }
    i += len;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

}  // namespace

bool DebugStreamWriter::Write(std::string* error) const {
  std::vector<std::uint8_t> bytes;
  if (!engine::Files::Exists(filePath)) bytes = {0xFF, 0xFE};
  std::vector<std::uint8_t> body = ToUtf16Le(sb);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return engine::Files::AppendBytes(filePath, bytes, error);
}

std::string DebugStreamWriter::SanitizeFilePath(std::string_view path) {
  std::size_t slash = path.rfind('/');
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
