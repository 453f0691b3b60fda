/*
 * Gives the rest of the program one object for combat, which answers the CombatFace calls by
 * passing them to managers it owns. Starting the play scene creates the slot manager, each scene
 * update advances the aiming, outline and focus lines, and ending the scene drops them, so most
 * answers depend on whether that scene runs. Skill presentation is the exception and is not tied
 * to the scene. Buffs travel a longer way: a packet is queued on its actor, and the look changes
 * when that queue runs. Late asynchronous answers reach the object through a shared holder of its
 * address.
 */
#pragma once

#include <functional>
#include <memory>

#include "services/CombatFace.h"
#include "services/SceneLifecycle.h"

class MirelControlActor;
class MirelSkill;
class MirelControlStateManager;
class MirelDoSkillManager;
class MirelFiredSkillRangeManager;
class MirelSelectOutlineFeature;
class MirelTargetSearchingProjector;
class DrawRingProjector;
class MirelSkillSlotManager;
class UISkillHUDPanel;

// Combat and skills as the session, the actors, the input and the play
// scene call them. The play scene's skill slot manager, control state
// manager and fired skill ranges live from the play scene's start to its
// end; the aiming state, the actors' buff looks and their focus lines
// advance with the play scene's frame, the projectiles in flight last;
// buff packets become commands on the actors' queues. The skill HUD panel
// (a view of the view manager, template built by code) is reached as the
// last opened one, and with it its show modes, the potion quick slots and
// the skill d-pads; with no panel open those calls do nothing. Main thread
// only.
class MirelCombat final : public CombatFace {
 public:
  MirelCombat();
  // Defined out of line because the unique pointers below own types that are only forward declared
  // here. Their destructors need the complete types, so both the constructor and the destructor
  // belong where those headers are included.
  ~MirelCombat() override;

  // The play scene's managers (null outside the play scene).
  MirelSkillSlotManager* SkillSlotManager() const { return slots_.get(); }
  MirelControlStateManager* ControlStateManager() const { return controlStates_.get(); }
  MirelFiredSkillRangeManager* FiredSkillRangeManager() const { return firedRanges_.get(); }
  // The skill presentation (projectiles and skill effects), for the run.
  MirelDoSkillManager& DoSkillManager() const { return *doSkill_; }

