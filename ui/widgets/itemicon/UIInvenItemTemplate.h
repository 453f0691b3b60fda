#pragma once

class UIInvenItem;

namespace engine {
class SceneObject;
}

// The item icon's built-in templates: the icon with every part it draws, and
// the close button some lists append to it.
class UIInvenItemTemplate {
 public:
  // Builds the icon's parts under `root` and the icon on it (the template's
  // builder).
  static UIInvenItem* BuildTemplate(engine::SceneObject& root);
  // The close button's template: a button.
  static void BuildCloseButton(engine::SceneObject& root);
};
