#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actor/MirelActorAnimatorData.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameAnimatorData.h"
#include "data/store/LegacyStringHash.h"

namespace actortest {

// The clip lengths of an animator controller, as its GameAnimatorData row
// would give them (no clip events).
inline void AddClips(const std::string& controller, const std::vector<std::pair<std::string, float>>& clips) {
  auto data = std::make_shared<GameAnimatorData>();
  data->key = LegacyStringHash::Get(controller);
  data->clipDatas.emplace();
  for (const auto& [name, length] : clips) {
    auto clip = std::make_shared<GameAnimatorClipData>();
    clip->clipNameHash = LegacyStringHash::Get(name);
    clip->length = length;
    clip->clipEventDatas.emplace();
    (*data->clipDatas)[clip->clipNameHash] = clip;
  }
  GameAnimatorData::Caches[data->key] = data;
  MirelActorAnimatorData::Clear();  // the models read the new row, as after a table load
}

}  // namespace actortest
