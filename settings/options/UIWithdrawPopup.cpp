/*
 * Loads, shows and releases the single withdrawal popup and turns its buttons into a result code
 * for the caller. A request either reuses the living popup or leaves its callback and parent in
 * PopupState, where OnLoaded picks them up when the template arrives. Awake wires the buttons and
 * the input and picks the word to type; the buttons and the Return key then end in Report, which
 * hides the popup and calls back. HideWithdrawPopup gives the instance up, so the next request
 * loads a fresh one with a newly picked word.
 */
#include "settings/options/UIWithdrawPopup.h"

#include <utility>

#include "assets/MirelAddressables.h"
#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "settings/options/OptionTemplateParts.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/StringHelpers.h"
#include "util/SingleInstance.h"

namespace {

using Parts = OptionTemplateParts;

// Carries a request from ShowWithdrawPopup over to OnLoaded, since no popup exists in between to
// hold it.
struct PopupState {
  bool loading = false;
  // Set by a hide during loading; a new request clears it again.
  bool releaseOnArrival = false;
  UIWithdrawPopup::Callback waitingCallback;
  engine::Ref<engine::Transform> waitingParent;
};

PopupState& State() { return engine::ResettingState<PopupState>(); }

// A button with its caption label.
engine::Button* CaptionedButton(engine::SceneObject& parent, const char* name, engine::Vector2 centre) {
  engine::Button* button = UiParts::Button(parent.transform(), name, {200, 80}, centre);
  UiParts::WithoutTouches(UiParts::RichLabel(button->sceneObject()->transform(), "Text", {190, 70}, {0, 0}));
  return button;
}

void SetButtonCaption(engine::Button* button, std::string_view key) {
  if (!button) return;
  if (auto* label = button->GetComponentInChildren<engine::RichTextLabel>(true)) label->SetText(StringsFace::Text(key));
}

}  // namespace

UIWithdrawPopup* UIWithdrawPopup::Current() { return SingleInstance<UIWithdrawPopup>::Get(); }

void UIWithdrawPopup::ShowWithdrawPopup(Callback onOKButtonCallback, engine::Transform* parent) {
  PopupState& s = State();
  if (UIWithdrawPopup* popup = SingleInstance<UIWithdrawPopup>::Get()) {
    // The parent is not used here: a living popup stays where it was first attached.
    popup->Show(std::move(onOKButtonCallback));
    return;
  }
  // Stored before the loading check, so the latest request wins. Show, hide and show again during
  // one load therefore still ends with the popup on screen, as the release flag is cleared too.
  s.waitingCallback = std::move(onOKButtonCallback);
  s.waitingParent = engine::Ref<engine::Transform>(parent);
  s.releaseOnArrival = false;
  if (s.loading) return;
  // Set before the load starts: were OnLoaded to run within the call, setting it afterwards would
  // leave it true and block later loads.
  s.loading = true;
  MirelAddressables::InstantiateAsync(0, kTemplatePath, &UIWithdrawPopup::OnLoaded);
}

void UIWithdrawPopup::OnLoaded(engine::SceneObject* object) {
  PopupState& s = State();
  s.loading = false;
  Callback callback = std::move(s.waitingCallback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  s.waitingCallback = nullptr;
  UIWithdrawPopup* popup = object ? object->GetComponent<UIWithdrawPopup>() : nullptr;
  // Covers a failed load, an object without the component and a hide during loading; in these
  // cases the waiting callback is dropped without being called.
  if (!popup || s.releaseOnArrival) {
    s.releaseOnArrival = false;
    MirelAddressables::ReleaseInstance(object);
    return;
  }
  SingleInstance<UIWithdrawPopup>::Set(popup);
  // If the parent has gone in the meantime, the popup is still shown, where it was instantiated.
  if (engine::Transform* parent = s.waitingParent.Get()) {
    object->transform()->SetParent(parent, false);
    object->transform()->SetAsLastSibling();
  }
  s.waitingParent = nullptr;
  popup->Show(std::move(callback));
}

void UIWithdrawPopup::HideWithdrawPopup() {
  PopupState& s = State();
  if (s.loading) {
    // The load itself is not cancelled; OnLoaded sees the flag and releases the object.
    s.releaseOnArrival = true;
    s.waitingCallback = nullptr;
  }
  UIWithdrawPopup* popup = SingleInstance<UIWithdrawPopup>::Get();
  if (!popup) return;
  // Forgotten before the release, so that Current no longer returns a popup on its way out.
  SingleInstance<UIWithdrawPopup>::Forget();
  MirelAddressables::ReleaseInstance(popup->sceneObject());
}

void UIWithdrawPopup::Show(Callback onOKCallback) {
  OnOKButtonCallback = std::move(onOKCallback);
  if (engine::InputField* input = CommentInputField.Get()) input->SetTextWithoutNotify(std::string());
  // The template is built inactive, so the first activation is what runs Awake; later ones keep
  // the word chosen there.
  sceneObject()->SetActive(true);
}

void UIWithdrawPopup::Close() { sceneObject()->SetActive(false); }

void UIWithdrawPopup::Report(int result) {
  // The popup is already hidden when the caller hears the result. With an empty callback the
  // buttons merely close it.
  Close();
  if (OnOKButtonCallback) OnOKButtonCallback(result);
}

void UIWithdrawPopup::OnClickedOKButton() {
  // Outer spaces are forgiven but case is not: for "apple!" the input "  apple! " gives kMatch and
  // "Apple!" gives kMismatch. A missing input field counts as empty text.
  const std::string typed = CommentInputField ? std::string(StringHelpers::Trim(CommentInputField->text())) : std::string();
  Report(typed == _inputWithdrawText ? kMatch : kMismatch);
}

void UIWithdrawPopup::OnClickedCancelButton() { Report(kCancel); }

void UIWithdrawPopup::OnEndEdit() {
  // The end of an edit is not enough to confirm, as leaving the field ends it too: Return or
  // keypad Enter must go down in this same frame, without Left Alt held.
  if (engine::Input::GetKey(engine::KeyCode::LeftAlt)) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter))
    OnClickedOKButton();
}

