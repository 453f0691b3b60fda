/*
 * Builds template pieces on top of one another: Label and Button both start from Rect, so each
 * piece is an object of its own with a RectTransform. They return the component, from which the
 * caller reaches the object.
 */
#include "core/lobby/LobbyTemplateParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::SceneObject* LobbyTemplateParts::Rect(const std::string& name, engine::Transform* parent) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

engine::Text* LobbyTemplateParts::Label(const std::string& name, engine::Transform* parent) {
  return Rect(name, parent)->AddComponent<engine::Text>();
}

engine::Button* LobbyTemplateParts::Button(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* o = Rect(name, parent);
  // The image sits on the button's own object because Tint looks for it there.
  o->AddComponent<engine::Image>();
  return o->AddComponent<engine::Button>();
}

void LobbyTemplateParts::Tint(engine::Button& button, const engine::Color& color) {
  // A button without an image on its own object is left as it is.
  if (auto* image = button.sceneObject()->GetComponent<engine::Image>()) image->SetColor(color);
}
