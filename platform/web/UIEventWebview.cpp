/*
 * Runs the event panel: a tab list fed by WebCallManager beside an embedded page. After the first
 * frame SetUpControls builds the list, while Show requests the events and OnWebEventResult stores
 * them; MakeEventList needs both, so either may finish first. Choosing a tab goes through
 * OnSelectEvent to ChangeURL, which covers the panel with a touch lock until the page reports
 * progress or the time runs out. OnEnable and OnDisable pair the input state and the
 * subscriptions, and Hide resets the selection before closing.
 */
#include "platform/web/UIEventWebview.h"

#include "core/MirelHelper.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "platform/web/WebAddress.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTag = "UIEventWebView";
// The page's frame, right of the tab list.
constexpr engine::Vector2 kPagePosition{130, -20};
constexpr engine::Vector2 kPageSize{960, 560};

// Events() returns a reference, so the empty list has to outlive the call; the static gives it
// that lifetime.
const std::vector<WebCallManager::WebEventData>& NoEvents() {
  static const std::vector<WebCallManager::WebEventData> none;
  return none;
}

}  // namespace

void UIEventWebview::BuildTemplate(engine::SceneObject& root) {
  engine::Transform* t = root.transform();
  auto* panel = root.AddComponent<UIEventWebview>();
  // A clear backdrop over the screen behind the panel closes it on a tap
  // beside the tabs and the page; Close stands at the title's right end.
  panel->_buttonBackground = UiParts::Button(t, "ButtonBackground", {1280, 720}, {0, 0}, engine::Color::Clear());
  panel->_buttonClose = UiParts::Button(t, "ButtonClose", {60, 60}, {600, 310});
  // The tabs on the left, the page beside them on the right.
  engine::SceneObject* scroll = UiParts::Rect(t, "ScrollRectEventTab", {240, 560}, {-500, -20});
  panel->_scrollRectEventTab = scroll->AddComponent<engine::ScrollRect>();
  engine::SceneObject* viewport = UiParts::Rect(scroll->transform(), "Viewport", {240, 560});
  engine::SceneObject* content = UiParts::Rect(viewport->transform(), "Content", {240, 560});
  panel->_scrollRectEventTab->SetViewport(engine::RectTransform::Of(viewport));
  panel->_scrollRectEventTab->SetContent(engine::RectTransform::Of(content));
  panel->_scrollRectEventTab->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  panel->_scrollRectEventTab->SetInertia(false);
  engine::SceneObject* cell = UIEventWebviewItem::Build(content->transform());
  panel->_uiviewEventTabItem = cell->GetComponent<UIEventWebviewItem>();
  // The lock's clear image takes every touch while a page loads; it shows
  // only then.
  panel->_sceneObjectChangeUrlLock =
      UiParts::Panel(t, "ChangeUrlLock", {1280, 720}, {0, 0}, engine::Color::Clear())->sceneObject();
  panel->_sceneObjectChangeUrlLock->SetActive(false);
  engine::SceneObject* web = UiParts::Rect(t, "UIWebview", {960, 560});
  // The page view stays inactive until its template is built, it is placed in the page's frame and
  // the panel holds its reference.
  web->SetActive(false);
  UI::Webview::UIWebview::BuildTemplate(*web);
  // The page view fills what it is placed in; here that is the page's
  // frame beside the tabs, so that its backdrop does not lie over them.
  engine::RectLayout::At({0.5f, 0.5f}, kPagePosition, kPageSize).Place(web);
  panel->_uiViewWebView = web->GetComponent<UI::Webview::UIWebview>();
  web->SetActive(true);
  panel->_sceneObjectEmptyEvent = UiParts::Rect(t, "EmptyEvent", kPageSize, kPagePosition);
  panel->_richTextLabelEmptyEvent =
      UiParts::Rect(panel->_sceneObjectEmptyEvent->transform(), "EmptyEventText", {600, 60})
          ->AddComponent<engine::RichTextLabel>();
  panel->_richTextLabelTitle = UiParts::Rect(t, "Title", {400, 60}, {0, 310})->AddComponent<engine::RichTextLabel>();
  panel->_transformMessage = engine::RectTransform::Of(UiParts::Rect(t, "Message", {600, 60}, kPagePosition));
}

