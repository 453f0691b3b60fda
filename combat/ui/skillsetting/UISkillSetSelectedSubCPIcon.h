#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UISkillSetIcon;
class UISkillSetListItemContext;
namespace engine {
class ToggleGroup;
class Transform;
}  // namespace engine

// The strip of the selected skill's CP icons beside its description: a
// press on one turns on that CP entry's toggle in the tree, which selects
// the entry there.
class UISkillSetSelectedSubCPIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::ToggleGroup> toggleGroup;
  std::vector<engine::Ref<UISkillSetIcon>> uiSkillSetIconArray;

  static UISkillSetSelectedSubCPIcon* Build(engine::Transform* parent);

  // `selected`: the CP entry's array index, -1 with the skill selected.
  void SetData(UISkillSetListItemContext& item, int selected);
};
