#include "features/guilds/ui/GuildUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ExtensionButton.h"

engine::SceneObject* GuildUiParts::Box(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                       engine::Vector2 at) {
  engine::SceneObject* part = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(part);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return part;
}

engine::Text* GuildUiParts::Label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 at) {
  engine::Text* text = Box(name, parent, size, at)->AddComponent<engine::Text>();
  text->SetSupportRichText(false);
  return text;
}

engine::Button* GuildUiParts::Press(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                    engine::Vector2 at) {
  engine::SceneObject* part = Box(name, parent, size, at);
  part->AddComponent<engine::Image>();
  auto* button = part->AddComponent<engine::Button>();
  Label("Text", part->transform(), size);
  return button;
}

engine::InputField* GuildUiParts::Field(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                        engine::Vector2 at) {
  engine::SceneObject* part = Box(name, parent, size, at);
  part->AddComponent<engine::Image>();
  auto* field = part->AddComponent<engine::InputField>();
  field->SetTextComponent(Label("Text", part->transform(), size));
  field->SetPlaceholder(Label("Placeholder", part->transform(), size));
  return field;
}

engine::Slider* GuildUiParts::Bar(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 at) {
  engine::SceneObject* part = Box(name, parent, size, at);
  part->AddComponent<engine::Image>();
  auto* slider = part->AddComponent<engine::Slider>();
  engine::SceneObject* fill = Box("Fill", part->transform(), size);
  fill->AddComponent<engine::Image>();
  slider->SetFillRect(engine::RectTransform::Of(fill));
  return slider;
}

void GuildUiParts::Show(engine::SceneObject* object, bool value) {
  if (object && object->activeSelf() != value) object->SetActive(value);
}

void GuildUiParts::Show(engine::Button* button, bool value) {
  if (button) Show(button->sceneObject(), value);
}

void GuildUiParts::Write(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

engine::Text* GuildUiParts::CaptionOf(engine::Button* button) {
  if (!button || button->sceneObject()->transform()->childCount() == 0) return nullptr;
  return button->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Text>();
}

void GuildUiParts::OnClick(engine::Button* button, std::function<void()> action, const char* sound) {
  if (!button) return;
  Core::UI::ExtensionButton::RemoveAllOnClick(button);
  Core::UI::ExtensionButton::AddOnClick(button, std::move(action), {sound});
}

void GuildUiParts::Interactable(engine::Button* button, bool value) {
  if (button) button->SetInteractable(value);
}

void GuildUiParts::ShowItemTooltip(int itemKey, engine::SceneObject* anchor) {
  if (itemKey == 0) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.ClearTooltipPosition();
  if (anchor) tooltips.SetTooltipPosition(anchor->transform()->position());
  tooltips.ShowItemSummary(itemKey);
}
