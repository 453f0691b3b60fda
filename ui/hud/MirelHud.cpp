/*
 * Fronts the in-play HUD for its callers. Most calls go on unchanged to the menu, notice and field
 * helpers; the rest reach singletons, view classes or the notice manager directly, and several of
 * these turn an actor id into an actor first. Construction subscribes to the play scene, builds
 * the helpers and registers the view templates; the scene's end releases two target singletons,
 * and destruction releases their defaults. Where a looked-up view, actor or notice is tested and
 * missing, the call does nothing or returns false, null, -1 or an empty list.
 */
#include "ui/hud/MirelHud.h"

#include <utility>

#include "actor/MirelActorManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/hud/contents/MirelHudContents.h"
#include "ui/hud/notice/MirelInDunNotice.h"
#include "ui/hud/notice/MirelMazeNotice.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UITypeInformation.h"
#include "ui/hud/field/UIMessageQuestProgress.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/menu/AllianceWarInfomation.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/MirelSleepMode.h"
#include "ui/hud/menu/SpeechBubble.h"
#include "ui/hud/menu/UIHudSettingAuto.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UISpeechBubble.h"
#include "ui/hud/notice/MirelHudNotice.h"
#include "ui/hud/notice/UIIntegratedAlarmPanel.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/MirelInteractionBtnControl.h"
#include "ui/hud/target/UIActorStatusInfoPopup.h"
#include "ui/hud/target/UIBuffDetailTab.h"
#include "ui/hud/target/UIBuffDetailWnd.h"
#include "ui/hud/target/UIBuffHighLightIcon.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "ui/hud/target/UIClickViewBuffIconToolTip.h"
#include "ui/hud/target/UILevelUpControlActor.h"
#include "ui/hud/target/UILevelUpPictorial.h"
#include "ui/hud/target/UILevelUpPrivateLand.h"
#include "ui/hud/target/UILevelUpServant.h"
#include "ui/hud/target/UILevelUpStamp.h"
#include "ui/hud/target/UILevelUpStat.h"
#include "ui/hud/target/UISelectedActorInfo.h"
#include "ui/hud/target/UISelectedBossActorInfo.h"
#include "ui/hud/target/UISelectedNPCActorInfo.h"
#include "ui/hud/target/UISelectedProductionActorInfo.h"
#include "ui/hud/target/dead_cam.h"

using Core::UI::ViewTemplates;

// The scene lambdas capture nothing and reach the singletons through getDefault, so the scene
// events do not depend on this object's members. Each update passes its dt to the interaction
// button control.
MirelHud::MirelHud()
    : playScene_(SceneLifecycle::Listen(
          LifecycleScene::Play,
          {.update = [](float dt) { MirelInteractionBtnControl::getDefault()->FollowControlActor(dt); },
           .end =
               [] {
                 // IsDefault is asked first, so a singleton that has no default at the scene's end
                 // is not fetched just to be released.
                 if (MirelSelectActorInfo::IsDefault()) MirelSelectActorInfo::getDefault()->Release();
                 if (MirelInteractionBtnControl::IsDefault()) MirelInteractionBtnControl::getDefault()->Release();
               }})),
      menu_(std::make_unique<MirelHudMenu>()),
      notice_(std::make_unique<MirelHudNotice>()),
      contents_(std::make_unique<MirelHudContents>()) {
  RegisterTemplates();
}

// Runs before the members are destroyed, as a destructor body does. ReleaseDefault is called on
// the classes with no IsDefault test, unlike the Release calls at the scene's end, which act on an
// existing instance.
MirelHud::~MirelHud() {
  MirelSelectActorInfo::ReleaseDefault();
  MirelInteractionBtnControl::ReleaseDefault();
}

// Ties each view type to a string equal to its class name. The string is written out by hand, so
// renaming a class leaves the registered name as it was, and whoever uses that name must change
// with it.
void MirelHud::RegisterTemplates() {
  ViewTemplates::Register<UISelectedActorInfo>("UISelectedActorInfo");
  ViewTemplates::Register<UISelectedBossActorInfo>("UISelectedBossActorInfo");
  ViewTemplates::Register<UISelectedNPCActorInfo>("UISelectedNPCActorInfo");
  ViewTemplates::Register<UISelectedProductionActorInfo>("UISelectedProductionActorInfo");
  ViewTemplates::Register<UIClickViewBuffIconToolTip>("UIClickViewBuffIconToolTip");
  ViewTemplates::Register<UIBuffIcon>("UIBuffIcon");
  ViewTemplates::Register<UIBuffHighLightIcon>("UIBuffHighLightIcon");
  ViewTemplates::Register<UILevelUpPictorial>("UILevelUpPictorial");
  ViewTemplates::Register<UILevelUpPrivateLand>("UILevelUpPrivateLand");
  ViewTemplates::Register<UILevelUpServant>("UILevelUpServant");
  ViewTemplates::Register<UILevelUpStamp>("UILevelUpStamp");
  ViewTemplates::Register<UILevelUpControlActor>("UILevelUpControlActor");
  ViewTemplates::Register<UILevelUpStat>("UILevelUpStat");
  ViewTemplates::Register<UIActorStatusInfoPopup>("UIActorStatusInfoPopup");
  ViewTemplates::Register<UIBuffDetailWnd>("UIBuffDetailWnd");
  ViewTemplates::Register<UIBuffDetailTab>("UIBuffDetailTab");
  ViewTemplates::Register<UIIntegratedAlarmPanel>("UIIntegratedAlarmPanel");
  // dead_cam brings its own registration, so none of its names are listed here.
  dead_cam::Register();
}

