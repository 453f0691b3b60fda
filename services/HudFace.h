#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "services/CharacterTopInfoPlate.h"
#include "services/FaceSlot.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}

namespace Core::DataObserver {
class ISource;
}

namespace KVNF {
class sc_instance_dungeon_list_res;
class LoginResult_PCControl_Notice;
class Notice;
class Quest;
class LoginResult_PCControl_PopupNotice;
class LoginResult_PCControl_RollingNotice;
class PCControlAllianceInfo;
class PCControlFixActor;
class PCControlTTowerDungeon;
class TextItem;
class ThumbnailMonster;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// The HUD: sleep mode, notices, the selected-target panel, the HUD menu,
// the quick menu and the EXP view, info HUDs, the minimap, message nodes,
// level-up views, the party member list and the floating-text layers.
// Its own start, per-frame work and clean-up (the integrated alarm, the
// custom notices, the rescue bubbles, the sleep mode's update and its
// play-scene end, the selected-actor info, the wealth-info sprites) follow
// the scenes through SceneLifecycle.
// Data.Message.DataNotification: one operator popup notice as the HUD's
// notice data keeps it. The texts are keyed by app language ("kor", "eng",
// ...); for an image notice the text is the image address.
struct PopupNoticeData {
  std::int64_t Id = 0;
  std::int64_t StartTime = 0;  // UTC seconds
  std::int64_t EndTime = 0;
  bool ViewNotShowButton = false;
  bool ViewDetailButton = false;
  int PopupType = 0;  // 0 text, 1 image
  bool IsClose = false;  // dealt with; later runs skip it
  std::map<std::string, std::string> Texts;
  std::map<std::string, std::string> DetailUrls;
  std::map<std::string, std::string> Titles;

  // Start < now < end.
  bool IsViewByTime(std::int64_t nowUtcSeconds) const { return StartTime < nowUtcSeconds && nowUtcSeconds < EndTime; }
};

// One entry of the action center as the option window's alarm tab lists
// it: the notice kind's name and the text key of its show switch.
struct ActionCenterOption {
  std::string noticeKey;
  std::string optionStrKey;
};

class HudFace {
 public:
  static constexpr std::string_view kFaceName = "hud";

  // MirelSleepMode.ActiveSetType: power saving may start only while all
  // four permissions are granted.
  enum class ActiveSetType : int { DEFAULT = 4, TUTORIAL = 8, LOADING_SCREEN = 16, RECONNECT = 32 };

  virtual ~HudFace() = default;

  static HudFace& Get() { return FaceSlot<HudFace>::Get(); }

  // ---- MirelSleepMode ----
  // Grants (true) or withdraws (false) one permission.
  virtual void SetActiveSetType(bool active, ActiveSetType type) = 0;
  // Leaves power-save mode.
  virtual void HideSleepMode(bool isOnPlaySceneDestroy) = 0;
  // MirelSleepMode._toSleepModeTime: the idle seconds before power-save
  // mode; with `resetCheckTime` the idle count starts again.
  virtual void SetToSleepModeTime(float seconds, bool resetCheckTime) = 0;
  // Whether the power-save screen is showing.
  virtual bool IsSleepModeShown() = 0;

