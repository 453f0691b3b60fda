/*
 * Plays the on-screen display for tests: screen calls are noted with their simple arguments, and
 * queries answer from fields the test sets. Some setters also change those fields, so a later
 * query sees their effect, as with notices, skill marks, action-center switches and the party
 * list. Notice changes go to the subscribed listeners through NotifyNotices, once the new states
 * are stored. Callbacks given to popups and messages are kept in single fields, where a later call
 * of the same kind replaces the earlier one, and the test runs them when it wants the click or the
 * close to happen.
 */
#include "services/testing/RecordingHud.h"

#include <algorithm>
#include <fmt/ranges.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shared_texts.pb.h"

RecordingHud::RecordingHud() = default;
RecordingHud::~RecordingHud() = default;

// The withheld set holds the types that are switched off now. It does not count calls: after two
// switch-offs of one type, a single switch-on clears it.
void RecordingHud::SetActiveSetType(bool active, ActiveSetType type) {
  Note("SetActiveSetType", active, static_cast<int>(type));
  if (active) {
    withheld.erase(type);
  } else {
    withheld.insert(type);
  }
}

void RecordingHud::HideSleepMode(bool isOnPlaySceneDestroy) { Note("HideSleepMode", isOnPlaySceneDestroy); }

void RecordingHud::SetToSleepModeTime(float seconds, bool resetCheckTime) {
  Note("SetToSleepModeTime", seconds, resetCheckTime);
}

void RecordingHud::UpdateWebEvent(int checkAny) { Note("UpdateWebEvent", checkAny); }

// A key without a stored value answers 0, and the lookup adds no entry, so asking leaves
// noticeValues unchanged.
int RecordingHud::GetNoticeValue(const std::string& key) {
  auto it = noticeValues.find(key);
  return it == noticeValues.end() ? 0 : it->second;
}

// Gives a pointer into the stored list, so the caller edits the double's own data. It is null
// while popupNotices holds no list, which differs from a list that is present but empty. The
// pointer is good until popupNotices is reset.
std::vector<PopupNoticeData>* RecordingHud::PopupNoticeMessages() { return popupNotices ? &*popupNotices : nullptr; }

// This form notes just the number of notices; the form taking keys is the one that changes stored
// values and calls the listeners.
void RecordingHud::SetMultiNotice(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& notices) {
  Note("SetMultiNotice", notices.size());
}

// Gives every key the same value and lights it when the value is above 0. Keys a and b with value
// 3 are noted as a|b and 3, and both end up lit; value 0 turns both off.
void RecordingHud::SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value) {
  std::string joined;
  for (const std::string& key : keys) {
    joined += (joined.empty() ? "" : "|") + key;
    noticeValues[key] = static_cast<int>(value);
    noticeStates[key] = value > 0;
  }
  Note("SetMultiNotice", joined, value);
  // Comes after the loop, so a listener that queries any of the keys finds all of them updated,
  // and it is called once rather than once per key.
  NotifyNotices();
}

void RecordingHud::ClearPopupNotifications() { Note("ClearPopupNotifications"); }


// Marks are stored as pairs of notice kind and key, and one matching pair is enough. With {2, 70}
// stored, key 70 and kinds {1, 2} give true, while kind 1 alone gives false. An empty kind list
// gives false.
bool RecordingHud::IsActiveSkillNotice(std::int64_t key, const std::vector<int>& noticeKeys) {
  for (int kind : noticeKeys) {
    if (skillNotices.count({kind, key})) return true;
  }
  return false;
}

// Clears the mark for this kind and key, as when the player has seen it; clearing a pair that is
// not there does nothing.
void RecordingHud::SetSkillNoticeClientTime(int noticeKey, std::int64_t key) {
  Note("SetSkillNoticeClientTime", noticeKey, key);
  skillNotices.erase({noticeKey, key});
}

// Sets the mark that SetSkillNoticeClientTime clears. The note holds whether lastTime is above 0
// instead of the time itself, so a test can compare it without knowing the exact clock value.
void RecordingHud::SetSkillNoticeServerTime(int noticeKey, std::int64_t lastTime, std::int64_t key) {
  Note("SetSkillNoticeServerTime", noticeKey, lastTime > 0, key);
  skillNotices.insert({noticeKey, key});
}

bool RecordingHud::IsSkillNotiWeaponTab(int weaponItemType) { return noticeWeaponTabs.count(weaponItemType) > 0; }

void RecordingHud::HideSelectActorInfo(bool value) { Note("HideSelectActorInfo", value); }
void RecordingHud::CheckSelectActorInfoGuid(std::int64_t actorId) { Note("CheckSelectActorInfoGuid", actorId); }

