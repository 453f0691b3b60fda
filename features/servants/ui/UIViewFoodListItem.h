#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

class GameItemData;

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One servant food of the information tab's food list: the item's icon with
// the count the player holds, its name, a check mark on the chosen food; a
// tap raises the click callback with the cell's index.
class UIViewFoodListItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a food row by (its item key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_servant_food_item";
  // A cell under `parent` with its parts.
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _icon, _checkMark;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Button> _selectButton;
  std::shared_ptr<const GameItemData> ItemData;
  int Index = 0;

  UIViewFoodListItem* Set(std::shared_ptr<const GameItemData> item, int index);
  void SetSelect(bool on);
  bool IsSelected() const;
  void SetOnClickItem(std::function<void(int index)> onClickItem) { _onClickItem = std::move(onClickItem); }
  // The item key for an integer key (-1 without an item); -1 for any other kind.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;

 private:
  std::function<void(int index)> _onClickItem;
};