// ---- sleep mode (ui/hud/menu) ----

void MirelHud::SetActiveSetType(bool active, ActiveSetType type) { menu_->SetActiveSetType(active, type); }

void MirelHud::HideSleepMode(bool isOnPlaySceneDestroy) { menu_->HideSleepMode(isOnPlaySceneDestroy); }
// Goes to the sleep mode singleton itself, while HideSleepMode goes through the menu. getDefault
// is called with no IsDefault test, unlike in IsSleepModeShown.
void MirelHud::SetToSleepModeTime(float seconds, bool resetCheckTime) {
  MirelSleepMode::getDefault()->SetToSleepModeTime(seconds, resetCheckTime);
}
// Without a default the answer is false and getDefault is not called, so asking does not touch the
// singleton.
bool MirelHud::IsSleepModeShown() {
  MirelSleepMode* sleep = MirelSleepMode::IsDefault() ? MirelSleepMode::getDefault() : nullptr;
  return sleep != nullptr && sleep->_isSleepMode;
}

// ---- notices (ui/hud/notice) ----

void MirelHud::UpdateWebEvent(int checkAny) { notice_->UpdateWebEvent(checkAny); }

int MirelHud::GetNoticeValue(const std::string& key) { return notice_->GetNoticeValue(key); }
void MirelHud::SetMultiPostNoticeState(const google::protobuf::RepeatedPtrField<KVNF::Notice>& notices) {
  notice_->SetMultiPostNoticeState(notices);
}
bool MirelHud::GetNoticeState(const std::string& key) { return notice_->GetNoticeState(key); }
// Tab states go to the notice manager rather than to notice_. If getDefault gives no manager the
// state is dropped: nothing here stores it for a later call.
void MirelHud::SetMissionTabState(const std::string& questTab, const std::vector<const KVNF::Quest*>& quests) {
  if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) notices->SetMissionTabState(questTab, quests);
}
// Asks the class and not an instance, so the key can be built even while getDefault gives no
// manager.
std::string MirelHud::GetMissionNoticeKey(const std::string& questTab) {
  return MirelNoticeManager::GetMissionNoticeKey(questTab);
}
void MirelHud::SetQuestTabNoticeState(const std::string& questTab, bool lit) {
  if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) notices->SetQuestTabNoticeState(questTab, lit);
}
void MirelHud::SetMultiQuestTabNoticeState(const std::vector<std::string>& questTabs, const std::vector<bool>& lit) {
  if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) notices->SetMultiQuestTabNoticeState(questTabs, lit);
}
std::string MirelHud::GetQuestNoticeKey(const std::string& questTab) {
  return MirelNoticeManager::GetQuestNoticeKey(questTab);
}
// GetCustum picks the notice by its type. Without one the answer is false, the same as for a
// dungeon type that has nothing to announce.
bool MirelHud::IsMazeDungeonNotice(int dungeonType) {
  MirelMazeNotice* maze = MirelNoticeManager::GetCustum<MirelMazeNotice>();
  return maze && maze->IsDungeonNoticeDungeonType(dungeonType);
}
// This class keeps no seen flag of its own: the maze notice takes the dungeon type in
// SetClientDungeonOpenTime.
void MirelHud::SetMazeDungeonOpenSeen(int dungeonType) {
  if (MirelMazeNotice* maze = MirelNoticeManager::GetCustum<MirelMazeNotice>()) maze->SetClientDungeonOpenTime(dungeonType);
}
// Takes the same response type as OnInstantDungeonListNotice but feeds only the maze notice; a
// response that concerns both notices has to be passed to both methods.
void MirelHud::OnMazeDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& result) {
  if (MirelMazeNotice* maze = MirelNoticeManager::GetCustum<MirelMazeNotice>()) maze->OnResponseInstanceDuingeonNotice(result);
}
// Three lookups share the instant dungeon notice and differ in their number: this one takes a
// dungeon id, IsInstantDungeonGroupNotice a group index and IsInstantDungeonGroupTypeNotice a
// group type. All are plain ints, so the compiler does not catch a mix-up.
bool MirelHud::IsInstantDungeonNotice(int dungeonId) {
  MirelInDunNotice* notice = MirelNoticeManager::GetCustum<MirelInDunNotice>();
  return notice && notice->IsDungonNoticeID(dungeonId);
}
bool MirelHud::IsInstantDungeonGroupNotice(int groupIndex) {
  MirelInDunNotice* notice = MirelNoticeManager::GetCustum<MirelInDunNotice>();
  return notice && notice->IsDungeonNoticeIndex(groupIndex);
}
bool MirelHud::IsInstantDungeonGroupTypeNotice(int groupType) {
  MirelInDunNotice* notice = MirelNoticeManager::GetCustum<MirelInDunNotice>();
  // The int becomes an IndunGroupType by a plain cast with no range check, so the caller passes
  // the numeric value of one of its members.
  return notice && notice->IsDungeonNoticeGroupType(static_cast<MirelInDunNotice::IndunGroupType>(groupType));
}
void MirelHud::SetInstantDungeonOpenSeen(int dungeonId) {
  if (MirelInDunNotice* notice = MirelNoticeManager::GetCustum<MirelInDunNotice>()) {
    notice->SetClientDungeonOpenTime(dungeonId);
  }
}
// Separate from SetInstantDungeonOpenSeen: the open and the reward marks are set by two different
// calls, and a caller that wants both makes both.
void MirelHud::SetInstantDungeonRewardSeen(int dungeonId) {
  if (MirelInDunNotice* notice = MirelNoticeManager::GetCustum<MirelInDunNotice>()) {
    notice->SetClientDunegonRewardTime(dungeonId);
  }
}
void MirelHud::OnInstantDungeonListNotice(const KVNF::sc_instance_dungeon_list_res& result) {
  if (MirelInDunNotice* notice = MirelNoticeManager::GetCustum<MirelInDunNotice>()) {
    notice->OnResponseInstanceDuingeonNotice(result);
  }
}
bool MirelHud::NoticeContainsDetail(const std::string& key, int value) {
  return notice_->NoticeContainsDetail(key, value);
}
std::vector<int> MirelHud::NoticeDetails(const std::string& key) { return notice_->NoticeDetails(key); }
std::string MirelHud::GetPostBoxNoticeKey(int postIndex) { return notice_->GetPostBoxNoticeKey(postIndex); }
// The returned int is the token UnsubscribeNoticeInfo takes, so the caller has to keep it to end
// the subscription. onUpdate arrives by value and is moved on, which saves a second copy.
int MirelHud::SubscribeNoticeInfo(std::function<void()> onUpdate, bool isNotifyImmediate) {
  return notice_->SubscribeNoticeInfo(std::move(onUpdate), isNotifyImmediate);
}
void MirelHud::UnsubscribeNoticeInfo(int token) { notice_->UnsubscribeNoticeInfo(token); }

