/*
 * Turns a placement value into its name by table lookup.
 */
#include "actor/SkillEffectTargetType.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"

std::string SkillEffectTargetType::GetNameByValue(int value) {
  static constexpr std::array<std::string_view, 6> kNames = {"MYSELF_SOCKET",   "MYSELF_POSITION", "TARGET_SOCKET",
                                                             "TARGET_POSITION", "SELECT_POSITION",
                                                             "SELECT_FIRE_POSITION"};
  // Tested before the cast, since -1 would become a huge index. NONE (6) equals the table's size,
  // so it is logged too.
  if (value >= 0 && value < static_cast<int>(kNames.size())) return std::string(kNames[static_cast<std::size_t>(value)]);
  engine::Log::Error("SkillEffectTargetType", "SkillEffectTargetType 값이 제대로 할당 되어 있지 않습니다. value : {}",
                     value);
  return {};
}
