/*
 * Gives each distinct string a short key, the first being "!1"; the lookup comes first so that a
 * repeat does not advance the counter.
 */
#include "util/HexKeyGenerator.h"

#include "util/CompositeFormat.h"

namespace QXUT {

std::string HexKeyGenerator::GetKey(std::string_view target) {
  auto it = dicShortKey.find(target);
  if (it != dicShortKey.end()) return it->second;
  ++uidIndex;
  std::string key = "!";
  key += CompositeFormat::ToString(uidIndex, "X");
  dicShortKey.emplace(std::string(target), key);
  return key;
}

}  // namespace QXUT