void MirelHud::SetNotice(const std::string& key, bool on) { notice_->SetNotice(key, on); }

// Bubbles are closed by actor, not by id: the id is resolved first, and when the manager finds no
// actor nothing is closed. CloseAllSpeechBubbles needs no actor.
void MirelHud::CloseSpeechBubble(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (actor) Shortcut::HUD::SpeechBubble::Get()->Close(actor);
}

void MirelHud::OpenCharacterInfoHud(engine::Component* parent) { field_.OpenCharacterInfoHud(parent); }

void MirelHud::CloseAllSpeechBubbles() { UI::HUD::UISpeechBubble::CloseAll(true); }

// An id without an actor drops the text; it is not kept here until the actor appears.
void MirelHud::ShowSpeechBubble(std::int64_t actorId, const std::string& text, float seconds,
                                const std::string& language) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (actor) Shortcut::HUD::SpeechBubble::Get()->AddAndSet(text, actor, seconds, language);
}

// Takes the notices of the login message as they arrived; the other overload takes bare keys and
// hands on one value for all of them.
void MirelHud::SetMultiNotice(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& notices) {
  notice_->SetMultiNotice(notices);
}

void MirelHud::SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value) {
  notice_->SetMultiNotice(keys, value);
}

bool MirelHud::IsActiveSkillNotice(std::int64_t key, const std::vector<int>& noticeKeys) {
  return notice_->IsActiveSkillNotice(key, noticeKeys);
}
void MirelHud::SetSkillNoticeClientTime(int noticeKey, std::int64_t key) {
  notice_->SetSkillNoticeClientTime(noticeKey, key);
}
// The order is notice key, last time, key, while IsActiveSkillNotice starts with key. lastTime and
// key are both 64-bit, so swapping them still compiles.
void MirelHud::SetSkillNoticeServerTime(int noticeKey, std::int64_t lastTime, std::int64_t key) {
  notice_->SetSkillNoticeServerTime(noticeKey, lastTime, key);
}
bool MirelHud::IsSkillNotiWeaponTab(int weaponItemType) { return notice_->IsSkillNotiWeaponTab(weaponItemType); }

// ---- operator notices (ui/hud/menu) ----

void MirelHud::ClearPopupNotifications() { menu_->ClearPopupNotifications(); }

// The list is a pointer passed on without a test, so null reaches the menu as null. The returned
// source comes straight from the menu.
Core::DataObserver::ISource* MirelHud::SetRollingNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list) {
  return menu_->SetRollingNotices(list);
}

Core::DataObserver::ISource* MirelHud::SetPopupNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list) {
  return menu_->SetPopupNotices(list);
}

// Hands out the menu's pointer and not a copy, so changes made through it change the vector
// itself, while ActionCenterOptions returns a vector by value.
std::vector<PopupNoticeData>* MirelHud::PopupNoticeMessages() { return menu_->PopupNoticeMessages(); }

// ---- the selected target and its buffs (ui/hud/target) ----

void MirelHud::HideSelectActorInfo(bool value) { MirelSelectActorInfo::getDefault()->Hide(value); }

// CheckGuid takes a reference, so the actor has to be found before it can be called; an unknown id
// leaves the panel alone.
void MirelHud::CheckSelectActorInfoGuid(std::int64_t actorId) {
  if (MirelActor* actor = MirelActorManager::GetActor(actorId)) MirelSelectActorInfo::getDefault()->CheckGuid(*actor);
}

// Show comes before SetFixed, so the panel is fixed on the actor just shown. An unknown id returns
// before either call, and the panel keeps what it had.
void MirelHud::ShowFixedSelectActor(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!actor) return;
  MirelSelectActorInfo* info = MirelSelectActorInfo::getDefault();
  info->Show(actor);
  info->SetFixed();
}

// Unlike ShowFixedSelectActor this does not stop at an unknown id: the lookup result goes to Show
// as it is, null included.
void MirelHud::ShowSelectActorInfo(std::int64_t actorId) {
  MirelSelectActorInfo::getDefault()->Show(MirelActorManager::GetActor(actorId));
}

