#include "features/privateland/scene/interaction/PrivateLandActorGuid.h"

#include <charconv>

namespace Data::PC {

// One leading prefix is taken off and the rest must be a plain number:
// "ho@1ho@2" names no object rather than object 12.
std::optional<std::int32_t> PrivateLandActorGuid::ObjectId(std::string_view guid) {
  if (!guid.starts_with(kPrefix)) return std::nullopt;
  const std::string_view digits = guid.substr(kPrefix.size());
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::int32_t id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

}  // namespace Data::PC
