#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

// The skill screen's template as code: the weapon tabs with their equip
// marks, the tree, the description with its CP strip, the level-up info,
// the level-up buttons and the reset, each with the children its
// component looks up.
class UISkillSettingPanelTemplate {
 public:
  static constexpr int kTreeRows = 16;
  static void Build(engine::SceneObject& root);
};
