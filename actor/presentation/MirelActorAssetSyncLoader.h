#pragma once

#include <functional>
#include <vector>

#include "actor/presentation/ModelLoadInfo.h"
#include "actor/presentation/PartsModelLoadInfo.h"

// The synchronous twin of the asynchronous loader, for spawn records that
// ask for their model at once.
class MirelActorAssetSyncLoader {
 public:
  // Reports nothing when the model went, the request has no callback or
  // the template cannot be made.
  static void PushModelLoad(const ModelLoadInfo& loadInfo);
  // Skips parts that fail and always finishes.
  static void PushPartsModelLoad(const std::vector<ModelLoadInfo>& loadInfos, MirelModelAssets* hasModel,
                                 const PartsModelLoadInfo::OnLoadedOneParts& onLoadedOneParts,
                                 const std::function<void()>& onFinishLoadParts);
};
