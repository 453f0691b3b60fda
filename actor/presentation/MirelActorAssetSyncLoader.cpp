/*
 * Instantiates templates inside the call itself, so whatever callbacks a push makes have run by
 * the time it returns. A base model is placed under the requesting model's transform and parts
 * under the bundle's parts root.
 */
#include "actor/presentation/MirelActorAssetSyncLoader.h"

#include "actor/presentation/MirelModelAssets.h"
#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"

void MirelActorAssetSyncLoader::PushModelLoad(const ModelLoadInfo& loadInfo) {
  if (!loadInfo.HasLiveModel() || !loadInfo.onFinishEvent) return;
  MirelModelAssets& model = *loadInfo.gameModel.Get();
  engine::SceneObject* instance = MirelAddressables::Instantiate(loadInfo.modelTemplate + ".template", model.transform());
  if (!instance) return;
  loadInfo.onFinishEvent(loadInfo.LoadedResult(instance));
}

// The per-part callback follows the order of the list: if the second of three parts fails, it
// hears the first and the third, then the finish runs.
void MirelActorAssetSyncLoader::PushPartsModelLoad(const std::vector<ModelLoadInfo>& loadInfos,
                                                   MirelModelAssets* hasModel,
                                                   const PartsModelLoadInfo::OnLoadedOneParts& onLoadedOneParts,
                                                   const std::function<void()>& onFinishLoadParts) {
  for (const ModelLoadInfo& part : loadInfos) {
    if (!part.HasLiveModel() || !hasModel) continue;
    engine::Transform* parent = hasModel->ModelAssetBundle().partsRootTransform();
    engine::SceneObject* instance =
        MirelAddressables::Instantiate(part.modelTemplate + ".template", parent ? parent : hasModel->transform());
    if (!instance) continue;
    instance->SetActive(true);
    if (onLoadedOneParts) onLoadedOneParts(instance, part);
  }
  // Runs for an empty list too, so a caller waiting for its parts is released.
  if (onFinishLoadParts) onFinishLoadParts();
}
