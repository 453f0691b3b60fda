#include "ui/hud/field/HudViewParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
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

engine::Button* HudViewParts::Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  engine::SceneObject* obj = Rect(name, parent, size);
  engine::RectTransform::Of(obj)->SetAnchoredPosition(at);
  obj->AddComponent<engine::Image>();
  return obj->AddComponent<engine::Button>();
}

void HudViewParts::TouchOnlyButtons(engine::SceneObject& root) {
  for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true))
    graphic->SetRaycastTarget(graphic->sceneObject()->GetComponent<engine::Button>() != nullptr);
}
