/*
 * Gives a summoned actor a ground circle whose decal shows its relation to the player and which
 * turns towards the owner. SetBottomCircle chooses the type and starts the load once;
 * OnCircleLoaded takes the object over and applies the type chosen last. From then on SetEnable
 * and UpdateActor keep its visibility in step with the model. circleLoadStatus_ steers all of
 * this, and Reset returns it to kNotLoaded.
 */
#include "actor/MirelSummonActor.h"

#include "actor/MirelActorManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/CombatFace.h"
#include "services/InputCameraFace.h"
#include "util/MirelUtil.h"

const char* MirelSummonActor::CircleTemplate(int circleType) {
  switch (circleType) {
    case TYPE_CIRCLE_MINE: return "GUI/Templates/GamePlay/SummonMonsterBottomCircle.template";
    case TYPE_CIRCLE_ALLY: return "GUI/Templates/GamePlay/SummonMonsterBottomCircle_Other.template";
    case TYPE_CIRCLE_ENEMY: return "GUI/Templates/GamePlay/SummonMonsterBottomCircle_Enemy.template";
    default: return "";
  }
}

void MirelSummonActor::SetBottomCircle(bool isMine, bool isPK, bool isParty) {
  // Party wins over PK, and PK over ownership: isMine and isPK together give the enemy circle.
  circleType_ = isParty ? TYPE_CIRCLE_ALLY : isPK ? TYPE_CIRCLE_ENEMY : isMine ? TYPE_CIRCLE_MINE : TYPE_CIRCLE_NONE;
  if (circleLoadStatus_ == kLoaded) {
    SetCircleType();
  } else if (circleLoadStatus_ == kNotLoaded) {
    CreateBottomCircle();
  }
  // While loading, the newest type is applied when the circle arrives.
}

void MirelSummonActor::CreateBottomCircle() {
  // With no type there is no template to load; the status stays kNotLoaded, so a later call with a
  // type can start the load.
  if (circleType_ == TYPE_CIRCLE_NONE) return;
  // Set before the request, because OnCircleLoaded accepts a circle only in this status.
  circleLoadStatus_ = kLoading;
  engine::Ref<MirelSummonActor> self(this);
  MirelUtil::CreateAttachObject(
      CircleTemplate(circleType_), transform(),
      [self](engine::SceneObject* circle) {
        if (MirelSummonActor* actor = self.Get()) actor->OnCircleLoaded(circle);
      },
      false);
}

void MirelSummonActor::OnCircleLoaded(engine::SceneObject* circle) {
  if (circleLoadStatus_ != kLoading) return;
  if (!circle) {
    // A failed load opens the way for the next SetBottomCircle to try again.
    circleLoadStatus_ = kNotLoaded;
    return;
  }
  circleLoadStatus_ = kLoaded;
  circle->transform()->SetLocalPosition(engine::Vector3());
  circle->transform()->SetLocalScale(engine::Vector3::One());
  engine::Transform* first = circle->transform()->childCount() > 0 ? circle->transform()->GetChild(0) : nullptr;
  decal_ = first ? first->sceneObject() : nullptr;
  circle_ = circle;
  SetCircleType();
  // Stays hidden until SetEnable or UpdateActor finds the model visible and active.
  circle->SetActive(false);
}

int MirelSummonActor::DecalOwnerState(int circleType) {
  switch (circleType) {
    case TYPE_CIRCLE_MINE: return kDecalMySelf;
    case TYPE_CIRCLE_ALLY: return kDecalOtherCommon;
    case TYPE_CIRCLE_ENEMY: return kDecalEnemy;
    default: return -1;
  }
}

void MirelSummonActor::SetCircleType() {
  engine::SceneObject* decal = decal_.Get();
  if (!decal) return;
  // When the decal is not set, decalActive_ keeps its former value.
  if (!CombatFace::Get().SetBottomCircleDecal(decal, DecalOwnerState(circleType_))) return;
  decalActive_ = circleType_ != TYPE_CIRCLE_NONE;
}

bool MirelSummonActor::CircleVisible() const { return circle_ && circle_->activeSelf(); }

void MirelSummonActor::SetCircleVisible(bool visible) {
  if (circleLoadStatus_ == kLoaded && circle_ && circle_->activeSelf() != visible) circle_->SetActive(visible);
}

void MirelSummonActor::SetEnable(bool value, int modelEnableType) {
  MirelActor::SetEnable(value, modelEnableType);
  // Follows the model's state after the base call, not `value` itself.
  SetCircleVisible(Model().ActiveState() == ModelVisibleState::VISIBLE_ACTIVE);
}

void MirelSummonActor::Reset() {
  MirelActor::Reset();
  if (circle_) engine::Object::Destroy(circle_.Get());
  circle_ = nullptr;
  decal_ = nullptr;
  circleLoadStatus_ = kNotLoaded;
  decalActive_ = false;
}

void MirelSummonActor::UpdateActor(float deltaTime) {
  MirelActor::UpdateActor(deltaTime);
  if (circleLoadStatus_ != kLoaded || !circle_ || !decal_) return;
  MirelActor* owner = MirelActorManager::GetActor(Owner_instanceId());
  // Without an owner or a camera manager, both the visibility and the direction stay as they were.
  if (!owner || !InputCameraFace::Get().HasCameraManager()) return;
  SetCircleVisible(Model().ActiveState() == ModelVisibleState::VISIBLE_ACTIVE);
  const engine::Vector3 me = Position();
  const engine::Vector3 to = owner->Position();
  // Height is dropped so the circle stays level: an owner 3 along x, 10 up and 4 along z gives (3,
  // 0, 4).
  circleRotDir_ = engine::Vector3(to.x - me.x, 0.0f, to.z - me.z);
  // Closer than about 0.00001 units there is no usable direction, so the last rotation stays.
  if (circleRotDir_.SqrMagnitude() >= 1e-10f) {
    circle_->transform()->SetRotation(engine::Quaternion::LookRotation(circleRotDir_));
  }
}