void RecordingHud::ShowFixedSelectActor(std::int64_t actorId) { Note("ShowFixedSelectActor", actorId); }

void RecordingHud::CloseBuffDetailWindows() { Note("CloseBuffDetailWindows"); }
void RecordingHud::RefreshBuffDetailWindow() { Note("RefreshBuffDetailWindow"); }
void RecordingHud::ShowInteractionBtnControl(bool show) { Note("ShowInteractionBtnControl", show); }
void RecordingHud::SetInteractionBtnInteraction(bool interactable) {
  Note("SetInteractionBtnInteraction", interactable);
}

void RecordingHud::OnHideUI(const std::string& panelType) { Note("OnHideUI", panelType); }

std::vector<ActionCenterOption> RecordingHud::ActionCenterOptions() { return actionCenterOptions; }

// A key that was never switched counts as on, so a test need only list the options that are off.
// GetNoticeState has the opposite default.
bool RecordingHud::IsActionCenterOptionOn(const std::string& noticeKey) {
  auto it = actionCenterSwitches.find(noticeKey);
  return it == actionCenterSwitches.end() || it->second;
}

// Stores the switch as well as noting it, so IsActionCenterOptionOn answers with the new value
// straight away.
void RecordingHud::SetActionCenterOption(const std::string& noticeKey, bool on) {
  Note("SetActionCenterOption", noticeKey, on);
  actionCenterSwitches[noticeKey] = on;
}

bool RecordingHud::HasCharacterInfoHud() { return hasCharacterInfoHud; }

void RecordingHud::InitCharacterInfoHud() { Note("InitCharacterInfoHud"); }

void RecordingHud::SetCharacterInfoChatOffset(bool value) { Note("SetCharacterInfoChatOffset", value); }

void RecordingHud::SetHUDLayoutGroupShown(bool shown) { Note("SetHUDLayoutGroupShown", shown); }

void RecordingHud::InitWealthInfoHud() { Note("InitWealthInfoHud"); }

bool RecordingHud::HasMinimapNavigation() { return hasMinimapNavigation; }

void RecordingHud::FindNearMinimapTarget() { Note("FindNearMinimapTarget"); }

void RecordingHud::UpdateMinimapNaviItem(float cameraYaw) { Note("UpdateMinimapNaviItem", cameraYaw); }

void RecordingHud::RemoveAllSOSItem() { Note("RemoveAllSOSItem"); }

void RecordingHud::ShowChangeChannelBtn(bool show) { Note("ShowChangeChannelBtn", show); }
void RecordingHud::AddSOSItem(std::int64_t actorId) { Note("AddSOSItem", actorId); }
// The position is noted as three separate numbers, in the order x, y, z, after the actor key.
void RecordingHud::AddQuestAcceptNaviItem(int actorKey, const engine::Vector3& pos) {
  Note("AddQuestAcceptNaviItem", actorKey, pos.x, pos.y, pos.z);
}

void RecordingHud::RemoveSOSItem(std::int64_t actorId) { Note("RemoveSOSItem", actorId); }

void RecordingHud::StartChangeChannelExpireTime(double expireSeconds) {
  Note("StartChangeChannelExpireTime", expireSeconds);
}

void RecordingHud::ShowGiveUpButton(bool value) { Note("ShowGiveUpButton", value); }

void RecordingHud::SetEnableWorldmap(bool value) { Note("SetEnableWorldmap", value); }

// The list is left out of the note, so a test can check that the update was sent but not what it
// carried.
void RecordingHud::UpdateDungeonBossStatus(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& /*list*/) {
  Note("UpdateDungeonBossStatus");
}

void RecordingHud::ChangeMinimapPrologue(bool value) { Note("ChangeMinimapPrologue", value); }

void RecordingHud::SetMinimapBattleModeHUD(bool isActive, bool isBattleUser) {
  Note("SetMinimapBattleModeHUD", isActive, isBattleUser);
}

void RecordingHud::UpdateMinimapDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& /*dungeonInfo*/) {
  Note("UpdateMinimapDungeonPlayerStatus");
}

void RecordingHud::ResetMinimapDungeonPlayerStatus() { Note("ResetMinimapDungeonPlayerStatus"); }

void RecordingHud::UpdatePortalNaviItem(const std::string& cuid, int index) {
  Note("UpdatePortalNaviItem", cuid, index);
}

bool RecordingHud::IsPvpHudOpen() { return isPvpHudOpen; }

bool RecordingHud::HasHudMenu() { return hasHudMenu; }

