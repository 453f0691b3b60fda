/*
 * Builds two small UI pieces under a given parent: a centred text on a rect of its own, and a
 * coloured button whose child is such a text. Each returns the component rather than its object,
 * so a caller reaches the object through it.
 */
#include "features/enchant/crafting/UIMakingParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

engine::Text* UIMakingParts::Label(engine::Transform* parent, const std::string& name, float fontSize,
                                   const std::string& text) {
  auto* label = UiParts::Rect(parent, name)->AddComponent<engine::Text>();
  label->SetFontSize(fontSize);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // With empty text nothing is set, and the component keeps whatever text it starts with.
  if (!text.empty()) label->SetText(text);
  return label;
}

engine::Button* UIMakingParts::LabelledButton(engine::Transform* parent, const std::string& name, engine::Color look,
                                              const std::string& text) {
  engine::SceneObject* object = UiParts::Rect(parent, name);
  object->AddComponent<engine::Image>()->SetColor(look);
  auto* button = object->AddComponent<engine::Button>();
  engine::Text* label = Label(object->transform(), "label", 26, text);
  // Anchors from {0, 0} to {1, 1} tie the label's corners to the button's, so the label follows
  // when the button is resized.
  if (engine::RectTransform* rect = engine::RectTransform::Of(label->sceneObject())) rect->SetAnchors({0, 0}, {1, 1});
  return button;
}
