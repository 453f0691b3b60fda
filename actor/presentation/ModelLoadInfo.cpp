/*
 * Builds the success result for a loaded base model and tells whether the model component a
 * request was made for is still alive.
 */
#include "actor/presentation/ModelLoadInfo.h"

#include "actor/presentation/MirelModelAssets.h"

ModelLoadResult ModelLoadInfo::LoadedResult(engine::SceneObject* instance) const {
  ModelLoadResult result;
  result.bSuccessed = true;
  result.modelObject = instance;
  result.modelTemplate = modelTemplate;
  result.actorSpawnType = actorSpawnType;
  result.isLoadAdressble = true;
  return result;
}

bool ModelLoadInfo::HasLiveModel() const {
  const MirelModelAssets* model = gameModel.Get();
  // An object already being destroyed counts as gone.
  return model && model->sceneObject() && !model->sceneObject()->IsDestroying();
}