void MirelHud::ChangeToTargetOrHide(bool isForceHide) {
  MirelSelectActorInfo::getDefault()->ChangeToTargetOrHide(isForceHide);
}

// The order of the two tests matters: getDefault is reached only once IsDefault is true, so a mere
// question does not fetch the panel.
bool MirelHud::IsSelectActorInfoShow() {
  return MirelSelectActorInfo::IsDefault() && MirelSelectActorInfo::getDefault()->IsShow();
}

void MirelHud::SetSelectActorInfoEnableCanvas(bool value) {
  if (MirelSelectActorInfo::IsDefault()) MirelSelectActorInfo::getDefault()->SetEnableCanvas(value);
}

// -1 stands for no panel; otherwise the result is whatever id the panel reports.
std::int64_t MirelHud::SelectActorInfoActorID() {
  return MirelSelectActorInfo::IsDefault() ? MirelSelectActorInfo::getDefault()->ActorID() : -1;
}

// Goes through getDefault without asking IsDefault first, whereas SetSelectActorInfoEnableCanvas
// does nothing when there is no default.
void MirelHud::SetSelectActorInfoEnable(bool value) { MirelSelectActorInfo::getDefault()->SetEnable(value); }

// The gauge calls from here to HideSelectActorSkillCancelGauge change a panel that is already
// there. Without one the values are dropped, and a later Show does not get them from here.
void MirelHud::ShowSelectActorShieldGauge(float value) {
  if (MirelSelectActorInfo::IsDefault()) MirelSelectActorInfo::getDefault()->ShowShieldGauge(value);
}

void MirelHud::HideSelectActorShieldGauge() {
  if (MirelSelectActorInfo::IsDefault()) MirelSelectActorInfo::getDefault()->HideShieldGauge();
}

void MirelHud::ShowSelectActorSkillCancelGauge(std::int64_t curHP, std::int64_t maxHP, float value, float startTime,
                                               float totalRemainTime) {
  if (MirelSelectActorInfo::IsDefault()) {
    MirelSelectActorInfo::getDefault()->ShowSkillCancelGauge(curHP, maxHP, value, startTime, totalRemainTime);
  }
}

void MirelHud::HideSelectActorSkillCancelGauge() {
  if (MirelSelectActorInfo::IsDefault()) MirelSelectActorInfo::getDefault()->HideSkillCancelGauge();
}

void MirelHud::CheckDPadChangeToCurrentTarget() {
  if (MirelSelectActorInfo::IsDefault()) MirelSelectActorInfo::getDefault()->CheckDPadChangeToCurrentTarget();
}

void MirelHud::ShowInteractionBtnControl(bool show) {
  if (MirelInteractionBtnControl::IsDefault()) MirelInteractionBtnControl::getDefault()->Show(show);
}

// The skill HUD is only a gate: hud is not used after the test, but without an opened one the call
// ends before it touches the button.
void MirelHud::SetInteractionBtnInteraction(bool interactable) {
  UISkillHUDPanel* hud = nullptr;
  if (!UISkillHUDPanel::TryGetLastOpened(hud) || !hud) return;
  MirelInteractionBtnControl::getDefault()->SetBtnInteraction(interactable);
}

// Tabs and windows are separate view types, so each gets its own CloseAll, tabs first.
void MirelHud::CloseBuffDetailWindows() {
  UIBuffDetailTab::CloseAll(true);
  UIBuffDetailWnd::CloseAll(true);
}

// Refreshes only a window that Get returns; none is opened for it.
void MirelHud::RefreshBuffDetailWindow() {
  if (UIBuffDetailWnd* wnd = UIBuffDetailWnd::Get()) wnd->Refresh();
}

// ---- the action center (ui/hud/notice) ----

void MirelHud::OnHideUI(const std::string& panelType) { notice_->OnHideUI(panelType); }

std::vector<ActionCenterOption> MirelHud::ActionCenterOptions() { return notice_->ActionCenterOptions(); }

bool MirelHud::IsActionCenterOptionOn(const std::string& noticeKey) {
  return notice_->IsActionCenterOptionOn(noticeKey);
}

void MirelHud::SetActionCenterOption(const std::string& noticeKey, bool on) {
  notice_->SetActionCenterOption(noticeKey, on);
}

// ---- level-up views (ui/hud/target) ----

void MirelHud::OpenPictorialLevelUp(int level, const std::string& descriptionKey) {
  // Earlier views of this type are closed first, so that of two quick calls for levels 4 and 5 the
  // view for 5 is the one left open.
  UILevelUpPictorial::CloseAll(true);
  if (UILevelUpPictorial* view = UILevelUpPictorial::OpenAndGet()) view->SetLevel(level)->SetDescriptionByKey(descriptionKey);
}

void MirelHud::OpenStampLevelUp(int stampType, int level) {
  UILevelUpStamp::CloseAll(true);
  if (UILevelUpStamp* view = UILevelUpStamp::OpenAndGet()) view->Set(stampType, level);
}

void MirelHud::OpenPrivateLandLevelUp(int level, const std::string& descriptionKey) {
  if (UILevelUpPrivateLand* view = UILevelUpPrivateLand::OpenAndGet()) {
    view->SetLevel(level)->SetDescriptionByKey(descriptionKey);
  }
}

void MirelHud::CloseServantLevelUps() { UILevelUpServant::CloseAll(true); }

void MirelHud::CloseControlActorLevelUps() { UILevelUpControlActor::CloseAll(true); }

