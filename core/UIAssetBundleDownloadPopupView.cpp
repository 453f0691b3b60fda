#include "core/UIAssetBundleDownloadPopupView.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "net/session/MirelNetwork.h"
#include "services/ChatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"

namespace {

using Core::UI::ExtensionButton;

template <class T>
T* Child(engine::SceneObject& parent, const char* name) {
  return engine::SceneObject::Create(name, parent.transform())->AddComponent<T>();
}

engine::RichTextLabel* MakeLabel(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* object = engine::SceneObject::Create(name, parent.transform());
  object->ReplaceTransform<engine::RectTransform>();
  return object->AddComponent<engine::RichTextLabel>();
}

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
  engine::SceneObject* frame = engine::SceneObject::Create("Frame", root.transform());
  view->_rectFrameRoot = frame->ReplaceTransform<engine::RectTransform>();
  view->_buttonClose = {Child<engine::Button>(*frame, "ButtonClose"), Child<engine::Button>(root, "Dim")};
  view->_richTextLabelTitle = MakeLabel(*frame, "Title");
  engine::SceneObject* info = engine::SceneObject::Create("Info", frame->transform());
  view->_sceneObjectInfo = info;
  view->_richTextLabelDesc = MakeLabel(*info, "Desc");
  view->_imageGuage = Child<engine::Image>(*info, "Gauge");
  view->_richTextLabelSpeed = MakeLabel(*info, "Speed");
  view->_richTextLabelRemainTime = MakeLabel(*info, "RemainTime");
  view->_richTextLabelMessage = MakeLabel(*frame, "Message");
  engine::SceneObject* buttons = engine::SceneObject::Create("Buttons", frame->transform());
  view->_sceneObjectButtons = buttons;
  view->_buttonCancel = Child<engine::Button>(*buttons, "ButtonCancel");
  view->_richTextLabelCancel = MakeLabel(*view->_buttonCancel->sceneObject(), "Text");
  view->_buttonOk = Child<engine::Button>(*buttons, "ButtonOk");
  view->_richTextLabelOk = MakeLabel(*view->_buttonOk->sceneObject(), "Text");
}

void UIAssetBundleDownloadPopupView::Awake() {
  popup_ = std::make_unique<ASSETBUNDLE::DOWNLOAD::UIAssetBundleDownloadPopup>(*this, *this);
  popup_->OnCreated();
}

void UIAssetBundleDownloadPopupView::OnEnable() {
  if (popup_) popup_->OnBecameActive();
}

void UIAssetBundleDownloadPopupView::OnDisable() {
  if (popup_) popup_->OnBecameInactive();
}

void UIAssetBundleDownloadPopupView::Update() {
  if (popup_) popup_->OnFrame();
}

void UIAssetBundleDownloadPopupView::OnDestroy() {
  popup_.reset();
  BaseUIView<UIAssetBundleDownloadPopupView>::OnDestroy();
}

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

void UIAssetBundleDownloadPopupView::SetRootAnchoredPosition(const engine::Vector2& position) {
  if (engine::RectTransform* frame = _rectFrameRoot.Get()) frame->SetAnchoredPosition(position);
}

bool UIAssetBundleDownloadPopupView::HasAnimator() const { return _animatorZozivori.Get() != nullptr; }

void UIAssetBundleDownloadPopupView::PlayAnimator(std::string_view state) {
  if (engine::Animator* animator = _animatorZozivori.Get()) animator->Play(std::string(state), 0);
}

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

bool UIAssetBundleDownloadPopupView::IsPlayTouchBlocked() { return !InputCameraFace::Get().IsCanTouch(); }

bool UIAssetBundleDownloadPopupView::IsPartyInvitationShowing() {
  return GuildsPartiesFace::Get().IsPartyInvitationPanelShown();
}

bool UIAssetBundleDownloadPopupView::IsFindUserPopupShowing() { return ChatFace::Get().IsFindUserPopupShown(); }

bool UIAssetBundleDownloadPopupView::IsTutorialPlaying() { return TutorialsFace::Get().IsPlayingAll(); }

void UIAssetBundleDownloadPopupView::CloseAllPopups() { CloseAll(false); }

void UIAssetBundleDownloadPopupView::ExitGame() {
  PlatformFace& platform = PlatformFace::Get();
  if (platform.HasLoginManager()) platform.Logout(true);
  MirelNetwork::Disconnect();
  MirelHelper::CurrentLoginType = LoginType::NONE;
  platform.Quit();
}