void RecordingHud::SetHudMenuActive(bool active) { Note("SetHudMenuActive", active); }

bool RecordingHud::HasHudQuickMenu() { return hasHudQuickMenu; }

void RecordingHud::SetHudQuickMenuActive(bool active) { Note("SetHudQuickMenuActive", active); }

bool RecordingHud::HasExpSystemHud() { return hasExpSystemHud; }

void RecordingHud::ShowExpSystemHud(bool show) { Note("ShowExpSystemHud", show); }

void RecordingHud::UpdateHudMenuSubLayer() { Note("UpdateHudMenuSubLayer"); }

void RecordingHud::RefreshHudMenuButton() { Note("RefreshHudMenuButton"); }
void RecordingHud::RefreshHudMenuNotices() { Note("RefreshHudMenuNotices"); }
void RecordingHud::PlayHudMenuAnimation(bool open) { Note("PlayHudMenuAnimation", open); }
void RecordingHud::PlayCharacterInformationEdge(bool open) { Note("PlayCharacterInformationEdge", open); }
// One field serves all button types and the type is just noted, so the last call decides what it
// holds.
void RecordingHud::SetHudMenuTopButtonDisabled(int contentsButtonType, bool disabled, std::function<void()> onClick) {
  Note("SetHudMenuTopButtonDisabled", contentsButtonType, disabled);
  // Enabling a button empties the field even if a callback is passed, so an old click cannot be
  // fired for a button that works again.
  disabledTopButtonClick = disabled ? std::move(onClick) : nullptr;
}
void RecordingHud::ShowMinimapHudPanel() { Note("ShowMinimapHudPanel"); }
void RecordingHud::SetMinimapHudPanelShown(bool shown) { Note("SetMinimapHudPanelShown", shown); }
void RecordingHud::SetHudMenuInstantMazeMode(bool on) { Note("SetHudMenuInstantMazeMode", on); }
void RecordingHud::SetQuestAndPartyHudHide() { Note("SetQuestAndPartyHudHide"); }
void RecordingHud::SetQuestAndPartyHudHideRevert() { Note("SetQuestAndPartyHudHideRevert"); }
void RecordingHud::SetShowTouchDPad(bool value) { Note("SetShowTouchDPad", value); }
void RecordingHud::RevertShowTouchDPad() { Note("RevertShowTouchDPad"); }
void RecordingHud::SetHudMenuContentsMessage(int contentsButtonType, bool show, const std::string& message) {
  Note("SetHudMenuContentsMessage", contentsButtonType, show, message);
}

void RecordingHud::ChangeHudMenuPrologue(bool value) { Note("ChangeHudMenuPrologue", value); }

void RecordingHud::ShowQuestAndPartyHud(bool show) { Note("ShowQuestAndPartyHud", show); }
void RecordingHud::PlayQuestAndPartyHudAnimation(bool show, float duration, int tweenType) {
  Note("PlayQuestAndPartyHudAnimation", show, duration, tweenType);
}

// Notes whether a parent was given, not which one, since an address would differ from run to run.
void RecordingHud::OpenQuestAndPartyHud(engine::Component* parent, int layout) {
  Note("OpenQuestAndPartyHud", parent != nullptr, layout);
}

void RecordingHud::CloseBossAppearTimeMessages() { Note("CloseBossAppearTimeMessages"); }
void RecordingHud::CloseQuestProgressMessages() { Note("CloseQuestProgressMessages"); }

void RecordingHud::OpenTopMessageByKey(const std::string& key) { Note("OpenTopMessageByKey", key); }
void RecordingHud::OpenTopMessageInfinityByKey(const std::string& key) { Note("OpenTopMessageInfinityByKey", key); }
void RecordingHud::CloseTopMessages() { Note("CloseTopMessages"); }

void RecordingHud::QuestProgressMessageAddText(const std::string& text, int type) {
  Note("QuestProgressMessageAddText", text, type);
}

void RecordingHud::OpenQuestTitle(const std::string& quest_id) { Note("OpenQuestTitle", quest_id); }

void RecordingHud::ShowLeftMessage(const std::string& text, int itemKey, int tier) {
  Note("ShowLeftMessage", text, itemKey, tier);
}

void RecordingHud::SetLeftMessageStop(bool isStop) { Note("SetLeftMessageStop", isStop); }

// Notes the call without touching noticeStates, so GetNoticeState keeps answering with what was
// stored before.
void RecordingHud::SetNotice(const std::string& key, bool on) { Note("SetNotice", key, on); }
void RecordingHud::CloseAllSpeechBubbles() { Note("CloseAllSpeechBubbles"); }
void RecordingHud::CloseSpeechBubble(std::int64_t actorId) { Note("CloseSpeechBubble", actorId); }