// The result tells whether a view was opened. On false, onClose was neither stored nor called, so
// a caller that waits for it has to go on by itself. Earlier views are not closed here;
// CloseControlActorLevelUps does that.
bool MirelHud::OpenControlActorLevelUp(int level, std::function<void()> onClose) {
  UILevelUpControlActor* view = UILevelUpControlActor::OpenAndGet();
  if (!view) return false;
  view->SetLevel(level)->SetOnClose(std::move(onClose));
  return true;
}

// The current level comes before the previous one: a rise from 4 to 5 is passed as 5, 4. Both are
// ints, so a swap compiles. The stats are set before Show, so the view is filled when it appears.
void MirelHud::OpenLevelUpStat(int actorKey, int curLevel, int preLevel) {
  UILevelUpStat::CloseAll(true);
  if (UILevelUpStat* view = UILevelUpStat::OpenAndGet()) view->SetStat(actorKey, curLevel, preLevel)->Show();
}

bool MirelHud::IsActorStatusInfoPopupShow() {
  UIActorStatusInfoPopup* popup = UIActorStatusInfoPopup::GetDefault();
  return popup && popup->IsShow();
}

void MirelHud::UpdateActorStatusInfoStatData() {
  // UpdateStatData runs only for a popup that is showing; a hidden one is not brought up to date
  // by this call.
  if (UIActorStatusInfoPopup* popup = UIActorStatusInfoPopup::GetDefault(); popup && popup->IsShow()) {
    popup->UpdateStatData();
  }
}
// Makes a popup and returns its scene object, which is the handle for
// SetActorStatusInfoPopupStats, ToggleActorStatusInfoPopup and HideActorStatusInfoPopup. It is
// made inactive before it gets a parent, so it does not show there until something activates it. A
// null parent leaves it where Instantiate put it, and a null result means no popup was made.
engine::SceneObject* MirelHud::AddActorStatusInfoPopup(engine::Transform* parent, std::function<void()> onHide) {
  UIActorStatusInfoPopup* popup = UIActorStatusInfoPopup::Instantiate();
  if (!popup) return nullptr;
  popup->sceneObject()->SetActive(false);
  if (parent) popup->transform()->SetParent(parent, false);
  popup->OnHideEvent = std::move(onHide);
  return popup->sceneObject();
}

// Finds the view again by its component, since the caller passes only the scene object. An object
// without that component is left unchanged.
void MirelHud::SetActorStatusInfoPopupStats(engine::SceneObject& popup,
                                            const google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats) {
  if (auto* view = popup.GetComponent<UIActorStatusInfoPopup>()) view->SetData(stats);
}

// Returns what ShowPopup reports, or false when the object has no popup component, so false alone
// does not say which of the two happened.
bool MirelHud::ToggleActorStatusInfoPopup(engine::SceneObject& popup) {
  auto* view = popup.GetComponent<UIActorStatusInfoPopup>();
  return view && view->ShowPopup(nullptr, false);
}

void MirelHud::HideActorStatusInfoPopup(engine::SceneObject& popup) {
  if (auto* view = popup.GetComponent<UIActorStatusInfoPopup>()) view->Hide();
}

void MirelHud::RefreshQuestAndPartyQuest() { menu_->RefreshQuestAndPartyQuest(); }

void MirelHud::SetQuestAndPartyLayout(int index) { menu_->SetQuestAndPartyLayout(index); }

void MirelHud::OpenServantLevelUp(int actorKey, int level) {
  // Does what CloseServantLevelUps does, so a caller need not close earlier views first.
  UILevelUpServant::CloseAll(true);
  if (UILevelUpServant* view = UILevelUpServant::OpenAndGet()) view->Set(actorKey, level);
}

// ---- info HUDs (ui/hud/menu) ----

bool MirelHud::HasCharacterInfoHud() { return field_.HasCharacterInfoHud(); }

void MirelHud::InitCharacterInfoHud() { field_.InitCharacterInfoHud(); }

void MirelHud::SetCharacterInfoChatOffset(bool value) { field_.SetCharacterInfoChatOffset(value); }

void MirelHud::SetHUDLayoutGroupShown(bool shown) { field_.SetHUDLayoutGroupShown(shown); }

void MirelHud::InitWealthInfoHud() { menu_->InitWealthInfoHud(); }

// ---- the portrait and the resource bar (ui/hud/menu) ----

void MirelHud::SetCharacterWeaponType(int weaponType, const std::string& itemTypeIcon) {
  menu_->SetCharacterWeaponType(weaponType, itemTypeIcon);
}

void MirelHud::SetCharacterTendencyState(int tendencyLevel) { menu_->SetCharacterTendencyState(tendencyLevel); }

void MirelHud::ShowPartyLeaderIconMe(bool value) { menu_->ShowPartyLeaderIconMe(value); }

void MirelHud::ShowPartyIconMe(bool isShow, int partyNum) { menu_->ShowPartyIconMe(isShow, partyNum); }

void MirelHud::SetShowCharacterInfo(bool value) { menu_->SetShowCharacterInfo(value); }

void MirelHud::SetWealthInfoShowActive(bool isActive) { menu_->SetWealthInfoShowActive(isActive); }

void MirelHud::RefreshWealthInfo() { menu_->RefreshWealthInfo(); }

void MirelHud::ShowGiveUpButton(bool value) { field_.ShowGiveUpButton(value); }

// ---- the minimap and its navigation (ui/hud/field) ----

bool MirelHud::HasMinimapNavigation() { return field_.HasMinimapNavigation(); }

void MirelHud::FindNearMinimapTarget() { field_.FindNearMinimapTarget(); }

