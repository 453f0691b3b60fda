#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "platform/web/UIEventWebviewItem.h"
#include "platform/web/UIWebview.h"
#include "platform/web/WebCallManager.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"

// The event panel: a vertical list of the running web events' tabs, sorted
// by tab order with their red dots, and the selected event's page in the
// embedded web view. The page address carries the player's guid and the
// time, percent-encoded, and only to the event server's own host.
class UIEventWebview : public Core::UI::BaseUIView<UIEventWebview> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIEventWebview";
  static constexpr const char* TIME_STAMP_ID = "EventWebView";
  static constexpr float kLockSeconds = 3.0f;
  static constexpr float kMessageSeconds = 3.0f;
  // The id of the message line opened under the message frame.
  static constexpr const char* kMessageId = "EventWebviewMessage";

  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Contents, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _buttonBackground;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::ScrollRect> _scrollRectEventTab;
  engine::Ref<UIEventWebviewItem> _uiviewEventTabItem;
  engine::Ref<engine::SceneObject> _sceneObjectChangeUrlLock;
  engine::Ref<UI::Webview::UIWebview> _uiViewWebView;
  engine::Ref<engine::SceneObject> _sceneObjectEmptyEvent;
  engine::Ref<engine::RichTextLabel> _richTextLabelEmptyEvent;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;
  engine::Ref<engine::RectTransform> _transformMessage;

  void Show();
  void SetCloseEvent(std::function<void()> closeEvent) { _closeEvent = std::move(closeEvent); }
  void Hide();
  void OnClickClose() { Hide(); }
  void OnSelectEvent(int index);
  void ChangeURL(const std::string& url);
  std::string GetURLWithGUID(const std::string& url) const;
  static std::int64_t GetUtcNowTimeStamp();
  int IsNeedUpdate() const;
  void UpdateEventWebView(int state);
  void ShowMessage(const std::string& msg);
  void SetLockChangeURL(bool isLock);
  void MakeEventList();
  void OnWebEventResult();
  void OnUpdateWebEventItem(int index, UIEventWebviewItem* cell);
  void NoticeUpdate();

  const std::string& CurrentUrl() const { return curURL; }
  int SelectedIndex() const { return _selectedIndex; }
  UIEventWebviewItem* Cell(int index) const { return _eventTabScrollView ? _eventTabScrollView->Get(index) : nullptr; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine FirstStart();
  void SetUpControls();
  const std::vector<WebCallManager::WebEventData>& Events() const;

  std::unique_ptr<UICommonScrollView<UIEventWebviewItem>> _eventTabScrollView;
  const std::vector<WebCallManager::WebEventData>* _eventDataList = nullptr;
  const std::vector<WebCallManager::WebEventData>* _invaildEventList = nullptr;
  std::string curURL;
  bool isInit = false;
  // The field touch control's enabled state before the panel showed.
  bool isPlayInputSave = false;
  int _selectedIndex = -1;
  std::function<void()> _closeEvent;
  std::string HASH_TIMEOUT;
  engine::EventToken progressToken_;
  engine::EventToken closeToken_;
  int _noticeToken = 0;
};
