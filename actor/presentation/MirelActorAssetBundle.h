/*
 * Stores the result of model loading for an actor, so that load code writes it and other code
 * reads it through getters. A finished base model enters through SetBaseData, parts are written
 * into the slots that GetModelAsset hands out, and UpdateActiveLoadedAsset then rebuilds the list
 * of shown slots. Progress is kept in two separate ints, one for the base model and one for the
 * parts, and setting the parts state to loaded also raises the parts event. Engine objects are
 * held through Ref, which reads as null once its object is destroyed, so the getters built on it
 * can return null.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelActorAsset.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine
class MirelActor;
class MirelModelSocket;
struct ModelLoadResult;

// The whole look of one actor: a slot per parts type, the shown slots,
// the installed base model with its socket component and sockets, the
// parent of the parts, the animators and the load states of the base
// model and the parts. Filled by the load controller.
class MirelActorAssetBundle {
 public:
  // The slots exist from construction on, so GetModelAsset is non-null for every type below
  // ModelPartsType::MAX before anything is loaded.
  MirelActorAssetBundle();
  MirelActorAssetBundle(const MirelActorAssetBundle&) = delete;
  MirelActorAssetBundle& operator=(const MirelActorAssetBundle&) = delete;

  MirelModelSocket* modelSocket() const { return _modelSocket.Get(); }
  int modelBaseLoadStatus() const { return _baseModelAssetLoadStatus; }
  void SetModelBaseLoadStatus(int status);
  int modelPartsLoadStatus() const { return _partsModelAssetLoadStatus; }
  void SetModelPartsLoadStatus(int status);
  // The parts state before the latest change: after None, Loading, Loaded it reads Loading. The
  // controller uses it to tell a first parts load from a later one.
  int prevModelPartsLoadState() const { return _prevPartsModelAssetLoadStatus; }
  engine::SceneObject* modelObject() const { return _modelObject.Get(); }
  engine::Transform* modelObjectTransform() const { return _modelObjectTransform.Get(); }
  engine::SceneObject* socket(int type) const;
  engine::Transform* socketTransform(int type) const;
  engine::Transform* partsRootTransform() const { return _partsRootTransform.Get(); }
  void SetPartsRootTransform(engine::Transform* root);
  engine::Animator* ModelAnimator() const { return _animator.Get(); }
  void SetModelAnimator(engine::Animator* animator);
  engine::Animator* MovingAnimator() const { return _movingAnimator.Get(); }
  void SetMovingAnimator(engine::Animator* animator);
  const std::string& loadedTemplate() const { return _loadedTemplate; }
  void SetLoadedTemplate(std::string path) { _loadedTemplate = std::move(path); }
  bool IsLoadedBaseModel() const { return _isLoadedBaseModel; }
  bool IsLoadedPartsModel() const { return _isLoadedPartsModel; }
  bool IsLoadSimpleModel() const { return _isLoadSimpleModel; }
  void SetIsLoadSimpleModel(bool value) { _isLoadSimpleModel = value; }
  bool IsLoadAnimator() const { return _isLoadAnimator; }

  // A single callback that stays set: it runs when the parts become loaded until Clear(true) drops
  // it, and a new assignment replaces it.
  std::function<void()> OnPartsLoadEvent;

  bool IsBaseLoadedStatus(int status) const { return _baseModelAssetLoadStatus == status; }
  bool IsPartsLoadedStatus(int status) const { return _partsModelAssetLoadStatus == status; }
  // Several callbacks may wait here; they run at the next installation of a base model and are
  // then forgotten.
  void AddLoadedEvent(std::function<void()> onBaseLoadEvent);
  void ClearBaseLoadEvent() { _onBaseLoadEvent.clear(); }

  MirelActorAsset* GetModelAsset(int partsType) const;
  MirelActorAsset* GetModelAssetByItemType(int itemType) const;
  const std::vector<MirelActorAsset*>& GetActivedModelAsset() const { return _lstActivedModelAsset; }
  void UpdateActiveLoadedAsset();
  void ResetModelAsset(int partsType);
  void SetLayerRendererObject(int layer, int checkLayer, int ignoreLayer);
  void ReleaseModelObject();

  void Clear(bool isClose);
  void SetBaseData(const ModelLoadResult& result, MirelActor* actor);

 private:
  void CarrySocketChildren(MirelModelSocket& from, MirelModelSocket& to);
  void TakeRenderers(MirelModelSocket& socket);

  std::map<int, MirelActorAsset*> _dicModelAsset;
  // Owns the slots. The map and the active list hold raw pointers, so a slot must not be removed
  // here while they still name it.
  std::vector<std::unique_ptr<MirelActorAsset>> _lstModelAsset;
  std::vector<MirelActorAsset*> _lstActivedModelAsset;
  engine::Ref<MirelModelSocket> _modelSocket;
  int _baseModelAssetLoadStatus = 0;
  int _partsModelAssetLoadStatus = 0;
  int _prevPartsModelAssetLoadStatus = 0;
  engine::Ref<engine::SceneObject> _modelObject;
  engine::Ref<engine::Transform> _modelObjectTransform;
  std::array<engine::Ref<engine::SceneObject>, BodySocketType::MAX> _sockets;
  std::array<engine::Ref<engine::Transform>, BodySocketType::MAX> _socketTransforms;
  engine::Ref<engine::Transform> _partsRootTransform;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Animator> _movingAnimator;
  std::string _loadedTemplate;
  bool _isLoadedBaseModel = false;
  bool _isLoadedPartsModel = false;
  bool _isLoadSimpleModel = false;
  bool _isLoadAnimator = false;
  std::vector<std::function<void()>> _onBaseLoadEvent;
};
