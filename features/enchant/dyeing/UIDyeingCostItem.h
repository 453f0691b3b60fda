#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/ShownSprite.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One cost entry: a dye item's icon and name and how many are owned of
// how many the pending changes need (red when short). An icon that loads
// after the cell is gone or shows another item is dropped. A press shows
// where the dye item comes from.
class UIDyeingCostItem : public engine::Behaviour {
 public:
  struct CostItemData {
    int itemKey = 0;
    std::string iconPath;
    std::string titleName;
    int count = 0;
    int hasCount = 0;
  };
  static UIDyeingCostItem* Build(engine::SceneObject& root);
  // A cell of its own under `parent` (a list's row template).
  static UIDyeingCostItem* Build(engine::Transform* parent);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Button> button;
  int itemKey = 0;

  void SetData(const CostItemData& data);
  // Opens the item source panel for the dye item (none for key 0).
  void OnClickItem();

 protected:
  void OnDestroy() override;

 private:
  ShownSprite _icon;
};
