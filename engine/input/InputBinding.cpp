/*
 * Finds a group in a binding's ';'-separated list by comparing whole entries, without trimming
 * blanks: "Pad;Touch" has "Touch" but not "Tou".
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputText.h"

namespace engine {

bool InputBinding::HasGroup(std::string_view group) const {
  std::string_view rest = groups;
  while (!rest.empty()) {
    const std::size_t semi = rest.find(';');
    if (SameName(rest.substr(0, semi), group)) return true;
    if (semi == std::string_view::npos) break;
    rest.remove_prefix(semi + 1);
  }
  return false;
}

}  // namespace engine
