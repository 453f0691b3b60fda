#include "input/cutscene/ExcuteActionMenuPlayableBehaviour.h"

#include <cstdint>

#include "data/rows/GameActionMenuData.h"
#include "services/QuestsFace.h"

// Without the row the menu has no button to run.
void ExcuteActionMenuPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  const GameActionMenuData::Ptr row = GameActionMenuData::FindByKey(_actionMenuDataKey);
  if (!row) return;
  constexpr std::int64_t kNoActor = 0;
  QuestsFace::Get().ExcuteActionMenu(row.get(), kNoActor, _abilityStr);
}
