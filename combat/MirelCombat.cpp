/*
 * Puts skill slots, aiming, buffs, skill effects and the skill HUD behind one class, which
 * forwards calls to whichever manager or panel owns the work. The scene lifecycle drives it:
 * StartPlay builds the managers that live for one play, UpdatePlay advances them each frame and
 * EndPlay takes them down, while doSkill_ lives as long as the object. Calls that need a play
 * manager or an open HUD test for it first and otherwise do nothing, or return false, null, zero
 * or an empty result. Slot and buff queries hand out copied values, so callers hold no pointers
 * into the managers' own records.
 */
#include "combat/MirelCombat.h"

#include <algorithm>
#include <limits>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/state/MirelActorState.h"
#include "actor/MirelSkill.h"
#include "combat/buff/GameActorBuffEffect.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "combat/buff/MirelBuffManager.h"
#include "actor/MirelControlActor.h"
#include "combat/range/MirelControlSkillRange.h"
#include "combat/range/MirelRangeDecal.h"
#include "combat/range/DrawRingProjector.h"
#include "combat/range/MirelFiredSkillRangeManager.h"
#include "combat/range/MirelSelectOutlineFeature.h"
#include "combat/range/MirelTargetSearchingProjector.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/AssetsFace.h"
#include "combat/range/MirelTargetFocusEffects.h"
#include "combat/range/SkillRangeTemplates.h"
#include "combat/skill/ControlSkillState.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/ui/potion/MirelUseItemSlot.h"
#include "combat/ui/potion/UIUseItemSlotItem.h"
#include "combat/ui/skillsetting/UIDownloadableMoviePlayer.h"
#include "services/DungeonsFace.h"
#include "services/ServantsFace.h"
#include "services/TutorialsFace.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelDoSkillManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillDPad.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/UISkillIcon.h"
#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "combat/ui/skillsetting/UISkillUpPopup.h"
#include "input/MirelPlay.h"
#include "input/PlayToucheControl.h"
#include "ui/framework/Manager.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "combat/ui/hud/UIWeaponSkillSlotIcon.h"
#include "ui/framework/UITypeInformation.h"
#include "ui/framework/UIViewState.h"
#include "ui/framework/ViewTemplates.h"

using Core::UI::ViewTemplates;

namespace {

// Copies the three fields out, so the result stays valid after the slot is removed. An empty slot
// pointer becomes nullopt, which is how the getters below report that no slot was found.
std::optional<MirelSkillSlotInfo> InfoOf(const MirelControlActorSkillSlot::Slot& slot) {
  if (!slot) return std::nullopt;
  return MirelSkillSlotInfo{slot->slotType, slot->slotIndex, slot->actor_key};
}

// StartPlay hands this function to the slot manager in place of a panel pointer. The panel is
// looked up at the time of the call, so a panel opened or closed during play needs no new wiring.
// The result is null while there is no panel.
ISkillSlotHud* OpenSkillHud() { return UISkillHUDPanel::Get(); }

// Touch phases of the skill finger.
constexpr int kTouchBegan = 0, kTouchMoved = 1, kTouchEnded = 3;

// A snapshot like InfoOf, but with the use status and the counts. The status is flattened to an
// int, and later changes of the slot do not reach a copy already handed out.
std::optional<MirelControlSkillSlot> ControlOf(const MirelControlActorSkillSlot::Slot& slot) {
  if (!slot) return std::nullopt;
  return MirelControlSkillSlot{static_cast<int>(slot->GetUseStatus()), slot->count, slot->max_count, slot->skillKey};
}

}  // namespace

// The three lifecycle callbacks capture this, so the object must stay at one address for as long
// as play_ is subscribed. Only what outlives a single play is made here; the slot, control state
// and fired range managers wait for StartPlay.
MirelCombat::MirelCombat()
    : doSkill_(std::make_unique<MirelDoSkillManager>()),
      play_(SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { StartPlay(); },
                                                          .update = [this](float dt) { UpdatePlay(dt); },
                                                          .end = [this] { EndPlay(); }})) {
  // The type information, the view templates and the skill range templates are registered once per
  // object rather than per play, so they are in place before the first StartPlay.
  Core::UI::UITypeInformation::Register<UISkillHUDPanel>();
  Core::UI::UITypeInformation::Register<UISkillDPad>();
  // The skill screen opens by name too (the contents menu, the action center).
  UISkillSettingPanel::Register();
  ViewTemplates::Register<UISkillDPad>(UISkillDPad::kTemplateBuilder);
  ViewTemplates::Register<UISkillSettingPanel>(UISkillSettingPanel::kBuilderName);
  ViewTemplates::Register<UISkillUpPopup>(UISkillUpPopup::kBuilderName);
  ViewTemplates::Register<UISkillHUDPanel>(UISkillHUDPanel::kTemplateBuilder);
  SkillRangeTemplates::Register();
  // The outline pass of the local player's target, as the pipeline holds it.
  selectOutline_ = std::make_unique<MirelSelectOutlineFeature>();
  // The name is the key to this pass: UpdateControlActorMarkers calls the static Show and Hide
  // with the same kSelectEnemy and never touches selectOutline_ itself. Another name here would
  // cut those calls off from the pass.
  selectOutline_->SetName(MirelSelectOutlineFeature::kSelectEnemy);
  selectOutline_->Create();
  // Starts switched off, since no target has been picked yet.
  selectOutline_->SetActive(false);
}

