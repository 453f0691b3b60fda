/*
 * Builds the servant screens' small parts on top of UiParts::Rect: Panel colours a new rect
 * through Paint, ButtonWithCaption sets a Label inside a coloured button, and OnClick puts the
 * click sound before an action. The functions keep no state; what they make lives in the object
 * tree under the given parent.
 */
#include "features/servants/ui/ServantUiParts.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr const char* kClickSound = "event:/es2d/ui/UI_common_click";
constexpr float kFontSize = 22.0f;
}

void ServantUiParts::Paint(engine::SceneObject& object, Face face) {
  engine::Image* image = object.GetComponent<engine::Image>();
  // An image already there is reused, so painting again only changes its colour.
  if (!image) image = object.AddComponent<engine::Image>();
  // There is no default case: a face added to the enum without a colour here would leave the
  // image's colour unchanged.
  switch (face) {
    case Face::Ground: image->SetColor(engine::Color(0.08f, 0.1f, 0.16f, 0.96f)); break;
    case Face::Card: image->SetColor(engine::Color(0.16f, 0.2f, 0.3f, 1.0f)); break;
    case Face::Field: image->SetColor(engine::Color(0.1f, 0.13f, 0.2f, 1.0f)); break;
    case Face::Frame: image->SetColor(engine::Color(0.95f, 0.8f, 0.3f, 0.35f)); break;
  }
}

engine::SceneObject* ServantUiParts::Panel(engine::SceneObject& parent, const std::string& name, Face face) {
  engine::SceneObject* object = UiParts::Rect(parent.transform(), name);
  Paint(*object, face);
  return object;
}

engine::Text* ServantUiParts::Label(engine::SceneObject& parent, const std::string& name) {
  engine::Text* label = UiParts::Rect(parent.transform(), name)->AddComponent<engine::Text>();
  label->SetFontSize(kFontSize);
  return label;
}

engine::Button* ServantUiParts::ButtonWithCaption(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* object = UiParts::Rect(parent.transform(), name);
  object->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.4f, 0.76f, 1.0f));
  engine::Button* button = object->AddComponent<engine::Button>();
  Label(*object, "Text");
  return button;
}

void ServantUiParts::OnClick(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.Add([action = std::move(action)] {
    // The sound comes first, so it does not depend on what the action does to the screen.
    PlatformFace::PlayIfPresent(kClickSound);
    if (action) action();
  });
}
