#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

class GameNpcType;
class MirelActor;
class MirelCapsuleFlyMoveControl;

// The flags and references an actor, the manager, the states and the
// culling consult every frame: the capsule (map piece) the actor stands in
// and whether it is still valid, its target, its npc type, whether it is
// initialised, pooled, jumping or culled. Every actor owns one.
class MirelActorContext {
 public:
  // The capsule an actor stands in, as the world names it.
  struct Capsule {
    std::string cuid;
    int capsuleType = 0;
    int capsuleExType = 0;  // 0: a normal capsule
    int pkType = 0;         // PKType: 0 peace
    int distanceMode = 0;   // above 0: every actor is in battle sight
    std::string suid;       // the capsule's stage
  };

  bool IsValidationCapsule = false;
  bool IsAdjustCapsule = false;
  bool IsCapsuleNormalEx = false;
  int CapsuleExTypeInt = -1;
  int CapsuleTypeInt = -1;
  bool IsTarget = false;
  bool IsValidationMoveCtrl = false;
  bool IsContainPool = false;
  bool IsJumpState = false;
  bool IsInit = false;
  bool IsTownRunAnim = false;
  bool IsAddedCullingGroup = false;

  // InCapsule: none clears the capsule and its validity.
  const Capsule* InCapsule() const { return inCapsule_ ? &*inCapsule_ : nullptr; }
  void SetInCapsule(const Capsule* capsule);
  // The capsule ended: it stays set but is no longer valid.
  void OnDestroyInCapsule(const std::string& cuid);
  // A capsule entry starts.
  void OnEnterCapsule() { IsValidationCapsule = false; }

  MirelActor* Target() const;
  MirelActor* PrevTarget() const;
  void SetTarget(MirelActor* target);

  // The culling group's verdict (in view and close enough), except that
  // players read as out of view while the camera is in its NPC close-up.
  bool IsCameraCulling() const;
  void SetCameraCulling(bool value) { isCameraCulling_ = value; }

  const std::shared_ptr<GameNpcType>& NpcType() const { return npcType_; }
  void SetNpcType(int actor_type_key);
  void SetNpcTypeByStringKey(const std::string& stringKey);
  // 1 for actors of the NPC group (or npc type key 44), else 0.
  int CullingGroupUpdateType() const;

  // GameCapsuleMoveCtrl: the actor's capsule fly-move control, which its
  // jump states fly on; setting one (or none) sets IsValidationMoveCtrl.
  MirelCapsuleFlyMoveControl* GameCapsuleMoveCtrl() const { return gameCapsuleMoveCtrl_.get(); }
  const std::shared_ptr<MirelCapsuleFlyMoveControl>& SharedGameCapsuleMoveCtrl() const { return gameCapsuleMoveCtrl_; }
  void SetGameCapsuleMoveCtrl(std::shared_ptr<MirelCapsuleFlyMoveControl> control);

  // The actor goes back to its pool (its fly-move control stops but stays).
  void OnActorReset();

 private:
  void TakeNpcType(std::shared_ptr<GameNpcType> row);

  std::optional<Capsule> inCapsule_;
  engine::Ref<MirelActor> target_;
  engine::Ref<MirelActor> prevTarget_;
  bool isCameraCulling_ = false;
  std::shared_ptr<GameNpcType> npcType_;
  std::shared_ptr<MirelCapsuleFlyMoveControl> gameCapsuleMoveCtrl_;
};
