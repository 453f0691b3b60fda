#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "actor/presentation/ModelLoadInfo.h"

namespace engine {
class SceneObject;
}

// The parts request of one actor.
struct PartsModelLoadInfo {
  using OnLoadedOneParts = std::function<void(engine::SceneObject*, const ModelLoadInfo&)>;

  std::vector<ModelLoadInfo> lstModelLoadInfo;
  std::function<void()> onFinishLoadParts;
  OnLoadedOneParts onLoadedOneParts;
  engine::Ref<MirelModelAssets> gameModel;
  std::int64_t loadUniqueGuid = 0;
  // Parts still to answer; -1 once the request is abandoned.
  int loadRemainCount = 0;

  bool IsDoCombineMesh() const;
};
