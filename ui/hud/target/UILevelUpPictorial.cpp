/*
 * Builds the pictorial level-up view and fills its level and description, with setters that return
 * the view for chaining.
 */
#include "ui/hud/target/UILevelUpPictorial.h"

#include "services/StringsFace.h"

void UILevelUpPictorial::BuildTemplate(engine::SceneObject& root) {
  UILevelUpPictorial* view = BuildCommon(root);
  engine::SceneObject* description = Child(root, "Description");
  // Hiding the parent hides its text child too, so a view given only a level shows no empty
  // description.
  description->SetActive(false);
  view->_descriptionObj = description;
  view->_descriptionText = Child(*description, "Text")->AddComponent<engine::Text>();
}

UILevelUpPictorial* UILevelUpPictorial::SetLevel(int level) {
  SetLevelText(level);
  return this;
}

UILevelUpPictorial* UILevelUpPictorial::SetDescriptionByKey(const std::string& key) {
  return SetDescription(StringsFace::Text(key));
}

// Both description setters end here, which makes this the one place that reveals the block.
UILevelUpPictorial* UILevelUpPictorial::SetDescription(const std::string& text) {
  if (engine::SceneObject* object = _descriptionObj.Get()) object->SetActive(true);
  if (engine::Text* label = _descriptionText.Get()) label->SetText(text);
  return this;
}