void UIEventWebview::Awake() {
  curURL.clear();
  _selectedIndex = -1;
  // The key under which SetLockChangeURL starts and stops this panel's lock timer, so it has to be
  // set before the first lock or unlock.
  HASH_TIMEOUT = MirelUtil::GetGuidHashString();
}

void UIEventWebview::OnEnable() {
  InputCameraFace& input = InputCameraFace::Get();
  input.AddHideObject(sceneObject());
  // The field does not take the touches meant for the page.
  isPlayInputSave = input.IsPlayEnabled();
  // The old state is read before this line; the other way round it would be saved as false, and
  // OnDisable would leave the field control off.
  input.SetPlayEnabled(false);
  if (UI::Webview::UIWebview* web = _uiViewWebView.Get()) {
    // Any progress report releases the lock, whatever its type. The callbacks hold a plain this,
    // so OnDisable removes them with the tokens kept here.
    progressToken_ = web->AddOnLoadProgressChanged(
        [this](UI::Webview::UIWebview*, sdk::webview::ProgressChangeType) { SetLockChangeURL(false); });
    closeToken_ = web->AddOnClose([this] { OnClickClose(); });
  }
}

void UIEventWebview::Start() { StartRoutine(FirstStart()); }

engine::Routine UIEventWebview::FirstStart() {
  co_await engine::EndOfFrame();
  SetUpControls();
  // The tabs' red dots follow the notice tree while the panel is up.
  if (_noticeToken == 0) _noticeToken = HudFace::Get().SubscribeNoticeInfo([this] { NoticeUpdate(); }, true);
}

void UIEventWebview::OnDisable() {
  InputCameraFace& input = InputCameraFace::Get();
  input.RemoveHideObject(sceneObject());
  input.SetPlayEnabled(isPlayInputSave);
  if (UI::Webview::UIWebview* web = _uiViewWebView.Get()) {
    web->RemoveOnLoadProgressChanged(progressToken_);
    web->RemoveOnClose(closeToken_);
  }
  // Zero means no subscription. Resetting the token prevents a second unsubscribe and lets the
  // check in FirstStart pass again.
  if (_noticeToken != 0) {
    HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
    _noticeToken = 0;
  }
  // Stops the indicator and the timer too, so a panel closed in the middle of a load does not
  // leave them running.
  SetLockChangeURL(false);
}

void UIEventWebview::SetUpControls() {
  // Guards against a second run, which would build another scroll view and add the button
  // listeners twice.
  if (isInit) return;
  isInit = true;
  if (_scrollRectEventTab && _uiviewEventTabItem) {
    engine::SceneObject* origin = _uiviewEventTabItem->sceneObject();
    _eventTabScrollView = std::make_unique<UICommonScrollView<UIEventWebviewItem>>(
        UICommonScrollView<UIEventWebviewItem>::Direction::VERTICAL, _scrollRectEventTab.Get(), origin,
        [this](int index, UIEventWebviewItem* cell) { OnUpdateWebEventItem(index, cell); },
        [](engine::Transform* parent) { return UIEventWebviewItem::Build(parent); }, true, nullptr, false, 0.0f,
        false);
  }
  // Covers an event answer that came before the scroll view existed: MakeEventList returned early
  // then, and the stored lists are shown now.
  MakeEventList();
  SetLockChangeURL(false);
  for (const auto& button : {_buttonBackground, _buttonClose}) {
    EngineEventExtensions::AddListener(button.Get(), [this] { OnClickClose(); }, UISoundType::PopupClose);
  }
  if (_richTextLabelTitle) _richTextLabelTitle->SetText(GameStringData::Find2("event_Title_text"));
  if (_richTextLabelEmptyEvent) _richTextLabelEmptyEvent->SetText(GameStringData::Find2("event_null_text"));
}

const std::vector<WebCallManager::WebEventData>& UIEventWebview::Events() const {
  return _eventDataList ? *_eventDataList : NoEvents();
}