  // False before the play scene starts and again once it has ended. Calls that need the manager
  // can still be made then and simply have no effect.
  bool HasSkillSlotManager() override;
  void InitSkillSlots() override;
  void SetActiveWeaponSkillSlot(int weaponType) override;
  // Outside the play scene the push is lost, not kept for later: a key pushed before the start is
  // not found by GetSlotByKey, so the session has to fill the slots after the start.
  void PushSkillSlot(int key, int slot, int weaponType, SkillSlotType slotType) override;
  // The slot type picks the destination: a record sent with SkillSlotType::Reivive is the one
  // GetReviveSlot then returns.
  void UpdateSkillSlot(int key, int weaponType, const KVNF::Skill& skill, SkillSlotType slotType) override;
  void RemoveSkillSlot(std::int64_t key) override;
  void ResetActiveSkillSlotUI(int slot) override;
  void PlayAnimationActiveSkillSlot() override;
  void ResetSkillSlotReserveServerStatus() override;
  // Ends the wait of the slots, including a wait for the server. DisableAllSlot is weaker and
  // leaves the server's wait standing.
  void ResetSkillSlotReserveStatus() override;
  void DisableAllSlot() override;
  void EnableAllSlot() override;
  void ShowSkillSlotParticle(int skillKey, int particleType, float playTime) override;
  // True once a used skill is waiting. A skill still walking toward its target does not count,
  // although IsSkillControlState is already true then.
  bool IsSkillSlotClickStateReserve() override;
  void SetChatOffset(bool value) override;
  void ActiveSummonMonsterSlotIcon(bool active, int slot, int actorKey) override;
  // A null thumbnail means the slot has become empty. During maze play the change is also passed
  // on to the dungeons, as true for a monster and false for null.
  void UpdateSummonMonsterSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) override;

  void RemoveSlot(int slot, SkillSlotType slotType) override;
  // Empty when no slot holds the key, which includes the time outside the play scene, so check the
  // result before reading it.
  std::optional<MirelSkillSlotInfo> GetSlotByKey(int key) override;
  std::optional<MirelSkillSlotInfo> GetSummonSlot(int slot) override;
  void SetSummonSlotActorKey(int slot, int actorKey) override;
  std::optional<MirelSkillSlotInfo> GetGroggySlotBySlotIndex(int index) override;
  void SetGroggySlotActorKey(int index, int actorKey) override;
  std::optional<MirelControlSkillSlot> GetReviveSlot() override;
  std::optional<MirelControlSkillSlot> GetRushAttackSlot() override;
  std::optional<MirelSkillSlotInfo> GetActiveSlotByWeaponType(int weaponType, int slotIndex) override;

  // Ends the aiming, and if the player was already walking toward the target, gives the actor one
  // more command to stop.
  void StopSkillControlState() override;

  void Show(const SkillUIRange& range) override;
  void Hide(std::int64_t owner) override;
  void ClearFiredSkillRanges() override;

  // Writes the event's target, place and attack speed into the actor's own skill record. A skill
  // already running under the same key shares that record, so its later effects use the new
  // values.
  void LaunchWithoutAnimation(MirelActor& actor, const MirelActorEvent& skillEvent, engine::Transform* start,
                              const std::shared_ptr<GameSkillEmitterActData>& emitterRow) override;
  bool IsSkillSettingPanelShow() override;
  void OpenSkillSettingPanel() override;
  int SkillWeaponTypeIndex(int weaponType) override;
  void LaunchEmitters(MirelActor& actor, const MirelActorEvent& skillEvent, const std::vector<float>& hitTimes,
                      const std::vector<MirelEmitterInfoData>& emitters) override;
  void LaunchLines(MirelActor& actor, const MirelActorEvent& skillEvent, const std::string& animName,
                   const std::vector<MirelEmitterInfoData>& emitters) override;
  // An effect at the selected position takes its place from the actor's last skill record, even
  // after the skill state has ended. Without such a record nothing is shown. The loaded callback
  // may be null.
  void PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor* actor,
                       const std::string& socketName, const std::string& effectPath, float effectSec,
                       std::function<void(engine::SceneObject*)> loaded, const std::string& animName) override;
  void StopSkillEffect(int effectTargetType, MirelActor& actor, const std::string& socketName,
                       const std::string& effectName, float effectSec) override;
  void DoPlayAniStartRush(MirelActor& actor) override;
  void DoPlayAniLoopRush(MirelActor& actor) override;
  void DoPlayAniEndRush(MirelActor& actor) override;
  float GetRushStartAnimLength(MirelActor& actor) override;
  float GetRushLoopAnimLength(MirelActor& actor) override;
  float GetRushEndAnimLength(MirelActor& actor) override;

  // Only queues the work: the buff's look appears or goes when the actor's queue next runs. A
  // packet for an unknown actor is dropped.
  void DisposePacket(const MirelBuffPacket& packet) override;
  void AddBuff(const MirelActorEvent& buff, MirelActor& actor, bool isInit) override;
  void UpdateBuff(const MirelActorEvent& buff, MirelActor& actor) override;
  void RemoveBuff(std::int64_t buffId, MirelActor& actor) override;

  void PlayTargetFocusEffect(MirelActor& owner, std::int64_t actorId) override;
  // With no ring ready, onFinished is called before this returns, so a caller waiting for the end
  // of the search is not left hanging. Callers must cope with that immediate call.
  void PlayTargetSearchingProjector(std::function<void()> onFinished) override;
  // The local player's search ring, once its template is in.
  MirelTargetSearchingProjector* TargetSearchingProjector() const { return search_.get(); }

  bool HasSkillHud() override;
  void InitSkillHud() override;
  void ShowSkillHud(bool show) override;
  void SetSkillHudViewForUIType(bool shown) override;
  void SetSkillHudActiveUI(int flags) override;
  void SetStatusPKBtn(bool value) override;
  void ClearActorBuffEffects(std::int64_t actorId) override;
  bool SetBottomCircleDecal(engine::SceneObject* decalObject, int ownerState) override;
  void SetSummonCommandSlot(int mode) override;
  void SetViewReviveSlot(bool value) override;
  void SetViewPKSettingButton(bool value) override;
  void ShowBossAppearTimeGage(int status, std::int64_t current, std::int64_t max, float hpRatio) override;
  void HideBossAppearTimeGage() override;
  void ChangeSkillHudPrologue(bool value) override;
  void PlayRemainTimer(float seconds) override;
  void StopRemainTimer() override;
  void SetTimerText(int dungeonId) override;
  void SetSkillHudShowMode(int flag, bool on) override;
  void ShowSummonMonsterSlotIcon(int slot, bool show, int actorKey) override;
  void HideRewardBoxHelpMsg() override;
  void HideBossAppearTimeGageHelpMessage() override;
  void SetTrail(int dropType, const engine::Vector3& startPosition) override;
  void SetSkillHudEnableGraphicRaycaster(bool value) override;
  void ShowSkillHudInventory(bool value) override;

  bool IsSkillHudPanelOpen() override;
  void ClickSkillHudButton(int button, int index) override;

  void SetActiveUseItemSlot(bool value) override;
  engine::Transform* UseItemSlotTransform() override;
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
  // Adds the skill button to root. The three calls below find it again through the same root and
  // do nothing on an object that lacks it.
  void AddSkillIcon(engine::SceneObject& root, engine::Image* thumbnail, engine::Button* button,
                    engine::Image* notice) override;
  void SetSkillIconThumbnail(engine::SceneObject& root, const std::string& path) override;
  void SetSkillIconSlotEnabled(engine::SceneObject& root, bool enabled) override;
  void ResetSkillIcon(engine::SceneObject& root) override;
  void OnSkillSelected(bool value, int skillKey, const engine::Vector3& iconPosition) override;
  void SetMovieUseGIF(bool useGif) override;
  void DisplayQuickCheatButton() override;
  void SkillSlotOpenCheck(int level, bool isEffect) override;
  void SummonCommandContentsOpenCheck(bool useEffect) override;
  // Keep the returned token: the listener hears notices while it lives, and ignoring the result
  // unsubscribes at once. Callbacks of no interest may be left empty.
  std::shared_ptr<void> SubscribeBuffIcons(BuffIconListener listener) override;
  // Lists the buffs whose look is on the actor, not the icon notices sent to listeners. Times are
  // in seconds, so a packet timeout of 3000 is listed as 3.0.
  std::vector<ShownBuff> ShownBuffs(std::int64_t actorId) override;
  void SetActivePKTargetEffect(bool value) override;
  bool CheckSkillSlotTouchArea(const engine::Vector3& position) override;
  bool IsSkillDPadOpen() override;
  void OpenSkillDPad() override;
  void SkillDPadTouche(int phase, const engine::Vector3& position) override;
  void HideSkillDPad() override;
  void GetSkillDPadRatioPosition(float range, engine::Vector3& hitPos) override;
  bool IsSkillDPadCancelArea(const engine::Vector3& touchPosition) override;
  bool IsSkillControlState() override;
  bool SkillControlMoveEnd(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection, int phase,
                           const engine::Vector3& position) override;

 private:
  static void ClickUseItemSlot(UISkillHUDPanel* hud, int index);
  void StartPlay();
  // The step is in seconds: a focus line that lasts two seconds is gone after steps of 2.5 and
  // 0.1.
  void UpdatePlay(float deltaTime);
  void EndPlay();
  // The local player's target outline, target cancel button and search
  // ring follow the player.
  void UpdateControlActorMarkers();
  void UpdateTargetCancelButton(MirelControlActor& self);
  void LoadSearchRing(MirelControlActor& self);
  // Members are destroyed in reverse order, so this first one outlives the managers declared after
  // it.
  std::unique_ptr<MirelDoSkillManager> doSkill_;
  std::unique_ptr<MirelFiredSkillRangeManager> firedRanges_;
  std::unique_ptr<MirelControlStateManager> controlStates_;
  std::unique_ptr<MirelSelectOutlineFeature> selectOutline_;
  std::int64_t outlinedTarget_ = 0;
  // Starts at -1 where outlinedTarget_ starts at 0, so a first target of 0 still counts as a
  // change.
  std::int64_t cancelButtonTarget_ = -1;  // the target the open skill HUD's cancel button was last set for
  std::unique_ptr<MirelTargetSearchingProjector> search_;
  // Kept apart from search_, which stays null until the ring's template has loaded.
  std::int64_t searchRingOwner_ = 0;
  // Answers that arrive after the combat has gone find it gone.
  std::shared_ptr<MirelCombat*> self_ = std::make_shared<MirelCombat*>(this);
  std::unique_ptr<MirelSkillSlotManager> slots_;
  // Declared last and therefore destroyed first, while the managers its play scene callbacks work
  // on still exist. Keep new members above it.
  SceneLifecycle::Subscription play_;
};