// The shared back pointer is nulled before anything is torn down. A ring load that finishes later
// then finds either an expired weak pointer or a null one, and destroys its instance instead of
// writing into this object. EndPlay is called by hand because the object may go while a play is
// still running.
MirelCombat::~MirelCombat() {
  *self_ = nullptr;
  EndPlay();
}

// The order matters. The slot manager is constructed on a reference to controlStates_, so that
// must exist first, and Init then links the control states back to the slots and the fired ranges,
// so both must exist before the last line.
void MirelCombat::StartPlay() {
  // No target is id 0, so -1 matches neither a target nor the lack of one. The first frame that
  // finds a HUD therefore sets the cancel button even when nothing is targeted: 0 differs from -1,
  // and the button is hidden.
  cancelButtonTarget_ = -1;
  MirelTargetFocusEffect2::Init();
  MirelRangeDecal::Initialize();
  doSkill_->PreparePool();
  controlStates_ = std::make_unique<MirelControlStateManager>();
  slots_ = std::make_unique<MirelSkillSlotManager>(*controlStates_);
  slots_->SetHud(&OpenSkillHud);
  // The slot manager asks this at the time of need and stores no state. It is true only while a
  // touch of the skill pad kind is active; without a play object or its touch input the answer is
  // false.
  slots_->SetSkillDPadActive([] {
    const MirelPlay* play = MirelPlay::Instance();
    const Mirel::PlayToucheControl* touches = play ? play->PlayInput() : nullptr;
    return touches && touches->IsContainActive(Mirel::PlayToucheType::SKILL_DPAD);
  });
  firedRanges_ = std::make_unique<MirelFiredSkillRangeManager>();
  // The fired ranges go in as a raw pointer that firedRanges_ still owns. This is why EndPlay
  // releases controlStates_ before firedRanges_.
  controlStates_->Init(*slots_, firedRanges_.get());
}

// Runs once per play frame. The control states go first, so the markers and effects that follow
// see the aiming state of this same frame. doSkill_ is used without a test because the constructor
// makes it.
void MirelCombat::UpdatePlay(float deltaTime) {
  if (controlStates_) controlStates_->Update(deltaTime);
  UpdateControlActorMarkers();
  MirelActorBuffEffects::Update(deltaTime);
  MirelTargetFocusEffects::Update(deltaTime);
  doSkill_->UpdateDoSkill();
}

// Keeps the aiming range, search ring, cancel button and target outline in step with the local
// player. Without a player it returns at once, and the outline and button stay as they last were.
void MirelCombat::UpdateControlActorMarkers() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  // A new instance id means a new player object, so both the range and the ring are made again for
  // it. EndPlay sets the id back to 0, which makes the next play load its own ring even if the
  // same player returns.
  if (searchRingOwner_ != self->InstanceID()) {
    // The aiming range is made with the player, hidden until a skill aims.
    MirelControlSkillRange::Of(*self);
    LoadSearchRing(*self);
  }
  // While a field entry is asked for, the range keeps its turn.
  if (!MirelEnterPacketContext::getDefault()->IsRequesting()) {
    // Uses Find, not Of, so the per-frame path never asks for a range to be made; that happens
    // only in the branch above when the player changes.
    if (MirelControlSkillRange* range = MirelControlSkillRange::Find(*self)) range->UpdateRotation();
  }
  UpdateTargetCancelButton(*self);
  // Switching targets moves the outline at once; dropping one keeps it 1 s.
  MirelActor* target = self->GetTarget();
  // Targets are compared by id, with 0 for none, so no pointer to a target that may have gone is
  // kept between frames.
  const std::int64_t targetId = target ? target->InstanceID() : 0;
  // Show and Hide run only on a change. Going from target 5 to 8 calls Show once for 8, going from
  // 8 to none calls Hide once, and the frames between do nothing. Without this test the one-second
  // hide would be asked for again each frame.
  if (targetId == outlinedTarget_) return;
  outlinedTarget_ = targetId;
  if (target) {
    MirelSelectOutlineFeature::Show(MirelSelectOutlineFeature::kSelectEnemy, *target);
  } else {
    MirelSelectOutlineFeature::Hide(MirelSelectOutlineFeature::kSelectEnemy, 1.0f);
  }
}

// The cancel button shows with the portrait of a new target and hides when
// the player drops the target or dies.
void MirelCombat::UpdateTargetCancelButton(MirelControlActor& self) {
  // A dead player counts as having no target here, even if GetTarget still returns one. The
  // outline in UpdateControlActorMarkers makes no such test and follows the target alone.
  MirelActor* target = self.IsDead() ? nullptr : self.GetTarget();
  const std::int64_t targetId = target ? target->InstanceID() : 0;
  if (targetId == cancelButtonTarget_) return;
  UISkillHUDPanel* hud = nullptr;
  // Leaves before cancelButtonTarget_ is stored. If the target changes while no HUD is open, the
  // ids keep differing and the button is brought up to date on the first frame after a HUD
  // appears.
  if (!UISkillHUDPanel::TryGetLastOpened(hud) || !hud) return;
  cancelButtonTarget_ = targetId;
  hud->ShowTargetCancelBtn(target != nullptr, target);
}

