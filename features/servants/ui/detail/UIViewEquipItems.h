#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/servants/ui/detail/ServantEquipment.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Data::Servant {
class DataInformation;
}

// The servant's worn gear in fixed slots, shown beside the equipment tab:
// each kind of gear in its slot (skins and kinds without a slot are not
// shown). A selected slot opens the twin tooltip with the unequip button,
// which takes the item off. The slots follow the inventory while shown.
class UIViewEquipItems : public engine::Behaviour {
 public:
  static constexpr int kSlots = 9;
  static UIViewEquipItems* BuildTemplate(engine::SceneObject& root);

  std::array<engine::Ref<engine::SceneObject>, kSlots> _uiViewItem;
  engine::Ref<engine::RectTransform> _tooltipPosition;

  void Set(const std::shared_ptr<Data::Servant::DataInformation>& servant);
  void Refresh();
  void Set(const ServantEquipment::Items& items);
  void OnSelectSlot(int index, bool isOn);
  void Unequip(int index);
  // The item a slot shows; none for an empty slot.
  const ServantEquipment::Item& SlotItem(int index) const { return _slotItems[static_cast<std::size_t>(index)]; }
  const std::vector<int>& ResetIndex() const { return _resetIndex; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EmptySlot(int index);

  std::shared_ptr<Data::Servant::DataInformation> _servant;
  std::array<ServantEquipment::Item, kSlots> _slotItems;
  std::vector<int> _resetIndex;
  int _itemEventHandle = 0;
};