void MirelHud::UpdateMinimapNaviItem(float cameraYaw) { field_.UpdateMinimapNaviItem(cameraYaw); }

void MirelHud::RemoveAllSOSItem() { field_.RemoveAllSOSItem(); }

// SOS items go by actor id: RemoveSOSItem takes the same id to remove one, and RemoveAllSOSItem
// needs none.
void MirelHud::AddSOSItem(std::int64_t actorId) { field_.AddSOSItem(actorId); }
void MirelHud::AddQuestAcceptNaviItem(int actorKey, const engine::Vector3& pos) {
  field_.AddQuestAcceptNaviItem(actorKey, pos);
}

void MirelHud::RemoveSOSItem(std::int64_t actorId) { field_.RemoveSOSItem(actorId); }

void MirelHud::ShowChangeChannelBtn(bool show) { field_.ShowChangeChannelBtn(show); }

void MirelHud::StartChangeChannelExpireTime(double expireSeconds) { field_.StartChangeChannelExpireTime(expireSeconds); }

void MirelHud::SetEnableWorldmap(bool value) { field_.SetEnableWorldmap(value); }

void MirelHud::UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& list) {
  field_.UpdateDungeonBossStatus(list);
}

void MirelHud::ChangeMinimapPrologue(bool value) { field_.ChangeMinimapPrologue(value); }

void MirelHud::SetMinimapBattleModeHUD(bool isActive, bool isBattleUser) {
  field_.SetMinimapBattleModeHUD(isActive, isBattleUser);
}

void MirelHud::UpdateMinimapDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& dungeonInfo) {
  field_.UpdateMinimapDungeonPlayerStatus(dungeonInfo);
}

void MirelHud::ResetMinimapDungeonPlayerStatus() { field_.ResetMinimapDungeonPlayerStatus(); }

void MirelHud::SetMinimapLayout(int index) { field_.SetMinimapLayout(index); }

void MirelHud::UpdatePortalNaviItem(const std::string& cuid, int index) { field_.UpdatePortalNaviItem(cuid, index); }

// The PvP HUD is the PvP screens' view: open only once they register it.
bool MirelHud::IsPvpHudOpen() {
  // Looked up by the type's name, so this code needs no PvP class; a name that is not registered
  // gives null and thus false.
  const Core::UI::UITypeInformation* pvpHud = Core::UI::UITypeInformation::FindByName("UIHUDPvP");
  return pvpHud && pvpHud->IsOpened();
}

// ---- the HUD menu, the quick menu, the EXP view, the quest-and-party HUD (ui/hud/menu) ----

bool MirelHud::HasHudMenu() { return menu_->HasHudMenu(); }
bool MirelHud::HasQuestAndPartyHud() { return menu_->HasQuestAndPartyHud(); }

void MirelHud::SetHudMenuActive(bool active) { menu_->SetHudMenuActive(active); }

bool MirelHud::HasHudQuickMenu() { return menu_->HasHudQuickMenu(); }

void MirelHud::SetHudQuickMenuActive(bool active) { menu_->SetHudQuickMenuActive(active); }

bool MirelHud::HasExpSystemHud() { return field_.HasExpSystemHud(); }

void MirelHud::ShowExpSystemHud(bool show) { field_.ShowExpSystemHud(show); }

void MirelHud::UpdateHudMenuSubLayer() { menu_->UpdateHudMenuSubLayer(); }

void MirelHud::RefreshHudMenuButton() { menu_->RefreshHudMenuButton(); }
void MirelHud::RefreshHudMenuNotices() { menu_->RefreshHudMenuNotices(); }
void MirelHud::SetHudMenuContentsMessage(int contentsButtonType, bool show, const std::string& message) {
  menu_->SetContentsMessage(contentsButtonType, show, message);
}

void MirelHud::ChangeHudMenuPrologue(bool value) { menu_->ChangeHudMenuPrologue(value); }

void MirelHud::PlayHudMenuAnimation(bool open) { menu_->PlayHudMenuAnimation(open); }

void MirelHud::PlayCharacterInformationEdge(bool open) { menu_->PlayCharacterInformationEdge(open); }

void MirelHud::SetHudMenuTopButtonDisabled(int contentsButtonType, bool disabled, std::function<void()> onClick) {
  menu_->SetTopButtonDisabled(contentsButtonType, disabled, std::move(onClick));
}

void MirelHud::ShowMinimapHudPanel() { field_.ShowMinimapHudPanel(); }

void MirelHud::SetMinimapHudPanelShown(bool shown) { field_.SetMinimapHudPanelShown(shown); }
void MirelHud::SetHudMenuInstantMazeMode(bool on) { menu_->SetHudMenuInstantMazeMode(on); }
// This and SetQuestAndPartyHudHideRevert are the two halves of one switch: both call the menu's
// SetQuestAndPartyHudHide, with true to hide and false to undo it.
void MirelHud::SetQuestAndPartyHudHide() { menu_->SetQuestAndPartyHudHide(true); }
void MirelHud::SetQuestAndPartyHudHideRevert() { menu_->SetQuestAndPartyHudHide(false); }
// Paired with RevertShowTouchDPad, which takes no value: what the pad goes back to is left to the
// field helper, not to the caller.
void MirelHud::SetShowTouchDPad(bool value) { field_.SetShowTouchDPad(value); }
void MirelHud::RevertShowTouchDPad() { field_.RevertShowTouchDPad(); }

