/*
 * Carries a tap from the HUD to the server and keeps slot status and icons in step.
 * OnClickSkillBtn filters out cooling slots and hands over to UseSkill, which checks the player
 * and then picks a path: UseWithControlState for skills with act rows, SendImmediate for the rest.
 * Both paths share the short re-use lock, a flag that a named timer raises again. Slots live in
 * the static registry of MirelControlActorSkillSlot, so the methods here read and change that
 * registry and then tell the HUD. OpenHud is asked anew for each piece of HUD work, and a null
 * answer skips the drawing but not the change of slot data.
 */
#include "combat/skill/MirelSkillSlotManager.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelControlStateManager.h"
#include "core/MirelHelper.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "util/MirelLocation.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/SingleInstance.h"

namespace {

constexpr int kActorEventSkill = 7;  // MirelActorEventType.Skill
constexpr float kZeroSquared = 1e-10f;

// A position at the origin stands for "no position" and becomes the zero location. The limit
// applies to the squared length, so 1e-10 means a distance of 0.00001: (0, 0, 0) counts as absent,
// while (0.001, 0, 0), squared 1e-6, is converted.
MirelLocation ClientLocationOrZero(const engine::Vector3& position) {
  if (position.SqrMagnitude() < kZeroSquared) return MirelLocation::zero();
  return MirelLocation::Get(position, MirelLocation::CoordType::Client, std::string_view());
}

MirelControlStateType StateOf(SkillUseType useType) {
  switch (useType) {
    case SkillUseType::Direct_Enemy:
    case SkillUseType::Direct_None:
    case SkillUseType::Direct_Enemy_RangeCheck:
    case SkillUseType::Groggy_Resurrection:
      return MirelControlStateType::SkillControlDirect;
    case SkillUseType::Select_Enemy:
    case SkillUseType::Select_Party:
    case SkillUseType::Select_Ally:
      return MirelControlStateType::SkillControlSelectActor;
    case SkillUseType::Select_Position:
      return MirelControlStateType::SkillControlSelectPosition;
    // Use types without an aiming or direct state end up here. UseSkill then treats them as not
    // aimed, and UseWithControlState passes Max on to ChangeState.
    default:
      return MirelControlStateType::Max;
  }
}

// The local player may use a skill now: alive, not groggy, with physics,
// and not aiming at a downed target.
bool PlayerMayUseSkill() {
  MirelControlActor* self = MirelControlActor::Get();
  // A missing local player is refused here as well. SendImmediate dereferences the player without
  // a check of its own, so it depends on this test having passed first.
  if (!self || self->IsDeadOrGrrogy() || !self->EnablePhysics()) return false;
  const MirelActor* target = self->GetTarget();
  return !(target && target->IsDeadOrGrrogy());
}

// Seconds the slot particles of a click status stay.
constexpr float kStatusParticleSeconds = 3.0f;

}  // namespace

MirelSkillSlotManager::MirelSkillSlotManager(MirelControlStateManager& controlStates)
    : controlStates_(controlStates), possibleCheckTimerHash_(MirelUtil::GetGuidHashString()) {
  SingleInstance<MirelSkillSlotManager>::Set(this);
}

MirelSkillSlotManager::~MirelSkillSlotManager() {
  // The timer's finish callback captures this, so the timer must be stopped before the manager
  // goes away.
  MirelTimerEvent::Stop(possibleCheckTimerHash_, false);
  SingleInstance<MirelSkillSlotManager>::Release(this);
}

MirelSkillSlotManager* MirelSkillSlotManager::PlaySceneManager() {
  return SingleInstance<MirelSkillSlotManager>::Get();
}

void MirelSkillSlotManager::Init() {
  MirelControlActorSkillSlot::ClearVariables();
  if (ISkillSlotHud* hud = OpenHud()) hud->HideWeaponSkillSlotIcon();
}

// The cooldown is tested here only. A direct call to UseSkill skips that test, so callers that
// bypass the button must look at duration themselves. The return comes before the lock starts,
// which lets a tap right after the cooldown go through.
void MirelSkillSlotManager::OnClickSkillBtn(const Slot& skillSlot, float click_time,
                                            std::int64_t force_targetInstanceId, const engine::Vector3& iconPostion) {
  if (!skillSlot) return;
  if (skillSlot->duration > 0.0f) {
    HudFace::Get().OpenTopMessageByKey("skUI_CoolTime");
    return;
  }
  UseSkill(skillSlot, click_time, force_targetInstanceId, iconPostion);
}

