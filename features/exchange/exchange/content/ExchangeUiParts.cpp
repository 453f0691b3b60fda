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
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

engine::SceneObject* ExchangeUiParts::Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                           engine::Vector2 position) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

engine::RichTextLabel* ExchangeUiParts::Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                              engine::Vector2 position, float fontSize) {
  auto* label = Rect(parent, name, size, position)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  // Item names and other texts from outside show as they are, never as markup.
  label->SetSupportRichText(false);
  return label;
}

engine::Button* ExchangeUiParts::Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, engine::RichTextLabel** label) {
  engine::Image* image = Panel(parent, name, size, position, 0.35f);
  auto* button = image->sceneObject()->AddComponent<engine::Button>();
  const std::string labelName = std::string(name) + "Text";
  engine::RichTextLabel* text = Label(button->transform(), labelName.c_str(), size, {0, 0});
  if (label) *label = text;
  return button;
}

engine::Image* ExchangeUiParts::Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, float shade) {
  engine::Image* image = Rect(parent, name, size, position)->AddComponent<engine::Image>();
  image->SetColor(engine::Color(shade * 0.8f, shade, shade * 1.3f, 1.0f));
  return image;
}

engine::ScrollRect* ExchangeUiParts::ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                engine::Vector2 position, engine::Transform** content) {
  engine::SceneObject* scroll = Rect(parent, name, size, position);
  engine::SceneObject* viewport = Rect(scroll->transform(), "Viewport", size, {0, 0});
  engine::SceneObject* inner = Rect(viewport->transform(), "Content", size, {0, 0});
  auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
  scrollRect->SetViewport(engine::RectTransform::Of(viewport));
  scrollRect->SetContent(engine::RectTransform::Of(inner));
  scrollRect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  scrollRect->SetInertia(false);
  if (content) *content = inner->transform();
  return scrollRect;
}

engine::InputField* ExchangeUiParts::Input(engine::Transform* parent, const char* name, engine::Vector2 size,
                                           engine::Vector2 position) {
  engine::Image* back = Panel(parent, name, size, position, 0.1f);
  auto* field = back->sceneObject()->AddComponent<engine::InputField>();
  field->SetTextComponent(Label(back->transform(), "Text", size, {0, 0}));
  field->SetPlaceholder(Label(back->transform(), "Placeholder", size, {0, 0}));
  return field;
}

void ExchangeUiParts::Write(engine::RichTextLabel* label, std::string_view text) {
  if (label) label->SetText(std::string(text));
}

void ExchangeUiParts::Show(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

ExchangeUiParts::PopupButtons ExchangeUiParts::PopupFrame(engine::Transform* parent, const char* titleKey) {
  PopupButtons b;
  b.background = Button(parent, "Background", {1280, 720}, {0, 0});
  Panel(parent, "Window", {900, 600}, {0, 0}, 0.12f);
  Label(parent, "TitleText", {600, 50}, {0, 260}, 26)->SetText(StringsFace::TextByCache(titleKey));
  engine::RichTextLabel* label = nullptr;
  b.reset = Button(parent, "ResetButton", {160, 56}, {-240, -250}, &label);
  Write(label, StringsFace::TextByCache("skUI_skResetBtnText"));
  b.cancel = Button(parent, "CancelButton", {160, 56}, {60, -250}, &label);
  Write(label, StringsFace::TextByCache("popUp_btn_cancel"));
  b.confirm = Button(parent, "ConfirmButton", {160, 56}, {240, -250}, &label);
  Write(label, StringsFace::TextByCache("popUp_btn_confirm"));
  return b;
}

void ExchangeUiParts::WirePopup(const PopupButtons& buttons, std::function<void()> confirm, std::function<void()> reset,
                                std::function<void()> cancel) {
  if (buttons.confirm) EngineEventExtensions::AddListener(buttons.confirm->onClick, confirm, UISoundType::ButtonClick);
  if (buttons.reset) EngineEventExtensions::AddListener(buttons.reset->onClick, reset, UISoundType::ButtonClick);
  if (buttons.cancel) EngineEventExtensions::AddListener(buttons.cancel->onClick, cancel, UISoundType::PopupClose);
  if (buttons.background) EngineEventExtensions::AddListener(buttons.background->onClick, cancel, UISoundType::PopupClose);
}
