/*
 * Builds captioned buttons, input fields and the filter popup frame from UiParts pieces, switching
 * markup off on each label it makes. PopupFrame makes its four buttons through Button, and
 * WirePopup later attaches the caller's actions to them. The functions are static and share no
 * state; the parts hang under the parent passed in.
 */
#include "features/exchange/exchange/content/ExchangeUiParts.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

engine::Button* ExchangeUiParts::Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, engine::RichTextLabel** label) {
  engine::RichTextLabel* text = nullptr;
  // The caption is always fetched into a local, since markup has to be turned off even when the
  // caller passes no label pointer. Shade(0.35f) works out as red 0.28, green 0.35 and blue 0.455.
  engine::Button* button =
      UiParts::CaptionButton(parent, name, size, position, Shade(0.35f), std::string(name) + "Text", kLabelFont, &text);
  UiParts::WithoutMarkup(text);
  if (label) *label = text;
  return button;
}

engine::InputField* ExchangeUiParts::Input(engine::Transform* parent, const char* name, engine::Vector2 size,
                                           engine::Vector2 position) {
  engine::Image* back = UiParts::Panel(parent, name, size, position, Shade(0.1f));
  // The field component sits on the panel's own scene object, with its two labels as children of
  // the same size as the panel. Both must exist before they are assigned, and both start without a
  // text set here.
  auto* field = back->sceneObject()->AddComponent<engine::InputField>();
  field->SetTextComponent(
      UiParts::WithoutMarkup(UiParts::RichLabel(back->transform(), "Text", size, {0, 0}, kLabelFont)));
  field->SetPlaceholder(
      UiParts::WithoutMarkup(UiParts::RichLabel(back->transform(), "Placeholder", size, {0, 0}, kLabelFont)));
  return field;
}

ExchangeUiParts::PopupButtons ExchangeUiParts::PopupFrame(engine::Transform* parent, const char* titleKey) {
  PopupButtons b;
  // No label is asked for, so the background's caption object exists but gets no text.
  b.background = Button(parent, "Background", {1280, 720}, {0, 0});
  UiParts::Panel(parent, "Window", {900, 600}, {0, 0}, Shade(0.12f));
  UiParts::WithoutMarkup(UiParts::RichLabel(parent, "TitleText", {600, 50}, {0, 260}, 26))
      ->SetText(StringsFace::TextByCache(titleKey));
  // One pointer serves three buttons in turn. Each text has to be set before the next Button call,
  // which overwrites the pointer with its own caption.
  engine::RichTextLabel* label = nullptr;
  b.reset = Button(parent, "ResetButton", {160, 56}, {-240, -250}, &label);
  UiParts::SetText(label, StringsFace::TextByCache("skUI_skResetBtnText"));
  b.cancel = Button(parent, "CancelButton", {160, 56}, {60, -250}, &label);
  UiParts::SetText(label, StringsFace::TextByCache("popUp_btn_cancel"));
  b.confirm = Button(parent, "ConfirmButton", {160, 56}, {240, -250}, &label);
  UiParts::SetText(label, StringsFace::TextByCache("popUp_btn_confirm"));
  return b;
}

void ExchangeUiParts::WirePopup(const PopupButtons& buttons, std::function<void()> confirm, std::function<void()> reset,
                                std::function<void()> cancel) {
  // The actions are attached with AddListener, which adds to a button's listeners, so wiring the
  // same buttons twice would attach them twice.
  if (buttons.confirm) EngineEventExtensions::AddListener(buttons.confirm->onClick, confirm, UISoundType::ButtonClick);
  if (buttons.reset) EngineEventExtensions::AddListener(buttons.reset->onClick, reset, UISoundType::ButtonClick);
  if (buttons.cancel) EngineEventExtensions::AddListener(buttons.cancel->onClick, cancel, UISoundType::PopupClose);
  // A click on the background does what the cancel button does, with the same action and sound.
  // The action is therefore copied for the cancel button, as moving it there would leave nothing
  // dependable for this line.
  if (buttons.background) EngineEventExtensions::AddListener(buttons.background->onClick, cancel, UISoundType::PopupClose);
}