// The note tells the two placements apart in words: a given parent is noted as under a view, and
// null as own layer.
void RecordingHud::OpenCharacterInfoHud(engine::Component* parent) {
  Note("OpenCharacterInfoHud", parent ? "under a view" : "own layer");
}

void RecordingHud::ShowSpeechBubble(std::int64_t actorId, const std::string& text, float seconds,
                                    const std::string& language) {
  Note("ShowSpeechBubble", actorId, text, seconds, language);
}

// The parent is noted by its object name. The unnamed last number is left out of the note, so a
// test cannot check it there.
void RecordingHud::OpenMessageItemUnder(engine::SceneObject& parent, const std::string& id, const std::string& text,
                                       float) {
  Note("OpenMessageItemUnder", parent.name(), id, text);
}

// Also appends the text to topTexts, which gives tests the plain message texts in the order shown,
// without layers and times.
void RecordingHud::OpenTopMessage(const std::string& text, float seconds, int layer) {
  Note("OpenTopMessage", text, seconds, layer);
  topTexts.push_back(text);
}

// The button's action is kept for the test to run as the click. The text goes into the note but
// not into topTexts, unlike in OpenTopMessage.
void RecordingHud::OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                            const std::string& caption, std::function<void()> action) {
  Note("OpenTopMessageWithButton", text, seconds, layer, buttonType, caption);
  topMessageAction = std::move(action);
}

void RecordingHud::OpenTopSubMessage(const std::string& text, float seconds, int layer) {
  Note("OpenTopSubMessage", text, seconds, layer);
}

void RecordingHud::OpenProgressMessage(const std::string& text, float seconds) {
  Note("OpenProgressMessage", text, seconds);
}

void RecordingHud::PlayWaveTitle(const std::string& text, float seconds) { Note("PlayWaveTitle", text, seconds); }

void RecordingHud::OpenBottomMessage(bool underWorldmap) { Note("OpenBottomMessage", underWorldmap); }

void RecordingHud::CloseBottomMessage() { Note("CloseBottomMessage"); }

void RecordingHud::OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& /*info*/) {
  Note("OpenTowerOfOrdealMessage");
}

void RecordingHud::OpenStampLevelUp(int stampType, int level) { Note("OpenStampLevelUp", stampType, level); }

void RecordingHud::OpenPrivateLandLevelUp(int level, const std::string& descriptionKey) {
  Note("OpenPrivateLandLevelUp", level, descriptionKey);
}

void RecordingHud::CloseServantLevelUps() { Note("CloseServantLevelUps"); }

void RecordingHud::OpenServantLevelUp(int actorKey, int level) { Note("OpenServantLevelUp", actorKey, level); }

void RecordingHud::CloseControlActorLevelUps() { Note("CloseControlActorLevelUps"); }

// Returns whether the view opened, as chosen by levelUpViewOpens; the attempt is noted either way.
bool RecordingHud::OpenControlActorLevelUp(int level, std::function<void()> onClose) {
  Note("OpenControlActorLevelUp", level);
  // Leaves before the callback is stored, so after a refusal the new onClose is dropped and
  // levelUpViewClose still holds whatever an earlier call put there.
  if (!levelUpViewOpens) return false;
  levelUpViewClose = std::move(onClose);
  return true;
}

void RecordingHud::OpenLevelUpStat(int actorKey, int curLevel, int preLevel) {
  Note("OpenLevelUpStat", actorKey, curLevel, preLevel);
}

bool RecordingHud::IsActorStatusInfoPopupShow() { return statusInfoPopupShown; }

void RecordingHud::UpdateActorStatusInfoStatData() { Note("UpdateActorStatusInfoStatData"); }

// Creates a real object under the parent, because the toggle and hide methods work on its active
// state. The onHide callback goes into a single field, so a second popup replaces the callback of
// the first.
engine::SceneObject* RecordingHud::AddActorStatusInfoPopup(engine::Transform* parent, std::function<void()> onHide) {
  Note("AddActorStatusInfoPopup");
  engine::SceneObject* popup = engine::SceneObject::Create(kStatusPopupName, parent);
  // Starts hidden, so the first toggle shows the popup; left active, the first toggle would hide
  // it and run onHide.
  popup->SetActive(false);
  statusPopupOnHide = std::move(onHide);
  return popup;
}

