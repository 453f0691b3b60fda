#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// JSON through nlohmann-json without exceptions crossing the call (but for
// IntegerMember, made for readers that refuse a whole document at its first
// fault). Code that reads or builds values includes <nlohmann/json.hpp>
// itself; this header only declares the type.
class Json {
 public:
  // Values nest at most this deep when read from outside: copying, comparing
  // and writing a value recurse once per level, and indented text grows with
  // the square of the depth.
  static constexpr int kMaxDepth = 64;
  // The most of a value a refusal's reason quotes.
  static constexpr std::size_t kExcerptBytes = 80;
  // The most of a refusal's reason that Parse and the readers keep.
  static constexpr std::size_t kReasonBytes = 400;

  // On failure `out` is left alone and `error` says where the text broke
  // (Shortened). Text nested deeper than `maxDepth` is refused before it is
  // parsed.
  static bool Parse(std::string_view text, nlohmann::json& out, std::string* error = nullptr,
                    int maxDepth = kMaxDepth);
  static bool ReadFile(const std::filesystem::path& path, nlohmann::json& out,
                       std::string* error = nullptr);

  // The value as a whole number from min to max: an integer, or a number
  // with nothing after the point (2.0, 1e3); nothing for anything else.
  static std::optional<std::int64_t> Integer(const nlohmann::json& value, std::int64_t min, std::int64_t max);
  // Member `name` of `object` as Integer reads it, `fallback` when absent;
  // throws std::runtime_error naming the member when it is there but not a
  // whole number from min to max.
  static std::int64_t IntegerMember(const nlohmann::json& object, const char* name, std::int64_t fallback,
                                    std::int64_t min, std::int64_t max);
  // The value's one-line text, cut to `maxBytes` with "..." when longer:
  // what a refusal quotes of a part it refuses.
  static std::string Excerpt(const nlohmann::json& value, std::size_t maxBytes = kExcerptBytes);
  // A reason cut to `maxBytes` (on a character boundary) with "..." when
  // longer: a reason may quote names and texts of the document it refuses.
  static std::string Shortened(std::string text, std::size_t maxBytes = kReasonBytes);

  // Text of the value; indent < 0 gives one line. Strings that are not valid
  // UTF-8 have the bad bytes replaced instead of failing.
  static std::string Dump(const nlohmann::json& value, int indent = -1);

  // Dump and Files::WriteAtomic.
  static bool WriteFile(const std::filesystem::path& path, const nlohmann::json& value,
                        std::string* error = nullptr, int indent = 2);
};

}  // namespace engine
