/*
 * Connects the HUD and the play scene to the notice manager, the skill notice set and the
 * integrated alarm. Callers pass strings and ints, which are turned into notice kinds, button
 * types or weapon types here before they are handed on. Scene start sets up the notice sets and
 * the alarm, each update drives the alarm, and scene end clears both; the destructor also releases
 * the singletons. Subscribers to notice changes are known to their callers by a token kept here.
 */
#include "ui/hud/notice/MirelHudNotice.h"

#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/TargetNoticeInfo.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/notice/MirelSkillNotice.h"

using Data::Notice::NoticeKeys;

// The scene callbacks capture this object, so it has to stay at its address while they are
// registered. They fetch the alarm on each call instead of keeping a pointer, which would dangle
// after ReleaseDefault.
MirelHudNotice::MirelHudNotice()
    : _playScene(SceneLifecycle::Listen(LifecycleScene::Play,
                                        {.start = [this] { OnPlaySceneStart(); },
                                         .update = [](float) { MirelIntegratedAlarm::getDefault()->ManualUpdate(); },
                                         .end = [this] { OnPlaySceneEnd(); }})) {
  _activeNotice = Data::Notice::TargetNoticeInfo::OnActiveNotice().Add([](const std::string& key, std::int64_t time) {
    // A key that names no notice kind is dropped. The null stands for an event without a
    // parameter, as in DoActiveNotice below.
    if (const auto kind = NoticeKeys::Parse(key)) MirelIntegratedAlarm::getDefault()->DoActiveNotice(*kind, time, nullptr);
  });
}

// The handler is removed first because it calls into the alarm, which is released further down.
MirelHudNotice::~MirelHudNotice() {
  Data::Notice::TargetNoticeInfo::OnActiveNotice().Remove(_activeNotice);
  MirelNoticeManager::ClearCustumNotice();
  MirelIntegratedAlarm::ReleaseDefault();
  MirelNoticeManager::ReleaseDefault();
}

void MirelHudNotice::OnPlaySceneStart() {
  MirelNoticeManager::InitCustumNotice();
  MirelIntegratedAlarm& alarm = *MirelIntegratedAlarm::getDefault();
  alarm.Init();
  // The HUD menu's action-center button shows the number of listed entries.
  alarm.SetHudMenuCount([](int count) {
    UI::HUD::Menu::UIHUDMenu* menu = nullptr;
    if (UI::HUD::Menu::UIHUDMenu::TryGetLastOpened(menu) && menu) menu->SetIntegratedAlarm(count);
  });
}

// Clears the contents but keeps the singletons, so that the next scene start can fill them again.
void MirelHudNotice::OnPlaySceneEnd() {
  MirelNoticeManager::ClearCustumNotice();
  MirelIntegratedAlarm::getDefault()->Clear();
}

void MirelHudNotice::UpdateWebEvent(int checkAny) { MirelNoticeManager::getDefault()->UpdateWebEvent(checkAny); }

int MirelHudNotice::GetNoticeValue(const std::string& key) {
  return static_cast<int>(MirelNoticeManager::getDefault()->GetNoticeValue(key));
}

void MirelHudNotice::SetNotice(const std::string& key, bool on) { MirelNoticeManager::getDefault()->SetNotice(key, on); }

void MirelHudNotice::SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value) {
  MirelNoticeManager::getDefault()->SetMultiNotice(keys, value);
}

void MirelHudNotice::SetMultiPostNoticeState(const google::protobuf::RepeatedPtrField<KVNF::Notice>& notices) {
  MirelNoticeManager::getDefault()->SetMultiPostNoticeState(&notices);
}

bool MirelHudNotice::GetNoticeState(const std::string& key) { return MirelNoticeManager::getDefault()->GetNoticeState(key); }

bool MirelHudNotice::NoticeContainsDetail(const std::string& key, int value) {
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  MirelNoticeManager::NoticeInfo* notice = notices ? notices->GetNoticeInfo(key) : nullptr;
  return notice && notice->ContainsDetailInfoList(value);
}

// Returns a copy, which the caller may keep after the notice changes. An unknown key and a notice
// without a detail list both give an empty vector.
std::vector<int> MirelHudNotice::NoticeDetails(const std::string& key) {
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  MirelNoticeManager::NoticeInfo* notice = notices ? notices->GetNoticeInfo(key) : nullptr;
  return notice && notice->DetailInfoList ? *notice->DetailInfoList : std::vector<int>();
}

std::string MirelHudNotice::GetPostBoxNoticeKey(int postIndex) { return MirelNoticeManager::GetPostBoxNoticeKey(postIndex); }

// The counter goes up with each call, so the token of a removed listener is not handed out again.
// With isNotifyImmediate set, the callback may run before the caller has its token, so it must not
// rely on it.
int MirelHudNotice::SubscribeNoticeInfo(std::function<void()> onUpdate, bool isNotifyImmediate) {
  const int token = ++_lastNoticeListener;
  _noticeListeners[token] = MirelNoticeManager::SubscribeNoticeInfo(
      [onUpdate = std::move(onUpdate)](Data::Notice::TargetNoticeInfo*) {
        if (onUpdate) onUpdate();
      },
      isNotifyImmediate);
  return token;
}