// Starts an asynchronous load of the ring for this player. The old projector is dropped at once,
// so until the load finishes search_ is null and PlayTargetSearchingProjector calls its callback
// straight away.
void MirelCombat::LoadSearchRing(MirelControlActor& self) {
  // Stored before the load starts, for two reasons: the following frames see a matching id and do
  // not ask again, and the callback can tell whether its player is still the current one. A failed
  // load is therefore not repeated for the same player within a play.
  searchRingOwner_ = self.InstanceID();
  search_.reset();
  engine::Ref<MirelControlActor> owner(&self);
  // The callback may outlive this object, so it holds a weak pointer to the back pointer instead
  // of this. The player is held through an engine reference and checked again on arrival.
  const std::weak_ptr<MirelCombat*> weak = self_;
  AssetsFace::Get().InstantiateAsync(
      self.sceneObject()->GetInstanceID(), "GUI/Templates/GamePlay/DrawRingProjector.template",
      [weak, owner](engine::SceneObject* instance) {
        if (!instance) return;
        const std::shared_ptr<MirelCombat*> alive = weak.lock();
        MirelCombat* combat = alive ? *alive : nullptr;
        MirelControlActor* actor = owner.Get();
        // The world may have changed during the load. If the ring was asked for player 7 and
        // player 9 has since taken over, 7 differs from 9 and the instance is destroyed, as it has
        // no owner left. The same happens once EndPlay has set the owner to 0.
        if (!combat || !actor || actor->InstanceID() != combat->searchRingOwner_) {
          engine::Object::Destroy(instance);
          return;
        }
        auto* ring = instance->GetComponent<DrawRingProjector>();
        // An instance without the expected component is of no use and nothing else holds it, so it
        // is destroyed here rather than left in the scene.
        if (!ring) {
          engine::Object::Destroy(instance);
          return;
        }
        instance->transform()->SetParent(actor->transform(), false);
        // Hidden as soon as it is attached, so the ring does not show on the player merely because
        // it has loaded.
        instance->SetActive(false);
        instance->transform()->SetLocalEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
        // The battle sight is read once, when the load completes. With a sight of 10 the projector
        // is given 10 and 6; a later change of the sight is not passed on until the ring is loaded
        // again.
        const float spread = actor->BattleSight();
        combat->search_ = std::make_unique<MirelTargetSearchingProjector>(ring, engine::Color(0.0f, 1.0f, 0.0f, 1.0f), spread,
                                                                  0.6f * spread, 1.5f);
      });
}

// The callback runs even when no ring is available, and then before this method returns. A caller
// that continues its work in onFinished is never left waiting for a ring that failed to load or is
// still loading. An empty callback is accepted.
void MirelCombat::PlayTargetSearchingProjector(std::function<void()> onFinished) {
  if (search_) {
    search_->Play(std::move(onFinished));
  } else if (onFinished) {
    onFinished();
  }
}

// Undoes StartPlay, and also runs from the destructor, possibly with no play started, hence the
// null test on controlStates_. The next StartPlay builds fresh managers, so no slot or aiming
// state carries over from one play to the next.
void MirelCombat::EndPlay() {
  search_.reset();
  searchRingOwner_ = 0;
  outlinedTarget_ = 0;
  doSkill_->Clear();
  MirelActorBuffEffects::Clear();
  MirelTargetFocusEffects::Clear();
  // The aiming state is stopped while the slots and fired ranges it was initialised with still
  // exist. Only then do the managers go: the slots first, as they hold a reference to
  // controlStates_, and the fired ranges last.
  if (controlStates_) controlStates_->StopSkillControlState();
  slots_.reset();
  controlStates_.reset();
  firedRanges_.reset();
}

// ---- the skill slot manager ----

bool MirelCombat::HasSkillSlotManager() { return slots_ != nullptr; }
// slots_ exists only between StartPlay and EndPlay. Outside that span this call and the forwarders
// after it drop the request without queuing it, so a caller that needs it to take effect can ask
// HasSkillSlotManager first.
void MirelCombat::InitSkillSlots() {
  if (slots_) slots_->Init();
}
void MirelCombat::SetActiveWeaponSkillSlot(int weaponType) {
  if (slots_) slots_->SetActiveWeaponSkillSlot(weaponType);
}
void MirelCombat::PushSkillSlot(int key, int slot, int weaponType, SkillSlotType slotType) {
  if (slots_) slots_->PushSkillSlot(key, slot, weaponType, slotType);
}
void MirelCombat::UpdateSkillSlot(int key, int weaponType, const KVNF::Skill& skill, SkillSlotType slotType) {
  if (slots_) slots_->UpdateSkillSlot(key, weaponType, skill, slotType);
}
// Slots are keyed by int, as PushSkillSlot shows, while this call takes a 64-bit key and narrows
// it. The key passed must fit an int to name the intended slot.
void MirelCombat::RemoveSkillSlot(std::int64_t key) {
  if (slots_) slots_->RemoveSkillSlot(static_cast<int>(key));
}
void MirelCombat::ResetActiveSkillSlotUI(int slot) {
  if (slots_) slots_->ResetActiveSkillSlotUI(slot);
}
void MirelCombat::PlayAnimationActiveSkillSlot() {
  if (slots_) slots_->PlayAnimationActiveSkillSlot();
}
void MirelCombat::ResetSkillSlotReserveServerStatus() {
  if (slots_) slots_->ResetSkillSlotReserveServerStatus();
}
void MirelCombat::DisableAllSlot() {
  if (slots_) slots_->DisableAllSlot();
}
void MirelCombat::EnableAllSlot() {
  if (slots_) slots_->EnableAllSlot();
}
void MirelCombat::ResetSkillSlotReserveStatus() {
  if (slots_) slots_->ResetSkillSlotReserveStatus();
}
void MirelCombat::ShowSkillSlotParticle(int skillKey, int particleType, float playTime) {
  if (slots_) {
    // The slot is looked up by skill key in the static list, and the result goes on as it is,
    // found or not. The particle type is cast without a range check, so it must be a value of
    // SkillSlotParticleType.
    slots_->ShowSkillSlotParticle(MirelControlActorSkillSlot::GetSlotByKey(skillKey),
                                  static_cast<SkillSlotParticleType>(particleType), playTime);
  }
}
// Goes to the HUD and not to slots_, so it depends on a panel being there and not on a running
// play.
void MirelCombat::SetChatOffset(bool value) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetChatOffset(value);
}

