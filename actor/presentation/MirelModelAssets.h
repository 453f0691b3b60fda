#pragma once

#include <array>
#include <memory>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/presentation/MirelActorAssetBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MirelActor;
class MirelActorAssetLoadController;
namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// The asset side of an actor's model, on the actor's scene object: the
// asset bundle and its load controller, and what the loader hands over
// from the installed templates (head bone, dissolve template, the effect
// objects of each part). Base and part templates are made under this
// component's object.
class MirelModelAssets : public engine::Behaviour {
 public:
  MirelModelAssets();
  ~MirelModelAssets() override;

  MirelActor* hasActor() const { return _hasActor.Get(); }
  void SetActor(MirelActor* actor);
  MirelActorAssetBundle& ModelAssetBundle() { return _actorAssetBundle; }
  const MirelActorAssetBundle& ModelAssetBundle() const { return _actorAssetBundle; }
  MirelActorAssetLoadController& LoadController() { return *_loadController; }
  std::int64_t LoadUniqueHash() const;

  // POSITION: the installed model's transform (none before a load). Other
  // types: the bundle's socket; without `ignoreNullCheck`, this component's
  // own transform when the bundle has no live socket of that number.
  engine::Transform* GetSocketTransform(int socketType, bool ignoreNullCheck) const;

  engine::Transform* headBone() const { return _headBone.Get(); }
  void SetHeadBone(engine::Transform* bone);
  engine::Transform* dissolveTemplate() const { return _dissolveTemplate.Get(); }
  float dissolveLifeTime() const { return _dissolveLifeTime; }
  void SetDissolve(engine::Transform* dissolveTemplate, float lifeTime);
  engine::SkinnedMeshRenderer* dissolveSkinnedMeshRenderer() const { return _dissolveSkinnedMeshRenderer.Get(); }
  engine::Transform* dissolveMeshTransform() const { return _dissolveMeshTransform.Get(); }
  void SetDissolveRenderer(engine::SkinnedMeshRenderer* renderer);

  // The effect objects a part brought onto the actor's sockets.
  const std::vector<engine::Ref<engine::SceneObject>>& PartEffects(int partsType) const;
  void AddPartEffect(int partsType, engine::SceneObject* effect);
  // Destroys the effect objects of a part.
  void RemovePartEffect(int partsType);

  // Write the actor's skin, hair and eye colours to the shown slots.
  void ApplySkinColor();
  void ApplyHairColor();
  void ApplyEyeColor();
  // Replays the actor's current animation.
  void PlayCurrentAnimation(float playedRatio, float blendTime);

  // Back to the unloaded form for reuse: withdraws the loads and empties
  // the bundle.
  void Reset();

 private:
  void OnDestroy() override;

  engine::Ref<MirelActor> _hasActor;
  engine::Ref<engine::Transform> _headBone;
  float _dissolveLifeTime = 4.0f;
  engine::Ref<engine::Transform> _dissolveTemplate;
  engine::Ref<engine::Transform> _dissolveMeshTransform;
  engine::Ref<engine::SkinnedMeshRenderer> _dissolveSkinnedMeshRenderer;
  std::array<std::vector<engine::Ref<engine::SceneObject>>, ModelPartsType::PARTS_MAX> _partsModelEffectListArray;
  std::unique_ptr<MirelActorAssetLoadController> _loadController;
  MirelActorAssetBundle _actorAssetBundle;
};