void MirelHud::ShowQuestAndPartyHud(bool show) { menu_->ShowQuestAndPartyHud(show); }
void MirelHud::PlayQuestAndPartyHudAnimation(bool show, float duration, int tweenType) {
  menu_->PlayQuestAndPartyHudAnimation(show, duration, tweenType);
}

void MirelHud::OpenQuestAndPartyHud(engine::Component* parent, int layout) {
  menu_->OpenQuestAndPartyHud(parent, layout);
}

void MirelHud::CloseBossAppearTimeMessages() { menu_->CloseBossAppearTimeMessages(); }

// Passes false where the other CloseAll calls in this class's methods pass true, so this line is
// not a pattern to copy to them, nor theirs to it.
void MirelHud::CloseQuestProgressMessages() { UIMessageQuestProgress::CloseAll(false); }

// ---- message views (ui/hud/menu) ----

void MirelHud::OpenTopMessageByKey(const std::string& key) { menu_->OpenTopMessageByKey(key); }
void MirelHud::OpenTopMessageInfinityByKey(const std::string& key) { menu_->OpenTopMessageInfinityByKey(key); }
void MirelHud::CloseTopMessages() { menu_->CloseTopMessages(); }

void MirelHud::QuestProgressMessageAddText(const std::string& text, int type) {
  field_.QuestProgressMessageAddText(text, type);
}

void MirelHud::OpenQuestTitle(const std::string& quest_id) { menu_->OpenQuestTitle(quest_id); }

// One line per id: if a line with this id is open it is reused, so a second call with the same id
// changes its text and time instead of adding a line. parent counts only when a new line is
// opened; a reused line is not moved under it.
void MirelHud::OpenMessageItemUnder(engine::SceneObject& parent, const std::string& id, const std::string& text,
                                    float seconds) {
  UI::Message::UIMessageItem* line = nullptr;
  if (!UI::Message::UIMessageItem::TryGetOpenedUIById(id, line)) line = UI::Message::UIMessageItem::OpenAndGet(&parent, id);
  if (line) line->Set(text, seconds);
}

// Takes the finished text, while OpenTopMessageByKey takes a key. Both are strings, so passing one
// for the other compiles.
void MirelHud::OpenTopMessage(const std::string& text, float seconds, int layer) {
  menu_->OpenTopMessage(text, seconds, layer);
}

void MirelHud::OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                        const std::string& caption, std::function<void()> action) {
  menu_->OpenTopMessageWithButton(text, seconds, layer, buttonType, caption, std::move(action));
}

void MirelHud::OpenTopSubMessage(const std::string& text, float seconds, int layer) {
  menu_->OpenTopSubMessage(text, seconds, layer);
}

void MirelHud::OpenProgressMessage(const std::string& text, float seconds) { menu_->OpenProgressMessage(text, seconds); }

void MirelHud::PlayWaveTitle(const std::string& text, float seconds) { field_.PlayWaveTitle(text, seconds); }

void MirelHud::ShowLeftMessage(const std::string& text, int itemKey, int tier) {
  menu_->ShowLeftMessage(text, itemKey, tier);
}

void MirelHud::SetLeftMessageStop(bool isStop) { menu_->SetLeftMessageStop(isStop); }

void MirelHud::OpenBottomMessage(bool underWorldmap) { menu_->OpenBottomMessage(underWorldmap); }

void MirelHud::CloseBottomMessage() { menu_->CloseBottomMessage(); }

void MirelHud::OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& info) {
  menu_->OpenTowerOfOrdealMessage(info);
}

void MirelHud::OpenAllianceWarInfomation(const std::vector<std::string>& leftUserNames,
                                         const std::vector<std::string>& rightUserNames, bool isMyTeamRed) {
  // Get may give no node, and nothing is opened then. The data is set before Open and Execute end
  // the chain, so what opens already has the names.
  if (auto node = Shortcut::Message::AllianceWarInfomation::Get())
    node->SetData(leftUserNames, rightUserNames, isMyTeamRed).Open().Execute();
}

// Takes a message key, where QuestProgressMessageAddText takes the text itself; type has the same
// place in both.
void MirelHud::QuestProgressMessageAdd(const std::string& messageKey, int type) {
  field_.QuestProgressMessageAdd(messageKey, type);
}

// ---- the party member list (ui/hud/field) ----

bool MirelHud::HasPartyMemberList() { return field_.HasPartyMemberList(); }

void MirelHud::CheckInstantDungeonPartyList() { field_.CheckInstantDungeonPartyList(); }

void MirelHud::SetPartyListWorldmapShowType(bool on) {
  // Switches only the Worldmap show type on or off. The flag is not kept here: with no list it is
  // lost, and the caller has to repeat it once there is one.
  if (UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get())
    list->SetShowTypeStatus(UIPartyMemberListPanel::ShowType::Worldmap, on);
}

void MirelHud::ApplyPartyControl(const KVNF::ThumbnailMonster& thumbnail) { field_.ApplyPartyControl(thumbnail); }

// The optional keeps "no result" apart from every 64-bit value, 0 and -1 included, so callers test
// whether it holds a value and not the number.
std::optional<std::int64_t> MirelHud::ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds) {
  return field_.ShowRescueTimer(actorKey, remainSeconds, totalSeconds);
}

// ---- floating texts (ui/hud/field) ----

void MirelHud::UpdateShowDamage(engine::SceneObject& layer) { field_.UpdateShowDamage(layer); }

void MirelHud::UpdateShowMessage(engine::SceneObject& layer) { field_.UpdateShowMessage(layer); }
CharacterTopInfoPlate* MirelHud::CharacterTopInfo(engine::SceneObject& plate) { return field_.CharacterTopInfo(plate); }

