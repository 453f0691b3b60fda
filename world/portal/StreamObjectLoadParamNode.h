#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "world/portal/SavedStreamObjectEntryData.h"

// A registered stream object of the deferred loader: a copy of its entry,
// whether its load was asked for, the request's id and the instance.
struct StreamObjectLoadParamNode {
  const SavedStreamObjectEntryData* originEntryData = nullptr;  // identity only
  std::string templatePathName;
  engine::Vector3 position;
  engine::Vector3 rotation;
  engine::Vector3 scale;
  bool isTryLoad = false;
  bool isCulling = false;
  std::int32_t guid = 0;
  engine::Ref<engine::SceneObject> loadedObject;
  StreamObjectEntryOption entryType = StreamObjectEntryOption::NONE;

  void Reset() { *this = StreamObjectLoadParamNode{}; }
};
