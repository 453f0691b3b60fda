#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "actor/presentation/ModelLoadInfo.h"
#include "actor/presentation/PartsModelLoadInfo.h"
#include "engine/core/Routine.h"
#include "util/Singleton.h"

// Carries the actors' model requests to the asset loader over frames:
// at most one base model a frame and every queued parts request each
// frame, nearest to the local player first. Answers of withdrawn requests
// are released at once.
class MirelActorAssetAsyncLoader : public Singleton<MirelActorAssetAsyncLoader> {
 public:
  void PushModelLoad(ModelLoadInfo loadInfo);
  void PopBaseModelLoad(std::int64_t loadUniqueGuid);
  void PushPartsModelLoad(const std::vector<ModelLoadInfo>& loadInfo, MirelModelAssets* hasModel,
                          std::int64_t loadUniqueGuid, PartsModelLoadInfo::OnLoadedOneParts onLoadedOneParts,
                          std::function<void()> onFinishLoadParts);
  void PopPartsModelLoad(std::int64_t loadUniqueGuid);
  void Clear();

  std::size_t QueuedBaseCount() const { return lstBaseModel.size(); }
  std::size_t SentBaseCount() const { return lstBaseModelLoadingInfos.size(); }
  std::size_t QueuedPartsCount() const { return lstPartsModel.size(); }
  std::size_t SentPartsCount() const { return dicPartsModelLoadingInfos.size(); }

 private:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  engine::Routine UpdateModelLoad();
  engine::Routine UpdatePartsModelLoad();
  // Sends the first live queued base request; false when none is left.
  bool SendNextBase();
  void SendParts(PartsModelLoadInfo& request);
  void OnBaseAnswer(const ModelLoadInfo& request, engine::SceneObject* newObject);
  void OnPartAnswer(std::int64_t requestId, const ModelLoadInfo& part, engine::SceneObject* newObject);

  std::vector<ModelLoadInfo> lstBaseModel;
  std::vector<ModelLoadInfo> lstBaseModelLoadingInfos;
  engine::RoutineHandle updateBaseFunc;
  std::vector<PartsModelLoadInfo> lstPartsModel;
  std::map<std::int64_t, PartsModelLoadInfo> dicPartsModelLoadingInfos;
  engine::RoutineHandle updatePartsFunc;
};
