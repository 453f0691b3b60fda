/*
 * Turns a controller name into a hash key and serves its row from a map, asking GameAnimatorData
 * when the map lacks it. The map lives in ResettingState, so lookups, Clear and the count share
 * it. Event names go straight to MirelAnimationEventType.
 */
#include "actor/MirelActorAnimatorData.h"

#include "actor/MirelAnimationEventType.h"
#include "data/rows/GameAnimatorData.h"
#include "data/store/LegacyStringHash.h"
#include "engine/core/ResettingState.h"

namespace {

struct AnimatorDataCache {
  std::map<std::int32_t, std::shared_ptr<GameAnimatorData>> rows;
};

std::map<std::int32_t, std::shared_ptr<GameAnimatorData>>& Rows() {
  return engine::ResettingState<AnimatorDataCache>().rows;
}

}  // namespace

std::shared_ptr<GameAnimatorData> MirelActorAnimatorData::GetAnimatorData(std::string_view overrideCtrlName) {
  const std::int32_t key = LegacyStringHash::Get(overrideCtrlName);
  auto& rows = Rows();
  if (const auto it = rows.find(key); it != rows.end()) return it->second;
  GameAnimatorData::Ptr row;
  // A failed lookup returns before the emplace, so the map never holds a null row.
  if (!GameAnimatorData::Find(key, row) || !row) return nullptr;
  rows.emplace(key, row);
  return row;
}

void MirelActorAnimatorData::Clear() { Rows().clear(); }

std::size_t MirelActorAnimatorData::CachedCount() { return Rows().size(); }

int MirelActorAnimatorData::GetAnimationEventType(std::string_view eventName) {
  return MirelAnimationEventType::FromClipEventName(eventName);
}
