#include "ui/hud/menu/HudMenuParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

engine::SceneObject* HudMenuParts::Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::SceneObject* part = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(part)->SetSizeDelta(size);
  return part;
}
