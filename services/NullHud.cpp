/*
 * Answers the HUD calls when no HUD exists, so that callers can use a HudFace without first asking
 * whether there is one. Callers reach the single instance through HudFace::Null(); a call is noted
 * on absent_, its arguments are ignored, and a fixed result goes back where one is due. Nothing a
 * setter receives is stored, so a getter gives the same answer before and after it. Absence shows
 * up in several forms: false, 0, -1, a null pointer, an empty vector or an empty optional, and
 * callers must test for the form that the method uses.
 */
#include "services/NullHud.h"

HudFace& HudFace::Null() {
  // A function-local static is created on the first call, not at program start, and lives until
  // static objects are destroyed at exit. Callers therefore get a reference they must not delete,
  // and the same object each time.
  static NullHud instance;
  return instance;
}

void NullHud::SetActiveSetType(bool /*active*/, ActiveSetType /*type*/) { absent_.Note(); }

void NullHud::HideSleepMode(bool /*isOnPlaySceneDestroy*/) { absent_.Note(); }
void NullHud::SetToSleepModeTime(float /*seconds*/, bool /*resetCheckTime*/) { absent_.Note(); }

void NullHud::UpdateWebEvent(int /*checkAny*/) { absent_.Note(); }

int NullHud::GetNoticeValue(const std::string& /*key*/) {
  absent_.Note();
  // 0 is the answer for any key, so a caller can't tell an unknown key from a notice whose value
  // is 0.
  return 0;
}

std::vector<PopupNoticeData>* NullHud::PopupNoticeMessages() {
  absent_.Note();
  // Null, not a pointer to an empty vector: a caller has to check it before it loops or appends.
  // ActionCenterOptions below differs, as it returns an empty vector by value that can be looped
  // over directly.
  return nullptr;
}

void NullHud::SetMultiNotice(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& /*notices*/) {
  absent_.Note();
}

std::vector<ActionCenterOption> NullHud::ActionCenterOptions() {
  absent_.Note();
  return {};
}

bool NullHud::IsActionCenterOptionOn(const std::string& /*noticeKey*/) {
  absent_.Note();
  // Stays false even after SetActionCenterOption with the same key and on = true, because that
  // call keeps nothing.
  return false;
}

void NullHud::SetActionCenterOption(const std::string& /*noticeKey*/, bool /*on*/) { absent_.Note(); }
void NullHud::ClearPopupNotifications() { absent_.Note(); }
void NullHud::SetOwnedSkillKeys(const std::vector<int>& /*keys*/) { absent_.Note(); }
// The times passed to SetSkillNoticeClientTime and SetSkillNoticeServerTime, and the keys from
// SetOwnedSkillKeys, have no influence here: no skill is reported as having a notice.
bool NullHud::IsActiveSkillNotice(std::int64_t, const std::vector<int>&) {
  absent_.Note();
  return false;
}
void NullHud::SetSkillNoticeClientTime(int, std::int64_t) { absent_.Note(); }
void NullHud::SetSkillNoticeServerTime(int, std::int64_t, std::int64_t) { absent_.Note(); }
bool NullHud::IsSkillNotiWeaponTab(int) {
  absent_.Note();
  return false;
}

void NullHud::HideSelectActorInfo(bool /*value*/) { absent_.Note(); }

void NullHud::ShowFixedSelectActor(std::int64_t /*actorId*/) { absent_.Note(); }

void NullHud::CloseBuffDetailWindows() { absent_.Note(); }

void NullHud::OnHideUI(const std::string& /*panelType*/) { absent_.Note(); }

// HasCharacterInfoHud gives false even after InitCharacterInfoHud, which creates nothing. Code
// that loops until the HUD exists would not finish with this object.
bool NullHud::HasCharacterInfoHud() {
  absent_.Note();
  return false;
}

void NullHud::InitCharacterInfoHud() { absent_.Note(); }

void NullHud::InitWealthInfoHud() { absent_.Note(); }

void NullHud::FindNearMinimapTarget() { absent_.Note(); }

bool NullHud::HasMinimapNavigation() {
  absent_.Note();
  return false;
}

void NullHud::RemoveAllSOSItem() { absent_.Note(); }

void NullHud::AddSOSItem(std::int64_t /*actorId*/) { absent_.Note(); }

void NullHud::RemoveSOSItem(std::int64_t /*actorId*/) { absent_.Note(); }
void NullHud::StartChangeChannelExpireTime(double /*expireSeconds*/) { absent_.Note(); }

void NullHud::ShowGiveUpButton(bool /*value*/) { absent_.Note(); }

void NullHud::SetEnableWorldmap(bool /*value*/) { absent_.Note(); }

void NullHud::UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& /*list*/) {
  absent_.Note();
}

void NullHud::ChangeMinimapPrologue(bool /*value*/) { absent_.Note(); }

void NullHud::UpdatePortalNaviItem(const std::string& /*cuid*/, int /*index*/) { absent_.Note(); }

bool NullHud::IsPvpHudOpen() {
  absent_.Note();
  return false;
}