void MirelSkillSlotManager::UseSkill(const Slot& skillSlot, float click_time, std::int64_t force_targetInstanceId,
                                     const engine::Vector3& iconPostion) {
  if (!skillSlot || !skillSlot->gameSkill || !possibleUseSkill_ || !PlayerMayUseSkill()) return;
  MirelSkill& skill = *skillSlot->gameSkill;
  // Stored on the skill itself before a path is chosen, because ChangeState receives the slot but
  // no separate press length.
  skill.ClickTime = click_time;
  const MirelControlStateType state = StateOf(skill.skillUseType);
  const bool aimed = state == MirelControlStateType::SkillControlSelectActor ||
                     state == MirelControlStateType::SkillControlSelectPosition;
  if (aimed && skillDPadActive_ && skillDPadActive_()) {
    if (ISkillSlotHud* hud = OpenHud()) hud->ShowSkillDPad(iconPostion);
  }
  if (skill.GetSkillActData(0)) {
    UseWithControlState(skillSlot, force_targetInstanceId);
    return;
  }
  // The re-use lock holds for the immediate path too, so that a held or
  // repeated tap sends one request per lock.
  StartPossibleUseLock();
  SendImmediate(*skillSlot, force_targetInstanceId);
}

void MirelSkillSlotManager::UseWithControlState(const Slot& skillSlot, std::int64_t force_targetInstanceId) {
  const MirelSkill& skill = *skillSlot->gameSkill;
  if (controlStates_.IsSkillControlState()) {
    // The key of the running state is read before the stop, since afterwards there may be no
    // enabled state to ask. The same key means a second tap on the aimed skill: it cancels and
    // returns without starting the lock. A different key cancels the old aiming and goes on to the
    // new skill.
    const ControlSkillState* running = controlStates_.GetEnableSkillControlStateMachine();
    const int runningKey = running && running->SkillSlot() ? running->SkillSlot()->skillKey : -1;
    controlStates_.StopSkillControlState();
    if (runningKey == skill.Key) return;
  }
  InputCameraFace::Get().HideMoveCursor();
  StartPossibleUseLock();
  if (skillSlot->slotType == SkillSlotType::WeaponSkill || skillSlot->slotType == SkillSlotType::Active) {
    // The slot already waits for the server's answer, so no second request is started. The lock
    // set above stays in force all the same.
    if (skillSlot->GetUseStatus() == SkillSlotClickStatus::ReserveServer) return;
    if (IsReserveSkillFromClient()) {
      // Read before the reset, because ResetClientSkillReserve can set this very slot to None. If
      // the tapped slot was the reserved one, the tap only takes the reserve back; if another slot
      // was, that reserve is dropped and this skill goes on.
      const SkillSlotClickStatus remembered = skillSlot->GetUseStatus();
      ResetClientSkillReserve();
      if (remembered == SkillSlotClickStatus::ReserveClient) return;
    }
  }
  controlStates_.ChangeState(StateOf(skill.skillUseType), MirelControlActor::Get(), skillSlot, force_targetInstanceId);
}

void MirelSkillSlotManager::StartPossibleUseLock() {
  MirelTimerEvent::Play(possibleCheckTimerHash_, 0.0f, kPossibleUseSeconds, nullptr,
                        MirelTimerEvent::FinishEvent([this] { OnFinishPossibleUseSkill(); }));
  // Cleared after Play, so the lock is on when this returns, whatever Play does with an earlier
  // timer of the same hash. OnFinishPossibleUseSkill raises the flag again after 0.15 seconds.
  possibleUseSkill_ = false;
}

// Needs a local player and a non-null gameSkill, both checked in UseSkill. An id without a living
// actor is not refused: the request still carries the id, with the zero location as its target.
// The slot's click status is not touched on this path.
void MirelSkillSlotManager::SendImmediate(const GameSkillSlot& slot, std::int64_t force_targetInstanceId) {
  MirelControlActor* self = MirelControlActor::Get();
  const std::int64_t context = MirelHelper::GetGenerateContext();
  const MirelActor* forced = MirelActorManager::GetActor(force_targetInstanceId);
  const MirelLocation target = forced ? ClientLocationOrZero(forced->Position()) : MirelLocation::zero();
  const MirelLocation second = ClientLocationOrZero(slot.gameSkill->TargetPosition2);
  const MirelLocation current = MirelLocation::Get(self->Position(), MirelLocation::CoordType::Client, std::string_view());
  MirelNetworkFieldServer::SendChannelAction(current, target, kActorEventSkill, force_targetInstanceId,
                                             slot.gameSkill->Key, context, second, false);
}

bool MirelSkillSlotManager::IsReserveSkillFromServer(const Slot& slot) const {
  return slot && slot->GetUseStatus() == SkillSlotClickStatus::ReserveServer;
}

