#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Core::Shortcut {

// Reads the fields of one node definition's parameter object, by the four
// parameter types. A parameter class that can be filled from the nodes file
// says which fields it takes:
//
//   struct TopOpenValue : IValue {
//     std::string key;
//     void ReadValue(const ShortcutValueReader& r) { r.String("key", key); }
//   };
//
// Each call leaves the field as it was, and answers false, when the object
// has no member of that name or it is of another type. Member names are
// only looked up, never used to pick a class.
class ShortcutValueReader {
 public:
  explicit ShortcutValueReader(const nlohmann::json* object) : object_(object) {}

  bool Int(std::string_view name, std::int32_t& out) const;
  bool Float(std::string_view name, float& out) const;
  bool String(std::string_view name, std::string& out) const;
  bool Long(std::string_view name, std::int64_t& out) const;

 private:
  const nlohmann::json* Member(std::string_view name) const;

  const nlohmann::json* object_;
};

}  // namespace Core::Shortcut