bool MirelCombat::IsSkillSlotClickStateReserve() { return slots_ && slots_->IsSkillSlotClickStateReserve(); }
void MirelCombat::ActiveSummonMonsterSlotIcon(bool active, int slot, int actorKey) {
  if (slots_) slots_->ActiveSummonMonsterSlotIcon(active, slot, actorKey);
}
void MirelCombat::UpdateSummonMonsterSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) {
  // The maze's summon bar follows the summon slots during maze play.
  if (UI::Util::UIViewState::IsInstantMazePlay()) DungeonsFace::Get().SetInstantMazeSummonSlot(slot, thumbnail);
}

// ---- the static slot list ----

void MirelCombat::RemoveSlot(int slot, SkillSlotType slotType) { MirelControlActorSkillSlot::RemoveSlot(slot, slotType); }
std::optional<MirelSkillSlotInfo> MirelCombat::GetSlotByKey(int key) {
  return InfoOf(MirelControlActorSkillSlot::GetSlotByKey(key));
}
std::optional<MirelSkillSlotInfo> MirelCombat::GetSummonSlot(int slot) {
  return InfoOf(MirelControlActorSkillSlot::GetSummonSlot(slot));
}
// Writes through the slot pointer, because GetSummonSlot of this class returns only a copy and
// changing that would have no effect on the slot. An unknown slot is ignored.
void MirelCombat::SetSummonSlotActorKey(int slot, int actorKey) {
  if (const auto found = MirelControlActorSkillSlot::GetSummonSlot(slot)) found->actor_key = actorKey;
}
std::optional<MirelSkillSlotInfo> MirelCombat::GetGroggySlotBySlotIndex(int index) {
  return InfoOf(MirelControlActorSkillSlot::GetGroggySlotBySlotIndex(index));
}
// Writes through the pointer for the same reason as SetSummonSlotActorKey, but finds the slot by
// its groggy slot index.
void MirelCombat::SetGroggySlotActorKey(int index, int actorKey) {
  if (const auto found = MirelControlActorSkillSlot::GetGroggySlotBySlotIndex(index)) found->actor_key = actorKey;
}
std::optional<MirelControlSkillSlot> MirelCombat::GetReviveSlot() {
  return ControlOf(MirelControlActorSkillSlot::GetReviveSlot());
}
std::optional<MirelControlSkillSlot> MirelCombat::GetRushAttackSlot() {
  return ControlOf(MirelControlActorSkillSlot::GetRushAttackSlot());
}
std::optional<MirelSkillSlotInfo> MirelCombat::GetActiveSlotByWeaponType(int weaponType, int slotIndex) {
  return InfoOf(MirelControlActorSkillSlot::GetActiveSlotByWeaponType(weaponType, slotIndex));
}

// ---- the control state manager ----

void MirelCombat::StopSkillControlState() {
  if (controlStates_) controlStates_->StopSkillControlState();
}
bool MirelCombat::IsSkillControlState() { return controlStates_ && controlStates_->IsSkillControlState(); }
bool MirelCombat::SkillControlMoveEnd(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection, int phase,
                                      const engine::Vector3& position) {
  // Two things can be absent: the manager outside a play, and an enabled state while no skill is
  // being aimed. Both give false, the same answer as a state that did not take the touch.
  ControlSkillState* state = controlStates_ ? controlStates_->GetEnableSkillControlStateMachine() : nullptr;
  return state && state->SkillControlMoveEnd(rayOrigin, rayDirection, phase, position);
}

// ---- the buff manager ----

void MirelCombat::DisposePacket(const MirelBuffPacket& packet) {
  // A packet names its actor by id only, and that actor may have left the field before the packet
  // is handled. Such a packet is dropped.
  if (MirelActor* actor = MirelActorManager::GetActor(packet.actorId)) MirelBuffManager::DisposePacket(*actor, packet);
}
void MirelCombat::AddBuff(const MirelActorEvent& buff, MirelActor& actor, bool isInit) {
  MirelBuffManager::Add(buff, actor, isInit);
}
void MirelCombat::UpdateBuff(const MirelActorEvent& buff, MirelActor& actor) { MirelBuffManager::Update(buff, actor); }
void MirelCombat::RemoveBuff(std::int64_t buffId, MirelActor& actor) { MirelBuffManager::Remove(buffId, actor); }

