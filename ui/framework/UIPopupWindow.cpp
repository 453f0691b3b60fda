/*
 * Builds the dialog's object tree and fills it from one request at a time. Setting a context
 * closes the child views of the request before it, applies the title bar and close-button flags,
 * opens the sections and buttons as child views, and restarts the countdown. Close buttons, the
 * back key and an expired countdown all end in Close(). The current request and the two lists of
 * opened views are the shared state, and code that closes the window takes its own reference to
 * the request first where it still needs it afterwards.
 */
#include "ui/framework/UIPopupWindow.h"

#include <cmath>

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/PlatformFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {

namespace {
engine::Button* CloseButton(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* node = UiParts::Rect(parent.transform(), name);
  node->AddComponent<engine::Image>();
  return node->AddComponent<engine::Button>();
}
}  // namespace

// The root is kept inactive while the parts are created, so that Awake finds _closeButtons already
// filled when it hooks up the clicks. The earlier active state is put back at the end, so a root
// that came in inactive stays inactive.
void UIPopupWindow::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* window = root.AddComponent<UIPopupWindow>();
  engine::SceneObject* background = UiParts::Rect(root.transform(), "Background");
  background->AddComponent<engine::Image>()->SetColor(engine::Color(0.08f, 0.09f, 0.12f, 0.94f));
  window->_background = background;
  // Order matters: OnSetContext hides only index 1, so ButtonCloseTop stays visible whatever the
  // flags say.
  window->_closeButtons = {CloseButton(root, "ButtonCloseTop"), CloseButton(root, "ButtonClose")};
  engine::SceneObject* bar = UiParts::Rect(root.transform(), "TitleBar");
  window->_titleBar = bar;
  window->_titleIcon = UiParts::Image(bar->transform(), "TitleIcon");
  window->_titleText = UiParts::RichLabel(bar->transform(), "TitleText");
  window->_informationIcon = UiParts::Rect(bar->transform(), "InformationIcon");
  // The sections stack top down in the content area, the buttons stand
  // side by side in their row.
  engine::SceneObject* contents = UiParts::Rect(root.transform(), "Contents");
  // With child control and forced expansion off on both axes, the column only positions the
  // sections and leaves their sizes alone.
  auto* column = contents->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(16);
  column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  window->_contentArea = engine::RectTransform::Of(contents);
  engine::SceneObject* buttons = UiParts::Rect(root.transform(), "Buttons");
  UiParts::Row(buttons, 24);
  window->_buttonRow = engine::RectTransform::Of(buttons);
  root.SetActive(wasActive);
}

void UIPopupWindow::Awake() {
  for (auto& ref : _closeButtons) {
    Core::UI::ExtensionButton::AddOnClick(ref.Get(), [self = engine::Ref<UIPopupWindow>(this)] {
      UIPopupWindow* window = self.Get();
      if (!window) return;
      // Held before Close(), because closing can bring an earlier request back into _request. The
      // callback and sound below must belong to the request that was clicked away.
      std::shared_ptr<ContextPopup> request = window->_request;
      window->Close();
      if (request && request->OnCloseButton) request->OnCloseButton();
      if (request) PlatformFace::PlayIfPresent(request->SoundCloseButton);
    });
  }
}

// Each list is moved to a local before its views are closed, so the loop does not depend on the
// member while Close() runs.
void UIPopupWindow::ResetViews() {
  auto buttons = std::move(_buttons);
  _buttons.clear();
  for (auto& ref : buttons)
    if (UIPopupButton* b = ref.Get()) b->Close();
  auto contents = std::move(_contents);
  _contents.clear();
  for (auto& ref : contents)
    if (Core::UI::BaseUIView<void>* v = ref.Get()) v->Close();
}

void UIPopupWindow::RegisterBackKey() {
  AnswerBackKey([self = engine::Ref<UIPopupWindow>(this)] {
    if (self) self->Close();
  }, 100);
}

