/*
 * Builds the grade pickers' options from the rating rows, numbering grades by position.
 */
#include "features/pvp/ui/PvpGradeOptions.h"

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GamePvpData.h"
#include "services/StringsFace.h"

std::vector<engine::Dropdown::OptionData> PvpGradeOptions::Of(const std::string& pvpType) {
  std::vector<engine::Dropdown::OptionData> options;
  for (const GamePvpData::ConstPtr& row : GamePvpData::GetRatingsByType(NullableString(pvpType))) {
    // Taken before the push, so the first row gets grade 1, whatever rank the row itself holds.
    const int grade = static_cast<int>(options.size()) + 1;
    options.push_back(
        {StringsFace::Text(row->name), engine::Ref<engine::Sprite>(MirelIconCache::GetRankSprite(grade))});
  }
  return options;
}