// Notes how many stats were given; neither their texts nor the popup they belong to are noted.
void RecordingHud::SetActorStatusInfoPopupStats(engine::SceneObject& /*popup*/,
                                                const google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats) {
  Note("SetActorStatusInfoPopupStats", stats.size());
}

// Returns the new state, true for shown. On a fresh popup the first call shows it and returns
// true, and the second hides it, runs the kept callback and returns false.
bool RecordingHud::ToggleActorStatusInfoPopup(engine::SceneObject& popup) {
  Note("ToggleActorStatusInfoPopup");
  if (popup.activeSelf()) {
    // Goes through the hide method instead of just switching the object off, so that the owner's
    // callback also runs when the popup is closed by a toggle.
    HideActorStatusInfoPopup(popup);
    return false;
  }
  popup.SetActive(true);
  return true;
}

// Leaves no note, so hiding shows up through the object's state and the callback. It does not
// check whether the popup was shown: hiding a hidden one runs the callback again.
void RecordingHud::HideActorStatusInfoPopup(engine::SceneObject& popup) {
  popup.SetActive(false);
  // Runs after the object is switched off, so the callback already finds the popup inactive. The
  // check is needed because calling an empty std::function throws.
  if (statusPopupOnHide) statusPopupOnHide();
}

void RecordingHud::RefreshQuestAndPartyQuest() { Note("RefreshQuestAndPartyQuest"); }

void RecordingHud::SetQuestAndPartyLayout(int index) { Note("SetQuestAndPartyLayout", index); }

void RecordingHud::SetMinimapLayout(int index) { Note("SetMinimapLayout", index); }

void RecordingHud::OpenPictorialLevelUp(int level, const std::string& descriptionKey) {
  Note("OpenPictorialLevelUp", level, descriptionKey);
}

bool RecordingHud::HasPartyMemberList() { return hasPartyMemberList; }

void RecordingHud::CheckInstantDungeonPartyList() { Note("CheckInstantDungeonPartyList"); }

void RecordingHud::SetPartyListWorldmapShowType(bool on) { Note("SetPartyListWorldmapShowType", on); }

void RecordingHud::ApplyPartyControl(const KVNF::ThumbnailMonster& /*thumbnail*/) { Note("ApplyPartyControl"); }

// Answers with the id that the test stored in summonMembers for this actor key, or with nothing
// when there is none. The empty optional keeps a missing entry apart from a stored id of 0.
std::optional<std::int64_t> RecordingHud::ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds) {
  Note("ShowRescueTimer", actorKey, remainSeconds, totalSeconds);
  auto it = summonMembers.find(actorKey);
  if (it == summonMembers.end()) return std::nullopt;
  return it->second;
}

// The layer is noted by its object name, so a test tells layers apart by naming them differently.
void RecordingHud::UpdateShowDamage(engine::SceneObject& layer) { Note("UpdateShowDamage", layer.name()); }

void RecordingHud::UpdateShowMessage(engine::SceneObject& layer) { Note("UpdateShowMessage", layer.name()); }

// Looks for the recording plate type on the object itself and creates nothing, so a test that
// expects a plate has to add that component first.
CharacterTopInfoPlate* RecordingHud::CharacterTopInfo(engine::SceneObject& plate) {
  return plate.GetComponent<RecordingCharacterTopInfoPlate>();
}

// The color is left out of the note here and in ShowDamageLong, so a test of the color needs
// another way to see it.
void RecordingHud::ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key,
                                    int showDurationMs, int showType, const engine::Color& /*color*/,
                                    const std::string& iconName) {
  Note("ShowDamageStrKey", actorId, ownerId, key, showDurationMs, showType, iconName);
}

void RecordingHud::ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs,
                                  int showType, const engine::Color& /*color*/) {
  Note("ShowDamageLong", actorId, ownerId, value, showDurationMs, showType);
}

void RecordingHud::ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath) {
  Note("ShowPKMessage", actorId, itemCount, type, iconPath);
}

// Notes whether a list was given and returns null, as SetPopupNotices does, so the caller has to
// cope with having no source to observe.
Core::DataObserver::ISource* RecordingHud::SetRollingNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list) {
  Note("SetRollingNotices", list != nullptr);
  return nullptr;
}

Core::DataObserver::ISource* RecordingHud::SetPopupNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list) {
  Note("SetPopupNotices", list != nullptr);
  return nullptr;
}

void RecordingHud::ShowSelectActorInfo(std::int64_t actorId) { Note("ShowSelectActorInfo", actorId); }

void RecordingHud::ChangeToTargetOrHide(bool isForceHide) { Note("ChangeToTargetOrHide", isForceHide); }

