#pragma once

#include <array>
#include <memory>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/presentation/MirelActorAssetBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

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
  // Of the hit-missile sockets the model has, the one nearest `startPos`
  // on x and z (squared distances below 9999; the lower type on a tie);
  // none when none qualifies.
  engine::Transform* GetMinDistHitSocketTransform(const engine::Vector3& startPos) const;
  // The centre socket's world position once the base model is in; the
  // actor's position before (this object's without an actor).
  engine::Vector3 GetCenterSocketPos() const;
  // The head socket's world position once the base model is in (the
  // model's own position when it has no head socket); zero before.
  engine::Vector3 GetHeadSocketPosition() const;
  engine::Transform* GetDefaultViewTargetTransform() const;
  // Shows or hides the centre, head, floor, weapon, sub-weapon and cape
  // sockets (not this object itself, when a socket falls back to it).
  void SetVisibleSocket(bool bShow);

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

  // A weapon part has finished loading.
  engine::Event<> OnWeaponPartsLoaded;
  // The model went back to its unloaded form.
  engine::Event<> OnReset;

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