// ---- the focus lines ----

void MirelCombat::PlayTargetFocusEffect(MirelActor& owner, std::int64_t actorId) {
  MirelTargetFocusEffects::Of(owner.InstanceID()).PlayTargetFocusEffect(actorId);
}

// ---- the fired skill ranges ----

void MirelCombat::Show(const SkillUIRange& range) {
  // firedRanges_ lives for one play, so a range shown before StartPlay or after EndPlay is
  // discarded and does not appear later.
  if (firedRanges_) firedRanges_->Show(range);
}
void MirelCombat::Hide(std::int64_t owner) {
  if (firedRanges_) firedRanges_->Hide(owner);
}
void MirelCombat::ClearFiredSkillRanges() {
  if (firedRanges_) firedRanges_->ClearRelayStart();
}

// ---- the skill presentation ----

void MirelCombat::LaunchEmitters(MirelActor& actor, const MirelActorEvent& skillEvent,
                                 const std::vector<float>& hitTimes, const std::vector<MirelEmitterInfoData>& emitters) {
  // Needs no null test, unlike the slot and range calls: doSkill_ is made in the constructor and
  // EndPlay only clears it.
  doSkill_->LaunchEmitters(actor, skillEvent, hitTimes, emitters);
}

void MirelCombat::LaunchLines(MirelActor& actor, const MirelActorEvent& skillEvent, const std::string& animName,
                              const std::vector<MirelEmitterInfoData>& emitters) {
  doSkill_->LaunchLines(actor, skillEvent, animName, emitters);
}

// The actor may be null, in which case no skill record is passed on. The loaded callback is moved
// along to doSkill_, which decides when it runs.
void MirelCombat::PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor* actor,
                                  const std::string& socketName, const std::string& effectPath, float effectSec,
                                  std::function<void(engine::SceneObject*)> loaded, const std::string& animName) {
  // The record the actor's last skill state aimed with its command; it
  // stays current for the clips after that state (an attack's end motion).
  const MirelSkill* skill = actor ? actor->CurSkillState().get() : nullptr;
  doSkill_->PlaySkillEffect(effectTargetType, skillEffectRotateType, actor, skill, socketName, effectPath,
                            effectSec, std::move(loaded), animName);
}

void MirelCombat::StopSkillEffect(int effectTargetType, MirelActor& actor, const std::string& socketName,
                                  const std::string& effectName, float effectSec) {
  doSkill_->StopSkillEffect(effectTargetType, actor, socketName, effectName, effectSec);
}

void MirelCombat::DoPlayAniStartRush(MirelActor& actor) { MirelDoSkillManager::DoPlayAniStartRush(actor); }
void MirelCombat::DoPlayAniLoopRush(MirelActor& actor) { MirelDoSkillManager::DoPlayAniLoopRush(actor); }
void MirelCombat::DoPlayAniEndRush(MirelActor& actor) { MirelDoSkillManager::DoPlayAniEndRush(actor); }
float MirelCombat::GetRushStartAnimLength(MirelActor& actor) {
  return MirelDoSkillManager::GetRushStartAnimLength(actor);
}
float MirelCombat::GetRushLoopAnimLength(MirelActor& actor) { return MirelDoSkillManager::GetRushLoopAnimLength(actor); }
float MirelCombat::GetRushEndAnimLength(MirelActor& actor) { return MirelDoSkillManager::GetRushEndAnimLength(actor); }

void MirelCombat::LaunchWithoutAnimation(MirelActor& actor, const MirelActorEvent& skillEvent,
                                         engine::Transform* start,
                                         const std::shared_ptr<GameSkillEmitterActData>& emitterRow) {
  doSkill_->LaunchWithoutAnimation(actor, skillEvent, start, emitterRow);
}

bool MirelCombat::IsSkillSettingPanelShow() {
  UISkillSettingPanel* panel = UISkillSettingPanel::GetDefault();
  return panel && panel->IsShow();
}

void MirelCombat::OpenSkillSettingPanel() { UISkillSettingPanel::Open(); }

int MirelCombat::SkillWeaponTypeIndex(int weaponType) { return UISkillSetEquipSlot::SkillWeaponTypeIndexOf(weaponType); }

// ---- the skill HUD panel (the last opened one) ----

bool MirelCombat::HasSkillHud() { return UISkillHUDPanel::Get() != nullptr; }
void MirelCombat::InitSkillHud() {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->Init();
}
// The static call finds the panel itself, so there is no lookup here as in the neighbouring HUD
// methods.
void MirelCombat::SetSkillHudViewForUIType(bool shown) { UISkillHUDPanel::SetViewForUIType(shown); }
void MirelCombat::ShowSkillHud(bool show) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->Show(show);
}
void MirelCombat::SetSkillHudActiveUI(int flags) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetActiveUI(flags);
}
// Clears the effects inside the actor's entry but leaves the entry itself in place. Find makes
// nothing, so an actor without buff effects is left alone.
void MirelCombat::ClearActorBuffEffects(std::int64_t actorId) {
  if (GameActorBuffEffect* effects = MirelActorBuffEffects::Find(actorId)) effects->Clear();
}