void UIWithdrawPopup::Awake() {
  auto self = engine::Ref<UIWithdrawPopup>(this);
  if (engine::InputField* input = CommentInputField.Get()) {
    input->onEndEdit.Add([self](const std::string&) {
      if (UIWithdrawPopup* popup = self.Get()) popup->OnEndEdit();
    });
  }
  // Shared by the cancel and close buttons, which report the same kCancel and differ only in their
  // sound.
  auto cancel = [self] {
    if (UIWithdrawPopup* popup = self.Get()) popup->OnClickedCancelButton();
  };
  if (engine::Button* button = CancelButton.Get()) {
    SetButtonCaption(button, "popUp_btn_cancel");
    EngineEventExtensions::AddListener(button->onClick, cancel, UISoundType::ButtonClick);
  }
  if (engine::Button* button = closeButton.Get()) {
    EngineEventExtensions::AddListener(button->onClick, cancel, UISoundType::PopupClose);
  }
  if (engine::Button* button = OKButton.Get()) {
    SetButtonCaption(button, "popUp_btn_confirm");
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIWithdrawPopup* popup = self.Get()) popup->OnClickedOKButton();
        },
        UISoundType::ButtonClick);
  }
  // The upper bound is exclusive, giving indices 0 to 8 for the nine words; it must change
  // together with the size of kConfirmWords.
  _inputWithdrawText = std::string(kConfirmWords[static_cast<std::size_t>(engine::Random::Range(0, 9))]);
  if (std::optional<std::string> name = ActorsFace::Get().ControlActorDisplayName()) _inputWithdrawText = *name;
  // The word may be a player's name: it shows as written, never as markup.
  if (engine::RichTextLabel* label = mainContentsText.Get()) {
    // Only the label gets the escaped form. The member keeps the raw name, because
    // OnClickedOKButton compares the typed text with it.
    label->SetText(CompositeFormat::Format(StringsFace::Text("setting_account_exit_caution"),
                                           {UIRichText::Escape(_inputWithdrawText)}));
  }
  if (engine::RichTextLabel* label = subContentsText.Get()) label->SetText(StringsFace::Text("setting_account_exit_alram"));
}

void UIWithdrawPopup::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  SingleInstance<UIWithdrawPopup>::Release(this);
}

void UIWithdrawPopup::BuildTemplate(engine::SceneObject& root) {
  // Inactive before the component is added: Awake skips parts that are not set, so waking now
  // would leave the buttons without listeners.
  root.SetActive(false);
  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  frame->SetSizeDelta({800, 600});
  auto* popup = root.AddComponent<UIWithdrawPopup>();
  UiParts::Image(root.transform(), "background", {800, 600}, {0, 0});
  popup->closeButton = engine::Ref<engine::Button>(CaptionedButton(root, "closeButton", {320, 240}));
  popup->CancelButton = engine::Ref<engine::Button>(CaptionedButton(root, "CancelButton", {-150, -220}));
  popup->OKButton = engine::Ref<engine::Button>(CaptionedButton(root, "OKButton", {150, -220}));
  engine::SceneObject* field = UiParts::Rect(root.transform(), "CommentInputField", {500, 70}, {0, -80});
  field->AddComponent<engine::Image>();
  auto* input = field->AddComponent<engine::InputField>();
  input->SetTextComponent(
      UiParts::RichLabel(field->transform(), "Text", {480, 60}, {0, 0}));
  popup->CommentInputField = engine::Ref<engine::InputField>(input);
  popup->mainContentsText = engine::Ref<engine::RichTextLabel>(
      UiParts::RichLabel(root.transform(), "mainContentsText", {700, 120}, {0, 160}));
  popup->subContentsText = engine::Ref<engine::RichTextLabel>(
      UiParts::RichLabel(root.transform(), "subContentsText", {700, 80}, {0, 40}));
}
