#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"
#include "services/MirelPlayerOpposition.h"

namespace engine {
class Transform;
}

class GameSkillEmitterActData;
class MirelActor;
class MirelActorEvent;
struct MirelEmitterInfoData;
struct UseItemData;

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace KVNF {
class Buff;
class Skill;
class ThumbnailMonster;
}  // namespace KVNF

// Kind of a skill slot (util/SkillSlotType.h holds the values).
enum class SkillSlotType : int;

// A slot of the control actor's static slot list (GameSkillSlot).
struct MirelSkillSlotInfo {
  SkillSlotType slotType = static_cast<SkillSlotType>(7);  // None
  int slotIndex = 0;
  int actor_key = 0;
};

// A slot of the local player's skill slot list (GameSkillSlot): its click
// state, use count and skill.
struct MirelControlSkillSlot {
  int state = 0;
  int count = 0;
  int max_count = 0;
  int skillKey = 0;
};

// Ground range decal kinds and colours of the fired skill ranges.
enum class SkillUIRangeType : int { SelfCircle = 0, Angle = 1, Circle = 2, TargetCircle = 3, Rectangle = 4 };
enum class SkillUIRangeColorType : int { Enemy = 0, Ally = 1 };

// One range shown for an owner (MirelFiredSkillRangeManager.Show); times in
// seconds.
struct SkillUIRange {
  std::int64_t owner = 0;
  std::int64_t target = 0;
  SkillUIRangeType type = SkillUIRangeType::Circle;
  SkillUIRangeColorType color = SkillUIRangeColorType::Ally;
  float scale = 0.0f;
  float width = 0.0f;
  float angle = 0.0f;
  engine::Vector3 position;
  float startDelay = 0.0f;
  float remainTime = 0.0f;
  float totalTime = 0.0f;
  float rotation = 0.0f;
  bool fadeOut = false;
  int viewType = 0;
  int subType = 0;
};

// One buff packet for an actor (MirelBuffManager.DisposePacket). The record
// pointers are valid during the call only.
struct MirelBuffPacket {
  std::int64_t actorId = 0;
  int durationMs = 0;
  std::int64_t timeStamp = 0;
  std::vector<const KVNF::Buff*> addList;
  std::vector<std::int64_t> delList;
  std::vector<const KVNF::Buff*> updateList;
  bool isInit = false;
  bool isSilence = false;
};

// What a view outside combat hears of every actor's buff icons
// (MirelBuffManager's notices): a buff added, removed or updated. Each
// part may be left empty.
struct BuffIconListener {
  std::function<void(MirelActor&, int key, std::int64_t id, float timeOut, int count, MirelPlayerOpposition)> add;
  std::function<void(MirelActor&, std::int64_t id)> remove;
  std::function<void(MirelActor&, float timeOut, std::int64_t id, int count)> update;
};

// One buff shown on an actor (MirelActorBuffEffects' list).
struct ShownBuff {
  int key = 0;
  std::int64_t id = 0;
  float timeOut = 0;
  int count = 0;
  MirelPlayerOpposition opposition = MirelPlayerOpposition::None;
};

// Combat and skills, as the session and the play scene call them: the play
// scene's skill slot manager (MirelSkillSlotManager), the control actor's
// static slot list (MirelControlActorSkillSlot), the fired skill ranges
// (MirelFiredSkillRangeManager), the buff manager (MirelBuffManager) and the
// open skill HUD panel (UISkillHUDPanel). The subsystem creates its managers
// and ticks them through its own frame hooks and scene listeners.
// Main thread only.
class CombatFace {
 public:
  static constexpr std::string_view kFaceName = "combat";

  virtual ~CombatFace() = default;

  static CombatFace& Get() { return FaceSlot<CombatFace>::Get(); }