void UIEventWebview::Show() {
  // The stamp is rewritten just when the check reports a date change since the last one.
  if (MirelUtil::CheckDateChangeBySystemResetTime(TIME_STAMP_ID)) MirelUtil::WriteTimeStampBySystemResetTime(TIME_STAMP_ID);
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  // Old tabs go at once; the new ones appear when the answer reaches OnWebEventResult.
  if (_eventTabScrollView) _eventTabScrollView->Clear();
  if (WebCallManager* manager = WebCallManager::Instance()) {
    manager->SendWebEventRequest([this] { OnWebEventResult(); });
  }
}

void UIEventWebview::OnWebEventResult() {
  WebCallManager* manager = WebCallManager::Instance();
  if (!manager) return;
  // These point at the manager's own lists, not at copies, so the panel must not free them and
  // depends on the manager to keep them.
  _eventDataList = &manager->GetEventData();
  _invaildEventList = &manager->GetInvaildEventData();
  const bool empty = _eventDataList->empty();
  // The page and the empty notice share one frame, so exactly one of them is switched on.
  if (_uiViewWebView) _uiViewWebView->sceneObject()->SetActive(!empty);
  if (_sceneObjectEmptyEvent) _sceneObjectEmptyEvent->SetActive(empty);
  MakeEventList();
}

void UIEventWebview::MakeEventList() {
  if (!_eventDataList || !_invaildEventList || !_eventTabScrollView) return;
  _eventTabScrollView->MakeList(static_cast<int>(_eventDataList->size()), 0);
  // The first tab is chosen when nothing is selected, as after Awake or Hide. A refresh while a
  // tab is selected keeps its index and does not load a page.
  if (_selectedIndex == -1) OnSelectEvent(0);
}

void UIEventWebview::OnSelectEvent(int index) {
  if (index == _selectedIndex) return;
  // Cell can return null, as it does before the scroll view exists, so both the old and the new
  // cell are tested before use.
  if (UIEventWebviewItem* previous = Cell(_selectedIndex)) previous->SetSelectTab(false);
  _selectedIndex = index;
  if (UIEventWebviewItem* cell = Cell(index)) cell->SetSelectTab(true);
  const auto& events = Events();
  // The index can be outside the list: MakeEventList passes 0 even for an empty one, and then no
  // page is loaded.
  if (index >= 0 && index < static_cast<int>(events.size())) ChangeURL(events[index].URL);
  // Each change of tab also checks whether the list has gone out of date, and asks for a new one
  // if so.
  if (const int state = IsNeedUpdate(); state != 0) UpdateEventWebView(state);
}

void UIEventWebview::ChangeURL(const std::string& url) {
  if (url == curURL) return;
  // The lock goes up before the page is set. Locking afterwards could miss an early progress
  // report and keep the panel covered for the full time limit.
  SetLockChangeURL(true);
  curURL = GetURLWithGUID(url);
  if (_uiViewWebView) _uiViewWebView->SetUrl(curURL);
  HudFace::Get().UpdateWebEvent(0);
}

std::string UIEventWebview::GetURLWithGUID(const std::string& url) const {
  if (url.empty()) return {};
  ActorsFace& actors = ActorsFace::Get();
  // Without a controlled actor there is no guid to add, so the plain address is opened.
  if (!actors.HasControlActor()) {
    engine::Log::Warning(kTag, "[UIEventWebView] Not Found Control Actor!");
    return url;
  }
  // The guid goes only to the event server itself.
  const auto origin = WebAddress::OriginOf(url);
  // The empty test comes first because two empty optionals compare equal: an unreadable address
  // would otherwise match an unreadable server setting and receive the guid.
  if (!origin || origin != WebAddress::OriginOf(MirelHelper::NetworkSetting.EventServerAddr)) {
    engine::Log::Warning(kTag, "[UIEventWebView] not the event server, opened without the player: {}",
                         WebAddress::ForLog(url));
    return url;
  }
  return WebAddress::AppendQuery(
      url, {{"guid", actors.Guid(actors.ControlActorId())}, {"t", std::to_string(GetUtcNowTimeStamp())}});
}

