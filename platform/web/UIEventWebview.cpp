#include "platform/web/UIEventWebview.h"

#include "core/MirelHelper.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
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

const std::vector<WebCallManager::WebEventData>& NoEvents() {
  static const std::vector<WebCallManager::WebEventData> none;
  return none;
}

}  // namespace

// Over the screen's backdrop, the window: the title along the top, the tab
// list on the left and the selected event's page beside it, the close
// button at the top right. The embedded view fills whatever it is built on, so its frame is
// set again here: the page keeps its own 960x560 beside the tabs and its
// backdrop stays inside that frame, behind the page, off the tabs and off
// the panel's close button.
void UIEventWebview::BuildTemplate(engine::SceneObject& root) {
  engine::RectLayout::Fill().Place(&root);
  auto* panel = root.AddComponent<UIEventWebview>();
  panel->_buttonBackground = UiParts::Button(root.transform(), "ButtonBackground");
  engine::RectLayout::Fill().Place(panel->_buttonBackground.Get());
  engine::Transform* t = UiParts::Rect(root.transform(), "Window", {1240, 660})->transform();
  panel->_buttonClose = UiParts::Button(t, "ButtonClose", {60, 60}, {570, 300});
  engine::SceneObject* scroll = UiParts::Rect(t, "ScrollRectEventTab", {240, 560}, {-480, -20});
  panel->_scrollRectEventTab = scroll->AddComponent<engine::ScrollRect>();
  engine::SceneObject* viewport = UiParts::Rect(scroll->transform(), "Viewport", {240, 560});
  engine::SceneObject* content = UiParts::Rect(viewport->transform(), "Content", {240, 560});
  panel->_scrollRectEventTab->SetViewport(engine::RectTransform::Of(viewport));
  panel->_scrollRectEventTab->SetContent(engine::RectTransform::Of(content));
  panel->_scrollRectEventTab->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  panel->_scrollRectEventTab->SetInertia(false);
  engine::SceneObject* cell = UIEventWebviewItem::Build(content->transform());
  panel->_uiviewEventTabItem = cell->GetComponent<UIEventWebviewItem>();
  // Takes the touches on the tabs while a page loads.
  panel->_sceneObjectChangeUrlLock = engine::RectLayout::Fill().Place(UiParts::Rect(t, "ChangeUrlLock"));
  panel->_sceneObjectChangeUrlLock->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
  const engine::RectLayout pageFrame = engine::RectLayout::At({0.5f, 0.5f}, {120, -20}, {960, 560});
  engine::SceneObject* web = UiParts::Rect(t, "UIWebview");
  web->SetActive(false);
  UI::Webview::UIWebview::BuildTemplate(*web);
  pageFrame.Place(web);
  panel->_uiViewWebView = web->GetComponent<UI::Webview::UIWebview>();
  web->SetActive(true);
  panel->_sceneObjectEmptyEvent = pageFrame.Place(UiParts::Rect(t, "EmptyEvent"));
  panel->_richTextLabelEmptyEvent =
      UiParts::Rect(panel->_sceneObjectEmptyEvent->transform(), "EmptyEventText", {600, 60})
          ->AddComponent<engine::RichTextLabel>();
  panel->_richTextLabelTitle = UiParts::Rect(t, "Title", {400, 60}, {0, 300})->AddComponent<engine::RichTextLabel>();
  panel->_transformMessage = engine::RectTransform::Of(UiParts::Rect(t, "Message", {600, 60}, {120, -20}));
  // In front of the lock: the panel closes even while a page loads.
  panel->_buttonClose->transform()->SetAsLastSibling();
}

void UIEventWebview::Awake() {
  curURL.clear();
  _selectedIndex = -1;
  HASH_TIMEOUT = MirelUtil::GetGuidHashString();
}

