#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

// An item of the book's registration screens: the item's icon, a selection
// image and a state image telling whether a rarity is registered, may be
// registered, or neither.
class UIInvenItem;

class UIItemSelectDetailRegistItem : public engine::Behaviour {
 public:
  enum class ItemRegistState { None = 0, Available = 1, Registed = 2 };

  static UIItemSelectDetailRegistItem* Build(engine::Transform* parent);

  engine::Ref<engine::Image> _icon;
  // The item drawn from its key, tier and rarity over the icon's ground.
  engine::Ref<UIInvenItem> _itemIcon;
  engine::Ref<engine::SceneObject> _selectImage;
  engine::Ref<engine::SceneObject> _stateImage;

  void Set(int itemKey, int tier, int rarity, ItemRegistState state);
  void SetRegistState(ItemRegistState state);
  bool IsIconActive() const { return _iconActive; }

  // Registed when a registered rarity reaches the target; else Available
  // when the selected rarity does; else None.
  static ItemRegistState GetRegistStateByItemRarity(std::uint16_t targetRarity, std::uint16_t selectedRarity,
                                                    bool isRegisted, std::uint16_t registedRarity);

 private:
  void SetIconActive(bool on);

  bool _iconActive = true;
};