std::int64_t UIEventWebview::GetUtcNowTimeStamp() { return MirelUtil::UnixTimeNow(); }

// Returns 1 when an event from the invalid list has become valid, 2 when a listed event is no
// longer valid, and 0 when nothing changed. The invalid list is read first, so if both happened
// the answer is 1.
int UIEventWebview::IsNeedUpdate() const {
  if (_invaildEventList) {
    for (const auto& event : *_invaildEventList) {
      if (event.IsValid()) return 1;
    }
  }
  for (const auto& event : Events()) {
    if (!event.IsValid()) return 2;
  }
  return 0;
}

// State 1 picks the first text and any other the second. The answer rebuilds the tabs through
// OnWebEventResult; as a tab is already selected, OnSelectEvent does not run again and the request
// does not repeat itself.
void UIEventWebview::UpdateEventWebView(int state) {
  ShowMessage(GameStringData::Find2(state == 1 ? "event_reset_text1" : "event_reset_text2"));
  if (WebCallManager* manager = WebCallManager::Instance()) {
    manager->SendWebEventRequest([this] { OnWebEventResult(); });
  }
}

void UIEventWebview::ShowMessage(const std::string& msg) {
  if (!_transformMessage) return;
  HudFace::Get().OpenMessageItemUnder(*_transformMessage->sceneObject(), kMessageId, msg, kMessageSeconds);
}

void UIEventWebview::SetLockChangeURL(bool isLock) {
  if (isLock) {
    if (_sceneObjectChangeUrlLock) _sceneObjectChangeUrlLock->SetActive(true);
    UIThrobber::StartIndicator(true, true, true, kLockSeconds);
    // The timer's callback keeps a Ref to the lock object instead of this, so it can finish after
    // the panel is gone. It uncovers the panel after kLockSeconds, 3 seconds, if no progress
    // report does so earlier.
    engine::Ref<engine::SceneObject> lock = _sceneObjectChangeUrlLock;
    MirelTimerEvent::Play(this, HASH_TIMEOUT, 0.0f, kLockSeconds, MirelTimerEvent::UpdateEvent(),
                          MirelTimerEvent::FinishEvent(std::function<void()>([lock] {
                            if (lock) lock->SetActive(false);
                          })));
  } else {
    if (_sceneObjectChangeUrlLock) _sceneObjectChangeUrlLock->SetActive(false);
    UIThrobber::StopIndicator();
    // Ends the pending timer, so that one started for an earlier page cannot lift the lock of the
    // next page too soon.
    MirelTimerEvent::Stop(HASH_TIMEOUT, false);
  }
}

void UIEventWebview::OnUpdateWebEventItem(int index, UIEventWebviewItem* cell) {
  const auto& events = Events();
  // The list may hold fewer events than the index asks for, or none yet; such a cell is left
  // unchanged.
  if (!cell || index < 0 || index >= static_cast<int>(events.size())) return;
  const WebCallManager::WebEventData& event = events[index];
  // The selected state is set again on each update, so a redrawn cell agrees with _selectedIndex.
  cell->SetData(index, event.GetTabName(), index == _selectedIndex, [this](int i) { OnSelectEvent(i); });
  // The dot shows for a notice value of exactly 1; a 0 or a 2 leaves it off.
  cell->SetRedDot(HudFace::Get().GetNoticeValue(event.NoticeKey) == 1);
}

void UIEventWebview::NoticeUpdate() {
  // Refreshing the list is enough to renew the dots, as each cell's update reads its notice value
  // again.
  if (_eventTabScrollView) _eventTabScrollView->Refresh();
}

void UIEventWebview::Hide() {
  // With tab 3 open this goes from 3 to -1, so the next event answer selects tab 0 through
  // MakeEventList.
  _selectedIndex = -1;
  HudFace::Get().UpdateWebEvent(1);
  // The close event is optional, and it runs before CloseAll, while the panel is still open.
  if (_closeEvent) _closeEvent();
  CloseAll(false);
}