void RecordingHud::QuestProgressMessageAdd(const std::string& messageKey, int type) {
  Note("QuestProgressMessageAdd", messageKey, type);
}

bool RecordingHud::IsSelectActorInfoShow() { return selectActorInfoShow; }

void RecordingHud::SetSelectActorInfoEnableCanvas(bool value) { Note("SetSelectActorInfoEnableCanvas", value); }

std::int64_t RecordingHud::SelectActorInfoActorID() { return selectActorInfoActorId; }

void RecordingHud::SetSelectActorInfoEnable(bool value) { Note("SetSelectActorInfoEnable", value); }
void RecordingHud::ShowSelectActorShieldGauge(float value) { Note("ShowSelectActorShieldGauge", value); }
void RecordingHud::HideSelectActorShieldGauge() { Note("HideSelectActorShieldGauge"); }
void RecordingHud::ShowSelectActorSkillCancelGauge(std::int64_t curHP, std::int64_t maxHP, float value,
                                                   float startTime, float totalRemainTime) {
  Note("ShowSelectActorSkillCancelGauge", curHP, maxHP, value, startTime, totalRemainTime);
}
void RecordingHud::HideSelectActorSkillCancelGauge() { Note("HideSelectActorSkillCancelGauge"); }

void RecordingHud::CheckDPadChangeToCurrentTarget() { Note("CheckDPadChangeToCurrentTarget"); }

// One new menu among the asked types is enough, and the search stops at the first. An empty list
// gives false.
bool RecordingHud::IsContentsMenuNew(const std::vector<int>& contentsButtonTypes) {
  for (int type : contentsButtonTypes)
    if (newContentsMenus.count(type)) return true;
  return false;
}

void RecordingHud::DoActiveNotice(const std::string& notiKey, std::int64_t occurTime, const std::string& param) {
  Note("DoActiveNotice", notiKey, occurTime, param);
}

void RecordingHud::CloseNoticeAtLastTime(const std::string& notiKey) { Note("CloseNoticeAtLastTime", notiKey); }

void RecordingHud::ShowIntegratedAlarm() { Note("ShowIntegratedAlarm"); }

int RecordingHud::PartyListShowMode() { return partyListShowMode; }

// The party-list setters from here to SetOnAddedPartyMember change fields without a note, so a
// test reads the fields instead of the record.
void RecordingHud::SetPartyListShowMode(int mode) { partyListShowMode = mode; }

void RecordingHud::SetPartyListLayout(int index) {
  // Compares with the old layout, so it must run before the assignment below. With layout 1 and
  // mode 2, setting layout 1 again keeps mode 2, while setting layout 3 puts the mode back to 0.
  if (index != partyListLayout) partyListShowMode = 0;
  partyListLayout = index;
}

void RecordingHud::SetPartyListActive(bool active) { partyListActive = active; }

bool RecordingHud::IsPartyListActive() { return partyListActive; }

// Keeps the address of the parent without owning it or moving anything under it; the pointer must
// not be followed after the parent is destroyed.
void RecordingHud::PlacePartyList(engine::Transform& parent) { partyListParent = &parent; }

// Stored and not called here; a test runs onAddedPartyMember to act out a member joining. Setting
// it again replaces the former callback.
void RecordingHud::SetOnAddedPartyMember(std::function<void()> callback) { onAddedPartyMember = std::move(callback); }

// Returns a copy of the test's list. AddPartySummonItem just notes its call, so an id passed there
// does not turn up in this answer.
std::vector<std::int64_t> RecordingHud::GetPartySummonItemList() { return partySummons; }
void RecordingHud::AddPartySummonItem(std::int64_t summonActorId) { Note("AddPartySummonItem", summonActorId); }
void RecordingHud::UpdatePartySummonName(std::int64_t summonActorId, const std::string& nickname) {
  Note("UpdatePartySummonName", summonActorId, nickname);
}

void RecordingHud::OpenHudSettingPk() { Note("OpenHudSettingPk"); }

// Keeps the callback in onAutoOptions, so the test can act as the player who opens the options
// from this window.
void RecordingHud::OpenHudSettingAuto(std::function<void()> onOptions) {
  Note("OpenHudSettingAuto");
  onAutoOptions = std::move(onOptions);
}

void RecordingHud::SetCharacterWeaponType(int weaponType, const std::string& itemTypeIcon) {
  Note("SetCharacterWeaponType", weaponType, itemTypeIcon);
}

void RecordingHud::SetCharacterTendencyState(int tendencyLevel) { Note("SetCharacterTendencyState", tendencyLevel); }

