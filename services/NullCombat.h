/*
 * Declares the combat implementation used when the real one is absent, so callers can hold a
 * CombatFace reference and call it without a null check. The class has no state of its own beyond
 * absent_, and its answers depend neither on the arguments nor on earlier calls. No order of calls
 * is therefore required: a slot can be updated or removed before any was pushed. The overrides
 * fall into groups for slots, ranges and buffs, the HUD and directional pad, effects, and use
 * items.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/CombatFace.h"

// Combat without its managers: no skill slot manager, no slots, no skill
// HUD; commands do nothing.
class NullCombat final : public CombatFace {
 public:
  // Stays false even after InitSkillSlots, because initialization creates nothing. A caller that
  // repeats the initialization until this turns true would never finish.
  bool HasSkillSlotManager() override;
  void InitSkillSlots() override;
  void SetActiveWeaponSkillSlot(int weaponType) override;
  void PushSkillSlot(int key, int slot, int weaponType, SkillSlotType slotType) override;
  void UpdateSkillSlot(int key, int weaponType, const KVNF::Skill& skill, SkillSlotType slotType) override;
  void RemoveSkillSlot(std::int64_t key) override;
  void ResetActiveSkillSlotUI(int slot) override;
  void ResetSkillSlotReserveServerStatus() override;
  void ResetSkillSlotReserveStatus() override;
  bool IsSkillSlotClickStateReserve() override;
  void ActiveSummonMonsterSlotIcon(bool active, int slot, int actorKey) override;
  // Takes a pointer, not a reference, so callers may pass null; neither the pointer nor its target
  // is kept.
  void UpdateSummonMonsterSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) override;
  void RemoveSlot(int slot, SkillSlotType slotType) override;
  // Returns the slot by value inside an optional. Callers own what they get, and changing it would
  // not write back to any slot.
  std::optional<MirelSkillSlotInfo> GetSlotByKey(int key) override;
  std::optional<MirelSkillSlotInfo> GetSummonSlot(int slot) override;
  void SetSummonSlotActorKey(int slot, int actorKey) override;
  std::optional<MirelSkillSlotInfo> GetGroggySlotBySlotIndex(int index) override;
  std::optional<MirelControlSkillSlot> GetReviveSlot() override;
  std::optional<MirelControlSkillSlot> GetRushAttackSlot() override;
  void StopSkillControlState() override;
  void SetGroggySlotActorKey(int index, int actorKey) override;
  void Show(const SkillUIRange& range) override;
  // The owner is a 64-bit id; no range is recorded by Show, so there is nothing to match it
  // against.
  void Hide(std::int64_t owner) override;
  void ClearFiredSkillRanges() override;
  void DisposePacket(const MirelBuffPacket& packet) override;
  // No buff is remembered, so UpdateBuff and RemoveBuff work the same with or without an earlier
  // AddBuff for that buff.
  void AddBuff(const MirelActorEvent& buff, MirelActor& actor, bool isInit) override;
  void UpdateBuff(const MirelActorEvent& buff, MirelActor& actor) override;
  void RemoveBuff(std::int64_t buffId, MirelActor& actor) override;
  void PlayTargetFocusEffect(MirelActor& owner, std::int64_t actorId) override;
  // InitSkillHud and ShowSkillHud(true) don't change this answer; it remains false for the life of
  // the object.
  bool HasSkillHud() override;
  void InitSkillHud() override;
  void ShowSkillHud(bool show) override;
  void SetSkillHudActiveUI(int flags) override;
  void SetStatusPKBtn(bool value) override;
  void ShowBossAppearTimeGage(int status, std::int64_t current, std::int64_t max, float hpRatio) override;
  void HideBossAppearTimeGage() override;
  void ChangeSkillHudPrologue(bool value) override;
  // No timer is started, so nothing runs out later and StopRemainTimer needs no matching call
  // before it.
  void PlayRemainTimer(float seconds) override;
  void StopRemainTimer() override;
  void SetTimerText(int dungeonId) override;
  void SetSkillHudShowMode(int flag, bool on) override;
  void ShowSummonMonsterSlotIcon(int slot, bool show, int actorKey) override;
  void HideRewardBoxHelpMsg() override;

  bool IsSkillHudPanelOpen() override;
  bool CheckSkillSlotTouchArea(const engine::Vector3& position) override;
  bool IsSkillDPadOpen() override;
  void OpenSkillDPad() override;
  void SkillDPadTouche(int phase, const engine::Vector3& position) override;
  void HideSkillDPad() override;
  // Of the two methods here that take a callback, this is the one that invokes it. Code passed in
  // must be ready to run inside the call, for example without expecting the caller's later
  // statements to have been executed.
  void PlayTargetSearchingProjector(std::function<void()> onFinished) override;
  // The void return gives no hint that hitPos was left alone, so callers can't detect it from the
  // call itself.
  void GetSkillDPadRatioPosition(float range, engine::Vector3& hitPos) override;
  bool IsSkillDPadCancelArea(const engine::Vector3& touchPosition) override;
  // The emitter row is taken by reference to a shared_ptr. No copy is made, so the reference count
  // and the lifetime of the row don't change.
  void LaunchWithoutAnimation(MirelActor& actor, const MirelActorEvent& skillEvent, engine::Transform* start,
                              const std::shared_ptr<GameSkillEmitterActData>& emitterRow) override;
  bool IsSkillSettingPanelShow() override;
  void Launch(MirelActor& actor, const MirelActorEvent& skillEvent, float startDelayTime,
              const std::string& animName) override;
  // The callback is taken by value, so anything it captured is released once the parameter is
  // destroyed, without the callback having run.
  void PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor* actor,
                       const std::string& socketName, const std::string& effectPath, float effectSec,
                       std::function<void(engine::SceneObject*)> loaded, const std::string& animName) override;
  void StopSkillEffect(int effectTargetType, MirelActor& actor, const std::string& socketName,
                       const std::string& effectName, float effectSec) override;
  bool IsSkillControlState() override;
  bool SkillControlMoveEnd(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection, int phase,
                           const engine::Vector3& position) override;

  void SetSkillHudEnableGraphicRaycaster(bool value) override;
  void ClickSkillHudButton(int button, int index) override;
  void DisplayQuickCheatButton() override;

  void SetActiveUseItemSlot(bool value) override;
  void SetUpdateUseItemSlot(const UseItemData& entry) override;
  void SetEmptyUseItemSlot(int slotIndex) override;
  void SetUseItemClear() override;
  void UpdateAutoPotionAlert() override;
  // Both containment queries answer false, for ids and keys alike, even for an entry just given to
  // SetUpdateUseItemSlot.
  bool IsContainUseItemID(std::int64_t id) override;
  bool IsContainUseItemKey(int key) override;
  void SetItemSlotPage(int page) override;
  int GetCurrentItemSlotIndex() override;
  void ShowUseItemDeleteBtns(bool value) override;
  void OnSelectedInvenItem(int invenControlType, bool value, std::int64_t itemId, const std::string& sort,
                           int equippedType) override;
  void SendReqRegistQuickSlot(int slotIndex, std::int64_t registId) override;
  void SetUseItemGestures(bool value) override;
  void PlayUseItemSlotAnimation(bool show, float duration, int easeType) override;
  void SetMovieUseGIF(bool useGif) override;

 private:
  // Built with kFaceName, a name this class does not declare itself. It is a member and not a
  // local, so all calls on one object go through the same AbsentSubsystem.
  AbsentSubsystem absent_{kFaceName};
};
