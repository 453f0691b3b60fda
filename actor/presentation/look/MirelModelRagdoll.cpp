/*
 * Switches a model between animation and physics. The fall lists the rigid bodies under the
 * animator's object, turns the animator off, lets the weapon and shield go, and stores each body's
 * local pose before pushing it. The revival runs only while `_isDeadPhysics` is set and works
 * back: controller first, then the parts, the remaining bodies and the animator. `_savedPoses`
 * links the two halves, so it has to survive from one to the other unless the fall is to be
 * forgotten, as Reset does.
 */
#include "actor/presentation/look/MirelModelRagdoll.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelModelAssets.h"
#include "core/MirelHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "util/MirelUtil.h"

namespace {

std::vector<engine::Rigidbody*> BodiesOf(engine::Animator& animator) {
  return animator.sceneObject()->GetComponentsInChildren<engine::Rigidbody>(false);
}

engine::SceneObject* PartObject(MirelModelAssets& model, int partsType) {
  MirelActorAsset* asset = model.ModelAssetBundle().GetModelAsset(partsType);
  return asset ? asset->assetObject() : nullptr;
}

}  // namespace

void MirelModelRagdoll::DeadRagdollMotion(MirelModelAssets& model, bool value, const engine::Vector3& dir) {
  engine::Animator* animator = model.ModelAssetBundle().ModelAnimator();
  if (_isDeadPhysics || !animator) return;
  _savedPoses.clear();
  // Collected before the weapon and shield are unparented below. A later search from the animator
  // would miss the bodies that leave with them, and those would get neither a saved pose nor the
  // impulse.
  const std::vector<engine::Rigidbody*> bodies = BodiesOf(*animator);
  if (bodies.empty()) return;
  if (auto* controller = model.sceneObject()->GetComponent<engine::CharacterController>()) {
    engine::Object::Destroy(controller);
  }
  MirelActor* actor = model.hasActor();
  if (!actor) return;
  animator->SetEnabled(false);
  for (int part : {ModelPartsType::WEAPON, ModelPartsType::SHIELD}) {
    if (engine::SceneObject* object = PartObject(model, part)) object->transform()->SetParent(nullptr, true);
  }
  // RestoreController does nothing while the movement still has a controller, so clearing it here
  // is what lets the revival build a new one.
  if (MirelActorTransform* movement = actor->ActorTransform()) movement->SetMoveController(nullptr);
  for (engine::Rigidbody* body : bodies) {
    body->isKinematic = value;
    if (auto* collider = body->sceneObject()->GetComponent<engine::Collider>()) collider->SetEnabled(true);
    _savedPoses.push_back({engine::Ref<engine::Rigidbody>(body), body->transform()->localPosition(),
                           body->transform()->localRotation()});
    body->AddForce(dir, engine::ForceMode::Impulse);
  }
  // Set last: a call that returned early leaves the model unfallen, and a later call can still
  // start the fall.
  _isDeadPhysics = true;
}

void MirelModelRagdoll::RestoreController(MirelModelAssets& model) {
  MirelActor* actor = model.hasActor();
  MirelActorTransform* movement = actor ? actor->ActorTransform() : nullptr;
  // A controller already in place is kept, so repeating a revival that stopped for want of bodies
  // adds no second one.
  if (!movement || movement->MoveController()) return;
  auto* controller = actor->sceneObject()->AddComponent<engine::CharacterController>();
  movement->SetMoveController(controller);
  controller->SetEnabled(true);
  engine::SceneObject* modelObject = model.ModelAssetBundle().modelObject();
  auto* capsule = modelObject ? modelObject->GetComponent<engine::CapsuleCollider>() : nullptr;
  if (capsule) {
    controller->center = capsule->center;
    controller->radius = capsule->radius;
    controller->height = capsule->height;
    controller->skinWidth = 0.0001f;
    // The step height follows the world scale: a capsule 2 high at scale 1.5 gives 2 * 1.5 * 0.9 =
    // 2.7.
    controller->stepOffset = capsule->height * controller->transform()->lossyScale().x * 0.9f;
    capsule->SetEnabled(false);
  } else {
    // Without a capsule only the centre is set here; radius, height, skin width and step offset
    // stay as the new component has them.
    controller->center = engine::Vector3(0.0f, 1.12f, 0.0f);
  }
  controller->slopeLimit = 90.0f;
}

// Each body takes back the pose saved for it. Handing the saved poses out
// by position (weapon first, shield next, then the other bodies) is right
// only when the fall collected the weapon's and shield's bodies first; in
// any other hierarchy order every body would take another body's pose.
void MirelModelRagdoll::RestorePose(engine::Rigidbody& body) const {
  for (const SavedPose& pose : _savedPoses) {
    // Matched by the body itself, not by index. A body with no saved pose runs through the loop
    // and stays where it is.
    if (pose.body.Get() != &body) continue;
    body.transform()->SetLocalPosition(pose.localPosition);
    body.transform()->SetLocalRotation(pose.localRotation);
    return;
  }
}

void MirelModelRagdoll::ReattachPart(MirelModelAssets& model, int partsType, int socketType, bool usePose) {
  engine::SceneObject* object = PartObject(model, partsType);
  MirelActor* actor = model.hasActor();
  if (!object || !actor) return;
  if (usePose) {
    object->transform()->SetParent(actor->transform(), true);
    MirelUtil::SetLayerRecursively(object, MirelHelper::CharacterLayer);
    if (auto* body = object->GetComponentInChildren<engine::Rigidbody>(false)) {
      body->isKinematic = true;
      // If the body sits on the part object itself, the zero local pose set below replaces this
      // one; a body on a child of the part keeps it.
      RestorePose(*body);
    }
  }
  object->transform()->SetParent(model.GetSocketTransform(socketType, false), false);
  object->transform()->SetLocalPosition(engine::Vector3());
  object->transform()->SetLocalRotation(engine::Quaternion::Identity());
}

void MirelModelRagdoll::RevertDeadRagdoll(MirelModelAssets& model) {
  if (!_isDeadPhysics) return;
  RestoreController(model);
  engine::Animator* animator = model.ModelAssetBundle().ModelAnimator();
  if (!animator) return;
  // Listed while the weapon and shield are still detached, so their bodies are normally not in it;
  // ReattachPart restores those itself.
  const std::vector<engine::Rigidbody*> bodies = BodiesOf(*animator);
  if (bodies.empty()) return;
  ReattachPart(model, ModelPartsType::WEAPON, BodySocketType::WEAP_B, true);
  ReattachPart(model, ModelPartsType::SHIELD, BodySocketType::SUBWEAP_B, true);
  ReattachPart(model, ModelPartsType::CAPE, BodySocketType::CAPE_B, false);
  ReattachPart(model, ModelPartsType::BOOK, BodySocketType::SBOOK_B, false);
  for (engine::Rigidbody* body : bodies) {
    body->isKinematic = true;
    RestorePose(*body);
  }
  _savedPoses.clear();
  animator->SetEnabled(true);
  _isDeadPhysics = false;
}

// Only the bookkeeping goes: bodies, parts, controller and animator are not touched, and
// RevertDeadRagdoll does nothing afterwards until a new fall.
void MirelModelRagdoll::Reset() {
  _isDeadPhysics = false;
  _savedPoses.clear();
}