void UIEventWebview::OnEnable() {
  InputCameraFace& input = InputCameraFace::Get();
  input.AddHideObject(sceneObject());
  // The field does not take the touches meant for the page.
  isPlayInputSave = input.IsPlayEnabled();
  input.SetPlayEnabled(false);
  if (UI::Webview::UIWebview* web = _uiViewWebView.Get()) {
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
  if (_noticeToken != 0) {
    HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
    _noticeToken = 0;
  }
  SetLockChangeURL(false);
}

void UIEventWebview::SetUpControls() {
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
  if (MirelUtil::CheckDateChangeBySystemResetTime(TIME_STAMP_ID)) MirelUtil::WriteTimeStampBySystemResetTime(TIME_STAMP_ID);
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  if (_eventTabScrollView) _eventTabScrollView->Clear();
  if (WebCallManager* manager = WebCallManager::Instance()) {
    manager->SendWebEventRequest([this] { OnWebEventResult(); });
  }
}

void UIEventWebview::OnWebEventResult() {
  WebCallManager* manager = WebCallManager::Instance();
  if (!manager) return;
  _eventDataList = &manager->GetEventData();
  _invaildEventList = &manager->GetInvaildEventData();
  const bool empty = _eventDataList->empty();
  if (_uiViewWebView) _uiViewWebView->sceneObject()->SetActive(!empty);
  if (_sceneObjectEmptyEvent) _sceneObjectEmptyEvent->SetActive(empty);
  MakeEventList();
}

void UIEventWebview::MakeEventList() {
  if (!_eventDataList || !_invaildEventList || !_eventTabScrollView) return;
  _eventTabScrollView->MakeList(static_cast<int>(_eventDataList->size()), 0);
  if (_selectedIndex == -1) OnSelectEvent(0);
}

void UIEventWebview::OnSelectEvent(int index) {
  if (index == _selectedIndex) return;
  if (UIEventWebviewItem* previous = Cell(_selectedIndex)) previous->SetSelectTab(false);
  _selectedIndex = index;
  if (UIEventWebviewItem* cell = Cell(index)) cell->SetSelectTab(true);
  const auto& events = Events();
  if (index >= 0 && index < static_cast<int>(events.size())) ChangeURL(events[index].URL);
  if (const int state = IsNeedUpdate(); state != 0) UpdateEventWebView(state);
}

void UIEventWebview::ChangeURL(const std::string& url) {
  if (url == curURL) return;
  SetLockChangeURL(true);
  curURL = GetURLWithGUID(url);
  if (_uiViewWebView) _uiViewWebView->SetUrl(curURL);
  HudFace::Get().UpdateWebEvent(0);
}

std::string UIEventWebview::GetURLWithGUID(const std::string& url) const {
  if (url.empty()) return {};
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) {
    engine::Log::Warning(kTag, "[UIEventWebView] Not Found Control Actor!");
    return url;
  }
  // The guid goes only to the event server itself.
  const auto origin = WebAddress::OriginOf(url);
  if (!origin || origin != WebAddress::OriginOf(MirelHelper::NetworkSetting.EventServerAddr)) {
    engine::Log::Warning(kTag, "[UIEventWebView] not the event server, opened without the player: {}",
                         WebAddress::ForLog(url));
    return url;
  }
  return WebAddress::AppendQuery(
      url, {{"guid", actors.Guid(actors.ControlActorId())}, {"t", std::to_string(GetUtcNowTimeStamp())}});
}

std::int64_t UIEventWebview::GetUtcNowTimeStamp() { return MirelUtil::UnixTimeNow(); }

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
    engine::Ref<engine::SceneObject> lock = _sceneObjectChangeUrlLock;
    MirelTimerEvent::Play(this, HASH_TIMEOUT, 0.0f, kLockSeconds, MirelTimerEvent::UpdateEvent(),
                          MirelTimerEvent::FinishEvent(std::function<void()>([lock] {
                            if (lock) lock->SetActive(false);
                          })));
  } else {
    if (_sceneObjectChangeUrlLock) _sceneObjectChangeUrlLock->SetActive(false);
    UIThrobber::StopIndicator();
    MirelTimerEvent::Stop(HASH_TIMEOUT, false);
  }
}

void UIEventWebview::OnUpdateWebEventItem(int index, UIEventWebviewItem* cell) {
  const auto& events = Events();
  if (!cell || index < 0 || index >= static_cast<int>(events.size())) return;
  const WebCallManager::WebEventData& event = events[index];
  cell->SetData(index, event.GetTabName(), index == _selectedIndex, [this](int i) { OnSelectEvent(i); });
  cell->SetRedDot(HudFace::Get().GetNoticeValue(event.NoticeKey) == 1);
}

void UIEventWebview::NoticeUpdate() {
  if (_eventTabScrollView) _eventTabScrollView->Refresh();
}

void UIEventWebview::Hide() {
  _selectedIndex = -1;
  HudFace::Get().UpdateWebEvent(1);
  if (_closeEvent) _closeEvent();
  CloseAll(false);
}
