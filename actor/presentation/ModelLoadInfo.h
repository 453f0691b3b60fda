#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "actor/presentation/ModelLoadResult.h"
#include "engine/core/Ref.h"

class MirelModelAssets;

// One model to load: a base model for an actor, or one of its parts.
struct ModelLoadInfo {
  struct ModelShaderType {
    static constexpr int Normal = 0;
    static constexpr int Silhouette = 1;
  };

  // Template path without its extension.
  std::string modelTemplate;
  int partstype = 0;
  engine::Ref<MirelModelAssets> gameModel;
  int shaderType = ModelShaderType::Normal;
  int actorSpawnType = 0;
  std::int64_t loadUniqueGuid = 0;
  // Base requests only: where the result goes.
  std::function<void(const ModelLoadResult&)> onFinishEvent;

  // The model component and its object are alive.
  bool HasLiveModel() const;
  // The result of this base request with its new instance from the asset
  // loader.
  ModelLoadResult LoadedResult(engine::SceneObject* instance) const;
};
