/*
 * Runs the HUD's top button row and the exit and package buttons near it. BuildTemplate creates
 * the parts, Start binds the clicks, and OnEnable subscribes to the events that drive the rest:
 * contents conditions lead to UpdateContentsOpenState, and notice changes to NoticeUpdate, which
 * refreshes the red dots and the time-limited package. _topBtnList sets the order of the row's
 * types, and _contentConditionState holds the lock state under the same index. Most clicks are
 * passed on to a service face. Callbacks hold a Ref to the view and do nothing once it is gone.
 */
#include "ui/hud/menu/UIHUDMenu.h"

#include <algorithm>
#include <utility>

#include "combat/ui/hud/UISkillHUDPanel.h"
#include "core/MirelHelper.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameQuickMenuData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/CashShopFace.h"
#include "services/ChatFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/ElementCollisionImageColorChange.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIViewState.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/menu/TopOpen.h"
#include "ui/hud/menu/UIHUDGuideWebViewQuest.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "ui/hud/menu/UITopButtonTemplate.h"
#include "ui/hud/menu/UIViewQuickMenuButton.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace UI::HUD::Menu {

namespace {

using Data::Notice::Main;
using Data::Notice::NoticeGroupType;
using Data::Notice::TargetNoticeInfo;
using Type = ContentsButtonType;

constexpr const char* kAlertTutorialKey = "alert_tutorial";
constexpr const char* kInvenNoticeKey = "inven_notice";
constexpr const char* kTimeShopNoticeKey = "timeshop_notice";
constexpr const char* kEmptyListKey = "action_center_list_null";
constexpr int kSeqSubKeyLimitedPackage = 4;

// The red-dot key of a top button that shows one notice key.
const char* RedDotKey(Type type) {
  switch (type) {
    case Type::IntegratedAlaram: return "empty";
    case Type::Event: return "event_notice";
    case Type::ShopSeasonPass: return "seasonpass_notice";
    case Type::CashShop: return "cashshop_notice";
    case Type::QuestFulfill: return "repeat_quest_notice";
    case Type::DailyQuest: return "mission_notice";
    case Type::Post: return "post_item";
    default: return "empty";
  }
}

// A missing tree counts as no notice, and so does a value of 0.
bool NoticeState(const std::string& key) {
  const TargetNoticeInfo* tree = Main::NoticeInfo();
  return tree && tree->GetValue(key) > 0;
}

bool TreeEnables(const TargetNoticeInfo* tree, const std::string& key) { return tree && tree->IsEnable(key); }

void Place(engine::Component* part, float x, float y) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(part->sceneObject())) rect->SetAnchoredPosition({x, y});
}

// Built inactive: an exit button stays hidden until UpdateSubLayer finds the player on its kind of
// map.
engine::Button* ExitButton(const std::string& name, engine::Transform* parent, float x) {
  engine::SceneObject* part = UiParts::Rect(parent, name, {100, 100});
  engine::RectTransform::Of(part)->SetAnchoredPosition({x, 0});
  part->AddComponent<engine::Image>();
  part->SetActive(false);
  return part->AddComponent<engine::Button>();
}

// Accepts null and skips SetActive when the object already has the wanted state, so callers can
// repeat it on every refresh.
void ShowObject(engine::SceneObject* object, bool value) {
  if (object && object->activeSelf() != value) object->SetActive(value);
}

void ShowButton(UITopButtonTemplate* button, bool value) {
  if (button) ShowObject(button->sceneObject(), value);
}

void ShowLockMessage(const std::string& text) {
  if (auto node = ::Shortcut::Message::TopOpen::Get())
    node->Set(text, UIHUDMenu::kLockMessageSeconds, UIHUDMenu::kLockMessageLayer).Execute();
}

void ShowLockMessageByKey(const std::string& key) { ShowLockMessage(StringsFace::Text(key)); }

}  // namespace

// The order matters beyond this list: _contentConditionState uses the same indexes, so CashShop's
// lock state is at 3. The timer hash is made per view, and every Play and Stop of the package
// countdown uses it.
UIHUDMenu::UIHUDMenu()
    : _topBtnList{Type::IntegratedAlaram, Type::Event, Type::ShopSeasonPass, Type::CashShop,
                  Type::Inventory,        Type::alert_tutorial, Type::SubMenuBtn},
      _surprisePackageTimerHash(MirelUtil::GetGuidHashString()) {}