void RecordingHud::ShowPartyLeaderIconMe(bool value) { Note("ShowPartyLeaderIconMe", value); }

void RecordingHud::ShowPartyIconMe(bool isShow, int partyNum) { Note("ShowPartyIconMe", isShow, partyNum); }

void RecordingHud::SetShowCharacterInfo(bool value) { Note("SetShowCharacterInfo", value); }

void RecordingHud::SetWealthInfoShowActive(bool isActive) { Note("SetWealthInfoShowActive", isActive); }

void RecordingHud::RefreshWealthInfo() { Note("RefreshWealthInfo"); }

void RecordingHud::CloseHudQuickMenus() { Note("CloseHudQuickMenus"); }

void RecordingHud::PressHudMenuSettingButton() { Note("PressHudMenuSettingButton"); }

void RecordingHud::OpenContent(const std::string& openType) { Note("OpenContent", openType); }

void RecordingHud::OpenFloorInformationField(int floor) { Note("OpenFloorInformationField", floor); }

void RecordingHud::OpenFloorInformationDungeon() { Note("OpenFloorInformationDungeon"); }

void RecordingHud::InitMinimapNavigation() { Note("InitMinimapNavigation"); }
void RecordingHud::CheckIntegratedAlarmReOpen() { Note("CheckIntegratedAlarmReOpen"); }

void RecordingHud::SetEnterBossRoom(bool isEnter) { Note("SetEnterBossRoom", isEnter); }

void RecordingHud::ShowMinimapNpcTarget(bool show) { Note("ShowMinimapNpcTarget", show); }

// The view is noted as its enum number, so reordering the enum changes what tests have to expect.
void RecordingHud::SetHudViewForUIType(HudView view, bool shown) {
  Note("SetHudViewForUIType", static_cast<int>(view), shown);
}

void RecordingHud::SetMultiPostNoticeState(const google::protobuf::RepeatedPtrField<KVNF::Notice>& notices) {
  Note("SetMultiPostNoticeState", notices.size());
  // Adds up over calls: two notices and then three leave postNoticesTold at 5, while the notes
  // show 2 and 3 separately.
  postNoticesTold += notices.size();
}

// Lights the tab's mission notice when at least one quest has status 3. Statuses 1 and 3 light it;
// 1 and 2 turn it off, and so does an empty list, since the result is assigned each time.
void RecordingHud::SetMissionTabState(const std::string& questTab, const std::vector<const KVNF::Quest*>& quests) {
  Note("SetMissionTabState", questTab, quests.size());
  constexpr int kCompletable = 3;
  // Null quests are skipped before their status is read, though they still count in the noted
  // number.
  noticeStates[GetMissionNoticeKey(questTab)] =
      std::any_of(quests.begin(), quests.end(), [](const KVNF::Quest* q) { return q && q->status() == kCompletable; });
}

// Builds the key under which SetMissionTabState stores its result: tab main gives
// mission_notice_main. The prefix keeps it apart from the quest_ key of the same tab.
std::string RecordingHud::GetMissionNoticeKey(const std::string& questTab) { return "mission_notice_" + questTab; }

// Pairs the tabs and their states by position, so tab i gets lit[i].
void RecordingHud::SetMultiQuestTabNoticeState(const std::vector<std::string>& questTabs,
                                               const std::vector<bool>& lit) {
  Note("SetMultiQuestTabNoticeState", questTabs.size());
  // Lists of different length are noted but change no state and call no listener. The check also
  // keeps lit[i] within its bounds.
  if (questTabs.size() != lit.size()) return;
  for (std::size_t i = 0; i < questTabs.size(); ++i) noticeStates[GetQuestNoticeKey(questTabs[i])] = lit[i];
  // Called once after the loop, so listeners see all tabs in their new state.
  NotifyNotices();
}

void RecordingHud::SetQuestTabNoticeState(const std::string& questTab, bool lit) {
  Note("SetQuestTabNoticeState", questTab, lit);
  noticeStates[GetQuestNoticeKey(questTab)] = lit;
  // Listeners are called even when the state is the same as before, so they must bear repeated
  // calls.
  NotifyNotices();
}

std::string RecordingHud::GetQuestNoticeKey(const std::string& questTab) { return "quest_" + questTab; }

// A key that was never stored counts as off, and asking does not add it to noticeStates.
bool RecordingHud::GetNoticeState(const std::string& key) {
  auto it = noticeStates.find(key);
  return it != noticeStates.end() && it->second;
}

bool RecordingHud::IsMazeDungeonNotice(int dungeonType) {
  return std::find(mazeNotices.begin(), mazeNotices.end(), dungeonType) != mazeNotices.end();
}