// Takes its duration in milliseconds, while the speech bubble and message calls take seconds: one
// and a half seconds is 1500 here and 1.5f there.
void MirelHud::ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key,
                                int showDurationMs, int showType, const engine::Color& color,
                                const std::string& iconName) {
  field_.ShowDamageStrKey(actorId, ownerId, key, showDurationMs, showType, color, iconName);
}

// Takes a number where ShowDamageStrKey takes a key, and has no icon. Actor and owner come first
// in both, and both are 64-bit like the value, so a wrong order still compiles.
void MirelHud::ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs,
                              int showType, const engine::Color& color) {
  field_.ShowDamageLong(actorId, ownerId, value, showDurationMs, showType, color);
}

void MirelHud::ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath) {
  field_.ShowPKMessage(actorId, itemCount, type, iconPath);
}

// ---- the notice manager and the action center (ui/hud/notice) ----

bool MirelHud::IsContentsMenuNew(const std::vector<int>& contentsButtonTypes) {
  return notice_->IsContentsMenuNew(contentsButtonTypes);
}

void MirelHud::DoActiveNotice(const std::string& notiKey, std::int64_t occurTime, const std::string& param) {
  notice_->DoActiveNotice(notiKey, occurTime, param);
}

void MirelHud::CloseNoticeAtLastTime(const std::string& notiKey) { notice_->CloseNoticeAtLastTime(notiKey); }

void MirelHud::ShowIntegratedAlarm() { notice_->ShowIntegratedAlarm(); }

// ---- the party section of the quest-and-party block (ui/hud/field) ----

int MirelHud::PartyListShowMode() { return field_.PartyListShowMode(); }

void MirelHud::SetPartyListShowMode(int mode) { field_.SetPartyListShowMode(mode); }

void MirelHud::SetPartyListLayout(int index) { field_.SetPartyListLayout(index); }

void MirelHud::SetPartyListActive(bool active) { field_.SetPartyListActive(active); }

bool MirelHud::IsPartyListActive() { return field_.IsPartyListActive(); }

void MirelHud::PlacePartyList(engine::Transform& parent) { field_.PlacePartyList(parent); }

void MirelHud::SetOnAddedPartyMember(std::function<void()> callback) {
  field_.SetOnAddedPartyMember(std::move(callback));
}

// The list is empty both when there is no panel and when the panel has no summons, so an empty
// result does not prove that the party has none.
std::vector<std::int64_t> MirelHud::GetPartySummonItemList() {
  const UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get();
  return list ? list->GetSummonItemList() : std::vector<std::int64_t>();
}

void MirelHud::UpdatePartySummonName(std::int64_t summonActorId, const std::string& nickname) {
  if (UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get()) list->UpdateItem(summonActorId, nickname);
}

// The panel has to be there when a summon is added, since nothing here queues the id; the same
// holds for a name sent through UpdatePartySummonName.
void MirelHud::AddPartySummonItem(std::int64_t summonActorId) {
  if (UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get()) list->AddSummonItem(summonActorId);
}

// The setting views are found by their view names; the auto view hears
// its listener when it is open.
void MirelHud::OpenHudSettingPk() { Core::UI::Manager::Open("UIHudSettingPk"); }

void MirelHud::OpenHudSettingAuto(std::function<void()> onOptions) {
  // The manager opens by name and its result is cast down, so a view that did not open and a view
  // of another type both end as null.
  auto* view = dynamic_cast<UI::HUD::Setting::UIHudSettingAuto*>(Core::UI::Manager::Open("UIHudSettingAuto"));
  if (!view) return;
  // The opener hears the options now and again after each applied change.
  UI::HUD::Setting::UIHudSettingAuto::OptionCallback tell;
  // The wrapper drops the parameter list, since the opener's callback takes none. It is made only
  // for a callable onOptions: wrapping an empty one would give a listener that throws
  // std::bad_function_call when invoked. With an empty onOptions, tell stays empty and is passed
  // on like that.
  if (onOptions) tell = [onOptions](const std::vector<KVNF::Param>&) { onOptions(); };
  view->SetOnOption(std::move(tell));
}

void MirelHud::CloseHudQuickMenus() { menu_->CloseHudQuickMenus(); }

void MirelHud::PressHudMenuSettingButton() { menu_->PressHudMenuSettingButton(); }

void MirelHud::OpenContent(const std::string& openType) { menu_->OpenContent(openType); }

// ---- the floor title and the compass on an area entry ----

void MirelHud::OpenFloorInformationField(int floor) { menu_->OpenFloorInformationField(floor); }

void MirelHud::OpenFloorInformationDungeon() { menu_->OpenFloorInformationDungeon(); }

void MirelHud::InitMinimapNavigation() { field_.InitMinimapNavigation(); }
void MirelHud::CheckIntegratedAlarmReOpen() { notice_->CheckIntegratedAlarmReOpen(); }

void MirelHud::SetEnterBossRoom(bool isEnter) { menu_->SetEnterBossRoom(isEnter); }

void MirelHud::ShowMinimapNpcTarget(bool show) { field_.ShowMinimapNpcTarget(show); }

void MirelHud::SetHudViewForUIType(HudView view, bool shown) {
  // The field helper is asked first and its result decides: true ends the call, false passes the
  // same view and state to the menu. A new HudView therefore has to be handled by one of the two,
  // and one that the field helper accepts does not reach the menu.
  if (!field_.SetViewForUIType(view, shown)) menu_->SetViewForUIType(view, shown);
}
