/*
 * Classifies areas by their PK type and keeps track of the one actor marked as PK target.
 * SetPKTarget takes or clears the target and switches its effect through CombatFace, while
 * ManualUpdate drops a target that is gone, dead, spawning, out of sight or no longer attackable.
 * _isPKTarget records that a target was taken, even after the actor itself has vanished.
 */
#include "features/pvp/model/MirelPK.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "engine/math/Vector3.h"
#include "input/MirelPlay.h"
#include "input/MirelPlayCursor.h"
#include "services/CombatFace.h"

bool MirelPK::IsPeaceArea(int pkType) { return pkType == PKType::Peace; }

// The groups overlap: DementionFreePK, for example, is both a forced and a dimension area.
bool MirelPK::IsForcePKArea(int pkType) {
  return pkType == PKType::FreePK || pkType == PKType::GuildPK || pkType == PKType::WaitingRoom ||
         pkType == PKType::DementionFreePK || pkType == PKType::AllianceFreePK;
}

bool MirelPK::IsTogglePKArea(int pkType) {
  return pkType == PKType::TogglePK || pkType == PKType::DementionTogglePK || pkType == PKType::AllianceTogglePK;
}

bool MirelPK::IsDimentionPKArea(int pkType) {
  return pkType == PKType::DementionFreePK || pkType == PKType::DementionTogglePK;
}

bool MirelPK::IsAlliancePKArea(int pkType) {
  return pkType == PKType::AllianceFreePK || pkType == PKType::AllianceTogglePK;
}

MirelActor* MirelPK::PKTarget() {
  MirelActor* target = _pkTarget.Get();
  // The id is looked up again, so an actor that has left the manager no longer counts although its
  // object may still exist.
  if (!target || MirelActorManager::GetActor(_pkTargetId) != target) return nullptr;
  return target;
}

void MirelPK::SetPKTarget(MirelActor* actor) {
  if (!actor) {
    if (_isPKTarget) OnPKDisable();
    _isPKTarget = false;
    _pkTarget = {};
    _pkTargetId = 0;
    return;
  }
  if (actor == PKTarget()) return;
  const MirelControlActor* self = MirelControlActor::Get();
  // A refused actor leaves the earlier target in place. Without a control actor the check is
  // skipped.
  if (self && !self->IsAttackAblePC(*actor)) return;
  OnPKEnable();
  _pkTarget = engine::Ref<MirelActor>(actor);
  _pkTargetId = actor->InstanceID();
  _isPKTarget = true;
}

void MirelPK::ManualUpdate() {
  if (!_isPKTarget) return;
  MirelActor* target = PKTarget();
  // PKTarget gives null for a vanished actor while _isPKTarget is still true, so this call still
  // turns the effect off.
  if (!target || target->IsDeadOrGrrogy() || target->IsSpawning()) {
    SetPKTarget(nullptr);
    return;
  }
  const MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  const float distance = engine::Vector3::Distance(self->Position(), target->Position());
  // The limit itself is out of range: with a sight of 10, a target at 10 is dropped and one at 9.9
  // is kept.
  if (self->BattleSight() <= distance) {
    SetPKTarget(nullptr);
    return;
  }
  if (self->IsAttackAblePC(*target)) return;
  DropTargetShownAsSelected(*target);
}

// A target that may no longer be attacked keeps its select cursor, in the
// neutral look, when the cursor is on it.
void MirelPK::DropTargetShownAsSelected(const MirelActor& target) {
  const std::int64_t id = target.InstanceID();
  if (MirelPlay* play = MirelPlay::Instance()) {
    MirelPlayCursor* cursor = play->PlayCursor();
    if (cursor && cursor->SelectCursorActorID() == id) {
      cursor->HideSelectCursor();
      cursor->ShowSelectCursor(id, MirelPlayCursor::SelectActorType::None);
    }
  }
  SetPKTarget(nullptr);
}

void MirelPK::OnPKEnable() {
  CombatFace::Get().SetActivePKTargetEffect(true);
}

void MirelPK::OnPKDisable() {
  CombatFace::Get().SetActivePKTargetEffect(false);
}

// Forgets the target without a call to CombatFace; SetPKTarget(nullptr) is the way that also
// switches the effect off.
void MirelPK::Reset() {
  _pkTarget = {};
  _pkTargetId = 0;
  _isPKTarget = false;
}
