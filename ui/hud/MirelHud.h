/*
 * Gathers the HUD's operations in one object that callers can use through HudFace without
 * including the views behind it. Apart from the constructor and RegisterTemplates, the public
 * members are overrides, so a signature changed here must change in HudFace too. Arguments are
 * mainly ids, string keys, plain numbers and protobuf messages, which callers can supply without
 * knowing a view type. Some calls depend on the result of an earlier one: a subscription returns
 * the token that ends it, and the actor status popup is created first and then handed back to the
 * calls that fill, toggle or hide it.
 */
#pragma once

#include <memory>

#include "services/HudFace.h"
#include "services/SceneLifecycle.h"
#include "ui/hud/field/MirelHudField.h"

// Naming these classes is enough because the members below hold them only through unique_ptr. A
// change inside one of them therefore does not recompile the users of this header, but any code
// that creates or destroys one needs its full definition.
class MirelHudContents;
class MirelHudMenu;
class MirelHudNotice;

// The HUD behind its face. Each operation hands over to the HUD piece that
// owns it (ui/hud/notice, ui/hud/target, ui/hud/field, ui/hud/menu,
// ui/hud/contents); a piece whose view is not open answers as without it.
class MirelHud final : public HudFace {
 public:
  // Defined out of line: if construction throws, the members already built are destroyed, and that
  // needs the complete types of the pieces that are only named above.
  MirelHud();
  // Must stay out of line, in a source file that includes the full menu, notice and contents
  // classes, since unique_ptr cannot delete an incomplete type. Defaulting it here would break the
  // build for includers. The unique_ptr members also make the HUD impossible to copy, and with
  // this destructor declared no implicit move exists either.
  ~MirelHud() override;

  // The builders of the HUD's templates (idempotent).
  static void RegisterTemplates();

  // ---- sleep mode ----
  void SetActiveSetType(bool active, ActiveSetType type) override;
  void HideSleepMode(bool isOnPlaySceneDestroy) override;
  void SetToSleepModeTime(float seconds, bool resetCheckTime) override;
  bool IsSleepModeShown() override;