// The result tells whether the object carries a range decal at all, not whether it is visible. A
// state of -1 hides the decal and still returns true, a state of 0 or more shows it with the
// matching material, and a null object or one without the component returns false unchanged.
bool MirelCombat::SetBottomCircleDecal(engine::SceneObject* decalObject, int ownerState) {
  MirelRangeDecal* decal = decalObject ? decalObject->GetComponent<MirelRangeDecal>() : nullptr;
  if (!decal) return false;
  if (ownerState < 0) {
    decalObject->SetActive(false);
    return true;
  }
  decalObject->SetActive(true);
  decal->ChangeBottomCircleMaterial(ownerState);
  return true;
}

void MirelCombat::SetSummonCommandSlot(int mode) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetSummonCommandSlot(mode);
}

void MirelCombat::SetStatusPKBtn(bool isInit) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetStatusPKBtn(isInit);
}
void MirelCombat::SetViewReviveSlot(bool value) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetViewReviveSlot(value);
}
void MirelCombat::SetViewPKSettingButton(bool value) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetViewPKSettingButton(value);
}
void MirelCombat::ShowBossAppearTimeGage(int status, std::int64_t current, std::int64_t max, float hpRatio) {
  // The event times are 64-bit while the HUD takes int, so values are clamped before the cast: -5
  // becomes 0 and 3000000000 becomes 2147483647. A bare cast could turn a large time into a
  // negative one. The explicit template argument is needed because the bounds are int and the
  // value is not.
  const auto seconds = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
  };
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->ShowBossAppearTimeGage(status, seconds(current), seconds(max), hpRatio);
}
void MirelCombat::HideBossAppearTimeGage() {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->HideBossAppearTimeGage();
}
void MirelCombat::ChangeSkillHudPrologue(bool value) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->ChangePrologueUI(value);
}
void MirelCombat::PlayRemainTimer(float seconds) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->PlayRemainTimer(seconds);
}
void MirelCombat::StopRemainTimer() {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->StopRemainTimer();
}
void MirelCombat::SetTimerText(int dungeonId) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetTimerText(dungeonId);
}
void MirelCombat::SetSkillHudShowMode(int flag, bool on) {
  // Only the two modes the panel knows; any other flag is refused.
  if (flag != UISkillHUDPanel::CASINO && flag != UISkillHUDPanel::INSTANT_MAZE) {
    engine::Log::Warning("MirelCombat", "no invisible mode {}", flag);
    return;
  }
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) {
    // The cast can only give one of the two modes tested above, which is why the test has to come
    // before it.
    hud->SetShowMode(static_cast<UISkillHUDPanel::InvisibleModeFlag>(flag), on);
  }
}
void MirelCombat::ShowSummonMonsterSlotIcon(int slot, bool show, int actorKey) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->ShowSummonMonsterSlotIcon(slot, show, actorKey);
}
void MirelCombat::HideBossAppearTimeGageHelpMessage() {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->HideBossAppearTimeGageHelpMessage();
}

void MirelCombat::HideRewardBoxHelpMsg() {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->HideRewardBoxHelpMsg();
}

void MirelCombat::SetTrail(int dropType, const engine::Vector3& startPosition) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetTrail(dropType, startPosition, nullptr);
}
void MirelCombat::SetSkillHudEnableGraphicRaycaster(bool value) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetEnableGraphicRaycaster(value);
}
void MirelCombat::ShowSkillHudInventory(bool value) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->ShowInventory(value);
}
bool MirelCombat::IsSkillHudPanelOpen() { return UISkillHUDPanel::IsOpened(); }
void MirelCombat::DisplayQuickCheatButton() {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->DisplayQuickCheatButton();
}
// Lets a button number stand in for a tap. Lock-on, auto, servant and quick-slot buttons are
// handled inside the switch and return; the weapon and equip slots only choose an icon, which the
// last line then clicks. The index matters only for the equip, servant and quick-slot buttons.
void MirelCombat::ClickSkillHudButton(int button, int index) {
  UISkillHUDPanel* hud = UISkillHUDPanel::Get();
  if (!hud) return;
  UISkillIcon* icon = nullptr;
  switch (button) {
    case kSkillHudLockOn:
      hud->OnClickTargetLockOn();
      return;
    case kSkillHudAuto:
      hud->OnClickAutoBtn();
      return;
    case kSkillHudWeaponSkill:
      icon = hud->GetUIWeaponSkillSlotIcon();
      break;
    case kSkillHudEquipSlot:
      icon = hud->GetCurrentUISkillSlotIcon(index);
      break;
    case kSkillHudServantSkill:
      // The servants' skill button on the slot takes the tap.
      if (UISkillIcon* servant = hud->GetSummonMonsterSlotIcon(index); servant && servant->isActiveAndEnabled()) {
        // The servant icon is only used to find the scene object. The click goes to the servants
        // service and not to OnClickEvent, so this case must not fall through to the common click
        // at the end.
        ServantsFace::Get().OnClickServantSkillSlotIcon(*servant->sceneObject());
      }
      return;
    case kSkillHudQuickSlot:
      ClickUseItemSlot(hud, index);
      return;
    default:
      engine::Log::Warning("MirelCombat", "no skill HUD button {}", button);
      return;
  }
  // A hidden or disabled icon ignores the key, as it would not take a finger's tap either. The
  // icon is null when the HUD has none for the requested slot.
  if (icon && icon->isActiveAndEnabled()) icon->OnClickEvent();
}
// A key's tap on use-item slot `index` (from 1), as a tap of the finger.
void MirelCombat::ClickUseItemSlot(UISkillHUDPanel* hud, int index) {
  MirelUseItemSlot* bar = hud->UseItemSlot();
  // Keys count from 1 and the bar from 0, so key 1 gives slot 0 and key 4 gives slot 3.
  UIUseItemSlotItem* slot = bar ? bar->GetUseItemSlot(index - 1) : nullptr;
  if (!slot || !slot->isActiveAndEnabled()) return;
  slot->OnClick();
  // Reached only when a slot has taken the tap, so a key on a missing or inactive slot tells the
  // tutorial nothing.
  TutorialsFace::Get().SetCheckInputConditionClick(false);
}

