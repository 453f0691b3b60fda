/*
 * Fetches typed fields from one JSON object. The four typed getters share Member for the lookup,
 * check the JSON type and write the output last, so a default already in the caller's field
 * survives a miss.
 */
#include "net/session/model/ShortcutValueReader.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Core::Shortcut {

const nlohmann::json* ShortcutValueReader::Member(std::string_view name) const {
  // With a null pointer or a JSON array in place of the object, every lookup is a miss.
  if (!object_ || !object_->is_object()) return nullptr;
  auto it = object_->find(name);
  return it == object_->end() ? nullptr : &*it;
}

bool ShortcutValueReader::Int(std::string_view name, std::int32_t& out) const {
  const nlohmann::json* v = Member(name);
  if (!v || !v->is_number_integer()) return false;
  const std::int64_t value = v->get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(value);
  return true;
}

bool ShortcutValueReader::Float(std::string_view name, float& out) const {
  const nlohmann::json* v = Member(name);
  // Integers count as numbers too, so a JSON 3 fills a float field as 3.0.
  if (!v || !v->is_number()) return false;
  out = v->get<float>();
  return true;
}

bool ShortcutValueReader::String(std::string_view name, std::string& out) const {
  const nlohmann::json* v = Member(name);
  if (!v || !v->is_string()) return false;
  out = v->get<std::string>();
  return true;
}

bool ShortcutValueReader::Long(std::string_view name, std::int64_t& out) const {
  const nlohmann::json* v = Member(name);
  if (!v || !v->is_number_integer()) return false;
  // 9223372036854775808 fits only the unsigned form and would turn negative in the signed read
  // below.
  if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
  out = v->get<std::int64_t>();
  return true;
}

}  // namespace Core::Shortcut