bool MirelSkillSlotManager::IsReserveSkillFromClient(const Slot& slot) const {
  return slot && slot->GetUseStatus() == SkillSlotClickStatus::ReserveClient;
}

bool MirelSkillSlotManager::IsReserveSkillFromClient() const {
  return IsSkillSlotClickState(SkillSlotClickStatus::ReserveClient);
}

// Asks whether some slot in the registry has the status, not one particular slot; the first match
// ends the search.
bool MirelSkillSlotManager::IsSkillSlotClickState(SkillSlotClickStatus status) const {
  for (const Slot& slot : MirelControlActorSkillSlot::GetActorSlotList()) {
    if (slot->GetUseStatus() == status) return true;
  }
  return false;
}

bool MirelSkillSlotManager::IsSkillSlotClickStateReserve() const {
  return IsSkillSlotClickState(SkillSlotClickStatus::ReserveClient) ||
         IsSkillSlotClickState(SkillSlotClickStatus::ReserveServer);
}

void MirelSkillSlotManager::ResetClientSkillReserve() {
  if (clientReserveSkillSlot_) SetSkillSlotClickStatus(clientReserveSkillSlot_, SkillSlotClickStatus::None);
  clientReserveSkillSlot_ = nullptr;
  clientReserveAutoTarget_ = false;
  clientReserveTargetId_ = -1;
  clientReserveTargetPos_ = engine::Vector3();
}

// The slot particles go to the skill HUD, which shows them when it is open.
void MirelSkillSlotManager::SetSkillSlotClickStatus(const Slot& targetSkillSlot, SkillSlotClickStatus status) {
  if (!targetSkillSlot) return;
  MirelControlActorSkillSlot::SetUseStatus(targetSkillSlot->skillKey, status);
  // The particles of the whole slot list are sent again, not just those of the changed slot, so
  // one change also refreshes its neighbours.
  for (const Slot& slot : MirelControlActorSkillSlot::GetActorSlotList()) {
    switch (slot->GetUseStatus()) {
      case SkillSlotClickStatus::ReserveServer:
        ShowSkillSlotParticle(slot, SkillSlotParticleType::Reserve_Server, kStatusParticleSeconds);
        break;
      case SkillSlotClickStatus::ControlSkill:
        ShowSkillSlotParticle(slot, SkillSlotParticleType::Control_SkillBtn, kStatusParticleSeconds);
        break;
      case SkillSlotClickStatus::None:
        ShowSkillSlotParticle(slot, SkillSlotParticleType::None, kStatusParticleSeconds);
        break;
      // ReserveClient lands here and sends no particle, so a slot reserved on the client keeps
      // what it was showing.
      default:
        break;
    }
  }
}

void MirelSkillSlotManager::ShowSkillSlotParticle(const Slot& skillSlot, SkillSlotParticleType type, float playTime) {
  ISkillSlotHud* hud = skillSlot ? OpenHud() : nullptr;
  if (hud) hud->ShowUISkillSlotParticle(skillSlot->slotIndex, skillSlot->slotType, skillSlot->weaponType, type, playTime);
}

// Only the states 0, 2 and 4 end a wait; with state 1, for example, a slot in ReserveServer stays
// there. A slot in ReserveClient is left alone too, because that reserve belongs to the client and
// is ended through ResetClientSkillReserve.
void MirelSkillSlotManager::SetSlotStateNoneBySkillSlot(const Slot& skillSlot, int curState) {
  if (!skillSlot || (curState != 0 && curState != 2 && curState != 4)) return;
  if (skillSlot->GetUseStatus() == SkillSlotClickStatus::ReserveClient) return;
  SetSkillSlotClickStatus(skillSlot, SkillSlotClickStatus::None);
}

void MirelSkillSlotManager::ResetSkillSlotReserveStatus() {
  const std::vector<Slot> slots = MirelControlActorSkillSlot::GetActorSlotList();
  // Every status is cleared before the first refresh. SetSkillSlotClickStatus redraws the whole
  // list, so with a single loop the early refreshes would still draw the waiting particles of
  // slots further on. The loops run over a copy of the list.
  for (const Slot& slot : slots) slot->SetUseStatus(SkillSlotClickStatus::None);
  for (const Slot& slot : slots) SetSkillSlotClickStatus(slot, slot->GetUseStatus());
}

void MirelSkillSlotManager::ResetSkillSlotReserveServerStatus() {
  for (const Slot& slot : MirelControlActorSkillSlot::GetActorSlotList()) {
    if (slot->GetUseStatus() == SkillSlotClickStatus::ReserveServer) {
      SetSkillSlotClickStatus(slot, SkillSlotClickStatus::None);
    }
  }
}

