#include "ui/hud/field/HudViewParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::SceneObject* HudViewParts::Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::SceneObject* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(obj)->SetSizeDelta(size);
  return obj;
}

engine::Text* HudViewParts::Label(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::Text* text = Rect(name, parent, size)->AddComponent<engine::Text>();
  text->SetSupportRichText(false);
  return text;
}
