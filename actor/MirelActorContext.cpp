/*
 * Holds the per-actor state that culling, targeting and the actor states read, and keeps the
 * public flags in step with the private members behind them. Changes go through the setters,
 * because a flag written alone would no longer match its member. The npc row taken here also
 * decides the town-run flag, the exception in IsCameraCulling and the culling group update type.
 * OnActorReset brings the context back to its pooled state.
 */
#include "actor/MirelActorContext.h"

#include "actor/MirelActor.h"
#include <map>

#include "data/rows/GameNpcType.h"
#include "engine/core/Engine.h"
#include "services/InputCameraFace.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"

void MirelActorContext::SetInCapsule(const Capsule* capsule) {
  if (capsule) {
    IsValidationCapsule = true;
    IsCapsuleNormalEx = capsule->capsuleExType == 0;
    CapsuleTypeInt = capsule->capsuleType;
    CapsuleExTypeInt = capsule->capsuleExType;
    // The capsule is copied, so the caller's object need not outlive this call.
    inCapsule_ = *capsule;
  } else {
    IsValidationCapsule = false;
    CapsuleTypeInt = -1;
    CapsuleExTypeInt = -1;
    IsCapsuleNormalEx = false;
    inCapsule_.reset();
  }
}

void MirelActorContext::OnDestroyInCapsule(const std::string& cuid) {
  if (inCapsule_ && inCapsule_->cuid == cuid) IsValidationCapsule = false;
}

MirelActor* MirelActorContext::Target() const { return target_.Get(); }

MirelActor* MirelActorContext::PrevTarget() const { return prevTarget_.Get(); }

void MirelActorContext::SetTarget(MirelActor* target) {
  // The old target is saved before it is overwritten; setting the same actor twice makes both
  // references equal.
  prevTarget_ = target_;
  IsTarget = target != nullptr;
  target_ = engine::Ref<MirelActor>(target);
}

void MirelActorContext::SetNpcType(int actor_type_key) {
  // Each key's row is read once and shared by the actors of that type.
  static std::map<int, std::shared_ptr<GameNpcType>> rows;
  // The initialiser runs once, on the first call, and the handler it registers empties the cache
  // at an engine reset.
  static const int reset = engine::Engine::AddResetHandler([] { rows.clear(); });
  (void)reset;
  auto it = rows.find(actor_type_key);
  // Whatever Find returns is cached, so a null row is not looked up again before the reset.
  if (it == rows.end()) it = rows.emplace(actor_type_key, GameNpcType::Find(actor_type_key)).first;
  TakeNpcType(it->second);
}

void MirelActorContext::SetNpcTypeByStringKey(const std::string& stringKey) {
  TakeNpcType(GameNpcType::Find(NullableString(stringKey)));
}

void MirelActorContext::TakeNpcType(std::shared_ptr<GameNpcType> row) {
  npcType_ = std::move(row);
  IsTownRunAnim = npcType_ && npcType_->stringKey.str() == "player";
}

bool MirelActorContext::IsCameraCulling() const {
  if (!isCameraCulling_) return false;
  const bool player = npcType_ && npcType_->npcTypeGroup == GameNpcType::TYPE_GROUP_PLAYER;
  return !(player && InputCameraFace::Get().IsCameraState(InputCameraFace::CAMERA_MODE_NPC_INTERACTION));
}

int MirelActorContext::CullingGroupUpdateType() const {
  if (!npcType_) return 0;
  return npcType_->npcTypeGroup == GameNpcType::TYPE_GROUP_NPC || npcType_->key == 44 ? 1 : 0;
}

void MirelActorContext::OnActorReset() {
  IsValidationCapsule = false;
  IsContainPool = true;
  SetInCapsule(nullptr);
  IsAdjustCapsule = false;
  SetTarget(nullptr);
  // SetTarget(nullptr) has just moved the old target into prevTarget_, so this line must follow
  // it.
  prevTarget_ = engine::Ref<MirelActor>();
  IsTarget = false;
  isCameraCulling_ = false;
  IsAddedCullingGroup = false;
  npcType_.reset();
  IsJumpState = false;
  IsTownRunAnim = false;
  if (gameCapsuleMoveCtrl_) gameCapsuleMoveCtrl_->SetMove(false);
}

void MirelActorContext::SetGameCapsuleMoveCtrl(std::shared_ptr<MirelCapsuleFlyMoveControl> control) {
  gameCapsuleMoveCtrl_ = std::move(control);
  IsValidationMoveCtrl = gameCapsuleMoveCtrl_ != nullptr;
}