void MirelSkillSlotManager::PushSkillSlot(int key, int slot_index, int weaponType, SkillSlotType slotType) {
  const Slot slot = MirelControlActorSkillSlot::UpdateSlot(key, slot_index, weaponType, slotType);
  ISkillSlotHud* hud = slot ? OpenHud() : nullptr;
  if (hud) hud->OnPushSkillSlot(key, slot_index, weaponType, *slot);
}

// The key parameter is unnamed and ignored: the key in skillData decides which slot is updated.
// Without a local player nothing is updated.
void MirelSkillSlotManager::UpdateSkillSlot(int, int weaponType, const KVNF::Skill& skillData,
                                            SkillSlotType slotType) {
  if (!MirelControlActor::Get()) return;
  const Slot slot = MirelControlActorSkillSlot::UpdateSlot(skillData, weaponType, slotType, nullptr);
  if (!slot) return;
  // Without an open HUD the slot still leaves its wait for the server.
  ISkillSlotHud* hud = OpenHud();
  if (hud && !hud->OnUpdateSkillSlot(skillData.key(), weaponType, *slot)) return;
  // These slot types get their data and icon refreshed but keep their click status.
  if (slotType == SkillSlotType::Reivive || slotType == SkillSlotType::SummonSpawnSkill ||
      slotType == SkillSlotType::RushSkill) {
    return;
  }
  SetSlotStateNoneBySkillSlot(slot, skillData.active().state());
}

void MirelSkillSlotManager::RemoveSkillSlot(int key) {
  const Slot slot = MirelControlActorSkillSlot::GetSlotByKey(key);
  ISkillSlotHud* hud = slot ? OpenHud() : nullptr;
  // The icon is reset before the removal because the HUD needs the slot's data to find it.
  // RemoveSlot is called even when no slot or HUD was found.
  if (hud) hud->ResetSkillSlotIcon(*slot);
  MirelControlActorSkillSlot::RemoveSlot(key);
}

// Clears the place for the given key: a slot at the same index, weapon type and slot type is
// removed if it holds a different key. When key 5 takes a place still held by key 4, key 4 goes
// and key 5 stays.
void MirelSkillSlotManager::RemoveSkillSlotNorKey(int key, int slotIndex, int weaponType, SkillSlotType slotType) {
  const Slot other = MirelControlActorSkillSlot::GetSlotNorKey(key, slotIndex, weaponType, slotType);
  if (!other) return;
  if (ISkillSlotHud* hud = OpenHud()) hud->ResetSkillSlotIcon(*other);
  MirelControlActorSkillSlot::RemoveSlot(other->skillKey);
}

void MirelSkillSlotManager::RemoveAllActiveSkillSlotByWeaponType(int weaponType) {
  for (int index = 1; index <= 4; ++index) {
    // Indexes run from 1 to 4 inclusive, and empty ones are skipped. The local shared pointer
    // keeps the slot alive while the registry lets go of it.
    if (const Slot slot = MirelControlActorSkillSlot::GetActiveSlotByWeaponType(weaponType, index)) {
      if (ISkillSlotHud* hud = OpenHud()) hud->ResetSkillSlotIcon(*slot);
      MirelControlActorSkillSlot::RemoveSlot(slot->skillKey);
    }
  }
}

// Also drops a client-side reserve, with or without a HUD. EnableAllSlot does not bring it back.
void MirelSkillSlotManager::DisableAllSlot() {
  ResetClientSkillReserve();
  if (ISkillSlotHud* hud = OpenHud()) hud->SetAllDisableSlot();
}

void MirelSkillSlotManager::EnableAllSlot() {
  if (ISkillSlotHud* hud = OpenHud()) hud->SetAllEnableSlot();
}

void MirelSkillSlotManager::ResetActiveSkillSlotUI(int slotIndex) {
  if (ISkillSlotHud* hud = OpenHud()) hud->ResetActiveSkillSlotUI(slotIndex);
}

void MirelSkillSlotManager::SetActiveWeaponSkillSlot(int newWeaponType) {
  if (ISkillSlotHud* hud = OpenHud()) hud->SetActiveSkillUISkillSlot(newWeaponType);
}

void MirelSkillSlotManager::PlayAnimationActiveSkillSlot() {
  if (ISkillSlotHud* hud = OpenHud()) hud->PlayAnimationUIActiveSkillSlot();
}

void MirelSkillSlotManager::ActiveSummonMonsterSlotIcon(bool active, int slot, int actor_key) {
  // Slot 0 is treated as no slot, so neither showing nor hiding reaches the HUD for it.
  if (slot == 0) return;
  if (ISkillSlotHud* hud = OpenHud()) hud->ShowSummonMonsterSlotIcon(slot, active, actor_key);
}