void UIHUDMenu::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIHUDMenu>();
  engine::SceneObject* menuRoot = UiParts::Rect(root.transform(), "Root", {1280, 720});
  view->_sceneObjectRoot = menuRoot;
  view->_edgeSlide = menuRoot->AddComponent<Core::UI::View::Element::ElementProductionEdgeClose>();
  view->_edgeSlide->SetCloseDirection(Core::UI::View::Element::CloseDirection::Top);
  // The menu slides in from the top edge as the view opens.
  view->_edgeSlide->playTypeOnWake = Core::UI::View::Element::PlayType::CloseToOpen;
  engine::SceneObject* row = UiParts::Rect(menuRoot->transform(), "MainRow", {800, 100});
  engine::RectTransform::Of(row)->SetAnchoredPosition({0, 250});
  view->_gridLayout = row->AddComponent<engine::GridLayoutGroup>();
  view->_gridLayout->SetCellSize({100, 100});
  view->_contentSizeFitter = row->AddComponent<engine::ContentSizeFitter>();
  view->_contentSizeFitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  engine::Transform* rowT = row->transform();
  view->_integratedAlarmBtn = UITopButtonTemplate::Build("IntegratedAlarmBtn", rowT);
  view->_eventBtn = UITopButtonTemplate::Build("EventBtn", rowT);
  view->_seasonPassBtn = UITopButtonTemplate::Build("SeasonPassBtn", rowT);
  view->_cashShopBtn = UITopButtonTemplate::Build("CashShopBtn", rowT);
  view->_inventoryBtn = UITopButtonTemplate::Build("InventoryBtn", rowT);
  view->_alertTutorialBtn = UITopButtonTemplate::Build("AlertTutorialBtn", rowT);
  view->_subMenuBtn = UITopButtonTemplate::Build("SubMenuBtn", rowT);
  // The same object as the sub-menu button, so SetInstantMazeMode hides that button through this
  // name.
  view->_sceneObjectQuickMenu = view->_subMenuBtn->sceneObject();
  UITopButtonTemplate* inRow[] = {view->_integratedAlarmBtn.Get(), view->_eventBtn.Get(),
                                  view->_seasonPassBtn.Get(),      view->_cashShopBtn.Get(),
                                  view->_inventoryBtn.Get(),       view->_alertTutorialBtn.Get(),
                                  view->_subMenuBtn.Get()};
  // Seven buttons, 110 apart, from -330: the last one lands at -330 + 6 * 110 = 330, so the row is
  // centred.
  float x = -330.0f;
  for (UITopButtonTemplate* button : inRow) {
    Place(button, x, 0);
    x += 110.0f;
  }
  view->_subMenuBtn->sceneObject()->AddComponent<Core::UI::View::Element::ElementCollisionImageColorChange>();
  view->_collisionColors.emplace_back(
      view->_subMenuBtn->sceneObject()->GetComponent<Core::UI::View::Element::ElementCollisionImageColorChange>());
  // These three sit outside the row and outside _topBtnList, so the loops over that list leave
  // them alone.
  for (auto* button : {&view->_questFulfillBtn, &view->_dailyQuestBtn, &view->_postBtn}) {
    *button = UITopButtonTemplate::Build("ExtraBtn", menuRoot->transform());
    (*button)->sceneObject()->SetActive(false);
  }
  engine::SceneObject* sub = UiParts::Rect(menuRoot->transform(), "SubButton Layer", {300, 100});
  engine::RectTransform::Of(sub)->SetAnchoredPosition({0, -200});
  view->_pvpExitBtn = ExitButton("PvpExitBtn", sub->transform(), -110);
  view->_dungeonExitBtn = ExitButton("DungeonExitBtn", sub->transform(), 0);
  view->_allianceExitBtn = ExitButton("AllianceExitBtn", sub->transform(), 110);
  view->_surprisePackageBtn = UITopButtonTemplate::Build("SurprisePackageBtn", menuRoot->transform());
  Place(view->_surprisePackageBtn.Get(), 400, 100);
  view->_surprisePackageTime =
      UiParts::Rect(view->_surprisePackageBtn->transform(), "Time", {100, 30})->AddComponent<engine::Text>();
  view->_surprisePackageTime->SetSupportRichText(false);
  view->_surprisePackageBtn->sceneObject()->SetActive(false);
}

