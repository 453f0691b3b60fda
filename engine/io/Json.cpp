/*
 * Wraps nlohmann-json so that reading and writing report failure through a return value and an
 * optional error text. A file read runs from Files::ReadText through the depth scan to the parser,
 * and a write from Dump to Files::WriteAtomic. Numbers go through Integer; IntegerMember turns its
 * empty result into an exception. No state is kept between calls.
 */
#include "engine/io/Json.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"

namespace engine {
namespace {

// Whether the text's arrays and objects nest deeper than `maxDepth`
// (brackets inside strings do not count).
bool NestsDeeper(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return true;
    } else if (c == ']' || c == '}') {
      // Stray closers can take this below zero; the parser then refuses the text at the first of
      // them.
      --depth;
    }
  }
  return false;
}

std::optional<std::int64_t> WholeOf(double d) {
  // Doubles from -2^63 up to (not including) 2^63 convert exactly.
  if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
    return std::nullopt;
  }
  // Converting an out-of-range double is undefined, so the cast must stay behind the check above.
  return static_cast<std::int64_t>(d);
}

}  // namespace

bool Json::Parse(std::string_view text, nlohmann::json& out, std::string* error, int maxDepth) {
  // The scan is a plain loop, so however deep the text nests, it uses no extra stack.
  if (NestsDeeper(text, maxDepth)) {
    if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return false;
  }
  try {
    // The assignment happens only once parsing has succeeded, which is what keeps `out` untouched
    // when it throws.
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = Shortened(e.what());  // it quotes the token it broke at
    return false;
  }
}

bool Json::ReadFile(const std::filesystem::path& path, nlohmann::json& out, std::string* error) {
  auto text = Files::ReadText(path, error);
  if (!text) return false;
  std::string parseError;
  // ReadText was given `error` itself; only a parse error still needs the path put in front.
  if (!Parse(*text, out, &parseError)) {
    if (error) *error = path.string() + ": " + parseError;
    return false;
  }
  return true;
}

std::optional<std::int64_t> Json::Integer(const nlohmann::json& value, std::int64_t min, std::int64_t max) {
  std::optional<std::int64_t> n;
  // Asked first because is_number_integer is true for unsigned values as well:
  // 18446744073709551615 read as signed would come out as -1.
  if (value.is_number_unsigned()) {
    const std::uint64_t u = value.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(INT64_MAX)) n = static_cast<std::int64_t>(u);
  } else if (value.is_number_integer()) {
    n = value.get<std::int64_t>();
  } else if (value.is_number_float()) {
    n = WholeOf(value.get<double>());
  }
  if (!n || *n < min || *n > max) return std::nullopt;
  return n;
}

std::int64_t Json::IntegerMember(const nlohmann::json& object, const char* name, std::int64_t fallback,
                                 std::int64_t min, std::int64_t max) {
  const auto it = object.find(name);
  // Only an absent member gets the fallback; one that is present but null goes on to Integer and
  // throws.
  if (it == object.end()) return fallback;
  const std::optional<std::int64_t> n = Integer(*it, min, max);
  if (!n) {
    throw std::runtime_error(std::string("\"") + name + "\" is not a whole number from " + std::to_string(min) +
                             " to " + std::to_string(max));
  }
  return *n;
}

std::string Json::Excerpt(const nlohmann::json& value, std::size_t maxBytes) {
  return Shortened(Dump(value), maxBytes);
}

std::string Json::Shortened(std::string text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // text[cut] is the first byte to drop. While it is a UTF-8 continuation byte (10xxxxxx) the cut
  // moves left, so a character is dropped whole.
  std::size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  text.resize(cut);
  // The dots come on top of the limit: the result can be maxBytes + 3 bytes long.
  return text + "...";
}

std::string Json::Dump(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::WriteFile(const std::filesystem::path& path, const nlohmann::json& value,
                     std::string* error, int indent) {
  return Files::WriteAtomic(path, Dump(value, indent) + "\n", error);
}

}  // namespace engine
