#include "features/party/ui/PartyUiParts.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/StringsFace.h"

namespace {

// The party windows' backdrop and their controls.
const engine::Color kBackdrop(0.08f, 0.1f, 0.16f, 0.94f);
const engine::Color kControl(0.22f, 0.3f, 0.44f, 1.0f);

}  // namespace

engine::SceneObject* PartyUiParts::Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

engine::RichTextLabel* PartyUiParts::Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                           engine::Vector2 position, float fontSize) {
  auto* label = Rect(parent, name, size, position)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

engine::Button* PartyUiParts::Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                     engine::Vector2 position) {
  engine::SceneObject* object = Rect(parent, name, size, position);
  object->AddComponent<engine::Image>()->SetColor(kControl);
  return object->AddComponent<engine::Button>();
}

engine::Button* PartyUiParts::LabelledButton(engine::Transform* parent, const char* name, engine::Vector2 size,
                                             engine::Vector2 position, engine::RichTextLabel** label) {
  engine::Button* button = Button(parent, name, size, position);
  const std::string labelName = std::string(name) + "Text";
  engine::RichTextLabel* text = Label(button->transform(), labelName.c_str(), size, {0, 0});
  if (label) *label = text;
  return button;
}

engine::Image* PartyUiParts::Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position) {
  engine::Image* image = Rect(parent, name, size, position)->AddComponent<engine::Image>();
  image->SetColor(kControl);
  return image;
}

engine::ScrollRect* PartyUiParts::ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                           engine::Transform** content) {
  engine::SceneObject* scroll = Rect(parent, name, size, {0, 0});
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

engine::Image* PartyUiParts::Backdrop(engine::SceneObject& root) {
  engine::Image* image = root.AddComponent<engine::Image>();
  image->SetColor(kBackdrop);
  return image;
}

engine::Dropdown* PartyUiParts::Dropdown(engine::Transform* parent, const char* name, engine::Vector2 size,
                                         engine::Vector2 position) {
  engine::SceneObject* object = Panel(parent, name, size, position)->sceneObject();
  auto* dropdown = object->AddComponent<engine::Dropdown>();
  dropdown->SetCaptionText(Label(object->transform(), "Label", {size.x - 20, size.y}, {0, 0}, 22));
  return dropdown;
}

void PartyUiParts::SetTextByKey(const engine::Ref<engine::RichTextLabel>& label, std::string_view key) {
  if (engine::RichTextLabel* text = label.Get()) text->SetText(StringsFace::Text(key));
}
