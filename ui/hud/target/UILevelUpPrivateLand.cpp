/*
 * Builds the private land level-up view and fills in its texts through chainable setters.
 */
#include "ui/hud/target/UILevelUpPrivateLand.h"

#include "services/StringsFace.h"

void UILevelUpPrivateLand::BuildTemplate(engine::SceneObject& root) {
  UILevelUpPrivateLand* view = BuildCommon(root);
  view->_descriptionText = Child(root, "Description")->AddComponent<engine::Text>();
}

UILevelUpPrivateLand* UILevelUpPrivateLand::SetLevel(int level) {
  SetLevelText(level);
  return this;
}

// Looks the key up in the string table and hands over the result; use SetDescription for text that
// is already final.
UILevelUpPrivateLand* UILevelUpPrivateLand::SetDescriptionByKey(const std::string& key) {
  return SetDescription(StringsFace::Text(key));
}

UILevelUpPrivateLand* UILevelUpPrivateLand::SetDescription(const std::string& text) {
  if (engine::Text* label = _descriptionText.Get()) label->SetText(text);
  return this;
}
