#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/enchant/crafting/MakingMarkSprite.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// One cell of the crafting window's sub-group list: the selected and the
// deselected look, each with the sub-group's caption and a star shown for
// the favourites' row.
class UIMakingRecipeSubGroupItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a recipe group by (its group key as KEY_STRING).
  static constexpr const char* kTutorialTag = "d_making_recipe_group_item";
  // The cell under the parent (its object).
  static engine::SceneObject* BuildTemplate(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _selectedPanel;
  engine::Ref<engine::Text> _selectedLabel;
  engine::Ref<engine::SceneObject> _selectedStar;
  engine::Ref<engine::SceneObject> _deselectedPanel;
  engine::Ref<engine::Text> _deselectedLabel;
  engine::Ref<engine::SceneObject> _deselectedStar;
  engine::Ref<engine::Button> _button;

  void SetData(const std::string& key, bool selected, std::function<void()> onClick);
  const std::string& Label() const { return _label; }
  bool IsSelected() const;
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  void OnDestroy() override;

 private:
  // The buttons' presses, once the template's parts are in place.
  void Wire();

  // The stars' sprite (the recipe cells' star), loaded once the favourites'
  // row first shows.
  MakingMarkSprite _selectedStarSprite;
  MakingMarkSprite _deselectedStarSprite;
  std::function<void()> _onClick;
  std::string _label;
  bool _isInit = false;
};
