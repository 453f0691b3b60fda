#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine
class GameCashCategoryData;

namespace UI::Purchaser {

// A shop category row: its name and a red dot.
class UIViewShopCategoryItem : public engine::Behaviour {
 public:
  UIViewShopCategoryItem* Set(std::shared_ptr<GameCashCategoryData> category);
  UIViewShopCategoryItem* SetReddot(bool isActive);
  const GameCashCategoryData* Category() const { return _category.get(); }

  engine::Ref<engine::RichTextLabel> nameLabel;
  engine::Ref<engine::SceneObject> reddot;

 private:
  std::shared_ptr<GameCashCategoryData> _category;
};

}  // namespace UI::Purchaser