void MirelHudNotice::UnsubscribeNoticeInfo(int token) {
  auto it = _noticeListeners.find(token);
  // An unknown token, or one already unsubscribed, does nothing.
  if (it == _noticeListeners.end()) return;
  MirelNoticeManager::UnsubscribeNoticeInfo(it->second);
  // Erased last, since the manager's handle is read through the iterator, which ends with the
  // entry.
  _noticeListeners.erase(it);
}

void MirelHudNotice::SetMultiNotice(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& notices) {
  MirelNoticeManager::getDefault()->SetMultiNotice(&notices);
}


namespace {
using SkillNoticeKind = Data::Notice::NoticeKey;
}  // namespace

// The order of noticeKeys is kept, because it can decide the answer: without skill points,
// level-up before new gives false, and new before level-up can give true.
bool MirelHudNotice::IsActiveSkillNotice(std::int64_t key, const std::vector<int>& noticeKeys) {
  std::vector<SkillNoticeKind> kinds;
  for (int kind : noticeKeys) kinds.push_back(static_cast<SkillNoticeKind>(kind));
  return MirelNoticeManager::GetCustum<MirelSkillNotice>()->IsActiveNotice(static_cast<int>(key), kinds);
}

// The int is cast without a check, so callers must pass the value of an existing notice kind. The
// same holds for the server time below.
void MirelHudNotice::SetSkillNoticeClientTime(int noticeKey, std::int64_t key) {
  MirelNoticeManager::GetCustum<MirelSkillNotice>()->SetClientTime(static_cast<SkillNoticeKind>(noticeKey), key);
}

void MirelHudNotice::SetSkillNoticeServerTime(int noticeKey, std::int64_t lastTime, std::int64_t key) {
  MirelSkillNotice* skills = MirelNoticeManager::GetCustum<MirelSkillNotice>();
  skills->SetServerTime(static_cast<SkillNoticeKind>(noticeKey), lastTime, key);
}

bool MirelHudNotice::IsSkillNotiWeaponTab(int weaponItemType) {
  return MirelNoticeManager::GetCustum<MirelSkillNotice>()->IsNotiWeaponTab(
      static_cast<WeaponItemType>(weaponItemType));
}

void MirelHudNotice::OnHideUI(const std::string& panelType) { MirelIntegratedAlarm::getDefault()->OnHideUI(panelType); }

std::vector<ActionCenterOption> MirelHudNotice::ActionCenterOptions() {
  std::vector<ActionCenterOption> options;
  for (const auto& item : MirelIntegratedAlarm::getDefault()->AlarmItems())
    options.push_back({std::string(NoticeKeys::Name(item->Data.NoticeKey)), item->Data.OptionStrKey()});
  return options;
}

bool MirelHudNotice::IsActionCenterOptionOn(const std::string& noticeKey) {
  const auto kind = NoticeKeys::Parse(noticeKey);
  // A name that matches no kind reads as off, and the option context is not asked.
  return kind && MirelIntegratedAlarm::getDefault()->OptionContext().IsOnOffOptionValue(*kind);
}

void MirelHudNotice::SetActionCenterOption(const std::string& noticeKey, bool on) {
  MirelIntegratedAlarm::getDefault()->OptionContext().SetOnOffOptionValue(noticeKey, on ? 1 : 0);
}

bool MirelHudNotice::IsContentsMenuNew(const std::vector<int>& contentsButtonTypes) {
  std::vector<ContentsButtonType> types;
  types.reserve(contentsButtonTypes.size());
  for (int type : contentsButtonTypes) types.push_back(static_cast<ContentsButtonType>(type));
  return MirelNoticeManager::getDefault()->IsContentsMenuNew(types);
}

void MirelHudNotice::DoActiveNotice(const std::string& notiKey, std::int64_t occurTime, const std::string& param) {
  const auto kind = NoticeKeys::Parse(notiKey);
  // An empty string is passed on as null, so the alarm sees no parameter. Otherwise it gets a
  // pointer to the caller's string, which is sure to be valid only during the call.
  if (kind) MirelIntegratedAlarm::getDefault()->DoActiveNotice(*kind, occurTime, param.empty() ? nullptr : &param);
}

void MirelHudNotice::CloseNoticeAtLastTime(const std::string& notiKey) {
  const auto kind = NoticeKeys::Parse(notiKey);
  if (!kind) return;
  // The closing time is the manager's last time for the same key: the manager looks it up by the
  // string, the alarm by the parsed kind. An unknown key has returned before this.
  MirelIntegratedAlarm::getDefault()->CloseNotice(*kind, MirelNoticeManager::getDefault()->GetNoticeLastTime(notiKey),
                                                  false);
}

void MirelHudNotice::ShowIntegratedAlarm() { MirelIntegratedAlarm::getDefault()->Show(); }
void MirelHudNotice::CheckIntegratedAlarmReOpen() { MirelIntegratedAlarm::getDefault()->CheckReOpen(); }
