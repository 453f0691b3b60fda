/*
 * Declares a combat double whose public fields are at once the test's inputs and its results. A
 * test sets the answers first, hands the object to the code under test as a CombatFace, then reads
 * the notes and the collected data. Fields stay as the test left them unless a command is written
 * to change them, so pushing a skill slot does not make it turn up in a later slot query. Pointers
 * kept here do not own what they point to, so actors, buttons and transforms must outlive their
 * use through this object.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "services/CombatFace.h"
#include "services/ItemsFace.h"
#include "services/testing/RecordingDouble.h"

// Combat for tests: records every call and answers from its fields.
class RecordingCombat : public CombatFace, public RecordingDouble {
 public:
  // Starts with the default answers below: no managers, no open panels and empty slots. A test
  // that needs the code under test to get past such checks has to switch them on first.
  RecordingCombat();
  ~RecordingCombat() override;

  // Answers HasSkillSlotManager. InitSkillSlots does not set it, so code that initialises and then
  // asks again still gets the test's value.
  bool skillSlotManager = false;
  // Answers HasSkillHud, and likewise stays as it is when InitSkillHud is called.
  bool skillHud = false;
  // Filled by the test and read by GetSlotByKey, GetSummonSlot and GetGroggySlotBySlotIndex in
  // that order. The map key is the number passed to the query; it is not checked against the
  // slotIndex inside the stored info, so a test should keep the two in step.
  std::map<int, MirelSkillSlotInfo> slotsByKey, summonSlots, groggySlots;
  // Grows by one with each Show, in call order, repeated owners included.
  std::vector<SkillUIRange> ranges;
  bool slotClickStateReserve = false;
  // The skill d-pad's aim point, when a test sets one, and its cancel area.
  std::optional<engine::Vector3> skillDPadAim;
  bool skillDPadCancelArea = false;
  // Empty means that there is no such slot. Each getter returns a copy, so the caller's changes do
  // not come back here.
  std::optional<MirelControlSkillSlot> reviveSlot, rushAttackSlot;

  bool HasSkillSlotManager() override;
  void InitSkillSlots() override;
  void SetActiveWeaponSkillSlot(int weaponType) override;
  // Adds nothing to slotsByKey or activeSlots; a test that expects the slot to be found afterwards
  // must add it there itself.
  void PushSkillSlot(int key, int slot, int weaponType, SkillSlotType slotType) override;
  void UpdateSkillSlot(int key, int weaponType, const KVNF::Skill&, SkillSlotType slotType) override;
  void RemoveSkillSlot(std::int64_t key) override;
  void ResetActiveSkillSlotUI(int slot) override;
  void PlayAnimationActiveSkillSlot() override;
  void ResetSkillSlotReserveServerStatus() override;
  void ResetSkillSlotReserveStatus() override;
  // Noted as DisableAllSlot() and EnableAllSlot().
  void DisableAllSlot() override;
  void EnableAllSlot() override;
  void ShowSkillSlotParticle(int skillKey, int particleType, float playTime) override;
  bool IsSkillSlotClickStateReserve() override;
  void SetChatOffset(bool value) override;
  std::optional<MirelControlSkillSlot> GetReviveSlot() override;
  std::optional<MirelControlSkillSlot> GetRushAttackSlot() override;
  // Answers from activeSlots, without a note.
  std::optional<MirelSkillSlotInfo> GetActiveSlotByWeaponType(int weaponType, int slotIndex) override;
  // The (weapon type, slot number) pairs that hold an active skill.
  std::vector<std::pair<int, int>> activeSlots;
  void StopSkillControlState() override;
  void ActiveSummonMonsterSlotIcon(bool active, int slot, int actorKey) override;
  void UpdateSummonMonsterSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) override;
  // Noted without erasing from the slot maps, so queries go on finding the slot.
  void RemoveSlot(int slot, SkillSlotType slotType) override;
  std::optional<MirelSkillSlotInfo> GetSlotByKey(int key) override;
  std::optional<MirelSkillSlotInfo> GetSummonSlot(int slot) override;
  void SetSummonSlotActorKey(int slot, int actorKey) override;
  std::optional<MirelSkillSlotInfo> GetGroggySlotBySlotIndex(int index) override;
  // Also updates the stored entry if there is one, which makes the new actor key visible to the
  // next groggy slot query.
  void SetGroggySlotActorKey(int index, int actorKey) override;
  void Show(const SkillUIRange& range) override;
  void Hide(std::int64_t owner) override;
  void ClearFiredSkillRanges() override;
  void DisposePacket(const MirelBuffPacket& p) override;
  // The actor of each buff command, in call order.
  std::vector<const MirelActor*> buffActors;
  void AddBuff(const MirelActorEvent&, MirelActor& actor, bool isInit) override;
  void UpdateBuff(const MirelActorEvent&, MirelActor& actor) override;
  void RemoveBuff(std::int64_t buffId, MirelActor& actor) override;
  void PlayTargetFocusEffect(MirelActor& owner, std::int64_t actorId) override;
  bool HasSkillHud() override;
  void InitSkillHud() override;
  void ShowSkillHud(bool show) override;
  void SetSkillHudViewForUIType(bool shown) override;
  void SetSkillHudActiveUI(int flags) override;
  void SetStatusPKBtn(bool value) override;
  void ClearActorBuffEffects(std::int64_t actorId) override;
  // The result depends on the object and on bottomCircleHasDecal; ownerState is noted but does not
  // affect it.
  bool SetBottomCircleDecal(engine::SceneObject* decalObject, int ownerState) override;
  // Whether a bottom circle's object is taken as carrying a range decal.
  bool bottomCircleHasDecal = true;
  void SetSummonCommandSlot(int mode) override;
  void SetViewReviveSlot(bool value) override;
  void SetViewPKSettingButton(bool value) override;
  void ShowBossAppearTimeGage(int status, std::int64_t current, std::int64_t max, float hpRatio) override;
  void HideBossAppearTimeGage() override;
  void PlayRemainTimer(float seconds) override;
  void StopRemainTimer() override;
  void SetTimerText(int dungeonId) override;
  void SetSkillHudShowMode(int flag, bool on) override;
  void ShowSummonMonsterSlotIcon(int slot, bool show, int actorKey) override;
  void HideRewardBoxHelpMsg() override;
  void HideBossAppearTimeGageHelpMessage() override;
  void SetTrail(int dropType, const engine::Vector3& startPosition) override;
  void ChangeSkillHudPrologue(bool value) override;

  // The skill finger: the slot area is the x range [slotAreaMinX, maxX).
  bool skillHudPanelOpen = false, skillDPadOpen = false, skillControlState = false, skillControlEnabled = false;
  // Set both: with the minimum left at 0 and the maximum at 200, x from 0 up to but not including
  // 200 counts as the slot area.
  float slotAreaMinX = 0.0f, slotAreaMaxX = 0.0f;
  bool IsSkillHudPanelOpen() override;
  bool CheckSkillSlotTouchArea(const engine::Vector3& p) override;
  bool IsSkillDPadOpen() override;
  void OpenSkillDPad() override;
  void SkillDPadTouche(int phase, const engine::Vector3& p) override;
  // Writes hitPos just when skillDPadAim is set, so callers must give it a value beforehand.
  void GetSkillDPadRatioPosition(float, engine::Vector3& hitPos) override;
  bool IsSkillDPadCancelArea(const engine::Vector3&) override;
  // The search ring ends at once.
  void PlayTargetSearchingProjector(std::function<void()> onFinished) override;
  void LaunchWithoutAnimation(MirelActor&, const MirelActorEvent&, engine::Transform* start,
                              const std::shared_ptr<GameSkillEmitterActData>& emitterRow) override;
  bool IsSkillSettingPanelShow() override;
  void OpenSkillSettingPanel() override;
  int SkillWeaponTypeIndex(int weaponType) override;
  // Returned for each weapon type until the test changes it.
  int skillWeaponTypeIndex = -1;
  // OpenSkillSettingPanel does not set this; a test that wants the panel to be seen as open sets
  // it by hand.
  bool skillSettingPanelShown = false;
  // Noted as LaunchEmitters(hit times,targets) and LaunchLines(clip,targets),
  // each target as "target id@emitter key".
  void LaunchEmitters(MirelActor&, const MirelActorEvent&, const std::vector<float>& hitTimes,
                      const std::vector<MirelEmitterInfoData>& emitters) override;
  void LaunchLines(MirelActor&, const MirelActorEvent&, const std::string& animName,
                   const std::vector<MirelEmitterInfoData>& emitters) override;
  // The actor is not part of the note; effects played on two actors with the same arguments cannot
  // be told apart.
  void PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor*, const std::string& socketName,
                       const std::string& effectPath, float effectSec, std::function<void(engine::SceneObject*)> loaded,
                       const std::string& animName) override;
  // The last effect play's load callback, for a test to answer.
  std::function<void(engine::SceneObject*)> lastLoaded;
  void StopSkillEffect(int effectTargetType, MirelActor&, const std::string& socketName, const std::string& effectName,
                       float effectSec) override;
  // Noted by name; the lengths are the test's.
  void DoPlayAniStartRush(MirelActor&) override;
  void DoPlayAniLoopRush(MirelActor&) override;
  void DoPlayAniEndRush(MirelActor&) override;
  float GetRushStartAnimLength(MirelActor&) override;
  float GetRushLoopAnimLength(MirelActor&) override;
  float GetRushEndAnimLength(MirelActor&) override;
  // Zero by default, so a rush timed by these lengths has no duration until the test sets them.
  float rushStartLength = 0.0f, rushLoopLength = 0.0f, rushEndLength = 0.0f;
  void HideSkillDPad() override;
  bool IsSkillControlState() override;
  // Returns skillControlEnabled, and is noted just when that is true. It does not look at
  // skillControlState, which is a separate answer.
  bool SkillControlMoveEnd(const engine::Vector3&, const engine::Vector3&, int phase, const engine::Vector3&) override;
  void SetSkillHudEnableGraphicRaycaster(bool value) override;
  void ShowSkillHudInventory(bool value) override;

  void ClickSkillHudButton(int button, int index) override;
  // The potion bar: the entries shown by slot index, the page and the
  // answers of its queries.
  std::map<int, UseItemData> useItemSlots;
  // Changed by SetItemSlotPage and read by GetCurrentItemSlotIndex; despite that name, the answer
  // is a page and not a slot.
  int useItemPage = 0;
  void SetActiveUseItemSlot(bool value) override;
  engine::Transform* UseItemSlotTransform() override { return useItemSlotArea; }
  // Null until the test supplies a transform, so UseItemSlotTransform can return null.
  engine::Transform* useItemSlotArea = nullptr;
  void SetUpdateUseItemSlot(const UseItemData& entry) override;
  void SetEmptyUseItemSlot(int slotIndex) override;
  void SetUseItemClear() override;
  void UpdateAutoPotionAlert() override;
  bool IsContainUseItemID(std::int64_t id) override;
  bool IsContainUseItemKey(int key) override;
  void SetItemSlotPage(int page) override;
  void SetItemSlotGestures(bool on) override;
  int GetCurrentItemSlotIndex() override;
  void ShowUseItemDeleteBtns(bool value) override;
  void OnSelectedInvenItem(int invenControlType, bool value, std::int64_t itemId, const std::string& sort,
                           int equippedType) override;
  void SendReqRegistQuickSlot(int slotIndex, std::int64_t registId) override;
  void PlayUseItemSlotAnimation(bool show, float duration, int easeType) override;
  // The skill icons added: their buttons follow the slot's enabled state;
  // the thumbnail paths and resets are noted.
  std::map<const engine::SceneObject*, engine::Button*> skillIconButtons;
  // The two images are ignored; just the root and the button are remembered.
  void AddSkillIcon(engine::SceneObject& root, engine::Image*, engine::Button* button, engine::Image*) override;
  void SetSkillIconThumbnail(engine::SceneObject& root, const std::string& path) override;
  void SetSkillIconSlotEnabled(engine::SceneObject& root, bool enabled) override;
  void ResetSkillIcon(engine::SceneObject& root) override;
  void OnSkillSelected(bool value, int skillKey, const engine::Vector3& iconPosition) override;
  void SetMovieUseGIF(bool useGif) override;

  void DisplayQuickCheatButton() override;
  void SkillSlotOpenCheck(int level, bool isEffect) override;
  void SummonCommandContentsOpenCheck(bool useEffect) override;

  // Keeps each listener while its token lives; the Notify calls reach the
  // listeners still held, as the buff manager's notices would.
  std::shared_ptr<void> SubscribeBuffIcons(BuffIconListener listener) override;
  // Called by the test, not through CombatFace, and not noted. Listeners are reached in the order
  // they subscribed, before the call returns.
  void NotifyBuffIconAdded(MirelActor& actor, int key, std::int64_t id, float timeOut, int count,
                           MirelPlayerOpposition opposition);
  void NotifyBuffIconRemoved(MirelActor& actor, std::int64_t id);
  void NotifyBuffIconUpdated(MirelActor& actor, float timeOut, std::int64_t id, int count);
  // Whether some listener's token still lives.
  bool HearsBuffIcons() const { return !HeldBuffIconListeners().empty(); }
  // Answers from shownBuffs by actor instance id.
  std::vector<ShownBuff> ShownBuffs(std::int64_t actorId) override;
  // The test's own data: AddBuff and RemoveBuff do not alter it, so it must be filled for each
  // actor whose buffs are to be seen.
  std::map<std::int64_t, std::vector<ShownBuff>> shownBuffs;
  void SetActivePKTargetEffect(bool value) override;
 private:
  // Weak on purpose: a shared pointer here would keep listeners alive after their token is
  // dropped, and HearsBuffIcons would then stay true for good after the first subscription.
  std::vector<std::weak_ptr<BuffIconListener>> buffIconListeners_;
  // The listeners still held, in subscription order.
  std::vector<std::shared_ptr<BuffIconListener>> HeldBuffIconListeners() const;
  static std::optional<MirelSkillSlotInfo> Find(const std::map<int, MirelSkillSlotInfo>& m, int key);
};
