#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "services/HudFace.h"
#include "services/testing/RecordingCharacterTopInfoPlate.h"
#include "services/testing/RecordingDouble.h"

// Records the HUD calls and answers from its fields (provide it with ScopedFace).
class RecordingHud : public HudFace, public RecordingDouble {
 public:
  RecordingHud();
  ~RecordingHud() override;

  void SetActiveSetType(bool active, ActiveSetType type) override;
  void HideSleepMode(bool isOnPlaySceneDestroy) override;
  void SetToSleepModeTime(float seconds, bool resetCheckTime) override;
  bool IsSleepModeShown() override { return sleepModeShown; }
  bool sleepModeShown = false;
  void UpdateWebEvent(int checkAny) override;
  int GetNoticeValue(const std::string& key) override;
  // The notice values GetNoticeValue answers.
  std::map<std::string, int> noticeValues;
  std::vector<PopupNoticeData>* PopupNoticeMessages() override;
  // The popup notice list PopupNoticeMessages hands out.
  std::optional<std::vector<PopupNoticeData>> popupNotices;
  void SetMultiNotice(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& /*notices*/) override;
  // Notes the keys joined by '|' and the value, sets them in noticeValues
  // and noticeStates, and tells the notice listeners once.
  void SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value) override;
  void ClearPopupNotifications() override;
  void SetMultiPostNoticeState(const google::protobuf::RepeatedPtrField<KVNF::Notice>& notices) override;
  bool GetNoticeState(const std::string& key) override;
  // Notes the tab and the count, and lights the tab's notice as the
  // notice manager does (a completable quest among them).
  void SetMissionTabState(const std::string& questTab, const std::vector<const KVNF::Quest*>& quests) override;
  std::string GetMissionNoticeKey(const std::string& questTab) override;
  // Lights the tab's key in noticeStates and tells the notice listeners.
  void SetQuestTabNoticeState(const std::string& questTab, bool lit) override;
  void SetMultiQuestTabNoticeState(const std::vector<std::string>& questTabs, const std::vector<bool>& lit) override;
  std::string GetQuestNoticeKey(const std::string& questTab) override;
  // The details of each notice key NoticeContainsDetail answers from.
  std::map<std::string, std::vector<int>> noticeDetails;
  bool NoticeContainsDetail(const std::string& key, int value) override;
  std::vector<int> NoticeDetails(const std::string& key) override;
  // The maze dungeon types whose notice IsMazeDungeonNotice finds lit.
  std::vector<int> mazeNotices;
  bool IsMazeDungeonNotice(int dungeonType) override;
  // Noted: MazeDungeonOpenSeen(type), MazeDungeonListNotice().
  void SetMazeDungeonOpenSeen(int dungeonType) override;
  void OnMazeDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& result) override;
  // The instant dungeons and groups whose notice is lit; seeing and the
  // list reply are noted (InstantDungeonOpenSeen(id),
  // InstantDungeonRewardSeen(id), InstantDungeonListNotice()).
  std::vector<int> instantDungeonNotices, instantDungeonGroupNotices, instantDungeonGroupTypeNotices;
  bool IsInstantDungeonNotice(int dungeonId) override;
  bool IsInstantDungeonGroupNotice(int groupIndex) override;
  // True for the kinds in instantDungeonGroupTypeNotices.
  bool IsInstantDungeonGroupTypeNotice(int groupType) override;
  void SetInstantDungeonOpenSeen(int dungeonId) override;
  void SetInstantDungeonRewardSeen(int dungeonId) override;
  void OnInstantDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& result) override;
  std::string GetPostBoxNoticeKey(int postIndex) override;
  int SubscribeNoticeInfo(std::function<void()> onUpdate, bool isNotifyImmediate) override;
  void UnsubscribeNoticeInfo(int token) override;
  // The lit notices GetNoticeState answers, the post box notices' count
  // told, and the notice listeners by token (NotifyNotices calls them).
  std::map<std::string, bool> noticeStates;
  int postNoticesTold = 0;
  std::map<int, std::function<void()>> noticeListeners;
  int lastNoticeToken = 0;
  void NotifyNotices();
  // The skill notices: active ones by (kind, key), the weapon tabs with
  // one; a client time marks the notice seen (it goes), a server time
  // raises it.
  bool IsActiveSkillNotice(std::int64_t key, const std::vector<int>& noticeKeys) override;
  void SetSkillNoticeClientTime(int noticeKey, std::int64_t key) override;
  void SetSkillNoticeServerTime(int noticeKey, std::int64_t lastTime, std::int64_t key) override;
  bool IsSkillNotiWeaponTab(int weaponItemType) override;
  std::set<std::pair<int, std::int64_t>> skillNotices;
  std::set<int> noticeWeaponTabs;
  void HideSelectActorInfo(bool value) override;
  void CheckSelectActorInfoGuid(std::int64_t actorId) override;
  void ShowFixedSelectActor(std::int64_t actorId) override;
  void CloseBuffDetailWindows() override;
  void RefreshBuffDetailWindow() override;
  void ShowInteractionBtnControl(bool show) override;
  void SetInteractionBtnInteraction(bool interactable) override;
  void OnHideUI(const std::string& panelType) override;
  std::vector<ActionCenterOption> ActionCenterOptions() override;
  // The entries ActionCenterOptions answers; the switches follow SetActionCenterOption.
  std::vector<ActionCenterOption> actionCenterOptions;
  bool IsActionCenterOptionOn(const std::string& noticeKey) override;
  void SetActionCenterOption(const std::string& noticeKey, bool on) override;
  std::map<std::string, bool> actionCenterSwitches;
  bool HasCharacterInfoHud() override;
  void InitCharacterInfoHud() override;
  void SetCharacterInfoChatOffset(bool value) override;
  void SetHUDLayoutGroupShown(bool shown) override;
  void InitWealthInfoHud() override;
  bool HasMinimapNavigation() override;
  void UpdateMinimapNaviItem(float cameraYaw) override;
  void FindNearMinimapTarget() override;
  void RemoveAllSOSItem() override;
  void AddSOSItem(std::int64_t actorId) override;
  void AddQuestAcceptNaviItem(int actorKey, const engine::Vector3& pos) override;
  void RemoveSOSItem(std::int64_t actorId) override;
  // Noted as ShowChangeChannelBtn(show).
  void ShowChangeChannelBtn(bool show) override;
  void StartChangeChannelExpireTime(double expireSeconds) override;
  void ShowGiveUpButton(bool value) override;
  void SetEnableWorldmap(bool value) override;
  void UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& /*list*/) override;
  void ChangeMinimapPrologue(bool value) override;
  void SetMinimapBattleModeHUD(bool isActive, bool isBattleUser) override;
  void UpdateMinimapDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& dungeonInfo) override;
  void ResetMinimapDungeonPlayerStatus() override;
  void UpdatePortalNaviItem(const std::string& cuid, int index) override;
  bool IsPvpHudOpen() override;
  bool HasHudMenu() override;
  bool hasQuestAndPartyHud = false;
  bool HasQuestAndPartyHud() override { return hasQuestAndPartyHud; }
  void SetHudMenuActive(bool active) override;
  bool HasHudQuickMenu() override;
  void SetHudQuickMenuActive(bool active) override;
  bool HasExpSystemHud() override;
  void ShowExpSystemHud(bool show) override;
  void UpdateHudMenuSubLayer() override;
  void RefreshHudMenuButton() override;
  void RefreshHudMenuNotices() override;
  void SetHudMenuContentsMessage(int contentsButtonType, bool show, const std::string& message) override;
  void PlayHudMenuAnimation(bool open) override;
  void PlayCharacterInformationEdge(bool open) override;
  void SetHudMenuTopButtonDisabled(int contentsButtonType, bool disabled, std::function<void()> onClick) override;
  void ShowMinimapHudPanel() override;
  void SetMinimapHudPanelShown(bool shown) override;
  void SetHudMenuInstantMazeMode(bool on) override;
  void SetQuestAndPartyHudHide() override;
  void SetQuestAndPartyHudHideRevert() override;
  void SetShowTouchDPad(bool value) override;
  void RevertShowTouchDPad() override;
  // The click action of the last top button greyed (none once enabled).
  std::function<void()> disabledTopButtonClick;
  void ChangeHudMenuPrologue(bool value) override;
  void ShowQuestAndPartyHud(bool show) override;
  void PlayQuestAndPartyHudAnimation(bool show, float duration, int tweenType) override;
  void OpenQuestAndPartyHud(engine::Component* parent, int layout) override;
  void CloseBossAppearTimeMessages() override;
  void CloseQuestProgressMessages() override;
  void OpenTopMessageByKey(const std::string& key) override;
  void OpenTopMessageInfinityByKey(const std::string& key) override;
  void CloseTopMessages() override;
  void QuestProgressMessageAddText(const std::string& text, int type) override;
  void OpenQuestTitle(const std::string& quest_id) override;
  void ShowLeftMessage(const std::string& text, int itemKey, int tier) override;
  void SetLeftMessageStop(bool isStop) override;
  void SetNotice(const std::string& key, bool on) override;
  void CloseSpeechBubble(std::int64_t actorId) override;
  void CloseAllSpeechBubbles() override;
  void OpenCharacterInfoHud(engine::Component* parent) override;
  void ShowSpeechBubble(std::int64_t actorId, const std::string& text, float seconds,
                        const std::string& language) override;
  // Notes the parent's name, the id and the text.
  void OpenMessageItemUnder(engine::SceneObject& parent, const std::string& id, const std::string& text,
                            float seconds) override;
  void OpenTopMessage(const std::string& text, float seconds, int layer) override;
  // The texts of the top messages without button, in order.
  std::vector<std::string> topTexts;
  // The button's action is kept for the test to press.
  void OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                const std::string& caption, std::function<void()> action) override;
  void OpenTopSubMessage(const std::string& text, float seconds, int layer) override;
  void OpenProgressMessage(const std::string& text, float seconds) override;
  void PlayWaveTitle(const std::string& text, float seconds) override;
  void OpenBottomMessage(bool underWorldmap) override;
  void CloseBottomMessage() override;
  void OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& /*info*/) override;
  void OpenAllianceWarInfomation(const std::vector<std::string>& leftUserNames,
                                 const std::vector<std::string>& rightUserNames, bool isMyTeamRed) override;
  void OpenStampLevelUp(int stampType, int level) override;
  void OpenPrivateLandLevelUp(int level, const std::string& descriptionKey) override;
  void CloseServantLevelUps() override;
  void OpenServantLevelUp(int actorKey, int level) override;
  void CloseControlActorLevelUps() override;
  bool OpenControlActorLevelUp(int level, std::function<void()> onClose) override;
  void OpenLevelUpStat(int actorKey, int curLevel, int preLevel) override;
  bool IsActorStatusInfoPopupShow() override;
  void UpdateActorStatusInfoStatData() override;
  // A new hidden empty child of `parent` named kStatusPopupName stands for
  // the popup; the toggle and the hide switch it and run its `onHide`.
  engine::SceneObject* AddActorStatusInfoPopup(engine::Transform* parent, std::function<void()> onHide) override;
  // Notes the number of stats.
  void SetActorStatusInfoPopupStats(engine::SceneObject& popup,
                                    const google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats) override;
  bool ToggleActorStatusInfoPopup(engine::SceneObject& popup) override;
  void HideActorStatusInfoPopup(engine::SceneObject& popup) override;
  static constexpr const char* kStatusPopupName = "RecordedActorStatusInfoPopup";
  std::function<void()> statusPopupOnHide;
  void RefreshQuestAndPartyQuest() override;
  void SetQuestAndPartyLayout(int index) override;
  void SetMinimapLayout(int index) override;
  // Whether the level-up view opens, and its close callback once it has.
  bool levelUpViewOpens = true;
  std::function<void()> levelUpViewClose;
  bool statusInfoPopupShown = false;
  void OpenPictorialLevelUp(int level, const std::string& descriptionKey) override;
  bool HasPartyMemberList() override;
  void CheckInstantDungeonPartyList() override;
  void SetPartyListWorldmapShowType(bool on) override;
  void ApplyPartyControl(const KVNF::ThumbnailMonster& /*thumbnail*/) override;
  std::optional<std::int64_t> ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds) override;
  void UpdateShowDamage(engine::SceneObject& layer) override;
  void UpdateShowMessage(engine::SceneObject& layer) override;
  // The test plates (RecordingCharacterTopInfoPlate) an object carries.
  CharacterTopInfoPlate* CharacterTopInfo(engine::SceneObject& plate) override;
  void ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key, int showDurationMs,
                        int showType, const engine::Color& /*color*/, const std::string& iconName) override;
  void ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs, int showType,
                      const engine::Color& /*color*/) override;
  void ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath) override;

  // What the HUD was given, and the answers of the queries.
  bool hasCharacterInfoHud = false;
  bool hasMinimapNavigation = false;
  bool isPvpHudOpen = false;
  bool hasHudMenu = false;
  bool hasHudQuickMenu = false;
  bool hasExpSystemHud = false;
  bool hasPartyMemberList = false;
  // The action of the last top message with a button.
  std::function<void()> topMessageAction;
  // Summoned members by actor key (their actor instance ids).
  std::map<int, std::int64_t> summonMembers;
  // The sleep mode's permissions withdrawn and not granted again.
  std::set<ActiveSetType> withheld;

  // No notice sources: the calls are recorded, nothing is published.
  Core::DataObserver::ISource* SetRollingNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list) override;
  Core::DataObserver::ISource* SetPopupNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list) override;
  void ShowSelectActorInfo(std::int64_t actorId) override;
  void ChangeToTargetOrHide(bool isForceHide) override;
  void QuestProgressMessageAdd(const std::string& messageKey, int type) override;
  bool IsSelectActorInfoShow() override;
  void SetSelectActorInfoEnableCanvas(bool value) override;
  std::int64_t SelectActorInfoActorID() override;
  void SetSelectActorInfoEnable(bool value) override;
  void ShowSelectActorShieldGauge(float value) override;
  void HideSelectActorShieldGauge() override;
  void ShowSelectActorSkillCancelGauge(std::int64_t curHP, std::int64_t maxHP, float value, float startTime,
                                       float totalRemainTime) override;
  void HideSelectActorSkillCancelGauge() override;
  void CheckDPadChangeToCurrentTarget() override;

  bool IsContentsMenuNew(const std::vector<int>& contentsButtonTypes) override;
  void DoActiveNotice(const std::string& notiKey, std::int64_t occurTime, const std::string& param) override;
  void CloseNoticeAtLastTime(const std::string& notiKey) override;
  void ShowIntegratedAlarm() override;
  // The party list keeps the mode, layout and activity set on it; a new
  // layout resets the mode to MaxShow.
  int PartyListShowMode() override;
  void SetPartyListShowMode(int mode) override;
  void SetPartyListLayout(int index) override;
  void SetPartyListActive(bool active) override;
  bool IsPartyListActive() override;
  void PlacePartyList(engine::Transform& parent) override;
  void SetOnAddedPartyMember(std::function<void()> callback) override;
  // The summoned party members the list answers, and the setting views'
  // openings with the auto view's listener.
  std::vector<std::int64_t> partySummons;
  std::vector<std::int64_t> GetPartySummonItemList() override;
  void UpdatePartySummonName(std::int64_t summonActorId, const std::string& nickname) override;
  void AddPartySummonItem(std::int64_t summonActorId) override;
  void OpenHudSettingPk() override;
  std::function<void()> onAutoOptions;
  void OpenHudSettingAuto(std::function<void()> onOptions) override;
  std::set<int> newContentsMenus;
  int partyListShowMode = 0;
  int partyListLayout = -1;
  bool partyListActive = true;
  engine::Transform* partyListParent = nullptr;
  std::function<void()> onAddedPartyMember;
  std::int64_t selectActorInfoActorId = -1;
  bool selectActorInfoShow = false;
  void SetCharacterWeaponType(int weaponType, const std::string& itemTypeIcon) override;
  void SetCharacterTendencyState(int tendencyLevel) override;
  void ShowPartyLeaderIconMe(bool value) override;
  void ShowPartyIconMe(bool isShow, int partyNum) override;
  void SetShowCharacterInfo(bool value) override;
  void SetWealthInfoShowActive(bool isActive) override;
  void RefreshWealthInfo() override;
  void CloseHudQuickMenus() override;
  void PressHudMenuSettingButton() override;
  void OpenContent(const std::string& openType) override;

  void OpenFloorInformationField(int floor) override;
  void OpenFloorInformationDungeon() override;
  void InitMinimapNavigation() override;
  void CheckIntegratedAlarmReOpen() override;

  void SetEnterBossRoom(bool isEnter) override;
  void ShowMinimapNpcTarget(bool show) override;
  void SetHudViewForUIType(HudView view, bool shown) override;
};
