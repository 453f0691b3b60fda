#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actor/MirelActorSpawn.h"
#include "actor/presentation/ModelLoadInfo.h"
#include "engine/core/Ref.h"

class MirelActor;
class MirelModelAssets;
class MirelModelSocket;
namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// Loads one actor's look in two stages: the base model named by the spawn
// record, then the parts the actor asks for once the base model stands.
// Holds the current spawn record and request ids, hands the requests to
// the asynchronous or synchronous loader and installs what arrives.
class MirelActorAssetLoadController {
 public:
  explicit MirelActorAssetLoadController(MirelModelAssets& model);

  std::int64_t LoadUniqueHash() const { return _loadBaseGuid; }
  std::int64_t LoadPartsHash() const { return _loadPartsGuid; }
  const std::optional<MirelActorSpawn>& HeldSpawn() const { return _actorSpawn; }

  void PushLoadBaseModel(MirelActorSpawn actorSpawn);
  void PushChangeBaseModel(const std::string& modelTemplate);
  bool IsReadyBaseLoadedStatus() const;
  void DoLoadBaseModel();
  // Sends a parts request for every slot that waits for a new template;
  // false when none does (nothing is sent).
  bool LoadParts(bool bUseGlobalLight);
  void FinishPartsLoadEvent();
  void SetActiveDummyRenerer(bool value);
  // Runs once at the next parts finish.
  void SetOnPartsLoadFinishEvent(std::function<void()> onFinish) { _onPartsLoadFinishEvent = std::move(onFinish); }
  void Clear();

 private:
  void OnFinishLoadBaseModel(const ModelLoadResult& loadResult);
  bool SetModelBaseInfo(const ModelLoadResult& result);
  void SetUpCollision(MirelActor& actor, engine::SceneObject& modelObject);
  void OnPartsModelPreLoad();
  void OnLoadedOneParts(engine::SceneObject* partModelObj, const ModelLoadInfo& loadInfo);
  void OnFinishLoadParts();
  void ProcessBonedObject(engine::SkinnedMeshRenderer* partsSkinnedRenderer, engine::SceneObject* partsObj,
                          engine::SceneObject* parentObj, MirelModelSocket* modelSocket);
  void SetLoadPartsSocket(int partsType);
  void MoveEffectSockets(engine::SceneObject& part, int partsType);
  bool IsLoadModelPC() const;
  bool IsInstacneMaterailActor() const;
  void Withdraw();

  engine::Ref<MirelActor> _mirelActor;
  MirelModelAssets& _mirelModel;
  std::optional<MirelActorSpawn> _actorSpawn;
  std::int64_t _loadBaseGuid = 0;
  std::int64_t _loadPartsGuid = 0;
  std::vector<ModelLoadInfo> _lstModelLoadInfo;
  engine::Ref<engine::SceneObject> _parentObj;
  std::function<void()> _onPartsLoadFinishEvent;
  std::vector<engine::Transform*> _cachedBones;
};
