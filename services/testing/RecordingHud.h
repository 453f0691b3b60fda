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
  void SetActiveSetType(bool active, ActiveSetType type) override {
    Note("SetActiveSetType", active, static_cast<int>(type));
    if (active) {
      withheld.erase(type);
    } else {
      withheld.insert(type);
    }
  }
  void HideSleepMode(bool isOnPlaySceneDestroy) override { Note("HideSleepMode", isOnPlaySceneDestroy); }
  void SetToSleepModeTime(float seconds, bool resetCheckTime) override {
    Note("SetToSleepModeTime", seconds, resetCheckTime);
  }
  void UpdateWebEvent(int checkAny) override { Note("UpdateWebEvent", checkAny); }
  int GetNoticeValue(const std::string& key) override {
    auto it = noticeValues.find(key);
    return it == noticeValues.end() ? 0 : it->second;
  }
  // The notice values GetNoticeValue answers.
  std::map<std::string, int> noticeValues;
  std::vector<PopupNoticeData>* PopupNoticeMessages() override { return popupNotices ? &*popupNotices : nullptr; }
  // The popup notice list PopupNoticeMessages hands out.
  std::optional<std::vector<PopupNoticeData>> popupNotices;
  void SetMultiNotice(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& /*notices*/) override {
    Note("SetMultiNotice");
  }
  void ClearPopupNotifications() override { Note("ClearPopupNotifications"); }
  void SetOwnedSkillKeys(const std::vector<int>& keys) override { ownedSkillKeys = keys; }
  // The skill notices: active ones by (kind, key), the weapon tabs with
  // one; a client time marks the notice seen (it goes), a server time
  // raises it.
  bool IsActiveSkillNotice(std::int64_t key, const std::vector<int>& noticeKeys) override {
    for (int kind : noticeKeys) {
      if (skillNotices.count({kind, key})) return true;
    }
    return false;
  }
  void SetSkillNoticeClientTime(int noticeKey, std::int64_t key) override {
    Note("SetSkillNoticeClientTime", noticeKey, key);
    skillNotices.erase({noticeKey, key});
  }
  void SetSkillNoticeServerTime(int noticeKey, std::int64_t lastTime, std::int64_t key) override {
    Note("SetSkillNoticeServerTime", noticeKey, lastTime > 0, key);
    skillNotices.insert({noticeKey, key});
  }
  bool IsSkillNotiWeaponTab(int weaponItemType) override { return noticeWeaponTabs.count(weaponItemType) > 0; }
  std::set<std::pair<int, std::int64_t>> skillNotices;
  std::set<int> noticeWeaponTabs;
  void HideSelectActorInfo(bool value) override { Note("HideSelectActorInfo", value); }
  void ShowFixedSelectActor(std::int64_t actorId) override { Note("ShowFixedSelectActor", actorId); }
  void CloseBuffDetailWindows() override { Note("CloseBuffDetailWindows"); }
  void OnHideUI(const std::string& panelType) override { Note("OnHideUI", panelType); }
  std::vector<ActionCenterOption> ActionCenterOptions() override { return actionCenterOptions; }
  // The entries ActionCenterOptions answers; the switches follow SetActionCenterOption.
  std::vector<ActionCenterOption> actionCenterOptions;
  bool IsActionCenterOptionOn(const std::string& noticeKey) override {
    auto it = actionCenterSwitches.find(noticeKey);
    return it == actionCenterSwitches.end() || it->second;
  }
  void SetActionCenterOption(const std::string& noticeKey, bool on) override {
    Note("SetActionCenterOption", noticeKey, on);
    actionCenterSwitches[noticeKey] = on;
  }
  std::map<std::string, bool> actionCenterSwitches;
  bool HasCharacterInfoHud() override { return hasCharacterInfoHud; }
  void InitCharacterInfoHud() override { Note("InitCharacterInfoHud"); }
  void InitWealthInfoHud() override { Note("InitWealthInfoHud"); }
  bool HasMinimapNavigation() override { return hasMinimapNavigation; }
  void FindNearMinimapTarget() override { Note("FindNearMinimapTarget"); }
  void RemoveAllSOSItem() override { Note("RemoveAllSOSItem"); }
  void AddSOSItem(std::int64_t actorId) override { Note("AddSOSItem", actorId); }
  void RemoveSOSItem(std::int64_t actorId) override { Note("RemoveSOSItem", actorId); }
  void StartChangeChannelExpireTime(double expireSeconds) override { Note("StartChangeChannelExpireTime", expireSeconds); }
  void ShowGiveUpButton(bool value) override { Note("ShowGiveUpButton", value); }
  void SetEnableWorldmap(bool value) override { Note("SetEnableWorldmap", value); }
  void UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& /*list*/) override {
    Note("UpdateDungeonBossStatus");
  }
  void ChangeMinimapPrologue(bool value) override { Note("ChangeMinimapPrologue", value); }
  void UpdatePortalNaviItem(const std::string& cuid, int index) override { Note("UpdatePortalNaviItem", cuid, index); }
  bool IsPvpHudOpen() override { return isPvpHudOpen; }
  bool HasHudMenu() override { return hasHudMenu; }
  void SetHudMenuActive(bool active) override { Note("SetHudMenuActive", active); }
  bool HasHudQuickMenu() override { return hasHudQuickMenu; }
  void SetHudQuickMenuActive(bool active) override { Note("SetHudQuickMenuActive", active); }
  bool HasExpSystemHud() override { return hasExpSystemHud; }
  void ShowExpSystemHud(bool show) override { Note("ShowExpSystemHud", show); }
  void UpdateHudMenuSubLayer() override { Note("UpdateHudMenuSubLayer"); }
  void RefreshHudMenuButton() override { Note("RefreshHudMenuButton"); }
  void ChangeHudMenuPrologue(bool value) override { Note("ChangeHudMenuPrologue", value); }
  void ShowQuestAndPartyHud(bool show) override { Note("ShowQuestAndPartyHud", show); }
  void OpenTopMessageByKey(const std::string& key) override { Note("OpenTopMessageByKey", key); }
  void ShowLeftMessage(const std::string& text, int itemKey, int tier) override {
    Note("ShowLeftMessage", text, itemKey, tier);
  }
  void SetLeftMessageStop(bool isStop) override { Note("SetLeftMessageStop", isStop); }
  void SetNotice(const std::string& key, bool on) override { Note("SetNotice", key, on); }
  void OpenTopMessage(const std::string& text, float seconds, int layer) override {
    Note("OpenTopMessage", text, seconds, layer);
    topTexts.push_back(text);
  }
  // The texts of the top messages without button, in order.
  std::vector<std::string> topTexts;
  // The button's action is kept for the test to press.
  void OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                const std::string& caption, std::function<void()> action) override {
    Note("OpenTopMessageWithButton", text, seconds, layer, buttonType, caption);
    topMessageAction = std::move(action);
  }
  void OpenTopSubMessage(const std::string& text, float seconds, int layer) override {
    Note("OpenTopSubMessage", text, seconds, layer);
  }
  void OpenProgressMessage(const std::string& text, float seconds) override {
    Note("OpenProgressMessage", text, seconds);
  }
  void PlayWaveTitle(const std::string& text, float seconds) override { Note("PlayWaveTitle", text, seconds); }
  void OpenBottomMessage(bool underWorldmap) override { Note("OpenBottomMessage", underWorldmap); }
  void CloseBottomMessage() override { Note("CloseBottomMessage"); }
  void OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& /*info*/) override {
    Note("OpenTowerOfOrdealMessage");
  }
  void OpenStampLevelUp(int stampType, int level) override { Note("OpenStampLevelUp", stampType, level); }
  void OpenPrivateLandLevelUp(int level, const std::string& descriptionKey) override {
    Note("OpenPrivateLandLevelUp", level, descriptionKey);
  }
  void CloseServantLevelUps() override { Note("CloseServantLevelUps"); }
  void OpenServantLevelUp(int actorKey, int level) override { Note("OpenServantLevelUp", actorKey, level); }
  void CloseControlActorLevelUps() override { Note("CloseControlActorLevelUps"); }
  bool OpenControlActorLevelUp(int level, std::function<void()> onClose) override {
    Note("OpenControlActorLevelUp", level);
    if (!levelUpViewOpens) return false;
    levelUpViewClose = std::move(onClose);
    return true;
  }
  void OpenLevelUpStat(int actorKey, int curLevel, int preLevel) override {
    Note("OpenLevelUpStat", actorKey, curLevel, preLevel);
  }
  bool IsActorStatusInfoPopupShow() override { return statusInfoPopupShown; }
  void UpdateActorStatusInfoStatData() override { Note("UpdateActorStatusInfoStatData"); }
  void RefreshQuestAndPartyQuest() override { Note("RefreshQuestAndPartyQuest"); }
  // Whether the level-up view opens, and its close callback once it has.
  bool levelUpViewOpens = true;
  std::function<void()> levelUpViewClose;
  bool statusInfoPopupShown = false;
  void OpenPictorialLevelUp(int level, const std::string& descriptionKey) override {
    Note("OpenPictorialLevelUp", level, descriptionKey);
  }
  bool HasPartyMemberList() override { return hasPartyMemberList; }
  void CheckInstantDungeonPartyList() override { Note("CheckInstantDungeonPartyList"); }
  void ApplyPartyControl(const KVNF::ThumbnailMonster& /*thumbnail*/) override { Note("ApplyPartyControl"); }
  std::optional<std::int64_t> ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds) override {
    Note("ShowRescueTimer", actorKey, remainSeconds, totalSeconds);
    auto it = summonMembers.find(actorKey);
    if (it == summonMembers.end()) return std::nullopt;
    return it->second;
  }
  void UpdateShowDamage(engine::SceneObject& layer) override { Note("UpdateShowDamage", layer.name()); }
  void UpdateShowMessage(engine::SceneObject& layer) override { Note("UpdateShowMessage", layer.name()); }
  // The test plates (RecordingCharacterTopInfoPlate) an object carries.
  CharacterTopInfoPlate* CharacterTopInfo(engine::SceneObject& plate) override {
    return plate.GetComponent<RecordingCharacterTopInfoPlate>();
  }
  void ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key, int showDurationMs,
                        int showType, const engine::Color& /*color*/, const std::string& iconName) override {
    Note("ShowDamageStrKey", actorId, ownerId, key, showDurationMs, showType, iconName);
  }
  void ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs, int showType,
                      const engine::Color& /*color*/) override {
    Note("ShowDamageLong", actorId, ownerId, value, showDurationMs, showType);
  }
  void ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath) override {
    Note("ShowPKMessage", actorId, itemCount, type, iconPath);
  }

  // What the HUD was given, and the answers of the queries.
  std::vector<int> ownedSkillKeys;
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
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list) override {
    Note("SetRollingNotices", list != nullptr);
    return nullptr;
  }
  Core::DataObserver::ISource* SetPopupNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list) override {
    Note("SetPopupNotices", list != nullptr);
    return nullptr;
  }
  void ShowSelectActorInfo(std::int64_t actorId) override { Note("ShowSelectActorInfo", actorId); }
  void ChangeToTargetOrHide(bool isForceHide) override { Note("ChangeToTargetOrHide", isForceHide); }
  void QuestProgressMessageAdd(const std::string& messageKey, int type) override {
    Note("QuestProgressMessageAdd", messageKey, type);
  }
  bool IsSelectActorInfoShow() override { return selectActorInfoShow; }
  void SetSelectActorInfoEnableCanvas(bool value) override { Note("SetSelectActorInfoEnableCanvas", value); }
  std::int64_t SelectActorInfoActorID() override { return selectActorInfoActorId; }
  void SetSelectActorInfoEnable(bool value) override { Note("SetSelectActorInfoEnable", value); }
  void CheckDPadChangeToCurrentTarget() override { Note("CheckDPadChangeToCurrentTarget"); }

  bool IsContentsMenuNew(const std::vector<int>& contentsButtonTypes) override {
    for (int type : contentsButtonTypes)
      if (newContentsMenus.count(type)) return true;
    return false;
  }
  void DoActiveNotice(const std::string& notiKey, std::int64_t occurTime, const std::string& param) override {
    Note("DoActiveNotice", notiKey, occurTime, param);
  }
  void ShowIntegratedAlarm() override { Note("ShowIntegratedAlarm"); }
  // The party list keeps the mode, layout and activity set on it; a new
  // layout resets the mode to MaxShow.
  int PartyListShowMode() override { return partyListShowMode; }
  void SetPartyListShowMode(int mode) override { partyListShowMode = mode; }
  void SetPartyListLayout(int index) override {
    if (index != partyListLayout) partyListShowMode = 0;
    partyListLayout = index;
  }
  void SetPartyListActive(bool active) override { partyListActive = active; }
  bool IsPartyListActive() override { return partyListActive; }
  void SetOnAddedPartyMember(std::function<void()> callback) override { onAddedPartyMember = std::move(callback); }
  // The summoned party members the list answers, and the setting views'
  // openings with the auto view's listener.
  std::vector<std::int64_t> partySummons;
  std::vector<std::int64_t> GetPartySummonItemList() override { return partySummons; }
  void OpenHudSettingPk() override { Note("OpenHudSettingPk"); }
  std::function<void()> onAutoOptions;
  void OpenHudSettingAuto(std::function<void()> onOptions) override {
    Note("OpenHudSettingAuto");
    onAutoOptions = std::move(onOptions);
  }
  std::set<int> newContentsMenus;
  int partyListShowMode = 0;
  int partyListLayout = -1;
  bool partyListActive = true;
  std::function<void()> onAddedPartyMember;
  std::int64_t selectActorInfoActorId = -1;
  bool selectActorInfoShow = false;
  void SetCharacterWeaponType(int weaponType, const std::string& itemTypeIcon) override {
    Note("SetCharacterWeaponType", weaponType, itemTypeIcon);
  }
  void SetCharacterTendencyState(int tendencyLevel) override { Note("SetCharacterTendencyState", tendencyLevel); }
  void ShowPartyLeaderIconMe(bool value) override { Note("ShowPartyLeaderIconMe", value); }
  void ShowPartyIconMe(bool isShow, int partyNum) override { Note("ShowPartyIconMe", isShow, partyNum); }
  void SetShowCharacterInfo(bool value) override { Note("SetShowCharacterInfo", value); }
  void SetWealthInfoShowActive(bool isActive) override { Note("SetWealthInfoShowActive", isActive); }
  void RefreshWealthInfo() override { Note("RefreshWealthInfo"); }
  void CloseHudQuickMenus() override { Note("CloseHudQuickMenus"); }
  void PressHudMenuSettingButton() override { Note("PressHudMenuSettingButton"); }
  void OpenContent(const std::string& openType) override { Note("OpenContent", openType); }

  void OpenFloorInformationField(int floor) override { Note("OpenFloorInformationField", floor); }
  void OpenFloorInformationDungeon() override { Note("OpenFloorInformationDungeon"); }
  void InitMinimapNavigation() override { Note("InitMinimapNavigation"); }

  void SetEnterBossRoom(bool isEnter) override { Note("SetEnterBossRoom", isEnter); }
  void ShowMinimapNpcTarget(bool show) override { Note("ShowMinimapNpcTarget", show); }
};
