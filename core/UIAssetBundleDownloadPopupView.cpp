/*
 * Builds the download popup's element tree in code and connects it to the popup logic.
 * BuildTemplate creates the elements and stores references to them in the view. Awake creates the
 * logic object, and the later life-cycle calls are passed on to it. In the other direction, the
 * logic gets at the elements through the setters and at the rest of the client through the host
 * methods, which answer from the chat, party, tutorial, input and platform services.
 */
#include "core/UIAssetBundleDownloadPopupView.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "net/session/MirelNetwork.h"
#include "services/ChatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"

namespace {

using Core::UI::ExtensionButton;

// The dim behind the frame and the buttons' shade before the bundle's sprites.
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kButton{0.2f, 0.3f, 0.45f, 1.0f};

// Both overloads accept null, so the setters below can pass on whatever a reference yields. The
// one for components switches the whole object that carries the component.
void Activate(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void Activate(engine::Component* component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

}  // namespace

void UIAssetBundleDownloadPopupView::Register() {
  Core::UI::ViewTemplates::Register<UIAssetBundleDownloadPopupView>(kViewName);
  Core::UI::Manager::Register<UIAssetBundleDownloadPopupView>();
}

void UIAssetBundleDownloadPopupView::BuildTemplate(engine::SceneObject& root) {
  UIAssetBundleDownloadPopupView* view = root.AddComponent<UIAssetBundleDownloadPopupView>();
  // The dim covers the screen under the frame; the frame holds the title and
  // the close button at its top, the progress lines, the message and the
  // exit and OK buttons at its bottom.
  engine::Button* dim = engine::RectLayout::Fill().Place(UiParts::Button(root.transform(), "Dim", kDim));
  engine::SceneObject* frame = UiParts::Rect(root.transform(), "Frame", {900, 420});
  engine::Transform* f = frame->transform();
  view->_rectFrameRoot = engine::RectTransform::Of(frame);
  // The dim is listed with the corner button, so a click on it runs onClose too and
  // SetCloseButtonsActive switches both. Measured from the frame's centre, the button's edges lie
  // at 418 + 32 = 450 and 178 + 32 = 210, half of 900 and 420, which puts it flush in the corner.
  view->_buttonClose = {UiParts::Button(f, "ButtonClose", {64, 64}, {418, 178}, kButton), dim};
  view->_richTextLabelTitle = UiParts::RichLabel(f, "Title", {800, 60}, {0, 170});
  // Parent of the description, gauge, speed and remaining time, so SetInfoActive switches all four
  // at once. The message hangs on the frame instead and is not affected.
  engine::SceneObject* info = UiParts::Rect(f, "Info", {820, 160}, {0, 50});
  engine::Transform* i = info->transform();
  view->_sceneObjectInfo = info;
  view->_richTextLabelDesc = UiParts::RichLabel(i, "Desc", {820, 40}, {0, 50});
  view->_imageGuage = UiParts::Image(i, "Gauge", {820, 24}, {0, 10});
  view->_richTextLabelSpeed = UiParts::RichLabel(i, "Speed", {400, 40}, {-210, -40});
  view->_richTextLabelRemainTime = UiParts::RichLabel(i, "RemainTime", {400, 40}, {210, -40});
  view->_richTextLabelMessage = UiParts::RichLabel(f, "Message", {820, 60}, {0, -70});
  engine::SceneObject* buttons = UiParts::Rect(f, "Buttons", {820, 90}, {0, -155});
  view->_sceneObjectButtons = buttons;
  view->_buttonCancel = UiParts::Button(buttons->transform(), "ButtonCancel", {300, 80}, {-170, 0}, kButton);
  view->_richTextLabelCancel = UiParts::RichLabel(view->_buttonCancel->transform(), "Text", {300, 80}, {0, 0});
  view->_buttonOk = UiParts::Button(buttons->transform(), "ButtonOk", {300, 80}, {170, 0}, kButton);
  view->_richTextLabelOk = UiParts::RichLabel(view->_buttonOk->transform(), "Text", {300, 80}, {0, 0});
}

void UIAssetBundleDownloadPopupView::Awake() {
  // The view is passed twice because it implements both interfaces the logic needs, the display
  // and the host.
  popup_ = std::make_unique<ASSETBUNDLE::DOWNLOAD::UIAssetBundleDownloadPopup>(*this, *this);
  popup_->OnCreated();
}

void UIAssetBundleDownloadPopupView::OnEnable() {
  // The checks here, in OnDisable and in Update cover the time when there is no logic object:
  // before Awake has made it and after OnDestroy has released it.
  if (popup_) popup_->OnBecameActive();
}

void UIAssetBundleDownloadPopupView::OnDisable() {
  if (popup_) popup_->OnBecameInactive();
}

void UIAssetBundleDownloadPopupView::Update() {
  if (popup_) popup_->OnFrame();
}

void UIAssetBundleDownloadPopupView::OnDestroy() {
  // The logic was built with references to this view, so it is destroyed first, before the base
  // class does its own clean-up.
  popup_.reset();
  BaseUIView<UIAssetBundleDownloadPopupView>::OnDestroy();
}

// There is no default case, so a value without a case reaches the null return and SetText drops
// its text without a message.
engine::RichTextLabel* UIAssetBundleDownloadPopupView::LabelOf(Label label) {
  switch (label) {
    case Label::Title: return _richTextLabelTitle.Get();
    case Label::Desc: return _richTextLabelDesc.Get();
    case Label::Speed: return _richTextLabelSpeed.Get();
    case Label::RemainTime: return _richTextLabelRemainTime.Get();
    case Label::Message: return _richTextLabelMessage.Get();
    case Label::Cancel: return _richTextLabelCancel.Get();
    case Label::Ok: return _richTextLabelOk.Get();
  }
  return nullptr;
}

void UIAssetBundleDownloadPopupView::SetText(Label label, std::string_view text) {
  if (engine::RichTextLabel* target = LabelOf(label)) target->SetText(std::string(text));
}

void UIAssetBundleDownloadPopupView::SetGauge(float fill) {
  if (engine::Image* gauge = _imageGuage.Get()) gauge->SetFillAmount(fill);
}

void UIAssetBundleDownloadPopupView::SetInfoActive(bool active) { Activate(_sceneObjectInfo.Get(), active); }

void UIAssetBundleDownloadPopupView::SetCloseButtonsActive(bool active) {
  for (auto& button : _buttonClose) Activate(button.Get(), active);
}

void UIAssetBundleDownloadPopupView::SetButtonGroupActive(bool active) { Activate(_sceneObjectButtons.Get(), active); }

void UIAssetBundleDownloadPopupView::SetCancelButtonActive(bool active) { Activate(_buttonCancel.Get(), active); }

void UIAssetBundleDownloadPopupView::SetOkButtonActive(bool active) { Activate(_buttonOk.Get(), active); }

// Moves the frame and what it holds; the dim is a child of the root and stays where it is.
void UIAssetBundleDownloadPopupView::SetRootAnchoredPosition(const engine::Vector2& position) {
  if (engine::RectTransform* frame = _rectFrameRoot.Get()) frame->SetAnchoredPosition(position);
}

// BuildTemplate does not set _animatorZozivori, so with that template this is false and
// PlayAnimator does nothing.
bool UIAssetBundleDownloadPopupView::HasAnimator() const { return _animatorZozivori.Get() != nullptr; }

void UIAssetBundleDownloadPopupView::PlayAnimator(std::string_view state) {
  if (engine::Animator* animator = _animatorZozivori.Get()) animator->Play(std::string(state), 0);
}

// Old click actions are removed before the new ones are added, so calling this again replaces the
// handlers; otherwise one click would run both sets. onClose is not moved from, because the loop
// hands it to every close button.
void UIAssetBundleDownloadPopupView::SetClickHandlers(ClickHandlers handlers) {
  for (auto& ref : _buttonClose) {
    engine::Button* button = ExtensionButton::RemoveAllOnClick(ref.Get());
    ExtensionButton::AddOnClick(button, handlers.onClose, {handlers.closeSound});
  }
  ExtensionButton::AddOnClick(ExtensionButton::RemoveAllOnClick(_buttonOk.Get()), handlers.onOk, {handlers.okSound});
  ExtensionButton::AddOnClick(ExtensionButton::RemoveAllOnClick(_buttonCancel.Get()), handlers.onCancel,
                              {handlers.cancelSound});
}

std::string UIAssetBundleDownloadPopupView::Text(std::string_view key) { return StringsFace::Text(key); }

bool UIAssetBundleDownloadPopupView::IsPlaySceneLoaded() { return MirelHelper::mirelPlayScene.Get() != nullptr; }

// Only a play component's touch control counts: before it exists there is
// no touch to block.
bool UIAssetBundleDownloadPopupView::IsPlayTouchBlocked() {
  InputCameraFace& input = InputCameraFace::Get();
  return input.HasPlay() && !input.IsCanTouch();
}

bool UIAssetBundleDownloadPopupView::IsPartyInvitationShowing() {
  return GuildsPartiesFace::Get().IsPartyInvitationPanelShown();
}

bool UIAssetBundleDownloadPopupView::IsFindUserPopupShowing() { return ChatFace::Get().IsFindUserPopupShown(); }

bool UIAssetBundleDownloadPopupView::IsTutorialPlaying() { return TutorialsFace::Get().IsPlayingAll(); }

void UIAssetBundleDownloadPopupView::CloseAllPopups() { CloseAll(false); }

// Logs out only when the platform has a login manager, but disconnects and resets the login type
// in either case. Quit comes last, so those steps are done before the platform is asked to end the
// game.
void UIAssetBundleDownloadPopupView::ExitGame() {
  PlatformFace& platform = PlatformFace::Get();
  if (platform.HasLoginManager()) platform.Logout(true);
  MirelNetwork::Disconnect();
  MirelHelper::CurrentLoginType = LoginType::NONE;
  platform.Quit();
}
