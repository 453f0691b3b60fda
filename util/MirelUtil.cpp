// MirelUtil: shared builders, keys and ids, text, list and path utilities.
#include "util/MirelUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Uuid.h"
#include "util/StringHelpers.h"

namespace {

// The headless build has no graphics device id; the platform code is the
// desktop Linux player's.
constexpr std::uint32_t kGraphicsDeviceId = 0;
// XORed into both kinds of id below; because it is constant, it shifts the id values without
// affecting whether two ids differ.
constexpr std::uint32_t kPlatformCode = 13;

std::string MakeBuilder(std::size_t capacity) {
  std::string s;
  s.reserve(capacity);
  return s;
}

std::uint32_t UtcTicksLow32() { return static_cast<std::uint32_t>(DateTime::UtcNow().Ticks() & 0xFFFFFFFFu); }

// Succeeds only if the whole trimmed text is one number that fits an int: " 42 " gives 42, while
// "42x", "" and an out-of-range number fail. On failure out may already have been written, as
// "42x" leaves 42 there, so callers read it only after true.
bool ParseInt32(std::string_view text, int& out) {
  // An optional sign and surrounding white space, as the platform allows.
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a leading minus but not a plus, so the plus is dropped by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::string& MirelUtil::_SB() {
  static std::string builder = MakeBuilder(2048);
  builder.clear();
  return builder;
}
std::string& MirelUtil::_SB2() {
  static std::string builder = MakeBuilder(2048);
  builder.clear();
  return builder;
}
std::string& MirelUtil::_SB3() {
  static std::string builder = MakeBuilder(512);
  builder.clear();
  return builder;
}

std::string MirelUtil::GetGuidHashString() { return engine::Uuid::NewV4(); }

std::int64_t MirelUtil::GetUniqueGuid() {
  // The counter alone keeps ids apart within a run: the low half differs on each call until 2^32
  // calls have wrapped it, so the high half may change or repeat freely.
  std::uint32_t low = static_cast<std::uint32_t>(++_uidCounter);
  std::uint32_t high = UtcTicksLow32() ^ kGraphicsDeviceId ^ kPlatformCode;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

// The tick count is taken once, at the first call: xor-ing the counter with
// a tick count read anew on every call lets two calls meet on one id.
std::int32_t MirelUtil::GetUniqueGuidInt() {
  static const std::uint32_t base = kGraphicsDeviceId ^ kPlatformCode ^ UtcTicksLow32();
  // XOR with a fixed base maps different counters to different ids. With a base of 13, the first
  // two calls give 1 ^ 13 = 12 and 2 ^ 13 = 15. The result can be negative, since the top bit of
  // the base carries over.
  std::uint32_t v = static_cast<std::uint32_t>(++_uidCounterInt) ^ base;
  return static_cast<std::int32_t>(v);
}

bool MirelUtil::IsEmptyString(OptText s) { return !s || s->empty() || *s == "null" || *s == "0"; }

bool MirelUtil::Find(std::string_view str, const std::vector<std::string>& lstStrings) {
  return std::find(lstStrings.begin(), lstStrings.end(), str) != lstStrings.end();
}

std::string MirelUtil::ArrayToString(const std::vector<int>* datas) {
  std::string out;
  if (!datas) return out;
  for (std::size_t i = 0; i < datas->size(); ++i) {
    if (i) out += ',';
    out += std::to_string((*datas)[i]);
  }
  return out;
}

// Items are joined without escaping, so one that contains a comma comes back from
// ParseStringToStringArray as two.
std::string MirelUtil::ArrayToString(const std::vector<std::string>* datas) {
  std::string out;
  if (!datas) return out;
  for (std::size_t i = 0; i < datas->size(); ++i) {
    if (i) out += ',';
    out += (*datas)[i];
  }
  return out;
}

std::optional<std::vector<int>> MirelUtil::ParseStringToIntArray(OptText str) {
  if (!str || str->empty() || *str == "null") return std::nullopt;
  std::string_view text = *str;
  // back() needs a non-empty text, which the check above guarantees. The text "," becomes "" here
  // and yields a present but empty list, not an absent one.
  if (text.back() == ',') text.remove_suffix(1);
  std::vector<int> result;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    std::string_view item = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // For "1,,x,3," the trailing comma is already gone, the empty item is passed over silently,
    // "x" is logged, and the result is {1, 3}.
    if (!item.empty()) {
      int value = 0;
      if (ParseInt32(item, value)) {
        result.push_back(value);
      } else {
        engine::Log::Error("MirelUtil", "ParseStringToIntArray Error : [{}] / [{}]", text, item);
      }
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return result;
}

std::optional<std::vector<std::string>> MirelUtil::ParseStringToStringArray(OptText str) {
  // The length check also covers "", which keeps back() below valid. A single character such as
  // "7" is absent here, although ParseStringToIntArray turns it into {7}.
  if (!str || *str == "null" || str->size() < 2) return std::nullopt;
  std::string_view text = *str;
  if (text.back() == ',') text.remove_suffix(1);
  std::vector<std::string> result;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      // The last item is added even when empty, so "a,,b" gives {"a", "", "b"} and ",," gives two
      // empty items.
      result.emplace_back(text.substr(start));
      break;
    }
    result.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return result;
}

std::vector<std::optional<std::string>> MirelUtil::GetStringBySemicolon(std::string_view value) {
  // Sizing by the number of semicolons plus one keeps the index in range, as it advances once per
  // semicolon.
  std::vector<std::optional<std::string>> parts(static_cast<std::size_t>(std::count(value.begin(), value.end(), ';')) + 1);
  std::size_t part = 0;
  for (char c : value) {
    // A part comes into being when a character arrives for it, its closing semicolon included. So
    // ";a" gives "" and "a", while "a;" gives "a" and an absent part.
    if (!parts[part]) parts[part].emplace();
    if (c == ';') {
      ++part;
    } else {
      parts[part]->push_back(c);
    }
  }
  return parts;
}

std::int64_t MirelUtil::GetUserIdInStringId(std::string_view id) {
  std::size_t underscore = id.find('_');
  if (underscore == std::string_view::npos) return -1;
  std::string_view digits = id.substr(0, underscore);
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole prefix has to be consumed: "12_ab" gives 12, but "_ab", "1x_ab" and a number too
  // large for 64 bits throw.
  if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
    throw std::invalid_argument("GetUserIdInStringId: not a number before '_': " + std::string(id));
  return value;
}

int MirelUtil::ConvertStringtoInt(std::string_view str) {
  std::uint32_t value = 0;  // wraps on overflow like the 32-bit original, without undefined behaviour
  for (char c : str) {
    // A minus sign is also a non-digit, so "-5" gives -1, the same answer as for "abc".
    if (c < '0' || c > '9') return -1;
    value = value * 10u + static_cast<std::uint32_t>(c - '0');
  }
  return static_cast<int>(value);
}

std::string MirelUtil::Base64Encoding(std::string_view EncodingText) { return engine::Base64::Encode(EncodingText); }

std::string MirelUtil::Base64Decoding(std::string_view DecodingText) {
  auto bytes = engine::Base64::Decode(DecodingText);
  if (!bytes) throw std::invalid_argument("Base64Decoding: malformed Base64");
  return std::string(bytes->begin(), bytes->end());
}

bool MirelUtil::ContainsAny(std::string_view source, const std::vector<std::string>& values) {
  for (const auto& v : values)
    if (source.find(v) != std::string_view::npos) return true;
  return false;
}

std::string MirelUtil::ChangeExtensionNoGC(OptText pathOpt, std::string_view newExt) {
  // An absent or empty path stays empty instead of turning into a bare extension.
  if (!pathOpt || pathOpt->empty()) return pathOpt ? std::string(*pathOpt) : std::string();
  std::string_view path = *pathOpt;
  std::size_t dot = path.rfind('.');
  std::size_t slash = path.find_last_of("/\\");
  // A dot counts only after the last separator, so "a.b/c" has no extension and becomes
  // "a.b/c.png" rather than "a.png".
  bool hasExt = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  std::string out;
  out.reserve(path.size() + newExt.size() + 1);
  out.append(hasExt ? path.substr(0, dot) : path);
  // The extension may come with or without its dot: "png" and ".png" give the same path. An empty
  // one leaves a trailing dot, as in "a.".
  if (newExt.empty() || newExt.front() != '.') out += '.';
  out.append(newExt);
  return out;
}

std::string MirelUtil::ChangeExtensionCached(std::string_view path, std::string_view newExt) {
  // Keyed by the two texts themselves, so two pairs never share an entry.
  static std::map<std::pair<std::string, std::string>, std::string, std::less<>> cache;
  auto key = std::make_pair(std::string(path), std::string(newExt));
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::string result = ChangeExtensionNoGC(path, newExt);
  // The key is moved only now, after the lookup has used it, while result is copied because it is
  // still returned. Each new pair adds an entry.
  cache.emplace(std::move(key), result);
  return result;
}

std::string MirelUtil::RemoveFolderStr(std::string_view fullPath) {
  // Only "/" separates here, unlike in ChangeExtensionNoGC, so a path with backslashes comes back
  // whole; "a/b/" gives "".
  std::size_t slash = fullPath.rfind('/');
  return std::string(slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1));
}

std::string MirelUtil::GetFolderNameByFileName(const std::vector<std::filesystem::path>& roots,
                                               std::string_view findName) {
  namespace fs = std::filesystem;
  for (const fs::path& dir : roots) {
    std::error_code ec;
    std::vector<fs::path> subdirs;
    std::vector<fs::path> files;
    // With the error code, a folder that can't be opened yields no entries and the search moves on
    // to the next root.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      std::error_code typeError;
      if (entry.is_directory(typeError)) {
        subdirs.push_back(entry.path());
      } else if (entry.is_regular_file(typeError)) {
        files.push_back(entry.path());
      }
    }
    if (!subdirs.empty()) {
      // The subfolders become the roots of the recursive call, so a match deeper down wins over
      // one in this folder. Among siblings the winner depends on the iterator's order, which the
      // standard leaves unspecified.
      std::string found = GetFolderNameByFileName(subdirs, findName);
      if (!found.empty()) return found;
    }
    for (const fs::path& file : files)
      if (StringHelpers::Lower(file.filename().string()) == findName) return dir.filename().string();
  }
  return {};
}