  // ---- MirelSkillSlotManager (of the play scene) ----
  virtual bool HasSkillSlotManager() = 0;
  virtual void InitSkillSlots() = 0;
  virtual void SetActiveWeaponSkillSlot(int weaponType) = 0;
  virtual void PushSkillSlot(int key, int slot, int weaponType, SkillSlotType slotType) = 0;
  virtual void UpdateSkillSlot(int key, int weaponType, const KVNF::Skill& skill, SkillSlotType slotType) = 0;
  virtual void RemoveSkillSlot(std::int64_t key) = 0;
  virtual void ResetActiveSkillSlotUI(int slot) = 0;
  // MirelSkillSlotManager.PlayAnimationActiveSkillSlot: the open skill HUD
  // plays the entry of its active slot icons (after a screen over the field
  // closes); nothing without an open HUD.
  virtual void PlayAnimationActiveSkillSlot() = 0;
  virtual void ResetSkillSlotReserveServerStatus() = 0;
  virtual void ResetSkillSlotReserveStatus() = 0;
  // MirelSkillSlotManager.DisableAllSlot (the client reserve cleared, then
  // every slot button of the open skill HUD disabled) and EnableAllSlot;
  // nothing without the manager.
  virtual void DisableAllSlot() = 0;
  virtual void EnableAllSlot() = 0;
  // MirelSkillSlotManager.ShowSkillSlotParticle on the slot of the skill key
  // (SkillSlotParticleType: Use 1), for `playTime` seconds; nothing without
  // such a slot or an open skill HUD.
  static constexpr int kSkillSlotParticleUse = 1;
  virtual void ShowSkillSlotParticle(int skillKey, int particleType, float playTime) = 0;
  // Any slot in a client or server reserve click state.
  virtual bool IsSkillSlotClickStateReserve() = 0;
  // UISkillHUDPanel.SetChatOffset of the open skill HUD: its skill rows move
  // aside for a chat picker (true) or back (false).
  virtual void SetChatOffset(bool value) = 0;
  virtual void ActiveSummonMonsterSlotIcon(bool active, int slot, int actorKey) = 0;
  // A null thumbnail clears the slot's monster.
  virtual void UpdateSummonMonsterSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) = 0;

  // ---- MirelControlActorSkillSlot (static slot list) ----
  virtual void RemoveSlot(int slot, SkillSlotType slotType) = 0;
  virtual std::optional<MirelSkillSlotInfo> GetSlotByKey(int key) = 0;
  virtual std::optional<MirelSkillSlotInfo> GetSummonSlot(int slot) = 0;
  virtual void SetSummonSlotActorKey(int slot, int actorKey) = 0;
  virtual std::optional<MirelSkillSlotInfo> GetGroggySlotBySlotIndex(int index) = 0;
  virtual void SetGroggySlotActorKey(int index, int actorKey) = 0;
  virtual std::optional<MirelControlSkillSlot> GetReviveSlot() = 0;
  virtual std::optional<MirelControlSkillSlot> GetRushAttackSlot() = 0;
  // The active slot of a weapon type's slot number 1 to 4; none when empty.
  virtual std::optional<MirelSkillSlotInfo> GetActiveSlotByWeaponType(int weaponType, int slotIndex) = 0;

  // ---- MirelControlStateManager ----
  // Stops the running skill-control state, if any.
  virtual void StopSkillControlState() = 0;

  // ---- MirelFiredSkillRangeManager ----
  virtual void Show(const SkillUIRange& range) = 0;
  virtual void Hide(std::int64_t owner) = 0;
  virtual void ClearFiredSkillRanges() = 0;

  // ---- MirelDoSkillManager (the skill presentation) ----
  // The projectiles of a skill command of the actor as its last clip
  // starts, with the actor's record of the skill and the targets its plan
  // carries (`emitters`). LaunchEmitters: emitter row i of the skill flies
  // from its start socket toward the targets at `hitTimes[i]` seconds; a
  // row whose socket the model lacks is skipped, as is each row past the
  // times. LaunchLines: each pulling line of the skill pulls along the clip
  // `animName`. Nothing for a skill without such rows.
  virtual void LaunchEmitters(MirelActor& actor, const MirelActorEvent& skillEvent,
                              const std::vector<float>& hitTimes,
                              const std::vector<MirelEmitterInfoData>& emitters) = 0;
  virtual void LaunchLines(MirelActor& actor, const MirelActorEvent& skillEvent, const std::string& animName,
                           const std::vector<MirelEmitterInfoData>& emitters) = 0;
  // PlaySkillEffect: one effect template for the actor (none for a ground
  // effect without a caster), placed by the SkillEffectTargetType and
  // turned by the SkillEffectRotateType, for `effectSec` seconds; targets
  // and points come from the skill the actor is using. `loaded` gets the
  // shown effect. StopSkillEffect: the actor's effects of that name under
  // the socket stop and go after `effectSec` seconds.
  virtual void PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor* actor,
                               const std::string& socketName, const std::string& effectPath, float effectSec,
                               std::function<void(engine::SceneObject*)> loaded, const std::string& animName) = 0;
  virtual void StopSkillEffect(int effectTargetType, MirelActor& actor, const std::string& socketName,
                               const std::string& effectName, float effectSec) = 0;
  // The rush clips of the actor's current skill (its active act row's rush
  // start, loop and end) on its model, and their lengths at the animator's
  // speed (0 without the row, the clip or a model).
  virtual void DoPlayAniStartRush(MirelActor& actor) = 0;
  virtual void DoPlayAniLoopRush(MirelActor& actor) = 0;
  virtual void DoPlayAniEndRush(MirelActor& actor) = 0;
  virtual float GetRushStartAnimLength(MirelActor& actor) = 0;
  virtual float GetRushLoopAnimLength(MirelActor& actor) = 0;
  virtual float GetRushEndAnimLength(MirelActor& actor) = 0;
  // The laser of a skill fired without a clip: the skill of the command's
  // key (with its element, attack speed, change effect, target and emitter
  // records) launches the emitter row from `start` at once.
  virtual void LaunchWithoutAnimation(MirelActor& actor, const MirelActorEvent& skillEvent, engine::Transform* start,
                                      const std::shared_ptr<GameSkillEmitterActData>& emitterRow) = 0;
  // UISkillSettingPanel.IsShow.
  virtual bool IsSkillSettingPanelShow() = 0;
  // The skill setting screen opened as main content on the contents top bar.
  virtual void OpenSkillSettingPanel() = 0;
  // The `index` of the weapon-type row of the local player's class and that
  // weapon type (GameSkillWeaponType); -1 without the player or the row.
  virtual int SkillWeaponTypeIndex(int weaponType) = 0;

  // ---- MirelBuffManager ----
  virtual void DisposePacket(const MirelBuffPacket& packet) = 0;
  // Add(record, actor, isInit), Update(record, actor), Remove(buffId,
  // actor): a buff command of the actor's queue, due now.
  virtual void AddBuff(const MirelActorEvent& buff, MirelActor& actor, bool isInit) = 0;
  virtual void UpdateBuff(const MirelActorEvent& buff, MirelActor& actor) = 0;
  virtual void RemoveBuff(std::int64_t buffId, MirelActor& actor) = 0;
  // MirelActorBuffEffects: every buff effect shown on the actor stops and
  // its list empties (a parked summon taken back); nothing without any.
  virtual void ClearActorBuffEffects(std::int64_t actorId) = 0;

  // ---- MirelRangeDecal of a summon's bottom circle ----
  // The range decal on `decalObject` shown with the material of an owner
  // state (MirelRangeDecal MySelf 0, Enemy 1, OtherCommon 2), or hidden for
  // -1; false (nothing done) when the object carries no range decal.
  virtual bool SetBottomCircleDecal(engine::SceneObject* decalObject, int ownerState) = 0;

  // ---- MirelTargetSearchingProjector (of the local player) ----
  // Play: the ring grows around the player while nearby targets are
  // searched; `onFinished` runs once when it ends or is cut short (at once
  // when the player has no ring).
  virtual void PlayTargetSearchingProjector(std::function<void()> onFinished) = 0;

  // ---- MirelTargetFocusEffect2 (one per actor) ----
  // PlayTargetFocusEffect(actorId) of the owner's focus effect.
  virtual void PlayTargetFocusEffect(MirelActor& owner, std::int64_t actorId) = 0;

  // ---- UISkillHUDPanel (the open one) ----
  virtual bool HasSkillHud() = 0;
  virtual void InitSkillHud() = 0;
  virtual void ShowSkillHud(bool show) = 0;
  // BaseUIView<UISkillHUDPanel>.SetViewForUIType: every skill HUD shown or
  // hidden, and one opened later the same way.
  virtual void SetSkillHudViewForUIType(bool shown) = 0;
  virtual void SetSkillHudActiveUI(int flags) = 0;
  virtual void SetStatusPKBtn(bool value) = 0;
  // SetViewReviveSlot and SetViewPKSettingButton: the revive slot and the
  // PK setting button shown or hidden (the arena's HUD hides both).
  virtual void SetViewReviveSlot(bool value) = 0;
  virtual void SetViewPKSettingButton(bool value) = 0;
  virtual void ShowBossAppearTimeGage(int status, std::int64_t current, std::int64_t max, float hpRatio) = 0;
  virtual void HideBossAppearTimeGage() = 0;
  virtual void ChangeSkillHudPrologue(bool value) = 0;
  // The dungeon's remaining-time clock: counts `seconds` down (shown until
  // it ends), stops without its end, and takes its title from the dungeon.
  virtual void PlayRemainTimer(float seconds) = 0;
  virtual void StopRemainTimer() = 0;
  virtual void SetTimerText(int dungeonId) = 0;
  // SetShowMode: sets or clears an invisible-mode flag (CASINO 1,
  // INSTANT_MAZE 2); the panel's look follows the flags.
  static constexpr int SKILL_HUD_CASINO = 1;
  static constexpr int SKILL_HUD_INSTANT_MAZE = 2;
  virtual void SetSkillHudShowMode(int flag, bool on) = 0;
  // Servant slot icon 1 to 3 shown or hidden, with its thumbnail for a
  // positive actor key.
  virtual void ShowSummonMonsterSlotIcon(int slot, bool show, int actorKey) = 0;
  // The help bubble of the tower reward panel hidden.
  virtual void HideRewardBoxHelpMsg() = 0;
  // UISkillHUDPanel.HideBossAppearTimeGageHelpMessage: the help message of
  // the skill HUD's boss appear gauge closed.
  virtual void HideBossAppearTimeGageHelpMessage() = 0;
  // UISkillHUDPanel.SetTrail of the open skill HUD: a reward trail of
  // `dropType` flies from the world position `startPosition` of the UI to
  // the tower reward panel; nothing without a skill HUD.
  virtual void SetTrail(int dropType, const engine::Vector3& startPosition) = 0;

  // ---- the skill finger (UISkillHUDPanel, UISkillDPad, the skill-control
  // states of MirelControlStateManager) ----
  // The skill HUD panel is open, and the point lies on a slot of it that
  // starts the skill d-pad.
  virtual bool IsSkillHudPanelOpen() = 0;
  virtual bool CheckSkillSlotTouchArea(const engine::Vector3& position) = 0;
  // The skill d-pad view: open, opened (with an empty argument), fed the
  // skill finger (phase: began 0, moved 1, ended 3) and hidden.
  virtual bool IsSkillDPadOpen() = 0;
  virtual void OpenSkillDPad() = 0;
  virtual void SkillDPadTouche(int phase, const engine::Vector3& position) = 0;
  virtual void HideSkillDPad() = 0;
  // UISkillDPad.GetSkillDPadRatioPosition: the aimed ground point for a
  // skill of reach `range` into hitPos (kept without a d-pad); and
  // IsCancelArea: the screen point lies on the d-pad's cancel area.
  virtual void GetSkillDPadRatioPosition(float range, engine::Vector3& hitPos) = 0;
  virtual bool IsSkillDPadCancelArea(const engine::Vector3& touchPosition) = 0;
  // IsSkillControlState; and the enabled state's SkillControlMoveEnd with
  // the finger's ray, false when none is enabled.
  virtual bool IsSkillControlState() = 0;
  virtual bool SkillControlMoveEnd(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection, int phase,
                                   const engine::Vector3& position) = 0;
  // UISkillHUDPanel.SetEnableGraphicRaycaster on the last opened skill HUD
  // view: its input raycasters follow the HUD canvas.
  virtual void SetSkillHudEnableGraphicRaycaster(bool value) = 0;
  // UISkillHUDPanel.ShowInventory on the last opened skill HUD view: its
  // first skill slot root hides while the inventory is open (true) and
  // shows again (false).
  virtual void ShowSkillHudInventory(bool value) = 0;

  // The skill HUD panel's buttons a key presses: the lock-on target button,
  // the weapon skill slot icon, the auto button, the current skill slot
  // icon `index` (from 1), the servant skill slot icon `index` (from 1) and
  // the use-item slot `index` (from 1); nothing for one that is not there.
  static constexpr int kSkillHudLockOn = 0;
  static constexpr int kSkillHudWeaponSkill = 1;
  static constexpr int kSkillHudAuto = 2;
  static constexpr int kSkillHudEquipSlot = 3;
  static constexpr int kSkillHudServantSkill = 4;
  static constexpr int kSkillHudQuickSlot = 5;
  virtual void ClickSkillHudButton(int button, int index) = 0;

  // ---- the potion quick-slot bar (MirelUseItemSlot) of the open skill HUD
  // panel; nothing (false, 0) without one ----
  // SetActiveUseItemSlot shows or hides the bar; SetUpdateUseItemSlot shows
  // a use-item entry in slot entry.slotIndex - 1001 (a removed entry empties
  // it), SetEmptyUseItemSlot empties one slot, SetUseItemClear all of them.
  virtual void SetActiveUseItemSlot(bool value) = 0;
  virtual void SetUpdateUseItemSlot(const UseItemData& entry) = 0;
  virtual void SetEmptyUseItemSlot(int slotIndex) = 0;
  virtual void SetUseItemClear() = 0;
  // The automatic-potion alert runs again.
  virtual void UpdateAutoPotionAlert() = 0;
  // A slot holds the instance id; a slot holds the item key with an amount.
  virtual bool IsContainUseItemID(std::int64_t id) = 0;
  virtual bool IsContainUseItemKey(int key) = 0;
  // The bar's page (from 0): paged to, and the current one.
  virtual void SetItemSlotPage(int page) = 0;
  // The bar's swipe paging on or off.
  virtual void SetItemSlotGestures(bool on) = 0;
  virtual int GetCurrentItemSlotIndex() = 0;
  // UISkillHUDPanel.UseItemSlotTransform: the bar's area; none without it.
  virtual engine::Transform* UseItemSlotTransform() = 0;
  // ShowDeleteBtns: every slot's delete button (while the inventory is open).
  virtual void ShowUseItemDeleteBtns(bool value) = 0;
  // OnSelectedInvenItem / OnSelectedEquipSlot: an item of an inventory view
  // (`invenControlType`, 1 the inventory) was selected or deselected; id 0
  // and an empty sort without an item.
  virtual void OnSelectedInvenItem(int invenControlType, bool value, std::int64_t itemId, const std::string& sort,
                                   int equippedType) = 0;
  // Registers an inventory item in a slot through the server.
  virtual void SendReqRegistQuickSlot(int slotIndex, std::int64_t registId) = 0;
  // ShowAnimationPlay / HideAnimationPlay: the bar slides and fades in or out.
  virtual void PlayUseItemSlotAnimation(bool show, float duration, int easeType) = 0;

  // ---- UISkillIcon (the generic skill button under a feature's own slot
  // icon on the skill HUD) ----
  // AddSkillIcon: the generic skill button on `root` over its thumbnail,
  // button and notice mark: the thumbnail stays off until a sprite shows,
  // the notice hides, and the thumbnail is released when the icon hides or
  // goes. The calls below act on the skill button of `root` and do nothing
  // on an object without one. SetSkillIconThumbnail loads the sprite at the
  // path onto the thumbnail (the same path shows it again);
  // SetSkillIconSlotEnabled makes the button interactive or not (the slot
  // enabled or disabled); ResetSkillIcon hides the thumbnail and stops the
  // cool time.
  virtual void AddSkillIcon(engine::SceneObject& root, engine::Image* thumbnail, engine::Button* button,
                            engine::Image* notice) = 0;
  virtual void SetSkillIconThumbnail(engine::SceneObject& root, const std::string& path) = 0;
  virtual void SetSkillIconSlotEnabled(engine::SceneObject& root, bool enabled) = 0;
  virtual void ResetSkillIcon(engine::SceneObject& root) = 0;
  // A skill icon's selection (a tap, or a long press with the icon's
  // position) handed to the open skill HUD panel; nothing without one.
  virtual void OnSkillSelected(bool value, int skillKey, const engine::Vector3& iconPosition) = 0;

  // ---- UIDownloadableMoviePlayer ----
  // _UseGIF: skill previews are GIF clips (the launcher sets it for listed
  // devices before any player exists).
  virtual void SetMovieUseGIF(bool useGif) = 0;
  // UISkillHUDPanel.DisplayQuickCheatButton on the open skill HUD: its
  // quick cheat button shows while "bDisplayQuickCheatButton" is 1.
  virtual void DisplayQuickCheatButton() = 0;
  // UISkillHUDPanel.SkillSlotOpenCheck and SummonCommandContentsOpenCheck
  // on the open skill HUD: the slots and the guardian command that an
  // unlocked content opens, with their effect when asked.
  virtual void SkillSlotOpenCheck(int level, bool isEffect) = 0;
  virtual void SummonCommandContentsOpenCheck(bool useEffect) = 0;
  // UISkillHUDPanel.SetSummonCommandSlot on the open skill HUD: the guardian
  // command mode the server confirmed, which the command button shows and
  // from which its next tap asks the other mode.
  virtual void SetSummonCommandSlot(int mode) = 0;

  // ---- the buff notices, the shown buffs and the PK target effect, for
  // the views outside combat ----
  // MirelBuffManager.Subscribe: the listener hears every actor's buff icon
  // notices until the returned token is dropped (then Unsubscribe).
  virtual std::shared_ptr<void> SubscribeBuffIcons(BuffIconListener listener) = 0;
  // The buffs shown on the actor of that instance id, in their order; none
  // for an actor without shown buffs.
  virtual std::vector<ShownBuff> ShownBuffs(std::int64_t actorId) = 0;
  // UISkillHUDPanel.SetActivePKTargetEffect on the skill HUD opened last;
  // nothing without one.
  virtual void SetActivePKTargetEffect(bool value) = 0;
};
