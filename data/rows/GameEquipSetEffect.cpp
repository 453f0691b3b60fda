/*
 * Looks up an equipment set's effects in a shared row and picks the steps to display.
 */
#include "data/rows/GameEquipSetEffect.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameEquipSetEffect> GameEquipSetEffect::SingleData = std::make_shared<GameEquipSetEffect>();

std::shared_ptr<GameEquipSetEffect> GameEquipSetEffect::FindSingle(std::int32_t id) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(id, r); });
}

std::vector<std::int32_t> GameEquipSetEffect::GetShownSteps() const {
  std::vector<std::int32_t> steps;
  // Either array may be absent, and then there is nothing to pair up.
  if (!setEffectNumArray || !setEffectTypeArray) return steps;
  const std::size_t count = setEffectNumArray->size();
  // Both lengths bound the loop. Kinds "stat", "" and "skill" beside three numbers give the
  // indexes 0 and 2.
  for (std::size_t i = 0; i < count && i < setEffectTypeArray->size(); ++i) {
    const NullableString& kind = (*setEffectTypeArray)[i];
    if (kind == "stat" || kind == "skill") steps.push_back(static_cast<std::int32_t>(i));
  }
  return steps;
}