  // ---- notices ----
  void UpdateWebEvent(int checkAny) override;
  int GetNoticeValue(const std::string& key) override;
  void SetMultiPostNoticeState(const google::protobuf::RepeatedPtrField<KVNF::Notice>& notices) override;
  bool GetNoticeState(const std::string& key) override;
  void SetMissionTabState(const std::string& questTab, const std::vector<const KVNF::Quest*>& quests) override;
  std::string GetMissionNoticeKey(const std::string& questTab) override;
  void SetQuestTabNoticeState(const std::string& questTab, bool lit) override;
  // Takes the arguments of SetQuestTabNoticeState as two lists matched by position: tabs {"a",
  // "b"} with {true, false} light a and clear b. The types do not tie the lengths together, so the
  // caller has to pass lists of equal size.
  void SetMultiQuestTabNoticeState(const std::vector<std::string>& questTabs, const std::vector<bool>& lit) override;
  std::string GetQuestNoticeKey(const std::string& questTab) override;
  bool NoticeContainsDetail(const std::string& key, int value) override;
  std::vector<int> NoticeDetails(const std::string& key) override;
  bool IsMazeDungeonNotice(int dungeonType) override;
  void SetMazeDungeonOpenSeen(int dungeonType) override;
  void OnMazeDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& result) override;
  // This query and the two after it each take a plain int but expect different things: a dungeon
  // id, a group index and a group type. The compiler accepts any of them in place of another.
  bool IsInstantDungeonNotice(int dungeonId) override;
  bool IsInstantDungeonGroupNotice(int groupIndex) override;
  bool IsInstantDungeonGroupTypeNotice(int groupType) override;
  void SetInstantDungeonOpenSeen(int dungeonId) override;
  void SetInstantDungeonRewardSeen(int dungeonId) override;
  // Receives the same message type as OnMazeDungeonListNotice, so the compiler cannot tell if a
  // list goes to the wrong one of the two. The caller has to choose by the kind of list it asked
  // for.
  void OnInstantDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& result) override;
  std::string GetPostBoxNoticeKey(int postIndex) override;
  // Keep the returned token, as it is the only thing UnsubscribeNoticeInfo accepts to name this
  // subscription. Whatever onUpdate captures by reference or pointer must stay alive for as long
  // as the callback can still run.
  int SubscribeNoticeInfo(std::function<void()> onUpdate, bool isNotifyImmediate) override;
  void UnsubscribeNoticeInfo(int token) override;
  void SetNotice(const std::string& key, bool on) override;
  void CloseSpeechBubble(std::int64_t actorId) override;
  void CloseAllSpeechBubbles() override;
  void OpenCharacterInfoHud(engine::Component* parent) override;
  void ShowSpeechBubble(std::int64_t actorId, const std::string& text, float seconds,
                        const std::string& language) override;
  // One value goes with the whole list of keys. The overload below takes a single protobuf list
  // instead, so the number of arguments decides which of the two is called.
  void SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value) override;
  void SetMultiNotice(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& notices) override;
  // The 64-bit key comes first here, while the two setters below take noticeKey first. Check the
  // order when copying a call from one to the other.
  bool IsActiveSkillNotice(std::int64_t key, const std::vector<int>& noticeKeys) override;
  void SetSkillNoticeClientTime(int noticeKey, std::int64_t key) override;
  // lastTime and key are both 64-bit integers, so swapping them compiles silently. The time stands
  // in the middle and the key last.
  void SetSkillNoticeServerTime(int noticeKey, std::int64_t lastTime, std::int64_t key) override;
  bool IsSkillNotiWeaponTab(int weaponItemType) override;

  // ---- operator notices ----
  void ClearPopupNotifications() override;
  // The list comes by pointer, unlike the reference parameters of the notice setters above, so the
  // type allows null. The result is a raw pointer, which by itself passes no ownership to the
  // caller.
  Core::DataObserver::ISource* SetRollingNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list) override;
  Core::DataObserver::ISource* SetPopupNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list) override;
  // Hands out a pointer to a modifiable vector, so edits made through it change the vector itself.
  // Iterators and element references taken from it become invalid once the vector grows beyond its
  // capacity.
  std::vector<PopupNoticeData>* PopupNoticeMessages() override;

  // ---- the selected target and its buffs ----
  void HideSelectActorInfo(bool value) override;
  void CheckSelectActorInfoGuid(std::int64_t actorId) override;
  void ShowFixedSelectActor(std::int64_t actorId) override;
  void ShowSelectActorInfo(std::int64_t actorId) override;
  void ChangeToTargetOrHide(bool isForceHide) override;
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
  void CloseBuffDetailWindows() override;
  void RefreshBuffDetailWindow() override;
  void ShowInteractionBtnControl(bool show) override;
  void SetInteractionBtnInteraction(bool interactable) override;

  // ---- the action center ----
  void OnHideUI(const std::string& panelType) override;
  // Returns a vector by value, so adding or removing entries in it does not alter the HUD's own
  // list. Use SetActionCenterOption to switch an option.
  std::vector<ActionCenterOption> ActionCenterOptions() override;
  bool IsActionCenterOptionOn(const std::string& noticeKey) override;
  void SetActionCenterOption(const std::string& noticeKey, bool on) override;

  // ---- level-up views ----
  void OpenPictorialLevelUp(int level, const std::string& descriptionKey) override;
  void OpenStampLevelUp(int stampType, int level) override;
  void OpenPrivateLandLevelUp(int level, const std::string& descriptionKey) override;
  void CloseServantLevelUps() override;
  void OpenServantLevelUp(int actorKey, int level) override;
  void CloseControlActorLevelUps() override;
  // Unlike the other level-up openers, this one returns a result and takes a callback. An empty
  // std::function is a legal argument and throws std::bad_function_call if invoked, so test it
  // before calling.
  bool OpenControlActorLevelUp(int level, std::function<void()> onClose) override;
  // The current level comes before the previous one: a rise from 9 to 10 is passed as (actorKey,
  // 10, 9). All three are ints, so a swapped pair still compiles.
  void OpenLevelUpStat(int actorKey, int curLevel, int preLevel) override;
  bool IsActorStatusInfoPopupShow() override;
  void UpdateActorStatusInfoStatData() override;
  // The returned object is what the stats, toggle and hide calls below take by reference. Check
  // the pointer for null before dereferencing it for them.
  engine::SceneObject* AddActorStatusInfoPopup(engine::Transform* parent, std::function<void()> onHide) override;
  void SetActorStatusInfoPopupStats(engine::SceneObject& popup,
                                    const google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats) override;
  bool ToggleActorStatusInfoPopup(engine::SceneObject& popup) override;
  void HideActorStatusInfoPopup(engine::SceneObject& popup) override;
  void RefreshQuestAndPartyQuest() override;
  void SetQuestAndPartyLayout(int index) override;
  void SetMinimapLayout(int index) override;

  // ---- info HUDs ----
  bool HasCharacterInfoHud() override;
  void InitCharacterInfoHud() override;
  void SetCharacterInfoChatOffset(bool value) override;
  void SetHUDLayoutGroupShown(bool shown) override;
  void InitWealthInfoHud() override;
  void ShowGiveUpButton(bool value) override;
  void SetCharacterWeaponType(int weaponType, const std::string& itemTypeIcon) override;
  void SetCharacterTendencyState(int tendencyLevel) override;
  void ShowPartyLeaderIconMe(bool value) override;
  void ShowPartyIconMe(bool isShow, int partyNum) override;
  void SetShowCharacterInfo(bool value) override;
  void SetWealthInfoShowActive(bool isActive) override;
  void RefreshWealthInfo() override;

  // ---- the minimap and its navigation ----
  bool HasMinimapNavigation() override;
  void UpdateMinimapNaviItem(float cameraYaw) override;
  void FindNearMinimapTarget() override;
  void RemoveAllSOSItem() override;
  void AddSOSItem(std::int64_t actorId) override;
  // actorKey is an int, whereas the SOS calls around it take a 64-bit actorId. Passing an actorId
  // here would narrow it without an error: 4294967297 would arrive as 1.
  void AddQuestAcceptNaviItem(int actorKey, const engine::Vector3& pos) override;
  void RemoveSOSItem(std::int64_t actorId) override;
  void ShowChangeChannelBtn(bool show) override;
  // Takes a double where other durations here are floats. A float stops holding every whole second
  // above 16777216, so 16777217 would round down by one.
  void StartChangeChannelExpireTime(double expireSeconds) override;
  void SetEnableWorldmap(bool value) override;
  void UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& list) override;
  void ChangeMinimapPrologue(bool value) override;
  void SetMinimapBattleModeHUD(bool isActive, bool isBattleUser) override;
  void UpdateMinimapDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& dungeonInfo) override;
  void ResetMinimapDungeonPlayerStatus() override;
  void UpdatePortalNaviItem(const std::string& cuid, int index) override;
  bool IsPvpHudOpen() override;

  // ---- the HUD menu, the quick menu, the EXP view, the quest-and-party HUD ----
  bool HasHudMenu() override;
  bool HasQuestAndPartyHud() override;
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
  void ChangeHudMenuPrologue(bool value) override;
  void ShowQuestAndPartyHud(bool show) override;
  void PlayQuestAndPartyHudAnimation(bool show, float duration, int tweenType) override;
  void OpenQuestAndPartyHud(engine::Component* parent, int layout) override;
  void CloseBossAppearTimeMessages() override;
  void CloseQuestProgressMessages() override;

  // ---- message views ----
  void OpenTopMessageByKey(const std::string& key) override;
  void OpenTopMessageInfinityByKey(const std::string& key) override;
  void CloseTopMessages() override;
  void QuestProgressMessageAddText(const std::string& text, int type) override;
  void OpenQuestTitle(const std::string& quest_id) override;
  void OpenMessageItemUnder(engine::SceneObject& parent, const std::string& id, const std::string& text,
                            float seconds) override;
  void OpenTopMessage(const std::string& text, float seconds, int layer) override;
  void OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                const std::string& caption, std::function<void()> action) override;
  void OpenTopSubMessage(const std::string& text, float seconds, int layer) override;
  void OpenProgressMessage(const std::string& text, float seconds) override;
  void PlayWaveTitle(const std::string& text, float seconds) override;
  void ShowLeftMessage(const std::string& text, int itemKey, int tier) override;
  void SetLeftMessageStop(bool isStop) override;
  void OpenBottomMessage(bool underWorldmap) override;
  void CloseBottomMessage() override;
  void OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& info) override;
  void OpenAllianceWarInfomation(const std::vector<std::string>& leftUserNames,
                                 const std::vector<std::string>& rightUserNames, bool isMyTeamRed) override;
  void QuestProgressMessageAdd(const std::string& messageKey, int type) override;

  // ---- the party member list ----
  bool HasPartyMemberList() override;
  void CheckInstantDungeonPartyList() override;
  void SetPartyListWorldmapShowType(bool on) override;
  void ApplyPartyControl(const KVNF::ThumbnailMonster& thumbnail) override;
  // An empty optional is distinct from a contained 0, so test has_value() rather than comparing
  // the result with zero.
  std::optional<std::int64_t> ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds) override;

  // ---- floating texts ----
  void UpdateShowDamage(engine::SceneObject& layer) override;
  void UpdateShowMessage(engine::SceneObject& layer) override;
  CharacterTopInfoPlate* CharacterTopInfo(engine::SceneObject& plate) override;
  // The duration is in whole milliseconds, while the message views take float seconds. One and a
  // half seconds is 1500 here; passing 1.5 would be truncated to 1.
  void ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key, int showDurationMs,
                        int showType, const engine::Color& color, const std::string& iconName) override;
  void ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs, int showType,
                      const engine::Color& color) override;
  void ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath) override;

  // ---- the notice manager and the action center, as the HUD menu asks them ----
  bool IsContentsMenuNew(const std::vector<int>& contentsButtonTypes) override;
  void DoActiveNotice(const std::string& notiKey, std::int64_t occurTime, const std::string& param) override;
  void CloseNoticeAtLastTime(const std::string& notiKey) override;
  void ShowIntegratedAlarm() override;

  // ---- the party section of the quest-and-party block ----
  int PartyListShowMode() override;
  // Takes the same plain int that PartyListShowMode returns, so a caller can read the mode, change
  // it for a while and pass the old value back.
  void SetPartyListShowMode(int mode) override;
  void SetPartyListLayout(int index) override;
  void SetPartyListActive(bool active) override;
  bool IsPartyListActive() override;
  void PlacePartyList(engine::Transform& parent) override;
  void SetOnAddedPartyMember(std::function<void()> callback) override;
  std::vector<std::int64_t> GetPartySummonItemList() override;
  void UpdatePartySummonName(std::int64_t summonActorId, const std::string& nickname) override;
  void AddPartySummonItem(std::int64_t summonActorId) override;
  void OpenHudSettingPk() override;
  void OpenHudSettingAuto(std::function<void()> onOptions) override;

  // ---- the HUD menus, as the hot keys press them ----
  void CloseHudQuickMenus() override;
  void PressHudMenuSettingButton() override;
  void OpenContent(const std::string& openType) override;

  // ---- the floor title (ui/hud/menu) and the compass (ui/hud/field) on an area entry ----
  void OpenFloorInformationField(int floor) override;
  void OpenFloorInformationDungeon() override;
  void InitMinimapNavigation() override;
  void CheckIntegratedAlarmReOpen() override;

  // ---- the local player's capsule ----
  void SetEnterBossRoom(bool isEnter) override;
  void ShowMinimapNpcTarget(bool show) override;
  void SetHudViewForUIType(HudView view, bool shown) override;

 private:
  // The play scene's end releases the selected-target panel's views.
  SceneLifecycle::Subscription playScene_;
  // Held by value, which is why its header is included above rather than the class being forward
  // declared. Changing its layout changes the size of MirelHud and recompiles every includer.
  MirelHudField field_;
  // Members are built in declaration order, whatever order an initializer list uses: playScene_,
  // field_, menu_, notice_, contents_. Destruction runs in reverse, so contents_ goes first and
  // playScene_ last. A piece may rely on another during its own construction or destruction only
  // if that other one is declared above it; keep this in mind before reordering.
  std::unique_ptr<MirelHudMenu> menu_;
  std::unique_ptr<MirelHudNotice> notice_;
  std::unique_ptr<MirelHudContents> contents_;
};
