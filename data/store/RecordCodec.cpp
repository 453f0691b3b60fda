/*
 * Holds the parts of the record codec that need no template: the two map failures, the
 * text-to-double map in both directions, and conversions between members and plain text. Reading
 * and writing share one layout, a count and then key and value pairs, with -1 as the count of a
 * map that is none.
 */
#include "data/store/RecordCodec.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace record {

void ThrowDuplicateKey(const std::string& key) {
  throw RecordError(fmt::format("An item with the same key has already been added. Key: {0}", key));
}

void ThrowNullKey() { throw RecordError("Value cannot be null. (Parameter 'key')"); }

void ReadTextDoubleMap(RecordReader& r, Map<std::string, double>* start, Pending<Map<std::string, double>>& out) {
  const std::int32_t n = r.ReadCount();
  if (n == -1) {
    out.emplace(std::nullopt);
    return;
  }
  std::map<std::string, double>* target = nullptr;
  // A map already held is emptied and refilled in place, and out stays unset; out is filled just
  // for none or for a new map.
  if (start && *start) {
    target = &**start;
    target->clear();
  } else {
    out.emplace(std::map<std::string, double>());
    target = &**out;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    NullableString key = r.ReadString();
    const double value = r.ReadDouble();
    if (key.IsNull()) ThrowNullKey();
    // emplace leaves a present key alone and reports false, so a repeated key fails here instead
    // of being dropped silently.
    if (!target->emplace(key.str(), value).second) ThrowDuplicateKey(key.str());
  }
}

void WriteTextDoubleMap(RecordWriter& w, const Map<std::string, double>& v) {
  if (!v) {
    w.WriteCount(-1);
    return;
  }
  // An empty map writes 0, which keeps it apart from none when read back.
  w.WriteCount(static_cast<std::int32_t>(v->size()));
  for (const auto& [key, value] : *v) {
    w.WriteString(key);
    w.WriteDouble(value);
  }
}

std::string Text(std::int32_t v) { return std::to_string(v); }
std::string Text(std::uint32_t v) { return std::to_string(v); }
std::string Text(std::int64_t v) { return std::to_string(v); }
std::string Text(float v) { return fmt::format("{}", v); }
std::string Text(double v) { return fmt::format("{}", v); }
std::string Text(bool v) { return v ? "True" : "False"; }

double NumberOfText(const NullableString& v) {
  const std::string& s = v.str();
  if (s.empty()) return 0.0;
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  // strtod moved past nothing, so the text does not begin with a number. Below, trailing spaces
  // are allowed but nothing else: "12 " gives 12 and "12x" gives 0.
  if (end == s.c_str()) return 0.0;
  while (*end == ' ') ++end;
  return *end == '\0' ? d : 0.0;
}

}  // namespace record