// The noted name lacks the Set of the method name, so a test has to look for MazeDungeonOpenSeen.
void RecordingHud::SetMazeDungeonOpenSeen(int dungeonType) { Note("MazeDungeonOpenSeen", dungeonType); }

// The result is neither read nor stored, so mazeNotices keeps what the test put there. The note
// drops the On of the method name.
void RecordingHud::OnMazeDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& /*result*/) {
  Note("MazeDungeonListNotice");
}

// Dungeon ids, group types and group indexes each have their own list, so an id listed here does
// not light its group; a test fills every list it needs.
bool RecordingHud::IsInstantDungeonNotice(int dungeonId) {
  return std::find(instantDungeonNotices.begin(), instantDungeonNotices.end(), dungeonId) !=
         instantDungeonNotices.end();
}

bool RecordingHud::IsInstantDungeonGroupTypeNotice(int groupType) {
  return std::find(instantDungeonGroupTypeNotices.begin(), instantDungeonGroupTypeNotices.end(), groupType) !=
         instantDungeonGroupTypeNotices.end();
}

bool RecordingHud::IsInstantDungeonGroupNotice(int groupIndex) {
  return std::find(instantDungeonGroupNotices.begin(), instantDungeonGroupNotices.end(), groupIndex) !=
         instantDungeonGroupNotices.end();
}

// Leaves instantDungeonNotices alone, so IsInstantDungeonNotice keeps its answer after the dungeon
// was marked as seen. The noted name again lacks the Set.
void RecordingHud::SetInstantDungeonOpenSeen(int dungeonId) { Note("InstantDungeonOpenSeen", dungeonId); }

void RecordingHud::SetInstantDungeonRewardSeen(int dungeonId) { Note("InstantDungeonRewardSeen", dungeonId); }

void RecordingHud::OnInstantDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& /*result*/) {
  Note("InstantDungeonListNotice");
}

// Returns a copy, so changing it does not touch the stored details. An unknown key gives an empty
// list, the same as a key stored without details.
std::vector<int> RecordingHud::NoticeDetails(const std::string& key) {
  const auto it = noticeDetails.find(key);
  return it == noticeDetails.end() ? std::vector<int>() : it->second;
}

// False for an unknown key as well as for a known key without this value; the first check keeps
// the end iterator from being followed.
bool RecordingHud::NoticeContainsDetail(const std::string& key, int value) {
  auto it = noticeDetails.find(key);
  return it != noticeDetails.end() && std::find(it->second.begin(), it->second.end(), value) != it->second.end();
}

// Post box 2 gets the key postBox_2; notice states, values and details stored under it are found
// only with this exact spelling.
std::string RecordingHud::GetPostBoxNoticeKey(int postIndex) { return "postBox_" + std::to_string(postIndex); }

// The token is what UnsubscribeNoticeInfo needs. With isNotifyImmediate the listener runs before
// this returns, so it cannot know its own token during that first call.
int RecordingHud::SubscribeNoticeInfo(std::function<void()> onUpdate, bool isNotifyImmediate) {
  const int token = ++lastNoticeToken;
  // Copied and not moved, because onUpdate is still needed for the immediate call below. An empty
  // listener is stored too, and NotifyNotices passes over it.
  noticeListeners[token] = onUpdate;
  if (isNotifyImmediate && onUpdate) onUpdate();
  return token;
}

// An unknown or already removed token erases nothing, so unsubscribing twice does no harm.
void RecordingHud::UnsubscribeNoticeInfo(int token) { noticeListeners.erase(token); }

void RecordingHud::NotifyNotices() {
  // Runs over a copy so that a listener can subscribe or unsubscribe without upsetting the loop.
  // One that is unsubscribed by an earlier listener is still called in this round, so what it
  // captured has to live until the round ends.
  const auto listeners = noticeListeners;
  for (const auto& [token, listener] : listeners)
    if (listener) listener();
}

void RecordingHud::OpenAllianceWarInfomation(const std::vector<std::string>& leftUserNames,
                                             const std::vector<std::string>& rightUserNames, bool isMyTeamRed) {
  // Each side is joined into one text so that the note can hold it: users A and B give A|B, and a
  // side without users gives an empty text. A name containing the bar would look like two names.
  const std::string left = fmt::format("{}", fmt::join(leftUserNames, "|"));
  const std::string right = fmt::format("{}", fmt::join(rightUserNames, "|"));
  Note("OpenAllianceWarInfomation", left, right, isMyTeamRed);
}