// The Has queries for the menu, the quick menu and the experience HUD answer false, and the
// matching Set and Show calls may still be made without asking first: they are noted and change
// nothing.
bool NullHud::HasHudMenu() {
  absent_.Note();
  return false;
}

void NullHud::SetHudMenuActive(bool /*active*/) { absent_.Note(); }

bool NullHud::HasHudQuickMenu() {
  absent_.Note();
  return false;
}

void NullHud::SetHudQuickMenuActive(bool /*active*/) { absent_.Note(); }

bool NullHud::HasExpSystemHud() {
  absent_.Note();
  return false;
}

void NullHud::ShowExpSystemHud(bool /*show*/) { absent_.Note(); }

void NullHud::UpdateHudMenuSubLayer() { absent_.Note(); }

void NullHud::RefreshHudMenuButton() { absent_.Note(); }

void NullHud::ChangeHudMenuPrologue(bool /*value*/) { absent_.Note(); }

void NullHud::ShowQuestAndPartyHud(bool /*show*/) { absent_.Note(); }

void NullHud::OpenTopMessageByKey(const std::string& /*key*/) { absent_.Note(); }
void NullHud::OpenTopMessage(const std::string& /*text*/, float /*seconds*/, int /*layer*/) { absent_.Note(); }
// The button's action is dropped together with the message. It can't run later, because no copy of
// it is kept.
void NullHud::OpenTopMessageWithButton(const std::string& /*text*/, float /*seconds*/, int /*layer*/,
                                       int /*buttonType*/, const std::string& /*caption*/,
                                       std::function<void()> /*action*/) {
  absent_.Note();
}
void NullHud::OpenTopSubMessage(const std::string& /*text*/, float /*seconds*/, int /*layer*/) { absent_.Note(); }
void NullHud::OpenProgressMessage(const std::string& /*text*/, float /*seconds*/) { absent_.Note(); }
void NullHud::PlayWaveTitle(const std::string& /*text*/, float /*seconds*/) { absent_.Note(); }
void NullHud::ShowLeftMessage(const std::string& /*text*/, int /*itemKey*/, int /*tier*/) { absent_.Note(); }

void NullHud::SetLeftMessageStop(bool /*isStop*/) { absent_.Note(); }
void NullHud::SetNotice(const std::string& /*key*/, bool /*on*/) { absent_.Note(); }

void NullHud::OpenBottomMessage(bool /*underWorldmap*/) { absent_.Note(); }

void NullHud::CloseBottomMessage() { absent_.Note(); }

void NullHud::OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& /*info*/) { absent_.Note(); }

void NullHud::OpenPictorialLevelUp(int /*level*/, const std::string& /*descriptionKey*/) { absent_.Note(); }
void NullHud::OpenStampLevelUp(int, int) { absent_.Note(); }
void NullHud::OpenPrivateLandLevelUp(int, const std::string&) { absent_.Note(); }
void NullHud::CloseServantLevelUps() { absent_.Note(); }
void NullHud::OpenServantLevelUp(int, int) { absent_.Note(); }
void NullHud::CloseControlActorLevelUps() { absent_.Note(); }
// Returns false and leaves the callback uncalled. A caller that continues its flow from the
// callback has to use the false result to continue by itself.
bool NullHud::OpenControlActorLevelUp(int, std::function<void()>) {
  absent_.Note();
  return false;
}
void NullHud::OpenLevelUpStat(int, int, int) { absent_.Note(); }
// The one query in NullHud that answers without a note on absent_; the others note the call before
// they return.
bool NullHud::IsActorStatusInfoPopupShow() { return false; }
void NullHud::UpdateActorStatusInfoStatData() { absent_.Note(); }
void NullHud::RefreshQuestAndPartyQuest() { absent_.Note(); }

bool NullHud::HasPartyMemberList() {
  absent_.Note();
  return false;
}

void NullHud::CheckInstantDungeonPartyList() { absent_.Note(); }

void NullHud::ApplyPartyControl(const KVNF::ThumbnailMonster& /*thumbnail*/) { absent_.Note(); }

// An empty optional means that no timer was started and there is no id to keep. It differs from an
// optional holding 0, so callers should test has_value() rather than compare the number.
std::optional<std::int64_t> NullHud::ShowRescueTimer(int /*actorKey*/, float /*remainSeconds*/,
                                                     float /*totalSeconds*/) {
  absent_.Note();
  return std::nullopt;
}

// The layer is taken by reference but is neither read nor changed, so the scene object stays as
// the caller left it. The same holds for UpdateShowMessage and CharacterTopInfo.
void NullHud::UpdateShowDamage(engine::SceneObject& /*layer*/) { absent_.Note(); }

void NullHud::UpdateShowMessage(engine::SceneObject& /*layer*/) { absent_.Note(); }
// No plate is looked up on the scene object passed in; the result is null whatever that object
// contains.
CharacterTopInfoPlate* NullHud::CharacterTopInfo(engine::SceneObject& /*plate*/) { return absent_.Note(), nullptr; }

void NullHud::ShowDamageStrKey(std::int64_t /*actorId*/, std::int64_t /*ownerId*/, const std::string& /*key*/,
                               int /*showDurationMs*/, int /*showType*/, const engine::Color& /*color*/,
                               const std::string& /*iconName*/) {
  absent_.Note();
}

