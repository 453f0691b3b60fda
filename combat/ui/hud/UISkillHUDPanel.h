#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/skill/ISkillSlotHud.h"
#include "combat/ui/hud/IUISkillIconListener.h"
#include "combat/ui/hud/UISkillHUDAutoButton.h"
#include "combat/ui/hud/UISkillHUDPKButton.h"
#include "combat/ui/hud/UISkillHUDPotionButton.h"
#include "combat/ui/hud/UISkillHUDSummonCommand.h"
#include "combat/ui/hud/UISkillHUDDownloadGauge.h"
#include "combat/ui/hud/UISkillHUDRewardTrails.h"
#include "combat/ui/hud/UISkillHUDSubscriptions.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Behaviour;
class Button;
class Image;
class RectTransform;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class PCTtowerGauge;
class sc_channel_playstart_res;
}  // namespace KVNF

class GameContentsMapData;
class GameSkillSlot;
class MirelUseItemSlot;
struct UseItemData;
class MirelActor;
class UIReviveSlot;
class UISkillIcon;
class UISkillSlotIcon;
class UITargetBtnHUD;
class UIWeaponSkillSlotIcon;

// The combat strip of the field screen: the four skill slots and the
// weapon-skill slot of the skill slot manager, the servant slots, the
// interaction button, the target buttons and the revive slot. A tap on a
// slot goes to the skill slot manager; the slots open as their content
// unlocks. Every caller reaches the last opened panel and does nothing
// without one.
class UISkillHUDPanel : public Core::UI::BaseUIView<UISkillHUDPanel>,
                        public IUISkillIconListener,
                        public ISkillSlotHud {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UISkillHUDPanel";
  static constexpr const char* kTemplateBuilder = "UISkillHUDPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UISkillHUDPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  // The template: the slots, buttons and marks the panel looks up, wired.
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr int _skillSlotCount = 4;
  static constexpr int kWeaponNone = 4;        // WeaponItemType.None
  static constexpr int kWeaponFist = 256;      // WeaponItemType.Fist
  static constexpr int kSkillCommonUI = 512;   // UIOnOffType.SkillCommonUI
  static constexpr const char* kSlotContent = "charSkillSlot";
  static constexpr float kEntrySeconds = 0.6f;
  static constexpr float kChatOffsetSeconds = 0.1f;
  static constexpr float kDimmedAlpha = 0.3f;

  enum InvisibleModeFlag : int { NONE = 0, CASINO = 1, INSTANT_MAZE = 2 };

  // ---- template references ----
  engine::Ref<engine::RectTransform> _skillSlotRoot;
  // The row layout of the slot root (off in the prologue).
  engine::Ref<engine::Behaviour> _skillSlotRowLayout;
  engine::Ref<engine::RectTransform> _slotStartMark;
  engine::Ref<engine::RectTransform> _slotTargetMark;
  engine::Ref<engine::RectTransform> _slotArea;
  std::vector<engine::Ref<UISkillSlotIcon>> _uiSkillSlotIconArray;
  engine::Ref<UIWeaponSkillSlotIcon> _uiWeaponSkillSlotIcon;
  engine::Ref<engine::SceneObject> _weaponRoot;
  std::vector<engine::Ref<engine::Transform>> _skillRootArray;
  engine::Ref<engine::Transform> _chatOffsetTarget;
  // The generic skill buttons the servants' skill buttons stand on.
  std::vector<engine::Ref<UISkillIcon>> _uiServantSkillSlotIcon;
  std::vector<engine::Ref<engine::SceneObject>> _summonSlillSlots;
  engine::Ref<engine::Button> _interactionBtn;
  std::vector<engine::Ref<engine::Image>> _interactionIcons;
  std::vector<engine::Ref<engine::Image>> _interactionDimImages;
  engine::Ref<engine::SceneObject> _interactionAppearEffect;
  engine::Ref<engine::SceneObject> _interactionUseEffect;
  engine::Ref<UIReviveSlot> _uiReviveSlot;
  engine::Ref<UITargetBtnHUD> _uiTargetBtnHUD;
  std::vector<engine::Ref<engine::Behaviour>> _hitTesters;
  engine::Ref<engine::Transform> _servantSkillRoot;
  engine::Ref<engine::Transform> _servantMazeMark;
  engine::Ref<engine::SceneObject> _autoReviveObject;
  engine::Ref<engine::SceneObject> _remainTimeObject;
  engine::Ref<engine::RichTextLabel> _remainTimeText;
  engine::Ref<engine::RichTextLabel> _remainTimeLabel;
  engine::Ref<engine::Button> _remainTimeButton;
  // The tower reward panel and the boss appear gauge (their components are
  // the dungeons'), the reward trail template and the download gauge.
  engine::Ref<engine::SceneObject> _uiTowerRewardPanel;
  engine::Ref<engine::SceneObject> _uiBossAppearTimeGage;
  engine::Ref<engine::RectTransform> _trailEffect;
  engine::Ref<MirelUseItemSlot> _useItemSlot;
  UISkillHUDDownloadGauge _downloadGauge;
  // The auto, PK, servant and potion controls and the developer button.
  UISkillHUDAutoButton _autoButton;
  UISkillHUDPKButton _pkButton;
  UISkillHUDSummonCommand _summonCommand;
  UISkillHUDPotionButton _potionButton;
  engine::Ref<engine::Button> _quickCheatBtn;
  // Picks the minimap's nearest target.
  engine::Ref<engine::Button> _targetChangeBtn;

  UISkillHUDPanel();
  ~UISkillHUDPanel() override;

  // ---- view ----
  void Show(bool value);
  void SetActiveUI(int uiOnOffType);
  void SetEnableGraphicRaycaster(bool value);
  // Sets or clears one invisible mode and applies its layout; a mode stays
  // on while any other flag remains.
  void SetShowMode(InvisibleModeFlag modeType, bool value);
  bool IsInvisibleSkill() const { return _invisibleMode != NONE; }
  bool IsCasinoMode() const { return _isCasinoMode; }
  // The prologue layout: no auto revive, no row layout of the slots.
  void ChangePrologueUI(bool value);
  // Relay start: the remaining-time clock ends.
  void Init();

  // ---- the dungeon's remaining-time clock ----
  static constexpr int kBlinkFromSeconds = 29;
  // The instant dungeon type of the boss rooms.
  static constexpr int kBossRoomDungeonType = 3;
  static constexpr float kLabelSeconds = 10.0f;
  void PlayRemainTimer(float remainTime);
  void StopRemainTimer();
  // The clock's label: the boss room's opening for a boss-room dungeon,
  // else the fight's time.
  void SetTimerText(int dungeonID);
  void OnClickRemainTimeBtn();
  // "mm:ss" of the whole seconds left plus one, within the hour.
  static std::string RemainTimeText(float current, float target);
  bool IsRemainTimerPlaying() const;

  // ---- the boss appear gauge and the tower reward panel ----
  // The gauge fills by the boss's health while `status` is not 0, else by
  // the time; a ratio outside 0..1 is clamped.
  void ShowBossAppearTimeGage(int status, int current, int max, float hpRatio);
  void HideBossAppearTimeGage();
  void HideBossAppearTimeGageHelpMessage();
  void HideRewardBoxHelpMsg();
  engine::SceneObject* TowerRewardPanel() const { return _uiTowerRewardPanel.Get(); }
  void OnChangedTowerRewaredInfoListener(const KVNF::PCTtowerGauge* info, bool init);
  void SkipDropItemListener(int dropType, std::int64_t dropActorId);

  // ---- reward trails and the split download ----
  void SetTrail(int dropType, const engine::Vector3& startPosition, engine::Transform* destTarget);
  UISkillHUDRewardTrails& RewardTrails() { return _trails; }
  UISkillHUDDownloadGauge& DownloadGauge() { return _downloadGauge; }
  // Play start: leaving a PK area for a peaceful one is told.
  void EventPlayStartResListener(const KVNF::sc_channel_playstart_res& res);

  // ---- skill slots ----
  UISkillSlotIcon* GetUISkillSlotIcon(int slotIndex, int weaponType) const;
  UISkillSlotIcon* GetCurrentUISkillSlotIcon(int slotIndex) const;
  UISkillIcon* GetSummonMonsterSlotIcon(int slotIndex) const;
  UIWeaponSkillSlotIcon* GetUIWeaponSkillSlotIcon() const { return _uiWeaponSkillSlotIcon.Get(); }
  void SetActiveUIWeaponSkillSlotIcon(bool value);
  void SetActiveWeaponRoot(bool value);
  void SetReviveSlot(std::shared_ptr<GameSkillSlot> slot);
  void OnSkillSelected(bool value, int skillKey, const engine::Vector3& iconPosition) override;
  // An empty, open slot opens the skill setting screen under the top bar.
  void OnEmptySlotClicked(int slotIndex) override;
  void SetSkillSelected(int slotIndex);
  int GetSkillKeyAtSlotIndex(int slotIndex) const;
  bool CheckSkillSlotTouchArea(const engine::Vector2& screenPoint) const;
  int CurrentWeaponType() const { return _currentWeaponType; }
  bool IsSlotAnimationPending() const { return _slotAnimationPending; }

  // ---- slot opening ----
  void SkillSlotOpenCheck(int level, bool showMessage);
  void SetSkillSlotLockState();
  void SetSkillSlotOpenState() { SetSkillSlotLockState(); }

  // ---- the skill slot manager's side ----
  void HideWeaponSkillSlotIcon() override;
  void OnPushSkillSlot(int key, int slotIndex, int weaponType, const GameSkillSlot& slot) override;
  bool OnUpdateSkillSlot(int key, int weaponType, const GameSkillSlot& slot) override;
  void ResetSkillSlotIcon(const GameSkillSlot& slot) override;
  void ShowUISkillSlotParticle(int slotIndex, SkillSlotType slotType, int weaponType, SkillSlotParticleType type,
                               float playTime) override;
  void ResetActiveSkillSlotUI(int slotIndex) override;
  void SetActiveSkillUISkillSlot(int weaponType) override;
  void PlayAnimationUIActiveSkillSlot() override;
  void SetAllEnableSlot() override;
  void SetAllDisableSlot() override;
  void ShowSummonMonsterSlotIcon(int slotIndex, bool value, int actorKey) override;
  void ShowSkillDPad(const engine::Vector3& iconPosition) override;

  // ---- target buttons and revive slot ----
  void SetViewTargetLockOnButton(bool value);
  void SetEnableLockTargetBtn(bool value);
  void OnClickTargetLockOn();
  // The open minimap target view picks the nearest target.
  void OnClickTargetChangeButton();
  void SetActivePKTargetEffect(bool value);
  void ShowTargetCancelBtn(bool value, const MirelActor* target);
  void SetViewReviveSlot(bool value);

  // ---- interaction button ----
  void SetViewInteractionBtn(bool value);
  void SetViewInteractionBtnIcon(int showType);
  void SetInteractionBtnInteractable(bool value);
  void SetViewInteractionBtnUseEff();

  // ---- auto, PK, servants, potion button, quick cheat ----
  static constexpr const char* kQuickCheatPref = "bDisplayQuickCheatButton";
  void OnClickAutoBtn() { _autoButton.OnClickAutoBtn(); }
  void UpdateAutoBtnState() { _autoButton.UpdateAutoBtnState(); }
  void RefreshAutoButtonOptionView() { _autoButton.RefreshAutoButtonOptionView(); }
  void SetViewAutoButton(bool value) { _autoButton.SetViewAutoButton(value); }
  void SetStatusPKBtn(bool isInit);
  void SetViewPKSettingButton(bool value) { _pkButton.SetViewPKSettingButton(value); }
  void OnSummonSlot() { _summonCommand.OnSummonSlot(); }
  void OffSummonSlot() { _summonCommand.OffSummonSlot(); }
  void OnClickSummonCommandBtn() { _summonCommand.OnClickSummonCommandBtn(); }
  int GetNextSummonCommand() const { return _summonCommand.GetNextSummonCommand(); }
  void SetSummonCommandSlot(int mode) { _summonCommand.SetSummonCommandSlot(mode); }
  bool SummonCommandContentsOpenCheck(bool useEffect) {
    return _summonCommand.SummonCommandContentsOpenCheck(useEffect);
  }
  void OnPotionClicked() { _potionButton.OnPotionClicked(); }
  // Shown when the stored preference is 1 (never in a release build).
  void DisplayQuickCheatButton();
  UISkillHUDAutoButton& AutoButton() { return _autoButton; }
  UISkillHUDPKButton& PKButton() { return _pkButton; }
  UISkillHUDSummonCommand& SummonCommand() { return _summonCommand; }
  UISkillHUDPotionButton& PotionButton() { return _potionButton; }

  // ---- the potion quick-slot bar (nothing without one) ----
  void SetActiveUseItemSlot(bool value);
  void SetUpdateUseItemSlot(const UseItemData& entry);
  void SetEmptyUseItemSlot(int slotIndex);
  void SetUseItemClear();
  void UpdateAutoPotionAlert();
  bool IsContainUseItemID(std::int64_t id) const;
  bool IsContainUseItemKey(int key) const;
  void SetItemSlotPage(int page);
  void SetItemSlotGestures(bool on);
  int GetCurrentItemSlotIndex() const;
  MirelUseItemSlot* UseItemSlot() const { return _useItemSlot.Get(); }
  engine::Transform* UseItemSlotTransform() const;
  engine::SceneObject* UseItemSlotSceneObject() const;

  // ---- chat and inventory ----
  void SetChatOffset(bool value);
  void ShowInventory(bool value);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  const GameContentsMapData* SlotContentRow(int index);
  void OnChangeViewState();
  void ListenContentChange();
  void ShowCasinoMode(bool on);
  // The weapon slot takes the player's attacker element, weapon type and
  // equipped weapon's type icon.
  void ShowPlayersWeapon(UIWeaponSkillSlotIcon& weapon);
  void SetInstantMazeMode(bool on);
  void OnRemainTimerTick(float current, float target);
  void OnRemainTimerFinish();
  void SetRemainTextAlpha(float alpha);
  void PlaceSlotRootAt(const engine::RectTransform* mark);
  void Subscribe();
  void InitButtons();

  int _currentWeaponType = kWeaponNone;
  bool _slotAnimationPending = false;
  int _invisibleMode = NONE;
  std::vector<std::shared_ptr<GameContentsMapData>> _slotContentRows;
  std::vector<bool> _slotContentLooked;
  std::vector<engine::Vector4> _slotHitInsets;
  engine::Vector3 _chatOffsetOrigin;
  engine::Vector3 _chatOffsetTargetPosition;
  engine::EventToken _viewStateToken;
  bool _contentListening = false;
  bool _isCasinoMode = false;
  bool _servantOriginTaken = false;
  engine::Vector3 _servantOrigin;
  std::string _remainTimerHash;
  std::string _labelTimerHash;
  float _blinkPhase = 0.0f;
  UISkillHUDRewardTrails _trails;
  UISkillHUDSubscriptions _subscriptions;
};