  // ---- MirelNoticeManager ----
  virtual void UpdateWebEvent(int checkAny) = 0;
  // MirelNoticeManager.GetNoticeValue: the notice value of a key, 0 without one.
  virtual int GetNoticeValue(const std::string& key) = 0;
  // MirelNoticeManager.SetMultiNotice: the server's notice list (the login
  // result's, or a login update's) into the notice tree.
  virtual void SetMultiNotice(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& notices) = 0;
  // MirelNoticeManager.SetMultiNotice: several notices set to one value in a
  // single update (the tree's listeners hear it once).
  virtual void SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value) = 0;
  // PopupSourceNotification.Clear: the popup-notification source emptied.
  virtual void ClearPopupNotifications() = 0;
  // MirelNoticeManager.SetMultiPostNoticeState: the post box's notices (a
  // post box list answer's) into the notice tree.
  virtual void SetMultiPostNoticeState(const google::protobuf::RepeatedPtrField<KVNF::Notice>& notices) = 0;
  // MirelNoticeManager.GetNoticeState: the notice of a key is lit;
  // GetPostBoxNoticeKey names the notice of a post box tab.
  virtual bool GetNoticeState(const std::string& key) = 0;
  // MirelNoticeManager.SetMissionTabState: the mission tab's notice lit
  // while one of its quests is completable; GetMissionNoticeKey names it.
  virtual void SetMissionTabState(const std::string& questTab, const std::vector<const KVNF::Quest*>& quests) = 0;
  virtual std::string GetMissionNoticeKey(const std::string& questTab) = 0;
  // MirelNoticeManager.SetQuestTabNoticeState: the notice of a quest tab
  // ("main", "sub", "board" or "repeat") lit or cleared; GetQuestNoticeKey
  // names it.
  virtual void SetQuestTabNoticeState(const std::string& questTab, bool lit) = 0;
  // MirelNoticeManager.SetMultiQuestTabNoticeState: several quest tabs'
  // notices set in one push (tabs and states pair up by index).
  virtual void SetMultiQuestTabNoticeState(const std::vector<std::string>& questTabs, const std::vector<bool>& lit) = 0;
  virtual std::string GetQuestNoticeKey(const std::string& questTab) = 0;
  // MirelNoticeManager.GetNoticeInfo(key).ContainsDetailInfoList(value):
  // the notice of a key lists the value among its details (false without
  // the notice).
  virtual bool NoticeContainsDetail(const std::string& key, int value) = 0;
  // The notice's detail list (empty without the notice or a list).
  virtual std::vector<int> NoticeDetails(const std::string& key) = 0;
  virtual std::string GetPostBoxNoticeKey(int postIndex) = 0;
  // MirelMazeNotice.IsDungeonNoticeDungeonType: a season of the maze
  // dungeon type opened since the player last looked.
  virtual bool IsMazeDungeonNotice(int dungeonType) = 0;
  // MirelMazeNotice.SetClientDungeonOpenTime: the player has looked at the
  // maze dungeon type's season.
  virtual void SetMazeDungeonOpenSeen(int dungeonType) = 0;
  // MirelMazeNotice.OnResponseInstanceDuingeonNotice: the dungeon list
  // reply's season opening times of the maze.
  virtual void OnMazeDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& result) = 0;
  // MirelInDunNotice.IsDungonNoticeID and IsDungeonNoticeIndex: an instant
  // dungeon, or a dungeon group by its index, opened or with a reward to
  // take since the player last looked.
  virtual bool IsInstantDungeonNotice(int dungeonId) = 0;
  virtual bool IsInstantDungeonGroupNotice(int groupIndex) = 0;
  // MirelInDunNotice.IsDungeonNoticeGroupType: a notice of the dungeon kind
  // (day 0, one 1, three 2).
  virtual bool IsInstantDungeonGroupTypeNotice(int groupType) = 0;
  // MirelInDunNotice.SetClientDungeonOpenTime and SetClientDunegonRewardTime:
  // the player has seen the dungeon's opening, or its rewards.
  virtual void SetInstantDungeonOpenSeen(int dungeonId) = 0;
  virtual void SetInstantDungeonRewardSeen(int dungeonId) = 0;
  // MirelInDunNotice.OnResponseInstanceDuingeonNotice: the dungeon list
  // reply's opening and reward times.
  virtual void OnInstantDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& result) = 0;
  // MirelNoticeManager.SubscribeNoticeInfo: `onUpdate` runs at every change
  // of the notice tree (and at once when asked); the token it answers
  // removes it again (UnsubscribeNoticeInfo).
  virtual int SubscribeNoticeInfo(std::function<void()> onUpdate, bool isNotifyImmediate) = 0;
  virtual void UnsubscribeNoticeInfo(int token) = 0;
  // MirelSkillNotice (the skill screen's red dots; kinds are NoticeKey
  // values: skill_notice_new 13, skill_notice_levelup 14,
  // skill_notice_cp_levelup 15). IsActiveNotice: a notice of one of the
  // kinds is active for the key. SetClientTime: the notice marked seen.
  // SetServerTime: the notice stored with its time (UTC Unix seconds).
  // IsNotiWeaponTab: a skill of the weapon type has an active notice.
  virtual bool IsActiveSkillNotice(std::int64_t key, const std::vector<int>& noticeKeys) = 0;
  virtual void SetSkillNoticeClientTime(int noticeKey, std::int64_t key) = 0;
  virtual void SetSkillNoticeServerTime(int noticeKey, std::int64_t lastTime, std::int64_t key) = 0;
  virtual bool IsSkillNotiWeaponTab(int weaponItemType) = 0;

  // ---- MirelSelectActorInfo ----
  virtual void HideSelectActorInfo(bool value) = 0;
  // CheckGuid: shows the panel again for the actor when it is a production
  // actor whose guid the panel shows; else nothing.
  virtual void CheckSelectActorInfoGuid(std::int64_t actorId) = 0;
  // Shows the actor, marked fixed, when it exists and the UI manager exists.
  virtual void ShowFixedSelectActor(std::int64_t actorId) = 0;
  virtual void CloseBuffDetailWindows() = 0;
  // UIBuffDetailWnd.Refresh of the open buff detail window, when there is
  // one: rebuilds its current tab when its buffs changed since.
  virtual void RefreshBuffDetailWindow() = 0;
  // MirelInteractionBtnControl.Show on its default instance, when there is
  // one: the interaction button shows (true) or hides.
  virtual void ShowInteractionBtnControl(bool show) = 0;
  // MirelInteractionBtnControl.SetBtnInteraction on its default instance,
  // once the skill HUD has been opened: the interaction button can be
  // tapped (true) or not.
  virtual void SetInteractionBtnInteraction(bool interactable) = 0;
  // MirelIntegratedAlarm.OnHideUI: the action-center entries that open a
  // panel type close with it.
  virtual void OnHideUI(const std::string& panelType) = 0;
  // MirelIntegratedAlarm's entries in the order it holds them (none before
  // the play scene built them), and the player's show switch of each kind
  // (GameOptionContext.IsOnOffOptionValue / SetOnOffOptionValue: stored at
  // once; switching a kind off takes its listed entry away).
  virtual std::vector<ActionCenterOption> ActionCenterOptions() = 0;
  virtual bool IsActionCenterOptionOn(const std::string& noticeKey) = 0;
  virtual void SetActionCenterOption(const std::string& noticeKey, bool on) = 0;

  // ---- info HUDs (each only when open) ----
  virtual bool HasCharacterInfoHud() = 0;
  virtual void InitCharacterInfoHud() = 0;
  // UICharacterInfoHUDPanel.SetChatOffset: its touch pad moves aside for a
  // chat picker (true) or back (false).
  virtual void SetCharacterInfoChatOffset(bool value) = 0;
  // The last opened UIHUDLayoutGroup view shown or hidden.
  virtual void SetHUDLayoutGroupShown(bool shown) = 0;
  virtual void InitWealthInfoHud() = 0;
  // UICharacterInfoHUDPanel.ShowGiveUpBtn: the dungeon give-up button of
  // the HUD character panel (only while it is open).
  virtual void ShowGiveUpButton(bool value) = 0;

  // ---- the minimap view with its navigation bar (only when open) ----
  virtual bool HasMinimapNavigation() = 0;
  // UIMinimapNpcTarget.FindNearTarget: the open minimap view picks the
  // nearest target (nothing while it is closed).
  virtual void FindNearMinimapTarget() = 0;
  // UILocationNavigation.UpdateNaviItem of the open minimap view: the
  // compass turned by the camera yaw in degrees (nothing while it is closed).
  virtual void UpdateMinimapNaviItem(float cameraYaw) = 0;
  virtual void RemoveAllSOSItem() = 0;
  // UILocationNavigation.AddSOSItem / RemoveSOSItem: the compass marker of a
  // downed player who may be rescued (only while the view is open).
  virtual void AddSOSItem(std::int64_t actorId) = 0;
  // UILocationNavigation.AddQuestItem(Quest_Accept): the compass marker of
  // an NPC that gives a quest, at `pos` (only while the view is open).
  virtual void AddQuestAcceptNaviItem(int actorKey, const engine::Vector3& pos) = 0;
  virtual void RemoveSOSItem(std::int64_t actorId) = 0;
  // UILocationNavigation.ShowChangeChannelBtn: the navigation bar's
  // channel-change button shown or hidden (only while the view is open).
  virtual void ShowChangeChannelBtn(bool show) = 0;
  // UILocationNavigation.StartChangeChannelExpireTime: the channel-change
  // countdown of the navigation bar (only while the view is open).
  virtual void StartChangeChannelExpireTime(double expireSeconds) = 0;
  virtual void SetEnableWorldmap(bool value) = 0;
  virtual void UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& list) = 0;
  virtual void ChangeMinimapPrologue(bool value) = 0;
  // UIMinimapNpcTarget.SetBattleModeHUD, UpdateDungeonPlayerStatus and
  // ResetDungeonPlayerStatus of the open minimap view: the boss challenge's
  // battle look and its fighters' list (nothing while the view is closed).
  virtual void SetMinimapBattleModeHUD(bool isActive, bool isBattleUser) = 0;
  virtual void UpdateMinimapDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& dungeonInfo) = 0;
  virtual void ResetMinimapDungeonPlayerStatus() = 0;
  // UIMinimapNpcTarget.uiLocationNavigation.UpdatePortalNaviItem of a capsule's portal.
  virtual void UpdatePortalNaviItem(const std::string& cuid, int index) = 0;
  virtual bool IsPvpHudOpen() = 0;

  // ---- UIHUDMenu, UIHUDQuickMenu, UIExpSystemHUDPanel, the quest-and-party HUD ----
  virtual bool HasHudMenu() = 0;
  virtual void SetHudMenuActive(bool active) = 0;
  virtual bool HasHudQuickMenu() = 0;
  virtual void SetHudQuickMenuActive(bool active) = 0;
  virtual bool HasExpSystemHud() = 0;
  virtual void ShowExpSystemHud(bool show) = 0;
  virtual void UpdateHudMenuSubLayer() = 0;
  virtual void RefreshHudMenuButton() = 0;
  // UIHUDMenu.NoticeUpdate with no data on the open HUD menu: its red dots
  // read again; nothing while no HUD menu is open.
  virtual void RefreshHudMenuNotices() = 0;
  virtual void ChangeHudMenuPrologue(bool value) = 0;
  // UIHUDMenu.SetContentsMessage of the last opened HUD menu: the bubble
  // text of a contents button (ContentsButtonType) shown or hidden;
  // nothing while no HUD menu is open.
  virtual void SetHudMenuContentsMessage(int contentsButtonType, bool show, const std::string& message) = 0;
  virtual void ShowQuestAndPartyHud(bool show) = 0;
  // UIHUDQuestAndParty.ShowAnimationPlay / HideAnimationPlay: the quest and
  // party block slides in or out over `duration` seconds with the ease
  // `tweenType` (the tween components' numbering); nothing while it is not open.
  virtual void PlayQuestAndPartyHudAnimation(bool show, float duration, int tweenType) = 0;
  // A UIHUDQuestAndParty view is open.
  virtual bool HasQuestAndPartyHud() = 0;
  // UIHUDQuestAndParty opened (or got) as a child of `parent` (null: on the
  // Hud layer) and given that layout.
  virtual void OpenQuestAndPartyHud(engine::Component* parent, int layout) = 0;
  // Every open UIBossAppearTimeMessage closed (not at once).
  virtual void CloseBossAppearTimeMessages() = 0;
  // Every open UIMessageQuestProgress closed (not at once).
  virtual void CloseQuestProgressMessages() = 0;
  // UIHUDMenu.PlayAnimation(Open or Close) of the open HUD menu, and the
  // character information HUD's edge element played open or closed (each
  // only while its view is open).
  virtual void PlayHudMenuAnimation(bool open) = 0;
  virtual void PlayCharacterInformationEdge(bool open) = 0;
  // UIHUDMenu.GetTopButton(type).SetDisable(disabled, onClick) of the open
  // HUD menu: the top button greyed, onClick run when it is tapped greyed.
  virtual void SetHudMenuTopButtonDisabled(int contentsButtonType, bool disabled, std::function<void()> onClick) = 0;
  // The open minimap target view shows its HUD panel in its minimap mode.
  virtual void ShowMinimapHudPanel() = 0;
  // UIMinimapNpcTarget.SetShowHUDPanel of the open minimap target view: its
  // whole HUD panel shown or hidden (nothing while the view is closed).
  virtual void SetMinimapHudPanelShown(bool shown) = 0;

  // ---- the field HUD in the instant maze (each only while its view is open) ----
  // UIHUDMenu.SetInstantMazeMode of the open HUD menu: its root and quick
  // menu hidden while on, shown when off.
  virtual void SetHudMenuInstantMazeMode(bool on) = 0;
  // UIHUDQuestAndParty.SetHUDHide of the open block hides its tabs and
  // lists; SetHUDHideRevert shows the tabs and gives the lists back the
  // visibility of the last tab selection.
  virtual void SetQuestAndPartyHudHide() = 0;
  virtual void SetQuestAndPartyHudHideRevert() = 0;
  // UICharacterInfoHUDPanel.SetShowTouchDPad shows or hides the touch pad;
  // RevertShowTouchDPad gives it back its earlier state.
  virtual void SetShowTouchDPad(bool value) = 0;
  virtual void RevertShowTouchDPad() = 0;

  // ---- message nodes and level-up views ----
  virtual void OpenTopMessageByKey(const std::string& key) = 0;
  // Shortcut.Message.TopOpen.SetInfinityByKey, run: the localised text stays
  // until the top messages close.
  virtual void OpenTopMessageInfinityByKey(const std::string& key) = 0;
  // Shortcut.Message.TopClose, run: every top message closes.
  virtual void CloseTopMessages() = 0;
  // The left-side item toast (Shortcut.Message.Left) with its item and tier.
  virtual void ShowLeftMessage(const std::string& text, int itemKey, int tier) = 0;
  // Shortcut.Message.LeftStop with Set(isStop), run: the left gain list
  // pauses or resumes (only while its view is open).
  virtual void SetLeftMessageStop(bool isStop) = 0;
  // MirelNoticeManager: a notice dot on or off (no detail list).
  virtual void SetNotice(const std::string& key, bool on) = 0;
  // Shortcut.HUD.SpeechBubble.AddAndSet: the speech balloon over the actor
  // of that instance id for `seconds` (nothing without such an actor).
  virtual void ShowSpeechBubble(std::int64_t actorId, const std::string& text, float seconds,
                                const std::string& language) = 0;
  // Shortcut.HUD.SpeechBubble.Close: the actor's speech balloon goes.
  virtual void CloseSpeechBubble(std::int64_t actorId) = 0;
  // Every open speech balloon goes (a dialog's end).
  virtual void CloseAllSpeechBubbles() = 0;
  // UICharacterInfoHUDPanel.OpenAndGet: the character info panel opened
  // under `parent` (a view's component), or on its own layer without one.
  virtual void OpenCharacterInfoHud(engine::Component* parent) = 0;
  // A message line (UI.Message.UIMessageItem) opened under a view's own
  // frame with the id (the line of that id already open shows the new
  // text), showing the finished text for `seconds`.
  virtual void OpenMessageItemUnder(engine::SceneObject& parent, const std::string& id, const std::string& text,
                                    float seconds) = 0;
  // A top message with a finished text, shown for `seconds` on `layer`.
  virtual void OpenTopMessage(const std::string& text, float seconds, int layer) = 0;
  // The same line with a button (Shortcut.Message.TopOpen.SetButton): its
  // type, caption and the action the press runs.
  virtual void OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                        const std::string& caption, std::function<void()> action) = 0;
  // Shortcut.Message.TopSubOpen.Set(text, duration, layer), run.
  virtual void OpenTopSubMessage(const std::string& text, float seconds, int layer) = 0;
  // Shortcut.Message.Progress.Set(text, duration) with Open(), run.
  virtual void OpenProgressMessage(const std::string& text, float seconds) = 0;
  // UIWaveTitleHUD opened and Play(text, seconds).
  virtual void PlayWaveTitle(const std::string& text, float seconds) = 0;
  virtual void OpenBottomMessage(bool underWorldmap) = 0;
  virtual void CloseBottomMessage() = 0;
  virtual void OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& info) = 0;
  // Shortcut.Message.AllianceWarInfomation.SetData(left, right,
  // isMyTeamRed), Open, executed: the alliance war banner with both teams'
  // player lines.
  virtual void OpenAllianceWarInfomation(const std::vector<std::string>& leftUserNames,
                                         const std::vector<std::string>& rightUserNames, bool isMyTeamRed) = 0;
  // Closes every pictorial level-up view, opens one with the level and the
  // description of the key.
  virtual void OpenPictorialLevelUp(int level, const std::string& descriptionKey) = 0;
  // UILevelUpStamp: closes every open stamp level-up view, opens one and
  // sets it to (stamp_type, level).
  virtual void OpenStampLevelUp(int stampType, int level) = 0;
  // UILevelUpPrivateLand: opens the view with the level and the
  // description of the key.
  virtual void OpenPrivateLandLevelUp(int level, const std::string& descriptionKey) = 0;
  // UILevelUpServant: closes every open servant level-up view; the open
  // form closes them too, then opens one set to (actor_key, level).
  virtual void CloseServantLevelUps() = 0;
  virtual void OpenServantLevelUp(int actorKey, int level) = 0;
  // UILevelUpControlActor: closes every open level-up view of the local
  // player; opens one with the level, `onClose` running once when it
  // closes. False (and no call) when no view opened.
  virtual void CloseControlActorLevelUps() = 0;
  virtual bool OpenControlActorLevelUp(int level, std::function<void()> onClose) = 0;
  // UILevelUpStat: closes every open stat view, opens one and shows the
  // stats of the actor row from `preLevel` to `curLevel`.
  virtual void OpenLevelUpStat(int actorKey, int curLevel, int preLevel) = 0;
  // UIActorStatusInfoPopup.IsShow, and UpdateStatData of the shown popup.
  virtual bool IsActorStatusInfoPopupShow() = 0;
  virtual void UpdateActorStatusInfoStatData() = 0;
  // A UIActorStatusInfoPopup of its own for another character's stats: a
  // hidden child of `parent`, `onHide` running whenever it hides; none
  // without its template. The three operations after take that object.
  virtual engine::SceneObject* AddActorStatusInfoPopup(engine::Transform* parent, std::function<void()> onHide) = 0;
  // SetData: the detailed stats the popup lists.
  virtual void SetActorStatusInfoPopupStats(engine::SceneObject& popup,
                                            const google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats) = 0;
  // ShowPopup: hides the shown popup, else shows it; true when now shown.
  virtual bool ToggleActorStatusInfoPopup(engine::SceneObject& popup) = 0;
  // Hide (its stat tooltip too).
  virtual void HideActorStatusInfoPopup(engine::SceneObject& popup) = 0;
  // UIHUDQuestAndParty.RefreshQuest of the open view.
  virtual void RefreshQuestAndPartyQuest() = 0;
  // UIHUDQuestAndParty.SetLayout of the open view: the HUD layout chosen in
  // the settings applied to the block, its quest list and its party list.
  virtual void SetQuestAndPartyLayout(int index) = 0;
  // UIMinimapNpcTarget.SetLayout of the open view: the same layout applied
  // to the minimap area.
  virtual void SetMinimapLayout(int index) = 0;

  // ---- UIPartyMemberListPanel (through the quest-and-party HUD) ----
  virtual bool HasPartyMemberList() = 0;
  virtual void CheckInstantDungeonPartyList() = 0;
  // UIPartyMemberListPanel.SetShowTypeStatus(Worldmap, on): the list in its
  // world map form (no party exit button) while the world map shows, or
  // back in its HUD form; nothing without the list.
  virtual void SetPartyListWorldmapShowType(bool on) = 0;
  virtual void ApplyPartyControl(const KVNF::ThumbnailMonster& thumbnail) = 0;
  // The summoned-member entry of an actor key shows its rescue countdown;
  // gives the entry's actor instance id, none without such an entry.
  virtual std::optional<std::int64_t> ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds) = 0;

  // ---- the floating-text layers the play scene made from their templates ----
  // UICharacterShowDamage.UpdateShowDamage on the damage layer's component.
  virtual void UpdateShowDamage(engine::SceneObject& layer) = 0;
  // UICharacterShowPKMessage.UpdateShowMessage on the PK layer's component.
  virtual void UpdateShowMessage(engine::SceneObject& layer) = 0;
  // UICharacterShowDamage.ShowDamageStrKey and ShowDamageLong on the play
  // scene's damage layer: a text over the actor `actorId` caused by
  // `ownerId`, after `showDurationMs`, of a ShowDamageType kind (nothing
  // without the layer or the actors).
  virtual void ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key,
                                int showDurationMs, int showType, const engine::Color& color,
                                const std::string& iconName) = 0;
  virtual void ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs,
                              int showType, const engine::Color& color) = 0;
  // UICharacterShowPKMessage.ShowPKMessage(actor, itemCount, type, iconPath)
  // on the PK layer; `type` 0 (PK_Kill, "+n") or 1 (PK_Died, "-n").
  virtual void ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath) = 0;

  // ---- the actors' screen plates ----
  // The template the top-info manager makes its plates from, and the
  // plate on one made from it; none for another object (or without the HUD).
  static constexpr const char* kCharacterTopInfoTemplate = "UICharacterTopInfo";
  virtual CharacterTopInfoPlate* CharacterTopInfo(engine::SceneObject& plate) = 0;

  // ---- operator notices (data-observer sources) ----
  // Data.Message.RollingSourceNotification.Set and PopupSourceNotification.Set:
  // one notification per notice, the source marked updated (an absent or
  // empty list only marks it not updated); the source for the update pass,
  // none without the HUD.
  virtual Core::DataObserver::ISource* SetRollingNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list) = 0;
  virtual Core::DataObserver::ISource* SetPopupNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list) = 0;
  // PopupTargetNotification.Messages: the popup notices by ascending id,
  // whose IsClose marks the notice player sets; none without a list.
  virtual std::vector<PopupNoticeData>* PopupNoticeMessages() = 0;

  // MirelSelectActorInfo.Show(actor) and ChangeToTargetOrHide(isForceHide).
  virtual void ShowSelectActorInfo(std::int64_t actorId) = 0;
  virtual void ChangeToTargetOrHide(bool isForceHide) = 0;
  // Shortcut.Message.QuestProgressMessageAdd.SetByKey(key, type).Execute.
  static constexpr int kMsgQuestTimeLimit = 2;  // eMsgQuestTimeLimit
  virtual void QuestProgressMessageAdd(const std::string& messageKey, int type) = 0;
  // The same with a finished text (QuestProgressMessageAdd.Set(text, type)).
  virtual void QuestProgressMessageAddText(const std::string& text, int type) = 0;
  // Shortcut.Message.QuestTitle: Set(quest_id), Open, Execute.
  virtual void OpenQuestTitle(const std::string& quest_id) = 0;
  // ---- MirelSelectActorInfo (default instance) ----
  // IsShow, and SetEnableCanvas: its own canvas follows the HUD canvas.
  virtual bool IsSelectActorInfoShow() = 0;
  virtual void SetSelectActorInfoEnableCanvas(bool value) = 0;
  // ActorID: the instance id of the actor or party member shown, -1 for none.
  virtual std::int64_t SelectActorInfoActorID() = 0;
  // Enable: while false the panel shows nothing (the capsule entry's end
  // sets it again).
  virtual void SetSelectActorInfoEnable(bool value) = 0;
  // The panel's shield gauge at `value` (0 to 1) or hidden, and its
  // skill-cancel gauge (the target's HP against the cast, the bar value, the
  // seconds gone and the whole cast time) or hidden; nothing without a view.
  virtual void ShowSelectActorShieldGauge(float value) = 0;
  virtual void HideSelectActorShieldGauge() = 0;
  virtual void ShowSelectActorSkillCancelGauge(std::int64_t curHP, std::int64_t maxHP, float value, float startTime,
                                               float totalRemainTime) = 0;
  virtual void HideSelectActorSkillCancelGauge() = 0;
  // Each d-pad position request: a shown actor that is not the control
  // actor's target and is out of its reach gives way to the target.
  virtual void CheckDPadChangeToCurrentTarget() = 0;

  // ---- the notice manager and the action center, as the HUD menu asks them ----
  // MirelNoticeManager.IsContentsMenuNew: any of the ContentsButtonType
  // values has its notice group set (the custom notices included).
  virtual bool IsContentsMenuNew(const std::vector<int>& contentsButtonTypes) = 0;
  // MirelIntegratedAlarm.DoActiveNotice(notiKey, occurTime, paramValueStr).
  virtual void DoActiveNotice(const std::string& notiKey, std::int64_t occurTime, const std::string& param) = 0;
  // MirelIntegratedAlarm.CloseNotice(notiKey, MirelNoticeManager.GetNoticeLastTime(notiKey)):
  // the action-center entry of the kind closes up to its last change.
  virtual void CloseNoticeAtLastTime(const std::string& notiKey) = 0;
  // MirelIntegratedAlarm.Show: the action center, or the top message of
  // "action_center_list_null" without items.
  virtual void ShowIntegratedAlarm() = 0;

  // ---- UIPartyMemberListPanel, the party section of the quest-and-party block ----
  // Show modes: MaxShow 0, MinShow 1.
  virtual int PartyListShowMode() = 0;
  virtual void SetPartyListShowMode(int mode) = 0;
  // SetLayout(index): a different layout also resets the show mode to MaxShow.
  virtual void SetPartyListLayout(int index) = 0;
  virtual void SetPartyListActive(bool active) = 0;
  virtual bool IsPartyListActive() = 0;
  // The party list, opened when needed, goes under `parent` (the block's
  // section place), keeping its local placement.
  virtual void PlacePartyList(engine::Transform& parent) = 0;
  // onAddedPartyMember: run when a member is added (replaces the earlier one).
  virtual void SetOnAddedPartyMember(std::function<void()> callback) = 0;
  // UIPartyMemberListPanel.GetSummonItemList: the instance ids of the
  // summoned members the party list shows; none without the list.
  virtual std::vector<std::int64_t> GetPartySummonItemList() = 0;
  // UIPartyMemberListPanel.UpdateItem(summonId, nickname): the summoned
  // member's entry of that instance id shows the name (nothing without the
  // list or the entry).
  virtual void UpdatePartySummonName(std::int64_t summonActorId, const std::string& nickname) = 0;
  // UIPartyMemberListPanel.AddSummonItem: the summoned member's entry of
  // that instance id joins the list (nothing without the list or when it
  // is there already).
  virtual void AddPartySummonItem(std::int64_t summonActorId) = 0;

  // ---- the skill HUD's setting views ----
  // UIHudSettingPk opens; UIHudSettingAuto opens with a listener that hears
  // the auto-battle options as they are and after each change.
  virtual void OpenHudSettingPk() = 0;
  virtual void OpenHudSettingAuto(std::function<void()> onOptions) = 0;

  // ---- UIHUDCharacterInformation, the player's portrait (only while open) ----
  // SetWeaponType(type, itemTypeIcon): the controlled actor's weapon part
  // loaded; SetTendencyState(tendency_level): its base model loaded, or
  // its tendency changed.
  virtual void SetCharacterWeaponType(int weaponType, const std::string& itemTypeIcon) = 0;
  virtual void SetCharacterTendencyState(int tendencyLevel) = 0;
  // The party manager's marks: the leader mark, and the party number icon
  // ("P" and the number).
  virtual void ShowPartyLeaderIconMe(bool value) = 0;
  virtual void ShowPartyIconMe(bool isShow, int partyNum) = 0;
  // SetShowCharacterInfo: the block's root shown or hidden.
  virtual void SetShowCharacterInfo(bool value) = 0;

  // ---- UIWealthInfoHUD, the resource bar (only while open) ----
  // SetShowActive shows or hides its root; Refresh shows it only while no
  // content panel, top bar view or boss target panel is shown.
  virtual void SetWealthInfoShowActive(bool isActive) = 0;
  virtual void RefreshWealthInfo() = 0;

  // ---- the HUD menus, as the keyboard's hot keys press them ----
  // UIHUDQuickMenu.CloseAll(false): every open quick-menu view closes.
  virtual void CloseHudQuickMenus() = 0;
  // UIHUDMenu.OnSettingButtonClicked of the open HUD menu, which opens the
  // quick menu (nothing while the menu is closed).
  virtual void PressHudMenuSettingButton() = 0;
  // Shortcut.ContentsUI.ContentOpen.SetOpenType(openType), run: the content
  // of that quick-menu key opens ("pvp").
  virtual void OpenContent(const std::string& openType) = 0;

  // ---- the floor title and the minimap's compass on an area entry ----
  // FloorInformation.Field(floor).Open() and Dungeon().Open(), run: the
  // map title of a field floor, or of the instant dungeon of the current
  // stage.
  virtual void OpenFloorInformationField(int floor) = 0;
  virtual void OpenFloorInformationDungeon() = 0;
  // UIMinimapNpcTarget.uiLocationNavigation InitNavi and SetStageName: the
  // open minimap's compass marks the portals of the local player's capsule
  // anew and names the current stage (nothing while it is closed).
  virtual void InitMinimapNavigation() = 0;
  // MirelIntegratedAlarm.CheckReOpen: after an entry into another server map
  // unit, the action-center entries closed for a while come back.
  virtual void CheckIntegratedAlarmReOpen() = 0;

  // ---- the local player's capsule ----
  // UIHUDQuestAndParty.SetEnterBossRoom of the open block: in a boss room
  // its tabs are locked on the party list.
  virtual void SetEnterBossRoom(bool isEnter) = 0;
  // The last opened minimap view (UIMinimapNpcTarget) switched on or off.
  virtual void ShowMinimapNpcTarget(bool show) = 0;

  // ---- the HUD views as a kind (BaseUIView<T>.SetViewForUIType) ----
  // Every open view of the kind shown or hidden, and views of the kind
  // opened later shown the same way until it changes again (or the kind's
  // last view closes). The quest-and-party block takes its party section
  // (UIPartyMemberListPanel) with it.
  enum class HudView : int {
    LayoutGroup = 0,         // UIHUDLayoutGroup
    MinimapNpcTarget = 1,    // UIMinimapNpcTarget
    CharacterInfoPanel = 2,  // UICharacterInfoHUDPanel
    QuestAndParty = 3,       // UIHUDQuestAndParty
    Menu = 4,                // UIHUDMenu
    ExpSystem = 5,           // UIExpSystemHUDPanel
    CharacterInformation = 6,  // UIHUDCharacterInformation, the player's portrait
  };
  virtual void SetHudViewForUIType(HudView view, bool shown) = 0;
};