void NullHud::ShowDamageLong(std::int64_t /*actorId*/, std::int64_t /*ownerId*/, std::int64_t /*value*/,
                             int /*showDurationMs*/, int /*showType*/, const engine::Color& /*color*/) {
  absent_.Note();
}

void NullHud::ShowPKMessage(std::int64_t /*actorId*/, int /*itemCount*/, int /*type*/, const std::string& /*iconPath*/) {
  absent_.Note();
}

// The list is a pointer and is not dereferenced, so a null list gives the same result as a filled
// one. The returned source is null too, and a caller must check it before it attaches an observer.
Core::DataObserver::ISource* NullHud::SetRollingNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* /*list*/) {
  absent_.Note();
  return nullptr;
}

// Works as SetRollingNotices does: the list isn't read and there is no source to observe.
// PopupNoticeMessages also stays null after this call.
Core::DataObserver::ISource* NullHud::SetPopupNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* /*list*/) {
  absent_.Note();
  return nullptr;
}

void NullHud::ShowSelectActorInfo(std::int64_t) { absent_.Note(); }
void NullHud::ChangeToTargetOrHide(bool) { absent_.Note(); }
void NullHud::QuestProgressMessageAdd(const std::string&, int) { absent_.Note(); }
bool NullHud::IsSelectActorInfoShow() {
  absent_.Note();
  return false;
}

void NullHud::SetSelectActorInfoEnableCanvas(bool /*value*/) { absent_.Note(); }

std::int64_t NullHud::SelectActorInfoActorID() {
  absent_.Note();
  // -1 stands for no selected actor here, where other numeric getters in this class return 0.
  // After ShowSelectActorInfo(42) the result is still -1, and IsSelectActorInfoShow is still
  // false, so the two agree with each other.
  return -1;
}

void NullHud::SetSelectActorInfoEnable(bool /*value*/) { absent_.Note(); }

void NullHud::CheckDPadChangeToCurrentTarget() { absent_.Note(); }

bool NullHud::IsContentsMenuNew(const std::vector<int>& /*contentsButtonTypes*/) { return absent_.Note(), false; }

void NullHud::DoActiveNotice(const std::string& /*notiKey*/, std::int64_t /*occurTime*/, const std::string& /*param*/) {
  absent_.Note();
}

void NullHud::ShowIntegratedAlarm() { absent_.Note(); }

// Does not reflect SetPartyListShowMode: after a call with mode 2 this still returns 0. Callers
// that need the mode they set must remember it themselves.
int NullHud::PartyListShowMode() { return absent_.Note(), 0; }

void NullHud::SetPartyListShowMode(int /*mode*/) { absent_.Note(); }

void NullHud::SetPartyListLayout(int /*index*/) { absent_.Note(); }

void NullHud::SetPartyListActive(bool /*active*/) { absent_.Note(); }

// Also independent of its setter: SetPartyListActive(true) followed by this query gives false.
bool NullHud::IsPartyListActive() { return absent_.Note(), false; }

// The callback is destroyed without being called or stored, so it is of no use for learning about
// new party members.
void NullHud::SetOnAddedPartyMember(std::function<void()> /*callback*/) { absent_.Note(); }
// The empty vector is built after Note() has run and is returned by value, so there is no null
// case to handle.
std::vector<std::int64_t> NullHud::GetPartySummonItemList() { return absent_.Note(), std::vector<std::int64_t>(); }
void NullHud::OpenHudSettingPk() { absent_.Note(); }
// onOptions is not invoked, as no settings window opens that could trigger it.
void NullHud::OpenHudSettingAuto(std::function<void()> /*onOptions*/) { absent_.Note(); }

void NullHud::SetCharacterWeaponType(int /*weaponType*/, const std::string& /*itemTypeIcon*/) { absent_.Note(); }

void NullHud::SetCharacterTendencyState(int /*tendencyLevel*/) { absent_.Note(); }

void NullHud::ShowPartyLeaderIconMe(bool /*value*/) { absent_.Note(); }

void NullHud::ShowPartyIconMe(bool /*isShow*/, int /*partyNum*/) { absent_.Note(); }

void NullHud::SetShowCharacterInfo(bool /*value*/) { absent_.Note(); }

void NullHud::SetWealthInfoShowActive(bool /*isActive*/) { absent_.Note(); }

void NullHud::RefreshWealthInfo() { absent_.Note(); }

void NullHud::CloseHudQuickMenus() { absent_.Note(); }
void NullHud::PressHudMenuSettingButton() { absent_.Note(); }
void NullHud::OpenContent(const std::string& /*openType*/) { absent_.Note(); }

void NullHud::OpenFloorInformationField(int /*floor*/) { absent_.Note(); }

void NullHud::OpenFloorInformationDungeon() { absent_.Note(); }

void NullHud::InitMinimapNavigation() { absent_.Note(); }

void NullHud::SetEnterBossRoom(bool /*isEnter*/) { absent_.Note(); }
void NullHud::ShowMinimapNpcTarget(bool /*show*/) { absent_.Note(); }