void UIPopupWindow::OnSetContext(const std::shared_ptr<ContextPopup>& context) {
  ResetViews();
  _request = context;
  if (!context) return;
  if (engine::SceneObject* bar = _titleBar.Get()) bar->SetActive(context->IsViewTitleBar);
  if (context->IsViewTitleBar) {
    if (engine::Image* icon = _titleIcon.Get()) {
      icon->sceneObject()->SetActive(!context->TitleIconPath.empty());
      if (!context->TitleIconPath.empty()) icon->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(context->TitleIconPath));
    }
    // The information mark stands in for the title: it shows exactly when the title text is empty.
    if (engine::SceneObject* info = _informationIcon.Get()) info->SetActive(context->TitleText.empty());
    if (engine::RichTextLabel* title = _titleText.Get()) {
      title->sceneObject()->SetActive(!context->TitleText.empty());
      if (!context->TitleText.empty()) title->SetText(context->TitleText);
    }
  }
  for (std::size_t i = 0; i < _closeButtons.size(); ++i) {
    engine::Button* button = _closeButtons[i].Get();
    if (!button) continue;
    // Either flag being false hides this button; the other one stays in place and merely stops
    // reacting.
    if (i == 1) button->sceneObject()->SetActive(context->IsCloseButtonActive && context->IsCloseButtonInteractable);
    button->SetInteractable(context->IsCloseButtonInteractable);
  }
  if (engine::RectTransform* area = _contentArea.Get()) {
    area->sceneObject()->SetActive(!context->Contents.empty());
    for (const auto& section : context->Contents)
      if (Core::UI::BaseUIView<void>* view = section ? section->Open(area, std::string()) : nullptr) _contents.emplace_back(view);
  }
  if (engine::RectTransform* row = _buttonRow.Get()) {
    row->sceneObject()->SetActive(!context->Buttons.empty());
    for (const auto& request : context->Buttons) {
      if (!request) continue;
      // Set before Open, so the window is already known while the button view is being opened.
      request->Parent = this;
      if (auto* view = dynamic_cast<UIPopupButton*>(request->Open(row, std::string()))) _buttons.emplace_back(view);
    }
  }
  // A window that shows an earlier request again answers the back key again.
  if (IsOpened()) RegisterBackKey();
  // Without this stop, the countdown of the previous request would go on and close the window
  // under the new one.
  if (_countdown.IsRunning()) StopRoutine(_countdown);
  if (sceneObject()->activeInHierarchy()) _countdown = StartRoutine(Countdown(context));
}

void UIPopupWindow::AddContent(const std::shared_ptr<Core::UI::IUIContext<void>>& content) {
  engine::RectTransform* area = _contentArea.Get();
  if (!content || !area) return;
  // The area may be hidden, since a request without sections switches it off.
  area->sceneObject()->SetActive(true);
  if (Core::UI::BaseUIView<void>* view = content->Open(area, std::string())) _contents.emplace_back(view);
}

void UIPopupWindow::OnOpen() {
  if (_request) PlatformFace::PlayIfPresent(_request->SoundOpen);
  RegisterBackKey();
}

void UIPopupWindow::OnClose() {
  // The local reference keeps the request alive and unchanged for the closing sound, even if the
  // callback replaces _request. The callback runs while the child views are still open.
  std::shared_ptr<ContextPopup> request = _request;
  if (request && request->OnClose) request->OnClose();
  ResetViews();
  if (request) PlatformFace::PlayIfPresent(request->SoundClose);
  StopAnsweringBackKey();
}

// The request is taken by value so the coroutine owns it across frames. A duration of zero or less
// means no automatic close.
engine::Routine UIPopupWindow::Countdown(std::shared_ptr<ContextPopup> request) {
  if (!request || request->CloseDuration <= 0.0f) co_return;
  float remaining = request->CloseDuration;
  int before = static_cast<int>(std::trunc(remaining));
  while (true) {
    if (remaining <= 0.0f) {
      Close();
      co_return;
    }
    remaining -= engine::Time::deltaTime();
    const int now = static_cast<int>(std::trunc(remaining));
    // Reports only changes of the whole second, and never the starting value: from 3.0, the first
    // frame of 0.02 leaves 2.98 and reports 2, then 1 and 0 follow. The window closes on the pass
    // after the remainder reaches zero.
    if (now != before && request->OnDurationTime) {
      before = now;
      request->OnDurationTime(static_cast<float>(now));
    }
    co_await engine::NextFrame();
  }
}

}  // namespace UI::Common::PopupWindow