// ---- the potion quick-slot bar ----

void MirelCombat::SetActiveUseItemSlot(bool value) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetActiveUseItemSlot(value);
}
// The HUD owns the transform. It is null while no HUD is open, so callers must test it and should
// ask again rather than keep it.
engine::Transform* MirelCombat::UseItemSlotTransform() {
  UISkillHUDPanel* hud = UISkillHUDPanel::Get();
  return hud ? hud->UseItemSlotTransform() : nullptr;
}
void MirelCombat::SetUpdateUseItemSlot(const UseItemData& entry) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetUpdateUseItemSlot(entry);
}
void MirelCombat::SetEmptyUseItemSlot(int slotIndex) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetEmptyUseItemSlot(slotIndex);
}
void MirelCombat::SetUseItemClear() {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetUseItemClear();
}
void MirelCombat::UpdateAutoPotionAlert() {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->UpdateAutoPotionAlert();
}
bool MirelCombat::IsContainUseItemID(std::int64_t id) {
  const UISkillHUDPanel* hud = UISkillHUDPanel::Get();
  return hud && hud->IsContainUseItemID(id);
}
bool MirelCombat::IsContainUseItemKey(int key) {
  const UISkillHUDPanel* hud = UISkillHUDPanel::Get();
  return hud && hud->IsContainUseItemKey(key);
}
void MirelCombat::SetItemSlotGestures(bool on) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetItemSlotGestures(on);
}

void MirelCombat::SetItemSlotPage(int page) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SetItemSlotPage(page);
}
// Returns 0 when there is no HUD, so a result of 0 does not prove that the bar is open.
int MirelCombat::GetCurrentItemSlotIndex() {
  const UISkillHUDPanel* hud = UISkillHUDPanel::Get();
  return hud ? hud->GetCurrentItemSlotIndex() : 0;
}
// This and the next three methods reach the bar through its own default instance, not through the
// HUD, so they depend on that instance alone.
void MirelCombat::ShowUseItemDeleteBtns(bool value) {
  if (MirelUseItemSlot* bar = MirelUseItemSlot::Default()) bar->ShowDeleteBtns(value);
}
void MirelCombat::OnSelectedInvenItem(int invenControlType, bool value, std::int64_t itemId, const std::string& sort,
                                      int equippedType) {
  if (MirelUseItemSlot* bar = MirelUseItemSlot::Default())
    bar->OnSelectedInvenItem(invenControlType, value, itemId, sort, equippedType);
}
void MirelCombat::SendReqRegistQuickSlot(int slotIndex, std::int64_t registId) {
  if (MirelUseItemSlot* bar = MirelUseItemSlot::Default()) bar->SendReqRegistQuickSlot(slotIndex, registId);
}
void MirelCombat::PlayUseItemSlotAnimation(bool show, float duration, int easeType) {
  MirelUseItemSlot* bar = MirelUseItemSlot::Default();
  if (!bar) return;
  if (show) {
    bar->ShowAnimationPlay(duration, easeType);
  } else {
    bar->HideAnimationPlay(duration, easeType);
  }
}
// ---- the generic skill button of a feature's slot icon ----

void MirelCombat::AddSkillIcon(engine::SceneObject& root, engine::Image* thumbnail, engine::Button* button,
                               engine::Image* notice) {
  // The three methods below find this component again through GetComponent on the same root, so
  // this must run before them; without the icon they do nothing. Each call adds another component,
  // so call it once per root. The images and the button are only pointed to and remain the
  // caller's.
  auto* icon = root.AddComponent<UISkillIcon>();
  icon->skilThumnailImg = thumbnail;
  icon->skillButton = button;
  icon->noticeImage = notice;
}
void MirelCombat::SetSkillIconThumbnail(engine::SceneObject& root, const std::string& path) {
  if (UISkillIcon* icon = root.GetComponent<UISkillIcon>()) icon->SetThumbnailSprite(path);
}
void MirelCombat::SetSkillIconSlotEnabled(engine::SceneObject& root, bool enabled) {
  UISkillIcon* icon = root.GetComponent<UISkillIcon>();
  if (!icon) return;
  if (enabled) {
    icon->OnEnableSlot();
  } else {
    icon->OnDisableSlot();
  }
}
void MirelCombat::ResetSkillIcon(engine::SceneObject& root) {
  if (UISkillIcon* icon = root.GetComponent<UISkillIcon>()) icon->Reset();
}
void MirelCombat::OnSkillSelected(bool value, int skillKey, const engine::Vector3& iconPosition) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->OnSkillSelected(value, skillKey, iconPosition);
}

