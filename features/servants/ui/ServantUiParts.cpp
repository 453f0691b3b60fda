#include "features/servants/ui/ServantUiParts.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"

namespace {
constexpr const char* kClickSound = "event:/es2d/ui/UI_common_click";
}

engine::SceneObject* ServantUiParts::Part(engine::SceneObject& parent, const std::string& name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
}

engine::Text* ServantUiParts::Label(engine::SceneObject& parent, const std::string& name) {
  return Part(parent, name)->AddComponent<engine::Text>();
}

engine::Button* ServantUiParts::ButtonWithCaption(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* object = Part(parent, name);
  object->AddComponent<engine::Image>();
  engine::Button* button = object->AddComponent<engine::Button>();
  Label(*object, "Text");
  return button;
}

engine::Text* ServantUiParts::Caption(engine::Button* button) {
  if (!button) return nullptr;
  engine::Transform* child = button->sceneObject()->transform()->Find("Text");
  return child ? child->sceneObject()->GetComponent<engine::Text>() : nullptr;
}

void ServantUiParts::SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ServantUiParts::SetPlainText(engine::Text* label, const std::string& text) {
  if (!label) return;
  label->SetSupportRichText(false);
  label->SetText(text);
}

void ServantUiParts::OnClick(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.Add([action = std::move(action)] {
    PlatformFace::PlayIfPresent(kClickSound);
    if (action) action();
  });
}
