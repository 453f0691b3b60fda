/*
 * Translates between socket numbers and the object names used in model templates. SOCKET_NAMES
 * holds the one table, and Find searches an index built from it on first use, so the two
 * directions can't drift apart.
 */
#include "actor/presentation/BodySocketType.h"

#include <map>
#include <string>

const std::array<std::string_view, BodySocketType::MAX>& BodySocketType::SOCKET_NAMES() {
  // The position in this list is the constant's value, so "socket_floor" at index 3 must stay in
  // step with FLOOR = 3. A new socket needs its name at the matching place and a larger MAX; a
  // name left out would leave an empty entry at the end.
  static const std::array<std::string_view, MAX> names = {
      "position",          "socket_center",     "socket_head",       "socket_floor",      "socket_fire",
      "socket_head_b",     "socket_weap_b",     "socket_subweap_b",  "socket_l_hand_b",   "socket_r_hand_b",
      "socket_l_foot_b",   "socket_r_foot_b",   "socket_cape_b",     "socket_l_shld_b",   "socket_r_shld_b",
      "socket_spine_b",    "socket_pelvis_b",   "socket_hit01",      "socket_hit02",      "socket_hit03",
      "socket_hit04",      "socket_hit05",      "socket_hit06",      "socket_hit07",      "socket_hit08",
      "socket_hit09",      "socket_hit_mi01_b", "socket_hit_mi02_b", "socket_hit_mi03_b", "socket_hit_mi04_b",
      "socket_hit_mi05_b", "socket_hit_mi06_b", "socket_hit_mi07_b", "socket_hit_mi08_b", "socket_hit_mi09_b",
      "socket_add01",      "socket_add02",      "socket_add03",      "socket_add04",      "socket_add05",
      "socket_add06",      "socket_add07",      "socket_add08",      "socket_sbook_b",    "socket_sword_b",
      "socket_wand_b",     "socket_bow_b",      "socket_cball_b",    "socket_shield_b",   "socket_l_eye_b",
      "socket_r_eye_b"};
  return names;
}

int BodySocketType::Find(std::string_view name) {
  // Keyed by the whole name, so that two names never share an entry.
  static const std::map<std::string, int, std::less<>> byName = [] {
    std::map<std::string, int, std::less<>> m;
    for (int i = 0; i < MAX; ++i) m.emplace(std::string(SOCKET_NAMES()[static_cast<std::size_t>(i)]), i);
    return m;
  }();
  // The comparison is exact and case-sensitive: "socket_head" gives 2, "socket_head_b" gives 5.
  // The transparent std::less<> lets the string_view be looked up without building a std::string.
  const auto it = byName.find(name);
  return it == byName.end() ? -1 : it->second;
}