// The flag is static, so it applies to the movie player class as a whole and needs no open player.
void MirelCombat::SetMovieUseGIF(bool useGif) { UIDownloadableMoviePlayer::_UseGIF = useGif; }

bool MirelCombat::CheckSkillSlotTouchArea(const engine::Vector3& position) {
  const UISkillHUDPanel* hud = UISkillHUDPanel::Get();
  // Only x and y take part in the hit test; the z of the touch position is dropped.
  return hud && hud->CheckSkillSlotTouchArea({position.x, position.y});
}
bool MirelCombat::IsSkillDPadOpen() {
  const UISkillDPad* pad = UISkillDPad::Get();
  return pad && pad->IsShow();
}
void MirelCombat::OpenSkillDPad() {
  Core::UI::Manager::instance();  // the views' layers, made on first use
  if (UISkillDPad* pad = UISkillDPad::OpenAndGet()) pad->sceneObject()->SetActive(true);
}
// Only phases 0, 1 and 3 reach the pad. Any other value, such as 2, is ignored, and so is a touch
// while there is no pad.
void MirelCombat::SkillDPadTouche(int phase, const engine::Vector3& position) {
  UISkillDPad* pad = UISkillDPad::Get();
  if (!pad) return;
  if (phase == kTouchBegan) pad->ToucheBegin(position);
  if (phase == kTouchMoved) pad->ToucheMoved(position);
  if (phase == kTouchEnded) pad->ToucheEnded(position);
}
void MirelCombat::HideSkillDPad() {
  if (UISkillDPad* pad = UISkillDPad::Get()) pad->Hide();
}
// hitPos is written only if a pad exists. Without one it keeps the caller's value, so it must be
// set to something meaningful before the call.
void MirelCombat::GetSkillDPadRatioPosition(float range, engine::Vector3& hitPos) {
  if (const UISkillDPad* pad = UISkillDPad::Get()) pad->GetSkillDPadRatioPosition(range, hitPos);
}
bool MirelCombat::IsSkillDPadCancelArea(const engine::Vector3& touchPosition) {
  const UISkillDPad* pad = UISkillDPad::Get();
  return pad && pad->IsCancelArea(touchPosition);
}

void MirelCombat::SkillSlotOpenCheck(int level, bool isEffect) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SkillSlotOpenCheck(level, isEffect);
}

void MirelCombat::SummonCommandContentsOpenCheck(bool useEffect) {
  if (UISkillHUDPanel* hud = UISkillHUDPanel::Get()) hud->SummonCommandContentsOpenCheck(useEffect);
}

namespace {

// The handles of one listener, unsubscribed when the token goes.
struct BuffIconSubscription {
  MirelBuffManager::AddHandle add;
  MirelBuffManager::RemoveHandle remove;
  MirelBuffManager::UpdateHandle update;
  // Passes back the same three handles that were given to Subscribe, including those left null
  // because the listener had no such callback. The struct must therefore not be copied, or the
  // first copy to go would end the subscription of the others.
  ~BuffIconSubscription() { MirelBuffManager::Unsubscribe(add, remove, update); }
};

}  // namespace

// Returns a token that keeps the listener subscribed; the caller must store it, as dropping the
// last copy unsubscribes at once. The void type hides the struct, yet shared_ptr remembers how to
// destroy what it was made with, so the BuffIconSubscription destructor still runs.
std::shared_ptr<void> MirelCombat::SubscribeBuffIcons(BuffIconListener listener) {
  auto subscription = std::make_shared<BuffIconSubscription>();
  // Each callback is optional. An empty one leaves its handle null instead of wrapping an empty
  // function that would fail when called.
  if (listener.add) subscription->add = std::make_shared<const MirelBuffManager::OnAddBuff>(std::move(listener.add));
  if (listener.remove)
    subscription->remove = std::make_shared<const MirelBuffManager::OnRemoveBuff>(std::move(listener.remove));
  if (listener.update)
    subscription->update = std::make_shared<const MirelBuffManager::OnUpdateBuff>(std::move(listener.update));
  // Comes after all three handles are stored, so the token holds exactly what was subscribed and
  // can take it back.
  MirelBuffManager::Subscribe(subscription->add, subscription->remove, subscription->update);
  return subscription;
}

// Builds a fresh list on each call, in the order of the actor's buff list. An actor without buff
// effects gives an empty list, the same as one whose effects hold no buffs.
std::vector<ShownBuff> MirelCombat::ShownBuffs(std::int64_t actorId) {
  std::vector<ShownBuff> shown;
  const GameActorBuffEffect* effects = MirelActorBuffEffects::Find(actorId);
  if (!effects) return shown;
  for (const GameActorBuffEffect::Buff& buff : effects->GetBuffList()) {
    // The buff list may contain empty entries, which are skipped, so positions in the result need
    // not match those in the source list.
    if (buff) shown.push_back({buff->key, buff->id, buff->time_out, buff->buffCount, buff->opposition});
  }
  return shown;
}

void MirelCombat::SetActivePKTargetEffect(bool value) {
  UISkillHUDPanel* hud = nullptr;
  // Both the return value and the pointer are tested, as in UpdateTargetCancelButton, so the value
  // is dropped when no panel has been opened.
  if (UISkillHUDPanel::TryGetLastOpened(hud) && hud) hud->SetActivePKTargetEffect(value);
}