// ---- first run, listening ----

void UIHUDMenu::Start() {
  _topButtons.clear();
  for (Type type : _topBtnList) _topButtons.push_back(GetTopButton(type));
  for (UITopButtonTemplate* button : _topButtons) {
    if (button)
      button->SetOnClickLock([self = engine::Ref<UIHUDMenu>(this)](const std::string& desc) {
        if (self) self->OnClickContentLockConditionButton(desc);
      });
  }
  BindButtons();
  RefreshButton();
  _started = true;
}

// The portrait chat panel's auto button has nothing to refresh: only the
// skill HUD's follows the control actor's AI mode.
void UIHUDMenu::RefreshButton() {
  if (UISkillHUDPanel* skillHud = UISkillHUDPanel::Get()) skillHud->UpdateAutoBtnState();
}

void UIHUDMenu::BindButtons() {
  // The stored lambda copies the handler and holds a Ref to the view; the captured this is used
  // only while BindButtons runs.
  auto bind = [this](const engine::Ref<UITopButtonTemplate>& button, void (UIHUDMenu::*handler)()) {
    if (UITopButtonTemplate* b = button.Get())
      b->SetOnClickActive([self = engine::Ref<UIHUDMenu>(this), handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind(_integratedAlarmBtn, &UIHUDMenu::OnAlaramButtonClicked);
  bind(_cashShopBtn, &UIHUDMenu::OnInAppPurchasingClicked);
  bind(_seasonPassBtn, &UIHUDMenu::OnShopSeasonPassClicked);
  bind(_inventoryBtn, &UIHUDMenu::OnInventoryButtonClicked);
  bind(_questFulfillBtn, &UIHUDMenu::OnQuestButtonClicked);
  bind(_dailyQuestBtn, &UIHUDMenu::OnDailyQuestButtonClicked);
  bind(_postBtn, &UIHUDMenu::OnPostboxButtonClicked);
  bind(_subMenuBtn, &UIHUDMenu::OnSettingButtonClicked);
  bind(_alertTutorialBtn, &UIHUDMenu::OnAlertTutorial);
  bind(_eventBtn, &UIHUDMenu::OnEventButtonClicked);
  bind(_surprisePackageBtn, &UIHUDMenu::OnSurprisePackageClicked);
  // The exits are plain engine buttons without the active and lock callbacks of
  // UITopButtonTemplate, so their listener, with its click sound, is added through
  // EngineEventExtensions.
  auto bindExit = [this](const engine::Ref<engine::Button>& button, void (UIHUDMenu::*handler)()) {
    EngineEventExtensions::AddListener(
        button.Get(), [self = engine::Ref<UIHUDMenu>(this), handler] {
          if (self) (self.Get()->*handler)();
        },
        UISoundType::ButtonClick);
  };
  bindExit(_pvpExitBtn, &UIHUDMenu::OnPvpExitClicked);
  bindExit(_dungeonExitBtn, &UIHUDMenu::OnDungeonExitClicked);
  bindExit(_allianceExitBtn, &UIHUDMenu::OnAllianceExitClicked);
}

// Takes four subscriptions, which OnDisable gives back. A new one added here needs its counterpart
// there, or disabling and enabling the view would leave it registered twice.
void UIHUDMenu::OnEnable() {
  _hudCanvasToken = MirelHelper::EventChangeHUDCanvasState.Add([self = engine::Ref<UIHUDMenu>(this)](bool isView) {
    if (self && isView) self->UpdateContentsOpenState();
  });
  _conditionListener = TutorialsFace::Get().AddContentsMapConditionListener([self = engine::Ref<UIHUDMenu>(this)] {
    if (self) self->UpdateContentsOpenState();
  });
  _viewStateToken = UI::Util::UIViewState::AddOnChangeViewState([self = engine::Ref<UIHUDMenu>(this)] {
    if (!self) return;
    const bool hide = UI::Util::UIViewState::IsInventoryOpen();
    // View state events also come for other views, so the menu reacts only when the inventory's
    // state has really changed.
    if (hide == self->_inventoryHidden) return;
    self->_inventoryHidden = hide;
    if (auto* slide = self->_edgeSlide.Get()) ShowObject(slide->sceneObject(), !hide);
  });
  _noticeToken = TargetNoticeInfo::Subscribe(
      [self = engine::Ref<UIHUDMenu>(this)](TargetNoticeInfo& tree) {
        if (self) self->NoticeUpdate(&tree);
      },
      true);
}

void UIHUDMenu::OnDisable() {
  MirelHelper::EventChangeHUDCanvasState.Remove(_hudCanvasToken);
  TutorialsFace::Get().RemoveContentsMapConditionListener(_conditionListener);
  // Cleared so that the old listener id is not kept after its removal.
  _conditionListener = 0;
  UI::Util::UIViewState::RemoveOnChangeViewState(_viewStateToken);
  TargetNoticeInfo::Unsubscribe(_noticeToken);
}

void UIHUDMenu::OnDestroy() {
  // The countdown is registered under a hash and not tied to this object here, so it is stopped by
  // hand before the view goes.
  MirelTimerEvent::Stop(_surprisePackageTimerHash, false);
  BaseUIView<UIHUDMenu>::OnDestroy();
}

// ---- buttons ----

UITopButtonTemplate* UIHUDMenu::GetTopButton(ContentsButtonType type) const {
  switch (type) {
    case Type::Event: return _eventBtn.Get();
    case Type::alert_tutorial: return _alertTutorialBtn.Get();
    case Type::IntegratedAlaram: return _integratedAlarmBtn.Get();
    case Type::CashShop: return _cashShopBtn.Get();
    case Type::ShopSeasonPass: return _seasonPassBtn.Get();
    case Type::Inventory: return _inventoryBtn.Get();
    case Type::QuestFulfill: return _questFulfillBtn.Get();
    case Type::DailyQuest: return _dailyQuestBtn.Get();
    case Type::Post: return _postBtn.Get();
    case Type::SubMenuBtn: return _subMenuBtn.Get();
    default: return nullptr;
  }
}

UIHUDMenu* UIHUDMenu::PlayAnimation(PlayType playType) {
  if (auto* slide = _edgeSlide.Get()) slide->Play(playType);
  // Closing also takes down the speech bubbles; other play types leave them as they are.
  if (playType == PlayType::Close) CloseAllHelpMessage();
  return this;
}

void UIHUDMenu::CloseAllHelpMessage() {
  // Walks the whole enum instead of _topBtnList, so the buttons outside the row lose their bubbles
  // too.
  for (int t = 0; t < static_cast<int>(Type::Max); ++t)
    if (UITopButtonTemplate* button = GetTopButton(static_cast<Type>(t))) button->ShowBubbleText(false, {});
}

void UIHUDMenu::SetContentsNotice(ContentsButtonType contentsType, bool bShow) {
  if (UITopButtonTemplate* button = GetTopButton(contentsType)) button->ShowNoticeIcon(bShow);
}

void UIHUDMenu::SetContentsMessage(ContentsButtonType contentsType, bool bShow, const std::string& msg) {
  if (UITopButtonTemplate* button = GetTopButton(contentsType)) button->ShowBubbleText(bShow, msg);
}

void UIHUDMenu::OnClickContentLockConditionButton(const std::string& desc) { ShowLockMessage(desc); }

void UIHUDMenu::ShowRightMenuBtnHighLight(bool value) {
  if (UITopButtonTemplate* button = _subMenuBtn.Get()) button->ShowSelected(value);
}

void UIHUDMenu::SetIntegratedAlarm(int count) {
  if (UITopButtonTemplate* button = _integratedAlarmBtn.Get()) button->SetIntegratedAlarmCountText(count);
}

void UIHUDMenu::SetInstantMazeMode(bool isModeActive) {
  // The button has its own active flag besides its parent's. Leaving the maze mode therefore sets
  // both, and the button comes back even if something else had switched it off.
  if (engine::SceneObject* quick = _sceneObjectQuickMenu.Get()) quick->SetActive(!isModeActive);
  if (engine::SceneObject* root = _sceneObjectRoot.Get()) root->SetActive(!isModeActive);
}

// Counts as open when contents are showing or when the manager reports that it cannot quit;
// LimitedPackageAutoOpen waits until neither holds.
bool UIHUDMenu::isOpenedUI() const { return WidgetsFace::Get().IsContentsShow() || !Core::UI::Manager::IsQuitable(); }

// ---- locks and the offline-reward push ----

void UIHUDMenu::UpdateContentsOpenState() {
  TutorialsFace& checker = TutorialsFace::Get();
  // Grows the vector on the first run; the false entries are overwritten in the same pass.
  if (_contentConditionState.size() < _topBtnList.size()) _contentConditionState.resize(_topBtnList.size(), false);
  for (std::size_t i = 0; i < _topBtnList.size(); ++i) {
    const Type type = _topBtnList[i];
    UITopButtonTemplate* button = GetTopButton(type);
    const int contentsType = checker.GetContentsType(static_cast<int>(type));
    bool unlocked = true;
    // Contents type 0 has no opening condition, so the button stays unlocked. For other types a
    // missing table row counts as locked.
    if (contentsType != 0) {
      std::shared_ptr<GameContentsMapData> row = checker.FindFirstContentsMapData(contentsType);
      unlocked = row && checker.IsOpenContentsMapData(row.get());
      if (button) button->SetLockDescText(checker.GetOpeningConditionString(row.get()));
    }
    _contentConditionState[i] = unlocked;
    if (!button) continue;
    button->SetLockButtonActive(!unlocked);
    // A locked shop button disappears, while the other types stay visible and show their lock.
    if (type == Type::CashShop || type == Type::ShopSeasonPass) ShowButton(button, unlocked);
  }
  // Checked first so that repeated refreshes do not reserve the same push again.
  if (!IsReservePushNotificationOfflineReward()) SetPushNotificationOfflineReward();
}

bool UIHUDMenu::IsReservePushNotificationOfflineReward() const {
  return PlatformFace::Get().IsReservePushNotification(kOfflineRewardPushId);
}

void UIHUDMenu::SetPushNotificationOfflineReward() {
  // Without the offline reward opened there is nothing to announce. A later condition change runs
  // UpdateContentsOpenState again and gets another chance to reserve it.
  if (!TutorialsFace::Get().IsOpened(kOfflineRewardContents)) return;
  // The table value is in minutes and the delay in seconds, with 600 seconds added: 480 minutes
  // give 480 * 60 + 600 = 29400, ten minutes after the limit.
  const std::int64_t minutes = GameSystemValueData::GetValueByKeystring(NullableString("offline_reward_max_time"));
  PlatformFace::Get().ReservePushNotification(kOfflineRewardPushId, minutes * 60 + 600,
                                              StringsFace::Text("offline_reward_max_push_alert"), 4);
  engine::Log::Info("UIHUDMenu", "[UIHUDMenu] reserve push notification : offline reward");
}

void UIHUDMenu::CancelPushNotificationOfflineReward() {
  PlatformFace::Get().CancelPushNotification(kOfflineRewardPushId);
}

// ---- red dots ----

void UIHUDMenu::NoticeUpdate(const TargetNoticeInfo* dataSource) {
  for (std::size_t i = 0; i < _topBtnList.size(); ++i) RefreshTopButtonNotice(i, _topBtnList[i]);
  if (dataSource) {
    ShowAlertTutorialButton(dataSource->IsEnable(kAlertTutorialKey));
    SetContentsNotice(Type::Inventory, dataSource->IsEnable(kInvenNoticeKey));
  }
  RefreshOfflinePackage();
}

void UIHUDMenu::RefreshTopButtonNotice(std::size_t /*index*/, ContentsButtonType type) {
  if (type == Type::Exit || type == Type::Empty) return;
  // The sub-menu button gathers the dots of the whole quick menu, so it has no single key to look
  // up.
  if (type == Type::SubMenuBtn) {
    SetContentsNotice(type, SubMenuRedDot(Main::NoticeInfo()));
    return;
  }
  if (type == Type::Inventory) {
    std::int64_t lastTime = 0;
    const bool on = Main::GetNoticeStateByGroup(NoticeGroupType::Inventory, lastTime);
    // Passes the group's last time on with the notice key, and does so only while the group has
    // something to show.
    if (on) HudFace::Get().DoActiveNotice(kInvenNoticeKey, lastTime, {});
    SetContentsNotice(type, on);
    return;
  }
  SetContentsNotice(type, NoticeState(RedDotKey(type)));
}

// Stops at the first quick menu row with a dot; the fixed list of contents is asked about only
// when no row has one.
bool UIHUDMenu::SubMenuRedDot(const TargetNoticeInfo* tree) const {
  for (const auto& row : GameQuickMenuData::List())
    if (row && UIViewQuickMenuButton::AnyRedDotEnabled(*row, tree, true)) return true;
  // Built on the first call that gets this far and shared by later ones, so it may hold only
  // values that do not change.
  static const std::vector<int> common = {
      static_cast<int>(Type::Constellation), static_cast<int>(Type::Stamp),         static_cast<int>(Type::Skill),
      static_cast<int>(Type::ServantManagement), static_cast<int>(Type::Guild),     static_cast<int>(Type::Ranking),
      static_cast<int>(Type::PictorialBook), static_cast<int>(Type::InstanceDungeon),
      static_cast<int>(Type::PrivateStore),  static_cast<int>(Type::Housing),       static_cast<int>(Type::PvPStage),
      static_cast<int>(Type::Quest),         static_cast<int>(Type::Collection)};
  return HudFace::Get().IsContentsMenuNew(common);
}

void UIHUDMenu::ShowAlertTutorialButton(bool value) {
  ShowButton(_alertTutorialBtn.Get(), value);
  // The quest list hangs under this button, so it must not stay open once the button is hidden.
  if (!value) UIHUDGuideWebViewQuest::CloseAll(false);
}

// ---- the time-limited package ----

void UIHUDMenu::RefreshOfflinePackage() {
  const TargetNoticeInfo* tree = Main::NoticeInfo();
  const Data::Notice::NoticeInfo* record = tree ? tree->GetNoticeInfo(kTimeShopNoticeKey) : nullptr;
  // The three lists are read with one index, so n is the shortest length: sizes 3, 3 and 2 give 2.
  // It stays 0 when the record or one of its lists is missing.
  int n = 0;
  if (record && record->DetailInfoList && record->DetailKey)
    n = std::min({static_cast<int>(record->DetailInfoList->size()), static_cast<int>(record->DetailKey->size()),
                  record->DurationCount()});
  int found = -1;
  float best = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float left = record->GetDuration(i);
    // Entries with no time left are passed over. Durations of 0, 500 and 120 end with found 2 and
    // best 120; on a tie the earlier entry stays.
    if (left > 0.0f && (found < 0 || left < best)) {
      found = i;
      best = left;
    }
  }
  UITopButtonTemplate* button = _surprisePackageBtn.Get();
  if (found < 0) {
    ShowButton(button, false);
    // Stops a countdown left from an earlier refresh, which would otherwise go on writing to the
    // hidden label.
    MirelTimerEvent::Stop(_surprisePackageTimerHash, false);
    return;
  }
  // Kept for OnSurprisePackageClicked, so a click opens the package whose time is on show.
  _surprisePackageMinDurationIndex = found;
  ShowButton(button, true);
  if (button) button->SetCountText(n, true);
  // The update callback needs the label alone, so it holds a Ref to that and tests it on each
  // tick.
  engine::Ref<engine::Text> label = _surprisePackageTime;
  // Counts up from 0 to best, and the label shows target minus current: with 120 to run, 30
  // seconds in, it shows 90 left.
  MirelTimerEvent::Play(
      button, _surprisePackageTimerHash, 0.0f, best,
      MirelTimerEvent::UpdateEvent([label](float current, float target) {
        if (label) label->SetText(CountdownText::Format(target - current, CountdownText::kRemaining));
      }),
      MirelTimerEvent::FinishEvent([self = engine::Ref<UIHUDMenu>(this)] {
        if (self) self->RefreshOfflinePackage();
      }));
  AutoOpenLimitedPackage();
}

// Opens one package at a time: the first one not yet recorded as opened is started and the loop
// ends. The others wait for later refreshes.
void UIHUDMenu::AutoOpenLimitedPackage() {
  const TargetNoticeInfo* tree = Main::NoticeInfo();
  const Data::Notice::NoticeInfo* record = tree ? tree->GetNoticeInfo(kTimeShopNoticeKey) : nullptr;
  if (!record || !record->DetailInfoList || !record->DetailKey) return;
  const std::size_t n = std::min(record->DetailInfoList->size(), record->DetailKey->size());
  for (std::size_t i = 0; i < n; ++i) {
    const int uid = (*record->DetailInfoList)[i];
    const std::string& subId = (*record->DetailKey)[i];
    // The record is kept per pair of uid and subId, so the same uid with another subId opens
    // again.
    if (Main::GetTimeLimitedPackageFirstOpened(uid, subId)) continue;
    // A refresh may come while the last routine is still waiting for other windows to close;
    // stopping it keeps two routines from opening the same package.
    if (_uiLimitedPackageAutoOpen) StopRoutine(_uiLimitedPackageAutoOpen);
    // subId is a reference into the notice record here, but the routine takes it by value, because
    // it may wait many frames and the record can change meanwhile.
    _uiLimitedPackageAutoOpen = StartRoutine(LimitedPackageAutoOpen(uid, subId));
    return;
  }
}

// The package counts as opened once its presentation starts: a refresh that
// restarts the routine, or a queued event that a later one replaces, leaves
// the package to the next refresh instead of marking it unseen.
engine::Routine UIHUDMenu::LimitedPackageAutoOpen(int uid, std::string subId) {
  while (isOpenedUI()) co_await engine::NextFrame();
  // The callback copies both values as well, since it may run after the routine has ended.
  UIFrameworkFace::Get().PlayGameEnterEvent(kSeqSubKeyLimitedPackage, 0.0f, [uid, subId] {
    Main::SetTimeLimitedPackageFirstOpened(uid, subId);
    CashShopFace::Get().OpenLimitedPackage(uid);
  });
}

void UIHUDMenu::OnSurprisePackageClicked() {
  const TargetNoticeInfo* tree = Main::NoticeInfo();
  const Data::Notice::NoticeInfo* record = tree ? tree->GetNoticeInfo(kTimeShopNoticeKey) : nullptr;
  if (!record || !record->DetailInfoList) return;
  const auto& uids = *record->DetailInfoList;
  // The index dates from the last refresh and the list is read anew, so it may have become
  // shorter.
  if (_surprisePackageMinDurationIndex < 0 || _surprisePackageMinDurationIndex >= static_cast<int>(uids.size())) return;
  CashShopFace::Get().OpenLimitedPackage(uids[_surprisePackageMinDurationIndex]);
}

// ---- exits ----

void UIHUDMenu::UpdateSubLayer() {
  if (engine::Button* b = _pvpExitBtn.Get()) ShowObject(b->sceneObject(), PvpFace::Get().IsPvpMap());
  if (engine::Button* b = _dungeonExitBtn.Get()) ShowObject(b->sceneObject(), DungeonsFace::Get().IsAreaInstantDungeon());
  if (engine::Button* b = _allianceExitBtn.Get()) ShowObject(b->sceneObject(), PvpFace::Get().IsAllianceMap());
}

void UIHUDMenu::OnPvpExitClicked() {
  // The button may still be visible after the map has changed, so the state is checked again
  // before asking.
  if (!PvpFace::Get().IsPvpMap()) return;
  // Nothing is sent on the click itself; the leave request goes out from the popup's callback.
  UIFrameworkFace::Get().OpenSectionPopup(StringsFace::Text("pvpUI_waitOut"),
                                          [] { PvpFace::Get().SendReturnPVPAction(2, 0); });
}

void UIHUDMenu::OnDungeonExitClicked() {
  DungeonsFace& dungeons = DungeonsFace::Get();
  if (dungeons.HasInstantDungeonManager()) dungeons.ShowExistDungeonPopup();
}

void UIHUDMenu::OnAllianceExitClicked() {
  UIFrameworkFace::Get().OpenSectionPopup(StringsFace::Text("alli_war_exit_desc"),
                                          [] { PvpFace::Get().SendAllianceBattbleActionReq(2); });
}

// ---- the prologue ----

void UIHUDMenu::ChangeProllogueUI(bool value) {
  // With grid and fitter off, the remaining button keeps its place instead of moving into the
  // cells of the hidden ones.
  if (auto* grid = _gridLayout.Get()) grid->SetEnabled(!value);
  if (auto* fitter = _contentSizeFitter.Get()) fitter->SetEnabled(!value);
  for (std::size_t i = 0; i < _topBtnList.size(); ++i) {
    const Type type = _topBtnList[i];
    UITopButtonTemplate* button = GetTopButton(type);
    if (type == Type::CashShop || type == Type::ShopSeasonPass) {
      ShowShopButton(button, i, value);
    } else if (type == Type::alert_tutorial) {
      ShowAlertTutorialButton(!value && TreeEnables(Main::NoticeInfo(), kAlertTutorialKey));
    } else {
      ShowButton(button, !value);
    }
  }
  // The loop treats the sub-menu button like the others and hides it in the prologue, so it has to
  // be shown again after the loop.
  ShowButton(_subMenuBtn.Get(), true);
}

// Before the first lock-state refresh a shop button counts as unlocked.
void UIHUDMenu::ShowShopButton(UITopButtonTemplate* button, std::size_t index, bool inPrologue) {
  // The size test comes first, so the vector is not read past its end while it is still empty.
  const bool unlocked = index >= _contentConditionState.size() || _contentConditionState[index];
  ShowButton(button, !inPrologue && unlocked);
}

// ---- the quick menu ----

void UIHUDMenu::OnSettingButtonClicked() {
  // Leaves before the sound and the fading, so a second call while the menu is open has no effect.
  if (UIHUDQuickMenu::IsOpened()) return;
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  if (UITopButtonTemplate* button = _subMenuBtn.Get()) {
    engine::CanvasGroup* group = button->sceneObject()->GetComponent<engine::CanvasGroup>();
    // Added on the first opening and found again on later ones, so the button does not gather
    // several groups.
    if (!group) group = button->sceneObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    button->SetButtonInteractable(false);
  }
  UIHUDQuickMenu* quick = UIHUDQuickMenu::OpenAndGet();
  if (quick)
    for (const auto& element : _collisionColors)
      if (element) element->SetTarget(quick->MoveRectFrame());
  // The last sibling is drawn over the others, so this puts the menu in front of the views beside
  // it.
  transform()->SetAsLastSibling();
}

// Undoes the group settings and the interactable flag set by OnSettingButtonClicked. If the quick
// menu was not opened before, there may be no group, and the flag alone is set.
void UIHUDMenu::RestoreSubMenuButton() {
  UITopButtonTemplate* button = _subMenuBtn.Get();
  if (!button) return;
  if (auto* group = button->sceneObject()->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(1.0f);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
  }
  button->SetButtonInteractable(true);
}

// ---- click handlers ----

void UIHUDMenu::OnAlaramButtonClicked() { HudFace::Get().ShowIntegratedAlarm(); }

void UIHUDMenu::OnEventButtonClicked() { PlatformFace::Get().OpenEventWebview(nullptr); }

void UIHUDMenu::OnShopSeasonPassClicked() { CashShopFace::Get().ShowSeasonPassPanel(-1); }

void UIHUDMenu::OnInAppPurchasingClicked() { CashShopFace::Get().OpenCashShopPanel(); }

void UIHUDMenu::OnInventoryButtonClicked() { ItemsFace::Get().OpenInventory(); }

void UIHUDMenu::OnAlertTutorial() {
  // The notice may have ended since the button was last refreshed, so it is checked again; the
  // player gets the empty-list message instead of a list that would close at once.
  if (!TreeEnables(Main::NoticeInfo(), kAlertTutorialKey)) {
    ShowLockMessageByKey(kEmptyListKey);
    return;
  }
  UIHUDGuideWebViewQuest* list =
      UIHUDGuideWebViewQuest::OpenAndGet(static_cast<engine::Component*>(_alertTutorialBtn.Get()), std::string());
  // The list hangs under its button instead of covering it and its
  // neighbours.
  const engine::RectTransform* button = engine::RectTransform::Of(_alertTutorialBtn->sceneObject());
  // Half of both heights apart, the edges meet: for a button 100 high and the list's 300, y is
  // -(100 + 300) / 2 = -200, and the list's top at -50 is the button's lower edge.
  engine::RectTransform* rect = list ? engine::RectTransform::Of(list->sceneObject()) : nullptr;
  if (button && rect)
    rect->SetAnchoredPosition({0, -(button->rect().height + rect->rect().height) / 2.0f});
}

void UIHUDMenu::OnQuestButtonClicked() { QuestsFace::Get().OpenQuestInfoPanel(2); }

void UIHUDMenu::OnDailyQuestButtonClicked() { QuestsFace::Get().OpenMissionPanel(); }

void UIHUDMenu::OnPostboxButtonClicked() { ChatFace::Get().OpenPostBoxPanel(); }

}  // namespace UI::HUD::Menu
